// The grain-library services on both engines: the official numbers (annulled, used, proposed), the
// campaign combo and the SENASA transactions of a remito about to be deleted.
#include "grain/services/ServiciosGranos.h"
#include "platform/ui/Form.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

// Each test reaches the services through one workstation session, while its rows go in through the
// separate admin handle, so the tables hold just what the test itself inserted on top of the base
// fixture.
class ServiciosGranos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp does not leave this function by itself, so without the
        // return a station would be opened for a test that is not going to run.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    // The first star goes through the pointer and the second through the station to its session.
    // Valid only once SetUp has run to its end, since a skipped test leaves ana null.
    data::Session& s() { return **ana; }
    void oficial(const char* tabla, std::vector<std::pair<std::string, Value>> columnas) {
        prueba::fila(*admin, tabla, std::move(columnas));
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ServiciosGranos);

TEST_P(ServiciosGranos, OfficialNumbers) {
    // Letter A has 41 as its last number, so 42 is the one proposed; letter B has a branch, 2, but
    // a number of 0, which counts as not set.
    admin->execute(
        "INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO, PAL_FPLISUCURSALOFICIAL1116A, "
        "PAL_FPLINUMEROOFICIAL1116A, "
        "PAL_FPLISUCURSALOFICIAL1116B, PAL_FPLINUMEROOFICIAL1116B) VALUES (1, 7, 41, 2, 0)");
    // The three rows share branch 3 and differ in number (900, 901, 902), so a hit can be traced
    // to one table.
    oficial("PARCIALCOMPRA", {{"PAC_TIPOCOMPROBANTE", Value("LP")},
                              {"PAC_AFECTAF1116B", Value("B")},
                              {"PAC_UENOFICIAL", Value(int16_t{3})},
                              {"PAC_NUMEROOFICIAL", Value(900)}});
    oficial("CERTIFICADOS", {{"CDO_TIPOCERTIFICADO", Value("CD")},
                             {"CDO_UENOFICIAL", Value(int16_t{3})},
                             {"CDO_NUMEROOFICIAL", Value(901)}});
    oficial("ELIMINADOSPARAONCCA", {{"EPO_TIPOONCCACOMPROBANTE", Value(int16_t{2})},
                                    {"EPO_UENOFICIAL", Value(int16_t{3})},
                                    {"EPO_NUMEROOFICIAL", Value(902)}});
    // Mode "N" proposes a number and mode "A" asks whether the given one is already used. The
    // Final pair is what the two in/out arguments must hold after the call: overwritten in "N",
    // even the 5/5 given for the unknown letter "Z", and untouched in "A" whatever the answer.
    struct Caso {
        const char* modo;
        const char* letra;
        int32_t sucursal, numero;
        bool resultado;
        int32_t sucursalFinal, numeroFinal;
        bool avisa;
    } casos[] = {
        {"N", "A", 0, 0, true, 7, 42, false},
        {"N", "B", 0, 0, true, 2, 1, true},  // no number set: the warning, and 1
        {"N", "Z", 5, 5, true, 1, 1, true},
        {"A", "B", 3, 900, true, 3, 900, false},  // used only by a partial settlement
        {"A", "C", 3, 900, false, 3, 900, false},
        {"A", "A", 3, 901, true, 3, 901, false},
        {"A", "A", 3, 900, false, 3, 900, false},
        {"A", "X", 3, 901, false, 3, 901, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.letra);
        // The answer has to be queued before the call, because the service shows the message while
        // it runs.
        if (c.avisa)
            ana->host.expectMessage(
                ui::MsgIcon::Exclamation,
                "Falta definir en Parámetros Liquidación, el Número Oficial a proponer.\rSi "
                "desea puede seguir consignando aquí la Sucursal y el Número Oficial y se "
                "actualizará automáticamente al grabar el comprobante",
                ui::MsgResult::OK, "Atención");
        // Copies, because the service writes to both arguments and the case is const.
        int32_t sucursal = c.sucursal, numero = c.numero;
        EXPECT_EQ(grain::ExisteNumeroOficial(s(), c.modo, c.letra, sucursal, numero), c.resultado);
        EXPECT_EQ(sucursal, c.sucursalFinal);
        EXPECT_EQ(numero, c.numeroFinal);
        // Zero pending shows that a warning expected for this case really came up; otherwise its
        // answer would be left for the next case.
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
    // Annulled: "R" and "T" are ONCCA type 2; a letter of none is False.
    EXPECT_TRUE(grain::EsFormularioAnulado(s(), "R", 3, 902));
    EXPECT_TRUE(grain::EsFormularioAnulado(s(), "T", 3, 902));
    // The number is annulled, but under a type that "A" does not stand for.
    EXPECT_FALSE(grain::EsFormularioAnulado(s(), "A", 3, 902));
    EXPECT_FALSE(grain::EsFormularioAnulado(s(), "Q", 3, 902));
    // The two messages are the warnings of the "B" and "Z" proposals; the annulled checks add
    // none.
    EXPECT_TRUE(ana->host.messages().size() == 2u);
}

// With no parameter row at all the result is False and 1/0, unlike an unknown letter with a row
// present, which gives True and 1/1. Both start at 9 so that a value left unwritten would show.
TEST_P(ServiciosGranos, WithoutSettlementParametersNothingIsProposed) {
    int32_t sucursal = 9, numero = 9;
    EXPECT_FALSE(grain::ExisteNumeroOficial(s(), "N", "A", sucursal, numero));
    EXPECT_EQ(sucursal, 1);
    EXPECT_EQ(numero, 0);
}

TEST_P(ServiciosGranos, TheCampaignCombo) {
    ui::Form f(ana->host, "MFRMPrueba");
    ui::ComboBox combo(f, "MDBCCampania");
    ana->host.expectMessage(ui::MsgIcon::Critical, "No Hay Campañas Habilitadas\r Debe Habilitar una Campaña",
                            ui::MsgResult::OK, "Advertencia");
    // The table is still empty here, so there is nothing to select and the returned code is the
    // empty string.
    EXPECT_EQ(grain::LlenarComboCampanias(s(), 2023, combo, 2), "");
    // Two open and two closed campaigns, inserted out of order so that the descending order
    // checked below cannot come from the insertion order.
    for (auto [codigo, estado] : {std::pair{2022, "A"}, {2023, "C"}, {2024, "A"}, {2021, "C"}})
        prueba::fila(*admin, "CAMPANIAS",
                     {{"CAM_CODIGO", Value(static_cast<int16_t>(codigo))}, {"CAM_ESTADO", Value(estado)}});
    // Reads the combo afresh at each call; every entry is followed by a space, hence the trailing
    // one in the expected texts.
    auto lista = [&] {
        std::string t;
        for (int i = 0; i < combo.listCount(); ++i) t += combo.list(i) + " ";
        return t;
    };
    // Mode 2: only the open ones are read, so the closed one asked for is not there: the first.
    EXPECT_EQ(grain::LlenarComboCampanias(s(), 2023, combo, 2), "2024");
    EXPECT_EQ(lista(), "2024 2022 ");
    // Mode 1: every campaign, the one asked for selected, with its closed message.
    ana->host.expectMessage(ui::MsgIcon::Critical, "La Campaña seleccionada se encuentra Cerrada",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_EQ(grain::LlenarComboCampanias(s(), 2023, combo, 1, true), "2023");
    EXPECT_EQ(lista(), "TODAS 2024 2023 2022 2021 ");
    // The "TODAS" entry carries 0 as its data, which tells it apart from a real campaign code.
    EXPECT_EQ(combo.itemData(0), 0);
    // Mode 0: the one asked for and the open ones, nothing selected.
    EXPECT_EQ(grain::LlenarComboCampanias(s(), 2022, combo), "");
    // Two entries after the five of the previous call: the combo is emptied before it is filled
    // again.
    EXPECT_EQ(lista(), "2024 2022 ");
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

TEST_P(ServiciosGranos, SenasaTransactionsOfARemito) {
    // All the lines share one remito key; only the line number and the transaction code vary.
    auto renglon = [&](int16_t n, Value transaccion) {
        prueba::fila(*admin, "SNSAREMITOSRENGLON",
                     {{"SRR_ENTRADASALIDA", Value("S")},
                      {"SRR_TIPOCOMPROBANTE", Value("RP")},
                      {"SRR_CODIGOCOMPROBANTE", Value("RTO")},
                      {"SRR_LETRACOMPROBANTE", Value("R")},
                      {"SRR_SUCURSALCOMPROBANTE", Value(int16_t{1})},
                      {"SRR_NUMEROCOMPROBANTE", Value(77)},
                      {"SRR_CODIGOUENCTA", Value(int16_t{1})},
                      {"SRR_CODIGOMAE", Value(100)},
                      {"SRR_FECHA", Value(db::DateTime::date(2024, 5, 2))},
                      {"SRR_RENGLON", Value(n)},
                      {"SRR_GTIN", Value("7790000000001")},
                      {"SRR_CODIGOTRANSACCION", transaccion}});
    };
    // A null transaction code means nothing to cancel, so the call below returns True without a
    // message.
    renglon(1, Value());
    // The service receives nothing but the session, so the remito is identified by these globals,
    // set here to the same values that renglon stores.
    s().GLO_EntradaSalidaRemito = "S";
    s().GLO_TipoComprobante = "RP";
    s().GLO_CodigoComprobante = "RTO";
    s().GLO_LetraComprobante = "R";
    s().GLO_SucursalComprobante = 1;
    s().GLO_NumeroComprobante = 77;
    s().GLO_UenCuentaComprobante = 1;
    s().GLO_CodigoCuentaComprobante = 100;
    s().GLO_FechaComprobante = db::DateTime::date(2024, 5, 2);
    EXPECT_TRUE(grain::CancelarTransaccionesSenasa(s()));
    EXPECT_TRUE(ana->host.messages().empty());

    renglon(2, Value("TX-1"));
    renglon(3, Value("TX-2"));
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "No se pudo eliminar del Senasa todas las transacciones asociadas al "
                            "remito.\rLas transacciones que se "
                            "pudieron eliminar son las siguientes: () mientras que las que no, son (TX-1, "
                            "TX-2, ), se procederá a dar "
                            "de baja el remito solicitado, pero Ud. DEBERA REGULARIZAR EN LA PAGINA DE "
                            "SENASA LAS TRANSACCIONES QUE NO "
                            "SE PUDIERON ELIMINAR AUTOMATICAMENTE.",
                            ui::MsgResult::OK, "Atención");
    // True although no transaction could be cancelled: the failure is reported to the user but
    // does not stop the deletion of the remito.
    EXPECT_TRUE(grain::CancelarTransaccionesSenasa(s()));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);

    // Another remito's lines are not this one's.
    s().GLO_EntradaSalidaRemito = "E";
    // The stored lines are "S", so with "E" none match; had they matched, TX-1 and TX-2 would have
    // been reported a second time.
    EXPECT_TRUE(grain::CancelarTransaccionesSenasa(s()));
    // Still the one message of the previous call.
    EXPECT_EQ(ana->host.messages().size(), 1u);
}

}  // namespace
