// The canje's tabs, grids and totals: the seven grid areas, the tabs a new canje's imputation mask
// opens, the refused current-account tab, the locks a reset gives back, the accounting document's
// locked cells, and the numbered fields' totals. On both engines.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/TablasReferencia.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace canjestest;
namespace tab = treasury::canje::solapa;

// Adds nothing to Canjes: `abrir`, `admin`, `s()` and `host()` all come from the base, and the
// type exists so that these cases form a suite of their own. In each case the form is driven
// inside the lambda given to `abrir`, and the stored data is changed through `admin` before the
// form opens.
class SolapasCanje : public Canjes {};

// The seven areas in their order, with each grid's columns and row rules.
TEST_P(SolapasCanje, TheSevenGridsAreTheAreasOneToSeven) {
    abrir(2, [&](IEMFRMCanjes& f) {
        // The entry is dereferenced straight after the check, so it has to be an ASSERT. An ASSERT
        // returns only from the lambda it stands in, so after a failure the rest of the lambda,
        // the click on "Salir" included, does not run.
        const forms::RegistroFormulario* r = forms::EntradaFormulario(f);
        ASSERT_NE(r, nullptr);
        std::vector<std::string> areas;
        for (const forms::SubArea& a : r->SubAreas) areas.push_back(a.Nombre);
        // The position in this list is the area number used below, so the order matters as much as
        // the names: "SAR_SPRVARIOS" is fourth and is read as `Tabla(4)`.
        EXPECT_EQ(areas, (std::vector<std::string>{"SAR_SPRCTACTE", "SAR_SPRDCCTACTE", "SAR_SPRDCCONTAB",
                                                   "SAR_SPRVARIOS", "SAR_SPRRETENCIONES", "SAR_SPRVALORESING",
                                                   "SAR_SPRVALORESEGR"}));
        // One tab more than the seven areas: "Totales", the eighth, has fields but no grid.
        EXPECT_EQ(r->CantidadSolapas(), 8);
        // What each area must declare: its one-based number for `Tabla`, the grid control behind
        // it, its column count, whether rows may be added or deleted, and the complete list of its
        // editable columns. A column made editable in the form has to be added here too.
        struct Grilla {
            int area;
            ui::Grid* grid;
            int columnas;
            bool agregar, borrar;
            std::vector<std::pair<int, const char*>> editables;  // column and label
        } grillas[] = {{1, &f.SsprCtaCte, 29, false, true, {{23, "Cambio"}, {25, "Pago"}}},
                       {2,
                        &f.SsprDCCtaCte,
                        26,
                        true,
                        true,
                        {{2, "Cuenta"},
                         {6, "Codigo de D/C"},
                         {14, "Agrupación"},
                         {18, "Detalle"},
                         {19, "Vencimiento"},
                         {21, "Moneda"},
                         {24, "Cambio"},
                         {25, "Monto Pesos"}}},
                       {3,
                        &f.SsprDCContabilidad,
                        24,
                        true,
                        true,
                        {{1, "Concepto"}, {4, "Cuenta"}, {17, "Afectacion"}, {21, "Monto Pesos"}}},
                       {4, &f.SsprVarios, 26, false, true, {{19, "Cambio"}, {21, "Pago"}}},
                       {5, &f.SsprRetenciones, 16, false, false, {{12, "Base a Retener"}}},
                       {6, &f.SsprValoresIng, 27, true, true, {{1, "Tipo de Valor"}}},
                       {7, &f.SsprValoresEgr, 27, true, true, {{1, "Tipo de Valor"}}}};
        for (const Grilla& g : grillas) {
            SCOPED_TRACE(g.grid->name());
            const forms::DefinicionTabla& t = f.Tabla(g.area);
            EXPECT_EQ(g.grid->maxCols(), g.columnas);
            EXPECT_EQ(t.PermiteAgregar, g.agregar);
            EXPECT_EQ(t.PermiteBorrar, g.borrar);
            EXPECT_EQ(t.MaximoFilas, -1);
            // Only the number of editable columns is taken here, so the label stays null. An equal
            // count, together with each listed column being editable, proves that the two sets
            // match. Without the count, an extra editable column, say 24 in area 1, would go
            // unnoticed.
            std::vector<std::pair<int, const char*>> editables;
            for (int c = 1; c <= g.columnas; ++c)
                if (t.Columna(c).Editable) editables.emplace_back(c, nullptr);
            ASSERT_EQ(editables.size(), g.editables.size());
            for (const auto& [c, titulo] : g.editables) {
                EXPECT_TRUE(t.Columna(c).Editable) << c;
                EXPECT_EQ(t.Columna(c).Titulo, titulo);
            }
        }
        // The headers of the two value grids differ by an accent, "Numero" against "Número", and
        // the test holds each to its exact text.
        EXPECT_EQ(f.SsprValoresIng.columnHeader(5), "Numero Doc.");
        EXPECT_EQ(f.SsprValoresEgr.columnHeader(5), "Número Doc.");
        // The header on the grid and the label in the table definition are separate texts: column
        // 21 of this grid shows "Monto $" while its `Titulo` above is "Monto Pesos". Changing one
        // does not change the other.
        EXPECT_EQ(f.SsprDCContabilidad.columnHeader(21), "Monto $");
        f.clickControl(f.ScmdSalir);
    });
}

// The imputation mask of a new canje, as one table: the section tabs it opens; "Totales" always.
TEST_P(SolapasCanje, TheMaskOpensTheSectionTabsOfANewCanje) {
    // Bits add up, and one bit can open more than one tab: 1 opens tabs 1 and 5, 8 opens 3 and 5,
    // while 2 | 16 opens 2 and 6 and leaves 5 shut. With mask 0 only tab 8 remains.
    struct Caso {
        std::uint8_t mascara;
        std::vector<int> abiertas;
    } casos[] = {
        {0, {8}}, {8, {3, 5, 8}}, {1, {1, 5, 8}}, {2 | 16, {2, 6, 8}}, {63, {1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.mascara));
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                // Tabs are numbered from 1 in the expected lists and in the `tab` constants, but
                // from 0 in the control, hence the `n - 1`.
                std::vector<int> abiertas;
                for (int n = 1; n <= tab::Cantidad; ++n)
                    if (f.StabSolapas.tabEnabled(n - 1)) abiertas.push_back(n);
                EXPECT_EQ(abiertas, c.abiertas);
                // The current-account grid and its chooser button follow bit 1 alone. Mask 8 opens
                // tabs too, yet both controls must stay off.
                EXPECT_EQ(f.SsprCtaCte.enabled(), c.mascara & 1);
                EXPECT_EQ(f.ScmdAyuCtaCte.enabled(), c.mascara & 1);
                // A reset opens them again by the mask.
                f.clickControl(f.ScmdRehacer);
                // The list is filled a second time after the reset. Without emptying it, the tabs
                // would appear twice and the comparison would fail.
                abiertas.clear();
                for (int n = 1; n <= tab::Cantidad; ++n)
                    if (f.StabSolapas.tabEnabled(n - 1)) abiertas.push_back(n);
                EXPECT_EQ(abiertas, c.abiertas);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, c.mascara);
    }
}

// In a new canje the tab control's focus goes to the tab's grid (one with rows keeps it), on "Totales"
// to "Grabar".
TEST_P(SolapasCanje, TheTabsFocusGoesToTheirGridOrToGrabar) {
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            // The row is what keeps the focus in the grid. An empty grid can pass it on, as the
            // current-account grid does in SeleccionesCanje, where the focus ends on the chooser's
            // button.
            f.SsprVarios.setMaxRows(1);
            f.StabSolapas.setTab(tab::Varios - 1);
            f.StabSolapas.onGotFocus();
            EXPECT_EQ(f.activeControl(), &f.SsprVarios);
            f.StabSolapas.setTab(tab::Totales - 1);
            // Here the move to the tab is enough to put the focus on the button; `onGotFocus` has
            // not been called yet. The call further down checks that the handler leaves it there.
            EXPECT_EQ(f.activeControl(), &f.ScmdGrabar);
            EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
            f.StabSolapas.onGotFocus();
            EXPECT_EQ(f.activeControl(), &f.ScmdGrabar);
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
}

// "Cta. Cte." refused: the tab is emptied and turned off, and later resets do not move to it.
TEST_P(SolapasCanje, ARefusedCurrentAccountTabStaysOff) {
    // Index 0 is the control's zero-based position of the first tab, "Cta. Cte.". The denial is in
    // place before the form opens.
    objetoDenegado("Stabsolapas", 0);
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            // Leaves the current-account tab first, so that selecting it later is a real change of
            // tab and the permission is checked. The message is expected only after this move,
            // because going to the sundry tab is not refused.
            f.StabSolapas.setTab(tab::Varios - 1);
            host().expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                                 ui::MsgResult::OK);
            f.StabSolapas.setTab(tab::CtaCte - 1);
            // The form remembers the refusal in this flag. The mask alone would not keep the tab
            // shut, since 63 includes the current-account bit.
            EXPECT_TRUE(f.LOC_SinPermisoCtaCte);
            EXPECT_FALSE(f.StabSolapas.tabEnabled(tab::CtaCte - 1));
            EXPECT_FALSE(f.SsprCtaCte.enabled());
            f.StabSolapas.setTab(tab::Varios - 1);
            f.clickControl(f.ScmdRehacer);
            // `tab()` counts from 0 and the constants from 1. The reset runs with the sundry tab
            // in front and has to end there.
            EXPECT_EQ(f.StabSolapas.tab() + 1, tab::Varios);
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
}

// A reset gives back the locks the rows hold: the instalments', the sundry vouchers', the values' and
// the cheques of the ledger's bank rows of letters "D" and "E"; rows "B" and "H" hold none.
TEST_P(SolapasCanje, AResetReleasesTheRowLocks) {
    // A cheque's key is a two-character prefix that depends on the letter, the first five
    // characters of the composed key, and the remainder trimmed and padded with spaces to 30, so
    // 37 in all. "00007000123" under "D" gives "02", "00007" and "000123" with 24 spaces; " 456  "
    // under "E" is trimmed to "456" and takes 27.
    const std::string chequeD = treasury::canje::ClaveBloqueoBancaria("D", "00007000123");
    const std::string chequeE = treasury::canje::ClaveBloqueoBancaria("E", "00011 456  ");
    EXPECT_EQ(chequeD, "0200007" + std::string("000123") + std::string(24, ' '));
    EXPECT_EQ(chequeE, "1000011" + std::string("456") + std::string(27, ' '));
    // An empty key means that the row has no cheque to lock, so a release has to pass over rows
    // with these letters.
    EXPECT_EQ(treasury::canje::ClaveBloqueoBancaria("B", "00007000123"), "");
    EXPECT_EQ(treasury::canje::ClaveBloqueoBancaria("H", "00007000123"), "");
    // The first six locks are each matched by a row placed in a grid below. The seventh is named
    // only by rows of letters "B" and "H" and must survive the reset. The final check finds it by
    // its position, `tomados[6]`, so new entries need that index adjusted.
    struct Bloqueo {
        const char* tabla;
        std::string clave;
    } tomados[] = {{"IECTASCTES", "CUOTA-1"},
                   {"IETERCEROSCOM", "VARIOS-1"},
                   {"IEDOCUMENTOS", "VALOR-ING"},
                   {"IEDOCUMENTOS", "VALOR-EGR"},
                   {"IEDOCUMENTOS", chequeD},
                   {"IEDOCUMENTOS", chequeE},
                   {"IEDOCUMENTOS", treasury::canje::ClaveBloqueoBancaria("D", "00007000999")}};
    // Each lock must really be held before the reset, or a count of 0 at the end would prove
    // nothing. They are taken in the form's own session, `s()`.
    for (const Bloqueo& b : tomados)
        ASSERT_TRUE(
            data::IEBloquearReg(s(), "BASE_DE_DATOS", b.tabla, b.clave, "Seleccion por Alta de un Canje"));
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            namespace col = documents::col;
            // The rows are written by hand with just the cell that carries the lock key: column 16
            // for instalments, 12 for sundry vouchers and 26 in both value grids. The reset has
            // nothing else to find the locks by.
            f.SsprCtaCte.setMaxRows(1);
            f.SsprCtaCte.setValue(1, 16, "CUOTA-1");
            f.SsprVarios.setMaxRows(1);
            f.SsprVarios.setValue(1, 12, "VARIOS-1");
            f.SsprValoresIng.setValue(1, 26, "VALOR-ING");
            f.SsprValoresEgr.setValue(1, 26, "VALOR-EGR");
            ui::Grid& g = f.SsprDCContabilidad;
            g.setMaxRows(4);
            const std::pair<const char*, const char*> bancarias[] = {
                {"D", "00007000123"}, {"E", "00011 456  "}, {"B", "00007000999"}, {"H", "00007000999"}};
            // Ledger rows are given no ready-made lock key, only the letter and the composed key,
            // from which the cheque's key has to be built. Rows 3 and 4 carry "00007000999", the
            // number locked under "D", so a release that ignored the letter would free the seventh
            // lock.
            for (int fila = 1; fila <= 4; ++fila) {
                g.setValue(fila, col::Bancaria, bancarias[fila - 1].first);
                g.setValue(fila, col::BanClaveComp, bancarias[fila - 1].second);
            }
            f.clickControl(f.ScmdRehacer);
            EXPECT_EQ(f.SsprCtaCte.maxRows(), 0);
            // The ledger grid allows adding rows, so the reset leaves it one empty row to type in.
            // The current-account grid, filled only by its chooser, goes back to none.
            EXPECT_EQ(f.SsprDCContabilidad.maxRows(), 1);
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
    // Only the cheque the bank rows "B" and "H" name is still held.
    for (const Bloqueo& b : tomados)
        EXPECT_EQ(bloqueos(b.tabla, b.clave), &b == &tomados[6] ? 1 : 0) << b.clave;
}

// The accounting document of the canje locks the empty ledger row's concept (CTD_CTB_TE_GRUPOS 0) or
// account (CTD_CTB_TE_CUENTAS 0); a null flag leaves it open.
TEST_P(SolapasCanje, TheAccountingDocumentLocksTheEmptyLedgerRow) {
    // Zero locks, while null and any other value shown here leave the cell open. The first case
    // has groups 0 and accounts null, so the concept is locked and the account is not; the third
    // has groups 1 and accounts 0, which gives the opposite.
    struct Caso {
        Value grupos, cuentas;
        bool conceptoBloqueado, cuentaBloqueada;
    } casos[] = {{Value(std::int16_t{0}), Value(), true, false},
                 {Value(), Value(), false, false},
                 {Value(std::int16_t{1}), Value(std::int16_t{0}), false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conceptoBloqueado);
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_GRUPOS = ?, CTD_CTB_TE_CUENTAS = ?",
                       {c.grupos, c.cuentas});
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                // The flags reach the form through this recordset, so the document is opened
                // before the tab is enabled and its empty row prepared.
                treasury::AbrirDocContable(s(), 1, "CANJE", f.PR_Aux_DocContable);
                f.HabilitarSolapa(tab::DCContabilidad);
                namespace col = documents::col;
                const ui::Grid& g = f.SsprDCContabilidad;
                EXPECT_EQ(g.locked(1, col::Concepto), c.conceptoBloqueado);
                // A cell and its search button are locked together; otherwise the button would
                // still offer a way to fill a locked cell.
                EXPECT_EQ(g.locked(1, col::BotonConcepto), c.conceptoBloqueado);
                EXPECT_EQ(g.locked(1, col::Cuenta), c.cuentaBloqueada);
                EXPECT_EQ(g.locked(1, col::BotonCuenta), c.cuentaBloqueada);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
    }
}

// The section totals and the "Totales" tab, as one table of grids and the fields they give.
TEST_P(SolapasCanje, TheTotalsAddTheCountedRowsInFixedPoint) {
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            // Sizes the grid to the rows given, then writes the amount in column `monto` and the
            // side in column `lado`. A `lado` of 0 means that the grid has no side column, as with
            // withholdings and values.
            auto filas = [](ui::Grid& g, int monto, int lado,
                            std::vector<std::pair<const char*, const char*>> v) {
                g.setMaxRows(static_cast<int>(v.size()));
                for (int i = 0; i < static_cast<int>(v.size()); ++i) {
                    g.setValue(i + 1, monto, v[i].first);
                    if (lado > 0) g.setValue(i + 1, lado, v[i].second);
                }
            };
            // Current account: "H" to Debe, "D" to Haber; an empty or non-numeric amount and a side
            // other than D/H are left out; a dollar row at 1000 adds its dollars, one at rate 0 none.
            filas(f.SsprCtaCte, 25, 17,
                  {{"100.10", "H"},
                   {"2000", "D"},
                   {"", "H"},
                   {"abc", "D"},
                   {"55", "X"},
                   {"10", "h"},
                   {"300", "H"}});
            // Column 18 holds the currency and 23 the rate. Row 2 has 2000 pesos at 1000, so it
            // adds 2 dollars to Haber. Row 7 has rate 0: its 300 pesos still count in Debe, but it
            // must add no dollars and not divide by zero.
            f.SsprCtaCte.setValue(2, 18, "2");
            f.SsprCtaCte.setValue(2, 23, "1000");
            f.SsprCtaCte.setValue(7, 18, "2");
            f.SsprCtaCte.setValue(7, 23, "0");
            f.LlenarCampo(28);
            // 100.10 + 300. The row with a lower-case "h" is left out, so the side is compared
            // exactly; counting it would give 410.1.
            EXPECT_EQ(f.FdblCtaCteDebe.value(), "400.1");
            EXPECT_EQ(f.FdblCtaCteHaber.value(), "2000");
            EXPECT_EQ(f.FdblCtaCteDebeUss.value(), "0");
            EXPECT_EQ(f.FdblCtaCteHaberUss.value(), "2");
            // The canje's own D/C lines keep their side.
            filas(f.SsprDCCtaCte, 25, 20, {{"0.1", "D"}, {"0.2", "D"}, {"50", "H"}});
            f.LlenarCampo(30);
            // 0.1 + 0.2 has to be exactly 0.3. Summed in binary floating point it would come out
            // as 0.30000000000000004, which is why the totals are added in fixed point.
            EXPECT_EQ(f.FdblDCCtaCteDebe.value(), "0.3");
            EXPECT_EQ(f.FdblDCCtaCteHaber.value(), "50");
            filas(f.SsprVarios, 21, 13, {{"70", "H"}, {"20", "D"}});
            f.LlenarCampo(32);
            // Sundry vouchers are crossed like the current account, "H" to Debe and "D" to Haber,
            // while the ledger rows below keep their own side.
            EXPECT_EQ(f.FdblVariosDebe.value(), "70");
            EXPECT_EQ(f.FdblVariosHaber.value(), "20");
            filas(f.SsprDCContabilidad, 21, 17, {{"15", "D"}, {"5", "H"}});
            f.LlenarCampo(34);
            EXPECT_EQ(f.FdblDCContabilidadDebe.value(), "15");
            filas(f.SsprRetenciones, 13, 0, {{"12.5", ""}});
            f.LlenarCampo(36, &f.FdblRetencionesTotal);
            EXPECT_EQ(f.FdblRetencionesTotal.value(), "12.5");
            filas(f.SsprValoresIng, 25, 0, {{"1000", ""}});
            f.LlenarCampo(38, &f.FdblValoresIngTotal);
            filas(f.SsprValoresEgr, 25, 0, {{"100.00", ""}, {"50.00", ""}});
            f.LlenarCampo(40, &f.FdblValoresEgrTotal);
            // Outgoing values are kept as a negative total in their section, whereas "Totales"
            // shows the same amount as a positive Haber and a negative net.
            EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-150");
            // This tab adds up the section fields, so each of them has to be filled before it.
            f.LlenarSolapa(tab::Totales);
            EXPECT_EQ(f.FdblTotalesValoresEgrHaber.value(), "150");
            EXPECT_EQ(f.FdblTotalesValoresEgrNeto.value(), "-150");
            // Net is Debe less Haber: 400.1 - 2000. Withholdings count wholly as Haber, so their
            // 12.5 gives a net of -12.5.
            EXPECT_EQ(f.FdblTotalesCtaCteNeto.value(), "-1599.9");
            EXPECT_EQ(f.FdblTotalesRetencionesNeto.value(), "-12.5");
            // Ingresos: 400.1 + 0.3 + 70 + 15 + 1000; Egresos: 2000 + 50 + 20 + 5 + 150 + 12.5.
            EXPECT_EQ(f.FdblTotalIngresos.value(), "1485.4");
            EXPECT_EQ(f.FdblTotalEgresos.value(), "2237.5");
            EXPECT_EQ(f.FdblTotalNeto.value(), "-752.1");
            // Fields with no meaning do nothing; without a carátula the header shows the form's state.
            for (int campo : {0, 26, 62, -3}) f.LlenarCampo(campo, &f.FtxtReferencia);
            EXPECT_EQ(f.FtxtReferencia.text(), "");
            // A number other than the 123 the form was opened with, so that the field can only
            // have taken it from the form's variable.
            f.LOC_NumeroCaratula = 77;
            f.LlenarCampo(4, &f.FintUenCanje);
            f.LlenarCampo(6, &f.FintCaratula);
            f.LlenarCampo(14, &f.FmskFechaIngreso);
            EXPECT_EQ(f.FintUenCanje.value(), "1");
            EXPECT_EQ(f.FintCaratula.value(), "77");
            EXPECT_EQ(f.FmskFechaIngreso.text(), "02/12/2024");
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
    // Neither the non-numeric amount nor the unknown field numbers may raise a message box.
    EXPECT_TRUE(host().messages().empty());
}

// A grouping whose AGRUPACIONES row is gone shows its bare code; an empty account shows no grouping.
TEST_P(SolapasCanje, AGroupingWithoutItsRowShowsTheBareCode) {
    // Code 9 has no row in AGRUPACIONES, so there is no name to show and the form keeps 0 as its
    // grouping code.
    admin->execute("UPDATE IECARATULAS SET CAR_AGRUPACIONCTACTE = 9 WHERE CAR_CARATULA = 123");
    abrir(4, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.McboAgrupacion.text(), "9");
        EXPECT_EQ(f.LOC_CodigoCtaCteAgrupacion, 0);
        f.clickControl(f.ScmdSalir);
    });
    // The grouping code 9 from the first part is still stored. The blank grouping below therefore
    // comes from the missing account, not from a missing code.
    admin->execute("UPDATE IECARATULAS SET CAR_CODIGOENTIDAD = NULL WHERE CAR_CARATULA = 123");
    abrir(4, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.FintUenCuenta.value(), "0");
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "");
        EXPECT_EQ(f.McboAgrupacion.text(), "");
        f.clickControl(f.ScmdSalir);
    });
}

// The stored canje's sections in view: each grid shows its lines, locked, and the totals add them; the
// ledger row with own-farm lines is marked "Dist". A distribution that cannot be read is said, and the
// canje still shows.
TEST_P(SolapasCanje, TheStoredSectionsShowTheirLinesLocked) {
    struct Linea {
        std::int32_t grupo;
        const char *tipo, *codigo, *afectacion, *importe;
    };
    // One line for each section, told apart by the group: 1 belongs to the current account, 100001
    // to its D/C lines, 200001 to the ledger, 300001 to sundry vouchers and 400001 to
    // withholdings. Each section starts 100000 further on.
    for (const Linea& l : {Linea{1, "FC", "FAC", "D", "200"}, Linea{100001, "FC", "FAC", "D", "50"},
                           Linea{200001, "", "CB", "D", "20"}, Linea{300001, "CT", "FACPR", "H", "30"},
                           Linea{400001, "RJ", "G2784", "H", "4"}})
        prueba::fila(*admin, "IECARATULASIMPDET",
                     {{"IMD_SUCURSAL", std::int16_t{5}},
                      {"IMD_CARATULA", std::int32_t{123}},
                      {"IMD_NROIMPUTACION", std::int16_t{1}},
                      {"IMD_GRUPOLINEA", l.grupo},
                      {"IMD_TIPOENTIDAD", std::int16_t{1}},
                      {"IMD_CODIGOENTIDAD", "000010000001001"},
                      {"IMD_TIPOCONCTACTE", l.tipo},
                      {"IMD_CONCEPTOCTACTE", l.codigo},
                      {"IMD_CLAVEMOVIMIENTO", l.grupo == 200001   ? "00005000010000100003000010000000000"
                                              : l.grupo == 300001 ? "000010000000901"
                                                                  : "A1"},
                      {"IMD_AFECTACION", l.afectacion},
                      {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                      {"IMD_MONEDA", std::int16_t{1}},
                      {"IMD_CAMBIO", tesoreriatest::pesos("1")},
                      {"IMD_BRUTOLOCAL", tesoreriatest::pesos(l.importe)},
                      {"IMD_NETOLOCAL", tesoreriatest::pesos(l.importe)},
                      {"IMD_NETOMONEDA", tesoreriatest::pesos(l.importe)}});
    // The second number picks the grid, 1 for incoming and 2 for outgoing values, and lines are
    // numbered separately within each. The two outgoing lines, 46 + 4, give the -50 expected
    // below.
    for (auto [linea, sentido, total] :
         {std::tuple{1, 1, "100"}, std::tuple{1, 2, "46"}, std::tuple{2, 2, "4"}})
        prueba::fila(*admin, "IECARATULASVAL",
                     {{"VAL_SUCURSAL", std::int16_t{5}},
                      {"VAL_CARATULA", std::int32_t{123}},
                      {"VAL_NROLINEA", std::int16_t(linea)},
                      {"VAL_VALORINGEGR", std::int16_t(sentido)},
                      {"VAL_CLASEVALOR", std::int16_t{1}},
                      {"VAL_CODIGOMONEDA", std::int16_t{1}},
                      {"VAL_TOTAL", tesoreriatest::pesos(total)}});
    prueba::fila(*admin, "IETERCEROSCOMEP",
                 {{"TEP_SUCURSAL", std::int16_t{5}},
                  {"TEP_IDCOMPROBANTE", std::int32_t{123}},
                  {"TEP_LINEA", std::int32_t{1}},
                  {"TEP_TIPOCOMPROBANTE", "DI"},
                  {"TEP_CODIGOCOMPROBANTE", "DCA"},
                  {"TEP_LETRACOMPROBANTE", "I"},
                  {"TEP_SUCURSALCOMPROBANTE", std::int32_t{5}},
                  {"TEP_NUMEROCOMPROBANTE", std::int32_t{1}},
                  {"TEP_IMPORTE", tesoreriatest::pesos("20")}});
    abrir(4, [&](IEMFRMCanjes& f) {
        // The canje's own list: a document opened from it cannot replace it.
        ASSERT_EQ(f.RenglonDistribucionEP.size(), 1u);
        EXPECT_TRUE(s().RenglonDistribucionEP.empty());
        for (ui::Grid* g : {&f.SsprCtaCte, &f.SsprDCCtaCte, &f.SsprDCContabilidad, &f.SsprVarios,
                            &f.SsprRetenciones, &f.SsprValoresIng}) {
            EXPECT_EQ(g->maxRows(), 1) << g->name();
            EXPECT_TRUE(g->locked(1, 1)) << g->name();
        }
        EXPECT_EQ(f.SsprValoresEgr.maxRows(), 2);
        EXPECT_EQ(f.SsprDCContabilidad.value(1, documents::col::Distribucion), "Dist");
        // The line is stored with side "D" and lands in Haber, crossed just as in a new canje; the
        // D/C line below, also "D", stays in Debe.
        EXPECT_EQ(f.FdblCtaCteHaber.value(), "200");
        EXPECT_EQ(f.FdblDCCtaCteDebe.value(), "50");
        EXPECT_EQ(f.FdblDCContabilidadDebe.value(), "20");
        EXPECT_EQ(f.FdblVariosDebe.value(), "30");
        EXPECT_EQ(f.FdblRetencionesTotal.value(), "4");
        EXPECT_EQ(f.FdblValoresIngTotal.value(), "100");
        EXPECT_EQ(f.FdblValoresEgrTotal.value(), "-50");
        // 50 + 30 + 20 + 100 against 200 + 50 + 4.
        EXPECT_EQ(f.FdblTotalIngresos.value(), "200");
        EXPECT_EQ(f.FdblTotalEgresos.value(), "254");
        EXPECT_EQ(f.FdblTotalNeto.value(), "-54");
        // Viewing a stored canje turns the chooser off, since nothing can be added, but the
        // distribution can still be opened.
        EXPECT_FALSE(f.ScmdAyuCtaCte.enabled());
        EXPECT_TRUE(f.ScmdDistribucion.enabled());
        // A second visit shows the loaded rows as they are; "Totales" adds the sections up again.
        f.SsprRetenciones.setValue(1, 4, "Vista");
        // The grid still adds up to 200. Giving the field another amount shows which of the two
        // "Totales" reads.
        f.FdblCtaCteHaber.setValue("150");
        for (int n : {tab::Retenciones, tab::Varios, tab::Retenciones, tab::Totales})
            f.StabSolapas.setTab(n - 1);
        // Loading the section again would have overwritten the text, so its survival shows that a
        // tab is loaded once.
        EXPECT_EQ(f.SsprRetenciones.value(1, 4), "Vista");
        EXPECT_EQ(f.FdblTotalesCtaCteHaber.value(), "150");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());

    // With the table gone the distribution query fails. The message is expected before the form
    // opens, because the distribution is read while the canje loads.
    admin->execute("DROP TABLE IETERCEROSCOMEP");
    host().expectMessage("CargarDistribucionEP_Numero: ", ui::MsgResult::OK);
    abrir(4, [&](IEMFRMCanjes& f) {
        // The failure is kept in a flag, so an unread distribution can be told from a canje that
        // has none; in both the ledger row goes unmarked.
        EXPECT_TRUE(f.DistribucionIncompleta);
        EXPECT_EQ(f.SsprDCContabilidad.value(1, documents::col::Distribucion), "");
        EXPECT_EQ(f.FintCaratula.value(), "123");
        f.clickControl(f.ScmdSalir);
    });
}

// Runs the suite once on each engine. GoogleTest does not run TEST_P cases until their suite is
// instantiated, so this line is needed for any of them to run.
ORV_ON_BOTH_ENGINES(SolapasCanje);

}  // namespace
