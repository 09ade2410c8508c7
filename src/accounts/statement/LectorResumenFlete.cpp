/*
 * Builds the freight statement in two stages. A single SQL query joins the account's own movements
 * with the freight voucher lines it carries, and a row reader turns each result row into a
 * RenglonFlete with a signed amount. A second pass over the finished vector then fills in the
 * voucher-group balance, the running balance and the due flag. That pass depends on the query's
 * ORDER BY, because it compares each row's voucher text only with its neighbours. When settled
 * vouchers are excluded, a work table is created, joined and dropped on the same connection, so
 * those three steps have to stay together and in that order.
 */
#include "accounts/statement/LectorResumenFlete.h"

#include "database/procedures/ConsultaResumen.h"
#include "platform/db/Dialect.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <cstdio>
#include <exception>

namespace accounts {

namespace {

using db::Value;

// The movement key shared by the instalment and its freight voucher lines.
constexpr const char* kMismaClave =
    "F.DFL_TIPOENTIDAD = D.DEU_TIPOENTIDAD AND F.DFL_CODIGOUEN = D.DEU_CODIGOUEN AND "
    "F.DFL_CODIGOMAE = D.DEU_CODIGOMAE AND F.DFL_CODIGOCTACTE = D.DEU_CODIGOCTACTE AND "
    "F.DFL_TIPOCONCTACTE = D.DEU_TIPOCONCTACTE AND F.DFL_CONCEPTOCTACTE = D.DEU_CONCEPTOCTACTE AND "
    "F.DFL_LETRACBANTE = D.DEU_LETRACBANTE AND F.DFL_PUNTOVENTACBANTE = D.DEU_PUNTOVENTACBANTE AND "
    "F.DFL_NUMEROCBANTE = D.DEU_NUMEROCBANTE AND F.DFL_FECHACBANTE = D.DEU_FECHACBANTE AND "
    "F.DFL_CUOTA = D.DEU_CUOTA";

// Statements naming this table go through db::mapTempTables before they run. The creation, the
// join and the drop must all do so, or they would not name the same table.
constexpr const char* kTablaVales = "#CTACTE";

// Pads with zeros to at least `ancho` digits and does not cut longer numbers: 123 in 6 gives
// "000123", while 1234567 in 6 keeps its seven digits.
std::string digitos(long n, int ancho) {
    char t[32];
    std::snprintf(t, sizeof t, "%0*ld", ancho, n);
    return t;
}

// The open freight vouchers of the carrier: their lines do not net to 0. Amounts have two decimals,
// so the sum is compared rounded to them: a binary sum of cents need not be exactly 0.
std::string CrearTablaVales() {
    // The EXISTS picks vouchers with at least one line where the account is the carrier, but the
    // sum then covers every line of those vouchers, whoever carries them. Debits of 100.00 against
    // credits of 60.00 and 40.00 net to 0 and leave the voucher out. The two placeholders take the
    // UEN and then the account.
    return db::mapTempTables(
        std::string("CREATE TABLE ") + kTablaVales +
        " AS SELECT DFL_ENTRADASALIDA AS TMP_ENTRADASALIDA, DFL_CODIGOUENVALE AS TMP_CODIGOUENVALE, "
        "DFL_NUMEROVALE AS TMP_NUMEROVALE, SUM(CASE WHEN DFL_AFECTACION = 'D' THEN DFL_IMPORTE ELSE "
        "-DFL_IMPORTE END) AS TMP_IMPORTE FROM IECTASCTESFL V WHERE EXISTS (SELECT 1 FROM IECTASCTESFL T "
        "WHERE T.DFL_UENTRANSPORTISTA = ? AND T.DFL_CODIGOTRANSPORTISTA = ? AND T.DFL_ENTRADASALIDA = "
        "V.DFL_ENTRADASALIDA AND T.DFL_CODIGOUENVALE = V.DFL_CODIGOUENVALE AND T.DFL_NUMEROVALE = "
        "V.DFL_NUMEROVALE) GROUP BY DFL_ENTRADASALIDA, DFL_CODIGOUENVALE, DFL_NUMEROVALE HAVING "
        "ROUND(SUM(CASE WHEN DFL_AFECTACION = 'D' THEN DFL_IMPORTE ELSE -DFL_IMPORTE END), 2) <> 0");
}

std::string BorrarTablaVales() {
    return db::mapTempTables(std::string("DROP TABLE IF EXISTS ") + kTablaVales);
}

// Both halves of the UNION must keep the same 22 columns in the same order: the names come from
// the first half, and the ORDER BY refers to columns by position. The placeholders are, in order,
// UEN, account, from and to for the own movements, then UEN and account for the carrier.
std::string ConsultaFlete(bool conTablaVales) {
    std::string sql =
        "SELECT 0 AS ESVALE, DEU_CODIGOUEN AS CUENTAUEN, DEU_CODIGOMAE AS CUENTAMAE, 0 AS UENVALE, "
        "0 AS NUMEROVALE, COALESCE(TRA_IDENTIFICACION, 0) AS IDENTIFICACION, DEU_FECHADEUDA AS "
        "FECHADEUDA, DEU_FECHADEUDA AS FECHAVALE, DEU_TIPOCONCTACTE AS TIPO, DEU_CONCEPTOCTACTE AS "
        "CODIGO, DEU_LETRACBANTE AS LETRA, DEU_PUNTOVENTACBANTE AS PUNTOVENTA, DEU_NUMEROCBANTE AS "
        "NUMERO, DEU_CUOTA AS CUOTA, DEU_FECHACBANTE AS FECHACBANTE, DEU_DETALLE AS DETALLE, "
        "DEU_AFECTACION AS AFECTACION, DEU_IMPORTEMONEDA AS IMPORTE, APLICADO, DEU_CODIGOCTACTE AS "
        "CODIGOCTACTE, DEU_SUCURSAL AS SUCURSAL, DEU_CARATULA AS CARATULA FROM (SELECT D.*, (SELECT "
        "SUM(F.DFL_IMPORTE) FROM IECTASCTESFL F WHERE ";
    sql += kMismaClave;
    // APLICADO is null when no voucher line matches, and without COALESCE the comparison would be
    // null and drop a movement with nothing applied. A movement of 1000.00 with 400.00 applied
    // stays in; with 1000.00 applied it disappears.
    sql +=
        ") AS APLICADO FROM IECTASCTES D WHERE D.DEU_CODIGOUEN = ? AND D.DEU_CODIGOMAE = ? AND "
        "D.DEU_FECHADEUDA > ? AND D.DEU_FECHADEUDA <= ?) M WHERE ROUND(COALESCE(DEU_IMPORTEMONEDA, 0) - "
        "COALESCE(APLICADO, 0), 2) <> 0 UNION ALL SELECT 1, F.DFL_CODIGOUEN, F.DFL_CODIGOMAE, "
        "F.DFL_CODIGOUENVALE, F.DFL_NUMEROVALE, COALESCE(F.TRA_IDENTIFICACION, 0), D.DEU_FECHADEUDA, "
        "F.DFL_FECHAVALE, F.DFL_TIPOCONCTACTE, F.DFL_CONCEPTOCTACTE, F.DFL_LETRACBANTE, "
        "F.DFL_PUNTOVENTACBANTE, F.DFL_NUMEROCBANTE, F.DFL_CUOTA, F.DFL_FECHACBANTE, D.DEU_DETALLE, "
        "F.DFL_AFECTACION, F.DFL_IMPORTE, 0, F.DFL_CODIGOCTACTE, F.DFL_SUCURSAL, F.DFL_CARATULA FROM "
        "IECTASCTESFL F LEFT JOIN IECTASCTES D ON ";
    // The LEFT JOIN keeps voucher lines that have no current-account movement; their due date and
    // detail arrive as null, which the row reader has to accept.
    sql += kMismaClave;
    // This inner join narrows only the voucher half of the UNION, so excluding settled vouchers
    // does not remove any own movement.
    if (conTablaVales)
        sql += db::mapTempTables(
            std::string(" JOIN ") + kTablaVales +
            " V ON V.TMP_ENTRADASALIDA = F.DFL_ENTRADASALIDA AND V.TMP_CODIGOUENVALE = F.DFL_CODIGOUENVALE "
            "AND V.TMP_NUMEROVALE = F.DFL_NUMEROVALE");
    // Columns 2 and 3 are the account, 1 puts own movements (0) before voucher lines (1), and 4
    // and 5 keep a voucher's lines adjacent within the account. ActualizarSaldosFlete needs that
    // adjacency to close its groups.
    sql +=
        " WHERE F.DFL_UENTRANSPORTISTA = ? AND F.DFL_CODIGOTRANSPORTISTA = ? ORDER BY 2, 3, 1, 4, 5, 6, "
        "9, 10, 11, 12, 13, 15, 14";
    return sql;
}

RenglonFlete LeerRenglonFlete(const db::RecordSet& rs) {
    RenglonFlete r;
    const bool esVale = rs["ESVALE"].toInt32Or(0) == 1;
    resumen::Renglon cbte;
    // Trimmed because the code is compared with "FT" below, and trailing padding would make that
    // test fail.
    cbte.codigo = os::Trim(rs["CODIGO"].toText());
    cbte.letra = rs["LETRA"].toText();
    cbte.puntoVenta = static_cast<std::int16_t>(rs["PUNTOVENTA"].toInt32Or(0));
    cbte.numero = rs["NUMERO"].toInt32Or(0);
    cbte.cuota = static_cast<std::int16_t>(rs["CUOTA"].toInt32Or(0));
    const db::Value fechaDeuda = rs["FECHADEUDA"], fechaVale = rs["FECHAVALE"];
    const long uenVale = rs["UENVALE"].toInt32Or(0), numeroVale = rs["NUMEROVALE"].toInt32Or(0);
    r.detalle = rs["DETALLE"].toText();
    if (!esVale) {
        r.vencimiento = fechaDeuda.isNull() ? db::DateTime{} : fechaDeuda.toDate().dateOnly();
        r.comprobante = resumen::TextoComprobante(cbte, true);
    } else {
        r.vale = digitos(uenVale, 2) + "-" + digitos(numeroVale, 6);
        if (cbte.numero == 0) {
            // A freight voucher of its own, with no current-account voucher behind it.
            r.vencimiento = fechaVale.isNull() ? db::DateTime{} : fechaVale.toDate().dateOnly();
            r.comprobante = "VALE " + digitos(uenVale, 4) + "-" + digitos(numeroVale, 8);
            r.detalle = "VALE FLETE";
        } else {
            // Only an "FT" line shows the movement's due date. Lines with another code keep an
            // empty `vencimiento`, although `vtoReal` still receives the voucher date further
            // down.
            if (cbte.codigo == "FT" && !fechaDeuda.isNull()) r.vencimiento = fechaDeuda.toDate().dateOnly();
            r.comprobante = resumen::TextoComprobante(cbte, true);
        }
    }
    // Voucher lines carry 0 in APLICADO, so one subtraction serves both kinds of row. An own
    // credit of 1000.00 with 400.00 applied becomes 600.00 here and -600.00 after the sign is set.
    const db::Currency importe = rs["IMPORTE"].toCurrencyOr({}) - rs["APLICADO"].toCurrencyOr({});
    r.importe = rs["AFECTACION"].toText() == "D" ? importe : db::Currency{} - importe;
    r.tipo = os::Trim(rs["TIPO"].toText());
    r.fechaCbte = rs["FECHACBANTE"].isNull() ? db::DateTime{} : rs["FECHACBANTE"].toDate().dateOnly();
    r.codigoCtaCte = rs["CODIGOCTACTE"].toInt32Or(0);
    r.sucursal = static_cast<std::int16_t>(rs["SUCURSAL"].toInt32Or(0));
    r.caratula = rs["CARATULA"].toInt32Or(0);
    // The due flag is decided by the voucher date for a freight line and by the due date for an
    // own movement, so it can differ from the date shown in `vencimiento`.
    const db::Value orden = esVale ? fechaVale : fechaDeuda;
    r.vtoReal = orden.isNull() ? db::DateTime{} : orden.toDate().dateOnly();
    r.cuentaUen = static_cast<std::int16_t>(rs["CUENTAUEN"].toInt32Or(0));
    r.cuentaMae = rs["CUENTAMAE"].toInt32Or(0);
    r.identificacion = rs["IDENTIFICACION"].toInt32Or(0);
    return r;
}

}  // namespace

std::vector<RenglonFlete> CargarMovimientosCuentaFlete(data::Session& s, const FiltroFlete& f) {
    data::CLS_SQLADO& g = s.GLO_SQLADO;
    // A work table a failed read left behind on this connection goes first.
    if (f.excluirCancelados) {
        g.ExecCmdSql(s.GLO_ConexionADO, BorrarTablaVales());
        g.ExecCmdSql(s.GLO_ConexionADO, CrearTablaVales(), {Value(f.uen), Value(f.cuenta)});
    }
    // Without a period (the historic mode sets none) no own movement falls in it: the vales alone.
    const bool conPeriodo = f.desde.valid() && f.hasta.valid();
    // With the same date at both ends the condition reads "after d and on or before d", which no
    // date meets, so the query needs no second form. One missing limit is enough to count as
    // having no period.
    const db::DateTime desde = conPeriodo ? f.desde.dateOnly() : resumen::kFinAbierto;
    const db::DateTime hasta = conPeriodo ? f.hasta.dateOnly() : resumen::kFinAbierto;
    db::RecordSet rs;
    try {
        g.GetRS(rs, s.GLO_ConexionADO, ConsultaFlete(f.excluirCancelados),
                {Value(f.uen), Value(f.cuenta), Value(desde), Value(hasta), Value(f.uen), Value(f.cuenta)});
    } catch (const std::exception&) {
        if (f.excluirCancelados) {
            // The drop has its own handler so that a second failure cannot replace the read error,
            // which the `throw` below passes on.
            try {
                g.ExecCmdSql(s.GLO_ConexionADO, BorrarTablaVales());
            } catch (const std::exception&) {
                // The next read drops it before it builds it again.
            }
        }
        throw;
    }
    // The rows are taken from `rs` after the table is gone, so `rs` must already hold them by the
    // time GetRS returns.
    if (f.excluirCancelados) g.ExecCmdSql(s.GLO_ConexionADO, BorrarTablaVales());
    std::vector<RenglonFlete> out;
    out.reserve(static_cast<std::size_t>(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(LeerRenglonFlete(rs));
    return out;
}

// Takes the rows in query order. Amounts of 25 (own), then 100 and -40 on one voucher, give
// running balances of 25, 125 and 85; `saldoVale` shows 25 on the first row, nothing on the second
// and 60 on the third.
void ActualizarSaldosFlete(std::vector<RenglonFlete>& renglones, const db::DateTime& fechaResto) {
    // A text that no voucher number can have, so `actual` is not empty even before the first
    // voucher.
    std::string actual = "xxxxxxxxxx";
    db::Currency grupo, saldo;
    const db::DateTime hoy = fechaResto.dateOnly();
    for (std::size_t i = 0; i < renglones.size(); ++i) {
        RenglonFlete& r = renglones[i];
        // An own movement has no voucher text and restarts the group each time, so its group
        // balance is just its own amount.
        if (r.vale.empty() || r.vale != actual) grupo = db::Currency{};
        if (!r.vale.empty()) actual = r.vale;
        grupo = db::roundHalfEven(grupo + r.importe, 2);
        saldo = db::roundHalfEven(saldo + r.importe, 2);
        // Past the last row this is empty, which differs from `actual` and so closes the final
        // group.
        const std::string siguiente = i + 1 < renglones.size() ? renglones[i + 1].vale : std::string();
        r.saldoVale.clear();
        if (siguiente != actual) {
            std::string t = grupo.toFixed();
            // Cuts the last two characters of the fixed text, which relies on toFixed writing four
            // decimals to leave two.
            r.saldoVale = t.substr(0, t.size() - 2);
        }
        r.saldo = saldo;
        // A row without a date is not due yet.
        r.vencido = r.vtoReal.valid() && !(hoy < r.vtoReal);
    }
}

std::string LeerCiudad(data::Session& s, const db::Value& codigoPostal) {
    // An equality against null matches no row, so a null code is answered without a query.
    if (codigoPostal.isNull()) return {};
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, "SELECT CPT_DESCRIPCION FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                       {codigoPostal});
    return rs.eof() ? std::string() : os::Trim(rs["CPT_DESCRIPCION"].toText());
}

}  // namespace accounts
