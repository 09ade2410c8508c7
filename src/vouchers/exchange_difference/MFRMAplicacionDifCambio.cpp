/*
 * Shows, issues and deletes the voucher that applies several exchange differences of purchases at
 * once. AbrirAplicacionDifCambio loads the window, assigns its properties and runs it modally; the
 * first activation then picks the path from the session's mode: "A" fills the grid from the
 * differences chosen in the session, the other modes read the stored applications. Saving runs its
 * steps in one transaction, all of them working on the key kept in clave_. The outcome goes back
 * to the caller in GLO_Respuesta, and unloading clears the chosen differences.
 */
#include "vouchers/exchange_difference/MFRMAplicacionDifCambio.h"

#include "business/Monedas.h"
#include "business/ValidarControlesGeneral.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CabezaAplicacion.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "platform/ui/AmountText.h"
#include "reports/ConfiguracionReporte.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace vouchers {
namespace {

using db::Value;

constexpr const char* kFormulario = "MFRMAplicacionDifCambio";
constexpr const char* kAtencion = "Atención";
constexpr const char* kAdvertencia = "Advertencia";
// Type, code and letter identify the voucher this window issues: its book is looked up by them,
// and kTipo also goes into the head as its Condicion.
constexpr const char* kTipo = "MA";
constexpr const char* kCodigo = "DCAPL";
constexpr const char* kLetra = "X";
// A save that cannot go on for want of a datum it needs (the account, a number).
constexpr std::int32_t kErrorSinDato = 3;

// The chosen differences: the list's elements that name a voucher (the empty list holds one blank).
bool nombraComprobante(const data::DiferenciaCambioSeleccionada& d) {
    return !os::Trim(d.TipoComprobante).empty();
}

// Keeps four decimals even when they are zeros: 12.5 becomes 12.5000. snprintf cuts at the
// buffer's end, so a huge value loses digits and does not overrun it.
std::string importe4(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

std::string texto(const db::RecordSet& rs, const char* columna) {
    return rs[columna].isNull() ? std::string() : os::Trim(rs[columna].toText());
}

// Null reads as 0, and decimals are cut off.
std::int64_t entero(const db::RecordSet& rs, const char* columna) {
    return rs[columna].isNull() ? 0 : static_cast<std::int64_t>(rs[columna].toDouble());
}

// Null gives an empty text, so a missing date shows as a blank cell.
std::string fecha(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
}

// The voucher as the grid names it: type-code-letter-point of sale-number, the stored ones with the
// point of sale in 4 and the number in 6 digits, cut to 24.
std::string nombreComprobante(const std::string& tipo, const std::string& codigo, const std::string& letra,
                              std::int64_t sucursal, std::int64_t numero, bool relleno) {
    // Point of sale 3 and number 1234 read 0003-001234 with relleno and 3-1234 without it.
    return tipo + "-" + codigo + "-" + letra + "-" +
           (relleno ? documents::ConCeros(static_cast<long>(sucursal), 4) : std::to_string(sucursal)) + "-" +
           (relleno ? documents::ConCeros(static_cast<long>(numero), 6) : std::to_string(numero));
}

// Affects what is shown and nothing else: the parts of the key have their own hidden columns.
std::string cortar(const std::string& t) {
    return t.substr(0, 24);
}

}  // namespace

// Sets up what does not depend on the voucher: captions, ranges, grid columns, layout and
// handlers. No voucher is read here, because the mode and the caller's properties are looked at
// later, in Form_Activate.
MFRMAplicacionDifCambio::MFRMAplicacionDifCambio(data::Session& s)
    : forms::Formulario(s.host, kFormulario), s_(s) {
    setCaption("Aplicación de Diferencias de Cambio de Compra");
    // Key preview lets the form see a key before the focused control does, which the handler below
    // needs in order to change it through the reference.
    setKeyPreview(true);
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };
    MLBLComprobante.setCaption("Comprobante");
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
    FPLICodigoCuenta.setRange("0", "99999");
    FTXTComprobante.setWidthChars(30);
    FTXTCodigoComprobante.setWidthChars(6);
    FTXTLetracomprobante.setWidthChars(2);
    FTXTNombre.setWidthChars(40);
    FPMEObservaciones.setWidthChars(60);
    // The voucher is the program's own: only the observations are the user's.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FTXTCodigoComprobante, &FTXTComprobante, &FTXTLetracomprobante, &FPLISucursal,
             &FPLINumeroComprobante, &FPDTFecha, &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre}) {
        e->setReadOnly(true);
        e->setBackColor(ui::colors::ReadOnlyGreen);
    }

    ui::Grid& g = FSPRAplicacion;
    g.setMaxCols(CantidadColumnas);
    // Titles stand in the order of the column enumeration. Grid columns count from 1 and this
    // array from 0, so a new column needs its title at the same place; with one missing, the loop
    // would read past the end.
    const char* titulos[] = {"Cancelado",    "Fecha",    "Cancelatorio", "Fecha",     "Importe",
                             "Tipo Ent",     "Tp.",      "Có.",          "L",         "Suc.",
                             "NroCancelado", "Cuota",    "NumeroDC",     "CodCtaCte", "Tipo DC",
                             "Código DC",    "Letra DC", "Sucursal DC",  "Número DC"};
    for (int c = 1; c <= CantidadColumnas; ++c) g.setColumnHeader(c, titulos[c - 1]);
    g.setColWidthChars(ColCancelado, 17.62);
    g.setColWidthChars(ColCancelatorio, 20.62);
    g.setColWidthChars(ColImporte, 14);
    // The amount applied keeps its four decimals and reads as amounts do.
    g.setColumnFormat(ColImporte, ui::amountFormat(4));
    // Columns 6 to 19 are the rows' keys, which the two voucher texts show already: kept in the grid but
    // out of sight, so the grid fits the screen.
    for (int c = ColTipoEntidad; c <= CantidadColumnas; ++c) g.setColHidden(c, true);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    // Starts with no rows: SCMDGrabar_Click takes a row count of 0 as nothing to apply.
    g.setMaxRows(0);
    g.setVisibleRows(8);

    int fila = 0;
    // Gives each line of the form its row through its first control; the putInRow calls below join
    // the rest of the line to it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLComprobante, &MLBLLetra, &MLBLCuenta,
                                                              &FSPRAplicacion, &SCMDObservaciones})
        c->setLayoutRow(++fila);
    putInRow({&MLBLComprobante, &FTXTCodigoComprobante, &FTXTComprobante});
    putInRow({&MLBLLetra, &FTXTLetracomprobante, &MLBLSucursal, &FPLISucursal, &MLBLNumero,
              &FPLINumeroComprobante, &MLBLFecha, &FPDTFecha});
    putInRow({&MLBLCuenta, &FPLICodigoUENCta, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&SCMDObservaciones, &FPMEObservaciones});
    // A row number well above the five used keeps both buttons below everything else, even if
    // lines are added.
    SCMDGrabar.setLayoutRow(100);
    SCMDSalir.setLayoutRow(100);

    // The handlers capture this, so they must not outlive the form.
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    // The button does not open anything: it moves the focus to the observations box, the one field
    // the user can edit.
    SCMDObservaciones.onClick = [this] { FPMEObservaciones.setFocus(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Takes the values the opener sends by name and answers false for a name it does not know.
// PrimeraActivacion has to arrive as true, or Form_Activate returns at once and the window stays
// empty. The account, name and observations sent here remain in a new voucher, but are overwritten
// when a stored head is read.
bool MFRMAplicacionDifCambio::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = v.toBoolOr(false);
    else if (nombre == "Consulta")
        Consulta = static_cast<std::int16_t>(v.toInt32Or(0));
    else if (nombre == "FPLICodigoUENCta")
        FPLICodigoUENCta.setText(v.toText());
    else if (nombre == "FPLICodigoCuenta")
        FPLICodigoCuenta.setText(v.toText());
    else if (nombre == "FTXTNombre")
        FTXTNombre.setText(v.toText());
    else if (nombre == "FPMEObservaciones")
        FPMEObservaciones.setText(v.toText());
    else
        return false;
    return true;
}

// Called after every save attempt and again on unload, so the quotation is left in the same state
// whether the voucher was saved, failed or was cancelled.
void MFRMAplicacionDifCambio::limpiarCotizacion() {
    business::MostrarCotizacion(treasury::ContextoMonedasSesion(s_), false, 0, s_.GLO_FechaResto);
}

// Runs its work once. The flag is cleared before anything else because a window can be activated
// again, for instance when a message box closes, and a second run would reload the grid.
void MFRMAplicacionDifCambio::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // The window keeps its own copy of the mode, which CargarAplicacionesGrabadas may lower from
    // "B" to "C" without touching the session.
    ModoOperacion = s_.GLO_Modo;
    if (ModoOperacion == "A") {
        business::DatosComprobante d;
        d.Letra = kLetra;
        // A lookup that raises ends as false, the same as a book that does not exist, so both take
        // the branch below.
        const bool hay = forms::ConManejoError(host(), false, [&] {
            return business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_),
                                                        &reportesPropios_.obtener(s_, Reportes), "A", kTipo,
                                                        kCodigo, s_.GLO_UenProceso, d);
        });
        if (!hay) {
            FTXTComprobante.setText("");
            host().msgBox("Comprobante Inexistente", ui::msg::Exclamation, kAtencion);
            // Set before hiding, since hiding ends the modal run and the caller then finds the
            // answer in the session.
            s_.GLO_Respuesta = Value(false);
            SCMDGrabar.setEnabled(false);
            hide();
            return;
        }
        // Has to come before the lines below and before the save, which read the book's number and
        // its prenumbered mark from the session.
        business::PasarASesion(s_, d);
        FTXTComprobante.setText(d.Denominacion);
        FTXTCodigoComprobante.setText(kCodigo);
        FTXTLetracomprobante.setText(kLetra);
        FPLISucursal.setText(std::to_string(s_.GLO_UenProceso));
        // A provisional number: claveComprobante does not read it, and GrabarAltaCabeza replaces
        // it with the one the voucher was saved with.
        FPLINumeroComprobante.setText(std::to_string(s_.GLO_NumeroInicioTalonario));
        setCaption("Alta de Comprobante: " + d.Denominacion);
        FPDTFecha.setText(s_.GLO_FechaResto.dateOnly().ddmmyyyy());
        CargarAplicacionesSeleccionadas();
        return;
    }
    setCaption(ModoOperacion == "B" ? "Baja de Comprobante" : "Consulta de Comprobante");
    CargarAplicacionesGrabadas();
    // Decided after the load and from the current mode, so a deletion whose head could not be read
    // finds "C" here and stays disabled.
    SCMDGrabar.setEnabled(ModoOperacion == "B");
    if (ModoOperacion == "B") SCMDGrabar.setCaption("&Borrar");
    SCMDSalir.setFocus();
}

// Fills the grid from the session's list. The columns of the cancelling voucher stay blank, since
// that voucher is not saved yet.
void MFRMAplicacionDifCambio::CargarAplicacionesSeleccionadas() {
    ui::Grid& g = FSPRAplicacion;
    g.setMaxRows(0);
    int fila = 1;
    for (const data::DiferenciaCambioSeleccionada& d : s_.GLO_DifCambioSeleccionadas) {
        // fila moves on for named elements alone, so blank ones leave no empty rows. A list
        // holding just the blank element ends with 0 rows, and SCMDGrabar_Click then refuses to
        // save.
        if (!nombraComprobante(d)) continue;
        g.setMaxRows(fila);
        g.setText(fila, ColCancelado,
                  nombreComprobante(d.TipoComprobante, d.CodigoComprobante, d.LetraComprobante, d.PuntoVenta,
                                    d.Numero, false) +
                      "/" + std::to_string(d.Cuota) + "-" + std::to_string(d.NumeroDC));
        g.setText(fila, ColFecha, d.Fecha.dateOnly().ddmmyyyy());
        g.setText(fila, ColImporte, importe4(d.ImporteAplicar));
        g.setText(fila, ColTipoEntidad, std::to_string(d.TipoEntidad));
        g.setText(fila, ColTipo, d.TipoComprobante);
        g.setText(fila, ColCodigo, d.CodigoComprobante);
        g.setText(fila, ColLetra, d.LetraComprobante);
        g.setText(fila, ColSucursal, std::to_string(d.PuntoVenta));
        g.setText(fila, ColNumero, std::to_string(d.Numero));
        g.setText(fila, ColCuota, std::to_string(d.Cuota));
        g.setText(fila, ColNumeroDC, std::to_string(d.NumeroDC));
        g.setText(fila, ColCodCtaCte, std::to_string(d.CodigoCtaCte));
        ++fila;
    }
}

// Reads the head of the voucher the session points to and the name of its code. False means the
// caller must not go on to the applications. A missing code also hides the window, while a missing
// head leaves it open.
bool MFRMAplicacionDifCambio::CargarCabeceraComprobante() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    const bool compra = Consulta == 2;
    // Purchases and sales keep the same head fields under another prefix and table. Only these
    // fixed names are joined into the SQL text; the key's values are bound.
    const std::string p = compra ? "FCO_" : "FVE_";
    std::string columnas;
    // Each column is renamed without its prefix, as in FCO_FECHA AS FECHA, so the code that fills
    // the boxes serves both tables.
    for (const char* c :
         {"TIPOCOMPROBANTE", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE", "SUCURSALCOMPROBANTE",
          "NUMEROCOMPROBANTE", "FECHA", "CODIGOUENCTA", "CODIGOMAE", "RAZONSOCIALMAE", "OBSERVACIONES"})
        columnas += std::string(columnas.empty() ? "" : ", ") + p + c + " AS " + c;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT " + columnas + " FROM " +
                            (compra ? "FACTURACOMPRACABEZA" : "FACTURAVENTACABEZA") + " WHERE " + p +
                            "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " + p +
                            "LETRACOMPROBANTE = ? AND " + p + "SUCURSALCOMPROBANTE = ? AND " + p +
                            "NUMEROCOMPROBANTE = ? AND " + p + "CODIGOUENCTA = ? AND " + p +
                            "CODIGOMAE = ? AND " + p + "FECHA = ?",
                        {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
                         Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.dateOnly())});
    if (rs.eof()) {
        host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
        return false;
    }
    FTXTCodigoComprobante.setText(texto(rs, "CODIGOCOMPROBANTE"));
    FTXTLetracomprobante.setText(texto(rs, "LETRACOMPROBANTE"));
    FPLISucursal.setText(texto(rs, "SUCURSALCOMPROBANTE"));
    FPLINumeroComprobante.setText(texto(rs, "NUMEROCOMPROBANTE"));
    FPDTFecha.setText(fecha(rs["FECHA"]));
    FPLICodigoUENCta.setText(texto(rs, "CODIGOUENCTA"));
    FPLICodigoCuenta.setText(texto(rs, "CODIGOMAE"));
    FTXTNombre.setText(texto(rs, "RAZONSOCIALMAE"));
    // Not trimmed, unlike the other texts, so the user's own spacing is kept; what goes beyond
    // 4096 bytes is cut.
    FPMEObservaciones.setText(rs["OBSERVACIONES"].toText().substr(0, 4096));
    db::RecordSet codigo;
    s_.GLO_SQLADO.GetRS(
        codigo, s_.GLO_ConexionADO,
        "SELECT TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
        {rs["TIPOCOMPROBANTE"], rs["CODIGOCOMPROBANTE"]});
    if (codigo.eof()) {
        host().msgBox(
            "No se Puede Leer el Registro de Código Comprobante indicado en el movimiento seleccionado",
            ui::msg::Critical, kAdvertencia);
        hide();
        return false;
    }
    FTXTComprobante.setText(texto(codigo, "TCC_DENOMINACION"));
    return true;
}

// Reads the application rows from one of two ends: all those of one difference, or all those one
// voucher made. Both are limited to the account of the session's key, whose two values are bound
// first.
void MFRMAplicacionDifCambio::leerFilas(db::RecordSet& rs) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    std::string sql =
        "SELECT DCA_FECHACBANTE, DCA_APL_FECHACBANTE, DCA_APL_IMPORTEAPLICADO, DCA_TIPOENTIDAD, "
        "DCA_TIPOCONCTACTE, DCA_CONCEPTOCTACTE, DCA_LETRACBANTE, DCA_PUNTOVENTACBANTE, DCA_NUMEROCBANTE, "
        "DCA_CUOTA, DCA_NUMERODC, DCA_CODIGOCTACTE, DCA_APL_TIPOCONCTACTE, DCA_APL_CONCEPTOCTACTE, "
        "DCA_APL_LETRACBANTE, DCA_APL_PUNTOVENTACBANTE, DCA_APL_NUMEROCBANTE FROM iectasctesdcapl WHERE "
        "DCA_CODIGOUEN = ? AND DCA_CODIGOMAE = ? AND ";
    db::Params p{Value(k.UenCuenta), Value(k.CodigoCuenta)};
    if (ModoOperacion == "C" && Consulta == 1) {
        // at() throws on an empty list where [] would read past the end. The list is never left
        // empty by this form: Form_Unload puts one blank element in it.
        const data::DiferenciaCambioSeleccionada& d = s_.GLO_DifCambioSeleccionadas.at(0);
        sql +=
            "DCA_TIPOENTIDAD = ? AND DCA_TIPOCONCTACTE = ? AND DCA_CONCEPTOCTACTE = ? AND DCA_LETRACBANTE = "
            "? "
            "AND DCA_PUNTOVENTACBANTE = ? AND DCA_NUMEROCBANTE = ? AND DCA_FECHACBANTE = ? AND DCA_CUOTA = ? "
            "AND DCA_NUMERODC = ?";
        // These values follow the ? marks just added; changing the order of one list means
        // changing the other.
        p.insert(p.end(), {Value(d.TipoEntidad), Value(d.TipoComprobante), Value(d.CodigoComprobante),
                           Value(d.LetraComprobante), Value(d.PuntoVenta), Value(d.Numero),
                           Value(d.Fecha.dateOnly()), Value(d.Cuota), Value(d.NumeroDC)});
    } else {
        sql +=
            "DCA_APL_TIPOCONCTACTE = ? AND DCA_APL_CONCEPTOCTACTE = ? AND DCA_APL_LETRACBANTE = ? AND "
            "DCA_APL_PUNTOVENTACBANTE = ? AND DCA_APL_NUMEROCBANTE = ? AND DCA_APL_FECHACBANTE = ?";
        p.insert(p.end(), {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
                           Value(k.Fecha.dateOnly())});
    }
    sql += " ORDER BY DCA_FECHACBANTE, DCA_NUMEROCBANTE, DCA_CUOTA, DCA_NUMERODC";
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
}

// Fills the grid from the database for a deletion or a query. The head is read first, and if that
// fails no application is looked for.
void MFRMAplicacionDifCambio::CargarAplicacionesGrabadas() {
    const bool seguir = forms::ConManejoError(host(), false, [&] {
        // The query of a single difference has no head to show, because its rows may belong to
        // several vouchers; the account boxes keep what the opener assigned.
        if (ModoOperacion == "C" && Consulta == 1) return true;
        return CargarCabeceraComprobante();
    });
    if (!seguir) {
        // Nothing that cannot be read is deleted.
        SCMDGrabar.setEnabled(false);
        // Form_Activate enables the button from this mode once the method returns, so leaving "B"
        // here would switch it on again.
        ModoOperacion = ModoOperacion == "B" ? "C" : ModoOperacion;
        return;
    }
    db::RecordSet rs;
    const bool leidas = forms::ConManejoError(host(), false, [&] {
        leerFilas(rs);
        return true;
    });
    ui::Grid& g = FSPRAplicacion;
    // The rows are created in one go from the record count, and the loop below then fills one for
    // each record. After a failed read the grid is left empty.
    g.setMaxRows(leidas ? rs.recordCount() : 0);
    // A failed read and a voucher without applications give the same message.
    if (!leidas || rs.recordCount() == 0) {
        host().msgBox("No se Pueden Leer las Aplicaciones del Movimiento seleccionado", ui::msg::Critical,
                      kAdvertencia);
        return;
    }
    int fila = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++fila) {
        const std::string tipo = texto(rs, "DCA_TIPOCONCTACTE"), codigo = texto(rs, "DCA_CONCEPTOCTACTE"),
                          letra = texto(rs, "DCA_LETRACBANTE");
        const std::int64_t sucursal = entero(rs, "DCA_PUNTOVENTACBANTE"),
                           numero = entero(rs, "DCA_NUMEROCBANTE");
        const std::string tipoApl = texto(rs, "DCA_APL_TIPOCONCTACTE"),
                          codigoApl = texto(rs, "DCA_APL_CONCEPTOCTACTE"),
                          letraApl = texto(rs, "DCA_APL_LETRACBANTE");
        const std::int64_t sucursalApl = entero(rs, "DCA_APL_PUNTOVENTACBANTE"),
                           numeroApl = entero(rs, "DCA_APL_NUMEROCBANTE");
        g.setText(fila, ColCancelado,
                  cortar(nombreComprobante(tipo, codigo, letra, sucursal, numero, true) + "/" +
                         texto(rs, "DCA_CUOTA") + "-" + texto(rs, "DCA_NUMERODC")));
        g.setText(fila, ColFecha, fecha(rs["DCA_FECHACBANTE"]));
        g.setText(fila, ColCancelatorio,
                  cortar(nombreComprobante(tipoApl, codigoApl, letraApl, sucursalApl, numeroApl, true)));
        g.setText(fila, ColFechaApl, fecha(rs["DCA_APL_FECHACBANTE"]));
        g.setText(fila, ColImporte, importe4(rs["DCA_APL_IMPORTEAPLICADO"].toDoubleOr(0)));
        g.setText(fila, ColTipoEntidad, texto(rs, "DCA_TIPOENTIDAD"));
        g.setText(fila, ColTipo, tipo);
        g.setText(fila, ColCodigo, codigo);
        g.setText(fila, ColLetra, letra);
        g.setText(fila, ColSucursal, std::to_string(sucursal));
        g.setText(fila, ColNumero, std::to_string(numero));
        g.setText(fila, ColCuota, texto(rs, "DCA_CUOTA"));
        g.setText(fila, ColNumeroDC, texto(rs, "DCA_NUMERODC"));
        g.setText(fila, ColCodCtaCte, texto(rs, "DCA_CODIGOCTACTE"));
        g.setText(fila, ColTipoApl, tipoApl);
        g.setText(fila, ColCodigoApl, codigoApl);
        g.setText(fila, ColLetraApl, letraApl);
        g.setText(fila, ColSucursalApl, std::to_string(sucursalApl));
        g.setText(fila, ColNumeroApl, std::to_string(numeroApl));
    }
}

// Builds the key of a new voucher from the boxes. The number is left at 0 whatever the box shows,
// and GrabarAltaCabeza shows the key's number after saving the head.
business::ClaveDocumento MFRMAplicacionDifCambio::claveComprobante() const {
    business::ClaveDocumento k;
    k.Tipo = kTipo;
    k.Codigo = os::Trim(FTXTCodigoComprobante.text());
    k.Letra = os::Trim(FTXTLetracomprobante.text());
    // atoi gives 0 for an empty box, so an unfilled branch or account becomes 0; GrabarComprobante
    // then checks the account before writing.
    k.Sucursal = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    k.Numero = 0;
    k.UenCuenta = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    k.CodigoCuenta = std::atoi(FPLICodigoCuenta.value().c_str());
    // A date that does not parse falls back to the session's date; the time is dropped either way.
    k.Fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto).dateOnly();
    return k;
}

// Needs RsCuenta loaded by ValidarCuenta, because the head takes the account's record by pointer.
// The number is shown before the transaction ends, so GrabarComprobante puts the old one back if a
// later step fails.
bool MFRMAplicacionDifCambio::GrabarAltaCabeza() {
    documents::CabezaAplicacion c;
    c.Prenumerado = s_.GLO_Prenumerado;
    c.Nombre = FTXTNombre.text();
    c.Cuenta = &RsCuenta;
    c.Condicion = kTipo;
    c.Observaciones = FPMEObservaciones.text();
    if (!documents::GrabarCabezaAplicacion(s_, "GrabarAltaCabeza", clave_, c)) return false;
    FPLINumeroComprobante.setText(std::to_string(clave_.Numero));
    return true;
}

bool MFRMAplicacionDifCambio::GrabarAltaApl() {
    // The grid's rows are the chosen differences, in the list's order.
    const int n = static_cast<int>(s_.GLO_DifCambioSeleccionadas.size());
    // Passes the position in the list, not the grid row: for a first element, a blank and a second
    // one the calls get 0 and 2, while the grid shows rows 1 and 2. The first failure stops the
    // loop and fails the save.
    for (int i = 0; i < n; ++i)
        if (nombraComprobante(s_.GLO_DifCambioSeleccionadas[i]) && !AltaIeCtasCtesDCApl(s_, clave_, i))
            return false;
    return true;
}

// The nine values have to match the procedure's parameters in number and order. The date goes as
// dd/mm/yyyy text, unlike the queries above, which bind it as a date.
bool MFRMAplicacionDifCambio::GrabarBajaFacturaVenta() {
    return documents::PasoGrabacion(s_, "GrabarBajaFacturaVenta", [&] {
        const business::ClaveDocumento& k = clave_;
        return data::GrabarLlamada(
            s_, "GrabarBajaFacturaVenta", data::LlamadaProcedimiento("BAJA_FACTURAVENTA", 9),
            {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
             Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()), Value(s_.GLO_CodigoUEN)});
    });
}

// Describes the voucher from clave_, so it has to run after the step that sets the number.
bool MFRMAplicacionDifCambio::GrabarAuditoriaComprobante() {
    return documents::GrabarAuditoriaVoucher(s_, documents::InformacionAuditoria(clave_, FTXTNombre.text()),
                                             FTXTComprobante.text(), ModoOperacion);
}

// Runs every write of an addition or a deletion inside one transaction, so a voucher is not left
// without its applications. A step reports failure with false or by raising, and the && chains
// skip what follows.
bool MFRMAplicacionDifCambio::GrabarComprobante() {
    const bool alta = ModoOperacion == "A";
    // Kept from before the save, since GrabarAltaCabeza writes over the box.
    const std::string numeroMostrado = FPLINumeroComprobante.text();
    const bool ok = documents::GrabarEnTransaccion(s_, [&] {
        bool ok = false;
        if (alta) {
            clave_ = claveComprobante();
            // Besides checking the account this loads RsCuenta, which the head needs, so it cannot
            // be moved after GrabarAltaCabeza.
            if (!business::ValidarCuenta(s_, clave_.UenCuenta, clave_.CodigoCuenta, "L", "C", RsCuenta)) {
                // Names the step in the session before raising, as the error comes from this
                // method and not from one of the named steps.
                s_.ProcesoGrabacion = "SCMDGrabar";
                throw config::ErrorEjecucion(kErrorSinDato, "No se puede leer la cuenta del comprobante");
            }
            // The head goes first because the application rows are written with clave_, which must
            // already hold the final number.
            ok = GrabarAltaCabeza() && GrabarAltaApl();
        } else {
            // A deletion takes its key from the session, number included, and not from the boxes,
            // which show the same voucher as text.
            clave_ = business::ClaveDeSesion(s_);
            ok = GrabarBajaFacturaVenta() && BajaIeCtasCtesDCApl(s_, clave_, "GrabarBajaApl");
        }
        return ok && GrabarAuditoriaComprobante();
    });
    // A failed save leaves the voucher as it was shown.
    if (!ok && alta) FPLINumeroComprobante.setText(numeroMostrado);
    // Set for success and failure alike, so the caller does not find an answer left by an earlier
    // window.
    s_.GLO_Respuesta = Value(ok);
    return ok;
}

namespace {

// The numbered print of the new voucher: it has no layout of its own, so only the book's count moves.
struct SinFormato : reports::DocumentoImprimible {
    void Imprimir() override {}
};

}  // namespace

void MFRMAplicacionDifCambio::SCMDGrabar_Click() {
    if (ModoOperacion == "A" && FSPRAplicacion.maxRows() == 0) {
        host().msgBox("No hay Diferencias de Cambio para aplicar.", ui::msg::Exclamation, kAtencion);
        return;
    }
    // Disabled during the save so that a second click cannot start another one.
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    const bool ok = GrabarComprobante();
    // Printing comes after the transaction has ended, so an error in it is handled here and the
    // saved voucher stays. clave_ already holds the final number.
    if (ok && ModoOperacion == "A" && s_.GLO_ImprimeComprobante) {
        forms::ConManejoError(host(), false, [&] {
            SinFormato documento;
            reports::ImprimirComprobanteNumerado(reportesPropios_.obtener(s_, Reportes), documento, true,
                                                 false, clave_.Sucursal, clave_.Numero, clave_.Letra,
                                                 clave_.Tipo, clave_.Codigo, clave_.UenCuenta,
                                                 clave_.CodigoCuenta, clave_.Fecha, false);
            return true;
        });
    }
    // From here on the steps run for both outcomes: a failed save needs the button and the pointer
    // back for another try.
    limpiarCotizacion();
    SCMDGrabar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
    // A failed save keeps the form open with what it shows, to try again or cancel.
    if (ok) hide();
}

// Asks for confirmation just when a new voucher could still be saved; queries and deletions close
// at once. If the user decides to stay, the focus returns to the grid and GLO_Respuesta is not
// touched.
void MFRMAplicacionDifCambio::SCMDSalir_Click() {
    if (ModoOperacion == "A" && SCMDGrabar.enabled() && !forms::ConfirmarDescartarModificaciones(host())) {
        FSPRAplicacion.setFocus();
        return;
    }
    s_.GLO_Respuesta = Value(false);
    hide();
}

void MFRMAplicacionDifCambio::Form_Unload() {
    // Leaves one blank element and not an empty list, which is the form nombraComprobante expects
    // for nothing chosen. The choice is lost on every close, saved or not, so the opener has to
    // fill the list again before the next opening.
    s_.GLO_DifCambioSeleccionadas.assign(1, data::DiferenciaCambioSeleccionada{});
    limpiarCotizacion();
}

// The order matters: the properties have to be in place before showModal, whose first activation
// uses them. hide() ends the modal run but does not unload, so unload() is called here to run
// Form_Unload while the form still exists.
void AbrirAplicacionDifCambio(forms::Apertura& a) {
    MFRMAplicacionDifCambio f(a.sesion);
    f.load();
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace vouchers
