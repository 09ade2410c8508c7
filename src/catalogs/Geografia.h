#pragma once
// What the postal codes and the geography lists share: the installation option of the AFIP coding,
// the province of a grid's province column, and the read-only lists of the reference tables
// (localities, districts, provinces and countries), which show one fixed query in their grid and
// have one button, Salir.
#include "data/Session.h"
#include "lookups/VentanaLista.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace catalogs {

// Whether a text holds the character "1".
bool TieneCaracterUno(std::string_view texto);
// The installation keeps the AFIP locality and district of its postal codes: a "1" in
// PAR_DN3789_ARCHIVOS_A_GENERAR of the PARAMETROSGRALES row 1. A failed read raises.
bool InstalacionConCodificacionAfip(data::Session& s);
// The number in front of the first "-" of a province column ("12-Santa Fe" is 12; 0 without one).
std::int16_t ProvinciaDeColumna(std::string_view texto);

// One read-only list: the design's caption and columns, its query with its order; Salir hides it
// and gives GLO_Modo back as the list found it.
class GrillaGeografia : public lookups::VentanaLista {
  public:
    GrillaGeografia(data::Session& s, const std::string& formulario, const std::string& grilla,
                    lookups::DisenoAyuda diseno, std::string consulta, std::string orden);

    std::string ModoFormulario;
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMFondo, "SCMDSalir");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override;
    void PrimeraActivacion() override;

  private:
    void SalirFormulario();

    std::string consulta_, orden_;
};

}  // namespace catalogs
