// The statement's actions on the account and on one movement: the description and due-date changes,
// the voucher's due dates, the adjustment notes, the opening balance and the related queries. Each
// prepares the document key and the other form's properties, opens it by name and, when it reports a
// change, rebuilds the statement. A form nobody registered yet says so and changes nothing.
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "security/Permisos.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace accounts {

namespace {

using db::Value;

// Shown when a due-date change is asked for outside mode "C", before any authorisation is
// requested.
constexpr const char* kSoloVisualizacion = "Servicio disponible solo desde la opción 'Visualización Resumen'";

}  // namespace

// Gives the menus their texts and connects the actions that this source defines. The session links
// them to the forms they open: the key reads fill the voucher fields, GLO_Respuesta returns the
// answer, and GLO_Modo is lent to a form and then set back to modo_.
void MFRMVercuentacorriente::PrepararAcciones() {
    mnuNotasdeajustes.setCaption("Notas de Ajustes");
    mnuNotacreditoventa.setCaption("Nota &Crédito Venta");
    mnuNotadebitoventa.setCaption("Nota &Débito Venta");
    mnuSeparadorNotas.setCaption("-");
    mnuNotacreditocompra.setCaption("Nota C&rédito Compra");
    mnuNotadebitocompra.setCaption("Nota D&ébito Compra");
    MNUApertura.setCaption("Apertura");
    MNUAltaapertura.setCaption("&Alta");
    MNUBajaapertura.setCaption("&Baja");
    MNUModificacionapertura.setCaption("&Modificación");
    MNUConsultasvarias.setCaption("&Consultas Varias");
    mnu_Cuentacorrienteencereal.setCaption("C&uenta Corriente en Cereal");
    MNUCCCServicios.setCaption("&Servicios");
    MNUCCCAcopio.setCaption("&Acopio");
    MNUCCCOtros.setCaption("&Otros");
    MNUConsultasvariaspendientes.setCaption("&Pendientes");
    MNUPendientesderemitir.setCaption("&Remitir");
    MNUPendientesdefacturar.setCaption("&Facturar");
    MNUPendientesnc.setCaption("&Notas de Credito");
    for (ui::MenuItem* m : {&MNUPendienteremitirventa, &MNUPendientefacturarventa, &MNUPendientencventa})
        m->setCaption("Venta");
    for (ui::MenuItem* m : {&MNUPendienteremitircompra, &MNUPendientefacturarcompra, &MNUPendientenccompra})
        m->setCaption("Compra");
    MNUPendientesdeservicios.setCaption("&Servicios");
    MNUObligaciones.setCaption("&Obligaciones");
    MNUImprimir.setCaption("&Imprimir");
    MNUImprimirMoneda.setCaption("En la moneda seleccionada");
    MNUImprimirDiscriminado.setCaption("&Discriminado por Monedas");
    // Hidden as menu-bar items; the adjustment, opening and query menus appear when their button
    // calls popupMenu.
    for (ui::MenuItem* m : {&mnuNotasdeajustes, &MNUApertura, &MNUConsultasvarias, &MNUImprimir})
        m->setVisible(false);

    mnuModificardescripcion.onClick = [this] { mnuModificardescripcion_Click(); };
    MNUVencimientosdelcomprobante.onClick = [this] { MNUVencimientosdelcomprobante_Click(); };
    MNUModificarfechavto.onClick = [this] { MNUModificarfechavto_Click(); };
    SCMDAjustes.onClick = [this] { SCMDAjustes_Click(); };
    // Key, form, voucher code and the sales flag belong together: the sales notes use
    // MFRMVentasAjustes with true, the purchase notes MFRMComprasAjustes with false.
    mnuNotacreditoventa.onClick = [this] {
        AbrirNota("mnuNotacreditoventa", "MFRMVentasAjustes", "NCRE", true);
    };
    mnuNotadebitoventa.onClick = [this] {
        AbrirNota("mnuNotadebitoventa", "MFRMVentasAjustes", "NDEB", true);
    };
    mnuNotacreditocompra.onClick = [this] {
        AbrirNota("mnuNotacreditocompra", "MFRMComprasAjustes", "NCRE", false);
    };
    mnuNotadebitocompra.onClick = [this] {
        AbrirNota("mnuNotadebitocompra", "MFRMComprasAjustes", "NDEB", false);
    };
    SCMDApertura.onClick = [this] { SCMDApertura_Click(); };
    MNUAltaapertura.onClick = [this] { AbrirApertura("A", " (Alta)"); };
    MNUBajaapertura.onClick = [this] { AbrirApertura("B", " (Baja)"); };
    MNUModificacionapertura.onClick = [this] { AbrirApertura("M", " (Modificación)"); };
    SCMDConsultasVarias.onClick = [this] { SCMDConsultasVarias_Click(); };
    // Movement types are 1 for Acopio, 2 for Servicios and 3 for Otros. The null key of Otros
    // makes AbrirCtaCteCereal skip its own check.
    MNUCCCAcopio.onClick = [this] { AbrirCtaCteCereal("MNUCCCAcopio", 1); };
    MNUCCCServicios.onClick = [this] { AbrirCtaCteCereal("MNUCCCServicios", 2); };
    MNUCCCOtros.onClick = [this] { AbrirCtaCteCereal(nullptr, 3); };
    // R, F and C follow the parent menus Remitir, Facturar and Notas de Credito, while NV is the
    // sale side and NP the purchase side.
    MNUPendienteremitirventa.onClick = [this] { ImprimirPendientes("R", "NV"); };
    MNUPendienteremitircompra.onClick = [this] { ImprimirPendientes("R", "NP"); };
    MNUPendientefacturarventa.onClick = [this] { ImprimirPendientes("F", "NV"); };
    MNUPendientefacturarcompra.onClick = [this] { ImprimirPendientes("F", "NP"); };
    MNUPendientencventa.onClick = [this] { ImprimirPendientes("C", "NV"); };
    MNUPendientenccompra.onClick = [this] { ImprimirPendientes("C", "NP"); };
    MNUPendientesdeservicios.onClick = [this] { MNUPendientesdeservicios_Click(); };
    MNUObligaciones.onClick = [this] { MNUObligaciones_Click(); };
}

// A check that cannot read refuses; the check shows its own message.
bool MFRMVercuentacorriente::Permitido(const char* clave) {
    try {
        // The form's name() is part of the lookup, so a permission given here does not extend to
        // the freight statement, although the keys are spelled the same.
        return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

void MFRMVercuentacorriente::VolverAGrilla() {
    // The focus moves only if the grid can take it at that moment, so handlers can call this at
    // their end without checking first.
    if (FSPRCuentascorrientes.canTakeFocus()) FSPRCuentascorrientes.setFocus();
}

void MFRMVercuentacorriente::mnuModificardescripcion_Click() {
    ui::Grid& g = FSPRCuentascorrientes;
    // Kept for the whole action: the same row supplies the key, the texts shown in the form and
    // the line updated afterwards.
    const int fila = g.activeRow();
    if (Permitido("mnuModificardescripcion") && LeerClaveFila(fila)) {
        forms::Apertura a{s_, "MFRMModificacionDescripcionVtos"};
        a.llamador = this;
        a.propiedades = {{"MLBLVencimiento", Value(g.text(fila, ColComprobante))},
                         {"MLBLDescripcion", Value(g.text(fila, ColDescripcion))},
                         {"LOC_CodigoCtaCte", Value(codigoCtaCteElegido_)},
                         {"LOC_Cuota", Value(std::int32_t{cuotaElegida_})},
                         {"PrimeraActivacion", Value(true)}};
        // Reset first, so that only an answer given in this opening counts as a change.
        s_.GLO_Respuesta = Value(false);
        if (forms::AbrirFormularioOAvisar(a) && s_.GLO_Respuesta.toBoolOr(false)) {
            // The row shows the new text at once; the statement is not read again.
            auto it = a.resultado.find("FTXTDescripcion");
            if (it != a.resultado.end()) {
                // The first statement line is shown in grid row 2, hence the minus two: row 5 is
                // renglones[3]. The freight grid starts one row higher and subtracts one, so the
                // two handlers cannot share this index.
                resumen_.renglones[static_cast<std::size_t>(fila - 2)].detalle = it->second.toText();
                // The cell is not written directly. Only the stored line changes, and assigning
                // the grid its own source again makes it show the new text.
                g.setSource(g.source());
            }
        }
    }
    VolverAGrilla();
}

void MFRMVercuentacorriente::MNUVencimientosdelcomprobante_Click() {
    // The key read runs only once the permission is granted, and it must succeed before the form
    // opens, since the form's caption suffix comes from GLO_Respuesta after that read.
    if (Permitido("MNUVencimientosdelcomprobante") && LeerClaveFila(FSPRCuentascorrientes.activeRow())) {
        forms::Apertura a{s_, "MFRMVervtosdeuncomprobante"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"SufijoCaption", Value("   " + s_.GLO_Respuesta.toText())}};
        forms::AbrirFormularioOAvisar(a);
    }
    VolverAGrilla();
}

void MFRMVercuentacorriente::MNUModificarfechavto_Click() {
    if (!LeerClaveFila(FSPRCuentascorrientes.activeRow())) return;
    if (modo_ != "C") {
        host().msgBox(kSoloVisualizacion, ui::msg::Exclamation, "Atención");
        return;
    }
    // False is the starting answer, so closing the authorisation window without deciding counts as
    // a refusal.
    s_.GLO_Respuesta = Value(false);
    // A supervisor is authorised without a dialog. Anyone else goes through the modal window,
    // whose answer comes back in the session's GLO_Respuesta and so is still there after unload().
    if (s_.GLO_EsSupervisor) {
        s_.GLO_Respuesta = Value(true);
    } else {
        permisos::MFRMAutorizaTransaccion autoriza(s_);
        autoriza.PrimeraActivacion = true;
        autoriza.TipoAutorizacion = 1;
        autoriza.setCaption("Autoriza modificación de vencimiento");
        autoriza.showModal();
        autoriza.unload();
    }
    // Also stops when the session was finished while the window was open, so that no further form
    // is opened on it.
    if (s_.Finalizado || !s_.GLO_Respuesta.toBoolOr(false)) return;
    forms::Apertura a{s_, "MFRMModificacionFechaVto"};
    a.llamador = this;
    // "M" is lent to the form through the session and replaced by modo_ as soon as the form
    // returns, before the statement is rebuilt.
    s_.GLO_Modo = "M";
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"LOC_ClaveCuotaComprobante", Value(cuotaElegida_)},
                     {"LOC_CodigoCtaCte", Value(static_cast<std::int16_t>(codigoCtaCteElegido_))}};
    forms::AbrirFormularioOAvisar(a);
    s_.GLO_Modo = modo_;
    // Runs whatever the form did, so a cancelled change also reads the statement again.
    ActualizarResumenCuenta();
}

void MFRMVercuentacorriente::SCMDAjustes_Click() {
    if (!Permitido("SCMDAjustes")) return;
    // An adjustment form sets this to true when the statement must be rebuilt; a dismissed menu
    // leaves it false and only the focus moves.
    s_.GLO_Respuesta = Value(false);
    popupMenu(mnuNotasdeajustes);
    if (s_.GLO_Respuesta.toBoolOr(false))
        ActualizarResumenCuenta();
    else
        VolverAGrilla();
}

void MFRMVercuentacorriente::AbrirNota(const char* clave, const char* formulario, const char* codigo,
                                       bool venta) {
    if (!Permitido(clave)) return;
    // Only the session's mode is restored here, and only if AbrirNotaAjuste returns true. The
    // rebuild is left to SCMDAjustes_Click, which opened the menu.
    if (AbrirNotaAjuste(CuentaActual(), formulario, codigo, venta)) s_.GLO_Modo = modo_;
}

void MFRMVercuentacorriente::SCMDApertura_Click() {
    if (!Permitido("SCMDApertura")) return;
    // Emptied before the key read so that the test for "SA" depends on the active row and not on a
    // voucher chosen earlier. If the row gives no key, the code stays empty and Alta opens.
    s_.GLO_CodigoComprobante.clear();
    LeerClaveFila(FSPRCuentascorrientes.activeRow());
    if (os::Trim(s_.GLO_CodigoComprobante) == "SA") {
        popupMenu(MNUApertura);
        return;
    }
    AbrirApertura("A", " (Alta)");
}

void MFRMVercuentacorriente::AbrirApertura(const char* modo, const char* sufijo) {
    // The instalment passed is the one left by the last key read. SCMDApertura_Click does that
    // read before it shows the menu or calls this method.
    AbrirSaldoApertura(CuentaActual(), modo, sufijo, cuotaElegida_);
    s_.GLO_Modo = modo_;
    // Only mode "C" is rebuilt after an opening-balance action; in the other modes the rows shown
    // stay as they were.
    if (modo_ == "C") ActualizarResumenCuenta();
}

void MFRMVercuentacorriente::SCMDConsultasVarias_Click() {
    if (!Permitido("SCMDConsultasVarias")) return;
    popupMenu(MNUConsultasvarias);
    VolverAGrilla();
}

void MFRMVercuentacorriente::AbrirCtaCteCereal(const char* clave, std::int16_t tipoMovimiento) {
    // Entries without a key of their own pass null and have only the check in
    // SCMDConsultasVarias_Click before them.
    if (clave && !Permitido(clave)) return;
    // Qualified with accounts:: to reach the free function; the unqualified name would resolve to
    // this member, whose parameters differ.
    if (accounts::AbrirCtaCteCereal(CuentaActual(), tipoMovimiento)) s_.GLO_Modo = modo_;
}

void MFRMVercuentacorriente::ImprimirListado(const char* listado, const std::string& archivo,
                                             const reports::ColeccionCampos& valores) {
    // Adds the session, window, report set and caption of this form to the caller's listing, so
    // the shared print routine needs no knowledge of the class.
    ImprimirListadoCuenta(s_, host(), reportes(), caption(), listado, archivo, valores);
}

void MFRMVercuentacorriente::ImprimirPendientes(const char* tipo, const char* lado) {
    // "B" marks the account statement's variant of the pending listings, where the freight
    // statement sends "A".
    ImprimirPendientesCuenta(CuentaActual(), reportes(), caption(), tipo, lado, "B");
}

void MFRMVercuentacorriente::MNUPendientesdeservicios_Click() {
    AbrirServiciosPendientes(CuentaActual());
}

CuentaMostrada MFRMVercuentacorriente::CuentaActual() {
    // Filled by position, so a change in the member order of CuentaMostrada must be repeated here.
    // The selectors are read on each call and nothing is kept between actions.
    return {s_, *this, FPLIUen.value(), FPLICuenta.value(), FTXTNombre.text(), UenCuenta, CodigoCuenta};
}

// The discriminated entry (-1) and no entry list the local currency.
void MFRMVercuentacorriente::MNUObligaciones_Click() {
    // A negative index means no selection and gives 0 without calling itemData.
    const long elegida = MCBXMoneda.listIndex() < 0 ? 0 : MCBXMoneda.itemData(MCBXMoneda.listIndex());
    // The chosen code goes on unchanged, while the last argument is forced to a real currency:
    // entry 3 passes 3 and 3, entry -1 passes -1 and 1, and no selection passes 0 and 1.
    ImprimirObligacionesCuenta(CuentaActual(), reportes(), caption(), elegida,
                               elegida > 0 ? static_cast<std::int32_t>(elegida) : 1);
}

}  // namespace accounts
