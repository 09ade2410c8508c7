#pragma once
// "Emisión de Etiquetas para Mailing" (main menu "&Emisión de Etiquetas"): the accounts of one UEN
// (0: all) with their label mark. Leaving the UEN field brings the label master in step with the
// account master (SincronizarMaestroEtiquetas.h); the grid loads when it gets the focus and empties
// whenever the focus goes back to the UEN, the markings or the order buttons. Every mark is written
// at once (Modi_MaestroEtiquetas, kind "M"); the two marking options copy the personalised or the
// statement-issue marking into the working marks (Modi_MaestroEtiquetasMarca). The advanced marking
// (MFRMMailingMarcadoAvanzado) and the print dialog (MFRMMailingImpresion) are opened by name.
#include "accounts/labels/GrillaEtiquetas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <string>
#include <string_view>

namespace accounts {

// An option whose click while it is already chosen runs its Click again: choosing the
// statement-issue marking anew brings back the issue's own marks.
class OpcionRepetible : public ui::OptionButton {
  public:
    using ui::OptionButton::OptionButton;

  protected:
    void handleClick() override;
};

class MFRMMailing : public forms::Formulario {
  public:
    explicit MFRMMailing(data::Session& s);

    bool PrimeraActivacion = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The rows of the UEN filter in the chosen order; True when rows were loaded.
    bool Inicializarrenglones();

    static constexpr int ColMarca = GrillaEtiquetas::ColMarca, ColUen = GrillaEtiquetas::ColUen,
                         ColCuenta = GrillaEtiquetas::ColCuenta,
                         ColRazonSocial = GrillaEtiquetas::ColRazonSocial,
                         ColDomicilio = GrillaEtiquetas::ColDomicilio, ColCiudad = GrillaEtiquetas::ColCiudad;
    static constexpr int OrdenMarca = GrillaEtiquetas::OrdenMarca, OrdenCuenta = GrillaEtiquetas::OrdenCuenta,
                         OrdenRazonSocial = GrillaEtiquetas::OrdenRazonSocial;
    int Orden() const { return orden_; }
    bool Descendente() const { return descendente_; }
    static constexpr const char* kCaptionResumen = "Marcación según emisión resúmen de cuentas";

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Label& MLBLUen = add<ui::Label>("MLBLUen");
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::TextBox& FTXTNombreuen = add<ui::TextBox>("FTXTNombreuen");
    ui::OptionButton& MOPTMarcacionPersonalizada = add<ui::OptionButton>("MOPTMarcacionPersonalizada");
    OpcionRepetible& MOPTMarcacionporResumen = add<OpcionRepetible>("MOPTMarcacionporResumen");
    ui::Button& SCMDOrdenMarca = add<ui::Button>("SCMDOrdenMarca");
    ui::Button& SCMDOrdenCuenta = add<ui::Button>("SCMDOrdenCuenta");
    ui::Button& SCMDOrdenRazonSocial = add<ui::Button>("SCMDOrdenRazonSocial");
    ui::Grid& FSPRMaestroCuentas = add<ui::Grid>("FSPRMaestroCuentas");
    ui::Frame& SFRMAvance = add<ui::Frame>("SFRMAvance");
    ui::ProgressBar& MPGBAvance = addTo<ui::ProgressBar>(SFRMAvance, "MPGBAvance");
    ui::Button& SCMDMarcadoavanzado = add<ui::Button>("SCMDMarcadoavanzado");
    ui::Button& SCMDMarcar = add<ui::Button>("SCMDMarcar");
    ui::Button& SCMDMarcarTodo = add<ui::Button>("SCMDMarcarTodo");
    ui::Button& SCMDDesmarcar = add<ui::Button>("SCMDDesmarcar");
    ui::Button& SCMDDesmarcarTodo = add<ui::Button>("SCMDDesmarcarTodo");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    void FPLIUen_LostFocus();
    void FSPRMaestroCuentas_GotFocus();
    // The grid emptied and its six action buttons off (the focus went back to a filter).
    void VaciarGrilla();
    void Ordenar(int orden);
    void MOPTMarcacionPersonalizada_Click();
    void MOPTMarcacionporResumen_Click();
    void CambiarMarcacion(const char* marcacion);
    // Marks (or clears) the current row, or every row.
    void MarcarFila(bool marca);
    void MarcarTodas(bool marca);
    void PonerMarca(int fila, bool marca);
    bool GrabarMarcaCuenta(int fila, bool marca);
    bool ConfirmarCambioResumen();
    void SCMDMarcadoavanzado_Click();
    void SCMDImprimir_Click();
    std::int16_t UenFiltro() const;

    data::Session& s_;
    int orden_ = OrdenCuenta;
    bool descendente_ = false;
    bool primerCambio_ = false;
};

}  // namespace accounts
