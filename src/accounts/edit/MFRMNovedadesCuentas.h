#pragma once
// "Novedades de Cuentas": adds ("A"), modifies ("M"), deletes ("B") or shows ("C") one account of the
// account master. The account browse opens it through the form registry with GLO_Modo, the account
// in GLO_UenElegida / GLO_CodigoElegido and PrimeraActivacion; it loads on its first activation.
//
// The save is the account record's (master/posting/GrabarCuenta.h: one transaction of the row, the
// main grouping, the potential customer's seller and the audit row). A save that fails leaves the
// database as it was and the form open with every value the user typed. The lists fill from the
// code tables; an account holding a code that no list offers closes the form after its message.
//
// Files: life cycle, loading, saving, cancelling and the two extra buttons here; the field rules
// and ValidarFormulario in MFRMNovedadesCuentas_Campos.cpp; the tax tab (agent flags, rate lists,
// the tax-roll pre-load, the producers' registry) in MFRMNovedadesCuentas_Impuestos.cpp; the SQL in
// LectorNovedadesCuentas.cpp; the tax rolls' connection and groups in Padrones.cpp.
#include "accounts/edit/Padrones.h"
#include "accounts/master/Cuenta.h"
#include "business/Cuit.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace accounts {

struct CodigoPostalCuenta;

class MFRMNovedadesCuentas : public forms::Formulario {
  public:
    explicit MFRMNovedadesCuentas(data::Session& s);

    // ---- what the caller sets before showing it
    bool PrimeraActivacion = false;
    // The roll database's name (option 137 "1"): kBaseDatosPadrones.
    std::string BaseDatosPadrones = kBaseDatosPadrones;
    // The installation option that makes an account with a document choose a classifier (off).
    bool ClasificadorObligatorio = false;

    // ---- the window
    ui::Label& MLBLInhabilitar = add<ui::Label>("MLBLInhabilitar");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCodigouen = addTo<ui::Label>(SFRMCuenta, "MLBLCodigouen");
    ui::IntegerBox& FPLICodigouen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigouen");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCuenta, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigo");
    ui::Label& MLBLNombre = addTo<ui::Label>(SFRMCuenta, "MLBLNombre");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");

    ui::TabControl& MTABNovedadesCuenta = add<ui::TabControl>("MTABNovedadesCuenta", 4);
    // "G&enerales"
    ui::Frame& MFRMGenerales = addTo<ui::Frame>(MTABNovedadesCuenta.page(0), "MFRMGenerales");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(MFRMGenerales, "MLBLAgrupacion");
    ui::IntegerBox& FPLICodigoagrupacion = addTo<ui::IntegerBox>(MFRMGenerales, "FPLICodigoagrupacion");
    ui::TextBox& FTXTAgrupacion = addTo<ui::TextBox>(MFRMGenerales, "FTXTAgrupacion");
    ui::Frame& SFRMDomicilio = addTo<ui::Frame>(MFRMGenerales, "SFRMDomicilio");
    ui::Label& MLBLTipoDomicilio = addTo<ui::Label>(SFRMDomicilio, "MLBLTipoDomicilio");
    ui::OptionButton& MOPTUrbano = addTo<ui::OptionButton>(SFRMDomicilio, "MOPTUrbano");
    ui::OptionButton& MOPTRural = addTo<ui::OptionButton>(SFRMDomicilio, "MOPTRural");
    ui::Label& MLBLCalle = addTo<ui::Label>(SFRMDomicilio, "MLBLCalle");
    ui::TextBox& FTXTCalle = addTo<ui::TextBox>(SFRMDomicilio, "FTXTCalle");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMDomicilio, "MLBLNumero");
    ui::IntegerBox& FPLINumero = addTo<ui::IntegerBox>(SFRMDomicilio, "FPLINumero");
    ui::Label& MLBLBloque = addTo<ui::Label>(SFRMDomicilio, "MLBLBloque");
    ui::TextBox& FTXTBloque = addTo<ui::TextBox>(SFRMDomicilio, "FTXTBloque");
    ui::Label& MLBLPiso = addTo<ui::Label>(SFRMDomicilio, "MLBLPiso");
    ui::TextBox& FTXTPiso = addTo<ui::TextBox>(SFRMDomicilio, "FTXTPiso");
    ui::Label& MLBLDepto = addTo<ui::Label>(SFRMDomicilio, "MLBLDepto");
    ui::TextBox& FTXTDepto = addTo<ui::TextBox>(SFRMDomicilio, "FTXTDepto");
    ui::Label& MLBLCpostal = addTo<ui::Label>(SFRMDomicilio, "MLBLCpostal");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(SFRMDomicilio, "FTXTCpostal");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMDomicilio, "FTXTCiudad");
    ui::Label& MLBLProvincia = addTo<ui::Label>(SFRMDomicilio, "MLBLProvincia");
    ui::TextBox& FTXTProvincia = addTo<ui::TextBox>(SFRMDomicilio, "FTXTProvincia");
    ui::Label& MLBLTelediscado = addTo<ui::Label>(SFRMDomicilio, "MLBLTelediscado");
    ui::IntegerBox& FPLITelediscado = addTo<ui::IntegerBox>(SFRMDomicilio, "FPLITelediscado");
    ui::Label& MLBLTituloOncca = addTo<ui::Label>(SFRMDomicilio, "MLBLTituloOncca");
    ui::Label& MLBLDatosoncca = addTo<ui::Label>(SFRMDomicilio, "MLBLDatosoncca");
    ui::Label& MLBLTelefono = addTo<ui::Label>(SFRMDomicilio, "MLBLTelefono");
    ui::TextBox& FTXTTelefono = addTo<ui::TextBox>(SFRMDomicilio, "FTXTTelefono");
    ui::Label& MLBLCelular = addTo<ui::Label>(SFRMDomicilio, "MLBLCelular");
    ui::TextBox& FTXTCelular = addTo<ui::TextBox>(SFRMDomicilio, "FTXTCelular");
    ui::Label& MLBLFax = addTo<ui::Label>(SFRMDomicilio, "MLBLFax");
    ui::TextBox& FTXTFax = addTo<ui::TextBox>(SFRMDomicilio, "FTXTFax");
    ui::Label& MLBLContacto = addTo<ui::Label>(MFRMGenerales, "MLBLContacto");
    ui::TextBox& FTXTContacto = addTo<ui::TextBox>(MFRMGenerales, "FTXTContacto");
    ui::Label& MLBLIdentificacion = addTo<ui::Label>(MFRMGenerales, "MLBLIdentificacion");
    ui::ComboBox& MCBXIdentificacion = addTo<ui::ComboBox>(MFRMGenerales, "MCBXIdentificacion");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(MFRMGenerales, "FMSKDnicuit", business::kMascaraCuit);
    ui::Label& MLBLVencimientoCuit = addTo<ui::Label>(MFRMGenerales, "MLBLVencimientoCuit");
    ui::DateBox& FPDTVencimientoCuit = addTo<ui::DateBox>(MFRMGenerales, "FPDTVencimientoCuit");
    ui::Label& MLBLCondicionIva = addTo<ui::Label>(MFRMGenerales, "MLBLCondicionIva");
    ui::ComboBox& MCBXCondicionIva = addTo<ui::ComboBox>(MFRMGenerales, "MCBXCondicionIva");
    ui::Label& MLBLCatMonotributista = addTo<ui::Label>(MFRMGenerales, "MLBLCatMonotributista");
    ui::ComboBox& MCBXCatMonotributista = addTo<ui::ComboBox>(MFRMGenerales, "MCBXCatMonotributista");
    ui::Label& MLBLClasificador = addTo<ui::Label>(MFRMGenerales, "MLBLClasificador");
    ui::ComboBox& MCBXClasificador = addTo<ui::ComboBox>(MFRMGenerales, "MCBXClasificador");
    // "&Impuestos": the rows of the regimes (labels made with the row, see FilaImpuesto)
    ui::Frame& MFRMImpuestos = addTo<ui::Frame>(MTABNovedadesCuenta.page(1), "MFRMImpuestos");
    ui::ComboBox& MCBXPercepcionIIBB = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXPercepcionIIBB");
    ui::DecimalBox& FPDSPercepcionIIBB = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSPercepcionIIBB");
    ui::DateBox& FPDTPercepcionIIBB = addTo<ui::DateBox>(MFRMImpuestos, "FPDTPercepcionIIBB");
    ui::ComboBox& MCBXRetencionIVA = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRetencionIVA");
    ui::DecimalBox& FPDSRetencionIVA = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSRetencionIVA");
    ui::DateBox& FPDTRetencionIVA = addTo<ui::DateBox>(MFRMImpuestos, "FPDTRetencionIVA");
    ui::ComboBox& MCBXRetencionIIBB = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRetencionIIBB");
    ui::DecimalBox& FPDSRetencionIIBB = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSRetencionIIBB");
    ui::DateBox& FPDTRetencionIIBB = addTo<ui::DateBox>(MFRMImpuestos, "FPDTRetencionIIBB");
    ui::ComboBox& MCBXRetencionIIBBAgrop = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRetencionIIBBAgrop");
    ui::DecimalBox& FPDSRetencionIIBBAgrop = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSRetencionIIBBAgrop");
    ui::DateBox& FPDTRetencionIIBBAgrop = addTo<ui::DateBox>(MFRMImpuestos, "FPDTRetencionIIBBAgrop");
    ui::ComboBox& MCBXRetencionIVA3125 = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRetencionIVA3125");
    ui::DecimalBox& FPDSRetencionIVA3125 = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSRetencionIVA3125");
    ui::DateBox& FPDTRetencionIVA3125 = addTo<ui::DateBox>(MFRMImpuestos, "FPDTRetencionIVA3125");
    ui::ComboBox& MCBXPercepcionIVA3337 = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXPercepcionIVA3337");
    ui::DecimalBox& FPDSPercepcionIVA3337 = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSPercepcionIVA3337");
    ui::DateBox& FPDTPercepcionIVA3337 = addTo<ui::DateBox>(MFRMImpuestos, "FPDTPercepcionIVA3337");
    ui::ComboBox& MCBXPercepcionCABA = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXPercepcionCABA");
    ui::DecimalBox& FPDSPercepcionCABA = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSPercepcionCABA");
    ui::DateBox& FPDTPercepcionCABA = addTo<ui::DateBox>(MFRMImpuestos, "FPDTPercepcionCABA");
    ui::ComboBox& MCBXRetencionCABA = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRetencionCABA");
    ui::DecimalBox& FPDSRetencionCABA = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSRetencionCABA");
    ui::DateBox& FPDTRetencionCABA = addTo<ui::DateBox>(MFRMImpuestos, "FPDTRetencionCABA");
    ui::ComboBox& MCBXRetencionGanancias = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRetencionGanancias");
    ui::DecimalBox& FPDSRetencionGanancias = addTo<ui::DecimalBox>(MFRMImpuestos, "FPDSRetencionGanancias");
    ui::DateBox& FPDTRetencionGanancias = addTo<ui::DateBox>(MFRMImpuestos, "FPDTRetencionGanancias");
    ui::Label& MLBLInscripcionCABA = addTo<ui::Label>(MFRMImpuestos, "MLBLInscripcionCABA");
    ui::TextBox& FTXTInscripcionCABA = addTo<ui::TextBox>(MFRMImpuestos, "FTXTInscripcionCABA");
    ui::ComboBox& MCBXSituacionCABA = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXSituacionCABA");
    ui::Label& MLBLRegistroProductores = addTo<ui::Label>(MFRMImpuestos, "MLBLRegistroProductores");
    ui::ComboBox& MCBXRegistroProductores = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXRegistroProductores");
    ui::Button& SCMDRegSISA = addTo<ui::Button>(MFRMImpuestos, "SCMDRegSISA");
    ui::Label& MLBLSituaciongcias = addTo<ui::Label>(MFRMImpuestos, "MLBLSituaciongcias");
    ui::ComboBox& MCBXSituaciongcias = addTo<ui::ComboBox>(MFRMImpuestos, "MCBXSituaciongcias");
    // "&Otros"
    ui::Frame& MFRMOtros = addTo<ui::Frame>(MTABNovedadesCuenta.page(2), "MFRMOtros");
    ui::Label& MLBLLimitecredito = addTo<ui::Label>(MFRMOtros, "MLBLLimitecredito");
    ui::CurrencyBox& FPCULimitecredito = addTo<ui::CurrencyBox>(MFRMOtros, "FPCULimitecredito");
    ui::Frame& SFRMDomicilioReal = addTo<ui::Frame>(MFRMOtros, "SFRMDomicilioReal");
    ui::Label& MLBLCalle2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLCalle2");
    ui::TextBox& FTXTCalle2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTCalle2");
    ui::Label& MLBLNumero2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLNumero2");
    ui::IntegerBox& FPLINumero2 = addTo<ui::IntegerBox>(SFRMDomicilioReal, "FPLINumero2");
    ui::Label& MLBLBloque2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLBloque2");
    ui::TextBox& FTXTBloque2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTBloque2");
    ui::Label& MLBLPiso2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLPiso2");
    ui::TextBox& FTXTPiso2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTPiso2");
    ui::Label& MLBLDepto2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLDepto2");
    ui::TextBox& FTXTDepto2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTDepto2");
    ui::Label& MLBLCpostal2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLCpostal2");
    ui::TextBox& FTXTCpostal2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTCpostal2");
    ui::TextBox& FTXTCiudad2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTCiudad2");
    ui::Label& MLBLProvincia2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLProvincia2");
    ui::TextBox& FTXTProvincia2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTProvincia2");
    ui::Label& MLBLTelediscado2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLTelediscado2");
    ui::IntegerBox& FPLITelediscado2 = addTo<ui::IntegerBox>(SFRMDomicilioReal, "FPLITelediscado2");
    ui::Label& MLBLTelefono2 = addTo<ui::Label>(SFRMDomicilioReal, "MLBLTelefono2");
    ui::TextBox& FTXTTelefono2 = addTo<ui::TextBox>(SFRMDomicilioReal, "FTXTTelefono2");
    ui::Label& MLBLOrdenCheque = addTo<ui::Label>(MFRMOtros, "MLBLOrdenCheque");
    ui::TextBox& FTXTOrdenCheque = addTo<ui::TextBox>(MFRMOtros, "FTXTOrdenCheque");
    ui::Label& MLBLTipoCliente = addTo<ui::Label>(MFRMOtros, "MLBLTipoCliente");
    ui::ComboBox& MCBXTipoCliente = addTo<ui::ComboBox>(MFRMOtros, "MCBXTipoCliente");
    ui::Frame& SFRMCentro = addTo<ui::Frame>(MFRMOtros, "SFRMCentro");
    ui::Label& MLBLCodigoOperadorOnccaNOAr = addTo<ui::Label>(SFRMCentro, "MLBLCodigoOperadorOnccaNOAr");
    ui::IntegerBox& FPLICodigoOperadorOnccaNOAr =
        addTo<ui::IntegerBox>(SFRMCentro, "FPLICodigoOperadorOnccaNOAr");
    ui::Label& MLBLCodigoOperadorOnccaAr = addTo<ui::Label>(SFRMCentro, "MLBLCodigoOperadorOnccaAr");
    ui::IntegerBox& FPLICodigoOperadorOnccaAr =
        addTo<ui::IntegerBox>(SFRMCentro, "FPLICodigoOperadorOnccaAr");
    ui::Label& MLBLCodigoActividadOncca = addTo<ui::Label>(SFRMCentro, "MLBLCodigoActividadOncca");
    ui::ComboBox& MCBXCodigoActividadOncca = addTo<ui::ComboBox>(SFRMCentro, "MCBXCodigoActividadOncca");
    ui::Frame& SFRMFirmante = addTo<ui::Frame>(MFRMOtros, "SFRMFirmante");
    ui::Label& MLBLFirmantenombre = addTo<ui::Label>(SFRMFirmante, "MLBLFirmantenombre");
    ui::TextBox& FTXTFirmantenombre = addTo<ui::TextBox>(SFRMFirmante, "FTXTFirmantenombre");
    ui::Label& MLBLFirmanteTipoDoc = addTo<ui::Label>(SFRMFirmante, "MLBLFirmanteTipoDoc");
    ui::ComboBox& MDBCFirmanteTipoDoc = addTo<ui::ComboBox>(SFRMFirmante, "MDBCFirmanteTipoDoc");
    ui::TextBox& FTXTFirmantenumerodocumento =
        addTo<ui::TextBox>(SFRMFirmante, "FTXTFirmantenumerodocumento");
    // "Varios"
    ui::Frame& MFRMVarios = addTo<ui::Frame>(MTABNovedadesCuenta.page(3), "MFRMVarios");
    ui::Frame& SFRMResponsable = addTo<ui::Frame>(MFRMVarios, "SFRMResponsable");
    ui::CheckBox& MCHKVendedor = addTo<ui::CheckBox>(SFRMResponsable, "MCHKVendedor");
    ui::IntegerBox& FPLICodigoUENVendedor = addTo<ui::IntegerBox>(SFRMResponsable, "FPLICodigoUENVendedor");
    ui::IntegerBox& FPLICodigovendedor = addTo<ui::IntegerBox>(SFRMResponsable, "FPLICodigovendedor");
    ui::TextBox& FTXTNombrevendedor = addTo<ui::TextBox>(SFRMResponsable, "FTXTNombrevendedor");
    ui::Button& SCMDAyudaVendedor = addTo<ui::Button>(SFRMResponsable, "SCMDAyudaVendedor");
    ui::Label& MLBLObservaciones = addTo<ui::Label>(MFRMVarios, "MLBLObservaciones");
    ui::MemoBox& FPMEObservaciones = addTo<ui::MemoBox>(MFRMVarios, "FPMEObservaciones");

    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDAltaPotCliente = addTo<ui::Button>(SFRMBotones, "SCMDAltaPotCliente");
    ui::Button& SCMDRegSISAConsulta = addTo<ui::Button>(SFRMBotones, "SCMDRegSISAConsulta");

    // The VAT condition code (`IVA_CODIGO`) of the monotributo taxpayers.
    static constexpr long kCondicionMonotributo = 4;

    // The tax rows, in the order of the table of regimes: the eight of the record, then income tax.
    enum FilaImpuestoIndice {
        FilaPercepcionIIBB,
        FilaRetencionIVA,
        FilaRetencionIIBB,
        FilaRetencionIIBBAgrop,
        FilaRetencionIVA3125,
        FilaPercepcionIVA3337,
        FilaPercepcionCABA,
        FilaRetencionCABA,
        FilaRetencionGanancias,
        CantidadFilasImpuesto
    };
    // One row of the "&Impuestos" tab: its caption label, list, "Tasa Preferencial" label,
    // percentage, "%" label, "Hasta" label and valid-until date.
    struct FilaImpuesto {
        ui::Label& etiqueta;
        ui::ComboBox& lista;
        ui::Label& tasa;
        ui::DecimalBox& porcentaje;
        ui::Label& signo;
        ui::Label& hasta;
        ui::DateBox& fecha;
    };
    FilaImpuesto& Fila(int fila) { return filas_[static_cast<std::size_t>(fila)].value(); }

    // The mode the form works in ("A", "M", "B", "C").
    const std::string& Modo() const { return modo_; }
    // The account as the form holds it now: what a save would send.
    DatosCuenta DatosDelFormulario() const;
    // The ordered checks before an add or a change; False after the first failing check's message,
    // with its tab shown and its control focused.
    bool ValidarFormulario();

    // The colour a label pre-loaded from a tax roll takes.
    static constexpr ui::Color kColorPrecargado = ui::rgb(192, 0, 192);

  private:
    // life cycle (MFRMNovedadesCuentas.cpp)
    void Form_Load();
    void Form_Activate();
    void Form_KeyPress(int& key);
    void CargarCombos();
    void InicializarAlta();
    void CargarCuenta();
    bool CargarCuentaLeida(const db::RecordSet& rs);
    void MostrarCodigoPostalLegal(const CodigoPostalCuenta& cp);
    void MostrarCodigoPostalReal(const CodigoPostalCuenta& cp);
    void MostrarDatosOncca(const CodigoPostalCuenta& cp);
    void CargarClasificadores(std::optional<std::int32_t> clasificadorCuenta);
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void CerrarFormulario();
    void SCMDAltaPotCliente_Click();
    void SCMDRegSISA_Click();
    void Cancelar(const std::string& mensaje, const std::string& titulo = "Atención");
    void BloquearMarcos(bool bloquear);

    // field rules (MFRMNovedadesCuentas_Campos.cpp)
    void EnlazarCampos();
    void FPLICodigouen_GotFocus();
    void FPLICodigouen_LostFocus();
    void FPLICodigo_LostFocus();
    void FTXTNombre_LostFocus();
    void FPLICodigoagrupacion_LostFocus();
    void AplicarTipoDomicilio();
    void CopiarDomicilioLegal(ui::TextBox& legal, ui::TextBox& real);
    void FTXTCpostal_LostFocus();
    bool VerificarDatosDN3789(std::int16_t codigo);
    void FTXTCalle2_LostFocus();
    void HabilitarDomicilioReal(bool habilitar);
    void FTXTCpostal2_LostFocus();
    void MCBXIdentificacion_Click();
    void FMSKDnicuit_LostFocus();
    void MCBXCondicionIva_LostFocus();
    void MCBXClasificador_Click();
    void MCHKVendedor_Click();
    void FPLICodigovendedor_LostFocus();
    void SCMDAyudaVendedor_Click();
    void FPLICodigoUENVendedor_LostFocus();
    void FPMEObservaciones_LostFocus();
    void FechaImpuesto_LostFocus(ui::DateBox& fecha);
    // Opens a lookup by name in selection mode; the form's mode is back in GLO_Modo afterwards.
    bool AbrirAyuda(forms::Apertura& a);
    // Opens the postal-code lookup (with the typed official code as a filter when given); the chosen
    // key, or nullopt when nothing was chosen.
    std::optional<std::int16_t> ElegirCodigoPostal(const std::string& filtro);
    bool ElegirVendedor();
    std::string MascaraDocumento() const;
    // The document's digits; "" when nothing but zeros was typed (the empty mask's "00-00000000-0").
    std::string DocumentoTipeado() const;
    std::int16_t TipoDocumento() const;
    // The code of the chosen VAT condition (`IVA_CODIGO`); -1 when none is chosen.
    long CondicionIvaElegida() const;
    bool Fallar(const std::string& mensaje, int tab, ui::Control& foco);
    bool HaciaBoton() const;

    // tax tab (MFRMNovedadesCuentas_Impuestos.cpp)
    void CrearFilasImpuesto();
    void HabilitarImpuestosEmpresa();
    void CargarListasImpuestos();
    bool PosicionarImpuestos(const db::RecordSet& rs);
    void PrecargarImpuestosPadron(const std::string& cuit);
    void AplicarEstadoRegistro(const db::Value& estado, std::uint8_t guardado);
    void MCBXRegistroProductores_LostFocus();
    void AplicarRetencionIvaRegistro();
    void MCBXRetencionGanancias_GotFocus();
    void MCBXRetencionGanancias_LostFocus();
    void MCBXSituacionCABA_Click();
    void ListasEnPrimeraTasa();
    bool EsAgente(const char* marca) const;

    data::Session& s_;
    std::string modo_;
    std::array<std::optional<FilaImpuesto>, CantidadFilasImpuesto> filas_;
    std::optional<db::RecordSet> cuenta_;  // the loaded row (modes other than "A")
    std::int16_t codigoPostal_ = 0, provincia_ = 0, codigoPostal2_ = 0;
    std::int16_t tipoDocumentoCargado_ = 0;
    std::string documentoCargado_;
    std::int16_t situacionCaba_ = 1;
    bool cargando_ = false;  // the program is filling the fields: no field rule runs
    bool cerrado_ = false;
};

// The opener the registry holds: the form on the session, its properties set, shown modally, unloaded.
void AbrirNovedadesCuentas(forms::Apertura& a);

}  // namespace accounts
