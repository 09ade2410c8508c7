// The demo's sales vouchers by concepts: the invoice code with its books, its accounting document,
// billing concepts, a delivery place, a stored invoice, an electronic one and a delivery note.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <vector>

namespace demo {

namespace {

constexpr const char* kVentasServicios = "00004000010000100004000010000000000";

void poblarFacturasGuardadas(db::Connection& c);

}  // namespace

// The invoice "FC" "FV" (the Sistema.ini type of both kinds of customer), with a CAI book at point of
// sale 1 (AFIP's code 1); its accounting document posts the customer's debt against the line's sales
// account, the VAT and the VAT perception. The billing concept "VS" 1 is a service at 21 % with its sales
// account, and the membership-fee concept of the grain parameters; both are of the billing-concept kind
// "C" (not stock articles), so the invoice's concept lookup offers them and a stored invoice of them
// needs no order or remito application. Los Aromos (VAT apart) has a
// delivery place; Martínez (no VAT apart) has none. After poblarNotasAjuste (its ledger accounts and
// the credit and debit notes' codes and books).
void poblarFacturacion(db::Connection& c) {
    cuentaContableSiFalta(c, kVentasServicios, "Ventas de Servicios");
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
             "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL, "
             "CTD_SUBDIARIOIVA) VALUES (?, 'FACVT', 'Facturas de Venta', 1, 0, 1, 1, 1, 0, 'V')",
             {db::Value(kUenCentral)});
    struct Linea {
        const char* columna;
        const char* clave;
        const char* cuenta;
    };
    std::int16_t secuencia = 0;
    for (const Linea& l : {Linea{"D", "DEUDORES_POR_VENTAS", kDeudores}, Linea{"H", "VENTAS", ""},
                           Linea{"H", "VENTAS_NOGRAVADOS", ""}, Linea{"H", "IVA", kIvaDebito},
                           Linea{"H", "IVA_PERCEPCION", kPercIvaDepositar}})
        lineaModelo(c, "FACVT", l.columna, ++secuencia, l.clave, 0, l.cuenta);
    codigoComprobante(c, CodigoDemo{"FC", "FV", "A", "Factura de Venta", 1, "D", "FACVT", "", "N", 10});
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA, "
        "TCO_VENCIMIENTO) VALUES ('FC', 1, 'A', 0, 99999999, '2000-01-01', 1, 1, '1', 0, '2099-12-31')",
        {});
    insertar(c,
             "INSERT INTO UNIDADES (UNI_CODIGO, UNI_DESCRIPCION, UNI_ABREVIATURA) SELECT 1, 'Unidad', 'UN' "
             "WHERE NOT EXISTS (SELECT 1 FROM UNIDADES WHERE UNI_CODIGO = 1)",
             {});
    for (const auto& [articulo, descripcion, precio] :
         {std::tuple{1, "SERVICIO DE ACONDICIONAMIENTO", 1500.0}, std::tuple{2, "CUOTA SOCIAL", 800.0}})
        insertar(
            c,
            "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
            "ART_IMPUTACIONVENTA, ART_UNIDAD, ART_TASAIVA, ART_PRECIOVENTA, ART_MONEDA, ART_TIPOINSUMO) "
            "VALUES ('VS', "
            "'VS', ?, ?, ?, 1, 1, ?, 1, 'C')",
            {db::Value(articulo), db::Value(descripcion), db::Value(kVentasServicios), db::Value(precio)});
    insertar(c, "INSERT INTO PARAMETROSCENTROACOPIADORES (PAR_CODIGO, PAR_CONCFACTCUOTASOCIAL) VALUES (1, 2)",
             {});
    insertar(c,
             "INSERT INTO MAESTROCUENTASLUGENTREGA (LEG_CODIGOUEN, LEG_CODIGOMAE, LEG_LUGARENTREGA, "
             "LEG_DESCRIPCION, LEG_CALLE, LEG_NUMERO, LEG_CPOSTAL, LEG_DESHABILITADO) VALUES (1, 1001, 1, "
             "'Planta Ruta 8', 'Ruta 8 km 212', 0, 2600, 0)",
             {});
    // The company's own bank key for AFIP, which a MiPyME credit invoice sends with its request.
    insertar(
        c,
        "INSERT INTO MAESTROCUENTASCTASBANCARIAS (MCB_CODIGOUEN, MCB_CODIGOMAE, MCB_ITEM, MCB_DESCRIPCION, "
        "MCB_CUENTAENBANCO, MCB_NUMEROCUENTA, MCB_CBU, MCB_ALIASCBU) VALUES (1, 1, 1, 'AFIP', 14, "
        "'6120-3354/7', '0140999801200033547012', 'ACOPIOS.SUR.DEMO')",
        {});
    // The cost document of goods sold: the cost of sales against purchases (the accounts come from the
    // article's imputations). No demo code posts to it yet: the demo sells billing concepts only.
    insertar(
        c,
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
        "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES (?, "
        "'COSVT', 'Costo de Ventas', 1, 0, 1, 1, 1, 0)",
        {db::Value(kUenCentral)});
    lineaModelo(c, "COSVT", "D", 1, "COSTOS", 0, "");
    lineaModelo(c, "COSVT", "H", 2, "COMPRAS", 0, "");
    poblarFacturasGuardadas(c);
}

namespace {

// An invoice of a service to Los Aromos (book at point 1) and an electronic one with its CAE (point 3),
// each with its line, that the voucher grid opens in view and delete mode; and a delivery note "RA"
// "RP" of the concept with its line and its application.
void poblarFacturasGuardadas(db::Connection& c) {
    const db::Value fecha(db::DateTime::fromSerial(db::DateTime::now().dateOnly().toSerial() - 5).dateOnly());
    for (const auto& [sucursal, cae] : {std::pair{1, ""}, {3, "74123456789012"}}) {
        insertar(
            c,
            "INSERT INTO FACTURAVENTACABEZA (FVE_TIPOCOMPROBANTE, FVE_CODIGOCOMPROBANTE, "
            "FVE_LETRACOMPROBANTE, "
            "FVE_SUCURSALCOMPROBANTE, FVE_NUMEROCOMPROBANTE, FVE_FECHA, FVE_CODIGOUENCTA, FVE_CODIGOMAE, "
            "FVE_RAZONSOCIALMAE, FVE_CODIGOIDENTIFICACIONMAE, FVE_DNICUITMAE, FVE_SITUACIONIVAMAE, "
            "FVE_CODIGOAGP, FVE_MONEDA, FVE_CAMBIO, FVE_IMPORTEIVA, FVE_IMPORTETOTAL, FVE_CAI, "
            "FVE_OBSERVACIONES) VALUES ('FC', 'FV', 'A', ?, 1, ?, 1, 1001, 'Agropecuaria Los Aromos S.R.L.', "
            "80, '30700112256', 0, 1, 1, 1, 315, 1815, ?, 'Acondicionamiento de semilla')",
            {db::Value(static_cast<std::int16_t>(sucursal)), fecha, db::Value(cae)});
        insertar(
            c,
            "INSERT INTO FACTURAVENTARENGLON (RVE_TIPOCOMPROBANTE, RVE_CODIGOCOMPROBANTE, "
            "RVE_LETRACOMPROBANTE, "
            "RVE_SUCURSALCOMPROBANTE, RVE_NUMEROCOMPROBANTE, RVE_FECHA, RVE_CODIGOUENCTA, RVE_CODIGOMAE, "
            "RVE_NUMERORENGLON, RVE_PEDIDOTIPO, RVE_PEDIDOCODIGO, RVE_PEDIDOLETRA, RVE_PEDIDOSUCURSAL, "
            "RVE_PEDIDONUMERO, RVE_PEDIDORENGLON, RVE_RUBRO, RVE_SUBRUBRO, RVE_ARTICULO, RVE_CANTIDAD, "
            "RVE_PRECIOVENTA, RVE_PORCENTAJEIVA) VALUES ('FC', 'FV', 'A', ?, 1, ?, 1, 1001, 1, 'XX', 'XX', "
            "'X', "
            "0, 0, 0, 'VS', 'VS', 1, 1, 1500, 21)",
            {db::Value(static_cast<std::int16_t>(sucursal)), fecha});
    }
    codigoComprobante(c, CodigoDemo{"RA", "RP", "R", "Remito de Venta", 9, "D", ""});
    insertar(c,
             "INSERT INTO REMITOSCABEZA (CRE_TIPOCOMPROBANTE, CRE_CODIGOCOMPROBANTE, CRE_LETRACOMPROBANTE, "
             "CRE_SUCURSALCOMPROBANTE, CRE_NUMEROCOMPROBANTE, CRE_FECHA, CRE_CODIGOUENCTA, CRE_CODIGOMAE, "
             "CRE_RAZONSOCIALMAE, CRE_LUGARENTREGA, CRE_CALLEENTREGA, CRE_CODIGOPOSTALENTREGA, CRE_BRUTO, "
             "CRE_TARA, "
             "CRE_NETO, CRE_OBSERVACION) VALUES ('RA', 'RP', 'R', 1, 1, ?, 1, 1001, 'Agropecuaria Los Aromos "
             "S.R.L.', "
             "1, 'Ruta 8 km 212', 2600, 0, 0, 0, 'Entrega de semilla acondicionada')",
             {fecha});
    insertar(
        c,
        "INSERT INTO REMITOSRENGLON (RRE_TIPOCOMPROBANTE, RRE_CODIGOCOMPROBANTE, RRE_LETRACOMPROBANTE, "
        "RRE_SUCURSALCOMPROBANTE, RRE_NUMEROCOMPROBANTE, RRE_FECHA, RRE_CODIGOUENCTA, RRE_CODIGOMAE, "
        "RRE_RENGLON, RRE_ENTRADASALIDA, RRE_RUBRO, RRE_SUBRUBRO, RRE_ARTICULO, RRE_CANTIDAD, RRE_DEPOSITO) "
        "VALUES ('RA', 'RP', 'R', 1, 1, ?, 1, 1001, 1, 'S', 'VS', 'VS', 1, 1, 0)",
        {fecha});
    insertar(
        c,
        "INSERT INTO APLIFACVTAREMITO (ARF_REMITOTIPO, ARF_REMITOCODIGO, ARF_REMITOLETRA, "
        "ARF_REMITOSUCURSAL, "
        "ARF_REMITONUMERO, ARF_REMITORENGLON, ARF_REMITOFECHA, ARF_CODIGOUEN, ARF_CODIGOMAE, ARF_RUBRO, "
        "ARF_ARTICULO, ARF_REMITOCANTIDAD, ARF_IDENTIFICACION) VALUES ('RA', 'RP', 'R', 1, 1, 1, ?, 1, 1001, "
        "'VS', 1, 1, 1)",
        {fecha});
}

}  // namespace

}  // namespace demo
