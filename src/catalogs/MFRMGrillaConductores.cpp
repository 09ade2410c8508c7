/*
 * Lists the drivers of one UEN, filtered by carrier, name, postal code and disabled state, and
 * marks in red those with expired papers or incidents. Leaving a filter field checks its code,
 * fills in the description and opens a lookup when the code is unknown; the list is read when the
 * grid takes the focus. Consulta works out the marks, PintarFilas colours them and
 * MostrarHabilitacionConductor keeps banner and button in step with the current row. The LOC_CDR
 * fields carry the driver's key in from the caller, to the edit form and back out.
 */
#include "catalogs/MFRMGrillaConductores.h"

#include "business/CodigosPostales.h"
#include "business/Conductores.h"
#include "business/ValidadoresCodigo.h"
#include "data/CLS_SQLADO.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <initializer_list>

namespace catalogs {

namespace {

// Numerator whose presence for a UEN lets its drivers be edited during a simulation; see
// RefusaSimulacion.
constexpr const char* kNumeradorCuentas = "NUMERADOR_CUENTAS";
constexpr const char* kNoDeshabilitadas = "NO Deshabilitadas";
// Colours hold red in the lowest byte, so 255 is pure red.
constexpr ui::Color kRojo = 255;
constexpr ui::Color kNegro = 0;
constexpr ui::Color kCaraBoton = ui::colors::ButtonFace;
constexpr int kColVencido = 10, kColDeshabilitado = 11, kColIncidentes = 12;

// A blank field counts as 0, which the filters read as "none". Text that does not start with a
// number would make std::stoi throw; the field's range of 0 to 32767 keeps the value within 16
// bits.
std::int16_t entero16(const ui::Edit& campo) {
    const std::string t = os::Trim(campo.value());
    return t.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(t));
}

// The 32-bit counterpart for carrier codes, whose range ends at 99999999 and so fits.
std::int32_t entero(const ui::Edit& campo) {
    const std::string t = os::Trim(campo.value());
    return t.empty() ? 0 : std::stoi(t);
}

}  // namespace

// Columns of width 0 take no room but keep their values within reach of the code: PintarFilas
// reads SEGUIBLE from the loaded rows. The column names must match the names and aliases selected
// in Consulta.
MFRMGrillaConductores::MFRMGrillaConductores(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaConductores", "FSPRGrillaConductores",
                     {.caption = "Tabla de Conductores",
                      .area = "SAR_SPRCONDUCTORES",
                      .filasPagina = 13,
                      .columnas = {{"U.E.N.", "CDR_CODIGOUEN", 700, "INT", ""},
                                   {"Transp.", "CDR_CODIGOMAE", 800, "INT", ""},
                                   {"Cond.", "CDR_CODIGO", 700, "INT", ""},
                                   {"Conductor", "CDR_NOMBRE", 2400, "TXT", ""},
                                   {"Transportista", "MAE_RAZONSOCIAL", 2400, "TXT", ""},
                                   {"Cod Postal", "CDR_CODIGOPOSTAL", 0, "INT", ""},
                                   {"Cod Oficial", "CPT_CODIGOOFICIAL", 1100, "TXT", ""},
                                   {"Ciudad", "CPT_DESCRIPCION", 1600, "TXT", ""},
                                   {"Pat. Chasis", "CDR_PATENTECHASIS", 1000, "TXT", ""},
                                   {"Vencido", "VENCIDO", 900, "TXT", ""},
                                   {"Deshabil", "CDR_DESHABILITADO", 900, "INT", ""},
                                   {"Incidentes", "INCIDENTES", 1000, "TXT", ""},
                                   {"", "SEGUIBLE", 0, "INT", ""}}}) {
    Edicion(
        {.formulario = "MFRMNovedadesConductores", .agregarEnSeleccion = true, .editarEnSeleccion = true});
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Critical);
    MLBLUENCodigo.setCaption("U.&E.N. :");
    MLBLMAECodigo.setCaption("&Transportista :");
    MLBLCPOficial.setCaption("&Cód. Postal :");
    MLBLHabilitado.setCaption("Mostrar conductores");
    SCMDAyudaMAE.setCaption("...");
    SCMDAyudaCP.setCaption("...");
    SCMDConsultar.setCaption("&Consultar");
    SCMDInhabilitar.setCaption("DEShabilitar");
    MLBLInhabilitar.setCaption("C O N D U C T O R     D E S H A B I L I T A D O");
    MLBLAviso1.setCaption("ATENCION:");
    MLBLAviso2.setCaption(
        "El renglón en rojo, indica que el conductor tiene alguna documentación vencida o algún incidente.");
    for (ui::Label* l : {&MLBLAviso1, &MLBLAviso2}) {
        l->setForeColor(kRojo);
        l->setVisible(false);
    }
    // Text and background share the button colour, so the banner is in place but cannot be read
    // until MostrarHabilitacionConductor gives it other colours.
    MLBLInhabilitar.setBackColor(kCaraBoton);
    MLBLInhabilitar.setForeColor(kCaraBoton);
    MCBXHabilitado.setStyle(ui::ComboBox::Style::DropDownList);
    // The order matters: Consulta tests index 1 for the disabled and index 2 for the others, and
    // Presets selects index 2.
    for (const char* t : {"Todas", "Deshabilitadas", kNoDeshabilitadas}) MCBXHabilitado.addItem(t);
    FPLIUENCodigo.setRange("0", "32767");
    FPLIMAECodigo.setRange("0", "99999999");
    FTXTCPOficial.setMaxLength(8);
    FTXTCPOficial.setWidthChars(8);
    // The description boxes are filled by the code lookups, so they are read-only and skipped by
    // the Tab key.
    for (ui::TextBox* t : {&FTXTUENDescripcion, &FTXTMAERazonSocial, &FTXTCPDescripcion}) {
        t->setReadOnly(true);
        t->setTabStop(false);
        t->setWidthChars(26);
    }
    int tab = kTabCampos;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FPLIUENCodigo, &FPLIMAECodigo, &SCMDAyudaMAE, &FTXTBuscar,
                                             &FTXTCPOficial, &SCMDAyudaCP, &MCBXHabilitado})
        c->setTabIndex(tab++);
    int tabBotones = kTabGrilla + 6;
    for (ui::Button* b : {&SCMDConsultar, &SCMDInhabilitar}) {
        b->setTabIndex(tabBotones++);
        b->setLayoutRow(11);
    }
    // Each inner list is one line of the window: the UEN goes to row 1, the carrier to row 2, and
    // so on down to the banner on row 6.
    int fila = 1;
    for (auto f : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLUENCodigo, &FPLIUENCodigo, &FTXTUENDescripcion},
             {&MLBLMAECodigo, &FPLIMAECodigo, &FTXTMAERazonSocial, &SCMDAyudaMAE},
             {&SCMDBuscar, &FTXTBuscar},
             {&MLBLCPOficial, &FTXTCPOficial, &FTXTCPDescripcion, &SCMDAyudaCP},
             {&MLBLHabilitado, &MCBXHabilitado},
             {&MLBLInhabilitar}}) {
        for (ui::Control* c : f) c->setLayoutRow(fila);
        ++fila;
    }
    MLBLAviso1.setLayoutRow(9);
    MLBLAviso2.setLayoutRow(9);

    MLBLUENCodigo.onClick = [this] { FPLIUENCodigo.setFocus(); };
    MLBLMAECodigo.onClick = [this] { FPLIMAECodigo.setFocus(); };
    MLBLCPOficial.onClick = [this] { FTXTCPOficial.setFocus(); };
    // The text on entry is kept so that leaving the field unchanged does not clear the carrier;
    // the postal code field does the same to avoid a second query.
    FPLIUENCodigo.onGotFocus = [this] { uenAlEntrar_ = FPLIUENCodigo.text(); };
    FPLIUENCodigo.onLostFocus = [this] { FPLIUENCodigo_LostFocus(); };
    FPLIMAECodigo.onLostFocus = [this] { FPLIMAECodigo_LostFocus(); };
    SCMDAyudaMAE.onClick = [this] { SCMDAyudaMAE_Click(); };
    FTXTCPOficial.onGotFocus = [this] { postalAlEntrar_ = FTXTCPOficial.text(); };
    FTXTCPOficial.onLostFocus = [this] { FTXTCPOficial_LostFocus(); };
    SCMDAyudaCP.onClick = [this] { SCMDAyudaCP_Click(); };
    SCMDConsultar.onClick = [this] { Editar("C", SCMDConsultar); };
    SCMDInhabilitar.onClick = [this] { SCMDInhabilitar_Click(); };
    // The handler already installed is copied and called first, because assigning a new one
    // replaces it. The banner follows only when the move was not cancelled and the row really
    // changes; moving between columns of one row leaves it alone.
    auto salida = grilla.onLeaveCell;
    grilla.onLeaveCell = [this, salida](int col, int row, int newCol, int newRow, bool& cancel) {
        if (salida) salida(col, row, newCol, newRow, cancel);
        if (!cancel && newRow != row) MostrarHabilitacionConductor(newRow);
    };
}

// UEN and carrier preset the filters, with null taken as 0. The driver's code is accepted but not
// stored, so a caller that passes its whole key gets no error.
bool MFRMGrillaConductores::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "LOC_CDRCodigoUEN") {
        LOC_CDRCodigoUEN = valor.isNull() ? std::int16_t{0} : valor.toInt16();
        return true;
    }
    if (nombre == "LOC_CDRCodigoMAE") {
        LOC_CDRCodigoMAE = valor.toInt32Or(0);
        return true;
    }
    if (nombre == "LOC_CDRCodigo") return true;  // an output only
    return GrillaCatalogo::AsignarPropiedad(nombre, valor);
}

// Starts each opening from the caller's UEN and carrier and clears the results of an earlier
// choice, so that closing without choosing returns driver 0.
void MFRMGrillaConductores::Presets() {
    GrillaCatalogo::Presets();
    MCBXHabilitado.setListIndex(2);
    LOC_CodigoPostal = 0;
    LOC_CDRCodigo = 0;
    LOC_CDRNombre.clear();
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDSeleccionar})
        b->setEnabled(true);
    FPLIUENCodigo.setText(std::to_string(LOC_CDRCodigoUEN));
    db::RecordSet uen =
        conexion().query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(LOC_CDRCodigoUEN)});
    // An unknown UEN or carrier shows an empty description here and opens no lookup; that happens
    // only on leaving the field.
    FTXTUENDescripcion.setText(uen.eof() ? "" : uen[0].toText());
    FPLIMAECodigo.setText(std::to_string(LOC_CDRCodigoMAE));
    db::RecordSet mae = conexion().query(
        "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
        {db::Value(LOC_CDRCodigoUEN), db::Value(LOC_CDRCodigoMAE)});
    FTXTMAERazonSocial.setText(mae.eof() ? "" : mae[0].toText());
    // A lookup that does not know the carrier begins at the filters. Otherwise the filter is good
    // enough and the focus goes straight to the grid, which reads the list.
    if (!EnModoSeleccion() || LOC_CDRCodigoMAE != 0)
        grilla.setFocus();
    else
        FPLIUENCodigo.setFocus();
}

// Reads the field and not LOC_CDRCodigoUEN, which LeerFilaElegida and the edit form's result
// overwrite.
std::int16_t MFRMGrillaConductores::UenFiltro() const {
    return entero16(FPLIUENCodigo);
}

lookups::ConsultaAyuda MFRMGrillaConductores::Consulta() {
    // The marks are worked out by the query, so that the list shows what the database holds.
    db::Params marcas;
    // An empty SQL literal keeps the VENCIDO column in the result when option 17 is "0", so that
    // the grid and PintarFilas find it either way.
    std::string vencido = "''";
    if (permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 17) != "0") {
        std::string alguna;
        // Builds one comparison per expiry column and adds one value for each, keeping marks and
        // values equal in number. Two columns X and Y would give "C.X < ? OR C.Y < ?" with the
        // date twice. A paper that expires on that very date is not marked yet, and a null date
        // does not mark either.
        for (const char* col : business::kVencimientosConductor) {
            alguna += (alguna.empty() ? "" : " OR ") + std::string("C.") + col + " < ?";
            marcas.push_back(db::Value(s_.GLO_FechaResto.dateOnly()));
        }
        vencido = "CASE WHEN " + alguna + " THEN '*' ELSE '' END";
    }
    // Option 18 set to "1" switches the incident mark off; otherwise one slight or one serious
    // incident is enough for the asterisk.
    const std::string incidentes =
        permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 18) == "1"
            ? "''"
            : "CASE WHEN C.CDR_INCIDENTELEVE = 1 OR C.CDR_INCIDENTEGRAVE = 1 THEN '*' ELSE '' END";
    // The left joins keep a driver whose carrier or postal code no longer exists. The values in
    // marcas belong to the question marks of the select list, which come before those of the
    // conditions, so they are passed apart from the values that Donde adds.
    lookups::ConsultaAyuda c{
        "SELECT C.CDR_CODIGOUEN, C.CDR_CODIGOMAE, C.CDR_CODIGO, C.CDR_NOMBRE, M.MAE_RAZONSOCIAL, "
        "C.CDR_CODIGOPOSTAL, P.CPT_CODIGOOFICIAL, P.CPT_DESCRIPCION, C.CDR_PATENTECHASIS, " +
            vencido + " AS VENCIDO, C.CDR_DESHABILITADO, " + incidentes +
            " AS INCIDENTES, COALESCE(C.CDR_CONDUCTORSEGUIBLE, 0) AS SEGUIBLE FROM CONDUCTORES C "
            "LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = C.CDR_CODIGOUEN AND M.MAE_CODIGO = "
            "C.CDR_CODIGOMAE "
            "LEFT JOIN CODIGOPOSTAL P ON P.CPT_CODIGO = C.CDR_CODIGOPOSTAL",
        {},
        marcas};
    // The UEN always filters, even when it is 0, whereas a 0 in carrier or postal code means no
    // restriction.
    c.Donde("C.CDR_CODIGOUEN = ?", {db::Value(UenFiltro())});
    CondicionDesde(c, "C.CDR_NOMBRE");
    if (entero(FPLIMAECodigo) != 0) c.Donde("C.CDR_CODIGOMAE = ?", {db::Value(entero(FPLIMAECodigo))});
    if (LOC_CodigoPostal != 0) c.Donde("C.CDR_CODIGOPOSTAL = ?", {db::Value(LOC_CodigoPostal)});
    // Index 0 adds no condition. A null in CDR_DESHABILITADO counts as enabled, so the test for
    // index 2 must name it: "= 0" alone would hide those drivers.
    const int estado = MCBXHabilitado.listIndex();
    if (estado == 1) c.Donde("C.CDR_DESHABILITADO = 1");
    if (estado == 2) c.Donde("(C.CDR_DESHABILITADO = 0 OR C.CDR_DESHABILITADO IS NULL)");
    return c;
}

// With a search text the list starts at a name, so it must run by name; without one it follows the
// key of UEN, carrier and driver.
std::string MFRMGrillaConductores::Orden() {
    if (!FTXTBuscar.text().empty()) return " ORDER BY C.CDR_NOMBRE";
    return " ORDER BY C.CDR_CODIGOUEN, C.CDR_CODIGOMAE, C.CDR_CODIGO";
}

void MFRMGrillaConductores::ListaCargada(bool vacia) {
    // In a lookup only Seleccionar depends on having rows. In maintenance Agregar stays available
    // on an empty list, while the buttons that need a row are disabled.
    if (EnModoSeleccion()) {
        SCMDSeleccionar.setEnabled(!vacia);
    } else {
        SCMDAgregar.setEnabled(true);
        for (ui::Button* b : {&SCMDModificar, &SCMDBorrar, &SCMDConsultar}) b->setEnabled(!vacia);
    }
    PintarFilas();
    // The banner follows the row the list opened on.
    MostrarHabilitacionConductor(grilla.activeRow());
}

// Red text for marked rows as option 59 says; the first red row shows the warning for good.
void MFRMGrillaConductores::PintarFilas() {
    // Without a loaded list there are no values to read.
    if (!GR_Det) return;
    const std::string seguimiento = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 59);
    const int filas = grilla.maxRows();
    for (int fila = 1; fila <= filas; ++fila) {
        const bool marcada = GR_Det->CampoEn(fila, "VENCIDO").toText() == "*" ||
                             GR_Det->CampoEn(fila, "INCIDENTES").toText() == "*";
        // With option 59 at "0" each marked row turns red; at "1" it must also have SEGUIBLE 1;
        // with another value none does. For example, at "1" a row with an incident and SEGUIBLE 0
        // stays black.
        const bool roja =
            marcada && (seguimiento == "0" ||
                        (seguimiento == "1" && GR_Det->CampoEn(fila, "SEGUIBLE").toInt32Or(0) == 1));
        // Black is set explicitly too, since a row number may still be red from the list shown
        // before.
        grilla.setForeColor(ui::Block::rows(fila, fila), roja ? kRojo : kNegro);
        if (roja) {
            MLBLAviso1.setVisible(true);
            MLBLAviso2.setVisible(true);
        }
    }
}

// A row outside 1 to maxRows, as in an empty list, counts as enabled, which hides the banner.
void MFRMGrillaConductores::MostrarHabilitacionConductor(int fila) {
    const bool deshabilitado = GR_Det && fila >= 1 && fila <= grilla.maxRows() &&
                               GR_Det->CampoEn(fila, "CDR_DESHABILITADO").toInt32Or(0) != 0;
    // The caption names what the click will do, the opposite of the driver's present state.
    SCMDInhabilitar.setCaption(deshabilitado ? "REhabilitar" : "DEShabilitar");
    MLBLInhabilitar.setBackColor(deshabilitado ? kRojo : kCaraBoton);
    MLBLInhabilitar.setForeColor(deshabilitado ? 16777152 : kCaraBoton);
}

// Fills the outputs from the current row; the edit form later receives the same three key fields
// through PropiedadesEdicion.
void MFRMGrillaConductores::LeerFilaElegida() {
    LOC_CDRCodigoUEN = Entero16("CDR_CODIGOUEN");
    LOC_CDRCodigoMAE = Entero("CDR_CODIGOMAE");
    LOC_CDRCodigo = Entero("CDR_CODIGO");
    if (selfila > 0) {  // Seleccionar; the editing buttons take the key only
        LOC_CDRNombre = Texto("CDR_NOMBRE");
        LOC_CDRRazonSocialTransportista = Texto("MAE_RAZONSOCIAL");
    }
}

void MFRMGrillaConductores::AntesDeEditar(std::string_view modo) {
    // A new driver belongs to the UEN in the filter or, when that is 0, to the one being
    // processed.
    if (modo == "A") LOC_CDRCodigoUEN = UenFiltro() != 0 ? UenFiltro() : s_.GLO_UenProceso;
}

// While simulating another UEN, a driver of a UEN that keeps no accounts numerator is refused.
bool MFRMGrillaConductores::RefusaSimulacion(std::int16_t uen) {
    // Returns true when the operation must stop, after telling the user. A UEN with its own
    // numerator passes at once, and without a simulation running the others pass too.
    if (data::ExisteNumeradorSucursal(s_, uen, kNumeradorCuentas) || !data::SimulaOtraUen(s_)) return false;
    host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada", ui::msg::Critical,
                  "Atención");
    return true;
}

// Viewing changes nothing and is always allowed. Adding is judged by the UEN the driver would get,
// the remaining modes by the UEN of the chosen row; without a row there is nothing to refuse here.
bool MFRMGrillaConductores::EdicionPermitida(std::string_view modo) {
    if (modo == "C") return true;
    if (modo == "A") return !RefusaSimulacion(UenFiltro() != 0 ? UenFiltro() : s_.GLO_UenProceso);
    return !HayFilaElegida() || !RefusaSimulacion(Entero16("CDR_CODIGOUEN"));
}

std::vector<forms::PropiedadApertura> MFRMGrillaConductores::PropiedadesEdicion() {
    // Depends on GLO_Modo already holding the edit mode. A new driver goes out with carrier and
    // code 0; otherwise the key read by LeerFilaElegida is passed.
    if (s_.GLO_Modo == "A")
        return {{"LOC_CDRCodigoUEN", db::Value(UenFiltro())},
                {"LOC_CDRCodigoMAE", db::Value(std::int32_t{0})},
                {"LOC_CDRCodigo", db::Value(std::int32_t{0})}};
    return {{"LOC_CDRCodigoUEN", db::Value(LOC_CDRCodigoUEN)},
            {"LOC_CDRCodigoMAE", db::Value(LOC_CDRCodigoMAE)},
            {"LOC_CDRCodigo", db::Value(LOC_CDRCodigo)}};
}

void MFRMGrillaConductores::DespuesDeEditar(const forms::Apertura& a) {
    // A missing or false CmdGrabar means nothing was saved, and the key stays as it was. Once it
    // is true the three key values must be present, because at() throws for a missing name.
    const auto grabado = a.resultado.find("CmdGrabar");
    if (grabado == a.resultado.end() || !grabado->second.toBoolOr(false)) return;
    LOC_CDRCodigoUEN = a.resultado.at("LOC_CDRCodigoUEN").toInt16();
    LOC_CDRCodigoMAE = a.resultado.at("LOC_CDRCodigoMAE").toInt32Or(0);
    LOC_CDRCodigo = a.resultado.at("LOC_CDRCodigo").toInt32Or(0);
}

void MFRMGrillaConductores::FPLIUENCodigo_LostFocus() {
    // Leaving by Salir must not raise questions about a filter that no longer matters.
    if (activeControl() == &SCMDSalir) return;
    forms::ConManejoError(host(), false, [&] {
        // An unchanged UEN keeps the chosen carrier. A 0 is checked even if unchanged, since the
        // list needs a UEN.
        if (FPLIUENCodigo.text() == uenAlEntrar_ && UenFiltro() != 0) return true;
        db::RecordSet uen =
            conexion().query("SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(UenFiltro())});
        if (!uen.eof()) {
            FTXTUENDescripcion.setText(uen[0].toText());
        } else {
            db::RecordSet rs;
            // The lookup that ValidarUen may open works with the session's mode, so this window's
            // own value is saved and put back.
            const std::string modo = s_.GLO_Modo;
            const bool elegida = business::ValidarUen(s_, UenFiltro(), "A", ModoFormulario, rs);
            s_.GLO_Modo = modo;
            FPLIUENCodigo.setText(elegida ? rs["UEN_CODIGO"].toText() : "0");
            FTXTUENDescripcion.setText(elegida ? rs["UEN_NOMBRE"].toText() : "");
            // No UEN was chosen: the user is told and sent back, and the carrier is left as it is.
            if (UenFiltro() == 0) {
                host().msgBox("Ingresar UEN", ui::msg::OKOnly, "");
                FPLIUENCodigo.setFocus();
                return true;
            }
        }
        // Carrier codes are numbered within a UEN, so the old code could name another firm under
        // the new one.
        FPLIMAECodigo.setText("0");
        FTXTMAERazonSocial.setText("");
        uenAlEntrar_ = FPLIUENCodigo.text();
        return true;
    });
}

void MFRMGrillaConductores::FPLIMAECodigo_LostFocus() {
    // The help button does its own lookup; checking here as well could open the same window twice.
    if (activeControl() == &SCMDSalir || activeControl() == &SCMDAyudaMAE) return;
    forms::ConManejoError(host(), false, [&] {
        // Zero stands for the carriers of the whole UEN, so it needs no lookup.
        if (entero(FPLIMAECodigo) == 0) {
            FTXTMAERazonSocial.setText("");
            return true;
        }
        db::RecordSet mae = conexion().query(
            "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {db::Value(UenFiltro()), db::Value(entero(FPLIMAECodigo))});
        FTXTMAERazonSocial.setText(mae.eof() ? "" : mae[0].toText());
        // An unknown code and a carrier with a blank name both lead to the lookup.
        if (FTXTMAERazonSocial.text().empty()) SCMDAyudaMAE_Click();
        return true;
    });
}

void MFRMGrillaConductores::SCMDAyudaMAE_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::string modo = s_.GLO_Modo;
        // The UEN is given to the lookup both through the session and as a property.
        s_.GLO_FiltroUen = UenFiltro();
        business::AbrirAyudaSeleccion(
            s_, "MFRMGrillaMaestroCuentas",
            {{"FPLIUen", db::Value(UenFiltro())}, {"vision", db::Value(std::int16_t{5})}});
        s_.GLO_Modo = modo;
        FPLIMAECodigo.setText(std::to_string(s_.GLO_CodigoElegido));
        FTXTMAERazonSocial.setText(s_.GLO_NombreElegido);
        // Guards against a carrier picked from another UEN: with 3 in the filter and one chosen
        // from 4, the message appears and the filter returns to 0. A GLO_UenElegida of 0 is not
        // compared.
        if (s_.GLO_UenElegida != 0 && s_.GLO_UenElegida != UenFiltro()) {
            host().msgBox("El transportista no corresponde a la UEN", ui::msg::OKOnly, "");
            FPLIMAECodigo.setText("0");
            FTXTMAERazonSocial.setText("");
        }
        // With a carrier the user moves on to the postal code; without one the focus stays at the
        // carrier field.
        if (entero(FPLIMAECodigo) != 0)
            FTXTCPOficial.setFocus();
        else
            FPLIMAECodigo.setFocus();
        return true;
    });
}

void MFRMGrillaConductores::FTXTCPOficial_LostFocus() {
    if (activeControl() == &SCMDSalir || activeControl() == &SCMDAyudaCP) return;
    forms::ConManejoError(host(), false, [&] {
        const std::string oficial = os::Trim(FTXTCPOficial.text());
        // An emptied field removes the restriction at once, because Consulta looks at
        // LOC_CodigoPostal and not at the text.
        if (oficial.empty()) {
            LOC_CodigoPostal = 0;
            FTXTCPDescripcion.setText("");
            return true;
        }
        if (FTXTCPOficial.text() == postalAlEntrar_) return true;
        db::RecordSet rs = conexion().query(
            "SELECT CPT_CODIGO, CPT_DESCRIPCION FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ? ORDER BY "
            "CPT_DESCRIPCION",
            {db::Value(oficial)});
        // The filter uses the internal CPT_CODIGO. When several localities share the official
        // code, the first by description is taken and the drivers of the others are not listed.
        LOC_CodigoPostal = rs.eof() ? 0 : rs[0].toInt32Or(0);
        FTXTCPDescripcion.setText(rs.eof() ? "" : rs[1].toText());
        // Recorded before the focus moves on, so that leaving the field again with the same text
        // does not repeat the query.
        postalAlEntrar_ = FTXTCPOficial.text();
        if (FTXTCPDescripcion.text().empty())
            SCMDAyudaCP_Click();
        else
            grilla.setFocus();
        return true;
    });
}

void MFRMGrillaConductores::SCMDAyudaCP_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::string modo = s_.GLO_Modo;
        business::ElegirCodigoPostalOficial(s_, "");
        s_.GLO_Modo = modo;
        // Text and internal code are replaced together, so that the filter applied is the one
        // shown on screen.
        LOC_CodigoPostal = s_.GLO_CodigoPostalElegido;
        FTXTCPOficial.setText(s_.GLO_CodigoOficialElegido);
        FTXTCPDescripcion.setText(s_.GLO_DescripcionElegida);
        postalAlEntrar_ = FTXTCPOficial.text();
        if (!os::Trim(FTXTCPOficial.text()).empty())
            grilla.setFocus();
        else
            FTXTCPOficial.setFocus();
        return true;
    });
}

// Only at the central installation; the list reloads afterwards in every case.
void MFRMGrillaConductores::SCMDInhabilitar_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The tests run in order: permission, central installation, a chosen row, and no refusal
        // because of a simulation. The row test must come before CambiarHabilitacionConductor,
        // which uses GR_Det unchecked.
        if (permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDInhabilitar", 0)) {
            if (s_.GLO_Unidad != "C")
                host().msgBox("Operación habilitada solo en central", ui::msg::Exclamation, "Advertencia");
            else if (HayFilaElegida() && !RefusaSimulacion(Entero16("CDR_CODIGOUEN")))
                CambiarHabilitacionConductor();
        }
        // Setting the focus on a grid that already has it would read nothing, hence the direct
        // reload.
        if (activeControl() == &grilla)
            RecargarLista();
        else
            grilla.setFocus();
        return true;
    });
}

void MFRMGrillaConductores::CambiarHabilitacionConductor() {
    // A null state counts as enabled, so the first click on such a driver disables it.
    const bool deshabilitado = GR_Det->Campo("CDR_DESHABILITADO").toInt32Or(0) != 0;
    // The arguments go in this order: the three parts of the key, the new state and the session's
    // own UEN. The new state is the reverse of the present one: a driver with 1 is sent false and
    // becomes enabled.
    data::IniciarSP(s_, "Modi_ConductoresDeshabil");
    data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(Entero16("CDR_CODIGOUEN")));
    data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(Entero("CDR_CODIGOMAE")));
    data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(Entero("CDR_CODIGO")));
    data::AgregarArgumentoSP(s_, db::adBoolean, 1, db::Value(!deshabilitado));
    data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(s_.GLO_CodigoUEN));
    // After a failed call the banner is left alone; the reload in SCMDInhabilitar_Click then shows
    // the stored state.
    if (s_.GLO_SQLADO.ExecSP(s_.GLO_ConexionADO)) MostrarHabilitacionConductor(grilla.activeRow());
}

}  // namespace catalogs
