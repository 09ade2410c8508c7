// The item rows of the sales vouchers (FACTURAVENTARENGLON), written inside the caller's save.
#include "database/procedures/Procedures.h"

#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::kMoneda;

// The 37 values in call order; the operation ("A") is stamped by the insert itself.
const std::vector<Argumento>& argumentosRenglon() {
    static const std::vector<Argumento> a = {
        {"FVR_TIPOCOMPROBANTE", db::adVarChar},
        {"FVR_CODIGOCOMPROBANTE", db::adVarChar},
        {"FVR_LETRACOMPROBANTE", db::adVarChar},
        {"FVR_SUCURSALCOMPROBANTE", db::adInteger},
        {"FVR_NUMEROCOMPROBANTE", db::adInteger},
        {"FVR_ITEM", db::adSmallInt},
        {"FVR_RUBRO", db::adVarChar},
        {"FVR_SUBRUBRO", db::adVarChar},
        {"FVR_ARTICULO", db::adInteger},
        {"FVR_PLANTA", db::adSmallInt},
        {"FVR_DEPOSITO", db::adSmallInt},
        {"FVR_CODIGOUENCTA", db::adSmallInt},
        {"FVR_CODIGOMAE", db::adInteger},
        {"FVR_FECHA", db::adVarChar, true},
        {"FVR_CANTIDAD", kMoneda},
        {"FVR_PRECIOVENTA", kMoneda},
        {"FVR_PORCENTAJE", kMoneda},
        {"FVR_UNIDADMEDIDA", db::adSmallInt},
        {"FVR_TASAIVA", kMoneda},
        {"FVR_IMPORTEIVA", kMoneda},
        {"FVR_IMPUESTOINTERNO", kMoneda},
        {"FVR_PERCEPCION", kMoneda},
        {"FVR_DESCRIPCIONADICIONAL", db::adVarChar},
        {"FVR_CONTRATO", db::adVarChar},
        {"FVR_REMITO", db::adVarChar},
        {"FVR_KILOS", kMoneda},
        {"FVR_HUMEDAD", kMoneda},
        {"FVR_MERMA", kMoneda},
        {"FVR_FECHAALTA", db::adVarChar, true},
        {"FVR_UENORDEN", db::adSmallInt},
        {"FVR_NUMEROORDEN", db::adInteger},
        {"FVR_FECHAMODIFICACION", db::adVarChar, true},
        {"FVR_UENREMITO", db::adSmallInt},
        {"FVR_NUMEROREMITO", db::adInteger},
        {"FVR_ITEMREMITO", db::adSmallInt},
        {"", db::adVarChar},
        {"TRA_SUCURSAL", db::adSmallInt},
    };
    return a;
}

const db::Registration kAltaFacturaVentaRenglon{
    {"ALTA_FACTURAVENTARENGLON", procedimientos::parametros(argumentosRenglon()), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "FACTURAVENTARENGLON", argumentosRenglon()); }}};

}  // namespace
