// The exchange differences still waiting for their debit or credit note, for the pending
// exchange-difference listing. Every value arrives typed from the listing call and is bound.
#include "database/procedures/Procedures.h"

#include <string>

namespace {

using db::Value;

db::Value dia(const Value& v, const db::DateTime& siVacio) {
    const Value f = procedimientos::fecha(v);
    return f.isNull() ? Value(siVacio) : Value(f.toDate().dateOnly());
}

// UEN from and to (compared as numbers), from and to ("yyyymmdd", by the carátula's date, else the
// voucher's), the process UEN (received, not a filter), the side (1 sales: differences of debit
// instalments; 2 purchases: of credit ones). A difference is pending while no note settled it (nor a
// forced removal, which names no voucher but marks it paid).
const db::Registration kListDiferenciaCotizacionPendiente{
    {"List_DiferenciaCotizacionPendiente",
     {{"UENDESDE", db::adSmallInt},
      {"UENHASTA", db::adSmallInt},
      {"FECHADESDE", db::adVarChar},
      {"FECHAHASTA", db::adVarChar},
      {"UENPROCESO", db::adSmallInt},
      {"OPERACION", db::adSmallInt}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         const db::DateTime hasta = dia(c.arg(3), db::DateTime::date(2100, 12, 31)).toDate();
         db::Params p{Value(c.arg(0).toInt32Or(1)), Value(c.arg(1).toInt32Or(99)),
                      dia(c.arg(2), db::DateTime::date(1900, 1, 1)),
                      Value(db::DateTime::fromSerial(hasta.toSerial() + 1).dateOnly()),
                      Value(c.arg(5).toInt32Or(1) == 2 ? "H" : "D")};
         const std::string sql =
             "SELECT X.DDC_CODIGOUEN, X.DDC_CODIGOMAE, M.MAE_RAZONSOCIAL, X.DDC_TIPOCONCTACTE, "
             "X.DDC_CONCEPTOCTACTE, X.DDC_LETRACBANTE, X.DDC_PUNTOVENTACBANTE, X.DDC_NUMEROCBANTE, "
             "X.DDC_FECHACBANTE, X.DDC_CUOTA, X.DDC_NUMERODC, X.DDC_SUCURSAL, X.DDC_CARATULA, "
             "C.CAR_FECHAMOVIMIENTO, X.DDC_AFECTACION, X.DDC_IMPORTEFINAL FROM IECTASCTESDC X JOIN "
             "IECTASCTES D "
             "ON D.DEU_CODIGOUEN = X.DDC_CODIGOUEN AND D.DEU_CODIGOMAE = X.DDC_CODIGOMAE AND "
             "D.DEU_TIPOCONCTACTE "
             "= X.DDC_TIPOCONCTACTE AND D.DEU_CONCEPTOCTACTE = X.DDC_CONCEPTOCTACTE AND D.DEU_LETRACBANTE = "
             "X.DDC_LETRACBANTE AND D.DEU_PUNTOVENTACBANTE = X.DDC_PUNTOVENTACBANTE AND D.DEU_NUMEROCBANTE = "
             "X.DDC_NUMEROCBANTE AND D.DEU_CUOTA = X.DDC_CUOTA LEFT JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
             "X.DDC_SUCURSAL AND C.CAR_CARATULA = X.DDC_CARATULA LEFT JOIN MAESTROCUENTAS M ON "
             "M.MAE_CODIGOUEN = "
             "X.DDC_CODIGOUEN AND M.MAE_CODIGO = X.DDC_CODIGOMAE WHERE X.DDC_CODIGOUEN BETWEEN ? AND ? AND "
             "COALESCE(C.CAR_FECHAMOVIMIENTO, X.DDC_FECHACBANTE) >= ? AND COALESCE(C.CAR_FECHAMOVIMIENTO, "
             "X.DDC_FECHACBANTE) < ? AND D.DEU_AFECTACION = ? AND COALESCE(X.DDC_CANCELADA, 0) = 0 AND "
             "COALESCE(X.DDC_APL_NUMEROCBANTE, 0) = 0 AND COALESCE(X.DDC_APL_IMPORTEPAGADO, 0) = 0 "
             "ORDER BY X.DDC_CODIGOUEN, X.DDC_CODIGOMAE, X.DDC_FECHACBANTE, X.DDC_NUMEROCBANTE, X.DDC_CUOTA, "
             "X.DDC_NUMERODC";
         c.addResult(c.connection().query(sql, p));
     }}};

}  // namespace
