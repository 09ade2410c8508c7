#pragma once
// "Ajuste de Iva": a voucher whose whole amount is VAT (a percentage, an amount and the VAT period it
// belongs to), kept as one IETERCEROSCOM row of movement class 40 "Factura", 41 "Nota de Crédito" or
// 42 "Nota de Débito", either a purchase adjustment ("Compras", type "CT") or a sales one ("Ventas").
//
// The caller sets `Action` (1 new, 3 delete, 4 view), `primeractivacion`, `TABLA` (the form refreshed
// when this one leaves, nullptr for none) and the key `GI_Cla_CAR_SUCURSAL` / `GL_Cla_CAR_COMPROBA`,
// then shows it modally. The form loads on the activation that finds `primeractivacion` set; a stored
// adjustment opened for deletion is locked (IEBLOQUEOS) until the form leaves. The list keeps one
// instance between openings: leaving resets the header, the VAT block and the buttons.
//
// Files: IEMFRMAjustesIva.cpp the screen, first activation, loading, reset, keys and leaving;
// _Campos.cpp the numbered field filler LlenarCampo and the VAT-condition combo; _Encabezado.cpp what
// each header field fills once accepted, and the groupings combo; _Validacion.cpp the
// field rules (ValidarCampo) and the whole-form check (ValidarForm); _Grabacion.cpp the save of a new
// adjustment (SCMDGrabar_Click, GrabarForm and its writers) and the deletion of mode 3;
// _Electronico.cpp the CAE of an electronic sale; _Impresion.cpp the printout after the save.
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
#include "business/Cuit.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/wsfe/ComprobanteWSFE.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "reports/ConfiguracionReporte.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace accounts {

// The kind combo's item data and the movement classes of the three movement types.
namespace ajustede {
inline constexpr long Compras = 1, Ventas = 2;
}
// The voucher type of every purchase adjustment (and of the book that numbers all adjustments).
inline const std::string kTipoAjusteCompras = "CT";
inline constexpr std::int16_t kClaseAjusteFactura = 40, kClaseAjusteCredito = 41, kClaseAjusteDebito = 42;

class IEMFRMAjustesIva : public forms::Formulario,
                         public reports::DocumentoImprimible,
                         public forms::ProtocoloApertura {
  public:
    explicit IEMFRMAjustesIva(data::Session& s);
    ~IEMFRMAjustesIva() override;

    // ---- the opening protocol
    // Action and primeractivacion: forms::ProtocoloApertura.
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_COMPROBA = 0;
    // A new adjustment's account proposed by the caller (the account a list is filtered on), checked
    // as if typed when the form opens; taken once (0: none).
    std::int16_t UenCuentaPropuesta = 0;
    std::int32_t CodigoCuentaPropuesta = 0;
    // A caller's property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The stored row (modes 3 and 4) and the form's private result sets (CerrarCursores closes them).
    data::Recordset PR_Mae_ComprobTerceros;
    data::Recordset RsCuenta, RsDocContable, RsNumeracionComprobante, RsCodComprobante, RsCodComprobanteSuc,
        RsCodigoPostal, RsCondicionIva, RsMoneda;

    // ---- the state the later steps share (read by the tests too)
    std::int16_t UenComprobante = 0;
    std::int16_t AjusteDeActual = 0;
    std::int16_t MonedaActual = 0;
    std::string ClaveBloqueo, TablaMaestro;
    std::string TipoComprobante, CodigoComprobante, DocContable;
    std::int32_t CodigoPostalCuenta = 0;
    std::int16_t UenCuentaAnterior = 0;
    std::int32_t CodigoCuentaAnterior = 0;
    std::string ConceptoAnterior, CambioAnterior;
    std::int16_t TipoMovimientoAnterior = 0;

    // ---- the save's state (_Grabacion.cpp): 0 no transaction, 1 open (ends by rollback), 2 every
    // write done (ends by commit); the numbers taken (NumeroAsiento -1 while not taken).
    std::uint8_t EstadoTransaccion = 0;
    std::int32_t NumeroInterno = 0;
    std::int32_t NumeroAsiento = -1;
    std::int16_t TipoEntidad = 0;
    std::int32_t CodigoCtaCte = 0;
    std::int32_t AgrupacionComprobante = 0;
    std::string TipoConcepto, CodigoConcepto;
    business::CabeceraAsiento CabeceraAsientoAjuste;
    std::vector<business::RenglonAsiento> RenglonesAsiento;
    // The voucher AFIP authorised for this adjustment (AFIP's type, point of sale and number; none while
    // CbteNro is 0): the save releases its kept CAE inside its transaction. A retry after a failed save
    // asks with the date first sent, so that AFIP's kept answer is found again.
    struct CAEAutorizado {
        std::int16_t CbteTipo = 0, PtoVta = 0;
        std::int32_t CbteNro = 0;
        db::DateTime FechaPedida, FechaAfip;
    } CAEAjuste;
    // How the request reaches AFIP (unset: documents::SolicitarCAE with the program's configuration).
    std::function<bool(documents::ComprobanteWSFE&)> SolicitarComprobante;
    // The report output of the printout (its own when unset).
    reports::Reportes* Reportes = nullptr;

    // ---- the screen
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::Label& MlblAjustede = addTo<ui::Label>(SfrmFondo, "MlblAjustede");
    ui::ComboBox& McboAjustede = addTo<ui::ComboBox>(SfrmFondo, "McboAjustede");
    ui::Label& MlblUen = addTo<ui::Label>(SfrmFondo, "MlblUen");
    ui::IntegerBox& FintUenCompro = addTo<ui::IntegerBox>(SfrmFondo, "FintUenCompro");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(SfrmFondo, "FtxtUenNombre");
    ui::Label& MlblFechaTrabajo = addTo<ui::Label>(SfrmFondo, "MlblFechaTrabajo");
    ui::MaskBox& FmskFechaTrabajo = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaTrabajo", "##/##/####");
    ui::Label& MlblCuenta = addTo<ui::Label>(SfrmFondo, "MlblCuenta");
    ui::IntegerBox& FintUenCuenta = addTo<ui::IntegerBox>(SfrmFondo, "FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = addTo<ui::IntegerBox>(SfrmFondo, "FintCodigoCuenta");
    ui::Button& ScmdAyuCuenta = addTo<ui::Button>(SfrmFondo, "ScmdAyuCuenta");
    ui::TextBox& FtxtNombreCuenta = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreCuenta");
    ui::Label& MlblDomicilio = addTo<ui::Label>(SfrmFondo, "MlblDomicilio");
    ui::TextBox& FtxtDomicilio = addTo<ui::TextBox>(SfrmFondo, "FtxtDomicilio");
    ui::Label& MlblLocalidad = addTo<ui::Label>(SfrmFondo, "MlblLocalidad");
    ui::TextBox& FtxtCodigoPostal = addTo<ui::TextBox>(SfrmFondo, "FtxtCodigoPostal");
    ui::TextBox& FtxtLocalidad = addTo<ui::TextBox>(SfrmFondo, "FtxtLocalidad");
    ui::Label& MlblIva = addTo<ui::Label>(SfrmFondo, "MlblIva");
    ui::ComboBox& McboIva = addTo<ui::ComboBox>(SfrmFondo, "McboIva");
    ui::Label& MlblCuit = addTo<ui::Label>(SfrmFondo, "MlblCuit");
    ui::MaskBox& FmskCuit = addTo<ui::MaskBox>(SfrmFondo, "FmskCuit", business::kMascaraCuit);
    ui::Label& MlblTipoMovimiento = addTo<ui::Label>(SfrmFondo, "MlblTipoMovimiento");
    ui::ComboBox& McboTipoMovimiento = addTo<ui::ComboBox>(SfrmFondo, "McboTipoMovimiento");
    ui::Label& MlblConcepto = addTo<ui::Label>(SfrmFondo, "MlblConcepto");
    ui::MaskBox& FmskConcepto = addTo<ui::MaskBox>(SfrmFondo, "FmskConcepto", "AA.AAAAA");
    ui::Button& ScmdAyuConcepto = addTo<ui::Button>(SfrmFondo, "ScmdAyuConcepto");
    ui::TextBox& FtxtNombreConcepto = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreConcepto");
    ui::Label& MlblAgrupacion = addTo<ui::Label>(SfrmFondo, "MlblAgrupacion");
    ui::ComboBox& McboAgrupacion = addTo<ui::ComboBox>(SfrmFondo, "McboAgrupacion");
    ui::Label& MlblMoneda = addTo<ui::Label>(SfrmFondo, "MlblMoneda");
    ui::IntegerBox& FintMoneda = addTo<ui::IntegerBox>(SfrmFondo, "FintMoneda");
    ui::TextBox& FtxtMoneda = addTo<ui::TextBox>(SfrmFondo, "FtxtMoneda");
    ui::Button& ScmdAyuMoneda = addTo<ui::Button>(SfrmFondo, "ScmdAyuMoneda");
    ui::Label& MlblCambio = addTo<ui::Label>(SfrmFondo, "MlblCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SfrmFondo, "FdblCambio", 4);
    ui::Button& ScmdCambios = addTo<ui::Button>(SfrmFondo, "ScmdCambios");
    ui::Label& MlblLetra = addTo<ui::Label>(SfrmFondo, "MlblLetra");
    ui::TextBox& FtxtLetra = addTo<ui::TextBox>(SfrmFondo, "FtxtLetra");
    ui::Label& MlblSucursal = addTo<ui::Label>(SfrmFondo, "MlblSucursal");
    ui::IntegerBox& FintSucursal = addTo<ui::IntegerBox>(SfrmFondo, "FintSucursal");
    ui::Label& MlblComprobante = addTo<ui::Label>(SfrmFondo, "MlblComprobante");
    ui::IntegerBox& FintComprobante = addTo<ui::IntegerBox>(SfrmFondo, "FintComprobante");
    ui::Label& MlblFechaEmision = addTo<ui::Label>(SfrmFondo, "MlblFechaEmision");
    ui::MaskBox& FmskFechaEmision = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaEmision", "##/##/####");
    ui::Label& MlblFechaVencimiento = addTo<ui::Label>(SfrmFondo, "MlblFechaVencimiento");
    ui::MaskBox& FmskFechaVencimiento = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaVencimiento", "##/##/####");
    ui::Label& MlblFechaIva = addTo<ui::Label>(SfrmFondo, "MlblFechaIva");
    ui::MaskBox& Fmskfechaiva = addTo<ui::MaskBox>(SfrmFondo, "Fmskfechaiva", "##/####");
    ui::Label& MlblReferencia = addTo<ui::Label>(SfrmFondo, "MlblReferencia");
    ui::TextBox& FtxtReferencia = addTo<ui::TextBox>(SfrmFondo, "FtxtReferencia");
    ui::Label& MlblDetalle = addTo<ui::Label>(SfrmFondo, "MlblDetalle");
    ui::MemoBox& FmemDetalle = addTo<ui::MemoBox>(SfrmFondo, "FmemDetalle");
    ui::Label& MlblPorcentajeIva = addTo<ui::Label>(SfrmFondo, "MlblPorcentajeIva");
    ui::DecimalBox& FdblPorcentajeIva = addTo<ui::DecimalBox>(SfrmFondo, "FdblPorcentajeIva", 2);
    ui::Label& MlblIvaImporte = addTo<ui::Label>(SfrmFondo, "MlblIvaImporte");
    ui::DecimalBox& Fdbliva = addTo<ui::DecimalBox>(SfrmFondo, "Fdbliva", 2);
    ui::Label& MlblTotal = addTo<ui::Label>(SfrmFondo, "MlblTotal");
    ui::DecimalBox& FdblTotalesGenNeto = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalesGenNeto", 2);
    ui::Label& MlblTotalMoneda = addTo<ui::Label>(SfrmFondo, "MlblTotalMoneda");
    ui::DecimalBox& FdblTotalesGenNetoMoneda =
        addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalesGenNetoMoneda", 2);
    // The first-focus target: moving the focus through it runs no field check.
    ui::TextBox& ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "ftxtprimerfoco");
    ui::Button& ScmdGrabar = addTo<ui::Button>(SfrmFondo, "ScmdGrabar");
    ui::Button& ScmdRehacer = addTo<ui::Button>(SfrmFondo, "ScmdRehacer");
    ui::Button& ScmdSalir = addTo<ui::Button>(SfrmFondo, "ScmdSalir");

    // ---- IEMFRMAjustesIva.cpp
    void LlenarForm();
    void AbrirMaestro(std::int16_t sucursal, std::int32_t idComprobante);
    void LlenarEncabezado();
    void LlenarCuerpo();
    void HabilitarEncabezado();
    void LimpiarImportesIva();
    void Reinicializar();
    void CerrarCursores();
    void ScmdRehacer_Click();
    void ScmdSalir_Click();

    // ---- IEMFRMAjustesIva_Campos.cpp
    // One field from the stored row `origen` (none: from the form's own state and result sets).
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* origen = nullptr);
    void CargarComboIva();

    void CargarComboAgrupaciones();

    // ---- IEMFRMAjustesIva_Encabezado.cpp: leaving a header field of a new adjustment
    void McboAjustede_LostFocus();
    void FintUenCuenta_LostFocus();
    void FintCodigoCuenta_LostFocus();
    void ProponerCuenta();
    void McboTipoMovimiento_LostFocus();
    void FmskConcepto_LostFocus();
    void FintMoneda_LostFocus();
    void FdblCambio_LostFocus();
    void FintSucursal_LostFocus();
    void FmskFechaEmision_LostFocus();
    // The lookups: the account (true when the one chosen was accepted, or none was chosen), the
    // voucher code, the currency; and the day's exchange rates of the issue date.
    bool ScmdAyuCuenta_Click();
    void ScmdAyuConcepto_Click();
    void ScmdAyuMoneda_Click();
    void ScmdCambios_Click();

    // ---- IEMFRMAjustesIva_Validacion.cpp
    // One field's rule by its number; False after its one message, with the focus back on `control`.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    // Every rule of the save (Action 1) or the deletion (Action 3), only when Accept has the focus.
    bool ValidarForm();

    // ---- IEMFRMAjustesIva_Grabacion.cpp
    void SCMDGrabar_Click();
    // True when the adjustment was committed (posting/GrabarAjusteIva); a failure rolls everything
    // back, after its message.
    bool GrabarForm();
    // Everything the save writes, read from the form once.
    AjusteIvaAGrabar ArmarAjusteIvaAGrabar();

    // ---- the deletion (Action 3), one transaction; a failure rolls back and keeps the form
    // False with nothing written: the book is electronic or cannot be loaded, or the user cancelled.
    bool PuedeBorrarse();
    bool BorrarForm();
    // What the deletion removes, read from the form and its stored row once.
    AjusteIvaABorrar ArmarAjusteIvaABorrar();

    // ---- IEMFRMAjustesIva_Electronico.cpp
    // The electronic sale's CAE, asked before the save's transaction; AFIP's number and date replace
    // the form's. False after "No Se Pudo Obtener el CAE.-": nothing is saved.
    bool ObtenerCAE();
    documents::ComprobanteWSFE ArmarComprobanteElectronico();

    // ---- IEMFRMAjustesIva_Impresion.cpp
    // After the commit of a sale whose voucher code prints: the numbered print of its book.
    void Impresiones();
    void Imprimir() override;

  private:
    void Form_Activate();
    void Form_KeyDown(int& tecla, int shift);
    void ValoresIniciales();
    void EnfocarEntrada();
    void Enfocar(ui::Control& control);
    void Liberar();
    std::int16_t MonedaPesos();

    // _Encabezado.cpp
    void ConectarEncabezado();
    void ElegirPrimeraAgrupacion();
    void ReglaCambio();
    void MostrarCuenta();
    void DerivarNumeracionVenta();
    bool AplicarConcepto();
    bool AceptarMoneda();
    void VaciarAgrupaciones();

    // _Validacion.cpp
    static long ItemElegido(const ui::ComboBox& c);
    std::int16_t ClaseMovimiento() const;
    // Whether the account's VAT condition row says (`discrimina`: "D" or not); False when it says nothing.
    bool DiscriminaIva(bool& discrimina) const;
    // The sales voucher type of a letter and a movement type (1 invoice, 2 credit, 3 debit note).
    std::string TipoVenta(bool letraA, long movimiento) const;
    bool Rechazar(ui::Control& control, const std::string& mensaje);
    bool ReglaCampo(int campo, ui::Control& c, const std::string& etiqueta);
    bool ReglaCuenta(ui::Control& c, const std::function<bool()>& obligatorio);
    bool ReglaConcepto(ui::Control& c, const std::function<bool()>& obligatorio);
    bool ReglaMoneda(ui::Control& c, const std::function<bool()>& obligatorio);
    bool ReglaSucursal(ui::Control& c, const std::function<bool()>& obligatorio);
    bool ReglaComprobante(ui::Control& c);
    bool ReglaFechaEmision(ui::Control& c, const std::function<bool()>& obligatorio);
    bool ReglaVencimiento(ui::Control& c);
    bool ReglaExistenciaPop(ui::Control& c);
    std::optional<db::DateTime> FechaEmision();

    // _Grabacion.cpp
    std::int16_t UenCuentaAjuste() const;
    std::int32_t CuentaAjuste() const;
    std::string FechaControl(ui::MaskBox& m);  // "dd/mm/yyyy", empty when no date

    reports::Reportes& reportes();
    std::unique_ptr<reports::Reportes> reportesPropios_;
    data::Session& s_;
};

// The registry's opener: the properties set by name, the caller as TABLA, shown modally and
// unloaded; the key goes back in `resultado`.
void AbrirAjustesIva(forms::Apertura& a);

}  // namespace accounts
