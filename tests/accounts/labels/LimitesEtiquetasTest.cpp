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
        prueba::Unir<Filtro>(
            {prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7, &Filtro::uenHasta, 12, "UEN "),
             prueba::Rango<Filtro>("account", &Filtro::cuentaDesde, 500, &Filtro::cuentaHasta, 800,
                                   "account ")}),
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
