/*
 * Decides which kind of protected ledger account a code is, and whether an accounting document
 * admits an account or a concept group. The helpers in the unnamed namespace do the reads and let
 * errors through; the exported single tests wrap them in callado, so a failed read becomes the
 * default answer, while ClasificarCuentaContable calls them bare and lets the error reach its
 * caller. The tests by currency key share esCuentaMonedaClaves, which reads the accounts and their
 * voucher exceptions in one statement. The session passed to each call supplies the connection,
 * the parameters, the UEN being processed and the remembered answer about the optional difference
 * column.
 */
#include "treasury/library/ClasificacionCuentas.h"

#include "data/config/Conversion.h"
#include "security/Permisos.h"
#include "treasury/library/LecturaCuentas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"
#include "treasury/library/TablasReferencia.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace treasury {

namespace {

using cuentas::callado;
using cuentas::hayFila;
using cuentas::kLargoCuenta;

// The eighteen currency keys whose local-currency accounts are tax accounts, in the order tested.
constexpr std::array<const char*, 18> kClavesImpositivas = {
    "CREDITO_IVA",
    "CREDITO_IVA_NOINSCRIPTO",
    "DEBITO_IVA",
    "DEBITO_IVA_NOINSCRIPTO",
    "RETENCION_IVA12998_COMPRAS",
    "RETENCION_IVA12998_VENTAS",
    "PERCEPCION_IVA3337_COMPRAS",
    "PERCEPCION_IVA3337_VENTAS",
    "RETENCION_GAN2784_COMPRAS",
    "RETENCION_GAN2784_VENTAS",
    "RETENCION_IBB4396_COMPRAS",
    "RETENCION_IBB4396_VENTAS",
    "PERCEPCION_IBB3895_COMPRAS",
    "PERCEPCION_IBB3895_VENTAS",
    "RETENCION_IBBAGRO_COMPRAS",
    "RETENCION_IBBAGRO_VENTAS",
    "RETENCION_IVA18_COMPRAS",
    "RETENCION_IVA18_VENTAS",
};
// The VAT keys: the first four.
constexpr std::size_t kClavesIva = 4;

// The logical keys of model lines whose accounts are tax accounts.
constexpr const char* kClavesModeloImpositivas =
    "'IVA', 'RETENCION_B4396', 'RETENCION_G2784', 'INGRESOS_BRUTOS', 'IVA_NO_INSCRIPTO', 'IVA_PERCEPCION', "
    "'IB_PERCEPCION', 'IMPUESTOS_INTERNOS', 'IVA_ACRECENTAMIENTO', 'RETENCION_GANANCIAS', "
    "'RETENCION_INGRESOS_BRUTOS', 'RETENCION_IVA', 'RETENCION_BAGRO', 'RETENCION_I18', 'IVA_SERVICIOS', "
    "'RETENCION_IVA_NOINSCRIPTO', 'RETENCION_IVA_SUSPENDIDO'";

// The voucher an exception is asked for; none when the type or the code is empty.
struct Comprobante {
    // Both members are references, so the strings must outlive this object. The callers here build
    // it from their own parameters and use it before they return.
    const std::string& tipo;
    const std::string& codigo;
    bool dado() const { return !tipo.empty() && !codigo.empty(); }
};

// An exception row releases its account for the voucher when it names the voucher and was set for any
// branch of entry (0) or for the UEN being processed.
Condicion excepcionAplica(const data::Session& s, const Comprobante& c) {
    // The values follow the order of the placeholders: type, code, UEN. A row with origin 3
    // applies only while GLO_UenProceso is 3, a row with origin 0 applies under any UEN, and a
    // negative origin matches neither branch of the OR.
    return {
        "MOB_TIPOCOMPROBANTE = ? AND MOB_CODIGOCOMPROBANTE = ? AND (MOB_ORIGENSUCURSAL = 0 OR "
        "(MOB_ORIGENSUCURSAL > 0 AND MOB_ORIGENSUCURSAL = ?))",
        {db::Value(c.tipo), db::Value(c.codigo), db::Value(s.GLO_UenProceso)}};
}

// A branch above 0 limits a reading to that branch's settings.
Lectura& deLaSucursal(Lectura& l, const char* columna, std::int16_t sucursal) {
    // Changes the reading it receives and returns that same object, so a call can be chained with
    // donde or passed straight to hayFila. With 0 or a negative branch the reading stays as it
    // was.
    if (sucursal > 0) l.claves.push_back({columna, sucursal});
    return l;
}

// Checks the length alone; the characters are not looked at, so a text of the right length that is
// no number also goes on to the reads.
bool esCuenta(const std::string& cuenta) {
    return cuenta.size() == kLargoCuenta;
}

std::int16_t monedaPesos(const data::Session& s) {
    return ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
}

// Whether one of the keys (asked in order) makes the account the currency's account: some row of the
// key holds it and, with a voucher, none of the key's rows that hold it is released. One read for all
// the keys; the answer is the same as asking them one by one.
bool esCuentaMonedaClaves(data::Session& s, std::int16_t sucursal, std::int16_t moneda,
                          std::span<const char* const> claves, const std::string& cuenta,
                          const Comprobante& c) {
    // Without keys the statement would end in an empty IN list, which is not valid SQL, so that
    // case is answered before any text is built.
    if (cuenta.empty() || claves.empty()) return false;
    db::Params p;
    std::string sql = "SELECT MOC_CLAVE, ";
    // The exception count is a subquery in the select list, so its placeholders come before those
    // of the WHERE clause. Its values must therefore enter the list first, and the currency and
    // account are appended after them.
    if (c.dado()) {
        Condicion aplica = excepcionAplica(s, c);
        sql +=
            "(SELECT COUNT(*) FROM IEMONEDASCTASCBTES WHERE MOB_SUCURSAL = MOC_SUCURSAL AND MOB_CODIGO = "
            "MOC_CODIGO AND MOB_CLAVE = MOC_CLAVE AND " +
            aplica.sql + ")";
        p = aplica.valores;
    } else {
        // Without a voucher the column is a constant 0 under the same alias, so the loop below
        // works unchanged and finds no row released.
        sql += "0";
    }
    sql +=
        " AS EXCEPCIONES FROM IEMONEDASCTAS WHERE MOC_CODIGO = ? AND MOC_CUENTAFISICA = ? AND MOC_CLAVE IN (";
    p.insert(p.end(), {db::Value(moneda), db::Value(cuenta)});
    // Adds one placeholder and one value per key in the same pass, which keeps both in step
    // however many keys are given.
    for (std::size_t i = 0; i < claves.size(); ++i) {
        sql += i == 0 ? "?" : ", ?";
        p.push_back(db::Value(std::string(claves[i])));
    }
    sql += ")";
    if (sucursal > 0) {
        // The branch placeholder closes the text, so its value has to be the last one pushed.
        sql += " AND MOC_SUCURSAL = ?";
        p.push_back(db::Value(sucursal));
    }
    db::RecordSet rs = conexionLectura(s).query(sql, p);
    // The rows arrive in no stated order, so each key goes over the whole set again from the first
    // row. Say key X has two rows holding the account, with counts 0 and 1: X is released and does
    // not count. If the next key Y has one row with count 0, the answer is true because of Y.
    for (const char* clave : claves) {
        bool tiene = false, liberada = false;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            if (rs["MOC_CLAVE"].toText() != clave) continue;
            tiene = true;
            // One released row is enough to release the key, even if its other rows have no
            // exception, so the flag is kept once set.
            liberada = liberada || rs["EXCEPCIONES"].toInt32Or(0) > 0;
        }
        if (tiene && !liberada) return true;
    }
    return false;
}

// Whether the voucher has a local-currency exception under any key (items and model lines).
bool liberadaImpositiva(data::Session& s, std::int16_t sucursal, const Comprobante& c) {
    // The account is not part of this condition: an exception the voucher has on another
    // local-currency account releases the items and model lines as well. The callers ask only when
    // a voucher was given.
    Lectura l{"IEMONEDASCTASCBTES", {{"MOB_CODIGO", monedaPesos(s)}}};
    return hayFila(s, deLaSucursal(l, "MOB_SUCURSAL", sucursal).donde(excepcionAplica(s, c)));
}

bool cuentaImpositivaItem(data::Session& s, std::int16_t sucursal, const std::string& cuenta,
                          const Comprobante& c) {
    if (cuenta.empty()) return false;
    Lectura l{"ITEMSCOMPROBANTES", {{"ITC_IMPUTACION", cuenta}}};
    l.donde({"SUBSTR(ITC_ACUMULADOR, 1, 1) IN ('I', 'A', 'P')", {}});
    // The item is looked up before the exceptions, so an account that is on no tax item costs a
    // single read.
    if (!hayFila(s, deLaSucursal(l, "ITC_UEN", sucursal))) return false;
    return !c.dado() || !liberadaImpositiva(s, sucursal, c);
}

bool cuentaImpositivaModelo(data::Session& s, std::int16_t sucursal, const std::string& cuenta,
                            const Comprobante& c) {
    // An empty account is refused here because the exported wrapper does not check it.
    if (cuenta.empty()) return false;
    // The balancing-difference account is compared in the same statement, from the parameter row.
    Lectura l{
        "IECTBDOCCONTABLESMOD, IEPARAMETROS", {{"CTM_CUENTAFISICA", cuenta}}, "COUNT(*) AS CANTIDADENTRADAS"};
    // The two tables are listed without a join condition, so every matching model line is paired
    // with every parameter row. That can inflate the count but not change the answer, since only
    // more than 0 matters. The key list is a constant of this code, so it is joined into the text
    // and not passed as values.
    l.donde({std::string("LENGTH(CTM_CUENTAFISICA) = 35 AND COALESCE(CTM_CUENTAFISICA, '') <> "
                         "COALESCE(PAR_CTB_CUENTADIFERENCIA, '') AND CTM_CLAVELOGICA IN (") +
                 kClavesModeloImpositivas + ")",
             {}});
    if (primerValor(s, deLaSucursal(l, "CTM_SUCURSAL", sucursal)).value_or(db::Value(0)).toInt32() <= 0)
        return false;
    return !c.dado() || !liberadaImpositiva(s, sucursal, c);
}

bool cuentaBancaria(data::Session& s, const std::string& cuenta) {
    Lectura l{"IEBANCOSCUENTA", {{"BCT_CUENTAFISICA", cuenta}}};
    // One row with another class is enough: an account with one row of class 90 and one of class 1
    // is a bank account.
    return hayFila(s, l.donde({"COALESCE(BCT_CLASECUENTA, 0) NOT IN (0, 90)", {}}));
}

bool cuentaCaja(data::Session& s, const std::string& cuenta) {
    // The second table is read only when the first holds no row for the account.
    return hayFila(s, {"IECAJASCTAS", {{"CAC_CUENTAFISICA", cuenta}}}) ||
           hayFila(s, {"IECAJAS", {{"CAJ_CUENTAFISICA", cuenta}}});
}

bool cuentaCtaCte(data::Session& s, const std::string& cuenta) {
    return hayFila(s, {"AGRUPACIONES", {{"AGP_IMPUTACION", cuenta}}}) ||
           hayFila(s, {"IECTACTECODIGOS", {{"CCC_CUENTAFISICA", cuenta}}});
}

// The last argument says how many keys of the list to test, counted from the start. Left out, all
// the keys are tested, and then the items and the model lines; the tests stop at the first that
// holds.
bool cuentaImpositiva(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                      const Comprobante& c, std::size_t claves = kClavesImpositivas.size()) {
    // The prefix works because the VAT keys stand first in the array: with 4 it covers CREDITO_IVA
    // to DEBITO_IVA_NOINSCRIPTO. Reordering the array or inserting a key among them would change
    // what EsCuentaIva accepts.
    if (esCuentaMonedaClaves(s, sucursal, monedaPesos(s), std::span(kClavesImpositivas).first(claves), cuenta,
                             c))
        return true;
    if (claves < kClavesImpositivas.size()) return false;  // the VAT test stops at its keys
    return cuentaImpositivaItem(s, sucursal, cuenta, c) || cuentaImpositivaModelo(s, sucursal, cuenta, c);
}

bool cuentaMonedaClave(data::Session& s, std::int16_t sucursal, const char* clave, const std::string& cuenta,
                       const Comprobante& c) {
    // The shared test takes a span, so the single key is put in a one-element array that lives
    // until the call returns.
    const std::array<const char*, 1> claves{clave};
    return esCuentaMonedaClaves(s, sucursal, monedaPesos(s), claves, cuenta, c);
}

// Whether this database has the second balancing-difference account: asked once per load of the
// parameters (IECargarParametros forgets the answer).
bool tieneCuentaDiferenciaBM(data::Session& s) {
    // The optional is empty until the first question. If the count raises an error nothing is
    // assigned, and the next call asks again.
    if (!s.ExisteCuentaDiferenciaBM)
        s.ExisteCuentaDiferenciaBM = ContarColumnasBase(s.conexion.get(), "PAR_CTB_CUENTADIFERENCIABM") > 0;
    return *s.ExisteCuentaDiferenciaBM;
}

bool cuentaAutomatica(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                      const Comprobante& c) {
    // The voucher matters only for this key; the difference accounts below are compared without
    // looking at exceptions.
    if (cuentaMonedaClave(s, sucursal, "FACTURAS_A_PAGAR", cuenta, c)) return true;
    const db::Value diferencia = ParametroIE(s, "PAR_CTB_CUENTADIFERENCIA");
    if (!diferencia.isNull() && diferencia.toText() == cuenta) return true;
    // The column must be known to exist before its parameter is asked for, as some databases do
    // not have it.
    if (!tieneCuentaDiferenciaBM(s)) return false;
    const db::Value bm = ParametroIE(s, "PAR_CTB_CUENTADIFERENCIABM");
    // A null difference account is neither equal to nor different from the account.
    return !bm.isNull() && bm.toText() == cuenta && !diferencia.isNull() && diferencia.toText() != cuenta;
}

std::string tipoCuentaRechazo(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                              const Comprobante& c) {
    // An account held under both keys answers "D", because the debtors' key is tested first.
    if (cuentaMonedaClave(s, sucursal, "DEUDORES_CHEQUES_RECHAZADOS", cuenta, c)) return "D";
    if (cuentaMonedaClave(s, sucursal, "ACREEDORES_CHEQUES_RECHAZADOS", cuenta, c)) return "A";
    return {};
}

}  // namespace

std::string ClasificarCuentaContable(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                                     const std::string& tipoComprobante, const std::string& codigoComprobante,
                                     const std::string& mascara) {
    // A wrong length or an empty mask ends here, before any read. No callado surrounds what
    // follows: an error must not look like an account of no protected kind.
    if (!esCuenta(cuenta) || mascara.empty()) return {};
    const Comprobante c{tipoComprobante, codigoComprobante};
    using Prueba = std::function<bool()>;
    // The position in this array is the position in the mask, so the order is part of the contract
    // with every caller's mask. The entries are functions so that a test reads nothing until its
    // letter asks for it; they capture by reference and are used only within this call.
    const std::array<std::pair<const char*, Prueba>, 6> pruebas{{
        {"B", [&] { return cuentaBancaria(s, cuenta); }},
        {"J", [&] { return cuentaCaja(s, cuenta); }},
        {"C", [&] { return cuentaCtaCte(s, cuenta); }},
        {"I", [&] { return cuentaImpositiva(s, cuenta, sucursal, c); }},
        {"A", [&] { return cuentaAutomatica(s, cuenta, sucursal, c); }},
        {"R", [&] { return !tipoCuentaRechazo(s, cuenta, sucursal, c).empty(); }},
    }};
    // The loop ends with the shorter of the two, so "NNS" asks only for the current-account test.
    // With "NSSSSS" an account that is both a cash desk's and a tax account answers "J", and the
    // tax tables are not read. Only a capital S asks for a test.
    for (std::size_t i = 0; i < pruebas.size() && i < mascara.size(); ++i)
        if (mascara[i] == 'S' && pruebas[i].second()) return pruebas[i].first;
    return {};
}

business::ClasificarCuenta ClasificadorCuentaContable(data::Session& s, std::int16_t sucursal,
                                                      std::string tipoComprobante,
                                                      std::string codigoComprobante, std::string mascara) {
    // The session is captured by reference and must outlive the returned function. The texts are
    // moved into it, so it can be kept after the caller's strings are gone. Each call classifies
    // afresh and passes on the error of a failed read.
    return [&s, sucursal, tipo = std::move(tipoComprobante), codigo = std::move(codigoComprobante),
            mascara = std::move(mascara)](const std::string& cuenta) {
        return ClasificarCuentaContable(s, cuenta, sucursal, tipo, codigo, mascara);
    };
}

bool EsCuentaBancaria(data::Session& s, const std::string& cuenta) {
    // The length is checked first, so a text that cannot be an account opens no read; callado then
    // gives its first argument, false, when the read fails.
    return esCuenta(cuenta) && callado(false, [&] { return cuentaBancaria(s, cuenta); });
}

bool EsCuentaCaja(data::Session& s, const std::string& cuenta) {
    return esCuenta(cuenta) && callado(false, [&] { return cuentaCaja(s, cuenta); });
}

bool EsCuentaCtaCte(data::Session& s, const std::string& cuenta) {
    return esCuenta(cuenta) && callado(false, [&] { return cuentaCtaCte(s, cuenta); });
}

bool EsCuentaImpositiva(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                        const std::string& tipoComprobante, const std::string& codigoComprobante) {
    return esCuenta(cuenta) && callado(false, [&] {
               // The braces build a Comprobante that refers to this function's parameters, which
               // live until callado has run the function.
               return cuentaImpositiva(s, cuenta, sucursal, {tipoComprobante, codigoComprobante});
           });
}

bool EsCuentaIva(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                 const std::string& tipoComprobante, const std::string& codigoComprobante) {
    return esCuenta(cuenta) && callado(false, [&] {
               // With only the VAT keys asked for, the items and the model lines are left out: an
               // account that is tax only through one of those is not a VAT account here.
               return cuentaImpositiva(s, cuenta, sucursal, {tipoComprobante, codigoComprobante}, kClavesIva);
           });
}

bool EsCuentaMonedaClave(data::Session& s, std::int16_t sucursal, std::int16_t moneda,
                         const std::string& clave, const std::string& cuenta,
                         const std::string& tipoComprobante, const std::string& codigoComprobante) {
    // No length test here, so an account of another length is still looked up as it stands.
    if (clave.empty() || cuenta.empty()) return false;
    return callado(false, [&] {
        // The array holds a pointer into clave, which stays valid because clave outlives the call.
        const std::array<const char*, 1> claves{clave.c_str()};
        return esCuentaMonedaClaves(s, sucursal, moneda, claves, cuenta,
                                    {tipoComprobante, codigoComprobante});
    });
}

bool EsCuentaImpositivaItem(data::Session& s, std::int16_t sucursal, const std::string& cuenta,
                            const std::string& tipoComprobante, const std::string& codigoComprobante) {
    // The length is not checked here either; the inner test refuses only an empty account.
    return callado(false, [&] {
        return cuentaImpositivaItem(s, sucursal, cuenta, {tipoComprobante, codigoComprobante});
    });
}

bool EsCuentaImpositivaModelo(data::Session& s, std::int16_t sucursal, const std::string& cuenta,
                              const std::string& tipoComprobante, const std::string& codigoComprobante) {
    // An account of another length is read too but finds no row, since the statement itself
    // demands 35 characters.
    return callado(false, [&] {
        return cuentaImpositivaModelo(s, sucursal, cuenta, {tipoComprobante, codigoComprobante});
    });
}

bool EsCuentaAutomatica(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                        const std::string& tipoComprobante, const std::string& codigoComprobante) {
    // A failure in any of the reads, the column question included, makes the whole answer false,
    // even if only the later comparisons were affected.
    return esCuenta(cuenta) && callado(false, [&] {
               return cuentaAutomatica(s, cuenta, sucursal, {tipoComprobante, codigoComprobante});
           });
}

std::string ObtenerTipoCuentaRechazo(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                                     const std::string& tipoComprobante,
                                     const std::string& codigoComprobante) {
    if (!esCuenta(cuenta)) return {};
    return callado(std::string(), [&] {
        // An empty text can mean that neither key holds the account, that the voucher releases it,
        // or that a read failed; the caller cannot tell these apart.
        return tipoCuentaRechazo(s, cuenta, sucursal, {tipoComprobante, codigoComprobante});
    });
}

bool EsCuentaExplotacion(data::Session& s, const std::string& cuenta) {
    if (!esCuenta(cuenta)) return false;
    Lectura l{"EXPLOTACIONESCUENTA", {{"EXC_IMPUTACION", cuenta}}};
    // A null switch is read as 0, so a row where it was not filled in counts as in use.
    return existePorClave(s, l.donde({"COALESCE(EXC_DESHABILITADO, 0) = 0", {}}));
}

bool EsCuentaAjusteInflacion(data::Session& s, const std::string& cuenta, std::uint8_t modo) {
    if (!esCuenta(cuenta)) return false;
    return callado(false, [&] {
        const db::Value sucursalEmpresa = DatoEmpresa(s, "EMP_CODSUCURSAL");
        // A company row without a branch code gives branch 0, and the account lookups and the
        // behaviour option below then use 0.
        const std::int16_t central = sucursalEmpresa.isNull() ? std::int16_t{0} : sucursalEmpresa.toInt16();
        const std::int16_t pesos = monedaPesos(s);
        auto esDeClave = [&](const char* clave) {
            return cuenta == ObtenerCuentaMoneda(s, central, pesos, clave);
        };
        // Mode 1 asks only for the first key, mode 2 only for the second, and mode 0 or 3 for
        // both. When the first key matches, the second account is not looked up.
        const bool ajuste = modo != 2 && esDeClave("AJUSTE_POR_INFLACION");
        if (ajuste || (modo != 1 && esDeClave("DESAJUSTE_POR_INFLACION"))) return true;
        // Reached when no key's account matched. From here on the mode plays no part: modes 1 and
        // 2 get the same answer for the same account type.
        const std::string opcion = permisos::ObtenerParametroComportamiento(s, central, 126);
        // A row with a null type yields 0, while a missing row yields no value at all; the two
        // must stay apart, since type 0 is accepted under options "3" and "4".
        std::optional<db::Value> tipoCuenta = primerValor(
            s,
            {"IECTBPLANCUENTAS", {{"CTA_CODIGOCUENTA", cuenta}}, "COALESCE(CTA_TIPOCTA, 0) AS CTA_TIPOCTA"});
        if (!tipoCuenta) return false;  // not in the chart
        const std::int32_t tipo = tipoCuenta->toInt32();
        // With option "3", type 12 is accepted and type 25 refused; with any other option, an
        // empty one included, it is the reverse.
        if (opcion == "3" || opcion == "4") return tipo == 0 || tipo == 2 || (tipo >= 11 && tipo <= 20);
        return tipo == 1 || tipo == 3 || (tipo >= 21 && tipo <= 30);
    });
}

bool EsCuentaPermitidaDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                                  std::uint8_t tablaContable, const std::string& cuenta, std::string& columna,
                                  std::string& uso) {
    if (!esCuenta(cuenta) || docContable.empty()) return false;
    // Cleared only after the arguments passed the check, and before the read, so a refusal from
    // here on does not leave the values of an earlier call in the outputs.
    columna.clear();
    uso.clear();
    data::Recordset filas;
    AbrirCuentaDocContable(s, sucursal, docContable, tablaContable, filas);
    if (!filas) return false;  // not read: refused, not taken for a document without rows
    return callado(false, [&] {
        db::RecordSet& rs = *filas;
        if (rs.eof()) return true;  // the document restricts no account on that table
        // Remembers an entry that admits every account without ending the loop, because a later
        // row may name this very account and fix its side and use. With such an entry first and
        // the account second, the outputs come from the second; with the first alone, the answer
        // is true and both outputs stay empty.
        bool permitida = false;
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& entrada = rs["CTC_CUENTAFISICA"];
            // An entry that is null or of another length admits nothing, yet it is a row: a
            // document with only such entries refuses every account.
            if (entrada.isNull() || entrada.toText().size() != kLargoCuenta) continue;
            if (!config::EsNumerico(entrada.toText())) {
                permitida = true;  // an entry that is no account code admits every account
                continue;
            }
            if (entrada.toText() != cuenta) continue;
            if (!rs["CTC_COLUMNA"].isNull()) columna = rs["CTC_COLUMNA"].toText();
            if (rs["CTC_TIPOUSO"].toInt32Or(0) == 1) uso = "O";
            // The first exact match decides; later rows for the same account are not looked at, so
            // their side and use have no effect.
            return true;
        }
        return permitida;
    });
}

bool EsGrupoPermitidoDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                                 std::uint8_t tablaContable, std::int16_t grupo, std::string& columna,
                                 std::string& uso) {
    if (docContable.empty()) return false;
    // As with the accounts, an empty document leaves the outputs untouched and anything later
    // starts them empty.
    columna.clear();
    uso.clear();
    data::Recordset filas;
    AbrirGrupoDocContable(s, sucursal, docContable, tablaContable, filas);
    if (!filas) return false;  // not read: refused, not taken for a document without rows
    return callado(false, [&] {
        db::RecordSet& rs = *filas;
        if (rs.eof()) return true;  // the document restricts no group on that table
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& g = rs["CTG_GRUPOCONCEPTOS"];
            // No entry here admits every group: a row with a null group is passed over, but it
            // still makes the document a restricted one.
            if (g.isNull() || g.toInt32() != grupo) continue;
            if (!rs["CTG_COLUMNA"].isNull()) columna = rs["CTG_COLUMNA"].toText();
            if (rs["CTG_TIPOUSO"].toInt32Or(0) == 1) uso = "O";
            // The first row of the group supplies the side and the use, and duplicates after it
            // are ignored.
            return true;
        }
        return false;
    });
}

}  // namespace treasury
