#pragma once
// The statement of the order-line selection's rows: for one account and order code ("NV", "NP"), each
// application row of its order lines and each bare order line, in the 62 columns of
// ColumnasRenglonPedido.h, the rows of one order line together and its bare row last. The quantities
// follow the order-line rules of the pending listings (database/procedures/CantidadesPedido.h).
#include "platform/db/Connection.h"

#include <cstdint>
#include <string>

namespace vouchers {

struct ConsultaRenglonesPedido {
    std::string sql;
    db::Params parametros;
};

// `inicioResto`: the current accounts' rest start, "yyyymmdd".
ConsultaRenglonesPedido ArmarConsultaRenglonesPedido(const db::Dialect& d, const std::string& pedidoCodigo,
                                                     std::int16_t uen, std::int32_t cuenta,
                                                     const std::string& inicioResto);

}  // namespace vouchers
