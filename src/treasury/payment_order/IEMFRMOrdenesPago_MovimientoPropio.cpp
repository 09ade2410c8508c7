// The payment order's own movement in the payee's current account ("OP" "PR" "P", the order's branch and
// number), written by the posting after the debts were paid: one or more instalments per value, per
// withholding and per accounting line, in the currency and rate of the debts their money paid, on the
// treasury documents' shared writer; paid in order up to what the order applied, the rest open. Then
// the tax detail of the advance left open: the base of each withholding regime, at most that advance.
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <cmath>
#include <string>

namespace treasury::payment_order {

namespace {

using db::Currency;
using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
// A value due this many days before the egress date or earlier falls due on the egress date.
constexpr double kDiasVencimientoAnterior = 7;
// The grids' columns the own movement reads.
constexpr int kColVencimientoValor = 11, kColTotalValor = 25, kColNombreRetencion = 4, kColBaseCalculada = 5,
              kColBaseAplicada = 12, kColRetencionAplicada = 13, kColReferenciaContable = 7;
// The direction of a value that leaves the company.
constexpr std::uint8_t kEgreso = 2;

Currency montoCaja(const ui::DecimalBox& c) {
    return documents::MontoCopia(c.value());
}

// A column of the order's code row, or `siFalta` when the row or the value is missing.
std::string campoCodigo(data::Recordset& codigo, const char* columna, const char* siFalta) {
    const Value v = data::CampoSiHay(&codigo, columna);
    return v.isNull() ? std::string(siFalta) : v.toText();
}

}  // namespace

std::optional<documents::ClaveCtaCte> IEMFRMOrdenesPago::GrabarMovimientoPropio() {
    if (documents::MetodoDiferenciaCambio(s_) >= 3 ||
        campoCodigo(PR_Mae_CodComprobante, "TCC_CTACTE_TOTVALORES", "0") != "0")
        return std::nullopt;
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const auto caja = [&](ui::Control& c) {
        return forms::CMObtieneValorControl(*this, c, false, false, "");
    };
    documents::MovimientoPropioCtaCte m;
    m.clave = {Value(std::int16_t{1}),
               Value(caja(FintUenCuenta)),
               Value(caja(FintCodigoCuenta)),
               Value(campoCodigo(PR_Mae_CodComprobante, "TCC_CODIGOCTACTE", "3")),
               Value(campoCodigo(PR_Mae_CodComprobante, "TCC_TIPO", "OP")),
               Value(campoCodigo(PR_Mae_CodComprobante, "TCC_CODIGO", "PR")),
               Value("P"),
               Value(SucursalOrdenPago),
               Value(NumeroOrdenPago),
               Value(fecha)};
    m.afectacion = campoCodigo(PR_Mae_CodComprobante, "TCC_AFECTACION", "D");
    m.clasemov = Value(campoCodigo(PR_Mae_CodComprobante, "TCC_CLASEMOV", "18"));
    m.agrupacion = Value(caja(McboAgrupacion));
    m.moneda = static_cast<std::int16_t>(NumeroCaja(FintMoneda));
    m.cambio = montoCaja(FdblCambio);
    // What the order pays out, less the advance it leaves open (the totals of what leaves are negative).
    m.aplicado = Currency{} - montoCaja(FdblTotalesValoresNeto) - montoCaja(FdblTotalesDCContabilidadNeto) -
                 montoCaja(FdblTotalesRetencionesNeto) - montoCaja(FdblTotalesDCCtaCteCredito) +
                 ImporteAplicadoAntiguedad;
    m.sucursal = SucursalOrdenPago;
    m.caratula = NumeroCaratula;
    m.fecha = fecha;
    m.referencia = std::string(os::trimSpaces(FtxtReferencia.value()));
    if (documents::GrabarMovimientoPropio(s_, m, FuentesMovimientoPropio()) == 0) return std::nullopt;
    return m.clave;
}

std::vector<documents::FuenteMovimientoPropio> IEMFRMOrdenesPago::FuentesMovimientoPropio() {
    std::vector<documents::FuenteMovimientoPropio> fuentes;
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const std::optional<db::DateTime> egreso = db::DateTime::parse(fecha);
    const std::string referencia = " - " + std::string(os::trimSpaces(FtxtReferencia.value()));
    const std::string lado = campoCodigo(PR_Mae_CodComprobante, "TCC_AFECTACION", "D");
    const auto agregar = [&](ui::Grid& g, int subArea,
                             const std::function<void(int, documents::FuenteMovimientoPropio&)>& llenar) {
        const int n = documents::FilasCopia({*this, g, Tabla(subArea), s_});
        for (int fila = 1; fila <= n; ++fila) {
            documents::FuenteMovimientoPropio f;
            f.vencimiento = fecha;
            llenar(fila, f);
            if (f.monto > Currency{}) fuentes.push_back(std::move(f));
        }
    };
    const auto celda = [&](ui::Grid& g, int fila, int columna) {
        return forms::ObtenerCelda(*this, g, fila, columna, false, "");
    };
    const auto uen = static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago));
    agregar(SsprValores, subarea::Valores, [&](int fila, documents::FuenteMovimientoPropio& f) {
        f.monto = documents::MontoCopia(celda(SsprValores, fila, kColTotalValor));
        if (!(f.monto > Currency{})) return;
        f.letra = "D";
        f.afectacion = lado;
        // A value keeps its own due date unless it lies over a week before the egress date or in a
        // closed current-account period.
        const std::optional<db::DateTime> vence =
            db::DateTime::parse(celda(SsprValores, fila, kColVencimientoValor));
        if (vence &&
            !(egreso &&
              vence->dateOnly().toSerial() - egreso->dateOnly().toSerial() < -kDiasVencimientoAnterior) &&
            !EsPeriodoCerradoCtaCte(s_, data::ConexionGrabacion(s_), vence->dateOnly()))
            f.vencimiento = vence->ddmmyyyy();
        data::LineaValor registro;
        CargarRegistroValorGrilla(*this, SsprValores, uen, 0, 0, kEgreso, fila, registro);
        f.detalle = ArmarDetalleAbreviadoValor(s_, registro) + referencia;
        f.filaValores = static_cast<std::int16_t>(fila);
    });
    agregar(SsprRetenciones, subarea::Retenciones, [&](int fila, documents::FuenteMovimientoPropio& f) {
        f.monto = documents::MontoCopia(celda(SsprRetenciones, fila, kColRetencionAplicada));
        f.letra = "D";
        f.afectacion = lado;
        f.detalle = celda(SsprRetenciones, fila, kColNombreRetencion) + referencia;
    });
    agregar(SsprDCContabilidad, subarea::DCContabilidad, [&](int fila, documents::FuenteMovimientoPropio& f) {
        const std::string dh = celda(SsprDCContabilidad, fila, coldccontab::DH);
        if (dh != "D" && dh != "H") return;
        f.monto = documents::MontoCopia(celda(SsprDCContabilidad, fila, coldccontab::Monto));
        f.letra = f.afectacion = dh == "D" ? "H" : "D";
        f.detalle = celda(SsprDCContabilidad, fila, kColReferenciaContable) + referencia;
    });
    return fuentes;
}

void IEMFRMOrdenesPago::GrabarImpuestosAnticipo(const documents::ClaveCtaCte& clave) {
    const long pago = PagoAElegido();
    if (pago < pagoa::CtaCteProveedores || pago > pagoa::CtaCtePrestadores) return;
    const Currency F = montoCaja(FdblTotalesDCCtaCteCredito) - ImporteAplicadoAntiguedad;
    if (!(F > Currency{}) || !GeneraAsientosSucursal(s_, SucursalOrdenPago)) return;
    struct Regimen {
        const char *tipo, *codigo, *concepto;
        bool baseCalculada;  // income tax also takes the computed base when nothing was withheld
    };
    const Currency uno = Currency::fromUnits(Currency::kScale);
    const Currency cambio = montoCaja(FdblCambio) > Currency{} ? montoCaja(FdblCambio) : uno;
    const bool enOtraMoneda =
        cambio != uno && NumeroCaja(FintMoneda) != ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
    documents::EscritorImpuestoCtaCte impuestos(s_);
    for (const Regimen& r : {Regimen{"RB", "B4396", "MAE_CODIGORETIIBB4396", false},
                             Regimen{"RJ", "G2784", "MAE_CONCEPTOGCIAS", true},
                             Regimen{"RH", "I18", "MAE_CODIGORETIVA3125", false}}) {
        const Value concepto = data::CampoSiHay(&PR_Mae_Cuenta, r.concepto);
        const int fila =
            SsprRetenciones_BuscarFila(r.tipo, r.codigo, concepto.isNull() ? 0 : concepto.toInt32());
        if (fila < 1) continue;
        const auto monto = [&](int columna) {
            return documents::MontoCopia(
                forms::ObtenerCelda(*this, SsprRetenciones, fila, columna, false, ""));
        };
        const Currency calculada = monto(kColBaseCalculada), aplicada = monto(kColBaseAplicada),
                       retenido = monto(kColRetencionAplicada);
        Currency base;
        if (retenido > Currency{})
            base = aplicada;
        else if (r.baseCalculada && calculada > Currency{})
            base = calculada;
        if (!(base < F)) base = F;
        if (!(base > Currency{})) continue;
        documents::ImpuestoCtaCte i;
        i.Clave = clave;
        i.CODCOMCONIMPOSITIV = Value(r.codigo);
        i.BASEIMPONIBLE = Value(enOtraMoneda ? db::divideHalfEven(base, cambio) : base);
        i.TASA = i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = Value(Currency{});
        i.UEN = Value(s_.GLO_CodigoUEN);
        impuestos.escribir(i);
    }
}

}  // namespace treasury::payment_order
