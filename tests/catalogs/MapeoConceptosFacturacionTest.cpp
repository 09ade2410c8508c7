// Each field of a billing concept traced to the columns it stores, on both engines
// (MapeoFormulario.h): a concept of kind "C" (its rubro typed, its prices and ledger accounts given),
// every box, check and list typed with values of one kind that all differ, for an add and a change
// of the stored concept VS-3, each saved into a fresh company and then once per field with only that
// field changed; the other kinds alike; and an own-farm concept's master-plan placement, written back
// on a change, kept when the hidden level lists cannot show it, and taken away by its deletion.
#include "catalogs/MFRMNovedadesConceptoFacturacion.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/CatalogoConFalla.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace {

using catalogostest::CampoFormulario;
using catalogostest::ElegirDato;
using catalogostest::Tecleado;
using db::Value;
using F = catalogs::MFRMNovedadesConceptoFacturacion;
using prueba::Clase;
using i16 = std::int16_t;

class MapeoConceptosFacturacion : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        planEnNiveles({10, 11, 20, 21, 90});
        admin->execute(
            "UPDATE ARTICULOS SET ART_UNIDAD = 1, ART_TASAIVA = 1, ART_PRECIOVENTA = 5, ART_PRECIOCOMPRA = 4 "
            "WHERE ART_RUBRO = 'VS'");
        // A stored weighing tariff and another firm's article beside the own-farm concept EX-1.
        for (const auto& [rubro, descripcion, tipo] :
             {std::tuple{"PT", "Pesada de camión", "P"}, std::tuple{"XX", "Gasoil de terceros", "V"}})
            prueba::fila(*admin, "ARTICULOS",
                         {{"ART_RUBRO", Value(rubro)},
                          {"ART_SUBRUBRO", Value(rubro)},
                          {"ART_ARTICULO", Value(1)},
                          {"ART_DESCRIPCION", Value(descripcion)},
                          {"ART_TIPOINSUMO", Value(tipo)},
                          {"ART_UNIDAD", Value(i16{1})},
                          {"ART_TASAIVA", Value(i16{1})},
                          {"ART_PRECIOCOMPRA", Value(4.0)},
                          {"ART_PRECIOVENTA", Value(5.0)}});
    }
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t, const std::string& tipo = "C", const std::string& rubro = "VS",
                           int articulo = 3, const std::function<void(const Tecleado&)>& antes = {}) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        if (antes) antes(t);
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_RubroElegido = rubro;
        s().GLO_SubrubroElegido = rubro;
        s().GLO_ArticuloElegido = articulo;
        s().GLO_Modo = modo;
        F f(s());
        f.FacturacionExplotacion = tipo;
        f.PrimeraActivacion = true;
        f.show();
        catalogostest::Teclear(f, tabla, t);
        f.clickControl(f.SCMDGrabar);
        const bool grabado = !f.isVisible();
        f.unload();
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoConceptosFacturacion);

// A box typed as the user does, the focus going on to the description (the checks run on leaving).
void teclear(F& f, ui::Edit& caja, const std::string& v, bool mascara) {
    catalogostest::TeclearCaja(caja, v, mascara, f.FTXTDescripcion);
}

// The audit's information is "<rubro>-<number>   <description>".
std::vector<CampoFormulario<F>> tabla(bool alta) {
    std::vector<CampoFormulario<F>> t = {
        {"the description",
         Clase::Texto,
         "Flete corto",
         "Flete largo",
         [](F& f, const std::string& v) { f.FTXTDescripcion.setText(v); },
         {"ARTICULOS.ART_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the unit",
         Clase::Codigo,
         "1",
         "2",
         [](F& f, const std::string& v) { teclear(f, f.FPLICodigoUnidad, v, false); },
         {"ARTICULOS.ART_UNIDAD"}},
        {"the VAT rate",
         Clase::Codigo,
         "3",
         "2",
         [](F& f, const std::string& v) { teclear(f, f.FPLICodigoTasaIVA, v, false); },
         {"ARTICULOS.ART_TASAIVA"}},
        {"the kind of good",
         Clase::Opcion,
         "1",
         "2",
         [](F& f, const std::string& v) { f.MCBXTipoBien.setListIndex(std::stoi(v)); },
         {"ARTICULOS.ART_BIENDECAMBIO"}},
        {"the purchase account",
         Clase::Codigo,
         "120000000",
         "110000000",
         [](F& f, const std::string& v) { teclear(f, f.FMSKImputacionCompra, v, true); },
         {"ARTICULOS.ART_IMPUTACIONCOMPRA"}},
        {"the sales account",
         Clase::Codigo,
         "121000000",
         "111000000",
         [](F& f, const std::string& v) { teclear(f, f.FMSKImputacionVenta, v, true); },
         {"ARTICULOS.ART_IMPUTACIONVENTA"}},
        {"the purchase price",
         Clase::Importe,
         "1080.3525",
         "1080.8525",
         [](F& f, const std::string& v) { f.FPDSPrecioCompra.setText(v); },
         {"ARTICULOS.ART_PRECIOCOMPRA"}},
        {"the sales price",
         Clase::Importe,
         "1100.5575",
         "1100.9575",
         [](F& f, const std::string& v) { f.FPDSPrecioVenta.setText(v); },
         {"ARTICULOS.ART_PRECIOVENTA"}},
        {"the currency",
         Clase::Codigo,
         "2",
         "1",
         [](F& f, const std::string& v) { ElegirDato(f.MCBXMoneda, v); },
         {"ARTICULOS.ART_MONEDA"}},
        {"on the cost list",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.SCHKListacosto.setValue(v == "1"); },
         {"ARTICULOS.ART_LISTACOSTO"}},
        catalogostest::FechaDeSesion<F>(),
        {"the session's UEN",
         Clase::Codigo,
         "5",
         "6",
         [](F&, const std::string&) {},
         {"ARTICULOS.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
    };
    if (alta)
        // The new concept takes the next number of its rubro (VS holds 3 and 4, AG 1).
        t.insert(t.begin(), {"the rubro",
                             Clase::Codigo,
                             "VS",
                             "AG",
                             [](F& f, const std::string& v) { teclear(f, f.FTXTRubro, v, false); },
                             {"ARTICULOS.ART_RUBRO", "ARTICULOS.ART_SUBRUBRO", "ARTICULOS.ART_ARTICULO",
                              "AUDITORIA.AUD_INFORMACION"}});
    else
        t.push_back({"active",
                     Clase::Opcion,
                     "1",
                     "0",
                     [](F& f, const std::string& v) { f.SCHKActivo.setValue(v == "1"); },
                     {"ARTICULOS.ART_ACTIVO"}});
    return t;
}

TEST_P(MapeoConceptosFacturacion, EachFieldOfANewConceptFeedsItsColumns) {
    const auto t = tabla(true);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

TEST_P(MapeoConceptosFacturacion, EachFieldOfAChangedConceptFeedsItsColumns) {
    const auto t = tabla(false);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

// The other kinds: each in its own rubro (the form fixes it: own-farm concepts "EX", weighing tariffs
// "PT", other firms' articles "XX"; each holds its concept 1), a new one numbered after the rubro's
// highest and stored with its kind's letter, a changed one (its concept 1) keeping its number and letter,
// both audited under the kind's own table. An own-farm concept never joins the cost list, and another
// firm's article has no ledger accounts (the form hides them and its prices: a new one's prices are 0,
// a changed one keeps its stored 4 and 5). The master plan's levels of an own-farm concept are off here
// (no master plan in the session).
void OtrosTipos(bool alta,
                const std::function<db::Connection&(const std::vector<CampoFormulario<F>>&, const Tecleado&,
                                                    const std::string&, const std::string&)>& grabar) {
    const struct {
        const char *tipo, *rubro, *auditoria;
    } tipos[] = {
        {"E", "EX", "Conceptos Explotación"}, {"P", "PT", "Servicios Pesadas"}, {"V", "XX", "Articulos"}};
    for (const auto& k : tipos) {
        SCOPED_TRACE(k.tipo);
        const std::string tipo = k.tipo, rubro = k.rubro;
        std::vector<CampoFormulario<F>> t;
        for (CampoFormulario<F> c : tabla(alta)) {
            if (c.campo == "the rubro") continue;
            const bool precioOCuenta =
                c.campo.find("price") != std::string::npos || c.campo.find("account") != std::string::npos;
            if (tipo == "V" && precioOCuenta) continue;
            if (tipo == "E" && c.campo == "on the cost list") c.columnas = {};
            if (c.campo == "the description") {
                c.valores = {{"ARTICULOS.ART_RUBRO", k.rubro},
                             {"ARTICULOS.ART_SUBRUBRO", k.rubro},
                             {"ARTICULOS.ART_ARTICULO", alta ? "2" : "1"},
                             {"ARTICULOS.ART_TIPOINSUMO", k.tipo},
                             {"AUDITORIA.AUD_TABLA", k.auditoria},
                             {"AUDITORIA.AUD_OPERACION", alta ? "A" : "M"}};
                if (tipo == "V")
                    for (const auto& [columna, valor] : std::vector<std::pair<const char*, const char*>>{
                             {"ART_IMPUTACIONCOMPRA", ""},
                             {"ART_IMPUTACIONVENTA", ""},
                             {"ART_PRECIOCOMPRA", alta ? "0" : "4"},
                             {"ART_PRECIOVENTA", alta ? "0" : "5"}})
                        c.valores.push_back({std::string("ARTICULOS.") + columna, valor});
            }
            t.push_back(std::move(c));
        }
        catalogostest::VerificarFormulario<F>(
            t, [&](const Tecleado& x) -> db::Connection& { return grabar(t, x, tipo, rubro); });
    }
}

TEST_P(MapeoConceptosFacturacion, EachFieldOfANewConceptOfTheOtherKindsFeedsItsColumns) {
    OtrosTipos(true,
               [&](const std::vector<CampoFormulario<F>>& t, const Tecleado& x, const std::string& tipo,
                   const std::string& rubro) -> db::Connection& { return grabar("A", t, x, tipo, rubro); });
}

TEST_P(MapeoConceptosFacturacion, EachFieldOfAChangedConceptOfTheOtherKindsFeedsItsColumns) {
    OtrosTipos(
        false,
        [&](const std::vector<CampoFormulario<F>>& t, const Tecleado& x, const std::string& tipo,
            const std::string& rubro) -> db::Connection& { return grabar("M", t, x, tipo, rubro, 1); });
}

// ---- the master-plan levels of an own-farm concept

using Niveles = std::array<int, 4>;

// The master plan's expense tree (level 0 "EGRESOS", 2): level-1 nodes 4 and 5, under each the level-2
// nodes 6 and 7, under each of those the level-3 nodes 8 and 9, and the level-1 node 10 with nothing
// under it; and one income node (1-4) beside it.
void ArbolMasterPlan(db::Connection& c) {
    std::vector<Niveles> nodos{{1, 4, 0, 0}, {2, 10, 0, 0}};
    for (int n1 : {4, 5}) {
        nodos.push_back({2, n1, 0, 0});
        for (int n2 : {6, 7}) {
            nodos.push_back({2, n1, n2, 0});
            for (int n3 : {8, 9}) nodos.push_back({2, n1, n2, n3});
        }
    }
    for (const Niveles& n : nodos)
        prueba::fila(c, "EP1MODELOPRESENTACION",
                     {{"MP1_NIVEL0", Value(i16(n[0]))},
                      {"MP1_NIVEL1", Value(i16(n[1]))},
                      {"MP1_NIVEL2", Value(i16(n[2]))},
                      {"MP1_NIVEL3", Value(i16(n[3]))},
                      {"MP1_DESCRIPCION", Value("Nodo " + std::to_string(n[0]) + "-" + std::to_string(n[1]) +
                                                "-" + std::to_string(n[2]) + "-" + std::to_string(n[3]))}});
}

// The stored placement of the own-farm concept EX-`articulo`, stamped by branch 9.
void NivelesGuardados(db::Connection& c, int articulo, const Niveles& n) {
    prueba::fila(c, "EP1ARTICULOSNIVELES",
                 {{"AN1_RUBRO", Value("EX")},
                  {"AN1_SUBRUBRO", Value("EX")},
                  {"AN1_ARTICULO", Value(articulo)},
                  {"AN1_NIVEL0", Value(i16(n[0]))},
                  {"AN1_NIVEL1", Value(i16(n[1]))},
                  {"AN1_NIVEL2", Value(i16(n[2]))},
                  {"AN1_NIVEL3", Value(i16(n[3]))},
                  {"TRA_SUCURSAL", Value(i16{9})}});
}

// The own-farm concept EX-`articulo` (its number apart from every flag's 0 and 1).
void ConceptoPropio(db::Connection& c, int articulo) {
    prueba::fila(c, "ARTICULOS",
                 {{"ART_RUBRO", Value("EX")},
                  {"ART_SUBRUBRO", Value("EX")},
                  {"ART_ARTICULO", Value(articulo)},
                  {"ART_DESCRIPCION", Value("Cosecha")},
                  {"ART_TIPOINSUMO", Value("E")},
                  {"ART_UNIDAD", Value(i16{1})},
                  {"ART_ACTIVO", Value(true)}});
}

// Each stored placement as "EX-<article> <level 0>-<1>-<2>-<3> by <branch>", by article.
std::vector<std::string> Colocaciones(db::Connection& c) {
    std::vector<std::string> t;
    for (db::RecordSet rs = c.query(
             "SELECT AN1_RUBRO, AN1_ARTICULO, AN1_NIVEL0, AN1_NIVEL1, AN1_NIVEL2, AN1_NIVEL3, TRA_SUCURSAL "
             "FROM EP1ARTICULOSNIVELES ORDER BY AN1_ARTICULO");
         !rs.eof(); rs.moveNext())
        t.push_back(rs[0].toText() + "-" + rs[1].toText() + " " + rs[2].toText() + "-" + rs[3].toText() +
                    "-" + rs[4].toText() + "-" + rs[5].toText() + " by " + rs[6].toText());
    return t;
}

// A changed own-farm concept with the master plan on: the form shows the stored placement in its
// hidden level lists and the save writes it back, stamped with the session's UEN. Each stored level,
// changed alone, reaches its own column only; the concept's other fields reach none of the levels.
TEST_P(MapeoConceptosFacturacion, EachStoredLevelOfAChangedOwnFarmConceptIsWrittenBack) {
    std::vector<CampoFormulario<F>> t;
    for (CampoFormulario<F> c : tabla(false)) {
        // An own-farm concept never joins the cost list.
        if (c.campo == "on the cost list") c.columnas = {};
        if (c.campo == "the session's UEN") {
            c.columnas.push_back("EP1ARTICULOSNIVELES.TRA_SUCURSAL");
            c.valores = {{"EP1ARTICULOSNIVELES.AN1_NIVEL0", "2"},
                         {"EP1ARTICULOSNIVELES.AN1_NIVEL1", "4"},
                         {"EP1ARTICULOSNIVELES.AN1_NIVEL2", "6"},
                         {"EP1ARTICULOSNIVELES.AN1_NIVEL3", "8"},
                         {"EP1ARTICULOSNIVELES.TRA_SUCURSAL", "6"}};
        }
        t.push_back(std::move(c));
    }
    const auto nada = [](F&, const std::string&) {};
    for (const auto& [nivel, valor, otro] :
         {std::tuple{1, "4", "5"}, std::tuple{2, "6", "7"}, std::tuple{3, "8", "9"}}) {
        const std::string columna = "EP1ARTICULOSNIVELES.AN1_NIVEL" + std::to_string(nivel);
        t.push_back({"the stored level " + std::to_string(nivel),
                     Clase::Codigo,
                     valor,
                     otro,
                     nada,
                     {columna},
                     {{columna, otro}, {"EP1ARTICULOSNIVELES.AN1_NIVEL0", "2"}}});
    }
    catalogostest::VerificarFormulario<F>(t, [&](const Tecleado& x) -> db::Connection& {
        return grabar("M", t, x, "E", "EX", 6, [&](const Tecleado& y) {
            s().GLO_ModeloEP = 1;
            ArbolMasterPlan(*admin);
            ConceptoPropio(*admin, 6);
            NivelesGuardados(*admin, 6,
                             {2, std::stoi(y.at("the stored level 1")), std::stoi(y.at("the stored level 2")),
                              std::stoi(y.at("the stored level 3"))});
        });
    });
}

// A stored placement the level lists cannot show whole (a node the tree no longer holds, an income
// placement beside the expense tree the lists offer) is kept as stored when the concept is changed:
// the lists never show and the user cannot choose in them, so what they hold then is not the concept's
// placement. A placement they show whole is written back as it was.
TEST_P(MapeoConceptosFacturacion, AChangedOwnFarmConceptKeepsAPlacementTheListsCannotShow) {
    const struct {
        const char* que;
        std::optional<Niveles> guardados;
        bool reescrito;  // written back, stamped by the session's UEN
    } casos[] = {
        {"level-3 node gone", Niveles{2, 4, 6, 3}, false},
        {"level-2 node gone", Niveles{2, 4, 3, 8}, false},
        {"level-1 node gone", Niveles{2, 3, 6, 8}, false},
        {"an income placement", Niveles{1, 4, 0, 0}, false},
        {"whole", Niveles{2, 5, 7, 9}, true},
        // Under a node with nothing below, the deeper lists offer only "Ninguno..." (0).
        {"a level-1 node with nothing below", Niveles{2, 10, 0, 0}, true},
        // A concept never placed stays unplaced.
        {"none", std::nullopt, false},
    };
    std::vector<CampoFormulario<F>> t = tabla(false);
    Tecleado x;
    for (const auto& c : t) x[c.campo] = c.valor;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        db::Connection& c = grabar("M", t, x, "E", "EX", 6, [&](const Tecleado&) {
            s().GLO_ModeloEP = 1;
            ArbolMasterPlan(*admin);
            ConceptoPropio(*admin, 6);
            if (caso.guardados) NivelesGuardados(*admin, 6, *caso.guardados);
        });
        std::vector<std::string> quedan;
        if (const auto& n = caso.guardados)
            quedan.push_back("EX-6 " + std::to_string((*n)[0]) + "-" + std::to_string((*n)[1]) + "-" +
                             std::to_string((*n)[2]) + "-" + std::to_string((*n)[3]) + " by " +
                             (caso.reescrito ? "5" : "9"));
        EXPECT_EQ(Colocaciones(c), quedan);
        EXPECT_EQ(
            c.scalar("SELECT ART_DESCRIPCION FROM ARTICULOS WHERE ART_RUBRO = 'EX' AND ART_ARTICULO = 6"),
            Value("Flete corto"));
    }
}

// A new own-farm concept gets no placement (the hidden lists hold no choice), and the rubro's other
// concepts keep theirs.
TEST_P(MapeoConceptosFacturacion, ANewOwnFarmConceptGetsNoPlacement) {
    std::vector<CampoFormulario<F>> t;
    for (const CampoFormulario<F>& c : tabla(true))
        if (c.campo != "the rubro") t.push_back(c);
    Tecleado x;
    for (const auto& c : t) x[c.campo] = c.valor;
    db::Connection& c = grabar("A", t, x, "E", "EX", 3, [&](const Tecleado&) {
        s().GLO_ModeloEP = 1;
        ArbolMasterPlan(*admin);
        NivelesGuardados(*admin, 1, {2, 4, 6, 8});
    });
    EXPECT_EQ(
        c.scalar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = 'EX' AND ART_ARTICULO = 2").toInt32(), 1);
    EXPECT_EQ(Colocaciones(c), std::vector<std::string>{"EX-1 2-4-6-8 by 9"});
}

// An insert or a deletion that fails after it wrote keeps the form open and leaves the company as it
// was: no concept added or removed, no placement touched, no audit row.
TEST_P(MapeoConceptosFacturacion, AFailedInsertOrDeletionOfAnOwnFarmConceptWritesNothing) {
    const struct {
        const char *modo, *procedimiento;
        int articulo;
        std::vector<std::string> conceptos;
    } casos[] = {
        {"A", "ALTA_ARTICULOS", 3, {"1"}},
        {"B", "BAJA_ARTICULOS", 1, {"1"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        prueba::CatalogoConPaso catalogo(caso.procedimiento, [](db::ProcedureCall&) {
            throw db::ProcedureRefusal(db::ErrorKind::General, "corte en la grabación");
        });
        std::vector<CampoFormulario<F>> t;
        if (std::string(caso.modo) == "A")
            for (const CampoFormulario<F>& c : tabla(true))
                if (c.campo != "the rubro") t.push_back(c);
        Tecleado x{{"the session's UEN", "5"}};
        for (const auto& c : t) x[c.campo] = c.valor;
        EXPECT_THROW(grabar(caso.modo, t, x, "E", "EX", caso.articulo,
                            [&](const Tecleado&) {
                                s().Catalogo = catalogo.get();
                                s().GLO_ModeloEP = 1;
                                ArbolMasterPlan(*admin);
                                NivelesGuardados(*admin, 1, {2, 4, 6, 8});
                                if (std::string(caso.modo) == "B")
                                    host_.expectMessage("Está seguro que desea eliminar el concepto",
                                                        ui::MsgResult::Yes, "Atención");
                                host_.expectMessage("corte en la grabación", ui::MsgResult::OK);
                            }),
                     std::runtime_error);
        std::vector<std::string> conceptos;
        for (db::RecordSet rs = admin->query(
                 "SELECT ART_ARTICULO FROM ARTICULOS WHERE ART_RUBRO = 'EX' ORDER BY ART_ARTICULO");
             !rs.eof(); rs.moveNext())
            conceptos.push_back(rs[0].toText());
        EXPECT_EQ(conceptos, caso.conceptos);
        EXPECT_EQ(Colocaciones(*admin), std::vector<std::string>{"EX-1 2-4-6-8 by 9"});
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM AUDITORIA").toInt32(), 0);
    }
}

// A deleted own-farm concept takes its placement with it when the master plan is on, and only its own
// (the next concept of the rubro keeps its placement); with the master plan off its row is not touched.
TEST_P(MapeoConceptosFacturacion, ADeletedOwnFarmConceptTakesItsOwnPlacementOnly) {
    const std::string fila1 = "EX-1 2-4-6-8 by 9", fila2 = "EX-2 2-5-7-9 by 9";
    for (const bool masterPlan : {true, false}) {
        SCOPED_TRACE(masterPlan ? "master plan on" : "master plan off");
        db::Connection& c = grabar("B", {}, {{"the session's UEN", "5"}}, "E", "EX", 1, [&](const Tecleado&) {
            host_.expectMessage("Está seguro que desea eliminar el concepto", ui::MsgResult::Yes, "Atención");
            s().GLO_ModeloEP = masterPlan ? 1 : 0;
            ArbolMasterPlan(*admin);
            prueba::fila(*admin, "ARTICULOS",
                         {{"ART_RUBRO", Value("EX")},
                          {"ART_SUBRUBRO", Value("EX")},
                          {"ART_ARTICULO", Value(2)},
                          {"ART_DESCRIPCION", Value("Cosecha")},
                          {"ART_TIPOINSUMO", Value("E")},
                          {"ART_UNIDAD", Value(i16{1})}});
            NivelesGuardados(*admin, 1, {2, 4, 6, 8});
            NivelesGuardados(*admin, 2, {2, 5, 7, 9});
        });
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = 'EX' AND ART_ARTICULO = 1").toInt32(),
            0);
        const std::vector<std::string> quedan =
            masterPlan ? std::vector<std::string>{fila2} : std::vector<std::string>{fila1, fila2};
        EXPECT_EQ(Colocaciones(c), quedan);
    }
}

}  // namespace
