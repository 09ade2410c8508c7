#pragma once
// "Reimpresión de Cheques": prints the own cheques of one chequebook that were numbered (by the
// payment order or the canje that paid them) but not yet printed, in number order, and moves the
// chequebook's printed-number counter after each page or form.
//
// Two modes, by `parDescripcion`: with a chequebook description (automatic mode, opened by the
// printing of a payment order or a canje) the chequebook is preselected and fixed, every listed
// cheque prints and the form closes itself at the end; empty (stand-alone mode) the user picks a
// chequebook and a block of rows from the first one, and the run holds the own-cheque numbering
// lock ("FC") that the saves handing out numbers take too.
//
// A laser layout (a name containing ".rpt") prints pages of four cheques through the chequebook's
// template fed by List_Cheque_X_4 (the bank and four numbers: "-" a voided form for a number never
// issued, "0" an empty slot); any other layout prints one dot-matrix form per cheque (a voided one
// for each missing number) through the installation's printing program.
//
// A run stops at the first page or form that could not be printed, leaving the counter at the last
// one printed; the lock it took is released on every way out.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/ui/Ui.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reports {
struct Reportes;
}

namespace treasury {

// One chequebook of the list: entry k of the combo is Chequeras[k - 1].
struct ChequeraPendiente {
    std::string Descripcion;         // TCO_DESCRIPCION, trimmed
    std::string Tipo;                // TCO_TIPO
    std::int64_t NumeroImpreso = 0;  // TCO_NUMEROIMPRESO
    std::int16_t Sucursal = 0;       // TCO_SUCURSAL, the chequebook code
    std::int64_t NumeroInicio = 0;   // TCO_NUMEROINICIO, the next number to give
    std::int64_t NumeroFinal = 0;    // TCO_NUMEROFINAL
};

// The lock of the own-cheque numbering and its task.
inline constexpr const char* kTablaNumeradorCheques = "IETCOMPROBSUC";
inline constexpr const char* kClaveNumeradorCheques = "FC";
inline constexpr const char* kTareaImpresionCheques = "Impresion de Cheques Automaticos";
// How long a stand-alone run waits for the numbering lock, in milliseconds of the host's clock.
inline constexpr long long kEsperaMaximaNumerador = 500'000;

class MFRMReimpresionCheques : public ui::Form {
  public:
    explicit MFRMReimpresionCheques(data::Session& s);
    ~MFRMReimpresionCheques() override;

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::ComboBox& MDBCComprobante = addTo<ui::ComboBox>(SFRMCuenta, "MDBCComprobante");
    ui::Label& MlblNroInicial = addTo<ui::Label>(SFRMCuenta, "MlblNroInicial");
    ui::IntegerBox& FintNroInicial = addTo<ui::IntegerBox>(SFRMCuenta, "FintNroInicial");
    ui::Label& MlblNroFinal = addTo<ui::Label>(SFRMCuenta, "MlblNroFinal");
    ui::IntegerBox& FintNroFinal = addTo<ui::IntegerBox>(SFRMCuenta, "FintNroFinal");
    ui::Label& MlblUltimoImpreso = addTo<ui::Label>(SFRMCuenta, "MlblUltimoImpreso");
    ui::IntegerBox& FintUltimoImpreso = addTo<ui::IntegerBox>(SFRMCuenta, "FintUltimoImpreso");
    ui::TextBox& MTXTAntesgrilla = add<ui::TextBox>("MTXTAntesgrilla");
    ui::Grid& FSPRComprobantes = add<ui::Grid>("FSPRComprobantes");
    ui::Label& MlblLeyenda = add<ui::Label>("MlblLeyenda");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    enum Columna {
        ColFecha = 1,
        ColCheque,
        ColDescripcion,
        ColUen,
        ColCuenta,
        ColNombre,
        ColReporte,
        ColCopias,
        ColES,
        ColCodigo,
        ColLetra,
        ColSucursal,
        ColNumero,
        ColLetraCertificado,
        ColCantidad = ColLetraCertificado
    };

    // Set by the caller before showing it.
    std::string parDescripcion;
    bool PrimeraActivacion = false;
    // The report output the caller lent (a test's); else the form's own.
    reports::Reportes* Reportes = nullptr;

    std::vector<ChequeraPendiente> Chequeras;
    bool AutomaticoActivo() const { return !parDescripcion.empty(); }

    void CargarChequerasPendientes();
    void CargarChequesPendientes();
    // Reads the row's values for the print; False beyond the grid.
    bool LeerFilaCheque(int fila);
    void SCMDImprimir_Click();

  private:
    void Form_Activate();
    void MDBCComprobante_Click();
    void FSPRComprobantes_GotFocus();
    void FSPRComprobantes_SelChange(int filaDesde);
    void vaciarGrilla();
    void mostrarNumeros(const ChequeraPendiente* c);
    const ChequeraPendiente* chequeraElegida() const;
    reports::Reportes& reportes();
    void avisar(const std::string& texto);

    // The run's steps. Each printing step answers False when the run must stop (the reason shown).
    bool tomarNumerador();
    void finalizarConError(std::int32_t numero, const std::string& descripcion);
    bool imprimirLaser(int hasta);
    bool imprimirMatricial(int desde, int hasta);
    bool ImprimirChequeMatricial(const std::string& argumentos);
    bool registrarImpreso(std::int64_t numero);
    // The row's cheque number below the one expected: a number that repeats a printed one.
    bool numeroRepetido(std::int64_t esperado);

    data::Session& s_;
    reports::ReportesFormulario reportesPropios_;
    bool ImpresionHabilitada = false;
    // The chequebook's bank account and the cleaned numbers of the grid's rows (row r is [r - 1]).
    std::int32_t banco_ = 0;
    std::string cuentaBancaria_;
    std::vector<std::int64_t> numeros_;
    // The values of the row read last.
    std::string chequeFila_, reporteFila_;
    std::int64_t numeroFila_ = 0;
    std::int16_t copiasFila_ = 1;
};

void RegistrarReimpresionCheques(forms::Aperturas& registro);

}  // namespace treasury
