/*
 * Turns rows of the invoicing grids into stored procedure calls that link a voucher with its order
 * lines, freight vouchers and applied vouchers. Small helpers convert cells to parameter values,
 * one writer per procedure assembles the parameters, and three loops or dispatchers at the end
 * choose which writers run. The voucher's own key and account come from the session, so they must
 * be set there before a writer is called. Writers answer false on a refusal, and the loops stop at
 * the first one.
 */
#include "vouchers/VinculosPedido.h"

#include "business/journal/Comprobantes.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/TablasTerceros.h"
#include "platform/os/Text.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cmath>
#include <optional>

namespace vouchers {
namespace {

using db::Value;

std::string texto(const ui::Grid& g, int fila, int col) {
    return os::Trim(g.text(fila, col));
}

// The cast drops any decimals of the cell's number.
Value entero(const ui::Grid& g, int fila, int col) {
    return Value(static_cast<std::int32_t>(NumeroTexto(g.value(fila, col))));
}

Value corto(const ui::Grid& g, int fila, int col) {
    return ValorCorto(static_cast<int>(NumeroTexto(g.value(fila, col))));
}

// A grid date as the writers send it: the text as shown, null when empty.
Value fecha(const ui::Grid& g, int fila, int col) {
    const std::string t = texto(g, fila, col);
    return t.empty() ? Value() : Value(t);
}

// No value for an empty cell or a text that is not a date; callers must test it before comparing.
std::optional<db::DateTime> fechaCelda(const ui::Grid& g, int fila, int col) {
    const std::string t = texto(g, fila, col);
    if (t.empty()) return std::nullopt;
    return db::DateTime::parse(t);
}

// The order key of a line (type, code, letter, point of sale, number, line) and its date.
void agregarPedido(std::vector<Value>& p, const ui::Grid& g, int fila) {
    for (int col : {RenColPedidoTipo, RenColPedidoCodigo, RenColPedidoLetra})
        p.push_back(Value(texto(g, fila, col)));
    // The parameters are positional: three texts, three numbers and the date, seven values in this
    // order.
    for (int col : {RenColPedidoSucursal, RenColPedidoNumero, RenColPedidoRenglon})
        p.push_back(entero(g, fila, col));
    p.push_back(fecha(g, fila, RenColFechaPedido));
}

// The call's parameter count is taken from p, so an absent value must travel as a null Value and
// never be left out.
bool llamar(data::Session& s, const char* paso, const char* procedimiento, const std::vector<Value>& p) {
    return documents::PasoGrabacion(s, paso, [&] {
        return data::GrabarLlamada(s, paso, data::LlamadaProcedimiento(procedimiento, p.size()), p);
    });
}

// The counters' call: the voucher code, the order key and date, the account, then what `medio` adds,
// the mode and the installation.
bool llamarPedido(data::Session& s, const char* paso, const char* procedimiento, const ui::Grid& g,
                  std::int16_t fila, std::initializer_list<Value> medio, const std::string& modo) {
    // The values are gathered inside the step, so an error raised while reading the cells belongs
    // to the step as well.
    return documents::PasoGrabacion(s, paso, [&] {
        std::vector<Value> p{Value(s.GLO_CodigoComprobante)};
        agregarPedido(p, g, fila);
        p.insert(p.end(), {Value(s.GLO_UenCuentaComprobante), Value(s.GLO_CodigoCuentaComprobante)});
        // Twelve values are common to both procedures. MODI_FACTURAPEDIDO adds a flag and a
        // quantity, 14 in all; MODI_REMITOPEDIDO adds the quantity, 13.
        p.insert(p.end(), medio);
        p.insert(p.end(), {Value(modo), Value(s.GLO_CodigoUEN)});
        return data::GrabarLlamada(s, paso, data::LlamadaProcedimiento(procedimiento, p.size()), p);
    });
}

double cantidad(const ui::Grid& g, int fila, int col) {
    return NumeroTexto(g.value(fila, col));
}

}  // namespace

// True only with an order number above 0 and both dates readable. The comparison is strict and
// ignores the time: an order of 14/03 precedes an implementation on 15/03, one of 15/03 does not.
bool PedidoAnteriorImplementacion(const ui::Grid& renglones, int fila) {
    if (NumeroTexto(renglones.value(fila, RenColPedidoNumero)) <= 0) return false;
    const auto pedido = fechaCelda(renglones, fila, RenColFechaPedido);
    const auto vigencia = fechaCelda(renglones, fila, RenColFechaImplementacion);
    return pedido && vigencia && pedido->dateOnly() < vigencia->dateOnly();
}

// Grid rows count from 1, which leaves 0 free to mean that no line has the key. With repeated keys
// the first line wins.
std::int32_t RenglonDeAplicacion(const ui::Grid& renglones, const ui::Grid& aplicacion, int fila) {
    const std::string clave = texto(aplicacion, fila, AplColPedido);
    for (int i = 1; i <= renglones.maxRows(); ++i)
        if (texto(renglones, i, RenColPedido) == clave) return i;
    return 0;
}

bool ModiFacturaPedido(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                       const std::string& modo) {
    // The sign travels apart from the amount: -3 is sent as flag 1 and 3, while 3 or 0 goes with
    // flag 0.
    const double q = cantidad(renglones, fila, RenColCantidad);
    return llamarPedido(s, "ModiFacturaPedido", "MODI_FACTURAPEDIDO", renglones, fila,
                        {ValorCorto(q < 0 ? 1 : 0), Value(std::fabs(q))}, modo);
}

bool ModiRemitoPedido(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                      const std::string& modo) {
    // Here the quantity keeps its sign, as this procedure takes no credit flag.
    return llamarPedido(s, "ModiRemitoPedido", "MODI_REMITOPEDIDO", renglones, fila,
                        {Value(cantidad(renglones, fila, RenColCantidad))}, modo);
}

bool GrabarModiValesNC(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                       const std::string& modo) {
    // The point of sale and number in the line's order columns go first, then the session's
    // voucher key. The date is sent as yyyymmdd, unlike the ddmmyyyy of
    // GrabarAltaAplicacionComprobante.
    const business::ClaveDocumento k = business::ClaveDeSesion(s);
    return llamar(
        s, "GrabarModiValesNC", "MODI_VALEFLETENC",
        {corto(renglones, fila, RenColPedidoSucursal), entero(renglones, fila, RenColPedidoNumero),
         Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Tipo), Value(k.Codigo), Value(k.Letra),
         Value(k.Sucursal), Value(k.Numero), Value(k.Fecha.yyyymmdd()), Value(modo), Value(s.GLO_CodigoUEN)});
}

// The line number and quantity come from the caller, not from the row. The parameter cantidad
// hides the helper of the same name, so that helper cannot be called in this body.
bool AltaApliFacVtaRemito(data::Session& s, const ui::Grid& aplicacion, int fila, std::int32_t renglon,
                          double cantidad, const DocumentoVinculos& d) {
    const ui::Grid& a = aplicacion;
    auto n = [&](int col) { return static_cast<std::int32_t>(NumeroTexto(a.value(fila, col))); };
    documents::FilaAplicacion f;
    f.PedidoTipo = texto(a, fila, AplColPedidoTipo);
    f.PedidoCodigo = texto(a, fila, AplColPedidoCodigo);
    f.PedidoLetra = texto(a, fila, AplColPedidoLetra);
    f.PedidoSucursal = n(AplColPedidoSucursal);
    f.PedidoNumero = n(AplColPedidoNumero);
    f.PedidoRenglon = n(AplColPedidoRenglon);
    f.FechaPedido = texto(a, fila, AplColFechaPedido);
    // From here the fields describe the document linked to the order line, read from the RM
    // columns.
    f.VinculadoTipo = texto(a, fila, AplColTipoRM);
    f.VinculadoCodigo = texto(a, fila, AplColCodigoRM);
    f.VinculadoLetra = texto(a, fila, AplColLetraRM);
    f.VinculadoSucursal = n(AplColSucursalRM);
    f.VinculadoNumero = n(AplColNumeroRM);
    f.VinculadoRenglon = n(AplColRenglonRM);
    f.FechaVinculado = texto(a, fila, AplColFechaRM);
    f.EntradaSalida = texto(a, fila, AplColEntradaSalida);
    f.Rubro = texto(a, fila, AplColRubro);
    f.Articulo = n(AplColArticulo);
    return documents::AltaApliFacVtaRemito(s, f, renglon, cantidad, d);
}

bool GrabarAltaAplicacionComprobante(data::Session& s, const ui::Grid& comprobantes, int fila) {
    return documents::PasoGrabacion(s, "GrabarAltaAplicacionComprobante", [&] {
        const ui::Grid& c = comprobantes;
        const business::ClaveDocumento k = business::ClaveDeSesion(s);
        // The grid row doubles as the application's line number, so unmarked rows leave gaps: with
        // rows 1 and 4 marked, the numbers are 1 and 4. The session's account is sent twice, once
        // for each voucher, since both belong to the same account.
        std::vector<Value> p{
            ValorCorto(5),      Value(k.Tipo),        Value(k.Codigo),  Value(k.Letra),
            Value(k.Sucursal),  Value(k.Numero),      ValorCorto(fila), Value(k.Fecha.ddmmyyyy()),
            Value(k.UenCuenta), Value(k.CodigoCuenta)};
        for (int col : {CbteColTipo, CbteColCodigo, CbteColLetra}) p.push_back(Value(texto(c, fila, col)));
        p.insert(p.end(), {corto(c, fila, CbteColSucursal), entero(c, fila, CbteColNumero), ValorCorto(0),
                           fecha(c, fila, CbteColFecha), Value(k.UenCuenta), Value(k.CodigoCuenta),
                           Value(cantidad(c, fila, CbteColImporte)), Value("A"), Value(s.GLO_CodigoUEN)});
        // The insert answers the new row's identification: only a failed call is a failure.
        documents::AltaAplicacionComprobantes(s, {p});
        return true;
    });
}

bool GrabarVinculosRenglon(data::Session& s, const ui::Grid& renglones, std::int16_t fila,
                           const DocumentoVinculos& d) {
    if (PedidoAnteriorImplementacion(renglones, fila)) {
        // One of the two counters moves, never both: a remito updates its own and any other
        // voucher the invoiced one.
        const bool bien = d.Remito ? ModiRemitoPedido(s, renglones, fila, d.Modo)
                                   : ModiFacturaPedido(s, renglones, fila, d.Modo);
        if (!bien) return false;
    }
    // Any code other than "DIFFL" ends here as a success without a call.
    return os::Trim(s.GLO_CodigoComprobante) != "DIFFL" || GrabarModiValesNC(s, renglones, fila, d.Modo);
}

// Rows of other input types are skipped. False can come after earlier rows were already written,
// so the caller must not take it as nothing done.
bool GrabarAplicacionesPedido(data::Session& s, const ui::Grid& renglones, const ui::Grid& aplicacion,
                              const DocumentoVinculos& d) {
    const ui::Grid& a = aplicacion;
    for (int i = 1; i <= a.maxRows(); ++i) {
        if (texto(a, i, AplColTipoInsumo) != "A") continue;
        const std::int32_t n = RenglonDeAplicacion(renglones, a, i);
        const auto id = static_cast<std::int32_t>(NumeroTexto(a.value(i, AplColIdentificacion)));
        // A row with an identification is updated and also sends its pending quantity; a row with
        // 0 is inserted from its full order and document key.
        const bool bien = id != 0 ? ModiApliFacVtaRemito(
                                        s, n, cantidad(a, i, AplColCantidad), cantidad(a, i, AplColPendiente),
                                        id, texto(a, i, AplColTipoRM), texto(a, i, AplColTipoRemito), d)
                                  : AltaApliFacVtaRemito(s, a, i, n, cantidad(a, i, AplColCantidad), d);
        if (!bien) return false;
    }
    return true;
}

bool GrabarComprobantesAplicados(data::Session& s, const ui::Grid& comprobantes) {
    // Only rows whose mark cell holds "1" are applied; with none marked the answer is true.
    for (int i = 1; i <= comprobantes.maxRows(); ++i)
        if (os::Trim(comprobantes.value(i, CbteColMarca)) == "1" &&
            !GrabarAltaAplicacionComprobante(s, comprobantes, i))
            return false;
    return true;
}

}  // namespace vouchers
