// Each field of a new cereal traced to the columns it stores, on both engines (MapeoFormulario.h):
// every box, check and list of the edit form typed with values of one kind that all differ, saved
// into a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMNovedadesCereales.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"

#include <cstdio>

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using F = catalogs::MFRMNovedadesCereales;
using prueba::Clase;

class MapeoCereales : public catalogostest::CatalogosComprobantes {
  protected:
    // An add ("A"), or a change ("M") of the stored cereal 19 by the supervisor, who may change
    // the moisture formula.
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<std::int16_t>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_Usuario = "SUPERVISOR";
        s().GLO_CerealElegido = 19;
        editar<F>(modo, [&](F& f) {
            f.MDBCCodigoVariedad.setListIndex(0);  // "Sin Variedad", the list's only entry
            catalogostest::Teclear(f, tabla, t);
            host_.expectMessage("Verifique los Parámetros", ui::MsgResult::Yes);
            host_.expectMessage("¿ Confirma la Actualización ?", ui::MsgResult::Yes);
            f.clickControl(f.SCMDGrabar);
            if (f.isVisible()) throw std::runtime_error("the form did not save");
        });
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoCereales);

void texto(ui::Edit& e, const std::string& v) {
    e.setText(v);
}

// A rate a hundredth above `v`, as text.
std::string otra(double v) {
    char t[16];
    std::snprintf(t, sizeof t, "%.2f", v + 0.02);
    return t;
}

std::vector<CampoFormulario<F>> tabla() {
    std::vector<CampoFormulario<F>> t = {
        {"the code",
         Clase::Codigo,
         "31",
         "32",
         [](F& f, const std::string& v) { texto(f.FPLICodigoCereal, v); },
         {"CEREALES.CER_CODIGO"}},
        {"the description",
         Clase::Texto,
         "Girasol alto oleico",
         "Girasol confitero",
         [](F& f, const std::string& v) { texto(f.FTXTDescripcionCereal, v); },
         {"CEREALES.CER_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the shrink moisture",
         Clase::Cambio,
         "14.25",
         "14.15",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMerma, v); },
         {"CEREALES.CER_HUMEDADINICIAL"}},
        {"the handling",
         Clase::Cambio,
         "0.35",
         "0.45",
         [](F& f, const std::string& v) { texto(f.FPDSManipuleo, v); },
         {"CEREALES.CER_MANIPULEO"}},
        {"the coefficient",
         Clase::Cambio,
         "1.1725",
         "1.1825",
         [](F& f, const std::string& v) { texto(f.FPDSCoeficiente, v); },
         {"CEREALES.CER_COEFICIENTE"}},
        {"the special rebate",
         Clase::Cambio,
         "0.6125",
         "0.7125",
         [](F& f, const std::string& v) { texto(f.FPDSRebajaEspecial, v); },
         {"CEREALES.CER_REBAJAESPECIAL"}},
        {"the screening percentage",
         Clase::Cambio,
         "2.75",
         "2.85",
         [](F& f, const std::string& v) { texto(f.FPDSPorcentajeZarandeo, v); },
         {"CEREALES.CER_ZARANDEOPORC"}},
        // "No" zeroes the percentage typed before it (the form's rule), so both columns change.
        {"the screening",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.clickControl(v == "1" ? f.SOPTZarandeoSi : f.SOPTZarandeoNo); },
         {"CEREALES.CER_ZARANDEO", "CEREALES.CER_ZARANDEOPORC"}},
        {"the clients' minimum moisture",
         Clase::Cambio,
         "14.2",
         "14.22",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMinima, v); },
         {"CEREALES.CER_HUMEDADINFERIOR"}},
        {"the clients' maximum moisture",
         Clase::Cambio,
         "18.6",
         "18.7",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMaxima, v); },
         {"CEREALES.CER_HUMEDADSUPERIOR"}},
        {"Terceros' minimum moisture",
         Clase::Cambio,
         "14.3",
         "14.32",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMinimaTerceros, v); },
         {"CEREALES.CER_TERCEROSINFERIOR"}},
        {"Terceros' maximum moisture",
         Clase::Cambio,
         "19.4",
         "19.5",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMaximaTerceros, v); },
         {"CEREALES.CER_TERCEROSSUPERIOR"}},
        {"the internal minimum moisture",
         Clase::Cambio,
         "13.8",
         "13.9",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMinimaInterna, v); },
         {"CEREALES.CER_INTERNAINFERIOR"}},
        {"the internal maximum moisture",
         Clase::Cambio,
         "17.9",
         "17.95",
         [](F& f, const std::string& v) { texto(f.FPDSHumedadMaximaInterna, v); },
         {"CEREALES.CER_INTERNASUPERIOR"}},
        {"the tariffs' currency",
         Clase::Codigo,
         "2",
         "1",
         [](F& f, const std::string& v) { catalogostest::ElegirDato(f.MCBXMoneda, v); },
         {"CEREALES.CER_MONEDATARIFAS"}},
        {"the grain type",
         Clase::Codigo,
         "7",
         "5",
         [](F& f, const std::string& v) { catalogostest::ElegirDato(f.MDBCCodigoTipoGrano, v); },
         {"CEREALES.CER_CODIGOTIPOGRANO"}},
        // The session's UEN is the branch the row and its audit are kept under.
        catalogostest::FechaDeSesion<F>(),
        {"the session's UEN",
         Clase::Codigo,
         "4",
         "6",
         [](F&, const std::string&) {},
         {"CEREALES.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
    };
    // The three tariff groups' six amounts and four "Incluye Paritarias", each its own value.
    const char* grupos[] = {"clients'", "Terceros'", "internal"};
    const char* sufijos[] = {"", "TER", "INT"};
    const char* importes[] = {"drying",           "screening", "fumigation",
                              "drying per point", "blending",  "paritarias"};
    const char* columnasImporte[] = {"CER_TARIFASECADO", "CER_TARIFAZARANDEO", "CER_TARIFAFUMIGADO",
                                     "CER_TARIFAEXESO",  "CER_TARIFAMEZCLA",   "CER_PARITARIAS"};
    const char* checks[] = {"drying", "screening", "fumigation", "blending"};
    const char* columnasCheck[] = {"CER_PARITARIASSECADO", "CER_PARITARIASZARANDEO", "CER_PARITARIASFUMIGADO",
                                   "CER_PARITARIASMEZCLA"};
    for (std::size_t g = 0; g < 3; ++g) {
        for (std::size_t i = 0; i < 6; ++i) {
            const double v = 5.01 + 0.11 * static_cast<double>(6 * g + i);
            char valor[16];
            std::snprintf(valor, sizeof valor, "%.2f", v);
            t.push_back({std::string("the ") + grupos[g] + " " + importes[i] + " tariff",
                         Clase::Cambio,
                         valor,
                         otra(v),
                         [g, i](F& f, const std::string& x) { texto(*f.Tarifas[g].tarifas[i], x); },
                         {std::string("CEREALES.") + columnasImporte[i] + sufijos[g]}});
        }
        for (std::size_t i = 0; i < 4; ++i)
            t.push_back(
                {std::string("the ") + grupos[g] + " " + checks[i] + " includes paritarias",
                 Clase::Opcion,
                 (g + i) % 2 ? "1" : "0",
                 (g + i) % 2 ? "0" : "1",
                 [g, i](F& f, const std::string& x) { f.Tarifas[g].paritarias[i]->setValue(x == "1"); },
                 {std::string("CEREALES.") + columnasCheck[i] + sufijos[g]}});
    }
    return t;
}

TEST_P(MapeoCereales, EachFieldOfANewCerealFeedsItsColumns) {
    const auto t = tabla();
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

// A change writes every field but the code, which the form keeps locked, onto the cereal's own row.
TEST_P(MapeoCereales, EachFieldOfAChangedCerealFeedsItsColumns) {
    auto t = tabla();
    t.erase(t.begin());
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

}  // namespace
