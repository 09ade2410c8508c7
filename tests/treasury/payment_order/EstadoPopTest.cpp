// The state of a payment-order request as a payment order pays it or gives it back: 5 with the paying
// order's key, 3 with none, under the installation's UEN, no second write of the same state, the request
// 1-1 (the lowest key) as any other, and a key naming no request. On both engines.
#include "data/Grabacion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/payment_order/posting/EstadoPop.h"

#include <string>

namespace {

using db::Value;
namespace po = treasury::payment_order;

class EstadoPop : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        // The request 2-9 payable.
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{2}},
                      {"CAR_CARATULA", std::int32_t{9}},
                      {"CAR_TIPCONCTACTE", "PO"},
                      {"CAR_IMPUTCTACTE", std::int16_t{3}}});
    }
    // The change inside a save of its own, as the order's writers run it.
    void cambiar(std::int32_t caratula, std::uint8_t estado) {
        data::GrabarEnTransaccionPropia(s(), [&] {
            po::CambiarEstadoPop(s(), 2, caratula, estado, 1, 152);
            return true;
        });
    }
    // The same, answering the ten arguments the procedure was sent (Null as "-"): the company's own
    // procedure reads them by position, the reserved ones included.
    std::string cambiarEnviando(std::int32_t caratula, std::uint8_t estado) {
        std::string enviado;
        prueba::CatalogoConPaso catalogo("Modi_CaratulasEstado", [&](db::ProcedureCall& c) {
            for (const Value& v : c.readArguments())
                enviado += (enviado.empty() ? "" : " ") + (v.isNull() ? std::string("-") : v.toText());
        });
        s().Catalogo = catalogo.get();
        cambiar(caratula, estado);
        s().Catalogo = &db::Catalogue::global();
        return enviado;
    }
    std::string fila() {
        db::RecordSet r = admin->query(
            "SELECT CAR_IMPUTCTACTE, CAR_SUCURSALPAGO, CAR_CARATULAPAGO, TRA_OPERACION, TRA_SUCURSAL FROM "
            "IECARATULAS WHERE CAR_SUCURSAL = 2 AND CAR_CARATULA = 9");
        std::string t;
        for (int i = 0; i < r.fieldCount(); ++i)
            t += (i ? " " : "") + (r.field(i).isNull() ? "-" : r.field(i).toText());
        return t;
    }
};

TEST_P(EstadoPop, PaidWithThePayingOrdersKeyPayableAgainWithNone) {
    const std::string uen = std::to_string(s().GLO_CodigoUEN);
    EXPECT_EQ(cambiarEnviando(9, po::kPopPagado), "2 9 01/01/1900 5 - 0 " + uen + " 2 1 152");
    EXPECT_EQ(fila(), "5 1 152 M " + uen);
    // Paid already (a second line of the same order): not written again, whatever the procedure does.
    {
        prueba::CatalogoConFalla catalogo("Modi_CaratulasEstado", 547);
        s().Catalogo = catalogo.get();
        cambiar(9, po::kPopPagado);
        s().Catalogo = &db::Catalogue::global();
    }
    EXPECT_EQ(cambiarEnviando(9, po::kPopPagable), "2 9 01/01/1900 3 - 0 " + uen + " 2 0 0");
    EXPECT_EQ(fila(), "3 0 0 M " + uen);
    // A line that pays no request: the key 0 and 0 changes nothing.
    cambiar(0, po::kPopPagado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), 1);
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", std::int16_t{1}},
                  {"CAR_CARATULA", std::int32_t{1}},
                  {"CAR_TIPCONCTACTE", "PO"},
                  {"CAR_IMPUTCTACTE", std::int16_t{3}}});
    data::GrabarEnTransaccionPropia(s(), [&] {
        po::CambiarEstadoPop(s(), 1, 1, po::kPopPagado, 1, 152);
        return true;
    });
    EXPECT_EQ(
        admin->scalar("SELECT CAR_IMPUTCTACTE FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 1")
            .toInt32(),
        5);
}

// A line that pays no request (the key 0 and 0, as a dollar invoice paid at a new rate leaves it) sends
// no update at all: the procedure, made to fail, is never called.
TEST_P(EstadoPop, AKeyNamingNoRequestSendsNoUpdate) {
    prueba::CatalogoConFalla catalogo("Modi_CaratulasEstado", 547);
    s().Catalogo = catalogo.get();
    EXPECT_NO_THROW(data::GrabarEnTransaccionPropia(s(), [&] {
        po::CambiarEstadoPop(s(), 0, 0, po::kPopPagado, 1, 152);
        po::CambiarEstadoPop(s(), 2, 0, po::kPopPagable, 0, 0);
        po::CambiarEstadoPop(s(), 0, 9, po::kPopPagado, 1, 152);
        return true;
    }));
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(fila(), "3 - - - -");
}

TEST_P(EstadoPop, AProcedureThatFailsReachesTheSave) {
    prueba::CatalogoConFalla catalogo("Modi_CaratulasEstado", 547);
    s().Catalogo = catalogo.get();
    EXPECT_THROW(cambiar(9, po::kPopPagado), std::exception);
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(fila(), "3 - - - -");
}

ORV_ON_BOTH_ENGINES(EstadoPop);

}  // namespace
