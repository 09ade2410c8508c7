#pragma once
// "Existencias de un Artículo": the stock of one article in every warehouse where it is not zero,
// from the remito lines (entries less exits). The sales voucher form opens it with F8 on a line.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vouchers {

class MFRMExistenciasXDeposito : public forms::Formulario {
  public:
    explicit MFRMExistenciasXDeposito(data::Session& s);

    ui::Label& MLBLTituloArticulo = add<ui::Label>("MLBLTituloArticulo");
    ui::Label& MLBLArticulo = add<ui::Label>("MLBLArticulo");
    ui::Label& MLBLTituloUnidad = add<ui::Label>("MLBLTituloUnidad");
    ui::Label& MLBLUnidad = add<ui::Label>("MLBLUnidad");
    ui::Grid& FSPRExistencias = add<ui::Grid>("FSPRExistencias");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::string RUBRO;
    std::int32_t ARTICULO = 0;
    std::string Descripcion, Unidad;

    // The warehouses' stock the grid shows, one row per warehouse where it is not zero.
    std::shared_ptr<db::RecordSet> MRDCExistencias;

  private:
    void Form_Activate();
    void MostrarExistencias();
    data::Session& s_;
};

void AbrirExistenciasXDeposito(forms::Apertura& a);

}  // namespace vouchers
