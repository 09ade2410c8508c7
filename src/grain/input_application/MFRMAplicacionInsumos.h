#pragma once
// "Novedades de Facturación": the input-application voucher ("AI", codes "AIVEN" on a sales order and
// "AICOM" on any other). For each order line the user marked in the order-line selection
// (MFRMSeleccionRenglonPedido, which opens this form by name and stays loaded under it) the pending
// positive quantities are netted against the negative ones: a plan (FSPRAplicado) says which pending
// voucher stays pending ("---"), keeps only part of its quantity ("Cant") or is taken by the new
// voucher ("Aplic"). The save writes one header per order line and its applications in one
// transaction of Graba_conexion; the same form shows a stored voucher with its applications ("C")
// and deletes it ("B"). GLO_Respuesta tells the caller whether it saved.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/ImpresionComprobante.h"
#include "forms/Aperturas.h"
#include "grain/input_application/posting/GrabarAplicacionInsumos.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grain::input_application {

// The order-line grid FSPRFacturaAplicacion: the marked selection rows (add mode) or the stored
// applications (view and delete), 26 columns.
enum ColumnaAplicacion : int {
    AplPedido = 1,
    AplFechaPedido,
    AplComprobante,
    AplFechaComprobante,
    AplArticulo,
    AplDescripcion,
    AplCantidad,
    AplUnidad,
    AplPedidoTipo,
    AplPedidoCodigo,
    AplPedidoLetra,
    AplPedidoSucursal,
    AplPedidoNumero,
    AplPedidoRenglon,
    AplEntradaSalida,
    AplTipo,
    AplCodigo,
    AplLetra,
    AplSucursal,
    AplNumero,
    AplRenglon,
    AplRubro,
    AplIdentificacion,
    AplUenCuenta,
    AplCodigoCuenta,
    AplRenglonAplicacion,
    AplColumnas = AplRenglonAplicacion
};

// The plan grid FSPRAplicado: one block of rows per order line, the positive rows on the left side
// and the negative ones on the right, 38 columns.
enum ColumnaPlan : int {
    PlnPedido = 1,
    PlnFechaPedido,
    // A side's five shown fields, from its first column: voucher, date, identification, quantity, action.
    PlnPositivo = 3,
    PlnNegativo = 8,
    PlnPedidoTipo = 13,
    PlnPedidoCodigo,
    PlnPedidoLetra,
    PlnPedidoSucursal,
    PlnPedidoNumero,
    PlnPedidoRenglon,
    PlnPedidoFecha,
    // A side's voucher key, from its first column: letter, type, code, letter, branch, number, line.
    PlnClavePositivo = 20,
    PlnClaveNegativo = 27,
    PlnRubro = 34,
    PlnArticulo,
    PlnUenCuenta,
    PlnCodigoCuenta,
    PlnRepitePedido,
    PlnColumnas = PlnRepitePedido
};
// Offsets inside a side's shown fields.
inline constexpr int kLadoComprobante = 0, kLadoFecha = 1, kLadoId = 2, kLadoCantidad = 3, kLadoAccion = 4;

inline constexpr const char* kAccionPendiente = "---";
inline constexpr const char* kAccionCantidad = "Cant";
inline constexpr const char* kAccionAplicar = "Aplic";

// Which side of an application the new voucher takes, from a row's entry/exit or debit/credit letter:
// "F" (the invoice's) for "E" or "S"; for "D" or "H" "F" when the row's voucher is a barter note
// ("NK") or the return credit-note option is on, else "R" (the remito's); "" for any other letter.
std::string ObtenerLadoAplicacion(const std::string& letra, const std::string& tipo,
                                  bool notaCreditoDevolucion);
// "E" <-> "S", "D" <-> "H"; any other letter mirrors to "".
std::string LetraEspejo(const std::string& letra);

class MFRMAplicacionInsumos : public ui::Form, public reports::DocumentoImprimible {
  public:
    explicit MFRMAplicacionInsumos(data::Session& s);

    ui::Label& MLBLComprobante = add<ui::Label>("MLBLComprobante");
    ui::TextBox& FTXTComprobante = add<ui::TextBox>("FTXTComprobante");
    ui::Label& MLBLCodigo = add<ui::Label>("MLBLCodigo");
    ui::TextBox& FTXTCodigoComprobante = add<ui::TextBox>("FTXTCodigoComprobante");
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
    ui::Grid& FSPRFacturaAplicacion = add<ui::Grid>("FSPRFacturaAplicacion");
    ui::Grid& FSPRAplicado = add<ui::Grid>("FSPRAplicado");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::MemoBox& FPMEObservaciones = add<ui::MemoBox>("FPMEObservaciones");
    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    bool AplicaNotaCreditoDevolucion = false;
    // The order-line selection that opened the form (its grid FSPRPedidosRenglon is read in add mode).
    ui::Form* Llamador = nullptr;
    // The report output of the print after a save: the caller's when lent, else the form's own.
    reports::Reportes* Reportes = nullptr;
    // The mode taken at the first activation: "A", "C" or "B".
    std::string ModoOperacion;
    // The account row of the last validated account.
    db::RecordSet RsCuenta;

    // The opener's properties by name; false for a name the form does not take.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& v);

    // Add mode: the date, the marked order lines and the first row's account; false when the account
    // is not valid (the form goes on with empty account fields).
    bool InicializarControles();
    // The selection's marked rows copied into FSPRFacturaAplicacion. True.
    bool InicializarGrilla();
    // The plan of every order line of FSPRFacturaAplicacion, then the balance check.
    bool ArmarAplicaciones();
    void AplicarRenglonesPedido(int primera, int ultima, double positivo, double negativo);
    void AgregarRenglonAplicado(bool primeraFila, int fila);
    void AplicarRenglon(int fila, double& resto);
    // The plan's applied totals against the quantities to apply; the message when they differ.
    bool ControlarBalance();
    // The stored voucher of the document key and its applications (view and delete).
    bool CargarComprobante();

    // The save of the plan (add) or the deletion, in one transaction: true when committed.
    bool GrabarComprobante();
    // What the save writes (posting/GrabarAplicacionInsumos.h), read from the form once.
    AplicacionInsumosAGrabar ArmarAplicacionInsumosAGrabar() const;
    // The print of the last voucher written, as ImprimirComprobanteNumerado calls it.
    void Imprimir() override;
    // After a save: the last voucher written through the numbered print; a code without a report to
    // print it prints nothing and says so.
    void ImprimirUltimo();
    std::optional<documents::ListadoReimpresion> ListadoComprobante(documents::NombresReporte& n) const;

    void SCMDGrabar_Click();
    void SCMDSalir_Click();

  private:
    void Form_Activate();
    void Form_Unload();
    void FPDTFecha_Validate(bool& cancel);
    void FSPRFacturaAplicacion_LeaveCell(int fila, int nuevaFila);
    void HabilitarControles();
    bool PrepararComprobante();
    bool mostrarCuenta(std::int16_t uen, std::int32_t cuenta);
    bool LeerFacturaVenta(db::RecordSet& rs);
    bool LeerAplicaciones();
    std::optional<LadoAplicacionAGrabar> ladoAGrabar(int fila, int primera, int clave) const;
    void limpiarCotizacion();
    business::ClaveDocumento claveTipeada() const;

    data::Session& s_;
    business::ClaveDocumento clave_;
    int punteroPositivo_ = 0, punteroNegativo_ = 0;
    reports::ReportesFormulario reportesPropios_;
};

// The registry's opener: the caller as Llamador, the properties, shown modally, unloaded after.
void AbrirAplicacionInsumos(forms::Apertura& a);

}  // namespace grain::input_application
