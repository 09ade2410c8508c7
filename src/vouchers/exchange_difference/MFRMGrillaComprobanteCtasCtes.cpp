/*
 * Lists current-account vouchers of one side (sales, purchases or others) chosen by filters, and
 * opens the form that consults, deletes or adds one. The filter entries are read into one filter
 * value, ArmarConsultaComprobantes turns that into SQL text with bound values, and CargarGrilla
 * runs it and fills the grid, hidden columns included. The buttons then read the active row back
 * into the session's GLO_ fields, set GLO_Modo and open a document form, which finds its voucher
 * there. After a document closes, focus returns to the grid, and that focus reloads the list. The
 * last query and its values are kept, so that leaving a filter entry unchanged does not query
 * again.
 */
#include "vouchers/exchange_difference/MFRMGrillaComprobanteCtasCtes.h"

#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/withholding/CodigosRetencion.h"

#include <initializer_list>
#include <utility>

namespace vouchers {
namespace {

using db::Value;

// Serves both as the form's own name and as the name under which the permissions of its buttons
// are checked.
constexpr const char* kFormulario = "MFRMGrillaComprobanteCtasCtes";
constexpr const char* kAtencion = "Atención";
constexpr const char* kTodos = "Todos los Comprobantes";
constexpr const char* kFacturacion = "MFRMVentasFacturacionRenglonPedido";

// Grid columns.
enum Col {
    // Grid columns count from 1. ColEntradaSalida to ColCodigoCuenta are hidden and hold the
    // voucher's key as text, which LeerFilaSeleccionada reads back. A column added here also needs
    // its title in the constructor, and the hidden range there depends on this order.
    ColFecha = 1,
    ColComprobante,
    ColCuenta,
    ColObservacion,
    ColEntradaSalida,
    ColTipo,
    ColCodigo,
    ColLetra,
    ColSucursal,
    ColNumero,
    ColUen,
    ColCodigoCuenta,
    ColCuentaYOrden,
    CantidadColumnas = ColCuentaYOrden
};

// Matches these two codes exactly; "NCDCA" and "NDDCA" do not count. The answer decides whether
// the treasury document filter is shown and applied, and whether SCMDAgregar_Click refuses to add
// the voucher.
bool esNotaDiferencia(const std::string& codigo) {
    return codigo == "NCDC" || codigo == "NDDC";
}

// "?, ?, ..." with the values bound.
std::string enLista(db::Params& p, std::initializer_list<const char*> valores) {
    // Binds the values at the end of `p`, so it has to be called just where its text joins the
    // statement: markers are positional, and a call made earlier or later would shift the values
    // after it. Two values give "(?, ?)".
    std::string t;
    for (const char* v : valores) {
        t += t.empty() ? "?" : ", ?";
        p.emplace_back(v);
    }
    return "(" + t + ")";
}

// The SELECT of one header table (`x` its prefix) with the filter's conditions and `codigos` when no
// code is chosen; `cyo` is the value of the settlement column.
void seleccion(ConsultaComprobantesCtasCtes& c, const FiltroComprobantesCtasCtes& f, const std::string& tabla,
               const std::string& x, const char* cyo, std::initializer_list<const char*> codigos) {
    // Text and values grow together in `c`, in the same order, because the markers are matched by
    // position. Table and column names come from literals in this source; what the clerk types is
    // bound, not joined to the text.
    db::Params& p = c.parametros;
    // The selected columns carry the same aliases in the same order whatever the table, which lets
    // two of these selects be joined by UNION ALL and lets CargarGrilla read them by name. The
    // joins are LEFT so that a voucher whose code or account has no catalogue row is still listed,
    // with an empty name.
    c.sql += "SELECT " + x + "FECHA AS FECHA, " + x + "TIPOCOMPROBANTE AS TIPO, " + x +
             "CODIGOCOMPROBANTE AS CODIGO, " + x + "LETRACOMPROBANTE AS LETRA, " + x +
             "SUCURSALCOMPROBANTE AS SUCURSAL, " + x + "NUMEROCOMPROBANTE AS NUMERO, " + x +
             "CODIGOUENCTA AS UEN, " + x +
             "CODIGOMAE AS CUENTA, MAE_RAZONSOCIAL AS RAZONSOCIAL, SUBSTR(COALESCE(" + x +
             "OBSERVACIONES, ''), 1, 255) AS OBSERVACION, '" + cyo + "' AS CYO FROM " + tabla +
             " LEFT JOIN IETCOMPROBTCODIGO ON TCC_TIPO = " + x + "TIPOCOMPROBANTE AND TCC_CODIGO = " + x +
             "CODIGOCOMPROBANTE LEFT JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = " + x +
             "CODIGOUENCTA AND MAE_CODIGO = " + x + "CODIGOMAE WHERE " + x + "FECHA >= ? AND " + x +
             "FECHA <= ?";
    // The period includes both of its ends. These two dates are bound first because their markers
    // come first in this select.
    p.emplace_back(f.Desde.dateOnly());
    p.emplace_back(f.Hasta.dateOnly());
    // A chosen code replaces the side's own list of codes; without one, that list keeps vouchers
    // of other kinds out.
    if (!f.Codigo.empty()) {
        c.sql += " AND " + x + "CODIGOCOMPROBANTE = ?";
        p.emplace_back(f.Codigo);
    } else {
        c.sql += " AND " + x + "CODIGOCOMPROBANTE IN " + enLista(p, codigos);
    }
    const std::pair<const char*, std::int64_t> filtros[] = {{"CODIGOUENCTA", f.Uen},
                                                            {"CODIGOMAE", f.Cuenta},
                                                            {"SUCURSALCOMPROBANTE", f.Sucursal},
                                                            {"NUMEROCOMPROBANTE", f.Numero}};
    // Zero means "no condition" for these four. With UEN 3, account 0, branch 0 and number 125,
    // the sales select gains " AND FVE_CODIGOUENCTA = ? AND FVE_NUMEROCOMPROBANTE = ?" and binds 3
    // and 125.
    for (const auto& [columna, valor] : filtros) {
        if (valor == 0) continue;
        c.sql += " AND " + x + columna + " = ?";
        p.emplace_back(static_cast<std::int32_t>(valor));
    }
}

// A sales-header select's voucher key equal to another table's (`y` its prefix), with `fecha` its date
// column.
std::string mismaClave(const std::string& y, const char* tipo, const char* codigo, const char* letra,
                       const char* sucursal, const char* numero, const char* uen, const char* cuenta,
                       const char* fecha) {
    // The right side names FVE_ columns of the enclosing select, so this text fits only a subquery
    // of a FACTURAVENTACABEZA select. The prefix is joined to the names given: "DDC_" with
    // "APL_LETRACBANTE" gives "DDC_APL_LETRACBANTE = FVE_LETRACOMPROBANTE". It compares eight
    // columns, since account and date are part of the key as well as type, code, letter, branch
    // and number.
    return y + tipo + " = FVE_TIPOCOMPROBANTE AND " + y + codigo + " = FVE_CODIGOCOMPROBANTE AND " + y +
           letra + " = FVE_LETRACOMPROBANTE AND " + y + sucursal + " = FVE_SUCURSALCOMPROBANTE AND " + y +
           numero + " = FVE_NUMEROCOMPROBANTE AND " + y + uen + " = FVE_CODIGOUENCTA AND " + y + cuenta +
           " = FVE_CODIGOMAE AND " + y + fecha + " = FVE_FECHA";
}

// A null column becomes 0, so the hidden key columns always hold a number that leerEntero can read
// back.
std::int64_t numero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<std::int64_t>(v.toDouble());
}

// A whole number as the grid holds it; false for anything else.
bool leerEntero(const std::string& texto, std::int64_t minimo, std::int64_t maximo, std::int64_t& valor) {
    // std::stoll stops at the first character that is not part of a number, so the count of
    // characters used is compared with the length: "12.5" stops after two of four and is refused.
    // Text without digits, or too large for a long long, throws and ends as false too. `valor` is
    // written only on success, so a caller's starting value survives a refusal.
    const std::string t = os::Trim(texto);
    if (t.empty()) return false;
    try {
        std::size_t usado = 0;
        const long long v = std::stoll(t, &usado);
        if (usado != t.size() || v < minimo || v > maximo) return false;
        valor = v;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Builds the statement without running it, so that ListarSiCambioElFiltro can compare it with the
// last one sent. The result depends on the filter alone.
ConsultaComprobantesCtasCtes ArmarConsultaComprobantes(const FiltroComprobantesCtasCtes& f) {
    ConsultaComprobantesCtasCtes c;
    if (f.Lado == "C") {
        // The purchase headers and the settlements made on behalf of others, as one list.
        c.sql = "SELECT * FROM (";
        // The settlement column tells the two tables apart once they are one list: " " for a
        // purchase header, "S" for a settlement. It travels through the grid to GLO_CuentaYOrden,
        // where "S" chooses the form that opens. Each select binds its own copy of the dates and
        // filters, the first table's before the second's.
        seleccion(c, f, "FACTURACOMPRACABEZA", "FCO_", " ", {"NCRE", "NDEB", "NCDC", "NDDC"});
        c.sql += " UNION ALL ";
        seleccion(c, f, "LIQUIDACIONCTAORDENCABEZA", "LCA_", "S", {"NCDC", "NDDC"});
        c.sql += ") COMPROBANTES";
    } else {
        // "O" is looked up before ComunDifCambio, so that side lists "DCAPL" by default in either
        // kind of list. "D" changes only the sales default.
        const bool otros = f.Lado == "O";
        if (otros)
            seleccion(c, f, "FACTURAVENTACABEZA", "FVE_", "", {"DCAPL"});
        else if (f.ComunDifCambio == "D")
            seleccion(c, f, "FACTURAVENTACABEZA", "FVE_", "", {"NCDC", "NDDC", "NCDCA", "NDDCA"});
        else
            seleccion(c, f, "FACTURAVENTACABEZA", "FVE_", "", {"FV", "NCRE", "NDEB"});
        // The chosen type narrows this branch only; the purchase list goes by the code.
        if (!f.Tipo.empty()) {
            c.sql += " AND FVE_TIPOCOMPROBANTE = ?";
            c.parametros.emplace_back(f.Tipo);
        }
        // Invoices made from order lines belong to the invoicing forms' own lists.
        c.sql +=
            " AND NOT EXISTS (SELECT 1 FROM FACTURAVENTARENGLON WHERE " +
            mismaClave("RVE_", "TIPOCOMPROBANTE", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE",
                       "SUCURSALCOMPROBANTE", "NUMEROCOMPROBANTE", "CODIGOUENCTA", "CODIGOMAE", "FECHA") +
            " AND RVE_NUMERORENGLON = 1 AND COALESCE(RVE_PEDIDONUMERO, 0) <> 0)";
        // The notes that settled differences of one treasury document.
        if (!otros && esNotaDiferencia(f.Codigo) && f.CaratulaSucursal != 0 && f.CaratulaNumero != 0) {
            // EXISTS keeps a note to one row however many differences it settled, where a join
            // would repeat it. Both numbers of the treasury document must be given; with one of
            // them at zero the condition is left out.
            c.sql += " AND EXISTS (SELECT 1 FROM IECTASCTESDC WHERE " +
                     mismaClave("DDC_", "APL_TIPOCONCTACTE", "APL_CONCEPTOCTACTE", "APL_LETRACBANTE",
                                "APL_PUNTOVENTACBANTE", "APL_NUMEROCBANTE", "CODIGOUEN", "CODIGOMAE",
                                "APL_FECHACBANTE") +
                     " AND DDC_SUCURSAL = ? AND DDC_CARATULA = ?)";
            // These two values go last because their markers are the last ones in the text.
            c.parametros.emplace_back(f.CaratulaSucursal);
            c.parametros.emplace_back(f.CaratulaNumero);
        }
        // The wrapping gives this branch the same outer shape as the purchase one, so the ORDER BY
        // below can name the aliases in both cases.
        c.sql = "SELECT * FROM (" + c.sql + ") COMPROBANTES";
    }
    // Newest first, and within a day by code, branch and number, so the order does not depend on
    // how the database returns the rows.
    c.sql += " ORDER BY FECHA DESC, CODIGO, SUCURSAL, NUMERO";
    return c;
}

// Sets captions, ranges, grid columns and layout, and ties the events to the methods. Nothing is
// queried here: the filters get their first values in Form_Activate, after the opener has assigned
// the properties. The handlers capture `this`, so the form must outlive its controls' events.
MFRMGrillaComprobanteCtasCtes::MFRMGrillaComprobanteCtasCtes(data::Session& s)
    : forms::Formulario(s.host, kFormulario), s_(s) {
    // The first focus goes through it to the side; it is never drawn.
    Auxiliar.setFocusStop(true);
    setCaption("Comprobantes de Cuentas Corrientes");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SPNLParcial.setCaption("Comprobantes de ");
    SSFRCompraVenta.setCaption("");
    SOPTVenta.setCaption("Venta");
    SOPTCompra.setCaption("Compra");
    SOPTOtros.setCaption("Otros");
    SSCommand1.setCaption("Cbte.");
    SCMDUen.setCaption("&Uen");
    SCMDCuenta.setCaption("&Cuenta");
    SCMDAyuda.setCaption("...");
    SCMDFecha.setCaption("Períod&o  del");
    MLBLAl.setCaption("al");
    MLBLSucursal.setCaption("Sucursal");
    MLBLNumero.setCaption("Número");
    SCMDCaratula.setCaption("Cará&tula");
    SCMDConsultar.setCaption("Co&nsulta");  // "&Cuenta" has the C
    SCMDBorrar.setCaption("&Borrar");
    SCMDAgregar.setCaption("&Agregar");
    SCMDCopiaralportapapeles.setCaption("Copiar al &Portapapeles");
    SCMDSalir.setCaption("&Salir");
    MNU_TipoFacturacion.setCaption("Tipo Facturación");
    MNU_TipoFacuracionConceptos.setCaption("Por Conceptos");
    MNU_TipoFacturacionManual.setCaption("Manual");
    // Not shown as part of the window; SCMDAgregar_Click pops it up when the kind of invoicing has
    // to be asked.
    MNU_TipoFacturacion.setVisible(false);
    FTXTNombreuen.setReadOnly(true);
    FTXTRazonSocial.setReadOnly(true);
    FTXTNombreuen.setWidthChars(30);
    FTXTRazonSocial.setWidthChars(40);
    MDBCComprobantes.setWidthChars(60);
    // A list to choose from: its items carry the type and code after the name, out of view.
    MDBCComprobantes.setStyle(ui::ComboBox::Style::DropDownList);
    // Zero is let in because it means "no filter". The upper limits also fit the fields that
    // filtro fills: a branch up to 9999 goes into 16 bits and a number up to 99999999 into 32.
    FPLICodigoCuenta.setRange("0", "99999");
    FPLIUENComprobante.setRange("0", "9999");
    FPLINumeroComprobante.setRange("0", "99999999");
    FPLICaratulaUen.setRange("0", "9999");
    FPLICaratulaNro.setRange("0", "99999999");

    ui::Grid& g = FSPRComprobantes;
    g.setMaxCols(CantidadColumnas);
    const char* titulos[] = {"Fecha",
                             "Comprobante",
                             "Cuenta",
                             "Observación",
                             "Ent/Sal",
                             "Tipo Comprobante",
                             "Código Comprobante",
                             "Letra Comprobante",
                             "Suc. Comprobante",
                             "Número Comprobante",
                             "Uen",
                             "Codigo",
                             "Generada (CyO)"};
    for (int c = 1; c <= CantidadColumnas; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        // Hides columns 5 to 12, the parts of the key that the second and third columns already
        // show in readable form. The settlement column, 13, stays in view.
        g.setColHidden(c, c >= ColEntradaSalida && c <= ColCodigoCuenta);
    }
    const double anchos[] = {10, 21, 31.25, 31.5};
    for (int c = 1; c <= 4; ++c) g.setColWidthChars(c, anchos[c - 1]);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    g.setMaxRows(0);
    g.setVisibleRows(12);
    // Its rows follow the filters: the window's size does not depend on how many there are.
    g.setRefilled(true);

    // Each inner list is one line of the window, numbered from 1 in the order written. The buttons
    // take row 100, which leaves them below whatever number of lines is added here.
    int fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&Auxiliar, &SPNLParcial},
             {&SSFRCompraVenta},
             {&SSCommand1, &MDBCComprobantes},
             {&SCMDUen, &FPLIcodigoUencuenta, &FTXTNombreuen},
             {&SCMDCuenta, &FPLICodigoCuenta, &FTXTRazonSocial, &SCMDAyuda},
             {&SCMDFecha, &FPDTFechadesde, &MLBLAl, &FPDTFechahasta},
             {&MLBLSucursal, &FPLIUENComprobante, &MLBLNumero, &FPLINumeroComprobante},
             {&SCMDCaratula, &FPLICaratulaUen, &FPLICaratulaNro},
             {&FSPRComprobantes}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SCMDConsultar, &SCMDBorrar, &SCMDAgregar,
                                                              &SCMDCopiaralportapapeles, &SCMDSalir})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    Auxiliar.onGotFocus = [this] { SOPTVenta.setFocus(); };
    for (ui::OptionButton* o : {&SOPTVenta, &SOPTCompra, &SOPTOtros}) o->onClick = [this] { elegirLado(); };
    MDBCComprobantes.onClick = [this] { MDBCComprobantes_Click(); };
    FPLIcodigoUencuenta.onValidate = [this](bool& cancel) { ValidarUenFiltro(s_, camposCuenta(), cancel); };
    FPLIcodigoUencuenta.onLostFocus = [this] {
        // The list is brought up to date first, then focus goes on to the account. The check on
        // the active form keeps this one from pulling focus back when another window has taken it.
        ListarSiCambioElFiltro();
        if (host().activeForm() == this) FPLICodigoCuenta.setFocus();
    };
    FPLICodigoCuenta.onValidate = [this](bool& cancel) { ValidarCuentaFiltro(s_, camposCuenta(), cancel); };
    // An invalid date holds focus in its entry, so the period is not left unreadable on the way to
    // the grid. `d` is captured by value because the loop variable is gone when the handler runs.
    for (ui::DateBox* d : {&FPDTFechadesde, &FPDTFechahasta})
        d->onValidate = [d](bool& cancel) { cancel = !d->isValidDate(); };
    // A filter typed and accepted lists what it selects at once.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FPLICodigoCuenta, &FPDTFechadesde, &FPDTFechahasta, &FPLIUENComprobante, &FPLINumeroComprobante,
             &FPLICaratulaUen, &FPLICaratulaNro})
        c->onLostFocus = [this] { ListarSiCambioElFiltro(); };
    // These four buttons act as captions with a shortcut key: they only move focus to the first
    // entry of their line.
    SCMDUen.onClick = [this] { FPLIcodigoUencuenta.setFocus(); };
    SCMDCuenta.onClick = [this] { FPLICodigoCuenta.setFocus(); };
    SCMDFecha.onClick = [this] { FPDTFechadesde.setFocus(); };
    SCMDCaratula.onClick = [this] { FPLICaratulaUen.setFocus(); };
    SCMDAyuda.onClick = [this] { SCMDAyuda_Click(); };
    // Entering the grid always queries again, even when the filters are the same, so changes made
    // in a document form appear. The message for an empty list is held back when the focus comes
    // from a closed document, as after deleting the last voucher listed.
    FSPRComprobantes.onGotFocus = [this] { CargarGrilla(!volviendoDeDocumento_); };
    SCMDConsultar.onClick = [this] { SCMDConsultar_Click(); };
    // A double click on a voucher consults it, as "Consulta" does (same permission).
    FSPRComprobantes.onCellDblClick = [this](int, int fila) {
        // Row 0 is the header. The button's state is checked as well, since a double click would
        // otherwise get past a disabled "Consulta". The row is made active first because
        // LeerFilaSeleccionada works on the active row, not on the one clicked.
        if (fila <= 0 || fila > FSPRComprobantes.maxRows() || !SCMDConsultar.enabled()) return;
        FSPRComprobantes.setActiveCell(fila, 1);
        SCMDConsultar_Click();
    };
    SCMDBorrar.onClick = [this] { SCMDBorrar_Click(); };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDCopiaralportapapeles.onClick = [this] { SCMDCopiaralportapapeles_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    // The menu's answer is left in FacturarPorConceptos, which SCMDAgregar_Click reads once
    // popupMenu has returned.
    MNU_TipoFacuracionConceptos.onClick = [this] { FacturarPorConceptos = true; };
    MNU_TipoFacturacionManual.onClick = [this] { FacturarPorConceptos = false; };
}

// False tells that the name is unknown and nothing was changed. ComunDifCambio is trimmed because
// the queries compare it with "D" exactly.
bool MFRMGrillaComprobanteCtasCtes::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = v.toBoolOr(false);
    else if (nombre == "ComunDifCambio")
        ComunDifCambio = os::Trim(v.toText());
    else
        return false;
    return true;
}

CamposCuentaFiltro MFRMGrillaComprobanteCtasCtes::camposCuenta() {
    return {*this, FPLIcodigoUencuenta, FTXTNombreuen, FPLICodigoCuenta, FTXTRazonSocial, ModoAnterior};
}

// Sales is the fallback: any state in which neither of the other two options is set gives "V".
std::string MFRMGrillaComprobanteCtasCtes::lado() const {
    return SOPTCompra.value() ? "C" : SOPTOtros.value() ? "O" : "V";
}

// Runs its body once per opening. The flag is cleared before anything else, so a later activation,
// such as the return from a document form, leaves the clerk's filters and list alone.
void MFRMGrillaComprobanteCtasCtes::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Setting the option can raise its click, and elegirLado would then reset the entries and load
    // the combo before the rest is ready; `iniciando_` makes it return at once.
    iniciando_ = true;
    SOPTVenta.setValue(true);
    iniciando_ = false;
    SCMDConsultar.setEnabled(false);
    SCMDBorrar.setEnabled(false);
    // Taken before any button writes GLO_Modo, so that SCMDSalir_Click can put the opener's mode
    // back.
    ModoAnterior = s_.GLO_Modo;
    FPLIcodigoUencuenta.setText(std::to_string(s_.GLO_UenProceso));
    FPLICodigoCuenta.setText("0");
    FTXTRazonSocial.setText("Todas las Cuentas");
    // The process UEN the list opens on, by its name ("Todas las Uen" is UEN 0's).
    db::RecordSet uen;
    FTXTNombreuen.setText(business::ValidarUen(s_, s_.GLO_UenProceso, "L", "", uen)
                              ? uen["UEN_NOMBRE"].toText()
                              : "Todas las Uen");
    FPDTFechadesde.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    FPDTFechahasta.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    TipoSeleccionado.clear();
    CodigoSeleccionado.clear();
    SPNLParcial.setCaption("Comprobantes de Facturación");
    // Loading the combo does not list yet, because `listado_` is still false; the call at the end
    // of this method does it, once, with the filters complete.
    CargarComboComprobantes();
    // The filters are set: the list shows what they select (the day's vouchers), quietly.
    ListarSiCambioElFiltro();
}

// A change of side drops the account filters, while period, branch and number stay as typed and
// apply to the new side. The reload of the combo ends in MDBCComprobantes_Click, which lists the
// new side.
void MFRMGrillaComprobanteCtasCtes::elegirLado() {
    if (iniciando_) return;
    for (ui::IntegerBox* e : {&FPLIcodigoUencuenta, &FPLICodigoCuenta}) {
        e->setText("0");
        e->setReadOnly(false);
        e->setBackColor(ui::colors::White);
    }
    // UEN and account 0 list every one, and say so as their checks do.
    FTXTNombreuen.setText("Todas las Uen");
    FTXTRazonSocial.setText("Todas las Cuentas");
    SCMDUen.setEnabled(true);
    SCMDCuenta.setEnabled(true);
    CargarComboComprobantes();
}

void MFRMGrillaComprobanteCtasCtes::CargarComboComprobantes() {
    MDBCComprobantes.clear();
    // The first item: every code of the side, with its marks and no type or code after them.
    const std::string todos = ArmarItemComprobante(kTodos, "", "");
    // The name is kept up to and including the mark, then "^" takes the place of the type. The
    // mark's length is taken from the string, since it may fill more than one byte and cutting
    // inside it would spoil the item. MDBCComprobantes_Click reads "^" as no type.
    MDBCComprobantes.addItem(todos.substr(0, todos.find("Ç") + std::string("Ç").size()) + "^");
    const std::string l = lado();
    db::Params p;
    std::string sql =
        "SELECT TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE (TCC_INHABILITADO IS "
        "NULL "
        "OR TCC_INHABILITADO = 0) AND TCC_TIPO IN ";
    if (l == "V") {
        sql += "(?, ?, ?, ?)";
        // The four markers are already in the text, so exactly four values must follow: three
        // types from the settings and "DI". They have to be bound before the code list below adds
        // its own.
        for (const std::string* t : {&s_.Ini.GLO_ComprobanteVentaA, &s_.Ini.GLO_ComprobanteDebitoVentaA,
                                     &s_.Ini.GLO_ComprobanteCreditoVentaA})
            p.emplace_back(*t);
        p.emplace_back("DI");
        sql += " AND TCC_CODIGO IN " + (ComunDifCambio == "D" ? enLista(p, {"NCDC", "NDDC", "NCDCA", "NDDCA"})
                                                              : enLista(p, {"FV", "NCRE", "NDEB"}));
    } else if (l == "C") {
        // One list after the other: the markers follow the values' order.
        sql += enLista(p, {"CA"});
        sql += " AND TCC_CODIGO IN " +
               (ComunDifCambio == "D" ? enLista(p, {"NCDC", "NDDC"}) : enLista(p, {"NCRE", "NDEB"}));
    } else {
        sql += enLista(p, {"MA"});
        if (ComunDifCambio == "D") sql += " AND TCC_CODIGO IN " + enLista(p, {"XXXXX"});
    }
    sql += " ORDER BY TCC_DENOMINACION";
    db::RecordSet rs;
    forms::ConManejoError(host(), false, [&] {
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
        return true;
    });
    if (rs.eof()) {
        host().msgBox(" Comprobantes No Existentes", ui::msg::Exclamation, kAtencion);
        MDBCComprobantes.setListIndex(-1);
    } else {
        // Read by position: 0 is the type, 1 the code and 2 the name, as in the SELECT above. Type
        // and code are trimmed because they are later compared and bound as exact values.
        for (; !rs.eof(); rs.moveNext())
            MDBCComprobantes.addItem(
                ArmarItemComprobante(rs[2].toText(), os::Trim(rs[0].toText()), os::Trim(rs[1].toText())));
        MDBCComprobantes.setListIndex(0);
    }
    // The old side's choice is dropped and the handler called directly, so that type, code and the
    // treasury entries match the new combo without relying on a click event.
    TipoSeleccionado.clear();
    CodigoSeleccionado.clear();
    MDBCComprobantes_Click();
}

void MFRMGrillaComprobanteCtasCtes::MDBCComprobantes_Click() {
    // On the way out through the exit button the choice is left as it is and nothing is queried.
    if (activeControl() == &SCMDSalir) return;
    const ItemComprobante item = LeerItemComprobante(MDBCComprobantes.text());
    TipoSeleccionado = item.Tipo == "^" ? "" : item.Tipo;
    CodigoSeleccionado = TipoSeleccionado.empty() ? "" : item.Codigo;
    const bool caratula = esNotaDiferencia(CodigoSeleccionado);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SCMDCaratula, &FPLICaratulaUen, &FPLICaratulaNro})
        c->setVisible(caratula);
    // The hidden entries go back to zero; a number left there from an earlier note would otherwise
    // come back unnoticed as a filter when a note is chosen again.
    if (!caratula) {
        FPLICaratulaUen.setText("0");
        FPLICaratulaNro.setText("0");
    }
    // Choosing a voucher (or another side) lists what it selects; not while the first activation
    // still sets the filters.
    if (!iniciando_ && listado_) ListarSiCambioElFiltro();
}

void MFRMGrillaComprobanteCtasCtes::ListarSiCambioElFiltro() {
    // A period typed backwards is told when the grid is entered, not while the clerk types it.
    if (!PeriodoFiltroEnOrden(s_, FPDTFechadesde, FPDTFechahasta)) return;
    // Text and values are both compared. Changing the account from 0 to 5 alters the text, since a
    // condition is added; from 5 to 7 the text is the same and only the bound value differs.
    const ConsultaComprobantesCtasCtes c = ArmarConsultaComprobantes(filtro());
    if (listado_ && c.sql == UltimoSQL && c.parametros == parametrosListados_) return;
    // Quiet: no message for an empty list and no focus move, because the clerk is still working
    // through the filters.
    CargarGrilla(false, false);
}

void MFRMGrillaComprobanteCtasCtes::SCMDAyuda_Click() {
    s_.GLO_Modo = "S";
    ElegirCuentaFiltro(s_, camposCuenta());
    // Focus passes through the account entry and ends in the grid, whose focus handler loads the
    // list for the account just chosen.
    FPLICodigoCuenta.setFocus();
    FSPRComprobantes.setFocus();
}

FiltroComprobantesCtasCtes MFRMGrillaComprobanteCtasCtes::filtro() const {
    // Empty or unreadable text counts as 0, which the query takes as no filter.
    auto entero = [](const ui::IntegerBox& e) -> std::int64_t {
        std::int64_t v = 0;
        return leerEntero(e.text(), 0, 99999999, v) ? v : 0;
    };
    FiltroComprobantesCtasCtes f;
    f.ComunDifCambio = ComunDifCambio;
    f.Lado = lado();
    f.Tipo = TipoSeleccionado;
    f.Codigo = CodigoSeleccionado;
    f.Uen = static_cast<std::int16_t>(entero(FPLIcodigoUencuenta));
    f.Cuenta = static_cast<std::int32_t>(entero(FPLICodigoCuenta));
    // A date that cannot be parsed falls back to GLO_FechaResto, the same day Form_Activate opens
    // the list on.
    f.Desde = db::DateTime::parse(FPDTFechadesde.text()).value_or(s_.GLO_FechaResto);
    f.Hasta = db::DateTime::parse(FPDTFechahasta.text()).value_or(s_.GLO_FechaResto);
    f.Sucursal = static_cast<std::int16_t>(entero(FPLIUENComprobante));
    f.Numero = static_cast<std::int32_t>(entero(FPLINumeroComprobante));
    f.CaratulaSucursal = static_cast<std::int16_t>(entero(FPLICaratulaUen));
    f.CaratulaNumero = static_cast<std::int32_t>(entero(FPLICaratulaNro));
    return f;
}

// Returns the number of rows listed. `avisarVacia` allows the message for an empty result and
// `moverFoco` lets focus go to "Agregar" then; the quiet listing turns both off.
int MFRMGrillaComprobanteCtasCtes::CargarGrilla(bool avisarVacia, bool moverFoco) {
    // An inverted period lists nothing: what the grid held was another period's.
    if (!VerificarPeriodoFiltro(s_, *this, FPDTFechadesde, FPDTFechahasta)) {
        // Consult and delete are turned off together with the rows, so neither can act on a
        // voucher that no longer shows.
        FSPRComprobantes.setMaxRows(0);
        SCMDConsultar.setEnabled(false);
        SCMDBorrar.setEnabled(false);
        return 0;
    }
    s_.GLO_CuentaYOrden.clear();
    const ConsultaComprobantesCtasCtes c = ArmarConsultaComprobantes(filtro());
    // The query is noted before it runs, so ListarSiCambioElFiltro compares with the last one
    // sent, whoever asked for it.
    UltimoSQL = c.sql;
    parametrosListados_ = c.parametros;
    listado_ = true;
    db::RecordSet rs;
    // A read that fails gives false and continues as an empty list, with the grid cleared and the
    // voucher buttons off.
    const bool leido = forms::ConManejoError(host(), false, [&] {
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, c.sql, c.parametros);
        return true;
    });
    ui::Grid& g = FSPRComprobantes;
    g.setReDraw(false);
    // The rows are sized once from the record count, and the loop then fills them from 1 in step
    // with the recordset. Drawing is off meanwhile, so that half-filled rows are not painted.
    g.setMaxRows(leido ? rs.recordCount() : 0);
    int fila = 1;
    if (leido)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++fila) {
            auto t = [&](const char* col) {
                return rs[col].isNull() ? std::string() : os::Trim(rs[col].toText());
            };
            const std::string cyo = t("CYO");
            g.setText(fila, ColFecha, rs["FECHA"].isNull() ? "" : rs["FECHA"].toDate().dateOnly().ddmmyyyy());
            // The readable name joins code, letter, branch and number with hyphens; " (E)" marks
            // the settlements made on behalf of others.
            g.setText(fila, ColComprobante,
                      t("CODIGO") + "-" + t("LETRA") + "-" +
                          documents::ConCeros(static_cast<long>(numero(rs["SUCURSAL"])), 4) + "-" +
                          documents::ConCeros(static_cast<long>(numero(rs["NUMERO"])), 8) +
                          (cyo == "S" ? " (E)" : ""));
            // UEN 2 and account 150 show as "(2-150) - " followed by the account's name, which is
            // empty if the account was not found.
            g.setText(fila, ColCuenta,
                      "(" + std::to_string(numero(rs["UEN"])) + "-" + std::to_string(numero(rs["CUENTA"])) +
                          ") - " + t("RAZONSOCIAL"));
            g.setText(fila, ColObservacion, rs["OBSERVACION"].toText());
            g.setText(fila, ColEntradaSalida, "");
            // From here on the key is stored unformatted, one part per column, so it can be read
            // back without taking the visible text apart.
            g.setText(fila, ColTipo, t("TIPO"));
            g.setText(fila, ColCodigo, t("CODIGO"));
            g.setText(fila, ColLetra, t("LETRA"));
            g.setText(fila, ColSucursal, std::to_string(numero(rs["SUCURSAL"])));
            g.setText(fila, ColNumero, std::to_string(numero(rs["NUMERO"])));
            g.setText(fila, ColUen, std::to_string(numero(rs["UEN"])));
            g.setText(fila, ColCodigoCuenta, std::to_string(numero(rs["CUENTA"])));
            g.setText(fila, ColCuentaYOrden, rs["CYO"].toText());
        }
    g.setReDraw(true);
    const int filas = g.maxRows();
    // Consult and delete act on a listed voucher: an empty list has none.
    SCMDConsultar.setEnabled(filas > 0);
    SCMDBorrar.setEnabled(filas > 0);
    if (filas == 0) {
        if (avisarVacia)
            host().msgBox("No Hay Registros para Visualizar", ui::msg::Exclamation, "Advertencia");
        if (!CodigoSeleccionado.empty()) {
            SCMDAgregar.setEnabled(true);
            if (moverFoco) SCMDAgregar.setFocus();
        }
        return 0;
    }
    // The first row becomes the active one, so consult and delete have a voucher even if the clerk
    // has not picked one.
    g.setActiveCell(1, 1);
    return filas;
}

// Copies the active row's key into the session, where the document forms and TieneRenglones look
// for it. False means no row is active or a part cannot be read, and the callers then open
// nothing.
bool MFRMGrillaComprobanteCtasCtes::LeerFilaSeleccionada() {
    const ui::Grid& g = FSPRComprobantes;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return false;
    std::int64_t sucursal = 0, nro = 0, uen = 0, cuenta = 0;
    // Every part that needs converting is checked before the first session field is written, so a
    // refused row does not leave a mix of two vouchers. The limits are those of the 16- and 32-bit
    // fields the values are cast to below: branch 40000 is refused rather than wrapped.
    const std::optional<db::DateTime> fecha = db::DateTime::parse(g.text(fila, ColFecha));
    if (!fecha || !leerEntero(g.text(fila, ColSucursal), -32768, 32767, sucursal) ||
        !leerEntero(g.text(fila, ColNumero), INT32_MIN, INT32_MAX, nro) ||
        !leerEntero(g.text(fila, ColUen), -32768, 32767, uen) ||
        !leerEntero(g.text(fila, ColCodigoCuenta), INT32_MIN, INT32_MAX, cuenta))
        return false;
    s_.GLO_EntradaSalidaComprobante = g.text(fila, ColEntradaSalida);
    s_.GLO_TipoComprobante = g.text(fila, ColTipo);
    s_.GLO_CodigoComprobante = g.text(fila, ColCodigo);
    s_.GLO_LetraComprobante = g.text(fila, ColLetra);
    s_.GLO_SucursalComprobante = static_cast<std::int16_t>(sucursal);
    s_.GLO_NumeroComprobante = static_cast<std::int32_t>(nro);
    s_.GLO_FechaComprobante = fecha->dateOnly();
    s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(uen);
    s_.GLO_CodigoCuentaComprobante = static_cast<std::int32_t>(cuenta);
    s_.GLO_CuentaYOrden = os::Trim(g.text(fila, ColCuentaYOrden));
    return true;
}

// Tells whether the voucher in the session has lines of its own, which decides the form that opens
// it. LeerFilaSeleccionada must have succeeded first, since the key comes from the GLO_ fields and
// not from the grid. Any side but sales looks in the purchase lines. A database error is not
// handled here; both callers run it inside ConManejoError.
bool MFRMGrillaComprobanteCtasCtes::TieneRenglones() {
    const std::string x = SOPTVenta.value() ? "RVE_" : "RCO_";
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT COUNT(*) FROM " +
                            std::string(SOPTVenta.value() ? "FACTURAVENTARENGLON" : "FACTURACOMPRARENGLON") +
                            " WHERE " + x + "TIPOCOMPROBANTE = ? AND " + x + "CODIGOCOMPROBANTE = ? AND " +
                            x + "LETRACOMPROBANTE = ? AND " + x + "SUCURSALCOMPROBANTE = ? AND " + x +
                            "NUMEROCOMPROBANTE = ? AND " + x + "CODIGOUENCTA = ? AND " + x +
                            "CODIGOMAE = ? AND " + x + "FECHA = ?",
                        {Value(s_.GLO_TipoComprobante), Value(s_.GLO_CodigoComprobante),
                         Value(s_.GLO_LetraComprobante), Value(s_.GLO_SucursalComprobante),
                         Value(s_.GLO_NumeroComprobante), Value(s_.GLO_UenCuentaComprobante),
                         Value(s_.GLO_CodigoCuentaComprobante), Value(s_.GLO_FechaComprobante.dateOnly())});
    return !rs.eof() && rs[0].toInt32Or(0) > 0;
}

bool MFRMGrillaComprobanteCtasCtes::permiso(std::string_view boton) {
    return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, kFormulario, boton, 0);
}

void MFRMGrillaComprobanteCtasCtes::abrir(const char* formulario, std::vector<forms::PropiedadApertura> mas) {
    forms::Apertura a{s_, formulario};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    for (auto& p : mas) a.propiedades.push_back(std::move(p));
    a.llamador = this;
    // Set before the form opens, so that volverALista knows a document was shown. Handlers that
    // end without opening one leave it false.
    documentoAbierto_ = true;
    forms::AbrirFormularioOAvisar(a);
}

// The sales invoicing form with the inputs of a voucher made there; its internal-invoice flag is
// cleared again once it closes.
void MFRMGrillaComprobanteCtasCtes::abrirFacturacion() {
    // Like abrir, it has to set `documentoAbierto_` itself; without it, the return to an empty
    // list would show the message.
    forms::Apertura a{s_, kFacturacion};
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"FacturaInterno", Value(false)},
                     {"FacturaDirecto", Value(true)}};
    a.despues = {{"FacturaInterno", Value(false)}};
    a.llamador = this;
    documentoAbierto_ = true;
    forms::AbrirFormularioOAvisar(a);
}

void MFRMGrillaComprobanteCtasCtes::volverALista() {
    // Takes the mark and clears it in one step, then holds it in `volviendoDeDocumento_` just
    // while focus moves. The grid's focus handler reads it during setFocus and reloads without the
    // message. Cleared straight after, it does not silence the clerk's next entry into the grid.
    volviendoDeDocumento_ = std::exchange(documentoAbierto_, false);
    FSPRComprobantes.setFocus();
    volviendoDeDocumento_ = false;
}

void MFRMGrillaComprobanteCtasCtes::SCMDConsultar_Click() {
    // Opening a stored voucher asks the same permission whichever form owns it.
    forms::ConManejoError(host(), false, [&] {
        // The permission is asked before the row is read, so a refusal leaves the voucher in the
        // session untouched.
        if (!permiso("SCMDConsultar") || !LeerFilaSeleccionada()) return false;
        s_.GLO_Modo = "C";
        s_.GLO_Respuesta = Value(true);
        // A sales voucher with lines opens in the invoicing form, one without lines in the
        // adjustments form. On the "Otros" side no form opens for a consultation.
        if (SOPTVenta.value()) {
            if (TieneRenglones())
                abrirFacturacion();
            else
                abrir("MFRMVentasAjustes");
        } else if (SOPTCompra.value()) {
            // A settlement row, marked "S", opens in the sales adjustments form although it is
            // listed under purchases.
            abrir(s_.GLO_CuentaYOrden == "S" ? "MFRMVentasAjustes" : "MFRMComprasAjustes");
        }
        return true;
    });
    volverALista();
}

// Follows the same path as the consultation with mode "B"; the form opened carries out the
// deletion, and nothing is deleted here. The list is loaded again afterwards, whether or not the
// voucher went.
void MFRMGrillaComprobanteCtasCtes::SCMDBorrar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permiso("SCMDBorrar") || !LeerFilaSeleccionada()) return false;
        s_.GLO_Modo = "B";
        s_.GLO_Respuesta = Value(true);
        if (SOPTVenta.value()) {
            if (TieneRenglones())
                abrirFacturacion();
            else
                abrir("MFRMVentasAjustes");
        } else if (SOPTCompra.value()) {
            // A purchase voucher with lines gets a message in place of a form.
            if (TieneRenglones())
                host().msgBox("Opción aún no habilitada", ui::msg::Information, "Información...");
            else
                abrir(s_.GLO_CuentaYOrden == "S" ? "MFRMVentasAjustes" : "MFRMComprasAjustes");
        } else {
            // The application voucher is found by the key just stored in the session; Consulta 0
            // with mode "B" asks for the voucher itself, not for the applications of one
            // difference.
            abrir("MFRMAplicacionDifCambio", {{"Consulta", Value(std::int16_t{0})}});
        }
        return true;
    });
    volverALista();
}

// The result tells where focus ends. It is false when no voucher type was chosen, so that focus
// stays in the combo just pointed to; the other refusals return true and go back to the grid.
void MFRMGrillaComprobanteCtasCtes::SCMDAgregar_Click() {
    const bool abierto = forms::ConManejoError(host(), false, [&] {
        if (!permiso("SCMDAgregar")) return true;
        s_.GLO_Modo = "A";
        if (TipoSeleccionado.empty()) {
            host().msgBox("Debe seleccionar un comprobante", ui::msg::Exclamation, kAtencion);
            MDBCComprobantes.setFocus();
            return false;
        }
        // Checked before the key is written to the session, so a refused code leaves the earlier
        // one in place.
        if (esNotaDiferencia(CodigoSeleccionado) || CodigoSeleccionado == "DCAPL") {
            host().msgBox(
                "Estos comprobantes solo se pueden agregar desde la opción 'Diferencia de Cotización'",
                ui::msg::Exclamation, kAtencion);
            return true;
        }
        if (SOPTOtros.value()) return true;
        s_.GLO_CodigoComprobanteAlta = CodigoSeleccionado;
        // Leaves a blank key for the new voucher: the chosen code, a space as letter, zeros for
        // branch, number and account, the process UEN and the working date. Otherwise the form
        // would start from the last voucher consulted.
        business::ClaveASesion(s_,
                               {"", CodigoSeleccionado, " ", 0, 0, s_.GLO_UenProceso, 0, s_.GLO_FechaResto});
        s_.GLO_TextoAuxiliar.clear();
        if (SOPTCompra.value()) {
            abrir("MFRMComprasAjustes");
            return true;
        }
        // Also wipes the answer of an earlier addition. "FV" goes straight to invoicing without
        // the menu; for another code, the menu's handlers set the flag, and "Manual" leaves it
        // false, which leads to the adjustments form.
        FacturarPorConceptos = CodigoSeleccionado == "FV";
        // The kind of invoicing is asked; a menu dismissed opens nothing.
        if (!FacturarPorConceptos && !popupMenu(MNU_TipoFacturacion)) return true;
        if (FacturarPorConceptos)
            abrirFacturacion();
        else
            abrir("MFRMVentasAjustes", {{"SinPercepcionIIBB", Value(false)}});
        return true;
    });
    if (abierto) volverALista();
}

void MFRMGrillaComprobanteCtasCtes::SCMDCopiaralportapapeles_Click() {
    ui::Grid& g = FSPRComprobantes;
    // Row mode selects whole rows, hidden key columns included, so it is lifted while a block is
    // taken. The block runs from the header, row 0, to the last row, over the first four columns,
    // and row mode is restored before the grid is used again.
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    const ui::Block bloque{0, ColFecha, g.maxRows(), ColObservacion};
    g.setSelection(bloque);
    host().setClipboardText(g.clipText(bloque));
    g.clearSelection();
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    if (g.maxRows() > 0) g.setActiveCell(1, 1);
    g.setFocus();
}

void MFRMGrillaComprobanteCtasCtes::SCMDSalir_Click() {
    s_.GLO_Modo = ModoAnterior;
    // Hiding ends the modal show; AbrirGrillaComprobanteCtasCtes then goes on to unload the form.
    hide();
}

void MFRMGrillaComprobanteCtasCtes::Form_Unload() {
    s_.GLO_CuentaYOrden.clear();
    s_.GLO_Modo.clear();
}

// The order matters: the properties are assigned after load and before showModal, because the
// first activation needs PrimeraActivacion already true, and without it the filters would stay
// empty and nothing would be listed. Names the form does not know are passed over. The form lives
// on this stack frame, so it is gone once the call returns.
void AbrirGrillaComprobanteCtasCtes(forms::Apertura& a) {
    MFRMGrillaComprobanteCtasCtes f(a.sesion);
    f.load();
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace vouchers
