// The accounting and bank lines of a new canje ("Contabilidad") as its save writes them from the grid's
// rows read at "Grabar", on the kit's writer of the carátula documents' accounting grid: one imputation
// line a row, a bank line's movement on the save's counter (before the values' movements). A row that
// regularises a rejected cheque or coupon carries its bank references on its line, writes no movement,
// and moves the value out of "RECHAZADO": to "REGULARIZADO" (4), or to 8 when it regularises in part a
// value that came in and went out through branches and was never regularised before. A value moves only
// from the state it is expected in (3, or the state an earlier row of this save gave it): one another
// station moved meanwhile fails the save, naming it.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace treasury::canje {

namespace {

using db::Value;
namespace col = documents::col;

constexpr std::int16_t kRechazado = 3, kRegularizado = 4, kRegularizadoParcial = 8;
constexpr int kColFechaMovimiento = 15, kColFechaVencimiento = 16;

// A grid date ("yyyymmdd") as "dd/mm/yyyy"; empty for an empty cell.
std::string fechaCelda(const std::string& t) {
    return t.size() == 8 ? t.substr(6, 2) + "/" + t.substr(4, 2) + "/" + t.substr(0, 4) : std::string();
}

}  // namespace

std::vector<LineaRegularizacion> LineasRegularizacion(
    const std::vector<documents::FilaContableAGrabar>& filas) {
    std::vector<LineaRegularizacion> lineas;
    int fila = 0;
    for (const documents::FilaContableAGrabar& f : filas) {
        ++fila;
        const documents::CeldasFila& c = f.celdas;
        std::string tipo = c(col::Bancaria);
        // A stored line shows as a bank line; its voucher tells the letter.
        if (!EsTipoRegularizacion(tipo)) tipo = TipoPorComprobante(c(col::BanCodComp));
        if (EsTipoRegularizacion(tipo))
            lineas.push_back(LeerLineaRegularizacion(fila, tipo, c(col::BanCodComp), c(col::BanClaveComp)));
    }
    return lineas;
}

void GrabarLineasContables(data::Session& s, CanjeAGrabar& c, std::int32_t caratula) {
    const ContabilidadCanjeAGrabar& k = c.contabilidad;
    if (k.filas.empty()) return;
    documents::DocumentoLineasContables d{k.uen, c.sucursal, caratula, k.fecha,
                                          static_cast<std::int16_t>(c.valores.contador)};
    d.conReferenciasBancarias = [](const std::string& tipo) { return EsTipoRegularizacion(tipo); };
    std::optional<data::LlamadaListado> q;
    // The state each value was given by an earlier row of this save.
    std::map<std::tuple<int, int, std::string>, std::int16_t> dados;
    d.trasLinea = [&](int fila) {
        const LineaRegularizacion* l = nullptr;
        for (const LineaRegularizacion& r : k.regularizaciones)
            if (r.fila == fila) l = &r;
        if (!l) return;
        const auto clave = std::make_tuple(int{l->clase}, int{l->banco}, l->numero);
        const auto previo = dados.find(clave);
        const DocumentoRegularizado doc = LeerDocumentoRegularizado(data::ConexionGrabacion(s), *l);
        const bool parcial = doc.existe && doc.ambasSucursales && !doc.regularizadoAntes &&
                             !TieneContraparte(k.regularizaciones, *l);
        const std::int16_t estado = parcial ? kRegularizadoParcial : kRegularizado;
        if (!q)
            q.emplace(s, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 26,
                                                    data::EstiloLlamada::Espaciado));
        const documents::CeldasFila& celdas = k.filas[static_cast<std::size_t>(fila) - 1].celdas;
        for (std::int16_t p = 1; p <= 26; ++p) q->poner(p, Value());
        q->poner(1, Value(std::to_string(l->clase)));
        q->poner(2, Value(std::to_string(l->banco)));
        q->poner(3, Value(l->numero));
        q->poner(4, Value(fechaCelda(celdas(kColFechaMovimiento))));
        q->poner(5, Value(fechaCelda(celdas(kColFechaVencimiento))));
        q->poner(9, Value::byte(static_cast<std::uint8_t>(estado)));
        q->poner(14, Value(k.uen));
        q->poner(15, Value(caratula));
        q->poner(16, Value(std::int16_t{0}));
        q->poner(17, Value(k.fecha));
        q->poner(25, Value(s.GLO_CodigoUEN));
        q->poner(26, Value(previo == dados.end() ? kRechazado : previo->second));
        q->ejecutar();
        dados[clave] = estado;
    };
    documents::GrabarLineasContablesCaratula(s, k.filas, d);
    c.valores.contador = d.contadorMovBancarios;
}

}  // namespace treasury::canje
