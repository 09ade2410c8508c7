#pragma once
// "Seleccion de Renglones a Facturar": the order lines of one account still pending, each followed by
// the remittances and barter notes applied to it (the 62 columns of ColumnasRenglonPedido.h), to mark
// the rows one voucher takes. In selection mode ("S", the barter note) "&Generar" hands the marked rows
// back with GLO_Respuesta True; in any other mode it opens the voucher form that fits the order and
// the code (by name), which reads the marked rows from this grid, and reloads the rows after a voucher
// was saved. In batch mode it issues one voucher after another.
//
// Files: MFRMSeleccionRenglonPedido.cpp (controls, first activation, the fields' checks, the trading
// kind, "&Cancelar", unloading), _Carga.cpp (the loading on the grid's focus, Inicializarrenglones and
// the netting VerificoCantidadesFacturacion, the order's observation, the row information),
// _Marcas.cpp (the marking checks, the input balance, "&Marcar Todo"), _Generar.cpp ("&Generar", the
// focus trap and the batch run).
#include "data/Session.h"
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "vouchers/order_lines/ConsultaRenglonesPedido.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vouchers {

class MFRMSeleccionRenglonPedido : public forms::Formulario {
  public:
    explicit MFRMSeleccionRenglonPedido(data::Session& s);

    // ---- set by the caller before it shows the dialog
    bool PrimeraActivacion = false;
    bool FacturaInterno = false;
    bool FacturaLiquidacionCtaOrden = false;
    bool FacturaxLote = false;
    bool RemitoDevolucion = false;
    bool RemitoRetiro = false;
    std::int16_t RmCantRenglones = 0;
    bool RemitirDesdePesadas = false;
    // A member by its name (the opening's properties); false for a name the dialog does not have.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The marking checks of the rows marked in `colMarca`, grouped by `colGrupo`: the line capacity,
    // the barter kind, the VAT rate, the due date and payment form, the return rules. A failing check
    // says why, unmarks `fila` (when above 0) and answers False.
    bool VerificoCantidadesRenglones(std::int32_t fila, std::int32_t colMarca, std::int32_t colGrupo,
                                     std::int32_t capacidad, std::int32_t& renglones, std::string& codigo);
    // The netting of the loaded rows: the pending formula, the rows with nothing pending removed, the
    // quantities of the rows of one order line.
    bool VerificoCantidadesFacturacion(std::int32_t colPedido, std::int32_t colPedidoVisible,
                                       std::int32_t colRemito, std::int32_t colCantidad,
                                       std::int32_t colCantidadFacturada, std::int32_t colOperacion,
                                       std::int32_t colEcuacion, std::int32_t colFechaImplementacion,
                                       std::int32_t colFechaPedido, std::int32_t colFechaPedidoVisible,
                                       const std::string& comprobante, std::int32_t& renglones);
    // The marked rows of each order line must add up to 0 (an input application).
    bool VerificoAplicacionInsumos(std::int32_t colMarca, std::int32_t colGrupo, std::int32_t colCantidad);
    // Loads the pending rows into the grid; True when rows remain.
    bool Inicializarrenglones();
    // The row-information box of the current row (F8): MostrarInfoPedRem composes its text.
    void MostrarInfoRenglon();
    void MostrarInfoPedRem();

    // ---- controls
    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMContenedor = add<ui::Frame>("SFRMContenedor");
    ui::Frame& SFRMCuenta = addTo<ui::Frame>(SFRMContenedor, "SFRMCuenta");
    ui::IntegerBox& FPLICodigoUENCta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoUENCta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Frame& SFRMComprobante = addTo<ui::Frame>(SFRMContenedor, "SFRMComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SFRMComprobante, "FTXTComprobante");
    ui::Label& MLBLRubro = addTo<ui::Label>(SFRMContenedor, "MLBLRubro");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMContenedor, "FTXTRubro");
    ui::Button& SCMDAyudaRubroInicial = addTo<ui::Button>(SFRMContenedor, "SCMDAyudaRubroInicial");
    ui::TextBox& FTXTRubroDescripcion = addTo<ui::TextBox>(SFRMContenedor, "FTXTRubroDescripcion");
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMContenedor, "MLBLArticulo");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMContenedor, "FPLIArticulo");
    ui::Button& SCMDAyudaArticulo = addTo<ui::Button>(SFRMContenedor, "SCMDAyudaArticulo");
    ui::TextBox& FTXTArticuloDescripcion = addTo<ui::TextBox>(SFRMContenedor, "FTXTArticuloDescripcion");
    ui::Label& MLBLPedidosdesde = addTo<ui::Label>(SFRMContenedor, "MLBLPedidosdesde");
    ui::DateBox& FPDTFechadesde = addTo<ui::DateBox>(SFRMContenedor, "FPDTFechadesde");
    ui::Frame& SSFRTipoComercializacion = addTo<ui::Frame>(SFRMContenedor, "SSFRTipoComercializacion");
    ui::OptionButton& SOPTComun = addTo<ui::OptionButton>(SSFRTipoComercializacion, "SOPTComun");
    ui::OptionButton& SOPTPermuta = addTo<ui::OptionButton>(SSFRTipoComercializacion, "SOPTPermuta");
    ui::OptionButton& SOPTCanjeFuturo = addTo<ui::OptionButton>(SSFRTipoComercializacion, "SOPTCanjeFuturo");
    ui::CheckBox& SCHKNotaCredito = addTo<ui::CheckBox>(SFRMContenedor, "SCHKNotaCredito");
    ui::CheckBox& SCHKNeteaCantidades = addTo<ui::CheckBox>(SFRMContenedor, "SCHKNeteaCantidades");
    ui::CheckBox& SCHKAnulacionFactura = addTo<ui::CheckBox>(SFRMContenedor, "SCHKAnulacionFactura");
    ui::Label& MLBLRemitirdesdepesadas = addTo<ui::Label>(SFRMContenedor, "MLBLRemitirdesdepesadas");
    ui::Grid& FSPRPedidosRenglon = addTo<ui::Grid>(SFRMContenedor, "FSPRPedidosRenglon");
    ui::Label& MLBLObservacionTitulo = addTo<ui::Label>(SFRMContenedor, "MLBLObservacionTitulo");
    ui::Label& MLBLObservacion = addTo<ui::Label>(SFRMContenedor, "MLBLObservacion");
    ui::Label& MLBLAyudaF8 = addTo<ui::Label>(SFRMContenedor, "MLBLAyudaF8");
    ui::Label& MLBLAyudaF12 = addTo<ui::Label>(SFRMContenedor, "MLBLAyudaF12");
    ui::Frame& MPICInfoPedRem = add<ui::Frame>("MPICInfoPedRem");
    ui::MemoBox& MTXTDetallePedRem = addTo<ui::MemoBox>(MPICInfoPedRem, "MTXTDetallePedRem");
    ui::Button& SCMDAplicacion = addTo<ui::Button>(MPICInfoPedRem, "SCMDAplicacion");
    ui::Button& MCMDCerrarInfoPedRem = addTo<ui::Button>(MPICInfoPedRem, "MCMDCerrarInfoPedRem");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDMarcar = add<ui::Button>("SCMDMarcar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The marked lines of the last check, and the kind of barter it found ("F" future, "D" available).
    std::int32_t CantidadRenglones() const { return LOC_CantidadRenglones; }
    const std::string& TipoCanje() const { return LOC_TipoCanje; }
    std::int16_t CodigoTasaIVA() const { return LOC_CodigoTasaIVA; }

    void SCMDMarcar_Click();
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void Auxiliar_GotFocus();

  private:
    // MFRMSeleccionRenglonPedido.cpp
    void DefinirGrilla();
    void Form_Activate();
    void Form_Unload();
    void LeerComportamientos();
    void TipoComprobanteCuenta(const std::string& discrimina, bool activacion);
    void FPLICodigoCuenta_Validate(bool& cancel);
    void FPLICodigoUENCta_Validate(bool& cancel);
    void FTXTRubro_Validate(bool& cancel);
    void FPLIArticulo_Validate(bool& cancel);
    void FPDTFechadesde_Validate(bool& cancel);
    void SCMDAyudaRubroInicial_Click();
    void SCMDAyudaArticulo_Click();
    void OpcionComercializacion_Click();
    bool HaciaCancelar() const;
    // _Carga.cpp
    // One loaded row while it is netted: its cells (from 1) and what the netting decided for it.
    struct Fila {
        std::vector<std::string> celdas;
        bool bloqueada = false;       // a deleted row: shown locked
        bool marcaBloqueada = false;  // its order line cannot be taken
    };
    struct ColumnasNeteo {
        int pedido, pedidoVisible, remito, cantidad, operacion, ecuacion, fechaPedidoVisible;
    };
    SolicitudRenglonesPedido Solicitud() const;
    void NetearFilas(std::vector<Fila>& filas, const ColumnasNeteo& k, const std::string& comprobante) const;
    void LlenarGrilla(std::vector<Fila>& filas);
    void FSPRPedidosRenglon_GotFocus();
    void FSPRPedidosRenglon_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void FSPRPedidosRenglon_KeyDown(int& keyCode, int shift);
    void MostrarObservacionPedido(int fila);
    void MCMDCerrarInfoPedRem_Click();
    // _Marcas.cpp
    void FSPRPedidosRenglon_Change(int col, int row);
    bool Marcada(int fila) const;
    void Marcar(int fila, bool marca);
    bool VerificarMarcas(std::int32_t fila);
    std::int32_t DesmarcarRenglones();
    // _Generar.cpp
    bool AbrirComprobante(const std::string& formulario, bool ventas);

    data::Session& s_;
    std::string LOC_Modo;
    struct DocumentoOrigen {
        std::string tipo, codigo, letra;
        std::int16_t sucursal = 0;
        std::int32_t numero = 0;
        db::DateTime fecha;
        std::int16_t uenCuenta = 0;
        std::int32_t codigoCuenta = 0;
    } LOC_DocumentoOrigen;
    std::string LOC_PedidoCodigo;
    bool LOC_Recargar = true;
    bool LOC_ValidacionMarcaHabilitada = true;
    bool LOC_OmitirCarga = false;
    std::string LOC_TipoCanje;
    std::int32_t LOC_CantidadRenglones = 0;
    std::int32_t LOC_Renglones = 0;
    std::int16_t LOC_CodigoTasaIVA = 0;
    bool LOC_CuentaCategoriaY = false;
    std::int32_t LOC_FilaInicioMarca = 0, LOC_FilaLote = 0;
    db::DateTime LOC_VencimientoLote;
    std::string LOC_Comportamiento25, LOC_Comportamiento156, LOC_Comportamiento54, LOC_Comportamiento63,
        LOC_Comportamiento22, LOC_Comportamiento142;
};

// The opener of the registry: the caller's properties, shown modally, GLO_Respuesta read back (the
// marked rows stay in the caller's hands through the dialog it opened: see SeleccionRenglones).
void AbrirSeleccionRenglonPedido(forms::Apertura& a);

}  // namespace vouchers
