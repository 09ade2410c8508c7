// The canje's grids as the user moves through them: the events' frame (what view mode lets through,
// where the focus lands, the totals and the tab on leaving), and the row keys of the current-account,
// sundry, D/C and withholding grids (marks, deletions with their locks, appended rows, view mode), as
// tables; a deletion that fails half-way; a deleted sundry row's instalment free for another station.
// On both engines.
#include "data/Bloqueos.h"
#include "documents/EventosGrilla.h"
#include "tests/treasury/canje/Canjes.h"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace canjestest;
namespace sa = treasury::canje::subarea;
namespace cc = treasury::canje::colctacte;
namespace cv = treasury::canje::colvarios;
namespace cd = treasury::canje::coldcctacte;

class MarcoGrillasCanje : public Canjes {
  protected:
    static void fila(ui::Grid& g, int r, const std::map<int, std::string>& celdas) {
        for (const auto& [c, v] : celdas) g.setValue(r, c, v);
    }
    // A local instalment of 100 with `pago` paid (empty: none yet), counted on the debit side.
    static void cuota(IEMFRMCanjes& f, int r, const std::string& pago) {
        fila(f.SsprCtaCte, r,
             {{cc::DH, "H"},
              {cc::Moneda, "1"},
              {20, "100"},
              {cc::Cambio, "1"},
              {24, "100"},
              {cc::Pago, pago}});
    }
    // A local sundry voucher of 100 with `pago` paid, counted on the debit side.
    static void varios(IEMFRMCanjes& f, int r, const std::string& pago) {
        fila(f.SsprVarios, r,
             {{cv::DH, "H"}, {14, "1"}, {16, "100"}, {19, "1"}, {20, "100"}, {cv::Pago, pago}});
    }
    static std::vector<std::string> celdas(const ui::Grid& g, int r) {
        std::vector<std::string> v;
        for (int c = 1; c <= g.maxCols(); ++c) v.push_back(g.value(r, c));
        return v;
    }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
    void confirma(int fila, const std::string& titulo, ui::MsgResult respuesta = ui::MsgResult::OK) {
        host().expectMessage(ui::MsgIcon::Question,
                             "Está a punto de Eliminar la Fila Número " + std::to_string(fila), respuesta,
                             titulo);
    }
};

ORV_ON_BOTH_ENGINES(MarcoGrillasCanje);

// View mode: a change, a double click on a row header and Alt+M do nothing in any grid; Enter, the
// arrows, Insert and Delete reach each grid's key procedure with the entry flag off; an empty
// current-account, sundry or withholding grid keeps the focus.
TEST_P(MarcoGrillasCanje, ViewModeLetsOnlyTheNavigationKeysThrough) {
    abrir(4, [&](IEMFRMCanjes& f) {
        for (int area = 1; area <= sa::Cantidad; ++area) {
            SCOPED_TRACE(area);
            documents::GrillaDocumento& k = f.Grilla(area);
            ui::Grid& g = k.Grilla();
            std::vector<std::pair<int, bool>> llegadas;
            const auto procesar = k.ganchos().procesarTecla;
            k.ganchos().procesarTecla = [&](int, int, int& tecla, bool ingreso) {
                llegadas.emplace_back(tecla, ingreso);
            };
            g.setMaxRows(2);
            g.setValue(1, 1, "1");
            g.setActiveCell(1, 1);
            k.Tabla().Modificada = false;
            k.Change();
            k.DblClick(0, 1);
            int alt = ui::keys::M;
            k.KeyDown(alt, ui::shiftmask::Alt);
            EXPECT_FALSE(k.Tabla().Modificada);
            EXPECT_LE(k.Tabla().FilaMarcada, 0);
            for (int tecla : {ui::keys::Return, ui::keys::Left, ui::keys::Right, ui::keys::Insert,
                              ui::keys::Delete, ui::keys::A}) {
                int t = tecla;
                k.KeyDown(t, 0);
            }
            const std::vector<std::pair<int, bool>> esperadas = {{ui::keys::Return, false},
                                                                 {ui::keys::Left, false},
                                                                 {ui::keys::Right, false},
                                                                 {ui::keys::Insert, false},
                                                                 {ui::keys::Delete, false}};
            EXPECT_EQ(llegadas, esperadas);
            k.ganchos().procesarTecla = procesar;
            g.setMaxRows(0);
        }
        for (ui::Grid* g : {&f.SsprCtaCte, &f.SsprVarios, &f.SsprRetenciones}) {
            f.requestFocus(*g);
            f.Grilla(g == &f.SsprCtaCte   ? sa::CtaCte
                     : g == &f.SsprVarios ? sa::Varios
                                          : sa::Retenciones)
                .GotFocus();
            for (ui::Control* boton : std::initializer_list<ui::Control*>{
                     &f.ScmdAyuCtaCte, &f.ScmdAyuMovimientos, &f.ScmdAgregarRetencion})
                EXPECT_NE(f.activeControl(), boton) << g->name();
        }
        f.clickControl(f.ScmdSalir);
    });
}

// Entry mode: an empty current-account, sundry or withholding grid sends the focus on to its chooser or
// button; the instalments' grid lands on the first row still to pay, else on its last row.
TEST_P(MarcoGrillasCanje, WhereTheFocusLandsInANewCanje) {
    nuevoCanje(63, [&](IEMFRMCanjes& f) {
        namespace so = treasury::canje::solapa;
        const std::tuple<int, int, ui::Control*> vacias[] = {
            {sa::CtaCte, so::CtaCte, &f.ScmdAyuCtaCte},
            {sa::Varios, so::Varios, &f.ScmdAyuMovimientos},
            {sa::Retenciones, so::Retenciones, &f.ScmdAgregarRetencion}};
        for (const auto& [area, tab, boton] : vacias) {
            f.StabSolapas.setTab(tab - 1);
            f.ftxtprimerfoco.setFocus();
            f.Grilla(area).GotFocus();
            EXPECT_EQ(f.activeControl(), boton) << area;
        }
        ui::Grid& g = f.SsprCtaCte;
        g.setMaxRows(3);
        cuota(f, 1, "10");
        cuota(f, 2, "20");
        cuota(f, 3, "");
        f.Tabla(sa::CtaCte).PrimerIngreso = false;
        const std::pair<const char*, int> casos[] = {{"", 3}, {"0", 3}, {"x", 3}, {"30", 3}};
        // The cursor put back where the focus comes from, without the grid's own events.
        const auto desde = [&](int fila) {
            documents::EventosPausados pausa(g);
            g.setActiveCell(fila, 1);
        };
        for (const auto& [tercera, destino] : casos) {
            cuota(f, 3, tercera);
            desde(1);
            f.Grilla(sa::CtaCte).GotFocus();
            EXPECT_EQ(g.activeRow(), destino) << tercera;
            EXPECT_EQ(g.activeCol(), cc::Cambio) << tercera;
        }
        // Every row paid but the first.
        cuota(f, 1, "");
        desde(3);
        f.Grilla(sa::CtaCte).GotFocus();
        EXPECT_EQ(g.activeRow(), 1);
    });
}

// Leaving a grid: the sundry vouchers refresh their own totals, not the canje's net; the instalments
// refresh theirs and the canje's; a row that fails its check refreshes nothing and the tab stays;
// leaving for "Salir" checks nothing.
TEST_P(MarcoGrillasCanje, LeavingAGridRefreshesItsTotals) {
    nuevoCanje(1 | 8, [&](IEMFRMCanjes& f) {
        // The focus has gone to `destino`; the grid's cursor was on the payment of row 1.
        const auto salir = [&](int area, ui::Control& destino) {
            ui::Grid& g = f.Grilla(area).Grilla();
            destino.setFocus();
            {
                documents::EventosPausados pausa(g);
                g.setActiveCell(1, area == sa::CtaCte ? cc::Pago : cv::Pago);
            }
            f.Grilla(area).LostFocus();
        };
        f.StabSolapas.setTab(treasury::canje::solapa::Varios - 1);
        f.SsprVarios.setMaxRows(1);
        varios(f, 1, "40");
        f.FdblTotalNeto.setValue("999");
        salir(sa::Varios, f.ScmdObservaciones);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("40"));
        EXPECT_EQ(monto(f.FdblTotalNeto.value()), monto("999"));

        // A payment above the debt: refused, nothing refreshed, the tab stays on Varios.
        varios(f, 1, "140");
        host().expectMessage(ui::MsgIcon::Exclamation, "El pago no debe ser mayor a la deuda",
                             ui::MsgResult::OK, "Mensaje de Validacion");
        salir(sa::Varios, f.ScmdObservaciones);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("40"));
        EXPECT_EQ(f.StabSolapas.tab(), treasury::canje::solapa::Varios - 1);
        // Towards "Salir": no check, no message.
        salir(sa::Varios, f.ScmdSalir);
        EXPECT_EQ(monto(f.FdblVariosDebe.value()), monto("40"));
        varios(f, 1, "40");

        // The instalments move the canje's balance.
        f.StabSolapas.setTab(treasury::canje::solapa::CtaCte - 1);
        f.SsprCtaCte.setMaxRows(1);
        cuota(f, 1, "25");
        salir(sa::CtaCte, f.ScmdObservaciones);
        EXPECT_EQ(monto(f.FdblCtaCteDebe.value()), monto("25"));
        EXPECT_NE(monto(f.FdblTotalNeto.value()), monto("999"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// The row keys of the four grids, as one table per behaviour: Delete without a mark or while a cell is
// edited does nothing; Cancel keeps the row and clears its mark; the withholdings only lose the mark;
// a deleted instalment or sundry row gives its lock back; the last D/C row leaves an empty row, the
// others shrink; Enter at the end appends only in the D/C grid; view mode moves and deletes nothing.
TEST_P(MarcoGrillasCanje, TheRowKeysOfTheFourGrids) {
    nuevoCanje(1 | 2 | 8, [&](IEMFRMCanjes& f) {
        struct Grid {
            int area;
            ui::Grid& g;
            const char* titulo;  // nullptr: no deletion
            int columnaClave;
            const char* tablaClave;
        };
        const Grid grillas[] = {
            {sa::CtaCte, f.SsprCtaCte, "Desea realmente Eliminar el Movimiento de Cta. Cte.?", cc::Bloqueo,
             "IECTASCTES"},
            {sa::Varios, f.SsprVarios, "Desea realmente Eliminar el Movimiento de Varios?", cv::Bloqueo,
             "IETERCEROSCOM"},
            {sa::DCCtaCte, f.SsprDCCtaCte, "Desea realmente Eliminar el Débito/Crédito ?", 0, nullptr},
            {sa::Retenciones, f.SsprRetenciones, nullptr, 0, nullptr},
        };
        for (const Grid& d : grillas) {
            SCOPED_TRACE(d.g.name());
            forms::DefinicionTabla& t = f.Tabla(d.area);
            const auto llenar = [&](int filas) {
                d.g.setMaxRows(filas);
                for (int r = 1; r <= filas; ++r)
                    for (int c = 1; c <= d.g.maxCols(); ++c) d.g.setValue(r, c, std::to_string(r));
            };
            const auto tecla = [&](int fila, int columna, int k, bool ingreso = true) {
                f.Grilla(d.area).ganchos().procesarTecla(fila, columna, k, ingreso);
            };
            llenar(3);
            const std::vector<std::string> fila2 = celdas(d.g, 2);
            // No mark; a cell being edited.
            t.FilaMarcada = 0;
            tecla(1, 1, ui::keys::Delete);
            t.FilaMarcada = 2;
            {
                documents::EventosPausados pausa(d.g);
                d.g.setOperationMode(ui::Grid::OperationMode::Normal);
                d.g.setActiveCell(1, forms::BuscarPrimeraColumna(f, d.g, t));
            }
            d.g.setEditMode(true);
            // (A grid of a tab that is off takes no edit.)
            if (d.g.editMode()) {
                tecla(1, 1, ui::keys::Delete);
                d.g.setEditMode(false);
            }
            EXPECT_EQ(d.g.maxRows(), 3);
            // View mode deletes nothing.
            tecla(1, 1, ui::keys::Delete, false);
            EXPECT_EQ(d.g.maxRows(), 3);
            if (!d.titulo) {
                tecla(1, 1, ui::keys::Delete);
                EXPECT_EQ(d.g.maxRows(), 3);
                EXPECT_LE(t.FilaMarcada, 0);
                EXPECT_EQ(host().pendingAnswers(), 0u);
                continue;
            }
            confirma(2, d.titulo, ui::MsgResult::Cancel);
            tecla(1, 1, ui::keys::Delete);
            EXPECT_EQ(d.g.maxRows(), 3);
            EXPECT_LE(t.FilaMarcada, 0);
            EXPECT_EQ(celdas(d.g, 2), fila2);
            // A row that holds its lock gives it back.
            std::string clave;
            if (d.tablaClave) {
                clave = "CLAVE-" + std::to_string(d.area);
                ASSERT_TRUE(
                    data::IEBloquearReg(s(), data::kBaseDeDatos, d.tablaClave, clave, "Ingreso de Canje"));
                d.g.setValue(2, d.columnaClave, clave);
                EXPECT_EQ(bloqueos(d.tablaClave, clave), 1);
            }
            t.FilaMarcada = 2;
            confirma(2, d.titulo);
            tecla(1, 1, ui::keys::Delete);
            ASSERT_EQ(d.g.maxRows(), 2);
            EXPECT_EQ(d.g.value(2, 1), "3");
            if (d.tablaClave) {
                EXPECT_EQ(bloqueos(d.tablaClave, clave), 0);
            }
            // The last row: the D/C grid keeps an empty row to type on.
            t.FilaMarcada = 2;
            confirma(2, d.titulo);
            tecla(1, 1, ui::keys::Delete);
            const bool agrega = d.area == sa::DCCtaCte;
            EXPECT_EQ(d.g.maxRows(), agrega ? 2 : 1);
            if (agrega) {
                EXPECT_EQ(d.g.value(2, 1), "");
            }
            EXPECT_EQ(host().pendingAnswers(), 0u);
        }
        // Enter on the last cell of the last row: a row only in the D/C grid (whose row check a valid
        // note would pass; here the grids without appending keep the cell).
        for (const auto& [area, g] : {std::pair<int, ui::Grid*>{sa::CtaCte, &f.SsprCtaCte},
                                      std::pair<int, ui::Grid*>{sa::Varios, &f.SsprVarios}}) {
            g->setMaxRows(1);
            if (area == sa::CtaCte)
                cuota(f, 1, "10");
            else
                varios(f, 1, "10");
            const int ultima = area == sa::CtaCte ? cc::Pago : cv::Pago;
            int k = ui::keys::Return;
            f.Grilla(area).ganchos().procesarTecla(1, ultima, k, true);
            EXPECT_EQ(g->maxRows(), 1) << area;
            EXPECT_EQ(g->activeRow(), 1) << area;
            EXPECT_EQ(g->activeCol(), ultima) << area;
            // View mode moves without checks: the empty rate does not stop Left.
            g->setValue(1, area == sa::CtaCte ? cc::Cambio : 19, "");
            k = ui::keys::Left;
            f.Grilla(area).ganchos().procesarTecla(1, ultima, k, false);
            EXPECT_EQ(g->activeCol(), area == sa::CtaCte ? cc::Cambio : 19) << area;
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// A deletion that fails half-way (its lock's release raises) leaves the sundry grid and its lock as they
// were: one line can never be saved twice nor half removed.
TEST_P(MarcoGrillasCanje, AnInterruptedDeletionLeavesTheGridAsItWas) {
    nuevoCanje(8, [&](IEMFRMCanjes& f) {
        ui::Grid& g = f.SsprVarios;
        g.setMaxRows(3);
        for (int r = 1; r <= 3; ++r) varios(f, r, std::to_string(r * 10));
        ASSERT_TRUE(data::IEBloquearReg(s(), data::kBaseDeDatos, "IETERCEROSCOM", "V1", "Ingreso de Canje"));
        g.setValue(1, cv::Bloqueo, "V1");
        forms::BloquearCeldas(f, g, 2, 19, 2, 19);
        std::vector<std::vector<std::string>> antes;
        for (int r = 1; r <= 3; ++r) antes.push_back(celdas(g, r));
        documents::GrillaDocumento::Ganchos& k = f.Grilla(sa::Varios).ganchos();
        const auto borrada = k.filaBorrada;
        k.filaBorrada = [](const std::string&) { throw std::runtime_error("sin conexión"); };
        f.Tabla(sa::Varios).FilaMarcada = 1;
        confirma(1, "Desea realmente Eliminar el Movimiento de Varios?");
        host().expectMessage("sin conexión", ui::MsgResult::OK, "Mensaje de Error");
        int borrar = ui::keys::Delete;
        f.SsprVarios_ProcesarTecla(1, 19, borrar, true);
        ASSERT_EQ(g.maxRows(), 3);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(celdas(g, r), antes[static_cast<std::size_t>(r - 1)]);
        EXPECT_TRUE(g.locked(2, 19));
        EXPECT_TRUE(g.reDraw());
        EXPECT_EQ(bloqueos("IETERCEROSCOM", "V1"), 1);
        k.filaBorrada = borrada;
        EXPECT_EQ(host().pendingAnswers(), 0u);
    });
}

// Station A chose a sundry instalment and deleted its row: station B takes the same instalment at once,
// without the box that names its holder.
TEST_P(MarcoGrillasCanje, ADeletedSundryRowFreesItsInstalmentForAnotherStation) {
    auto luis = estacion("LUIS", "PC-LUIS");
    const std::string clave = "00001000000000012301";
    nuevoCanje(8, [&](IEMFRMCanjes& f) {
        ASSERT_TRUE(data::IEBloquearReg(s(), data::kBaseDeDatos, "IETERCEROSCOM", clave, "Ingreso de Canje"));
        f.SsprVarios.setMaxRows(1);
        varios(f, 1, "10");
        f.SsprVarios.setValue(1, cv::Bloqueo, clave);
        // While the row holds it, the other station is told and gets nothing.
        luis->host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                 ui::MsgResult::Cancel);
        EXPECT_FALSE(
            data::IEBloquearReg(*luis->s, data::kBaseDeDatos, "IETERCEROSCOM", clave, "Ingreso de Canje"));
        f.Tabla(sa::Varios).FilaMarcada = 1;
        confirma(1, "Desea realmente Eliminar el Movimiento de Varios?");
        int k = ui::keys::Delete;
        f.SsprVarios_ProcesarTecla(1, 19, k, true);
        EXPECT_EQ(f.SsprVarios.maxRows(), 0);
        EXPECT_TRUE(
            data::IEBloquearReg(*luis->s, data::kBaseDeDatos, "IETERCEROSCOM", clave, "Ingreso de Canje"));
        EXPECT_EQ(luis->host.pendingAnswers(), 0u);
        EXPECT_EQ(bloqueos("IETERCEROSCOM", clave), 1);
    });
}

}  // namespace
