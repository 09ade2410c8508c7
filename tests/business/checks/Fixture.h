// What the checks and validators share: a fresh company database per test on each engine, a session
// on it whose message boxes the test answers, and the rows of accounts, options and due dates.
#pragma once

#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace checkstest {

// Owns the host and the session. Derived fixtures extend SetUp and TearDown and have to call these
// versions, because s exists only after SetUp has run without a skip.
class Chequeos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        // The session is opened on this test's own database, with host answering its boxes.
        s = prueba::sesionIniciada(host, base->cs(), "PRUEBA");
        s->GLO_CodigoUEN = 1;
        s->GLO_UenProceso = 1;
        s->GLO_FechaResto = db::DateTime::date(2024, 3, 15);
        s->GLO_Subsistema = "Orvanel";
    }
    void TearDown() override {
        if (s) {
            // The session's connections are released here, while the session itself lives on until
            // the fixture is destroyed.
            s->Graba_conexion.reset();
            s->conexion.reset();
        }
        // Boxes that did not go as announced end up here and fail the test. The first failure is
        // read only when the list is not empty, since the message is built only if the check
        // fails.
        EXPECT_TRUE(host.failures().empty()) << host.failures().front();
    }
    db::Connection& con() { return *s->conexion; }
    void opcion(std::int16_t uen, std::int32_t codigo, const std::string& valor) {
        prueba::opcion(con(), uen, codigo, valor);
    }
    void cuenta(std::int16_t uen, std::int32_t codigo, const std::string& cuit = "", int bloqueada = 0) {
        prueba::cuenta(con(), uen, codigo, cuit, bloqueada);
    }
    // One due date of a voucher on its account, numbered after the voucher's instalments so far.
    void movimiento(const business::ClaveDocumento& k, const db::DateTime& vence, double pagado = 0,
                    std::int16_t clase = 1) {
        // These eight values first serve the count and then, with four more added, the insert.
        db::Params p{db::Value(k.UenCuenta), db::Value(k.CodigoCuenta), db::Value(k.Tipo),
                     db::Value(k.Codigo),    db::Value(k.Letra),        db::Value(k.Sucursal),
                     db::Value(k.Numero),    db::Value(k.Fecha)};
        const char* voucher =
            " WHERE DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE "
            "= ? "
            "AND DEU_LETRACBANTE = ? AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND "
            "DEU_FECHACBANTE = ?";
        // With two instalments stored the next one is number 3. Numbering is per voucher, since
        // the condition covers the whole key.
        auto cuota = static_cast<std::int16_t>(
            con().scalar(std::string("SELECT COUNT(*) FROM IECTASCTES") + voucher, p).toInt32() + 1);
        // The order has to match the placeholders: instalment, due date, class and, after the
        // fixed amounts of 100, the paid amount.
        p.insert(p.end(), {db::Value(cuota), db::Value(vence), db::Value(clase), db::Value(pagado)});
        con().execute(
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
            "DEU_CUOTA, DEU_FECHADEUDA, DEU_CLASEMOV, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
            "DEU_IMPORTELOCAL, "
            "DEU_IMPORTEPAGADO) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 100, 100, ?)",
            p);
    }
    // The table name is joined into the statement because a name cannot be bound as a parameter.
    std::int32_t contar(const std::string& tabla) {
        return con().scalar("SELECT COUNT(*) FROM " + tabla).toInt32();
    }

    ui::TestHost host;
    std::unique_ptr<data::Session> s;
};

// The default key, CC-FCV A 1-100 of account 1-500, is what the literal values in the tests refer
// to; changing a default here breaks them.
inline business::ClaveDocumento clave(const std::string& tipo = "CC", const std::string& codigo = "FCV",
                                      std::int32_t numero = 100) {
    business::ClaveDocumento k;
    k.Tipo = tipo;
    k.Codigo = codigo;
    k.Letra = "A";
    k.Sucursal = 1;
    k.Numero = numero;
    k.UenCuenta = 1;
    k.CodigoCuenta = 500;
    k.Fecha = db::DateTime::date(2024, 3, 10);
    return k;
}

}  // namespace checkstest
