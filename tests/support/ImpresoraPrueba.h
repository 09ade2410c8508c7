// A printer for the tests that print: a print program that keeps every job's PDF in a folder of its
// own (each under a name of its own, so that stations printing at once keep all their jobs), and the
// report output of a session that prints on it. Header-only: the test links the reports library.
//
//   prueba::ImpresoraPrueba impresora(s(), "recibo-impresion");
//   f.Reportes = &impresora.reportes;  ...  EXPECT_EQ(impresora.impresos().size(), 1u);
#pragma once

#include "reports/Reportes.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace prueba {

struct ImpresoraPrueba {
    ImpresoraPrueba(data::Session& s, const std::string& nombre)
        : carpeta(scratchFolder(nombre)), trabajos(carpeta / "impresos"), reportes(s) {
        std::filesystem::create_directories(trabajos);
        writeScript(carpeta / "lp", "for a; do f=\"$a\"; done\ncp \"$f\" \"$(mktemp -p '" +
                                        trabajos.string() + "' --suffix=.pdf)\"\n");
        reportes.CarpetaSalida = carpeta / "salida";
        reportes.ProgramaImpresion = (carpeta / "lp").string();
    }
    // The jobs printed so far, in no particular order.
    std::vector<std::filesystem::path> impresos() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(trabajos)) out.push_back(e.path());
        return out;
    }
    void vaciar() const {
        for (const std::filesystem::path& p : impresos()) std::filesystem::remove(p);
    }

    std::filesystem::path carpeta, trabajos;
    reports::Reportes reportes;
};

}  // namespace prueba
