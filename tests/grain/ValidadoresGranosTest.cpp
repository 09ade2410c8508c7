// The grain, plant and deposit code validators on both engines, the lookups stood in for: a code
// found, a code missing in mode "L", a lookup left without a choice or with one, and each
// validator's own read (the load's cereal, the plant's presentations, the deposit's UEN, the
// tariff agreement's state and official tariff).
#include "business/ValidadoresCodigo.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;

class ValidadoresGranos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "CEREALES",
                     {{"CER_CODIGO", Value(int16_t{1})}, {"CER_DESCRIPCION", Value("SOJA")}});
        carga(10, 1);
        carga(11, 99);  // a load whose AFIP cereal is none
        prueba::fila(*admin, "PLANTAS",
                     {{"PTA_CODIGOUEN", Value(int16_t{1})},
                      {"PTA_CODIGO", Value(int16_t{5})},
                      {"PTA_DESCRIPCION", Value("PLANTA NORTE")}});
        for (int p : {100, 101}) {
            prueba::fila(*admin, "PRESENTACIONESPLANTA", {{"PPL_CODIGO", Value(p)}});
            prueba::fila(*admin, "PLANTASPRESENTACION",
                         {{"PLP_UENPLANTA", Value(int16_t{1})},
                          {"PLP_CODIGOPLANTA", Value(int16_t{5})},
                          {"PLP_CODIGOPRESENTACION", Value(p)}});
        }
        deposito(7, Value(int16_t{2}));
        deposito(8, Value());
        prueba::fila(*admin, "TARIFASOFICIAL", {{"TAO_TARIFA", Value("T1")}});
        convenio(3, "T1", Value());
        convenio(4, "T1", Value(int16_t{1}));
        convenio(6, "PROPIA", Value(int16_t{0}));
        ana = estacion("ANA", "PC-ANA");
        (**ana).GLO_UenProceso = 1;
    }
    void carga(int16_t codigo, int16_t cereal) {
        prueba::fila(*admin, "CARGAS",
                     {{"CAR_CODIGO", Value(codigo)},
                      {"CAR_DESCRIPCION", Value("CARGA")},
                      {"CAR_CODIGODGI", Value(cereal)}});
    }
    void deposito(int16_t codigo, Value uen) {
        prueba::fila(
            *admin, "DEPOSITOS",
            {{"DEP_DEPOSITO", Value(codigo)}, {"DEP_DESCRIPCION", Value("DEPOSITO")}, {"DEP_UEN", uen}});
    }
    void convenio(int16_t codigo, const char* tarifa, Value inhabilitado) {
        prueba::fila(*admin, "CONVENIOTARIFA",
                     {{"CTA_CODIGOCON", Value(codigo)},
                      {"CTA_CODIGOTAR", Value(tarifa)},
                      {"CTA_INHABILITADO", inhabilitado}});
    }
    data::Session& s() { return **ana; }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ValidadoresGranos);

// One validator as the table drives it: the call, its lookup, the code found, the code missing, the
// chosen-code global the lookup leaves and the message when nothing valid came back.
struct Caso {
    const char* nombre;
    std::function<bool(data::Session&, int, std::string_view, db::RecordSet&)> validar;
    const char* ayuda;
    int encontrado, faltante;
    std::function<void(data::Session&, int)> elegir;
    const char* mensaje;
};

std::vector<Caso> casos() {
    return {
        {"carga",
         [](data::Session& s, int c, std::string_view m, db::RecordSet& rs) {
             return business::ValidarCarga(s, static_cast<int16_t>(c), m, rs);
         },
         "MFRMGrillaCargas", 10, 12,
         [](data::Session& s, int c) { s.GLO_CargaElegida = static_cast<int16_t>(c); },
         "La Carga Seleccionada No Existe"},
        {"cereal",
         [](data::Session& s, int c, std::string_view m, db::RecordSet& rs) {
             return business::ValidarCereal(s, static_cast<int16_t>(c), m, rs);
         },
         "MFRMGrillaCereales", 1, 2,
         [](data::Session& s, int c) { s.GLO_CerealElegido = static_cast<int16_t>(c); },
         "El Cereal seleccionado No Existe"},
        {"planta",
         [](data::Session& s, int c, std::string_view m, db::RecordSet& rs) {
             return business::ValidarPlanta(s, 1, static_cast<int16_t>(c), m, rs);
         },
         "MFRMGrillaPlantas", 5, 6,
         [](data::Session& s, int c) {
             s.GLO_UenElegida = c == 0 ? 0 : 1;
             s.GLO_PlantaElegida = c;
         },
         "La Planta Seleccionada No Existe"},
        {"deposito",
         [](data::Session& s, int c, std::string_view m, db::RecordSet& rs) {
             return business::ValidarDeposito(s, static_cast<int16_t>(c), m, rs);
         },
         "MFRMGrillaDepositos", 8, 9,
         [](data::Session& s, int c) { s.GLO_DepositoElegido = static_cast<int16_t>(c); },
         "El Depósito seleccionado No Existe"},
    };
}

TEST_P(ValidadoresGranos, TheCommonShapeOfEveryValidator) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        int abiertas = 0;
        int eleccion = 0;
        prueba::AperturaSustituta ayuda(c.ayuda, [&](forms::Apertura& a) {
            ++abiertas;
            // The lookup protocol: selection mode and a first activation.
            EXPECT_EQ(a.sesion.GLO_Modo, "S");
            EXPECT_TRUE(a.propiedadBool("PrimeraActivacion", false));
            c.elegir(a.sesion, eleccion);
        });
        db::RecordSet rs;
        for (const char* modo : {"L", "V"}) EXPECT_TRUE(c.validar(s(), c.encontrado, modo, rs)) << modo;
        EXPECT_EQ(abiertas, 0);

        // Mode "L": silent, the empty set left open.
        EXPECT_FALSE(c.validar(s(), c.faltante, "L", rs));
        EXPECT_GT(rs.fieldCount(), 0);
        EXPECT_TRUE(rs.eof());
        EXPECT_EQ(abiertas, 0);

        // The lookup left without a choice: the message, no set.
        ana->host.expectMessage(c.mensaje, ui::MsgResult::OK, "Advertencia");
        EXPECT_FALSE(c.validar(s(), c.faltante, "V", rs));
        EXPECT_EQ(rs.fieldCount(), 0);
        EXPECT_EQ(abiertas, 1);

        // A choice: its row is read again.
        eleccion = c.encontrado;
        EXPECT_TRUE(c.validar(s(), c.faltante, "V", rs));
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(abiertas, 2);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
}

TEST_P(ValidadoresGranos, EachValidatorsOwnRead) {
    db::RecordSet rs;
    // A load whose AFIP cereal is none is no load.
    EXPECT_FALSE(business::ValidarCarga(s(), 11, "L", rs));
    EXPECT_TRUE(business::ValidarCarga(s(), 10, "L", rs));
    EXPECT_EQ(rs["CER_DESCRIPCION"].toText(), "SOJA");

    // A plant with two presentations: two rows, on the first.
    ASSERT_TRUE(business::ValidarPlanta(s(), 1, 5, "L", rs));
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.absolutePosition(), 1);

    // A deposit of another UEN opens the lookup even in mode "L"; one of no UEN is everyone's.
    int abiertas = 0;
    prueba::AperturaSustituta ayuda("MFRMGrillaDepositos", [&](forms::Apertura& a) {
        ++abiertas;
        a.sesion.GLO_DepositoElegido = 8;
    });
    EXPECT_TRUE(business::ValidarDeposito(s(), 7, "L", rs));
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(rs["DEP_DEPOSITO"].toInt32(), 8);
    s().GLO_UsaDepositosAjenos = true;
    EXPECT_TRUE(business::ValidarDeposito(s(), 7, "L", rs));
    EXPECT_EQ(abiertas, 1);
}

TEST_P(ValidadoresGranos, TariffAgreements) {
    db::RecordSet rs;
    bool oficial = false;
    EXPECT_TRUE(business::ValidarConvenioTarifa(s(), 3, "L", rs, oficial));
    EXPECT_TRUE(business::ValidarConvenioTarifa(s(), 6, "L", rs, oficial));
    EXPECT_FALSE(business::ValidarConvenioTarifa(s(), 4, "L", rs, oficial));  // disabled
    oficial = true;
    EXPECT_TRUE(business::ValidarConvenioTarifa(s(), 3, "L", rs, oficial));
    EXPECT_EQ(rs["TAO_TARIFA"].toText(), "T1");
    EXPECT_FALSE(business::ValidarConvenioTarifa(s(), 6, "L", rs, oficial));  // not an official tariff
    // Outside mode "L" there is no lookup to open: the message and False.
    ana->host.expectMessage(ui::MsgIcon::Exclamation,
                            "El convenio seleccionado NO EXISTE o está INHABILITADO", ui::MsgResult::OK,
                            "Advertencia");
    EXPECT_FALSE(business::ValidarConvenioTarifa(s(), 4, "V", rs, oficial));
    EXPECT_EQ(rs.fieldCount(), 0);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
