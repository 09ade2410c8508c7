// The journal entry of a new payment order, inside its save after the lines and the current-account
// posting: one input line per value paid (with its exchange difference), per debt of "Cta. Cte." or line
// the imputation by age wrote, per D/C line, the advance left open, per sundry instalment and per
// withholding applied; the engine expands them through the accounting document's model and writes the
// entry (nothing on a branch that keeps no automatic entries).
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/AsientoCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/AsientoOrdenPago.h"

#include <optional>
#include <string>
#include <vector>

namespace treasury::payment_order {

namespace {

using business::RenglonAsiento;
using db::Currency;

// A rate of exactly one, used when the exchange-rate box holds nothing that can be read as an
// amount.
const Currency kUno = Currency::fromUnits(Currency::kScale);

// Text that does not read as a number gives siFalta, so an empty cell and an unreadable one look
// the same to the caller.
long long entero(const std::string& t, long long siFalta = 0) {
    return documents::NumeroCopia(t).value_or(siFalta);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// Inclusive at both ends, so a payee kind numbered between the two constants counts as a current
// account. Keep that in mind when adding a value to pagoa.
bool aCuentas(long pagoA) {
    return pagoA >= pagoa::CtaCteProveedores && pagoA <= pagoa::CtaCtePrestadores;
}

}  // namespace

// Not interchangeable with TituloListado: a concept gets the plural title without its name, and a
// payee kind outside the known ones gives an empty title instead of "PAGO A VARIOS".
std::string IEMFRMOrdenesPago::TituloAsiento() {
    const long pagoA = PagoAElegido();
    if (aCuentas(pagoA)) return "PAGO A CUENTAS";
    if (pagoA == pagoa::ConceptosEgresos) return "PAGO A CONCEPTOS";
    if (pagoA == pagoa::Varios) return "PAGO A VARIOS";
    return std::string();
}

// The dash is always written, even when one side is empty: "Luz" with reference "Factura 12" gives
// "Luz-Factura 12", and with no reference "Luz-".
std::string IEMFRMOrdenesPago::DetalleAsiento() {
    const std::string nombre =
        PagoAElegido() == pagoa::ConceptosEgresos ? FtxtNombreConcepto.text() : FtxtNombreCuenta.text();
    return recortado(nombre) + "-" + recortado(FtxtReferencia.text());
}

// Uses the order number held in the member, which GrabarForm fills through its numerados callback
// and sets back to 0 when the save fails.
std::string IEMFRMOrdenesPago::ReferenciaAsiento() {
    return ReferenciaAsientoOrdenPago(TituloAsiento(), NumeroOrdenPago, DetalleAsiento());
}

// Copies the boxes and grids into a plain structure. ArmarOrdenPagoAGrabar reaches it before the
// save has numbered anything, so the new numbers are not in it; they travel apart, as in
// NumerosAsiento.
documents::AsientoCaratula IEMFRMOrdenesPago::AsientoGrabacion() {
    const std::string textoFecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const long pagoA = PagoAElegido();
    const std::int16_t pesos = documents::MonedaPesosAsiento(s_);
    documents::AsientoCaratula a;
    a.sucursal = SucursalOrdenPago;
    // A date box that does not parse falls back to the session's date instead of stopping the
    // entry.
    a.fecha = db::DateTime::parse(textoFecha).value_or(s_.GLO_FechaResto);
    a.codigo = documents::LeerCodigoAsiento(PR_Mae_CodComprobante, PR_Mae_TipComprobante, PR_Mae_DocContable);
    if (aCuentas(pagoA))
        a.codigoEntidad = documents::CerosCopia(entero(FintUenCuenta.value()), 2) +
                          documents::CerosCopia(entero(FintCodigoCuenta.value()), 6);
    // An unreadable currency box leaves the structure's initial currency in place, whereas
    // CabeceraGrabacion turns the same case into 0.
    if (const std::optional<long long> m = documents::NumeroCopia(FintMoneda.value()))
        a.moneda = static_cast<std::int16_t>(*m);
    a.cambio = Currency::parse(recortado(FdblCambio.value())).value_or(kUno);
    a.egreso = true;

    // Counts a grid's rows through its sub-area's table. The loops below call it once, in their
    // initialiser, and number rows from 1.
    const auto filas = [&](ui::Grid& g, int subArea) {
        return documents::FilasCopia({*this, g, Tabla(subArea), s_});
    };
    const auto celda = [&](ui::Grid& g, int fila, int columna, const char* formato = "") {
        return forms::ObtenerCelda(*this, g, fila, columna, false, formato);
    };

    // The values paid.
    a.caja = static_cast<std::int32_t>(entero(FintCaja.value()));
    // Columns 1, 6 and 7 are the value's class, issuer and issuer's account, the same ones
    // ExistenChequesSinNumero reads from this grid; a column moved there must move here too.
    for (int fila = 1, n = filas(SsprValores, subarea::Valores); fila <= n; ++fila) {
        const auto v = [&](int columna) { return celda(SsprValores, fila, columna); };
        documents::ValorAsiento valor;
        valor.fila = fila;
        valor.clase = static_cast<std::uint8_t>(entero(v(1)));
        // A value with no readable currency counts as pesos, while the other numeric cells of the
        // row fall back to 0.
        valor.moneda = static_cast<std::int16_t>(entero(v(21), pesos));
        valor.emisor = static_cast<std::int16_t>(entero(v(6)));
        valor.cuentaBancaria = v(7);
        valor.claseDoc = static_cast<std::uint8_t>(entero(v(12)));
        valor.origenDoc = static_cast<std::uint8_t>(entero(v(13)));
        valor.estadoDoc = static_cast<std::uint8_t>(entero(v(14)));
        valor.cuentaFisica = v(20);
        valor.totalMoneda = documents::MontoCelda(v(22));
        valor.cambio = documents::TasaCelda(v(23));
        valor.totalLocal = documents::MontoCelda(v(colvalores::Total));
        a.valores.push_back(std::move(valor));
    }

    // The debts paid.
    for (int fila = 1, n = filas(SsprCtaCte_, subarea::CtaCte); fila <= n; ++fila)
        a.ctaCte.push_back(documents::LeerCuotaAsiento(
            [&](int columna, const char* formato) { return celda(SsprCtaCte_, fila, columna, formato); },
            {colctacte::DH, colctacte::Moneda, colctacte::Cambio, colctacte::Pago, 38, 40}));

    // The debts the imputation by age paid in this save, and the advance it left open.
    a.anticipo = documents::MontoCelda(FdblTotalesDCCtaCteCredito.value());
    // Needs both the tick and a credit total above zero: ticked with 1500.00 gives true, ticked
    // with 0.00 gives false. The total is taken whole here; the part already applied is handed
    // over separately when the entry is built.
    a.antiguedad = Schkimpantiguedad.value() && a.anticipo > Currency{};
    a.agrupacion = static_cast<std::int32_t>(
        entero(forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, "")));
    a.codigoCtaCteAnticipo = 3;

    // The D/C current-account and accounting lines.
    for (int fila = 1, n = filas(SsprDCCtaCte, subarea::DCCtaCte); fila <= n; ++fila)
        a.dcCtaCte.push_back(documents::LeerDCCodigoAsiento(
            [&](int columna, const char* formato) { return celda(SsprDCCtaCte, fila, columna, formato); },
            coldcctacte::DH, coldcctacte::Monto));
    for (int fila = 1, n = filas(SsprDCContabilidad, subarea::DCContabilidad); fila <= n; ++fila)
        a.dcContabilidad.push_back(documents::LeerContableAsiento(
            [&](int columna) { return celda(SsprDCContabilidad, fila, columna); }));

    // The sundry instalments paid.
    for (int fila = 1, n = filas(SsprVarios_, subarea::Varios); fila <= n; ++fila) {
        const documents::CeldaAsiento v = [&](int columna, const char* formato) {
            return celda(SsprVarios_, fila, columna, formato);
        };
        // The side goes in already turned to the opposite of the row's own, whereas for the
        // current-account debts the side's column is handed over for the reader to look up.
        a.varios.push_back(
            documents::LeerVariosAsiento(documents::LadoOpuesto(v(colvarios::DH, "")), v,
                                         {14, colvarios::Cambio, colvarios::Pago, 26, 28, 29}));
    }

    // The withholdings applied.
    for (int fila = 1, n = filas(SsprRetenciones, subarea::Retenciones); fila <= n; ++fila)
        a.retenciones.push_back(
            {celda(SsprRetenciones, fila, 3),
             documents::MontoCelda(celda(SsprRetenciones, fila, colretenciones::RetAplicada))});
    return a;
}

// Title and detail are fixed together with the lines, so the save can write the entry without
// going back to the form.
AsientoOrdenPago IEMFRMOrdenesPago::AsientoOrdenPagoGrabacion() {
    return {AsientoGrabacion(), TituloAsiento(), DetalleAsiento()};
}

// The form's current numbers and the advance applied so far stand in for the save's.
void IEMFRMOrdenesPago::ArmarAsiento(business::CabeceraAsiento& c, std::vector<RenglonAsiento>& renglones) {
    // Reads the form afresh on each call and passes the same inputs as GrabarAsiento, but returns
    // the header and lines through c and renglones.
    ArmarAsientoOrdenPago(s_, AsientoOrdenPagoGrabacion(), NumerosAsiento(), ImporteAplicadoAntiguedad, c,
                          renglones);
}

// The numbers must already be in the members, and the grids must still show the order, since both
// are read at the moment of the call.
void IEMFRMOrdenesPago::GrabarAsiento() {
    GrabarAsientoOrdenPago(s_, AsientoOrdenPagoGrabacion(), NumerosAsiento(), ImporteAplicadoAntiguedad);
}

// The values go by position, so their order must follow the structure's. During a save the second
// and third are the same number, both set by numerados. After a failed save they can differ: the
// GI_ and GL_ members return to their earlier values while the other three become 0.
NumerosAsientoOrdenPago IEMFRMOrdenesPago::NumerosAsiento() {
    return {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, NumeroCaratula, AsientoIngreso, NumeroOrdenPago};
}

}  // namespace treasury::payment_order
