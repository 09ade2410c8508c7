/*
 * Lets the user replace the description of one instalment and saves it through a stored procedure.
 * The opener passes the instalment and its current texts by name through AsignarPropiedad, the
 * first activation copies the description into the edit box, and the save button checks and stores
 * it. The voucher itself comes from the session's document globals. GLO_Respuesta ends up true
 * after a successful save and false after a failed one or on leaving.
 */
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"

#include "data/Bloqueos.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"

#include <exception>

namespace accounts {

namespace {

// Compared exactly, capitals and accent included.
constexpr std::string_view kFraseMoneda = "Aplicación Moneda";

}  // namespace

MFRMModificacionDescripcionVtos::MFRMModificacionDescripcionVtos(data::Session& s)
    : forms::Formulario(s.host, "MFRMModificacionDescripcionVtos"), s_(s) {
    setCaption("Modificación de Descripción de Vencimientos");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLDescripcionActual.setCaption("Descripción Actual");
    MLBLNuevaDescripcion.setCaption("Nueva Descripción");
    // The column the description is stored in.
    FTXTDescripcion.setMaxLength(60);
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");
    // Leaving must not depend on the contents of the box.
    SCMDSalir.setCausesValidation(false);
    putInRow({&MLBLVencimiento});
    putInRow({&MLBLDescripcionActual, &MLBLDescripcion});
    putInRow({&MLBLNuevaDescripcion, &FTXTDescripcion});
    putInRow({&SCMDGrabar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] {
        s_.GLO_Respuesta = db::Value(false);
        hide();
    };
}

// Names are matched exactly, and an unknown one returns false with nothing changed. A value that
// cannot be read as a number becomes 0.
bool MFRMModificacionDescripcionVtos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "LOC_CodigoCtaCte")
        LOC_CodigoCtaCte = valor.toInt32Or(0);
    else if (nombre == "LOC_Cuota")
        LOC_Cuota = valor.toInt32Or(0);
    else if (nombre == "MLBLVencimiento")
        MLBLVencimiento.setCaption(valor.toText());
    else if (nombre == "MLBLDescripcion")
        MLBLDescripcion.setCaption(valor.toText());
    else
        return false;
    return true;
}

void MFRMModificacionDescripcionVtos::Form_Activate() {
    // Runs once per opening: a later activation would overwrite what the user has typed with the
    // old description.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FTXTDescripcion.setText(MLBLDescripcion.caption());
    FTXTDescripcion.setFocus();
}

void MFRMModificacionDescripcionVtos::SCMDGrabar_Click() {
    if (grabando_) return;
    const std::string nueva = FTXTDescripcion.text();
    const char* aviso = nullptr;
    // True for an empty text as well as for one made only of blanks.
    if (nueva.find_first_not_of(' ') == std::string::npos)
        aviso = "Debe ingresar una descripción";
    else if (MLBLDescripcion.caption().find(kFraseMoneda) != std::string::npos &&
             nueva.find(kFraseMoneda) == std::string::npos)
        aviso = "Debe permanecer textualmente la frase 'Aplicación Moneda' en la nueva descripción.";
    if (aviso) {
        host().msgBox(aviso, ui::msg::Exclamation, "Atención");
        FTXTDescripcion.setFocus();
        return;
    }
    // Ignores a second click while the save is still running, for instance with its error message
    // open. GrabarDescripcion turns standard exceptions into false, so the flag is cleared after
    // those failures too.
    grabando_ = true;
    const bool grabado = GrabarDescripcion();
    grabando_ = false;
    s_.GLO_Respuesta = db::Value(grabado);
    // A failed save keeps the text typed, to try again or leave.
    if (grabado) hide();
}

bool MFRMModificacionDescripcionVtos::GrabarDescripcion() {
    try {
        // Declared inside the try block, so it is destroyed before the catch block runs and no
        // message waits on the user while it is alive.
        data::TransaccionGrabacion grabacion(s_);
        s_.ElQuery =
            data::rdoQuery(*s_.Graba_conexion,
                           "{? = call Nove_IectasctesDetalle (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", *s_.Catalogo);
        // Positions 1 to 14 fill the placeholders in parentheses; the leading one, for the return
        // value, is not assigned. Position 2 is the account's UEN and position 14 a different
        // global, so they are not interchangeable.
        s_.ElQuery(1).Value = db::Value(std::int16_t{1});
        s_.ElQuery(2).Value = db::Value(s_.GLO_UenCuentaComprobante);
        s_.ElQuery(3).Value = db::Value(s_.GLO_CodigoCuentaComprobante);
        s_.ElQuery(4).Value = db::Value(LOC_CodigoCtaCte);
        s_.ElQuery(5).Value = db::Value(s_.GLO_TipoComprobante);
        s_.ElQuery(6).Value = db::Value(s_.GLO_CodigoComprobante);
        s_.ElQuery(7).Value = db::Value(s_.GLO_LetraComprobante);
        s_.ElQuery(8).Value = db::Value(s_.GLO_SucursalComprobante);
        s_.ElQuery(9).Value = db::Value(s_.GLO_NumeroComprobante);
        // The date travels as yyyymmdd text, not as a date value.
        s_.ElQuery(10).Value = db::Value(s_.GLO_FechaComprobante.yyyymmdd());
        s_.ElQuery(11).Value = db::Value(LOC_Cuota);
        s_.ElQuery(12).Value = db::Value(FTXTDescripcion.text());
        s_.ElQuery(13).Value = db::Value("M");
        s_.ElQuery(14).Value = db::Value(s_.GLO_CodigoUEN);
        s_.ProcesoGrabacion = "Nove_IectasctesDetalle";
        db::Value resultado;
        if (!data::GrabarSP(s_, resultado)) return false;
        // Reached only when the procedure succeeded; a commit that fails makes the whole save
        // count as failed.
        return grabacion.CommitTrans();
    } catch (const std::exception& e) {
        // A record another station holds is told as every save tells it.
        if (!data::AvisarRegistroTomado(host(), e)) host().msgBox(e.what(), ui::msg::Critical, "Atención");
        return false;
    }
}

}  // namespace accounts
