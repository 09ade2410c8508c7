/*
 * Builds the parameterised SQL for an account's opening balance and its movements, turns result
 * rows into statement lines and works out the balances in memory. Both queries share the account
 * conditions and split time at the same point: the opening balance takes everything up to and
 * including the start day, the movements run from the day after through the end day.
 * CalcularSaldos then carries the opening amounts through the lines, and relies on the date order
 * that ConsultaMovimientos gives them.
 */
#include "database/procedures/ConsultaResumen.h"

#include "platform/db/Rounding.h"

#include <cstdio>
#include <stdexcept>

namespace resumen {

namespace {

// A first instalment that an exchange-difference row names as its applied voucher (in IECTASCTESDC or
// in its applications) stays out of the local amounts of the discriminated statement: the difference
// carries it already. Its later instalments always count.
constexpr const char* kSinPrimeraCuotaConDiferencia =
    " AND (DEU_CUOTA <> 1 OR (NOT EXISTS (SELECT 1 FROM IECTASCTESDC D WHERE "
    "D.DDC_APL_NUMEROCBANTE = IECTASCTES.DEU_NUMEROCBANTE AND D.DDC_APL_PUNTOVENTACBANTE = "
    "IECTASCTES.DEU_PUNTOVENTACBANTE AND D.DDC_CODIGOUEN = IECTASCTES.DEU_CODIGOUEN AND D.DDC_CODIGOMAE = "
    "IECTASCTES.DEU_CODIGOMAE AND D.DDC_APL_TIPOCONCTACTE = IECTASCTES.DEU_TIPOCONCTACTE AND "
    "D.DDC_APL_CONCEPTOCTACTE = IECTASCTES.DEU_CONCEPTOCTACTE AND D.DDC_APL_LETRACBANTE = "
    "IECTASCTES.DEU_LETRACBANTE AND D.DDC_APL_FECHACBANTE = IECTASCTES.DEU_FECHACBANTE) AND NOT EXISTS "
    "(SELECT 1 FROM IECTASCTESDCAPL A WHERE A.DCA_APL_NUMEROCBANTE = IECTASCTES.DEU_NUMEROCBANTE AND "
    "A.DCA_APL_PUNTOVENTACBANTE = IECTASCTES.DEU_PUNTOVENTACBANTE AND A.DCA_CODIGOUEN = "
    "IECTASCTES.DEU_CODIGOUEN AND A.DCA_CODIGOMAE = IECTASCTES.DEU_CODIGOMAE AND A.DCA_APL_TIPOCONCTACTE = "
    "IECTASCTES.DEU_TIPOCONCTACTE AND A.DCA_APL_CONCEPTOCTACTE = IECTASCTES.DEU_CONCEPTOCTACTE AND "
    "A.DCA_APL_LETRACBANTE = IECTASCTES.DEU_LETRACBANTE AND A.DCA_APL_FECHACBANTE = "
    "IECTASCTES.DEU_FECHACBANTE)))";

// Any basis other than "E" falls to the due date; ConsultaMovimientos rejects undefined ones
// before it gets here.
const char* columnaFecha(const Filtro& f) {
    return f.base == "E" ? "DEU_FECHACBANTE" : "DEU_FECHADEUDA";
}

// Rows of the other side yield 0 instead of null, so the result can be summed or subtracted
// directly. The arguments are pasted into the SQL as they are, so pass only fixed text;
// `condicion` must bring its own leading " AND ".
std::string importe(const char* afectacion, const char* columna, const std::string& condicion = {}) {
    return "CASE WHEN DEU_AFECTACION = '" + std::string(afectacion) + "'" + condicion + " THEN " + columna +
           " ELSE 0 END";
}

// The account, the grouping and, by due date, the issue-date limit.
void condicionesComunes(const Filtro& f, std::string& sql, db::Params& p) {
    // This opens the WHERE, so callers add their conditions afterwards with " AND ". Parameters
    // are bound by position: each one must be pushed in the same order as its question mark.
    sql += " WHERE DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ?";
    p.emplace_back(f.uen);
    p.emplace_back(f.cuenta);
    // Grouping 0 means no filter. With 5 and 8 the groupings 5 to 8 are taken; with 5 and an upper
    // end of 5 or less, only grouping 5.
    if (f.agrupacion != 0 && f.agrupacionHasta > f.agrupacion) {
        sql += " AND DEU_AGRUPACION >= ? AND DEU_AGRUPACION <= ?";
        p.emplace_back(f.agrupacion);
        p.emplace_back(f.agrupacionHasta);
    } else if (f.agrupacion != 0) {
        sql += " AND DEU_AGRUPACION = ?";
        p.emplace_back(f.agrupacion);
    }
    // The limit day itself is included, whatever time of day the voucher carries, because the
    // comparison is with the start of the next day.
    if (f.topeCbte && f.base == "V") {
        sql += " AND DEU_FECHACBANTE < ?";
        p.emplace_back(SumarDias(*f.topeCbte, 1));
    }
}

}  // namespace

// The time of day is dropped before adding, so 31 January 15:30 plus 1 gives 1 February at
// midnight. The queries use this for their exclusive upper bounds.
db::DateTime SumarDias(const db::DateTime& d, int dias) {
    return db::DateTime::fromSerial(d.dateOnly().toSerial() + dias).dateOnly();
}

bool BaseDefinida(const Filtro& f) {
    return f.base == "V" || f.base == "E";
}

// Debits add and credits subtract; an account without matching rows gives 0 through the COALESCE.
// The discriminated statement needs two calls, one per running balance: `segundaMoneda` false sums
// local amounts of currency 1, true sums currency amounts of currency 2.
Consulta ConsultaSaldoInicial(const Filtro& f, bool segundaMoneda) {
    const bool enMoneda = f.moneda > 0 || segundaMoneda;
    const char* columna = enMoneda ? "DEU_IMPORTEMONEDA" : "DEU_IMPORTELOCAL";
    Consulta c;
    // The table gets no alias because kSinPrimeraCuotaConDiferencia refers to its columns as
    // IECTASCTES.
    c.sql = std::string("SELECT COALESCE(SUM(CASE DEU_AFECTACION WHEN 'D' THEN ") + columna +
            " WHEN 'H' THEN (" + columna + " * -1) END), 0) AS SaldoInicial FROM IECTASCTES";
    condicionesComunes(f, c.sql, c.parametros);
    c.sql += std::string(" AND ") + columnaFecha(f) + " < ?";
    // Takes in the whole start day. For a start of 1 March the bound is 2 March, exactly where
    // ConsultaMovimientos begins, so no movement is counted twice or lost between the two.
    c.parametros.emplace_back(SumarDias(f.desde, 1));
    if (f.moneda > 0) {
        c.sql += " AND DEU_MONEDA = ?";
        c.parametros.emplace_back(f.moneda);
    } else if (f.moneda == kDiscriminada) {
        if (segundaMoneda) {
            c.sql += " AND DEU_MONEDA = 2";
        } else {
            c.sql += " AND DEU_MONEDA = 1";
            c.sql += kSinPrimeraCuotaConDiferencia;
        }
    }
    return c;
}

// By issue date a voucher's instalments collapse into one row; by due date each instalment keeps
// its own. Three debit instalments of 100 give one row with DEBE 300 and DEU_CUOTA 3 in the first
// case, and three rows of 100 in the second.
Consulta ConsultaMovimientos(const Filtro& f) {
    if (!BaseDefinida(f)) throw std::logic_error("statement basis neither V nor E");
    const bool porEmision = f.base == "E";
    // The currency columns default to a literal 0 so that every mode returns the same column
    // names, which LeerRenglon reads by name.
    std::string debe, haber, debeMoneda = "0", haberMoneda = "0";
    if (f.moneda == kDiscriminada) {
        debe = importe("D", "DEU_IMPORTELOCAL", " AND DEU_MONEDA = 1");
        haber = importe("H", "DEU_IMPORTELOCAL", " AND DEU_MONEDA = 1");
        debeMoneda = importe("D", "DEU_IMPORTEMONEDA", " AND DEU_MONEDA = 2");
        haberMoneda = importe("H", "DEU_IMPORTEMONEDA", " AND DEU_MONEDA = 2");
    } else {
        const char* columna = f.moneda > 0 ? "DEU_IMPORTEMONEDA" : "DEU_IMPORTELOCAL";
        debe = importe("D", columna);
        haber = importe("H", columna);
    }
    auto suma = [&](const std::string& e) { return porEmision ? "SUM(" + e + ")" : e; };
    // Columns outside the GROUP BY need an aggregate, so the grouped form takes the highest value
    // among the voucher's rows.
    auto una = [&](const char* c) { return porEmision ? "MAX(" + std::string(c) + ")" : std::string(c); };
    Consulta c;
    c.sql = std::string("SELECT ") + columnaFecha(f) +
            " AS FECHA, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
            "DEU_NUMEROCBANTE, DEU_FECHACBANTE, " +
            una("DEU_CUOTA") + " AS DEU_CUOTA, " + una("DEU_DETALLE") + " AS DEU_DETALLE, " + suma(debe) +
            " AS DEBE, " + suma(haber) + " AS HABER, " + suma(debeMoneda) + " AS DEBEMONEDA, " +
            suma(haberMoneda) + " AS HABERMONEDA, " + una("DEU_CODIGOCTACTE") + " AS DEU_CODIGOCTACTE, " +
            una("DEU_SUCURSAL") + " AS DEU_SUCURSAL, " + una("DEU_CARATULA") +
            " AS DEU_CARATULA FROM IECTASCTES";
    condicionesComunes(f, c.sql, c.parametros);
    c.sql += std::string(" AND ") + columnaFecha(f) + " >= ? AND " + columnaFecha(f) + " < ?";
    c.parametros.emplace_back(SumarDias(f.desde, 1));
    c.parametros.emplace_back(SumarDias(f.hasta, 1));
    if (f.moneda > 0) {
        c.sql += " AND DEU_MONEDA = ?";
        c.parametros.emplace_back(f.moneda);
    } else if (f.moneda == kDiscriminada) {
        // Every movement of the account is listed: one in a currency other than the two shows with
        // its amounts empty and leaves both running balances as they are.
        c.sql += kSinPrimeraCuotaConDiferencia;
    }
    // The letter is part of the voucher: two vouchers that differ only by it are two rows.
    const char* voucher =
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE";
    // The same voucher list serves grouping and ordering; a column selected without an aggregate
    // has to be in it or be the issue date. The date must stay first in both orders, since
    // CalcularSaldos depends on it.
    if (porEmision)
        c.sql +=
            std::string(" GROUP BY DEU_FECHACBANTE, ") + voucher + " ORDER BY DEU_FECHACBANTE, " + voucher;
    else
        c.sql += std::string(" ORDER BY DEU_FECHADEUDA, DEU_FECHACBANTE, ") + voucher + ", DEU_CUOTA";
    return c;
}

// Converts the row the cursor stands on without moving it. Null amounts, numbers and codes become
// zero.
Renglon LeerRenglon(const db::RecordSet& rs) {
    auto entero16 = [&](const char* c) {
        const db::Value& v = rs[c];
        return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32());
    };
    auto entero32 = [&](const char* c) { return rs[c].toInt32Or(0); };
    auto importe = [&](const char* c) { return rs[c].toCurrencyOr({}); };
    Renglon r;
    r.fecha = rs["FECHA"].toDate();
    r.tipo = rs["DEU_TIPOCONCTACTE"].toText();
    r.codigo = rs["DEU_CONCEPTOCTACTE"].toText();
    r.letra = rs["DEU_LETRACBANTE"].toText();
    r.puntoVenta = entero16("DEU_PUNTOVENTACBANTE");
    r.numero = entero32("DEU_NUMEROCBANTE");
    r.cuota = entero16("DEU_CUOTA");
    r.detalle = rs["DEU_DETALLE"].toText();
    r.debe = importe("DEBE");
    r.haber = importe("HABER");
    r.debeMoneda = importe("DEBEMONEDA");
    r.haberMoneda = importe("HABERMONEDA");
    r.fechaCbte = rs["DEU_FECHACBANTE"].toDate();
    r.codigoCtaCte = entero32("DEU_CODIGOCTACTE");
    r.sucursal = entero16("DEU_SUCURSAL");
    r.caratula = entero32("DEU_CARATULA");
    return r;
}

// The widths are minimums padded with zeros: code "FC", letter "A", point of sale 3, number 1234
// and instalment 2 give "FC-A 0003-00001234/02", or the same without "/02" when `conCuota` is
// false.
std::string TextoComprobante(const Renglon& r, bool conCuota) {
    char numeros[32];
    std::snprintf(numeros, sizeof numeros, "%04d-%08d", static_cast<int>(r.puntoVenta),
                  static_cast<int>(r.numero));
    std::string t = r.codigo + "-" + r.letra + " " + numeros;
    if (conCuota) {
        char cuota[8];
        std::snprintf(cuota, sizeof cuota, "/%02d", static_cast<int>(r.cuota));
        t += cuota;
    }
    return t;
}

// With an opening balance of 100, a line of +50 already due and a later one of -30, the line
// balances are 150 and 120, `vencido` is 150, `diferido` is -30 and the total is 120. Without
// lines, `vencido` is the opening balance.
void CalcularSaldos(Resumen& r, const db::DateTime& fechaResto) {
    db::Currency saldo = db::roundHalfEven(r.inicial, 2);
    db::Currency saldoMoneda = db::roundHalfEven(r.inicialMoneda, 2);
    r.inicial = saldo;
    r.inicialMoneda = saldoMoneda;
    db::Currency vencido = saldo, diferido;
    const db::DateTime tope = fechaResto.dateOnly();
    for (Renglon& x : r.renglones) {
        // The rounded balance is what carries over to the next line, with exact halves going to
        // the even cent.
        saldo = db::roundHalfEven(saldo + x.debe - x.haber, 2);
        saldoMoneda = db::roundHalfEven(saldoMoneda + x.debeMoneda - x.haberMoneda, 2);
        x.saldo = saldo;
        x.saldoMoneda = saldoMoneda;
        x.vencido = x.fecha.valid() && x.fecha.dateOnly() <= tope;
        // `vencido` takes the whole running balance, so lines already due must come before
        // deferred ones; otherwise a deferred amount would be counted in both parts. A line
        // without a valid date counts as deferred.
        if (x.vencido)
            vencido = saldo;
        else
            diferido = db::roundHalfEven(diferido + x.debe - x.haber, 2);
    }
    r.vencido = vencido;
    r.diferido = diferido;
    r.saldo = db::roundHalfEven(vencido + diferido, 2);
}

}  // namespace resumen
