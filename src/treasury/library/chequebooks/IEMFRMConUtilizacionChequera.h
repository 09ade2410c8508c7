#pragma once
// "Utilización de Chequera": the own cheques issued from one chequebook's range, read only. Opened by
// the chequebook query (IEMFRMConChequeras, "Uso de Chequera") with Action 4, the value class, the
// bank, bank account and range, which it shows locked. The grid lists the account's own cheques of
// the class whose cleaned number (ReglasChequeras.h) lies in the range, by that number or, from the
// "Importe" header, by amount, in pages of 18 rows; each load counts the numbers available, issued
// and free, and totals the issued amounts delivered, rejected (states 3, 4 and 8), annulled (6) and
// all, in one pass over the rows.
//
// A cheque opens in the cheque record view IEMFRMCheques (by name, without its links) from
// "&Consultar", a double click or Enter on its row, each under the permission "SCMDConsultar";
// "Listar" previews "UsoCheques.rpt" over LIST_USOCHEQUERA with the chequebook, its counters and
// totals (permission "ScmdListar"); "&Refrescar" reads the grid again.
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/OrdenGrilla.h"
#include "forms/ProtocoloApertura.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "treasury/library/chequebooks/ComunChequeras.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace forms {
struct Apertura;
}

namespace treasury {

// The counters and totals of one load of the usage grid.
struct UsoChequera {
    std::int32_t disponibles = 0, emitidos = 0, libres = 0;
    db::Currency entregados, rechazados, anulados, totalEmitidos;
};

class IEMFRMConUtilizacionChequera : public forms::Formulario,
                                     public forms::ProtocoloApertura,
                                     public chequeras::ClaveAbierta {
  public:
    explicit IEMFRMConUtilizacionChequera(data::Session& s);
    ~IEMFRMConUtilizacionChequera() override;

    // ---- what the query sets before showing it: the ClaveAbierta and the bank account
    std::string GS_Cla_BCQ_CODIGOCTACTE;
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // ---- the window
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Label& MlblTipo = addTo<ui::Label>(SFRMFondo, "MlblTipo");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SFRMFondo, "McboClaseValor");
    ui::Label& MlblBanco = addTo<ui::Label>(SFRMFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::TextBox& FtxtBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtBanco");
    ui::Label& MlblCuenta = addTo<ui::Label>(SFRMFondo, "MlblCuenta");
    ui::TextBox& FtxtCodigoctacte = addTo<ui::TextBox>(SFRMFondo, "FtxtCodigoctacte");
    ui::Label& MlblDesde = addTo<ui::Label>(SFRMFondo, "MlblDesde");
    ui::TextBox& FtxtChequeDesde = addTo<ui::TextBox>(SFRMFondo, "FtxtChequeDesde");
    ui::Label& MlblHasta = addTo<ui::Label>(SFRMFondo, "MlblHasta");
    ui::TextBox& FtxtChequeHasta = addTo<ui::TextBox>(SFRMFondo, "FtxtChequeHasta");
    ui::Grid& FSPRGrillaCheques = addTo<ui::Grid>(SFRMFondo, "FSPRGrillaCheques");
    ui::Label& MlblCantidades = addTo<ui::Label>(SFRMFondo, "MlblCantidades");
    ui::Label& MlblDisponibles = addTo<ui::Label>(SFRMFondo, "MlblDisponibles");
    ui::IntegerBox& FintDisponibles = addTo<ui::IntegerBox>(SFRMFondo, "FintDisponibles");
    ui::Label& MlblEmitidos = addTo<ui::Label>(SFRMFondo, "MlblEmitidos");
    ui::IntegerBox& FintEmitidos = addTo<ui::IntegerBox>(SFRMFondo, "FintEmitidos");
    ui::Label& MlblLibres = addTo<ui::Label>(SFRMFondo, "MlblLibres");
    ui::IntegerBox& FintLibres = addTo<ui::IntegerBox>(SFRMFondo, "FintLibres");
    ui::Label& MlblTotales = addTo<ui::Label>(SFRMFondo, "MlblTotales");
    ui::Label& MlblEntregados = addTo<ui::Label>(SFRMFondo, "MlblEntregados");
    ui::TextBox& FdblTotalChequesEntregados = addTo<ui::TextBox>(SFRMFondo, "FdblTotalChequesEntregados");
    ui::Label& MlblRechazados = addTo<ui::Label>(SFRMFondo, "MlblRechazados");
    ui::TextBox& FdblTotalChequesRechazados = addTo<ui::TextBox>(SFRMFondo, "FdblTotalChequesRechazados");
    ui::Label& MlblAnulados = addTo<ui::Label>(SFRMFondo, "MlblAnulados");
    ui::TextBox& FdblTotalChequesAnulados = addTo<ui::TextBox>(SFRMFondo, "FdblTotalChequesAnulados");
    ui::Label& MlblTotalEmitidos = addTo<ui::Label>(SFRMFondo, "MlblTotalEmitidos");
    ui::TextBox& FdblTotalChequesEmitidos = addTo<ui::TextBox>(SFRMFondo, "FdblTotalChequesEmitidos");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdRefrescar = add<ui::Button>("ScmdRefrescar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    enum Columna {
        ColCheque = 1,
        ColCuenta,
        ColEstado,
        ColClase,
        ColOrigen,
        ColEmision,
        ColMoneda,
        ColImporte,
        ColVencimiento,
        ColEntregado,
        Columnas = ColEntregado
    };
    // The grid's rows (none before the first load) and the counters of the last load.
    forms::ResultadoGrilla* GR_Det_Cheques() const;
    const UsoChequera& Uso() const { return uso_; }
    forms::DefinicionTabla* tabla() const;
    std::uint8_t ClaseValor() const;

  private:
    void Form_Activate();
    void InicializarSpread();
    void FSPRGrillaCheques_GotFocus();
    void FSPRGrillaCheques_LlenarSpread();
    std::unique_ptr<forms::ResultadoGrilla> AbrirDetalle();
    void CalcularTotales(forms::ResultadoGrilla& filas);
    void MostrarTotales();
    // The record view of the current cheque, under the permission of "SCMDConsultar".
    void AbrirCheque();
    void ScmdListar_Click();
    void ScmdRefrescar_Click();
    void Salir();

    data::Session& s_;
    bool recargar_ = true;
    UsoChequera uso_;
    std::unique_ptr<forms::GrillaConsulta> consulta_;
};

void AbrirIEMFRMConUtilizacionChequera(forms::Apertura& a);

}  // namespace treasury
