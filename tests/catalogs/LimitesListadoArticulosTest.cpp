// Each filter bound of the articles' listing (List_Articulos) traced to the articles at it, on both
// engines (LimitesLectura.h): rubros "02" to "04", active ones, any account-and-order or cost-list
// mark, any weighing, a search text from its start or anywhere. Each article an active one of rubro
// "03", of neither mark and not weighed unless its name says otherwise, named by its description.
#include "tests/support/Empresa.h"
#include "tests/support/LimitesLectura.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using prueba::Clase;
using i16 = std::int16_t;

// Lists articles through the stored listing with one filter changed at a time and checks which
// descriptions enter or leave the result. SetUp stores the unit and container the articles refer
// to, articulo inserts one article that departs from a common default, and the test's final lambda
// turns a filter into the descriptions listed. Since each article differs from the default in one
// trait, a row that moves points at the filter that moved it.
class LimitesListadoArticulos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it is checked here before
        // the connection is used.
        if (IsSkipped()) return;
        // Code 1 here and in the container below is what each article stores as its unit and
        // container.
        prueba::fila(*admin, "UNIDADES", {{"UNI_CODIGO", Value(i16{1})}, {"UNI_ABREVIATURA", Value("KG")}});
        prueba::fila(*admin, "ENVASES", {{"ENV_CODIGO", Value(i16{1})}, {"ENV_DESCRIPCION", Value("Bolsa")}});
    }
    // The defaults lie inside the base filter, so an article inserted without a change is listed.
    struct Articulo {
        std::string rubro = "03";
        i16 activo = 1, cuentaYOrden = 0, listaCosto = 0, pesadas = 0;
        const char* tipo = "A";
    };
    void articulo(const std::string& descripcion, const std::function<void(Articulo&)>& cambio = {}) {
        Articulo a;
        // The change is optional, and calling an empty std::function would throw.
        if (cambio) cambio(a);
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value(a.rubro)},
                      {"ART_SUBRUBRO", Value("01")},
                      {"ART_ARTICULO", Value(++numero_)},
                      {"ART_DESCRIPCION", Value(descripcion)},
                      {"ART_TASAIVA", Value(i16{1})},
                      {"ART_TIPOENVASE", Value(i16{1})},
                      {"ART_UNIDAD", Value(i16{1})},
                      {"ART_TIPOINSUMO", Value(a.tipo)},
                      {"ART_ACTIVO", Value(a.activo)},
                      {"ART_CUENTAYORDEN", Value(a.cuentaYOrden)},
                      {"ART_LISTACOSTO", Value(a.listaCosto)},
                      {"ART_ADMITEPESADAS", Value(a.pesadas)}});
    }
    // Raised before use, so the first article is number 1. It keeps apart articles that share
    // rubro and subrubro.
    std::int32_t numero_ = 0;
};
ORV_ON_BOTH_ENGINES(LimitesListadoArticulos);

TEST_P(LimitesListadoArticulos, EachBoundOfTheArticlesListingMovesTheArticlesAtIt) {
    // The base filter. For the marks, -1 lets both values through; the single blank in buscar
    // stands for no search, and inicial chooses between searching from the start (1) and anywhere
    // (0).
    struct Filtro {
        std::string rubroDesde = "02", rubroHasta = "04";
        std::int32_t activo = 1, cuentaYOrden = -1, listaCosto = -1, pesadas = -1;
        std::string buscar = " ";
        std::int32_t inicial = 1;
    };
    // 02 and 04 lie on the bounds, 01 and 05 just outside, so moving a bound by one moves exactly
    // one of them.
    for (const char* r : {"01", "02", "04", "05"})
        articulo(std::string("Rubro ") + r, [r](Articulo& a) { a.rubro = r; });
    articulo("Inactivo", [](Articulo& a) { a.activo = 0; });
    articulo("Cuenta y orden", [](Articulo& a) { a.cuentaYOrden = 1; });
    articulo("Lista de costo", [](Articulo& a) { a.listaCosto = 1; });
    articulo("Pesado", [](Articulo& a) { a.pesadas = 1; });
    articulo("Insumo", [](Articulo& a) { a.tipo = "I"; });
    // Around the search text "Maiz": just before it, at it, after it, and holding it further on.
    for (const char* d : {"Lino", "Maiz", "Maiz pisado", "Semilla de maiz"}) articulo(d);

    const std::vector<std::string> dentro = {"Rubro 02",       "Rubro 04",    "Cuenta y orden",
                                             "Lista de costo", "Pesado",      "Lino",
                                             "Maiz",           "Maiz pisado", "Semilla de maiz"};
    // Turns the rows that should remain into the rows that should be lost, which is what a case
    // states. salvo({"Pesado"}) gives the other eight.
    const auto salvo = [&](std::initializer_list<std::string> quedan) {
        std::vector<std::string> r;
        for (const std::string& d : dentro)
            if (std::find(quedan.begin(), quedan.end(), d) == quedan.end()) r.push_back(d);
        return r;
    };
    // Each case names the filter, its base and changed value, the change itself, the rows gained
    // and the rows lost. Asking for inactive articles gains "Inactivo" and loses all of dentro,
    // while asking for any gains it and loses nothing.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first rubro",
             Clase::Texto,
             "02",
             "one up",
             [](Filtro& f) { f.rubroDesde = "03"; },
             {},
             {"Rubro 02"}},
            {"the first rubro",
             Clase::Texto,
             "02",
             "one down",
             [](Filtro& f) { f.rubroDesde = "01"; },
             {"Rubro 01"},
             {}},
            {"the last rubro",
             Clase::Texto,
             "04",
             "one down",
             [](Filtro& f) { f.rubroHasta = "03"; },
             {},
             {"Rubro 04"}},
            {"the last rubro",
             Clase::Texto,
             "04",
             "one up",
             [](Filtro& f) { f.rubroHasta = "05"; },
             {"Rubro 05"},
             {}},
            {"the active ones",
             Clase::Opcion,
             "active",
             "inactive",
             [](Filtro& f) { f.activo = 0; },
             {"Inactivo"},
             dentro},
            {"the active ones",
             Clase::Opcion,
             "active",
             "any",
             [](Filtro& f) { f.activo = -1; },
             {"Inactivo"},
             {}},
            {"the account and order mark",
             Clase::Opcion,
             "any",
             "marked",
             [](Filtro& f) { f.cuentaYOrden = 1; },
             {},
             salvo({"Cuenta y orden"})},
            {"the account and order mark",
             Clase::Opcion,
             "any",
             "not marked",
             [](Filtro& f) { f.cuentaYOrden = 0; },
             {},
             {"Cuenta y orden"}},
            {"the cost list mark",
             Clase::Opcion,
             "any",
             "marked",
             [](Filtro& f) { f.listaCosto = 1; },
             {},
             salvo({"Lista de costo"})},
            {"the weighing",
             Clase::Opcion,
             "any",
             "weighed only",
             [](Filtro& f) { f.pesadas = 1; },
             {},
             salvo({"Pesado"})},
            // From its start: the descriptions from the text on, in order.
            {"the search",
             Clase::Texto,
             "none",
             "Maiz from the start",
             [](Filtro& f) { f.buscar = "Maiz"; },
             {},
             {"Cuenta y orden", "Lista de costo", "Lino"}},
            {"the search",
             Clase::Texto,
             "none",
             "maiz anywhere",
             [](Filtro& f) {
                 // Lower case on purpose: "Maiz" and "Maiz pisado" are expected along with
                 // "Semilla de maiz", so the search must ignore case.
                 f.buscar = "maiz";
                 // Both fields change in this case. Left at 1, the text would be a starting point,
                 // which keeps "Rubro 02" and "Pesado" because they sort after it.
                 f.inicial = 0;
             },
             {},
             salvo({"Maiz", "Maiz pisado", "Semilla de maiz"})},
        },
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            // The filter's fields go by position, so their order has to follow the procedure's
            // parameters.
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_Articulos",
                                         {Value(f.rubroDesde), Value(f.rubroHasta), Value(f.activo),
                                          Value(f.cuentaYOrden), Value(f.listaCosto), Value(f.pesadas),
                                          Value(f.buscar), Value(f.inicial), Value("D")})
                                   .firstResult();
            // Read by column name until the end of the set; a filter that matches nothing gives an
            // empty list.
            for (; !rs.eof(); rs.moveNext()) filas.push_back(rs["ART_DESCRIPCION"].toText());
            return filas;
        });
}

}  // namespace
