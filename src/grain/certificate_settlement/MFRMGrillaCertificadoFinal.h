#pragma once
// "Certificados con Kilos Disponibles": a producer's deposit certificates (C1116A, CERTIFICADOS) and the
// C1116RT certificates it received or withdrew, with the kilos certified, applied to final
// certificates, withdrawn, transferred and still available. By `Operacion`: "R" and "I" pick one row
// (a withdrawal; an enquiry, which lists every row whatever its kilos and shows the filters); "C", "CP"
// and "OC" tick the certificates a campaign's settlement takes; "CF" the ones of a partial settlement
// already made (a certificate without factor there refuses the selection); "P" the pre-existing
// certificates (official branch below 3300) to authorise one by one. It writes nothing; it hides on
// Seleccionar (GLO_Respuesta true, the document key and the kilo properties set) or Salir (false), and
// its caller unloads it.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grain::certificate_settlement {

// The grid's columns: 1 to 10 the user reads, 11 to 23 the program's.
namespace colcer {
inline constexpr int Fecha = 1, Certificado = 2, Campania = 3, Grado = 4, Factor = 5, Kilos = 6,
                     Aplicados = 7, Retirados = 8, Transferidos = 9, Disponibles = 10, Tipo = 11, Codigo = 12,
                     Letra = 13, Sucursal = 14, Numero = 15, Marca = 16, Localidad = 17, Provincia = 18,
                     Coeficiente = 19, UenOficial = 20, NumeroOficial = 21, UenProductor = 22,
                     CodigoProductor = 23;
inline constexpr int Cantidad = 23;
}  // namespace colcer

// The generation of one pre-existing certificate (mode "P"): true when it was authorised and stored.
// Opened by name ("GenerarCertificadoPreexistente", GeneracionPreexistente.h) for each ticked row.
inline constexpr const char* kGenerarCertificadoPreexistente = "GenerarCertificadoPreexistente";

class MFRMGrillaCertificadoFinal : public forms::Formulario {
  public:
    explicit MFRMGrillaCertificadoFinal(data::Session& s);

    ui::Panel& SPNLCertificado = add<ui::Panel>("SPNLCertificado");
    ui::Frame& SFRMFiltros = add<ui::Frame>("SFRMFiltros");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMFiltros, "MLBLCuenta");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMFiltros, "FTXTNombre");
    ui::Label& MLBLCarga = addTo<ui::Label>(SFRMFiltros, "MLBLCarga");
    ui::IntegerBox& FPLICodigoCarga = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoCarga");
    ui::TextBox& FTXTDescripcionCarga = addTo<ui::TextBox>(SFRMFiltros, "FTXTDescripcionCarga");
    ui::OptionButton& SOPTCD = addTo<ui::OptionButton>(SFRMFiltros, "SOPTCD");
    ui::OptionButton& SOPTRT = addTo<ui::OptionButton>(SFRMFiltros, "SOPTRT");
    ui::Label& MLBLCertificadoFiltro = addTo<ui::Label>(SFRMFiltros, "MLBLCertificadoFiltro");
    ui::IntegerBox& FPLISucursalC1116A = addTo<ui::IntegerBox>(SFRMFiltros, "FPLISucursalC1116A");
    ui::IntegerBox& FPLINumeroC1116A = addTo<ui::IntegerBox>(SFRMFiltros, "FPLINumeroC1116A");
    ui::Grid& FSPRCertificados = add<ui::Grid>("FSPRCertificados");
    ui::Label& MLBLKilosaLiquidar = add<ui::Label>("MLBLKilosaLiquidar");
    ui::IntegerBox& FPLIlKilosaLiquidar = add<ui::IntegerBox>("FPLIlKilosaLiquidar");
    ui::Label& MLBLTotalKilosSeleccionados = add<ui::Label>("MLBLTotalKilosSeleccionados");
    ui::IntegerBox& FPLITotalKilosSeleccionados = add<ui::IntegerBox>("FPLITotalKilosSeleccionados");
    ui::Label& MLBLKilosCertificados = add<ui::Label>("MLBLKilosCertificados");
    ui::IntegerBox& FPLIKilosCertificados = add<ui::IntegerBox>("FPLIKilosCertificados");
    ui::Button& SCMDSeleccionar = add<ui::Button>("SCMDSeleccionar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::string Operacion;
    std::int32_t LiquidaCampania = 0;
    // The campaign listed (0: every campaign), given by the caller with the account and load globals.
    std::int16_t CampaniaElegida = 0;
    // The partial settlement of mode "CF".
    std::string TIPOCOMPROBANTE, CODIGOCOMPROBANTE, LETRACOMPROBANTE;
    std::int16_t SUCURSALCOMPROBANTE = 0;
    std::int32_t NUMEROCOMPROBANTE = 0;
    // The chosen certificate's kilos, or the sums of the ticked rows.
    std::int32_t KilosCertificado = 0, KilosFinalCertificado = 0, KilosRetiradosCertificado = 0,
                 KilosTransferidosCertificado = 0, KilosDisponiblesCertificado = 0;

    // The opening's properties by name ("LiquidaCampaña" among them); false for another name.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // A property read back by name (the five kilo properties); null for another name.
    db::Value Propiedad(std::string_view nombre) const;

    // Fills the grid from the query (each time the grid gets the focus).
    void LlenarGrillaCertificados();
    // The totals of all rows and of the ticked ones; one ticked row gives its document key.
    void CalcularTotalesSeleccion();
    // The active row (mode "P": row `fila`) into the document key and the kilo properties; false with an
    // empty grid or a row that cannot be read. Modes "C" and "CP" take the ticked rows' sums.
    bool CargarCertificadoSeleccionado(int fila = 0);
    void SCMDSeleccionar_Click();
    void SCMDSalir_Click();
    // The campaigns of the ticked rows other than the one settled, once each in grid order.
    std::string CampaniasDistintas() const;

  private:
    void Form_Activate();
    void Form_KeyPress(int& KeyAscii);
    void FSPRCertificados_GotFocus();
    void FSPRCertificados_Cambio(int col, int row);
    void FPLICodigoUENCta_Validate(bool& cancel);
    void FPLICodigoUENCta_LostFocus();
    void FPLICodigoCuenta_Validate(bool& cancel);
    void FPLICodigoCarga_Validate(bool& cancel);
    void Generar();
    void LimpiarClave();
    void LimpiarKilos();
    void BuscarCarga(std::string_view modo);
    bool modoMarca() const;
    std::int16_t uenFiltro() const;
    std::int32_t cuentaFiltro() const;
    std::int16_t cargaFiltro() const;

    data::Session& s_;
    std::string modoAnterior_;
    int llenadas_ = 0;
    bool generando_ = false;  // Generar at work
};

}  // namespace grain::certificate_settlement
