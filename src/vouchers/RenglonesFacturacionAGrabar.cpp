#include "vouchers/RenglonesFacturacionAGrabar.h"

#include "documents/posting/PasoProcedimiento.h"
#include "platform/os/Text.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace vouchers {
namespace {

using db::Value;

std::string texto(const ui::Grid& g, int fila, int col) {
    return os::Trim(g.text(fila, col));
}

double numero(const ui::Grid& g, int fila, int col) {
    return NumeroTexto(g.value(fila, col));
}

std::int32_t entero(const ui::Grid& g, int fila, int col) {
    return static_cast<std::int32_t>(numero(g, fila, col));
}

// A date as the writers send it: the text as shown, null when empty.
Value fecha(const std::string& t) {
    return t.empty() ? Value() : Value(t);
}

std::optional<db::DateTime> fechaTexto(const std::string& t) {
    if (t.empty()) return std::nullopt;
    return db::DateTime::parse(t);
}

// The counters' call: the voucher code, the order key and date, the account, then what `medio` adds, the
// mode and the installation.
void escribirPedido(data::Session& s, const char* paso, const char* procedimiento,
                    const RenglonFacturacionAGrabar& r, std::initializer_list<Value> medio,
                    const std::string& modo) {
    documents::PasoEscrituraComprobante(s, paso, [&] {
        std::vector<Value> p{Value(s.GLO_CodigoComprobante),
                             Value(os::Trim(r.pedidoTipo)),
                             Value(os::Trim(r.pedidoCodigo)),
                             Value(os::Trim(r.pedidoLetra)),
                             Value(r.pedidoSucursal),
                             Value(r.pedidoNumero),
                             Value(r.pedidoRenglon),
                             fecha(r.fechaPedido),
                             Value(s.GLO_UenCuentaComprobante),
                             Value(s.GLO_CodigoCuentaComprobante)};
        p.insert(p.end(), medio);
        p.insert(p.end(), {Value(modo), Value(s.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s, procedimiento, p);
    });
}

}  // namespace

RenglonFacturacionAGrabar RenglonFacturacionDeGrilla(const ui::Grid& g, int fila) {
    RenglonFacturacionAGrabar r;
    r.pedido = texto(g, fila, RenColPedido);
    r.rubro = g.text(fila, RenColRubro);
    r.articulo = entero(g, fila, RenColArticulo);
    r.cantidad = numero(g, fila, RenColCantidad);
    r.precio = numero(g, fila, RenColPrecio);
    r.costo = numero(g, fila, RenColCosto);
    r.cambioCosto = numero(g, fila, RenColCambioCosto);
    r.impuestoInterno = numero(g, fila, RenColImpuestoInterno);
    r.tasaIva = numero(g, fila, RenColTasaIva);
    r.tasaAcrecentamiento = numero(g, fila, RenColTasaAcrecentamiento);
    r.tasaPercepcionIva = numero(g, fila, RenColTasaPercepcionIva);
    r.tasaCosto = numero(g, fila, RenColTasaCosto);
    r.listaCosto = static_cast<std::int16_t>(static_cast<int>(numero(g, fila, RenColListaCosto)));
    r.uenVendedor = entero(g, fila, RenColUenVendedor);
    r.vendedor = entero(g, fila, RenColVendedor);
    r.pedidoTipo = g.text(fila, RenColPedidoTipo);
    r.pedidoCodigo = g.text(fila, RenColPedidoCodigo);
    r.pedidoLetra = g.text(fila, RenColPedidoLetra);
    r.pedidoSucursal = entero(g, fila, RenColPedidoSucursal);
    r.pedidoNumero = entero(g, fila, RenColPedidoNumero);
    r.pedidoRenglon = entero(g, fila, RenColPedidoRenglon);
    r.fechaPedido = texto(g, fila, RenColFechaPedido);
    r.fechaImplementacion = texto(g, fila, RenColFechaImplementacion);
    return r;
}

AplicacionPedidoAGrabar AplicacionPedidoDeGrilla(const ui::Grid& a, int fila) {
    AplicacionPedidoAGrabar r;
    r.pedido = texto(a, fila, AplColPedido);
    r.tipoInsumo = texto(a, fila, AplColTipoInsumo);
    r.identificacion = entero(a, fila, AplColIdentificacion);
    r.cantidad = numero(a, fila, AplColCantidad);
    r.pendiente = numero(a, fila, AplColPendiente);
    r.tipoRemito = texto(a, fila, AplColTipoRemito);
    documents::FilaAplicacion& f = r.fila;
    f.PedidoTipo = texto(a, fila, AplColPedidoTipo);
    f.PedidoCodigo = texto(a, fila, AplColPedidoCodigo);
    f.PedidoLetra = texto(a, fila, AplColPedidoLetra);
    f.PedidoSucursal = entero(a, fila, AplColPedidoSucursal);
    f.PedidoNumero = entero(a, fila, AplColPedidoNumero);
    f.PedidoRenglon = entero(a, fila, AplColPedidoRenglon);
    f.FechaPedido = texto(a, fila, AplColFechaPedido);
    f.VinculadoTipo = texto(a, fila, AplColTipoRM);
    f.VinculadoCodigo = texto(a, fila, AplColCodigoRM);
    f.VinculadoLetra = texto(a, fila, AplColLetraRM);
    f.VinculadoSucursal = entero(a, fila, AplColSucursalRM);
    f.VinculadoNumero = entero(a, fila, AplColNumeroRM);
    f.VinculadoRenglon = entero(a, fila, AplColRenglonRM);
    f.FechaVinculado = texto(a, fila, AplColFechaRM);
    f.EntradaSalida = texto(a, fila, AplColEntradaSalida);
    f.Rubro = texto(a, fila, AplColRubro);
    f.Articulo = entero(a, fila, AplColArticulo);
    return r;
}

std::vector<Value> ValoresRenglonCompra(const data::Session& s, const business::ClaveDocumento& k,
                                        const RenglonFacturacionAGrabar& r, std::int16_t fila,
                                        const std::string& modo) {
    std::vector<Value> p;
    AgregarClaveNota(p, k);
    p.insert(p.end(), {Value(fila),
                       Value(k.UenCuenta),
                       Value(k.CodigoCuenta),
                       Value(k.Fecha.ddmmyyyy()),
                       Value(r.rubro),
                       Value(r.rubro),
                       Value(r.articulo),
                       Value(r.cantidad),
                       Value(r.precio),
                       Value(r.costo),
                       Value(r.tasaIva),
                       ValorCorto(0),
                       ValorCorto(0),
                       Value(r.tasaAcrecentamiento),
                       Value(r.tasaPercepcionIva),
                       Value(r.pedidoTipo),
                       Value(r.pedidoCodigo),
                       Value(r.pedidoLetra),
                       Value(r.pedidoSucursal),
                       Value(r.pedidoNumero),
                       Value(r.pedidoRenglon),
                       fecha(r.fechaPedido),
                       Value(modo),
                       Value(s.GLO_CodigoUEN)});
    return p;
}

std::vector<Value> ValoresRenglonVenta(const business::ClaveDocumento& k, const RenglonFacturacionAGrabar& r,
                                       std::int16_t fila, const std::string& vencimiento) {
    std::vector<Value> p;
    AgregarClaveNota(p, k);
    p.insert(p.end(), {Value(fila),
                       Value(r.rubro),
                       Value(r.rubro),
                       Value(r.articulo),
                       Value(r.uenVendedor),
                       Value(r.vendedor),
                       Value(k.UenCuenta),
                       Value(k.CodigoCuenta),
                       Value(k.Fecha.ddmmyyyy()),
                       Value(r.cantidad),
                       Value(r.precio),
                       Value(r.costo),
                       Value(r.cambioCosto),
                       Value(r.impuestoInterno),
                       Value(r.tasaIva),
                       Value(r.tasaAcrecentamiento),
                       Value(r.tasaPercepcionIva),
                       Value(r.pedidoTipo),
                       Value(r.pedidoCodigo),
                       Value(r.pedidoLetra),
                       Value(r.pedidoSucursal),
                       Value(r.pedidoNumero),
                       Value(r.pedidoRenglon),
                       fecha(r.fechaPedido),
                       ValorCorto(r.listaCosto),
                       Value(r.tasaCosto),
                       Value(vencimiento)});
    return p;
}

bool PedidoAnteriorImplementacion(const RenglonFacturacionAGrabar& r) {
    if (r.pedidoNumero <= 0) return false;
    const auto pedido = fechaTexto(r.fechaPedido);
    const auto vigencia = fechaTexto(r.fechaImplementacion);
    return pedido && vigencia && pedido->dateOnly() < vigencia->dateOnly();
}

void EscribirFacturaPedido(data::Session& s, const RenglonFacturacionAGrabar& r, const std::string& modo) {
    escribirPedido(s, "ModiFacturaPedido", "MODI_FACTURAPEDIDO", r,
                   {ValorCorto(r.cantidad < 0 ? 1 : 0), Value(std::fabs(r.cantidad))}, modo);
}

void EscribirVinculosRenglon(data::Session& s, const RenglonFacturacionAGrabar& r,
                             const documents::DocumentoVinculos& d) {
    if (PedidoAnteriorImplementacion(r)) {
        if (d.Remito)
            escribirPedido(s, "ModiRemitoPedido", "MODI_REMITOPEDIDO", r, {Value(r.cantidad)}, d.Modo);
        else
            EscribirFacturaPedido(s, r, d.Modo);
    }
    if (os::Trim(s.GLO_CodigoComprobante) != "DIFFL") return;
    documents::PasoEscrituraComprobante(s, "GrabarModiValesNC", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s);
        documents::EscribirProcedimientoComprobante(
            s, "MODI_VALEFLETENC",
            {ValorCorto(r.pedidoSucursal), Value(r.pedidoNumero), Value(k.UenCuenta), Value(k.CodigoCuenta),
             Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
             Value(k.Fecha.yyyymmdd()), Value(d.Modo), Value(s.GLO_CodigoUEN)});
    });
}

bool GrabarAplicacionesPedido(data::Session& s, const std::vector<RenglonFacturacionAGrabar>& renglones,
                              const std::vector<AplicacionPedidoAGrabar>& aplicaciones,
                              const documents::DocumentoVinculos& d) {
    for (const AplicacionPedidoAGrabar& a : aplicaciones) {
        if (a.tipoInsumo != "A") continue;
        std::int32_t n = 0;
        for (std::size_t i = 0; i < renglones.size() && n == 0; ++i)
            if (renglones[i].pedido == a.pedido) n = static_cast<std::int32_t>(i + 1);
        const bool bien =
            a.identificacion != 0
                ? documents::ModiApliFacVtaRemito(s, n, a.cantidad, a.pendiente, a.identificacion,
                                                  a.fila.VinculadoTipo, a.tipoRemito, d)
                : documents::AltaApliFacVtaRemito(s, a.fila, n, a.cantidad, d);
        if (!bien) return false;
    }
    return true;
}

}  // namespace vouchers
