// The one instalment rule of every save that writes instalments, each document saved from the record
// its demo test builds (RegistrosDemo.h) on the engine the run names: its last instalment without a
// due date, its plan 520 below or 5,580 above its total (for the carrier's invoice of 1,240 in two
// instalments of 620: one of 620 without a date, plans of 720 and of 6,820), its plan negated, one
// that adds up only with a negative row (in both columns, or in pesos alone), one 5,580 off in the
// currency column alone, or one with a row of 0.004, is refused by the save before it writes anything,
// its box saying why; the purchase note alone writes a negative row, on the other side. So is a due date
// the instalment editor refuses: before the voucher's date, before the row above, on the closing. A good
// plan with a row of 620.004 is stored to the cent.
#include "documents/due_dates/PlanVencimientos.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/RegistrosDemo.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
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

db::Currency importe(const char* t) {
    return *db::Currency::parse(t);
}

// A row due with the plan's last, `importe` in both columns.
void agregar(documents::PlanVencimientos& p, const char* monto) {
    p.Cuotas.push_back({p.Cuotas.back().Vencimiento, importe(monto), importe(monto)});
}

const std::string kNoCoincide = "No coincide Total Facturado con Total Vencimientos";
const std::string kCuotas = "Verifique Cuotas de Vencimientos";

// The six record saves that write instalments, each with the record its demo test builds.
struct Documento {
    const char* nombre;
    Grabacion grabar;
    // Its posting writes a row of the other sign on the other side (the purchase note).
    bool cadaCuotaConSigno = false;
};

std::vector<Documento> Documentos() {
    return {
        {"received voucher",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::received::FacturaVariosAGrabar r = FacturaVariosDeRegistros(s);
             cambiar(r.plan);
             vouchers::received::EstadoFacturaVarios e;
             std::uint8_t estado = 0;
             const bool grabada = vouchers::received::GrabarFacturaVarios(s, r, e, estado);
             if (!grabada) {
                 EXPECT_EQ(e.numeros.orden, 0) << "no number kept";
             }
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
         },
         true},
        {"livestock settlement",
         [](data::Session& s, const CambioPlan& cambiar) {
             vouchers::livestock::LiquidacionHaciendaAGrabar l = HaciendaDeRegistros(s);
             cambiar(l.plan);
             vouchers::livestock::NumerosLiquidacionHacienda n;
             return vouchers::livestock::GrabarLiquidacionHacienda(s, l, n);
         }},
    };
}

// A column of a row as Demo::filasNuevas writes it (" DEU_CUOTA=2"), its name in any case.
std::string columna(const std::string& fila, const std::string& nombre) {
    std::string f = fila, n = " " + nombre + "=";
    for (char& c : f) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t i = f.find(n);
    if (i == std::string::npos) return "";
    const std::size_t desde = i + n.size();
    return fila.substr(desde, fila.find(' ', desde) - desde);
}

// An instalment as stored: its number, side and both amounts.
struct CuotaGrabada {
    int cuota = 0;
    std::string lado;
    db::Currency local, moneda;
    bool operator==(const CuotaGrabada&) const = default;
};

std::ostream& operator<<(std::ostream& o, const CuotaGrabada& c) {
    return o << c.cuota << " " << c.lado << " " << c.local.toString() << " / " << c.moneda.toString();
}

// The IECTASCTES rows among a save's new rows, by instalment.
std::vector<CuotaGrabada> cuotasGrabadas(const std::vector<std::string>& filas) {
    std::vector<CuotaGrabada> cuotas;
    for (const std::string& f : filas) {
        if (f.rfind("IECTASCTES:", 0) != 0) continue;
        cuotas.push_back({std::atoi(columna(f, "DEU_CUOTA").c_str()), columna(f, "DEU_AFECTACION"),
                          db::Currency::parse(columna(f, "DEU_IMPORTELOCAL")).value_or(db::Currency{}),
                          db::Currency::parse(columna(f, "DEU_IMPORTEMONEDA")).value_or(db::Currency{})});
    }
    std::sort(cuotas.begin(), cuotas.end(),
              [](const CuotaGrabada& a, const CuotaGrabada& b) { return a.cuota < b.cuota; });
    return cuotas;
}

TEST_F(DemoRegistros, EverySaveOfInstalmentsRefusesADueDateMissingOrAPlanOffItsTotalBeforeWriting) {
    const struct {
        const char* que;
        CambioPlan cambiar;
        bool otroSigno = false;  // a row of the other sign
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
        {"negated",
         [&](documents::PlanVencimientos& p) {
             for (documents::CuotaVencimiento& c : p.Cuotas) {
                 c.Importe = db::Currency{} - c.Importe;
                 c.ImporteMoneda = db::Currency{} - c.ImporteMoneda;
             }
             return kNoCoincide;
         }},
        {"adding up only with a negative row",
         [&](documents::PlanVencimientos& p) {
             agregar(p, "1000");
             agregar(p, "-1000");
             return kCuotas;
         },
         true},
        {"adding up only with a row negative in pesos, positive in currency",
         [&](documents::PlanVencimientos& p) {
             agregar(p, "1000");
             agregar(p, "1000");
             p.Cuotas.back().Importe = importe("-1000");
             return kCuotas;
         }},
        {"5,580 above the total in the currency column alone",
         [&](documents::PlanVencimientos& p) {
             p.Cuotas.back().ImporteMoneda = p.Cuotas.back().ImporteMoneda + importe("5580");
             return kNoCoincide;
         }},
        {"a row of 0.004",
         [&](documents::PlanVencimientos& p) {
             agregar(p, "0.004");
             return kCuotas;
         }},
    };
    for (const Documento& d : Documentos()) {
        SCOPED_TRACE(d.nombre);
        const std::vector<std::string> filas =
            Demo::filasNuevas(kTablas, [&](ui::TestHost& host, data::Session& s) {
                for (const auto& p : planes) {
                    // That posting writes such a row on the other side (the next test).
                    if (p.otroSigno && d.cadaCuotaConSigno) continue;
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

// The current accounts closed on `fecha` (PARAMETROSGRALES row 1).
void cerrarCtasCtes(data::Session& s, const db::DateTime& fecha) {
    s.Graba_conexion->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = ? WHERE PAR_REGISTRO = 1",
                              {db::Value(fecha)});
}

// The editor's due dates in every save of instalments, each on a demo of its own: a record whose first
// instalment falls due before the voucher's date (05/04/2024 on a voucher of today), whose last falls
// due a day before the row above, or whose first falls due on the current accounts' closing (the closing
// moved to that day) is refused by the save before it writes anything or draws a number, its box the
// editor's text naming the row.
TEST_F(DemoRegistros, EverySaveOfInstalmentsRefusesADueDateTheEditorRefusesBeforeWriting) {
    const struct {
        const char* que;
        bool cierra;  // the current accounts closed on the first due date
        std::function<std::string(documents::PlanVencimientos&)> cambiar;
    } reglas[] = {
        {"due before the voucher's date", false,
         [](documents::PlanVencimientos& p) {
             p.Cuotas.front().Vencimiento = "05/04/2024";
             return std::string("Fecha Vencimiento menor a Fecha Comprobante\rCuota 1: 05/04/2024");
         }},
        {"due a day before the row above", false,
         [](documents::PlanVencimientos& p) {
             // The last instalment two days later, one peso of it moved to a new one due the day
             // between, the plan adding up as it did.
             documents::CuotaVencimiento& ultima = p.Cuotas.back();
             sumar(ultima, "-1");
             const double dia = db::DateTime::parse(ultima.Vencimiento)->toSerial();
             ultima.Vencimiento = db::DateTime::fromSerial(dia + 2).ddmmyyyy();
             const std::string antes = db::DateTime::fromSerial(dia + 1).ddmmyyyy();
             p.Cuotas.push_back({antes, importe("1"), importe("1")});
             return "Fecha menor a Fecha de Cuota Anterior\rCuota " + std::to_string(p.Cuotas.size()) + ": " +
                    antes;
         }},
        {"due on the closing", true,
         [](documents::PlanVencimientos& p) {
             return "Fecha Vencimiento Menor a Fecha último Cierre\rCuota 1: " + p.Cuotas.front().Vencimiento;
         }},
    };
    for (const Documento& d : Documentos())
        for (const auto& r : reglas) {
            SCOPED_TRACE(std::string(d.nombre) + ", " + r.que);
            const std::vector<std::string> filas = Demo::filasNuevas(kTablas, [&](ui::TestHost& host,
                                                                                  data::Session& s) {
                std::string aviso;
                const bool grabada = d.grabar(s, [&](documents::PlanVencimientos& plan) {
                    aviso = r.cambiar(plan);
                    if (r.cierra)
                        cerrarCtasCtes(s, db::DateTime::parse(plan.Cuotas.front().Vencimiento)->dateOnly());
                    host.expectMessage(aviso, ui::MsgResult::OK, "Atención");
                    return aviso;
                });
                EXPECT_FALSE(grabada);
                EXPECT_EQ(host.pendingAnswers(), 0u);
                const ui::MessageBox* caja = host.lastMessage();
                EXPECT_EQ(caja ? caja->text : "no box", aviso);
            });
            EXPECT_TRUE(filas.empty()) << filas.front();
        }
}

// A good plan is stored as the rule checked it: each instalment's amount in pesos to the cent (its
// first row 0.004 above, stored as the record had it) beside its amount in currency; the purchase note's
// plan that adds up with a negative row stores that row on the other side, its amounts positive.
TEST_F(DemoRegistros, EverySaveOfInstalmentsStoresTheAmountsItsRuleChecked) {
    for (const Documento& d : Documentos()) {
        SCOPED_TRACE(d.nombre);
        std::vector<CuotaGrabada> esperadas;
        const std::vector<std::string> filas =
            filasNuevas({"IECTASCTES"}, [&](ui::TestHost&, data::Session& s) {
                EXPECT_TRUE(d.grabar(s, [&](documents::PlanVencimientos& p) {
                    for (std::size_t i = 0; i < p.Cuotas.size(); ++i)
                        esperadas.push_back(
                            {static_cast<int>(i + 1), "", p.Cuotas[i].Importe, p.Cuotas[i].ImporteMoneda});
                    p.Cuotas.front().Importe = p.Cuotas.front().Importe + importe("0.004");
                    return std::string();
                }));
            });
        std::vector<CuotaGrabada> grabadas = cuotasGrabadas(filas);
        ASSERT_FALSE(grabadas.empty());
        for (CuotaGrabada& g : grabadas) {
            EXPECT_FALSE(g.lado.empty());
            g.lado.clear();
        }
        EXPECT_EQ(grabadas, esperadas);
    }
    // The purchase note's 1,210 as 1,210 + 1,000 - 1,000.
    const Documento nota = Documentos().at(4);
    std::string lado;
    const std::vector<std::string> filas = filasNuevas({"IECTASCTES"}, [&](ui::TestHost&, data::Session& s) {
        lado = AjusteCompraDeRegistros(s).afectacion;
        EXPECT_TRUE(nota.grabar(s, [&](documents::PlanVencimientos& p) {
            agregar(p, "1000");
            agregar(p, "-1000");
            return std::string();
        }));
    });
    const std::string otro = lado == "D" ? "H" : "D";
    EXPECT_EQ(cuotasGrabadas(filas),
              (std::vector<CuotaGrabada>{{1, lado, importe("1210"), importe("1210")},
                                         {2, lado, importe("1000"), importe("1000")},
                                         {3, otro, importe("1000"), importe("1000")}}));
}

}  // namespace
