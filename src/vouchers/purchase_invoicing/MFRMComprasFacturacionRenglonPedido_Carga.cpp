// A stored purchase voucher shown read-only (modes "C" and "B"): its header, the supplier's CAI, its
// amounts and currency, its journal entry, its lines and the order-line applications, and the names of
// its code, account, VAT condition and grouping (an exploitation of the account for "FCINT"/"NCINT").
// A missing header, line set or name stops the load and hides the form; in mode "B" whether it may be
// deleted.
#include "business/Cuit.h"
#include "business/LectoresComprobante.h"
#include "business/Monedas.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cstdio>

namespace vouchers {
namespace {

constexpr const char* kAdvertencia = "Advertencia";

// A null gives empty text. Surrounding blanks are trimmed, so the comparisons with codes such as
// "FP", "E" or "A" hold even when a column pads its values.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// Null gives an empty cell, not "0", so a line that came without an order does not look like one
// of order number 0.
std::string numero(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// The time of day is dropped and a null date leaves the field or cell empty.
std::string fecha(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().dateOnly().ddmmyyyy();
}

// Null reads as 0, so a caller cannot tell a missing value from a stored zero;
// CargarComprobanteCompra relies on this to treat a null entry number as no entry.
std::int32_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32Or(0);
}

// The stored key as bound values: type, code, letter, point of sale, number, account, date.
db::Params parametrosClave(const business::ClaveDocumento& k) {
    // The order is a contract with the header, line and application queries of this file: their
    // eight question marks follow it under the prefixes FCO_, RCO_ and ARF_. A change here has to
    // be made in all three. The date is bound without its time.
    return {db::Value(k.Tipo),         db::Value(k.Codigo),          db::Value(k.Letra),
            db::Value(k.Sucursal),     db::Value(k.Numero),          db::Value(k.UenCuenta),
            db::Value(k.CodigoCuenta), db::Value(k.Fecha.dateOnly())};
}

// The article of a stored line, its unit and package, and the implementation date of code 3.
std::string conArticulo(const char* p) {
    // The prefix of the line table's columns: "RCO_" yields ART_RUBRO = RCO_RUBRO. It becomes part
    // of the SQL text and is not bound, so it must stay a literal and never carry a typed value.
    const std::string x = p;
    // The rubro is matched against the subrubro too, as in leerArticulo. Article, unit and package
    // are outer joins, so a line whose article is gone still comes back with an empty description.
    // The implementation date is an inner join: a row with code 3 must exist for any line to be
    // returned.
    return " LEFT OUTER JOIN ARTICULOS ON ART_RUBRO = " + x + "RUBRO AND ART_SUBRUBRO = " + x +
           "RUBRO AND ART_ARTICULO = " + x +
           "ARTICULO LEFT OUTER JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD LEFT OUTER JOIN ENVASES ON "
           "ENV_CODIGO = ART_TIPOENVASE INNER JOIN IMPLEMENTACIONESFECHA ON IFH_CODIGO = 3";
}

std::string unidad(const db::RecordSet& r) {
    // "E" shows the package description, "C" the unit abbreviation, and another content leaves the
    // cell empty. The query behind r has to select the three columns read here, as both callers
    // do.
    const std::string contenido = texto(r["ART_ENVASECONTENIDO"]);
    return contenido == "E"   ? texto(r["ENV_DESCRIPCION"])
           : contenido == "C" ? texto(r["UNI_ABREVIATURA"])
                              : "";
}

// An order or remittance as the grids show it: code, branch in 3 digits, number in 8, line.
std::string textoVoucher(const db::Value& codigo, const db::Value& sucursal, const db::Value& num,
                         const db::Value& renglon) {
    if (codigo.isNull()) return "";
    return (texto(codigo) + "-" + documents::ConCeros(entero(sucursal), 3) + "-" +
            documents::ConCeros(entero(num), 8) + "/" + texto(renglon))
        .substr(0, 25);
}

}  // namespace

// The result is always False, so the caller can report, hide the form and stop the load in a
// single return. It repeats the MostrarCotizacion call of the other exits that come after the
// currency was loaded; a failed header read comes earlier and hides the form without it.
bool MFRMComprasFacturacionRenglonPedido::ocultarCarga(const char* mensaje) {
    host().msgBox(mensaje, ui::msg::Critical, kAdvertencia);
    business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
    hide();
    return false;
}

// Leaves the header in LOC_RsComprobante, from which CargarComprobanteCompra fills the form. The
// message for a missing header is given here; hiding the form is left to the caller.
bool MFRMComprasFacturacionRenglonPedido::LeerCabeceraFacturaCompra() {
    s_.GLO_SQLADO.GetRS(
        LOC_RsComprobante, s_.GLO_ConexionADO,
        "SELECT FACTURACOMPRACABEZA.*" + ColumnasNota("FCO_", {"VTOCAI", "CONFIS"}) +
            " FROM FACTURACOMPRACABEZA WHERE FCO_TIPOCOMPROBANTE = ? AND FCO_CODIGOCOMPROBANTE "
            "= ? AND FCO_LETRACOMPROBANTE = ? AND FCO_SUCURSALCOMPROBANTE = ? AND "
            "FCO_NUMEROCOMPROBANTE = ? AND FCO_CODIGOUENCTA = ? AND FCO_CODIGOMAE = ? AND "
            "FCO_FECHA = ?",
        parametrosClave(claveNota()));
    if (!LOC_RsComprobante.eof()) return true;
    host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
    return false;
}

// False means the form is already hidden. True does not mean that the voucher can be saved:
// missing applications or a refused deletion let the load finish and only disable SCMDGrabar.
bool MFRMComprasFacturacionRenglonPedido::CargarComprobanteCompra() {
    if (!LeerCabeceraFacturaCompra()) {
        hide();
        return false;
    }
    // A reference to the member, not a copy: nothing may refill LOC_RsComprobante before
    // LeerDescripcionesNota, the last reader of r.
    const db::RecordSet& r = LOC_RsComprobante;
    const std::string codigo = texto(r["FCO_CODIGOCOMPROBANTE"]);
    // Both flags come from the stored code alone. FacturaInterna also picks the caption below and
    // tells LeerDescripcionesNota which kind of name to look up, so it is set before either.
    FacturaLiquidacionCtaOrden = codigo == "FP" || codigo == "CP";
    FacturaInterna = codigo == "FCINT" || codigo == "NCINT";
    MLBLAgrupacion.setCaption(FacturaInterna ? "Subcuenta" : "Agrupación");
    FTXTCodigoComprobante.setText(codigo);
    FTXTLetracomprobante.setText(texto(r["FCO_LETRACOMPROBANTE"]));
    FPLISucursalComprobante.setText(texto(r["FCO_SUCURSALCOMPROBANTE"]));
    FPLINumeroComprobante.setText(texto(r["FCO_NUMEROCOMPROBANTE"]));
    FPDTFecha.setText(fecha(r["FCO_FECHA"]));
    FPLICodigoUENCta.setText(texto(r["FCO_CODIGOUENCTA"]));
    FPLICodigoCuenta.setText(texto(r["FCO_CODIGOMAE"]));
    FPMEObservaciones.setText(texto(r["FCO_OBSERVACIONES"]));
    FTXTCAI.setText(texto(r["FCO_CAI"]));
    FPDTVtoCAI.setText(fecha(r["FCO_VTOCAI"]));
    FTXTCompFiscal.setText(texto(r["FCO_CONFIS"]));
    FPLIDNICUIT.setText(texto(r["FCO_CODIGOIDENTIFICACIONMAE"]));
    // The stored number always shows as a CUIT.
    business::MostrarDocumento(FMSKDnicuit, "80", texto(r["FCO_DNICUITMAE"]), business::kMascaraDniCuenta);
    // A null amount counts as 0, which keeps the subtotal below computable.
    const auto importe = [&](const char* c) { return r[c].toDoubleOr(0); };
    const double internos = importe("FCO_IMPUESTOIMPORTE01"), percIIBB = importe("FCO_IMPORTEPERIIBB"),
                 percIva = importe("FCO_IMPORTEPERIVA"), acrecIva = importe("FCO_IMPORTEACRIVA"),
                 iva = importe("FCO_IMPORTEIVA"), total = importe("FCO_IMPORTETOTAL");
    // The change handler of these boxes is CalcularTotalComprobante, which returns at once outside
    // mode "A"; the stored total is shown as read and not added up again.
    mostrarImporte(FPDSImpuestosInternos, internos);
    mostrarImporte(FPDSPercIIBB, percIIBB);
    mostrarImporte(FPDSPercIVa, percIva);
    mostrarImporte(FPDSAcrecIVA, acrecIva);
    mostrarImporte(FPDSIVA, iva);
    mostrarImporte(FPDSTotal, total);
    // The subtotal is derived, not read: a total of 1250 with internal taxes 20, perceptions 10
    // and 10, no increase and VAT 210 shows 1000.
    mostrarImporte(FPDSSubtotal, total - internos - percIIBB - percIva - acrecIva - iva);
    FPDSCotizacionDolar.setText(texto(r["FCO_CAMBIO"]));
    const business::ClaveDocumento k = claveNota();
    business::CargarMonedaComprobante(s_, contextoMonedas(), k,
                                      static_cast<std::int16_t>(entero(r["FCO_MONEDA"])), FPDSCotizacionDolar,
                                      MCBXMoneda);
    // The entry's branch and number are taken from the header before the search that receives
    // them. The number is tested again near the end, where 0 hides the entry button.
    LOC_SucursalAsiento = static_cast<std::int16_t>(entero(r["FCO_SUCURSAL"]));
    LOC_NumeroAsiento = entero(r["FCO_ASIENTO"]);
    business::BuscarAsientoComprobante(s_, k, LOC_SucursalAsiento, LOC_NumeroAsiento, LOC_PeriodoIVA,
                                       s_.GLO_SubdiarioIva, LOC_Modo);
    // The lines go first, because the handling of missing applications looks through the grid
    // filled here. A voucher without lines is not shown.
    if (!cargarRenglones())
        return ocultarCarga("No se Pueden Leer los Renglones del Movimiento seleccionado");
    // Having no applications is an error only when some line's article is of type "A". With lines
    // of types "B", "A" and "A" the message appears once, at the second line, and the form stays
    // open with the save disabled.
    if (!cargarAplicaciones()) {
        const ui::Grid& g = FSPRFacturaRenglon;
        for (int fila = 1; fila <= g.maxRows(); ++fila)
            if (os::Trim(g.text(fila, RenColOperativa)) == "A") {
                host().msgBox("No se Pueden Leer la Aplicacion del Movimiento seleccionado",
                              ui::msg::Critical, kAdvertencia);
                SCMDGrabar.setEnabled(false);
                break;
            }
    }
    // Called last of the reads; its failure closes the form although the header, lines and amounts
    // are already in place.
    if (!LeerDescripcionesNota(s_, *this, r, FTXTComprobante, FTXTNombre, FTXTCondicionIVA, MDBCAgrupacion,
                               FacturaInterna)) {
        business::MostrarCotizacion(contextoMonedas(), false, 0, s_.GLO_FechaResto);
        hide();
        return false;
    }
    SCMDAsiento.setVisible(LOC_NumeroAsiento != 0);
    // A True from VerificoBajaFactura means that the voucher may not be deleted. It is asked only
    // in mode "B", since the mode is tested first.
    if (LOC_Modo == "B" && VerificoBajaFactura()) SCMDGrabar.setEnabled(false);
    return true;
}

// False when the voucher has no stored lines; the caller gives the message.
bool MFRMComprasFacturacionRenglonPedido::cargarRenglones() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT FACTURACOMPRARENGLON.*, ART_DESCRIPCION, ART_ENVASECONTENIDO, ART_TIPOINSUMO, "
        "ENV_DESCRIPCION, UNI_ABREVIATURA, IFH_FECHAVIGENCIA FROM FACTURACOMPRARENGLON" +
            conArticulo("RCO_") +
            " WHERE RCO_TIPOCOMPROBANTE = ? AND RCO_CODIGOCOMPROBANTE = ? AND "
            "RCO_LETRACOMPROBANTE = ? AND RCO_SUCURSALCOMPROBANTE = ? AND RCO_NUMEROCOMPROBANTE "
            "= ? AND RCO_CODIGOUENCTA = ? AND RCO_CODIGOMAE = ? AND RCO_FECHA = ? ORDER BY "
            "RCO_NUMERORENGLON",
        parametrosClave(claveNota()));
    ui::Grid& g = FSPRFacturaRenglon;
    // The rows are made before they are filled. With no records the grid is emptied, so lines of a
    // voucher shown before do not remain when the method returns False.
    g.setMaxRows(rs.recordCount());
    if (rs.eof()) return false;
    // Grid rows count from 1 and advance together with the record set.
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        // This text is for reading only; the parts of the order's key go to their own columns
        // further down.
        g.setText(fila, RenColPedido,
                  textoVoucher(rs["RCO_PEDIDOCODIGO"], rs["RCO_PEDIDOSUCURSAL"], rs["RCO_PEDIDONUMERO"],
                               rs["RCO_PEDIDORENGLON"]));
        g.setText(fila, RenColRubro, texto(rs["RCO_RUBRO"]));
        g.setText(fila, RenColArticulo, numero(rs["RCO_ARTICULO"]));
        // Rubro 12 and article 345 show as "(12-000345)" followed by the article's description.
        g.setText(fila, RenColDescripcion,
                  "(" + texto(rs["RCO_RUBRO"]) + "-" + documents::ConCeros(entero(rs["RCO_ARTICULO"]), 6) +
                      ") " + texto(rs["ART_DESCRIPCION"]));
        g.setText(fila, RenColCantidad, numero(rs["RCO_CANTIDAD"]));
        g.setText(fila, RenColUnidad, unidad(rs));
        g.setText(fila, RenColPrecio, numero(rs["RCO_PRECIOCOMPRA"]));
        // The amount is worked out from the stored price and quantity, with a null as 0: a price
        // of 12.5 by 3 gives 37.5, written with two decimals.
        g.setText(fila, RenColImporte,
                  DosDecimales(rs["RCO_PRECIOCOMPRA"].toDoubleOr(0) * rs["RCO_CANTIDAD"].toDoubleOr(0)));
        g.setText(fila, RenColFechaPedido, fecha(rs["RCO_PEDIDOFECHA"]));
        for (const auto& [col, columna] : {std::pair{RenColPedidoTipo, "RCO_PEDIDOTIPO"},
                                           std::pair{RenColPedidoCodigo, "RCO_PEDIDOCODIGO"},
                                           std::pair{RenColPedidoLetra, "RCO_PEDIDOLETRA"}})
            g.setText(fila, col, texto(rs[columna]));
        // Numeric columns go through numero, so a null stays an empty cell. The stored purchase
        // price fills RenColPrecioPedido as well as RenColPrecio.
        for (const auto& [col, columna] :
             {std::pair{RenColPedidoSucursal, "RCO_PEDIDOSUCURSAL"},
              std::pair{RenColPedidoNumero, "RCO_PEDIDONUMERO"},
              std::pair{RenColPedidoRenglon, "RCO_PEDIDORENGLON"},
              std::pair{RenColTasaIva, "RCO_PORCENTAJEIVA"},
              std::pair{RenColTasaAcrecentamiento, "RCO_PORCENTAJEACRIVA"},
              std::pair{RenColTasaPercepcionIva, "RCO_PORCENTAJEPERIVA"},
              std::pair{RenColCosto, "RCO_PRECIOCOSTO"}, std::pair{RenColPrecioPedido, "RCO_PRECIOCOMPRA"}})
            g.setText(fila, col, numero(rs[columna]));
        g.setText(fila, RenColFechaImplementacion, fecha(rs["IFH_FECHAVIGENCIA"]));
        // CargarComprobanteCompra tests this column for "A" when the voucher has no applications.
        g.setText(fila, RenColOperativa, texto(rs["ART_TIPOINSUMO"]));
    }
    return true;
}

// False means that no application is stored. No message is given, because that is normal for some
// vouchers and the caller decides by the lines.
bool MFRMComprasFacturacionRenglonPedido::cargarAplicaciones() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT APLIFACVTAREMITO.*, ART_DESCRIPCION, ART_ENVASECONTENIDO, ENV_DESCRIPCION, "
        "UNI_ABREVIATURA, IFH_FECHAVIGENCIA FROM APLIFACVTAREMITO" +
            conArticulo("ARF_") +
            " WHERE ARF_FACTURATIPO = ? AND ARF_FACTURACODIGO = ? AND ARF_FACTURALETRA = ? AND "
            "ARF_FACTURASUCURSAL = ? AND ARF_FACTURANUMERO = ? AND ARF_CODIGOUEN = ? AND "
            "ARF_CODIGOMAE = ? AND ARF_FACTURAFECHA = ? ORDER BY ARF_IDENTIFICACION",
        parametrosClave(claveNota()));
    ui::Grid& a = FSPRFacturaAplicacion;
    // As with the lines, zero records empty the grid before the method returns.
    a.setMaxRows(rs.recordCount());
    if (rs.eof()) return false;
    for (int fila = 1; !rs.eof(); rs.moveNext(), ++fila) {
        // Order and remittance are independent: a row may have either one, and the missing one
        // shows as an empty cell.
        a.setText(fila, AplColPedido,
                  textoVoucher(rs["ARF_PEDIDOCODIGO"], rs["ARF_PEDIDOSUCURSAL"], rs["ARF_PEDIDONUMERO"],
                               rs["ARF_PEDIDORENGLON"]));
        a.setText(fila, AplColRemito,
                  textoVoucher(rs["ARF_REMITOCODIGO"], rs["ARF_REMITOSUCURSAL"], rs["ARF_REMITONUMERO"],
                               rs["ARF_REMITORENGLON"]));
        a.setText(fila, AplColArticulo, numero(rs["ARF_ARTICULO"]));
        a.setText(fila, AplColDescripcion, texto(rs["ART_DESCRIPCION"]));
        a.setText(fila, AplColCantidad, numero(rs["ARF_FACTURACANTIDAD"]));
        a.setText(fila, AplColUnidad, unidad(rs));
        a.setText(fila, AplColFechaPedido, fecha(rs["ARF_PEDIDOFECHA"]));
        // A deletion builds its record from this grid too (ArmarFacturaCompraAGrabar), so the keys
        // are kept part by part and a column left out here would reach it empty.
        a.setText(fila, AplColPedidoTipo, texto(rs["ARF_PEDIDOTIPO"]));
        a.setText(fila, AplColPedidoCodigo, texto(rs["ARF_PEDIDOCODIGO"]));
        a.setText(fila, AplColPedidoLetra, texto(rs["ARF_PEDIDOLETRA"]));
        a.setText(fila, AplColPedidoSucursal, numero(rs["ARF_PEDIDOSUCURSAL"]));
        a.setText(fila, AplColPedidoNumero, numero(rs["ARF_PEDIDONUMERO"]));
        a.setText(fila, AplColPedidoRenglon, numero(rs["ARF_PEDIDORENGLON"]));
        a.setText(fila, AplColEntradaSalida, texto(rs["ARF_REMITOENTSAL"]));
        a.setText(fila, AplColTipoRM, texto(rs["ARF_REMITOTIPO"]));
        a.setText(fila, AplColCodigoRM, texto(rs["ARF_REMITOCODIGO"]));
        a.setText(fila, AplColLetraRM, texto(rs["ARF_REMITOLETRA"]));
        a.setText(fila, AplColSucursalRM, numero(rs["ARF_REMITOSUCURSAL"]));
        a.setText(fila, AplColNumeroRM, numero(rs["ARF_REMITONUMERO"]));
        a.setText(fila, AplColRenglonRM, numero(rs["ARF_REMITORENGLON"]));
        a.setText(fila, AplColFechaRM, fecha(rs["ARF_REMITOFECHA"]));
        a.setText(fila, AplColRubro, texto(rs["ARF_RUBRO"]));
        a.setText(fila, AplColFechaImplementacion, fecha(rs["IFH_FECHAVIGENCIA"]));
        // The same column orders the query, so the rows show in the order of their identification.
        a.setText(fila, AplColIdentificacion, numero(rs["ARF_IDENTIFICACION"]));
    }
    return true;
}

}  // namespace vouchers
