#pragma once
// "Actualización de Convenios Cliente-Cereal-Campaña": one customer-grain agreement (a row of
// CONVENIOSCLIENTECEREAL for a producer key, a grain and a campaign) added, changed, deleted or shown,
// in the mode of GLO_Modo. The key has three kinds: UEN 0 and code 0 the general agreement for all
// customers, UEN n and code 0 that of UEN n's customers, UEN n and code m producer n-m's own.
//
// - "A": the browser writes the producer and the grain into the key's fields; the campaign list holds
//   the open campaigns without an agreement of that key and grain (an empty first item), the highest
//   chosen. With the installation option ConveniosDesdeConvenioGeneral (Sistema.ini [OPCIONES], off
//   unless "S") a producer key without its own agreement starts from the general terms of the chosen
//   campaign; without them the form says so and closes.
// - "M", "B", "C": the key in the selection globals (GLO_UenElegida, GLO_CodigoElegido,
//   GLO_NombreElegido, GLO_CerealElegido, GLO_DescripcionElegida) and the campaign in the property
//   GLO_CampaniaElegida (CampaniaSeleccionada); a row that
//   cannot be read closes the form. "M" locks the key; "B" and "C" lock every field, "C" has Grabar
//   disabled.
// - Freight agreement codes: 98 "Importe Manual" is refused as typed (it loads from a stored row); 99
//   "Tarifa Manual" shows the amount field to type the tariff.
// - Any of the four "Incluye Paritarias" checks of drying, cleaning, fumigation and mixing of a side
//   clears and locks that side's "Paritarias:".
// - Grabar: the checks (none in "B"; humidities compared in single precision with the shrink humidity
//   - 0.1), then Alta_/Modi_/Baja_ConveniosClienteCereal and the audit row in one transaction (RDO
//   protocol). A failed save rolls everything back and keeps the form open as typed.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace grain::customer_agreements {

class MFRMNovedadesConveniosClienteCereal : public catalogs::NovedadesCatalogo {
  public:
    explicit MFRMNovedadesConveniosClienteCereal(data::Session& s);

    // The browser's presets: of an add the key's fields by name, of the others the campaign
    // ("GLO_CampaniaElegida").
    void AsignarPropiedad(const std::string& nombre, const db::Value& valor);
    // The campaign of the agreement to read in "M", "B" and "C".
    std::int16_t CampaniaSeleccionada = 0;

    ui::Frame& SFRMGeneral = addTo<ui::Frame>(SFRMCampos, "SFRMGeneral");
    // The key, the general terms and the freight agreements, each block laid out on its own.
    ui::Panel& SPNLClave = addTo<ui::Panel>(SFRMGeneral, "SPNLClave");
    ui::Panel& SPNLTerminos = addTo<ui::Panel>(SFRMGeneral, "SPNLTerminos");
    ui::Panel& SPNLFletes = addTo<ui::Panel>(SFRMGeneral, "SPNLFletes");
    ui::Label& MLBLProductor = addTo<ui::Label>(SPNLClave, "MLBLProductor");
    ui::IntegerBox& FPLIUENProductor = addTo<ui::IntegerBox>(SPNLClave, "FPLIUENProductor");
    ui::IntegerBox& FPLICodigoProductor = addTo<ui::IntegerBox>(SPNLClave, "FPLICodigoProductor");
    ui::TextBox& FTXTRazonSocialProductor = addTo<ui::TextBox>(SPNLClave, "FTXTRazonSocialProductor");
    ui::Label& MLBLCereal = addTo<ui::Label>(SPNLClave, "MLBLCereal");
    ui::IntegerBox& FPLICodigoCereal = addTo<ui::IntegerBox>(SPNLClave, "FPLICodigoCereal");
    ui::TextBox& FTXTDescripcionCereal = addTo<ui::TextBox>(SPNLClave, "FTXTDescripcionCereal");
    ui::Label& MLBLCampania = addTo<ui::Label>(SPNLClave, "MLBLCampania");
    ui::ComboBox& MDBCCodigoCampania = addTo<ui::ComboBox>(SPNLClave, "MDBCCodigoCampaña");
    ui::Label& MLBLHumedadInicial = addTo<ui::Label>(SPNLTerminos, "MLBLHumedadInicial");
    ui::DecimalBox& FPDSHumedadInicial = addTo<ui::DecimalBox>(SPNLTerminos, "FPDSHumedadInicial", 2);
    ui::Label& MLBLComisionCompra = addTo<ui::Label>(SPNLTerminos, "MLBLComisionCompra");
    ui::DecimalBox& FPDSComisionCompra = addTo<ui::DecimalBox>(SPNLTerminos, "FPDSComisionCompra", 3);
    ui::Label& MLBLPorcentajeaLiquidar = addTo<ui::Label>(SPNLTerminos, "MLBLPorcentajeaLiquidar");
    ui::DecimalBox& FPDSPorcentajeaLiquidar =
        addTo<ui::DecimalBox>(SPNLTerminos, "FPDSPorcentajeaLiquidar", 3);
    ui::Label& MLBLVolatil = addTo<ui::Label>(SPNLTerminos, "MLBLVolatil");
    ui::DecimalBox& FPDSVolatil = addTo<ui::DecimalBox>(SPNLTerminos, "FPDSVolatil", 3);
    ui::Label& MLBLConvenioFleteCorto = addTo<ui::Label>(SPNLFletes, "MLBLConvenioFleteCorto");
    ui::IntegerBox& FPLIConvenioFleteCorto = addTo<ui::IntegerBox>(SPNLFletes, "FPLIConvenioFleteCorto");
    ui::TextBox& FTXTDescripcionConvenioFleteCorto =
        addTo<ui::TextBox>(SPNLFletes, "FTXTDescripcionConvenioFleteCorto");
    ui::Label& MLBLTarifa_ImporteFleteCorto = addTo<ui::Label>(SPNLFletes, "MLBLTarifa_ImporteFleteCorto");
    ui::DecimalBox& FPDSTarifa_ImporteFleteCorto =
        addTo<ui::DecimalBox>(SPNLFletes, "FPDSTarifa_ImporteFleteCorto", 3);
    ui::Label& MLBLConvenioFleteDestino = addTo<ui::Label>(SPNLFletes, "MLBLConvenioFleteDestino");
    ui::IntegerBox& FPLIConvenioFleteDestino = addTo<ui::IntegerBox>(SPNLFletes, "FPLIConvenioFleteDestino");
    ui::TextBox& FTXTDescripcionConvenioFleteDestino =
        addTo<ui::TextBox>(SPNLFletes, "FTXTDescripcionConvenioFleteDestino");
    ui::Label& MLBLTarifa_ImporteFleteDestino =
        addTo<ui::Label>(SPNLFletes, "MLBLTarifa_ImporteFleteDestino");
    ui::DecimalBox& FPDSTarifa_ImporteFleteDestino =
        addTo<ui::DecimalBox>(SPNLFletes, "FPDSTarifa_ImporteFleteDestino", 3);
    ui::Label& MLBLFechaAlmacenajeDesde = addTo<ui::Label>(SPNLTerminos, "MLBLFechaAlmacenajeDesde");
    ui::DateBox& FPDTFechaAlmacenajeDesde = addTo<ui::DateBox>(SPNLTerminos, "FPDTFechaAlmacenajeDesde");
    ui::Label& MLBLDiasLibresAlmacenaje = addTo<ui::Label>(SPNLTerminos, "MLBLDiasLibresAlmacenaje");
    ui::IntegerBox& FPLIDiasLibresAlmacenaje =
        addTo<ui::IntegerBox>(SPNLTerminos, "FPLIDiasLibresAlmacenaje");
    ui::Label& MLBLMoneda = addTo<ui::Label>(SPNLTerminos, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SPNLTerminos, "MCBXMoneda");
    ui::TabControl& STABTarifas = addTo<ui::TabControl>(SFRMGeneral, "STABTarifas", 2);
    ui::Frame& SFRMHumedades = addTo<ui::Frame>(STABTarifas.page(0), "SFRMHumedades");
    ui::Frame& SFRMTarifasAClientes = addTo<ui::Frame>(STABTarifas.page(0), "SFRMTarifasAClientes");
    ui::Frame& SFRMTarifasInternas = addTo<ui::Frame>(STABTarifas.page(1), "SFRMTarifasInternas");
    ui::Frame& SFRMHumedadesInternas = addTo<ui::Frame>(STABTarifas.page(1), "SFRMHumedadesInternas");

    // One side's terms (customers, internal): the drying humidities, the paritarias tariff, the six
    // service tariffs and the five "Incluye Paritarias" checks (drying, cleaning, fumigation, mixing,
    // storage).
    struct Lado {
        ui::DecimalBox* minima = nullptr;
        ui::DecimalBox* maxima = nullptr;
        ui::DecimalBox* paritarias = nullptr;
        ui::DecimalBox* secado = nullptr;
        ui::DecimalBox* exeso = nullptr;
        ui::DecimalBox* zarandeo = nullptr;
        ui::DecimalBox* fumigado = nullptr;
        ui::DecimalBox* mezcla = nullptr;
        ui::DecimalBox* almacenaje = nullptr;
        std::array<ui::CheckBox*, 5> incluye{};
    };
    Lado Clientes, Internas;

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override { return LeerConvenio(); }
    bool MostrarRegistro() override { return CargarConvenio(); }
    void PrepararModificacion() override;
    void PrepararBaja() override { BloquearControles(); }
    bool ValidarFormulario() override { return ValidarDatos(); }
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override {
        return FTXTDescripcionCereal.text() + " - " + FTXTRazonSocialProductor.text();
    }
    std::string TablaAuditoria() override { return "CONVENIOSCLIENTECEREAL"; }
    ui::Control* PrimerCampo() override;

  private:
    void CrearLado(Lado& lado, ui::Frame& humedades, ui::Frame& tarifas, bool interna);
    bool LlenarCampaniasSinConvenio();
    bool LeerConvenio();
    bool CargarConvenio();
    bool LeerCereal();
    void LlenarMonedas(std::int16_t moneda);
    void CargarTerminos(const db::RecordSet& r);
    void CargarFlete(const db::RecordSet& r, const char* codigo, const char* porcentaje,
                     ui::IntegerBox& campo, ui::TextBox& descripcion, ui::DecimalBox& importe);
    void CopiarConvenioGeneral();
    void MDBCCodigoCampania_Validate(bool& cancelar);
    void BloquearClave();
    void BloquearControles();
    void MostrarFleteManual(ui::IntegerBox& campo, ui::TextBox& descripcion, ui::Label& etiqueta,
                            ui::DecimalBox& importe);
    void ValidarFlete(ui::IntegerBox& campo, ui::TextBox& descripcion, ui::Label& etiqueta,
                      ui::DecimalBox& importe, bool& cancelar);
    void ActualizarParitarias(Lado& lado);
    void ActualizarParitariasClientes() { ActualizarParitarias(Clientes); }
    void ActualizarParitariasInternas() { ActualizarParitarias(Internas); }
    bool ValidarDatos();
    bool ValidarLado(const Lado& lado, int tab, const char* quien, const char* quienMayor);
    // Every term as typed: amounts, percentages and tariffs by the amount rule within their box's range,
    // whole numbers that fit their box, the storage date a date of the company's range; the first one
    // refused is named in one box, the focus on it.
    bool ValidarValores();
    bool Avisar(const std::string& mensaje, ui::Control& campo, int tab = -1);
    std::int16_t CampaniaElegida() const;
    std::vector<db::Value> Argumentos() const;
    bool OpcionConvenioGeneral() const;

    bool convenioGeneral_ = false;
    db::RecordSet registro_;
};

}  // namespace grain::customer_agreements
