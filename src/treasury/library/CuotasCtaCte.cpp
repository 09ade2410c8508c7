/*
 * Reads amounts, balances, payments and closing dates of the current accounts, for a voucher, an
 * instalment, an account or a carátula. Voucher and instalment functions turn the key into a
 * condition with its bound values, answer a neutral value without reading when the key yields
 * none, and otherwise query inside leer, which receives that neutral value too. The column prefix
 * goes with the table: DEU_ for instalments, PAG_ for payments, DFL_ for vales. Output arguments
 * are cleared first and filled after the columns are read. The carátula and closed-period checks
 * run inside verificar instead.
 */
#include "treasury/library/CuotasCtaCte.h"

#include "business/ValidarControlesGeneral.h"
#include "treasury/library/LecturaCtaCte.h"

namespace treasury {

using ctacte::importe;
using ctacte::leer;

namespace {

constexpr std::uint8_t kMarcaCuentaDeVales = 6;

// The condition's placeholders come first, so values for a filter added after it must be appended
// to w->valores, in the filter's order.
std::string donde(const Condicion& c) {
    return " WHERE " + c.sql;
}

// One instalment's row of IECTASCTES, or an empty set.
db::RecordSet cuota(db::Connection& c, const ClaveComprobanteCtaCte& k, const std::string& columnas,
                    bool cuentaCero = false) {
    // A key that yields no condition gives an empty set without a query, so callers test eof()
    // before reading a column.
    auto w = CondicionCuota(k, "DEU_", cuentaCero);
    if (!w) return {};
    return c.query("SELECT " + columnas + " FROM IECTASCTES" + donde(*w), w->valores);
}

// MAX and MIN over no rows return a single NULL; here it becomes 0, so a voucher without rows
// answers 0.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

// The open amount in pesos of one instalment row: in currency, converted at its own rate when its
// currency is not the local one.
db::Currency saldoLocal(const db::RecordSet& rs, std::int16_t monedaPesos) {
    // Both amounts are in the instalment's own currency, so they are subtracted before converting:
    // 100 less 40 paid, at a rate of 2.5, is 150 in pesos, while a row already in pesos gives 60.
    db::Currency abierto = importe(rs["DEU_IMPORTEMONEDA"]) - importe(rs["DEU_IMPORTEPAGADO"]);
    std::int16_t moneda = rs["DEU_MONEDA"].isNull() ? monedaPesos : rs["DEU_MONEDA"].toInt16();
    db::Currency cambio = importe(rs["DEU_CAMBIO"]);
    // A rate of zero or less becomes 1, so a foreign amount keeps its figure instead of turning
    // into 0 or changing sign.
    if (cambio.units <= 0) cambio = db::Currency::fromUnits(db::Currency::kScale);
    return moneda != monedaPesos ? ctacte::producto(abierto, cambio) : abierto;
}

// The columns saldoLocal needs, plus the side by which ObtenerSaldoLocalCaratula signs each
// balance. Any further column saldoLocal reads must be added here.
const char* const kColumnasSaldoLocal =
    "DEU_AFECTACION, DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO, DEU_MONEDA, DEU_CAMBIO";

}  // namespace

// ---- all instalments of a voucher

db::Currency ObtenerTotalComprobanteCtaCte(data::Session& s, const ClaveComprobanteCtaCte& k,
                                           std::int16_t& cantidad) {
    cantidad = 0;
    auto w = CondicionComprobante(k, "DEU_");
    if (!w) return {};
    return leer(s, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs = c.query(
            "SELECT COUNT(*) AS N, SUM(DEU_IMPORTEMONEDA) AS T FROM IECTASCTES" + donde(*w), w->valores);
        db::Currency total = importe(rs["T"]);
        cantidad = entero16(rs["N"]);
        return total;
    });
}

// The sums handed back stay raw even where the balance is forced to 0: a total of 100 with 120
// paid gives total 100, pagado 120 and balance 0. As only sums are compared, an overpaid
// instalment offsets what is open on another.
db::Currency ObtenerSaldoComprobanteCtaCte(data::Session& s, const ClaveComprobanteCtaCte& k,
                                           std::int16_t& cantidad, db::Currency& total,
                                           db::Currency& pagado) {
    cantidad = 0;
    total = pagado = {};
    auto w = CondicionComprobante(k, "DEU_");
    if (!w) return {};
    return leer(s, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs = c.query(
            "SELECT COUNT(*) AS N, SUM(DEU_IMPORTEMONEDA) AS T, SUM(DEU_IMPORTEPAGADO) AS Q FROM IECTASCTES" +
                donde(*w),
            w->valores);
        db::Currency t = importe(rs["T"]), q = importe(rs["Q"]);
        cantidad = entero16(rs["N"]);
        total = t;
        pagado = q;
        // An overpaid voucher, or one without amount, has balance 0, never a negative one.
        return t.units > 0 && q.units >= 0 && t >= q ? t - q : db::Currency{};
    });
}

// Reads on the connection given, so inside a transaction on it the rows that transaction has
// already written count too.
std::int16_t ObtenerMaxCuotaComprobante(db::Connection& conexion, const ClaveComprobanteCtaCte& k) {
    auto w = CondicionComprobante(k, "DEU_");
    if (!w) return 0;
    return leer(conexion, std::int16_t{0}, [&](db::Connection& c) {
        return entero16(c.scalar("SELECT MAX(DEU_CUOTA) FROM IECTASCTES" + donde(*w), w->valores));
    });
}

// One instalment with a paid amount above zero is enough, whether or not it is fully paid.
bool TienePagosComprobanteCtaCte(data::Session& s, const ClaveComprobanteCtaCte& k) {
    auto w = CondicionComprobante(k, "DEU_");
    if (!w) return false;
    return leer(s, false, [&](db::Connection& c) {
        return !c.query("SELECT DEU_CUOTA FROM IECTASCTES" + donde(*w) + " AND DEU_IMPORTEPAGADO > 0",
                        w->valores)
                    .eof();
    });
}

std::int16_t ObtenerMaxNroPagoComprobante(db::Connection& conexion, const ClaveComprobanteCtaCte& k) {
    auto w = CondicionComprobante(k, "PAG_");
    if (!w) return 0;
    return leer(conexion, std::int16_t{0}, [&](db::Connection& c) {
        return entero16(c.scalar("SELECT MAX(PAG_NROPAGO) FROM IECTASCTESPG" + donde(*w), w->valores));
    });
}

// Reads a voucher's highest payment number once and keeps it. The reference is to the kept number,
// so a caller that raises it moves the numbering for the next call: with 7 in the table, adding 1
// makes the next call return 8 even if no row has been written yet. Payments written elsewhere
// after the first read are not seen once the entry exists.
std::int32_t& NumeracionPagosComprobante::ultimo(db::Connection& conexion, const ClaveComprobanteCtaCte& k) {
    // Such keys share one slot that is read again and overwritten at each call, so a number raised
    // through an earlier reference is lost.
    if (k.vacia() || !k.fecha()) return sinComprobante_ = ObtenerMaxNroPagoComprobante(conexion, k);
    // The voucher's own columns, those the highest payment is read by (the instalment is not one).
    Comprobante clave{k.TipoEntidad, k.UenCuenta,  k.CodigoCuenta, k.TipoConcepto, k.Concepto,
                      k.Letra,       k.PuntoVenta, k.Numero,       k.Fecha};
    // Keys that differ only in the instalment find the same entry, so their payments share one
    // numbering.
    auto u = ultimos_.find(clave);
    if (u == ultimos_.end())
        u = ultimos_.emplace(std::move(clave), ObtenerMaxNroPagoComprobante(conexion, k)).first;
    return u->second;
}

std::int16_t ObtenerMinNroPagoComprobante(db::Connection& conexion, const ClaveComprobanteCtaCte& k) {
    auto w = CondicionComprobante(k, "PAG_");
    if (!w) return 0;
    return leer(conexion, std::int16_t{0}, [&](db::Connection& c) {
        return entero16(c.scalar("SELECT MIN(PAG_NROPAGO) FROM IECTASCTESPG" + donde(*w), w->valores));
    });
}

// Several rows can carry the same payment number; the earliest date among them is answered. The
// empty date covers a key without condition, a payment that does not exist and rows without a
// date.
db::DateTime ObtenerFechaPagoComprobante(data::Session& s, db::Connection& conexion,
                                         const ClaveComprobanteCtaCte& k, std::int16_t nroPago) {
    db::DateTime vacia = ctacte::fechaVacia(s);
    auto w = CondicionComprobante(k, "PAG_");
    if (!w) return vacia;
    w->valores.emplace_back(nroPago);
    return leer(conexion, vacia, [&](db::Connection& c) {
        db::Value f = c.scalar(
            "SELECT MIN(PAG_FECHAPAGO) FROM IECTASCTESPG" + donde(*w) + " AND PAG_NROPAGO = ?", w->valores);
        return f.isNull() ? vacia : f.toDate();
    });
}

// ---- one instalment

db::Currency ObtenerSaldoCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                               db::Currency& importeLocal, std::int16_t& sucursal, std::uint8_t& claseMov,
                               std::int32_t& caratula) {
    importeLocal = {};
    sucursal = 0;
    claseMov = 0;
    caratula = 0;
    return leer(conexion, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs = cuota(c, k,
                                 "DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO, DEU_IMPORTELOCAL, DEU_SUCURSAL, "
                                 "DEU_CLASEMOV, DEU_CARATULA",
                                 true);
        if (rs.eof()) return db::Currency{};
        // In the instalment's currency and without a floor: an overpaid instalment comes out
        // negative, unlike the balance of a whole voucher.
        db::Currency saldo = importe(rs["DEU_IMPORTEMONEDA"]) - importe(rs["DEU_IMPORTEPAGADO"]);
        // The columns go into locals first, so a value that fails to convert throws before any
        // output argument changes.
        db::Currency local = importe(rs["DEU_IMPORTELOCAL"]);
        std::int16_t suc = entero16(rs["DEU_SUCURSAL"]);
        std::uint8_t clase = rs["DEU_CLASEMOV"].isNull() ? std::uint8_t{0} : rs["DEU_CLASEMOV"].toByte();
        std::int32_t car = rs["DEU_CARATULA"].toInt32Or(0);
        importeLocal = local;
        sucursal = suc;
        claseMov = clase;
        caratula = car;
        return saldo;
    });
}

// Takes no account of the side: a debit and a credit with the same open amount give the same
// figure.
db::Currency ObtenerSaldoLocalCuota(data::Session& s, db::Connection& conexion,
                                    const ClaveComprobanteCtaCte& k) {
    return leer(conexion, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs = cuota(c, k, kColumnasSaldoLocal, true);
        if (rs.eof()) return db::Currency{};
        return saldoLocal(rs, ctacte::monedaPesos(s));
    });
}

// The stored local amount of the whole instalment; payments are not deducted.
db::Currency ObtenerImporteLocalCuota(data::Session& s, const ClaveComprobanteCtaCte& k) {
    return leer(s, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs = cuota(c, k, "DEU_IMPORTELOCAL");
        return rs.eof() ? db::Currency{} : importe(rs["DEU_IMPORTELOCAL"]);
    });
}

std::uint8_t ObtenerClaseMovCuota(data::Session& s, const ClaveComprobanteCtaCte& k) {
    return leer(s, std::uint8_t{0}, [&](db::Connection& c) {
        db::RecordSet rs = cuota(c, k, "DEU_CLASEMOV");
        return rs.eof() || rs["DEU_CLASEMOV"].isNull() ? std::uint8_t{0} : rs["DEU_CLASEMOV"].toByte();
    });
}

// Reads the instalment and leaves the decision to CancelacionCuota. An instalment that is not
// found also answers "0", so "0" does not prove that a balance is left. The difference reaches the
// caller only together with "1".
std::string VerificarCancelacionCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                      db::Currency pago, db::Currency& diferencia) {
    diferencia = {};
    db::Currency resultado{};
    std::string cancela = leer(conexion, std::string("0"), [&](db::Connection& c) {
        db::RecordSet rs = cuota(c, k, "DEU_IMPORTEMONEDA, DEU_IMPORTEPAGADO");
        if (rs.eof()) return std::string("0");
        return CancelacionCuota(importe(rs["DEU_IMPORTEMONEDA"]), importe(rs["DEU_IMPORTEPAGADO"]), pago,
                                resultado);
    });
    diferencia = cancela == "1" ? resultado : db::Currency{};
    return cancela;
}

// On "1", a positive difference is the excess paid and a negative one the fraction of a cent let
// go. For an amount of 100 with 60 paid, a payment of 45 gives "1" and 5; 39.995 gives "1" and
// -0.005; 39.99 is a full cent short and gives "0" and 0.
std::string CancelacionCuota(db::Currency monto, db::Currency pagado, db::Currency pago,
                             db::Currency& diferencia) {
    diferencia = {};
    const db::Currency suma = pagado + pago;
    // Reached, or short by less than one cent (strictly): the payment cancels the instalment.
    constexpr std::int64_t kCentavo = db::Currency::kScale / 100;
    if (suma >= monto || (monto - suma).units < kCentavo) {
        diferencia = suma - monto;
        return "1";
    }
    return "0";
}

namespace {

// Sums one instalment's payments, local amounts as the result and currency amounts in
// pagadoMoneda. The filter is SQL text appended to the condition, so it is empty or starts with "
// AND ", and extra holds one value per placeholder in it, in order.
db::Currency totalPagos(db::Connection& conexion, const ClaveComprobanteCtaCte& k, const std::string& filtro,
                        const db::Params& extra, db::Currency& pagadoMoneda) {
    pagadoMoneda = {};
    auto w = CondicionCuota(k, "PAG_");
    if (!w) return {};
    w->valores.insert(w->valores.end(), extra.begin(), extra.end());
    return leer(conexion, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs =
            c.query("SELECT SUM(PAG_IMPORTELOCAL) AS L, SUM(PAG_IMPORTEMONEDA) AS M FROM IECTASCTESPG" +
                        donde(*w) + filtro,
                    w->valores);
        db::Currency local = importe(rs["L"]);
        pagadoMoneda = importe(rs["M"]);
        return local;
    });
}

}  // namespace

db::Currency ObtenerTotalPagosCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                    db::Currency& pagadoMoneda) {
    return totalPagos(conexion, k, "", {}, pagadoMoneda);
}

db::Currency ObtenerTotalPagosCuotaCaratula(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                            std::int16_t sucursal, std::int32_t caratula,
                                            std::int16_t nroImputacion, db::Currency& pagadoMoneda) {
    return totalPagos(conexion, k, " AND PAG_SUCURSAL = ? AND PAG_CARATULA = ? AND PAG_NROIMPUTACION = ?",
                      {sucursal, caratula, nroImputacion}, pagadoMoneda);
}

db::Currency ObtenerTotalAplicadoVales(data::Session& s, const ClaveComprobanteCtaCte& k) {
    auto w = CondicionCuota(k, "DFL_");
    if (!w) return {};
    return leer(s, db::Currency{}, [&](db::Connection& c) {
        return ctacte::importe(c, "SELECT SUM(DFL_IMPORTE) FROM IECTASCTESFL" + donde(*w), w->valores);
    });
}

// ---- an account

db::Currency ObtenerSaldoCtaCte(data::Session& s, std::int16_t tipoEntidad, std::int16_t uen,
                                std::int32_t cuenta) {
    // A debit of 12.3456 adds 123456 and a credit of 2.5 subtracts 25000; the sum of 98456 units
    // is 9.8456. A row with any other side adds 0, and the paid amounts play no part.
    return leer(s, db::Currency{}, [&](db::Connection& c) {
        // Summed in units of 1/10000: exact over any number of rows, as the fixed-point walk is.
        return ctacte::unidades(c.scalar(
            "SELECT SUM(CAST(ROUND(CASE DEU_AFECTACION WHEN 'D' THEN DEU_IMPORTELOCAL WHEN 'H' THEN "
            "-DEU_IMPORTELOCAL ELSE 0 END * 10000) AS BIGINT)) FROM IECTASCTES WHERE DEU_CODIGOUEN = ? AND "
            "DEU_CODIGOMAE = ? AND DEU_TIPOENTIDAD = ?",
            {uen, cuenta, tipoEntidad}));
    });
}

bool EsCuentaDeVales(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return business::TieneMarcaCuenta(s, uen, cuenta, kMarcaCuentaDeVales);
}

// ---- a carátula

db::Currency ObtenerSaldoLocalCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    return leer(s, db::Currency{}, [&](db::Connection& c) {
        db::RecordSet rs = c.query(std::string("SELECT ") + kColumnasSaldoLocal +
                                       " FROM IECTASCTES WHERE DEU_SUCURSAL = ? AND DEU_CARATULA = ? AND "
                                       "DEU_CANCELADA = 0 ORDER BY DEU_CUOTA",
                                   {sucursal, caratula});
        std::int16_t pesos = ctacte::monedaPesos(s);
        db::Currency suma{};
        for (; !rs.eof(); rs.moveNext()) {
            db::Currency saldo = saldoLocal(rs, pesos);
            // Each balance is already in pesos at its own rate when it is added; any side other
            // than "D" subtracts.
            suma = rs["DEU_AFECTACION"].toText() == "D" ? suma + saldo : suma - saldo;
        }
        // The sign is dropped, so the result says how much is open but not on which side: 100 on
        // "D" and 160 on "H" give 60, as the reverse would.
        return suma.units < 0 ? db::Currency{} - suma : suma;
    });
}

// A single instalment with a paid amount or marked as cancelled is enough. A branch or carátula of
// zero or less answers False without a query.
bool TieneCuotasAplicadasCaratula(data::Session& s, db::Connection& conexion, std::int16_t sucursal,
                                  std::int32_t caratula) {
    if (sucursal <= 0 || caratula <= 0) return false;
    return ctacte::verificar(s, true, [&] {
        return conexion
                   .scalar(
                       "SELECT COUNT(TRA_IDENTIFICACION) FROM IECTASCTES WHERE DEU_SUCURSAL = ? AND "
                       "DEU_CARATULA = ? AND (DEU_IMPORTEPAGADO > 0 OR DEU_CANCELADA = 1)",
                       {sucursal, caratula})
                   .toInt32Or(0) > 0;
    });
}

namespace {

// The date is on or before the current-account closing date; errors reach the caller.
bool periodoCerrado(db::Connection& c, const db::DateTime& fecha) {
    // Only the first row by PAR_REGISTRO counts; without a row or a closing date, nothing is
    // closed.
    db::RecordSet rs = c.query("SELECT * FROM PARAMETROSGRALES ORDER BY PAR_REGISTRO");
    if (rs.eof() || rs["PAR_CIERRECTASCTES"].isNull()) return false;
    // Both dates lose their time of day, so 18:00 on the closing day itself is still closed.
    return fecha.dateOnly() <= rs["PAR_CIERRECTASCTES"].toDate().dateOnly();
}

}  // namespace

// The earliest due date decides for the whole carátula: with a closing date of 31/03, instalments
// due 15/03 and 15/05 give True because of the first. An earliest date of 01/01/1900 is taken as
// no due date.
bool TieneVencimientoCerradoCaratula(data::Session& s, db::Connection& conexion, std::int16_t sucursal,
                                     std::int32_t caratula) {
    if (sucursal <= 0 || caratula <= 0) return false;
    return ctacte::verificar(s, true, [&] {
        db::Value primera = conexion.scalar(
            "SELECT MIN(DEU_FECHADEUDA) FROM IECTASCTES WHERE DEU_SUCURSAL = ? AND DEU_CARATULA = ?",
            {sucursal, caratula});
        // A carátula without current-account rows has no due date: nothing of it is closed.
        if (primera.isNull() || primera.toDate().yyyymmdd() == "19000101") return false;
        return periodoCerrado(conexion, primera.toDate());
    });
}

bool EsPeriodoCerradoCtaCte(data::Session& s, db::Connection& conexion, const db::DateTime& fecha) {
    return ctacte::verificar(s, true, [&] { return periodoCerrado(conexion, fecha); });
}

namespace {

const char* const kCierreCtasCtes = "SELECT PAR_CIERRECTASCTES FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1";

// No row and a null date both become nullopt, so callers must test the result before comparing
// with it.
std::optional<db::DateTime> cierreDe(const db::RecordSet& rs) {
    if (rs.eof() || rs["PAR_CIERRECTASCTES"].isNull()) return std::nullopt;
    return rs["PAR_CIERRECTASCTES"].toDate().dateOnly();
}

}  // namespace

std::optional<db::DateTime> LeerCierreCtasCtes(data::Session& s) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, kCierreCtasCtes, {});
    return cierreDe(rs);
}

// Nothing is caught here: an exception from the query goes on to the caller and is not mistaken
// for the absence of a closing date.
std::optional<db::DateTime> LeerCierreCtasCtes(db::Connection& conexion) {
    return cierreDe(conexion.query(kCierreCtasCtes));
}

}  // namespace treasury
