// The barter note's window: its controls, the first activation by mode, the loading of a new note
// from the order-line selection and of a stored one, the header fields and the currency.
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"

#include "business/Monedas.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "forms/Libreria.h"
#include "grain/library/CampaniasGranos.h"
#include "platform/os/Shell.h"
#include "platform/os/Text.h"
#include "platform/ui/AmountText.h"
#include "reports/Reportes.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace grain::barter_note {

namespace {

// Caption shared by FallaCarga and the box LlenarComboCampania shows when there is no enabled
// campaign.
constexpr const char* kAdvertencia = "Advertencia";

// One grid column as the constructor sets it up. A row carries its own column number, so the order
// of the table has no effect on where a column appears.
struct Columna {
    int col;
    const char* titulo;
    double ancho;  // characters; 0 hidden
};

// The columns of width 0 are hidden but still hold data: the keys of the delivery note and the
// order split into their parts, the line's identification and its action code. Code that needs a
// key reads these cells instead of taking apart the joined text of ColPedido or ColRemito.
const Columna kColumnas[] = {
    {ColPedido, "Pedido", 12},
    {ColRemito, "Remito", 12},
    {ColRubro, "Rb", 3},
    {ColArticulo, "Art.", 4},
    {ColDescripcion, "Descripción", 15},
    {ColEntregado, "Entregado", 7},
    {ColCanje, "Canje", 7},
    {ColUnidad, "Unidad", 6},
    {ColCantidadEnvase, "Cant. Envase", 9},
    {ColRelacion, "Relación", 7},
    {ColDevolver, "Devolver", 8},
    {ColFecha, "Fecha", 9},
    {ColRemitoTipo, "Tp.", 0},
    {ColRemitoCodigo, "Có.", 0},
    {ColRemitoLetra, "L", 0},
    {ColRemitoSucursal, "Suc.", 0},
    {ColRemitoNumero, "Remito", 0},
    {ColRemitoRenglon, "Rg.", 0},
    {ColEntradaSalida, "E/S", 0},
    {ColUenVendedor, "UEN Ve.", 0},
    {ColVendedor, "Cód. Vend.", 0},
    {ColPedidoTipo, "Tp.", 0},
    {ColPedidoCodigo, "Có.", 0},
    {ColPedidoLetra, "L", 0},
    {ColPedidoSucursal, "Suc.", 0},
    {ColPedidoNumero, "Pedido", 0},
    {ColPedidoRenglon, "Rg.", 0},
    {ColFechaPedido, "Fecha", 0},
    {ColIdentificacion, "Identificación", 0},
    {ColAccion, "Accion", 0},
};

// Pads with zeros to at least `ancho` characters and cuts nothing: 101 in width 6 gives "000101",
// while 1234567 in width 6 keeps its seven digits.
std::string ceros(long v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v);
    return b;
}

// Blank text and text that is not a number both read as 0, so the result cannot tell "nothing
// typed" from a typed zero. ConvertirPrecioMoneda tests for that 0 before it divides.
double numero(const std::string& t) {
    const std::string x = os::Trim(t);
    if (x.empty()) return 0;
    const std::optional<double> d = db::parseDouble(x);
    return d ? *d : 0;
}

// Null becomes an empty string and outer blanks go, so a field can be compared or shown without a
// null test at the call.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// A number as the grid shows it: no trailing zeros.
std::string textoNumero(double v) {
    // Four decimals are written first and then trimmed: 12.5 goes "12.5000" to "12.5", and 3 goes
    // "3.0000" to "3." to "3".
    char b[64];
    std::snprintf(b, sizeof b, "%.4f", v);
    std::string t = b;
    while (!t.empty() && t.back() == '0') t.pop_back();
    // The point stops the loop above, so the zeros of the whole part stay: "100.0000" ends as
    // "100" and not as "1".
    if (!t.empty() && t.back() == '.') t.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0"; it is shown as
    // a plain zero.
    return t == "-0" ? "0" : t;
}

// "NV-01-000101/1": a document code, its branch in 2 digits, its number in 6, and the line.
std::string claveLinea(const db::Value& codigo, const db::Value& sucursal, const db::Value& numeroDoc,
                       const db::Value& renglon) {
    // Null parts count as an empty code and zeros, so a line without an order shows "-00-000000/0"
    // instead of failing.
    return texto(codigo) + "-" + ceros(sucursal.toInt32Or(0), 2) + "-" + ceros(numeroDoc.toInt32Or(0), 6) +
           "/" + std::to_string(renglon.toInt32Or(0));
}

}  // namespace

// Sets up captions, widths, layout and handlers without reading the database. The data wait for
// the first activation, because the mode that decides what to load is taken from the session
// there.
MFRMNotaCanjeRenglon::MFRMNotaCanjeRenglon(data::Session& s)
    : ui::Form(s.host, "MFRMNotaCanjeRenglon"), s_(s) {
    setCaption("Novedades de Notas de Canje");
    setKeyPreview(true);
    // The balance update and the opening of a workbook are held as callables, given here their
    // default. This one forwards the unit, account, grain, campaign and date it receives and fixes
    // the remaining arguments.
    ActualizarSaldos = [](data::Session& ses, std::int16_t uen, std::int32_t cuenta, std::int16_t carga,
                          std::int16_t campania, const db::DateTime& fecha) {
        return grain::ActualizarSaldosCereal(ses, uen, cuenta, carga, campania, 0, 0, 0, "A", fecha, 0);
    };
    AbrirPlanilla = [](const std::filesystem::path& archivo) { return os::AbrirDocumento(archivo); };

    SFRMComprobante.setCaption("Comprobante");
    SFRMCuenta.setCaption("Cuenta");
    SFRMMercaderia.setCaption("Mercaderia a Devolver");
    MLBLFecha.setCaption("Fecha");
    MLBLCarga.setCaption("Carga");
    MLBLCampania.setCaption("Campaña");
    MLBLPlazaVenta.setCaption("Plaza Venta");
    MLBLPrecio.setCaption("Precio");
    MLBLCotizacion.setCaption("Cotiz.");
    MLBLTotal.setCaption("TOTAL A DEVOLVER");
    MLBLTeclas.setCaption("<Ins> Insertar    <Supr> Borrar Renglon   <F12> Fin Ingreso");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Cancelar");
    SCMDPlanilla.setCaption("&Planilla");
    SCMDObservaciones.setCaption("&Observaciones");
    // Going to Cancel must not require the field being left to be valid. Several validate handlers
    // also test focusTarget() for the same button.
    SCMDSalir.setCausesValidation(false);

    FTXTCodigoComprobante.setWidthChars(6);
    FTXTLetracomprobante.setWidthChars(2);
    FPLISucursal.setRange("0", "9999");
    FPLISucursal.setWidthChars(5);
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLINumeroComprobante.setWidthChars(9);
    FTXTComprobante.setWidthChars(24);
    FPDTFecha.setWidthChars(11);
    FPLICodigoUENCta.setWidthChars(3);
    FPLICodigoCuenta.setWidthChars(7);
    FTXTNombre.setWidthChars(30);
    FPLIDNICUIT.setWidthChars(3);
    FMSKDnicuit.setWidthChars(14);
    FTXTCondicionIVA.setWidthChars(20);
    FPLICodigoCarga.setWidthChars(4);
    FTXTDescripcionCarga.setWidthChars(18);
    MDBCCodigoCampania.setWidthChars(7);
    FPLICodigoPlazaVenta.setWidthChars(4);
    FTXTDescripcionPlazaVenta.setWidthChars(18);
    // Four decimals here match the rounding in ConvertirPrecioMoneda; change both together.
    FPDSPrecioproductor.setRange("0", "99999999.9999");
    FPDSPrecioproductor.setWidthChars(13);
    MCBXMoneda.setWidthChars(12);
    FPDSCotizacionDolar.setRange("0", "999.999");
    FPDSCotizacionDolar.setWidthChars(8);
    FPDSTotal.setWidthChars(12);
    FPDSTotal.setReadOnly(true);
    FPDSTotal.setThousandsSeparator(true);
    // No width of its own: the box never cuts what is typed or pasted; the save says when it does not fit.
    FPMEObservaciones.setWidthChars(70);
    // The account and the key come from the book and the caller; the descriptions are looked up.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FTXTCodigoComprobante, &FTXTLetracomprobante, &FPLISucursal, &FTXTComprobante,
             &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre, &FPLIDNICUIT, &FMSKDnicuit, &FTXTCondicionIVA,
             &FTXTDescripcionCarga, &FTXTDescripcionPlazaVenta})
        e->setReadOnly(true);
    FPLINumeroComprobante.setReadOnly(true);

    // The grid starts without rows; they come from the caller's marked lines in a new note and
    // from CargarNotaCanje in a stored one.
    ui::Grid& g = FSPRCanjeRenglon;
    g.setMaxCols(ColumnasCanje);
    g.setMaxRows(0);
    for (const Columna& c : kColumnas) {
        g.setColumnHeader(c.col, c.titulo);
        if (c.ancho > 0)
            g.setColWidthChars(c.col, c.ancho);
        else
            g.setColHidden(c.col, true);
    }
    // The kilos to return, whole with separators, as the total under them.
    g.setColumnFormat(ColDevolver, ui::kilosFormat());
    // Only the exchanged quantity and the relation are typed.
    g.setLock(ui::Block::all(), true);
    g.setVisibleRows(8);
    // Twelve columns, the order's and the delivery note's keys and the article's description among
    // them: a point smaller than the window's other fields they are whole on a 1024 screen, "Fecha"
    // in view without a sideways scroll.
    g.setFont({.size = 7});

    // Numbers the window's rows 1 to 7, one control for each. The putInRow calls that follow set
    // further controls beside them: the row of MLBLTeclas also takes the total, and the row of
    // SCMDGrabar the other buttons.
    int fila = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SFRMComprobante, &SFRMCuenta, &SFRMMercaderia, &g, &MLBLTeclas,
                                             &FPMEObservaciones, &SCMDGrabar})
        c->setLayoutRow(++fila);
    putInRow({&FTXTCodigoComprobante, &FTXTLetracomprobante, &FPLISucursal, &FPLINumeroComprobante,
              &FTXTComprobante, &MLBLFecha, &FPDTFecha});
    putInRow(
        {&FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre, &FPLIDNICUIT, &FMSKDnicuit, &FTXTCondicionIVA});
    putInRow({&MLBLCarga, &FPLICodigoCarga, &FTXTDescripcionCarga, &MLBLCampania, &MDBCCodigoCampania,
              &MLBLPlazaVenta, &FPLICodigoPlazaVenta, &FTXTDescripcionPlazaVenta});
    putInRow({&MLBLPrecio, &FPDSPrecioproductor, &MCBXMoneda, &MLBLCotizacion, &FPDSCotizacionDolar});
    putInRow({&MLBLTeclas, &MLBLTotal, &FPDSTotal});
    putInRow({&SCMDGrabar, &SCMDObservaciones, &SCMDPlanilla, &SCMDSalir, &Auxiliar});
    // One character wide and last in the button row, this control exists to receive the focus:
    // Auxiliar_GotFocus passes it on at once to the mode's starting field, which closes the tab
    // circle.
    Auxiliar.setWidthChars(1);

    // Enter moves to the next field except in the observations and the grid, where the key is left
    // to the control itself. The form sees the key because of setKeyPreview above.
    onKeyPress = [this](int& key) {
        if (activeControl() != &FPMEObservaciones && activeControl() != &FSPRCanjeRenglon) enterAsTab(key);
    };
    onActivate = [this] { Form_Activate(); };
    FPDTFecha.onValidate = [this](bool& c) { FPDTFecha_Validate(c); };
    // The rate depends on the date, so a new note looks it up again when the date is left. A
    // stored note keeps its saved rate, and its date cannot be edited.
    FPDTFecha.onLostFocus = [this] {
        if (modo_ == "A") ActualizarCotizacion();
    };
    FPLICodigoCarga.onValidate = [this](bool& c) { FPLICodigoCarga_Validate(c); };
    FPLICodigoPlazaVenta.onValidate = [this](bool& c) { FPLICodigoPlazaVenta_Validate(c); };
    // While a stored note is loading, cargado_ is still false, so choosing its currency in the
    // combo does not replace the saved rate with a looked-up one.
    MCBXMoneda.onClick = [this] {
        if (modo_ == "A" || cargado_) ActualizarCotizacion();
    };
    // Guarded by cargado_ for the same reason: the rate written during the load must not
    // recalculate the price just read. After the load, a currency change reaches the price through
    // this box, which ActualizarCotizacion hands to the rate look-up.
    FPDSCotizacionDolar.onChange = [this] {
        if (cargado_) ConvertirPrecioMoneda();
    };
    FPMEObservaciones.onLostFocus = [this] {
        FPMEObservaciones.setText(os::upperCase(FPMEObservaciones.text()));
    };
    SCMDObservaciones.onClick = [this] { FPMEObservaciones.setFocus(); };
    g.onLeaveCell = [this](int col, int row, int nc, int nr, bool& cancel) {
        FSPRCanjeRenglon_LeaveCell(col, row, nc, nr, cancel);
    };
    g.onKeyDown = [this](int& key, int shift) { FSPRCanjeRenglon_KeyDown(key, shift); };
    g.onGridChange = [this](int col, int row) { FSPRCanjeRenglon_Change(col, row); };
    // The lines are checked on leaving the grid in the two modes that edit them, and a failed
    // check keeps the focus there. Nothing is checked while ingreso_ is false or when the user is
    // on the way to Cancel.
    g.onValidate = [this](bool& cancel) {
        if (ingreso_ && focusTarget() != &SCMDSalir && (modo_ == "A" || modo_ == "M"))
            cancel = !ValidarGrilla();
    };
    // An empty grid has no cell to activate, hence the row test.
    g.onGotFocus = [this] {
        if (ingreso_ && FSPRCanjeRenglon.maxRows() > 0)
            FSPRCanjeRenglon.setActiveCell(FSPRCanjeRenglon.activeRow(), FSPRCanjeRenglon.activeCol());
    };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    // Turns data entry on again when the button is left. With ingreso_ false, SCMDSalir_Click
    // returns without closing and the grid's validation stays off.
    SCMDGrabar.onLostFocus = [this] {
        ingreso_ = true;
        setMousePointer(ui::MousePointer::Default);
    };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDPlanilla.onClick = [this] { SCMDPlanilla_Click(); };
}

MFRMNotaCanjeRenglon::~MFRMNotaCanjeRenglon() = default;

// Accepts a single property and answers false to other names. AbrirNotaCanjeRenglon does not look
// at the answer, so a property unknown here is passed over in silence. A null value counts as
// false, and then Form_Activate loads nothing.
bool MFRMNotaCanjeRenglon::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

// The constant false lets a check show its message and fail in one statement, as in "return
// Avisar(...)".
bool MFRMNotaCanjeRenglon::Avisar(const std::string& t, const char* titulo) {
    host().msgBox(t, ui::msg::Exclamation, titulo);
    return false;
}

// Unlike Avisar, it also disables the save button: the window stays open with whatever was loaded,
// and a partly loaded note cannot be written or deleted from it.
bool MFRMNotaCanjeRenglon::FallaCarga(const std::string& t) {
    host().msgBox(t, ui::msg::Critical, kAdvertencia);
    SCMDGrabar.setEnabled(false);
    return false;
}

// Does its work once. A new note fills the campaigns and the initial fields and closes itself when
// either fails; a stored note is locked according to its mode, loaded, and kept on screen even
// when the load fails, with the save disabled.
void MFRMNotaCanjeRenglon::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Cleared before the work starts, so that another activation, for instance after a message
    // box, returns at the test above instead of loading again.
    PrimeraActivacion = false;
    // The window keeps its own copy of the mode, because the session's can change while it is
    // open: FPLICodigoCarga_Validate sets it to "S" while the grain list is shown.
    modo_ = s_.GLO_Modo;
    if (modo_ == "A") {
        setCaption("Alta de Nota de Canje");
        SCMDPlanilla.setVisible(false);
        // With 0 the combo selects the last campaign listed. Without an enabled campaign there is
        // nothing to enter, so the window hides and reports false.
        if (!LlenarComboCampania(0)) {
            s_.GLO_Respuesta = db::Value(false);
            hide();
            return;
        }
        // The result goes to GLO_Respuesta even before anything is typed; SCMDSalir_Click turns it
        // back to false when the user cancels.
        const bool bien = InicializarControles();
        s_.GLO_Respuesta = db::Value(bien);
        if (!bien) {
            SCMDGrabar.setEnabled(false);
            hide();
            return;
        }
        HabilitarControles();
        FPDTFecha.setFocus();
        return;
    }
    if (modo_ == "C") {
        setCaption("Consulta de Nota de Canje");
        SCMDGrabar.setVisible(false);
        SCMDSalir.setCaption("&Salir");
    } else if (modo_ == "B") {
        setCaption("Baja de Nota de Canje");
        SCMDGrabar.setCaption("&Borrar");
    } else {
        setCaption("Modificación de Nota de Canje");
    }
    // Locks come before the load, so a load that fails halfway still leaves the fields of a query
    // or a deletion read-only. The load then opens what a modification may edit, which is why it
    // must come second.
    HabilitarControles();
    const bool cargada = CargarNotaCanje();
    // The closed-period check needs the date and branch that the load puts in the fields, so it
    // runs after a successful load. A refusal disables the button and leaves the note on view.
    if (cargada && modo_ == "B" &&
        !grain::ValidarPeriodoCerradoKilos(
            s_, fecha(), static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str())), "B"))
        SCMDGrabar.setEnabled(false);
    // The date is read-only in a modification, so entry begins at the grain code. A deletion
    // begins on Cancel, away from the "&Borrar" button.
    if (modo_ == "M")
        FPLICodigoCarga.setFocus();
    else if (modo_ == "B")
        SCMDSalir.setFocus();
    else
        FSPRCanjeRenglon.setFocus();
}

// Takes permissions away and gives none back, so it relies on the state the constructor left. A
// new note passes through unchanged.
void MFRMNotaCanjeRenglon::HabilitarControles() {
    ui::Grid& g = FSPRCanjeRenglon;
    if (modo_ == "C" || modo_ == "B") {
        FPDTFecha.setReadOnly(true);
        FPMEObservaciones.setReadOnly(true);
        SFRMMercaderia.setEnabled(false);
        g.setOperationMode(ui::Grid::OperationMode::ReadOnly);
        return;
    }
    // The date is part of the key by which LeerNotaCanjeCabeza finds a stored note, so a
    // modification cannot retype it.
    if (modo_ == "M") FPDTFecha.setReadOnly(true);
}

// Lists the campaigns in state "A" and selects one: the given code, or the last of the list for 0.
// With 2223 and 2324 enabled, 0 selects 2324, while 2122 is added to the list and selected.
bool MFRMNotaCanjeRenglon::LlenarComboCampania(std::int32_t campania) {
    ui::ComboBox& c = MDBCCodigoCampania;
    c.clear();
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT CAM_CODIGO FROM CAMPANIAS WHERE CAM_ESTADO = 'A' ORDER BY CAM_CODIGO", {});
    for (; !rs.eof(); rs.moveNext()) {
        const long codigo = rs[0].toInt32Or(0);
        c.addItem(std::to_string(codigo), codigo);
    }
    // Tested before the note's own campaign is added, so a stored note too is refused when no
    // campaign is enabled.
    if (c.listCount() == 0) {
        host().msgBox("No Hay Campañas Habilitadas\r\n Debe Habilitar una Campaña", ui::msg::Critical,
                      kAdvertencia);
        return false;
    }
    // The campaign of a stored note may no longer be enabled and so be absent from the query.
    // Without this item the combo would have no selection and campania() would return 0.
    if (campania != 0 && c.findItemData(campania) < 0) c.addItem(std::to_string(campania), campania);
    c.setListIndex(campania != 0 ? c.findItemData(campania) : c.listCount() - 1);
    return true;
}

// Fills a new note in a fixed order: the book goes to the session, the fields are taken from the
// session, the account is read from those fields, then come the lines, and last the rate, which
// needs both date and currency. False means a message was shown, and Form_Activate hides the
// window.
bool MFRMNotaCanjeRenglon::InicializarControles() {
    business::DatosComprobante d;
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, "A",
                                              s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante,
                                              s_.GLO_UenProceso, d)) {
        FTXTComprobante.setText("");
        return Avisar("Comprobante Inexistente");
    }
    // Must come before the fields below, which read the name, letter, number and currency from the
    // session and not from `d`.
    business::PasarASesion(s_, d);
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    FPMEObservaciones.setText(d.Leyenda.toText());
    FPLISucursal.setText(std::to_string(s_.GLO_UenProceso));
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    FTXTLetracomprobante.setText(s_.GLO_LetraComprobante);
    FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroInicioTalonario));
    // Proposes the later of the two days, compared without their time. With a last generation on
    // the 10th and GLO_FechaResto on the 8th, the 10th is shown; on equal days GLO_FechaResto is
    // used.
    const db::DateTime f = s_.GLO_UltimaGeneracion.dateOnly() > s_.GLO_FechaResto.dateOnly()
                               ? s_.GLO_UltimaGeneracion
                               : s_.GLO_FechaResto;
    FPDTFecha.setText(f.ddmmyyyy());
    LlenarMonedas(s_.GLO_MonedaComprobante);
    // The account shown in the calling window goes before the session's, which serves when the
    // note is opened without a caller.
    if (Llamador) {
        FPLICodigoUENCta.setText(Llamador->get<ui::Edit>("FPLICodigoUENCta").value());
        FPLICodigoCuenta.setText(Llamador->get<ui::Edit>("FPLICodigoCuenta").value());
    } else {
        FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenCuentaComprobante));
        FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoCuentaComprobante));
    }
    if (!LeerCuenta(true)) return false;
    InicializarControlesFSPRCanjeRenglon(MarcadasLlamador());
    ActualizarCotizacion();
    return true;
}

// Gives the cell texts of each marked row in the caller's order-line grid, one inner vector per
// row. Without a caller the result is empty.
std::vector<std::vector<std::string>> MFRMNotaCanjeRenglon::MarcadasLlamador() const {
    if (!Llamador) return {};
    const ui::Grid& g = Llamador->get<ui::Grid>("FSPRPedidosRenglon");
    std::vector<std::vector<std::string>> filas;
    for (int fila : documents::FilasMarcadas(g)) filas.push_back(documents::ValoresFila(g, fila));
    return filas;
}

// The account's name, identification and VAT condition. A new note takes the mask of its kind; a
// stored one always the CUIT's.
bool MFRMNotaCanjeRenglon::LeerCuenta(bool alta) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT MAE_RAZONSOCIAL, MAE_SITUACIONIVA, MAE_CODIGOIDENTIFICACION, MAE_DNICUIT FROM "
        "MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
        {db::Value(static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()))),
         db::Value(static_cast<std::int32_t>(std::atol(FPLICodigoCuenta.value().c_str())))});
    // `alta` decides how a failure is told. In a new note Avisar is enough, since the false result
    // closes the window; a stored note stays open, so FallaCarga must also disable the save.
    if (rs.eof()) {
        if (alta)
            return Avisar("No se Puede Leer el Registro de la CUENTA indicado en el movimiento seleccionado");
        return FallaCarga("No se Puede Leer el Registro de la CUENTA indicado en el movimiento seleccionado");
    }
    FTXTNombre.setText(texto(rs["MAE_RAZONSOCIAL"]));
    const auto identificacion = static_cast<std::int16_t>(rs["MAE_CODIGOIDENTIFICACION"].toInt32Or(0));
    MostrarDNICUIT(identificacion, texto(rs["MAE_DNICUIT"]), !alta);
    db::RecordSet iva;
    s_.GLO_SQLADO.GetRS(iva, s_.GLO_ConexionADO,
                        "SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
                        {db::Value(static_cast<std::int16_t>(rs["MAE_SITUACIONIVA"].toInt32Or(0)))});
    // A null VAT condition is looked up as code 0, and the read fails unless the table has that
    // code.
    if (iva.eof()) {
        if (alta) return Avisar("Condición IVA Inexistente en Tabla");
        return FallaCarga(
            "No se Puede Leer el Registro de Condicion de Iva indicado en el movimiento seleccionado");
    }
    FTXTCondicionIVA.setText(texto(iva[0]));
    return true;
}

// Identification code 80 takes the CUIT mask of 11 digits, and other codes the mask of 9. With
// `siempreCuit` the code is still shown but does not choose the mask.
void MFRMNotaCanjeRenglon::MostrarDNICUIT(std::int16_t identificacion, const std::string& dnicuit,
                                          bool siempreCuit) {
    FPLIDNICUIT.setText(std::to_string(identificacion));
    const bool cuit = siempreCuit || identificacion == 80;
    FMSKDnicuit.setMask(cuit ? "##-########-#" : "###.###.###");
    // The mask supplies its own separators, so just the digits are kept: "11-22222222-3" becomes
    // "11222222223".
    std::string digitos;
    for (char c : dnicuit)
        if (c >= '0' && c <= '9') digitos += c;
    // An account without any digits shows the mask filled with zeros. A number shorter than the
    // mask is passed on without padding.
    FMSKDnicuit.setUnFmtText(digitos.empty() ? std::string(cuit ? 11 : 9, '0') : digitos);
}

void MFRMNotaCanjeRenglon::LlenarMonedas(std::int16_t m) {
    business::LlenarComboMonedas(treasury::ContextoMonedasSesion(s_), m, 1, false, MCBXMoneda);
}

// Looks up the rate for the date on screen. With nothing selected in the combo, moneda() would
// give 0, so the voucher's currency from the session is used instead.
void MFRMNotaCanjeRenglon::ActualizarCotizacion() {
    const business::ContextoMonedas ctx = treasury::ContextoMonedasSesion(s_);
    if (MCBXMoneda.listIndex() < 0)
        business::ActualizarCotizacionMoneda(ctx, "M", s_.GLO_MonedaComprobante, false, fecha(),
                                             FPDSCotizacionDolar, MCBXMoneda);
    else
        business::ActualizarCotizacionMoneda(ctx, "C", moneda(), false, fecha(), FPDSCotizacionDolar,
                                             MCBXMoneda);
}

// A stored note's price follows a change of the rate: in the stored currency the stored price; in
// another one the stored price at the stored rate (or that currency's rate of the note's date)
// over the typed rate, to 4 decimals.
void MFRMNotaCanjeRenglon::ConvertirPrecioMoneda() {
    // A new note has no stored price to start from; what the user typed stays.
    if (modo_ == "A") return;
    // Every conversion starts from the price as it was loaded, not from the box, so going back and
    // forth between currencies does not pile up rounding. It also means that a price typed by hand
    // is replaced at the next change of rate.
    double precio = precioGuardado_;
    if (moneda() != monedaGuardada_) {
        double r = cambioGuardado_;
        // A note saved without a rate uses its currency's rate for the note's date.
        if (r == 0)
            r = treasury::ObtenerCotizacionMoneda(s_, monedaGuardada_, fecha().yyyymmdd(), "").toDouble();
        // An empty or zero rate gives a price of 0 instead of a division by zero. For example, a
        // stored price of 150 at rate 2 becomes 100 when the typed rate is 3.
        const double tipeado = numero(FPDSCotizacionDolar.value());
        precio = tipeado == 0 ? 0 : precioGuardado_ * r / tipeado;
    }
    // Rounding to 4 decimals works by scaling: 3.33333 becomes 33333.3, then 33333, then "3.3333".
    FPDSPrecioproductor.setText(textoNumero(std::round(precio * 10000) / 10000));
}

// Checks the date of a new note. A refusal shows the message, writes a date back in the box and
// keeps the focus there.
void MFRMNotaCanjeRenglon::FPDTFecha_Validate(bool& cancel) {
    if (modo_ != "A" || focusTarget() == &SCMDSalir) return;
    const std::optional<db::DateTime> tipeada = db::DateTime::parse(FPDTFecha.text());
    // Text that is not a date is replaced by GLO_FechaResto and skips the voucher check below,
    // which runs for a parsed date.
    db::DateTime f = tipeada.value_or(s_.GLO_FechaResto);
    if (tipeada &&
        business::ValidarFechaComprobante(s_, business::PeriodosIvaSesion(s_), f, s_.GLO_UltimaGeneracion,
                                          s_.GLO_FechaResto, "N", "", modo_))
        return;
    Avisar("Se debe Ingresar una Fecha valida");
    FPDTFecha.setText(f.ddmmyyyy());
    cancel = true;
}

// Does not hold the focus: the code either exists, is replaced by one chosen in the list, or goes
// back to 0 with an empty description.
void MFRMNotaCanjeRenglon::FPLICodigoCarga_Validate(bool&) {
    // On the way to Cancel nothing is looked up, so an unknown code does not open the list window
    // just as the user leaves.
    if (focusTarget() == &SCMDSalir) return;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT CAR_DESCRIPCION FROM CARGAS WHERE CAR_CODIGO = ?",
                        {db::Value(carga())});
    if (!rs.eof()) {
        FTXTDescripcionCarga.setText(texto(rs[0]));
        return;
    }
    // The list window runs with the session in mode "S". The previous mode is put back right after
    // it, whether or not the window could be opened, because other code reads the same session
    // field.
    const std::string modo = s_.GLO_Modo;
    s_.GLO_Modo = "S";
    forms::Apertura a{s_, "MFRMGrillaCargas"};
    a.llamador = this;
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    const bool abierta = forms::AbrirFormularioOAvisar(a);
    s_.GLO_Modo = modo;
    // A chosen code of 0 counts as no choice.
    if (abierta && s_.GLO_CargaElegida != 0) {
        FPLICodigoCarga.setText(std::to_string(s_.GLO_CargaElegida));
        FTXTDescripcionCarga.setText(s_.GLO_DescripcionElegida);
    } else {
        FPLICodigoCarga.setText("0");
        FTXTDescripcionCarga.setText("");
    }
}

// An unknown place goes back to 0 with an empty description, without a message here and without
// holding the focus.
void MFRMNotaCanjeRenglon::FPLICodigoPlazaVenta_Validate(bool&) {
    if (focusTarget() == &SCMDSalir) return;
    db::RecordSet rs;
    const auto plaza = static_cast<std::int16_t>(std::atoi(FPLICodigoPlazaVenta.value().c_str()));
    // Both conditions are needed, since the description is read from the row the check leaves in
    // `rs`.
    if (business::ValidarPlazaVenta(s_, plaza, "V", rs) && !rs.eof()) {
        FTXTDescripcionPlazaVenta.setText(texto(rs["PLA_DESCRIPCION"]));
        return;
    }
    FPLICodigoPlazaVenta.setText("0");
    FTXTDescripcionPlazaVenta.setText("");
}

// The stored note's header row, of the document key the session holds; false (said) when it is gone.
bool MFRMNotaCanjeRenglon::LeerNotaCanjeCabeza(const business::ClaveDocumento& k) {
    // The key includes the account and the date besides the document number. The row stays in the
    // member cabeza_, which CargarNotaCanje reads and SCMDSalir_Click releases.
    s_.GLO_SQLADO.GetRS(
        cabeza_, s_.GLO_ConexionADO,
        "SELECT * FROM NOTACANJECABEZA WHERE CNC_TIPOCOMPROBANTE = ? AND CNC_CODIGOCOMPROBANTE = ? "
        "AND CNC_LETRACOMPROBANTE = ? AND CNC_SUCURSALCOMPROBANTE = ? AND CNC_NUMEROCOMPROBANTE = ? "
        "AND CNC_CODIGOUENCTA = ? AND CNC_CODIGOMAE = ? AND CNC_FECHA = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
         db::Value(k.Fecha.dateOnly())});
    if (cabeza_.eof()) return FallaCarga("No se Puede Leer el Registro de la Base");
    return true;
}

// Loads header, lines, book, account and total, in that order. A failure returns at once with the
// save disabled and cargado_ still false, so the currency and rate handlers stay idle over a
// partly loaded note.
bool MFRMNotaCanjeRenglon::CargarNotaCanje() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    if (!LeerNotaCanjeCabeza(k)) return false;
    const db::RecordSet& c = cabeza_;
    FTXTCodigoComprobante.setText(k.Codigo);
    FTXTLetracomprobante.setText(k.Letra);
    FPLISucursal.setText(std::to_string(k.Sucursal));
    FPLINumeroComprobante.setText(std::to_string(k.Numero));
    FPDTFecha.setText(k.Fecha.ddmmyyyy());
    FPLICodigoUENCta.setText(std::to_string(k.UenCuenta));
    FPLICodigoCuenta.setText(std::to_string(k.CodigoCuenta));
    cargaGuardada_ = static_cast<std::int16_t>(c["CNC_CARGA"].toInt32Or(0));
    campaniaGuardada_ = static_cast<std::int16_t>(c["CNC_CAMPANIA"].toInt32Or(0));
    FPLICodigoCarga.setText(std::to_string(cargaGuardada_));
    db::RecordSet car;
    s_.GLO_SQLADO.GetRS(car, s_.GLO_ConexionADO, "SELECT CAR_DESCRIPCION FROM CARGAS WHERE CAR_CODIGO = ?",
                        {db::Value(cargaGuardada_)});
    // A missing grain is a warning and not a failed load: the code is blanked and the rest of the
    // note still loads.
    if (car.eof()) {
        Avisar("La carga indicada en la Nota de Canje no existe");
        FPLICodigoCarga.setText("");
        FTXTDescripcionCarga.setText("");
    } else {
        FTXTDescripcionCarga.setText(texto(car[0]));
    }
    if (!LlenarComboCampania(campaniaGuardada_)) return FallaCarga("No Hay Campañas Habilitadas");
    // Price, rate and currency as stored are the fixed base from which ConvertirPrecioMoneda
    // works, so they are kept apart from the boxes.
    precioGuardado_ = c["CNC_PRECIO"].toDoubleOr(0);
    cambioGuardado_ = c["CNC_CAMBIO"].toDoubleOr(0);
    monedaGuardada_ = static_cast<std::int16_t>(c["CNC_MONEDA"].toInt32Or(0));
    FPDSPrecioproductor.setText(textoNumero(precioGuardado_));
    // The tag keeps the loaded price as text while the box can change.
    FPDSPrecioproductor.setTag(textoNumero(precioGuardado_));
    LlenarMonedas(s_.GLO_MonedaComprobante == 0 ? monedaGuardada_ : monedaGuardada_);
    const std::int16_t pesos =
        static_cast<std::int16_t>(treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
    // The rate is opened for typing in a modification of a note whose currency is not the one the
    // parameter names as pesos. The test reads the combo, so it has to follow the filling of the
    // currencies.
    if (moneda() != pesos && modo_ == "M") {
        FPDSCotizacionDolar.setReadOnly(false);
        FPDSCotizacionDolar.setBackColor(ui::colors::White);
    }
    // The saved rate is shown, not the one a new look-up would give. Since cargado_ is false,
    // writing it does not recalculate the price.
    FPDSCotizacionDolar.setText(textoNumero(cambioGuardado_));
    const auto plaza = static_cast<std::int16_t>(c["CNC_PLAZAVENTA"].toInt32Or(0));
    FPLICodigoPlazaVenta.setText(std::to_string(plaza));
    db::RecordSet pla;
    // A place that no longer exists leaves the description empty and does not stop the load.
    FTXTDescripcionPlazaVenta.setText(
        business::ValidarPlazaVenta(s_, plaza, "L", pla) && !pla.eof() ? texto(pla["PLA_DESCRIPCION"]) : "");
    FPMEObservaciones.setText(texto(c["CNC_OBSERVACIONES"]));

    // The lines, with the article's package and unit; in delete mode the application row of each.
    const bool baja = modo_ == "B";
    // The article, unit and package come through left joins, so a line whose article is gone from
    // its table is still listed, with those texts blank.
    std::string sql =
        "SELECT R.*, A.ART_DESCRIPCION, A.ART_ENVASECONTENIDO, A.ART_CANTIDADENVASE, E.ENV_DESCRIPCION, "
        "U.UNI_ABREVIATURA";
    // These two columns depend on the join added further down for the same mode. The row loop
    // reads them under the same `baja` test, because in the other modes the result does not
    // contain them.
    if (baja) sql += ", F.ARF_FACTURATIPO, F.TRA_IDENTIFICACION AS ARF_ID";
    sql +=
        " FROM NOTACANJERENGLON R LEFT JOIN ARTICULOS A ON A.ART_RUBRO = R.RNC_RUBRO AND A.ART_SUBRUBRO = "
        "R.RNC_SUBRUBRO AND A.ART_ARTICULO = R.RNC_ARTICULO LEFT JOIN UNIDADES U ON U.UNI_CODIGO = "
        "A.ART_UNIDAD "
        "LEFT JOIN ENVASES E ON E.ENV_CODIGO = A.ART_TIPOENVASE";
    if (baja)
        // The line's application row: its barter side while not invoiced (the invoice part holds the
        // note), or the barter columns once an invoice took it up.
        sql +=
            " LEFT JOIN APLIFACVTAREMITO F ON F.ARF_REMITOENTSAL = R.RNC_REMITOENTRADASALIDA AND "
            "F.ARF_REMITOTIPO = "
            "R.RNC_REMITOTIPO AND F.ARF_REMITOCODIGO = R.RNC_REMITOCODIGO AND F.ARF_REMITOLETRA = "
            "R.RNC_REMITOLETRA "
            "AND F.ARF_REMITOSUCURSAL = R.RNC_REMITOSUCURSAL AND F.ARF_REMITONUMERO = R.RNC_REMITONUMERO AND "
            "F.ARF_REMITORENGLON = R.RNC_REMITORENGLON AND F.ARF_REMITOFECHA = R.RNC_REMITOFECHA AND "
            "((F.ARF_NKTIPO = "
            "R.RNC_TIPOCOMPROBANTE AND F.ARF_NKCODIGO = R.RNC_CODIGOCOMPROBANTE AND F.ARF_NKLETRA = "
            "R.RNC_LETRACOMPROBANTE AND F.ARF_NKSUCURSAL = R.RNC_SUCURSALCOMPROBANTE AND F.ARF_NKNUMERO = "
            "R.RNC_NUMEROCOMPROBANTE AND F.ARF_NKRENGLON = R.RNC_NUMERORENGLON AND F.ARF_NKFECHA = "
            "R.RNC_FECHA) OR "
            "(F.ARF_FACTURATIPO = R.RNC_TIPOCOMPROBANTE AND F.ARF_FACTURACODIGO = R.RNC_CODIGOCOMPROBANTE "
            "AND "
            "F.ARF_FACTURALETRA = R.RNC_LETRACOMPROBANTE AND F.ARF_FACTURASUCURSAL = "
            "R.RNC_SUCURSALCOMPROBANTE AND "
            "F.ARF_FACTURANUMERO = R.RNC_NUMEROCOMPROBANTE AND F.ARF_FACTURARENGLON = R.RNC_NUMERORENGLON "
            "AND "
            "F.ARF_FACTURAFECHA = R.RNC_FECHA))";
    // Lines are filtered by the header's full key and sorted by line number, which fixes their
    // order in the grid.
    sql +=
        " WHERE R.RNC_TIPOCOMPROBANTE = ? AND R.RNC_CODIGOCOMPROBANTE = ? AND R.RNC_LETRACOMPROBANTE = ? AND "
        "R.RNC_SUCURSALCOMPROBANTE = ? AND R.RNC_NUMEROCOMPROBANTE = ? AND R.RNC_CODIGOUENCTA = ? AND "
        "R.RNC_CODIGOMAE = ? AND R.RNC_FECHA = ? ORDER BY R.RNC_NUMERORENGLON";
    db::RecordSet r;
    s_.GLO_SQLADO.GetRS(r, s_.GLO_ConexionADO, sql,
                        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
                         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
                         db::Value(k.Fecha.dateOnly())});
    // A note without lines counts as a failed load.
    if (r.eof()) return FallaCarga("No se Pueden Leer los renglones del movimiento seleccionado");
    ui::Grid& g = FSPRCanjeRenglon;
    // Data entry is off while the rows are written, which keeps the grid's validate and focus
    // handlers from acting on half-filled rows. No return lies between here and the line that
    // turns it on again.
    ingreso_ = false;
    g.setMaxRows(0);
    for (int fila = 1; !r.eof(); r.moveNext(), ++fila) {
        g.setMaxRows(fila);
        // Content type "E" means the line is counted in packages: it shows the package's name and
        // its content. Otherwise it shows the unit's abbreviation and a content of 1.
        const bool envase = texto(r["ART_ENVASECONTENIDO"]) == "E";
        g.setValue(fila, ColPedido,
                   claveLinea(r["RNC_PEDIDOCODIGO"], r["RNC_PEDIDOSUCURSAL"], r["RNC_PEDIDONUMERO"],
                              r["RNC_PEDIDORENGLON"]));
        g.setValue(fila, ColRemito,
                   claveLinea(r["RNC_REMITOCODIGO"], r["RNC_REMITOSUCURSAL"], r["RNC_REMITONUMERO"],
                              r["RNC_REMITORENGLON"]));
        g.setValue(fila, ColRubro, texto(r["RNC_RUBRO"]));
        g.setValue(fila, ColArticulo, texto(r["RNC_ARTICULO"]));
        g.setValue(fila, ColDescripcion,
                   "(" + texto(r["RNC_RUBRO"]) + "-" + ceros(r["RNC_ARTICULO"].toInt32Or(0), 6) + ") " +
                       texto(r["ART_DESCRIPCION"]));
        g.setValue(fila, ColEntregado, "0");
        g.setValue(fila, ColCanje, textoNumero(r["RNC_CANTIDAD"].toDoubleOr(0)));
        g.setValue(fila, ColUnidad, envase ? texto(r["ENV_DESCRIPCION"]) : texto(r["UNI_ABREVIATURA"]));
        const double contenido = envase ? r["ART_CANTIDADENVASE"].toDoubleOr(0) : 1;
        // A null or zero package content is shown as 1: a package of 50 gives "50", one without
        // content "1".
        g.setValue(fila, ColCantidadEnvase, textoNumero(contenido == 0 ? 1 : contenido));
        g.setValue(fila, ColRelacion, textoNumero(r["RNC_RELACIONCANJE"].toDoubleOr(0)));
        const std::optional<db::DateTime> f = db::DateTime::parse(texto(r["RNC_FECHA"]));
        g.setValue(fila, ColFecha, f ? f->ddmmyyyy() : "");
        // For a stored note the hidden delivery-note columns carry the barter note's own key and
        // line number. The real delivery note appears just in the joined text of ColRemito.
        g.setValue(fila, ColRemitoTipo, k.Tipo);
        g.setValue(fila, ColRemitoCodigo, k.Codigo);
        g.setValue(fila, ColRemitoLetra, k.Letra);
        g.setValue(fila, ColRemitoSucursal, std::to_string(k.Sucursal));
        g.setValue(fila, ColRemitoNumero, std::to_string(k.Numero));
        g.setValue(fila, ColRemitoRenglon, texto(r["RNC_NUMERORENGLON"]));
        // In a deletion this cell holds the invoice type of the line's application row, and the
        // next one that row's identification. Both are empty when the join found no row; in the
        // other modes the identification is the line number.
        g.setValue(fila, ColPedidoTipo, baja ? texto(r["ARF_FACTURATIPO"]) : "");
        g.setValue(fila, ColIdentificacion, baja ? texto(r["ARF_ID"]) : texto(r["RNC_NUMERORENGLON"]));
        g.setValue(fila, ColAccion, "C");
        // Takes the row number alone, so it runs once the quantity, content and relation of that
        // row are in their cells.
        FormulaDevolver(fila);
        // Only the relation of a stored line changes.
        if (modo_ == "M") g.setLock(ui::Block::cell(fila, ColRelacion), false);
    }
    ingreso_ = true;

    business::DatosComprobante d;
    // The stored letter goes in with `d`, since the call has no separate argument for it.
    d.Letra = k.Letra;
    if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, modo_,
                                              k.Tipo, k.Codigo, s_.GLO_UenProceso, d))
        return FallaCarga(
            "No se Puede Leer el Registro de Código Comprobante indicado en el movimiento seleccionado");
    business::PasarASesion(s_, d);
    // The note's key goes to the session after the book's data, so that where both write the same
    // field the key of this note remains.
    business::ClaveASesion(s_, k);
    FTXTComprobante.setText(s_.GLO_DenominacionComprobante);
    if (!LeerCuenta(false)) return false;
    // Needs all the lines in the grid.
    CalcularTotal();
    // Checked once the lines and their application data are in place. A refusal counts as a failed
    // load, so Form_Activate skips the closed-period check.
    if (modo_ == "B" && !Controlo_FactibilidadBaja())
        return FallaCarga("No se Puede Borrar porque se encuentra Facturado");
    // Planilla: shown when the templates' folder holds a workbook.
    bool hayPlanillas = false;
    // With the error code the iteration does not throw: a missing or unreadable folder ends the
    // loop, and the button stays hidden.
    std::error_code ec;
    const std::filesystem::path carpeta = std::filesystem::path(s_.GLO_Path) / "Plantillas";
    for (std::filesystem::directory_iterator i(carpeta, ec), fin; !ec && i != fin; i.increment(ec)) {
        const std::string ext = os::upperCase(i->path().extension().string());
        // Comparing the start of the capitalised extension accepts ".xls", ".xlsx" and ".xlsm" in
        // either case.
        if (ext.rfind(".XL", 0) == 0) hayPlanillas = true;
    }
    SCMDPlanilla.setVisible(hayPlanillas);
    // Set last, because from here on a change of currency or rate recalculates the price.
    cargado_ = true;
    return true;
}

// Sends the focus where Form_Activate puts it for the same mode, so tabbing past the buttons
// starts the round again.
void MFRMNotaCanjeRenglon::Auxiliar_GotFocus() {
    if (modo_ == "A")
        FPDTFecha.setFocus();
    else if (modo_ == "M")
        FPLICodigoCarga.setFocus();
    else if (modo_ == "C")
        FSPRCanjeRenglon.setFocus();
    else
        SCMDSalir.setFocus();
}

// Closes without saving. Confirmation is asked in a new note that can still be saved; if the user
// declines, the focus goes back to the lines and nothing changes.
void MFRMNotaCanjeRenglon::SCMDSalir_Click() {
    if (!ingreso_) return;
    if (modo_ == "A" && SCMDGrabar.enabled() && !forms::ConfirmarDescartarModificaciones(host())) {
        FSPRCanjeRenglon.setFocus();
        return;
    }
    if (modo_ != "A") cabeza_ = db::RecordSet();
    // AbrirNotaCanjeRenglon passes this value to the caller once the window is hidden, so false is
    // how a cancelled note is reported.
    s_.GLO_Respuesta = db::Value(false);
    hide();
}

// A code beyond what a grain code can be reads as -1, a grain that does not exist (the look-up finds none
// and the save names it), never as the grain a 16-bit cast would wrap it to.
std::int16_t MFRMNotaCanjeRenglon::carga() const {
    // Read in a wider type so the range can be tested before narrowing: 70000 would wrap to 4464,
    // which could be an existing grain. An empty box reads as 0.
    const long long v = std::atoll(FPLICodigoCarga.value().c_str());
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max()
               ? static_cast<std::int16_t>(v)
               : std::int16_t{-1};
}

std::int16_t MFRMNotaCanjeRenglon::campania() const {
    // No selection gives 0, the value LlenarComboCampania takes as "no campaign given".
    const int i = MDBCCodigoCampania.listIndex();
    return i < 0 ? 0 : static_cast<std::int16_t>(MDBCCodigoCampania.itemData(i));
}

std::int16_t MFRMNotaCanjeRenglon::moneda() const {
    // No selection gives 0. The item data hold the currency's code, so the position in the list
    // does not matter.
    const int i = MCBXMoneda.listIndex();
    return i < 0 ? 0 : static_cast<std::int16_t>(MCBXMoneda.itemData(i));
}

db::DateTime MFRMNotaCanjeRenglon::fecha() const {
    // Text that is not a date falls back to GLO_FechaResto, so callers get a usable day with no
    // time part, even while the box is being edited.
    return db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto).dateOnly();
}

// The properties and the caller must be set before showModal, because the first activation tests
// PrimeraActivacion and reads the account and marked lines from Llamador. The answer is copied
// from the session after the window closes and before it is unloaded.
void AbrirNotaCanjeRenglon(forms::Apertura& a) {
    MFRMNotaCanjeRenglon f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.Llamador = a.llamador;
    f.showModal();
    a.resultado["GLO_Respuesta"] = a.sesion.GLO_Respuesta;
    f.unload();
}

}  // namespace grain::barter_note
