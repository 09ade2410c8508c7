// The offscreen form table (FormulariosQt.h): the grain windows: a producer's movements as a statement
// opens it from "&Servicios", on the demo producer 1-1001; the official number change as the reprint
// opens it on the demo's deposit certificate; the customer-grain agreements' browser as a caller
// opens it (the demo's general agreements listed) and the agreement form as its Modificar opens it on
// producer 1-1001's; the certificate grid as the withdrawal check opens it (mode "R") on the demo
// producer, who holds that certificate; the weighing-sheet form as the scale closing opens it (closing
// mode, the entries sheet of the demo's own weighings of the central plant).
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"
#include "grain/customer_agreements/MFRMGrillaConveniosClienteCereal.h"
#include "grain/customer_agreements/MFRMNovedadesConveniosClienteCereal.h"
#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "grain/weighing_sheets/MFRMDatosListadoPlanillaPesadas.h"
#include "tests/app/qt/FormulariosQt.h"

#include <memory>

namespace formulariosqt {

namespace {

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
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
