#pragma once
// "Gastos a Explotaciones Propias": spreads the amount of one accounting-grid row of the calling
// document over own-farm accounts. The user picks the internal voucher code, the entry's UEN, an
// own-farm account with one of its subaccounts (exploitations), an expense concept (rubro and
// article), an observation and an amount, and adds the share to the grid; "Aceptar" replaces the
// row's lines of the list the caller handed over by the grid's rows once they add up to the amount.
// It writes nothing to the database.
//
// The calling protocol (the received voucher, the canje and the manual journal entry alike): create
// it on the document's own list, set the properties below and FtxtImputacion, showModal, read
// `parestado`, drop it. MostrarDistribucionEP does exactly that.
#include "data/Recordset.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// The grid's columns (column i holds field i + 1 of a distribution line).
namespace colep {
inline constexpr int Cuenta = 1, Subcuenta = 2, ImputacionSubcuenta = 3, Comprobante = 4, Concepto = 5,
                     ImputacionConcepto = 6, Importe = 7, TipoComp = 8, CodigoComp = 9, Uen = 10,
                     CodigoCuenta = 11, Rubro = 12, Articulo = 13, Agrupacion = 14, Observaciones = 15,
                     UenAsto = 16;
inline constexpr int kColumnas = 16;
}  // namespace colep

class MFRMFacturaVariosEPDetalle : public forms::Formulario {
  public:
    // `lineas`: the calling document's own distribution list, which "Aceptar" changes.
    MFRMFacturaVariosEPDetalle(data::Session& s, std::vector<data::DistribucionEP>& lineas);
    ~MFRMFacturaVariosEPDetalle() override;

    // Set by the caller before showing it.
    std::uint8_t Action = 1;  // 3 and 4 make it read-only
    bool primeractivacion = true;
    std::int16_t parClaseMovimiento = 0;
    std::int16_t parOrigenMovimiento = 0;  // 1 received voucher, 2 canje, 3 journal entry, 4 DFL/CFL
    std::string parafectacion;             // the row's side: "D" or "H"
    std::string parImputacion;             // the row's ledger account, internal 35-character form
    db::Currency parImporteADistribuir;    // the row's amount
    std::int32_t parI = 0;                 // the row's number: key of its lines
    std::string ParComprobante;            // the calling document as text
    std::string parCuentaFC;               // the document's account: UEN-account-name ("" from an entry)
    // Read after it hides: "S" Salir, "N" accepted with an empty grid, "G" accepted with rows.
    std::string parestado;

    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblComprobante = add<ui::Label>("MlblComprobante");
    ui::ComboBox& MCBXComprobante = add<ui::ComboBox>("MCBXComprobante");
    ui::Label& MlblUen = add<ui::Label>("MlblUen");
    ui::ComboBox& MCBXUen = add<ui::ComboBox>("MCBXUen");
    ui::Label& MlblCuenta = add<ui::Label>("MlblCuenta");
    ui::IntegerBox& FintUenCuenta = add<ui::IntegerBox>("FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = add<ui::IntegerBox>("FintCodigoCuenta");
    ui::Button& ScmdAyuCuenta = add<ui::Button>("ScmdAyuCuenta");
    ui::TextBox& FtxtNombreCuenta = add<ui::TextBox>("FtxtNombreCuenta");
    ui::Label& MlblAgrupacion = add<ui::Label>("MlblAgrupacion");
    ui::ComboBox& MCBXAgrupacion = add<ui::ComboBox>("MCBXAgrupacion");
    ui::Label& MlblArticulo = add<ui::Label>("MlblArticulo");
    ui::TextBox& FTXTRubro = add<ui::TextBox>("FTXTRubro");
    ui::IntegerBox& FPLIArticulo = add<ui::IntegerBox>("FPLIArticulo");
    ui::Button& ScmdAyuArticulos = add<ui::Button>("ScmdAyuArticulos");
    ui::TextBox& FtxtNombreArt = add<ui::TextBox>("FtxtNombreArt");
    ui::Button& ScmdObservaciones = add<ui::Button>("ScmdObservaciones");
    ui::MemoBox& FPMEObservaciones = add<ui::MemoBox>("FPMEObservaciones");
    ui::Button& ScmdImporte = add<ui::Button>("ScmdImporte");
    ui::DecimalBox& FdblImporte = add<ui::DecimalBox>("FdblImporte", 2);
    ui::Button& ScmdAgregarTabla = add<ui::Button>("ScmdAgregarTabla");
    ui::Button& ScmdBorrarTabla = add<ui::Button>("ScmdBorrarTabla");
    ui::Grid& SsprDCContabilidad = add<ui::Grid>("SsprDCContabilidad");
    ui::Label& MlblImporteADistribuir = add<ui::Label>("MlblImporteADistribuir");
    ui::DecimalBox& FdblImporteADistribuir = add<ui::DecimalBox>("FdblImporteADistribuir", 2);
    ui::Label& MlblImputacion = add<ui::Label>("MlblImputacion");
    ui::TextBox& FtxtImputacion = add<ui::TextBox>("FtxtImputacion");
    ui::Label& MlblPendiente = add<ui::Label>("MlblPendiente");
    ui::DecimalBox& FdblImportePendienteDistribuir = add<ui::DecimalBox>("FdblImportePendienteDistribuir", 2);
    ui::Label& MlblDistribuido = add<ui::Label>("MlblDistribuido");
    ui::DecimalBox& FdblImporteDistribuido = add<ui::DecimalBox>("FdblImporteDistribuido", 2);
    ui::Button& ScmdGrabar = add<ui::Button>("ScmdGrabar");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

    // The handlers (public for the tests).
    void ScmdAgregarTabla_Click();
    void ScmdBorrarTabla_Click();
    void ScmdGrabar_Click();
    void ScmdSalir_Click();
    void ScmdAyuCuenta_Click();
    // The field checks by control; true when the value passes.
    bool ValidarCampo(ui::Control& control);
    // The concept search on leaving FPLIArticulo.
    void BuscarConcepto();
    // 0 subaccounts listed, 1 no grouping of the account for the voucher code, 2 no exploitation.
    int CargarAgrupaciones();
    void CalcularTotales();

  private:
    void Form_Activate();
    void CargarComprobantes();
    void CargarUenes();
    void CargarGrilla();
    void Habilitar(bool habilitado);
    void ConectarEventos();
    bool Rechazar(ui::Control& control, const std::string& mensaje);
    void DefectoObservaciones();

    data::Session& s_;
    std::vector<data::DistribucionEP>& lineas_;
    // The voucher type and code last accepted in MCBXComprobante.
    std::string tipoComprobante_, codigoComprobante_;
    // The article row of the concept search: description and purchase ledger account.
    bool hayArticulo_ = false;
    std::string descripcionArticulo_, imputacionArticulo_;
    db::Value imputacionCompra_;
};

// The calling protocol in one place: what a document hands the dialog for its row `parI`.
struct PedidoDistribucionEP {
    std::uint8_t Action = 1;
    std::int16_t parOrigenMovimiento = 0;
    std::string parafectacion;
    std::string parImputacion;       // internal form
    std::string ImputacionMostrada;  // as the grid shows it (FtxtImputacion)
    db::Currency parImporteADistribuir;
    std::int32_t parI = 0;
    std::string ParComprobante;
    std::string parCuentaFC;
};
// The checks "Distribución" makes on an accounting row before the dialog, written once: an amount and
// a side typed (`ladoValido` false refuses the side too, for a document that fixes it), the account a
// whole internal code (`cuentaInterna`, 35 characters), an own-farm bridge account unless behaviour
// option 49 of the user's UEN is "1". The refusal's message and whether the account is the cell to
// mend (else the amount); nullopt when the row may be distributed. A read error raises.
struct RechazoDistribucion {
    std::string mensaje;
    bool enCuenta = false;
};
std::optional<RechazoDistribucion> RevisarFilaDistribucion(data::Session& s, const std::string& monto,
                                                           const std::string& lado,
                                                           const std::string& cuentaInterna,
                                                           bool ladoValido = true);
// Shows the dialog modally on `lineas` and gives back its `parestado` ("S", "N" or "G").
std::string MostrarDistribucionEP(data::Session& s, std::vector<data::DistribucionEP>& lineas,
                                  const PedidoDistribucionEP& pedido);

}  // namespace documents
