#pragma once
// The statement of the order-line selection's rows: part A, the application rows of the account's order
// lines still open for the voucher to issue, and part B, the bare order lines, in the 62 columns of
// ColumnasRenglonPedido.h; the rows of one order line together, its bare row after those with a voucher
// date. The conditions follow the voucher code, the modes (return, withdrawal, application of inputs),
// the trading kind chosen, the authorisation and costing options and the filters; the quantities follow
// the order-line rules of the pending listings (database/procedures/CantidadesPedido.h). Every value is
// bound (the article list of a settlement on behalf of third parties one parameter per entry).
#include "platform/db/Connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vouchers {

struct SolicitudRenglonesPedido {
    std::string pedidoCodigo = "NV";  // "NV" sales orders, "NP" purchase orders
    std::string codigo;               // the voucher code to issue
    int clase = 0;                    // its movement class
    bool devolucion = false, retiro = false, interno = false, cuentaOrden = false, lote = false;
    std::string rubro;          // "" none
    std::int32_t articulo = 0;  // 0 none
    std::int16_t uen = 0;
    std::int32_t cuenta = 0;
    std::optional<db::DateTime> desde;  // "Pedidos desde el" / "Mostrar Facturas desde el"
    // The trading kind chosen: 'C' "Común", 'P' "Permuta", 'F' "Canje Futuro", 0 none.
    char opcion = 0;
    bool notaCredito = false, netea = false, anulacion = false;
    char autorizacion = '0';                        // behaviour option 25: '0' none, '1' to '4'
    double tolerancia = 0;                          // option 156, a percentage (modes 3 and 4)
    std::string costeo;                             // option 54: "S", "T" or anything else
    bool notaCanjeUno = false;                      // option 22 is "1"
    bool ordenLote = false;                         // option 142 not empty
    std::vector<std::string> articulosCuentaOrden;  // rubro and article codes of the settlement's list
    std::string inicioResto = "19000101";           // PAR_FECHAINICIO_RESTO, "yyyymmdd"
};

struct ConsultaRenglonesPedido {
    std::string sql;
    db::Params parametros;
};

ConsultaRenglonesPedido ArmarConsultaRenglonesPedido(const db::Dialect& d, const SolicitudRenglonesPedido& s);

}  // namespace vouchers
