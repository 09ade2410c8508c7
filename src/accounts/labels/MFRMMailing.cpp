/*
 * Runs the mailing form, where the grid's row count is the state that drives loading. VaciarGrilla
 * sets it to zero when a filter, marking or order control gets the focus, and
 * FSPRMaestroCuentas_GotFocus queries only when it finds zero. Handlers that need fresh rows
 * therefore leave the grid empty and give it the focus instead of querying themselves. Marks go to
 * the grid and the database row by row, once ConfirmarCambioResumen has agreed. The session
 * carries the connections, the query object and the answer of the advanced marking dialog.
 */
#include "accounts/labels/MFRMMailing.h"

#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/labels/GrillaEtiquetas.h"
#include "accounts/labels/MFRMMailingImpresion.h"
#include "accounts/labels/MFRMMailingMarcadoAvanzado.h"
#include "accounts/labels/SincronizarMaestroEtiquetas.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "platform/os/Text.h"

#include <exception>
#include <initializer_list>
#include <string>

namespace accounts {

namespace {

const std::string kCR = "\r";

}  // namespace

// The chosen state is tested before the base class acts on the click. A first click takes the
// normal path; a click on an option already chosen calls onClick directly, which here lets
// MOPTMarcacionporResumen_Click bring the marks back.
void OpcionRepetible::handleClick() {
    if (!value()) {
        ui::OptionButton::handleClick();
        return;
    }
    if (onClick) onClick();
}

MFRMMailing::MFRMMailing(data::Session& s) : forms::Formulario(s.host, "MFRMMailing"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    setCaption("Emisión de Etiquetas para Mailing");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };

    Auxiliar.setWidthChars(1);
    MLBLUen.setCaption("Uen");
    FPLIUen.setWidthChars(4);
    FTXTNombreuen.setWidthChars(30);
    FTXTNombreuen.setReadOnly(true);
    FTXTNombreuen.setTabStop(false);
    FTXTNombreuen.setBackColor(ui::colors::ReadOnlyGreen);
    MOPTMarcacionPersonalizada.setCaption("Marcación personalizada");
    MOPTMarcacionporResumen.setCaption(kCaptionResumen);
    // Chosen as the form opens, before its Click is wired: opening changes no marks.
    MOPTMarcacionporResumen.setValue(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Auxiliar, &MLBLUen, &FPLIUen, &FTXTNombreuen})
        c->setLayoutRow(1);
    MOPTMarcacionPersonalizada.setLayoutRow(2);
    MOPTMarcacionporResumen.setLayoutRow(2);

    SCMDOrdenMarca.setCaption("Marca");
    SCMDOrdenCuenta.setCaption("Cuenta");
    SCMDOrdenRazonSocial.setCaption("Razón Social");
    for (ui::Button* b : {&SCMDOrdenMarca, &SCMDOrdenCuenta, &SCMDOrdenRazonSocial}) b->setLayoutRow(3);

    FSPRMaestroCuentas.setLayoutRow(4);
    FSPRMaestroCuentas.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    DefinirGrillaEtiquetas(FSPRMaestroCuentas);

    SFRMAvance.setCaption("Actualizando...");
    SFRMAvance.setLayoutRow(5);
    SFRMAvance.setVisible(false);
    MPGBAvance.setMax(100);

    SCMDMarcadoavanzado.setCaption("Marcado A&vanzado");
    SCMDMarcar.setCaption("&Marcar");
    SCMDMarcarTodo.setCaption("Marcar &Todo");
    SCMDDesmarcar.setCaption("&Desmarcar");
    SCMDDesmarcarTodo.setCaption("D&esmarcar Todo");
    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    for (ui::Button* b : {&SCMDMarcadoavanzado, &SCMDMarcar, &SCMDMarcarTodo, &SCMDDesmarcar,
                          &SCMDDesmarcarTodo, &SCMDImprimir, &SCMDSalir})
        b->setLayoutRow(6);
    VaciarGrilla();

    onActivate = [this] { Form_Activate(); };
    Auxiliar.onGotFocus = [this] {
        VaciarGrilla();
        FPLIUen.setFocus();
    };
    FPLIUen.onLostFocus = [this] { FPLIUen_LostFocus(); };
    FSPRMaestroCuentas.onGotFocus = [this] { FSPRMaestroCuentas_GotFocus(); };
    // Going back to a filter empties the grid; it reloads when it gets the focus again.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FPLIUen, &MOPTMarcacionPersonalizada, &MOPTMarcacionporResumen,
                                             &SCMDOrdenMarca, &SCMDOrdenCuenta, &SCMDOrdenRazonSocial})
        c->onGotFocus = [this] { VaciarGrilla(); };
    SCMDOrdenMarca.onClick = [this] { Ordenar(OrdenMarca); };
    SCMDOrdenCuenta.onClick = [this] { Ordenar(OrdenCuenta); };
    SCMDOrdenRazonSocial.onClick = [this] { Ordenar(OrdenRazonSocial); };
    MOPTMarcacionPersonalizada.onClick = [this] { MOPTMarcacionPersonalizada_Click(); };
    MOPTMarcacionporResumen.onClick = [this] { MOPTMarcacionporResumen_Click(); };
    SCMDMarcar.onClick = [this] { MarcarFila(true); };
    SCMDDesmarcar.onClick = [this] { MarcarFila(false); };
    SCMDMarcarTodo.onClick = [this] { MarcarTodas(true); };
    SCMDDesmarcarTodo.onClick = [this] { MarcarTodas(false); };
    SCMDMarcadoavanzado.onClick = [this] { SCMDMarcadoavanzado_Click(); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

bool MFRMMailing::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

std::int16_t MFRMMailing::UenFiltro() const {
    return static_cast<std::int16_t>(NumeroCampo(FPLIUen.text()));
}

// The opener sets the flag before showing the form. It is cleared here at once, so a later
// activation keeps the UEN and the order the user has chosen.
void MFRMMailing::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    orden_ = OrdenCuenta;
    descendente_ = false;
    FPLIUen.setText(std::to_string(s_.GLO_CodigoUEN));
    forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
        return true;
    });
}

// Synchronising happens on leaving the field because the grid query starts from MAESTROETIQUETAS
// and so lists only accounts that already have a label row. When it reports failure, the field
// goes back to GLO_UenProceso, its name is looked up again and the focus returns to it.
void MFRMMailing::FPLIUen_LostFocus() {
    const bool sincronizado = forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
        return SincronizarMaestroEtiquetas(s_, *this, SFRMAvance, MPGBAvance, UenFiltro());
    });
    if (sincronizado) return;
    FPLIUen.setText(std::to_string(s_.GLO_UenProceso));
    forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
        return true;
    });
    FPLIUen.setFocus();
}

void MFRMMailing::VaciarGrilla() {
    for (ui::Button* b : {&SCMDMarcadoavanzado, &SCMDMarcar, &SCMDMarcarTodo, &SCMDDesmarcar,
                          &SCMDDesmarcarTodo, &SCMDImprimir})
        b->setEnabled(false);
    FSPRMaestroCuentas.setMaxRows(0);
}

void MFRMMailing::FSPRMaestroCuentas_GotFocus() {
    if (!MOPTMarcacionPersonalizada.value() && !MOPTMarcacionporResumen.value()) {
        MOPTMarcacionporResumen.setFocus();
        return;
    }
    // Rows still present are kept, so coming back from Marcar or Desmarcar neither queries again
    // nor loses the current row.
    if (FSPRMaestroCuentas.maxRows() != 0) return;
    forms::ConManejoError(host(), false, [this] { return Inicializarrenglones(); });
}

// With UEN 3 in the field and the order by account, the statement ends in " where MET_CODIGOUEN =
// ? Order By MET_CODIGOUEN, MET_CODIGO" and 3 travels as the parameter. UEN 0 adds no condition,
// so the labels of all UENs are listed.
bool MFRMMailing::Inicializarrenglones() {
    std::string sql = ConsultaGrillaEtiquetas();
    db::Params p;
    const std::int16_t uen = UenFiltro();
    if (uen != 0) {
        sql += " where MET_CODIGOUEN = ?";
        p.push_back(db::Value(uen));
    }
    sql += OrdenGrillaEtiquetas(orden_, descendente_);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
    ui::Grid& g = FSPRMaestroCuentas;
    const int fila = LlenarGrillaEtiquetas(g, rs);
    if (fila == 0) {
        host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia");
        FPLIUen.setFocus();
        return false;
    }
    SCMDMarcadoavanzado.setEnabled(MOPTMarcacionPersonalizada.value());
    for (ui::Button* b : {&SCMDMarcar, &SCMDMarcarTodo, &SCMDDesmarcar, &SCMDDesmarcarTodo, &SCMDImprimir})
        b->setEnabled(true);
    // MarcarFila works on the active row, so a freshly loaded grid must have one.
    g.setActiveCell(1, 1);
    return true;
}

// A second click on the same order turns the direction, while another order keeps the direction in
// force. From account ascending, Cuenta gives account descending, and Marca after that gives mark
// descending. The button's own focus has already emptied the grid, so the focus set below reloads
// it in the new order.
void MFRMMailing::Ordenar(int orden) {
    if (orden == orden_)
        descendente_ = !descendente_;
    else
        orden_ = orden;
    FSPRMaestroCuentas.setFocus();
}

// Rewrites the working marks through one procedure call and then shows them anew. The grid is
// emptied and reloaded after a failure too, so that it shows what the database holds. Emptying
// must come before the focus, as the focus handler leaves a filled grid alone.
void MFRMMailing::CambiarMarcacion(const char* marcacion) {
    bool hecho = false;
    try {
        s_.ElQuery =
            data::rdoQuery(*s_.Graba_conexion, "{?=CALL Modi_MaestroEtiquetasMarca(?,?)}", *s_.Catalogo);
        s_.ElQuery(1).Value = db::Value(marcacion);
        s_.ElQuery(2).Value = db::Value(std::int16_t{0});
        s_.ProcesoGrabacion = "Modi_MaestroEtiquetasMarca";
        db::Value resultado;
        hecho = data::GrabarSP(s_, resultado, true);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hecho = true;  // already said
    }
    if (!hecho)
        host().msgBox("No se pudo cambiar la marcación de las cuentas", ui::msg::Exclamation, "Atención");
    VaciarGrilla();
    FSPRMaestroCuentas.setFocus();
}

void MFRMMailing::MOPTMarcacionPersonalizada_Click() {
    CambiarMarcacion("F");
}

// Starts the statement marking afresh: the plain caption drops the note about a modified version,
// and primerCambio_ makes the next change of a mark ask for confirmation.
void MFRMMailing::MOPTMarcacionporResumen_Click() {
    MOPTMarcacionporResumen.setCaption(kCaptionResumen);
    primerCambio_ = true;
    CambiarMarcacion("R");
}

// True lets the change go on. After a click on MOPTMarcacionporResumen the question comes up until
// it is accepted: Yes clears primerCambio_ and notes the change in the caption, while No leaves
// the flag set, so the next attempt asks again. Under the personalised marking nothing is asked.
bool MFRMMailing::ConfirmarCambioResumen() {
    if (!MOPTMarcacionporResumen.value() || !primerCambio_) return true;
    const std::string pregunta =
        "Las cuentas seleccionadas coinciden con la última secuencia de emisión de resúmen de cuentas, y con "
        "la esta operación Ud. la está modificando." +
        kCR + "Desea efectuar la operación de todas maneras..?";
    if (host().msgBox(pregunta, ui::msg::YesNo + ui::msg::Question, "Atención") != ui::MsgResult::Yes)
        return false;
    MOPTMarcacionporResumen.setCaption(std::string(kCaptionResumen) +
                                       " (versión original modificada recientemente en esta grilla)");
    primerCambio_ = false;
    host().msgBox(
        "Cuando desee volver a la situación original haga click en la opción que figura en la parte superior "
        "derecha de esta pantalla",
        ui::msg::Information, "Atención");
    return true;
}

void MFRMMailing::PonerMarca(int fila, bool marca) {
    FSPRMaestroCuentas.setValue(fila, ColMarca, marca ? "1" : "0");
    GrabarMarcaCuenta(fila, marca);
}

void MFRMMailing::MarcarFila(bool marca) {
    const ui::Grid& g = FSPRMaestroCuentas;
    const int fila = g.activeRow();
    // The confirmation stands last so that the question appears only for a real change. On a row
    // already holding "1", Marcar compares true with true and stops before it.
    if (fila >= 1 && fila <= g.maxRows() && (g.value(fila, ColMarca) == "1") != marca &&
        ConfirmarCambioResumen())
        PonerMarca(fila, marca);
    FSPRMaestroCuentas.setFocus();
}

// One confirmation covers the whole run. After it, each row is written by a procedure call of its
// own, including rows that already hold the wanted mark.
void MFRMMailing::MarcarTodas(bool marca) {
    if (ConfirmarCambioResumen())
        for (int fila = 1; fila <= FSPRMaestroCuentas.maxRows(); ++fila) PonerMarca(fila, marca);
    FSPRMaestroCuentas.setFocus();
}

// The label's key is read back from the grid texts, so ColUen and ColCuenta must keep showing
// plain codes that NumeroCampo can turn into numbers.
bool MFRMMailing::GrabarMarcaCuenta(int fila, bool marca) {
    const ui::Grid& g = FSPRMaestroCuentas;
    const bool hecho = GrabarMarcaEtiqueta(s_, static_cast<std::int16_t>(NumeroCampo(g.text(fila, ColUen))),
                                           NumeroCampo(g.text(fila, ColCuenta)), marca);
    if (!hecho)
        host().msgBox(marca ? "No se pudo marcar la cuenta" : "No se pudo desmarcar la cuenta",
                      ui::msg::Exclamation, "Atención");
    return hecho;
}

void MFRMMailing::SCMDMarcadoavanzado_Click() {
    {
        MFRMMailingMarcadoAvanzado avanzado(s_);
        avanzado.PrimeraActivacion = true;
        avanzado.showModal();
        avanzado.unload();
    }
    // On a true answer the grid is emptied, so the focus below reloads it with the new marks;
    // otherwise its rows stay as they are.
    if (s_.GLO_Respuesta.toBoolOr(false)) VaciarGrilla();
    FSPRMaestroCuentas.setFocus();
}

void MFRMMailing::SCMDImprimir_Click() {
    MFRMMailingImpresion impresion(s_);
    impresion.PrimeraActivacion = true;
    const std::int16_t uen = UenFiltro();
    // FijarUen must run before showModal, because the dialog's first activation fills in the full
    // UEN range unless one is already fixed.
    if (uen != 0) impresion.FijarUen(uen);
    impresion.showModal();
    impresion.unload();
}

}  // namespace accounts
