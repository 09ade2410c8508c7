// Add mode: the marked order lines copied from the selection, and the plan that nets each order
// line's pending positive quantities against its negative ones.
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace grain::input_application {
namespace {

using namespace documents::colpedido;

constexpr const char* kAtencion = "Atención";

// The selection's column to this grid's, for every column the form takes.
constexpr std::pair<int, int> kColumnasSeleccion[] = {
    {ColPedido, AplPedido},
    {ColFechaPedido, AplFechaPedido},
    {ColComprobante, AplComprobante},
    {ColFechaComprobante, AplFechaComprobante},
    {ColArticulo, AplArticulo},
    {ColDescripcion, AplDescripcion},
    {ColCantidad, AplCantidad},
    {ColUnidad, AplUnidad},
    {ColPedidoTipo, AplPedidoTipo},
    {ColPedidoCodigo, AplPedidoCodigo},
    {ColPedidoLetra, AplPedidoLetra},
    {ColPedidoSucursal, AplPedidoSucursal},
    {ColPedidoNumero, AplPedidoNumero},
    {ColPedidoRenglon, AplPedidoRenglon},
    {ColEntradaSalida, AplEntradaSalida},
    {ColTipoRM, AplTipo},
    {ColCodigoRM, AplCodigo},
    {ColLetraRM, AplLetra},
    {ColSucursalRM, AplSucursal},
    {ColNumeroRM, AplNumero},
    {ColRenglonRM, AplRenglon},
    {ColRubro, AplRubro},
    {ColIdentificacion, AplIdentificacion},
    {ColUenCuenta, AplUenCuenta},
    {ColCodigoCuenta, AplCodigoCuenta},
};

// Reads the cell's value, not its shown text. atof gives 0 for an empty cell, so a plan side that
// was left unwritten adds nothing to the totals in ControlarBalance.
double numero(const ui::Grid& g, int fila, int col) {
    return std::atof(os::Trim(g.value(fila, col)).c_str());
}

// Rounding after each addition keeps binary residue out of the totals, which ControlarBalance
// compares with ==: 0.1 + 0.2 is kept as 0.3, not as 0.30000000000000004.
double sumar(double total, double q) {
    return db::roundHalfEven(total + q, 2);
}

std::string cantidad(double q) {
    char b[40];
    // Adding 0.0 turns a negative zero into a plain one, so a tiny negative such as -0.001 is
    // written "0.00" and not "-0.00".
    std::snprintf(b, sizeof b, "%.2f", db::roundHalfEven(q, 2) + 0.0);
    return b;
}

// A total as the balance message shows it: its decimals only when it has them.
std::string total(double q) {
    char b[40];
    std::snprintf(b, sizeof b, "%.2f", db::roundHalfEven(q, 2) + 0.0);
    // "%.2f" leaves a decimal point, which stops the loop below before it reaches the whole part:
    // "100.00" becomes "100." and then "100", while "12.50" becomes "12.5".
    std::string t = b;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

}  // namespace

bool MFRMAplicacionInsumos::InicializarGrilla() {
    ui::Grid& g = FSPRFacturaAplicacion;
    g.setMaxRows(0);
    const auto* seleccion =
        Llamador ? dynamic_cast<const ui::Grid*>(Llamador->findControl("FSPRPedidosRenglon")) : nullptr;
    // With no caller, or no such grid in it, the list stays empty and the result is still true.
    if (!seleccion) return true;
    // The quantity is copied by value because numero reads it back as a number; the other columns
    // are copied as shown.
    for (int origen : documents::FilasMarcadas(*seleccion)) {
        const int fila = g.maxRows() + 1;
        g.setMaxRows(fila);
        for (const auto& [desde, hacia] : kColumnasSeleccion)
            if (hacia == AplCantidad)
                g.setValue(fila, hacia, seleccion->value(origen, desde));
            else
                g.setText(fila, hacia, seleccion->text(origen, desde));
    }
    return true;
}

// Cuts the listed rows into blocks of consecutive rows with the same order-line text and plans a
// block once its totals are known: rows +100, -30 and -50 reach AplicarRenglonesPedido as 100 and
// -80. Equal texts separated by another text make two blocks, which are not netted against each
// other.
bool MFRMAplicacionInsumos::ArmarAplicaciones() {
    ui::Grid& g = FSPRFacturaAplicacion;
    ui::Grid& p = FSPRAplicado;
    g.setVisible(false);
    p.setVisible(true);
    p.setMaxRows(0);
    punteroPositivo_ = punteroNegativo_ = 0;
    int primera = 0, ultima = 0;
    double positivo = 0, negativo = 0;
    std::string anterior;
    for (int i = 1; i <= g.maxRows(); ++i) {
        const std::string pedido = os::Trim(g.text(i, AplPedido));
        if (pedido != anterior) {
            if (primera > 0) AplicarRenglonesPedido(primera, ultima, positivo, negativo);
            primera = i;
            positivo = negativo = 0;
            anterior = pedido;
        }
        // Rows above the first order-line text belong to no order line: the balance refuses them.
        if (primera == 0) continue;
        ultima = i;
        const double q = numero(g, i, AplCantidad);
        if (q > 0) positivo = sumar(positivo, q);
        if (q < 0) negativo = sumar(negativo, q);
    }
    // A block is planned when the next one begins, so the last one has to be planned after the
    // loop.
    if (primera > 0) AplicarRenglonesPedido(primera, ultima, positivo, negativo);
    return ControlarBalance();
}

void MFRMAplicacionInsumos::AplicarRenglonesPedido(int primera, int ultima, double positivo,
                                                   double negativo) {
    if (primera == 0 && ultima == 0) return;
    // The net that finds no counterpart; its sign tells which side has the excess. 100 and -80
    // leave 20 pending on the positive side, 30 and -80 leave -50 on the negative one.
    double resto = db::roundHalfEven(std::fabs(positivo) - std::fabs(negativo), 2);
    for (int i = primera; i <= ultima; ++i) {
        // The block's first plan row must exist before a side is written, because adding it sets
        // both pointers for this block.
        if (i == primera) AgregarRenglonAplicado(true, i);
        AplicarRenglon(i, resto);
    }
}

void MFRMAplicacionInsumos::AgregarRenglonAplicado(bool primeraFila, int fila) {
    const ui::Grid& g = FSPRFacturaAplicacion;
    ui::Grid& p = FSPRAplicado;
    const int nueva = p.maxRows() + 1;
    p.setMaxRows(nueva);
    if (primeraFila) {
        // The grid draws no lines: an order line's block starts with its text in bold.
        p.setBold(ui::Block{nueva, PlnPedido, nueva, PlnFechaPedido}, true);
        p.setText(nueva, PlnPedido, g.text(fila, AplPedido));
        p.setText(nueva, PlnFechaPedido, g.text(fila, AplFechaPedido));
        // Both pointers stop one row above the block, so the first siguiente of either side lands
        // on its first row.
        punteroPositivo_ = punteroNegativo_ = nueva - 1;
    }
    p.setText(nueva, PlnRubro, g.text(fila, AplRubro));
    p.setText(nueva, PlnArticulo, g.text(fila, AplArticulo));
    p.setText(nueva, PlnUenCuenta, g.text(fila, AplUenCuenta));
    p.setText(nueva, PlnCodigoCuenta, g.text(fila, AplCodigoCuenta));
    // PlnPedido is filled on the block's first row only; this column repeats the text on each row,
    // and ArmarAplicacionInsumosAGrabar starts a voucher where it changes.
    p.setText(nueva, PlnRepitePedido, g.text(fila, AplPedido));
}

// Places one listed row on its side of the plan and uses up resto, which carries over to the
// block's next row. With +100, -30 and -50 it starts at 20: the first row splits into 20 pending
// and 80 to apply, resto drops to 0, and -30 and -50 are applied whole.
void MFRMAplicacionInsumos::AplicarRenglon(int fila, double& resto) {
    const ui::Grid& g = FSPRFacturaAplicacion;
    ui::Grid& p = FSPRAplicado;
    const double q = numero(g, fila, AplCantidad);
    // A quantity of 0 goes down the positive side, where its pointer moved: it can never write over
    // a negative row.
    const bool positiva = q >= 0;
    int& puntero = positiva ? punteroPositivo_ : punteroNegativo_;
    const int lado = positiva ? PlnPositivo : PlnNegativo;
    const int clave = positiva ? PlnClavePositivo : PlnClaveNegativo;
    // The two sides go down the block independently and share plan rows; a row is added only when
    // this side passes the last one.
    auto siguiente = [&] {
        ++puntero;
        if (puntero > p.maxRows()) AgregarRenglonAplicado(false, fila);
        return puntero;
    };
    auto escribir = [&](int destino, bool conId, double cantidadLado, const char* accion) {
        p.setText(destino, lado + kLadoComprobante, g.text(fila, AplComprobante));
        p.setText(destino, lado + kLadoFecha, g.text(fila, AplFechaComprobante));
        // An empty identification on an applied side tells ladoAGrabar to create an application
        // instead of completing a stored one.
        p.setText(destino, lado + kLadoId, conId ? g.text(fila, AplIdentificacion) : "");
        for (int i = 0; i < 6; ++i) p.setText(destino, PlnPedidoTipo + i, g.text(fila, AplPedidoTipo + i));
        p.setText(destino, PlnPedidoFecha, g.text(fila, AplFechaPedido));
        // Copies seven neighbouring columns by offset, so both enumerations must keep them
        // together and in the same order.
        for (int i = 0; i < 7; ++i) p.setText(destino, clave + i, g.text(fila, AplEntradaSalida + i));
        p.setValue(destino, lado + kLadoCantidad, cantidad(cantidadLado));
        p.setText(destino, lado + kLadoAccion, accion);
    };
    const int destino = siguiente();
    const bool mismoSigno = (resto > 0 && q > 0) || (resto < 0 && q < 0);
    if (mismoSigno) {
        // A quantity equal to resto stays pending whole and brings it to 0; only a larger one is
        // split.
        if (std::fabs(resto) >= std::fabs(q)) {
            escribir(destino, true, q, kAccionPendiente);
            resto = db::roundHalfEven(resto - q, 2);
        } else {
            // The row crosses the net quantity: its pending application keeps the net, the new voucher
            // takes the rest in an application of its own.
            escribir(destino, true, resto, kAccionCantidad);
            escribir(siguiente(), false, db::roundHalfEven(q - resto, 2), kAccionAplicar);
            resto = 0;
        }
        return;
    }
    // The action stays empty only for a quantity of 0 while resto is not 0, and ladoAGrabar skips
    // such a side.
    const bool aplica = (resto > 0 && q < 0) || (resto < 0 && q > 0) || resto == 0;
    escribir(destino, true, q, aplica ? kAccionAplicar : "");
}

// Compares, sign by sign, what was listed with what the plan holds. A split row keeps its sum (20
// + 80 = 100), and both totals go through sumar, so exact equality can be asked for. A difference
// shows the four totals and returns false.
bool MFRMAplicacionInsumos::ControlarBalance() {
    const ui::Grid& g = FSPRFacturaAplicacion;
    const ui::Grid& p = FSPRAplicado;
    double aAplicarPositivo = 0, aAplicarNegativo = 0, aplicadoPositivo = 0, aplicadoNegativo = 0;
    for (int i = 1; i <= g.maxRows(); ++i) {
        const double q = numero(g, i, AplCantidad);
        if (q > 0) aAplicarPositivo = sumar(aAplicarPositivo, q);
        if (q < 0) aAplicarNegativo = sumar(aAplicarNegativo, q);
    }
    for (int i = 1; i <= p.maxRows(); ++i) {
        aplicadoPositivo = sumar(aplicadoPositivo, numero(p, i, PlnPositivo + kLadoCantidad));
        aplicadoNegativo = sumar(aplicadoNegativo, numero(p, i, PlnNegativo + kLadoCantidad));
    }
    if (aAplicarPositivo == aplicadoPositivo && aAplicarNegativo == aplicadoNegativo) return true;
    host().msgBox("No balancean las aplicaciones, con las cantidades a aplicar.\r\rA Aplicar Positivo = " +
                      total(aAplicarPositivo) + "\rA Aplicar Negativo = " + total(aAplicarNegativo) +
                      "\rAplicado Positivo = " + total(aplicadoPositivo) + "\rAplicado Negativo = " +
                      total(aplicadoNegativo) + "\r\rSeleccione menos pedidos e intente nuevamente.",
                  ui::msg::Exclamation, kAtencion);
    return false;
}

}  // namespace grain::input_application
