// The records the demo's tests of each posting build (DemoRegistros*Test.cpp), for the tests of a rule
// every posting shares: each document as that file writes it down, its book loaded into the session.
#pragma once

#include "data/Session.h"
#include "vouchers/livestock/posting/GrabarLiquidacionHacienda.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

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

}  // namespace pruebademo
