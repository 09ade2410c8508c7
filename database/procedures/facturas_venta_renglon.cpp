// The item rows of the sales vouchers (FACTURAVENTARENGLON), written inside the caller's save.
#include "database/procedures/Procedures.h"

#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::kMoneda;

// The 37 values in call order; the operation ("A") is stamped by the insert itself. The line number
// goes into RVE_NUMERORENGLON too, the column a stored voucher's lines are read in order by, and the
// order's date (the line's date of the own-farm distribution's items) into RVE_PEDIDOFECHA too.
// The seller, its UEN and the unit cost travel with the line but are not kept: no column of the line
// holds them (a seller is a 32-bit code and a cost any amount, beyond the plant's, the deposit's and
// the percentage's columns), and nothing reads them back from the line.
const std::vector<Argumento>& argumentosRenglon() {
    static const std::vector<Argumento> a = {
        {"RVE_TIPOCOMPROBANTE", db::adVarChar},
        {"RVE_CODIGOCOMPROBANTE", db::adVarChar},
        {"RVE_LETRACOMPROBANTE", db::adVarChar},
        {"RVE_SUCURSALCOMPROBANTE", db::adInteger},
        {"RVE_NUMEROCOMPROBANTE", db::adInteger},
        {"RVE_RENGLON", db::adSmallInt},
        {"RVE_RUBRO", db::adVarChar},
        {"RVE_SUBRUBRO", db::adVarChar},
        {"RVE_ARTICULO", db::adInteger},
        {"", db::adInteger},  // the seller's UEN
        {"", db::adInteger},  // the seller
        {"RVE_CODIGOUENCTA", db::adSmallInt},
        {"RVE_CODIGOMAE", db::adInteger},
        {"RVE_FECHA", db::adVarChar, true},
        {"RVE_CANTIDAD", kMoneda},
        {"RVE_PRECIOVENTA", kMoneda},
        {"", db::adDouble},  // the unit cost
        {"", db::adDouble},  // the cost currency's rate
        {"RVE_VALORIMPUESTO1", kMoneda},
        {"RVE_PORCENTAJEIVA", kMoneda},
        {"RVE_PORCENTAJEACRIVA", kMoneda},
        {"RVE_PORCENTAJEPERIVA", kMoneda},
        {"RVE_PEDIDOTIPO", db::adVarChar},
        {"RVE_PEDIDOCODIGO", db::adVarChar},
        {"RVE_PEDIDOLETRA", db::adVarChar},
        {"RVE_PEDIDOSUCURSAL", db::adInteger},
        {"RVE_PEDIDONUMERO", db::adInteger},
        {"RVE_PEDIDORENGLON", db::adInteger},
        {"RVE_FECHAALTA", db::adVarChar, true},
        {"RVE_UENORDEN", db::adSmallInt},
        {"", db::adDouble},  // the cost list's interest rate
        {"RVE_FECHAMODIFICACION", db::adVarChar, true},
        {"", db::adDouble},  // the price's interest part
        {"", db::adDouble},  // the price's freight part
        {"RVE_ITEMREMITO", db::adSmallInt},
        {"", db::adVarChar},
        {"TRA_SUCURSAL", db::adSmallInt},
    };
    return a;
}

const db::Registration kAltaFacturaVentaRenglon{
    {"ALTA_FACTURAVENTARENGLON", procedimientos::parametros(argumentosRenglon()), db::adInteger,
     [](db::ProcedureCall& c) {
         const std::vector<Argumento>& a = argumentosRenglon();
         procedimientos::Fila fila;
         for (std::size_t i = 0; i < a.size(); ++i) {
             if (!*a[i].columna) continue;
             const db::Value& v = c.arg(static_cast<int>(i));
             fila.emplace_back(a[i].columna, a[i].esFecha ? procedimientos::fecha(v) : v);
         }
         fila.emplace_back("RVE_NUMERORENGLON", c.arg(5));
         fila.emplace_back("RVE_PEDIDOFECHA", procedimientos::fecha(c.arg(28)));
         fila.emplace_back("TRA_OPERACION", db::Value("A"));
         procedimientos::insertar(c, "FACTURAVENTARENGLON", fila);
         c.setReturn(procedimientos::cero());
     }}};

}  // namespace
