// The save of a received voucher: "&Aceptar" in entry, modification and deletion, and GrabarForm, the
// one transaction on Graba_conexion in which the posting (posting/GrabarFacturaVarios.h) takes the
// numbers and runs every writer and remover of the record's mode in their fixed order, writes the audit
// row and commits or rolls back; the record is read from the form once, and the numbers come back to
// it when the save has ended. A failure shows the step's box and then the save's, leaves nothing in the
// database and keeps the form as the user typed it.
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace vouchers {

namespace {

using db::Value;

constexpr const char* kSalto = "\r\n";

}  // namespace

// ---- the Accept button

void MFRMFacturaVarios::ScmdGrabar_Click() {
    const std::initializer_list<ui::Control*> botones = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer, &ScmdSalir};
    // Opens the form again after a save but leaves the due dates button disabled. Only the failure
    // path gives that button back the state remembered below, because the voucher is then still
    // being edited.
    const auto habilitar = [&] {
        for (ui::Control* c : botones) c->setEnabled(true);
        ScmdVencimientos.setEnabled(false);
    };
    const bool vencimientos = ScmdVencimientos.enabled();
    try {
        SfrmFondo.refresh();
        // In entry the subtotals are refreshed before ValidarForm, so the checks see totals that
        // match the lines as they now stand.
        if (Action == 1) CalcularSubtotales();
        if (!ValidarForm()) return;
        if (Action == 1) {
            const std::string vtoCai =
                forms::CMObtieneValorControl(*this, FmskVencimientoCai, false, false, "AAAAMMDD");
            const std::string emision =
                forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD");
            // The expiry is asked about again at the save, since a later change of the number can
            // bring another CAI after the issue date was accepted. As AAAAMMDD texts, "20240401"
            // is later than "20240331"; an empty or unreadable date skips the question.
            if (!vtoCai.empty() && db::DateTime::parse(vtoCai) && db::DateTime::parse(emision) &&
                emision > vtoCai &&
                host().msgBox("El CAI del Comprobante se encuentra vencido. ¿ Desea Continuar ?",
                              ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                              "Mensaje de Advertencia") != ui::MsgResult::Yes)
                return;
        }
        if (Action == 2 && GLO_CantDistribucionEP() > 0 &&
            host().msgBox(
                "Ud. va a modificar un Comprobante que tiene Distribución en Exp.Propias. Desea continuar ?",
                ui::msg::YesNo, "") != ui::MsgResult::Yes)
            return;
        if (Action == 1 || Action == 2) {
            // Entry and modification lock the form while the save runs, so a second Accept cannot
            // start another one. Each way out from here, the exception included, has to call
            // habilitar again.
            for (ui::Control* c : botones) c->setEnabled(false);
            ScmdVencimientos.setEnabled(false);
        }
        const ResultadoGrabacion r = GrabarForm();
        if (Action == 1 || Action == 2) habilitar();
        // A failed save keeps the voucher as the user typed it, to be mended and saved again.
        if (r == ResultadoGrabacion::Fallido) {
            ScmdVencimientos.setEnabled(vencimientos);
            if (isVisible() && ScmdGrabar.visible()) ScmdGrabar.setFocus();
            return;
        }
        // Ordinary entry stays open: the form is reset and the focus goes back to the first field
        // for the next voucher. Entry from a selection goes on below and closes.
        if (Action == 1 && !altaseleccion) {
            Reinicializar();
            habilitar();
            ftxtprimerfoco.setFocus();
            if (!forms::EsControlActivo(*this, McboFacturaa)) McboFacturaa.setFocus();
            return;
        }
        if (Action == 1) {
            // Beneficiary data is handed back through the FI_ members only when the caller preset
            // none of them; a single preset value keeps the caller's own data, apart from the CUIT
            // handled below.
            const bool sinPreset = FI_UenCuenta == 0 && FI_CodigoCuenta == 0 && FI_Beneficiario.empty() &&
                                   FI_Domicilio.empty() && FI_Cuit.empty() && FI_Referencia.empty() &&
                                   FI_CodigoPostal == 0;
            if (sinPreset) {
                FI_Beneficiario = FtxtNombreCuenta.text();
                FI_Domicilio = FtxtDomicilio.text();
                FI_CodigoPostal = CodigoPostalEntidad;
                const long iva = McboIva.listIndex() < 0 ? 2 : McboIva.itemData(McboIva.listIndex());
                // The member holds one byte, so a code outside 0 to 255 becomes 2 instead of
                // wrapping: 300 would otherwise be stored as 44.
                FI_CodigoIva = static_cast<std::uint8_t>(iva < 0 || iva > 255 ? 2 : iva);
                FI_Cuit = FmskCuit.unFmtText();
                FI_Referencia = FtxtReferencia.text();
            }
            if (!FmskCuit.unFmtText().empty() && FmskCuit.unFmtText() != FI_Cuit)
                FI_Cuit = FmskCuit.unFmtText();
        }
        // The key read by the caller survives the leaving.
        const std::int16_t sucursal = GI_Cla_CAR_SUCURSAL;
        const std::int32_t comprobante = GL_Cla_CAR_COMPROBA;
        // Reached by entry from a selection, by modification and by deletion, also when the
        // deletion was declined, since only a failed save returns earlier.
        ScmdSalir_Click();
        GI_Cla_CAR_SUCURSAL = sucursal;
        GL_Cla_CAR_COMPROBA = comprobante;
    } catch (const std::exception& e) {
        if (Action == 1 || Action == 2) habilitar();
        forms::MostrarError(host(), e, "SCMDGrabar_");
    }
}

// ---- the save

MFRMFacturaVarios::ResultadoGrabacion MFRMFacturaVarios::GrabarForm() {
    // Declining returns before the record is read or a transaction begins, and as Cancelado rather
    // than Fallido, so the caller closes the form instead of treating it as an error.
    if (Action == 3 &&
        host().msgBox("Está a punto de Eliminar el siguiente Movimiento." + std::string(kSalto) +
                          FintComprobante.text(),
                      ui::msg::OKCancel, "Eliminar Comprobante de Compras") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelado;
    // Every step of the mode written, or nothing: a numerator that gave no number has said why. The
    // numbers come back to the form once the save has ended.
    const received::FacturaVariosAGrabar r = ArmarFacturaVariosAGrabar();
    // The record is constant during the save, while this state is what the steps change: numbers,
    // branch, accounting document and entry lines pass from one step to the next through it.
    received::EstadoFacturaVarios e = EstadoGrabacionFacturaVarios();
    const bool grabado = documents::GrabarComprobanteTerceros(
        *this, s_, Action == 1, [&] { return received::PasosFacturaVarios(s_, r, e); }, &EstadoGrabacion,
        FintOrden, {e.numeros.sucursal, e.numeros.orden, e.numeros.id, e.numeros.asiento});
    // Done for a failed save as well as a good one, so the form's members follow whatever the
    // state holds at the end. An exception out of the call skips it.
    TomarEstadoGrabacion(e);
    return grabado ? ResultadoGrabacion::Grabado : ResultadoGrabacion::Fallido;
}

// ---- the record

namespace {

// Gives a null value for a recordset that is not open, has no current row or lacks the column, so
// the record can be built whichever of the form's queries have been run.
db::Value columna(const data::Recordset& rs, const char* nombre) {
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(nombre)) return {};
    return (*rs)[nombre];
}

// Keeps "nothing selected" apart from every item code, which the -1 used by the header's handlers
// cannot do if a list holds that code.
std::optional<long> elegido(const ui::ComboBox& c) {
    if (c.listIndex() < 0) return std::nullopt;
    return c.itemData(c.listIndex());
}

}  // namespace

received::FacturaVariosAGrabar MFRMFacturaVarios::ArmarFacturaVariosAGrabar() {
    received::FacturaVariosAGrabar r;
    const auto valor = [this](ui::Control& c, const char* formato) {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    r.accion = Action;
    r.periodoIvaCerrado = PeriodoIvaCerrado;
    r.sucursalComprobante = SucursalComprobante;
    r.varios = EsVarios();
    r.tipoEntidad = columna(PR_CodComprobante, "TCC_TIPOENTIDAD");
    r.codigoCtaCte = columna(PR_CodComprobante, "TCC_CODIGOCTACTE").toText();
    r.tipo = columna(PR_CodComprobante, "TCC_TIPO").toText();
    const db::Value codigo = columna(PR_CodComprobante, "TCC_CODIGO");
    r.codigo = codigo.toText();
    // Kept separately because the text above cannot tell a missing code from an empty one.
    r.conCodigo = !data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO").isNull();
    const db::Value afectacion = data::CampoSiHay(&PR_CodComprobante, "TCC_AFECTACION");
    r.afectacion = afectacion.isNull() ? std::string() : os::Trim(afectacion.toText());
    r.docContable = columna(PR_DocContable, "CTD_DOCCONTABLE").toText();
    r.subdiario = columna(PR_DocContable, "CTD_SUBDIARIO").toText();
    r.uenCompro = FintUenCompro.value();
    r.uenCuenta = FintUenCuenta.value();
    r.codigoCuenta = FintCodigoCuenta.value();
    r.tipoMovimiento = elegido(McboTipoMovimiento);
    r.letra = FtxtLetra.text();
    r.sucursal = FintSucursal.value();
    r.comprobante = FintComprobante.value();
    // These four repeat the fields above as numbers; the earlier ones carry the control's own
    // value. A new use must choose the form it needs, as both describe the same field.
    r.uenCuentaValor = ValorEntero(FintUenCuenta);
    r.codigoCuentaValor = ValorEntero(FintCodigoCuenta);
    r.sucursalValor = ValorEntero(FintSucursal);
    r.comprobanteValor = ValorEntero(FintComprobante);
    r.fechaEmision = valor(FmskFechaEmision, "DD/MM/AAAA");
    r.fechaTrabajo = valor(FmskFechaTrabajo, "DD/MM/AAAA");
    r.fechaVencimiento = valor(FmskFechaVencimiento, "DD/MM/AAAA");
    r.cambio = FdblCambio.value();
    r.nombreCuenta = FtxtNombreCuenta.text();
    r.domicilio = FtxtDomicilio.text();
    r.codigoPostalTexto = FtxtCodigoPostal.text();
    r.localidad = FtxtLocalidad.text();
    r.codigoPostal = columna(PR_CodigoPostal, "CPT_CODIGO");
    r.telefono = columna(PR_MaestroCuentas, "MAE_TELEFONO").toText();
    r.condicionIva = elegido(McboIva);
    r.cuit = FmskCuit.unFmtText();
    r.agrupacion = elegido(McboAgrupacion);
    r.agrupacionTexto = valor(McboAgrupacion, "");
    r.referencia = FtxtReferencia.text();
    r.moneda = MonedaComprobante;
    // The entry's currency is read from the field, while the voucher's comes from the member that
    // the header's handlers maintain.
    r.monedaAsiento = ValorEntero(FintMoneda);
    r.subtotal = FdblSubtotal.value();
    r.noGravado = fdblnogravado.value();
    r.iva = Fdbliva.value();
    r.ivaRni = Fdblivarni.value();
    r.ivaPercepcion = Fdblivapercep.value();
    r.impuestos = Fdblimpuestos.value();
    r.ingresosBrutos = Fdblingbrutos.value();
    r.total = FdblTotalesGenNeto.value();
    // The order is positional and differs from the members above: gross income comes before the
    // other taxes here. The total is last.
    r.asientoImpuestos = {valor(Fdbliva, ""),       valor(Fdblivarni, ""),    valor(Fdblivapercep, ""),
                          valor(Fdblingbrutos, ""), valor(Fdblimpuestos, ""), valor(FdblTotalesGenNeto, "")};
    r.periodoIva = Fmskfechaiva.unFmtText();
    r.cai = FtxtCAI.text();
    r.vencimientoCai = valor(FmskVencimientoCai, "DD/MM/AAAA");
    r.controladorFiscal = elegido(McboControladorFiscal).value_or(0) == 1;
    r.afectacionComprobante = AfectacionComprobante();

    // The accounting grid's rows; an empty last row is the one left for typing.
    int filas = SsprDCContabilidad.maxRows();
    // Only the last row is tested: five rows with the fifth empty give four lines, while an empty
    // row in the middle is still sent.
    if (filas > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), filas)) --filas;
    for (int fila = 1; fila <= filas; ++fila) {
        const auto celda = [&](int col, const char* formato = "") {
            return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, col, false, formato);
        };
        received::RenglonFacturaVariosAGrabar l;
        l.concepto = os::Trim(celda(colfv::Concepto));
        l.cuenta = celda(colfv::Cuenta);
        l.dh = celda(colfv::DH);
        l.monto = celda(colfv::Monto);
        l.porcentaje = celda(colfv::PorcIva);
        l.banCodigo = celda(colfv::BanCodComp);
        l.banClave = celda(colfv::BanClaveComp);
        l.banDivision = celda(colfv::BanDivComp);
        l.banDetalle = celda(colfv::BanDetalleComp);
        // The bank dates of the lines go as AAAAMMDD, unlike the header's dates, which go as
        // DD/MM/AAAA. The steps receive them as text, so the two formats must not be mixed.
        l.banFechaMovimiento = celda(colfv::BanFechaMov, "AAAAMMDD");
        l.banFechaVencimiento = celda(colfv::BanFechaVen, "AAAAMMDD");
        r.renglones.push_back(std::move(l));
    }
    for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila)
        r.percepciones.push_back({FSPRPercepciones.value(fila, 2), FSPRPercepciones.value(fila, 3)});
    r.cuotas = ValorEntero(FintCuotas);
    // With one instalment or none the session's plan is not read and the record's plan stays
    // empty.
    if (r.cuotas > 1) r.plan = documents::LeerPlanVencimientos(s_);
    r.distribucion = GLO_DistribucionEP;

    // The selection form is part of the condition, so its grid is only touched below when the form
    // exists. Otherwise the record goes with the flag off and no orders.
    r.ordenesCalidad = !ModoOrdenesCalidad.empty() && ModoOrdenesCalidad != "0" && SelOrdenCompraCalidad;
    if (r.ordenesCalidad) {
        const ui::Grid& t = SelOrdenCompraCalidad->Ssprtabla;
        for (int fila = 1; fila <= t.maxRows(); ++fila) {
            received::OrdenCalidadAGrabar o;
            // Unmarked rows are sent too, told apart by this flag; only a lower-case "x" counts as
            // marked.
            o.marcada = t.value(fila, colocc::Marca) == "x";
            o.uen = t.value(fila, colocc::Uen);
            o.numero = t.value(fila, colocc::Numero);
            o.fecha = forms::FechaDeControl(os::Trim(t.value(fila, colocc::Fecha)), "AAAAMMDD");
            o.noFacturarMas = t.value(fila, colocc::NoFacturarMas);
            o.identificacion = t.value(fila, colocc::Identificacion);
            o.netoNoGravado = t.value(fila, colocc::NetoNoGravado);
            o.netoGravado1 = t.value(fila, colocc::NetoGravado1);
            o.netoGravado2 = t.value(fila, colocc::NetoGravado2);
            r.ordenes.push_back(std::move(o));
        }
    }

    // The stored voucher's key is copied from the row that was loaded, not from the screen, so the
    // steps still have the original identity if the user edited the letter, number or date. With
    // no row loaded, guardada stays empty. The values are positional.
    if (data::TieneFila(&PR_Mae_ComprobTerceros)) {
        const auto campo = [this](const char* c) { return data::CampoSiHay(&PR_Mae_ComprobTerceros, c); };
        r.guardada = received::FacturaVariosGuardada{campo("TCE_ASIENTOINGRESO"), campo("TCE_SUCURSAL"),
                                                     campo("TCE_TIPOENTIDAD"),    campo("TCE_TIPOCONCTACTE"),
                                                     campo("TCE_CONCEPTOCTACTE"), campo("TCE_LETRA"),
                                                     campo("TCE_PUNTOVENTA"),     campo("TCE_COMPROBANTE"),
                                                     campo("TCE_IDCOMPROBANTE"),  campo("TCE_FECHAEMISION")};
    }
    return r;
}

// Copies the form's members into the state that the steps share. TomarEstadoGrabacion is its
// mirror: a field added to one and not to the other would be lost between steps.
received::EstadoFacturaVarios MFRMFacturaVarios::EstadoGrabacionFacturaVarios() const {
    received::EstadoFacturaVarios e;
    e.numeros = {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA, IdComprobante, AsientoIngreso};
    e.sucursalComprobante = SucursalComprobante;
    e.tipoEntidad = TipoEntidad;
    e.codigoCtaCte = CodigoCtaCte;
    e.docContable = DocContable;
    e.codigoAgrupacion = CodigoAgrupacion;
    e.asiento = AsientoNuevo;
    e.renglonesAsiento = RenglonesAsiento;
    return e;
}

void MFRMFacturaVarios::TomarEstadoGrabacion(const received::EstadoFacturaVarios& e) {
    GI_Cla_CAR_SUCURSAL = e.numeros.sucursal;
    GL_Cla_CAR_COMPROBA = e.numeros.orden;
    IdComprobante = e.numeros.id;
    AsientoIngreso = e.numeros.asiento;
    SucursalComprobante = e.sucursalComprobante;
    TipoEntidad = e.tipoEntidad;
    CodigoCtaCte = e.codigoCtaCte;
    DocContable = e.docContable;
    CodigoAgrupacion = e.codigoAgrupacion;
    AsientoNuevo = e.asiento;
    RenglonesAsiento = e.renglonesAsiento;
    // Derived from the lines just copied, so it has to follow that assignment.
    CantRenglonesAsiento = static_cast<std::int32_t>(RenglonesAsiento.size());
}

// Runs one posting step by itself. The form is read again on each call, but the state starts from
// the members, so a number or entry produced by one step reaches the next one. The record is
// passed as modifiable because a step may adjust its own copy, as the current-account steps do
// with varios.
void MFRMFacturaVarios::PasoGrabacion(
    const std::function<void(received::FacturaVariosAGrabar&, received::EstadoFacturaVarios&)>& paso) {
    received::FacturaVariosAGrabar r = ArmarFacturaVariosAGrabar();
    received::EstadoFacturaVarios e = EstadoGrabacionFacturaVarios();
    try {
        paso(r, e);
    } catch (...) {
        // What the step had set before failing is kept in the form too, and the bare rethrow
        // passes the same exception on to the caller.
        TomarEstadoGrabacion(e);
        throw;
    }
    TomarEstadoGrabacion(e);
}

}  // namespace vouchers
