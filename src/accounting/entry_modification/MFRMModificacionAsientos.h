#pragma once
// "Modificación de Asientos Automáticos": corrects the free imputations of an automatic journal
// entry (`ASE_TIPOASIENTO` 1). The journal-entry form's "&Modificar" opens it by name with `Action` 2
// and the entry's key (`GS_Cla_SUCURSAL`, `GS_Cla_NUMEROASIENTOINT`); without a key the user types the
// branch and the number. The entry passes the checks of its number first; only then is its logical
// lock taken ("BASE_DE_DATOS", "IECTBASIENTO", branch "00000" + number "0000000000", the journal-entry
// form's key, so both exclude each other), held while the entry is loaded and released by Cancel,
// Rehacer and the reset.
//
// Two grids of one 25-column layout: the stored lines (`SsprDCContabilidad`, sub-area
// "SAR_SPRDCCONTAB", locked after loading: its keys only move) and the lines that may change
// (`SsprModDCContabilidad`, "SAR_SPRMODDCCONTAB"). The modifiable lines must keep the debit and credit
// totals they were loaded with.
//
// The modifiable lines come from the entry's own free lines, from the treasury document's accounting
// imputations (`ASE_CARATULA`) or from the received voucher's ("CT", "MB"); "Aceptar" writes the entry
// again in one save with the stored lines marked "A" and every modifiable line, re-points the source
// document's imputation lines and writes the audit row. A save that fails keeps the form as the user
// left it, lock held.
//
// Files: MFRMModificacionAsientos.cpp the opening, header, entry-number checks, loading, form check
// and closing; _Grillas.cpp the grids (definitions, loading, marks, keys, rows, button cells,
// bank-voucher dialog); _Renglones.cpp the cell and row checks and the row completion; _Origen.cpp the
// source imputations (marks, modifiable lines, keys, own-farm rows, re-pointing); _Grabacion.cpp the
// save.
// "&Listar" and "Comprobante" are accounting/printing and accounting/source_document.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "business/CuentaContable.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reports {
struct Reportes;
}

namespace accounting {

// The columns this form adds to the journal-entry grid's.
namespace colmod {
inline constexpr int ClaveLogica = 23, PorcIva = 25, Cantidad = 25;
}

// The save's own refusals: a line without logical key off the difference accounts, and a treasury
// document whose ledger-account line numbers are used up.
inline constexpr std::int32_t kErrorClaveLogica = 135;
inline constexpr std::int32_t kErrorSinLineasLibres = 30001;

class MFRMModificacionAsientos : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit MFRMModificacionAsientos(data::Session& s);
    ~MFRMModificacionAsientos() override;

    reports::Reportes* Reportes = nullptr;

    // The opening protocol.
    // Action and primeractivacion: forms::ProtocoloApertura.
    ui::Form* TABLA = nullptr;
    std::int16_t GS_Cla_SUCURSAL = 0;
    std::string GS_Cla_NUMEROASIENTOINT;
    std::int16_t GS_Cla_ASE_SUCURSAL = 0;
    std::string GS_Cla_ASE_NUMEROASIENTOINT;
    data::Recordset PR_Mae_Asientos;
    data::Recordset PR_Det_DCContabilidad;

    ui::Frame& sfrmfondo = add<ui::Frame>("sfrmfondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MLBLUen = addTo<ui::Label>(sfrmfondo, "MLBLUen");
    ui::IntegerBox& FintUenAsiento = addTo<ui::IntegerBox>(sfrmfondo, "FintUenAsiento");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(sfrmfondo, "FtxtUenNombre");
    ui::Button& ScmdAyuSucursal = addTo<ui::Button>(sfrmfondo, "ScmdAyuSucursal");
    ui::Label& MLBLOrden = addTo<ui::Label>(sfrmfondo, "MLBLOrden");
    ui::IntegerBox& FintNroAsientoInt = addTo<ui::IntegerBox>(sfrmfondo, "FintNroAsientoInt");
    ui::IntegerBox& FintNroAsientoExt = addTo<ui::IntegerBox>(sfrmfondo, "FintNroAsientoExt");
    ui::Label& MLBLFecha = addTo<ui::Label>(sfrmfondo, "MLBLFecha");
    ui::MaskBox& FmskFechaAsi = addTo<ui::MaskBox>(sfrmfondo, "FmskFechaAsi", "99/99/9999");
    ui::Label& MLBLDocumento = addTo<ui::Label>(sfrmfondo, "MLBLDocumento");
    ui::TextBox& FtxtDocumcontab = addTo<ui::TextBox>(sfrmfondo, "FtxtDocumcontab");
    ui::TextBox& FtxtNomDocum = addTo<ui::TextBox>(sfrmfondo, "FtxtNomDocum");
    ui::TextBox& FtxtdescSubdiario = addTo<ui::TextBox>(sfrmfondo, "FtxtdescSubdiario");
    ui::Label& MLBLMoneda = addTo<ui::Label>(sfrmfondo, "MLBLMoneda");
    ui::ComboBox& McboMoneda = addTo<ui::ComboBox>(sfrmfondo, "McboMoneda");
    ui::Label& MLBLCambio = addTo<ui::Label>(sfrmfondo, "MLBLCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(sfrmfondo, "FdblCambio", 4);
    ui::Button& ScmdCambios = addTo<ui::Button>(sfrmfondo, "ScmdCambios");
    ui::Label& MLBLReferencia = addTo<ui::Label>(sfrmfondo, "MLBLReferencia");
    ui::TextBox& FtxtReferencia = addTo<ui::TextBox>(sfrmfondo, "FtxtReferencia");
    ui::Button& ScmdDistribucion = addTo<ui::Button>(sfrmfondo, "ScmdDistribucion");
    ui::Label& MlblLeyenda = addTo<ui::Label>(sfrmfondo, "MlblLeyenda");
    ui::Frame& SfrmDCContabilidad = add<ui::Frame>("SfrmDCContabilidad");
    ui::Grid& SsprDCContabilidad = addTo<ui::Grid>(SfrmDCContabilidad, "SsprDCContabilidad");
    // The totals of the stored lines under their grid, each box after its caption.
    ui::Label& MLBLDebeUss = addTo<ui::Label>(SfrmDCContabilidad, "MLBLDebeUss");
    ui::DecimalBox& FdblDCContabilidadDebeUss =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadDebeUss", 2);
    ui::Label& MLBLHaberUss = addTo<ui::Label>(SfrmDCContabilidad, "MLBLHaberUss");
    ui::DecimalBox& FdblDCContabilidadHaberUss =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadHaberUss", 2);
    ui::Label& MLBLDebe = addTo<ui::Label>(SfrmDCContabilidad, "MLBLDebe");
    ui::DecimalBox& FdblDCContabilidadDebe =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadDebe", 2);
    ui::Label& MLBLHaber = addTo<ui::Label>(SfrmDCContabilidad, "MLBLHaber");
    ui::DecimalBox& FdblDCContabilidadHaber =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadHaber", 2);
    ui::Frame& SfrmModDCContabilidad = add<ui::Frame>("SfrmModDCContabilidad");
    ui::Grid& SsprModDCContabilidad = addTo<ui::Grid>(SfrmModDCContabilidad, "SsprModDCContabilidad");
    // Under the grid its totals now and, below them, as loaded (which they must keep).
    ui::Label& MLBLModificados = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLModificados");
    ui::Label& MLBLModDebeUss = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLModDebeUss");
    ui::DecimalBox& FdblModDCContabilidadDebeUss =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblModDCContabilidadDebeUss", 2);
    ui::Label& MLBLModHaberUss = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLModHaberUss");
    ui::DecimalBox& FdblModDCContabilidadHaberUss =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblModDCContabilidadHaberUss", 2);
    ui::Label& MLBLModDebe = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLModDebe");
    ui::DecimalBox& FdblModDCContabilidadDebe =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblModDCContabilidadDebe", 2);
    ui::Label& MLBLModHaber = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLModHaber");
    ui::DecimalBox& FdblModDCContabilidadHaber =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblModDCContabilidadHaber", 2);
    ui::Label& MLBLCargados = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLCargados");
    ui::Label& MLBLNueDebeUss = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLNueDebeUss");
    ui::DecimalBox& FdblNueDCContabilidadDebeUss =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblNueDCContabilidadDebeUss", 2);
    ui::Label& MLBLNueHaberUss = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLNueHaberUss");
    ui::DecimalBox& FdblNueDCContabilidadHaberUss =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblNueDCContabilidadHaberUss", 2);
    ui::Label& MLBLNueDebe = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLNueDebe");
    ui::DecimalBox& FdblNueDCContabilidadDebe =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblNueDCContabilidadDebe", 2);
    ui::Label& MLBLNueHaber = addTo<ui::Label>(SfrmModDCContabilidad, "MLBLNueHaber");
    ui::DecimalBox& FdblNueDCContabilidadHaber =
        addTo<ui::DecimalBox>(SfrmModDCContabilidad, "FdblNueDCContabilidadHaber", 2);
    ui::Button& ScmdAceptar = add<ui::Button>("ScmdAceptar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdConsultar = add<ui::Button>("ScmdConsultar");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdCancelar = add<ui::Button>("ScmdCancelar");

    // The source of the modifiable lines, set by their loading: 0 the entry itself, 1 a treasury
    // document (`CaratulaOrigen`), 2 a received voucher (`ComprobanteOrigen`); `GruposLineaOrigen` the
    // source lines the modifiable grid replaces, in the order read.
    int OrigenImputaciones = 0;
    std::int32_t CaratulaOrigen = 0;
    std::int32_t ComprobanteOrigen = 0;
    std::vector<std::int32_t> GruposLineaOrigen;

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The header (MFRMModificacionAsientos.cpp).
    void MFRMModificacionAsientosLlenarCampo(int campo, ui::Control* control = nullptr);
    bool MFRMModificacionAsientosValidarCampo(int campo, ui::Control* control, const std::string& etiqueta);
    bool MFRMModificacionAsientosValidarForm();
    void ScmdAceptar_Click();
    // True when the entry was written again and committed; a failure has been shown.
    bool MFRMModificacionAsientosGrabarForm();
    void ScmdCancelar_Click();
    void ScmdRehacer_Click();
    void Reinicializar();
    void CerrarCursores();

    // The grids (_Grillas.cpp, _Renglones.cpp). The stored-lines grid is only ever browsed.
    bool SsprModDCContabilidad_ValidarCelda(int fila, int columna);
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna);
    bool SsprModDCContabilidad_ValidarFila(int fila);
    bool SsprDCContabilidad_ValidarFila(int fila);
    void SsprModDCContabilidad_CompletarFila(int fila, int columna);
    void SsprDCContabilidad_CompletarFila(int fila, int columna);
    void SsprModDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool edicion);
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla);
    void SsprModDCContabilidad_AlternarMarcaFila(int fila);
    bool SsprModDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);

    // The source imputations (_Origen.cpp).
    std::string ObtenerClaveLogicaOriginal(const std::string& cuenta, const std::string& lado,
                                           db::Currency pesos);
    std::string ObtenerClaveLogicaIva(const std::string& cuenta, const std::string& lado, db::Currency iva);
    void CargarDistribucionEPOrigen();
    void RegrabarImputacionesOrigen();

    // The entry as stored, read by the number check: the save writes it again from these.
    const business::CabeceraAsiento& CabeceraOriginal() const { return cabeceraOriginal_; }
    const std::vector<business::RenglonAsiento>& RenglonesOriginales() const { return renglonesOriginales_; }

    int ModoMoneda() const;
    bool AsientoConPeriodoIva() const { return periodoIva_; }
    const std::string& ClaveBloqueo() const { return claveBloqueo_; }
    forms::DefinicionTabla& TablaOriginal();
    forms::DefinicionTabla& TablaModificable();

  private:
    // The line about to be written into the modifiable grid.
    struct LineaModificable {
        std::string cuenta, lado;
        db::Currency dolares, pesos;
        std::string clave, marca;
        db::Currency iva;
    };
    // What each grid keeps beside it: its sub-area and its own concept and account records.
    struct Grilla {
        ui::Grid& grid;
        int subArea;
        bool modificable;
        data::Recordset concepto, cuenta;
        // Its keys, rows, marks and lookups, as the journal-entry form's grid has them.
        std::unique_ptr<documents::GrillaRenglonesContables> renglones;
    };

    // MFRMModificacionAsientos.cpp
    void Form_Activate();
    void Form_KeyDown(int& tecla, int shift);
    void FintUenAsiento_LostFocus();
    void ScmdAyuSucursal_Click();
    void FintNroAsientoInt_LostFocus();
    void CargarAsiento();
    // Escape on a loaded entry: its header is locked, there is no field to step back to, and the
    // window closes as "Cancelar" closes it, asking first where a modifiable line was changed.
    void CerrarConEscape();
    // The modifiable lines as the user sees them (concept, account, side and amounts of each row
    // holding any), to tell whether they changed since the entry was loaded.
    std::vector<std::string> LineasModificables() const;
    void HabilitarEncabezado();
    void HabilitarCuerpo();
    void LiberarBloqueo();
    void ScmdListar_Click();
    void ScmdConsultar_Click();
    reports::Reportes& reportes();
    bool RechazarCampo(ui::Control& control, const std::string& mensaje);
    bool ValidarNumeroAsiento(ui::Control& control, const std::string& etiqueta);
    bool ValidarTotales(ui::Control& control);
    bool ClavesLogicas(Grilla& g, bool asignarComun);
    bool EsCuentaDiferencia(const std::string& interna) const;
    // A grid's "Monto" and "Monto US$" summed by side ("D", "H"; any other adds nothing); `soloFijas`
    // only its rows marked "A", the stored lines the save writes again unchanged.
    struct SumasLineas {
        db::Currency debe, haber, debeUss, haberUss;
    };
    SumasLineas Sumas(Grilla& g, bool soloFijas);
    SumasLineas SumasAsientoNuevo();
    void Totales(const SumasLineas& t, ui::DecimalBox& debe, ui::DecimalBox& haber, ui::DecimalBox& debeUss,
                 ui::DecimalBox& haberUss);
    void ConvertirMoneda();
    bool AbiertoConClave() const;
    void SeleccionarModo(int modo);
    // _Grillas.cpp
    void ConectarGrillas();
    void ConectarGrilla(Grilla& g);
    void InicializarSpread(Grilla& g);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila);
    void SsprDCContabilidad_LlenarFila(int fila);
    void SsprDCContabilidad_LlenarCelda(int fila, int columna);
    void SsprModDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila);
    void SsprModDCContabilidad_LlenarFila(int fila);
    void SsprModDCContabilidad_LlenarCelda(int fila, int columna);
    void LlenarCeldaRegistro(Grilla& g, int fila, int columna);
    void BloqueoModificables();
    void AlternarMarcaFila(Grilla& g, int fila);
    void LostFocus(Grilla& g);
    void ButtonClicked(Grilla& g, int columna, int fila);
    void DialogoBancario(Grilla& g, int fila, std::uint8_t modo);
    // _Origen.cpp
    std::vector<LineaModificable> CargarImputacionesModificables(std::vector<std::string>& marcas);
    void ImputacionesTerceros(std::vector<LineaModificable>& lineas, const std::string& tipo,
                              const std::string& codigo);
    std::string CuentaLibreOrigen(const db::Value& concepto, const db::Value& clave);
    void ImputacionesCaratula(std::vector<LineaModificable>& lineas);
    int UltimaFila(Grilla& g);
    // _Grabacion.cpp
    void CopiarCabeceraAsiento();
    void ArmarRenglonesOriginales();
    void ArmarRenglonesModificados();
    void ArmarRenglon(Grilla& g, int fila);
    void Auditoria(const std::string& operacion);
    // _Renglones.cpp
    bool ValidarCelda(Grilla& g, int fila, int columna);
    bool ValidarFila(Grilla& g, int fila);
    void CompletarFila(Grilla& g, int fila, int columna);
    bool ValidarConcepto(Grilla& g, int fila);
    bool ValidarCuenta(Grilla& g, int fila);
    bool ValidarAfectacion(Grilla& g, int fila);
    bool RechazarCelda(Grilla& g, const std::string& mensaje);
    bool EsFilaCtaCte(Grilla& g, int fila) const;
    int UnicasHasta(const Grilla& g) const;
    void TotalesGrilla(Grilla& g);

    forms::DefinicionTabla& Tabla(const Grilla& g);
    std::string Celda(const Grilla& g, int fila, int columna) const;
    void Asignar(Grilla& g, int fila, int columna, std::string valor);
    std::optional<std::int32_t> Bandera(const std::string& flag) const;
    bool Permite(const std::string& flag) const;
    std::string CuentaInterna(const std::string& tipeada) const;
    business::FormatoCuenta Formato() const;
    bool Opcion47() const;
    std::int16_t Uen() const;

    data::Session& s_;
    std::unique_ptr<reports::Reportes> reportesPropios_;
    Grilla original_, modificable_;
    std::string claveBloqueo_;
    // The modifiable lines as the entry was loaded.
    std::vector<std::string> lineasCargadas_;
    data::Recordset docContable_, subdiario_, uen_;
    std::int16_t sucursal_ = 0;
    int modo_ = 1;
    db::Currency cambio_;
    bool periodoIva_ = false;
    bool permisoAgrupacion_ = false;
    business::CabeceraAsiento cabeceraOriginal_;
    std::vector<business::RenglonAsiento> renglonesOriginales_;
    std::uint8_t subdiarioOriginal_ = 0;
    LineaModificable buffer_;
    business::CabeceraAsiento cabeceraNueva_;
    std::vector<business::RenglonAsiento> renglonesNuevos_;
    // The stored row each new line takes the place of (its order in the entry written).
    std::vector<int> lugaresNuevos_;
    // Programmatic cursor moves raise the grid's LeaveCell too: those are not the user's.
    int moviendo_ = 0;
};

void AbrirModificacionAsientos(forms::Apertura& a);

}  // namespace accounting
