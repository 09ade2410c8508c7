// The demo's sales vouchers by concepts: the invoice code with its book, its accounting document, a
// billing concept and a delivery place.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <vector>

namespace demo {

namespace {

constexpr const char* kVentasServicios = "00004000010000100004000010000000000";

}  // namespace

// The invoice "FC" "FV" (the Sistema.ini type of both kinds of customer), with a CAI book at point of
// sale 1 (AFIP's code 1); its accounting document posts the customer's debt against the line's sales
// account, the VAT and the VAT perception. The billing concept "VS" 1 is a service at 21 % with its sales
// account, and the membership-fee concept of the grain parameters. Los Aromos (VAT apart) has a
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
    insertar(c,
             "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
             "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA) VALUES "
             "('FC', 1, 'A', 0, 99999999, '2000-01-01', 0, 1, '1', 0)",
             {});
    insertar(c,
             "INSERT INTO UNIDADES (UNI_CODIGO, UNI_DESCRIPCION, UNI_ABREVIATURA) SELECT 1, 'Unidad', 'UN' "
             "WHERE NOT EXISTS (SELECT 1 FROM UNIDADES WHERE UNI_CODIGO = 1)",
             {});
    for (const auto& [articulo, descripcion, precio] :
         {std::tuple{1, "SERVICIO DE ACONDICIONAMIENTO", 1500.0}, std::tuple{2, "CUOTA SOCIAL", 800.0}})
        insertar(c,
                 "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
                 "ART_IMPUTACIONVENTA, ART_UNIDAD, ART_TASAIVA, ART_PRECIOVENTA, ART_MONEDA) VALUES ('VS', 'VS', "
                 "?, ?, ?, 1, 1, ?, 1)",
                 {db::Value(articulo), db::Value(descripcion), db::Value(kVentasServicios), db::Value(precio)});
    insertar(c,
             "INSERT INTO PARAMETROSCENTROACOPIADORES (PAR_CODIGO, PAR_CONCFACTCUOTASOCIAL) VALUES (1, 2)", {});
    insertar(c,
             "INSERT INTO MAESTROCUENTASLUGENTREGA (LEG_CODIGOUEN, LEG_CODIGOMAE, LEG_LUGARENTREGA, "
             "LEG_DESCRIPCION, LEG_CALLE, LEG_NUMERO, LEG_CPOSTAL, LEG_DESHABILITADO) VALUES (1, 1001, 1, "
             "'Planta Ruta 8', 'Ruta 8 km 212', 0, 2600, 0)",
             {});
}

}  // namespace demo
