#pragma once
// "Tabla de Clasificadores": the browse of the account classifiers (MAESTROCUENTASCLASIF). The main
// menu opens it in two variants: the ordinary classifiers (codes above 0) and, with CuentasSeguras,
// those of the secured accounts (codes below 0, listed by their absolute value, -1, -2, -3 as 1, 2,
// 3; each row keeps its real code for the actions). Agregar, Modificar and Borrar open
// MFRMNovedadesClasificador after their permission check, and only at the central installation:
// elsewhere the catalogue can only be browsed. The grid reloads whenever it gets the focus.
// The list and its grid routines: lookups/VentanaLista.h.
#include "lookups/VentanaLista.h"

#include <string>
#include <string_view>

namespace accounts {

class MFRMGrillaClasificador : public lookups::VentanaLista {
  public:
    explicit MFRMGrillaClasificador(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    bool CuentasSeguras = false;

    ui::Grid& FSPRClasificador = grilla;
    ui::Panel& SPNLTitulo = addTo<ui::Panel>(SFRMFondo, "SPNLTitulo");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMFondo, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMFondo, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMFondo, "SCMDBorrar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMFondo, "SCMDSalir");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override;

  private:
    void PrimeraActivacion() override;
    void DespuesDeCargar() override;
    void ElegirFila() override;
    // The active row's real code into GLO_ClasificadorElegido (0 first); false without a row.
    bool LeerClasificadorElegido();
    // One of the three buttons: central installation, permission, the chosen row when it needs one,
    // the edit form in that mode; then back to the grid, which reloads.
    void Abrir(const char* clave, const char* modo, bool leeClasificador);
    void SCMDSalir_Click();

    std::string modo_;
};

}  // namespace accounts
