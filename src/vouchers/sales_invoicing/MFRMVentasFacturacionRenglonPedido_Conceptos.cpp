// Billing-concept lines (an article of the catalogue invoiced with no order behind it): typed with
// F9, the membership fee of batch invoicing, the bonus of a voucher "FS", and the lines of a voucher
// AFIP already authorised, reproduced from the AFIP control's grids; and the batch path itself.
#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/VencimientosAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cstdlib>
#include <set>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

// The VAT rate code and percentage of an AFIP VAT id (3 0 %, 4 10.5 %, 5 21 %; any other 99).
std::pair<std::int16_t, double> tasaAFIP(int id) {
    if (id == 3) return {0, 0};
    if (id == 4) return {2, 10.5};
    if (id == 5) return {1, 21};
    // Code 99 comes with 0 %, so an id outside the three leaves the price as it is in
    // conceptoAFIP: it passes the >= 1 test there, but the factor is 1 + 0 / 100. The same 99
    // makes the message about several rates print the raw id instead of a percentage.
    return {99, 0};
}

}  // namespace

// Gives nullptr both when there is no calling form and when the control found is not a grid, so
// each result has to be tested before use.
const ui::Grid* LlamadorFacturacion::grilla(const std::string& control) const {
    return llamador_ ? dynamic_cast<const ui::Grid*>(llamador_->findControl(control)) : nullptr;
}

// The button pressed goes to the session's GLO_RespuestaMsg, replacing the answer to an earlier
// message.
void MFRMVentasFacturacionRenglonPedido::mensaje(const std::string& texto) {
    s_.GLO_RespuestaMsg =
        db::Value(static_cast<std::int32_t>(host().msgBox(texto, ui::msg::Exclamation, kAtencion)));
}

// The row must already exist. On false it may be left half filled, so AgregaConcepto and
// FacturarEnLote take it out again. fila itself is not changed here.
bool MFRMVentasFacturacionRenglonPedido::InicializoConceptoFacturacion(const std::string& rubro,
                                                                       std::int32_t articulo, int& fila) {
    return forms::ConManejoError(host(), false, [&] { return conceptoFacturacion(rubro, articulo, fila); });
}

bool MFRMVentasFacturacionRenglonPedido::conceptoFacturacion(const std::string& rubro, std::int32_t articulo,
                                                             int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    g.setActiveCell(fila, RenColCantidad);
    // The lock on the quantity is read as a mark elsewhere: the bonus in conceptoTipeado adds up
    // only rows whose quantity is locked. A concept line starts unlocked and so stays out of that
    // base.
    g.setLock(ui::Block::cell(fila, RenColCantidad), false);
    g.setText(fila, RenColPedidoTipo, "XX");
    g.setText(fila, RenColPedidoCodigo, "XX");
    g.setText(fila, RenColPedidoLetra, "X");
    for (int c : {RenColPedidoSucursal, RenColPedidoNumero, RenColPedidoRenglon, RenColPendiente,
                  RenColCostoMoneda, RenColListaCosto, RenColTasaCosto, RenColPrecioInteres,
                  RenColPrecioFlete, RenColUenVendedor, RenColVendedor})
        g.setText(fila, c, "0");
    g.setText(fila, RenColFechaPedido, fechaNota().ddmmyyyy());
    g.setText(fila, ColRubro, rubro);
    g.setText(fila, ColArticulo, std::to_string(articulo));
    db::RecordSet art;
    // The rubro is bound twice because a concept has the same code as rubro and subrubro: "VS"
    // with article 3 is looked up as VS / VS / 3. An article under any other subrubro is not
    // found.
    s_.GLO_SQLADO.GetRS(
        art, s_.GLO_ConexionADO,
        "SELECT * FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(articulo)});
    if (art.eof()) {
        mensaje("Articulo Inexistente");
        return false;
    }
    g.setText(fila, RenColDescripcion, art["ART_DESCRIPCION"].toText());
    g.setText(fila, RenColTipoBien, texto(art["ART_BIENDECAMBIO"]));
    const std::string& tipoEmpresa = LOC_TipoEmpresa;
    const std::uint8_t clase = s_.GLO_ClaseMovimiento;
    // Chooses the side of the imputation, "C" or "V". Classes 117 and 119 give "C" unless the
    // company type is "C" or "T"; a voucher with ComprobanteCanje filled gives "C" for any class
    // while GLO_ImputaCanjeCompra is "S".
    const bool compra = (s_.GLO_ImputaCanjeCompra == "S" && !ComprobanteCanje.empty()) ||
                        ((clase == 117 || clase == 119) && tipoEmpresa != "C" && tipoEmpresa != "T");
    const std::string& codigo = s_.GLO_CodigoComprobante;
    // Has to run before the AFIP branch, which copies the row's RenColImputacion as the imputation
    // of the internal tax.
    if (!imputacionRenglon(fila, rubro, articulo, compra ? "C" : "V",
                           codigo == "CO" || codigo == "CU" ? "ORDEN" : "", ""))
        return false;
    const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    if (AltaxAFIP) {
        if (!conceptoAFIP(fila)) return false;
    } else if (!conceptoTipeado(fila, art, formato)) {
        return false;
    }
    // These three formulas serve both branches, so they wait until the branch has written the
    // order price and quantity. The tax formulas are set in conceptoTipeado alone, and a line from
    // AFIP keeps its tax amounts as plain figures.
    g.setFormula(fila, RenColPrecio, LOC_FormulaPrecio);
    g.setText(fila, RenColMonedaPedido, texto(art["ART_MONEDA"]));
    g.setFormula(fila, RenColImporte, LOC_FormulaImporte);
    g.setFormula(fila, RenColCosto, LOC_FormulaCosto);
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::conceptoTipeado(int fila, const db::RecordSet& art,
                                                         const business::FormatoCuenta& formato) {
    ui::Grid& g = FSPRFacturaRenglon;
    const auto tasa = static_cast<std::int16_t>(art["ART_TASAIVA"].toInt32Or(0));
    // CodigoTasaIVA belongs to the whole voucher, and 0 means no rate is fixed yet. After a first
    // line with code 1, an article with code 2 or 0 is refused; a first line with code 0 leaves
    // the rate open for the next one.
    if (CodigoTasaIVA != 0 && CodigoTasaIVA != tasa) {
        mensaje("Esta seleccionando renglones con diferente Tasa de IVA");
        return false;
    }
    if (CodigoTasaIVA == 0) CodigoTasaIVA = tasa;
    // Comes before the pricing below, which reads the percentage back from the row's
    // RenColTasaIva.
    if (!tasasIvaRenglon(fila, tasa)) return false;
    const std::string& codigo = s_.GLO_CodigoComprobante;
    double cantidad = 1;
    // An "FN" takes its quantity from the application grid, locked rows only: locked rows of 10
    // and 5 beside an unlocked 3 give 15, and no locked row gives 0.
    if (codigo == "FN") {
        cantidad = 0;
        for (int r = 1; r <= FSPRFacturaAplicacion.maxRows(); ++r)
            if (FSPRFacturaAplicacion.locked(r, AplColCantidad))
                cantidad += NumeroTexto(FSPRFacturaAplicacion.value(r, AplColCantidad));
    }
    g.setText(fila, RenColCantidad, std::to_string(cantidad));
    const double precioVenta = art["ART_PRECIOVENTA"].toDoubleOr(0);
    if (LOC_TipoEmpresa == "C" && codigo == "FS" && art["ART_ARTICULO"].toInt32Or(0) == 7) {
        // The bonus: the stated percentage off the order lines' prices.
        double base = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (r != fila && g.locked(r, RenColCantidad)) base += NumeroTexto(g.value(r, RenColPrecioPedido));
        // Here the article's sale price is a percentage, not an amount: with locked lines priced
        // 200 and 300 and a sale price of 10, the line gets -500 * 10 / 100 = -50.
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(-base * precioVenta / 100));
    } else if (!DiscriminaIVA && !FacturaInterno && tasa > 0) {
        g.setText(fila, RenColPrecioPedido,
                  CuatroDecimales(precioVenta * (1 + NumeroTexto(g.value(fila, RenColTasaIva)) / 100)));
    } else {
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(precioVenta));
    }
    // Zeroed first because the call below is skipped for an internal invoice of a company of type
    // "T", whose row would otherwise have nothing in these columns.
    g.setText(fila, RenColImpuestoInterno, "0");
    g.setText(fila, RenColImputacionImpuestoInterno, "0");
    if (!(LOC_TipoEmpresa == "T" && FacturaInterno) && !impuestoInternoRenglon(fila, art, false, formato))
        return false;
    g.setFormula(fila, RenColIva, LOC_FormulaIVA);
    g.setFormula(fila, RenColAcrecentamiento, LOC_FormulaAcrecIVA);
    g.setFormula(fila, RenColPercepcionIva, LOC_FormulaPercIVA);
    g.setFormula(fila, RenColImporteImpuestoInterno, LOC_FormulaImpInterno);
    return true;
}

// Reads the calling form's controls and pairs rows by position: invoice line n takes row n of the
// VAT grid, whose columns are id, base and VAT amount.
bool MFRMVentasFacturacionRenglonPedido::conceptoAFIP(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    const LlamadorFacturacion llamador(ObjetoLlamador);
    const ui::Grid* iva = llamador.grilla("FSPRDetalleIVA");
    const ui::Grid* tributos = llamador.grilla("FSPRDetalleTributo");
    const double exento = NumeroTexto(llamador.texto("FPDSImporteExento"));
    g.setText(fila, RenColCantidad, "1");
    if (iva && iva->maxRows() > 0) {
        // This form keeps one VAT rate per voucher: a voucher AFIP authorised with several cannot be
        // held under the first one's.
        std::set<int> ids;
        std::string lista;
        for (int r = 1; r <= iva->maxRows(); ++r) {
            const int id = std::atoi(os::Trim(iva->text(r, 1)).c_str());
            // A repeated id counts once, so two rows with id 5 are still one rate, while ids 5 and
            // 4 are refused with both rates named. The check precedes any change to CodigoTasaIVA,
            // so a refusal leaves the voucher's rate as it was.
            if (!ids.insert(id).second) continue;
            const auto [codigo, porcentaje] = tasaAFIP(id);
            lista += (lista.empty() ? "" : ", ") +
                     (codigo == 99 ? "id " + std::to_string(id) : DosDecimales(porcentaje) + " %");
        }
        if (ids.size() > 1) {
            mensaje("El comprobante autorizado en AFIP tiene más de una tasa de I.V.A. (" + lista +
                    "). Este formulario registra una sola tasa por comprobante: no se ingresa.");
            return false;
        }
        const auto [codigo, porcentaje] = tasaAFIP(std::atoi(os::Trim(iva->text(1, 1)).c_str()));
        CodigoTasaIVA = codigo;
        g.setText(fila, RenColTasaIva, DosDecimales(porcentaje));
        const int r = fila <= iva->maxRows() ? fila : 0;
        double precio = r > 0 ? NumeroTexto(iva->text(r, 2)) : 0;
        if (precio == 0) precio = exento;
        // AFIP's base is net, so a voucher that does not show VAT apart needs it added: 1000 at 21
        // % becomes 1210.
        if (CodigoTasaIVA >= 1 && !DiscriminaIVA && !FacturaInterno) precio *= 1 + porcentaje / 100;
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(precio));
        g.setText(fila, RenColIva, r > 0 ? iva->text(r, 3) : "0");
    } else {
        g.setText(fila, RenColPrecioPedido, CuatroDecimales(exento));
        CodigoTasaIVA = 0;
        g.setText(fila, RenColTasaIva, "0");
        g.setText(fila, RenColIva, "0");
    }
    // Reset ahead of the early return, so that a rate from an earlier voucher does not survive
    // when this one has no VAT perception.
    TasaPercepcionIVA = 0;
    if (!tributos) return true;
    // The columns are id, description, base, rate and amount. Id 1 is the VAT perception, 2 gross
    // income and 4 internal tax; rows with other ids are passed over.
    for (int r = 1; r <= tributos->maxRows(); ++r) {
        const int id = std::atoi(os::Trim(tributos->text(r, 1)).c_str());
        if (id == 1) {
            TasaPercepcionIVA = NumeroTexto(tributos->text(r, 4));
            g.setText(fila, RenColTasaPercepcionIva, tributos->text(r, 4));
            BasePercepcionIva = NumeroTexto(tributos->text(r, 3));
            g.setText(fila, RenColPercepcionIva, tributos->text(r, 5));
        } else if (id == 2) {
            if (LOC_TipoEmpresa == "C") {
                g.setText(fila, RenColImporteImpuestoInterno, tributos->text(r, 5));
                continue;
            }
            percepcionAFIP(*tributos, r);
        } else if (id == 4) {
            g.setText(fila, RenColImporteImpuestoInterno, tributos->text(r, 5));
            g.setText(fila, RenColImputacionImpuestoInterno, g.text(fila, RenColImputacion));
        }
    }
    return true;
}

// AFIP's gross-income perception of a province onto its perception row, or a row of its own when
// the voucher has none for it.
void MFRMVentasFacturacionRenglonPedido::percepcionAFIP(const ui::Grid& tributos, int r) {
    ui::Grid& p = FSPRPercepciones;
    const std::string descripcion = tributos.text(r, 2);
    // The province is taken from the 20th character on, at most 35 of them. The length test is
    // needed because substr throws when its start lies beyond the end of the text.
    std::string provincia = descripcion.size() >= 20 ? os::Trim(descripcion.substr(19, 35)) : "";
    if (p.maxRows() > 1 && provincia.empty()) provincia = "Buenos Aires";
    const auto poner = [&](int fila) {
        p.setText(fila, PercColTasa, tributos.text(r, 4));
        p.setText(fila, PercColBase, tributos.text(r, 3));
        // The formula goes before the amount is written; left in place, it could replace AFIP's
        // figure with a recalculated one.
        p.setFormula(fila, PercColImporte, "");
        p.setText(fila, PercColImporte, tributos.text(r, 5));
    };
    bool hallada = false;
    // Names are compared without regard to case, and the loop does not stop at the first match:
    // every row with that name receives the figures.
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        if (os::upperCase(os::Trim(p.text(fila, PercColDescripcion))) == os::upperCase(provincia)) {
            poner(fila);
            hallada = true;
        }
    if (hallada) return;
    p.setMaxRows(p.maxRows() + 1);
    p.setText(p.maxRows(), PercColDescripcion, provincia + " NO EXISTENTE ");
    poner(p.maxRows());
}

void MFRMVentasFacturacionRenglonPedido::AgregaConcepto() {
    ui::Grid& g = FSPRFacturaRenglon;
    if (g.maxRows() >= s_.GLO_CantidadRenglones) {
        mensaje("Se ha completado la capacidad de renglones del Comprobante");
        return;
    }
    g.setMaxRows(g.maxRows() + 1);
    int fila = g.maxRows();
    s_.GLO_Modo = "S";
    // The concept form returns its choice through these two session fields. Clearing them keeps
    // the pick of an earlier call from being invoiced again.
    s_.GLO_RubroElegido.clear();
    s_.GLO_ArticuloElegido = 0;
    forms::Apertura a{s_, "MFRMGrillaConceptoFacturacion"};
    a.llamador = this;
    // The first condition wins: an internal invoice without current account gives "E" even when
    // FacturaPesadas is set.
    const char* explotacion = FacturaInterno && !FacturaInternoconCtaCte ? "E" : FacturaPesadas ? "P" : "C";
    a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                     {"FacturacionExplotacion", db::Value(explotacion)},
                     {"compraventa", db::Value("V")}};
    const bool abierta = forms::AbrirFormularioOAvisar(a);
    // Restored straight after the call, whether or not the form opened, so that mode "S" lasts no
    // longer than the choice.
    s_.GLO_Modo = LOC_Modo;
    if (!abierta || !InicializoConceptoFacturacion(s_.GLO_RubroElegido, s_.GLO_ArticuloElegido, fila)) {
        g.deleteRow(fila);
        g.setMaxRows(g.maxRows() - 1);
        return;
    }
    // The concept's price is in its own currency: the line's rates make the price shown, and the totals.
    ActualizarCambiosRenglones(fila);
}

// Passes the session's data through the form's own Validate handlers, as if typed: account,
// branch, date. A cancel from the branch or the date ends the method before any line is added.
void MFRMVentasFacturacionRenglonPedido::FacturarEnLote() {
    bool cancel = false;
    FPLICodigoUENCta.setText(std::to_string(s_.GLO_UenCuentaComprobante));
    FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoCuentaComprobante));
    FPLICodigoCuenta_Validate(cancel);
    cancel = false;
    FPLISucursal.setText(std::to_string(s_.GLO_SucursalComprobante));
    FPLISucursal_Validate(cancel);
    if (cancel) return;
    FPDTFecha.setText(s_.GLO_FechaComprobante.dateOnly().ddmmyyyy());
    FPDTFecha_Validate(cancel);
    if (cancel) return;
    // Follows the date and precedes the lines, whose prices depend on the rates.
    actualizarCotizacion();
    // Only a "CS" builds its line here, from the concept number kept in the parameters.
    if (s_.GLO_CodigoComprobanteEmitir == "CS") {
        ui::Grid& g = FSPRFacturaRenglon;
        g.setMaxRows(g.maxRows() + 1);
        int fila = g.maxRows();
        const db::Value concepto = forms::ConManejoError(host(), db::Value(), [&] {
            return s_.GLO_ConexionADO->scalar(
                "SELECT PAR_CONCFACTCUOTASOCIAL FROM PARAMETROSCENTROACOPIADORES WHERE PAR_CODIGO = 1");
        });
        if (concepto.isNull()) return;
        if (!InicializoConceptoFacturacion("VS", concepto.toInt32Or(0), fila)) {
            g.deleteRow(fila);
            g.setMaxRows(g.maxRows() - 1);
            return;
        }
        // The fee's price is in the concept's currency: its rates make the line's price.
        ActualizarCambiosRenglones(fila);
    }
    // Must come before the instalment plan, which is made for the voucher's total.
    CalcularTotales();
    // Nobody types a batch voucher's instalments: the editor sets up its default plan for the total,
    // which the save's check then finds adding up to the voucher.
    EntregaVencimientos e = entregaVencimientos();
    e.mostrar = false;
    AbrirVencimientosNota(e, totalVencimientos_);
    // A book whose numbers the user types gives a voucher nobody types the book's first number, and
    // every voucher of the run would be stored under that one number. The run waits on this voucher
    // for its number, typed and saved by the user; leaving it ends the run.
    if (!s_.GLO_Prenumerado) {
        mensaje("El talonario no numera sus comprobantes: ingrese el Número de este comprobante y grábelo");
        FPLINumeroComprobante.setFocus();
        return;
    }
    Grabar();
}

}  // namespace vouchers
