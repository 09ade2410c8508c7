// The demo's received vouchers and their entry models.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdio>
#include <utility>

namespace demo {

// Received vouchers: a supplier, the VAT rates, the "CT" voucher type with two voucher codes (an
// invoice and a credit note of suppliers) and their accounting documents, the groupings they allow,
// and one stored invoice with its lines, so that the received-voucher form has one to show. The codes
// keep their documents in IETERCEROSCOM, so that the analytic query's "Consultar" finds the invoice of
// an instalment; the invoice's issue date is its instalment's (three days ago).
void poblarComprobantesTerceros(db::Connection& c) {
    insertar(c,
             "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
             "MAE_CODIGOIDENTIFICACION, MAE_SITUACIONIVA, MAE_DOMICILIOURBANORURAL, MAE_CALLE, MAE_NUMERO, "
             "MAE_CODIGOPOSTAL, MAE_PROVINCIA, MAE_TELEFONO, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, 1004, "
             "'Transportes del Litoral S.A.', '30711223343', 80, 0, 1, 'Av. Pellegrini', 840, 2600, 21, "
             "'0341-4400000', 'A', ?)",
             {db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE) VALUES "
             "(1, 1, 'IVA Tasa general', 21), (1, 2, 'IVA Tasa reducida', 10.5)",
             {});
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('CT', "
             "'Comprobantes de Terceros', 1)",
             {});
    const char* codigos[][3] = {{"FACPR", "Factura de Proveedores", "FACPR"},
                                {"NCPRO", "Nota de Crédito de Proveedores", "NCPRO"}};
    for (const auto& [codigo, nombre, documento] : codigos) {
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, tcc_denominacion, TCC_TIPOENTIDAD, "
                 "TCC_CODIGOCTACTE, TCC_MONEDA, TCC_TCB_COM_TABLAMAESTRA) VALUES ('CT', ?, ?, 1, 3, 1, "
                 "'IETERCEROSCOM')",
                 {db::Value(codigo), db::Value(nombre)});
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) "
                 "VALUES ('CT', ?, ?, ?)",
                 {db::Value(codigo), db::Value(kUenCentral), db::Value(documento)});
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) "
            "VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0)",
            {db::Value(kUenCentral), db::Value(documento), db::Value(nombre)});
        insertar(c, "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (1, 'CT', ?)",
                 {db::Value(codigo)});
    }
    insertar(
        c,
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, 1004, 1, 0, 'A', ?)",
        {db::Value(kUenCentral)});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    char periodo[8];
    std::snprintf(periodo, sizeof periodo, "%04d%02d", hoy.year, hoy.month);
    insertar(
        c,
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_CLASEMOV, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, TCE_FECHAINGRESO, "
        "TCE_FECHABAJA, TCE_FECHAVENC, TCE_FECHAVENCORIGINAL, TCE_CODDOCCONTABLE, TCE_SUBDIARIO, "
        "TCE_ASIENTOINGRESO, TCE_CODIGOCTACTE, TCE_COTIZACION, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, "
        "TCE_NOMBREENTIDAD, TCE_DOMICILIO, TCE_CODPOSTAL, TCE_TELEFONO, TCE_CODIGOIVA, TCE_CUIT, "
        "TCE_AGRUPACIONCTACTE, TCE_REFERENCIA, TCE_MONEDA, TCE_CAMBIO, TCE_SUBTOTALMONEDA, "
        "TCE_SUBTOTALLOCAL, TCE_NOGRAVADOMONEDA, TCE_NOGRAVADOLOCAL, TCE_NETOMONEDA, TCE_NETOLOCAL, "
        "TCE_IVAMONEDA, TCE_IVALOCAL, TCE_IVARNIMONEDA, TCE_IVARNILOCAL, TCE_PERIVAMONEDA, "
        "TCE_PERIVALOCAL, TCE_OTROSIMPMONEDA, TCE_OTROSIMPLOCAL, TCE_INGBRUMONEDA, TCE_INGBRULOCAL, "
        "TCE_TOTALMONEDA, TCE_TOTALLOCAL, TCE_ANIOMESIVA, TRA_SUCURSAL, TCE_CONFIS, TRA_OPERACION) "
        "VALUES (?, 1, 1, '000010000001004', 1, 'A', 3, 15872, ?, ?, '1900-01-01', ?, ?, 'FACPR', 1, 0, "
        "'3', 1, 'CT', 'FACPR', 'Transportes del Litoral S.A.', 'Av. Pellegrini 840', 0, '0341-4400000', "
        "0, '30711223343', 1, 'Fletes de cosecha', 1, 1, 150000, 150000, 0, 0, 150000, 150000, 31500, "
        "31500, 0, 0, 0, 0, 0, 0, 0, 0, 181500, 181500, ?, ?, 'N', 'A')",
        {db::Value(kUenCentral), db::Value(db::DateTime::fromSerial(hoy.toSerial() - 3).dateOnly()),
         db::Value(hoy), db::Value(db::DateTime::fromSerial(hoy.toSerial() + 30).dateOnly()),
         db::Value(db::DateTime::fromSerial(hoy.toSerial() + 30).dateOnly()), db::Value(std::string(periodo)),
         db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
             "TCD_CTB_TIPOCONCTACTE, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_GRAVADO, TCD_PORCIVA, "
             "TCD_TOTALMONEDA, TCD_TOTALLOCAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 1, 1, 'CB', 'CB', "
             "'00005000010000100001000010000000000', '1', 21, 150000, 150000, 'A', ?)",
             {db::Value(kUenCentral), db::Value(kUenCentral)});
}

// The models of the received invoice and credit note ("FACPR", "NCPRO") and their classes: the grid's rows on
// their own accounts on either side, the taxes on the VAT credit on the voucher's side, the total on the
// suppliers' account. Their ledger accounts are those of the adjustment notes.
void poblarModelosTerceros(db::Connection& c) {
    // The movement each code is taken for (1 invoice, 2 credit note): a concept of another class is
    // refused.
    for (const auto& [codigo, clase] : {std::pair{"FACPR", 1}, std::pair{"NCPRO", 2}})
        insertar(c, "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = ? WHERE TCC_TIPO = 'CT' AND TCC_CODIGO = ?",
                 {db::Value(std::int16_t(clase)), db::Value(codigo)});
    for (const auto& [documento, ladoImpuestos] : {std::pair{"FACPR", "D"}, std::pair{"NCPRO", "H"}}) {
        std::int16_t secuencia = 0;
        auto linea = [&](const char* columna, const char* clave, std::int16_t tipo, const char* cuenta) {
            lineaModelo(c, documento, columna, ++secuencia, clave, tipo, cuenta);
        };
        for (const char* lado : {"D", "H"}) {
            linea(lado, "IMPUTACIONES_GRAVADAS", 0, nullptr);
            linea(lado, "IMPUTACIONES_NO_GRAVADAS", 0, nullptr);
            linea(lado, "CUENTA_CORRIENTE", 0, kProveedores);
            linea(lado, "FACTURAS_A_PAGAR", 0, kProveedores);
        }
        for (const char* clave :
             {"IVA", "IVA_NO_INSCRIPTO", "IVA_PERCEPCION", "INGRESOS_BRUTOS", "OTROS_IMPUESTOS"})
            linea(ladoImpuestos, clave, 2, kIvaCredito);
    }
}

}  // namespace demo
