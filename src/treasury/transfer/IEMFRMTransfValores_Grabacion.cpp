// The save of a new transfer: one transaction of Graba_conexion that takes the carátula number and,
// where the branch numbers its entries, the entry number; writes the header, the accounting and bank
// lines, the incoming and outgoing values with their cheques' transits and states, and the journal
// entry; writes the audit row and commits; then prints. Any failure rolls the whole save back, numbers
// included, and is said once; the form keeps the typed transfer.
#include "data/Grabacion.h"
#include "documents/CabeceraGrabacion.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/ImportesDocumento.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "documents/posting/ValoresTransito.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <tuple>

namespace treasury::transfer {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr const char* kPasoGrabarForm = "IEMFRMTransfValores_GrabarForm";
constexpr std::uint8_t kIngreso = 1, kEgreso = 2;

}  // namespace

std::string InformacionAuditoriaTransferencia(const std::string& codigo, std::int32_t caratula) {
    return codigo + "-C:" + std::to_string(caratula);
}

bool IEMFRMTransfValores::GrabarForm() {
    LOC_EstadoGrabacion = data::kGrabacionSinComenzar;
    LOC_ContadorMovBancarios = 0;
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
    bool grabada = false;
    try {
        grabada = documents::GrabarCaratulaEnTransaccion(
            s_,
            [&] {
                LOC_Caratula = 0;
                LOC_Asiento = 0;
                LOC_TablaCaratulas = "IECARATULAS";
                documents::NumerosCaratula n;
                if (!documents::TomarNumerosCaratula(s_, LOC_Sucursal, nullptr, "", n)) return false;
                LOC_Caratula = n.caratula;
                LOC_Asiento = n.asiento;
                FintCaratula.setValue(std::to_string(LOC_Caratula));
                GI_Cla_CAR_SUCURSAL = LOC_Sucursal;
                GL_Cla_CAR_CARATULA = LOC_Caratula;
                documents::PasoCaratula("IEMFRMTransfValores_GrabarMaestro", [&] { GrabarMaestro(); });
                documents::PasoCaratula("SsprDCContabilidad_GrabarDetalle",
                                        [&] { SsprDCContabilidad_GrabarDetalle(); });
                documents::PasoCaratula("SsprValoresIng_GrabarDetalle",
                                        [&] { SsprValoresIng_GrabarDetalle(); });
                documents::PasoCaratula("SsprValoresEgr_GrabarDetalle",
                                        [&] { SsprValoresEgr_GrabarDetalle(); });
                documents::PasoCaratula("IEMFRMTransfValores_GrabarAsiento", [&] { GrabarAsiento(); });
                documents::PasoCaratula("IEMFRMTransfValores_Auditoria", [&] { Auditoria("A"); });
                return true;
            },
            LOC_EstadoGrabacion, kPasoGrabarForm);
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

// The header: the positions of Alta_Caratulas the transfer gives (the save puts its numbers in 2, 16 and
// 18), no listing copy (the print writes it); a foreign currency's rate besides.
void IEMFRMTransfValores::GrabarMaestro() {
    documents::CabeceraCaratula c;
    auto& v = c.caratula;
    const auto valor = [&](ui::Control& control, const char* formato = "") {
        return Value(forms::CMObtieneValorControl(*this, control, false, false, formato));
    };
    const auto codigo = [&](const char* columna) {
        return data::CampoSiHay(&PR_Aux_CodComprobante, columna);
    };
    v[3] = valor(FmskFechaIngreso, kFecha);
    v[4] = data::CampoSiHay(&PR_Aux_Operador, "OPE_GRUPO");
    v[5] = data::CampoSiHay(&PR_Aux_Operador, "OPE_CODIGO");
    v[6] = documents::TipoEntidadCaratula(&PR_Aux_CodComprobante, &PR_Aux_TipComprobante);
    v[7] = codigo("TCC_CLASEMOV");
    v[8] = codigo("TCC_CCA_IMPUTACIONUNICA");
    v[9] = codigo("TCC_TIPO");
    v[10] = codigo("TCC_CODIGO");
    v[11] = valor(FintCaja);
    v[12] = valor(FmskFechaCaja, kFecha);
    v[13] = Value(s_.GLO_NombrePC);
    v[14] = Value(FechaVaciaLst(s_));
    v[15] = data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE");
    v[17] = data::CampoSiHay(&PR_Aux_DocContable, "CTD_SUBDIARIO");
    for (int p : {22, 23, 25}) v[static_cast<std::size_t>(p)] = Value("0");
    v[26] = data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_APROPIACIONIVA");
    v[27] = valor(FtxtReferencia);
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
    documents::GrabarCabeceraCaratula(s_, c, LOC_Sucursal, {LOC_Caratula, LOC_Asiento, 0});
}

bool IEMFRMTransfValores::SolapaAGrabar(int n) {
    MarcarSolapaCargada(n);
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    if (!r) return true;
    return forms::EsSolapaDisponible(*this, n, &StabSolapas, r->Solapas);
}

void IEMFRMTransfValores::SsprDCContabilidad_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::Contabilidad)) return;
    documents::DocumentoLineasContables d;
    d.uen = forms::CMObtieneValorControl(*this, Fintuentransfvalores, false, false, "");
    d.sucursal = LOC_Sucursal;
    d.caratula = LOC_Caratula;
    d.fechaIngreso = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    d.contadorMovBancarios = LOC_ContadorMovBancarios;
    documents::GrabarLineasContablesCaratula(s_, {*this, SsprDCContabilidad, Tabla(solapa::Contabilidad), s_},
                                             d);
    LOC_ContadorMovBancarios = d.contadorMovBancarios;
}

void IEMFRMTransfValores::GrabarValores(std::uint8_t sentido) {
    const bool egreso = sentido == kEgreso;
    const int n = egreso ? solapa::ValoresEgr : solapa::ValoresIng;
    if (!SolapaAGrabar(n)) return;
    documents::DocumentoValores d;
    d.uen = forms::CMObtieneValorControl(*this, Fintuentransfvalores, false, false, "");
    d.caratula = LOC_Caratula;
    d.fechaIngreso = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    d.sentido = sentido;
    documents::GrabarValoresTransito(s_, {*this, egreso ? SsprValoresEgr : SsprValoresIng, Tabla(n), s_}, d);
}

void IEMFRMTransfValores::SsprValoresIng_GrabarDetalle() {
    GrabarValores(kIngreso);
}

void IEMFRMTransfValores::SsprValoresEgr_GrabarDetalle() {
    GrabarValores(kEgreso);
}

void IEMFRMTransfValores::Auditoria(const std::string& operacion) {
    documents::AuditoriaCaratula(s_, operacion, GI_Cla_CAR_SUCURSAL,
                                 InformacionAuditoriaTransferencia(FmskCodComp.text(), GL_Cla_CAR_CARATULA),
                                 "Transferencia de Valores");
}

}  // namespace treasury::transfer
