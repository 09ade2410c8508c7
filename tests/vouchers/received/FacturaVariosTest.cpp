// The received-voucher form headless on both engines: the modes, the presets of a new voucher, the
// field filler and its totals, the header combos, and the writers and removers of its tables.
#include "data/config/ErrorEjecucion.h"
#include "documents/posting/TablasTerceros.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/received/FacturaVarios.h"

namespace facturavariostest {
namespace {

// Runs the TEST_P cases below once per database engine. The plain TEST on currency amounts touches
// no database and stays outside.
ORV_ON_BOTH_ENGINES(FacturaVarios);

// What one mode must show. The buttons' two flags and totalAnterior are about visibility;
// vencimientos, encabezado, importes and referencia are about being enabled. foco is the name of
// the control that must hold the focus after opening.
struct EstadoModo {
    std::uint8_t accion;
    const char* caption;
    bool grabarVisible, rehacerVisible, vencimientos, totalAnterior, encabezado, importes, referencia;
    const char* foco;
};

// Opens the form once in each of the four modes and compares it with its row. Modification is the
// mixed case: the header that identifies the voucher is closed, while the tax amounts and the
// reference stay open, so the focus starts on the reference. Removal still shows the save button,
// though its fields are closed.
TEST_P(FacturaVarios, EachModeShowsItsButtonsFieldsAndFocus) {
    for (const EstadoModo& m : {
             EstadoModo{1, "Ingreso de Comprobantes", true, true, false, false, true, true, true,
                        "McboFacturaa"},
             EstadoModo{2, "Modificación de Comprobantes", true, false, true, true, false, true, true,
                        "FtxtReferencia"},
             EstadoModo{3, "Eliminación de Comprobantes", true, false, true, false, false, false, false,
                        "ScmdSalir"},
             EstadoModo{4, "Consulta de Comprobantes", false, false, true, false, false, false, false,
                        "ScmdSalir"},
         }) {
        SCOPED_TRACE(m.caption);
        auto f = abrir(m.accion);
        EXPECT_EQ(f->caption(), m.caption);
        EXPECT_EQ(f->ScmdGrabar.visible(), m.grabarVisible);
        EXPECT_EQ(f->ScmdRehacer.visible(), m.rehacerVisible);
        EXPECT_EQ(f->ScmdVencimientos.enabled(), m.vencimientos);
        EXPECT_EQ(f->FdblTotalesGenNetoAnt.visible(), m.totalAnterior);
        EXPECT_EQ(f->MlblTotalAnterior.visible(), m.totalAnterior);
        // These six stand for the header and share one flag; a failure prints the name of the
        // control that differs.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&f->McboFacturaa, &f->FmskConcepto, &f->FintCodigoCuenta,
                                                 &f->FtxtLetra, &f->FmskFechaEmision, &f->FintCuotas})
            EXPECT_EQ(c->enabled(), m.encabezado) << c->name();
        for (ui::Control* c : std::initializer_list<ui::Control*>{&f->Fdbliva, &f->Fdblivarni,
                                                                  &f->Fdblivapercep, &f->Fdblingbrutos})
            EXPECT_EQ(c->enabled(), m.importes) << c->name();
        // Closed in all four modes, unlike the four tax amounts above it.
        EXPECT_FALSE(f->Fdblimpuestos.enabled());
        EXPECT_EQ(f->FtxtReferencia.enabled(), m.referencia);
        // The beneficiary's data open with the choice of "Comprobante a :", never by the mode.
        EXPECT_FALSE(f->FtxtDomicilio.enabled());
        EXPECT_FALSE(f->McboIva.enabled());
        // Asserted and not just expected, because the next line dereferences the pointer.
        ASSERT_NE(f->activeControl(), nullptr);
        EXPECT_EQ(f->activeControl()->name(), m.foco);
        f->ScmdSalir_Click();
    }
}

// Follows the row written by guardado into the controls. The entity code "000030000000125" becomes
// unit 3 and account 125, type "CT" and code "FACPR" join into "CTFACPR", the mark "S" reads "Si",
// and the dates turn day first.
TEST_P(FacturaVarios, AStoredVoucherFillsItsHeaderAndTotals) {
    auto f = abrir(4);
    EXPECT_EQ(f->FintOrden.value(), "40");
    EXPECT_EQ(f->FintUenCuenta.value(), "3");
    EXPECT_EQ(f->FintCodigoCuenta.value(), "125");
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "CTFACPR");
    EXPECT_EQ(f->FtxtNombreConcepto.text(), "Factura de Proveedor");
    EXPECT_EQ(f->McboControladorFiscal.text(), "Si");
    EXPECT_EQ(f->Fmskfechaiva.unFmtText(), "062022");
    EXPECT_EQ(f->FmskFechaEmision.unFmtText(), "10062022");
    // Compares the code behind the selected entry, not its position. Nothing selected would fail
    // here as well.
    EXPECT_EQ(f->McboAgrupacion.itemData(f->McboAgrupacion.listIndex()), 7);
    // Both sides are parsed to Currency so that the number of decimals the control shows does not
    // matter.
    EXPECT_EQ(*db::Currency::parse(f->FdblTotalesGenNeto.value()), *db::Currency::parse("1210"));
    f->ScmdSalir_Click();
}

// Two openings of the same voucher with only the closed month changed between them. The second
// sets it equal to the voucher's own period, which shows that the limit is inclusive: 202206 is
// closed when the last closed month is 202206.
TEST_P(FacturaVarios, AModifiedVoucherOfAClosedVatPeriodKeepsOnlyTheGridOpen) {
    // Stored period 06/2022, last closed month 12/2021: open. Closing 06/2022 closes it.
    auto abierto = abrir(2);
    EXPECT_FALSE(abierto->PeriodoIvaCerrado);
    EXPECT_TRUE(abierto->Fdbliva.enabled());
    abierto->ScmdSalir_Click();
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202206'");
    // The session holds the settings loaded in SetUp; without this reload the form would still
    // work with 202112.
    treasury::IECargarParametros(s());
    auto cerrado = abrir(2);
    EXPECT_TRUE(cerrado->PeriodoIvaCerrado);
    EXPECT_FALSE(cerrado->FtxtReferencia.enabled());
    EXPECT_FALSE(cerrado->Fdbliva.enabled());
    // With the reference closed the focus cannot start there as it does in an open period, and
    // goes to the grid.
    EXPECT_EQ(cerrado->activeControl()->name(), "SsprDCContabilidad");
    cerrado->ScmdSalir_Click();
}

// The first activation happened inside show(). A window is activated again each time the user
// comes back to it, so a second load would wipe what was typed.
TEST_P(FacturaVarios, ASecondActivationReloadsNothingAndKeepsTheEdits) {
    auto f = abrir(1);
    f->FtxtReferencia.setText("lo que tipeó");
    f->FintCuotas.setValue("3");
    f->activated();
    EXPECT_EQ(f->FtxtReferencia.text(), "lo que tipeó");
    EXPECT_EQ(f->FintCuotas.value(), "3");
}

// Goes through no setting, the value that enables the button and another value that does not. An
// empty valor means that no row is written at all, not a row with an empty text.
TEST_P(FacturaVarios, TheQualityOrderButtonFollowsSetting90) {
    for (auto [valor, habilitado] : {std::pair{"", false}, std::pair{"3", true}, std::pair{"5", false}}) {
        SCOPED_TRACE(valor);
        // The loop shares one database, so the value left by the previous round is removed first.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 90");
        if (*valor) prueba::opcion(*admin, 1, 90, valor);
        auto f = abrir(1);
        EXPECT_EQ(f->ScmdOCC.enabled(), habilitado);
        f->ScmdSalir_Click();
    }
}

// TABLA points to the form that opened this one. It must be null after leaving, whether or not it
// was set, so that the hidden form keeps no pointer to a caller that may be destroyed before it.
TEST_P(FacturaVarios, LeavingWithoutCallerHidesAndWithOneRefreshesItsFrame) {
    auto f = abrir(4);
    f->ScmdSalir_Click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->TABLA, nullptr);

    // Declared before g and therefore destroyed after it. The frame is added under the name
    // SFRMFondo because a plain form has none.
    ui::Form llamador(s().host, "IEMFRMCtaCteAnalitica");
    llamador.add<ui::Frame>("SFRMFondo");
    auto g = abrir(4);
    g->TABLA = &llamador;
    g->ScmdSalir_Click();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->TABLA, nullptr);
}

// With altaseleccion set, the unit decides the kind: 0 gives "Varios" even though an account
// number came along, and 3 gives "Proveedores". The kind being already chosen, the focus starts
// one field later, on McboTipoMovimiento.
TEST_P(FacturaVarios, ASelectionPresetsTheBeneficiaryKind) {
    for (auto [uen, cuenta, esperado] :
         {std::tuple{std::int16_t{0}, 125, "Varios"}, std::tuple{std::int16_t{3}, 125, "Proveedores"}}) {
        auto f = abrir(1, 0, 0, true, uen, cuenta);
        EXPECT_EQ(f->McboFacturaa.text(), esperado);
        EXPECT_EQ(f->activeControl()->name(), "McboTipoMovimiento");
        f->ScmdSalir_Click();
    }
}

// The setting is year and month, the result month and year. "202112" has to carry into the next
// year and give "012022"; "202105" stays within it and gives "062021". The form then shows the
// first of these with its mask.
TEST_P(FacturaVarios, ANewVoucherTakesTheMonthAfterTheClosedVatPeriod) {
    const db::DateTime trabajo = db::DateTime::date(2024, 3, 5);
    EXPECT_EQ(vouchers::PeriodoIvaNuevo(Value("202112"), trabajo), "012022");
    EXPECT_EQ(vouchers::PeriodoIvaNuevo(Value("202105"), trabajo), "062021");
    // No closed month yet: the month of the work date.
    EXPECT_EQ(vouchers::PeriodoIvaNuevo(Value(), trabajo), "032024");
    auto f = abrir(1);
    EXPECT_EQ(f->Fmskfechaiva.text(), "01/2022");
    EXPECT_EQ(f->FmskFechaTrabajo.text(), "05/03/2024");
    EXPECT_EQ(f->FintMoneda.value(), "1");
    EXPECT_EQ(f->FtxtMoneda.text(), "PESOS");
    // Pesos are preset, and for them the rate is not open to typing.
    EXPECT_FALSE(f->FdblCambio.enabled());
    EXPECT_EQ(f->FtxtUenNombre.text(), "CASA CENTRAL");
    // The three conditions are listed but none is chosen for the user.
    EXPECT_EQ(f->McboIva.listIndex(), -1);
    EXPECT_EQ(f->McboIva.listCount(), 3);
}

// Types into two fields, starts over and checks that they are back at their starting values: an
// empty text, but "0" for the account number. The kind returns to "Proveedores" and the focus to
// the first field.
TEST_P(FacturaVarios, RehacerStartsANewVoucherOver) {
    auto f = abrir(1);
    f->FtxtReferencia.setText("algo");
    f->FintCodigoCuenta.setValue("125");
    // The instalments typed for the voucher go with it: the due-date editor is unloaded.
    s().GLO_EditorVencimientos = std::make_shared<int>(3);
    // The session's editor was set to a non-null pointer just above, so the null found afterwards
    // can only come from this click.
    f->ScmdRehacer_Click();
    EXPECT_EQ(s().GLO_EditorVencimientos, nullptr);
    EXPECT_EQ(f->FtxtReferencia.text(), "");
    EXPECT_EQ(f->FintCodigoCuenta.value(), "0");
    EXPECT_EQ(f->McboFacturaa.text(), "Proveedores");
    EXPECT_EQ(f->activeControl()->name(), "McboFacturaa");
}

// The first five digits are the unit and the other ten the account. 40000 does not fit in a signed
// 16-bit number, whose top is 32767, so it shows that the account is read wider. 9999999999 is
// above 2147483647 and must give 0, since a cut-off value could be the number of some other
// account.
TEST_P(FacturaVarios, TheEntityCodeSplitsIntoUenAndA32BitAccount) {
    for (auto [codigo, uen, cuenta] :
         {std::tuple{"000030000040000", 3, 40000}, std::tuple{"000030000000125", 3, 125},
          // Beyond 32 bits: no account, never another one.
          std::tuple{"000039999999999", 3, 0}}) {
        SCOPED_TRACE(codigo);
        // No WHERE is needed: the voucher 40 is the table's one row here.
        admin->execute("UPDATE IETERCEROSCOM SET TCE_CODIGOENTIDAD = ?", {Value(codigo)});
        auto f = abrir(4);
        EXPECT_EQ(f->FintCodigoCuenta.value(), std::to_string(cuenta));
        EXPECT_EQ(f->CuentaEntidad, cuenta);
        EXPECT_EQ(f->UenEntidad, uen);
        f->ScmdSalir_Click();
    }
}

// ---- field 38 and the totals

struct Renglon {
    // One grid line as typed: the amount, the side "D" or "H" and the VAT rate. They are texts so
    // that an amount or a rate left empty can be told from a zero.
    const char* monto;
    const char* lado;
    const char* porcentaje;
};
// A case for the subtotals: the movement chosen, the value of DiscriminaIvaRni and the lines to
// type, followed by the four amounts expected in the form.
struct CasoSubtotal {
    const char* nombre;
    int tipoMovimiento;  // list index; -1 none
    std::string discrimina;
    std::vector<Renglon> renglones;
    const char *subtotal, *noGravado, *iva, *ivaRni;
};

// The movement gives the side its sign. On an invoice 1000 on D at 21 adds 1000 to the subtotal
// and 210 to the VAT, and 200 on H at 0 leaves -200 untaxed. On a credit note H is positive: 500
// at 10.5 gives 52.5, which lands in Fdblivarni or in Fdbliva by the flag. With no movement both
// sides add, 100 + 50 = 150.
TEST_P(FacturaVarios, Field38SumsTheGridBySideAndRate) {
    for (const CasoSubtotal& c : {
             CasoSubtotal{
                 "invoice", 0, "1", {{"1000", "D", "21"}, {"200", "H", "0"}}, "1000", "-200", "210", "0"},
             CasoSubtotal{
                 "credit note surcharge apart", 1, "1", {{"500", "H", "10.5"}}, "500", "0", "0", "52.5"},
             CasoSubtotal{
                 "credit note surcharge with VAT", 1, "0", {{"500", "H", "10.5"}}, "500", "0", "52.5", "0"},
             CasoSubtotal{
                 "no movement chosen", -1, "1", {{"100", "D", "0"}, {"50", "H", "0"}}, "0", "150", "0", "0"},
             CasoSubtotal{"a row without amount is skipped",
                          0,
                          "1",
                          {{"", "D", "21"}, {"10", "D", "21"}},
                          "10",
                          "0",
                          "2.1",
                          "0"},
         }) {
        SCOPED_TRACE(c.nombre);
        auto f = abrir(1);
        // Set after opening, so that the value of the case replaces whatever the form loaded.
        f->DiscriminaIvaRni = c.discrimina;
        f->McboTipoMovimiento.setListIndex(c.tipoMovimiento);
        f->SsprDCContabilidad.setMaxRows(static_cast<int>(c.renglones.size()));
        int fila = 0;
        for (const Renglon& r : c.renglones) {
            // Grid rows count from 1, so the counter goes up before its first use.
            ++fila;
            f->SsprDCContabilidad.setValue(fila, colfv::Monto, r.monto);
            f->SsprDCContabilidad.setValue(fila, colfv::DH, r.lado);
            f->SsprDCContabilidad.setValue(fila, colfv::PorcIva, r.porcentaje);
        }
        // The values were put into the cells by code; this call is what recomputes the amounts
        // from them.
        f->LlenarCampo(38);
        EXPECT_EQ(*db::Currency::parse(f->FdblSubtotal.value()), *db::Currency::parse(c.subtotal));
        EXPECT_EQ(*db::Currency::parse(f->fdblnogravado.value()), *db::Currency::parse(c.noGravado));
        EXPECT_EQ(*db::Currency::parse(f->Fdbliva.value()), *db::Currency::parse(c.iva));
        EXPECT_EQ(*db::Currency::parse(f->Fdblivarni.value()), *db::Currency::parse(c.ivaRni));
        f->ScmdSalir_Click();
    }
}

// 1000 + 210 gives 1210 in local money at whatever rate. The currency total divides it: 1210 / 4 =
// 302.5. A rate of 0, as in a field not yet filled, must leave 1210 and not divide by zero.
TEST_P(FacturaVarios, TheTotalsAddTheTaxesAndDivideByTheRate) {
    auto f = abrir(1);
    f->FdblSubtotal.setValue("1000");
    f->Fdbliva.setValue("210");
    for (auto [cambio, moneda] : {std::pair{"0", "1210"}, std::pair{"1", "1210"}, std::pair{"4", "302.5"}}) {
        f->FdblCambio.setValue(cambio);
        f->LlenarCampo(45);
        f->LlenarCampo(46);
        EXPECT_EQ(*db::Currency::parse(f->FdblTotalesGenNeto.value()), *db::Currency::parse("1210"));
        EXPECT_EQ(*db::Currency::parse(f->FdblTotalesGenNetoMoneda.value()), *db::Currency::parse(moneda))
            << cambio;
    }
}

// ---- the header combos

TEST_P(FacturaVarios, TheCombosShowCodeAndNameAndKeepTheChoice) {
    // Checks the text of the entries and then what a refill does to the selection. The code takes
    // four places and the name is upper-cased and padded to 20, so "No Categorizado" gets five
    // blanks after its 15 letters. Code 0 is shown as blanks.
    auto f = abrir(1);
    EXPECT_EQ(f->McboIva.list(0), "    - NO CATEGORIZADO     ");
    EXPECT_EQ(f->McboIva.list(1), "1   - RESPONSABLE INSCRIPTO");  // 21 characters: whole
    EXPECT_EQ(f->McboIva.itemData(1), 1);
    // A name longer than its width is shown whole.
    EXPECT_EQ(vouchers::TextoItemCombo(Value(std::int16_t{12}), Value("Responsable no inscripto largo"), 20),
              "12  - RESPONSABLE NO INSCRIPTO LARGO");
    f->McboIva.setListIndex(2);
    f->LlenarComboIva();
    // The refill finds the choice again by its code, 4. Once that condition is deleted there is
    // nothing to find, and the combo must end with no selection and not slide to a neighbour.
    EXPECT_EQ(f->McboIva.itemData(f->McboIva.listIndex()), 4);
    admin->execute("DELETE FROM CONDICIONIVA WHERE IVA_CODIGO = 4");
    f->LlenarComboIva();
    EXPECT_EQ(f->McboIva.listIndex(), -1);

    // The groupings of the account and the concept; a disabled link is not listed, a null one is.
    f->FmskConcepto.setUnFmtText("CTFACPR");
    f->FintUenCuenta.setValue("3");
    f->FintCodigoCuenta.setValue("125");
    // The list depends on concept, unit and account, so the three are set before the focus event
    // that fills it.
    f->McboAgrupacion_GotFocus();
    ASSERT_EQ(f->McboAgrupacion.listCount(), 2);
    EXPECT_EQ(f->McboAgrupacion.itemData(0), 3);
    EXPECT_EQ(f->McboAgrupacion.itemData(1), 7);
    EXPECT_EQ(f->McboAgrupacion.listIndex(), 0);  // the lowest code
    EXPECT_EQ(f->McboAgrupacion.list(1), "7   - INSUMOS                       ");
    // Without an account the list has to be emptied; keeping it would offer the groupings of the
    // previous account.
    f->FintCodigoCuenta.setValue("");
    f->LlenarComboAgrupacion();
    EXPECT_EQ(f->McboAgrupacion.listCount(), 0);
}

// ---- the tables' writers and removers

struct CasoGrabacion {
    // One voucher to save and the amounts expected in the tables. The header is checked in
    // currency and in local money, and so is its line, because the two are rounded differently.
    const char* nombre;
    // The item data of the McboFacturaa entry, not its position in the list.
    long facturaa;
    int tipoMovimiento;  // list index: 0 invoice, 1 credit note
    std::int16_t moneda;
    const char* cambio;
    const char* subtotal;
    Renglon renglon;
    const char* cai;
    // What is stored.
    const char *subtotalMoneda, *subtotalLocal, *lineaMoneda, *lineaLocal;
};

// Each case fills a new voucher 41, calls the writers directly and reads both tables back. At a
// rate of 3, an amount of 10 is 3.3333 in the header but 3.33 in the line. The sign follows
// movement and side: 50 on H is stored as -50 for an invoice and as 50 for a credit note.
TEST_P(FacturaVarios, TheWritersStoreTheVoucherAsTheFormHoldsIt) {
    for (const CasoGrabacion& c : {
             CasoGrabacion{"dollars at 4",
                           vouchers::facturaa::Proveedores,
                           0,
                           2,
                           "4",
                           "100",
                           {"100", "D", "21"},
                           "",
                           "25",
                           "100",
                           "25",
                           "100"},
             CasoGrabacion{"dollars at 3: four decimals above, two below",
                           vouchers::facturaa::Proveedores,
                           0,
                           2,
                           "3",
                           "10",
                           {"10", "D", "21"},
                           "12345678901234",
                           "3.3333",
                           "10",
                           "3.33",
                           "10"},
             CasoGrabacion{"an invoice line on H is negative",
                           vouchers::facturaa::Proveedores,
                           0,
                           1,
                           "1",
                           "0",
                           {"50", "H", "0"},
                           "",
                           "0",
                           "0",
                           "-50",
                           "-50"},
             CasoGrabacion{"a credit-note line on H is positive",
                           vouchers::facturaa::Proveedores,
                           1,
                           1,
                           "1",
                           "0",
                           {"50", "H", "0"},
                           "",
                           "0",
                           "0",
                           "50",
                           "50"},
             CasoGrabacion{"a sundry payee",
                           vouchers::facturaa::Varios,
                           0,
                           1,
                           "1",
                           "80",
                           {"80", "D", ""},
                           "",
                           "80",
                           "80",
                           "80",
                           "80"},
         }) {
        SCOPED_TRACE(c.nombre);
        // The cases share the number 41, so the rows of the previous one are cleared first. The
        // stored voucher 40 stays.
        admin->execute("DELETE FROM IETERCEROSCOMIMP");
        admin->execute("DELETE FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 41");
        auto f = abrir(1);
        f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(c.facturaa));
        f->McboTipoMovimiento.setListIndex(c.tipoMovimiento);
        f->FmskConcepto.setUnFmtText("CTFACPR");
        f->LlenarCampo(8);
        f->FintUenCuenta.setValue("3");
        f->FintCodigoCuenta.setValue("125");
        // The blanks at both ends are there to be trimmed; the sundry case expects "Juan Pérez"
        // alone.
        f->FtxtNombreCuenta.setText("  Juan Pérez  ");
        // Fills the groupings and selects the lowest, which is why a supplier's voucher is
        // expected with grouping 3.
        f->McboAgrupacion_GotFocus();
        f->FintUenCompro.setValue("1");
        // The writers are called without going through the save button, so the test gives the
        // number itself.
        f->IdComprobante = 41;
        f->MonedaComprobante = c.moneda;
        f->FdblCambio.setValue(c.cambio);
        f->FdblSubtotal.setValue(c.subtotal);
        f->FtxtCAI.setText(c.cai);
        f->FmskFechaEmision.setUnFmtText("01032024");
        f->SsprDCContabilidad.setMaxRows(2);  // the last row empty, kept for entry
        f->SsprDCContabilidad.setValue(1, colfv::Concepto, "0100001");
        f->SsprDCContabilidad.setValue(1, colfv::Monto, c.renglon.monto);
        f->SsprDCContabilidad.setValue(1, colfv::DH, c.renglon.lado);
        f->SsprDCContabilidad.setValue(1, colfv::PorcIva, c.renglon.porcentaje);
        {
            // The inner scope ends the transaction before admin reads. The commit is asserted, as
            // the checks below would mean nothing without it.
            data::TransaccionGrabacion grabacion(s());
            f->GrabarMaestro();
            f->SsprDCContabilidad_GrabarDetalle();
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        db::RecordSet cab = admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 41");
        ASSERT_FALSE(cab.eof());
        EXPECT_EQ(cab["TCE_SUBTOTALMONEDA"].toCurrency(), *db::Currency::parse(c.subtotalMoneda));
        EXPECT_EQ(cab["TCE_SUBTOTALLOCAL"].toCurrency(), *db::Currency::parse(c.subtotalLocal));
        EXPECT_EQ(cab["TCE_CAI"].isNull(), std::string(c.cai).empty());
        // No expiry date is typed in any case, so it stays null even where there is a CAI.
        EXPECT_TRUE(cab["TCE_VTOCAI"].isNull());
        EXPECT_EQ(cab["TCE_CONFIS"].toText(), "N");
        // The preset period, shown as 01/2022, turned back to year and month.
        EXPECT_EQ(cab["TCE_ANIOMESIVA"].toText(), "202201");
        EXPECT_EQ(db::DateTime::parse(cab["TCE_FECHABAJA"].toText())->yyyymmdd(), "19000101");
        // A sundry payee has no account: although 3 and 125 were typed above, the entity code is
        // null and the grouping 0, and the name typed is what identifies the payee.
        if (c.facturaa == vouchers::facturaa::Varios) {
            EXPECT_TRUE(cab["TCE_CODIGOENTIDAD"].isNull()) << "an empty text is stored as no value";
            EXPECT_EQ(cab["TCE_CODIGOCTACTE"].toText(), "1");
            EXPECT_EQ(cab["TCE_AGRUPACIONCTACTE"].toInt32(), 0);
            EXPECT_EQ(cab["TCE_NOMBREENTIDAD"].toText(), "Juan Pérez");
        } else {
            EXPECT_EQ(cab["TCE_CODIGOENTIDAD"].toText(), "000030000000125");
            EXPECT_EQ(cab["TCE_CODIGOCTACTE"].toText(), "3");
            EXPECT_EQ(cab["TCE_AGRUPACIONCTACTE"].toInt32(), 3);
        }
        EXPECT_EQ(f->CodigoCtaCte, c.facturaa == vouchers::facturaa::Varios ? 1 : 3);
        db::RecordSet det = admin->query("SELECT * FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 41");
        // The grid has two rows, but the empty one kept for entry must not be stored.
        ASSERT_EQ(det.recordCount(), 1);
        EXPECT_EQ(det["TCD_TOTALMONEDA"].toCurrency(), *db::Currency::parse(c.lineaMoneda));
        EXPECT_EQ(det["TCD_TOTALLOCAL"].toCurrency(), *db::Currency::parse(c.lineaLocal));
        EXPECT_EQ(det["TCD_CTB_CONCEPTOCTACTE"].toText(), "CT");
        EXPECT_EQ(det["TCD_CLAVEMOVIMIENTO"].toText(), "000010000000001");
        // No percentage: no taxed mark (no value) and a rate of 0.
        EXPECT_EQ(det["TCD_GRAVADO"].isNull() ? "<null>" : det["TCD_GRAVADO"].toText(),
                  std::string(c.renglon.porcentaje).empty()  ? "<null>"
                  : std::string(c.renglon.porcentaje) == "0" ? "0"
                                                             : "1");
        // The word "<null>" keeps a missing value apart from a stored 0, which would otherwise
        // look alike in the comparison. Here an empty percentage must give a real 0.
        EXPECT_EQ(det["TCD_PORCIVA"].isNull() ? "<null>" : det["TCD_PORCIVA"].toCurrency().toString(),
                  std::string(c.renglon.porcentaje).empty() ? "0" : c.renglon.porcentaje);
        f->ScmdSalir_Click();
    }
}

// Saves voucher 40 twice over itself. The first round finds no lines to delete and adds one; the
// second has to remove that line and the header before writing them again. A removal that left
// rows behind would break the insert or raise one of the counts above 1.
TEST_P(FacturaVarios, ARemovalFreesTheKeyForAReinsertInTheSameSave) {
    auto f = abrir(2);
    f->IdComprobante = 40;
    f->FintUenCompro.setValue("1");
    f->SsprDCContabilidad.setMaxRows(1);
    f->SsprDCContabilidad.setValue(1, colfv::Concepto, "0100001");
    f->SsprDCContabilidad.setValue(1, colfv::Monto, "75");
    f->SsprDCContabilidad.setValue(1, colfv::DH, "D");
    for (int vez = 0; vez < 2; ++vez) {
        data::TransaccionGrabacion grabacion(s());
        // Lines go before their header here, and the writers run in the opposite order.
        f->BorrarDetalle();
        f->BorrarMaestro();
        f->GrabarMaestro();
        f->SsprDCContabilidad_GrabarDetalle();
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 40").toInt32(), 1);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 40").toInt32(),
              1);
    f->ScmdSalir_Click();
}

TEST_P(FacturaVarios, AProcedureThatAnswersAnErrorRollsTheSaveBack) {
    // An error number, and no answer at all (99999).
    prueba::CatalogoConFalla falla("Alta_ComprobantesTercerosDet", 547);
    // A copy of the global catalogue in which one procedure does nothing. The others are kept
    // whole because opening the form and saving the header still need them.
    db::Catalogue mudo;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "Alta_ComprobantesTercerosDet") p.body = [](db::ProcedureCall&) {};
        mudo.add(std::move(p));
    }
    // Both catalogues fail at the line's insert, after the removals and the header have gone
    // through. That leaves real work in the transaction to be undone.
    for (const auto& [catalogo, numero] :
         {std::pair<const db::Catalogue*, int>{falla.get(), 547}, {&mudo, 99999}}) {
        SCOPED_TRACE(numero);
        s().Catalogo = catalogo;
        auto f = abrir(2);
        f->IdComprobante = 40;
        f->FintUenCompro.setValue("1");
        f->SsprDCContabilidad.setMaxRows(1);
        f->SsprDCContabilidad.setValue(1, colfv::Cuenta, "101020304");
        f->SsprDCContabilidad.setValue(1, colfv::Monto, "75");
        // Announced before the save, because the message appears while the writer runs and the
        // host needs its answer ready.
        ana_->host.expectMessage("SsprDCContabilidad_GrabarDetalle_Numero: " + std::to_string(numero),
                                 ui::MsgResult::OK, "Mensaje de Error");
        {
            // CommitTrans is not called here, so leaving the scope must undo everything. The
            // exception is caught inside it, and the object is destroyed normally afterwards.
            data::TransaccionGrabacion grabacion(s());
            f->BorrarDetalle();
            f->BorrarMaestro();
            f->GrabarMaestro();
            try {
                // Has to throw with the same number the message shows; a writer that only informed
                // the user would let the caller go on to commit.
                f->SsprDCContabilidad_GrabarDetalle();
                ADD_FAILURE() << "the error number did not reach the save";
            } catch (const config::ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), numero);
            }
        }
        // The session holds just a pointer to the catalogue, so it goes back to the global one,
        // which outlives the two local ones.
        s().Catalogo = &db::Catalogue::global();
        // The stored voucher is as it was.
        EXPECT_EQ(admin->scalar("SELECT TCE_TOTALLOCAL FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 40")
                      .toCurrency(),
                  *db::Currency::parse("1210"));
        f->ScmdSalir_Click();
    }
}

// The last argument says whether the voucher is in foreign currency. The header keeps 10 / 3 as
// 3.3333 and the line as 3.33, with the sign preserved.
TEST(FacturaVariosImportes, CurrencyAmountsHeaderFourDecimalsLinesTwo) {
    using documents::ImporteMonedaCabecera;
    using documents::ImporteMonedaLinea;
    const auto c = [](const char* t) { return *db::Currency::parse(t); };
    EXPECT_EQ(ImporteMonedaCabecera(c("10"), c("3"), true), c("3.3333"));
    EXPECT_EQ(ImporteMonedaLinea(c("10"), c("3"), true), c("3.33"));
    EXPECT_EQ(ImporteMonedaLinea(c("-10"), c("3"), true), c("-3.33"));
    // One rounding to cents, half to even: 0.12501 is 0.13, never 0.1250 and then 0.12.
    EXPECT_EQ(ImporteMonedaLinea(c("1.2501"), c("10"), true), c("0.13"));
    // 1.25 / 10 is exactly 0.125, and the half goes to the even cent, 0.12. The case above is a
    // little over the half and goes up.
    EXPECT_EQ(ImporteMonedaLinea(c("1.25"), c("10"), true), c("0.12"));
    // Pesos, a rate of 1 and a rate of 0 keep the local amount.
    EXPECT_EQ(ImporteMonedaCabecera(c("10"), c("3"), false), c("10"));
    EXPECT_EQ(ImporteMonedaCabecera(c("10"), c("1"), true), c("10"));
    // The zero rate is taken as no conversion, so there is no division by zero.
    EXPECT_EQ(ImporteMonedaCabecera(c("10"), c("0"), true), c("10"));
}

// Opened as the menu opens it: Escape steps back a field, and at the first, with nothing typed, it
// closes the voucher.
TEST_P(FacturaVarios, EscapeStepsBackAFieldAndAtTheFirstClosesTheVoucher) {
    bool cerrado = false;
    // The opening below runs the form modally and does not return until it closes, so what drives
    // it must be registered beforehand. The lambda writes to cerrado by reference, which outlives
    // the call.
    ana_->host.onModal("MFRMFacturaVarios",
                       [&](ui::Form& f) { cerrado = prueba::EscapeCierraDesdeElPrimerCampo(f); });
    forms::Apertura a{s(), "MFRMFacturaVarios"};
    // The properties are matched by name and need the types of the form's fields: Action is a
    // byte.
    a.propiedades = {{"Action", Value::byte(1)}, {"primeractivacion", Value(true)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(cerrado);
    // No prepared answer is left over.
    EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
}

}  // namespace
}  // namespace facturavariostest
