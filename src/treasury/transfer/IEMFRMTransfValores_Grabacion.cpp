// The save of a new transfer: the form's records taken once at "Grabar" (the header, the grids' rows, the
// journal entry's header) and handed to posting/GrabarTransferencia, which writes them in one
// transaction; then prints. Any failure rolls the whole save back, numbers included, and is said once;
// the form keeps the typed transfer.
#include "data/Grabacion.h"
#include "documents/CabeceraGrabacion.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/ImportesDocumento.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/GrabacionCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <tuple>

namespace treasury::transfer {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";

}  // namespace

bool IEMFRMTransfValores::GrabarForm() {
    LOC_EstadoGrabacion = data::kGrabacionSinComenzar;
    if (Action != 1) return false;
    for (const auto& [grilla, subArea, nombre] :
         {std::tuple{&SsprValoresIng, solapa::ValoresIng, "Valores Ingresos"},
          std::tuple{&SsprValoresEgr, solapa::ValoresEgr, "Valores Egresos"}})
        if (!documents::VerificarValoresGrilla(host(), *grilla,
                                               documents::FilasDatos(*this, *grilla, Tabla(subArea)), nombre,
                                               grilla == &SsprValoresIng))
            return false;
    // What the save shows on the form, given back when it does not go through.
    const std::string caratulaMostrada = FintCaratula.value();
    const std::int16_t sucursalAnterior = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratulaAnterior = GL_Cla_CAR_CARATULA;
    TransferenciaAGrabar t = ArmarTransferenciaAGrabar();
    t.numerados = [this](const documents::NumerosCaratula& n) {
        LOC_Caratula = n.caratula;
        LOC_Asiento = n.asiento;
        FintCaratula.setValue(std::to_string(LOC_Caratula));
        GI_Cla_CAR_SUCURSAL = LOC_Sucursal;
        GL_Cla_CAR_CARATULA = LOC_Caratula;
    };
    LOC_Caratula = 0;
    LOC_Asiento = 0;
    LOC_TablaCaratulas = "IECARATULAS";
    bool grabada = false;
    try {
        grabada = GrabarTransferencia(s_, t, LOC_EstadoGrabacion);
    } catch (const documents::FallaPasoCaratula& f) {
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
    }
    LOC_EstadoGrabacion = data::kGrabacionSinComenzar;
    if (!grabada) {
        FintCaratula.setValue(caratulaMostrada);
        GI_Cla_CAR_SUCURSAL = sucursalAnterior;
        GL_Cla_CAR_CARATULA = caratulaAnterior;
        return false;
    }
    Impresiones();
    return true;
}

TransferenciaAGrabar IEMFRMTransfValores::ArmarTransferenciaAGrabar() {
    TransferenciaAGrabar t;
    t.sucursal = LOC_Sucursal;
    t.cabecera = CabeceraGrabacion();
    t.uen = forms::CMObtieneValorControl(*this, Fintuentransfvalores, false, false, "");
    t.fechaIngreso = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    ArmarRenglonesAGrabar(t);
    t.grabarContabilidad = SolapaAGrabar(solapa::Contabilidad);
    t.grabarValoresIng = SolapaAGrabar(solapa::ValoresIng);
    t.grabarValoresEgr = SolapaAGrabar(solapa::ValoresEgr);
    t.codigoAuditoria = FmskCodComp.text();
    return t;
}

// The header: the positions of Alta_Caratulas the transfer gives (the save puts its numbers in 2, 16 and
// 18), no listing copy (the print writes it); a foreign currency's rate besides.
documents::CabeceraCaratula IEMFRMTransfValores::CabeceraGrabacion() {
    documents::CabeceraCaratula c;
    auto& v = c.caratula;
    documents::LeerPosicionesCodigo(
        {*this, s_, FmskFechaIngreso, FintCaja, FmskFechaCaja, FtxtReferencia, &PR_Aux_Operador,
         &PR_Aux_CodComprobante, &PR_Aux_TipComprobante, &PR_Aux_DocContable},
        v);
    for (int p : {22, 23, 25}) v[static_cast<std::size_t>(p)] = Value("0");
    c.observaciones = LOC_Observaciones;
    const std::int16_t pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    v[31] = Value(pesos);
    v[32] = Value(db::Currency::fromUnits(db::Currency::kScale).toString());
    const db::Currency ingresos = db::Currency::parse(FdblTotalIngresos.value()).value_or(db::Currency{});
    for (int p : {33, 34, 35}) v[static_cast<std::size_t>(p)] = Value(ingresos.toString());
    v[36] = Value("1");
    v[37] = Value("1");
    v[39] = Value(std::to_string(forms::ObtenerItemDataCombo(McboImprime)));
    v[40] = Value("0");
    v[41] = Value("0");
    c.sinCopia = true;
    c.extranjera = pesos != LOC_Moneda;
    c.moneda = LOC_Moneda;
    c.cambio = FdblCambio.text();
    return c;
}

bool IEMFRMTransfValores::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    if (!r) return true;
    return forms::EsSolapaDisponible(*this, n, &StabSolapas, r->Solapas);
}

}  // namespace treasury::transfer
