#pragma once
// "Novedades de Notas de Canje": a barter note, an account paying with grain for goods delivered to it
// against sales orders. Each line takes one delivered order line (its application row of
// APLIFACVTAREMITO) with the quantity exchanged and the barter relation; the kilos to return follow.
//
// - "A": opened by the order-line selection's "&Generar" (its caller); its account and marked rows
//   (the kit's order-line columns) become the note's account and lines.
// - "M": header, relations of stored lines and new lines (Ins opens the selection in mode "S", one
//   row per marked line up to the free capacity). "B" deletes a note not yet invoiced; "C" shows it.
// - Grabar writes the header, lines, the application rows' barter side and the audit row in one
//   transaction; after the commit the grain balances are carried forward and a new note printed. A
//   failed save keeps the form open as typed; a failing carry-over keeps the saved note and says so.
// - Planilla opens the note's own workbook, copied once from the template.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "grain/barter_note/posting/GrabarNotaCanje.h"
#include "platform/os/Process.h"
#include "platform/ui/Ui.h"
#include "reports/ConfiguracionReporte.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace business {
struct ClaveDocumento;
}
namespace reports {
class Reportes;
}

namespace grain::barter_note {

// The line grid's columns (FSPRCanjeRenglon).
enum ColumnaCanje : int {
    ColPedido = 1,
    ColRemito,
    ColRubro,
    ColArticulo,
    ColDescripcion,
    ColEntregado,
    ColCanje,
    ColUnidad,
    ColCantidadEnvase,
    ColRelacion,
    ColDevolver,
    ColFecha,
    ColRemitoTipo,
    ColRemitoCodigo,
    ColRemitoLetra,
    ColRemitoSucursal,
    ColRemitoNumero,
    ColRemitoRenglon,
    ColEntradaSalida,
    ColUenVendedor,
    ColVendedor,
    ColPedidoTipo,
    ColPedidoCodigo,
    ColPedidoLetra,
    ColPedidoSucursal,
    ColPedidoNumero,
    ColPedidoRenglon,
    ColFechaPedido,
    ColIdentificacion,
    ColAccion,
    ColumnasCanje = ColAccion
};

// The grain balance carry-over after the commit: account UEN, account, grain, campaign and the note's
// date. True when carried.
using ActualizadorSaldos =
    std::function<bool(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int16_t carga,
                       std::int16_t campania, const db::DateTime& fecha)>;

class MFRMNotaCanjeRenglon : public ui::Form, public reports::DocumentoImprimible {
  public:
    explicit MFRMNotaCanjeRenglon(data::Session& s);
    ~MFRMNotaCanjeRenglon() override;

    bool PrimeraActivacion = false;
    // The order-line selection that opened an add (its account fields and marked rows).
    ui::Form* Llamador = nullptr;
    // Seams of what lies outside the save: the carry-over, the desktop's program for the workbook.
    ActualizadorSaldos ActualizarSaldos;
    std::function<os::ResultadoProceso(const std::filesystem::path&)> AbrirPlanilla;
    // Where the print goes: "I" the printer (the program's), "E" a PDF at ArchivoExportacion.
    std::string DestinoImpresion = "I";
    std::string ArchivoExportacion;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMComprobante = add<ui::Frame>("SFRMComprobante");
    ui::TextBox& FTXTCodigoComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTCodigoComprobante");
    ui::TextBox& FTXTLetracomprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTLetracomprobante");
    ui::IntegerBox& FPLISucursal = addTo<ui::IntegerBox>(SFRMComprobante, "FPLISucursal");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMComprobante, "FPLINumeroComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::Label& MLBLFecha = addTo<ui::Label>(SFRMComprobante, "MLBLFecha");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMComprobante, "FPDTFecha");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::IntegerBox& FPLIDNICUIT = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIDNICUIT");
    ui::MaskBox& FMSKDnicuit = addTo<ui::MaskBox>(SFRMCuenta, "FMSKDnicuit");
    ui::TextBox& FTXTCondicionIVA = addTo<ui::TextBox>(SFRMCuenta, "FTXTCondicionIVA");
    ui::Frame& SFRMMercaderia = add<ui::Frame>("SFRMMercaderia");
    ui::Label& MLBLCarga = addTo<ui::Label>(SFRMMercaderia, "MLBLCarga");
    ui::IntegerBox& FPLICodigoCarga = addTo<ui::IntegerBox>(SFRMMercaderia, "FPLICodigoCarga");
    ui::TextBox& FTXTDescripcionCarga = addTo<ui::TextBox>(SFRMMercaderia, "FTXTDescripcionCarga");
    ui::Label& MLBLCampania = addTo<ui::Label>(SFRMMercaderia, "MLBLCampania");
    ui::ComboBox& MDBCCodigoCampania = addTo<ui::ComboBox>(SFRMMercaderia, "MDBCCodigoCampaña");
    ui::Label& MLBLPlazaVenta = addTo<ui::Label>(SFRMMercaderia, "MLBLPlazaVenta");
    ui::IntegerBox& FPLICodigoPlazaVenta = addTo<ui::IntegerBox>(SFRMMercaderia, "FPLICodigoPlazaVenta");
    ui::TextBox& FTXTDescripcionPlazaVenta = addTo<ui::TextBox>(SFRMMercaderia, "FTXTDescripcionPlazaVenta");
    ui::Label& MLBLPrecio = addTo<ui::Label>(SFRMMercaderia, "MLBLPrecio");
    ui::DecimalBox& FPDSPrecioproductor = addTo<ui::DecimalBox>(SFRMMercaderia, "FPDSPrecioproductor", 4);
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMMercaderia, "MCBXMoneda");
    ui::Label& MLBLCotizacion = addTo<ui::Label>(SFRMMercaderia, "MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = addTo<ui::DecimalBox>(SFRMMercaderia, "FPDSCotizacionDolar", 3);
    ui::Grid& FSPRCanjeRenglon = add<ui::Grid>("FSPRCanjeRenglon");
    ui::Label& MLBLTeclas = add<ui::Label>("MLBLTeclas");
    ui::Label& MLBLTotal = add<ui::Label>("MLBLTotal");
    ui::DecimalBox& FPDSTotal = add<ui::DecimalBox>("FPDSTotal", 0);
    ui::MemoBox& FPMEObservaciones = add<ui::MemoBox>("FPMEObservaciones");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::Button& SCMDPlanilla = add<ui::Button>("SCMDPlanilla");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");

    // Loading and the lines.
    bool InicializarControles();
    void InicializarControlesFSPRCanjeRenglon(const std::vector<std::vector<std::string>>& marcadas);
    bool CargarNotaCanje();
    bool LeerNotaCanjeCabeza(const business::ClaveDocumento& k);
    bool LlenarComboCampania(std::int32_t campania);
    void InicializoRenglon(int fila);
    bool Controlo_RelacionCanje() const;
    bool Controlo_FactibilidadBaja() const;
    bool ValidarNotaCanje();
    void CalcularTotal();
    // The checks of leaving a cell and the grid; true when accepted (the message shown otherwise).
    bool ControlarCelda(int fila, int col);
    bool ValidarGrilla();
    void InsertarRenglones();
    void BorrarRenglon();

    void SCMDGrabar_Click();
    // The note as its save takes it (posting/GrabarNotaCanje.h), read from the form once.
    NotaCanjeAGrabar ArmarNotaCanjeAGrabar() const;
    void SCMDSalir_Click();
    void SCMDPlanilla_Click();
    // The print of the note (the report's rows from List_ComprobanteNotaCanje).
    void Imprimir() override;
    // The listing's key as typed values: type, code and letter trimmed, branch, number, the date
    // "yyyymmdd", account UEN and account.
    std::vector<db::Value> ArgumentosListado() const;
    // The note's workbook: <GLO_Path>/Plantillas/UU CCCC code SS NNNNNN .XLS, each part safe for a file name.
    std::filesystem::path ArchivoPlanilla() const;

    const std::string& Modo() const { return modo_; }

  private:
    void Form_Activate();
    void HabilitarControles();
    bool LeerCuenta(bool alta);
    void MostrarDNICUIT(std::int16_t identificacion, const std::string& dnicuit, bool siempreCuit);
    void LlenarMonedas(std::int16_t moneda);
    void ActualizarCotizacion();
    void ConvertirPrecioMoneda();
    void FPDTFecha_Validate(bool& cancel);
    void FPLICodigoCarga_Validate(bool& cancel);
    void FPLICodigoPlazaVenta_Validate(bool& cancel);
    void FSPRCanjeRenglon_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void FSPRCanjeRenglon_KeyDown(int& key, int shift);
    void FSPRCanjeRenglon_Change(int col, int row);
    void Auxiliar_GotFocus();
    void CopiarMarcada(int fila, const std::vector<std::string>& v);
    void FormulaDevolver(int fila);
    bool Avisar(const std::string& texto, const char* titulo = "Atención");
    bool FallaCarga(const std::string& texto);
    std::vector<std::vector<std::string>> MarcadasLlamador() const;

    // Saving (MFRMNotaCanjeRenglon_Grabar.cpp; the writes in posting/GrabarNotaCanje).
    bool Grabar();
    void ActualizarSaldosDespues();
    void ImprimirNota();
    reports::Reportes& reportes();

    std::int16_t carga() const;
    std::int16_t campania() const;
    std::int16_t moneda() const;
    db::DateTime fecha() const;

    data::Session& s_;
    std::string modo_;
    db::RecordSet cabeza_;
    std::int16_t cargaGuardada_ = 0, campaniaGuardada_ = 0, monedaGuardada_ = 0;
    double precioGuardado_ = 0, cambioGuardado_ = 0;
    bool cargado_ = false, ingreso_ = true;
    std::unique_ptr<reports::Reportes> reportes_;
};

// The registry's opener: the caller's properties, shown modally, unloaded after.
void AbrirNotaCanjeRenglon(forms::Apertura& a);

}  // namespace grain::barter_note
