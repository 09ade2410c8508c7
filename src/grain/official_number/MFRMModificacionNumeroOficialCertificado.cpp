#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"

#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "forms/Libreria.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/os/Text.h"
#include "treasury/library/Talonarios.h"

#include <initializer_list>
#include <utility>

namespace grain::official_number {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kCero = "No puede ingresar un valor cero";

// The audit row's table of each kind; nullptr for a kind this form does not change.
const char* tablaAuditoria(const std::string& tipo) {
    for (const auto& [t, tabla] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CD", "CERTIFICADOS"}, {"LF", "FINAL COMPRA"}, {"LP", "PARCIAL COMPRA"}, {"RT", "C1116RT"}})
        if (tipo == t) return tabla;
    return nullptr;
}

// The voucher books of the C1116RT forms ("T" transfer, "R" withdrawal) are kept under "X".
std::string letraTalonario(const std::string& letra) {
    return letra == "T" || letra == "R" ? "X" : letra;
}

// The company's tax id as its voucher books keep it: the digits alone.
std::string cuitEmpresa(const data::Session& s) {
    const db::RecordSet& e = s.GLO_RsEmpresa;
    std::string cuit;
    if (!e.eof() && e.hasColumn("EMP_CUIT"))
        for (char c : e["EMP_CUIT"].toText())
            if (c >= '0' && c <= '9') cuit += c;
    return cuit;
}

}  // namespace

MFRMModificacionNumeroOficialCertificado::MFRMModificacionNumeroOficialCertificado(data::Session& s)
    : ui::Form(s.host, "MFRMModificacionNumeroOficialCertificado"), s_(s) {
    setCaption("Modificación del Número Oficial");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMActual.setCaption("Número actual");
    SFRMNuevo.setCaption("Nuevo Número");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");
    // Leaving asks first; it does not check the field it leaves.
    SCMDSalir.setCausesValidation(false);
    MLBLCertificado.setWidthChars(36);
    // The letters are the caller's (shown for the kinds that have one); the current number is shown only.
    for (ui::TextBox* letra : {&FTXTF1116, &FTXTF1116Nuevo}) {
        letra->setWidthChars(2);
        letra->setReadOnly(true);
        letra->setVisible(false);
    }
    for (ui::IntegerBox* viejo : {&FPLISucursalviejo, &FPLINumeroviejo}) viejo->setReadOnly(true);
    for (ui::IntegerBox* sucursal : {&FPLISucursalviejo, &FPLISucursalnuevo}) {
        sucursal->setRange("0", "9999");
        sucursal->setWidthChars(5);
    }
    for (ui::IntegerBox* numero : {&FPLINumeroviejo, &FPLINumeronuevo}) {
        numero->setRange("0", "99999999");
        numero->setWidthChars(9);
    }
    int fila = 0;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLCertificado), static_cast<ui::Control*>(&SFRMActual),
          static_cast<ui::Control*>(&SFRMNuevo), static_cast<ui::Control*>(&SCMDGrabar)})
        c->setLayoutRow(++fila);
    putInRow({&FTXTF1116, &FPLISucursalviejo, &FPLINumeroviejo});
    putInRow({&FTXTF1116Nuevo, &FPLISucursalnuevo, &FPLINumeronuevo});
    putInRow({&SCMDGrabar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    FPLISucursalnuevo.onValidate = [this](bool& c) { FPLISucursalnuevo_Validate(c); };
    FPLINumeronuevo.onValidate = [this](bool& c) { FPLINumeronuevo_Validate(c); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] { setMousePointer(ui::MousePointer::Default); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

bool MFRMModificacionNumeroOficialCertificado::AsignarPropiedad(std::string_view nombre,
                                                                const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBool();
    } else if (nombre == "TIPOCOMPROBANTE") {
        TIPOCOMPROBANTE = os::Trim(valor.toText());
    } else if (nombre == "FTXTF1116" || nombre == "FTXTF1116Nuevo") {
        ui::TextBox& letra = nombre == "FTXTF1116" ? FTXTF1116 : FTXTF1116Nuevo;
        letra.setText(valor.toText());
        letra.setVisible(true);
    } else if (nombre == "FPLISucursalviejo" || nombre == "FPLINumeroviejo") {
        (nombre == "FPLISucursalviejo" ? FPLISucursalviejo : FPLINumeroviejo).setText(valor.toText());
    } else {
        return false;
    }
    return true;
}

void MFRMModificacionNumeroOficialCertificado::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    MLBLCertificado.setCaption("Comprobante Nº " + os::Trim(s_.GLO_TipoComprobante) + "-" +
                               os::Trim(s_.GLO_LetraComprobante) + "-" +
                               documents::ConCeros(s_.GLO_SucursalComprobante, 4) + "-" +
                               documents::ConCeros(s_.GLO_NumeroComprobante, 8));
    operacion_ = "M";
    FPLISucursalnuevo.setFocus();
}

void MFRMModificacionNumeroOficialCertificado::avisar(const std::string& texto) {
    host().msgBox(texto, ui::msg::Exclamation, kAtencion);
}

std::int16_t MFRMModificacionNumeroOficialCertificado::sucursalNueva() const {
    return static_cast<std::int16_t>(std::atoi(FPLISucursalnuevo.value().c_str()));
}

std::int32_t MFRMModificacionNumeroOficialCertificado::numeroNuevo() const {
    return static_cast<std::int32_t>(std::atol(FPLINumeronuevo.value().c_str()));
}

std::string MFRMModificacionNumeroOficialCertificado::letraFormulario() {
    if (TIPOCOMPROBANTE != "LP") return os::Trim(FTXTF1116.text());
    // The caller has no letter for a partial settlement: the one it was issued on is stored with it.
    if (!s_.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    const db::RecordSet rs = s_.conexion->query(
        "SELECT PAC_AFECTAF1116B FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = ? AND PAC_CODIGOCOMPROBANTE "
        "= ? "
        "AND PAC_LETRACOMPROBANTE = ? AND PAC_SUCURSALCOMPROBANTE = ? AND PAC_NUMEROCOMPROBANTE = ?",
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_CodigoComprobante),
         db::Value(s_.GLO_LetraComprobante), db::Value(s_.GLO_SucursalComprobante),
         db::Value(s_.GLO_NumeroComprobante)});
    return rs.eof() || rs[0].isNull() ? std::string() : os::Trim(rs[0].toText());
}

std::string MFRMModificacionNumeroOficialCertificado::RechazoSucursal() const {
    return sucursalNueva() == 0 ? kCero : "";
}

std::string MFRMModificacionNumeroOficialCertificado::RechazoNumero() {
    if (numeroNuevo() == 0) return kCero;
    // As typed, without padding.
    const std::string rama = os::Trim(FPLISucursalnuevo.text()) + "-" + os::Trim(FPLINumeronuevo.text());
    const std::string letra = letraFormulario();
    std::int32_t sucursal = sucursalNueva(), numero = numeroNuevo();
    if (ExisteNumeroOficial(s_, "A", letra, sucursal, numero))
        return "El Comprobante con numero oficial " + letra + " " + rama + " ya existe.";
    std::string cai, controlador, medio, propia;
    db::DateTime vencimiento;
    std::int32_t planta = 0;
    std::int16_t uen = 0;
    treasury::ObtenerDatosTalonario(s_, cuitEmpresa(s_), s_.GLO_TipoComprobante, letraTalonario(letra),
                                    sucursalNueva(), numeroNuevo(), cai, vencimiento, controlador, medio,
                                    planta, propia, uen);
    if (cai.empty())
        return "El Comprobante con numero oficial " + rama + ", no existe el Talonario correspondiente.";
    // A book without an expiry reads as expired on 01/01/1900.
    if (vencimiento < s_.GLO_FechaComprobante.dateOnly())
        return "El Comprobante con numero oficial " + rama + ", tiene el C.A.C. vencido.";
    if (FormularioAnulado(s_, letra, sucursalNueva(), numeroNuevo()))
        return "El Formulario con numero oficial " + rama + ", está marcado como ANULADO.";
    return "";
}

void MFRMModificacionNumeroOficialCertificado::FPLISucursalnuevo_Validate(bool& cancel) {
    const std::string rechazo = RechazoSucursal();
    if (rechazo.empty()) return;
    avisar(rechazo);
    cancel = true;
}

void MFRMModificacionNumeroOficialCertificado::FPLINumeronuevo_Validate(bool& cancel) {
    std::string rechazo;
    try {
        rechazo = RechazoNumero();
    } catch (const std::exception& e) {
        data::MostrarErrorRDO(s_, e);
        cancel = true;
        return;
    }
    if (rechazo.empty()) return;
    avisar(rechazo);
    cancel = true;
}

void MFRMModificacionNumeroOficialCertificado::SCMDSalir_Click() {
    // While a save runs there is nothing to leave from.
    if (!SCMDGrabar.enabled()) return;
    if (forms::ConfirmarDescartarModificaciones(host())) hide();
}

void MFRMModificacionNumeroOficialCertificado::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    const bool cerrar = grabar();
    s_.GLO_Modo = "M";
    setMousePointer(ui::MousePointer::Default);
    SCMDGrabar.setEnabled(true);
    if (cerrar) hide();
}

// True when the form closes: the change saved, or a kind with nothing to change.
bool MFRMModificacionNumeroOficialCertificado::grabar() {
    if (!RechazoSucursal().empty() || numeroNuevo() == 0) {
        avisar(kCero);
        FPLISucursalnuevo.setFocus();
        return false;
    }
    if (!tablaAuditoria(TIPOCOMPROBANTE)) return true;
    // The checks again inside the save, once the voucher book is held: a number another station gave
    // meanwhile is seen now.
    std::string rechazo;
    const bool grabado = documents::GrabarEnTransaccion(s_, [&] {
        bloquearTalonario();
        rechazo = RechazoNumero();
        return rechazo.empty() && grabarPasos() && grabarAuditoria();
    });
    if (!rechazo.empty()) {
        avisar(rechazo);
        FPLINumeronuevo.setFocus();
    }
    return grabado;
}

// On PostgreSQL the book's row stays locked until the save ends, so a second station changing a
// voucher of the same book waits for the first one and then checks against its number.
void MFRMModificacionNumeroOficialCertificado::bloquearTalonario() {
    const std::string tipo = s_.GLO_TipoComprobante.empty() ? "**" : s_.GLO_TipoComprobante;
    s_.Graba_conexion->openForUpdate(
        "COMPROBANTES", {"CBT_CUIT", "CBT_TIPO", "CBT_LETRA", "CBT_PUNTOVENTA", "CBT_PRIMERNUMERO"},
        "CBT_CUIT = ? AND CBT_TIPO = ? AND CBT_LETRA = ? AND CBT_PUNTOVENTA = ? AND CBT_PRIMERNUMERO <= ? "
        "AND "
        "CBT_ULTIMONUMERO >= ?",
        {db::Value(cuitEmpresa(s_)), db::Value(tipo), db::Value(letraTalonario(letraFormulario())),
         db::Value(sucursalNueva()), db::Value(numeroNuevo()), db::Value(numeroNuevo())});
}

bool MFRMModificacionNumeroOficialCertificado::grabarPasos() {
    if (TIPOCOMPROBANTE == "CD") return GrabarModiCertificado();
    if (TIPOCOMPROBANTE == "RT") return GrabarModiC1116RT();
    if (TIPOCOMPROBANTE == "LF" && !GrabarModiFinal()) return false;
    return GrabarModiParcial() && GrabarModiRetencionesOficial() && GrabarModiAsientoOficial();
}

bool MFRMModificacionNumeroOficialCertificado::grabarModi(const char* rutina, const char* procedimiento) {
    return data::GrabarLlamada(
        s_, rutina, data::LlamadaProcedimiento(procedimiento, 12),
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_CodigoComprobante),
         db::Value(s_.GLO_LetraComprobante), db::Value(s_.GLO_SucursalComprobante),
         db::Value(s_.GLO_NumeroComprobante), db::Value(s_.GLO_FechaComprobante),
         db::Value(s_.GLO_UenCuentaComprobante), db::Value(s_.GLO_CodigoCuentaComprobante),
         db::Value(sucursalNueva()), db::Value(numeroNuevo()), db::Value(operacion_),
         db::Value(s_.GLO_CodigoUEN)});
}

bool MFRMModificacionNumeroOficialCertificado::GrabarModiCertificado() {
    return grabarModi("GrabarModiCertificado", "MODI_CERTIFICADOOFICIAL");
}

bool MFRMModificacionNumeroOficialCertificado::GrabarModiFinal() {
    return grabarModi("GrabarModiFinal", "MODI_FINALOFICIAL");
}

bool MFRMModificacionNumeroOficialCertificado::GrabarModiParcial() {
    return grabarModi("GrabarModiParcial", "MODI_PARCIALOFICIAL");
}

bool MFRMModificacionNumeroOficialCertificado::GrabarModiRetencionesOficial() {
    return grabarModi("GrabarModiRetencionesOficial", "MODI_RETENCIONESOFICIAL");
}

bool MFRMModificacionNumeroOficialCertificado::GrabarModiAsientoOficial() {
    return grabarModi("GrabarModiAsientoOficial", "MODI_ASIENTOOFICIAL");
}

bool MFRMModificacionNumeroOficialCertificado::GrabarModiC1116RT() {
    return data::GrabarLlamada(
        s_, "GrabarModiC1116RT", data::LlamadaProcedimiento("MODI_C1116RTOFICIAL", 9),
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_CodigoComprobante),
         db::Value(s_.GLO_LetraComprobante), db::Value(s_.GLO_SucursalComprobante),
         db::Value(s_.GLO_NumeroComprobante), db::Value(sucursalNueva()), db::Value(numeroNuevo()),
         db::Value(operacion_), db::Value(s_.GLO_CodigoUEN)});
}

std::string MFRMModificacionNumeroOficialCertificado::InformacionAuditoria() const {
    return "Cambio Nº Final: " + documents::ConCeros(sucursalNueva(), 4) + "-" +
           documents::ConCeros(numeroNuevo(), 8) + " / " + s_.GLO_CodigoComprobante + " " +
           documents::ConCeros(s_.GLO_SucursalComprobante, 4) + "-" +
           documents::ConCeros(s_.GLO_NumeroComprobante, 8) + " (" +
           documents::ConCeros(s_.GLO_UenCuentaComprobante, 2) + "-" +
           documents::ConCeros(s_.GLO_CodigoCuentaComprobante, 6) + ") ";
}

bool MFRMModificacionNumeroOficialCertificado::grabarAuditoria() {
    return data::GrabarAuditoria(s_, {.Uen = s_.GLO_CodigoUEN,
                                      .Usuario = s_.GLO_Usuario,
                                      .Informacion = InformacionAuditoria(),
                                      .Fecha = s_.GLO_FechaResto,
                                      .Tabla = tablaAuditoria(TIPOCOMPROBANTE),
                                      .Operacion = operacion_,
                                      .Subsistema = s_.GLO_Subsistema});
}

}  // namespace grain::official_number
