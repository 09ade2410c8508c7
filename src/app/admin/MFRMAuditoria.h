#pragma once
// "Auditoría de Movimientos": the audit rows of a date range, filtered by UEN, operation, user,
// table and a piece of the information; opens the journal entry a row refers to and copies the
// list to the clipboard. The main menu sets PrimeraActivacion, shows it modally and unloads it.
// A UEN typed that does not exist opens the UEN lookup (MFRMGrillaUen, through the form registry).
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace admin {

// The operation list, in its order; the position picks the condition.
inline const std::vector<std::string> kOperacionesAuditoria = {
    "Manejo de Datos", "Completa", "Altas", "Bajas", "Información", "Modificación", "Scripts"};

struct FiltroAuditoria {
    db::DateTime desde, hasta;                // both days included
    std::int16_t uen = 0;                     // 0 = every UEN
    int operacion = 0;                        // position in kOperacionesAuditoria
    std::string usuario, tabla, informacion;  // empty (after trimming) = any; tabla "Todas" = any
};

struct Consulta {
    std::string sql;
    db::Params parametros;
};

// The grid's query, newest first. Every typed value travels as a parameter.
Consulta ConsultaGrillaAuditoria(const FiltroAuditoria& filtro);
// The tables that have audit rows in the range, in name order.
Consulta ConsultaTablasAuditoria(const db::DateTime& desde, const db::DateTime& hasta);

class MFRMAuditoria : public ui::Form {
  public:
    explicit MFRMAuditoria(data::Session& s);

    ui::Frame& SFRMFiltros = add<ui::Frame>("SFRMFiltros");
    ui::Label& MLBLDesde = addTo<ui::Label>(SFRMFiltros, "MLBLDesde");
    ui::DateBox& FPDTFechaDesde = addTo<ui::DateBox>(SFRMFiltros, "FPDTFechaDesde");
    ui::Label& MLBLHasta = addTo<ui::Label>(SFRMFiltros, "MLBLHasta");
    ui::DateBox& FPDTFechaHasta = addTo<ui::DateBox>(SFRMFiltros, "FPDTFechaHasta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMFiltros, "FPLIUen");
    ui::TextBox& FTXTNombreUEN = addTo<ui::TextBox>(SFRMFiltros, "FTXTNombreUEN");
    ui::Button& SCMDUen = addTo<ui::Button>(SFRMFiltros, "SCMDUen");
    ui::Label& MLBLOperacion = addTo<ui::Label>(SFRMFiltros, "MLBLOperacion");
    ui::ComboBox& MDBCOperacion = addTo<ui::ComboBox>(SFRMFiltros, "MDBCOperacion");
    ui::Label& MLBLTablas = addTo<ui::Label>(SFRMFiltros, "MLBLTablas");
    ui::ComboBox& MDBCTablas = addTo<ui::ComboBox>(SFRMFiltros, "MDBCTablas");
    ui::Label& MLBLUsuario = addTo<ui::Label>(SFRMFiltros, "MLBLUsuario");
    ui::TextBox& FTXTUsuario = addTo<ui::TextBox>(SFRMFiltros, "FTXTUsuario");
    ui::Label& MLBLInformacion = addTo<ui::Label>(SFRMFiltros, "MLBLInformacion");
    ui::TextBox& FTXTInformacion = addTo<ui::TextBox>(SFRMFiltros, "FTXTInformacion");
    ui::Grid& FSPRAuditoria = add<ui::Grid>("FSPRAuditoria");
    ui::Button& SCMDAsiento = add<ui::Button>("SCMDAsiento");
    ui::Button& SCMDCopiarAlPortapapeles = add<ui::Button>("SCMDCopiarAlPortapapeles");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;

    // The read-only journal-entry window MFRMNovedadesasientosConsulta, set by whoever opens this
    // window: Action 4, its SCMDAceptar disabled, primeractivacion, GS_Cla_ASE_SUCURSAL = the branch
    // and GS_Cla_ASE_NUMEROASIENTOINT = the entry number as text; shown modally, then unloaded.
    std::function<void(std::int16_t GS_Cla_ASE_SUCURSAL, const std::string& GS_Cla_ASE_NUMEROASIENTOINT)>
        AbrirAsiento;

    // The filters as the controls hold them.
    FiltroAuditoria Filtro() const;
    // Re-reads the grid (as when it receives the focus); the row count.
    int Refrescar();

  private:
    void Form_Activate();
    void FPLIUen_Validate();
    void SCMDAsiento_Click();
    void SCMDCopiarAlPortapapeles_Click();
    void SCMDSalir_Click();
    void CargarTablas();
    std::string NombreUen(std::int16_t uen);

    data::Session& s_;
    db::RecordSet tablas_, filas_;
};

}  // namespace admin
