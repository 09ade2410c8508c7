#include "documents/order_lines/AplicacionesPedido.h"

#include "business/journal/Comprobantes.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"

#include <cmath>
#include <vector>

namespace documents {
namespace {

using db::Value;

Value fechaOVacia(const std::string& t) {
    const std::string f = os::Trim(t);
    return f.empty() ? Value() : Value(f);
}

// This document's part of an application row: type, code, letter, point of sale, number, line, date.
void agregarEsteDocumento(std::vector<Value>& p, const business::ClaveDocumento& k, std::int32_t renglon) {
    p.insert(p.end(), {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
                       Value(renglon), Value(k.Fecha.ddmmyyyy())});
}

void agregarVinculado(std::vector<Value>& p, const FilaAplicacion& f) {
    const std::string fecha = os::Trim(f.FechaVinculado);
    p.insert(p.end(),
             {Value(os::Trim(f.VinculadoTipo)), Value(os::Trim(f.VinculadoCodigo)),
              Value(os::Trim(f.VinculadoLetra)), Value(f.VinculadoSucursal), Value(f.VinculadoNumero),
              Value(f.VinculadoRenglon), Value(fecha.empty() ? std::string("01/01/1900") : fecha)});
}

bool llamar(data::Session& s, const char* paso, const char* procedimiento, const std::vector<Value>& p) {
    return PasoGrabacion(s, paso, [&] {
        return data::GrabarLlamada(s, paso, data::LlamadaProcedimiento(procedimiento, p.size()), p);
    });
}

}  // namespace

bool AltaApliFacVtaRemito(data::Session& s, const FilaAplicacion& f, std::int32_t renglon, double cantidad,
                          const DocumentoVinculos& d) {
    return AltaApliFacVtaRemito(
        s, f, renglon, cantidad,
        LadoDocumento{d.Remito, d.Remito ? d.EntradaSalidaRemito : os::Trim(f.EntradaSalida),
                      d.Remito ? std::string() : d.Afectacion, d.Modo});
}

bool AltaApliFacVtaRemito(data::Session& s, const FilaAplicacion& f, std::int32_t renglon, double cantidad,
                          const LadoDocumento& lado) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s);
    const Value q(std::fabs(cantidad));
    std::vector<Value> p{Value(k.UenCuenta),
                         Value(k.CodigoCuenta),
                         Value(os::Trim(f.PedidoTipo)),
                         Value(os::Trim(f.PedidoCodigo)),
                         Value(os::Trim(f.PedidoLetra)),
                         Value(f.PedidoSucursal),
                         Value(f.PedidoNumero),
                         Value(f.PedidoRenglon),
                         fechaOVacia(f.FechaPedido)};
    if (lado.Remito) {
        agregarVinculado(p, f);
        p.insert(p.end(), {q, Value(lado.LetraRemito)});
        agregarEsteDocumento(p, k, renglon);
    } else {
        agregarEsteDocumento(p, k, renglon);
        p.insert(p.end(), {q, Value(lado.LetraRemito)});
        agregarVinculado(p, f);
    }
    const std::string rubro = os::Trim(f.Rubro);
    p.insert(p.end(), {q, Value(rubro), Value(rubro), Value(f.Articulo), Value(lado.LetraFactura),
                       Value(lado.Modo), Value(s.GLO_CodigoUEN)});
    return llamar(s, "AltaApliFacVtaRemito", "ALTA_APLICFACVTAREMITO", p);
}

std::string ParteAplicacion(const std::string& tipoVinculado, const std::string& tipoCanje,
                            const DocumentoVinculos& d) {
    if (os::Trim(tipoCanje) == "RG") return "A";
    if (d.Remito) return "R";
    const std::string t = os::Trim(tipoVinculado);
    if (t.empty() || t == "RG" || (t == "NK" && !d.CanjeComoRemito)) return "F";
    return "R";
}

bool ModiApliFacVtaRemito(data::Session& s, std::int32_t renglon, double cantidad, double pendiente,
                          std::int32_t identificacion, const std::string& tipoVinculado,
                          const std::string& tipoCanje, const DocumentoVinculos& d) {
    return ModiApliFacVtaRemito(s, d.Remito ? d.EntradaSalidaRemito : d.Afectacion, renglon, cantidad,
                                pendiente, ParteAplicacion(tipoVinculado, tipoCanje, d), identificacion);
}

bool ModiApliFacVtaRemito(data::Session& s, const std::string& letra, std::int32_t renglon, double cantidad,
                          double pendiente, const std::string& parte, std::int32_t identificacion) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s);
    std::vector<Value> p{Value(letra)};
    agregarEsteDocumento(p, k, renglon);
    p.insert(p.end(), {Value(std::fabs(cantidad)), Value(std::fabs(pendiente)), Value(parte),
                       Value(identificacion), Value(s.GLO_CodigoUEN)});
    return llamar(s, "ModiApliFacVtaRemito", "MODI_APLICFACVTAREMITO", p);
}

bool ModiCantApliFacVtaRemito(data::Session& s, const std::string& parte, double cantidad,
                              std::int32_t identificacion) {
    return llamar(s, "ModiCantApliFacVtaRemito", "MODI_CANTAPLICFACVTAREMITO",
                  {Value(parte), Value(std::fabs(cantidad)), Value(identificacion), Value(s.GLO_CodigoUEN)});
}

}  // namespace documents
