#pragma once
// "Rechazo de Cheques/Cupones": the rejection of a cheque, electronic cheque or card coupon that the
// company had deposited or delivered (a carátula of movement class 17, voucher type "RZ", with one
// value line and its imputation lines). Its tabs: "Ingreso" (the account that had handed the value in,
// re-debited), "Salida" (the account it had been delivered to, credited back), "Cuenta Bancaria" (the
// company's bank account) and "Totales".
//
// The caller picks the mode in `Action` (1 a new rejection, 3 the deletion of a stored one, 4 its view;
// any other value loads nothing), sets `primeractivacion`, the carátula key (`GI_Cla_CAR_SUCURSAL`,
// `GL_Cla_CAR_CARATULA`) and `TABLA` (the form whose "SFRMFondo" is refreshed on leaving), and shows it
// modally; Salir hides it and the caller unloads it. Every caller of this program opens it in view mode;
// entry and deletion are the same form. The deletion holds the lock "CARATULAS" of the carátula, a new
// rejection the lock "IEDOCUMENTOS" of the chosen value; each key is emptied the moment its lock is given
// back, so nothing is released twice.
//
// Files: IEMFRMRechazosCheques.cpp the screen, the first activation per mode, the load of a stored
// rejection (LlenarForm, the openers, LlenarEncabezado, LlenarCuerpo, the deletion lock), the value-class
// combo, HabilitarEncabezado, Reinicializar, CerrarCursores, Salir, Rehacer, the keys, "Cot." and
// "&Observaciones"; IEMFRMRechazosCheques_Campos.cpp the numbered field loader LlenarCampo (fields 1 to
// 97: the header, the two sides, the bank account and the totals); IEMFRMRechazosCheques_Solapas.cpp the
// tab list, LlenarSolapa, the tab events, the grouping combos and HabilitarSolapa / DeshabilitarSolapa;
// IEMFRMRechazosCheques_Validacion.cpp the field checks, the check before a save or a deletion, the save
// button and the header's handlers; IEMFRMRechazosCheques_Cheque.cpp the value taken with its lock;
// IEMFRMRechazosCheques_Lados.cpp the sides' events; IEMFRMRechazosCheques_Grabar.cpp the posting and
// the deletion (the posting's record filled once at "Grabar"); posting/GrabarRechazo.h the posting
// from that record, with no form; LectorRechazo.h the rejection's reads.
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "treasury/rejection/posting/GrabarRechazo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace treasury::rejection {

// The tabs, numbered from 1 as the forms library counts them.
namespace solapa {
inline constexpr int Ingreso = 1, Salida = 2, CuentaBancaria = 3, Totales = 4, Cantidad = 4;
}

class IEMFRMRechazosCheques : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMRechazosCheques(data::Session& s);
    ~IEMFRMRechazosCheques() override;

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_CARATULA = 0;
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The stored rejection and the lookups (CerrarCursores closes them all).
    data::Recordset PR_Mae_Caratulas, PR_Det_Valores, PR_Det_DetImpCaratula;
    data::Recordset PR_Aux_Documento, PR_Aux_Banco, PR_Aux_BancoCuenta, PR_Aux_Operador, PR_Aux_CuentaIng,
        PR_Aux_CuentaEgr, PR_Aux_CaratulaIng, PR_Aux_CaratulaEgr, PR_Aux_CodDebitoIng, PR_Aux_CodCreditoEgr,
        PR_Aux_MonedaIng, PR_Aux_MonedaEgr, PR_Aux_TipComprobante, PR_Aux_CodComprobante, PR_Aux_DocContable;

    // The rejection's state.
    std::int16_t SucursalComprobante = 0;
    std::int16_t GrupoOperador = 0, CodigoOperador = 0;
    db::DateTime FechaIngreso;
    std::string TipoComprobante, CodigoComprobante, DocContable;
    std::string TextoObservaciones;
    std::string ClaveBloqueoCaratula, ClaveBloqueoDocumento;
    std::string TablaMaestro;
    bool HabilitaClickSolapas = false;
    bool RecienGrabado = false;
    bool TieneImputaciones = false;
    // The number FtxtCheque held when it got the focus: leaving it unchanged reads nothing again.
    std::string ChequeAlEntrar;

    // The posting's state (IEMFRMRechazosCheques_Grabar.cpp): the save's 0/1/2 and the numbers it took
    // (the entry 0 when the branch numbers none).
    std::uint8_t EstadoTransaccion = 0;
    std::int32_t NumeroCaratula = 0, NumeroAsiento = 0;

    // The header.
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblOperador = add<ui::Label>("MlblOperador");
    ui::TextBox& FtxtOperador = add<ui::TextBox>("FtxtOperador");
    ui::Label& MlblCaja = add<ui::Label>("MlblCaja");
    ui::IntegerBox& FintCaja = add<ui::IntegerBox>("FintCaja");
    ui::Label& MlblFechaCaja = add<ui::Label>("MlblFechaCaja");
    ui::MaskBox& FmskFechaCaja = add<ui::MaskBox>("FmskFechaCaja", "##/##/####");
    ui::Label& MlblUenRechazo = add<ui::Label>("MlblUenRechazo");
    ui::IntegerBox& FintUenRechazo = add<ui::IntegerBox>("FintUenRechazo");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblRechazo = add<ui::Label>("MlblRechazo");
    ui::IntegerBox& FintRechazo = add<ui::IntegerBox>("FintRechazo");
    ui::TextBox& FtxtEliminado = add<ui::TextBox>("FtxtEliminado");
    ui::Label& MlblClaseValor = add<ui::Label>("MlblClaseValor");
    ui::ComboBox& McboClaseValor = add<ui::ComboBox>("McboClaseValor");
    ui::Label& MlblBanco = add<ui::Label>("MlblBanco");
    ui::IntegerBox& FintBanco = add<ui::IntegerBox>("FintBanco");
    ui::Button& ScmdAyuBancos = add<ui::Button>("ScmdAyuBancos");
    ui::TextBox& FtxtNombreBanco = add<ui::TextBox>("FtxtNombreBanco");
    ui::Label& MlblCheque = add<ui::Label>("MlblCheque");
    ui::TextBox& FtxtCheque = add<ui::TextBox>("FtxtCheque");
    ui::Button& ScmdAyuCheques = add<ui::Button>("ScmdAyuCheques");
    ui::Label& MlblMoneda = add<ui::Label>("MlblMoneda");
    ui::IntegerBox& FintMoneda = add<ui::IntegerBox>("FintMoneda");
    ui::TextBox& Ftxtmonedacheque = add<ui::TextBox>("Ftxtmonedacheque");
    ui::Label& MlblTotalMoneda = add<ui::Label>("MlblTotalMoneda");
    ui::DecimalBox& FdblTotalMoneda = add<ui::DecimalBox>("FdblTotalMoneda", 2);
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblTotalPesos = add<ui::Label>("MlblTotalPesos");
    ui::DecimalBox& FdblTotalPesos = add<ui::DecimalBox>("FdblTotalPesos", 2);
    ui::Label& MlblOrigencheque = add<ui::Label>("MlblOrigencheque");
    ui::TextBox& FtxtOrigencheque = add<ui::TextBox>("FtxtOrigencheque");
    ui::TextBox& Ftxtclasecheque = add<ui::TextBox>("Ftxtclasecheque");
    ui::Label& MlblFechaIngreso = add<ui::Label>("MlblFechaIngreso");
    ui::MaskBox& FmskFechaIngreso = add<ui::MaskBox>("FmskFechaIngreso", "##/##/####");
    ui::Label& MlblComision = add<ui::Label>("MlblComision");
    ui::DecimalBox& FdblComision = add<ui::DecimalBox>("FdblComision", 2);
    ui::Label& MlblValoresTotal = add<ui::Label>("MlblValoresTotal");
    ui::DecimalBox& FdblValoresTotal = add<ui::DecimalBox>("FdblValoresTotal", 2);
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");

    ui::TabControl& Stabsolapas = add<ui::TabControl>("Stabsolapas", solapa::Cantidad);

    // One side of the rejection ("Ingreso" fields 25 to 47, "Salida" 48 to 70): the document the value
    // came in or went out by, the account and its debit or credit note.
    struct Lado {
        int primerCampo;
        const char* afectacion;   // the stored line's side: "D" (Ingreso), "H" (Salida)
        const char* sucursalDoc;  // the value's columns of that document
        const char* caratulaDoc;
        const char* entregadoDoc;
        data::Recordset& caratula;
        data::Recordset& cuenta;
        data::Recordset& codigo;
        data::Recordset& moneda;
        ui::Frame& marco;
        ui::Label& etiquetaDocumento;
        ui::IntegerBox& sucursal;
        ui::TextBox& nombreSucursal;
        ui::TextBox& comprobante;
        ui::MaskBox& fecha;
        ui::MaskBox& codComp;
        ui::TextBox& nombreCodComp;
        ui::TextBox& referencia;
        ui::Label& etiquetaCuenta;
        ui::IntegerBox& uenCuenta;
        ui::IntegerBox& codigoCuenta;
        ui::Button& ayudaCuenta;
        ui::TextBox& nombreCuenta;
        ui::Label& etiquetaNota;
        ui::MaskBox& codNota;
        ui::Button& ayudaNota;
        ui::TextBox& nombreNota;
        ui::Label& etiquetaAgrupacion;
        ui::ComboBox& agrupacion;
        ui::Label& etiquetaDetalle;
        ui::TextBox& detalle;
        ui::Label& etiquetaVencimiento;
        ui::MaskBox& vencimiento;
        ui::Label& etiquetaMoneda;
        ui::IntegerBox& codigoMoneda;
        ui::Button& ayudaMoneda;
        ui::TextBox& nombreMoneda;
        ui::DecimalBox& cambio;
        ui::Label& etiquetaImporte;
        ui::DecimalBox& importe;
    };

    // "Ingreso"
    ui::Frame& SfrmIngreso = addTo<ui::Frame>(pagina(solapa::Ingreso), "SfrmIngreso");
    Lado LadoIngreso = lado(
        SfrmIngreso, 25, "D", "Ing", "DOC_ING_SUCURSAL", "DOC_ING_CARATULA", "DOC_ING_ENTREGADOPOR",
        PR_Aux_CaratulaIng, PR_Aux_CuentaIng, PR_Aux_CodDebitoIng, PR_Aux_MonedaIng,
        {"FmskCodDebitoIng", "ScmdAyuDebitoIng", "FtxtNombreDebitoIng", "McboAgrupacionIng",
         "FtxtDetalleDebitoIng", "FmskVenDebIng", "FintMonedadebautIng", "ScmdAyuMonedadebautIng",
         "FtxtMonedadebautIng", "FdblcambiodebautIng", "FdbldebitoautomaticoIng", "FtxtNombreCuentaIng"});
    // "Salida"
    ui::Frame& SfrmEgreso = addTo<ui::Frame>(pagina(solapa::Salida), "SfrmEgreso");
    Lado LadoSalida = lado(
        SfrmEgreso, 48, "H", "Egr", "DOC_SAL_SUCURSAL", "DOC_SAL_CARATULA", "DOC_SAL_ENTREGADOA",
        PR_Aux_CaratulaEgr, PR_Aux_CuentaEgr, PR_Aux_CodCreditoEgr, PR_Aux_MonedaEgr,
        {"FmskCodCreditoEgr", "ScmdAyuCreditoEgr", "FtxtNombreCreditoEgr", "McboAgrupacionEgr",
         "FtxtDetalleCreditoEgr", "FmskVenCreEgr", "FintMonedacreautEgr", "ScmdAyuMonedacreautEgr",
         "FtxtMonedacreautEgr", "FdblcambiocreautEgr", "FdblcreditoautomaticoEgr", "FtxtNombrecuentaEgr"});

    // "Cuenta Bancaria"
    ui::Frame& SfrmCtaBan = addTo<ui::Frame>(pagina(solapa::CuentaBancaria), "SfrmCtaBan");
    ui::Frame& SfrmDeposito = addTo<ui::Frame>(SfrmCtaBan, "SfrmDeposito");
    ui::Label& MlblSucursalCtaBan = addTo<ui::Label>(SfrmDeposito, "MlblSucursalCtaBan");
    ui::IntegerBox& FintSucursalCtaBan = addTo<ui::IntegerBox>(SfrmDeposito, "FintSucursalCtaBan");
    ui::TextBox& FtxtSucursalCtaBan = addTo<ui::TextBox>(SfrmDeposito, "FtxtSucursalCtaBan");
    ui::Label& MlblBoletaCtaBan = addTo<ui::Label>(SfrmDeposito, "MlblBoletaCtaBan");
    ui::TextBox& FtxtBoletaCtaBan = addTo<ui::TextBox>(SfrmDeposito, "FtxtBoletaCtaBan");
    ui::Label& MlblFechaCarCtaBan = addTo<ui::Label>(SfrmDeposito, "MlblFechaCarCtaBan");
    ui::MaskBox& FmskFechaCarCtaBan = addTo<ui::MaskBox>(SfrmDeposito, "FmskFechaCarCtaBan", "##/##/####");
    ui::Label& MlblBancoCtaBan = addTo<ui::Label>(SfrmCtaBan, "MlblBancoCtaBan");
    ui::IntegerBox& FintBancoCtaBan = addTo<ui::IntegerBox>(SfrmCtaBan, "FintBancoCtaBan");
    ui::TextBox& FtxtBancoCtaBan = addTo<ui::TextBox>(SfrmCtaBan, "FtxtBancoCtaBan");
    ui::Label& MlblCtaCteCtaBan = addTo<ui::Label>(SfrmCtaBan, "MlblCtaCteCtaBan");
    ui::TextBox& FtxtCtaCteCtaBan = addTo<ui::TextBox>(SfrmCtaBan, "FtxtCtaCteCtaBan");
    ui::TextBox& FtxtDenCtaCteCtaBan = addTo<ui::TextBox>(SfrmCtaBan, "FtxtDenCtaCteCtaBan");
    ui::Label& MlblVenCtaBan = addTo<ui::Label>(SfrmCtaBan, "MlblVenCtaBan");
    ui::MaskBox& FmskVenCtaBan = addTo<ui::MaskBox>(SfrmCtaBan, "FmskVenCtaBan", "##/##/####");
    ui::Label& MlblMonedaCtaBan = addTo<ui::Label>(SfrmCtaBan, "MlblMonedaCtaBan");
    ui::TextBox& FtxtMonedaCtaBan = addTo<ui::TextBox>(SfrmCtaBan, "FtxtMonedaCtaBan");
    ui::TextBox& FtxtdebcreCtaBan = addTo<ui::TextBox>(SfrmCtaBan, "FtxtdebcreCtaBan");
    ui::DecimalBox& FdbldebcreCtaBan = addTo<ui::DecimalBox>(SfrmCtaBan, "FdbldebcreCtaBan", 2);

    // "Totales": the rows Varios, D/C Cta. Cte., D/C Bancarios, Comisiones and Generales under "Debe",
    // "Haber" and "Neto" (Comisiones has no Haber).
    ui::Frame& SfrmTotales = addTo<ui::Frame>(pagina(solapa::Totales), "SfrmTotales");
    ui::Label& MlblTotalesDebe = addTo<ui::Label>(SfrmTotales, "MlblTotalesDebe");
    ui::Label& MlblTotalesHaber = addTo<ui::Label>(SfrmTotales, "MlblTotalesHaber");
    ui::Label& MlblTotalesNeto = addTo<ui::Label>(SfrmTotales, "MlblTotalesNeto");
    ui::Label& MlblTotalesVarios = addTo<ui::Label>(SfrmTotales, "MlblTotalesVarios");
    ui::DecimalBox& FdblTotalesVariosDebe = total("FdblTotalesVariosDebe");
    ui::DecimalBox& FdblTotalesVariosHaber = total("FdblTotalesVariosHaber");
    ui::DecimalBox& FdblTotalesVariosNeto = total("FdblTotalesVariosNeto");
    ui::Label& MlblTotalesDCCtaCte = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCCtaCte");
    ui::DecimalBox& FdblTotalesDCCtaCteDebe = total("FdblTotalesDCCtaCteDebe");
    ui::DecimalBox& FdblTotalesDCCtaCteHaber = total("FdblTotalesDCCtaCteHaber");
    ui::DecimalBox& FdblTotalesDCCtaCteNeto = total("FdblTotalesDCCtaCteNeto");
    ui::Label& MlblTotalesDCBancarios = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCBancarios");
    ui::DecimalBox& FdblTotalesDCBancariosDebe = total("FdblTotalesDCBancariosDebe");
    ui::DecimalBox& FdblTotalesDCBancariosHaber = total("FdblTotalesDCBancariosHaber");
    ui::DecimalBox& FdblTotalesDCBancariosNeto = total("FdblTotalesDCBancariosNeto");
    ui::Label& MlblTotalesComisiones = addTo<ui::Label>(SfrmTotales, "MlblTotalesComisiones");
    ui::DecimalBox& FdblTotalesComisionesDebe = total("FdblTotalesComisionesDebe");
    ui::DecimalBox& FdblTotalesComisionesNeto = total("FdblTotalesComisionesNeto");
    ui::Label& MlblTotalesGen = addTo<ui::Label>(SfrmTotales, "MlblTotalesGen");
    ui::DecimalBox& FdblTotalesGenDebe = total("FdblTotalesGenDebe");
    ui::DecimalBox& FdblTotalesGenHaber = total("FdblTotalesGenHaber");
    ui::DecimalBox& FdblTotalesGenNeto = total("FdblTotalesGenNeto");

    // The buttons.
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdObservaciones = add<ui::Button>("ScmdObservaciones");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // The life cycle and the stored rejection (IEMFRMRechazosCheques.cpp).
    void Form_Activate();
    void LlenarForm();
    void AbrirMaestro(int modo, std::int16_t sucursal, std::int32_t caratula);
    void AbrirDetImpCaratula(int modo, std::int16_t sucursal, std::int32_t caratula);
    void AbrirValores(int modo, std::int16_t sucursal, std::int32_t caratula);
    void LlenarEncabezado();
    void LlenarCuerpo();
    void LlenarCamposValor();
    void LlenarComboClaseValor();
    void HabilitarEncabezado();
    void HabilitarSolapas();
    void Reinicializar();
    void CerrarCursores();
    void ScmdGrabar_Click();
    void ScmdGrabar_LostFocus();
    void SCMDSalir_Click();
    void ScmdRehacer_Click();
    void Form_KeyDown(int& tecla, int shift);
    void ScmdCambios_Click();
    void SCMDObservaciones_Click();

    // The numbered field loader (IEMFRMRechazosCheques_Campos.cpp). `rs`: the carátula row for the header
    // fields, the entry or exit carátula for 33, 34, 56 and 57 (nullptr: the stored lines), a row for 80
    // (nullptr: the stored lines).
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);

    // The checks (IEMFRMRechazosCheques_Validacion.cpp): true when the field passes; a refusal has shown
    // its message and put the focus back on the control.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarForm();
    // The posting (mode 1) or the deletion (mode 3); true when it was committed. A failure has shown its
    // box and left the database as it was.
    bool GrabarForm();
    // The posting's record, filled once from the form at "Grabar" (posting/GrabarRechazo.h).
    RechazoAGrabar ArmarRechazoAGrabar();
    void Auditoria(const std::string& operacion);
    // The deletion's steps.
    void BorrarMaestro();
    void BajaCtaCte();
    void RevertirRechazo();
    void FintBanco_LostFocus();
    void ScmdAyuBancos_Click();
    void FdblComision_LostFocus();
    // The value class in force: the one chosen, 2 (a cheque) when none is.
    std::uint8_t ClaseValor() const;

    // The value taken (IEMFRMRechazosCheques_Cheque.cpp).
    void FtxtCheque_LostFocus();
    void ScmdAyuCheques_Click();
    bool CargarCheque();
    std::string TextoReferencia();

    // The tabs (IEMFRMRechazosCheques_Solapas.cpp).
    void InicializarSolapas();
    void LlenarSolapa(int n);
    void Stabsolapas_Click();
    void Stabsolapas_GotFocus();
    void LlenarComboAgrupacionIng();
    void LlenarComboAgrupacionEgr();
    void McboAgrupacionIng_GotFocus();
    void McboAgrupacionEgr_GotFocus();
    void HabilitarSolapa(int n);
    void DeshabilitarSolapa(int n);
    void MarcarSolapaCargada(int n);
    bool EsSolapaCargada(int n) const;

  private:
    ui::TabPage& pagina(int n) { return Stabsolapas.page(n - 1); }
    ui::DecimalBox& total(const char* nombre) { return addTo<ui::DecimalBox>(SfrmTotales, nombre, 2); }
    // The names of a side's note controls, in the order of Lado.
    struct NombresLado {
        const char *codNota, *ayudaNota, *nombreNota, *agrupacion, *detalle, *vencimiento, *codigoMoneda,
            *ayudaMoneda, *nombreMoneda, *cambio, *importe, *nombreCuenta;
    };
    Lado lado(ui::Frame& marco, int primerCampo, const char* afectacion, const char* sufijo,
              const char* sucursalDoc, const char* caratulaDoc, const char* entregadoDoc,
              data::Recordset& caratula, data::Recordset& cuenta, data::Recordset& codigo,
              data::Recordset& moneda, const NombresLado& n);
    void Disenar();
    void DisenarLado(Lado& l);
    void ConectarEventos();
    // A side's fields (first field 25 or 48 plus `desplazamiento` 0 to 22).
    void LlenarCampoLado(Lado& l, int desplazamiento, ui::Control* control, data::Recordset* rs);
    // The stored line of the side that the fields after 33 (56) read, when the set stands on one.
    bool LineaDelLado(const Lado& l) const;
    void LlenarTotal(int campo, ui::Control* control);
    void LlenarComboAgrupacion(Lado& l);
    void AgrupacionGotFocus(Lado& l);
    void ValoresNuevoRechazo();
    void ConectarValidacion();
    void ConectarCheque();
    std::string FallaCampo(int campo, ui::Control& control, const std::string& etiqueta);
    std::string FallaCampoLado(Lado& l, int desplazamiento, ui::Control& control,
                               const std::string& etiqueta);
    std::string FallaVencimiento(Lado& l);
    std::string FallaRegularizacion();
    std::string FallaPop(Lado& l, const char* concepto, const char* letra);
    bool ValidarLado(Lado& l);
    bool Encabezado(ui::Control& control, int campo, const char* etiqueta);
    void IrASolapa(int n);
    void RecalcularTotales();
    void TotalNota(Lado& l);
    std::optional<db::DateTime> FechaIngresoTipeada();
    static bool CuentaFijada(const Lado& l);
    void VolverACheque(const std::string& mensaje);
    bool BloquearCheque();
    void TomarLado(Lado& l, int n, bool aplica);
    void LimpiarNota(Lado& l, bool habilitar);
    ui::Control* ControlCtaBan(int campo);
    // The sides' events (IEMFRMRechazosCheques_Lados.cpp).
    void ConectarLados();
    void SeguirSolapa();
    bool EventoLado(Lado& l, ui::Control& control, int campo, const char* etiqueta, ui::Control* ayuda);
    void EstadoPorCuenta(Lado& l);
    void EstadoPorNota(Lado& l);
    void CodigoCuenta_LostFocus(Lado& l);
    void AyudaCuenta_Click(Lado& l);
    void CodigoNota_LostFocus(Lado& l);
    void AyudaNota_Click(Lado& l);
    void Detalle_LostFocus(Lado& l);
    void CambioMoneda(Lado& l);
    void Moneda_LostFocus(Lado& l);
    void AyudaMoneda_Click(Lado& l);
    void LiberarBloqueos();
    // The deletion inside its transaction (IEMFRMRechazosCheques_Grabar.cpp).
    bool Borrar();
    bool Ing() const;
    bool Sal() const;
    bool Boleta() const;
    NotaRechazo ArmarNota(Lado& l, bool ingreso);
    AuditoriaRechazo ArmarAuditoria();
    std::int16_t NumeroCaja(const ui::Edit& caja) const;
    bool edicion() const { return Action == 1; }

    data::Session& s_;
};

}  // namespace treasury::rejection
