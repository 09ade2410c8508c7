// The offscreen form table (FormulariosQt.h): the grain windows: a producer's movements as a statement
// opens it from "&Servicios", on the demo producer 1-1001; the official number change as the reprint
// opens it on the demo's deposit certificate; the customer-grain agreements' browser as a caller
// opens it (the demo's general agreements listed) and the agreement form as its Modificar opens it on
// producer 1-1001's; the certificate grid as the withdrawal check opens it (mode "R") on the demo
// producer, who holds that certificate; the barter note as the order-line selection's "&Generar" opens
// it on the demo order NV X-1-000101, the 20 still delivered marked;
// the weighing-sheet form as the scale closing opens it (closing mode, the entries sheet of the demo's own
// weighings of the central plant); the input application as the order-line selection's "&Generar" opens
// it for "AIVEN" on the demo order's first line (its remittance and its invoice).
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"
#include "grain/customer_agreements/MFRMGrillaConveniosClienteCereal.h"
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "grain/weighing_sheets/MFRMDatosListadoPlanillaPesadas.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <memory>

namespace formulariosqt {

namespace {

// The barter note of the demo's Los Aromos with the order-line selection behind it as its caller: the
// pending 20 of the remittance of NV X-1-000101 marked.
class NotaDesdeSeleccion : public grain::barter_note::MFRMNotaCanjeRenglon {
  public:
    explicit NotaDesdeSeleccion(Entorno& e) : grain::barter_note::MFRMNotaCanjeRenglon(e.s), seleccion_(e.s) {
        using namespace documents::colpedido;
        seleccion_.FPLICodigoUENCta.setText("1");
        seleccion_.FPLICodigoCuenta.setText("1001");
        ui::Grid& g = seleccion_.FSPRPedidosRenglon;
        g.setMaxCols(ColumnasRenglonPedido);
        g.setMaxRows(1);
        for (const auto& [c, v] : std::initializer_list<std::pair<int, const char*>>{
                 {ColMarca, "1"},
                 {ColFechaComprobante, "20/02/2024"},
                 {ColComprobante, "RP-01-000002/1"},
                 {ColRubro, "VS"},
                 {ColArticulo, "1"},
                 {ColDescripcion, "SERVICIO DE ACONDICIONAMIENTO"},
                 {ColCantidad, "20"},
                 {ColUnidad, "UN"},
                 {ColPedidoTipo, "PE"},
                 {ColPedidoCodigo, "NV"},
                 {ColPedidoLetra, "X"},
                 {ColPedidoSucursal, "1"},
                 {ColPedidoNumero, "101"},
                 {ColPedidoRenglon, "1"},
                 {ColEntradaSalida, "S"},
                 {ColTipoRM, "RA"},
                 {ColCodigoRM, "RP"},
                 {ColLetraRM, "R"},
                 {ColSucursalRM, "1"},
                 {ColNumeroRM, "2"},
                 {ColRenglonRM, "1"},
                 {ColPedido, "NV-01-000101/1"},
                 {ColFechaPedido, "15/02/2024"},
                 {ColIdentificacion, "102"},
                 {ColRelacionCanje, "1"}})
            g.setText(1, c, v);
        Llamador = &seleccion_;
    }

  private:
    vouchers::MFRMSeleccionRenglonPedido seleccion_;
};

// The input application with the selection that opened it, which it reads and which goes with it.
struct AplicacionDesdeSeleccion : grain::input_application::MFRMAplicacionInsumos {
    explicit AplicacionDesdeSeleccion(data::Session& s) : MFRMAplicacionInsumos(s) {}
    std::unique_ptr<vouchers::MFRMSeleccionRenglonPedido> seleccion;
};

const Caso kCasos[] = {
    {"MFRMMovimientosProductor",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "C";
         auto f = std::make_unique<grain::MFRMMovimientosProductor>(e.s);
         f->Reportes = e.reportes.get();
         f->TipoMovimiento = 2;
         f->FPLIUenCuenta.setText("1");
         f->FPLICodigoCuenta.setText("1001");
         f->FTXTRazonSocialCuenta.setText("Agropecuaria Los Aromos S.R.L.");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMModificacionNumeroOficialCertificado",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_TipoComprobante = "CD";
         e.s.GLO_CodigoComprobante = "C1116";
         e.s.GLO_LetraComprobante = "A";
         e.s.GLO_SucursalComprobante = 1;
         e.s.GLO_NumeroComprobante = 101;
         auto f = std::make_unique<grain::official_number::MFRMModificacionNumeroOficialCertificado>(e.s);
         for (const auto& [nombre, valor] : {std::pair{"PrimeraActivacion", db::Value(true)},
                                             {"FTXTF1116", db::Value("A")},
                                             {"FTXTF1116Nuevo", db::Value("A")},
                                             {"FPLISucursalviejo", db::Value(1)},
                                             {"FPLINumeroviejo", db::Value(1234)},
                                             {"TIPOCOMPROBANTE", db::Value("CD")}})
             f->AsignarPropiedad(nombre, valor);
         return f;
     }},
    // The customer-grain agreements.
    {"MFRMGrillaConveniosClienteCereal",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "M";
         auto f = std::make_unique<grain::customer_agreements::MFRMGrillaConveniosClienteCereal>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesConveniosClienteCereal",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "M";
         e.s.GLO_UenElegida = 1;
         e.s.GLO_CodigoElegido = 1001;
         e.s.GLO_NombreElegido = "Agropecuaria Los Aromos S.R.L.";
         e.s.GLO_CerealElegido = 1;
         e.s.GLO_DescripcionElegida = "Soja";
         auto f = std::make_unique<grain::customer_agreements::MFRMNovedadesConveniosClienteCereal>(e.s);
         f->AsignarPropiedad("GLO_CampaniaElegida",
                             db::Value(static_cast<std::int16_t>(db::DateTime::now().year)));
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaCertificadoFinal",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "S";
         e.s.GLO_UenElegida = 1;
         e.s.GLO_CodigoElegido = 1001;
         e.s.GLO_CargaElegida = 1;
         auto f = std::make_unique<grain::certificate_settlement::MFRMGrillaCertificadoFinal>(e.s);
         f->PrimeraActivacion = true;
         f->Operacion = "R";
         f->CampaniaElegida = static_cast<std::int16_t>(db::DateTime::now().year);
         return f;
     }},
    {"MFRMNotaCanjeRenglon",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "A";
         e.s.GLO_TipoComprobante = "NK";
         e.s.GLO_CodigoComprobante = "NK";
         e.s.GLO_UenCuentaComprobante = 1;
         e.s.GLO_CodigoCuentaComprobante = 1001;
         auto f = std::make_unique<NotaDesdeSeleccion>(e);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMDatosListadoPlanillaPesadas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<grain::weighing_sheets::MFRMDatosListadoPlanillaPesadas>(e.s);
         f->Reportes = e.reportes.get();
         for (const auto& [nombre, valor] :
              {std::pair{"PrimeraActivacion", db::Value(true)},
               {"Caption", db::Value("Datos Listados de Planilla de Entradas de Pesadas Propias")},
               {"Cierre", db::Value(true)},
               {"TipoPesada", db::Value("P")},
               {"TipoPlanilla", db::Value("E")},
               {"FPLINumeroPlanilla", db::Value(1)},
               // The UEN the user types there (an empty one would open the UEN lookup on leaving it).
               {"FPLICodigoUEN", db::Value(1)}})
             f->AsignarPropiedad(nombre, valor);
         return f;
     }},
    {"MFRMAplicacionInsumos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "A";
         e.s.GLO_CodigoComprobanteEmitir = "AIVEN";
         e.s.GLO_TipoComprobante = "PE";
         e.s.GLO_CodigoComprobante = "NV";
         e.s.GLO_LetraComprobante = "X";
         e.s.GLO_SucursalComprobante = 0;
         e.s.GLO_NumeroComprobante = 0;
         e.s.GLO_FechaComprobante = e.s.GLO_FechaResto;
         e.s.GLO_UenCuentaComprobante = 1;
         e.s.GLO_CodigoCuentaComprobante = 0;
         auto f = std::make_unique<AplicacionDesdeSeleccion>(e.s);
         f->seleccion = std::make_unique<vouchers::MFRMSeleccionRenglonPedido>(e.s);
         vouchers::MFRMSeleccionRenglonPedido& d = *f->seleccion;
         d.PrimeraActivacion = true;
         d.show();
         d.FPLICodigoCuenta.setFocus();
         d.FPLICodigoCuenta.setText("1001");
         d.FSPRPedidosRenglon.setFocus();
         ui::Grid& g = d.FSPRPedidosRenglon;
         for (int r = 1; r <= g.maxRows(); ++r)
             if (g.value(r, documents::colpedido::ColPedidoNumero) == "101" &&
                 g.value(r, documents::colpedido::ColPedidoRenglon) == "1")
                 g.userClickCell(r, documents::colpedido::ColMarca);
         d.hide();
         f->Llamador = &d;
         f->PrimeraActivacion = true;
         f->AplicaNotaCreditoDevolucion = false;
         return f;
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
