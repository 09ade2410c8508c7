/*
 * Writes the rows of a value grid through stored procedures: one Alta_ValorCaratula call a row
 * and, for a row whose document changes state, a transit insert and a state change after it. The
 * grid overload only reads the cells and hands them to the one that does the work. The call
 * objects outlive the row and are refilled for the next one, so each parameter has to be set again
 * every time. The calls share the save's connection, and the transit number rests on a count read
 * there just before the insert.
 */
#include "documents/posting/ValoresTransito.h"

#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/CopiaCaratula.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/ListadoCaratula.h"

#include <optional>

namespace documents {

namespace {

using db::Value;

constexpr std::uint8_t kEgreso = 2;
constexpr int kEnCartera = 1, kTransito = 7;
// The cells of a value row the lines read: class 1 to the amount in pesos 25.
constexpr int kColumnasValor = 25;

// siNo is the answer when NumeroCopia finds no number in the text, so each caller decides what an
// unreadable cell means.
int numeroCelda(const std::string& t, int siNo) {
    const std::optional<long long> n = NumeroCopia(t);
    return n ? static_cast<int>(*n) : siNo;
}

bool esDocumento(int clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}

}  // namespace

void GrabarValoresTransito(data::Session& s, const GrillaLineas& g, const DocumentoValores& d) {
    GrabarValoresTransito(s, LeerFilasGrilla(g, kColumnasValor), d);
}

void GrabarValoresTransito(data::Session& s, const std::vector<CeldasFila>& filas,
                           const DocumentoValores& d) {
    if (filas.empty()) return;
    // Any direction but 2 is handled as incoming: with 2 a document goes from state 1 to 7,
    // otherwise from 7 to 1.
    const bool egreso = d.sentido == kEgreso;
    // The state a row must hold to move, and the state it moves to.
    const int desdeEstado = egreso ? kEnCartera : kTransito, haciaEstado = egreso ? kTransito : kEnCartera;
    const std::string vacia = treasury::FechaVaciaLst(s);
    const auto fechaValor = [&](const std::string& celda) {
        return celda.empty() ? vacia : treasury::FechaLst(celda);
    };
    data::LlamadaListado linea(
        s, data::LlamadaProcedimiento("Alta_ValorCaratula", 26, data::EstiloLlamada::Espaciado));
    // Built at the first row that moves a document, so a grid that moves none never sets up these
    // two calls.
    std::optional<data::LlamadaListado> transito, estado;
    int fila = 0;
    for (const CeldasFila& c : filas) {
        // Counts the rows skipped further down too, so the transit's parameter 8 names the same
        // line number as the value line's parameter 3.
        ++fila;
        linea.poner(1, Value(d.uen));
        linea.poner(2, Value(d.caratula));
        linea.poner(3, Value(std::to_string(fila)));
        linea.poner(4, Value(std::to_string(d.sentido)));
        linea.poner(5, Value(c(1)));
        // From here to parameter 24 each one takes the cell numbered one lower: 6 takes cell 5, 11
        // cell 10, 24 cell 23. Cells 2 to 4 and 24 are not sent, and parameter 25 takes cell 25.
        for (int p = 6; p <= 10; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(11, Value(fechaValor(c(10))));
        linea.poner(12, Value(fechaValor(c(11))));
        for (int p = 13; p <= 24; ++p) linea.poner(static_cast<std::int16_t>(p), Value(c(p - 1)));
        linea.poner(25, Value(c(25)));
        linea.poner(26, Value(s.GLO_CodigoUEN));
        linea.ejecutar();
        // The fallback state depends on the direction. An outgoing row without a readable state
        // counts as in portfolio and can move; an incoming one becomes 0, which is not 7, and gets
        // its value line only.
        const int clase = numeroCelda(c(1), 0), origen = numeroCelda(c(13), 0),
                  estadoFila = numeroCelda(c(14), egreso ? kEnCartera : 0);
        if (!esDocumento(clase) || origen != 0 || estadoFila != desdeEstado) continue;
        const std::string emisor = c(6), numero = c(5);
        if (!transito)
            transito.emplace(
                s, data::LlamadaProcedimiento("Alta_DocumentoTransito", 14, data::EstiloLlamada::Espaciado));
        data::LlamadaListado& t = *transito;
        // Read on the write connection, which must be open, so transits written earlier in this
        // save count as well. With two on record the new one is number 3.
        const std::int16_t previos = treasury::ContarTransitosDocumento(
            *s.Graba_conexion, static_cast<std::uint8_t>(clase), emisor, numero);
        t.poner(1, Value(std::to_string(clase)));
        t.poner(2, Value(emisor));
        t.poner(3, Value(numero));
        t.poner(4, Value(std::to_string(previos + 1)));
        t.poner(5, Value(egreso ? "0" : "1"));
        t.poner(6, Value(d.uen));
        t.poner(7, Value(d.caratula));
        t.poner(8, Value(std::to_string(fila)));
        t.poner(9, Value(d.fechaIngreso));
        t.poner(10, Value(c(16)));
        t.poner(11, Value(c(17)));
        t.poner(12, Value(c(18)));
        t.poner(13, Value(s.GLO_CodigoUEN));
        t.poner(14, Value(static_cast<std::int16_t>(desdeEstado)));
        t.ejecutar();
        if (!estado)
            estado.emplace(s, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 26,
                                                         data::EstiloLlamada::Espaciado));
        data::LlamadaListado& m = *estado;
        // Clears what the previous row left in the reused call; the parameters not set below go as
        // Null.
        for (std::int16_t p = 1; p <= 26; ++p) m.poner(p, Value());
        m.poner(1, Value(std::to_string(clase)));
        m.poner(2, Value(emisor));
        m.poner(3, Value(numero));
        m.poner(4, Value(vacia));
        m.poner(5, Value(vacia));
        m.poner(9, Value(std::to_string(haciaEstado)));
        m.poner(25, Value(s.GLO_CodigoUEN));
        m.poner(26, Value(static_cast<std::int16_t>(desdeEstado)));
        m.ejecutar();
    }
}

}  // namespace documents
