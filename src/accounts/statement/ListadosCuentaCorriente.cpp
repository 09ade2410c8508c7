/*
 * Gathers what the two account statements share when they print, open other forms or read their
 * account fields. The listing functions build numbered, typed argument collections, which
 * ImprimirListadoCuenta turns into a report call once the catalogue is known to hold the listing.
 * The openers describe the form through an Apertura and pass further context through session
 * globals such as GLO_Modo, so those globals must be set before the form opens. The lookup
 * functions run a selection form only when the typed UEN or account is not found, then put the
 * caller's mode back. Number fields are read leniently, with unreadable text counting as 0.
 */
#include "accounts/statement/ListadosCuentaCorriente.h"

#include "accounts/statement/LectorResumenCuenta.h"
#include "business/ValidadoresCodigo.h"
#include "database/procedures/ConsultaResumen.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <exception>

namespace accounts {

namespace {

using db::Value;

// Numbers the arguments from 1 in the order of the calls, so the sequence of calls is the argument
// list: moving or dropping one call shifts all that follow.
struct Argumentos {
    reports::ColeccionCampos v;
    int n = 0;
    void texto(const std::string& t) { reports::AgregarParametroReporte(v, ++n, "1", Value(t)); }
    void numero(std::int32_t x) { reports::AgregarParametroReporte(v, ++n, "3", Value(x)); }
};

}  // namespace

ListadoResumen ArgumentosResumenCuenta(std::int16_t uen, std::int32_t cuenta, const db::DateTime& desde,
                                       const db::DateTime& hasta, std::int32_t agrupacion,
                                       const db::DateTime& topeCbte, std::int16_t moneda,
                                       std::int16_t monedaPesos, const std::string& base) {
    ListadoResumen l;
    reports::ColeccionCampos& v = l.valores;
    // Grouping 0 stands for all of them and is sent as the widest range, from
    // kAgrupacionDesdeTodas to kAgrupacionHastaTodas; grouping 7 is sent as 7 to 7.
    const bool todas = agrupacion == 0;
    reports::AgregarParametroReporte(v, 1, "2", Value(uen));
    reports::AgregarParametroReporte(v, 2, "3", Value(cuenta));
    reports::AgregarParametroReporte(v, 3, "1", Value(desde.yyyymmdd()));
    reports::AgregarParametroReporte(v, 4, "1", Value(hasta.yyyymmdd()));
    reports::AgregarParametroReporte(v, 5, "3", Value(todas ? resumen::kAgrupacionDesdeTodas : agrupacion));
    reports::AgregarParametroReporte(v, 6, "3", Value(todas ? resumen::kAgrupacionHastaTodas : agrupacion));
    reports::AgregarParametroReporte(v, 7, "1", Value(topeCbte.yyyymmdd()));
    l.procedimiento = "List_ResumenCuentaPorMonedas";
    // A discriminated statement leaves argument 8 out altogether. Otherwise a `moneda` of 0 is
    // replaced by `monedaPesos`, and any other currency goes through as it is.
    if (moneda != resumen::kDiscriminada) {
        l.procedimiento = "List_ResumenCuenta";
        reports::AgregarParametroReporte(v, 8, "2",
                                         Value(moneda == resumen::kMonedaLocal ? monedaPesos : moneda));
    }
    // The basis keeps number 9 in both listings, so without a currency the numbers go from 7
    // straight to 9.
    reports::AgregarParametroReporte(v, 9, "1", Value(base));
    return l;
}

// Yields 20 arguments whose meaning depends on position alone. The fixed values between the
// parameters are part of the listing's signature and cannot be left out, even where they look like
// defaults.
reports::ColeccionCampos ArgumentosPendientes(const std::string& tipo, const std::string& lado,
                                              std::int16_t uen, std::int32_t cuenta,
                                              const std::string& inicio, const std::string& origen) {
    Argumentos a;
    a.texto(tipo);
    a.texto(lado);
    a.texto("T");
    a.texto(" ");
    a.numero(0);
    a.texto("ZZ");
    a.numero(9999);
    // UEN and account are passed twice, and both pairs must stay equal for the listing to cover a
    // single account.
    a.numero(uen);
    a.numero(cuenta);
    a.numero(uen);
    a.numero(cuenta);
    a.texto(inicio);
    a.texto("21001231");
    for (std::int32_t x : {0, 0, 99, 9999, 0}) a.numero(x);
    a.texto(origen);
    a.numero(0);
    return a.v;
}

// Yields 14 arguments, with the currency in eleventh place. The UEN goes in as a 32-bit number
// here, unlike in the statement listing, where it is passed with type "2".
reports::ColeccionCampos ArgumentosObligaciones(std::int16_t uen, std::int32_t cuenta, std::int32_t moneda) {
    Argumentos a;
    a.numero(uen);
    a.numero(cuenta);
    a.numero(uen);
    a.numero(cuenta);
    a.texto("19000101");
    a.texto("20501231");
    for (std::int32_t x : {1, 2, 1, 9999}) a.numero(x);
    a.numero(moneda);
    for (std::int32_t x : {0, 0, 0}) a.numero(x);
    return a.v;
}

// Must run before the note form opens, since it replaces the session's whole document key. The
// sales branch fills type, code and letter with one blank while the purchase branch empties type
// and letter, and the two are not equal as text.
void PrepararNotaAjuste(data::Session& s, const std::string& codigo, bool venta) {
    s.GLO_Modo = "A";
    if (venta) {
        s.GLO_ComprobanteAIngresar = codigo;
        s.GLO_CodigoComprobanteAlta = codigo;
        s.GLO_TipoComprobante = " ";
        s.GLO_CodigoComprobante = " ";
        s.GLO_LetraComprobante = " ";
    } else {
        s.GLO_TipoComprobante.clear();
        s.GLO_CodigoComprobante = codigo;
        s.GLO_LetraComprobante.clear();
    }
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    s.GLO_FechaComprobante = s.GLO_FechaResto;
    // The key carries the process UEN and account 0, not the account on display; AbrirNotaAjuste
    // hands that one over through the form's properties.
    s.GLO_UenCuentaComprobante = s.GLO_UenProceso;
    s.GLO_CodigoCuentaComprobante = 0;
    s.GLO_DescripcionElegida.clear();
}

namespace {

// std::stoi raises on text without a leading number and on values beyond int, and both end as 0.
// It stops at the first character that is not a digit, so "12a" gives 12.
std::int32_t entero(const std::string& t) {
    try {
        return t.empty() ? 0 : std::stoi(t);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

bool AbrirNotaAjuste(const CuentaMostrada& c, const char* formulario, const std::string& codigo, bool venta) {
    // The notes belong to their own area: until it is there nothing of the session changes.
    if (!forms::EstaRegistrado(formulario)) {
        forms::AvisarFuncionNoDisponible(c.llamador.host());
        return false;
    }
    PrepararNotaAjuste(c.s, codigo, venta);
    forms::Apertura a{c.s, formulario};
    a.llamador = &c.llamador;
    // UEN and account travel as the text shown on the statement, not as the numbers held in
    // `uenCuenta` and `codigoCuenta`.
    a.propiedades = {{"LOC_SolounComprobante", Value(true)},
                     {"FPLICodigoUENCta", Value(c.uen)},
                     {"FPLICodigoCuenta", Value(c.cuenta)},
                     {"PrimeraActivacion", Value(true)}};
    forms::AbrirFormulario(a);
    return true;
}

void AbrirSaldoApertura(const CuentaMostrada& c, const std::string& modo, const std::string& sufijo,
                        std::int16_t cuotaElegida) {
    forms::Apertura a{c.s, "MFRMSaldoApertura"};
    a.llamador = &c.llamador;
    // The mode is set before the form opens and is not put back here, so the caller must restore
    // its own afterwards.
    c.s.GLO_Modo = modo;
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"SufijoCaption", Value(c.nombre + sufijo)},
                     {"LOC_UENCUENTA", Value(static_cast<std::int16_t>(entero(c.uen)))},
                     {"LOC_CodigoCuenta", Value(entero(c.cuenta))}};
    // Mode "A" adds a new balance and has no instalment to name, so `cuotaElegida` is ignored
    // there.
    if (modo != "A") a.propiedades.emplace_back("LOC_ClaveCuotaComprobante", Value(cuotaElegida));
    forms::AbrirFormularioOAvisar(a);
}

bool AbrirCtaCteCereal(const CuentaMostrada& c, std::int16_t tipoMovimiento) {
    // Checked before GLO_Modo is touched, so a refusal leaves the session as it was. After a
    // successful opening the mode stays "C" until the caller changes it.
    if (!forms::EstaRegistrado("MFRMMovimientosProductor")) {
        forms::AvisarFuncionNoDisponible(c.llamador.host());
        return false;
    }
    forms::Apertura a{c.s, "MFRMMovimientosProductor"};
    a.llamador = &c.llamador;
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"FPLIUENCuenta", Value(c.uen)},
                     {"FPLICodigoCuenta", Value(c.cuenta)},
                     {"FTXTRazonSocialCuenta", Value(c.nombre)},
                     {"TipoMovimiento", Value(tipoMovimiento)}};
    c.s.GLO_Modo = "C";
    forms::AbrirFormulario(a);
    return true;
}

void AbrirServiciosPendientes(const CuentaMostrada& c) {
    forms::Apertura a{c.s, "MFRMListadoServiciosPendientesFacturar"};
    a.llamador = &c.llamador;
    // The form gets the account's numbers for its work and a joined text for its label, for
    // instance "1-10-NAME" for UEN 1 and account 10.
    a.propiedades = {{"Listado", Value(std::int16_t{0})},
                     {"Uen", Value(c.uenCuenta)},
                     {"cuenta", Value(c.codigoCuenta)},
                     {"MLBLCuenta", Value(c.uen + "-" + c.cuenta + "-" + c.nombre)},
                     {"PrimeraActivacion", Value(true)}};
    forms::AbrirFormularioOAvisar(a);
}

void ImprimirListadoCuenta(data::Session& s, ui::Host& host, reports::Reportes& r, const std::string& titulo,
                           const char* listado, const std::string& archivo,
                           const reports::ColeccionCampos& valores) {
    // A session without a catalogue is treated like a listing nobody registered: the user is told
    // and no report is started.
    if (!s.Catalogo || !s.Catalogo->find(listado)) {
        forms::AvisarFuncionNoDisponible(host);
        return;
    }
    reports::SolicitudReporte p;
    p.ArchivoReporte = r.RutaReporte(archivo);
    p.Destino = "P";
    p.Copias = 1;
    // Points at the shared parameter collection instead of copying it, so callers must fill in the
    // report parameters before they call this function.
    p.Parametros = &r.GLO_ParametrosReporte;
    p.OrigenDatos = "OLEDB";
    p.TextoSQL = reports::ArmarExecReporte(listado, valores);
    p.Titulo = titulo;
    // A failed print ends here and the function returns nothing, so callers cannot tell it from a
    // successful one.
    try {
        reports::ImprimirReporte(r, p);
    } catch (const std::exception&) {
        // The report window said why.
    }
}

void ImprimirPendientesCuenta(const CuentaMostrada& c, reports::Reportes& r, const std::string& titulo,
                              const std::string& tipo, const std::string& lado, const std::string& origen) {
    std::string inicio;
    try {
        // Only the first eight characters are kept, the length of a yyyymmdd date: "20240131
        // 00:00" becomes "20240131". Shorter text passes through as it is.
        inicio = os::Trim(treasury::ParametroIE(c.s, "PAR_FECHAINICIO_RESTO").toText()).substr(0, 8);
    } catch (const std::exception&) {
        // Without the parameter the listing starts from the empty text, as the installation has it.
    }
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", Value("N"));
    ImprimirListadoCuenta(c.s, c.llamador.host(), r, titulo, "List_Pendientes", "Pendientes.rpt",
                          ArgumentosPendientes(tipo, lado, c.uenCuenta, c.codigoCuenta, inicio, origen));
}

void ImprimirObligacionesCuenta(const CuentaMostrada& c, reports::Reportes& r, const std::string& titulo,
                                long elegida, std::int32_t moneda) {
    // The report receives the chosen entry as text, while the listing itself is restricted by
    // `moneda`; the two values are independent and must not be swapped.
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", Value(std::to_string(elegida)));
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "1", Value("0"));
    ImprimirListadoCuenta(c.s, c.llamador.host(), r, titulo, "List_SaldosVencimientos",
                          "saldosvencimientos.rpt",
                          ArgumentosObligaciones(c.uenCuenta, c.codigoCuenta, moneda));
}

std::optional<std::int16_t> UenElegidaResumen(data::Session& s, ui::Form& llamador, std::int16_t uen,
                                              const std::string& modo) {
    // An empty optional means the typed UEN is good and the field stays as it is. That differs
    // from a returned 0, which means the lookup gave no choice and which TomarUenResumen writes
    // into the field.
    if (LeerNombreUen(s, uen)) return std::nullopt;
    s.GLO_Modo = "S";
    forms::Apertura a{s, "MFRMGrillaUen"};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    a.llamador = &llamador;
    std::int16_t elegida = 0;
    if (forms::AbrirFormulario(a)) {
        // The choice comes back in the form's result under this name; a missing or null entry
        // leaves 0.
        auto it = a.resultado.find("Numerouen");
        if (it != a.resultado.end() && !it->second.isNull()) elegida = it->second.toInt16();
    }
    s.GLO_Modo = modo;
    return elegida;
}

db::RecordSet CuentaElegidaResumen(data::Session& s, const std::string& modo, std::int16_t& uen,
                                   std::int32_t& cuenta, bool& elegida) {
    elegida = false;
    db::RecordSet rs = LeerCuentaResumen(s, uen, cuenta);
    if (!rs.eof()) return rs;
    // Cleared before the lookup so that a "yes" left by an earlier selection is not taken for an
    // answer to this one.
    s.GLO_Respuesta = Value(false);
    s.GLO_NombreElegido.clear();
    business::AbrirAyudaSeleccion(s, "MFRMGrillaMaestroCuentas", {{"FPLIUen", Value(uen)}});
    s.GLO_Modo = modo;
    // Without a choice the empty set from the first read is returned, and `uen` and `cuenta` keep
    // the typed values.
    if (!s.GLO_Respuesta.toBoolOr(false)) return rs;
    uen = s.GLO_UenElegida;
    cuenta = s.GLO_CodigoElegido;
    elegida = true;
    // `elegida` is already true here even if this second read finds no row, so callers still have
    // to test the set for eof.
    return LeerCuentaResumen(s, uen, cuenta);
}

void TomarUenResumen(data::Session& s, ui::Form& llamador, ui::IntegerBox& uen, const std::string& modo) {
    try {
        if (auto elegida =
                UenElegidaResumen(s, llamador, static_cast<std::int16_t>(EnteroCampoResumen(uen)), modo))
            uen.setText(std::to_string(*elegida));
    } catch (const std::exception&) {
        // The gateway reported the failed read; the UEN field is never refused.
    }
}

// The search runs downwards only and does not wrap to the top. When nothing matches, the highlight
// and `filaBuscada` stay as they were, so repeating the search gives false again.
bool BuscarFilaResumen(ui::Grid& g, int columna, const std::string& buscado, int& filaBuscada) {
    const std::string texto = os::asciiUpper(buscado);
    // Starts at row 1 when no row is active. With row 4 active and also found last, the search
    // begins at 5; if the user has since moved to row 2, it begins at 2 and includes that row.
    int desde = std::max(1, g.activeRow());
    // The row found last is passed: the next search goes on below it.
    if (desde == filaBuscada) ++desde;
    for (int fila = desde; fila <= g.maxRows(); ++fila) {
        // An empty search text is contained in every cell, so it simply steps to the next row.
        if (os::asciiUpper(g.text(fila, columna)).find(texto) == std::string::npos) continue;
        filaBuscada = fila;
        g.setActiveCell(fila, 1);
        g.setSelection(ui::Block::rows(fila, fila));
        return true;
    }
    return false;
}

// Text that does not start with a number and values beyond int both give 0, so a caller cannot
// tell them from a typed 0.
std::int32_t EnteroCampoResumen(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

bool TomarCuentaResumen(data::Session& s, const std::string& modo, ui::IntegerBox& uen,
                        ui::IntegerBox& cuenta, db::RecordSet& maestro, std::int16_t& uenCuenta,
                        std::int32_t& codigoCuenta, const std::function<bool()>& autorizaSegura) {
    std::int16_t u = static_cast<std::int16_t>(EnteroCampoResumen(uen));
    std::int32_t c = EnteroCampoResumen(cuenta);
    bool elegida = false;
    maestro = CuentaElegidaResumen(s, modo, u, c, elegida);
    // The fields are rewritten only after a lookup choice; an account found directly leaves the
    // typed text untouched.
    if (elegida) {
        uen.setText(std::to_string(u));
        cuenta.setText(std::to_string(c));
    }
    // On this exit `maestro` has already been replaced by the empty set, while `uenCuenta` and
    // `codigoCuenta` still hold the previous account.
    if (maestro.eof()) return false;
    uenCuenta = maestro["MAE_CODIGOUEN"].isNull()
                    ? std::int16_t{0}
                    : static_cast<std::int16_t>(maestro["MAE_CODIGOUEN"].toInt32());
    codigoCuenta = maestro["MAE_CODIGO"].toInt32();
    // A null classifier counts as 0 and needs no authorisation; -1 makes the callback run. If it
    // refuses, the result is false but `maestro` and both numbers already belong to the refused
    // account, so callers must go by the return value.
    return maestro["MAE_CLASIFICADOR"].toInt32Or(0) >= 0 || autorizaSegura();
}

}  // namespace accounts
