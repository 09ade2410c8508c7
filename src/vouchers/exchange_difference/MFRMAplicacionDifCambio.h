#pragma once
// "Aplicación de Diferencias de Cambio de Compra": the internal voucher "MA" / "DCAPL" / "X" that
// applies purchase exchange differences of both sides among themselves when they net to zero (no
// note is issued then), with one IECTASCTESDCAPL row per difference and a header row with zero
// amounts in FACTURAVENTACABEZA. Taken from GLO_Modo at the first activation:
//   "A"  a new voucher with the differences of GLO_DifCambioSeleccionadas (the pending grid);
//   "C"  the applications of one difference (Consulta 1, no header) or of a voucher (Consulta 2,
//        the purchase note's "&Aplicaciones", its header from FACTURACOMPRACABEZA);
//   "B"  a stored application voucher and its applications, to delete (the voucher grid).
// A save or a deletion is one transaction; GLO_Respuesta tells the caller how it went.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vouchers {

class MFRMAplicacionDifCambio : public forms::Formulario {
  public:
    explicit MFRMAplicacionDifCambio(data::Session& s);

    ui::Label& MLBLComprobante = add<ui::Label>("MLBLComprobante");
    ui::TextBox& FTXTCodigoComprobante = add<ui::TextBox>("FTXTCodigoComprobante");
    ui::TextBox& FTXTComprobante = add<ui::TextBox>("FTXTComprobante");
    ui::Label& MLBLLetra = add<ui::Label>("MLBLLetra");
    ui::TextBox& FTXTLetracomprobante = add<ui::TextBox>("FTXTLetracomprobante");
    ui::Label& MLBLSucursal = add<ui::Label>("MLBLSucursal");
    ui::IntegerBox& FPLISucursal = add<ui::IntegerBox>("FPLISucursal");
    ui::Label& MLBLNumero = add<ui::Label>("MLBLNumero");
    ui::IntegerBox& FPLINumeroComprobante = add<ui::IntegerBox>("FPLINumeroComprobante");
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTFecha = add<ui::DateBox>("FPDTFecha");
    ui::Label& MLBLCuenta = add<ui::Label>("MLBLCuenta");
    ui::IntegerBox& FPLICodigoUENCta = add<ui::IntegerBox>("FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = add<ui::TextBox>("FTXTNombre");
    ui::Grid& FSPRAplicacion = add<ui::Grid>("FSPRAplicacion");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::MemoBox& FPMEObservaciones = add<ui::MemoBox>("FPMEObservaciones");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The grid's columns.
    enum Columna {
        ColCancelado = 1,
        ColFecha,
        ColCancelatorio,
        ColFechaApl,
        ColImporte,
        ColTipoEntidad,
        ColTipo,
        ColCodigo,
        ColLetra,
        ColSucursal,
        ColNumero,
        ColCuota,
        ColNumeroDC,
        ColCodCtaCte,
        ColTipoApl,
        ColCodigoApl,
        ColLetraApl,
        ColSucursalApl,
        ColNumeroApl,
        CantidadColumnas = ColNumeroApl
    };

    bool PrimeraActivacion = false;
    std::int16_t Consulta = 0;
    // The mode taken at the first activation.
    std::string ModoOperacion;
    // The account row ValidarCuenta gives the save (address and tax data of the header).
    db::RecordSet RsCuenta;
    // The report output of the numbered print: the caller's when lent, else the form's own.
    reports::Reportes* Reportes = nullptr;

    // The opener's inputs by their property names; false for a name the form does not take.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& v);

    // One grid row per element of GLO_DifCambioSeleccionadas.
    void CargarAplicacionesSeleccionadas();
    // The stored header and applications of the document key (or of the difference, Consulta 1).
    void CargarAplicacionesGrabadas();
    bool CargarCabeceraComprobante();
    // The save of a new voucher or the deletion, in one transaction: true when committed.
    bool GrabarComprobante();

  private:
    void Form_Activate();
    void Form_Unload();
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    bool GrabarAltaCabeza();
    bool GrabarAltaApl();
    bool GrabarBajaFacturaVenta();
    bool GrabarAuditoriaComprobante();
    void leerFilas(db::RecordSet& rs);
    void limpiarCotizacion();
    business::ClaveDocumento claveComprobante() const;

    data::Session& s_;
    business::ClaveDocumento clave_;
    reports::ReportesFormulario reportesPropios_;
};

// The registry's opener: the inputs as properties, shown modally, unloaded after.
void AbrirAplicacionDifCambio(forms::Apertura& a);

}  // namespace vouchers
