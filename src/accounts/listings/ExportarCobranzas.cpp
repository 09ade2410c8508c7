/*
 * Exports open instalments and unapplied payments to a tab-separated text file named after the
 * user. Instalments come from a stored procedure and payments from a direct query; both become Vto
 * rows in one vector, with the account balances kept apart in a map by account key. The rows are
 * then sorted through light pointers, written to a temporary file and renamed into place. One
 * exchange rate, read at the start, serves every conversion, and progress goes out through an
 * optional callback.
 */
#include "accounts/listings/ExportarCobranzas.h"

#include "database/procedures/TextosCtaCte.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "platform/db/Rounding.h"
#include "platform/os/Files.h"
#include "treasury/library/Monedas.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace accounts {

namespace {

using db::Value;

// The export converts with these fixed codes, not with the general parameters.
constexpr std::int16_t kMonedaDolar = 2;
// Also the currency assumed for a movement whose currency is null, and the threshold above which a
// requested currency filters the payments.
constexpr std::int32_t kMonedaSinConversion = 1;
// The texts naming each row are shown for one row in this many: repainting the form for every one
// of hundreds of thousands of rows would cost more than the export itself.
constexpr long kFilasPorAviso = 500;

// One line of the export. The account's balance is not held here, since many lines share it; it is
// looked up by uen and cuenta when the line is written.
struct Vto {
    db::DateTime fecha;
    std::int32_t uen = 0, cuenta = 0;
    std::string comprobante, cuentaCorriente, detalle;
    db::Currency saldoCuota;
};

// Ties go to the even digit in the fourth decimal, so halves do not all push a total the same way.
db::Currency redondeo4(double x) {
    return db::Currency::fromDouble(db::roundHalfEven(x, 4));
}

// A column's position, found once for all the rows.
int columna(const db::RecordSet& rs, const char* nombre) {
    // A missing column raises an error here, before a negative position could be used to index a
    // row.
    const int i = rs.columnIndex(nombre);
    if (i < 0) throw db::Error(db::ErrorKind::NotFound, std::string("falta la columna ") + nombre);
    return i;
}

// The columns of an instalment's balance.
struct ColumnasSaldo {
    int importe, pagado, moneda, afectacion;
    explicit ColumnasSaldo(const db::RecordSet& rs)
        : importe(columna(rs, "DEU_IMPORTEMONEDA")),
          pagado(columna(rs, "DEU_IMPORTEPAGADO")),
          moneda(columna(rs, "DEU_MONEDA")),
          afectacion(columna(rs, "DEU_AFECTACION")) {}
};

// (amount - paid), at the rate unless in the currency that needs none, negative for a credit.
db::Currency saldoCuota(const db::RecordSet& r, const ColumnasSaldo& c, double cambio) {
    // An amount of 100 with 40 paid at a rate of 2 gives 60 * 2 = 120, and -120 if the movement is
    // a credit. The one rate passed in applies to every currency other than kMonedaSinConversion.
    double saldo = r[c.importe].toDoubleOr(0) - r[c.pagado].toDoubleOr(0);
    if (r[c.moneda].toInt32Or(kMonedaSinConversion) != kMonedaSinConversion) saldo *= cambio;
    db::Currency x = redondeo4(saldo);
    if (r[c.afectacion].toText() == "H") x = db::Currency{} - x;
    return x;
}

// These two classes have to match the IN (5, 18) of pagosACuenta: the instalment loop skips them
// because that query brings them, so a class listed in only one place would be lost or exported
// twice.
bool esPago(const db::Value& claseMov) {
    const std::int32_t clase = claseMov.toInt32Or(0);
    return clase == 5 || clase == 18;
}

// Makes the user name usable as part of a file name. Separators, colons and control characters
// become underscores, then each pair of dots does: "a/../b" turns into "a_.._b" and then "a___b".
// The cast to unsigned char keeps accented bytes from counting as control characters, and an empty
// name becomes "_".
std::string nombreSeguro(const std::string& usuario) {
    std::string n;
    for (char ch : usuario)
        n += ch == '/' || ch == '\\' || ch == ':' || static_cast<unsigned char>(ch) < 32 ? '_' : ch;
    for (std::size_t i; (i = n.find("..")) != std::string::npos;) n.replace(i, 2, "_");
    return n.empty() ? "_" : n;
}

// The unapplied receipts and payment orders of the range; the due dates do not apply.
db::RecordSet pagosACuenta(data::Session& s, const PedidoCobranzas& p) {
    // UEN and account are compared as one number, so the range runs across UENs: from 1/500 to
    // 2/20 is 1000500 to 2000020, and account 700 of UEN 1 falls inside. This relies on account
    // numbers below 1000000.
    std::string sql =
        "SELECT D.DEU_FECHADEUDA, D.DEU_CODIGOUEN, D.DEU_CODIGOMAE, D.DEU_TIPOCONCTACTE, "
        "D.DEU_CONCEPTOCTACTE, "
        "D.DEU_LETRACBANTE, D.DEU_PUNTOVENTACBANTE, D.DEU_NUMEROCBANTE, D.DEU_CUOTA, M.MAE_RAZONSOCIAL, "
        "D.DEU_DETALLE, D.DEU_MONEDA, D.DEU_IMPORTEMONEDA, D.DEU_AFECTACION, D.DEU_IMPORTEPAGADO FROM "
        "IECTASCTES D JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = D.DEU_CODIGOUEN AND M.MAE_CODIGO = "
        "D.DEU_CODIGOMAE WHERE D.DEU_CLASEMOV IN (5, 18) AND D.DEU_TIPOENTIDAD = 1 AND +D.DEU_CODIGOUEN "
        "BETWEEN ? AND ? AND (D.DEU_CODIGOUEN * 1000000 + D.DEU_CODIGOMAE) BETWEEN ? AND ? AND "
        "D.DEU_IMPORTEMONEDA <> D.DEU_IMPORTEPAGADO";
    db::Params a{Value(p.uenDesde), Value(p.uenHasta), Value(p.uenDesde * 1000000 + p.cuentaDesde),
                 Value(p.uenHasta * 1000000 + p.cuentaHasta)};
    // Each optional filter adds its text and its value together, which keeps the values in the
    // order of the ? marks.
    if (p.moneda > kMonedaSinConversion) {
        sql += " AND D.DEU_MONEDA = ?";
        a.emplace_back(p.moneda);
    }
    if (p.agrupacionModo != 0) {
        // A positive mode keeps only the grouping and a negative one excludes it. COALESCE lets
        // movements with no grouping pass the exclusion of a nonzero code; a bare <> would drop
        // them, since NULL <> ? is not true.
        sql += p.agrupacionModo > 0 ? " AND D.DEU_AGRUPACION = ?" : " AND COALESCE(D.DEU_AGRUPACION, 0) <> ?";
        a.emplace_back(p.agrupacion);
    }
    if (p.clasificador != 0) {
        sql += " AND M.MAE_CLASIFICADOR = ?";
        a.emplace_back(p.clasificador);
    }
    // No ORDER BY: the rows are sorted with the instalments before they are written. The unary plus keeps
    // the UEN range off the account index: payments are a tenth of the movements, found faster in one
    // pass over the table than through an index walk of every account.
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, a);
    return rs;
}

}  // namespace

namespace {

// Writes the amount with a point and no trailing zeros: 12.5000 gives "12.5" and 3 gives "3". The
// sign is written apart because the whole part of -0.05 is 0 and would lose it.
void agregarImporte(std::string& t, db::Currency importe) {
    const bool negativo = importe.units < 0;
    const std::int64_t u = negativo ? -importe.units : importe.units;
    if (negativo) t += '-';
    char b[24];
    const auto fin = std::to_chars(b, b + sizeof b, u / db::Currency::kScale).ptr;
    t.append(b, fin);
    std::int64_t dec = u % db::Currency::kScale;
    if (dec == 0) return;
    char d[4];
    for (int i = 3; i >= 0; --i, dec /= 10) d[i] = static_cast<char>('0' + dec % 10);
    // The loop below needs no lower bound: dec was not zero, so at least one digit stops it.
    int largo = 4;
    while (d[largo - 1] == '0') --largo;
    t += '.';
    t.append(d, static_cast<std::size_t>(largo));
}

// "dd/mm/yyyy", appended without a text of its own for each of the many lines.
void agregarFecha(std::string& t, const db::DateTime& f) {
    // Pads to two digits, so day 5 gives "05"; the year goes through in halves, 2024 as 20 and 24.
    auto dos = [&](int n) {
        t += static_cast<char>('0' + n / 10 % 10);
        t += static_cast<char>('0' + n % 10);
    };
    dos(f.day);
    t += '/';
    dos(f.month);
    t += '/';
    dos(f.year / 100);
    dos(f.year % 100);
}

}  // namespace

std::string ImporteCobranza(db::Currency importe) {
    std::string t;
    agregarImporte(t, importe);
    return t;
}

std::filesystem::path ArchivoCobranzas(const data::Session& s) {
    return os::localPath(s.GLO_Path, "\\Exportaciones\\COBRANZA_", nombreSeguro(s.GLO_Usuario), ".CSV");
}

// The callback may be empty. Errors while reading the data leave as they are; those raised while
// writing the file leave as ErrorArchivoCobranzas.
ResultadoCobranzas ExportarCobranzas(data::Session& s, const PedidoCobranzas& p,
                                     const std::function<void(const std::string&)>& progreso) {
    auto paso = [&](const std::string& t) {
        if (progreso) progreso(t);
    };
    long fila = 0;
    auto avisoFila = [&](const char* prefijo, const std::string& cuenta, const std::string& comprobante) {
        // Reports the first row and then one in every 500: rows 1, 501, 1001. The counter is
        // shared by reading and writing, so it is reset before the second pass to announce its
        // first row.
        if (progreso && fila++ % kFilasPorAviso == 0) progreso(prefijo + cuenta + "   Cbte: " + comprobante);
    };
    paso("Inicializando variables...");
    paso("Obteniendo tipo de cambio más reciente");
    const double cambio =
        treasury::ObtenerCotizacionMoneda(s, kMonedaDolar, s.GLO_FechaResto.yyyymmdd(), "").toDouble();
    paso("Creando tables temporales...");
    std::vector<Vto> vtos;
    // One balance per account: rows of an account that come apart keep the first one.
    std::unordered_map<std::int64_t, db::Currency> saldos;
    // The UEN is widened to 64 bits before the multiplication, so the key cannot overflow. UEN 3
    // with account 42 gives 3000042.
    auto clave = [](std::int32_t uen, std::int32_t cuenta) { return std::int64_t{uen} * 1000000 + cuenta; };

    paso("Obteniendo los registros no cancelados...");
    const db::Catalogue& catalogo = s.Catalogo ? *s.Catalogo : db::Catalogue::global();
    std::vector<Value> args = {Value(p.uenDesde),    Value(p.cuentaDesde), Value(p.uenHasta),
                               Value(p.cuentaHasta), Value(p.fechaDesde),  Value(p.fechaHasta),
                               Value(p.ladoDesde),   Value(p.ladoHasta),   Value(1),
                               Value(9999),          Value(p.moneda),      Value(p.agrupacionModo),
                               Value(p.agrupacion),  Value(p.clasificador)};
    db::RecordSet rs = catalogo.call(*s.conexion, "List_SaldosVencimientos", std::move(args)).firstResult();
    const db::DateTime sinFecha = db::DateTime::date(1900, 1, 1);
    // Column positions are resolved once, before the loop, so a column missing from the result
    // fails at once and no row pays for a search by name.
    const ColumnasSaldo cs(rs);
    const int cFecha = columna(rs, "DEU_FECHADEUDA"), cClase = columna(rs, "DEU_CLASEMOV"),
              cUen = columna(rs, "UenCuenta"), cCuenta = columna(rs, "CodCuenta"),
              cComprobante = columna(rs, "deu_comprobante"), cCtaCte = columna(rs, "deu_cuentacorriente"),
              cDolar = columna(rs, "DEU_SALDODOLAR"), cPesos = columna(rs, "DEU_SALDOPESOS"),
              cDetalle = columna(rs, "DEU_DETALLE");
    vtos.reserve(static_cast<std::size_t>(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const Value& f = rs[cFecha];
        // Rows with no date, or with the 1900 date that stands for none, are not exported as
        // instalments.
        if (f.isNull() || f.toDate().dateOnly() == sinFecha) continue;
        // Receipts and payment orders come with the unapplied payments below, whatever their date.
        if (esPago(rs[cClase])) continue;
        Vto v;
        v.fecha = f.toDate().dateOnly();
        v.uen = rs[cUen].toInt32Or(0);
        v.cuenta = rs[cCuenta].toInt32Or(0);
        v.comprobante = rs[cComprobante].toText();
        v.cuentaCorriente = rs[cCtaCte].toText();
        // Dollars at the rate plus pesos: 10 dollars at 900 and 500 pesos give 9500. The
        // conversion is done only for the first row of each account.
        if (const std::int64_t k = clave(v.uen, v.cuenta); !saldos.contains(k))
            saldos.emplace(k, redondeo4(rs[cDolar].toDoubleOr(0) * cambio + rs[cPesos].toDoubleOr(0)));
        v.detalle = rs[cDetalle].toText();
        v.saldoCuota = saldoCuota(rs, cs, cambio);
        avisoFila("Cuenta: ", v.cuentaCorriente, v.comprobante);
        vtos.push_back(std::move(v));
    }

    paso("Obteniendo los pagos a cuenta sin aplicar...");
    db::RecordSet pg = pagosACuenta(s, p);
    for (pg.moveFirst(); !pg.eof(); pg.moveNext()) {
        Vto v;
        const Value& f = pg["DEU_FECHADEUDA"];
        // Unlike an instalment, a payment without a date is kept and goes out as 01/01/1900.
        v.fecha = f.isNull() ? sinFecha : f.toDate().dateOnly();
        v.uen = pg["DEU_CODIGOUEN"].toInt32Or(0);
        v.cuenta = pg["DEU_CODIGOMAE"].toInt32Or(0);
        v.comprobante = ctacte::TextoComprobanteCtaCte(
            pg["DEU_TIPOCONCTACTE"].toText(), pg["DEU_CONCEPTOCTACTE"].toText(),
            pg["DEU_LETRACBANTE"].toText(), pg["DEU_PUNTOVENTACBANTE"].toInt32Or(0),
            pg["DEU_NUMEROCBANTE"].toInt32Or(0), pg["DEU_CUOTA"].toInt32Or(0));
        v.cuentaCorriente = ctacte::TextoCuentaCorriente(v.uen, v.cuenta, pg["MAE_RAZONSOCIAL"].toText());
        // try_emplace leaves a balance already taken from the instalments untouched; an account
        // that has only payments gets zero.
        saldos.try_emplace(clave(v.uen, v.cuenta), db::Currency{});
        v.detalle = pg["DEU_DETALLE"].toText();
        v.saldoCuota = saldoCuota(pg, ColumnasSaldo(pg), cambio);
        vtos.push_back(std::move(v));
    }

    paso("Comienzo de la exportación a texto...");
    // Sorted through a compact key (the date as a day number) so the rows themselves never move.
    struct Orden {
        // `dia` is year, month and day in one number, 5 March 2024 being 20240305, so comparing
        // integers orders by date. `v` points into vtos, which must not grow or be reordered while
        // these entries are in use.
        std::int32_t dia, uen, cuenta;
        const Vto* v;
    };
    std::vector<Orden> orden;
    orden.reserve(vtos.size());
    for (const Vto& v : vtos)
        orden.push_back({v.fecha.year * 10000 + v.fecha.month * 100 + v.fecha.day, v.uen, v.cuenta, &v});
    // Rows equal in date, account and voucher keep their reading order, so instalments stay ahead
    // of payments.
    std::stable_sort(orden.begin(), orden.end(), [](const Orden& a, const Orden& b) {
        return std::tie(a.dia, a.uen, a.cuenta, a.v->comprobante) <
               std::tie(b.dia, b.uen, b.cuenta, b.v->comprobante);
    });
    ResultadoCobranzas r;
    r.archivo = ArchivoCobranzas(s);
    std::filesystem::path temporal = r.archivo;
    // Written beside the final file and renamed at the end, so a failure halfway leaves an earlier
    // export as it was.
    temporal += ".tmp";
    try {
        std::filesystem::create_directories(r.archivo.parent_path());
        os::TextFileWriter w(temporal, os::CodePage::Windows1252);
        std::string linea;
        fila = 0;
        for (const Orden& o : orden) {
            const Vto& v = *o.v;
            avisoFila("Exportando Cuenta: ", v.cuentaCorriente, v.comprobante);
            linea.clear();
            const auto saldo = saldos.find(clave(v.uen, v.cuenta));
            for (std::string_view campo :
                 {std::string_view(v.comprobante), ctacte::LetraSucNroDe(v.comprobante),
                  std::string_view(v.cuentaCorriente)}) {
                linea += campo;
                linea += '\t';
            }
            // A column holding a single space; without it every later column would move one place
            // to the left.
            linea += " \t";
            agregarFecha(linea, v.fecha);
            linea += '\t';
            linea += ctacte::CodigoComprobanteDe(v.comprobante);
            linea += '\t';
            linea += v.detalle;
            linea += '\t';
            agregarImporte(linea, v.saldoCuota);
            linea += '\t';
            agregarImporte(linea, saldo == saldos.end() ? db::Currency{} : saldo->second);
            w.writeLine(linea);
            ++r.registros;
        }
        // The file is closed before the rename so that its whole content is written out first.
        w.close();
        std::filesystem::rename(temporal, r.archivo);
    } catch (const std::exception& e) {
        std::error_code ignorado;
        // The error_code form does not throw, so a failed removal cannot hide the error being
        // reported.
        std::filesystem::remove(temporal, ignorado);
        throw ErrorArchivoCobranzas("No se pudo escribir el archivo de cobranzas " + r.archivo.string() +
                                    ": " + e.what());
    }
    return r;
}

}  // namespace accounts
