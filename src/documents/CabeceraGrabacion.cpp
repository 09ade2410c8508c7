/*
 * Fills the positional record of a treasury document from its boxes, lookups and amounts, the
 * array index being the position. The full header reads its own boxes and delegates the dates,
 * desk, reference and lookups to the reader of the shared positions, which in turn starts from the
 * operator and code ones. Amounts and rate go in as text, while observations, currency and the
 * rate's text also travel outside the array. Positions not set here are left to each document.
 */
#include "documents/CabeceraGrabacion.h"

#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/PosicionesCaratula.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

namespace documents {

namespace {

constexpr const char* kFechaGrabacion = "DD/MM/AAAA";
// The run-time error of a division by zero.
constexpr std::int32_t kErrorDivisionPorCero = 11;

// Replaces only Null: an empty text stays as it is.
db::Value conDefecto(const db::Value& v, const char* defecto) {
    return v.isNull() ? db::Value(defecto) : v;
}

}  // namespace

// Code "3" gives "3" whatever the type holds; code "0" or Null with type "2" gives "2"; both Null
// give "0".
db::Value TipoEntidadCaratula(const data::Recordset* codComprobante, const data::Recordset* tipComprobante) {
    db::Value entidad = conDefecto(data::CampoSiHay(codComprobante, "TCC_TIPOENTIDAD"), "0");
    if (entidad.toText() == "0") {
        const db::Value tipo = data::CampoSiHay(tipComprobante, "TCB_TIPOENTIDAD");
        if (!tipo.isNull()) entidad = tipo;
    }
    return entidad;
}

void LeerPosicionesCodigo(const CamposCabeceraCodigo& k, std::array<db::Value, 42>& v) {
    const auto valor = [&](ui::Control& control, const char* formato = "") {
        return db::Value(forms::CMObtieneValorControl(k.form, control, false, false, formato));
    };
    // Runs before the assignments below, so a position written by both ends with the value given
    // here.
    PosicionesOperadorCodigo(k.s, k.operador, k.codComprobante, v);
    v[3] = valor(k.fechaIngreso, kFechaGrabacion);
    v[6] = TipoEntidadCaratula(k.codComprobante, k.tipComprobante);
    v[11] = valor(k.caja);
    v[12] = valor(k.fechaCaja, kFechaGrabacion);
    v[15] = data::CampoSiHay(k.docContable, "CTD_DOCCONTABLE");
    v[17] = data::CampoSiHay(k.docContable, "CTD_SUBDIARIO");
    v[26] = data::CampoSiHay(&k.s.GLO_EmpresaIE, "EMP_APROPIACIONIVA");
    v[27] = valor(k.referencia);
}

CabeceraCaratula LeerCabeceraGrabacion(const CamposCabeceraGrabacion& k, const ImportesCabeceraGrabacion& i) {
    CabeceraCaratula c;
    auto& v = c.caratula;
    const auto valor = [&](ui::Control& control, const char* formato = "") {
        return db::Value(forms::CMObtieneValorControl(k.form, control, false, false, formato));
    };
    const auto codigo = [&](const char* columna) { return data::CampoSiHay(k.codComprobante, columna); };
    v[1] = valor(k.uen);
    LeerPosicionesCodigo({k.form, k.s, k.fechaIngreso, k.caja, k.fechaCaja, k.referencia, k.operador,
                          k.codComprobante, k.tipComprobante, k.docContable},
                         v);
    // Unit at width 5 and code at width 10 are joined without a separator, so the widths alone
    // tell them apart. A box that yields no number counts as 0.
    if (i.aCuentas)
        v[19] = db::Value(CerosCopia(NumeroCopia(k.uenCuenta.value()).value_or(0), 5) +
                          CerosCopia(NumeroCopia(k.codigoCuenta.value()).value_or(0), 10));
    v[20] = db::Value(i.aCuentas ? k.nombre.text() : std::string(os::trimSpaces(k.nombre.text())));
    v[21] = valor(k.domicilio);
    v[22] = conDefecto(data::CampoSiHay(k.codigoPostal, "CPT_CODIGO"), "0");
    v[23] = valor(k.iva);
    v[24] = db::Value(k.cuit.unFmtText());
    v[25] = valor(k.agrupacion);
    c.observaciones = i.observaciones;
    // The default stands in only when the voucher code's own column is Null or absent; a document
    // not paid to an account leaves the position unset.
    if (i.aCuentas) v[29] = conDefecto(codigo("TCC_CODIGOCTACTE"), i.codigoCtaCteDefecto);
    v[31] = db::Value(i.moneda);
    c.extranjera = i.extranjera;
    // Checked before the division below. A document in local currency may carry rate 0, since it
    // never divides.
    if (i.extranjera && i.cambio == db::Currency())
        throw config::ErrorEjecucion(
            kErrorDivisionPorCero, std::string("División por cero: la cotización ") + i.documento + " es 0");
    // A foreign total of 2500 in pesos at rate 1000 puts 2.5 in positions 33 and 35 and keeps 2500
    // in 34; in local currency all three are equal.
    const db::Currency enMoneda = i.extranjera ? db::divideHalfEven(i.local, i.cambio) : i.local;
    v[32] = db::Value(i.cambio.toString());
    // to_string widens the 8-bit state to an int, so 1 is stored as the digit "1" and not as a
    // character code.
    v[33] = db::Value(enMoneda.toString());
    v[34] = db::Value(i.local.toString());
    v[35] = db::Value(enMoneda.toString());
    v[36] = db::Value("1");
    v[37] = db::Value(std::to_string(i.imputacion));
    v[38] = valor(k.pagoAnticipado);
    v[39] = db::Value("1");
    c.moneda = i.moneda;
    // The rate's text comes as the caller wrote it, apart from the one position 32 derives from
    // the amount.
    c.cambio = i.cambioTexto;
    return c;
}

}  // namespace documents
