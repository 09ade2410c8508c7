/*
 * Checks what a login leaves in the settings store for the next one, the company's position in the
 * list and the user's name, and what is read back when a value is absent, unusable or beyond the
 * list.
 */
#include "data/config/Loguin.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class LoguinTest : public prueba::ScratchTest {};

TEST_F(LoguinTest, MissingValuesReadAsTheirDefaults) {
    os::SettingsStore store(dir / "Kelvora" / "settings.ini");
    EXPECT_EQ(config::LeerEmpresaLog(store, 3), 0);
    EXPECT_EQ(config::LeerUserLog(store), "SUPERVISOR");
}

TEST_F(LoguinTest, CompanyPositionBeyondTheListSelectsTheFirst) {
    os::SettingsStore store(dir / "settings.ini");
    // Positions count from 0: with five companies 4 is the last one taken, and 5 falls back to 0,
    // as a negative, empty or non-numeric value does.
    const std::tuple<const char*, int, int> casos[] = {
        {"2", 5, 2},  {"4", 5, 4},   {"5", 5, 0},   {"9", 3, 0},
        {"-1", 3, 0}, {"abc", 3, 0}, {" 1 ", 3, 1}, {"", 3, 0},
    };
    for (const auto& [valor, cantidad, esperada] : casos) {
        os::GrabarRegistro(store, "Loguin", "EmpresaLog", valor);
        EXPECT_EQ(config::LeerEmpresaLog(store, cantidad), esperada) << valor << " of " << cantidad;
    }
}

TEST_F(LoguinTest, AGoodLoginRemembersCompanyAndUpperCaseUser) {
    os::SettingsStore store(dir / "settings.ini");
    config::GrabarLoguin(store, 2, "jPeña");
    EXPECT_EQ(config::LeerEmpresaLog(store, 5), 2);
    EXPECT_EQ(config::LeerUserLog(store), "JPEÑA");
    config::GrabarLoguin(store, std::nullopt, "otro");  // company from -E: its position is not written
    EXPECT_EQ(config::LeerEmpresaLog(store, 5), 2);
    EXPECT_EQ(config::LeerUserLog(store), "OTRO");
}

}  // namespace
