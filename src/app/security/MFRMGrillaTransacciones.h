#pragma once
// "Actualización de Transacciones": the permission keys (SEG_TRANSACCIONES) of one module, chosen in
// MDBCNombreSubsistema (the modules that have keys and this program's own, in alphabetical order).
// The define-security step opens it for one object (LOC_Accion "U": the form, object and index come
// in the filter boxes, which stay fixed, and the grid closes after one add, change or deletion);
// any other caller's GLO_Modo is its mode ("S" selection). The grid's own buttons follow their keys
// (form "MFRMGrillaTransacciones"): below a key's visible level a button is hidden, below its
// enabled level disabled. MFRMNovedadesTransacciones edits one key.
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <string>

namespace permisos {

class MFRMGrillaTransacciones : public ui::Form {
  public:
    explicit MFRMGrillaTransacciones(data::Session& s);

    ui::Frame& SFRMFiltros = add<ui::Frame>("SFRMFiltros");
    ui::Label& MLBLNombreSubsistema = addTo<ui::Label>(SFRMFiltros, "MLBLNombreSubsistema");
    ui::ComboBox& MDBCNombreSubsistema = addTo<ui::ComboBox>(SFRMFiltros, "MDBCNombreSubsistema");
    ui::Label& MLBLNombreFormulario = addTo<ui::Label>(SFRMFiltros, "MLBLNombreFormulario");
    ui::TextBox& FTXTNombreFormulario = addTo<ui::TextBox>(SFRMFiltros, "FTXTNombreFormulario");
    ui::Label& MLBLNombreObjeto = addTo<ui::Label>(SFRMFiltros, "MLBLNombreObjeto");
    ui::TextBox& FTXTNombreObjeto = addTo<ui::TextBox>(SFRMFiltros, "FTXTNombreObjeto");
    ui::Label& MLBLIndexObjeto = addTo<ui::Label>(SFRMFiltros, "MLBLIndexObjeto");
    ui::IntegerBox& FPLIIndexObjeto = addTo<ui::IntegerBox>(SFRMFiltros, "FPLIIndexObjeto");
    ui::Button& SCMDBuscar = add<ui::Button>("SCMDBuscar");
    ui::TextBox& FTXTBuscar = add<ui::TextBox>("FTXTBuscar");
    ui::Grid& FSPRTransacciones = add<ui::Grid>("FSPRTransacciones");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDModificar = add<ui::Button>("SCMDModificar");
    ui::Button& SCMDBorrar = add<ui::Button>("SCMDBorrar");
    ui::Button& SCMDSeleccionar = add<ui::Button>("SCMDSeleccionar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::string LOC_Accion;
    // Guards the focus handlers while a box or a click moves the focus.
    bool LOC_FocoHabilitado = false;

  private:
    void Form_Load();
    void Form_Activate();
    void AplicarNivelesBotones();
    void CargarSubsistemas();
    // The list query: the object of the filters in mode "U", else the module's keys from the search
    // text on. `aviso` the empty list's message.
    void CargarGrilla(const std::string& aviso);
    bool LeerFilaElegida();
    void Editar(const std::string& modo);
    void SCMDSeleccionar_Click();
    void SCMDSalir_Click();
    void SalirFormulario();
    bool EnModoU() const { return LOC_Accion == "U"; }

    data::Session& s_;
    db::RecordSet lista_;
};

}  // namespace permisos
