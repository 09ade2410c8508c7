/*
 * Works out contract terms, average delays and contract balances from database reads. The three
 * delay functions differ only in the Demora they hand to promedioDias: it holds the joins, the two
 * dates and the filters, and promedioDias builds the query, drops unusable rows and averages the
 * rest. Those descriptions are static, built on first use and shared by later calls. Read errors
 * end in the same neutral result as finding no rows, so a caller cannot tell the two apart.
 */
#include "treasury/library/Contratos.h"

#include "treasury/library/Lectura.h"

#include <cmath>
#include <exception>
#include <limits>

namespace treasury {

namespace {

// The order line of PEDIDOSRENGLON that a remittance line or an applied invoice names, by its nine
// columns (`p` the prefix of the other table's order columns, `uen` and `cuenta` its account's).
std::string unionPedido(const std::string& p, const std::string& uen, const std::string& cuenta) {
    // A prefix of "RRE_PEDIDO" gives RRE_PEDIDOTIPO, RRE_PEDIDOCODIGO and so on; the account
    // columns lack that prefix, so their full names come in separately. Leaving out a column could
    // pair a row with several order lines and count its delay more than once.
    return p + "TIPO = RPE_TIPOCOMPROBANTE AND " + p + "CODIGO = RPE_CODIGOCOMPROBANTE AND " + p +
           "LETRA = RPE_LETRACOMPROBANTE AND " + p + "SUCURSAL = RPE_SUCURSALCOMPROBANTE AND " + p +
           "NUMERO = RPE_NUMEROCOMPROBANTE AND " + p + "RENGLON = RPE_RENGLON AND " + uen +
           " = RPE_CODIGOUENCTA AND " + cuenta + " = RPE_CODIGOMAE AND " + p + "FECHA = RPE_FECHA";
}

// One of the three delays: the rows, the dates measured, the column the range is on and what else
// a row must meet.
struct Demora {
    std::string tablas;
    std::string fechaDesde, fechaHasta;
    // In all three delays this is the earlier date's column, so a row belongs to the range by when
    // its wait began, even if it ended later.
    std::string columnaRango;
    // Pasted straight after the range conditions, so it is either empty or starts with " AND ";
    // promedioDias binds no values for it.
    std::string condiciones;
};

// An order line matched by three remittance lines gives three rows and weighs three times in the
// average; one never delivered gives none.
const Demora& demoraPedidoRemito() {
    static const Demora d{"PEDIDOSRENGLON INNER JOIN REMITOSRENGLON ON " +
                              unionPedido("RRE_PEDIDO", "RRE_CODIGOUENCTA", "RRE_CODIGOMAE"),
                          "RPE_FECHA", "RRE_FECHA", "RPE_FECHA", ""};
    return d;
}

const std::string& facturasAplicadas() {
    static const std::string t = "APLIFACVTAREMITO INNER JOIN PEDIDOSRENGLON ON " +
                                 unionPedido("ARF_PEDIDO", "ARF_CODIGOUEN", "ARF_CODIGOMAE");
    return t;
}

// A null ARF_FACTURATIPO also drops the row, because comparing null with 'RG' is not true in SQL.
const Demora& demoraRemitoFactura() {
    static const Demora d{facturasAplicadas(), "ARF_REMITOFECHA", "ARF_FACTURAFECHA", "ARF_REMITOFECHA",
                          " AND COALESCE(ARF_FACTURALETRA, '') <> '' AND ARF_FACTURATIPO <> 'RG'"};
    return d;
}

// DEU_CUOTA = 1 keeps an invoice of several instalments from giving a row for each. The join is
// inner, so an invoice without a first instalment in IECTASCTES does not count.
const Demora& demoraFacturaVencimiento() {
    static const Demora d{
        facturasAplicadas() +
            " INNER JOIN IECTASCTES ON DEU_TIPOENTIDAD = 1 AND DEU_CODIGOUEN = ARF_CODIGOUEN AND "
            "DEU_CODIGOMAE = ARF_CODIGOMAE AND DEU_TIPOCONCTACTE = ARF_FACTURATIPO AND "
            "DEU_CONCEPTOCTACTE = ARF_FACTURACODIGO AND DEU_LETRACBANTE = ARF_FACTURALETRA AND "
            "DEU_PUNTOVENTACBANTE = ARF_FACTURASUCURSAL AND DEU_NUMEROCBANTE = ARF_FACTURANUMERO AND "
            "DEU_FECHACBANTE = ARF_FACTURAFECHA AND DEU_CUOTA = 1",
        "ARF_FACTURAFECHA", "DEU_FECHADEUDA", "ARF_FACTURAFECHA",
        " AND COALESCE(ARF_REMITOLETRA, '') <> '' AND COALESCE(ARF_FACTURALETRA, '') <> '' AND "
        "ARF_FACTURATIPO <> 'RG'"};
    return d;
}

// Drops the time of day, so a difference counts calendar days: 23:00 to 01:00 the next morning is
// 1, and 08:00 to 20:00 the same day is 0.
std::int32_t diaSerial(const db::Value& v) {
    return static_cast<std::int32_t>(std::floor(v.toDate().toSerial()));
}

bool excluida(const db::Value& comercializacion) {
    const std::string tipo = comercializacion.toText();
    return tipo == "DIR" || tipo == "EXP";
}

// The sum over the count, to the nearest whole number, a half to the even one.
std::int64_t promedioRedondeado(std::int64_t suma, std::int64_t cantidad) {
    // Needs a positive count and a sum that is not negative, which promedioDias ensures. For 2
    // rows, a sum of 5 gives 2 remainder 1, an exact half, and stays at the even 2; a sum of 7
    // gives 3 remainder 1 and goes up to 4.
    std::int64_t cociente = suma / cantidad, resto = suma % cantidad;
    if (2 * resto > cantidad || (2 * resto == cantidad && cociente % 2 != 0)) ++cociente;
    return cociente;
}

std::int16_t promedioDias(data::Session& s, const std::string& compraVenta, const db::DateTime& desde,
                          const db::DateTime& hasta, const Demora& d) {
    try {
        const Condicion inicio = fechaDesde(d.columnaRango, desde.yyyymmdd());
        const Condicion fin = fechaHasta(d.columnaRango, hasta.yyyymmdd());
        // Values follow the order of the placeholders: voucher code, start of the range, end of
        // the range.
        db::Params valores{db::Value(compraVenta == "C" ? "NP" : "NV")};
        valores.insert(valores.end(), inicio.valores.begin(), inicio.valores.end());
        valores.insert(valores.end(), fin.valores.begin(), fin.valores.end());
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT RPE_COMERCIALIZACION AS COMERCIALIZACION, " + d.fechaDesde + " AS DESDE, " +
                d.fechaHasta + " AS HASTA FROM " + d.tablas + " WHERE RPE_CODIGOCOMPROBANTE = ? AND " +
                inicio.sql + " AND " + fin.sql + d.condiciones,
            valores);
        std::int64_t suma = 0, cantidad = 0;
        for (; !rs.eof(); rs.moveNext()) {
            if (excluida(rs["COMERCIALIZACION"]) || rs["DESDE"].isNull() || rs["HASTA"].isNull()) continue;
            const std::int32_t dias = diaSerial(rs["HASTA"]) - diaSerial(rs["DESDE"]);
            if (dias < 0) continue;
            suma += dias;
            ++cantidad;
        }
        if (cantidad == 0) return 0;
        const std::int64_t promedio = promedioRedondeado(suma, cantidad);
        // An average above 32767 days does not fit the result and becomes 0 instead of wrapping.
        return promedio > std::numeric_limits<std::int16_t>::max() ? std::int16_t{0}
                                                                   : static_cast<std::int16_t>(promedio);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::int16_t ObtenerDiasCobranzaDocumentacion(data::Session& s, const std::string& compraVenta,
                                              std::int16_t codigo, std::int16_t subcodigo,
                                              std::string& tipoDias) {
    // Set before anything can return, so the early exits below leave "C" along with the 0 days.
    tipoDias = "C";
    try {
        Lectura l{"TIPODOCUMENTACIONCONTRATO",
                  {{"TDC_COMPRAVENTA", compraVenta}, {"TDC_CODIGO", codigo}, {"TDC_SUBCODIGO", subcodigo}},
                  "TDC_TIPODIASCOBRANZA, TDC_DIASCOBRANZA"};
        if (l.claveVacia()) return 0;
        db::RecordSet rs = conexionLectura(s).query(l.sql(1), l.parametros());
        if (rs.eof()) return 0;
        const std::int16_t dias =
            rs["TDC_DIASCOBRANZA"].isNull() ? std::int16_t{0} : rs["TDC_DIASCOBRANZA"].toInt16();
        if (!rs["TDC_TIPODIASCOBRANZA"].isNull()) tipoDias = rs["TDC_TIPODIASCOBRANZA"].toText();
        return dias;
    } catch (const std::exception&) {
        tipoDias = "C";
        return 0;
    }
}

std::int16_t CalcularDiasPedidoRemito(data::Session& s, const std::string& compraVenta,
                                      const db::DateTime& desde, const db::DateTime& hasta) {
    return promedioDias(s, compraVenta, desde, hasta, demoraPedidoRemito());
}

std::int16_t CalcularDiasRemitoFactura(data::Session& s, const std::string& compraVenta,
                                       const db::DateTime& desde, const db::DateTime& hasta) {
    return promedioDias(s, compraVenta, desde, hasta, demoraRemitoFactura());
}

std::int16_t CalcularDiasFacturaVencimiento(data::Session& s, const std::string& compraVenta,
                                            const db::DateTime& desde, const db::DateTime& hasta) {
    return promedioDias(s, compraVenta, desde, hasta, demoraFacturaVencimiento());
}

// Walks the rows once with the balance and the latest date in locals, and hands the date over only
// when the walk completes, so a failure midway gives no partial figures.
db::Currency ObtenerSaldoContableContrato(data::Session& s, const std::string& compraVenta, std::int16_t uen,
                                          std::int32_t numero, db::DateTime& ultimaFecha) {
    const db::DateTime kSinFecha = db::DateTime::date(1900, 1, 1);
    ultimaFecha = kSinFecha;
    if (compraVenta.empty()) return {};
    try {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT AFECTACION AS VISTA_AFECTACION, IMPORTE AS VISTA_IMPORTE, FECHA AS VISTA_FECHA "
            "FROM VIST_CONTABCONTRATOS WHERE COMPRAVENTA = ? AND UENCONTRATO = ? AND NUMEROCONTRATO = ?",
            {db::Value(compraVenta), db::Value(uen), db::Value(numero)});
        // The side that adds: a purchase contract's credits, any other contract's debits.
        const std::string suma = compraVenta == "C" ? "H" : "D";
        db::Currency saldo;
        db::DateTime ultima = kSinFecha;
        for (; !rs.eof(); rs.moveNext()) {
            const db::DateTime fecha = rs["VISTA_FECHA"].isNull() ? kSinFecha : rs["VISTA_FECHA"].toDate();
            // Runs before the row can be skipped, so a row with no side or with amount 0 still
            // moves the latest date. The yyyymmdd comparison ignores the time of day.
            if (fecha.yyyymmdd() > ultima.yyyymmdd()) ultima = fecha;
            const std::string lado = rs["VISTA_AFECTACION"].toText();
            const db::Currency importe = rs["VISTA_IMPORTE"].toCurrencyOr(db::Currency{});
            if (lado.empty() || importe == db::Currency{}) continue;
            // With 1000 on "H" and 300 on "D", a purchase contract has 700 and any other has -700.
            saldo = lado == suma ? saldo + importe : saldo - importe;
        }
        ultimaFecha = ultima;
        return saldo;
    } catch (const std::exception&) {
        ultimaFecha = kSinFecha;
        return {};
    }
}

}  // namespace treasury
