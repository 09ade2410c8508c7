// What the tests of a treasury document's certificates, PDFs and mail share (the receipt, the payment
// order): a report folder of their own (the certificate templates titled by their regime, so that a
// print job tells which one printed), a printer program that keeps each job and its arguments, GLO_Path
// in a scratch folder, the withholding books and codes, the certificates' rows, and the archive of a
// mail caught by the SMTP sink.
//
//   tesoreriatest::SalidasCertificados salidas(s(), *admin, "orden-pago-certificados");
//   f.Reportes = salidas.reportes.get();  ...  EXPECT_EQ(salidas.trabajos(), {"B4396 3"});
#pragma once

#include "platform/archive/Zip.h"
#include "platform/ui/Grid.h"
#include "reports/Reportes.h"
#include "support/SmtpSink.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace tesoreriatest {

struct SalidasCertificados {
    SalidasCertificados(data::Session& s, db::Connection& admin, const std::string& nombre)
        : tmp(prueba::scratchFolder(nombre)),
          impresosDir(tmp / "impresos"),
          raiz(tmp / "raiz"),
          plantillas(tmp / "plantillas"),
          admin_(admin) {
        namespace fs = std::filesystem;
        fs::create_directories(impresosDir);
        fs::copy(reports::carpetaReportesPorDefecto(), plantillas, fs::copy_options::recursive);
        // Each certificate template shows its own name, so that a job tells which one printed.
        const std::string pagina = prueba::readFile(plantillas / "CertificadoRetencion.inc");
        const std::size_t fin = pagina.rfind("end");
        for (const char* regimen : {"B4396", "G2784"})
            prueba::writeFile(plantillas / ("Certif" + std::string(regimen) + ".rpt"),
                              "report \"Certificado de Retención\"\n" + pagina.substr(0, fin) +
                                  "  text 0 80mm \"PLANTILLA " + regimen + "\" width=60mm\n" +
                                  pagina.substr(fin));
        prueba::writeScript(tmp / "lp", "echo \"$*\" >> '" + (tmp / "lp.log").string() +
                                            "'\nfor a; do f=\"$a\"; done\nn=$(ls '" + impresosDir.string() +
                                            "' | wc -l)\ncp \"$f\" '" + impresosDir.string() + "/'$n.pdf\n");
        reportes = std::make_unique<reports::Reportes>(s);
        reportes->CarpetaSalida = tmp / "salida";
        reportes->ProgramaImpresion = (tmp / "lp").string();
        reportes->GLO_PathReportes = plantillas.string() + "/";
        s.GLO_Path = raiz.string();
        s.GLO_Empresa = "Acopios del Sur S.A.";
        admin.execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('RB', 'Ret. IIBB'), ('RJ', 'Ret. "
            "Ganancias'), ('RH', 'Ret. IVA')");
        admin.execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROIMPRESO) VALUES ('RB', "
            "1, "
            "'X', 0), ('RJ', 1, 'X', 0), ('RH', 1, 'X', 0)");
        admin.execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_COPIAS) VALUES "
            "('RB', "
            "'B4396', 'IIBB', 3), ('RJ', 'G2784', 'Ganancias', 0)");
    }

    // A withholding row as the grid holds it: id, type, regime, applied amount and certificate number.
    struct Retencion {
        std::string id, tipo, codigo, aplicada, numero;
    };
    // The row typed in the withholdings grid (with a base, the one cell the user types).
    static void retencion(ui::Grid& g, int fila, const Retencion& r) {
        if (g.maxRows() < fila) g.setMaxRows(fila);
        g.setValue(fila, 1, r.id);
        g.setValue(fila, 2, r.tipo);
        g.setValue(fila, 3, r.codigo);
        g.setValue(fila, 12, "1000");
        g.setValue(fila, 13, r.aplicada);
        g.setValue(fila, 15, r.numero);
    }
    // The certificate `id` of branch 1, issued to `razon`.
    void certificado(std::int32_t id, const std::string& razon) {
        prueba::fila(admin_, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", std::int16_t{1}},
                      {"PRR_IDCERTIFICADO", id},
                      {"PRR_RAZONCERTIFICADO", razon},
                      {"PRR_CODCOMRETENCION", "B4396"}});
    }
    // The installation's prefix of exported files.
    void abreviatura(const std::string& prefijo) {
        if (admin_.execute("UPDATE PARAMETROSGRALES SET PAR_ABREVIATURAZIP = ? WHERE PAR_REGISTRO = 1",
                           {db::Value(prefijo)}) == 0)
            admin_.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_ABREVIATURAZIP) VALUES (1, ?)",
                           {db::Value(prefijo)});
    }
    int ultimoImpreso(const std::string& libro) {
        const db::Value v = admin_.scalar(
            "SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = 1",
            {db::Value(libro)});
        return v.isNull() ? 0 : v.toInt32();
    }
    // The certificate jobs sent to the printer, in order, as "template copies" (the document's left out).
    std::vector<std::string> trabajos() const {
        std::vector<std::string> out;
        const std::filesystem::path log = tmp / "lp.log";
        if (!std::filesystem::exists(log)) return out;
        const std::string texto = prueba::readFile(log);
        const std::regex copias(R"(^-n (\d+) )");
        const std::regex plantilla(R"(PLANTILLA (B4396|G2784))");
        std::size_t i = 0, inicio = 0;
        for (std::size_t fin; (fin = texto.find('\n', inicio)) != std::string::npos; inicio = fin + 1, ++i) {
            const std::string linea = texto.substr(inicio, fin - inicio);
            const std::string pdf = prueba::pdfText(impresosDir / (std::to_string(i) + ".pdf"));
            std::smatch n, p;
            if (std::regex_search(linea, n, copias) && std::regex_search(pdf, p, plantilla))
                out.push_back(p[1].str() + " " + n[1].str());
        }
        return out;
    }
    std::vector<std::filesystem::path> impresos() const { return archivos(impresosDir); }
    // The text of every job printed, in order.
    std::vector<std::string> textosImpresos() const {
        std::vector<std::string> out;
        for (const std::filesystem::path& p : impresos()) out.push_back(prueba::pdfText(p));
        return out;
    }
    void limpiarImpresos() const {
        for (const std::filesystem::path& p : impresos()) std::filesystem::remove(p);
        std::filesystem::remove(tmp / "lp.log");
    }
    // The files of a folder that are not hidden, by name.
    static std::vector<std::filesystem::path> archivos(const std::filesystem::path& carpeta) {
        std::vector<std::filesystem::path> out;
        if (!std::filesystem::exists(carpeta)) return out;
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A mail's attachment (the second part of its MIME text): its file name and the archive's entries
    // with the text of each PDF.
    std::pair<std::string, std::map<std::string, std::string>> adjunto(const std::string& mail,
                                                                       std::size_t n) const {
        const testnet::MimePart mime = testnet::parseMime(mail);
        EXPECT_EQ(mime.parts.size(), 2u);
        if (mime.parts.size() < 2) return {};
        const std::filesystem::path zip = tmp / ("adjunto" + std::to_string(n) + ".zip");
        prueba::writeFile(zip, mime.parts[1].decoded());
        std::map<std::string, std::string> entradas;
        for (const archive::ZipEntry& e : archive::listZip(zip)) {
            const std::filesystem::path pdf = tmp / "entrada.pdf";
            prueba::writeFile(pdf, archive::readZipEntry(zip, e.name));
            entradas[e.name] = prueba::pdfText(pdf);
        }
        return {mime.parts[1].param("Content-Disposition", "filename"), entradas};
    }

    std::filesystem::path tmp, impresosDir, raiz, plantillas;
    std::unique_ptr<reports::Reportes> reportes;

  private:
    db::Connection& admin_;
};

}  // namespace tesoreriatest
