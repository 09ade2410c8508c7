#pragma once
// "Tabla de Orvanel": the account browse and the account lookup. Opened from the main menu (GLO_Modo
// empty) it maintains the accounts through the account edit form and reaches their sub-records
// through its pop-up menu; opened in selection mode (GLO_Modo "S" or "s") by the account fields of
// the other forms, it hands the chosen account back in GLO_UenElegida, GLO_CodigoElegido and
// GLO_NombreElegido (GLO_Respuesta True after Seleccionar, False after Salir). Every form it opens
// goes through the form registry, after the one permission check of its action.
//
// Files: life cycle, filters, grid and search timer here; the buttons, pop-up items, the
// disable/enable toggle and the closing in MFRMGrillaMaestroCuentas_Acciones.cpp; the SQL in
// LectorGrillaMaestroCuentas.cpp.
#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/browse/LectorGrillaMaestroCuentas.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace accounts {

class MFRMGrillaMaestroCuentas : public forms::Formulario {
  public:
    explicit MFRMGrillaMaestroCuentas(data::Session& s);

    ui::Panel& SPNLTitulo = add<ui::Panel>("SPNLTitulo");
    ui::Frame& SFRMFiltros = add<ui::Frame>("SFRMFiltros");
    ui::Button& SCMDUen = addTo<ui::Button>(SFRMFiltros, "SCMDUen");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMFiltros, "FPLIUen");
    ui::TextBox& FTXTNombreuen = addTo<ui::TextBox>(SFRMFiltros, "FTXTNombreuen");
    ui::Button& SCMDCuenta = addTo<ui::Button>(SFRMFiltros, "SCMDCuenta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoCuenta");
    ui::Button& SCMDCuit = addTo<ui::Button>(SFRMFiltros, "SCMDCuit");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMFiltros, "FMSKDnicuit", "99-99999999-9");
    ui::Button& SCMDCodigoPostal = addTo<ui::Button>(SFRMFiltros, "SCMDCodigoPostal");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(SFRMFiltros, "FTXTCpostal");
    ui::Button& SCMDHabilitado = addTo<ui::Button>(SFRMFiltros, "SCMDHabilitado");
    ui::ComboBox& MCBXHabilitado = addTo<ui::ComboBox>(SFRMFiltros, "MCBXHabilitado");
    ui::Button& SCMDClasificador = addTo<ui::Button>(SFRMFiltros, "SCMDClasificador");
    ui::ComboBox& MCBXClasificador = addTo<ui::ComboBox>(SFRMFiltros, "MCBXClasificador");
    ui::Button& SCMDResponsableDeCuenta = addTo<ui::Button>(SFRMFiltros, "SCMDResponsableDeCuenta");
    ui::ComboBox& MCBXResponsableDeCuenta = addTo<ui::ComboBox>(SFRMFiltros, "MCBXResponsableDeCuenta");
    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMFiltros, "SCMDBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMFiltros, "FTXTBuscar");
    ui::OptionButton& MOPTBuscarInicial = addTo<ui::OptionButton>(SFRMFiltros, "MOPTBuscarInicial");
    ui::OptionButton& MOPTBuscarLike = addTo<ui::OptionButton>(SFRMFiltros, "MOPTBuscarLike");
    ui::Grid& FSPRMaestroCuentas = add<ui::Grid>("FSPRMaestroCuentas");
    ui::Label& MLBLCiudad = add<ui::Label>("MLBLCiudad");
    ui::Label& MLBLDatosCiudad = add<ui::Label>("MLBLDatosCiudad");
    ui::Label& MLBLCuit = add<ui::Label>("MLBLCuit");
    ui::Label& MLBLDatosCuit = add<ui::Label>("MLBLDatosCuit");
    ui::Label& MLBLIva = add<ui::Label>("MLBLIva");
    ui::Label& MLBLDatosIva = add<ui::Label>("MLBLDatosIva");
    ui::Label& MLBLClasific = add<ui::Label>("MLBLClasific");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::Label& MLBLInhabilitar = add<ui::Label>("MLBLInhabilitar");
    ui::Label& MLBLAyuda = add<ui::Label>("MLBLAyuda");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMBotones, "SCMDSeleccionar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMBotones, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMBotones, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMBotones, "SCMDBorrar");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMBotones, "SCMDConsultar");
    ui::Button& SCMDInhabilitar = addTo<ui::Button>(SFRMBotones, "SCMDInhabilitar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Timer& MTMRBuscar = add<ui::Timer>("MTMRBuscar");
    ui::MenuItem& MNUPopUpMenu = add<ui::MenuItem>("MNUPopUpMenu");
    ui::MenuItem& MNUGrillaAgrupaciones = add<ui::MenuItem>("MNUGrillaAgrupaciones", &MNUPopUpMenu);
    ui::MenuItem& MNUGrillaPotencialCliente = add<ui::MenuItem>("MNUGrillaPotencialCliente", &MNUPopUpMenu);
    ui::MenuItem& MNULugarEntrega = add<ui::MenuItem>("MNULugarEntrega", &MNUPopUpMenu);
    ui::MenuItem& MNUSeparador = add<ui::MenuItem>("MNUSeparador", &MNUPopUpMenu);
    ui::MenuItem& MNUGrillaContactos = add<ui::MenuItem>("MNUGrillaContactos", &MNUPopUpMenu);
    ui::MenuItem& MNUGrillaCuentasBancarias = add<ui::MenuItem>("MNUGrillaCuentasBancarias", &MNUPopUpMenu);
    ui::MenuItem& MNUGrillaMarcas = add<ui::MenuItem>("MNUGrillaMarcas", &MNUPopUpMenu);
    ui::MenuItem& MNUEvaluacionDeProveedor = add<ui::MenuItem>("MNUEvaluacionDeProveedor", &MNUPopUpMenu);
    ui::MenuItem& MNUIncidentes = add<ui::MenuItem>("MNUIncidentes", &MNUEvaluacionDeProveedor);
    ui::MenuItem& MNUEvaluacionIndicadores =
        add<ui::MenuItem>("MNUEvaluacionIndicadores", &MNUEvaluacionDeProveedor);

    // ---- public properties, set by the callers before the showing
    bool PrimeraActivacion = false;
    bool SoloEP = false;  // kept for the callers; this form does not use it
    std::int16_t vision = 0;
    // Only the accounts of the supplier dictionary (of the category, or all but 'Q'); no edit actions.
    bool CuentaDiccionario = false;
    std::string CategoriaDicMaestro;
    // In selection mode a disabled account cannot be chosen.
    bool NoSeleccionarDeshabilitados = false;
    // True when the form closed through Seleccionar.
    bool SalioconSeleccionar = false;

    // A caller's input by its property name (the form's FPLIUen among them); false for one it lacks.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The chosen account has current-account movements, orders or entry weigh tickets.
    bool TieneMovimientosCuenta();

  private:
    // ---- life cycle, filters, grid, search (MFRMGrillaMaestroCuentas.cpp)
    void Form_Load();
    void Form_Activate();
    void CargarCombosFiltro();
    void EnfocarSegunOpcion();
    FiltrosCuentas Filtros() const;
    // Builds and runs the browse query and binds the grid; the row count (-1 when the read failed and
    // the gateway said so: the grid keeps what it showed).
    int CargarGrilla();
    void FSPRMaestroCuentas_GotFocus();
    void FSPRMaestroCuentas_LostFocus();
    void FSPRMaestroCuentas_LeaveCell(int fila, int filaNueva);
    void FSPRMaestroCuentas_DblClick(int fila);
    void FSPRMaestroCuentas_RightClick(int columna, int fila);
    void MostrarFila(int fila);
    void MostrarEstadoCuenta(int fila);
    void FPLIUen_GotFocus();
    void FPLIUen_LostFocus();
    bool MostrarNombreUen(std::int32_t uen);
    void FTXTBuscar_GotFocus();
    void FTXTBuscar_LostFocus();
    void MTMRBuscar_Timer();
    void DefaultDeGrilla();
    // Back to the grid after an action, which re-queries it (also when it kept the focus meanwhile).
    void VolverAGrilla();

    // ---- actions (MFRMGrillaMaestroCuentas_Acciones.cpp)
    struct AccionGrilla;
    // The action of a button or pop-up item, by the control's name.
    static const AccionGrilla& AccionDe(std::string_view control);
    void EnlazarAcciones();
    void Ejecutar(const AccionGrilla& accion);
    bool PuedeEjecutar(const AccionGrilla& accion);
    bool Abrir(const AccionGrilla& accion);
    bool LeerCuentaElegida();
    bool PermiteSimulacion();
    bool ConfirmarAltaConPotenciales();
    void SCMDAgregar_Click();
    void SCMDModificar_Click();
    void SCMDInhabilitar_Click();
    void CambiarEstadoCuenta();
    void SCMDSeleccionar_Click();
    void SCMDSalir_Click();
    void CerrarGrilla();

    data::Session& s_;
    std::string modo_;
    bool saltarRecarga_ = false;
    std::string ultimaBusqueda_;
    std::shared_ptr<db::RecordSet> cuentas_;
    // The seller (UEN, code) of each item of MCBXResponsableDeCuenta from the third on.
    ListaResponsables responsables_;  // the sellers of MCBXResponsableDeCuenta
};

}  // namespace accounts
