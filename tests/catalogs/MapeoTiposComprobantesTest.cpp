// Each field of a voucher book's correction traced to the columns it stores, on both engines
// (MapeoFormulario.h): the book LF 2 opened by the supervisor (who may change the reserved data), its
// numbers, its four dates each its own day, its lists and options typed with values of one kind that
// all differ, saved into a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMNovedadesTipoComprobantes.h"
#include "forms/Aperturas.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::DiaTecleado;
using catalogostest::Tecleado;
using db::Value;
using F = catalogs::MFRMNovedadesTipoComprobantes;
using prueba::Clase;
using i16 = std::int16_t;

// SetUp seeds the books, and grabar performs one whole correction and hands back the connection on
// which its result can be read. The test supplies the table of fields and decides nothing about
// how the form is opened.
class MapeoTiposComprobantes : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip raised in the base SetUp only ends that function, so it has to be checked again
        // here before admin is used.
        if (IsSkipped()) return;
        // Only the first element names its type; the braces of the second convert to that same
        // tuple, so the branch arrives as an int and is narrowed to i16 for its column. The seeded
        // numbers differ from those typed later (50 against 60 or 61, 1000 against 900 or 901), so
        // a column left untouched cannot pass for a saved one.
        for (const auto& [tipo, sucursal, descripcion] :
             {std::tuple{"FA", 1, "Facturas A"}, {"LF", 2, "Liquidaciones"}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value(tipo)},
                          {"TCO_SUCURSAL", Value(i16(sucursal))},
                          {"TCO_LETRA", Value("A")},
                          {"TCO_DESCRIPCION", Value(descripcion)},
                          {"TCO_NUMEROINICIO", Value(50)},
                          {"TCO_PRENUMERADO", Value(i16{1})},
                          {"TCO_NUMEROFINAL", Value(1000)},
                          {"TCO_DOCCONTABLE", Value(i16{999})},
                          {"TCO_TIPOTALONARIO", Value(i16{0})}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Usuario = "SUPERVISOR";
        s().GLO_Modo = "";
    }
    // Needs a value in t for each name read with at(), which throws on a missing one. Session
    // values are set before the form opens, since their table entries type nothing into it.
    db::Connection& grabar(const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<i16>(std::stoi(t.at("the session's UEN")));
        catalogostest::PonerFechaDeSesion(s(), t);
        s().GLO_Modo = "M";
        // The type and branch have no entry in the table: they select the book and must match the
        // LF row seeded in SetUp.
        s().GLO_TipoComprobante = "LF";
        s().GLO_SucursalComprobante = 2;
        bool grabado = false;
        // Registered before the form is opened because the typing happens while it is up. The
        // captured references stay valid, as the opening call is made further down in this same
        // function.
        host_.onModal("MFRMNovedadesTipoComprobantes", [&](ui::Form& forma) {
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            // A form still visible after the save button counts as not saved. This is read inside
            // the handler, while the form is at hand.
            grabado = !f.isVisible();
        });
        forms::Apertura a{s(), "MFRMNovedadesTipoComprobantes"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        forms::AbrirFormulario(a);
        // Also reached when the handler never ran, since grabado starts false. Without the throw,
        // the seeded row would be compared as if it were the result.
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoTiposComprobantes);

std::vector<CampoFormulario<F>> tabla() {
    // Takes a captureless lambda as a plain function pointer and keeps it by value, so the setter
    // outlives this function. The box is looked up on the form passed at typing time, which lets
    // the table be built before any form exists.
    const auto numero = [](ui::IntegerBox& (*caja)(F&)) {
        return [caja](F& f, const std::string& v) { caja(f).setText(v); };
    };
    // Same scheme for dates, with the table's year-month-day text passed through DiaTecleado
    // before it reaches the box.
    const auto dia = [](ui::DateBox& (*caja)(F&)) {
        return [caja](F& f, const std::string& v) { caja(f).setText(DiaTecleado(v)); };
    };
    // Codes and dates are unique across the table, so two crossed columns show up: 48 in the next
    // number's column could only come from the printed number. Swapping day and month shows too,
    // as 2024-01-02 would become 2024-02-01, a date no entry uses. Keep this when adding an entry.
    return {
        {"the printed number",
         Clase::Codigo,
         "48",
         "49",
         numero([](F& f) -> ui::IntegerBox& { return f.FPLINumeroImpreso; }),
         {"IETCOMPROBSUC.TCO_NUMEROIMPRESO"}},
        {"the next number",
         Clase::Codigo,
         "60",
         "61",
         numero([](F& f) -> ui::IntegerBox& { return f.FPLINumeroInicio; }),
         {"IETCOMPROBSUC.TCO_NUMEROINICIO"}},
        {"the last generation",
         Clase::Fecha,
         "2024-01-02",
         "2024-01-12",
         dia([](F& f) -> ui::DateBox& { return f.FPDTUltimageneracion; }),
         {"IETCOMPROBSUC.TCO_ULTIMAGENERACION"}},
        {"the final number",
         Clase::Codigo,
         "900",
         "901",
         numero([](F& f) -> ui::IntegerBox& { return f.FPLINumerofinal; }),
         {"IETCOMPROBSUC.TCO_NUMEROFINAL"}},
        {"the forms' expiry",
         Clase::Fecha,
         "2025-02-03",
         "2025-02-13",
         dia([](F& f) -> ui::DateBox& { return f.FPDTVencimiento; }),
         {"IETCOMPROBSUC.TCO_VENCIMIENTO"}},
        {"the issue quantity",
         Clase::Codigo,
         "7",
         "8",
         numero([](F& f) -> ui::IntegerBox& { return f.FPLICantidademision; }),
         {"IETCOMPROBSUC.TCO_CANTIDADEMISION"}},
        {"the last issue",
         Clase::Fecha,
         "2024-03-04",
         "2024-03-14",
         dia([](F& f) -> ui::DateBox& { return f.FPDTUltimaemision; }),
         {"IETCOMPROBSUC.TCO_ULTIMAEMISION"}},
        {"warn when left",
         Clase::Codigo,
         "25",
         "26",
         numero([](F& f) -> ui::IntegerBox& { return f.FPLIAvisaquedan; }),
         {"IETCOMPROBSUC.TCO_AVISAQUEDAN"}},
        {"warn every",
         Clase::Codigo,
         "5",
         "6",
         numero([](F& f) -> ui::IntegerBox& { return f.FPLIAvisacada; }),
         {"IETCOMPROBSUC.TCO_AVISACADA"}},
        {"warn of the expiry",
         Clase::Fecha,
         "2025-04-05",
         "2025-04-15",
         dia([](F& f) -> ui::DateBox& { return f.FPDTAvisavencim; }),
         {"IETCOMPROBSUC.TCO_AVISAVENCIM"}},
        {"the AFIP authorisation",
         Clase::Opcion,
         "2",
         "3",
         [](F& f, const std::string& v) { f.MCBXTipoAutorizacionAFIP.setListIndex(std::stoi(v)); },
         {"IETCOMPROBSUC.TCO_TIPOTALONARIO"}},
        {"pre-numbered",
         Clase::Opcion,
         "S",
         "N",
         [](F& f, const std::string& v) { (v == "S" ? f.MOPTSi : f.MOPTNo).setValue(true); },
         {"IETCOMPROBSUC.TCO_PRENUMERADO"}},
        {"the memorandum account",
         Clase::Codigo,
         "CO-9",
         "CO-8",
         [](F& f, const std::string& v) { f.FTXTCuentaFisica.setText(v); },
         {"IETCOMPROBSUC.TCO_CUENTAFISICA"}},
        {"the AFIP type",
         Clase::Opcion,
         "1",
         "2",
         [](F& f, const std::string& v) { f.MCBXCodigoAFIP.setListIndex(std::stoi(v)); },
         {"IETCOMPROBSUC.TCO_DOCCONTABLE"}},
        catalogostest::FechaDeSesion<F>(),
        {"the session's UEN", Clase::Codigo, "3", "4", [](F&, const std::string&) {}, {"AUDITORIA.AUD_UEN"}},
    };
}

TEST_P(MapeoTiposComprobantes, EachFieldOfABooksCorrectionFeedsItsColumns) {
    // One table serves both the verifier and grabar, so the names looked up in the typed values
    // are the ones declared here.
    const auto t = tabla();
    // The explicit return type matters: without it the lambda would return a Connection by value
    // instead of the reference grabar gives.
    catalogostest::VerificarFormulario<F>(t,
                                          [&](const Tecleado& x) -> db::Connection& { return grabar(t, x); });
}

}  // namespace
