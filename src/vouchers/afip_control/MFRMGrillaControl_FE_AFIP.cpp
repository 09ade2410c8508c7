/*
 * Checks the electronic vouchers stored in the system against what AFIP holds, for one talonario
 * or all of them over a period. The grid's focus starts a run when the filters have changed:
 * Seleccionar fills the rows from one SQL union, and ControlarComprobantesAFIP queries AFIP for
 * them one by one. With more than one row it then adds the numbers missing between rows and those
 * beyond both ends of the range, and sorts. Rows whose CAE does not match turn red. The steps
 * share the grid, whose hidden columns hold the keys, and the Menor and Mayor range kept in
 * Talonarios, so their order matters.
 */
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"

#include "forms/Validacion.h"
#include "platform/net/Error.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "vouchers/afip_control/MFRMComprobanteAFIPFE.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace vouchers {
namespace {

// Serves both as the form's own name and as the key under which RegistrarControlComprobantesAFIP
// registers it, so the two cannot drift apart.
constexpr const char* kFormulario = "MFRMGrillaControl_FE_AFIP";
// Item 0 of the combo; talonarioElegido turns that index into nullptr, which means no filter by
// talonario.
constexpr const char* kTodos = "Todos";
// Stands for "no run yet" in the last-run dates. It differs from the dates InicializarFiltros
// types in the boxes, and that difference makes the grid's first focus select.
constexpr const char* kSinFecha = "01/01/1900";
constexpr const char* kSinComprobantes = "No hay comprobantes electrónicos en el período.";
constexpr ui::Color kRojo = 255;

// Pads with zeros to a minimum width and does not cut longer numbers: ceros(12, 8) gives
// "00000012", ceros(12345, 4) gives "12345".
std::string ceros(long long n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

// A NULL column counts as 0, so callers can build keys without testing for it.
long long numero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<long long>(v.toDouble());
}

// Grid cells are text, and some rows leave cells blank: blank or non-numeric text gives 0 instead
// of throwing. Leading zeros are read as decimal, so "006" gives 6.
std::int32_t enteroDe(const std::string& texto) {
    const std::string t = os::Trim(texto);
    try {
        return t.empty() ? 0 : static_cast<std::int32_t>(std::stol(t));
    } catch (const std::exception&) {
        return 0;
    }
}

// "yyyymmdd" as "dd/mm/yy"; "" when it is no date.
std::string fechaCorta(const std::string& yyyymmdd) {
    // The length is the one test made, which covers the empty date of a failed query. "20240307"
    // becomes "07/03/24".
    if (yyyymmdd.size() != 8) return "";
    return yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(4, 2) + "/" + yyyymmdd.substr(2, 2);
}

// Branch 3, type 6, number 12 gives "0003 006 00000012". The fixed widths let ordenarGrilla sort
// these keys as plain text and still get numeric order. The first eight characters are what
// Seleccionar writes in ColOrden to tell one run of numbers from another.
std::string claveAFIP(int sucursal, int tipo, long long nro) {
    return ceros(sucursal, 4) + " " + ceros(tipo, 3) + " " + ceros(nro, 8);
}

// One table of the union under the names the grid reads; `p` is the table's prefix.
std::string seleccion(const std::string& tabla, const std::string& p, const std::string& cae,
                      const std::string& condicion, const TalonarioControlAFIP* t) {
    // A union matches columns by position, so the order of this list has to stay the same for each
    // table. TRA_IDENTIFICACION carries no table prefix, hence the table name in front of it. The
    // AFIP type is not in the voucher tables: it comes from the join, by voucher type and branch.
    std::string sql =
        "SELECT " + p + "FECHA AS FECHA, " + p + "CODIGOCOMPROBANTE AS CODIGO, " + p +
        "LETRACOMPROBANTE AS LETRA, " + p + "SUCURSALCOMPROBANTE AS SUCURSAL, " + p +
        "NUMEROCOMPROBANTE AS NUMERO, " + p + "IMPORTETOTAL AS IMPORTE, " + cae + " AS CAE, " + p +
        "CODIGOUENCTA AS UENCUENTA, " + p + "CODIGOMAE AS CUENTA, " + p + "RAZONSOCIALMAE AS RAZONSOCIAL, " +
        tabla + ".TRA_IDENTIFICACION AS IDENTIFICACION, TCO_DOCCONTABLE AS TIPOAFIP FROM " + tabla +
        " INNER JOIN IETCOMPROBSUC ON TCO_TIPO = " + p + "TIPOCOMPROBANTE AND TCO_SUCURSAL = " + p +
        "SUCURSALCOMPROBANTE WHERE TCO_TIPOTALONARIO = 3 AND " + p + "FECHA >= ? AND " + p + "FECHA <= ?";
    // These two markers follow the two dates, and the caller has to append its parameters in that
    // same order. The extra condition adds no markers.
    if (t) sql += " AND TCO_TIPO = ? AND TCO_SUCURSAL = ?";
    if (!condicion.empty()) sql += " AND " + condicion;
    return sql;
}

}  // namespace

// Builds the statement and its parameters together, one SELECT per table. A null `t` takes every
// talonario and gives 12 parameters (6 tables by 2 dates); with a talonario there are 24, since
// type and branch are added for each table. Both ends of the period are included.
ConsultaControlAFIP ConsultaComprobantesControlAFIP(const db::DateTime& desde, const db::DateTime& hasta,
                                                    const TalonarioControlAFIP* t) {
    struct Tabla {
        const char *nombre, *prefijo, *cae, *condicion;
    };
    // Each entry gives the table, its column prefix, its CAE column and an extra condition, "" for
    // none. A new table needs the same set of prefixed columns that seleccion names.
    const Tabla tablas[] = {
        {"PARCIALCABEZA", "PAV_", "PAV_CAI", "PAV_LETRACOMPROBANTE <> 'E'"},
        {"FINALCABEZA", "FIV_", "FIV_CAI", "FIV_LETRACOMPROBANTE <> 'E'"},
        {"FACTURAVENTACABEZA", "FVE_", "FVE_CAI", ""},
        {"RETENCIONESCABEZA", "REC_", "REC_CAI", ""},
        {"LIQUIDACIONCTAORDENCABEZA", "LCA_", "LCA_CAI", ""},
        // A purchase voucher that a settlement on behalf of others also holds is listed once, there.
        {"FACTURACOMPRACABEZA", "FCO_", "FCO_CAI",
         "FCO_CODIGOCOMPROBANTE IN ('FP', 'CP') AND NOT EXISTS (SELECT 1 FROM LIQUIDACIONCTAORDENCABEZA "
         "WHERE LCA_SUCURSALCOMPROBANTE = FCO_SUCURSALCOMPROBANTE AND LCA_LETRACOMPROBANTE = "
         "FCO_LETRACOMPROBANTE AND LCA_NUMEROCOMPROBANTE = FCO_NUMEROCOMPROBANTE AND LCA_FECHA = FCO_FECHA "
         "AND LCA_CODIGOUENCTA = FCO_CODIGOUENCTA AND LCA_CODIGOMAE = FCO_CODIGOMAE)"},
    };
    ConsultaControlAFIP c;
    c.sql = "SELECT * FROM (";
    bool primera = true;
    for (const Tabla& tabla : tablas) {
        // UNION ALL: the names come from tables of different collations, which a plain UNION compares.
        if (!primera) c.sql += " UNION ALL ";
        primera = false;
        c.sql += seleccion(tabla.nombre, tabla.prefijo, tabla.cae, tabla.condicion, t);
        // The values are bound by position, so they are appended in the same pass that writes this
        // table's markers.
        c.parametros.emplace_back(desde.dateOnly());
        c.parametros.emplace_back(hasta.dateOnly());
        if (t) {
            c.parametros.emplace_back(t->Tipo);
            c.parametros.emplace_back(t->Sucursal);
        }
    }
    // controlarSecuencia depends on this order: it compares each row with the one before, so the
    // numbers of one branch and AFIP type must be adjacent and rising.
    c.sql += ") COMPROBANTES ORDER BY SUCURSAL, TIPOAFIP, NUMERO";
    return c;
}

// The outcome of one AFIP query. With `fallo` set, cae, resultado and fecha stay empty and the
// reason is in codigo, mensaje and general. `mensaje` is the text of the first listed error,
// `general` the service's own text or that of the exception.
struct MFRMGrillaControl_FE_AFIP::Consulta {
    bool fallo = false;
    int codigo = 0;
    std::string mensaje, general;
    std::string cae, resultado, fecha;  // fecha "yyyymmdd"
};

MFRMGrillaControl_FE_AFIP::MFRMGrillaControl_FE_AFIP(data::Session& s)
    : ui::Form(s.host, kFormulario), s_(s) {
    setCaption("Control Comprobantes vs AFIP");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMCuenta.setCaption("");
    MLBLTituloComprobante.setCaption("Comprobante:");
    MDBCComprobante.setWidthChars(50);
    SCMDFecha.setCaption("Períod&o  del");
    MLBLAl.setCaption("al");
    MLBLGenerando.setCaption("Generando Registro ");
    MLBLComprobante.setCaption("");
    MLBLTituloRazonsocial.setCaption("Razon Social:");
    SCMDConsultarAFIP.setCaption("&Consultar AFIP");
    SCMDCopiaralportapapeles.setCaption("Copiar al &Portapapeles");
    SCMDSalir.setCaption("&Salir");

    ui::Grid& g = FSPRLPG;
    g.setMaxCols(ColCantidad);
    struct Columna {
        const char* titulo;
        double ancho;
    };
    // Indexed by column number less one, so the entries must keep the order of the Col constants.
    // A width of 0 means hidden.
    const Columna columnas[ColCantidad] = {
        {"Fecha", 10},
        // Wide enough for their titles, and the state narrower, so that the columns fit the screen.
        {"Comprobante Grenvola", 18},
        {"Importe en Grenvola", 16},
        {"C.A.E. Grenvola", 13},
        {"Cbante. AFIP", 15},
        {"C.A.E. AFIP", 13},
        {"Estado", 23.5},
        {"Razon social", 0},
        {"Codigo Comprobante", 0},
        {"Sucursal Comprobante", 0},
        {"Numero Comprobante", 0},
        {"Sucursal Orden", 0},
        {"Numero Orden", 0},
        {"Identificacion", 0},
        {"Orden", 0},
    };
    for (int c = 1; c <= ColCantidad; ++c) {
        g.setColumnHeader(c, columnas[c - 1].titulo);
        // The keys the control and the query button read stay in the grid, out of sight.
        if (columnas[c - 1].ancho > 0)
            g.setColWidthChars(c, columnas[c - 1].ancho);
        else
            g.setColHidden(c, true);
    }
    // Whole-row mode goes with SCMDConsultarAFIP_Click, which works on the active row. The copy to
    // the clipboard leaves this mode for a moment and must restore it.
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    g.setMaxRows(0);

    int fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&SFRMCuenta}, {&FSPRLPG}, {&MLBLTituloRazonsocial, &MLBLRazonsocial}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLTituloComprobante, &MDBCComprobante},
             {&SCMDFecha, &FPDTFechadesde, &MLBLAl, &FPDTFechahasta},
             {&MLBLGenerando, &MPGBProgreso},
             {&MLBLComprobante}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDConsultarAFIP), static_cast<ui::Control*>(&SCMDCopiaralportapapeles),
          static_cast<ui::Control*>(&SCMDSalir)})
        c->setLayoutRow(100);

    onActivate = [this] { Form_Activate(); };
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    Auxiliar.onGotFocus = [this] { MDBCComprobante.setFocus(); };
    // `d` is captured by value: the loop variable is gone when the handler runs, while the box it
    // points to lives as long as the form. An invalid date cancels the validation.
    for (ui::DateBox* d : {&FPDTFechadesde, &FPDTFechahasta})
        d->onValidate = [d](bool& cancel) { cancel = !d->isValidDate(); };
    FSPRLPG.onGotFocus = [this] { FSPRLPG_GotFocus(); };
    // Keeps the name under the grid in step with the row being entered; the column it comes from
    // is hidden. The test leaves the caption alone when there is no data row to go to.
    FSPRLPG.onLeaveCell = [this](int, int, int, int nuevaFila, bool&) {
        if (nuevaFila > 0) MLBLRazonsocial.setCaption(FSPRLPG.text(nuevaFila, ColRazonSocial));
    };
    SCMDConsultarAFIP.onClick = [this] { SCMDConsultarAFIP_Click(); };
    SCMDCopiaralportapapeles.onClick = [this] { SCMDCopiaralportapapeles_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Runs its body once, and only if the opener set PrimeraActivacion before showing the form. Later
// activations return at once, so the filters and the results are not reset. GLO_Modo is kept here
// because SCMDConsultarAFIP_Click overwrites it and SCMDSalir_Click puts it back.
void MFRMGrillaControl_FE_AFIP::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FSPRLPG.setRowHeight(-1, 13 * ui::TwipsPerPixel);
    ModoFormulario = s_.GLO_Modo;
    InicializarFiltros();
}

void MFRMGrillaControl_FE_AFIP::InicializarFiltros() {
    MDBCComprobante.clear();
    MDBCComprobante.addItem(kTodos);
    Talonarios.clear();
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT DISTINCT TCO_TIPO, TCO_SUCURSAL, TCO_DOCCONTABLE, TCO_DESCRIPCION FROM "
        "IETCOMPROBSUC INNER JOIN IETCOMPROBTCODIGO ON TCC_TIPO = TCO_TIPO WHERE "
        "TCO_TIPOTALONARIO = 3 AND TCO_DOCCONTABLE NOT IN (19, 20, 21, 65) ORDER BY TCO_TIPO, "
        "TCO_SUCURSAL, TCO_DOCCONTABLE, TCO_DESCRIPCION");
    for (; !rs.eof(); rs.moveNext()) {
        TalonarioControlAFIP t;
        t.Tipo = os::Trim(rs[0].toText());
        t.Sucursal = static_cast<std::int16_t>(numero(rs[1]));
        t.TipoAFIP = static_cast<int>(numero(rs[2]));
        Talonarios.push_back(t);
        MDBCComprobante.addItem(rs[3].toText() + " - (" + t.Tipo + "-" + ceros(t.Sucursal, 4) + ")");
    }
    MDBCComprobante.setListIndex(0);
    const db::DateTime hoy = s_.GLO_FechaResto.dateOnly();
    // The period starts on the first day of the previous month and ends on the general date:
    // 15/03/2024 gives 01/02/2024 to 15/03/2024. January has to step back to December of the year
    // before: 10/01/2024 starts at 01/12/2023.
    const db::DateTime desde = hoy.month == 1 ? db::DateTime::date(hoy.year - 1, 12, 1)
                                              : db::DateTime::date(hoy.year, hoy.month - 1, 1);
    FPDTFechadesde.setText(desde.ddmmyyyy());
    FPDTFechahasta.setText(hoy.ddmmyyyy());
    if (Talonarios.empty()) {
        const ui::MsgResult r =
            host().msgBox("No existen comprobantes definidos.", ui::msg::Critical, "Atención");
        s_.GLO_Respuesta = db::Value(static_cast<std::int16_t>(r));
        // Marked as run, so that the grid's focus selects nothing.
        ultimoIndice_ = 0;
        ultimoDesde_ = FPDTFechadesde.text();
        ultimoHasta_ = FPDTFechahasta.text();
        return;
    }
    // The index already equals the combo's, so it is the impossible dates that make
    // FSPRLPG_GotFocus see a change and run the first selection.
    ultimoIndice_ = 0;
    ultimoDesde_ = ultimoHasta_ = kSinFecha;
}

const TalonarioControlAFIP* MFRMGrillaControl_FE_AFIP::talonarioElegido() const {
    const int i = MDBCComprobante.listIndex();
    return i >= 1 && i <= static_cast<int>(Talonarios.size()) ? &Talonarios[i - 1] : nullptr;
}

// Compares the filters with those of the last run, so moving in and out of the grid does not
// repeat a long series of AFIP queries. To run again, the user has to change a filter.
void MFRMGrillaControl_FE_AFIP::FSPRLPG_GotFocus() {
    if (MDBCComprobante.listIndex() == ultimoIndice_ && FPDTFechadesde.text() == ultimoDesde_ &&
        FPDTFechahasta.text() == ultimoHasta_)
        return;
    Seleccionar();
}

// Does a whole run, AFIP queries included, and returns the number of vouchers found in the system;
// rows added later by the control are not counted. A refused period returns 0.
int MFRMGrillaControl_FE_AFIP::Seleccionar() {
    // An inverted period is refused before anything is read or asked of AFIP; the last run stays as it
    // was, so that the grid's next focus tries the corrected period. A date not typed counts as the
    // general date, as the selection reads it.
    const db::DateTime desdeTecleado = db::DateTime::parse(FPDTFechadesde.text()).value_or(s_.GLO_FechaResto),
                       hastaTecleado = db::DateTime::parse(FPDTFechahasta.text()).value_or(s_.GLO_FechaResto);
    if (hastaTecleado.dateOnly() < desdeTecleado.dateOnly()) {
        forms::RechazarRangoInvertido(*this, "Verifique el rango de fechas solicitado", "Período",
                                      FPDTFechadesde, true);
        return 0;
    }
    // Disabled until the end of the run, because consultar processes pending events and a click
    // could otherwise open the detail form while the rows are still being filled.
    SCMDConsultarAFIP.setEnabled(false);
    ui::Grid& g = FSPRLPG;
    // The red marks of the last run belong to row positions, so they are cleared before other
    // vouchers take those rows.
    g.setForeColor(ui::Block{}, ui::colors::Black);
    g.setMaxRows(0);
    // The filters are kept before the queries start. enPeriodo reads these copies, so the run
    // keeps its period even if the boxes change meanwhile.
    ultimoIndice_ = MDBCComprobante.listIndex();
    ultimoDesde_ = FPDTFechadesde.text();
    ultimoHasta_ = FPDTFechahasta.text();
    // A new run looks for the range of its own period.
    for (TalonarioControlAFIP& t : Talonarios) t.Menor = t.Mayor = 0;

    const db::DateTime desde = db::DateTime::parse(ultimoDesde_).value_or(s_.GLO_FechaResto);
    const db::DateTime hasta = db::DateTime::parse(ultimoHasta_).value_or(s_.GLO_FechaResto);
    const ConsultaControlAFIP c = ConsultaComprobantesControlAFIP(desde, hasta, talonarioElegido());
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, c.sql, c.parametros);
    g.setReDraw(false);
    g.setMaxRows(rs.recordCount());
    int fila = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++fila) {
        const int sucursal = static_cast<int>(numero(rs["SUCURSAL"]));
        const int tipo = static_cast<int>(numero(rs["TIPOAFIP"]));
        const long long nro = numero(rs["NUMERO"]);
        char importe[40];
        std::snprintf(importe, sizeof importe, "%.2f",
                      rs["IMPORTE"].isNull() ? 0.0 : rs["IMPORTE"].toDouble());
        g.setText(fila, ColFecha, rs["FECHA"].isNull() ? "" : rs["FECHA"].toDate().ddmmyyyy());
        g.setText(fila, ColComprobante,
                  os::Trim(rs["CODIGO"].toText()) + " " + os::Trim(rs["LETRA"].toText()) + " " +
                      ceros(sucursal, 4) + "-" + ceros(nro, 8));
        g.setText(fila, ColImporte, importe);
        g.setText(fila, ColCAE, rs["CAE"].toText());
        g.setText(fila, ColClaveAFIP, claveAFIP(sucursal, tipo, nro));
        g.setText(fila, ColRazonSocial,
                  "(" + ceros(numero(rs["UENCUENTA"]), 2) + "-" + ceros(numero(rs["CUENTA"]), 6) + ") " +
                      rs["RAZONSOCIAL"].toText());
        g.setText(fila, ColTipoAFIP, ceros(tipo, 3));
        g.setText(fila, ColSucursal, std::to_string(sucursal));
        g.setText(fila, ColNumero, std::to_string(nro));
        // The Orden columns repeat branch and number here. Rows that controlarSecuencia adds fill
        // only these two and not ColSucursal and ColNumero, so the detail query reads the Orden
        // pair, which is there for both kinds of row.
        g.setText(fila, ColSucursalOrden, std::to_string(sucursal));
        g.setText(fila, ColNumeroOrden, std::to_string(nro));
        g.setText(fila, ColIdentificacion, rs["IDENTIFICACION"].toText());
        // Branch and AFIP type in fixed width, such as "0003 006". controlarSecuencia compares it
        // as a whole and cuts it by position, so the format must not change on its own.
        g.setText(fila, ColOrden, ceros(sucursal, 4) + " " + ceros(tipo, 3));
    }
    g.setReDraw(true);
    const int filas = g.maxRows();
    // No cell has been left yet, so onLeaveCell has not set the caption: the first row's name is
    // shown directly.
    MLBLRazonsocial.setCaption(filas > 0 ? g.text(1, ColRazonSocial) : "");
    ControlarComprobantesAFIP();
    SCMDConsultarAFIP.setEnabled(true);
    return filas;
}

// Asks AFIP for one voucher and turns exceptions, listed errors and the service's general text
// into one Consulta, so callers need test only `fallo`. It processes pending events before
// returning, so handlers of this form can run between two queries.
MFRMGrillaControl_FE_AFIP::Consulta MFRMGrillaControl_FE_AFIP::consultar(business::ComponenteWSAFIP& afip,
                                                                         int sucursal, int tipo,
                                                                         std::int32_t nro) {
    MLBLComprobante.setCaption("Comprobante: " + claveAFIP(sucursal, tipo, nro));
    afip.ArchivoCopiaPedido.clear();
    // One answer file per branch and AFIP type: branch 3, type 6 ends in
    // "WSFE_Control_03_006_recibido.xml". The number is not part of the name, so the vouchers of
    // one talonario share the file.
    afip.ArchivoCopiaRespuesta = os::localPath(s_.GLO_PathWSFE, "\\WSFE_Control_", ceros(sucursal, 2), "_",
                                               ceros(tipo, 3), "_recibido.xml");
    Consulta r;
    // The second try is for one case: AFIP lists errors but their texts are blank. A clear answer,
    // a readable error or an exception leaves the loop on the first pass.
    for (int vez = 1; vez <= 2; ++vez) {
        r = Consulta{};
        try {
            afip.ConsultarComprobante(static_cast<std::int16_t>(sucursal), static_cast<std::int16_t>(tipo),
                                      nro);
        } catch (const std::exception& e) {
            // The answer did not arrive: a failed query, never an empty voucher.
            r.fallo = true;
            r.general = e.what();
            break;
        }
        // Set before the item getters are read; only the first error of the list is reported.
        afip.IndiceItem = 0;
        const int errores = afip.CantidadErrores();
        // AFIP's own errors come in the error list; the general text is the service's failure.
        r.general = errores > 0 && afip.CodigoError() == 0 ? "" : afip.TextoError();
        r.mensaje = errores > 0 ? afip.MensajeErrorItem() : "";
        r.codigo = errores > 0 ? afip.CodigoErrorItem() : 0;
        r.fallo = !os::Trim(r.general).empty() || !os::Trim(r.mensaje).empty();
        if (!r.fallo && errores > 0 && vez == 2) r.fallo = true;  // blank errors twice: no answer to trust
        if (r.fallo || errores == 0) break;
    }
    if (!r.fallo) {
        r.cae = afip.CAE();
        r.resultado = afip.Resultado();
        r.fecha = afip.FechaComprobanteRespuesta();
    }
    host().doEvents();
    return r;
}

void MFRMGrillaControl_FE_AFIP::iniciarPaso(const char* titulo, int pasos) {
    MLBLGenerando.setCaption(titulo);
    MPGBProgreso.setMin(0);
    MPGBProgreso.setValue(0);
    // The maximum is at least 1, so a step with nothing to do still has a bar with a range. The
    // value went back to 0 first, so a shorter step does not find the old value above its new
    // maximum.
    MPGBProgreso.setMax(std::max(pasos, 1));
    host().doEvents();
}

void MFRMGrillaControl_FE_AFIP::avanzarPaso(int paso) {
    MPGBProgreso.setValue(paso);
}

// Adds a row at the end and returns its number, counted from 1. That number is good until
// ordenarGrilla moves the texts.
int MFRMGrillaControl_FE_AFIP::agregarFila() {
    FSPRLPG.setMaxRows(FSPRLPG.maxRows() + 1);
    return FSPRLPG.maxRows();
}

// Text in "yyyymmdd" form compares in date order, so no conversion is needed: with 01/02/2024 to
// 15/03/2024, "20240229" is inside and "20240316" is not. An empty or short date counts as
// outside, which ends the search in buscarFuera.
bool MFRMGrillaControl_FE_AFIP::enPeriodo(const std::string& yyyymmdd) const {
    const auto desde = db::DateTime::parse(ultimoDesde_), hasta = db::DateTime::parse(ultimoHasta_);
    return yyyymmdd.size() == 8 && desde && hasta && yyyymmdd >= desde->yyyymmdd() &&
           yyyymmdd <= hasta->yyyymmdd();
}

// Runs the steps in a fixed order: the row queries give each talonario its range, the gaps are
// looked up between the selected rows, the range is widened at both ends, and only then come the
// sort and the marks.
void MFRMGrillaControl_FE_AFIP::ControlarComprobantesAFIP() {
    ui::Grid& g = FSPRLPG;
    const int filas = g.maxRows();
    // A period without electronic vouchers has nothing to ask: it says so and the bar ends, without a
    // login to AFIP.
    if (filas == 0) {
        iniciarPaso(kSinComprobantes, 1);
        avanzarPaso(1);
        MLBLComprobante.setCaption("");
        return;
    }
    business::ComponenteWSAFIP afip(business::ConfiguracionWSAFIPVigente());
    // Without an access ticket nothing can be asked, so the run ends here and the selected rows
    // stay listed with no state.
    if (!business::ObtenerTicketAccesoAFIP(s_, "F1", afip, 1)) return;
    afip.CantidadMaximaItems = 60;
    // Each book's answer copy is replaced by every query of the run: written once per book, with the
    // last answer, instead of once per query.
    afip.CopiasAgrupadas = true;

    iniciarPaso("Consultando Comprobante x Pto. Venta y Numero en AFIP", filas);
    for (int f = 1; f <= filas; ++f) {
        const int tipo = enteroDe(g.text(f, ColTipoAFIP)), sucursal = enteroDe(g.text(f, ColSucursal));
        const std::int32_t nro = enteroDe(g.text(f, ColNumero));
        // Widens the range of the talonario with this branch and AFIP type: 12, 13 and 15 leave
        // Menor 12 and Mayor 15. Both at 0 means that no voucher has been seen yet. It is done
        // before the query, so a voucher whose query fails still counts in the range.
        for (TalonarioControlAFIP& t : Talonarios) {
            if (t.Sucursal != sucursal || t.TipoAFIP != tipo) continue;
            if (t.Menor == 0 && t.Mayor == 0) {
                t.Menor = t.Mayor = nro;
            } else {
                t.Menor = std::min(t.Menor, nro);
                t.Mayor = std::max(t.Mayor, nro);
            }
        }
        const Consulta r = consultar(afip, sucursal, tipo, nro);
        // A failed query stays on its row and the run goes on. Its AFIP CAE remains blank, so
        // marcarInconsistencias paints the row red.
        if (r.fallo) {
            g.setText(f, ColEstado,
                      "Error: " + std::to_string(r.codigo) + " " + os::Trim(r.mensaje) + " " + r.general);
        } else {
            g.setText(f, ColCAEAFIP, r.cae);
            g.setText(f, ColEstado, r.resultado);
        }
        avanzarPaso(f);
    }
    // One voucher has no sequence nor range to check, but a CAE that AFIP does not confirm is marked
    // on it as on any other.
    if (filas > 1) {
        // A false result ends the run at this point: the rows found so far stay in the grid, with
        // neither sort nor marks.
        if (!controlarSecuencia(afip) || !verificarRango(afip)) return;
        ordenarGrilla();
    }
    marcarInconsistencias();
    MLBLGenerando.setCaption("Consulta Finalizada");
    MLBLComprobante.setCaption("");
}

// Looks for numbers skipped between neighbouring rows of the same branch and type. Rows 12 and 15
// bring in queries for 13 and 14; equal or consecutive numbers bring in none. A failed query is
// written on the added row and does not stop the search.
bool MFRMGrillaControl_FE_AFIP::controlarSecuencia(business::ComponenteWSAFIP& afip) {
    ui::Grid& g = FSPRLPG;
    // Counted before the loop adds rows. The added ones go to the end, out of sequence, and must
    // not be compared with their neighbours.
    const int filas = g.maxRows();
    iniciarPaso("Controlando Secuencia de Nro. de Comprobante ", filas - 1);
    for (int f = 2; f <= filas; ++f) {
        const std::string orden = g.text(f, ColOrden);
        if (orden == g.text(f - 1, ColOrden)) {
            // Splits "0003 006" by position: four digits of branch, a space, then the type.
            const int sucursal = enteroDe(orden.substr(0, 4)), tipo = enteroDe(orden.substr(5));
            for (std::int32_t n = enteroDe(g.text(f - 1, ColNumero)) + 1; n < enteroDe(g.text(f, ColNumero));
                 ++n) {
                // ColCAE is left blank because the system has no such voucher. That marks the row
                // red, and if AFIP's state is "A" the detail form offers to register it.
                const int nueva = agregarFila();
                g.setText(nueva, ColClaveAFIP, orden + " " + ceros(n, 8));
                g.setText(nueva, ColTipoAFIP, ceros(tipo, 3));
                g.setText(nueva, ColSucursalOrden, std::to_string(sucursal));
                g.setText(nueva, ColNumeroOrden, std::to_string(n));
                g.setText(nueva, ColOrden, orden);
                const Consulta r = consultar(afip, sucursal, tipo, n);
                if (r.fallo) {
                    g.setText(nueva, ColEstado,
                              "Error: " + os::Trim(r.general) + " " + std::to_string(r.codigo) + " " +
                                  os::Trim(r.mensaje) + " " + os::Trim(r.general));
                } else {
                    g.setText(nueva, ColCAEAFIP, r.cae);
                    g.setText(nueva, ColEstado, r.resultado);
                    g.setText(nueva, ColFecha, fechaCorta(r.fecha));
                }
            }
        }
        avanzarPaso(f - 1);
    }
    return true;
}

bool MFRMGrillaControl_FE_AFIP::verificarRango(business::ComponenteWSAFIP& afip) {
    const TalonarioControlAFIP* elegido = talonarioElegido();
    iniciarPaso("Verificando Rango de Comprobantes ", elegido ? 1 : static_cast<int>(Talonarios.size()));
    int paso = 0;
    for (TalonarioControlAFIP& t : Talonarios) {
        // Compares addresses, as talonarioElegido returns a pointer into this same vector;
        // iterating by value would match nothing.
        if (elegido && &t != elegido) continue;
        std::int32_t ultimo = 0;
        std::string falla, detalle;
        int codigo = 0;
        try {
            ultimo = afip.UltimoComprobanteAutorizado(t.Sucursal, static_cast<std::int16_t>(t.TipoAFIP));
            afip.IndiceItem = 0;
            if (afip.CantidadErrores() > 0) {
                codigo = afip.CodigoErrorItem();
                falla = afip.MensajeErrorItem();
                // An error with a blank text must still count as a failure, and the test below
                // looks only at whether `falla` is empty.
                if (os::Trim(falla).empty()) falla = " ";
            } else if (!os::Trim(afip.TextoError()).empty()) {
                falla = afip.TextoError();
            }
        } catch (const std::exception& e) {
            falla = e.what();
            detalle = net::detailOf(e);  // the library's words of an answer that did not arrive
        }
        if (!falla.empty()) {
            host().msgBox("Punto Venta: " + std::to_string(t.Sucursal) +
                              " Código: " + std::to_string(t.TipoAFIP) + "\r\n Error: " + " " +
                              std::to_string(codigo) + " " + os::Trim(falla),
                          ui::msg::OKOnly, "", detalle);
            // Without AFIP's last number there is no range to look around.
            avanzarPaso(++paso);
            continue;
        }
        // A talonario with no voucher in the selection gets an empty range just after AFIP's last
        // number. With 40 as the last, Menor is 41 and Mayor 40, so the search starts at 40 and
        // goes down, with nothing to ask upwards. With 0 neither loop runs.
        if (t.Menor == 0 && t.Mayor == 0) {
            t.Menor = ultimo + 1;
            t.Mayor = ultimo;
        }
        if (!buscarFuera(afip, t, ultimo)) return false;
        avanzarPaso(++paso);
    }
    return true;
}

// Finds vouchers that AFIP dates inside the period and the system did not list, going one number
// at a time away from the range. With Menor 12, it asks for 11; if that is in the period it gets a
// row and 10 is next, until a date falls outside. Returns false as soon as a query fails, keeping
// the rows already added.
bool MFRMGrillaControl_FE_AFIP::buscarFuera(business::ComponenteWSAFIP& afip, TalonarioControlAFIP& t,
                                            std::int32_t ultimo) {
    ui::Grid& g = FSPRLPG;
    auto agregar = [&](std::int32_t n, const Consulta& r) {
        const int f = agregarFila();
        const std::string clave = claveAFIP(t.Sucursal, t.TipoAFIP, n);
        g.setText(f, ColFecha, fechaCorta(r.fecha));
        g.setText(f, ColClaveAFIP, clave);
        g.setText(f, ColOrden, clave);
        g.setText(f, ColCAEAFIP, r.cae);
        g.setText(f, ColEstado, r.resultado);
        g.setText(f, ColTipoAFIP, ceros(t.TipoAFIP, 3));
        g.setText(f, ColSucursal, std::to_string(t.Sucursal));
        g.setText(f, ColSucursalOrden, std::to_string(t.Sucursal));
        g.setText(f, ColNumero, std::to_string(n));
        g.setText(f, ColNumeroOrden, std::to_string(n));
    };
    // The limit of 2 makes 1 the lowest number asked for. Menor moves only once the row is in the
    // grid, so it stays the lowest number covered.
    while (t.Menor >= 2) {
        const Consulta r = consultar(afip, t.Sucursal, t.TipoAFIP, t.Menor - 1);
        if (r.fallo) return false;
        if (!enPeriodo(r.fecha)) break;
        agregar(t.Menor - 1, r);
        --t.Menor;
    }
    // Upwards the search stops at AFIP's last number: Mayor 15 and last 17 ask for 16 and 17 at
    // most.
    while (t.Mayor != ultimo && t.Mayor != 0 && t.Mayor < ultimo) {
        const Consulta r = consultar(afip, t.Sucursal, t.TipoAFIP, t.Mayor + 1);
        if (r.fallo) return false;
        if (!enPeriodo(r.fecha)) break;
        agregar(t.Mayor + 1, r);
        ++t.Mayor;
    }
    return true;
}

void MFRMGrillaControl_FE_AFIP::ordenarGrilla() {
    // The appended rows take their place in their run, by the AFIP key.
    ui::Grid& g = FSPRLPG;
    // Only the texts are carried to their new rows, not the colours, so the marks have to be set
    // after the sort. Grid columns count from 1 and the vectors from 0, hence the -1 on each
    // index. The stable sort keeps rows with the same key in their present order.
    std::vector<std::vector<std::string>> filas;
    for (int f = 1; f <= g.maxRows(); ++f) {
        std::vector<std::string> fila;
        for (int c = 1; c <= ColCantidad; ++c) fila.push_back(g.text(f, c));
        filas.push_back(std::move(fila));
    }
    std::stable_sort(filas.begin(), filas.end(),
                     [](const auto& a, const auto& b) { return a[ColClaveAFIP - 1] < b[ColClaveAFIP - 1]; });
    for (int f = 1; f <= static_cast<int>(filas.size()); ++f)
        for (int c = 1; c <= ColCantidad; ++c) g.setText(f, c, filas[f - 1][c - 1]);
}

// A row is red when AFIP gave no CAE or a CAE other than the system's. This takes in failed
// queries and the rows added during the control, where the system's CAE is blank.
void MFRMGrillaControl_FE_AFIP::marcarInconsistencias() {
    ui::Grid& g = FSPRLPG;
    iniciarPaso("Verificando Registros a Controlar por Inconsistencia", g.maxRows());
    for (int f = 1; f <= g.maxRows(); ++f) {
        const std::string caeAFIP = os::Trim(g.text(f, ColCAEAFIP));
        if (caeAFIP.empty() || os::Trim(g.text(f, ColCAE)) != caeAFIP)
            g.setForeColor(ui::Block{f, -1, f, -1}, kRojo);
        avanzarPaso(f);
    }
}

// Opens the detail of the active row. The voucher travels in the GLO_ fields of the session, so
// they are set before the form is built and shown.
void MFRMGrillaControl_FE_AFIP::SCMDConsultarAFIP_Click() {
    ui::Grid& g = FSPRLPG;
    const int f = g.activeRow();
    if (g.maxRows() == 0 || f < 1 || f > g.maxRows()) return;
    s_.GLO_Modo = "C";
    s_.GLO_CodigoComprobante = ceros(enteroDe(g.text(f, ColTipoAFIP)), 3);
    s_.GLO_SucursalComprobante = static_cast<std::int16_t>(enteroDe(g.text(f, ColSucursalOrden)));
    s_.GLO_NumeroComprobante = enteroDe(g.text(f, ColNumeroOrden));
    MFRMComprobanteAFIPFE consulta(s_);
    // Offered for registration: AFIP approved a voucher the system does not hold.
    consulta.SCMDAgregar.setVisible(os::Trim(g.text(f, ColEstado)) == "A" &&
                                    os::Trim(g.text(f, ColCAE)).empty());
    consulta.PrimeraActivacion = true;
    consulta.showModal();
    // A text here means the voucher was saved from the detail form. The row then takes AFIP's CAE
    // as the system's own, so a second query of it no longer offers the registration.
    if (!os::Trim(s_.GLO_TextoAuxiliar).empty()) {
        g.setText(f, ColCAE, g.text(f, ColCAEAFIP));
        g.setText(f, ColComprobante, s_.GLO_TextoAuxiliar);
    }
    consulta.unload();
}

void MFRMGrillaControl_FE_AFIP::SCMDCopiaralportapapeles_Click() {
    ui::Grid& g = FSPRLPG;
    // The grid leaves row mode while the block is selected and read, and returns to it afterwards.
    // The block starts at row 0, above the first voucher, and ends at ColTipoAFIP, so the branch
    // and number keys after it are not copied.
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    const ui::Block bloque{0, 1, g.maxRows(), ColTipoAFIP};
    g.setSelection(bloque);
    host().setClipboardText(g.clipText(bloque));
    g.clearSelection();
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
}

void MFRMGrillaControl_FE_AFIP::SCMDSalir_Click() {
    // Gives the session back the mode found at the first activation, since a detail query leaves
    // "C" in it.
    s_.GLO_Modo = ModoFormulario;
    hide();
}

void RegistrarControlComprobantesAFIP(forms::Aperturas& registro) {
    registro.Registrar(kFormulario, [](forms::Apertura& a) {
        MFRMGrillaControl_FE_AFIP f(a.sesion);
        // Set before the form is shown: without it Form_Activate returns at once and the filters
        // stay empty.
        f.PrimeraActivacion = true;
        f.showModal();
        f.unload();
    });
    // The sales invoice's "&AFIP" shows its own voucher as AFIP holds it through the same query.
    registro.Registrar("MFRMComprobanteAFIPFE", [](forms::Apertura& a) {
        MFRMComprobanteAFIPFE f(a.sesion);
        // The opener may pass this property; when it does not, the form counts as newly opened.
        f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
        f.showModal();
        f.unload();
    });
}

}  // namespace vouchers
