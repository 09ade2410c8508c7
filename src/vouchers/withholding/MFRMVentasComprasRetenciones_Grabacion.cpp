// The voucher's record for its save (posting/GrabarRetencion), read from the boxes and grids once.
#include "business/ValidarControlesGeneral.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CuentaComprobante.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cstdlib>

namespace vouchers {
namespace {

// Leading digits are what counts here: an empty cell or text with no number at its start gives 0
// rather than an error.
double numero(const std::string& t) {
    return std::atof(os::Trim(t).c_str());
}

}  // namespace

// A combo with nothing selected has a negative index and reads as 0, the value
// ValidarDatosComprobante takes as "no concept chosen". An item whose own data is 0 can't be told
// apart from that.
std::int32_t MFRMVentasComprasRetenciones::datoCombo(const ui::ComboBox& c) const {
    const int i = c.listIndex();
    return i >= 0 ? static_cast<std::int32_t>(c.itemData(i)) : 0;
}

bool MFRMVentasComprasRetenciones::esInstalacionK() const {
    return business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA") == "K";
}

// Takes one snapshot of boxes, grids and session values, shared by the save and by the accounting
// entry's lines, so both work from the same figures. It checks nothing itself. In mode "A" the
// save needs LOC_DebeHaber and the CAE settled first, because they are copied here as they stand.
// It also sets LOC_ArchivoQR, so it isn't a pure read.
withholding::RetencionAGrabar MFRMVentasComprasRetenciones::ArmarRetencionAGrabar() {
    withholding::RetencionAGrabar r;
    r.modo = ModoFormulario;
    // The key comes before the QR path, which is built from its type, branch and number.
    // SCMDGrabar_Click uses that path after the save, when it stores the image.
    r.clave = documents::ClaveTipeada(*this, business::ClaveDeSesion(s_), ModoFormulario == "A");
    // The QR image the CAE request left for the voucher's key.
    LOC_ArchivoQR = s_.GLO_PathWSFE + "\\QR_" + s_.GLO_CuitEmpresa + "_" + r.clave.Tipo +
                    documents::ConCeros(r.clave.Sucursal, 4) + documents::ConCeros(r.clave.Numero, 8) +
                    ".jpg";
    r.denominacion = s_.GLO_DenominacionComprobante;
    r.nombre = FTXTNombre.text();
    r.cuenta = documents::LeerCuentaComprobante(LOC_RsCuenta, db::RecordSet());
    // A hidden combo counts as 0 even if a row is still selected in it.
    r.registroProductores = MCBXRegistroProductores.visible() ? datoCombo(MCBXRegistroProductores) : 0;
    r.compraVenta = FTXTCompraVenta.text();
    r.uenContrato = FPLIUENContrato.value();
    r.numeroContrato = FPLINumeroContrato.value();
    r.secuenciaContrato = FPLISecuenciaContrato.value();
    // An invalid opening date travels as an empty string.
    r.fechaAperturaContrato =
        LOC_FechaAperturaContrato.valid() ? LOC_FechaAperturaContrato.ddmmyyyy() : std::string();
    r.campaniaContrato = LOC_CampaniaContrato;
    r.cargaContrato = LOC_CargaContrato;
    r.producto = FTXTProducto.text();
    r.total = FPDSTotal.value();
    r.agrupacion = datoCombo(MDBCAgrupacion);
    r.cotizacion = FPDSCotizacionDolar.value();
    r.observaciones = FTXTObservaciones.text();
    r.descripcion = FTXTDescripcion.text();
    r.contribuyente = {LeerContribuyente(*this, LOC_CodigoPostalContribuyente, datoCombo(MCBXCondicionIva)),
                       FPLIContribuyenteCodigoUENCta.value(), FPLIContribuyenteCodigoCuenta.value()};
    // The tags hold the values to compare against. One difference is enough: value "12" with tag
    // "10" gives true even when the other box is unchanged.
    r.contribuyenteCambiado = FPLIContribuyenteCodigoUENCta.value() != FPLIContribuyenteCodigoUENCta.tag() ||
                              FPLIContribuyenteCodigoCuenta.value() != FPLIContribuyenteCodigoCuenta.tag();
    r.tipoReferencia = FTXTTipoComprobanteReferencia.text();
    r.codigoReferencia = FTXTCodigoComprobanteReferencia.text();
    r.letraReferencia = FTXTLetraComprobanteReferencia.text();
    r.sucursalReferencia = FPLISucursalComprobanteReferencia.value();
    r.numeroReferencia = FPLINumeroComprobanteReferencia.value();
    r.fechaReferencia = FPDTFechaComprobanteReferencia.text();
    r.baseImponible = FPDSBaseImponible.value();
    r.tasa = FPDSTasa.value();
    r.instalacionK = esInstalacionK();
    r.moneda = datoCombo(MCBXMoneda);
    // The header currency can differ from the chosen one: a "K" installation takes the pesos
    // currency of the accounting parameters, while moneda keeps the user's choice.
    r.monedaCabeza = r.instalacionK ? treasury::ParametrosContablesSesion(s_).PAR_GEN_MONEDAPESOS : r.moneda;
    r.fecha = FPDTFecha.text();
    r.vencimiento = FPDTVencimiento.text();
    r.letra = FTXTLetracomprobante.text();
    r.sucursal = FPLISucursalComprobante.text();
    r.sucursalValor = FPLISucursalComprobante.value();
    r.codigo = FTXTCodigoComprobante.text();
    r.numero = FPLINumeroComprobante.value();
    r.numeraSistema = LOC_NumeraSistema;
    // The same test decides in SCMDGrabar_Click whether a CAE is requested, so the two have to
    // change together.
    r.electronico = s_.GLO_TipoTalonario == 3;
    r.cae = s_.GLO_CAEComprobante;
    r.vencimientoCae = s_.GLO_VencimientoCAE;
    r.compraVentaCodigo = s_.GLO_CompraVenta;
    r.subdiarioIva = s_.GLO_SubdiarioIva;
    r.docContable = s_.GLO_DocContable;
    r.claseMovimiento = s_.GLO_ClaseMovimiento;
    r.denominacionCodigo = s_.GLO_DenominacionComprobante;
    r.opffa = LOC_ComprobanteOPFFA;
    r.debeHaber = LOC_DebeHaber;
    r.comprobanteEnCanje = LOC_ComprobanteenCanje;
    r.operacionPrimaria = SCHKOperacionPrimaria.value();
    r.registroProductoresEstado = LOC_RegistroProductores;
    // The category is read even when its combo is hidden; this flag tells whether it was on view.
    r.conCategoria = MDBCCategoriaGanancias.visible();
    r.categoria = datoCombo(MDBCCategoriaGanancias);
    r.textoCategoria = MDBCCategoriaGanancias.text();
    r.categoriaGanancias = LOC_CategoriaGanancias;
    r.archivoQR = LOC_ArchivoQR;
    const ui::Grid& items = FSPRItemsParcial;
    // Grid rows count from 1 and the last is included. Blank rows are copied too, with zeros for
    // their numbers, and fila keeps the grid position.
    for (int fila = 1; fila <= items.maxRows(); ++fila) {
        withholding::RenglonRetencionAGrabar l;
        l.fila = fila;
        l.item = std::atoi(os::Trim(items.value(fila, 1)).c_str());
        l.base = numero(items.value(fila, 3));
        l.tasa = numero(items.value(fila, 4));
        // The amount keeps its sign here, whereas ComprobanteBalancea works with absolute values.
        l.importe = numero(items.value(fila, 5));
        l.afectacion = os::Trim(items.value(fila, 6));
        l.imputacionCuenta = items.text(fila, 7);
        r.renglones.push_back(std::move(l));
    }
    const ui::Grid& aplicados = FSPRComprobantesAplicados;
    for (int fila = 1; fila <= aplicados.maxRows(); ++fila) {
        // Rows not marked "1" in the first column are left out of the final certificates.
        if (os::Trim(aplicados.value(fila, 1)) != "1") continue;
        withholding::CertificadoFinalAGrabar certificado;
        // Columns 5 to 9 are pushed in order, so comprobante holds five strings: index 0 is column
        // 5 and index 4 is column 9. Reordering the grid would shift their meaning.
        for (int col = 5; col <= 9; ++col)
            certificado.comprobante.push_back(os::Trim(aplicados.text(fila, col)));
        certificado.importe = aplicados.text(fila, 4);
        r.certificados.push_back(std::move(certificado));
    }
    // For a new voucher without electronic authorisation these are the values of a default
    // CAERetencion, since SCMDGrabar_Click resets it first.
    r.caeTipo = caeRetencion_.CbteTipo;
    r.caePuntoVenta = caeRetencion_.PtoVta;
    r.caeNumero = caeRetencion_.CbteNro;
    r.asientoSucursal = LOC_AsientoSucursal;
    r.asientoNumero = LOC_AsientoNumero;
    r.desengancha = LOC_Desengancha;
    return r;
}

// Rebuilds the lines from the form at each call, replacing the earlier ones; cantidad is output
// only and receives their count.
void MFRMVentasComprasRetenciones::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    RenglonesAsiento = withholding::LineasAsientoRetencion(s_, ArmarRetencionAGrabar());
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

}  // namespace vouchers
