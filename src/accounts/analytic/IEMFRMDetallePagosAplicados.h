#pragma once
// "Detalle de Pagos Aplicados": one current-account instalment (its account, voucher and amounts, all
// shown only) and every payment applied to its voucher, of whatever instalment, with the paying
// document, the amount in the display currency and the exchange difference it settled on this
// instalment. The grid writes only the rows in view; "Consultar", a double click or Enter opens the
// paying receipt, payment order or canje read-only, and the grid comes back on the same page and row.
// The callers (the analytic query and the VAT-adjustment list) name the instalment by the FI_
// properties (AperturaDetallePagos). Nothing here writes to the database.
#include "accounts/analytic/ImportesCuota.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace accounts {

// The display-currency conversion of the dialog: an amount in currency X with original rate R shown
// in currency Y. Written once for the voucher total of the header and every payment of the grid.
struct ConversionMoneda {
    std::int16_t monedaPesos = 1;  // PAR_GEN_MONEDAPESOS
    db::Currency cambio{};         // the rate in FdblCambio
    bool cambioOriginal = false;   // "A Cambio Original": a foreign amount in pesos at its own rate
    // The day's rate of a currency (newest daily row on or before the general date; 1 without one).
    std::function<db::Currency(std::int16_t moneda)> cotizacionDia;

    // f: 1 for X = Y; from pesos 1 / the rate typed (1 when it is 0); between two foreign currencies
    // the day's rate of X over the rate typed (1 when it is 0); to pesos R at the original rate, else
    // the day's rate of X. A factor of 0 or less counts as 1.
    double Factor(std::int16_t x, db::Currency r, std::int16_t y) const;
    // amount × f, held to four decimals.
    db::Currency Convertir(db::Currency importe, std::int16_t x, db::Currency r, std::int16_t y) const;
};

class IEMFRMDetallePagosAplicados : public forms::Formulario {
  public:
    static constexpr int kFilasVisibles = 8;
    enum Columna {
        ColSucursal = 1,
        ColCaratula,
        ColImputacion,
        ColFecha,
        ColRecordCaratula,
        ColMovimiento,
        ColComprobante,
        ColACuota,
        ColPago,
        ColDifCot,
        Columnas = ColDifCot
    };

    explicit IEMFRMDetallePagosAplicados(data::Session& s);
    ~IEMFRMDetallePagosAplicados() override;

    std::uint8_t LOC_Accion = 0;
    bool primeractivacion = false;
    db::Value FI_TipoEntidad, FI_CodigoSuc, FI_CodigoMae, FI_CodigoCtaCte, FI_TipoCbante, FI_CodigoCbante,
        FI_LetraCbante, FI_PuntoVentaCbante, FI_NumeroCbante, FI_FechaCbante, FI_AfectacionCbante,
        FI_CuotaCbante, FI_AgrupacionCtaCte, FI_DetalleCuota, FI_MonedaCuota, FI_CambioCuota;
    db::Currency FI_TotalCuota{}, FI_Cambio{};
    std::int16_t FI_EnMoneda = 0;
    bool FI_ACambioOriginal = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& Ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "Ftxtprimerfoco");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SfrmFondo, "MLBLCuenta");
    ui::IntegerBox& FintUenCuenta = addTo<ui::IntegerBox>(SfrmFondo, "FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = addTo<ui::IntegerBox>(SfrmFondo, "FintCodigoCuenta");
    ui::TextBox& FtxtNombreCuenta = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreCuenta");
    ui::Label& MLBLAgrupacion = addTo<ui::Label>(SfrmFondo, "MLBLAgrupacion");
    ui::TextBox& FtxtNombreAgrupacion = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreAgrupacion");
    ui::Label& MLBLCodCbante = addTo<ui::Label>(SfrmFondo, "MLBLCodCbante");
    ui::MaskBox& FmskCodCbante = addTo<ui::MaskBox>(SfrmFondo, "FmskCodCbante", "AA.AAAAA");
    ui::TextBox& FtxtNombreCodCbante = addTo<ui::TextBox>(SfrmFondo, "FtxtNombreCodCbante");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SfrmFondo, "MLBLComprobante");
    ui::TextBox& FTXTComprobante = addTo<ui::TextBox>(SfrmFondo, "FTXTComprobante");
    ui::Label& MLBLFechaCbante = addTo<ui::Label>(SfrmFondo, "MLBLFechaCbante");
    ui::MaskBox& FmskFechaCbante = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaCbante", "##/##/####");
    ui::Label& MLBLAfectacion = addTo<ui::Label>(SfrmFondo, "MLBLAfectacion");
    ui::TextBox& FtxtAfectacion = addTo<ui::TextBox>(SfrmFondo, "FtxtAfectacion");
    ui::Label& MLBLCuota = addTo<ui::Label>(SfrmFondo, "MLBLCuota");
    ui::IntegerBox& FintCuota = addTo<ui::IntegerBox>(SfrmFondo, "FintCuota");
    ui::Label& MLBLDetalleCuota = addTo<ui::Label>(SfrmFondo, "MLBLDetalleCuota");
    ui::TextBox& FtxtDetalleCuota = addTo<ui::TextBox>(SfrmFondo, "FtxtDetalleCuota");
    ui::Label& MLBLTotalCuota = addTo<ui::Label>(SfrmFondo, "MLBLTotalCuota");
    ui::DecimalBox& FdblTotalCuota = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalCuota", 2);
    ui::Label& MLBLTotalComprobante = addTo<ui::Label>(SfrmFondo, "MLBLTotalComprobante");
    ui::DecimalBox& FdblTotalComprobante = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalComprobante", 2);
    ui::Frame& SfrmMoneda = addTo<ui::Frame>(SfrmFondo, "SfrmMoneda");
    ui::OptionButton& SOPTPesos = addTo<ui::OptionButton>(SfrmMoneda, "SOPTPesos");
    ui::OptionButton& SOPTDolares = addTo<ui::OptionButton>(SfrmMoneda, "SOPTDolares");
    ui::Label& MLBLCambio = addTo<ui::Label>(SfrmMoneda, "MLBLCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SfrmMoneda, "FdblCambio", 4);
    ui::CheckBox& SchkCambioOriginal = addTo<ui::CheckBox>(SfrmMoneda, "SchkCambioOriginal");
    ui::Grid& SsprTabla = addTo<ui::Grid>(SfrmFondo, "SsprTabla");
    ui::Label& MLBLTotalPagos = addTo<ui::Label>(SfrmFondo, "MLBLTotalPagos");
    ui::DecimalBox& FdblTotalPagos = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalPagos", 2);
    ui::Label& MLBLNetoDifCot = addTo<ui::Label>(SfrmFondo, "MLBLNetoDifCot");
    ui::DecimalBox& FdblNetoDifCot = addTo<ui::DecimalBox>(SfrmFondo, "FdblNetoDifCot", 2);
    ui::Label& MLBLSaldoGlobal = addTo<ui::Label>(SfrmFondo, "MLBLSaldoGlobal");
    ui::DecimalBox& FdblSaldoGlobal = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoGlobal", 2);
    ui::Button& scmdconsultar = add<ui::Button>("scmdconsultar");
    ui::Button& ScmdCerrar = add<ui::Button>("ScmdCerrar");

    // ---- the dialog's procedures, by their names
    void LlenarCampo(int campo, ui::Control& control);
    void CerrarCursores();
    void Ssprtabla_SalvaSpread();
    void Ssprtabla_AbrirDetalle();
    void Ssprtabla_LlenarSpread(bool reposicionar);
    void Ssprtabla_LlenarFila(int fila);
    void Ssprtabla_LlenarCelda(int fila, int columna);
    void Ssprtabla_TopChange(int anterior, int nueva);
    void Ssprtabla_CalcularTotales();

    // The payments of the voucher (GR_Det_Pagos); nullptr until the grid is first filled or after a
    // failed read. Stands on the highlighted row after a fill.
    forms::ResultadoGrilla* GR_Det_Pagos() const { return pagos_.get(); }
    forms::DefinicionTabla* tabla() const;
    // The conversion as the currency frame stands now.
    ConversionMoneda Conversion() const;
    // The display currency of the payments: pesos with SOPTPesos, else the dollar.
    std::int16_t MonedaPagos() const;
    // Grid rows written since the dialog opened (each written row reads its exchange difference).
    int FilasLlenadas = 0;

  private:
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void CargarEncabezado();
    void MarcoMoneda();
    void SOPTPesos_LostFocus();
    void SOPTDolares_LostFocus();
    void ScmdCerrar_Click();
    void Ssprtabla_GotFocus();
    void Ssprtabla_KeyDown(int& keyCode, int shift);
    void Ssprtabla_DblClick(int columna, int fila);
    void Ssprtabla_TopLeftChange(int anteriorIzq, int anteriorArriba, int nuevaIzq, int nuevaArriba);
    // Opens the paying document of the highlighted payment (none for other classes or a missing
    // carátula); false when there is no payment or the user may not open documents.
    bool AbrirDocumentoPago();
    // The voucher key of the FI_ properties, and with the dialog's instalment.
    treasury::ClaveComprobanteCtaCte ClaveCbante() const;
    treasury::ClaveComprobanteCtaCte ClaveCuota() const;
    // The current payment's amount in currency `y`.
    db::Currency ImportePago(const ConversionMoneda& conversion, std::int16_t y) const;
    void EscribirCelda(int fila, int columna, const std::string& valor, bool blanquearCero = false);
    void EscribirImporte(ui::DecimalBox& caja, db::Currency importe);

    data::Session& s_;
    std::unique_ptr<forms::ResultadoGrilla> pagos_;
    data::Recordset cuenta_, codigo_;
    db::Currency totalPagos_{}, totalComprobante_{};
};

// The opening of this dialog for one listed instalment (a row with the IECTASCTES columns) from a
// current-account grid in currency mode `modo`: the instalment's key and amounts as the FI_
// properties, the total converted at its own rate in "$", the caller as its caller.
forms::Apertura AperturaDetallePagos(data::Session& s, ui::Form& llamador, const db::RecordSet& cuota,
                                     ModoMoneda modo, std::int16_t monedaPesos, std::int16_t monedaDolares);

}  // namespace accounts
