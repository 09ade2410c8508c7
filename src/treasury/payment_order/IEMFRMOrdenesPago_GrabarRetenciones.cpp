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
#include "documents/posting/RetencionMensual.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/Asientos.h"
#include "treasury/Impuestos.h"
#include "treasury/ListadoCaratula.h"
#include "treasury/Parametros.h"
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
    const Value pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS"),
                contabilidad = ParametroIE(s_, "PAR_ENT_CONTABILIDAD");
    GrillaAGrabar k{g, disponible, grupos::Retenciones, seccionlst::Retenciones};
    k.conLinea = [&](int fila) {
        return aplicada(fila) || monto(c(fila, col::RetCalculada)) > db::Currency{};
    };
    k.conCopia = aplicada;
    GrabarLineasGrilla(s_, k, static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula,
                       [&](int fila, RegistroImputacion& r, bool) {
                           namespace campo = campoimp;
                           const std::string retencion = c(fila, col::Retencion);
                           r.poner(campo::TipoEntidad, contabilidad);
                           r.poner(campo::CodigoEntidad, Value("0"));
                           r.poner(campo::CodigoCtaCte, Value("0"));
                           r.poner(campo::TipoConCtaCte, Value(c(fila, col::Tipo)));
                           r.poner(campo::ConceptoCtaCte, Value(c(fila, col::Codigo)));
                           r.poner(campo::FechaMovimiento, Value(fecha));
                           r.directo(campo::ClaveMovimiento, retencion);
                           r.poner(campo::DivisMovimiento, Value("1"));
                           r.poner(campo::Afectacion, Value("D"));
                           for (int p : {campo::Agrupacion, campo::DeudaMoneda, campo::DeudaLocal})
                               r.poner(p, Value("0"));
                           r.poner(campo::Moneda, pesos);
                           r.poner(campo::Cambio, Value("1"));
                           r.poner(campo::BrutoMoneda, Value(c(fila, col::BaseCalculada)));
                           r.poner(campo::BrutoLocal, Value(c(fila, col::BaseAplicada)));
                           r.poner(campo::TipoDrr,
                                   Value(ObtenerTasaDetalle(retencion) != db::Currency{} ? "P" : "R"));
                           r.poner(campo::PorcDrr, Value(c(fila, col::Tasa)));
                           r.poner(campo::ConceptoReten, Value(c(fila, col::Concepto)));
                           r.poner(campo::NetoMoneda, Value(c(fila, col::RetCalculada)));
                           r.poner(campo::NetoLocal, Value(c(fila, col::RetAplicada)));
                           r.directo(campo::Referencia, "");
                           return retencion;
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
    const auto c = [&](int columna) {
        return forms::ObtenerCelda(*this, SsprRetenciones, fila, columna, false, "");
    };
    const auto control = [&](ui::Control& k, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, k, false, false, formato);
    };
    const auto celda = [&](int columna, std::string valor) {
        forms::AsignarCelda(*this, SsprRetenciones, Tabla(subarea::Retenciones), fila, columna, false, "",
                            valor);
    };
    const bool retenido = monto(c(col::RetAplicada)) > db::Currency{};
    const std::string fecha = control(FmskFechaIngreso, kFecha), vacia = FechaVaciaLst(s_);
    const std::string codigo = c(col::Codigo);
    documents::RetencionMensual r;
    r.SUCURSAL = Value(control(FintUenOrdenPago));
    const std::int32_t id = documents::IdCertificadoRetencion(s_, kPaso, SucursalOrdenPago);
    celda(col::IdCertificado, std::to_string(id));
    r.IDCERTIFICADO = Value(id);
    const long pagoA = PagoAElegido();
    r.TIPOENTIDAD = pagoA >= 1 && pagoA <= 4 ? Value("1")
                    : pagoA == 5             ? ParametroIE(s_, "PAR_ENT_CONINGEGR")
                    : pagoA == 6             ? ParametroIE(s_, "PAR_ENT_VARIOS")
                                             : Value("0");
    r.CODIGOUEN = Value(control(FintUenCuenta));
    r.CODIGOMAE = Value(control(FintCodigoCuenta));
    r.ANIOMES = Value(fecha.size() == 10 ? fecha.substr(6, 4) + fecha.substr(3, 2) : std::string());
    r.TIPCOMRETENCION = Value(c(col::Tipo));
    r.CODCOMRETENCION = Value(codigo);
    r.BASERETENCION = Value(c(retenido ? col::BaseAplicada : col::BaseCalculada));
    r.TASA = Value(c(col::Tasa));
    r.MINIMONOIMPONIBLE = Value(c(col::Minimo));
    r.CONCEPTO = Value(c(col::Concepto));
    r.TOTALRETENCION = Value(c(col::RetAplicada));
    r.TIPOCONCTACTE = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_TIPO");
    r.CONCEPTOCTACTE = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CODIGO");
    r.CARATULA = Value(NumeroCaratula);
    r.NROIMPUTACION = Value("1");
    // A book number only for what was applied, from the regime's own book.
    std::int32_t numero = 0;
    const documents::ClaseRetencion* clase = documents::ClasePorCodigo(codigo);
    if (retenido && clase)
        numero = documents::NumeroCertificadoRetencion(s_, kPaso, clase->tipo, SucursalOrdenPago);
    celda(col::NroCertificado, std::to_string(numero));
    r.NROCERTIFICADO = Value(std::to_string(numero));
    r.FECHACERTIFICADO = Value(retenido ? fecha : vacia);
    if (retenido) {
        r.RAZONCERTIFICADO = Value(control(FtxtNombreCuenta));
        r.DOMICILIOCERTIFICADO = Value(std::string(os::trimSpaces(FtxtDomicilio.value())) + " (" +
                                       std::string(os::trimSpaces(FtxtCodigoPostal.value())) + ") " +
                                       std::string(os::trimSpaces(FtxtLocalidad.value())));
        r.CUITCERTIFICADO = Value(FmskCuit.unFmtText());
        if (clase)
            r.LEYENDA = Value(documents::NombreConceptoRetencion(
                s_, *clase, static_cast<int>(documents::NumeroCopia(c(col::Concepto)).value_or(0))));
    }
    r.UEN = Value(s_.GLO_CodigoUEN);
    r.FECHAVENCIMIENTO = Value(fecha.empty() ? vacia : fecha);
    const Value postal = data::CampoSiHay(&PR_Mae_CodigoPostal, "CPT_CODIGO");
    r.CODIGOPOSTAL = Value(postal.isNull() ? std::string("0") : postal.toText());
    r.REFERENCIA = Value(control(FtxtReferencia));
    const std::vector<Value> valores = documents::ParametrosRetencionMensual(r);
    data::LlamadaListado alta(
        s_, data::LlamadaProcedimiento("ALTA_RETENCIONESMENSUALES", static_cast<int>(valores.size()),
                                       data::EstiloLlamada::Espaciado));
    for (std::size_t i = 0; i < valores.size(); ++i) alta.poner(static_cast<std::int16_t>(i + 1), valores[i]);
    alta.ejecutar();
}

void IEMFRMOrdenesPago::BajaRetenciones() {
    data::LlamadaListado baja(
        s_, data::LlamadaProcedimiento("Baja_RetencionesMensuales", 3, data::EstiloLlamada::Espaciado));
    baja.poner(1, Value(GI_Cla_CAR_SUCURSAL));
    baja.poner(2, Value(GL_Cla_CAR_CARATULA));
    baja.poner(3, Value(s_.GLO_CodigoUEN));
    baja.ejecutar();
}

}  // namespace treasury::payment_order
