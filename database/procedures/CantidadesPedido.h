// The quantities of an order line, as every reader of pending order lines computes them: what was
// delivered and given back (remittance lines), invoiced and credited (invoice lines by the class of
// their voucher code), and the counters a line keeps for itself when it is older than the date the
// line tables were kept from (implementation code 3) or than the current accounts' rest start.
// The expressions are SQL text over the order line `R` (PEDIDOSRENGLON) and the implementation row `I`
// (IMPLEMENTACIONESFECHA of code 3, joined with JoinImplementacion); they take no parameters but the
// rest start the caller names (a "?" marker it binds, or a column).
#pragma once

#include "platform/db/Dialect.h"

#include <string>

namespace procedimientos::pedidos {

// The directions of goods of an order: a sales order ("NV") sends ("S") and takes back ("E"); a
// purchase order receives ("E") and gives back ("S").
const char* DireccionAdelante(bool venta);
const char* DireccionAtras(bool venta);

// " LEFT JOIN IMPLEMENTACIONESFECHA I ON I.IFH_CODIGO = 3"
const char* JoinImplementacion();

// Delivered(direction): the remittance lines of the order line in that direction ('S' or 'E').
std::string Entregado(const char* direccion);
// Invoiced: the sales (or purchase) invoice lines of the order line whose voucher code is an invoice
// (classes 1 and 117) or, with `notasCredito`, a credit note (classes 2 and 119).
std::string Facturado(bool venta, bool notasCredito);
// The order line is older than the implementation date: it keeps its own counters.
std::string AntesImplementacion(const db::Dialect& d);
// The order line is older than the rest start (`inicioResto`: "yyyymmdd" text SQL).
std::string AntesInicioResto(const db::Dialect& d, const std::string& inicioResto);

// The three counters of an order line: ordered, done (invoiced or delivered) and undone (credited or
// given back). The pending quantity is ordered - (done - undone).
struct Contadores {
    std::string pedida, hecha, deshecha;
};
// For invoicing and crediting: ordered (what was delivered once the line delivers no more), invoiced,
// credited.
Contadores ContadoresFacturacion(const db::Dialect& d, bool venta, const std::string& inicioResto);
// For remitting (and the return and withdrawal remittances): ordered (what was invoiced once the line
// invoices no more), delivered, given back.
Contadores ContadoresEntrega(const db::Dialect& d, bool venta, const std::string& inicioResto);

// ---- the texts and joins every reader of pending order lines builds its rows with
// The last `n` digits of a number, zero-padded (a number of more digits is cut, as the texts are).
std::string Ceros(const std::string& expr, int n);
std::string Corte(const std::string& expr, int n);
// The order text of R: code, "-", branch (2), "-", number (6), "/", line; 21 characters at most.
std::string TextoPedido();
// The article text of R: "(", rubro, "-", article (6), ") ", description (of ARTICULOS).
std::string TextoArticulo();
// The text of a side of the application row A ("REMITO" or "FACTURA"): code, "-", branch, "-",
// number, "/", line; 21 characters at most.
std::string TextoComprobante(const std::string& lado, int sucursal, int numero);
// The barter-note text that precedes the article on a barter-note row of A, "" on the others.
std::string PrefijoNotaCanje();
// The application row A joined to its order line R (the type takes no part).
const char* JoinAplicacionRenglon();
// R joined to its header C, its article, unit and container.
const char* JoinCabezaArticulo();
// Which side of A a row shows: the one that exists; a barter note of a future exchange shows its
// remittance, one of another trading kind nothing.
std::string LadoVisible(const std::string& remito, const std::string& factura);
// The side of A by whether it is a remittance alone (the key columns 25 to 31 of the rows).
std::string LadoClave(const std::string& remito, const std::string& factura);
// The signed quantity of A on an order of that side (the standard signs).
std::string CantidadFirmada(bool venta);

}  // namespace procedimientos::pedidos
