// The header fields of a new received voucher: the concept with its accounting document, currency,
// rate and model lines, and the currency with its rate of the day.
#include "business/ConceptoContable.h"
#include "forms/Aperturas.h"
#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"

namespace facturavariostest {
namespace {

// Seven groups of five digits, 35 in all, with the trailing zero groups left out of the short
// form. The grid holds this account as 501020304, so a cell is to be compared with that and not
// with this constant.
constexpr const char* kGastos = "00005000010000200003000040000000000";  // 5.01.02.03.04

// The form's checks run when the focus leaves a field, so the tests type, move the focus, and look
// at what was filled in and where the focus ended. Two lookups are replaced by handlers: eleccion_
// is the concept lookup's next answer, pedido_ holds the properties of its last opening, and the
// counters tell whether a lookup opened at all.
class EncabezadoFacturaVarios : public FacturaVarios {
  protected:
    void SetUp() override {
        FacturaVarios::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 3, "NORTE");
        admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (27, ?)",
                       {Value(db::DateTime::date(2024, 1, 1))});
        // This update has no WHERE, so it must stay before the two inserts below. Run after them,
        // it would give SINDC the document DCCOM and the case of the missing document would be
        // lost.
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1, TCC_DOCCONTABLE = 'DCCOM'");
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("CT")},
                      {"TCC_CODIGO", Value("FACUS")},
                      {"tcc_denominacion", Value("Factura en dolares")},
                      {"TCC_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"TCC_CLASEMOV", Value(std::int16_t{1})},
                      {"TCC_MONEDA", Value(std::int16_t{2})},
                      {"TCC_DOCCONTABLE", Value("DCCOM")}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value("CT")},
                      {"TCC_CODIGO", Value("SINDC")},
                      {"tcc_denominacion", Value("Sin documento")},
                      {"TCC_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"TCC_CLASEMOV", Value(std::int16_t{1})},
                      {"TCC_DOCCONTABLE", Value("NOEXI")}});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 3, 12, 'FLETES CORTOS'), (1, 5, 7, 'HONORARIOS')");
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) "
            "VALUES (?, 'GASTOS VARIOS', 1, 1)",
            {Value(kGastos)});
        // The invoice's model: a concept on the debit side, an account on the credit side (a line the
        // voucher must keep), a 34-character account that names nothing, a concept without side.
        struct Linea {
            // 0 and nullptr stand for a NULL column, and the loop below makes the change. A `uso`
            // of 1 marks the row the voucher must keep, which the grid shows as "O" in
            // FilaObligatoria.
            int secuencia, grupo, concepto;
            const char* lado;
            const char* cuenta;
            int uso;
        };
        const Linea modelo[] = {{1, 3, 12, "D", nullptr, 0},
                                {2, 0, 0, "H", kGastos, 1},
                                {3, 0, 0, "D", "0000500001000020000300004000000000", 0},
                                {4, 5, 7, nullptr, nullptr, 0}};
        for (const Linea& l : modelo)
            prueba::fila(
                *admin, "IETCOMPROBTCODIGOCTA",
                {{"CCT_TIPO", Value("CT")},
                 {"CCT_CODIGO", Value("FACPR")},
                 {"CCT_SUCURSAL", Value(std::int16_t{1})},
                 {"CCT_NROSECUENCIA", Value(std::int32_t(l.secuencia))},
                 {"CCT_GRUPOCONTABLE", l.grupo ? Value(std::int16_t(l.grupo)) : Value::null()},
                 {"CCT_CODIGOCONCONTABLE", l.concepto ? Value(std::int32_t(l.concepto)) : Value::null()},
                 {"CCT_AFECTACION", l.lado ? Value(l.lado) : Value::null()},
                 {"CCT_CUENTAFISICA", l.cuenta ? Value(l.cuenta) : Value::null()},
                 {"CCT_TIPOUSO", Value(std::int16_t(l.uso))}});
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (3, 'REALES', 0)");
        // A rate holds from its date until the next one: an issue date of 12/03/2024 has no row of
        // its own and takes the 900 of the 10th. Currency 3 has no rows at all and falls back to
        // 1.
        admin->execute(
            "INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 850), (2, ?, "
            "900)",
            {Value(db::DateTime::date(2024, 3, 1)), Value(db::DateTime::date(2024, 3, 10))});
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (2, 'Consumidor "
            "Final', "
            "'Consumidor Final')");
        prueba::cuenta(*admin, 3, 126, "", 1);
        prueba::cuenta(*admin, 3, 127, "20123456786");
        // Code 2000 names one locality and 2132 two, so the first is resolved at once and the
        // second needs the lookup. The user types CPT_CODIGOOFICIAL, while the form keeps
        // CPT_CODIGO.
        for (auto [codigo, localidad, oficial] :
             {std::tuple{1, "ROSARIO", "2000"}, std::tuple{2, "FUNES", "2132"},
              std::tuple{3, "ROLDAN", "2132"}})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", Value(std::int16_t(codigo))},
                          {"CPT_DESCRIPCION", Value(localidad)},
                          {"CPT_CODIGOOFICIAL", Value(oficial)}});
        // The supplier's books: one with its CAI until 2030, one whose CAI has no expiry.
        admin->execute(
            "INSERT INTO COMPROBANTES (CBT_CUIT, CBT_TIPO, CBT_LETRA, CBT_PUNTOVENTA, CBT_PRIMERNUMERO, "
            "CBT_ULTIMONUMERO, CBT_CAI, CBT_VTOCAI, CBT_CONFIS) VALUES ('30712345671', '**', 'A', 4, 1000, "
            "2000, "
            "'12345678901234', ?, 'S'), ('30712345671', '**', 'A', 4, 3000, 4000, '99999999999999', NULL, "
            "'N')",
            {Value(db::DateTime::date(2030, 12, 31))});
        // Answers ROLDAN, code 3, whatever is asked. FUNES, code 2, shares its official code, so a
        // form that took the first match by itself would be noticed.
        forms::Aperturas::global().Registrar("IEMFRMAyuCodigoPostal", [this](forms::Apertura& a) {
            ++postales_;
            // The filter is overwritten when the property comes and otherwise keeps its last
            // value. The empty filter expected after a search for 2132 therefore means that the
            // form passed an empty one.
            for (const auto& [n, v] : a.propiedades)
                if (n == "parcodigooficial") filtroPostal_ = v.toText();
            a.resultado = {{"selfila", Value(std::int32_t{1})},
                           {"CPT_CODIGO", Value(std::int16_t{3})},
                           {"CPT_CODIGOOFICIAL", Value("2132")}};
        });
        // pedido_ is cleared at each opening so that it does not mix two requests. The answer is
        // whatever the test put in eleccion_ beforehand.
        forms::Aperturas::global().Registrar("MFRMAyuCodComprobante", [this](forms::Apertura& a) {
            ++abiertas_;
            pedido_.clear();
            for (const auto& [n, v] : a.propiedades) pedido_[n] = v;
            a.resultado = eleccion_;
        });
    }
    void TearDown() override {
        // The handlers hold `this`, so they must leave the global registry before the fixture is
        // destroyed. TearDown also runs after a skipped SetUp, when they were not registered.
        forms::Aperturas::global().Quitar("MFRMAyuCodComprobante");
        forms::Aperturas::global().Quitar("IEMFRMAyuCodigoPostal");
        FacturaVarios::TearDown();
    }
    ui::TestHost& host() { return ana_->host; }
    // Sets what the concept lookup will answer and opens nothing, so it goes before the click. A
    // selfila of 1 means that a row was chosen, -1 that none was.
    void elegir(const std::string& tipo, const std::string& codigo) {
        eleccion_ = {
            {"selfila", Value(std::int32_t{1})}, {"TCC_TIPO", Value(tipo)}, {"TCC_CODIGO", Value(codigo)}};
    }
    // A supplier's invoice with account 3-125, before its concept.
    std::unique_ptr<MFRMFacturaVarios> alta() {
        // The focus is not passed through these fields, so the checks on leaving them are not what
        // fills the form here. It ends on ftxtprimerfoco, from where a test enters the field it is
        // about.
        auto f = abrir(1);
        f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(vouchers::facturaa::Proveedores));
        f->McboTipoMovimiento.setListIndex(f->McboTipoMovimiento.findItemData(1));
        f->FintUenCuenta.setText("3");
        f->FintCodigoCuenta.setText("125");
        f->FtxtReferencia.setText("Insumos");
        // The kind counts as applied, so that leaving it keeps what was typed.
        f->FacturaaAnterior = vouchers::facturaa::Proveedores;
        f->ftxtprimerfoco.setFocus();
        return f;
    }
    // Enters a field and leaves it as it stands. The form may send the focus elsewhere, so where
    // it ended is for the caller to assert.
    void salirDe(MFRMFacturaVarios& f, ui::Control& campo) {
        campo.setFocus();
        f.ftxtprimerfoco.setFocus();
    }

    int abiertas_ = 0, postales_ = 0;
    std::string filtroPostal_;
    std::map<std::string, Value, std::less<>> pedido_, eleccion_;
};

TEST_P(EncabezadoFacturaVarios, AnEmptyConceptOpensTheLookupAndNoChoiceIsRefused) {
    auto f = alta();
    f->McboTipoMovimiento.setListIndex(f->McboTipoMovimiento.findItemData(57));
    eleccion_ = {{"selfila", Value(std::int32_t{-1})}};
    host().expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato CONCEPTO DE EGRESO es obligatorio.",
                         ui::MsgResult::OK, "Mensaje de Validacion");
    salirDe(*f, f->FmskConcepto);
    EXPECT_EQ(abiertas_, 1);
    EXPECT_EQ(pedido_["tipocomp"], Value("CT"));
    EXPECT_EQ(pedido_["tipoentidad"].toInt32(), 1);
    EXPECT_EQ(pedido_["ClaseMov"].toInt32(), 2) << "a credit note with a legend looks up credit notes";
    EXPECT_EQ(f->activeControl(), &f->FmskConcepto);
}

TEST_P(EncabezadoFacturaVarios, AConceptBringsItsDocumentCurrencyRateAndModel) {
    auto f = alta();
    f->FmskConcepto.setFocus();
    f->FmskConcepto.setText("CTFACPR");
    f->ftxtprimerfoco.setFocus();
    EXPECT_EQ(abiertas_, 0);
    EXPECT_EQ(f->DocContable, "DCCOM");
    EXPECT_EQ(f->FtxtNombreConcepto.text(), "Factura de Proveedor");
    EXPECT_EQ(f->FintMoneda.value(), "1");
    EXPECT_EQ(f->FtxtMoneda.text(), "PESOS");
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("1"));
    EXPECT_FALSE(f->FdblCambio.enabled());
    EXPECT_EQ(f->McboAgrupacion.listIndex(), 0) << "the first grouping";

    const ui::Grid& g = f->SsprDCContabilidad;
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.value(1, colfv::Concepto),
              business::CodigoConceptoContable(Value(std::int32_t{3}), Value(std::int32_t{12})));
    EXPECT_EQ(g.value(1, colfv::Referencia), "FLETES CORTOS");
    EXPECT_EQ(g.value(2, colfv::Cuenta), "501020304") << "5.01.02.03.04";
    EXPECT_EQ(g.value(2, colfv::Referencia), "GASTOS VARIOS");
    EXPECT_EQ(g.value(2, colfv::FilaObligatoria), "O");
    EXPECT_EQ(g.value(1, colfv::FilaObligatoria), "");
    EXPECT_EQ(g.value(3, colfv::Concepto) + g.value(3, colfv::Cuenta) + g.value(3, colfv::FilaAutomatica), "")
        << "a 34-character account leaves its row empty";
    // Row 3 is left out because it got nothing from the model. The 21 is the rate proposed here;
    // the exempt supplier in the next test gets 0.
    for (int fila : {1, 2, 4}) {
        SCOPED_TRACE(fila);
        EXPECT_EQ(g.value(fila, colfv::FilaAutomatica), "A");
        EXPECT_EQ(db::Currency::parse(g.value(fila, colfv::Monto)), db::Currency::parse("0"));
        EXPECT_EQ(db::Currency::parse(g.value(fila, colfv::PorcIva)), db::Currency::parse("21"));
        EXPECT_TRUE(g.locked(fila, colfv::Concepto));
        EXPECT_TRUE(g.locked(fila, colfv::Cuenta));
    }
    EXPECT_EQ(g.value(1, colfv::DH), "D");
    EXPECT_EQ(g.value(2, colfv::DH), "H");
    EXPECT_TRUE(g.locked(1, colfv::DH));
    EXPECT_TRUE(g.locked(2, colfv::DH));
    EXPECT_FALSE(g.locked(4, colfv::DH)) << "a line without side leaves it to the user";

    // The same concept typed again recomputes nothing.
    f->SsprDCContabilidad.setValue(1, colfv::Monto, "500");
    // The 500 typed serves as a marker: had leaving the field applied the model again, the amount
    // would be back at 0, as it is after the button.
    f->FmskConcepto.setFocus();
    f->ftxtprimerfoco.setFocus();
    EXPECT_EQ(f->SsprDCContabilidad.value(1, colfv::Monto), "500");
    // Chosen again with the button, the grid starts over from the model.
    elegir("CT", "FACPR");
    f->clickControl(f->ScmdAyuConcepto);
    EXPECT_EQ(db::Currency::parse(f->SsprDCContabilidad.value(1, colfv::Monto)), db::Currency::parse("0"));
    EXPECT_EQ(f->SsprDCContabilidad.maxRows(), 4);
    EXPECT_EQ(f->activeControl(), &f->FintUenCuenta);
}

TEST_P(EncabezadoFacturaVarios, AnExemptSupplierTurnsTheLetterIntoCAndTheRatesInto0) {
    auto f = alta();
    // Condition 4 is the exempt one. It has to be set before the concept is chosen, because that
    // choice builds the rows with their rate, 0 here against the 21 of the test above.
    f->McboIva.setListIndex(f->McboIva.findItemData(4));
    f->FtxtLetra.setText("A");
    elegir("CT", "FACPR");
    f->clickControl(f->ScmdAyuConcepto);
    EXPECT_EQ(f->FtxtLetra.text(), "C");
    EXPECT_EQ(db::Currency::parse(f->SsprDCContabilidad.value(1, colfv::PorcIva)), db::Currency::parse("0"));
}

TEST_P(EncabezadoFacturaVarios, TheBranchsDocumentComesBeforeTheCodesAndAMissingOneKeepsThePreviousConcept) {
    // Two rows are needed: DCSUC as an accounting document, without which the concept would be
    // refused like NOEXI below, and the link that puts it before the concept's own DCCOM in branch
    // 1.
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, 'DCSUC', "
        "'Compras de la sucursal')");
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
        "('CT', "
        "'FACPR', 1, 'DCSUC')");
    auto f = alta();
    elegir("CT", "FACPR");
    f->clickControl(f->ScmdAyuConcepto);
    EXPECT_EQ(f->DocContable, "DCSUC");

    // A refused concept must leave the form at the last valid one: CTFACPR is put back in the
    // field, and the document's check comes before anything touches the grid.
    elegir("CT", "SINDC");
    host().expectMessage(ui::MsgIcon::Critical, "Documento Contable Inexistente: NOEXI", ui::MsgResult::OK,
                         "Mensaje de Error");
    f->clickControl(f->ScmdAyuConcepto);
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "CTFACPR");
    EXPECT_EQ(f->activeControl(), &f->FmskConcepto);
    EXPECT_EQ(f->SsprDCContabilidad.maxRows(), 4) << "the grid is untouched";
}

TEST_P(EncabezadoFacturaVarios, AForeignCurrencyTakesTheRateOfItsDate) {
    {
        // A dollar concept without an issue date: the work date's rate, open for typing.
        auto f = alta();
        // No currency is typed, as the concept carries currency 2. The issue date is empty, so the
        // work date decides, and a rate of 850 places it before 10/03/2024.
        elegir("CT", "FACUS");
        f->clickControl(f->ScmdAyuConcepto);
        EXPECT_EQ(f->FintMoneda.value(), "2");
        EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("850"));
        EXPECT_TRUE(f->FdblCambio.enabled());
    }
    auto f = alta();
    f->FmskFechaEmision.setText("12032024");
    f->FintMoneda.setFocus();
    f->FintMoneda.setText("2");
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("900"));
    EXPECT_EQ(f->activeControl(), &f->FdblCambio) << "a foreign currency goes on to its rate";
    // The same currency again keeps the rate typed.
    f->FdblCambio.setValue("905");
    // Leaving the currency unchanged must not look the rate up again, or the 905 just typed would
    // turn back into 900.
    f->FintMoneda.setFocus();
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("905"));
    // A currency without rates: 1, still open.
    f->FintMoneda.setFocus();
    f->FintMoneda.setText("3");
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("1"));
    // This 1 is a fallback for want of a rate, not the fixed value of the pesos, so the user must
    // be able to correct it.
    EXPECT_TRUE(f->FdblCambio.enabled());
    // Back to pesos: 1 and locked.
    f->FintMoneda.setFocus();
    f->FintMoneda.setText("1");
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("1"));
    EXPECT_FALSE(f->FdblCambio.enabled());
    EXPECT_EQ(f->activeControl(), &f->FtxtReferencia);
}

TEST_P(EncabezadoFacturaVarios, AnotherKindStartsTheBeneficiaryOver) {
    auto f = alta();
    // The values are put in directly, so the rate has to be enabled by hand. What is to be reset
    // starts out different from its reset value; otherwise the assertions after the change of kind
    // would show nothing.
    f->FmskConcepto.setText("CTFACPR");
    f->FintUenCuenta.setText("3");
    f->FintCodigoCuenta.setText("125");
    f->FintMoneda.setText("2");
    f->FdblCambio.setEnabled(true);
    f->FdblCambio.setValue("850");
    f->McboAgrupacion.addItem("007 INSUMOS", 7);
    // The same kind again changes nothing.
    f->McboFacturaa.setFocus();
    f->ftxtprimerfoco.setFocus();
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "CTFACPR");
    EXPECT_EQ(f->FintMoneda.value(), "2");

    f->McboFacturaa.setFocus();
    // A real change of kind: the concept is emptied, the account numbers go to 0, the groupings
    // are cleared, and currency and rate return to 1 with the rate closed.
    f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(vouchers::facturaa::Transportistas));
    f->ftxtprimerfoco.setFocus();
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "");
    EXPECT_EQ(f->FintUenCuenta.value(), "0");
    EXPECT_EQ(f->FintCodigoCuenta.value(), "0");
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "");
    EXPECT_FALSE(f->FtxtNombreCuenta.enabled());
    EXPECT_EQ(f->McboAgrupacion.listCount(), 0);
    EXPECT_EQ(f->FintMoneda.value(), "1");
    EXPECT_EQ(db::Currency::parse(f->FdblCambio.value()), db::Currency::parse("1"));
    EXPECT_FALSE(f->FdblCambio.enabled());
    EXPECT_EQ(f->activeControl(), &f->McboTipoMovimiento);

    // A sundry payee types the beneficiary, consumer VAT condition preset; no account, no groupings.
    f->McboFacturaa.setFocus();
    // No account supplies the beneficiary of this kind, so name, postal code and CUIT open while
    // the account and its lookup close. VAT condition 2 is the row inserted in SetUp, recognised
    // by its item data.
    f->McboFacturaa.setListIndex(f->McboFacturaa.findItemData(vouchers::facturaa::Varios));
    f->ftxtprimerfoco.setFocus();
    EXPECT_TRUE(f->FtxtNombreCuenta.enabled());
    EXPECT_TRUE(f->FtxtCodigoPostal.enabled());
    EXPECT_TRUE(f->FmskCuit.enabled());
    EXPECT_FALSE(f->FintUenCuenta.enabled());
    EXPECT_FALSE(f->ScmdAyuCuenta.enabled());
    EXPECT_FALSE(f->McboAgrupacion.enabled());
    ASSERT_GE(f->McboIva.listIndex(), 0);
    EXPECT_EQ(f->McboIva.itemData(f->McboIva.listIndex()), 2);
}

TEST_P(EncabezadoFacturaVarios, ASelectionsAccountIsShownAndLockedWithoutACheck) {
    // Account 3-126 is blocked: shown all the same, with no message, as the form opens.
    auto f = abrir(1, 1, 40, true, 3, 126);
    EXPECT_EQ(f->activeControl(), &f->McboTipoMovimiento);
    EXPECT_EQ(f->FintCodigoCuenta.value(), "126");
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "Cuenta 126");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f->FintUenCuenta, &f->FintCodigoCuenta,
                                                              &f->ScmdAyuCuenta, &f->McboIva, &f->FmskCuit})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_EQ(host().pendingAnswers(), 0u);

    // A sundry payee of a selection: its beneficiary shown and left open, the kind locked.
    auto v = std::make_unique<MFRMFacturaVarios>(s());
    // This entry is built by hand because the FI_ fields and altaseleccion must be in place before
    // show(), which fills the form from them. No account is given, and the kind comes out as
    // Varios without being chosen.
    v->Action = 1;
    v->primeractivacion = true;
    v->altaseleccion = true;
    v->FI_Beneficiario = "JUAN PEREZ";
    // This is the internal code, not the official one: 1 is shown as 2000, ROSARIO.
    v->FI_CodigoPostal = 1;
    v->FI_Cuit = "20123456786";
    v->FI_CodigoIva = 2;
    v->show();
    EXPECT_EQ(v->McboFacturaa.text(), "Varios");
    EXPECT_FALSE(v->McboFacturaa.enabled());
    EXPECT_EQ(v->FtxtNombreCuenta.text(), "JUAN PEREZ");
    EXPECT_TRUE(v->FtxtNombreCuenta.enabled());
    EXPECT_EQ(v->FtxtCodigoPostal.text(), "2000");
    EXPECT_EQ(v->FtxtLocalidad.text(), "ROSARIO");
    EXPECT_EQ(v->FmskCuit.unFmtText(), "20123456786");
    EXPECT_EQ(v->activeControl(), &v->McboTipoMovimiento);
}

TEST_P(EncabezadoFacturaVarios, AnotherAccountBringsItsDataAndDropsTheChosenOrders) {
    auto f = alta();
    // Stands for orders chosen while the account was 125. They do not apply to another account, so
    // the form must release the whole selection, and a null pointer is the sign of it.
    f->SelOrdenCompraCalidad = std::make_unique<vouchers::IEMFRMSelOrdenCompraCalidad>(s());
    f->FintCodigoCuenta.setFocus();
    f->FintCodigoCuenta.setText("127");
    f->ftxtprimerfoco.setFocus();
    EXPECT_FALSE(f->SelOrdenCompraCalidad);
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "Cuenta 127");
    EXPECT_EQ(f->FmskCuit.unFmtText(), "20123456786");
    EXPECT_EQ(f->activeControl(), &f->McboAgrupacion) << "on to the groupings";
}

TEST_P(EncabezadoFacturaVarios, APostalCodeOfSeveralLocalitiesIsChosenInTheLookup) {
    auto f = alta();
    f->FtxtCodigoPostal.setEnabled(true);
    const auto salir = [&](const char* codigo) {
        f->FtxtCodigoPostal.setFocus();
        f->FtxtCodigoPostal.setText(codigo);
        f->ftxtprimerfoco.setFocus();
    };
    salir("2000");
    EXPECT_EQ(postales_, 0);
    EXPECT_EQ(f->CodigoPostalEntidad, 1);
    EXPECT_EQ(f->FtxtLocalidad.text(), "ROSARIO");
    // Two localities share this code, so the lookup opens once, and the 3 stored is its answer.
    // The 2000 before it was resolved to code 1 with no lookup.
    salir("2132");
    EXPECT_EQ(postales_, 1);
    EXPECT_EQ(filtroPostal_, "2132");
    EXPECT_EQ(f->CodigoPostalEntidad, 3);
    EXPECT_EQ(f->FtxtLocalidad.text(), "ROLDAN");
    salir("9999");
    EXPECT_EQ(postales_, 2);
    EXPECT_EQ(filtroPostal_, "") << "an unknown code opens the whole table";
    salir("");
    EXPECT_EQ(f->CodigoPostalEntidad, 0);
    EXPECT_EQ(f->FtxtLocalidad.text(), "");
}

// A supplier's invoice typed field by field: the account's data, the concept's model, the CAI of
// the book that holds the number, the due date and VAT month the issue date brings.
TEST_P(EncabezadoFacturaVarios, ASuppliersHeaderTypedFieldByField) {
    auto f = abrir(1);
    // `siguiente` is where the user heads for. The form may redirect the focus as `campo` is left,
    // so each call sets it again and does not rely on where the last one ended.
    const auto escribir = [&](ui::Edit& campo, const char* texto, ui::Control& siguiente) {
        campo.setFocus();
        campo.setText(texto);
        siguiente.setFocus();
    };
    f->McboFacturaa.setFocus();
    f->McboTipoMovimiento.setFocus();
    EXPECT_EQ(f->activeControl(), &f->McboTipoMovimiento);
    escribir(f->FmskConcepto, "CTFACPR", f->FintUenCuenta);
    EXPECT_EQ(f->SsprDCContabilidad.maxRows(), 4);
    escribir(f->FintUenCuenta, "3", f->FintCodigoCuenta);
    // The focus was meant for the letter, but the account found sends it to the groupings. Its
    // CUIT is the one the books are stored under, so it must be there before the number is typed.
    escribir(f->FintCodigoCuenta, "125", f->FtxtLetra);
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "Cuenta 125");
    EXPECT_EQ(f->FmskCuit.unFmtText(), "30712345671");
    EXPECT_EQ(f->activeControl(), &f->McboAgrupacion);
    EXPECT_GE(f->McboAgrupacion.listIndex(), 0);
    escribir(f->FtxtLetra, "A", f->FintSucursal);
    escribir(f->FintSucursal, "4", f->FintComprobante);
    // 1500 lies in the book from 1000 to 2000, which brings its CAI and expiry; its CBT_CONFIS of
    // 'S' goes with item 1 of the fiscal controller list.
    escribir(f->FintComprobante, "1500", f->FmskFechaEmision);
    EXPECT_EQ(f->FtxtCAI.text(), "12345678901234");
    EXPECT_EQ(f->FmskVencimientoCai.text(), "31/12/2030");
    ASSERT_GE(f->McboControladorFiscal.listIndex(), 0);
    EXPECT_EQ(f->McboControladorFiscal.itemData(f->McboControladorFiscal.listIndex()), 1);
    escribir(f->FmskFechaEmision, "04032024", f->FmskFechaVencimiento);
    EXPECT_EQ(f->FmskFechaVencimiento.unFmtText(), "04032024") << "the issue date proposed";
    EXPECT_EQ(f->Fmskfechaiva.unFmtText(), "032024");

    // A number outside every book empties the CAI; one in the book without expiry asks.
    escribir(f->FintComprobante, "2500", f->FmskFechaEmision);
    // 2500 falls in the gap between the books, and the CAI of the previous number must not stay
    // behind.
    EXPECT_EQ(f->FtxtCAI.text(), "");
    escribir(f->FintComprobante, "3500", f->FmskFechaEmision);
    EXPECT_EQ(f->FtxtCAI.text(), "99999999999999");
    // A NULL expiry is shown as 01/01/1900. That is earlier than the issue date of 04/03/2024, so
    // the CAI counts as expired and the form asks.
    EXPECT_EQ(f->FmskVencimientoCai.text(), "01/01/1900");
    f->FmskFechaVencimiento.setUnFmtText("");
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "El CAI del Comprobante se encuentra vencido. ¿ Desea Continuar ?",
                         ui::MsgResult::No, "Mensaje de Advertencia");
    // Leaving the issue date raises the question, so the answer is queued before. No keeps the
    // focus on the date, and the due date, emptied beforehand, shows that nothing was proposed.
    f->FmskFechaEmision.setFocus();
    f->FmskFechaVencimiento.setFocus();
    EXPECT_EQ(f->activeControl(), &f->FmskFechaEmision);
    EXPECT_EQ(f->FmskFechaVencimiento.unFmtText(), "") << "nothing proposed";
}

TEST_P(EncabezadoFacturaVarios, AnotherMovementTypeIsConfirmedAndStartsTheConceptOver) {
    auto f = alta();
    elegir("CT", "FACPR");
    f->clickControl(f->ScmdAyuConcepto);
    ASSERT_EQ(f->SsprDCContabilidad.maxRows(), 4);
    // Picks type 2 and leaves the field. The answer must be queued before the focus moves, because
    // that move is what raises the question.
    const auto cambiar = [&](ui::MsgResult respuesta) {
        f->McboTipoMovimiento.setFocus();
        f->McboTipoMovimiento.setListIndex(f->McboTipoMovimiento.findItemData(2));
        host().expectMessage(ui::MsgIcon::Question, "Confirma elección del Tipo de Movimiento?", respuesta,
                             "Advertencia Tipo de Movimiento");
        f->ftxtprimerfoco.setFocus();
    };
    // Cancel puts type 1 back, so the second call below is again a real change and the question
    // comes once more.
    cambiar(ui::MsgResult::Cancel);
    EXPECT_EQ(f->McboTipoMovimiento.itemData(f->McboTipoMovimiento.listIndex()), 1);
    EXPECT_EQ(f->activeControl(), &f->FmskConcepto);
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "CTFACPR");
    cambiar(ui::MsgResult::OK);
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "");
    EXPECT_EQ(f->FtxtNombreConcepto.text(), "");
    EXPECT_EQ(f->SsprDCContabilidad.maxRows(), 1);
    EXPECT_TRUE(f->SsprDCContabilidad.isCellEmpty(1, colfv::Concepto));
}

ORV_ON_BOTH_ENGINES(EncabezadoFacturaVarios);

}  // namespace
}  // namespace facturavariostest
