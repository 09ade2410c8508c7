#pragma once
// The voucher reprint: lists the vouchers of one voucher book in number order and prints them for
// the first time (from the first row, each one advancing the book's printed number) or prints copies
// of them (in any order, on screen, on the printer or by mail). A grain voucher authorised by AFIP
// prints the PDF that AFIP keeps; the others print their report template, fed by its listing, or
// their dot-matrix layout.
#include "data/Session.h"
#include "documents/ImpresionComprobante.h"
#include "forms/Aperturas.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"
#include "reports/CampoVB.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reports {
struct Reportes;
}

namespace vouchers {

// One voucher book of the list (`Talonarios`).
struct TalonarioReimpresion {
    std::string Tipo;                // TCO_TIPO
    std::int32_t NumeroImpreso = 0;  // TCO_NUMEROIMPRESO
    std::int16_t Sucursal = 0;       // TCO_SUCURSAL
    std::int16_t Prenumerado = 0;    // TCO_PRENUMERADO
    std::int16_t TipoTalonario = 0;  // TCO_TIPOTALONARIO
};

// The filters of the list as the form holds them.
struct FiltrosReimpresion {
    bool Copia = false;  // copy mode
    db::DateTime FechaDesde;
    std::int32_t NumeroDesde = 0;
    std::int16_t UenCuenta = 0;
    std::int32_t CodigoCuenta = 0;
    // The settlement parameters name an installation of kind "K": its grain settlements list only
    // the ones it issued itself (TRA_OPERACION 'M').
    bool EmpresaK = false;
};

struct ConsultaReimpresion {
    std::string sql;
    db::Params parametros;
};

// The kinds the list reads, each from its source.
bool TipoReimprimible(const std::string& tipo);
// The list of a book (`conFecha` false: the from-date query, without the date condition), with the
// columns FECHA, CODIGO, LETRA, SUCURSAL, NUMERO, DESCRIPCION, UEN, CUENTA, NOMBRE, REPORTE, COPIAS,
// ES, OFSUCURSAL, OFNUMERO, OFLETRA, OFPALABRA and COMPROBANTE, ordered by number. Typed values are
// bound.
ConsultaReimpresion ConsultaComprobantesReimpresion(const TalonarioReimpresion& t,
                                                    const FiltrosReimpresion& f, bool conFecha);

// The official text of a grain voucher: "COE " above official branch 3000, else `palabra`; the
// letter, a blank, the branch in 4 and the number in 8 characters, numbers right-aligned in blanks.
std::string TextoOficial(const std::string& palabra, const std::string& letra, std::int32_t sucursal,
                         std::int32_t numero);

// The report name of a row and the listing of its base name (the kit's, which the voucher forms
// that print after a save take too).
using documents::ArgumentosReimpresion;
using documents::ListadoDeReporte;
using documents::ListadoReimpresion;
using documents::NombresReporte;
using documents::NombresReporteReimpresion;

class MFRMReimpresionComprobantes : public ui::Form {
  public:
    explicit MFRMReimpresionComprobantes(data::Session& s);

    enum Col {
        ColFecha = 1,
        ColComprobante,
        ColDescripcion,
        ColUen,
        ColCuenta,
        ColNombre,
        ColReporte,
        ColCopias,
        ColEntradaSalida,
        ColCodigo,
        ColLetra,
        ColSucursal,
        ColNumero,
        ColLetraCertificado,
        ColSucursalCertificado,
        ColNumeroCertificado,
        ColCantidad = ColNumeroCertificado
    };

    ui::Frame& SFRMFiltros = add<ui::Frame>("SFRMFiltros");
    ui::Label& MLBLAutorizacion = addTo<ui::Label>(SFRMFiltros, "MLBLAutorizacion");
    ui::ComboBox& MCBXTipoAutorizacionAFIP = addTo<ui::ComboBox>(SFRMFiltros, "MCBXTipoAutorizacionAFIP");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SFRMFiltros, "MLBLComprobante");
    ui::ComboBox& MDBCComprobante = addTo<ui::ComboBox>(SFRMFiltros, "MDBCComprobante");
    ui::Label& MLBLFechaDesde = addTo<ui::Label>(SFRMFiltros, "MLBLFechaDesde");
    ui::DateBox& FPDTFechaDesde = addTo<ui::DateBox>(SFRMFiltros, "FPDTFechaDesde");
    ui::Label& MLBLNumeroDesde = addTo<ui::Label>(SFRMFiltros, "MLBLNumeroDesde");
    ui::IntegerBox& FPLINumeroComprobante = addTo<ui::IntegerBox>(SFRMFiltros, "FPLINumeroComprobante");
    ui::Button& SCMDCuenta = addTo<ui::Button>(SFRMFiltros, "SCMDCuenta");
    ui::IntegerBox& FPLIcodigoUencuenta = addTo<ui::IntegerBox>(SFRMFiltros, "FPLIcodigoUencuenta");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMFiltros, "FPLICodigoCuenta");
    ui::Button& SCMDAyuda = addTo<ui::Button>(SFRMFiltros, "SCMDAyuda");
    ui::TextBox& FTXTRazonSocial = addTo<ui::TextBox>(SFRMFiltros, "FTXTRazonSocial");
    ui::CheckBox& SCHKCopiaAdicional = addTo<ui::CheckBox>(SFRMFiltros, "SCHKCopiaAdicional");
    ui::Frame& SSFRPantallaImpresora = addTo<ui::Frame>(SFRMFiltros, "SSFRPantallaImpresora");
    ui::OptionButton& SOPTMail = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTMail");
    ui::OptionButton& SOPTImpresora = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTImpresora");
    ui::OptionButton& SOPTPantalla = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTPantalla");
    ui::Label& MLBLOrdenImpresion = add<ui::Label>("MLBLOrdenImpresion");
    ui::TextBox& MTXTAntesgrilla = add<ui::TextBox>("MTXTAntesgrilla");
    ui::Grid& FSPRComprobantes = add<ui::Grid>("FSPRComprobantes");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDNumerooficial = add<ui::Button>("SCMDNumerooficial");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    ui::MemoBox& FPMEObservaciones = add<ui::MemoBox>("FPMEObservaciones");
    ui::MemoBox& FmemDetalle = add<ui::MemoBox>("FmemDetalle");
    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");

    bool PrimeraActivacion = false;
    bool CopiaFiel = false;
    // The report output the caller lent (the menu's, a test's); else the form's own.
    reports::Reportes* Reportes = nullptr;

    // The voucher books of the list: entry k of the list is Talonarios[k - 1].
    std::vector<TalonarioReimpresion> Talonarios;
    db::DateTime FechaDesde;
    std::string TextoSQL;
    std::string ArgumentosMatricial;
    std::string ContactoMail;
    std::int16_t DestinoImpresion = 0;
    bool ImpresionHabilitada = false;
    bool CopiaPorAutorizacion = false;
    std::string ArchivoPDF;
    // The row values LeerFilaComprobante reads.
    std::string ReporteFila;
    std::int16_t CopiasFila = 0;
    std::string LetraCertificado;
    std::int16_t SucursalCertificado = 0;
    std::int32_t NumeroCertificado = 0;
    std::string AutorizacionFila, TipoComprobanteAFIP, ServicioAFIP;

    // Copy mode: opened for copies, or an authorisation type whose vouchers are printed elsewhere.
    bool ModoCopia() const { return CopiaFiel || CopiaPorAutorizacion; }
    // "Mail" chosen among the outputs that copy mode offers.
    bool MailElegido() const;
    const TalonarioReimpresion* talonarioElegido() const;

    void MCBXTipoAutorizacionAFIP_Validate();
    // The authorisation's mode in view: the caption, the copy mode's fields, "Mail" with the mail service.
    void MostrarModo();
    void CargarListaTalonarios();
    void MDBCComprobante_Click();
    void FSPRComprobantes_GotFocus();
    void FSPRComprobantes_LostFocus(const ui::Control* siguiente);
    void FSPRComprobantes_SelChange(int filaDesde, int filaHasta);
    void CargarGrillaComprobantes();
    bool LeerFilaComprobante(int fila);
    // The first and last row of the selected block, or the active row.
    std::pair<int, int> RangoSeleccionado() const;

    void SCMDImprimir_Click();
    // Outputs the voucher of the row read last through its template or its dot-matrix layout.
    void Imprimir();
    void SCMDNumerooficial_Click();

  private:
    void Form_Activate();
    void FPLICodigoCuenta_LostFocus();
    void SCMDAyuda_Click();
    void MTXTAntesgrilla_GotFocus();
    void ponerCuenta(const db::RecordSet* rs);
    void vaciarGrilla();
    void ObtenerFechaPrimerComprobante(const TalonarioReimpresion& t);
    FiltrosReimpresion filtrosLista() const;
    // False when the row was neither printed nor mailed.
    bool imprimirFila(int fila, bool primeraImpresion);
    // Imprimir: false when nothing was printed or exported.
    bool imprimir();
    void ajustarLiquidacionGranos();
    bool prepararReporte();
    bool rutaAFIP(bool primeraImpresion);
    void mailAFIP(const std::string& nombre);
    void EnviarPorMail();
    // Packs the voucher's PDF and its waybills' PDFs; false when a waybill could not be exported.
    bool ComprimirCartasPorte(std::string& archivoMail);
    void registrarImpreso();
    reports::ColeccionCampos valoresComprobante() const;
    reports::Reportes& reportes();

    data::Session& s_;
    reports::ReportesFormulario reportesPropios_;
    bool cargando_ = false;
    // The list gives the grid the focus it was read for: that focus reads nothing again.
    bool cargandoGrilla_ = false;
    std::string palabraAutorizacion_;
};

void RegistrarReimpresionComprobantes(forms::Aperturas& registro);

}  // namespace vouchers
