// The receipt's save button: the whole-form check in the order of the mode and the receipt kind, the two
// steps of a new receipt's save ("Aceptar" to the totals tab, then "Grabar") and the deletion of a stored
// one. While a save runs the background frame, Grabar, Rehacer and Salir are disabled. A save that did
// not go through leaves the receipt as the user typed it, with its grids and the locks their rows hold;
// only a saved one is cleared for the next.
#include "data/Grabacion.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/ImportesDocumento.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <cstdlib>
#include <initializer_list>

namespace treasury::receipt {

namespace {

using documents::ResultadoGrabacion;

// One step of the whole-form check: a numbered field, its control and the label its messages name.
struct PasoValidacion {
    int campo;
    ui::Control* control;
    const char* etiqueta;
};

}  // namespace

documents::BotonGrabar IEMFRMRecibos::BotonGrabarRecibo() {
    return {*this,       ScmdGrabar, SfrmFondo,   SfrmTotales,
            ScmdRehacer, ScmdSalir,  StabSolapas, solapa::Totales - 1};
}

bool IEMFRMRecibos::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        // A click whose focus went elsewhere (a leave handler kept it) checks nothing.
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        const auto validar = [&](std::initializer_list<PasoValidacion> pasos) {
            for (const PasoValidacion& p : pasos)
                if (!ValidarCampo(p.campo, *p.control, p.etiqueta)) return false;
            return true;
        };
        const long cobranza = CobranzaElegida();
        const bool ctaCte =
            cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal;
        if (Action == 3) {
            if (!validar({{8, &FintCaja, "Codigo de Caja"}})) return false;
            if (!ctaCte) return true;
            if (!validar({{14, &FintCodigoCuenta, "Codigo de Cuenta"}})) return false;
            if (TieneVencimientoCerradoCaratula(s_, conexionLectura(s_), GI_Cla_CAR_SUCURSAL,
                                                GL_Cla_CAR_CARATULA)) {
                host().msgBox("Vencimiento corresponde a período cerrado de Cuenta Corriente",
                              ui::msg::Exclamation, forms::kTituloValidacion);
                return false;
            }
            return validar({{74, &FdblTotalesGenNeto, "Existencia Pop"}});
        }
        if (!validar({{8, &FintCaja, "Codigo de Caja"},
                      {11, &McboCobranzaa, "Cobranza a"},
                      {12, &FmskFechaIngreso, "Fecha de Ingreso"},
                      {28, &FintMoneda, "Moneda"},
                      {31, &FdblCambio, "Cambio"}}))
            return false;
        bool cuenta = true;
        if (ctaCte) {
            cuenta = validar({{13, &FintUenCuenta, "Uen de Cuenta"},
                              {14, &FintCodigoCuenta, "Codigo de Cuenta"},
                              {24, &McboAgrupacion, "Agrupacion de Cuenta"}});
        } else if (cobranza == cobranza::ConceptosIngresos || cobranza == cobranza::Varios) {
            cuenta = validar({{16, &FtxtNombreCuenta, "Beneficiario"},
                              {17, &FtxtDomicilio, "Domicilio"},
                              {19, &FtxtCodigoPostal, "Codigo Postal"},
                              {22, &McboIva, "Codigo Iva"},
                              {23, &FmskCuit, "Cuit"}}) &&
                     (cobranza != cobranza::ConceptosIngresos ||
                      validar({{25, &FmskConcepto, "Concepto de Ingreso"}}));
        }
        if (!cuenta || !validar({{33, &FintPuntoVentaReciboManual, "Punto de Venta de Recibo Manual"},
                                 {34, &FintNumeroReciboManual, "Número de Recibo Manual"},
                                 {32, &FtxtReferencia, "Referencia"},
                                 {73, &McboImprime, "Imprime"},
                                 {37, &FdblPagoAnticipado, "Cobro a Saldo"}}))
            return false;
        // The totals are read-only: after their message the button takes the focus back.
        if (validar({{48, &FdblValoresTotal, "Total de Valores"}, {72, &FdblTotalesGenNeto, "Total Neto"}}))
            return true;
        ScmdGrabar.setEnabled(true);
        ScmdGrabar.setFocus();
        return false;
    });
}

documents::ResultadoGrabacion IEMFRMRecibos::GrabarForm() {
    if (Grabacion) return Grabacion();
    GB_EstadoGrabacion = data::kGrabacionSinComenzar;
    if (Action == 3) return BorrarForm();
    if (Action != 1) return ResultadoGrabacion::Cancelado;
    if (!documents::VerificarValoresGrilla(host(), SsprValores,
                                           documents::FilasDatos(*this, SsprValores, Tabla(solapa::Valores)),
                                           "Valores", true))
        return ResultadoGrabacion::Fallido;
    // What the save changes in the form, given back when it does not go through.
    const std::string caratulaMostrada = FintCaratula.value(), reciboMostrado = FintRecibo.value();
    const std::int16_t sucursalAnterior = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratulaAnterior = GL_Cla_CAR_CARATULA;
    ReciboAGrabar r;
    NumerosRecibo n;
    bool grabado = false;
    try {
        ArmarReciboAGrabar(r);
        GI_SecuenciaCtaCteBancaria = 0;
        CeldasNumeradas.clear();
        r.numerados = [this](const NumerosRecibo& n) {
            FintCaratula.setValue(std::to_string(n.caratula));
            FintRecibo.setValue(std::to_string(n.recibo));
            GI_Cla_CAR_SUCURSAL = SucursalRecibo;
            GL_Cla_CAR_CARATULA = n.caratula;
            // The own movement is the receipt's voucher; the lines are written under the numbers drawn.
            NumeroRecibo = n.recibo;
            NumeroAsiento = n.asiento;
        };
        grabado = GrabarRecibo(s_, r, n, GB_EstadoGrabacion);
    } catch (const FallaPasoRecibo& f) {
        MostrarFalla(f);
    }
    GB_EstadoGrabacion = data::kGrabacionSinComenzar;
    NumeroCaratula = n.caratula;
    NumeroRecibo = n.recibo;
    NumeroAsiento = n.asiento;
    if (!grabado) {
        DevolverCeldasNumeradas();
        FintCaratula.setValue(caratulaMostrada);
        FintRecibo.setValue(reciboMostrado);
        GI_Cla_CAR_SUCURSAL = sucursalAnterior;
        GL_Cla_CAR_CARATULA = caratulaAnterior;
        return ResultadoGrabacion::Fallido;
    }
    CeldasNumeradas.clear();
    ImprimirGrabado();
    return ResultadoGrabacion::Grabado;
}

void IEMFRMRecibos::ArmarReciboAGrabar(ReciboAGrabar& r) {
    r.sucursal = SucursalRecibo;
    r.aCuentas = ReciboACuentas();
    // The header is read once, here; what it cannot read fails as the header's step.
    documents::PasoCaratula("IEMFRMRecibos_GrabarMaestro", [&] { r.cabecera = CabeceraGrabacion(); });
    r.auditoria = {data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"),
                   data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"),
                   std::atol(FintPuntoVentaReciboManual.value().c_str()),
                   std::atol(FintNumeroReciboManual.value().c_str())};
    r.lineas.grabaCtaCte = SolapaAGrabar(solapa::CtaCte);
    r.lineas.grabaDCCtaCte = SolapaAGrabar(solapa::DCCtaCte);
    r.lineas.ctaCte = LineasCtaCte();
    r.lineas.dcCtaCte = NotasDCCtaCte();
    const DestinoLineasRecibo destino = DestinoLineas();
    r.lineas.uen = destino.uen;
    r.lineas.fecha = destino.fecha;
    r.lineas.agrupacion = forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, "");
    r.notaNumerada = [this](int fila, std::int32_t nota) { NumerarNotaDC(fila, nota); };
    // What an accounting row names on the ledger is looked up here; one that names nothing fails as the
    // accounting lines' step.
    documents::PasoCaratula("SsprDCContabilidad_GrabarDetalle", [&] { r.contables = ContablesAGrabar(); });
    // What a withholding row cannot be read for fails as the withholdings' step.
    documents::PasoCaratula("SsprRetenciones_GrabarDetalle", [&] { r.retenciones = RetencionesAGrabar(); });
    r.retencionNumerada = [this](int fila, int columna, const std::string& numero) {
        NumerarRetencion(fila, columna, numero);
    };
    r.valores = ValoresAGrabar();
    if (r.aCuentas) r.ctaCte = RegistrosCtaCte();
    r.asiento = AsientoRecibo{RegistrosAsiento(), PiezasReferenciaAsiento()};
}

void IEMFRMRecibos::ImprimirGrabado() {
    const long opcion = McboImprime.listIndex() < 0 ? 1 : McboImprime.itemData(McboImprime.listIndex());
    if (opcion != 1) Impresiones();
}

void IEMFRMRecibos::ScmdGrabar_Click() {
    if (GrabacionEnCurso) return;
    const documents::BotonGrabar b = BotonGrabarRecibo();
    try {
        if (Action == 1)
            GrabarNuevoRecibo(b);
        else if (Action == 3)
            EliminarRecibo(b);
    } catch (const std::exception& e) {
        // The buttons are given back before the error is said.
        if (Action == 1) {
            for (ui::Control* c :
                 std::initializer_list<ui::Control*>{&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir})
                c->setEnabled(true);
            documents::LeyendaGrabarPorSolapa(b);
        }
        forms::MostrarError(host(), e);
    }
}

void IEMFRMRecibos::GrabarNuevoRecibo(const documents::BotonGrabar& b) {
    if (documents::AceptarHaciaTotales(b, SolapasActivas)) return;
    if (!ValidarForm()) return documents::LeyendaGrabarPorSolapa(b);
    IgnorarFocoGrabar = true;
    const ResultadoGrabacion r = documents::GrabarConFormularioDetenido(
        b, GrabacionEnCurso, [this] { return GrabarForm(); }, [this] { Reinicializar(); });
    if (r == ResultadoGrabacion::Grabado) return EnfocarNuevoRecibo();
    // Grabar keeps the focus: nothing will take the flag away.
    IgnorarFocoGrabar = false;
    documents::LeyendaGrabarPorSolapa(b);
}

// A receipt declined at the confirmation closes as a deleted one does; a deletion that failed keeps the
// form open with its lock, to try again or leave.
void IEMFRMRecibos::EliminarRecibo(const documents::BotonGrabar& b) {
    SfrmFondo.refresh();
    if (!ValidarForm()) return documents::LeyendaGrabarPorSolapa(b);
    IgnorarFocoGrabar = true;
    const ResultadoGrabacion r = documents::GrabarConFormularioDetenido(
        b, GrabacionEnCurso, [this] { return GrabarForm(); }, [] {});
    if (r != ResultadoGrabacion::Fallido) return ScmdSalir_Click();
    IgnorarFocoGrabar = false;
    documents::LeyendaGrabarPorSolapa(b);
}

void IEMFRMRecibos::ScmdGrabar_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        documents::PerderFocoGrabar(*this, ScmdGrabar, ScmdSalir, StabSolapas, IgnorarFocoGrabar);
        return true;
    });
}

}  // namespace treasury::receipt
