#pragma once
// "Depósitos Bancarios": the bank deposit (movement class 15, voucher "MB.BD"). Values of one cash desk
// (cash, customers' cheques, card coupons) go into one bank account on a deposit slip.
//
// The caller picks the mode in `Action` (1 a new deposit, 3 the deletion of a stored one, 4 its view),
// sets `primeractivacion`, the carátula key (`GI_Cla_CAR_SUCURSAL`, `GL_Cla_CAR_CARATULA`) and `TABLA`,
// and shows it modally; Salir hides it and the caller unloads it. The deletion holds the carátula's lock
// "CARATULAS" from the load to the exit; the cheques picked into the grid hold their "IEDOCUMENTOS" locks
// (column 26) until their row is deleted, the form is reset or left.
//
// Files: IEMFRMDepositosBan.cpp the screen, the first activation per mode, Reinicializar,
// LimpiarFormulario, the buttons and the keys; IEMFRMDepositosBan_Campos.cpp the numbered field loader
// and the load of a stored deposit; IEMFRMDepositosBan_Encabezado.cpp the header's checks, leave and
// enter handlers, lookups and the slip numerator; IEMFRMDepositosBan_Valores.cpp the values grid and the
// portfolio pick; IEMFRMDepositosBan_Grabar.cpp the save button and the records it hands the save;
// IEMFRMDepositosBan_Impresion.cpp the slip's printing.
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/BotonesDocumento.h"
#include "documents/ColumnasCaratula.h"
#include "documents/GrillaDocumento.h"
#include "documents/SeleccionCuotas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "reports/ReportesFormulario.h"
#include "treasury/deposits/posting/GrabarDeposito.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace documents {
class GrillaValores;
struct CarteraCheques;
}  // namespace documents
namespace reports {
struct Reportes;
}

namespace treasury::deposits {

namespace colvalores = documents::colvalores;
// The grid's column of the amount in the account's currency.
inline constexpr int kColumnaImporteMoneda = 22;

class IEMFRMDepositosBan : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMDepositosBan(data::Session& s);
    ~IEMFRMDepositosBan() override;

    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_CARATULA = 0;
    std::string FI_Observaciones;
    // The report output (the menu's or a test's; the form's own without one).
    reports::Reportes* Reportes = nullptr;
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    data::Recordset PR_Mae_Caratulas, PR_Det_Valores;
    data::Recordset PR_Operadores, PR_Cajas, PR_Bancos, PR_BancosCuenta, PR_Monedas, PR_TipComprobante,
        PR_CodComprobante, PR_DocContable, PR_ClaseValor;

    std::int16_t LOC_Sucursal = 0;
    std::int16_t LOC_GrupoOperador = 0, LOC_CodigoOperador = 0;
    std::string LOC_TipoComprobante, LOC_CodigoComprobante, LOC_DocContable;
    db::DateTime LOC_FechaIngreso;
    std::int16_t LOC_MonedaCuenta = 0;
    std::int32_t LOC_BoletaReservada = 0;
    std::string LOC_ClaveBloqueo;
    std::string LOC_TablaCaratulas;
    bool LOC_OmitirSalidaGrabar = false;
    // The save's own state: the carátula and entry of the deposit saved or printed (-1 while the entry
    // is pending, 0 when the branch numbers none) and the save's 0/1/2 state.
    std::int32_t LOC_Caratula = 0, LOC_Asiento = 0;
    std::uint8_t LOC_EstadoGrabacion = 0;

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblUen = add<ui::Label>("MlblUen");
    ui::IntegerBox& FintUenDeposito = add<ui::IntegerBox>("FintUenDeposito");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblCaratula = add<ui::Label>("MlblCaratula");
    ui::IntegerBox& FintCaratula = add<ui::IntegerBox>("FintCaratula");
    ui::Label& MlblOperador = add<ui::Label>("MlblOperador");
    ui::TextBox& FtxtOperador = add<ui::TextBox>("FtxtOperador");
    ui::Label& MlblFechaCaja = add<ui::Label>("MlblFechaCaja");
    ui::MaskBox& FmskFechaCaja = add<ui::MaskBox>("FmskFechaCaja", "##/##/####");
    ui::Label& MlblCaja = add<ui::Label>("MlblCaja");
    ui::IntegerBox& FintCaja = add<ui::IntegerBox>("FintCaja");
    ui::Button& ScmdAyuCaja = add<ui::Button>("ScmdAyuCaja");
    ui::TextBox& FtxtCaja = add<ui::TextBox>("FtxtCaja");
    ui::Label& MlblBanco = add<ui::Label>("MlblBanco");
    ui::IntegerBox& FintBanco = add<ui::IntegerBox>("FintBanco");
    ui::Button& ScmdAyuBancos = add<ui::Button>("ScmdAyuBancos");
    ui::TextBox& FtxtNombreBanco = add<ui::TextBox>("FtxtNombreBanco");
    ui::Label& MlblCuentaBanco = add<ui::Label>("MlblCuentaBanco");
    ui::TextBox& FtxtCuentaBanco = add<ui::TextBox>("FtxtCuentaBanco");
    ui::Button& ScmdAyuCuentaBanco = add<ui::Button>("ScmdAyuCuentaBanco");
    ui::Label& MlblMoneda = add<ui::Label>("MlblMoneda");
    ui::TextBox& FtxtMoneda = add<ui::TextBox>("FtxtMoneda");
    ui::Label& MlblBoleta = add<ui::Label>("MlblBoleta");
    ui::TextBox& FtxtBoletaDeposito = add<ui::TextBox>("FtxtBoletaDeposito");
    ui::Label& MlblFechaIngreso = add<ui::Label>("MlblFechaIngreso");
    ui::MaskBox& FmskFechaIngreso = add<ui::MaskBox>("FmskFechaIngreso", "##/##/####");
    ui::Label& MlblClearing = add<ui::Label>("MlblClearing");
    ui::IntegerBox& FintClearing = add<ui::IntegerBox>("FintClearing");
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Label& MlblImprime = add<ui::Label>("MlblImprime");
    ui::ComboBox& McboImprime = add<ui::ComboBox>("McboImprime");
    ui::TextBox& FtxtEliminado = add<ui::TextBox>("FtxtEliminado");
    ui::Grid& SsprValores = add<ui::Grid>("SsprValores");
    ui::Button& ScmdCarteraCheque = add<ui::Button>("ScmdCarteraCheque");
    ui::Label& MlblValoresTotal = add<ui::Label>("MlblValoresTotal");
    ui::DecimalBox& FdblValoresTotal = add<ui::DecimalBox>("FdblValoresTotal", 2);
    ui::Label& MlblValoresTotalMoneda = add<ui::Label>("MlblValoresTotalMoneda");
    ui::DecimalBox& FdblValoresTotalMoneda = add<ui::DecimalBox>("FdblValoresTotalMoneda", 2);
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdObservaciones = add<ui::Button>("ScmdObservaciones");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // The life cycle (IEMFRMDepositosBan.cpp).
    void Form_Activate();
    void Reinicializar();
    void LimpiarFormulario();
    void CerrarCursores();
    void ScmdGrabar_Click();
    void ScmdGrabar_LostFocus();
    void ScmdRehacer_Click();
    void ScmdSalir_Click();
    void ScmdListar_Click();
    void ScmdObservaciones_Click();
    void ScmdCambios_Click();
    void Form_KeyDown(int& tecla, int shift);

    // The numbered fields and the stored deposit (IEMFRMDepositosBan_Campos.cpp); `rs` the stored
    // carátula, nullptr for the form's lookups.
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);
    void LlenarForm();
    void AbrirMaestro(int modo, std::int16_t sucursal, std::int32_t caratula);
    void LlenarEncabezado();

    // The header (IEMFRMDepositosBan_Encabezado.cpp): the numbered checks (7, 11, 14, 15, 16, 18, 19,
    // 20, 22, 24), true when the field passes, the message shown otherwise; the whole check.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarForm();
    void FintCaja_LostFocus();
    void FintBanco_LostFocus();
    void FtxtCuentaBanco_LostFocus();
    void FtxtBoletaDeposito_GotFocus();
    void FtxtReferencia_GotFocus();
    void ScmdAyuCaja_Click();
    void ScmdAyuBancos_Click();
    void ScmdAyuCuentaBanco_Click();

    // The save (IEMFRMDepositosBan_Grabar.cpp): the records of a new deposit taken from the form once
    // (its header's values, the rows as typed, the journal entry's header), then the save from them.
    documents::ResultadoGrabacion GrabarForm();
    DepositoAGrabar ArmarDepositoAGrabar();
    documents::CabeceraCaratula CabeceraGrabacion();
    AsientoDepositoAGrabar AsientoGrabacion();
    // The deletion (Action 3): the confirmation, then the transaction from the deposit's key and value
    // rows; the cheques back in the cash desk.
    documents::ResultadoGrabacion GrabarBaja();

    // The slip (IEMFRMDepositosBan_Impresion.cpp): "BoletaDeposito.rpt" on the deposit's listing copy.
    void Impresiones();
    void ImprimirMaestro();
    void SsprValores_ImprimirDetalle();
    long CopiasImpresion() const;

    // The values grid (IEMFRMDepositosBan_Valores.cpp).
    void SsprValores_InicializarSpread();
    void SsprValores_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprValores_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    treasury::ResultadoValorGrilla SsprValores_AbrirDialogo(int fila, std::uint8_t modo);
    void ScmdCarteraCheque_Click();
    // The portfolio pick of one class (0: any); false when nothing was chosen or no account is chosen.
    bool SeleccionarCartera(std::uint8_t clase);
    bool AgregarChequeCartera(int n, const documents::RespuestaSeleccion& r);

    documents::GrillaDocumento& Grilla() { return *grilla_; }
    documents::GrillaValores& Valores() { return *valores_; }
    forms::DefinicionTabla& Tabla();

  private:
    void Disenar();
    void ConectarEventos();
    void ConectarEncabezado();
    void ConectarValores();
    void ValoresNuevoDeposito();
    void EnfocarNuevoDeposito();
    void AbrirComprobante();
    // The deposit account's row (bank and account of the header); a failed read raises.
    void AbrirCuentaBancaria();
    std::string FallaCampo(int campo, const std::string& etiqueta);
    std::string FallaTotal();
    // A lost focus to check: the save's exit and the field's own lookup take it unchecked.
    bool Omitir(ui::Control& control, ui::Control* ayuda = nullptr);
    documents::CarteraCheques Cartera(std::uint8_t clase);
    bool edicion() const { return Action == 1; }
    std::int16_t SucursalEncabezado() const;
    reports::Reportes& reportes();
    // The posted rows: the grid's data rows less an empty last one.
    int FilasGrabar();

    data::Session& s_;
    std::unique_ptr<documents::GrillaDocumento> grilla_;
    std::unique_ptr<documents::GrillaValores> valores_;
    reports::ReportesFormulario reportesPropios_;
};

}  // namespace treasury::deposits
