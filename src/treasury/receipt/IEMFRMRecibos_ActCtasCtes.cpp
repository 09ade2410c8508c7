// The current-account posting of a new receipt to accounts, inside its save after the lines: the
// instalments it pays (with their exchange differences) and the receipt's own movement, whose pieces
// carry the currency and rate of the debts they cover.
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/DCCtaCte.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/LineaValor.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/LineasRecibo.h"

#include <string>
#include <utility>

namespace treasury::receipt {

namespace {

using db::Value;

// The same mask goes to each read of the entry date in this file, so the movement's key, the age
// document, the exchange-difference document and the sources all carry one date text.
constexpr const char* kFecha = "DD/MM/AAAA";

// A column of the receipt's code row, or `siFalta` when the row or the value is missing.
std::string campoCodigo(data::Recordset& codigo, const char* columna, const char* siFalta) {
    // Only null falls back to `siFalta`. An empty text stored in the row is returned as it is.
    const Value v = data::CampoSiHay(&codigo, columna);
    return v.isNull() ? std::string(siFalta) : v.toText();
}

// Boxes go through the same conversion as the grid cells in FuentesMovimientoPropio, so header
// totals and row amounts stay comparable.
db::Currency montoCaja(const ui::DecimalBox& c) {
    return documents::MontoCopia(c.value());
}

}  // namespace

void IEMFRMRecibos::ActCtasCtes() {
    // C++ does not fix the order in which these arguments are evaluated, so the builders must not
    // depend on each other's side effects. The result is kept on the form as the credit applied.
    GC_CreditoDCAplicado = ActCtasCtesRecibo(s_, RegistrosCtaCte(), LineasCtaCte(), NotasDCCtaCte(),
                                             GL_Cla_CAR_CARATULA, NumeroRecibo);
}

// Builds the posting's input in two stages. The document, the imputation by age and the exchange
// differences are filled for every receipt; the own movement and its sources follow only when the
// early return is not taken.
CtaCteRecibo IEMFRMRecibos::RegistrosCtaCte() {
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string lado = campoCodigo(PR_CodComprobante, "TCC_AFECTACION", "H");
    CtaCteRecibo c;
    c.documento = {SucursalRecibo, GL_Cla_CAR_CARATULA, fecha, lado};
    c.antiguedad = DocumentoAntiguedadRecibo();
    c.dc = DocumentoDCRecibo();
    // From difference method 3 on, or when the code row's TCC_CTACTE_TOTVALORES is not "0", the
    // result goes back without movement or sources. A missing column counts as "0" and so keeps
    // the movement.
    if (documents::MetodoDiferenciaCambio(s_) >= 3 ||
        campoCodigo(PR_CodComprobante, "TCC_CTACTE_TOTVALORES", "0") != "0")
        return c;
    documents::MovimientoPropioCtaCte m;
    const auto caja = [&](ui::Control& k) {
        return forms::CMObtieneValorControl(*this, k, false, false, "");
    };
    // The order of the values is the key itself. The fallbacks "1", "RC" and "CL" are the ones
    // BorrarForm uses to find this movement again, so changing one here without the other would
    // leave the stored movement out of reach of the deletion.
    m.clave = {Value(std::int16_t{1}),
               Value(caja(FintUenCuenta)),
               Value(caja(FintCodigoCuenta)),
               Value(campoCodigo(PR_CodComprobante, "TCC_CODIGOCTACTE", "1")),
               Value(campoCodigo(PR_CodComprobante, "TCC_TIPO", "RC")),
               Value(campoCodigo(PR_CodComprobante, "TCC_CODIGO", "CL")),
               Value("R"),
               Value(SucursalRecibo),
               Value(NumeroRecibo),
               Value(fecha)};
    m.afectacion = lado;
    m.clasemov = Value(campoCodigo(PR_CodComprobante, "TCC_CLASEMOV", "5"));
    m.agrupacion = Value(caja(McboAgrupacion));
    m.moneda = static_cast<std::int16_t>(documents::NumeroCopia(FintMoneda.value()).value_or(0));
    // The rate is followed by the applied amount, read from the totals boxes, which must be up to
    // date before the save gets here. With 900 in values, a credit of 200 and the other boxes at
    // zero, 700 is applied.
    m.cambio = montoCaja(FdblCambio);
    // What goes to debts in this save; the posting adds what the imputation by age applies, and the
    // advance not imputed stays open.
    m.aplicado = montoCaja(FdblTotalesValoresNeto) + montoCaja(FdblTotalesRetencionesNeto) +
                 montoCaja(FdblTotalesDCContabilidadNeto) - montoCaja(FdblTotalesDCCtaCteCredito);
    m.sucursal = SucursalRecibo;
    m.caratula = GL_Cla_CAR_CARATULA;
    m.fecha = fecha;
    m.referencia = std::string(os::trimSpaces(FtxtReferencia.value()));
    // `m` is moved from here on, so any further field has to be set above this line.
    c.movimiento = std::move(m);
    c.fuentes = FuentesMovimientoPropio();
    return c;
}

// Both the record built by RegistrosCtaCte and the direct call to the imputation by age take their
// input from here, so the two always see the same account, currency and rate.
documents::DocumentoAntiguedad IEMFRMRecibos::DocumentoAntiguedadRecibo() {
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    documents::DocumentoAntiguedad d;
    d.documento = {SucursalRecibo, GL_Cla_CAR_CARATULA, fecha,
                   campoCodigo(PR_CodComprobante, "TCC_AFECTACION", "H")};
    d.uenLineas = Value(forms::CMObtieneValorControl(*this, FintUenRecibo, false, false, ""));
    // Account, currency and unit boxes that do not hold a number become 0 instead of stopping the
    // save.
    d.uenCuenta = static_cast<std::int16_t>(documents::NumeroCopia(FintUenCuenta.value()).value_or(0));
    d.codigoCuenta = static_cast<std::int32_t>(documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0));
    d.moneda = static_cast<std::int16_t>(documents::NumeroCopia(FintMoneda.value()).value_or(0));
    d.cambio = montoCaja(FdblCambio);
    const std::optional<db::DateTime> entrada = db::DateTime::parse(fecha);
    // The quotation date follows the entry date. When that text does not parse, the session's
    // GLO_FechaResto takes its place, so a date is always passed.
    d.fechaCotizacion = (entrada ? *entrada : s_.GLO_FechaResto).yyyymmdd();
    d.aplicaMonedas = static_cast<std::int32_t>(
        documents::NumeroCopia(campoCodigo(PR_CodComprobante, "TCC_CTACTE_APLICAMONEDAS", "0")).value_or(0));
    // This is the same box that RegistrosCtaCte subtracts from the applied amount: what is left
    // out there is offered here as the advance.
    d.anticipo = montoCaja(FdblTotalesDCCtaCteCredito);
    d.porAntiguedad = Schkimpantiguedad.value();
    return d;
}

// `linea` is passed by reference, so the caller's line counter can be advanced by the posting.
db::Currency IEMFRMRecibos::ActCtasCtes_ImputacionAntiguedad(std::int32_t& linea) {
    return documents::ActCtasCtes_ImputacionAntiguedad(s_, DocumentoAntiguedadRecibo(), linea);
}

documents::DocumentoDCCtaCte IEMFRMRecibos::DocumentoDCRecibo() {
    documents::DocumentoDCCtaCte d;
    d.sucursal = SucursalRecibo;
    d.caratula = GL_Cla_CAR_CARATULA;
    d.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    d.agrupacion = Value(forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""));
    d.moneda = static_cast<std::int16_t>(documents::NumeroCopia(FintMoneda.value()).value_or(0));
    d.cambio = montoCaja(FdblCambio);
    return d;
}

void IEMFRMRecibos::ActCtasCtes_DCCtaCte() {
    documents::ActCtasCtes_DCCtaCte(s_, DocumentoDCRecibo(),
                                    {*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_});
}

// Collects the pieces of the own movement in a fixed order: values, withholdings, then accounting
// lines. Each starts with the entry date as its due date.
std::vector<documents::FuenteMovimientoPropio> IEMFRMRecibos::FuentesMovimientoPropio() {
    std::vector<documents::FuenteMovimientoPropio> fuentes;
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::string referencia = " - " + std::string(os::trimSpaces(FtxtReferencia.value()));
    // `llenar` fills one row and `agregar` decides whether it stays. A filler can therefore drop a
    // row just by returning before it sets an amount.
    const auto agregar = [&](ui::Grid& g, int subArea,
                             const std::function<void(int, documents::FuenteMovimientoPropio&)>& llenar) {
        const int n = documents::FilasCopia({*this, g, Tabla(subArea), s_});
        for (int fila = 1; fila <= n; ++fila) {
            documents::FuenteMovimientoPropio f;
            f.vencimiento = fecha;
            llenar(fila, f);
            // The test is strict: rows with a zero or negative amount produce no source.
            if (f.monto > db::Currency{}) fuentes.push_back(std::move(f));
        }
    };
    const auto celda = [&](ui::Grid& g, int fila, int columna) {
        return forms::ObtenerCelda(*this, g, fila, columna, false, "");
    };
    const auto uen = static_cast<std::int16_t>(documents::NumeroCopia(FintUenRecibo.value()).value_or(0));
    agregar(SsprValores, solapa::Valores, [&](int fila, documents::FuenteMovimientoPropio& f) {
        f.monto = documents::MontoCopia(celda(SsprValores, fila, 25));
        f.letra = f.afectacion = campoCodigo(PR_CodComprobante, "TCC_AFECTACION", "H");
        // A cheque due after the entry date falls due on its own date.
        const std::optional<db::DateTime> vence = db::DateTime::parse(celda(SsprValores, fila, 11));
        const std::optional<db::DateTime> entrada = db::DateTime::parse(fecha);
        // Only the day is compared, without the time. A cheque due one day after entry keeps its
        // own date; one due the same day, earlier, or with an unreadable date stays on the entry
        // date.
        if (vence && entrada && vence->dateOnly() > entrada->dateOnly()) f.vencimiento = vence->ddmmyyyy();
        data::LineaValor registro;
        CargarRegistroValorGrilla(*this, SsprValores, uen, 0, 0, 1, fila, registro);
        f.detalle = ArmarDetalleAbreviadoValor(s_, registro) + referencia;
        // Only sources from the values grid carry a row number, which ties the piece to its value
        // line.
        f.filaValores = static_cast<std::int16_t>(fila);
    });
    agregar(SsprRetenciones, solapa::Retenciones, [&](int fila, documents::FuenteMovimientoPropio& f) {
        f.monto = documents::MontoCopia(celda(SsprRetenciones, fila, 13));
        f.letra = f.afectacion = "D";
        f.detalle = celda(SsprRetenciones, fila, 4) + referencia;
    });
    agregar(SsprDCContabilidad, solapa::DCContabilidad, [&](int fila, documents::FuenteMovimientoPropio& f) {
        const std::string dh = celda(SsprDCContabilidad, fila, 17);
        // A line with neither side set has no amount yet, so `agregar` leaves it out.
        if (dh != "D" && dh != "H") return;
        f.monto = documents::MontoCopia(celda(SsprDCContabilidad, fila, 21));
        // The movement takes the side opposite to the accounting line: a "D" line gives an "H"
        // piece, and an "H" line gives a "D" piece.
        f.letra = f.afectacion = dh == "D" ? "H" : "D";
        f.detalle = celda(SsprDCContabilidad, fila, 7) + referencia;
    });
    return fuentes;
}

}  // namespace treasury::receipt
