/*
 * Lists the audit rows of a date range in a grid and opens the journal entry behind the chosen
 * row. Filtro gathers the controls into a FiltroAuditoria, ConsultaGrillaAuditoria turns that into
 * SQL text plus bound values, and Refrescar runs it and fills the grid, again whenever the grid
 * gets the focus. The first activation sets the default filters and loads the table list. The
 * order of the selected columns is shared by the query, Refrescar and SCMDAsiento_Click, so they
 * change together.
 */
#include "app/admin/MFRMAuditoria.h"

#include "app/admin/Texto.h"
#include "business/ValidadoresCodigo.h"
#include "forms/Validacion.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace admin {
namespace {

// The range as bound values: from the first day's start up to (not including) the day after the last.
void condicionFechas(Consulta& c, const db::DateTime& desde, const db::DateTime& hasta) {
    // Opens the WHERE clause, so it runs before the other conditions, which start with AND. Values
    // are pushed in the order of their question marks.
    c.sql += " WHERE AUD_FECHA >= ? AND AUD_FECHA < ?";
    c.parametros.push_back(db::Value(desde.dateOnly()));
    // Going through the serial spares month and year ends a special case: with 31/03/2024 as the
    // last day the limit is 01/04/2024 at 00:00, so a row of 31/03 at 23:59:59 is still listed.
    c.parametros.push_back(db::Value(db::DateTime::fromSerial(std::floor(hasta.dateOnly().toSerial()) + 1)));
}

// Positions are those of kOperacionesAuditoria, loaded into the combo in the same order, so
// reordering that list changes what each choice filters. Cases 0 and 4 hold the same codes,
// excluded in one and selected in the other, and are edited as a pair.
const char* condicionOperacion(int posicion) {
    switch (posicion) {
        case 0:
            return " AND UPPER(AUD_OPERACION) NOT IN ('I', '')";
        case 2:
            return " AND UPPER(AUD_OPERACION) IN ('A')";
        case 3:
            return " AND UPPER(AUD_OPERACION) IN ('B')";
        case 4:
            return " AND UPPER(AUD_OPERACION) IN ('I', '')";
        case 5:
            return " AND UPPER(AUD_OPERACION) IN ('M')";
        case 6:
            return " AND UPPER(AUD_OPERACION) IN ('Q')";
        default:
            return "";  // "Completa"
    }
}

std::string dosDigitos(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

}  // namespace

Consulta ConsultaGrillaAuditoria(const FiltroAuditoria& f) {
    Consulta c;
    // Refrescar copies fields 2 to 7 into grid columns 3 to 8, and SCMDAsiento_Click reads columns
    // 7 and 8 back as branch and entry number.
    c.sql =
        "SELECT AUD_FECHA, AUD_FECHA AS AUD_HORA, AUD_USUARIO, AUD_TABLA, AUD_OPERACION, AUD_INFORMACION, "
        "AUD_SUCURSAL, AUD_ASIENTO FROM AUDITORIA";
    condicionFechas(c, f.desde, f.hasta);
    if (f.uen != 0) {
        c.sql += " AND AUD_UEN = ?";
        c.parametros.emplace_back(f.uen);
    }
    c.sql += condicionOperacion(f.operacion);
    if (std::string u = os::Trim(f.usuario); !u.empty()) {
        c.sql += " AND UPPER(AUD_USUARIO) = UPPER(?)";
        c.parametros.emplace_back(std::move(u));
    }
    // "Todas" is the item CargarTablas puts first in the combo; the comparison is exact, so both
    // texts must stay equal.
    if (std::string t = os::Trim(f.tabla); !t.empty() && t != "Todas") {
        c.sql += " AND UPPER(AUD_TABLA) = UPPER(?)";
        c.parametros.emplace_back(std::move(t));
    }
    if (std::string i = os::Trim(f.informacion); !i.empty()) {
        c.sql += " AND UPPER(AUD_INFORMACION) LIKE UPPER(?)";
        // The percent signs go into the bound value, not the SQL text, so the piece is found
        // anywhere: "pago" also matches "Alta de pago 15".
        c.parametros.emplace_back("%" + i + "%");
    }
    c.sql += " ORDER BY AUD_FECHA DESC";
    return c;
}

Consulta ConsultaTablasAuditoria(const db::DateTime& desde, const db::DateTime& hasta) {
    Consulta c;
    c.sql = "SELECT DISTINCT AUD_TABLA FROM AUDITORIA";
    condicionFechas(c, desde, hasta);
    c.sql += " AND AUD_TABLA IS NOT NULL ORDER BY AUD_TABLA";
    return c;
}

MFRMAuditoria::MFRMAuditoria(data::Session& s) : ui::Form(s.host, "MFRMAuditoria"), s_(s) {
    setCaption("Auditoría de Movimientos");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMFiltros.setCaption("Filtros:");
    MLBLDesde.setCaption("Desde:");
    MLBLHasta.setCaption("Hasta:");
    SCMDUen.setCaption("U&en");
    MLBLOperacion.setCaption("Operacion");
    for (const auto& o : kOperacionesAuditoria) MDBCOperacion.addItem(o);
    MLBLTablas.setCaption("Tabla:");
    MLBLUsuario.setCaption("Usuario:");
    MLBLInformacion.setCaption("Información:");
    SCMDAsiento.setCaption("&Asiento");
    SCMDCopiarAlPortapapeles.setCaption("Copiar al &Portapapeles");
    SCMDSalir.setCaption("&Salir");

    FSPRAuditoria.setMaxCols(8);
    const char* titulos[] = {"Fecha", "Hora",        "Usuario",     "Tabla",
                             "Op.",   "Información", "UEN Asiento", "Número Asiento"};
    for (int c = 1; c <= 8; ++c) FSPRAuditoria.setColumnHeader(c, titulos[c - 1]);
    FSPRAuditoria.setOperationMode(ui::Grid::OperationMode::RowMode);
    FSPRAuditoria.setMaxRows(0);

    // Labels beside their fields; the buttons share the last row.
    int fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLDesde, &FPDTFechaDesde, &MLBLHasta, &FPDTFechaHasta},
             {&FPLIUen, &FTXTNombreUEN, &SCMDUen},
             {&MLBLOperacion, &MDBCOperacion, &MLBLTablas, &MDBCTablas},
             {&MLBLUsuario, &FTXTUsuario, &MLBLInformacion, &FTXTInformacion}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SCMDAsiento, &SCMDCopiarAlPortapapeles, &SCMDSalir})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    FPLIUen.onValidate = [this](bool&) { FPLIUen_Validate(); };
    // d is captured by value because the lambda outlives the loop variable. An invalid date sets
    // cancel, which refuses the validation.
    for (ui::DateBox* d : {&FPDTFechaDesde, &FPDTFechaHasta})
        d->onValidate = [d](bool& cancel) { cancel = !d->isValidDate(); };
    FSPRAuditoria.onGotFocus = [this] { Refrescar(); };
    SCMDAsiento.onClick = [this] { SCMDAsiento_Click(); };
    SCMDCopiarAlPortapapeles.onClick = [this] { SCMDCopiarAlPortapapeles_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

std::string MFRMAuditoria::NombreUen(std::int16_t uen) {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                        {db::Value(uen)});
    return rs.eof() ? std::string() : rs[0].toText();
}

void MFRMAuditoria::Form_Activate() {
    // The opener sets the flag; clearing it here keeps a later activation from overwriting the
    // filters the user typed.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FPLIUen.setText(std::to_string(s_.GLO_CodigoUEN));
    FTXTNombreUEN.setText(NombreUen(s_.GLO_CodigoUEN));
    MDBCOperacion.setListIndex(0);
    db::DateTime hoy = db::DateTime::now().dateOnly();
    db::DateTime desde = hoy;
    // Steps back one month by hand: 15/01/2024 reaches month 0 and becomes 15/12/2023, while
    // 31/03/2024 becomes 31/02/2024, which the loop below brings down to 29/02/2024.
    if (--desde.month == 0) {
        desde.month = 12;
        --desde.year;
    }
    // The same day a month back, or that month's last day.
    while (!desde.valid()) --desde.day;
    FPDTFechaDesde.setText(desde.ddmmyyyy());
    FPDTFechaHasta.setText(hoy.ddmmyyyy());
    // Last, because the table query takes its range from the two date boxes just filled.
    CargarTablas();
}

FiltroAuditoria MFRMAuditoria::Filtro() const {
    FiltroAuditoria f;
    // A date that does not parse becomes a default DateTime instead of an error, so Refrescar
    // parses the texts again before it compares them.
    f.desde = db::DateTime::parse(FPDTFechaDesde.text()).value_or(db::DateTime{});
    f.hasta = db::DateTime::parse(FPDTFechaHasta.text()).value_or(db::DateTime{});
    f.uen = enteroCorto(FPLIUen.text());
    f.operacion = MDBCOperacion.listIndex();
    f.usuario = FTXTUsuario.text();
    f.tabla = MDBCTablas.text();
    f.informacion = FTXTInformacion.text();
    return f;
}

void MFRMAuditoria::CargarTablas() {
    FiltroAuditoria f = Filtro();
    Consulta c = ConsultaTablasAuditoria(f.desde, f.hasta);
    s_.GLO_SQLADO.GetRS(tablas_, s_.GLO_ConexionADO, c.sql, c.parametros);
    MDBCTablas.clear();
    MDBCTablas.addItem("Todas");
    for (tablas_.moveFirst(); !tablas_.eof(); tablas_.moveNext()) MDBCTablas.addItem(tablas_[0].toText());
    MDBCTablas.setListIndex(0);
}

int MFRMAuditoria::Refrescar() {
    const FiltroAuditoria filtro = Filtro();
    // A period typed backwards is told, and lists nothing, instead of an empty list without a word.
    if (db::DateTime::parse(FPDTFechaDesde.text()) && db::DateTime::parse(FPDTFechaHasta.text()) &&
        filtro.hasta.dateOnly() < filtro.desde.dateOnly()) {
        // Empties the grid first, so that rows of an earlier search do not stay under the new
        // dates.
        FSPRAuditoria.setMaxRows(0);
        forms::RechazarRangoInvertido(*this, "Verifique el rango de fechas solicitado", "Fechas",
                                      FPDTFechaDesde, true);
        return 0;
    }
    Consulta c = ConsultaGrillaAuditoria(filtro);
    s_.GLO_SQLADO.GetRS(filas_, s_.GLO_ConexionADO, c.sql, c.parametros);
    ui::Grid& g = FSPRAuditoria;
    // Redrawing stays off during the fill so that the grid is not repainted for each cell. Grid
    // rows and columns count from 1 and record fields from 0, hence col - 1 below.
    g.setReDraw(false);
    g.setMaxRows(filas_.recordCount());
    int fila = 1;
    for (filas_.moveFirst(); !filas_.eof(); filas_.moveNext(), ++fila) {
        db::DateTime fecha = filas_[0].isNull() ? db::DateTime{} : filas_[0].toDate();
        g.setText(fila, 1, filas_[0].isNull() ? "" : fecha.ddmmyyyy());
        // The time comes from the same AUD_FECHA field as the date; a null leaves both cells blank
        // rather than showing a default date.
        g.setText(fila, 2,
                  filas_[0].isNull() ? ""
                                     : dosDigitos(fecha.hour) + ":" + dosDigitos(fecha.minute) + ":" +
                                           dosDigitos(fecha.second));
        for (int col = 3; col <= 8; ++col) g.setText(fila, col, filas_[col - 1].toText());
    }
    g.setReDraw(true);
    return filas_.recordCount();
}

void MFRMAuditoria::FPLIUen_Validate() {
    std::int16_t uen = enteroCorto(FPLIUen.text());
    if (uen == 0) {
        FTXTNombreUEN.setText("Todas las Uen");
        return;
    }
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                        {db::Value(uen)});
    if (!rs.eof()) {
        FTXTNombreUEN.setText(rs[0].toText());
        return;
    }
    // An unknown UEN opens the UEN lookup; closing it without a choice leaves 0 and no name.
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaUen");
    FPLIUen.setText(std::to_string(s_.GLO_UenElegida));
    FTXTNombreUEN.setText(s_.GLO_NombreElegido);
}

void MFRMAuditoria::SCMDAsiento_Click() {
    int fila = FSPRAuditoria.activeRow();
    if (fila < 1 || fila > FSPRAuditoria.maxRows()) return;
    std::string numero = os::Trim(FSPRAuditoria.text(fila, 8));
    std::int32_t n = 0;
    // n stays 0 when the cell is empty, not a number or too large for 32 bits, and a minus sign is
    // accepted, so the n <= 0 test covers all of these. AbrirAsiento is tested too, since calling
    // an empty std::function throws.
    std::from_chars(numero.data(), numero.data() + numero.size(), n);
    if (n <= 0 || !AbrirAsiento) return;
    AbrirAsiento(enteroCorto(FSPRAuditoria.text(fila, 7)), std::to_string(n));
}

void MFRMAuditoria::SCMDCopiarAlPortapapeles_Click() {
    // Starts at row 0, above the first data row, which Refrescar writes at 1.
    ui::Block bloque{0, 1, FSPRAuditoria.maxRows(), 8};
    FSPRAuditoria.setSelection(bloque);
    host().setClipboardText(FSPRAuditoria.clipText(bloque));
    FSPRAuditoria.clearSelection();
}

void MFRMAuditoria::SCMDSalir_Click() {
    tablas_ = db::RecordSet();
    filas_ = db::RecordSet();
    unload();
}

}  // namespace admin
