/*
 * Finds journal entries by voucher, by document or by date, and adds up their lines into balances
 * and totals. The latest closing, opening, SAJIN and SADIN entries share one search,
 * ultimoAsiento, which differs per caller in documents, dates, order and position. Several of the
 * searches count live entries only, through the condition built by vivo, while the date and the
 * total of a given entry are read whatever its state. Conditions carry their SQL and their values
 * together, and the values must be appended in the order in which their placeholders appear.
 * Errors caught here turn into a default, mostly 0 or an empty amount, but true for whether a
 * branch generates entries.
 */
#include "treasury/library/Asientos.h"

#include "business/journal/Asientos.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

namespace treasury {

namespace {

// Ten minutes, given to the balance query because it adds up every line of an account between two
// dates.
constexpr std::chrono::seconds kTiempoSaldoCuenta{600};

// What ObtenerFechaAsiento gives when it has no date to return. It is fixed, while the empty date
// used by vivo is obtained through the session.
db::DateTime fechaNula() {
    return db::DateTime::date(1900, 1, 1);
}

// The width is a minimum: ceros(7, 4) is "0007", but ceros(12345, 4) is "12345", and a key built
// with it grows by one character. A negative sign takes up one of the positions.
std::string ceros(std::int32_t valor, int ancho) {
    char t[32];
    std::snprintf(t, sizeof t, "%0*d", ancho, valor);
    return t;
}

// The live entries of the library's readers: ASE_FECHABAJA the empty date.
Condicion vivo(data::Session& s, const char* columna = "ASE_FECHABAJA") {
    // The column can be passed with a table alias for queries that join the entries with their
    // lines.
    return fechaIgual(columna, ctacte::fechaVacia(s).yyyymmdd());
}

// A date given as "yyyymmdd" or "dd/mm/yyyy"; raises for any other text.
std::string yyyymmddDe(const std::string& fecha) {
    auto d = db::DateTime::parse(fecha);
    // CalcularSaldoCuentaContable calls this inside its try, so a bad date ends there as an empty
    // amount.
    if (!d) throw db::ConversionError("No es una fecha: \"" + fecha + "\"");
    return d->yyyymmdd();
}

// The latest live sub-journal entry of a branch among the accounting documents given, in the order
// given. `posicion` above 0 walks the rows of the first row's date only (the closings).
std::int32_t ultimoAsiento(data::Session& s, std::int16_t sucursal,
                           const std::vector<std::string>& documentos, const db::DateTime* desde,
                           const db::DateTime* hasta, const char* orden, std::int16_t posicion,
                           db::DateTime& fecha) {
    const db::DateTime vacia = ctacte::fechaVacia(s);
    // Set before the search so that finding no entry leaves the empty date in fecha.
    fecha = vacia;
    try {
        Lectura l{"IECTBASIENTO", {{"ASE_SUCURSAL", sucursal}}, "ASE_NUMEROASIENTOINT, ASE_FECHA"};
        // Builds one placeholder per document: two documents give "ASE_DOCCONTABLE IN (?, ?)". The
        // list must hold at least one, or the parentheses would be left empty.
        Condicion docs{"ASE_DOCCONTABLE IN (", {}};
        for (const std::string& d : documentos) {
            docs.sql += docs.valores.empty() ? "?" : ", ?";
            docs.valores.push_back(d);
        }
        docs.sql += ")";
        l.donde(docs).donde({"ASE_SUBDIARIO <> 0", {}}).donde(vivo(s));
        if (desde) l.donde(fechaDesde("ASE_FECHA", desde->yyyymmdd()));
        if (hasta) l.donde(fechaHasta("ASE_FECHA", hasta->yyyymmdd()));
        l.orden = orden;
        // One row is enough for the plain latest entry. A position above 0 may lie further down,
        // so the rows are then read without that limit.
        db::RecordSet rs = conexionLectura(s).query(l.sql(posicion > 0 ? 0 : 1), l.parametros());
        if (rs.eof()) return 0;
        const db::Value primeraFecha = rs["ASE_FECHA"];
        for (int n = 1; !rs.eof(); ++n, rs.moveNext()) {
            // With closings dated 31/12, 31/12 and 30/06, position 2 gives the second row, while
            // position 3 meets the older date and ends in 0. This relies on an order that sorts by
            // date first.
            if (n > 1 && !(rs["ASE_FECHA"] == primeraFecha)) break;  // an older closing date
            // Positions 0 and 1 both stop at the first row.
            if (n >= posicion) {
                if (!rs["ASE_FECHA"].isNull()) fecha = rs["ASE_FECHA"].toDate();
                return rs["ASE_NUMEROASIENTOINT"].isNull() ? 0 : rs["ASE_NUMEROASIENTOINT"].toInt32();
            }
        }
        return 0;
    } catch (const std::exception&) {
        // The date may already have been assigned when reading the number raises, so it is emptied
        // again to go with the 0.
        fecha = vacia;
        return 0;
    }
}

}  // namespace

// Takes one of three routes: the cover, when its branch and number are given; IETERCEROSCOM, when
// that is the master table of the voucher code; otherwise the key of the entry itself. Only the
// last one looks at soloVivos. All three select the branch first and the entry second, so the
// result is read in one place.
std::int32_t ObtenerAsientoComprobante(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                       const std::string& tipo, const std::string& codigo,
                                       const std::string& letra, std::int16_t puntoVenta, std::int32_t numero,
                                       const db::DateTime& fecha, std::int16_t uen, std::int32_t cuenta,
                                       std::int16_t& sucursalAsiento, bool soloVivos) {
    sucursalAsiento = 0;
    try {
        db::Connection& c = conexionLectura(s);
        db::RecordSet rs;
        // With both numbers above 0 the cover decides alone: the voucher's own data are not used,
        // and a cover that is not found does not lead to the other routes.
        if (sucursal > 0 && caratula > 0) {
            rs = c.query(
                "SELECT CAR_SUCURSAL, CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND "
                "CAR_CARATULA = ?",
                {sucursal, caratula});
        } else if (os::Trim(ObtenerTablaMaestraCodComprobante(s, tipo, codigo)) == "IETERCEROSCOM") {
            Condicion dia = fechaIgual("TCE_FECHAEMISION", fecha.yyyymmdd());
            // The entity code joins the uen in 5 digits and the account in 10: uen 3 and account
            // 1234 give "000030000001234". The date's values go in last because its condition
            // closes the WHERE.
            db::Params p{os::Trim(tipo), os::Trim(codigo), os::Trim(letra),
                         puntoVenta,     numero,           ceros(uen, 5) + ceros(cuenta, 10)};
            p.insert(p.end(), dia.valores.begin(), dia.valores.end());
            rs = c.query(
                "SELECT TCE_SUCURSAL, TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_TIPOCONCTACTE = ? "
                "AND TCE_CONCEPTOCTACTE = ? AND TCE_LETRA = ? AND TCE_PUNTOVENTA = ? AND "
                "TCE_COMPROBANTE = ? AND TCE_CODIGOENTIDAD = ? AND " +
                    dia.sql + " LIMIT 1",
                p);
        } else {
            // The movement key ends with the letter and then these 28 characters.
            std::string fin =
                ceros(puntoVenta, 4) + ceros(numero, 8) + ceros(uen, 2) + ceros(cuenta, 6) + fecha.yyyymmdd();
            // For point of sale 1, number 250, uen 3, account 1234 and 31/05/2024 the ending is
            // "0001000002500300123420240531". The letter is the character just before it, trimmed
            // on both sides so that a blank one equals an empty one. A number wider than its field
            // makes the text longer than 28 characters, and it matches nothing.
            db::Params p{os::Trim(tipo), os::Trim(codigo), fin, os::Trim(letra)};
            std::string sql =
                "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_TIPOCONCTACTE = ? "
                "AND ASE_CONCEPTOCTACTE = ? AND SUBSTR(ASE_CLAVEMOVIMIENTO, LENGTH(ASE_CLAVEMOVIMIENTO) "
                "- 27) = ? AND TRIM(SUBSTR(ASE_CLAVEMOVIMIENTO, LENGTH(ASE_CLAVEMOVIMIENTO) - 28, 1)) = ?";
            // Text and values are added together, after the four fixed ones, so that placeholders
            // and parameters stay aligned.
            if (soloVivos) {
                Condicion v = vivo(s);
                sql += " AND " + v.sql;
                p.insert(p.end(), v.valores.begin(), v.valores.end());
            }
            // When several entries match, the order makes the choice repeatable: the lowest
            // branch, then the lowest internal number.
            rs = c.query(sql + " ORDER BY ASE_SUCURSAL, ASE_NUMEROASIENTOINT LIMIT 1", p);
        }
        if (rs.eof()) return 0;
        // Read by position, since the column names change with the route. A null branch or entry
        // counts as 0.
        std::int16_t sucursalLeida = rs[0].isNull() ? std::int16_t{0} : rs[0].toInt16();
        std::int32_t asiento = rs[1].isNull() ? 0 : rs[1].toInt32();
        sucursalAsiento = sucursalLeida;
        return asiento;
    } catch (const std::exception&) {
        sucursalAsiento = 0;
        return 0;
    }
}

// There is no condition on ASE_FECHABAJA, so an entry that is not live gives its date too.
db::DateTime ObtenerFechaAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno) {
    return obtenerPorClave(
        s,
        {"IECTBASIENTO", {{"ASE_SUCURSAL", sucursal}, {"ASE_NUMEROASIENTOINT", numeroInterno}}, "ASE_FECHA"},
        fechaNula());
}

// Sorting by date first is what lets the position count within the latest closing date: 1 is the
// last entry of that date and 2 the one before it.
std::int32_t ObtenerUltimoAsientoCierre(data::Session& s, std::int16_t sucursal, std::int16_t posicion,
                                        db::DateTime& fecha) {
    return ultimoAsiento(s, sucursal, {"ASCIM", "ASCIE"}, nullptr, nullptr,
                         "ASE_FECHA DESC, ASE_NUMEROASIENTOINT DESC", posicion, fecha);
}

// The highest internal number wins, even if another opening entry has a later date.
std::int32_t ObtenerUltimoAsientoApertura(data::Session& s, std::int16_t sucursal, db::DateTime& fecha) {
    return ultimoAsiento(s, sucursal, {"ASAPM", "ASAPE"}, nullptr, nullptr, "ASE_NUMEROASIENTOINT DESC", 0,
                         fecha);
}

// Both bounds apply to the entry's date; among the entries between them the highest internal
// number is taken.
std::int32_t ObtenerUltimoAsientoSAJIN(data::Session& s, std::int16_t sucursal, const db::DateTime& desde,
                                       const db::DateTime& hasta, db::DateTime& fecha) {
    return ultimoAsiento(s, sucursal, {"SAJIN"}, &desde, &hasta, "ASE_NUMEROASIENTOINT DESC", 0, fecha);
}

// The same search as for SAJIN, over the other document.
std::int32_t ObtenerUltimoAsientoSADIN(data::Session& s, std::int16_t sucursal, const db::DateTime& desde,
                                       const db::DateTime& hasta, db::DateTime& fecha) {
    return ultimoAsiento(s, sucursal, {"SADIN"}, &desde, &hasta, "ASE_NUMEROASIENTOINT DESC", 0, fecha);
}

bool ExisteAsientoCuenta(data::Session& s, const std::string& cuenta) {
    if (cuenta.empty()) return false;
    return ctacte::leer(s, false, [&](db::Connection& c) {
        // The alias ties the condition to the entry, since the lines joined to it are what the
        // account is searched in.
        Condicion v = vivo(s, "A.ASE_FECHABAJA");
        db::Params p{cuenta};
        p.insert(p.end(), v.valores.begin(), v.valores.end());
        return !c.query(
                     "SELECT D.ASD_SUCURSAL FROM IECTBASIENTODET D INNER JOIN IECTBASIENTO A ON "
                     "A.ASE_SUCURSAL = D.ASD_SUCURSAL AND A.ASE_NUMEROASIENTOINT = D.ASD_NUMEROASIENTOINT "
                     "WHERE D.ASD_CUENTAFISICA = ? AND " +
                         v.sql + " LIMIT 1",
                     p)
                    .eof();
    });
}

bool ExisteAsientoSinNumerar(data::Session& s, std::int16_t subdiario, const std::string& mesDesde,
                             const std::string& mesHasta) {
    return ctacte::leer(s, false, [&](db::Connection& c) {
        // The months as the bounds of their days, so that the date index serves the comparison.
        auto primerDia = [](const std::string& mes, int despues) {
            // Only the first six characters count, so "202405" and "20240517" mean the same month.
            // A shorter text is rejected before it is cut.
            auto d = mes.size() >= 6 ? db::DateTime::parse(mes.substr(0, 6) + "01") : std::nullopt;
            if (!d) throw db::ConversionError("No es un mes: \"" + mes + "\"");
            int m = d->month + despues;
            // December rolls over: "202412" with one month more gives month 13, which becomes 1
            // January 2025.
            return db::DateTime::date(d->year + (m > 12 ? 1 : 0), m > 12 ? 1 : m, 1);
        };
        Lectura l{"IECTBASIENTO", {}, "ASE_NUMEROASIENTOINT"};
        l.donde({"ASE_NUMEROASIENTOEXT = 0", {}}).donde(vivo(s));
        // The upper bound is the first day of the following month, excluded. From "202411" to
        // "202412" the range runs from 1 November 2024 to just before 1 January 2025, so the last
        // day enters whole, whatever its time.
        l.donde({"ASE_FECHA >= ?", {primerDia(mesDesde, 0)}})
            .donde({"ASE_FECHA < ?", {primerDia(mesHasta, 1)}});
        // A negative subdiario means no filter; 0 is a value like any other and is searched for.
        if (subdiario >= 0) l.donde({"ASE_SUBDIARIO = ?", {subdiario}});
        return !c.query(l.sql(1), l.parametros()).eof();
    });
}

db::Currency CalcularSaldoCuentaContable(data::Session& s, const std::string& cuenta,
                                         const std::string& desde, const std::string& hasta) {
    // The connection is dereferenced on the next line, so a session without one has to leave here.
    if (cuenta.empty() || desde.empty() || hasta.empty() || !s.conexion) return {};
    db::Connection& c = *s.conexion;
    try {
        // Needs its name: an unnamed object would be destroyed at the end of this statement,
        // before the query runs.
        TiempoLectura tiempo(c, kTiempoSaldoCuenta);
        Condicion d = fechaDesde("A.ASE_FECHA", yyyymmddDe(desde)),
                  h = fechaHasta("A.ASE_FECHA", yyyymmddDe(hasta));
        Condicion v = fechaIgual("A.ASE_FECHABAJA", "19000101");
        db::Params p{cuenta};
        // Follows the order of the conditions in the SQL: from, to, live. The subdiario condition
        // between them has no placeholder.
        for (const Condicion* w : {&d, &h, &v}) p.insert(p.end(), w->valores.begin(), w->valores.end());
        // Summed in units of 1/10000, exact over any number of lines.
        return ctacte::unidades(c.scalar(
            "SELECT SUM(CAST(ROUND(CASE WHEN D.ASD_COLUMNA = 'D' THEN COALESCE(D.ASD_TOTAL, 0) ELSE "
            "-COALESCE(D.ASD_TOTAL, 0) END * 10000) AS BIGINT)) FROM IECTBASIENTODET D INNER JOIN "
            "IECTBASIENTO A "
            "ON A.ASE_SUCURSAL = D.ASD_SUCURSAL AND A.ASE_NUMEROASIENTOINT = D.ASD_NUMEROASIENTOINT WHERE "
            "D.ASD_CUENTAFISICA = ? AND " +
                d.sql + " AND " + h.sql + " AND A.ASE_SUBDIARIO <> 0 AND " + v.sql,
            p));
    } catch (const std::exception&) {
        // A failed read looks the same to the caller as an account whose balance is zero.
        return {};
    }
}

// Adds only the "D" side, because in a balanced entry the other side repeats the same amount. Null
// amounts count as 0.
db::Currency ObtenerTotalAsientoMoneda(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno) {
    return ctacte::leer(s, db::Currency{}, [&](db::Connection& c) {
        return ctacte::unidades(c.scalar(
            "SELECT SUM(CAST(ROUND(COALESCE(ASD_TOTALMONEDA, 0) * 10000) AS BIGINT)) AS TOTALASIENTOBM "
            "FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? AND ASD_COLUMNA = 'D'",
            {sucursal, numeroInterno}));
    });
}

bool GeneraAsientosSucursal(data::Session& s, std::int16_t sucursal) {
    try {
        return business::GeneraAsientosSucursal(conexionLectura(s), sucursal);
    } catch (const std::exception&) {
        // On failure the branch is taken to generate entries, so true does not prove that the
        // setting was read.
        return true;
    }
}

// Only a stored 1 answers yes; a missing branch or a null column falls to 0 and gives false.
bool EsSucursalAsientosManuales(data::Session& s, std::int16_t sucursal) {
    return obtenerPorClave(s, {"IESUCURSALES", {{"SUC_CODIGO", sucursal}}, "SUC_ASIENTOSMANUALES"},
                           std::int32_t{0}) == 1;
}

}  // namespace treasury
