// The canje's own-farm vouchers: its distribution lines written as the save's last step and removed as
// the deletion's last, with what the canje gives the kit's writer (key, point of sale, date, currency,
// the removal of its "DCA"/"CCA" rows only) and what a failure leaves.
#include "data/Grabacion.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/canje/Canjes.h"

#include <memory>
#include <vector>

namespace canjestest {
namespace {

using tesoreriatest::pesos;

class DistribucionCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        s().GLO_UsuarioBloqueo = "ANA";
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('DI', 'Internos')");
        // "DCA" has the sales document and gets its entry; "CCA" has none.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "DI"},
                      {"TCC_CODIGO", "DCA"},
                      {"TCC_DENOMINACION", "Debitos de Canjes"},
                      {"TCC_CLASEMOV", std::int16_t{1}},
                      {"TCC_DOCCONTABLE", "DVEP"}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "DI"},
                      {"TCC_CODIGO", "CCA"},
                      {"TCC_DENOMINACION", "Creditos de Canjes"},
                      {"TCC_CLASEMOV", std::int16_t{1}}});
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('DI', 1, 'I', 0, 99999999, 1, 0)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (1, 'DVEP', 'Ventas a Explotaciones', 0, 0)");
        int secuencia = 0;
        for (auto [columna, clave] : {std::pair{"D", "DEUDORES_POR_VENTAS"}, std::pair{"H", "VENTAS"}})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", std::int16_t{1}},
                          {"CTM_CODIGO", "DVEP"},
                          {"CTM_COLUMNA", columna},
                          {"CTM_NROSECUENCIA", std::int16_t(++secuencia)},
                          {"CTM_CLAVELOGICA", clave},
                          {"CTM_TIPOENTRADA", std::int16_t{0}},
                          {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                          {"CTM_CONCONTABLE", std::int32_t{0}}});
        prueba::cuenta(*admin, 1, 300, "30711111119");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?), "
            "(1, ?, ?)",
            {Value("NUMERADOR_CARATULAS"), Value(std::int32_t{100}), Value("NUMERADOR_ASIENTOS"),
             Value(std::int32_t{50})});
        // The canje's own entry, under the model of its code's document.
        modeloCanje(1, {"CONTABILIDAD", "CUENTA_CORRIENTE", "FACTURAS_A_PAGAR"},
                    "00090000000000000000000000000000000");
    }
    static data::DistribucionEP linea(std::int32_t fila, const char* codigo, const char* importe) {
        return LineaDistribucion(fila, codigo, importe);
    }
    // A new canje 1-101 of account 1-1001 saved with these distribution lines (true once committed), with
    // its own entry 1-51.
    bool grabar(const std::vector<data::DistribucionEP>& lineas,
                const std::function<void(IEMFRMCanjes&)>& antes = {}) {
        bool grabado = false;
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                canjeValido(f);
                contrapartida(f);
                treasury::AbrirTipComprobante(s(), "CB", f.PR_Aux_TipComprobante);
                treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
                f.FdblTotalIngresos.setValue("100");
                f.RenglonDistribucionEP = lineas;
                f.ImpresionTrasGrabar = [] {};
                if (antes) antes(f);
                grabado = f.GrabarForm();
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
        return grabado;
    }
    // The stored canje 1-101 opened for deletion and deleted.
    void borrar() {
        host().expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
        abrir(
            3, [&](IEMFRMCanjes& f) { f.clickControl(f.ScmdGrabar); }, 1, 101);
    }
    // The own-farm audit rows (their object "Comprobante de Canje Contable EP" kept to the column's 30).
    int auditoriasEP(const char* operacion) {
        return contar(
            "SELECT COUNT(*) FROM AUDITORIA WHERE SUBSTR(AUD_TABLA, 1, 29) = 'Comprobante de Canje Contable' "
            "AND "
            "AUD_OPERACION = ?",
            {Value(operacion)});
    }
};

// No distribution writes nothing on the save; its deletion still calls the removal and writes the "B" row.
TEST_P(DistribucionCanje, ACanjeWithoutDistributionStillAuditsItsRemoval) {
    ASSERT_TRUE(grabar({}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(auditoriasEP("A"), 0);
    borrar();
    EXPECT_NE(admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 101").toDate(),
              db::DateTime::date(1900, 1, 1));
    db::RecordSet a = admin->query(
        "SELECT AUD_INFORMACION, AUD_UEN FROM AUDITORIA WHERE SUBSTR(AUD_TABLA, 1, 29) = 'Comprobante de "
        "Canje Contable' AND AUD_OPERACION = 'B'");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["AUD_INFORMACION"].toText(), "CB.CJ-C:101");
    EXPECT_EQ(a["AUD_UEN"].toInt32(), 1);
}

// The live lines of a saved canje, in order, each a voucher of its own numbered in the canje's branch, with
// its item, its row under the canje's carátula and its audit row; a discarded line is skipped; the code
// with an accounting document gets its entry, the code without one takes no entry number.
TEST_P(DistribucionCanje, TheLinesBecomeVouchersOfTheCanje) {
    ASSERT_TRUE(grabar({linea(1, "DCA", "60"), linea(0, "DCA", "10"), linea(1, "CCA", "40")}));
    db::RecordSet v = admin->query("SELECT * FROM FACTURAVENTACABEZA ORDER BY FVE_NUMEROCOMPROBANTE");
    struct Esperado {
        const char* codigo;
        std::int32_t numero, asiento;
        const char* total;
    } esperados[] = {{"DCA", 1, 52, "60"}, {"CCA", 2, 0, "40"}};
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.codigo);
        ASSERT_FALSE(v.eof());
        EXPECT_EQ(v["FVE_CODIGOCOMPROBANTE"].toText(), e.codigo);
        EXPECT_EQ(v["FVE_LETRACOMPROBANTE"].toText(), "I");
        EXPECT_EQ(v["FVE_SUCURSALCOMPROBANTE"].toInt32(), 1);
        EXPECT_EQ(v["FVE_NUMEROCOMPROBANTE"].toInt32(), e.numero);
        EXPECT_EQ(v["FVE_ASIENTO"].toInt32(), e.asiento);
        EXPECT_EQ(v["FVE_FECHA"].toDate().dateOnly(), db::DateTime::date(2024, 12, 2));
        v.moveNext();
    }
    EXPECT_TRUE(v.eof());
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = 101 "
               "AND TEP_LINEA = 1"),
        2);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 52"), 1);
    EXPECT_EQ(
        admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'")
            .toInt32(),
        52)
        << "the canje's entry and the one of DCA";
    EXPECT_EQ(auditoriasEP("A"), 2);
}

// A branch that keeps manual entries gives the vouchers no entry; with the journal kept in dollars the
// entry's lines carry the canje's rate.
TEST_P(DistribucionCanje, TheEntryFollowsTheBranchAndTheJournalsCurrency) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    ASSERT_TRUE(grabar({linea(1, "DCA", "60")}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_SUCURSAL = 0 AND FVE_ASIENTO = 0"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(auditoriasEP("A"), 1);

    abrir(1, [&](IEMFRMCanjes& f) {
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 101;
        f.FintMoneda.setValue("2");
        f.FdblCambio.setValue("1000");
        const documents::DocumentoDistribucionEP d = f.DocumentoDistribucion();
        EXPECT_EQ(d.Sucursal, 1);
        EXPECT_EQ(d.IdComprobante, 101);
        EXPECT_EQ(d.PuntoVenta, 1);
        EXPECT_EQ(d.Fecha, db::DateTime::date(2024, 12, 2));
        prueba::opcion(*admin, 1, 140, "2");
        s().GLO_UenProceso = 1;
        documents::GrabacionDistribucionEP g(s(), documents::OrigenCanje(), d);
        g.AsientoEP.ASE_FECHA = d.Fecha;
        int n = 0;
        g.Llenar_Linea_AsientoEP(n, linea(1, "DCA", "600"), "DVEP");
        ASSERT_EQ(n, 2);
        for (const business::RenglonAsiento& r : g.RenglonesAsientoEP) {
            EXPECT_EQ(r.ASD_CODIGOMONEDA, 2);
            EXPECT_EQ(r.ASD_CAMBIOMONEDA, pesos("1000"));
            EXPECT_EQ(r.ASD_TOTALMONEDA, pesos("0.6"));
            EXPECT_EQ(r.ASD_TOTAL, pesos("600"));
        }
        f.clickControl(f.ScmdSalir);
    });
}

// A procedure of the vouchers that answers an error rolls the whole canje back, after the boxes of the
// writer's three levels and the save's own.
TEST_P(DistribucionCanje, AFailingVoucherProcedureRollsTheCanjeBack) {
    struct Caso {
        const char* procedimiento;
        int llamada;  // the call that fails: the canje's own audit row comes before the vouchers'
    } casos[] = {{"ALTA_FACTURAVENTACABEZA", 1},
                 {"ALTA_FACTURAVENTARENGLON", 1},
                 {"Alta_ComprobantesTercerosEP", 1},
                 {"Nove_Auditoria", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        prueba::CatalogoConFallaEn falla(c.procedimiento, c.llamada, 547);
        for (int i = 0; i < 4; ++i) host().answer(ui::MsgResult::OK);
        EXPECT_FALSE(grabar({linea(1, "CCA", "40")}, [&](IEMFRMCanjes&) { s().Catalogo = falla.get(); }));
        s().Catalogo = &db::Catalogue::global();
        EXPECT_NE(host().lastMessage()->text.find("547"), std::string::npos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    }
}

// The deletion removes the canje's vouchers and their entry, and only its "DCA"/"CCA" rows: a received
// voucher's and a journal entry's rows under the same branch and id stay.
TEST_P(DistribucionCanje, TheDeletionRemovesOnlyTheCanjesVouchers) {
    ASSERT_TRUE(grabar({linea(1, "DCA", "60"), linea(2, "CCA", "40")}));
    for (const char* codigo : {"EGEP", "DAS"})
        prueba::fila(*admin, "IETERCEROSCOMEP",
                     {{"TEP_SUCURSAL", std::int16_t{1}},
                      {"TEP_IDCOMPROBANTE", std::int32_t{101}},
                      {"TEP_LINEA", std::int32_t{1}},
                      {"TEP_TIPOCOMPROBANTE", "DI"},
                      {"TEP_CODIGOCOMPROBANTE", codigo},
                      {"TEP_LETRACOMPROBANTE", "I"},
                      {"TEP_SUCURSALCOMPROBANTE", std::int16_t{1}},
                      {"TEP_NUMEROCOMPROBANTE", std::int32_t{900}}});
    borrar();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_CODIGOCOMPROBANTE IN ('DCA', 'CCA')"),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP"), 2);
    EXPECT_NE(
        admin->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 52").toDate(),
        db::DateTime::date(1900, 1, 1))
        << "the voucher's entry is taken away";
    EXPECT_EQ(auditoriasEP("B"), 1);
}

// ---- a whole canje there and back

class IdaVueltaCanje : public DistribucionCanje {
  protected:
    void SetUp() override {
        DistribucionCanje::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('FC', 'A1', 'Factura en dólares', 1), ('ND', 'D1', 'Nota de débito', 0)");
        admin->execute("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, 40)",
                       {Value("NUMERADOR_DEBCRE_CUENTAS")});
        prueba::opcion(*admin, s().GLO_CodigoUEN, 20, "1");
        // The Varios voucher CT FCV 1-70, with no letter (the loaded canje reads it from the received
        // voucher, which this one has not): 500 pesos owed to a sundry creditor.
        entidadVarios();
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('CT', 'FCV', 'Factura de servicios', 0)");
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{8}},
                      {"DEU_CODIGOUEN", std::int16_t{0}},
                      {"DEU_CODIGOMAE", std::int32_t{0}},
                      {"DEU_CODIGOCTACTE", std::int32_t{1}},
                      {"DEU_TIPOCONCTACTE", "CT"},
                      {"DEU_CONCEPTOCTACTE", "FCV"},
                      {"DEU_LETRACBANTE", ""},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", std::int32_t{70}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 3, 10)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 4, 10)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", std::int16_t{1}},
                      {"DEU_CAMBIO", pesos("1")},
                      {"DEU_IMPORTEMONEDA", pesos("500")},
                      {"DEU_IMPORTELOCAL", pesos("500")},
                      {"DEU_IMPORTEPAGADO", pesos("0")},
                      {"DEU_CANCELADA", std::int16_t{0}}});
        // US$ 100 of account 1-1001 booked at 10.
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1001}},
                      {"DEU_CODIGOCTACTE", std::int32_t{3}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "A1"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{2}},
                      {"DEU_NUMEROCBANTE", std::int32_t{1534}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 28)},
                      {"DEU_AFECTACION", "D"},
                      {"DEU_MONEDA", std::int16_t{2}},
                      {"DEU_CAMBIO", pesos("10")},
                      {"DEU_IMPORTEMONEDA", pesos("100")},
                      {"DEU_IMPORTELOCAL", pesos("1000")},
                      {"DEU_IMPORTEPAGADO", pesos("0")},
                      {"DEU_CANCELADA", std::int16_t{0}}});
    }
    static void fila(ui::Grid& g, int n, const std::vector<std::pair<int, std::string>>& celdas) {
        if (g.maxRows() < n) g.setMaxRows(n);
        for (const auto& [columna, texto] : celdas) g.setValue(n, columna, texto);
    }
    // A freight application under the canje's carátula, written inside its save beside its current-account
    // posting (the instalment paid at 10.5 with its exchange difference, the D/C note with its tax rows,
    // the own movement).
    static void fleteAplicado(IEMFRMCanjes& f, data::Session& s) {
        db::Connection& cn = *s.Graba_conexion;
        cn.execute(
            "INSERT INTO IECTASCTESFL (DFL_CODIGOUEN, DFL_CODIGOMAE, DFL_TIPOCONCTACTE, DFL_CONCEPTOCTACTE, "
            "DFL_LETRACBANTE, DFL_PUNTOVENTACBANTE, DFL_NUMEROCBANTE, DFL_FECHACBANTE, DFL_FECHADEUDA, "
            "DFL_IMPORTE, DFL_SUCURSAL, DFL_CARATULA) VALUES (1, 1001, 'CT', 'FLE', 'A', 3, 15872, ?, ?, "
            "300, "
            "1, ?)",
            {db::DateTime::date(2024, 11, 20), db::DateTime::date(2024, 11, 20),
             Value(f.GL_Cla_CAR_CARATULA)});
    }
    bool grabarCompleto(const std::function<void(IEMFRMCanjes&)>& ademas = {}) {
        const bool grabado = grabar({linea(1, "DCA", "60"), linea(1, "CCA", "40")}, [&](IEMFRMCanjes& f) {
            fila(f.SsprCtaCte, 1,
                 {{1, "1"},
                  {2, "1"},
                  {3, "1001"},
                  {4, "3"},
                  {5, "FC"},
                  {6, "A1"},
                  {7, "A"},
                  {8, "2"},
                  {9, "1534"},
                  {13, "28112024"},
                  {15, "1"},
                  {17, "D"},
                  {18, "2"},
                  {19, "1000"},
                  {20, "100"},
                  {21, "10"},
                  {23, "10.5"},
                  {25, "1050"}});
            fila(f.SsprDCCtaCte, 1,
                 {{2, "011001"}, {6, "NDD1"}, {10, "7"}, {19, "02122024"}, {20, "D"}, {25, "100"}});
            fila(f.SsprVarios, 1,
                 {{1, "8"},
                  {2, "1"},
                  {3, "70"},
                  {4, "CT"},
                  {5, "FCV"},
                  {6, ""},
                  {9, "10032024"},
                  {11, "1"},
                  {13, "H"},
                  {14, "1"},
                  {15, "500"},
                  {16, "500"},
                  {17, "1"},
                  {19, "1"},
                  {21, "500"}});
            // The freight row goes in inside the save, with the first imputation line written.
            auto escrito = std::make_shared<bool>(false);
            flete_ = std::make_unique<prueba::CatalogoConPaso>("Alta_DetalleImputacionCaratula",
                                                               [&f, this, escrito](db::ProcedureCall&) {
                                                                   if (*escrito) return;
                                                                   *escrito = true;
                                                                   fleteAplicado(f, s());
                                                               });
            s().Catalogo = flete_->get();
            if (ademas) ademas(f);
        });
        s().Catalogo = &db::Catalogue::global();
        return grabado;
    }
    std::unique_ptr<prueba::CatalogoConPaso> flete_;
    // What the deletion must take back or leave, counted.
    std::vector<int> estado() {
        std::vector<int> r;
        for (const char* sql :
             {"SELECT COUNT(*) FROM IECTASCTESPG", "SELECT COUNT(*) FROM IECTASCTESDC",
              "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'",
              "SELECT COUNT(*) FROM IECTASCTESIM", "SELECT COUNT(*) FROM IECTASCTESFL",
              "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'CB'",
              "SELECT COUNT(*) FROM FACTURAVENTACABEZA", "SELECT COUNT(*) FROM IETERCEROSCOMEP",
              "SELECT COUNT(*) FROM AUDITORIA",
              "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534 AND "
              "DEU_IMPORTEPAGADO = 0 AND DEU_CANCELADA = 0",
              "SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 101 AND CAR_FECHABAJA = "
              "'1900-01-01'",
              "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 70 AND DEU_IMPORTEPAGADO = 0 AND "
              "DEU_CANCELADA = 0"})
            r.push_back(contar(sql));
        return r;
    }
};

// Saved with its lines (a Varios one among them), the canje's deletion takes back the payments and the
// paid totals, the note, its tax detail, the exchange difference, the freight application and the
// own-farm vouchers, and audits itself; a refusal at any reversal leaves everything as it was.
TEST_P(IdaVueltaCanje, ASavedCanjeIsTakenBackWhole) {
    ASSERT_TRUE(grabarCompleto());
    EXPECT_EQ(admin->scalar("SELECT DEU_CANCELADA FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 1534").toInt32(),
              1);
    EXPECT_EQ(
        admin->scalar("SELECT DDC_IMPORTEFINAL FROM IECTASCTESDC WHERE DDC_CARATULA = 101").toCurrency(),
        pesos("50"));
    const std::vector<int> grabado = estado();
    EXPECT_EQ(grabado, (std::vector<int>{2, 1, 1, 2, 1, 1, 2, 2, 4, 0, 1, 0}));

    struct Falla {
        const char* procedimiento;
        int cajas;  // the boxes it shows besides the question
    } fallas[] = {{"Baja_PagoAplicadoCtaCte", 1},   {"Modi_NetoImputadoCtaCte", 1},
                  {"Baja_Iectasctes", 1},           {"Baja_Iectasctesim", 1},
                  {"Baja_CtaCte_X_Caratula", 1},    {"Baja_CtaCteDC_X_Caratula", 1},
                  {"Baja_IectasctesFLCaratula", 1}, {"Baja_ComprobantesCaratulasEP", 2}};
    for (const Falla& f : fallas) {
        SCOPED_TRACE(f.procedimiento);
        prueba::CatalogoConFalla falla(f.procedimiento, 547);
        s().Catalogo = falla.get();
        host().expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
        for (int i = 0; i < f.cajas; ++i) host().answer(ui::MsgResult::OK);
        abrir(
            3, [&](IEMFRMCanjes& k) { k.clickControl(k.ScmdGrabar); }, 1, 101);
        s().Catalogo = &db::Catalogue::global();
        EXPECT_EQ(estado(), grabado);
    }

    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51 AND ASE_FECHABAJA = "
                     "'1900-01-01'"),
              1)
        << "the canje's entry stays while a reversal refuses";
    borrar();
    EXPECT_EQ(estado(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 1}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51 AND ASE_FECHABAJA = "
                     "'1900-01-01'"),
              0)
        << "the deletion takes the canje's entry back";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 2);
}

// The entry is written after the current accounts: a failure there leaves the instalments and their
// payments, the own movement, the note and its tax rows as they were, with the entry's box and the save's.
TEST_P(IdaVueltaCanje, AFailingEntryLeavesTheCurrentAccountsAsTheyWere) {
    const std::vector<int> antes = estado();
    prueba::CatalogoConFalla falla("Alta_Asientos", 547);
    host().expectMessage("IEMFRMCanjes_GrabarAsiento_Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
    host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(grabarCompleto([&](IEMFRMCanjes&) { s().Catalogo = falla.get(); }));
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
}

ORV_ON_BOTH_ENGINES(IdaVueltaCanje);
ORV_ON_BOTH_ENGINES(DistribucionCanje);

}  // namespace
}  // namespace canjestest
