// The accounting and bank lines of a new canje ("Contabilidad") as its save writes them, on the kit's
// writer of the carátula documents' accounting grid: one imputation line a row, a bank line's movement on
// the save's counter (before the values' movements). A row that regularises a rejected cheque or coupon
// carries its bank references on its line, writes no movement, and moves the value out of "RECHAZADO":
// to "REGULARIZADO" (4), or to 8 when it regularises in part a value that came in and went out through
// branches and was never regularised before. A value moves only from the state it is expected in
// (3, or the state an earlier row of this save gave it): one another station moved meanwhile fails the
// save, naming it.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/posting/RegularizacionCanje.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace treasury::canje {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr std::int16_t kRechazado = 3, kRegularizado = 4, kRegularizadoParcial = 8;
constexpr int kColFechaMovimiento = 15, kColFechaVencimiento = 16;

// A grid date ("yyyymmdd") as "dd/mm/yyyy"; empty for an empty cell.
std::string fechaCelda(const std::string& t) {
    return t.size() == 8 ? t.substr(6, 2) + "/" + t.substr(4, 2) + "/" + t.substr(0, 4) : std::string();
}

}  // namespace

void IEMFRMCanjes::SsprDCContabilidad_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::DCContabilidad)) return;
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_};
    // Every regularisation row's key is read first: one that names no bank stops the save before any line.
    const std::vector<LineaRegularizacion> lineas = LineasRegularizacion();
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenCanje, false, false, "");
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    documents::DocumentoLineasContables d{uen, SucursalEncabezado(), LOC_NumeroCaratula, fecha,
                                          ContadorMovBancarios};
    d.conReferenciasBancarias = [](const std::string& tipo) { return EsTipoRegularizacion(tipo); };
    std::optional<data::LlamadaListado> q;
    // The state each value was given by an earlier row of this save.
    std::map<std::tuple<int, int, std::string>, std::int16_t> dados;
    d.trasLinea = [&](int fila) {
        const LineaRegularizacion* l = nullptr;
        for (const LineaRegularizacion& k : lineas)
            if (k.fila == fila) l = &k;
        if (!l) return;
        const auto clave = std::make_tuple(int{l->clase}, int{l->banco}, l->numero);
        const auto previo = dados.find(clave);
        const DocumentoRegularizado doc = LeerDocumentoRegularizado(data::ConexionGrabacion(s_), *l);
        const bool parcial =
            doc.existe && doc.ambasSucursales && !doc.regularizadoAntes && !TieneContraparte(lineas, *l);
        const std::int16_t estado = parcial ? kRegularizadoParcial : kRegularizado;
        if (!q)
            q.emplace(s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 26,
                                                     data::EstiloLlamada::Espaciado));
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, columna, false, "");
        };
        for (std::int16_t p = 1; p <= 26; ++p) q->poner(p, Value());
        q->poner(1, Value(std::to_string(l->clase)));
        q->poner(2, Value(std::to_string(l->banco)));
        q->poner(3, Value(l->numero));
        q->poner(4, Value(fechaCelda(c(kColFechaMovimiento))));
        q->poner(5, Value(fechaCelda(c(kColFechaVencimiento))));
        q->poner(9, Value::byte(static_cast<std::uint8_t>(estado)));
        q->poner(14, Value(uen));
        q->poner(15, Value(LOC_NumeroCaratula));
        q->poner(16, Value(std::int16_t{0}));
        q->poner(17, Value(fecha));
        q->poner(25, Value(s_.GLO_CodigoUEN));
        q->poner(26, Value(previo == dados.end() ? kRechazado : previo->second));
        q->ejecutar();
        dados[clave] = estado;
    };
    documents::GrabarLineasContablesCaratula(s_, g, d);
    ContadorMovBancarios = d.contadorMovBancarios;
}

}  // namespace treasury::canje
