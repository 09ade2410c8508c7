// The save of a new VAT adjustment and its deletion: the adjustment's record read from the form once
// and written by posting/GrabarAjusteIva in one transaction on Graba_conexion (the entry number, the
// internal number of the "CT" book and, for a sale, the voucher number of the sales book, the voucher
// row, its one current-account instalment, the journal entry, the sales book's last issue date and the
// audit row). Any failure rolls all of it back and leaves the form as the user typed it.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/wsfe/CAEPendiente.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTituloBaja = "Eliminar Comprobante de Ajuste de Iva";

}  // namespace

// ---- the values every writer shares

std::int16_t IEMFRMAjustesIva::UenCuentaAjuste() const {
    return static_cast<std::int16_t>(std::atoi(FintUenCuenta.value().c_str()));
}

std::int32_t IEMFRMAjustesIva::CuentaAjuste() const {
    return static_cast<std::int32_t>(std::atol(FintCodigoCuenta.value().c_str()));
}

std::string IEMFRMAjustesIva::FechaControl(ui::MaskBox& m) {
    const std::string t = forms::CMObtieneValorControl(*this, m, false, false, "AAAAMMDD");
    const std::optional<db::DateTime> f = t.empty() ? std::nullopt : db::DateTime::parse(t);
    return f ? f->ddmmyyyy() : std::string();
}

// ---- the Accept button

void IEMFRMAjustesIva::SCMDGrabar_Click() {
    const std::initializer_list<ui::Control*> bloqueados = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer,
                                                            &ScmdSalir};
    try {
        SfrmFondo.refresh();
        if (Action == 3) {
            if (!ValidarForm()) return;
            // A deletion that failed keeps the adjustment on the form, locked, to be tried again.
            if (PuedeBorrarse() && !BorrarForm()) return;
            ScmdSalir_Click();
            return;
        }
        if (Action != 1) return;
        if (!ValidarForm()) return;
        for (ui::Control* c : bloqueados) c->setEnabled(false);
        const bool grabado = GrabarForm();
        // A failed save keeps what the user typed, to be mended and saved again.
        if (grabado) Reinicializar();
        for (ui::Control* c : bloqueados) c->setEnabled(true);
        if (grabado) {
            EnfocarEntrada();
        } else if (isVisible()) {
            ScmdGrabar.setFocus();
        }
    } catch (const std::exception& e) {
        for (ui::Control* c : bloqueados) c->setEnabled(true);
        forms::MostrarError(host(), e);
    }
}

bool IEMFRMAjustesIva::GrabarForm() {
    const bool ventas = ItemElegido(McboAjustede) == ajustede::Ventas;
    const bool electronico = ventas && s_.GLO_TipoTalonario == 3;
    // The CAE comes before anything is written: without it nothing is begun.
    if (electronico && !ObtenerCAE()) return false;
    try {
        const AjusteIvaAGrabar a = ArmarAjusteIvaAGrabar();
        AjusteIvaGrabado g;
        const bool grabado = GrabarAjusteIva(s_, a, g, &EstadoTransaccion);
        if (grabado) {
            // Only a committed save's numbers reach the form: a rolled-back one drew none that stand.
            NumeroInterno = g.numeroInterno;
            NumeroAsiento = g.numeroAsiento;
            if (g.numeroInterno > 0) {
                GI_Cla_CAR_SUCURSAL = UenComprobante;
                GL_Cla_CAR_COMPROBA = g.numeroInterno;
            }
            // The sales book's number the save drew, for the printout and the title (an electronic
            // adjustment keeps AFIP's, already in the box).
            if (ventas && !electronico) FintComprobante.setValue(std::to_string(g.numero));
            TipoEntidad = g.tipoEntidad;
            DocContable = g.docContable;
            CodigoCtaCte = g.codigoCtaCte;
            TipoConcepto = os::Trim(texto(a.tipo));
            CodigoConcepto = os::Trim(texto(a.codigo));
            AgrupacionComprobante = a.agrupacion;
            CabeceraAsientoAjuste = g.cabecera;
            RenglonesAsiento = g.renglones;
            // The numbers are drawn by the save: the window, ready for the next adjustment, says in its
            // title (and the status bar) which ones the saved one got.
            std::string texto = "Grabado el ajuste Nº " + std::to_string(UenComprobante) + "-" +
                                std::to_string(NumeroInterno);
            if (ventas) texto += " (comprobante Nº " + std::to_string(g.numero) + ")";
            setCaption("Ingreso de Ajuste de Iva - " + texto);
            forms::MostrarMensajeEstado(host(), texto);
            Impresiones();
            return true;
        }
    } catch (const ErrorAjusteInformado&) {
        // Its box has been shown.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    // Nothing the save drew reaches the form: the number box shows what it showed before.
    GI_Cla_CAR_SUCURSAL = 0;
    GL_Cla_CAR_COMPROBA = 0;
    // AFIP's number, date and CAE stay on the form: saving again uses that same authorisation.
    if (electronico && CAEAjuste.CbteNro != 0)
        documents::AvisarCAESinGrabar(host(), CAEAjuste.PtoVta, CAEAjuste.CbteNro, s_.GLO_CAEComprobante);
    return false;
}

AjusteIvaAGrabar IEMFRMAjustesIva::ArmarAjusteIvaAGrabar() {
    const auto cod = [this](const char* c) { return data::CampoSiHay(&RsCodComprobante, c); };
    const auto doc = [this](const char* c) { return data::CampoSiHay(&RsDocContable, c); };
    AjusteIvaAGrabar a;
    const long ajuste = ItemElegido(McboAjustede);
    a.ventas = ajuste == ajustede::Ventas;
    a.electronico = a.ventas && s_.GLO_TipoTalonario == 3;
    a.conDescripcion = ajuste == ajustede::Compras || ajuste == ajustede::Ventas;
    a.uenComprobante = UenComprobante;
    a.uenCompro = FintUenCompro.value();
    a.tipoEntidad = cod("TCC_TIPOENTIDAD");
    a.codigoCtaCte = cod("TCC_CODIGOCTACTE");
    a.tipo = cod("TCC_TIPO");
    a.codigo = cod("TCC_CODIGO");
    a.claseMov = cod("TCC_CLASEMOV");
    a.afectacion = cod("TCC_AFECTACION");
    a.docContable = doc("CTD_DOCCONTABLE");
    a.subdiario = doc("CTD_SUBDIARIO");
    a.codigoPostal = data::CampoSiHay(&RsCodigoPostal, "CPT_CODIGO");
    a.telefono = data::CampoSiHay(&RsCuenta, "MAE_TELEFONO");
    a.uenCuenta = FintUenCuenta.value();
    a.cuenta = FintCodigoCuenta.value();
    a.letra = FtxtLetra.text();
    a.sucursal = FintSucursal.value();
    a.numero = FintComprobante.value();
    a.emision = FechaControl(FmskFechaEmision);
    a.emisionAaaammdd = forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD");
    a.trabajo = FechaControl(FmskFechaTrabajo);
    a.vencimiento = FechaControl(FmskFechaVencimiento);
    a.mesIva = Fmskfechaiva.unFmtText();
    a.nombre = FtxtNombreCuenta.text();
    a.domicilio = FtxtDomicilio.text();
    a.cuit = FmskCuit.unFmtText();
    a.condicionIva = static_cast<std::int32_t>(std::max(0L, ItemElegido(McboIva)));
    a.agrupacion = static_cast<std::int32_t>(std::max(0L, ItemElegido(McboAgrupacion)));
    a.porcentajeIva = FdblPorcentajeIva.value();
    a.referencia = FtxtReferencia.text();
    a.detalle = FmemDetalle.text();
    a.moneda = MonedaActual;
    a.monedaAsiento = FintMoneda.value();
    a.cambioTexto = FdblCambio.value();
    a.iva = Fdbliva.value();
    a.total = FdblTotalesGenNeto.value();
    a.caeTipo = CAEAjuste.CbteTipo;
    a.caePuntoVenta = CAEAjuste.PtoVta;
    a.caeNumero = CAEAjuste.CbteNro;
    return a;
}

// ---- the deletion

bool IEMFRMAjustesIva::PuedeBorrarse() {
    EstadoTransaccion = 0;
    const std::string numero = kCrLf + FintComprobante.value();
    const auto aviso = [&](const std::string& mensaje) {
        return host().msgBox(mensaje + numero, ui::msg::OKCancel | ui::msg::Exclamation, kTituloBaja);
    };
    if (ItemElegido(McboAjustede) == ajustede::Ventas) {
        business::DatosComprobante d;
        d.Letra = FtxtLetra.text();
        const bool cargado = business::CargarTalonarioComprobante(
            s_, treasury::ParametrosContablesSesion(s_), nullptr, "B",
            os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO"))),
            os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_CODIGO"))),
            static_cast<std::int16_t>(std::atoi(FintSucursal.value().c_str())), d);
        if (!cargado) {
            aviso("No se pudo detereminar si es electrónico =");
            return false;
        }
        business::PasarASesion(s_, d);
        if (s_.GLO_TipoTalonario == 3) {
            aviso("Comprobante Electronico no se puede Eliminar =");
            return false;
        }
    }
    return host().msgBox("Está a punto de Eliminar el siguiente Movimiento." + numero,
                         ui::msg::OKCancel | ui::msg::Question, kTituloBaja) == ui::MsgResult::OK;
}

bool IEMFRMAjustesIva::BorrarForm() {
    try {
        return BorrarAjusteIva(s_, ArmarAjusteIvaABorrar(), &EstadoTransaccion);
    } catch (const ErrorAjusteInformado&) {
        // Its box has been shown.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    return false;
}

AjusteIvaABorrar IEMFRMAjustesIva::ArmarAjusteIvaABorrar() {
    const auto campo = [this](const char* c) { return data::CampoSiHay(&PR_Mae_ComprobTerceros, c); };
    AjusteIvaABorrar b;
    b.sucursal = GI_Cla_CAR_SUCURSAL;
    b.comprobante = GL_Cla_CAR_COMPROBA;
    b.tipoEntidad = campo("TCE_TIPOENTIDAD");
    b.codigoCtaCte = campo("TCE_CODIGOCTACTE");
    b.tipoConCtaCte = campo("TCE_TIPOCONCTACTE");
    b.conceptoCtaCte = campo("TCE_CONCEPTOCTACTE");
    b.letraCtaCte = campo("TCE_LETRA");
    b.puntoVenta = campo("TCE_PUNTOVENTA");
    b.numeroCtaCte = campo("TCE_COMPROBANTE");
    b.fechaEmision = campo("TCE_FECHAEMISION");
    const db::RecordSet& rs = *PR_Mae_ComprobTerceros;
    b.asientoSucursal = rs["TCE_SUCURSAL"].isNull() ? std::int16_t{0} : rs["TCE_SUCURSAL"].toInt16();
    b.asiento = rs["TCE_ASIENTOINGRESO"].toInt32Or(0);
    b.uenCuenta = FintUenCuenta.value();
    b.cuenta = FintCodigoCuenta.value();
    b.tipo = data::CampoSiHay(&RsCodComprobante, "TCC_TIPO");
    b.codigo = data::CampoSiHay(&RsCodComprobante, "TCC_CODIGO");
    b.letra = FtxtLetra.text();
    b.sucursalTexto = FintSucursal.value();
    b.numero = FintComprobante.value();
    return b;
}

}  // namespace accounts
