// The cheque rejection's procedures: the state change of a deposited or delivered cheque and its undoing,
// each only from the state and carátula it expects. On both engines.
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/treasury/rejection/Rechazos.h"

#include <string>

namespace {

using namespace rechazostest;

class ProcedimientosRechazo : public Rechazos {
  protected:
    db::CallResult rechazar(std::uint8_t estado, std::int32_t caratula = 77) {
        return db::Catalogue::global().call(
            *admin, "Rechazo_Y_Regula_Cheque",
            {Value("2"), Value("7"), Value("1001"), Value::byte(estado), Value(std::int16_t{1}),
             Value(caratula), Value(std::int16_t{1}), Value("02/12/2024"), Value(std::int16_t{9})});
    }
    db::CallResult revertir(std::uint8_t estado, std::int32_t caratula = 77) {
        return db::Catalogue::global().call(
            *admin, "Revierte_Rechazo_Cheque",
            {Value("2"), Value("7"), Value("1001"), Value::byte(estado), Value(std::int16_t{8}),
             Value(std::int16_t{1}), Value(caratula)});
    }
    // The state, the rejection's carátula and line, the regularisation's carátula, and the replication
    // mark with the UEN that made it (the rejection's installation 9, the undoing's 8).
    std::string estado() {
        db::RecordSet r = admin->query(
            "SELECT DOC_ESTADODOC, DOC_REC_CARATULA, DOC_REC_NROLINEA, DOC_REG_CARATULA, TRA_OPERACION, "
            "TRA_SUCURSAL FROM IEDOCUMENTOS");
        const auto t = [&](const char* c) { return r[c].isNull() ? std::string("-") : r[c].toText(); };
        return t("DOC_ESTADODOC") + " " + t("DOC_REC_CARATULA") + " " + t("DOC_REC_NROLINEA") + " " +
               t("DOC_REG_CARATULA") + " " + t("TRA_OPERACION") + t("TRA_SUCURSAL");
    }
};

// A deposited or delivered cheque becomes 3, or 4 settled by the rejection itself; any other state, or
// another state asked for, refuses and leaves the cheque as it was.
TEST_P(ProcedimientosRechazo, TheRejection) {
    const struct {
        int antes;
        std::uint8_t nuevo;
        const char* despues;  // nullptr: refused
    } casos[] = {{2, 3, "3 77 1 - M9"}, {5, 3, "3 77 1 - M9"}, {2, 4, "4 77 1 77 M9"}, {5, 4, "4 77 1 77 M9"},
                 {1, 3, nullptr},       {3, 3, nullptr},       {4, 4, nullptr},        {2, 5, nullptr}};
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.antes) + " -> " + std::to_string(k.nuevo));
        admin->execute(
            "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ?, DOC_REC_CARATULA = NULL, DOC_REC_NROLINEA = NULL, "
            "DOC_REG_CARATULA = NULL, TRA_OPERACION = 'A', TRA_SUCURSAL = 1",
            {Value(static_cast<std::int16_t>(k.antes))});
        const std::string antes = estado();
        if (k.despues) {
            EXPECT_EQ(rechazar(k.nuevo).returnValue.toInt32(), 0);
            EXPECT_EQ(estado(), k.despues);
        } else {
            EXPECT_THROW(rechazar(k.nuevo), db::ProcedureRefusal);
            EXPECT_EQ(estado(), antes);
        }
    }
}

// The undoing goes back to 2 or 5 only from 3 or 4 of the same carátula: a second undoing, another
// rejection's or one regularised since by another document refuses.
TEST_P(ProcedimientosRechazo, TheUndoing) {
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2");
    ASSERT_EQ(rechazar(3).returnValue.toInt32(), 0);
    EXPECT_THROW(revertir(2, 78), db::ProcedureRefusal);
    EXPECT_THROW(revertir(3), db::ProcedureRefusal);
    EXPECT_EQ(revertir(2).returnValue.toInt32(), 0);
    EXPECT_EQ(estado(), "2 - - - M8");
    EXPECT_THROW(revertir(2), db::ProcedureRefusal);
    EXPECT_EQ(estado(), "2 - - - M8");

    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 5");
    ASSERT_EQ(rechazar(4).returnValue.toInt32(), 0);
    EXPECT_EQ(revertir(5).returnValue.toInt32(), 0);
    EXPECT_EQ(estado(), "5 - - - M8");

    // Rejected, then settled by a canje: the canje must be undone first.
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2");
    ASSERT_EQ(rechazar(3).returnValue.toInt32(), 0);
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 4, DOC_REG_SUCURSAL = 1, DOC_REG_CARATULA = 90");
    EXPECT_THROW(revertir(2), db::ProcedureRefusal);
    EXPECT_EQ(estado(), "4 77 1 90 M9");
}

ORV_ON_BOTH_ENGINES(ProcedimientosRechazo);

}  // namespace
