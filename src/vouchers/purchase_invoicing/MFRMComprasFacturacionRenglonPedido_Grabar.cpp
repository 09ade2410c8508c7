// The save (SCMDGrabar): the checks of a new voucher, the gate of a deletion, then the voucher's record
// (ArmarFacturaCompraAGrabar) saved by posting/GrabarFacturaCompra; the numbers it drew reach the form
// only once committed, and a failed save keeps the form with what was typed.
#include "business/BajasComprobantes.h"
#include "business/ValidacionesComprobante.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"
#include "documents/posting/PasoProcedimiento.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

namespace vouchers {
namespace {

using db::Value;

constexpr const char* kAtencion = "Atención";

// The decimals are dropped, not rounded: 3.9 gives 3.
Value enteroCelda(const ui::Grid& g, int fila, int col) {
    return Value(static_cast<std::int32_t>(NumeroTexto(g.value(fila, col))));
}

// A null date gives empty text, so the warnings about an earlier load can still be composed.
std::string fechaTexto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
}

}  // namespace

// Whether the voucher goes to the current account is read from the state of the due-dates button.
// Hiding or disabling that button therefore also skips the check of the due dates and changes
// conCuentaCorriente in the saved record.
bool MFRMComprasFacturacionRenglonPedido::ConCuentaCorriente() const {
    return SCMDVencimientos.enabled() && SCMDVencimientos.visible();
}

// The checks run in order and stop at the first failure, most of them moving the focus to the
// field at fault. True lets the save go on. Nothing is written here.
bool MFRMComprasFacturacionRenglonPedido::VerificoDatosComprobante() {
    // Returns False so that a check can move the focus and leave in one statement.
    const auto foco = [](ui::Control& c) {
        c.setFocus();
        return false;
    };
    // The sense is reversed here: ValidarRenglonesFactura gives True when a line is wrong, after
    // showing its message.
    if (ValidarRenglonesFactura()) return foco(FSPRFacturaRenglon);
    if (os::Trim(FTXTLetracomprobante.text()).empty()) return foco(FTXTLetracomprobante);
    if (NumeroTexto(FPLINumeroComprobante.value()) == 0) return foco(FPLINumeroComprobante);
    // The control's own test is not enough, because the text itself is later parsed and handed to
    // the save; both must accept it.
    if (!FPDTFecha.isValidDate() || !db::DateTime::parse(FPDTFecha.text())) return foco(FPDTFecha);
    if (LOC_Modo == "A") {
        bool cancel = false;
        // The date field's own validation is run again, so the result does not depend on the focus
        // having left that field.
        FPDTFecha_Validate(cancel);
        if (cancel) return foco(FPDTFecha);
        // Internal vouchers skip both searches for an earlier load.
        if (!FacturaInterna) {
            tomarClaveFormulario();
            const business::ClaveDocumento k = claveNota();
            // The five values shared by both searches, in the order of the question marks in
            // `where`. Each search works on a copy and appends its own values at the end, where
            // its extra conditions stand.
            const db::Params clave{Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal),
                                   Value(k.Numero)};
            const std::string where =
                " FROM FACTURACOMPRACABEZA WHERE FCO_TIPOCOMPROBANTE = ? AND FCO_CODIGOCOMPROBANTE = ? AND "
                "FCO_LETRACOMPROBANTE = ? AND FCO_SUCURSALCOMPROBANTE = ? AND FCO_NUMEROCOMPROBANTE = ?";
            db::RecordSet rs;
            db::Params p = clave;
            p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta)});
            // First search: the same voucher under the same account, whatever its date.
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT FCO_FECHA" + where + " AND FCO_CODIGOUENCTA = ? AND FCO_CODIGOMAE = ?", p);
            // The first stored date names the earlier load when none falls on the date typed.
            const bool cargado = !rs.eof();
            const std::string fechaCargado = cargado ? fechaTexto(rs["FCO_FECHA"]) : std::string();
            // A load on the same day is refused outright, while another day only asks. With stored
            // dates of the 5th and the 12th, typing the 12th is refused and typing the 20th brings
            // the question. The comparison is by day, without the time.
            for (; !rs.eof(); rs.moveNext())
                if (rs["FCO_FECHA"].toDate().dateOnly().yyyymmdd() == k.Fecha.yyyymmdd()) {
                    host().msgBox("El comprobante ya ha sido cargado.", ui::msg::Critical, kAtencion);
                    return false;
                }
            if (cargado) {
                if (host().msgBox(
                        "El comprobante ya ha sido cargado previamente con fecha " + fechaCargado +
                            ", desea proseguir y cargarlo nuevamente con la fecha indicada arriba..?",
                        ui::msg::YesNo + ui::msg::Critical, "Advertencia") != ui::MsgResult::Yes)
                    return false;
            } else {
                // Second search, made only when this account has no such voucher: the same number
                // stored under the supplier's CUIT, which finds it in another account.
                p = clave;
                p.push_back(Value(cuitProveedor()));
                s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                                    "SELECT FCO_FECHA, FCO_CODIGOUENCTA, FCO_CODIGOMAE, FCO_RAZONSOCIALMAE" +
                                        where + " AND FCO_DNICUITMAE = ?",
                                    p);
                // The question names the first row found. An answer other than Yes stops the save.
                if (!rs.eof() &&
                    host().msgBox("El comprobante ya ha sido cargado previamente con fecha " +
                                      fechaTexto(rs["FCO_FECHA"]) + " y en la cuenta " +
                                      rs["FCO_CODIGOUENCTA"].toText() + "-" + rs["FCO_CODIGOMAE"].toText() +
                                      "-" + rs["FCO_RAZONSOCIALMAE"].toText() +
                                      "; en ese momento dicha cuenta tenía el mismo CUIT que la que está "
                                      "utilizando ahora.\r\rDesea proseguir y cargarlo a pesar de esta "
                                      "situación..?",
                                  ui::msg::YesNo + ui::msg::Critical, kAtencion) != ui::MsgResult::Yes)
                    return false;
            }
        }
    }
    // The due dates matter only for a voucher that goes to the current account; their sum is
    // compared with the total as it stands on the form.
    if (ConCuentaCorriente() && !vencimientosCoinciden(importeCampo(FPDSTotal))) {
        mensaje("No coincide Total Facturado con Total Vencimientos");
        return foco(SCMDVencimientos);
    }
    // A zero total is tested last and sends the user back to the lines without a message.
    if (importeCampo(FPDSTotal) == 0) return foco(FSPRFacturaRenglon);
    return true;
}

// Takes a picture of the form and its state without writing to the database. The save, the single
// steps of pasoGrabacion and Llenar_Linea_Asiento all start from it, so a field added here reaches
// the three of them.
purchase_invoicing::FacturaCompraAGrabar MFRMComprasFacturacionRenglonPedido::ArmarFacturaCompraAGrabar() {
    purchase_invoicing::FacturaCompraAGrabar f;
    f.modo = LOC_Modo;
    f.clave = claveNota();
    f.fecha = FPDTFecha.text();
    f.denominacion = FTXTComprobante.text();
    f.nombre = FTXTNombre.text();
    f.documentoMostrado = FMSKDnicuit.text();
    f.puntoVenta = FPLISucursalComprobante.text();
    f.subdiarioIva = s_.GLO_SubdiarioIva;
    f.afectacion = s_.GLO_AfectacionComprobante;
    f.docContable = s_.GLO_DocContable;
    f.prenumerado = s_.GLO_Prenumerado;
    f.conCuentaCorriente = ConCuentaCorriente();
    f.facturaInterna = FacturaInterna;
    f.liquidacionCtaOrden = FacturaLiquidacionCtaOrden;
    f.cuenta = documents::LeerCuentaComprobante(RsCuenta, RsCodigoPostal);
    f.subtotal = FPDSSubtotal.value();
    f.iva = FPDSIVA.value();
    f.acrecIva = FPDSAcrecIVA.value();
    f.percIva = FPDSPercIVa.value();
    f.percIibb = FPDSPercIIBB.value();
    f.impuestosInternos = FPDSImpuestosInternos.value();
    f.total = FPDSTotal.value();
    f.tasaPercepcionIibb = LOC_PorcentajePercIIBB;
    f.minimoPercepcionIibb = LOC_MinimoPercIIBB;
    f.minimoPercepcionIva = MinimoPercepcionIVA;
    f.agrupacion = agrupacionNota();
    f.moneda = monedaNota();
    f.cotizacion = FPDSCotizacionDolar.value();
    f.observaciones = FPMEObservaciones.text();
    f.cai = FTXTCAI.text();
    const std::string vto = os::Trim(FPDTVtoCAI.text());
    // An empty or invalid CAI expiry is replaced by the voucher's date: a voucher of the 10th with
    // the field blank is saved with the 10th.
    f.vencimientoCai = vto.empty() || !FPDTVtoCAI.isValidDate() ? FPDTFecha.text() : vto;
    f.comprobanteFiscal = FTXTCompFiscal.text();
    // Has to come before the loop over the lines, which hands out the entry's lines one by one.
    f.asiento = DatosAsientoCompra();
    const ui::Grid& g = FSPRFacturaRenglon;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        purchase_invoicing::RenglonFacturaCompraAGrabar r;
        r.renglon = RenglonFacturacionDeGrilla(g, fila);
        r.tipoBien = enteroCelda(g, fila, ComColTipoBien).toInt32Or(0);
        // Grid row and entry line are paired by position: row 3 takes Renglones[2]. A row beyond
        // the end of the list keeps an empty entry line instead of reading outside it.
        if (fila <= static_cast<int>(f.asiento.Renglones.size()))
            r.asiento = f.asiento.Renglones[static_cast<std::size_t>(fila - 1)];
        f.renglones.push_back(std::move(r));
    }
    // Each entry line now lives in its own voucher line and the perceptions are read from their
    // grid below, so the entry's own lists are emptied to hold nothing twice.
    f.asiento.Renglones.clear();
    f.asiento.Percepciones.clear();
    for (int fila = 1; fila <= FSPRFacturaAplicacion.maxRows(); ++fila)
        f.aplicaciones.push_back(AplicacionPedidoDeGrilla(FSPRFacturaAplicacion, fila));
    const ui::Grid& p = FSPRPercepciones;
    // Rows with a zero amount are passed on too; none is filtered here.
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        f.percepciones.push_back({p.text(fila, ComPercClave), NumeroTexto(p.value(fila, ComPercImporte))});
    f.plan = documents::LeerPlanVencimientos(s_);
    f.asientoSucursal = LOC_SucursalAsiento;
    f.asientoNumero = LOC_NumeroAsiento;
    return f;
}

// Carries the internal taxes typed as one total back to the lines. Nothing is written when the
// adjustment reports no change.
void MFRMComprasFacturacionRenglonPedido::AjustarImpuestosInternos() {
    ui::Grid& g = FSPRFacturaRenglon;
    DatosAsientoFacturacion d;
    RenglonesAsientoDeGrillas(g, FSPRPercepciones, d);
    // The qualified name is needed: without it the call would find this same method.
    if (!purchase_invoicing::AjustarImpuestosInternos(d.Renglones, importeCampo(FPDSImpuestosInternos)))
        return;
    // Only lines that already carry internal tax are rewritten; d.Renglones counts from 0 and the
    // grid from 1. Writing the text replaces the figure the cell showed.
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (NumeroTexto(g.value(fila, RenColImporteImpuestoInterno)) != 0)
            g.setText(fila, RenColImporteImpuestoInterno,
                      DosDecimales(d.Renglones[static_cast<std::size_t>(fila - 1)].ImpuestoInterno));
}

// The steps one by one, each in the caller's transaction, on the record of the form as it stands: a
// writer's failure shows the save error box and gives False; the numbers drawn come to the form.
template <class Paso>
bool MFRMComprasFacturacionRenglonPedido::pasoGrabacion(Paso&& paso) {
    // The record is built anew for each step, so it includes the numbers that an earlier step left
    // in the form.
    const purchase_invoicing::FacturaCompraAGrabar f = ArmarFacturaCompraAGrabar();
    purchase_invoicing::NumerosFacturaCompra n;
    // Starting from the current numbers means that a step which draws none gives back the same
    // ones.
    n.numeroComprobante = f.clave.Numero;
    n.asientoSucursal = LOC_SucursalAsiento;
    n.asientoNumero = LOC_NumeroAsiento;
    purchase_invoicing::GrabacionFacturaCompra g(s_, f, n);
    const bool ok = documents::PasosComprobante(s_, [&] { return paso(g); });
    // ArmarFacturaCompraAGrabar reads both members, which is how the entry's numbers pass from one
    // step to the next.
    LOC_SucursalAsiento = n.asientoSucursal;
    LOC_NumeroAsiento = n.asientoNumero;
    // The field is rewritten only when a number was drawn; otherwise the typed one stays.
    if (n.numerado) FPLINumeroComprobante.setText(std::to_string(n.numeroComprobante));
    return ok;
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaCabeza() {
    return pasoGrabacion([](purchase_invoicing::GrabacionFacturaCompra& g) {
        // The result of this step is a fixed True, so a failure has to show through
        // PasosComprobante. The line and monthly withholding steps do the same, while Alta, Baja
        // and Auditoria give their own result.
        g.AltaCabeza(false);
        return true;
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaRenglones(std::int16_t fila) {
    return pasoGrabacion([fila](purchase_invoicing::GrabacionFacturaCompra& g) {
        g.AltaRenglon(fila, false);
        return true;
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarRetencionesMensuales() {
    return pasoGrabacion([this](purchase_invoicing::GrabacionFacturaCompra& g) {
        g.RetencionesMensuales(LOC_ClaveImpuesto);
        return true;
    });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAltaComprobante() {
    return pasoGrabacion([](purchase_invoicing::GrabacionFacturaCompra& g) { return g.Alta(); });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarBajaComprobante() {
    return pasoGrabacion([](purchase_invoicing::GrabacionFacturaCompra& g) { return g.Baja(); });
}

bool MFRMComprasFacturacionRenglonPedido::GrabarAuditoria() {
    return pasoGrabacion([](purchase_invoicing::GrabacionFacturaCompra& g) { return g.Auditoria(); });
}

// Checks, key, gate of the deletion, save and closing, in that order. Each way out has to go
// through restaurar, or the form would keep a disabled button and the hourglass.
void MFRMComprasFacturacionRenglonPedido::SCMDGrabar_Click() {
    // Disabled first, so that a second click cannot start another save while this one runs.
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    const auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    // A deletion skips the checks of typed data, since its fields were loaded from the stored
    // voucher.
    if (LOC_Modo != "B" && !VerificoDatosComprobante()) {
        restaurar();
        return;
    }
    tomarClaveFormulario();
    // True means that later applications stand in the way of the deletion; the form then closes
    // without saving.
    if (LOC_Modo == "B" &&
        business::VerificarAplicacionesPosteriores(s_, claveNota(), business::LectorClaseRemito{})) {
        restaurar();
        business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
        hide();
        return;
    }
    // Another mode, such as "C", ends here with nothing written.
    if (LOC_Modo != "A" && LOC_Modo != "B") {
        restaurar();
        return;
    }
    // The form shows the numbers the save drew only once it is committed; a failed save leaves it as
    // typed, the session's number too.
    const std::int32_t numeroComprobante = s_.GLO_NumeroComprobante;
    purchase_invoicing::NumerosFacturaCompra n;
    const bool ok = purchase_invoicing::GrabarFacturaCompra(s_, ArmarFacturaCompraAGrabar(), n);
    // The outcome and the mode are left in the session before the result is tested, so they are
    // set after a failed save as well.
    s_.GLO_Respuesta = Value(ok);
    s_.GLO_Modo = LOC_Modo;
    // Comes before the test of the result, so that after a failure the form can be corrected and
    // saved again.
    restaurar();
    if (!ok) {
        s_.GLO_NumeroComprobante = numeroComprobante;
        return;
    }
    LOC_SucursalAsiento = n.asientoSucursal;
    LOC_NumeroAsiento = n.asientoNumero;
    if (n.numerado) FPLINumeroComprobante.setText(std::to_string(n.numeroComprobante));
    // The due dates typed are dropped only after a successful save; a failed one keeps them for
    // the next try.
    s_.GLO_EditorVencimientos.reset();
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    hide();
}

}  // namespace vouchers
