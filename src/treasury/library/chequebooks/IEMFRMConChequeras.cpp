/*
 * Lists the chequebooks of one bank, and if wanted of one account, for a value class, and opens
 * the chequebook window or the usage window on the current row. The class, bank and account
 * filters are checked as the focus leaves them; the focus reaching the grid is what runs the
 * query, so the paths that change data end by sending it there. Action 6 adds the buttons to add,
 * edit and delete; otherwise the window only consults. Before another window opens the current row
 * is remembered, a key read back from it may replace that one, and the new reading lands on it.
 */
#include "treasury/library/chequebooks/IEMFRMConChequeras.h"

#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/ReglasChequeras.h"
#include "treasury/library/chequebooks/ComunChequeras.h"

namespace treasury {

namespace {

// Also sets the page the query reads: AbrirDetalle asks for one row more, 23 for these 22 lines.
constexpr int kFilasVisibles = 22;
// Each order ends on the chequebook's key within the bank, so that a remembered row is found again.
constexpr const char* kOrdenFecha =
    "1¶BCQ_FECHAINGRESO²2¶BCQ_CODIGOCTACTE²3¶BCQ_DESDECHEQUE²4¶BCQ_HASTACHEQUE";
// The number before each field is its column in the grid: 2 the account, 3 the first number, 4 the
// last. A column moved in the grid has to be renumbered here too.
constexpr const char* kOrdenCuenta = "2¶BCQ_CODIGOCTACTE²3¶BCQ_DESDECHEQUE²4¶BCQ_HASTACHEQUE";
constexpr const char* kOrdenClase =
    "5¶BCQ_CLASECHEQUE²2¶BCQ_CODIGOCTACTE²3¶BCQ_DESDECHEQUE²4¶BCQ_HASTACHEQUE";
// Not fields of the table: VistaChequera computes them for the grid. They are kept apart from
// BCQ_FECHAINGRESO and BCQ_CLASECHEQUE, which the orders above use.
constexpr std::string_view kFechaVista = "FECHA_VISTA", kClaseVista = "CLASE_VISTA";
constexpr const char* kDatoObligatorio = "Dato Obligatorio";

}  // namespace

// Only lays out the window and ties its events. What depends on Action or on the filters given by
// the caller waits for Form_Activate, because AbrirIEMFRMConChequeras assigns those properties
// after construction.
IEMFRMConChequeras::IEMFRMConChequeras(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMConChequeras"), s_(s) {
    setCaption("Consulta de Chequeras");
    chequeras::VentanaFija(*this);

    // The box the window gives the first focus to, which sends it on; no host draws it.
    ftxtprimerfoco.setFocusStop(true);
    // Out of the tab order, or a user tabbing through the window would be thrown back to the first
    // filter.
    ftxtprimerfoco.setTabStop(false);
    MlblTipo.setCaption("Tipo :");
    McboClaseValor.setWidthChars(14);
    MlblBanco.setCaption("Banco :");
    // The upper limit is that of the 16-bit code CodigoBanco returns.
    FintBanco.setRange("0", "32767");
    FintBanco.setWidthChars(6);
    MlblCuenta.setCaption("Cuenta :");
    FtxtCodigoctacte.setMaxLength(20);
    FtxtCodigoctacte.setWidthChars(20);
    // Both names are written by the checks of the bank and the account, so the user can neither
    // edit them nor tab into them.
    for (ui::TextBox* t : {&FtxtDenominacionBanco, &FtxtDenominacionCuenta}) {
        t->setReadOnly(true);
        t->setTabStop(false);
        t->setWidthChars(40);
    }
    ScmdAyuBancos.setCaption("...");
    ScmdAyuBancosCuenta.setCaption("...");
    for (ui::Button* b : {&ScmdAyuBancos, &ScmdAyuBancosCuenta}) {
        b->setTabStop(false);
        b->setWidthChars(3);
    }

    chequeras::PrepararGrilla(FSPRGrillaChequeras, kFilasVisibles,
                              {"Fecha Ingreso", "Cuenta", "Desde Cheque", "Hasta Cheque", "Clase"});
    for (int c : {ColDesde, ColHasta}) {
        ui::CellFormat formato;
        formato.type = ui::CellType::Static;
        formato.alignment = ui::Alignment::Right;
        FSPRGrillaChequeras.setColumnFormat(c, formato);
    }
    FSPRGrillaChequeras.setColWidthChars(ColFecha, 12);
    FSPRGrillaChequeras.setColWidthChars(ColCuenta, 20);
    FSPRGrillaChequeras.setColWidthChars(ColDesde, 16);
    FSPRGrillaChequeras.setColWidthChars(ColHasta, 16);
    FSPRGrillaChequeras.setColWidthChars(ColClase, 10);

    SCMDConsultar.setCaption("&Consultar");
    SCMDAgregar.setCaption("&Agregar");
    SCMDActualizar.setCaption("Ac&tualizar");
    SCMDEliminar.setCaption("&Eliminar");
    ScmdUsoChequera.setCaption("Uso de Chequera");
    SCMDSalir.setCaption("&Salir");
    // Lets the user leave while a filter is still empty or wrong; the same button is named in the
    // lost-focus handlers below.
    SCMDSalir.setCausesValidation(false);

    putInRow({&MlblTipo, &McboClaseValor});
    putInRow({&MlblBanco, &FintBanco, &ScmdAyuBancos, &FtxtDenominacionBanco});
    putInRow({&MlblCuenta, &FtxtCodigoctacte, &ScmdAyuBancosCuenta, &FtxtDenominacionCuenta});
    putInRow({&FSPRGrillaChequeras});
    putInRow({&SCMDConsultar, &SCMDAgregar, &SCMDActualizar, &SCMDEliminar, &ScmdUsoChequera, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int) { chequeras::MoverFocoConTeclas(*this, k); };
    // The first filter still open to the user gets the focus. With class, bank and account all
    // fixed by the caller none can take it, so it goes to the grid and the chequebooks are read
    // without a key pressed.
    ftxtprimerfoco.onGotFocus = [this] {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&McboClaseValor), static_cast<ui::Control*>(&FintBanco),
              static_cast<ui::Control*>(&FtxtCodigoctacte)})
            if (c->canTakeFocus()) {
                c->setFocus();
                return;
            }
        FSPRGrillaChequeras.setFocus();
    };
    McboClaseValor.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, McboClaseValor, {&SCMDSalir})) return;
        // The remembered row belongs to the list of the class chosen before, so it is dropped once
        // the new class is accepted.
        if (ValidarClase() && tabla()) forms::LimpiarClaves(*this, *tabla());
    };
    // Kept so that FintBanco_LostFocus can tell a changed bank from one merely passed through.
    FintBanco.onGotFocus = [this] { bancoAlEntrar_ = FintBanco.value(); };
    FintBanco.onLostFocus = [this] { FintBanco_LostFocus(); };
    FtxtCodigoctacte.onLostFocus = [this] { FtxtCodigoctacte_LostFocus(); };
    ScmdAyuBancos.onClick = [this] { ScmdAyuBancos_Click(); };
    ScmdAyuBancosCuenta.onClick = [this] { ScmdAyuBancosCuenta_Click(); };
    FSPRGrillaChequeras.onGotFocus = [this] { FSPRGrillaChequeras_GotFocus(); };
    // The text is the name the permission is checked under, not the control itself; its capitals
    // differ from the button's in some calls, so keep it as written.
    SCMDConsultar.onClick = [this] { AbrirSobreFila(4, "SCMDConsultar"); };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDActualizar.onClick = [this] { AbrirSobreFila(2, "ScmdActualizar"); };
    SCMDEliminar.onClick = [this] { SCMDEliminar_Click(); };
    ScmdUsoChequera.onClick = [this] { ScmdUsoChequera_Click(); };
    SCMDSalir.onClick = [this] { Salir(); };
}

IEMFRMConChequeras::~IEMFRMConChequeras() = default;

// False means the name is unknown here. The properties common to windows are tried first, then the
// three filters. An empty class becomes 0, which Form_Activate takes as "let the user choose".
bool IEMFRMConChequeras::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v)) return true;
    if (nombre == "FI_ClaseValor")
        FI_ClaseValor = v.isEmpty() ? std::uint8_t{0} : v.toByte();
    else if (nombre == "GS_Cla_DOC_EMISOR")
        GS_Cla_DOC_EMISOR = chequeras::Texto(v);
    else if (nombre == "GS_Cla_DOC_CODIGOCTACTE")
        GS_Cla_DOC_CODIGOCTACTE = chequeras::Texto(v);
    else
        return false;
    return true;
}

// Can be null, so callers test it before using it.
forms::DefinicionTabla* IEMFRMConChequeras::tabla() const {
    return chequeras::TablaGrilla(*this, fare);
}

// Null until InicializarSpread has built the query object, and also afterwards while the grid has
// not been read for the first time.
forms::ResultadoGrilla* IEMFRMConChequeras::GR_Det_Chequeras() const {
    return consulta_ ? consulta_->resultado() : nullptr;
}

// Read from the combo and not from FI_ClaseValor, which is 0 when the user makes the choice.
std::uint8_t IEMFRMConChequeras::ClaseValor() const {
    return chequeras::ClaseElegida(McboClaseValor);
}

// ---- first activation

void IEMFRMConChequeras::Form_Activate() {
    // The window is activated more than once, for instance on coming back from one it opened. The
    // flag falls before the work starts, so neither an error nor a message box inside it makes the
    // set-up run again.
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [this] {
        // The order matters: tabla() works through `fare`, and InicializarSpread asks for the
        // sub-area that the next line adds.
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRCHEQ");
        InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        LlenarComboClaseValorChequera(s_, McboClaseValor);
        McboClaseValor.setEnabled(true);
        // A class given by the caller is selected and locked; 0 leaves the combo open.
        if (FI_ClaseValor != 0) {
            McboClaseValor.setListIndex(McboClaseValor.findItemData(FI_ClaseValor));
            McboClaseValor.setEnabled(false);
        }
        setCaption(Action == 6 ? "Actualización de Chequeras" : "Consulta de Chequeras");
        PresetearCuenta();
        SCMDAgregar.setVisible(Action == 6);
        SCMDActualizar.setVisible(Action == 6);
        SCMDEliminar.setVisible(Action == 6);
        SCMDAgregar.setEnabled(Action == 6);
        // These four need a current row, so they wait for AjustarBotones to find one after a
        // reading. Adding needs none and is enabled above by the mode alone.
        for (ui::Button* b : {&SCMDActualizar, &SCMDEliminar, &SCMDConsultar, &ScmdUsoChequera})
            b->setEnabled(false);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        // Last of the steps, because this focus may pass straight to the grid and run the query,
        // which needs the filters and the query object already in place.
        ftxtprimerfoco.setFocus();
        return true;
    });
}

void IEMFRMConChequeras::PresetearCuenta() {
    FintBanco.setValue("");
    FtxtDenominacionBanco.setText("");
    FtxtCodigoctacte.setText("");
    FtxtDenominacionCuenta.setText("");
    // A bank from the caller fixes the account as well, even when that account is blank; the list
    // then covers all accounts of the bank and the user cannot narrow it.
    const bool fijo = !os::Trim(GS_Cla_DOC_EMISOR).empty();
    if (fijo) {
        FintBanco.setValue(os::Trim(GS_Cla_DOC_EMISOR));
        // A text that is no bank code stays in the box, but brings neither a name nor an account.
        if (std::optional<std::int16_t> banco = chequeras::CodigoBanco(GS_Cla_DOC_EMISOR)) {
            FtxtDenominacionBanco.setText(chequeras::NombreBanco(s_, *banco).value_or(""));
            FtxtCodigoctacte.setText(GS_Cla_DOC_CODIGOCTACTE);
            cuenta_ = chequeras::LeerCuentaBancaria(s_, *banco, GS_Cla_DOC_CODIGOCTACTE);
            FtxtDenominacionCuenta.setText(cuenta_ ? chequeras::Texto((*cuenta_)["BCT_DENOMINACION"]) : "");
        }
    }
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FintBanco), static_cast<ui::Control*>(&ScmdAyuBancos),
          static_cast<ui::Control*>(&FtxtCodigoctacte), static_cast<ui::Control*>(&ScmdAyuBancosCuenta)})
        c->setEnabled(!fijo);
}

// ---- the filters

bool IEMFRMConChequeras::ValidarClase() {
    if (!forms::ValidarCombo(*this, McboClaseValor, "Tipo de Valor")) return false;
    // Index -1 is a combo with nothing chosen; ClaseValor() would have no class to work with.
    if (McboClaseValor.listIndex() < 0) {
        forms::MostrarErrorValidacion(*this, McboClaseValor, kDatoObligatorio);
        return false;
    }
    return true;
}

bool IEMFRMConChequeras::ValidarBanco() {
    // A database error is shown here and counts as a failed check, so callers need only test the
    // result and no exception leaves a focus event.
    try {
        const std::string banco = os::Trim(FintBanco.value());
        if (banco.empty()) {
            forms::MostrarErrorValidacion(*this, FintBanco, kDatoObligatorio);
            return false;
        }
        const std::optional<std::int16_t> codigo = chequeras::CodigoBanco(banco);
        // A text that is no code and a code without a bank end alike, in "Banco Inexistente". On
        // success the name beside the box is refreshed as well.
        const std::optional<std::string> nombre = codigo ? chequeras::NombreBanco(s_, *codigo) : std::nullopt;
        if (!nombre) {
            FtxtDenominacionBanco.setText("");
            forms::MostrarErrorValidacion(*this, FintBanco, "Banco Inexistente");
            return false;
        }
        FtxtDenominacionBanco.setText(*nombre);
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        FintBanco.setFocus();
        return false;
    }
}

bool IEMFRMConChequeras::ValidarCuenta() {
    try {
        const std::string cuenta = FtxtCodigoctacte.text();
        // Cleared before any check, so that a refused or missing account never leaves the row and
        // name of the previous one behind.
        cuenta_.reset();
        FtxtDenominacionCuenta.setText("");
        if (os::Trim(cuenta).empty()) {
            // When consulting, a blank account is accepted and means all accounts of the bank. In
            // mode 6 it is required, since a new chequebook takes its account from this box.
            if (Action != 6) return true;
            forms::MostrarErrorValidacion(*this, FtxtCodigoctacte, kDatoObligatorio);
            return false;
        }
        const std::optional<std::int16_t> banco = chequeras::CodigoBanco(FintBanco.value());
        std::optional<db::RecordSet> fila =
            banco ? chequeras::LeerCuentaBancaria(s_, *banco, cuenta) : std::nullopt;
        if (!fila) {
            forms::MostrarErrorValidacion(*this, FtxtCodigoctacte, "Cuenta Inexistente");
            return false;
        }
        const db::Value baja = (*fila)["BCT_FECHABAJA"];
        // An account counts as closed when its date is neither null nor the system's empty date;
        // the comparison as "yyyymmdd" leaves the time of day out. Only mode 6 refuses it, so the
        // chequebooks of a closed account can still be consulted.
        if (Action == 6 && !baja.isNull() && baja.toDate().yyyymmdd() != ctacte::fechaVacia(s_).yyyymmdd()) {
            forms::MostrarErrorValidacion(*this, FtxtCodigoctacte, "Cuenta Bancaria dada de baja");
            return false;
        }
        FtxtDenominacionCuenta.setText(chequeras::Texto((*fila)["BCT_DENOMINACION"]));
        // After the name has been taken from it: the move leaves `fila` without its row.
        cuenta_ = std::move(fila);
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        FtxtCodigoctacte.setFocus();
        return false;
    }
}

void IEMFRMConChequeras::FintBanco_LostFocus() {
    // Leaving and the bank's own lookup button are the named exceptions. Without the second, a
    // click on the button from an empty box would run the check below, which opens the lookup by
    // itself.
    if (forms::CMCancelLostFocus(*this, FintBanco, {&SCMDSalir, &ScmdAyuBancos})) return;
    // An account belongs to its bank: entering with 11 and leaving with 17 clears it, leaving with
    // 11 keeps it. From an empty box nothing is cleared.
    if (!bancoAlEntrar_.empty() && bancoAlEntrar_ != FintBanco.value()) {
        FtxtCodigoctacte.setText("");
        FtxtDenominacionCuenta.setText("");
        cuenta_.reset();
    }
    if (tabla()) forms::LimpiarClaves(*this, *tabla());
    // An empty or unknown bank: the user picks one in the bank lookup.
    if (!ValidarBanco()) ScmdAyuBancos_Click();
}

void IEMFRMConChequeras::FtxtCodigoctacte_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCodigoctacte, {&SCMDSalir, &ScmdAyuBancosCuenta})) return;
    if (tabla()) forms::LimpiarClaves(*this, *tabla());
    // A refused account opens its lookup, as a refused bank does. A blank one gets there only in
    // mode 6.
    if (!ValidarCuenta()) ScmdAyuBancosCuenta_Click();
}

void IEMFRMConChequeras::ScmdAyuBancos_Click() {
    forms::ConManejoError(host(), false, [this] {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "MFRMAyuBancos"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        setMousePointer(ui::MousePointer::Default);
        // A row number above 0 tells a choice from a lookup closed without one. Only a choice
        // replaces the bank, and it clears the account, which belonged to the bank before.
        if (a.resultado["selfila"].toInt32Or(0) > 0 && a.resultado.count("BCO_CODIGO")) {
            FintBanco.setValue(chequeras::Texto(a.resultado["BCO_CODIGO"]));
            FtxtCodigoctacte.setText("");
            FtxtDenominacionCuenta.setText("");
            cuenta_.reset();
        }
        // Runs after a cancelled lookup too: a bank still valid lets the user go on, an invalid
        // one gives its message. It calls the check and not FintBanco_LostFocus, which would open
        // the lookup again.
        if (ValidarBanco()) FtxtCodigoctacte.setFocus();
        return true;
    });
}

void IEMFRMConChequeras::ScmdAyuBancosCuenta_Click() {
    forms::ConManejoError(host(), false, [this] {
        forms::Apertura a{s_, "MFRMAyuBancosCuentas"};
        a.llamador = this;
        // The lookup gets the bank of the filter, or 0 when the box holds no valid code.
        a.propiedades = {{"Automatico", db::Value(false)},
                         {"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)},
                         {"codigobanco", db::Value(chequeras::CodigoBanco(FintBanco.value()).value_or(0))}};
        forms::AbrirFormularioOAvisar(a);
        if (a.resultado["selfila"].toInt32Or(0) > 0 && a.resultado.count("BCT_CODIGOCTACTE"))
            FtxtCodigoctacte.setText(chequeras::Texto(a.resultado["BCT_CODIGOCTACTE"]));
        // The focus on the grid is also what reads the chequebooks of the account just chosen.
        if (ValidarCuenta()) FSPRGrillaChequeras.setFocus();
        return true;
    });
}

// ---- the grid

void IEMFRMConChequeras::InicializarSpread() {
    // The sub-area added by Form_Activate; this must not run before it.
    forms::DefinicionTabla& t = forms::TablaSubArea(*this, 1);
    forms::InicializarDefinicionTabla(t, FSPRGrillaChequeras, forms::kGrillaConsulta, kOrdenFecha);
    // No heading is marked as the sorting column at first; the list starts in the date order
    // passed above. Only date, account and class can be sorted by, not the two cheque numbers.
    t.ColumnaOrden = -1;
    t.Columna(ColFecha).Ordenable = true;
    t.Columna(ColFecha).Orden = kOrdenFecha;
    t.Columna(ColCuenta).Ordenable = true;
    t.Columna(ColCuenta).Orden = kOrdenCuenta;
    t.Columna(ColClase).Ordenable = true;
    t.Columna(ColClase).Orden = kOrdenClase;
    t.RecargaHabilitada = true;
    FSPRGrillaChequeras.onCellDblClick = [this](int c, int f) { FSPRGrillaChequeras_DblClick(c, f); };
    FSPRGrillaChequeras.onKeyDown = [this](int& k, int) {
        if (k != ui::keys::Return) return;
        // Taken out of the event, so that no later handler acts on the same Return, such as the
        // window's own, which moves the focus with the keys.
        k = 0;
        if (const int fila = FilaActual(); fila > 0) FSPRGrillaChequeras_DblClick(1, fila);
    };
    // Has to stay ahead of EnlazarEventos: emptied after it, these would lose whatever handlers it
    // had tied, and the double click relies on the click's.
    FSPRGrillaChequeras.onCellClick = nullptr;
    FSPRGrillaChequeras.onMouseMove = nullptr;
    // The names follow the grid's columns from left to right, 1 to 5. The function at the end is
    // called with an order and reads the filters from the boxes at that moment, so a changed
    // filter counts from the next reading.
    consulta_ = std::make_unique<forms::GrillaConsulta>(
        *this, FSPRGrillaChequeras, t,
        std::vector<std::string>{std::string(kFechaVista), "BCQ_CODIGOCTACTE", "BCQ_DESDECHEQUE",
                                 "BCQ_HASTACHEQUE", std::string(kClaseVista)},
        [this](const std::string& orderBy) { return AbrirDetalle(orderBy); });
    consulta_->EnlazarEventos();
}

namespace {

// The columns the grid computes from a chequebook: the registration date shown, and as "yyyymmdd" for
// the remembered keys (which compare as text, in the order of the query); the class's name.
std::optional<db::Value> VistaChequera(forms::ResultadoGrilla& r, int posicion, std::string_view nombre) {
    if (nombre == kFechaVista) return chequeras::FechaVista(r.CampoEn(posicion, "BCQ_FECHAINGRESO"));
    // Day 5 of March 2021 becomes "20210305", which sorts as text the way dates do, while
    // "05/03/2021" would not. A null date gives an empty text, which sorts before any date.
    if (nombre == "BCQ_FECHAINGRESO") {
        const db::Value fecha = r.CampoEn(posicion, "BCQ_FECHAINGRESO");
        return db::Value(fecha.isNull() ? std::string() : fecha.toDate().yyyymmdd());
    }
    if (nombre == kClaseVista) {
        const db::Value clase = r.CampoEn(posicion, "BCQ_CLASECHEQUE");
        // Null counts as 0, so both read "Normal"; any other value reads "Diferido".
        return db::Value(clase.isNull() || clase.toInt32() == 0 ? "Normal" : "Diferido");
    }
    // Not a computed column: the field is left to the result underneath.
    return std::nullopt;
}

}  // namespace

std::unique_ptr<forms::ResultadoGrilla> IEMFRMConChequeras::AbrirDetalle(const std::string& orderBy) {
    db::Connection& c = conexionLectura(s_);
    // The format column need not exist in the database, so it enters the SELECT and the class
    // filter only when found. Without it the list is not narrowed by class.
    const bool conFormato = TieneFormatoChequeras(c);
    std::string sql = std::string(
                          "SELECT BCQ_CODIGOBANCO, BCQ_FECHAINGRESO, BCQ_DESDECHEQUE, BCQ_HASTACHEQUE, "
                          "BCQ_CODIGOCTACTE, BCQ_CLASECHEQUE") +
                      (conFormato ? ", BCQ_CAUT_FORMATO" : "") +
                      " FROM IEBANCOSCHEQUERAS WHERE BCQ_CODIGOBANCO = ?";
    // -1 lies below the box's range, so an invalid bank code gives an empty list and not an error.
    db::Params p{db::Value(chequeras::CodigoBanco(FintBanco.value()).value_or(-1))};
    // The trimmed text only decides whether to filter; the account is bound as typed, just as
    // ValidarCuenta looks it up.
    if (const std::string cuenta = FtxtCodigoctacte.text(); !os::Trim(cuenta).empty()) {
        sql += " AND BCQ_CODIGOCTACTE = ?";
        p.emplace_back(cuenta);
    }
    // A format of 32767 marks the e-cheque chequebooks and anything else the paper ones. COALESCE
    // is needed for the second case: a null format compared with <> gives no truth value in SQL,
    // and paper chequebooks without a format would vanish from the list.
    if (conFormato)
        sql += ClaseValor() == kClaseValorChequeElectronico ? " AND COALESCE(BCQ_CAUT_FORMATO, 0) = 32767"
                                                            : " AND COALESCE(BCQ_CAUT_FORMATO, 0) <> 32767";
    auto filas =
        std::make_unique<forms::ResultadoPaginado>(c, sql, std::move(p), orderBy, kFilasVisibles + 1);
    return std::make_unique<chequeras::ResultadoCalculado>(std::move(filas), VistaChequera);
}

void IEMFRMConChequeras::FSPRGrillaChequeras_GotFocus() {
    forms::DefinicionTabla* t = tabla();
    // The focus can arrive before the first activation has finished; there is nothing to read with
    // yet.
    if (!t || !consulta_) return;
    FSPRGrillaChequeras_LlenarSpread();
    // After the reading, since the buttons depend on the number of rows it found.
    AjustarBotones();
}

void IEMFRMConChequeras::FSPRGrillaChequeras_LlenarSpread() {
    chequeras::LeerGrilla(*this, FSPRGrillaChequeras, *consulta_, "FSPRGrillaChequeras_LlenarSpread");
}

void IEMFRMConChequeras::AjustarBotones() {
    forms::DefinicionTabla* t = tabla();
    const bool hay = t && t->CantidadFilas > 0;
    SCMDConsultar.setEnabled(hay);
    ScmdUsoChequera.setEnabled(hay);
    // In the other modes both buttons are hidden and stay disabled.
    if (Action == 6) {
        SCMDActualizar.setEnabled(hay);
        SCMDEliminar.setEnabled(hay);
    }
}

int IEMFRMConChequeras::FilaActual() const {
    return chequeras::FilaActual(consulta_.get());
}

db::Value IEMFRMConChequeras::CampoActual(std::string_view nombre) const {
    const int fila = FilaActual();
    // A row above 0 implies that a result is loaded, so it is used without a further test. Without
    // a row the value is null.
    return fila > 0 ? consulta_->resultado()->CampoEn(fila, nombre) : db::Value::null();
}

void IEMFRMConChequeras::FSPRGrillaChequeras_DblClick(int columna, int fila) {
    forms::ConManejoError(host(), false, [&] {
        // Rows below 1 are not chequebooks, as with a double click on the headings.
        if (fila < 1) return false;
        // The row under the pointer becomes the current one, as its click makes it.
        if (fila != consulta_->FilaSeleccionada() && FSPRGrillaChequeras.onCellClick)
            FSPRGrillaChequeras.onCellClick(columna, fila);
        // The chequebook is shown under the permission its button asks.
        AbrirSobreFila(4, "SCMDConsultar");
        return true;
    });
}

// ---- opening the chequebook and its usage

bool IEMFRMConChequeras::Permitido(std::string_view boton) {
    // The permission belongs to this window and the button's name within the current subsystem, so
    // two buttons can be granted separately.
    return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), boton, 0);
}

void IEMFRMConChequeras::AbrirChequera(std::uint8_t accion) {
    setMousePointer(ui::MousePointer::Hourglass);
    forms::Apertura a{s_, "IEMFRMChequeras"};
    a.llamador = this;
    a.propiedades = {{"Action", db::Value::byte(accion)},
                     {"primeractivacion", db::Value(true)},
                     {"FI_ClaseValor", db::Value::byte(ClaseValor())}};
    // A new chequebook has no key yet and starts from the bank and account of the filters. The
    // other modes pass the key of the current row: bank, first and last number, enough to find it
    // without the account.
    if (accion == 1) {
        a.propiedades.emplace_back("codigobanco", db::Value(FintBanco.value()));
        a.propiedades.emplace_back("codigoctacte", db::Value(FtxtCodigoctacte.text()));
    } else {
        a.propiedades.emplace_back("GS_Cla_BCQ_CODIGOBANCO",
                                   db::Value(chequeras::Texto(CampoActual("BCQ_CODIGOBANCO"))));
        a.propiedades.emplace_back("GS_Cla_BCQ_DESDECHEQUE",
                                   db::Value(chequeras::Texto(CampoActual("BCQ_DESDECHEQUE"))));
        a.propiedades.emplace_back("GS_Cla_BCQ_HASTACHEQUE",
                                   db::Value(chequeras::Texto(CampoActual("BCQ_HASTACHEQUE"))));
    }
    forms::AbrirFormularioOAvisar(a);
    SFRMFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    // Adding or editing can produce a key other than the one remembered before opening, so the key
    // read back replaces it. After a deletion the earlier one stays, as the chequebook's own row
    // may be gone.
    if (accion == 1 || accion == 2 || (accion == 4 && Action == 6))
        GuardarClaveChequera(chequeras::Texto(a.resultado["GS_Cla_BCQ_CODIGOBANCO"]),
                             chequeras::Texto(a.resultado["GS_Cla_BCQ_DESDECHEQUE"]),
                             chequeras::Texto(a.resultado["GS_Cla_BCQ_HASTACHEQUE"]));
}

void IEMFRMConChequeras::GuardarClaveChequera(const std::string& banco, const std::string& desde,
                                              const std::string& hasta) {
    forms::DefinicionTabla* t = tabla();
    const std::optional<std::int16_t> codigo = chequeras::CodigoBanco(banco);
    // A key with a part missing changes nothing, and the row remembered before stays.
    if (!t || !codigo || desde.empty() || hasta.empty()) return;
    // Read from the database because the chequebook just saved is not in the rows the grid has
    // loaded, or is there with its old values.
    db::RecordSet rs = conexionLectura(s_).query(
        "SELECT * FROM IEBANCOSCHEQUERAS WHERE BCQ_CODIGOBANCO = ? AND BCQ_DESDECHEQUE = ? AND "
        "BCQ_HASTACHEQUE = ?",
        {db::Value(*codigo), db::Value(desde), db::Value(hasta)});
    if (rs.eof()) return;
    // The same computed columns as in the grid: the remembered date must be "yyyymmdd" here too,
    // or it would not compare with the keys of the rows read next.
    chequeras::ResultadoCalculado fila(std::make_unique<forms::ResultadoRecordSet>(std::move(rs)),
                                       VistaChequera);
    forms::GuardarClaves(*this, *t, &fila);
}

void IEMFRMConChequeras::AbrirSobreFila(std::uint8_t accion, std::string_view permiso) {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido(permiso) || FilaActual() == 0) return false;
        // Before opening, because coming back reads the grid anew and the current row would be
        // lost. AbrirChequera may then put the saved chequebook's key in its place, so the two
        // cannot change order.
        consulta_->RecordarFilaSeleccionada();
        AbrirChequera(accion);
        VolverAGrilla();
        return true;
    });
}

void IEMFRMConChequeras::SCMDAgregar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido("SCMDAgregar")) return false;
        // Checked again here because the new chequebook takes class, bank and account from these
        // boxes; the first refusal stops the rest.
        if (!ValidarClase() || !ValidarBanco() || !ValidarCuenta()) return false;
        // The grid may never have had the focus; the list is read first so that there is a result
        // to remember a row from.
        if (!consulta_->resultado()) FSPRGrillaChequeras_LlenarSpread();
        consulta_->RecordarFilaSeleccionada();
        AbrirChequera(1);
        VolverAGrilla();
        return true;
    });
}

void IEMFRMConChequeras::SCMDEliminar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido("ScmdEliminar") || FilaActual() == 0) return false;
        // Without the format column an empty value goes to the rule, which also weighs class,
        // bank, account and cheque class.
        const db::Value formato =
            TieneFormatoChequeras(conexionLectura(s_)) ? CampoActual("BCQ_CAUT_FORMATO") : db::Value();
        // Refused before the window opens, so no deletion is started for a chequebook of automatic
        // format.
        if (EsChequeraFormatoAutomatico(
                conexionLectura(s_), ClaseValor(), CampoActual("BCQ_CODIGOBANCO").toInt16(),
                chequeras::Texto(CampoActual("BCQ_CODIGOCTACTE")), formato, CampoActual("BCQ_CLASECHEQUE"))) {
            host().msgBox("Chequera de Formato Automático. NO SE PUEDE ELIMINAR", ui::msg::OKOnly, "");
            return false;
        }
        consulta_->RecordarFilaSeleccionada();
        AbrirChequera(3);
        VolverAGrilla();
        return true;
    });
}

void IEMFRMConChequeras::ScmdUsoChequera_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido("ScmdUsoChequera") || FilaActual() == 0) return false;
        setMousePointer(ui::MousePointer::Hourglass);
        // The usage window gives no key back, so this remembered row is the one the grid returns
        // to.
        consulta_->RecordarFilaSeleccionada();
        forms::Apertura a{s_, "IEMFRMConUtilizacionChequera"};
        a.llamador = this;
        a.propiedades = {
            {"Action", db::Value::byte(4)},
            {"primeractivacion", db::Value(true)},
            {"FI_ClaseValor", db::Value::byte(ClaseValor())},
            {"GS_Cla_BCQ_CODIGOBANCO", db::Value(chequeras::Texto(CampoActual("BCQ_CODIGOBANCO")))},
            {"GS_Cla_BCQ_DESDECHEQUE", db::Value(chequeras::Texto(CampoActual("BCQ_DESDECHEQUE")))},
            {"GS_Cla_BCQ_HASTACHEQUE", db::Value(chequeras::Texto(CampoActual("BCQ_HASTACHEQUE")))},
            {"GS_Cla_BCQ_CODIGOCTACTE", db::Value(chequeras::Texto(CampoActual("BCQ_CODIGOCTACTE")))}};
        forms::AbrirFormularioOAvisar(a);
        SFRMFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        VolverAGrilla();
        return true;
    });
}

// The focus back to the grid, which reads again and lands on the remembered chequebook.
void IEMFRMConChequeras::VolverAGrilla() {
    // Setting the focus on the control that already has it raises no event, so the handler is
    // called directly. Doing both would read the list twice.
    if (activeControl() != &FSPRGrillaChequeras)
        FSPRGrillaChequeras.setFocus();
    else
        FSPRGrillaChequeras_GotFocus();
}

void IEMFRMConChequeras::Salir() {
    chequeras::SalirVentana(*this, fare);
}

void AbrirIEMFRMConChequeras(forms::Apertura& a) {
    IEMFRMConChequeras f(a.sesion);
    // Before showing, since the first activation reads them. The result is ignored: a name this
    // window does not know passes without notice.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace treasury
