/*
 * Lists certificates with their kilos, lets the user pick one row or tick several according to
 * `Operacion`, and leaves the choice in the session's document globals and the five kilo fields.
 * The opener sets the properties first; the first activation then arranges the form for the mode
 * and, except in mode "P", fills the grid. From there the grid's own texts are the data: totals,
 * key and kilos are read back from its cells, hidden columns included. Seleccionar returns the
 * choice and hides the form, or in mode "P" generates the ticked rows one by one and stays open.
 * The globals are shared with the other forms opened from here, so the key is cleared before each
 * use and `GLO_Modo` is put back on leaving.
 */
#include "grain/certificate_settlement/MFRMGrillaCertificadoFinal.h"

#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/Aperturas.h"
#include "grain/certificate_settlement/ConsultaCertificados.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace grain::certificate_settlement {

namespace {

using db::Value;

constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kTitulo = "Certificados con Kilos Disponibles";
constexpr int kTope = 99999999;
// The text colour of a partial settlement that takes a certificate without factor.
constexpr ui::Color kRojo = 255;

// Throws rather than handing back a null connection, so callers can chain a query on the result
// directly.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// Reads a box or a grid cell. Blank or non-numeric text gives 0, which the callers rely on: an
// empty tick cell counts as not ticked and an empty filter as 0. A fraction is rounded, not cut.
std::int32_t numero(const std::string& t) {
    const std::string limpio = os::Trim(t);
    const Value v(limpio);
    return !limpio.empty() && v.isNumeric() ? static_cast<std::int32_t>(std::llround(v.toDouble())) : 0;
}

// A NULL value reads as 0, which the callers take as "none".
std::int32_t entero(const Value& v) {
    return v.isNull() ? 0 : static_cast<std::int32_t>(std::llround(v.toDouble()));
}

// Takes 64 bits so that the available kilos and the totals, which are worked out in 64 bits, need
// no narrowing before they are shown.
std::string texto(std::int64_t v) {
    return std::to_string(v);
}

// Code-letter-branch/number, as the certificate's form shows it, 17 characters at most.
std::string textoCertificado(const std::string& codigo, const std::string& letra, std::int32_t sucursal,
                             std::int32_t numero) {
    // Branch 5 and number 1234 give "05/001234"; wider figures are not cut here, and two 32-bit
    // numbers still fit in the buffer. The text is only for reading: the key is taken from the
    // hidden columns, never parsed back from this one.
    char partes[32];
    std::snprintf(partes, sizeof partes, "%02d/%06d", sucursal, numero);
    return (codigo + "-" + letra + "-" + partes).substr(0, 17);
}

}  // namespace

// Builds the layout and connects the events only. `Operacion` is not known yet, so whatever
// depends on the mode waits for Form_Activate.
MFRMGrillaCertificadoFinal::MFRMGrillaCertificadoFinal(data::Session& s)
    : forms::Formulario(s.host, "MFRMGrillaCertificadoFinal"), s_(s) {
    setCaption(kTitulo);
    setBorderStyle(BorderStyle::FixedDialog);
    // Without a control box, the ways out offered are Seleccionar and Salir, which both restore
    // `GLO_Modo` and set `GLO_Respuesta`.
    setControlBox(false);
    setMinButton(false);
    setMovable(false);
    setStartPosition(StartPosition::CenterOwner);
    // Lets the form see each key before the control that has the focus, which Form_KeyPress needs.
    setKeyPreview(true);
    setSize(14400, 8100);
    SPNLCertificado.setCaption(kTitulo);
    SPNLCertificado.setGeometry(120, 120, 14040, 420);
    SFRMFiltros.setGeometry(120, 600, 14040, 1300);
    MLBLCuenta.setCaption("Cuenta");
    MLBLCuenta.setGeometry(120, 260, 900, 300);
    FPLICodigoUENCta.setGeometry(1080, 220, 600, 315);
    FPLICodigoCuenta.setGeometry(1740, 220, 1100, 315);
    FTXTNombre.setGeometry(2900, 220, 5200, 315);
    FTXTNombre.setEnabled(false);
    MLBLCarga.setCaption("Carga");
    MLBLCarga.setGeometry(120, 680, 900, 300);
    FPLICodigoCarga.setGeometry(1080, 640, 600, 315);
    FTXTDescripcionCarga.setGeometry(1740, 640, 3000, 315);
    FTXTDescripcionCarga.setEnabled(false);
    SOPTCD.setCaption("C1116A");
    SOPTCD.setGeometry(8400, 220, 1400, 315);
    SOPTRT.setCaption("C1116RT");
    SOPTRT.setGeometry(9900, 220, 1500, 315);
    MLBLCertificadoFiltro.setCaption("Certificado:");
    MLBLCertificadoFiltro.setGeometry(8400, 680, 1200, 300);
    FPLISucursalC1116A.setGeometry(9660, 640, 600, 315);
    FPLINumeroC1116A.setGeometry(10320, 640, 1300, 315);
    // Four digits keep these codes at 9999 or less, inside the 16-bit integers they are converted
    // to.
    for (ui::IntegerBox* b : {&FPLICodigoUENCta, &FPLISucursalC1116A, &FPLICodigoCarga}) b->setMaxLength(4);
    FPLICodigoCuenta.setMaxLength(8);
    FPLINumeroC1116A.setMaxLength(8);

    ui::Grid& g = FSPRCertificados;
    g.setMaxCols(colcer::Cantidad);
    g.setMaxRows(0);
    g.setGeometry(120, 600, 14040, 5700);
    g.setVisibleRows(16);
    const char* titulos[] = {"Fecha",      "Certificado", "Campaña",     "Grado",        "Factor",
                             "Kgrs Cert.", "Kgrs Aplic.", "Kgrs Retir.", "Kgrs Transf.", "Kgrs Disp."};
    const int anchos[] = {1150, 2000, 900, 700, 800, 1500, 1500, 1500, 1500, 1500};
    // Only the first ten columns have a title and a width; the rest are hidden and carry the key
    // and other data of each row.
    for (int c = 1; c <= colcer::Cantidad; ++c) {
        if (c <= 10) {
            g.setColumnHeader(c, titulos[c - 1]);
            g.setColWidth(c, anchos[c - 1]);
        } else {
            g.setColHidden(c, true);
        }
    }
    // Must come after the loop, which has just hidden this column along with the other
    // high-numbered ones. Form_Activate hides it again in the modes that do not tick.
    g.setColHidden(colcer::Marca, false);
    g.setColumnHeader(colcer::Marca, " ");
    g.setColWidth(colcer::Marca, 450);
    ui::CellFormat kilos;
    kilos.type = ui::CellType::Number;
    kilos.thousands = true;
    kilos.alignment = ui::Alignment::Right;
    // Counts on the five kilo columns being consecutive, as CalcularTotalesSeleccion does too.
    for (int c = colcer::Kilos; c <= colcer::Disponibles; ++c) g.setColumnFormat(c, kilos);
    ui::CellFormat marca;
    marca.type = ui::CellType::Check;
    g.setColumnFormat(colcer::Marca, marca);

    int y = 6420;
    for (auto [etiqueta, caja, x, titulo] :
         {std::tuple{&MLBLKilosaLiquidar, &FPLIlKilosaLiquidar, 120, "Kgrs  a Liquidar:"},
          std::tuple{&MLBLTotalKilosSeleccionados, &FPLITotalKilosSeleccionados, 3720, "Kgrs  Seleccionados"},
          std::tuple{&MLBLKilosCertificados, &FPLIKilosCertificados, 7320, "Totales:"}}) {
        etiqueta->setCaption(titulo);
        etiqueta->setGeometry(x, y + 40, 1900, 300);
        caja->setGeometry(x + 1950, y, 1400, 315);
        caja->setMaxLength(8);
        // These boxes are filled by the opener or by the totals, not typed in.
        caja->setEnabled(false);
    }
    SCMDSeleccionar.setCaption("&Seleccionar");
    SCMDSeleccionar.setGeometry(10900, 7080, 1500, 450);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setGeometry(12600, 7080, 1500, 450);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    g.onGotFocus = [this] { FSPRCertificados_GotFocus(); };
    // Both events lead to the same recalculation, so the totals follow a tick whether it arrives
    // as a cell change or as a click.
    g.onGridChange = [this](int col, int row) { FSPRCertificados_Cambio(col, row); };
    g.onCellClick = [this](int col, int row) { FSPRCertificados_Cambio(col, row); };
    FPLICodigoUENCta.onValidate = [this](bool& c) { FPLICodigoUENCta_Validate(c); };
    FPLICodigoUENCta.onLostFocus = [this] { FPLICodigoUENCta_LostFocus(); };
    FPLICodigoCuenta.onValidate = [this](bool& c) { FPLICodigoCuenta_Validate(c); };
    FPLICodigoCarga.onValidate = [this](bool& c) { FPLICodigoCarga_Validate(c); };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Names must match exactly, case included; the settled campaign is accepted with or without "ñ".
// The values have to be in place before the first activation, because Form_Activate reads
// `Operacion` only once. A number that is missing becomes 0.
bool MFRMGrillaCertificadoFinal::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = v.toBool();
    else if (nombre == "Operacion")
        Operacion = v.toText();
    else if (nombre == "LiquidaCampaña" || nombre == "LiquidaCampania")
        LiquidaCampania = v.toInt32Or(0);
    else if (nombre == "CampaniaElegida")
        CampaniaElegida = static_cast<std::int16_t>(v.toInt32Or(0));
    else if (nombre == "TIPOCOMPROBANTE")
        TIPOCOMPROBANTE = v.toText();
    else if (nombre == "CODIGOCOMPROBANTE")
        CODIGOCOMPROBANTE = v.toText();
    else if (nombre == "LETRACOMPROBANTE")
        LETRACOMPROBANTE = v.toText();
    else if (nombre == "SUCURSALCOMPROBANTE")
        SUCURSALCOMPROBANTE = static_cast<std::int16_t>(v.toInt32Or(0));
    else if (nombre == "NUMEROCOMPROBANTE")
        NUMEROCOMPROBANTE = v.toInt32Or(0);
    else if (nombre == "FPLIlKilosaLiquidar")
        FPLIlKilosaLiquidar.setValue(v.toText());
    else
        return false;
    return true;
}

// Meant for after the form has hidden itself: hiding keeps the object and its fields, so the
// opener can still read the figures.
db::Value MFRMGrillaCertificadoFinal::Propiedad(std::string_view nombre) const {
    if (nombre == "KilosCertificado") return Value(KilosCertificado);
    if (nombre == "KilosFinalCertificado") return Value(KilosFinalCertificado);
    if (nombre == "KilosRetiradosCertificado") return Value(KilosRetiradosCertificado);
    if (nombre == "KilosTransferidosCertificado") return Value(KilosTransferidosCertificado);
    if (nombre == "KilosDisponiblesCertificado") return Value(KilosDisponiblesCertificado);
    return {};
}

// "C", "CP" and "CF" all enter by their first letter; "OC" and "P" are named one by one. "R", "I"
// and an empty mode choose by the active row instead.
bool MFRMGrillaCertificadoFinal::modoMarca() const {
    return Operacion == "OC" || Operacion == "P" || (!Operacion.empty() && Operacion[0] == 'C');
}

std::int16_t MFRMGrillaCertificadoFinal::uenFiltro() const {
    return static_cast<std::int16_t>(numero(FPLICodigoUENCta.value()));
}
std::int32_t MFRMGrillaCertificadoFinal::cuentaFiltro() const {
    return numero(FPLICodigoCuenta.value());
}
std::int16_t MFRMGrillaCertificadoFinal::cargaFiltro() const {
    return static_cast<std::int16_t>(numero(FPLICodigoCarga.value()));
}

void MFRMGrillaCertificadoFinal::Form_KeyPress(int& KeyAscii) {
    data::ConvertirEnterEnTab(*this, KeyAscii);
}

void MFRMGrillaCertificadoFinal::Form_Activate() {
    // A form can be activated again, for instance when a picker opened from it closes. Without
    // this test each return would reset the filters and the grid. The opener must set
    // `PrimeraActivacion` to true, since it starts as false and nothing is prepared until then.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Kept for the way out, where both buttons put it back.
    modoAnterior_ = s_.GLO_Modo;
    ui::Grid& g = FSPRCertificados;
    // The tick column is the user's only in the modes that tick.
    g.setColHidden(colcer::Marca, !modoMarca());
    if (modoMarca()) {
        g.setOperationMode(ui::Grid::OperationMode::Normal);
        // The order matters: everything is locked first and then the tick column alone is
        // released, so the user can change nothing else.
        g.setLock(ui::Block::cols(1, colcer::Cantidad), true);
        g.setLock(ui::Block::cols(colcer::Marca, colcer::Marca), false);
    } else {
        g.setOperationMode(ui::Grid::OperationMode::SingleSelect);
        g.setLock(ui::Block::cols(1, colcer::Cantidad), true);
    }
    FPLICodigoUENCta.setValue(texto(s_.GLO_UenElegida));
    FPLICodigoCuenta.setValue(texto(s_.GLO_CodigoElegido));
    if (s_.GLO_CargaElegida != 0) {
        // "L" takes the load from the session global; "V", used when the box is validated, takes
        // it from the box.
        BuscarCarga("L");
    } else {
        FPLICodigoCarga.setValue("0");
        FTXTDescripcionCarga.setText("TODAS");
    }
    SOPTCD.setValue(true);
    FPLISucursalC1116A.setValue("0");
    FPLINumeroC1116A.setValue("0");
    const bool filtros = Operacion == "P" || Operacion == "I";
    SFRMFiltros.setVisible(filtros);
    // The grid takes the filters' place when they are hidden.
    g.setGeometry(120, filtros ? 2000 : 600, 14040, filtros ? 4300 : 5700);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MLBLKilosaLiquidar, &FPLIlKilosaLiquidar, &MLBLTotalKilosSeleccionados,
             &FPLITotalKilosSeleccionados, &MLBLKilosCertificados, &FPLIKilosCertificados})
        c->setVisible(Operacion != "P");
    // Mode "P" does not fill the grid here. The user sets the filters first, starting from the
    // company being worked on, and the grid is filled when it receives the focus.
    if (Operacion == "P") {
        SCMDSeleccionar.setCaption("Generar");
        SPNLCertificado.setCaption("Certificados con Kilos Disponibles a Generar Preexistentes");
        FPLICodigoUENCta.setValue(texto(s_.GLO_UenProceso));
        FPLICodigoUENCta.setFocus();
    } else {
        if (Operacion == "I") {
            for (ui::Edit* e :
                 {static_cast<ui::Edit*>(&FPLICodigoUENCta), static_cast<ui::Edit*>(&FPLICodigoCuenta),
                  static_cast<ui::Edit*>(&FPLICodigoCarga)})
                e->setReadOnly(true);
            SOPTCD.setEnabled(false);
            SOPTRT.setEnabled(false);
        }
        if (Operacion == "CF") {
            SPNLCertificado.setCaption("Certificados que participan en la Liquidacion Parcial");
            // Of the five kilo columns only the available kilos stay in view. The hidden ones
            // still hold their values and still count in the sums.
            for (int c = colcer::Kilos; c <= colcer::Transferidos; ++c) g.setColHidden(c, true);
        }
        // Cleared before the fill and not after it: in mode "CF" the fill ticks its rows, and its
        // totals then set the kilos and, with a single row, the key.
        LimpiarClave();
        LimpiarKilos();
        // The grid fills as it gets the focus; one that cannot take it yet is filled here.
        llenadas_ = 0;
        g.setFocus();
        if (llenadas_ == 0) LlenarGrillaCertificados();
        return;
    }
    LimpiarClave();
    LimpiarKilos();
}

// A load that is not found falls back to 0 and "TODAS" instead of stopping the user.
void MFRMGrillaCertificadoFinal::BuscarCarga(std::string_view modo) {
    db::RecordSet rs;
    const std::int16_t carga = modo == "L" ? s_.GLO_CargaElegida : cargaFiltro();
    if (business::ValidarCarga(s_, carga, modo, rs) && !rs.eof()) {
        FPLICodigoCarga.setValue(texto(rs["CAR_CODIGO"].toInt32Or(0)));
        FTXTDescripcionCarga.setText(rs["CAR_DESCRIPCION"].toText());
    } else {
        FPLICodigoCarga.setValue("0");
        FTXTDescripcionCarga.setText("TODAS");
    }
}

// Clears the five key fields only. The account and the date that CargarCertificadoSeleccionado
// also writes keep their last values.
void MFRMGrillaCertificadoFinal::LimpiarClave() {
    s_.GLO_TipoComprobante.clear();
    s_.GLO_CodigoComprobante.clear();
    s_.GLO_LetraComprobante.clear();
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
}

void MFRMGrillaCertificadoFinal::LimpiarKilos() {
    KilosCertificado = KilosFinalCertificado = KilosRetiradosCertificado = KilosTransferidosCertificado =
        KilosDisponiblesCertificado = 0;
}

// Turns the typed company into the global the query filters by. 0 means all companies and so drops
// the account as well. An unknown code opens the company picker, and if nothing comes back from it
// `cancel` keeps the user in the box.
void MFRMGrillaCertificadoFinal::FPLICodigoUENCta_Validate(bool& cancel) {
    if (!SFRMFiltros.visible()) return;
    const std::int16_t uen = uenFiltro();
    if (uen == 0) {
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        FTXTNombre.setText("Todas las Cuentas de la Empresa");
        return;
    }
    if (lectura(s_).query("SELECT UEN_CODIGO FROM UEN WHERE UEN_CODIGO = ?", {Value(uen)}).eof()) {
        const std::string modo = s_.GLO_Modo;
        // The picker is opened under mode "S", and the shared mode is put back as soon as it
        // returns, whether or not it opened or gave a result.
        s_.GLO_Modo = "S";
        forms::Apertura a{s_, "MFRMGrillaUen", {{"PrimeraActivacion", Value(true)}}, {}, this};
        const bool abierto = forms::AbrirFormularioOAvisar(a);
        s_.GLO_Modo = modo;
        const auto it = a.resultado.find("Numerouen");
        FPLICodigoUENCta.setValue(abierto && it != a.resultado.end() ? texto(entero(it->second)) : "0");
        if (uenFiltro() == 0) {
            cancel = true;
            return;
        }
    }
    s_.GLO_UenElegida = uenFiltro();
}

void MFRMGrillaCertificadoFinal::FPLICodigoUENCta_LostFocus() {
    // The focus is also lost when another form comes to the front; moving it then would pull it
    // away from that form.
    if (Operacion != "P" || host().activeForm() != this) return;
    // Without a company there is no account to look up, so the account box is skipped.
    if (uenFiltro() != 0)
        FPLICodigoCuenta.setFocus();
    else
        SOPTCD.setFocus();
}

// An account exists only within its company, so both are looked up together. 0 means every account
// of the company in the box; an unknown code opens the account picker.
void MFRMGrillaCertificadoFinal::FPLICodigoCuenta_Validate(bool& cancel) {
    if (!SFRMFiltros.visible()) return;
    const std::int32_t cuenta = cuentaFiltro();
    if (cuenta == 0) {
        s_.GLO_UenElegida = uenFiltro();
        s_.GLO_CodigoElegido = 0;
        FTXTNombre.setText("Todas las Cuentas de la UEN");
        return;
    }
    db::RecordSet rs = lectura(s_).query(
        "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
        {Value(uenFiltro()), Value(cuenta)});
    if (!rs.eof()) {
        s_.GLO_UenElegida = uenFiltro();
        s_.GLO_CodigoElegido = cuenta;
        FTXTNombre.setText(rs[0].toText());
        return;
    }
    const std::string modo = s_.GLO_Modo;
    s_.GLO_Modo = "S";
    // The picker communicates through these globals: it starts from what was typed, and its choice
    // is read back from the same fields. An account of 0 on return counts as nothing chosen.
    s_.GLO_UenElegida = uenFiltro();
    s_.GLO_CodigoElegido = cuenta;
    s_.GLO_NombreElegido.clear();
    forms::Apertura a{s_,
                      "MFRMGrillaMaestroCuentas",
                      {{"PrimeraActivacion", Value(true)}, {"FPLIUen", Value(uenFiltro())}},
                      {},
                      this};
    const bool abierto = forms::AbrirFormularioOAvisar(a);
    s_.GLO_Modo = modo;
    if (!abierto || s_.GLO_CodigoElegido == 0) {
        cancel = true;
        return;
    }
    // Both boxes are rewritten, since the chosen account may belong to a company other than the
    // one typed.
    FPLICodigoUENCta.setValue(texto(s_.GLO_UenElegida));
    FPLICodigoCuenta.setValue(texto(s_.GLO_CodigoElegido));
    FTXTNombre.setText(s_.GLO_NombreElegido);
}

void MFRMGrillaCertificadoFinal::FPLICodigoCarga_Validate(bool&) {
    if (cargaFiltro() != 0) {
        BuscarCarga("V");
    } else {
        FPLICodigoCarga.setValue("0");
        FTXTDescripcionCarga.setText("TODAS");
    }
}

void MFRMGrillaCertificadoFinal::FSPRCertificados_GotFocus() {
    LlenarGrillaCertificados();
}

void MFRMGrillaCertificadoFinal::FSPRCertificados_Cambio(int, int) {
    CalcularTotalesSeleccion();
}

// Rebuilds every row from the query, so ticks made by the user are lost on each fill; mode "CF"
// comes back with its rows ticked.
void MFRMGrillaCertificadoFinal::LlenarGrillaCertificados() {
    ui::Grid& g = FSPRCertificados;
    // Counted on entry, so a fill that finds nothing still counts and Form_Activate does not
    // repeat it and its message.
    ++llenadas_;
    g.setMaxRows(0);
    FiltroCertificados f;
    f.operacion = Operacion;
    f.uenCuenta = s_.GLO_UenElegida;
    f.cuenta = s_.GLO_CodigoElegido;
    // Only mode "P" lets the user choose the load in the filter; the others use the one given by
    // the opener.
    f.carga = Operacion == "P" ? cargaFiltro() : s_.GLO_CargaElegida;
    f.campania = CampaniaElegida;
    f.sucursal = static_cast<std::int16_t>(numero(FPLISucursalC1116A.value()));
    f.numero = numero(FPLINumeroC1116A.value());
    f.soloRT = Operacion == "P" && SOPTRT.value();
    f.uenEmpresa = s_.GLO_UenCuentaEmpresa;
    f.cuentaEmpresa = s_.GLO_CodigoCuentaEmpresa;
    f.parcial = {TIPOCOMPROBANTE, CODIGOCOMPROBANTE, LETRACOMPROBANTE, SUCURSALCOMPROBANTE,
                 NUMEROCOMPROBANTE};
    db::Connection& cn = lectura(s_);
    const std::vector<FilaCertificado> filas =
        LeerCertificados(cn, f, s_.GLO_UenElegida, s_.GLO_CodigoElegido);
    if (filas.empty()) {
        host().msgBox("No Hay Certificados para Visualizar", ui::msg::Exclamation, kAdvertencia);
        SCMDSalir.setFocus();
        return;
    }
    // Undoes what an earlier fill in mode "CF" may have left: the disabled button and the red text
    // set below.
    SCMDSeleccionar.setEnabled(true);
    g.setForeColor(ui::Block::all(), 0);
    g.setReDraw(false);
    int fila = 0;
    for (const FilaCertificado& r : filas) {
        // With 30000 certified, 12000 applied, 5000 withdrawn and 3000 transferred, 10000 are
        // available. A row with none left is skipped, except in the enquiry mode "I". The sum is
        // done in 64 bits because the four figures together could pass 32.
        const std::int64_t disponibles = std::int64_t{r.kilos} - r.aplicados - r.retirados - r.transferidos;
        if (disponibles < 1 && Operacion != "I") continue;
        ++fila;
        g.setMaxRows(fila);
        // The order must be that of the `colcer` numbers, as value c - 1 goes into column c. A
        // value added or moved here without changing those constants would put data under the
        // wrong column.
        const std::string valores[colcer::Cantidad] = {
            r.fecha.ddmmyyyy(),
            textoCertificado(r.codigo, r.letra, r.sucursal, r.numero),
            texto(r.campania),
            texto(r.grado),
            r.factor,
            texto(r.kilos),
            texto(r.aplicados),
            texto(r.retirados),
            texto(r.transferidos),
            texto(disponibles),
            r.tipo,
            r.codigo,
            r.letra,
            texto(r.sucursal),
            texto(r.numero),
            Operacion == "CF" ? "1" : "",
            texto(r.localidad),
            texto(r.provincia),
            r.coeficiente,
            texto(r.uenOficial),
            texto(r.numeroOficial),
            texto(r.uenProductor),
            texto(r.codigoProductor)};
        for (int c = 1; c <= colcer::Cantidad; ++c) g.setValue(fila, c, valores[c - 1]);
        // One certificate without factor is enough to turn the whole grid red and block the
        // selection; later rows do not lift it.
        if (Operacion == "CF" && r.sinFactor) {
            g.setForeColor(ui::Block::all(), kRojo);
            SCMDSeleccionar.setEnabled(false);
        }
    }
    g.setReDraw(true);
    CalcularTotalesSeleccion();
    // The modes that pick one row read the active row, so a filled grid is left with one: the
    // current row, or the first if there was none.
    if (g.maxRows() > 0) g.setActiveCell(g.activeRow() > 0 ? g.activeRow() : 1, colcer::Fecha);
}

// Works from the cell texts. If rows of 10000 and 2500 available kilos are ticked and one of 4000
// is not, the totals are 16500 for the grid and 12500 for the selection. The key is written only
// when exactly one row is ticked; otherwise it is left as it was, which is why
// CargarCertificadoSeleccionado clears it first.
void MFRMGrillaCertificadoFinal::CalcularTotalesSeleccion() {
    LimpiarKilos();
    const ui::Grid& g = FSPRCertificados;
    std::int64_t totales = 0, seleccionados = 0;
    std::int64_t suma[5] = {};
    int marcadas = 0, unica = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const std::int32_t disponibles = numero(g.value(r, colcer::Disponibles));
        totales += disponibles;
        if (numero(g.value(r, colcer::Marca)) == 0) continue;
        ++marcadas;
        unica = r;
        seleccionados += disponibles;
        // Offsets 0 to 4 from `Kilos` run over certified, applied, withdrawn, transferred and
        // available, the order in which the sums are handed out below.
        for (int i = 0; i < 5; ++i) suma[i] += numero(g.value(r, colcer::Kilos + i));
    }
    // The boxes hold up to 99,999,999; the properties the whole sums a 32-bit figure can take.
    auto tope = [](std::int64_t v) {
        return static_cast<std::int32_t>(v > kTope ? kTope : v < -kTope ? -kTope : v);
    };
    auto entero32 = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    // With 150,000,000 kilos ticked the box shows 99999999, while `KilosDisponiblesCertificado`
    // keeps 150000000.
    FPLIKilosCertificados.setValue(texto(tope(totales)));
    FPLITotalKilosSeleccionados.setValue(texto(tope(seleccionados)));
    KilosCertificado = entero32(suma[0]);
    KilosFinalCertificado = entero32(suma[1]);
    KilosRetiradosCertificado = entero32(suma[2]);
    KilosTransferidosCertificado = entero32(suma[3]);
    KilosDisponiblesCertificado = entero32(suma[4]);
    if (marcadas == 1) {
        s_.GLO_TipoComprobante = g.value(unica, colcer::Tipo);
        s_.GLO_CodigoComprobante = g.value(unica, colcer::Codigo);
        s_.GLO_LetraComprobante = g.value(unica, colcer::Letra);
        s_.GLO_SucursalComprobante = static_cast<std::int16_t>(numero(g.value(unica, colcer::Sucursal)));
        s_.GLO_NumeroComprobante = numero(g.value(unica, colcer::Numero));
    }
}

// Clears the key and the kilos first, so a false return leaves nothing of an earlier choice in
// them. Modes "C" and "CP" succeed as soon as the grid has rows; with none ticked the sums are 0
// and the key is empty.
bool MFRMGrillaCertificadoFinal::CargarCertificadoSeleccionado(int fila) {
    LimpiarClave();
    LimpiarKilos();
    const ui::Grid& g = FSPRCertificados;
    if (g.maxRows() == 0) return false;
    if (Operacion == "C" || Operacion == "CP") {
        CalcularTotalesSeleccion();
        return true;
    }
    // Generar goes through the ticked rows without moving the active one, so mode "P" must be told
    // which row to read.
    const int r = Operacion == "P" ? fila : g.activeRow();
    if (r < 1 || r > g.maxRows() || g.isCellEmpty(r, colcer::Tipo)) return false;
    s_.GLO_TipoComprobante = g.value(r, colcer::Tipo);
    s_.GLO_CodigoComprobante = g.value(r, colcer::Codigo);
    s_.GLO_LetraComprobante = g.value(r, colcer::Letra);
    s_.GLO_SucursalComprobante = static_cast<std::int16_t>(numero(g.value(r, colcer::Sucursal)));
    s_.GLO_NumeroComprobante = numero(g.value(r, colcer::Numero));
    s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(numero(g.value(r, colcer::UenProductor)));
    s_.GLO_CodigoCuentaComprobante = numero(g.value(r, colcer::CodigoProductor));
    // The date comes back from the text shown in the grid; the global changes only if that text
    // can be read as a date.
    if (auto d = db::DateTime::parse(g.value(r, colcer::Fecha))) s_.GLO_FechaComprobante = *d;
    // Mode "P" hands over only the available kilos, so the other four stay at the 0 set above.
    if (Operacion != "P") {
        KilosCertificado = numero(g.value(r, colcer::Kilos));
        KilosFinalCertificado = numero(g.value(r, colcer::Aplicados));
        KilosRetiradosCertificado = numero(g.value(r, colcer::Retirados));
        KilosTransferidosCertificado = numero(g.value(r, colcer::Transferidos));
    }
    KilosDisponiblesCertificado = numero(g.value(r, colcer::Disponibles));
    return true;
}

// Campaigns are compared with the settled one as numbers and with each other as text. Settling
// 2324 with ticked rows 2122, 2324, 2122 and 2021 gives "2122, 2021"; an empty result means there
// is nothing to confirm.
std::string MFRMGrillaCertificadoFinal::CampaniasDistintas() const {
    const ui::Grid& g = FSPRCertificados;
    std::vector<std::string> vistas;
    std::string lista;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (numero(g.value(r, colcer::Marca)) == 0) continue;
        const std::string campania = g.value(r, colcer::Campania);
        if (numero(campania) == LiquidaCampania) continue;
        bool repetida = false;
        for (const std::string& v : vistas) repetida = repetida || v == campania;
        if (repetida) continue;
        vistas.push_back(campania);
        lista += (lista.empty() ? "" : ", ") + campania;
    }
    return lista;
}

void MFRMGrillaCertificadoFinal::SCMDSeleccionar_Click() {
    if (Operacion == "P") {
        Generar();
        return;
    }
    if (Operacion == "C" || Operacion == "CP") {
        const std::string lista = CampaniasDistintas();
        if (!lista.empty()) {
            const ui::MsgResult r = host().msgBox("Confirma liquidar campaña: " + texto(LiquidaCampania) +
                                                      " con Certificados de Campaña: (" + lista + ")?",
                                                  ui::msg::YesNo | ui::msg::Exclamation, kAdvertencia);
            // The answer is also left in the session as the text of its number, whichever button
            // was pressed.
            s_.GLO_RespuestaMsg = Value(std::to_string(static_cast<int>(r)));
            if (r != ui::MsgResult::Yes) {
                FSPRCertificados.setFocus();
                return;
            }
        }
    }
    // Nothing could be taken, so the form stays open and no answer is set.
    if (!CargarCertificadoSeleccionado()) {
        FSPRCertificados.setFocus();
        return;
    }
    // The globals are set before hiding, so that they are ready when control returns to the
    // opener.
    s_.GLO_Modo = modoAnterior_;
    s_.GLO_Respuesta = Value(true);
    hide();
}

// The certificate's key travels in the session globals, loaded row by row; only its available
// kilos go as a property. No row is deleted inside the loop, so the row numbers collected there
// stay valid until the end.
void MFRMGrillaCertificadoFinal::Generar() {
    // Each ticked certificate is generated on its own: one AFIP request and one save per row. The
    // button stays disabled, and a click that reaches it anyway does nothing, until the generation
    // has ended: a second one would ask AFIP again for the rows still ticked.
    if (generando_) return;
    generando_ = true;
    // Resets the flag on every way out, exceptions included. Left at true, it would make each
    // later click return at once.
    struct Terminada {
        bool& generando;
        ~Terminada() { generando = false; }
    } terminada{generando_};
    host().setScreenPointer(ui::MousePointer::Hourglass);
    SCMDSeleccionar.setEnabled(false);
    std::string fallidos;
    std::vector<int> generadas;
    ui::Grid& g = FSPRCertificados;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (numero(g.value(r, colcer::Marca)) == 0) continue;
        if (!CargarCertificadoSeleccionado(r)) continue;
        forms::Apertura a{s_,
                          kGenerarCertificadoPreexistente,
                          {{"KilosDisponiblesCertificado", Value(KilosDisponiblesCertificado)}},
                          {},
                          this};
        // Looks for the result before reading it, so a generation that opened but gave no
        // "Resultado" counts as failed.
        const bool generado =
            forms::AbrirFormulario(a) && a.resultado.count("Resultado") && a.resultado["Resultado"].toBool();
        if (!generado)
            fallidos += texto(s_.GLO_SucursalComprobante) + "-" + texto(s_.GLO_NumeroComprobante) + " ";
        else
            generadas.push_back(r);
    }
    // A generated certificate has no kilos left to generate: its row goes, so that neither another
    // Generar nor the totals count it again; the rows that failed stay ticked for another try.
    for (auto r = generadas.rbegin(); r != generadas.rend(); ++r) {
        // Goes from the last row up. With rows 2 and 5 generated, deleting 2 first would move row
        // 5 to 4 and the next deletion would hit the wrong certificate.
        g.deleteRow(*r);
        g.setMaxRows(g.maxRows() - 1);
    }
    CalcularTotalesSeleccion();
    if (!fallidos.empty())
        host().msgBox("Los siguientes registros seleccionados no fueron procesados por  AFIP\r" + fallidos,
                      ui::msg::Exclamation, "Atención");
    else
        host().msgBox("Se procesaron correctamente los registros seleccionados", ui::msg::Information,
                      "Atención");
    host().setScreenPointer(ui::MousePointer::Default);
    SCMDSeleccionar.setEnabled(true);
    // The focus goes to a filter and not to the grid, because focusing the grid refills it and
    // would clear the ticks of the rows that failed.
    FPLICodigoUENCta.setFocus();
}

// Empties the key and the kilos so the opener finds no choice left over. The company and account
// set through the filters remain in their globals.
void MFRMGrillaCertificadoFinal::SCMDSalir_Click() {
    LimpiarClave();
    s_.GLO_Modo = modoAnterior_;
    LimpiarKilos();
    s_.GLO_Respuesta = Value(false);
    hide();
}

}  // namespace grain::certificate_settlement
