// The debt projection headless on both engines: the period ends of each interval, the column of a
// debt due on the reference date, the pending order lines' value at the dollar rate, when the pending
// lines are generated again, the generator not yet available, and the workstations' pending rows kept
// apart (a workstation name with a quote included).
#include "accounts/analyses/EncabezadoListado.h"
#include "accounts/projection/LectorProyeccion.h"
#include "accounts/projection/MFRMProyeccionDeuda.h"
#include "tests/accounts/analyses/Analisis.h"
#include "tests/support/Aperturas.h"
#include "vouchers/Registro.h"

#include <functional>
#include <tuple>

namespace {

using accounts::MFRMProyeccionDeuda;
using db::Value;

enum {
    ColCuenta = 1,
    ColVencido,
    ColPer1,
    ColPer2,
    ColPer3,
    ColPer4,
    ColPosterior,
    ColDiferido,
    ColTotal,
    ColPendiente,
    ColTotalPendiente,
    ColVendedor,
    ColUen,
    ColCodigo
};

class Proyeccion : public analisistest::Analisis {
  protected:
    void SetUp() override {
        Analisis::SetUp();
        if (IsSkipped()) return;
        s().GLO_FechaResto = dia(30, 6, 2023);
        s().GLO_NombrePC = "PC-ANA";
    }
    void TearDown() override {
        form_.reset();
        generador_.reset();
        Analisis::TearDown();
    }
    MFRMProyeccionDeuda& abrir() {
        form_ = std::make_unique<MFRMProyeccionDeuda>(s());
        form_->PrimeraActivacion = true;
        form_->show();
        return *form_;
    }
    static void consultar(MFRMProyeccionDeuda& f) {
        f.requestFocus(f.FPLICuentahasta);
        f.requestFocus(f.FSPRCuentas);
    }
    static void intervalo(MFRMProyeccionDeuda& f, int indice) {
        f.requestFocus(f.MCBXIntervalo);
        f.MCBXIntervalo.setListIndex(indice);
        f.requestFocus(f.FPLICuentadesde);
    }
    static std::vector<std::string> fechas(const MFRMProyeccionDeuda& f) {
        return {f.FPDTFecha01.text(), f.FPDTFecha02.text(), f.FPDTFecha03.text(), f.FPDTFecha04.text()};
    }
    // An order line of the account and its pending quantity for a workstation.
    void pendiente(const std::string& pc, std::int32_t cuenta, const char* codigo, std::int32_t numero,
                   const std::string& cantidad, const std::string& precio, std::int16_t moneda) {
        const db::DateTime fecha = dia(1, 6, 2023);
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value("PE")},
                      {"RPE_CODIGOCOMPROBANTE", Value(codigo)},
                      {"RPE_LETRACOMPROBANTE", Value("X")},
                      {"RPE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RPE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RPE_RENGLON", Value(std::int16_t{1})},
                      {"RPE_CODIGOUENCTA", Value(std::int16_t{1})},
                      {"RPE_CODIGOMAE", Value(cuenta)},
                      {"RPE_FECHA", Value(fecha)},
                      {"RPE_PRECIOARTICULO", Value(*db::Currency::parse(precio))},
                      {"RPE_MONEDA", Value(moneda)}});
        prueba::fila(*admin, "CCIPENDIENTES",
                     {{"CCP_NOMBREPC", Value(pc)},
                      {"CCP_PERIODO", Value("PROYDE")},
                      {"CCP_PEDTIPO", Value("PE")},
                      {"CCP_PEDCODIGO", Value(codigo)},
                      {"CCP_PEDLETRA", Value("X")},
                      {"CCP_PEDSUCURSAL", Value(std::int16_t{1})},
                      {"CCP_PEDNUMERO", Value(numero)},
                      {"CCP_PEDRENGLON", Value(std::int16_t{1})},
                      {"CCP_PEDFECHA", Value(fecha)},
                      {"CCP_CUENTAUEN", Value(std::int16_t{1})},
                      {"CCP_CUENTAMAE", Value(cuenta)},
                      {"CCP_CANTIDAD", Value(*db::Currency::parse(cantidad))}});
    }
    int pendientesDe(const std::string& pc) {
        return contar("SELECT COUNT(*) FROM CCIPENDIENTES WHERE CCP_NOMBREPC = ?", {Value(pc)});
    }
    // A stand-in for the pending generator: records each call and writes what `generar` says.
    void generador(std::function<void(forms::Apertura&)> generar) {
        generador_ = std::make_unique<prueba::AperturaSustituta>(
            "MFRMGeneraPendientes", [this, generar](forms::Apertura& a) {
                ++generaciones_;
                compraventa_ = a.propiedad("compraventa").toText();
                EXPECT_EQ(a.propiedad("periodo"), Value("PROYDE"));
                EXPECT_EQ(a.propiedad("NombrePC"), Value(a.sesion.GLO_NombrePC));
                EXPECT_EQ(a.propiedad("FechaFacturacionDesde"), Value("20200101"));
                EXPECT_EQ(pendientesDe(a.sesion.GLO_NombrePC), 0) << "the station's lines were deleted first";
                if (generar) generar(a);
            });
    }

    std::unique_ptr<MFRMProyeccionDeuda> form_;
    std::unique_ptr<prueba::AperturaSustituta> generador_;
    int generaciones_ = 0;
    std::string compraventa_;
};
ORV_ON_BOTH_ENGINES(Proyeccion);

// From 30/06: by quarters the ends are 30/09, 30/12, 30/03 and 30/06 of the next year, by half-years
// 30/12 and then 30/06, 30/12, 30/06 of the following years; dates out of order refuse the run.
TEST_P(Proyeccion, PeriodEndsOfEachIntervalAndDatesOutOfOrder) {
    MFRMProyeccionDeuda& f = abrir();
    EXPECT_EQ(f.caption(), "Proyección de Deudas");
    EXPECT_EQ(f.MOPTPendientesNo.caption(), "No");
    EXPECT_TRUE(f.MOPTPendientesNo.value()) << "no pending orders unless asked for";
    const double anchos[] = {6, 8.75, 8.75, 8.75, 8.75, 8.75, 7, 11, 9, 7.5, 19, 7};
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(f.FSPRCuentas.colWidth(c), static_cast<int>(anchos[c - 1] * ui::Grid::TwipsPerChar + 0.5))
            << c;
    EXPECT_EQ(f.FSPRCuentas.columnHeader(ColVencido), "30/06/2023");
    intervalo(f, 2);
    EXPECT_EQ(fechas(f), (std::vector<std::string>{"30/09/2023", "30/12/2023", "30/03/2024", "30/06/2024"}));
    intervalo(f, 4);
    EXPECT_EQ(f.MCBXIntervalo.text(), "Semestre");
    EXPECT_EQ(fechas(f), (std::vector<std::string>{"30/12/2023", "30/06/2024", "30/12/2024", "30/06/2025"}));

    f.FPDTFecha03.setText("01/01/2024");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Las fechas deben ser ascendentes", ui::MsgResult::OK,
                        "Atención");
    consultar(f);
    EXPECT_EQ(f.activeControl(), &f.FPDTFecha01);
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);

    // Two equal period ends are not ascending either.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        intervalo(f, 4);
        ui::DateBox* cajas[] = {&f.FPDTFecha01, &f.FPDTFecha02, &f.FPDTFecha03, &f.FPDTFecha04};
        cajas[i + 1]->setText(cajas[i]->text());
        host_.expectMessage(ui::MsgIcon::Exclamation, "Las fechas deben ser ascendentes", ui::MsgResult::OK,
                            "Atención");
        consultar(f);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);
    }

    // A first period end not after the reference date is refused where it is typed.
    f.FPDTFecha01.setText("30/06/2023");
    host_.expectMessage("La fecha debe ser posterior al 30/06/2023", ui::MsgResult::OK, "Atención");
    f.requestFocus(f.FPDTFecha02);
    EXPECT_EQ(f.activeControl(), &f.FPDTFecha01);
}

// Each debt in the column of its period; one due on the reference date is in "+1per", not overdue;
// the totals row closes the list.
// Accounts 1004 to 1001 are refused before anything runs, naming the range: no pending lines are
// generated and the grid stays empty.
TEST_P(Proyeccion, AnInvertedAccountRangeIsRefusedBeforeTheQuery) {
    cuenta(1, 1002, "Agro Norte");
    cuota(1, 1002, dia(15, 8, 2023), "D", "100");
    generador({});
    MFRMProyeccionDeuda& f = abrir();
    f.FPLICuentadesde.setText("1004");
    f.FPLICuentahasta.setText("1001");
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Verifique el rango de cuentas\r\nCuentas: el hasta es menor que el desde.",
                        ui::MsgResult::OK, "Atención");
    consultar(f);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(f.activeControl(), &f.FPLICuentadesde);
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);
    EXPECT_EQ(generaciones_, 0);
}

TEST_P(Proyeccion, DebtDueOnTheReferenceDateIsInTheFirstPeriod) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(29, 6, 2023), "D", "1");
    cuota(1, 10, dia(30, 6, 2023), "D", "10");
    cuota(1, 10, dia(15, 8, 2023), "D", "100");
    cuota(1, 10, dia(15, 10, 2023), "D", "1000");
    cuota(1, 10, dia(1, 12, 2023), "H", "10000");
    MFRMProyeccionDeuda& f = abrir();
    consultar(f);
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(g.maxRows(), 3) << "the account, an empty row and the totals";
    EXPECT_EQ((std::vector<std::string>{g.columnHeader(ColPer1), g.columnHeader(ColPer2),
                                        g.columnHeader(ColPer3), g.columnHeader(ColPer4)}),
              (std::vector<std::string>{"30/07/2023", "30/08/2023", "30/09/2023", "30/10/2023"}));
    EXPECT_TRUE(g.reDraw());
    EXPECT_EQ(g.text(3, ColVencido), "1.00");
    EXPECT_EQ(g.text(1, ColVencido), "1.00");
    EXPECT_EQ(g.text(1, ColPer1), "10.00");
    EXPECT_EQ(g.text(1, ColPer2), "100.00");
    EXPECT_EQ(g.text(1, ColPer3), "0.00") << "nothing falls due from 30/08 to 29/09";
    EXPECT_EQ(g.text(1, ColPer4), "1,000.00");
    EXPECT_EQ(g.text(1, ColPosterior), "-10,000.00");
    EXPECT_EQ(g.text(1, ColDiferido), "-8,890.00");
    EXPECT_EQ(g.text(1, ColTotal), "-8,889.00");
    EXPECT_EQ(g.text(1, ColPendiente), "0.00");
    EXPECT_EQ(g.text(3, ColCuenta), "T O T A L E S");
    EXPECT_EQ(g.text(3, ColTotalPendiente), "-8,889.00");
    EXPECT_FALSE(f.FPDTFecha01.visible()) << "the dates stand as headings while the grid has the focus";
    f.requestFocus(f.FPLIUen);
    EXPECT_TRUE(f.FPDTFecha01.visible());
}

// A pending line of 1 x 100 in dollars at the session date's rate 10 adds 1000.00 for sales and
// subtracts it for purchases; the lines are generated again only when the kind changes, and "No"
// leaves the column at 0. An account with only pending lines is not listed.
TEST_P(Proyeccion, PendingOrderLinesAtTheDollarRateGeneratedWhenTheKindChanges) {
    admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 10)",
                   {Value(dia(30, 6, 2023))});
    cuenta(1, 10, "Agro Norte");
    cuenta(1, 20, "Solo Pedidos");
    cuota(1, 10, dia(1, 6, 2023), "D", "50");
    generador([this](forms::Apertura& a) {
        const bool venta = a.propiedad("compraventa").toText() == "Venta";
        pendiente(a.sesion.GLO_NombrePC, 10, venta ? "NV" : "NP", generaciones_, "1", "100", 2);
        pendiente(a.sesion.GLO_NombrePC, 20, venta ? "NV" : "NP", 100 + generaciones_, "1", "100", 2);
    });
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    consultar(f);
    EXPECT_EQ(generaciones_, 1);
    EXPECT_EQ(compraventa_, "Venta");
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(columna(g, ColCodigo, g.maxRows() - 2), (std::vector<std::string>{"10"}));
    EXPECT_EQ(g.text(1, ColPendiente), "1,000.00");
    EXPECT_EQ(g.text(1, ColTotalPendiente), "1,050.00");
    consultar(f);
    EXPECT_EQ(generaciones_, 1) << "the same kind again is not generated again";

    f.MOPTPendientesSoloCompras.setValue(true);
    consultar(f);
    EXPECT_EQ(generaciones_, 2);
    EXPECT_EQ(compraventa_, "Compra");
    EXPECT_EQ(g.text(1, ColPendiente), "-1,000.00");
    EXPECT_EQ(pendientesDe("PC-ANA"), 2) << "the sales lines went before the purchase lines came";

    f.MOPTPendientesNo.setValue(true);
    consultar(f);
    EXPECT_EQ(generaciones_, 2);
    EXPECT_EQ(g.text(1, ColPendiente), "0.00");

    // In dollars the price is taken as it is.
    f.MCBXMoneda.setListIndex(f.MCBXMoneda.findItemData(2));
    cuota(1, 10, dia(1, 6, 2023), "D", "500", 2, "50");
    f.MOPTPendientesSoloCompras.setValue(true);
    consultar(f);
    EXPECT_EQ(generaciones_, 2);
    EXPECT_EQ(g.text(1, ColTotal), "50.00");
    EXPECT_EQ(g.text(1, ColPendiente), "-100.00");
}

// A price of 0 on a pending line warns at the foot of the print; the print leaves the grid empty.
// A run whose lines all have their price warns no more.
TEST_P(Proyeccion, LinesWithoutPriceWarnInThePrint) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 6, 2023), "D", "50");
    generador([this](forms::Apertura& a) {
        if (a.propiedad("compraventa").toText() == "Venta")
            pendiente(a.sesion.GLO_NombrePC, 10, "NV", 1, "3", "0", 1);
    });
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    consultar(f);
    const std::string advertencia = "ATENCION: Existen pedidos pendientes que no tienen el precio definido.";
    EXPECT_EQ(f.Advertencia(), advertencia);
    EXPECT_EQ(f.MLBLAdvertencia.caption(), advertencia);
    f.clickControl(f.SCMDImprimir);
    ASSERT_EQ(host_.printedGrids().size(), 1u);
    const ui::GridPrintJob& job = host_.printedGrids().front();
    const std::string cabeza = accounts::CodigoFuente("Times New Roman", 14, true) +
                               "/c PROYECCION DE DEUDAS /n/n/n" + accounts::CodigoFuente("Arial", 8);
    EXPECT_NE(job.header.find(cabeza), std::string::npos) << job.header;
    EXPECT_EQ(job.footer, accounts::CodigoFuente("Arial", 10, false, true) + advertencia + "/rPágina /p");
    EXPECT_EQ(job.columnHeaders[ColVencido - 1], "30/06/2023");
    ASSERT_EQ(job.rows.size(), 3u) << "the account, an empty row and the totals";
    EXPECT_EQ(job.rows[2][0], "T O T A L E S");
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);

    f.MOPTPendientesSoloCompras.setValue(true);
    consultar(f);
    EXPECT_EQ(f.Advertencia(), "");
    EXPECT_EQ(f.MLBLAdvertencia.caption(), "");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(host_.printedGrids().back().footer,
              accounts::CodigoFuente("Arial", 10, false, true) + "/rPágina /p");
}

// With the pending-items generator of the invoicing area: the account's sales order line of 3 at 100,
// one of them remitted and not invoiced yet, is worth 300.00 pending; a purchase order is not a sale.
TEST_P(Proyeccion, TheGeneratorListsThePendingSalesOfTheAccount) {
    vouchers::RegistrarFormularios();
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 6, 2023), "D", "50");
    for (const char* codigo : {"NV", "NP"})
        prueba::renglonPedido(*admin, 7, 10, dia(1, 6, 2023), 3, 100, codigo);
    prueba::remitoPedido(*admin, 1, 7, 10, dia(1, 6, 2023), 40, dia(5, 6, 2023), 1);
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    consultar(f);
    EXPECT_EQ(f.FSPRCuentas.text(1, ColPendiente), "300.00");
    EXPECT_EQ(pendientesDe("PC-ANA"), 2) << "the remittance and the rest of the line";
    f.unload();
    EXPECT_EQ(pendientesDe("PC-ANA"), 0) << "the projection's rows go with it";
}

// Without the generator the form says it is not available and the pending column is 0.
TEST_P(Proyeccion, WithoutTheGeneratorThePendingColumnIsZero) {
    forms::Aperturas::global().Quitar("MFRMGeneraPendientes");
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 6, 2023), "D", "50");
    pendiente("PC-ANA", 10, "NV", 1, "1", "100", 1);  // a run that ended badly left it
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    host_.expectMessage(std::string(forms::kFuncionNoDisponible), ui::MsgResult::OK);
    consultar(f);
    EXPECT_EQ(f.FSPRCuentas.text(1, ColPendiente), "0.00");
}

// Two stations projecting at once: each sees only its own pending lines, and closing the form deletes
// only its own, with the workstation's name bound (a quote in it changes nothing).
TEST_P(Proyeccion, TwoStationsSeeAndDeleteOnlyTheirOwnPendingLines) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 6, 2023), "D", "50");
    auto otra = estacion("BETO", "PC-O'NEIL");
    otra->s->GLO_NombrePC = "PC-O'NEIL";
    otra->s->GLO_FechaResto = dia(30, 6, 2023);
    generador([this](forms::Apertura& a) {
        pendiente(a.sesion.GLO_NombrePC, 10, "NV", a.sesion.GLO_NombrePC == "PC-ANA" ? 1 : 2,
                  a.sesion.GLO_NombrePC == "PC-ANA" ? "1" : "2", "100", 1);
    });
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    consultar(f);
    treasury::IECargarParametros(**otra);
    forms::Libreria libOtra(otra->host);
    MFRMProyeccionDeuda o(**otra);
    o.PrimeraActivacion = true;
    o.show();
    o.MOPTPendientesSoloVentas.setValue(true);
    o.requestFocus(o.FPLICuentahasta);
    o.requestFocus(o.FSPRCuentas);
    EXPECT_EQ(o.FSPRCuentas.text(1, ColPendiente), "200.00");
    consultar(f);
    EXPECT_EQ(f.FSPRCuentas.text(1, ColPendiente), "100.00");
    EXPECT_EQ(pendientesDe("PC-ANA"), 1);
    EXPECT_EQ(pendientesDe("PC-O'NEIL"), 1);
    o.unload();
    EXPECT_EQ(pendientesDe("PC-O'NEIL"), 0);
    EXPECT_EQ(pendientesDe("PC-ANA"), 1);
    form_->unload();
    EXPECT_EQ(pendientesDe("PC-ANA"), 0);
}

// With the reference date and the four period ends in order, "Vencido", the four periods and
// "Posterior" add up to "Saldo Total", and the periods with "Posterior" to "Total Diferido"; one due
// on the first period end is in "+2per". An account in two ticked groupings is listed once, and an
// account whose eight amounts round to 0.00 is not listed even with pending orders.
TEST_P(Proyeccion, ColumnsAddUpAndEachAccountIsListedOnce) {
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos'), (2, 'Hacienda')");
    cuenta(1, 10, "Agro Norte");
    cuenta(1, 20, "Casi Cero");
    for (std::int32_t c : {10, 20})
        for (std::int32_t agrupacion : {1, 2})
            prueba::fila(*admin, "AGRUPACIONESCUENTA",
                         {{"ACU_CODIGOUEN", Value(std::int16_t{1})},
                          {"ACU_CODIGOMAE", Value(c)},
                          {"ACU_CODIGOAGP", Value(agrupacion)}});
    const std::pair<db::DateTime, const char*> movimientos[] = {
        {dia(1, 1, 2023), "D"},   {dia(29, 6, 2023), "H"}, {dia(30, 6, 2023), "D"},
        {dia(30, 7, 2023), "D"},  {dia(31, 8, 2023), "H"}, {dia(29, 9, 2023), "D"},
        {dia(30, 10, 2023), "D"}, {dia(1, 11, 2023), "H"}, {dia(1, 1, 2030), "D"},
    };
    int n = 0;
    for (const auto& [vence, lado] : movimientos)
        cuota(1, 10, vence, lado, std::to_string(++n * 111) + ".37");
    cuota(1, 20, dia(1, 1, 2023), "D", "0.004");
    generador([this](forms::Apertura& a) { pendiente(a.sesion.GLO_NombrePC, 20, "NV", 1, "5", "100", 1); });
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    f.MLSTAgrupaciones.setSelected(1, true);
    f.MLSTAgrupaciones.setSelected(2, true);
    consultar(f);
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(columna(g, ColCodigo, g.maxRows() - 2), (std::vector<std::string>{"10"}));
    auto importe = [&](int col) { return *db::Currency::parse(g.value(1, col)); };
    EXPECT_EQ(importe(ColPer2), *db::Currency::parse("444.37")) << "due on the first period end";
    db::Currency diferido, total = importe(ColVencido);
    for (int c = ColPer1; c <= ColPosterior; ++c) diferido = diferido + importe(c);
    total = total + diferido;
    EXPECT_EQ(diferido, importe(ColDiferido));
    EXPECT_EQ(total, importe(ColTotal));
    EXPECT_EQ(g.text(1, ColTotal), "1,666.11");
    EXPECT_EQ(g.text(1, ColPendiente), "0.00");

    // Neither "Todos..." nor a grouping ticked: no account, and the totals row of nothing.
    f.requestFocus(f.FPLIUen);
    f.MLSTAgrupaciones.setSelected(1, false);
    f.MLSTAgrupaciones.setSelected(2, false);
    consultar(f);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, ColCuenta), "T O T A L E S");
    EXPECT_EQ(g.text(2, ColTotal), "0.00");
}

// A delete of the station's old lines that fails leaves no list priced on the other kind's orders,
// and the next refresh generates again.
TEST_P(Proyeccion, AFailedReplacementOfThePendingLinesListsNothing) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 6, 2023), "D", "50");
    generador([this](forms::Apertura& a) { pendiente(a.sesion.GLO_NombrePC, 10, "NV", 1, "1", "100", 1); });
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    consultar(f);
    EXPECT_EQ(generaciones_, 1);
    f.MOPTPendientesSoloCompras.setValue(true);
    admin->execute("ALTER TABLE CCIPENDIENTES RENAME TO CCIPENDIENTES_FUERA");
    host_.expectMessage("No se puede ejecutar el comando SQL", ui::MsgResult::OK, "Advertencia");
    host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    consultar(f);
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);
    EXPECT_EQ(generaciones_, 1);
    admin->execute("ALTER TABLE CCIPENDIENTES_FUERA RENAME TO CCIPENDIENTES");
    consultar(f);
    EXPECT_EQ(generaciones_, 2);
    EXPECT_EQ(compraventa_, "Compra");
}

// Each heading sorts by its column: the account's toggles code and name, the overdue and the total
// balances from the largest, the periods, the later and the deferred ones from the smallest; amounts
// chosen so that each order is another than the code's and than the one a neighbour key gives. The
// sign filter keeps the positive or the negative overdue balances, the negative ones from the most
// negative.
TEST_P(Proyeccion, EachHeadingSortsByItsColumnAndTheSignFilterKeepsItsSide) {
    // Overdue, the four periods and the later one; due on the 15th of June to November 2023.
    const struct {
        std::int32_t cuenta;
        const char* nombre;
        std::vector<const char*> importes;
    } cuentas[] = {{10, "Delta", {"40", "1", "30", "5", "2", "100"}},
                   {20, "Alfa", {"10", "4", "20", "1", "3", "300"}},
                   {30, "Charlie", {"30", "2", "10", "4", "1", "200"}},
                   {40, "Bravo", {"20", "3", "40", "2", "4", "50"}}};
    for (const auto& c : cuentas) {
        cuenta(1, c.cuenta, c.nombre);
        for (std::size_t i = 0; i < c.importes.size(); ++i)
            cuota(1, c.cuenta, dia(15, 6 + static_cast<int>(i), 2023), "D", c.importes[i]);
    }
    MFRMProyeccionDeuda& f = abrir();
    consultar(f);
    using V = std::vector<std::string>;
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo, 4), (V{"10", "20", "30", "40"}));
    const struct {
        int encabezado;
        const char* orden;
        V cuentas;
    } casos[] = {{ColCuenta, "A", {"20", "40", "30", "10"}},    {ColVencido, "0", {"10", "30", "40", "20"}},
                 {ColPer1, "1", {"10", "30", "40", "20"}},      {ColPer2, "2", {"30", "20", "10", "40"}},
                 {ColPer3, "3", {"20", "40", "30", "10"}},      {ColPer4, "4", {"30", "10", "20", "40"}},
                 {ColPosterior, "P", {"40", "10", "30", "20"}}, {ColDiferido, "D", {"40", "10", "30", "20"}},
                 {ColTotal, "T", {"20", "30", "10", "40"}},     {ColCuenta, "C", {"10", "20", "30", "40"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        f.FSPRCuentas.userDblClickCell(0, c.encabezado);
        EXPECT_EQ(f.Orden(), c.orden);
        EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo, 4), c.cuentas);
    }

    cuenta(1, 50, "Eco");
    cuota(1, 50, dia(15, 6, 2023), "H", "5");
    cuenta(1, 60, "Fox");
    cuota(1, 60, dia(15, 6, 2023), "H", "15");
    f.FSPRCuentas.userDblClickCell(0, ColVencido);
    f.MCBXSignos.setListIndex(2);
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo, 2), (V{"60", "50"}))
        << "the negative ones, the most negative first";
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 4) << "two accounts, an empty row and the totals";
    f.MCBXSignos.setListIndex(1);
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo, 4), (V{"10", "30", "40", "20"}));
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 6);
}

// An account is listed when any one column shows a cent, every other rounding to 0.00: sub-cent
// amounts that cancel out everywhere but in the third or fourth period or the later one.
TEST_P(Proyeccion, AnAccountShowingACentInAnyOneLaterColumnIsListed) {
    // Due in the second, third, fourth and later periods.
    const db::DateTime p2 = dia(15, 8, 2023), p3 = dia(15, 9, 2023), p4 = dia(15, 10, 2023),
                       posterior = dia(15, 11, 2023);
    const struct {
        std::int32_t cuenta;
        std::vector<std::tuple<db::DateTime, const char*, const char*>> cuotas;
    } casos[] = {
        {101, {{p3, "D", "0.006"}, {p2, "H", "0.002"}, {p4, "H", "0.002"}}},
        {102, {{p4, "D", "0.006"}, {p2, "H", "0.002"}, {p3, "H", "0.002"}}},
        {103, {{posterior, "D", "0.006"}, {p2, "H", "0.002"}, {p3, "H", "0.002"}}},
    };
    for (const auto& c : casos) {
        cuenta(1, c.cuenta, "Centavo " + std::to_string(c.cuenta));
        for (const auto& [vence, afectacion, importe] : c.cuotas)
            cuota(1, c.cuenta, vence, afectacion, importe);
    }
    MFRMProyeccionDeuda& f = abrir();
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo, 3), (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 5);
}

// Each amount counts as the grid shows it, to the cent and half away from zero: an account's "Total
// CtaCte + Pendiente" and the totals row add up the amounts its rows show.
TEST_P(Proyeccion, EachAmountCountsAsTheGridShowsIt) {
    cuenta(1, 10, "Agro Norte");
    cuenta(1, 20, "Centavos");
    cuenta(1, 30, "Medio Centavo");
    cuota(1, 10, dia(1, 6, 2023), "D", "100.125");
    cuota(1, 20, dia(1, 6, 2023), "D", "0.125");
    cuota(1, 30, dia(1, 6, 2023), "D", "0.1245");
    MFRMProyeccionDeuda& f = abrir();
    consultar(f);
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(g.maxRows(), 5);
    for (const auto& [fila, importe] :
         {std::pair{1, "100.13"}, std::pair{2, "0.13"}, std::pair{3, "0.12"}, std::pair{5, "100.38"}}) {
        SCOPED_TRACE(fila);
        EXPECT_EQ((std::vector<std::string>{g.text(fila, ColVencido), g.text(fila, ColTotal),
                                            g.text(fila, ColTotalPendiente)}),
                  (std::vector<std::string>{importe, importe, importe}));
    }
}

// The "Pendiente" heading sorts by the pending value, largest first, like the other amounts.
TEST_P(Proyeccion, ThePendingHeadingSortsByThePendingValueDescending) {
    for (std::int32_t c : {10, 20, 30}) {
        cuenta(1, c, "Cuenta " + std::to_string(c));
        cuota(1, c, dia(1, 6, 2023), "D", "50");
    }
    generador([this](forms::Apertura& a) {
        pendiente(a.sesion.GLO_NombrePC, 10, "NV", 1, "1", "100", 1);
        pendiente(a.sesion.GLO_NombrePC, 30, "NV", 2, "3", "100", 1);
    });
    MFRMProyeccionDeuda& f = abrir();
    f.MOPTPendientesSoloVentas.setValue(true);
    consultar(f);
    f.FSPRCuentas.userDblClickCell(0, ColPendiente);
    EXPECT_EQ(f.Orden(), "N");
    const ui::Grid& g = f.FSPRCuentas;
    EXPECT_EQ(columna(g, ColCodigo, 3), (std::vector<std::string>{"30", "10", "20"}));
    EXPECT_EQ(columna(g, ColPendiente, 3), (std::vector<std::string>{"300.00", "100.00", "0.00"}));
}

}  // namespace
