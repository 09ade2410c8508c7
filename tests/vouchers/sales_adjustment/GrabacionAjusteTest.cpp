// The sales adjustment note's writes, run inside a save on the company database and read back: the
// header's numbering and entry, the instalments, the taxes with their register rows, the settlement
// header, the next-number procedures under two stations, and the journal entry's input lines.
#include "business/Archivos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/ServicioEmailCuenta.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/wsfe/CAEPendiente.h"
#include "tests/business/journal/Contabilidad.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Scratch.h"
#include "tests/vouchers/AfipDePrueba.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using namespace retenciones;
using vouchers::MFRMVentasAjustes;

const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class GrabacionAjuste : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, "
            "PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("TA")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_NUMEROINICIO", Value(41)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        nuevaNota();
    }
    // A fresh form of a new credit note "TA" NCRE A 0001-00000007 of account 1-100 for 1210 (1000 and
    // its VAT), with one instalment, and the globals its opener leaves.
    void nuevaNota() {
        s().GLO_CodigoUEN = 1;
        s().GLO_TipoComprobante = "TA";
        s().GLO_CodigoComprobante = "NCRE";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 7;
        s().GLO_FechaComprobante = kFecha;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
        s().GLO_AfectacionComprobante = "H";
        s().GLO_ClaseMovimiento = 2;
        s().GLO_CodigoCtaCteComprobante = 1;
        f_ = std::make_unique<MFRMVentasAjustes>(s());
        f().ModoOperacion = "A";
        f().FPLICodigoUENCta.setText("1");
        f().FPLICodigoCuenta.setText("100");
        f().FTXTNombre.setText("Cuenta 100");
        f().FPDTFecha.setText("05/03/2024");
        f().FPDSCotizacionDolar.setText("1");
        f().RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        for (auto [campo, valor] : {std::pair{&f().FPDSSubtotal, "1000"},
                                    {&f().FPDSIVA, "210"},
                                    {&f().FPDSAcrecIVA, "0"},
                                    {&f().FPDSPercIVa, "0"},
                                    {&f().FPDSPercIIBB, "0"},
                                    {&f().FPDSTotal, "1210"}})
            campo->setText(valor);
        cuotas({{"05/04/2024", "1210"}});
    }
    void TearDown() override {
        f_.reset();
        Retenciones::TearDown();
    }
    MFRMVentasAjustes& f() { return *f_; }
    // The instalment editor's plan: due date and amount (in pesos and in the note's currency).
    void cuotas(std::vector<std::pair<const char*, const char*>> filas) {
        std::vector<std::tuple<const char*, const char*, const char*>> plan;
        for (auto [vence, importe] : filas) plan.emplace_back(vence, importe, importe);
        cuotas(plan);
    }
    // The same with the amount in the note's currency and the one in pesos apart.
    void cuotas(std::vector<std::tuple<const char*, const char*, const char*>> filas) {
        planVencimientos(filas, "Ajuste");
    }
    // Perception rows: logical key, amount, rate, base.
    void percepciones(std::vector<std::tuple<const char*, const char*, const char*>> filas) {
        filasPercepcion(f().FSPRPercepciones, f().FPDSPercIIBB, filas);
    }
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }
    db::RecordSet cabeza() { return admin->query("SELECT * FROM FACTURAVENTACABEZA"); }
    // A debit note of `codigo` for 100 at rate 850 with one imputation row, saved with its entry (model
    // "FACVE") in a branch that posts in dollars (option 140 "2"), the session's date 20/03/2024.
    void notaConAsiento(const char* codigo, const char* puntoVenta = "1") {
        asientostest::cargarModelos(*admin);
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (1, 'FACVE', 'D', 5, "
            "'DEUDORES_POR_VENTAS', 0, "
            "'00001000010000100000000000000000000'), (1, 'FACVE', 'H', 6, 'VENTAS_NOGRAVADOS', 0, NULL)");
        prueba::opcion(*admin, 1, 140, "2");
        s().GLO_DocContable = "FACVE";
        s().GLO_CodigoComprobante = codigo;
        s().GLO_AfectacionComprobante = "D";
        s().GLO_SubdiarioIva = "V";
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        f().FTXTComprobante.setText("Nota de Débito");
        f().FPLISucursal.setText(puntoVenta);
        s().GLO_SucursalComprobante = static_cast<std::int16_t>(std::stoi(puntoVenta));
        f().FTXTLetracomprobante.setText("A");
        f().FMSKDnicuit.setText("20-12345678-6");
        f().FPLICodigoTasaIVA.setText("0");
        f().FPDSTotal.setText("100");
        f().FPDSCotizacionDolar.setText("850");
        ui::Grid& g = f().FSPRImputaciones;
        g.setMaxCols(MFRMVentasAjustes::ColImporte);
        g.setMaxRows(1);
        g.setText(1, MFRMVentasAjustes::ColCuenta, "4.01.01.01.01");
        g.setText(1, MFRMVentasAjustes::ColLado, "H");
        g.setText(1, MFRMVentasAjustes::ColImporte, "100");
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCabeza());
        f().GrabarAlta_Asiento();
        ASSERT_TRUE(grabacion.CommitTrans());
    }

    std::unique_ptr<MFRMVentasAjustes> f_;
};
ORV_ON_BOTH_ENGINES(GrabacionAjuste);

// The number stored: the book's next one for a pre-numbered book, AFIP's for an electronic one
// (whose pre-numbered book still advances), the form's otherwise, and the next one of the stored
// notes when the form holds none (the note's later rows, its movements, take that number too); the
// entry from the branch's numerator.
TEST_P(GrabacionAjuste, TheHeaderNumberAndItsEntry) {
    struct Caso {
        const char* nombre;
        bool prenumerado;
        int talonario;
        int tipeado, numero, libro;
        int guardado;  // a note of the same book already stored with this number (0: none)
    };
    for (const Caso& c :
         {Caso{"pre-numbered", true, 0, 7, 42, 42, 0}, Caso{"electronic", true, 3, 7, 7, 42, 0},
          Caso{"own numbering", false, 0, 7, 7, 41, 0}, Caso{"no number", false, 0, 0, 1, 41, 0},
          Caso{"no number after a stored note", false, 0, 0, 10, 41, 9}}) {
        SCOPED_TRACE(c.nombre);
        if (c.guardado)
            prueba::fila(*admin, "FACTURAVENTACABEZA",
                         {{"FVE_TIPOCOMPROBANTE", Value("TA")},
                          {"FVE_CODIGOCOMPROBANTE", Value("NCRE")},
                          {"FVE_LETRACOMPROBANTE", Value("A")},
                          {"FVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                          {"FVE_NUMEROCOMPROBANTE", Value(c.guardado)},
                          {"FVE_CODIGOUENCTA", Value(i16(1))},
                          {"FVE_CODIGOMAE", Value(200)},
                          {"FVE_FECHA", Value(db::DateTime::date(2024, 3, 1))}});
        s().GLO_NumeroComprobante = c.tipeado;
        s().GLO_Prenumerado = c.prenumerado;
        s().GLO_TipoTalonario = static_cast<std::int16_t>(c.talonario);
        s().GLO_CAEComprobante = "74123456789012";
        s().GLO_VencimientoCAE = db::DateTime::date(2024, 3, 15);
        {
            data::TransaccionGrabacion grabacion(s());
            ASSERT_TRUE(f().GrabarAltaCabeza());
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        db::RecordSet r = admin->query("SELECT * FROM FACTURAVENTACABEZA WHERE FVE_CODIGOMAE = 100");
        ASSERT_EQ(r.recordCount(), 1);
        EXPECT_EQ(r["FVE_NUMEROCOMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(s().GLO_NumeroComprobante, c.numero);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), std::to_string(c.numero));
        EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC"), c.libro);
        EXPECT_EQ(r["FVE_SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(r["FVE_ASIENTO"].toInt32(), 501);  // the numerator held the last one given
        EXPECT_EQ(r["FVE_CAI"].toText(), c.talonario == 3 ? "74123456789012" : "");
        EXPECT_EQ(r["FVE_RAZONSOCIALMAE"].toText(), "Cuenta 100");
        EXPECT_EQ(r["FVE_IMPORTETOTAL"].toDouble(), 1210);
        EXPECT_EQ(r["FVE_FECHA"].toDate().dateOnly(), kFecha);
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
}

// A branch that keeps its entries by hand: entry 0/0, the tax detail written, no register row and
// no certificate taken.
TEST_P(GrabacionAjuste, ABranchWithoutEntries) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
    f().FPDSPercIVa.setText("30");
    f().TasaPercepcionIVA = 3;
    data::TransaccionGrabacion grabacion(s());
    ASSERT_TRUE(f().GrabarAltaCabeza());
    ASSERT_TRUE(f().GrabarImpuestos());
    ASSERT_TRUE(grabacion.CommitTrans());
    db::RecordSet r = cabeza();
    EXPECT_EQ(r["FVE_SUCURSAL"].toInt32(), 0);
    EXPECT_EQ(r["FVE_ASIENTO"].toInt32(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_CODCOMCONIMPOSITIV = 'I3337'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'"),
              500);
}

// Two instalments give two movements, also when both fall due on one day; only the first of an
// automatic exchange-difference note carries the difference.
TEST_P(GrabacionAjuste, TwoInstalmentsOnOneDueDate) {
    f().LOC_DiferenciaCambio = f().DifCambio_Automatica = true;
    cuotas({{"05/04/2024", "1000"}, {"05/04/2024", "210"}});
    s().GLO_UenProceso = 3;  // the posting branch is kept apart from the account's UEN
    data::TransaccionGrabacion grabacion(s());
    ASSERT_TRUE(f().GrabarAltaCtaCte(1));
    ASSERT_TRUE(f().GrabarAltaCtaCte(2));
    ASSERT_TRUE(grabacion.CommitTrans());
    db::RecordSet r = admin->query(
        "SELECT DEU_CUOTA, DEU_FECHADEUDA, DEU_IMPORTELOCAL, DEU_IMPORTEDIFCAMBIO, DEU_DIFCAMBIO, "
        "DEU_DETALLE, "
        "DEU_AFECTACION, DEU_SUCURSAL, DEU_CARATULA FROM IECTASCTES ORDER BY DEU_CUOTA");
    const double importes[] = {1000, 210};
    for (int cuota = 1; cuota <= 2; ++cuota, r.moveNext()) {
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["DEU_CUOTA"].toInt32(), cuota);
        EXPECT_EQ(r["DEU_FECHADEUDA"].toDate().dateOnly(), db::DateTime::date(2024, 4, 5));
        EXPECT_EQ(r["DEU_IMPORTELOCAL"].toDouble(), importes[cuota - 1]);
        EXPECT_EQ(r["DEU_IMPORTEDIFCAMBIO"].toDouble(), cuota == 1 ? 1000 : 0);
        EXPECT_EQ(r["DEU_DIFCAMBIO"].toInt32(), cuota == 1 ? 1 : 0);
        EXPECT_EQ(r["DEU_DETALLE"].toText(), "Ajuste");
        EXPECT_EQ(r["DEU_AFECTACION"].toText(), "H");
        EXPECT_EQ(r["DEU_SUCURSAL"].toInt32(), 3);
        EXPECT_EQ(r["DEU_CARATULA"].toInt32(), 0);
    }
    EXPECT_TRUE(r.eof());
}

// A note in dollars at 850: each movement keeps the editor's amount in dollars and the one in pesos in
// their own columns, and the taxable bases of its tax detail are in dollars (the subtotal, or the
// row's base, over the rate, to two decimals), while the register keeps the base in pesos.
TEST_P(GrabacionAjuste, ADollarNoteWritesEachAmountInItsColumn) {
    f().MCBXMoneda.addItem("Dólares", 2);
    f().MCBXMoneda.setListIndex(0);
    f().FPDSCotizacionDolar.setText("850");
    f().FPDSSubtotal.setText("70000");
    f().FPDSPercIVa.setText("2100");
    f().TasaPercepcionIVA = 3;
    cuotas({std::tuple{"05/04/2024", "100", "85000"}});
    percepciones({{"IB_PERCEPCION_013_0000_C1000", "25", "2.5"}});
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCtaCte(1));
        ASSERT_TRUE(f().GrabarImpuestos());
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    db::RecordSet m =
        admin->query("SELECT DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL FROM IECTASCTES");
    ASSERT_EQ(m.recordCount(), 1);
    EXPECT_EQ(m[0].toInt32(), 2);
    EXPECT_EQ(m[1].toCurrency().toString(), "850");
    EXPECT_EQ(m[2].toCurrency().toString(), "100");
    EXPECT_EQ(m[3].toCurrency().toString(), "85000");
    std::vector<std::string> bases;
    for (db::RecordSet r = admin->query("SELECT DIM_CODCOMCONIMPOSITIV, DIM_BASEIMPONIBLE FROM IECTASCTESIM "
                                        "ORDER BY DIM_CODCOMCONIMPOSITIV");
         !r.eof(); r.moveNext())
        bases.push_back(r[0].toText() + " " + r[1].toCurrency().toString());
    // 70,000 / 850 = 82.3529...; the row's base 1,000 / 850 = 1.1764...
    EXPECT_EQ(bases, (std::vector<std::string>{"B3895 1.18", "I3337 82.35"}));
    EXPECT_EQ(
        admin->scalar("SELECT PRR_BASERETENCION FROM IETIPOSENTRETEN WHERE PRR_CODCOMRETENCION = 'D3337'")
            .toCurrency()
            .toString(),
        "70000");
}

// The header's IIBB rate is the row's with one perception row and 0 with several; a single row posts
// under the province's keys whatever its jurisdiction, several rows by theirs, a row of 0 not at all.
// Each register row carries its own certificate and the note's 36-character movement key.
TEST_P(GrabacionAjuste, PerceptionsByRowCount) {
    const char* caba = "IB_PERCEPCION_013_0000_C1000";
    const char* bsas = "IB_PERCEPCION_002_0000_B1900";
    struct Caso {
        const char* nombre;
        std::vector<std::tuple<const char*, const char*, const char*>> filas;
        double tasaCabeza;
        std::vector<std::string> detalle, registro;
    };
    const Caso casos[] = {
        {"one row", {{caba, "25", "2.5"}}, 2.5, {"B3895"}, {"D3895"}},
        {"two rows", {{bsas, "30", "3"}, {caba, "25", "2.5"}}, 0, {"B3895", "B939"}, {"D3895", "D939"}},
        {"several rows",
         {{bsas, "30", "3"}, {caba, "0", "2.5"}, {caba, "25", "2.5"}},
         0,
         {"B3895", "B939"},
         {"D3895", "D939"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        percepciones(c.filas);
        {
            data::TransaccionGrabacion grabacion(s());
            ASSERT_TRUE(f().GrabarAltaCabeza());
            ASSERT_TRUE(f().GrabarImpuestos());
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        EXPECT_EQ(cabeza()["FVE_TASAIIBB"].toDouble(), c.tasaCabeza);
        std::vector<std::string> detalle, registro;
        for (db::RecordSet r = admin->query(
                 "SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV");
             !r.eof(); r.moveNext())
            detalle.push_back(r[0].toText());
        EXPECT_EQ(detalle, c.detalle);
        db::RecordSet r = admin->query(
            "SELECT PRR_CODCOMRETENCION, PRR_CLAVEMOVIMIENTO, PRR_IDCERTIFICADO, PRR_TIPOCONCTACTE, "
            "PRR_ANIOMES "
            "FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO");
        int certificado = 501;
        for (; !r.eof(); r.moveNext(), ++certificado) {
            registro.push_back(r[0].toText());
            EXPECT_EQ(r[1].toText(), "TANCRE A0001000000070100010020240305");
            EXPECT_EQ(r[1].toText().size(), 36u);
            EXPECT_EQ(r[2].toInt32(), certificado);
            EXPECT_EQ(r[3].toText(), "TA");
            EXPECT_EQ(r[4].toText(), "202403");
        }
        EXPECT_EQ(registro, c.registro);
        // The register reads the same rows under its own name.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM RETENCIONESMENSUALES"),
                  static_cast<std::int32_t>(c.registro.size()));
        for (const char* t : {"FACTURAVENTACABEZA", "IECTASCTESIM", "IETIPOSENTRETEN"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
}

// A book or settlement counter that gives no number stops the save with error 3 under the step's
// name (the box naming the book or the UEN's counter first); nothing is written, and the counter stays where
// it was.
TEST_P(GrabacionAjuste, AnExhaustedBookOrCounter) {
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 41");
    s().GLO_Prenumerado = true;
    {
        data::TransaccionGrabacion grabacion(s());
        host_.expectMessage("El talonario de comprobantes TA de la sucursal 1, letra A no tiene más números",
                            ui::MsgResult::OK, "Numerador Agotado");
        try {
            f().GrabarAltaCabeza();
            ADD_FAILURE() << "no error raised";
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 3);
        }
        EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCabeza");
        EXPECT_FALSE(grabacion.CommitTrans());
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC"), 41);

    s().ProcesoGrabacion.clear();
    s().GLO_Prenumerado = false;
    s().GLO_TipoComprobante = "CA";
    s().GLO_CuentaYOrden = "S";
    prueba::fila(*admin, "LIQUIDACIONESNUM",
                 {{"LNU_CODIGOUEN", Value(i16(1))}, {"LNU_VALOR", Value(9)}, {"LNU_TOPE", Value(9)}});
    data::TransaccionGrabacion grabacion(s());
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "El numerador de liquidaciones de la UEN 1 no tiene más números: ya dio el 9, su número "
        "final.\r\nSolicite mas números a su Administrador y luego reintente.\r\nNo se grabó nada.",
        ui::MsgResult::OK, "Numerador Agotado");
    try {
        f().GrabarAltaLiquidacionCtaOrdenCabeza();
        ADD_FAILURE() << "no error raised";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 3);
    }
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaLiquidacionCtaOrdenCabeza");
}

// A note made on behalf of others is kept as the session UEN's next settlement, and the voucher queries read
// it under the same column names as a sales header. It is never electronic: a pre-numbered book gives
// it the book's next number even where the session's book says electronic.
TEST_P(GrabacionAjuste, TheSettlementHeader) {
    s().GLO_TipoComprobante = "CA";
    s().GLO_CuentaYOrden = "S";
    f().FPMEObservaciones.setText("Nota d'ajuste");
    cuotas({{"05/04/2024", "600"}, {"05/05/2024", "610"}});
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("CA")},
                  {"TCO_SUCURSAL", Value(i16(1))},
                  {"TCO_LETRA", Value("A")},
                  {"TCO_NUMEROINICIO", Value(41)}});
    struct Caso {
        const char* nombre;
        bool prenumerado;
        int talonario, numero, liquidacion;
        std::int16_t uen = 1;  // the session's UEN, whose settlement it is (the branch processing is 1)
    };
    for (const Caso& c : {Caso{"own numbering", false, 0, 7, 1}, Caso{"pre-numbered book", true, 3, 42, 2},
                          Caso{"the session's UEN 2, its first settlement", false, 0, 7, 1, 2}}) {
        SCOPED_TRACE(c.nombre);
        s().GLO_CodigoUEN = c.uen;
        s().GLO_NumeroComprobante = 7;
        s().GLO_Prenumerado = c.prenumerado;
        s().GLO_TipoTalonario = static_cast<std::int16_t>(c.talonario);
        {
            data::TransaccionGrabacion grabacion(s());
            ASSERT_TRUE(f().GrabarAltaNota(false));
            ASSERT_TRUE(grabacion.CommitTrans());
        }
        db::RecordSet r = admin->query(
            "SELECT LCA_NUMEROLIQUIDACION, LCA_FECHA, LCA_CODIGOCOMPROBANTE, LCA_LETRACOMPROBANTE, "
            "LCA_SUCURSALCOMPROBANTE, LCA_NUMEROCOMPROBANTE, LCA_IMPORTETOTAL, LCA_CAI, LCA_CODIGOUENCTA, "
            "LCA_CODIGOMAE, LCA_RAZONSOCIALMAE, LCA_OBSERVACIONES FROM LIQUIDACIONCTAORDENCABEZA");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["LCA_NUMEROLIQUIDACION"].toInt32(), c.liquidacion);
        EXPECT_EQ(r["LCA_NUMEROCOMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(r["LCA_CAI"].toText(), "");
        EXPECT_EQ(r["LCA_OBSERVACIONES"].toText(), "Nota d'ajuste");
        EXPECT_EQ(r["LCA_FECHA"].toDate().dateOnly(), kFecha);
        EXPECT_EQ(r["LCA_CODIGOUENCTA"].toInt32(), 1);
        EXPECT_EQ(r["LCA_CODIGOMAE"].toInt32(), 100);
        EXPECT_EQ(r["LCA_RAZONSOCIALMAE"].toText(), "Cuenta 100");
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM LIQUIDACIONCTAORDENCABEZA WHERE LCA_CODIGOUEN = " +
                   std::to_string(c.uen) +
                   " AND "
                   "LCA_IMPUESTOIMPORTE01 = 0 AND LCA_IMPUESTOIMPORTE02 = 0 AND LCA_IMPUESTOIMPORTE03 = 0 "
                   "AND LCA_IMPUESTOIMPORTE04 = 0"),
            1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
        for (const char* t : {"LIQUIDACIONCTAORDENCABEZA", "IECTASCTES"})
            admin->execute(std::string("DELETE FROM ") + t);
    }
    s().GLO_CodigoUEN = 1;
}

// The book's next number inside the caller's save: a rollback gives it back, and a second station
// waits for the first one's save and gets the next number.
TEST_P(GrabacionAjuste, TwoStationsTakeTheBooksNextNumber) {
    auto otra = estacion("LUIS", "PC-LUIS");
    std::int32_t numero = 0;
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(data::ObtenerNumeroComprobante(s(), "TA", "A", 1, kFecha, numero));
        EXPECT_EQ(numero, 42);
    }
    data::Session& s2 = **otra;
    std::int32_t segundo = 0;
    bool ok2 = false;
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(data::ObtenerNumeroComprobante(s(), "TA", "A", 1, kFecha, numero));
        EXPECT_EQ(numero, 42);
        prueba::EstacionEnHilo t([&] {
            data::TransaccionGrabacion g2(s2);
            ok2 = data::ObtenerNumeroComprobante(s2, "TA", "A", 1, kFecha, segundo) && g2.CommitTrans();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(grabacion.CommitTrans());
        t.terminar();
    }
    EXPECT_TRUE(ok2);
    EXPECT_EQ(segundo, 43);
    EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC"), 43);
}

// The entry's input lines in order: total, imputation rows, VAT, increased VAT, perceptions (a row of
// 0 gives none); a note on behalf of others takes the purchases' keys.
TEST_P(GrabacionAjuste, TheEntrysInputLines) {
    ui::Grid& g = f().FSPRImputaciones;
    g.setMaxCols(MFRMVentasAjustes::ColImporte);
    g.setMaxRows(2);
    for (int fila : {1, 2}) {
        g.setText(fila, MFRMVentasAjustes::ColCuenta, "4.01.01.01.01");
        g.setText(fila, MFRMVentasAjustes::ColLado, "D");
        g.setText(fila, MFRMVentasAjustes::ColImporte, fila == 1 ? "600" : "400");
    }
    f().FPLICodigoTasaIVA.setText("1");
    f().Totales.ImporteIVA = 210;
    f().FPDSAcrecIVA.setText("105");
    percepciones({{"IB_PERCEPCION_002_0000_B1900", "30", "3"}, {"IB_PERCEPCION_013_0000_C1000", "0", "2.5"}});
    for (const char* cuentaYOrden : {"N", "S"}) {
        SCOPED_TRACE(cuentaYOrden);
        s().GLO_CuentaYOrden = cuentaYOrden;
        const bool cyo = cuentaYOrden[0] == 'S';
        std::int32_t n = 0;
        f().Llenar_Linea_Asiento(n);
        ASSERT_EQ(n, 6);
        std::vector<std::string> claves, lados;
        for (const auto& r : f().RenglonesAsiento) {
            claves.push_back(r.ASD_CLAVELOGICAMODELO);
            lados.push_back(r.ASD_COLUMNA);
        }
        const std::string ventas = cyo ? "COMPRAS" : "VENTAS";
        EXPECT_EQ(claves, (std::vector<std::string>{cyo ? "ACREEDORES_POR_COMPRAS" : "DEUDORES_POR_VENTAS",
                                                    ventas, ventas, "IVA", "IVA_ACRECENTAMIENTO",
                                                    "IB_PERCEPCION_002_0000_B1900"}));
        EXPECT_EQ(lados, (std::vector<std::string>{"H", "D", "D", "", "", ""}));
        EXPECT_EQ(f().RenglonesAsiento[1].ASD_TOTAL, db::Currency::fromDouble(600));
        EXPECT_EQ(f().RenglonesAsiento[1].ASD_CUENTAFISICA.size(), 35u);
    }
}

// The electronic request: the note is asked as AFIP's type of its side and VAT ("TA" for a credit
// note of an account that discriminates VAT), whose book is loaded first; every perception row is a
// tax item (a row of 0 included); the amounts go in pesos at rate 1 as the form shows them; the
// answer numbers and dates the note.
TEST_P(GrabacionAjuste, TheElectronicRequest) {
    for (const char* tipo : {"XA", "TA"})
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value("NCRE")},
                      {"TCC_LETRA", Value("A")},
                      {"tcc_denominacion", Value("Nota de crédito")},
                      {"TCC_CLASEMOV", Value(i16(2))},
                      {"TCC_AFECTACION", Value("H")}});
    admin->execute(
        "UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3, TCO_DOCCONTABLE = 3, TCO_CODIGOFECHA = 0 WHERE "
        "TCO_TIPO = 'TA'");
    s().GLO_TipoComprobante = "XA";
    s().GLO_DocContableAFIP = 0;
    f().DiscriminaIVA = true;
    f().FPLISucursal.setText("1");
    f().FTXTCodigoComprobante.setText("NCRE");
    f().FTXTLetracomprobante.setText("A");
    f().FPLIDNICUIT.setText("80");
    f().FMSKDnicuit.setText("20-12345678-6");
    f().MCBXMoneda.addItem("Dólares", 2);
    f().MCBXMoneda.setListIndex(0);
    f().FPDSCotizacionDolar.setText("850");
    f().Totales.NetoGravado = 1000;
    f().Totales.ImporteIVA = 210;
    f().Totales.AlicuotaIVA = 21;
    percepciones({{"IB_PERCEPCION_002_0000_B1900", "30", "3"},
                  {"IB_PERCEPCION_013_0000_C1000", "0", "2.5"},
                  {"IB_PERCEPCION_013_0000_C1000", "25", "2.5"}});
    f().FPDSTotal.setText("1265");
    std::optional<documents::ComprobanteWSFE> pedido;
    std::int16_t libroCargado = -1;
    f().SolicitarComprobante = [&](documents::ComprobanteWSFE& c) {
        pedido = c;
        libroCargado = s().GLO_DocContableAFIP;
        c.CbteNro = 88;
        c.CbteFch = db::DateTime::date(2024, 3, 6);
        c.CAE = "74123456789012";
        c.CAEFchVto = db::DateTime::date(2024, 3, 16);
        return true;
    };
    ASSERT_TRUE(f().SolicitarCAEAjuste());
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->TipoComprobante, "TA");
    EXPECT_EQ(libroCargado, 3);
    EXPECT_EQ(pedido->CbteTipo, 3);
    EXPECT_EQ(pedido->DocNro, "20123456786");
    EXPECT_EQ(pedido->MonId, "");
    EXPECT_EQ(pedido->ImpTotal, 1265);
    EXPECT_EQ(pedido->ImpTrib, 55);
    EXPECT_EQ(pedido->FchVtoPago, db::DateTime::date(2024, 4, 5));
    ASSERT_EQ(pedido->Tributos.size(), 3u);
    EXPECT_EQ(pedido->Tributos[1].TributoImporte(), 0);
    EXPECT_EQ(pedido->Tributos[0].TributoDesc(), "Percepción de IIBB Provincia");
    ASSERT_EQ(pedido->Iva.size(), 1u);
    EXPECT_EQ(pedido->Iva[0].IvaBaseImp(), 1000);
    EXPECT_TRUE(pedido->CbtesAsoc.empty());
    EXPECT_TRUE(pedido->Opcionales.empty());
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "88");
    EXPECT_EQ(f().FPDTFecha.text(), "06/03/2024");
    EXPECT_EQ(s().GLO_CAEComprobante, "74123456789012");

    // Refused: the message, and the note stays as it was.
    f().SolicitarComprobante = [](documents::ComprobanteWSFE&) { return false; };
    host_.expectMessage("No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f().SolicitarCAEAjuste());
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "88");
}

// An automatic exchange-difference note names the vouchers it settles when the first one's book has
// an AFIP code, else the period of the first one's date; a credit-invoice book adds its optional data.
TEST_P(GrabacionAjuste, AssociatedVouchersAndOptionalData) {
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("FA")},
                  {"TCO_SUCURSAL", Value(i16(2))},
                  {"TCO_LETRA", Value("A")},
                  {"TCO_DOCCONTABLE", Value(i16(1))}});
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("FI")},
                  {"TCO_SUCURSAL", Value(i16(2))},
                  {"TCO_LETRA", Value("A")},
                  {"TCO_DOCCONTABLE", Value(i16(0))}});
    s().GLO_CuitEmpresa = "30700112234";
    f().LOC_DiferenciaCambio = f().DifCambio_Automatica = true;
    auto diferencia = [](const char* tipo, int numero, db::DateTime fecha) {
        data::DiferenciaCambioSeleccionada d;
        d.TipoComprobante = tipo;
        d.PuntoVenta = 2;
        d.Numero = numero;
        d.Fecha = fecha;
        return d;
    };
    s().GLO_DifCambioSeleccionadas = {diferencia("FA", 10, db::DateTime::date(2024, 1, 10)),
                                      diferencia("FI", 11, db::DateTime::date(2024, 1, 20))};
    documents::ComprobanteWSFE c = f().ArmarComprobanteElectronico();
    ASSERT_EQ(c.CbtesAsoc.size(), 2u);
    EXPECT_EQ(c.CbtesAsoc[0].DetalleCbtesAsocTipo(), 1);
    EXPECT_EQ(c.CbtesAsoc[1].DetalleCbtesAsocTipo(), 0);  // as its book has it
    EXPECT_EQ(c.CbtesAsoc[1].DetalleCbtesAsocNro(), 11);
    EXPECT_EQ(c.CbtesAsoc[0].DetalleCbtesAsocCUIT(), "30700112234");
    EXPECT_EQ(c.PeriodoAsocFchDesde, "");

    std::swap(s().GLO_DifCambioSeleccionadas[0], s().GLO_DifCambioSeleccionadas[1]);
    c = f().ArmarComprobanteElectronico();
    EXPECT_TRUE(c.CbtesAsoc.empty());
    EXPECT_EQ(c.PeriodoAsocFchDesde, "20240120");
    EXPECT_EQ(c.PeriodoAsocFchHasta, "20240120");

    f().LOC_DiferenciaCambio = false;
    f().MLBLComprobanteFCE.setVisible(true);
    f().MCBXFEMipymeComercializa.setVisible(true);
    f().MCBXFEMipymeComercializa.setListIndex(2);
    f().CbuEmpresa = "0110000000000000000001";
    f().AliasCbuEmpresa = "EMPRESA.ALIAS";
    auto opcionales = [&] {
        std::vector<std::pair<int, std::string>> v;
        for (const auto& o : f().ArmarComprobanteElectronico().Opcionales)
            v.emplace_back(o.DetalleOpcionalId(), o.DetalleOpcionalValor());
        return v;
    };
    s().GLO_DocContableAFIP = 203;
    EXPECT_EQ(opcionales(), (std::vector<std::pair<int, std::string>>{{22, "N"}}));
    s().GLO_DocContableAFIP = 201;
    EXPECT_EQ(opcionales(),
              (std::vector<std::pair<int, std::string>>{
                  {27, "ADC"}, {2101, "0110000000000000000001"}, {2102, "EMPRESA.ALIAS"}, {22, "N"}}));
}

// The entry of an exchange-difference note stays in pesos at rate 1 in a branch that posts in
// dollars; the branch's numerator gives its number. Its header: the note's date and VAT period (of
// the sales book), the session's date as the load date, entry type 1, and the reference with the code
// right-aligned in 5, the point of sale in 4, the number in 8 digits and the account's UEN in 2 and
// code in 5.
TEST_P(GrabacionAjuste, AnExchangeDifferenceEntryStaysInPesos) {
    notaConAsiento("NDDC", "3");
    EXPECT_EQ(s().GLO_MonedaAsientos, "2");
    EXPECT_TRUE(f().RenglonesAsiento.empty());
    db::RecordSet r = admin->query(
        "SELECT ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA, ASD_TOTALMONEDA, ASD_TOTAL FROM IECTBASIENTODET WHERE "
        "ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 501");
    int lineas = 0;
    for (; !r.eof(); r.moveNext(), ++lineas) {
        EXPECT_EQ(r["ASD_CODIGOMONEDA"].toInt32(), 1);
        EXPECT_EQ(r["ASD_CAMBIOMONEDA"].toCurrency(), db::Currency::fromDouble(1));
        EXPECT_EQ(r["ASD_TOTALMONEDA"].toCurrency(), r["ASD_TOTAL"].toCurrency());
    }
    EXPECT_EQ(lineas, 2);
    db::RecordSet e = admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 501");
    ASSERT_FALSE(e.eof());
    EXPECT_EQ(e["ASE_CLAVEMOVIMIENTO"].toText(), "TANDDC A0003000000070100010020240305");
    EXPECT_EQ(e["ASE_REFERENCIA"].toText(), "Nota de Débito- NDDC-A-0003-00000007 (01-00100) Cuenta 100");
    EXPECT_EQ(e["ASE_FECHA"].toDate().dateOnly(), kFecha);
    EXPECT_EQ(e["ASE_FECHACARGA"].toDate().dateOnly(), db::DateTime::date(2024, 3, 20));
    EXPECT_EQ(e["ASE_ANIOMESIVA"].toText(), "202403");
    EXPECT_EQ(e["ASE_TIPOASIENTO"].toInt32(), 1);
    EXPECT_EQ(e["ASE_TIPOENTIDAD"].toInt32(), 1);
    EXPECT_EQ(e["ASE_IVACOMPROBANTE"].toText(), "A-3-7");
    EXPECT_EQ(e["ASE_CODIGOENTIDAD"].toText(), "01000100");
    EXPECT_EQ(e["ASE_DOCCONTABLE"].toText(), "FACVE");
    EXPECT_EQ(e["ASE_IMPORTE"].toCurrency(), db::Currency::fromDouble(100));
}

// Any other note in dollars posts its entry in the branch's dollars at the note's own rate: 100 pesos
// at 850 are 0.12 dollars on each line.
TEST_P(GrabacionAjuste, ADollarNotesEntryIsInDollarsAtItsRate) {
    f().MCBXMoneda.addItem("Dólar", 2);
    f().MCBXMoneda.setListIndex(0);
    notaConAsiento("NDEB");
    db::RecordSet r = admin->query(
        "SELECT ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA, ASD_TOTALMONEDA, ASD_TOTAL FROM IECTBASIENTODET WHERE "
        "ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = 501");
    int lineas = 0;
    for (; !r.eof(); r.moveNext(), ++lineas) {
        EXPECT_EQ(r["ASD_CODIGOMONEDA"].toInt32(), 2);
        EXPECT_EQ(r["ASD_CAMBIOMONEDA"].toCurrency(), db::Currency::fromDouble(850));
        EXPECT_EQ(r["ASD_TOTALMONEDA"].toCurrency(), db::Currency::fromDouble(0.12));
        EXPECT_EQ(r["ASD_TOTAL"].toCurrency(), db::Currency::fromDouble(100));
    }
    EXPECT_EQ(lineas, 2);
}

// The listings get the note's key as bound values: an observation holding a quote reaches the
// dot-matrix listing as it was typed, and a note on behalf of others is listed from its settlement
// with the eight key values alone.
TEST_P(GrabacionAjuste, TheListingsOfThePrintedNote) {
    f().FPMEObservaciones.setText("Nota d'ajuste");
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '20123456786' WHERE MAE_CODIGO = 100");
    f().RsCuenta = admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCabeza());
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    db::CallResult r =
        db::Catalogue::global().execText(*admin, "Exec List_ComprobanteAjuste " + f().ArgumentosMatricial());
    db::RecordSet filas = r.firstResult();
    ASSERT_FALSE(filas.eof());
    EXPECT_EQ(filas["OBSERVACION1"].toText(), "Nota d'ajuste");
    EXPECT_EQ(filas["FVE_OBSERVACIONES"].toText(), "Nota d'ajuste");
    EXPECT_EQ(filas["FVE_DNICUITMAE"].toText(), "20-12345678-6");  // as printed

    s().GLO_TipoComprobante = "CA";
    s().GLO_CuentaYOrden = "S";
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaLiquidacionCtaOrdenCabeza());
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    const std::string texto = f().TextoDatosReporte();
    EXPECT_EQ(texto.rfind("Exec List_ComprobanteLiquidacion  '", 0), 0u) << texto;
    EXPECT_EQ(std::count(texto.begin(), texto.end(), ','), 7) << texto;
    filas = db::Catalogue::global().execText(*admin, texto).firstResult();
    ASSERT_FALSE(filas.eof());
    EXPECT_EQ(filas["LCA_NUMEROLIQUIDACION"].toInt32(), 1);
    EXPECT_EQ(filas["LCA_DNICUITMAE"].toText(), "20-12345678-6");
}

// An electronic note with "Mail" chosen goes as a PDF to the account's billing contact; a mail sent
// records the note as the book's last printed number, one not sent leaves it and keeps the PDF.
TEST_P(GrabacionAjuste, TheMailOfAnElectronicNote) {
    const std::filesystem::path carpeta = prueba::scratchFolder("ajuste_mail");
    s().GLO_PathMails = carpeta.string() + "/";
    s().GLO_TipoTalonario = 3;
    s().GLO_ImprimeComprobante = true;
    s().GLO_ReporteComprobante = "ComprobanteAjuste.rpt";
    s().GLO_CAEComprobante = "74123456789012";
    s().GLO_VencimientoCAE = db::DateTime::date(2024, 3, 15);
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCabeza());
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    for (bool enviado : {false, true}) {
        SCOPED_TRACE(enviado);
        std::vector<documents::EnvioEmailCuenta> envios;
        documents::ServicioEmailCuenta servicio;
        servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t,
                                                const std::string& tipo, const std::string& id,
                                                std::string& dir) {
            EXPECT_EQ(tipo + id, "FFACTURACION_GENERAL");
            dir = s().GLO_PathMails;
            return true;
        };
        servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta& e) {
            envios.push_back(e);
            return enviado;
        };
        documents::ServicioEmailSustituto sustituto(servicio);
        f().SOPTMail.setValue(true);
        f().ImprimirNota();
        ASSERT_EQ(envios.size(), 1u);
        EXPECT_EQ(envios[0].archivo, "-TA-0001A00000007.pdf");
        EXPECT_EQ(envios[0].asunto, "Envío de Comprobante Electrónico");
        EXPECT_NE(envios[0].cuerpo.find("Se adjunta Comprobante 0001-A-00000007 en formato PDF."),
                  std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(carpeta / envios[0].archivo));
        const db::Value impreso =
            admin->scalar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'TA'");
        EXPECT_EQ(impreso.isNull() ? 0 : impreso.toInt32(), enviado ? 7 : 0);
    }
}

// "Mail" chosen for an account without recipients: the note shows on screen instead and goes through
// the book's numbered print, which asks before printing; nothing is mailed or recorded.
TEST_P(GrabacionAjuste, AMailWithoutRecipientsShowsTheNoteOnScreen) {
    s().GLO_TipoTalonario = 3;
    s().GLO_ImprimeComprobante = true;
    s().GLO_DenominacionComprobante = "Nota de Crédito A";
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 6 WHERE TCO_TIPO = 'TA'");
    bool enviado = false;
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [](data::Session&, std::int16_t, std::int32_t, const std::string&,
                                           const std::string&, std::string&) { return false; };
    servicio.EnviarEmailCuenta = [&](data::Session&, const documents::EnvioEmailCuenta&) {
        return enviado = true;
    };
    documents::ServicioEmailSustituto sustituto(servicio);
    f().SOPTMail.setValue(true);
    host_.expectMessage("Se va a imprimir: Nota de Crédito A Nº 7.\rDesea continuar...?", ui::MsgResult::No,
                        "Atención");
    f().ImprimirNota();
    EXPECT_FALSE(enviado);
    EXPECT_TRUE(f().SOPTPantalla.value());
    EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'TA'").toInt32(),
              6);
}

// A pre-numbered book whose report is no template prints through the dot-matrix layout of that name.
TEST_P(GrabacionAjuste, ABookWithoutATemplatePrintsItsDotMatrixLayout) {
    s().GLO_TipoTalonario = 1;
    s().GLO_ReporteComprobante = "NOTACREDITO";
    host_.expectMessage("El Reporte no fue Cargado", ui::MsgResult::OK, "Advertencia");
    f().Imprimir();
}

// The note as the save expects it: a complete header, rate code 1 and the instalments typed for its
// total in its currency and rate.
class GrabarAjuste : public GrabacionAjuste {
  protected:
    void SetUp() override {
        GrabacionAjuste::SetUp();
        if (IsSkipped()) return;
        notaGrabable();
    }
    void notaGrabable() {
        f().LOC_SolounComprobante = true;
        f().FPLISucursal.setText("1");
        f().FTXTCodigoComprobante.setText("NCRE");
        f().FTXTLetracomprobante.setText("A");
        f().FPLINumeroComprobante.setText("7");
        f().FPLICodigoTasaIVA.setText("1");
        f().FTXTComprobante.setText("Nota de Crédito");
        acumulado("1210");
    }
    void acumulado(const char* total) {
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        e.FPDSImporteAcumulado.setText(total);
        e.FPDSCotizacionDolar.setText("1");
    }
    void grabar() { f().SCMDGrabar.onClick(); }
    std::int32_t filas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla); }
};
ORV_ON_BOTH_ENGINES(GrabarAjuste);

// Every check refuses with its message and focus, writes nothing and gives the button back; a note
// that passes them is saved with its audit row, and saving it again is a duplicate.
TEST_P(GrabarAjuste, TheChecksThenTheSave) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
        ui::MsgResult respuesta;
        ui::Control* foco;
    };
    const Caso casos[] = {
        {"rate 0 not confirmed", [&] { f().FPLICodigoTasaIVA.setText("0"); },
         "Confirma Comprobante con Tasa IVA 0%? ", ui::MsgResult::No, &f().FPLICodigoTasaIVA},
        {"credit invoice without the company's CBU", [&] { f().MLBLComprobanteFCE.setVisible(true); },
         "Esta confeccionando Factura Crédito electrónica y no tiene informado CBU de su Empresa",
         ui::MsgResult::OK, nullptr},
        {"instalments for another total", [&] { acumulado("1000"); },
         "No coincide Total Facturado con Total Vencimientos", ui::MsgResult::OK, &f().SCMDVencimientos},
        {"instalments at another rate",
         [&] { documents::EditorVencimientos(s()).FPDSCotizacionDolar.setText("2"); },
         "No coincide Total Facturado con Total Vencimientos", ui::MsgResult::OK, &f().SCMDVencimientos},
        {"total 0",
         [&] {
             f().FPDSTotal.setText("0");
             acumulado("0");
         },
         "Se ha encontrado diferencias en el asiento contable\rPor favor verifique y vuelva a intentar...",
         ui::MsgResult::OK, &f().FSPRImputaciones},
        {"an incomplete row",
         [&] {
             f().FSPRImputaciones.setMaxCols(MFRMVentasAjustes::ColImporte);
             f().FSPRImputaciones.setMaxRows(1);
             f().FSPRImputaciones.setText(1, MFRMVentasAjustes::ColLado, "H");
             f().FSPRImputaciones.setText(1, MFRMVentasAjustes::ColImporte, "1000");
         },
         "Verifique la completitud y corrección de los datos en renglones", ui::MsgResult::OK,
         &f().FSPRImputaciones},
        // The row an exchange difference's note fills (the grid locked) takes the currency's
        // exchange-difference account; without one it would post nowhere.
        {"a locked row without an account",
         [&] {
             f().FSPRImputaciones.setMaxCols(MFRMVentasAjustes::ColImporte);
             f().FSPRImputaciones.setMaxRows(1);
             f().FSPRImputaciones.setText(1, MFRMVentasAjustes::ColLado, "H");
             f().FSPRImputaciones.setText(1, MFRMVentasAjustes::ColImporte, "1000");
             f().FSPRImputaciones.setEnabled(false);
         },
         "No está definida la cuenta contable de Diferencia de Cotización de la moneda del comprobante.",
         ui::MsgResult::OK, &f().SCMDSalir},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        host_.expectMessage(c.mensaje, c.respuesta, "Atención");
        grabar();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        if (c.foco) {
            EXPECT_EQ(f().activeControl(), c.foco);
        }
        EXPECT_TRUE(f().SCMDGrabar.enabled());
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES") + filas("AUDITORIA"), 0);
        f().SCMDSalir.setFocus();  // away from the field, whose own checks are not these
        f().FPLICodigoTasaIVA.setText("1");
        f().MLBLComprobanteFCE.setVisible(false);
        f().FPDSTotal.setText("1210");
        f().FSPRImputaciones.setMaxRows(0);
        f().FSPRImputaciones.setEnabled(true);
        acumulado("1210");
    }

    grabar();
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 1);
    EXPECT_EQ(filas("IECTASCTES"), 1);
    db::RecordSet a = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["AUD_INFORMACION"].toText(), "NCRE A 0001-00000007 (01-000100) Cuenta 100");
    EXPECT_EQ(a["AUD_OPERACION"].toText(), "A");
    EXPECT_EQ(a["AUD_TABLA"].toText(), "Nota de Crédito");
    EXPECT_EQ(a["AUD_ASIENTO"].toInt32(), 501);
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_FALSE(s().GLO_EditorVencimientos);  // the editor goes with the saved note

    // The same note again: the key's values are bound, the apostrophe of a code included.
    cuotas({{"05/04/2024", "1210"}});
    acumulado("1210");
    host_.expectMessage("El Comprobante ya se encuentra Registrado", ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(f().activeControl(), &f().FPLISucursal);
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 1);
    f().FTXTCodigoComprobante.setText("N'CR");
    grabar();
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 2);
}

// An electronic note: AFIP's number and CAE are obtained before the transaction; a failure in the
// second gross-income register row (its certificate counter is exhausted) rolls the whole note back,
// names the step and tells the number AFIP authorised; the form keeps the note and the kept CAE stays,
// so the next save stores that number and CAE, releases the kept row and loads the QR image.
TEST_P(GrabarAjuste, AFailedElectronicSaveKeepsItsCAEForTheNextTry) {
    const std::filesystem::path carpeta = prueba::scratchFolder("ajuste_qr");
    s().GLO_PathWSFE = carpeta.string();
    s().GLO_CuitEmpresa = "20111111112";
    for (const char* tipo : {"XA", "TA"})
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value("NCRE")},
                      {"TCC_LETRA", Value("A")},
                      {"tcc_denominacion", Value("Nota de crédito")},
                      {"TCC_CLASEMOV", Value(i16(2))},
                      {"TCC_AFECTACION", Value("H")}});
    admin->execute(
        "UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3, TCO_DOCCONTABLE = 3, TCO_CODIGOFECHA = 0 WHERE "
        "TCO_TIPO = 'TA'");
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_TOPE = 501 WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    s().GLO_TipoComprobante = "XA";
    s().GLO_TipoTalonario = 3;
    f().DiscriminaIVA = true;
    f().FPLIDNICUIT.setText("80");
    f().FMSKDnicuit.setText("20-12345678-6");
    f().Totales.NetoGravado = 1000;
    f().Totales.ImporteIVA = 210;
    f().Totales.AlicuotaIVA = 21;
    percepciones(
        {{"IB_PERCEPCION_002_0000_B1900", "30", "3"}, {"IB_PERCEPCION_013_0000_C1000", "25", "2.5"}});
    f().FPDSTotal.setText("1265");
    acumulado("1265");
    cuotas({{"05/04/2024", "1265"}});
    const std::filesystem::path qr = carpeta / "QR_20111111112_TA000100000088.jpg";
    int pedidos = 0;
    // As the CAE request does: the CAE kept at once, the QR image left in the folder.
    f().SolicitarComprobante = [&](documents::ComprobanteWSFE& c) {
        ++pedidos;
        c.CbteNro = 88;
        c.CbteFch = db::DateTime::date(2024, 3, 6);
        c.CAE = "74123456789012";
        c.CAEFchVto = db::DateTime::date(2024, 3, 16);
        documents::CAEPendiente g;
        g.CbteTipo = c.CbteTipo;
        g.PtoVta = c.PtoVta;
        g.CbteNro = c.CbteNro;
        g.NombrePC = s().GLO_NombrePC;
        g.CAE = c.CAE;
        g.FechaComprobante = c.CbteFch;
        g.CAEFchVto = c.CAEFchVto;
        EXPECT_TRUE(documents::GuardarCAEPendiente(s(), g));
        std::ofstream(qr, std::ios::binary) << "JPEG";
        return true;
    };
    host_.expectMessage("El Numerador NUMERADOR_CERTIFICADOS supera el límite asignado.", ui::MsgResult::OK,
                        "Numerador Agotado");
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    host_.expectMessage("AFIP autorizó el comprobante 0001-00000088 con C.A.E. 74123456789012",
                        ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    for (const char* t : {"FACTURAVENTACABEZA", "FACTURAVENTAQR", "IECTASCTES", "IECTASCTESIM",
                          "IETIPOSENTRETEN", "AUDITORIA"})
        EXPECT_EQ(filas(t), 0) << t;
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'"),
              500);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"),
              500);
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 1);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "88");
    EXPECT_EQ(f().FPDSTotal.value(), "1265");
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    EXPECT_TRUE(s().GLO_EditorVencimientos);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));

    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = NULL");
    s().GLO_TipoComprobante = "XA";
    grabar();
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    db::RecordSet r = cabeza();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["FVE_TIPOCOMPROBANTE"].toText(), "TA");
    EXPECT_EQ(r["FVE_NUMEROCOMPROBANTE"].toInt32(), 88);
    EXPECT_EQ(r["FVE_CAI"].toText(), "74123456789012");
    EXPECT_EQ(filas("IETIPOSENTRETEN"), 2);
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
    EXPECT_EQ(business::LeerArchivoDeCampo(*admin, "FACTURAVENTAQR", "QR_IMAGENQR",
                                           "QR_NUMEROCOMPROBANTE = 88", {}),
              std::optional<std::string>("JPEG"));
    EXPECT_FALSE(std::filesystem::exists(qr));
}

// The electronic note against the fake AFIP: the credit note "TA" (AFIP's 3) of net 1000 and its VAT,
// to a receiver with a CUIT.
class CAEAjuste : public GrabarAjuste {
  protected:
    void SetUp() override {
        GrabarAjuste::SetUp();
        if (IsSkipped()) return;
        afip.Preparar(s(), *admin);
        // A registered taxpayer, AFIP's condition 1.
        prueba::fila(*admin, "CONDICIONIVA",
                     {{"IVA_CODIGO", Value(i16(1))},
                      {"IVA_DESCRIPCION", Value("Responsable Inscripto")},
                      {"IVA_CODIGOAFIP", Value(i16(1))}});
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1 WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        for (const char* tipo : {"XA", "TA"})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value(tipo)},
                          {"TCC_CODIGO", Value("NCRE")},
                          {"TCC_LETRA", Value("A")},
                          {"tcc_denominacion", Value("Nota de crédito")},
                          {"TCC_CLASEMOV", Value(i16(2))},
                          {"TCC_AFECTACION", Value("H")}});
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3, TCO_DOCCONTABLE = 3, TCO_CODIGOFECHA = 0 WHERE "
            "TCO_TIPO = 'TA'");
        wsfe.setLast(1, 3, 87);
        electronica();
    }
    void electronica() {
        s().GLO_TipoComprobante = "XA";
        s().GLO_TipoTalonario = 3;
        f().DiscriminaIVA = true;
        f().FPLIDNICUIT.setText("80");
        f().FMSKDnicuit.setText("20-12345678-6");
        f().Totales.NetoGravado = 1000;
        f().Totales.ImporteIVA = 210;
        f().Totales.AlicuotaIVA = 21;
        f().RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        f().SolicitarComprobante = afip.Enviador(s());
    }
    prueba::AfipDePrueba afip{"ajustes_wsfe"};
    testnet::FakeWsfe& wsfe = afip.wsfe;
};
ORV_ON_BOTH_ENGINES(CAEAjuste);

// Cut short at each point between the CAE request and the commit, then saved again: the retry asks
// AFIP for no CAE, AFIP holds the note once, and it is stored once with AFIP's number and CAE.
TEST_P(CAEAjuste, AnInterruptedAuthorisationOrSaveAsksAfipOnce) {
    long long numero = 88;
    for (const prueba::CasoCorteCAE& k : prueba::kCortesCAE) {
        SCOPED_TRACE(k.caso);
        nuevaNota();
        notaGrabable();
        electronica();
        {
            prueba::CorteDeCAE corte(k.corte, wsfe, s(), "ALTA_IECTASCTES");
            corte.Esperar(host_, [&] {
                host_.expectMessage(kGrabar, ui::MsgResult::OK);
                host_.expectMessage(
                    "AFIP autorizó el comprobante " + prueba::NumeroAFIP(1, numero) + " con C.A.E. ",
                    ui::MsgResult::OK, "Atención");
            });
            grabar();
            EXPECT_EQ(host_.pendingAnswers(), 0u);
        }
        EXPECT_EQ(filas("FACTURAVENTACABEZA"), numero - 88);
        const int pedidos = wsfe.requestCount("FECAESolicitar");
        s().GLO_TipoComprobante = "XA";
        grabar();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos);
        db::RecordSet r =
            admin->query("SELECT FVE_CAI FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = ?",
                         {Value(static_cast<std::int32_t>(numero))});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText(), wsfe.voucher(1, 3, numero)->cae);
        EXPECT_EQ(wsfe.last(1, 3), numero);
        EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
        ++numero;
    }
}

// A note loaded for deletion: with differences to unhook only unhooked (the note stays) under an audit
// row "M"; else deleted with its movements, and its differences unmarked, or with option 138 "1" its
// applications removed instead.
TEST_P(GrabarAjuste, DeletingOrUnhookingAStoredNote) {
    auto marcar = [&] {
        admin->execute("DELETE FROM IECTASCTESDC");
        prueba::fila(*admin, "IECTASCTESDC",
                     {{"DDC_TIPOENTIDAD", Value(i16(1))},
                      {"DDC_CODIGOUEN", Value(i16(1))},
                      {"DDC_CODIGOMAE", Value(100)},
                      {"DDC_CODIGOCTACTE", Value(1)},
                      {"DDC_TIPOCONCTACTE", Value("FA")},
                      {"DDC_CONCEPTOCTACTE", Value("FVTA")},
                      {"DDC_LETRACBANTE", Value("A")},
                      {"DDC_PUNTOVENTACBANTE", Value(i16(1))},
                      {"DDC_NUMEROCBANTE", Value(3)},
                      {"DDC_FECHACBANTE", Value(db::DateTime::date(2024, 2, 1))},
                      {"DDC_CUOTA", Value(i16(1))},
                      {"DDC_NUMERODC", Value(i16(1))},
                      {"DDC_APL_TIPOCONCTACTE", Value("TA")},
                      {"DDC_APL_CONCEPTOCTACTE", Value("NCRE")},
                      {"DDC_APL_LETRACBANTE", Value("A")},
                      {"DDC_APL_PUNTOVENTACBANTE", Value(i16(1))},
                      {"DDC_APL_NUMEROCBANTE", Value(7)},
                      {"DDC_APL_FECHACBANTE", Value(kFecha)}});
        admin->execute("DELETE FROM iectasctesdcapl");
        prueba::fila(*admin, "iectasctesdcapl",
                     {{"dca_codigouen", Value(i16(1))},
                      {"dca_codigomae", Value(100)},
                      {"dca_apl_tipoconctacte", Value("TA")},
                      {"dca_apl_conceptoctacte", Value("NCRE")},
                      {"dca_apl_letracbante", Value("A")},
                      {"dca_apl_puntoventacbante", Value(i16(1))},
                      {"dca_apl_numerocbante", Value(7)},
                      {"dca_apl_fechacbante", Value(kFecha)}});
        admin->execute("DELETE FROM AUDITORIA");
    };
    auto nueva = [&] {
        f().ModoOperacion = "A";
        cuotas({{"05/04/2024", "1210"}});
        acumulado("1210");
        grabar();
        ASSERT_EQ(filas("FACTURAVENTACABEZA"), 1);
        marcar();
        f().ModoOperacion = "B";
        f().SucursalAsiento = 0;
        f().NumeroAsiento = 0;
    };
    auto marcada = [&] { return !admin->scalar("SELECT DDC_APL_NUMEROCBANTE FROM IECTASCTESDC").isNull(); };

    nueva();
    f().Desenganchar = true;
    grabar();
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 1);
    EXPECT_FALSE(marcada());
    db::RecordSet a = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["AUD_OPERACION"].toText(), "M");
    EXPECT_EQ(
        a["AUD_INFORMACION"].toText(),
        std::string("NCRE A 0001-00000007 (01-000100) Desengancha Comprobantes Asociados").substr(0, 50));

    // Deleted as opened from the vouchers' list: the session holds no selection of differences.
    marcar();
    f().Desenganchar = false;
    s().GLO_DifCambioSeleccionadas.clear();
    grabar();
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES"), 0);
    EXPECT_FALSE(marcada());
    EXPECT_EQ(filas("iectasctesdcapl"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);

    // The settling register's rows go by the account's UEN, whichever UEN the station works in.
    prueba::opcion(*admin, 1, 138, "1");
    nueva();
    s().GLO_CodigoUEN = 9;
    grabar();
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES"), 0);
    EXPECT_TRUE(marcada());
    EXPECT_EQ(filas("iectasctesdcapl"), 0);
}

// Deleting a note with its journal entry marks the entry deleted (kept, with the day of the deletion);
// a step that fails on the way, from the header's deletion to the entry's marking last of all, leaves
// every row as it was.
TEST_P(GrabarAjuste, DeletingANoteWithItsEntryOrFailingHalfWay) {
    grabar();
    ASSERT_EQ(filas("FACTURAVENTACABEZA"), 1);
    ASSERT_EQ(cabeza()["FVE_ASIENTO"].toInt32(), 501);
    // The note's entry, as a branch with an accounting model writes it.
    prueba::fila(*admin, "IECTBASIENTO",
                 {{"ASE_SUCURSAL", Value(i16(1))},
                  {"ASE_NUMEROASIENTOINT", Value(501)},
                  {"ASE_DOCCONTABLE", Value("AJV")},
                  {"ASE_FECHA", Value(kFecha)}});
    for (int n : {1, 2})
        prueba::fila(*admin, "IECTBASIENTODET",
                     {{"ASD_SUCURSAL", Value(i16(1))},
                      {"ASD_NUMEROASIENTOINT", Value(501)},
                      {"ASD_NROSECUENCIA", Value(n)},
                      {"ASD_COLUMNA", Value(n == 1 ? "D" : "H")},
                      {"ASD_CUENTAFISICA", Value(n == 1 ? "11" : "41")},
                      {"ASD_TOTAL", Value(1210.0)}});
    auto paraBorrar = [&] {
        f().ModoOperacion = "B";
        f().Desenganchar = false;
        f().SucursalAsiento = 1;
        f().NumeroAsiento = 501;
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    };
    auto baja = [&] {
        const db::Value v = admin->scalar(
            "SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 501");
        return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
    };
    const std::string sinBaja = baja();
    const std::int32_t antes =
        filas("FACTURAVENTACABEZA") + filas("IECTASCTES") + filas("IECTASCTESIM") + filas("IECTBASIENTODET");
    for (const char* paso : {"BAJA_FACTURAVENTA", "BAJA_IECTASCTESIM_TOT", "Baja_Logica_Asientos"}) {
        SCOPED_TRACE(paso);
        paraBorrar();
        prueba::CatalogoConFalla catalogo(paso, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.answer(ui::MsgResult::OK);
        grabar();
        s().Catalogo = propio;
        ASSERT_FALSE(host_.messages().empty());
        EXPECT_NE(host_.messages().back().box.text.find(kGrabar), std::string::npos);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
        EXPECT_TRUE(f().SCMDGrabar.enabled());
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES") + filas("IECTASCTESIM") +
                      filas("IECTBASIENTODET"),
                  antes);
        EXPECT_EQ(baja(), sinBaja);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 0);
    }

    paraBorrar();
    grabar();
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 501"), 1);
    EXPECT_EQ(baja(), "20/03/2024");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_ASIENTO = 501"), 1);
}

// Releasing the vouchers a deleted note stood for does not decide the deletion: refused, the save box
// names the refused call and the note is deleted all the same, with its movements, under its audit row.
TEST_P(GrabarAjuste, ADeletionGoesOnWhenReleasingItsPendingVouchersIsRefused) {
    grabar();
    ASSERT_EQ(filas("FACTURAVENTACABEZA"), 1);
    ASSERT_EQ(filas("IECTASCTES"), 1);
    admin->execute("DELETE FROM AUDITORIA");
    f().ModoOperacion = "B";
    f().Desenganchar = false;
    f().SucursalAsiento = 0;
    f().NumeroAsiento = 0;
    prueba::CatalogoConFalla catalogo("MODI_NODEBCREPENDIENTES", 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    host_.expectMessage(kGrabar, ui::MsgResult::OK);
    grabar();
    s().Catalogo = propio;
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    ASSERT_NE(host_.lastMessage(), nullptr);
    EXPECT_NE(host_.lastMessage()->text.find("MODI_NODEBCREPENDIENTES"), std::string::npos)
        << host_.lastMessage()->text;
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("IECTASCTES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

// Two stations saving notes at once, each on its own connection, take different entry numbers: the
// second waits for the first one's save.
TEST_P(GrabarAjuste, TwoStationsTakeDifferentEntryNumbers) {
    auto otra = estacion("LUIS", "PC-LUIS");
    data::Session& s2 = **otra;
    for (data::Session* x : {&s(), &s2}) {
        x->GLO_ParametrosIE = s().GLO_ParametrosIE;
        x->GLO_Subsistema = s().GLO_Subsistema;
        x->GLO_UenProceso = s().GLO_UenProceso;
        x->GLO_FechaResto = s().GLO_FechaResto;
        x->GLO_CodigoUEN = 1;
        x->GLO_TipoComprobante = "TA";
        x->GLO_CodigoComprobante = "NCRE";
        x->GLO_LetraComprobante = "A";
        x->GLO_SucursalComprobante = 1;
        x->GLO_FechaComprobante = kFecha;
        x->GLO_UenCuentaComprobante = 1;
        x->GLO_CodigoCuentaComprobante = 100;
        x->GLO_Prenumerado = false;
    }
    s().GLO_NumeroComprobante = 7;
    s2.GLO_NumeroComprobante = 8;
    MFRMVentasAjustes segunda(s2);
    for (auto [form, numero] : {std::pair{&f(), "7"}, {&segunda, "8"}}) {
        form->ModoOperacion = "A";
        form->FPLICodigoUENCta.setText("1");
        form->FPLICodigoCuenta.setText("100");
        form->FTXTNombre.setText("Cuenta 100");
        form->FPDTFecha.setText("05/03/2024");
        form->FPDSCotizacionDolar.setText("1");
        form->FPLINumeroComprobante.setText(numero);
        form->FPDSIVA.setText("210");
        form->FPDSTotal.setText("1210");
    }
    bool ok2 = false;
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCabeza());
        prueba::EstacionEnHilo t([&] {
            data::TransaccionGrabacion g2(s2);
            ok2 = segunda.GrabarAltaCabeza() && g2.CommitTrans();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(grabacion.CommitTrans());
        t.terminar();
    }
    EXPECT_TRUE(ok2);
    EXPECT_EQ(f().NumeroAsiento, 501);
    EXPECT_EQ(segunda.NumeroAsiento, 502);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT FVE_ASIENTO) FROM FACTURAVENTACABEZA"), 2);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"),
              502);
}

// A note made on behalf of others whose UEN's settlement counter has no number left: "Grabar" tells it
// naming the counter, in that one box; nothing is written, the counter stays, and the form keeps the
// note for another try, which saves it once the Administrator raised the limit.
TEST_P(GrabarAjuste, ASettlementCounterWithNoNumberLeftStopsTheSave) {
    s().GLO_TipoComprobante = "CA";
    s().GLO_CuentaYOrden = "S";
    cuotas({{"05/04/2024", "1210"}});
    prueba::fila(*admin, "LIQUIDACIONESNUM",
                 {{"LNU_CODIGOUEN", Value(i16(1))}, {"LNU_VALOR", Value(9)}, {"LNU_TOPE", Value(9)}});
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "El numerador de liquidaciones de la UEN 1 no tiene más números: ya dio el 9, su número "
        "final.\r\nSolicite mas números a su Administrador y luego reintente.\r\nNo se grabó nada.",
        ui::MsgResult::OK, "Numerador Agotado");
    const std::size_t cajas = host_.messages().size();
    grabar();
    EXPECT_EQ(host_.messages().size(), cajas + 1) << "no save error box after it";
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    for (const char* t : {"LIQUIDACIONCTAORDENCABEZA", "IECTASCTES", "IECTBASIENTO", "AUDITORIA"})
        EXPECT_EQ(filas(t), 0) << t;
    EXPECT_EQ(contar("SELECT LNU_VALOR FROM LIQUIDACIONESNUM"), 9);
    EXPECT_TRUE(f().SCMDGrabar.enabled());

    admin->execute("UPDATE LIQUIDACIONESNUM SET LNU_TOPE = 10");
    grabar();
    EXPECT_EQ(contar("SELECT LCA_NUMEROLIQUIDACION FROM LIQUIDACIONCTAORDENCABEZA"), 10);
    EXPECT_EQ(contar("SELECT LNU_VALOR FROM LIQUIDACIONESNUM"), 10);
}

// A save refused after the header drew its numbers (the book's next one, the entry's) rolls back and
// leaves the form as typed: neither number shows, and the next try draws both again.
TEST_P(GrabarAjuste, AFailedSaveShowsNoNumberItDrew) {
    s().GLO_Prenumerado = true;
    {
        prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.answer(ui::MsgResult::OK);
        grabar();
        s().Catalogo = propio;
    }
    ASSERT_FALSE(host_.messages().empty());
    EXPECT_NE(host_.messages().back().box.text.find(kGrabar), std::string::npos);
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "7");
    EXPECT_EQ(f().SucursalAsiento, 0);
    EXPECT_EQ(f().NumeroAsiento, 0);
    EXPECT_TRUE(f().SCMDGrabar.enabled());

    grabar();
    EXPECT_EQ(cabeza()["FVE_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "42");
    EXPECT_EQ(f().NumeroAsiento, 501);
}

}  // namespace
