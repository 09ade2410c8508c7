/*
 * Builds the voucher window and drives it from opening to closing; the session supplies the mode,
 * document key and point of sale. The opener creates the form, hands it the caller and the named
 * properties, and shows it modally, and the first activation then branches on the mode. Adding
 * loads the book, then the date, order lines and account, and last the plan. Viewing and deleting
 * read a stored voucher instead. The account fields follow the current grid row. Leaving without
 * saving goes through the cancel handler, which reports false in GLO_Respuesta and hides the form;
 * unloading is left to the opener.
 */
#include "grain/input_application/MFRMAplicacionInsumos.h"

#include "business/Monedas.h"
#include "business/ValidarControlesGeneral.h"
#include "data/FuncionesAPIs.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"

#include <cstdlib>
#include <initializer_list>

namespace grain::input_application {
namespace {

using db::Value;

constexpr const char* kFormulario = "MFRMAplicacionInsumos";
constexpr const char* kAtencion = "Atención";

// Empty or non-numeric text reads as 0, so an account field that was never filled compares as
// account 0.
std::int32_t entero(const ui::Edit& e) {
    return static_cast<std::int32_t>(std::atol(os::Trim(e.value()).c_str()));
}

}  // namespace

// The letter decides first, and the type and the option count only for "D" and "H". ("D", "NK",
// false) gives "F", ("H", "RP", false) gives "R", and ("H", "RP", true) gives "F".
std::string ObtenerLadoAplicacion(const std::string& letra, const std::string& tipo,
                                  bool notaCreditoDevolucion) {
    const std::string l = os::Trim(letra);
    if (l == "E" || l == "S") return "F";
    if (l == "D" || l == "H") return os::Trim(tipo) == "NK" || notaCreditoDevolucion ? "F" : "R";
    return "";
}

std::string LetraEspejo(const std::string& letra) {
    const std::string l = os::Trim(letra);
    return l == "E" ? "S" : l == "S" ? "E" : l == "D" ? "H" : l == "H" ? "D" : "";
}

// Only sets up controls and handlers and reads nothing from the database: the mode and the
// opener's properties are not in place yet, so that work waits for Form_Activate.
MFRMAplicacionInsumos::MFRMAplicacionInsumos(data::Session& s) : ui::Form(s.host, kFormulario), s_(s) {
    setCaption("Novedades de Facturación");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };
    MLBLComprobante.setCaption("Comprobante");
    MLBLCodigo.setCaption("Código");
    MLBLLetra.setCaption("Letra");
    MLBLSucursal.setCaption("Sucursal");
    MLBLNumero.setCaption("Número");
    MLBLFecha.setCaption("Fecha");
    MLBLCuenta.setCaption("Cuenta");
    SCMDObservaciones.setCaption("&Observaciones");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Cancelar");
    FPLISucursal.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLICodigoUENCta.setRange("0", "99");
    FPLICodigoCuenta.setRange("0", "999999");
    FTXTComprobante.setWidthChars(30);
    FTXTCodigoComprobante.setWidthChars(6);
    FTXTLetracomprobante.setWidthChars(2);
    FTXTNombre.setWidthChars(52);
    FPMEObservaciones.setWidthChars(60);
    // The voucher and its account come from the book and the order lines: the point of sale, the date
    // and the observations are the user's.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTComprobante, &FTXTCodigoComprobante,
                                                        &FTXTLetracomprobante, &FPLINumeroComprobante,
                                                        &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre}) {
        e->setReadOnly(true);
        e->setBackColor(ui::colors::ReadOnlyGreen);
    }
    Auxiliar.setVisible(false);

    ui::Grid& g = FSPRFacturaAplicacion;
    g.setMaxCols(AplColumnas);
    const char* titulos[] = {"Pedido",
                             "Fecha",
                             "Comprobante",
                             "Fecha",
                             "Articulo",
                             "Descripción",
                             "Cantidad",
                             "Unidad",
                             "Tp.",
                             "Có.",
                             "L",
                             "Suc.",
                             "Pedido",
                             "Rg.",
                             "Ent. / Sal. RM/NK",
                             "Tipo  RM/NK",
                             "Código RM/NK",
                             "Letra RM/NK",
                             "Sucursal RM/NK",
                             "Número RM/NK",
                             "Renglon RM/NK",
                             "Rb",
                             "Identificación",
                             "UEN Cuenta",
                             "Codigo Cuenta",
                             "Renglon"};
    // Grid columns count from 1 and the array from 0. The titles must stay in the order of
    // ColumnaAplicacion and number exactly AplColumnas, or this loop reads past the array.
    for (int c = 1; c <= AplColumnas; ++c) g.setColumnHeader(c, titulos[c - 1]);
    g.setColWidthChars(AplPedido, 14);
    g.setColWidthChars(AplFechaPedido, 10);
    g.setColWidthChars(AplComprobante, 18);
    g.setColWidthChars(AplFechaComprobante, 10);
    g.setColWidthChars(AplDescripcion, 30);
    g.setColWidthChars(AplCantidad, 11);
    // This format is shared: the quantity columns of both sides of the plan grid take it further
    // down.
    ui::CellFormat cantidad;
    cantidad.type = ui::CellType::Number;
    cantidad.decimals = 2;
    cantidad.alignment = ui::Alignment::Right;
    g.setColumnFormat(AplCantidad, cantidad);
    // The keys the texts of columns 1 and 3 show already: kept, out of sight.
    for (int c = AplPedidoTipo; c <= AplColumnas; ++c) g.setColHidden(c, true);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    g.setMaxRows(0);
    g.setVisibleRows(14);

    ui::Grid& p = FSPRAplicado;
    p.setMaxCols(PlnColumnas);
    const char* plan[] = {"Pedido",     "Fecha",           "Comprobante",  "Fecha",    "Id",
                          "Cantidad",   "Accion",          "Comprobante",  "Fecha",    "Id",
                          "Cantidad",   "Accion",          "PED Tip",      "Có.",      "L",
                          "Suc.",       "Numero",          "Rg.",          "Fecha",    "CBTE POS EntSal",
                          "Tipo",       "Código",          "Letra",        "Sucursal", "Número",
                          "Renglon",    "CBTE NEG EntSal", "Tipo",         "Codigo",   "Letra",
                          "Sucursal",   "Numero",          "Renglon",      "Rb",       "Articulo",
                          "UEN Cuenta", "Codigo Cuenta",   "Repite Pedido"};
    // The same pairing as above, against ColumnaPlan: a column added to the enum needs its title
    // at the same position here.
    for (int c = 1; c <= PlnColumnas; ++c) p.setColumnHeader(c, plan[c - 1]);
    // The order ("NV-01-000101/1") and each side's voucher ("RP-0001-00000002/1") as wide as they
    // show: both sides' quantity and action in view on a 1024 screen.
    p.setColWidthChars(PlnPedido, 14);
    p.setColWidthChars(PlnFechaPedido, 10);
    // Both sides have the same five-field layout, so one loop formats them from their first
    // column: the quantity falls in column 3 + 3 = 6 on the positive side and 8 + 3 = 11 on the
    // negative one.
    for (int lado : {PlnPositivo, PlnNegativo}) {
        p.setColumnFormat(lado + kLadoCantidad, cantidad);
        p.setColWidthChars(lado + kLadoComprobante, 16);
        p.setColWidthChars(lado + kLadoFecha, 10);
        p.setColWidthChars(lado + kLadoId, 4);
        p.setColWidthChars(lado + kLadoCantidad, 9);
        p.setColWidthChars(lado + kLadoAccion, 5);
    }
    for (int c = PlnPedidoTipo; c <= PlnColumnas; ++c) p.setColHidden(c, true);
    p.setOperationMode(ui::Grid::OperationMode::RowMode);
    p.setColsFrozen(PlnFechaPedido);
    p.setMaxRows(0);
    p.setVisibleRows(14);
    // A point smaller than the window's other fields, both sides of twelve columns whole.
    p.setFont({.size = 7});
    p.setVisible(false);
    p.setLock(ui::Block::all(), true);

    // Rows 1 to 6 go to the control that leads each line, and the two grids have a row to
    // themselves. The buttons take row 100, after all of these.
    int fila = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MLBLComprobante, &MLBLLetra, &MLBLCuenta,
                                             &FSPRFacturaAplicacion, &FSPRAplicado, &SCMDObservaciones})
        c->setLayoutRow(++fila);
    putInRow({&MLBLComprobante, &FTXTComprobante, &MLBLCodigo, &FTXTCodigoComprobante});
    putInRow({&MLBLLetra, &FTXTLetracomprobante, &MLBLSucursal, &FPLISucursal, &MLBLNumero,
              &FPLINumeroComprobante, &MLBLFecha, &FPDTFecha});
    putInRow({&MLBLCuenta, &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&SCMDObservaciones, &FPMEObservaciones, &Auxiliar});
    SCMDGrabar.setLayoutRow(100);
    SCMDSalir.setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    SCMDObservaciones.onClick = [this] { FPMEObservaciones.setFocus(); };
    Auxiliar.onGotFocus = [this] { FSPRFacturaAplicacion.setFocus(); };
    // Typed text becomes upper case only when the field loses focus; the text loaded from the book
    // or from a stored voucher stays as it came until then.
    FPMEObservaciones.onLostFocus = [this] {
        FPMEObservaciones.setText(os::upperCase(FPMEObservaciones.text()));
    };
    FPDTFecha.onValidate = [this](bool& cancel) { FPDTFecha_Validate(cancel); };
    // Only the row left and the row entered are passed on: the account depends on the row, so a
    // move between columns changes nothing.
    FSPRFacturaAplicacion.onLeaveCell = [this](int, int fila, int, int nueva, bool&) {
        FSPRFacturaAplicacion_LeaveCell(fila, nueva);
    };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// PrimeraActivacion starts false and has to arrive as true from the opener; without it
// Form_Activate returns at once and the window stays unfilled. Names must match exactly, upper and
// lower case included.
bool MFRMAplicacionInsumos::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = v.toBoolOr(false);
    else if (nombre == "AplicaNotaCreditoDevolucion")
        AplicaNotaCreditoDevolucion = v.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMAplicacionInsumos::limpiarCotizacion() {
    business::MostrarCotizacion(treasury::ContextoMonedasSesion(s_), false, 0, s_.GLO_FechaResto);
}

// The book of the voucher to issue at the process's point of sale; a code without one closes the form.
bool MFRMAplicacionInsumos::PrepararComprobante() {
    // Rows are cleared before the book is looked up, so a refused code leaves no order lines
    // behind.
    FSPRFacturaAplicacion.setMaxRows(0);
    FPLISucursal.setText(std::to_string(s_.GLO_UenProceso));
    business::DatosComprobante d;
    // The false handed to the guard is the result of a failed read, so a database error and a code
    // without a book both take the branch below.
    const bool hay = forms::ConManejoError(host(), false, [&] {
        return business::CargarTalonarioComprobante(
            s_, treasury::ParametrosContablesSesion(s_), &reportesPropios_.obtener(s_, Reportes), "A",
            s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante, s_.GLO_UenProceso, d);
    });
    if (!hay) {
        FTXTComprobante.setText("");
        host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
        SCMDGrabar.setEnabled(false);
        s_.GLO_Respuesta = Value(false);
        return false;
    }
    // Must come before the number is shown: that field reads GLO_NumeroInicioTalonario from the
    // session, while the name, letter and legend come straight from d.
    business::PasarASesion(s_, d);
    FTXTComprobante.setText(d.Denominacion);
    FTXTCodigoComprobante.setText(s_.GLO_CodigoComprobante);
    FTXTLetracomprobante.setText(d.Letra);
    FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroInicioTalonario));
    FPMEObservaciones.setText(d.Leyenda.toText());
    return true;
}

// The row is read into a local record set and moved to RsCuenta only after validation, so a
// refused account changes neither the fields nor RsCuenta.
bool MFRMAplicacionInsumos::mostrarCuenta(std::int16_t uen, std::int32_t cuenta) {
    db::RecordSet rs;
    const bool valida = forms::ConManejoError(
        host(), false, [&] { return business::ValidarCuenta(s_, uen, cuenta, "L", "C", rs); });
    if (!valida) return false;
    RsCuenta = rs;
    FPLICodigoUENCta.setText(std::to_string(uen));
    FPLICodigoCuenta.setText(std::to_string(cuenta));
    // An empty result, a missing column and a null name all show as an empty name instead of
    // failing.
    FTXTNombre.setText(!rs.eof() && rs.hasColumn("MAE_RAZONSOCIAL") && !rs["MAE_RAZONSOCIAL"].isNull()
                           ? os::Trim(rs["MAE_RAZONSOCIAL"].toText())
                           : "");
    return true;
}

bool MFRMAplicacionInsumos::InicializarControles() {
    // Both dates are compared without their time and the later one is proposed: a last generation
    // of 31/05 and a rest date of 15/06 give 15/06.
    const db::DateTime ultima = s_.GLO_UltimaGeneracion.dateOnly();
    const db::DateTime resto = s_.GLO_FechaResto.dateOnly();
    FPDTFecha.setText((ultima > resto ? ultima : resto).ddmmyyyy());
    InicializarGrilla();
    const ui::Grid& g = FSPRFacturaAplicacion;
    // The account is taken from row 1, so the grid has to be filled first; without rows there is
    // no account to show.
    if (g.maxRows() == 0) return false;
    return mostrarCuenta(static_cast<std::int16_t>(std::atoi(g.value(1, AplUenCuenta).c_str())),
                         std::atoi(g.value(1, AplCodigoCuenta).c_str()));
}

// Leaving a row shows its account; another account is validated first and a refused one leaves the
// fields as they were.
void MFRMAplicacionInsumos::FSPRFacturaAplicacion_LeaveCell(int fila, int nuevaFila) {
    const ui::Grid& g = FSPRFacturaAplicacion;
    // A new row below 1 means that no data row is being entered, and the upper limit guards
    // against a row that no longer exists.
    if (nuevaFila < 1 || nuevaFila == fila || nuevaFila > g.maxRows()) return;
    const auto uen = static_cast<std::int16_t>(std::atoi(g.value(nuevaFila, AplUenCuenta).c_str()));
    const std::int32_t cuenta = std::atoi(g.value(nuevaFila, AplCodigoCuenta).c_str());
    // Compared with the account on screen, so moving among lines of one account runs no
    // validation. A refused account never reaches the fields, so entering its row again validates
    // it again.
    if (uen == entero(FPLICodigoUENCta) && cuenta == entero(FPLICodigoCuenta)) return;
    mostrarCuenta(uen, cuenta);
}

void MFRMAplicacionInsumos::FPDTFecha_Validate(bool& cancel) {
    // A read-only date, as in view and delete modes, passes unchecked; otherwise an empty or
    // impossible date keeps the focus in the field.
    if (FPDTFecha.readOnly() || (!FPDTFecha.isEmpty() && FPDTFecha.isValidDate())) return;
    host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, kAtencion);
    cancel = true;
}

// Point of sale, date and observations can be edited only in mode "A". The order-line grid is
// locked in all modes, since its rows come from the selection or from the stored voucher.
void MFRMAplicacionInsumos::HabilitarControles() {
    const bool alta = ModoOperacion == "A";
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLISucursal, &FPDTFecha, &FPMEObservaciones}) {
        e->setReadOnly(!alta);
        if (!alta) e->setBackColor(ui::colors::ReadOnlyGreen);
    }
    FSPRFacturaAplicacion.setLock(ui::Block::all(), true);
}

void MFRMAplicacionInsumos::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Cleared before any work, because a message box or another window can activate the form again
    // while it is still loading.
    PrimeraActivacion = false;
    ModoOperacion = s_.GLO_Modo;
    if (ModoOperacion == "A") {
        if (!PrepararComprobante()) {
            hide();
            return;
        }
        InicializarControles();
    }
    HabilitarControles();
    if (ModoOperacion == "A") {
        setCaption("Alta de Comprobante: " + FTXTComprobante.text());
        // A plan that does not balance cannot be saved: the form closes without asking.
        if (!ArmarAplicaciones()) {
            // Disabling the save button first is what suppresses the question: SCMDSalir_Click
            // asks for confirmation only while that button is enabled.
            SCMDGrabar.setEnabled(false);
            SCMDSalir_Click();
        }
        return;
    }
    // Any mode other than "A" and "B" is treated as a view.
    setCaption(ModoOperacion == "B" ? "Baja de Comprobante" : "Consulta de Comprobante");
    const bool leido = CargarComprobante();
    // CargarComprobante hides the form itself when the voucher code has no description row, and
    // there is then nothing left to enable or focus.
    if (!isVisible()) return;
    // In a view the button stays disabled; in a deletion it is enabled only if the whole load
    // succeeded.
    SCMDGrabar.setEnabled(leido && ModoOperacion == "B");
    if (ModoOperacion == "B") SCMDGrabar.setCaption("&Borrar");
    SCMDSalir.setFocus();
}

void MFRMAplicacionInsumos::SCMDSalir_Click() {
    // Only an add that can still be saved has changes to lose. When the user decides to stay, the
    // focus returns to the grid and GLO_Respuesta is not touched.
    if (ModoOperacion == "A" && SCMDGrabar.enabled() && !forms::ConfirmarDescartarModificaciones(host())) {
        FSPRFacturaAplicacion.setFocus();
        return;
    }
    s_.GLO_Respuesta = Value(false);
    hide();
}

void MFRMAplicacionInsumos::Form_Unload() {
    limpiarCotizacion();
}

void AbrirAplicacionInsumos(forms::Apertura& a) {
    // The form lives on this function's stack. Caller and properties must be set before showModal,
    // because the first activation reads them; unload afterwards runs Form_Unload, which resets
    // the displayed exchange rate.
    MFRMAplicacionInsumos f(a.sesion);
    f.Llamador = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace grain::input_application
