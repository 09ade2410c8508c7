/*
 * Exercises the settings file through os::GrabarRegistro and os::LeerRegistro, in a scratch
 * folder. Writes name the bare section while reads put the vendor key before it, and both must
 * reach the same section of the file.
 */
#include "platform/os/SettingsStore.h"
#include "tests/support/Scratch.h"

#include <sys/stat.h>

namespace {

class SettingsStoreTest : public prueba::ScratchTest {};

TEST_F(SettingsStoreTest, MissingValuesReadEmpty) {
    os::SettingsStore store(dir / "Kelvora" / "settings.ini");
    EXPECT_EQ(os::LeerRegistro(store, "Kelvora\\Loguin", "UserLog"), "");
}

TEST_F(SettingsStoreTest, WritesUnderTheVendorKeyAndReadsBack) {
    os::SettingsStore store(dir / "Kelvora" / "settings.ini");
    // The folder does not exist yet either, so the first write has to create it.
    os::GrabarRegistro(store, "Loguin", "EmpresaLog", "2");
    os::GrabarRegistro(store, "Loguin", "UserLog", "JPEREZ");
    os::GrabarRegistro(store, "Loguin", "UserLog", "SUPERVISOR");
    EXPECT_EQ(os::LeerRegistro(store, "Kelvora\\Loguin", "EmpresaLog"), "2");
    EXPECT_EQ(os::LeerRegistro(store, "KELVORA\\loguin", "userlog"), "SUPERVISOR");
    // The second UserLog replaced the first; a repeated line would leave the old value in force.
    EXPECT_EQ(prueba::readFile(store.file()), "[Loguin]\r\nEmpresaLog=2\r\nUserLog=SUPERVISOR\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(store.file().c_str(), &st), 0);
    // The mask drops the file type bits; only the owner may read or write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsStoreTest, RefusesAValueThatWouldForgeAnother) {
    os::SettingsStore store(dir / "settings.ini");
    // Written as it stands, the text after the line break would become an EmpresaLog entry of its
    // own.
    EXPECT_THROW(os::GrabarRegistro(store, "Loguin", "UserLog", "X\nEmpresaLog=9"), std::invalid_argument);
    EXPECT_EQ(os::LeerRegistro(store, "Kelvora\\Loguin", "EmpresaLog"), "");
}

TEST_F(SettingsStoreTest, AnUnreadableStoreIsNotOverwritten) {
    auto file = dir / "settings.ini";
    os::SettingsStore store(file);
    os::GrabarRegistro(store, "Loguin", "UserLog", "JPEREZ");
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // reads fail with EISDIR, as with no permission
    // If a failed read passed for an empty store, saving would lose the values already there.
    EXPECT_THROW(os::GrabarRegistro(store, "Loguin", "EmpresaLog", "1"), std::system_error);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(SettingsStoreTest, DefaultFileFollowsXdgThenHome) {
    // The environment belongs to the whole process, so later tests need it back. Unset and empty
    // are both kept as "" and both end up unset.
    std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
    ::setenv("HOME", (dir / "home").c_str(), 1);
    EXPECT_EQ(os::SettingsStore::defaultFile(), dir / "xdg" / "Kelvora" / "settings.ini");
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    // A relative XDG_CONFIG_HOME counts as if it were not set.
    EXPECT_EQ(os::SettingsStore::defaultFile(), dir / "home" / ".config" / "Kelvora" / "settings.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(os::SettingsStore::defaultFile(), dir / "home" / ".config" / "Kelvora" / "settings.ini");
    savedXdg.empty() ? ::unsetenv("XDG_CONFIG_HOME") : ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    savedHome.empty() ? ::unsetenv("HOME") : ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
