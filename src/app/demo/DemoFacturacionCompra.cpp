// The demo's purchase voucher of the order lines: the seed supplier Semillería del Sur S.A. (1-950,
// registered for VAT, without perception regimes), his purchase order NP X-1-000201 of 500 kg of wheat
// seed at 12.50 not invoiced yet, the code "CA" "FCPED" (a supplier's invoice A kept on the supplier's
// book at branch 0) with its accounting document of the purchase book, the seed's purchase account
// and the implementation date of the order-line applications. The head office's entry and
// certificate numerators are DemoNumeracionFacturacion's. After poblarNotasAjuste.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <tuple>

namespace demo {

namespace {

constexpr const char* kComprasInsumos = "00005000010000100003000010000000000";  // 5.01.01.03.01

}  // namespace

void poblarFacturacionCompra(db::Connection& c) {
    cuentaContableSiFalta(c, kComprasInsumos, "Compras de Insumos");
    insertar(c,
             "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
             "MAE_CODIGOIDENTIFICACION, MAE_SITUACIONIVA, MAE_CALLE, MAE_NUMERO, MAE_BLOQUE, MAE_PISO, "
             "MAE_DEPTO, MAE_CODIGOPOSTAL, MAE_PROVINCIA, MAE_CODIGOPERCIIBB3895, MAE_CODIGOPERCIVA3337, "
             "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, 950, 'Semillería del Sur S.A.', '30711223343', 80, 0, "
             "'Av. Pellegrini', 2210, '', '', '', 2600, 21, 0, 0, 'A', ?)",
             {db::Value(kUenCentral)});
    insertar(
        c,
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, 950, 1, 0, 'A', ?)",
        {db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
             "ART_IMPUTACIONCOMPRA, ART_UNIDAD, ART_TASAIVA, ART_PRECIOCOMPRA, ART_MONEDA, ART_TIPOINSUMO) "
             "VALUES ('IN', 'IN', 1, 'SEMILLA DE TRIGO', ?, 1, 1, 12.5, 1, 'A')",
             {db::Value(kComprasInsumos)});

    // The supplier's invoice posts him as creditor against the purchases, their VAT and perceptions.
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
             "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL, "
             "CTD_SUBDIARIOIVA) VALUES (?, 'FCPED', 'Facturas de Compra de Pedidos', 1, 0, 1, 1, 1, 0, 'C')",
             {db::Value(kUenCentral)});
    std::int16_t secuencia = 0;
    for (const auto& [columna, clave, cuenta] :
         {std::tuple{"H", "ACREEDORES_POR_COMPRAS", kProveedores}, std::tuple{"D", "COMPRAS", ""},
          std::tuple{"D", "COMPRAS_NOGRAVADOS", ""}, std::tuple{"D", "IVA", kIvaCredito},
          std::tuple{"D", "IVA_PERCEPCION", kPercIvaSufridas},
          std::tuple{"D", "IB_PERCEPCION", kPercIibbSufridas}, std::tuple{"H", "COMPRAS", ""}})
        lineaModelo(c, "FCPED", columna, ++secuencia, clave, 0, cuenta);
    codigoComprobante(
        c, CodigoDemo{"CA", "FCPED", "A", "Factura de Compra de Pedidos", 1, "H", "FCPED", "", "N", 20});

    const db::Value fecha(db::DateTime::date(2024, 2, 20));
    insertar(c,
             "INSERT INTO PEDIDOSCABEZA (CPE_TIPOCOMPROBANTE, CPE_CODIGOCOMPROBANTE, CPE_LETRACOMPROBANTE, "
             "CPE_SUCURSALCOMPROBANTE, CPE_NUMEROCOMPROBANTE, CPE_FECHA, CPE_CODIGOUENCTA, CPE_CODIGOMAE, "
             "CPE_RAZONSOCIAL, CPE_OBSERVACION) VALUES ('PE', 'NP', 'X', 1, 201, ?, 1, "
             "950, 'Semillería del Sur S.A.', 'Entregar en planta')",
             {fecha});
    insertar(
        c,
        "INSERT INTO PEDIDOSRENGLON (RPE_TIPOCOMPROBANTE, RPE_CODIGOCOMPROBANTE, RPE_LETRACOMPROBANTE, "
        "RPE_SUCURSALCOMPROBANTE, RPE_NUMEROCOMPROBANTE, RPE_RENGLON, RPE_CODIGOUENCTA, RPE_CODIGOMAE, "
        "RPE_FECHA, RPE_RUBRO, RPE_SUBRUBRO, RPE_ARTICULO, RPE_CANTIDADPEDIDA, RPE_PRECIOARTICULO, "
        "RPE_MONEDA, RPE_COMERCIALIZACION, TRA_OPERACION) VALUES ('PE', 'NP', 'X', 1, 201, 1, 1, 950, ?, "
        "'IN', 'IN', 1, 500, 12.5, 1, 'COM', 'A')",
        {fecha});
    insertar(c,
             "INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) SELECT 3, ? WHERE NOT EXISTS "
             "(SELECT 1 FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = 3)",
             {db::Value(db::DateTime::date(2020, 1, 1))});
}

}  // namespace demo
