#include "treasury/deposits/IEMFRMDepositosBan.h"

#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/GrillaValores.h"
#include "documents/TotalesDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>

namespace treasury::deposits {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
constexpr const char* kTablaCaratulas = "CARATULAS";
constexpr long kNoImprime = documents::kCopiasNoImprime, kUnaCopia = documents::kCopiasUna;

}  // namespace

IEMFRMDepositosBan::IEMFRMDepositosBan(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMDepositosBan"), s_(s) {
    Disenar();
    ConectarEventos();
}

IEMFRMDepositosBan::~IEMFRMDepositosBan() = default;

void IEMFRMDepositosBan::Disenar() {
    setCaption("Ingreso de Depósitos Bancarios");
    setKeyPreview(true);
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblUen.setCaption("U.E.N. :");
    MlblCaratula.setCaption("Caratula :");
    MlblOperador.setCaption("Operador :");
    MlblFechaCaja.setCaption("Fecha : ");
    MlblCaja.setCaption("Caja :");
    MlblBanco.setCaption("Banco :");
    MlblCuentaBanco.setCaption("Cuenta :");
    MlblMoneda.setCaption("Moneda :");
    MlblBoleta.setCaption("Boleta :");
    MlblFechaIngreso.setCaption("Fecha Depósito: ");
    MlblClearing.setCaption("Clearing :");
    MlblCambio.setCaption("Cambio:");
    MlblReferencia.setCaption("Referencia :");
    MlblImprime.setCaption("Imprime :");
    MlblValoresTotal.setCaption("Total Pesos:");
    MlblValoresTotalMoneda.setCaption("Total Moneda Depósito:");
    documents::LlenarComboCopias(McboImprime);
    for (ui::Button* b : {&ScmdAyuCaja, &ScmdAyuBancos, &ScmdAyuCuentaBanco}) {
        b->setCaption("...");
        b->setTabStop(false);
    }
    ScmdCambios.setCaption("Cot.");
    ScmdCambios.setTabStop(false);  // a click opens the rates: Enter and Tab go past it
    FintUenDeposito.setRange("0", "32767");
    FintCaratula.setRange("0", "2147483647");
    FintCaja.setRange("0", "2147483647");
    FintBanco.setRange("0", "32767");
    FintClearing.setRange("-99", "99");
    FdblCambio.setRange("-9000000000", "9000000000");
    FtxtCuentaBanco.setMaxLength(20);
    FtxtBoletaDeposito.setMaxLength(20);
    FtxtReferencia.setMaxLength(50);
    FtxtReferencia.setWidthChars(30);
    McboImprime.setWidthChars(16);
    FtxtEliminado.setWidthChars(22);
    for (ui::TextBox* t : {&FtxtUenNombre, &FtxtOperador, &FtxtCaja, &FtxtNombreBanco, &FtxtMoneda}) {
        t->setWidthChars(18);
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    FtxtEliminado.setReadOnly(true);
    FtxtEliminado.setTabStop(false);
    for (ui::IntegerBox* i : {&FintUenDeposito, &FintCaratula}) {
        i->setReadOnly(true);
        i->setTabStop(false);
    }
    FmskFechaCaja.setReadOnly(true);
    FmskFechaCaja.setTabStop(false);
    for (ui::DecimalBox* d : {&FdblValoresTotal, &FdblValoresTotalMoneda}) {
        d->setRange("-9000000000", "9000000000");
        d->setReadOnly(true);
        d->setTabStop(false);
    }
    ScmdCarteraCheque.setCaption("Selección de Cartera");
    ScmdGrabar.setCaption("Grabar");
    ScmdRehacer.setCaption("Rehacer");
    ScmdListar.setCaption("Imprimir");
    ScmdObservaciones.setCaption("&Observaciones");
    ScmdSalir.setCaption("&Salir");

    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    // Two pairs of label and fields a row, so that the header fits a 1024-pixel screen.
    fila(1, {&MlblUen, &ftxtprimerfoco, &FintUenDeposito, &FtxtUenNombre, &MlblCaratula, &FintCaratula,
             &FtxtEliminado});
    fila(2, {&MlblOperador, &FtxtOperador, &MlblFechaCaja, &FmskFechaCaja});
    fila(3, {&MlblCaja, &FintCaja, &ScmdAyuCaja, &FtxtCaja, &MlblImprime, &McboImprime});
    fila(4, {&MlblBanco, &FintBanco, &ScmdAyuBancos, &FtxtNombreBanco, &MlblClearing, &FintClearing});
    fila(5, {&MlblCuentaBanco, &FtxtCuentaBanco, &ScmdAyuCuentaBanco, &MlblMoneda, &FtxtMoneda});
    fila(6, {&MlblBoleta, &FtxtBoletaDeposito, &MlblFechaIngreso, &FmskFechaIngreso});
    fila(7, {&MlblCambio, &FdblCambio, &ScmdCambios, &MlblReferencia, &FtxtReferencia});
    fila(8, {&SsprValores});
    fila(9, {&ScmdCarteraCheque, &MlblValoresTotal, &FdblValoresTotal, &MlblValoresTotalMoneda,
             &FdblValoresTotalMoneda});
    fila(10, {&ScmdGrabar, &ScmdRehacer, &ScmdListar, &ScmdObservaciones, &ScmdSalir});

    int orden = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ftxtprimerfoco, &FintCaja, &FintBanco, &FtxtCuentaBanco, &FdblCambio, &ScmdCambios,
             &FtxtBoletaDeposito, &FmskFechaIngreso, &FintClearing, &FtxtReferencia, &McboImprime,
             &SsprValores, &ScmdCarteraCheque, &ScmdGrabar, &ScmdRehacer, &ScmdListar, &ScmdObservaciones,
             &ScmdSalir})
        c->setTabIndex(orden++);
}

void IEMFRMDepositosBan::ConectarEventos() {
    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& tecla, int shift) { Form_KeyDown(tecla, shift); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdGrabar.onLostFocus = [this] { ScmdGrabar_LostFocus(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdObservaciones.onClick = [this] { ScmdObservaciones_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    McboImprime.onGotFocus = [this] {
        if (McboImprime.listIndex() < 0) documents::SeleccionarCopias(*this, McboImprime, kNoImprime);
    };
    ConectarEncabezado();
    documents::SalirAlCerrar(*this, [this] { ScmdSalir_Click(); });
    ConectarValores();
}

bool IEMFRMDepositosBan::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    return AsignarPropiedadApertura(nombre, v) ||
           documents::AsignarClaveCaratula(nombre, v, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

// The deposit's voucher "MB.BD" and the accounting document of the process branch.
void IEMFRMDepositosBan::AbrirComprobante() {
    AbrirTipComprobante(s_, "MB", PR_TipComprobante);
    AbrirCodComprobante(s_, "MB", "BD", PR_CodComprobante);
    const db::Value doc = data::CampoSiHay(&PR_CodComprobante, "TCC_DOCCONTABLE");
    AbrirDocContable(s_, s_.GLO_UenProceso, doc.toText(), PR_DocContable);
}

void IEMFRMDepositosBan::Form_Activate() {
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        primeractivacion = false;
        LOC_BoletaReservada = 0;
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this, nullptr);
        forms::AgregarSubArea(*this, fare, "SAR_SPRVALORES");
        SsprValores_InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        CerrarCursores();
        AbrirComprobante();
        switch (Action) {
            case 1:
                setCaption("Ingreso de Depósitos Bancarios");
                IECargarParametros(s_);
                FtxtEliminado.setVisible(false);
                ScmdListar.setVisible(false);
                ValoresNuevoDeposito();
                break;
            case 3:
                setCaption("Baja de Depósitos Bancarios");
                FtxtEliminado.setVisible(false);
                ScmdListar.setVisible(false);
                LlenarForm();
                documents::SeleccionarCopias(*this, McboImprime, kNoImprime);
                ScmdGrabar.setCaption("Aceptar");
                ScmdRehacer.setVisible(false);
                break;
            case 4: {
                setCaption("Consulta de Depósitos Bancarios");
                forms::CerrarConEscape(ScmdSalir);
                ScmdGrabar.setVisible(false);
                ScmdRehacer.setVisible(false);
                ScmdListar.setVisible(true);
                LlenarForm();
                documents::SeleccionarCopias(*this, McboImprime, kUnaCopia);
                const std::string marca = documents::MarcaEliminado(s_, PR_Mae_Caratulas);
                FtxtEliminado.setText(marca);
                FtxtEliminado.setVisible(!marca.empty());
                break;
            }
            default:
                break;
        }
        LOC_OmitirSalidaGrabar = false;
        return documents::TerminarActivacion(*this, Action, ScmdSalir, [this] { EnfocarNuevoDeposito(); });
    });
}

void IEMFRMDepositosBan::EnfocarNuevoDeposito() {
    if (!forms::EsControlActivo(*this, ftxtprimerfoco)) ftxtprimerfoco.setFocus();
    ui::Control& primero = FintCaja.enabled() ? static_cast<ui::Control&>(FintCaja) : FintBanco;
    if (!forms::EsControlActivo(*this, primero)) primero.setFocus();
}

// A new deposit's defaults: the login's branch, operator, cash desk and dates.
void IEMFRMDepositosBan::ValoresNuevoDeposito() {
    LOC_TipoComprobante = "MB";
    LOC_CodigoComprobante = "BD";
    const db::Value doc = data::CampoSiHay(&PR_CodComprobante, "TCC_DOCCONTABLE");
    LOC_DocContable = doc.toText();
    LOC_Sucursal = s_.GLO_UenProceso;
    std::string fecha = s_.GLO_FechaCaja.yyyymmdd();
    forms::CMAsignaControl(*this, FmskFechaCaja, false, kFecha, fecha);
    LOC_GrupoOperador = s_.GLO_OperadorGrupo;
    LOC_CodigoOperador = s_.GLO_OperadorCodigo;
    LlenarCampo(1);
    LlenarCampo(2, &FtxtOperador);
    const db::Value caja = data::CampoSiHay(&PR_Operadores, "OPE_CAJA");
    std::string textoCaja = caja.toText();
    forms::CMAsignaControl(*this, FintCaja, false, "", textoCaja);
    LlenarCampo(8);
    LlenarCampo(9, &FtxtCaja);
    const bool variasCajas =
        TieneVariasCajasOperador(s_, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador);
    FintCaja.setEnabled(variasCajas);
    ScmdAyuCaja.setEnabled(variasCajas);
    std::string sucursal = std::to_string(LOC_Sucursal);
    forms::CMAsignaControl(*this, FintUenDeposito, false, "", sucursal);
    LlenarCampo(5, &FtxtUenNombre);
    LOC_FechaIngreso = s_.GLO_FechaCaja;
    forms::CMAsignaControl(*this, FmskFechaIngreso, false, kFecha, fecha);
    FintClearing.setValue("0");
    documents::SeleccionarCopias(*this, McboImprime, kNoImprime);
    FI_Observaciones.clear();
}

void IEMFRMDepositosBan::LimpiarFormulario() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintCaja, &ScmdAyuCaja, &FmskFechaIngreso, &FtxtReferencia, &FtxtBoletaDeposito,
             &FtxtCuentaBanco, &FdblCambio, &FintBanco, &ScmdAyuBancos, &ScmdCarteraCheque, &FintClearing})
        c->setEnabled(true);
    FtxtEliminado.setVisible(false);
    for (ui::TextBox* t : {&FtxtOperador, &FtxtUenNombre, &FtxtCaja, &FtxtBoletaDeposito, &FtxtReferencia,
                           &FtxtCuentaBanco, &FtxtMoneda, &FtxtNombreBanco, &FtxtEliminado})
        t->setText("");
    FmskFechaIngreso.setText("");
    for (ui::IntegerBox* i : {&FintUenDeposito, &FintCaratula, &FintCaja, &FintBanco}) i->setValue("0");
    FdblCambio.setValue("1");
    // The picked cheques' locks go back before their rows are emptied.
    documents::LiberarBloqueosFilas(*this, s_, SsprValores, colvalores::ClaveBloqueo, "IEDOCUMENTOS");
    documents::VaciarGrillaSolapa(*this, SfrmFondo, SsprValores, Tabla(), 1);
    documents::PonerCero({&FdblValoresTotal, &FdblValoresTotalMoneda});
    FI_Observaciones.clear();
}

void IEMFRMDepositosBan::CerrarCursores() {
    for (data::Recordset* rs :
         {&PR_Mae_Caratulas, &PR_Det_Valores, &PR_Operadores, &PR_Cajas, &PR_Bancos, &PR_BancosCuenta,
          &PR_Monedas, &PR_TipComprobante, &PR_CodComprobante, &PR_DocContable, &PR_ClaseValor})
        rs->reset();
}

void IEMFRMDepositosBan::Reinicializar() {
    forms::ConManejoError(host(), false, [&] {
        // A reserved slip that went into a deposit is spent; one replaced by a typed number is kept.
        if (LOC_BoletaReservada > 0 && FtxtBoletaDeposito.text() == std::to_string(LOC_BoletaReservada))
            LOC_BoletaReservada = 0;
        IECargarParametros(s_);
        LimpiarFormulario();
        SfrmFondo.refresh();
        if (!LOC_ClaveBloqueo.empty())
            data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCaratulas, LOC_ClaveBloqueo);
        LOC_ClaveBloqueo.clear();
        SsprValores_InicializarSpread();
        CerrarCursores();
        AbrirComprobante();
        ValoresNuevoDeposito();
        LOC_TablaCaratulas.clear();
        return true;
    });
}

void IEMFRMDepositosBan::ScmdGrabar_LostFocus() {
    if (LOC_OmitirSalidaGrabar) {
        LOC_OmitirSalidaGrabar = false;
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        forms::CMCancelLostFocus(*this, ScmdGrabar, {&ScmdSalir});
        return true;
    });
}

void IEMFRMDepositosBan::ScmdRehacer_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1) return true;
        Reinicializar();
        LOC_OmitirSalidaGrabar = false;
        EnfocarNuevoDeposito();
        return true;
    });
}

void IEMFRMDepositosBan::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        LimpiarFormulario();
        if (!LOC_ClaveBloqueo.empty())
            data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCaratulas, LOC_ClaveBloqueo);
        LOC_ClaveBloqueo.clear();
        FtxtEliminado.setVisible(false);
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        hide();
        documents::RefrescarFondoLlamador(TABLA);
        return true;
    });
}

void IEMFRMDepositosBan::ScmdObservaciones_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::ObservacionesDocumento(s_, *this, edicion(), FI_Observaciones);
        return true;
    });
}

void IEMFRMDepositosBan::ScmdCambios_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdCambios", 0))
            return true;
        AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaIngreso.text());
        return true;
    });
}

void IEMFRMDepositosBan::Form_KeyDown(int& tecla, int) {
    forms::ConManejoError(host(), false, [&] {
        if (tecla == ui::keys::Return)
            forms::EnfocarControlSiguiente(tecla, *this);
        else if (tecla == ui::keys::Escape)
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
        return true;
    });
}

std::int16_t IEMFRMDepositosBan::SucursalEncabezado() const {
    return static_cast<std::int16_t>(documents::NumeroTexto(FintUenDeposito.value()));
}

}  // namespace treasury::deposits
