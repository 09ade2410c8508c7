// The order-line selection's load on an SQLite company database where one account has 20,000 pending
// sales order lines and 40,000 remittances applied to them: the dialog opened as for an invoice, its
// grid entered (the rows read, netted and bound), timed in the same run against the bare statement of
// the same rows through the db layer, stepped to its end. Last line: "ratio: X" (medians); the goal is
// 2 or less.
//
//   bench_order_line_selection [--rows N]
#include "bench/Analisis.h"
#include "bench/Comun.h"
#include "bench/Pedidos.h"
#include "vouchers/order_lines/ConsultaRenglonesPedido.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <cstdio>

namespace {

constexpr int kVeces = 5;

void abrir(data::Session& s) {
    s.GLO_Modo = "A";
    s.GLO_CodigoComprobanteEmitir = "FV";
    s.GLO_TipoComprobante = "PE";
    s.GLO_CodigoComprobante = "NV";
    s.GLO_LetraComprobante = "X";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    s.GLO_UenCuentaComprobante = 1;
    s.GLO_CodigoCuentaComprobante = 1;
    s.GLO_DescripcionElegida = "Cliente 1";
    s.Ini.GLO_ComprobanteVentaB = "FA";
}

}  // namespace

int main(int argc, char** argv) {
    const long renglones = banco::argumentoNumero(argc, argv, "--rows", 20000);
    const banco::BaseBanco base =
        banco::baseCargada("order_line_selection.db", "order lines of one account", renglones,
                           [](db::Connection& c, long n) { banco::cargarPedidos(c, n, 2, 1); });
    std::vector<double> carga, desnuda;
    {
        banco::Sesion sesion(base.cs);
        db::Connection& cn = *sesion.s.GLO_ConexionADO;
        vouchers::SolicitudRenglonesPedido pedido;
        pedido.codigo = "FV";
        pedido.clase = 1;
        pedido.uen = 1;
        pedido.cuenta = 1;
        const auto q = vouchers::ArmarConsultaRenglonesPedido(cn.dialect(), pedido);
        banco::recorrerConsulta(cn, q.sql, q.parametros);  // warm the page cache of the file
        for (int r = 0; r < kVeces; ++r) {
            abrir(sesion.s);
            vouchers::MFRMSeleccionRenglonPedido f(sesion.s);
            f.PrimeraActivacion = true;
            f.show();
            auto t0 = banco::Clock::now();
            f.FSPRPedidosRenglon.setFocus();
            carga.push_back(banco::ms(banco::Clock::now() - t0));
            if (f.FSPRPedidosRenglon.maxRows() != renglones * 3) {
                std::fprintf(stderr, "the dialog shows %d rows\n", f.FSPRPedidosRenglon.maxRows());
                return 1;
            }
            f.unload();
            desnuda.push_back(banco::recorrerConsulta(cn, q.sql, q.parametros));
        }
    }
    banco::fs::remove(base.archivo);
    banco::imprimirCociente("selection load (rows read, netted, bound to the grid)", carga,
                            "bare statement of the same rows, stepped", desnuda);
    return 0;
}
