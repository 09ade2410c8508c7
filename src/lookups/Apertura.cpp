/*
 * Runs a lookup dialog from start to finish and carries the chosen row back to its caller.
 * ElegirEnAyuda prepares the opening and goes through the form registry by name; MostrarAyuda sets
 * the properties, shows the dialog and reads the choice into the opening's result. The reading has
 * to happen between hiding the dialog and releasing its list, since the row is taken from that
 * list.
 */
#include "lookups/Apertura.h"

#include <cctype>

namespace lookups {
namespace {

// Column names as the original writes them (an engine may give them in lower case).
std::string mayusculas(std::string nombre) {
    // The cast matters for accented letters: std::toupper is undefined for a negative char.
    for (char& c : nombre) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return nombre;
}

void leerEleccion(Ayuda& d, forms::Apertura& a) {
    // Written before the early return, so the caller finds -1 when nothing was chosen.
    a.resultado["selfila"] = db::Value(d.selfila);
    if (d.selfila <= 0 || !d.GR_Det || d.GR_Det->EsFin()) return;
    for (const std::string& col : d.GR_Det->Columnas()) a.resultado[mayusculas(col)] = d.GR_Det->Campo(col);
    const DisenoAyuda& diseno = d.diseno();
    auto campo = [&](const std::string& nombre) { return d.GR_Det->Campo(nombre); };
    if (!diseno.campoUen.empty()) a.sesion.GLO_UenElegida = campo(diseno.campoUen).toInt16();
    if (!diseno.campoCodigo.empty()) {
        const db::Value v = campo(diseno.campoCodigo);
        // A code that is not a number leaves 0 in the session, and the full value is still in the
        // result.
        a.sesion.GLO_CodigoElegido = v.isNumeric() ? v.toInt32() : 0;
    }
    if (!diseno.campoNombre.empty()) a.sesion.GLO_NombreElegido = campo(diseno.campoNombre).toText();
}

}  // namespace

void MostrarAyuda(Ayuda& d, forms::Apertura& a, const LectorEleccion& leer) {
    d.Action = 5;
    for (const auto& [nombre, valor] : a.propiedades) d.AsignarPropiedad(nombre, valor);
    // Set after the caller's properties, so none of them can suppress the first activation;
    // Action, set before them, can be replaced.
    d.primeractivacion = true;
    try {
        d.showModal();
        if (leer)
            leer(d, a);
        else
            leerEleccion(d, a);
    } catch (...) {
        // The inner dialog goes before the caller shows the error.
        d.GR_Det.reset();
        d.unload();
        throw;
    }
    d.GR_Det.reset();
    d.unload();
}

std::optional<db::Value> ElegirEnAyuda(ui::Form& llamador, ui::Container* fondo, data::Session& s,
                                       const std::string& formulario, std::string_view campo,
                                       std::vector<forms::PropiedadApertura> propiedades) {
    llamador.setMousePointer(ui::MousePointer::Hourglass);
    forms::Apertura a{s, formulario};
    a.propiedades.emplace_back("Action", db::Value::byte(5));
    a.propiedades.emplace_back("primeractivacion", db::Value(true));
    for (auto& p : propiedades) a.propiedades.push_back(std::move(p));
    a.llamador = &llamador;
    // Restores the pointer on leaving the function, also when the opening throws.
    struct Puntero {
        ui::Form& f;
        ~Puntero() { f.setMousePointer(ui::MousePointer::Default); }
    } puntero{llamador};
    forms::AbrirFormularioOAvisar(a);
    if (fondo) fondo->refresh();
    auto fila = a.resultado.find("selfila");
    if (fila == a.resultado.end() || fila->second.toInt32Or(-1) <= 0) return std::nullopt;
    // Columns were stored in capitals, so the name asked for is raised too; "selfila" keeps its
    // small letters.
    auto valor = a.resultado.find(mayusculas(std::string(campo)));
    if (valor == a.resultado.end()) return std::nullopt;
    // A null field comes back as empty text, which keeps it apart from the empty optional of no
    // choice.
    return valor->second.isNull() ? db::Value(std::string()) : valor->second;
}

}  // namespace lookups
