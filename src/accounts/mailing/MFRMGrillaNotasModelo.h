#pragma once
// "Definición de Notas Modelos": the model notes, newest first, on the sub-record browse pattern
// (subrecords/GrillaSubregistros.h: the list re-read at each focus of the grid, the search by typing
// on the body, bound; Agregar, Modificar and Borrar with their permission, Consultar without). The
// edit form is MFRMNovedadesNotasModelo. "&Enviar por Email" mails the active note to the
// "NOTA_MODELO" contacts of the accounts marked in MFRMSeleccionCuentas, one account after another
// in the selection's order; an account without an address is skipped, and the run stops at the
// first account whose mail did not go out.
#include "accounts/subrecords/GrillaSubregistros.h"

#include <cstdint>
#include <memory>

namespace accounts {

class MFRMSeleccionCuentas;

class MFRMGrillaNotasModelo : public GrillaSubregistros {
  public:
    explicit MFRMGrillaNotasModelo(data::Session& s);

    ui::Panel& SPNLTitulo = add<ui::Panel>("SPNLTitulo");
    // The sub-record pattern's account header: a note belongs to no account, so it stays hidden.
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = add<ui::TextBox>("FTXTNombre");
    ui::Frame& SFRMBuscar = add<ui::Frame>("SFRMBuscar");
    ui::Label& MLBLBuscar = addTo<ui::Label>(SFRMBuscar, "MLBLBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMBuscar, "FTXTBuscar");
    ui::OptionButton& MOPTBuscarInicial = addTo<ui::OptionButton>(SFRMBuscar, "MOPTBuscarInicial");
    ui::OptionButton& MOPTBuscarLike = addTo<ui::OptionButton>(SFRMBuscar, "MOPTBuscarLike");
    ui::Grid& FSPRNotasModelo = add<ui::Grid>("FSPRNotasModelo");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SFRMBotones, "SCMDSeleccionar");
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMBotones, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMBotones, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMBotones, "SCMDBorrar");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMBotones, "SCMDConsultar");
    ui::Button& SCMDEnviar = addTo<ui::Button>(SFRMBotones, "SCMDEnviar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Timer& MTMRBuscar = add<ui::Timer>("MTMRBuscar");
    ui::Slider& MSLDBuscar = add<ui::Slider>("MSLDBuscar");

  protected:
    ConsultaSubregistros ArmarSqlGrilla() const override;
    bool LeerFilaSeleccionada() override;
    std::unique_ptr<EdicionSubregistro> CrearEdicion() override;
    void AlActivarPrimeraVez() override;
    void DespuesDeCargar(int filas) override;
    bool ReglaSimulacion() const override { return false; }

  private:
    void SCMDEnviar_Click();
    // Mails the note to every marked account of the selection; False when a mail did not go out.
    bool EnviarNota(const MFRMSeleccionCuentas& seleccion, const std::string& asunto,
                    const std::string& cuerpo, const std::string& adjunto);

    std::int32_t nroNota_ = 0;
};

}  // namespace accounts
