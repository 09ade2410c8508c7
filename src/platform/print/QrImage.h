#pragma once
// A QR code as a JPEG file (the voucher's AFIP code, printed on the voucher): the matrix by
// libqrencode, the picture by libjpeg, in grey levels.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace print {

struct QrImageSettings {
    int moduleSize = 6;  // pixels per module
    int margin = 5;      // quiet zone, in modules
    int quality = 0;     // JPEG quality 1 to 100; 0 = kDefaultJpegQuality
};
inline constexpr int kDefaultJpegQuality = 90;

class QrImageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the code of `text` (error correction level M) into `file`, replacing it, mode 0600.
// Throws QrImageError when the text cannot be encoded or the file cannot be written.
void writeQrJpeg(const std::filesystem::path& file, const std::string& text,
                 const QrImageSettings& settings = {});

}  // namespace print
