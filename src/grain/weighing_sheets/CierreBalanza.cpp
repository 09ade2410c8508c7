/*
 * Asks the user to confirm, runs the closing procedure through the session's query and turns its
 * single numeric answer into two sheet numbers. CerrarBalanza fills the query held in the session,
 * GrabarSP_CierreBalanza saves with it, LeerPlanillasCierre splits the answer and
 * ImprimirPlanillasCierre handles entries and then exits. The sheet form is reached by name
 * through the registry, so it must have been registered before a closing prints. A declined,
 * unconnected or failed closing returns before any sheet number is read.
 */
#include "grain/weighing_sheets/CierreBalanza.h"

#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/rdoQuery.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "platform/ui/Host.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace grain::weighing_sheets {

namespace {

constexpr const char* kAdvertencia = "Advertencia";

// The running program's file name, which the closing records; empty when it cannot be told.
std::string nombreEjecutable() {
    std::error_code ec;
    // The link points at the running binary on Linux. The overload with an error code reports a
    // failed read without throwing, so a closing goes on with an empty name.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

// What differs between the two directions: the box texts, the form's caption and the sheet type.
// The pointers refer to string literals, which live as long as the program.
struct Planilla {
    const char* sinPesadas;
    const char* aviso;
    const char* titulo;
    const char* tipo;
};
constexpr Planilla kEntradas{"No Hay Pesadas Propias de Entrada para Listar",
                             "Está por Imprimir la Planilla de Entradas Nº: ",
                             "Datos Listados de Planilla de Entradas de Pesadas Propias", "E"};
constexpr Planilla kSalidas{"No Hay Pesadas Propias de Salida para Listar",
                            "Está por Imprimir la Planilla de Salidas Nº: ",
                            "Datos Listados de Planilla de Salidas de Pesadas Propias", "S"};

void imprimir(data::Session& s, const Planilla& p, std::int16_t numero, forms::Aperturas& registro) {
    if (numero < 1) {
        s.host.msgBox(p.sinPesadas, ui::msg::Exclamation, kAdvertencia);
        return;
    }
    s.host.msgBox(p.aviso + std::to_string(numero), ui::msg::Exclamation | ui::msg::OKOnly, kAdvertencia);
    forms::Apertura a{s, "MFRMDatosListadoPlanillaPesadas"};
    // The names must match those AsignarPropiedad of the sheet form compares. PrimeraActivacion
    // has to be sent because it is false by default in the form, which would then skip filling in
    // its data.
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"Caption", db::Value(p.titulo)},
                     {"Cierre", db::Value(true)},
                     {"TipoPesada", db::Value("P")},
                     {"TipoPlanilla", db::Value(p.tipo)},
                     {"FPLINumeroPlanilla", db::Value(std::int32_t{numero})}};
    if (!registro.Abrir(a)) forms::AvisarFuncionNoDisponible(s.host);
}

// Reads four characters from the zero-based position `desde`. Four digits reach 9999 at most,
// which fits the 16 bits; std::stoi throws on text that does not begin with a number, so the
// caller must pass digits.
std::int16_t digitos(const std::string& texto, std::size_t desde) {
    return static_cast<std::int16_t>(std::stoi(texto.substr(desde, 4)));
}

// A closing refused because a sheets' counter of the UEN stands below 0 while weighings wait for its
// sheet (which would be below 1): told in its box naming it, which says that nothing was saved, true.
// Any other failure is left to the save error box.
bool avisarPlanillaBajoCero(data::Session& s) {
    try {
        // Entries are looked at first and the first counter found ends the search, so one box is
        // shown even when both stand below 0.
        for (const char* operacion : {"E", "S"}) {
            const std::optional<std::int32_t> valor =
                registros::PlanillaBajoCero(*s.conexion, s.GLO_CodigoUEN, operacion);
            if (!valor) continue;
            // The second number is the sheet that would have come next: a counter of -3 passes -2.
            // It is widened to 64 bits before adding.
            data::AvisarNumeracionMenorQueUno(s, *s.conexion,
                                              std::string("numerador de planillas de ") +
                                                  (*operacion == 'E' ? "entrada" : "salida") + " de la UEN " +
                                                  std::to_string(s.GLO_CodigoUEN),
                                              *valor, std::int64_t{*valor} + 1, true);
            return true;
        }
    } catch (const std::exception&) {
    }
    return false;
}

}  // namespace

// The answer is entries times 10000 plus exits: 1200045 becomes "0001200045", whose positions 2 to
// 5 give 120 and 6 to 9 give 45. A null gives 0 for both sheets, and a sign is dropped. The
// positions count from the left, so the number must have no more than ten digits.
PlanillasCierre LeerPlanillasCierre(const db::Value& resultado) {
    const long long n = resultado.isNull() ? 0 : std::llround(resultado.toDouble());
    std::string texto = std::to_string(n < 0 ? -n : n);
    // Zeros in front: a number of fewer digits still keeps each sheet in its four characters.
    if (texto.size() < 10) texto.insert(0, 10 - texto.size(), '0');
    return {digitos(texto, 2), digitos(texto, 6)};
}

void CerrarBalanza(data::Session& s, forms::Aperturas& registro) {
    if (s.host.msgBox("¿ Confirma El Cierre de Balanza ?", ui::msg::Exclamation | ui::msg::YesNo,
                      kAdvertencia) != ui::MsgResult::Yes)
        return;
    if (!s.conexion) return;
    // The first marker is the procedure's return value, so the seven arguments are numbered from
    // 1. They must all be set before GrabarSP_CierreBalanza, which is handed the session and not
    // the query.
    s.ElQuery = data::rdoQuery(*s.conexion, "{? = call Nove_CierrePlanillasPlanta(?, ?, ?, ?, ?, ?, ?)}",
                               *s.Catalogo);
    s.ElQuery(1).Value = db::Value("A");
    s.ElQuery(2).Value = db::Value(std::int16_t{0});
    s.ElQuery(3).Value = db::Value(s.GLO_CodigoUEN);
    s.ElQuery(4).Value = db::Value(s.GLO_Usuario);
    s.ElQuery(5).Value = db::Value("PESADAS");
    s.ElQuery(6).Value = db::Value(nombreEjecutable());
    s.ElQuery(7).Value = db::Value(std::int16_t{0});
    db::Value resultado(std::int32_t{0});
    if (!data::GrabarSP_CierreBalanza(
            s, resultado, [&s](const db::Value&, std::exception_ptr) { return avisarPlanillaBajoCero(s); }))
        return;
    const PlanillasCierre p = LeerPlanillasCierre(resultado);
    ImprimirPlanillasCierre(s, p.entradas, p.salidas, registro);
}

// The directions are independent: 120 and 0 open the entries sheet and then say there are no exits
// to list.
void ImprimirPlanillasCierre(data::Session& s, std::int16_t planillaEntradas, std::int16_t planillaSalidas,
                             forms::Aperturas& registro) {
    imprimir(s, kEntradas, planillaEntradas, registro);
    imprimir(s, kSalidas, planillaSalidas, registro);
}

}  // namespace grain::weighing_sheets
