// Each field of an article traced to the columns it stores, on both engines (MapeoFormulario.h): every
// box, check, option and list of the edit form typed with values of one kind that all differ (amounts
// above 1,000 with cents, two ledger accounts of their own, a cost-list line), for an add and a change
// of the stored article SE-1, each saved into a fresh company and then once per field with only that
// field changed.
#include "catalogs/MFRMNovedadesarticulos.h"
#include "forms/Aperturas.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/catalogs/MapeoFormulario.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::ElegirDato;
using catalogostest::Tecleado;
using db::Value;
using F = catalogs::MFRMNovedadesarticulos;
using prueba::Clase;
using i16 = std::int16_t;

// Fixture for both tests of the article form. SetUp stores the rows that the typed codes and
// accounts refer to, and grabar runs the form once for one set of values and hands back the
// company it was saved in. The values in SetUp and those in tabla go together: a code or account
// changed in one has to be changed in the other.
class MapeoArticulos : public catalogostest::CatalogosComprobantes {
  protected:
    // The base SetUp comes first because the rows below are written through admin. A GTEST_SKIP
    // inside it ends only the base function, so the skip has to be tested again here before the
    // connection is used.
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        // These session values stay the same in every round. The ones a round varies, the UEN and
        // the session's date, are set in grabar instead.
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_Usuario = "ANA";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        // List 7 covers the whole of 2024, so 10 May 2024, set above, falls within it. The add
        // needs a current list, since its entries expect a LCOSTORENGLON row.
        prueba::fila(*admin, "LCOSTOCABEZA",
                     {{"LIS_NUMEROLISTA", Value(7)},
                      {"LIS_FECHAINICIAL", Value(db::DateTime::date(2024, 1, 1))},
                      {"LIS_FECHAFINAL", Value(db::DateTime::date(2024, 12, 31))}});
        // 20 to 23 are the digits that follow the leading 1 in the four accounts tabla types,
        // 120000000 to 123000000. Each account box has two of them to itself, so no account is
        // ever shared between purchases and sales.
        planEnNiveles({20, 21, 22, 23, 90});
        // Packaging types and units of their own, so that no two codes of the record meet.
        for (const auto& [c, d] : {std::pair{3, "Caja"}, {4, "Bidón"}})
            prueba::fila(*admin, "ENVASES", {{"ENV_CODIGO", Value(i16(c))}, {"ENV_DESCRIPCION", Value(d)}});
        // 5 and 6 are the two values typed for the unit, just as 3 and 4 above are those of the
        // packaging type.
        for (const auto& [c, d, ab] : {std::tuple{5, "Litro", "Lt"}, {6, "Metro", "Mt"}})
            prueba::fila(*admin, "UNIDADES",
                         {{"UNI_CODIGO", Value(i16(c))},
                          {"UNI_DESCRIPCION", Value(d)},
                          {"UNI_ABREVIATURA", Value(ab)}});
        // Gives the stored SE-1 known values before it is changed. Prices 5 and 4, quantity 0 and
        // ratio 1 differ from both values typed for those columns, so a column the form failed to
        // write keeps a number that no typed value explains.
        admin->execute(
            "UPDATE ARTICULOS SET ART_TIPOENVASE = 3, ART_UNIDAD = 5, ART_CANTIDADENVASE = 0, "
            "ART_ENVASECONTENIDO = 'C', ART_PRECIOVENTA = 5, ART_PRECIOCOMPRA = 4, "
            "ART_COEFICIENTEPESADA = 1, ART_TASAIVA = 1 WHERE ART_RUBRO = 'SE' AND ART_ARTICULO = 1");
    }
    // An add, or a change of the article SE-1.
    db::Connection& grabar(const std::string& modo, const std::vector<CampoFormulario<F>>& tabla,
                           const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        // The UEN has no box, so its entry in tabla types nothing and the value is applied here,
        // before the form opens. The key must repeat the entry's name exactly: at() throws when it
        // is missing.
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        // Counterpart of the FechaDeSesion entry in tabla, which has to be in the session before
        // the form opens too.
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_RubroElegido = "SE";
        s().GLO_SubrubroElegido = "SE";
        s().GLO_ArticuloElegido = 1;
        s().GLO_Modo = modo;
        // Starts false so that a form that never opens, and so never runs the handler, also counts
        // as not saved.
        bool grabado = false;
        // Registered before the form is opened, because the typing has to happen while it is up.
        // The handler writes to grabado by reference, and grabado is read as soon as
        // AbrirFormulario returns.
        host_.onModal("MFRMNovedadesarticulos", [&](ui::Form& forma) {
            // The cast is unchecked, so the name given to onModal must be that of the form class
            // F.
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            // The form hides once it has saved; one still visible after the click has refused the
            // data.
            grabado = !f.isVisible();
        });
        // The form is opened by name, so there is no object to set PrimeraActivacion on beforehand
        // and it travels as a property.
        forms::Apertura a{s(), "MFRMNovedadesarticulos"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        forms::AbrirFormulario(a);
        // A fatal gtest assertion needs a function returning void, and this one returns a
        // connection. Throwing keeps a company where nothing was stored from being compared.
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoArticulos);

void texto(ui::Edit& e, const std::string& v) {
    e.setText(v);
}

// Builds the entries: name, kind, first value, changed value, how it is typed and the columns that
// must follow it. Distinct values expose crossed boxes: were the two prices swapped, 1010.35 would
// land in ART_PRECIOVENTA, and changing the purchase price to 1010.85 would move the sales column.
// With alta, the cost-list columns are expected as well.
std::vector<CampoFormulario<F>> tabla(bool alta) {
    // The order matters: the cost-list check must stay ahead of the cost, whose box is passed over
    // while hidden.
    std::vector<CampoFormulario<F>> t = {
        // The audit's information is "<rubro>-<number>   <description>".
        {"the description",
         Clase::Texto,
         "Urea granulada",
         "Urea perlada",
         [](F& f, const std::string& v) { texto(f.FTXTDescripcion, v); },
         {"ARTICULOS.ART_DESCRIPCION", "AUDITORIA.AUD_INFORMACION"}},
        {"the purchase account",
         Clase::Codigo,
         "120000000",
         "122000000",
         [](F& f, const std::string& v) { f.FMSKImputacionCompra.setUnFmtText(v); },
         {"ARTICULOS.ART_IMPUTACIONCOMPRA"}},
        {"the sales account",
         Clase::Codigo,
         "121000000",
         "123000000",
         [](F& f, const std::string& v) { f.FMSKImputacionVenta.setUnFmtText(v); },
         {"ARTICULOS.ART_IMPUTACIONVENTA"}},
        {"the reorder point",
         Clase::Codigo,
         "30",
         "31",
         [](F& f, const std::string& v) { texto(f.FPLIPuntopedido, v); },
         {"ARTICULOS.ART_PUNTOPEDIDO"}},
        {"the critical stock",
         Clase::Codigo,
         "7",
         "8",
         [](F& f, const std::string& v) { texto(f.FPLIExistenciacritica, v); },
         {"ARTICULOS.ART_EXISTENCIACRITICA"}},
        {"the kind of good",
         Clase::Opcion,
         "2",
         "1",
         [](F& f, const std::string& v) { f.MCBXTipoBien.setListIndex(std::stoi(v)); },
         {"ARTICULOS.ART_BIENDECAMBIO"}},
        {"the currency",
         Clase::Codigo,
         "2",
         "1",
         [](F& f, const std::string& v) { ElegirDato(f.MCBXMoneda, v); },
         {"ARTICULOS.ART_MONEDA"}},
        {"the bar code",
         Clase::Codigo,
         "7791234",
         "7790001",
         [](F& f, const std::string& v) { texto(f.FTXTCodigobarra, v); },
         {"ARTICULOS.ART_CODIGOBARRA"}},
        // Ticked in an add, it shows the cost box typed after it (and zeroes it): the new article's
        // line in the current cost list. A change writes no line.
        {"on the cost list", Clase::Opcion, "1", "0",
         [](F& f, const std::string& v) { f.SCHKListacosto.setValue(v == "1"); },
         alta ? std::vector<std::string>{"ARTICULOS.ART_LISTACOSTO", "LCOSTORENGLON.*"}
              : std::vector<std::string>{"ARTICULOS.ART_LISTACOSTO"}},
        {"the purchase price",
         Clase::Importe,
         "1010.35",
         "1010.85",
         [](F& f, const std::string& v) { texto(f.FPDSPrecioCompra, v); },
         {"ARTICULOS.ART_PRECIOCOMPRA"}},
        // The cost-list line carries the sales price and the cost.
        {"the sales price", Clase::Importe, "1012.55", "1012.95",
         [](F& f, const std::string& v) { texto(f.FPDSPrecioVenta, v); },
         alta ? std::vector<std::string>{"ARTICULOS.ART_PRECIOVENTA", "LCOSTORENGLON.LIR_PRECIOVENTA"}
              : std::vector<std::string>{"ARTICULOS.ART_PRECIOVENTA"}},
        {"the cost", Clase::Importe, "1004.25", "1004.75",
         [](F& f, const std::string& v) {
             // In the round that leaves the cost list unticked the box is hidden and nothing is
             // typed. For a change the expected columns are empty: going from 1004.25 to 1004.75
             // must alter no column at all.
             if (f.FPDSCosto.visible()) texto(f.FPDSCosto, v);
         },
         alta ? std::vector<std::string>{"LCOSTORENGLON.LIR_COSTO"} : std::vector<std::string>{}},
        {"the packaging type",
         Clase::Codigo,
         "3",
         "4",
         [](F& f, const std::string& v) { texto(f.FPLICodigoenvase, v); },
         {"ARTICULOS.ART_TIPOENVASE"}},
        {"the unit",
         Clase::Codigo,
         "5",
         "6",
         [](F& f, const std::string& v) { texto(f.FPLICodigoUnidad, v); },
         {"ARTICULOS.ART_UNIDAD"}},
        {"the package quantity",
         Clase::Codigo,
         "40",
         "41",
         [](F& f, const std::string& v) { texto(f.FPLICantidadenvase, v); },
         {"ARTICULOS.ART_CANTIDADENVASE"}},
        {"package or content",
         Clase::Opcion,
         "E",
         "C",
         [](F& f, const std::string& v) { (v == "E" ? f.SOPTEnvase : f.SOPTContenido).setValue(true); },
         {"ARTICULOS.ART_ENVASECONTENIDO"}},
        {"the active ingredient",
         Clase::Texto,
         "Nitrógeno",
         "Urea",
         [](F& f, const std::string& v) { texto(f.FTXTPrincipioactivo, v); },
         {"ARTICULOS.ART_PRINCIPIOACTIVO"}},
        {"the grade",
         Clase::Codigo,
         "15",
         "16",
         [](F& f, const std::string& v) { texto(f.FPLIGrado, v); },
         {"ARTICULOS.ART_GRADO"}},
        {"the germination",
         Clase::Codigo,
         "88",
         "89",
         [](F& f, const std::string& v) { texto(f.FPLIGerminativo, v); },
         {"ARTICULOS.ART_GERMINATIVO"}},
        {"the purity",
         Clase::Codigo,
         "96",
         "97",
         [](F& f, const std::string& v) { texto(f.FPLIPureza, v); },
         {"ARTICULOS.ART_PUREZA"}},
        {"weighed",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.SCHKPesadas.setValue(v == "1"); },
         {"ARTICULOS.ART_ADMITEPESADAS"}},
        {"the weighing ratio",
         Clase::Cambio,
         "1.5",
         "2.25",
         [](F& f, const std::string& v) { texto(f.FPDSRelacionpesada, v); },
         {"ARTICULOS.ART_COEFICIENTEPESADA"}},
        {"on memorandum accounts",
         Clase::Opcion,
         "0",
         "1",
         [](F& f, const std::string& v) { f.SCHKCuentayorden.setValue(v == "1"); },
         {"ARTICULOS.ART_CUENTAYORDEN"}},
        {"the COT code",
         Clase::Codigo,
         "123456",
         "654321",
         [](F& f, const std::string& v) { texto(f.FTXTCodigoCot, v); },
         {"ARTICULOS.ART_CODIGOCOT"}},
        catalogostest::FechaDeSesion<F>(),
        {"the session's UEN", Clase::Codigo, "11", "12", [](F&, const std::string&) {},
         alta ? std::vector<std::string>{"ARTICULOS.TRA_SUCURSAL", "LCOSTORENGLON.TRA_SUCURSAL",
                                         "AUDITORIA.AUD_UEN"}
              : std::vector<std::string>{"ARTICULOS.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
    };
    // The rubro goes to the front so that it is typed before the other boxes. Going from SE to FE
    // changes the number too, from 3 to the first of FE, which is why the article's number, the
    // cost-list line's key and the audit text are all expected to move. A stored article keeps its
    // key, so a change has no such entry and gets the active check instead.
    if (alta)
        // The new article takes the next number of its rubro (SE holds 1 and 2, FE none).
        t.insert(t.begin(), {"the rubro",
                             Clase::Codigo,
                             "SE",
                             "FE",
                             [](F& f, const std::string& v) { texto(f.FTXTRubro, v); },
                             {"ARTICULOS.ART_RUBRO", "ARTICULOS.ART_SUBRUBRO", "ARTICULOS.ART_ARTICULO",
                              "LCOSTORENGLON.LIR_RUBRO", "LCOSTORENGLON.LIR_SUBRUBRO",
                              "LCOSTORENGLON.LIR_CODIGOARTICULO", "AUDITORIA.AUD_INFORMACION"}});
    else
        t.push_back({"active",
                     Clase::Opcion,
                     "1",
                     "0",
                     [](F& f, const std::string& v) { f.SCHKActivo.setValue(v == "1"); },
                     {"ARTICULOS.ART_ACTIVO"}});
    return t;
}

TEST_P(MapeoArticulos, EachFieldOfANewArticleFeedsItsColumns) {
    const auto t = tabla(true);
    // The return type is spelled out because a lambda without it would deduce a plain
    // db::Connection and try to return a copy. The same t supplies both the values and the way
    // they are typed, so the names used as keys agree.
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("A", t, x); });
}

// Works on SE-1 as SetUp left it. Unlike the add, it expects the sales price to reach
// ART_PRECIOVENTA alone.
TEST_P(MapeoArticulos, EachFieldOfAChangedArticleFeedsItsColumns) {
    const auto t = tabla(false);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar("M", t, x); });
}

}  // namespace
