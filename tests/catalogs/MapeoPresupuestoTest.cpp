// Each field of a master-plan budget entry traced to the columns it stores, on both engines
// (MapeoFormulario.h): the farm (its UEN, account and subaccount) and the node the caller gives, the
// concept, the quantity and the amount typed, and the session's UEN, for an add and a change, each
// saved into a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMNovedadesEP1Presupuesto.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using db::Value;
using F = catalogs::MFRMNovedadesEP1Presupuesto;
using prueba::Clase;
using i16 = std::int16_t;

class MapeoPresupuesto : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        // Expenses (2) > labours (1) > sowing (2) > fertilising (3) hold expense concepts: EX-2 sits
        // at sowing, EX-3 at fertilising.
        const std::tuple<int, int, const char*> nodos[] = {
            {0, 0, "Labores"}, {2, 0, "Siembra directa"}, {2, 3, "Fertilización"}};
        for (const auto& [n2, n3, d] : nodos)
            prueba::fila(*admin, "EP1MODELOPRESENTACION",
                         {{"MP1_NIVEL0", Value(i16{2})},
                          {"MP1_NIVEL1", Value(i16{1})},
                          {"MP1_NIVEL2", Value(i16(n2))},
                          {"MP1_NIVEL3", Value(i16(n3))},
                          {"MP1_DESCRIPCION", Value(d)},
                          {"MP1_GRUPODELCOMPROBANTE", Value(i16{2})}});
        for (const auto& [a, d, n3] : {std::tuple{2, "Cosecha", 0}, {3, "Fertilizada", 3}}) {
            prueba::fila(*admin, "ARTICULOS",
                         {{"ART_RUBRO", Value("EX")},
                          {"ART_SUBRUBRO", Value("EX")},
                          {"ART_ARTICULO", Value(a)},
                          {"ART_DESCRIPCION", Value(d)},
                          {"ART_TIPOINSUMO", Value("E")},
                          {"ART_TIPOENVASE", Value(i16{1})},
                          {"ART_UNIDAD", Value(i16{1})},
                          {"ART_ENVASECONTENIDO", Value("E")}});
            prueba::fila(*admin, "EP1ARTICULOSNIVELES",
                         {{"AN1_RUBRO", Value("EX")},
                          {"AN1_SUBRUBRO", Value("EX")},
                          {"AN1_ARTICULO", Value(a)},
                          {"AN1_NIVEL0", Value(i16{2})},
                          {"AN1_NIVEL1", Value(i16{1})},
                          {"AN1_NIVEL2", Value(i16{2})},
                          {"AN1_NIVEL3", Value(i16(n3))}});
        }
    }
    // The node's last level is 3 (fertilising, concept EX-3) or 0 (sowing, concept EX-2). A change
    // is of the entry stored at the record's farm and node.
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        const i16 nivel3 = static_cast<i16>(std::stoi(t.at("the node")));
        const int concepto = nivel3 == 3 ? 3 : 2;
        const i16 uen = static_cast<i16>(std::stoi(t.at("the farm's UEN")));
        const int mae = std::stoi(t.at("the farm's account"));
        const i16 subcuenta = static_cast<i16>(std::stoi(t.at("the subaccount")));
        if (modo == "M")
            prueba::fila(*admin, "EP1PRESUPUESTO",
                         {{"PR1_CUENTAUEN", Value(uen)},
                          {"PR1_CUENTAMAE", Value(mae)},
                          {"PR1_SUBCUENTA", Value(subcuenta)},
                          {"PR1_NIVEL0", Value(i16{2})},
                          {"PR1_NIVEL1", Value(i16{1})},
                          {"PR1_NIVEL2", Value(i16{2})},
                          {"PR1_NIVEL3", Value(nivel3)},
                          {"PR1_RUBRO", Value("EX")},
                          {"PR1_SUBRUBRO", Value("EX")},
                          {"PR1_ARTICULO", Value(concepto)},
                          {"PR1_CANTIDAD", Value(1.0)},
                          {"PR1_IMPORTE", Value(1.0)}});
        s().GLO_Modo = modo;
        F f(s());
        f.CuentaUen = uen;
        f.CuentaMae = mae;
        f.Subcuenta = subcuenta;
        f.Nivel0 = 2;
        f.Nivel1 = 1;
        f.Nivel2 = 2;
        f.Nivel3 = nivel3;
        if (modo == "M") {
            f.Rubro = "EX";
            f.Articulo = concepto;
        }
        f.PrimeraActivacion = true;
        f.show();
        if (modo == "A") f.FPLIArticulo.setText(std::to_string(concepto));
        catalogostest::Teclear(f, tabla, t);
        f.clickControl(f.SCMDGrabar);
        const bool grabado = !f.isVisible();
        f.unload();
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoPresupuesto);

// The audit's information is "MasterPlan (Presupuesto): <UEN>-<account>/<levels>/<rubro>-<concept>".
std::vector<CampoFormulario<F>> tabla() {
    const auto nada = [](F&, const std::string&) {};
    return {
        {"the farm's UEN",
         Clase::Codigo,
         "1",
         "3",
         nada,
         {"EP1PRESUPUESTO.PR1_CUENTAUEN", "AUDITORIA.AUD_INFORMACION"}},
        {"the farm's account",
         Clase::Codigo,
         "5001",
         "5002",
         nada,
         {"EP1PRESUPUESTO.PR1_CUENTAMAE", "AUDITORIA.AUD_INFORMACION"}},
        // The audit's information names the farm without its subaccount.
        {"the subaccount", Clase::Codigo, "7", "8", nada, {"EP1PRESUPUESTO.PR1_SUBCUENTA"}},
        // The node chooses the concept that sits at it.
        {"the node",
         Clase::Codigo,
         "3",
         "0",
         nada,
         {"EP1PRESUPUESTO.PR1_NIVEL3", "EP1PRESUPUESTO.PR1_ARTICULO", "AUDITORIA.AUD_INFORMACION"}},
        {"the quantity",
         Clase::Importe,
         "1250.75",
         "1251.25",
         [](F& f, const std::string& v) { f.FPDSCantidad.setText(v); },
         {"EP1PRESUPUESTO.PR1_CANTIDAD"}},
        {"the amount",
         Clase::Importe,
         "1375.35",
         "1375.85",
         [](F& f, const std::string& v) { f.FPDSImporte.setText(v); },
         {"EP1PRESUPUESTO.PR1_IMPORTE"}},
        catalogostest::FechaDeSesion<F>(),
        {"the session's UEN",
         Clase::Codigo,
         "5",
         "6",
         nada,
         {"EP1PRESUPUESTO.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
    };
}

TEST_P(MapeoPresupuesto, EachFieldOfANewEntryFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

TEST_P(MapeoPresupuesto, EachFieldOfAChangedEntryFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

}  // namespace
