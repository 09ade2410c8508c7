#pragma once
// "Generando información para Pendientes...": regenerates, for one workstation and one period, the
// pending order quantities of CCIPENDIENTES and shows the progress while it does. Its caller (the debt
// projection, by name) sets the request through the public members, shows it modally and reads the
// outcome in GLO_Respuesta; the window runs the generation once, on the first focus of `Ingreso`, and
// hides itself.
//
// The generation (GenerarPendientes): List_Pendientes with the normalised request into a work table
// ("#PEND_<NombrePC>_<periodo>", "#PEND_EntrNV" for that period) on a connection of its own (on SQLite
// the listing's statement fills it in one INSERT ... SELECT there, see CargaPendientes.h), the rows
// with nothing pending and the quantities netted per order line, then the workstation's rows of the
// period and kind replaced by the work table's through Alta_CCIPendientesTabla, in one transaction on
// that connection: a copy that fails leaves the previous rows.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vouchers {

class MFRMGeneraPendientes : public forms::Formulario {
  public:
    explicit MFRMGeneraPendientes(data::Session& s);

    // ---- the request, set by the caller before it shows the window
    std::string periodo, RFC, compraventa, Comercializacion, RubroDesde, RubroHasta;
    std::int32_t ArticuloDesde = 0, ArticuloHasta = 0;
    std::int16_t Uendesde = 0, Uenhasta = 0;
    std::int32_t Cuentadesde = 0, Cuentahasta = 0;
    std::string FechaFacturacionDesde, FechaFacturacionHasta;  // "yyyymmdd"
    std::int16_t UenVendedorDesde = 0, UenVendedorHasta = 0;
    std::int32_t CuentaVendedorDesde = 0, CuentaVendedorHasta = 0;
    std::string NombrePC;
    std::int16_t Autorizacion = 0, FormaPago = 0;
    // A member by its name (the opening's properties); false for a name the window does not have.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // True when CCIPENDIENTES holds the new rows; false after a failure (a message was shown).
    bool GenerarPendientes();
    // Told each phase as it is announced (the tests follow the run with it).
    std::function<void(const std::string& fase)> AlAnunciarFase;
    // The request normalised and echoed in the read-only fields (the generation's first step).
    void MostrarSolicitud();
    // The listing's twenty arguments of the last generation, in List_Pendientes's order.
    const db::Params& ArgumentosListado() const { return argumentos_; }
    // The work table's name as the phases show it.
    const std::string& TablaTrabajo() const { return tabla_; }

    ui::Label& MLBLTitulo = add<ui::Label>("MLBLTitulo");
    ui::Label& MLBLAguarde = add<ui::Label>("MLBLAguarde");
    ui::Label& MLBLPendientede = add<ui::Label>("MLBLPendientede");
    ui::TextBox& FTXTPendientede = add<ui::TextBox>("FTXTPendientede");
    ui::Label& MLBLPara = add<ui::Label>("MLBLPara");
    ui::TextBox& FTXTPara = add<ui::TextBox>("FTXTPara");
    ui::Label& MLBLComercializacion = add<ui::Label>("MLBLComercializacion");
    ui::TextBox& FTXTComercializacion = add<ui::TextBox>("FTXTComercializacion");
    ui::Label& MLBLRubro = add<ui::Label>("MLBLRubro");
    ui::TextBox& FTXTRubroInicial = add<ui::TextBox>("FTXTRubroInicial");
    ui::TextBox& FTXTRubroFinal = add<ui::TextBox>("FTXTRubroFinal");
    ui::Label& MLBLArticulo = add<ui::Label>("MLBLArticulo");
    ui::IntegerBox& FPLIArticuloDesde = add<ui::IntegerBox>("FPLIArticuloDesde");
    ui::IntegerBox& FPLIArticuloHasta = add<ui::IntegerBox>("FPLIArticuloHasta");
    ui::Label& MLBLCuentaDesde = add<ui::Label>("MLBLCuentaDesde");
    ui::IntegerBox& FPLIUENProductorDesde = add<ui::IntegerBox>("FPLIUENProductorDesde");
    ui::IntegerBox& FPLICodigoProductorDesde = add<ui::IntegerBox>("FPLICodigoProductorDesde");
    ui::Label& MLBLCuentaHasta = add<ui::Label>("MLBLCuentaHasta");
    ui::IntegerBox& FPLIUENProductorHasta = add<ui::IntegerBox>("FPLIUENProductorHasta");
    ui::IntegerBox& FPLICodigoProductorHasta = add<ui::IntegerBox>("FPLICodigoProductorHasta");
    ui::Label& MLBLVendedorDesde = add<ui::Label>("MLBLVendedorDesde");
    ui::IntegerBox& FPLIUenVendedorDesde = add<ui::IntegerBox>("FPLIUenVendedorDesde");
    ui::IntegerBox& FPLICodigoVendedorDesde = add<ui::IntegerBox>("FPLICodigoVendedorDesde");
    ui::Label& MLBLVendedorHasta = add<ui::Label>("MLBLVendedorHasta");
    ui::IntegerBox& FPLIUenVendedorHasta = add<ui::IntegerBox>("FPLIUenVendedorHasta");
    ui::IntegerBox& FPLICodigovendedorhasta = add<ui::IntegerBox>("FPLICodigovendedorhasta");
    ui::Label& MLBLFechaPrevista = add<ui::Label>("MLBLFechaPrevista");
    ui::DateBox& FPDTFechadesde = add<ui::DateBox>("FPDTFechadesde");
    ui::DateBox& FPDTFechahasta = add<ui::DateBox>("FPDTFechahasta");
    ui::Label& MLBLInformacion = add<ui::Label>("MLBLInformacion");
    ui::ProgressBar& prbProgreso = add<ui::ProgressBar>("prbProgreso");
    ui::TextBox& Ingreso = add<ui::TextBox>("Ingreso");

  private:
    void Form_Activate();
    void Ingreso_GotFocus();
    void Fase(const std::string& texto);
    void Avanzar(int fila);
    bool Generar();
    void LeerListado(db::RecordSet& rs);
    bool Volcar(int filas);

    data::Session& s_;
    // The normalised request: what is pending ("R", "F", "C"), the order code ("NP", "NV"), the trading
    // kind ("T" all) and the kind code of the rows (1 to 6, 0 for none).
    std::string letra_, lado_, comercializacion_, tabla_;
    std::int16_t tipo_ = 0;
    db::Params argumentos_;
    bool generado_ = false;
    // The connection of the work table while it is filled and netted; the save then runs on it.
    data::ConexionADO trabajo_;
};

}  // namespace vouchers
