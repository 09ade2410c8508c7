#pragma once
// "Ingreso Comprobantes de Varios": a voucher received from a supplier, carrier, grain creditor,
// service provider or sundry payee ("Varios"), with its header, amounts, accounting lines and totals.
// The caller picks the mode in `Action` (1 entry, 2 modification, 3 deletion, 4 view), sets
// `primeractivacion`, the key (`GI_Cla_CAR_SUCURSAL`, `GL_Cla_CAR_COMPROBA`) and, for an entry from a
// selection, `altaseleccion` with the FI_ presets; it reads the key back after the form returns (both
// above 0: the voucher was entered). The form loads on the activation that finds `primeractivacion`
// set; later activations (back from a dialog) leave what the user typed.
//
// Files: MFRMFacturaVarios.cpp the screen, the first activation per mode, the entry state of the
// header, Reinicializar, ScmdRehacer, the keys and Salir; _Carga.cpp the loading of a stored voucher
// with its distribution lines and record lock; _OrdenesCalidad.cpp the quality purchase orders;
// _Percepciones.cpp the perception grid; _Campos.cpp
// the numbered field filler LlenarCampo with the subtotal, VAT and totals; _Validacion.cpp the field
// checks (ValidarCampo), the leaving handlers that pass a field on and the supplier's evaluation;
// _Encabezado.cpp the handlers of the beneficiary kind, account, concept, currency, postal code,
// letter, number and dates;
// _Combos.cpp the
// VAT-condition and grouping combos; _Grilla.cpp the accounting grid's columns, set-up, cells,
// lookups, cell and row checks, row completion and the keys (the accounting grids' shared engine);
// _Grabacion.cpp the writers and
// removers of the header and lines; LectorFacturaVarios.h the reads.
//
// The own-farm distribution lines belong to the voucher on screen (GLO_DistribucionEP, the form's
// own list): a voucher opened from a journal entry never touches the entry's lines.
//
// _CtasCtes.cpp the current-account movements and tax rows; _Vencimientos.cpp the due dates, "Registrar
// Cai" and "Cot."; _Grabar.cpp the save and deletion (ScmdGrabar, GrabarForm) and the save's record
// (ArmarFacturaVariosAGrabar); _Asiento.cpp the journal entry (GrabarAsiento); _Retenciones.cpp the
// perception records (GrabarRetenciones). The save itself is posting/GrabarFacturaVarios.h, which
// writes the record with no form; each writer of the form is one of its steps on the voucher as it
// stands.
//
// _Distribucion.cpp the own-farm distribution: the "Distribución" button and the check of the lines
// before a save.
//
// Seam left for the issues that complete the form: the account change, which unloads the
// quality-order dialog as DescargarDialogos does.
#include "business/Cuit.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/LineasTerceros.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vouchers {

// The accounting grid's columns.
namespace colfv {
inline constexpr int Concepto = 1, BotonConcepto = 2, RecordConcepto = 3, Cuenta = 4, BotonCuenta = 5,
                     RecordCuenta = 6, Referencia = 7, AfPermitida = 8, FilaObligatoria = 9, Bancaria = 10,
                     BanCodComp = 11, BanClaveComp = 12, BanDivComp = 13, BanDetalleComp = 14,
                     BanFechaMov = 15, BanFechaVen = 16, DH = 17, CodigoMoneda = 18, MontoMoneda = 19,
                     Cambio = 20, Monto = 21, FilaAutomatica = 22, PorcIva = 23, Distribucion = 24,
                     UenOrdenCalidad = 25, NumeroOrdenCalidad = 26, Cantidad = 26;
}

// "Comprobante a :" item data.
namespace facturaa {
inline constexpr long Proveedores = 1, Transportistas = 2, AcreedoresCereal = 3, Prestadores = 4, Varios = 5;
}

class MFRMFacturaVarios : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit MFRMFacturaVarios(data::Session& s);
    ~MFRMFacturaVarios() override;

    // The opening protocol.
    // Action and primeractivacion: forms::ProtocoloApertura.
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_COMPROBA = 0;
    bool altaseleccion = false;
    std::int16_t FI_UenCuenta = 0;
    std::int32_t FI_CodigoCuenta = 0;
    std::string FI_Beneficiario, FI_Domicilio, FI_Cuit, FI_Referencia;
    std::int32_t FI_CodigoPostal = 0;
    std::uint8_t FI_CodigoIva = 2;

    // The result sets of the form (CerrarCursores closes them all).
    data::Recordset PR_Mae_ComprobTerceros, PR_Det_DCContabilidad, PR_ConContable, PR_PlanCuentas,
        PR_MaestroCuentas, PR_DocContable, PR_TipComprobante, PR_CodComprobante, PR_CodComprobanteSuc,
        PR_CodigoPostal, PR_Moneda;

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
    ui::TextBox& FtxtNombreConcepto = add<ui::TextBox>("FtxtNombreConcepto");
    ui::Button& ScmdAyuConcepto = add<ui::Button>("ScmdAyuConcepto");
    ui::Label& MlblCuenta = add<ui::Label>("MlblCuenta");
    ui::IntegerBox& FintUenCuenta = add<ui::IntegerBox>("FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = add<ui::IntegerBox>("FintCodigoCuenta");
    ui::TextBox& FtxtNombreCuenta = add<ui::TextBox>("FtxtNombreCuenta");
    ui::Button& ScmdAyuCuenta = add<ui::Button>("ScmdAyuCuenta");
    ui::Label& MlblDomicilio = add<ui::Label>("MlblDomicilio");
    ui::TextBox& FtxtDomicilio = add<ui::TextBox>("FtxtDomicilio");
    ui::Label& MlblLocalidad = add<ui::Label>("MlblLocalidad");
    ui::TextBox& FtxtCodigoPostal = add<ui::TextBox>("FtxtCodigoPostal");
    ui::TextBox& FtxtLocalidad = add<ui::TextBox>("FtxtLocalidad");
    ui::Button& ScmdAyuCodigoPostal = add<ui::Button>("ScmdAyuCodigoPostal");
    ui::Label& MlblIva = add<ui::Label>("MlblIva");
    ui::ComboBox& McboIva = add<ui::ComboBox>("McboIva");
    ui::Label& MlblCuit = add<ui::Label>("MlblCuit");
    ui::MaskBox& FmskCuit = add<ui::MaskBox>("FmskCuit", business::kMascaraCuit);
    ui::Label& MlblAgrupacion = add<ui::Label>("MlblAgrupacion");
    ui::ComboBox& McboAgrupacion = add<ui::ComboBox>("McboAgrupacion");
    ui::Label& MlblLetra = add<ui::Label>("MlblLetra");
    ui::TextBox& FtxtLetra = add<ui::TextBox>("FtxtLetra");
    ui::Label& MlblSucursal = add<ui::Label>("MlblSucursal");
    ui::IntegerBox& FintSucursal = add<ui::IntegerBox>("FintSucursal");
    ui::Label& MlblComprobante = add<ui::Label>("MlblComprobante");
    ui::IntegerBox& FintComprobante = add<ui::IntegerBox>("FintComprobante");
    ui::Label& MlblCAI = add<ui::Label>("MlblCAI");
    ui::TextBox& FtxtCAI = add<ui::TextBox>("FtxtCAI");
    ui::Label& MlblVencimientoCai = add<ui::Label>("MlblVencimientoCai");
    ui::MaskBox& FmskVencimientoCai = add<ui::MaskBox>("FmskVencimientoCai", "##/##/####");
    ui::Label& MlblControladorFiscal = add<ui::Label>("MlblControladorFiscal");
    ui::ComboBox& McboControladorFiscal = add<ui::ComboBox>("McboControladorFiscal");
    ui::Button& ScmdRegistrarCai = add<ui::Button>("ScmdRegistrarCai");
    ui::Label& MlblFechaEmision = add<ui::Label>("MlblFechaEmision");
    ui::MaskBox& FmskFechaEmision = add<ui::MaskBox>("FmskFechaEmision", "##/##/####");
    ui::Label& MlblFechaVencimiento = add<ui::Label>("MlblFechaVencimiento");
    ui::MaskBox& FmskFechaVencimiento = add<ui::MaskBox>("FmskFechaVencimiento", "##/##/####");
    ui::Label& MlblCuotas = add<ui::Label>("MlblCuotas");
    ui::IntegerBox& FintCuotas = add<ui::IntegerBox>("FintCuotas");
    ui::Label& MlblMoneda = add<ui::Label>("MlblMoneda");
    ui::IntegerBox& FintMoneda = add<ui::IntegerBox>("FintMoneda");
    ui::TextBox& FtxtMoneda = add<ui::TextBox>("FtxtMoneda");
    ui::Button& ScmdAyuMoneda = add<ui::Button>("ScmdAyuMoneda");
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Button& ScmdOCC = add<ui::Button>("ScmdOCC");
    ui::Button& ScmdDistribucion = add<ui::Button>("ScmdDistribucion");
    ui::Frame& SfrmDCContabilidad = add<ui::Frame>("SfrmDCContabilidad");
    ui::Grid& SsprDCContabilidad = addTo<ui::Grid>(SfrmDCContabilidad, "SsprDCContabilidad");
    ui::Grid& FSPRPercepciones = addTo<ui::Grid>(SfrmDCContabilidad, "FSPRPercepciones");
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
    ui::Button& SCMDPercIIBB = add<ui::Button>("SCMDPercIIBB");
    ui::DecimalBox& Fdblingbrutos = add<ui::DecimalBox>("Fdblingbrutos", 2);
    ui::Label& MlblTotal = add<ui::Label>("MlblTotal");
    ui::DecimalBox& FdblTotalesGenNeto = add<ui::DecimalBox>("FdblTotalesGenNeto", 2);
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdVencimientos = add<ui::Button>("ScmdVencimientos");
    ui::Label& MlblTotalAnterior = add<ui::Label>("MlblTotalAnterior");
    ui::DecimalBox& FdblTotalesGenNetoAnt = add<ui::DecimalBox>("FdblTotalesGenNetoAnt", 2);
    ui::Label& MlblTotalMoneda = add<ui::Label>("MlblTotalMoneda");
    ui::DecimalBox& FdblTotalesGenNetoMoneda = add<ui::DecimalBox>("FdblTotalesGenNetoMoneda", 2);
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // A caller's property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The own-farm distribution lines of this voucher, appended only; a line of `TEP_LINEA` 0 was
    // released and counts nowhere.
    std::vector<data::DistribucionEP> GLO_DistribucionEP;
    std::int32_t GLO_CantDistribucionEP() const {
        return static_cast<std::int32_t>(GLO_DistribucionEP.size());
    }

    // MFRMFacturaVarios.cpp
    void HabilitarEncabezado();
    void Reinicializar();
    void CerrarCursores();
    void ScmdRehacer_Click();
    void ScmdSalir_Click();

    // The check of a header field by its number (MFRMFacturaVarios_Validacion.cpp): true when the
    // value is acceptable; otherwise the message was shown and the focus is back on `control`. A
    // check that fails unexpectedly refuses the field.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    // The whole voucher before "&Aceptar" saves it (modes 1 to 3): the field checks in their fixed
    // order, stopping at the first that fails; nothing is checked unless the save button is the
    // active control. A check that fails unexpectedly refuses the save.
    bool ValidarForm();
    // The supplier's verdict ("APTO", "APTO CONDICIONAL", "NO APTO", ...) from the evaluation form,
    // computed silently or shown in detail; "" when it cannot be made.
    std::string EvaluarProveedor(std::int16_t uen, std::int32_t cuenta, bool soloCalculo);

    // The numbered field filler (MFRMFacturaVarios_Campos.cpp): `control` may be none for the numbers
    // that only open a result set; `origen` the row the value comes from (none: the form's own).
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* origen = nullptr);

    // The loading of a stored voucher (MFRMFacturaVarios_Carga.cpp). LlenarForm is false when the
    // form was left (an unknown voucher type, a lock given up).
    void CargarDistribucionEP();
    void AbrirMaestro(std::int16_t sucursal, std::int32_t idComprobante);
    bool LlenarForm();
    void LlenarEncabezado();
    void LlenarCuerpo();
    void SsprDCContabilidad_AbrirDetalle(std::int16_t sucursal, std::int32_t idComprobante);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva);
    void MarcarFilaDistribuida(int fila);
    // The perception grid of the voucher's accounting document (MFRMFacturaVarios_Percepciones.cpp):
    // a changed amount brings the sum into Fdblingbrutos and the totals; leaving checks every amount.
    void CargoGrillaPercepcion();
    void FSPRPercepciones_Change();
    void FSPRPercepciones_LostFocus();
    bool ValidarPercepciones();
    db::Currency SumaPercepciones() const;

    // The quality purchase orders (MFRMFacturaVarios_OrdenesCalidad.cpp). The order selection lives
    // while the voucher's account stays; its grid is the working list of orders.
    std::unique_ptr<IEMFRMSelOrdenCompraCalidad> SelOrdenCompraCalidad;
    // The "Factura a" kind takes orders, the account is complete and setting 90 turns them on.
    bool CondicionesOrdenes() const;
    void ScmdOCC_Click();
    void CargarOCC();
    void CargarContabilizacionOCC();
    // Inside the entry's save (GrabarOCC) and the deletion's (BorrarOCC): a failure shows its box
    // and is raised again.
    void GrabarOCC();
    void BorrarOCC();

    // MFRMFacturaVarios_Combos.cpp
    void LlenarComboIva();
    void LlenarComboAgrupacion();
    void McboAgrupacion_GotFocus();

    // The header's handlers (MFRMFacturaVarios_Encabezado.cpp).
    void FmskConcepto_LostFocus();
    void ScmdAyuConcepto_Click();
    bool AplicarConcepto();
    void FintMoneda_LostFocus();
    void ScmdAyuMoneda_Click();
    bool AceptarMoneda();
    void McboFacturaa_LostFocus();
    void AplicarFacturaa(long tipo);
    void AplicarPresetSeleccion();
    void MostrarDatosCuenta();
    void LlenarDatosCuenta();
    bool ScmdAyuCuenta_Click();
    void FintUenCuenta_LostFocus();
    void FintCodigoCuenta_LostFocus();
    void FtxtCodigoPostal_LostFocus();
    void ScmdAyuCodigoPostal_Click();
    void FtxtLetra_LostFocus();
    void FintComprobante_LostFocus();
    void BuscarCai();
    void FmskFechaEmision_LostFocus();
    void McboTipoMovimiento_LostFocus();
    // Pesos: the rate 1, locked. Another currency: the rate of the issue date (the work date without
    // one), open.
    void ReglaPesos();
    void CambioDelDia();

    // MFRMFacturaVarios_Grilla.cpp
    void SsprDCContabilidad_InicializarSpread();
    // The model lines of the voucher code at the branch as automatic rows from row 1.
    void SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                           std::int16_t sucursal);
    void HabilitarCuerpo();
    forms::DefinicionTabla& Tabla();
    // One cell of a row from a stored line of IETERCEROSCOMIMP (`linea` none or at its end: the
    // defaults of a new line); columns 3 and 6 (re)open the row's PR_ConContable and PR_PlanCuentas.
    void SsprDCContabilidad_LlenarCelda(int fila, int columna, const db::RecordSet* linea = nullptr);
    // Every cell of a row from a stored line; the row's concept and account records are closed after.
    void SsprDCContabilidad_LlenarFila(int fila, const db::RecordSet* linea);
    // The "..." cells: column 2 (SsprDCContabilidad_BotonConcepto) opens the concept lookup, column
    // 5 (SsprDCContabilidad_BotonCuenta) the chart's; the chosen code is checked and the row completed.
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    // The check of one cell against the accounting document: concept (1), account (4), the bank
    // voucher (11, 15, 16), side (17), amount (21) and VAT rate (23); the marks of columns 8 to 10 are
    // written on the way. A check that fails unexpectedly refuses.
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna);
    // The row after its cell at `columna` passed its check: a new concept or account brings its name
    // and side; a side or VAT rate refreshes the totals.
    void SsprDCContabilidad_CompletarFila(int fila, int columna);
    // The grid's keys (Enter, Left, Right, Insert, Delete): the shared accounting-grid engine with this
    // voucher's checks; `editable` in entry and modification.
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool editable);
    // Columns 1, 4, 11, 15, 16, 17 and 21 in order; an empty last row passes.
    bool SsprDCContabilidad_ValidarFila(int fila);
    void SsprDCContabilidad_MarcarDesmarcar(int fila);
    bool SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    void SsprDCContabilidad_LostFocus();
    // "MFRMCompBancario" for a bank line (`modo` 2 edit, 4 view).
    void SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo);
    // Subtotal, not taxed and computed VAT from every data row, then the two net totals.
    void CalcularSubtotales();
    std::string Celda(int fila, int columna) const;

    // The writers and removers of the save (MFRMFacturaVarios_Grabacion.cpp): each shows its own box
    // and raises the error again, so that the save it runs in rolls back.
    void GrabarMaestro();
    void SsprDCContabilidad_GrabarDetalle();
    void BorrarMaestro();
    void BorrarDetalle();

    // The current-account movements of the voucher (MFRMFacturaVarios_CtasCtes.cpp): one per due date
    // (the editor's instalments when FintCuotas is above 1) and the tax bases once; ActCtasCtes for an
    // account payee, ActCtasCtesVarios for "Varios" (keyed by branch and internal number, account 0).
    // Each shows its box and raises the error again.
    void ActCtasCtes();
    void ActCtasCtesVarios();

    // The due dates, the voucher book's CAI and the day's rates (MFRMFacturaVarios_Vencimientos.cpp).
    void ScmdVencimientos_Click();
    void ScmdRegistrarCai_Click();
    void ScmdCambios_Click();

    // The save (MFRMFacturaVarios_Grabar.cpp). "&Aceptar" checks, confirms and runs GrabarForm; a
    // successful entry starts the next voucher (or hands the key to a caller from a selection), a
    // successful modification or deletion leaves the form, and a failed save keeps the form as the
    // user typed it. GrabarForm writes everything of the mode in one transaction on Graba_conexion
    // and reports its own failures.
    enum class ResultadoGrabacion { Grabado, Fallido, Cancelado };
    void ScmdGrabar_Click();
    ResultadoGrabacion GrabarForm();
    // The journal entry (MFRMFacturaVarios_Asiento.cpp), dated by the VAT month; it shows its box and
    // raises.
    void GrabarAsiento();
    business::CabeceraAsiento AsientoNuevo;
    std::vector<business::RenglonAsiento> RenglonesAsiento;
    std::int32_t CantRenglonesAsiento = 0;
    // The perception records (MFRMFacturaVarios_Retenciones.cpp), each with its certificate number;
    // a number not given fails the save.
    void GrabarRetenciones();
    // The own-farm distribution (MFRMFacturaVarios_Distribucion.cpp).
    // "Distribución": the active row checked (amount, side, account), then the distribution dialog.
    void ScmdDistribucion_Click();
    // The check of the lines against the grid before a save: 0, or 186 to 190 with the offending
    // account (display form) or "TOTAL GENERAL DISTRIBUIDO" and the grid row. An unexpected error is
    // raised, so that the field check refuses the save.
    std::int32_t ValidarDistribucionEP(std::string& texto, std::int32_t& fila);
    // The save's record, every box, grid row and stored value it writes read once
    // (posting/GrabarFacturaVarios.h).
    received::FacturaVariosAGrabar ArmarFacturaVariosAGrabar();
    // The voucher's numbers and what the steps hand on, from the form and back to it: the writers
    // above run as one step of the posting each on the voucher as it stands.
    received::EstadoFacturaVarios EstadoGrabacionFacturaVarios() const;
    void TomarEstadoGrabacion(const received::EstadoFacturaVarios& e);
    void PasoGrabacion(
        const std::function<void(received::FacturaVariosAGrabar&, received::EstadoFacturaVarios&)>& paso);
    // 0 nothing open, 1 a save begun and not complete, 2 every step done; 0 again when GrabarForm ends.
    std::uint8_t EstadoGrabacion = 0;

    // What GrabarMaestro leaves for the later steps of the same save.
    std::int16_t TipoEntidad = 0;
    std::int32_t CodigoCtaCte = 0;
    std::int32_t CodigoAgrupacion = 0;

    // The private state the later steps share (read by the tests too).
    std::string ClaveBloqueo, TablaMaestro;
    std::int16_t SucursalComprobante = 0;
    std::string TipoComprobante, CodigoComprobante, DocContable;
    std::int16_t MonedaComprobante = 0;
    std::int32_t IdComprobante = 0;
    std::int32_t AsientoIngreso = 0;
    bool PeriodoIvaCerrado = false;
    db::Currency SubtotalAnterior, NoGravadoAnterior, TotalAnterior;
    db::Currency PorcentajeIva, AlicuotaIvaRni;
    std::string DiscriminaIvaRni = "1", ModoOrdenesCalidad = "0";
    std::int32_t CodigoPostalEntidad = 0;
    std::int16_t UenEntidad = 0;
    std::int32_t CuentaEntidad = 0;
    std::int16_t FacturaaAnterior = 0;
    std::int16_t UenCuentaAnterior = 0;
    std::int32_t CodigoCuentaAnterior = 0;
    std::string ConceptoAnterior, CambioAnterior;
    std::int16_t TipoMovimientoAnterior = 0;
    std::int32_t MonedaAnterior = 0;
    std::string FechaEmisionAnterior;

  private:
    // MFRMFacturaVarios.cpp
    void Form_Activate();
    void Form_KeyDown(int& tecla, int shift);
    void ConectarFoco();
    // _Grilla.cpp
    void ConectarGrilla();
    void LeerParametrosFormulario();
    void DefectosComprobanteNuevo(bool completos);
    void PresetFacturaa();
    // True when the stored voucher's VAT period is null or not after the last closed month.
    bool EsPeriodoIvaCerrado() const;
    void MarcarPeriodoIva();
    void DescargarDialogos();
    // The quality-order selection of the voucher's account, dropped.
    void DescargarOrdenesCalidad();
    void Enfocar(ui::Control& control);
    // _OrdenesCalidad.cpp
    IEMFRMSelOrdenCompraCalidad& DialogoOrdenes();
    // _Asiento.cpp
    bool EsVarios() const;
    // _Percepciones.cpp
    void ConectarPercepciones();
    void PresentarIngresosBrutos(bool suma);
    void VaciarPercepciones();
    void TomarSumaPercepciones();
    // _Grilla.cpp
    void Asignar(int fila, int columna, std::string valor);
    // A flag of the accounting document's row: none when there is no document, no row, no such
    // column or a null (each counts as allowed).
    std::optional<std::int32_t> BanderaDocumento(const char* columna) const;
    void BloquearCeldasDocumento(int fila);
    void FijarAfectacion(int fila);
    void ActivarCelda(int fila, int columna);
    bool RechazarCelda(const std::string& mensaje);
    bool ValidarMovimientoBancario(int fila, int columna);
    void CompletarPorcentajeIva(int fila);
    std::string CuentaInterna(const std::string& tipeada) const;
    bool ValidarConcepto(int fila);
    bool ValidarCuenta(int fila);
    std::int16_t UenComprobante() const;
    // _Encabezado.cpp
    void ConectarEncabezado();
    void Mostrar(ui::Control& control, std::string valor);
    void VaciarAgrupaciones();
    // _Validacion.cpp
    void ConectarValidacion();
    bool RechazarCampo(ui::Control& control, const std::string& mensaje);
    bool ReglaCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ReglaConcepto(ui::Control& control, const std::function<bool()>& obligatorio);
    bool ReglaCuenta(ui::Control& control, const std::function<bool()>& obligatorio);
    bool ReglaFechaEmision(ui::Control& control, const std::function<bool()>& obligatorio);
    bool ReglaVencimiento(ui::Control& control);
    bool ReglaNumero(ui::Control& control);
    bool ReglaGrilla();
    bool ReglaImpuesto(int campo, ui::Control& control);
    bool CuotasCoinciden();
    bool ReglaTotal(ui::Control& control, const std::function<bool()>& invalido);
    bool ReglaPop(ui::Control& control);
    bool ReglaOrdenes(ui::Control& control);
    // The issue date typed, none when empty or not a date.
    std::optional<db::DateTime> FechaEmision();
    bool AceptarEvaluacion(ui::Control& control, std::int16_t uen, std::int32_t cuenta);
    void RecalcularTotales();
    // PR_CodComprobante for the concept typed; failures reach the caller.
    void AbrirConcepto();
    // _Campos.cpp
    using SumasGrilla = documents::SumasGrillaContable;
    // The data rows whose "Monto $" holds a number, signed by the voucher's side, by VAT rate.
    SumasGrilla SumarGrilla() const;
    void LlenarSubtotales();
    db::Currency TotalCalculado();
    // The voucher's side by its movement class: "D", "H" or "" with none chosen.
    std::string AfectacionComprobante() const;
    std::int16_t MonedaPesos();

    data::Session& s_;
    int moviendo_ = 0;
    std::unique_ptr<documents::GrillaRenglonesContables> grilla_;
};

// The whole number a field holds within 32 bits; 0 when empty or not one.
std::int32_t ValorEntero(const ui::Edit& e);

// The combo item text and a new voucher's VAT period are shared with the VAT adjustments.
using business::PeriodoIvaNuevo;
using forms::TextoItemCombo;

// The registry's opener: the properties set by name, the caller as TABLA, shown modally and unloaded;
// the voucher key and the FI_ values go back in `resultado`.
void AbrirFacturaVarios(forms::Apertura& a);

}  // namespace vouchers
