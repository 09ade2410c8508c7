// The lines and application rows of a new purchase voucher, taken from the order lines marked in the
// selection (one line per run of rows of one order line, one application row per marked row), each
// line completed from its article (ledger account, VAT, internal tax, price with VAT for a supplier
// that does not itemise it); the checks and keys while editing; the perceptions and the totals.
#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "documents/GrabacionComprobante.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/ImputacionesAjuste.h"
#include "vouchers/PercepcionesIIBB.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

// Reads the cell's value as a number through NumeroTexto, so the checks and sums of this file can
// compare and add it.
double celda(const ui::Grid& g, int fila, int col) {
    return NumeroTexto(g.value(fila, col));
}

}  // namespace

// Two flags keep the handlers from calling each other. RecalculoHabilitado is off while the
// program writes several cells that would each recompute the totals; ControlCeldaActivo is off
// while a cell check runs. The handlers hold `this`, so the form must outlive its grids' events.
void MFRMComprasFacturacionRenglonPedido::conectarGrillas() {
    ui::Grid& g = FSPRFacturaRenglon;
    g.onGridChange = [this](int, int) {
        if (RecalculoHabilitado) CalcularTotales();
    };
    g.onGotFocus = [this] {
        ui::Grid& r = FSPRFacturaRenglon;
        // The account of a settlement or an internal voucher is the user's to choose.
        if (FacturaLiquidacionCtaOrden || FacturaInterna)
            r.setLock(ui::Block::cols(RenColImputacion, RenColImputacion), false);
        r.setActiveCell(r.activeRow(), r.activeCol());
    };
    g.onLeaveCell = [this](int col, int fila, int, int, bool& cancel) {
        // Cells are checked only on a new voucher, not while the form is closing, and not from
        // inside another check.
        if (LOC_Modo != "A" || saliendo() || !ControlCeldaActivo || fila < 1) return;
        // The message box or the account lookup can move the focus and raise this event again. The
        // flag goes back on at the end of the handler, so no return may be placed in between.
        ControlCeldaActivo = false;
        const ui::Grid& r = FSPRFacturaRenglon;
        if (col == RenColCantidad) {
            const double cantidad = celda(r, fila, RenColCantidad),
                         pendiente = celda(r, fila, RenColPendiente);
            // With 10 pending, 10 is accepted while 0 and 11 are refused. With nothing pending, as
            // on a line added by hand, there is no upper limit and 0 passes here;
            // Correcto_FSPRFacturaRenglon stops it later.
            if (cantidad < 0 || (pendiente > 0 && (cantidad == 0 || cantidad > pendiente))) {
                mensaje("Cantidad a Facturar debe ser Mayor que 0 y Menor o Igual a Pendiente de Facturar");
                cancel = true;
            }
        } else if ((col == RenColPrecio || col == RenColImporte) && celda(r, fila, col) == 0) {
            mensaje("Se debe Ingresar un Valor");
            cancel = true;
        } else if (col == RenColImputacion) {
            // The account typed: coded, looked up (the chart's lookup when missing) and refused for the
            // bank, cash, current-account, tax, automatic and rejected-cheque classes.
            cancel = forms::ConManejoError(host(), true, [&] {
                return ValidarCuentaImputacion(s_, *this, FSPRFacturaRenglon, fila,
                                               r.text(fila, RenColImputacion), s_.GLO_CodigoComprobante,
                                               RenColImputacion, 0);
            });
        }
        ControlCeldaActivo = true;
    };
    g.onKeyDown = [this](int& tecla, int) { FSPRFacturaRenglon_KeyDown(tecla); };
    g.onRightClick = [this](int, int, int, int, int) { Agrega_Concepto_Facturacion(); };
    // The focus cannot leave the grid while a line is wrong, except when the form is closing.
    g.onValidate = [this](bool& cancel) {
        if (!saliendo() && ValidarRenglonesFactura()) cancel = true;
    };
    ui::Grid& a = FSPRFacturaAplicacion;
    a.onGotFocus = [this] {
        ui::Grid& x = FSPRFacturaAplicacion;
        x.setActiveCell(x.activeRow(), x.activeCol());
    };
    a.onGridChange = [this](int, int) {
        if (!RecalculoHabilitado) return;
        // AcumularAplicaciones writes into the line grid, whose own change event would recompute
        // the totals cell by cell; with the flag off they are computed once, after all quantities
        // are in place.
        RecalculoHabilitado = false;
        AcumularAplicaciones();
        CalcularTotales();
        RecalculoHabilitado = true;
    };
    a.onLeaveCell = [this](int col, int fila, int nc, int nf, bool& cancel) {
        FSPRFacturaAplicacion_LeaveCell(col, fila, nc, nf, cancel);
    };
    a.onKeyDown = [this](int& tecla, int) { FSPRFacturaAplicacion_KeyDown(tecla); };
    ui::Grid& p = FSPRPercepciones;
    // The perceptions by jurisdiction are added into the FPDSPercIIBB box, whose change handler
    // then brings the sum into the voucher's total.
    p.onGridChange = [this](int, int) {
        double suma = 0;
        for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
            suma += celda(FSPRPercepciones, fila, ComPercImporte);
        mostrarImporte(FPDSPercIIBB, suma);
    };
    // The perceptions grid is visible only while it is in use: the button shows it and gives it
    // the focus, and losing the focus hides it.
    p.onLostFocus = [this] { FSPRPercepciones.setVisible(false); };
    p.onKeyDown = [this](int& tecla, int) { FSPRPercepciones_KeyDown(tecla); };
    const auto mostrarPercepciones = [this] {
        FSPRPercepciones.setVisible(true);
        FSPRPercepciones.setFocus();
    };
    SCMDPercIIBB.onGotFocus = mostrarPercepciones;
    SCMDPercIIBB.onClick = mostrarPercepciones;
    // FPDSTotal is left out of this list on purpose of the rule that it is a result:
    // CalcularTotalComprobante writes it, and a handler on it would call itself.
    for (ui::DecimalBox* d :
         {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB, &FPDSImpuestosInternos})
        d->onChange = [this] { CalcularTotalComprobante(); };
}

db::RecordSet MFRMComprasFacturacionRenglonPedido::leerArticulo(const std::string& rubro,
                                                                std::int32_t articulo) {
    // The rubro is bound twice, as rubro and as subrubro. A missing article gives an empty set, so
    // callers test eof before reading it.
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT * FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(articulo)});
    return rs;
}

// Rebuilds both grids from the rows marked in the calling form. False means that a line could not
// be completed: the work stops there and the rows built so far remain.
bool MFRMComprasFacturacionRenglonPedido::InicializarGrilla() {
    ui::Grid& g = FSPRFacturaRenglon;
    ui::Grid& a = FSPRFacturaAplicacion;
    // The cells are written by the program: no cell check or recalculation runs on them meanwhile.
    g.setEventsPaused(true);
    a.setEventsPaused(true);
    // The previous value is kept and put back at the end, instead of simply switching the check
    // on, so a caller that had it off finds it off.
    const bool control = ControlCeldaActivo;
    ControlCeldaActivo = false;
    g.setMaxRows(0);
    a.setMaxRows(0);
    // When the caller has no such grid the pointer is null: the loop below has nothing to go
    // through, both grids stay empty and the result is True.
    const LlamadorFacturacion llamador(ObjetoLlamador);
    const ui::Grid* seleccion = llamador.grilla("FSPRPedidosRenglon");
    const bool credito = s_.GLO_ClaseMovimiento == 2;
    bool listo = true;
    std::string anterior;
    // Marked rows of order lines A, A and B give two lines and three application rows. The
    // comparison is with the previous marked row only, so rows of one order line must stand
    // together to share a line.
    for (int i : seleccion ? documents::FilasMarcadas(*seleccion) : std::vector<int>{}) {
        const std::string pedido = seleccion->value(i, documents::colpedido::ColPedido);
        if (pedido != anterior) {
            anterior = pedido;
            g.setMaxRows(g.maxRows() + 1);
            const int fila = g.maxRows();
            // The order of ColumnasRenglonSeleccion matters: each cell is completed as soon as it
            // is written. The rubro has to be there before the article is looked up, and the
            // article before the price and cost that depend on it.
            for (const auto& [origen, destino] : ColumnasRenglonSeleccion) {
                g.setText(fila, destino, seleccion->value(i, origen));
                // InicializarCeldaGrilla takes no arguments and works on the active cell, so it
                // has to be moved along with each write.
                g.setActiveCell(fila, destino);
                if (!InicializarCeldaGrilla()) {
                    listo = false;
                    break;
                }
            }
        }
        // The break above leaves only the loop over columns; this one ends the load before an
        // application row is added for the failed line.
        if (!listo) break;
        // A credit note takes back what was received: its quantities show as positive.
        AgregarFilaAplicacion(*seleccion, i, a, credito);
    }
    // celdaPrecio left the quantity of each line at 0; it is the application rows that supply it,
    // once they are all present.
    if (listo) AcumularAplicaciones();
    g.setEventsPaused(false);
    a.setEventsPaused(false);
    ControlCeldaActivo = control;
    return listo;
}

// Chooses by the active column. Only the article can refuse the line; price and cost just fill in
// cells, and other columns need nothing more.
bool MFRMComprasFacturacionRenglonPedido::InicializarCeldaGrilla() {
    const ui::Grid& g = FSPRFacturaRenglon;
    switch (g.activeCol()) {
        case RenColArticulo:
            return celdaArticulo(g.activeRow());
        case RenColPrecioPedido:
            celdaPrecio(g.activeRow());
            return true;
        case RenColCostoMoneda:
        case RenColListaCosto:
            celdaCosto(g.activeRow(), g.activeCol() == RenColListaCosto);
            return true;
        default:
            return true;
    }
}

// The line's ledger account: the article's purchase one (its sales one on a sales book), else its
// rubro's; False after the message when neither is loaded.
bool MFRMComprasFacturacionRenglonPedido::imputacionArticulo(int fila, const db::RecordSet& art) {
    ui::Grid& g = FSPRFacturaRenglon;
    // The session's VAT book decides the side: "V" takes the sales account, another value the
    // purchase one.
    const bool ventas = s_.GLO_SubdiarioIva == "V";
    std::string cuenta = texto(art[ventas ? "ART_IMPUTACIONVENTA" : "ART_IMPUTACIONCOMPRA"]);
    if (cuenta.empty()) {
        db::RecordSet rubro;
        // Whichever column is chosen comes back under the name CUENTA, so one read serves both.
        // The column name is one of two literals; the rubro's code is bound.
        s_.GLO_SQLADO.GetRS(rubro, s_.GLO_ConexionADO,
                            std::string("SELECT ") +
                                (ventas ? "RUB_IMPUTACIONVENTA" : "RUB_IMPUTACIONCOMPRA") +
                                " AS CUENTA FROM RUBROARTICULO WHERE RUB_CODIGO = ?",
                            {art["ART_RUBRO"]});
        cuenta = rubro.eof() ? std::string() : texto(rubro["CUENTA"]);
    }
    if (cuenta.empty()) {
        // The cell gets "0" as a visible mark of the missing account before the line is refused.
        g.setText(fila, RenColImputacion, "0");
        mensaje("Imputación Pendiente de Cargar en Tabla Rubros");
        return false;
    }
    const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    g.setText(fila, RenColImputacion, business::FormatearCuentaContable(formato, cuenta, true));
    return true;
}

bool MFRMComprasFacturacionRenglonPedido::celdaArticulo(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    // The article stays in LOC_RsArticulo, because celdaPrecio and celdaCosto read it when the
    // later columns of the same line are written.
    LOC_RsArticulo = leerArticulo(os::Trim(g.text(fila, RenColRubro)),
                                  static_cast<std::int32_t>(celda(g, fila, RenColArticulo)));
    const db::RecordSet& art = LOC_RsArticulo;
    if (art.eof()) {
        mensaje("Articulo Inexistente");
        return false;
    }
    g.setText(fila, ComColTipoBien, texto(art["ART_BIENDECAMBIO"]));
    if (!imputacionArticulo(fila, art)) return false;
    // Both rates start at 0, so an article without a rate code or an internal voucher ends with
    // zeros and not with empty cells.
    g.setText(fila, RenColTasaIva, "0");
    g.setText(fila, RenColTasaAcrecentamiento, "0");
    const auto tasa = static_cast<std::int16_t>(art["ART_TASAIVA"].toInt32Or(0));
    // The VAT increase is not requested for lines that come from an order;
    // InicializoConceptoFacturacion does request it.
    if (!FacturaInterna && tasa > 0 && !tasasIva(fila, tasa, false)) return false;
    return impuestoInterno(fila, art, s_.GLO_SubdiarioIva == "V" ? "AIM_IMPUTACION" : "AIM_IMPUTACIONCOMPRA");
}

// The line's VAT rate of the article's rate code (with the increase rate of the supplier's situations 1
// and 5 when `acrecentamiento`) and the supplier's VAT perception rate for situation 0; False after the
// message when the code is not in the tax table.
bool MFRMComprasFacturacionRenglonPedido::tasasIva(int fila, std::int16_t tasa, bool acrecentamiento) {
    ui::Grid& g = FSPRFacturaRenglon;
    db::RecordSet iva;
    // A refused code and an accepted one without a row are handled alike.
    if (!business::ValidarImpuesto(s_, 1, tasa, "L", LOC_Modo, iva) || iva.eof()) {
        mensaje("Código Impuesto IVA Inexistente en Tabla");
        return false;
    }
    g.setText(fila, RenColTasaIva, texto(iva["ITO_PORCENTAJE"]));
    // With no supplier loaded or a null situation the value is -1, which matches none of the
    // situations tested below.
    const std::int32_t situacion = RsCuenta.eof() ? -1 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(-1);
    if (acrecentamiento && (situacion == 1 || situacion == 5))
        g.setText(fila, RenColTasaAcrecentamiento, texto(iva["ITO_TASAADICIONAL"]));
    // Other situations leave the perception cell as it was.
    if (situacion == 0) g.setText(fila, RenColTasaPercepcionIva, DosDecimales(TasaPercepcionIVA));
    return true;
}

// The article's internal tax per unit and its account (`columna` of ARTICULOSIMPUESTOS); False after the
// message when the account is missing.
bool MFRMComprasFacturacionRenglonPedido::impuestoInterno(int fila, const db::RecordSet& art,
                                                          const char* columna) {
    ui::Grid& g = FSPRFacturaRenglon;
    // Zero is written first, so an article without internal tax keeps it.
    g.setText(fila, RenColImpuestoInterno, "0");
    db::RecordSet imp;
    s_.GLO_SQLADO.GetRS(
        imp, s_.GLO_ConexionADO,
        "SELECT AIM_VALOR, AIM_IMPUTACION, AIM_IMPUTACIONCOMPRA FROM ARTICULOSIMPUESTOS WHERE "
        "AIM_IMPUESTO = 10 AND AIM_RUBRO = ? AND AIM_SUBRUBRO = ? AND AIM_ARTICULO = ?",
        {art["ART_RUBRO"], art["ART_RUBRO"], art["ART_ARTICULO"]});
    // Having no internal tax is a normal case, not a failure, and needs no account.
    if (imp.eof()) return true;
    g.setText(fila, RenColImpuestoInterno, texto(imp["AIM_VALOR"]));
    // `columna` has to be one of the two account columns selected above.
    const std::string cuenta = texto(imp[columna]);
    if (cuenta.empty()) {
        g.setText(fila, RenColImputacionImpuestoInterno, "0");
        mensaje("Imputación Pendiente de Cargar en Tabla Impuestos de Articulos: " +
                texto(art["ART_DESCRIPCION"]));
        return false;
    }
    const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    g.setText(fila, RenColImputacionImpuestoInterno,
              business::FormatearCuentaContable(formato, cuenta, true));
    return true;
}

// A row is added first, filled from the article picked in another form, and taken out again if
// anything fails. Reached by F9 and by a right click on the line grid.
void MFRMComprasFacturacionRenglonPedido::Agrega_Concepto_Facturacion() {
    ui::Grid& g = FSPRFacturaRenglon;
    // GLO_CantidadRenglones is the upper limit: with a limit of 20, the twentieth line is accepted
    // and the next one refused.
    if (g.maxRows() >= s_.GLO_CantidadRenglones) {
        mensaje("Se ha completado la capacidad de renglones del Comprobante");
        return;
    }
    g.setMaxRows(g.maxRows() + 1);
    const int fila = g.maxRows();
    // The picker hands its choice back through these session fields. They are cleared first so
    // that an article from an earlier use cannot be taken for the present choice.
    s_.GLO_Modo = "S";
    s_.GLO_RubroElegido.clear();
    s_.GLO_ArticuloElegido = 0;
    forms::Apertura a{s_, "MFRMGrillaConceptoFacturacion"};
    a.llamador = this;
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"compraventa", db::Value("C")},
                     {"FacturacionExplotacion", db::Value("C")}};
    const bool abierta = forms::AbrirFormularioOAvisar(a);
    // The session's mode was lent to the picker and goes back right after it closes, before the
    // line is completed and whether or not it opened.
    s_.GLO_Modo = LOC_Modo;
    const bool listo =
        abierta && forms::ConManejoError(host(), false, [&] {
            return InicializoConceptoFacturacion(s_.GLO_RubroElegido, s_.GLO_ArticuloElegido, fila);
        });
    if (!listo) {
        // Deleting a row and lowering the row count go together, as in the other deletions of this
        // file.
        g.deleteRow(fila);
        g.setMaxRows(g.maxRows() - 1);
    }
    // The grid is empty if the row withdrawn was its only one. Otherwise the cursor goes to the
    // last line's quantity, even when no line was added.
    if (g.maxRows() == 0) return;
    g.setActiveCell(g.maxRows(), RenColCantidad);
    ActualizarCambiosRenglones(g.maxRows());
}

bool MFRMComprasFacturacionRenglonPedido::InicializoConceptoFacturacion(const std::string& rubro,
                                                                        std::int32_t articulo, int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    // On this line the quantity is typed, since there are no application rows to supply it.
    g.setLock(ui::Block::cell(fila, RenColCantidad), false);
    // The line belongs to no order, so its key gets fixed marks and zeros in place of a real one.
    // The pending quantity of 0 also tells the cell check that there is no upper limit.
    for (const auto& [col, valor] : {std::pair{RenColPedidoTipo, "XX"}, std::pair{RenColPedidoCodigo, "XX"},
                                     std::pair{RenColPedidoLetra, "X"}})
        g.setText(fila, col, valor);
    for (int col : {RenColPedidoSucursal, RenColPedidoNumero, RenColPedidoRenglon, RenColPendiente,
                    RenColCostoMoneda, RenColListaCosto, RenColTasaCosto, RenColUenVendedor, RenColVendedor})
        g.setText(fila, col, "0");
    g.setText(fila, RenColFechaPedido, FPDTFecha.text());
    g.setText(fila, RenColRubro, rubro);
    g.setText(fila, RenColArticulo, std::to_string(articulo));
    LOC_RsArticulo = leerArticulo(rubro, articulo);
    const db::RecordSet& art = LOC_RsArticulo;
    if (art.eof()) {
        mensaje("Articulo Inexistente");
        return false;
    }
    g.setText(fila, ComColTipoBien, texto(art["ART_BIENDECAMBIO"]));
    g.setText(fila, RenColDescripcion, texto(art["ART_DESCRIPCION"]));
    if (!imputacionArticulo(fila, art)) return false;
    g.setText(fila, RenColTasaIva, "0");
    g.setText(fila, RenColTasaAcrecentamiento, "0");
    const auto tasa = static_cast<std::int16_t>(art["ART_TASAIVA"].toInt32Or(0));
    const std::int32_t situacion = RsCuenta.eof() ? -1 : RsCuenta["MAE_SITUACIONIVA"].toInt32Or(-1);
    // Situation 3 carries no VAT, so its rates stay at 0. Here the increase is requested, and
    // tasasIva applies it for situations 1 and 5.
    if (situacion != 3 && tasa > 0 && !tasasIva(fila, tasa, true)) return false;
    g.setText(fila, RenColCantidad, "1");
    double precio = art["ART_PRECIOCOMPRA"].toDoubleOr(0);
    // For a supplier that does not itemise VAT, a price of 100 at 21 becomes 121. When the rate
    // was left at 0 the factor is 1 and the price does not change.
    if (!DiscriminaIVA && tasa > 0) precio *= 1 + celda(g, fila, RenColTasaIva) / 100;
    g.setText(fila, RenColPrecioPedido, CuatroDecimales(precio));
    // A barter purchase posts its internal tax to the purchase account when the installation says so.
    const bool canje =
        s_.GLO_ImputaCanjeCompra == "S" &&
        (s_.GLO_CodigoComprobante == "FK" || s_.GLO_ClaseMovimiento == 117 || s_.GLO_ClaseMovimiento == 119);
    if (!impuestoInterno(fila, art, canje ? "AIM_IMPUTACIONCOMPRA" : "AIM_IMPUTACION")) return false;
    g.setText(fila, RenColMonedaPedido, texto(art["ART_MONEDA"]));
    // The amounts of the line are formulas, so they follow the quantity of 1 and the price when
    // the user changes them.
    celdaFormulas(fila);
    return true;
}

// The cost of a sales order's line recorded as a purchase ("LQCOV", "NCCOV"): an article costed by list
// whose cost (or list) came empty takes the list in force; none only warns.
void MFRMComprasFacturacionRenglonPedido::celdaCosto(int fila, bool celdaLista) {
    const std::string& emitir = s_.GLO_CodigoComprobanteEmitir;
    const db::RecordSet& art = LOC_RsArticulo;
    if ((emitir != "LQCOV" && emitir != "NCCOV") || art.eof()) return;
    ui::Grid& g = FSPRFacturaRenglon;
    // The method runs for the cost cell and again for the list cell of the same line; the cost
    // currency is set on the first of them only.
    if (!celdaLista) g.setText(fila, RenColMonedaCosto, texto(art["ART_MONEDA"]));
    // A value already brought by the order is respected, and an article without a cost list has
    // nothing to look up.
    if (celda(g, fila, celdaLista ? RenColListaCosto : RenColCostoMoneda) != 0 ||
        art["ART_LISTACOSTO"].toInt32Or(0) == 0)
        return;
    const std::string rubro = os::Trim(g.text(fila, RenColRubro));
    const auto articulo = static_cast<std::int32_t>(celda(g, fila, RenColArticulo));
    if (LeerCostoLista(s_, g, fila, rubro, rubro, articulo,
                       static_cast<std::int16_t>(art["ART_MONEDA"].toInt32Or(0)), true))
        return;
    std::string r = rubro;
    // The rubro is brought to two characters for the message: "7" becomes "7 ", and article 345
    // then shows as "7 -000345".
    r.resize(2, ' ');
    mensaje(" Articulo no presente en Lista de Costo: " + r + "-" + documents::ConCeros(articulo, 6));
}

// The order price, with the VAT and its increase inside for a supplier that does not itemise VAT.
void MFRMComprasFacturacionRenglonPedido::celdaPrecio(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    // The quantity starts at 0 and is filled by AcumularAplicaciones at the end of the load.
    g.setText(fila, RenColCantidad, "0");
    celdaFormulas(fila);
    // The price stays as ordered when VAT is itemised, when the article is not loaded or when it
    // has no rate code.
    if (DiscriminaIVA || LOC_RsArticulo.eof() || LOC_RsArticulo["ART_TASAIVA"].toInt32Or(0) <= 0) return;
    const double tasa = celda(g, fila, RenColTasaIva),
                 acrecentamiento = celda(g, fila, RenColTasaAcrecentamiento);
    const double precio = celda(g, fila, RenColPrecioPedido);
    // A price of 100 at 21 gives 121, and an increase rate of 50 multiplies that by 1.105, giving
    // 133.705. celdaArticulo leaves the increase at 0 for order lines, so the last factor is then
    // 1.
    g.setText(fila, RenColPrecioPedido,
              CuatroDecimales(precio * (1 + tasa / 100) * (1 + tasa / 100 * acrecentamiento / 100)));
}

// The line's cell formulas, by the supplier's VAT rule.
void MFRMComprasFacturacionRenglonPedido::celdaFormulas(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    g.setFormula(fila, RenColPrecio, FormulaPrecio);
    g.setFormula(fila, RenColImporte, FormulaImporte);
    if (DiscriminaIVA) g.setFormula(fila, RenColIva, "ROUND(I#*R#/100,2)");
    g.setFormula(fila, RenColPercepcionIva, FormulaPercepcionIva);
    g.setFormula(fila, RenColImporteImpuestoInterno, FormulaImpuestoInterno);
    g.setFormula(fila, RenColCosto, FormulaCosto);
}

void MFRMComprasFacturacionRenglonPedido::InicializarFormulas() {
    // The formulas are put into each line as it is built (celdaPrecio), by the supplier's VAT rule.
}

void MFRMComprasFacturacionRenglonPedido::CargarPercepcionesIIBB() {
    const int filas = CargarFilasPercepcionesCompra(s_, s_.GLO_DocContable, FSPRPercepciones);
    // Several jurisdictions are typed in the grid; a single one in the field.
    SCMDPercIIBB.setEnabled(filas >= 2);
    // The condition mirrors the button above: with two or more jurisdictions the amount can only
    // come from the grid, whose sum would overwrite a typed one.
    bloquear(FPDSPercIIBB, filas >= 2);
}

void MFRMComprasFacturacionRenglonPedido::AcumularAplicaciones() {
    // Lines and application rows are paired by the order column of each grid, so both must hold
    // the same text for one order line.
    AcumularAplicacionesGrillas(FSPRFacturaRenglon, FSPRFacturaAplicacion, RenColPedido, RenColPendiente,
                                RenColCantidad, AplColPedido, AplColPendiente, AplColCantidad);
}

void MFRMComprasFacturacionRenglonPedido::BorrarAplicacionesPedido(const std::string& pedido) {
    ui::Grid& a = FSPRFacturaAplicacion;
    // Goes from the last row up, because a deletion moves the following rows: with matches in rows
    // 2 and 3, going down would delete row 2 and then skip the one that took its place.
    for (int fila = a.maxRows(); fila >= 1; --fila)
        if (a.text(fila, AplColPedido) == pedido) {
            a.deleteRow(fila);
            a.setMaxRows(a.maxRows() - 1);
        }
}

// Passes the voucher's currency, rate and date to the lines from `fila`, then computes the totals
// once. An empty grid is left alone.
void MFRMComprasFacturacionRenglonPedido::ActualizarCambiosRenglones(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    if (g.maxRows() == 0) return;
    // The rates are written without the change events recomputing on each cell.
    RecalculoHabilitado = false;
    ActualizarCambiosGrilla(s_, g, fila, contextoMonedas().monedaPesos, monedaNota(),
                            FPDSCotizacionDolar.value(), fechaNota());
    RecalculoHabilitado = true;
    CalcularTotales();
}

// Recomputes the voucher from its lines. It runs after a change in the line grid, so what it
// resets has to be typed again once the lines change.
void MFRMComprasFacturacionRenglonPedido::CalcularTotales() {
    const ui::Grid& g = FSPRFacturaRenglon;
    // Summed as currency, so that a long voucher adds its cents exactly.
    db::Currency subtotal, iva, internos;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        subtotal = subtotal + db::Currency::fromDouble(celda(g, fila, RenColImporte));
        iva = iva + db::Currency::fromDouble(celda(g, fila, RenColIva));
        internos = internos + db::Currency::fromDouble(celda(g, fila, RenColImporteImpuestoInterno));
    }
    mostrarImporte(FPDSSubtotal, subtotal.toDouble());
    // When VAT is not itemised the box is not touched.
    if (DiscriminaIVA) mostrarImporte(FPDSIVA, iva.toDouble());
    // Increase and perceptions do not come from the sums above and go back to 0; they are to be
    // entered when the lines are settled.
    for (ui::DecimalBox* d : {&FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB}) mostrarImporte(*d, 0);
    mostrarImporte(FPDSImpuestosInternos, internos.toDouble());
    // The internal tax total can be corrected by hand only when the lines carry some.
    bloquear(FPDSImpuestosInternos, internos.toDouble() <= 0);
    mostrarImporte(FPDSTotal, 0);
    CalcularTotalComprobante();
}

// Adds up the boxes of a new voucher, whether the lines or the user filled them; a stored voucher
// keeps its own total.
void MFRMComprasFacturacionRenglonPedido::CalcularTotalComprobante() {
    if (LOC_Modo != "A") return;
    db::Currency total = db::Currency::fromDouble(importeCampo(FPDSSubtotal)) +
                         db::Currency::fromDouble(importeCampo(FPDSImpuestosInternos));
    // With 1000 of subtotal, 210 of VAT and 30 of perceptions the total is 1240. Without itemised
    // VAT only subtotal and internal taxes count, since the price already includes the tax.
    if (DiscriminaIVA)
        for (const ui::DecimalBox* d : {&FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB})
            total = total + db::Currency::fromDouble(importeCampo(*d));
    mostrarImporte(FPDSTotal, total.toDouble());
}

// Leaves in `error` the letter of the first problem found: "I" no lines, "P" price, "C" quantity,
// "B" account. Rows are taken from the top, and within a row the price is looked at first.
bool MFRMComprasFacturacionRenglonPedido::Correcto_FSPRFacturaRenglon(std::string& error) {
    const ui::Grid& g = FSPRFacturaRenglon;
    error.clear();
    if (g.maxRows() == 0) {
        error = "I";
        return false;
    }
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        // Only one letter is set per row, and the account is not demanded from a settlement. A
        // negative price passes this test, which looks for zero alone.
        if (celda(g, fila, RenColPrecio) == 0)
            error = "P";
        else if (celda(g, fila, RenColCantidad) <= 0)
            error = "C";
        else if (!FacturaLiquidacionCtaOrden && os::Trim(g.text(fila, RenColImputacion)).empty())
            error = "B";
        if (!error.empty()) return false;
    }
    return true;
}

// True means that there is an error and its message has been shown; callers treat it as a reason
// to stop.
bool MFRMComprasFacturacionRenglonPedido::ValidarRenglonesFactura() {
    if (Correcto_FSPRFacturaRenglon(LOC_ErrorRenglon)) return false;
    // The last text stands for "B", the one letter not compared by name; a new letter in
    // Correcto_FSPRFacturaRenglon needs its own case here.
    const char* texto = LOC_ErrorRenglon == "P" ? "Falta Ingresar Precio Unitario"
                        : LOC_ErrorRenglon == "I"
                            ? "Falta Ingresar Item correspondiente al Concepto de Facturación"
                        : LOC_ErrorRenglon == "C" ? "Valor Cantidad Invalido"
                                                  : "Falta Ingresar Imputación Contable";
    mensaje(texto);
    return true;
}

void MFRMComprasFacturacionRenglonPedido::FSPRFacturaRenglon_KeyDown(int& tecla) {
    if (LOC_Modo != "A") return;
    ui::Grid& g = FSPRFacturaRenglon;
    if (tecla == ui::keys::Delete) {
        const int fila = g.activeRow();
        // The last remaining line cannot be deleted, so the voucher does not lose its only line
        // this way.
        if (g.maxRows() > 1 && fila >= 1 && fila <= g.maxRows()) {
            // Read before the row is deleted: afterwards the same row number belongs to the next
            // line.
            const std::string pedido = g.text(fila, RenColPedido);
            g.deleteRow(fila);
            g.setMaxRows(g.maxRows() - 1);
            // A local copy of the Return key is passed, so the Delete being handled in `tecla` is
            // not altered.
            int enter = ui::keys::Return;
            data::ConvertirEnterEnTab(*this, enter);
            // The applications of the deleted line go with it; otherwise the saved record would
            // still carry them for an order line that is not invoiced.
            BorrarAplicacionesPedido(pedido);
        }
        CalcularTotales();
    } else if (tecla == ui::keys::F9) {
        // Setting the key to 0 marks it as handled.
        tecla = 0;
        Agrega_Concepto_Facturacion();
    } else if (tecla == ui::keys::F12) {
        tecla = 0;
        // Leaves the lines for the amounts only when they are right. The focus goes to the first
        // box that can be typed in: the subtotal, then the VAT, and otherwise the observations.
        if (ValidarRenglonesFactura()) return;
        if (!FPDSSubtotal.readOnly())
            FPDSSubtotal.setFocus();
        else if (!FPDSIVA.readOnly() && FPDSIVA.enabled())
            FPDSIVA.setFocus();
        else
            FPMEObservaciones.setFocus();
    }
}

void MFRMComprasFacturacionRenglonPedido::FSPRFacturaAplicacion_LeaveCell(int col, int fila, int, int,
                                                                          bool& cancel) {
    // Only the quantity column is checked, under the same conditions as the cells of the line
    // grid.
    if (LOC_Modo != "A" || saliendo() || !ControlCeldaActivo || col != AplColCantidad || fila < 1) return;
    // Off while the message is shown, for the same reason as in the line grid's check, and on
    // again at the end.
    ControlCeldaActivo = false;
    const ui::Grid& a = FSPRFacturaAplicacion;
    const double cantidad = celda(a, fila, AplColCantidad), pendiente = celda(a, fila, AplColPendiente);
    const bool valida = CantidadAplicacionValida(cantidad, pendiente);
    if (!valida) {
        mensaje("Cantidad a Facturar debe ser Mayor que 0 y Menor o Igual a Pendiente de Facturar");
        cancel = true;
    }
    // A quantity beyond what is pending keeps the voucher from being saved until it is mended.
    SCMDGrabar.setEnabled(valida);
    ControlCeldaActivo = true;
}

void MFRMComprasFacturacionRenglonPedido::FSPRFacturaAplicacion_KeyDown(int& tecla) {
    if (LOC_Modo != "A" || tecla != ui::keys::Delete) return;
    BorrarFilaAplicacion(*this, FSPRFacturaAplicacion);
    // The line grid is rewritten from the remaining rows with its recalculation off, and the
    // totals are then computed once.
    RecalculoHabilitado = false;
    AcumularAplicaciones();
    RecalculoHabilitado = true;
    CalcularTotales();
}

}  // namespace vouchers
