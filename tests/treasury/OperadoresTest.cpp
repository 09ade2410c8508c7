/*
 * Checks which cash desks an operator may use and whether a user is already another operator, on
 * both database engines. The tests write rows through the admin connection with the fixture's two
 * helpers and then ask the treasury functions through the session. An operator's desks come from
 * two tables, the main one in IEOPERADORES and the allowed ones in IEOPERCAJAS, and the cases tell
 * apart which table an answer rests on. The desk test ends by renaming both tables away, so checks
 * that need their rows must come before that step.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Operadores.h"

#include <string>

namespace {

class Operadores : public tesoreriatest::BaseTesoreria {
  protected:
    // Writes an operator of branch 1. The desk and the supervisor are passed as db::Value so that
    // a case can leave either without a value.
    void operador(std::int16_t grupo, std::int16_t codigo, const db::Value& caja,
                  const db::Value& supervisor = {}, const char* usuario = "ANA",
                  std::int16_t uenUsuario = 1) {
        prueba::fila(*admin, "IEOPERADORES",
                     {{"OPE_SUCURSAL", std::int16_t{1}},
                      {"OPE_GRUPO", grupo},
                      {"OPE_CODIGO", codigo},
                      {"OPE_CAJA", caja},
                      {"OPE_SUPERVISOR", supervisor},
                      {"OPE_UENUSUARIO", uenUsuario},
                      {"OPE_USUARIO", usuario}});
    }
    // The group and code must repeat those given to operador for both rows to concern the same
    // operator.
    void cajaOperador(std::int16_t grupo, std::int16_t codigo, std::int32_t caja) {
        prueba::fila(*admin, "IEOPERCAJAS",
                     {{"OCC_SUCURSAL", std::int16_t{1}},
                      {"OCC_GRUPO", grupo},
                      {"OCC_OPERADOR", codigo},
                      {"OCC_CAJA", caja}});
    }
};

TEST_P(Operadores, TheCashDesksOfAnOperator) {
    operador(1, 1, 10, std::int16_t{1});  // main desk 10, no further rows
    operador(1, 2, 20);                   // main desk 20, allowed 21
    cajaOperador(1, 2, 21);
    operador(1, 3, db::Value());  // no main desk, allowed 30 and 31
    cajaOperador(1, 3, 30);
    cajaOperador(1, 3, 31);
    // A desk is enabled when it is the main one or has an IEOPERCAJAS row. The last flag looks at
    // IEOPERCAJAS alone: for operator 2, desk 20 has another (21), but desk 21 has none, although
    // the main desk 20 differs from it. Operator 3 with desk 0 shows that a missing main desk does
    // not pass for desk 0.
    struct {
        std::int16_t operador;
        std::int32_t caja;
        bool habilitada, asignada, principal, otra;
    } casos[] = {
        {1, 10, true, false, true, false},  // the main desk without an IEOPERCAJAS row
        {1, 11, false, false, false, false}, {2, 20, true, false, true, true},
        {2, 21, true, true, false, false},   {2, 22, false, false, false, true},
        {3, 30, true, true, false, true},    {3, 0, false, false, false, true},
        {9, 10, false, false, false, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(treasury::EsCajaHabilitadaOperador(s(), 1, 1, c.operador, c.caja), c.habilitada)
            << c.operador << "/" << c.caja;
        EXPECT_EQ(treasury::EsCajaAsignadaOperador(s(), 1, 1, c.operador, c.caja), c.asignada)
            << c.operador << "/" << c.caja;
        EXPECT_EQ(treasury::EsCajaPrincipalOperador(s(), 1, 1, c.operador, c.caja), c.principal)
            << c.operador << "/" << c.caja;
        EXPECT_EQ(treasury::TieneOtraCajaOperador(s(), 1, 1, c.operador, c.caja), c.otra)
            << c.operador << "/" << c.caja;
    }
    // Only IEOPERCAJAS rows count here: operator 2 may use 20 and 21 but has one row, operator 3
    // has two.
    EXPECT_FALSE(treasury::TieneVariasCajasOperador(s(), 1, 1, 1));
    EXPECT_FALSE(treasury::TieneVariasCajasOperador(s(), 1, 1, 2));  // exactly one row
    EXPECT_TRUE(treasury::TieneVariasCajasOperador(s(), 1, 1, 3));
    EXPECT_TRUE(treasury::EsOperadorSupervisor(s(), 1, 1, 1));
    EXPECT_FALSE(treasury::EsOperadorSupervisor(s(), 1, 1, 2));
    EXPECT_FALSE(treasury::EsOperadorSupervisor(s(), 1, 1, 9));

    // What cannot be read is refused.
    admin->execute("ALTER TABLE IEOPERADORES RENAME TO IEOPERADORES_FUERA");
    admin->execute("ALTER TABLE IEOPERCAJAS RENAME TO IEOPERCAJAS_FUERA");
    // These four calls use operators and desks that answered true above.
    EXPECT_FALSE(treasury::EsCajaHabilitadaOperador(s(), 1, 1, 1, 10));
    EXPECT_FALSE(treasury::EsCajaPrincipalOperador(s(), 1, 1, 1, 10));
    EXPECT_FALSE(treasury::EsOperadorSupervisor(s(), 1, 1, 1));
    EXPECT_FALSE(treasury::TieneVariasCajasOperador(s(), 1, 1, 3));
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Operadores, AnotherOperatorOfTheSameUser) {
    operador(1, 1, 10, {}, "ANA");
    operador(1, 2, 10, {}, "BETO");
    operador(2, 1, 10, {}, "BETO");
    // Rows a read would count for UEN 0 and for the empty user.
    operador(3, 1, 10, {}, "ANA", 0);
    operador(3, 2, 10, {}, "", 1);
    // The last three arguments are the branch, group and code of the operator to leave out. ANA's
    // row in group 3 belongs to UEN 0, so it does not count for UEN 1.
    EXPECT_FALSE(treasury::ExisteUsuarioOtroOperador(s(), 1, "ANA", 1, 1, 1));  // its own row only
    EXPECT_TRUE(treasury::ExisteUsuarioOtroOperador(s(), 1, "BETO", 1, 1, 2));  // group 2, operator 1
    EXPECT_TRUE(treasury::ExisteUsuarioOtroOperador(s(), 1, "ANA", 1, 1, 2));
    EXPECT_FALSE(treasury::ExisteUsuarioOtroOperador(s(), 1, "ANA", 2, 1, 2));  // another branch
    // The rows of group 3 would match this call and the next one, so false shows that UEN 0 and an
    // empty user are turned down before any match counts.
    EXPECT_FALSE(treasury::ExisteUsuarioOtroOperador(s(), 0, "ANA", 1, 1, 1));
    EXPECT_FALSE(treasury::ExisteUsuarioOtroOperador(s(), 1, "", 1, 1, 1));
}

ORV_ON_BOTH_ENGINES(Operadores);

}  // namespace
