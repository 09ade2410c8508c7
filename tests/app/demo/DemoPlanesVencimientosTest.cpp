// The one instalment rule of every save that writes instalments, each document saved from the record
// its demo test builds (RegistrosDemo.h) on the engine the run names: its last instalment without a due
// date, or its plan 520 below or 5,580 above its total (for the carrier's invoice of 1,240 in two
// instalments of 620: one of 620 without a date, plans of 720 and of 6,820), is refused by the save
// before it writes anything, its box saying why.
#include "documents/due_dates/PlanVencimientos.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/RegistrosDemo.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pruebademo;

// Every table one of these saves writes, the numerators included.
const std::vector<std::string> kTablas = {
    "IETERCEROSCOM",       "IETERCEROSCOMIMP",     "FACTURAVENTACABEZA", "FACTURAVENTARENGLON",
    "FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "PARCIALCABEZA",      "FINALCABEZA",
    "IECTASCTES",          "IECTASCTESIM",         "IETIPOSENTRETEN",    "APLIFACVTAREMITO",
    "PEDIDOSRENGLON",      "NODEBCREPENDIENTES",   "IECTBASIENTO",       "IECTBASIENTODET",
    "AUDITORIA",           "IESUCURSALESNUM",      "IETCOMPROBSUC"};

// A change to a document's plan, and the start of the box it is refused with.
using CambioPlan = std::function<std::string(documents::PlanVencimientos&)>;
// A document's record built, its plan changed, then saved: true once committed.
using Grabacion = std::function<bool(data::Session&, const CambioPlan&)>;

void sumar(documents::CuotaVencimiento& c, const char* importe) {
    const db::Currency d = *db::Currency::parse(importe);
    c.Importe = c.Importe + d;
    c.ImporteMoneda = c.ImporteMoneda + d;
}

TEST_F(DemoRegistros, EverySaveOfInstalmentsRefusesADueDateMissingOrAPlanOffItsTotalBeforeWriting) {
    const std::string kNoCoincide = "No coincide Total Facturado con Total Vencimientos";
    const struct {
        const char* que;
        CambioPlan cambiar;
    } planes[] = {
        {"the last instalment without a due date",
         [](documents::PlanVencimientos& p) {
             p.Cuotas.back().Vencimiento.clear();
             return "Fecha Vencimiento Inválida en Cuota " + std::to_string(p.Cuotas.size());
         }},
        {"520 below the total",
         [&](documents::PlanVencimientos& p) {
             sumar(p.Cuotas.back(), "-520");
             return kNoCoincide;
         }},
        {"5,580 above the total",
         [&](documents::PlanVencimientos& p) {
             sumar(p.Cuotas.back(), "5580");
             return kNoCoincide;
         }},
    };
    const struct {
        const char* documento;
        Grabacion grabar;
    } documentos[] = {
        {"received voucher",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::received::FacturaVariosAGrabar r = FacturaVariosDeRegistros(s);
             cambiar(r.plan);
             vouchers::received::EstadoFacturaVarios e;
             std::uint8_t estado = 0;
             const bool grabada = vouchers::received::GrabarFacturaVarios(s, r, e, estado);
             EXPECT_EQ(e.numeros.orden, 0) << "no number kept";
             return grabada;
         }},
        {"sales invoice",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::sales_invoicing::FacturaVentaAGrabar f = FacturaVentaDeRegistros(s);
             cambiar(f.plan);
             vouchers::sales_invoicing::NumerosFacturaVenta n;
             return vouchers::sales_invoicing::GrabarFacturaVenta(s, f, n);
         }},
        {"purchase invoice",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::purchase_invoicing::FacturaCompraAGrabar f = FacturaCompraDeRegistros(s);
             cambiar(f.plan);
             vouchers::purchase_invoicing::NumerosFacturaCompra n;
             return vouchers::purchase_invoicing::GrabarFacturaCompra(s, f, n);
         }},
        {"sales adjustment note",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::sales_adjustment::AjusteVentaAGrabar a = AjusteVentaDeRegistros(s);
             cambiar(a.plan);
             vouchers::sales_adjustment::NumerosAjusteVenta n;
             return vouchers::sales_adjustment::GrabarAjusteVenta(s, a, n);
         }},
        {"purchase adjustment note",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::purchase_adjustment::AjusteCompraAGrabar a = AjusteCompraDeRegistros(s);
             cambiar(a.plan);
             vouchers::purchase_adjustment::NumerosAjusteCompra n;
             return vouchers::purchase_adjustment::GrabarAjusteCompra(s, a, n);
         }},
        {"livestock settlement",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::livestock::LiquidacionHaciendaAGrabar l = HaciendaDeRegistros(s);
             cambiar(l.plan);
             vouchers::livestock::NumerosLiquidacionHacienda n;
             return vouchers::livestock::GrabarLiquidacionHacienda(s, l, n);
         }},
    };
    for (const auto& d : documentos) {
        SCOPED_TRACE(d.documento);
        const std::vector<std::string> filas =
            Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
                for (const auto& p : planes) {
                    SCOPED_TRACE(p.que);
                    std::string aviso;
                    const bool grabada = d.grabar(s, [&](documents::PlanVencimientos& plan) {
                        aviso = p.cambiar(plan);
                        host.expectMessage(aviso, ui::MsgResult::OK, "Atención");
                        return aviso;
                    });
                    EXPECT_FALSE(grabada);
                    EXPECT_EQ(host.pendingAnswers(), 0u);
                    ASSERT_NE(host.lastMessage(), nullptr);
                    EXPECT_EQ(host.lastMessage()->text.substr(0, aviso.size()), aviso);
                }
            });
        EXPECT_TRUE(filas.empty()) << filas.front();
    }
}

}  // namespace
