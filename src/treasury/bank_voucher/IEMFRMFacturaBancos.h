#pragma once
// "Comprobantes Bancarios": a bank's own voucher on one of the company's bank accounts (charges,
// interest, taxes, VAT and perceptions), stored as a received voucher of type "MB" in IETERCEROSCOM
// with its accounting lines in IETERCEROSCOMIMP, under an order number of the branch.
//
// The caller picks the mode in `Action` (1 a new bank voucher, 3 the deletion of a stored one, 4 its
// view; any other value loads nothing), sets `primeractivacion`, the voucher's key (`GI_Cla_CAR_SUCURSAL`,
// `GL_Cla_CAR_COMPROBA`) and `TABLA` (the form whose "SFRMFondo" is refreshed on leaving), and shows it
// modally; Salir hides it and the caller unloads it. The journal-entry forms open it in view mode. The
// deletion holds the lock "IETERCEROSCOM" of the voucher (13-character key), emptied the moment it is
// given back, so nothing is released twice.
//
// Files: IEMFRMFacturaBancos.cpp the screen, the first activation per mode, the load of a stored voucher
// (LlenarForm, AbrirMaestro, the deletion lock), Reinicializar, HabilitarEncabezado, HabilitarCuerpo,
// CerrarCursores, Salir, Rehacer, the keys and "Cot."; IEMFRMFacturaBancos_Campos.cpp the numbered field
// loader LlenarCampo (fields 1 to 40), LlenarEncabezado, LlenarCuerpo and LlenarComboIva;
// IEMFRMFacturaBancos_Grilla.cpp the accounting grid (definition, stored lines, row filler, row
// completion, its editing on the accounting grids' engine); IEMFRMFacturaBancos_Validacion.cpp the line
// checks, the field checks, ValidarForm and the header's events; IEMFRMFacturaBancos_Encabezado.cpp the
// concept, bank, bank account and postal-code lookups; LectorFacturaBancos.h the form's reads. The save:
// IEMFRMFacturaBancos_Grabar.cpp
// "&Aceptar", GrabarForm (entry and deletion in one transaction), the audit row and the removals;
// IEMFRMFacturaBancos_Grabacion.cpp the stored header and lines; IEMFRMFacturaBancos_CtaCteBancaria.cpp
// the bank current-account lines (by posting/DesgloseBancario.h); IEMFRMFacturaBancos_Asiento.cpp the
// journal entry; IEMFRMFacturaBancos_Retenciones.cpp the perceptions' register lines: each as the
// posting's record takes it, posted by posting/GrabarFacturaBancos.h with no form.
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/BotonesDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/LineasTerceros.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "treasury/bank_voucher/posting/GrabarFacturaBancos.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace treasury::bank_voucher {

// The grid's columns: the accounting grids' (documents::col) and the VAT rate.
namespace colfb {
using namespace documents::col;
inline constexpr int PorcIva = documents::kColPorcIva, Cantidad = 23;
}  // namespace colfb

// "Tipo Movimiento :" item data: the movement class of the voucher.
namespace movimiento {
inline constexpr long Factura = 1, NotaCredito = 2, NotaDebito = 3;
}

class IEMFRMFacturaBancos : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMFacturaBancos(data::Session& s);
    ~IEMFRMFacturaBancos() override;

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_COMPROBA = 0;
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The stored voucher and the lookups (CerrarCursores closes them all).
    data::Recordset PR_Mae_ComprobTerceros, PR_Det_DCContabilidad;
    data::Recordset PR_Aux_TipComprobante, PR_Aux_CodComprobante, PR_Aux_CodComprobanteSuc,
        PR_Aux_DocContable, PR_Aux_CodigoPostal, PR_Aux_Banco, PR_Aux_BancoCuenta, PR_Aux_ConContable,
        PR_Aux_PlanCuenta;

    // The voucher's state.
    std::int16_t SucursalComprobante = 0;
    std::string TipoComprobante, CodigoComprobante, DocContable;
    std::int16_t MonedaComprobante = 0;
    std::int32_t CodigoPostalInterno = 0;
    db::Currency AlicuotaIvaGeneral, AlicuotaIvaRni;
    std::string ModoIvaRni = "1";
    std::string ClaveBloqueo;
    std::int32_t NumeroPropuesto = 0;
    std::string ConceptoAnterior, BancoAnterior, CuentaBancariaAnterior;
    std::int16_t TipoMovimientoAnterior = 0;
    std::string TablaMaestro;

    // The screen, top to bottom.
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblFechaTrabajo = add<ui::Label>("MlblFechaTrabajo");
    ui::MaskBox& FmskFechaTrabajo = add<ui::MaskBox>("FmskFechaTrabajo", "##/##/####");
    ui::Label& MlblUen = add<ui::Label>("MlblUen");
    ui::IntegerBox& FintUenCompro = add<ui::IntegerBox>("FintUenCompro");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblOrden = add<ui::Label>("MlblOrden");
    ui::IntegerBox& FintOrden = add<ui::IntegerBox>("FintOrden");
    ui::Label& MlblFacturaa = add<ui::Label>("MlblFacturaa");
    ui::ComboBox& McboFacturaa = add<ui::ComboBox>("McboFacturaa");
    ui::Label& MlblTipoMovimiento = add<ui::Label>("MlblTipoMovimiento");
    ui::ComboBox& McboTipoMovimiento = add<ui::ComboBox>("McboTipoMovimiento");
    ui::Label& MlblConcepto = add<ui::Label>("MlblConcepto");
    ui::MaskBox& FmskConcepto = add<ui::MaskBox>("FmskConcepto", "AA.AAAAA");
    ui::Button& ScmdAyuConcepto = add<ui::Button>("ScmdAyuConcepto");
    ui::TextBox& FtxtNombreConcepto = add<ui::TextBox>("FtxtNombreConcepto");
    ui::Label& MlblBanco = add<ui::Label>("MlblBanco");
    ui::IntegerBox& FintBanco = add<ui::IntegerBox>("FintBanco");
    ui::Button& ScmdAyuBanco = add<ui::Button>("ScmdAyuBanco");
    ui::TextBox& FtxtBanco = add<ui::TextBox>("FtxtBanco");
    ui::Label& MlblCuentaBanco = add<ui::Label>("MlblCuentaBanco");
    ui::TextBox& FtxtCuentaBanco = add<ui::TextBox>("FtxtCuentaBanco");
    ui::Button& ScmdAyuCuentaBanco = add<ui::Button>("ScmdAyuCuentaBanco");
    ui::TextBox& Ftxtnombrectabanco = add<ui::TextBox>("Ftxtnombrectabanco");
    ui::Label& MlblDomicilio = add<ui::Label>("MlblDomicilio");
    ui::TextBox& FtxtDomicilio = add<ui::TextBox>("FtxtDomicilio");
    ui::Label& MlblLocalidad = add<ui::Label>("MlblLocalidad");
    ui::TextBox& FtxtCodigoPostal = add<ui::TextBox>("FtxtCodigoPostal");
    ui::Button& ScmdAyuCodigoPostal = add<ui::Button>("ScmdAyuCodigoPostal");
    ui::TextBox& FtxtLocalidad = add<ui::TextBox>("FtxtLocalidad");
    ui::Label& MlblIva = add<ui::Label>("MlblIva");
    ui::ComboBox& McboIva = add<ui::ComboBox>("McboIva");
    ui::Label& MlblCuit = add<ui::Label>("MlblCuit");
    ui::MaskBox& FmskCuit = add<ui::MaskBox>("FmskCuit", "##-########-#");
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::TextBox& FtxtMoneda = add<ui::TextBox>("FtxtMoneda");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblLetra = add<ui::Label>("MlblLetra");
    ui::TextBox& FtxtLetra = add<ui::TextBox>("FtxtLetra");
    ui::Label& MlblSucursal = add<ui::Label>("MlblSucursal");
    ui::IntegerBox& FintSucursal = add<ui::IntegerBox>("FintSucursal");
    ui::Label& MlblComprobante = add<ui::Label>("MlblComprobante");
    ui::TextBox& FtxtComprobante = add<ui::TextBox>("FtxtComprobante");
    ui::Label& MlblFechaEmision = add<ui::Label>("MlblFechaEmision");
    ui::MaskBox& FmskFechaEmision = add<ui::MaskBox>("FmskFechaEmision", "##/##/####");
    ui::Label& MlblFechaVencimiento = add<ui::Label>("MlblFechaVencimiento");
    ui::MaskBox& FmskFechaVencimiento = add<ui::MaskBox>("FmskFechaVencimiento", "##/##/####");
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Label& MlblDesglose = add<ui::Label>("MlblDesglose");
    ui::ComboBox& McboDesglose = add<ui::ComboBox>("McboDesglose");
    ui::Frame& SfrmDCContabilidad = add<ui::Frame>("SfrmDCContabilidad");
    ui::Grid& SsprDCContabilidad = addTo<ui::Grid>(SfrmDCContabilidad, "SsprDCContabilidad");
    ui::Label& MlblSubtotal = add<ui::Label>("MlblSubtotal");
    ui::DecimalBox& FdblSubtotal = add<ui::DecimalBox>("FdblSubtotal", 2);
    ui::Label& MlblIvaCalculo = add<ui::Label>("MlblIvaCalculo");
    ui::DecimalBox& Fdblivacalculo = add<ui::DecimalBox>("Fdblivacalculo", 2);
    ui::Label& MlblIvaImporte = add<ui::Label>("MlblIvaImporte");
    ui::DecimalBox& Fdbliva = add<ui::DecimalBox>("Fdbliva", 2);
    ui::Label& MlblIvaRni = add<ui::Label>("MlblIvaRni");
    ui::DecimalBox& Fdblivarni = add<ui::DecimalBox>("Fdblivarni", 2);
    ui::Label& MlblFechaIva = add<ui::Label>("MlblFechaIva");
    ui::MaskBox& Fmskfechaiva = add<ui::MaskBox>("Fmskfechaiva", "##/####");
    ui::Label& MlblNoGravado = add<ui::Label>("MlblNoGravado");
    ui::DecimalBox& fdblnogravado = add<ui::DecimalBox>("fdblnogravado", 2);
    ui::Label& MlblIvaPercep = add<ui::Label>("MlblIvaPercep");
    ui::DecimalBox& Fdblivapercep = add<ui::DecimalBox>("Fdblivapercep", 2);
    ui::Label& MlblImpuestos = add<ui::Label>("MlblImpuestos");
    ui::DecimalBox& Fdblimpuestos = add<ui::DecimalBox>("Fdblimpuestos", 2);
    ui::Label& MlblIngBrutos = add<ui::Label>("MlblIngBrutos");
    ui::DecimalBox& Fdblingbrutos = add<ui::DecimalBox>("Fdblingbrutos", 2);
    ui::Label& MlblTotal = add<ui::Label>("MlblTotal");
    ui::DecimalBox& FdblTotalesGenNeto = add<ui::DecimalBox>("FdblTotalesGenNeto", 2);
    ui::Label& MlblTotalMoneda = add<ui::Label>("MlblTotalMoneda");
    ui::DecimalBox& FdblTotalesGenNetoMoneda = add<ui::DecimalBox>("FdblTotalesGenNetoMoneda", 2);
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // The life cycle and the stored voucher (IEMFRMFacturaBancos.cpp).
    void Form_Activate();
    void LlenarForm();
    // Open modes 1 static read-only, 2 and 3 keyset: all read the same row here.
    void AbrirMaestro(int modo, const db::Value& sucursal, const db::Value& idComprobante);
    void Reinicializar();
    void HabilitarEncabezado();
    void HabilitarCuerpo();
    void CerrarCursores();
    void ScmdGrabar_Click();
    void ScmdSalir_Click();
    void ScmdRehacer_Click();
    void Form_KeyDown(int& tecla, int shift);
    void ScmdCambios_Click();

    // The numbered field loader (IEMFRMFacturaBancos_Campos.cpp): `rs` the stored header for the
    // value fields (nullptr: the lookup rows and the form's state).
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);
    void LlenarEncabezado();
    void LlenarCuerpo();
    void LlenarComboIva();
    // The voucher's side by its movement type: "D" (Factura, Nota de Débito), "H" (Nota de Crédito), ""
    // with none chosen.
    std::string AfectacionComprobante() const;

    // The accounting grid (IEMFRMFacturaBancos_Grilla.cpp).
    forms::DefinicionTabla& Tabla();
    void SsprDCContabilidad_InicializarSpread();
    void SsprDCContabilidad_AbrirDetalle(int modo, const db::Value& sucursal, const db::Value& idComprobante);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprDCContabilidad_LlenarFila(int fila);
    // One cell of row `fila` from the current stored line `lineas` (columns 3 and 6 open the row's
    // concept and account rows from what the row shows); `lado` 1: the document's switches for incoming
    // documents.
    void SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset& lineas,
                                        const data::Recordset& docContable, std::uint8_t lado);
    // The row after the cell (fila, columna) was accepted: a changed concept or account brings its name
    // and side and clears the other code and the bank data; a side or VAT rate refreshes the totals.
    void SsprDCContabilidad_ActualizarFila(int fila, int columna, const data::Recordset& docContable,
                                           std::uint8_t lado);
    std::string Celda(int fila, int columna) const;
    // The grid's editing on the accounting grids' engine: the keys (Enter, arrows, Delete; Insert does
    // nothing), the row mark, leaving a cell, the "..." lookups, leaving the grid and a bank line's dialog
    // (`modo` 2 edit, 4 view).
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool editable);
    void SsprDCContabilidad_AlternarMarca(int fila);
    bool SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    void SsprDCContabilidad_LostFocus();
    void SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo);
    // An empty "%IVA" of the row takes the general VAT rate (Enter, before the row's completion).
    void CompletarPorcentajeIva(int fila);

    // The checks (IEMFRMFacturaBancos_Validacion.cpp): the accounting lines on the carátula documents'
    // checker (incoming table, imputable in cash), a header field by its number (5 to 41; its message
    // shown and the focus back on `control` when it fails), the whole voucher before the save, and the
    // header's events. An unexpected error refuses.
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna);
    bool SsprDCContabilidad_ValidarFila(int fila);
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarForm();
    void McboTipoMovimiento_LostFocus();
    void FmskFechaEmision_LostFocus();
    void FdblCambio_LostFocus();
    void FtxtComprobante_GotFocus();
    std::string CambioAnterior;
    // The header lookups (IEMFRMFacturaBancos_Encabezado.cpp).
    void FmskConcepto_LostFocus();
    void FintBanco_LostFocus();
    void FtxtCuentaBanco_LostFocus();
    void ScmdAyuConcepto_Click();
    void ScmdAyuBanco_Click();
    void ScmdAyuCuentaBanco_Click();
    void FtxtCodigoPostal_LostFocus();
    void ScmdAyuCodigoPostal_Click();

    // The save (IEMFRMFacturaBancos_Grabar.cpp): GrabarForm runs the entry (Action 1) or the deletion
    // (Action 3, after its question) in one transaction on Graba_conexion; each step raises its error to
    // it, which shows it once and rolls everything back. A failed entry sets the key to 0 and 0 and keeps
    // the voucher as typed.
    std::int32_t AsientoIngreso = 0;  // the entry's number (0: the branch keeps no entries)
    std::int32_t IdComprobante = 0;   // the order number of the "CT" book
    std::uint8_t EstadoGrabacion = 0;
    documents::ResultadoGrabacion GrabarForm();
    void Auditoria(const std::string& operacion);
    void BorrarMaestro();
    void BorrarDetalle();
    void BajaCtaCteBancaria();
    void BajaRetenciones();
    // The posting's record, filled once from the form (posting/GrabarFacturaBancos.h), and its parts:
    // the header (IEMFRMFacturaBancos_Grabacion.cpp), the grid's data rows, the bank lines
    // (IEMFRMFacturaBancos_CtaCteBancaria.cpp), the entry (IEMFRMFacturaBancos_Asiento.cpp) and the
    // perceptions (IEMFRMFacturaBancos_Retenciones.cpp).
    FacturaBancosAGrabar ArmarFacturaBancosAGrabar();
    std::vector<db::Value> ArmarCabecera();
    std::vector<RenglonFacturaBancos> ArmarRenglones();
    CtaCteBancariaFacturaBancos ArmarCtaCteBancaria();
    AsientoFacturaBancos ArmarAsiento();
    RetencionesFacturaBancos ArmarRetenciones();
    std::string CodigoAuditoria() const;
    std::string ComprobanteAuditoria() const;
    // The journal entry the last save handed to the engine.
    business::CabeceraAsiento AsientoNuevo;
    std::vector<business::RenglonAsiento> RenglonesAsiento;
    std::int32_t CantRenglonesAsiento = 0;

  private:
    void Disenar();
    void ConectarEventos();
    void ConectarGrilla();
    void Asignar(int fila, int columna, std::string valor);
    std::string CuentaInterna(const std::string& tipeada) const;
    // The form's values of a new voucher (activation mode 1 and Reinicializar).
    void ValoresNuevoComprobante();
    void LeerAlicuotas();
    void LiberarBloqueo();
    void Enfocar(ui::Control& control);
    // The totals from the grid (field 32).
    void TotalesGrilla();
    void HabilitarControlesEncabezado(bool habilitar);
    void TotalesEnCero();
    documents::ReglasLineaCaratula ReglasLinea() const;
    std::string FallaCampo(int campo, ui::Control& control, const std::string& etiqueta);
    std::string FallaFechaEmision(const std::string& etiqueta);
    void ConectarValidacion();
    bool SalirCampo(ui::Control& control, int campo, const char* etiqueta);
    void RecalcularTotales();
    void ConectarEncabezado();
    bool ResolverConcepto();
    void DependientesBanco();
    void DependientesCuenta();

    // What the writers read alike: the data rows of the grid (an empty last row is the one left for
    // typing), a cell as it stands, a box's amount (empty or not a number: 0), a date box as
    // "dd/mm/yyyy", the movement type's item data (0: none), the voucher code's column (empty when
    // missing), the voucher's key and a grid row's amount with the sign of its side.
    int FilasGrabar();
    std::string CeldaGrabar(int fila, int columna, const char* formato = "");
    static db::Currency ImporteCaja(const ui::Edit& caja);
    std::string FechaGrabar(ui::Control& caja);
    long TipoMovimiento() const;
    std::string ColumnaCodigo(const char* columna) const;
    std::string ClaveComprobante() const;
    db::Currency MontoConLado(int fila);

    data::Session& s_;
    int moviendo_ = 0;
    std::unique_ptr<documents::GrillaRenglonesContables> grilla_;
    // The last header refusal shown: the same field refused again for the same reason with the same
    // value (each later try to leave it) keeps the focus with a beep instead of another box.
    struct Rechazo {
        const ui::Control* control = nullptr;
        std::string valor, mensaje;
        bool operator==(const Rechazo&) const = default;
    };
    std::optional<Rechazo> rechazado_;
};

}  // namespace treasury::bank_voucher
