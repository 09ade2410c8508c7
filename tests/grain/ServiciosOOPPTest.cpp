// The production-order and toll-processing services: the parameters, the open contracts, the entry
// tickets under a contract, the file's grain names, the article dictionary's "Y" accounts and an
// order's customer account; and the periods of the pending-items process.
#include "grain/library/PeriodosCCI.h"
#include "grain/library/ServiciosOOPP.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

class ServiciosOOPP : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    data::Session& s() { return **ana; }
    void parametro(const char* superClave, int uen, const char* clave, const Value& valor) {
        prueba::fila(*admin, "OOPPPARAMETROS",
                     {{"OOPP_PAR_SUPERCLAVE", Value(superClave)},
                      {"OOPP_PAR_UEN", Value(i16(uen))},
                      {"OOPP_PAR_CLAVE", Value(clave)},
                      {"OOPP_PAR_VALOR", valor}});
    }
    void contrato(std::int32_t numero, int carga, const char* rubro, std::int32_t articulo,
                  const Value& hasta, int campania = 2024) {
        prueba::fila(*admin, "MQLCONTRATO",
                     {{"MQL_CTO_COMPRAVENTA", Value("C")},
                      {"MQL_CTO_UENCONTRATO", Value(i16(1))},
                      {"MQL_CTO_NUMEROCONTRATO", Value(numero)},
                      {"MQL_CTO_CODIGOUENCTA", Value(i16(1))},
                      {"MQL_CTO_CODIGOMAE", Value(4321)},
                      {"MQL_CTO_FECHAAPERTURA", Value(db::DateTime::date(2024, 3, numero))},
                      {"MQL_CTO_CARGA", Value(i16(carga))},
                      {"MQL_CTO_CAMPANIA", Value(i16(campania))},
                      {"MQL_CTO_RECEPCIONHASTA", hasta},
                      {"MQL_CTO_RUBRO", Value(rubro)},
                      {"MQL_CTO_SUBRUBRO", Value(rubro)},
                      {"MQL_CTO_ARTICULO", Value(articulo)}});
    }
    void diccionario(const char* rubro, std::int32_t articulo, int carga, const char* cereal) {
        prueba::fila(*admin, "OOPPDICCIONARIO",
                     {{"OOPP_DIC_RUBRO", Value(rubro)},
                      {"OOPP_DIC_SUBRUBRO", Value(rubro)},
                      {"OOPP_DIC_ARTICULO", Value(articulo)},
                      {"OOPP_DIC_CARGA", Value(i16(carga))},
                      {"OOPP_DIC_CEREALENARCHIVO", Value(cereal)}});
    }
    void romaneo(std::int32_t numero, std::int32_t contrato, int tipoEntrada) {
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(i16(1))},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(i16(1))},
                      {"ROE_UENCONTRATO", Value(i16(1))},
                      {"ROE_CONTRATO", Value(contrato)},
                      {"ROE_TIPOENTRADA", Value(i16(tipoEntrada))}});
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ServiciosOOPP);

// A stored value, a missing row (also under another UEN) and a null value: the missing one is "0".
TEST_P(ServiciosOOPP, AMissingParameterIsZero) {
    parametro("MAQUILA", 0, "TOP-ENTRADA", Value("6"));
    parametro("MAQUILA", 0, "VACIO", Value());
    EXPECT_EQ(grain::ObtenerParametroOOPP(s(), "MAQUILA", 0, "TOP-ENTRADA"), "6");
    EXPECT_EQ(grain::ObtenerParametroOOPP(s(), "MAQUILA", 2, "TOP-ENTRADA"), "0");
    EXPECT_EQ(grain::ObtenerParametroOOPP(s(), "MAQUILA", 0, "OTRA"), "0");
    EXPECT_EQ(grain::ObtenerParametroOOPP(s(), "MAQUILA", 0, "VACIO"), "0");
}

// Contracts 1 and 3 open for grain 77 and product HA 9; 2 closed with a reception end. The first
// contract read of two open ones is handed back; a closed one is never open, also by its key.
TEST_P(ServiciosOOPP, TheOpenContractIsTheOneWithoutAReceptionEnd) {
    contrato(2, 77, "HA", 9, Value(db::DateTime::date(2024, 6, 30)), 2023);
    contrato(1, 77, "HA", 9, Value());
    contrato(3, 77, "HA", 9, Value());
    EXPECT_TRUE(grain::EsContratoMaquilaAbierto(s(), "C", 1, 1));
    EXPECT_FALSE(grain::EsContratoMaquilaAbierto(s(), "C", 1, 2));
    EXPECT_FALSE(grain::EsContratoMaquilaAbierto(s(), "C", 1, 99));

    std::string cv;
    std::int16_t uen = 0, campania = 0;
    std::int32_t numero = 0;
    ASSERT_TRUE(grain::BuscarContratoMaquilaAbiertoCarga(s(), 1, 4321, 77, cv, uen, numero));
    EXPECT_EQ(cv, "C");
    EXPECT_EQ(uen, 1);
    EXPECT_TRUE(numero == 1 || numero == 3) << numero;
    ASSERT_TRUE(
        grain::BuscarContratoMaquilaAbiertoProducto(s(), 1, 4321, "HA", 9, cv, uen, numero, campania));
    EXPECT_NE(numero, 2);
    EXPECT_EQ(campania, 2024);
    ASSERT_TRUE(grain::BuscarContratoMaquilaAbiertoProductoCarga(s(), 1, 4321, "HA", 9, 77, cv, uen, numero,
                                                                 campania));
    EXPECT_NE(numero, 2);

    // Nothing open for another grain or product: False, the outputs kept.
    cv = "X";
    numero = 55;
    campania = 7;
    EXPECT_FALSE(grain::BuscarContratoMaquilaAbiertoCarga(s(), 1, 4321, 78, cv, uen, numero));
    EXPECT_FALSE(
        grain::BuscarContratoMaquilaAbiertoProducto(s(), 1, 4321, "HB", 9, cv, uen, numero, campania));
    EXPECT_FALSE(grain::BuscarContratoMaquilaAbiertoProductoCarga(s(), 1, 4321, "HA", 9, 78, cv, uen, numero,
                                                                  campania));
    EXPECT_EQ(cv, "X");
    EXPECT_EQ(numero, 55);
    EXPECT_EQ(campania, 7);
}

// Only a ticket of the toll-processing entry type counts; without the parameter none does.
TEST_P(ServiciosOOPP, TollProcessingIncomingTickets) {
    romaneo(10, 1, 3);
    EXPECT_FALSE(grain::TieneRomaneosEntradaMaquila(s(), "C", 1, 1));
    parametro("MAQUILA", 0, "TOP-ENTRADA", Value("6"));
    EXPECT_FALSE(grain::TieneRomaneosEntradaMaquila(s(), "C", 1, 1));
    romaneo(11, 1, 6);
    EXPECT_TRUE(grain::TieneRomaneosEntradaMaquila(s(), "C", 1, 1));
    EXPECT_FALSE(grain::TieneRomaneosEntradaMaquila(s(), "C", 1, 2));
}

// The file's grain names, as one table: the dictionary's (with and without a product), an input's
// rubro and number, and what is neither.
TEST_P(ServiciosOOPP, TheFilesGrain) {
    diccionario("HA", 9, 77, "TRIGO PAN");
    diccionario("", 0, 15, "MAIZ");
    struct Caso {
        const char* nombre;
        bool entiende;
        const char* tipo;
        const char* rubro;
        std::int32_t articulo, carga;
        const char* cereal;
    } casos[] = {{"TRIGO PAN", true, "C", "HA", 9, 77, "TRIGO PAN"},
                 {"MAIZ", true, "C", "", 0, 15, "MAIZ"},
                 {"AB123", true, "I", "AB", 123, 0, ""},
                 {"AB", false, "-", "-", -1, -1, "-"},
                 {"AB12X", false, "-", "-", -1, -1, "-"},
                 {"SOJA", false, "-", "-", -1, -1, "-"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string tipo = "-", rubro = "-", cereal = "-";
        std::int32_t articulo = -1, carga = -1;
        EXPECT_EQ(grain::InterpretarCerealEnArchivo(s(), c.nombre, tipo, rubro, articulo, carga, cereal),
                  c.entiende);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(rubro, c.rubro);
        EXPECT_EQ(articulo, c.articulo);
        EXPECT_EQ(carga, c.carga);
        EXPECT_EQ(cereal, c.cereal);
    }
    EXPECT_EQ(grain::ObtenerCargaCerealEnArchivo(s(), "TRIGO PAN"), 77);
    EXPECT_EQ(grain::ObtenerCargaCerealEnArchivo(s(), "SOJA"), 0);
}

// The "Y" supplier's account needs both its UEN and its account; the dictionary's articles count only
// for a "Y" supplier.
TEST_P(ServiciosOOPP, TheYSuppliersDictionaryAccount) {
    std::int16_t uen = 9;
    std::int32_t cuenta = 9;
    EXPECT_FALSE(grain::ObtenerCuentaDiccionarioY(s(), uen, cuenta));
    EXPECT_FALSE(grain::ExistenArticulosDiccionarioY(s()));
    prueba::fila(*admin, "DICMAESTROCUENTAS",
                 {{"DMA_CODIGOUENPROV", Value(i16(0))},
                  {"DMA_CODIGOPROV", Value(500)},
                  {"DMA_CATEGORIA", Value("Y")}});
    prueba::fila(
        *admin, "DICARTICULOS",
        {{"DAR_CODIGOUENPROV", Value(i16(0))}, {"DAR_CODIGOPROV", Value(500)}, {"DAR_RUBRO", Value("HA")}});
    uen = 9;
    cuenta = 9;
    EXPECT_FALSE(grain::ObtenerCuentaDiccionarioY(s(), uen, cuenta));
    EXPECT_EQ(uen, 0);
    EXPECT_EQ(cuenta, 0);
    EXPECT_TRUE(grain::ExistenArticulosDiccionarioY(s()));
    admin->execute("UPDATE DICMAESTROCUENTAS SET DMA_CODIGOUENPROV = 1");
    EXPECT_TRUE(grain::ObtenerCuentaDiccionarioY(s(), uen, cuenta));
    EXPECT_EQ(uen, 1);
    EXPECT_EQ(cuenta, 500);
}

// The order's customer sales note: its line for the rubro and article gives the account; another
// article, a missing order or an order without a note gives False and 0/0.
TEST_P(ServiciosOOPP, TheCustomersOrderAccount) {
    prueba::fila(*admin, "PEDIDOSCABEZA",
                 {{"CPE_CODIGOCOMPROBANTE", Value("PE")},
                  {"CPE_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"CPE_NUMEROCOMPROBANTE", Value(20)},
                  {"CPE_SUCURSALORDCOMCLTE", Value(i16(2))},
                  {"CPE_NUMEROORDCOMCLTE", Value(30)}});
    prueba::fila(*admin, "PEDIDOSRENGLON",
                 {{"RPE_CODIGOCOMPROBANTE", Value("NV")},
                  {"RPE_SUCURSALCOMPROBANTE", Value(i16(2))},
                  {"RPE_NUMEROCOMPROBANTE", Value(30)},
                  {"RPE_RUBRO", Value("HA")},
                  {"RPE_ARTICULO", Value(9)},
                  {"RPE_CODIGOUENCTA", Value(i16(1))},
                  {"RPE_CODIGOMAE", Value(4321)}});
    struct Caso {
        std::int32_t pedido, articulo;
        bool hay;
        std::int32_t cuenta;
    } casos[] = {{20, 9, true, 4321}, {20, 8, false, 0}, {21, 9, false, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido * 100 + c.articulo);
        std::int16_t uen = 9;
        std::int32_t cuenta = 9;
        EXPECT_EQ(grain::ObtenerCuentaClientePedido(s(), "PE", 1, c.pedido, "HA", c.articulo, uen, cuenta),
                  c.hay);
        EXPECT_EQ(uen, c.hay ? 1 : 0);
        EXPECT_EQ(cuenta, c.cuenta);
    }
}

TEST(PeriodosCCI, TheContiguousPeriod) {
    struct Caso {
        const char* periodo;
        const char* direccion;
        const char* esperado;
    } casos[] = {{"202412", "PROXIMO", "202501"}, {"202401", "ANTERIOR", "202312"},
                 {"202405", "PROXIMO", "202406"}, {"202405", "ANTERIOR", "202404"},
                 {"202405", "OTRO", "202405"},    {"2024AB", "PROXIMO", "000000"},
                 {"ABCD05", "PROXIMO", "000000"}, {"2024", "PROXIMO", "000000"}};
    for (const Caso& c : casos)
        EXPECT_EQ(grain::CalcularPeriodoContiguo(c.periodo, c.direccion), c.esperado)
            << c.periodo << c.direccion;
}

// The last period of the process's pending items (another workstation's do not count) and of the
// detail; none is "000000".
TEST_P(ServiciosOOPP, TheLastPeriodOfTheProcess) {
    EXPECT_EQ(grain::ObtenerUltimoPeriodoPendientesCCI(s()), "000000");
    EXPECT_EQ(grain::ObtenerUltimoPeriodoDetalleCCI(s()), "000000");
    for (const auto& [pc, periodo] : {std::pair{"ExecProcCCI", "202403"}, std::pair{"ExecProcCCI", "202405"},
                                      std::pair{"PC-ANA", "202409"}})
        prueba::fila(*admin, "CCIPENDIENTES", {{"CCP_NOMBREPC", Value(pc)}, {"CCP_PERIODO", Value(periodo)}});
    prueba::fila(*admin, "CCIDETALLE", {{"CCD_PERIODO", Value("202311")}});
    EXPECT_EQ(grain::ObtenerUltimoPeriodoPendientesCCI(s()), "202405");
    EXPECT_EQ(grain::ObtenerUltimoPeriodoDetalleCCI(s()), "202311");
}

}  // namespace
