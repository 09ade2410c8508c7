/*
 * Reads from the database what the selections of a payment order load: the first instalment of a
 * voucher, the open items of a vale and the current-account lines of a request. The two
 * first-instalment readers return a map shaped like a dialog's answer, with keys such as
 * "1.DEU_CUOTA", so the same loaders serve both sources; an empty map means nothing was found. The
 * other readers return the record set itself, in a fixed order. Values travel as parameters, and
 * optional conditions are appended in step with their values before the ORDER BY.
 */
#include "treasury/payment_order/imputation/LectorSelecciones.h"

#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

#include <cctype>

namespace treasury::payment_order {

namespace {

// The current-account lines of a request lie in these groups.
constexpr std::int32_t kPrimerGrupoCtaCte = 1, kUltimoGrupoCtaCte = 100000;
// Compared with CAR_IMPUTCTACTE; a request with another value there yields no lines.
constexpr std::int16_t kEstadoPopSeleccionable = 3;

// Blank means without a single letter or digit, so an unfilled CUIT mask such as "__-________-_"
// adds no condition to the query.
bool enBlanco(const std::string& t) {
    for (char c : t)
        if (std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Cuts a number out of a fixed-width text. A text that is too short, a part that does not start as
// a number and a value beyond int all give 0 rather than an exception.
std::int32_t parte(const std::string& t, std::size_t desde, std::size_t largo) {
    if (t.size() <= desde) return 0;
    try {
        return std::stoi(t.substr(desde, largo));
    } catch (const std::exception&) {
        return 0;
    }
}

// Text and values are added together because the "?" marks are matched by position. The statement
// must already have its WHERE and not yet its ORDER BY.
void agregarCondicion(std::string& sql, db::Params& p, const Condicion& c) {
    sql += " AND " + c.sql;
    p.insert(p.end(), c.valores.begin(), c.valores.end());
}

}  // namespace

// Works in two steps: the voucher gives the account and the document's identity, then the current
// account is searched for instalment 1 of that document. Nothing found in either step returns an
// empty map.
documents::RespuestaSeleccion LeerPrimeraCuotaComprobante(data::Session& s, std::int16_t sucursal,
                                                          std::int32_t numero, const std::string& cuit) {
    db::Connection& c = conexionLectura(s);
    std::string sql =
        "SELECT TCE_CODIGOENTIDAD, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_PUNTOVENTA, TCE_COMPROBANTE "
        "FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ? AND TCE_TIPOENTIDAD = 1";
    db::Params p{db::Value(sucursal), db::Value(numero)};
    if (!enBlanco(cuit)) {
        sql += " AND TCE_CUIT = ?";
        p.push_back(db::Value(os::Trim(cuit)));
    }
    documents::RespuestaSeleccion r;
    db::RecordSet v = c.query(sql, p);
    if (v.eof()) return r;
    const std::string entidad = v["TCE_CODIGOENTIDAD"].toText();
    const db::Value comprobante = v["TCE_COMPROBANTE"];
    // The entity code holds the UEN in its first 5 characters and the account in the next 10:
    // "000120000000345" gives 12 and 345. A null voucher number is searched as 0.
    db::RecordSet d = c.query(
        "SELECT * FROM IECTASCTES WHERE DEU_TIPOENTIDAD = 1 AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND "
        "DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND DEU_PUNTOVENTACBANTE = ? AND "
        "DEU_NUMEROCBANTE = ? AND DEU_CUOTA = 1",
        {db::Value(parte(entidad, 0, 5)), db::Value(parte(entidad, 5, 10)), v["TCE_TIPOCONCTACTE"],
         v["TCE_CONCEPTOCTACTE"], v["TCE_PUNTOVENTA"],
         db::Value(comprobante.isNull() ? std::int32_t{0} : comprobante.toInt32())});
    if (d.eof()) return r;
    // Column names are put in upper case, so lookups do not depend on how the database driver
    // spells them.
    for (int i = 0; i < d.fieldCount(); ++i) r["1." + os::asciiUpper(d.column(i).name)] = d.field(i);
    return r;
}

// One joined query suffices here, since sundry debts lie under UEN 0 and account 0 and carry the
// voucher's branch and id as point of sale and number. The map holds the columns of both tables.
documents::RespuestaSeleccion LeerPrimeraCuotaVarios(data::Session& s, std::int16_t sucursal, std::int32_t id,
                                                     const std::string& cuit) {
    std::string sql =
        "SELECT T.*, D.* FROM IETERCEROSCOM T INNER JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = "
        "T.TCE_TIPOENTIDAD "
        "AND D.DEU_CODIGOUEN = 0 AND D.DEU_CODIGOMAE = 0 AND D.DEU_PUNTOVENTACBANTE = T.TCE_SUCURSAL AND "
        "D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE AND D.DEU_CUOTA = 1 WHERE T.TCE_SUCURSAL = ? AND "
        "T.TCE_IDCOMPROBANTE = ? AND T.TCE_TIPOENTIDAD = ?";
    db::Params p{db::Value(sucursal), db::Value(id), ParametroIE(s, "PAR_ENT_VARIOS")};
    if (!enBlanco(cuit)) {
        sql += " AND T.TCE_CUIT = ?";
        p.push_back(db::Value(os::Trim(cuit)));
    }
    documents::RespuestaSeleccion r;
    db::RecordSet d = conexionLectura(s).query(sql, p);
    if (d.eof()) return r;
    for (int i = 0; i < d.fieldCount(); ++i) r["1." + os::asciiUpper(d.column(i).name)] = d.field(i);
    return r;
}

// An item is open when its instalment is not cancelled and less has been paid than is due. Nulls
// count as 0: nothing recorded as paid against 500.00 is open, 500.00 against 500.00 is not. The
// inner join drops items whose instalment does not match in all ten key columns.
db::RecordSet LeerItemsVale(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& desde,
                            const std::string& entradaSalida, std::int16_t uenVale, std::int32_t numeroVale) {
    std::string sql =
        "SELECT F.*, D.DEU_AGRUPACION, D.DEU_DETALLE, D.DEU_AFECTACION, D.DEU_MONEDA, D.DEU_IMPORTELOCAL, "
        "D.DEU_IMPORTEMONEDA, D.DEU_IMPORTEPAGADO, D.DEU_CAMBIO, D.DEU_SUCURSAL, D.DEU_CLASEMOV, "
        "D.DEU_CARATULA FROM IECTASCTESFL F INNER JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = F.DFL_TIPOENTIDAD "
        "AND D.DEU_CODIGOUEN = F.DFL_CODIGOUEN AND D.DEU_CODIGOMAE = F.DFL_CODIGOMAE AND "
        "D.DEU_TIPOCONCTACTE = F.DFL_TIPOCONCTACTE AND D.DEU_CONCEPTOCTACTE = F.DFL_CONCEPTOCTACTE AND "
        "D.DEU_LETRACBANTE = F.DFL_LETRACBANTE AND D.DEU_PUNTOVENTACBANTE = F.DFL_PUNTOVENTACBANTE AND "
        "D.DEU_NUMEROCBANTE = F.DFL_NUMEROCBANTE AND D.DEU_FECHACBANTE = F.DFL_FECHACBANTE AND "
        "D.DEU_CUOTA = F.DFL_CUOTA WHERE COALESCE(D.DEU_CANCELADA, 0) = 0 AND "
        "COALESCE(D.DEU_IMPORTEPAGADO, 0) < COALESCE(D.DEU_IMPORTEMONEDA, 0) AND F.DFL_CODIGOUEN = ? AND "
        "F.DFL_CODIGOMAE = ? AND F.DFL_TIPOCONCTACTE <> '' AND F.DFL_CONCEPTOCTACTE <> '' AND "
        "COALESCE(F.DFL_PUNTOVENTACBANTE, 0) >= 0 AND COALESCE(F.DFL_NUMEROCBANTE, 0) > 0 AND "
        "F.DFL_ENTRADASALIDA = ? AND F.DFL_CODIGOUENVALE = ? AND F.DFL_NUMEROVALE = ?";
    db::Params p{db::Value(uen), db::Value(cuenta), db::Value(entradaSalida), db::Value(uenVale),
                 db::Value(numeroVale)};
    // Added last among the conditions, so its value follows the five fixed ones. An empty date
    // leaves the search without a lower limit.
    if (!desde.empty()) agregarCondicion(sql, p, fechaDesde("F.DFL_FECHAVALE", desde));
    sql +=
        " ORDER BY F.DFL_ENTRADASALIDA, F.DFL_CODIGOUENVALE, F.DFL_NUMEROVALE, F.DFL_FECHAVALE, "
        "F.DFL_TIPOCONCTACTE, F.DFL_CONCEPTOCTACTE, F.DFL_NUMEROCBANTE, F.DFL_CUOTA";
    return conexionLectura(s).query(sql, p);
}

// The short form, limited to the current-account groups; both ends of the range are included.
db::RecordSet LeerLineasPop(data::Session& s, std::int16_t uen, std::int32_t caratula,
                            const std::string& hasta) {
    return LeerLineasPop(s, uen, caratula, hasta, kPrimerGrupoCtaCte, kUltimoGrupoCtaCte);
}

db::RecordSet LeerLineasPop(data::Session& s, std::int16_t uen, std::int32_t caratula,
                            const std::string& hasta, std::int32_t primerGrupo, std::int32_t ultimoGrupo) {
    std::string sql =
        "SELECT I.*, C.CAR_NROEXTERNO FROM IECARATULAS C INNER JOIN IECARATULASIMPDET I ON "
        "I.IMD_SUCURSAL = C.CAR_SUCURSAL AND I.IMD_CARATULA = C.CAR_CARATULA WHERE C.CAR_SUCURSAL = ? AND "
        "C.CAR_CARATULA = ? AND I.IMD_GRUPOLINEA BETWEEN ? AND ? AND C.CAR_IMPUTCTACTE = ?";
    db::Params p{db::Value(uen), db::Value(caratula), db::Value(primerGrupo), db::Value(ultimoGrupo),
                 db::Value(kEstadoPopSeleccionable)};
    agregarCondicion(sql, p, fechaHasta("C.CAR_FECHAINGRESO", hasta));
    // Keeps requests whose CAR_FECHABAJA is exactly 1 January 1900; one with any other date there
    // returns no lines.
    agregarCondicion(sql, p, fechaIgual("C.CAR_FECHABAJA", "19000101"));
    sql += " ORDER BY I.IMD_GRUPOLINEA";
    return conexionLectura(s).query(sql, p);
}

}  // namespace treasury::payment_order
