#pragma once
// "Consulta de Cheques/Cupones": one cheque, e-cheque or card coupon of IEDOCUMENTOS with its whole
// life, read only (queries on the read connection; no write, no record lock). The cheque dialog's
// "Chq/Cup" and the chequebook usage query open it by name in view mode (`Action` 4) with the key
// (`GS_Cla_DOC_CLASEVALOR`, `GS_Cla_DOC_EMISOR`, `GS_Cla_DOC_NUMERODOC`) and `ConsultaSinVinculos`.
//
// The header shows the cheque's data and state (the numbered loader, 1 to 16); the tabs of
// `Stabsolapas` show its life events (entry, deposit, exit, rejection, regularisation, annulment: the
// event's columns and the carátula of the document that made it) and its transits between cash desks
// (grid area "SAR_SPRTRANSITOS"). The first tab loads with the form, each other tab on its first
// selection; closing empties everything, so the next opening reads again.
//
// "&Consultar Carátula" opens the event's document by the movement class of its carátula (receipt,
// bank deposit, canje, cheque rejection, payment order; the table of EventosCheque), and the transit
// grid's button the value transfer; with `ConsultaSinVinculos` nothing opens. A button with nothing to
// open says why (business::AvisarSinDocumentoOrigen).
//
// A key with an empty part or without a row shows class 2 "CHEQUE FISICO" and empty tabs, with no
// message. A failure filling one field or cell shows the error box and the loading goes on.
//
// Files: IEMFRMCheques.cpp the opening, header and closing; _Solapas.cpp the event tabs and their
// buttons; _Transitos.cpp the transit grid.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ProtocoloApertura.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury {

// The tabs of the view, numbered from 1 as the forms library counts them.
namespace solapacheque {
inline constexpr int Ingreso = 1, Transitos = 2, Deposito = 3, Salida = 4, Rechazo = 5, Regularizado = 6,
                     Anulacion = 7, Cantidad = 7;
}

// The columns of the transit grid.
namespace coltransito {
inline constexpr int Tipo = 1, Fecha = 2, Uen = 3, Comprobante = 4, Caratula = 5, RecordCaratula = 6,
                     Codigo = 7, Entregado = 8, Caja = 9, Cantidad = 9;
}

class IEMFRMCheques : public forms::Formulario, public forms::ProtocoloApertura {
  public:
    explicit IEMFRMCheques(data::Session& s);

    // The caller's properties (Action and primeractivacion: forms::ProtocoloApertura).
    bool ConsultaSinVinculos = false;
    ui::Form* TABLA = nullptr;
    std::string GS_Cla_DOC_CLASEVALOR;
    std::string GS_Cla_DOC_EMISOR;
    std::string GS_Cla_DOC_NUMERODOC;
    data::Recordset PR_Mae_Cheques;
    data::Recordset PR_Det_Transitos;

    bool AsignarPropiedad(const std::string& nombre, const db::Value& valor);

    ui::TextBox& ftxtprimerfoco = add<ui::TextBox>("ftxtprimerfoco");
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Label& MlblTipo = addTo<ui::Label>(SFRMFondo, "MlblTipo");
    ui::ComboBox& McboClaseValor = addTo<ui::ComboBox>(SFRMFondo, "McboClaseValor");
    ui::TextBox& FtxtTipoCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtTipoCheque");
    ui::Label& MlblBanco = addTo<ui::Label>(SFRMFondo, "MlblBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::TextBox& FtxtBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtBanco");
    ui::Label& MlblNumero = addTo<ui::Label>(SFRMFondo, "MlblNumero");
    ui::TextBox& FtxtNroCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtNroCheque");
    ui::Label& MlblEstado = addTo<ui::Label>(SFRMFondo, "MlblEstado");
    ui::TextBox& FtxtEstadoCheque = addTo<ui::TextBox>(SFRMFondo, "FtxtEstadoCheque");
    ui::Frame& sfrmorigen = addTo<ui::Frame>(SFRMFondo, "sfrmorigen");
    ui::OptionButton& SoptOrigenTerceros = addIndexed<ui::OptionButton>(&sfrmorigen, "SoptOrigen", 0);
    ui::OptionButton& SoptOrigenPropio = addIndexed<ui::OptionButton>(&sfrmorigen, "SoptOrigen", 1);
    ui::Frame& sfrmclase = addTo<ui::Frame>(SFRMFondo, "sfrmclase");
    ui::OptionButton& SoptClaseNormal = addIndexed<ui::OptionButton>(&sfrmclase, "SoptClase", 0);
    ui::OptionButton& SoptClaseDiferido = addIndexed<ui::OptionButton>(&sfrmclase, "SoptClase", 1);
    ui::Label& MlblFechaEmision = addTo<ui::Label>(SFRMFondo, "MlblFechaEmision");
    ui::MaskBox& FmskFechaEmision = addTo<ui::MaskBox>(SFRMFondo, "FmskFechaEmision", "##/##/####");
    ui::Label& MlblFechaVencimiento = addTo<ui::Label>(SFRMFondo, "MlblFechaVencimiento");
    ui::MaskBox& FmskFechaVencimiento = addTo<ui::MaskBox>(SFRMFondo, "FmskFechaVencimiento", "##/##/####");
    ui::Label& MlblMoneda = addTo<ui::Label>(SFRMFondo, "MlblMoneda");
    ui::IntegerBox& FintMoneda = addTo<ui::IntegerBox>(SFRMFondo, "FintMoneda");
    ui::TextBox& FtxtDescMoneda = addTo<ui::TextBox>(SFRMFondo, "FtxtDescMoneda");
    ui::Label& MlblImporteMoneda = addTo<ui::Label>(SFRMFondo, "MlblImporteMoneda");
    ui::DecimalBox& FdblImporteMoneda = addTo<ui::DecimalBox>(SFRMFondo, "FdblImporteMoneda", 2);
    ui::Label& MlblCambio = addTo<ui::Label>(SFRMFondo, "MlblCambio");
    ui::DecimalBox& FdblCambio = addTo<ui::DecimalBox>(SFRMFondo, "FdblCambio", 4);
    ui::Label& MlblImporte = addTo<ui::Label>(SFRMFondo, "MlblImporte");
    ui::DecimalBox& FdblImporte = addTo<ui::DecimalBox>(SFRMFondo, "FdblImporte", 2);

    ui::TabControl& Stabsolapas = add<ui::TabControl>("Stabsolapas", solapacheque::Cantidad);

    // "Ingreso"
    ui::Frame& sfrmingreso = addTo<ui::Frame>(pagina(solapacheque::Ingreso), "sfrmingreso");
    ui::Label& MlblCodCompIngreso = addTo<ui::Label>(sfrmingreso, "MlblCodCompIngreso");
    ui::MaskBox& FmskCodCompIngreso = addTo<ui::MaskBox>(sfrmingreso, "FmskCodCompIngreso", "AA.AAAAA");
    ui::TextBox& FtxtNombreCodCompIngreso = addTo<ui::TextBox>(sfrmingreso, "FtxtNombreCodCompIngreso");
    ui::Label& MlblSucursalIngreso = addTo<ui::Label>(sfrmingreso, "MlblSucursalIngreso");
    ui::IntegerBox& FintSucursalIngreso = addTo<ui::IntegerBox>(sfrmingreso, "FintSucursalIngreso");
    ui::TextBox& FtxtSucursalIngreso = addTo<ui::TextBox>(sfrmingreso, "FtxtSucursalIngreso");
    ui::Label& MlblComprobanteIngreso = addTo<ui::Label>(sfrmingreso, "MlblComprobanteIngreso");
    ui::TextBox& FTXTComprobanteIngreso = addTo<ui::TextBox>(sfrmingreso, "FTXTComprobanteIngreso");
    ui::Label& MlblFechaIngreso = addTo<ui::Label>(sfrmingreso, "MlblFechaIngreso");
    ui::MaskBox& FmskFechaIngreso = addTo<ui::MaskBox>(sfrmingreso, "FmskFechaIngreso", "##/##/####");
    ui::Label& MlblEntregadoPorIng = addTo<ui::Label>(sfrmingreso, "MlblEntregadoPorIng");
    ui::TextBox& FtxtEntregadoPorIng = addTo<ui::TextBox>(sfrmingreso, "FtxtEntregadoPorIng");
    ui::Label& MlblObservacionIng = addTo<ui::Label>(sfrmingreso, "MlblObservacionIng");
    ui::TextBox& FtxtObservacionIng = addTo<ui::TextBox>(sfrmingreso, "FtxtObservacionIng");
    ui::Label& MlblCajaIng = addTo<ui::Label>(sfrmingreso, "MlblCajaIng");
    ui::IntegerBox& FintCajaIng = addTo<ui::IntegerBox>(sfrmingreso, "FintCajaIng");
    ui::TextBox& FtxtCajaIng = addTo<ui::TextBox>(sfrmingreso, "FtxtCajaIng");
    ui::Button& ScmdConCaratulaIng = addTo<ui::Button>(sfrmingreso, "ScmdConCaratulaIng");

    // "Tránsitos"
    ui::Frame& Sfrmtransitos = addTo<ui::Frame>(pagina(solapacheque::Transitos), "Sfrmtransitos");
    ui::Grid& SsprTransitos = addTo<ui::Grid>(Sfrmtransitos, "SsprTransitos");

    // "Depósito"
    ui::Frame& sfrmdeposito = addTo<ui::Frame>(pagina(solapacheque::Deposito), "sfrmdeposito");
    ui::Label& MlblFechaDep = addTo<ui::Label>(sfrmdeposito, "MlblFechaDep");
    ui::MaskBox& FmskFechaDep = addTo<ui::MaskBox>(sfrmdeposito, "FmskFechaDep", "##/##/####");
    ui::Label& MlblBancoDep = addTo<ui::Label>(sfrmdeposito, "MlblBancoDep");
    ui::IntegerBox& FintBancoDep = addTo<ui::IntegerBox>(sfrmdeposito, "FintBancoDep");
    ui::TextBox& FtxtBancoDep = addTo<ui::TextBox>(sfrmdeposito, "FtxtBancoDep");
    ui::Label& MlblNroBoleta = addTo<ui::Label>(sfrmdeposito, "MlblNroBoleta");
    ui::TextBox& FtxtNroBoleta = addTo<ui::TextBox>(sfrmdeposito, "FtxtNroBoleta");
    ui::Label& MlblCuenta = addTo<ui::Label>(sfrmdeposito, "MlblCuenta");
    ui::TextBox& FtxtCuenta = addTo<ui::TextBox>(sfrmdeposito, "FtxtCuenta");
    ui::Button& ScmdConCaratulaDep = addTo<ui::Button>(sfrmdeposito, "ScmdConCaratulaDep");

    // "Salida"
    ui::Frame& sfrmentrega = addTo<ui::Frame>(pagina(solapacheque::Salida), "sfrmentrega");
    ui::Label& MlblCodCompSalida = addTo<ui::Label>(sfrmentrega, "MlblCodCompSalida");
    ui::MaskBox& FmskCodCompSalida = addTo<ui::MaskBox>(sfrmentrega, "FmskCodCompSalida", "AA.AAAAA");
    ui::TextBox& FtxtNombreCodCompSalida = addTo<ui::TextBox>(sfrmentrega, "FtxtNombreCodCompSalida");
    ui::Label& MlblSucursalSalida = addTo<ui::Label>(sfrmentrega, "MlblSucursalSalida");
    ui::IntegerBox& FintSucursalSalida = addTo<ui::IntegerBox>(sfrmentrega, "FintSucursalSalida");
    ui::TextBox& FtxtSucursalSalida = addTo<ui::TextBox>(sfrmentrega, "FtxtSucursalSalida");
    ui::Label& MlblComprobanteSalida = addTo<ui::Label>(sfrmentrega, "MlblComprobanteSalida");
    ui::TextBox& FTXTComprobanteSalida = addTo<ui::TextBox>(sfrmentrega, "FTXTComprobanteSalida");
    ui::Label& MlblFechaentrega = addTo<ui::Label>(sfrmentrega, "MlblFechaentrega");
    ui::MaskBox& FmskFechaentrega = addTo<ui::MaskBox>(sfrmentrega, "FmskFechaentrega", "##/##/####");
    ui::Label& MlblEntregadoa = addTo<ui::Label>(sfrmentrega, "MlblEntregadoa");
    ui::TextBox& FtxtEntregadoa = addTo<ui::TextBox>(sfrmentrega, "FtxtEntregadoa");
    ui::Label& MlblObservacionSal = addTo<ui::Label>(sfrmentrega, "MlblObservacionSal");
    ui::TextBox& FtxtObservacionSal = addTo<ui::TextBox>(sfrmentrega, "FtxtObservacionSal");
    ui::Button& ScmdConCaratulaSal = addTo<ui::Button>(sfrmentrega, "ScmdConCaratulaSal");

    // "Rechazo"
    ui::Frame& sfrmrechazo = addTo<ui::Frame>(pagina(solapacheque::Rechazo), "sfrmrechazo");
    ui::Label& MlblCodCompRech = addTo<ui::Label>(sfrmrechazo, "MlblCodCompRech");
    ui::MaskBox& FmskCodCompRech = addTo<ui::MaskBox>(sfrmrechazo, "FmskCodCompRech", "AA.AAAAA");
    ui::TextBox& FtxtNombreCodCompRech = addTo<ui::TextBox>(sfrmrechazo, "FtxtNombreCodCompRech");
    ui::Label& MlblSucursalRech = addTo<ui::Label>(sfrmrechazo, "MlblSucursalRech");
    ui::IntegerBox& FintSucursalRech = addTo<ui::IntegerBox>(sfrmrechazo, "FintSucursalRech");
    ui::TextBox& FtxtSucursalRech = addTo<ui::TextBox>(sfrmrechazo, "FtxtSucursalRech");
    ui::Label& MlblComprobanteRech = addTo<ui::Label>(sfrmrechazo, "MlblComprobanteRech");
    ui::TextBox& FTXTComprobanteRech = addTo<ui::TextBox>(sfrmrechazo, "FTXTComprobanteRech");
    ui::Label& MlblFechaRech = addTo<ui::Label>(sfrmrechazo, "MlblFechaRech");
    ui::MaskBox& FmskFechaRech = addTo<ui::MaskBox>(sfrmrechazo, "FmskFechaRech", "##/##/####");
    ui::Button& ScmdConCaratulaRech = addTo<ui::Button>(sfrmrechazo, "ScmdConCaratulaRech");

    // "Regularizado"
    ui::Frame& sfrmregularizado = addTo<ui::Frame>(pagina(solapacheque::Regularizado), "sfrmregularizado");
    ui::Label& MlblCodCompReg = addTo<ui::Label>(sfrmregularizado, "MlblCodCompReg");
    ui::MaskBox& FmskCodCompReg = addTo<ui::MaskBox>(sfrmregularizado, "FmskCodCompReg", "AA.AAAAA");
    ui::TextBox& FtxtNombreCodCompReg = addTo<ui::TextBox>(sfrmregularizado, "FtxtNombreCodCompReg");
    ui::Label& MlblSucursalReg = addTo<ui::Label>(sfrmregularizado, "MlblSucursalReg");
    ui::IntegerBox& FintSucursalReg = addTo<ui::IntegerBox>(sfrmregularizado, "FintSucursalReg");
    ui::TextBox& FtxtSucursalReg = addTo<ui::TextBox>(sfrmregularizado, "FtxtSucursalReg");
    ui::Label& MlblComprobanteReg = addTo<ui::Label>(sfrmregularizado, "MlblComprobanteReg");
    ui::TextBox& FTXTComprobanteReg = addTo<ui::TextBox>(sfrmregularizado, "FTXTComprobanteReg");
    ui::Label& MlblFechaReg = addTo<ui::Label>(sfrmregularizado, "MlblFechaReg");
    ui::MaskBox& FmskFechaReg = addTo<ui::MaskBox>(sfrmregularizado, "FmskFechaReg", "##/##/####");
    ui::Button& ScmdConCaratulaReg = addTo<ui::Button>(sfrmregularizado, "ScmdConCaratulaReg");

    // "Anulación"
    ui::Frame& sfrmanulacion = addTo<ui::Frame>(pagina(solapacheque::Anulacion), "sfrmanulacion");
    ui::Label& MlblFechaAnulacion = addTo<ui::Label>(sfrmanulacion, "MlblFechaAnulacion");
    ui::MaskBox& FmskFechaAnulacion = addTo<ui::MaskBox>(sfrmanulacion, "FmskFechaAnulacion", "##/##/####");
    ui::Label& MlblObservacionAnu = addTo<ui::Label>(sfrmanulacion, "MlblObservacionAnu");
    ui::TextBox& FtxtObservacionAnu = addTo<ui::TextBox>(sfrmanulacion, "FtxtObservacionAnu");
    ui::Button& ScmdConCaratulaAnu = addTo<ui::Button>(sfrmanulacion, "ScmdConCaratulaAnu");

    ui::Button& ScmdAceptar = add<ui::Button>("ScmdAceptar");
    ui::Button& ScmdCancelar = add<ui::Button>("ScmdCancelar");

    // One life event with a carátula: its columns' prefix ("DOC_ING_") and the controls of its tab.
    struct EventoCheque {
        int solapa;
        const char* prefijo;
        ui::MaskBox* codigo;
        ui::TextBox* nombreCodigo;
        ui::IntegerBox* sucursal;
        ui::TextBox* nombreSucursal;
        ui::TextBox* comprobante;
        ui::MaskBox* fecha;
        ui::Button* boton;
        // The movement classes of the carátula whose document the tab's button opens.
        std::vector<int> clasesDocumento;
    };
    const std::vector<EventoCheque>& EventosCheque() const { return eventos_; }

    // The header (IEMFRMCheques.cpp).
    void CargarDatos();
    void AbrirMaestro(const std::string& clase, const std::string& emisor, const std::string& numero);
    void LlenarEncabezado();
    void LlenarCampo(int numero);
    void LlenarComboClaseValor();
    void LimpiarEncabezado();
    void ScmdCancelar_Click();
    // The value class of the header's list: the selected item's data, 2 when none.
    std::uint8_t ClaseValorSeleccionada() const;

    // The tabs (_Solapas.cpp).
    void LlenarSolapas();
    void LlenarSolapa(int solapa);
    void LimpiarSolapa(int solapa);
    void LimpiarSolapas();
    void Stabsolapas_Click();
    void ConsultarCaratula(const EventoCheque& e);

    // The transit grid (_Transitos.cpp).
    void SsprTransitos_InicializarSpread();
    void SsprTransitos_AbrirDetalle(const std::string& clase, const std::string& emisor,
                                    const std::string& numero);
    void SsprTransitos_LlenarSpread(bool seleccionarPrimera, bool agregarFila);
    void SsprTransitos_LlenarFila(int fila);
    void SsprTransitos_LlenarCelda(int fila, int columna);
    void SsprTransitos_ButtonClicked(int columna, int fila);

  private:
    ui::TabPage& pagina(int solapa) { return Stabsolapas.page(solapa - 1); }
    void Form_Activate();
    void ArmarSolapas();
    void ConectarEventos();
    void Disponer();
    forms::DefinicionTabla& TablaTransitos();
    // The event's own column of the cheque row; null without a row.
    db::Value Columna(const std::string& nombre) const;
    void Mostrar(ui::Control& control, const db::Value& valor, const std::string& formato = "");
    void LlenarEvento(const EventoCheque& e);
    // Re-opens RsCaratula for the event's branch and carátula; false when it has none.
    bool AbrirCaratulaEvento(const char* prefijo);

    data::Session& s_;
    std::vector<EventoCheque> eventos_;
    bool solapasListas_ = false;
    data::Recordset RsBanco, RsMoneda, RsSucursal, RsCaratula, RsCodComprobante, RsCaja;
};

// A key field's or cell's text as a number; 0 when empty or not numeric.
std::int32_t NumeroCampo(const std::string& texto);

// The registry's opener: the properties set, shown modally, unloaded.
void AbrirIEMFRMCheques(forms::Apertura& a);

}  // namespace treasury
