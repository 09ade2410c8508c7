// What the deletion of a canje undoes besides its header, current accounts and entry, from the records
// read once before it: the Varios payments, the regularisations of rejected values its accounting lines
// made (back to "RECHAZADO", tied again to their rejection when it posted D/C lines on accounts), the
// third parties' values it brought into the portfolio (removed), what it gave out (its own issued
// documents removed, the portfolio's back "EN CARTERA") and its own-farm vouchers. Each value is undone as
// the save did it: a row the save did not move is left alone.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/posting/PagosVarios.h"
#include "treasury/canje/posting/GrabarCanje.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/ListadoCaratula.h"

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace treasury::canje {

namespace {

using db::Value;

constexpr const char* kAdvertencia = "ADVERTENCIA REGULARIZACION";
constexpr std::uint8_t kRechazado = 3;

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

void BajaPagosVarios(data::Session& s, const CanjeABorrar& c) {
    documents::PagosVarios v;
    v.documento.sucursal = c.sucursal;
    v.documento.caratula = c.caratula;
    v.documento.fecha = c.ctaCte.fecha;
    std::vector<treasury::ClaveComprobanteCtaCte> claves;
    for (const documents::CuotaImputada& cuota : c.cuotasVarios) claves.push_back(cuota.clave);
    documents::BajaPagosVarios(s, claves, v);
}

std::string AdvertenciaRegularizacion(data::Session& s, const std::vector<LineaRegularizacion>& lineas) {
    std::string aviso;
    if (!lineas.empty()) reversiones(s, data::ConexionGrabacion(s), lineas, aviso);
    return aviso;
}

void RevertirRegularizacionCheques(data::Session& s, const std::vector<LineaRegularizacion>& lineas) {
    std::string aviso;
    if (lineas.empty()) return;
    std::optional<data::LlamadaListado> q;
    for (const Reversion& v : reversiones(s, data::ConexionGrabacion(s), lineas, aviso)) {
        if (!q)
            q.emplace(s,
                      data::LlamadaProcedimiento("Revierte_Regul_Cheque", 9, data::EstiloLlamada::Espaciado));
        q->poner(1, Value::byte(v.linea.clase));
        q->poner(2, Value(std::to_string(v.linea.banco)));
        q->poner(3, Value(v.linea.numero));
        q->poner(4, Value::byte(kRechazado));
        const DocumentoRegularizado& d = v.documento;
        q->poner(5, v.conRechazo ? Value(d.sucursalRechazo) : Value());
        q->poner(6, v.conRechazo ? Value(d.caratulaRechazo) : Value());
        q->poner(7, v.conRechazo ? Value(d.lineaRechazo) : Value());
        q->poner(8, v.conRechazo ? Value(d.fechaRechazo ? d.fechaRechazo->ddmmyyyy() : FechaVaciaLst(s))
                                 : Value());
        q->poner(9, Value(s.GLO_CodigoUEN));
        q->ejecutar();
    }
}

void BajaDocumentos(data::Session& s, const std::vector<ValorCanjeABorrar>& valores, std::uint8_t sentido) {
    std::optional<data::LlamadaListado> baja, cartera;
    const std::string vacia = FechaVaciaLst(s);
    for (const ValorCanjeABorrar& v : valores) {
        if (!esDocumento(v.clase)) continue;
        const bool entro = sentido == 1 && v.origen == 0 && v.estado == 0;
        const bool emitido = sentido == 2 && v.origen == 1 && v.estado == 0;
        if (entro || emitido) {
            if (!baja)
                baja.emplace(s,
                             data::LlamadaProcedimiento("Baja_Documento", 4, data::EstiloLlamada::Espaciado));
            baja->poner(1, Value(std::to_string(v.clase)));
            baja->poner(2, Value(v.emisor));
            baja->poner(3, Value(v.numero));
            baja->poner(4, Value(s.GLO_CodigoUEN));
            baja->ejecutar();
        } else if (sentido == 2 && v.origen == 0 && v.estado == 1) {
            if (!cartera)
                cartera.emplace(s, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                              data::EstiloLlamada::Espaciado));
            data::LlamadaListado& m = *cartera;
            for (std::int16_t p = 1; p <= 25; ++p) m.poner(p, Value());
            m.poner(1, Value(std::to_string(v.clase)));
            m.poner(2, Value(v.emisor));
            m.poner(3, Value(v.numero));
            m.poner(4, Value(vacia));
            m.poner(5, Value(vacia));
            m.poner(9, Value("1"));
            m.poner(25, Value(s.GLO_CodigoUEN));
            m.ejecutar();
        }
    }
}

void BorrarEP(data::Session& s, const documents::DocumentoDistribucionEP& d) {
    documents::GrabacionDistribucionEP(s, documents::OrigenCanje(), d).BorrarEP();
}

}  // namespace treasury::canje
