// The records the demo's tests of each posting build (DemoRegistros*Test.cpp), for the tests of a rule
// every posting shares: each document as that file writes it down, its book loaded into the session.
#pragma once

#include "accounting/journal_entry/posting/GrabarAsientoManual.h"
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
#include "data/Session.h"
#include "treasury/canje/posting/GrabarCanje.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"
#include "treasury/receipt/posting/GrabarRecibo.h"
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"
#include "vouchers/withholding/posting/GrabarRetencion.h"

namespace pruebademo {

// The carrier's invoice of 1,240 in two instalments of 620 (DemoRegistrosFacturaVariosTest.cpp).
vouchers::received::FacturaVariosAGrabar FacturaVariosDeRegistros(data::Session& s);
// The invoice from the order lines, one instalment of its total (DemoRegistrosFacturaVentaTest.cpp).
vouchers::sales_invoicing::FacturaVentaAGrabar FacturaVentaDeRegistros(data::Session& s);
// The supplier's invoice from the purchase orders, one instalment (DemoRegistrosFacturaCompraTest.cpp).
vouchers::purchase_invoicing::FacturaCompraAGrabar FacturaCompraDeRegistros(data::Session& s);
// The customer's debit note of 1,210, one instalment (DemoRegistrosAjusteVentaTest.cpp).
vouchers::sales_adjustment::AjusteVentaAGrabar AjusteVentaDeRegistros(data::Session& s);
// The carrier's debit note, one instalment (DemoRegistrosComprobantesTest.cpp).
vouchers::purchase_adjustment::AjusteCompraAGrabar AjusteCompraDeRegistros(data::Session& s);
// The consignee's livestock settlement of 50,000, one instalment (DemoRegistrosComprobantesTest.cpp).
vouchers::livestock::LiquidacionHaciendaAGrabar HaciendaDeRegistros(data::Session& s);
// The income-tax withholding on the carrier, its side, type and code in the session
// (DemoRegistrosComprobantesTest.cpp).
vouchers::withholding::RetencionAGrabar RetencionDeRegistros(data::Session& s);
// The manual entry of office expenses paid in cash, 1,500 (DemoRegistrosComprobantesTest.cpp).
accounting::AsientoManualAGrabar AsientoDeRegistros(data::Session& s);
// The VAT adjustment of the supplier's purchase invoice (DemoRegistrosComprobantesTest.cpp).
accounts::AjusteIvaAGrabar AjusteIvaDeRegistros(data::Session& s);
// The receipt of the interest debit note of 100 in cash (DemoRegistrosTest.cpp).
treasury::receipt::ReciboAGrabar ReciboDeRegistros(const data::Session& s);
// The payment order of 100 in advance to the carrier in cash (DemoRegistrosTest.cpp).
treasury::payment_order::OrdenPagoAGrabar OrdenPagoDeRegistros(const data::Session& s);
// The canje of the rest of the freight invoice 140 against the code's expense line
// (DemoRegistrosTest.cpp).
treasury::canje::CanjeAGrabar CanjeDeRegistros(data::Session& s);

}  // namespace pruebademo
