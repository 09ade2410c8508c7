// Each filter bound of the mailing labels' listing (List_MaestroEtiquetas) traced to the labels at it,
// on both engines (LimitesLectura.h): UENs 7 to 12 apart from accounts 500 to 800, the accounts marked
// for the run. Each label an account of its own of UEN 8, marked, unless its name says otherwise.
#include "tests/accounts/Cuentas.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;

class LimitesEtiquetas : public cuentastest::Cuentas {
  protected:
    void etiqueta(const std::string& nombre, std::int16_t uen = 8, std::int32_t codigo = 0, int marca = 1) {
        if (codigo == 0) codigo = ++codigo_;
        cuenta(uen, codigo, nombre);
        prueba::fila(*admin, "MAESTROETIQUETAS",
                     {{"MET_CODIGOUEN", Value(uen)},
                      {"MET_CODIGO", Value(codigo)},
                      {"MET_MARCATRABAJO", Value(static_cast<std::int16_t>(marca))}});
    }
    std::int32_t codigo_ = 600;
};
ORV_ON_BOTH_ENGINES(LimitesEtiquetas);

TEST_P(LimitesEtiquetas, EachBoundOfTheLabelsMovesTheLabelsAtIt) {
    struct Filtro {
        std::int32_t uenDesde = 7, uenHasta = 12, cuentaDesde = 500, cuentaHasta = 800;
    };
    for (std::int16_t u : {6, 7, 12, 13}) etiqueta("UEN " + std::to_string(u), u);
    for (std::int32_t c : {499, 500, 800, 801}) etiqueta("account " + std::to_string(c), 8, c);
    etiqueta("not marked", 8, 0, 0);

    const std::vector<std::string> dentro = {"UEN 7", "UEN 12", "account 500", "account 800"};
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first UEN", Clase::Codigo, "7", "one up", [](Filtro& f) { f.uenDesde = 8; }, {}, {"UEN 7"}},
            {"the first UEN",
             Clase::Codigo,
             "7",
             "one down",
             [](Filtro& f) { f.uenDesde = 6; },
             {"UEN 6"},
             {}},
            {"the last UEN",
             Clase::Codigo,
             "12",
             "one down",
             [](Filtro& f) { f.uenHasta = 11; },
             {},
             {"UEN 12"}},
            {"the last UEN",
             Clase::Codigo,
             "12",
             "one up",
             [](Filtro& f) { f.uenHasta = 13; },
             {"UEN 13"},
             {}},
            {"the first account",
             Clase::Codigo,
             "500",
             "one up",
             [](Filtro& f) { f.cuentaDesde = 501; },
             {},
             {"account 500"}},
            {"the first account",
             Clase::Codigo,
             "500",
             "one down",
             [](Filtro& f) { f.cuentaDesde = 499; },
             {"account 499"},
             {}},
            {"the last account",
             Clase::Codigo,
             "800",
             "one down",
             [](Filtro& f) { f.cuentaHasta = 799; },
             {},
             {"account 800"}},
            {"the last account",
             Clase::Codigo,
             "800",
             "one up",
             [](Filtro& f) { f.cuentaHasta = 801; },
             {"account 801"},
             {}},
        },
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_MaestroEtiquetas",
                                         {Value(static_cast<std::int16_t>(f.uenDesde)),
                                          Value(static_cast<std::int16_t>(f.uenHasta)), Value(f.cuentaDesde),
                                          Value(f.cuentaHasta)})
                                   .firstResult();
            for (; !rs.eof(); rs.moveNext()) filas.push_back(rs["MET_RAZONSOCIAL"].toText());
            return filas;
        });
}

}  // namespace
