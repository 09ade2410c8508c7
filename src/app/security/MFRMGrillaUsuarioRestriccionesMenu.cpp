/*
 * Lists the type "7" restriction rows of one menu object and opens an editor to add or delete one.
 * The text of the four read-only boxes is both the key of the query and the object handed to the
 * editor through the GLO_Restriccion... globals. The grid is read when it takes the focus and
 * again after each edit. The buttons overwrite GLO_Modo, so the first activation keeps the
 * caller's value and the exit button puts it back.
 */
#include "app/security/MFRMGrillaUsuarioRestriccionesMenu.h"

#include "app/security/MFRMNovedadesUsuariosRestricciones.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace permisos {
namespace {

// These words are written by CargarGrilla and compared again in PrepararEntrega, so both must use
// the same constants: a different word in the UEN column would reach std::stoi, which throws on
// it.
constexpr const char* kTodas = "TODAS";
constexpr const char* kTodos = "TODOS";

}  // namespace

MFRMGrillaUsuarioRestriccionesMenu::MFRMGrillaUsuarioRestriccionesMenu(data::Session& s)
    : forms::Formulario(s.host, "MFRMGrillaUsuarioRestriccionesMenu"), s_(s) {
    setCaption("Restricciones Asociadas a la Opción de Menú");
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    MLBLSubsistema.setCaption("Subsistema");
    MLBLNombreFormulario.setCaption("Formulario");
    MLBLNombreObjeto.setCaption("Opción");
    MLBLIndexObjeto.setCaption("Index Objeto");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTSubsistema, &FTXTNombreFormulario,
                                                        &FTXTNombreObjeto, &FPLIIndexObjeto})
        e->setReadOnly(true);
    putInRow({&MLBLSubsistema, &FTXTSubsistema, &MLBLNombreFormulario, &FTXTNombreFormulario});
    putInRow({&MLBLNombreObjeto, &FTXTNombreObjeto, &MLBLIndexObjeto, &FPLIIndexObjeto});
    putInRow({&SCMDAgregar, &SCMDBorrar, &SCMDSalir});
    FSPRRestricciones.setMaxCols(4);
    FSPRRestricciones.setMaxRows(0);
    FSPRRestricciones.setColumnHeader(1, "Uen Usuario");
    FSPRRestricciones.setColumnHeader(2, "Usuario");
    FSPRRestricciones.setColumnHeader(3, "Operación");
    FSPRRestricciones.setColumnHeader(4, "Incluye / Excluye");
    FSPRRestricciones.setOperationMode(ui::Grid::OperationMode::RowMode);
    SCMDAgregar.setCaption("&Agregar");
    SCMDBorrar.setCaption("&Borrar");
    SCMDSalir.setCaption("&Salir");

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    FSPRRestricciones.onGotFocus = [this] { FSPRRestricciones_GotFocus(); };
    // The mode is set before AbrirEditor because PrepararEntrega and AbrirEditor both branch on
    // it: "A" ignores the active row, "B" takes its UEN and user.
    SCMDAgregar.onClick = [this] {
        s_.GLO_Modo = "A";
        AbrirEditor();
    };
    SCMDBorrar.onClick = [this] {
        s_.GLO_Modo = "B";
        AbrirEditor();
    };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Works once for each time the opener sets PrimeraActivacion. Taking GLO_Modo again on a later
// activation could store the "A" or "B" of a button as the caller's mode.
void MFRMGrillaUsuarioRestriccionesMenu::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modoAnterior_ = s_.GLO_Modo;
    refresh();
}

int MFRMGrillaUsuarioRestriccionesMenu::CargarGrilla() {
    db::RecordSet rs = ConexionLectura(s_).query(
        "SELECT SUC_UENUSUARIO, SUC_USUARIO, SUC_OPERACION, SUC_INCLUYEEXCLUYE FROM "
        "SEG_USUARIOSRESTRICCIONES "
        "WHERE SUC_TIPOENTIDAD = '7' AND SUC_CAMPO1ENTIDAD = ? AND SUC_CAMPO2ENTIDAD = ? AND "
        "SUC_CAMPO3ENTIDAD = ? "
        "AND SUC_CAMPO4ENTIDAD = ? ORDER BY SUC_UENUSUARIO, SUC_USUARIO",
        {db::Value(os::Trim(FTXTSubsistema.text())), db::Value(os::Trim(FTXTNombreFormulario.text())),
         db::Value(os::Trim(FTXTNombreObjeto.text())), db::Value(os::Trim(FPLIIndexObjeto.text()))});
    FSPRRestricciones.setMaxRows(rs.recordCount());
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        const std::int16_t uen = rs[0].isNull() ? std::int16_t{0} : rs[0].toInt16();
        const std::string usuario = os::Trim(rs[1].toText());
        FSPRRestricciones.setText(fila, 1, uen == 0 ? kTodas : std::to_string(uen));
        FSPRRestricciones.setText(fila, 2, usuario.empty() ? kTodos : usuario);
        FSPRRestricciones.setText(fila, 3, rs[2].toText());
        FSPRRestricciones.setText(fila, 4, rs[3].toText());
    }
    return FSPRRestricciones.maxRows();
}

void MFRMGrillaUsuarioRestriccionesMenu::FSPRRestricciones_GotFocus() {
    // The fallback -1 is no possible row count, so a failed read is not reported as an empty list.
    if (forms::ConManejoError(host(), -1, [this] { return CargarGrilla(); }) == 0)
        host().msgBox("No Hay Registros para Visualizar", ui::msg::Exclamation, "Advertencia");
}

void MFRMGrillaUsuarioRestriccionesMenu::PrepararEntrega() {
    s_.GLO_RestriccionTipoEntidad = "7";
    s_.GLO_RestriccionCampo1 = os::Trim(FTXTSubsistema.text());
    s_.GLO_RestriccionCampo2 = os::Trim(FTXTNombreFormulario.text());
    s_.GLO_RestriccionCampo3 = os::Trim(FTXTNombreObjeto.text());
    s_.GLO_RestriccionCampo4 = os::Trim(FPLIIndexObjeto.text());
    // Cleared first so that an addition does not inherit the UEN and user of an earlier hand-over.
    s_.GLO_RestriccionUen = 0;
    s_.GLO_RestriccionUsuario.clear();
    const int fila = FSPRRestricciones.activeRow();
    if (s_.GLO_Modo != "A" && fila >= 1 && fila <= FSPRRestricciones.maxRows()) {
        const std::string uen = FSPRRestricciones.text(fila, 1), usuario = FSPRRestricciones.text(fila, 2);
        // TODAS is tested before std::stoi, which accepts only text that starts with a number. The
        // digits were written from an int16_t, so the narrowing cast loses nothing.
        s_.GLO_RestriccionUen = uen == kTodas ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(uen));
        s_.GLO_RestriccionUsuario = usuario == kTodos ? std::string() : usuario;
    }
}

void MFRMGrillaUsuarioRestriccionesMenu::AbrirEditor() {
    PrepararEntrega();
    {
        MFRMNovedadesUsuariosRestricciones editor(s_);
        editor.load();
        editor.LOC_TipoEntidad = "7";
        if (s_.GLO_Modo == "A") {
            editor.FTXTCampo1Entidad.setText(s_.GLO_RestriccionCampo1);
            editor.FTXTCampo2Entidad.setText(s_.GLO_RestriccionCampo2);
            editor.FTXTCampo3Entidad.setText(s_.GLO_RestriccionCampo3);
            editor.FTXTCampo4Entidad.setText(s_.GLO_RestriccionCampo4);
        }
        editor.PrimeraActivacion = true;
        editor.showModal();
        editor.unload();
    }
    // Runs after the modal editor has closed and its block has destroyed it, so the grid picks up
    // what was changed.
    forms::ConManejoError(host(), -1, [this] { return CargarGrilla(); });
    FSPRRestricciones.setFocus();
}

void MFRMGrillaUsuarioRestriccionesMenu::SCMDSalir_Click() {
    s_.GLO_TextoAuxiliar.clear();
    s_.GLO_Modo = modoAnterior_;
    hide();
}

}  // namespace permisos
