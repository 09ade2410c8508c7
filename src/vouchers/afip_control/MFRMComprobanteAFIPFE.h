#pragma once
// One electronic voucher as AFIP holds it (date, CAE and due date, the buyer's document and the
// matching account, currency, totals, tax and VAT items), for the point of sale, AFIP type and
// number the caller leaves in GLO_SucursalComprobante, GLO_CodigoComprobante ("001" ...) and
// GLO_NumeroComprobante. With "&Agregar" visible (set by the caller: AFIP approved a voucher the
// system lacks) it registers the voucher through the sales invoicing form, which reads this form's
// controls by name; on a save GLO_TextoAuxiliar holds the stored voucher's text and the form hides.
#include "business/TicketAccesoAFIP.h"
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <optional>
#include <string>

namespace vouchers {

// The system's voucher type and code of an AFIP voucher type ("206" -> "DB", "FV"); none for a type
// the system does not register from AFIP.
struct TipoComprobanteAFIP {
    std::string Tipo, Codigo;
};
std::optional<TipoComprobanteAFIP> TipoComprobanteDeAFIP(const std::string& tipoAFIP);

class MFRMComprobanteAFIPFE : public ui::Form {
  public:
    explicit MFRMComprobanteAFIPFE(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::Label& MLBLGuion2 = addTo<ui::Label>(SFRMComprobante, "MLBLGuion2");
    ui::IntegerBox& FPLISucursal = addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursal");
    ui::Label& MLBLGuion3 = addTo<ui::Label>(SFRMComprobante, "MLBLGuion3");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Label& MLBLCAE = add<ui::Label>("MLBLCAE");
    ui::TextBox& FTXTCAE = add<ui::TextBox>("FTXTCAE");
    ui::Label& MLBLVtoCAE = add<ui::Label>("MLBLVtoCAE");
    ui::DateBox& FPDTVtoCAE = add<ui::DateBox>("FPDTVtoCAE");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLCotizacion = add<ui::Label>("MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = add<ui::DecimalBox>("FPDSCotizacionDolar");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::IntegerBox& FPLIDNICUIT = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIDNICUIT");
    ui::Label& MLBLIdentificacion = addTo<ui::Label>(SFRMCuenta, "MLBLIdentificacion");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCuenta, "MLBLCodigo");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Label& MLBLCantidadCuentas = addTo<ui::Label>(SFRMCuenta, "MLBLCantidadCuentas");
    ui::IntegerBox& FPLICantidadCuentas = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICantidadCuentas");
    ui::Frame& SFRMTotales = add<ui::Frame>("SFRMTotales");
    ui::Label& MLBLImporteConceptos = addTo<ui::Label>(SFRMTotales, "MLBLImporteConceptos");
    ui::DecimalBox& FPDSImporteConceptos = addTo<ui::DecimalBox>(SFRMTotales, "FPDSImporteConceptos");
    ui::Label& MLBLImporteNeto = addTo<ui::Label>(SFRMTotales, "MLBLImporteNeto");
    ui::DecimalBox& FPDSImporteNeto = addTo<ui::DecimalBox>(SFRMTotales, "FPDSImporteNeto");
    ui::Label& MLBLImporteExento = addTo<ui::Label>(SFRMTotales, "MLBLImporteExento");
    ui::DecimalBox& FPDSImporteExento = addTo<ui::DecimalBox>(SFRMTotales, "FPDSImporteExento");
    ui::Label& MLBLImporteTributos = addTo<ui::Label>(SFRMTotales, "MLBLImporteTributos");
    ui::DecimalBox& FPDSImporteTributos = addTo<ui::DecimalBox>(SFRMTotales, "FPDSImporteTributos");
    ui::Label& MLBLImporteIVA = addTo<ui::Label>(SFRMTotales, "MLBLImporteIVA");
    ui::DecimalBox& FPDSImporteIVA = addTo<ui::DecimalBox>(SFRMTotales, "FPDSImporteIVA");
    ui::Label& MLBLTotal = addTo<ui::Label>(SFRMTotales, "MLBLTotal");
    ui::DecimalBox& FPDSTotal = addTo<ui::DecimalBox>(SFRMTotales, "FPDSTotal");
    ui::Grid& FSPRDetalleTributo = add<ui::Grid>("FSPRDetalleTributo");
    ui::Grid& FSPRDetalleIVA = add<ui::Grid>("FSPRDetalleIVA");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    // The QR image named for the voucher ("" = none), deleted on "&Salir".
    std::string ArchivoQR;
    std::string ModoFormulario;

    bool CargarComprobanteAFIP();
    void SCMDAgregar_Click();

  private:
    void Form_Activate();
    void SCMDSalir_Click();
    void mostrarDocumento(int tipo, long long nro);
    void buscarCuenta(int tipo, long long nro);
    // The saved voucher's text ("FV A 0003-00000012"); "" when it is not stored.
    std::string leerComprobanteGrabado();

    data::Session& s_;
};

}  // namespace vouchers
