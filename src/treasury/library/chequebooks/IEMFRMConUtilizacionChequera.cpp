#include "treasury/library/chequebooks/IEMFRMConUtilizacionChequera.h"

#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/ReglasChequeras.h"
#include "treasury/library/chequebooks/ComunChequeras.h"

namespace treasury {

namespace {

constexpr int kFilasVisibles = 18;
// By the cleaned number (compared as a number when the cursor is put back on a cheque).
constexpr const char* kOrdenCheque = "1¶DOC_NUMEROLIMPIO";
constexpr const char* kOrdenImporte = "8¶DOC_TOTALMONEDA²1¶DOC_NUMEROLIMPIO";
constexpr std::string_view kEstadoVista = "ESTADO_VISTA", kClaseVista = "CLASE_VISTA",
                           kOrigenVista = "ORIGEN_VISTA", kEmisionVista = "EMISION_VISTA",
                           kVencimientoVista = "VENCIMIENTO_VISTA", kEntregadoVista = "ENTREGADO_VISTA";

// An amount as the totals show it: thousands separators, two decimals.
std::string importeVista(const db::Currency& c) {
    return ui::formatNumber(c.toFixed(), 2, true);
}

}  // namespace

IEMFRMConUtilizacionChequera::IEMFRMConUtilizacionChequera(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMConUtilizacionChequera"), s_(s) {
    setCaption("Utilización de Chequera");
    chequeras::VentanaFija(*this);

    // The box the window gives the first focus to, which sends it on; no host draws it.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblTipo.setCaption("Tipo :");
    McboClaseValor.setWidthChars(14);
    MlblBanco.setCaption("Banco :");
    FintBanco.setWidthChars(6);
    FtxtBanco.setReadOnly(true);
    FtxtBanco.setTabStop(false);
    FtxtBanco.setWidthChars(40);
    MlblCuenta.setCaption("Cuenta :");
    FtxtCodigoctacte.setWidthChars(20);
    MlblDesde.setCaption("Cheque Desde :");
    MlblHasta.setCaption("Cheque Hasta :");
    for (ui::TextBox* t : {&FtxtChequeDesde, &FtxtChequeHasta}) {
        t->setWidthChars(16);
        t->setAllowedChars("0123456789");
    }
    MlblCantidades.setCaption("Cantidades =>");
    MlblDisponibles.setCaption("Disponibles:");
    MlblEmitidos.setCaption("Emitidos:");
    MlblLibres.setCaption("Libres:");
    MlblTotales.setCaption("Totales =>");
    MlblEntregados.setCaption("Entregados:");
    MlblRechazados.setCaption("Rechazados:");
    MlblAnulados.setCaption("Anulados:");
    MlblTotalEmitidos.setCaption("Emitidos:");
    for (ui::IntegerBox* e : {&FintDisponibles, &FintEmitidos, &FintLibres}) {
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setWidthChars(8);
    }
    for (ui::TextBox* e : {&FdblTotalChequesEntregados, &FdblTotalChequesRechazados,
                           &FdblTotalChequesAnulados, &FdblTotalChequesEmitidos}) {
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setAlignment(ui::Alignment::Right);
        e->setWidthChars(16);
    }

    chequeras::PrepararGrilla(FSPRGrillaCheques, kFilasVisibles,
                              {"Cheque", "Cuenta", "Estado", "Clase", "Origen", "Emisión", "Moneda",
                               "Importe", "Vencimiento", "Entregado"});
    ui::CellFormat importe;
    importe.type = ui::CellType::Number;
    importe.decimals = 2;
    importe.thousands = true;
    importe.alignment = ui::Alignment::Right;
    FSPRGrillaCheques.setColumnFormat(ColImporte, importe);
    // The cheque number, the bank account and the currency's name take no more than they show
    // ("10.005", "4417/21", "Pesos"), so that "Entregado", the name of whom the cheque went to, is in
    // view with every other column on a 1024 screen.
    const int anchos[] = {8, 8, 13, 9, 9, 10, 7, 13, 11, 22};
    for (int c = 1; c <= Columnas; ++c) FSPRGrillaCheques.setColWidthChars(c, anchos[c - 1]);

    SCMDConsultar.setCaption("&Consultar");
    ScmdListar.setCaption("Listar");
    ScmdRefrescar.setCaption("&Refrescar");
    SCMDSalir.setCaption("&Salir");

    putInRow({&MlblTipo, &McboClaseValor});
    putInRow({&MlblBanco, &FintBanco, &FtxtBanco});
    putInRow({&MlblCuenta, &FtxtCodigoctacte, &MlblDesde, &FtxtChequeDesde, &MlblHasta, &FtxtChequeHasta});
    putInRow({&FSPRGrillaCheques});
    putInRow({&MlblCantidades, &MlblDisponibles, &FintDisponibles, &MlblEmitidos, &FintEmitidos, &MlblLibres,
              &FintLibres});
    putInRow({&MlblTotales, &MlblEntregados, &FdblTotalChequesEntregados, &MlblRechazados,
              &FdblTotalChequesRechazados});
    putInRow({&MlblAnulados, &FdblTotalChequesAnulados, &MlblTotalEmitidos, &FdblTotalChequesEmitidos});
    putInRow({&SCMDConsultar, &ScmdListar, &ScmdRefrescar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int) { chequeras::MoverFocoConTeclas(*this, k); };
    ftxtprimerfoco.onGotFocus = [this] { FSPRGrillaCheques.setFocus(); };
    FSPRGrillaCheques.onGotFocus = [this] { FSPRGrillaCheques_GotFocus(); };
    SCMDConsultar.onClick = [this] {
        AbrirCheque();
        FSPRGrillaCheques.setFocus();
    };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdRefrescar.onClick = [this] { ScmdRefrescar_Click(); };
    SCMDSalir.onClick = [this] { Salir(); };
}

IEMFRMConUtilizacionChequera::~IEMFRMConUtilizacionChequera() = default;

bool IEMFRMConUtilizacionChequera::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v) || AsignarClaveAbierta(nombre, v)) return true;
    if (nombre != "GS_Cla_BCQ_CODIGOCTACTE") return false;
    GS_Cla_BCQ_CODIGOCTACTE = chequeras::Texto(v);
    return true;
}

forms::DefinicionTabla* IEMFRMConUtilizacionChequera::tabla() const {
    return chequeras::TablaGrilla(*this, fare);
}

forms::ResultadoGrilla* IEMFRMConUtilizacionChequera::GR_Det_Cheques() const {
    return consulta_ ? consulta_->resultado() : nullptr;
}

std::uint8_t IEMFRMConUtilizacionChequera::ClaseValor() const {
    return chequeras::ClaseElegida(McboClaseValor);
}

// ---- first activation

void IEMFRMConUtilizacionChequera::Form_Activate() {
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [this] {
        recargar_ = true;
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRCHEQUES");
        InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        LlenarComboClaseValorChequera(s_, McboClaseValor);
        if (FI_ClaseValor != 0) {
            McboClaseValor.setListIndex(McboClaseValor.findItemData(FI_ClaseValor));
            McboClaseValor.setEnabled(false);
        }
        if (Action == 4) {
            FintBanco.setValue(os::Trim(GS_Cla_BCQ_CODIGOBANCO));
            const std::optional<std::int16_t> banco = chequeras::CodigoBanco(GS_Cla_BCQ_CODIGOBANCO);
            FtxtBanco.setText(banco ? chequeras::NombreBanco(s_, *banco).value_or("") : "");
            FtxtCodigoctacte.setText(GS_Cla_BCQ_CODIGOCTACTE);
            FtxtChequeDesde.setText(GS_Cla_BCQ_DESDECHEQUE);
            FtxtChequeHasta.setText(GS_Cla_BCQ_HASTACHEQUE);
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&FintBanco), static_cast<ui::Control*>(&FtxtCodigoctacte),
                  static_cast<ui::Control*>(&FtxtChequeDesde), static_cast<ui::Control*>(&FtxtChequeHasta)})
                c->setEnabled(false);
            SCMDConsultar.setEnabled(false);
            ScmdListar.setEnabled(false);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        ftxtprimerfoco.setFocus();
        return true;
    });
}

// ---- the grid

void IEMFRMConUtilizacionChequera::InicializarSpread() {
    forms::DefinicionTabla& t = forms::TablaSubArea(*this, 1);
    forms::InicializarDefinicionTabla(t, FSPRGrillaCheques, forms::kGrillaConsulta, kOrdenCheque);
    t.ColumnaOrden = -1;
    t.Columna(ColCheque).Ordenable = true;
    t.Columna(ColCheque).Orden = kOrdenCheque;
    t.Columna(ColImporte).Ordenable = true;
    t.Columna(ColImporte).Orden = kOrdenImporte;
    t.Columna(ColCheque).TipoDato = "DBL";
    t.Columna(ColImporte).TipoDato = "DBL";
    t.RecargaHabilitada = true;
    FSPRGrillaCheques.onCellDblClick = [this](int c, int f) {
        if (f < 1) return;
        if (f != consulta_->FilaSeleccionada() && FSPRGrillaCheques.onCellClick)
            FSPRGrillaCheques.onCellClick(c, f);
        AbrirCheque();
    };
    FSPRGrillaCheques.onKeyDown = [this](int& k, int) {
        if (k != ui::keys::Return) return;
        k = 0;
        AbrirCheque();
    };
    FSPRGrillaCheques.onCellClick = nullptr;
    FSPRGrillaCheques.onMouseMove = nullptr;
    consulta_ = std::make_unique<forms::GrillaConsulta>(
        *this, FSPRGrillaCheques, t,
        std::vector<std::string>{"DOC_NUMERODOC", "DOC_CODIGOCTACTE", std::string(kEstadoVista),
                                 std::string(kClaseVista), std::string(kOrigenVista),
                                 std::string(kEmisionVista), "MON_DENOMINACION", "DOC_TOTALMONEDA",
                                 std::string(kVencimientoVista), std::string(kEntregadoVista)},
        [this](const std::string&) { return AbrirDetalle(); });
    consulta_->EnlazarEventos();
}

std::unique_ptr<forms::ResultadoGrilla> IEMFRMConUtilizacionChequera::AbrirDetalle() {
    const std::optional<double> desde = NumeroChequeLimpio(FtxtChequeDesde.text()),
                                hasta = NumeroChequeLimpio(FtxtChequeHasta.text());
    const forms::DefinicionTabla* t = tabla();
    db::RecordSet filas;
    if (desde && hasta)
        filas = LeerChequesPropiosRango(conexionLectura(s_), ClaseValor(), os::Trim(FintBanco.value()),
                                        FtxtCodigoctacte.text(), *desde, *hasta,
                                        t && t->ColumnaOrden == ColImporte);
    auto resultado = std::make_unique<chequeras::ResultadoCalculado>(
        std::make_unique<forms::ResultadoRecordSet>(std::move(filas)),
        [](forms::ResultadoGrilla& r, int p, std::string_view nombre) -> std::optional<db::Value> {
            auto campo = [&](const char* n) { return r.CampoEn(p, n); };
            auto codigo = [&](const char* n) -> std::optional<std::uint8_t> {
                const db::Value v = campo(n);
                if (v.isNull()) return std::nullopt;
                return v.toByte();
            };
            if (nombre == kEstadoVista) {
                const std::optional<std::uint8_t> e = codigo("DOC_ESTADODOC");
                return db::Value(e ? ObtenerNombreEstadoLista(*e) : std::string());
            }
            if (nombre == kClaseVista) {
                const std::optional<std::uint8_t> c = codigo("DOC_CLASEDOC");
                return db::Value(!c ? "" : *c == 0 ? "NORMAL" : *c == 1 ? "DIFERIDO" : "");
            }
            if (nombre == kOrigenVista) {
                const std::optional<std::uint8_t> o = codigo("DOC_ORIGENDOC");
                return db::Value(!o ? "" : *o == 0 ? "TERCEROS" : *o == 1 ? "PROPIO" : "");
            }
            if (nombre == kEmisionVista) return chequeras::FechaVista(campo("DOC_FECHAEMISION"));
            if (nombre == kVencimientoVista) return chequeras::FechaVista(campo("DOC_FECHAVENC"));
            if (nombre == kEntregadoVista) {
                const std::optional<std::uint8_t> o = codigo("DOC_ORIGENDOC");
                return db::Value(
                    chequeras::Texto(campo(o && *o == 0 ? "DOC_ING_ENTREGADOPOR" : "DOC_SAL_ENTREGADOA")));
            }
            return std::nullopt;
        });
    CalcularTotales(*resultado);
    return resultado;
}

void IEMFRMConUtilizacionChequera::CalcularTotales(forms::ResultadoGrilla& filas) {
    uso_ = UsoChequera{};
    const int cantidad = filas.CantidadFilas();
    for (int p = 1; p <= cantidad; ++p) {
        const db::Currency importe = ctacte::importe(filas.CampoEn(p, "DOC_TOTALMONEDA"));
        ++uso_.emitidos;
        uso_.totalEmitidos = uso_.totalEmitidos + importe;
        const db::Value estado = filas.CampoEn(p, "DOC_ESTADODOC");
        const int e = estado.isNull() ? -1 : estado.toInt32();
        if (e == kEstadoDocRechazado || e == kEstadoDocRegularizado || e == kEstadoDocRegParcial)
            uso_.rechazados = uso_.rechazados + importe;
        else if (e == kEstadoDocAnulado)
            uso_.anulados = uso_.anulados + importe;
        else
            uso_.entregados = uso_.entregados + importe;
    }
    uso_.disponibles = CalcularCantidadCheques(FtxtChequeDesde.text(), FtxtChequeHasta.text());
    uso_.libres = uso_.disponibles - uso_.emitidos;
    MostrarTotales();
}

void IEMFRMConUtilizacionChequera::MostrarTotales() {
    FintDisponibles.setValue(std::to_string(uso_.disponibles));
    FintEmitidos.setValue(std::to_string(uso_.emitidos));
    FintLibres.setValue(std::to_string(uso_.libres));
    FdblTotalChequesEntregados.setText(importeVista(uso_.entregados));
    FdblTotalChequesRechazados.setText(importeVista(uso_.rechazados));
    FdblTotalChequesAnulados.setText(importeVista(uso_.anulados));
    FdblTotalChequesEmitidos.setText(importeVista(uso_.totalEmitidos));
}

void IEMFRMConUtilizacionChequera::FSPRGrillaCheques_GotFocus() {
    if (!recargar_ || !consulta_ || !tabla()) return;
    FSPRGrillaCheques_LlenarSpread();
    if (Action == 4) {
        const bool hay = tabla()->CantidadFilas > 0;
        SCMDConsultar.setEnabled(hay);
        ScmdListar.setEnabled(hay);
    }
}

void IEMFRMConUtilizacionChequera::FSPRGrillaCheques_LlenarSpread() {
    chequeras::LeerGrilla(*this, FSPRGrillaCheques, *consulta_, "FSPRGrillaCheques_LlenarSpread");
}

void IEMFRMConUtilizacionChequera::AbrirCheque() {
    forms::ConManejoError(host(), false, [this] {
        const int fila = chequeras::FilaActual(consulta_.get());
        if (Action != 4 || fila == 0) return false;
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDConsultar", 0))
            return false;
        setMousePointer(ui::MousePointer::Hourglass);
        consulta_->RecordarFilaSeleccionada();
        forms::ResultadoGrilla& r = *consulta_->resultado();
        forms::Apertura a{s_, "IEMFRMCheques"};
        a.llamador = this;
        a.propiedades = {
            {"Action", db::Value::byte(4)},
            {"primeractivacion", db::Value(true)},
            {"ConsultaSinVinculos", db::Value(true)},
            {"GS_Cla_DOC_CLASEVALOR", db::Value(chequeras::Texto(r.CampoEn(fila, "DOC_CLASEVALOR")))},
            {"GS_Cla_DOC_EMISOR", db::Value(chequeras::Texto(r.CampoEn(fila, "DOC_EMISOR")))},
            {"GS_Cla_DOC_NUMERODOC", db::Value(chequeras::Texto(r.CampoEn(fila, "DOC_NUMERODOC")))}};
        forms::AbrirFormularioOAvisar(a);
        setMousePointer(ui::MousePointer::Default);
        SFRMFondo.refresh();
        // The grid keeps its rows when it gets the focus back.
        recargar_ = false;
        return true;
    });
}

void IEMFRMConUtilizacionChequera::ScmdListar_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdListar", 0)) return;
        SFRMFondo.refresh();
        reports::ColeccionCampos v;
        reports::AgregarParametroReporte(v, 1, "2", db::Value(std::int16_t{1}));
        reports::AgregarParametroReporte(v, 2, "2", db::Value(os::Trim(FintBanco.value())));
        reports::AgregarParametroReporte(v, 3, "1", db::Value(FtxtCodigoctacte.text()));
        reports::AgregarParametroReporte(v, 4, "1", db::Value(FtxtChequeDesde.text()));
        reports::AgregarParametroReporte(v, 5, "1", db::Value(FtxtChequeHasta.text()));
        reports::AgregarParametroReporte(v, 6, "1", db::Value(FtxtBanco.text()));
        reports::AgregarParametroReporte(v, 7, "3", db::Value(uso_.disponibles));
        reports::AgregarParametroReporte(v, 8, "3", db::Value(uso_.emitidos));
        reports::AgregarParametroReporte(v, 9, "3", db::Value(uso_.libres));
        reports::AgregarParametroReporte(v, 10, "4", db::Value(uso_.entregados));
        reports::AgregarParametroReporte(v, 11, "4", db::Value(uso_.rechazados));
        reports::AgregarParametroReporte(v, 12, "4", db::Value(uso_.anulados));
        reports::AgregarParametroReporte(v, 13, "4", db::Value(uso_.totalEmitidos));
        reports::AgregarParametroReporte(v, 14, "2", db::Value(std::int16_t{ClaseValor()}));
        reports::Reportes r(s_);
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("UsoCheques.rpt");
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = reports::ArmarExecReporte("LIST_USOCHEQUERA", v);
        pedido.Titulo = caption();
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdListar - ");
    }
}

void IEMFRMConUtilizacionChequera::ScmdRefrescar_Click() {
    recargar_ = true;
    if (activeControl() != &FSPRGrillaCheques)
        FSPRGrillaCheques.setFocus();
    else
        FSPRGrillaCheques_GotFocus();
}

void IEMFRMConUtilizacionChequera::Salir() {
    chequeras::SalirVentana(*this, fare);
}

void AbrirIEMFRMConUtilizacionChequera(forms::Apertura& a) {
    IEMFRMConUtilizacionChequera f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    f.unload();
}

}  // namespace treasury
