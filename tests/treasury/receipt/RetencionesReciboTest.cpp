// A new receipt's withholdings: the automatic computation on the paid debts (rows added once, edited
// rows kept, the kinds that withhold nothing, a failed read refusing the save), the recompute of a row
// whose applied base was typed (the alternative rate and its mark), the manual withholding and its
// dialog. On both engines.
#include "forms/ValorControl.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/withholdings/IEMFRMAgregarRetencionPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace recibostest;
using tesoreriatest::pesos;
namespace tab = treasury::receipt::solapa;
namespace col = documents::colretencion;

class RetencionesRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        empresaAgenteRetenciones();
        // The invoice code is of the account's IIBB regime.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_IMP_RTIBB4396) "
            "VALUES ('FC', 'FCA', 'Factura', "
            "2)");
        // IIBB item 2: 3 % above 100.
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", std::int16_t{4}},
                      {"ITO_CODIGO", std::int16_t{2}},
                      {"ITO_DESCRIPCION", "Servicios"},
                      {"ITO_PORCENTAJE", pesos("3")},
                      {"ITO_MONTO", pesos("100")}});
        admin->execute("DELETE FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1");
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{1}},
                      {"MAE_RAZONSOCIAL", "Cliente"},
                      {"MAE_CODIGORETIIBB4396", std::int16_t{2}},
                      {"MAE_PORCRETIIBB4396ALT", pesos("1.5")},
                      {"MAE_VENCERETIIBB4396ALT", db::DateTime::date(2024, 12, 2)}});
    }
    // The receipt's header as the computation reads it, and one paid debt with its IIBB tax line.
    void preparar(IEMFRMRecibos& f, long kind, const char* fecha, const char* pago, const char* base,
                  const char* letra = "A", const char* clase = "10") {
        // The focus off the header first, so that no header check runs on the state set here.
        f.ScmdAgregarRetencion.setFocus();
        f.McboCobranzaa.setListIndex(f.McboCobranzaa.findItemData(kind));
        f.FmskFechaIngreso.setText(fecha);
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1");
        f.PR_Cuenta =
            s().conexion->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1");
        ui::Grid& g = f.SsprCtaCte;
        g.setMaxRows(1);
        const std::pair<int, const char*> celdas[] = {
            {1, "1"},   {2, "1"},  {3, "1"},     {4, "0"},  {5, "FC"}, {6, "FCA"}, {7, letra}, {8, "1"},
            {9, "100"}, {17, "H"}, {20, "1000"}, {21, "1"}, {23, "1"}, {25, pago}, {28, clase}};
        for (const auto& [c, v] : celdas) g.setValue(1, c, v);
        std::string fechaComprobante = "20241101";
        forms::AsignarCelda(f, g, f.Tabla(tab::CtaCte), 1, 13, true, "AAAAMMDD", fechaComprobante);
        admin->execute("DELETE FROM IECTASCTESIM");
        // Each code's line of its own base: the income-tax and VAT ones fixed, the VAT one with its tax.
        const std::tuple<std::int16_t, const char*, const char*, const char*> lineas[] = {
            {4, "B4396", base, "0"}, {6, "G2784", "1600", "0"}, {8, "I18", "600", "126"}};
        for (const auto& [impuesto, codigo, baseLinea, total] : lineas)
            prueba::fila(*admin, "IECTASCTESIM",
                         {{"DIM_TIPOENTIDAD", std::int16_t{1}},
                          {"DIM_CODIGOUEN", std::int16_t{1}},
                          {"DIM_CODIGOMAE", std::int32_t{1}},
                          {"DIM_CODIGOCTACTE", std::int32_t{0}},
                          {"DIM_TIPOCONCTACTE", "FC"},
                          {"DIM_CONCEPTOCTACTE", "FCA"},
                          {"DIM_LETRACBANTE", letra},
                          {"DIM_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DIM_NUMEROCBANTE", std::int32_t{100}},
                          {"DIM_FECHACBANTE", db::DateTime::date(2024, 11, 1)},
                          {"DIM_CUOTA", std::int16_t{1}},
                          {"DIM_IMPUESTO", impuesto},
                          {"DIM_TIPCOMCONIMPOSITIV", "CB"},
                          {"DIM_CODCOMCONIMPOSITIV", codigo},
                          {"DIM_BASEIMPONIBLE", pesos(baseLinea)},
                          {"DIM_TOTALIMPUESTO", pesos(total)}});
    }
    static db::Currency monto(IEMFRMRecibos& f, int fila, int columna) {
        return db::Currency::parse(f.SsprRetenciones.value(fila, columna)).value_or(db::Currency{});
    }
};

// The account's own IIBB regime gives one row, computed on the paid base at the table's rate once the
// alternative rate has expired; a second run adds nothing; a row the user edited keeps its applied
// columns while "Base Calc." follows the data; a sundry receipt zeroes the computed columns.
TEST_P(RetencionesRecibo, TheComputationAddsEachRowOnceAndKeepsEditedRows) {
    abrir(1, [&](IEMFRMRecibos& f) {
        preparar(f, 1, "03/12/2024", "1000", "1000");
        f.CalcularRetenciones();
        ASSERT_EQ(f.SsprRetenciones.maxRows(), 1);
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Codigo), "B4396");
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Retencion), "2 - Servicios");
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("1000"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30"));
        f.CalcularRetenciones();
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 1);
        f.SsprRetenciones.setValue(1, col::Editada, "1");
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "500");
        f.SsprCtaCte.setValue(1, 25, "500");
        f.CalcularRetenciones();
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("500"));
        EXPECT_EQ(monto(f, 1, col::BaseAplicada), pesos("500"));
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30"));
        EXPECT_FALSE(f.RetencionesFallidas);
        preparar(f, 4, "03/12/2024", "1000", "1000");
        f.CalcularRetenciones();
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 1);
        EXPECT_EQ(monto(f, 1, col::RetCalculada), db::Currency{});
        f.clickControl(f.ScmdSalir);
    });
}

// The alternative rate applies up to its expiry day (the mark appended), the table's rate after it;
// a typed base recomputes the row and marks it edited; the same text recomputes nothing.
TEST_P(RetencionesRecibo, TheRecomputeTakesTheTypedBaseAndTheAlternativeRateInForce) {
    abrir(1, [&](IEMFRMRecibos& f) {
        preparar(f, 1, "02/12/2024", "1000", "1000");
        f.CalcularRetenciones();
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Retencion), "2 - Servicios(TP:1.50)");
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("15"));
        forms::DefinicionTabla& t = f.Tabla(tab::Retenciones);
        t.Columna(col::BaseAplicada).ValorGuardado = f.SsprRetenciones.value(1, col::BaseAplicada);
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_NE(f.SsprRetenciones.value(1, col::Editada), "1");
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "2000");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Editada), "1");
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30"));
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), pesos("1000"));
        f.FmskFechaIngreso.setText("03/12/2024");
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "3000");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("90"));
        f.clickControl(f.ScmdSalir);
    });
}

// A read that fails inside the computation is shown and the rows stay; the save check refuses until a
// computation runs through again. A failure while the rows are added computes none of them.
TEST_P(RetencionesRecibo, AFailedReadIsShownAndRefusesTheSaveUntilAComputationRunsThrough) {
    abrir(1, [&](IEMFRMRecibos& f) {
        preparar(f, 1, "03/12/2024", "1000", "1000");
        admin->execute("ALTER TABLE IMPUESTOS RENAME TO IMPUESTOS_FUERA");
        host().expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
        f.CalcularRetenciones();
        EXPECT_TRUE(f.RetencionesFallidas);
        ASSERT_EQ(f.SsprRetenciones.maxRows(), 1);
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), db::Currency{});
        admin->execute("ALTER TABLE IMPUESTOS_FUERA RENAME TO IMPUESTOS");
        f.CalcularRetenciones();
        EXPECT_FALSE(f.RetencionesFallidas);
        admin->execute("ALTER TABLE IMPUESTOS RENAME TO IMPUESTOS_FUERA");
        host().expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
        f.CalcularRetenciones();
        EXPECT_TRUE(f.RetencionesFallidas);
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 1);
        avisa("No se pudieron calcular las Retenciones. Revise la solapa Retenciones antes de grabar.");
        EXPECT_FALSE(f.ValidarCampo(72, f.ScmdGrabar, ""));
        admin->execute("ALTER TABLE IMPUESTOS_FUERA RENAME TO IMPUESTOS");
        f.CalcularRetenciones();
        EXPECT_FALSE(f.RetencionesFallidas);
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30"));
        f.clickControl(f.ScmdSalir);
    });
}

// Which rows the computation adds, as one table: the receipt kind, the account's settings, the
// implementations in force, and the paid voucher's letter and movement class.
TEST_P(RetencionesRecibo, TheRowsAddedFollowTheKindTheAccountAndTheLetterRules) {
    struct Caso {
        const char* nombre;
        long kind;
        const char* cuenta;  // the account's settings
        const char* vigencia32;
        const char* letra;
        const char* clase;
        const char* pago;
        std::vector<std::string> filas;  // "type concept", in order
        const char* retIIBB;             // the IIBB row's withholding, when there is one
    };
    const Caso casos[] = {
        {"kind 3 withholds nothing", 3, "", "2020-01-01", "A", "10", "1000", {}, nullptr},
        {"kind 4 withholds nothing", 4, "", "2020-01-01", "M", "10", "1000", {}, nullptr},
        {"no IIBB regime: no IIBB row even when the voucher names one",
         1,
         "MAE_CODIGORETIIBB4396 = 0",
         "2020-01-01",
         "A",
         "10",
         "1000",
         {},
         nullptr},
        {"a base equal to the minimum withholds nothing",
         1,
         "",
         "2020-01-01",
         "A",
         "10",
         "100",
         {"RB 2"},
         "0"},
        {"not subject to income tax: letter M gives 201 for income tax and VAT",
         1,
         "MAE_SITUACIONGCIAS = 3",
         "2020-01-01",
         "M",
         "10",
         "1000",
         {"RB 2", "RJ 201", "RH 201"},
         "30"},
        {"letter A of a class 56 to 58 gives 301",
         1,
         "",
         "2020-01-01",
         "A",
         "56",
         "1000",
         {"RB 2", "RJ 301", "RH 301"},
         "30"},
        {"before implementation 32 letter M gives 101",
         1,
         "",
         "2030-01-01",
         "M",
         "10",
         "1000",
         {"RB 2", "RJ 101", "RH 101"},
         "30"},
        {"before implementation 32 letter A gives nothing",
         1,
         "",
         "2030-01-01",
         "A",
         "56",
         "1000",
         {"RB 2"},
         "30"},
        {"a registered account gets its concept",
         1,
         "MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 78",
         "2020-01-01",
         "A",
         "10",
         "1000",
         {"RB 2", "RJ 78"},
         "30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_SITUACIONGCIAS = NULL, MAE_CONCEPTOGCIAS = NULL, "
            "MAE_CODIGORETIIBB4396 = 2");
        if (*c.cuenta) admin->execute(std::string("UPDATE MAESTROCUENTAS SET ") + c.cuenta);
        admin->execute("UPDATE IMPLEMENTACIONESFECHA SET IFH_FECHAVIGENCIA = ? WHERE IFH_CODIGO = 32",
                       {db::Value(*db::DateTime::parse(c.vigencia32))});
        abrir(1, [&](IEMFRMRecibos& f) {
            preparar(f, c.kind, "03/12/2024", c.pago, c.pago, c.letra, c.clase);
            f.CalcularRetenciones();
            std::vector<std::string> filas;
            for (int r = 1; r <= f.SsprRetenciones.maxRows(); ++r)
                filas.push_back(f.SsprRetenciones.value(r, col::Tipo) + " " +
                                f.SsprRetenciones.value(r, col::Concepto));
            EXPECT_EQ(filas, c.filas);
            if (c.retIIBB && !filas.empty()) {
                EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos(c.retIIBB));
            }
            f.clickControl(f.ScmdSalir);
        });
    }
}

// What each row computes, as one table: the letter concepts of a payee not subject to income tax on
// the voucher's income-tax line and on its VAT; the account's own income-tax concept over the month's
// withholdings at its alternative rate up to the expiry day; the VAT regime at its alternative rate; the
// scale's bracket; a row of a regime the account no longer has; a voucher without date keyed by the
// system's empty date; an expiry stored as empty text read as none.
TEST_P(RetencionesRecibo, TheAmountsFollowTheAccountsSettingsAndTheVoucher) {
    const std::tuple<std::int16_t, const char*, const char*, const char*> conceptos[] = {
        {78, "0", "2", "0"}, {201, "500", "3", "0"}, {0, "100", "2", "0"}};
    for (const auto& [concepto, minimo, tasa, sinRetencion] : conceptos)
        prueba::fila(*admin, "IEGANNORMALES",
                     {{"GNO_CONCEPTO", concepto},
                      {"GNO_DENOMINACION", "Concepto " + std::to_string(concepto)},
                      {"GNO_MINNOIMPONIB", pesos(minimo)},
                      {"GNO_TASAINSCRIPTO", pesos(tasa)},
                      {"GNO_TASANOINSCRIPTO", pesos(tasa)},
                      {"GNO_IMPSINRET", pesos(sinRetencion)}});
    for (const auto& [hasta, fija, excedente] :
         {std::tuple{"1000", "0", "5"}, std::tuple{"3000", "50", "10"}})
        prueba::fila(*admin, "IEGANPROFESIONALES",
                     {{"GPR_HASTAMONTO", pesos(hasta)},
                      {"GPR_RETFIJA", pesos(fija)},
                      {"GPR_TASAEXCEDEN", pesos(excedente)}});
    for (const auto& [item, tasa] : {std::pair{std::int16_t{7}, "10"}, std::pair{std::int16_t{201}, "50"}})
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", std::int16_t{8}},
                      {"ITO_CODIGO", item},
                      {"ITO_DESCRIPCION", "Iva " + std::to_string(item)},
                      {"ITO_PORCENTAJE", pesos(tasa)},
                      {"ITO_MONTO", pesos("0")}});
    // What the account had withheld on concept 78 in the receipt's month.
    prueba::fila(*admin, "IETIPOSENTRETEN",
                 {{"PRR_TIPOENTIDAD", std::int16_t{1}},
                  {"PRR_CODIGOUEN", std::int16_t{1}},
                  {"PRR_CODIGOMAE", std::int32_t{1}},
                  {"PRR_ANIOMES", "202412"},
                  {"PRR_TIPCOMRETENCION", "CB"},
                  {"PRR_CODCOMRETENCION", "G2784"},
                  {"PRR_TIPOCONCTACTE", "FC"},
                  {"PRR_CONCEPTO", std::int16_t{78}},
                  {"PRR_BASERETENCION", pesos("500")},
                  {"PRR_TOTALRETENCION", pesos("4")}});
    struct Fila {
        const char* fila;  // "type concept"
        const char *base, *retencion, *excedente;
        const char* texto;  // the row's text, when it matters
    };
    struct Caso {
        const char* nombre;
        const char* cuenta;  // the account's settings
        const char* letra;
        const char* clase;
        bool sinFecha;  // the voucher's date cell empty, its tax lines of the empty date
        bool soloSqlite;
        std::vector<Fila> filas;
        bool filaIIBB = false;  // an IIBB row of regime 2 already in the grid
    };
    const Caso casos[] = {
        {"not subject: 201 on the income-tax line, its VAT on the voucher's tax",
         "MAE_SITUACIONGCIAS = 3",
         "M",
         "10",
         false,
         false,
         {{"RJ 201", "1600", "48", "0", "201 - Concepto 201"},
          {"RH 201", "600", "63", "0", "201 - Iva 201"}}},
        {"registered: the account's concept over the month, its alternative rate on the expiry day",
         "MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 78, MAE_TIPORETGCIASALT = 1.5, "
         "MAE_VENCETIPORETGCIASALT = '2024-12-03'",
         "A",
         "56",
         false,
         false,
         {{"RJ 78", "1600", "27.5", "0", "78 - GANANCIAS DN 830 Concepto 78(TP:1.50)"},
          {"RJ 301", "0", "0", "0", nullptr},
          {"RH 301", "0", "0", "0", nullptr}}},
        {"the VAT regime at its alternative rate",
         "MAE_CODIGORETIVA3125 = 7, MAE_PORCRETIVA3125ALT = 5, MAE_VENCERETIVA3125ALT = '2025-01-31'",
         "A",
         "56",
         false,
         false,
         {{"RJ 301", "0", "0", "0", nullptr},
          {"RH 7", "600", "30", "0", "7 - Iva 7(TP:5.00)"},
          {"RH 301", "0", "0", "0", "301 - "}}},
        {"registered on the scale: the bracket's fixed amount and excess rate",
         "MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 0",
         "A",
         "56",
         false,
         false,
         {{"RJ 0", "1600", "100", "10", nullptr},
          {"RJ 301", "0", "0", "0", nullptr},
          {"RH 301", "0", "0", "0", nullptr}}},
        {"no IIBB regime: a row of the grid computes to nothing",
         "",
         "A",
         "10",
         false,
         false,
         {{"RB 2", "0", "0", "0", nullptr}},
         true},
        {"a voucher without date",
         "MAE_CODIGORETIIBB4396 = 2",
         "A",
         "10",
         true,
         false,
         {{"RB 2", "1000", "30", "0", "2 - Servicios"}}},
        {"an expiry of empty text is none",
         "MAE_CODIGORETIIBB4396 = 2, MAE_PORCRETIIBB4396ALT = 1.5, MAE_VENCERETIIBB4396ALT = ''",
         "A",
         "10",
         false,
         true,
         {{"RB 2", "1000", "30", "0", "2 - Servicios"}}},
    };
    for (const Caso& c : casos) {
        if (c.soloSqlite && !isSqlite()) continue;
        SCOPED_TRACE(c.nombre);
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CODIGORETIIBB4396 = 0, MAE_PORCRETIIBB4396ALT = NULL, "
            "MAE_VENCERETIIBB4396ALT = NULL, MAE_SITUACIONGCIAS = NULL, MAE_CONCEPTOGCIAS = NULL, "
            "MAE_TIPORETGCIASALT = NULL, MAE_VENCETIPORETGCIASALT = NULL, MAE_CODIGORETIVA3125 = NULL, "
            "MAE_PORCRETIVA3125ALT = NULL, MAE_VENCERETIVA3125ALT = NULL");
        if (*c.cuenta) admin->execute(std::string("UPDATE MAESTROCUENTAS SET ") + c.cuenta);
        abrir(1, [&](IEMFRMRecibos& f) {
            preparar(f, 1, "03/12/2024", "1000", "1000", c.letra, c.clase);
            if (c.sinFecha) {
                f.SsprCtaCte.setValue(1, 13, "");
                admin->execute("UPDATE IECTASCTESIM SET DIM_FECHACBANTE = ?",
                               {db::Value(db::DateTime::date(1900, 1, 1))});
            }
            if (c.filaIIBB)
                documents::AgregarFilaRetencion(f.GrillaRetenciones(), *documents::ClasePorCodigo("B4396"), 2,
                                                "2 - Servicios");
            f.CalcularRetenciones();
            EXPECT_FALSE(f.RetencionesFallidas);
            ASSERT_EQ(f.SsprRetenciones.maxRows(), static_cast<int>(c.filas.size()));
            for (int r = 1; r <= f.SsprRetenciones.maxRows(); ++r) {
                const Fila& e = c.filas[static_cast<std::size_t>(r - 1)];
                SCOPED_TRACE(e.fila);
                EXPECT_EQ(
                    f.SsprRetenciones.value(r, col::Tipo) + " " + f.SsprRetenciones.value(r, col::Concepto),
                    e.fila);
                EXPECT_EQ(monto(f, r, col::BaseCalculada), pesos(e.base));
                EXPECT_EQ(monto(f, r, col::RetAplicada), pesos(e.retencion));
                EXPECT_EQ(monto(f, r, col::TasaExcedente), pesos(e.excedente));
                if (e.texto) {
                    EXPECT_EQ(f.SsprRetenciones.value(r, col::Retencion), e.texto);
                }
            }
            f.clickControl(f.ScmdSalir);
        });
    }
}

// The recompute's details: an alternative rate of 0 in force withholds nothing and marks "(TP:0.00)";
// an "H" and a "D" voucher of one regime offset in the base; a half at the fourth decimal goes to even.
TEST_P(RetencionesRecibo, TheRecomputeMarksARateOfZeroAndOffsetsTheSides) {
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_PORCRETIIBB4396ALT = 0, MAE_VENCERETIIBB4396ALT = ?",
                   {db::Value(db::DateTime::date(2025, 1, 31))});
    abrir(1, [&](IEMFRMRecibos& f) {
        preparar(f, 1, "03/12/2024", "1000", "1000");
        f.CalcularRetenciones();
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Retencion), "2 - Servicios(TP:0.00)");
        EXPECT_EQ(monto(f, 1, col::RetAplicada), db::Currency{});
        // Two lines of the same voucher, one on each side: no base left.
        f.SsprCtaCte.setMaxRows(2);
        for (int c = 1; c <= 28; ++c) f.SsprCtaCte.setValue(2, c, f.SsprCtaCte.value(1, c));
        f.SsprCtaCte.setValue(2, 17, "D");
        f.CalcularRetenciones();
        EXPECT_EQ(monto(f, 1, col::BaseCalculada), db::Currency{});
        f.clickControl(f.ScmdSalir);
    });
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_VENCERETIIBB4396ALT = NULL");
    abrir(1, [&](IEMFRMRecibos& f) {
        preparar(f, 1, "03/12/2024", "1000", "1000");
        f.CalcularRetenciones();
        // 3 % of 1000.005 is 30.00015 and of 1000.015 is 30.00045: a half goes to the even fourth decimal.
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "1000.005");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30.0002"));
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "1000.015");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("30.0004"));
        // A sundry receipt: the typed base does not survive, the row is marked.
        f.McboCobranzaa.setListIndex(f.McboCobranzaa.findItemData(4));
        f.SsprRetenciones.setValue(1, col::BaseAplicada, "700");
        f.SsprRetenciones_RecalcularFila(1, col::BaseAplicada);
        EXPECT_EQ(monto(f, 1, col::BaseAplicada), db::Currency{});
        EXPECT_EQ(f.SsprRetenciones.value(1, col::Editada), "1");
        f.clickControl(f.ScmdSalir);
    });
}

// "Agregar Retención" with the dialog's answer: what is added and what is refused, as one table.
TEST_P(RetencionesRecibo, TheManualWithholdingAddsOnlyWhatTheRulesAllow) {
    prueba::fila(*admin, "IEGANNORMALES",
                 {{"GNO_CONCEPTO", std::int16_t{78}}, {"GNO_DENOMINACION", "Alquileres"}});
    struct Caso {
        const char* nombre;
        long kind;
        std::int16_t clase;
        const char* tipo;
        const char* codigo;
        std::int16_t concepto;
        const char* vigencia13;  // nullptr: implementation 13 has no row
        const char* mensaje;     // the refusal shown, nullptr for none
        int filas;               // rows after the click (the computation's IIBB row is row 1)
    };
    const Caso casos[] = {
        {"an IIBB already in the grid adds nothing", 1, 1, "RB", "B4396", 2, "2020-01-01", nullptr, 1},
        {"an income-tax concept is added", 1, 2, "RJ", "G2784", 78, "2020-01-01", nullptr, 2},
        {"101 before implementation 13 adds nothing", 1, 2, "RJ", "G2784", 101, "2030-01-01", nullptr, 1},
        {"101 without implementation 13 adds nothing", 1, 2, "RJ", "G2784", 101, nullptr, nullptr, 1},
        {"kind 4 takes 201", 4, 2, "RJ", "G2784", 201, "2020-01-01", nullptr, 1},
        {"kind 4 refuses 78", 4, 2, "RJ", "G2784", 78, "2020-01-01",
         "Categoría de Ganancias no permitida en Varios", 0},
        {"a dialog cancelled adds nothing", 1, 0, "", "", -1, "2020-01-01", nullptr, 1},
        {"a choice without its code adds nothing", 1, 2, "RJ", "", 78, "2020-01-01", nullptr, 1},
        {"a type of no class adds nothing", 1, 2, "RX", "G2784", 78, "2020-01-01", nullptr, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = 13");
        if (c.vigencia13)
            prueba::fila(*admin, "IMPLEMENTACIONESFECHA",
                         {{"IFH_CODIGO", std::int16_t{13}},
                          {"IFH_FECHAVIGENCIA", *db::DateTime::parse(c.vigencia13)}});
        prueba::AperturaSustituta dialogo{"IEMFRMAgregarRetencionPago", [&](forms::Apertura& a) {
                                              a.resultado["GI_ClaseRetencion"] = db::Value(c.clase);
                                              a.resultado["GS_Cla_TCC_TIPO"] = db::Value(c.tipo);
                                              a.resultado["GS_Cla_TCC_CODIGO"] = db::Value(c.codigo);
                                              a.resultado["GI_ConceptoRetencion"] = db::Value(c.concepto);
                                          }};
        abrir(1, [&](IEMFRMRecibos& f) {
            preparar(f, c.kind, "03/12/2024", "1000", "1000");
            f.CalcularRetenciones();
            if (!c.vigencia13 && c.concepto == 101) host().expectMessage("vigencia", ui::MsgResult::OK);
            if (c.mensaje)
                host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                     "Mensaje de Validación");
            f.clickControl(f.ScmdAgregarRetencion);
            EXPECT_EQ(f.SsprRetenciones.maxRows(), c.filas);
            if (c.filas == 2) {
                EXPECT_EQ(f.SsprRetenciones.value(2, col::Retencion), "78 - GANANCIAS DN 830 Alquileres");
                EXPECT_NE(f.SsprRetenciones.value(2, col::Editada), "1");
            }
            f.clickControl(f.ScmdSalir);
        });
    }
}

// The withholding grid's keys in entry mode: Enter on column 12 of the last row recomputes the row and
// stays; Delete on a marked row only clears the mark.
TEST_P(RetencionesRecibo, EnterRecomputesAndStaysOnTheLastRowAndDeleteOnlyUnmarks) {
    abrir(1, [&](IEMFRMRecibos& f) {
        preparar(f, 1, "03/12/2024", "1000", "1000");
        f.CalcularRetenciones();
        ui::Grid& g = f.SsprRetenciones;
        forms::DefinicionTabla& t = f.Tabla(tab::Retenciones);
        t.Columna(col::BaseAplicada).ValorGuardado = g.value(1, col::BaseAplicada);
        g.setValue(1, col::BaseAplicada, "2000");
        int tecla = ui::keys::Return;
        f.SsprRetenciones_ProcesarTecla(1, col::BaseAplicada, tecla, true);
        EXPECT_EQ(monto(f, 1, col::RetAplicada), pesos("60"));
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_EQ(db::Currency::parse(f.FdblRetencionesTotal.value()), pesos("60"));
        t.FilaMarcada = 1;
        tecla = ui::keys::Delete;
        f.SsprRetenciones_ProcesarTecla(1, col::BaseAplicada, tecla, true);
        EXPECT_EQ(t.FilaMarcada, 0);
        EXPECT_EQ(g.maxRows(), 1);
        f.clickControl(f.ScmdSalir);
    });
}

// The dialog: "Ganancias 830" then "Cancelar" gives class 2, "RJ", "G2784" and concept -1; the
// concept item's format.
TEST_P(RetencionesRecibo, TheDialogGivesBackTheClassChosenAndNoConceptOnCancel) {
    EXPECT_EQ(treasury::ItemConceptoRetencion("7", "Fletes"), "7   - FLETES              ");
    host().onModal("IEMFRMAgregarRetencionPago", [&](ui::Form& f) {
        auto& d = dynamic_cast<treasury::IEMFRMAgregarRetencionPago&>(f);
        d.McboClaseRet.setFocus();
        d.McboClaseRet.setListIndex(1);
        d.McboConceptosRetencion.setFocus();
        d.SCMDCancelar_Click();
    });
    forms::Apertura a{s(), "IEMFRMAgregarRetencionPago"};
    a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
    treasury::AbrirAgregarRetencionPago(a);
    EXPECT_EQ(a.resultado["GI_ClaseRetencion"].toInt16(), 2);
    EXPECT_EQ(a.resultado["GS_Cla_TCC_TIPO"].toText(), "RJ");
    EXPECT_EQ(a.resultado["GS_Cla_TCC_CODIGO"].toText(), "G2784");
    EXPECT_EQ(a.resultado["GI_ConceptoRetencion"].toInt16(), -1);
}

// The dialog's checks and lists, in one session: a typed class number selects its class, an unknown one
// or a letter is refused and empties the combo; "Aceptar" without a concept stays open; a concept is
// kept across a class change when the new list has it; the VAT list shows no code of 0 or below.
TEST_P(RetencionesRecibo, TheDialogChecksTheClassAndKeepsTheConceptAcrossClasses) {
    prueba::fila(*admin, "IEGANNORMALES",
                 {{"GNO_CONCEPTO", std::int16_t{78}}, {"GNO_DENOMINACION", "Alquileres"}});
    for (std::int16_t codigo : {std::int16_t{0}, std::int16_t{2}})
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", std::int16_t{8}},
                      {"ITO_CODIGO", codigo},
                      {"ITO_DESCRIPCION", "Iva"},
                      {"ITO_PORCENTAJE", pesos("10")},
                      {"ITO_MONTO", pesos("0")}});
    host().onModal("IEMFRMAgregarRetencionPago", [&](ui::Form& f) {
        auto& d = dynamic_cast<treasury::IEMFRMAgregarRetencionPago&>(f);
        const auto elegirClase = [&](const char* texto) {
            d.McboClaseRet.setFocus();
            d.McboClaseRet.setListIndex(-1);
            d.McboClaseRet.setText(texto);
            d.McboConceptosRetencion.setFocus();
        };
        host().expectMessage("El dato CLASE DE RETENCIÓN no existe", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        elegirClase("9");
        EXPECT_EQ(d.McboClaseRet.listIndex(), -1);
        host().expectMessage("El dato CLASE DE RETENCIÓN debe ser Numérico", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        elegirClase("x");
        EXPECT_EQ(d.McboClaseRet.text(), "");
        elegirClase("1");
        EXPECT_EQ(d.FtxtCodigo.text(), "");  // no voucher-code row: the texts stay empty
        EXPECT_EQ(d.GS_Cla_TCC_CODIGO, "B4396");
        ASSERT_EQ(d.McboConceptosRetencion.listCount(), 1);
        d.McboConceptosRetencion.setListIndex(0);
        elegirClase("3");
        EXPECT_EQ(d.McboConceptosRetencion.listCount(), 1);  // the VAT code 0 is not listed
        ASSERT_GE(d.McboConceptosRetencion.listIndex(), 0);
        EXPECT_EQ(d.McboConceptosRetencion.itemData(d.McboConceptosRetencion.listIndex()), 2);
        elegirClase("2");
        EXPECT_EQ(d.GS_Cla_TCC_TIPO, "RJ");
        EXPECT_EQ(d.McboConceptosRetencion.listIndex(), -1);
        EXPECT_EQ(d.McboConceptosRetencion.list(0), "78  - ALQUILERES          ");
        host().expectMessage("Dato Obligatorio", ui::MsgResult::OK, "Mensaje de Validacion");
        d.SCMDAceptar_Click();
        EXPECT_TRUE(d.isVisible());
        d.McboConceptosRetencion.setListIndex(0);
        d.SCMDAceptar_Click();
        EXPECT_FALSE(d.isVisible());
    });
    forms::Apertura a{s(), "IEMFRMAgregarRetencionPago"};
    a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
    treasury::AbrirAgregarRetencionPago(a);
    EXPECT_EQ(a.resultado["GI_ClaseRetencion"].toInt16(), 2);
    EXPECT_EQ(a.resultado["GI_ConceptoRetencion"].toInt16(), 78);
}

ORV_ON_BOTH_ENGINES(RetencionesRecibo);

}  // namespace
