/*
 * Lets the user split one amount among the farm's own accounts, subaccounts and expense concepts,
 * and hands the shares back as DistribucionEP lines. MostrarDistribucionEP fills the form's
 * parameters and shows it modally; the first activation loads the lists and the stored shares into
 * the grid. From then on the grid is the working copy: shares are added and deleted there, and the
 * caller's vector changes when the user accepts with totals that match. The fields depend on each
 * other in order: the voucher code and the account decide the subaccounts offered, and the concept
 * has to be looked up before a share can be added. RevisarFilaDistribucion is a separate check of
 * an amount, side and account, with no dialog involved.
 */
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"

#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "forms/DefinicionTabla.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/ClasificacionCuentas.h"

#include <initializer_list>
#include <tuple>

namespace documents {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kSalto = "\r\n";
constexpr const char* kImporteMaximo = "99999999999";
// Serves both as the maximum length of the observation box and as the width DefectoObservaciones
// cuts and pads its text to, so the default text fills the box exactly.
constexpr std::size_t kLargoObservacion = 80;

// Gives the queries of this dialog their connection, and raises an error when the session has none
// instead of dereferencing a null pointer.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion no está abierta");
    return *s.conexion;
}

// The message starts with a line break and names the field in capitals, so callers pass the plain
// field name.
std::string obligatorio(const std::string& campo) {
    return std::string(kSalto) + forms::MensajeDatoObligatorio(os::asciiUpper(campo));
}

// Empty or non-numeric text gives 0, which the callers treat as "not entered"; a typed 0 and an
// empty box are therefore the same to them.
std::int32_t entero(const std::string& t) {
    const db::Value v(os::Trim(t));
    return v.isNumeric() ? v.toInt32Or(0) : 0;
}

// Text that does not parse counts as zero instead of raising an error, so an empty amount box adds
// nothing to a total and is refused later as a missing amount.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

// An amount as the grid shows it: two decimals.
std::string dosDecimales(db::Currency c) {
    // Units are ten-thousandths, and adding or subtracting 50 before the integer division rounds
    // halves away from zero. 12.3456 is 123456 units: plus 50 is 123506, divided and multiplied by
    // 100 gives 123500, "12.3500", and dropping two characters leaves "12.35". -12.3450 becomes
    // -123500 and shows "-12.35".
    const db::Currency r = db::Currency::fromUnits((c.units >= 0 ? c.units + 50 : c.units - 50) / 100 * 100);
    std::string t = r.toFixed();
    return t.substr(0, t.size() - 2);
}

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

// Keeps a reference to the caller's vector, which must outlive the form. The constructor lays out
// the controls and connects the events without reading the database, because the parameters that
// the queries need are assigned after construction.
MFRMFacturaVariosEPDetalle::MFRMFacturaVariosEPDetalle(data::Session& s,
                                                       std::vector<data::DistribucionEP>& lineas)
    : forms::Formulario(s.host, "MFRMFacturaVariosEPDetalle"), s_(s), lineas_(lineas) {
    setCaption("Gastos a Explotaciones Propias");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    setSize(15200, 8100);

    ftxtprimerfoco.setGeometry(0, 0, 15, 15);
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    constexpr int x0 = 120, xc = 2750, alto = 315;
    const auto etiqueta = [&](ui::Label& l, const char* t, int y) {
        l.setCaption(t);
        l.setGeometry(x0, y + 30, xc - x0 - 60, 285);
    };
    etiqueta(MlblComprobante, "Comprobante :", 120);
    MCBXComprobante.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXComprobante.setGeometry(xc, 120, 4700, alto);
    MlblUen.setCaption("&Uen Asiento:");
    MlblUen.setGeometry(7400, 150, 1300, 285);
    MCBXUen.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXUen.setGeometry(8750, 120, 2950, alto);
    etiqueta(MlblCuenta, "Cuenta :", 520);
    FintUenCuenta.setGeometry(xc, 520, 600, alto);
    FintUenCuenta.setRange("0", "500");
    FintCodigoCuenta.setGeometry(xc + 650, 520, 1100, alto);
    FintCodigoCuenta.setRange("0", "999999");
    ScmdAyuCuenta.setCaption("...");
    ScmdAyuCuenta.setGeometry(xc + 1800, 520, 350, alto);
    ScmdAyuCuenta.setTabStop(false);
    FtxtNombreCuenta.setGeometry(xc + 2200, 520, 6950, alto);
    FtxtNombreCuenta.setEnabled(false);
    etiqueta(MlblAgrupacion, "Subcuenta :", 920);
    MCBXAgrupacion.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXAgrupacion.setGeometry(xc, 920, 4700, alto);
    etiqueta(MlblArticulo, "Concepto de Gasto de EP :", 1320);
    FTXTRubro.setGeometry(xc, 1320, 500, alto);
    FTXTRubro.setMaxLength(2);
    FPLIArticulo.setGeometry(xc + 550, 1320, 1200, alto);
    FPLIArticulo.setRange("0", "99999999");
    ScmdAyuArticulos.setCaption("...");
    ScmdAyuArticulos.setGeometry(xc + 1800, 1320, 350, alto);
    ScmdAyuArticulos.setTabStop(false);
    FtxtNombreArt.setGeometry(xc + 2200, 1320, 6950, alto);
    FtxtNombreArt.setEnabled(false);
    ScmdObservaciones.setCaption("Observaciones");
    ScmdObservaciones.setGeometry(x0, 1720, xc - x0 - 60, alto);
    ScmdObservaciones.setTabStop(false);
    FPMEObservaciones.setGeometry(xc, 1720, 9150, 600);
    FPMEObservaciones.setMaxLength(static_cast<int>(kLargoObservacion));
    ScmdImporte.setCaption("Importe");
    ScmdImporte.setGeometry(x0, 2420, xc - x0 - 60, alto);
    ScmdImporte.setTabStop(false);
    FdblImporte.setGeometry(xc, 2420, 1800, alto);
    for (ui::DecimalBox* d :
         {&FdblImporte, &FdblImporteADistribuir, &FdblImportePendienteDistribuir, &FdblImporteDistribuido}) {
        d->setRange("0.00", kImporteMaximo);
        d->setAlignment(ui::Alignment::Right);
    }
    // Must follow the loop, which gives all four boxes a minimum of zero. The pending amount can
    // be negative: with 100.00 to distribute and rows adding up to 120.00 it shows -20.00.
    FdblImportePendienteDistribuir.setRange(std::string("-") + kImporteMaximo, kImporteMaximo);
    ScmdAgregarTabla.setCaption("Agregar");
    ScmdAgregarTabla.setGeometry(xc + 2000, 2400, 1200, 360);
    ScmdBorrarTabla.setCaption("Borrar");
    ScmdBorrarTabla.setGeometry(xc + 3300, 2400, 1200, 360);

    ui::Grid& g = SsprDCContabilidad;
    g.setMaxCols(colep::kColumnas);
    g.setMaxRows(0);
    g.setGeometry(x0, 2900, 14850, 3350);
    g.setVisibleRows(10);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    // The order here is the grid's column order. The two "valores" arrays (CargarGrilla and
    // ScmdAgregarTabla_Click) are written by position and ScmdGrabar_Click reads back through the
    // colep constants, so a column added or moved has to change in all of them. Width 0 marks a
    // hidden column, which carries the raw codes behind the texts on show.
    const std::tuple<const char*, double> columnas[] = {{"Cuenta", 11},
                                                        {"Subcuenta", 15},
                                                        {"Imputacion de la Subcuenta", 21.5},
                                                        {"Comprobante", 11},
                                                        {"Concepto de Gasto de EP", 19.5},
                                                        {"Imputacion del Concepto de Gasto de EP", 31},
                                                        {"Importe", 9.25},
                                                        {"TipoComp", 0},
                                                        {"CodigoComp", 0},
                                                        {"uen", 0},
                                                        {"Cuenta", 0},
                                                        {"Rubro", 0},
                                                        {"Articulo", 0},
                                                        {"Agrupacion", 0},
                                                        {"Observaciones", 0},
                                                        {"UenAsto", 0}};
    for (int c = 1; c <= colep::kColumnas; ++c) {
        const auto& [titulo, ancho] = columnas[c - 1];
        g.setColumnHeader(c, titulo);
        if (ancho > 0)
            g.setColWidthChars(c, ancho);
        else
            g.setColHidden(c, true);
    }
    ui::CellFormat numero;
    numero.type = ui::CellType::Number;
    numero.decimals = 2;
    numero.min = "-9999999.99";
    numero.max = "9999999.99";
    g.setColumnFormat(colep::Importe, numero);
    // Locks all the columns, so a share is changed by deleting its row and adding it again; the
    // visible texts and the hidden codes of a row cannot drift apart.
    g.setLock(ui::Block::cols(1, colep::kColumnas), true);

    const auto totalEtiqueta = [&](ui::Label& l, const char* texto, int x, int y) {
        l.setCaption(texto);
        l.setGeometry(x, y + 30, 2300, 285);
    };
    totalEtiqueta(MlblImporteADistribuir, "Importe a Distribuir", x0, 6400);
    FdblImporteADistribuir.setGeometry(2500, 6400, 1700, alto);
    FdblImporteADistribuir.setEnabled(false);
    totalEtiqueta(MlblImputacion, "Imputación Contable", 4450, 6400);
    FtxtImputacion.setGeometry(6800, 6400, 3300, alto);
    FtxtImputacion.setEnabled(false);
    totalEtiqueta(MlblPendiente, "Pendiente de Distribuir", x0, 6800);
    FdblImportePendienteDistribuir.setGeometry(2500, 6800, 1700, alto);
    FdblImportePendienteDistribuir.setEnabled(false);
    totalEtiqueta(MlblDistribuido, "Total Distribuido", 4450, 6800);
    FdblImporteDistribuido.setGeometry(6800, 6800, 1700, alto);
    FdblImporteDistribuido.setEnabled(false);
    ScmdGrabar.setCaption("&Aceptar");
    ScmdGrabar.setGeometry(12450, 6750, 1150, 400);
    ScmdSalir.setCaption("&Salir");
    ScmdSalir.setGeometry(13700, 6750, 1150, 400);
    ConectarEventos();
}

MFRMFacturaVariosEPDetalle::~MFRMFacturaVariosEPDetalle() = default;

void MFRMFacturaVariosEPDetalle::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    // Enter (13) moves to the next control and Escape (27) to the previous one, so Escape does not
    // close the dialog.
    onKeyDown = [this](int& k, int) {
        if (k == 13) forms::EnfocarControlSiguiente(k, *this);
        if (k == 27) forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
    };
    ScmdAgregarTabla.onClick = [this] { ScmdAgregarTabla_Click(); };
    ScmdBorrarTabla.onClick = [this] { ScmdBorrarTabla_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    const std::vector<const ui::Control*> salidaCuenta = {&ScmdAyuCuenta, &ScmdSalir};
    const std::vector<const ui::Control*> salidaArticulo = {&ScmdAyuArticulos, &ScmdSalir};
    // The handler captures the control by reference, as it is a member of the form, but the list
    // of exits by value, because the vectors are locals of ConectarEventos and are gone when the
    // event fires. When CMCancelLostFocus returns true for those exits, the field is not checked.
    const auto alSalir = [this](ui::Control& c, std::vector<const ui::Control*> salidas) {
        c.onLostFocus = [this, &c, salidas] {
            if (forms::CMCancelLostFocus(*this, c, salidas)) return;
            ValidarCampo(c);
        };
    };
    alSalir(MCBXComprobante, {&ScmdSalir});
    alSalir(MCBXAgrupacion, {&ScmdSalir});
    alSalir(FintUenCuenta, salidaCuenta);
    alSalir(FintCodigoCuenta, salidaCuenta);
    alSalir(FTXTRubro, salidaArticulo);
    alSalir(FdblImporte, {&ScmdSalir});
    // Wired apart from the others because leaving the concept runs a lookup instead of a
    // ValidarCampo rule, and just in the editing modes, Action 1 and 2.
    FPLIArticulo.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FPLIArticulo, {&ScmdAyuArticulos, &ScmdSalir})) return;
        if (Action == 1 || Action == 2) BuscarConcepto();
    };
}

// ---- the first activation

void MFRMFacturaVariosEPDetalle::Form_Activate() {
    // The loading runs once per opening. A second run would refill the grid from lineas_ and lose
    // the shares added since, which are not in the vector until the user accepts.
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [&] {
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRDCCONTAB");
        forms::InicializarDefinicionTabla(forms::TablaSubArea(*this, 1), SsprDCContabilidad,
                                          forms::kGrillaConsulta);
        forms::ArmarOrdenTabulacion(*this);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        CargarComprobantes();
        CargarGrilla();
        // Has to come before CalcularTotales, which reads the amount to distribute from this box
        // and not from parImporteADistribuir; the rows must be in the grid by then too.
        FdblImporteADistribuir.setValue(dosDecimales(parImporteADistribuir));
        CalcularTotales();
        // Action 3 and 4 show the stored shares without letting them be changed. The messages
        // about empty lists are silent in these modes as well.
        const bool soloLectura = Action == 3 || Action == 4;
        // Runs before the test on empty lists below, because enabling the controls afterwards
        // would turn the add button on again.
        Habilitar(!soloLectura);
        ftxtprimerfoco.setFocus();
        (soloLectura ? static_cast<ui::Control&>(ScmdSalir) : MCBXComprobante).setFocus();
        CargarUenes();
        // Without a voucher code or an entry UEN no share can be added.
        if (!soloLectura && (MCBXComprobante.listCount() == 0 || MCBXUen.listCount() == 0))
            ScmdAgregarTabla.setEnabled(false);
        return true;
    });
}

// The grid and ScmdSalir are left out of the list, so a read-only opening can still be looked
// through and closed.
void MFRMFacturaVariosEPDetalle::Habilitar(bool habilitado) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MCBXComprobante, &MCBXUen, &MCBXAgrupacion, &FintUenCuenta, &FintCodigoCuenta, &FTXTRubro,
             &FPLIArticulo, &FdblImporte, &FPMEObservaciones, &ScmdAyuCuenta, &ScmdAgregarTabla,
             &ScmdBorrarTabla, &ScmdGrabar})
        c->setEnabled(habilitado);
}

// Offers the enabled "DI" codes that the origin allows for the side being distributed. With origin
// 1 and "D" the list is EGEP and DEP, so the condition becomes "TCC_CODIGO IN (?, ?)". An unknown
// origin, a side other than "D" or "H", or an empty code list adds no condition, and all the
// enabled "DI" codes appear.
void MFRMFacturaVariosEPDetalle::CargarComprobantes() {
    MCBXComprobante.clear();
    std::string sql =
        "SELECT TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'DI'";
    db::Params p;
    if (const OrigenDistribucionEP* o = OrigenDistribucion(parOrigenMovimiento);
        o && (parafectacion == "D" || parafectacion == "H")) {
        const std::vector<std::string>& codigos = parafectacion == "D" ? o->CodigosDebe : o->CodigosHaber;
        std::string marcas;
        for (const std::string& c : codigos) {
            // One marker is added per code together with its parameter, so the number of markers
            // and the length of p stay equal.
            marcas += marcas.empty() ? "?" : ", ?";
            p.push_back(db::Value(c));
        }
        if (!marcas.empty()) sql += " AND TCC_CODIGO IN (" + marcas + ")";
    }
    sql += " AND COALESCE(TCC_INHABILITADO, 0) = 0";
    db::RecordSet rs = lectura(s_).query(sql, p);
    long n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // The code is cut or padded to five characters so that it sits at a fixed place in the
        // item: type at 0, code at 3 to 7, as in "DI-DEP  -" followed by the name. ValidarCampo
        // and ScmdAgregarTabla_Click take the item apart by these positions, so this layout cannot
        // change alone.
        std::string codigo = texto(rs["TCC_CODIGO"]).substr(0, 5);
        codigo.resize(5, ' ');
        MCBXComprobante.addItem(texto(rs["TCC_TIPO"]) + "-" + codigo + "-" + texto(rs["TCC_DENOMINACION"]),
                                ++n);
    }
    if (MCBXComprobante.listCount() > 0) {
        MCBXComprobante.setListIndex(0);
    } else if (Action != 3 && Action != 4) {
        host().msgBox("No hay Comprobantes de Distribución habilitados para esta imputación.",
                      ui::msg::Exclamation, kAtencion);
    }
}

// Offers the UENs for which GeneraAsientosSucursal answers true, since the one chosen is where the
// share's journal entry goes. Its code travels as item data to the hidden UenAsto column and from
// there to TEP_SUCURSALASIENTO.
void MFRMFacturaVariosEPDetalle::CargarUenes() {
    MCBXUen.clear();
    db::RecordSet rs = lectura(s_).query("SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN ORDER BY UEN_CODIGO");
    for (; !rs.eof(); rs.moveNext()) {
        const auto uen = static_cast<std::int16_t>(rs["UEN_CODIGO"].toInt32Or(0));
        if (treasury::GeneraAsientosSucursal(s_, uen)) MCBXUen.addItem(texto(rs["UEN_NOMBRE"]), uen);
    }
    if (MCBXUen.listCount() == 0) {
        if (Action != 3 && Action != 4)
            host().msgBox("No hay UEN que generen asientos para los comprobantes de distribución.",
                          ui::msg::Exclamation, kAtencion);
        return;
    }
    // Proposes the session's UEN when it is on the list and otherwise the first one. With UENs 1
    // and 3 listed, a session in 3 starts on the second item, and a session in 2 on the first.
    const int propia = MCBXUen.findItemData(s_.GLO_UenProceso);
    MCBXUen.setListIndex(propia >= 0 ? propia : 0);
}

void MFRMFacturaVariosEPDetalle::CargarGrilla() {
    ui::Grid& g = SsprDCContabilidad;
    g.setMaxRows(0);
    for (const data::DistribucionEP& l : lineas_) {
        // The vector holds the shares of all the document's rows, and parI picks those of the row
        // being distributed. Since 0 marks a released line, parI must not be 0, or released shares
        // would come back into the grid.
        if (l.TEP_LINEA != parI) continue;
        const int fila = g.maxRows() + 1;
        g.setMaxRows(fila);
        const std::string valores[colep::kColumnas] = {l.TEP_NOMBRECUENTA,
                                                       l.TEP_NOMBRECONCEPTO,
                                                       l.TEP_IMPUTACIONCONCEPTO,
                                                       l.TEP_COMPROBANTE,
                                                       l.TEP_NOMBREARTICULO,
                                                       l.TEP_IMPUTACIONARTICULO,
                                                       dosDecimales(l.TEP_IMPORTE),
                                                       l.TEP_TIPOCOMPROBANTE,
                                                       l.TEP_CODIGOCOMPROBANTE,
                                                       std::to_string(l.TEP_UEN),
                                                       std::to_string(l.TEP_CUENTA),
                                                       l.TEP_RUBRO,
                                                       std::to_string(l.TEP_ARTICULO),
                                                       std::to_string(l.TEP_AGRUPACION),
                                                       l.TEP_OBSERVACIONES,
                                                       std::to_string(l.TEP_SUCURSALASIENTO)};
        for (int c = 1; c <= colep::kColumnas; ++c) g.setValue(fila, c, valores[c - 1]);
    }
}

// ---- the field checks

bool MFRMFacturaVariosEPDetalle::Rechazar(ui::Control& control, const std::string& mensaje) {
    forms::MostrarErrorValidacion(*this, control, mensaje);
    return false;
}

// Holds the rule of each field, chosen by comparing addresses; a control without a rule passes.
// Some rules do more than check: they store the voucher code, load the subaccounts, show the
// account's name or move the focus.
bool MFRMFacturaVariosEPDetalle::ValidarCampo(ui::Control& c) {
    return forms::AplicarReglaCampo(*this, c, [&]() -> bool {
        if (&c == &MCBXComprobante || &c == &MCBXAgrupacion) {
            const int i = MCBXComprobante.listIndex();
            if (i < 0) return Rechazar(MCBXComprobante, obligatorio("Comprobante"));
            const std::string item = MCBXComprobante.list(i);
            // These two members feed the query of CargarAgrupaciones, so the voucher has to be
            // validated before the account. From "DI-DEP  -..." they get "DI" and "DEP", the
            // padding trimmed away.
            tipoComprobante_ = item.substr(0, 2);
            codigoComprobante_ = os::Trim(item.size() > 3 ? item.substr(3, 5) : "");
            // Leaving the subaccount puts the default text in the observation box, replacing what
            // it held; an observation of the user's own is typed after this point.
            if (&c == &MCBXAgrupacion) DefectoObservaciones();
            return true;
        }
        if (&c == &FintUenCuenta) {
            // A typed 0 asks for the account help. The box is read again afterwards because the
            // help may have written the chosen UEN into it; if nothing was chosen, the 0 is looked
            // up like any other code.
            if (os::Trim(FintUenCuenta.value()) == "0") ScmdAyuCuenta_Click();
            if (os::Trim(FintUenCuenta.value()).empty()) return Rechazar(c, obligatorio("Uen de Cuenta"));
            if (lectura(s_)
                    .query("SELECT UEN_CODIGO FROM UEN WHERE UEN_CODIGO = ?",
                           {db::Value(entero(FintUenCuenta.value()))})
                    .eof())
                return Rechazar(c, "Uen Inexistente");
            return true;
        }
        if (&c == &FintCodigoCuenta) {
            if (os::Trim(FintCodigoCuenta.value()) == "0") ScmdAyuCuenta_Click();
            if (os::Trim(FintCodigoCuenta.value()).empty())
                return Rechazar(c, obligatorio("Codigo de Cuenta"));
            db::RecordSet rs = lectura(s_).query(
                "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                {db::Value(entero(FintUenCuenta.value())), db::Value(entero(FintCodigoCuenta.value()))});
            if (rs.eof()) return Rechazar(c, "Cuenta Inexistente");
            // The subaccounts depend on the account and the voucher code together, so they are
            // reloaded here. The account's name is written only after they load, and a refused
            // account leaves the name box as it was.
            switch (CargarAgrupaciones()) {
                case 1:
                    return Rechazar(c, "Agrupación Inexistente para el Comprobante");
                case 2:
                    return Rechazar(
                        c,
                        "No se ha encontrado una Subcuenta de Explotación para esta Cuenta, con la "
                        "Imputación Contable ingresada");
                default:
                    break;
            }
            FtxtNombreCuenta.setText(texto(rs["MAE_RAZONSOCIAL"]));
            return true;
        }
        if (&c == &FTXTRubro) {
            const std::string rubro = os::Trim(FTXTRubro.text());
            if (rubro.empty()) return Rechazar(c, obligatorio("Rubro"));
            if (lectura(s_)
                    .query("SELECT RUB_CODIGO FROM RUBROARTICULO WHERE RUB_CODIGO = ?", {db::Value(rubro)})
                    .eof())
                return Rechazar(c, "Rubro Inexistente");
            return true;
        }
        if (&c == &FdblImporte) {
            if (os::Trim(FdblImporte.value()).empty()) return Rechazar(c, obligatorio("Importe"));
            db::Currency total = importe(FdblImporte.value());
            ui::Grid& g = SsprDCContabilidad;
            // Adds the amount being typed to the rows already in the grid. With 1000.00 to
            // distribute and 600.00 in rows, 500.00 makes 1100.00 and is refused, while 400.00
            // reaches the total exactly and passes.
            for (int f = 1; f <= g.dataRowCnt(); ++f) total = total + importe(g.value(f, colep::Importe));
            if (importe(FdblImporteADistribuir.value()) < total)
                return Rechazar(c, std::string(kSalto) + "La distribución es Mayor al Importe a Distribuir ");
            (Action == 3 || Action == 4 ? static_cast<ui::Control&>(ScmdSalir) : ScmdAgregarTabla).setFocus();
            return true;
        }
        return true;
    });
}

// Refills the subaccount list for the typed account and returns 0 when there is something to
// choose, 1 when the account has no enabled grouping linked to the voucher code, and 2 when no
// exploitation is left. The list is emptied first, so after 1 or 2 no subaccount of an earlier
// account can be picked.
int MFRMFacturaVariosEPDetalle::CargarAgrupaciones() {
    const db::Value uen(entero(FintUenCuenta.value())), cuenta(entero(FintCodigoCuenta.value()));
    MCBXAgrupacion.clear();
    // Asks only whether such a grouping exists; its rows are not shown. What the list offers comes
    // from EXPLOTACIONESCUENTA below.
    if (lectura(s_)
            .query(
                "SELECT A.ACU_CODIGOAGP, G.AGP_DESCRIPCION FROM AGRUPACIONESCUENTA A JOIN AGRUPACIONES G ON "
                "A.ACU_CODIGOAGP = G.AGP_CODIGO WHERE A.ACU_CODIGOUEN = ? AND A.ACU_CODIGOMAE = ? AND "
                "A.ACU_CODIGOAGP IN (SELECT ACO_CODIGOAGP FROM IECTACTEAGRCCOD WHERE ACO_TIPO = ? AND "
                "ACO_CODIGO = ?) AND COALESCE(A.ACU_DESHABILITADO, 0) = 0",
                {uen, cuenta, db::Value(tipoComprobante_), db::Value(codigoComprobante_)})
            .eof())
        return 1;
    std::string sql =
        "SELECT EXC_CODIGOEXP, EXC_DESCRIPCION FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND "
        "EXC_CODIGOMAE = ? AND COALESCE(EXC_DESHABILITADO, 0) = 0";
    db::Params p = {uen, cuenta};
    // Behaviour option 49 "1" offers every exploitation of the account, whatever its ledger account.
    if (os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 49)) != "1") {
        // Narrows the list to subaccounts posted to the ledger account of the row being
        // distributed. The condition and its parameter are added together, after uen and cuenta,
        // to keep the order of the markers.
        sql += " AND EXC_IMPUTACION = ?";
        p.push_back(db::Value(parImputacion));
    }
    db::RecordSet rs = lectura(s_).query(sql + " ORDER BY EXC_CODIGOEXP", p);
    for (; !rs.eof(); rs.moveNext()) {
        const std::int32_t codigo = rs["EXC_CODIGOEXP"].toInt32Or(0);
        // The code goes in as item data as well as in the text; ScmdAgregarTabla_Click uses the
        // item data to find the subaccount again.
        MCBXAgrupacion.addItem("(" + std::to_string(codigo) + ")-" + texto(rs["EXC_DESCRIPCION"]), codigo);
    }
    if (MCBXAgrupacion.listCount() == 0) return 2;
    MCBXAgrupacion.setListIndex(0);
    return 0;
}

void MFRMFacturaVariosEPDetalle::DefectoObservaciones() {
    if (MCBXComprobante.listIndex() < 0) return;
    // The fixed part takes 29 characters but 31 bytes, because of its two accented letters, and
    // leaves 51 characters for the voucher, the hyphen and the account.
    std::string t = "Generación Automática desde: " + ParComprobante + "-" + parCuentaFC;
    // Eighty characters, not bytes: an accented letter is not cut in two.
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < t.size() && caracteres < kLargoObservacion;) {
        std::size_t largo = 1;
        // The first byte of a UTF-8 character tells its length: 0xC3, which starts "ó", is at
        // least 0xC0 and below 0xE0, so two bytes are copied and counted as one character.
        const auto b = static_cast<unsigned char>(t[i]);
        if (b >= 0xF0)
            largo = 4;
        else if (b >= 0xE0)
            largo = 3;
        else if (b >= 0xC0)
            largo = 2;
        r += t.substr(i, largo);
        i += largo;
        ++caracteres;
    }
    // Pads by characters counted, not by r.size(). The subtraction cannot wrap below zero because
    // the loop stops at kLargoObservacion.
    r.append(kLargoObservacion - caracteres, ' ');
    FPMEObservaciones.setText(r);
}

void MFRMFacturaVariosEPDetalle::ScmdAyuCuenta_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The help window is driven through the session: the typed UEN goes in as a filter, 0 when
        // the box is empty, and the choice is read back from GLO_UenElegida and GLO_CodigoElegido.
        s_.GLO_FiltroUen = static_cast<std::int16_t>(entero(FintUenCuenta.value()));
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(true)}});
        if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
            // Both boxes are filled before ValidarCampo runs, because the account rule and
            // CargarAgrupaciones read the UEN and the code together.
            FintUenCuenta.setValue(std::to_string(s_.GLO_UenElegida));
            FintCodigoCuenta.setValue(std::to_string(s_.GLO_CodigoElegido));
            ValidarCampo(FintCodigoCuenta);
        }
        setMousePointer(ui::MousePointer::Default);
        MCBXAgrupacion.setFocus();
        return true;
    });
}

// ---- the expense concept

void MFRMFacturaVariosEPDetalle::BuscarConcepto() {
    try {
        // The earlier result is dropped before anything can fail, so a lookup that ends without a
        // concept, or in an error, cannot leave the previous concept's account to be used for the
        // new code.
        hayArticulo_ = false;
        descripcionArticulo_.clear();
        imputacionCompra_ = db::Value();
        const std::string rubro = os::Trim(FTXTRubro.text());
        s_.GLO_RubroElegido = rubro;
        s_.GLO_SubrubroElegido = rubro;
        s_.GLO_ArticuloElegido = entero(FPLIArticulo.value());
        // Reads the session's fields at each call, so the same query serves first for the typed
        // concept and then for the one chosen in the help. The typed group is used as the subgroup
        // too, and only articles with ART_TIPOINSUMO 'E' count.
        const auto leer = [&] {
            return lectura(s_).query(
                "SELECT ART_DESCRIPCION, ART_IMPUTACIONCOMPRA FROM ARTICULOS WHERE ART_RUBRO = ? AND "
                "ART_SUBRUBRO = ? AND ART_ARTICULO = ? AND ART_TIPOINSUMO = 'E'",
                {db::Value(s_.GLO_RubroElegido), db::Value(s_.GLO_SubrubroElegido),
                 db::Value(s_.GLO_ArticuloElegido)});
        };
        db::RecordSet rs = leer();
        if (rs.eof()) {
            business::AbrirAyudaSeleccion(
                s_, "MFRMGrillaConceptoFacturacion",
                {{"FacturacionExplotacion", db::Value("E")}, {"compraventa", db::Value("V")}});
            rs = leer();
            if (rs.eof()) {
                FPLIArticulo.setFocus();
                return;
            }
        }
        FTXTRubro.setText(s_.GLO_RubroElegido);
        FTXTRubro.setText(s_.GLO_SubrubroElegido);
        FPLIArticulo.setValue(std::to_string(s_.GLO_ArticuloElegido));
        descripcionArticulo_ = texto(rs["ART_DESCRIPCION"]);
        FtxtNombreArt.setText(descripcionArticulo_);
        imputacionCompra_ = rs["ART_IMPUTACIONCOMPRA"];
        hayArticulo_ = true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        if (Action == 1 || Action == 2) FPLIArticulo.setFocus();
    }
}

// ---- the grid

void MFRMFacturaVariosEPDetalle::ScmdAgregarTabla_Click() {
    try {
        // Shows the message and puts the focus on the field to fill. It returns nothing, which is
        // what allows "return atencion(...)" in a void method; each refusal leaves the typed data
        // and the grid untouched.
        const auto atencion = [&](ui::Control& c, const char* mensaje) {
            host().msgBox(mensaje, ui::msg::Exclamation, kAtencion);
            c.setFocus();
        };
        const std::int32_t uen = entero(FintUenCuenta.value()), cuenta = entero(FintCodigoCuenta.value());
        if (uen == 0 || cuenta == 0)
            return atencion(FintUenCuenta, "Debe ingresar una cuenta de Explotacion Propia");
        if (MCBXAgrupacion.listIndex() < 0) return atencion(MCBXAgrupacion, "Debe ingresar una Agrupación");
        const std::string rubro = os::Trim(FTXTRubro.text());
        const std::int32_t articulo = entero(FPLIArticulo.value());
        if (rubro.empty() || articulo == 0)
            return atencion(FPLIArticulo, "Debe ingresar un Concepto de Gasto de Expl. Ppia.");
        if (os::Trim(FPMEObservaciones.text()).empty())
            return atencion(FPMEObservaciones, "Debe ingresar una Observación");
        const db::Currency monto = importe(FdblImporte.value());
        if (monto.units == 0) return atencion(FdblImporte, "Debe ingresar un Importe");
        // The lists were filled at the opening: an empty one disabled the button, a missing choice
        // is asked for.
        if (MCBXComprobante.listIndex() < 0) return atencion(MCBXComprobante, "Debe ingresar un Comprobante");
        if (MCBXUen.listIndex() < 0) return atencion(MCBXUen, "Debe ingresar una Uen de Asiento");

        const long agrupacion = MCBXAgrupacion.itemData(MCBXAgrupacion.listIndex());
        // The ledger account is read again by the subaccount's code, since the list keeps only
        // code and description. With behaviour option 49 at "1" it may differ from parImputacion,
        // so that parameter cannot stand in for it.
        db::RecordSet exp = lectura(s_).query(
            "SELECT EXC_IMPUTACION FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ? "
            "AND "
            "EXC_CODIGOEXP = ? AND COALESCE(EXC_DESHABILITADO, 0) = 0",
            {db::Value(uen), db::Value(cuenta), db::Value(static_cast<std::int32_t>(agrupacion))});
        if (exp.eof() || exp["EXC_IMPUTACION"].isNull()) {
            host().msgBox("No Existe Imputación para la Agrupación");
            return;
        }
        // hayArticulo_ is set by BuscarConcepto alone, so a concept code that was typed but not
        // found is refused here even though its box is not empty.
        if (!hayArticulo_ || imputacionCompra_.isNull()) {
            host().msgBox("No Existe Imputación para el Artículo");
            return;
        }
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        const std::string comprobante = MCBXComprobante.list(MCBXComprobante.listIndex());
        std::string tipo = comprobante.substr(0, 2),
                    codigo = comprobante.size() > 3 ? comprobante.substr(3, 5) : "";
        while (!codigo.empty() && codigo.back() == ' ') codigo.pop_back();
        ui::Grid& g = SsprDCContabilidad;
        const int fila = g.maxRows() + 1;
        g.setMaxRows(fila);
        // One value per grid column, in column order: seven texts for display, then the codes that
        // ScmdGrabar_Click turns into numbers. FormatearCuentaContable is applied to the displayed
        // accounts.
        const std::string valores[colep::kColumnas] = {
            std::to_string(uen) + "-" + std::to_string(cuenta) + "-" + FtxtNombreCuenta.text(),
            MCBXAgrupacion.list(MCBXAgrupacion.listIndex()),
            business::FormatearCuentaContable(formato, os::Trim(exp["EXC_IMPUTACION"].toText()), true),
            comprobante,
            rubro + "-" + std::to_string(articulo) + "-" + descripcionArticulo_,
            business::FormatearCuentaContable(formato, os::Trim(imputacionCompra_.toText()), true),
            dosDecimales(monto),
            tipo,
            codigo,
            std::to_string(uen),
            std::to_string(cuenta),
            rubro,
            std::to_string(articulo),
            std::to_string(agrupacion),
            FPMEObservaciones.text(),
            std::to_string(MCBXUen.itemData(MCBXUen.listIndex()))};
        for (int c = 1; c <= colep::kColumnas; ++c) g.setValue(fila, c, valores[c - 1]);
        CalcularTotales();
        // Clears the share just added so the next one starts empty, but keeps the voucher, the
        // entry UEN and the concept's group, which often repeat. Resetting hayArticulo_ makes the
        // next share look its concept up again.
        FintUenCuenta.setValue("");
        FintCodigoCuenta.setValue("");
        FtxtNombreCuenta.setText("");
        FPLIArticulo.setValue("");
        FtxtNombreArt.setText("");
        FPMEObservaciones.setText("");
        MCBXAgrupacion.clear();
        FdblImporte.setValue("0.00");
        hayArticulo_ = false;
        MCBXComprobante.setFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMFacturaVariosEPDetalle::ScmdBorrarTabla_Click() {
    ui::Grid& g = SsprDCContabilidad;
    const int fila = g.activeRow();
    // With no active row, or an empty grid, the button does nothing.
    if (fila < 1 || fila > g.maxRows()) return;
    g.deleteRow(fila);
    // The row count goes down with the deleted row because CalcularTotales, ScmdGrabar_Click and
    // the next addition all work from maxRows; a blank row left at the end would be returned as a
    // share.
    g.setMaxRows(g.maxRows() - 1);
    CalcularTotales();
}

void MFRMFacturaVariosEPDetalle::CalcularTotales() {
    ui::Grid& g = SsprDCContabilidad;
    db::Currency total;
    for (int f = 1; f <= g.maxRows(); ++f) total = total + importe(g.value(f, colep::Importe));
    FdblImporteDistribuido.setValue(dosDecimales(total));
    FdblImportePendienteDistribuir.setValue(dosDecimales(importe(FdblImporteADistribuir.value()) - total));
}

// ---- leaving

void MFRMFacturaVariosEPDetalle::ScmdGrabar_Click() {
    try {
        // Only a complete distribution is accepted. Both boxes were written by dosDecimales, so
        // the comparison is made in whole cents and a smaller fraction in the parameter cannot
        // block it.
        if (importe(FdblImporteADistribuir.value()) != importe(FdblImporteDistribuido.value())) {
            host().msgBox("El total a distribuir no coincide con el total distribuído", ui::msg::Exclamation,
                          kAtencion);
            return;
        }
        // The row's lines are replaced: the earlier ones are released, the grid's appended.
        parestado = "N";
        // Released lines stay in the vector with TEP_LINEA 0, which GrabacionDistribucionEP skips
        // when it saves. parestado ends as "G" if the grid has rows and as "N" if it has none,
        // which the test above allows when the amount to distribute is zero.
        for (data::DistribucionEP& l : lineas_)
            if (l.TEP_LINEA == parI) l.TEP_LINEA = 0;
        ui::Grid& g = SsprDCContabilidad;
        for (int f = 1; f <= g.maxRows(); ++f) {
            parestado = "G";
            data::DistribucionEP l;
            l.TEP_LINEA = parI;
            l.TEP_NOMBRECUENTA = g.value(f, colep::Cuenta);
            l.TEP_NOMBRECONCEPTO = g.value(f, colep::Subcuenta);
            l.TEP_IMPUTACIONCONCEPTO = g.value(f, colep::ImputacionSubcuenta);
            l.TEP_COMPROBANTE = g.value(f, colep::Comprobante);
            l.TEP_NOMBREARTICULO = g.value(f, colep::Concepto);
            l.TEP_IMPUTACIONARTICULO = g.value(f, colep::ImputacionConcepto);
            l.TEP_IMPORTE = importe(g.value(f, colep::Importe));
            l.TEP_TIPOCOMPROBANTE = g.value(f, colep::TipoComp);
            l.TEP_CODIGOCOMPROBANTE = g.value(f, colep::CodigoComp);
            l.TEP_UEN = static_cast<std::int16_t>(entero(g.value(f, colep::Uen)));
            l.TEP_CUENTA = entero(g.value(f, colep::CodigoCuenta));
            l.TEP_RUBRO = g.value(f, colep::Rubro);
            l.TEP_ARTICULO = entero(g.value(f, colep::Articulo));
            l.TEP_AGRUPACION = entero(g.value(f, colep::Agrupacion));
            l.TEP_OBSERVACIONES = g.value(f, colep::Observaciones);
            l.TEP_SUCURSALASIENTO = static_cast<std::int16_t>(entero(g.value(f, colep::UenAsto)));
            lineas_.push_back(std::move(l));
        }
        // Hiding ends the modal display but keeps the form alive, so that MostrarDistribucionEP
        // can still read parestado.
        hide();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMFacturaVariosEPDetalle::ScmdSalir_Click() {
    // "S" tells the caller that the user left without accepting; lineas_ has not been touched in
    // that case.
    parestado = "S";
    hide();
}

// Returns the reason why a row may not be distributed, or nullopt when it may. The flag in the
// result is false when the amount or side is at fault and true when the account is. The tests run
// from cheap to costly, and the length test keeps an incomplete account from reaching
// EsCuentaExplotacion.
std::optional<RechazoDistribucion> RevisarFilaDistribucion(data::Session& s, const std::string& monto,
                                                           const std::string& lado,
                                                           const std::string& cuentaInterna,
                                                           bool ladoValido) {
    constexpr std::size_t kLargoCuentaInterna = 35;
    if (os::Trim(monto).empty() || os::Trim(lado).empty() || !ladoValido)
        return RechazoDistribucion{"Importe inválido", false};
    if (cuentaInterna.size() != kLargoCuentaInterna)
        return RechazoDistribucion{"La cuenta contable no es válida", true};
    // Behaviour option 49 "1" switches the bridge-account check off.
    if (os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 49)) != "1" &&
        !treasury::EsCuentaExplotacion(s, cuentaInterna))
        return RechazoDistribucion{"La cuenta no es puente de Explotaciones Propias", true};
    return std::nullopt;
}

// Opens the dialog for one row and returns its closing state: "G" with shares, "N" accepted with
// none, "S" left. The parameters are all assigned before showModal, because the first activation
// reads them to load the lists, the grid and the totals.
std::string MostrarDistribucionEP(data::Session& s, std::vector<data::DistribucionEP>& lineas,
                                  const PedidoDistribucionEP& pedido) {
    MFRMFacturaVariosEPDetalle d(s, lineas);
    d.Action = pedido.Action;
    d.primeractivacion = true;
    d.parClaseMovimiento = 0;
    d.parOrigenMovimiento = pedido.parOrigenMovimiento;
    d.parafectacion = pedido.parafectacion;
    d.parImputacion = pedido.parImputacion;
    d.FtxtImputacion.setText(pedido.ImputacionMostrada);
    d.parImporteADistribuir = pedido.parImporteADistribuir;
    d.parI = pedido.parI;
    d.ParComprobante = pedido.ParComprobante;
    d.parCuentaFC = pedido.parCuentaFC;
    d.showModal();
    // Copied before unload, so the result does not depend on what unloading does to the form.
    const std::string estado = d.parestado;
    d.unload();
    return estado;
}

}  // namespace documents
