// The payment order's own movement in the payee's current account ("OP" "PR" "P", the order's branch and
// number) as the form hands it to the posting (posting/CtaCteOrdenPago.h): the voucher, what the order
// applied, the sources (per value, per withholding and per accounting line, each with its detail and
// due date) and the withholding regimes' rows the tax detail of the advance left open takes its base
// from.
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

void IEMFRMOrdenesPago::MovimientoPropioGrabacion(CtaCteOrdenPagoAGrabar& c) {
    c.porTotales = campoCodigo(PR_Mae_CodComprobante, "TCC_CTACTE_TOTVALORES", "0") != "0";
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    const auto caja = [&](ui::Control& k) {
        return forms::CMObtieneValorControl(*this, k, false, false, "");
    };
    documents::MovimientoPropioCtaCte& m = c.movimiento;
    // The voucher's number is the order's, drawn by the save.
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
    // What the order pays out, less the advance it leaves open (the totals of what leaves are negative);
    // the part of the advance applied by age the posting adds.
    m.aplicado = Currency{} - montoCaja(FdblTotalesValoresNeto) - montoCaja(FdblTotalesDCContabilidadNeto) -
                 montoCaja(FdblTotalesRetencionesNeto) - montoCaja(FdblTotalesDCCtaCteCredito);
    m.sucursal = SucursalOrdenPago;
    m.caratula = NumeroCaratula;
    m.fecha = fecha;
    m.referencia = std::string(os::trimSpaces(FtxtReferencia.value()));
    c.referencia = " - " + m.referencia;
    FuentesMovimientoPropioGrabacion(c);
    ImpuestosAnticipoGrabacion(c);
}

void IEMFRMOrdenesPago::FuentesMovimientoPropioGrabacion(CtaCteOrdenPagoAGrabar& c) {
    const std::string& lado = c.movimiento.afectacion;
    const auto celda = [&](ui::Grid& g, int fila, int columna) {
        return forms::ObtenerCelda(*this, g, fila, columna, false, "");
    };
    const auto filas = [&](ui::Grid& g, int subArea) {
        return documents::FilasCopia({*this, g, Tabla(subArea), s_});
    };
    const auto uen = static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago));
    for (int fila = 1, n = filas(SsprValores, subarea::Valores); fila <= n; ++fila) {
        FuenteValorOrdenPago v;
        v.fuente.monto = documents::MontoCopia(celda(SsprValores, fila, kColTotalValor));
        if (!(v.fuente.monto > Currency{})) continue;
        v.fuente.letra = "D";
        v.fuente.afectacion = lado;
        v.fuente.filaValores = static_cast<std::int16_t>(fila);
        v.vencimiento = celda(SsprValores, fila, kColVencimientoValor);
        CargarRegistroValorGrilla(*this, SsprValores, uen, 0, 0, kEgreso, fila, v.registro);
        c.fuentesValores.push_back(std::move(v));
    }
    for (int fila = 1, n = filas(SsprRetenciones, subarea::Retenciones); fila <= n; ++fila) {
        documents::FuenteMovimientoPropio f;
        f.monto = documents::MontoCopia(celda(SsprRetenciones, fila, kColRetencionAplicada));
        if (!(f.monto > Currency{})) continue;
        f.letra = "D";
        f.afectacion = lado;
        f.vencimiento = c.fecha;
        f.detalle = celda(SsprRetenciones, fila, kColNombreRetencion) + c.referencia;
        c.otrasFuentes.push_back(std::move(f));
    }
    for (int fila = 1, n = filas(SsprDCContabilidad, subarea::DCContabilidad); fila <= n; ++fila) {
        const std::string dh = celda(SsprDCContabilidad, fila, coldccontab::DH);
        if (dh != "D" && dh != "H") continue;
        documents::FuenteMovimientoPropio f;
        f.monto = documents::MontoCopia(celda(SsprDCContabilidad, fila, coldccontab::Monto));
        if (!(f.monto > Currency{})) continue;
        f.letra = f.afectacion = dh == "D" ? "H" : "D";
        f.vencimiento = c.fecha;
        f.detalle = celda(SsprDCContabilidad, fila, kColReferenciaContable) + c.referencia;
        c.otrasFuentes.push_back(std::move(f));
    }
}

void IEMFRMOrdenesPago::ImpuestosAnticipoGrabacion(CtaCteOrdenPagoAGrabar& c) {
    const long pago = PagoAElegido();
    c.aCuentas = pago >= pagoa::CtaCteProveedores && pago <= pagoa::CtaCtePrestadores;
    c.creditoDC = montoCaja(FdblTotalesDCCtaCteCredito);
    c.moneda = static_cast<std::int16_t>(NumeroCaja(FintMoneda));
    c.cambio = montoCaja(FdblCambio);
    if (!c.aCuentas) return;
    struct Regimen {
        const char *tipo, *codigo, *concepto;
        bool baseCalculada;
    };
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
        c.regimenes.push_back({r.codigo, r.baseCalculada, monto(kColBaseCalculada), monto(kColBaseAplicada),
                               monto(kColRetencionAplicada)});
    }
}

}  // namespace treasury::payment_order
