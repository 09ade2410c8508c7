// What the tests of a receipt's certificates, PDFs and mail share: the stored receipt 1-10 numbered
// 1234 in view mode, with a report folder of its own (the certificate templates titled by their
// regime, so that a print job tells which one printed), a printer program that keeps each job and
// its arguments, GLO_Path in a scratch folder, the withholding books and codes, and certificates.
#pragma once

#include "reports/Reportes.h"
#include "tests/support/Scratch.h"
#include "tests/treasury/receipt/Recibos.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace recibostest {

namespace fs = std::filesystem;

class CertificadosRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        tmp_ = prueba::scratchFolder("recibo-certificados");
        impresos_ = tmp_ / "impresos";
        raiz_ = tmp_ / "raiz";
        plantillas_ = tmp_ / "plantillas";
        fs::create_directories(impresos_);
        fs::copy(reports::carpetaReportesPorDefecto(), plantillas_, fs::copy_options::recursive);
        // Each certificate template shows its own name, so that a job tells which one printed.
        const std::string pagina = prueba::readFile(plantillas_ / "CertificadoRetencion.inc");
        const std::size_t fin = pagina.rfind("end");
        for (const char* regimen : {"B4396", "G2784"})
            prueba::writeFile(plantillas_ / ("Certif" + std::string(regimen) + ".rpt"),
                              "report \"Certificado de Retención\"\n" + pagina.substr(0, fin) +
                                  "  text 0 80mm \"PLANTILLA " + regimen + "\" width=60mm\n" +
                                  pagina.substr(fin));
        prueba::writeScript(tmp_ / "lp", "echo \"$*\" >> '" + (tmp_ / "lp.log").string() +
                                             "'\nfor a; do f=\"$a\"; done\nn=$(ls '" + impresos_.string() +
                                             "' | wc -l)\ncp \"$f\" '" + impresos_.string() + "/'$n.pdf\n");
        reportes_ = std::make_unique<reports::Reportes>(s());
        reportes_->CarpetaSalida = tmp_ / "salida";
        reportes_->ProgramaImpresion = (tmp_ / "lp").string();
        reportes_->GLO_PathReportes = plantillas_.string() + "/";
        s().GLO_Path = raiz_.string();
        s().GLO_Empresa = "Acopios del Sur S.A.";
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('RB', 'Ret. IIBB'), ('RJ', 'Ret. "
            "Ganancias'), ('RH', 'Ret. IVA')");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROIMPRESO) VALUES ('RB', "
            "1, "
            "'X', 0), ('RJ', 1, 'X', 0), ('RH', 1, 'X', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_COPIAS) VALUES "
            "('RB', "
            "'B4396', 'IIBB', 3), ('RJ', 'G2784', 'Ganancias', 0)");
        for (std::int32_t id : {77, 78, 79, 80}) certificado(id, "Agro Norte S.A.");
    }

    // The receipt 1-10, number 1234, in view mode with the test's report output.
    void ver(const std::function<void(IEMFRMRecibos&)>& usuario) {
        abrir(4, [&](IEMFRMRecibos& f) {
            f.Reportes = reportes_.get();
            f.NumeroCaratula = f.GL_Cla_CAR_CARATULA;
            f.SucursalRecibo = 1;
            f.NumeroRecibo = 1234;
            f.FintRecibo.setValue("1234");
            usuario(f);
            f.clickControl(f.ScmdSalir);
        });
    }
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // A withholding row of the grid: id, type, regime, a base, applied amount and certificate number.
    static void retencion(IEMFRMRecibos& f, int fila, const std::string& id, const std::string& tipo,
                          const std::string& codigo, const std::string& aplicada, const std::string& numero) {
        if (f.SsprRetenciones.maxRows() < fila) f.SsprRetenciones.setMaxRows(fila);
        f.SsprRetenciones.setValue(fila, 1, id);
        f.SsprRetenciones.setValue(fila, 2, tipo);
        f.SsprRetenciones.setValue(fila, 3, codigo);
        f.SsprRetenciones.setValue(fila, 12, "1000");  // the base, the one cell the user types
        f.SsprRetenciones.setValue(fila, 13, aplicada);
        f.SsprRetenciones.setValue(fila, 15, numero);
    }
    void certificado(std::int32_t id, const std::string& razon) {
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", std::int16_t{1}},
                      {"PRR_IDCERTIFICADO", id},
                      {"PRR_RAZONCERTIFICADO", razon},
                      {"PRR_CODCOMRETENCION", "B4396"}});
    }
    void abreviatura(const std::string& prefijo) {
        if (admin->execute("UPDATE PARAMETROSGRALES SET PAR_ABREVIATURAZIP = ? WHERE PAR_REGISTRO = 1",
                           {db::Value(prefijo)}) == 0)
            admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_ABREVIATURAZIP) VALUES (1, ?)",
                           {db::Value(prefijo)});
    }
    int ultimoImpreso(const std::string& libro) {
        const db::Value v = admin->scalar(
            "SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = 1",
            {db::Value(libro)});
        return v.isNull() ? 0 : v.toInt32();
    }
    // The certificate jobs sent to the printer, in order, as "template copies" (the receipt's left out).
    std::vector<std::string> trabajos() const {
        std::vector<std::string> out;
        const fs::path log = tmp_ / "lp.log";
        if (!fs::exists(log)) return out;
        const std::string texto = prueba::readFile(log);
        const std::regex copias(R"(^-n (\d+) )");
        const std::regex plantilla(R"(PLANTILLA (B4396|G2784))");
        std::size_t i = 0, inicio = 0;
        for (std::size_t fin; (fin = texto.find('\n', inicio)) != std::string::npos; inicio = fin + 1, ++i) {
            const std::string linea = texto.substr(inicio, fin - inicio);
            const std::string pdf = prueba::pdfText(impresos_ / (std::to_string(i) + ".pdf"));
            std::smatch n, p;
            if (std::regex_search(linea, n, copias) && std::regex_search(pdf, p, plantilla))
                out.push_back(p[1].str() + " " + n[1].str());
        }
        return out;
    }
    std::vector<fs::path> impresos() const { return archivos(impresos_); }
    // The text of every job printed, in order.
    std::vector<std::string> textosImpresos() const {
        std::vector<std::string> out;
        for (const fs::path& p : impresos()) out.push_back(prueba::pdfText(p));
        return out;
    }
    void limpiarImpresos() {
        for (const fs::path& p : impresos()) fs::remove(p);
        fs::remove(tmp_ / "lp.log");
    }
    // The files of a folder that are not hidden, by name.
    static std::vector<fs::path> archivos(const fs::path& carpeta) {
        std::vector<fs::path> out;
        if (!fs::exists(carpeta)) return out;
        for (const auto& e : fs::directory_iterator(carpeta))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path tmp_, impresos_, raiz_, plantillas_;
    std::unique_ptr<reports::Reportes> reportes_;
};

}  // namespace recibostest
