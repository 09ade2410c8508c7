/*
 * Lists restriction rows filtered by UEN and user, showing readable names for the stored codes and
 * keeping the raw codes in hidden columns. Validating the UEN refills the user list, and the grid
 * applies both filters when it takes the focus. Modifying, deleting and selecting all copy the
 * active row's raw values to the GLO_Restriccion... globals, after which either the editor opens
 * or the form hides. Editing changes GLO_Modo, so the first activation saves it and both ways out
 * through the buttons restore it.
 */
#include "app/security/MFRMGrillaUsuariosRestricciones.h"

#include "app/security/MFRMNovedadesUsuariosRestricciones.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace permisos {
namespace {

constexpr const char* kAdvertencia = "Advertencia";

// Cuts to the first n chars and returns shorter text whole: "00123" with 3 gives "001", "7" stays
// "7".
std::string izquierda(const std::string& t, std::size_t n) {
    return t.substr(0, std::min(n, t.size()));
}

}  // namespace

// Codes are compared exactly, so the caller trims them first. An unknown or empty code gives "NO
// DEFINIDO".
std::string NombreTipoEntidad(std::string_view tipo) {
    static const std::pair<std::string_view, const char*> nombres[] = {
        {"1", "Cta. Cte."},   {"2", "Planta"},       {"3", "Depósito"},       {"4", "Artículo"},
        {"5", "Comprobante"}, {"6", "Módulo"},       {"7", "Transacción"},    {"8", "Cta.Segura"},
        {"9", "Pop"},         {"0", "Autoriza SAR"}, {"F", "Borra Dif.Cbio."}};
    for (const auto& [codigo, nombre] : nombres)
        if (codigo == tipo) return nombre;
    return "NO DEFINIDO";
}

// Unlike NombreTipoEntidad, an unknown code gives empty text, so the cell stays blank. The code
// itself is still kept in the OperacionCodigo column.
std::string NombreOperacion(std::string_view operacion) {
    static const std::pair<std::string_view, const char*> nombres[] = {{"A", "Alta"},     {"B", "Baja"},
                                                                       {"C", "Consulta"}, {"M", "Modifición"},
                                                                       {"L", "Listado"},  {"T", "Todas"}};
    for (const auto& [codigo, nombre] : nombres)
        if (codigo == operacion) return nombre;
    return {};
}

MFRMGrillaUsuariosRestricciones::MFRMGrillaUsuariosRestricciones(data::Session& s)
    : forms::Formulario(s.host, "MFRMGrillaUsuariosRestricciones"), s_(s) {
    setCaption("Actualización de Usuarios-Restricciones");
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    SPNLRestricciones.setCaption("Tabla de Restricciones para un Usuario");
    MLBLUenUsuario.setCaption("Uen:");
    MLBLUsuario.setCaption("Usuario:");
    FTXTDescripcionUenUsuario.setReadOnly(true);
    FTXTDescripcionUenUsuario.setTabStop(false);
    MDBCUsuarios.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLUenUsuario, &FPLIUenUsuario, &FTXTDescripcionUenUsuario, &MLBLUsuario, &MDBCUsuarios});
    putInRow({&SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDSeleccionar, &SCMDSalir});
    FSPRRestricciones.setMaxCols(Columnas);
    FSPRRestricciones.setMaxRows(0);
    // The headings follow the order of the Columna enum, whose values start at 1, hence the c - 1
    // below. Columns from TipoEntidad (7) to OperacionCodigo (12) are hidden: they hold the values
    // that SeleccionarFila hands over.
    const char* cabeceras[] = {"Uen",       "Usuario",  "Entidad",      "Descripción Entidad",
                               "Operación", "Inc Exc",  "Tipo Entidad", "Entidad1",
                               "Entidad2",  "Entidad3", "Entidad4",     "Operacion"};
    for (int c = 1; c <= Columnas; ++c) {
        FSPRRestricciones.setColumnHeader(c, cabeceras[c - 1]);
        if (c >= TipoEntidad) FSPRRestricciones.setColHidden(c, true);
    }
    FSPRRestricciones.setColWidthChars(DescripcionEntidad, 40);
    FSPRRestricciones.setOperationMode(ui::Grid::OperationMode::RowMode);
    SCMDAgregar.setCaption("&Agregar");
    SCMDModificar.setCaption("&Modificar");
    SCMDBorrar.setCaption("&Borrar");
    SCMDSeleccionar.setCaption("Se&leccionar");
    SCMDSalir.setCaption("&Salir");
    // Lets the user leave while the UEN box holds a value that FPLIUenUsuario_Validate would
    // reject; otherwise the cancelled validation would hold the focus there.
    SCMDSalir.setCausesValidation(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    FPLIUenUsuario.onValidate = [this](bool& c) { FPLIUenUsuario_Validate(c); };
    FSPRRestricciones.onGotFocus = [this] { FSPRRestricciones_GotFocus(); };
    FSPRRestricciones.onCellDblClick = [this](int, int fila) {
        // Data rows start at 1, so a double click on the heading does nothing. On a data row it
        // does the same as the button for the mode, permission check included when modifying.
        if (fila < 1) return;
        if (modoAnterior_ == "S")
            SCMDSeleccionar_Click();
        else
            Modificar("SCMDModificar", "M");
    };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDModificar.onClick = [this] { Modificar("SCMDModificar", "M"); };
    SCMDBorrar.onClick = [this] { Modificar("SCMDBorrar", "B"); };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

void MFRMGrillaUsuariosRestricciones::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Must be read before a button writes "A", "M" or "B" to GLO_Modo, since the list and exit
    // handlers depend on the mode the form was opened with.
    modoAnterior_ = s_.GLO_Modo;
    SCMDSeleccionar.setVisible(modoAnterior_ == "S");
    forms::ConManejoError(host(), false, [this] {
        LlenarUsuarios();
        return true;
    });
    // The entity type that SCMDAgregar_Click passes on as long as no row has been taken;
    // SeleccionarFila replaces it with the type of the chosen row.
    s_.GLO_RestriccionTipoEntidad = "0";
    refresh();
}

void MFRMGrillaUsuariosRestricciones::LlenarUsuarios() {
    MDBCUsuarios.clear();
    MDBCUsuarios.addItem("Todos", 0);
    const std::string uen = os::Trim(FPLIUenUsuario.text());
    db::RecordSet rs =
        uen.empty() || uen == "0"
            ? ConexionLectura(s_).query(
                  "SELECT USU_USUARIO, USU_UENUSUARIO FROM SEG_USUARIOS ORDER BY USU_UENUSUARIO, USU_USUARIO")
            : ConexionLectura(s_).query(
                  "SELECT USU_USUARIO, USU_UENUSUARIO FROM SEG_USUARIOS WHERE USU_UENUSUARIO = ? "
                  "AND USU_ESMODULO = 0 ORDER BY USU_UENUSUARIO, USU_USUARIO",
                  {db::Value(static_cast<std::int16_t>(std::stoi(uen)))});
    for (; !rs.eof(); rs.moveNext())
        MDBCUsuarios.addItem(os::Trim(rs[0].toText()), rs[1].isNull() ? 0 : rs[1].toInt32());
    MDBCUsuarios.setListIndex(0);
}

// An empty or "0" UEN means no filter and skips the lookup. A rejected UEN empties both boxes and
// cancels the move. LlenarUsuarios comes last because it reads the UEN box: after a rejection it
// finds the box empty and lists the users of all UENs.
void MFRMGrillaUsuariosRestricciones::FPLIUenUsuario_Validate(bool& cancelar) {
    forms::ConManejoError(host(), false, [&] {
        const std::string t = os::Trim(FPLIUenUsuario.text());
        if (!t.empty() && t != "0") {
            db::RecordSet rs;
            if (ValidarUen(s_, static_cast<std::int16_t>(std::stoi(t)), "V", rs)) {
                FPLIUenUsuario.setText(os::Trim(rs["UEN_CODIGO"].toText()));
                FTXTDescripcionUenUsuario.setText(os::Trim(rs["UEN_NOMBRE"].toText()));
            } else {
                FPLIUenUsuario.setText("");
                FTXTDescripcionUenUsuario.setText("");
                cancelar = true;
            }
        }
        LlenarUsuarios();
        return true;
    });
}

// Builds the description from the type and the four entity fields, whose meaning changes with the
// type. It runs once per grid row, so each row of type "1" or "2" with a code costs one more
// query.
std::string MFRMGrillaUsuariosRestricciones::TextoEntidad(const std::string& tipo,
                                                          const std::string (&c)[4]) {
    if (tipo == "1" || tipo == "2") {
        // An empty second field means the row covers the whole UEN: type "1" with "3" and "" gives
        // "Cuentas de la uen: 3".
        if (c[1].empty()) return (tipo == "1" ? "Cuentas de la uen: " : "Plantas de la uen: ") + c[0];
        // The numeric columns are cast to text because the restriction fields are text. The match
        // is therefore literal: a stored "03" does not find code 3.
        db::Value v = ConexionLectura(s_).scalar(
            tipo == "1"
                ? "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE CAST(MAE_CODIGOUEN AS VARCHAR(10)) = ? "
                  "AND "
                  "CAST(MAE_CODIGO AS VARCHAR(10)) = ?"
                : "SELECT PTA_DESCRIPCION FROM PLANTAS WHERE CAST(PTA_CODIGOUEN AS VARCHAR(10)) = ? AND "
                  "CAST(PTA_CODIGO AS VARCHAR(10)) = ?",
            {db::Value(c[0]), db::Value(c[1])});
        return os::Trim(v.toText());
    }
    if (tipo == "3") return izquierda(c[0], 3);
    // Each part is cut to a fixed width: "01", "123" and "0000457" give "01-12-000045".
    if (tipo == "4") return izquierda(c[0], 2) + "-" + izquierda(c[1], 2) + "-" + izquierda(c[2], 6);
    if (tipo == "5") return izquierda(c[0], 2) + "-" + izquierda(c[1], 5) + "-" + izquierda(c[2], 1);
    if (tipo == "6") return "Módulo: " + c[0];
    if (tipo == "7") return "Objeto: " + c[0] + "/" + c[1] + "-" + c[2] + "-" + c[3];
    if (tipo == "8") return "Administra Cuentas Seguras (Clasificador Negativo) " + c[0] + "-" + c[1];
    if (tipo == "9") return "Administra POPs";
    if (tipo == "0") return {};
    if (tipo == "F") return "Autorizado a borrar Dif.de Cambio indiscriminadamente.";
    return "NO DEFINIDO";
}

// The fixed condition drops rows whose UEN is 0 or null, so the Uen column holds a number that
// SeleccionarFila can convert, and it lets each filter be appended with AND.
int MFRMGrillaUsuariosRestricciones::CargarGrilla() {
    std::string sql =
        "SELECT SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, "
        "SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE FROM "
        "SEG_USUARIOSRESTRICCIONES "
        "WHERE SUC_UENUSUARIO <> 0";
    db::Params p;
    const std::string uen = os::Trim(FPLIUenUsuario.text());
    // Each filter adds its placeholder and its parameter together, so their order stays the same:
    // with UEN 5 and a user chosen, the first ? takes 5 and the second the user.
    if (!uen.empty() && uen != "0") {
        sql += " AND SUC_UENUSUARIO = ?";
        p.emplace_back(static_cast<std::int16_t>(std::stoi(uen)));
    }
    if (MDBCUsuarios.listIndex() > 0) {
        sql += " AND SUC_USUARIO = ?";
        p.emplace_back(MDBCUsuarios.text());
    }
    sql += " ORDER BY SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD";
    db::RecordSet rs = ConexionLectura(s_).query(sql, p);
    FSPRRestricciones.setMaxRows(rs.recordCount());
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        // Trimmed because the name lookups and TextoEntidad compare codes exactly; a padded "3 "
        // would come out as "NO DEFINIDO".
        const std::string tipo = os::Trim(rs[2].toText()), operacion = os::Trim(rs[7].toText());
        std::string campos[4];
        for (int i = 0; i < 4; ++i) campos[i] = os::Trim(rs[3 + i].toText());
        FSPRRestricciones.setText(fila, Uen, os::Trim(rs[0].toText()));
        FSPRRestricciones.setText(fila, Usuario, os::Trim(rs[1].toText()));
        FSPRRestricciones.setText(fila, Entidad, NombreTipoEntidad(tipo));
        FSPRRestricciones.setText(fila, DescripcionEntidad, TextoEntidad(tipo, campos));
        FSPRRestricciones.setText(fila, Operacion, NombreOperacion(operacion));
        // Only "I" shows as included; any other value, blank too, shows as "Exc".
        FSPRRestricciones.setText(fila, IncExc, os::Trim(rs[8].toText()) == "I" ? "Inc" : "Exc");
        FSPRRestricciones.setText(fila, TipoEntidad, tipo);
        // Relies on Entidad1 to Entidad4 being consecutive in the enum: i = 3 writes column 11,
        // Entidad4.
        for (int i = 0; i < 4; ++i) FSPRRestricciones.setText(fila, Entidad1 + i, campos[i]);
        FSPRRestricciones.setText(fila, OperacionCodigo, operacion);
    }
    return FSPRRestricciones.maxRows();
}

void MFRMGrillaUsuariosRestricciones::FSPRRestricciones_GotFocus() {
    (modoAnterior_ == "S" ? SCMDSeleccionar : SCMDModificar).setDefault(true);
    // Only a count of 0 goes on to the message. The fallback -1 of a failed read returns here, as
    // does a filled list.
    if (forms::ConManejoError(host(), -1, [this] { return CargarGrilla(); }) != 0) return;
    host().msgBox("No hay restricciones para este usuario", ui::msg::Exclamation, kAdvertencia);
    // With no row to modify or select, adding becomes the default action.
    SCMDAgregar.setDefault(true);
    if (modoAnterior_ == "S") {
        SCMDAgregar.setEnabled(true);
        SCMDSalir.setEnabled(true);
    }
}

// Hands the active row to the globals. It requires a specific UEN and user in the filters even
// though the row carries its own. All checks come before the first assignment, so a refusal leaves
// the globals as they were.
bool MFRMGrillaUsuariosRestricciones::SeleccionarFila() {
    const std::string uen = os::Trim(FPLIUenUsuario.text());
    if (uen.empty() || uen == "0") {
        host().msgBox("Debe Informar una UEN para el Usuario", ui::msg::Exclamation, kAdvertencia);
        return false;
    }
    if (MDBCUsuarios.listIndex() <= 0) {
        host().msgBox("Debe Informar un Usuario", ui::msg::Exclamation, kAdvertencia);
        return false;
    }
    const int fila = FSPRRestricciones.activeRow();
    // An empty grid or no active row ends here without a message.
    if (fila < 1 || fila > FSPRRestricciones.maxRows()) return false;
    s_.GLO_RestriccionUen = static_cast<std::int16_t>(std::stoi(FSPRRestricciones.text(fila, Uen)));
    s_.GLO_RestriccionUsuario = FSPRRestricciones.text(fila, Usuario);
    // Taken from the hidden columns, since the visible ones hold names: the type goes out as "3",
    // not as "Depósito".
    s_.GLO_RestriccionTipoEntidad = FSPRRestricciones.text(fila, TipoEntidad);
    s_.GLO_RestriccionCampo1 = FSPRRestricciones.text(fila, Entidad1);
    s_.GLO_RestriccionCampo2 = FSPRRestricciones.text(fila, Entidad2);
    s_.GLO_RestriccionCampo3 = FSPRRestricciones.text(fila, Entidad3);
    s_.GLO_RestriccionCampo4 = FSPRRestricciones.text(fila, Entidad4);
    s_.GLO_RestriccionOperacion = FSPRRestricciones.text(fila, OperacionCodigo);
    return true;
}

void MFRMGrillaUsuariosRestricciones::AbrirEditor(const std::string& tipo) {
    {
        MFRMNovedadesUsuariosRestricciones editor(s_);
        editor.load();
        editor.LOC_TipoEntidad = tipo;
        // An addition starts from the UEN and user of the filters. In the other modes
        // SeleccionarFila has already put the row's values in the globals.
        if (s_.GLO_Modo == "A") {
            editor.FPLIUenUsuario.setText(FPLIUenUsuario.text());
            editor.FTXTDescripcionUenUsuario.setText(FTXTDescripcionUenUsuario.text());
            editor.FTXTUsuario.setText(MDBCUsuarios.text());
        }
        editor.PrimeraActivacion = true;
        editor.showModal();
        editor.unload();
    }
    refresh();
    // Reads again with the same filters once the modal editor has closed, so the grid shows the
    // edited rows.
    forms::ConManejoError(host(), -1, [this] { return CargarGrilla(); });
    FSPRRestricciones.setFocus();
}

void MFRMGrillaUsuariosRestricciones::SCMDAgregar_Click() {
    if (MDBCUsuarios.listIndex() <= 0) {
        host().msgBox("Debe Informar un Usuario", ui::msg::Exclamation, kAdvertencia);
        MDBCUsuarios.setFocus();
        return;
    }
    forms::ConManejoError(host(), false, [this] {
        // The permission is looked up by subsystem, form name, button name and index 0, so
        // renaming the form or the button changes the key. It is asked before GLO_Modo is touched,
        // and a refusal leaves the mode alone.
        if (!VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDAgregar", 0)) return false;
        s_.GLO_Modo = "A";
        AbrirEditor(s_.GLO_RestriccionTipoEntidad);
        return true;
    });
}

// Shared by modifying ("M"), deleting ("B") and the double click; clave is the button name whose
// permission is checked. Permission comes first, then the row, and only then does GLO_Modo change,
// so a refusal at either step opens nothing and keeps the mode.
void MFRMGrillaUsuariosRestricciones::Modificar(const char* clave, const char* modo) {
    forms::ConManejoError(host(), false, [&] {
        if (!VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0)) return false;
        if (!SeleccionarFila()) return false;
        s_.GLO_Modo = modo;
        AbrirEditor(s_.GLO_RestriccionTipoEntidad);
        return true;
    });
}

void MFRMGrillaUsuariosRestricciones::SCMDSeleccionar_Click() {
    // Without a valid row the form stays open. With one, the globals already hold it when the form
    // hides, and the restored mode is the one the opener had set.
    if (!SeleccionarFila()) return;
    s_.GLO_Modo = modoAnterior_;
    hide();
}

void MFRMGrillaUsuariosRestricciones::SCMDSalir_Click() {
    s_.GLO_Modo = modoAnterior_;
    hide();
}

}  // namespace permisos
