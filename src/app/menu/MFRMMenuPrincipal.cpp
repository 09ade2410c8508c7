#include "app/menu/MFRMMenuPrincipal.h"

#include "app/MFRMFondo.h"
#include "app/menu/ArbolMenu.h"
#include "app/menu/Entorno.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Bloqueos.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"
#include "treasury/library/Parametros.h"

#include <algorithm>

namespace menu {
namespace {

constexpr int kSeparacionTitulo = 20;
constexpr int kAltoBarraEstado = 315;
constexpr int kAnchoLogo = 4800, kAltoLogo = 3600;
constexpr int kAltoEtiqueta = 255;
// The menu bar takes its height from the window's.
constexpr int kAltoBarraMenu = 300;

}  // namespace

MFRMMenuPrincipal::MFRMMenuPrincipal(data::Session& s, app::MFRMFondo* fondo)
    : forms::Formulario(s.host, "MFRMMenuPrincipal"), s_(s), fondo_(fondo) {
    crearArbol();
    // No caption, no border: it fills the background window's work area.
    if (fondo_) embedIn(fondo_);
    setCaption("");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setBackColor(ui::colors::White);
    setSize(15000, 8500);
    imgProductoC.setPicture("images/producto_C");
    imgProductoT.setPicture("images/producto_T");
    imgProductoG.setPicture("images/producto_G");
    for (ui::Image* img : {&imgProductoC, &imgProductoT, &imgProductoG}) {
        img->setVisible(false);
        img->setGeometry(0, 0, kAnchoLogo, kAltoLogo);
    }
    MLBLVersionTitulo.setCaption("Versión:");
    MLBLVersionTitulo.setBackColor(ui::colors::White);
    MLBLVersion.setBackColor(ui::colors::White);
    MLBLVerificandoPerfil.setAlignment(ui::Alignment::Center);
    MLBLVerificandoPerfil.setBackColor(ui::colors::White);
    MLBLVersionTitulo.setGeometry(120, 0, 800, kAltoEtiqueta);
    MLBLVersion.setGeometry(960, 0, 6000, kAltoEtiqueta);
    MLBLVerificandoPerfil.setGeometry(0, 120, 15000, kAltoEtiqueta);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    onKeyUp = [this](int& k, int shift) { Form_KeyUp(k, shift); };
}

MFRMMenuPrincipal::~MFRMMenuPrincipal() = default;

void MFRMMenuPrincipal::crearArbol() {
    // The last item of each level is the parent of the next deeper row.
    std::vector<ui::MenuItem*> padres;
    for (const ItemMenu& d : ArbolMenuPrincipal()) {
        padres.resize(static_cast<std::size_t>(d.nivel));
        ui::MenuItem* padre = padres.empty() ? nullptr : padres.back();
        ui::MenuItem& m = add<ui::MenuItem>(std::string(d.nombre), padre);
        m.setCaption(std::string(d.caption));
        m.setVisible(d.visible);
        padres.push_back(&m);
        if (const AccionMenu* a = BuscarAccion(d.nombre)) m.onClick = [this, a] { EjecutarAccion(*a); };
    }
}

ui::MenuItem& MFRMMenuPrincipal::item(std::string_view nombre) const {
    return get<ui::MenuItem>(std::string(nombre));
}

void MFRMMenuPrincipal::Form_Load() {
    UbicarMenuPrincipal();
}

void MFRMMenuPrincipal::UbicarMenuPrincipal() {
    if (fondo_) {
        const int titulo = fondo_->SSSPanelIzquierdo.geometry().height;
        int barra = fondo_->sb.geometry().height;
        if (barra <= 0) barra = kAltoBarraEstado;
        const int alto = std::max(0, fondo_->height() - titulo - kSeparacionTitulo - barra);
        setSize(fondo_->width(), alto);
        move(fondo_->left(), fondo_->top() + titulo + kSeparacionTitulo);
    }
    for (ui::Image* img : {&imgProductoC, &imgProductoT, &imgProductoG})
        img->move((width() - kAnchoLogo) / 2, (height() - kAltoLogo) / 2);
    // The label's bottom edge sits 150 twips above the window's work area.
    const int arriba = std::max(0, height() - kAltoBarraMenu - 150 - kAltoEtiqueta);
    MLBLVersionTitulo.move(MLBLVersionTitulo.geometry().left, arriba);
    MLBLVersion.move(MLBLVersion.geometry().left, arriba);
    MLBLVerificandoPerfil.resize(width(), kAltoEtiqueta);
    MostrarVersionEjecutable(s_, MLBLVersion);
}

void MFRMMenuPrincipal::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Each step reports its own failure and the next one still runs: a menu that could not read
    // the profile keeps every item behind the permission check all the same.
    auto paso = [this](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
    };
    paso([this] { ConfigurarPerfilUsuario(s_, *this); });
    if (s_.GLO_UsuarioDefineSeguridad) item("MNUClasificadordecuentasSeguras").setVisible(true);
    MostrarLogoProducto();
    // Both show their own error box; the library starts after them all the same.
    treasury::IECargarParametros(s_);
    treasury::IECargarEmpresa(s_);
    LeerFechaInicioResto();
    paso([this] { IniciarLibreria(); });
    paso([this] { AplicarReglasVisibilidad(); });
    paso([this] { AvisarEnviosPendientes(s_); });
    paso([this] {
        if (!s_.GLO_UsuarioBloqueo.empty()) data::IEDesbloquearUsuario(s_, s_.GLO_UsuarioBloqueo);
    });
}

void MFRMMenuPrincipal::MostrarLogoProducto() {
    imgProductoC.setVisible(s_.GLO_Producto == "C");
    imgProductoT.setVisible(s_.GLO_Producto == "T");
    imgProductoG.setVisible(s_.GLO_Producto == "G");
    refresh();
}

void MFRMMenuPrincipal::LeerFechaInicioResto() {
    FechaInicioResto.clear();
    try {
        const db::Value& v = data::CampoRecordset(s_.GLO_ParametrosIE, "PAR_FECHAINICIO_RESTO");
        if (!v.isNull()) FechaInicioResto = os::Trim(v.toText());
    } catch (const std::exception&) {
        // No parameter row: the supervisor's item stays hidden.
    }
}

void MFRMMenuPrincipal::IniciarLibreria() {
    forms::Libreria* lib = forms::Libreria::de(host());
    if (!lib) {
        libreriaPropia_ = std::make_unique<forms::Libreria>(host());
        lib = libreriaPropia_.get();
    }
    data::Session& s = s_;
    lib->IEDesbloquearUsuario = [&s](const std::string& usuario) { data::IEDesbloquearUsuario(s, usuario); };
    lib->TerminarPrograma = [&s] { s.FinalizarPrograma(0); };
    s_.GLO_UsuarioBloqueo = s_.GLO_Usuario;
    // The write connection named for the others' lock boxes, now that its user holds the locks.
    if (s_.Graba_conexion) data::AtenderEsperasDeEstacion(s_, *s_.Graba_conexion);
    forms::InicializarLibreria(*lib, s_.GLO_Usuario, s_.GLO_Conexion);
}

std::string MFRMMenuPrincipal::datoEmpresa(std::string_view columna) const {
    db::Value v = treasury::DatoEmpresa(s_, columna);
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

std::string MFRMMenuPrincipal::datoEmpresaIE(std::string_view columna) const {
    const data::Recordset& rs = s_.GLO_EmpresaIE;
    if (!rs || !rs->hasColumn(columna) || rs->eof() || (*rs)[columna].isNull()) return {};
    return os::Trim((*rs)[columna].toText());
}

void MFRMMenuPrincipal::AplicarReglasVisibilidad() {
    HabilitaCopiaFiel = HabilitaNotaAmigable = false;
    if (s_.conexion) {
        try {
            db::RecordSet g = s_.conexion->query(
                "SELECT PAR_HABILITACOPIAFIEL, PAR_HABILITANOTAAMIGABLE FROM PARAMETROSGRALES WHERE "
                "PAR_REGISTRO = 1");
            if (!g.eof()) {
                HabilitaCopiaFiel = !g[0].isNull() && g[0].toInt32() == 1;
                HabilitaNotaAmigable = !g[1].isNull() && g[1].toInt32() == 1;
            }
        } catch (const std::exception&) {
            // The switches stay off: the two items stay hidden.
        }
    }
    item("MNUCopiaFiel").setVisible(HabilitaCopiaFiel);

    if (business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA") == "T" &&
        permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 20) == "1") {
        item("MNUVisualizacionResumenFlete").setVisible(true);
        item("SepResumencuentaflete").setVisible(true);
    }

    if (Hoy().yyyymmdd() < FechaInicioResto && os::asciiUpper(os::Trim(s_.GLO_Usuario)) == "SUPERVISOR")
        item("MNU_RegrabaIdentificacion").setVisible(true);

    item("MNUActualizacionPadronDN7007")
        .setVisible(datoEmpresaIE("EMP_PERCIIBB3895") == "S" || datoEmpresaIE("EMP_RETENCIONIBR") == "S");
    item("MNUActualizacionPadronDN4212").setVisible(datoEmpresaIE("EMP_RETIIBBAGROPEC") == "S");
    item("MNUActualizacionPadronDN93913")
        .setVisible(datoEmpresaIE("EMP_RBARCIBA939") == "S" || datoEmpresaIE("EMP_PBARCIBA939") == "S");
    if (HabilitaNotaAmigable) item("MNUNotaAmigableDeReclamoDeDeuda").setVisible(true);
}

void MFRMMenuPrincipal::Form_KeyUp(int keyCode, int shift) {
    constexpr int kF12 = 123, kShift = 1;
    if (keyCode == kF12 && shift == kShift) EjecutarAccion(*BuscarAccion("TeclaShiftF12"));
}

bool MFRMMenuPrincipal::PermitidoEnCentral(const AccionMenu& a) {
    if (a.central == SoloCentral::No || s_.GLO_Unidad == "C") return true;
    host().msgBox(a.central == SoloCentral::SiMinuscula ? "Operación habilitada solo en central"
                                                        : "Operación habilitada solo en Central",
                  ui::msg::Exclamation, "Advertencia");
    return false;
}

void MFRMMenuPrincipal::PrepararSesion(const AccionMenu& a) {
    if (a.modo) s_.GLO_Modo = std::string(*a.modo);
    if (a.comprobanteInicial) s_.GLO_CodigoComprobanteInicial = std::string(*a.comprobanteInicial);
    if (a.ajuste == InicioAjuste::No) return;
    s_.GLO_TipoComprobante.clear();
    s_.GLO_LetraComprobante.clear();
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_FechaComprobante = s_.GLO_FechaResto;
    s_.GLO_UenCuentaComprobante = s_.GLO_UenProceso;
    s_.GLO_CodigoCuentaComprobante = 0;
    s_.GLO_TextoAuxiliar.clear();
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    if (a.ajuste == InicioAjuste::Venta) {
        s_.GLO_CodigoComprobanteInicial = std::string(a.codigoAjuste);
        s_.GLO_CodigoComprobante.clear();
        s_.GLO_CodigoComprobanteAlta = std::string(a.codigoAjuste);
    } else {
        s_.GLO_CodigoComprobante = std::string(a.codigoAjuste);
    }
}

forms::Apertura MFRMMenuPrincipal::AperturaDe(const AccionMenu& a) {
    forms::Apertura apertura{s_, std::string(a.destino)};
    for (const auto& [nombre, valor] : a.antes) apertura.propiedades.emplace_back(std::string(nombre), valor);
    if (a.especial == Especial::Talonarios)
        apertura.propiedades.emplace_back("Sal_Cai", db::Value(datoEmpresa("EMP_CUIT")));
    apertura.propiedades.emplace_back(std::string(NombrePrimeraActivacion(a.destino)), db::Value(true));
    for (const auto& [nombre, valor] : a.despues) apertura.despues.emplace_back(std::string(nombre), valor);
    apertura.llamador = this;
    accionEnCurso_ = &a;
    return apertura;
}

void MFRMMenuPrincipal::EjecutarAccion(const AccionMenu& a) {
    try {
        if (a.especial == Especial::NoHaceNada) return;
        if (a.especial == Especial::Salir) {
            Salir();
            return;
        }
        if (!PermitidoEnCentral(a)) return;
        if (a.especial == Especial::Backup) {
            Backup(a);
            return;
        }
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), a.claveEfectiva(), 0))
            return;
        if (a.especial == Especial::CierreCtasCtes && (data::SimulaOtraUen(s_) || s_.GLO_Unidad != "C")) {
            host().msgBox("Debe estar en Central y no simulando otra Uen para poder realizar esta operación.",
                          ui::msg::Critical, "Atención");
            return;
        }
        if (a.especial == Especial::ListadoAgrupaciones) {
            ImprimirListado(a);
            return;
        }
        // An item kept pending while its registered form is still partly built opens nothing.
        if (EsItemPendiente(a.item) && forms::EstaRegistrado(a.destino)) {
            forms::AvisarFuncionNoDisponible(host());
            return;
        }
        PrepararSesion(a);
        // A catalogue built only as a lookup is still pending here, whatever mode a lookup left.
        if (forms::Aperturas::global().EsSoloSeleccion(a.destino)) {
            forms::AvisarFuncionNoDisponible(host());
            return;
        }
        forms::Apertura apertura = AperturaDe(a);
        forms::AbrirFormularioOAvisar(apertura);
    } catch (const reports::ErrorReporte&) {
        // The report said why already.
    } catch (const std::exception& e) {
        // A check or a form that failed unexpectedly opens nothing.
        forms::MostrarError(host(), e);
    }
}

reports::SolicitudReporte MFRMMenuPrincipal::SolicitudListado(std::string_view archivo,
                                                              std::string_view procedimiento) {
    if (!Reportes) {
        reportesPropios_ = std::make_unique<reports::Reportes>(s_);
        Reportes = reportesPropios_.get();
    }
    reports::SolicitudReporte p;
    p.ArchivoReporte = Reportes->RutaReporte(archivo);
    p.Destino = "P";
    p.Copias = 1;
    p.Controles.fill(true);
    p.FormatoExportacion = 0;
    p.DestinoExportacion = 0;
    p.ArchivoExportacion.clear();
    p.DesasignarRecordSet = "S";
    p.CambiarExportacion = false;
    p.Parametros = nullptr;
    p.OrigenDatos = "OLEDB";
    p.TextoSQL = " exec " + std::string(procedimiento) + " ";
    p.Titulo = caption();
    p.MargenSuperior = p.MargenIzquierdo = 0;
    return p;
}

void MFRMMenuPrincipal::ImprimirListado(const AccionMenu& a) {
    // The listing's data come with the groupings area: until then the item says so.
    if (EsItemPendiente(a.item)) {
        host().msgBox(std::string(kFuncionNoDisponible), ui::msg::Information, "Atención");
        return;
    }
    // The classifier listing prints like the grouping one, from its own template.
    reports::SolicitudReporte pedido = SolicitudListado(a.destino, "List_Agrupaciones");
    reports::VaciarColeccion(Reportes->GLO_ParametrosReporte);
    try {
        reports::ImprimirReporte(*Reportes, pedido);
    } catch (const std::exception&) {
        // The report window has shown why it could not list (its failure is raised after that).
    }
}

void MFRMMenuPrincipal::Backup(const AccionMenu& a) {
    for (;;) {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), a.claveEfectiva(), 0))
            return;
        forms::Apertura apertura = AperturaDe(a);
        if (!forms::AbrirFormularioOAvisar(apertura)) return;
        auto hecho = apertura.resultado.find("SeHizo");
        if (hecho != apertura.resultado.end() && hecho->second.toBoolOr(false)) return;
        if (host().msgBox("El backup no se ha generado correctamente",
                          ui::msg::RetryCancel + ui::msg::Exclamation, "Atención") != ui::MsgResult::Retry)
            return;
    }
}

void MFRMMenuPrincipal::VisualizacionResumenHistoricoFlete() {
    EjecutarAccion(AccionResumenHistoricoFlete());
}

void MFRMMenuPrincipal::ListadoClasificadores() {
    EjecutarAccion(AccionListadoClasificadores());
}

void MFRMMenuPrincipal::Salir() {
    try {
        if (!s_.GLO_UsuarioBloqueo.empty()) data::IEDesbloquearUsuario(s_, s_.GLO_UsuarioBloqueo);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    hide();
}

}  // namespace menu
