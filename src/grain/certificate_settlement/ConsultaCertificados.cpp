/*
 * Builds one SQL statement over the tables CERTIFICADOS and C1116RT, runs it and turns its rows
 * into certificate rows, and separately works out the kilos left on one certificate. The text
 * helpers take the column names of a part as data, so the same sum can be tied to the row being
 * read or asked on its own with markers. Markers are positional, so text and parameters must grow
 * together and in the same order, joins before conditions and the first part before the second.
 * The reading loop also depends on row order, because it carries a producer from one row to the
 * next.
 */
#include "grain/certificate_settlement/ConsultaCertificados.h"

#include <cmath>
#include <cstdio>

namespace grain::certificate_settlement {

namespace {

using db::Value;

// How a part names a certificate's columns.
struct Partes {
    // The order is fixed: igualClave pairs these names by index with the kClave arrays below, and
    // the callers push the five key values in the same order.
    const char* clave[5];  // type, code, letter, branch, number
    const char* fecha;
    const char* uen;  // producer
    const char* cuenta;
};

// The names carry the alias C, so they are only good in a statement that reads CERTIFICADOS C.
const Partes kC1116A = {{"C.CDO_TIPOCERTIFICADO", "C.CDO_CODIGOCERTIFICADO", "C.CDO_LETRACERTIFICADO",
                         "C.CDO_SUCURSALCERTIFICADO", "C.CDO_NUMEROCERTIFICADO"},
                        "C.CDO_FECHACERTIFICADO",
                        "C.CDO_UENPRODUCTOR",
                        "C.CDO_CODIGOPRODUCTOR"};
// Here the producer is the receiver of the kilos, so the sums of this part count what the receiver
// later applied or passed on. The alias T must be the one in the FROM.
const Partes kC1116RT = {{"T.CRT_TIPOC1116RT", "T.CRT_CODIGOC1116RT", "T.CRT_LETRAC1116RT",
                          "T.CRT_SUCUC1116RT", "T.CRT_NUMEC1116RT"},
                         "T.CRT_FECHAEMISION",
                         "T.CRT_UENRECEPTOR",
                         "T.CRT_CODIGORECEPTOR"};
// The same names as markers, for a sum read on its own.
const Partes kMarcadores = {{"?", "?", "?", "?", "?"}, "?", "?", "?"};

// Joins the five key columns with AND. With "A.", kClaveAplicacion and the C1116A names it starts
// "A.CYF_TIPOCERTIFICADO = C.CDO_TIPOCERTIFICADO AND ..."; with kMarcadores each right side is "?"
// and the caller owes five values.
std::string igualClave(const char* prefijo, const char* const columnas[5], const char* const valores[5]) {
    std::string t;
    for (int i = 0; i < 5; ++i)
        t += std::string(i ? " AND " : "") + prefijo + columnas[i] + " = " + valores[i];
    return t;
}

const char* const kClaveAplicacion[5] = {"CYF_TIPOCERTIFICADO", "CYF_CODIGOCERTIFICADO",
                                         "CYF_LETRACERTIFICADO", "CYF_SUCURSALCERTIFICADO",
                                         "CYF_NUMEROCERTIFICADO"};
const char* const kClaveFinal[5] = {"CYF_TIPOCOMPROBANTEFINAL", "CYF_CODIGOCOMPROBANTEFINAL",
                                    "CYF_LETRACOMPROBANTEFINAL", "CYF_SUCURSALCOMPROBANTEFINAL",
                                    "CYF_NUMEROCOMPROBANTEFINAL"};
const char* const kClaveParcial[5] = {"CYF_TIPOCOMPROBANTEPARCIAL", "CYF_CODIGOCOMPROBANTEPARCIAL",
                                      "CYF_LETRACOMPROBANTEPARCIAL", "CYF_SUCURSALCOMPROBANTEPARCIAL",
                                      "CYF_NUMEROCOMPROBANTEPARCIAL"};
const char* const kClaveRetiro[5] = {"RXC_TIPOC1116A", "RXC_CODIGOC1116A", "RXC_LETRAC1116A",
                                     "RXC_SUCURSALC1116A", "RXC_NUMEROC1116A"};
const char* const kClaveReferida[5] = {"CRT_TIPOC1116A", "CRT_CODIGOC1116A", "CRT_LETRAC1116A",
                                       "CRT_SUCUC1116A", "CRT_NUMEC1116A"};

// Kilos of a certificate applied to final certificates for one producer.
std::string aplicados(const Partes& p) {
    // COALESCE gives 0 when nothing was applied. With markers it takes eight values: the five of
    // the key, the certificate's date, then the producer's two.
    return "(SELECT COALESCE(SUM(A.CYF_KILOSOPERACION), 0) FROM CERTIFICADOSFINAL A WHERE " +
           igualClave("A.", kClaveAplicacion, p.clave) + " AND A.CYF_FECHACERTIFICADO = " + p.fecha +
           " AND A.CYF_UENPRODUCTOR = " + p.uen + " AND A.CYF_CODIGOPRODUCTOR = " + p.cuenta + ")";
}

// Kilos of withdrawals charged to a certificate.
std::string retirados(const Partes& p) {
    // No producer is compared, so the sum is the same whoever the row counts for, and with markers
    // it takes the five key values alone.
    return "(SELECT COALESCE(SUM(X.RXC_KILOSNETOC1116A), 0) FROM RETIROSXCERTIFICADOS X WHERE " +
           igualClave("X.", kClaveRetiro, p.clave) + ")";
}

// Kilos a producer transferred of a certificate.
std::string transferidos(const Partes& p) {
    // The producer is matched as the depositor of the transfer, the one who gives the kilos up.
    // With markers it takes seven values: the key and the producer's two, with no date.
    return "(SELECT COALESCE(SUM(Z.CRT_KILOSAFECTADOSC1116A), 0) FROM C1116RT Z WHERE Z.CRT_USORETIROTRANSF "
           "= 'T' "
           "AND Z.CRT_LETRAC1116RT = 'X' AND " +
           igualClave("Z.", kClaveReferida, p.clave) + " AND Z.CRT_UENDEPOSITANTE = " + p.uen +
           " AND Z.CRT_CODIGODEPOSITANTE = " + p.cuenta + ")";
}

// A column of the certificate a final voucher was generated from (branch or number), else `propia`.
std::string origen(const Partes& p, const char* columna, const std::string& propia) {
    // LIMIT 1 keeps the subquery to a single value when the voucher has several applications, and
    // the lowest CYF_SECUENCIA wins. `propia` serves both when there is no application and when
    // the column found is NULL.
    return "COALESCE((SELECT O." + std::string(columna) + " FROM CERTIFICADOSFINAL O WHERE " +
           igualClave("O.", kClaveFinal, p.clave) + " ORDER BY O.CYF_SECUENCIA LIMIT 1), " + propia + ")";
}

// The ONCCA locality (of the postal code of the place of origin) of the first incoming ticket of a
// certificate.
std::string localidad(const std::string& sucursal, const std::string& numero) {
    // Both arguments are SQL text, a column or a whole subquery, and go in without markers. The
    // LEFT JOINs keep a first ticket whose place or postal code is not found: the result is then
    // NULL, not the locality of the next ticket.
    return "(SELECT P.CPT_LOCALIDAD3789 FROM ROMANEOSBOLETINCERTIFICADO B INNER JOIN ROMANEOSENTRADA E ON "
           "E.ROE_UENROMANEO = B.RBC_UENROMANEO AND E.ROE_NUMEROROMANEO = B.RBC_NUMEROROMANEO AND "
           "E.ROE_SECUENCIA = "
           "B.RBC_SECUENCIA LEFT JOIN LUGARES U ON U.LUG_CODIGO = E.ROE_PROCEDENCIA LEFT JOIN CODIGOPOSTAL P "
           "ON "
           "P.CPT_CODIGO = U.LUG_CODIGOPOSTAL WHERE B.RBC_ENTRADASALIDA = 'E' AND B.RBC_SUCURSALC1116A = " +
           sucursal + " AND B.RBC_NUMEROC1116A = " + numero +
           " ORDER BY B.RBC_UENROMANEO, B.RBC_NUMEROROMANEO, B.RBC_SECUENCIA LIMIT 1)";
}

// Adds the condition and its value in one step so the two cannot drift apart. The text opens with
// AND, so a condition must already stand before it.
void igual(std::string& w, db::Params& p, const char* columna, Value v) {
    w += std::string(" AND ") + columna + " = ?";
    p.push_back(std::move(v));
}

// Being an inner join, it leaves only certificates applied in that partial voucher, one row for
// each application. It must run before the WHERE is written, since its five markers come first in
// the text.
void parcial(std::string& sql, db::Params& p, const Partes& partes, const ComprobanteParcial& c) {
    sql += " INNER JOIN CERTIFICADOSFINAL F ON " + igualClave("F.", kClaveAplicacion, partes.clave);
    igual(sql, p, "F.CYF_TIPOCOMPROBANTEPARCIAL", Value(c.tipo));
    igual(sql, p, "F.CYF_CODIGOCOMPROBANTEPARCIAL", Value(c.codigo));
    igual(sql, p, "F.CYF_LETRACOMPROBANTEPARCIAL", Value(c.letra));
    igual(sql, p, "F.CYF_SUCURSALCOMPROBANTEPARCIAL", Value(c.sucursal));
    igual(sql, p, "F.CYF_NUMEROCOMPROBANTEPARCIAL", Value(c.numero));
}

// The columns every part gives, in one order.
std::string columnas(const Partes& p, bool cf, const char* fecha, const char* campania, const char* grado,
                     const char* factor, const char* kilos, const char* uenOficial, const char* numeroOficial,
                     const std::string& sucursalOrigen, const std::string& numeroOrigen) {
    // With `cf` the kilos are those of the application, not the certificate's, and `kilos` is
    // ignored. The alias F exists only once parcial has added its join.
    const std::string k =
        cf ? "COALESCE(F.CYF_KILOSOPERACION, 0)" : "COALESCE(" + std::string(kilos) + ", 0)";
    std::string t = std::string("SELECT ") + fecha + " AS FECHA, " + campania + " AS CAMPANIA, " + grado +
                    " AS GRADO, " + factor + " AS FACTOR, " + k + " AS KILOS";
    const char* alias[5] = {"TIPO", "CODIGO", "LETRA", "SUCURSAL", "NUMERO"};
    for (int i = 0; i < 5; ++i) t += std::string(", ") + p.clave[i] + " AS " + alias[i];
    t += std::string(", G.CGR_COEFICIENTE AS COEFICIENTE, ") + uenOficial + " AS UENOFICIAL, " +
         numeroOficial + " AS NUMEROOFICIAL, " + p.uen + " AS UENPRODUCTOR, " + p.cuenta +
         " AS CODIGOPRODUCTOR, ";
    // The constants keep the same columns in the statement without running three subqueries a row;
    // LeerCertificados does not read them for "CF".
    t += cf ? "0 AS APLICADOS, 0 AS RETIRADOS, 0 AS TRANSFERIDOS"
            : aplicados(p) + " AS APLICADOS, " + retirados(p) + " AS RETIRADOS, " + transferidos(p) +
                  " AS TRANSFERIDOS";
    t += ", " + localidad(sucursalOrigen, numeroOrigen) + " AS LOC3789";
    return t;
}

// The grade's coefficient: the grade row of the load's DGI cereal (one at most, by their keys), joined
// rather than read again for every row.
std::string coeficiente(const char* carga, const char* grado) {
    // LEFT JOINs, so a certificate with no load or grade row is still listed; its coefficient
    // comes out NULL and is read as "100".
    return std::string(" LEFT JOIN CARGAS CG ON CG.CAR_CODIGO = ") + carga +
           " LEFT JOIN CEREALESGRADOS G ON G.CGR_CODIGO = CG.CAR_CODIGODGI AND G.CGR_GRADO = " + grado;
}

// The part's columns and the origin's ONCCA locality. The origin locality is named once, in the join:
// a column of the inner part that the outer statement also gave back would be read twice a row, once
// for each use, when the engine folds the inner part into it.
std::string envolver(const std::string& interna) {
    // UNION ALL matches columns by position, so both parts go through this one list. A new column
    // must be added here and in columnas, and a locality not found gives 0 for both codes.
    return "SELECT Q.FECHA, Q.CAMPANIA, Q.GRADO, Q.FACTOR, Q.KILOS, Q.TIPO, Q.CODIGO, Q.LETRA, Q.SUCURSAL, "
           "Q.NUMERO, Q.COEFICIENTE, Q.UENOFICIAL, Q.NUMEROOFICIAL, Q.UENPRODUCTOR, Q.CODIGOPRODUCTOR, "
           "Q.APLICADOS, Q.RETIRADOS, Q.TRANSFERIDOS, COALESCE(L.LOC_CODIGO, 0) AS LOCALIDAD, "
           "COALESCE(L.LOC_PROVINCIA, 0) AS PROVINCIA FROM (" +
           interna + ") Q LEFT JOIN LOCALIDADESONCCA L ON L.LOC_CODIGO = Q.LOC3789";
}

std::string parteC1116A(const FiltroCertificados& f, db::Params& p) {
    const bool cf = f.operacion == "CF", pre = f.operacion == "P";
    const Partes& c = kC1116A;
    std::string sql = columnas(c, cf, "C.CDO_FECHACERTIFICADO", "C.CDO_CAMPANIA", "C.CDO_GRADO",
                               "C.CDO_FACTOR", "C.CDO_KILOSCERTIFICADOS", "C.CDO_UENOFICIAL",
                               "C.CDO_NUMEROOFICIAL", origen(c, "CYF_SUCURSALCERTIFICADO", c.clave[3]),
                               origen(c, "CYF_NUMEROCERTIFICADO", c.clave[4])) +
                      " FROM CERTIFICADOS C" + coeficiente("C.CDO_CARGA", "C.CDO_GRADO");
    if (cf) parcial(sql, p, c, f.parcial);
    // A condition that is true for each row, there so the filters after it can all begin with AND,
    // whichever of them apply.
    sql += " WHERE 1 = 1";
    if (f.uenCuenta != 0) igual(sql, p, "C.CDO_UENPRODUCTOR", Value(f.uenCuenta));
    if (f.cuenta != 0) igual(sql, p, "C.CDO_CODIGOPRODUCTOR", Value(f.cuenta));
    const std::string& m = f.operacion;
    // "CP" takes only factor 0; "CF", "R", "OC" and "I" take any factor; the other operations need
    // one that is not 0. A NULL factor passes neither comparison.
    if (m == "CP")
        sql += " AND C.CDO_FACTOR = 0";
    else if (m != "CF" && m != "R" && m != "OC" && m != "I")
        sql += " AND C.CDO_FACTOR <> 0";
    if (!pre) {
        // Outside "P" the grain is compared even when it is 0, while for "P" a 0 means any grain.
        igual(sql, p, "C.CDO_CARGA", Value(f.carga));
        if (f.campania != 0) igual(sql, p, "C.CDO_CAMPANIA", Value(f.campania));
        // One of the two is enough to compare both: branch 0 with number 15 looks for number 15 of
        // branch 0, not of any branch.
        if (f.sucursal != 0 || f.numero != 0) {
            igual(sql, p, "C.CDO_SUCURSALCERTIFICADO", Value(f.sucursal));
            igual(sql, p, "C.CDO_NUMEROCERTIFICADO", Value(f.numero));
        }
    } else {
        if (f.carga != 0) igual(sql, p, "C.CDO_CARGA", Value(f.carga));
        sql += " AND C.CDO_UENOFICIAL < 3300";
    }
    return envolver(sql);
}

std::string parteC1116RT(const FiltroCertificados& f, db::Params& p) {
    const bool cf = f.operacion == "CF", pre = f.operacion == "P";
    const Partes& t = kC1116RT;
    // An RT of letter 'P' that is the final voucher of an application comes from that application's
    // certificate; any other from the C1116A it names.
    auto origenRT = [&](const char* columna, const char* propia) {
        return "CASE WHEN T.CRT_LETRAC1116RT = 'P' THEN " + origen(t, columna, propia) + " ELSE " +
               std::string(propia) + " END";
    };
    std::string sql =
        columnas(t, cf, "T.CRT_FECHAEMISION", "T.CRT_CAMPANIA", "T.CRT_GRADO", "T.CRT_FACTOR",
                 "T.CRT_KILOSAFECTADOSC1116A", "T.CRT_SUCUC1116RTOFICIAL", "T.CRT_NUMEC1116RTOFICIAL",
                 origenRT("CYF_SUCURSALCERTIFICADO", "T.CRT_SUCUC1116A"),
                 origenRT("CYF_NUMEROCERTIFICADO", "T.CRT_NUMEC1116A")) +
        " FROM C1116RT T" + coeficiente("T.CRT_CARGA", "T.CRT_GRADO");
    if (cf) parcial(sql, p, t, f.parcial);
    // The outer parenthesis holds the two uses together, so the filters added later with AND bind
    // both and not just the second. It is closed after the depositary test.
    sql += " WHERE ((T.CRT_USORETIROTRANSF = 'T'";
    // The account is the receiver of a transfer but the depositor of a withdrawal, so its values
    // are pushed once in each branch. For account 1/20 and company 1/5 the values run 1, 20, 1,
    // 20, 1, 5.
    if (f.uenCuenta != 0) igual(sql, p, "T.CRT_UENRECEPTOR", Value(f.uenCuenta));
    if (f.cuenta != 0) igual(sql, p, "T.CRT_CODIGORECEPTOR", Value(f.cuenta));
    sql += ") OR (T.CRT_USORETIROTRANSF = 'R'";
    if (f.uenCuenta != 0) igual(sql, p, "T.CRT_UENDEPOSITANTE", Value(f.uenCuenta));
    if (f.cuenta != 0) igual(sql, p, "T.CRT_CODIGODEPOSITANTE", Value(f.cuenta));
    // A withdrawal whose depositary is the company itself is none of the producer's.
    sql += " AND NOT (COALESCE(T.CRT_UENDEPOSITARIO, 0) = ? AND COALESCE(T.CRT_CODIGODEPOSITARIO, 0) = ?)))";
    p.push_back(Value(f.uenEmpresa));
    p.push_back(Value(f.cuentaEmpresa));
    const std::string& m = f.operacion;
    if (m == "CP")
        sql += " AND T.CRT_FACTOR = 0";
    else if (m != "CF" && m != "OC")
        sql += " AND T.CRT_FACTOR <> 0";
    if (!pre) {
        igual(sql, p, "T.CRT_CARGA", Value(f.carga));
        if (f.campania != 0) igual(sql, p, "T.CRT_CAMPANIA", Value(f.campania));
        // The branch and number are compared with the C1116A the RT names, not with the RT's own,
        // so the search finds the RTs that came out of that certificate.
        if (f.sucursal != 0 || f.numero != 0) {
            igual(sql, p, "T.CRT_SUCUC1116A", Value(f.sucursal));
            igual(sql, p, "T.CRT_NUMEC1116A", Value(f.numero));
        }
    } else {
        if (f.carga != 0) igual(sql, p, "T.CRT_CARGA", Value(f.carga));
        sql += " AND T.CRT_SUCUC1116RTOFICIAL < 3300";
    }
    // Only the RTs with kilos not yet applied.
    if (!cf) sql += " AND COALESCE(T.CRT_KILOSAFECTADOSC1116A, 0) - " + aplicados(t) + " > 0";
    return envolver(sql);
}

// NULL reads as 0 and a half rounds away from zero, so 2.5 gives 3. The rounded value has to fit
// in 32 bits.
std::int32_t entero(const Value& v) {
    return v.isNull() ? 0 : static_cast<std::int32_t>(std::llround(v.toDouble()));
}

std::string textoNumero(const Value& v, const char* siNulo) {
    if (v.isNull()) return siNulo;
    const double d = v.toDouble();
    // Whole values leave here, so 100 is written "100" with no decimals. A value such as 98.5 goes
    // on to "98.500" and loses its final zeros: "98.5".
    if (d == std::floor(d)) return std::to_string(static_cast<long long>(d));
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", d);
    std::string t = b;
    while (t.back() == '0') t.pop_back();
    return t;
}

}  // namespace

// "P" reads a single part, chosen by soloRT; any other operation reads both. The C1116A part goes
// first in the text and in the parameters, which both calls append to the same list.
ConsultaSQL ArmarConsultaCertificados(const FiltroCertificados& f) {
    ConsultaSQL c;
    if (f.operacion != "P" || !f.soloRT) c.sql = parteC1116A(f, c.parametros);
    if (f.operacion != "P" || f.soloRT) {
        if (!c.sql.empty()) c.sql += " UNION ALL ";
        c.sql += parteC1116RT(f, c.parametros);
    }
    // Sorts the whole union, by the output names that envolver gives. LeerCertificados relies on
    // this order for the rows of letter "O".
    c.sql += " ORDER BY CAMPANIA DESC, FECHA, UENOFICIAL, NUMEROOFICIAL";
    return c;
}

std::vector<FilaCertificado> LeerCertificados(db::Connection& cn, const FiltroCertificados& f,
                                              std::int16_t uenApartada, std::int32_t cuentaApartada) {
    const ConsultaSQL q = ArmarConsultaCertificados(f);
    db::RecordSet rs = cn.query(q.sql, q.parametros);
    std::vector<FilaCertificado> filas;
    const bool cf = f.operacion == "CF";
    // The producer the sums count for: a row of letter "O" keeps the one before it.
    std::int32_t uen = uenApartada, cuenta = cuentaApartada;
    // The columns by their place, found once: a name looked up for every field of every row costs
    // more than the row's read.
    enum {
        // These places index kNombres, so both lists must keep the same order; they need not
        // follow the order of the SELECT. Columnas stays last because it is the count.
        Fecha,
        Campania,
        Grado,
        Factor,
        Kilos,
        Tipo,
        Codigo,
        Letra,
        Sucursal,
        Numero,
        Localidad,
        Provincia,
        Coeficiente,
        UenOficial,
        NumeroOficial,
        UenProductor,
        CodigoProductor,
        Aplicados,
        Retirados,
        Transferidos,
        Columnas
    };
    static const char* const kNombres[Columnas] = {
        "FECHA",        "CAMPANIA",        "GRADO",       "FACTOR",     "KILOS",
        "TIPO",         "CODIGO",          "LETRA",       "SUCURSAL",   "NUMERO",
        "LOCALIDAD",    "PROVINCIA",       "COEFICIENTE", "UENOFICIAL", "NUMEROOFICIAL",
        "UENPRODUCTOR", "CODIGOPRODUCTOR", "APLICADOS",   "RETIRADOS",  "TRANSFERIDOS"};
    int col[Columnas];
    for (int i = 0; i < Columnas; ++i) col[i] = rs.columnIndex(kNombres[i]);
    for (; !rs.eof(); rs.moveNext()) {
        auto v = [&](int c) -> const Value& { return rs[col[c]]; };
        FilaCertificado r;
        r.fecha = v(Fecha).isNull() ? db::DateTime{} : v(Fecha).toDate();
        r.campania = entero(v(Campania));
        r.grado = entero(v(Grado));
        r.factor = textoNumero(v(Factor), "0");
        r.sinFactor = v(Factor).isNull() || v(Factor).toDouble() == 0;
        r.kilos = entero(v(Kilos));
        r.tipo = v(Tipo).toText();
        r.codigo = v(Codigo).toText();
        r.letra = v(Letra).toText();
        r.sucursal = entero(v(Sucursal));
        r.numero = entero(v(Numero));
        r.localidad = entero(v(Localidad));
        r.provincia = entero(v(Provincia));
        r.coeficiente = textoNumero(v(Coeficiente), "100");
        r.uenOficial = entero(v(UenOficial));
        r.numeroOficial = entero(v(NumeroOficial));
        r.uenProductor = entero(v(UenProductor));
        r.codigoProductor = entero(v(CodigoProductor));
        // After a row of producer 1/20, a row of letter "O" of 1/35 leaves 1/20 in place, so its
        // sums are asked again for 1/20. Letter "O" rows before any other letter count for the
        // producer the caller gave.
        if (r.letra != "O") {
            uen = r.uenProductor;
            cuenta = r.codigoProductor;
        }
        if (!cf) {
            r.aplicados = entero(v(Aplicados));
            r.retirados = entero(v(Retirados));
            r.transferidos = entero(v(Transferidos));
            if (uen != r.uenProductor || cuenta != r.codigoProductor) {
                // A row of letter "O" of another producer: its sums for the producer it counts for.
                const db::Params clave = {Value(r.tipo), Value(r.codigo), Value(r.letra), Value(r.sucursal),
                                          Value(r.numero)};
                db::Params pa = clave;
                // The value as read, not r.fecha: a NULL date then equals nothing and the sum is
                // 0, as in the main statement.
                pa.push_back(v(Fecha));
                pa.push_back(Value(uen));
                pa.push_back(Value(cuenta));
                // Costs two more queries for each such row. The withdrawn kilos are not asked
                // again because that sum does not look at the producer.
                r.aplicados = entero(cn.scalar("SELECT " + aplicados(kMarcadores), pa));
                db::Params pt = clave;
                pt.push_back(Value(uen));
                pt.push_back(Value(cuenta));
                r.transferidos = entero(cn.scalar("SELECT " + transferidos(kMarcadores), pt));
            }
        }
        filas.push_back(std::move(r));
    }
    return filas;
}

// Kilos of the certificate less those applied, withdrawn and transferred: 30000 - 12000 - 5000 -
// 3000 gives 10000. The result is not held at 0, so it can be negative, and it is empty when the
// certificate is not found for that producer.
std::optional<std::int64_t> KilosDisponiblesCertificado(db::Connection& cn, bool c1116a,
                                                        const ComprobanteParcial& clave,
                                                        const db::DateTime& fecha, std::int16_t uenProductor,
                                                        std::int32_t cuentaProductor) {
    const Partes& p = c1116a ? kC1116A : kC1116RT;
    const db::Params llave = {Value(clave.tipo), Value(clave.codigo), Value(clave.letra),
                              Value(clave.sucursal), Value(clave.numero)};
    // Key, then producer: the order of the markers both in the certificate's own query and in
    // transferidos, which share this list.
    db::Params pk = llave;
    pk.push_back(Value(uenProductor));
    pk.push_back(Value(cuentaProductor));
    std::string where;
    for (int i = 0; i < 5; ++i) where += std::string(i ? " AND " : "") + p.clave[i] + " = ?";
    const db::Value kilos =
        cn.scalar(std::string("SELECT COALESCE(") +
                      (c1116a ? "C.CDO_KILOSCERTIFICADOS" : "T.CRT_KILOSAFECTADOSC1116A") + ", 0) FROM " +
                      (c1116a ? "CERTIFICADOS C" : "C1116RT T") + " WHERE " + where + " AND " + p.uen +
                      " = ? AND " + p.cuenta + " = ?",
                  pk);
    // COALESCE has already turned empty kilos into 0, so a null here stands for no matching row.
    if (kilos.isNull()) return std::nullopt;
    db::Params pa = llave;
    // aplicados compares the date by equality, so a time of day in the caller's date is cut off
    // first.
    pa.push_back(Value(fecha.dateOnly()));
    pa.push_back(Value(uenProductor));
    pa.push_back(Value(cuentaProductor));
    const std::int64_t aplicadosK = entero(cn.scalar("SELECT " + aplicados(kMarcadores), pa));
    const std::int64_t retiradosK = entero(cn.scalar("SELECT " + retirados(kMarcadores), llave));
    const std::int64_t transferidosK = entero(cn.scalar("SELECT " + transferidos(kMarcadores), pk));
    return std::int64_t{entero(kilos)} - aplicadosK - retiradosK - transferidosK;
}

}  // namespace grain::certificate_settlement
