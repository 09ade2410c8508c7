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

}  // namespace procedimientos::pedidos
