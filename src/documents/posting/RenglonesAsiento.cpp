/*
 * Turns rows of treasury documents into the input lines of a journal entry. A ContextoAsiento
 * comes first, because its constructor settles the currency mode and the parameters that the
 * builders then read. For a value, one of the account choosers picks the ledger account, Renglon
 * makes the bare line and Importes or a direct peso assignment fills its amounts. Current-account
 * lines also go through FechaConversionAsiento, which finds the date their amount converts at. The
 * functions that read grid cells parse them into plain records and hand these to overloads that
 * build the line.
 */
#include "documents/posting/RenglonesAsiento.h"

#include "business/CuentaContable.h"
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/AsientoCaratula.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <optional>
#include <stdexcept>

namespace documents {

namespace {

using db::Currency;

// The rate 1 in Currency's own scaled units. It marks peso lines, replaces missing rates, and is
// what a rate is compared with to tell whether an exchange difference can exist.
const Currency kUno = Currency::fromUnits(Currency::kScale);

Currency absoluto(Currency c) {
    return c < Currency{} ? Currency{} - c : c;
}
// Text that is not a number gives `siFalta` instead of an error, so an empty cell reads as 0
// unless the caller names another default, as the currency of the lines by age does.
long long entero(const std::string& t, long long siFalta = 0) {
    return NumeroCopia(t).value_or(siFalta);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

}  // namespace

Currency MontoCelda(const std::string& t) {
    return Currency::parse(os::trimSpaces(t)).value_or(Currency{});
}
Currency TasaCelda(const std::string& t) {
    const Currency c = MontoCelda(t);
    return c > Currency{} ? c : kUno;
}
// "FC 01" gives "FC" and "01"; "F" gives "F" and "". The size test is needed because substr(2)
// throws on a text of fewer than two characters.
std::string MitadCodigo(const std::string& t, bool primera) {
    if (primera) return recortado(t.substr(0, 2));
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}

// `s` is kept as a reference, so the session must outlive the context.
ContextoAsiento::ContextoAsiento(data::Session& sesion, std::int16_t suc, std::int32_t car, db::DateTime f)
    : s(sesion), sucursal(suc), caratula(car), fecha(f) {
    // The mode goes into the session before it is read back for `dolares`. Building a context
    // therefore changes what later code on the same session sees, while `dolares` stays as it was
    // at construction.
    s.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s, s.GLO_UenProceso);
    dolares = s.GLO_MonedaAsientos == "2";
    const business::ParametrosContables p = treasury::ParametrosContablesSesion(s);
    pesos = p.PAR_GEN_MONEDAPESOS;
    dolar = p.PAR_GEN_MONEDADOLARES;
    fechaVacia = p.fechaVacia();
}

// Currency, amounts and rate are left unset here; each caller must fill them through Importes or
// by hand, unless the line is meant to go without them.
business::RenglonAsiento ContextoAsiento::Renglon(const std::string& clave, const std::string& lado,
                                                  const std::string& cuenta) const {
    business::RenglonAsiento r;
    r.ASD_CLAVELOGICAMODELO = clave;
    r.ASD_COLUMNA = lado;
    r.ASD_CUENTAFISICA = cuenta;
    r.ASD_SUCURSAL = sucursal;
    r.ASD_CARATULA = caratula;
    r.ASD_NROIMPUTACION = 1;
    r.ASD_BAN_FECHAMOVIMIENTO = fechaVacia;
    r.ASD_BAN_FECHAVENCIMIENTO = fechaVacia;
    return r;
}

// In pesos mode C, R and the date play no part: a local amount of 1500 gives total 1500, currency
// amount 1500 and rate 1, even when the row was in a foreign currency at rate 3. In dollar mode
// the call fills the line's rate and currency amount in place, while ASD_TOTAL stays the local
// amount.
void ContextoAsiento::Importes(business::RenglonAsiento& r, Currency A, std::int16_t C, Currency R,
                               const db::DateTime& fechaConversion) const {
    r.ASD_TOTAL = A;
    if (!dolares) {
        r.ASD_CODIGOMONEDA = pesos;
        r.ASD_TOTALMONEDA = A;
        r.ASD_CAMBIOMONEDA = kUno;
        return;
    }
    r.ASD_CODIGOMONEDA = dolar;
    treasury::CalcularImporteEnDolares(s, C, R, A, fechaConversion, r.ASD_CAMBIOMONEDA, r.ASD_TOTALMONEDA);
}

std::string LadoOpuesto(const std::string& lado) {
    return lado.empty() || lado == "D" ? "H" : "D";
}

// AgregarRenglonesValor uses this chooser. A document that needs the account from
// CuentaValorEgreso or CuentaValorCaratula must look it up first and call
// AgregarRenglonesValorEnCuenta.
std::string CuentaValor(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v) {
    const auto deCaja = [&](const char* clave) {
        return treasury::ObtenerCuentaCaja(k.s, k.sucursal, caja, v.moneda, clave);
    };
    // A cheque (or a card coupon, every cell the card's key) by its document class and origin.
    const auto cheque = [&](bool tarjeta) -> std::string {
        // The document class is tested before the origin, so a class above 1 has no account
        // whatever its origin and no lookup is made.
        if (v.claseDoc > 1) return "";
        if (v.origenDoc == 1) return deCaja(tarjeta ? "CAJA_TARJETA" : "CAJA_EFECTIVO");
        if (v.origenDoc != 0) return "";
        // A received card coupon goes straight to the desk's card key, before the bank's
        // pre-printed account is looked up; CuentaValorEgreso tries that account first. A received
        // cheque of document class 1 whose bank has no such account ends at
        // CAJA_CHEQUE_DIFERIDO_TERCEROS.
        if (tarjeta) return deCaja("CAJA_TARJETA");
        const std::string preimpreso = treasury::ObtenerCuentaPreimpresoBanco(k.s, v.emisor);
        if (!preimpreso.empty()) return preimpreso;
        return deCaja(v.claseDoc == 0 ? "CAJA_CHEQUE_NORMAL_TERCEROS" : "CAJA_CHEQUE_DIFERIDO_TERCEROS");
    };
    switch (v.clase) {
        case 1:
            return deCaja("CAJA_EFECTIVO");
        case 2:
        case 10:
            return cheque(false);
        case 3:
        case 9:
            // The bank here is the receiving one; for class 9 CuentaValorEgreso takes the issuing
            // one instead.
            return treasury::ObtenerCuentaBanco(k.s, v.receptor, v.cuentaBancaria);
        case 4:
            return deCaja("CAJA_TARJETA");
        case 8:
            return v.cuentaFisica;
        case 11:
        case 12:
            return cheque(true);
        default:
            return "";
    }
}

void AgregarRenglonesValor(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v,
                           const std::string& lado, const std::string& ladoAlza,
                           std::vector<business::RenglonAsiento>& renglones) {
    AgregarRenglonesValorEnCuenta(k, CuentaValor(k, caja, v), v, lado, ladoAlza, renglones);
}

void AgregarRenglonesValorEnCuenta(const ContextoAsiento& k, const std::string& cuenta, const ValorAsiento& v,
                                   const std::string& lado, const std::string& ladoAlza,
                                   std::vector<business::RenglonAsiento>& renglones) {
    // A missing or negative rate counts as 1, which also rules out a difference line below.
    const Currency R = v.cambio > Currency{} ? v.cambio : kUno;
    const Currency M = v.totalMoneda, T = v.totalLocal;
    const db::Value& contdc = treasury::ParametroIE(k.s, "PAR_CTB_CONTDCVALORES");
    const bool diferencia =
        !contdc.isNull() && contdc.toInt32() == 1 && v.moneda != k.pesos && M != T && R != kUno && !k.dolares;
    business::RenglonAsiento r = k.Renglon("VALORES", lado, cuenta);
    r.ASD_NROLINEA = static_cast<std::int16_t>(v.fila);
    if (diferencia) {
        // The currency total is entered as if it were pesos, at rate 1. The difference line brings
        // the pair back to the local total, so neither line can be changed alone.
        r.ASD_CODIGOMONEDA = k.pesos;
        r.ASD_TOTALMONEDA = r.ASD_TOTAL = M;
        r.ASD_CAMBIOMONEDA = kUno;
    } else {
        k.Importes(r, T, v.moneda, R);
    }
    renglones.push_back(r);
    if (!diferencia) return;
    // The side carries the sign of the difference and the amount is made absolute below, so a
    // falling rate moves the line to the other side instead of giving a negative amount.
    business::RenglonAsiento d =
        k.Renglon("DIFERENCIA_COTIZACION", R > kUno ? ladoAlza : LadoOpuesto(ladoAlza),
                  treasury::ObtenerCuentaMoneda(k.s, k.sucursal, v.moneda, "VALORES_DIFERENCIA_COTIZACION"));
    // The difference keeps the row number of its value, which ties the two lines together.
    d.ASD_NROLINEA = r.ASD_NROLINEA;
    d.ASD_CODIGOMONEDA = k.pesos;
    d.ASD_TOTALMONEDA = d.ASD_TOTAL = absoluto(T - M);
    d.ASD_CAMBIOMONEDA = kUno;
    renglones.push_back(d);
}

std::string CuentaValorEgreso(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v) {
    const auto deCaja = [&](const char* clave) {
        return treasury::ObtenerCuentaCaja(k.s, k.sucursal, caja, v.moneda, clave);
    };
    // A cheque (or a card coupon, every desk key the card's) by its document class, origin and state.
    const auto documento = [&](bool tarjeta) -> std::string {
        if (v.claseDoc > 1) return "";
        if (v.origenDoc == 1) {
            // State 0 falls through to the bank account; other states stay with the desk. For card
            // coupons the desk key is the card's, but state 0 still reads the issuer's bank
            // account.
            if (v.estadoDoc != 0) return deCaja(tarjeta ? "CAJA_TARJETA" : "CAJA_EFECTIVO");
            return treasury::ObtenerCuentaBanco(k.s, v.emisor, v.cuentaBancaria);
        }
        if (v.origenDoc != 0) return "";
        const std::string preimpreso = treasury::ObtenerCuentaPreimpresoBanco(k.s, v.emisor);
        if (!preimpreso.empty()) return preimpreso;
        if (tarjeta) return deCaja("CAJA_TARJETA");
        return deCaja(v.claseDoc == 0 ? "CAJA_CHEQUE_NORMAL_TERCEROS" : "CAJA_CHEQUE_DIFERIDO_TERCEROS");
    };
    switch (v.clase) {
        // Class 3 needs no bank here: it shares the desk's cash key with class 1, while
        // CuentaValor reads the receiving bank's account for it.
        case 1:
        case 3:
            return deCaja("CAJA_EFECTIVO");
        case 2:
        case 10:
            return documento(false);
        case 11:
        case 12:
            return documento(true);
        case 4:
            // Unlike in CuentaValor, class 4 depends on the origin: 0 takes the desk's card key, 1
            // the issuer's own card account, and other origins have no account.
            if (v.origenDoc == 0) return deCaja("CAJA_TARJETA");
            if (v.origenDoc == 1) return treasury::ObtenerCuentaTarjeta(k.s, v.emisor);
            return "";
        case 8:
            return v.cuentaFisica;
        case 9:
            return treasury::ObtenerCuentaBanco(k.s, v.emisor, v.cuentaBancaria);
        default:
            return "";
    }
}

db::DateTime FechaConversionAsiento(const ContextoAsiento& k, std::int16_t moneda,
                                    const ComprobanteAsiento& c) {
    // Outside dollar mode, and for lines not in pesos, the entry lookup is skipped altogether.
    if (!k.dolares || moneda != k.pesos) return k.fecha;
    // 01/01/1900 stands for "no date yet" through the steps below. If no entry is found and the
    // voucher's date is also 01/01/1900, the ComprobanteAsiento default, the result is k.fecha.
    db::DateTime d = db::DateTime::date(1900, 1, 1);
    std::int16_t sucursalAsiento = 0;
    const std::int32_t asiento = treasury::ObtenerAsientoComprobante(
        k.s, c.sucursal, c.caratula, c.tipo, c.codigo, c.letra, c.puntoVenta, c.numero, c.fecha, c.uen,
        c.cuenta, sucursalAsiento);
    // The lookup returns the entry number and sets its branch through the last argument; both must
    // be positive before the entry's date is read.
    if (sucursalAsiento > 0 && asiento > 0) d = treasury::ObtenerFechaAsiento(k.s, sucursalAsiento, asiento);
    if (d.yyyymmdd() == "19000101") d = c.fecha;
    if (d.yyyymmdd() == "19000101") d = k.fecha;
    return d;
}

// A new line is built instead of blanking the amounts of `r`, so branch, carátula, imputation
// number, row number and bank dates also return to their defaults.
business::RenglonAsiento SinImportes(const business::RenglonAsiento& r) {
    business::RenglonAsiento v;
    v.ASD_COLUMNA = r.ASD_COLUMNA;
    v.ASD_CLAVELOGICAMODELO = r.ASD_CLAVELOGICAMODELO;
    v.ASD_CUENTAFISICA = r.ASD_CUENTAFISICA;
    return v;
}

// Call it after the imputation by age has written its lines, since it builds one entry line for
// each row it reads back. New lines are appended and those already in `renglones` stay.
void AgregarRenglonesAntiguedad(const ContextoAsiento& k, std::int16_t sucursal, std::int32_t caratula,
                                std::vector<business::RenglonAsiento>& renglones) {
    data::Recordset lineas;
    treasury::AbrirDetalleImputaciones(
        *k.s.Graba_conexion, treasury::apertura::SoloLectura,
        treasury::ClaveDetalleImputaciones(sucursal, caratula, 1, treasury::grupos::CtaCte), lineas);
    // A recordset that holds nothing gives a null pointer, and the loop then adds no lines.
    for (db::RecordSet* rs = lineas ? &*lineas : nullptr; rs && !rs->eof(); rs->moveNext()) {
        const auto texto = [&](const char* columna) {
            const db::Value& x = (*rs)[columna];
            return x.toText();
        };
        business::RenglonAsiento r = k.Renglon(
            "CUENTA_CORRIENTE", LadoOpuesto(texto("IMD_AFECTACION")),
            treasury::ObtenerCuentaAgrupacion(k.s, static_cast<std::int32_t>(entero(texto("IMD_AGRUPACION"))),
                                              static_cast<std::int16_t>(entero(texto("IMD_TIPOENTIDAD"))),
                                              static_cast<std::int32_t>(entero(texto("IMD_CODIGOCTACTE")))));
        // A line without a readable currency counts as pesos, so in dollar mode it converts at the
        // paid voucher's date.
        const std::int16_t moneda = static_cast<std::int16_t>(entero(texto("IMD_MONEDA"), k.pesos));
        ComprobanteAsiento ci;
        ci.sucursal = static_cast<std::int16_t>(entero(texto("IMD_SUCURSAL")));
        ci.caratula = static_cast<std::int32_t>(entero(texto("IMD_CARATULA")));
        ci.tipo = texto("IMD_TIPOCONCTACTE");
        ci.codigo = texto("IMD_CONCEPTOCTACTE");
        // The voucher's key: point of sale and number, after the letter when it has one.
        const std::string clave = texto("IMD_CLAVEMOVIMIENTO");
        // The last 15 characters are 5 of point of sale and 10 of number. "A000120000001234" has
        // 16, so `desde` is 1 and it reads as letter A, point of sale 12, number 1234. With 15 the
        // letter is empty; with other lengths letter, point of sale and number keep their
        // defaults.
        if (clave.size() == 15 || clave.size() == 16) {
            const std::size_t desde = clave.size() - 15;
            ci.letra = clave.substr(0, desde);
            ci.puntoVenta = static_cast<std::int16_t>(entero(clave.substr(desde, 5)));
            ci.numero = static_cast<std::int32_t>(entero(clave.substr(desde + 5, 10)));
        }
        // An unreadable date keeps the default 01/01/1900, which FechaConversionAsiento replaces
        // with the entry's date when it finds no recorded entry.
        ci.fecha = db::DateTime::parse(texto("IMD_FECHAMOVIMIENTO")).value_or(ci.fecha);
        const std::string entidad = texto("IMD_CODIGOENTIDAD");
        // Five characters of UEN, then ten of account: "000010000000042" gives UEN 1 and account
        // 42. The size test keeps substr(5, 10) from throwing on a shorter text.
        ci.uen = static_cast<std::int16_t>(entero(entidad.substr(0, 5)));
        ci.cuenta = static_cast<std::int32_t>(entero(entidad.size() > 5 ? entidad.substr(5, 10) : ""));
        k.Importes(r, MontoCelda(texto("IMD_NETOLOCAL")), moneda, TasaCelda(texto("IMD_CAMBIO")),
                   FechaConversionAsiento(k, moneda, ci));
        renglones.push_back(std::move(r));
    }
}

void PonerMovimientoBancarioRenglon(business::RenglonAsiento& r, const CeldaAsiento& celda,
                                    const db::DateTime& vacia) {
    const std::string codigo = celda(col::BanCodComp, "");
    // The two halves keep their blanks here, unlike those of MitadCodigo.
    r.ASD_BAN_TIPOCONCTACTE = codigo.substr(0, 2);
    r.ASD_BAN_CONCEPTOCTACTE = codigo.size() > 2 ? codigo.substr(2) : std::string();
    r.ASD_BAN_CLAVEMOVIMIENTO = celda(col::BanClaveComp, "");
    r.ASD_BAN_DIVISMOVIMIENTO = celda(col::BanDivComp, "");
    r.ASD_BAN_DETALLE = celda(col::BanDetalleComp, "");
    // The cell is asked for in AAAAMMDD form so that its text can be parsed; an empty or
    // unreadable date becomes `vacia`.
    r.ASD_BAN_FECHAMOVIMIENTO = db::DateTime::parse(celda(col::BanFechaMov, "AAAAMMDD")).value_or(vacia);
    r.ASD_BAN_FECHAVENCIMIENTO = db::DateTime::parse(celda(col::BanFechaVen, "AAAAMMDD")).value_or(vacia);
}

// The cells are read into a record first, and `estricto` acts only in the overload that builds the
// line from it.
business::RenglonAsiento RenglonContable(const ContextoAsiento& k, const std::function<std::string(int)>& v,
                                         bool estricto) {
    return RenglonContable(k, LeerContableAsiento(v), estricto);
}

// Exceptions derived from std::exception become "", so the caller cannot tell a failed read from
// an account that is not set. Anything else thrown still gets out.
std::string CuentaSiHay(const std::function<std::string()>& leer) {
    try {
        return leer();
    } catch (const std::exception&) {
        return {};
    }
}

business::CabeceraAsiento CabeceraAsientoCaratula(const ContextoAsiento& k, std::int32_t asiento,
                                                  data::Recordset& codComprobante,
                                                  data::Recordset& tipComprobante,
                                                  data::Recordset& docContable,
                                                  const std::string& referencia) {
    return CabeceraAsientoCaratula(k, asiento, LeerCodigoAsiento(codComprobante, tipComprobante, docContable),
                                   referencia);
}

// Classes 3, 8 and 9 have no account here, so a document that moves them must choose it elsewhere.
std::string CuentaValorCaratula(const ContextoAsiento& k, std::int32_t caja, const ValorAsiento& v,
                                bool egreso) {
    const auto deCaja = [&](const char* clave) {
        return CuentaSiHay(
            [&] { return treasury::ObtenerCuentaCaja(k.s, k.sucursal, caja, v.moneda, clave); });
    };
    const auto preimpreso = [&](const char* clave) {
        // Each lookup is guarded on its own: a failed read of the bank's account counts as none
        // and the desk's key is still tried.
        const std::string banco =
            CuentaSiHay([&] { return treasury::ObtenerCuentaPreimpresoBanco(k.s, v.emisor); });
        return banco.empty() ? deCaja(clave) : banco;
    };
    switch (v.clase) {
        case 1:
            return deCaja("CAJA_EFECTIVO");
        case 2:
        case 10:
            if (v.origenDoc == 0 && v.claseDoc == 0) return preimpreso("CAJA_CHEQUE_NORMAL_TERCEROS");
            if (v.origenDoc == 0 && v.claseDoc == 1) return preimpreso("CAJA_CHEQUE_DIFERIDO_TERCEROS");
            if (v.origenDoc == 1 && v.claseDoc <= 1) return deCaja("CAJA_EFECTIVO");
            return {};
        case 11:
        case 12:
            if (v.claseDoc > 1) return {};
            if (v.origenDoc == 0) return preimpreso("CAJA_TARJETA");
            if (v.origenDoc == 1) return deCaja("CAJA_TARJETA");
            return {};
        case 4:
            // `egreso` matters only for class 4: an incoming one takes the desk's card key
            // whatever its origin, an outgoing one with origin 2 gets "".
            if (!egreso || v.origenDoc <= 1) return deCaja("CAJA_TARJETA");
            return {};
        default:
            return {};
    }
}

// Blank and unreadable cells give different dates. The second gives 01/01/1900, the mark that
// FechaConversionAsiento takes for a missing voucher date.
db::DateTime FechaComprobanteAsiento(const ContextoAsiento& k, const std::string& t) {
    return t.empty() ? k.fechaVacia : db::DateTime::parse(t).value_or(db::DateTime::date(1900, 1, 1));
}

business::RenglonAsiento RenglonCtaCteAsiento(const ContextoAsiento& k, const CeldaAsiento& v,
                                              const ColumnasCtaCteAsiento& c, bool conImportes) {
    return RenglonCtaCteAsiento(k, LeerCuotaAsiento(v, c), conImportes);
}

// `dh` and `monto` are column numbers, while `moneda` and `cambio` are values already read from
// the document.
business::RenglonAsiento RenglonDCCodigoAsiento(const ContextoAsiento& k, const CeldaAsiento& v, int dh,
                                                int monto, std::int16_t moneda, Currency cambio,
                                                bool conImportes) {
    return RenglonDCCodigoAsiento(k, LeerDCCodigoAsiento(v, dh, monto), moneda, cambio, conImportes);
}

business::RenglonAsiento RenglonVariosAsiento(const ContextoAsiento& k, const std::string& lado,
                                              const CeldaAsiento& v, const ColumnasVariosAsiento& c) {
    return RenglonVariosAsiento(k, LeerVariosAsiento(lado, v, c));
}

// Grid rows count from 1 and `filas` is included; with 0 the list is empty. Rows with a blank or
// unreadable amount enter the list as 0, in grid order.
void AgregarRenglonesRetencion(const ContextoAsiento& k, int filas,
                               const std::function<std::string(int fila, int columna)>& celda, int aplicada,
                               std::int16_t moneda, Currency cambio,
                               std::vector<business::RenglonAsiento>& renglones) {
    std::vector<RetencionAsiento> retenciones;
    for (int fila = 1; fila <= filas; ++fila)
        retenciones.push_back({celda(fila, 3), MontoCelda(celda(fila, aplicada))});
    AgregarRenglonesRetencion(k, retenciones, moneda, cambio, renglones);
}

// Surrounding blanks are dropped, but the match is otherwise exact: " I18 " finds its key and
// "i18" gives "".
std::string ClaveRetencionAsiento(const std::string& regimen) {
    const std::string r = recortado(regimen);
    if (r == "B4396") return "RETENCION_B4396";
    if (r == "G2784") return "RETENCION_G2784";
    if (r == "I18") return "RETENCION_I18";
    return "";
}

}  // namespace documents
