#include "accounts/listings/MFRMListadosaldosvencimientos.h"

#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "forms/Aperturas.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace accounts {

namespace {

using db::Value;

std::int32_t enteroDe(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

// UEN as "0000" followed by the account as "000000": the order the range is compared in.
std::string claveCuenta(std::int32_t uen, std::int32_t cuenta) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d%06d", uen, cuenta);
    return b;
}

// The same day `meses` months later, or the month's last day when it is shorter.
db::DateTime sumarMeses(const db::DateTime& d, int meses) {
    int m = d.month - 1 + meses;
    const int y = d.year + m / 12;
    m = m % 12 + 1;
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int ultimo = m == 2 && bisiesto ? 29 : kDias[m - 1];
    return db::DateTime::date(y, m, d.day < ultimo ? d.day : ultimo);
}

// A date of the pending lines, as a date or as the text of one.
db::Value fechaPendiente(const db::Value& v) {
    if (v.isNull() || v.type() == db::Type::Date) return v;
    std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida en los pendientes: " + v.toText());
    return db::Value(d->dateOnly());
}

}  // namespace

MFRMListadosaldosvencimientos::MFRMListadosaldosvencimientos(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadosaldosvencimientos"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listado de Obligaciones a Cobrar");
    MLBLDesde.setCaption("Entre el");
    MLBLHasta.setCaption("y el");
    putInRow({&MLBLDesde, &FPDTDesde, &MLBLHasta, &FPDTHasta});
    MOPTVencimientos.setCaption("Vencimientos Cta.Cte.");
    MOPTPedidosPendientes.setCaption("Pedidos Pendientes");
    putInRow({&MOPTVencimientos, &MOPTPedidosPendientes});
    SFRATipo.setCaption("Tipo de Listado");
    MLBLEmitirPor.setCaption("Emitir por");
    SOPTAmbos.setCaption("Ambos");
    SOPTVenta.setCaption("Venta");
    SOPTCompra.setCaption("Compra");
    putInRow({&MLBLEmitirPor, &SOPTAmbos, &SOPTVenta, &SOPTCompra});
    MLBLMoneda.setCaption("Moneda exigible de la obligación");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    MCHKSepararCuentasEnPaginaNueva.setCaption("Separar cuentas en página nueva");
    SFRMCuentas.setCaption("Cuentas (Todas       )");
    SCHKTodosCuenta.setCaption("");
    MLBLCuentaDesde.setCaption("Desde");
    MLBLCuentaHasta.setCaption("Hasta");
    for (ui::IntegerBox* u : {&FPLIUenDesde, &FPLIUenHasta}) u->setRange("0", "99");
    for (ui::IntegerBox* c : {&FPLICodigoDesde, &FPLICodigoHasta}) c->setRange("0", "999999");
    for (ui::TextBox* t : {&FTXTRazonSocialDesde, &FTXTRazonSocialHasta}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    putInRow({&SCHKTodosCuenta});
    putInRow({&MLBLCuentaDesde, &FPLIUenDesde, &FPLICodigoDesde, &FTXTRazonSocialDesde});
    putInRow({&MLBLCuentaHasta, &FPLIUenHasta, &FPLICodigoHasta, &FTXTRazonSocialHasta});
    MLBLClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLClasificador, &MCBXClasificador});
    MOPTAgpTodas.setCaption("Todas las agrupaciones");
    MOPTAgpSolo.setCaption("Solo de la Agrupación");
    MOPTAgpMenos.setCaption("Menos de la Agrupación");
    MDBCAgrupaciones.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MOPTAgpTodas, &MOPTAgpSolo, &MOPTAgpMenos, &MDBCAgrupaciones});
    SFRMAgrupacion.setVisible(false);
    putInRow({&MPBRProgreso, &MLBLProgreso});
    MPBRProgreso.setVisible(false);
    MLBLProgreso.setVisible(false);
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});
    SOPTAmbos.setValue(true);
    MOPTAgpTodas.setValue(true);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MOPTVencimientos.onClick = [this] { MOPTVencimientos_Click(); };
    MOPTPedidosPendientes.onClick = [this] { MOPTPedidosPendientes_Click(); };
    MOPTAgpTodas.onClick = [this] { ElegirAgrupacion(true); };
    MOPTAgpSolo.onClick = [this] { ElegirAgrupacion(false); };
    MOPTAgpMenos.onClick = [this] { ElegirAgrupacion(false); };
    SCHKTodosCuenta.onClick = [this] { SCHKTodosCuenta_Click(); };
    FPLIUenDesde.onLostFocus = [this] { UenLostFocus(FPLIUenDesde, FPLICodigoDesde); };
    FPLIUenHasta.onLostFocus = [this] { UenLostFocus(FPLIUenHasta, FPLICodigoHasta); };
    FPLICodigoDesde.onLostFocus = [this] {
        CodigoLostFocus(FPLIUenDesde, FPLICodigoDesde, FTXTRazonSocialDesde);
    };
    FPLICodigoHasta.onLostFocus = [this] {
        CodigoLostFocus(FPLIUenHasta, FPLICodigoHasta, FTXTRazonSocialHasta);
    };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

bool MFRMListadosaldosvencimientos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "FiltroAgrupacionObligaciones")
        FiltroAgrupacionObligaciones = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMListadosaldosvencimientos::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        InicializarObligaciones();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

void MFRMListadosaldosvencimientos::InicializarObligaciones() {
    business::LlenarComboMonedas(business::ContextoMonedas{.conexion = *s_.conexion, .cotizacion = {}}, 0, 1,
                                 false, MCBXMoneda);
    if (FiltroAgrupacionObligaciones) {
        MDBCAgrupaciones.clear();
        db::RecordSet g;
        s_.GLO_SQLADO.GetRS(g, s_.GLO_ConexionADO,
                            "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_CODIGO",
                            db::Params{});
        for (g.moveFirst(); !g.eof(); g.moveNext())
            MDBCAgrupaciones.addItem(os::Trim(g["AGP_DESCRIPCION"].toText()), g["AGP_CODIGO"].toInt32Or(0));
        SFRMAgrupacion.setVisible(true);
    }
    business::LlenarComboClasificador(s_, MCBXClasificador);
    setCaption("Listado de Obligaciones");
    SFRATipo.setCaption("Tipo de Listado");
    MOPTVencimientos.setValue(true);
    MOPTVencimientos_Click();
    SCMDImprimir.setCaption("&Imprimir");
    // The period starts on the session date; the whole range of accounts is proposed.
    FPDTDesde.setText(s_.GLO_FechaResto.ddmmyyyy());
    FPDTHasta.setText(s_.GLO_FechaResto.ddmmyyyy());
    SCHKTodosCuenta.setValue(true);
    SCHKTodosCuenta_Click();
}

void MFRMListadosaldosvencimientos::MOPTVencimientos_Click() {
    MCBXMoneda.setEnabled(true);
    SOPTAmbos.setEnabled(true);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SFRMAgrupacion), static_cast<ui::Control*>(&MOPTAgpTodas),
          static_cast<ui::Control*>(&MOPTAgpSolo), static_cast<ui::Control*>(&MOPTAgpMenos)})
        c->setEnabled(true);
    MOPTAgpTodas.setValue(true);
    ElegirAgrupacion(true);
    MPBRProgreso.setVisible(false);
    MLBLProgreso.setVisible(false);
}

void MFRMListadosaldosvencimientos::MOPTPedidosPendientes_Click() {
    MCBXMoneda.setEnabled(false);
    // "Ambos" cannot be listed by order: the side shown is the side listed.
    if (SOPTAmbos.value()) SOPTVenta.setValue(true);
    SOPTAmbos.setEnabled(false);
    MOPTAgpTodas.setValue(true);
    ElegirAgrupacion(true);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SFRMAgrupacion), static_cast<ui::Control*>(&MOPTAgpTodas),
          static_cast<ui::Control*>(&MOPTAgpSolo), static_cast<ui::Control*>(&MOPTAgpMenos)})
        c->setEnabled(false);
    MPBRProgreso.setVisible(true);
    MLBLProgreso.setVisible(true);
}

void MFRMListadosaldosvencimientos::ElegirAgrupacion(bool todas) {
    if (todas) {
        MDBCAgrupaciones.setListIndex(-1);
        MDBCAgrupaciones.setEnabled(false);
        return;
    }
    MDBCAgrupaciones.setEnabled(true);
    if (SFRMAgrupacion.visible()) MDBCAgrupaciones.setFocus();
}

void MFRMListadosaldosvencimientos::SCHKTodosCuenta_Click() {
    const bool todos = SCHKTodosCuenta.value();
    if (todos) {
        FPLIUenDesde.setText("1");
        FPLICodigoDesde.setText("1");
        FTXTRazonSocialDesde.setText("");
        FPLIUenHasta.setText("99");
        FPLICodigoHasta.setText("999999");
        FTXTRazonSocialHasta.setText("");
    }
    for (ui::IntegerBox* c : {&FPLIUenDesde, &FPLICodigoDesde, &FPLIUenHasta, &FPLICodigoHasta})
        c->setEnabled(!todos);
    if (!todos) FPLIUenDesde.setFocus();
}

void MFRMListadosaldosvencimientos::UenLostFocus(ui::IntegerBox&, ui::IntegerBox& codigo) {
    if (enteroDe(codigo) != 0) codigo.setFocus();
}

void MFRMListadosaldosvencimientos::CodigoLostFocus(ui::IntegerBox& uen, ui::IntegerBox& codigo,
                                                    ui::TextBox& nombre) {
    if (SCHKTodosCuenta.value()) return;
    const std::int16_t u = static_cast<std::int16_t>(enteroDe(uen));
    const std::int32_t c = enteroDe(codigo);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT MAE_CodigoUEN, MAE_Codigo, MAE_RazonSocial FROM MAESTROCUENTAS WHERE "
                        "MAE_CodigoUEN = ? AND MAE_Codigo = ?",
                        {Value(u), Value(c)});
    if (!rs.eof()) {
        nombre.setText(rs["MAE_RazonSocial"].toText());
        return;
    }
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"FPLIUen", Value(u)}});
    if (s_.GLO_CodigoElegido == 0) return;
    uen.setText(std::to_string(s_.GLO_UenElegida));
    codigo.setText(std::to_string(s_.GLO_CodigoElegido));
    nombre.setText(s_.GLO_NombreElegido);
}

bool MFRMListadosaldosvencimientos::ValidarObligaciones() {
    auto rechazar = [this](const char* texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, "Atención");
        foco.setFocus();
        return false;
    };
    if (claveCuenta(enteroDe(FPLIUenDesde), enteroDe(FPLICodigoDesde)) >
        claveCuenta(enteroDe(FPLIUenHasta), enteroDe(FPLICodigoHasta)))
        return rechazar("Verifique el rango de cuentas solicitado", FPLIUenDesde);
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde);
    if (!desde) return rechazar("Verifique la fecha ingresada", FPDTDesde);
    const std::optional<db::DateTime> hasta = FechaListado(FPDTHasta);
    if (!hasta) return rechazar("Verifique la fecha ingresada", FPDTHasta);
    if (*hasta < *desde) return rechazar("Verifique el rango de fechas solicitado", FPDTDesde);
    if ((MOPTAgpSolo.value() || MOPTAgpMenos.value()) && MDBCAgrupaciones.listIndex() < 0)
        return rechazar("Debe seleccionar una Agrupación", MDBCAgrupaciones);
    return true;
}

void MFRMListadosaldosvencimientos::SCMDImprimir_Click() {
    SCMDImprimir.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    try {
        if (ValidarObligaciones()) Imprimir();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    SCMDImprimir.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
}

ArgumentosListado MFRMListadosaldosvencimientos::ArgumentosObligaciones() const {
    ArgumentosListado a;
    a.entero(enteroDe(FPLIUenDesde)).entero(enteroDe(FPLICodigoDesde));
    a.entero(enteroDe(FPLIUenHasta)).entero(enteroDe(FPLICodigoHasta));
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde), hasta = FechaListado(FPDTHasta);
    a.texto(desde ? desde->yyyymmdd() : std::string()).texto(hasta ? hasta->yyyymmdd() : std::string());
    const std::int32_t clasificador = DatoElegido(MCBXClasificador);
    if (MOPTPedidosPendientes.value()) {
        a.texto(SOPTCompra.value() ? "NP" : "NV");
        a.texto(s_.GLO_Subsistema).texto(s_.GLO_NombrePC);
        a.entero(clasificador);
        return a;
    }
    if (SOPTCompra.value())
        a.entero(2).entero(2);
    else if (SOPTVenta.value())
        a.entero(1).entero(1);
    else
        a.entero(1).entero(2);
    // The obligations of the currency chosen in "Moneda exigible de la obligación".
    a.entero(1).entero(9999).entero(DatoElegido(MCBXMoneda, 1));
    if (MOPTAgpSolo.value())
        a.entero(1).entero(DatoElegido(MDBCAgrupaciones));
    else if (MOPTAgpMenos.value())
        a.entero(-1).entero(DatoElegido(MDBCAgrupaciones));
    else
        a.entero(0).entero(0);
    a.entero(clasificador);
    return a;
}

void MFRMListadosaldosvencimientos::Imprimir() {
    reports::Reportes& r = Salida.reportes(s_);
    if (MOPTPedidosPendientes.value()) {
        if (!GenerarObligacionesPorPedido()) return;
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        Progreso("Generando listado...");
        ImprimirListadoVistaPrevia(r, "saldosvencimientospedidos.rpt", "List_SaldosVencimientosPedidos",
                                   ArgumentosObligaciones().valores, caption());
        Progreso("");
        return;
    }
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", Value(TextoElegido(MCBXMoneda)));
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "1",
                                     Value(MCHKSepararCuentasEnPaginaNueva.value() ? "1" : "0"));
    ImprimirListadoVistaPrevia(r, "saldosvencimientos.rpt", "List_SaldosVencimientos",
                               ArgumentosObligaciones().valores, caption());
}

void MFRMListadosaldosvencimientos::Progreso(const char* texto) {
    MLBLProgreso.setCaption(texto);
    s_.host.doEvents();
}

bool MFRMListadosaldosvencimientos::GenerarObligacionesPorPedido() {
    const db::Catalogue& catalogo = s_.Catalogo ? *s_.Catalogo : db::Catalogue::global();
    // The pending order lines are the invoicing area's listing; without it there is nothing to list.
    if (!catalogo.find("List_Pendientes")) {
        forms::AvisarFuncionNoDisponible(host());
        return false;
    }
    db::Connection& cn = s_.Graba_conexion ? *s_.Graba_conexion : *s_.conexion;
    const std::string lado = SOPTCompra.value() ? "NP" : "NV";
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde);
    db::Transaction t(cn);
    Progreso("Eliminando información obsoleta...");
    cn.execute("DELETE FROM LST_OBLIGACIONESPORPEDIDO WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
               {Value(s_.GLO_Subsistema), Value(s_.GLO_NombrePC)});
    Progreso("Generando archivo transitorio...");
    for (const char* fcnc : {"F", "C"}) {
        Progreso(*fcnc == 'F' ? "Obteniendo pendientes de facturar..."
                              : "Obteniendo pendientes de notas de crédito...");
        std::vector<Value> args = {Value(fcnc),
                                   Value(lado),
                                   Value("T"),
                                   Value(" "),
                                   Value(0),
                                   Value("ZZ"),
                                   Value(9999),
                                   Value(enteroDe(FPLIUenDesde)),
                                   Value(enteroDe(FPLICodigoDesde)),
                                   Value(enteroDe(FPLIUenHasta)),
                                   Value(enteroDe(FPLICodigoHasta)),
                                   Value(desde ? desde->yyyymmdd() : std::string()),
                                   Value("21001231"),
                                   Value(0),
                                   Value(0),
                                   Value(99),
                                   Value(9999),
                                   Value(0),
                                   Value("B"),
                                   Value(0)};
        db::RecordSet p = catalogo.call(cn, "List_Pendientes", std::move(args)).firstResult();
        MPBRProgreso.setMax(p.recordCount() > 0 ? p.recordCount() : 1);
        int n = 0;
        for (p.moveFirst(); !p.eof(); p.moveNext()) {
            MPBRProgreso.setValue(++n);
            const double cantidad = p["CANTIDAD"].toDoubleOr(0);
            if (cantidad <= 0) continue;  // a line no longer pending
            const int cuotas = std::max(1, p["CUOTAS"].toInt32Or(1));
            const double precio = p["PRECIO"].toDoubleOr(0);
            const db::Value vto = fechaPendiente(p["FECHAVTO"]);
            if (vto.isNull()) continue;  // nothing to spread without a first due date
            const db::DateTime primera = vto.toDate().dateOnly();
            for (int c = 0; c < cuotas; ++c)
                cn.execute(
                    "INSERT INTO LST_OBLIGACIONESPORPEDIDO (LST_SUBSISTEMA, LST_NOMBREPC, LST_TIPO, "
                    "LST_CODIGO, "
                    "LST_LETRA, LST_SUCURSAL, LST_NUMERO, LST_RENGLON, LST_CUOTA, LST_FECHA, LST_UENCUENTA, "
                    "LST_CODIGOMAE, LST_FECHAVTO, LST_FCNC, LST_PRECIO, LST_CANTIDAD, LST_CANTIDADVTO, "
                    "LST_IMPORTE, LST_MONEDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?)",
                    {Value(s_.GLO_Subsistema), Value(s_.GLO_NombrePC), p["TIPO"], p["CODIGO"], p["LETRA"],
                     p["SUCURSAL"], p["NUMERO"], p["RENGLON"], Value(static_cast<std::int16_t>(c + 1)),
                     fechaPendiente(p["FECHA"]), p["UENCUENTA"], p["CODIGOMAE"],
                     Value(sumarMeses(primera, c)), Value(fcnc), Value(precio), Value(cantidad),
                     Value(cantidad / cuotas), Value(db::roundHalfEven(precio * cantidad / cuotas, 2)),
                     p["MONEDA"]});
        }
    }
    t.commit();
    return true;
}

}  // namespace accounts
