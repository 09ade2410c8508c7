// The journal entry of a new receipt, inside its save after the current-account posting: one input line
// per value (with its exchange difference), per current-account line (the grid's or those the
// imputation by age wrote), per D/C line, per withholding applied, and the advance left unapplied;
// the engine expands them through the accounting document's model and writes the entry.
#include "business/CuentaContable.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/AsientoCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace treasury::receipt {

namespace {

using business::RenglonAsiento;
using db::Currency;

// A rate of one, the fallback when the header's rate cannot be parsed. Currency counts in
// fractions of a unit, so one whole unit is kScale of them, not the raw number 1.
const Currency kUno = Currency::fromUnits(Currency::kScale);

// Turns a cell's or field's text into a number. Text that NumeroCopia does not read as one gives
// siFalta, zero unless the caller passes something else, so an empty cell does not stop the entry.
long long entero(const std::string& t, long long siFalta = 0) {
    return documents::NumeroCopia(t).value_or(siFalta);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
}  // namespace

// Chooses the heading and the name from the collection type held in the combo's item data, not
// from the position in the list, so reordering the list does no harm. The two current-account
// types and "Varios" take the account's name, income concepts take the concept's. With any other
// type both texts keep their defaults, while the manual number and the reference are filled
// regardless.
ReferenciaRecibo IEMFRMRecibos::PiezasReferenciaAsiento() {
    const long tipo = McboCobranzaa.listIndex() < 0 ? -1 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
    ReferenciaRecibo r;
    if (tipo == cobranza::CtaCteClientes || tipo == cobranza::CtaCteDeudoresCereal) {
        r.titulo = "RECIBO A CUENTAS";
        r.nombre = FtxtNombreCuenta.text();
    } else if (tipo == cobranza::ConceptosIngresos) {
        r.titulo = "RECIBO A CONCEPTOS";
        r.nombre = FtxtNombreConcepto.text();
    } else if (tipo == cobranza::Varios) {
        r.titulo = "RECIBO A VARIOS";
        r.nombre = FtxtNombreCuenta.text();
    }
    // Empty manual fields arrive as zero, so a zero here can mean that no manual number was typed.
    r.puntoVentaManual = entero(FintPuntoVentaReciboManual.value());
    r.numeroManual = entero(FintNumeroReciboManual.value());
    r.referencia = FtxtReferencia.text();
    return r;
}

// Uses NumeroRecibo as it stands at the call, so the receipt must already have its number when the
// entry's reference is built.
std::string IEMFRMRecibos::ReferenciaAsiento() {
    return ReferenciaAsientoRecibo(PiezasReferenciaAsiento(), NumeroRecibo);
}

// Gathers the input of the entry from two sources: the controls and grids as they are now, and
// members that the save fills on its way (SucursalRecibo, GL_Cla_CAR_CARATULA, NumeroAsiento,
// GC_CreditoDCAplicado). Calling it before those members are set gives an entry with stale keys,
// even if the form itself is complete.
documents::AsientoCaratula IEMFRMRecibos::RegistrosAsiento() {
    const std::string textoFecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const long tipoRecibo =
        McboCobranzaa.listIndex() < 0 ? -1 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
    // The currency given to a value row whose own currency cell holds no number.
    const std::int16_t pesos = documents::MonedaPesosAsiento(s_);
    documents::AsientoCaratula a;
    a.sucursal = SucursalRecibo;
    a.caratula = GL_Cla_CAR_CARATULA;
    a.asiento = NumeroAsiento;
    // A date that does not parse is replaced by the session's GLO_FechaResto instead of stopping
    // the save.
    a.fecha = db::DateTime::parse(textoFecha).value_or(s_.GLO_FechaResto);
    a.codigo = documents::LeerCodigoAsiento(PR_CodComprobante, PR_TipoComprobante, PR_DocContable);
    a.referencia = ReferenciaAsiento();
    // Receipts to concepts or "Varios" leave the entity code at its default. The widths 2 and 6
    // are those of the NN-NNNNNN account mask in the D/C current-account grid.
    if (tipoRecibo == cobranza::CtaCteClientes || tipoRecibo == cobranza::CtaCteDeudoresCereal)
        a.codigoEntidad = documents::CerosCopia(entero(FintUenCuenta.value()), 2) +
                          documents::CerosCopia(entero(FintCodigoCuenta.value()), 6);
    // Assigned only when the field holds a number; otherwise the record keeps its own default
    // currency, unlike the value rows, which fall back to pesos.
    if (const std::optional<long long> m = documents::NumeroCopia(FintMoneda.value()))
        a.moneda = static_cast<std::int16_t>(*m);
    // Only text that fails to parse becomes one; a rate that parses as zero stays zero.
    a.cambio = Currency::parse(recortado(FdblCambio.value())).value_or(kUno);

    // The row count comes from FilasCopia, not from maxRows, because a typing grid may end in an
    // empty row that must not become a line of the entry.
    const auto filas = [&](ui::Grid& g, int subArea) {
        return documents::FilasCopia({*this, g, Tabla(subArea), s_});
    };
    const auto celda = [&](ui::Grid& g, int fila, int columna, const char* formato = "") {
        return forms::ObtenerCelda(*this, g, fila, columna, false, formato);
    };

    // The values received.
    a.caja = static_cast<std::int32_t>(entero(FintCaja.value()));
    // Rows count from 1 and the limit is taken once, before the first read. A grid without data
    // rows gives zero and adds nothing.
    for (int fila = 1, n = filas(SsprValores, solapa::Valores); fila <= n; ++fila) {
        const auto v = [&](int columna) { return celda(SsprValores, fila, columna); };
        documents::ValorAsiento valor;
        valor.fila = fila;
        // The class is stored in 8 bits, as are the two document classes below, so these cells
        // must hold 0 to 255. Currency, issuer and receiver have 16 bits.
        valor.clase = static_cast<std::uint8_t>(entero(v(1)));
        // Falls back to pesos where the neighbouring cells fall back to zero, since the currency
        // needs a usable code even when its cell is empty.
        valor.moneda = static_cast<std::int16_t>(entero(v(21), pesos));
        valor.emisor = static_cast<std::int16_t>(entero(v(6)));
        valor.receptor = static_cast<std::int16_t>(entero(v(8)));
        valor.cuentaBancaria = v(9);
        valor.claseDoc = static_cast<std::uint8_t>(entero(v(12)));
        valor.origenDoc = static_cast<std::uint8_t>(entero(v(13)));
        valor.cuentaFisica = v(20);
        valor.totalMoneda = documents::MontoCelda(v(22));
        valor.cambio = documents::TasaCelda(v(23));
        valor.totalLocal = documents::MontoCelda(v(colvalores::Total));
        a.valores.push_back(std::move(valor));
    }

    // The current-account grid.
    for (int fila = 1, n = filas(SsprCtaCte, solapa::CtaCte); fila <= n; ++fila)
        a.ctaCte.push_back(documents::LeerCuotaAsiento(
            [&](int columna, const char* formato) { return celda(SsprCtaCte, fila, columna, formato); },
            {colctacte::DH, colctacte::Moneda, colctacte::Cambio, colctacte::Pago, 27, 29}));

    // The lines the imputation by age writes in this save, and the advance the debts did not take.
    a.anticipo = documents::MontoCelda(FdblTotalesDCCtaCteCredito.value());
    // Both conditions are needed: with the box ticked and an advance of 0.00 the flag stays false,
    // and with an advance of 500.00 and the box clear it is false too.
    a.antiguedad = Schkimpantiguedad.value() && a.anticipo > Currency{};
    a.sucursalAntiguedad = GI_Cla_CAR_SUCURSAL;
    a.caratulaAntiguedad = GL_Cla_CAR_CARATULA;
    // Comes from a member, not from a control, so the step of the save that works out the applied
    // credit has to run before this one.
    a.anticipoAplicado = GC_CreditoDCAplicado;
    a.agrupacion = static_cast<std::int32_t>(
        entero(forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, "")));
    a.codigoCtaCteAnticipo = 1;

    // The D/C current-account and accounting lines.
    for (int fila = 1, n = filas(SsprDCCtaCte, solapa::DCCtaCte); fila <= n; ++fila)
        a.dcCtaCte.push_back(documents::LeerDCCodigoAsiento(
            [&](int columna, const char* formato) { return celda(SsprDCCtaCte, fila, columna, formato); },
            coldcctacte::DH, coldcctacte::Monto));
    for (int fila = 1, n = filas(SsprDCContabilidad, solapa::DCContabilidad); fila <= n; ++fila)
        a.dcContabilidad.push_back(documents::LeerContableAsiento(
            [&](int columna) { return celda(SsprDCContabilidad, fila, columna); }));

    // The withholdings applied.
    for (int fila = 1, n = filas(SsprRetenciones, solapa::Retenciones); fila <= n; ++fila)
        a.retenciones.push_back(
            {celda(SsprRetenciones, fila, 3),
             documents::MontoCelda(celda(SsprRetenciones, fila, colretenciones::RetAplicada))});
    return a;
}

// Hands the header and the lines back through the caller's two objects. The records are gathered
// afresh here, as in GrabarAsiento, so both work from the form's state at the moment of the call.
void IEMFRMRecibos::ArmarAsiento(business::CabeceraAsiento& c,
                                 std::vector<business::RenglonAsiento>& renglones) {
    documents::ArmarAsientoCaratula(s_, RegistrosAsiento(), c, renglones);
}

void IEMFRMRecibos::GrabarAsiento() {
    documents::GrabarAsientoCaratula(s_, RegistrosAsiento());
}

}  // namespace treasury::receipt
