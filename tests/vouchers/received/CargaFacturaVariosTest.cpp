// A stored received voucher on screen: its loading and failures, the record lock, the stored lines
// with their distribution marks, the sundry payee, the perception grid, and the two callers that open
// it by name (the analytic query and the journal entry's source document).
#include "business/DocumentosOrigen.h"
#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "platform/db/Catalogue.h"
#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"

namespace facturavariostest {
namespace {

// Stores voucher 40 of branch 1 with its lines, distributions and certificates directly in the
// tables, opens it in the form and checks what the load puts on screen. The action code given to
// abrir() decides the rest: 2 modifies and 3 deletes, both under a record lock, while 4 views
// without one. The rows have to be in place before abrir(), and a change to the closed VAT month
// reaches the form through IECargarParametros(). The last test opens the same voucher by way of
// its two callers and checks it from a handler that runs while the form is modal.
constexpr const char* kGastos = "00005000010000200003000040000000000";  // 5.01.02.03.04

// Adds to the stored voucher the detail that each test needs; without these helpers it has neither
// lines nor distributions.
class CargaFacturaVarios : public FacturaVarios {
  protected:
    // Three lines of 100, 200 and 300 on the account 5.01.02.03.04.
    void tresLineas() {
        // Amounts of n * 100 add up to 600, so at 21 per cent the grid's own VAT is 126. The
        // account key has five digits per level: 00005, 00001, 00002, 00003 and 00004, then two
        // levels of zeros.
        for (int n = 1; n <= 3; ++n)
            admin->execute(
                "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
                "TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_PORCIVA, TCD_TOTALMONEDA, TCD_TOTALLOCAL) "
                "VALUES (1, 40, ?, 'CB', ?, 21, ?, ?)",
                {Value(std::int32_t(n)), Value(kGastos), Value(std::int32_t(n * 100)),
                 Value(std::int32_t(n * 100))});
    }
    // A distribution line of voucher `id` for grid row `linea` under the internal code `codigo`, written
    // as the save writes it.
    void distribucion(int linea, const char* codigo, int numero, std::int32_t id = 40) {
        // Goes through the catalogue's procedure instead of an INSERT. The arguments go by
        // position, so their order matters. The 50 and the 900 among them are read back later as
        // TEP_IMPORTE and TEP_CUENTA.
        const db::CallResult r = db::Catalogue::global().call(*admin, "Alta_ComprobantesTercerosEP",
                                                              {Value(std::int16_t{1}),
                                                               Value(id),
                                                               Value(std::int32_t(linea)),
                                                               Value("DI"),
                                                               Value(codigo),
                                                               Value("I"),
                                                               Value(std::int32_t{1}),
                                                               Value(std::int32_t(numero)),
                                                               Value("10/06/2022"),
                                                               Value("3-900-CAMPO"),
                                                               Value("(1)-LOTE"),
                                                               Value("5.01.02.03.04"),
                                                               Value("DI-EGEP -Egreso"),
                                                               Value("01-1-SEMILLA"),
                                                               Value("5.01.02.03.04"),
                                                               Value(*db::Currency::parse("50")),
                                                               Value(std::int16_t{3}),
                                                               Value(std::int32_t{900}),
                                                               Value("01"),
                                                               Value(std::int32_t{1}),
                                                               Value(std::int32_t{1}),
                                                               Value(""),
                                                               Value(std::int16_t{1})});
        // A return value that is null becomes -1, so it cannot pass for the 0 of success.
        ASSERT_EQ(r.returnValue.toInt32Or(-1), 0);
    }
    // Counts the locks of all stations, not just this one's.
    std::int32_t bloqueos() { return admin->scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(); }
};

ORV_ON_BOTH_ENGINES(CargaFacturaVarios);

// One way for a load to fail, with the box it shows and whether the form closes after it.
struct CasoFalla {
    const char* nombre;
    const char* cambio;  // applied to the stored voucher; "" none
    std::int32_t id;
    const char* mensaje;  // the whole box; "" none
    // True when the form leaves by itself; otherwise it stays open, unfilled.
    bool sale;
};

TEST_P(CargaFacturaVarios, AFailedLoadShowsWhatIsMissingAndLoadsNothingMore) {
    // An unknown type is the one case that closes the form. A voucher that is not there shows no
    // box at all, and a null concept shows the message with nothing after the colon.
    for (const CasoFalla& c : {
             CasoFalla{"no row", "", 99, "", false},
             CasoFalla{"unknown type", "UPDATE IETERCEROSCOM SET TCE_TIPOCONCTACTE = 'ZZ'", 40,
                       "Tipo de Comprobante Inexistente: ZZ", true},
             CasoFalla{"null concept", "UPDATE IETERCEROSCOM SET TCE_CONCEPTOCTACTE = NULL", 40,
                       "Codigo de Comprobante Inexistente: ", false},
             CasoFalla{"unknown document", "UPDATE IETERCEROSCOM SET TCE_CODDOCCONTABLE = 'NOHAY'", 40,
                       "Documento Contable Inexistente: NOHAY", false},
         }) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from a freshly stored voucher, since the change made by the case before
        // would otherwise still be there.
        admin->execute("DELETE FROM IETERCEROSCOM");
        guardado();
        if (*c.cambio) admin->execute(c.cambio);
        if (*c.mensaje)
            ana_->host.expectMessage(ui::MsgIcon::Critical, c.mensaje, ui::MsgResult::OK, "Mensaje de Error");
        auto f = abrir(4, 1, c.id);
        EXPECT_EQ(ana_->host.pendingAnswers(), 0u);
        EXPECT_EQ(f->isVisible(), !c.sale);
        // Nothing of the header was filled.
        EXPECT_EQ(f->FintOrden.value(), "0");
        EXPECT_EQ(f->FtxtNombreCuenta.text(), "");
        // A total that is blank or cannot be read counts as 0.
        EXPECT_EQ(db::Currency::parse(f->FdblTotalesGenNeto.value()).value_or(db::Currency{}),
                  db::Currency{});
        // A form that has already left must not be asked to leave again.
        if (f->isVisible()) f->ScmdSalir_Click();
    }
}

TEST_P(CargaFacturaVarios, ChangingOrDeletingHoldsTheVoucherLockViewingTakesNone) {
    // The key is the branch in three digits, 001, and the voucher in ten, 0000000042.
    EXPECT_EQ(data::ClaveBloqueoComprobanteTerceros(1, 42), "0010000000042");
    auto vista = abrir(4);
    EXPECT_EQ(bloqueos(), 0);
    EXPECT_TRUE(vista->ClaveBloqueo.empty());
    vista->ScmdSalir_Click();
    // Each action stores its own task text with the lock, which is what another user can be told
    // about it.
    for (auto [accion, tarea] : {std::pair{std::uint8_t{2}, "Modificacion de Comprobante de Compras"},
                                 std::pair{std::uint8_t{3}, "Eliminacion de Comprobante de Compras"}}) {
        SCOPED_TRACE(tarea);
        auto f = abrir(accion);
        EXPECT_EQ(f->ClaveBloqueo, "0010000000040");
        std::string usuario, tareaGuardada;
        // Asks by table and key and gets back the user and the task through the last two
        // arguments.
        ASSERT_TRUE(data::IEConsultarBloqueoReg(s(), data::kBaseDeDatos, "IETERCEROSCOM", "0010000000040",
                                                usuario, tareaGuardada));
        EXPECT_EQ(tareaGuardada, tarea);
        f->ScmdSalir_Click();
        // Leaving the form releases the lock, so the next action can take it again.
        EXPECT_EQ(bloqueos(), 0);
    }
}

TEST_P(CargaFacturaVarios, AVoucherLockedElsewhereAndGivenUpLeavesAndReleasesNothing) {
    // A second station with its own session; its lock is therefore someone else's to the form
    // under test.
    auto beto = estacion("BETO", "PC-BETO");
    preparar(**beto);
    forms::Libreria libreria(beto->host);
    ASSERT_TRUE(data::IEBloquearReg(**beto, data::kBaseDeDatos, "IETERCEROSCOM", "0010000000040", "Otra"));
    // The user answers the lock's question with Cancel and gives the voucher up.
    ana_->host.respuestaBloqueo = ui::MsgResult::Cancel;
    auto f = abrir(2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->ClaveBloqueo.empty());
    // The form is destroyed before the count, so a release made on destruction would be noticed
    // too.
    f.reset();
    EXPECT_EQ(bloqueos(), 1);
    // The lock that remains is the other station's: a form that never got the lock must not remove
    // it.
    EXPECT_EQ(admin->scalar("SELECT BLO_USUARIO FROM IEBLOQUEOS").toText(), "BETO");
}

TEST_P(CargaFacturaVarios, TheStoredLinesFillTheGridWithAnEmptyRowOnlyForAnOpenPeriod) {
    tresLineas();
    struct Caso {
        const char* nombre;
        std::uint8_t accion;
        const char* cerrado;
        int filas;
        bool montoBloqueado;
    };
    // With purchases closed up to 202112 the voucher's month is still open; closed up to 202206 it
    // is not. The three stored lines get a fourth, empty row just when a modification can still
    // add one.
    for (const Caso& c :
         {Caso{"modification, open period", 2, "202112", 4, false},
          Caso{"modification, closed period", 2, "202206", 3, true}, Caso{"view", 4, "202112", 3, true}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {Value(c.cerrado)});
        // The parameters were changed in the table, so the session loads them again before the
        // form is opened.
        treasury::IECargarParametros(s());
        auto f = abrir(c.accion);
        ui::Grid& g = f->SsprDCContabilidad;
        ASSERT_EQ(g.maxRows(), c.filas);
        EXPECT_EQ(g.value(3, colfv::Cuenta), "501020304");
        EXPECT_EQ(*db::Currency::parse(g.value(3, colfv::Monto)), *db::Currency::parse("300"));
        if (c.filas == 4) {
            EXPECT_EQ(g.value(4, colfv::Cuenta), "");
        }
        // The stored VAT stays; the computed one is the grid's.
        EXPECT_EQ(*db::Currency::parse(f->Fdbliva.value()), *db::Currency::parse("210"));
        EXPECT_EQ(*db::Currency::parse(f->Fdblivacalculo.value()), *db::Currency::parse("126"));
        // A closed period locks the amounts.
        EXPECT_EQ(g.locked(1, colfv::Monto), c.montoBloqueado);
        // The concept stays open in a modification even after the month has closed; viewing locks
        // it as well.
        EXPECT_EQ(g.locked(1, colfv::Concepto), c.accion == 4);
        f->ScmdSalir_Click();
    }
    // No lines: modification of an open period offers one empty row, viewing none.
    admin->execute("DELETE FROM IETERCEROSCOMIMP");
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202112'");
    treasury::IECargarParametros(s());
    EXPECT_EQ(abrir(2)->SsprDCContabilidad.maxRows(), 1);
    EXPECT_EQ(abrir(4)->SsprDCContabilidad.maxRows(), 0);
}

TEST_P(CargaFacturaVarios, OnlyReceivedVoucherDistributionsLoadAndMarkTheirRowOnce) {
    tresLineas();
    // Two EGEP lines share row 2, and rows 3 and 1 hold codes of other kinds. Of the four lines
    // stored, two are loaded.
    distribucion(2, "EGEP", 1);
    distribucion(2, "EGEP", 2);
    distribucion(3, "DEP", 3);
    distribucion(1, "DAS", 4);
    auto f = abrir(4);
    ASSERT_EQ(f->GLO_CantDistribucionEP(), 2);
    for (const data::DistribucionEP& d : f->GLO_DistribucionEP) {
        EXPECT_EQ(d.TEP_LINEA, 2);
        EXPECT_EQ(d.TEP_IMPORTE, *db::Currency::parse("50"));
        EXPECT_EQ(d.TEP_CUENTA, 900);
        // Its internal sales voucher is not there: the entry goes to the branch being processed.
        EXPECT_EQ(d.TEP_SUCURSALASIENTO, 0);
    }
    ui::Grid& g = f->SsprDCContabilidad;
    EXPECT_EQ(g.value(1, colfv::Distribucion), "");
    // The mark is there once although two lines point at the row, so it is set and not appended.
    EXPECT_EQ(g.value(2, colfv::Distribucion), "Dist");
    EXPECT_EQ(g.value(3, colfv::Distribucion), "");
    f->ScmdSalir_Click();
}

TEST_P(CargaFacturaVarios, RemovingADocumentsDistributionTakesAllItsLinesAndNoOthers) {
    // Two codes on voucher 40 and the same code and row on voucher 41: the removal has to go by
    // voucher, not by code or row.
    distribucion(1, "EGEP", 1);
    distribucion(2, "INEP", 2);
    distribucion(1, "EGEP", 3, 41);
    const db::CallResult r = db::Catalogue::global().call(
        *admin, "Baja_ComprobantesTercerosEP",
        {Value(std::int16_t{1}), Value(std::int32_t{40}), Value(std::int16_t{1}), Value("05/03/2024")});
    EXPECT_EQ(r.returnValue.toInt32Or(-1), 0);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = 40").toInt32(),
              0);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = 41").toInt32(),
              1);
}

TEST_P(CargaFacturaVarios, ASundryPayeeShowsTheStoredDataAndNoAccount) {
    // The internal code, 7, differs from the official one, 2000, so the test can tell which of the
    // two is shown.
    admin->execute(
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL) VALUES (7, "
        "'ROSARIO', '2000')");
    // Entity type 2 with no entity code makes a sundry payee: name, address, tax number and VAT
    // condition come from the voucher itself.
    admin->execute(
        "UPDATE IETERCEROSCOM SET TCE_TIPOENTIDAD = 2, TCE_CODIGOENTIDAD = NULL, TCE_NOMBREENTIDAD = 'Juan "
        "Perez', TCE_DOMICILIO = 'Mitre 10', TCE_CODPOSTAL = 7, TCE_CUIT = '20123456786', TCE_CODIGOIVA = 4");
    auto f = abrir(4);
    EXPECT_EQ(f->McboFacturaa.text(), "Varios");
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "Juan Perez");
    EXPECT_EQ(f->FtxtDomicilio.text(), "Mitre 10");
    EXPECT_EQ(f->FtxtCodigoPostal.text(), "2000");
    EXPECT_EQ(f->FtxtLocalidad.text(), "ROSARIO");
    // Compared by item data, the stored VAT condition, not by the position in the list.
    EXPECT_EQ(f->McboIva.itemData(f->McboIva.listIndex()), 4);
    EXPECT_EQ(f->FmskCuit.unFmtText(), "20123456786");
    // With no account the code stays at 0 and the list of groupings stays empty.
    EXPECT_EQ(f->FintCodigoCuenta.value(), "0");
    EXPECT_EQ(f->McboAgrupacion.listCount(), 0);
    f->ScmdSalir_Click();
    // An account beneficiary: the account's name, the stored address.
    admin->execute("UPDATE IETERCEROSCOM SET TCE_TIPOENTIDAD = 1, TCE_CODIGOENTIDAD = '000030000000125'");
    auto g = abrir(4);
    EXPECT_EQ(g->FtxtNombreCuenta.text(), "Cuenta 125");
    EXPECT_EQ(g->FtxtDomicilio.text(), "Mitre 10");
    EXPECT_EQ(g->FintCodigoCuenta.value(), "125");
    g->ScmdSalir_Click();
}

// ---- the perception grid

class PercepcionesFacturaVarios : public CargaFacturaVarios {
  protected:
    void SetUp() override {
        CargaFacturaVarios::SetUp();
        // Without this the inserts below would run for an engine whose test was skipped.
        if (IsSkipped()) return;
        // Postal codes 1000 (province 1) and 2000 (province 21).
        admin->execute(
            "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_PROVINCIA) VALUES (1000, 'CABA', 1), "
            "(2000, 'ROSARIO', 21), (3000, 'SANTA FE', 21), (5000, 'CORDOBA', 5)");
        // The key ends in a postal code: 01000 leads to province 1 and 02000 to province 21. The
        // accounts, 2 and 1, run against the sequence, so a list ordered by account comes out the
        // other way round.
        linea(1, "IIBB CABA", "INGRESOS_BRUTOS_01000", "2");
        linea(2, "IIBB SANTA FE", "INGRESOS_BRUTOS_02000", "1");
        // A line whose key is not a gross income one; it must not appear in the grid.
        linea(3, "IVA", "IVA_CREDITO", "3");
    }
    // Adds a debit line to the accounting model DCCOM of branch 1, the stored voucher's document.
    void linea(int secuencia, const char* descripcion, const char* clave, const char* cuenta) {
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_CUENTAFISICA, CTM_DESCRIPCION) VALUES (1, 'DCCOM', 'D', ?, ?, ?, ?)",
            {Value(std::int16_t(secuencia)), Value(clave), Value(cuenta), Value(descripcion)});
    }
    // Stores a perception record under the movement key of voucher 40, 00001 and 0000000040, which
    // is how the load finds it.
    void certificado(int id, int codigoPostal, const char* total) {
        admin->execute(
            "INSERT INTO IETIPOSENTRETEN (PRR_SUCURSAL, PRR_IDCERTIFICADO, PRR_TIPOCONCTACTE, "
            "PRR_CLAVEMOVIMIENTO, PRR_TIPCOMRETENCION, PRR_CODCOMRETENCION, PRR_CODIGOPOSTAL, "
            "PRR_TOTALRETENCION) VALUES (1, ?, 'CT', '000010000000040', 'CB', 'C3895', ?, ?)",
            {Value(std::int32_t(id)), Value(std::int32_t(codigoPostal)), Value(*db::Currency::parse(total))});
    }
};

ORV_ON_BOTH_ENGINES(PercepcionesFacturaVarios);

TEST_P(PercepcionesFacturaVarios, TheDocumentsPerceptionLinesListedByAccountWithTheStoredCertificates) {
    // Postal code 3000 is not that of any line. It reaches the Santa Fe row through its province,
    // 21, which it shares with 2000.
    certificado(1, 3000, "12.5");  // province 21: the Santa Fe line
    admin->execute("UPDATE IETERCEROSCOM SET TCE_INGBRULOCAL = 12.5");
    auto f = abrir(4);
    ui::Grid& g = f->FSPRPercepciones;
    ASSERT_EQ(g.maxRows(), 2);
    // Santa Fe comes first because its account is 1, although it is second in the model's
    // sequence.
    EXPECT_EQ(g.value(1, 1), "IIBB SANTA FE");
    EXPECT_EQ(*db::Currency::parse(g.value(1, 2)), *db::Currency::parse("12.5"));
    EXPECT_EQ(g.value(2, 1), "IIBB CABA");
    // A line without a certificate still has its row, at 0.
    EXPECT_EQ(*db::Currency::parse(g.value(2, 2)), db::Currency{});
    EXPECT_TRUE(f->SCMDPercIIBB.enabled());
    EXPECT_TRUE(g.locked(1, 2));
    // While there is a grid, the header's amount is the sum of its rows and cannot be typed.
    EXPECT_TRUE(f->Fdblingbrutos.readOnly());
    EXPECT_EQ(*db::Currency::parse(f->Fdblingbrutos.value()), *db::Currency::parse("12.5"));
    f->ScmdSalir_Click();
    // A certificate of a province no line has: no grid, the stored amount typed.
    certificado(2, 5000, "3");
    auto h = abrir(4);
    EXPECT_EQ(h->FSPRPercepciones.maxRows(), 0);
    EXPECT_FALSE(h->SCMDPercIIBB.enabled());
    EXPECT_FALSE(h->Fdblingbrutos.readOnly());
    EXPECT_EQ(*db::Currency::parse(h->Fdblingbrutos.value()), *db::Currency::parse("12.5"));
    h->ScmdSalir_Click();
}

TEST_P(PercepcionesFacturaVarios, TypedAmountsAddUpIntoTheHeaderAndANegativeOneKeepsTheGridOpen) {
    auto f = abrir(2);
    ui::Grid& g = f->FSPRPercepciones;
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_FALSE(g.locked(1, 2));
    const db::Currency antes = *db::Currency::parse(f->FdblTotalesGenNeto.value());
    // Set to 0 first, so that the 15.5 below can come from nowhere but the grid: 10 + 5.5.
    f->Fdblingbrutos.setValue("0");
    g.setValue(1, 2, "10");
    g.setValue(2, 2, "5.5");
    f->FSPRPercepciones_Change();
    EXPECT_EQ(*db::Currency::parse(f->Fdblingbrutos.value()), *db::Currency::parse("15.5"));
    EXPECT_EQ(f->Fdblingbrutos.backColor(), ui::rgb(219, 244, 228));
    // The net total is computed again from the amounts on screen, perceptions included.
    EXPECT_NE(*db::Currency::parse(f->FdblTotalesGenNeto.value()), antes);
    // Taking the perceptions off leaves the part of the total that does not change, so the next
    // check holds whatever the other amounts are: that part plus 10.
    const db::Currency sinPercepcion =
        *db::Currency::parse(f->FdblTotalesGenNeto.value()) - *db::Currency::parse("15.5");
    g.setValue(2, 2, "0");
    f->FSPRPercepciones_Change();
    EXPECT_EQ(*db::Currency::parse(f->FdblTotalesGenNeto.value()),
              sinPercepcion + *db::Currency::parse("10"));

    // The grid is shown when its button gets the focus and hidden when the focus moves on.
    f->SCMDPercIIBB.setFocus();
    EXPECT_TRUE(g.visible());
    g.setValue(2, 2, "-1");
    ana_->host.expectMessage("Importe Inválido", ui::MsgResult::OK, "Mensaje de Validacion");
    // Trying to leave with -1 in a row brings up the box, and the focus goes back to the grid.
    f->Fdbliva.setFocus();
    EXPECT_TRUE(g.visible());
    EXPECT_EQ(f->activeControl(), &g);
    g.setValue(2, 2, "1");
    f->Fdbliva.setFocus();
    EXPECT_FALSE(g.visible());
    // Row 1 still holds its 10, so with the accepted 1 the header gets 11.
    EXPECT_EQ(*db::Currency::parse(f->Fdblingbrutos.value()), *db::Currency::parse("11"));
    f->ScmdSalir_Click();
}

TEST_P(PercepcionesFacturaVarios, ADocumentWithoutPerceptionLinesLeavesTheAmountTyped) {
    // Removes both perception lines but leaves IVA_CREDITO, so the document still has a model,
    // just none for the grid.
    admin->execute("DELETE FROM IECTBDOCCONTABLESMOD WHERE CTM_CLAVELOGICA LIKE 'INGRESOS%'");
    auto f = abrir(2);
    EXPECT_EQ(f->FSPRPercepciones.maxRows(), 0);
    EXPECT_FALSE(f->SCMDPercIIBB.enabled());
    EXPECT_FALSE(f->Fdblingbrutos.readOnly());
    EXPECT_TRUE(f->Fdblingbrutos.enabled());
    f->ScmdSalir_Click();
}

// ---- the callers

TEST_P(CargaFacturaVarios, TheAnalyticQueryAndAJournalEntryOpenTheStoredVoucherToView) {
    tresLineas();
    distribucion(1, "INEP", 1);
    // The journal entry on screen has distribution lines of its own.
    s().RenglonDistribucionEP = {data::DistribucionEP{}};
    s().RenglonDistribucionEP.front().TEP_LINEA = 5;
    s().RenglonDistribucionEP.front().TEP_CODIGOCOMPROBANTE = "DAS";
    ui::Form consulta(s().host, "IEMFRMCtaCteAnalitica");
    consulta.add<ui::Frame>("SFRMFondo");
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(1, Value("CT"));
    ASSERT_NE(d, nullptr);
    // The null stands for the journal entry, which passes no calling form. The cast is needed
    // because both elements of the list must have the same type.
    for (ui::Form* llamador : {&consulta, static_cast<ui::Form*>(nullptr)}) {
        SCOPED_TRACE(llamador ? "analytic query" : "journal entry");
        // The checks live in the handler; this flag keeps the test from passing when the form is
        // never opened.
        bool visto = false;
        // The handler runs while the form is modal, so it must be in place before the opening and
        // must itself make the form leave.
        ana_->host.onModal("MFRMFacturaVarios", [&](ui::Form& form) {
            // A cast to a reference throws if another kind of form was opened under the name.
            auto& f = dynamic_cast<MFRMFacturaVarios&>(form);
            visto = true;
            EXPECT_EQ(f.caption(), "Consulta de Comprobantes");
            EXPECT_EQ(f.TABLA, llamador);
            EXPECT_EQ(f.FintCodigoCuenta.value(), "125");
            EXPECT_EQ(*db::Currency::parse(f.FdblTotalesGenNeto.value()), *db::Currency::parse("1210"));
            EXPECT_EQ(f.SsprDCContabilidad.maxRows(), 3);
            EXPECT_EQ(f.SsprDCContabilidad.value(1, colfv::Distribucion), "Dist");
            EXPECT_FALSE(f.ScmdGrabar.visible());
            // Viewing from another form takes no lock either.
            EXPECT_EQ(bloqueos(), 0);
            // Ends the modal form; without it AbrirFormulario() would have no user to close it.
            f.clickControl(f.ScmdSalir);
        });
        forms::Apertura a = business::AperturaDocumentoOrigen(s(), *d, 1, 40, llamador);
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(visto);
    }
    // The journal entry's single line is unchanged, although the voucher loaded a distribution of
    // its own each time.
    ASSERT_EQ(s().RenglonDistribucionEP.size(), 1u);
    EXPECT_EQ(s().RenglonDistribucionEP.front().TEP_LINEA, 5);
    EXPECT_EQ(s().RenglonDistribucionEP.front().TEP_CODIGOCOMPROBANTE, "DAS");
}

}  // namespace
}  // namespace facturavariostest
