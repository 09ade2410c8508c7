// Printing a payment order: the listing copy written from what the form shows (the header, the lines of
// each grid, the advance) in one transaction that a failure rolls back whole and that two stations
// printing one order take in turn; the print options in their order, the buttons and the permission,
// and the payee's copy as a PDF. On both engines.
#include "platform/db/Catalogue.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/library/ListadoCaratula.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace fs = std::filesystem;
namespace po = treasury::payment_order;

class ImpresionOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        impresora_ = std::make_unique<tesoreriatest::ImpresoraNumerada>(s(), "orden-pago-impresion");
    }
    // The payment order 1-50 in view mode, with the report output of the test.
    void ver(const std::function<void(IEMFRMOrdenesPago&)>& usuario) {
        abrir(4, [&](IEMFRMOrdenesPago& f) {
            f.Reportes = &impresora_->reportes;
            f.NumeroCaratula = f.GL_Cla_CAR_CARATULA;  // as Imprimir sets it
            usuario(f);
            f.clickControl(f.SCMDSalir);
        });
    }
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    db::RecordSet cabecera() {
        return admin->query("SELECT * FROM LST_CARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 50");
    }
    db::RecordSet linea(std::int32_t grupo) {
        return admin->query("SELECT * FROM LST_CARATULASIMPDET WHERE IMD_GRUPOLINEA = ?", {Value(grupo)});
    }
    std::vector<std::int32_t> grupos() {
        std::vector<std::int32_t> g;
        for (db::RecordSet l = admin->query("SELECT IMD_GRUPOLINEA FROM LST_CARATULASIMPDET ORDER BY 1");
             !l.eof(); l.moveNext())
            g.push_back(l.field(0).toInt32());
        return g;
    }
    int filasCopia() { return tesoreriatest::FilasCopia(*admin); }
    std::vector<fs::path> impresos() const { return impresora_->impresos(); }
    void vaciar() const { impresora_->vaciar(); }
    static std::string texto(const db::Value& v) { return tesoreriatest::TextoCopia(v); }
    static db::Currency monto(const db::Value& v) { return tesoreriatest::MontoCopia(v); }
    static void fila(ui::Grid& g, int r, const std::vector<std::pair<int, std::string>>& celdas) {
        tesoreriatest::FilaGrilla(g, r, celdas);
    }

    std::unique_ptr<tesoreriatest::ImpresoraNumerada> impresora_;
};

// The header, as one table: the title, key and account columns by the payee's kind, the totals in the
// order's currency, the imputation kind, the observations that carry a request left out. The
// current-account code of a payment that is not to an account goes empty, 0 for its numeric column.
TEST_P(ImpresionOrdenPago, TheHeaderRowFollowsThePayeesKindCurrencyAndLines) {
    admin->execute(
        "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dólar', 0)");
    struct Caso {
        const char* nombre;
        long pago;
        const char *moneda, *cambio;
        int lineas;
        bool antiguedad;
        const char* observaciones;
        const char *uen, *codigo, *entidad, *codigoCtaCte, *titulo, *enMoneda, *imputacion, *detalle;
    } casos[] = {
        {"concept", 5, "1", "1", 0, false, "Alquiler de noviembre", "0", "0", "<null>", "0",
         "PAGO A CONCEPTO Alquileres", "100", "1", "Alquiler de noviembre"},
        {"sundry", 6, "1", "1", 1, false, "", "0", "0", "<null>", "0", "PAGO A VARIOS", "100", "1", "<null>"},
        {"no lines", 1, "1", "1", 0, false, "Pop=1-7", "1", "1004", "000010000001004", "3", "PAGO A CUENTAS",
         "100", "1", "<null>"},
        {"one line", 2, "1", "1", 1, false, "", "1", "1004", "000010000001004", "3", "PAGO A CUENTAS", "100",
         "2", "<null>"},
        {"by age", 3, "1", "1", 1, true, "", "1", "1004", "000010000001004", "3", "PAGO A CUENTAS", "100",
         "3", "<null>"},
        {"foreign", 4, "2", "2", 0, false, "", "1", "1004", "000010000001004", "3", "PAGO A CUENTAS", "50",
         "1", "<null>"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ver([&](IEMFRMOrdenesPago& f) {
            elegir(f.McboPagoa, k.pago);
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            f.FtxtNombreConcepto.setText("  Alquileres ");
            f.FintMoneda.setValue(k.moneda);
            f.FdblCambio.setValue(k.cambio);
            // 90 paid in values (shown negative) and 10 withheld.
            f.FdblValoresTotal.setValue("-90.00");
            f.FdblRetencionesTotal.setValue("10.00");
            f.SsprCtaCte_.setMaxRows(k.lineas);
            if (k.lineas) fila(f.SsprCtaCte_, 1, {{5, "FC"}, {25, "100"}});
            f.Schkimpantiguedad.setValue(k.antiguedad);
            f.Observaciones = k.observaciones;
            f.EscribirListado();
        });
        db::RecordSet c = cabecera();
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(texto(c["CAR_UENCUENTA"]), k.uen);
        EXPECT_EQ(texto(c["CAR_CODIGOCUENTA"]), k.codigo);
        EXPECT_EQ(texto(c["CAR_CODIGOENTIDAD"]), k.entidad);
        EXPECT_EQ(texto(c["CAR_CODIGOCTACTE"]), k.codigoCtaCte);
        EXPECT_EQ(texto(c["CAR_RESERVADO"]), "<null>");
        EXPECT_EQ(texto(c["CAR_TITULO"]), k.titulo);
        EXPECT_EQ(monto(c["CAR_TOTALMONEDA"]), *db::Currency::parse(k.enMoneda));
        EXPECT_EQ(monto(c["CAR_NETOMONEDA"]), *db::Currency::parse(k.enMoneda));
        EXPECT_EQ(monto(c["CAR_TOTALLOCAL"]), db::Currency::parse("100"));
        EXPECT_EQ(texto(c["CAR_IMPUTCTACTE"]), k.imputacion);
        EXPECT_EQ(texto(c["CAR_DETALLE"]), k.detalle);
        EXPECT_EQ(texto(c["CAR_NUMERORECIBO"]), "0");
        EXPECT_EQ(texto(c["CAR_FECHABAJA"]), "01/01/1900");
    }
    EXPECT_TRUE(host().messages().empty());
}

// A foreign order at rate 0 cannot be listed: the header's box and the button's, nothing printed, the
// previous copy whole.
TEST_P(ImpresionOrdenPago, AForeignOrderAtRateZeroFailsTheListing) {
    ver([&](IEMFRMOrdenesPago& f) {
        elegir(f.McboImprime, 5);
        f.clickControl(f.ScmdListar);
        ASSERT_EQ(impresos().size(), 1u);
        vaciar();
        const int antes = filasCopia();
        f.FintMoneda.setValue("2");
        f.FdblCambio.setValue("0");
        f.FdblValoresTotal.setValue("-90.00");
        host().expectMessage("IEMFRMOrdenesPago_ImprimirMaestro_Numero: 11", ui::MsgResult::OK,
                             "Mensaje de Error");
        host().expectMessage("Numero: 11", ui::MsgResult::OK, "Mensaje de Error");
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(filasCopia(), antes);
        EXPECT_TRUE(impresos().empty());
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The lines of the grids, as one table of what each row gives: an empty grid writes nothing, a blank
// middle row keeps its group, the freight voucher's and the request's marks, an empty rate, a D/C code
// not found, the accounting sides, a withholding computed but not applied, a value's empty date, and
// the sundry lines only for a sundry payment.
TEST_P(ImpresionOrdenPago, TheGridsLinesAsTheyShow) {
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', 'A1', 'Factura "
        "A')");
    admin->execute(
        "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) VALUES "
        "(1, 1, 25, 'Fletes pagados')");
    const auto llenar = [&](IEMFRMOrdenesPago& f) {
        ui::Grid& g = f.SsprCtaCte_;
        fila(g, 1,
             {{1, "1"},
              {2, "1"},
              {3, "1004"},
              {4, "4"},
              {5, "FC"},
              {6, "A1"},
              {7, "A"},
              {8, "3"},
              {9, "1234"},
              {13, "05032021"},
              {17, "H"},
              {18, "1"},
              {23, "2"},
              {25, "100"},
              {27, "E"},
              {28, "1"},
              {29, "55"},
              {35, "1"},
              {37, "9"}});
        fila(g, 3, {{5, "FC"}, {6, "A1"}, {17, "H"}, {25, "30"}, {35, "2"}, {37, "8"}});
        fila(f.SsprDCCtaCte, 1, {{1, "12"}, {2, "0145"}, {6, "NDZZZ"}, {15, "D"}, {16, "10"}});
        fila(f.SsprDCContabilidad, 1, {{1, "0125"}, {17, "H"}, {21, "70"}, {24, "1"}, {26, "9"}});
        fila(f.SsprDCContabilidad, 2, {{1, "0125"}, {17, "X"}, {21, "5"}});
        fila(f.SsprDCContabilidad, 3, {{1, "0125"}, {21, "6"}});
        fila(f.SsprRetenciones, 1, {{2, "RB"}, {3, "B4396"}, {4, "1 - IIBB"}, {6, "100"}, {13, "0"}});
        fila(f.SsprRetenciones, 2,
             {{2, "RJ"},
              {3, "G2784"},
              {4, "78 - Ganancias (TP:3.00)"},
              {5, "1000"},
              {6, "30"},
              {7, "3"},
              {11, "78"},
              {12, "1000"},
              {13, "30"}});
        fila(f.SsprValores, 1, {{1, "1"}, {4, "Efectivo"}, {10, "19000101"}, {25, "100"}});
        fila(f.SsprVarios_, 1,
             {{2, "1"},
              {3, "77"},
              {4, "FC"},
              {5, "A1"},
              {6, "B"},
              {7, "2"},
              {8, "5"},
              {9, "01112024"},
              {13, "H"},
              {14, "1"},
              {19, "2"},
              {21, "40"},
              {23, "3"},
              {25, "4"}});
    };
    ver([&](IEMFRMOrdenesPago& f) {
        // Empty grids: the header alone.
        f.EscribirListado();
        EXPECT_EQ(filasCopia(), 1);
        llenar(f);
        f.EscribirListado();
        // An order to accounts lists the sundry line it pays besides (300001) too: its total is the order's.
        EXPECT_EQ(grupos(),
                  (std::vector<std::int32_t>{1, 2, 3, 100001, 200001, 200002, 200003, 300001, 400002}));
        elegir(f.McboPagoa, po::pagoa::Varios);
        llenar(f);
        f.EscribirListado();
        EXPECT_EQ(linea(300001)["IMD_REFERENCIA"].toText(), "(P-3-4)-FC-A1-B-2-5-01/11/2024");
    });
    EXPECT_TRUE(host().messages().empty());
    struct Caso {
        std::int32_t grupo;
        const char* columna;
        const char* esperado;
    } casos[] = {
        {1, "IMD_REFERENCIA", "(V-E-1-55)-FC-A1-A-3-1234-05/03/2021"},
        {1, "IMD_CLAVEMOVIMIENTO", "A000030000001234"},
        {1, "IMD_CODIGOENTIDAD", "000010000001004"},
        {1, "IMD_DENOMINACION", "Factura A"},
        {1, "IMD_NETOMONEDA", "50"},
        {2, "IMD_CODIGOENTIDAD", "000000000000000"},
        {2, "IMD_CLAVEMOVIMIENTO", "000000000000000"},
        {3, "IMD_REFERENCIA", "(P-2-8)-FC-A1--0-0-"},
        {3, "IMD_CAMBIO", "0"},  // sent empty: 0 for the numeric column
        {3, "IMD_NETOMONEDA", "30"},
        {100001, "IMD_CODIGOCTACTE", "3"},
        {100001, "IMD_CLAVEMOVIMIENTO", "D000010000000012"},
        {100001, "IMD_CODIGOENTIDAD", "000010000000045"},
        {200001, "IMD_AFECTACION", "H"},
        {200001, "IMD_REFERENCIA", "(P-1-9)-Fletes pagados"},
        {200001, "IMD_DENOMINACION", "1.25"},
        {200002, "IMD_AFECTACION", "H"},
        {200003, "IMD_AFECTACION", "<null>"},
        {400002, "IMD_AFECTACION", "D"},
        {400002, "IMD_TIPODRR", "P"},
        {400002, "IMD_PORCDRR", "3"},
        {400002, "IMD_CONCEPTORETEN", "78"},
        {400002, "IMD_NETOLOCAL", "30"},
        {300001, "IMD_CLAVEMOVIMIENTO", "000010000000077"},
        {300001, "IMD_NETOMONEDA", "20"},
        {300001, "IMD_SECCION", "4"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.grupo) + " " + k.columna);
        db::RecordSet l = linea(k.grupo);
        ASSERT_FALSE(l.eof());
        const db::Value v = l[k.columna];
        if (v.type() == db::Type::Currency && !v.isNull())
            EXPECT_EQ(v.toCurrency(), *db::Currency::parse(k.esperado));
        else
            EXPECT_EQ(texto(v), k.esperado);
    }
    db::RecordSet dc = linea(100001);
    EXPECT_EQ(dc["IMD_DENOMINACION"].isNull() ? std::string() : dc["IMD_DENOMINACION"].toText(), "");
    db::RecordSet v = admin->query("SELECT * FROM LST_CARATULASVAL");
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(texto(v["VAL_FECHAEMISION"]), "");
    EXPECT_EQ(texto(v["VAL_VALORINGEGR"]), "2");
}

// The advance: after the grid's lines without imputation by age; by age what the credits leave after
// the debits, in group 1; none when the lines reach the advance or there is none; never for a concept.
TEST_P(ImpresionOrdenPago, TheAdvanceLine) {
    struct Caso {
        const char* nombre;
        long pago;
        bool antiguedad;
        const char* anticipo;
        std::vector<std::pair<const char*, const char*>> filas;  // side and paid
        std::vector<std::int32_t> grupos;
        const char* monto;  // of the advance line
    } casos[] = {
        {"after the lines", 1, false, "1500", {{"H", "200"}, {"D", "50"}}, {1, 2, 3}, "1500"},
        {"by age", 1, true, "1000", {{"H", "700"}, {"D", "100"}}, {1, 1, 2}, "400"},
        {"by age reached", 1, true, "1000", {{"H", "1000"}}, {1}, ""},
        {"none", 1, false, "0", {{"H", "10"}}, {1}, ""},
        {"concept", 5, false, "1500", {}, {}, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ver([&](IEMFRMOrdenesPago& f) {
            elegir(f.McboPagoa, k.pago);
            f.FdblPagoAnticipado.setValue(k.anticipo);
            f.Schkimpantiguedad.setValue(k.antiguedad);
            f.SsprCtaCte_.setMaxRows(0);
            int r = 0;
            for (const auto& [lado, pago] : k.filas)
                fila(f.SsprCtaCte_, ++r, {{17, lado}, {25, pago}, {5, "FC"}});
            f.EscribirListado();
        });
        std::vector<std::int32_t> g;
        db::RecordSet l =
            admin->query("SELECT * FROM LST_CARATULASIMPDET ORDER BY IMD_GRUPOLINEA, IMD_DENOMINACION DESC");
        for (; !l.eof(); l.moveNext()) {
            g.push_back(l["IMD_GRUPOLINEA"].toInt32());
            if (texto(l["IMD_DENOMINACION"]) != "PAGO ANTICIPADO GENERADO") continue;
            EXPECT_EQ(monto(l["IMD_NETOLOCAL"]), *db::Currency::parse(k.monto));
            EXPECT_EQ(texto(l["IMD_AFECTACION"]), "H");
            EXPECT_EQ(texto(l["IMD_CLAVEMOVIMIENTO"]), "PAGO ANTICIPADO GENERADO");
        }
        std::sort(g.begin(), g.end());
        EXPECT_EQ(g, k.grupos);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_DENOMINACION = 'PAGO ANTICIPADO "
                         "GENERADO'"),
                  *k.monto ? 1 : 0);
    }
}

// The print options, as one table of what each gives in its order; the copy the same each time; the
// payee's copy as a PDF shows the order's lines.
TEST_P(ImpresionOrdenPago, ThePrintOptionsInTheirOrder) {
    lineaCtaCte(1, "1500", {{"IMD_CLAVEMOVIMIENTO", "A000030000001234"}});
    std::vector<std::string> hecho;
    ver([&](IEMFRMOrdenesPago& f) {
        f.Impresiones_Retenciones = [&] {
            hecho.push_back("certificados@" + std::to_string(impresos().size()));
        };
        f.ImprimirChequesPropios = [&] { hecho.push_back("cheques@" + std::to_string(impresos().size())); };
        f.SalidaPdf = [&] { hecho.push_back("pdf@" + std::to_string(impresos().size())); };
        f.SalidaMail = [&] { hecho.push_back("mail@" + std::to_string(impresos().size())); };
        const int copia = [&] {
            elegir(f.McboImprime, 1);
            f.clickControl(f.ScmdListar);
            return filasCopia();
        }();
        EXPECT_GE(copia, 2);
        struct Caso {
            long opcion;
            std::vector<std::string> informes;  // the jobs' titles, in order
            std::vector<std::string> hecho;
        } casos[] = {
            {-1, {}, {}},
            {2, {"Páguese a", "RECIBO DE ORDEN DE PAGO"}, {"certificados@2", "cheques@2"}},
            {3, {"RECIBO DE ORDEN DE PAGO"}, {"certificados@1"}},
            {4, {"RECIBO DE ORDEN DE PAGO"}, {}},
            {5, {"Páguese a"}, {}},
            {6, {}, {"certificados@0"}},
            {7, {}, {"cheques@0"}},
            {9, {}, {"pdf@0"}},
            {10, {}, {"mail@0"}},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.opcion);
            vaciar();
            hecho.clear();
            elegir(f.McboImprime, k.opcion);
            f.clickControl(f.ScmdListar);
            const std::vector<fs::path> jobs = impresos();
            ASSERT_EQ(jobs.size(), k.informes.size());
            for (std::size_t i = 0; i < jobs.size(); ++i)
                EXPECT_NE(prueba::pdfText(jobs[i]).find(k.informes[i]), std::string::npos) << i;
            EXPECT_EQ(hecho, k.hecho);
            EXPECT_EQ(filasCopia(), copia);
        }
        // The payee's copy shows the order and its line.
        vaciar();
        elegir(f.McboImprime, 5);
        f.clickControl(f.ScmdListar);
        ASSERT_EQ(impresos().size(), 1u);
        const std::string pdf = prueba::pdfText(impresos().front());
        for (const char* t : {"PAGO A CUENTAS", "Carátula: 1-50", "Transportes del Litoral",
                              "FC-FAC-A-3-1234", "Total imputado", "1,500.00"})
            EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
        // 8 previews the payee's copy.
        bool visto = false;
        host().onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            visto = true;
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        vaciar();
        elegir(f.McboImprime, 8);
        f.clickControl(f.ScmdListar);
        EXPECT_TRUE(visto);
        EXPECT_TRUE(impresos().empty());
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// The buttons show in view mode only; a user the button is not allowed to prints nothing and finds the
// buttons as they were.
TEST_P(ImpresionOrdenPago, TheButtonsAndThePermission) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_FALSE(f.ScmdListarRetencion.visible());
        f.clickControl(f.SCMDSalir);
    });
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
        "VALUES ('Orvanel', 'IEMFRMOrdenesPago', 'SCMDListar', 0, 'x', 0, 9, 0)");
    ver([&](IEMFRMOrdenesPago& f) {
        EXPECT_TRUE(f.ScmdListar.visible());
        EXPECT_TRUE(f.ScmdListarRetencion.visible());
        elegir(f.McboImprime, 5);
        host().expectMessage("NO AUTORIZADO", ui::MsgResult::OK);
        f.clickControl(f.ScmdListar);
        EXPECT_EQ(filasCopia(), 0);
        EXPECT_TRUE(impresos().empty());
        EXPECT_TRUE(f.ScmdListar.enabled());
        EXPECT_TRUE(f.SCMDSalir.enabled());
        EXPECT_TRUE(f.SfrmFondo.enabled());
        // The certificate's button rebuilds the copy under its own permission; without a withholding row
        // it shows nothing.
        f.clickControl(f.ScmdListarRetencion);
        EXPECT_EQ(filasCopia(), 1);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Printing twice lists each line once; a listing call that returns an error stops at that row with the
// writer's box and the button's, the previous copy whole and nothing printed.
TEST_P(ImpresionOrdenPago, AWriterFailureLeavesThePreviousCopyWhole) {
    lineaCtaCte(1, "100");
    lineaCtaCte(2, "50");
    ver([&](IEMFRMOrdenesPago& f) {
        elegir(f.McboImprime, 1);
        f.clickControl(f.ScmdListar);
        f.clickControl(f.ScmdListar);
        const int antes = filasCopia();
        ASSERT_EQ(antes, 3);
        for (const char* grilla : {"SsprCtaCte", "SsprValores"}) {
            SCOPED_TRACE(grilla);
            const bool valores = std::string(grilla) == "SsprValores";
            if (valores) fila(f.SsprValores, 1, {{1, "1"}, {25, "10"}});
            prueba::CatalogoConFalla falla(valores ? "Alta_Lst_ValCaratulas" : "Alta_Lst_DetCaratulas", 7);
            const db::Catalogue* propio = s().Catalogo;
            s().Catalogo = falla.get();
            host().expectMessage(std::string("IEMFRMOrdenesPago_") + grilla + "_ImprimirDetalle_Numero: 7",
                                 ui::MsgResult::OK, "Mensaje de Error");
            host().expectMessage("Numero: 7", ui::MsgResult::OK, "Mensaje de Error");
            elegir(f.McboImprime, 5);
            f.clickControl(f.ScmdListar);
            s().Catalogo = propio;
            EXPECT_EQ(filasCopia(), antes);
            EXPECT_TRUE(impresos().empty());
            EXPECT_TRUE(f.ScmdListar.enabled());
            EXPECT_TRUE(f.SfrmFondo.enabled());
        }
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Two stations printing one order at once: each rewrite waits for the other's, the copy holds each
// line once.
TEST_P(ImpresionOrdenPago, TwoStationsPrintingOneOrderLeaveEachLineOnce) {
    constexpr int kVeces = 3, kLineas = 6;
    for (int g = 1; g <= kLineas; ++g) lineaCtaCte(g, "10");
    tesoreriatest::EnDosEstaciones([&](int i, const std::function<void()>& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        treasury::IECargarParametros(*e->s);
        e->s->GLO_Subsistema = "Orvanel";
        forms::Libreria libreria(e->host);
        salida();
        abrirEn(*e, 4, [&](IEMFRMOrdenesPago& f) {
            f.NumeroCaratula = f.GL_Cla_CAR_CARATULA;
            for (int vez = 0; vez < kVeces; ++vez) f.EscribirListado();
            f.clickControl(f.SCMDSalir);
        });
        return e->host.messages().empty() ? 0 : 2;
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"), kLineas);
}

// The listing the printout reads: every row's header prints the tax id with its dashes and the VAT
// condition by its name (the copy keeps the combo's "<code> - <name>"); the imputation line comes
// first, then the values, incoming before outgoing, each under its section and order.
TEST_P(ImpresionOrdenPago, TheListingPrintsTheTaxIdAndVatConditionAndPlacesEachLine) {
    prueba::fila(*admin, "LST_CARATULASIMPDET",
                 {{"IMD_SUCURSAL", std::int16_t{1}},
                  {"IMD_CARATULA", std::int32_t{30}},
                  {"IMD_NROIMPUTACION", std::int16_t{1}},
                  {"IMD_GRUPOLINEA", std::int32_t{100001}},
                  {"IMD_SECCION", std::int16_t{1}}});
    for (const auto& [linea, lado] : {std::pair{2, 2}, {1, 1}})
        prueba::fila(*admin, "LST_CARATULASVAL",
                     {{"VAL_SUCURSAL", std::int16_t{1}},
                      {"VAL_CARATULA", std::int32_t{30}},
                      {"VAL_NROLINEA", static_cast<std::int16_t>(linea)},
                      {"VAL_VALORINGEGR", static_cast<std::int16_t>(lado)}});
    const struct {
        const char* cuit;
        const char* iva;
        const char* impresos;
    } casos[] = {
        {"30712345671", "1 - Responsable Inscripto", "30-71234567-1 Responsable Inscripto"},
        {"30-71234567-1", " Exento ", "30-71234567-1 Exento"},
        // Code 0 shows as nothing in the combo ("###"): its blanks, or a copy trimmed, never print the dash.
        {"30712345671", "    - RESPONSABLE INSCRIPTO", "30-71234567-1 RESPONSABLE INSCRIPTO"},
        {"30712345671", "- RESPONSABLE INSCRIPTO", "30-71234567-1 RESPONSABLE INSCRIPTO"},
        {"30712345671", "0 - RESPONSABLE INSCRIPTO", "30-71234567-1 RESPONSABLE INSCRIPTO"},
        {"30712345671", "9   - EXENTO", "30-71234567-1 EXENTO"},
        {"30712345671", "0 -", "30-71234567-1 "},
        {"30712345671", "12-EXENTO", "30-71234567-1 12-EXENTO"},
        {"30712345671", "Monotributo - Social", "30-71234567-1 Monotributo - Social"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.iva);
        admin->execute("DELETE FROM LST_CARATULAS");
        prueba::fila(*admin, "LST_CARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{30}},
                      {"CAR_CUIT", k.cuit},
                      {"CAR_CONDICIONIVA", k.iva}});
        std::vector<std::string> filas;
        for (db::RecordSet l =
                 db::Catalogue::global()
                     .call(*admin, "List_Caratula", {db::Value(std::int16_t{1}), db::Value(std::int32_t{30})})
                     .firstResult();
             !l.eof(); l.moveNext())
            filas.push_back(texto(l["LIN_CLASE"]) + " " + texto(l["LIN_SECCION"]) + "/" +
                            texto(l["LIN_ORDEN"]) + " " + texto(l["CAR_CUIT"]) + " " +
                            texto(l["CAR_CONDICIONIVA"]));
        const std::string impresos = k.impresos;
        EXPECT_EQ(filas, (std::vector<std::string>{"I 1/100001 " + impresos, "V 6/1 " + impresos,
                                                   "V 7/2 " + impresos}));
    }
}

ORV_ON_BOTH_ENGINES(ImpresionOrdenPago);

}  // namespace
