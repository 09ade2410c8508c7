/*
 * Lists a supplier's quality purchase orders in a grid and, when Action is 5, lets the user mark
 * some and hands the marked row numbers back in filseleccionada. The header fields, or the FI_
 * values a caller sets, name the supplier. Validating them sets cabeceraValida_ and recargar_, and
 * the grid's next focus runs the query while both hold. Marks live in the grid's first column
 * until Seleccionar turns them into the list and hides the form. Other Action values consult: the
 * selection buttons are hidden, and 4 lists the orders applied to one voucher.
 */
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"

#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"

#include <cctype>
#include <initializer_list>
#include <tuple>

namespace vouchers {

namespace {
// Must match the lengths of titulos and anchos in the constructor, which the header loop indexes
// with c - 1.
constexpr int kColumnas = 12;
// Stands between the row numbers in filseleccionada, so whoever splits that text needs the same
// bytes: rows 2 and 5 give "2²5".
constexpr const char* kSeparador = "²";
// Ends in a comma because the query next adds TRA_IDENTIFICACION, taken from a different table in
// each mode; kNetos then opens with its own comma.
constexpr const char* kColumnasLista =
    "OCC_FECHAORDEN, OCC_UENORDEN, OCC_NUMEROORDEN, OCC_IMPUTACIONDESCRIPTIVA, OCC_TOTALCOMPRA, "
    "OCC_NOFACTURARMAS, ";
constexpr const char* kNetos = ", OCC_NETONOGRAVADO, OCC_NETOGRAVADO1, OCC_NETOGRAVADO2, OCC_EVALUADA ";
// An order passes with at least one of the three approvals, with no stop on further invoicing, and
// with each approval its purchase type demands. If the LEFT JOIN finds no type, the TCL_ columns
// are null and count as 'N', so a single approval of any kind is enough.
constexpr const char* kAprobaciones =
    " AND (COALESCE(OCC_AUTORIZOSUPERVISORCOMPRA, 'N') = 'S' OR COALESCE(OCC_AUTORIZOGERENTEAREA, 'N') = 'S' "
    "OR COALESCE(OCC_AUTORIZOGERENTEGENERAL, 'N') = 'S') AND COALESCE(OCC_NOFACTURARMAS, '') <> 'S' "
    "AND (COALESCE(TCL_AUTORIZASUPERVISORCOMPRA, 'N') <> 'S' OR COALESCE(OCC_AUTORIZOSUPERVISORCOMPRA, "
    "'N') = 'S') AND (COALESCE(TCL_AUTORIZAGERENTEAREA, 'N') <> 'S' OR COALESCE(OCC_AUTORIZOGERENTEAREA, "
    "'N') = 'S') AND (COALESCE(TCL_AUTORIZAGERENTEGENERAL, 'N') <> 'S' OR "
    "COALESCE(OCC_AUTORIZOGERENTEGENERAL, 'N') = 'S')";
constexpr const char* kOrden = " ORDER BY OCC_FECHAORDEN, OCC_UENORDEN, OCC_NUMEROORDEN";

// A cell as the list holds it: a null or a zero blank; the order date as the digits of its
// dd/mm/yyyy pattern cell (the caller reads it back as "AAAAMMDD").
std::string celda(const db::Value& v, bool esFecha) {
    if (v.isNull()) return "";
    if (esFecha) return forms::FechaAControl(v.toDate().yyyymmdd(), "AAAAMMDD");
    // The zero test comes after the date branch, so a date is never taken for a number. A blank
    // cell reads back as 0 through numero, so nothing is lost for the code columns.
    if (v.isNumeric() && v.toDouble() == 0) return "";
    return v.toText();
}

// The no-more-invoicing box is set only by a non-zero number: the stored letter leaves it clear.
std::string casilla(const db::Value& v) {
    return !v.isNull() && v.isNumeric() && v.toDouble() != 0 ? "1" : "";
}

// Empty or non-numeric text gives 0, which the list filling takes as no supplier; "12" gives 12.
std::int32_t numero(const std::string& t) {
    const db::Value v(t);
    return !t.empty() && v.isNumeric() ? v.toInt32() : 0;
}

// Raises instead of returning a null connection, so a validation rule that needs to read ends as a
// refused field.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}

std::string mayusculas(std::string t) {
    // The cast to unsigned char is required: toupper is undefined for negative values, which
    // accented bytes can be where char is signed.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}
}  // namespace

// Builds the controls and connects the handlers without reading data; the first activation or a
// caller's direct fill does that.
IEMFRMSelOrdenCompraCalidad::IEMFRMSelOrdenCompraCalidad(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMSelOrdenCompraCalidad"), s_(s) {
    setCaption("Selección de Ordenes de Calidad");
    setSize(14700, 6900);
    MlblCuenta.setCaption("Cuenta :");
    MlblCuenta.setGeometry(120, 150, 900, 300);
    FintUenCuenta.setGeometry(1050, 120, 600, 315);
    FintCodigoCuenta.setGeometry(1700, 120, 1200, 315);
    ScmdAyuCuenta.setCaption("...");
    ScmdAyuCuenta.setGeometry(2950, 120, 350, 315);
    FtxtNombreCuenta.setGeometry(3350, 120, 5000, 315);
    ui::Grid& g = Ssprtabla;
    g.setMaxCols(kColumnas);
    g.setMaxRows(0);
    g.setGeometry(120, 600, 14400, 5100);
    g.setVisibleRows(18);
    const char* titulos[] = {
        " ",         "Fecha",          "Uen",           "Número Orden", "Descripción",  "Total",
        "NoFactMas", "Identificacion", "NETONOGRAVADO", "NETOGRAVADO1", "NETOGRAVADO2", "Evaluada"};
    const int anchos[] = {450, 850, 450, 1400, 1100, 800, 1050, 1250, 1750, 1550, 1550, 900};
    for (int c = 1; c <= kColumnas; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        g.setColWidth(c, anchos[c - 1]);
    }
    ui::CellFormat check;
    check.type = ui::CellType::Check;
    g.setColumnFormat(colocc::NoFacturarMas, check);
    ui::CellFormat fecha;
    fecha.type = ui::CellType::Pic;
    fecha.mask = "99/99/9999";
    g.setColumnFormat(colocc::Fecha, fecha);
    // Amounts as the voucher shows them: two decimals with separators, to the right.
    ui::CellFormat importe;
    importe.type = ui::CellType::Number;
    importe.decimals = 2;
    importe.thousands = true;
    importe.alignment = ui::Alignment::Right;
    for (int c : {colocc::Total, colocc::NetoNoGravado, colocc::NetoGravado1, colocc::NetoGravado2})
        g.setColumnFormat(c, importe);
    // The user can't type in any cell: marks and the no-more-invoicing box change through the
    // handlers, which write the cells with setValue.
    g.setLock(ui::Block::cols(1, kColumnas), true);
    // Each button starts 120 after the end of the one before: the first at 120 is 1300 wide, so
    // the second starts at 1540 and the third, after a width of 1600, at 3260.
    int x = 120;
    for (auto [b, texto, ancho] : std::initializer_list<std::tuple<ui::Button*, const char*, int>>{
             {&ScmdSeleccionar, "Se&leccionar", 1300},
             {&ScmdMarcarTodos, "&Marcar Todos", 1600},
             {&ScmdDesmarcarTodos, "&Desmarcar Todos", 1900},
             {&ScmdNoFacturarMas, "&No Facturar Mas", 1900},
             {&SCMDConsultar, "&Consultar", 1300},
             {&ScmdSalir, "&Salir", 1100}}) {
        b->setCaption(texto);
        b->setGeometry(x, 5850, ancho, 450);
        x += ancho + 120;
    }
    setKeyPreview(true);
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    g.onKeyDown = [this](int& k, int shift) { Ssprtabla_KeyDown(k, shift); };
    onActivate = [this] { Form_Activate(); };
    FintUenCuenta.onLostFocus = [this] { FintUenCuenta_LostFocus(); };
    FintCodigoCuenta.onLostFocus = [this] { FintCodigoCuenta_LostFocus(); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    g.onGotFocus = [this] { Ssprtabla_GotFocus(); };
    g.onCellClick = [this](int col, int row) { Ssprtabla_Click(col, row); };
    ScmdSeleccionar.onClick = [this] { ScmdSeleccionar_Click(); };
    ScmdMarcarTodos.onClick = [this] { ScmdMarcarTodos_Click(); };
    ScmdDesmarcarTodos.onClick = [this] { ScmdDesmarcarTodos_Click(); };
    ScmdNoFacturarMas.onClick = [this] { ScmdNoFacturarMas_Click(); };
    SCMDConsultar.onClick = [this] { SCMDConsultar_Click(); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
}

// Sets the form up on its first showing: registers it, fixes the header and the buttons by Action,
// and loads the list by focusing the grid. recargar_ and cabeceraValida_ must both be true before
// that last step, or the grid would stay empty.
void IEMFRMSelOrdenCompraCalidad::Form_Activate() {
    // A later showing keeps its list and marks.
    if (!primeractivacion) {
        EnfocarGrilla();
        return;
    }
    primeractivacion = false;
    recargar_ = true;
    cabeceraValida_ = true;
    filseleccionada.clear();
    // The forms library's entry gives Enter and Escape their way through the fields.
    if (fare == 0 && forms::Libreria::de(host())) {
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRCTACTEOCC");
        forms::ArmarOrdenTabulacion(*this);
    }
    const bool seleccion = Action == 5;
    setCaption(seleccion ? "Selección de Ordenes de Calidad" : "Consulta de Ordenes de Calidad");
    // A supplier the caller names whole is kept; otherwise the user types or looks one up.
    const bool dada = PonerCuentaDada(FI_UenCuenta > 0 && FI_CodigoCuenta > 0 && !FI_NombreCuenta.empty());
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta})
        c->setEnabled(!dada);
    FtxtNombreCuenta.setEnabled(false);
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos, &ScmdNoFacturarMas})
        b->setVisible(seleccion);
    EnfocarGrilla();
    forms::MostrarMensajeEstado(host());
}

// Calls the focus handler itself, so the list is filled whether or not setFocus raises the event.
// If both run, the second normally finds recargar_ already cleared and does not query again.
// ignorarClick_ is cleared last because this focus came from code and no mouse click follows it.
void IEMFRMSelOrdenCompraCalidad::EnfocarGrilla() {
    Ssprtabla.setFocus();
    Ssprtabla_GotFocus();
    ignorarClick_ = false;
}

// Enter goes to the next field and Escape to the previous one. Escape's key is zeroed here, while
// Enter's is passed by reference for the library to settle.
void IEMFRMSelOrdenCompraCalidad::Form_KeyDown(int& tecla, int) {
    try {
        if (tecla == 13) {
            forms::EnfocarControlSiguiente(tecla, *this);
        } else if (tecla == 27) {
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
            tecla = 0;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void IEMFRMSelOrdenCompraCalidad::Ssprtabla_KeyDown(int& tecla, int) {
    if (tecla != 13) return;
    AlternarMarca(Ssprtabla.activeRow());
    // The key is consumed so that Enter, having switched the mark, does nothing more in the grid.
    tecla = 0;
}

// Writes the caller's supplier into the header, or blanks it, and returns its argument so that the
// caller can go on to enable or lock the fields by it.
bool IEMFRMSelOrdenCompraCalidad::PonerCuentaDada(bool dada) {
    FintUenCuenta.setValue(dada ? std::to_string(FI_UenCuenta) : "");
    FintCodigoCuenta.setValue(dada ? std::to_string(FI_CodigoCuenta) : "");
    FtxtNombreCuenta.setText(dada ? FI_NombreCuenta : "");
    return dada;
}

// Reloads when the header is valid and a reload is pending; otherwise rows and marks stay as they
// were. The buttons are set after the fill because they depend on the row count.
void IEMFRMSelOrdenCompraCalidad::Ssprtabla_GotFocus() {
    if (cabeceraValida_ && recargar_) {
        // A click that brings the focus here was aimed at the rows shown before the reload, so its
        // click event must not mark a row of the new list.
        ignorarClick_ = true;
        Ssprtabla_LlenarSpread(true);
    }
    HabilitarBotones();
    // With no rows the other buttons are disabled, which leaves Salir to take the focus.
    if (Ssprtabla.maxRows() == 0) ScmdSalir.setFocus();
}

// The result is narrowed to 16 bits, so the code typed has to lie within 32767.
std::int16_t IEMFRMSelOrdenCompraCalidad::UenCuenta() const {
    return static_cast<std::int16_t>(numero(FintUenCuenta.value()));
}

std::int32_t IEMFRMSelOrdenCompraCalidad::CodigoCuenta() const {
    return numero(FintCodigoCuenta.value());
}

// Leaves the reload pending; the query waits until the grid takes the focus, so moving between
// header fields costs no list reading.
void IEMFRMSelOrdenCompraCalidad::CuentaValida() {
    cabeceraValida_ = true;
    recargar_ = true;
}

// Field 1 is checked against the UEN table; any other value checks the whole account, UEN and code
// together. The account check also fills in the supplier's name, so it has to run after both
// fields hold their final values.
bool IEMFRMSelOrdenCompraCalidad::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    // A check that cannot read refuses the field with the error shown.
    return forms::AplicarReglaCampo(*this, control, [&] {
        // Shows the message and returns false, so each refusal is a single return statement.
        auto rechazar = [&](const std::string& mensaje) {
            forms::MostrarErrorValidacion(*this, control, mensaje);
            return false;
        };
        const ui::Edit& campoEditado = campo == 1 ? FintUenCuenta : FintCodigoCuenta;
        if (os::Trim(campoEditado.value()).empty())
            return rechazar("\r\n" + forms::MensajeDatoObligatorio(mayusculas(etiqueta)));
        if (campo == 1) {
            if (lectura(s_)
                    .query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(UenCuenta())})
                    .eof())
                return rechazar("Uen Inexistente");
            return true;
        }
        // The user's restriction is checked before the account is read, so a refused user gets the
        // access message whether or not the account exists.
        if (!permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1",
                                                   FintUenCuenta.value(), FintCodigoCuenta.value(), "", "",
                                                   treasury::ObtenerLetraAccion(Action)))
            return rechazar("Acceso Denegado por Módulo de Seguridad");
        db::RecordSet cuenta = lectura(s_).query(
            "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {db::Value(UenCuenta()), db::Value(CodigoCuenta())});
        if (cuenta.eof()) return rechazar("Cuenta Inexistente");
        FtxtNombreCuenta.setText(cuenta[0].toText());
        return true;
    });
}

void IEMFRMSelOrdenCompraCalidad::FintUenCuenta_LostFocus() {
    // A true result skips the check and leaves cabeceraValida_ as it was; the help and exit
    // buttons are passed so that the user can reach them from an unfinished field.
    if (forms::CMCancelLostFocus(*this, FintUenCuenta, {&ScmdAyuCuenta, &ScmdSalir})) return;
    cabeceraValida_ = false;
    if (ValidarCampo(1, FintUenCuenta, "Uen de Cuenta")) CuentaValida();
}

void IEMFRMSelOrdenCompraCalidad::FintCodigoCuenta_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FintCodigoCuenta, {&ScmdAyuCuenta, &ScmdSalir})) return;
    // Cleared before the check: if the field is refused, the grid's focus handler won't load a
    // list for a supplier that failed.
    cabeceraValida_ = false;
    if (ValidarCampo(2, FintCodigoCuenta, "Codigo de Cuenta")) CuentaValida();
}

// Opens the account picker, which returns its choice through GLO_UenElegida and GLO_CodigoElegido.
// A choice is copied to both fields and validated as a whole account; if refused, the handler
// stops with the header invalid and no reload. With no choice the present header is kept and, if
// valid, its list is read again.
void IEMFRMSelOrdenCompraCalidad::ScmdAyuCuenta_Click() {
    forms::ConManejoError(host(), false, [&] {
        s_.GLO_FiltroUen = UenCuenta();
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas",
                                      {{"FPLIUen", db::Value(UenCuenta())}, {"SoloEP", db::Value(false)}});
        if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
            FintUenCuenta.setValue(std::to_string(s_.GLO_UenElegida));
            FintCodigoCuenta.setValue(std::to_string(s_.GLO_CodigoElegido));
            cabeceraValida_ = false;
            if (!ValidarCampo(2, FintCodigoCuenta, "Codigo de Cuenta")) return false;
            cabeceraValida_ = true;
        }
        setMousePointer(ui::MousePointer::Default);
        recargar_ = true;
        EnfocarGrilla();
        return true;
    });
}

// The selection buttons need rows and Action 5; Consultar needs rows alone.
void IEMFRMSelOrdenCompraCalidad::HabilitarBotones() {
    const bool filas = Ssprtabla.maxRows() > 0;
    for (ui::Button* b : {&ScmdSeleccionar, &ScmdMarcarTodos, &ScmdDesmarcarTodos, &ScmdNoFacturarMas})
        b->setEnabled(filas && Action == 5);
    SCMDConsultar.setEnabled(filas);
}

// A mark that cannot be read raises: the list and the selection are refused rather than taken as
// those of a supplier that is not critical.
bool IEMFRMSelOrdenCompraCalidad::CuentaCritica() {
    return business::LeerMarcaCuenta(s_, UenCuenta(), CodigoCuenta(), 2);
}

// Empties the grid and the previous selection, then reads the orders by Action. Errors are shown
// here and not passed on, so a caller sees a failure as missing rows. Each way out after drawing
// is turned off must turn it on again and restore the pointer, as the early return and the catch
// do.
void IEMFRMSelOrdenCompraCalidad::Ssprtabla_LlenarSpread(bool posicionar) {
    ui::Grid& g = Ssprtabla;
    try {
        if (!s_.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
        setMousePointer(ui::MousePointer::Hourglass);
        g.setReDraw(false);
        g.setMaxRows(0);
        filseleccionada.clear();
        // Cleared before the query, so a failed reading is not repeated at each focus; a new
        // header validation or account lookup asks for it again.
        recargar_ = false;
        // Filled for a caller before any showing: the supplier it names.
        if (primeractivacion) PonerCuentaDada(FI_UenCuenta > 0 && FI_CodigoCuenta > 0);
        // No supplier in the header, no orders.
        if (UenCuenta() == 0 || CodigoCuenta() == 0) {
            g.setReDraw(true);
            setMousePointer(ui::MousePointer::Default);
            return;
        }
        std::string sql = std::string("SELECT ") + kColumnasLista;
        db::Params p;
        // Consulting a voucher: the inner join keeps the orders applied to the 'CT' voucher named
        // by the FI_ fields, whatever their state or approvals, and takes the identification from
        // the application row.
        if (Action == 4) {
            sql += std::string("A.TRA_IDENTIFICACION AS TRA_IDENTIFICACION") + kNetos +
                   "FROM ORDENCOMPRACALIDADCABEZA C LEFT JOIN TIPOCOMPRA ON TCL_CODIGO = "
                   "COALESCE(OCC_TIPOCOMPRA, 0) "
                   "INNER JOIN APLICACIONCOMPROBANTES A ON A.ACP_COMPROBANTE1TIPO = 'CT' AND "
                   "A.ACP_COMPROBANTE1SUCURSAL = ? AND A.ACP_COMPROBANTE1NUMERO = ? AND "
                   "A.ACP_COMPROBANTE1UENCUENTA = OCC_UENPROVEEDOR AND A.ACP_COMPROBANTE1CODIGOCUENTA = "
                   "OCC_CODIGOPROVEEDOR AND A.ACP_COMPROBANTE2SUCURSAL = OCC_UENORDEN AND "
                   "A.ACP_COMPROBANTE2NUMERO = OCC_NUMEROORDEN "
                   "WHERE OCC_UENPROVEEDOR = ? AND OCC_CODIGOPROVEEDOR = ?";
            // The values follow the order of the question marks: the join's branch and number come
            // before the supplier in the WHERE.
            p = {db::Value(FI_UenComprobante), db::Value(FI_NumeroComprobante), db::Value(UenCuenta()),
                 db::Value(CodigoCuenta())};
        } else {
            sql +=
                std::string("C.TRA_IDENTIFICACION AS TRA_IDENTIFICACION") + kNetos +
                "FROM ORDENCOMPRACALIDADCABEZA C LEFT JOIN TIPOCOMPRA ON TCL_CODIGO = "
                "COALESCE(OCC_TIPOCOMPRA, 0) "
                "WHERE OCC_UENPROVEEDOR = ? AND OCC_CODIGOPROVEEDOR = ? AND COALESCE(OCC_ESTADO, '') <> 'N'";
            p = {db::Value(UenCuenta()), db::Value(CodigoCuenta())};
            // Parameter 91 picks the filters: "1" asks for evaluated and approved orders, "2" for
            // approved ones, "3" for approved ones that must also be evaluated if the supplier is
            // critical. Any other value adds neither filter, leaving the state test alone.
            const std::string filtro = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 91);
            // The critical mark is read just for "3"; if that reading raises, the catch shows the
            // error and the list stays empty.
            const bool evaluadas = filtro == "1" || (filtro == "3" && CuentaCritica());
            if (evaluadas) sql += " AND OCC_EVALUADA = 'S'";
            if (filtro == "1" || filtro == "2" || filtro == "3") sql += kAprobaciones;
        }
        db::RecordSet rs = s_.conexion->query(sql + kOrden, p);
        int fila = 0;
        for (; !rs.eof(); rs.moveNext()) {
            // The grid grows by one before its cells are written, so rows count from 1 in the
            // query's order, the numbering filseleccionada uses.
            g.setMaxRows(++fila);
            g.setValue(fila, colocc::Marca, "");
            g.setValue(fila, colocc::Fecha, celda(rs["OCC_FECHAORDEN"], true));
            g.setValue(fila, colocc::Uen, celda(rs["OCC_UENORDEN"], false));
            g.setValue(fila, colocc::Numero, celda(rs["OCC_NUMEROORDEN"], false));
            g.setValue(fila, colocc::Descripcion, celda(rs["OCC_IMPUTACIONDESCRIPTIVA"], false));
            g.setValue(fila, colocc::Total, celda(rs["OCC_TOTALCOMPRA"], false));
            // Passes through casilla because the check cell holds "1" or blank, the same values
            // ScmdNoFacturarMas switches between.
            g.setValue(fila, colocc::NoFacturarMas, casilla(rs["OCC_NOFACTURARMAS"]));
            g.setValue(fila, colocc::Identificacion, celda(rs["TRA_IDENTIFICACION"], false));
            g.setValue(fila, colocc::NetoNoGravado, celda(rs["OCC_NETONOGRAVADO"], false));
            g.setValue(fila, colocc::NetoGravado1, celda(rs["OCC_NETOGRAVADO1"], false));
            g.setValue(fila, colocc::NetoGravado2, celda(rs["OCC_NETOGRAVADO2"], false));
            g.setValue(fila, colocc::Evaluada, celda(rs["OCC_EVALUADA"], false));
        }
        if (posicionar && fila > 0) g.setActiveCell(1, 1);
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// Drops one click after a reload caused by focus, for rows below the first. A click on row 1 goes
// through and leaves the flag set, so the next click further down is the one dropped.
void IEMFRMSelOrdenCompraCalidad::Ssprtabla_Click(int /*columna*/, int fila) {
    if (ignorarClick_ && fila > 1) {
        ignorarClick_ = false;
        return;
    }
    AlternarMarca(fila);
}

// Switches a row between "x" and blank while selecting. The row is checked because clicks and keys
// can come with no valid row, such as 0 in an empty grid. The row is made active first, so the
// no-more-invoicing button then acts on it.
void IEMFRMSelOrdenCompraCalidad::AlternarMarca(int fila) {
    if (Action != 5 || fila < 1 || fila > Ssprtabla.maxRows()) return;
    Ssprtabla.setActiveCell(fila, colocc::Marca);
    const std::string m = Ssprtabla.value(fila, colocc::Marca);
    // A row marked "E" is fixed: neither this nor Marcar changes it, and Seleccionar passes over
    // it because it looks for "x".
    if (m == "E") return;
    Ssprtabla.setValue(fila, colocc::Marca, m == "x" ? "" : "x");
}

// Asks for the user's permission on one button, identified by this form's name and the object's.
bool IEMFRMSelOrdenCompraCalidad::Permitido(const char* objeto) {
    return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), objeto, 0);
}

void IEMFRMSelOrdenCompraCalidad::Marcar(const std::string& marca) {
    for (int f = 1; f <= Ssprtabla.maxRows(); ++f)
        if (Ssprtabla.value(f, colocc::Marca) != "E") Ssprtabla.setValue(f, colocc::Marca, marca);
}

void IEMFRMSelOrdenCompraCalidad::ScmdMarcarTodos_Click() {
    if (Permitido("ScmdMarcarTodos")) Marcar("x");
}

void IEMFRMSelOrdenCompraCalidad::ScmdDesmarcarTodos_Click() {
    if (Permitido("ScmdDesmarcarTodos")) Marcar("");
}

// Acts on the active row, and just when it is marked "x". The box changes in the grid alone;
// nothing is written to the database here, so the caller has to read the cell.
void IEMFRMSelOrdenCompraCalidad::ScmdNoFacturarMas_Click() {
    if (!Permitido("ScmdNoFacturarMas")) return;
    const int f = Ssprtabla.activeRow();
    if (f < 1 || f > Ssprtabla.maxRows() || Ssprtabla.value(f, colocc::Marca) != "x") return;
    const bool puesta = Ssprtabla.value(f, colocc::NoFacturarMas) == "1";
    Ssprtabla.setValue(f, colocc::NoFacturarMas, puesta ? "" : "1");
}

// Confirms the doubtful orders first and builds the list afterwards, so rows unmarked by an answer
// are not in it. Any error, including an unreadable critical mark, is shown and leaves the form
// open with nothing handed back.
void IEMFRMSelOrdenCompraCalidad::ScmdSeleccionar_Click() {
    try {
        if (!Permitido("SCMDSeleccionar")) return;
        ui::Grid& g = Ssprtabla;
        if (CuentaCritica()) {
            for (int f = 1; f <= g.maxRows(); ++f) {
                if (g.value(f, colocc::Marca) != "x") continue;
                std::string evaluada = g.value(f, colocc::Evaluada);
                for (char& c : evaluada) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                // For a critical supplier, an order evaluated as "S" or "s" passes without a
                // question; any other value, blank included, needs confirmation.
                if (evaluada == "S") continue;
                const ui::MsgResult r =
                    host().msgBox("Desea realmente seleccionar la Orden ?\r\n\r\nUen=" +
                                      std::to_string(numero(g.value(f, colocc::Uen))) +
                                      "\r\n\r\nOrden=" + std::to_string(numero(g.value(f, colocc::Numero))),
                                  ui::msg::YesNoCancel | ui::msg::Exclamation,
                                  "Advertencia Cuenta Crítica-Orden sin Evaluar");
                if (r == ui::MsgResult::Yes) continue;
                // No and Cancel both clear this row's mark. No goes on to the next order, while
                // Cancel stops with the form open, the other marks kept and filseleccionada
                // untouched.
                g.setValue(f, colocc::Marca, "");
                if (r == ui::MsgResult::Cancel) return;
            }
        }
        filseleccionada.clear();
        // Rows are joined in grid order with the separator between them, none in front: marks on
        // 1, 3 and 4 give "1²3²4". With no marks the text stays empty and the form still closes.
        for (int f = 1; f <= g.maxRows(); ++f)
            if (g.value(f, colocc::Marca) == "x")
                filseleccionada += (filseleccionada.empty() ? "" : kSeparador) + std::to_string(f);
        ScmdSalir_Click();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

bool IEMFRMSelOrdenCompraCalidad::ObtenerOrdenActiva() {
    // Zeroed first, so that after a false result the session holds no order from an earlier choice
    // or from the account picker, which uses the same two fields.
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    const int f = Ssprtabla.activeRow();
    if (Ssprtabla.maxRows() == 0 || f < 1 || f > Ssprtabla.maxRows()) return false;
    s_.GLO_UenElegida = static_cast<std::int16_t>(numero(Ssprtabla.value(f, colocc::Uen)));
    s_.GLO_CodigoElegido = numero(Ssprtabla.value(f, colocc::Numero));
    return true;
}

// There is no form for a single quality order: Consultar leaves the order chosen for a caller that
// shows one.
void IEMFRMSelOrdenCompraCalidad::SCMDConsultar_Click() {
    if (Ssprtabla.maxRows() == 0 || Ssprtabla.activeRow() < 1) return;
    // Permission is tested first: when it is denied, the session's chosen codes and mode are left
    // untouched.
    if (Permitido("SCMDConsultar") && ObtenerOrdenActiva()) s_.GLO_Modo = "C";
    refresh();
    EnfocarGrilla();
}

// Hides the form without destroying it, so the caller can still read filseleccionada and the
// cells, and a later showing finds the same list. Leaving this way selects nothing by itself:
// filseleccionada keeps what it held.
void IEMFRMSelOrdenCompraCalidad::ScmdSalir_Click() {
    forms::MostrarMensajeEstado(host());
    hide();
}

}  // namespace vouchers
