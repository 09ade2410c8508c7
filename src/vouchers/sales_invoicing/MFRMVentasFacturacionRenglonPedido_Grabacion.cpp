// A new voucher's record (ArmarFacturaVentaAGrabar for the save, registroFactura for one step on the
// session's key as it stands) and the write steps the form still offers one by one, each a thin run
// of posting/GrabarFacturaVenta's steps inside the caller's transaction: the numbers drawn come back
// to the form (the voucher's into NumerosGrabados, shown after the commit; the entry's into
// LOC_SucursalAsiento and LOC_NumeroAsiento) and the entry lines built into RenglonesAsiento.
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"
#include "documents/posting/PasoProcedimiento.h"
#include "platform/os/Text.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cstdio>
#include <cstdlib>

namespace vouchers {
namespace {

// Position in Stabsolapas of the tab whose visibility registroFactura copies into
// conComprobantesAplicados. It has to follow the form's tab order, or the record would read the
// state of another tab.
constexpr int kTabComprobantesAplicados = 3;

// Gives at least two digits: "7" becomes "07", and a blank or non-numeric text becomes "00",
// because atol reads it as 0. The width is a minimum, so a longer number is not cut.
std::string dosCifras(const std::string& texto) {
    char b[16];
    std::snprintf(b, sizeof b, "%02ld", std::atol(os::Trim(texto).c_str()));
    return b;
}

}  // namespace

// A number of 0 means none was drawn, and then the field keeps what it shows.
void MFRMVentasFacturacionRenglonPedido::MostrarNumerosGrabados() {
    if (NumerosGrabados.numero != 0) FPLINumeroComprobante.setText(std::to_string(NumerosGrabados.numero));
}

// Copies the form, its grids and the session into one record and changes none of them. The
// document key is taken as it stands: ArmarFacturaVentaAGrabar refreshes it first through
// tomarClaveGrabacion, while pasoAlta does not, so a caller of a single step must have the key in
// place already.
sales_invoicing::FacturaVentaAGrabar MFRMVentasFacturacionRenglonPedido::registroFactura() {
    sales_invoicing::FacturaVentaAGrabar f;
    f.modo = LOC_Modo;
    f.clave = claveNota();
    f.remito = esRemito();
    f.entradaSalidaRemito = s_.GLO_EntradaSalidaRemito;
    f.soloDesenganchar = LOC_SoloDesenganchar;
    f.remitirDesdePesadas = RemitirDesdePesadas;
    // The weighing is read only when the remito is issued from weighings. Its direction is then
    // overwritten with the record's own, so the two cannot differ.
    if (RemitirDesdePesadas) {
        f.pesada = PesadaRemitoDeSesion(s_);
        f.pesada.entradaSalida = f.entradaSalidaRemito;
    }
    f.nombre = FTXTNombre.text();
    f.denominacion = FTXTComprobante.text();
    f.asientoSucursal = LOC_SucursalAsiento;
    f.asientoNumero = LOC_NumeroAsiento;
    f.asientoCostoSucursal = LOC_SucursalAsientoCosto;
    f.asientoCostoNumero = LOC_NumeroAsientoCosto;
    const ui::Grid& g = FSPRFacturaRenglon;
    const auto texto = [](const ui::Grid& grilla, int fila, int col) {
        return os::Trim(grilla.text(fila, col));
    };
    // Figures are read from the stored value of a cell, whereas texto takes the shown text. entero
    // drops decimals through the cast and does not round.
    const auto numero = [&](int fila, int col) { return NumeroTexto(g.value(fila, col)); };
    const auto entero = [&](int fila, int col) { return static_cast<std::int32_t>(numero(fila, col)); };
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        sales_invoicing::RenglonFacturaVentaAGrabar r;
        // The cast makes this assign only the part of r inherited from RenglonFacturacionAGrabar;
        // the fields that the sales record adds are filled one by one below.
        static_cast<RenglonFacturacionAGrabar&>(r) = RenglonFacturacionDeGrilla(g, fila);
        r.pedidoTipo = texto(g, fila, RenColPedidoTipo);
        r.pedidoCodigo = texto(g, fila, RenColPedidoCodigo);
        r.pedidoLetra = texto(g, fila, RenColPedidoLetra);
        r.costoMoneda = numero(fila, RenColCostoMoneda);
        r.importeImpuestoInterno = numero(fila, RenColImporteImpuestoInterno);
        r.precioInteres = numero(fila, RenColPrecioInteres);
        r.precioFlete = numero(fila, RenColPrecioFlete);
        r.tipoBien = entero(fila, RenColTipoBien);
        r.tipoInsumo = texto(g, fila, RenColTipoInsumo);
        r.descripcion = texto(g, fila, RenColDescripcion);
        f.renglones.push_back(r);
    }
    const ui::Grid& a = FSPRFacturaAplicacion;
    // Both lists get one entry per row, so the same index in aplicaciones and aplicacionesPedido
    // speaks of the same application row. A condition added here must skip both or neither.
    for (int fila = 1; fila <= a.maxRows(); ++fila) {
        f.aplicaciones.push_back(
            {texto(a, fila, AplColTipoRM),
             static_cast<std::int32_t>(std::atol(a.value(fila, AplColIdentificacion).c_str()))});
        f.aplicacionesPedido.push_back(AplicacionPedidoDeGrilla(a, fila));
    }
    f.altaxAfip = AltaxAFIP;
    f.prenumerado = s_.GLO_Prenumerado;
    // Type 3 is also the value on which SCMDGrabar_Click asks for AFIP's authorisation before the
    // save.
    f.electronico = s_.GLO_TipoTalonario == 3;
    f.conDocContable = !os::Trim(s_.GLO_DocContable).empty();
    f.afectacion = s_.GLO_AfectacionComprobante;
    f.cae = s_.GLO_CAEComprobante;
    f.vencimientoCae = s_.GLO_VencimientoCAE;
    f.fecha = FPDTFecha.text();
    // Tests the disk at this moment, under the name tomarClaveGrabacion built from the key, so the
    // image must have been written before the record is made.
    f.conQR = documents::ExisteArchivo(ArchivoQR);
    // These three come from AutorizarComprobante. SCMDGrabar_Click clears caeFactura_ at its
    // start, so they are blank when no authorisation was obtained in that save.
    f.caeTipo = caeFactura_.CbteTipo;
    f.caePuntoVenta = caeFactura_.PtoVta;
    f.caeNumero = caeFactura_.CbteNro;
    // False only for an order of code "NP" while ParametroZeriziriScada is off.
    f.numeraRemito = PedidoCodigo != "NP" || ParametroZeriziriScada;
    f.observaciones = FPMEObservaciones.text();
    f.lugarEntrega = FPLILugarEntrega.text();
    // Hour "7" and minute "5" are joined as "0705".
    f.horaSalida = dosCifras(FPLITteHoraSalida.text()) + dosCifras(FPLITteMinutoSalida.text());
    f.tteCalle = FTXTTteCalle.text();
    f.tteNumero = FPLITteNumero.text();
    f.ttePiso = FTXTTtePiso.text();
    f.tteDepto = FTXTTteDepto.text();
    f.codigoPostalEntrega = LOC_CodigoPostalEntrega;
    f.tteUenTransportista = FPLITteUENTransportista.text();
    f.tteCodigoTransportista = FPLITteCodigoTransportista.text();
    f.tteCodigoConductor = FPLITteCodigoConductor.text();
    f.ttePatenteChasis = FTXTTtePatenteChasis.text();
    f.ttePatenteAcoplado = FTXTTtePatenteAcoplado.text();
    f.tteCuitTransportista = FTXTTteCuitTransportista.text();
    // Only the first character of the combo's text is kept; an empty text gives an empty string,
    // since substr(0, 1) is valid on it.
    f.tipoRecorrido = MCBXTteTipoRecorrido.text().substr(0, 1);
    f.importeRemito = FPDSImporteRemito.value();
    f.bruto = FPLIBruto.text();
    f.tara = FPLITara.text();
    f.neto = FPLINeto.text();
    // Must be read before the payment form, which falls back on its conceptoGcias when the combo
    // is hidden. With the combo visible, a listIndex of 2 is kept as 202.
    f.cuenta = documents::LeerCuentaComprobante(RsCuenta, RsCodigoPostal);
    // The payment form is kept 200 above its list position (the load takes it off again).
    f.formaPago =
        MDBCFormaPago.visible() ? ValorCorto(MDBCFormaPago.listIndex() + 200) : f.cuenta.conceptoGcias;
    f.subtotal = FPDSSubtotal.value();
    f.iva = FPDSIVA.value();
    f.acrecIva = FPDSAcrecIVA.value();
    f.percIva = FPDSPercIVa.value();
    f.percIibb = FPDSPercIIBB.value();
    f.impuestosInternos = FPDSImpuestosInternos.value();
    f.total = FPDSTotal.value();
    f.cotizacion = FPDSCotizacionDolar.value();
    f.cotizacionNota = cotizacionNota();
    f.agrupacion = agrupacionNota();
    f.moneda = monedaNota();
    f.monedaPesos = contextoMonedas().monedaPesos;
    // The record takes this from the enabled state of the instalments button, so code that enables
    // or disables the button also changes the record.
    f.conCuentaCorriente = SCMDVencimientos.enabled();
    f.plan = documents::LeerPlanVencimientos(s_);
    f.facturaInterno = FacturaInterno;
    f.altaCanje = ComprobanteCanje == "F" && DiscriminaIVA;
    const ui::Grid& p = FSPRPercepciones;
    // The amounts as stored, not as shown: a shown "8,400.00" would be read as 8.
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        f.percepciones.push_back({p.text(fila, ColPercVentaClave), p.value(fila, ColPercVentaImporte),
                                  p.value(fila, ColPercVentaTasa), p.value(fila, ColPercVentaBase),
                                  p.value(fila, ColPercVentaMinimo)});
    f.tasaPercepcionIva = TasaPercepcionIVA;
    f.minimoPercepcionIva = MinimoPercepcionIVA;
    f.conComprobantesAplicados = Stabsolapas.tabVisible(kTabComprobantesAplicados);
    const ui::Grid& c = FSPRAplicacionComprobantes;
    for (int fila = 1; fila <= c.maxRows(); ++fila) {
        if (os::Trim(c.value(fila, CbteColMarca)) != "1") continue;
        sales_invoicing::ComprobanteAplicadoFacturaVentaAGrabar v;
        // fila is the row in the grid, not the position in the list: marks on rows 2 and 5 give
        // two entries with fila 2 and 5.
        v.fila = static_cast<std::int16_t>(fila);
        v.tipo = texto(c, fila, CbteColTipo);
        v.codigo = texto(c, fila, CbteColCodigo);
        v.letra = texto(c, fila, CbteColLetra);
        v.sucursal = static_cast<std::int16_t>(NumeroTexto(c.value(fila, CbteColSucursal)));
        v.numero = static_cast<std::int32_t>(NumeroTexto(c.value(fila, CbteColNumero)));
        v.fecha = texto(c, fila, CbteColFecha);
        v.importe = NumeroTexto(c.value(fila, CbteColImporte));
        f.comprobantesAplicados.push_back(v);
    }
    f.documentoMostrado = FMSKDnicuit.text();
    f.puntoVenta = FPLISucursal.text();
    f.asiento = DatosAsientoVenta();
    f.cuentaContableCosto = CuentaContableComprobante;
    f.diccionarioCosto = os::Trim(LOC_Comportamiento99) == "S";
    f.cuentaEnDiccionario = os::Trim(CuentaEnDiccionario) == "S";
    // The sign is tested on the original code because a negative one becomes a huge index after
    // the cast, and both range tests must come before the vector is touched. Unless the entry
    // follows the server's date and holds a date, fechaLibro stays as the record was built.
    const auto libro = static_cast<std::size_t>(s_.GLO_CodigoFechaTalonario);
    if (s_.GLO_CodigoFechaTalonario >= 0 && libro < s_.GLO_Fechas.size() &&
        s_.GLO_Fechas[libro].FEH_SIGUEFECHASERVER.toBoolOr(false) && !s_.GLO_Fechas[libro].FEH_FECHA.isNull())
        f.fechaLibro = s_.GLO_Fechas[libro].FEH_FECHA.toDate();
    f.autorizoFecha = FPDTFecha.tag();
    return f;
}

// One step of a new voucher on the record of the form as it stands, in the caller's transaction:
// a writer's refusal shows the save error box and gives False.
template <class Paso>
bool MFRMVentasFacturacionRenglonPedido::pasoAlta(Paso&& paso) {
    const sales_invoicing::FacturaVentaAGrabar f = registroFactura();
    sales_invoicing::NumerosFacturaVenta n;
    // Each step builds a new record and a new AltaFacturaVenta, so the entry's numbers are seeded
    // from the form; this is how a step learns of an entry numbered by an earlier one.
    n.asientoSucursal = LOC_SucursalAsiento;
    n.asientoNumero = LOC_NumeroAsiento;
    sales_invoicing::AltaFacturaVenta g(s_, f, n);
    // The destructor hands the results back on every way out, an exception unwinding from paso
    // included. It holds references to n and g, so it must be declared after them: locals are
    // destroyed in reverse order and both are still alive when it reads them.
    struct Devolver {
        MFRMVentasFacturacionRenglonPedido& v;
        sales_invoicing::NumerosFacturaVenta& n;
        sales_invoicing::AltaFacturaVenta& g;
        ~Devolver() {
            v.LOC_SucursalAsiento = n.asientoSucursal;
            v.LOC_NumeroAsiento = n.asientoNumero;
            // A step that drew no number leaves the earlier one in place, whereas the entry's
            // numbers and lines are overwritten by each step. RenglonesAsiento therefore describes
            // only the last step run.
            if (n.numero != 0) v.NumerosGrabados.numero = n.numero;
            if (n.vale.numero != 0) v.NumerosGrabados.vale = n.vale;
            v.RenglonesAsiento = g.lineas;
        }
    } devolver{*this, n, g};
    return paso(g);
}

// The inner step answers true once Cabeza returns, so a false can come only from PasosComprobante.
bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCabeza() {
    return pasoAlta([&](sales_invoicing::AltaFacturaVenta& g) {
        return documents::PasosComprobante(s_, [&] {
            g.Cabeza();
            return true;
        });
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaDocumento(bool conQR) {
    // pasoAlta copies only numbers other than 0, so without this reset those of an earlier voucher
    // would remain when none is drawn.
    NumerosGrabados = sales_invoicing::NumerosFacturaVenta{};
    // The QR row goes with the image on disk; the caller says whether it is.
    return pasoAlta([&](sales_invoicing::AltaFacturaVenta& g) {
        return documents::PasosComprobante(s_, [&] { return g.Documento(conQR); });
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCuentaCorriente() {
    return pasoAlta([&](sales_invoicing::AltaFacturaVenta& g) {
        return documents::PasosComprobante(s_, [&] {
            g.CuentaCorriente();
            return true;
        });
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaComprobante(bool conQR) {
    // The first false ends the chain, and each step reads the form again. Nothing is undone here:
    // the transaction, and so its rollback, belongs to the caller.
    if (!GrabarAltaDocumento(conQR) || !GrabarAltaCuentaCorriente()) return false;
    return pasoAlta([&](sales_invoicing::AltaFacturaVenta& g) { return g.Cierre(); });
}

// Runs without PasosComprobante and drops pasoAlta's answer, so an exception from Asiento goes on
// to the caller. The numbers and lines come back through the form's members.
void MFRMVentasFacturacionRenglonPedido::GrabarAsientoFactura() {
    pasoAlta([](sales_invoicing::AltaFacturaVenta& g) {
        g.Asiento();
        return true;
    });
}

void MFRMVentasFacturacionRenglonPedido::GrabarAsientoCosto() {
    // The cost entry's own numbers go in with the record, from LOC_SucursalAsientoCosto and
    // LOC_NumeroAsientoCosto, and pasoAlta does not write those two back.
    pasoAlta([](sales_invoicing::AltaFacturaVenta& g) {
        g.AsientoCosto();
        return true;
    });
}

void MFRMVentasFacturacionRenglonPedido::CargarRenglonesCosto(std::int32_t& cantidad) {
    cantidad = 0;
    pasoAlta([&](sales_invoicing::AltaFacturaVenta& g) {
        // The lines have to be stored in g.lineas, because that is what pasoAlta copies into
        // RenglonesAsiento on its way out.
        g.lineas = g.RenglonesCosto();
        return true;
    });
    // Counted only after pasoAlta has returned, when RenglonesAsiento has been replaced by the new
    // lines.
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

void MFRMVentasFacturacionRenglonPedido::Llenar_Linea_Asiento_Venta(std::int32_t& cantidad) {
    // Cleared first, so that an exception in the step leaves the caller with 0. Here the count is
    // the one LlenarLineasAsiento returns, not the size of the list.
    cantidad = 0;
    pasoAlta([&](sales_invoicing::AltaFacturaVenta& g) {
        cantidad = g.LlenarLineasAsiento();
        return true;
    });
}

}  // namespace vouchers
