/*
 * Posts the payment of current-account instalments, one imputed row at a time. Grid cells become a
 * CuotaImputada with defaults filled in; Imputar converts its peso amount to the instalment's
 * currency, has the balance checked, and passes the resulting PagoCuota through the exchange
 * difference, the applied payment, the paid total and the currency accumulators. That order
 * matters, because the difference is worked out from the payments already recorded and must not
 * find the current one among them. The posting object keeps its prepared calls and the last
 * payment numbers between rows, so one object serves a whole document.
 */
#include "documents/posting/ImputacionCtaCte.h"

#include "documents/CopiaCaratula.h"
#include "documents/posting/GrabacionCaratula.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/DifCotizacion.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <utility>

namespace documents {

namespace {

using db::Currency;
using db::Value;

constexpr std::size_t kLargoAuditoria = 50;
// Currency counts in units of 1/kScale, so kScale units make exactly 1.
const Currency kUno = Currency::fromUnits(Currency::kScale);
// A payment that misses the instalment by less than this settles it exactly.
const Currency kCentavo = Currency::fromUnits(Currency::kScale / 100);

Currency absoluto(Currency c) {
    return c < Currency{} ? Currency{} - c : c;
}

std::optional<Currency> monto(const std::string& t) {
    return Currency::parse(os::trimSpaces(t));
}
// A rate cell: 1 when empty, not a number, 0 or negative.
Currency cambio(const std::string& t) {
    // Rates end up as divisors, in Imputar and in the partial-payment difference, so a cell such
    // as "0" or "-3" must not get through; both come back as 1.
    const std::optional<Currency> c = monto(t);
    return c && *c > Currency{} ? *c : kUno;
}

std::string hoy() {
    return db::DateTime::now().ddmmyyyy();
}

}  // namespace

std::int32_t MetodoDiferenciaCambio(data::Session& s) {
    const Value& v = treasury::ParametroIE(s, "PAR_CTB_CONTDCCTASCTES");
    // A null parameter selects method 0, so differences are still worked out, by totals.
    return v.isNull() ? 0 : v.toInt32();
}

CuotaImputada CuotaImputadaFila(ui::Form& form, ui::Grid& grid, int fila, data::Session& s) {
    return CuotaImputadaCeldas(
        [&](int columna) {
            return forms::ObtenerCelda(form, grid, fila, columna, false, columna == 13 ? "DD/MM/AAAA" : "");
        },
        s);
}

std::string FechaCeldaOVacia(const std::string& celda, data::Session& s) {
    // Text that is present goes back as it is, without being parsed. Only an empty cell looks up
    // the parameter, and if that does not parse as a date the result is still empty.
    if (!celda.empty()) return celda;
    const std::optional<db::DateTime> vacia =
        db::DateTime::parse(treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText());
    return vacia ? vacia->ddmmyyyy() : celda;
}

CuotaImputada CuotaImputadaCeldas(const std::function<std::string(int columna)>& celda, data::Session& s) {
    const auto entero = [&](int columna) { return NumeroCopia(celda(columna)).value_or(0); };
    const auto corto = [&](int columna) { return static_cast<std::int16_t>(entero(columna)); };
    CuotaImputada c;
    treasury::ClaveComprobanteCtaCte& k = c.clave;
    k.TipoEntidad = corto(1);
    k.UenCuenta = corto(2);
    k.CodigoCuenta = static_cast<std::int32_t>(entero(3));
    k.CodigoCtaCte = static_cast<std::int32_t>(entero(4));
    k.TipoConcepto = celda(5);
    k.Concepto = celda(6);
    k.Letra = celda(7);
    k.PuntoVenta = corto(8);
    k.Numero = static_cast<std::int32_t>(entero(9));
    k.Fecha = FechaCeldaOVacia(celda(13), s);
    // An empty instalment is the first, as the lines record it.
    k.Cuota = static_cast<std::int16_t>(NumeroCopia(celda(15)).value_or(1));
    c.afectacion = celda(17);
    // Kept as an optional so that a cell holding "0" stays currency 0 while an empty one becomes
    // the peso parameter, which is looked up only in that case.
    const std::optional<long long> moneda = NumeroCopia(celda(18));
    c.moneda = moneda ? static_cast<std::int16_t>(*moneda)
                      : treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
    c.totalLocal = monto(celda(19)).value_or(Currency{});
    c.deuda = monto(celda(20)).value_or(Currency{});
    c.cambioOrigen = cambio(celda(21));
    c.cambio = cambio(celda(23));
    c.pagoLocal = monto(celda(25)).value_or(Currency{});
    return c;
}

DiferenciaCotizacion CalcularDiferenciaCotizacion(bool porCotizacion, const DatosDiferencia& d,
                                                  Currency& pagosLeidos) {
    // Cleared first because the partial branch below returns without calling H, and the caller
    // prints this value in its audit text.
    pagosLeidos = Currency{};
    if (porCotizacion && !d.cancela) {
        // A partial payment is valued at the difference of rates.
        const Currency enOrigen = db::divideHalfEven(d.P, d.F);
        // With P 1200, F 10, R 12 and E 100, the pesos are worth 120 at the issue rate; the 20 of
        // difference times 10 give "D" 200. Equal rates take the "H" side.
        return {d.F < d.R ? "D" : "H", db::multiplyHalfEven(absoluto(enOrigen - d.E), d.F)};
    }
    // H is called once and kept, since the caller supplies a database read. From here on both
    // methods compare everything paid, this payment included, with T.
    pagosLeidos = d.H();
    const Currency total = d.P + pagosLeidos;
    if (porCotizacion) {
        // The cancelling payment squares the instalment, net of the differences already written.
        if (total == d.T) return {};
        // X is read only when the totals differ. With T 1000, H 600, P 660 and X 60, 1260 - 1000 -
        // 60 leaves "D" 200; without X those 60 would be posted a second time.
        const Currency neto = total - d.T - d.X();
        if (neto > Currency{}) return {"D", neto};
        if (neto < Currency{}) return {"H", Currency{} - neto};
        return {};
    }
    // When earlier payments alone exceed T, the whole of P is difference: T 1000, H 1200 and P 300
    // give 300. With H 900 the same P gives 200, the part above T.
    if (total > d.T) return {"D", pagosLeidos > d.T ? d.P : total - d.T};
    // Falling short of T is a difference only when the payment closes the instalment; until then
    // the rest is still owed. T 1000, H 500 and P 450 with cancela give "H" 50.
    if (d.cancela && total < d.T) return {"H", d.T - total};
    return {};
}

void ComprobanteDiferenciaCotizacion(data::Session& s, const DocumentoImputador& d, const CuotaImputada& c,
                                     const PagoCuota& p) {
    const std::int32_t metodo = MetodoDiferenciaCambio(s);
    if (metodo >= 3 || c.moneda == treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16()) return;
    const treasury::ClaveComprobanteCtaCte& k = c.clave;
    if (treasury::ObtenerDiferenciaCambioCodComprobante(s, k.TipoConcepto, k.Concepto) != 1) return;
    const bool porCotizacion =
        metodo == 1 || (metodo == 2 && treasury::EsComprobanteCompraVenta(s, k.TipoConcepto, k.Concepto));
    db::Connection& cn = *s.Graba_conexion;
    // The values follow the field order P, R, T, E, F. All five are Currency, so two swapped ones
    // would still compile. The lambdas delay their reads until the calculation asks for them and
    // capture locals by reference, so datos must not outlive this call.
    DatosDiferencia datos{p.local,
                          c.cambio,
                          c.totalLocal,
                          p.moneda,
                          c.cambioOrigen,
                          p.cancela,
                          [&] {
                              Currency enMoneda;
                              return treasury::ObtenerTotalPagosCuota(cn, k, enMoneda);
                          },
                          [&] { return treasury::ObtenerTotalDifCotizacionCuota(cn, k); }};
    Currency pagos;
    const DiferenciaCotizacion dif = CalcularDiferenciaCotizacion(porCotizacion, datos, pagos);
    // A difference equal to the minimum is not written: with a minimum of 0.50, 0.50 is skipped
    // and 0.51 goes in.
    if (dif.afectacion.empty() || !(dif.importe > s.DiferenciaCambioMinima)) return;

    data::LlamadaListado q(
        s, "{? = call Alta_IectasctesDC (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    PonerClaveCuota(q, 1, k);
    q.poner(11, Value(k.Cuota.value_or(0)));
    q.poner(12, Value(static_cast<std::int16_t>(treasury::ObtenerMaxNroDifCotizacion(cn, k) + 1)));
    q.poner(13, Value(d.sucursal));
    q.poner(14, Value(d.caratula));
    q.poner(15, Value(std::int16_t{1}));
    q.ponerTexto(16, s.GLO_NombrePC);
    q.poner(17, Value(std::int16_t{1}));
    q.poner(18, Value(c.cambio));
    q.ponerTexto(19, dif.afectacion);
    q.poner(20, Value(dif.importe));
    for (std::int16_t i = 21; i <= 25; ++i) q.poner(i, Value());
    const std::optional<db::DateTime> vacia =
        db::DateTime::parse(treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText());
    q.ponerTexto(26, vacia ? vacia->ddmmyyyy() : std::string());
    q.poner(27, Value());
    q.poner(28, Value(s.GLO_CodigoUEN));
    q.ejecutar();

    std::string informacion = "C:" + std::to_string(d.caratula) + "-I=" + dif.importe.toString() +
                              "-P=" + p.local.toString() + "-T=" + pagos.toString() +
                              "-D=" + c.totalLocal.toString();
    // The cut falls on the end of the text, so the totals are lost first; the document number and
    // the difference stand at the front for that reason.
    if (informacion.size() > kLargoAuditoria) informacion.resize(kLargoAuditoria);
    AuditoriaCaratula(s, "A", d.sucursal, informacion, "Dif Cot Caratula");
}

// Binds ten consecutive parameters, desde to desde + 9. The instalment number is left to the
// caller because its place varies: 11 in the balance, paid-total and difference calls, 15 in the
// applied payment.
void PonerClaveCuota(data::LlamadaListado& q, std::int16_t desde, const treasury::ClaveComprobanteCtaCte& k) {
    q.poner(desde, Value(k.TipoEntidad));
    q.poner(static_cast<std::int16_t>(desde + 1), Value(k.UenCuenta));
    q.poner(static_cast<std::int16_t>(desde + 2), Value(k.CodigoCuenta));
    q.poner(static_cast<std::int16_t>(desde + 3), Value(k.CodigoCtaCte));
    q.ponerTexto(static_cast<std::int16_t>(desde + 4), k.TipoConcepto);
    q.ponerTexto(static_cast<std::int16_t>(desde + 5), k.Concepto);
    q.ponerTexto(static_cast<std::int16_t>(desde + 6), k.Letra);
    q.poner(static_cast<std::int16_t>(desde + 7), Value(k.PuntoVenta));
    q.poner(static_cast<std::int16_t>(desde + 8), Value(k.Numero));
    q.ponerTexto(static_cast<std::int16_t>(desde + 9), k.Fecha);
}

ImputacionCtaCte::ImputacionCtaCte(data::Session& s, DocumentoImputador d, bool vaciarAcumulados)
    : s_(s), d_(std::move(d)), metodo_(MetodoDiferenciaCambio(s)) {
    // The accumulators belong to the session, not to this object, so emptying them here would drop
    // the totals of an earlier posting in the same save; that one passes false.
    if (vaciarAcumulados) treasury::vaciarAcumuladosMoneda(s_);
}

PagoCuota ImputacionCtaCte::Imputar(const CuotaImputada& c) {
    PagoCuota p;
    // With a method of 3 or more both amounts stay 0, yet the steps below still run with those
    // zeros.
    if (metodo_ < 3) {
        p.local = c.pagoLocal;
        p.moneda = db::divideHalfEven(p.local, c.cambio);
    }
    // First of all, so that what follows reads the instalment as the last save left it.
    Currency exceso;
    // exceso is the payment minus what is owed, in the instalment's currency, so subtracting it
    // lands on the balance: 99.996 with an exceso of -0.004 becomes 100. The peso amount is not
    // adjusted.
    p.cancela = verificarSaldo(c, p, exceso);
    // Less than a cent off settles the instalment exactly; a larger overpayment stays as it is.
    if (p.cancela && exceso != Currency{} && absoluto(exceso) < kCentavo) p.moneda = p.moneda - exceso;
    // This must come before registrarPago: the calculation adds P to the payments already
    // recorded, and would count this one twice if it were among them. A document's own function
    // replaces the standard one entirely.
    if (d_.diferencia)
        d_.diferencia(c, p);
    else
        ComprobanteDiferenciaCotizacion(s_, d_, c, p);
    registrarPago(c, p);
    sumarNeto(c, p);
    if (d_.acumulaMonedas)
        treasury::AcumularAplicacionMoneda(s_, c.moneda, p.moneda, p.local, d_.afectacion, c.afectacion);
    return p;
}

namespace {

// The instalment's key with the instalment, then the payment in its currency (parameters 1 to 12):
// the call of Verif_SaldoCuotaCtaCte and Modi_NetoImputadoCtaCte, prepared at its first use.
data::LlamadaListado& llamadaCuota(data::Session& s, std::optional<data::LlamadaListado>& llamada,
                                   const char* texto, const CuotaImputada& c, const PagoCuota& p) {
    // texto matters only while the optional is empty. Later rows reuse the prepared call and bind
    // its parameters anew, so each optional must stay with a single procedure.
    if (!llamada) llamada.emplace(s, texto);
    PonerClaveCuota(*llamada, 1, c.clave);
    llamada->poner(11, Value(c.clave.Cuota.value_or(0)));
    llamada->poner(12, Value(p.moneda));
    return *llamada;
}

}  // namespace

bool ImputacionCtaCte::verificarSaldo(const CuotaImputada& c, const PagoCuota& p, Currency& exceso) {
    data::LlamadaListado& q =
        llamadaCuota(s_, saldo_, "{? = call Verif_SaldoCuotaCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", c, p);
    q.poner(13, Value(c.deuda));
    q.poner(14, Value(s_.GLO_CodigoUEN));
    q.ejecutar();
    // Parameters 15 and 16 are filled by the procedure, so they can be read only after ejecutar.
    // When they hold the row, the cancellation is worked out from them without querying again.
    const Value& monto = q.valor(15);
    // The check reads the row only for a payment above 0 of an instalment it finds; a key the
    // library's reads refuse names no instalment to them.
    if (monto.isNull() || c.clave.vacia() || !c.clave.fecha())
        return treasury::VerificarCancelacionCuota(*s_.Graba_conexion, c.clave, p.moneda, exceso) == "1";
    return treasury::CancelacionCuota(monto.toCurrency(), q.valor(16).toCurrency(), p.moneda, exceso) == "1";
}

void ImputacionCtaCte::registrarPago(const CuotaImputada& c, const PagoCuota& p) {
    if (!pago_)
        pago_.emplace(
            s_, "{? = call Alta_PagoAplicadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    data::LlamadaListado& q = *pago_;
    // A reference, not a copy: raising it at the end also numbers the next row of the same
    // voucher. A last number of 3 gives 4 here and 5 on that row.
    std::int32_t& ultimo = numeros_.ultimo(*s_.Graba_conexion, c.clave);
    PonerClaveCuota(q, 1, c.clave);
    q.ponerTexto(11, std::to_string(ultimo + 1));
    // Parameters 12 and 13 both take the document's payment date; 14 takes the day the save runs,
    // which can be a different one.
    q.poner(12, Value(d_.fecha));
    q.poner(13, Value(d_.fecha));
    q.ponerTexto(14, hoy());
    q.poner(15, Value(c.clave.Cuota.value_or(0)));
    q.poner(16, Value(c.moneda));
    q.poner(17, Value(c.cambio));
    q.poner(18, Value(p.moneda));
    q.poner(19, Value(p.local));
    q.poner(20, Value());
    q.ponerTexto(21, std::to_string(d_.sucursal));
    q.ponerTexto(22, std::to_string(d_.caratula));
    q.ponerTexto(23, "1");
    q.ponerTexto(24, "0");
    q.poner(25, Value(s_.GLO_CodigoUEN));
    q.ejecutar();
    // Raised only once the call has returned, so a call that throws does not use up a number.
    ++ultimo;
}

void ImputacionCtaCte::sumarNeto(const CuotaImputada& c, const PagoCuota& p) {
    data::LlamadaListado& q =
        llamadaCuota(s_, neto_, "{? = call Modi_NetoImputadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", c, p);
    // The flag was decided before this payment was recorded, and parameter 12 already holds the
    // cent-adjusted amount.
    q.ponerTexto(13, p.cancela ? "1" : "0");
    q.poner(14, Value(s_.GLO_CodigoUEN));
    q.ejecutar();
}

}  // namespace documents
