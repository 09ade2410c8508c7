// The save of a withholding or perception voucher (SCMDGrabar). Mode "A": the checks, the side
// and balance, AFIP's authorisation of an electronic voucher, then the voucher's record written by
// posting/GrabarRetencion in one transaction on Graba_conexion; after the commit
// the QR image in a short save of its own, the print or mail and the form ready for the next
// voucher. Mode "M" rewrites the editable header (and the entry's taxpayer when it changed); mode
// "B" deletes the voucher or only detaches it. A refused or failed save keeps the form as typed.
#include "business/CondicionIvaAFIP.h"
#include "documents/GrabacionComprobante.h"
#include "documents/wsfe/CAEPendiente.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/ComprobanteElectronico.h"
#include "vouchers/withholding/CodigosRetencion.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cmath>
#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kSinValor = "Se debe Ingresar un Valor";

double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

// Empty or non-numeric text gives 0, so the "== 0" tests below catch a blank box and a typed zero
// alike.
long entero(const ui::Edit& e) {
    return std::atol(os::Trim(e.value()).c_str());
}

// Strips separators from the document number: "12.345-6" becomes "123456". Text without digits
// gives an empty string.
std::string soloDigitos(const std::string& t) {
    std::string d;
    for (char c : t)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

}  // namespace

// Runs the checks in order and stops at the first that fails, so the user sees one message at a
// time. SCMDGrabar_Click calls it for modes "A" and "M"; a deletion goes ahead without it.
bool MFRMVentasComprasRetenciones::ValidarDatosComprobante() {
    // Returns false in every case, which lets a check show its message, move the focus and leave
    // in one statement.
    auto refusar = [&](const std::string& texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, kAtencion);
        foco.setFocus();
        return false;
    };
    // The focus goes to the voucher combo if it is enabled, otherwise to the branch box. The cast
    // gives both branches of the conditional a common type.
    if (os::Trim(FTXTCodigoComprobante.text()).empty())
        return refusar(kSinValor, MDBCComprobantes.enabled() ? static_cast<ui::Control&>(MDBCComprobantes)
                                                             : FPLISucursalComprobante);
    if (entero(FPLINumeroComprobante) == 0) return refusar(kSinValor, FPLINumeroComprobante);
    if (!db::DateTime::parse(FPDTFecha.text())) return refusar(kSinValor, FPDTFecha);
    const double total = numero(FPDSTotal.value()), base = numero(FPDSBaseImponible.value());
    // An OPFFA voucher may have a zero total, and for the same reason it skips the sign comparison
    // further down.
    if (total == 0 && !LOC_ComprobanteOPFFA) return refusar(kSinValor, FSPRItemsParcial);
    // A voucher without its taxpayer would be stored, entered and certified for nobody.
    if (entero(FPLIContribuyenteCodigoCuenta) == 0)
        return refusar("Verifique datos Contribuyente", FPLIContribuyenteCodigoUENCta);
    // Both amounts must be strictly on the same side of zero: total -30 with base -1000 passes,
    // while total 30 with base 0 or -1000 is refused.
    if (!LOC_ComprobanteOPFFA && !((total < 0 && base < 0) || (total > 0 && base > 0)))
        return refusar("Verifique que la Base imponible y el Total retenido tengan el mismo signo",
                       FPDSBaseImponible);
    // A primary operation needs letter B or C plus a reference branch and number. With the box
    // unticked, type "R3" still needs branch and number, but its letter isn't checked. The two
    // rules exclude each other.
    if (SCHKOperacionPrimaria.value()) {
        const std::string letra = os::Trim(FTXTLetraComprobanteReferencia.text());
        if ((letra != "B" && letra != "C") || entero(FPLISucursalComprobanteReferencia) == 0 ||
            entero(FPLINumeroComprobanteReferencia) == 0)
            return refusar(
                "Si corresponde a una Operación primaria debe informar el Comprobante Oficial de referencia",
                FTXTLetraComprobanteReferencia);
    } else if (s_.GLO_TipoComprobante == "R3" && (entero(FPLISucursalComprobanteReferencia) == 0 ||
                                                  entero(FPLINumeroComprobanteReferencia) == 0)) {
        return refusar(
            "Si corresponde a una Operación Secundaria debe informar el Comprobante Oficial de Referencia",
            FPLISucursalComprobanteReferencia);
    }
    // The concept is required just when the user can choose it; a hidden or disabled combo is let
    // through with 0.
    if (MDBCCategoriaGanancias.visible() && MDBCCategoriaGanancias.enabled() &&
        datoCombo(MDBCCategoriaGanancias) == 0)
        return refusar("Debe informar Concepto", MDBCCategoriaGanancias);
    return true;
}

// Compares debit with credit: the voucher's total on the side in LOC_DebeHaber, the item rows on
// the side in their column 6. A total of 150 on "D" balances with "H" rows of 100 and 50.
// LOC_DebeHaber has to be set before the call. Where no entries are generated for the business
// unit there is nothing to balance, and the answer is true.
bool MFRMVentasComprasRetenciones::ComprobanteBalancea() {
    if (!treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso)) return true;
    db::Currency debe, haber;
    // Amounts are added as db::Currency rather than double because the result rests on an exact
    // equality. Signs are dropped, since the side already carries the direction.
    const db::Currency total = db::Currency::fromDouble(std::abs(numero(FPDSTotal.value())));
    db::Currency& lado = LOC_DebeHaber == "D" ? debe : haber;
    lado = lado + total;
    const ui::Grid& g = FSPRItemsParcial;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const db::Currency importe = db::Currency::fromDouble(std::abs(numero(g.value(fila, 5))));
        // Anything other than "D", a blank cell included, is added to the credit side.
        db::Currency& columna = os::Trim(g.value(fila, 6)) == "D" ? debe : haber;
        columna = columna + importe;
    }
    return debe == haber;
}

// Translates the form into the request for AFIP. The voucher number isn't filled in here;
// SolicitarCAERetencion reads it from the same object after the request.
documents::ComprobanteWSFE MFRMVentasComprasRetenciones::ArmarComprobanteElectronico() {
    documents::ComprobanteWSFE c;
    c.TipoComprobante = s_.GLO_TipoComprobante;
    c.CodigoComprobante = FTXTCodigoComprobante.text();
    c.LetraComprobante = FTXTLetracomprobante.text();
    c.PtoVta = static_cast<std::int16_t>(entero(FPLISucursalComprobante));
    // A date that can't be parsed falls back to the session's date, and a missing due date to the
    // voucher's own date, so neither is left empty.
    c.CbteFch = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto).dateOnly();
    c.FchVtoPago = db::DateTime::parse(FPDTVencimiento.text()).value_or(c.CbteFch).dateOnly();
    c.CbteTipo = s_.GLO_DocContableAFIP;
    c.DocTipo = os::Trim(FPLIDNICUIT.value());
    c.DocNro = soloDigitos(FMSKDnicuit.value());
    c.Concepto = 3;
    // AFIP takes the amounts without sign: the voucher's side says which way they go.
    const double total = std::abs(numero(FPDSTotal.value()));
    // The whole amount goes in as exempt, equal to the total; no taxed net or VAT is set here.
    c.ImpTotal = total;
    c.ImpOpEx = total;
    // The end-of-set test comes first, so the column is looked up just when there is a current
    // row. No row, no column or a null all send 0 to the lookup.
    c.CondicionIVAReceptorId = business::ObtenerIdCondicionIvaAFIP(
        s_, static_cast<std::int16_t>(LOC_RsCuenta.eof() || !LOC_RsCuenta.hasColumn("MAE_SITUACIONIVA")
                                          ? 0
                                          : LOC_RsCuenta["MAE_SITUACIONIVA"].toInt32Or(0)));
    const std::int16_t afip = c.CbteTipo;
    // For these types the request also says what the voucher relates to: a list of associated
    // vouchers or, failing that, a period.
    if (afip == 2 || afip == 3 || afip == 7 || afip == 8) {
        if (EsRG4325Venta(c.CodigoComprobante)) {
            // The input vouchers exchanged against the referenced grain voucher.
            db::RecordSet rs;
            // The seven values follow the order of the question marks: account unit and code, then
            // the five parts of the reference voucher's key. The loop reads the result by
            // position, so the SELECT order matters as well.
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT TCO_DOCCONTABLE, CEC_COMPROBANTEINSUMOSUCURSAL, CEC_COMPROBANTEINSUMONUMERO, "
                "CEC_COMPROBANTEINSUMOFECHA FROM COMPROBANTESENCANJE JOIN IETCOMPROBSUC ON TCO_TIPO = "
                "CEC_COMPROBANTEINSUMOTIPO AND TCO_SUCURSAL = CEC_COMPROBANTEINSUMOSUCURSAL WHERE "
                "CEC_UENCUENTA = ? AND CEC_CODIGOCUENTA = ? AND CEC_COMPROBANTECEREALTIPO = ? AND "
                "CEC_COMPROBANTECEREALCODIGO = ? AND CEC_COMPROBANTECEREALLETRA = ? AND "
                "CEC_COMPROBANTECEREALSUCURSAL = ? AND CEC_COMPROBANTECEREALNUMERO = ? AND TCO_DOCCONTABLE "
                "IN "
                "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 34, 35, 39, 40, 60, 61, 63, 64, 88, 201, 202, 203, 206, "
                "207, "
                "208, 991)",
                {db::Value(std::int32_t(entero(FPLICodigoUENCta))),
                 db::Value(std::int32_t(entero(FPLICodigoCuenta))),
                 db::Value(FTXTTipoComprobanteReferencia.text()),
                 db::Value(FTXTCodigoComprobanteReferencia.text()),
                 db::Value(FTXTLetraComprobanteReferencia.text()),
                 db::Value(std::int32_t(entero(FPLISucursalComprobanteReferencia))),
                 db::Value(std::int32_t(entero(FPLINumeroComprobanteReferencia)))});
            for (; !rs.eof(); rs.moveNext()) {
                documents::CLS_CbtesAsocWSFE a;
                a.DetalleCbtesAsocTipo(rs[0]);
                a.DetalleCbtesAsocPtoVta(rs[1]);
                a.DetalleCbtesAsocNro(rs[2]);
                a.DetalleCbtesAsocCUIT(db::Value(s_.GLO_CuitEmpresa));
                a.DetalleCbtesAsocFecha(rs[3].isNull() ? db::Value("")
                                                       : db::Value(rs[3].toDate().ddmmyyyy()));
                c.CbtesAsoc.push_back(a);
            }
        }
        // Reached with an empty list either because the code isn't an RG4325 sale or because the
        // query found no rows. The period is then a single day, the reference date at both ends;
        // an unreadable date leaves both ends empty.
        if (c.CbtesAsoc.empty()) {
            const std::optional<db::DateTime> referencia =
                db::DateTime::parse(FPDTFechaComprobanteReferencia.text());
            c.PeriodoAsocFchDesde = c.PeriodoAsocFchHasta =
                referencia ? referencia->yyyymmdd() : std::string();
        }
    }
    return c;
}

// Asks AFIP for the CAE after preparing and building the request. caeRetencion_ is filled only on
// success, so a nonzero number in it later means that AFIP has authorised a voucher.
bool MFRMVentasComprasRetenciones::SolicitarCAERetencion() {
    if (!PrepararComprobanteElectronico()) return false;
    documents::ComprobanteWSFE c = ArmarComprobanteElectronico();
    if (!PedirCAEComprobante(s_, c, SolicitarComprobante, FPLINumeroComprobante, FPDTFecha)) return false;
    caeRetencion_ = {c.CbteTipo, c.PtoVta, c.CbteNro};
    return true;
}

// Serves all three modes; the mode travels inside the record. Results go back to the form only
// after a successful save.
bool MFRMVentasComprasRetenciones::GrabarRetencion() {
    // What the save changes in the form, given back when it fails.
    const documents::EstadoAntesDeGrabar antes(FPLINumeroComprobante, LOC_AsientoSucursal, LOC_AsientoNumero);
    const withholding::RetencionAGrabar r = ArmarRetencionAGrabar();
    withholding::NumerosRetencion n;
    // The namespace qualifier is needed: without it the name would resolve to this method.
    const bool ok = withholding::GrabarRetencion(s_, r, n);
    s_.GLO_Respuesta = db::Value(ok);
    if (!ok) {
        antes.Devolver();
        LOC_NumeroCertificado = 0;
        return false;
    }
    // A zero number means the save has none to hand back, and the box keeps what it shows.
    if (n.numero != 0) FPLINumeroComprobante.setText(std::to_string(n.numero));
    LOC_AsientoSucursal = n.asientoSucursal;
    LOC_AsientoNumero = n.asientoNumero;
    // The certificate is optional; without one the earlier value stays.
    if (n.certificado) LOC_NumeroCertificado = *n.certificado;
    return true;
}

// Tries the mail first when that option is chosen. If the voucher isn't sent, it switches the
// option to screen and prints there, so a failed mail still produces output. The key is taken from
// the session, not from the boxes.
void MFRMVentasComprasRetenciones::ImprimirRetencion() {
    if (!s_.GLO_ImprimeComprobante) return;
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    if (SOPTMail.value() &&
        documents::EnviarComprobantePorMail(s_, reportes(), k, LOC_ArchivoPDF, [this] { Imprimir(); }))
        return;
    SOPTPantalla.setValue(true);
    try {
        reports::ImprimirComprobanteNumerado(reportes(), *this, true, false, k.Sucursal, k.Numero, k.Letra,
                                             k.Tipo, k.Codigo, k.UenCuenta, k.CodigoCuenta, k.Fecha, false);
    } catch (const reports::ErrorReporte&) {
        // The voucher is saved; the report output has said why it did not print.
    }
}

// The caller passes true just for a new voucher that doesn't depend on another form. Otherwise the
// form reports success through GLO_Respuesta and hides, leaving its contents uncleared.
void MFRMVentasComprasRetenciones::ReiniciarFormulario(bool alta) {
    if (!alta) {
        s_.GLO_Respuesta = db::Value(true);
        hide();
        return;
    }
    // The question appears only if the cereal operation box is both ticked and visible. The
    // default button is No, which clears the whole form.
    if (SCHKAfectaOperacionCereales.value() && SCHKAfectaOperacionCereales.visible() &&
        host().msgBox("Desea continuar cargando Comprobantes a la misma Referencia ..?",
                      ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
                      kAtencion) == ui::MsgResult::Yes) {
        // Going down to 0 rows before returning to 1 drops the old cells. The loaded items are
        // cleared before row 1 is set up again, and the totals are recalculated last so they match
        // the emptied grid. The reference boxes aren't touched here.
        FSPRItemsParcial.setMaxRows(0);
        LOC_ItemsCargados.clear();
        FSPRItemsParcial.setMaxRows(1);
        InicializoRenglon(1);
        CalcularTotalesRetencion();
    } else {
        Limpiarcontroles();
    }
    if (MDBCComprobantes.enabled())
        MDBCComprobantes.setFocus();
    else
        FPLISucursalComprobante.setFocus();
}

// Drives the save from check to reset. The button is disabled at the start, so a second click
// can't begin another save while this one runs.
void MFRMVentasComprasRetenciones::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    // Nothing calls this automatically: each return below has to run it first, or the button would
    // stay disabled and the pointer an hourglass.
    auto restaurar = [&] {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    const bool alta = ModoFormulario == "A";
    if ((alta || ModoFormulario == "M") && !ValidarDatosComprobante()) {
        restaurar();
        return;
    }
    if (alta) {
        // A negative total swaps the session's side: -50 with "D" becomes "H", and -50 with "H"
        // becomes "D". This comes before the balance check and the record, which both read
        // LOC_DebeHaber.
        const std::string& lado = s_.GLO_AfectacionComprobante;
        LOC_DebeHaber = numero(FPDSTotal.value()) < 0 ? (lado == "D" ? "H" : "D") : lado;
        // The balance matters only for a voucher with an accounting document; a blank
        // GLO_DocContable skips it.
        if (!os::Trim(s_.GLO_DocContable).empty() && !ComprobanteBalancea()) {
            host().msgBox("El Comprobante no Balancea", ui::msg::Exclamation, kAtencion);
            restaurar();
            FSPRItemsParcial.setFocus();
            return;
        }
        // Clears the previous voucher's authorisation, which would otherwise enter this record and
        // trigger the unsaved CAE warning if this save failed.
        caeRetencion_ = CAERetencion{};
        // The request comes after every local check because an authorisation granted by AFIP isn't
        // undone by a later refusal here.
        if (s_.GLO_TipoTalonario == 3 && !SolicitarCAERetencion()) {
            restaurar();
            return;
        }
    }
    if (!GrabarRetencion()) {
        // AFIP has authorised the number but the voucher wasn't stored, so the user is told the
        // branch, number and CAE.
        if (caeRetencion_.CbteNro != 0)
            documents::AvisarCAESinGrabar(host(), caeRetencion_.PtoVta, caeRetencion_.CbteNro,
                                          s_.GLO_CAEComprobante);
        // The form keeps what was typed for another try.
        s_.GLO_Modo = ModoFormulario;
        restaurar();
        return;
    }
    // Both steps need the finished save: LOC_ArchivoQR is set while the record is built, and
    // printing relies on the stored voucher. Changes and deletions skip them.
    if (alta) {
        documents::GuardarImagenQR(s_, *this, business::ClaveDeSesion(s_), LOC_ArchivoQR);
        ImprimirRetencion();
    }
    s_.GLO_Modo = ModoFormulario;
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    restaurar();
    // A dependent new voucher closes the form like a change or deletion does, handing control back
    // instead of offering the next voucher.
    ReiniciarFormulario(alta && !ComprobanteDependiente);
}

}  // namespace vouchers
