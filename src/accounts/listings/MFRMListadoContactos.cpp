/*
 * Lets the user choose accounts and a kind of contact, then previews the matching contacts. The
 * caller sets PrimeraActivacion through AsignarPropiedad before showing the form; the activation
 * that follows loads the fixed contacts and resets the choices. Printing checks the range, turns
 * the controls into the procedure's arguments and opens the preview. Closing only hides the form,
 * so its choices remain until that flag is set again.
 */
#include "accounts/listings/MFRMListadoContactos.h"

#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

MFRMListadoContactos::MFRMListadoContactos(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoContactos"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listados de Contactos");
    MLBLTipoContacto.setCaption("Tipo de Contacto");
    MCBXTipoContacto.setStyle(ui::ComboBox::Style::DropDownList);
    for (const char* t : {"Fijo", "Personalizado", "Todos"}) MCBXTipoContacto.addItem(t);
    putInRow({&MLBLTipoContacto, &MCBXTipoContacto});
    MLBLIdContacto.setCaption("Id de Contacto");
    MCBXIdContacto.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLIdContacto, &MCBXIdContacto});
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// The result tells the caller whether the name is a property of this form; an unknown name changes
// nothing.
bool MFRMListadoContactos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

void MFRMListadoContactos::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Cleared before the load, so returning to the form keeps the user's choices, and a failed
    // load is not repeated by itself.
    PrimeraActivacion = false;
    try {
        MCBXIdContacto.clear();
        // This entry must stay at index 0: ArgumentosContactos takes only indexes above 0 for a
        // real contact.
        MCBXIdContacto.addItem("Todos...");
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT FIJ_DENOMINACION FROM MAD_CONTACTOSFIJOS ORDER BY FIJ_DENOMINACION",
                            db::Params{});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) MCBXIdContacto.addItem(os::Trim(rs[0].toText()));
        MCBXIdContacto.setListIndex(0);
        MCBXTipoContacto.setListIndex(2);
        Rango.Reiniciar();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

ArgumentosListado MFRMListadoContactos::ArgumentosContactos() const {
    ArgumentosListado a;
    a.entero(Rango.UenDesde())
        .entero(Rango.UenHasta())
        .entero(Rango.CuentaDesde())
        .entero(Rango.CuentaHasta());
    const std::string tipo = TextoElegido(MCBXTipoContacto);
    // The kind travels as one letter, "F", "P" or "T", and no selection counts as "T". Changing
    // the first letter of a combo entry therefore changes the argument.
    const std::string letra = tipo.empty() ? std::string("T") : tipo.substr(0, 1);
    a.texto(letra);
    // A fixed contact counts only for the fixed kind.
    a.texto(letra == "F" && MCBXIdContacto.listIndex() > 0 ? TextoElegido(MCBXIdContacto) : std::string());
    return a;
}

void MFRMListadoContactos::SCMDImprimir_Click() {
    if (!Rango.VerificarRango()) return;
    try {
        reports::Reportes& r = Salida.reportes(s_);
        // The output can be shared with other listings, whose parameters would otherwise go into
        // this report.
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        ImprimirListadoVistaPrevia(r, "MAD_Contactos.rpt", "List_MAD_Contactos",
                                   ArgumentosContactos().valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
