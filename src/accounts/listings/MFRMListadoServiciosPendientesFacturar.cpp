/*
 * Prepares, checks and prints a single listing request. The opener fills the public members
 * through AsignarPropiedad, and the first activation lays the form out from them. Leaving the
 * cereal field turns the typed code into a description, with the session's GLO_ fields carrying
 * the choice back from the lookup. Printing joins the members and that code into the argument
 * list, and leaving puts back the session mode saved at the first activation.
 */
#include "accounts/listings/MFRMListadoServiciosPendientesFacturar.h"

#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

using db::Value;

// The field as a number, with 0 for an empty text, one that starts with no number or one too large
// for an int. The callers read 0 as "every cereal", so nothing typed here can raise an error.
std::int32_t enteroDe(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

MFRMListadoServiciosPendientesFacturar::MFRMListadoServiciosPendientesFacturar(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoServiciosPendientesFacturar"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    // The caption ends in a space and InicializarServicios adds a text that begins with one, which
    // gives the two spaces of the full title.
    setCaption("Listado Servicios ");
    MLBLCuenta.setWidthChars(50);
    putInRow({&MLBLCuenta});
    MLBLUen.setCaption("U.E.N.:");
    FPLICodigoUEN.setRange("0", "99");
    FTXTDescripcionUEN.setReadOnly(true);
    FTXTDescripcionUEN.setTabStop(false);
    FTXTDescripcionUEN.setWidthChars(30);
    putInRow({&MLBLUen, &FPLICodigoUEN, &FTXTDescripcionUEN});
    MLBLCarga.setCaption("Cereal:");
    FPLICodigoCarga.setRange("0", "9999");
    FTXTDescripcionCarga.setReadOnly(true);
    FTXTDescripcionCarga.setTabStop(false);
    FTXTDescripcionCarga.setWidthChars(30);
    putInRow({&MLBLCarga, &FPLICodigoCarga, &FTXTDescripcionCarga});
    SCMDAceptar.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDAceptar, &SCMDSalir});
    // Hidden until the first activation has prepared the variant.
    SFRMDatos.setVisible(false);
    SFRMBotones.setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    FPLICodigoCarga.onLostFocus = [this] { FPLICodigoCarga_LostFocus(); };
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Sets a member by its name, for an opener that only knows the form by text. The names are
// case-sensitive, and false tells the caller that the name is not one of these.
bool MFRMListadoServiciosPendientesFacturar::AsignarPropiedad(std::string_view nombre,
                                                              const db::Value& valor) {
    if (nombre == "Listado")
        Listado = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "Uen")
        Uen = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "cuenta")
        cuenta = valor.toInt32Or(0);
    else if (nombre == "MLBLCuenta")
        MLBLCuenta.setCaption(valor.toText());
    else if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMListadoServiciosPendientesFacturar::Form_Activate() {
    if (PrimeraActivacion) {
        // Cleared before the preparation, which must run once: it appends to the caption, so a
        // second run would add the words twice. Later activations only move the focus.
        PrimeraActivacion = false;
        InicializarServicios();
    }
    FPLICodigoCarga.setFocus();
}

void MFRMListadoServiciosPendientesFacturar::InicializarServicios() {
    modoAnterior_ = s_.GLO_Modo;
    FPLICodigoUEN.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigoCarga.setText("0");
    FTXTDescripcionCarga.setText("Todas");
    // With listing 0 the UEN is fixed by the opener, so its fields are hidden. ArgumentosServicios
    // sends the `Uen` member and not the text of the box.
    if (Listado == 0) {
        setCaption(caption() + " Pendientes de Facturar");
        MLBLCuenta.setVisible(true);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&MLBLUen, &FPLICodigoUEN, &FTXTDescripcionUEN})
            c->setVisible(false);
    }
    SFRMDatos.setVisible(true);
    SFRMBotones.setVisible(true);
}

// 0 is every cereal; a code that is no load opens the load lookup, whose choice is taken.
void MFRMListadoServiciosPendientesFacturar::FPLICodigoCarga_LostFocus() {
    // The lookup takes the focus while it is open; a lost focus that arrives meanwhile must not
    // open a second one.
    if (buscandoCarga_) return;
    const std::int32_t codigo = enteroDe(FPLICodigoCarga);
    if (codigo == 0) {
        FPLICodigoCarga.setText("0");
        FTXTDescripcionCarga.setText("Todas");
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT CAR_CODIGO, CAR_DESCRIPCION FROM CARGAS WHERE CAR_CODIGO = ?",
                            db::Params{Value(codigo)});
        if (!rs.eof()) {
            FTXTDescripcionCarga.setText(os::Trim(rs["CAR_DESCRIPCION"].toText()));
            return true;
        }
        buscandoCarga_ = true;
        const std::string modo = s_.GLO_Modo;
        // The lookup answers through these session fields. They are emptied first so that closing
        // it without a choice reads as 0 and not as an earlier choice.
        s_.GLO_CargaElegida = 0;
        s_.GLO_DescripcionElegida.clear();
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaCargas");
        s_.GLO_Modo = modo;
        buscandoCarga_ = false;
        // The typed code is replaced in either case: an unknown 55 becomes the chosen load, or 0
        // and "Todas" when none was chosen.
        FPLICodigoCarga.setText(std::to_string(s_.GLO_CargaElegida));
        FTXTDescripcionCarga.setText(s_.GLO_CargaElegida == 0 ? std::string("Todas")
                                                              : os::Trim(s_.GLO_DescripcionElegida));
        return true;
    });
}

ArgumentosListado MFRMListadoServiciosPendientesFacturar::ArgumentosServicios() const {
    ArgumentosListado a;
    // The order is that of the procedure's parameters. UEN 3, every cereal and account 1200 give
    // 3, 0, 1200, "19800101", "22001231".
    a.entero(Uen).entero(enteroDe(FPLICodigoCarga)).entero(cuenta).texto("19800101").texto("22001231");
    return a;
}

void MFRMListadoServiciosPendientesFacturar::SCMDAceptar_Click() {
    try {
        reports::Reportes& r = Salida.reportes(s_);
        reports::ColeccionCampos& p = r.GLO_ParametrosReporte;
        // Emptied before adding, so that no parameter of an earlier print goes along with this
        // one.
        reports::VaciarColeccion(p);
        reports::AgregarParametroReporte(p, 1, "1", Value("*"));
        ImprimirListadoVistaPrevia(r, "ServiciosPendientesFacturar.rpt", "List_ServiciosAFacturar",
                                   ArgumentosServicios().valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMListadoServiciosPendientesFacturar::SCMDSalir_Click() {
    s_.GLO_Modo = modoAnterior_;
    hide();
}

}  // namespace accounts
