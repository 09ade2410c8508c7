/*
 * Runs the account list window: the filter boxes are read into one FiltrosCuentas, the query is
 * built from it, and the result is bound to a grid that fetches a row's text when asked. Focusing
 * the grid is what reloads the list, so the search box, its two options and the return from an
 * action all end by focusing it; while the user types, a timer reloads it instead. The first
 * activation must settle mode, UEN, combos and frames before it sets the focus, because that focus
 * may already run the query.
 */
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"

#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/master/LectorCuenta.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <exception>

namespace accounts {

namespace {

constexpr const char* kIntervaloBusqueda = "2300";  // ms between two looks at the search text
// "C U E N T A    D E S H A B I L I T A D A" on red, in light cyan.
constexpr ui::Color kFondoDeshabilitada = ui::colors::Red;
constexpr ui::Color kTextoDeshabilitada = ui::rgb(192, 255, 255);

// The grid's rows are the result set's rows: only the rows in view are read.
class FuenteCuentas : public ui::GridSource {
  public:
    explicit FuenteCuentas(std::shared_ptr<db::RecordSet> rs) : rs_(std::move(rs)) {}
    // The grid takes its number of rows from here, so an empty result gives a grid with no rows.
    int rowCount() const override { return rs_->recordCount(); }
    // Const for the grid, yet it moves the cursor of the shared record set. Code that also reads
    // cuentas_ must set its own position first and not count on the current row.
    std::string text(int row, int col) const override {
        // Grid columns count from 1 and fields from 0: column 1 reads field 0 and column 12 reads
        // field 11. Column 0 or one past the last field gives an empty text.
        if (col < 1 || col > rs_->fieldCount()) return {};
        rs_->setAbsolutePosition(row);
        return rs_->eof() ? std::string() : rs_->field(col - 1).toText();
    }

  private:
    std::shared_ptr<db::RecordSet> rs_;
};

// Number of a text box, where blank, unreadable or overflowing text all become 0, the value the
// filters take as "no condition". std::stoi stops at the first character that is no digit, so
// "12x" gives 12.
std::int32_t entero(const std::string& texto) {
    const std::string t = os::Trim(texto);
    if (t.empty()) return 0;
    try {
        return std::stoi(t);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

MFRMGrillaMaestroCuentas::MFRMGrillaMaestroCuentas(data::Session& s)
    : forms::Formulario(s.host, "MFRMGrillaMaestroCuentas"), s_(s) {
    setCaption("Tabla de Orvanel");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    SPNLTitulo.setCaption("Tabla de Orvanel");

    SCMDUen.setCaption("U&en");
    SCMDCuenta.setCaption("&Cuenta");
    SCMDCuit.setCaption("Cui&t");
    SCMDCodigoPostal.setCaption("C&P");
    SCMDHabilitado.setCaption("Mostrar las cuentas");
    SCMDClasificador.setCaption("Clasificador");
    SCMDResponsableDeCuenta.setCaption("Responsable de Cuenta");
    SCMDBuscar.setCaption("B&uscar");
    for (ui::Button* b : {&SCMDUen, &SCMDCuenta, &SCMDCuit, &SCMDCodigoPostal, &SCMDHabilitado,
                          &SCMDClasificador, &SCMDResponsableDeCuenta, &SCMDBuscar})
        b->setTabStop(false);
    // Both ends of the range fit the 16 bits to which Filtros and MostrarNombreUen narrow the
    // number.
    FPLIUen.setRange("-99", "999");
    FTXTNombreuen.setReadOnly(true);
    FTXTNombreuen.setTabStop(false);
    FTXTNombreuen.setWidthChars(24);
    FPLICodigoCuenta.setRange("0", "999999");
    FTXTCpostal.setMaxLength(8);
    for (ui::ComboBox* c : {&MCBXHabilitado, &MCBXClasificador, &MCBXResponsableDeCuenta})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    FTXTBuscar.setMaxLength(40);
    MOPTBuscarInicial.setCaption("al principio");
    MOPTBuscarLike.setCaption("en cualquier parte");
    // Filtros reads just the other option, so this one stands for its false value.
    MOPTBuscarInicial.setValue(true);
    putInRow({&SCMDUen, &FPLIUen, &FTXTNombreuen, &SCMDCuenta, &FPLICodigoCuenta, &SCMDCuit, &FMSKDnicuit,
              &SCMDCodigoPostal, &FTXTCpostal});
    putInRow({&SCMDHabilitado, &MCBXHabilitado, &SCMDClasificador, &MCBXClasificador,
              &SCMDResponsableDeCuenta, &MCBXResponsableDeCuenta});
    putInRow({&SCMDBuscar, &FTXTBuscar, &MOPTBuscarInicial, &MOPTBuscarLike});

    ui::Grid& g = FSPRMaestroCuentas;
    g.setMaxCols(CantidadColumnas);
    g.setMaxRows(0);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    const char* titulos[] = {"Cuenta",    "Razón Social", "Dirección",     "Teléfono",
                             "Localidad", "Email",        "Cuit",          "SituacionIva",
                             "Uen",       "Cuenta",       "DESHabilitado", "Clasificador"};
    const double anchos[] = {9.25, 30.25, 22.87, 27.5};
    // titulos needs one entry for each column of ColumnaGrilla, in the same order as the SELECT,
    // since the grid matches them by position alone. anchos has just the four visible columns and
    // is indexed no further than ColTelefono.
    for (int c = 1; c <= CantidadColumnas; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        if (c <= ColTelefono)
            g.setColWidthChars(c, anchos[c - 1]);
        else
            g.setColHidden(c, true);
    }

    MLBLCiudad.setCaption("Ciudad :");
    MLBLCuit.setCaption("Cuit :");
    MLBLIva.setCaption("Sit. IVA :");
    MLBLClasific.setCaption("Clasific.:");
    putInRow({&MLBLCiudad, &MLBLDatosCiudad, &MLBLCuit, &MLBLDatosCuit, &MLBLIva, &MLBLDatosIva,
              &MLBLClasific, &MLBLClasificador});
    MLBLInhabilitar.setCaption("C U E N T A    D E S H A B I L I T A D A");
    MLBLInhabilitar.setAlignment(ui::Alignment::Center);
    // The banner is hidden by painting its text in its own background colour; MostrarEstadoCuenta
    // shows it by changing both colours, never its visibility.
    MLBLInhabilitar.setBackColor(ui::colors::ButtonFace);
    MLBLInhabilitar.setForeColor(ui::colors::ButtonFace);
    MLBLAyuda.setCaption("Botón secundario del mouse sobre la grilla, para más opciones...");

    SCMDSeleccionar.setCaption("Se&leccionar");
    SCMDAgregar.setCaption("&Agregar");
    SCMDModificar.setCaption("&Modificar");
    SCMDBorrar.setCaption("&Borrar");
    SCMDConsultar.setCaption("&Consultar");
    SCMDInhabilitar.setCaption("&Deshabilitar");
    SCMDSalir.setCaption("&Salir");
    // Lets the user leave the window without first passing the validation of the box that has the
    // focus.
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDSeleccionar, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDInhabilitar,
              &SCMDSalir});
    MTMRBuscar.setTag(kIntervaloBusqueda);
    MTMRBuscar.setEnabled(false);

    // The pop-up menu is no menu of the window: it is shown only over the grid.
    MNUPopUpMenu.setCaption("PopUp");
    MNUPopUpMenu.setVisible(false);
    MNUGrillaAgrupaciones.setCaption("Agrupaciones");
    MNUGrillaPotencialCliente.setCaption("Potencial Cliente");
    MNULugarEntrega.setCaption("Lugares de Entrega de Remitos");
    MNUSeparador.setCaption("-");
    MNUGrillaContactos.setCaption("Contactos");
    MNUGrillaCuentasBancarias.setCaption("Cuentas Bancarias");
    MNUGrillaMarcas.setCaption("Marcas");
    MNUEvaluacionDeProveedor.setCaption("Evaluación de Proveedor");
    MNUIncidentes.setCaption("Incidentes");
    MNUEvaluacionIndicadores.setCaption("Indicadores");

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDUen.onClick = [this] { FPLIUen.setFocus(); };
    SCMDCuit.onClick = [this] { FMSKDnicuit.setFocus(); };
    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
    FPLIUen.onGotFocus = [this] { FPLIUen_GotFocus(); };
    FPLIUen.onLostFocus = [this] { FPLIUen_LostFocus(); };
    FTXTBuscar.onGotFocus = [this] { FTXTBuscar_GotFocus(); };
    FTXTBuscar.onLostFocus = [this] { FTXTBuscar_LostFocus(); };
    // Moving to the grid re-queries it, so choosing either option applies the new way of searching
    // at once.
    MOPTBuscarInicial.onClick = [this] { FSPRMaestroCuentas.setFocus(); };
    MOPTBuscarLike.onClick = [this] { FSPRMaestroCuentas.setFocus(); };
    MTMRBuscar.onTimer = [this] { MTMRBuscar_Timer(); };
    g.onGotFocus = [this] { FSPRMaestroCuentas_GotFocus(); };
    g.onLostFocus = [this] { FSPRMaestroCuentas_LostFocus(); };
    g.onLeaveCell = [this](int, int fila, int, int filaNueva, bool&) {
        FSPRMaestroCuentas_LeaveCell(fila, filaNueva);
    };
    g.onCellDblClick = [this](int, int fila) { FSPRMaestroCuentas_DblClick(fila); };
    g.onRightClick = [this](int, int columna, int fila, int, int) {
        FSPRMaestroCuentas_RightClick(columna, fila);
    };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDModificar.onClick = [this] { SCMDModificar_Click(); };
    SCMDInhabilitar.onClick = [this] { SCMDInhabilitar_Click(); };
    // The other buttons and the pop-up items: MFRMGrillaMaestroCuentas_Acciones.cpp.
    EnlazarAcciones();
}

// Values must arrive before the window is activated, since Form_Activate reads them once. Without
// PrimeraActivacion set to true it returns early, and the filter and button frames stay hidden as
// Form_Load left them.
bool MFRMGrillaMaestroCuentas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "FPLIUen")
        FPLIUen.setText(valor.toText());
    else if (nombre == "SoloEP")
        SoloEP = valor.toBoolOr(false);
    else if (nombre == "vision")
        vision = valor.isNull() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "CuentaDiccionario")
        CuentaDiccionario = valor.toBoolOr(false);
    else if (nombre == "CategoriaDicMaestro")
        CategoriaDicMaestro = valor.toText();
    else if (nombre == "NoSeleccionarDeshabilitados")
        NoSeleccionarDeshabilitados = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMGrillaMaestroCuentas::Form_Load() {
    SFRMFiltros.setVisible(false);
    SFRMBotones.setVisible(false);
    // Clears the account of an earlier lookup, so that it cannot be taken for a choice made in
    // this one.
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    saltarRecarga_ = false;
}

// May run more than once, as each activation calls it: the flag of the way out is reset every
// time, while the rest is done once, on the first activation that finds PrimeraActivacion true.
void MFRMGrillaMaestroCuentas::Form_Activate() {
    SalioconSeleccionar = false;
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    MNUGrillaPotencialCliente.setVisible(true);
    MNUEvaluacionDeProveedor.setVisible(true);
    // Folds "s" into "S" so later tests compare one letter. The copy is also needed because
    // FPLIUen_LostFocus overwrites GLO_Modo with "S" for the UEN lookup, which would otherwise
    // turn a maintenance window into a selection one.
    modo_ = s_.GLO_Modo == "s" ? "S" : s_.GLO_Modo;
    if (modo_ == "S") SCMDSeleccionar.setDefault(true);
    if (modo_.empty()) SCMDSeleccionar.setVisible(false);
    // A UEN set by the caller wins over the session's filter: with 5 in the box and GLO_FiltroUen
    // 3, the list starts on 5. When both are 0 the list covers all the UENs.
    if (entero(FPLIUen.text()) == 0) {
        if (s_.GLO_FiltroUen != 0)
            FPLIUen.setText(std::to_string(s_.GLO_FiltroUen));
        else
            FTXTNombreuen.setText(kTodasLasUen);
    }
    // The UEN the list starts on shows its name at once, not only after the box is left.
    if (const std::int32_t uen = entero(FPLIUen.text()); uen != 0)
        forms::ConManejoError(host(), false, [this, uen] {
            // The result is ignored here: an unknown number just leaves the name box as it was,
            // and the UEN lookup is not opened until the box is left.
            MostrarNombreUen(uen);
            return true;
        });
    // Has to come before EnfocarSegunOpcion: focusing the grid runs the query, and Filtros reads
    // these combos.
    forms::ConManejoError(host(), false, [this] {
        CargarCombosFiltro();
        return true;
    });
    SFRMFiltros.setVisible(true);
    SFRMBotones.setVisible(true);
    // Called after the frames are shown, because most of the boxes it may focus sit inside
    // SFRMFiltros.
    EnfocarSegunOpcion();
    refresh();
}

void MFRMGrillaMaestroCuentas::CargarCombosFiltro() {
    MCBXHabilitado.clear();
    for (const char* t : {"Todas", "Deshabilitadas", "NO Deshabilitadas!"}) MCBXHabilitado.addItem(t);
    // Filtros tells these three items apart by position (1 disabled, 2 not disabled, the rest
    // all), so their order must not change.
    MCBXHabilitado.setListIndex(0);

    db::RecordSet rs;
    MCBXClasificador.clear();
    MCBXClasificador.addItem("Todos...", -1);
    // This is a real condition, classifier = 0, unlike the item above it, which sets none. The
    // rows of the table follow from position 2 on.
    MCBXClasificador.addItem("Sin Clasificar", 0);
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, kConsultaClasificadores);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        MCBXClasificador.addItem(os::Trim(rs[1].toText()), rs[0].toInt32());
    MCBXClasificador.setListIndex(0);

    // The list goes with the combo: Filtros needs both to turn the chosen item into a UEN and
    // code, so neither may be refilled without the other.
    responsables_ = LlenarComboResponsables(s_, MCBXResponsableDeCuenta);
}

// Behaviour option 80 of the installation's own UEN: where the focus starts.
void MFRMGrillaMaestroCuentas::EnfocarSegunOpcion() {
    // Empty counts as "0", the grid, which loads the list at once. With "1" to "5" a filter box
    // gets the focus and this step loads nothing. Another value leaves the focus where it is.
    const std::string opcion = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 80));
    ui::Control* destino = nullptr;
    if (opcion.empty() || opcion == "0")
        destino = &FSPRMaestroCuentas;
    else if (opcion == "1")
        destino = &FPLIUen;
    else if (opcion == "2")
        destino = &FPLICodigoCuenta;
    else if (opcion == "3")
        destino = &FMSKDnicuit;
    else if (opcion == "4")
        destino = &FTXTCpostal;
    else if (opcion == "5")
        destino = &FTXTBuscar;
    if (destino) destino->setFocus();
}

// Snapshot of the boxes as they stand, taken anew for each load. A box left blank or at 0 yields
// the value for which ArmarConsultaCuentas adds no condition.
FiltrosCuentas MFRMGrillaMaestroCuentas::Filtros() const {
    FiltrosCuentas f;
    f.uen = static_cast<std::int16_t>(entero(FPLIUen.text()));
    f.codigo = entero(FPLICodigoCuenta.text());
    f.cuit = os::Trim(FMSKDnicuit.unFmtText());
    f.codigoPostal = os::Trim(FTXTCpostal.text());
    f.habilitado = MCBXHabilitado.listIndex() == 1   ? FiltroHabilitado::Deshabilitadas
                   : MCBXHabilitado.listIndex() == 2 ? FiltroHabilitado::NoDeshabilitadas
                                                     : FiltroHabilitado::Todas;
    // "Todos..." by its place: a secure classifier may have the code -1 its item data holds.
    const int clasificador = MCBXClasificador.listIndex();
    if (clasificador > 0) {
        f.filtrarClasificador = true;
        f.clasificador = static_cast<std::int32_t>(MCBXClasificador.itemData(clasificador));
    }
    const ResponsableElegido responsable = LeerResponsableElegido(MCBXResponsableDeCuenta, responsables_);
    f.responsable = responsable.filtro;
    f.uenVendedor = responsable.uen;
    f.codigoVendedor = responsable.codigo;
    // Blanks alone count as no search, which also keeps the order by account. Any other text goes
    // untrimmed, so a leading or trailing blank takes part in the comparison.
    if (!os::Trim(FTXTBuscar.text()).empty()) f.buscar = FTXTBuscar.text();
    f.buscarEnCualquierParte = MOPTBuscarLike.value();
    f.diccionario = CuentaDiccionario;
    f.categoriaDiccionario = os::Trim(CategoriaDicMaestro);
    return f;
}

int MFRMGrillaMaestroCuentas::CargarGrilla() {
    // No connection gives the same -1 as a failed read, so the callers leave the buttons and
    // labels untouched.
    if (!s_.GLO_ConexionADO) return -1;
    const ConsultaCuentas c = ArmarConsultaCuentas(s_.GLO_ConexionADO->dialect(), Filtros());
    // A new record set for each load: the previous one still feeds the grid, and stays bound to it
    // if this read throws.
    auto rs = std::make_shared<db::RecordSet>();
    try {
        s_.GLO_SQLADO.GetRS(*rs, s_.GLO_ConexionADO, c.sql, c.parametros);
    } catch (const std::exception&) {
        return -1;  // the gateway said what failed
    }
    cuentas_ = rs;
    ui::Grid& g = FSPRMaestroCuentas;
    // Holds the painting until clearing, new source and active cell are all done; every path from
    // here must reach the setReDraw(true) below.
    g.setReDraw(false);
    g.clear(ui::Block::all());  // a state written after a toggle belongs to the previous rows
    g.setSource(std::make_shared<FuenteCuentas>(cuentas_));
    g.setTopRow(1);
    if (g.maxRows() > 0) g.setActiveCell(1, 1);
    g.setReDraw(true);
    return g.maxRows();
}

void MFRMGrillaMaestroCuentas::DefaultDeGrilla() {
    (modo_ == "S" ? SCMDSeleccionar : SCMDModificar).setDefault(true);
}

void MFRMGrillaMaestroCuentas::FSPRMaestroCuentas_GotFocus() {
    // One-shot flag: it is consumed by this focus, which keeps the rows, and the next one reloads
    // again.
    if (saltarRecarga_) {
        saltarRecarga_ = false;
        return;
    }
    DefaultDeGrilla();
    const int filas = CargarGrilla();
    if (filas < 0) return;
    // A list limited to the dictionary can be browsed and chosen from, but its edit buttons stay
    // disabled whatever the number of rows.
    const bool edicion = !CuentaDiccionario;
    SCMDAgregar.setEnabled(edicion);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SCMDModificar, &SCMDBorrar, &SCMDConsultar,
                                                              &MNUGrillaAgrupaciones})
        c->setEnabled(filas > 0 && edicion);
    // Needs a row but not edicion, so an account of the dictionary can still be selected.
    SCMDSeleccionar.setEnabled(filas > 0);
    // Called with no rows too: it then blanks the labels and hides the banner left by the previous
    // list.
    MostrarFila(1);
    if (filas == 0) SCMDSalir.setFocus();
}

void MFRMGrillaMaestroCuentas::FSPRMaestroCuentas_LostFocus() {
    // The default given by DefaultDeGrilla holds while the grid has the focus; left in place,
    // Enter in another control could press that button.
    for (ui::Button* b : {&SCMDSalir, &SCMDModificar, &SCMDSeleccionar})
        if (b->isDefault()) b->setDefault(false);
}

void MFRMGrillaMaestroCuentas::FSPRMaestroCuentas_LeaveCell(int fila, int filaNueva) {
    // Moving sideways within a row changes nothing to show, and a new row below 1 is no account.
    if (filaNueva >= 1 && filaNueva != fila) MostrarFila(filaNueva);
}

void MFRMGrillaMaestroCuentas::FSPRMaestroCuentas_DblClick(int fila) {
    ui::Grid& g = FSPRMaestroCuentas;
    if (fila < 1 || fila > g.maxRows()) return;
    // The row double-clicked is the one chosen (its first click made it current).
    if (fila != g.activeRow() && !g.setActiveCell(fila, g.activeCol())) return;
    if (modo_ == "S")
        SCMDSeleccionar_Click();
    else
        SCMDModificar_Click();
}

// The data labels and the disabled banner of a row (row 1 after each load).
void MFRMGrillaMaestroCuentas::MostrarFila(int fila) {
    const ui::Grid& g = FSPRMaestroCuentas;
    // For a row out of range the labels are emptied rather than kept, so they never describe an
    // account that is no longer listed.
    const bool hay = fila >= 1 && fila <= g.maxRows();
    auto dato = [&](int col) { return hay ? os::Trim(g.text(fila, col)) : std::string(); };
    MLBLDatosCiudad.setCaption(dato(ColLocalidad));
    MLBLDatosCuit.setCaption(dato(ColCuit));
    MLBLDatosIva.setCaption(dato(ColSituacionIva));
    MLBLClasificador.setCaption(dato(ColClasificador));
    MostrarEstadoCuenta(fila);
}

void MFRMGrillaMaestroCuentas::MostrarEstadoCuenta(int fila) {
    const ui::Grid& g = FSPRMaestroCuentas;
    bool deshabilitada = false;
    if (g.maxRows() > 0 && fila >= 1 && fila <= g.maxRows()) {
        const std::string t = os::Trim(g.text(fila, ColDeshabilitado));
        // A null or "0" means enabled and any other value disabled, so "1" gives the banner and
        // the caption "REhabilitar".
        deshabilitada = !t.empty() && t != "0";
    }
    SCMDInhabilitar.setCaption(deshabilitada ? "REhabilitar" : "DEShabilitar");
    MLBLInhabilitar.setBackColor(deshabilitada ? kFondoDeshabilitada : ui::colors::ButtonFace);
    MLBLInhabilitar.setForeColor(deshabilitada ? kTextoDeshabilitada : ui::colors::ButtonFace);
}

void MFRMGrillaMaestroCuentas::FPLIUen_GotFocus() {
    // While the UEN is being typed Enter must not choose the current account; FPLIUen_LostFocus
    // gives the default back in selection mode.
    if (SCMDSeleccionar.isDefault()) SCMDSeleccionar.setDefault(false);
}

void MFRMGrillaMaestroCuentas::FPLIUen_LostFocus() {
    forms::ConManejoError(host(), false, [this] {
        const std::int32_t uen = entero(FPLIUen.text());
        if (uen == 0) {
            FTXTNombreuen.setText(kTodasLasUen);
        } else if (!MostrarNombreUen(uen)) {
            // A UEN that does not exist: it is chosen in the UEN lookup (0 when none).
            s_.GLO_Modo = std::string("S");
            forms::Apertura a{s_, "MFRMGrillaUen"};
            a.llamador = this;
            a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
            // Stays 0 when the lookup does not open or returns no number, and the filter then
            // falls back to all the UENs instead of keeping the unknown one.
            std::int16_t elegida = 0;
            std::string nombre;
            if (forms::AbrirFormularioOAvisar(a)) {
                elegida =
                    a.resultado["Numerouen"].isNull() ? std::int16_t{0} : a.resultado["Numerouen"].toInt16();
                nombre = os::Trim(a.resultado["NombreUen"].toText());
            }
            FPLIUen.setText(std::to_string(elegida));
            FTXTNombreuen.setText(elegida == 0 ? std::string(kTodasLasUen) : nombre);
        }
        return true;
    });
    if (modo_ == "S") SCMDSeleccionar.setDefault(true);
}

// The UEN's name into the name box; false when no UEN has that number.
bool MFRMGrillaMaestroCuentas::MostrarNombreUen(std::int32_t uen) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, kConsultaNombreUen,
                        {db::Value(static_cast<std::int16_t>(uen))});
    // The name box is left untouched here, so the caller decides what an unknown number shows.
    if (rs.eof()) return false;
    FTXTNombreuen.setText(os::Trim(rs[0].toText()));
    return true;
}

void MFRMGrillaMaestroCuentas::FTXTBuscar_GotFocus() {
    // The tag must hold a plain number, since std::stoi throws on other text and, unlike in
    // entero, nothing here catches it.
    MTMRBuscar.setInterval(std::stoi(MTMRBuscar.tag()));
    MTMRBuscar.setEnabled(true);
}

void MFRMGrillaMaestroCuentas::FTXTBuscar_LostFocus() {
    MTMRBuscar.setEnabled(false);
    // The grid's reload also picks up text typed since the last tick of the timer, which has just
    // been stopped.
    FSPRMaestroCuentas.setFocus();
}

// At most one reload a tick, and only when the search text changed since the previous tick.
void MFRMGrillaMaestroCuentas::MTMRBuscar_Timer() {
    if (activeControl() != &FTXTBuscar) return;
    // ultimaBusqueda_ starts empty, so entering the box without typing queries nothing.
    if (FTXTBuscar.text() == ultimaBusqueda_) return;
    // Stored before the load, so a text that finds nothing or fails is tried once: typing "ZZZ"
    // gives one message, not one every 2.3 seconds.
    ultimaBusqueda_ = FTXTBuscar.text();
    const int filas = CargarGrilla();
    if (filas == 0) host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia");
    if (filas >= 0) MostrarFila(1);
}

void MFRMGrillaMaestroCuentas::VolverAGrilla() {
    // Setting the focus on a control that already has it raises no event, so the reload is then
    // called directly.
    if (FSPRMaestroCuentas.hasFocus())
        FSPRMaestroCuentas_GotFocus();
    else
        FSPRMaestroCuentas.setFocus();
}

bool MFRMGrillaMaestroCuentas::TieneMovimientosCuenta() {
    // False here means that no account could be read, so a false result alone does not prove that
    // an account has no movements.
    if (!LeerCuentaElegida()) return false;
    // The namespace is required: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    return accounts::TieneMovimientosCuenta(s_, s_.GLO_UenElegida, s_.GLO_CodigoElegido);
}

}  // namespace accounts
