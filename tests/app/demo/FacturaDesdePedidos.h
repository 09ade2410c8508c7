#pragma once
// A new invoice "FV" of Los Aromos (1-1001) from the demo's order lines, as the desktop tests start
// it: the session the order-line selection reads, the selection opened, the row of a demo order.
#include "data/Session.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "platform/ui/Grid.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <string_view>

namespace prueba {

// The session's voucher globals for a sales invoice from the account's common orders ("NV" X).
inline void sesionFacturaDesdePedidos(data::Session& s) {
    s.GLO_Modo = "A";
    s.GLO_CodigoComprobanteEmitir = "FV";
    s.GLO_TipoComprobante = "PE";
    s.GLO_CodigoComprobante = "NV";
    s.GLO_LetraComprobante = "X";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    s.GLO_FechaComprobante = s.GLO_FechaResto;
    s.GLO_UenCuentaComprobante = 1;
    s.GLO_CodigoCuentaComprobante = 1001;
}

// The selection shown as its first activation fills it, the focus on its order lines.
inline void abrirSeleccionPedidos(vouchers::MFRMSeleccionRenglonPedido& d) {
    d.PrimeraActivacion = true;
    d.show();
    d.FSPRPedidosRenglon.setFocus();
}

// The selection's row of order `numero` (the last one listed); 0 when it is not listed.
inline int filaPedido(const ui::Grid& g, std::string_view numero) {
    int fila = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.value(r, documents::colpedido::ColPedidoNumero) == numero) fila = r;
    return fila;
}

}  // namespace prueba
