// The item rows of the sales vouchers (FACTURAVENTARENGLON), written inside the caller's save.
#include "database/procedures/Procedures.h"

#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::kMoneda;

// The 37 values in call order; the operation ("A") is stamped by the insert itself.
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
        {"RVE_PLANTA", db::adSmallInt},
        {"RVE_DEPOSITO", db::adSmallInt},
        {"RVE_CODIGOUENCTA", db::adSmallInt},
        {"RVE_CODIGOMAE", db::adInteger},
        {"RVE_FECHA", db::adVarChar, true},
        {"RVE_CANTIDAD", kMoneda},
        {"RVE_PRECIOVENTA", kMoneda},
        {"RVE_PORCENTAJE", kMoneda},
        {"RVE_UNIDADMEDIDA", db::adSmallInt},
        {"RVE_TASAIVA", kMoneda},
        {"RVE_IMPORTEIVA", kMoneda},
        {"RVE_IMPUESTOINTERNO", kMoneda},
        {"RVE_PERCEPCION", kMoneda},
        {"RVE_DESCRIPCIONADICIONAL", db::adVarChar},
        {"RVE_CONTRATO", db::adVarChar},
        {"RVE_REMITO", db::adVarChar},
        {"RVE_KILOS", kMoneda},
        {"RVE_HUMEDAD", kMoneda},
        {"RVE_MERMA", kMoneda},
        {"RVE_FECHAALTA", db::adVarChar, true},
        {"RVE_UENORDEN", db::adSmallInt},
        {"RVE_NUMEROORDEN", db::adInteger},
        {"RVE_FECHAMODIFICACION", db::adVarChar, true},
        {"RVE_UENREMITO", db::adSmallInt},
        {"RVE_NUMEROREMITO", db::adInteger},
        {"RVE_ITEMREMITO", db::adSmallInt},
        {"", db::adVarChar},
        {"TRA_SUCURSAL", db::adSmallInt},
    };
    return a;
}

const db::Registration kAltaFacturaVentaRenglon{
    {"ALTA_FACTURAVENTARENGLON", procedimientos::parametros(argumentosRenglon()), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "FACTURAVENTARENGLON", argumentosRenglon()); }}};

}  // namespace
