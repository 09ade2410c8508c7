/*
 * Turns rows chosen in a selection form into locked rows of a document's grid. CargarSeleccion
 * opens the form and hands the chosen row numbers to a callback; AgregarCuotaElegida or
 * AgregarVariosElegido then reads the row through CuotaElegida, runs the checks, builds the lock
 * key and writes the cells. Both meet in EscribirFilaBloqueada, which takes the record lock before
 * touching the grid and undoes row and lock if writing fails. The lock key is also kept in a cell
 * of the row, so the text locked and the text shown come from one string. Rates of foreign rows
 * are settled by CambioCuota for debts, while sundry vouchers keep their recorded rate.
 */
#include "documents/SeleccionCuotas.h"

#include "data/Bloqueos.h"
#include "data/Recordset.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/Seleccion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <cstdio>

namespace documents {

namespace {

// Table name under which AgregarCuotaElegida takes the lock; the same name reaches the release
// after a failed write, so lock and release match.
constexpr const char* kTablaCuotas = "IECTASCTES";

db::Currency uno() {
    return *db::Currency::parse("1");
}

}  // namespace

// ---- the chosen row

db::Value CuotaElegida::campo(const char* nombre) const {
    // Row 3 asks for "3.DEU_CUOTA", as prefijo_ already ends in the dot. Using find leaves the
    // shared answer unchanged when a column is absent. The answer is held by reference, so it must
    // outlive this object.
    const auto it = r_.find(prefijo_ + nombre);
    return it == r_.end() ? db::Value() : it->second;
}

std::int64_t CuotaElegida::numero(const char* nombre) const {
    // Null is tested before converting. The result is 64 bits wide to suit Ceros, but the value
    // passes through toInt32, so columns read here must fit in 32 bits.
    const db::Value v = campo(nombre);
    return v.isNull() ? 0 : v.toInt32();
}

db::Currency CuotaElegida::importe(const char* nombre) const {
    // A null amount counts as zero, which lets FilaDeCuota subtract a payment that was never
    // recorded.
    const db::Value v = campo(nombre);
    return v.isNull() ? db::Currency{} : v.toCurrency();
}

std::optional<db::DateTime> CuotaElegida::fecha() const {
    const db::Value v = campo("DEU_FECHACBANTE");
    // A null and an empty text both mean "no date"; the test keeps toDate from being asked to
    // convert an empty text.
    if (v.isNull() || v.toText().empty()) return std::nullopt;
    return v.toDate();
}

std::string CuotaElegida::fechaAAAAMMDD() const {
    const std::optional<db::DateTime> f = fecha();
    return f ? f->yyyymmdd() : "";
}

treasury::ClaveComprobanteCtaCte CuotaElegida::clave() const {
    treasury::ClaveComprobanteCtaCte k;
    // Entity type, UEN, point of sale and instalment are narrowed to 16 bits, so their values must
    // not exceed 32767.
    k.TipoEntidad = static_cast<std::int16_t>(numero("DEU_TIPOENTIDAD"));
    k.UenCuenta = static_cast<std::int16_t>(numero("DEU_CODIGOUEN"));
    k.CodigoCuenta = static_cast<std::int32_t>(numero("DEU_CODIGOMAE"));
    k.CodigoCtaCte = static_cast<std::int32_t>(numero("DEU_CODIGOCTACTE"));
    k.TipoConcepto = texto("DEU_TIPOCONCTACTE");
    k.Concepto = texto("DEU_CONCEPTOCTACTE");
    k.Letra = texto("DEU_LETRACBANTE");
    k.PuntoVenta = static_cast<std::int16_t>(numero("DEU_PUNTOVENTACBANTE"));
    k.Numero = static_cast<std::int32_t>(numero("DEU_NUMEROCBANTE"));
    // An undated voucher gets 01/01/1900 here, whereas the lock key takes its date from
    // fechaAAAAMMDD and leaves that part empty. The two must not be compared with each other.
    k.Fecha = fecha().value_or(db::DateTime::date(1900, 1, 1)).ddmmyyyy();
    k.Cuota = static_cast<std::int16_t>(numero("DEU_CUOTA"));
    return k;
}

// ---- the lock key

std::string Ceros(std::int64_t n, int ancho) {
    // The width is a minimum: 7 in 5 gives "00007", but 123456 in 5 stays "123456" and lengthens
    // the key. A minus sign counts towards the width, so -1 in 5 gives "-0001". The buffer holds
    // 31 characters plus the terminator.
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(n));
    return b;
}

std::string ADerecha(const std::string& t, std::size_t ancho) {
    // "V" in 2 becomes " V". A text already as wide or wider is returned whole, not cut.
    return t.size() >= ancho ? t : std::string(ancho - t.size(), ' ') + t;
}

std::string ClaveBloqueoCuota(const PartesClaveCuota& p) {
    // The letter must fill exactly one position, so an empty one becomes a space and a longer one
    // is cut to its first character. Otherwise the fields after it would shift.
    const std::string letra = p.Letra.empty() ? " " : p.Letra.substr(0, 1);
    // Widths add up as 5+5+10+10+2+5+1+5+10+8+5 = 66, given a dated voucher and values that fit.
    // Entity type 1, UEN 2 and account 345 start the key as "00001" "00002" "0000000345". Order
    // and widths must stay the same for everyone who locks the same instalment, or two users would
    // hold different keys for one record.
    return Ceros(p.TipoEntidad, 5) + Ceros(p.Uen, 5) + Ceros(p.Cuenta, 10) + Ceros(p.CodigoCtaCte, 10) +
           ADerecha(p.Tipo, 2) + ADerecha(p.Codigo, 5) + letra + Ceros(p.PuntoVenta, 5) +
           Ceros(p.Numero, 10) + p.Fecha + Ceros(p.Cuota, 5);
}

// Gathers the parts from a chosen row and leaves the layout to the other overload, so a key built
// from parts obtained elsewhere comes out identical for the same instalment.
std::string ClaveBloqueoCuota(const CuotaElegida& c) {
    PartesClaveCuota p;
    p.TipoEntidad = c.numero("DEU_TIPOENTIDAD");
    p.Uen = c.numero("DEU_CODIGOUEN");
    p.Cuenta = c.numero("DEU_CODIGOMAE");
    p.CodigoCtaCte = c.numero("DEU_CODIGOCTACTE");
    p.Tipo = c.texto("DEU_TIPOCONCTACTE");
    p.Codigo = c.texto("DEU_CONCEPTOCTACTE");
    p.Letra = c.texto("DEU_LETRACBANTE");
    p.PuntoVenta = c.numero("DEU_PUNTOVENTACBANTE");
    p.Numero = c.numero("DEU_NUMEROCBANTE");
    p.Fecha = c.fechaAAAAMMDD();
    p.Cuota = c.numero("DEU_CUOTA");
    return ClaveBloqueoCuota(p);
}

// ---- the rate of a row

ReglaCambioCuota ReglaCambioDocumento(data::Session& s, bool sinPermisoCambio, bool sinPermisoCompraVenta,
                                      std::int16_t moneda, const std::string& cambio,
                                      const std::string& fechaIngreso) {
    ReglaCambioCuota r;
    r.sinPermisoCambio = sinPermisoCambio;
    r.sinPermisoCompraVenta = sinPermisoCompraVenta;
    // The option is read for the session's UEN, not for the account's; a value other than "2"
    // leaves the instalment's own rate out of play.
    r.cambioPropio = permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 57) == "2";
    r.monedaDocumento = moneda;
    // A rate text that does not parse becomes 0. CambioActual passes that 0 on for the document's
    // currency, and CambioCuota finally turns it into 1.
    r.cambioDocumento = db::Currency::parse(cambio).value_or(db::Currency{});
    r.fechaIngreso = fechaIngreso;
    return r;
}

db::Currency CambioActual(data::Session& s, const ReglaCambioCuota& r, std::int16_t moneda) {
    // The rate typed in the document wins for its own currency, and no quotation is looked up.
    if (moneda == r.monedaDocumento) return r.cambioDocumento;
    // A date text that cannot be parsed falls back to the session's GLO_FechaResto, so the lookup
    // has a day to work with.
    const std::optional<db::DateTime> dia = db::DateTime::parse(r.fechaIngreso);
    return treasury::ObtenerCotizacionMoneda(s, moneda, (dia ? *dia : s.GLO_FechaResto).yyyymmdd(), "");
}

CambioFila CambioCuota(data::Session& s, const ReglaCambioCuota& r, bool local, std::int16_t moneda,
                       db::Currency origen, const std::string& tipo, const std::string& codigo,
                       const std::string& lado) {
    // Local rows leave before any voucher code lookup: rate 1, locked.
    if (local) return {uno(), true};
    const bool diferencia = treasury::ObtenerDiferenciaCambioCodComprobante(s, tipo, codigo) == 1;
    // The operands are ordered so that the buy/sell lookup runs just for a user without that right
    // and a row on side "H".
    const bool compraVentaFija =
        r.sinPermisoCompraVenta && lado == "H" && treasury::EsComprobanteCompraVenta(s, tipo, codigo);
    // With a recorded rate of 900 and a current one of 1000, a code with exchange differences
    // gives 1000. It gives 900 if cambioPropio is set or the buy/sell rule applies, and a code
    // without differences also gives 900.
    db::Currency cambio =
        diferencia && !r.cambioPropio && !compraVentaFija ? CambioActual(s, r, moneda) : origen;
    // A missing or negative rate would wipe out or invert the peso amount, so it becomes 1.
    if (cambio <= db::Currency{}) cambio = uno();
    // cambioPropio is absent here on purpose of the rule: it selects the recorded rate but does
    // not lock it, so a user with the right can still edit that cell.
    return {cambio, !diferencia || r.sinPermisoCambio || compraVentaFija};
}

// ---- the row

namespace {

// The instalment is in the grid already, or the grid holds another account's rows.
bool CuotaRepetida(const GrillaLineas& gl, const CuotaElegida& c) {
    ui::Grid& g = gl.grid;
    // Cell 13 is read back below in the same "AAAAMMDD" form, because the comparison is between
    // texts and a displayed date would not match.
    const std::string fecha = c.fechaAAAAMMDD();
    for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
        const auto celda = [&](int col) { return g.value(fila, col); };
        // Columns 2 and 3 are left out of this comparison because the next test already refuses a
        // row whose UEN or account differs.
        const bool misma =
            celda(1) == c.texto("DEU_TIPOENTIDAD") && celda(4) == c.texto("DEU_CODIGOCTACTE") &&
            forms::ObtenerCelda(gl.form, g, fila, 13, false, "AAAAMMDD") == fecha &&
            celda(5) == c.texto("DEU_TIPOCONCTACTE") && celda(6) == c.texto("DEU_CONCEPTOCTACTE") &&
            celda(7) == c.texto("DEU_LETRACBANTE") && celda(8) == c.texto("DEU_PUNTOVENTACBANTE") &&
            celda(9) == c.texto("DEU_NUMEROCBANTE") && celda(15) == c.texto("DEU_CUOTA");
        // One row of another account is enough to refuse, so rows added through this check keep
        // the grid to a single account. An empty grid accepts any.
        if (misma || celda(2) != c.texto("DEU_CODIGOUEN") || celda(3) != c.texto("DEU_CODIGOMAE"))
            return true;
    }
    return false;
}

}  // namespace

std::string TextoComprobanteCuota(const std::string& prefijo, const std::string& tipo,
                                  const std::string& codigo, const std::string& letra,
                                  const std::string& puntoVenta, const std::string& numero,
                                  const std::string& detalle) {
    // The filter's result serves just as a yes or no; the detail itself is written unfiltered.
    // With type V, code E, letter A, point of sale 1 and number 7 the text is "V-E-A-1-7-"
    // followed by the detail.
    if (treasury::FiltrarReferenciaComprobante(tipo, detalle).empty()) return prefijo + detalle;
    return prefijo + tipo + "-" + codigo + "-" + letra + "-" + puntoVenta + "-" + numero + "-" + detalle;
}

FilaCuota FilaDeCuota(data::Session& s, const CuotaElegida& c) {
    // Aplicado, Pago, Tolerancia and BloquearPago keep their defaults here, which means the whole
    // debt is proposed and editable. A caller that wants otherwise sets them before the row is
    // written.
    FilaCuota f;
    // The order is that of grid columns 1 to 9, since EscribirFilaCuota puts Clave[col - 1] in
    // column col. Positions 4 to 8 are also used by index as type, code, letter, point of sale and
    // number, so reordering breaks both.
    const char* directas[] = {"DEU_TIPOENTIDAD",  "DEU_CODIGOUEN",        "DEU_CODIGOMAE",
                              "DEU_CODIGOCTACTE", "DEU_TIPOCONCTACTE",    "DEU_CONCEPTOCTACTE",
                              "DEU_LETRACBANTE",  "DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE"};
    for (int i = 0; i < 9; ++i) f.Clave[i] = c.texto(directas[i]);
    f.Agrupacion = c.texto("DEU_AGRUPACION");
    f.Fecha = c.fechaAAAAMMDD();
    f.Comprobante = TextoComprobanteCuota("", f.Clave[4], f.Clave[5], f.Clave[6], f.Clave[7], f.Clave[8],
                                          c.texto("DEU_DETALLE"));
    f.Cuota = c.texto("DEU_CUOTA");
    f.Bloqueo = ClaveBloqueoCuota(c);
    f.Lado = c.texto("DEU_AFECTACION");
    const db::Value mo = c.campo("DEU_MONEDA");
    // A debt without a currency is taken as one in pesos, with the currency code read from the
    // parameter.
    f.Moneda = static_cast<std::int16_t>(
        mo.isNull() ? treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0) : mo.toInt32());
    f.ImporteLocal = c.importe("DEU_IMPORTELOCAL");
    f.Deuda = c.importe("DEU_IMPORTEMONEDA") - c.importe("DEU_IMPORTEPAGADO");
    // An overpaid instalment shows no debt: 1000 with 1200 paid gives 0, not -200.
    if (f.Deuda < db::Currency{}) f.Deuda = db::Currency{};
    f.Origen = c.importe("DEU_CAMBIO");
    // Null becomes "0" so that the accounting cells hold a number.
    const auto oCero = [&](const char* campo) {
        const db::Value v = c.campo(campo);
        return v.isNull() ? std::string("0") : v.toText();
    };
    f.Sucursal = oCero("DEU_SUCURSAL");
    f.ClaseMov = oCero("DEU_CLASEMOV");
    f.Caratula = oCero("DEU_CARATULA");
    return f;
}

// Writes the cells without taking a lock or catching errors, so it is meant to run inside
// EscribirFilaBloqueada, which clears the row if something here throws.
void EscribirFilaCuota(const AltaCuota& a, int fila, const FilaCuota& f) {
    const GrillaLineas& gl = a.grilla;
    ui::Grid& g = gl.grid;
    const auto poner = [&](int col, std::string valor, const std::string& formato = "") {
        forms::AsignarCelda(gl.form, g, gl.tabla, fila, col, !formato.empty(), formato, valor);
    };
    for (int col = 1; col <= 9; ++col) poner(col, f.Clave[col - 1]);
    // Called after columns 1 to 9 are in place, so the callback can read the current-account code
    // from the row. It is not tested for being empty, unlike the two checks, so every AltaCuota
    // must set it.
    a.llenarCelda(fila, 10);
    a.llenarCelda(fila, 11);
    poner(12, f.Agrupacion);
    poner(13, f.Fecha, "AAAAMMDD");
    poner(14, f.Comprobante);
    poner(15, f.Cuota);
    poner(16, f.Bloqueo);
    poner(17, f.Lado);
    poner(colcuota::Moneda, std::to_string(f.Moneda));
    poner(19, f.ImporteLocal.toString());
    const auto pesos =
        static_cast<std::int16_t>(treasury::ParametroIE(gl.s, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
    const bool local = f.Moneda == pesos;
    FormatoDeuda(g, fila, local);
    poner(colcuota::Deuda, f.Deuda.toString());
    // The recorded rate is made positive once, and that same value feeds column 21, column 22 and
    // CambioCuota.
    const db::Currency origen = f.Origen > db::Currency{} ? f.Origen : uno();
    poner(21, origen.toString());
    // Column 22 values the debt at the recorded rate and DeudaPesos values it at the rate to pay.
    // A debt of 100 recorded at 900 and paid at 1000 shows 90000 here and 100000 there.
    poner(22, (local ? f.Deuda : db::multiplyHalfEven(f.Deuda, origen)).toString());
    const CambioFila cambio =
        CambioCuota(gl.s, a.cambio, local, f.Moneda, origen, f.Clave[4], f.Clave[5], f.Lado);
    poner(colcuota::Cambio, cambio.cambio.toString());
    if (cambio.bloqueado) forms::BloquearCeldas(gl.form, g, fila, colcuota::Cambio, fila, colcuota::Cambio);
    const db::Currency enPesos = local ? f.Deuda : db::multiplyHalfEven(f.Deuda, cambio.cambio);
    poner(colcuota::DeudaPesos, enPesos.toString());
    // By default the payment is the peso debt less what is settled otherwise: 100000 with 30000
    // applied proposes 70000.
    db::Currency pago = f.Aplicado > db::Currency{} ? enPesos - f.Aplicado : enPesos;
    // A fixed payment replaces that result, Aplicado included. With a debt of 100.00 and a
    // tolerance of 0.05, a payment of 100.03 is brought down to 100.00, while 100.10 and 99.98
    // stay as given.
    if (f.Pago) pago = *f.Pago > enPesos && *f.Pago - enPesos <= f.Tolerancia ? enPesos : *f.Pago;
    poner(colcuota::Pago, pago.toString());
    if (f.BloquearPago) forms::BloquearCeldas(gl.form, g, fila, colcuota::Pago, fila, colcuota::Pago);
    poner(a.columnaContabilizacion, f.Sucursal);
    poner(a.columnaContabilizacion + 1, f.ClaseMov);
    poner(a.columnaContabilizacion + 2, f.Caratula);
}

bool AgregarFilaBloqueada(const GrillaLineas& gl, const char* tabla, const std::string& clave,
                          const char* tarea, const std::function<void(int fila)>& escribir) {
    // The target is the row after the last one with data, which may already exist as an empty
    // spare row.
    return EscribirFilaBloqueada(
        gl, gl.grid.dataRowCnt() + 1,
        [&] { return data::IEBloquearReg(gl.s, data::kBaseDeDatos, tabla, clave, tarea); }, tabla, clave,
        escribir);
}

// A false return means the lock was refused; a failed write leaves by exception instead. After
// success the lock stays held, as nothing here releases it. The table and key must be those that
// bloquear locks, because the failure path releases by them.
bool EscribirFilaBloqueada(const GrillaLineas& gl, int fila, const std::function<bool()>& bloquear,
                           const char* tabla, const std::string& clave,
                           const std::function<void(int fila)>& escribir) {
    // The lock comes before any change, so a refusal needs no undoing.
    if (!bloquear()) return false;
    ui::Grid& g = gl.grid;
    // Taken before the grid may grow, so a failure can return it to its former size.
    const int filasAntes = g.maxRows();
    try {
        g.setReDraw(false);
        // A new row is created just when none is spare. An existing row may carry cell locks from
        // earlier use, which are lifted before writing.
        if (g.maxRows() < fila)
            g.setMaxRows(fila);
        else
            forms::DesbloquearCeldas(gl.form, g, fila, -1, fila, -1);
        escribir(fila);
        g.setReDraw(true);
        return true;
    } catch (...) {
        // The row could not be completed: its cells and its lock go.
        forms::LimpiarBloque(gl.form, g, gl.tabla, fila, -1, fila, -1);
        forms::DesbloquearCeldas(gl.form, g, fila, -1, fila, -1);
        g.setMaxRows(filasAntes);
        g.setReDraw(true);
        data::IEDesbloquearReg(gl.s, data::kBaseDeDatos, tabla, clave);
        // Rethrows the same exception, so the caller's error handler can show it.
        throw;
    }
}

std::vector<forms::PropiedadApertura> PropiedadesSeleccionCuotas(std::int16_t uen, std::int32_t cuenta,
                                                                 const std::string& nombre,
                                                                 db::Currency cambio,
                                                                 const std::string& fechaIngreso,
                                                                 const data::Recordset* codComprobante) {
    const std::optional<db::DateTime> fecha = db::DateTime::parse(fechaIngreso);
    // A null field and a value that does not read as a number both end as 0 in FI_AplicaMonedas.
    const db::Value aplica = data::CampoSiHay(codComprobante, "TCC_CTACTE_APLICAMONEDAS");
    return {{"Action", db::Value::byte(5)},
            {"primeractivacion", db::Value(true)},
            {"FI_UenCuenta", db::Value(uen)},
            {"FI_CodigoCuenta", db::Value(cuenta)},
            {"FI_NombreCuenta", db::Value(nombre)},
            {"FI_EnMoneda", db::Value(std::int32_t{-1})},
            {"FI_Cambio", db::Value(cambio)},
            {"FI_FechaDesde", db::Value("")},
            {"FI_FechaContab", db::Value(fecha ? fecha->yyyymmdd() : std::string())},
            {"FI_AplicaMonedas", db::Value(aplica.isNull() ? 0 : aplica.toInt32Or(0))}};
}

void CargarSeleccion(ui::Form& form, ui::Frame& fondo, ui::Grid& grilla, forms::Apertura& a,
                     const std::function<void(int fila)>& cargar, const std::function<void()>& totales) {
    // Must be set before opening, as the form receives its caller through the same structure that
    // brings back the result.
    a.llamador = &form;
    forms::AbrirFormulario(a);
    fondo.refresh();
    form.setMousePointer(ui::MousePointer::Hourglass);
    const auto it = a.resultado.find("filseleccionada");
    // A missing entry is treated like an empty choice: no row is loaded and the totals are not
    // recalculated.
    const std::string elegidas = it == a.resultado.end() ? std::string() : it->second.toText();
    if (!elegidas.empty()) {
        // Rows are added one by one and the totals follow once at the end, when all the rows are
        // in the grid.
        for (int n : forms::FilasElegidas(elegidas)) cargar(n);
        totales();
    }
    form.setMousePointer(ui::MousePointer::Default);
    grilla.setFocus();
}

// Checks run in order and the first refusal ends the attempt. The lock comes last, so a row turned
// down by a check never holds one.
bool AgregarCuotaElegida(const AltaCuota& a, const CuotaElegida& c, const std::string& prefijo) {
    return forms::ConManejoError(
        a.grilla.form.host(), false,
        [&] {
            // Row numbers come from a text list, so a number without a matching row in the answer
            // is ignored.
            if (!c.existe()) return false;
            if (a.revisarAntes && !a.revisarAntes(c)) return false;
            if (CuotaRepetida(a.grilla, c)) return false;
            // Stays 0 when there is no second check or it does not set the value, and then the
            // full debt is proposed.
            db::Currency aplicado{};
            if (a.revisar && !a.revisar(c, aplicado)) return false;
            FilaCuota f = FilaDeCuota(a.grilla.s, c);
            f.Aplicado = aplicado;
            // f.Bloqueo serves as lock key and as the text of column 16. Capturing f by reference
            // works because the callback runs before this call returns.
            return AgregarFilaBloqueada(a.grilla, kTablaCuotas, f.Bloqueo, a.tarea,
                                        [&](int fila) { EscribirFilaCuota(a, fila, f); });
        },
        prefijo);
}

// ---- a received sundry voucher's instalment

std::string BloqueCuota(const std::string& tipo, const std::string& codigo, const std::string& letra,
                        const std::string& puntoVenta, const std::string& numero, const std::string& fecha,
                        const std::string& cuota) {
    return "Tipo=" + tipo + "\r\nCódigo=" + codigo + "\r\nLetra=" + letra + "\r\nPunto Venta=" + puntoVenta +
           "\r\nNúmero=" + numero + "\r\nFecha=" + fecha + "\r\nCuota=" + cuota;
}

void AvisoSeleccion(ui::Host& host, const std::string& texto) {
    host.msgBox(texto, ui::msg::Exclamation, "Mensaje de Validación");
}

std::string ClaveBloqueoVarios(std::int64_t sucursal, std::int64_t comprobante, std::int64_t cuota) {
    // Branch 3, voucher 4521, instalment 1 gives "00003" "0000004521" "00001". The widths are
    // minimums, as in Ceros.
    return Ceros(sucursal, 5) + Ceros(comprobante, 10) + Ceros(cuota, 5);
}

namespace {

constexpr const char* kTablaVarios = "IETERCEROSCOM";
constexpr int kColBloqueoVarios = 12, kColCambioVarios = 19, kColPagoVarios = 21;

// A cell or column text as a whole number; 0 when empty or not a number.
std::int64_t entero(const std::string& texto) {
    const std::optional<db::Currency> n = db::Currency::parse(texto);
    // Integer division drops the decimals towards zero, so "12.9" gives 12.
    return n ? n->units / db::Currency::kScale : 0;
}

// The duplicate scan, the lock key and cell 11 all take the instalment from here, so a row without
// one is handled as "1" throughout and is recognised when chosen again.
std::string cuotaVarios(const CuotaElegida& c) {
    const std::string cuota = c.texto("DEU_CUOTA");
    return cuota.empty() ? "1" : cuota;
}

// The cells of a chosen sundry instalment: its voucher, the description, the instalment and its lock
// key, the side, the currency, the pending balance P at the recorded rate R (L = P x R in a foreign
// currency, else P), paid whole; "Cambio" locked.
void escribirFilaVarios(const AltaVarios& a, int fila, const CuotaElegida& c, const std::string& clave) {
    const GrillaLineas& gl = a.grilla;
    ui::Grid& g = gl.grid;
    const auto poner = [&](int col, std::string valor) {
        forms::AsignarCelda(gl.form, g, gl.tabla, fila, col, false, "", valor);
    };
    const auto pesos =
        static_cast<std::int16_t>(treasury::ParametroIE(gl.s, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
    const db::Value mo = c.campo("DEU_MONEDA");
    const std::int16_t moneda = mo.isNull() ? pesos : static_cast<std::int16_t>(mo.toInt32());
    const db::Currency saldo = c.importe("DEU_IMPORTEMONEDA") - c.importe("DEU_IMPORTEPAGADO");
    db::Currency cambio = c.importe("DEU_CAMBIO");
    // Replaced before the multiplication below, so a foreign balance without a recorded rate is
    // carried over at 1 and not lost as 0.
    if (cambio <= db::Currency{}) cambio = uno();
    const db::Currency enPesos = moneda != pesos ? db::multiplyHalfEven(saldo, cambio) : saldo;
    const std::string tipo = c.texto("TCE_TIPOCONCTACTE");
    const std::string entidad = c.texto("TCE_CODIGOENTIDAD");
    // The entity code packs the UEN in its first 5 characters and the account in the next 10.
    // "000020000000345" yields "2" and "345"; a code too short for a part yields "0" instead of
    // letting substr throw.
    const auto parteEntidad = [&](std::size_t desde, std::size_t largo) {
        return entidad.size() > desde ? std::to_string(entero(entidad.substr(desde, largo))) : "0";
    };
    // Covers an empty text as well as a null column, both of which read as empty through texto.
    const auto ceroSiVacio = [&](const char* nombre) {
        const std::string t = c.texto(nombre);
        return t.empty() ? std::string("0") : t;
    };
    poner(1, c.texto("TCE_TIPOENTIDAD"));
    poner(2, c.texto("TCE_SUCURSAL"));
    poner(3, c.texto("TCE_IDCOMPROBANTE"));
    poner(4, tipo);
    poner(5, c.texto("TCE_CONCEPTOCTACTE"));
    poner(6, c.texto("TCE_LETRA"));
    poner(7, c.texto("TCE_PUNTOVENTA"));
    poner(8, c.texto("TCE_COMPROBANTE"));
    const db::Value emision = c.campo("TCE_FECHAEMISION");
    std::string fecha = emision.isNull() || emision.toText().empty() ? "" : emision.toDate().yyyymmdd();
    forms::AsignarCelda(gl.form, g, gl.tabla, fila, 9, true, "AAAAMMDD", fecha);
    poner(10, TextoComprobanteCuota("", tipo, c.texto("TCE_CONCEPTOCTACTE"), c.texto("TCE_LETRA"),
                                    c.texto("TCE_PUNTOVENTA"), c.texto("TCE_COMPROBANTE"),
                                    c.texto("DEU_DETALLE")));
    poner(11, cuotaVarios(c));
    poner(kColBloqueoVarios, clave);
    // A row without a side is entered on "H".
    poner(13, c.texto("DEU_AFECTACION").empty() ? "H" : c.texto("DEU_AFECTACION"));
    poner(14, std::to_string(moneda));
    poner(15, c.importe("DEU_IMPORTELOCAL").toString());
    poner(16, saldo.toString());
    poner(17, cambio.toString());
    poner(18, enPesos.toString());
    // The rate to pay equals the recorded rate of column 17, so columns 18, 20 and 21 receive the
    // same peso amount. Locking the cell keeps them in step.
    poner(kColCambioVarios, cambio.toString());
    forms::BloquearCeldas(gl.form, g, fila, kColCambioVarios, fila, kColCambioVarios);
    poner(20, enPesos.toString());
    poner(kColPagoVarios, enPesos.toString());
    poner(a.columnaContabilizacion, ceroSiVacio("DEU_SUCURSAL"));
    poner(a.columnaContabilizacion + 1, ceroSiVacio("DEU_CLASEMOV"));
    poner(a.columnaContabilizacion + 2, parteEntidad(0, 5));
    poner(a.columnaContabilizacion + 3, parteEntidad(5, 10));
}

}  // namespace

bool AgregarVariosElegido(const AltaVarios& a, const RespuestaSeleccion& r, int n,
                          const std::string& prefijo) {
    return forms::ConManejoError(
        a.grilla.form.host(), false,
        [&] {
            const CuotaElegida c(r, n);
            // The voucher's unique number decides whether the row exists, since without it neither
            // the scan nor the lock key would identify anything.
            if (c.campo("TCE_IDCOMPROBANTE").isNull()) return false;
            const std::string sucursal = c.texto("TCE_SUCURSAL"), id = c.texto("TCE_IDCOMPROBANTE");
            const std::string cuota = cuotaVarios(c);
            ui::Grid& g = a.grilla.grid;
            // Branch, unique number and instalment identify the row. The account is not compared,
            // so vouchers of different accounts can share the grid, unlike in CuotaRepetida.
            for (int fila = 1; fila <= g.dataRowCnt(); ++fila)
                if (g.value(fila, 2) == sucursal && g.value(fila, 3) == id && g.value(fila, 11) == cuota)
                    return false;
            const db::Value emision = c.campo("TCE_FECHAEMISION");
            // Built for the document's check. PuntoVenta and Numero carry the branch and the
            // unique number, not the printed point of sale and number shown in cells 7 and 8. The
            // account fields are not filled, and a missing date stays empty instead of becoming
            // 1900.
            treasury::ClaveComprobanteCtaCte k;
            k.TipoEntidad = static_cast<std::int16_t>(entero(c.texto("TCE_TIPOENTIDAD")));
            k.TipoConcepto = c.texto("TCE_TIPOCONCTACTE");
            k.Concepto = c.texto("TCE_CONCEPTOCTACTE");
            k.Letra = c.texto("TCE_LETRA");
            k.PuntoVenta = static_cast<std::int16_t>(entero(sucursal));
            k.Numero = static_cast<std::int32_t>(entero(id));
            k.Fecha = emision.isNull() || emision.toText().empty() ? "" : emision.toDate().ddmmyyyy();
            k.Cuota = static_cast<std::int16_t>(entero(cuota));
            if (a.revisar && !a.revisar(c, k, cuota)) return false;
            // Computed once and passed on, so cell 12 holds exactly the key that was locked.
            const std::string clave = ClaveBloqueoVarios(entero(sucursal), entero(id), entero(cuota));
            return AgregarFilaBloqueada(a.grilla, kTablaVarios, clave, a.tarea,
                                        [&](int fila) { escribirFilaVarios(a, fila, c, clave); });
        },
        prefijo);
}

}  // namespace documents
