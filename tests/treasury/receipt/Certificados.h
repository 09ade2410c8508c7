// What the tests of a receipt's certificates, PDFs and mail share: the stored receipt 1-10 numbered
// 1234 in view mode, with the certificates' outputs of tests/treasury/SalidasCertificados.h and the
// certificates 77 to 80.
#pragma once

#include "tests/treasury/SalidasCertificados.h"
#include "tests/treasury/receipt/Recibos.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace recibostest {

namespace fs = std::filesystem;

class CertificadosRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        salidas_ = std::make_unique<tesoreriatest::SalidasCertificados>(s(), *admin, "recibo-certificados");
        tmp_ = salidas_->tmp;
        raiz_ = salidas_->raiz;
        plantillas_ = salidas_->plantillas;
        for (std::int32_t id : {77, 78, 79, 80}) certificado(id, "Agro Norte S.A.");
    }

    // The receipt 1-10, number 1234, in view mode with the test's report output.
    void ver(const std::function<void(IEMFRMRecibos&)>& usuario) {
        abrir(4, [&](IEMFRMRecibos& f) {
            f.Reportes = salidas_->reportes.get();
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
        tesoreriatest::SalidasCertificados::retencion(f.SsprRetenciones, fila,
                                                      {id, tipo, codigo, aplicada, numero});
    }
    void certificado(std::int32_t id, const std::string& razon) { salidas_->certificado(id, razon); }
    void abreviatura(const std::string& prefijo) { salidas_->abreviatura(prefijo); }
    int ultimoImpreso(const std::string& libro) { return salidas_->ultimoImpreso(libro); }
    std::vector<std::string> trabajos() const { return salidas_->trabajos(); }
    std::vector<fs::path> impresos() const { return salidas_->impresos(); }
    std::vector<std::string> textosImpresos() const { return salidas_->textosImpresos(); }
    void limpiarImpresos() { salidas_->limpiarImpresos(); }
    static std::vector<fs::path> archivos(const fs::path& carpeta) {
        return tesoreriatest::SalidasCertificados::archivos(carpeta);
    }

    std::unique_ptr<tesoreriatest::SalidasCertificados> salidas_;
    fs::path tmp_, raiz_, plantillas_;
};

}  // namespace recibostest
