// A stored note shown read-only (modes "C" and "B"): its header, amounts, currency and the purchase
// lines of its journal entry; in mode "B" whether it may be deleted. "&Asiento" shows its journal
// entry and "&Aplicaciones" the exchange differences it applied.
#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"

namespace vouchers {
namespace {

// Reads a stored note by its full key, fills the form from that row, then uses the row's entry
// number to bring in its journal entry. CargarComprobante runs the read first and the display
// second, each under its own error handling, and a failure in either leaves SCMDGrabar disabled.
// The order inside mostrarComprobante matters, because later steps use the entry branch, number
// and VAT period that earlier ones handled. Mode "B" adds the checks that can refuse the deletion;
// mode "C" ends before them.
constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kAtencion = "Atención";

}  // namespace

bool MFRMComprasAjustes::LeerComprobante() {
    const business::ClaveDocumento k = claveNota();
    // The supplier's CAI due date and fiscal-printer mark beside the columns of every note.
    const std::string columnas = ColumnasNota("FCO_", {"VTOCAI", "CONFIS"}).substr(2);
    // The values are bound in the order of the placeholders, and the date goes without its time of
    // day. The column list lost its first two characters above so that it can follow SELECT
    // directly. Its fields are read back below without the FCO_ prefix.
    s_.GLO_SQLADO.GetRS(
        RsComprobante, s_.GLO_ConexionADO,
        "SELECT " + columnas +
            " FROM FACTURACOMPRACABEZA WHERE FCO_TIPOCOMPROBANTE = ? AND FCO_CODIGOCOMPROBANTE = ? "
            "AND FCO_LETRACOMPROBANTE = ? AND FCO_SUCURSALCOMPROBANTE = ? AND "
            "FCO_NUMEROCOMPROBANTE = ? AND FCO_CODIGOUENCTA = ? AND FCO_CODIGOMAE = ? AND "
            "FCO_FECHA = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
         db::Value(k.Fecha.dateOnly())});
    // A key that matches no row returns false, the same result as a read that throws, so the
    // caller handles both in one place.
    if (RsComprobante.eof()) {
        host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
        return false;
    }
    return true;
}

void MFRMComprasAjustes::CargarComprobante() {
    if (!forms::ConManejoError(host(), false, [&] { return LeerComprobante(); })) {
        // Nothing of a note that cannot be read is shown, and it cannot be deleted.
        RsComprobante = db::RecordSet();
        SCMDGrabar.setEnabled(false);
        return;
    }
    // A failure halfway leaves the fields already filled as they are and RsComprobante loaded;
    // only the button shows that the note cannot be acted on.
    const bool mostrado = forms::ConManejoError(host(), false, [&] {
        mostrarComprobante();
        return true;
    });
    if (!mostrado) SCMDGrabar.setEnabled(false);
}

void MFRMComprasAjustes::mostrarComprobante() {
    const db::RecordSet& r = RsComprobante;
    // Null columns become empty text here and 0 in numero, so an incomplete row can still be
    // shown.
    auto texto = [&](const char* c) { return r[c].isNull() ? std::string() : os::Trim(r[c].toText()); };
    auto numero = [&](const char* c) { return r[c].toDoubleOr(0); };
    FTXTCodigoComprobante.setText(texto("CODIGOCOMPROBANTE"));
    FPLISucursal.setText(texto("SUCURSALCOMPROBANTE"));
    FTXTLetracomprobante.setText(texto("LETRACOMPROBANTE"));
    FPLINumeroComprobante.setText(texto("NUMEROCOMPROBANTE"));
    FPDTFecha.setText(r["FECHA"].toDate().dateOnly().ddmmyyyy());
    FPLICodigoUENCta.setText(texto("CODIGOUENCTA"));
    FPLICodigoCuenta.setText(texto("CODIGOMAE"));
    FPMEObservaciones.setText(texto("OBSERVACIONES"));
    FPLIDNICUIT.setText(texto("CODIGOIDENTIFICACIONMAE"));
    // The stored number always shows as a CUIT.
    business::MostrarDocumento(FMSKDnicuit, "80", texto("DNICUITMAE"), business::kMascaraDniCuenta);
    FTXTCAI.setText(texto("CAI"));
    // A null due date skips the conversion and leaves the field as it was.
    if (!r["VTOCAI"].isNull()) FPDTVtoCAI.setText(r["VTOCAI"].toDate().dateOnly().ddmmyyyy());
    FTXTCompFiscal.setText(texto("CONFIS"));
    const double percIIBB = numero("IMPORTEPERIIBB"), percIVA = numero("IMPORTEPERIVA"),
                 acrecIVA = numero("IMPORTEACRIVA"), iva = numero("IMPORTEIVA"),
                 total = numero("IMPORTETOTAL");
    mostrarImporte(FPDSPercIIBB, percIIBB);
    mostrarImporte(FPDSPercIVa, percIVA);
    mostrarImporte(FPDSAcrecIVA, acrecIVA);
    mostrarImporte(FPDSIVA, iva);
    mostrarImporte(FPDSTotal, total);
    // The subtotal is derived, not read: a total of 1210 with 210 of VAT and no perceptions or
    // surcharge shows 1000.
    mostrarImporte(FPDSSubtotal, total - percIIBB - percIVA - acrecIVA - iva);
    FPDSCotizacionDolar.setText(texto("CAMBIO"));
    const business::ClaveDocumento k = claveNota();
    business::CargarMonedaComprobante(s_, contextoMonedas(), k,
                                      static_cast<std::int16_t>(r["MONEDA"].toInt32Or(0)),
                                      FPDSCotizacionDolar, MCBXMoneda);
    SucursalAsiento = static_cast<std::int16_t>(r["SUCURSAL"].toInt32Or(0));
    NumeroAsiento = r["ASIENTO"].toInt32Or(0);
    // The branch and number read just above go in together with the note's key, so they must be
    // set first. PeriodoIVAAsiento is used again by VerificoBajaFactura.
    business::BuscarAsientoComprobante(s_, k, SucursalAsiento, NumeroAsiento, PeriodoIVAAsiento,
                                       s_.GLO_SubdiarioIva, ModoOperacion);
    CargarImputacionesAsiento(s_, *this, FSPRImputaciones, SucursalAsiento, NumeroAsiento,
                              {"COMPRAS", "COMPRAS_NOGRAVADOS"},
                              "No se Pueden Leer las imputaciones indicadas en el movimiento seleccionado");
    // Without its descriptions the note is not shown at all: the form hides, and the return skips
    // the buttons and deletion checks below.
    if (!LeerDescripcionesNota(s_, *this, r, FTXTComprobante, FTXTNombre, FTXTCondicionIVA, MDBCAgrupacion)) {
        SCMDGrabar.setEnabled(false);
        hide();
        return;
    }
    // Entry number 0, which is also what a null column gives, means there is no entry to open.
    SCMDAsiento.setVisible(NumeroAsiento != 0);
    const std::string codigo = k.Codigo;
    // Type, code and behaviour parameter must all agree: a "CA" note with code "NCDC" shows the
    // button only if the parameter's trimmed value is "1". The parameter is looked up last, after
    // the cheap comparisons have passed.
    LOC_ComprasConMultipleAplicacion =
        (k.Tipo == "CA" || k.Tipo == "CC") &&
        (codigo == "NCDC" || codigo == "NDDC" || codigo == "NCDCA" || codigo == "NDDCA") &&
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 138)) == "1";
    SCMDDifCambioApl.setVisible(LOC_ComprasConMultipleAplicacion);
    // What follows concerns deletion alone, so a plain query stops here.
    if (ModoOperacion != "B") return;
    db::RecordSet canje;
    business::LeerComprobanteEnCanje(s_, "I", k, canje);
    if (!canje.eof()) {
        host().msgBox(MensajeComprobanteEnCanje(canje), ui::msg::Exclamation, kAtencion);
        SCMDGrabar.setEnabled(false);
        return;
    }
    // A true result means the deletion is blocked.
    if (VerificoBajaFactura()) SCMDGrabar.setEnabled(false);
}

// Returns true when the note is locked, so callers disable the deletion on true. It needs
// PeriodoIVAAsiento, which mostrarComprobante handles earlier.
bool MFRMComprasAjustes::VerificoBajaFactura() {
    return business::VerificarBloqueoComprobante(s_, business::PeriodosIvaSesion(s_), claveNota(),
                                                 PeriodoIVAAsiento, s_.GLO_SubdiarioIva);
}

void MFRMComprasAjustes::SCMDDifCambioApl_Click() {
    const business::ClaveDocumento k = claveNota();
    // The session list is replaced by a single entry that carries this note's key; whatever
    // selection it held before is lost.
    s_.GLO_DifCambioSeleccionadas.assign(1, data::DiferenciaCambioSeleccionada{});
    data::DiferenciaCambioSeleccionada& d = s_.GLO_DifCambioSeleccionadas[0];
    d.TipoComprobante = k.Tipo;
    d.CodigoComprobante = k.Codigo;
    d.LetraComprobante = k.Letra;
    d.PuntoVenta = k.Sucursal;
    d.Numero = k.Numero;
    d.Fecha = k.Fecha;
    // The mode and the list travel through the session and the two flags as properties, so all of
    // them are set before the form is opened.
    s_.GLO_Modo = "C";
    forms::Apertura a{s_, "MFRMAplicacionDifCambio"};
    a.llamador = this;
    a.propiedades = {{"Consulta", db::Value(std::int16_t{2})}, {"PrimeraActivacion", db::Value(true)}};
    forms::AbrirFormularioOAvisar(a);
}

}  // namespace vouchers
