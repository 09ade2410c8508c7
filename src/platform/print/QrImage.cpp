/*
 * Encodes a text as a QR matrix, enlarges it into a grey pixel buffer with a white border,
 * compresses that in memory and writes the result in one go. Since the JPEG is complete before the
 * file is touched, an encoding failure leaves an existing file as it was. Library failures and
 * system errors from the write come out as QrImageError.
 */
#include "platform/print/QrImage.h"

#include "platform/os/Files.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>
#include <memory>
#include <qrencode.h>
#include <system_error>
#include <vector>

namespace print {

namespace {

struct QrFree {
    void operator()(QRcode* q) const { QRcode_free(q); }
};

// mgr has to stay the first member: libjpeg hands back a pointer to it, and jpegFail casts that to
// the whole struct.
struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default one ends the process. The jump
// goes back to the setjmp in encodeJpeg, which throws from there, outside the C library's frames.
void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// The grey-level JPEG of a square picture `side` pixels wide.
std::string encodeJpeg(const std::vector<unsigned char>& pixels, int side, int quality) {
    jpeg_compress_struct info;
    JpegErrors err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(out);
        throw QrImageError("No se pudo generar la imagen JPEG del código QR");
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(side);
    info.image_height = static_cast<JDIMENSION>(side);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<unsigned char*>(pixels.data()) + info.next_scanline * static_cast<std::size_t>(side);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress. The string is also
    // created after the last call that can jump, so no jump skips its destructor.
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

}  // namespace

void writeQrJpeg(const std::filesystem::path& file, const std::string& text,
                 const QrImageSettings& settings) {
    std::unique_ptr<QRcode, QrFree> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
    if (!code) throw QrImageError("El texto no cabe en un código QR");
    const int module = std::clamp(settings.moduleSize, 1, 64);
    const int margin = std::clamp(settings.margin, 0, 64);
    const int quality = settings.quality <= 0 ? kDefaultJpegQuality : std::min(settings.quality, 100);
    const int modules = code->width + 2 * margin;
    // A 21-module code with the default settings gives (21 + 10) * 6 = 186 pixels. With the
    // clamps, even the largest code of 177 modules stays at 19520, within libjpeg's size limit.
    const int side = modules * module;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * side, 255);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1)) continue;  // bit 0: a dark module
            for (int dy = 0; dy < module; ++dy) {
                // With the default settings the top-left module fills pixels 30 to 35 of rows 30
                // to 35.
                auto* row = pixels.data() + static_cast<std::size_t>((margin + y) * module + dy) * side;
                std::fill_n(row + (margin + x) * module, module, 0);
            }
        }
    try {
        // A QrImageError from encodeJpeg is not a system_error, so it passes the handler with its
        // own message.
        os::writeFileAtomic(file, encodeJpeg(pixels, side, quality), 0600);
    } catch (const std::system_error& e) {
        throw QrImageError("No se pudo escribir la imagen del código QR " + file.string() + ": " + e.what());
    }
}

}  // namespace print
