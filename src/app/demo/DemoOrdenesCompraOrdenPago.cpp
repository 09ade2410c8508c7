// The carrier's quality purchase order 1-1 ("Fletes de cosecha", twenty days old) and the freight
// invoice it was invoiced with, CT FACPR A 3-16044 of 80,000 pesos received yesterday (open, one
// instalment), linked to it; the links of payment orders on (behaviour option 90 "1") with a tolerance
// of 5 per cent between debt and payment (option 128): a payment order that settles the invoice, typed
// by hand, links itself to the order, and its deletion takes the link back. Last of the demo's rows, so
// that no stored number moves: the invoice's entry (expenses against suppliers) takes the branch's next
// entry number, and the entry counter continues after it.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

#include <tuple>

namespace demo {

// Stores one supplier invoice with everything that hangs from it, then the purchase order it
// answers to. The invoice header goes in first without an entry number; its line, the two-sided
// journal entry and the write-back of that number follow, and only then the entry counter, the
// open debt, the order and the link. The id and the entry number obtained on the way join these
// rows, and a single total keeps header, line, entry and debt equal. The order and the link repeat
// the carrier's account 1-1004 as literals, so a change of carrier or amount touches several
// statements.
void poblarOrdenesCompraOrdenPago(db::Connection& c) {
    // Read once, so that all the offsets below count from the same day even if midnight passes
    // while the rows are written.
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    // The offset is signed: dia(-1) is yesterday and dia(29) the due date, thirty days after the
    // invoice's issue.
    const auto dia = [&](int dias) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly());
    };
    // Kept as a parsed currency amount, not a floating-point number; the dereference relies on the
    // literal being a valid amount.
    const db::Value uen(kUenCentral), total(*db::Currency::parse("80000.00"));
    // The internal id, distinct from the printed number 3-16044; the line, the write-back of the
    // entry and the link to the order find the invoice by it.
    const std::int32_t id = siguienteComprobanteTerceros(c, kUenCentral);
    // TCE_ASIENTOINGRESO starts at 0 because the entry has no number yet. The whole amount is
    // non-taxed, so net and total are both 80,000 and the VAT 0, and at exchange 1 the currency
    // and local totals agree. The VAT month is the first six characters of the issue date:
    // 20240510 gives 202405. An invoice seeded on the first of a month therefore belongs to the
    // month before.
    insertar(
        c,
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_CLASEMOV, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, TCE_FECHAINGRESO, "
        "TCE_FECHABAJA, TCE_FECHAVENC, TCE_CODDOCCONTABLE, TCE_ASIENTOINGRESO, TCE_CODIGOCTACTE, "
        "TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_NOMBREENTIDAD, TCE_DOMICILIO, TCE_CODIGOIVA, TCE_CUIT, "
        "TCE_REFERENCIA, TCE_MONEDA, TCE_CAMBIO, TCE_SUBTOTALLOCAL, TCE_NOGRAVADOLOCAL, TCE_NETOLOCAL, "
        "TCE_IVALOCAL, TCE_TOTALMONEDA, TCE_TOTALLOCAL, TCE_ANIOMESIVA, TRA_SUCURSAL, TRA_OPERACION) VALUES "
        "(?, ?, 1, '000010000001004', 1, 'A', 3, 16044, ?, ?, '1900-01-01', ?, 'FACPR', 0, '3', 'CT', "
        "'FACPR', 'Transportes del Litoral S.A.', 'Av. Pellegrini 840', 0, '30711223343', 'Fletes de "
        "cosecha', 1, 1, 0, ?, ?, 0, ?, ?, ?, ?, 'A')",
        {uen, db::Value(id), dia(-1), dia(-1), dia(29), total, total, total, total,
         db::Value(dia(-1).toDate().yyyymmdd().substr(0, 6)), uen});
    // Its one line, the freight on its expense account (not taxed), as the form shows it stored.
    insertar(c,
             "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
             "TCD_CTB_TIPOCONCTACTE, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_GRAVADO, TCD_PORCIVA, "
             "TCD_TOTALMONEDA, TCD_TOTALLOCAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, 'CB', 'CB', "
             "'00005000010000100001000010000000000', '0', 0, ?, ?, 'A', ?)",
             {uen, db::Value(id), total, total, uen});
    // Numbers run per branch: a highest entry of 57 gives 58, and a branch without entries gives 1
    // through the COALESCE.
    const std::int32_t asiento =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) + 1 FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {uen})
            .toInt32Or(1);
    // ASE_IMPORTE holds the amount of one side, 80,000, not the sum of debit and credit.
    insertar(
        c,
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
        "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV) VALUES (?, ?, ?, 0, 0, "
        "0, 1, 'FACPR', 'Fletes de cosecha', ?, 1, 1, ?, '1900-01-01', 0)",
        {uen, db::Value(asiento), dia(-1), total, dia(-1)});
    std::int32_t secuencia = 0;
    // Both lines take the same total, which keeps the entry balanced. The debit account must stay
    // equal to the TCD_CLAVEMOVIMIENTO of the invoice's line, or the entry and the invoice would
    // show different expense accounts.
    for (const auto& [columna, cuenta, modelo] :
         {std::tuple{"D", "00005000010000100001000010000000000", "DEBE"},
          std::tuple{"H", kProveedores, "HABER"}})
        insertar(
            c,
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
            "ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, "
            "ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA) VALUES (?, ?, ?, ?, "
            "?, ?, 'Fletes de cosecha', 1, ?, 1, ?, 0, 0, 0)",
            {uen, db::Value(asiento), db::Value(++secuencia), db::Value(columna), db::Value(cuenta),
             db::Value(modelo), total, total});
    // Closes the circle between invoice and entry; it needs the header already stored, since an
    // UPDATE that matches no row changes nothing.
    insertar(
        c, "UPDATE IETERCEROSCOM SET TCE_ASIENTOINGRESO = ? WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
        {db::Value(asiento), uen, db::Value(id)});
    // The type, concept and entity code repeat those of the invoice header and have to change
    // together with them.
    nombrarComprobanteRecibido(c, asiento, kUenCentral, id, db::Value(std::int16_t{1}), db::Value("CT"),
                               db::Value("FACPR"), db::Value("000010000001004"));
    // The counter receives the number just used, not the next free one. As the number came from
    // the branch's maximum, this cannot set the counter below a stored entry.
    insertar(c,
             "UPDATE IESUCURSALESNUM SET SUN_VALOR = ? WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
             "'NUMERADOR_ASIENTOS'",
             {db::Value(asiento), uen});
    // Nothing paid and not cancelled, unlike the invoice 3-15872 of poblarPagosAplicados, which is
    // stored with its full amount paid. The credit side 'H' is the opposite of the 'D' a payment
    // order's movement carries, and the due date equals the header's.
    insertar(
        c,
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
        "DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_CLASEMOV, DEU_AGRUPACION, DEU_DETALLE, "
        "DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1004, "
        "'CT', 'FACPR', 'A', 3, 16044, ?, 1, ?, 'H', 1, 1, ?, ?, 0, 0, 1, 1, 'Fletes de cosecha', 100, 0, "
        "0, 'A', ?)",
        {uen, dia(-1), dia(29), total, total, uen});
    // The order's total and non-taxed net equal the invoice's, so the invoice covers it in full.
    // Its date is repeated in the link below.
    insertar(
        c,
        "INSERT INTO ORDENCOMPRACALIDADCABEZA (OCC_UENORDEN, OCC_NUMEROORDEN, OCC_FECHAORDEN, "
        "OCC_UENPROVEEDOR, OCC_CODIGOPROVEEDOR, OCC_IMPUTACIONDESCRIPTIVA, OCC_TOTALCOMPRA, "
        "OCC_NOFACTURARMAS, OCC_NETONOGRAVADO, OCC_NETOGRAVADO1, OCC_NETOGRAVADO2, OCC_ESTADO, "
        "TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES (1, 1, ?, 1, 1004, 'Fletes de cosecha', "
        "80000, 'N', 80000, 0, 0, 'A', 'A', 1, ?)",
        {dia(-20), uen});
    // MAX without GROUP BY returns one row even from an empty table, so exactly one link is
    // inserted, numbered 1 in that case. Side 1 is the invoice, named by its internal id and not
    // by 16044; side 2 is the order 1-1 with its own date.
    insertar(
        c,
        "INSERT INTO APLICACIONCOMPROBANTES (TRA_IDENTIFICACION, ACP_TIPOAPLICACION, ACP_COMPROBANTE1TIPO, "
        "ACP_COMPROBANTE1CODIGO, ACP_COMPROBANTE1LETRA, ACP_COMPROBANTE1SUCURSAL, ACP_COMPROBANTE1NUMERO, "
        "ACP_COMPROBANTE1RENGLON, ACP_COMPROBANTE1FECHA, ACP_COMPROBANTE1UENCUENTA, "
        "ACP_COMPROBANTE1CODIGOCUENTA, ACP_COMPROBANTE2TIPO, ACP_COMPROBANTE2CODIGO, ACP_COMPROBANTE2LETRA, "
        "ACP_COMPROBANTE2SUCURSAL, ACP_COMPROBANTE2NUMERO, ACP_COMPROBANTE2RENGLON, ACP_COMPROBANTE2FECHA, "
        "ACP_COMPROBANTE2UENCUENTA, ACP_COMPROBANTE2CODIGOCUENTA, ACP_CANTIDAD, TRA_OPERACION, "
        "TRA_SUCURSAL) SELECT COALESCE(MAX(TRA_IDENTIFICACION), 0) + 1, 2, 'CT', 'FACPR', 'A', ?, ?, 0, ?, "
        "1, 1004, 'OC', 'OC', 'X', 1, 1, 0, ?, 1, 1004, 1, 'A', ? FROM APLICACIONCOMPROBANTES",
        {uen, db::Value(id), dia(-1), dia(-20), uen});
    // Set for the central branch only; the values are stored as text, the tolerance too.
    for (const auto& [codigo, valor] : {std::pair{90, "1"}, std::pair{128, "5"}})
        insertar(c, "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (?, ?, ?)",
                 {uen, db::Value(codigo), db::Value(valor)});
}

}  // namespace demo
