// The demo's journal entries: a small chart with manual entries, and the entries of its stored vouchers.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"
#include "business/journal/Comprobantes.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace demo {

// A small chart of accounts (layout 1-1-2-2-3), the manual-entry document "ASMAN", the closing
// document "ASCIM" and the automatic receipts' document, and a few entries of each, so that the
// journal-entry window has something to show from the start.
void poblarAsientos(db::Connection& c) {
    // The entries' dates hang on the current year, so the demo keeps three entries in this year's
    // January and the closing one on 31 December of the year before, whenever it is loaded.
    const std::int32_t anio = db::DateTime::now().year;
    insertar(c,
             "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION, SUC_ASIENTOSMANUALES) VALUES (?, ?, 1)",
             {db::Value(kUenCentral), db::Value("Casa Central")});
    insertar(c,
             "INSERT INTO IECTBTIPOSUBDIARIOS (TSD_CODIGOSUBDIARIO, TSD_DENOMINACION) VALUES (1, 'Diario "
             "General')",
             {});
    // A code is seven groups of five digits, one for each level of the layout, with the last two
    // groups at zero: the bank's 00001-00001-00001-00002-00001 reads 1-1-01-02-001. The entries
    // below pick their accounts by position here (0 cash, 1 bank, 2 results, 3 sales, 4 expenses),
    // so a new account goes at the end or those indexes change meaning.
    const char* cuentas[][2] = {{"00001000010000100001000010000000000", "Caja"},
                                {"00001000010000100002000010000000000", "Banco Nación Cta. Cte."},
                                {"00003000010000100001000010000000000", "Resultados del Ejercicio"},
                                {"00004000010000100001000010000000000", "Ventas de Cereales"},
                                {"00005000010000100001000010000000000", "Gastos Generales"}};
    for (const auto& [cuenta, nombre] : cuentas)
        insertar(c,
                 "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
                 "CTA_IMPUTCAJA) "
                 "VALUES (?, ?, 1, 1)",
                 {db::Value(cuenta), db::Value(nombre)});
    // The third column is the automatic flag, kept as text to share the array with the names. Its
    // first character less '0' gives the number stored, so it has to be a single digit.
    const char* documentos[][3] = {{"ASMAN", "Asiento Manual", "0"},
                                   {"ASCIM", "Asiento de Cierre", "0"},
                                   {"RECIB", "Recibos de Cobranza", "1"}};
    for (const auto& [codigo, nombre, automatico] : documentos) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) "
            "VALUES (?, ?, ?, 1, 0, ?, 9, 0, 0)",
            {db::Value(kUenCentral), db::Value(codigo), db::Value(nombre),
             db::Value(std::int16_t(automatico[0] - '0'))});
        for (const auto& [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
            lineaModelo(c, codigo, columna, 1, clave, 0, nullptr);
    }
    // An entry here has exactly one debit account and one credit account, and its single amount
    // serves the header and both lines, so it balances by construction.
    struct Asiento {
        std::int32_t numero;
        const char* doc;
        int tipo;
        db::DateTime fecha;
        const char* referencia;
        const char* debe;
        const char* haber;
        const char* importe;
    };
    // The numbers are fixed and unique within the branch. poblarAsientosComprobantes goes on from
    // the highest one stored, so with only these four loaded its first entry is 5. The type is 1
    // just for the "RECIB" entry, in step with that document's automatic flag.
    const Asiento asientos[] = {{1, "ASMAN", 0, db::DateTime::date(anio, 1, 10), "Aporte de caja",
                                 cuentas[0][0], cuentas[2][0], "250000"},
                                {2, "ASMAN", 0, db::DateTime::date(anio, 1, 20), "Gastos de oficina",
                                 cuentas[4][0], cuentas[0][0], "18500.5"},
                                {3, "RECIB", 1, db::DateTime::date(anio, 1, 25), "Cobranza de cereales",
                                 cuentas[1][0], cuentas[3][0], "1200000"},
                                {4, "ASCIM", 0, db::DateTime::date(anio - 1, 12, 31), "Cierre del ejercicio",
                                 cuentas[3][0], cuentas[2][0], "980000"}};
    for (const Asiento& a : asientos) {
        insertar(
            c,
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
            "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
            "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV) "
            "VALUES (?, ?, ?, 0, 0, 0, 9, ?, ?, ?, ?, 1, ?, ?, 0)",
            {db::Value(kUenCentral), db::Value(a.numero), db::Value(a.fecha), db::Value(a.doc),
             db::Value(a.referencia), db::Value(*db::Currency::parse(a.importe)),
             db::Value(std::int16_t(a.tipo)), db::Value(a.fecha), db::Value(db::DateTime::date(1900, 1, 1))});
        std::int32_t secuencia = 0;
        // Both lines are in currency 1 at a rate of 1, which is why the amount in currency and the
        // local total are the same value. Entry 2 thus debits 18,500.50 to "Gastos Generales" and
        // credits 18,500.50 to "Caja".
        for (const auto& [columna, cuenta, clave] :
             {std::tuple{"D", a.debe, "DEBE"}, std::tuple{"H", a.haber, "HABER"}})
            insertar(
                c,
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, "
                "ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, "
                "ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, 0, 0, 0)",
                {db::Value(kUenCentral), db::Value(a.numero), db::Value(++secuencia), db::Value(columna),
                 db::Value(cuenta), db::Value(clave), db::Value(a.referencia),
                 db::Value(*db::Currency::parse(a.importe)), db::Value(*db::Currency::parse(a.importe))});
    }
}

// The automatic journal entries of the stored vouchers, as their saves would have written them: each
// current-account voucher (its instalments together) on the customers' account against sales or
// cash, the received invoice on expenses and VAT credit against the suppliers; the receipt with a
// treasury document and the received invoice name their entry, the others are found by their
// movement key. The branch's entry counter continues after them.
void poblarAsientosComprobantes(db::Connection& c) {
    // These three codes repeat rows of the chart that poblarAsientos inserts. A change to a code
    // there has to be made here too, or the entries would name an account that the chart lacks.
    constexpr const char* kVentas = "00004000010000100001000010000000000";
    constexpr const char* kCaja = "00001000010000100001000010000000000";
    constexpr const char* kGastos = "00005000010000100001000010000000000";
    // The class that poblarAperturas labels "Orden de Pago"; it separates payments to suppliers
    // from the other movements below.
    constexpr std::int32_t kClaseOrdenPago = 18;
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
             "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES "
             "(?, 'CTACT', 'Comprobantes de Cuenta Corriente', 1, 0, 1, 1, 0, 0)",
             {db::Value(kUenCentral)});
    // Its model names the two sides its entries' lines stand on, so that the automatic-entry
    // modification can expand a changed entry of a stored voucher.
    for (const auto& [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
        lineaModelo(c, "CTACT", columna, 1, clave, 0, nullptr);
    // The highest number of this branch alone; a branch without entries gives 0, so its first
    // entry is 1.
    std::int32_t numero =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {db::Value(kUenCentral)})
            .toInt32Or(0);
    struct Linea {
        const char* columna;
        const char* cuenta;
        db::Currency importe;
    };
    // Writes one entry, header and lines, and leaves its number in the captured numero, which the
    // callers read straight afterwards to link the document. The total goes only to the header and
    // is not compared with the lines, so the caller must pass lines that balance. A null clave
    // stores nulls in the type, concept, movement key and entity columns.
    auto asiento = [&](const char* documento, const db::DateTime& fecha, const std::string& referencia,
                       const business::ClaveDocumento* clave, db::Currency total,
                       const std::vector<Linea>& lineas) {
        ++numero;
        insertar(
            c,
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, "
            "ASE_NUMEROASIENTOEXT, ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, "
            "ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, "
            "ASE_CLASEMOV, ASE_TIPOCONCTACTE, ASE_CONCEPTOCTACTE, ASE_CLAVEMOVIMIENTO, "
            "ASE_CODIGOENTIDAD) VALUES (?, ?, ?, 0, 0, 0, 1, ?, ?, ?, 1, 1, ?, ?, 0, ?, ?, ?, ?)",
            {db::Value(kUenCentral), db::Value(numero), db::Value(fecha), db::Value(documento),
             db::Value(referencia), db::Value(total), db::Value(fecha),
             db::Value(db::DateTime::date(1900, 1, 1)), clave ? db::Value(clave->Tipo) : db::Value(),
             clave ? db::Value(clave->Codigo) : db::Value(),
             clave ? db::Value(business::ClaveMovimiento(*clave)) : db::Value(),
             clave ? db::Value(business::CodigoEntidad(*clave)) : db::Value()});
        std::int32_t secuencia = 0;
        // The model key follows from the side, so these lines match the DEBE and HABER lines given
        // to "CTACT" above.
        for (const Linea& l : lineas)
            insertar(
                c,
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, "
                "ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, "
                "ASD_NROLINEA) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, 0, 0, 0)",
                {db::Value(kUenCentral), db::Value(numero), db::Value(++secuencia), db::Value(l.columna),
                 db::Value(l.cuenta), db::Value(*l.columna == 'D' ? "DEBE" : "HABER"), db::Value(referencia),
                 db::Value(l.importe), db::Value(l.importe)});
    };
    // A sundry payee's instalment has no account: its voucher's entry (below) posts it.
    db::RecordSet rs = c.query(
        "SELECT DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
        "DEU_NUMEROCBANTE, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHACBANTE, DEU_AFECTACION, DEU_SUCURSAL, "
        "DEU_CARATULA, SUM(DEU_IMPORTELOCAL), (SELECT CAR_CLASEMOV FROM IECARATULAS WHERE CAR_SUCURSAL = "
        "DEU_SUCURSAL AND CAR_CARATULA = DEU_CARATULA) FROM IECTASCTES WHERE DEU_CODIGOMAE <> 0 GROUP BY "
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
        "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_CODIGOUEN, DEU_CODIGOMAE, "
        "DEU_FECHACBANTE, DEU_AFECTACION, DEU_SUCURSAL, DEU_CARATULA ORDER BY DEU_FECHACBANTE, "
        "DEU_NUMEROCBANTE");
    // The grouping leaves out the instalment number, so a voucher's instalments add up to one row
    // and one entry, while the order by date and number makes entry numbers follow the vouchers'
    // dates. The loop updates carátulas, but not the class that this query reads from them. Fields
    // are read by position: a column added to the SELECT shifts the indexes below.
    for (; !rs.eof(); rs.moveNext()) {
        // The values must follow the order of ClaveDocumento's members, as the key is built by
        // position.
        const business::ClaveDocumento clave{rs[0].toText(),  rs[1].toText(),  rs[2].toText(),
                                             rs[3].toInt16(), rs[4].toInt32(), rs[5].toInt16(),
                                             rs[6].toInt32(), rs[7].toDate()};
        // The sum is in local currency: the invoice of 400 dollars at 1,000 from
        // poblarAntiguedadOrdenPago comes in as 400,000.
        const db::Currency total = db::Currency::fromDouble(rs[11].toDouble());
        const bool debe = rs[8].toText() == "D";
        const std::string referencia = clave.Tipo + " " + clave.Codigo + " " + std::to_string(clave.Numero);
        // A payment order pays a supplier: the debit to its account is the suppliers' account, paid
        // out of the cash, never a sale.
        const bool pago = rs[10].toInt32Or(0) > 0 && rs[12].toInt32Or(0) == kClaseOrdenPago;
        // The payment order is tested first, and its two lines do not depend on the movement's
        // side. Otherwise a debit movement debits the debtors against sales, and a credit one
        // debits cash against the debtors. The canje of carátula 60, a credit of 200,000 and class
        // 16, gives "CB CJ 60" with cash on the debit side and the debtors on the credit side.
        asiento("CTACT", clave.Fecha, referencia, &clave, total,
                pago ? std::vector<Linea>{{"D", kProveedores, total}, {"H", kCaja, total}}
                     : std::vector<Linea>{{"D", debe ? kDeudores : kCaja, total},
                                          {"H", debe ? kVentas : kDeudores, total}});
        // A null or zero carátula means that no treasury document stands behind the movement. When
        // several rows share a carátula, each has its own entry and the document keeps the number
        // of the last one.
        if (rs[10].toInt32Or(0) > 0) {
            // poblarAperturas writes audit rows only for carátulas whose entry number is above
            // zero, so it depends on this update.
            insertar(
                c,
                "UPDATE IECARATULAS SET CAR_ASIENTOINGRESO = ? WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                {db::Value(numero), rs[9], rs[10]});
            // The entry of a treasury document names its carátula and class, so that the journal entry
            // opens the document.
            insertar(c,
                     "UPDATE IECTBASIENTO SET ASE_CARATULA = ?, ASE_CLASEMOV = (SELECT CAR_CLASEMOV FROM "
                     "IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?) WHERE ASE_SUCURSAL = ? AND "
                     "ASE_NUMEROASIENTOINT = ?",
                     {rs[10], rs[9], rs[10], db::Value(kUenCentral), db::Value(numero)});
        }
    }
    // Ordered by identifier, so that the same stored vouchers get the same entry numbers on each
    // load.
    db::RecordSet tercero = c.query(
        "SELECT TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_FECHAEMISION, TCE_REFERENCIA, TCE_NETOLOCAL, "
        "TCE_IVALOCAL, TCE_TOTALLOCAL, TCE_CLASEMOV, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, "
        "TCE_CODIGOENTIDAD FROM IETERCEROSCOM ORDER BY TCE_IDCOMPROBANTE");
    for (; !tercero.eof(); tercero.moveNext()) {
        auto importe = [&](int i) { return db::Currency::fromDouble(tercero[i].toDouble()); };
        // Net and VAT are debited apart and the total credited, so the entry balances when the
        // stored total is their sum: 100,000 and 21,000 against 121,000. No key is passed; the
        // voucher's type, concept and entity go to nombrarComprobanteRecibido below.
        asiento(
            "FACPR", tercero[2].toDate(), tercero[3].toText(), nullptr, importe(6),
            {{"D", kGastos, importe(4)}, {"D", kIvaCredito, importe(5)}, {"H", kProveedores, importe(6)}});
        // numero still holds the entry just written. The audit query of poblarAperturas takes
        // received vouchers by this column too.
        insertar(c,
                 "UPDATE IETERCEROSCOM SET TCE_ASIENTOINGRESO = ? WHERE TCE_SUCURSAL = ? AND "
                 "TCE_IDCOMPROBANTE = ?",
                 {db::Value(numero), tercero[0], tercero[1]});
        nombrarComprobanteRecibido(c, numero, tercero[0].toInt16(), tercero[1].toInt32(), tercero[7],
                                   tercero[8], tercero[9], tercero[10]);
    }
    // Stores the last number used, not the next free one. With no vouchers to post it is the
    // highest number found at the start. Being an UPDATE, it needs the branch's counter row to
    // exist already.
    insertar(c,
             "UPDATE IESUCURSALESNUM SET SUN_VALOR = ? WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
             "'NUMERADOR_ASIENTOS'",
             {db::Value(numero), db::Value(kUenCentral)});
}

}  // namespace demo
