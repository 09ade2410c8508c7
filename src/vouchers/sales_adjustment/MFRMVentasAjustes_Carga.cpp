// A stored note shown read-only (modes "C" and "B"): its header, amounts and the sales lines of its
// journal entry; in mode "B" the decision whether it may be deleted and whether deleting means only
// unhooking the exchange differences it settled. "&Asiento" shows its journal entry.
#include "business/CuentaContable.h"
#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace vouchers {
namespace {

constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kAtencion = "Atención";

}  // namespace

// The stored note sits in one of two tables, and GLO_CuentaYOrden picks both the table and its
// column prefix: "S" reads LIQUIDACIONCTAORDENCABEZA with LCA_, any other value FACTURAVENTACABEZA
// with FVE_. Only the prefix and table name are joined into the SQL text; the key's values are
// bound. The row stays in RsComprobante, where mostrarComprobante and decidirBaja read it by names
// without prefix, so one display path serves both tables.
bool MFRMVentasAjustes::LeerComprobante() {
    const bool liquidacion = s_.GLO_CuentaYOrden == "S";
    const char* x = liquidacion ? "LCA_" : "FVE_";
    const std::string tabla = liquidacion ? "LIQUIDACIONCTAORDENCABEZA" : "FACTURAVENTACABEZA";
    const business::ClaveDocumento k = claveNota();
    const std::string p = x;
    // The LEFT JOIN keeps a note whose type and branch have no row in IETCOMPROBSUC: it comes back
    // with TCO_TIPOTALONARIO 0, the value decidirBaja refuses on. An inner join would report such
    // a note as unreadable.
    s_.GLO_SQLADO.GetRS(RsComprobante, s_.GLO_ConexionADO,
                        "SELECT COALESCE(TCO_TIPOTALONARIO, 0) AS TCO_TIPOTALONARIO" + ColumnasNota(x) +
                            " FROM " + tabla + " LEFT JOIN IETCOMPROBSUC ON TCO_TIPO = " + p +
                            "TIPOCOMPROBANTE AND TCO_SUCURSAL = " + p + "SUCURSALCOMPROBANTE WHERE " + p +
                            "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " + p +
                            "LETRACOMPROBANTE = ? AND " + p + "SUCURSALCOMPROBANTE = ? AND " + p +
                            "NUMEROCOMPROBANTE = ? AND " + p + "CODIGOUENCTA = ? AND " + p +
                            "CODIGOMAE = ? AND " + p + "FECHA = ?",
                        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
                         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
                         db::Value(k.Fecha.dateOnly())});
    if (RsComprobante.eof()) {
        host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
        return false;
    }
    return true;
}

// Reading and showing run as two guarded steps. A note not found and an error during the read both
// arrive here as false and end the same way, before any field is filled.
void MFRMVentasAjustes::CargarComprobante() {
    const bool leido = forms::ConManejoError(host(), false, [&] { return LeerComprobante(); });
    if (!leido) {
        // Nothing of a note that cannot be read is shown, and it cannot be deleted.
        RsComprobante = db::RecordSet();
        SCMDGrabar.setEnabled(false);
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        mostrarComprobante();
        return true;
    });
}

// The order matters: the entry's branch and number are set before the searches that use them, and
// decidirBaja comes last because it needs PeriodoIVAAsiento and should judge only a note that
// could be shown whole.
void MFRMVentasAjustes::mostrarComprobante() {
    const db::RecordSet& r = RsComprobante;
    // A null column shows as an empty box and stored padding is trimmed; a null amount counts as
    // 0.
    auto texto = [&](const char* c) { return r[c].isNull() ? std::string() : os::Trim(r[c].toText()); };
    auto numero = [&](const char* c) { return r[c].toDoubleOr(0); };
    const bool electronico = r["TCO_TIPOTALONARIO"].toInt32Or(0) == 3;
    FTXTCodigoComprobante.setText(texto("CODIGOCOMPROBANTE"));
    FPLISucursal.setText(texto("SUCURSALCOMPROBANTE"));
    FTXTLetracomprobante.setText(texto("LETRACOMPROBANTE"));
    FPLINumeroComprobante.setText(texto("NUMEROCOMPROBANTE"));
    FPDTFecha.setText(r["FECHA"].toDate().dateOnly().ddmmyyyy());
    FPLICodigoUENCta.setText(texto("CODIGOUENCTA"));
    FPLICodigoCuenta.setText(texto("CODIGOMAE"));
    // The cut counts bytes, not characters, so an accented letter in a multi-byte encoding uses up
    // more than one of the 1024.
    FPMEObservaciones.setText(texto("OBSERVACIONES").substr(0, 1024));
    const std::string identificacion = texto("CODIGOIDENTIFICACIONMAE");
    FPLIDNICUIT.setText(identificacion);
    business::MostrarDocumento(FMSKDnicuit, identificacion, texto("DNICUITMAE"), business::kMascaraDni);
    MLBLCAE.setVisible(electronico);
    FTXTCAE.setVisible(electronico);
    // The CAE box is filled only for book type 3, and a null CAI shows there as "0" so the box is
    // not left blank.
    if (electronico) FTXTCAE.setText(r["CAI"].isNull() ? std::string("0") : texto("CAI"));

    const double percIIBB = numero("IMPORTEPERIIBB"), percIVA = numero("IMPORTEPERIVA"),
                 acrecIVA = numero("IMPORTEACRIVA"), iva = numero("IMPORTEIVA"),
                 total = numero("IMPORTETOTAL");
    mostrarImporte(FPDSPercIIBB, percIIBB);
    mostrarImporte(FPDSPercIVa, percIVA);
    mostrarImporte(FPDSAcrecIVA, acrecIVA);
    mostrarImporte(FPDSIVA, iva);
    mostrarImporte(FPDSTotal, total);
    // The subtotal is not read from the record but worked back from the total. A total of 1240
    // with IVA 210, gross income perception 30 and nothing else gives 1000.
    mostrarImporte(FPDSSubtotal, total - percIIBB - percIVA - acrecIVA - iva);
    FPDSCotizacionDolar.setText(texto("CAMBIO"));
    const business::ClaveDocumento k = claveNota();
    business::CargarMonedaComprobante(s_, contextoMonedas(), k,
                                      static_cast<std::int16_t>(r["MONEDA"].toInt32Or(0)),
                                      FPDSCotizacionDolar, MCBXMoneda);

    SucursalAsiento = static_cast<std::int16_t>(r["SUCURSAL"].toInt32Or(0));
    NumeroAsiento = r["ASIENTO"].toInt32Or(0);
    business::BuscarAsientoComprobante(s_, k, SucursalAsiento, NumeroAsiento, PeriodoIVAAsiento,
                                       s_.GLO_SubdiarioIva, ModoOperacion);
    cargarImputaciones();
    // A missing description closes the view: the form is hidden and the deletion decision is not
    // reached.
    if (!leerDescripciones(r)) {
        hide();
        return;
    }
    SCMDAsiento.setVisible(NumeroAsiento != 0);
    if (ModoOperacion == "B") decidirBaja();
}

// The journal entry's sales lines as imputation rows.
void MFRMVentasAjustes::cargarImputaciones() {
    CargarImputacionesAsiento(s_, *this, FSPRImputaciones, SucursalAsiento, NumeroAsiento,
                              {"VENTAS", "VENTAS_NOGRAVADOS"},
                              "No se pueden leer las imputaciones del movimiento seleccionado");
}

// The denomination, account name, VAT condition and grouping of the stored note; False after the
// message of the first that is missing.
bool MFRMVentasAjustes::leerDescripciones(const db::RecordSet& r) {
    return LeerDescripcionesNota(s_, *this, r, FTXTComprobante, FTXTNombre, FTXTCondicionIVA, MDBCAgrupacion);
}

// The checks run from the note's book to the exchange and then the period lock, and the first
// refusal ends them. Refusing means disabling SCMDGrabar; the outcome the save needs stays in
// Desenganchar.
void MFRMVentasAjustes::decidirBaja() {
    const db::RecordSet& r = RsComprobante;
    const business::ClaveDocumento k = claveNota();
    // Shows the reason and disables the save button, but does not leave decidirBaja: each caller
    // has to return after it.
    auto negar = [&](const std::string& texto, const char* titulo, int icono) {
        host().msgBox(texto, icono, titulo);
        SCMDGrabar.setEnabled(false);
    };
    db::RecordSet dc;
    s_.GLO_SQLADO.GetRS(
        dc, s_.GLO_ConexionADO,
        "SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_TIPOCONCTACTE = ? AND "
        "DDC_APL_CONCEPTOCTACTE = ? AND DDC_APL_LETRACBANTE = ? AND DDC_APL_PUNTOVENTACBANTE = ? "
        "AND DDC_APL_NUMEROCBANTE = ? AND DDC_APL_FECHACBANTE = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.Fecha.dateOnly())});
    // True when at least one exchange difference in IECTASCTESDC is applied to this note. The
    // value is provisional until the book type is known, since only type 3 keeps it.
    Desenganchar = !dc.eof() && dc[0].toInt32Or(0) > 0;
    const int talonario = r["TCO_TIPOTALONARIO"].toInt32Or(0);
    // Type "DI" is let through without a book; for any other type, 0 means the join found no
    // usable point of sale.
    if (k.Tipo != "DI" && talonario == 0) {
        negar("No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central",
              kAdvertencia, ui::msg::Critical);
        return;
    }
    if (talonario == 3) {
        const std::string electronico = "No se Puede Eliminar por ser Comprobante Autorización Electrónica";
        if (!Desenganchar) {
            negar(electronico, kAdvertencia, ui::msg::Critical);
            return;
        }
        // An electronic note cannot be deleted, so the user is offered only the unhooking, and any
        // answer but Yes disables the save.
        if (host().msgBox(
                electronico +
                    "\rSi continúa podrá desenganchar este Comprobante, y la Diferencia de Cambio quedará "
                    "nuevamente pendiente de emitir.\r\rDesea continuar..?",
                ui::msg::YesNo + ui::msg::Critical, kAdvertencia) != ui::MsgResult::Yes) {
            SCMDGrabar.setEnabled(false);
            return;
        }
        SCMDGrabar.setEnabled(true);
    } else {
        // On the other book types the note itself is deleted, so the flag is dropped even when
        // differences were found.
        Desenganchar = false;
    }
    db::RecordSet canje;
    // This check covers both outcomes: a note taken into an exchange can be neither deleted nor
    // unhooked.
    business::LeerComprobanteEnCanje(s_, "I", k, canje);
    if (!canje.eof()) {
        const std::string texto = MensajeComprobanteEnCanje(canje);
        negar(texto, kAtencion, ui::msg::Exclamation);
        return;
    }
    // Unhooking leaves the voucher in place, so the period lock below applies only to a real
    // deletion.
    if (Desenganchar) return;
    // True means the note is locked, and this method adds no message of its own for it.
    if (business::VerificarBloqueoComprobante(s_, business::PeriodosIvaSesion(s_), k, PeriodoIVAAsiento,
                                              s_.GLO_SubdiarioIva))
        SCMDGrabar.setEnabled(false);
}

void MFRMVentasAjustes::SCMDAsiento_Click() {
    AbrirAsientoNota(s_, *this, SucursalAsiento, NumeroAsiento);
}

}  // namespace vouchers
