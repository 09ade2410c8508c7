// What the deletion of a canje undoes in the register of cheques and coupons: the regularisations of
// rejected values its accounting lines made (back to "RECHAZADO", tied again to their rejection when it
// posted D/C lines on accounts), the third parties' values it brought into the portfolio (removed), and
// what it gave out (its own issued documents removed, the portfolio's back "EN CARTERA"). Each value is
// undone as the save did it: a row the save did not move is left alone. The warning of a partial
// regularisation is read before the deletion asks its questions, and again inside it.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/CopiaCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/FilasGrabacion.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/posting/GrabarCanje.h"
#include "treasury/canje/posting/RegularizacionCanje.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/ListadoCaratula.h"

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace treasury::canje {

namespace {

using db::Value;
namespace col = documents::col;

constexpr const char* kAdvertencia = "ADVERTENCIA REGULARIZACION";
constexpr std::uint8_t kRechazado = 3;

int byteCelda(const std::string& t, int otro) {
    const std::optional<long long> n = documents::NumeroCopia(t);
    return n && *n >= 0 && *n <= 255 ? static_cast<int>(*n) : otro;
}

bool esDocumento(int clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}

// One regularised value as the deletion reverts it.
struct Reversion {
    LineaRegularizacion linea;
    DocumentoRegularizado documento;
    bool conRechazo = false;
};

// The values the canje regularised, each once (its first row), read on `c`, and in `aviso` the warning
// of a value that came in and went out through branches, whose rejection has no D/C lines, regularised
// by one half only.
std::vector<Reversion> reversiones(data::Session& s, db::Connection& c,
                                   const std::vector<LineaRegularizacion>& lineas, std::string& aviso) {
    aviso.clear();
    std::vector<Reversion> r;
    std::set<std::tuple<int, int, std::string>> vistos;
    for (const LineaRegularizacion& l : lineas) {
        if (!vistos.insert({l.clase, l.banco, l.numero}).second) continue;
        Reversion v{l, LeerDocumentoRegularizado(c, l)};
        v.conRechazo = v.documento.existe &&
                       TieneDCCtaCteCaratula(s, v.documento.sucursalRechazo, v.documento.caratulaRechazo);
        if (!v.conRechazo && aviso.empty() && v.documento.ambasSucursales && !TieneContraparte(lineas, l))
            aviso = kAdvertencia;
        r.push_back(std::move(v));
    }
    return r;
}

}  // namespace

std::vector<LineaRegularizacion> IEMFRMCanjes::LineasRegularizacion() {
    return treasury::canje::LineasRegularizacion(
        documents::LeerFilasContables({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_}));
}

std::string IEMFRMCanjes::AdvertenciaRegularizacion() {
    std::string aviso;
    const std::vector<LineaRegularizacion> lineas = LineasRegularizacion();
    if (!lineas.empty()) reversiones(s_, data::ConexionGrabacion(s_), lineas, aviso);
    return aviso;
}

void IEMFRMCanjes::RevertirRegularizacionCheques() {
    const std::vector<LineaRegularizacion> lineas = LineasRegularizacion();
    std::string aviso;
    if (lineas.empty()) return;
    std::optional<data::LlamadaListado> q;
    for (const Reversion& v : reversiones(s_, data::ConexionGrabacion(s_), lineas, aviso)) {
        if (!q)
            q.emplace(s_,
                      data::LlamadaProcedimiento("Revierte_Regul_Cheque", 9, data::EstiloLlamada::Espaciado));
        q->poner(1, Value::byte(v.linea.clase));
        q->poner(2, Value(std::to_string(v.linea.banco)));
        q->poner(3, Value(v.linea.numero));
        q->poner(4, Value::byte(kRechazado));
        const DocumentoRegularizado& d = v.documento;
        q->poner(5, v.conRechazo ? Value(d.sucursalRechazo) : Value());
        q->poner(6, v.conRechazo ? Value(d.caratulaRechazo) : Value());
        q->poner(7, v.conRechazo ? Value(d.lineaRechazo) : Value());
        q->poner(8, v.conRechazo ? Value(d.fechaRechazo ? d.fechaRechazo->ddmmyyyy() : FechaVaciaLst(s_))
                                 : Value());
        q->poner(9, Value(s_.GLO_CodigoUEN));
        q->ejecutar();
    }
}

void IEMFRMCanjes::BajaDocumentosIng() {
    BajaDocumentosGrilla(SsprValoresIng, subarea::ValoresIng, 1);
}

void IEMFRMCanjes::BajaDocumentosEgr() {
    BajaDocumentosGrilla(SsprValoresEgr, subarea::ValoresEgr, 2);
}

void IEMFRMCanjes::BajaDocumentosGrilla(ui::Grid& grilla, int area, std::uint8_t sentido) {
    const int n = documents::FilasCopia({*this, grilla, Tabla(area), s_});
    std::optional<data::LlamadaListado> baja, cartera;
    const std::string vacia = FechaVaciaLst(s_);
    for (int fila = 1; fila <= n; ++fila) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, grilla, fila, columna, false, "");
        };
        const int clase = byteCelda(c(1), 0), origen = byteCelda(c(13), 0);
        // The state the save stored the line with: 0 a value it entered or issued, 1 one of the portfolio.
        const int estado = byteCelda(c(14), sentido == 1 ? 0 : 1);
        if (!esDocumento(clase)) continue;
        const bool entro = sentido == 1 && origen == 0 && estado == 0;
        const bool emitido = sentido == 2 && origen == 1 && estado == 0;
        if (entro || emitido) {
            if (!baja)
                baja.emplace(s_,
                             data::LlamadaProcedimiento("Baja_Documento", 4, data::EstiloLlamada::Espaciado));
            baja->poner(1, Value(std::to_string(clase)));
            baja->poner(2, Value(c(6)));
            baja->poner(3, Value(c(5)));
            baja->poner(4, Value(s_.GLO_CodigoUEN));
            baja->ejecutar();
        } else if (sentido == 2 && origen == 0 && estado == 1) {
            if (!cartera)
                cartera.emplace(s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                               data::EstiloLlamada::Espaciado));
            data::LlamadaListado& m = *cartera;
            for (std::int16_t p = 1; p <= 25; ++p) m.poner(p, Value());
            m.poner(1, Value(std::to_string(clase)));
            m.poner(2, Value(c(6)));
            m.poner(3, Value(c(5)));
            m.poner(4, Value(vacia));
            m.poner(5, Value(vacia));
            m.poner(9, Value("1"));
            m.poner(25, Value(s_.GLO_CodigoUEN));
            m.ejecutar();
        }
    }
}

}  // namespace treasury::canje
