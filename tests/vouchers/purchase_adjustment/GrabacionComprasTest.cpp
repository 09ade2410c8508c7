// The purchase adjustment note's save, run on the company database and read back: the perception
// register rows with their certificates, an instalment on the other side, a branch without entries,
// the journal entry's input lines, a numerator that refuses, a failed audit row and the deletion.
#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "tests/business/journal/Contabilidad.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/VencimientosAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

using namespace retenciones;
using vouchers::MFRMComprasAjustes;

const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
constexpr const char* kCompras = "00005000010000100001000010000000000";  // 5.01.01.01.01

class GrabacionCompras : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        for (const auto& [codigo, oficial] : {std::pair{1900, "1900"}, {2000, "2000"}, {3000, "3000"}})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", Value(codigo)},
                          {"CPT_CODIGOOFICIAL", Value(oficial)},
                          {"CPT_DESCRIPCION", Value(std::string("Ciudad ") + oficial)}});
        s().GLO_CodigoUEN = 1;
        s().GLO_TipoComprobante = "CA";
        s().GLO_AfectacionComprobante = "D";
        s().GLO_ClaseMovimiento = 3;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_DocContable = "";
        f_ = std::make_unique<MFRMComprasAjustes>(s());
        f().ModoOperacion = "A";
        f().FTXTCodigoComprobante.setText("NDEB");
        f().FTXTLetracomprobante.setText("A");
        f().FPLISucursal.setText("3");
        f().FPLINumeroComprobante.setText("77");
        f().FPLICodigoUENCta.setText("1");
        f().FPLICodigoCuenta.setText("100");
        f().FTXTNombre.setText("Cuenta 100");
        f().FPDTFecha.setText("05/03/2024");
        f().FPDSCotizacionDolar.setText("1");
        f().FTXTCAI.setText("12345678901234");
        f().FPDTVtoCAI.setText("30/06/2024");
        f().FTXTCompFiscal.setText("N");
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'Mitre', MAE_NUMERO = '120', MAE_PISO = NULL, "
            "MAE_DEPTO = '', MAE_CODIGOPOSTAL = 1900 WHERE MAE_CODIGO = 100");
        f().RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        f().RsCodigoPostal = admin->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = 1900");
        importes("1000", "210", "0", "1210");
        cuotas({{"05/04/2024", "1210"}});
        f().FSPRImputaciones.setMaxRows(1);
        f().FSPRImputaciones.setText(1, 1, "5.01.01.01.01");
        f().FSPRImputaciones.setText(1, 3, "H");
        f().FSPRImputaciones.setText(1, 4, "1000");
    }
    void TearDown() override {
        f_.reset();
        Retenciones::TearDown();
    }
    MFRMComprasAjustes& f() { return *f_; }
    void importes(const char* subtotal, const char* iva, const char* iibb, const char* total) {
        f().FPDSSubtotal.setText(subtotal);
        f().FPDSIVA.setText(iva);
        f().FPDSAcrecIVA.setText("0");
        f().FPDSPercIVa.setText("0");
        f().FPDSPercIIBB.setText(iibb);
        f().FPDSTotal.setText(total);
    }
    void cuotas(std::vector<std::pair<const char*, const char*>> filas) {
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        ui::Grid& g = e.FSPRVencimientos;
        g.setMaxRows(static_cast<int>(filas.size()));
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            g.setText(i + 1, e.ColVencimiento, filas[i].first);
            g.setText(i + 1, e.ColImporteMoneda, filas[i].second);
            g.setText(i + 1, e.ColImporte, filas[i].second);
        }
        e.FTXTDescripcion.setText("Ajuste compra");
    }
    // The perception grid's jurisdictions: logical key and amount.
    void jurisdicciones(std::vector<std::pair<const char*, const char*>> filas) {
        ui::Grid& g = f().FSPRPercepciones;
        g.setMaxRows(static_cast<int>(filas.size()));
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            g.setText(i + 1, MFRMComprasAjustes::ColPercDescripcion, "Provincia");
            g.setText(i + 1, MFRMComprasAjustes::ColPercClave, filas[i].first);
            g.setText(i + 1, MFRMComprasAjustes::ColPercImporte, filas[i].second);
        }
    }
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }

    std::unique_ptr<MFRMComprasAjustes> f_;
};
ORV_ON_BOTH_ENGINES(GrabacionCompras);

// Three jurisdictions with 10.00, 0 and 5.00: two register rows, each with its own certificate and
// its jurisdiction's postal code; the base is the subtotal; the address leaves empty parts out.
TEST_P(GrabacionCompras, TheGrossIncomePerceptionRowsByJurisdiction) {
    jurisdicciones(
        {{"IB_PERCEPCION_01900", "10.00"}, {"IB_PERCEPCION_02000", "0"}, {"IB_PERCEPCION_03000", "5.00"}});
    importes("1000", "210", "15.00", "1225");
    cuotas({{"05/04/2024", "1225"}});
    ASSERT_TRUE(f().GrabarNota());
    db::RecordSet r = admin->query(
        "SELECT PRR_IDCERTIFICADO, PRR_CODIGOPOSTAL, PRR_CODCOMRETENCION, PRR_BASERETENCION, "
        "PRR_TOTALRETENCION, "
        "PRR_DOMICILIOCERTIFICADO FROM IETIPOSENTRETEN ORDER BY PRR_CODIGOPOSTAL");
    std::set<std::int32_t> certificados;
    const std::pair<int, double> esperadas[] = {{1900, 10}, {3000, 5}};
    for (const auto& [postal, importe] : esperadas) {
        ASSERT_FALSE(r.eof());
        certificados.insert(r["PRR_IDCERTIFICADO"].toInt32());
        EXPECT_EQ(r["PRR_CODIGOPOSTAL"].toInt32(), postal);
        EXPECT_EQ(r["PRR_CODCOMRETENCION"].toText(), "E3895");
        EXPECT_DOUBLE_EQ(r["PRR_BASERETENCION"].toDouble(), 1000);
        EXPECT_DOUBLE_EQ(r["PRR_TOTALRETENCION"].toDouble(), importe);
        EXPECT_EQ(r["PRR_DOMICILIOCERTIFICADO"].toText(),
                  "Mitre 120 (" + std::to_string(postal) + ") Ciudad " + std::to_string(postal));
        r.moveNext();
    }
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(certificados.size(), 2u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURACOMPRACABEZA"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), 3);
}

// A negative instalment is written on the other side with its amounts positive.
TEST_P(GrabacionCompras, ANegativeInstalmentFlipsItsSide) {
    cuotas({{"05/04/2024", "1300"}, {"05/05/2024", "-90"}});
    ASSERT_TRUE(f().GrabarNota());
    db::RecordSet r =
        admin->query("SELECT DEU_AFECTACION, DEU_IMPORTELOCAL FROM IECTASCTES ORDER BY DEU_CUOTA");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["DEU_AFECTACION"].toText(), "D");
    EXPECT_DOUBLE_EQ(r["DEU_IMPORTELOCAL"].toDouble(), 1300);
    r.moveNext();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["DEU_AFECTACION"].toText(), "H");
    EXPECT_DOUBLE_EQ(r["DEU_IMPORTELOCAL"].toDouble(), 90);
}

// A branch that keeps its entries by hand: entry 0/0 and no register rows, but the movements and
// the tax detail.
TEST_P(GrabacionCompras, ABranchWithoutEntries) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
    f().FPDSPercIVa.setText("30");
    ASSERT_TRUE(f().GrabarNota());
    db::RecordSet r = admin->query("SELECT FCO_SUCURSAL, FCO_ASIENTO, FCO_CAI FROM FACTURACOMPRACABEZA");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["FCO_SUCURSAL"].toInt32(), 0);
    EXPECT_EQ(r["FCO_ASIENTO"].toInt32(), 0);
    EXPECT_EQ(r["FCO_CAI"].toText(), "12345678901234");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), 3);
}

// A numerator that cannot give a number fails the whole save under the header's step, its box then
// "No se grabó nada." and no more; a failed audit row fails it too. Nothing is left written, and the
// form keeps what was typed.
TEST_P(GrabacionCompras, ARefusedNumberOrAuditRollsEverythingBack) {
    struct Caso {
        const char* nombre;
        const char* preparar;
        const char* deshacer;
        const char* paso;
        const char* titulo;  // the first box shown (empty: any)
        int cajas;           // the boxes the failure shows
    };
    const Caso casos[] = {
        {"numerador", "UPDATE IESUCURSALESNUM SET SUN_TOPE = 500 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'",
         "UPDATE IESUCURSALESNUM SET SUN_TOPE = 999999", "GrabarAltaCabeza", "Numerador Agotado", 2},
        {"auditoria", "ALTER TABLE AUDITORIA RENAME TO AUDITORIA_X",
         "ALTER TABLE AUDITORIA_X RENAME TO AUDITORIA", nullptr, "", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        const std::size_t antes = host_.messages().size();
        host_.expectMessage("", ui::MsgResult::OK, c.titulo);
        for (int i = 1; i < c.cajas; ++i) host_.answer(ui::MsgResult::OK);
        EXPECT_FALSE(f().GrabarNota());
        EXPECT_EQ(host_.messages().size() - antes, static_cast<std::size_t>(c.cajas));
        if (c.paso) {
            EXPECT_EQ(s().ProcesoGrabacion, c.paso);
            EXPECT_EQ(host_.messages().back().box.text, "No se grabó nada.");
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURACOMPRACABEZA"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), 0);
        EXPECT_EQ(f().FPDSTotal.text(), "1210.00");
        admin->execute(c.deshacer);
    }
}

// The journal entry's input lines: the creditor from the pesos "FACTURAS_A_PAGAR" account when there
// is no account, the purchases without VAT as "COMPRAS_NOGRAVADOS" (with VAT "COMPRAS"), jurisdictions
// as lines of their own keys for the ones with an amount (cents too) and no "IB_PERCEPCION"; one
// gross-income amount is one "IB_PERCEPCION" line.
TEST_P(GrabacionCompras, TheJournalEntryLines) {
    prueba::fila(*admin, "IEMONEDASCTAS",
                 {{"MOC_SUCURSAL", Value(i16(1))},
                  {"MOC_CODIGO", Value(i16(1))},
                  {"MOC_CLAVE", Value("FACTURAS_A_PAGAR")},
                  {"MOC_CUENTAFISICA", Value(kCompras)}});
    f().FPLICodigoCuenta.setText("0");
    struct Caso {
        const char* nombre;
        const char *iva, *iibb, *total;
        std::vector<std::pair<const char*, const char*>> jurisdicciones;
        std::vector<std::string> claves;
    };
    const Caso casos[] = {
        {"sin IVA, tres jurisdicciones",
         "0",
         "15",
         "1015",
         {{"IB_PERCEPCION_01900", "10"}, {"IB_PERCEPCION_02000", "0"}, {"IB_PERCEPCION_03000", "5"}},
         {"ACREEDORES_POR_COMPRAS", "COMPRAS_NOGRAVADOS", "IVA", "IVA_PERCEPCION", "IB_PERCEPCION_01900",
          "IB_PERCEPCION_03000"}},
        {"con IVA, una percepcion",
         "210",
         "15",
         "1225",
         {},
         {"ACREEDORES_POR_COMPRAS", "COMPRAS", "IVA", "IVA_PERCEPCION", "IB_PERCEPCION"}},
        {"centavos en una jurisdiccion",
         "0",
         "0.50",
         "1000.50",
         {{"IB_PERCEPCION_01900", "0"}, {"IB_PERCEPCION_02000", "0.50"}},
         {"ACREEDORES_POR_COMPRAS", "COMPRAS_NOGRAVADOS", "IVA", "IVA_PERCEPCION", "IB_PERCEPCION_02000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        importes("1000", c.iva, c.iibb, c.total);
        jurisdicciones(c.jurisdicciones);
        std::int32_t n = 0;
        f().Llenar_Linea_Asiento(n);
        std::vector<std::string> claves;
        for (const auto& r : f().RenglonesAsiento) claves.push_back(r.ASD_CLAVELOGICAMODELO);
        EXPECT_EQ(claves, c.claves);
        EXPECT_EQ(f().RenglonesAsiento[0].ASD_CUENTAFISICA, kCompras);
        EXPECT_EQ(f().RenglonesAsiento[0].ASD_COLUMNA, "D");
        EXPECT_EQ(n, static_cast<std::int32_t>(c.claves.size()));
    }
}

// The deletion removes the header, movements and tax detail in one transaction and marks the journal
// entry (here a branch's first, number 1) deleted on the session's date; a failure in it leaves
// everything as it was.
TEST_P(GrabacionCompras, TheDeletionRemovesEveryRowOrNothing) {
    asientostest::cargarModelos(*admin);
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (1, 'FACVE', 'D', 5, "
        "'ACREEDORES_POR_COMPRAS', 0, '00001000010000100000000000000000000'), (1, 'FACVE', 'H', 6, "
        "'COMPRAS', 0, NULL), (1, 'FACVE', 'H', 7, 'IVA_PERCEPCION', 0, NULL), (1, 'FACVE', 'H', 8, "
        "'IB_PERCEPCION', 0, NULL)");
    s().GLO_DocContable = "FACVE";
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
    const auto baja = [&](int numero = 1) {
        const db::Value v = admin->scalar(
            "SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = " +
            std::to_string(numero));
        return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
    };
    ASSERT_TRUE(f().GrabarNota());
    ASSERT_EQ(baja(), "01/01/1900");
    ASSERT_EQ(contar("SELECT COUNT(*) FROM FACTURACOMPRACABEZA"), 1);
    f().ModoOperacion = "B";
    // The register rows cannot be deleted: the deletion fails and nothing goes.
    admin->execute("ALTER TABLE IETIPOSENTRETEN RENAME TO IETIPOSENTRETEN_X");
    host_.answer(ui::MsgResult::OK);
    EXPECT_FALSE(f().GrabarNota());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURACOMPRACABEZA"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 1);
    admin->execute("ALTER TABLE IETIPOSENTRETEN_X RENAME TO IETIPOSENTRETEN");
    EXPECT_EQ(baja(), "01/01/1900");
    ASSERT_TRUE(f().GrabarNota());
    for (const char* tabla : {"FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN"})
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tabla), 0) << tabla;
    EXPECT_EQ(baja(), "20/03/2024");

    // Entry 501 of branch 1: the deletion marks that one, by its branch and its number.
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
    f().ModoOperacion = "A";
    ASSERT_TRUE(f().GrabarNota());
    ASSERT_EQ(baja(501), "01/01/1900");
    f().ModoOperacion = "B";
    ASSERT_TRUE(f().GrabarNota());
    EXPECT_EQ(baja(501), "20/03/2024");
}

// The same letter, point of sale and number of the supplier's CUIT and class: refused on the same
// date; on another date the user is asked and may go on (here to the instalments' check).
TEST_P(GrabacionCompras, ADuplicateOfTheSuppliersVoucher) {
    ASSERT_TRUE(f().GrabarNota());
    host_.expectMessage("Hay Comprobantes que ya se encuentran Registrados: ", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f().ValidarGrabacion());
    f().FPDTFecha.setText("06/03/2024");
    host_.expectMessage("Está seguro que desea CONTINUAR..?", ui::MsgResult::Yes, "Atención");
    host_.expectMessage("No coincide Total Facturado con Total Vencimientos", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f().ValidarGrabacion());
}

// A note dated in a closed VAT period registers its VAT perception in the first open period.
TEST_P(GrabacionCompras, AClosedVatPeriodRegistersInTheFirstOpenOne) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202403'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    s().GLO_SubdiarioIva = "C";
    importes("1000", "210", "0", "1240");
    f().FPDSPercIVa.setText("30");
    cuotas({{"05/04/2024", "1240"}});
    ASSERT_TRUE(f().GrabarNota());
    db::RecordSet r =
        admin->query("SELECT PRR_ANIOMES, PRR_CODCOMRETENCION, PRR_IDCERTIFICADO FROM IETIPOSENTRETEN");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["PRR_ANIOMES"].toText(), "202404");
    EXPECT_EQ(r["PRR_CODCOMRETENCION"].toText(), "E3337");
    EXPECT_EQ(r["PRR_IDCERTIFICADO"].toInt32(), 501);
}

// A note with a VAT perception in the purchases book of a company whose last closed purchases period
// is not a month: the save is refused with the setting named before anything is written (no number
// drawn), and the form keeps what was typed, so that once the setting is mended the same form saves.
// Left empty, no month is closed: the note is registered in its own month.
TEST_P(GrabacionCompras, APurchasesPeriodThatIsNoMonthRefusesTheSaveBeforeAnyWrite) {
    s().GLO_SubdiarioIva = "C";
    importes("1000", "210", "0", "1240");
    f().FPDSPercIVa.setText("30");
    cuotas({{"05/04/2024", "1240"}});
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '2023AB'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        business::FaltaPeriodoIva(business::PeriodosIvaSesion(s()), "C"), ui::MsgResult::OK,
                        "Atención");
    EXPECT_FALSE(f().GrabarNota());
    EXPECT_NE(host_.lastMessage()->text.find("PAR_GEN_ANIOMESIVACOMPRAS"), std::string::npos);
    for (const char* t :
         {"FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN", "AUDITORIA"})
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
    EXPECT_EQ(contar("SELECT MIN(SUN_VALOR) FROM IESUCURSALESNUM"), 500);
    EXPECT_EQ(f().FPDSPercIVa.text(), "30.00");
    EXPECT_EQ(f().FPDSTotal.text(), "1240.00");
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = NULL");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    ASSERT_TRUE(f().GrabarNota());
    EXPECT_EQ(admin->scalar("SELECT PRR_ANIOMES FROM IETIPOSENTRETEN").toText(), "202403");
}

// An automatic exchange-difference note of 1210.00 settling a difference of another amount: the user
// is told whether the note is MENOR or MAYOR and by how much, and may stop there; going on, the first
// instalment (the difference) is born settled, the rest stays open, and the difference is marked as
// applied by this note.
TEST_P(GrabacionCompras, AnAutomaticExchangeDifferenceNote) {
    struct Caso {
        const char* nombre;
        double diferencia;
        std::vector<std::pair<const char*, const char*>> cuotas;
        const char* pregunta;
        const char* afectacion;   // what the question says of the second instalment
        const char* segundoLado;  // the side of the instalment left open
    };
    const Caso casos[] = {
        {"menor",
         1300,
         {{"05/03/2024", "1300"}, {"05/03/2024", "-90"}},
         "es MENOR al registrado como diferencia de cambio original",
         "afectación contraria, que tendrá la diferencia de $90.00",
         "H"},
        {"mayor",
         1100,
         {{"05/03/2024", "1100"}, {"05/03/2024", "110"}},
         "es MAYOR al registrado como diferencia de cambio original",
         "la misma afectación, que tendrá la diferencia de $110.00",
         "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTESDC");
        prueba::fila(*admin, "IECTASCTESDC",
                     {{"DDC_TIPOENTIDAD", Value(i16(1))},
                      {"DDC_CODIGOUEN", Value(i16(1))},
                      {"DDC_CODIGOMAE", Value(100)},
                      {"DDC_CODIGOCTACTE", Value(1)},
                      {"DDC_TIPOCONCTACTE", Value("CA")},
                      {"DDC_CONCEPTOCTACTE", Value("FACT")},
                      {"DDC_LETRACBANTE", Value("A")},
                      {"DDC_PUNTOVENTACBANTE", Value(i16(2))},
                      {"DDC_NUMEROCBANTE", Value(10)},
                      {"DDC_FECHACBANTE", Value(db::DateTime::date(2024, 1, 10))},
                      {"DDC_CUOTA", Value(i16(1))},
                      {"DDC_NUMERODC", Value(i16(1))}});
        data::DiferenciaCambioSeleccionada d;
        d.TipoEntidad = 1;
        d.CodigoCtaCte = 1;
        d.TipoComprobante = "CA";
        d.CodigoComprobante = "FACT";
        d.LetraComprobante = "A";
        d.PuntoVenta = 2;
        d.Numero = 10;
        d.Fecha = db::DateTime::date(2024, 1, 10);
        s().GLO_DifCambioSeleccionadas = {d};
        f().LOC_DiferenciaCambio = f().DifCambio_Automatica = true;
        f().DifCambio_Importe = c.diferencia;
        cuotas(c.cuotas);
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        e.FPDSImporteAcumulado.setText("1210");
        e.FPDSCotizacionDolar.setText("1");

        host_.expectMessage(c.pregunta, ui::MsgResult::No, "Atención");
        EXPECT_FALSE(f().ValidarGrabacion());
        host_.expectMessage(c.pregunta, ui::MsgResult::Yes, "Atención");
        ASSERT_TRUE(f().ValidarGrabacion());
        EXPECT_NE(host_.messages().back().box.text.find(c.afectacion), std::string::npos);
        ASSERT_TRUE(f().GrabarNota());
        db::RecordSet r = admin->query(
            "SELECT DEU_AFECTACION, DEU_IMPORTELOCAL, DEU_DIFCAMBIO, DEU_IMPORTEDIFCAMBIO FROM IECTASCTES "
            "ORDER BY DEU_CUOTA");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["DEU_AFECTACION"].toText(), "D");
        EXPECT_DOUBLE_EQ(r["DEU_IMPORTELOCAL"].toDouble(), c.diferencia);
        EXPECT_EQ(r["DEU_DIFCAMBIO"].toInt32(), 1);
        EXPECT_DOUBLE_EQ(r["DEU_IMPORTEDIFCAMBIO"].toDouble(), c.diferencia);
        r.moveNext();
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["DEU_AFECTACION"].toText(), c.segundoLado);
        EXPECT_EQ(r["DEU_DIFCAMBIO"].toInt32(), 0);
        EXPECT_DOUBLE_EQ(r["DEU_IMPORTEDIFCAMBIO"].toDouble(), 0);
        r.moveNext();
        EXPECT_TRUE(r.eof());
        db::RecordSet m = admin->query(
            "SELECT DDC_APL_TIPOCONCTACTE, DDC_APL_CONCEPTOCTACTE, DDC_APL_PUNTOVENTACBANTE, "
            "DDC_APL_NUMEROCBANTE FROM IECTASCTESDC");
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(m["DDC_APL_TIPOCONCTACTE"].toText(), "CA");
        EXPECT_EQ(m["DDC_APL_CONCEPTOCTACTE"].toText(), "NDEB");
        EXPECT_EQ(m["DDC_APL_PUNTOVENTACBANTE"].toInt32(), 3);
        EXPECT_EQ(m["DDC_APL_NUMEROCBANTE"].toInt32(), 77);
        // The next try is another note of the supplier.
        for (const char* tabla : {"FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + tabla);
    }
}

// A branch that posts its entries in dollars (option 140 "2"): an ordinary note's entry goes in
// dollars, an exchange-difference note's stays in pesos at rate 1.
TEST_P(GrabacionCompras, TheEntryCurrencyOfABranchPostingInDollars) {
    asientostest::cargarModelos(*admin);
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES (1, 'FACVE', 'D', 5, "
        "'ACREEDORES_POR_COMPRAS', 0, '00001000010000100000000000000000000'), (1, 'FACVE', 'H', 6, "
        "'COMPRAS_NOGRAVADOS', 0, NULL), (1, 'FACVE', 'H', 7, 'IVA_PERCEPCION', 0, NULL), (1, 'FACVE', 'H', "
        "8, 'IB_PERCEPCION', 0, NULL)");
    prueba::opcion(*admin, 1, 140, "2");
    s().GLO_DocContable = "FACVE";
    importes("1000", "0", "0", "1000");
    cuotas({{"05/04/2024", "1000"}});
    struct Caso {
        const char* codigo;
        bool enPesos;
    };
    for (const Caso& c : {Caso{"NDEB", false}, Caso{"NCDC", true}}) {
        SCOPED_TRACE(c.codigo);
        f().FTXTCodigoComprobante.setText(c.codigo);
        ASSERT_TRUE(f().GrabarNota());
        const db::Value asiento = admin->scalar("SELECT FCO_ASIENTO FROM FACTURACOMPRACABEZA");
        ASSERT_GT(asiento.toInt32Or(0), 0);
        db::RecordSet r = admin->query(
            "SELECT ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
            "ASD_NUMEROASIENTOINT = ?",
            {asiento});
        int lineas = 0;
        for (; !r.eof(); r.moveNext(), ++lineas) {
            EXPECT_EQ(r["ASD_CODIGOMONEDA"].toInt32(), c.enPesos ? 1 : 2);
            if (c.enPesos) {
                EXPECT_EQ(r["ASD_CAMBIOMONEDA"].toCurrency(), db::Currency::fromDouble(1));
            }
        }
        // The creditor, the purchases and the model's VAT line of 0.
        EXPECT_EQ(lineas, 3);
        for (const char* tabla : {"FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + tabla);
    }
}

// "&Vencimientos" hands the note's total to the instalment editor: a new plan the first time (negative
// instalments allowed where the note says so), the plan kept for the same total, and for another one
// either only the total replaced (the purchase note) or a new plan (the sales note); a stored note
// gets its total alone; a total of 0 empties a loaded editor without showing it.
TEST_P(GrabacionCompras, TheInstalmentEditorHandOver) {
    using Nombres = std::vector<std::string>;
    std::vector<std::string> dados;
    prueba::AperturaSustituta editor("MFRMNovedadesVencimientos", [&](forms::Apertura& a) {
        for (const auto& [nombre, valor] : a.propiedades) dados.push_back(nombre);
    });
    const Nombres moneda = {"FPDSCotizacionDolar", "MCBXMoneda", "MCBXMonedaItemData",
                            "LOC_TipoVencimientos"};
    auto con = [&](Nombres n) {
        n.insert(n.end(), moneda.begin(), moneda.end());
        return n;
    };
    const Nombres nuevo = {"LOC_ActualizoSpread", "PrimeraActivacion", "FTXTDescripcion",    "FPDT1erVto",
                           "FPDTUltVto",          "FPDSTotal",         "LOC_ActualizoSpread"};
    Nombres nuevoNegativos = nuevo;
    nuevoNegativos.insert(nuevoNegativos.begin() + 3, "PermiteImportesNegativos");
    struct Caso {
        const char* nombre;
        const char* modo;
        const char* total;
        std::string entregado;  // the total the editor holds ("": none)
        bool negativos, soloTotal;
        Nombres esperados;
        bool muestra;
    };
    const Caso casos[] = {
        {"a new plan", "A", "1210.00", "", true, true, con(nuevoNegativos), true},
        {"the same total", "A", "1210.00", "1210.00", true, true, con({"LOC_ActualizoSpread"}), true},
        {"another total, purchase", "A", "1210.00", "1000.00", false, true,
         con({"LOC_ActualizoSpread", "FPDSTotal", "LOC_ActualizoSpread"}), true},
        {"another total, sales", "A", "1210.00", "1000.00", false, false, con(nuevo), true},
        {"a stored note",
         "C",
         "1210.00",
         "",
         false,
         true,
         {"PrimeraActivacion", "LOC_ActualizoSpread", "FPDSTotal", "LOC_TipoVencimientos"},
         true},
        {"nothing to split", "A", "0.00", "1000.00", false, true, {"FPLICuotas", "MostrarEditor"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dados.clear();
        vouchers::EntregaVencimientos e{s(),    f(),          f().FPDSCotizacionDolar, f().MCBXMoneda,
                                        c.modo, "05/03/2024", "Ajuste compra"};
        e.totalTexto = c.total;
        e.total = std::atof(c.total);
        e.permiteNegativos = c.negativos;
        e.otroTotalSoloReemplaza = c.soloTotal;
        std::string entregado = c.entregado;
        EXPECT_EQ(vouchers::AbrirVencimientosNota(e, entregado), c.muestra);
        EXPECT_EQ(dados, c.esperados);
        EXPECT_EQ(entregado, c.muestra ? std::string(c.total) : c.entregado);
        EXPECT_EQ(s().GLO_Modo, c.muestra ? c.modo : s().GLO_Modo);
    }
}

}  // namespace
