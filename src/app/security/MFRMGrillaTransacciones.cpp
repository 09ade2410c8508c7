/*
 * Lists the permission keys of one module and lets the user pick one or pass it to the edit form.
 * The first activation fills the module box and gives the grid the focus, and it is that focus
 * event that loads the list; a change in the search box loads it again, and so does the end of an
 * edit. LOC_FocoHabilitado keeps these events from starting a load inside another one. The picked
 * key travels in the session's GLO_ fields, both to the edit form and to the window's caller. Mode
 * "U" narrows the list to the key in the filter boxes and closes the window after one edit.
 */
#include "app/security/MFRMGrillaTransacciones.h"

#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <algorithm>
#include <set>

namespace permisos {

namespace {

constexpr const char* kFormulario = "MFRMGrillaTransacciones";
constexpr const char* kListaVacia = "No Hay Registros para Visualizar";

// The scoped guard of a focus handler.
struct Guardia {
    // While a guard lives the flag is off and the handlers that test it return at once. The
    // destructor puts back the earlier value, not simply true, so an inner guard does not switch
    // the events on for an outer one, and it also runs when an exception leaves the block.
    bool& bandera;
    bool antes;
    explicit Guardia(bool& b) : bandera(b), antes(b) { bandera = false; }
    ~Guardia() { bandera = antes; }
};

}  // namespace

MFRMGrillaTransacciones::MFRMGrillaTransacciones(data::Session& s) : ui::Form(s.host, kFormulario), s_(s) {
    setCaption("Actualización de Transacciones");
    setKeyPreview(true);
    onKeyPress = [this](int& k) { enterAsTab(k); };  // ConvertirEnterEnTab, as every window
    SFRMFiltros.setCaption("Filtros");
    MLBLNombreSubsistema.setCaption("Subsistema:");
    MLBLNombreFormulario.setCaption("Formulario:");
    MLBLNombreObjeto.setCaption("Objeto:");
    MLBLIndexObjeto.setCaption("Index:");
    MDBCNombreSubsistema.setWidthChars(40);
    MDBCNombreSubsistema.setStyle(ui::ComboBox::Style::DropDownList);
    FTXTNombreFormulario.setWidthChars(30);
    FTXTNombreObjeto.setWidthChars(30);
    SCMDBuscar.setCaption("B&uscar:");
    SCMDAgregar.setCaption("&Agregar");
    SCMDModificar.setCaption("&Modificar");
    SCMDBorrar.setCaption("&Borrar");
    SCMDSeleccionar.setCaption("Se&leccionar");
    SCMDSalir.setCaption("&Salir");
    int fila = 1;
    for (auto [l, c] : {std::pair<ui::Control*, ui::Control*>{&MLBLNombreSubsistema, &MDBCNombreSubsistema},
                        {&MLBLNombreFormulario, &FTXTNombreFormulario},
                        {&MLBLNombreObjeto, &FTXTNombreObjeto},
                        {&MLBLIndexObjeto, &FPLIIndexObjeto}}) {
        // The label and its box share a row; the number moves on after the second, giving rows 1
        // to 4.
        l->setLayoutRow(fila);
        c->setLayoutRow(fila++);
    }
    SFRMFiltros.setLayoutRow(1);
    SCMDBuscar.setLayoutRow(2);
    FTXTBuscar.setLayoutRow(2);
    FSPRTransacciones.setLayoutRow(3);
    FSPRTransacciones.setMaxCols(4);
    int columna = 1;
    for (const char* titulo : {"Nombre Formulario", "Nombre Objeto", "Index Objeto", "Descripción Objeto"})
        FSPRTransacciones.setColumnHeader(columna++, titulo);
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MDBCNombreSubsistema, &FTXTNombreFormulario, &FTXTNombreObjeto, &FPLIIndexObjeto, &FTXTBuscar,
             &FSPRTransacciones, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDSeleccionar, &SCMDSalir})
        c->setTabIndex(tab++);
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDSeleccionar, &SCMDSalir})
        b->setLayoutRow(10);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    FSPRTransacciones.onGotFocus = [this] {
        if (!LOC_FocoHabilitado) return;
        // Closing the message box of an empty list may bring the focus back to the grid; with the
        // flag off that does not start another load.
        Guardia g(LOC_FocoHabilitado);
        CargarGrilla(std::string(kListaVacia) + "\rDebe Actualizar esta Tabla");
    };
    FTXTBuscar.onChange = [this] {
        // In mode "U" the query does not use the search text, so a change in it calls for no new
        // reading.
        if (!LOC_FocoHabilitado || EnModoU()) return;
        Guardia g(LOC_FocoHabilitado);
        CargarGrilla(kListaVacia);
    };
    // Choosing a module loads nothing by itself; it leaves the flag on so that the grid's next
    // focus reads the chosen module.
    MDBCNombreSubsistema.onClick = [this] { LOC_FocoHabilitado = true; };
    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
    SCMDAgregar.onClick = [this] { Editar("A"); };
    SCMDModificar.onClick = [this] { Editar("M"); };
    SCMDBorrar.onClick = [this] { Editar("B"); };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    FSPRTransacciones.onCellDblClick = [this](int, int fila) {
        // Data rows count from 1, as CargarGrilla fills them, so a lower number has no key to act
        // on.
        if (fila <= 0) return;
        (LOC_Accion == "S" ? SCMDSeleccionar : SCMDModificar).onClick();
    };
}

void MFRMGrillaTransacciones::Form_Load() {
    forms::ConManejoError(host(), false, [&] {
        AplicarNivelesBotones();
        return true;
    });
}

// The levels of the grid's own buttons, read without a message: a key the user is below hides or
// disables its button.
void MFRMGrillaTransacciones::AplicarNivelesBotones() {
    for (ui::Button* b :
         {&SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDSeleccionar, &SCMDSalir, &SCMDBuscar}) {
        std::int16_t visible = 0, enabled = 0, contrasenia = 0;
        // The control's own name is the object part of the key, so renaming a button here cuts it
        // off from its stored levels.
        VerificarNivelTransaccion(s_, s_.GLO_Subsistema, kFormulario, b->name(), 0, s_.GLO_NivelUsuario,
                                  visible, enabled, contrasenia, "B");
        // An equal level is enough. A user of level 3 facing visible 2 and enabled 5 sees the
        // button but cannot press it.
        if (s_.GLO_NivelUsuario < visible) b->setVisible(false);
        if (s_.GLO_NivelUsuario < enabled) b->setEnabled(false);
    }
}

void MFRMGrillaTransacciones::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    forms::ConManejoError(host(), false, [&] {
        // Kept apart because Editar overwrites GLO_Modo with its own letter; SalirFormulario puts
        // this one back.
        if (!EnModoU()) LOC_Accion = s_.GLO_Modo;
        // Has to come before the grid takes the focus: the load that follows filters by the text
        // of the module box.
        CargarSubsistemas();
        if (EnModoU()) {
            SCMDBuscar.setVisible(false);
            FTXTBuscar.setVisible(false);
            SFRMFiltros.setEnabled(false);
        }
        SCMDSeleccionar.setVisible(LOC_Accion == "S");
        // Switched on before the focus is set, since the grid's handler would otherwise return
        // without making the first load.
        LOC_FocoHabilitado = true;
        FSPRTransacciones.setFocus();
        return true;
    });
}

// The modules that have keys and this program's own, alphabetically; in mode "U" the program's.
void MFRMGrillaTransacciones::CargarSubsistemas() {
    std::set<std::string> nombres;
    if (!s_.GLO_Subsistema.empty()) nombres.insert(s_.GLO_Subsistema);
    for (db::RecordSet rs =
             ConexionLectura(s_).query("SELECT DISTINCT TNS_NOMBRESUBSISTEMA FROM SEG_TRANSACCIONES");
         !rs.eof(); rs.moveNext())
        nombres.insert(rs[0].toText());
    std::vector<std::string> orden(nombres.begin(), nombres.end());
    // The set orders by character code, which puts "Zeta" before "alfa"; this sort ignores ASCII
    // letter case and puts "alfa" first.
    std::sort(orden.begin(), orden.end(), [](const std::string& a, const std::string& b) {
        return os::asciiUpper(a) < os::asciiUpper(b);
    });
    MDBCNombreSubsistema.clear();
    for (const std::string& n : orden) MDBCNombreSubsistema.addItem(n);
    // With no module the box stays without a choice, and Editar and LeerFilaElegida both refuse to
    // go on.
    if (orden.empty()) return;
    // The first module is the choice unless mode "U" finds the program's own, compared in any
    // letter case.
    int elegido = 0;
    if (EnModoU())
        for (std::size_t i = 0; i < orden.size(); ++i)
            if (os::asciiUpper(orden[i]) == os::asciiUpper(s_.GLO_Subsistema)) elegido = static_cast<int>(i);
    MDBCNombreSubsistema.setListIndex(elegido);
}

void MFRMGrillaTransacciones::CargarGrilla(const std::string& aviso) {
    forms::ConManejoError(host(), false, [&] {
        (LOC_Accion == "S" ? SCMDSeleccionar : SCMDModificar).setDefault(true);
        std::string sql =
            "SELECT TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, TNS_INDEXOBJETO, TNS_DESCRIPCION FROM "
            "SEG_TRANSACCIONES "
            "WHERE TNS_NOMBRESUBSISTEMA = ?";
        db::Params p{db::Value(MDBCNombreSubsistema.text())};
        if (EnModoU()) {
            const std::string indice = os::Trim(FPLIIndexObjeto.text());
            // An empty box and "-1" both mean index 0; "3" stays 3.
            const int i = indice.empty() || indice == "-1" ? 0 : std::stoi(indice);
            sql += " AND TNS_NOMBREFORMULARIO = ? AND TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?";
            p.emplace_back(FTXTNombreFormulario.text());
            p.emplace_back(FTXTNombreObjeto.text());
            p.emplace_back(static_cast<std::int16_t>(i));
        } else {
            // A starting point, not a match: "MC" keeps "MC" and "MD" names and drops "MB" ones.
            // As the order goes by form name first, the names found begin anew within each form.
            sql += " AND TNS_NOMBREOBJETO >= ?";
            p.emplace_back(FTXTBuscar.text());
        }
        sql += " ORDER BY TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, TNS_INDEXOBJETO";
        lista_ = ConexionLectura(s_).query(sql, p);
        const int filas = lista_.recordCount();
        // Sized before the cells are written; an empty result takes it to 0, so no rows of the
        // previous list remain.
        FSPRTransacciones.setMaxRows(filas);
        int r = 1;
        // Columns count from 0 in the record set and from 1 in the grid.
        for (lista_.moveFirst(); !lista_.eof(); lista_.moveNext(), ++r)
            for (int c = 0; c < 4; ++c) FSPRTransacciones.setText(r, c + 1, lista_[c].toText());
        if (filas > 0) {
            // Leaves a valid row active, so selecting or editing works without a click on the list
            // first.
            FSPRTransacciones.setActiveCell(1, 1);
            return true;
        }
        host().msgBox(aviso, ui::msg::Exclamation, "Advertencia");
        if (LOC_Accion == "S") {
            SCMDAgregar.setEnabled(true);
            SCMDSalir.setEnabled(true);
            // There is no row to select, so the default passes from the select button, set at the
            // start of the load, to the add button.
            SCMDAgregar.setDefault(true);
        }
        return true;
    });
}

bool MFRMGrillaTransacciones::LeerFilaElegida() {
    // Emptied first so that a failed reading leaves no earlier key behind. When only the row is
    // missing, the module name set below remains.
    s_.GLO_SubsistemaElegido.clear();
    s_.GLO_NombreFormularioElegido.clear();
    s_.GLO_NombreObjetoElegido.clear();
    s_.GLO_IndexObjetoElegido = 0;
    s_.GLO_DescripcionElegida.clear();
    if (MDBCNombreSubsistema.text().empty()) return false;
    s_.GLO_SubsistemaElegido = MDBCNombreSubsistema.text();
    const int fila = FSPRTransacciones.activeRow();
    // With an empty list the maximum is 0, so every row number fails here.
    if (fila < 1 || fila > FSPRTransacciones.maxRows()) return false;
    s_.GLO_NombreFormularioElegido = FSPRTransacciones.text(fila, 1);
    s_.GLO_NombreObjetoElegido = FSPRTransacciones.text(fila, 2);
    const std::string indice = os::Trim(FSPRTransacciones.text(fila, 3));
    s_.GLO_IndexObjetoElegido = static_cast<std::int16_t>(indice.empty() ? 0 : std::stoi(indice));
    s_.GLO_DescripcionElegida = FSPRTransacciones.text(fila, 4);
    return true;
}

void MFRMGrillaTransacciones::Editar(const std::string& modo) {
    forms::ConManejoError(host(), false, [&] {
        // Held while the edit form is open, so focus events around it load nothing. It ends with
        // this block, before the reload further down, which needs the flag back.
        Guardia g(LOC_FocoHabilitado);
        forms::Apertura a{s_, "MFRMNovedadesTransacciones"};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        if (modo == "A") {
            // Adding needs a module but no row; without one the focus goes to the module box and
            // the edit form is not opened.
            if (MDBCNombreSubsistema.text().empty()) {
                MDBCNombreSubsistema.setFocus();
                return false;
            }
            s_.GLO_SubsistemaElegido = MDBCNombreSubsistema.text();
            if (EnModoU()) {
                // The edit form receives the same key that limits the list, so the user adds
                // exactly that one.
                a.propiedades.emplace_back("Modo", db::Value("U"));
                a.propiedades.emplace_back("FTXTNombreSubsistema", db::Value(MDBCNombreSubsistema.text()));
                a.propiedades.emplace_back("FTXTNombreFormulario", db::Value(FTXTNombreFormulario.text()));
                a.propiedades.emplace_back("FTXTNombreObjeto", db::Value(FTXTNombreObjeto.text()));
                a.propiedades.emplace_back("FPLIIndexObjeto", db::Value(FPLIIndexObjeto.text()));
            }
        } else if (!LeerFilaElegida()) {
            return false;
        }
        // Set after the checks, so an edit that is refused leaves GLO_Modo as it was.
        s_.GLO_Modo = modo;
        a.llamador = this;
        forms::AbrirFormularioOAvisar(a);
        if (EnModoU()) {
            SalirFormulario();
            return true;
        }
        refresh();
        return true;
    });
    // After an edit in mode "U" the window is already hidden and there is no list to refresh.
    if (!isVisible()) return;
    // The list is read again with what the edit form changed.
    if (activeControl() == &FSPRTransacciones)
        FSPRTransacciones.onGotFocus();
    else
        FSPRTransacciones.setFocus();
}

void MFRMGrillaTransacciones::SCMDSeleccionar_Click() {
    // Without a valid row the window stays open and the focus goes back to the list.
    if (LeerFilaElegida())
        SalirFormulario();
    else
        FSPRTransacciones.setFocus();
}

void MFRMGrillaTransacciones::SCMDSalir_Click() {
    // Empty fields tell the caller that nothing was chosen, even if an earlier edit had filled
    // them.
    s_.GLO_SubsistemaElegido.clear();
    s_.GLO_NombreFormularioElegido.clear();
    s_.GLO_NombreObjetoElegido.clear();
    s_.GLO_IndexObjetoElegido = 0;
    s_.GLO_DescripcionElegida.clear();
    SalirFormulario();
}

void MFRMGrillaTransacciones::SalirFormulario() {
    // Undoes the "A", "M" or "B" that Editar left there. In mode "U" the activation did not take
    // the session's mode into LOC_Accion, so there is none to put back.
    if (!EnModoU()) s_.GLO_Modo = LOC_Accion;
    hide();
}

}  // namespace permisos
