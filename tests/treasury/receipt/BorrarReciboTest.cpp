// The deletion of a stored receipt without the form: the payment taken back from the debt it paid, its
// movements, exchange differences, received cheques and withholdings removed, header and audit; a
// failure anywhere, a payment no longer stored or a receipt another station deleted leaves every table
// as it was. And the form's confirmation: Cancel opens nothing. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/CtaCte.h"
#include "treasury/receipt/posting/BorrarRecibo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::receipt::FallaPasoRecibo;
using treasury::receipt::ReciboABorrar;

class BorrarRecibo : public ctactetest::CtaCte {
  protected:
    void SetUp() override {
        CtaCte::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        sucursalYOperador();
        s().GLO_UsuarioBloqueo = "ANA";
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{10}},
                      {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        // Invoice 100 paid 120.50 by this receipt, and another receipt's payment of it.
        cuota(deuda_, {{"DEU_AFECTACION", "D"},
                       {"DEU_IMPORTEMONEDA", pesos("500")},
                       {"DEU_IMPORTELOCAL", pesos("500")},
                       {"DEU_IMPORTEPAGADO", pesos("150.5")},
                       {"DEU_CANCELADA", std::int16_t{0}}});
        pago(*admin, deuda_, 1, pagoDe(10, "120.50"));
        pago(*admin, deuda_, 2, pagoDe(11, "30"));
        // The receipt's own movement RC CL R 1-77 and one of another receipt.
        cuota(propio(77), {{"DEU_AFECTACION", "H"}});
        cuota(propio(78), {{"DEU_AFECTACION", "H"}});
        diferencia(deuda_, 1, {{"DDC_SUCURSAL", std::int16_t{1}}, {"DDC_CARATULA", std::int32_t{10}}});
        for (const char* numero : {"123", "999"})
            prueba::fila(
                *admin, "IEDOCUMENTOS",
                {{"DOC_CLASEVALOR", std::int16_t{2}},
                 {"DOC_EMISOR", "7"},
                 {"DOC_NUMERODOC", numero},
                 {"DOC_ORIGENDOC", static_cast<std::int16_t>(std::string(numero) == "999" ? 1 : 0)},
                 {"DOC_ESTADODOC", static_cast<std::int16_t>(std::string(numero) == "999" ? 5 : 1)}});
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", std::int16_t{1}}, {"PRR_CARATULA", std::int32_t{10}}});
    }
    static prueba::Columnas pagoDe(std::int32_t caratula, const char* importe) {
        return {{"PAG_SUCURSAL", std::int16_t{1}},      {"PAG_CARATULA", caratula},
                {"PAG_NROIMPUTACION", std::int16_t{1}}, {"PAG_MONEDA", std::int16_t{1}},
                {"PAG_IMPORTEMONEDA", pesos(importe)},  {"PAG_IMPORTELOCAL", pesos(importe)}};
    }
    static treasury::ClaveComprobanteCtaCte propio(std::int32_t numero) {
        treasury::ClaveComprobanteCtaCte k = ctactetest::factura(numero);
        k.TipoConcepto = "RC", k.Concepto = "CL", k.Letra = "R", k.Fecha = "02/12/2024";
        return k.conCuota(1);
    }
    ReciboABorrar recibo() {
        ReciboABorrar r;
        r.sucursal = 1, r.caratula = 10, r.recibo = 77;
        r.fecha = "02/12/2024";
        r.auditoria = {Value("RC"), Value("CL"), 0, 0};
        r.cuotas = {deuda_};
        r.valores = {{2, 0, "7", "123"}, {2, 1, "7", "999"}, {1, 0, "", ""}};
        r.movimientoPropio = treasury::receipt::MovimientoPropioABorrar{"1", "500", "0", "RC", "CL"};
        r.sucursalAsiento = 1, r.asiento = 40;
        r.BajaLogicaAsiento = [this](std::int16_t, std::int32_t a) { return asientos_.push_back(a), true; };
        return r;
    }
    // Every row the deletion touches, as one text.
    std::string estado() {
        char pagado[32];
        std::snprintf(pagado, sizeof pagado, "%.2f",
                      admin->scalar("SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 100")
                          .toDoubleOr(-1));
        return std::string(pagado) + "|" + std::to_string(contar("SELECT COUNT(*) FROM IECTASCTESPG")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IECTASCTES")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IECTASCTESDC")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IEDOCUMENTOS")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM AUDITORIA")) + "|" +
               admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS").toDate().ddmmyyyy();
    }
    treasury::ClaveComprobanteCtaCte deuda_ = ctactetest::factura(100).conCuota(1);
    std::vector<std::int32_t> asientos_;
};

TEST_P(BorrarRecibo, TheDeletionTakesBackWhatTheReceiptDid) {
    const std::string antes = estado();
    std::uint8_t e = 9;
    ReciboABorrar r = recibo();
    ASSERT_TRUE(treasury::receipt::BorrarRecibo(s(), r, e));
    EXPECT_EQ(e, data::kGrabacionSinComenzar);
    // The other receipt's 30 stays paid; this one's payment, movement, difference and cheque go; the
    // own cheque of origin 1 and the cash line are not touched.
    EXPECT_EQ(estado(), "30.00|1|2|0|1|0|1|01/12/2024") << antes;
    EXPECT_EQ(admin->scalar("SELECT DEU_CANCELADA FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 100").toInt32(),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = 11"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 78"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '999'"), 1);
    EXPECT_EQ(asientos_, std::vector<std::int32_t>{40});
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "B");
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "RC.CL-C:10-R:77");
}

TEST_P(BorrarRecibo, AFailureAnywhereLeavesEveryTableAsItWas) {
    // What each case changes, the SQL that puts it back, the step that refuses and its number (0: the
    // procedure's refusal).
    struct Caso {
        const char* nombre;
        std::string cambio, deshacer;
        const char* paso;
        std::int32_t numero;
    };
    const std::vector<Caso> casos{
        {"the entry cannot be deleted", "", "", treasury::receipt::kPasoGrabarForm, 1},
        {"the payment is no longer stored",
         "UPDATE IECTASCTESPG SET PAG_NROIMPUTACION = 2 WHERE PAG_CARATULA = 10",
         "UPDATE IECTASCTESPG SET PAG_NROIMPUTACION = 1", "IEMFRMRecibos_BajaCtaCte",
         treasury::receipt::kErrorPagoNoEncontrado},
        {"the cheque was deposited meanwhile",
         "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2 WHERE DOC_NUMERODOC = '123'",
         "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1 WHERE DOC_NUMERODOC = '123'",
         "IEMFRMRecibos_BajaDocumentos", 0},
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
            } catch (const std::exception& x) {
                EXPECT_EQ(c.numero, 0) << x.what();
            }
        }
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(e, data::kGrabacionSinComenzar);
        if (!c.deshacer.empty()) admin->execute(c.deshacer);
    }
}

TEST_P(BorrarRecibo, AReceiptWithoutDebtsOrOwnMovementStillRemovesItsRows) {
    ReciboABorrar r = recibo();
    r.cuotas.clear();
    r.movimientoPropio.reset();
    std::uint8_t e = 0;
    ASSERT_TRUE(treasury::receipt::BorrarRecibo(s(), r, e));
    EXPECT_EQ(estado(), "150.50|2|3|0|1|0|1|01/12/2024");
}

ORV_ON_BOTH_ENGINES(BorrarRecibo);

}  // namespace
