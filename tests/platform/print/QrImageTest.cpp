// The QR picture read back by a real decoder.
#include "platform/print/QrImage.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The file has to hold a JPEG that a decoder reads, with mode 0600 exactly: a bit for the group or
// an execute bit fails the comparison.
TEST(QrImage, DecodesToItsTextAtTheVoucherSettingsAndReplacesTheFile) {
    auto dir = prueba::scratchFolder("qr");
    auto file = dir / "QR_20111111112_NC00030000004.jpg";
    const std::string text = "https://www.afip.gob.ar/fe/qr/?p=eyJ2ZXIiOjEsImZlY2hhIjoiMjAyNC0wMy0wMSJ9";
    print::writeQrJpeg(file, text, {6, 5, 0});
    EXPECT_EQ(prueba::qrText(file), text);
    EXPECT_EQ(prueba::readFile(file).substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Same path, shorter text: reading "otro" back shows the second picture took the place of the
    // first one.
    print::writeQrJpeg(file, "otro", {2, 4, 100});
    EXPECT_EQ(prueba::qrText(file), "otro");
    EXPECT_THROW(print::writeQrJpeg(dir / "falta" / "qr.jpg", text), print::QrImageError);
}

}  // namespace
