/*
 * Turns a deposit's header and the text cells of its rows into journal lines, with no state kept
 * between calls. The bank line goes first; then each row, in grid order, gives a value line and,
 * where its conditions hold, a difference line right after it. Cells that cannot be read do not
 * stop the entry: they fall back to zero, to pesos or to rate 1. Accounts and dollar figures come
 * from the look-ups in CuentasAsientoDeposito, so their errors pass straight through to the
 * caller.
 */
#include "treasury/deposits/posting/AsientoDeposito.h"

#include "platform/os/Text.h"

#include <charconv>
#include <optional>

namespace treasury::deposits {

namespace {

using business::RenglonAsiento;
using db::Currency;

// The whole trimmed cell must be one integer: "12" gives 12, while "", "12a" and "1.5" give no
// value, so each caller picks its own fallback.
std::optional<long long> entero(const std::string& t) {
    const std::string_view v = os::trimSpaces(t);
    long long n = 0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return n;
}
// An amount that cannot be read counts as zero instead of failing the entry.
Currency monto(const std::string& t) {
    return Currency::parse(os::trimSpaces(t)).value_or(Currency{});
}

struct Linea {
    const DatosAsientoDeposito& d;
    RenglonAsiento base() const {
        RenglonAsiento r;
        r.ASD_SUCURSAL = d.sucursal;
        r.ASD_CARATULA = d.caratula;
        r.ASD_NROIMPUTACION = 1;
        r.ASD_BAN_FECHAMOVIMIENTO = d.fechaVacia;
        r.ASD_BAN_FECHAVENCIMIENTO = d.fechaVacia;
        return r;
    }
    // Pesos at rate 1.
    void enPesos(RenglonAsiento& r, Currency enMoneda, Currency local) const {
        r.ASD_CODIGOMONEDA = d.pesos;
        r.ASD_TOTALMONEDA = enMoneda;
        r.ASD_CAMBIOMONEDA = Currency::fromUnits(10000);
        r.ASD_TOTAL = local;
    }
    // The dollar amount and its rate come back through the look-up's two output arguments;
    // ASD_TOTAL still carries the peso amount.
    void enDolares(RenglonAsiento& r, const CuentasAsientoDeposito& c, std::int16_t moneda, Currency cambio,
                   Currency local) const {
        Currency cambioDolar, dolares;
        c.dolares(moneda, cambio, local, cambioDolar, dolares);
        r.ASD_CODIGOMONEDA = d.dolaresMoneda;
        r.ASD_TOTALMONEDA = dolares;
        r.ASD_CAMBIOMONEDA = cambioDolar;
        r.ASD_TOTAL = local;
    }
};

// The account a value leaves the cash desk by: cash on the desk's cash account; a customer's cheque or
// coupon on its issuing bank's own account when it has one, else on the desk's account of its kind; the
// company's own ones on the desk's cash or card account; any other class on none.
std::string cuentaValor(const FilaAsientoDeposito& f, std::int16_t moneda, const CuentasAsientoDeposito& c) {
    // An unreadable class becomes 0 and ends with no account, but an unreadable document class or
    // origin also becomes 0, which is a valid case below: a normal cheque, from a customer.
    const long long clase = entero(f.clase).value_or(0), claseDoc = entero(f.claseDoc).value_or(0),
                    origen = entero(f.origen).value_or(0);
    const auto propiaOCaja = [&](const char* clave) {
        std::string cuenta = c.propiaBanco(static_cast<std::int16_t>(entero(f.emisor).value_or(0)));
        return cuenta.empty() ? c.caja(moneda, clave) : cuenta;
    };
    if (clase == 1) return c.caja(moneda, "CAJA_EFECTIVO");
    if (clase == 2 || clase == 10) {
        if (claseDoc != 0 && claseDoc != 1) return {};
        if (origen == 1) return c.caja(moneda, "CAJA_EFECTIVO");
        if (origen != 0) return {};
        return propiaOCaja(claseDoc == 0 ? "CAJA_CHEQUE_NORMAL_TERCEROS" : "CAJA_CHEQUE_DIFERIDO_TERCEROS");
    }
    // The document class must still be 0 or 1 here, though it does not change the key; an origin
    // other than 0 or 1 falls through to the empty account.
    if (clase == 11 || clase == 12) {
        if (claseDoc != 0 && claseDoc != 1) return {};
        if (origen == 0) return propiaOCaja("CAJA_TARJETA");
        if (origen == 1) return c.caja(moneda, "CAJA_TARJETA");
    }
    return {};
}

}  // namespace

// Line numbers count within each key: the bank line and the first value line both carry 1, and a
// difference line repeats the number of its value line.
std::vector<RenglonAsiento> RenglonesAsientoDeposito(const DatosAsientoDeposito& d,
                                                     const std::vector<FilaAsientoDeposito>& filas,
                                                     const CuentasAsientoDeposito& cuentas) {
    const Linea l{d};
    const bool enDolares = d.modo == "2";
    const Currency uno = Currency::fromUnits(10000);
    std::vector<RenglonAsiento> renglones;
    // Room for the largest case: the bank line plus a value and a difference line per row.
    renglones.reserve(1 + 2 * filas.size());
    RenglonAsiento banco = l.base();
    banco.ASD_CLAVELOGICAMODELO = "BANCO_CUENTA";
    banco.ASD_CUENTAFISICA = d.cuentaBanco;
    banco.ASD_NROLINEA = 1;
    if (enDolares) {
        const std::optional<Currency> cambio = Currency::parse(os::trimSpaces(d.cambio));
        l.enDolares(banco, cuentas, d.monedaCuenta, cambio.value_or(uno), d.total);
    } else {
        l.enPesos(banco, d.total, d.total);
    }
    renglones.push_back(banco);
    std::int16_t j = 0;
    for (const FilaAsientoDeposito& f : filas) {
        ++j;
        const std::optional<long long> codigo = entero(f.moneda);
        // A blank or unreadable currency counts as pesos, which also rules out a difference line
        // for the row.
        const std::int16_t moneda = codigo ? static_cast<std::int16_t>(*codigo) : d.pesos;
        const Currency p = monto(f.pesos), m = monto(f.enMoneda);
        Currency r = Currency::parse(os::trimSpaces(f.cambio)).value_or(uno);
        // A zero or negative rate is treated as 1, so such a row gets no difference line either.
        if (r <= Currency{}) r = uno;
        // The setting must be on, the value foreign, its two amounts different, its rate other
        // than 1 and the entry not in dollar mode; if one of these fails, the row is booked by its
        // peso amount alone.
        const bool diferencia = d.diferenciaValores && moneda != d.pesos && m != p && r != uno && !enDolares;
        RenglonAsiento valor = l.base();
        valor.ASD_CLAVELOGICAMODELO = "VALORES";
        valor.ASD_NROLINEA = j;
        valor.ASD_CUENTAFISICA = cuentaValor(f, moneda, cuentas);
        // With a difference the line takes the foreign figure as if it were pesos: 100 at rate
        // 1200, worth 120000 pesos, is booked as 100 and the other 119900 goes to the difference
        // line.
        if (diferencia)
            l.enPesos(valor, m, m);
        else if (!enDolares)
            l.enPesos(valor, p, p);
        else
            l.enDolares(valor, cuentas, moneda, r, p);
        renglones.push_back(valor);
        if (!diferencia) continue;
        RenglonAsiento dif = l.base();
        dif.ASD_CLAVELOGICAMODELO = "DIFERENCIA_COTIZACION";
        dif.ASD_NROLINEA = j;
        // The rate picks the side and the amount below is kept positive: 100 at 1200 gives 119900
        // on "H", while 100 at 0.5, worth 50 pesos, gives 50 on "D".
        dif.ASD_COLUMNA = r > uno ? "H" : "D";
        dif.ASD_CUENTAFISICA = cuentas.diferencia(moneda);
        const Currency importe = m < p ? p - m : m - p;
        l.enPesos(dif, importe, importe);
        renglones.push_back(dif);
    }
    return renglones;
}

}  // namespace treasury::deposits
