/*
 * Refills, for the current PC, the work tables of a budget-against-actual plan of the farms, of
 * the hectares per load and of the farms' consumption. Each generator builds one long UNION ALL
 * text with its values, reads it completely through the session's main connection, then opens a
 * transaction on the work-table connection, deletes the PC's earlier rows, inserts the new ones
 * and commits. The SQL branches share the farm joins, filter builders and column fragments, so the
 * table aliases X, M, SC, CA, R, F and GC tie them together. Amounts are turned into dollars row
 * by row in C++, not in the query, with a per-run cache of daily rates.
 */
#include "grain/library/ExplotacionesPropias.h"

#include "grain/library/TablaTrabajo.h"
#include "platform/db/Dialect.h"
#include "platform/db/Rounding.h"
#include "platform/db/ZeroPadding.h"
#include "treasury/library/Monedas.h"

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace grain {

namespace {

using db::Value;

// The same code serves to ask for the rate and to recognise the rows already in dollars, so both
// uses must change together.
constexpr std::int16_t kDolar = 2;

// SQL text and its values, appended in the order of the markers.
struct Consulta {
    // The text and the values have to grow together: the n-th marker in `sql` takes the n-th
    // element of `p`, and nothing here checks that the counts agree.
    std::string sql;
    db::Params p;
    // Adds text without a marker. Returning the object lets calls be chained, as in c(" AND A >=
    // ?", x)(" AND B = 0").
    Consulta& operator()(const std::string& texto) {
        sql += texto;
        return *this;
    }
    // The fragment must hold exactly one marker, since one value is appended. A range therefore
    // takes two calls, one for "BETWEEN ?" and one for " AND ?".
    Consulta& operator()(const std::string& texto, Value v) {
        sql += texto;
        p.push_back(std::move(v));
        return *this;
    }
};

// A farm's account, the account's master row and, optionally, its crop data and the crop's load.
std::string unionesExplotacion(const std::string& uen, const std::string& cuenta,
                               const std::string& explotacion) {
    // The inner joins drop a movement whose farm or account does not exist, while the left joins
    // keep a farm without crop data or load, with nulls in SC and CA. The filters turn those nulls
    // into 0. The aliases are fixed, so this text can appear once per SELECT.
    return " INNER JOIN EXPLOTACIONESCUENTA X ON X.EXC_CODIGOUENCTA = " + uen +
           " AND X.EXC_CODIGOMAE = " + cuenta + " AND X.EXC_CODIGOEXP = " + explotacion +
           " INNER JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = X.EXC_CODIGOUENCTA AND M.MAE_CODIGO = "
           "X.EXC_CODIGOMAE LEFT JOIN EP1SUBCUENTAS SC ON SC.SC1_CODIGOUENCTA = X.EXC_CODIGOUENCTA AND "
           "SC.SC1_CODIGOMAE = X.EXC_CODIGOMAE AND SC.SC1_CODIGOEXP = X.EXC_CODIGOEXP LEFT JOIN CARGAS CA ON "
           "CA.CAR_CODIGO = SC.SC1_CARGA";
}

// The group of a voucher kind: only the kinds of group `grupo`.
std::string unionGrupo(const std::string& tipo, const std::string& codigo, int grupo) {
    // Being an inner join, it also removes the vouchers whose kind belongs to no group. The group
    // number is written into the text, so this fragment adds no marker and no value.
    return " INNER JOIN EP1MODELOPRESENTACIONGRUPOCBTE GC ON GC.GC1_TIPOCBTE = " + tipo +
           " AND GC.GC1_CODIGOCBTE = " + codigo +
           " AND GC.GC1_GRUPODELCOMPROBANTE = " + std::to_string(grupo);
}

// EXISTS rather than a join: a code listed twice would otherwise duplicate the voucher line and
// double its amount.
std::string codigoExiste(const std::string& tipo, const std::string& codigo) {
    return "EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO T WHERE T.TCC_TIPO = " + tipo +
           " AND T.TCC_CODIGO = " + codigo + ")";
}

// Begins with AND, so it has to be appended after a filter builder has opened the WHERE.
std::string existeCodigo(const std::string& tipo, const std::string& codigo) {
    return " AND " + codigoExiste(tipo, codigo);
}

// MAX guarantees a single value for the scalar subquery even if the code has several rows. Without
// a matching row the side is null, which is why the branches that use it also require the code to
// exist.
std::string afectacionCodigo(const std::string& tipo, const std::string& codigo) {
    return "(SELECT MAX(T.TCC_AFECTACION) FROM IETCOMPROBTCODIGO T WHERE T.TCC_TIPO = " + tipo +
           " AND T.TCC_CODIGO = " + codigo + ")";
}

// The master plan's filters: the farm key range, grain and campaign ranges, both disabled flags (a null
// one does not pass), the classifier and, for actual amounts, the voucher date.
void filtrosPlan(Consulta& c, const RangoExplotaciones& r, const std::string& uen, const std::string& cuenta,
                 const std::string& explotacion, const std::string& fecha, const db::Dialect& d) {
    // The range runs over the joined key, not over its three parts. From (1, 100, 0) to (2, 200,
    // 99999), account 500 of unit 1 passes, because 001000500... lies between 001000100... and
    // 002000200.... The padding widths must equal those of ClaveExplotacion or the text comparison
    // loses its order. A farm without crop data counts as grain 0 and campaign 0, so it passes
    // only when those ranges include 0. The classifier is bound twice: once to test for 0, which
    // turns the filter off, and once to compare.
    c(" WHERE " + formatcon003ceros(uen) + " || " + formatcon006ceros(cuenta) + " || " +
          formatcon005ceros(explotacion) + " BETWEEN ?",
      Value(ClaveExplotacion(r.uenDesde, r.cuentaDesde, r.explotacionDesde)))(
        " AND ?", Value(ClaveExplotacion(r.uenHasta, r.cuentaHasta, r.explotacionHasta)))(
        " AND COALESCE(CA.CAR_CODIGODGI, 0) BETWEEN ?", Value(r.granoDesde))(" AND ?", Value(r.granoHasta))(
        " AND COALESCE(SC.SC1_CAMPANIA, 0) BETWEEN ?", Value(r.campaniaDesde))(" AND ?",
                                                                               Value(r.campaniaHasta))(
        " AND X.EXC_DESHABILITADO <> 1 AND M.MAE_DESHABILITADO <> 1 AND (? = 0", Value(r.clasificador))(
        " OR X.EXC_CLASIFICADOR = ?)", Value(r.clasificador));
    // The budget and the hectares pass an empty expression and so are not limited by date. The
    // others compare yyyymmdd text, whose alphabetical order is the order of the dates.
    if (!fecha.empty())
        c(" AND " + d.yyyymmdd(fecha) + " BETWEEN ?", Value(r.fechaDesde))(" AND ?", Value(r.fechaHasta));
}

// The master plan's columns after NOMBREPC, IMPORTEREAL computed apart.
const std::vector<std::string>& columnasPlan() {
    // NOMBREPC has to stay first, because the insert loops supply it by hand and start at index 1.
    // The rest may stand in another order than in the SELECT, since their places are looked up by
    // name.
    static const std::vector<std::string> c{"NOMBREPC",      "GRUPODELCOMPROBANTE",
                                            "CUENTAUEN",     "CUENTAMAE",
                                            "SUBCUENTA",     "NIVEL0",
                                            "NIVEL1",        "NIVEL2",
                                            "NIVEL3",        "RUBRO",
                                            "SUBRUBRO",      "ARTICULO",
                                            "CANTIDADPRESU", "IMPORTEPRESU",
                                            "TIPO",          "CODIGO",
                                            "LETRA",         "SUCURSAL",
                                            "NUMERO",        "RENGLON",
                                            "FECHA",         "CANTIDADREAL",
                                            "PRECIOREAL",    "CAMBIO",
                                            "MONEDA",        "IMPORTEREAL",
                                            "AFECTACION"};
    return c;
}

std::string seleccionPlan(const std::string& grupo, const std::string& niveles, const std::string& articulo,
                          const std::string& presupuesto, const std::string& comprobante,
                          const std::string& renglon, const std::string& fecha, const std::string& real,
                          const std::string& afectacion) {
    // Keeps the branches of the UNION aligned, as SQL matches their columns by position.
    // `niveles`, `articulo`, `presupuesto`, `comprobante` and `real` must bring their own aliases,
    // `real` with four columns: quantity, price, rate and currency. The other arguments are bare
    // expressions that get their alias here.
    return " SELECT " + grupo +
           " AS GRUPODELCOMPROBANTE, X.EXC_CODIGOUENCTA AS CUENTAUEN, X.EXC_CODIGOMAE AS "
           "CUENTAMAE, X.EXC_CODIGOEXP AS SUBCUENTA, " +
           niveles + ", " + articulo + ", " + presupuesto + ", " + comprobante + ", " + renglon +
           " AS RENGLON, " + fecha + " AS FECHA, " + real + ", " + afectacion + " AS AFECTACION";
}

// Needs the invoice line under alias R; the branches built on headers or journal entries use the
// constant columns below instead.
constexpr const char* kArticuloLinea =
    "R.RVE_RUBRO AS RUBRO, R.RVE_SUBRUBRO AS SUBRUBRO, R.RVE_ARTICULO AS ARTICULO";
// Placeholders that keep the column count and kinds of the branches without an article: two texts
// and a number.
constexpr const char* kSinArticulo = "'' AS RUBRO, '' AS SUBRUBRO, 0 AS ARTICULO";
// The actual rows carry zero budget and the budget rows zero actuals, so adding up both kinds for
// a level never counts an amount twice.
constexpr const char* kSinPresupuesto = "0 AS CANTIDADPRESU, 0 AS IMPORTEPRESU";
// Fits the line table alone; the voucher columns of the headers come from comprobante(), which
// yields the same five aliases.
constexpr const char* kComprobanteLinea =
    "R.RVE_TIPOCOMPROBANTE AS TIPO, R.RVE_CODIGOCOMPROBANTE AS CODIGO, R.RVE_LETRACOMPROBANTE AS LETRA, "
    "R.RVE_SUCURSALCOMPROBANTE AS SUCURSAL, R.RVE_NUMEROCOMPROBANTE AS NUMERO";
// Rate and currency belong to the header, so this fragment also needs the F join of kLineasVenta.
constexpr const char* kRealLinea =
    "R.RVE_CANTIDAD AS CANTIDADREAL, R.RVE_PRECIOVENTA AS PRECIOREAL, F.FVE_CAMBIO AS CAMBIO, F.FVE_MONEDA "
    "AS "
    "MONEDA";
// The prefix holds both the alias and the column prefix: "P.PAC_" gives P.PAC_TIPOCOMPROBANTE AS
// TIPO and so on.
std::string comprobante(const char* prefijo) {
    const std::string p = prefijo;
    return p + "TIPOCOMPROBANTE AS TIPO, " + p + "CODIGOCOMPROBANTE AS CODIGO, " + p +
           "LETRACOMPROBANTE AS LETRA, " + p + "SUCURSALCOMPROBANTE AS SUCURSAL, " + p +
           "NUMEROCOMPROBANTE AS NUMERO";
}

// A sales-invoice line with its header (all six key columns) and, optionally, its article's levels.
constexpr const char* kLineasVenta =
    " FROM FACTURAVENTARENGLON R INNER JOIN FACTURAVENTACABEZA F ON F.FVE_TIPOCOMPROBANTE = "
    "R.RVE_TIPOCOMPROBANTE "
    "AND F.FVE_CODIGOCOMPROBANTE = R.RVE_CODIGOCOMPROBANTE AND F.FVE_LETRACOMPROBANTE = "
    "R.RVE_LETRACOMPROBANTE AND "
    "F.FVE_SUCURSALCOMPROBANTE = R.RVE_SUCURSALCOMPROBANTE AND F.FVE_NUMEROCOMPROBANTE = "
    "R.RVE_NUMEROCOMPROBANTE "
    "AND F.FVE_FECHA = R.RVE_FECHA";
// A left join, so that a line whose article has no levels still reaches the plan, on levels 0.
constexpr const char* kNivelesLinea =
    " LEFT JOIN EP1ARTICULOSNIVELES AN ON AN.AN1_RUBRO = R.RVE_RUBRO AND AN.AN1_SUBRUBRO = R.RVE_SUBRUBRO "
    "AND "
    "AN.AN1_ARTICULO = R.RVE_ARTICULO";

// For branches placed on constant levels: niveles(2, 1, 6, 1) gives "2 AS NIVEL0, 1 AS NIVEL1, 6
// AS NIVEL2, 1 AS NIVEL3".
std::string niveles(int n0, int n1, int n2, int n3) {
    return std::to_string(n0) + " AS NIVEL0, " + std::to_string(n1) + " AS NIVEL1, " + std::to_string(n2) +
           " AS NIVEL2, " + std::to_string(n3) + " AS NIVEL3";
}

// Each branch appends its SELECT with the joins first and its filters right after, so the values
// follow the markers through the whole UNION. Moving a branch or a filter means moving its text
// and its values as one. Group -1 marks the budget, which the generator later leaves without an
// actual amount.
Consulta consultaPlan(const RangoExplotaciones& r, const db::Dialect& d) {
    Consulta c;
    // The budget, whatever the dates.
    c(seleccionPlan("-1",
                    "B.PR1_NIVEL0 AS NIVEL0, B.PR1_NIVEL1 AS NIVEL1, B.PR1_NIVEL2 AS NIVEL2, B.PR1_NIVEL3 AS "
                    "NIVEL3",
                    "B.PR1_RUBRO AS RUBRO, B.PR1_SUBRUBRO AS SUBRUBRO, B.PR1_ARTICULO AS ARTICULO",
                    "B.PR1_CANTIDAD AS CANTIDADPRESU, B.PR1_IMPORTE AS IMPORTEPRESU",
                    "'' AS TIPO, '' AS CODIGO, '' AS LETRA, 0 AS SUCURSAL, 0 AS NUMERO", "0", "'19000101'",
                    "0 AS CANTIDADREAL, 0 AS PRECIOREAL, 0 AS CAMBIO, 0 AS MONEDA",
                    "CASE B.PR1_NIVEL0 WHEN 1 THEN 'D' WHEN 2 THEN 'H' END") +
      " FROM EP1PRESUPUESTO B" + unionesExplotacion("B.PR1_CUENTAUEN", "B.PR1_CUENTAMAE", "B.PR1_SUBCUENTA"));
    filtrosPlan(c, r, "B.PR1_CUENTAUEN", "B.PR1_CUENTAMAE", "B.PR1_SUBCUENTA", "", d);
    // The sales lines of groups 0, 1 and 2, in one pass over the lines: group 1 on its fixed levels,
    // the others on their article's; group 0 always a credit, the others with their voucher code's
    // side and only when the code exists.
    {
        const std::string tipo = "R.RVE_TIPOCOMPROBANTE", codigo = "R.RVE_CODIGOCOMPROBANTE";
        const std::string g = "GC.GC1_GRUPODELCOMPROBANTE";
        // Group 1 lines get the fixed levels 2, 1, 1, 0. A line of group 0 or 2 takes its
        // article's levels, for instance 1, 3, 2, 0, and 0 for a level that is null or has no row.
        auto nivel = [&](int n, int fijo) {
            const std::string i = std::to_string(n);
            return "CASE WHEN " + g + " = 1 THEN " + std::to_string(fijo) + " ELSE COALESCE(AN.AN1_NIVEL" +
                   i + ", 0) END AS NIVEL" + i;
        };
        // The group join is written out here because one branch serves three groups and the SELECT
        // needs the group itself. A voucher kind listed in two of them yields its lines once for
        // each.
        c(" UNION ALL" +
          seleccionPlan(g, nivel(0, 2) + ", " + nivel(1, 1) + ", " + nivel(2, 1) + ", " + nivel(3, 0),
                        kArticuloLinea, kSinPresupuesto, kComprobanteLinea, "R.RVE_NUMERORENGLON",
                        d.yyyymmdd("R.RVE_FECHA"), kRealLinea,
                        "CASE WHEN " + g + " = 0 THEN 'H' ELSE " + afectacionCodigo(tipo, codigo) + " END") +
          kLineasVenta + kNivelesLinea +
          unionesExplotacion("R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
          " INNER JOIN EP1MODELOPRESENTACIONGRUPOCBTE GC ON GC.GC1_TIPOCBTE = " + tipo +
          " AND GC.GC1_CODIGOCBTE = " + codigo + " AND " + g + " IN (0, 1, 2)");
        // Must come before the next condition: it opens the WHERE that the condition continues.
        filtrosPlan(c, r, "R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP", "R.RVE_FECHA", d);
        // Group 0 passes without its code existing because its side is the constant 'H'; the
        // others would have no side. The brackets are essential, as a bare OR would let rows
        // escape all the filters before it.
        c(" AND (" + g + " = 0" + " OR " + codigoExiste(tipo, codigo) + ")");
    }
    // The settlements' commission lines.
    c(" UNION ALL" +
          seleccionPlan(
              "4", niveles(2, 1, 6, 1), kSinArticulo, kSinPresupuesto, comprobante("P.PAC_"), "0",
              d.yyyymmdd("P.PAC_FECHA"),
              "1 AS CANTIDADREAL, A.ASD_TOTALMONEDA AS PRECIOREAL, P.PAC_CAMBIO AS CAMBIO, P.PAC_MONEDA AS "
              "MONEDA",
              "A.ASD_COLUMNA") +
          " FROM PARCIALCOMPRA P INNER JOIN IECTBASIENTODET A ON A.ASD_SUCURSAL = P.PAC_SUCURSAL AND "
          "A.ASD_NUMEROASIENTOINT = P.PAC_ASIENTO AND A.ASD_CLAVELOGICAMODELO = ?",
      Value("COMISION"));
    // The marker for "COMISION" stands in the join, ahead of the WHERE, so its value was added
    // before those of the filters. Quantity 1 and the entry line's total as price make quantity by
    // price give the total.
    c(unionesExplotacion("P.PAC_UENPRODUCTOR", "P.PAC_CODIGOPRODUCTOR", "P.PAC_CODIGOAGP") +
      unionGrupo("P.PAC_TIPOCOMPROBANTE", "P.PAC_CODIGOCOMPROBANTE", 4));
    filtrosPlan(c, r, "P.PAC_UENPRODUCTOR", "P.PAC_CODIGOPRODUCTOR", "P.PAC_CODIGOAGP", "P.PAC_FECHA", d);
    // The invoices' charges by the model line of their journal entry, the entry's side swapped: one
    // pass over the invoices for the five model lines, each placed on its levels.
    c(" UNION ALL" +
          seleccionPlan(
              "3",
              "2 AS NIVEL0, 1 AS NIVEL1, CASE WHEN A.ASD_CLAVELOGICAMODELO IN ('FLETE_CORTO', "
              "'FLETE_LARGO') THEN 5 ELSE 6 END AS NIVEL2, CASE A.ASD_CLAVELOGICAMODELO WHEN "
              "'PARITARIA' THEN 2 WHEN 'SECADO' THEN 3 WHEN 'ZARANDEO' THEN 4 WHEN 'FLETE_CORTO' THEN 2 "
              "ELSE 1 END AS NIVEL3",
              kSinArticulo, kSinPresupuesto, comprobante("F.FVE_"), "0", d.yyyymmdd("F.FVE_FECHA"),
              "1 AS CANTIDADREAL, A.ASD_TOTALMONEDA AS PRECIOREAL, F.FVE_CAMBIO AS CAMBIO, "
              "F.FVE_MONEDA AS MONEDA",
              "CASE A.ASD_COLUMNA WHEN 'D' THEN 'H' WHEN 'H' THEN 'D' END") +
          " FROM FACTURAVENTACABEZA F INNER JOIN IECTBASIENTODET A ON A.ASD_SUCURSAL = F.FVE_SUCURSAL AND "
          "A.ASD_NUMEROASIENTOINT = F.FVE_ASIENTO AND A.ASD_CLAVELOGICAMODELO IN (?",
      Value("PARITARIA"))(", ?", Value("SECADO"))(", ?", Value("ZARANDEO"))(", ?", Value("FLETE_CORTO"))(
        ", ?)", Value("FLETE_LARGO"));
    // The levels do not collide with each other or with the commission's 2, 1, 6, 1: PARITARIA
    // goes to 2, 1, 6, 2, SECADO to 2, 1, 6, 3, ZARANDEO to 2, 1, 6, 4, FLETE_LARGO to 2, 1, 5, 1
    // and FLETE_CORTO to 2, 1, 5, 2. A new model line needs its own marker, its value and a place
    // in both CASEs, or it would fall on the ELSE levels 6 and 1.
    c(unionesExplotacion("F.FVE_CODIGOUENCTA", "F.FVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
      unionGrupo("F.FVE_TIPOCOMPROBANTE", "F.FVE_CODIGOCOMPROBANTE", 3));
    filtrosPlan(c, r, "F.FVE_CODIGOUENCTA", "F.FVE_CODIGOMAE", "F.FVE_CODIGOAGP", "F.FVE_FECHA", d);
    return c;
}

// The dollar rate of a day ("yyyymmdd"), read once per day of a run: the latest on or before it, 1 when
// there is none (or it is not above 0, which would divide by nothing).
class CotizacionesDolar {
  public:
    // Keeps a reference to the session, which must outlive the object; each generator creates its
    // own on the stack.
    explicit CotizacionesDolar(data::Session& s) : s_(s) {}
    double operator()(const std::string& fecha) {
        // The date text is the key, so a day has to be written the same way each time to be found
        // again.
        auto i = tasas_.find(fecha);
        if (i != tasas_.end()) return i->second;
        double tasa = treasury::ObtenerCotizacionMoneda(s_, kDolar, fecha, "").toDouble();
        // The negated test also catches a NaN, which "tasa <= 0" would let through. With rate 1 an
        // amount passes unchanged: 500 in another currency is stored as 500 dollars.
        if (!(tasa > 0)) tasa = 1;
        // The fallback 1 is cached as well, so a day without a rate is not asked for again.
        return tasas_[fecha] = tasa;
    }

  private:
    data::Session& s_;
    std::map<std::string, double> tasas_;
};

// An amount divided by the voucher's own rate as the query rounds it (a half away from zero); null
// without a rate to divide by.
Value enDolaresPorCambio(double importe, const Value& cambio) {
    // A null rate becomes 0 and takes the same exit as a stored 0. With 1000 at rate 40 the result
    // is 25.00.
    const double c = cambio.toDoubleOr(0);
    // Null rather than 0, so that an amount that could not be converted can be told from one that
    // is truly zero.
    if (c == 0) return Value();
    return Value(db::roundHalfAwayFromZero(importe / c, 2));
}

// The farms' hectares per load, with the master plan's filters (no date).
Consulta consultaHectareas(const RangoExplotaciones& r, const db::Dialect& d) {
    // Starts from the crop data itself, so unionesExplotacion, which joins that table as optional,
    // does not fit. The aliases are kept the same so that filtrosPlan can be applied unchanged.
    Consulta h;
    h("SELECT SC.SC1_CARGA AS CARGA, SUM(SC.SC1_HECTAREAS) AS HECTAREAS, SUM(SC.SC1_HECTAREASSEMBRADAS) AS "
      "HECTAREASSEMBRADAS FROM EP1SUBCUENTAS SC INNER JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
      "SC.SC1_CODIGOUENCTA AND M.MAE_CODIGO = SC.SC1_CODIGOMAE INNER JOIN EXPLOTACIONESCUENTA X ON "
      "X.EXC_CODIGOUENCTA = SC.SC1_CODIGOUENCTA AND X.EXC_CODIGOMAE = SC.SC1_CODIGOMAE AND X.EXC_CODIGOEXP = "
      "SC.SC1_CODIGOEXP LEFT JOIN CARGAS CA ON CA.CAR_CODIGO = SC.SC1_CARGA");
    filtrosPlan(h, r, "SC.SC1_CODIGOUENCTA", "SC.SC1_CODIGOMAE", "SC.SC1_CODIGOEXP", "", d);
    // Has to follow the filters, since GROUP BY closes the WHERE. Farms without a load share one
    // group whose load is null.
    h(" GROUP BY SC.SC1_CARGA ORDER BY SC.SC1_CARGA");
    return h;
}

// The consumption's filters: three separate ranges, the classifier (0 when null), the grain and
// campaign ranges for the farms of classifier 1 only, the voucher date as a date; no disabled flag.
void filtrosConsumo(Consulta& c, const RangoExplotaciones& r, const std::string& uen,
                    const std::string& cuenta, const std::string& explotacion, const std::string& fecha,
                    const db::DateTime& desde, const db::DateTime& hasta) {
    // Unlike the plan's joined key, each part must lie in its own range: with units 1 to 2 and
    // accounts 100 to 200, account 500 of unit 1 is left out here. Farms of another classifier, or
    // with none, skip the grain and campaign test, so they are listed whatever crop was asked for.
    // The values are appended strictly in the order of the markers, dates last.
    c(" WHERE " + uen + " BETWEEN ?", Value(r.uenDesde))(" AND ?", Value(r.uenHasta))(
        " AND " + cuenta + " BETWEEN ?", Value(r.cuentaDesde))(" AND ?", Value(r.cuentaHasta))(
        " AND " + explotacion + " BETWEEN ?", Value(r.explotacionDesde))(" AND ?", Value(r.explotacionHasta))(
        " AND (? = 0", Value(r.clasificador))(" OR COALESCE(X.EXC_CLASIFICADOR, 0) = ?)",
                                              Value(r.clasificador))(
        " AND (COALESCE(X.EXC_CLASIFICADOR, 0) <> 1 OR (COALESCE(CA.CAR_CODIGODGI, 0) BETWEEN ?",
        Value(r.granoDesde))(" AND ?", Value(r.granoHasta))(" AND COALESCE(SC.SC1_CAMPANIA, 0) BETWEEN ?",
                                                            Value(r.campaniaDesde))(
        " AND ?))", Value(r.campaniaHasta))(" AND " + fecha + " BETWEEN ?", Value(desde))(" AND ?",
                                                                                          Value(hasta));
}

// As in the plan, NOMBREPC comes first and is supplied by hand. CAMBIO, IMPORTEPESOS and
// IMPORTEDOLAR are worked out per row by the generator instead of being copied.
const std::vector<std::string>& columnasConsumo() {
    static const std::vector<std::string> c{"NOMBREPC",
                                            "GRUPODELCOMPROBANTE",
                                            "CUENTAUEN",
                                            "CUENTAMAE",
                                            "SUBCUENTA",
                                            "RUBRO",
                                            "SUBRUBRO",
                                            "ARTICULO",
                                            "TIPO",
                                            "CODIGO",
                                            "LETRA",
                                            "SUCURSAL",
                                            "NUMERO",
                                            "RENGLON",
                                            "FECHA",
                                            "CANTIDAD",
                                            "PRECIO",
                                            "CAMBIO",
                                            "MONEDA",
                                            "IMPORTEPESOS",
                                            "IMPORTEDOLAR",
                                            "AFECTACION",
                                            "IMPUESTOINTERNO",
                                            "OBSERVACION"};
    return c;
}

// One branch's columns; BASE is the peso amount the two amounts come from.
std::string seleccionConsumo(const std::string& grupo, const std::string& articulo,
                             const std::string& comprobante, const std::string& renglon,
                             const std::string& fecha, const std::string& cantidadPrecio,
                             const std::string& cambioMoneda, const std::string& base,
                             const std::string& afectacion, const std::string& impuesto,
                             const std::string& observacion) {
    // Fixes the column order for the branches of this UNION. `articulo`, `comprobante`,
    // `cantidadPrecio` and `cambioMoneda` carry their own aliases, the rest are bare expressions.
    // A null remark is stored as an empty text.
    return " SELECT " + grupo +
           " AS GRUPODELCOMPROBANTE, X.EXC_CODIGOUENCTA AS CUENTAUEN, X.EXC_CODIGOMAE AS "
           "CUENTAMAE, X.EXC_CODIGOEXP AS SUBCUENTA, " +
           articulo + ", " + comprobante + ", " + renglon + " AS RENGLON, " + fecha + " AS FECHA, " +
           cantidadPrecio + ", " + cambioMoneda + ", " + base + " AS BASE, " + afectacion +
           " AS AFECTACION, " + impuesto + " AS IMPUESTOINTERNO, COALESCE(" + observacion +
           ", '') AS OBSERVACION";
}

// Joins six branches, told apart in the result by -1, -2, -3, 1, 2 and 3. Here -1 stands for the
// sales lines of group 0, not for a budget as in the plan. The dates are bound as date values, so
// they arrive already parsed.
Consulta consultaConsumos(const RangoExplotaciones& r, const db::Dialect& d, const db::DateTime& desde,
                          const db::DateTime& hasta) {
    Consulta c;
    const std::string tipo = "R.RVE_TIPOCOMPROBANTE", codigo = "R.RVE_CODIGOCOMPROBANTE";
    const std::string cambioFactura = "F.FVE_CAMBIO AS CAMBIO, F.FVE_MONEDA AS MONEDA";
    const std::string fechaFactura = d.yyyymmdd("F.FVE_FECHA");
    // The sales lines of group 0.
    c(seleccionConsumo("-1", kArticuloLinea, kComprobanteLinea, "R.RVE_NUMERORENGLON", fechaFactura,
                       "R.RVE_CANTIDAD AS CANTIDAD, R.RVE_PRECIOVENTA AS PRECIO", cambioFactura,
                       "R.RVE_CANTIDAD * R.RVE_PRECIOVENTA", "'H'", "0", "F.FVE_OBSERVACIONES") +
      kLineasVenta + unionesExplotacion("R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
      unionGrupo(tipo, codigo, 0));
    // No check that the voucher code exists: the side is the constant 'H', so nothing is looked up
    // from the code.
    filtrosConsumo(c, r, "R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP", "F.FVE_FECHA", desde,
                   hasta);
    // The purchase vouchers "CI" "TI".
    c(" UNION ALL" +
      seleccionConsumo("-2", kSinArticulo, comprobante("C.FCO_"), "1", d.yyyymmdd("C.FCO_FECHA"),
                       "1 AS CANTIDAD, C.FCO_IMPORTETOTAL AS PRECIO",
                       "C.FCO_CAMBIO AS CAMBIO, C.FCO_MONEDA AS MONEDA", "C.FCO_IMPORTETOTAL", "'H'", "0",
                       "C.FCO_OBSERVACIONES") +
      " FROM FACTURACOMPRACABEZA C" +
      unionesExplotacion("C.FCO_CODIGOUENCTA", "C.FCO_CODIGOMAE", "C.FCO_CODIGOAGP"));
    filtrosConsumo(c, r, "C.FCO_CODIGOUENCTA", "C.FCO_CODIGOMAE", "C.FCO_CODIGOAGP", "C.FCO_FECHA", desde,
                   hasta);
    // These vouchers are picked by type and code directly, without the group join, so the group
    // table has no effect on them.
    c(" AND C.FCO_TIPOCOMPROBANTE = ?", Value("CI"))(" AND C.FCO_CODIGOCOMPROBANTE = ?", Value("TI"));
    // The partial sales settlements "DI" "LQVTA" with their first line.
    c(" UNION ALL" +
      seleccionConsumo("-3", kSinArticulo, comprobante("V.PAV_"), "1", d.yyyymmdd("V.PAV_FECHA"),
                       "L.PVR_CANTIDAD AS CANTIDAD, L.PVR_PRECIOVENTA AS PRECIO",
                       "V.PAV_CAMBIO AS CAMBIO, V.PAV_MONEDA AS MONEDA", "V.PAV_IMPORTETOTAL", "'H'", "0",
                       "V.PAV_DETALLE") +
      " FROM PARCIALCABEZA V INNER JOIN PARCIALRENGLON L ON L.PVR_TIPOCOMPROBANTE = V.PAV_TIPOCOMPROBANTE "
      "AND "
      "L.PVR_CODIGOCOMPROBANTE = V.PAV_CODIGOCOMPROBANTE AND L.PVR_LETRACOMPROBANTE = V.PAV_LETRACOMPROBANTE "
      "AND "
      "L.PVR_SUCURSALCOMPROBANTE = V.PAV_SUCURSALCOMPROBANTE AND L.PVR_NUMEROCOMPROBANTE = "
      "V.PAV_NUMEROCOMPROBANTE AND L.PVR_RENGLON = 1" +
      unionesExplotacion("V.PAV_CODIGOUENCTA", "V.PAV_CODIGOMAE", "V.PAV_CODIGOAGP"));
    filtrosConsumo(c, r, "V.PAV_CODIGOUENCTA", "V.PAV_CODIGOMAE", "V.PAV_CODIGOAGP", "V.PAV_FECHA", desde,
                   hasta);
    // The shared filter reads a null classifier as 0 and lets it pass; this branch asks for a real
    // one, so farms without a classifier drop out here.
    c(" AND V.PAV_TIPOCOMPROBANTE = ?", Value("DI"))(" AND V.PAV_CODIGOCOMPROBANTE = ?",
                                                     Value("LQVTA"))(" AND X.EXC_CLASIFICADOR IS NOT NULL");
    // The sales lines of group 1 with their internal tax, and those of group 2.
    for (int grupo : {1, 2}) {
        // Group 1 adds the unit tax to the price and to the base. With quantity 10, price 100 and
        // tax 5, PRECIO is 105, BASE is 1050 and IMPUESTOINTERNO is 5, the tax per unit and not
        // the 50 of the line.
        const bool impuesto = grupo == 1;
        c(" UNION ALL" +
          seleccionConsumo(
              std::to_string(grupo), kArticuloLinea, kComprobanteLinea, "R.RVE_NUMERORENGLON", fechaFactura,
              impuesto ? "R.RVE_CANTIDAD AS CANTIDAD, R.RVE_PRECIOVENTA + COALESCE(R.RVE_VALORIMPUESTO1, "
                         "0) AS PRECIO"
                       : "R.RVE_CANTIDAD AS CANTIDAD, R.RVE_PRECIOVENTA AS PRECIO",
              cambioFactura,
              impuesto ? "R.RVE_CANTIDAD * (R.RVE_PRECIOVENTA + COALESCE(R.RVE_VALORIMPUESTO1, 0))"
                       : "R.RVE_CANTIDAD * R.RVE_PRECIOVENTA",
              afectacionCodigo(tipo, codigo), impuesto ? "COALESCE(R.RVE_VALORIMPUESTO1, 0)" : "0",
              "F.FVE_OBSERVACIONES") +
          kLineasVenta + unionesExplotacion("R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
          unionGrupo(tipo, codigo, grupo));
        filtrosConsumo(c, r, "R.RVE_CODIGOUENCTA", "R.RVE_CODIGOMAE", "F.FVE_CODIGOAGP", "F.FVE_FECHA", desde,
                       hasta);
        // The side is read from the voucher code, so the code must exist for the row to have one.
        c(existeCodigo(tipo, codigo));
        // Comes on top of the caller's ranges: for group 1, a farm of classifier 1 needs a real
        // grain and campaign even if the ranges start at 0. One without crop data therefore shows
        // its group 2 lines but not its group 1 lines.
        if (impuesto)
            c(" AND X.EXC_CLASIFICADOR IS NOT NULL AND (X.EXC_CLASIFICADOR <> 1 OR "
              "(COALESCE(CA.CAR_CODIGODGI, 0) "
              "BETWEEN 1 AND 999 AND COALESCE(SC.SC1_CAMPANIA, 0) BETWEEN 2000 AND 2050))");
    }
    // The sales-invoice totals of group 3.
    c(" UNION ALL" +
      seleccionConsumo("3", kSinArticulo, comprobante("F.FVE_"), "0", fechaFactura,
                       "1 AS CANTIDAD, F.FVE_IMPORTETOTAL AS PRECIO", cambioFactura, "F.FVE_IMPORTETOTAL",
                       afectacionCodigo("F.FVE_TIPOCOMPROBANTE", "F.FVE_CODIGOCOMPROBANTE"), "0",
                       "F.FVE_OBSERVACIONES") +
      " FROM FACTURAVENTACABEZA F" +
      unionesExplotacion("F.FVE_CODIGOUENCTA", "F.FVE_CODIGOMAE", "F.FVE_CODIGOAGP") +
      unionGrupo("F.FVE_TIPOCOMPROBANTE", "F.FVE_CODIGOCOMPROBANTE", 3));
    // One row per invoice header, with quantity 1 and the total as price, so the generator's
    // quantity by price again gives the total.
    filtrosConsumo(c, r, "F.FVE_CODIGOUENCTA", "F.FVE_CODIGOMAE", "F.FVE_CODIGOAGP", "F.FVE_FECHA", desde,
                   hasta);
    c(existeCodigo("F.FVE_TIPOCOMPROBANTE", "F.FVE_CODIGOCOMPROBANTE"));
    return c;
}

// The place of each work-table column among the read's columns (NOMBREPC, written apart, is -1; so
// is a column the work table computes). A column the read lacks fails the run, as its name would.
std::vector<int> lugares(const db::RecordSet& rs, const std::vector<std::string>& columnas) {
    std::vector<int> lugar(columnas.size(), -1);
    for (std::size_t i = 1; i < columnas.size(); ++i) lugar[i] = rs.columnIndex(columnas[i]);
    return lugar;
}

// Throws instead of substituting a date. GenerarConsumosExplotaciones calls it before reading or
// deleting, so an invalid date leaves the earlier rows in place. The time is cut off so that the
// range limits are whole days.
db::DateTime fechaDe(const std::string& texto) {
    std::optional<db::DateTime> d = db::DateTime::parse(texto);
    if (!d) throw db::ConversionError("fecha inválida: " + texto);
    return d->dateOnly();
}

}  // namespace

// This and the two below take a SQL expression, not a value, and return SQL text. Their widths 3,
// 6 and 5 are those of the key built by ClaveExplotacion.
std::string formatcon003ceros(const std::string& expr) {
    return db::zeroPadded(expr, 3);
}
std::string formatcon005ceros(const std::string& expr) {
    return db::zeroPadded(expr, 5);
}
std::string formatcon006ceros(const std::string& expr) {
    return db::zeroPadded(expr, 6);
}

// Builds the limits that filtrosPlan compares with the padded columns: (1, 234, 5) gives
// "00100023400005". The widths are minimums, so a part must not be negative or exceed 3, 6 or 5
// digits; a longer one would lengthen the key and upset the text order.
std::string ClaveExplotacion(std::int32_t uen, std::int32_t cuenta, std::int32_t explotacion) {
    char b[32];
    std::snprintf(b, sizeof b, "%03d%06d%05d", uen, cuenta, explotacion);
    return b;
}

void GenerarMasterPlanComparativo(data::Session& s, const RangoExplotaciones& r) {
    data::ConexionADO& cn = ConexionTablaTrabajo(s);
    const db::Dialect& d = cn->dialect();
    db::RecordSet rs, hs;
    const Consulta plan = consultaPlan(r, d), hectareas = consultaHectareas(r, d);
    // Both reads finish before the transaction begins, so a query that fails leaves the PC's
    // previous plan as it was.
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, plan.sql, plan.p);
    s.GLO_SQLADO.GetRS(hs, s.GLO_ConexionADO, hectareas.sql, hectareas.p);
    CotizacionesDolar dolar(s);
    // Covers both work tables, so the plan and its hectares are replaced together at the single
    // commit.
    db::Transaction t(*cn);
    // The rows belong to a PC name: a new run replaces this PC's list and does not touch those of
    // other PCs.
    s.GLO_SQLADO.ExecCmdSql(cn, "DELETE FROM LST_EP1MASTERPLANCOMPARATIVO WHERE NOMBREPC = ?",
                            {Value(s.GLO_NombrePC)});
    const std::vector<std::string>& columnas = columnasPlan();
    // Prepared once and executed for each row; its parameters follow the order of `columnas`,
    // which the values below must keep.
    const std::unique_ptr<db::Statement> inserta =
        PrepararInsercion(cn, "LST_EP1MASTERPLANCOMPARATIVO", columnas);
    // Each column's place in the rows, found once for the run (a season lists hundreds of thousands).
    const std::vector<int> lugar = lugares(rs, columnas);
    const int grupoEn = rs.columnIndex("GRUPODELCOMPROBANTE"), cantidadEn = rs.columnIndex("CANTIDADREAL"),
              precioEn = rs.columnIndex("PRECIOREAL"), cambioEn = rs.columnIndex("CAMBIO"),
              monedaEn = rs.columnIndex("MONEDA"), fechaEn = rs.columnIndex("FECHA");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A null group is read as 0 and so handled as an actual amount, not as budget.
        const std::int32_t grupo = rs[grupoEn].toInt32Or(0);
        const double cantidad = rs[cantidadEn].toDoubleOr(0), precio = rs[precioEn].toDoubleOr(0);
        // The amount starts at 0, not null, and stays so for the budget rows, which neither branch
        // below touches.
        Value cambio = rs[cambioEn], importe(0.0);
        // The actual amounts of another currency than the dollar, at the dollar rate of their day; the
        // dollar rows and the commissions keep the voucher's own rate.
        if (grupo >= 0 && grupo <= 3 && rs[monedaEn].toInt32Or(0) != kDolar) {
            // Ten units at 500 on a day with rate 40 give 125.00. A null currency also comes this
            // way, as it is not the dollar's code. CAMBIO is replaced by the rate used, so the
            // stored row agrees with its amount.
            const double tasa = dolar(rs[fechaEn].toText());
            cambio = Value(tasa);
            // Rounds a half to the even cent, while the other branch rounds it away from zero:
            // 0.125 becomes 0.12 here and 0.13 there. The division needs no check because the rate
            // is above 0.
            importe = Value(db::roundHalfEven(precio * cantidad / tasa, 2));
        } else if (grupo != -1) {
            // Quantity by price over the voucher's own rate; if that rate is null or 0 the amount
            // is stored as null.
            importe = enDolaresPorCambio(cantidad * precio, cambio);
        }
        db::Params v{Value(s.GLO_NombrePC)};
        // Starts at 1 because the PC name is already in place. The work-table columns CAMBIO and
        // IMPORTEREAL take the values just computed; the others are copied as read, nulls
        // included.
        for (std::size_t i = 1; i < columnas.size(); ++i)
            v.push_back(columnas[i] == "CAMBIO"        ? cambio
                        : columnas[i] == "IMPORTEREAL" ? importe
                                                       : rs[lugar[i]]);
        inserta->execute(v);
    }
    // Still in the same transaction; the hectares rows are likewise replaced for this PC alone.
    s.GLO_SQLADO.ExecCmdSql(cn, "DELETE FROM LST_EP1MASTERPLANCOMPARATIVOHASXCEREAL WHERE NOMBREPC = ?",
                            {Value(s.GLO_NombrePC)});
    const std::unique_ptr<db::Statement> insertaHectareas =
        PrepararInsercion(cn, "LST_EP1MASTERPLANCOMPARATIVOHASXCEREAL",
                          {"NOMBREPC", "CARGA", "HECTAREAS", "HECTAREASSEMBRADAS"});
    for (hs.moveFirst(); !hs.eof(); hs.moveNext())
        insertaHectareas->execute(
            {Value(s.GLO_NombrePC), hs["CARGA"], hs["HECTAREAS"], hs["HECTAREASSEMBRADAS"]});
    // Nothing is committed before this point, so a failure on a row or a rate does not leave a
    // half-filled plan committed.
    t.commit();
}

void GenerarConsumosExplotaciones(data::Session& s, const RangoExplotaciones& r) {
    data::ConexionADO& cn = ConexionTablaTrabajo(s);
    db::RecordSet rs;
    // Both dates are parsed here, ahead of the read and of the delete. The same text dates serve
    // the plan directly, but this query compares real dates.
    const Consulta c = consultaConsumos(r, cn->dialect(), fechaDe(r.fechaDesde), fechaDe(r.fechaHasta));
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, c.sql, c.p);
    CotizacionesDolar dolar(s);
    db::Transaction t(*cn);
    // Done after the read, so the old list is removed once the new rows are in hand.
    s.GLO_SQLADO.ExecCmdSql(cn, "DELETE FROM LST_EP1CONSUMOS WHERE NOMBREPC = ?", {Value(s.GLO_NombrePC)});
    const std::vector<std::string>& columnas = columnasConsumo();
    const std::unique_ptr<db::Statement> inserta = PrepararInsercion(cn, "LST_EP1CONSUMOS", columnas);
    const std::vector<int> lugar = lugares(rs, columnas);
    // BASE is read although the work table has no such column: IMPORTEPESOS always comes from it
    // and IMPORTEDOLAR does for dollar vouchers.
    const int baseEn = rs.columnIndex("BASE"), cambioEn = rs.columnIndex("CAMBIO"),
              monedaEn = rs.columnIndex("MONEDA"), fechaEn = rs.columnIndex("FECHA"),
              precioEn = rs.columnIndex("PRECIO"), cantidadEn = rs.columnIndex("CANTIDAD");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A null base counts as 0, so IMPORTEPESOS is never null.
        const double base = rs[baseEn].toDoubleOr(0);
        Value cambio = rs[cambioEn], dolares;
        // Another currency than the dollar: quantity by price at the dollar rate of the day (a partial
        // settlement's from its first line); the dollar keeps the total at the voucher's own rate.
        if (rs[monedaEn].toInt32Or(0) != kDolar) {
            // For a partial settlement the two amounts can differ in origin: with a total of 1200
            // and a first line of 10 at 100, a rate of 40 gives 25.00 dollars from the line beside
            // 1200.00 in IMPORTEPESOS.
            const double tasa = dolar(rs[fechaEn].toText());
            cambio = Value(tasa);
            dolares =
                Value(db::roundHalfEven(rs[precioEn].toDoubleOr(0) * rs[cantidadEn].toDoubleOr(0) / tasa, 2));
        } else {
            // A dollar voucher with a base of 1000 and its own rate of 40 gives 25.00; without a
            // rate IMPORTEDOLAR stays null, and CAMBIO is kept as read.
            dolares = enDolaresPorCambio(base, cambio);
        }
        db::Params v{Value(s.GLO_NombrePC)};
        // The values must be pushed in the order of `columnas`, the order in which the insert was
        // prepared. A newly computed column needs its own case here, since the last one copies
        // from the read.
        for (std::size_t i = 1; i < columnas.size(); ++i) {
            const std::string& col = columnas[i];
            if (col == "CAMBIO")
                v.push_back(cambio);
            else if (col == "IMPORTEDOLAR")
                v.push_back(dolares);
            else if (col == "IMPORTEPESOS")
                v.push_back(Value(db::roundHalfAwayFromZero(base, 2)));
            else
                v.push_back(rs[lugar[i]]);
        }
        inserta->execute(v);
    }
    // Makes the delete and the inserts visible as one change.
    t.commit();
}

}  // namespace grain
