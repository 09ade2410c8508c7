// The statement itself: the opening balance, the rows and their running balance, the totals with
// their colours, the search and the F9 marking of later due dates.
#include "accounts/statement/LectorResumenCuenta.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "forms/Validacion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace accounts {

namespace {

constexpr ui::Color kSaldoVencido = ui::colors::Blue;
constexpr ui::Color kSaldoDiferido = ui::colors::Black;
// Totals only: a negative one, which is a credit balance, is green. Zero and debit balances are
// red.
constexpr ui::Color kNegativo = ui::rgb(0, 128, 0);
constexpr ui::Color kNoNegativo = ui::rgb(255, 0, 0);
constexpr ui::Color kVencimientoPosterior = ui::rgb(0, 255, 255);
// Has no full stop because AvisarBaseIndefinida may append a further sentence that begins with
// one.
constexpr const char* kSinBase =
    "No se definió si se requiere por Vencimiento o por Emisión. Los resultados pueden no ser los esperados";

std::string importe(db::Currency c) {
    return os::formatearNumero(c.toFixed(), 2, true);
}

// A debit or credit cell: empty on the side the movement is not on (and, discriminated, in the
// currency it is not in).
std::string importeLado(db::Currency c) {
    return c.units == 0 ? std::string() : importe(c);
}

// The grid's rows are the statement's: row 1 the opening balance, then one per movement. Only the
// rows in view are written.
class FuenteResumen : public ui::GridSource {
  public:
    // conCuota is true for a statement by due date, where the voucher text is built with its
    // instalment.
    FuenteResumen(const resumen::Resumen& r, std::string apertura, bool conCuota)
        : r_(r), apertura_(std::move(apertura)), conCuota_(conCuota) {}
    // The opening balance always takes a row, so a statement without movements still has one.
    int rowCount() const override { return static_cast<int>(r_.renglones.size()) + 1; }
    std::string text(int row, int col) const override {
        if (row == 1) return apertura(col);
        // Grid row 2 is movement 0. The conversion to an unsigned type makes a row below 1 a huge
        // index, so the single test that follows rejects rows before the first as well as those
        // past the last. With five movements, row 6 is the last one and row 7 gives empty text.
        const auto i = static_cast<std::size_t>(row - 2);
        if (i >= r_.renglones.size()) return {};
        const resumen::Renglon& x = r_.renglones[i];
        switch (col) {
            case ColFecha:
                return x.fecha.ddmmyyyy();
            case ColComprobante:
                return resumen::TextoComprobante(x, conCuota_);
            case ColDescripcion:
                return x.detalle;
            case ColDebe:
                return importeLado(x.debe);
            case ColHaber:
                return importeLado(x.haber);
            case ColSaldo:
                // Unlike the debit and credit cells, a balance of zero is written out.
                return importe(x.saldo);
            case ColTipoCbte:
                return x.tipo;
            case ColFechaCbte:
                return x.fechaCbte.ddmmyyyy();
            case ColCodCtaCte:
                return std::to_string(x.codigoCtaCte);
            case ColSucursal:
                return std::to_string(x.sucursal);
            case ColCaratula:
                return std::to_string(x.caratula);
            case ColCodCbte:
                return x.codigo;
            case ColLetraCbte:
                return x.letra;
            case ColSucCbte:
                return std::to_string(x.puntoVenta);
            case ColNumCbte:
                return std::to_string(x.numero);
            case ColCuota:
                return std::to_string(x.cuota);
            case ColDolarDebe:
                return importeLado(x.debeMoneda);
            case ColDolarHaber:
                return importeLado(x.haberMoneda);
            case ColDolarSaldo:
                return importe(x.saldoMoneda);
            default:
                return {};
        }
    }

  private:
    // A balance in debit as debit, one in credit as credit, the signed balance beside.
    std::string apertura(int col) const {
        const db::Currency cero{};
        switch (col) {
            case ColDescripcion:
                return apertura_;
            case ColDebe:
                return r_.inicial > cero ? importe(r_.inicial) : std::string();
            case ColHaber:
                // The sign is turned because the column already says credit: an opening balance of
                // -150.00 shows 150.00 under credit and -150.00 as balance. With zero, both sides
                // stay empty and only the balance is shown.
                return r_.inicial < cero ? importe(cero - r_.inicial) : std::string();
            case ColSaldo:
                return importe(r_.inicial);
            case ColDolarDebe:
                return r_.inicialMoneda > cero ? importe(r_.inicialMoneda) : std::string();
            case ColDolarHaber:
                return r_.inicialMoneda < cero ? importe(cero - r_.inicialMoneda) : std::string();
            case ColDolarSaldo:
                return importe(r_.inicialMoneda);
            default:
                return {};
        }
    }
    // A reference, not a copy: the statement must outlive this source, and a change to its rows
    // shows in the grid at once. For that reason ActualizarResumenCuenta detaches the source
    // before it empties the rows.
    const resumen::Resumen& r_;
    std::string apertura_;
    bool conCuota_;
};

}  // namespace

// The opening balance and the movements are both read with this filter, so they agree on account,
// period and currency. desde is the day before the period starts, as PeriodoValido stores it.
resumen::Filtro MFRMVercuentacorriente::FiltroActual() const {
    resumen::Filtro f;
    f.uen = UenCuenta;
    f.cuenta = CodigoCuenta;
    f.desde = LOC_FechaDesde;
    f.hasta = LOC_FechaHasta;
    f.agrupacion = LOC_Agrupacion;
    // The voucher limit applies only in these three modes and by due date. Otherwise topeCbte
    // keeps the default value of Filtro.
    if ((modo_ == "I" || modo_ == "D" || modo_ == "DC") && VencEmi == "V") f.topeCbte = LOC_FechaTopeCbte;
    f.moneda = LOC_MONEDA;
    f.base = VencEmi;
    return f;
}

void MFRMVercuentacorriente::AvisarBaseIndefinida(bool conAviso) {
    host().msgBox(std::string(kSinBase) + (conAviso ? ". Avisar a Kelvora" : ""), ui::msg::Critical,
                  "Atención");
}

// Returns false only when the date basis is undefined; a failed read throws. With
// verificarImpresion it also raises hayParaImprimir_, which TieneMovimientosOSaldo relies on.
bool MFRMVercuentacorriente::CalcularSaldoInicial(bool verificarImpresion) {
    // Zeroed before anything can fail, so that a refusal or a failed read does not leave the
    // balance of the account read before.
    resumen_.inicial = db::Currency{};
    resumen_.inicialMoneda = db::Currency{};
    const resumen::Filtro f = FiltroActual();
    if (!resumen::BaseDefinida(f)) {
        AvisarBaseIndefinida(true);
        if (LOC_MONEDA == resumen::kDiscriminada) AvisarBaseIndefinida(true);
        return false;
    }
    // Half-even rounding takes a tie to the even cent: 2.345 becomes 2.34 and 2.355 becomes 2.36.
    resumen_.inicial = db::roundHalfEven(LeerSaldo(s_, resumen::ConsultaSaldoInicial(f)), 2);
    if (LOC_MONEDA == resumen::kDiscriminada)
        resumen_.inicialMoneda = db::roundHalfEven(LeerSaldo(s_, resumen::ConsultaSaldoInicial(f, true)), 2);
    // The test is on the rounded amounts, so a remainder such as 0.004 counts as no balance. A
    // credit balance is as much a reason to print as a debit one.
    if (verificarImpresion && (resumen_.inicial.units != 0 || resumen_.inicialMoneda.units != 0))
        hayParaImprimir_ = true;
    return true;
}

// The result says that the query could be made, not that it found anything: an account without
// movements also gives true. With soloContar the rows on display are left alone and only
// hayParaImprimir_ may change.
bool MFRMVercuentacorriente::CargarMovimientosCuenta(bool soloContar) {
    const resumen::Filtro f = FiltroActual();
    if (!resumen::BaseDefinida(f)) {
        AvisarBaseIndefinida(false);
        return false;
    }
    db::RecordSet rs = LeerMovimientos(s_, resumen::ConsultaMovimientos(f));
    if (soloContar) {
        if (rs.recordCount() > 0) hayParaImprimir_ = true;
        return true;
    }
    // Emptied only after the read has succeeded, so a read that throws does not touch the list.
    resumen_.renglones.clear();
    resumen_.renglones.reserve(static_cast<std::size_t>(rs.recordCount()));
    // The order of the query is kept; the colour blocks in MostrarRenglones count on its being by
    // date.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) resumen_.renglones.push_back(resumen::LeerRenglon(rs));
    return true;
}

// Either date may be empty, which leaves that end of the period open. LOC_FechaDesde and
// LOC_FechaHasta change only when the whole period is accepted; a refused one leaves the previous
// values in force.
bool MFRMVercuentacorriente::PeriodoValido() {
    const bool desdeVacio = FPDTDesde.isEmpty(), hastaVacio = FPDTHasta.isEmpty();
    std::optional<db::DateTime> desde, hasta;
    bool valido = FPDTDesde.isValidDate() && FPDTHasta.isValidDate();
    // Assigns and tests in one step: the parsed date is kept in desde, and valido turns false if
    // the text could not be parsed. An empty box skips this and leaves desde without a value.
    if (valido && !desdeVacio) valido = (desde = db::DateTime::parse(FPDTDesde.text())).has_value();
    if (valido && !hastaVacio) valido = (hasta = db::DateTime::parse(FPDTHasta.text())).has_value();
    // A period that ends before it starts holds nothing: it is refused as an invalid one, the box naming
    // it as inverted.
    if (valido && desde && hasta && *hasta < *desde)
        return forms::RechazarRangoInvertido(*this, "Ingrese un período válida", "Período", FPDTDesde, true);
    if (!valido) {
        host().msgBox("Ingrese un período válida", ui::msg::Exclamation, "Atención");
        if (FPDTDesde.canTakeFocus()) FPDTDesde.setFocus();
        return false;
    }
    // The start is kept as the day before: 01/03/2024 is stored as 29/02/2024. That makes it the
    // closing day of the opening balance, and the texts shown to the user add the day back. Equal
    // dates are accepted and give a period of one day.
    LOC_FechaDesde = desde ? resumen::SumarDias(*desde, -1) : resumen::kInicioHistorico;
    LOC_FechaHasta = hasta ? hasta->dateOnly() : resumen::kFinAbierto;
    return true;
}

// Rebuilds the whole statement on screen. Without an account it does nothing, and in modes "h" and
// "d" the typed period must be valid first, so a refused period leaves the previous statement in
// view.
void MFRMVercuentacorriente::ActualizarResumenCuenta() {
    if (FPLICuenta.value().empty() || FPLICuenta.value() == "0") return;
    if ((modo_ == "h" || modo_ == "d") && !PeriodoValido()) return;
    ui::Grid& g = FSPRCuentascorrientes;
    // The source reads resumen_ directly, so it is detached before the rows are emptied. Setting
    // the row count to zero also removes the notice lines added below the movements.
    g.setSource(nullptr);
    g.setMaxRows(0);
    resumen_.renglones.clear();
    if (LOC_MONEDA == resumen::kDiscriminada) {
        g.setColumnHeader(ColDebe, "PESOS Debe");
        g.setColumnHeader(ColHaber, "PESOS Haber");
        g.setColumnHeader(ColSaldo, "PESOS Saldo");
    }
    try {
        // The opening balance goes first; if reading it throws, the movements are not read and the
        // grid shows only the opening row.
        CalcularSaldoInicial(false);
        CargarMovimientosCuenta(false);
    } catch (const std::exception&) {
        // The gateway reported the failed read: the statement shows what it read.
    }
    MostrarRenglones();
    if (SFRMCuenta.isEffectivelyVisible() && g.canTakeFocus()) g.setFocus();
}

void MFRMVercuentacorriente::MostrarRenglones() {
    // Must run before the grid is given its source and colours: the running balances, the due flag
    // of each row and the three totals used below are worked out here against the session date.
    resumen::CalcularSaldos(resumen_, s_.GLO_FechaResto);
    ui::Grid& g = FSPRCuentascorrientes;
    // Shows the first day of the period, one after the stored date, so the balance reads as the
    // one the period opens with.
    const std::string apertura = "Saldo inicial al " + resumen::SumarDias(LOC_FechaDesde, 1).ddmmyyyy();
    g.setSource(std::make_shared<FuenteResumen>(resumen_, apertura, VencEmi == "V"));
    // The balances due (and the opening one) in blue, the later ones in black: rows come in date
    // order, so each kind is one block of rows.
    g.setForeColor(ui::Block{1, ColSaldo, 1, ColSaldo}, kSaldoVencido);
    g.setForeColor(ui::Block{1, ColDolarSaldo, 1, ColDolarSaldo}, kSaldoVencido);
    const int n = static_cast<int>(resumen_.renglones.size());
    int fila = 0;
    // Colours each run of equal rows with one call per column. With three due rows and two later
    // ones, fila 0 and fin 2 paint grid rows 2 to 4 blue, then fila 3 and fin 4 paint rows 5 and 6
    // black. The 2 added skips the opening row and the change from index 0 to row 1.
    while (fila < n) {
        const bool vencido = resumen_.renglones[static_cast<std::size_t>(fila)].vencido;
        int fin = fila;
        while (fin + 1 < n && resumen_.renglones[static_cast<std::size_t>(fin + 1)].vencido == vencido) ++fin;
        const ui::Color color = vencido ? kSaldoVencido : kSaldoDiferido;
        g.setForeColor(ui::Block{fila + 2, ColSaldo, fin + 2, ColSaldo}, color);
        g.setForeColor(ui::Block{fila + 2, ColDolarSaldo, fin + 2, ColDolarSaldo}, color);
        fila = fin + 1;
    }
    MostrarTotal(FPDSVencido, resumen_.vencido);
    MostrarTotal(FPDSDiferido, resumen_.diferido);
    MostrarTotal(FPDSSaldo, resumen_.saldo);
}

void MFRMVercuentacorriente::MostrarTotal(ui::DecimalBox& campo, db::Currency valor) {
    campo.setValue(valor.toFixed());
    campo.setForeColor(valor.units < 0 ? kNegativo : kNoNegativo);
}

// Makes the movement of a grid row the current voucher, in the session and in the form's chosen
// fields. The opening row and lines past the last movement give false and leave the earlier choice
// untouched, so callers must test the result before using those fields.
bool MFRMVercuentacorriente::LeerClaveFila(int fila) {
    if (fila < 2 || fila - 2 >= static_cast<int>(resumen_.renglones.size())) return false;
    const resumen::Renglon& r = resumen_.renglones[static_cast<std::size_t>(fila - 2)];
    s_.GLO_TipoComprobante = r.tipo;
    s_.GLO_CodigoComprobante = r.codigo;
    s_.GLO_LetraComprobante = r.letra;
    s_.GLO_SucursalComprobante = r.puntoVenta;
    s_.GLO_NumeroComprobante = r.numero;
    s_.GLO_FechaComprobante = r.fechaCbte;
    s_.GLO_UenCuentaComprobante = UenCuenta;
    s_.GLO_CodigoCuentaComprobante = CodigoCuenta;
    cuotaElegida_ = r.cuota;
    codigoCtaCteElegido_ = r.codigoCtaCte;
    sucursalElegida_ = r.sucursal;
    caratulaElegida_ = r.caratula;
    const std::string texto = FSPRCuentascorrientes.text(fila, ColComprobante);
    // Keeps the voucher text up to the first slash. Without a slash, find returns npos and substr
    // keeps the whole text.
    s_.GLO_Respuesta = db::Value(texto.substr(0, texto.find('/')));
    return true;
}

namespace {

// The account's alternative tax treatments, each with its expiry date and the code of its row in
// IMPUESTOS, in the order the notice lists them.
struct ExencionCuenta {
    const char* alternativa;
    const char* vencimiento;
    const char* codigo;
    // Selects the tax whose description is read, together with the value of the codigo column. It
    // is not a position: the table's order is the order of the lines in the notice.
    std::int16_t impuesto;
};
constexpr ExencionCuenta kExenciones[] = {
    {"MAE_PORCPERCIIBB3895ALT", "MAE_VENCEPERCIIBB3895ALT", "MAE_CODIGOPERCIIBB3895", 2},
    {"MAE_PORCRETIVAALT", "MAE_VENCERETIVAALT", "MAE_CODIGORETIVA", 3},
    {"MAE_PORCRETIIBB4396ALT", "MAE_VENCERETIIBB4396ALT", "MAE_CODIGORETIIBB4396", 4},
    {"MAE_PORCRETIIBBPARCIALALT", "MAE_VENCERETIIBBPARCIALALT", "MAE_CODIGORETIIBBPARCIAL", 5},
    {"MAE_PORCRETIVA3125ALT", "MAE_VENCERETIVA3125ALT", "MAE_CODIGORETIVA3125", 8},
    {"MAE_PORCPERCIVA3337ALT", "MAE_VENCEPERCIVA3337ALT", "MAE_CODIGOPERCIVA3337", 7},
    {"MAE_TIPORETGCIASALT", "MAE_VENCETIPORETGCIASALT", "MAE_TIPORETGCIASALT", 6},
};

}  // namespace

// Adds the notice below the statement, for the account on the current row, so it must run after
// the rows are in the grid: a later ActualizarResumenCuenta removes it.
void MFRMVercuentacorriente::AgregarAvisoVencimientoExenciones() {
    const db::RecordSet& c = RDO_Maestrocuentas;
    if (c.eof()) return;
    const db::DateTime limite = resumen::SumarDias(db::DateTime::now(), 45);
    const db::DateTime resto = s_.GLO_FechaResto.dateOnly();
    bool conEncabezado = false;
    try {
        for (const ExencionCuenta& e : kExenciones) {
            const db::Value alternativa = c[e.alternativa];
            const db::Value vence = c[e.vencimiento];
            // A treatment counts only if it has a value other than null or zero and also an expiry
            // date.
            if (alternativa.isNull() || alternativa.toDouble() == 0 || vence.isNull()) continue;
            const db::DateTime fecha = vence.toDate().dateOnly();
            // Both limits are exclusive: later than the session date and earlier than 45 days from
            // now. With both dates at 1 June the limit falls on 16 July, so 20 June is listed,
            // while 1 June itself and 1 August are not.
            if (!(fecha > resto) || !(fecha < limite)) continue;
            // The heading waits for the first treatment that qualifies, so an account with none
            // gets no notice at all.
            if (!conEncabezado) {
                AgregarEncabezadoAviso();
                conEncabezado = true;
            }
            // Adds the row that the text below is written to; maxRows() points to it only after
            // this call.
            AgregarRenglonAviso();
            const std::int32_t codigo =
                c[e.codigo].isNull() ? 0 : static_cast<std::int32_t>(c[e.codigo].toDouble());
            FSPRCuentascorrientes.setText(FSPRCuentascorrientes.maxRows(), ColComprobante,
                                          LeerDescripcionImpuesto(s_, e.impuesto, codigo) +
                                              ".    Fecha vencimiento: " + fecha.ddmmyyyy());
        }
    } catch (const std::exception&) {
        // The gateway reported the failed read; the lines written so far stay.
    }
}

// The grid grows by one row per text, and each is formatted across columns 1 to 6 with the text in
// the first, where a sentence needs more than the width of one column. These rows have no movement
// behind them, so LeerClaveFila refuses them.
void MFRMVercuentacorriente::AgregarEncabezadoAviso() {
    ui::Grid& g = FSPRCuentascorrientes;
    for (const char* texto : {"Estimado Cliente:",
                              "Según nuestros registros, a Ud. se le vencen las siguientes certificados de "
                              "excenciones impositivas:"}) {
        g.setMaxRows(g.maxRows() + 1);
        ui::CellFormat f;
        f.type = ui::CellType::Edit;
        g.setCellFormat(ui::Block{g.maxRows(), 1, g.maxRows(), 6}, f);
        g.setText(g.maxRows(), ColFecha, texto);
    }
}

// Leaves the new line as the last row and as the active cell; the caller finds it through
// maxRows().
void MFRMVercuentacorriente::AgregarRenglonAviso() {
    ui::Grid& g = FSPRCuentascorrientes;
    g.setMaxRows(g.maxRows() + 1);
    ui::CellFormat f;
    f.type = ui::CellType::Edit;
    g.setCellFormat(ui::Block::cell(g.maxRows(), ColComprobante), f);
    g.setActiveCell(g.maxRows(), ColComprobante);
}

// The search needs both a chosen column and some text; spaces alone do not count.
void MFRMVercuentacorriente::HabilitarBuscar() {
    const bool opcion =
        MOPTComprobante.value() || MOPTDescripcion.value() || MOPTDebe.value() || MOPTHaber.value();
    SCMDBuscar.setEnabled(opcion && !os::Trim(FTXTBuscar.text()).empty());
}

void MFRMVercuentacorriente::SCMDBuscar_Click() {
    // Credit is the fallback without a test of its own: HabilitarBuscar enables the button only
    // when one of the four options is chosen. filaBuscada_ belongs to the form, so its value
    // carries over from one click to the next.
    const int columna = MOPTComprobante.value()   ? ColComprobante
                        : MOPTDescripcion.value() ? ColDescripcion
                        : MOPTDebe.value()        ? ColDebe
                                                  : ColHaber;
    ui::Grid& g = FSPRCuentascorrientes;
    if (BuscarFilaResumen(g, columna, FTXTBuscar.text(), filaBuscada_) && g.canTakeFocus()) g.setFocus();
}

// F9 works only on a statement by issue date; any other basis ignores the key.
void MFRMVercuentacorriente::FSPRCuentascorrientes_KeyDown(int& tecla) {
    if (tecla != ui::keys::F9 || VencEmi != "E") return;
    MarcarVencimientosPosteriores();
}

// Makes one database query per movement, hence the hourglass and the waiting caption. Each row
// passes through LeerClaveFila, so afterwards the session's voucher is the last movement read and
// not the active row; an action on a row has to read its key again.
void MFRMVercuentacorriente::MarcarVencimientosPosteriores() {
    ui::Grid& g = FSPRCuentascorrientes;
    host().setScreenPointer(ui::MousePointer::Hourglass);
    MLBLVencimientosPosteriores.setCaption("Espere por favor...");
    try {
        for (int fila = 2; fila <= g.maxRows(); ++fila) {
            // The loop goes to the end of the grid, which may include notice lines; these are
            // skipped here, and the index used on the next line is valid because this call
            // accepted the row.
            if (!LeerClaveFila(fila)) continue;
            const resumen::Renglon& r = resumen_.renglones[static_cast<std::size_t>(fila - 2)];
            if (ContarVencimientosPosteriores(s_, UenCuenta, CodigoCuenta, r, cuotaElegida_,
                                              s_.GLO_FechaResto) > 0)
                g.setBackColor(ui::Block::cell(fila, ColFecha), kVencimientoPosterior);
        }
    } catch (const std::exception&) {
        // The gateway reported the failed read; the rows marked so far stay marked.
    }
    // After the catch, so the help caption and the pointer come back even when a read fails
    // halfway.
    MLBLVencimientosPosteriores.setCaption(captionAyuda_);
    host().setScreenPointer(ui::MousePointer::Default);
}

void MFRMVercuentacorriente::FSPRCuentascorrientes_RightClick(int fila) {
    ui::Grid& g = FSPRCuentascorrientes;
    if (fila < 1 || fila > g.maxRows()) return;
    // The row under the mouse becomes the active one before the menu opens, because menu actions
    // such as mnu_Asientocontable_Click work on activeRow().
    g.setActiveCell(fila, 1);
    g.setSelection(ui::Block::rows(fila, fila));
    // The opening balance can be selected but has no voucher for the menu to act on.
    if (fila == 1) return;
    popupMenu(mnu_popupcuentacorriente);
}

}  // namespace accounts
