// The seven grids: their columns, the load of every tab at once, the totals and the summary, the
// tab clicks and the waybill menu of the weigh-ticket grids.
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "platform/ui/AmountText.h"
#include "platform/ui/Host.h"

#include <cmath>
#include <memory>
#include <vector>

namespace grain {

namespace mg = movimientos_granos;

namespace {

// A grid's rows straight from its record set, read only when the grid shows them.
class FuenteFilas : public ui::GridSource {
  public:
    // Keeps a reference, not a copy, so the record set must outlive this source; here it is a slot
    // of the form's `filas_`, and what is later assigned to that slot is what the source reads.
    explicit FuenteFilas(db::RecordSet& rs) : rs_(rs) {}
    int rowCount() const override { return rs_.recordCount(); }
    std::string text(int row, int col) const override {
        // Grid columns count from 1 and fields from 0, so column 1 reads `rs_[0]`; a column
        // outside the fields gives a blank cell.
        if (col < 1 || col > rs_.fieldCount()) return {};
        // Although the method is const, this moves the cursor of the shared record set. `sumar`
        // and `Grilla_RightClick` move the same cursor, so each of them positions it before
        // reading and none may count on where another left it.
        rs_.setAbsolutePosition(row);
        if (rs_.eof()) return {};
        const db::Value& v = rs_[col - 1];
        if (v.isNull()) return {};
        if (v.type() == db::Type::Date) return v.toDate().ddmmyyyy();
        return v.toText();
    }

  private:
    db::RecordSet& rs_;
};

// One grid as data: its tab, its query and its headings. The headings must follow the field order
// of the query, because `FuenteFilas` matches them by position alone.
struct DefinicionGrilla {
    SolapaMovimientos solapa;
    const char* caption;
    mg::Lectura lectura;
    std::vector<const char*> titulos;
    // The first of the five waybill-key columns (0: the grid has no waybill menu).
    int claveCartaPorte;
};

// `Grilla_RightClick` reads the five key fields by offset in this same order: type, code, letter,
// branch, number.
const char* const kClave[] = {"Tipo Carta Porte", "Código Carta Porte", "Letra Carta Porte",
                              "Sucursal Carta Porte", "Número Carta Porte"};

// The key goes after the grid's own columns, so `claveCartaPorte` is the count of own headings
// plus one: the delivered grid has 16 of its own and its key starts at 17. Adding a heading to
// such a grid means raising that number too.
std::vector<const char*> conClave(std::vector<const char*> titulos) {
    titulos.insert(titulos.end(), std::begin(kClave), std::end(kClave));
    return titulos;
}

// Built on the first call and kept for the whole run, so the pointers that `definicion` hands out
// stay valid.
const std::vector<DefinicionGrilla>& definiciones() {
    static const std::vector<DefinicionGrilla> d = {
        {kSolapaEntregados, "&Kilos Entregados", mg::Lectura::Entregados,
         conClave({"UEN Rom.", "Número Romaneo", "Sec.", "Fecha", "Bruto", "Merma", "Hum.", "Neto",
                   "Carta Porte", "C.P. Salida", "Certificado", "Procedencia", "Detalle",
                   "Transportista Carta Porte", "Tarifa Flete Carta Porte", "Tipo Entrada"}),
         17},
        {kSolapaRecibidos, "Kilos &Recibidos", mg::Lectura::Recibidos,
         conClave({"UEN Rom.", "Número Romaneo", "Sec.", "Fecha", "Bruto", "Merma", "Hum.", "Neto",
                   "Carta Porte", "Certificado", "C1116RT", "Procedencia", "Detalle", "Tipo Entrada"}),
         15},
        {kSolapaTransferidos, "Kilos &Transferidos", mg::Lectura::Transferidos,
         conClave({"UEN Rom.", "Número Romaneo", "Sec.", "Fecha", "Bruto", "Merma", "Neto", "Carta Porte",
                   "Certificado", "C1116RT", "Procedencia", "Detalle", "Tipo Entrada"}),
         14},
        {kSolapaVendidos,
         "Kilos &Vendidos",
         mg::Lectura::Vendidos,
         {"Fecha", "Comprobante", "Kilos", "Precio/QQ", "Detalle"},
         0},
        {kSolapaAdeudados,
         "Kilos &Adeudados",
         mg::Lectura::Adeudados,
         {"Fecha", "Comprobante", "Kilos", "Detalle"},
         0},
        {kSolapaRetirados, "&Retirados", mg::Lectura::Retirados,
         conClave({"UEN Rom.", "Número Romaneo", "Fecha", "Carta Porte", "C.P. Entrada", "Certificado",
                   "Neto    Salida", "Neto Descarga", "Detalle", "Secuencia Romaneo", "Tipo Salida"}),
         12},
        {kSolapaOrdenesAFijar,
         "&O.C. a Fijar",
         mg::Lectura::OrdenesAFijar,
         {"Fecha", "Comprobante", "Kilos", "Detalle"},
         0},
    };
    return d;
}

// Gives null for a tab without an entry, such as the summary. `LeerGrilla` and `Grilla_RightClick`
// dereference the result unchecked, which holds because they pass tabs taken from the table
// itself.
const DefinicionGrilla* definicion(SolapaMovimientos solapa) {
    for (const DefinicionGrilla& d : definiciones())
        if (d.solapa == solapa) return &d;
    return nullptr;
}

// The 32-bit sum of one column of the rows.
std::int32_t sumar(db::RecordSet& rs, int columna) {
    std::int64_t total = 0;
    // Each row is rounded before it is added, so two rows of 10.5 give 11 + 11 = 22, not 21. The
    // walk leaves the cursor at the end of the record set.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) total += std::llround(rs[columna - 1].toDoubleOr(0));
    return static_cast<std::int32_t>(total);
}

}  // namespace

// Pairs each tab with the form's own grid. The summary has no grid and falls to the null default,
// which `STABMovimientosProductor_Click` tests for.
ui::Grid* MFRMMovimientosProductor::grilla(SolapaMovimientos solapa) {
    switch (solapa) {
        case kSolapaEntregados:
            return &FSPRKilosEntregados;
        case kSolapaRecibidos:
            return &FSPRKilosRecibidos;
        case kSolapaTransferidos:
            return &FSPRKilosTransferidos;
        case kSolapaVendidos:
            return &FSPRKilosVendidos;
        case kSolapaAdeudados:
            return &FSPRKilosAdeudados;
        case kSolapaRetirados:
            return &FSPRKilosRetirados;
        case kSolapaOrdenesAFijar:
            return &FSPRKilosOrdenesCompraAFijar;
        default:
            return nullptr;
    }
}

// Sets up what does not depend on the data: first what the table describes for every grid, then
// the formats, the total boxes and the summary. No query runs here.
void MFRMMovimientosProductor::DefinirGrillas() {
    for (const DefinicionGrilla& d : definiciones()) {
        ui::Grid& g = *grilla(d.solapa);
        STABMovimientosProductor.setTabCaption(d.solapa, d.caption);
        g.setMaxCols(static_cast<int>(d.titulos.size()));
        // The grids start without rows; `LeerGrilla` sets the real count after its read.
        g.setMaxRows(0);
        g.setOperationMode(ui::Grid::OperationMode::ReadOnly);
        g.setDisplayRowHeaders(false);
        for (int c = 1; c <= g.maxCols(); ++c) g.setColumnHeader(c, d.titulos[static_cast<size_t>(c - 1)]);
        g.setSource(std::make_shared<FuenteFilas>(filas_[d.solapa]));
        // A key column of 0 leaves the grid without the handler. The handler captures `g`, which
        // refers to a member of the form and not to the loop variable, so it stays valid after the
        // loop.
        if (d.claveCartaPorte > 0)
            g.onRightClick = [this, &g](int, int, int row, int, int) { Grilla_RightClick(g, row); };
    }
    // The summary has no entry in the table, so the loop above did not name its tab.
    STABMovimientosProductor.setTabCaption(kSolapaResumen, "Res&umen");
    // The load is put off until one of these grids gets the focus. One load fills every tab, so
    // the later focus events find nothing pending.
    for (ui::Grid* g :
         {&FSPRKilosEntregados, &FSPRKilosTransferidos, &FSPRKilosVendidos, &FSPRKilosAdeudados})
        g->onGotFocus = [this] { Grilla_GotFocus(); };
    STABMovimientosProductor.onTabClick = [this](int) { STABMovimientosProductor_Click(); };

    // The kilos whole with thousands separators, as the totals under them; the price per quintal as
    // amounts read (its decimals kept).
    FSPRKilosVendidos.setColumnFormat(4, ui::amountFormat(4));
    FSPRKilosEntregados.setColumnFormat(15, ui::amountFormat(4));  // the waybill's freight tariff
    const ui::CellFormat kilos = ui::kilosFormat();
    // This grid has no total box, so its kilos column gets its format here and not in the loop
    // over the totals.
    FSPRKilosOrdenesCompraAFijar.setColumnFormat(3, kilos);
    // The voucher column as wide as its longest text ("NOTA CANJE: 0001-00000012").
    for (ui::Grid* g : {&FSPRKilosVendidos, &FSPRKilosAdeudados, &FSPRKilosOrdenesCompraAFijar})
        g->setColWidthChars(2, 26);
    // Ties a total box to the grid column it adds up. The column numbers must agree with those
    // `CalcularTotales` passes to `sumar`: the net is column 8 in the delivered grid but 7 in the
    // transferred one, which has no humidity column.
    struct Total {
        ui::IntegerBox* caja;
        ui::Grid* grilla;
        int columna;
    };
    for (const Total& t :
         std::initializer_list<Total>{{&FPLIBrutoEntregados, &FSPRKilosEntregados, 5},
                                      {&FPLIMermaEntregados, &FSPRKilosEntregados, 6},
                                      {&FPLINetoEntregados, &FSPRKilosEntregados, 8},
                                      {&FPLIBrutoRecibidos, &FSPRKilosRecibidos, 5},
                                      {&FPLIMermaRecibidos, &FSPRKilosRecibidos, 6},
                                      {&FPLINetoRecibidos, &FSPRKilosRecibidos, 8},
                                      {&FPLIBrutoTransferidos, &FSPRKilosTransferidos, 5},
                                      {&FPLIMermaTransferidos, &FSPRKilosTransferidos, 6},
                                      {&FPLINetoTransferidos, &FSPRKilosTransferidos, 7},
                                      {&FPLIKilosVendidos, &FSPRKilosVendidos, 3},
                                      {&FPLIKilosAdeudados, &FSPRKilosAdeudados, 3},
                                      {&FPLINetoSalidaRetirados, &FSPRKilosRetirados, 7},
                                      {&FPLINetoDescargaRetirados, &FSPRKilosRetirados, 8}}) {
        t.caja->setUnderColumn(*t.grilla, t.columna);
        t.grilla->setColumnFormat(t.columna, kilos);
        t.caja->setThousandsSeparator(true);
        // The boxes only show computed figures, so they take no typing and the Tab key skips them.
        t.caja->setReadOnly(true);
        t.caja->setTabStop(false);
    }
    struct Resumen {
        ui::Label* etiqueta;
        const char* texto;
        ui::IntegerBox* caja;
    };
    int fila = 0;
    for (const Resumen& r : std::initializer_list<Resumen>{
             {&MLBLResumenEntregados, "Total Kilos Entregados", &FPLIResumenEntregados},
             {&MLBLResumenSaldoInicio, "Total Kilos Saldo Inicio Campaña", &FPLIResumenSaldoInicio},
             {&MLBLResumenRecibidos, "Total Kilos Recibidos", &FPLIResumenRecibidos},
             {&MLBLResumenTransferidos, "Total Kilos Transferidos", &FPLIResumenTransferidos},
             {&MLBLResumenVendidos, "Total Kilos Vendidos", &FPLIResumenVendidos},
             {&MLBLResumenAdeudados, "Total Kilos Adeudados", &FPLIResumenAdeudados},
             {&MLBLResumenRetirados, "Total Kilos Retirados", &FPLIResumenRetirados},
             {&MLBLResumenDisponibles, "Total Kilos Disponibles", &FPLIKilosDisponibles}}) {
        r.etiqueta->setCaption(r.texto);
        r.caja->setReadOnly(true);
        r.caja->setTabStop(false);
        r.caja->setThousandsSeparator(true);
        r.caja->setWidthChars(12);
        // The label advances the row and its box reuses it, so both share a line: the delivered
        // kilos are on row 1 and the available ones on row 8.
        r.etiqueta->setLayoutRow(++fila);
        r.caja->setLayoutRow(fila);
    }
    // The range reaches below zero so that a negative available balance can be shown.
    FPLIKilosDisponibles.setRange("-99999999", "99999999");
    // Each tab's totals share one row under its grid.
    putInRow({&FPLIBrutoEntregados, &FPLIMermaEntregados, &FPLINetoEntregados});
    putInRow({&FPLIBrutoRecibidos, &FPLIMermaRecibidos, &FPLINetoRecibidos});
    putInRow({&FPLIBrutoTransferidos, &FPLIMermaTransferidos, &FPLINetoTransferidos});
    putInRow({&FPLINetoSalidaRetirados, &FPLINetoDescargaRetirados});
}

// `necesitaCarga_` guards the load: `CargarGrillas` clears it when done, so moving between grids
// does not query again.
void MFRMMovimientosProductor::Grilla_GotFocus() {
    if (necesitaCarga_) CargarGrillas();
}

// Clicking a tab passes the focus to its grid, and for the grids wired to `Grilla_GotFocus` that
// focus is what starts a pending load. Tabs numbered after the withdrawn one are left alone.
void MFRMMovimientosProductor::STABMovimientosProductor_Click() {
    const int tab = STABMovimientosProductor.tab();
    if (tab > kSolapaRetirados) return;
    // A tab without a grid gives null, and a disabled grid is not offered the focus.
    if (ui::Grid* g = grilla(static_cast<SolapaMovimientos>(tab)); g && g->isEffectivelyEnabled())
        g->setFocus();
}

void MFRMMovimientosProductor::LeerGrilla(SolapaMovimientos solapa, const mg::Filtro& filtro) {
    const DefinicionGrilla& d = *definicion(solapa);
    db::RecordSet& rs = filas_[solapa];
    // Emptied first, so that a skipped query or a failed one cannot leave the rows of the previous
    // filters on show.
    rs = db::RecordSet();
    // A failed read leaves its grid empty (the gateway said why); the other tabs still load.
    if (solapa != kSolapaOrdenesAFijar || opcion157_ == "1") {
        // The query is built inside the try as well, so an exception while composing it also costs
        // only this tab.
        try {
            const mg::Consulta q = mg::ConsultaMovimientos(d.lectura, filtro);
            s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, q.sql, q.parametros);
        } catch (const std::exception&) {
            rs = db::RecordSet();
        }
    }
    // This part runs whether or not the read took place: an empty record set gives a row count of
    // 0 and clears the grid.
    ui::Grid& g = *grilla(solapa);
    g.setSource(std::make_shared<FuenteFilas>(rs));
    g.setMaxRows(rs.recordCount());
}

// Loads everything in a fixed order: the seven grids, the opening balance, then the totals, which
// need both. The exit button stays disabled and the pointer is an hourglass until the end.
void MFRMMovimientosProductor::CargarGrillas() {
    SCMDSalir.setEnabled(false);
    host().setScreenPointer(ui::MousePointer::Hourglass);
    // The filters are taken once, so the seven grids and the opening balance answer the same
    // question.
    const mg::Filtro f = Filtro();
    for (const DefinicionGrilla& d : definiciones()) LeerGrilla(d.solapa, f);
    // The balance stays at 0 when the query gives no row or fails, so an earlier producer's figure
    // never enters the summary.
    saldoInicio_ = 0;
    try {
        const mg::Consulta q = mg::ConsultaSaldoInicio(f);
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, q.sql, q.parametros);
        if (!rs.eof()) saldoInicio_ = static_cast<std::int32_t>(std::llround(rs[0].toDoubleOr(0)));
    } catch (const std::exception&) {
        saldoInicio_ = 0;
    }
    CalcularTotales();
    SCMDSalir.setEnabled(true);
    // Lowered only after the totals are in place; from here on, focus events stop asking for a
    // load.
    necesitaCarga_ = false;
    host().setScreenPointer(ui::MousePointer::Default);
}

// Adds up the record sets in `filas_`, not the text of the grids, so formatting has no effect on
// the figures. It must run after every `LeerGrilla` and after `saldoInicio_` is set.
void MFRMMovimientosProductor::CalcularTotales() {
    // Plain digits are written; the thousands separators come from the box's own setting.
    auto poner = [](ui::IntegerBox& caja, std::int32_t valor) { caja.setText(std::to_string(valor)); };
    mg::Kilos k;
    k.saldoInicio = saldoInicio_;
    poner(FPLIBrutoEntregados, sumar(filas_[kSolapaEntregados], 5));
    poner(FPLIMermaEntregados, sumar(filas_[kSolapaEntregados], 6));
    // The inner assignment keeps the sum in `k` and passes the same value to the box, so the tab,
    // the summary and the available kilos share one figure.
    poner(FPLINetoEntregados, k.entregados = sumar(filas_[kSolapaEntregados], 8));
    poner(FPLIBrutoRecibidos, sumar(filas_[kSolapaRecibidos], 5));
    poner(FPLIMermaRecibidos, sumar(filas_[kSolapaRecibidos], 6));
    poner(FPLINetoRecibidos, k.recibidos = sumar(filas_[kSolapaRecibidos], 8));
    poner(FPLIBrutoTransferidos, sumar(filas_[kSolapaTransferidos], 5));
    poner(FPLIMermaTransferidos, sumar(filas_[kSolapaTransferidos], 6));
    poner(FPLINetoTransferidos, k.transferidos = sumar(filas_[kSolapaTransferidos], 7));
    poner(FPLIKilosVendidos, k.vendidos = sumar(filas_[kSolapaVendidos], 3));
    poner(FPLIKilosAdeudados, k.adeudados = sumar(filas_[kSolapaAdeudados], 3));
    // The withdrawn kilos of the summary are the net at departure (column 7); the net at unloading
    // (column 8) is shown under its grid only.
    poner(FPLINetoSalidaRetirados, k.retirados = sumar(filas_[kSolapaRetirados], 7));
    poner(FPLINetoDescargaRetirados, sumar(filas_[kSolapaRetirados], 8));
    poner(FPLIResumenEntregados, k.entregados);
    poner(FPLIResumenSaldoInicio, k.saldoInicio);
    poner(FPLIResumenRecibidos, k.recibidos);
    poner(FPLIResumenTransferidos, k.transferidos);
    poner(FPLIResumenVendidos, k.vendidos);
    poner(FPLIResumenAdeudados, k.adeudados);
    poner(FPLIResumenRetirados, k.retirados);
    // Comes last because `Disponibles` works on the fields of `k` filled above.
    poner(FPLIKilosDisponibles, k.Disponibles());
}

// Copies the waybill key of the clicked row into the session and opens the menu.
void MFRMMovimientosProductor::Grilla_RightClick(ui::Grid& g, int fila) {
    SolapaMovimientos solapa = kSolapaEntregados;
    // The grid is recognised by its address, which gives the tab and with it the record set and
    // the key column.
    for (const DefinicionGrilla& d : definiciones())
        if (grilla(d.solapa) == &g) solapa = d.solapa;
    db::RecordSet& rs = filas_[solapa];
    // Rows count from 1; a click outside the data rows opens no menu and leaves the session values
    // as they were.
    if (fila < 1 || fila > rs.recordCount()) return;
    g.setActiveCell(fila, 1);
    rs.setAbsolutePosition(fila);
    // From a column counted from 1 to a field counted from 0: 17 in the delivered grid becomes 16,
    // so the key is read from fields 16 to 20.
    const int k = definicion(solapa)->claveCartaPorte - 1;
    s_.GLO_TipoComprobante = rs[k].toText();
    s_.GLO_CodigoComprobante = rs[k + 1].toText();
    s_.GLO_LetraComprobante = rs[k + 2].toText();
    s_.GLO_SucursalComprobante = static_cast<std::int16_t>(rs[k + 3].toInt32Or(0));
    s_.GLO_NumeroComprobante = rs[k + 4].toInt32Or(0);
    // Field 0 is the weigh ticket's UEN in all four grids that have this menu.
    s_.GLO_UenElegida = static_cast<std::int16_t>(rs[0].toInt32Or(0));
    // Lowered only while the menu call runs and raised again right after it.
    disparaCarga_ = false;
    popupMenu(MNU_PopupConsulta);
    disparaCarga_ = true;
}

// Shows a notice and repaints the form; the key stored by `Grilla_RightClick` is not used here.
void MFRMMovimientosProductor::MNU_ConsultaCartaPorte_Click() {
    host().msgBox("Este servicio no está disponible desde Orvanel", ui::msg::Exclamation, "Atención");
    refresh();
}

}  // namespace grain
