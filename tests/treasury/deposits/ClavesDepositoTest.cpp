// What a deposit's posting derives for each row: the value date by class, clearing days, the clearing
// setting and the non-working days; the movement's reference and the audit text.
#include "treasury/deposits/posting/ClavesDeposito.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace treasury::deposits;

TEST(ClavesDeposito, TheValueDateOfEachRow) {
    // Friday 31/01/2025; Saturday and Sunday are not working days, nor Monday 10/02.
    const std::set<std::string> feriados = {"20250201", "20250202", "20250208", "20250209", "20250210"};
    const business::ConsultaDiaNoLaborable noLaborable =
        [&](const std::string& fecha) -> std::optional<business::DiaNoLaborable> {
        if (!feriados.count(fecha)) return std::nullopt;
        return business::DiaNoLaborable{std::string("S"), std::string("S")};
    };
    const struct {
        std::uint8_t clase;
        const char* fecha;
        std::int32_t clearing, parametro;
        const char* valor;
    } casos[] = {
        {1, "20250131", 2, 0, "20250131"},   // cash: the deposit date
        {4, "20250131", 2, 0, "20250131"},   // another class too
        {2, "20250131", 2, 0, "20250205"},   // Friday, clearing 2: Wednesday
        {10, "20250131", 2, 2, "20250204"},  // the clearing days alone
        {11, "20250201", 0, 2, "20250201"},  // no day to count: the date itself, even on a holiday
        {12, "20250131", 0, 1, "20250203"},  // any other setting: the next working day
        {2, "20250207", 0, 0, "20250211"},   // past a long weekend
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.fecha) + " class " + std::to_string(k.clase));
        EXPECT_EQ(FechaValorDeposito(k.clase, k.fecha, k.clearing, k.parametro, noLaborable), k.valor);
    }
}

TEST(ClavesDeposito, TheMovementReferenceAndTheAuditText) {
    EXPECT_EQ(ReferenciaMovimientoDeposito("0001", 1, 1234, 1), "0001-C:1-1234-1");
    EXPECT_EQ(ReferenciaMovimientoDeposito("", 1, 1234, 1), "C:1-1234-1");
    EXPECT_EQ(InformacionAuditoriaDeposito("MB", "BD", 1234, "0001"), "MB.BD-C:1234-B:0001");
    EXPECT_EQ(InformacionAuditoriaDeposito("", "", 1234, "0001"), "-C:1234-B:0001");
}

}  // namespace
