#pragma once
// The billing concepts: the rows of ARTICULOS of the kind the caller gives in
// FacturacionExplotacion ("C" billing concepts; "E" own-farm income and expenses, "P" weighing
// rates, "V" other firms' articles), which also names the caption, by description, with their unit,
// currency and price (the purchase price, null as 0, when `compraventa` is "C"; else the sale price).
// "Activo:" filters the active ones at first. Only a lookup ("S") filters by the search text: the
// descriptions strictly after it. With the master plan of the own farms (GLO_ModeloEP 1) a caller's
// levels Nivel0 to Nivel3 keep the concepts placed there.
//
// Agregar, Modificar and Borrar open MFRMNovedadesConceptoFacturacion on the kind, in a lookup too;
// away from the central installation they are disabled. The choice and Salir as every article list
// (GrillaArticulos.h).
#include "catalogs/GrillaArticulos.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMGrillaConceptoFacturacion : public GrillaArticulos {
  public:
    explicit MFRMGrillaConceptoFacturacion(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    // The caption of each kind's browse and the audit table of its edit form.
    static std::string TituloTipo(const std::string& tipo);

    std::string FacturacionExplotacion;
    std::string compraventa;
    std::int16_t Nivel0 = 0, Nivel1 = 0, Nivel2 = 0, Nivel3 = 0;

    ui::Grid& FSPRGrillaConceptoFacturacion = grilla;
    ui::Label& MLBLActivo = addTo<ui::Label>(SFRMFondo, "MLBLActivo");
    ui::ComboBox& MCBXActivo = addTo<ui::ComboBox>(SFRMFondo, "MCBXActivo");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void ListaCargada(bool vacia) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;

  private:
    bool preparando_ = false;
};

}  // namespace catalogs
