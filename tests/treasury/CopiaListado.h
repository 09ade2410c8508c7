// What the print tests of the treasury documents share: a printer that keeps each job under its number
// (so that the jobs' order shows), the rows of a carátula's listing copy, a grid row typed cell by
// cell, the copy's values as the tests compare them, and two stations running one thing at once.
//
//   tesoreriatest::ImpresoraNumerada impresora(s(), "recibo-impresion");
//   f.Reportes = &impresora.reportes;  ...  EXPECT_EQ(impresora.impresos().size(), 2u);
#pragma once

#include "reports/Reportes.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Scratch.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tesoreriatest {

struct ImpresoraNumerada {
    ImpresoraNumerada(data::Session& s, const std::string& nombre)
        : carpeta(prueba::scratchFolder(nombre)), trabajos(carpeta / "impresos"), reportes(s) {
        std::filesystem::create_directories(trabajos);
        prueba::writeScript(carpeta / "lp", "for a; do f=\"$a\"; done\nn=$(ls '" + trabajos.string() +
                                                "' | wc -l)\ncp \"$f\" '" + trabajos.string() + "/'$n.pdf\n");
        reportes.CarpetaSalida = carpeta / "salida";
        reportes.ProgramaImpresion = (carpeta / "lp").string();
    }
    // The jobs printed so far, in their order.
    std::vector<std::filesystem::path> impresos() const {
        std::vector<std::filesystem::path> out;
        for (std::size_t n = 0;; ++n) {
            const std::filesystem::path p = trabajos / (std::to_string(n) + ".pdf");
            if (!std::filesystem::exists(p)) return out;
            out.push_back(p);
        }
    }
    void vaciar() const {
        for (const auto& e : std::filesystem::directory_iterator(trabajos)) std::filesystem::remove(e.path());
    }

    std::filesystem::path carpeta, trabajos;
    reports::Reportes reportes;
};

// The rows of every listing copy: headers, lines and values.
inline int FilasCopia(db::Connection& c) {
    int n = 0;
    for (const char* tabla : {"LST_CARATULAS", "LST_CARATULASIMPDET", "LST_CARATULASVAL"})
        n += c.scalar(std::string("SELECT COUNT(*) FROM ") + tabla).toInt32();
    return n;
}

// A value of the copy as text ("<null>" for Null); an amount (0 for Null).
inline std::string TextoCopia(const db::Value& v) {
    return v.isNull() ? "<null>" : v.toText();
}
inline db::Currency MontoCopia(const db::Value& v) {
    return v.isNull() ? db::Currency{} : v.toCurrency();
}

// Cells of grid row `r` (the grid grown to it when shorter).
inline void FilaGrilla(ui::Grid& g, int r, const std::vector<std::pair<int, std::string>>& celdas) {
    if (g.maxRows() < r) g.setMaxRows(r);
    for (const auto& [c, v] : celdas) g.setValue(r, c, v);
}

// `estacion(i, salida)` in two processes at once (i 0 and 1): each calls `salida()` once it is ready, which
// waits until both are let go together; each process's answer is its exit status, given back in order
// (1 for an exception, -1 for a process that did not exit).
inline std::vector<int> SalidasDosEstaciones(
    const std::function<int(int, const std::function<void()>&)>& estacion) {
    prueba::Pipe tubo;
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = fork();
        if (hijos[i] < 0) return {-1, -1};
        if (hijos[i] != 0) continue;
        const auto salida = [&] {
            if (tubo.receive() != 'G') _exit(3);
        };
        int rc = 0;
        try {
            rc = estacion(i, salida);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station %d: %s\n", i, ex.what());
            rc = 1;
        }
        _exit(rc);
    }
    for (int i = 0; i < 2; ++i) tubo.send('G');
    std::vector<int> salidas;
    for (pid_t h : hijos) {
        const int status = prueba::terminarEstacion(h);
        salidas.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return salidas;
}

// The same, each process's exit status checked to be 0 (sound).
inline void EnDosEstaciones(const std::function<int(int, const std::function<void()>&)>& estacion) {
    for (int salida : SalidasDosEstaciones(estacion)) EXPECT_EQ(salida, 0) << "exit " << salida;
}

}  // namespace tesoreriatest
