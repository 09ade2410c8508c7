#include "accounts/analytic/GrillaCtaCte.h"

#include "accounts/analytic/PaginaGrilla.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "forms/OrdenGrilla.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace accounts {

static_assert(std::is_nothrow_move_constructible_v<forms::RegistroFormulario>);

namespace {

std::string mayusculas(const std::string& t) {
    return os::upperCase(t);
}

// A code or description padded with blanks to its width.
std::string rellenar(std::string t, std::size_t ancho, bool derecha) {
    if (t.size() >= ancho) return t.substr(0, ancho);
    return derecha ? std::string(ancho - t.size(), ' ') + t : t + std::string(ancho - t.size(), ' ');
}

bool tieneValor(const ui::IntegerBox& b) {
    const std::string t = b.text();
    return !t.empty() && t != "0";
}

}  // namespace

GrillaCtaCte::GrillaCtaCte(data::Session& s, std::string nombre, std::string subArea, int filasPagina,
                           int columnas)
    : forms::Formulario(s.host, std::move(nombre)),
      s_(s),
      subArea_(std::move(subArea)),
      filasPagina_(filasPagina) {
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    MLBLCuenta.setCaption("Cuenta :");
    FintUenCuenta.setRange("0", "32767");
    FintCodigoCuenta.setRange("0", "2147483647");
    ScmdAyuCuenta.setCaption("...");
    ScmdAyuCuenta.setCausesValidation(false);
    FtxtNombreCuenta.setReadOnly(true);
    FtxtNombreCuenta.setTabStop(false);
    FtxtNombreCuenta.setWidthChars(40);
    MLBLAgrupacion.setCaption("Agrupación :");
    McboAgrupacion.setWidthChars(36);
    MLBLFechaDesde.setCaption("Desde Fecha : ");
    SfrmMoneda.setCaption("Moneda");
    SOPTPesos.setCaption("$");
    SOPTSoloPesos.setCaption("Sólo $");
    SOPTDolares.setCaption("Sólo U$S");
    SchkCambioOriginal.setCaption("A C. Original");
    MLBLCambio.setCaption("Cambio:");
    ScmdCambios.setCaption("Cot.");
    ScmdSalir.setCaption("&Salir");
    ScmdSalir.setCausesValidation(false);
    putInRow({&MLBLCuenta, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta});
    putInRow({&MLBLAgrupacion, &McboAgrupacion, &MLBLFechaDesde, &FmskFechaDesde});
    putInRow({&SOPTPesos, &SOPTSoloPesos, &SOPTDolares, &SchkCambioOriginal, &MLBLCambio, &FdblCambio,
              &ScmdCambios});

    Ssprtabla.setMaxCols(columnas);
    Ssprtabla.setMaxRows(0);
    Ssprtabla.setVisibleRows(filasPagina_);
    Ssprtabla.setDisplayRowHeaders(false);
    Ssprtabla.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    Ssprtabla.setGrayAreaBackColor(ui::colors::White);

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    // Enter moves on as Tab does, from every field; but the account code is the query's last required
    // field (the other filters all start on a value): its Enter goes straight to the grid, whose focus
    // checks the account and loads it. The filters stay a Shift+Tab or a click away.
    onKeyPress = [this](int& k) {
        if (k == ui::keys::Return && activeControl() == &FintCodigoCuenta && Ssprtabla.canTakeFocus()) {
            k = 0;
            Ssprtabla.setFocus();
            return;
        }
        data::ConvertirEnterEnTab(*this, k);
    };
    FintUenCuenta.onLostFocus = [this] { CuentaPerdioFoco(FintUenCuenta, 1, "Uen de Cuenta"); };
    FintCodigoCuenta.onLostFocus = [this] { CuentaPerdioFoco(FintCodigoCuenta, 2, "Codigo de Cuenta"); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    ScmdAyuCuenta.onLostFocus = [this] { ScmdAyuCuenta_LostFocus(); };
    McboAgrupacion.onGotFocus = [this] { McboAgrupacion_GotFocus(); };
    McboAgrupacion.onLostFocus = [this] { CampoPerdioFoco(McboAgrupacion, 5, "Agrupación"); };
    FmskFechaDesde.onLostFocus = [this] { CampoPerdioFoco(FmskFechaDesde, 8, "Fecha Desde"); };
    FdblCambio.onLostFocus = [this] { CampoPerdioFoco(FdblCambio, 12, "Cambio"); };
    for (ui::OptionButton* o : {&SOPTPesos, &SOPTSoloPesos, &SOPTDolares})
        o->onLostFocus = [this, o] { OpcionMoneda_LostFocus(*o); };
    SchkCambioOriginal.onClick = [this] { SchkCambioOriginal_Cambio(); };
    SchkCambioOriginal.onLostFocus = [this] { SchkCambioOriginal_Cambio(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    Ssprtabla.onGotFocus = [this] { Ssprtabla_GotFocus(); };
    Ssprtabla.onCellClick = [this](int, int fila) {
        if (fila > 0 && detalle_ && tabla())
            forms::SeleccionarFila(*this, Ssprtabla, *tabla(), *detalle_, fila);
    };
    Ssprtabla.onCellDblClick = [this](int c, int f) { Ssprtabla_DblClick(c, f); };
    // A scroll that moves the top row fills what it brings into view, also when it moves the columns
    // in the same step (a trackpad scrolls both at once); one across the columns only fills nothing.
    Ssprtabla.onTopLeftChange = [this](int, int viejaArriba, int, int nuevaArriba) {
        if (viejaArriba == nuevaArriba || viejaArriba == 0) return;
        Ssprtabla_TopChange(viejaArriba, nuevaArriba);
    };
    Ssprtabla.onKeyDown = [this](int& k, int shift) { Ssprtabla_KeyDown(k, shift); };
    SfrmFondo.onMouseMove = [this](int, int) { forms::MostrarMensajeEstado(host()); };
    ScmdSalir.onClick = [this] {
        forms::LiberarFormulario(fare, *this);
        forms::MostrarMensajeEstado(host());
        CerrarConsultas();
        hide();
    };
}

GrillaCtaCte::~GrillaCtaCte() = default;

forms::DefinicionTabla* GrillaCtaCte::tabla() const {
    if (fare <= 0 || !forms::EntradaFormulario(*this)) return nullptr;
    return &forms::TablaSubArea(*this, 1);
}

bool GrillaCtaCte::Activa() const {
    const forms::DefinicionTabla* t = tabla();
    return t ? t->RecargaHabilitada : activa_;
}

void GrillaCtaCte::SetActiva(bool on) {
    activa_ = on;
    if (forms::DefinicionTabla* t = tabla()) t->RecargaHabilitada = on;
}

std::int16_t GrillaCtaCte::MonedaPesos() const {
    return treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
}

std::int16_t GrillaCtaCte::MonedaDolares() const {
    return treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
}

ModoMoneda GrillaCtaCte::Modo() const {
    if (SOPTSoloPesos.value()) return ModoMoneda::SoloPesos;
    if (SOPTDolares.value()) return ModoMoneda::SoloDolares;
    return ModoMoneda::Pesos;
}

OpcionesMoneda GrillaCtaCte::Opciones() const {
    OpcionesMoneda o;
    o.modo = Modo();
    o.cambioOriginal = SchkCambioOriginal.value();
    o.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    o.monedaPesos = MonedaPesos();
    return o;
}

std::int32_t GrillaCtaCte::AgrupacionElegida() const {
    const int i = McboAgrupacion.listIndex();
    return i < 0 ? 0 : static_cast<std::int32_t>(McboAgrupacion.itemData(i));
}

std::string GrillaCtaCte::FechaDesde() {
    const std::string digitos = forms::CMObtieneValorControl(*this, FmskFechaDesde, false, false, "AAAAMMDD");
    return digitos.size() == 8 ? digitos : std::string();
}

// ---- first activation

void GrillaCtaCte::Form_Activate() {
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [this] {
        SfrmFondo.refresh();
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, subArea_);
        Ssprtabla_Definir();
        forms::ArmarOrdenTabulacion(*this);
        detalle_.reset();
        cuenta_.reset();
        AlActivar();
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        return true;
    });
}

void GrillaCtaCte::Form_KeyDown(int& keyCode, int) {
    try {
        ui::Control* antes = activeControl();
        if (keyCode == ui::keys::Escape) {
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
            // The grid has no leave check to take the escape flag down.
            if (forms::EsEstadoEsc(*this)) forms::DesactivarEstadoEsc(*this);
        } else {
            return;
        }
        // Moved here: the host must not move on once more.
        if (activeControl() != antes) keyCode = 0;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void GrillaCtaCte::Ssprtabla_Definir() {
    DefinirTablaPaginada(forms::TablaSubArea(*this, 1), Ssprtabla, filasPagina_, activa_);
}

// ---- header checks

bool GrillaCtaCte::Rechazar(ui::Control& c, const std::string& mensaje) {
    forms::MostrarErrorValidacion(*this, c, mensaje);
    return false;
}

bool GrillaCtaCte::ValidarCampo(int campo, ui::Control& c, const std::string& etiqueta) {
    try {
        const std::string valor =
            forms::CMObtieneValorControl(*this, c, false, false, campo == 8 ? "DDMMAAAA" : "");
        const std::string obligatorio = "\r\n" + forms::MensajeDatoObligatorio(mayusculas(etiqueta));
        switch (campo) {
            case 1: {
                if (valor.empty()) return Rechazar(c, obligatorio);
                db::RecordSet uen = treasury::conexionLectura(s_).query(
                    "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(std::atoi(valor.c_str()))});
                if (uen.eof()) return Rechazar(c, "Uen Inexistente");
                return true;
            }
            case 2: {
                if (valor.empty()) return Rechazar(c, obligatorio);
                const std::string uen = FintUenCuenta.text();
                if (!permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1", uen,
                                                           valor, "", "", LetraRestriccion()))
                    return Rechazar(c, "Acceso Denegado por Módulo de Seguridad");
                ConsultarCuenta(3, nullptr);
                if (!cuenta_ || cuenta_->eof()) return Rechazar(c, "Cuenta Inexistente");
                if (AutorizaCuentaSegura() && (*cuenta_)["MAE_CLASIFICADOR"].toInt32Or(0) < 0 &&
                    !permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8", "", "",
                                                            "", "", "B") &&
                    !permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8", uen,
                                                            valor, "", "", "I")) {
                    forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
                    forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
                    return false;
                }
                return true;
            }
            case 5:
                if (!forms::ValidarCombo(*this, McboAgrupacion, etiqueta)) return false;
                if (McboAgrupacion.listIndex() < 0) return Rechazar(c, obligatorio);
                return true;
            case 8:
                if (valor.empty()) return true;
                if (!forms::ValidarFecha("DDMMAAAA", valor)) return Rechazar(c, "Fecha Inválida");
                return true;
            case 12: {
                const db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
                if (cambio <= db::Currency{}) return Rechazar(c, obligatorio);
                return true;
            }
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses the field: the query never lists an account it
        // could not check.
        forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
        return false;
    }
}

void GrillaCtaCte::ConsultarCuenta(int modo, ui::TextBox* nombre) {
    if (modo == 3) {
        cuenta_ = treasury::conexionLectura(s_).query(
            "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {db::Value(std::atoi(FintUenCuenta.text().c_str())),
             db::Value(std::int32_t(std::atol(FintCodigoCuenta.text().c_str())))});
    } else if (modo == 4 && nombre) {
        nombre->setText(cuenta_ && !cuenta_->eof() ? (*cuenta_)["MAE_RAZONSOCIAL"].toText() : std::string());
    }
}

// The account in the header is the one its check read (UEN and code as typed now).
bool GrillaCtaCte::CuentaVerificada() const {
    if (!cuenta_ || cuenta_->eof()) return false;
    return (*cuenta_)["MAE_CODIGOUEN"].toText() == os::Trim(FintUenCuenta.text()) &&
           (*cuenta_)["MAE_CODIGO"].toText() == os::Trim(FintCodigoCuenta.text());
}

bool GrillaCtaCte::SaleSinVerificar(ui::IntegerBox& campo) {
    if (!forms::CMCancelLostFocus(*this, campo, {&ScmdAyuCuenta, &ScmdSalir})) {
        cuentaPendiente_ = nullptr;
        return false;
    }
    if (activeControl() == &ScmdAyuCuenta) cuentaPendiente_ = &campo;
    return true;
}

void GrillaCtaCte::ScmdAyuCuenta_LostFocus() {
    // The field's own check, as if the focus had left it for the control that takes it now.
    ui::IntegerBox* campo = std::exchange(cuentaPendiente_, nullptr);
    if (campo && campo->onLostFocus) campo->onLostFocus();
}

void GrillaCtaCte::CuentaPerdioFoco(ui::IntegerBox& campo, int numero, const char* etiqueta) {
    // Leaving for Salir checks nothing, for the lookup not yet; an account typed and left so is not
    // the checked one, and the grid lists nothing for it meanwhile.
    if (SaleSinVerificar(campo)) {
        if (!CuentaVerificada()) SetActiva(false);
        return;
    }
    if (CeroAbreAyudaCuenta() && campo.text() == "0") {
        ScmdAyuCuenta_Click();
        return;
    }
    SetActiva(false);
    if (!ValidarCampo(numero, campo, etiqueta)) return;
    // A valid UEN alone does not open the grid: its account must have passed its own check.
    if (numero == 1 && !CuentaVerificada()) return;
    SetActiva(true);
    if (numero == 2) ConsultarCuenta(4, &FtxtNombreCuenta);
    HabilitarAgrupaciones();
    LimpiarClaves();
}

void GrillaCtaCte::CampoPerdioFoco(ui::Control& campo, int numero, const char* etiqueta) {
    if (forms::CMCancelLostFocus(*this, campo, {&ScmdSalir})) return;
    if (ValidarCampo(numero, campo, etiqueta)) LimpiarClaves();
}

void GrillaCtaCte::LimpiarClaves() {
    if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
}

void GrillaCtaCte::HabilitarAgrupaciones() {
    McboAgrupacion.setEnabled(true);
    CargarAgrupaciones();
    SeleccionarTodas();
}

void GrillaCtaCte::SeleccionarTodas() {
    if (McboAgrupacion.listCount() == 0) return;
    McboAgrupacion.setListIndex(0);
    std::string valor = std::to_string(McboAgrupacion.itemData(0));
    forms::CMAsignaControl(*this, McboAgrupacion, false, "", valor);
}

void GrillaCtaCte::ScmdAyuCuenta_Click() {
    try {
        s_.GLO_Modo = "S";
        s_.GLO_FiltroUen = static_cast<std::int16_t>(std::atoi(FintUenCuenta.text().c_str()));
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
        SfrmFondo.refresh();
        if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
            cuentaPendiente_ = nullptr;  // the account chosen replaces the one typed
            FintUenCuenta.setText(std::to_string(s_.GLO_UenElegida));
            FintCodigoCuenta.setText(std::to_string(s_.GLO_CodigoElegido));
            SetActiva(false);
            if (!ValidarCampo(2, FintCodigoCuenta, "Codigo de Cuenta")) return;
            SetActiva(true);
            ConsultarCuenta(4, &FtxtNombreCuenta);
        }
        setMousePointer(ui::MousePointer::Default);
        HabilitarAgrupaciones();
        McboAgrupacion.setFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// ---- groupings

void GrillaCtaCte::McboAgrupacion_GotFocus() {
    if (McboAgrupacion.listCount() == 0) CargarAgrupaciones();
    if (McboAgrupacion.listIndex() < 0) SeleccionarTodas();
}

void GrillaCtaCte::CargarAgrupaciones() {
    forms::ConManejoError(host(), false, [this] {
        const long anterior =
            McboAgrupacion.listIndex() < 0 ? 0 : McboAgrupacion.itemData(McboAgrupacion.listIndex());
        McboAgrupacion.clear();
        McboAgrupacion.addItem("Todas", 0);
        std::optional<db::RecordSet> rs;
        try {
            if (tieneValor(FintUenCuenta) && tieneValor(FintCodigoCuenta))
                rs = treasury::conexionLectura(s_).query(
                    "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION FROM AGRUPACIONES A WHERE EXISTS (SELECT 1 FROM "
                    "AGRUPACIONESCUENTA C WHERE C.ACU_CODIGOAGP = A.AGP_CODIGO AND C.ACU_CODIGOUEN = ? AND "
                    "C.ACU_CODIGOMAE = ? AND (C.ACU_DESHABILITADO IS NULL OR C.ACU_DESHABILITADO = 0)) ORDER "
                    "BY "
                    "A.AGP_CODIGO",
                    {db::Value(std::atoi(FintUenCuenta.text().c_str())),
                     db::Value(std::int32_t(std::atol(FintCodigoCuenta.text().c_str())))});
            else
                rs = treasury::conexionLectura(s_).query(
                    "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_CODIGO");
        } catch (const std::exception&) {
            rs.reset();  // the list keeps "Todas" alone
        }
        for (; rs && !rs->eof(); rs->moveNext()) {
            const db::Value codigo = (*rs)["AGP_CODIGO"];
            const db::Value descripcion = (*rs)["AGP_DESCRIPCION"];
            const std::string c = codigo.toText();
            const std::string d = descripcion.isNull() ? std::string() : mayusculas(descripcion.toText());
            long dato = 0;
            if (!c.empty() && codigo.isNumeric()) dato = codigo.toInt32();
            McboAgrupacion.addItem(rellenar(c, 3, true) + " - " + rellenar(d, 30, false), dato);
        }
        McboAgrupacion.setListIndex(-1);
        if (anterior != 0) McboAgrupacion.setListIndex(McboAgrupacion.findItemData(anterior));
        return true;
    });
}

// ---- currency frame

void GrillaCtaCte::OpcionMoneda_LostFocus(ui::OptionButton& opcion) {
    if (opcion.value()) {
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        ScmdCambios.setEnabled(false);
        const bool pesos = &opcion == &SOPTPesos;
        SchkCambioOriginal.setEnabled(pesos);
        SchkCambioOriginal.setValue(pesos);
    }
    LimpiarClaves();
}

void GrillaCtaCte::SchkCambioOriginal_Cambio() {
    forms::ConManejoError(host(), false, [this] {
        if (SchkCambioOriginal.value()) {
            FdblCambio.setValue("1");
            FdblCambio.setEnabled(false);
            ScmdCambios.setEnabled(false);
        } else if (!FdblCambio.enabled()) {
            const db::Currency cambio =
                treasury::ObtenerCotizacionMoneda(s_, MonedaDolares(), s_.GLO_FechaResto.yyyymmdd(), "V");
            FdblCambio.setValue(cambio.toFixed());
            FdblCambio.setEnabled(true);
            ScmdCambios.setEnabled(true);
        }
        LimpiarClaves();
        return true;
    });
}

void GrillaCtaCte::ScmdCambios_Click() {
    forms::ConManejoError(host(), false, [this] {
        treasury::AbrirGrillaCambiosMonedas(s_, *this, "", s_.GLO_FechaResto.ddmmyyyy());
        return true;
    });
}

// ---- the grid

void GrillaCtaCte::Ssprtabla_GotFocus() {
    if (!Activa()) return;
    Recargar();
}

void GrillaCtaCte::EscribirCelda(int fila, int columna, const std::string& valor, bool blanquearCero,
                                 const std::string& formato) {
    std::string v = valor;
    forms::AsignarCelda(*this, Ssprtabla, *tabla(), fila, columna, blanquearCero, formato, v);
}

void GrillaCtaCte::EscribirImportes(int fila, int columnaDebe, const ImportesCuota& i) {
    EscribirCelda(fila, columnaDebe, i.debe.toFixed());
    EscribirCelda(fila, columnaDebe + 1, i.haber.toFixed());
    EscribirCelda(fila, columnaDebe + 2, i.cancelada ? "1" : "0");
    EscribirCelda(fila, columnaDebe + 3, i.saldo.toFixed());
}

std::unique_ptr<forms::ResultadoGrilla> GrillaCtaCte::AbrirResultado() {
    return std::make_unique<forms::ResultadoRecordSet>(AbrirConsulta());
}

const db::RecordSet* GrillaCtaCte::FilaDetalle() const {
    if (auto* r = dynamic_cast<forms::ResultadoRecordSet*>(detalle_.get()))
        return r->EsFin() ? nullptr : &r->recordSet();
    if (auto* r = dynamic_cast<forms::ResultadoPaginado*>(detalle_.get())) return r->FilaActual();
    return nullptr;
}

void GrillaCtaCte::Ssprtabla_LlenarFila(int fila) {
    const db::RecordSet* rs = FilaDetalle();
    if (!rs) return;
    for (int c = 1; c <= Ssprtabla.maxCols(); ++c) LlenarCelda(fila, c, *rs);
    ++FilasLlenadas;
}

PaginaGrilla GrillaCtaCte::Paginado() {
    return PaginaGrilla{*this, Ssprtabla, *tabla(), filasPagina_, [this](int f) { Ssprtabla_LlenarFila(f); }};
}

void GrillaCtaCte::Ssprtabla_LlenarSpread(bool reposicionar) {
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        Ssprtabla.setReDraw(false);
        const int arriba = Ssprtabla.topRow();
        forms::LimpiarGrilla(*this, Ssprtabla, *t);
        detalle_ = AbrirResultado();
        cantidad_ = detalle_->CantidadFilas();
        Ssprtabla.setMaxRows(cantidad_);
        Paginado().Llenar(*detalle_, arriba, reposicionar);
    } catch (const std::exception& e) {
        Ssprtabla.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "Ssprtabla_LlenarSpread - ");
        return;
    }
    Ssprtabla.setReDraw(true);
    setMousePointer(ui::MousePointer::Default);
}

void GrillaCtaCte::Ssprtabla_TopChange(int anterior, int nueva) {
    if (!tabla() || !detalle_) return;
    try {
        Paginado().CambiarPagina(*detalle_, anterior, nueva);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Ssprtabla_TopChange - ");
    }
}

void GrillaCtaCte::Ssprtabla_DblClick(int columna, int fila) {
    forms::DefinicionTabla* t = tabla();
    if (t && fila > 0) {
        AbrirFila(fila);
        return;
    }
    if (!t || fila != 0 || columna < 1 || columna > t->CantidadColumnas()) return;
    try {
        if (!t->Columna(columna).Ordenable) return;
        t->ColumnaOrden = static_cast<std::int16_t>(columna);
        LimpiarClaves();
        Ssprtabla_GotFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "SsprtablaDblClick - ");
    }
}

void GrillaCtaCte::Ssprtabla_KeyDown(int& keyCode, int) {
    if (keyCode == ui::keys::Return) {
        keyCode = 0;
        if (detalle_ && cantidad_ > 0) AbrirFila(Ssprtabla.activeRow());
        return;
    }
    TeclaNavegacion(*this, Ssprtabla, tabla(), detalle_.get(), keyCode);
}

void GrillaCtaCte::CerrarConsultas() {
    detalle_.reset();
    cuenta_.reset();
}

void GrillaCtaCte::PintarSaldo(ui::DecimalBox& caja, db::Currency saldo) {
    caja.setValue(db::roundHalfEven(saldo, 2).toFixed());
    caja.setBackColor(saldo < db::Currency{} ? kSaldoNegativo : kSaldoPositivo);
}

void GrillaCtaCte::DefinirColumnas(std::initializer_list<const char*> cabeceras,
                                   std::initializer_list<double> anchos, std::initializer_list<int> fechas,
                                   std::initializer_list<int> importes) {
    auto entre = [](std::initializer_list<int> lista, int c) {
        return std::find(lista.begin(), lista.end(), c) != lista.end();
    };
    int c = 1;
    for (const char* cabecera : cabeceras) {
        Ssprtabla.setColumnHeader(c, cabecera);
        ui::CellFormat formato;
        formato.type = ui::CellType::Static;
        if (entre(fechas, c)) {
            formato.type = ui::CellType::Pic;
            formato.mask = "99/99/9999";
        } else if (entre(importes, c)) {
            formato.type = ui::CellType::Number;
            formato.decimals = 2;
            formato.thousands = true;
            formato.alignment = ui::Alignment::Right;
        }
        Ssprtabla.setColumnFormat(c, formato);
        ++c;
    }
    c = 1;
    for (double ancho : anchos) {
        if (ancho > 0) Ssprtabla.setColWidthChars(c, ancho);
        ++c;
    }
}

void GrillaCtaCte::CajasSaldo(std::initializer_list<ui::DecimalBox*> cajas) {
    for (ui::DecimalBox* b : cajas) {
        b->setRange("-9000000000", "9000000000");
        b->setReadOnly(true);
        b->setTabStop(false);
    }
}

void GrillaCtaCte::FijarCuentaRecibida() {
    if (FI_UenCuenta <= 0 || FI_CodigoCuenta <= 0 || FI_NombreCuenta.empty()) return;
    FintUenCuenta.setText(std::to_string(FI_UenCuenta));
    FintCodigoCuenta.setText(std::to_string(FI_CodigoCuenta));
    FtxtNombreCuenta.setText(FI_NombreCuenta);
    FintUenCuenta.setEnabled(false);
    FintCodigoCuenta.setEnabled(false);
    ScmdAyuCuenta.setEnabled(false);
    if (forms::DefinicionTabla* t = tabla()) t->RecargaHabilitada = true;
}

bool GrillaCtaCte::AsignarPropiedadCuenta(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Action")
        Action = valor.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = valor.toBoolOr(false);
    else if (nombre == "FI_UenCuenta")
        FI_UenCuenta = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "FI_CodigoCuenta")
        FI_CodigoCuenta = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "FI_NombreCuenta")
        FI_NombreCuenta = TextoCampo(valor);
    else if (nombre == "FI_FechaDesde")
        FI_FechaDesde = TextoCampo(valor);
    else
        return false;
    return true;
}

int GrillaCtaCte::AbrirDetalle() {
    detalle_.reset();
    detalle_ = std::make_unique<forms::ResultadoRecordSet>(AbrirConsulta());
    cantidad_ = detalle_->CantidadFilas();
    return cantidad_;
}

}  // namespace accounts
