/*
 * Lists the withholding and perception vouchers of one process, "R" or "LH", and opens the voucher
 * form on the chosen one. An opener at the end of the code puts the process in the session,
 * presets the fields and shows the form modally; the first activation then completes the filters.
 * Giving the grid the focus runs the query, so the button handlers refresh the list by returning
 * the focus to it. The chosen row or the filters become the voucher key in the session's GLO_
 * fields, which are set before the voucher form is opened.
 */
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"

#include "business/ValidarControlesGeneral.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Denominaciones.h"
#include "vouchers/FiltroCuentaGrilla.h"
#include "vouchers/withholding/CodigosRetencion.h"

#include <cstdio>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kTodos = "Todos los Comprobantes";
constexpr const char* kInexistente = " Comprobante Inexistente para este Proceso";
constexpr const char* kFormulario = "MFRMGrillaComprobantesRetenciones";

// One process's columns under the names the list reads; `p` is the table's prefix.
std::string columnas(const std::string& p, bool retencion) {
    // A UNION matches columns by position and CargarGrilla reads them by alias, so both branches
    // below must give the same aliases in the same order.
    std::string c = p + "FECHA AS FECHA, " + p + "TIPOCOMPROBANTE AS TIPOCOMPROBANTE, " + p +
                    "CODIGOCOMPROBANTE AS CODIGOCOMPROBANTE, " + p +
                    "LETRACOMPROBANTE AS LETRACOMPROBANTE, " + p +
                    "SUCURSALCOMPROBANTE AS SUCURSALCOMPROBANTE, " + p +
                    "NUMEROCOMPROBANTE AS NUMEROCOMPROBANTE, " + p + "TIPOCONTRATO AS TIPOCONTRATO, " + p +
                    "UENCONTRATO AS UENCONTRATO, " + p + "NUMEROCONTRATO AS NUMEROCONTRATO, ";
    // Only the "REC_" table supplies a reference, base and percentage. The others give constants
    // in their place: the empty REFCODIGO leaves the reference cell blank, and base and percentage
    // show as 0.00.
    if (retencion)
        c += "REC_COMPROBANTECODIGO AS REFCODIGO, REC_COMPROBANTELETRA AS REFLETRA, "
             "REC_COMPROBANTESUCURSAL AS REFSUCURSAL, REC_COMPROBANTENUMERO AS REFNUMERO, "
             "SUBSTR(REC_DETALLE, 1, 60) AS DETALLE, REC_CONTRIBUYENTERAZONSOCIAL AS CONTRIBUYENTE, "
             "REC_IMPORTETOTAL AS IMPORTE, REC_COMPROBANTEIMPORTE AS BASE, "
             "REC_PORCENTAJERETENCION AS PORCENTAJE, ";
    else
        c += "'' AS REFCODIGO, '' AS REFLETRA, 0 AS REFSUCURSAL, 0 AS REFNUMERO, SUBSTR(" + p +
             "DETALLE, 1, 60) AS DETALLE, " + p + "RAZONSOCIALMAE AS CONTRIBUYENTE, " + p +
             "IMPORTETOTAL AS IMPORTE, 0 AS BASE, 0 AS PORCENTAJE, ";
    c += p + "CODIGOUENCTA AS UENCUENTA, " + p + "CODIGOMAE AS CUENTA, " + p +
         "RAZONSOCIALMAE AS RAZONSOCIAL, TCC_TCB_COM_TABLAMAESTRA AS TABLAMAESTRA";
    return c;
}

// The SELECT of one table with the filter's conditions; `lado` is the side's value in it.
void select(ConsultaRetenciones& c, const FiltroRetenciones& f, const std::string& tabla,
            const std::string& p, const std::string& columnaLado, const std::string& lado) {
    // The LEFT JOIN keeps a voucher whose code has no row in IETCOMPROBTCODIGO. Text and
    // parameters are appended, not replaced, so a second call can add the other half of a UNION;
    // each "?" must get its value in the order it is written.
    c.sql += "SELECT " + columnas(p, p == "REC_") + " FROM " + tabla +
             " LEFT JOIN IETCOMPROBTCODIGO ON TCC_TIPO = " + p + "TIPOCOMPROBANTE AND TCC_CODIGO = " + p +
             "CODIGOCOMPROBANTE WHERE " + columnaLado + " = ?";
    c.parametros.emplace_back(lado);
    // Type and code filter only as a pair; with either one empty, the vouchers of all codes are
    // listed.
    if (!f.Tipo.empty() && !f.Codigo.empty()) {
        c.sql += " AND " + p + "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ?";
        c.parametros.emplace_back(f.Tipo);
        c.parametros.emplace_back(f.Codigo);
    }
    // Zero means no filter, for the UEN here and for the account below.
    if (f.Uen != 0) {
        c.sql += " AND " + p + "CODIGOUENCTA = ?";
        c.parametros.emplace_back(f.Uen);
    }
    if (f.Cuenta != 0) {
        c.sql += " AND " + p + "CODIGOMAE = ?";
        c.parametros.emplace_back(f.Cuenta);
    }
    c.sql += " AND " + p + "FECHA >= ? AND " + p + "FECHA <= ?";
    c.parametros.emplace_back(f.Desde.dateOnly());
    c.parametros.emplace_back(f.Hasta.dateOnly());
}

// The width is a minimum: 12 in 4 gives "0012", but 12345 in 4 stays "12345", which shifts any
// text later read by position.
std::string ceros(std::int64_t n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(n));
    return b;
}

std::int64_t numero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<std::int64_t>(v.toDouble());
}

// Empty text, text that does not start with a number and a number too large for stol all give 0,
// which the filters take as "any". Digits followed by other text count up to the first non-digit,
// so "12x" gives 12.
std::int32_t enteroDe(const std::string& texto) {
    std::string t = os::Trim(texto);
    if (t.empty()) return 0;
    try {
        return static_cast<std::int32_t>(std::stol(t));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string importe(const db::Value& v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.2f", v.isNull() ? 0.0 : v.toDouble());
    return b;
}

}  // namespace

std::optional<ConsultaRetenciones> ConsultaComprobantesRetenciones(const FiltroRetenciones& f) {
    ConsultaRetenciones c;
    // Any side other than "C" is treated as sales.
    const std::string lado = f.CompraVenta == "C" ? "C" : "V";
    if (f.TipoProceso == "R") {
        select(c, f, "RETENCIONESCABEZA", "REC_", "REC_TIPOCONTRATO", lado);
    } else if (f.TipoProceso == "LH") {
        // These tables tell purchases from sales by the voucher type itself, "CH" or "VH", so the
        // side's condition falls on the same column as the chosen type.
        const std::string tipo = lado == "C" ? "CH" : "VH";
        const bool todos = f.Tipo.empty() || f.Codigo.empty();
        // A chosen code must belong to one of the two settlement tables; otherwise there is
        // nothing to query and the caller gets nullopt. With all codes listed, TablaMaestra is not
        // looked at and both tables are read.
        if (!todos && f.TablaMaestra != "PARCIALCABEZA" && f.TablaMaestra != "FINALCABEZA")
            return std::nullopt;
        const bool parcial = todos || f.TablaMaestra == "PARCIALCABEZA";
        const bool final = todos || f.TablaMaestra == "FINALCABEZA";
        // The compound select inside a derived table, so both engines order it as one list.
        if (todos) c.sql = "SELECT * FROM (";
        // With all codes, side "C" and no UEN or account, the two calls leave the parameters "CH",
        // from, to, "CH", from, to, matching the six marks of the joined text.
        if (parcial) select(c, f, "PARCIALCABEZA", "PAV_", "PAV_TIPOCOMPROBANTE", tipo);
        if (todos) c.sql += " UNION ALL ";
        if (final) select(c, f, "FINALCABEZA", "FIV_", "FIV_TIPOCOMPROBANTE", tipo);
        if (todos) c.sql += ") LIQUIDACIONES";
    } else {
        return std::nullopt;
    }
    // Sorts by the aliases of columnas, the only names that the single table and the derived table
    // have in common.
    c.sql += " ORDER BY FECHA DESC, SUCURSALCOMPROBANTE, NUMEROCOMPROBANTE";
    return c;
}

MFRMGrillaComprobantesRetenciones::MFRMGrillaComprobantesRetenciones(data::Session& s)
    : ui::Form(s.host, kFormulario), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    setCaption("Comprobantes");
    // The form sees each key before its control does, which lets enterAsTab turn Enter into a move
    // to the next field.
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SPNLParcial.setCaption("Comprobantes Retenciones / Percepciones");
    SSFRCompraVenta.setCaption("");
    SOPTCompra.setCaption("Compra");
    SOPTVenta.setCaption("Venta");
    // This hidden text, not the two options, is what the combo and the filter read as the side, so
    // code that sets an option while iniciando_ is on must set it too.
    FTXTCompraVenta.setVisible(false);
    MLBLComprobante.setCaption("Comprobante:");
    SCMDUen.setCaption("&Uen");
    SCMDCuenta.setCaption("&Cuenta");
    SCMDAyuda.setCaption("...");
    SCMDFecha.setCaption("Períod&o  del");
    MLBLAl.setCaption("al");
    MLBLRazonsocialTitulo.setCaption("Razon Social:");
    SCMDAgregar.setCaption("&Agregar");
    SCMDModificar.setCaption("&Modificar");
    SCMDConsultar.setCaption("Co&nsulta");  // "&Cuenta" has the C
    SCMDBorrar.setCaption("&Borrar");
    SCMDCopiaralportapapeles.setCaption("Copiar al &Portapapeles");
    SCMDSalir.setCaption("&Salir");
    FTXTNombreuen.setReadOnly(true);
    FTXTRazonSocial.setReadOnly(true);
    FTXTNombreuen.setWidthChars(30);
    FTXTRazonSocial.setWidthChars(40);
    MDBCComprobantes.setWidthChars(60);
    // A list to choose from: its items carry the type and code after the name, out of view.
    MDBCComprobantes.setStyle(ui::ComboBox::Style::DropDownList);

    FSPRComprobantes.setMaxCols(16);
    // The titles follow the column numbers that CargarGrilla writes, with title 0 for column 1;
    // moving a column means changing this list, the loading and the reading of the key together.
    const char* titulos[] = {"Fecha",
                             "Comprobante",
                             "Contrato",
                             "Referencia",
                             "Detalle",
                             "Contribuyente",
                             "Importe",
                             "Base Imponible",
                             "%",
                             "Tipo Comprobante",
                             "Código Comprobante",
                             "Letra Comprobante",
                             "Suc. Comprobante",
                             "Número Comprobante",
                             "Razon Social",
                             "Tabla Maestra"};
    // Columns 10 to 16 are the row's key (read back by LeerComprobanteElegido, the account shown in
    // the label below): kept in the grid but out of sight, so the list fits the screen.
    for (int c = 1; c <= 16; ++c) {
        FSPRComprobantes.setColumnHeader(c, titulos[c - 1]);
        FSPRComprobantes.setColHidden(c, c >= 10);
    }
    FSPRComprobantes.setOperationMode(ui::Grid::OperationMode::RowMode);
    FSPRComprobantes.setMaxRows(0);

    int fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&SPNLParcial},
             {&SSFRCompraVenta, &MLBLComprobante, &MDBCComprobantes},
             {&SCMDUen, &FPLIcodigoUencuenta, &FTXTNombreuen},
             {&SCMDCuenta, &FPLICodigoCuenta, &FTXTRazonSocial, &SCMDAyuda},
             {&SCMDFecha, &FPDTFechadesde, &MLBLAl, &FPDTFechahasta},
             {&FSPRComprobantes},
             {&MLBLRazonsocialTitulo, &MLBLRazonsocial}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDAgregar), static_cast<ui::Control*>(&SCMDModificar),
          static_cast<ui::Control*>(&SCMDConsultar), static_cast<ui::Control*>(&SCMDBorrar),
          static_cast<ui::Control*>(&SCMDCopiaralportapapeles), static_cast<ui::Control*>(&SCMDSalir)})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    // Runs when the form first gives its focus to Auxiliar, and passes it on to the option that is
    // set, so the focus does not change the side.
    Auxiliar.onGotFocus = [this] {
        // With the side and account the receipt fixed, the options are disabled: the codes come first.
        ui::OptionButton& lado = SOPTVenta.value() ? SOPTVenta : SOPTCompra;
        if (lado.canTakeFocus())
            lado.setFocus();
        else
            MDBCComprobantes.setFocus();
    };
    SOPTCompra.onClick = [this] { elegirLado("C"); };
    SOPTVenta.onClick = [this] { elegirLado("V"); };
    MDBCComprobantes.onClick = [this] { MDBCComprobantes_Click(); };
    MDBCComprobantes.onValidate = [this](bool& cancel) { MDBCComprobantes_Validate(cancel); };
    FPLIcodigoUencuenta.onValidate = [this](bool& cancel) { FPLIcodigoUencuenta_Validate(cancel); };
    // Leaving the UEN leads to the account, whichever control was aimed at. The check on the
    // active form keeps the focus from being pulled back when the user has moved to another form.
    FPLIcodigoUencuenta.onLostFocus = [this] {
        if (host().activeForm() == this) FPLICodigoCuenta.setFocus();
    };
    FPLICodigoCuenta.onValidate = [this](bool& cancel) { FPLICodigoCuenta_Validate(cancel); };
    // The pointer is captured by value, since the loop variable no longer exists when the handler
    // runs. An invalid date cancels the move and keeps the focus in the box.
    for (ui::DateBox* d : {&FPDTFechadesde, &FPDTFechahasta})
        d->onValidate = [d](bool& cancel) { cancel = !d->isValidDate(); };
    SCMDUen.onClick = [this] { FPLIcodigoUencuenta.setFocus(); };
    SCMDCuenta.onClick = [this] { FPLICodigoCuenta.setFocus(); };
    SCMDFecha.onClick = [this] { FPDTFechadesde.setFocus(); };
    SCMDAyuda.onClick = [this] { SCMDAyuda_Click(); };
    FSPRComprobantes.onGotFocus = [this] { CargarGrilla(); };
    // Row 0 is the header and has no account to show.
    FSPRComprobantes.onLeaveCell = [this](int, int, int, int nuevaFila, bool&) {
        if (nuevaFila > 0) mostrarRazonSocial(nuevaFila);
    };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDModificar.onClick = [this] { SCMDModificar_Click(); };
    SCMDConsultar.onClick = [this] { SCMDConsultar_Click(); };
    // A double click on a voucher consults it, as "Consulta" does (same permission).
    FSPRComprobantes.onCellDblClick = [this](int, int fila) {
        // Until a search has found rows the Consulta button is disabled, and the double click
        // follows it. The row is made active first because LeerComprobanteElegido reads the active
        // row, not the clicked one.
        if (fila <= 0 || fila > FSPRComprobantes.maxRows() || !SCMDConsultar.enabled()) return;
        FSPRComprobantes.setActiveCell(fila, 1);
        SCMDConsultar_Click();
    };
    SCMDBorrar.onClick = [this] { SCMDBorrar_Click(); };
    SCMDCopiaralportapapeles.onClick = [this] { SCMDCopiaralportapapeles_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

void MFRMGrillaComprobantesRetenciones::Form_Activate() {
    // The form is activated again each time the voucher form closes; without this exit the user's
    // filters would be reset on every return.
    if (!PrimeraActivacion) return;
    if (s_.GLO_TipoProceso == "LH") {
        SPNLParcial.setCaption("Comprobantes Liquidaciones NO Propias");
        SCMDModificar.setVisible(false);
    }
    // These three act on a row of the grid, so they wait until CargarGrilla has found at least
    // one.
    SCMDModificar.setEnabled(false);
    SCMDConsultar.setEnabled(false);
    SCMDBorrar.setEnabled(false);
    PrimeraActivacion = false;
    // abrirComprobante overwrites GLO_Modo, so the mode the list was opened with is kept here for
    // SCMDSalir_Click to restore.
    ModoFormulario = s_.GLO_Modo;
    InicializarFiltros();
}

void MFRMGrillaComprobantesRetenciones::bloquearCuenta(bool bloqueada) {
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FPLIcodigoUencuenta), static_cast<ui::Edit*>(&FPLICodigoCuenta)}) {
        e->setReadOnly(bloqueada);
        e->setBackColor(bloqueada ? ui::colors::ReadOnlyGreen : ui::colors::White);
    }
}

void MFRMGrillaComprobantesRetenciones::InicializarFiltros() {
    // While this is on, elegirLado ignores the options set from code. The local Fin object clears
    // it on leaving the method, even through an exception, so the options cannot stay dead.
    iniciando_ = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{iniciando_};
    // Both numbers must be present to count as a preset. If the receipt brings no account, the
    // other branch runs: the session's UEN is proposed and the account stays open, but
    // ParCompraVenta still fixes the side.
    if (enteroDe(FPLIcodigoUencuenta.text()) != 0 && enteroDe(FPLICodigoCuenta.text()) != 0) {
        // Preset by the receipt form: its account, and the side it asked for.
        SSFRCompraVenta.setEnabled(false);
        bloquearCuenta(true);
        if (ParCompraVenta == "C" || ParCompraVenta == "V") {
            FTXTCompraVenta.setText(ParCompraVenta);
            (ParCompraVenta == "C" ? SOPTCompra : SOPTVenta).setValue(true);
            (ParCompraVenta == "C" ? SOPTVenta : SOPTCompra).setValue(false);
        }
    } else {
        FPLIcodigoUencuenta.setText(std::to_string(s_.GLO_UenProceso));
        // The proposed UEN is shown with its name, as its check would show it.
        MostrarNombreUenFiltro(s_, camposCuenta());
        FPLICodigoCuenta.setText("");
        FTXTRazonSocial.setText("");
        if (ParCompraVenta == "C" || ParCompraVenta == "V") {
            const bool compra = ParCompraVenta == "C";
            FTXTCompraVenta.setText(ParCompraVenta);
            // The other side is disabled, so a side asked for by the caller cannot be changed,
            // while the UEN and account remain editable.
            SOPTCompra.setEnabled(compra);
            SOPTVenta.setEnabled(!compra);
            // Only the chosen option is set, so the other's handler does not run.
            SOPTCompra.setValue(compra);
            SOPTVenta.setValue(!compra);
        } else {
            // With no side asked for, the company type decides only the proposal: "A" starts on
            // sales, anything else on purchases, and both options stay available.
            const bool venta = business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA") == "A";
            FTXTCompraVenta.setText(venta ? "V" : "C");
            SOPTCompra.setValue(!venta);
            SOPTVenta.setValue(venta);
        }
    }
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT PAR_CIERRECTASCTES FROM PARAMETROSGRALES WHERE PAR_REGISTRO = ?",
                        {db::Value(std::int16_t(1))});
    // Without a closing date the period is the single day GLO_FechaResto. With one it starts the
    // day after: a closing on 31/12/2023 gives 01/01/2024.
    db::DateTime desde = s_.GLO_FechaResto.dateOnly();
    if (!rs.eof() && !rs[0].isNull())
        desde = db::DateTime::fromSerial(rs[0].toDate().dateOnly().toSerial() + 1);
    FPDTFechadesde.setText(desde.ddmmyyyy());
    FPDTFechahasta.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
    LOC_TipoComprobante.clear();
    LOC_CodigoComprobante.clear();
    // Must come after the side is settled above, because the list of codes depends on it.
    CargarComboComprobantes();
}

void MFRMGrillaComprobantesRetenciones::elegirLado(const std::string& lado) {
    if (iniciando_) return;  // the filters' set-up fills the combo once, at its end
    FTXTCompraVenta.setText(lado);
    CargarComboComprobantes();
}

void MFRMGrillaComprobantesRetenciones::CargarComboComprobantes() {
    MDBCComprobantes.clear();
    MDBCComprobantes.addItem(kTodos);
    std::string sql =
        "SELECT TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE "
        "(TCC_INHABILITADO IS NULL OR TCC_INHABILITADO = 0) AND ";
    const std::string lado = os::Trim(FTXTCompraVenta.text());
    const char* sinTipos = " AND TCC_TIPO NOT IN ('DB', 'BB', 'TB')";
    if (s_.GLO_TipoProceso == "LH") {
        // Here each side is a single movement class, and the excluded types of sinTipos are not
        // applied; any side other than "V" is read as purchases.
        sql += lado == "V" ? "TCC_CLASEMOV = 113" : "TCC_CLASEMOV = 114";
    } else if (lado == "C") {
        sql += std::string("TCC_CLASEMOV BETWEEN 202 AND 225") + sinTipos;
    } else if (lado == "V") {
        sql += std::string("TCC_CLASEMOV BETWEEN 227 AND 249") + sinTipos;
    } else {
        // With no side set, the ranges of both are offered. BETWEEN includes its ends, so only 226
        // is left out between them.
        sql +=
            std::string("(TCC_CLASEMOV BETWEEN 202 AND 225 OR TCC_CLASEMOV BETWEEN 227 AND 249)") + sinTipos;
    }
    sql += " ORDER BY TCC_DENOMINACION";
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql);
    if (rs.eof()) {
        host().msgBox(" Comprobantes No Existentes", ui::msg::Exclamation, kAtencion);
    } else {
        // Type and code are trimmed before the item is built because aDerecha does not shorten:
        // trailing blanks from the database would push the text out of its fixed positions.
        for (; !rs.eof(); rs.moveNext())
            MDBCComprobantes.addItem(
                ArmarItemComprobante(rs[2].toText(), os::Trim(rs[0].toText()), os::Trim(rs[1].toText())));
    }
    MDBCComprobantes.setListIndex(0);
    // Selecting item 0 means all codes, so the type and code of the earlier choice are dropped and
    // cannot filter the next search.
    LOC_TipoComprobante.clear();
    LOC_CodigoComprobante.clear();
}

void MFRMGrillaComprobantesRetenciones::MDBCComprobantes_Click() {
    // On the way out through Salir the choice no longer matters and is left as it was.
    if (activeControl() == &SCMDSalir) return;
    const ItemComprobante item = LeerItemComprobante(MDBCComprobantes.text());
    LOC_TipoComprobante = item.Tipo;
    LOC_CodigoComprobante = item.Codigo;
}

void MFRMGrillaComprobantesRetenciones::MDBCComprobantes_Validate(bool& cancel) {
    MDBCComprobantes_Click();
    if (LOC_TipoComprobante.empty() || LOC_CodigoComprobante.empty()) return;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT TCC_TCB_COM_TABLAMAESTRA FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
        {db::Value(LOC_TipoComprobante), db::Value(LOC_CodigoComprobante)});
    if (rs.eof()) {
        host().msgBox(kInexistente, ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    // Besides checking that the code exists, this finds its master table, which filtro hands to
    // the query to choose between partial and final settlements. A code of any other table leaves
    // GLO_TipoLiquidacion unchanged.
    LOC_TablaMaestra = os::Trim(rs[0].toText());
    if (LOC_TablaMaestra == "PARCIALCABEZA") s_.GLO_TipoLiquidacion = "P";
    if (LOC_TablaMaestra == "FINALCABEZA") s_.GLO_TipoLiquidacion = "F";
}

// The helpers of the account filter all get the same controls from here; the braces fill the
// structure by position, so the order matters.
CamposCuentaFiltro MFRMGrillaComprobantesRetenciones::camposCuenta() {
    return {*this, FPLIcodigoUencuenta, FTXTNombreuen, FPLICodigoCuenta, FTXTRazonSocial, ModoFormulario};
}

void MFRMGrillaComprobantesRetenciones::FPLIcodigoUencuenta_Validate(bool& cancel) {
    ValidarUenFiltro(s_, camposCuenta(), cancel);
}

void MFRMGrillaComprobantesRetenciones::FPLICodigoCuenta_Validate(bool& cancel) {
    ValidarCuentaFiltro(s_, camposCuenta(), cancel);
}

void MFRMGrillaComprobantesRetenciones::SCMDAyuda_Click() {
    ElegirCuentaFiltro(s_, camposCuenta());
    // The UEN's check is run by hand after the choice and its cancel result is dropped; the focus
    // then goes to the grid, which starts the search.
    bool cancelar = false;
    FPLIcodigoUencuenta_Validate(cancelar);
    FSPRComprobantes.setFocus();
}

// Turns the screen into a filter without failing: a UEN or account that cannot be read becomes 0,
// meaning any, and a date that cannot be read becomes GLO_FechaResto.
FiltroRetenciones MFRMGrillaComprobantesRetenciones::filtro() const {
    FiltroRetenciones f;
    f.TipoProceso = s_.GLO_TipoProceso;
    f.CompraVenta = os::Trim(FTXTCompraVenta.text());
    f.Tipo = LOC_TipoComprobante;
    f.Codigo = LOC_CodigoComprobante;
    f.TablaMaestra = LOC_TablaMaestra;
    f.Uen = static_cast<std::int16_t>(enteroDe(FPLIcodigoUencuenta.text()));
    f.Cuenta = enteroDe(FPLICodigoCuenta.text());
    f.Desde = db::DateTime::parse(FPDTFechadesde.text()).value_or(s_.GLO_FechaResto);
    f.Hasta = db::DateTime::parse(FPDTFechahasta.text()).value_or(s_.GLO_FechaResto);
    return f;
}

// Runs the search and returns the number of rows listed; 0 covers a refused period, a filter with
// no query and an empty result alike.
int MFRMGrillaComprobantesRetenciones::CargarGrilla() {
    // An inverted period lists nothing: what the grid held was another period's.
    if (!VerificarPeriodoFiltro(s_, *this, FPDTFechadesde, FPDTFechahasta)) {
        FSPRComprobantes.setMaxRows(0);
        MLBLRazonsocial.setCaption("");
        return 0;
    }
    std::optional<ConsultaRetenciones> c = ConsultaComprobantesRetenciones(filtro());
    // For "R" there is always a query. In "LH" this means the chosen code belongs to neither
    // settlement table, so the user is sent back to the combo.
    if (!c) {
        if (s_.GLO_TipoProceso == "LH") {
            host().msgBox(kInexistente, ui::msg::Exclamation, kAtencion);
            MDBCComprobantes.setFocus();
        }
        return 0;
    }
    LOC_UltimoSQL = c->sql;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, c->sql, c->parametros);
    ui::Grid& g = FSPRComprobantes;
    g.setReDraw(false);
    // The grid is sized from the record count before it is filled, with data rows counted from 1.
    // Drawing stays off until the last row is written.
    g.setMaxRows(rs.recordCount());
    int fila = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++fila) {
        auto t = [&](const char* col) { return os::Trim(rs[col].toText()); };
        const std::string tipo = t("TIPOCOMPROBANTE"), codigo = t("CODIGOCOMPROBANTE"),
                          letra = t("LETRACOMPROBANTE");
        const std::int64_t sucursal = numero(rs["SUCURSALCOMPROBANTE"]),
                           nro = numero(rs["NUMEROCOMPROBANTE"]);
        g.setText(fila, 1, rs["FECHA"].isNull() ? "" : rs["FECHA"].toDate().ddmmyyyy());
        // Type RI, code I129, letter A, branch 1 and number 123 show as "RI/I129 A 0001-00000123".
        // This is for display only; the key is kept separately in columns 10 to 14.
        g.setText(fila, 2,
                  tipo + "/" + codigo + " " + letra + " " + ceros(sucursal, 4) + "-" + ceros(nro, 8));
        g.setText(fila, 3,
                  t("TIPOCONTRATO") + " " + ceros(numero(rs["UENCONTRATO"]), 2) + "-" +
                      ceros(numero(rs["NUMEROCONTRATO"]), 6));
        // The reference has no space between letter and branch: FC, A, 1 and 45 give "FC
        // A0001-00000045".
        const std::string referencia = t("REFCODIGO");
        g.setText(fila, 4,
                  referencia.empty()
                      ? ""
                      : referencia + " " + t("REFLETRA") + ceros(numero(rs["REFSUCURSAL"]), 4) + "-" +
                            ceros(numero(rs["REFNUMERO"]), 8));
        g.setText(fila, 5, rs["DETALLE"].toText());
        g.setText(fila, 6, rs["CONTRIBUYENTE"].toText());
        g.setText(fila, 7, importe(rs["IMPORTE"]));
        g.setText(fila, 8, importe(rs["BASE"]));
        g.setText(fila, 9, importe(rs["PORCENTAJE"]));
        g.setText(fila, 10, tipo);
        g.setText(fila, 11, codigo);
        g.setText(fila, 12, letra);
        // Branch and number are stored as plain digits because LeerComprobanteElegido turns them
        // back into integers.
        g.setText(fila, 13, std::to_string(sucursal));
        g.setText(fila, 14, std::to_string(nro));
        // UEN 1 and account 123 give "(01-000123) " and the name. The text is also the stored key
        // of the account and is read back by position, which holds for a UEN of up to 2 digits and
        // an account of up to 6.
        g.setText(fila, 15,
                  "(" + ceros(numero(rs["UENCUENTA"]), 2) + "-" + ceros(numero(rs["CUENTA"]), 6) + ") " +
                      rs["RAZONSOCIAL"].toText());
        g.setText(fila, 16, t("TABLAMAESTRA"));
    }
    g.setReDraw(true);
    const int filas = rs.recordCount();
    if (filas == 0) {
        host().msgBox("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Exclamation,
                      "Advertencia");
        MLBLRazonsocial.setCaption("");
        // With nothing listed, adding a voucher is the action left, so its button gets the focus.
        SCMDAgregar.setFocus();
        return 0;
    }
    SCMDModificar.setEnabled(true);
    SCMDConsultar.setEnabled(true);
    SCMDBorrar.setEnabled(true);
    // The first row is made active so that the buttons have a voucher to act on, and its account
    // is shown directly instead of waiting for a change of row.
    g.setActiveCell(1, 1);
    mostrarRazonSocial(1);
    return filas;
}

void MFRMGrillaComprobantesRetenciones::mostrarRazonSocial(int fila) {
    MLBLRazonsocial.setCaption(FSPRComprobantes.text(fila, 15));
}

// Copies the key of the active row into the session, where the voucher form is to find it. A false
// result means there is no usable row, and the callers then open nothing.
bool MFRMGrillaComprobantesRetenciones::LeerComprobanteElegido() {
    ui::Grid& g = FSPRComprobantes;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return false;
    s_.GLO_TipoComprobante = g.text(fila, 10);
    s_.GLO_CodigoComprobante = g.text(fila, 11);
    s_.GLO_LetraComprobante = g.text(fila, 12);
    s_.GLO_SucursalComprobante = static_cast<std::int16_t>(enteroDe(g.text(fila, 13)));
    s_.GLO_NumeroComprobante = enteroDe(g.text(fila, 14));
    s_.GLO_FechaComprobante = db::DateTime::parse(g.text(fila, 1)).value_or(db::DateTime{});
    const std::string cuenta = g.text(fila, 15);
    // In "(01-000123) name" the UEN sits at positions 1 and 2 and the account at 4 to 9, so at
    // least 10 characters are needed for both cuts.
    if (cuenta.size() < 10) return false;
    s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(enteroDe(cuenta.substr(1, 2)));
    s_.GLO_CodigoCuentaComprobante = enteroDe(cuenta.substr(4, 6));
    const std::string tabla = g.text(fila, 16);
    // "P" is the default: a partial settlement and a row without a known master table both end
    // there.
    s_.GLO_TipoLiquidacion = tabla == "FINALCABEZA" ? "F" : tabla == "RETENCIONESCABEZA" ? "R" : "P";
    // The side comes from the option, not from the row.
    s_.GLO_CompraVenta = SOPTCompra.value() ? "C" : "V";
    return true;
}

// The button's own name is the permission key within this form, so renaming a button here also
// changes the permission that is asked for.
bool MFRMGrillaComprobantesRetenciones::permiso(std::string_view boton) {
    return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, kFormulario, boton, 0);
}

// The mode is "A" to add, "M" to modify, "C" to consult or "B" to delete. A process other than "R"
// or "LH" opens nothing and leaves GLO_Modo untouched.
void MFRMGrillaComprobantesRetenciones::abrirComprobante(const std::string& modo) {
    std::string formulario;
    if (s_.GLO_TipoProceso == "R") formulario = "MFRMVentasComprasRetenciones";
    if (s_.GLO_TipoProceso == "LH") formulario = "MFRMVentasComprasHacienda";
    if (!formulario.empty()) {
        s_.GLO_Modo = modo;
        forms::Apertura a{s_, formulario};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        a.llamador = this;
        forms::AbrirFormularioOAvisar(a);
    }
}

void MFRMGrillaComprobantesRetenciones::SCMDAgregar_Click() {
    if (permiso("SCMDAgregar")) {
        MDBCComprobantes_Click();
        if (LOC_TipoComprobante.empty() || LOC_CodigoComprobante.empty()) {
            host().msgBox("Debe seleccionar un comprobante", ui::msg::Exclamation, kAtencion);
            MDBCComprobantes.setFocus();
            return;
        }
        s_.GLO_CompraVenta = SOPTCompra.value() ? "C" : "V";
        s_.GLO_TipoComprobante = LOC_TipoComprobante;
        s_.GLO_CodigoComprobante = LOC_CodigoComprobante;
        // No existing voucher is named yet: a blank letter and zeros replace the key that an
        // earlier consultation may have left in the session.
        s_.GLO_LetraComprobante = " ";
        s_.GLO_SucursalComprobante = 0;
        s_.GLO_NumeroComprobante = 0;
        s_.GLO_FechaComprobante = s_.GLO_FechaResto;
        const std::int16_t uen = static_cast<std::int16_t>(enteroDe(FPLIcodigoUencuenta.text()));
        // An empty UEN falls back to the session's own, while an empty account is passed on as 0.
        s_.GLO_UenCuentaComprobante = uen != 0 ? uen : s_.GLO_UenProceso;
        s_.GLO_CodigoCuentaComprobante = enteroDe(FPLICodigoCuenta.text());
        abrirComprobante("A");
    }
    FSPRComprobantes.setFocus();
}

void MFRMGrillaComprobantesRetenciones::SCMDModificar_Click() {
    // The permission is asked first, so a refusal leaves the session's voucher key unchanged.
    if (permiso("SCMDModificar") && LeerComprobanteElegido()) {
        s_.GLO_Respuesta = db::Value(true);
        // "LH" vouchers are not modified from this list; Form_Activate hides the button for them,
        // and this check holds even if the handler is reached another way.
        if (s_.GLO_TipoProceso == "R") abrirComprobante("M");
    }
    FSPRComprobantes.setFocus();
}

void MFRMGrillaComprobantesRetenciones::SCMDConsultar_Click() {
    if (LeerComprobanteElegido()) {
        s_.GLO_Respuesta = db::Value(true);
        abrirComprobante("C");
    }
    FSPRComprobantes.setFocus();
}

void MFRMGrillaComprobantesRetenciones::SCMDBorrar_Click() {
    if (permiso("SCMDBorrar") && LeerComprobanteElegido()) {
        s_.GLO_Respuesta = db::Value(true);
        // The list deletes nothing itself: it opens the voucher form in mode "B". The focus
        // returned to the grid then runs the search again, so a deleted voucher drops out.
        abrirComprobante("B");
    }
    FSPRComprobantes.setFocus();
}

void MFRMGrillaComprobantesRetenciones::SCMDCopiaralportapapeles_Click() {
    ui::Grid& g = FSPRComprobantes;
    // Row mode is lifted while a block of cells is selected and put back at the end, so that the
    // list again selects whole rows.
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    // Row 0 takes the headers along, and columns 1 to 7 run from the date to the amount; base,
    // percentage and the hidden key columns are not copied.
    ui::Block bloque{0, 1, g.maxRows(), 7};
    g.setSelection(bloque);
    host().setClipboardText(g.clipText(bloque));
    g.clearSelection();
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
}

void MFRMGrillaComprobantesRetenciones::SCMDSalir_Click() {
    s_.GLO_Modo = ModoFormulario;
    // Hiding ends the modal wait in mostrarLista, which then unloads the form.
    hide();
}

namespace {

// Callers preset the form's fields before this call, because the first activation happens inside
// showModal and reads them.
void mostrarLista(MFRMGrillaComprobantesRetenciones& f) {
    f.PrimeraActivacion = true;
    f.showModal();
    f.unload();
}

}  // namespace

// The process must be in the session before the form is shown: the first activation, the combo and
// the query all read it from there.
void AbrirListaRetenciones(data::Session& s, const std::string& tipoProceso) {
    s.GLO_TipoProceso = tipoProceso;
    MFRMGrillaComprobantesRetenciones f(s);
    mostrarLista(f);
}

void AbrirRetencionesVentasRecibo(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta) {
    // The permission asked for is that of the receipt form's button, not one of this list; without
    // it nothing opens and the session keeps its process.
    if (!permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, "IEMFRMRecibos", "ScmdRetencionesVentas",
                                               0))
        return;
    s.GLO_TipoProceso = "R";
    MFRMGrillaComprobantesRetenciones f(s);
    f.ParCompraVenta = "V";
    f.FPLIcodigoUencuenta.setText("");
    f.FPLICodigoCuenta.setText("");
    f.FTXTNombreuen.setText("");
    f.FTXTRazonSocial.setText("");
    // Both numbers must be positive for a preset. The names are looked up here because
    // InicializarFiltros does not fetch them for a preset account.
    if (uenCuenta > 0 && cuenta > 0) {
        f.FPLIcodigoUencuenta.setText(std::to_string(uenCuenta));
        f.FPLICodigoCuenta.setText(std::to_string(cuenta));
        f.FTXTNombreuen.setText(treasury::ObtenerDenominacionSucursal(s, uenCuenta));
        f.FTXTRazonSocial.setText(treasury::ObtenerRazonSocialCuenta(s, uenCuenta, cuenta));
    }
    mostrarLista(f);
}

void RegistrarListaRetenciones(forms::Aperturas& registro) {
    // Only a ParCompraVenta of "V" takes the receipt's route; a missing or different value falls
    // through to the menu's. Properties that were not passed default to 0.
    registro.Registrar(kFormulario, [](forms::Apertura& a) {
        // The receipt's "&RET." asks for the sales side, with its account (0 and 0: any account).
        if (a.propiedad("ParCompraVenta", db::Value("")).toText() == "V") {
            AbrirRetencionesVentasRecibo(
                a.sesion,
                static_cast<std::int16_t>(
                    a.propiedad("FPLIcodigoUencuenta", db::Value(std::int32_t{0})).toInt32Or(0)),
                a.propiedad("FPLICodigoCuenta", db::Value(std::int32_t{0})).toInt32Or(0));
            return;
        }
        // The menu names the process as the starting voucher code ("R" or "LH").
        AbrirListaRetenciones(a.sesion, a.sesion.GLO_CodigoComprobanteInicial);
    });
}

}  // namespace vouchers
