// Toll processing: the product dictionary and the weigh-ticket adjustments on the record engine, and the
// weigh tickets a remito line's sequence of steps writes, all or none.
#include "grain/records/CLS_OOPPAJUSTEAFIP.h"
#include "grain/records/CLS_OOPPDiccionario.h"
#include "grain/services/ProcesosOOPP.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using grain::AjusteRomaneo;
using grain::CLS_OOPPAJUSTEAFIP;
using grain::CLS_OOPPDiccionario;

std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

class ProcesosOOPP : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", Value(i16(1))}, {"PAR_IDENTIFICACION", Value(0)}});
        ana = estacion("ANA", "PC-ANA");
        s().GLO_UenProceso = 1;
        s().GLO_CodigoUEN = 3;
    }
    data::Session& s() { return **ana; }

    void paso(std::int32_t codigo, std::int32_t secuencia, const char* operacion, int tipo,
              const char* cuenta, const char* ajuste) {
        prueba::fila(*admin, "OOPPSECUENCIAROMANEOS",
                     {{"OOPP_SER_CODIGO", Value(codigo)},
                      {"OOPP_SER_SECUENCIA", Value(secuencia)},
                      {"OOPP_SER_OPERACION", Value(operacion)},
                      {"OOPP_SER_TIPOOPERACION", Value(i16(tipo))},
                      {"OOPP_SER_EXIGECUENTACLIENTE", Value(cuenta)},
                      {"OOPP_SER_GENERAAJUSTE", Value(ajuste)}});
    }
    void lugar(std::int32_t codigo, std::int32_t secuencia, int carga, std::int32_t planta, int silo) {
        prueba::fila(*admin, "OOPPSECUENCIACEREALPLANTA",
                     {{"OOPP_SCP_CODIGO", Value(codigo)},
                      {"OOPP_SCP_SECUENCIA", Value(secuencia)},
                      {"OOPP_SCP_CARGA", Value(i16(carga))},
                      {"OOPP_SCP_UENPLANTA", Value(i16(1))},
                      {"OOPP_SCP_PLANTA", Value(planta)},
                      {"OOPP_SCP_SILO", Value(i16(silo))}});
    }
    // Sequence 4, stored out of step order: step 2 takes the grain out of plant 30 with the customer's
    // account; step 1 brings it into plants 10 and 11 without it; both ask for adjustments. Step 3 has
    // no place for grain 15.
    void secuencia() {
        paso(4, 2, "S", 7, "S", "S");
        paso(4, 3, "E", 2, "S", "S");
        paso(4, 1, "E", 3, "N", "S");
        lugar(4, 2, 15, 30, 3);
        lugar(4, 1, 15, 10, 1);
        lugar(4, 1, 15, 11, 2);
        lugar(4, 3, 20, 12, 1);
    }
    static AjusteRomaneo ajuste(std::int32_t codigo = 4) {
        AjusteRomaneo a;
        a.Secuencia = codigo;
        a.UenProductor = 1;
        a.Productor = 1001;
        a.Carga = 15;
        a.Kilos = 1000.5;
        a.Fecha = db::DateTime::date(2021, 6, 9);
        a.Observacion = "Remito RP-R-1-42";
        a.TipoRemito = "RA";
        a.CodigoRemito = "RP";
        a.LetraRemito = "R";
        a.SucursalRemito = 1;
        a.NumeroRemito = 42;
        a.Renglon = 2;
        a.UenContrato = 1;
        a.NumeroContrato = 77;
        return a;
    }
    bool generar(const AjusteRomaneo& a, int* romaneos = nullptr) {
        return grain::GenerarAjusteRomaneo(s(), a, s().GLO_ConexionADO, romaneos);
    }
    int escritos() {
        return contar("SELECT COUNT(*) FROM ROMANEOSENTRADA") +
               contar("SELECT COUNT(*) FROM ROMANEOSSALIDA") + contar("SELECT COUNT(*) FROM OOPPAJUSTEAFIP");
    }
    void diccionario(const char* rubro, std::int32_t articulo, int carga, const char* cereal) {
        prueba::fila(*admin, "OOPPDICCIONARIO",
                     {{"OOPP_DIC_RUBRO", Value(rubro)},
                      {"OOPP_DIC_SUBRUBRO", Value(rubro)},
                      {"OOPP_DIC_ARTICULO", Value(articulo)},
                      {"OOPP_DIC_CARGA", Value(i16(carga))},
                      {"OOPP_DIC_CEREALENARCHIVO", Value(cereal)}});
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ProcesosOOPP);

// Nothing configured for the code, or no place for the grain: True, nothing written, no number taken.
TEST_P(ProcesosOOPP, ASequenceWithoutStepsOrPlacesWritesNothing) {
    secuencia();
    for (std::int32_t codigo : {9, 4}) {
        SCOPED_TRACE(codigo);
        AjusteRomaneo a = ajuste(codigo);
        a.Carga = 16;
        int romaneos = -1;
        EXPECT_TRUE(generar(a, &romaneos));
        EXPECT_EQ(romaneos, 0);
        EXPECT_EQ(escritos(), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PESADASNUMERACION"), 0);
    }
}

// Steps in step order: two incoming tickets (one per place, each its own number, sequence 1, producer
// 0/0) with an adjustment after each, then the outgoing one (sequence 0, the line in the certificate
// number, the customer's account); campaign 0 is the date's year and the kilos a whole number.
TEST_P(ProcesosOOPP, TheStepsWriteTheirTicketsAndAdjustmentsInStepOrder) {
    secuencia();
    int romaneos = 0;
    ASSERT_TRUE(generar(ajuste(), &romaneos));
    EXPECT_EQ(romaneos, 3);

    db::RecordSet e = admin->query("SELECT * FROM ROMANEOSENTRADA ORDER BY ROE_PLANTA");
    ASSERT_EQ(e.recordCount(), 2);
    std::vector<std::int32_t> numeros, identificaciones;
    for (std::int32_t planta : {10, 11}) {
        SCOPED_TRACE(planta);
        EXPECT_EQ(e["ROE_PLANTA"].toInt32(), planta);
        EXPECT_EQ(e["ROE_UENROMANEO"].toInt32(), 1);
        EXPECT_EQ(e["ROE_SECUENCIA"].toInt32(), 1);
        EXPECT_EQ(e["ROE_TIPOENTRADA"].toInt32(), 3);
        EXPECT_EQ(e["ROE_CAMPANIA"].toInt32(), 2021);
        EXPECT_EQ(e["ROE_CARGA"].toInt32(), 15);
        EXPECT_EQ(e["ROE_UENPRODUCTOR"].toInt32() + e["ROE_CODIGOPRODUCTOR"].toInt32(), 0);
        for (const char* k : {"ROE_KILOSBRUTOORIGEN", "ROE_KILOSNETOORIGEN", "ROE_KILOSBRUTOREMANENTE",
                              "ROE_KILOSNETOREMANENTE"})
            EXPECT_EQ(e[k].toInt32(), 1000) << k;
        EXPECT_EQ(e["ROE_DETALLE"].toText(), "Remito RP-R-1-42");
        EXPECT_EQ(e["ROE_CODIGOREMITOCARGA"].toText() + e["ROE_LETRAREMITOCARGA"].toText(), "RPR");
        EXPECT_EQ(e["ROE_NUMEROREMITOCARGA"].toInt32(), 42);
        EXPECT_EQ(e["ROE_NUMEROCOMPROBANTE"].toInt32(), 2);
        EXPECT_EQ(e["ROE_CONTRATO"].toInt32(), 77);
        EXPECT_EQ(e["ROE_ESTADO"].toText(), "R");
        EXPECT_EQ(e["TRA_OPERACION"].toText() + std::to_string(e["TRA_SUCURSAL"].toInt32()), "A3");
        numeros.push_back(e["ROE_NUMEROROMANEO"].toInt32());
        identificaciones.push_back(e["TRA_IDENTIFICACION"].toInt32());
        e.moveNext();
    }
    EXPECT_NE(numeros[0], numeros[1]);

    db::RecordSet sal = admin->query("SELECT * FROM ROMANEOSSALIDA");
    ASSERT_EQ(sal.recordCount(), 1);
    EXPECT_EQ(sal["SAL_SECUENCIA"].toInt32(), 0);
    EXPECT_EQ(sal["SAL_TIPOSALIDA"].toInt32(), 7);
    EXPECT_EQ(sal["SAL_PLANTA"].toInt32(), 30);
    EXPECT_EQ(sal["SAL_NUMEROCERTIFICADO"].toInt32(), 2);
    EXPECT_EQ(sal["SAL_NUMEROCONTRATO"].toInt32(), 77);
    EXPECT_EQ(sal["SAL_UENPRODUCTOR"].toInt32(), 1);
    EXPECT_EQ(sal["SAL_CODIGOPRODUCTOR"].toInt32(), 1001);
    EXPECT_EQ(sal["SAL_KILOSNETOSALIDA"].toInt32() + sal["SAL_KILOSNETODESCARGA"].toInt32(), 2000);
    // Step 1 before step 2, though stored after it.
    EXPECT_GT(sal["TRA_IDENTIFICACION"].toInt32(), std::max(identificaciones[0], identificaciones[1]));

    db::RecordSet j =
        admin->query("SELECT * FROM OOPPAJUSTEAFIP ORDER BY OOPP_AJU_ENTRADASALIDA, OOPP_AJU_NUMEROROMANEO");
    ASSERT_EQ(j.recordCount(), 3);
    for (int i = 0; i < 3; ++i, j.moveNext()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(j["OOPP_AJU_ENTRADASALIDA"].toText(), i < 2 ? "E" : "S");
        EXPECT_EQ(j["OOPP_AJU_SECUENCIAROMANEO"].toInt32(), i < 2 ? 1 : 0);
        if (i < 2) {
            EXPECT_EQ(j["OOPP_AJU_NUMEROROMANEO"].toInt32(), std::min(numeros[0], numeros[1]) + i);
        } else {
            EXPECT_EQ(j["OOPP_AJU_NUMEROROMANEO"].toInt32(), sal["SAL_NUMEROROMANEO"].toInt32());
        }
        EXPECT_EQ(j["OOPP_AJU_KILOS"].toInt32(), 1000);
        EXPECT_EQ(j["OOPP_AJU_GENERADOENAFIP"].toText(), "N");
        EXPECT_EQ(j["OOPP_AJU_REFERENCIA"].toText(), "Remito RP-R-1-42");
        EXPECT_EQ(j["OOPP_AJU_FECHA"].toDate().dateOnly(), db::DateTime::date(2021, 6, 9));
    }

    // Each adjustment right after its ticket.
    EXPECT_EQ(
        contar(
            "SELECT COUNT(*) FROM OOPPAJUSTEAFIP INNER JOIN ROMANEOSENTRADA ON ROE_NUMEROROMANEO = "
            "OOPP_AJU_NUMEROROMANEO WHERE OOPP_AJU_ENTRADASALIDA = 'E' AND OOPPAJUSTEAFIP.TRA_IDENTIFICACION "
            "= ROMANEOSENTRADA.TRA_IDENTIFICACION + 1"),
        2);

    // The exit ticket's adjustment is read by its letter and sequence 0.
    CLS_OOPPAJUSTEAFIP leido(s());
    leido["ENTRADASALIDA"] = Value("S");
    leido["UenRomaneo"] = Value(i16(1));
    leido["NumeroRomaneo"] = sal["SAL_NUMEROROMANEO"];
    leido["SecuenciaRomaneo"] = Value(i16(1));
    EXPECT_FALSE(leido.Get_OOPPAJUSTEAFIP(leido));
    EXPECT_TRUE(leido.NoExiste);
    leido["SecuenciaRomaneo"] = Value(i16(0));
    ASSERT_TRUE(leido.Get_OOPPAJUSTEAFIP(leido));
    EXPECT_EQ(leido["Kilos"].valor().toInt32(), 1000);
    EXPECT_EQ(leido["TRA_SUCURSAL"].valor().toInt32(), 3);
}

// A failure at the second ticket (its number already taken by a stored ticket) leaves nothing of the
// line: no ticket, no adjustment, the weighing counter as it was; on its own and inside a caller's save,
// whose own writes stay.
TEST_P(ProcesosOOPP, AFailureAtTheSecondTicketLeavesNothingOfTheLine) {
    secuencia();
    prueba::fila(*admin, "PESADASNUMERACION",
                 {{"PNU_TIPOPESADA", Value("P")},
                  {"PNU_OPERACION", Value("E")},
                  {"PNU_UEN", Value(i16(1))},
                  {"PNU_ULTIMONUMERO", Value(100)}});
    prueba::fila(*admin, "ROMANEOSENTRADA",
                 {{"ROE_UENROMANEO", Value(i16(1))},
                  {"ROE_NUMEROROMANEO", Value(102)},
                  {"ROE_SECUENCIA", Value(i16(1))}});
    for (bool dentro : {false, true}) {
        SCOPED_TRACE(dentro);
        db::Connection& cn = *s().GLO_ConexionADO;
        if (dentro) {
            cn.begin();
            cn.execute(
                "INSERT INTO OOPPAJUSTEAFIP (OOPP_AJU_ENTRADASALIDA, OOPP_AJU_UENROMANEO, "
                "OOPP_AJU_NUMEROROMANEO, OOPP_AJU_SECUENCIAROMANEO) VALUES ('E', 9, 1, 1)");
        }
        ana->host.expectMessage("Error al Intentar Alta ROMANEOSENTRADA - \rFunción Alta_RomaneoEntrada",
                                ui::MsgResult::OK, "Atención");
        int romaneos = -1;
        EXPECT_FALSE(generar(ajuste(), &romaneos));
        EXPECT_EQ(romaneos, 0);
        if (dentro) {
            ASSERT_TRUE(cn.inTransaction());
            cn.commit();
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ROMANEOSENTRADA"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ROMANEOSSALIDA"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM OOPPAJUSTEAFIP WHERE OOPP_AJU_UENROMANEO = 1"), 0);
        EXPECT_EQ(contar("SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_OPERACION = 'E'"), 100);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM OOPPAJUSTEAFIP WHERE OOPP_AJU_UENROMANEO = 9"), 1);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// The dictionary: the finders load the first row in grain order (an article under two grains gives the
// lower), an absent article gives grain 0; the update moves the row to the key of its second values and
// refuses a key that is not stored.
TEST_P(ProcesosOOPP, TheDictionaryFindsMovesAndListsItsRows) {
    diccionario("AG", 6, 20, "MAIZ");
    diccionario("AG", 6, 15, "SOJA");
    diccionario("ZZ", 9, 17, "GIRASOL ZZ");
    EXPECT_EQ(grain::ObtenerCargaDiccionario(s(), "AG", 6), 15);
    EXPECT_EQ(grain::ObtenerCargaDiccionario(s(), "AG", 7), 0);

    CLS_OOPPDiccionario d(s());
    d["CARGA"] = Value(i16(20));
    ASSERT_TRUE(d.Get_OOPPDiccionarioXCarga(d));
    EXPECT_EQ(d["CerealEnArchivo"].valor().toText(), "MAIZ");
    d["CerealEnArchivo"] = Value("GIRASOL ZZ");
    ASSERT_TRUE(d.Get_OOPPDiccionarioXCerealEnArchivo(d));
    EXPECT_EQ(d["RUBRO"].valor().toText(), "ZZ");
    d["CerealEnArchivo"] = Value("CEBADA");
    EXPECT_FALSE(d.Get_OOPPDiccionarioXCerealEnArchivo(d));
    EXPECT_TRUE(d.NoExiste);
    data::Recordset rs;
    EXPECT_TRUE(d.Get_OOPPDiccionario_Local(rs, "AG", "AG", 6, 0, "", "Articulo"));
    EXPECT_EQ(rs->recordCount(), 2);

    ASSERT_TRUE(d.Get_OOPPDiccionario("AG", "AG", 6, 20, "MAIZ"));
    d["Rubro1"] = Value("AG");
    d["SubRubro1"] = Value("AG");
    d["Articulo1"] = Value(6);
    d["Carga1"] = Value(i16(21));
    d["CerealEnArchivo1"] = Value("MAIZ PISINGALLO");
    d["TRA_SUCURSAL"] = Value(i16(3));
    ASSERT_TRUE(d.Modi_OOPPDiccionario(d, &s().GLO_ConexionADO));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM OOPPDICCIONARIO WHERE OOPP_DIC_CARGA = 20"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM OOPPDICCIONARIO WHERE OOPP_DIC_CARGA = 21 AND "
                     "OOPP_DIC_CEREALENARCHIVO = 'MAIZ PISINGALLO' AND TRA_SUCURSAL = 3"),
              1);
    ana->host.expectMessage("Error al Intentar Modificación OOPPDiccionario - \rFunción Modi_OOPPDiccionario",
                            ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(d.Modi_OOPPDiccionario(d, &s().GLO_ConexionADO));

    // The grid: in grain order, a row whose article or grain has no catalogue row with a null column.
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("AG")},
                  {"ART_SUBRUBRO", Value("AG")},
                  {"ART_ARTICULO", Value(6)},
                  {"ART_DESCRIPCION", Value("HARINA DE SOJA")}});
    for (int carga : {15, 17})
        prueba::fila(*admin, "CARGAS",
                     {{"CAR_CODIGO", Value(i16(carga))},
                      {"CAR_DESCRIPCION", Value(carga == 15 ? "SOJA" : "GIRASOL")}});
    const data::Recordset& g = d.ADO_SelectGrilla();
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->recordCount(), 3);
    db::RecordSet filas = *g;
    EXPECT_EQ(filas[0].toText(), "AG000006 - HARINA DE SOJA");
    EXPECT_EQ(filas[1].toText(), "15 - SOJA");
    filas.moveNext();
    EXPECT_TRUE(filas[0].isNull());  // ZZ 9 is no article
    EXPECT_EQ(filas[1].toText(), "17 - GIRASOL");
    EXPECT_EQ(filas[2].toText(), "GIRASOL ZZ");
    filas.moveNext();
    EXPECT_EQ(filas[5].toInt32(), 21);
    EXPECT_TRUE(filas[1].isNull());  // no grain 21
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// "TodasCargasDeUnaSec" lists every adjustment with a direction letter.
TEST_P(ProcesosOOPP, EveryAdjustmentWithADirectionIsListed) {
    for (const char* letra : {"E", "S", ""})
        prueba::fila(*admin, "OOPPAJUSTEAFIP",
                     {{"OOPP_AJU_ENTRADASALIDA", Value(letra)},
                      {"OOPP_AJU_UENROMANEO", Value(i16(1))},
                      {"OOPP_AJU_NUMEROROMANEO", Value(5)},
                      {"OOPP_AJU_SECUENCIAROMANEO", Value(i16(0))}});
    CLS_OOPPAJUSTEAFIP j(s());
    data::Recordset rs;
    ASSERT_TRUE(j.Get_OOPPAJUSTEAFIP_Local(rs, j, "TodasCargasDeUnaSec"));
    EXPECT_EQ(rs->recordCount(), 2);
}

}  // namespace
