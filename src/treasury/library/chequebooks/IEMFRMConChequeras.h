#pragma once
// "Consulta de Chequeras" (Action 4) / "Actualización de Chequeras" (Action 6): the chequebooks of one
// bank, of one bank account or of all, of one value class (2 paper, 10 e-cheque; on a database without
// the format column both kinds), in a paged grid of 22 rows by registration date, account or class;
// the way in to the chequebook (IEMFRMChequeras) and to its usage (IEMFRMConUtilizacionChequera),
// both opened by name. The cheque dialog's "Chequeras" opens it in query mode with its class, bank and
// account, which are then fixed.
//
// Buttons and their permission keys: "&Consultar" SCMDConsultar, "&Agregar" SCMDAgregar,
// "Ac&tualizar" ScmdActualizar, "&Eliminar" ScmdEliminar, "Uso de Chequera" ScmdUsoChequera; the
// query mode hides the three that write. Every way of opening a chequebook to see it (the button, a
// double click or Enter on a row) asks "SCMDConsultar". A deletion is refused for the working
// chequebook of an automatic format (ReglasChequeras.h). After an addition or an edit the grid lands
// on the chequebook saved; a cancelled addition leaves it where it was.
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/OrdenGrilla.h"
#include "forms/ProtocoloApertura.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace forms {
struct Apertura;
}

namespace treasury {

class IEMFRMConChequeras : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMConChequeras(data::Session& s);
    ~IEMFRMConChequeras() override;

    // ---- what the caller sets before showing it
    std::uint8_t FI_ClaseValor = 0;
    std::string GS_Cla_DOC_EMISOR, GS_Cla_DOC_CODIGOCTACTE;
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // ---- the window
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Label& MlblTipo = addTo<ui::Label>(SFRMFondo, "MlblTipo");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SFRMFondo, "McboClaseValor");
    ui::Label& MlblBanco = addTo<ui::Label>(SFRMFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::Button& ScmdAyuBancos = addTo<ui::Button>(SFRMFondo, "ScmdAyuBancos");
    ui::TextBox& FtxtDenominacionBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacionBanco");
    ui::Label& MlblCuenta = addTo<ui::Label>(SFRMFondo, "MlblCuenta");
    ui::TextBox& FtxtCodigoctacte = addTo<ui::TextBox>(SFRMFondo, "FtxtCodigoctacte");
    ui::Button& ScmdAyuBancosCuenta = addTo<ui::Button>(SFRMFondo, "ScmdAyuBancosCuenta");
    ui::TextBox& FtxtDenominacionCuenta = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacionCuenta");
    ui::Grid& FSPRGrillaChequeras = addTo<ui::Grid>(SFRMFondo, "FSPRGrillaChequeras");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDActualizar = add<ui::Button>("SCMDActualizar");
    ui::Button& SCMDEliminar = add<ui::Button>("SCMDEliminar");
    ui::Button& ScmdUsoChequera = add<ui::Button>("ScmdUsoChequera");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    enum Columna { ColFecha = 1, ColCuenta, ColDesde, ColHasta, ColClase, Columnas = ColClase };
    // The grid's rows (none before the first load).
    forms::ResultadoGrilla* GR_Det_Chequeras() const;
    // The grid's table definition (area "SAR_SPRCHEQ"); nullptr before the first activation.
    forms::DefinicionTabla* tabla() const;
    // The value class the grid lists (2 when none is chosen).
    std::uint8_t ClaseValor() const;

  private:
    void Form_Activate();
    void PresetearCuenta();
    bool ValidarClase();
    bool ValidarBanco();
    bool ValidarCuenta();
    void FintBanco_LostFocus();
    void FtxtCodigoctacte_LostFocus();
    void ScmdAyuBancos_Click();
    void ScmdAyuBancosCuenta_Click();
    void InicializarSpread();
    void FSPRGrillaChequeras_GotFocus();
    void FSPRGrillaChequeras_LlenarSpread();
    std::unique_ptr<forms::ResultadoGrilla> AbrirDetalle(const std::string& orderBy);
    void AjustarBotones();
    void FSPRGrillaChequeras_DblClick(int columna, int fila);
    int FilaActual() const;
    db::Value CampoActual(std::string_view nombre) const;
    bool Permitido(std::string_view boton);
    // Opens the chequebook in the mode given on the current row (on the filters for an addition).
    void AbrirChequera(std::uint8_t accion);
    void AbrirSobreFila(std::uint8_t accion, std::string_view permiso);
    void SCMDAgregar_Click();
    void SCMDEliminar_Click();
    void ScmdUsoChequera_Click();
    void GuardarClaveChequera(const std::string& banco, const std::string& desde, const std::string& hasta);
    void VolverAGrilla();
    void Salir();

    data::Session& s_;
    std::string bancoAlEntrar_;
    std::optional<db::RecordSet> cuenta_;  // the bank account of the account field
    std::unique_ptr<forms::GrillaConsulta> consulta_;
};

void AbrirIEMFRMConChequeras(forms::Apertura& a);

}  // namespace treasury
