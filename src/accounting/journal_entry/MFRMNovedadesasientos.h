#pragma once
// "Actualización de Asientos": one journal entry with its header and lines. The statements open it
// on a movement's entry in view mode (`Action` 4); its own "&Modificar" opens a second instance in
// modify mode (2) for a manual entry, or the automatic-entry modification for an automatic one. Modes
// 1 (add), 3 (delete) and 7 (re-enable) open the same way. Modes 2, 3 and 7 hold the entry's logical
// lock ("BASE_DE_DATOS", "IECTBASIENTO", branch "00000" + number "0000000000") from the loading to the
// closing; only a lock this form took is released. A branch installation opening another branch's
// entry in mode 2 or 3 works in view mode.
//
// The caller sets the public members (through the registry: the properties of the same names) and
// shows the form modally; the form loads on the activation that finds `primeractivacion` set.
//
// Files: MFRMNovedadesasientos.cpp the opening, modes, loading, ScmdModificar and closing;
// MFRMNovedadesasientos_Encabezado.cpp the header fields (LlenarCampo, ValidarCampo, ValidarForm, the
// field events, the UEN and document lookups, the currency modes, "Cot."); _Grilla.cpp the lines
// grid (definition, loading, keys, marks, rows, button cells, the bank-voucher dialog, totals);
// _Renglones.cpp the cell and row checks and the completion of a row; LectorAsientos.h the reads.
// "&Listar" is accounting/printing/ListarAsiento.h, "Comprobante" accounting/source_document.
//
// The read-only viewer MFRMNovedadesasientosConsulta (MFRMNovedadesasientosConsulta.h) is this form
// in its view mode alone: `EsConsulta()` marks what it does differently.
#include "accounting/journal_entry/posting/GrabarAsientoManual.h"
#include "business/CuentaContable.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/VerificacionDistribucionEP.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace reports {
struct Reportes;
}
namespace documents {
struct DocumentoDistribucionEP;
}

namespace accounting {

// The lines grid's columns are the document kit's accounting grid's.
namespace col = documents::col;

class MFRMNovedadesasientos : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit MFRMNovedadesasientos(data::Session& s);
    ~MFRMNovedadesasientos() override;

    // The report output of the printout; the form makes its own when nobody set one.
    reports::Reportes* Reportes = nullptr;

    // The opening protocol.
    // Action and primeractivacion: forms::ProtocoloApertura.
    ui::Form* TABLA = nullptr;
    std::int16_t GS_Cla_ASE_SUCURSAL = 0;
    std::string GS_Cla_ASE_NUMEROASIENTOINT;
    data::Recordset PR_Mae_Asientos;
    data::Recordset PR_Det_DCContabilidad;
    // The entry's own-farm distribution: its own list, so that a document opened from the entry (the
    // received voucher, the canje, a second instance of this form) never replaces it.
    std::vector<data::DistribucionEP> RenglonDistribucionEP;

    ui::Frame& sfrmfondo = add<ui::Frame>("sfrmfondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MLBLUen = add<ui::Label>("MLBLUen");
    ui::IntegerBox& FintUenAsiento = add<ui::IntegerBox>("FintUenAsiento");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Button& ScmdAyuSucursal = add<ui::Button>("ScmdAyuSucursal");
    ui::Label& MLBLOrden = add<ui::Label>("MLBLOrden");
    ui::IntegerBox& FintNroAsientoInt = add<ui::IntegerBox>("FintNroAsientoInt");
    ui::Label& MLBLNroAsiento = add<ui::Label>("MLBLNroAsiento");
    ui::IntegerBox& FintNroAsientoExt = add<ui::IntegerBox>("FintNroAsientoExt");
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::MaskBox& FmskFechaAsi = add<ui::MaskBox>("FmskFechaAsi", "99/99/9999");
    ui::Label& MLBLDocumento = add<ui::Label>("MLBLDocumento");
    ui::TextBox& FtxtDocumcontab = add<ui::TextBox>("FtxtDocumcontab");
    ui::Button& ScmdAyuDocum = add<ui::Button>("ScmdAyuDocum");
    ui::TextBox& FtxtNomDocum = add<ui::TextBox>("FtxtNomDocum");
    ui::TextBox& FtxtdescSubdiario = add<ui::TextBox>("FtxtdescSubdiario");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& McboMoneda = add<ui::ComboBox>("McboMoneda");
    ui::Label& MLBLCambio = add<ui::Label>("MLBLCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Button& ScmdModelosContables = add<ui::Button>("ScmdModelosContables");
    ui::Label& MLBLReferencia = add<ui::Label>("MLBLReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Button& ScmdDistribucion = add<ui::Button>("ScmdDistribucion");
    ui::Frame& SfrmDCContabilidad = add<ui::Frame>("SfrmDCContabilidad");
    ui::Grid& SsprDCContabilidad = addTo<ui::Grid>(SfrmDCContabilidad, "SsprDCContabilidad");
    ui::Label& MLBLAjusteUss = add<ui::Label>("MLBLAjusteUss");
    ui::DecimalBox& FdblAjusteUss = add<ui::DecimalBox>("FdblAjusteUss", 2);
    ui::Label& MLBLDebeUss = add<ui::Label>("MLBLDebeUss");
    ui::DecimalBox& FdblDCContabilidadDebeUss = add<ui::DecimalBox>("FdblDCContabilidadDebeUss", 2);
    ui::Label& MLBLHaberUss = add<ui::Label>("MLBLHaberUss");
    ui::DecimalBox& FdblDCContabilidadHaberUss = add<ui::DecimalBox>("FdblDCContabilidadHaberUss", 2);
    ui::Label& MLBLDebe = add<ui::Label>("MLBLDebe");
    ui::DecimalBox& FdblDCContabilidadDebe = add<ui::DecimalBox>("FdblDCContabilidadDebe", 2);
    ui::Label& MLBLHaber = add<ui::Label>("MLBLHaber");
    ui::DecimalBox& FdblDCContabilidadHaber = add<ui::DecimalBox>("FdblDCContabilidadHaber", 2);
    ui::Button& ScmdAceptar = add<ui::Button>("ScmdAceptar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdConsultar = add<ui::Button>("ScmdConsultar");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdModificar = add<ui::Button>("ScmdModificar");
    ui::TextBox& FtxtEliminado = add<ui::TextBox>("FtxtEliminado");
    ui::Button& ScmdCancelar = add<ui::Button>("ScmdCancelar");

    // A caller's property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The header (MFRMNovedadesasientos_Encabezado.cpp).
    void LlenarCampo(int campo, ui::Control* control = nullptr);
    bool ValidarCampo(int campo, ui::Control* control, const std::string& etiqueta);
    bool ValidarForm();
    // The lines (MFRMNovedadesasientos_Grilla.cpp, _Renglones.cpp).
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila);
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna);
    bool SsprDCContabilidad_ValidarFila(int fila);
    void SsprDCContabilidad_CompletarFila(int fila, int columna);
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool edicion);
    void SsprDCContabilidad_AlternarMarcaFila(int fila);
    bool SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);

    // The save (MFRMNovedadesasientos_Grabacion.cpp, written by posting/GrabarAsientoManual). A failed
    // save leaves the form open.
    enum class ResultadoGrabacion { Grabada, Cancelada, Fallida };
    ResultadoGrabacion GrabarForm();
    // A new entry's number and key from what its committed save drew.
    void MostrarNumeroGrabado(const AsientoManualGrabado& g);
    // Everything the save writes, read from the form once.
    AsientoManualAGrabar ArmarAsientoManualAGrabar();
    // The input lines of the grid's rows, into Renglones().
    void ArmarRenglonesAsiento();
    // The header and input lines handed to the journal-entry engine.
    const business::CabeceraAsiento& Cabecera() const { return cabecera_; }
    const std::vector<business::RenglonAsiento>& Renglones() const { return renglones_; }

    // The grid from an accounting model (MFRMNovedadesasientos_Modelos.cpp): True when every line was
    // loaded and passed the cell checks.
    bool CargarModeloContable(std::int32_t modelo);

    // The own-farm distribution (MFRMNovedadesasientos_Distribucion.cpp). "Distribución" on the active
    // row; the stored lines of the entry appended to the list; the check of the list against the grid:
    // 0, or 186 to 190 with the account (display form) and the grid row concerned. A check that cannot
    // be made raises.
    void ScmdDistribucion_Click();
    void CargarDistribucionEP();
    std::int16_t VerificarDistribucionEP(std::string& cuenta, int& fila);
    documents::ResultadoDistribucionEP VerificarDistribucionEP();

    // The currency mode of the combo: 1, 2 or 3; 1 with nothing selected.
    int ModoMoneda() const;
    // The key of the lock the form holds ("" when none).
    const std::string& ClaveBloqueo() const { return claveBloqueo_; }
    forms::DefinicionTabla& Tabla();
    // The read-only viewer: view mode only, no lock, no writes, no modify or source buttons.
    bool EsConsulta() const { return consulta_; }

  protected:
    MFRMNovedadesasientos(data::Session& s, const char* nombre, bool consulta);

  private:
    // MFRMNovedadesasientos.cpp
    void Form_Activate();
    void Form_KeyDown(int& tecla, int shift);
    void CaptionYBotones();
    void LlenarForm();
    void AbrirMaestro();
    void LlenarEncabezado();
    void HabilitarEncabezado();
    void DeshabilitarEncabezado();
    void MarcaEliminado();
    void ScmdModificar_Click();
    // A supervisor logged in, or one who authorises in the supervisor dialog.
    bool AutorizaSupervisor();
    void ScmdListar_Click();
    void ScmdConsultar_Click();
    reports::Reportes& reportes();
    void ScmdCancelar_Click();
    void Cerrar();
    void LiberarBloqueo();
    void Enfocar(ui::Control& control);
    std::int16_t SucursalEmpresa() const;
    // MFRMNovedadesasientos_Grabacion.cpp
    void ScmdAceptar_Click();
    // MFRMNovedadesasientos_Distribucion.cpp
    // The distribution dialog on row `fila` of bridge account `cuenta` (internal code).
    void AbrirDistribucionFila(int fila, const std::string& cuenta);
    bool ValidarDistribucion(ui::Control& control);
    void AvisarDistribucion(ui::Control& control, const std::string& mensaje, int fila, int columna,
                            const char* titulo);
    // MFRMNovedadesasientos_Modelos.cpp
    void ScmdModelosContables_Click();
    // MFRMNovedadesasientos_Encabezado.cpp
    void ConectarEncabezado();
    bool RechazarCampo(ui::Control& control, const std::string& mensaje);
    bool ValidarDocumento(ui::Control& control, const std::string& etiqueta);
    bool ValidarFechaCierre(const std::string& doc);
    bool EsUltimoAsientoCierre();
    void CambioDocumento();
    void CambioModoMoneda(int anterior, int nuevo);
    void MonedaNuevoAsiento();
    void MonedaAsientoGuardado();
    void SeleccionarModo(int modo);
    void ColumnasMoneda(int modo);
    void BloquearCeldasDocumento(int fila);
    void RecalcularImportes();
    void Totales();
    void ScmdAyuSucursal_Click();
    void ScmdAyuDocum_Click();
    void ScmdCambios_Click();
    // MFRMNovedadesasientos_Grilla.cpp
    void ConectarGrilla();
    void SsprDCContabilidad_InicializarSpread();
    void SsprDCContabilidad_LlenarFila(int fila);
    void SsprDCContabilidad_LlenarCelda(int fila, int columna);
    void SsprDCContabilidad_MarcarDistribucion(int fila);
    void SsprDCContabilidad_LostFocus();
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    void DialogoBancario(int fila, std::uint8_t modo);
    int ColumnaMonto() const;
    // _Renglones.cpp
    bool ValidarConcepto(int fila);
    bool ValidarCuenta(int fila);
    bool ValidarAfectacion(int fila);
    bool ValidarMonto(int fila, int columna);
    bool RechazarCelda(const std::string& mensaje);
    bool EsCuentaDiferenciaFuncional(const std::string& cuenta) const;
    std::string CuentaInterna(const std::string& tipeada) const;
    business::FormatoCuenta Formato() const;
    // The account's chart row: from the rows read once for the whole entry while it loads, else read.
    data::Recordset CuentaDelPlan(const std::string& interna);

    // The document row's permission on table 1: a null flag, a missing column or no row allow.
    bool Permite(const std::string& flag) const;
    // The document row's value of a flag (nullopt: null, missing or no row).
    std::optional<std::int32_t> Bandera(const std::string& flag) const;
    std::string Celda(int fila, int columna) const;
    void Asignar(int fila, int columna, std::string valor);
    db::Currency ImporteCelda(int fila, int columna) const;
    std::int16_t Uen() const;
    // The entry's date as typed; none while the field holds no date it can read.
    std::optional<db::DateTime> FechaTipeada();
    // The date a save writes: a date that cannot be read is refused ("Fecha Invalida"), never
    // replaced by another.
    db::DateTime FechaAsiento();
    // The date of a dollar amount shown while the user types: the entry's own rate converts it, so the
    // date only goes along (the typed one, or none); the save converts again with FechaAsiento.
    db::DateTime FechaCalculo();
    // Every line's amounts within their column's range ("Aceptar", before the totals): a typed amount
    // that is no number, or any amount out of the column's range, is refused on its cell.
    bool ValidarImportes();
    // The grid rows an entry is written from: none while the grid is disabled; a trailing empty row
    // is not one.
    int FilasAsiento();

    data::Session& s_;
    const bool consulta_;
    reports::ReportesFormulario reportesPropios_;
    std::string claveBloqueo_;
    business::CabeceraAsiento cabecera_;
    std::vector<business::RenglonAsiento> renglones_;
    data::Recordset docContable_, subdiario_, uen_, concepto_, cuenta_;
    // While the stored lines load: the chart layout and the chart rows of the entry's accounts, read
    // once instead of once per line.
    struct CargaRenglones {
        business::FormatoCuenta formato;
        db::RecordSet cuentas;
        std::unordered_map<std::string, int> posicion;  // account -> row of `cuentas`, from 1
    };
    std::optional<CargaRenglones> carga_;
    std::int16_t sucursal_ = 0;
    std::string docAnterior_, docElegido_;
    // The date text the date field's check refused last ("" when it passed).
    std::string fechaRechazada_;
    db::DateTime fechaDefecto_;
    int modoGuardado_ = 1;
    db::Currency cambioGuardado_;
    int modoAnterior_ = 1;
    std::string cambioAnterior_;
    std::int32_t ajusteCuenta_ = 0;
    // The stored distribution could not be read whole: a modification would lose what was not read.
    bool distribucionIncompleta_ = false;
    // Programmatic cursor moves raise the grid's LeaveCell too: those are not the user's.
    int moviendo_ = 0;
    // The grid's keys, rows, marks and lookups (shared with the automatic-entry modification).
    std::unique_ptr<documents::GrillaRenglonesContables> grilla_;
};

// The registry's opener: the properties set by name, shown modally, unloaded.
void AbrirNovedadesasientos(forms::Apertura& a);

}  // namespace accounting
