#pragma once
// "Transferencia de Valores": the value transfer (movement class 36). Values pass through the
// operator's cash desk and are balanced by accounting lines: the voucher code "ENVAL" takes values out
// (cheques and coupons of the cash desk go to transit), every other code brings them in.
//
// The caller picks the mode in `Action` (1 a new transfer, 4 the view of a stored one; any other value
// registers the form and its grids and loads nothing), sets `primeractivacion`, the carátula key
// (`GI_Cla_CAR_SUCURSAL`, `GL_Cla_CAR_CARATULA`) and `TABLA` (the form whose "SFRMFondo" is refreshed on
// leaving), and shows it modally; Salir hides it and the caller unloads it. Every caller of this
// program opens it in view mode (the cheque view, the journal-entry forms, the analytic query). The set-up
// runs on the activation that finds `primeractivacion` set; later activations change nothing. The form
// takes no lock on the carátula; the cheque locks of its value rows (column 26) go back whenever a value
// tab is emptied, reset or left.
//
// Files: IEMFRMTransfValores.cpp the screen, the first activation per mode, the new transfer's
// defaults, HabilitarEncabezado, Reinicializar, the buttons (Aceptar/Grabar, Rehacer, Salir,
// Observaciones, Cot.), CerrarCursores and the keys;
// IEMFRMTransfValores_Campos.cpp the numbered field loader LlenarCampo (fields 1 to 35) with the tab
// totals, and the load of a stored transfer (LlenarForm, AbrirMaestro, LlenarEncabezado, LlenarCuerpo);
// IEMFRMTransfValores_Solapas.cpp the tab list (InicializarSolapas), LlenarSolapa, the tab events,
// HabilitarSolapa(s) and DeshabilitarSolapa;
// IEMFRMTransfValores_Grillas.cpp the three grids: definitions (sub-areas 1 to 3), events through the
// kit's documents::GrillaDocumento, the stored lines' openers, loaders and row and cell fillers;
// IEMFRMTransfValores_DCContabilidad.cpp the accounting grid in entry mode on the accounting grids' engine;
// IEMFRMTransfValores_Encabezado.cpp the header's checks, leave handlers, lookups and voucher code;
// IEMFRMTransfValores_Valores.cpp the two values grids in entry mode (class and total checks, the
// class button and its dialogs, the keys, the deletion with its cheque lock) and the portfolio picks;
// IEMFRMTransfValores_Grabacion.cpp the save (GrabarForm, the records it hands posting/GrabarTransferencia,
// the header); IEMFRMTransfValores_Asiento.cpp the journal entry's records;
// IEMFRMTransfValores_Impresion.cpp "Imprimir" and Impresiones: the transfer's listing copy and its
// report "Caratula.rpt".
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/ColumnasCaratula.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrillaDocumento.h"
#include "documents/SeleccionCuotas.h"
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
#include "treasury/library/value_lines/LineaValorGrilla.h"
#include "treasury/transfer/posting/GrabarTransferencia.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reports {
struct Reportes;
}
namespace documents {
struct BusquedasDCContabilidad;
class GrillaValores;
class GrillaRenglonesContables;
struct CarteraCheques;
struct ReglasLineaCaratula;
}  // namespace documents

namespace treasury::transfer {

// The tabs, numbered from 1; the grids' sub-areas are the first three.
namespace solapa {
inline constexpr int Contabilidad = 1, ValoresIng = 2, ValoresEgr = 3, Totales = 4, Cantidad = 4;
}

// The columns the form and its callers name: the kit's carátula grids.
namespace coldccontab = documents::coldccontab;
namespace colvalores = documents::colvalores;

class IEMFRMTransfValores : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMTransfValores(data::Session& s);
    ~IEMFRMTransfValores() override;

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    ui::Form* TABLA = nullptr;
    std::int16_t GI_Cla_CAR_SUCURSAL = 0;
    std::int32_t GL_Cla_CAR_CARATULA = 0;
    // The report output (the menu's or a test's; the form's own without one).
    reports::Reportes* Reportes = nullptr;
    // A property by its name; false for a name the form does not take.
    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    // The stored transfer and the form's lookups, each at most one row (CerrarCursores closes all).
    data::Recordset PR_Mae_Caratulas, PR_Det_DCContabilidad, PR_Det_Valores;
    data::Recordset PR_Aux_Operador, PR_Aux_OperadorCodComp, PR_Aux_Caja, PR_Aux_DocContable,
        PR_Aux_TipComprobante, PR_Aux_CodComprobante, PR_Aux_CodComprobanteSuc, PR_Aux_ClaseValor,
        PR_Aux_ConContable, PR_Aux_PlanCuentas;

    // The transfer's state.
    std::int16_t LOC_Sucursal = 0;
    std::int16_t LOC_GrupoOperador = 0, LOC_CodigoOperador = 0;
    std::int32_t LOC_Caja = 0;
    std::string LOC_TipoComprobante, LOC_CodComprobante;
    std::string LOC_DocContable;
    std::int16_t LOC_Moneda = 0;
    std::int32_t LOC_Caratula = 0;
    std::string LOC_Observaciones;
    std::string LOC_TablaCaratulas;
    bool LOC_ActualizaSolapas = false;
    bool LOC_Grabando = false;
    std::string LOC_CambioAnterior, LOC_CodCompAnterior;
    bool LOC_Ingreso = false;
    std::int32_t LOC_Asiento = 0;
    std::uint8_t LOC_EstadoGrabacion = 0;

    // The header.
    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Label& MlblUen = add<ui::Label>("MlblUen");
    ui::IntegerBox& Fintuentransfvalores = add<ui::IntegerBox>("Fintuentransfvalores");
    ui::TextBox& FtxtUenNombre = add<ui::TextBox>("FtxtUenNombre");
    ui::Label& MlblCaratula = add<ui::Label>("MlblCaratula");
    ui::IntegerBox& FintCaratula = add<ui::IntegerBox>("FintCaratula");
    ui::Label& MlblCaja = add<ui::Label>("MlblCaja");
    ui::IntegerBox& FintCaja = add<ui::IntegerBox>("FintCaja");
    ui::Button& ScmdAyuCaja = add<ui::Button>("ScmdAyuCaja");
    ui::TextBox& FtxtCaja = add<ui::TextBox>("FtxtCaja");
    ui::Label& MlblCodComp = add<ui::Label>("MlblCodComp");
    ui::MaskBox& FmskCodComp = add<ui::MaskBox>("FmskCodComp", "AA.AAAAA");
    ui::Button& ScmdAyuCodComp = add<ui::Button>("ScmdAyuCodComp");
    ui::TextBox& FtxtNombreCodComp = add<ui::TextBox>("FtxtNombreCodComp");
    ui::Label& MlblFechaCaja = add<ui::Label>("MlblFechaCaja");
    ui::MaskBox& FmskFechaCaja = add<ui::MaskBox>("FmskFechaCaja", "##/##/####");
    ui::Label& MlblFechaIngreso = add<ui::Label>("MlblFechaIngreso");
    ui::MaskBox& FmskFechaIngreso = add<ui::MaskBox>("FmskFechaIngreso", "##/##/####");
    ui::Label& MlblMoneda = add<ui::Label>("MlblMoneda");
    ui::TextBox& FtxtMoneda = add<ui::TextBox>("FtxtMoneda");
    ui::Label& MlblCambio = add<ui::Label>("MlblCambio");
    ui::DecimalBox& FdblCambio = add<ui::DecimalBox>("FdblCambio", 4);
    ui::Button& ScmdCambios = add<ui::Button>("ScmdCambios");
    ui::Label& MlblReferencia = add<ui::Label>("MlblReferencia");
    ui::TextBox& FtxtReferencia = add<ui::TextBox>("FtxtReferencia");
    ui::Label& MlblOperador = add<ui::Label>("MlblOperador");
    ui::TextBox& FtxtOperador = add<ui::TextBox>("FtxtOperador");
    ui::Label& MlblImprime = add<ui::Label>("MlblImprime");
    ui::ComboBox& McboImprime = add<ui::ComboBox>("McboImprime");
    ui::Label& MlblTotalIngresos = add<ui::Label>("MlblTotalIngresos");
    ui::DecimalBox& FdblTotalIngresos = add<ui::DecimalBox>("FdblTotalIngresos", 2);
    ui::Label& MlblTotalEgresos = add<ui::Label>("MlblTotalEgresos");
    ui::DecimalBox& FdblTotalEgresos = add<ui::DecimalBox>("FdblTotalEgresos", 2);
    ui::Label& MlblTotalNeto = add<ui::Label>("MlblTotalNeto");
    ui::DecimalBox& FdblTotalNeto = add<ui::DecimalBox>("FdblTotalNeto", 2);

    ui::TabControl& StabSolapas = add<ui::TabControl>("StabSolapas", solapa::Cantidad);

    // "Contabilidad"
    ui::Frame& SfrmDCContabilidad = addTo<ui::Frame>(pagina(solapa::Contabilidad), "SfrmDCContabilidad");
    ui::Grid& SsprDCContabilidad = addTo<ui::Grid>(SfrmDCContabilidad, "SsprDCContabilidad");
    ui::Label& MlblDCContabilidadDebe = addTo<ui::Label>(SfrmDCContabilidad, "MlblDCContabilidadDebe");
    ui::DecimalBox& FdblDCContabilidadDebe =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadDebe", 2);
    ui::Label& MlblDCContabilidadHaber = addTo<ui::Label>(SfrmDCContabilidad, "MlblDCContabilidadHaber");
    ui::DecimalBox& FdblDCContabilidadHaber =
        addTo<ui::DecimalBox>(SfrmDCContabilidad, "FdblDCContabilidadHaber", 2);

    // "Ingreso Valores"
    ui::Frame& SfrmValoresIng = addTo<ui::Frame>(pagina(solapa::ValoresIng), "SfrmValoresIng");
    ui::Grid& SsprValoresIng = addTo<ui::Grid>(SfrmValoresIng, "SsprValoresIng");
    ui::Button& ScmdCarteraChequeIng = addTo<ui::Button>(SfrmValoresIng, "ScmdCarteraChequeIng");
    ui::Label& MlblValoresIngTotal = addTo<ui::Label>(SfrmValoresIng, "MlblValoresIngTotal");
    ui::DecimalBox& FdblValoresIngTotal = addTo<ui::DecimalBox>(SfrmValoresIng, "FdblValoresIngTotal", 2);

    // "Egreso Valores"
    ui::Frame& SfrmValoresEgr = addTo<ui::Frame>(pagina(solapa::ValoresEgr), "SfrmValoresEgr");
    ui::Grid& SsprValoresEgr = addTo<ui::Grid>(SfrmValoresEgr, "SsprValoresEgr");
    ui::Button& ScmdCarteraChequeEgr = addTo<ui::Button>(SfrmValoresEgr, "ScmdCarteraChequeEgr");
    ui::Label& MlblValoresEgrTotal = addTo<ui::Label>(SfrmValoresEgr, "MlblValoresEgrTotal");
    ui::DecimalBox& FdblValoresEgrTotal = addTo<ui::DecimalBox>(SfrmValoresEgr, "FdblValoresEgrTotal", 2);

    // "Totales": the rows "D/C Contabilidad:", "Valores Ingreso:", "Valores Egreso:" under "Debe",
    // "Haber" and "Neto".
    ui::Frame& SfrmTotales = addTo<ui::Frame>(pagina(solapa::Totales), "SfrmTotales");
    ui::Label& MlblTotalesDebe = addTo<ui::Label>(SfrmTotales, "MlblTotalesDebe");
    ui::Label& MlblTotalesHaber = addTo<ui::Label>(SfrmTotales, "MlblTotalesHaber");
    ui::Label& MlblTotalesNeto = addTo<ui::Label>(SfrmTotales, "MlblTotalesNeto");
    ui::Label& MlblTotalesDCContabilidad = addTo<ui::Label>(SfrmTotales, "MlblTotalesDCContabilidad");
    ui::DecimalBox& FdblTotalesDCContabilidadDebe = total("FdblTotalesDCContabilidadDebe");
    ui::DecimalBox& FdblTotalesDCContabilidadHaber = total("FdblTotalesDCContabilidadHaber");
    ui::DecimalBox& FdblTotalesDCContabilidadNeto = total("FdblTotalesDCContabilidadNeto");
    ui::Label& MlblTotalesValoresIng = addTo<ui::Label>(SfrmTotales, "MlblTotalesValoresIng");
    ui::DecimalBox& FdblTotalesValoresIngDebe = total("FdblTotalesValoresIngDebe");
    ui::DecimalBox& FdblTotalesValoresIngNeto = total("FdblTotalesValoresIngNeto");
    ui::Label& MlblTotalesValoresEgr = addTo<ui::Label>(SfrmTotales, "MlblTotalesValoresEgr");
    ui::DecimalBox& FdblTotalesValoresEgrHaber = total("FdblTotalesValoresEgrHaber");
    ui::DecimalBox& FdblTotalesValoresEgrNeto = total("FdblTotalesValoresEgrNeto");

    // The buttons.
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& ScmdRehacer = add<ui::Button>("ScmdRehacer");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& SCMDObservaciones = add<ui::Button>("SCMDObservaciones");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The life cycle (IEMFRMTransfValores.cpp).
    void Form_Activate();
    void HabilitarEncabezado();
    void Reinicializar();
    void CerrarCursores();
    void SCMDGrabar_Click();
    void SCMDGrabar_LostFocus();
    void ScmdRehacer_Click();
    void SCMDSalir_Click();
    void SCMDObservaciones_Click();
    void ScmdCambios_Click();
    void Form_KeyDown(int& tecla, int shift);

    // The header of a new transfer (IEMFRMTransfValores_Encabezado.cpp): the numbered field checks
    // (7 desk, 10 voucher code, 14 entry date, 16 rate, 17 reference, 19 print, 23 and 25 the values
    // totals, 35 the net), true when the field passes, the message shown otherwise; the whole check of
    // the save, false silently unless the save button is the active control; whether a grid's first row
    // holds a movement; the leave handlers, the two lookups and the acceptance of a voucher code (false
    // when its accounting document is missing and the previous code came back).
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    bool ValidarForm();
    bool ExisteFilaNoVacia();
    void FintCaja_LostFocus();
    void FmskCodComp_LostFocus();
    void FmskFechaIngreso_LostFocus();
    void FtxtReferencia_LostFocus();
    void McboImprime_LostFocus();
    void ScmdAyuCaja_Click();
    void ScmdAyuCodComp_Click();
    bool AceptarCodComprobante();

    // The numbered field loader and the stored transfer (IEMFRMTransfValores_Campos.cpp).
    // `rs`: the stored carátula the value comes from (PR_Mae_Caratulas), nullptr for the form's lookups.
    void LlenarCampo(int campo, ui::Control* control = nullptr, data::Recordset* rs = nullptr);
    void LlenarForm();
    void AbrirMaestro(int modo, std::int16_t sucursal, std::int32_t caratula);
    void LlenarEncabezado();
    void LlenarCuerpo();

    // The tabs (IEMFRMTransfValores_Solapas.cpp).
    void InicializarSolapas();
    void LlenarSolapa(int n);
    void HabilitarSolapa(int n);
    void HabilitarSolapas();
    void DeshabilitarSolapa(int n);
    void StabSolapas_Click();
    void StabSolapas_GotFocus();
    void MarcarSolapaCargada(int n);
    bool EsSolapaCargada(int n) const;

    // The grids (IEMFRMTransfValores_Grillas.cpp). The openers take the key (branch, carátula and the
    // values' direction, or imputation 1 and the accounting group range); the cell fillers take no line
    // (nullptr) when an edit refreshes the cells a key cell derives.
    void SsprDCContabilidad_InicializarSpread();
    void SsprValoresIng_InicializarSpread();
    void SsprValoresEgr_InicializarSpread();
    void SsprDCContabilidad_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprValoresIng_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprValoresEgr_AbrirDetalle(int modo, const std::vector<db::Value>& clave);
    void SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                         data::Recordset* docContable, int sentido);
    void SsprValoresIng_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    void SsprValoresEgr_LlenarSpread(bool posicionar, bool filaNueva, int modo);
    // `busquedas`: the ledger lookups of the whole load (nullptr: the row's, or the cell's, own).
    void SsprDCContabilidad_LlenarFila(int fila, data::Recordset* docContable, int sentido,
                                       documents::BusquedasDCContabilidad* busquedas = nullptr);
    void SsprValoresIng_LlenarFila(int fila);
    void SsprValoresEgr_LlenarFila(int fila);
    void SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea,
                                        data::Recordset* docContable = nullptr, int sentido = 1,
                                        documents::BusquedasDCContabilidad* busquedas = nullptr);
    void SsprValoresIng_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    void SsprValoresEgr_LlenarCelda(int fila, int columna, const data::Recordset* linea);
    // The accounting grid in entry mode (IEMFRMTransfValores_DCContabilidad.cpp), on the accounting grids'
    // engine: the cell and row checks and the refresh of a line by the accounting document `doc`, the
    // accounting table `tabla` (2 its CTD_CTB_TS_ flags and lists, any other the CTD_CTB_TE_ ones) and
    // the cash flag `caja` (accounts imputable in the cash desk); the keys (the entry flag `editable`),
    // the leave-cell rule, the row mark, the concept and chart lookups and a bank line's voucher dialog
    // (`modo` 2 edit, 4 view). The transfer passes PR_Aux_DocContable, table 1 and true in every call.
    bool SsprDCContabilidad_ValidarCelda(int fila, int columna, const data::Recordset& doc,
                                         std::uint8_t tabla, bool caja);
    bool SsprDCContabilidad_ValidarFila(int fila, const data::Recordset& doc, std::uint8_t tabla, bool caja);
    void SsprDCContabilidad_ActualizarFila(int fila, int columna, const data::Recordset& doc,
                                           std::uint8_t tabla);
    void SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool editable,
                                          const data::Recordset& doc, std::uint8_t tabla, bool caja);
    bool SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila,
                                       const data::Recordset& doc, std::uint8_t tabla, bool caja);
    void SsprDCContabilidad_MarcarFila(int fila, const data::Recordset& doc, std::uint8_t tabla, bool caja);
    void SsprDCContabilidad_ButtonClicked(int columna, int fila);
    void SsprDCContabilidad_AbrirComprobanteBancario(int fila, std::uint8_t modo);
    // The accounting grid's totals: its own, the "Totales" tab and the transfer's three.
    void TotalesDCContabilidad();

    // The values grids in entry mode (IEMFRMTransfValores_Valores.cpp), twins that differ in their
    // direction (1 incoming, 2 outgoing): the checks, the completion of a row whose class was accepted,
    // the class button, the keys (the entry flag `editable`) and the dialog of a row's class; a
    // deposit, a ledger account and an interdeposit have no dialog here.
    bool SsprValoresIng_ValidarCelda(int fila, int columna);
    bool SsprValoresEgr_ValidarCelda(int fila, int columna);
    bool SsprValoresIng_ValidarFila(int fila);
    bool SsprValoresEgr_ValidarFila(int fila);
    void SsprValoresIng_ActualizarFila(int fila, int columna);
    void SsprValoresEgr_ActualizarFila(int fila, int columna);
    void SsprValoresIng_ButtonClicked(int columna, int fila);
    void SsprValoresEgr_ButtonClicked(int columna, int fila);
    void SsprValoresIng_ProcesarTecla(int fila, int columna, int& tecla, bool editable);
    void SsprValoresEgr_ProcesarTecla(int fila, int columna, int& tecla, bool editable);
    treasury::ResultadoValorGrilla SsprValores_AbrirDialogo(std::uint8_t sentido, int fila,
                                                            std::uint8_t modo);
    // "Cheques en Tránsito" (cheques in transit into the incoming grid) and "Cartera de Cheques" (the
    // desk's portfolio into the outgoing grid), each cheque under its record lock; one chosen row of
    // the dialog's answer.
    void ScmdCarteraChequeIng_Click();
    void ScmdCarteraChequeEgr_Click();
    bool SsprValoresIng_AgregarCheque(int n, const documents::RespuestaSeleccion& r);
    bool SsprValoresEgr_AgregarCheque(int n, const documents::RespuestaSeleccion& r);
    // A values grid's totals: its own, the "Totales" tab and the transfer's three.
    void TotalesValores(std::uint8_t sentido);
    documents::GrillaValores& Valores(std::uint8_t sentido);

    // The save of a new transfer (IEMFRMTransfValores_Grabacion.cpp): the transfer's records taken once
    // (ArmarTransferenciaAGrabar: the header, the grids' rows, the entry's header), then the save of
    // posting/GrabarTransferencia from them, and the print; true once committed. A numerator that refuses
    // has said why; any other failure is said once; either way nothing stays and the form keeps the
    // typed transfer. Only in entry mode.
    bool GrabarForm();
    TransferenciaAGrabar ArmarTransferenciaAGrabar();
    documents::CabeceraCaratula CabeceraGrabacion();
    // The journal entry's part of the records (IEMFRMTransfValores_Asiento.cpp): the grids' rows, the
    // entry's header, the cash desk; and the entry they give with the form's numbers.
    void ArmarRenglonesAGrabar(TransferenciaAGrabar& t);
    AsientoTransferencia ArmarAsiento();

    // Printing (IEMFRMTransfValores_Impresion.cpp). "Imprimir" reprints the stored transfer shown;
    // Impresiones (also run by the save once its commit has succeeded: it then opens the stored header
    // of GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, and takes LOC_Caratula and LOC_Asiento as the
    // posting set them) rewrites the transfer's listing copy from what the form shows, in one
    // transaction committed before the report, and prints it as McboImprime says: nothing, one job or
    // two jobs of one copy. A failure shows one box and prints nothing; the stored transfer is never
    // touched, and the previous copy stays whole.
    void ScmdListar_Click();
    void Impresiones();
    void EscribirListado();
    void ImprimirMaestro();
    void SsprDCContabilidad_ImprimirDetalle();
    void SsprValoresIng_ImprimirDetalle();
    void SsprValoresEgr_ImprimirDetalle();
    // The number of copies McboImprime asks for (0 with none selected).
    long CopiasImpresion() const;

    // The grid of sub-area n (1 to 3) and its common events.
    documents::GrillaDocumento& Grilla(int subArea);
    forms::DefinicionTabla& Tabla(int subArea);

  private:
    ui::TabPage& pagina(int n) { return StabSolapas.page(n - 1); }
    ui::DecimalBox& total(const char* nombre) { return addTo<ui::DecimalBox>(SfrmTotales, nombre, 2); }
    void Disenar();
    void ConectarEventos();
    void ArmarGrillas();
    void DefinirGrillas();
    // The new transfer's defaults (entry, and the second half of Reinicializar).
    void ValoresNuevaTransferencia();
    void EnfocarNuevaTransferencia();
    void CaptionPorSolapa();
    // Whether a tab's grid is written (its tab marked loaded first).
    bool SolapaAGrabar(int n);
    // The header's handlers; a field's refusal ("" when it passes), the outgoing portfolio cheques'
    // desk and the net's checks.
    void ConectarEncabezado();
    std::string FallaCampo(int campo, const std::string& etiqueta);
    std::string ChequeFueraDeCaja();
    std::string FallaTotalNeto();
    bool edicion() const { return Action == 1; }
    std::int16_t SucursalEncabezado() const;

    reports::Reportes& reportes();
    documents::CopiaDocumento CopiaTransferencia();

    // The accounting grid's hooks on the kit and the engine; the rules its checks take for a document
    // and table (the document the engine reads is the one last given).
    void ConectarDCContabilidad();
    documents::ReglasLineaCaratula ReglasLinea(const data::Recordset& doc, std::uint8_t tabla, bool caja);

    // The values grids' hooks on the kit; the cheques a pick adds to a grid.
    void ConectarValores();
    documents::CarteraCheques Cartera(std::uint8_t sentido);
    void ElegirCartera(std::uint8_t sentido);
    // Columns 3, 4 and 24 of a values row rebuilt from the row itself.
    void LlenarCeldaValor(std::uint8_t sentido, int fila, int columna);

    data::Session& s_;
    std::unique_ptr<documents::GrillaDocumento> grillas_[3];
    std::unique_ptr<documents::GrillaValores> valores_[2];
    std::unique_ptr<documents::GrillaRenglonesContables> contable_;
    const data::Recordset* docLineas_ = &PR_Aux_DocContable;
    reports::ReportesFormulario reportesPropios_;
};

}  // namespace treasury::transfer
