// The issuing buttons: the chosen differences, the note's amount, side, code, description and
// observation text, handed to the note that settles them (opened by name); nothing is written here.
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vouchers {
namespace {

using db::Value;

constexpr const char* kAtencion = "Atención";
constexpr const char* kCRLF = "\r\n";
constexpr const char* kCR = "\r";

// Writes an exchange rate for the observation text: 1050.5 becomes "1050.5000".
std::string cuatroDecimales(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

// Reads the leading whole number of a cell's text. "0003" gives 3, and a blank cell or one that
// starts with letters gives 0, with no error raised.
long enteroDe(const ui::Grid& g, int fila, int col) {
    return std::atol(os::Trim(g.text(fila, col)).c_str());
}

// Both grids keep the difference's voucher in six columns in a row from its type (type, code, letter,
// branch, number, date) and its cover in five from the cover's branch (branch, number, currency,
// entity type, account): a grid is named by where the two runs start.
struct ColumnasDiferencia {
    // Column numbers of the first cell of each run; the other cells are reached by adding an
    // offset, so Tipo + 3 is the branch and Tipo + 4 the number.
    int Tipo, SucursalCaratula;
};
using Grilla = MFRMGrillaDiferenciaCambio;
// Inserting or removing a column inside a run stops the build here. Swapping two columns within a
// run would still pass, so their order has to be kept by hand.
static_assert(Grilla::PFecha == Grilla::PTipo + 5 && Grilla::PCodigoCtaCte == Grilla::PSucursalCaratula + 4);
static_assert(Grilla::MFecha == Grilla::MTipo + 5 && Grilla::MCodigoCtaCte == Grilla::MSucursalCaratula + 4);
constexpr ColumnasDiferencia kColumnasP{Grilla::PTipo, Grilla::PSucursalCaratula};
constexpr ColumnasDiferencia kColumnasM{Grilla::MTipo, Grilla::MSucursalCaratula};

// The difference of a grid row, as the note that settles it receives it.
data::DiferenciaCambioSeleccionada diferenciaDeFila(const ui::Grid& g, int fila,
                                                    const ColumnasDiferencia& c) {
    auto texto = [&](int col) { return os::Trim(g.text(fila, col)); };
    auto entero = [&](int col) { return enteroDe(g, fila, col); };
    const int t = c.Tipo, k = c.SucursalCaratula;
    // Cuota, NumeroDC and ImporteAplicar are not filled here; PrepararAplicacionMultiple adds them
    // from columns that only its grid has.
    data::DiferenciaCambioSeleccionada d;
    d.TipoComprobante = texto(t);
    d.CodigoComprobante = texto(t + 1);
    d.LetraComprobante = texto(t + 2);
    d.PuntoVenta = static_cast<std::int16_t>(entero(t + 3));
    d.Numero = static_cast<std::int32_t>(entero(t + 4));
    // A date that cannot be parsed becomes a default DateTime instead of stopping the selection.
    d.Fecha = db::DateTime::parse(texto(t + 5)).value_or(db::DateTime());
    d.SucursalCaratula = static_cast<std::int16_t>(entero(k));
    d.NumeroCaratula = static_cast<std::int32_t>(entero(k + 1));
    // Offset k + 2 is the currency, which is skipped because the callers read it into
    // MonedaDiferencia.
    d.TipoEntidad = static_cast<std::int16_t>(entero(k + 3));
    d.CodigoCtaCte = static_cast<std::int32_t>(entero(k + 4));
    return d;
}

}  // namespace

// Depends on LadoNota, LadoComprobanteAplicado and GLO_CuentaYOrden, so it is valid only after one
// of the preparations has returned true. A multiple application may cover vouchers of both sides,
// so there a net debit takes the place of the comparison with the applied voucher.
CodigoNotaDiferencia MFRMGrillaDiferenciaCambio::CodigoNota(EmisorNotaDiferencia emisor) const {
    const bool cuentaYOrden = s_.GLO_CuentaYOrden == "S";
    const bool mismo = ModoAplicacionMultiple ? LadoNota == "D" : LadoNota == LadoComprobanteAplicado;
    return CodigoNotaDC(emisor, cuentaYOrden, mismo, AjusteAgrupado);
}

// Publishes the key of a single difference: the voucher goes to the session, the cover and account
// to the form. mnuComprasGenero_Click later looks up the voucher type and code left here.
void MFRMGrillaDiferenciaCambio::claveDesde(const data::DiferenciaCambioSeleccionada& d) {
    s_.GLO_TipoComprobante = d.TipoComprobante;
    s_.GLO_CodigoComprobante = d.CodigoComprobante;
    s_.GLO_LetraComprobante = d.LetraComprobante;
    s_.GLO_SucursalComprobante = d.PuntoVenta;
    s_.GLO_NumeroComprobante = d.Numero;
    s_.GLO_FechaComprobante = d.Fecha;
    SucursalCaratula = d.SucursalCaratula;
    NumeroCaratula = d.NumeroCaratula;
    TipoEntidad = d.TipoEntidad;
    CodigoCtaCte = d.CodigoCtaCte;
}

// Prepares the active row for a note and also serves the forced removal. Both refusals come before
// any assignment, so the previous selection is left untouched when it returns false.
bool MFRMGrillaDiferenciaCambio::PrepararDiferenciaSeleccionada() {
    const ui::Grid& g = FSPRDiferenciaCambio;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return false;
    const std::string sucursal = os::Trim(g.text(fila, PSucursalCaratula));
    // The cover's branch must be the unit in process. A blank cell counts as 0 in this comparison.
    if (std::atoi(sucursal.c_str()) != s_.GLO_UenProceso) {
        host().msgBox("Esta Diferencia de Cambio fue generada por la uen " + sucursal + "." + kCR +
                          "Debe emitirla en esa uen, o bien simularla en esta sucursal.",
                      ui::msg::Exclamation, kAtencion);
        return false;
    }
    // Shows a date in one format, or the cell's own text when it cannot be parsed.
    auto fecha = [&](int col) {
        const auto f = db::DateTime::parse(os::Trim(g.text(fila, col)));
        return f ? f->ddmmyyyy() : os::Trim(g.text(fila, col));
    };
    // Each voucher is paired with its own date and rate: the applied one with PFecha and
    // PCambioAplicado, the cancelling one with the cover's date and PCambioCancelatorio.
    ObservacionNota = std::string("Diferencia de Cambio") + kCRLF + std::string(20, '-') + kCRLF + kCRLF +
                      "Aplicado a: " + g.text(fila, PComprobanteAplicado) + kCRLF +
                      "Fecha: " + fecha(PFecha) +
                      " Cambio: " + cuatroDecimales(NumeroCelda(g.value(fila, PCambioAplicado))) + kCRLF +
                      kCRLF + "Cancelado por: " + g.text(fila, PComprobanteCancelatorio) + kCRLF +
                      "Fecha: " + fecha(PFechaCaratula) +
                      " Cambio: " + cuatroDecimales(NumeroCelda(g.value(fila, PCambioCancelatorio))) + kCRLF;
    if (esVenta()) ObservacionNota += std::string(kCRLF) + "--- COMPROBANTE CANCELADO ---";
    LadoNota = os::Trim(g.text(fila, PDH));
    s_.GLO_UenElegida = static_cast<std::int16_t>(enteroDe(g, fila, PUenCuenta));
    s_.GLO_CodigoElegido = static_cast<std::int32_t>(enteroDe(g, fila, PCodigoCuenta));
    ImporteNota = RedondearImporte(NumeroCelda(g.value(fila, PImporte)), 2);
    // Branch and number pass through enteroDe and lose their leading zeros: "0003" and "00001520"
    // appear as 3-1520.
    DescripcionNota =
        "Dif.Cambio e/" + os::Trim(g.text(fila, PTipo)) + "-" + os::Trim(g.text(fila, PCodigo)) + "-" +
        os::Trim(g.text(fila, PLetra)) + "-" + std::to_string(enteroDe(g, fila, PSucursal)) + "-" +
        std::to_string(enteroDe(g, fila, PNumero)) + " y " + g.text(fila, PComprobanteCancelatorio);
    const data::DiferenciaCambioSeleccionada d = diferenciaDeFila(g, fila, kColumnasP);
    s_.GLO_CuentaYOrden = EsCuentaYOrden(d.TipoComprobante, d.CodigoComprobante) ? "S" : "N";
    claveDesde(d);
    MonedaDiferencia = static_cast<std::int32_t>(enteroDe(g, fila, PMoneda));
    LadoComprobanteAplicado = os::Trim(g.text(fila, PAfectacionCtaCte));
    // Replaces whatever an earlier selection left, so the list holds exactly this difference.
    s_.GLO_DifCambioSeleccionadas.assign(1, d);
    CantidadDiferencias = 1;
    return true;
}

// Collects the rows with an amount to apply and nets them by side. The list in the session is
// replaced only at the end, so a refusal leaves the earlier list there, although the chosen
// account and the texts have already changed.
bool MFRMGrillaDiferenciaCambio::PrepararAplicacionMultiple() {
    const ui::Grid& g = FSPRDiferenciaCambioMA;
    s_.GLO_UenElegida = uenCuenta();
    s_.GLO_CodigoElegido = codigoCuenta();
    s_.GLO_NombreElegido = FTXTRazonSocialCuenta.text();
    DescripcionNota = "Ajuste Diferencia de Cambio";
    s_.GLO_CuentaYOrden.clear();
    ObservacionNota = "Aplicado a....: ";
    double neto = 0;
    std::vector<data::DiferenciaCambioSeleccionada> elegidas;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        // Rounding comes before the test, so 0.00004 becomes 0 and the row is skipped, as are
        // blank and negative cells.
        const double aplicar = RedondearImporte(NumeroCelda(g.value(fila, MAplicar)), 4);
        if (!(aplicar > 0)) continue;
        MonedaDiferencia = static_cast<std::int32_t>(enteroDe(g, fila, MMoneda));
        ObservacionNota += g.text(fila, MComprobanteAplicado) + " ";
        data::DiferenciaCambioSeleccionada d = diferenciaDeFila(g, fila, kColumnasM);
        const std::string cyo = EsCuentaYOrden(d.TipoComprobante, d.CodigoComprobante) ? "S" : "N";
        // The first chosen row decides whether the whole selection is on behalf of third parties;
        // a later row of the other kind cancels the preparation.
        if (elegidas.empty()) {
            s_.GLO_CuentaYOrden = cyo;
        } else if (s_.GLO_CuentaYOrden != cyo) {
            host().msgBox("No pueden procesarse juntos operaciones de compra de CyO con las que no lo son.",
                          ui::msg::Exclamation, kAtencion);
            return false;
        }
        d.Cuota = static_cast<std::int16_t>(enteroDe(g, fila, MCuota));
        d.NumeroDC = static_cast<std::int16_t>(enteroDe(g, fila, MNumeroDC));
        d.ImporteAplicar = aplicar;
        // Debits add and credits subtract: 100 on "D" and 30 on "H" leave 70.
        neto += ObtenerLadoDiferencia(fila) == "D" ? aplicar : -aplicar;
        elegidas.push_back(d);
    }
    if (elegidas.empty()) return false;
    // Rounded before its sign is read, so the tiny remainder of a floating-point sum such as 0.1 +
    // 0.2 - 0.3 does not turn a zero net into a debit or a credit.
    neto = RedondearImporte(neto, 4);
    // "A" marks a selection that cancels itself out, for example 150 on "D" against 150 on "H".
    // SCMDAjustes_Click then opens the application voucher instead of a note.
    LadoNota = neto > 0 ? "D" : neto < 0 ? "H" : "A";
    ImporteNota = RedondearImporte(std::fabs(neto), 4);
    // The net is kept to four decimals but a note needs at least one cent: 0.004 rounds to 0.00
    // and is refused, while an exact zero is let through as "A".
    if (LadoNota != "A" && RedondearImporte(ImporteNota, 2) < 0.01) {
        host().msgBox("El neto seleccionado no puede ser menor a $ 0,01", ui::msg::Exclamation, kAtencion);
        return false;
    }
    s_.GLO_DifCambioSeleccionadas = elegidas;
    CantidadDiferencias = static_cast<int>(elegidas.size());
    // Only a selection of one has a single voucher key to publish; with more, the session and form
    // keys keep the values they had.
    if (CantidadDiferencias == 1) claveDesde(elegidas.front());
    return true;
}

// Settles the selected block of rows in one note. Both sides come from the option buttons and not
// from the rows, and the account comes from the filter.
bool MFRMGrillaDiferenciaCambio::PrepararAjusteAgrupado() {
    const ui::Grid& g = FSPRDiferenciaCambio;
    int desde = 0, hasta = -1;
    // Without a selection the initial 0 and -1 remain and the check below returns false.
    if (const auto& sel = g.selection(); sel && sel->row >= 1) {
        desde = sel->row;
        // A negative end row means up to the last one: starting at row 3 of 10 with row2 at -1
        // takes rows 3 to 10. A larger end is cut to the grid's size.
        hasta = std::min(sel->row2 < 0 ? g.maxRows() : sel->row2, g.maxRows());
    }
    if (desde < 1 || hasta < desde) return false;
    TipoEntidad = 1;
    LadoComprobanteAplicado = SOPTComprobanteDebito.value() ? "D" : "H";
    LadoNota = SOPTAjusteDebito.value() ? "D" : "H";
    s_.GLO_UenElegida = uenCuenta();
    s_.GLO_CodigoElegido = codigoCuenta();
    DescripcionNota = "Ajuste Diferencia de Cambio";
    ObservacionNota = "Aplicado a....: ";
    ImporteNota = 0;
    std::vector<data::DiferenciaCambioSeleccionada> elegidas;
    for (int fila = desde; fila <= hasta; ++fila) {
        // Overwritten on each pass, so the note receives the currency of the last row of the
        // block.
        MonedaDiferencia = static_cast<std::int32_t>(enteroDe(g, fila, PMoneda));
        ObservacionNota += g.text(fila, PComprobanteAplicado) + " ";
        ImporteNota += NumeroCelda(g.value(fila, PImporte));
        elegidas.push_back(diferenciaDeFila(g, fila, kColumnasP));
    }
    // Rounded once, after the sum: two rows of 10.004 give 20.01, whereas rounding each row first
    // would give 20.00.
    ImporteNota = RedondearImporte(ImporteNota, 2);
    s_.GLO_DifCambioSeleccionadas = elegidas;
    CantidadDiferencias = static_cast<int>(elegidas.size());
    // Left empty, so CodigoNota treats a grouped note as one not on behalf of third parties.
    s_.GLO_CuentaYOrden.clear();
    return true;
}

// Properties shared by the automatic sales and purchase notes. It reads GLO_AfectacionComprobante,
// so the caller has to store the note's side in the session beforehand.
void MFRMGrillaDiferenciaCambio::propiedadesNota(forms::Apertura& a) const {
    a.llamador = const_cast<MFRMGrillaDiferenciaCambio*>(this);
    // DifCambio_DebeHaberGrilla takes the side opposite to the note's: a "D" note passes "H".
    // DifCambio_Automatica tells these notes from the manual ones opened by SCMDContinuar_Click,
    // which pass false.
    a.propiedades = {
        {"LOC_SolounComprobante", Value(true)},
        {"LOC_DiferenciaCambio", Value(true)},
        {"FPLICodigoUENCta", Value(std::to_string(s_.GLO_UenElegida))},
        {"FPLICodigoCuenta", Value(std::to_string(s_.GLO_CodigoElegido))},
        {"FPMEObservaciones", Value(ObservacionNota)},
        {"DifCambio_DescripcionCtaCte", Value(DescripcionNota)},
        {"DifCambio_Moneda", Value(MonedaDiferencia)},
        {"DifCambio_Automatica", Value(true)},
        {"DifCambio_DebeHaberGrilla", Value(s_.GLO_AfectacionComprobante == "D" ? "H" : "D")},
        {"DifCambio_Importe", Value(ImporteNota)},
        {"PrimeraActivacion", Value(true)},
    };
}

// The note's code goes to GLO_CodigoComprobanteAlta, so GLO_CodigoComprobante can go on naming the
// applied voucher. The side is stored before propiedadesNota because that method derives a
// property from it.
void MFRMGrillaDiferenciaCambio::abrirNotaVentas(const CodigoNotaDiferencia& c) {
    s_.GLO_CodigoComprobanteAlta = c.Codigo;
    s_.GLO_AfectacionComprobante = c.Afectacion;
    RecargarGrilla = true;
    forms::Apertura a{s_, "MFRMVentasAjustes"};
    propiedadesNota(a);
    a.propiedades.emplace_back("AjusteAgrupado", Value(AjusteAgrupado));
    a.propiedades.emplace_back("LOC_ComprasConMultipleAplicacion", Value(ModoAplicacionMultiple));
    forms::AbrirFormularioOAvisar(a);
}

// Unlike the sales note, this one writes its code over GLO_CodigoComprobante, so the applied
// voucher's code is no longer there afterwards. It remains in GLO_DifCambioSeleccionadas.
void MFRMGrillaDiferenciaCambio::abrirNotaCompras(const CodigoNotaDiferencia& c) {
    s_.GLO_CodigoComprobante = c.Codigo;
    s_.GLO_AfectacionComprobante = c.Afectacion;
    RecargarGrilla = true;
    forms::Apertura a{s_, "MFRMComprasAjustes"};
    propiedadesNota(a);
    if (ModoAplicacionMultiple) a.propiedades.emplace_back("LOC_ComprasConMultipleAplicacion", Value(true));
    forms::AbrirFormularioOAvisar(a);
}

// Needs no code, side or amount, since the net is zero; the differences travel in
// GLO_DifCambioSeleccionadas, filled by PrepararAplicacionMultiple.
void MFRMGrillaDiferenciaCambio::abrirAplicacion() {
    RecargarGrilla = true;
    s_.GLO_Modo = "A";
    forms::Apertura a{s_, "MFRMAplicacionDifCambio"};
    a.llamador = this;
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"FPLICodigoUENCta", Value(std::to_string(s_.GLO_UenElegida))},
                     {"FPLICodigoCuenta", Value(std::to_string(s_.GLO_CodigoElegido))},
                     {"FTXTNombre", Value(FTXTRazonSocialCuenta.text())}};
    forms::AbrirFormularioOAvisar(a);
}

// Prepares the selection according to the mode and then routes it by amount, side and operation:
// application voucher, purchase menu or sales note.
void MFRMGrillaDiferenciaCambio::SCMDAjustes_Click() {
    ui::Grid& g = grillaVisible();
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, kGrillaDiferenciaCambio, "SCMDAjustes",
                                               0))
        return;
    // Nothing pending: no note to open.
    if (g.maxRows() < 1) {
        host().msgBox("No hay diferencias de cambio pendientes para emitir.", ui::msg::Exclamation,
                      "Atención");
        g.setFocus();
        return;
    }
    s_.GLO_Modo = "A";
    // Cleared so that a value from an earlier attempt cannot decide the routing or the code of
    // this one.
    s_.GLO_CuentaYOrden.clear();
    CantidadDiferencias = 0;
    LadoNota.clear();
    // The grouped mode wins when both modes are on. Each preparation that returns true has set
    // ImporteNota, which is tested next.
    const bool preparada = AjusteAgrupado           ? PrepararAjusteAgrupado()
                           : ModoAplicacionMultiple ? PrepararAplicacionMultiple()
                                                    : PrepararDiferenciaSeleccionada();
    if (!preparada) {
        g.setFocus();
        return;
    }
    if (ImporteNota == 0) {
        // Only the multiple application produces "A", so a zero amount in the other modes never
        // opens the application voucher.
        if (LadoNota == "A") {
            const ui::MsgResult r = host().msgBox(
                std::string(
                    "El importe resultante es CERO, por esto se va a proceder a Aplicar las Diferencias de "
                    "Cambio entre sí, las que se apliquen totalmente desapareceran de la grilla.") +
                    kCR + kCR + "Desea continuar..?",
                ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAtencion);
            if (r == ui::MsgResult::Yes) abrirAplicacion();
        } else if (LadoNota.empty()) {
            host().msgBox("No se ha seleccionado ningun renglon", ui::msg::Exclamation, kAtencion);
        }
    } else if (!esVenta() && !AjusteAgrupado) {
        mnuComprasGenero.setCaption(s_.GLO_CuentaYOrden == "S" ? "Emitir por Operación &Cuenta y Orden"
                                                               : "Emitir un comprobante &Propio");
        popupMenu(mnuAjustesdecompras);
    } else {
        abrirNotaVentas(CodigoNota(EmisorNotaDiferencia::Venta));
    }
    // The grids are read on receiving focus, so this also gives the list a chance to refresh.
    grillaVisible().setFocus();
}

// On behalf of third parties this only warns: after a "Yes" the received note is opened as usual.
void MFRMGrillaDiferenciaCambio::mnuComprasRecibi_Click() {
    if (s_.GLO_CuentaYOrden == "S") {
        const ui::MsgResult r = host().msgBox(
            std::string(
                "Según la RG4540/19 de AFIP, los ajustes deben ser efectuados por el mismo emisor de la "
                "operación originaria; esto se procesa desde la opción <Generar por Operación Cuenta y "
                "Orden> de este mismo menú.") +
                kCR +
                "No obstante puede proseguir y consignar el ajuste a partir del comprobante recibido del "
                "proveedor." +
                kCR + kCR + "Desea continuar y cargar el comprobante recibido..?",
            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAtencion);
        if (r != ui::MsgResult::Yes) return;
    }
    abrirNotaCompras(CodigoNota(EmisorNotaDiferencia::CompraRecibida));
}

void MFRMGrillaDiferenciaCambio::mnuComprasGenero_Click() {
    // The check further down needs the key of one applied voucher, which claveDesde sets only for
    // a single difference.
    if (CantidadDiferencias >= 2) {
        host().msgBox("No se puede generar sobre selecciones de múltiples registros.", ui::msg::Exclamation,
                      kAtencion);
        return;
    }
    // An operation on behalf of third parties skips the lookup; otherwise the applied voucher's
    // code must have TCC_IMPRIME set to "S".
    bool permitido = s_.GLO_CuentaYOrden == "S";
    if (!permitido) {
        db::RecordSet rs;
        try {
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT TCC_IMPRIME FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
                {Value(s_.GLO_TipoComprobante), Value(s_.GLO_CodigoComprobante)});
            // The end-of-rows test comes first, so a code without a row counts as not permitted
            // and no field is read.
            permitido = !rs.eof() && os::Trim(rs[0].toText()) == "S";
        } catch (const std::exception&) {
            return;  // the gateway said why; nothing is opened
        }
    }
    if (!permitido) {
        host().msgBox(
            "Por Resolución General AFIP 4540/2019 los ajustes deberan ser emitidos por el Proveedor.",
            ui::msg::Exclamation, kAtencion);
        return;
    }
    // The company issues this note itself, so it opens in the sales form although it settles a
    // purchase.
    abrirNotaVentas(CodigoNota(EmisorNotaDiferencia::CompraPropia));
}

// Only shows the panel; SCMDContinuar_Click opens the note. The warning appears only while the
// visible grid has rows, because the user might be about to enter by hand a difference already
// listed there.
void MFRMGrillaDiferenciaCambio::SCMDAjustesManuales_Click() {
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, kGrillaDiferenciaCambio,
                                               "SCMDAjustesManuales", 0))
        return;
    s_.GLO_CuentaYOrden.clear();
    if (grillaVisible().maxRows() > 0) {
        const ui::MsgResult r = host().msgBox(
            std::string(
                "Se va a generar un movimiento NO CANCELADO, el cual aparecerá en el 'Resúmen de Cuenta "
                "Discriminado por Monedas' y en las 'Obligaciones' como pendiente de cancelar. Esta opción "
                "está reservada para los casos en que se desea realizar un ajuste al valor de la diferencia "
                "de cambio calculada en forma automática.") +
                kCR +
                (esVenta() ? "Habiendo registros pendientes de emitir su ND/NC, "
                           : "Habiendo registros pendiente de recibir su ND/NC por parte del proveedor, ") +
                "se recomienda asegurarse que la diferencia de cambio no se encuentra listada entre esos "
                "registros. "
                "De todas maneras podrá continuar si lo desea." +
                kCR + kCR + "Desea continuar..?",
            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAtencion);
        if (r != ui::MsgResult::Yes) return;
    }
    MFRAManual.setVisible(true);
    // Focus starts on the cancel button, so going on takes a deliberate step.
    SCMDCancelar.setFocus();
}

// Opens one of three forms: the purchase note when received, the sales note when issued on behalf
// of third parties, or sales invoicing for the company's own. A missing choice returns early and
// leaves the panel open with what was already marked.
void MFRMGrillaDiferenciaCambio::SCMDContinuar_Click() {
    if (!MOPTPropio.value() && !MOPTRecibido.value()) {
        host().msgBox("Debe seleccionar si es un comprobante propio a generar, o uno recibido a cargar.",
                      ui::msg::Exclamation, kAtencion);
        return;
    }
    if (!MOPTNC.value() && !MOPTND.value()) {
        host().msgBox("Debe seleccionar si es Nota de Crédito o Débito.", ui::msg::Exclamation, kAtencion);
        return;
    }
    s_.GLO_Modo = "A";
    s_.GLO_CuentaYOrden.clear();
    const std::string codigo = MOPTNC.value() ? "NCDC" : "NDDC";
    // Number, branch and account are reset so that the key of a difference prepared earlier does
    // not reach a note tied to none.
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_FechaComprobante = s_.GLO_FechaResto;
    s_.GLO_UenCuentaComprobante = s_.GLO_UenProceso;
    s_.GLO_CodigoCuentaComprobante = 0;
    ObservacionNota.clear();
    // No amount, currency or side is passed, because nothing was calculated for a manual note.
    auto manual = [](forms::Apertura& a) {
        a.propiedades.emplace_back("LOC_SolounComprobante", Value(true));
        a.propiedades.emplace_back("LOC_DiferenciaCambio", Value(true));
        a.propiedades.emplace_back("DifCambio_Automatica", Value(false));
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    };
    if (MOPTRecibido.value()) {
        s_.GLO_TipoComprobante.clear();
        s_.GLO_LetraComprobante.clear();
        s_.GLO_CodigoComprobante = codigo;
        forms::Apertura a{s_, "MFRMComprasAjustes"};
        a.llamador = this;
        manual(a);
        // Only the received note starts with the account of the filter; the other two branches set
        // the chosen account to 0.
        a.propiedades.emplace_back("FPLICodigoUENCta", Value(FPLIUENCuenta.text()));
        a.propiedades.emplace_back("FPLICodigoCuenta", Value(FPLICodigoCuenta.text()));
        forms::AbrirFormularioOAvisar(a);
    } else if (MCHKCuentaYOrden.value()) {
        s_.GLO_CuentaYOrden = "S";
        s_.GLO_CodigoComprobanteAlta = codigo;
        s_.GLO_TipoComprobante = s_.GLO_CodigoComprobante = s_.GLO_LetraComprobante = " ";
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        forms::Apertura a{s_, "MFRMVentasAjustes"};
        a.llamador = this;
        manual(a);
        forms::AbrirFormularioOAvisar(a);
    } else {
        // The company's own note is a voucher of the sales invoicing, entered by concepts.
        s_.GLO_CodigoComprobanteAlta.clear();
        s_.GLO_TipoComprobante.clear();
        s_.GLO_CodigoComprobante = codigo;
        s_.GLO_LetraComprobante = " ";
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        forms::Apertura a{s_, "MFRMVentasFacturacionRenglonPedido"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"FacturaInterno", Value(false)},
                         {"FacturaDirecto", Value(true)}};
        a.despues = {{"FacturaInterno", Value(false)}};
        forms::AbrirFormularioOAvisar(a);
    }
    // Runs after the form has been opened, and clears the choices for the next manual note.
    SCMDCancelar_Click();
}

// Also the last step of SCMDContinuar_Click. All four options are turned off, so the next opening
// has neither origin nor kind marked and the checks there force a fresh choice.
void MFRMGrillaDiferenciaCambio::SCMDCancelar_Click() {
    for (ui::OptionButton* o : {&MOPTRecibido, &MOPTPropio, &MOPTNC, &MOPTND}) o->setValue(false);
    MCHKCuentaYOrden.setValue(false);
    MFRAManual.setVisible(false);
    grillaVisible().setFocus();
}

}  // namespace vouchers
