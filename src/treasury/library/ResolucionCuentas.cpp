/*
 * Finds ledger accounts by reading one column of a master row through its key, and answers
 * questions about the company's bank accounts. The account resolvers put table, key and column in
 * a Lectura and hand it to the helper cuenta, so a missing row, a null and a failed read look the
 * same to their callers. Some chain two reads, where an empty first answer either leads to a more
 * general row or ends the search. The bank account checks run their own SQL on IEBANCOSCUENTA, and
 * each picks its own answer for a failed read.
 */
#include "treasury/library/ResolucionCuentas.h"

#include "data/config/Conversion.h"
#include "treasury/library/LecturaCuentas.h"
#include "treasury/library/Parametros.h"

namespace treasury {

namespace {

using cuentas::callado;

// An account column by key: "" when the row is missing, the account null or the read fails.
std::string cuenta(data::Session& s, const Lectura& l) {
    return obtenerPorClave(s, l, std::string());
}

// A text key that is compared even when empty (only a row stored with an empty key is then found),
// unlike the keys of the reading shapes, where an empty text stops the reading.
Condicion claveTexto(const char* columna, const std::string& valor) {
    // The column name goes into the SQL as text, so it has to be a constant of the code; only the
    // value is bound.
    return {std::string(columna) + " = ?", {db::Value(valor)}};
}

// The one place that spells the key of IECTACTECODIGOS; the five readers of that table below
// differ only in the column they ask for and in their default.
Lectura ctaCteCodigo(const char* columna, std::int16_t tipoEntidad, std::int32_t codigoCtaCte) {
    return {
        "IECTACTECODIGOS", {{"CCC_TIPOENTIDAD", tipoEntidad}, {"CCC_CODIGOCTACTE", codigoCtaCte}}, columna};
}

}  // namespace

std::string ObtenerCuentaMoneda(data::Session& s, std::int16_t sucursal, std::int16_t moneda,
                                const std::string& clave) {
    Lectura l{"IEMONEDASCTAS", {{"MOC_SUCURSAL", sucursal}, {"MOC_CODIGO", moneda}}, "MOC_CUENTAFISICA"};
    return cuenta(s, l.donde(claveTexto("MOC_CLAVE", clave)));
}

std::string ObtenerCuentaCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja, std::int16_t moneda,
                              const std::string& clave) {
    // The key text is left out of this list and added with claveTexto, so that an empty one still
    // takes part in the search.
    Lectura deLaClave{"IECAJASCTAS",
                      {{"CAC_SUCURSAL", sucursal}, {"CAC_CAJA", caja}, {"CAC_MONEDA", moneda}},
                      "CAC_CUENTAFISICA"};
    std::string c = cuenta(s, deLaClave.donde(claveTexto("CAC_CLAVE", clave)));
    // A failed first read is empty too, so it also falls through to the general account. That one
    // depends on neither currency nor key: a desk without a row for currency 2 gives the same
    // account as for currency 1.
    if (!c.empty()) return c;
    return cuenta(s, {"IECAJAS", {{"CAJ_SUCURSAL", sucursal}, {"CAJ_CODIGO", caja}}, "CAJ_CUENTAFISICA"});
}

std::string ObtenerCuentaBanco(data::Session& s, std::int16_t banco, const std::string& cuentaBancaria) {
    Lectura l{"IEBANCOSCUENTA", {{"BCT_CODIGOBANCO", banco}}, "BCT_CUENTAFISICA"};
    return cuenta(s, l.donde(claveTexto("BCT_CODIGOCTACTE", cuentaBancaria)));
}

std::string ObtenerCuentaPreimpresoBanco(data::Session& s, std::int16_t banco) {
    std::string preimpreso = cuenta(s, {"IEBANCOS", {{"BCO_CODIGO", banco}}, "BCO_CAUT_FORPREIMPRESO"});
    // The column holds the code of an account of this same bank. Without the test for empty,
    // ObtenerCuentaBanco would go on to search for a row stored with an empty code.
    return preimpreso.empty() ? std::string() : ObtenerCuentaBanco(s, banco, preimpreso);
}

std::string ObtenerCuentaTarjeta(data::Session& s, std::int16_t tarjeta) {
    return cuenta(s, {"IETARCREDITO", {{"TAR_CODIGO", tarjeta}}, "TAR_CUENTAFISICA"});
}

std::string ObtenerCuentaAgrupacion(data::Session& s, std::int32_t agrupacion, std::int16_t tipoEntidad,
                                    std::int32_t codigoCtaCte) {
    std::string c = cuenta(s, {"AGRUPACIONES", {{"AGP_CODIGO", agrupacion}}, "AGP_IMPUTACION"});
    return c.empty() ? ObtenerCuentaCtaCteCodigo(s, tipoEntidad, codigoCtaCte) : c;
}

std::string ObtenerCuentaCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte) {
    return cuenta(s, ctaCteCodigo("CCC_CUENTAFISICA", tipoEntidad, codigoCtaCte));
}

std::int16_t ObtenerMonedaCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad,
                                       std::int32_t codigoCtaCte) {
    // The 0 stands for a missing code, a null currency and a failed read alike, so a caller cannot
    // tell these from a stored 0.
    return obtenerPorClave(s, ctaCteCodigo("CCC_MONEDA", tipoEntidad, codigoCtaCte), std::int16_t{0});
}

std::string ObtenerVisionCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte) {
    return obtenerPorClave(s, ctaCteCodigo("CCC_VISIONCTACTE", tipoEntidad, codigoCtaCte), std::string("D"));
}

std::string ObtenerDenominacionCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad,
                                            std::int32_t codigoCtaCte) {
    return cuenta(s, ctaCteCodigo("CCC_DENOMINACION", tipoEntidad, codigoCtaCte));
}

std::string ObtenerCuentaAnticipoCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad,
                                              std::int32_t codigoCtaCte) {
    return cuenta(s, ctaCteCodigo("CCC_ANTICIPOCUENTA", tipoEntidad, codigoCtaCte));
}

std::string ObtenerCuentaCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                                        std::int16_t sucursal) {
    // Type and code are in the key lists of both reads, so an empty one stops the second as well
    // as the first.
    std::string c = cuenta(s, {"IETCOMPROBTCODIGOSUC",
                               {{"CCO_TIPO", tipo}, {"CCO_CODIGO", codigo}, {"CCO_SUCURSAL", sucursal}},
                               "CCO_CUENTAFISICA"});
    if (!c.empty()) return c;
    return cuenta(s, {"IETCOMPROBTCODIGO", {{"TCC_TIPO", tipo}, {"TCC_CODIGO", codigo}}, "TCC_CUENTAFISICA"});
}

std::string ObtenerCuentaClaveDocContable(data::Session& s, std::int16_t sucursal,
                                          const std::string& docContable, const std::string& claveLogica,
                                          const std::string& columna) {
    return cuenta(s, {"IECTBDOCCONTABLESMOD",
                      {{"CTM_SUCURSAL", sucursal},
                       {"CTM_CODIGO", docContable},
                       {"CTM_COLUMNA", columna},
                       {"CTM_CLAVELOGICA", claveLogica}},
                      "CTM_CUENTAFISICA"});
}

bool ExisteCuentaEnOtraCuentaBancaria(data::Session& s, const std::string& banco,
                                      const std::string& cuentaBancaria, const std::string& cuenta) {
    // A text of any other length is answered without reading. The parameter cuenta hides the
    // helper of that name inside this function.
    if (cuenta.size() != cuentas::kLargoCuenta) return false;
    return callado(true, [&] {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE FROM IEBANCOSCUENTA WHERE BCT_CUENTAFISICA = ? LIMIT 2",
            {db::Value(cuenta)});
        // Two rows are enough to decide, since at most one of them can be the bank account given;
        // that is why the query stops at 2.
        if (rs.recordCount() >= 2) return true;
        if (rs.eof()) return false;
        // With a single holder the answer depends on comparing it with the account given. If the
        // bank is not a number above 0 or the account code is empty there is nothing to compare,
        // and the answer is false.
        if (!config::EsNumerico(banco) || cuentaBancaria.empty()) return false;
        std::int16_t dado = config::CIntTexto(banco);
        if (dado <= 0) return false;
        // Bank and code must both match to be the same account: if bank 5 holds it under "001",
        // asking for 5 and "001" gives false, for 5 and "002" true.
        return rs["BCT_CODIGOBANCO"].toInt16() != dado || rs["BCT_CODIGOCTACTE"].toText() != cuentaBancaria;
    });
}

bool EsBancoSinCuentas(data::Session& s, std::int16_t banco, bool soloVivas) {
    return callado(false, [&] {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT BCT_FECHABAJA FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ?", {db::Value(banco)});
        // Without soloVivas a single row is enough to say no, whatever its deletion date.
        if (!soloVivas) return rs.eof();
        // The empty date is a company parameter, compared as yyyymmdd text; the loop ends at the
        // first account that carries it.
        const std::string vacia = ParametroIE(s, "PAR_GEN_FECHASINI").toText();
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& baja = rs["BCT_FECHABAJA"];
            // A null deletion date is not the empty date: such an account does not count as live.
            if (!baja.isNull() && baja.toDate().yyyymmdd() == vacia) return false;
        }
        return true;
    });
}

std::int32_t ContarCuentasBancoFormato(data::Session& s, std::int16_t banco,
                                       const std::string& cuentaBancaria, std::int16_t formato,
                                       std::int16_t& bancoSalida, std::string& cuentaSalida) {
    // The outputs are cleared before the rows are compared, so cuentaSalida must not be the same
    // string object as cuentaBancaria.
    bancoSalida = 0;
    cuentaSalida.clear();
    // The query reads a null format as 0, so a format of 0 would count the accounts that have
    // none.
    if (formato <= 0) return 0;
    try {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE FROM IEBANCOSCUENTA WHERE COALESCE(BCT_CAUT_FORMATO, "
            "0) = ? "
            "ORDER BY BCT_CODIGOBANCO, BCT_CODIGOCTACTE",
            {db::Value(formato)});
        std::int32_t cantidad = 0;
        for (; !rs.eof(); rs.moveNext()) {
            std::int16_t b = rs["BCT_CODIGOBANCO"].toInt16();
            std::string c = rs["BCT_CODIGOCTACTE"].toText();
            // The first row is always taken; later rows replace it only when they differ from the
            // account given. With rows 1 "A", 2 "B" and 3 "C", giving 3 "C" ends on 2 "B", and
            // giving 1 "A" ends on 3 "C"; the count is 3 both times.
            if (cantidad++ == 0 || b != banco || c != cuentaBancaria) {
                bancoSalida = b;
                cuentaSalida = c;
            }
        }
        return cantidad;
    } catch (const std::exception&) {
        // The loop may already have filled the outputs when a later row fails, so they are cleared
        // again.
        bancoSalida = 0;
        cuentaSalida.clear();
        return 0;
    }
}

}  // namespace treasury
