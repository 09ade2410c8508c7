#pragma once
// "Regraba Identificacion": rewrites the replication columns of every row of one table, or of every
// replicated table, as insertions ("A") with new identifications from PARAMETROSGRALES'
// PAR_IDENTIFICACION and the branch typed. The whole run is one transaction of the read connection
// `conexion`: it is committed only when every table went through, so a run stopped part-way leaves
// neither rows nor counter changed.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <string>
#include <vector>

namespace admin {

// The tables of TABLAS that have a trigger whose name, from its sixth character on, is the table's
// name (letter case ignored), in name order.
std::vector<std::string> TablasReplicadas(db::Connection& conn);

class MFRMRegrabaIdentificacion : public ui::Form {
  public:
    explicit MFRMRegrabaIdentificacion(data::Session& s);

    ui::Frame& SFRMRegrabaIdentificacion = add<ui::Frame>("SFRMRegrabaIdentificacion");
    ui::Label& MLBLSucursal = addTo<ui::Label>(SFRMRegrabaIdentificacion, "MLBLSucursal");
    ui::IntegerBox& FPLICodigoSucursal =
        addTo<ui::IntegerBox>(SFRMRegrabaIdentificacion, "FPLICodigoSucursal");
    ui::TextBox& FTXTNombreSucursal = addTo<ui::TextBox>(SFRMRegrabaIdentificacion, "FTXTNombreSucursal");
    ui::Label& MLBLTabla = addTo<ui::Label>(SFRMRegrabaIdentificacion, "MLBLTabla");
    ui::TextBox& FTXTNombreTabla = addTo<ui::TextBox>(SFRMRegrabaIdentificacion, "FTXTNombreTabla");
    ui::Label& MLBLIdentificacion = addTo<ui::Label>(SFRMRegrabaIdentificacion, "MLBLIdentificacion");
    ui::IntegerBox& FPLIIdentificacion =
        addTo<ui::IntegerBox>(SFRMRegrabaIdentificacion, "FPLIIdentificacion");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    bool PrimeraActivacion = false;

    // Re-stamps one table inside the run's transaction. False when the user chose to stop after a
    // row that could not be written; true otherwise (also when the table was reported and skipped).
    bool RegrabarTabla(const std::string& tabla);

  private:
    void Form_Load();
    void Form_Activate();
    void FPLICodigoSucursal_Validate();
    void SCMDGrabar_Click();
    void Grabar(db::Connection& conn);
    std::int16_t Sucursal() const;

    data::Session& s_;
};

}  // namespace admin
