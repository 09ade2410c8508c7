#include "platform/os/InstanceLock.h"
#include "platform/os/Process.h"
#include "tests/support/Scratch.h"

#include <sys/stat.h>

namespace {

class InstanceLockTest : public prueba::ScratchTest {};

TEST_F(InstanceLockTest, SecondInstanceIsRefusedUntilTheFirstEnds) {
    {
        os::InstanceLock first = os::InstanceLock::acquire("Orvanel", dir);
        ASSERT_EQ(first.estado(), os::InstanceLock::Estado::Adquirido) << first.error();
        os::InstanceLock second = os::InstanceLock::acquire("Orvanel", dir);
        EXPECT_EQ(second.estado(), os::InstanceLock::Estado::OtraInstancia);
        os::InstanceLock other = os::InstanceLock::acquire("OtroModulo", dir);
        EXPECT_TRUE(other.adquirido());
        os::InstanceLock moved = std::move(first);
        EXPECT_EQ(os::InstanceLock::acquire("Orvanel", dir).estado(),
                  os::InstanceLock::Estado::OtraInstancia);
    }
    EXPECT_TRUE(os::InstanceLock::acquire("Orvanel", dir).adquirido());
}

TEST_F(InstanceLockTest, AnotherProcessSeesTheLock) {
    os::InstanceLock lock = os::InstanceLock::acquire("Orvanel", dir);
    ASSERT_TRUE(lock.adquirido());
    // flock(1) exits 1 at once when the lock is held elsewhere.
    auto result =
        os::EjecutarYEsperar({"flock", "-n", lock.file().string(), "true"}, os::EstiloVentana::Oculta);
    if (!result.iniciado) GTEST_SKIP() << "flock(1) is not installed: " << result.error;
    EXPECT_EQ(result.codigoSalida, 1);
}

TEST_F(InstanceLockTest, AnUncheckableLockIsAnErrorNotAPass) {
    os::InstanceLock lock = os::InstanceLock::acquire("Orvanel", dir / "missing");
    EXPECT_EQ(lock.estado(), os::InstanceLock::Estado::Error);
    EXPECT_NE(lock.error().find("missing"), std::string::npos);
}

TEST_F(InstanceLockTest, RuntimeFolderFromXdgOrPrivateTmp) {
    std::string saved = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    EXPECT_EQ(os::InstanceLock::defaultRuntimeFolder("Orvanel"), dir);
    auto fallback = std::filesystem::path("/tmp") / ("Orvanel-" + std::to_string(::getuid()));
    ::setenv("XDG_RUNTIME_DIR", (dir / "gone").c_str(), 1);
    EXPECT_EQ(os::InstanceLock::defaultRuntimeFolder("Orvanel"), fallback);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(os::InstanceLock::defaultRuntimeFolder("Orvanel"), fallback);
    os::InstanceLock lock = os::InstanceLock::acquire("OrvanelTest" + std::to_string(::getpid()));
    EXPECT_TRUE(lock.adquirido()) << lock.error();
    struct stat st {};
    ASSERT_EQ(::stat(lock.file().parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    std::filesystem::path folder = lock.file().parent_path();
    lock = os::InstanceLock::acquire("x", dir / "missing");  // releases the lock
    std::filesystem::remove_all(folder);

    // A fallback folder someone left open to others is not trusted.
    std::string name = "OrvanelOpen" + std::to_string(::getpid());
    auto open = os::InstanceLock::defaultRuntimeFolder(name);
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    EXPECT_EQ(os::InstanceLock::acquire(name).estado(), os::InstanceLock::Estado::Error);
    std::filesystem::remove_all(open);
    if (!saved.empty()) ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

}  // namespace
