#pragma once
// "Envío de Nota Amigable de Reclamo de Deuda": a friendly note to one account listing the open
// instalments the user picked (through the instalment selection), staged in the computer's work
// rows, printed from them to a PDF and mailed to the account's "NOTA_MODELO" recipients. Each account
// and run gets its own file in a folder of this station and run, so no note is overwritten by, or
// mailed as, another account's or another station's.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "reports/Reportes.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <memory>
#include <string>

namespace accounts {

class MFRMNotaAmigableDeReclamoDeuda : public forms::Formulario {
  public:
    enum Columna {
        ColComprobante = 1,
        ColVencimiento,
        ColTotal,
        ColCancelado,
        ColSaldo,
        Columnas = ColSaldo
    };

    explicit MFRMNotaAmigableDeReclamoDeuda(data::Session& s);
    ~MFRMNotaAmigableDeReclamoDeuda() override;

    bool PrimeraActivacion = false;
    // The report output (tests set theirs); the form makes its own when none is given.
    reports::Reportes* Reportes = nullptr;

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SfrmFondo, "MLBLCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SfrmFondo, "FTXTNombre");
    ui::Button& SCMDAyudaCuenta = addTo<ui::Button>(SfrmFondo, "SCMDAyudaCuenta");
    ui::Label& MLBLContacto = addTo<ui::Label>(SfrmFondo, "MLBLContacto");
    ui::TextBox& FTXTContacto = addTo<ui::TextBox>(SfrmFondo, "FTXTContacto");
    ui::MemoBox& FPMEPara = addTo<ui::MemoBox>(SfrmFondo, "FPMEPara");
    ui::Label& MLBLFecha = addTo<ui::Label>(SfrmFondo, "MLBLFecha");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SfrmFondo, "FPDTFecha");
    ui::Label& MLBLCodigoReferencia = addTo<ui::Label>(SfrmFondo, "MLBLCodigoReferencia");
    ui::TextBox& FTXTCodigoReferenciaNota = addTo<ui::TextBox>(SfrmFondo, "FTXTCodigoReferenciaNota");
    ui::Grid& FSPRVencimientosAReclamar = addTo<ui::Grid>(SfrmFondo, "FSPRVencimientosAReclamar");
    ui::Label& MLBLTotales = addTo<ui::Label>(SfrmFondo, "MLBLTotales");
    ui::DecimalBox& FPDSTotal = addTo<ui::DecimalBox>(SfrmFondo, "FPDSTotal", 2);
    ui::DecimalBox& FPDSCancelado = addTo<ui::DecimalBox>(SfrmFondo, "FPDSCancelado", 2);
    ui::DecimalBox& FPDSSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FPDSSaldo", 2);
    ui::Button& SCMDComprobantes = add<ui::Button>("SCMDComprobantes");
    ui::Button& SCMDEnviar = add<ui::Button>("SCMDEnviar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    void SCMDAyudaCuenta_Click();
    void SCMDComprobantes_Click();
    void SCMDEnviar_Click();
    void SCMDSalir_Click();

    // The account chosen (0 when none).
    std::int16_t UenCuenta() const { return uen_; }
    std::int32_t CodigoCuenta() const { return cuenta_; }
    // The attachment of the last send (its folder is gone once the send ended).
    const std::string& ArchivoNota() const { return archivo_; }

  private:
    void Form_Activate();
    void Cerrar();
    void Totales();
    // The computer's work rows, in one transaction: all of them or none.
    bool GrabarVencimientos();
    std::string CuerpoNota() const;
    reports::Reportes& reportes();

    data::Session& s_;
    std::string modoAnterior_;
    std::int16_t uen_ = 0;
    std::int32_t cuenta_ = 0;
    std::string nombre_;
    std::string archivo_;
    reports::ReportesFormulario reportesPropios_;
};

}  // namespace accounts
