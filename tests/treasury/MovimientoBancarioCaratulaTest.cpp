// The writer of a save's many bank movements: each movement, whatever the ones before it gave, reaches
// Alta_CtaCteBancaria as a writer of its own sends it. On both engines.
#include "platform/db/Catalogue.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/MovimientoBancarioCaratula.h"

#include <string>
#include <vector>

namespace {

class MovimientoBancarioCaratula : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "MB"}, {"TCC_CODIGO", "BD"}, {"TCC_CLASEMOV", std::int16_t{15}}});
        // Alta_CtaCteBancaria keeps the values it is sent and writes nothing.
        for (const std::string& n : db::Catalogue::global().names()) {
            db::Procedure p = *db::Catalogue::global().find(n);
            if (n == "Alta_CtaCteBancaria")
                p.body = [this](db::ProcedureCall& c) {
                    recibidos.push_back(c.arguments());
                    c.setReturn(db::Value(std::int32_t{0}));
                };
            catalogo_.add(std::move(p));
        }
        s().Catalogo = &catalogo_;
    }

    db::Catalogue catalogo_;
    std::vector<std::vector<db::Value>> recibidos;
};

treasury::MovimientoBancarioCaratula movimiento(const char* numero) {
    treasury::MovimientoBancarioCaratula m;
    m.banco = db::Value("11");
    m.cuenta = db::Value("CC-2");
    m.fechaMovimiento = "31/01/2025";
    m.tipo = "MB";
    m.codigo = "BD";
    m.numero = numero;
    m.division = "00007";
    m.fechaVencimiento = "05/02/2025";
    m.lado = "D";
    m.moneda = "1";
    m.cambio = "1";
    m.enMoneda = "100";
    m.local = "100";
    m.sucursal = 1;
    m.caratula = 1234;
    m.nroLinea = 1;
    m.numeroDocumento = "0001";
    m.claseValor = "2";
    m.claseDoc = "0";
    m.origenDoc = "0";
    m.monedaValor = "1";
    return m;
}

// Movements that leave different positions empty, written in turns through one writer: the class of
// their code, a class of their own, no voucher and so no class, no bank account, no detail, no amounts.
TEST_P(MovimientoBancarioCaratula, EachMovementOfOneWriterGoesAsItsOwnWritersWould) {
    std::vector<treasury::MovimientoBancarioCaratula> movimientos;
    movimientos.push_back(movimiento("1"));
    movimientos.push_back(movimiento("2"));
    movimientos.back().claseMov = "7";
    movimientos.back().detalle = "Depósito en efectivo";
    movimientos.push_back(movimiento("3"));
    movimientos.back().tipo.clear();
    movimientos.back().codigo.clear();
    movimientos.push_back(movimiento("4"));
    movimientos.back().banco = db::Value();
    movimientos.back().cuenta = db::Value();
    movimientos.back().nroLinea = 0;
    movimientos.push_back(movimiento("5"));
    movimientos.back().enMoneda.clear();
    movimientos.back().local.clear();
    movimientos.back().claseValor.clear();
    movimientos.push_back(movimiento("6"));

    {
        treasury::EscritorMovimientoBancario escritor(s());
        for (const auto& m : movimientos) escritor.grabar(m);
    }
    const std::vector<std::vector<db::Value>> juntos = recibidos;
    recibidos.clear();
    for (const auto& m : movimientos) treasury::GrabarMovimientoBancarioCaratula(s(), m);
    ASSERT_EQ(juntos.size(), movimientos.size());
    ASSERT_EQ(recibidos.size(), movimientos.size());
    // The date of the write (position 9) is today's on both sides.
    constexpr std::size_t kFechaIngreso = 8;
    for (std::size_t k = 0; k < movimientos.size(); ++k) {
        ASSERT_EQ(juntos[k].size(), recibidos[k].size());
        for (std::size_t p = 0; p < juntos[k].size(); ++p) {
            if (p == kFechaIngreso) continue;
            EXPECT_EQ(juntos[k][p], recibidos[k][p]) << "movement " << k + 1 << ", parameter " << p + 1;
        }
    }
    EXPECT_EQ(juntos[0][9].toInt32(), 15) << "the class of its code";
    EXPECT_EQ(juntos[1][9].toInt32(), 7) << "its own class";
    EXPECT_EQ(juntos[2][9].toInt32(), 0) << "no voucher, no class";
    EXPECT_EQ(juntos[3][9].toInt32(), 15) << "the code's class again after a movement without one";
    EXPECT_TRUE(host().messages().empty());
}

// A movement that names no bank account, no voucher and no date (blanks) is kept under bank 0, an empty
// account, type and code, and the empty date.
TEST_P(MovimientoBancarioCaratula, AMovementWithoutBankAccountVoucherOrDateIsKeptUnderTheEmptyOnes) {
    s().Catalogo = &db::Catalogue::global();
    treasury::MovimientoBancarioCaratula m = movimiento("7");
    m.banco = db::Value();
    m.cuenta = db::Value();
    m.tipo.clear();
    m.codigo.clear();
    m.fechaMovimiento = " ";
    treasury::GrabarMovimientoBancarioCaratula(s(), m);
    db::RecordSet r = admin->query(
        "SELECT DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, "
        "DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO, DEU_FECHAVENCIMIENTO FROM IEBANCOSCTACTE");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[0].toInt32(), 0);
    EXPECT_EQ(r[1].toText(), "");
    EXPECT_EQ(r[2].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(r[3].toText(), "");
    EXPECT_EQ(r[4].toText(), "");
    EXPECT_EQ(r[5].toText(), "7");
    EXPECT_EQ(r[6].toText(), "00007");
    EXPECT_EQ(r[7].toDate().dateOnly(), db::DateTime::date(2025, 2, 5));
    EXPECT_TRUE(host().messages().empty());
}

ORV_ON_BOTH_ENGINES(MovimientoBancarioCaratula);

}  // namespace
