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
#include "documents/posting/BajaCaratula.h"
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
namespace col = documents::colretencion;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr const char* kPaso = "IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle";

db::Currency monto(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

}  // namespace

void IEMFRMOrdenesPago::SsprRetenciones_GrabarDetalle() {
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
    const auto c = [&](int fila, int columna) {
        return forms::ObtenerCelda(*this, SsprRetenciones, fila, columna, false, "");
    };
    const auto aplicada = [&](int fila) { return monto(c(fila, col::RetAplicada)) > db::Currency{}; };
    const bool disponible = SolapaAGrabar(solapa::Retenciones);
    const std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    GrillaAGrabar k{g, disponible, grupos::Retenciones, seccionlst::Retenciones};
    k.conLinea = [&](int fila) {
        return aplicada(fila) || monto(c(fila, col::RetCalculada)) > db::Currency{};
    };
    k.conCopia = aplicada;
    GrabarLineasGrilla(s_, k, static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula,
                       [&](int fila, RegistroImputacion& r, bool) {
                           return documents::PonerLineaRetencion(s_, g, fila, r, fecha, "D");
                       });
    if (!disponible || !GeneraAsientosSucursal(s_, SucursalOrdenPago)) return;
    const int n = documents::FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila) {
        // An income-tax row with a base and no withholding still counts its base for the month.
        const bool mensual = aplicada(fila) || (c(fila, col::Codigo) == "G2784" &&
                                                monto(c(fila, col::BaseCalculada)) > db::Currency{});
        if (mensual) GrabarRetencionMensualOrdenPago(fila);
    }
}

void IEMFRMOrdenesPago::GrabarRetencionMensualOrdenPago(int fila) {
    const auto control = [&](ui::Control& k, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, k, false, false, formato);
    };
    const documents::GrillaLineas g{*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
    const long pagoA = PagoAElegido();
    documents::RetencionFila k{g, fila, kPaso, SucursalOrdenPago, control(FintUenOrdenPago), NumeroCaratula};
    k.tipoEntidad = pagoA >= 1 && pagoA <= 4 ? Value("1")
                    : pagoA == 5             ? ParametroIE(s_, "PAR_ENT_CONINGEGR")
                    : pagoA == 6             ? ParametroIE(s_, "PAR_ENT_VARIOS")
                                             : Value("0");
    documents::PonerSujetoEncabezado(k, *this, PR_Mae_CodComprobante, PR_Mae_CodigoPostal);
    k.numerar = [&](int columna, std::string numero) {
        forms::AsignarCelda(*this, SsprRetenciones, Tabla(subarea::Retenciones), fila, columna, false, "",
                            numero);
    };
    k.numeroCero = true;
    documents::GrabarRetencionMensualFila(s_, k);
}

void IEMFRMOrdenesPago::BajaRetenciones() {
    documents::BajaPorCaratula(s_, "Baja_RetencionesMensuales", GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

}  // namespace treasury::payment_order
