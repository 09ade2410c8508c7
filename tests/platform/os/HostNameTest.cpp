#include "platform/os/HostName.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(HostName, IsUpperCasedOnceAndCut) {
    EXPECT_EQ(os::normalizarNombrePC("pc-ventas01"), "PC-VENTAS01");
    EXPECT_EQ(os::normalizarNombrePC(std::string("caja\0basura", 11)), "CAJA");
    EXPECT_EQ(os::normalizarNombrePC(std::string(300, 'a')), std::string(255, 'A'));
    char raw[256] = {};
    ASSERT_EQ(::gethostname(raw, sizeof raw - 1), 0);
    EXPECT_EQ(os::ObtenerNombrePC(), os::normalizarNombrePC(raw));
}

TEST(HostName, BlankOrEmptyNamesAreRefused) {
    EXPECT_TRUE(os::NombrePCValido("PC-VENTAS01"));
    EXPECT_FALSE(os::NombrePCValido("PC VENTAS"));
    EXPECT_FALSE(os::NombrePCValido(" PC"));
    EXPECT_FALSE(os::NombrePCValido(""));
}

}  // namespace
