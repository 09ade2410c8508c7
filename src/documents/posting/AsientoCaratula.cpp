/*
 * Turns the lines of a treasury document into the header and input lines of its journal entry and
 * hands both to the engine. The Leer functions copy recordset fields or grid cells into plain
 * records, and the Renglon functions turn one such record into one entry line with its key, side,
 * account and amounts. ArmarAsientoCaratula runs the line builders in a fixed order through one
 * ContextoAsiento, which supplies the session, branch, date and peso currency.
 * GrabarAsientoCaratula builds everything first and writes afterwards, so a builder that throws
 * stops the save before the engine is called.
 */
#include "documents/posting/AsientoCaratula.h"

#include "business/CuentaContable.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <stdexcept>
#include <utility>

namespace documents {

namespace {

using business::RenglonAsiento;
using db::Currency;

const Currency kUno = Currency::fromUnits(Currency::kScale);

// A text that NumeroCopia gives no number for yields `siFalta`, so unreadable cells become 0
// unless the caller names another value, as the advance's account code does.
long long entero(const std::string& t, long long siFalta = 0) {
    return NumeroCopia(t).value_or(siFalta);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// Reads through CampoSiHay because the code, type and accounting document rows may be missing;
// LeerCodigoAsiento relies on this to return empty fields for them.
std::string texto(data::Recordset& rs, const char* columna) {
    const db::Value v = data::CampoSiHay(&rs, columna);
    return v.toText();
}
// An empty result, not 0, marks a cell without a number; the line builders replace it with the
// peso currency through value_or.
std::optional<std::int16_t> moneda(const std::string& t) {
    const std::optional<long long> n = NumeroCopia(t);
    if (!n) return std::nullopt;
    return static_cast<std::int16_t>(*n);
}
// A grid's "yyyymmdd" date; the empty date when it holds none.
db::DateTime fechaGrilla(const std::string& t, const db::DateTime& vacia) {
    // "20240315" is rearranged to "15/03/2024" before parsing. A text of another length, or eight
    // characters that form no date, gives `vacia` instead of an error.
    if (t.size() != 8) return vacia;
    return db::DateTime::parse(t.substr(6, 2) + "/" + t.substr(4, 2) + "/" + t.substr(0, 4)).value_or(vacia);
}
// The voucher a grid row pays, in the columns shared by every grid (type, code, letter, point of sale
// and number from `desde`).
ComprobanteAsiento comprobante(const CeldaAsiento& v, int desde) {
    // Five consecutive columns are read: from 5 they are columns 5 to 9 (current-account grid),
    // from 4 columns 4 to 8 (sundry grid). Branch, carátula, UEN and account are left for the
    // caller to fill, because their columns differ between grids.
    const auto celda = [&](int columna) { return v(columna, ""); };
    ComprobanteAsiento ci;
    ci.tipo = celda(desde);
    ci.codigo = celda(desde + 1);
    ci.letra = celda(desde + 2);
    ci.puntoVenta = static_cast<std::int16_t>(entero(celda(desde + 3)));
    ci.numero = static_cast<std::int32_t>(entero(celda(desde + 4)));
    return ci;
}
// The voucher with its date, as the entry lookup takes it.
ComprobanteAsiento conFecha(const ContextoAsiento& k, ComprobanteAsiento c, const std::string& fecha) {
    // The voucher is taken by value, so the date is set on a copy and the caller's record stays as
    // it was read.
    c.fecha = FechaComprobanteAsiento(k, fecha);
    return c;
}

}  // namespace

CodigoAsiento LeerCodigoAsiento(data::Recordset& codComprobante, data::Recordset& tipComprobante,
                                data::Recordset& docContable) {
    CodigoAsiento c;
    c.tipoEntidad = static_cast<std::int16_t>(entero(texto(codComprobante, "TCC_TIPOENTIDAD")));
    // A code row that is missing, blank or 0 in its entity type takes the one of the voucher type;
    // if that has none either, the type stays 0.
    if (c.tipoEntidad == 0)
        c.tipoEntidad = static_cast<std::int16_t>(entero(texto(tipComprobante, "TCB_TIPOENTIDAD")));
    c.tipo = texto(codComprobante, "TCC_TIPO");
    c.codigo = texto(codComprobante, "TCC_CODIGO");
    c.docContable = texto(docContable, "CTD_DOCCONTABLE");
    c.claseMov = static_cast<std::uint8_t>(entero(texto(codComprobante, "TCC_CLASEMOV")));
    c.codigoCtaCte = texto(codComprobante, "TCC_CODIGOCTACTE");
    return c;
}

business::CabeceraAsiento CabeceraAsientoCaratula(const ContextoAsiento& k, std::int32_t asiento,
                                                  const CodigoAsiento& codigo,
                                                  const std::string& referencia) {
    business::CabeceraAsiento c;
    c.ASE_NUMEROASIENTOINT = asiento;
    c.ASE_FECHA = k.fecha;
    c.ASE_SUCURSAL = k.sucursal;
    c.ASE_CARATULA = k.caratula;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = codigo.tipoEntidad;
    c.ASE_TIPOCONCTACTE = codigo.tipo;
    c.ASE_CONCEPTOCTACTE = codigo.codigo;
    c.ASE_DOCCONTABLE = codigo.docContable;
    c.ASE_REFERENCIA = referencia;
    c.ASE_TIPOASIENTO = 1;
    // The load date comes from the session, while ASE_FECHA above holds the document's own date;
    // the two may differ.
    c.ASE_FECHACARGA = k.s.GLO_FechaResto;
    c.ASE_CLASEMOV = codigo.claseMov;
    return c;
}

// The columns written as numbers here are fixed for the current-account grids, while those taken
// from `c` change with the grid's layout. A new layout therefore needs only its own
// ColumnasCtaCteAsiento, provided it keeps the fixed columns in place.
CuotaAsiento LeerCuotaAsiento(const CeldaAsiento& v, const ColumnasCtaCteAsiento& c) {
    const auto celda = [&](int columna) { return v(columna, ""); };
    CuotaAsiento q;
    q.lado = celda(c.dh);
    q.agrupacion = static_cast<std::int32_t>(entero(celda(12)));
    q.tipoEntidad = static_cast<std::int16_t>(entero(celda(1)));
    q.codigoCtaCte = static_cast<std::int32_t>(entero(celda(4)));
    q.moneda = moneda(celda(c.moneda));
    q.cambio = TasaCelda(celda(c.cambio));
    q.pago = MontoCelda(celda(c.pago));
    q.comprobante = comprobante(v, 5);
    q.comprobante.sucursal = static_cast<std::int16_t>(entero(celda(c.sucursalCaratula)));
    q.comprobante.caratula = static_cast<std::int32_t>(entero(celda(c.caratula)));
    q.comprobante.uen = static_cast<std::int16_t>(entero(celda(2)));
    q.comprobante.cuenta = static_cast<std::int32_t>(entero(celda(3)));
    // The date stays as text here; conFecha turns it into a date only when the line is built,
    // since that needs the context.
    q.fecha = v(13, "DD/MM/AAAA");
    return q;
}

RenglonAsiento RenglonCtaCteAsiento(const ContextoAsiento& k, const CuotaAsiento& q, bool conImportes) {
    // The line goes on the side opposite to the row's: a row marked on one side of the grid is
    // posted on the other. Its account comes from the grouping, entity type and current-account
    // code together.
    RenglonAsiento r =
        k.Renglon("CUENTA_CORRIENTE", LadoOpuesto(q.lado),
                  treasury::ObtenerCuentaAgrupacion(k.s, q.agrupacion, q.tipoEntidad, q.codigoCtaCte));
    // Leaving here also skips the lookup of the conversion date, which only the amounts need.
    if (!conImportes) return SinImportes(r);
    // The currency must be settled before the next line, because it is used both for the amounts
    // and to find the conversion date of the voucher paid.
    const std::int16_t m = q.moneda.value_or(k.pesos);
    k.Importes(r, q.pago, m, q.cambio, FechaConversionAsiento(k, m, conFecha(k, q.comprobante, q.fecha)));
    return r;
}

VariosAsiento LeerVariosAsiento(const std::string& lado, const CeldaAsiento& v,
                                const ColumnasVariosAsiento& c) {
    const auto celda = [&](int columna) { return v(columna, ""); };
    VariosAsiento q;
    // The side comes from the caller, not from a cell, and RenglonVariosAsiento uses it as it is,
    // without the reversal the current-account lines get.
    q.lado = lado;
    // This branch picks the payable account; the voucher's own `sucursal`, set below from
    // c.sucursalCaratula, is a separate column and serves to identify the voucher.
    q.sucursal = static_cast<std::int16_t>(entero(celda(2)));
    q.moneda = moneda(celda(c.moneda));
    q.cambio = TasaCelda(celda(c.cambio));
    q.pago = MontoCelda(celda(c.pago));
    q.comprobante = comprobante(v, 4);
    q.comprobante.sucursal = static_cast<std::int16_t>(entero(celda(c.sucursalCaratula)));
    q.comprobante.uen = static_cast<std::int16_t>(entero(celda(c.uen)));
    q.comprobante.cuenta = static_cast<std::int32_t>(entero(celda(c.cuenta)));
    q.fecha = v(9, "DD/MM/AAAA");
    return q;
}

RenglonAsiento RenglonVariosAsiento(const ContextoAsiento& k, const VariosAsiento& q) {
    // The account is looked up with the peso currency even when the instalment is in another one;
    // the instalment's currency and rate affect only the amounts.
    RenglonAsiento r = k.Renglon("FACTURAS_A_PAGAR", q.lado,
                                 treasury::ObtenerCuentaMoneda(k.s, q.sucursal, k.pesos, "FACTURAS_A_PAGAR"));
    const std::int16_t m = q.moneda.value_or(k.pesos);
    k.Importes(r, q.pago, m, q.cambio, FechaConversionAsiento(k, m, conFecha(k, q.comprobante, q.fecha)));
    return r;
}

DCCodigoAsiento LeerDCCodigoAsiento(const CeldaAsiento& v, int dh, int monto) {
    return {v(dh, ""), v(6, ""), MontoCelda(v(monto, ""))};
}

RenglonAsiento RenglonDCCodigoAsiento(const ContextoAsiento& k, const DCCodigoAsiento& d, std::int16_t moneda,
                                      Currency cambio, bool conImportes) {
    // The account hangs on the voucher code and the document's branch, not on a grouping.
    // MitadCodigo splits the code, `true` asking for the type half and `false` for the concept
    // half.
    RenglonAsiento r =
        k.Renglon("CUENTA_CORRIENTE", LadoOpuesto(d.lado),
                  treasury::ObtenerCuentaCodComprobante(k.s, MitadCodigo(d.codigo, true),
                                                        MitadCodigo(d.codigo, false), k.sucursal));
    if (!conImportes) return SinImportes(r);
    // No conversion date is passed, unlike for an instalment, since the note's record names no
    // voucher to look one up by.
    k.Importes(r, d.monto, moneda, cambio);
    return r;
}

ContableAsiento LeerContableAsiento(const std::function<std::string(int)>& v) {
    ContableAsiento c;
    c.concepto = v(1);
    c.cuenta = v(4);
    c.codigoBanco = v(11);
    c.clave = v(12);
    c.division = v(13);
    c.detalle = v(14);
    c.fechaMovimiento = v(15);
    c.fechaVencimiento = v(16);
    c.lado = v(17);
    c.moneda = v(18);
    c.cambio = v(20);
    c.monto = v(21);
    return c;
}

RenglonAsiento RenglonContable(const ContextoAsiento& k, const ContableAsiento& v, bool estricto) {
    // A blank side counts as debit, and the side is used as typed, not reversed.
    const std::string lado = v.lado.empty() ? "D" : v.lado;
    std::string tipeada = v.cuenta, interna;
    // A blank account skips the coding and leaves `interna` empty, so the line goes out without an
    // account of its own.
    if (!recortado(tipeada).empty())
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(k.s.GLO_ParametrosIE),
                                          tipeada, interna);
    RenglonAsiento r = k.Renglon("CONTABILIDAD", lado, interna);
    const std::string& concepto = v.concepto;
    // The concept packs the group in its first two characters and the concept code in the rest:
    // "031250" gives group 3 and concept 1250. The length check keeps the second substr within the
    // text.
    const std::string grupo = concepto.substr(0, 2), codigo = concepto.size() > 2 ? concepto.substr(2) : "";
    // Only strict documents refuse a concept with a half that is not a number; otherwise that half
    // becomes 0. A blank concept is accepted in both modes and gives 0 and 0.
    if (estricto && !concepto.empty() && (!NumeroCopia(grupo) || !NumeroCopia(codigo)))
        throw std::runtime_error("El concepto contable " + concepto + " no es válido.");
    r.GrupoContable = static_cast<std::int16_t>(entero(grupo));
    r.ConceptoContable = static_cast<std::int32_t>(entero(codigo));
    // Here an unreadable currency and a written 0 both end as pesos, because `entero` folds them
    // into the same 0.
    std::int16_t m = static_cast<std::int16_t>(entero(v.moneda));
    if (m == 0) m = k.pesos;
    k.Importes(r, MontoCelda(v.monto), m, TasaCelda(v.cambio));
    r.ASD_BAN_TIPOCONCTACTE = MitadCodigo(v.codigoBanco, true);
    r.ASD_BAN_CONCEPTOCTACTE = MitadCodigo(v.codigoBanco, false);
    r.ASD_BAN_CLAVEMOVIMIENTO = v.clave;
    r.ASD_BAN_DIVISMOVIMIENTO = v.division;
    r.ASD_BAN_DETALLE = v.detalle;
    // A bank date the strict documents read as it is, refusing one that is not a date.
    const auto fechaBanco = [&](const std::string& t) {
        // Without `estricto` the text is expected as yyyymmdd and an unreadable one becomes the
        // empty date. With it the text goes to DateTime::parse unchanged, and only a blank one
        // gives the empty date.
        if (!estricto) return fechaGrilla(t, k.fechaVacia);
        if (t.empty()) return k.fechaVacia;
        const std::optional<db::DateTime> d = db::DateTime::parse(t);
        if (!d) throw std::runtime_error("La fecha " + t + " no es válida.");
        return *d;
    };
    r.ASD_BAN_FECHAMOVIMIENTO = fechaBanco(v.fechaMovimiento);
    r.ASD_BAN_FECHAVENCIMIENTO = fechaBanco(v.fechaVencimiento);
    return r;
}

void AgregarRenglonesRetencion(const ContextoAsiento& k, const std::vector<RetencionAsiento>& retenciones,
                               std::int16_t moneda, Currency cambio, std::vector<RenglonAsiento>& renglones) {
    for (const RetencionAsiento& w : retenciones) {
        if (w.aplicada == Currency{}) continue;
        // The account is passed empty, so the regime's key alone tells the engine which
        // withholding this is.
        RenglonAsiento r = k.Renglon(ClaveRetencionAsiento(w.regimen), "H", "");
        k.Importes(r, w.aplicada, moneda, cambio);
        renglones.push_back(std::move(r));
    }
}

std::int16_t MonedaPesosAsiento(data::Session& s) {
    return treasury::ParametrosContablesSesion(s).PAR_GEN_MONEDAPESOS;
}

void ArmarAsientoCaratula(data::Session& s, const AsientoCaratula& a, business::CabeceraAsiento& c,
                          std::vector<RenglonAsiento>& renglones) {
    // One context serves the whole entry. Both outputs are replaced, not added to: the header is
    // assigned next and `renglones` is cleared before the first line.
    ContextoAsiento k(s, a.sucursal, a.caratula, a.fecha);
    c = CabeceraAsientoCaratula(k, a.asiento, a.codigo, a.referencia);
    // Assigned only when the document names an entity, so that otherwise the header keeps the
    // value it was built with.
    if (!a.codigoEntidad.empty()) c.ASE_CODIGOENTIDAD = a.codigoEntidad;

    // Lines of the current account keep only their key, side and account under the exchange-difference
    // method 3 and above (the difference voucher carries their amounts).
    const bool conImportes = MetodoDiferenciaCambio(s) < 3;
    // The document's currency and rate apply to the D/C current-account notes, the advance and the
    // withholdings; instalments, sundry vouchers and accounting lines bring their own.
    const std::int16_t monedaDoc = a.moneda.value_or(k.pesos);
    const std::string ladoValores = a.egreso ? "H" : "D";
    renglones.clear();

    // For a payment the account of each value is worked out first and passed in; for a collection
    // AgregarRenglonesValor receives the cash box and the value. Both sides passed are "H" for the
    // former and "D" for the latter.
    for (const ValorAsiento& v : a.valores) {
        if (a.egreso)
            AgregarRenglonesValorEnCuenta(k, CuentaValorEgreso(k, a.caja, v), v, "H", "H", renglones);
        else
            AgregarRenglonesValor(k, a.caja, v, "D", "D", renglones);
    }
    for (const CuotaAsiento& q : a.ctaCte) renglones.push_back(RenglonCtaCteAsiento(k, q, conImportes));
    // These lines are found by the branch and carátula of the imputation by age, so that
    // imputation must already have been written when the entry is built.
    if (a.antiguedad) AgregarRenglonesAntiguedad(k, a.sucursalAntiguedad, a.caratulaAntiguedad, renglones);
    for (const DCCodigoAsiento& d : a.dcCtaCte)
        renglones.push_back(RenglonDCCodigoAsiento(k, d, monedaDoc, a.cambio, conImportes));
    // The D/C accounting lines, always with their amounts and bank data.
    for (const ContableAsiento& l : a.dcContabilidad) renglones.push_back(RenglonContable(k, l, false));

    // An advance of 1000 with 600 applied leaves a line of 400, on "H" for a collection, whose
    // values are on "D". When everything was applied there is no line.
    const Currency resto = a.anticipo - a.anticipoAplicado;
    if (resto > Currency{}) {
        RenglonAsiento r =
            k.Renglon("CUENTA_CORRIENTE", LadoOpuesto(ladoValores),
                      treasury::ObtenerCuentaAgrupacion(
                          s, a.agrupacion, c.ASE_TIPOENTIDAD,
                          static_cast<std::int32_t>(entero(a.codigo.codigoCtaCte, a.codigoCtaCteAnticipo))));
        if (conImportes) k.Importes(r, resto, monedaDoc, a.cambio);
        renglones.push_back(conImportes ? std::move(r) : SinImportes(r));
    }

    // The sundry instalments paid, on the payable vouchers' account of their branch.
    for (const VariosAsiento& q : a.varios) renglones.push_back(RenglonVariosAsiento(k, q));

    // The withholdings applied; a regime without its model key gives a line the engine refuses.
    AgregarRenglonesRetencion(k, a.retenciones, monedaDoc, a.cambio, renglones);
}

// The engine reports a refusal by returning false; throwing here keeps the caller from going on
// with a document that has no entry.
void GrabarAsientoCaratula(data::Session& s, const AsientoCaratula& a) {
    business::CabeceraAsiento c;
    std::vector<RenglonAsiento> renglones;
    ArmarAsientoCaratula(s, a, c, renglones);
    business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));
    if (!motor.GenerarAsiento(c, renglones)) throw std::runtime_error("GenerarAsiento");
}

}  // namespace documents
