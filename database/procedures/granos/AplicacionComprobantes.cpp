// The applications' catalogue (APLICACIONCOMPROBANTES: one voucher applied to another for a quantity,
// found by its replication identification) and its update (see CatalogosGranos.h). Its insert and delete
// are the procedures every area already calls (aplicacion_comprobantes.cpp: the insert draws the
// identification and answers it, the delete takes it with the stamp), so this catalogue registers only
// the update of the two vouchers' dates and accounts, Modi_AplicacionComprobantes_X_Identificacion.
// 16-bit values travel as those procedures declare them (smallint).
#include "database/procedures/granos/CatalogosGranos.h"

namespace registros {

namespace {

std::vector<Columna> columnasAplicacionComprobantes() {
    return {ColumnaSinPrefijo("TIPOAPLICACION", "ACP_TIPOAPLICACION", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE1TIPO", "ACP_COMPROBANTE1TIPO", Tipo::Texto, 2),
            ColumnaSinPrefijo("COMPROBANTE1CODIGO", "ACP_COMPROBANTE1CODIGO", Tipo::Texto, 5),
            ColumnaSinPrefijo("COMPROBANTE1LETRA", "ACP_COMPROBANTE1LETRA", Tipo::Texto, 1),
            ColumnaSinPrefijo("COMPROBANTE1SUCURSAL", "ACP_COMPROBANTE1SUCURSAL", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE1NUMERO", "ACP_COMPROBANTE1NUMERO", Tipo::Entero),
            ColumnaSinPrefijo("COMPROBANTE1RENGLON", "ACP_COMPROBANTE1RENGLON", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE1FECHA", "ACP_COMPROBANTE1FECHA", Tipo::Fecha),
            ColumnaSinPrefijo("COMPROBANTE1UENCUENTA", "ACP_COMPROBANTE1UENCUENTA", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE1CODIGOCUENTA", "ACP_COMPROBANTE1CODIGOCUENTA", Tipo::Entero),
            ColumnaSinPrefijo("COMPROBANTE2TIPO", "ACP_COMPROBANTE2TIPO", Tipo::Texto, 2),
            ColumnaSinPrefijo("COMPROBANTE2CODIGO", "ACP_COMPROBANTE2CODIGO", Tipo::Texto, 5),
            ColumnaSinPrefijo("COMPROBANTE2LETRA", "ACP_COMPROBANTE2LETRA", Tipo::Texto, 1),
            ColumnaSinPrefijo("COMPROBANTE2SUCURSAL", "ACP_COMPROBANTE2SUCURSAL", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE2NUMERO", "ACP_COMPROBANTE2NUMERO", Tipo::Entero),
            ColumnaSinPrefijo("COMPROBANTE2RENGLON", "ACP_COMPROBANTE2RENGLON", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE2FECHA", "ACP_COMPROBANTE2FECHA", Tipo::Fecha),
            ColumnaSinPrefijo("COMPROBANTE2UENCUENTA", "ACP_COMPROBANTE2UENCUENTA", Tipo::Corto),
            ColumnaSinPrefijo("COMPROBANTE2CODIGOCUENTA", "ACP_COMPROBANTE2CODIGOCUENTA", Tipo::Entero),
            ColumnaSinPrefijo("Cantidad", "ACP_CANTIDAD", Tipo::Doble),
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kEnBaja, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kClave | kSinAlta | kRetornoAlta,
             Nulo::Ninguno, 0, "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

}  // namespace

const Catalogo& CatalogoAplicacionComprobantes() {
    static const Catalogo cat{
        .clase = "CLS_AplicacionCbantes",
        .registro = "AplicacionComprobantes",
        .tabla = "APLICACIONCOMPROBANTES",
        .columnas = columnasAplicacionComprobantes(),
        .alta = "Alta_AplicacionComprobantes",
        .modi = "Modi_AplicacionComprobantes_X_Identificacion",
        .baja = "Baja_AplicacionComprobantes",
        .columnasModi = {"COMPROBANTE1FECHA", "COMPROBANTE1UENCUENTA", "COMPROBANTE1CODIGOCUENTA",
                         "COMPROBANTE2FECHA", "COMPROBANTE2UENCUENTA", "COMPROBANTE2CODIGOCUENTA",
                         "TRA_IDENTIFICACION", "TRA_OPERACION", "TRA_SUCURSAL"},
        .altaYBajaPropias = true,
        .mensajeLectura = "No se Puede Leer el Registro de AplicacionComprobantes Seleccionado",
        .nombreEscritura = "AplicacionComprobantes",
        .lecturaConError = true,
        .cortoComoSmallint = true};
    return cat;
}

namespace {

const Registracion kAplicacionComprobantes{CatalogoAplicacionComprobantes()};

}  // namespace

}  // namespace registros
