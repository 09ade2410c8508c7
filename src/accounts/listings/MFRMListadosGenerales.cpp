/*
 * Runs a family of stock and invoicing listings from one form whose layout depends on `Listado`.
 * The table kVariantes gives each listing its caption, template, procedure and visible frames;
 * Form_Load applies it and adds the controls that only some listings have. The first activation
 * loads the UENs that the user may consult and sets the default selection. To print,
 * VerificarSeleccion checks the visible frames, ArmarListado builds the arguments for the listing,
 * and the selection goes back to its defaults after the preview. The lookups return their choice
 * through the session's GLO_ fields, which are emptied before each one opens.
 */
#include "accounts/listings/MFRMListadosGenerales.h"

#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"
#include "security/Permisos.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace accounts {

namespace {

using db::Value;

// A listing's caption, template, procedure and the selection fields it shows.
struct Variante {
    // The key of the table: several listings share a template and procedure, so those cannot
    // identify the row.
    std::int16_t listado;
    const char* caption;
    const char* archivo;
    const char* procedimiento;
    // Which frames Form_Load shows. VerificarSeleccion checks just the visible ones, so a flag
    // also decides what the user must fill in.
    bool uen, depositos, rubros, periodo;
};

// This template and procedure serve nine listings of the table, from 7 to 22.
constexpr const char* kTipo = "movimientosdepositotipo.rpt";
constexpr const char* kMovTipo = "List_MovimientosDepositoTipo";
// The size must follow the number of rows: with a larger one the spare rows would hold null
// captions and file names. The first row is also the fallback of variante(), so its place matters.
constexpr std::array<Variante, 16> kVariantes = {{
    {2, "Detalle Facturación de Artículos entre Fechas", "facturacionperiodo.rpt", "List_FacturacionPeriodo",
     true, false, true, true},
    {4, "Notas de Canje pendientes de débito por Unidad de Negocios", "nodebcrependientes.rpt",
     "List_NoDebCrePendientes", true, false, false, false},
    {5, "Parciales pendientes de crédito por Unidad de Negocios", "nodebcrependientes.rpt",
     "List_NoDebCrePendientes", true, false, false, false},
    {6, "Movimientos de Insumos por Depósito", "movimientosdeposito.rpt", "List_MovimientosDeposito", false,
     true, true, true},
    {7, "Transferencias entre Depósitos", kTipo, kMovTipo, false, true, true, true},
    {8, "Consignaciones por Depósito", kTipo, kMovTipo, false, true, true, true},
    {14, "Retiros de Productores", kTipo, kMovTipo, false, true, true, true},
    {15, "Devoluciones de Clientes", kTipo, kMovTipo, false, true, true, true},
    {16, "Recepciones de Pedidos a Proveedores", kTipo, kMovTipo, false, true, true, true},
    {17, "Devoluciones a Proveedores", kTipo, kMovTipo, false, true, true, true},
    {18, "Informe Impuestos Internos entre Fechas", "ImpuestosInternosComprasVentas.rpt",
     "List_ImpuestoInterno", false, false, false, true},
    {19, "Detalle Facturación entre Fechas", "facturacionperiodocabeza.rpt", "List_FacturacionPeriodoCabeza",
     true, false, false, true},
    {20, "Stock Inicial", kTipo, kMovTipo, false, true, true, true},
    {21, "Remitos Retiros Venta Directa", kTipo, kMovTipo, false, true, true, true},
    {22, "Remitos Devolución Venta Directa", kTipo, kMovTipo, false, true, true, true},
    {23, "Movimientos para Existencias en un Período", "StockxFacturacion.rpt", "List_StockxFacturacion",
     false, false, false, true},
}};

// An unknown listing is the first one.
const Variante& variante(std::int16_t listado) {
    // Returns a reference into the constant table, which callers can keep for as long as they
    // like.
    for (const Variante& v : kVariantes)
        if (v.listado == listado) return v;
    return kVariantes[0];
}

// "mm/yyyy" as "yyyymm"; nothing when it is no month.
std::optional<std::string> mesContable(const std::string& texto) {
    const std::string t = os::Trim(texto);
    // The length is exact, so "3/2024" is refused and "03/2024" is taken.
    if (t.size() != 7 || t[2] != '/') return std::nullopt;
    // Every position but the slash must be a digit, which also means that stoi below cannot fail.
    for (int i : {0, 1, 3, 4, 5, 6})
        if (t[static_cast<std::size_t>(i)] < '0' || t[static_cast<std::size_t>(i)] > '9') return std::nullopt;
    const int mes = std::stoi(t.substr(0, 2));
    if (mes < 1 || mes > 12) return std::nullopt;
    // "03/2024" gives "2024" + "03" = "202403", a form that sorts by date as plain text. The year
    // is taken as typed, any four digits.
    return t.substr(3, 4) + t.substr(0, 2);
}

// The field as a number, with 0 for an empty or unreadable text. The checks below treat 0 as "not
// filled in".
std::int32_t enteroDe(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

// The text shown in the combo and the code sent to the procedure.
struct Comercializacion {
    const char* texto;
    const char* codigo;
};
// A row's position is its index in the combo, which the constructor fills from this table in the
// same order. CodigoComercializacion goes back from index to code, so rows can be added or moved
// only here, with "Todas..." kept first as the default.
constexpr std::array<Comercializacion, 16> kComercializaciones = {{
    {"Todas...", "T"},
    {"Solo clientes", "SC"},
    {"Cuenta y Orden Completo", "COC"},
    {"Canjes y Permutas", "CYP"},
    {"Común (COM)", "COM"},
    {"Cuenta y Orden (CYO)", "CYO"},
    {"Canje Futuro (CAN)", "CAN"},
    {"Venta Directa (DIR)", "DIR"},
    {"Interna (EXP)", "EXP"},
    {"Permuta (PER)", "PER"},
    {"Permuta Cuenta y Orden (CPE)", "CPE"},
    {"Canje Futuro Cuenta y Orden (CFU)", "CFU"},
    {"Prestamo Colegas (PRE)", "PRE"},
    {"Liq. Venta Cuenta y Orden (LVO)", "LVO"},
    {"Maquila (MAQ)", "MQL"},
    {"Consignacion (CON)", "CON"},
}};

}  // namespace

MFRMListadosGenerales::MFRMListadosGenerales(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadosGenerales"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLUen.setCaption("Uen :");
    MCBXUen.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLUen, &MCBXUen});
    SFRMDeposito.setCaption("Depósitos");
    MLBLDeposito.setCaption("Desde");
    MLBLDepositofinal.setCaption("Hasta");
    FPLIDeposito.setRange("0", "9999");
    FPLIDepositofinal.setRange("0", "9999");
    putInRow({&MLBLDeposito, &FPLIDeposito, &MLBLDepositofinal, &FPLIDepositofinal});
    SFRMRubro.setCaption("Rubros  (Todos       )");
    SCHKTodos.setCaption("Todos");
    for (ui::Button* b : {&SCMDAyudaRubroInicial, &SCMDAyudaRubroFinal}) {
        b->setCaption("...");
        // Pressing the lookup button must not validate the group field first: an unknown code
        // there opens the lookup by itself, and the click would then open it again.
        b->setCausesValidation(false);
    }
    FTXTRubroInicial.setMaxLength(2);
    FTXTRubroFinal.setMaxLength(2);
    FTXTRubroInicial.setWidthChars(4);
    FTXTRubroFinal.setWidthChars(4);
    for (ui::TextBox* d : {&FTXTDescripcionInicial, &FTXTdescripcionFinal}) {
        d->setReadOnly(true);
        d->setTabStop(false);
        d->setWidthChars(30);
    }
    putInRow({&SCHKTodos});
    putInRow({&FTXTRubroInicial, &SCMDAyudaRubroInicial, &FTXTDescripcionInicial});
    putInRow({&FTXTRubroFinal, &SCMDAyudaRubroFinal, &FTXTdescripcionFinal});
    SFRMPeriodo.setCaption("Período");
    MLBLFechadesde.setCaption("Desde:");
    MLBLFechahasta.setCaption("Hasta:");
    putInRow({&MLBLFechadesde, &FPDTFechadesde, &MLBLFechahasta, &FPDTFechahasta});
    SFRMContable.setCaption("Contable");
    MLBLPeriodoContable.setCaption("Mes / Año");
    // The length of "mm/yyyy", the only form that mesContable accepts.
    FmskPeriodo.setMaxLength(7);
    FmskPeriodo.setWidthChars(8);
    putInRow({&MLBLPeriodoContable, &FmskPeriodo});
    SFRMArticulos.setCaption("Artículos");
    MLBLArticuloDesde.setCaption("Desde");
    MLBLArticuloHasta.setCaption("Hasta");
    for (ui::IntegerBox* a : {&FPLIArticuloDesde, &FPLIArticuloHasta}) a->setRange("0", "999999");
    for (ui::Button* b : {&SCMDAyudaArticuloDesde, &SCMDAyudaArticuloHasta}) {
        b->setCaption("...");
        b->setCausesValidation(false);
    }
    putInRow({&MLBLArticuloDesde, &FPLIArticuloDesde, &SCMDAyudaArticuloDesde, &MLBLArticuloHasta,
              &FPLIArticuloHasta, &SCMDAyudaArticuloHasta});
    MLBLTipo.setCaption("Tipo :");
    SOPTCompra.setCaption("Compra");
    SOPTVenta.setCaption("Venta");
    putInRow({&MLBLTipo, &SOPTCompra, &SOPTVenta});
    MLBLComercializacion.setCaption("Comerc.:");
    MDBCComercializacion.setStyle(ui::ComboBox::Style::DropDownList);
    for (const Comercializacion& c : kComercializaciones) MDBCComercializacion.addItem(c.texto);
    MDBCComercializacion.setListIndex(0);
    putInRow({&MLBLComercializacion, &MDBCComercializacion});
    MFRAOrden.setCaption("Ordenamiento");
    MOPTPorEmision.setCaption("Por Emisión");
    MOPTPor1erVto.setCaption("Por 1er. Vto.");
    putInRow({&MOPTPorEmision, &MOPTPor1erVto});
    SCMDClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&SCMDClasificador, &MCBXClasificador});
    SCMDAceptar.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDAceptar, &SCMDSalir});
    // One option of each pair is chosen from the start, since ArmarListado tests just one of the
    // two and takes the other when it is off.
    SOPTVenta.setValue(true);
    MOPTPorEmision.setValue(true);
    // Until the variant is known only what both show is visible.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SFRMRubro, &MLBLTipo, &SOPTCompra, &SOPTVenta, &MLBLComercializacion, &MDBCComercializacion,
             &MFRAOrden, &SCMDClasificador, &MCBXClasificador, &SFRMDeposito, &SFRMContable, &SFRMArticulos})
        c->setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCHKTodos.onClick = [this] { SCHKTodos_Click(); };
    // The cancel flag is ignored: a group that does not exist leads to the lookup and never holds
    // the user in the field.
    FTXTRubroInicial.onValidate = [this](bool&) {
        Rubro_LostFocus(FTXTRubroInicial, FTXTDescripcionInicial);
    };
    FTXTRubroFinal.onValidate = [this](bool&) { Rubro_LostFocus(FTXTRubroFinal, FTXTdescripcionFinal); };
    SCMDAyudaRubroInicial.onClick = [this] { AyudaRubro(FTXTRubroInicial, FTXTDescripcionInicial); };
    SCMDAyudaRubroFinal.onClick = [this] { AyudaRubro(FTXTRubroFinal, FTXTdescripcionFinal); };
    FPLIDeposito.onLostFocus = [this] { Deposito_LostFocus(FPLIDeposito); };
    FPLIDepositofinal.onLostFocus = [this] { Deposito_LostFocus(FPLIDepositofinal); };
    SCMDAyudaArticuloDesde.onClick = [this] { AyudaArticulo(FPLIArticuloDesde); };
    SCMDAyudaArticuloHasta.onClick = [this] { AyudaArticulo(FPLIArticuloHasta); };
    // A text that is no date becomes today's date and the focus stays, so that the replacement is
    // seen. The lambda copies the pointer, as the loop variable does not outlive the loop.
    for (ui::DateBox* d : {&FPDTFechadesde, &FPDTFechahasta})
        d->onValidate = [d](bool& cancel) {
            if (FechaListado(*d)) return;
            d->setText(db::DateTime::now().dateOnly().ddmmyyyy());
            cancel = true;
        };
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

// Sets a member by its name and returns false for a name it does not know. A listing without a
// usable number becomes 2.
bool MFRMListadosGenerales::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Listado")
        Listado = static_cast<std::int16_t>(valor.toInt32Or(2));
    else if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

// The latest 1 March that is not after the given month: 10 May 2024 gives 1 March 2024, and 10
// February 2024 gives 1 March 2023.
db::DateTime MFRMListadosGenerales::FechaDesdeInicial(const db::DateTime& fechaResto) {
    return db::DateTime::date(fechaResto.month >= 3 ? fechaResto.year : fechaResto.year - 1, 3, 1);
}

// The code for a combo index: 3 gives "CYP". An index outside the table, such as -1 when nothing
// is selected, gives "T", the same as the first row.
std::string MFRMListadosGenerales::CodigoComercializacion(int indice) {
    if (indice < 0 || indice >= static_cast<int>(kComercializaciones.size())) return "T";
    return kComercializaciones[static_cast<std::size_t>(indice)].codigo;
}

// The caption, the report and the controls of the variant, which its caller sets after loading it.
void MFRMListadosGenerales::Form_Load() {
    const Variante& v = variante(Listado);
    setCaption(v.caption);
    MLBLUen.setVisible(v.uen);
    MCBXUen.setVisible(v.uen);
    SFRMDeposito.setVisible(v.depositos);
    SFRMRubro.setVisible(v.rubros);
    SFRMPeriodo.setVisible(v.periodo);
    // True for listing 2, which alone has the type of sale and the ordering. The frame with the
    // range of articles is another matter and belongs to listing 23.
    const bool articulos = Listado == 2;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MLBLComercializacion, &MDBCComercializacion, &MFRAOrden})
        c->setVisible(articulos);
    // Both listings ask for purchases or sales but send it differently: listing 2 as 1 or 2,
    // listing 18 as "C" or "V".
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLTipo, &SOPTCompra, &SOPTVenta})
        c->setVisible(articulos || Listado == 18);
    SFRMContable.setVisible(Listado == 18);
    SFRMArticulos.setVisible(Listado == 23);
    SFRMArticulos.setCaption(Listado == 23 ? "Concepto" : "Artículos");
    SCMDClasificador.setVisible(Listado == 19);
    MCBXClasificador.setVisible(Listado == 19);
    MDBCComercializacion.setListIndex(0);
    const db::RecordSet& liq = s_.GLO_RsParametrosLiquidacion;
    // The tests go from the column to the row to the value, because each is only meaningful once
    // the one before has passed. If one fails, tipoEmpresa_ stays as it was.
    if (liq.hasColumn("PAL_TIPOEMPRESA") && !liq.eof() && !liq["PAL_TIPOEMPRESA"].isNull())
        tipoEmpresa_ = os::Trim(liq["PAL_TIPOEMPRESA"].toText());
}

void MFRMListadosGenerales::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Must precede the loading of the UENs, which is done only if Form_Load has left their combo
    // visible.
    Form_Load();
    modoAnterior_ = s_.GLO_Modo;
    try {
        // On false the user has already been told why, so the form just hides. An exception is
        // shown here first, and then the form hides as well.
        if (MCBXUen.visible() && !CargarUenesListado()) {
            hide();
            return;
        }
        InicializarSeleccionFacturacion();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

// Fills the combo with the UENs open to this user, each with its code as item data. Returns false
// after a message when there is nothing to choose from, and throws when the exclusions cannot be
// read.
bool MFRMListadosGenerales::CargarUenesListado() {
    std::vector<std::int16_t> excluidas;
    std::int16_t cantidad = 0;
    // A list that cannot be read refuses: the user might otherwise list UENs he may not consult.
    if (!permisos::CargarUenesExcluidasUsuario(s_, excluidas, cantidad))
        throw std::runtime_error("No se pudieron leer las uens inhabilitadas del usuario");
    // Kept for ArmarListado, which may widen the range to every UEN only for a user without
    // exclusions. For the same reason "Todas..." is not offered to the others.
    tieneExcluidas_ = cantidad > 0;
    MCBXUen.clear();
    if (!tieneExcluidas_) MCBXUen.addItem("Todas...", 0);
    db::RecordSet u;
    s_.GLO_SQLADO.GetRS(u, s_.GLO_ConexionADO, "select UEN_CODIGO, UEN_NOMBRE from UEN Order By UEN_NOMBRE",
                        db::Params{});
    if (u.eof()) {
        host().msgBox("Faltan las uen..!!!\rAvise URGENTE al administrador del sistema", ui::msg::Critical,
                      "Atención !!!!!!!!!!!");
        return false;
    }
    for (u.moveFirst(); !u.eof(); u.moveNext()) {
        const std::int16_t uen = u["UEN_CODIGO"].toInt16();
        if (std::find(excluidas.begin(), excluidas.end(), uen) != excluidas.end()) continue;
        MCBXUen.addItem(os::Trim(u["UEN_NOMBRE"].toText()), uen);
    }
    // Only possible with exclusions, since without them the list already holds "Todas...".
    if (MCBXUen.listCount() == 0) {
        host().msgBox("El usuario tiene inhabilitadas todas las uens..!", ui::msg::Critical, "Atención");
        return false;
    }
    MCBXUen.setListIndex(0);
    return true;
}

// Sets the default selection, both at the first activation and after each print. The accounting
// month, the range of articles, purchase or sale, the type of sale and the ordering are not
// touched and stay as the user left them.
void MFRMListadosGenerales::InicializarSeleccionFacturacion() {
    MCBXClasificador.clear();
    // The item data is what the procedure receives: -1 for all, 0 for those without a classifier,
    // otherwise the classifier's code.
    MCBXClasificador.addItem("Todos...", -1);
    MCBXClasificador.addItem("Sin Clasificar", 0);
    db::RecordSet c;
    s_.GLO_SQLADO.GetRS(c, s_.GLO_ConexionADO,
                        "select MCC_CODIGO, MCC_DESCRIPCION from maestrocuentasclasif "
                        "order by mcc_codigo",
                        db::Params{});
    for (c.moveFirst(); !c.eof(); c.moveNext())
        MCBXClasificador.addItem(os::Trim(c["MCC_DESCRIPCION"].toText()), c["MCC_CODIGO"].toInt32Or(0));
    MCBXClasificador.setListIndex(0);
    if (MCBXUen.visible() && MCBXUen.listCount() > 0) MCBXUen.setListIndex(0);
    SCHKTodos.setValue(false);
    FPLIDeposito.setText("");
    FPLIDepositofinal.setText("");
    for (ui::TextBox* t :
         {&FTXTRubroInicial, &FTXTDescripcionInicial, &FTXTRubroFinal, &FTXTdescripcionFinal})
        t->setText("");
    // The movements for stock are those of the item group "VS".
    if (Listado == 23) {
        // The group frame is hidden for this listing, but ArmarListado still sends both texts, so
        // they have to be set here.
        FTXTRubroInicial.setText("VS");
        FTXTRubroFinal.setText("VS");
    }
    // Undoes what SCHKTodos_Click disabled, as the box has just been cleared.
    FTXTRubroInicial.setEnabled(true);
    FTXTRubroFinal.setEnabled(true);
    SCMDAyudaRubroInicial.setEnabled(true);
    SCMDAyudaRubroFinal.setEnabled(true);
    FPDTFechadesde.setText(FechaDesdeInicial(s_.GLO_FechaResto).ddmmyyyy());
    FPDTFechahasta.setText(s_.GLO_FechaResto.ddmmyyyy());
}

void MFRMListadosGenerales::SCHKTodos_Click() {
    // Ticking the box sets the widest range: an empty start, which ArmarListado sends as a space,
    // up to "ZZ". Clearing it only makes the fields editable again, with the "ZZ" still there.
    const bool todos = SCHKTodos.value();
    if (todos) {
        FTXTRubroInicial.setText("");
        FTXTDescripcionInicial.setText("");
        FTXTRubroFinal.setText("ZZ");
        FTXTdescripcionFinal.setText("");
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FTXTRubroInicial, &FTXTRubroFinal,
                                                              &SCMDAyudaRubroInicial, &SCMDAyudaRubroFinal})
        c->setEnabled(!todos);
}

// A typed item group is looked up by its code; one that does not exist is chosen in the lookup.
void MFRMListadosGenerales::Rubro_LostFocus(ui::TextBox& rubro, ui::TextBox& descripcion) {
    // While the lookup is open the field may be validated again; without this test that would
    // query the table and try to open another lookup.
    if (buscandoRubro_) return;
    const std::string codigo = os::Trim(rubro.text());
    if (codigo.empty()) {
        rubro.setText("");
        descripcion.setText("");
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT RUB_CODIGO, RUB_DESCRIPCION FROM RUBROARTICULO WHERE RUB_CODIGO = ?",
                            db::Params{Value(codigo)});
        if (!rs.eof()) {
            descripcion.setText(os::Trim(rs["RUB_DESCRIPCION"].toText()));
            return true;
        }
        // The lookup writes the chosen code and description into the same two fields.
        AyudaRubro(rubro, descripcion);
        return true;
    });
}

// Serves the "..." buttons as well as a typed code that was not found. The flag is up only while
// the lookup is open, and the session's mode is put back because the lookup works on the same
// session.
void MFRMListadosGenerales::AyudaRubro(ui::TextBox& rubro, ui::TextBox& descripcion) {
    if (buscandoRubro_) return;
    buscandoRubro_ = true;
    const std::string modo = s_.GLO_Modo;
    s_.GLO_RubroElegido.clear();
    s_.GLO_DescripcionElegida.clear();
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaRubros");
    s_.GLO_Modo = modo;
    buscandoRubro_ = false;
    const std::string elegido = os::Trim(s_.GLO_RubroElegido);
    if (elegido.empty()) return;  // nothing chosen: the field keeps what was typed
    rubro.setText(elegido);
    descripcion.setText(os::Trim(s_.GLO_DescripcionElegida));
}

void MFRMListadosGenerales::Deposito_LostFocus(ui::IntegerBox& deposito) {
    const std::int32_t codigo = enteroDe(deposito);
    // An empty or zero deposit is left alone here: as a start it is accepted, and as an end
    // VerificarSeleccion refuses it.
    if (codigo == 0) return;
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        // The cast loses nothing, since the field's range ends at 9999. A deposit that is found is
        // rewritten with the code from the table, which drops leading zeros; otherwise the text
        // stays as typed.
        if (business::ValidarDeposito(s_, static_cast<std::int16_t>(codigo), "", rs))
            deposito.setText(std::to_string(rs["DEP_DEPOSITO"].toInt32Or(codigo)));
        return true;
    });
}

// The articles, or for a company of kind "T" the billing concepts.
void MFRMListadosGenerales::AyudaArticulo(ui::IntegerBox& articulo) {
    const std::string modo = s_.GLO_Modo;
    // 0 stands for "nothing chosen" after the lookup, and then the field keeps its text.
    s_.GLO_ArticuloElegido = 0;
    business::AbrirAyudaSeleccion(
        s_, tipoEmpresa_ == "T" ? "MFRMGrillaConceptoFacturacion" : "MFRMGrillaArticuloSeleccion");
    s_.GLO_Modo = modo;
    if (s_.GLO_ArticuloElegido != 0) articulo.setText(std::to_string(s_.GLO_ArticuloElegido));
}

// Builds the procedure, the template and the arguments from the controls without changing them. It
// relies on VerificarSeleccion having run: it does no checks itself and would send an unusable
// date or month as an empty text.
MFRMListadosGenerales::ListadoGeneral MFRMListadosGenerales::ArmarListado() const {
    const Variante& v = variante(Listado);
    ListadoGeneral l{v.procedimiento, v.archivo, {}};
    ArgumentosListado& a = l.argumentos;
    const std::optional<db::DateTime> desde = FechaListado(FPDTFechadesde),
                                      hasta = FechaListado(FPDTFechahasta);
    const std::string d = desde ? desde->yyyymmdd() : std::string(),
                      h = hasta ? hasta->yyyymmdd() : std::string();
    // A user with excluded UENs lists the chosen one; "Todas..." (0) is every UEN.
    const std::int32_t uen = DatoElegido(MCBXUen);
    // "Todas..." gives 0 to 9999 and a chosen UEN 5 gives 5 to 5. With exclusions the range is
    // always the single chosen UEN, even if its code were 0.
    const std::int32_t uenDesde = uen, uenHasta = !tieneExcluidas_ && uen == 0 ? 9999 : uen;
    // An empty group goes as one space, which sorts before letters and digits and so serves as the
    // lowest start.
    auto rubro = [](const ui::TextBox& t) {
        const std::string r = os::Trim(t.text());
        return r.empty() ? std::string(" ") : r;
    };
    auto rubros = [&] { a.texto(rubro(FTXTRubroInicial)).texto(rubro(FTXTRubroFinal)); };
    auto depositos = [&] { a.entero(enteroDe(FPLIDeposito)).entero(enteroDe(FPLIDepositofinal)); };
    switch (Listado) {
        case 19:
            // UEN 5 from 1 March to 31 May 2024 with every classifier gives 5, 5, "20240301",
            // "20240531", -1.
            a.entero(uenDesde).entero(uenHasta).texto(d).texto(h).entero(DatoElegido(MCBXClasificador, -1));
            return l;
        case 4:
        case 5:
            // Here the UEN goes as one code and not as a range, so "Todas..." is sent as plain 0.
            a.texto("FK").entero(uen);
            return l;
        case 6:
            depositos();
            a.texto(d).texto(h);
            rubros();
            return l;
        case 18:
            // Sales for "05/2024" start with "V", "202405", and the dates of the period follow.
            a.texto(SOPTVenta.value() ? "V" : "C").texto(mesContable(FmskPeriodo.text()).value_or(""));
            a.texto(d).texto(h);
            return l;
        case 23:
            rubros();
            a.entero(enteroDe(FPLIArticuloDesde)).entero(enteroDe(FPLIArticuloHasta)).texto(d).texto(h);
            return l;
        // The arguments of listing 2 are added after the switch.
        case 2:
            break;
        default:
            a.texto(tipoMovimiento_);
            depositos();
            a.texto(d).texto(h);
            rubros();
            return l;
    }
    // With all groups, all UENs, sales and the default options, March to May 2024 gives " ", "ZZ",
    // "20240301", "20240531", 0, 9999, 2, "T", "E".
    rubros();
    a.texto(d).texto(h);
    a.entero(uenDesde).entero(uenHasta).entero(SOPTCompra.value() ? 1 : 2);
    a.texto(CodigoComercializacion(MDBCComercializacion.listIndex()))
        .texto(MOPTPorEmision.value() ? "E" : "V");
    return l;
}

// Checks the visible frames in turn and stops at the first problem, with a message. What is hidden
// is not checked, since the user could not correct it.
bool MFRMListadosGenerales::VerificarSeleccion() {
    auto rechazar = [this](const char* mensaje, ui::Control& foco) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
        foco.setFocus();
        return false;
    };
    if (SFRMRubro.visible()) {
        const std::string inicial = os::Trim(FTXTRubroInicial.text()),
                          final_ = os::Trim(FTXTRubroFinal.text());
        // A comparison of plain text, as the codes are not numbers: "10" comes before "9". A start
        // with an empty end counts as inverted, while two empty fields pass here and are caught by
        // the check for the final group further down.
        if (inicial > final_)
            return forms::RechazarRangoInvertido(*this, "El Rubro Inicial no puede ser mayor que el Final",
                                                 "Rubros", FTXTRubroInicial);
    }
    if (SFRMDeposito.visible()) {
        const std::int32_t desde = enteroDe(FPLIDeposito), hasta = enteroDe(FPLIDepositofinal);
        // An end of 0 means that it was not filled in, so it is kept apart from a real inversion:
        // 5 to 3 is refused here, 5 to 0 by the next test. A start of 0 is accepted.
        if (hasta != 0 && hasta < desde)
            return forms::RechazarRangoInvertido(*this, "Verifique los depósitos seleccionados",
                                                 SFRMDeposito.caption(), FPLIDeposito);
        if (hasta == 0) return rechazar("Verifique los depósitos seleccionados", FPLIDeposito);
    }
    if (SFRMRubro.visible() && os::Trim(FTXTRubroFinal.text()).empty())
        return rechazar("Debe indicar al menos el rubro final", FTXTRubroInicial);
    if (SFRMPeriodo.visible()) {
        const std::optional<db::DateTime> desde = FechaListado(FPDTFechadesde),
                                          hasta = FechaListado(FPDTFechahasta);
        // Has to come before the comparison, which reads both optionals. Equal dates pass as a
        // single day.
        if (!desde || !hasta) return rechazar("Verifique las fechas seleccionadas", FPDTFechadesde);
        if (*hasta < *desde)
            return forms::RechazarRangoInvertido(*this, "Verifique las fechas seleccionadas",
                                                 SFRMPeriodo.caption(), FPDTFechadesde, true);
    }
    // The articles' (or concepts') range of the stock movements.
    if (SFRMArticulos.visible() && enteroDe(FPLIArticuloHasta) < enteroDe(FPLIArticuloDesde))
        return forms::RechazarRangoInvertido(*this, "Verifique el rango solicitado", SFRMArticulos.caption(),
                                             FPLIArticuloDesde);
    // Without this check ArmarListado would send an empty month for a text that is not "mm/yyyy".
    if (SFRMContable.visible() && !mesContable(FmskPeriodo.text()))
        return rechazar("Verifique el mes contable (mm/aaaa)", FmskPeriodo);
    return true;
}

void MFRMListadosGenerales::SCMDAceptar_Click() {
    // Disabled while the print runs, so that a second press cannot start another.
    SCMDAceptar.setEnabled(false);
    host().setScreenPointer(ui::MousePointer::Hourglass);
    // The button and the pointer come back however the print ends.
    struct Restaurar {
        MFRMListadosGenerales& f;
        // Declared before the first return, so that a refused selection also passes through here
        // and leaves the button usable.
        ~Restaurar() {
            f.SCMDAceptar.setEnabled(true);
            f.host().setScreenPointer(ui::MousePointer::Default);
        }
    } restaurar{*this};
    if (!VerificarSeleccion()) return;
    try {
        reports::RegistrarDSN();
        reports::Reportes& r = Salida.reportes(s_);
        // Emptied and left so: these listings send no report parameters, and none from an earlier
        // print may remain.
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        const ListadoGeneral l = ArmarListado();
        ImprimirListadoVistaPrevia(r, l.archivo, l.procedimiento, l.argumentos.valores, caption());
        // Reached only if the preview did not throw, so after an error the selection is still
        // there for another try. The arguments were taken in ArmarListado, so the reset does not
        // alter what was printed.
        InicializarSeleccionFacturacion();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
