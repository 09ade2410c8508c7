// The remito's services on both engines: the link to the inputs weighing with the freight voucher it
// writes or removes inside the remito's save, the voucher's number, its print loop, the rubro-mix
// check, an article's stock and the stock per warehouse view.
#include "business/ValidarControlesGeneral.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/db/Catalogue.h"
#include "platform/ui/TestHost.h"
#include "reports/Reportes.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Empresa.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"
#include "tests/vouchers/sales_invoicing/MovimientosRemito.h"
#include "vouchers/sales_invoicing/MFRMExistenciasXDeposito.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using db::Value;
using i16 = std::int16_t;
using ui::MsgResult;

constexpr const char* kExcedeRecorrido =
    "Los Kilometros de Recorrido Exeden el Máximo Permitido Para la Tarifa Relacionada: 100";

class Remitos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::cuenta(*admin, 1, 300);
        prueba::fila(*admin, "CONVENIOTARIFA",
                     {{"CTA_CODIGOCON", Value(i16(10))},
                      {"CTA_CODIGOTAR", Value("T1")},
                      {"CTA_PORCENTAJE", Value(0.0)},
                      {"CTA_ADICIONALTIERRA", Value(i16(5))}});
        for (int km : {50, 100})
            prueba::fila(
                *admin, "TARIFAS",
                {{"TAR_Codigo", Value("T1")}, {"TAR_Kilometro", Value(km)}, {"TAR_Monto", Value(1000.0)}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        remito(s());
    }
    void TearDown() override {
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        for (const auto& m : host_.failures()) ADD_FAILURE() << m;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    data::Session& s() { return *s_; }

    // The remito being saved, its weighing and its article, as the invoicing form leaves them.
    static void remito(data::Session& s) {
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        s.GLO_TipoComprobante = "RA";
        s.GLO_CodigoComprobante = "RP";
        s.GLO_LetraComprobante = "R";
        s.GLO_SucursalComprobante = 1;
        s.GLO_NumeroComprobante = 55;
        s.GLO_FechaComprobante = db::DateTime::date(2024, 3, 5);
        s.GLO_EntradaSalidaRemito = "S";
        s.GLO_TipoPesada = "I";
        s.GLO_OperacionPesada = "S";
        s.GLO_UenPesada = 1;
        s.GLO_Pesada = 700;
        s.GLO_RubroElegido = "AG";
        s.GLO_ArticuloElegido = 5;
    }

    // An inputs weighing carrying freight under agreement 10: 40 + 10 km, 28000 kilos at 1200 a unit and
    // 300 the earth unit, 50 % earth additional; `cambios` replace the defaults.
    void pesada(const prueba::Columnas& cambios = {}, int numero = 700) {
        prueba::Columnas c = {{"PES_TIPOPESADA", Value("I")},
                              {"PES_OPERACION", Value("S")},
                              {"PES_UENPESADA", Value(i16(1))},
                              {"PES_PESADA", Value(numero)},
                              {"PES_FLETE", Value(i16(1))},
                              {"PES_CODIGOCONVENIOFLETE", Value(i16(10))},
                              {"PES_UENTRANSPORTISTA", Value(i16(1))},
                              {"PES_CODIGOTRANSPORTISTA", Value(300)},
                              {"PES_CODIGOCONDUCTOR", Value(7)},
                              {"PES_PROCEDENCIA", Value(i16(1))},
                              {"PES_DESTINO", Value(i16(2))},
                              {"PES_KMSASFALTOFLETE", Value(i16(40))},
                              {"PES_KMSTIERRAFLETE", Value(i16(10))},
                              {"PES_NETO", Value(28000)},
                              {"PES_ADICIONALCEREALFLETE", Value(0.0)},
                              {"PES_ADICIONALTIERRAFLETE", Value(50.0)},
                              {"PES_TARIFATOTALFLETE", Value(1200.0)},
                              {"PES_TARIFATIERRAFLETE", Value(300.0)},
                              {"PES_AFORADOFLETE", Value(i16(0))},
                              {"PES_KILOSAFORADOFLETE", Value(0)},
                              {"PES_OBSERVACIONESFLETE", Value("Camión con acoplado")}};
        for (const auto& [columna, valor] : cambios)
            for (auto& [nombre, v] : c)
                if (nombre == columna) v = valor;
        prueba::fila(*admin, "PESADAS", c);
    }
    // One save on the write connection around `paso`: committed when it says so, rolled back otherwise
    // (also when it raises, which reaches the test).
    bool enGrabacion(data::Session& s, const std::function<bool()>& paso) {
        data::TransaccionGrabacion grabacion(s);
        if (!paso()) return false;
        return grabacion.CommitTrans();
    }
    // A link in a save whose voucher fails: the box, then the error number the save gets (0: none);
    // the weighing keeps no link.
    int enlaceFallido(const std::string& caja) {
        host_.expectMessage(caja, MsgResult::OK);
        s().ProcesoGrabacion.clear();
        int numero = 0;
        vouchers::ValeFleteGrabado v;
        try {
            enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), "A", v); });
        } catch (const config::ErrorEjecucion& e) {
            numero = e.numero();
        }
        EXPECT_TRUE(admin->query("SELECT PES_NUMEROREMITO FROM PESADAS")[0].isNull());
        return numero;
    }
    // A freight voucher of a weighing, carried by the account 1-300 with driver 7.
    void vale(int uen, int numero, int romaneo) {
        prueba::fila(*admin, "VALEFLETE",
                     {{"VAF_ENTRADASALIDA", Value("S")},
                      {"VAF_CODIGOUENVALE", Value(i16(uen))},
                      {"VAF_NUMEROVALE", Value(numero)},
                      {"VAF_TIPOVALE", Value("I")},
                      {"VAF_UENROMANEO", Value(i16(1))},
                      {"VAF_ROMANEO", Value(romaneo)},
                      {"VAF_UENTRANSPORTISTA", Value(i16(1))},
                      {"VAF_CODIGOTRANSPORTISTA", Value(300)},
                      {"VAF_CODIGOCONDUCTOR", Value(i16(7))}});
    }
    int vales() { return contar("SELECT COUNT(*) FROM VALEFLETE"); }
    void limpiar() {
        admin->execute("DELETE FROM VALEFLETE");
        admin->execute("DELETE FROM PESADAS");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
    }

    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
};

// The link in its cases: what "A" and "B" leave in the weighing and the freight voucher, and the
// voucher's amounts at the weighing's stored rates.
TEST_P(Remitos, TheLinkAndTheFreightVoucher) {
    struct Caso {
        const char* nombre;
        prueba::Columnas pesada;
        const char* unidad;  // option 24
        bool conVale;        // a voucher of this weighing already stored
        const char* operacion;
        int vales;  // of this UEN after the link
        double flete, tierra;
        const char* aviso;
    };
    const Caso casos[] = {
        {"sin flete", {{"PES_FLETE", Value(i16(0))}}, "", false, "A", 0, 0, 0, nullptr},
        {"quintales", {}, "", false, "A", 1, 336000, 42000, nullptr},
        {"toneladas", {}, "TN", false, "A", 1, 33600, 4200, nullptr},
        {"aforado 98",
         {{"PES_CODIGOCONVENIOFLETE", Value(i16(98))},
          {"PES_AFORADOFLETE", Value(i16(1))},
          {"PES_KILOSAFORADOFLETE", Value(26000)}},
         "",
         false,
         "A",
         1,
         336000,
         39000,
         nullptr},
        {"aforado 10",
         {{"PES_AFORADOFLETE", Value(i16(1))}, {"PES_KILOSAFORADOFLETE", Value(26000)}},
         "",
         false,
         "A",
         1,
         312000,
         39000,
         nullptr},
        {"sin tierra",
         {{"PES_CODIGOCONVENIOFLETE", Value(i16(98))}, {"PES_KMSTIERRAFLETE", Value(i16(0))}},
         "",
         false,
         "A",
         1,
         336000,
         0,
         nullptr},
        {"bajo el umbral", {{"PES_KMSTIERRAFLETE", Value(i16(4))}}, "", false, "A", 1, 336000, 0, nullptr},
        {"recorrido excedido",
         {{"PES_KMSTIERRAFLETE", Value(i16(70))}},
         "",
         false,
         "A",
         1,
         0,
         0,
         kExcedeRecorrido},
        {"sin convenio",
         {{"PES_CODIGOCONVENIOFLETE", Value(i16(0))}},
         "",
         false,
         "A",
         1,
         0,
         0,
         "Debe Informar un Convenio"},
        {"baja sin vale", {}, "", false, "B", 0, 0, 0, nullptr},
        {"baja con vale", {}, "", true, "B", 0, 0, 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        pesada(c.pesada);
        // Another weighing's voucher, which no link of this one touches.
        vale(2, 1, 701);
        if (c.conVale) vale(1, 9, 700);
        if (*c.unidad) prueba::opcion(*admin, 1, 24, c.unidad);
        if (std::string(c.operacion) == "B")
            admin->execute(
                "UPDATE PESADAS SET PES_TIPOREMITO = 'RA', PES_CODIGOREMITO = 'RP', PES_LETRAREMITO = 'R', "
                "PES_SUCURSALREMITO = 1, PES_NUMEROREMITO = 55");
        if (c.aviso) host_.expectMessage(c.aviso, MsgResult::OK, "Advertencia");
        // The voucher's key comes back from the save; the session keeps the voucher it named before.
        s().GLO_UenValeFlete = 9;
        s().GLO_NumeroValeFlete = 999;
        vouchers::ValeFleteGrabado g;
        EXPECT_TRUE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), c.operacion, g); }));
        EXPECT_EQ(s().GLO_UenValeFlete, 9);
        EXPECT_EQ(s().GLO_NumeroValeFlete, 999);
        db::RecordSet p = admin->query("SELECT * FROM PESADAS");
        EXPECT_EQ(p["PES_NUMEROREMITO"].toInt32Or(0), std::string(c.operacion) == "A" ? 55 : 0);
        EXPECT_EQ(p["PES_TIPOREMITO"].isNull(), std::string(c.operacion) == "B");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM VALEFLETE WHERE VAF_CODIGOUENVALE = 2"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM VALEFLETE WHERE VAF_CODIGOUENVALE = 1"), c.vales);
        if (c.vales == 0) {
            EXPECT_EQ(g.numero, 0);
            continue;
        }
        EXPECT_EQ(g.uen, 1);
        EXPECT_EQ(g.numero, 1);
        db::RecordSet v = admin->query("SELECT * FROM VALEFLETE WHERE VAF_CODIGOUENVALE = 1");
        ASSERT_FALSE(v.eof());
        EXPECT_EQ(v["VAF_NUMEROVALE"].toInt32Or(0), 1);
        EXPECT_DOUBLE_EQ(v["VAF_IMPORTEFLETE"].toDoubleOr(-1), c.flete);
        EXPECT_DOUBLE_EQ(v["VAF_IMPORTETIERRA"].toDoubleOr(-1), c.tierra);
        EXPECT_DOUBLE_EQ(v["VAF_IMPORTEADICIONALCEREAL"].toDoubleOr(-1), 0);
        // The stored rates, not what a refused computation cleared.
        EXPECT_DOUBLE_EQ(v["VAF_TARIFA"].toDoubleOr(0), 1200);
        EXPECT_EQ(v["VAF_ENTRADASALIDA"].toText(), "S");
        EXPECT_EQ(v["VAF_TIPOVALE"].toText(), "I");
        EXPECT_EQ(v["VAF_ROMANEO"].toInt32Or(0), 700);
        EXPECT_EQ(v["VAF_NUMEROREMITO"].toInt32Or(0), 55);
        EXPECT_EQ(v["VAF_CODIGOREMITO"].toText(), "RP");
        EXPECT_EQ(v["VAF_RUBRO"].toText(), "AG");
        EXPECT_EQ(v["VAF_ARTICULO"].toInt32Or(0), 5);
        EXPECT_EQ(v["VAF_CODIGOTRANSPORTISTA"].toInt32Or(0), 300);
        EXPECT_EQ(v["VAF_FECHA"].toDate().ddmmyyyy(), "05/03/2024");
        EXPECT_EQ(v["VAF_KMSRECORRIDO"].toInt32Or(0), 40 + p["PES_KMSTIERRAFLETE"].toInt32Or(0));
        EXPECT_EQ(v["VAF_OBSERVACIONESFLETE"].toText(), "Camión con acoplado");
        EXPECT_EQ(v["TRA_OPERACION"].toText(), "A");
        // The remito's own number is left as it was.
        EXPECT_EQ(s().GLO_NumeroComprobante, 55);
    }
}

// The voucher's number: the "VT" book's next when the UEN has the book, else the UEN's highest + 1; a
// book that refuses fails the save and writes no voucher.
TEST_P(Remitos, TheFreightVoucherNumber) {
    prueba::fila(*admin, "VALEFLETE",
                 {{"VAF_ENTRADASALIDA", Value("E")},
                  {"VAF_CODIGOUENVALE", Value(i16(1))},
                  {"VAF_NUMEROVALE", Value(41)}});
    pesada();
    vouchers::ValeFleteGrabado g;
    ASSERT_TRUE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), "A", g); }));
    EXPECT_EQ(g.numero, 42);
    EXPECT_EQ(contar("SELECT VAF_NUMEROVALE FROM VALEFLETE WHERE VAF_ROMANEO = 700"), 42);

    admin->execute("DELETE FROM VALEFLETE WHERE VAF_NUMEROVALE = 42");
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("VT")},
                  {"TCO_SUCURSAL", Value(i16(1))},
                  {"TCO_LETRA", Value("X")},
                  {"TCO_NUMEROINICIO", Value(500)}});
    ASSERT_TRUE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), "A", g); }));
    EXPECT_EQ(g.numero, 501);
    EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'VT'"), 501);

    // A full book: the box naming the book, then error 19; the save names the step that failed first,
    // the numerator's call, and nothing is kept.
    admin->execute("DELETE FROM VALEFLETE WHERE VAF_NUMEROVALE = 501");
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 501");
    admin->execute("UPDATE PESADAS SET PES_NUMEROREMITO = NULL");
    EXPECT_EQ(enlaceFallido("El talonario de comprobantes VT de la sucursal 1, letra X no tiene más números: "
                            "ya dio el 501, su número final."),
              19);
    EXPECT_NE(s().ProcesoGrabacion.find("GETS_PROX_NRO_TIPOCOMPR"), std::string::npos)
        << s().ProcesoGrabacion;
    EXPECT_EQ(vales(), 1);
}

// A voucher insert that fails: error 19, the save naming the insert that failed first (no later routine
// puts its own name over it), and the whole save (the link too) rolls back; the session still names the
// voucher it named before, not the number drawn and rolled back.
TEST_P(Remitos, AFailingVoucherInsertRollsTheSaveBack) {
    pesada();
    s().GLO_UenValeFlete = 1;
    s().GLO_NumeroValeFlete = 0;
    prueba::CatalogoConFalla catalogo("ALTA_VALEFLETEINSUMOS", 7);
    s().Catalogo = catalogo.get();
    EXPECT_EQ(enlaceFallido("ALTA_VALEFLETEINSUMOS"), 19);
    EXPECT_NE(s().ProcesoGrabacion.find("ALTA_VALEFLETEINSUMOS"), std::string::npos) << s().ProcesoGrabacion;
    EXPECT_EQ(vales(), 0);
    EXPECT_EQ(s().GLO_NumeroValeFlete, 0);
    s().Catalogo = &db::Catalogue::global();
}

// Two stations linking remitos of two weighings of one UEN without a "VT" book: they never store one
// number twice: the second save waits for the first (SQLite: for the write lock; PostgreSQL: for the
// numbering's lock) and reads its voucher.
TEST_P(Remitos, TwoStationsCreatingTheFirstVoucherNeverShareANumber) {
    pesada();
    pesada({{"PES_OPERACION", Value("E")}}, 800);
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    remito(*luis.s);
    luis.s->GLO_OperacionPesada = "E";
    luis.s->GLO_Pesada = 800;
    luis.s->GLO_EntradaSalidaRemito = "E";
    luis.s->GLO_NumeroComprobante = 56;
    std::optional<prueba::EstacionEnHilo> estacion;
    std::optional<int> error;
    bool grabada = false;
    vouchers::ValeFleteGrabado suyo, mio;
    prueba::CatalogoConPaso catalogo("ALTA_VALEFLETEINSUMOS", [&](db::ProcedureCall&) {
        otraEstacionDentro(estacion, [&] {
            try {
                grabada =
                    enGrabacion(*luis.s, [&] { return vouchers::GrabarModiPesada(*luis.s, "A", suyo); });
            } catch (const config::ErrorEjecucion& e) {
                error = e.numero();
            }
        });
    });
    s().Catalogo = catalogo.get();
    EXPECT_TRUE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), "A", mio); }));
    s().Catalogo = &db::Catalogue::global();
    if (estacion) estacion->terminar();
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT VAF_NUMEROVALE) FROM VALEFLETE"), vales());
    EXPECT_EQ(error, std::nullopt);
    EXPECT_TRUE(grabada);
    EXPECT_EQ(mio.numero, 1);
    EXPECT_EQ(suyo.numero, 2);
    EXPECT_EQ(vales(), 2);
    EXPECT_TRUE(luis.host.messages().empty());
}

// The print loop: again on No, done on Yes or Cancel, done on a printer that fails (its message shown);
// the voucher's page read back: the voucher the save returned, whatever the session names.
TEST_P(Remitos, TheFreightVoucherPrintLoop) {
    pesada();
    vouchers::ValeFleteGrabado g;
    ASSERT_TRUE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), "A", g); }));
    s().GLO_UenValeFlete = 2;
    s().GLO_NumeroValeFlete = 77;
    const fs::path dir = prueba::scratchFolder("vale-flete");
    reports::Reportes r(s());
    r.GLO_PathReportes = reports::carpetaReportesPorDefecto().string() + "/";
    r.CarpetaSalida = dir / "salida";
    fs::create_directories(dir / "trabajos");
    prueba::writeScript(dir / "lp-copia", "for a; do ultimo=$a; done\ncp \"$ultimo\" '" +
                                              (dir / "trabajos").string() + "'/$(ls '" +
                                              (dir / "trabajos").string() + "' | wc -l).pdf\n");
    prueba::writeScript(dir / "lp-roto", "exit 1\n");
    s().Ini.CopiasValeFlete = 2;
    const char* pregunta = "¿ Se Imprimió Correctamente el Vale de Flete ?";
    struct Caso {
        const char* nombre;
        std::vector<MsgResult> respuestas;
        bool falla;
        int impresos;
    };
    int total = 0;
    for (const Caso& c :
         {Caso{"no y si", {MsgResult::No, MsgResult::Yes}, false, 2},
          Caso{"cancelar", {MsgResult::Cancel}, false, 1}, Caso{"impresora rota", {}, true, 0}}) {
        SCOPED_TRACE(c.nombre);
        r.ProgramaImpresion = (dir / (c.falla ? "lp-roto" : "lp-copia")).string();
        for (MsgResult m : c.respuestas) host_.expectMessage(pregunta, m, "Advertencia");
        // The failed print offers the preview, which the user declines.
        if (c.falla) host_.expectMessage("No se puede imprimir el reporte", MsgResult::No);
        vouchers::ImprimirValeFlete(s(), r, g);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        total += c.impresos;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "trabajos"), fs::directory_iterator{}), total);
    }
    const std::string texto = prueba::pdfText(dir / "trabajos" / "0.pdf");
    for (const char* esperado : {"VALE DE FLETE", "Nº 1-1", "Cuenta 300", "336,000.00", "42,000.00",
                                 "378,000.00", "RP-R 1-55", "Camión con acoplado"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

// The class of a remito code and the rubro mix under an automatic freight-voucher imputation (only "A"
// has one), with option 83 switching the check on; a failed read counts as a mix.
TEST_P(Remitos, TheRemitoClassAndTheRubroMix) {
    for (const auto& [codigo, clase] : std::initializer_list<std::pair<const char*, const char*>>{
             {"RP", "E"}, {"DN", "D"}, {"RT", "T"}, {"CG", "C"}, {"SI", "I"}, {"FA", ""}})
        EXPECT_EQ(business::ObtenerClaseRemito(codigo), clase) << codigo;
    prueba::fila(*admin, "VALEFLETEIMPUTACIONFAC", {{"VIF_TIPO", Value("I")}, {"VIF_NIVEL2", Value("A")}});
    ui::Form f(host_, "Renglones");
    ui::Grid& g = f.add<ui::Grid>("g");
    g.setMaxCols(3);
    struct Caso {
        std::vector<const char*> rubros;
        bool mezcla;
    };
    for (const Caso& c : {Caso{{"A", "B", "A"}, true}, Caso{{"B", "C", "A"}, true}, Caso{{"A"}, false},
                          Caso{{"A", "A"}, false}, Caso{{"B", "C"}, false}}) {
        g.setMaxRows(static_cast<int>(c.rubros.size()));
        for (std::size_t i = 0; i < c.rubros.size(); ++i) g.setText(static_cast<int>(i) + 1, 2, c.rubros[i]);
        EXPECT_EQ(vouchers::MezclaRubrosConValeFlete(s(), g, 2), c.mezcla) << c.rubros.size() << c.rubros[0];
        EXPECT_TRUE(vouchers::VerificarRubrosValeFlete(s(), g, 2));
    }
    prueba::opcion(*admin, 1, 83, "1");
    EXPECT_TRUE(vouchers::VerificarRubrosValeFlete(s(), g, 2));  // B, C: the last case
    g.setText(1, 2, "A");
    g.setText(2, 2, "B");
    EXPECT_FALSE(vouchers::VerificarRubrosValeFlete(s(), g, 2));
    EXPECT_TRUE(vouchers::TieneImputacionValeFlete(s(), "A"));
    EXPECT_FALSE(vouchers::TieneImputacionValeFlete(s(), "B"));

    // A read that fails: the mix check refuses, the lone imputation read says no.
    admin->execute("DROP TABLE VALEFLETEIMPUTACIONFAC");
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK);
    EXPECT_TRUE(vouchers::MezclaRubrosConValeFlete(s(), g, 2));
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK);
    EXPECT_FALSE(vouchers::TieneImputacionValeFlete(s(), "A"));
}

// Remitos by mail: class 9, code "RP" and option 73.
TEST_P(Remitos, ARemitoGoesByMailWithOption73) {
    EXPECT_FALSE(vouchers::EsRemitoConEnvioMail(s(), 9, "RP"));
    prueba::opcion(*admin, 1, 73, "1");
    EXPECT_TRUE(vouchers::EsRemitoConEnvioMail(s(), 9, "RP"));
    EXPECT_FALSE(vouchers::EsRemitoConEnvioMail(s(), 8, "RP"));
    EXPECT_FALSE(vouchers::EsRemitoConEnvioMail(s(), 9, "DC"));
}

// An article's stock and the stock per warehouse view on one fixture: entries less exits, rows of any
// other side left out, warehouses that cancel out not listed, a negative stock listed.
TEST_P(Remitos, TheStockOfAnArticle) {
    for (const auto& [codigo, nombre] : std::initializer_list<std::pair<int, const char*>>{
             {1, "Central  "}, {2, "Norte"}, {3, "Sur"}, {4, "Oeste"}})
        prueba::fila(*admin, "DEPOSITOS",
                     {{"DEP_DEPOSITO", Value(i16(codigo))}, {"DEP_DESCRIPCION", Value(nombre)}});
    prueba::movimientosRemito(
        *admin, {{"E", 10, 1}, {"S", 4, 1}, {"E", 3, 2}, {"S", 3, 2}, {"S", 2.5, 3}, {"X", 100, 4}});
    for (const auto& [deposito, existencia] : {std::pair{0, 3.5}, {1, 6.0}, {2, 0.0}, {3, -2.5}, {4, 0.0}})
        EXPECT_DOUBLE_EQ(vouchers::ObtenerExistenciaArticulo(s(), "AG", "AG", 5, deposito), existencia)
            << deposito;
    EXPECT_DOUBLE_EQ(vouchers::ObtenerExistenciaArticulo(s(), "AG", "AG", 6, 0), 0);

    auto ver = [&](int articulo, const std::function<void(vouchers::MFRMExistenciasXDeposito&)>& mirar) {
        vouchers::MFRMExistenciasXDeposito f(s());
        f.PrimeraActivacion = true;
        f.RUBRO = "AG";
        f.ARTICULO = articulo;
        f.Descripcion = "Glifosato";
        f.Unidad = "Litros";
        f.show();
        mirar(f);
        f.clickControl(f.SCMDSalir);
        EXPECT_FALSE(f.isVisible());
        f.unload();
    };
    ver(5, [](vouchers::MFRMExistenciasXDeposito& f) {
        EXPECT_EQ(f.MLBLArticulo.caption(), "AG000005 - Glifosato");
        EXPECT_EQ(f.MLBLUnidad.caption(), "Litros");
        EXPECT_FALSE(f.FSPRExistencias.enabled());
        ASSERT_EQ(f.FSPRExistencias.maxRows(), 2);
        EXPECT_EQ(f.FSPRExistencias.text(1, 1), "001 - Central");
        EXPECT_EQ(f.FSPRExistencias.text(1, 2), "6.00");
        EXPECT_EQ(f.FSPRExistencias.text(2, 1), "003 - Sur");
        EXPECT_EQ(f.FSPRExistencias.text(2, 2), "-2.50");
        EXPECT_FALSE(f.PrimeraActivacion);
    });
    ver(6, [](vouchers::MFRMExistenciasXDeposito& f) { EXPECT_EQ(f.FSPRExistencias.maxRows(), 0); });
    // A one-letter rubro is right-aligned in its two places.
    vouchers::MFRMExistenciasXDeposito f(s());
    f.PrimeraActivacion = true;
    f.RUBRO = "A";
    f.ARTICULO = 12;
    f.Descripcion = "Semilla";
    f.show();
    EXPECT_EQ(f.MLBLArticulo.caption(), " A000012 - Semilla");
    f.unload();
}

ORV_ON_BOTH_ENGINES(Remitos);

}  // namespace

namespace {

// The remito's save links the weighing its record names and writes the freight voucher with the
// record's direction and article, whatever the session was left holding. The weighing keeps each part
// of the remito's key in its own column (the point of sale 4, apart from the UEN 1); the voucher keeps
// the whole remark and, for its reprint, the remark's first 80 characters (the 80th a two-byte one).
TEST_P(Remitos, TheLinkFollowsTheWeighingOfTheRecord) {
    const std::string nota = std::string(79, 'x') + "ñ";
    pesada({{"PES_OBSERVACIONESFLETE", Value(nota + "fin")}});
    const vouchers::PesadaRemito p = vouchers::PesadaRemitoDeSesion(s());
    s().GLO_TipoPesada = s().GLO_OperacionPesada = s().GLO_EntradaSalidaRemito = s().GLO_RubroElegido = "";
    s().GLO_UenPesada = 0;
    s().GLO_Pesada = 0;
    s().GLO_ArticuloElegido = 0;
    s().GLO_SucursalComprobante = 4;
    vouchers::ValeFleteGrabado g;
    ASSERT_TRUE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), p, "A", g); }));
    db::RecordSet w = admin->query("SELECT * FROM PESADAS");
    ASSERT_FALSE(w.eof());
    for (const auto& [columna, valor] :
         std::initializer_list<std::pair<const char*, const char*>>{{"PES_TIPOREMITO", "RA"},
                                                                    {"PES_CODIGOREMITO", "RP"},
                                                                    {"PES_LETRAREMITO", "R"},
                                                                    {"PES_SUCURSALREMITO", "4"},
                                                                    {"PES_NUMEROREMITO", "55"},
                                                                    {"TRA_OPERACION", "M"},
                                                                    {"TRA_SUCURSAL", "1"}})
        EXPECT_EQ(w[columna].toText(), valor) << columna;
    db::RecordSet v = admin->query("SELECT * FROM VALEFLETE WHERE VAF_CODIGOUENVALE = 1");
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v["VAF_ENTRADASALIDA"].toText(), "S");
    EXPECT_EQ(v["VAF_RUBRO"].toText(), "AG");
    EXPECT_EQ(v["VAF_ARTICULO"].toInt32(), 5);
    EXPECT_EQ(v["VAF_OBSERVACIONESFLETE"].toText(), nota + "fin");
    EXPECT_EQ(v["VAF_OBSERVACIONES"].toText(), nota);

    // A weighing that is not there fails the link with the save's box naming the link's call and the
    // routine's answer (1); no voucher is written for it.
    vouchers::PesadaRemito otra = p;
    otra.pesada = 999;
    host_.expectMessage("MODI_REMITOPESADA", MsgResult::OK);
    EXPECT_FALSE(enGrabacion(s(), [&] { return vouchers::GrabarModiPesada(s(), otra, "A", g); }));
    const std::string caja = host_.messages().back().box.text;
    const std::size_t interno = caja.find("Error Interno: ");
    ASSERT_NE(interno, std::string::npos) << caja;
    EXPECT_EQ(caja.substr(interno + 15, 2), "1\r") << caja;
    EXPECT_EQ(vales(), 1);
}

// A remito saved from a weighing with freight, through its record: the weighing takes the remito's
// number and its freight voucher is written, its number handed back for the print.
TEST_P(Remitos, ARemitosSaveFromAWeighingWritesItsFreightVoucher) {
    pesada();
    namespace si = vouchers::sales_invoicing;
    si::FacturaVentaAGrabar r;
    r.modo = "A";
    r.clave = {"RA", "RP", "R", 1, 55, 1, 300, db::DateTime::date(2024, 3, 5)};
    r.remito = true;
    r.entradaSalidaRemito = "S";
    r.remitirDesdePesadas = true;
    r.pesada = vouchers::PesadaRemitoDeSesion(s());
    r.nombre = "Cuenta 300";
    r.denominacion = "Remito";
    si::RenglonFacturaVentaAGrabar l;
    l.rubro = "AG";
    l.articulo = 5;
    l.cantidad = 28000;
    l.precio = 3;  // the warehouse
    r.renglones = {l};
    si::NumerosFacturaVenta n;
    ASSERT_TRUE(si::GrabarFacturaVenta(s(), r, n));
    EXPECT_EQ(contar("SELECT PES_NUMEROREMITO FROM PESADAS"), 55);
    EXPECT_EQ(vales(), 1);
    EXPECT_EQ(n.vale.uen, 1);
    EXPECT_EQ(contar("SELECT VAF_NUMEROVALE FROM VALEFLETE"), n.vale.numero);
    EXPECT_GT(n.vale.numero, 0);
}

}  // namespace
