// A stored voucher (modes "M", "C" and "B"): its header, lines, due date, journal entry, concept and
// applied vouchers read into the form, and in mode "B" whether it may be deleted, only detached from
// its associated voucher (the save then detaches it), or not touched.
#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "vouchers/withholding/CodigosRetencion.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kAdvertencia = "Advertencia";

// Exact, case-sensitive match, so the caller must pass the type already trimmed: "DA" matches, "DA
// " does not. VerificarBaja uses the answer to decide whether the point of sale's TIPOTALONARIO
// has a say in the deletion.
bool esOficialPropio(const std::string& tipo) {
    for (const char* t : {"DA", "BA", "TA", "DB", "BB", "TB"})
        if (tipo == t) return true;
    return false;
}

}  // namespace

// Returns true only when header and grouping were both found; every failing exit clears the form
// first. It leaves LOC_RsCabecera, LOC_PeriodoIva and LOC_Desengancha behind for VerificarBaja,
// which reads them without loading anything, so a successful load has to come before that call.
bool MFRMVentasComprasRetenciones::CargarControlesRetencion() {
    SOPTCompra.setVisible(false);
    SOPTVenta.setVisible(false);
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    // Shared exit for all failures: it clears the controls and yields the false that the caller
    // returns, so a half-filled form is not left on screen.
    const auto fallar = [this] {
        Limpiarcontroles();
        return false;
    };
    // A key without a date names no stored voucher.
    if (!k.Fecha.valid()) {
        // Replaces the header of an earlier load, so that LOC_RsCabecera does not keep describing
        // the previous voucher.
        LOC_RsCabecera = db::RecordSet();
        return fallar();
    }
    // The LEFT JOIN keeps the header even when its type and branch have no row in IETCOMPROBSUC.
    // TIPOTALONARIO is then 0 through the COALESCE, and VerificarBaja reads that 0 as a missing
    // point of sale. The rest of the condition is the full voucher key, with the date stripped of
    // its time.
    s_.GLO_SQLADO.GetRS(
        LOC_RsCabecera, s_.GLO_ConexionADO,
        "SELECT COALESCE(TCO_TIPOTALONARIO, 0) AS TIPOTALONARIO, RETENCIONESCABEZA.* FROM RETENCIONESCABEZA "
        "LEFT JOIN IETCOMPROBSUC ON TCO_TIPO = REC_TIPOCOMPROBANTE AND TCO_SUCURSAL = "
        "REC_SUCURSALCOMPROBANTE "
        "WHERE REC_TIPOCOMPROBANTE = ? AND REC_CODIGOCOMPROBANTE = ? AND REC_LETRACOMPROBANTE = ? AND "
        "REC_SUCURSALCOMPROBANTE = ? AND REC_NUMEROCOMPROBANTE = ? AND REC_CODIGOUENCTA = ? AND "
        "REC_CODIGOMAE = ? "
        "AND REC_FECHA = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
         db::Value(k.Fecha.dateOnly())});
    // A reference, not a copy: what is read through c is the same record set that VerificarBaja
    // uses later.
    db::RecordSet& c = LOC_RsCabecera;
    if (c.eof()) return fallar();

    db::RecordSet codigo;
    s_.GLO_SQLADO.GetRS(
        codigo, s_.GLO_ConexionADO,
        "SELECT TCC_DENOMINACION, TCC_AFECTACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND "
        "TCC_CODIGO = ?",
        {db::Value(os::Trim(k.Tipo)), db::Value(os::Trim(k.Codigo))});
    MDBCComprobantes.clear();
    // An unknown voucher code does not stop the load, unlike an unknown grouping below; the list
    // just gets a blank item with no selection made here.
    if (codigo.eof()) {
        MDBCComprobantes.addItem(" ");
    } else {
        MDBCComprobantes.addItem(
            ArmarItemComprobante(codigo["TCC_DENOMINACION"].toText(), os::Trim(k.Tipo), os::Trim(k.Codigo)));
        MDBCComprobantes.setListIndex(0);
        s_.GLO_AfectacionComprobante = os::Trim(codigo["TCC_AFECTACION"].toText());
        s_.GLO_DenominacionComprobante = codigo["TCC_DENOMINACION"].toText();
    }

    db::RecordSet agrupacion;
    // A null grouping is looked up as 0. Either a rejected validation or an empty result ends the
    // load, and the short circuit means eof is asked only after the validation succeeded.
    if (!business::ValidarAgrupacion(s_, c["REC_CODIGOAGP"].toInt32Or(0), "L", ModoFormulario, agrupacion) ||
        agrupacion.eof()) {
        host().msgBox("Agrupacion Inexistente", ui::msg::Exclamation, kAtencion);
        return fallar();
    }
    MDBCAgrupacion.clear();
    MDBCAgrupacion.addItem(agrupacion["AGP_DESCRIPCION"].toText(), c["REC_CODIGOAGP"].toInt32Or(0));
    MDBCAgrupacion.setListIndex(0);

    // The rate goes into its control first because that control is then handed to
    // CargarMonedaComprobante. A null rate shows as empty text rather than 0, while a null
    // currency is passed as 0.
    FPDSCotizacionDolar.setValue(c["REC_CAMBIO"].isNull() ? "" : c["REC_CAMBIO"].toCurrency().toString());
    business::CargarMonedaComprobante(s_, contextoMonedas(), k,
                                      c["REC_MONEDA"].isNull() ? std::int16_t{0} : c["REC_MONEDA"].toInt16(),
                                      FPDSCotizacionDolar, MCBXMoneda);

    // Branch and number must be taken from this header before the search below, which receives
    // them as arguments. A null in either becomes 0.
    LOC_AsientoSucursal = c["REC_SUCURSAL"].isNull() ? std::int16_t{0} : c["REC_SUCURSAL"].toInt16();
    LOC_AsientoNumero = c["REC_ASIENTO"].toInt32Or(0);
    business::BuscarAsientoComprobante(s_, k, LOC_AsientoSucursal, LOC_AsientoNumero, LOC_PeriodoIva,
                                       s_.GLO_SubdiarioIva, ModoFormulario);

    // The key fields are filled from the session key used in the query, not from the header
    // columns.
    FTXTCodigoComprobante.setText(k.Codigo);
    FTXTLetracomprobante.setText(k.Letra);
    FPLISucursalComprobante.setText(std::to_string(k.Sucursal));
    FPLINumeroComprobante.setText(std::to_string(k.Numero));
    FPLICodigoUENCta.setText(std::to_string(k.UenCuenta));
    FPLICodigoCuenta.setText(std::to_string(k.CodigoCuenta));
    FTXTNombre.setText(c["REC_RAZONSOCIALMAE"].toText());
    FPLIDNICUIT.setText(c["REC_CODIGOIDENTIFICACIONMAE"].toText());
    business::MostrarDocumento(FMSKDnicuit, c["REC_CODIGOIDENTIFICACIONMAE"].toText(),
                               c["REC_DNICUITMAE"].toText(), business::kMascaraDniCuenta);
    db::RecordSet iva;
    // A null situation is bound as an empty value; equality with null matches no row in SQL, so
    // the text is then not set here.
    s_.GLO_SQLADO.GetRS(
        iva, s_.GLO_ConexionADO, "SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
        {c["REC_SITUACIONIVAMAE"].isNull() ? db::Value() : db::Value(c["REC_SITUACIONIVAMAE"].toInt16())});
    if (!iva.eof()) FTXTCondicionIVA.setText(iva[0].toText());
    FPDTFecha.setText(c["REC_FECHA"].toDate().ddmmyyyy());

    db::RecordSet ctacte;
    // Due date and description come from the current account entry, not the header. Without an
    // entry both are blanked, so nothing from a previously shown voucher remains.
    if (business::LeerDatosCtaCteComprobante(s_, k, ctacte) && !ctacte.eof()) {
        FPDTVencimiento.setText(
            ctacte["DEU_FECHADEUDA"].isNull() ? "" : ctacte["DEU_FECHADEUDA"].toDate().ddmmyyyy());
        FTXTDescripcion.setText(ctacte["DEU_DETALLE"].toText());
    } else {
        FPDTVencimiento.setText("");
        FTXTDescripcion.setText("");
    }

    // Turns a header amount into control text, with null shown as "0".
    const auto monto = [&](const char* col) {
        return c[col].isNull() ? std::string("0") : c[col].toCurrency().toString();
    };
    FPDSBaseImponible.setValue(monto("REC_COMPROBANTEIMPORTE"));
    FPDSTasa.setValue(monto("REC_PORCENTAJERETENCION"));
    FPDSTotal.setValue(monto("REC_IMPORTETOTAL"));

    // The taxpayer's account as stored is kept in the members and in the controls' tags, beside
    // the editable text, so the loaded value can still be told from a later edit.
    LOC_ContribuyenteUENOriginal =
        c["REC_CONTRIBUYENTEUEN"].isNull() ? std::int16_t{0} : c["REC_CONTRIBUYENTEUEN"].toInt16();
    LOC_ContribuyenteCodigoOriginal = c["REC_CONTRIBUYENTECODIGO"].toInt32Or(0);
    FPLIContribuyenteCodigoUENCta.setText(std::to_string(LOC_ContribuyenteUENOriginal));
    FPLIContribuyenteCodigoCuenta.setText(std::to_string(LOC_ContribuyenteCodigoOriginal));
    FPLIContribuyenteCodigoUENCta.setTag(std::to_string(LOC_ContribuyenteUENOriginal));
    FPLIContribuyenteCodigoCuenta.setTag(std::to_string(LOC_ContribuyenteCodigoOriginal));
    FTXTContribuyenteRazonSocial.setText(c["REC_CONTRIBUYENTERAZONSOCIAL"].toText());
    // The save keeps the condition's code (the item's data), not its place in the list.
    const int condicionIva = c["REC_CONTRIBUYENTESITUACIONIVA"].toInt32Or(-1);
    // Deselecting first means a code missing from the list leaves no condition chosen instead of
    // the previous voucher's. A null condition is searched as -1.
    MCBXCondicionIva.setListIndex(-1);
    for (int i = 0; i < MCBXCondicionIva.listCount(); ++i)
        if (MCBXCondicionIva.itemData(i) == condicionIva) MCBXCondicionIva.setListIndex(i);
    FTXTContribuyenteCalle.setText(c["REC_CONTRIBUYENTECALLE"].toText());
    FPLIContribuyenteNumero.setText(c["REC_CONTRIBUYENTENUMERO"].toText());
    FTXTContribuyenteBloque.setText(c["REC_CONTRIBUYENTEBLOQUE"].toText());
    FTXTContribuyentePiso.setText(c["REC_CONTRIBUYENTEPISO"].toText());
    FTXTContribuyenteDepto.setText(c["REC_CONTRIBUYENTEDEPTO"].toText());
    db::RecordSet cp;
    // The lookup uses the internal code, which LOC_CodigoPostalContribuyente keeps, while the form
    // shows CPT_CODIGOOFICIAL. The two can differ, so the visible text must not be taken for the
    // key.
    s_.GLO_SQLADO.GetRS(
        cp, s_.GLO_ConexionADO,
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_PROVINCIA FROM CODIGOPOSTAL "
        "WHERE CPT_CODIGO = ?",
        {c["REC_CONTRIBUYENTEPOSTAL"].isNull() ? db::Value()
                                               : db::Value(c["REC_CONTRIBUYENTEPOSTAL"].toInt16())});
    if (cp.eof()) {
        LOC_CodigoPostalContribuyente = 0;
        FTXTContribuyenteCpostal.setText("0");
        FTXTContribuyenteCiudad.setText("");
        LOC_Provincia = 0;
    } else {
        LOC_CodigoPostalContribuyente = cp["CPT_CODIGO"].toInt16();
        FTXTContribuyenteCpostal.setText(cp["CPT_CODIGOOFICIAL"].toText());
        FTXTContribuyenteCiudad.setText(cp["CPT_DESCRIPCION"].toText());
        LOC_Provincia = cp["CPT_PROVINCIA"].isNull() ? std::int16_t{0} : cp["CPT_PROVINCIA"].toInt16();
    }
    // Has to follow the postal code lookup, since both of its branches set LOC_Provincia, to 0
    // when there is no row or no province.
    leerProvincia();
    const std::string identificacion = os::Trim(c["REC_CONTRIBUYENTEIDENTIFICACIO"].toText());
    for (int i = 0; i < MCBXContribuyenteIdentificacion.listCount(); ++i)
        if (os::Trim(MCBXContribuyenteIdentificacion.list(i)) == identificacion)
            MCBXContribuyenteIdentificacion.setListIndex(i);
    business::MostrarDocumento(FMSKContribuyenteDNICUIT, identificacion,
                               c["REC_CONTRIBUYENTEDNICUIT"].toText(), business::kMascaraDni);

    FTXTObservaciones.setText(c["REC_DETALLE"].toText());
    FTXTTipoComprobanteReferencia.setText(c["REC_COMPROBANTETIPO"].toText());
    FTXTCodigoComprobanteReferencia.setText(c["REC_COMPROBANTECODIGO"].toText());
    FTXTLetraComprobanteReferencia.setText(c["REC_COMPROBANTELETRA"].toText());
    FPLISucursalComprobanteReferencia.setText(c["REC_COMPROBANTESUCURSAL"].toText());
    FPLINumeroComprobanteReferencia.setText(c["REC_COMPROBANTENUMERO"].toText());
    FPDTFechaComprobanteReferencia.setText(
        c["REC_COMPROBANTEFECHA"].isNull() ? "" : c["REC_COMPROBANTEFECHA"].toDate().ddmmyyyy());
    // A reference letter "*" marks a voucher already detached from its associated voucher.
    LOC_Desengancha = os::Trim(c["REC_COMPROBANTELETRA"].toText()) == "*";
    FTXTCompraVenta.setText(c["REC_TIPOCONTRATO"].toText());
    FPLIUENContrato.setText(c["REC_UENCONTRATO"].toText());
    FPLINumeroContrato.setText(c["REC_NUMEROCONTRATO"].toText());
    FPLISecuenciaContrato.setText(c["REC_SECUENCIACONTRATO"].toText());
    FTXTProducto.setText(c["REC_PRODUCTO"].toText());

    // The lines; a line whose item is no longer in the catalogue still shows (without description).
    db::RecordSet lineas;
    // The order of the selected columns matters: the loop below reads them by position, fields 0
    // to 4 filling grid columns 1 to 5.
    s_.GLO_SQLADO.GetRS(
        lineas, s_.GLO_ConexionADO,
        "SELECT RER_ITEM, ITC_DESCRIPCION, RER_CANTIDAD, RER_PORCENTAJE, RER_PRECIOVENTA FROM "
        "RETENCIONESRENGLON "
        "LEFT JOIN ITEMSCOMPROBANTES ON ITC_CODIGO = RER_ITEM WHERE RER_TIPOCOMPROBANTE = ? AND "
        "RER_CODIGOCOMPROBANTE = ? AND RER_LETRACOMPROBANTE = ? AND RER_SUCURSALCOMPROBANTE = ? AND "
        "RER_NUMEROCOMPROBANTE = ? AND RER_CODIGOUENCTA = ? AND RER_CODIGOMAE = ? AND RER_FECHA = ? ORDER BY "
        "RER_ITEM",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
         db::Value(k.Fecha.dateOnly())});
    ui::Grid& g = FSPRItemsParcial;
    LOC_RenglonCargado = false;
    // Going through zero rows drops the previous voucher's lines before the grid is sized for the
    // new ones.
    g.setMaxRows(0);
    g.setMaxRows(lineas.recordCount());
    // One slot per line, holding the item code as loaded. Grid rows count from 1 and this list
    // from 0, so grid row 1 belongs to slot 0.
    LOC_ItemsCargados.assign(lineas.recordCount(), "");
    for (int r = 1; !lineas.eof(); lineas.moveNext(), ++r) {
        g.setValue(r, 1, lineas[0].toText());
        g.setText(r, 2, lineas[1].toText());
        // Quantity, percentage and price: column 3 reads field 2, column 5 reads field 4. Nulls
        // show as "0".
        for (int col = 3; col <= 5; ++col)
            g.setValue(r, col, lineas[col - 1].isNull() ? "0" : lineas[col - 1].toCurrency().toString());
        // Only a price below zero is red: -150 is red, while 0 and null, which counts as zero,
        // stay black.
        g.setForeColor(ui::Block{r, 5, r, 5}, lineas[4].toCurrencyOr(db::Currency{}) < db::Currency{}
                                                  ? ui::colors::Red
                                                  : ui::colors::Black);
        LOC_ItemsCargados[r - 1] = lineas[0].toText();
    }

    if (s_.GLO_CompraVenta == "C") {
        const std::string tipo = os::Trim(k.Tipo), cod = os::Trim(k.Codigo);
        db::RecordSet registro;
        // This flag wins over type "RI": an "RI" voucher whose code passes EsRetencionGanancias
        // takes the concept branch, not the checkbox one.
        const bool concepto = EsRetencionGanancias(cod) || tipo == "RH" || tipo == "PN";
        // Other types skip the query and leave registro without fields, which is why the field
        // count is tested before eof further down.
        if (concepto || tipo == "RI")
            s_.GLO_SQLADO.GetRS(
                registro, s_.GLO_ConexionADO,
                "SELECT PRR_CONCEPTO, PRR_TIPCOMRETENCION, PRR_CODCOMRETENCION, PRR_BASERETENCION, "
                "PRR_TASA FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ?",
                {db::Value(business::ClaveMovimiento(k))});
        if (!concepto && tipo == "RI" && registro.fieldCount() > 0 && !registro.eof()) {
            const std::string tipoRet = os::Trim(registro["PRR_TIPCOMRETENCION"].toText());
            const std::string codRet = os::Trim(registro["PRR_CODCOMRETENCION"].toText());
            SCHKOperacionPrimaria.setVisible(true);
            // Ticked only for type "CB" with one of the three codes: "CB" with "I129N" ticks it,
            // "CB" with "I130" does not.
            SCHKOperacionPrimaria.setValue(tipoRet == "CB" &&
                                           (codRet == "I129" || codRet == "I129N" || codRet == "I129S"));
            // The handler is called by hand after the value is set, so it works with the loaded
            // state; it may be unassigned, hence the test.
            if (SCHKOperacionPrimaria.onClick) SCHKOperacionPrimaria.onClick();
            // Tested after the handler has run, so the concept is selected only if the list is
            // visible at that point.
            if (MDBCCategoriaGanancias.visible())
                seleccionarConcepto(registro["PRR_CONCEPTO"].toInt32Or(0), false);
        } else if (concepto) {
            // "Categoria" remains for vouchers that got here through EsRetencionGanancias alone.
            MLBLCategoria.setCaption(tipo == "RH" || tipo == "PN" ? "Concepto" : "Categoria");
            MLBLCategoria.setVisible(true);
            MDBCCategoriaGanancias.setVisible(true);
            // Label and list are shown even without a stored record; only the selection depends on
            // it.
            if (registro.fieldCount() > 0 && !registro.eof())
                seleccionarConcepto(registro["PRR_CONCEPTO"].toInt32Or(0), true);
        }
    }

    CargarComprobantesAplicados();
    return true;
}

// Gives its verdict through two members: SCMDGrabar disabled means the voucher may not be touched,
// and LOC_Desengancha true with the button enabled means detach only. It never enables the button,
// so it relies on the state it finds.
void MFRMVentasComprasRetenciones::VerificarBaja() {
    const std::string tipo = os::Trim(LOC_RsCabecera["REC_TIPOCOMPROBANTE"].toText());
    if (esOficialPropio(tipo)) {
        const std::int32_t talonario = LOC_RsCabecera["TIPOTALONARIO"].toInt32Or(0);
        // Covers both a point of sale not found by the header query and one stored with 0.
        if (talonario == 0) {
            host().msgBox(
                "No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central",
                ui::msg::Critical, kAdvertencia);
            SCMDGrabar.setEnabled(false);
        } else if (talonario == 3) {
            // A voucher already detached cannot be detached again, so there is no question, just
            // the refusal. Talonario values other than 0 and 3 pass on to the lock check without a
            // message.
            if (LOC_Desengancha) {
                host().msgBox("No se Puede Eliminar por ser Comprobante Autorización Electrónica",
                              ui::msg::Critical, kAdvertencia);
                SCMDGrabar.setEnabled(false);
            } else if (host().msgBox("No se Puede Eliminar por ser Comprobante Autorización Electrónica\r"
                                     "Desea desenganchar del Comprobante asociado?: ",
                                     ui::msg::YesNo + ui::msg::Critical,
                                     kAdvertencia) == ui::MsgResult::Yes) {
                // Borrar then detaches it from its associated voucher instead of deleting it.
                LOC_Desengancha = true;
            } else {
                // Refusing to detach leaves LOC_Desengancha false, so the voucher is neither
                // deleted nor detached.
                SCMDGrabar.setEnabled(false);
            }
        }
    }
    // Must stay after the question, whose answer can set LOC_Desengancha. When the flag is true,
    // from the load or from that answer, the short circuit skips the lock check; otherwise a true
    // result from it disables saving.
    if (!LOC_Desengancha && business::VerificarBloqueoComprobante(
                                s_, business::PeriodosIvaSesion(s_), business::ClaveDeSesion(s_),
                                LOC_PeriodoIva, s_.GLO_SubdiarioIva, treasury::BuscadorPopMovimiento(s_)))
        SCMDGrabar.setEnabled(false);
}

}  // namespace vouchers
