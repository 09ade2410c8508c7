// The deletion of a stored receipt without the form: the payment taken back from the debt it paid, its
// movements, exchange differences, received cheques and withholdings removed, header and audit; a
// failure anywhere, a payment no longer stored or a receipt another station deleted leaves every table
// as it was. And the form's confirmation: Cancel opens nothing. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/receipt/BajaRecibo.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::receipt::FallaPasoRecibo;
using treasury::receipt::ReciboABorrar;

class BorrarRecibo : public bajarecibotest::BajaRecibo {};

// Under option 20 "1" the carátula's freight links go too.
TEST_P(BorrarRecibo, TheDeletionTakesBackWhatTheReceiptDid) {
    prueba::opcion(*admin, s().GLO_CodigoUEN, 20, "1");
    const std::string antes = estado();
    std::uint8_t e = 9;
    ReciboABorrar r = recibo();
    ASSERT_TRUE(treasury::receipt::BorrarRecibo(s(), r, e));
    EXPECT_EQ(e, data::kGrabacionSinComenzar);
    // The other receipt's 30 stays paid; this one's payment, movements, difference, cheque, coupons and
    // freight link go; the own cheque of origin 1 and the cash line are not touched.
    EXPECT_EQ(estado(), "30.00|1|3|0|1|0|1|1|01/12/2024") << antes;
    EXPECT_EQ(admin->scalar("SELECT DEU_CANCELADA FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 100").toInt32(),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = 11"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 78"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 42"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '999'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESFL WHERE DFL_CARATULA = 11"), 1);
    EXPECT_EQ(asientos_, std::vector<std::string>{"2-1"});
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "B");
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "RC.CL-C:10-R:77");
    EXPECT_EQ(aud["AUD_UEN"].toInt32(), 1) << "the receipt's branch";
}

TEST_P(BorrarRecibo, AFailureAnywhereLeavesEveryTableAsItWas) {
    // What each case changes, the SQL that puts it back, the step that refuses and its number (0: the
    // procedure's refusal).
    struct Caso {
        const char* nombre;
        std::string cambio, deshacer;
        const char* paso;
        std::int32_t numero;
        const char* mensaje = "";
    };
    const std::vector<Caso> casos{
        {"the entry cannot be deleted", "", "", treasury::receipt::kPasoGrabarForm, 1},
        {"the payment is no longer stored",
         "UPDATE IECTASCTESPG SET PAG_NROIMPUTACION = 2 WHERE PAG_CARATULA = 10",
         "UPDATE IECTASCTESPG SET PAG_NROIMPUTACION = 1", "IEMFRMRecibos_BajaCtaCte",
         treasury::receipt::kErrorPagoNoEncontrado},
        // A document it took in that is no longer in the portfolio stops the deletion before anything
        // is reversed, naming it and its state (0 too), or saying it is not registered.
        {"the cheque was deposited meanwhile",
         "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2 WHERE DOC_NUMERODOC = '123'",
         "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1 WHERE DOC_NUMERODOC = '123'",
         "IEMFRMRecibos_BajaDocumentos", treasury::receipt::kErrorDocumentoMovido,
         "El Cheque/Cupon 7-123 ya no está en cartera (estado 2"},
        {"a coupon in state 0", "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 0 WHERE DOC_NUMERODOC = '311'",
         "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1 WHERE DOC_NUMERODOC = '311'",
         "IEMFRMRecibos_BajaDocumentos", treasury::receipt::kErrorDocumentoMovido,
         "El Cheque/Cupon 7-311 ya no está en cartera (estado 0"},
        {"a coupon no longer registered", "DELETE FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '312'",
         "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, DOC_ESTADODOC) "
         "VALUES (12, '7', '312', 0, 1)",
         "IEMFRMRecibos_BajaDocumentos", treasury::receipt::kErrorDocumentoMovido,
         "El Cheque/Cupon 7-312 no está registrado"},
        {"a note settled the difference",
         "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = 'ND', DDC_APL_NUMEROCBANTE = 4",
         "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = NULL, DDC_APL_NUMEROCBANTE = NULL",
         "IEMFRMRecibos_BajaCtaCte", 0},
        {"another station deleted it", "UPDATE IECARATULAS SET CAR_FECHABAJA = '2024-11-30'",
         "UPDATE IECARATULAS SET CAR_FECHABAJA = '1900-01-01'", "IEMFRMRecibos_BorrarMaestro", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ReciboABorrar r = recibo();
        if (c.numero == 1) r.BajaLogicaAsiento = [](std::int16_t, std::int32_t) { return false; };
        if (!c.cambio.empty()) admin->execute(c.cambio);
        const std::string antes = estado();
        std::uint8_t e = 0;
        try {
            treasury::receipt::BorrarRecibo(s(), r, e);
            ADD_FAILURE() << "deleted";
        } catch (const FallaPasoRecibo& f) {
            EXPECT_EQ(f.paso, c.paso);
            try {
                std::rethrow_exception(f.error);
            } catch (const config::ErrorEjecucion& x) {
                if (c.numero != 0) {
                    EXPECT_EQ(x.numero(), c.numero);
                }
                EXPECT_NE(std::string(x.what()).find(c.mensaje), std::string::npos) << x.what();
            } catch (const std::exception& x) {
                EXPECT_EQ(c.numero, 0) << x.what();
            }
        }
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(e, data::kGrabacionSinComenzar);
        if (!c.deshacer.empty()) admin->execute(c.deshacer);
    }
}

// A receipt saved without entry (0) asks the journal for none.
TEST_P(BorrarRecibo, AReceiptWithoutDebtsOwnMovementOrEntryStillRemovesItsRows) {
    ReciboABorrar r = recibo();
    r.cuotas.clear();
    r.movimientoPropio.reset();
    r.asiento = 0;
    std::uint8_t e = 0;
    ASSERT_TRUE(treasury::receipt::BorrarRecibo(s(), r, e));
    EXPECT_TRUE(asientos_.empty());
    // Option 20 off: the freight links stay.
    EXPECT_EQ(estado(), "150.50|2|4|0|1|0|1|2|01/12/2024");
}

// Only a payment no longer stored and a document out of the portfolio are the deletion's refusals,
// whose text the form shows alone; any other failure, of whatever kind, is shown as a failure.
TEST_P(BorrarRecibo, OnlyItsTwoRefusalsNameTheirCause) {
    using treasury::receipt::EsRechazoBaja;
    EXPECT_TRUE(EsRechazoBaja(config::ErrorEjecucion(treasury::receipt::kErrorPagoNoEncontrado, "pago")));
    EXPECT_TRUE(EsRechazoBaja(config::ErrorEjecucion(treasury::receipt::kErrorDocumentoMovido, "cheque")));
    EXPECT_FALSE(EsRechazoBaja(config::ErrorEjecucion(547, "auditoria")));
    EXPECT_FALSE(EsRechazoBaja(std::runtime_error("conexión perdida")));
}

ORV_ON_BOTH_ENGINES(BorrarRecibo);

}  // namespace
