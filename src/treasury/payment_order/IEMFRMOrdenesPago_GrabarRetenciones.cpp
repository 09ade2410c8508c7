// The withholdings of a new payment order ("Retenciones"): one imputation line per row that computed
// or applied something (copied to the listing only when applied), and at a branch that makes entries
// the month's register row of what was applied, or of an income-tax base without withholding, with
// its certificate id and, for what was applied, the number of the regime's certificate book, both
// written back into the grid. The deletion removes the order's register rows in one call.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/GrillaRetenciones.h"
#include "documents/posting/RetencionMensualFila.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr const char* kPaso = "IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle";

}  // namespace

void IEMFRMOrdenesPago::SsprRetenciones_GrabarDetalle() {
    const RetencionesOrdenPagoAGrabar k = RetencionesGrabacion();
    GrabarRetencionesOrdenPago(
        s_, k, {static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula, 0, 0},
        [this](int fila, int columna, const std::string& numero) {
            NumerarRetencion(fila, columna, numero);
        });
}

RetencionesOrdenPagoAGrabar IEMFRMOrdenesPago::RetencionesGrabacion() {
    const auto control = [&](ui::Control& k, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, k, false, false, formato);
    };
    RetencionesOrdenPagoAGrabar k;
    k.disponible = SolapaAGrabar(solapa::Retenciones);
    if (!k.disponible) return k;
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
    const bool asientos = GeneraAsientosSucursal(s_, SucursalOrdenPago);
    const int n = documents::FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila)
        k.filas.push_back(RetencionOrdenPagoFila(fila, documents::CeldasRetencionFila(g, fila), asientos));
    k.fecha = control(FmskFechaIngreso, kFecha);
    documents::RetencionMensualAGrabar& m = k.sujeto;
    m.paso = kPaso;
    m.sucursal = SucursalOrdenPago;
    m.uen = control(FintUenOrdenPago);
    const long pagoA = PagoAElegido();
    m.tipoEntidad = pagoA >= 1 && pagoA <= 4 ? Value("1")
                    : pagoA == 5             ? ParametroIE(s_, "PAR_ENT_CONINGEGR")
                    : pagoA == 6             ? ParametroIE(s_, "PAR_ENT_VARIOS")
                                             : Value("0");
    documents::PonerSujetoEncabezado(m, *this, PR_Mae_CodComprobante, PR_Mae_CodigoPostal);
    m.numeroCero = true;
    return k;
}

void IEMFRMOrdenesPago::NumerarRetencion(int fila, int columna, const std::string& numero) {
    std::string texto = numero;
    forms::AsignarCelda(*this, SsprRetenciones, Tabla(subarea::Retenciones), fila, columna, false, "", texto);
}

void IEMFRMOrdenesPago::BajaRetenciones() {
    BajaRetencionesOrdenPago(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

}  // namespace treasury::payment_order
