/*
 * Keeps the rows of REPORTES that give a report its printer port and top margin, keyed by computer
 * name and report identifier. CargarCombos fills the two lists first, and MostrarRegistro then
 * picks in them what the stored row holds. From there the lists and the margin box are the only
 * source of a save: ValidarFormulario checks them, and Reporte and Margen turn them into bound
 * values. Ejecutar runs the final statement of all three modes on Graba_conexion and turns an
 * exception into a message and a false result.
 */
#include "catalogs/MFRMNovedadesComprobantesPuertos.h"

#include "platform/os/Printers.h"
#include "platform/os/Text.h"

namespace catalogs {

namespace {

// The limit holds in both directions. One more than this value also stands for text that is not a
// number, see ValidarFormulario.
constexpr int kMargenMaximo = 255;

}  // namespace

// Returns a reference to the one function object of the process, so assigning through it changes
// the ports of every form that loads its lists afterwards. It is created at the first call.
std::function<std::vector<std::string>()>& MFRMNovedadesComprobantesPuertos::FuentePuertos() {
    static std::function<std::vector<std::string>()> fuente = [] { return os::ListarPuertosLPT(); };
    return fuente;
}

MFRMNovedadesComprobantesPuertos::MFRMNovedadesComprobantesPuertos(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesComprobantesPuertos", ProtocoloGrabacion::Unica) {
    setCaption("Novedades de Puertos de Impresión para un Comprobante");
    MLBLNombrePC.setCaption("Nombre PC");
    MLBLComprobante.setCaption("Comprobante");
    MLBLPuerto.setCaption("Puerto de Impresión");
    MLBLMargensuperior.setCaption("Ajuste Margen Superior");
    MLBLRangoMargen.setCaption("Elija un Valor entre -255 y 255");
    FTXTNombrePC.setEnabled(false);
    FTXTNombrePC.setTabStop(false);
    FTXTNombrePC.setWidthChars(30);
    MDBCComprobante.setWidthChars(40);
    MDBCComprobante.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCPuerto.setStyle(ui::ComboBox::Style::DropDownList);
    // Four characters are enough for a sign and three digits, as in "-255".
    FPLIMargensuperior.setMaxLength(4);
    FPLIMargensuperior.setText("0");
    int fila = 1;
    MLBLNombrePC.setLayoutRow(fila);
    FTXTNombrePC.setLayoutRow(fila++);
    MLBLComprobante.setLayoutRow(fila);
    MDBCComprobante.setLayoutRow(fila++);
    MLBLPuerto.setLayoutRow(fila);
    MDBCPuerto.setLayoutRow(fila++);
    MLBLMargensuperior.setLayoutRow(fila);
    FPLIMargensuperior.setLayoutRow(fila);
    MLBLRangoMargen.setLayoutRow(fila);
    MDBCComprobante.setTabIndex(1);
    MDBCPuerto.setTabIndex(2);
    FPLIMargensuperior.setTabIndex(3);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
}

// Takes a property by its exact name and keeps its value as text; any other name returns false and
// changes nothing. LOC_Comprobante must be set before MostrarRegistro, because LeerRegistro
// searches with it.
bool MFRMNovedadesComprobantesPuertos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    const std::string texto = valor.toText();
    if (nombre == "LOC_Comprobante") {
        LOC_Comprobante = texto;
        return true;
    }
    if (nombre == "LOC_Puerto") {
        LOC_Puerto = texto;
        return true;
    }
    return false;
}

// Empties and refills both lists, so it can run again without duplicates.
void MFRMNovedadesComprobantesPuertos::CargarCombos() {
    FTXTNombrePC.setText(s_.GLO_NombrePC);
    MDBCComprobante.clear();
    LOC_Reportes.clear();
    db::RecordSet rs =
        conexion().query("SELECT REB_REPORTE, REB_DESCRIPCION FROM REPORTESBAT ORDER BY REB_DESCRIPCION");
    for (; !rs.eof(); rs.moveNext()) {
        // The identifier and the description are added in the same pass, so position i means the
        // same report in both. Sorting or filtering only one of them would make Reporte return
        // another report's identifier.
        LOC_Reportes.push_back(rs["REB_REPORTE"].toText());
        MDBCComprobante.addItem(rs["REB_DESCRIPCION"].toText());
    }
    MDBCPuerto.clear();
    for (const std::string& p : FuentePuertos()()) MDBCPuerto.addItem(p);
}

void MFRMNovedadesComprobantesPuertos::PrepararAlta() {
    CargarCombos();
    SCMDGrabar.setCaption("&Actualizar");
}

bool MFRMNovedadesComprobantesPuertos::LeerRegistro() {
    registro_ = conexion().query("SELECT * FROM REPORTES WHERE REP_PC = ? AND REP_REPORTE = ?",
                                 {db::Value(s_.GLO_NombrePC), db::Value(LOC_Comprobante)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

// The lists are loaded before the row is read, because the stored report and port can only be
// chosen among items already there.
bool MFRMNovedadesComprobantesPuertos::MostrarRegistro() {
    CargarCombos();
    if (!LeerRegistro()) return false;
    const std::string reporte = registro_["REP_REPORTE"].toText();
    // Matches by identifier, since the list itself shows descriptions only.
    for (std::size_t i = 0; i < LOC_Reportes.size(); ++i)
        if (LOC_Reportes[i] == reporte) MDBCComprobante.setListIndex(static_cast<int>(i));
    const std::string puerto = registro_["REP_PUERTO"].toText();
    // A stored port that this computer does not offer matches nothing here, and ValidarFormulario
    // refuses a form without a chosen port.
    for (int i = 0; i < MDBCPuerto.listCount(); ++i)
        if (MDBCPuerto.list(i) == puerto) MDBCPuerto.setListIndex(i);
    FPLIMargensuperior.setText(std::to_string(registro_["REP_MARGENTOP"].toInt32Or(0)));
    return true;
}

// The report is part of the key that GrabarModificacion puts in its WHERE, so it stays locked
// while the port and margin are edited.
void MFRMNovedadesComprobantesPuertos::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    Bloquear(MDBCComprobante, true);
}

// Gives the identifier at the chosen position, or an empty string when nothing is chosen.
std::string MFRMNovedadesComprobantesPuertos::Reporte() const {
    const int i = MDBCComprobante.listIndex();
    return i >= 0 && i < static_cast<int>(LOC_Reportes.size()) ? LOC_Reportes[static_cast<std::size_t>(i)]
                                                               : std::string();
}

// An empty box counts as 0 and "-12" gives -12. ValidarFormulario has to run first: it keeps the
// number between -255 and 255, which fits the 16 bits returned.
std::int16_t MFRMNovedadesComprobantesPuertos::Margen() const {
    const std::string t = os::Trim(FPLIMargensuperior.text());
    try {
        return static_cast<std::int16_t>(t.empty() || t == "-" ? 0 : std::stoi(t));
    } catch (const std::exception&) {
        return 0;
    }
}

bool MFRMNovedadesComprobantesPuertos::ValidarFormulario() {
    if (MDBCComprobante.listIndex() < 0) {
        host().msgBox("Debe Informar un Comprobante", ui::msg::Exclamation, "Advertencia");
        MDBCComprobante.setFocus();
        return false;
    }
    if (MDBCPuerto.listIndex() < 0) {
        host().msgBox("Debe Informar un puerto", ui::msg::Exclamation, "Advertencia");
        if (MDBCPuerto.enabled()) MDBCPuerto.setFocus();
        return false;
    }
    const std::string t = os::Trim(FPLIMargensuperior.text());
    long margen = 0;
    try {
        margen = t.empty() ? 0 : std::stol(t);
    } catch (const std::exception&) {
        // Text that cannot be read becomes 256, just outside the range, so the check below rejects
        // it with the same message as a typed 300.
        margen = kMargenMaximo + 1;
    }
    if (margen < -kMargenMaximo || margen > kMargenMaximo) {
        host().msgBox("Elija un Valor entre -255 y 255", ui::msg::Exclamation, "Advertencia");
        FPLIMargensuperior.setFocus();
        return false;
    }
    return true;
}

bool MFRMNovedadesComprobantesPuertos::Ejecutar(const std::string& sql, const db::Params& valores,
                                                const char* mensaje) {
    try {
        s_.Graba_conexion->execute(sql, valores);
        return true;
    } catch (const std::exception&) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Advertencia");
        return false;
    }
}

// Looks for the key first, so that a duplicate gets its own message. The count runs on the same
// connection as the insert and with the same two key values.
bool MFRMNovedadesComprobantesPuertos::GrabarAlta() {
    const db::Params clave{db::Value(s_.GLO_NombrePC), db::Value(Reporte())};
    try {
        if (s_.Graba_conexion
                ->scalar("SELECT COUNT(*) FROM REPORTES WHERE REP_PC = ? AND REP_REPORTE = ?", clave)
                .toInt32Or(0) > 0) {
            host().msgBox("El registro que se intenta dar de Alta ya Existe", ui::msg::Critical,
                          "Advertencia");
            return false;
        }
    } catch (const std::exception&) {
        host().msgBox("Hubo un Error al Intentar Grabar el registro", ui::msg::Exclamation, "Advertencia");
        return false;
    }
    // Four values are bound, in the order computer, report, port, margin; the other columns start
    // as empty text or 0.
    return Ejecutar(
        "INSERT INTO REPORTES (REP_PC, REP_REPORTE, REP_DESCRIPCION, REP_DESTINO, REP_NOMBREIMPRESORA, "
        "REP_PUERTO, REP_COPIAS, REP_NOMBREARCHIVO, REP_TIPOARCHIVO, REP_MARGENIZQ, REP_MARGENTOP) VALUES "
        "(?, ?, "
        "'', 0, '', ?, 0, '', '', 0, ?)",
        {clave[0], clave[1], db::Value(MDBCPuerto.text()), db::Value(Margen())},
        "Hubo un Error al Intentar Grabar el registro");
}

bool MFRMNovedadesComprobantesPuertos::GrabarModificacion() {
    // Values are bound by position: the two new ones come first, then the two of the key.
    return Ejecutar(
        "UPDATE REPORTES SET REP_PUERTO = ?, REP_MARGENTOP = ? WHERE REP_PC = ? AND REP_REPORTE = ?",
        {db::Value(MDBCPuerto.text()), db::Value(Margen()), db::Value(s_.GLO_NombrePC), db::Value(Reporte())},
        "Hubo un Error al Intentar Modificar el Registro");
}

bool MFRMNovedadesComprobantesPuertos::GrabarBaja() {
    return Ejecutar("DELETE FROM REPORTES WHERE REP_PC = ? AND REP_REPORTE = ?",
                    {db::Value(s_.GLO_NombrePC), db::Value(Reporte())},
                    "Hubo un Error al Intentar Borrar el registro");
}

}  // namespace catalogs
