// The write steps of a new voucher inside the save's transaction on Graba_conexion: a remito's header
// and lines, a sales voucher's header (with its number and journal entry), QR row and lines, the
// purchase header and lines of a voucher AFIP lists as the company's purchase ("CA", "TL"), then the
// current-account movements, the perceptions' tax detail and register rows and the barter's pending
// row. Each step is one stored procedure: the header, line and barter writers raise a refusal, which
// the one kit step of GrabarAltaDocumento or GrabarAltaCuentaCorriente shows once in the save error
// box (False); the current-account and tax writers answer False after the shared writers' box; an
// unexpected error names the step in ProcesoGrabacion (when still empty) and goes on to the save,
// which rolls everything back. GrabarAltaComprobante runs them, the entries and the links in the
// save's order.
#include "business/Textos.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace vouchers {
namespace {

using db::Value;

// A grid cell as a date argument: the text as shown, null when empty.
Value fechaCelda(const ui::Grid& g, int fila, int col) {
    const std::string t = os::Trim(g.text(fila, col));
    return t.empty() ? Value() : Value(t);
}

Value numeroCelda(const ui::Grid& g, int fila, int col) {
    return Value(NumeroTexto(g.value(fila, col)));
}

std::string dosCifras(const std::string& texto) {
    char b[16];
    std::snprintf(b, sizeof b, "%02ld", std::atol(os::Trim(texto).c_str()));
    return b;
}

}  // namespace

// The order key of a line (type, code, letter, point of sale, number, line): columns 12 to 17.
void MFRMVentasFacturacionRenglonPedido::agregarPedidoRenglon(std::vector<db::Value>& p, int fila) const {
    const ui::Grid& g = FSPRFacturaRenglon;
    for (int col : {RenColPedidoTipo, RenColPedidoCodigo, RenColPedidoLetra})
        p.push_back(Value(g.text(fila, col)));
    for (int col : {RenColPedidoSucursal, RenColPedidoNumero, RenColPedidoRenglon})
        p.push_back(Value(static_cast<std::int32_t>(NumeroTexto(g.value(fila, col)))));
}

// The customer's name and address as the account row holds them (Null included).
void MFRMVentasFacturacionRenglonPedido::agregarCuentaCabeza(
    std::vector<db::Value>& p, std::initializer_list<const char*> columnas) const {
    p.push_back(Value(FTXTNombre.text()));
    for (const char* c : columnas) p.push_back(ColumnaNota(RsCuenta, c));
}

// The amounts from the VAT on, the header's entry and authorisation.
ImportesCabezaVenta MFRMVentasFacturacionRenglonPedido::importesCabeza() const {
    ImportesCabezaVenta i = ImportesDeFormulario(*this);
    i.Agrupacion = agrupacionNota();
    i.Moneda = monedaNota();
    i.SucursalAsiento = LOC_SucursalAsiento;
    i.NumeroAsiento = LOC_NumeroAsiento;
    i.Electronico = s_.GLO_TipoTalonario == 3;
    i.Modo = LOC_Modo;
    return i;
}

// The number drawn goes on in the session's key for the rest of the save; the number field shows it
// only once the save has committed (MostrarNumerosGrabados), so a failed save leaves it as typed.
void MFRMVentasFacturacionRenglonPedido::numeroGrabado(std::int32_t numero) {
    s_.GLO_NumeroComprobante = numero;
    NumerosGrabados.numero = numero;
}

void MFRMVentasFacturacionRenglonPedido::MostrarNumerosGrabados() {
    if (NumerosGrabados.numero != 0) FPLINumeroComprobante.setText(std::to_string(NumerosGrabados.numero));
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCabezaRemito() {
    const char* paso = "GrabarAltaCabezaRemito";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        // An order of "NP" keeps the number typed in the header unless the scale's parameter asks for
        // the book's.
        if (PedidoCodigo != "NP" || ParametroZeriziriScada) {
            s_.GLO_NumeroComprobante = 0;
            numeroGrabado(NumeroLibroVenta(s_, paso));
        }
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p{Value(s_.GLO_EntradaSalidaRemito)};
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(FPLICodigoUENCta.text()), Value(FPLICodigoCuenta.text())});
        agregarCuentaCabeza(
            p, {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO", "MAE_CODIGOPOSTAL",
                "MAE_PROVINCIA", "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT"});
        const std::string recorrido = MCBXTteTipoRecorrido.text();
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()),
                           Value(business::LimpiarTextoObservaciones(Value(FPMEObservaciones.text()))),
                           Value(FPLILugarEntrega.text()),
                           Value(dosCifras(FPLITteHoraSalida.text()) + dosCifras(FPLITteMinutoSalida.text())),
                           Value(FTXTTteCalle.text()),
                           Value(FPLITteNumero.text()),
                           Value(""),
                           Value(FTXTTtePiso.text()),
                           Value(FTXTTteDepto.text()),
                           Value(LOC_CodigoPostalEntrega),
                           Value(FPLITteUENTransportista.text()),
                           Value(FPLITteCodigoTransportista.text()),
                           Value(FPLITteCodigoConductor.text()),
                           Value(FTXTTtePatenteChasis.text()),
                           Value(FTXTTtePatenteAcoplado.text()),
                           Value(FTXTTteCuitTransportista.text()),
                           Value(recorrido.substr(0, 1)),
                           Value(FPDSImporteRemito.value()),
                           Value(FPLIBruto.text()),
                           Value(FPLITara.text()),
                           Value(FPLINeto.text()),
                           Value(LOC_Modo),
                           Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_REMITOSCABEZA", p);
    });
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaRenglonesRemito(std::int16_t& fila) {
    const char* paso = "GrabarAltaRenglonesRemito";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        const ui::Grid& g = FSPRFacturaRenglon;
        const business::ClaveDocumento k = claveNota();
        const auto deposito = static_cast<std::int32_t>(NumeroTexto(g.value(fila, RenColPrecio)));
        // A line without warehouse would move stock nowhere: the whole remito stays unsaved.
        if (deposito == 0)
            throw config::ErrorEjecucion(
                19, "Se está intentando grabar el remito " + k.Codigo + "-" + std::to_string(k.Sucursal) +
                        "-" + std::to_string(k.Numero) + "/" + std::to_string(fila) +
                        " con depósito CERO!!!!!.\rVerifique esta situación y vuelva "
                        "a generar el remito.");
        std::vector<Value> p{Value(s_.GLO_EntradaSalidaRemito)};
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(fila), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()),
                           Value(g.text(fila, RenColRubro)), Value(g.text(fila, RenColRubro)),
                           Value(static_cast<std::int32_t>(NumeroTexto(g.value(fila, RenColArticulo)))),
                           numeroCelda(g, fila, RenColCantidad), Value(deposito), ValorCorto(0)});
        agregarPedidoRenglon(p, fila);
        p.insert(p.end(), {fechaCelda(g, fila, RenColFechaPedido), Value(LOC_Modo), Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_REMITOSRENGLON", p);
    });
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCabeza() {
    const char* paso = "GrabarAltaCabeza";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        if (!AltaxAFIP && s_.GLO_Prenumerado) {
            // An electronic voucher keeps the number AFIP authorised; its book advances all the same.
            const std::int32_t autorizado = s_.GLO_NumeroComprobante;
            s_.GLO_NumeroComprobante = 0;
            const std::int32_t numero = NumeroLibroVenta(s_, paso);
            numeroGrabado(s_.GLO_TipoTalonario == 3 && autorizado != numero && autorizado > 0 ? autorizado
                                                                                              : numero);
        }
        if (s_.GLO_NumeroComprobante < 1)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        if (!os::Trim(s_.GLO_DocContable).empty())
            NumerarAsientoVenta(s_, paso, LOC_SucursalAsiento, LOC_NumeroAsiento);
        else
            LOC_SucursalAsiento = 0, LOC_NumeroAsiento = 0;
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta)});
        agregarCuentaCabeza(
            p, {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO", "MAE_CODIGOPOSTAL",
                "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT", "MAE_SITUACIONIVA", "MAE_REGPRODUCTORES"});
        // The payment form is kept 200 above its list position (the load takes it off again).
        p.push_back(MDBCFormaPago.visible() ? ValorCorto(MDBCFormaPago.listIndex() + 200)
                                            : ColumnaNota(RsCuenta, "MAE_CONCEPTOGCIAS"));
        p.push_back(Value(k.Fecha.ddmmyyyy()));
        for (int i = 0; i < 4; ++i) p.push_back(Value(0));
        agregarImportesCabeza(p);
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURAVENTACABEZA", p);
    });
    return true;
}

// The header's amounts: the internal taxes sit in the second of the four positions after "CC".
void MFRMVentasFacturacionRenglonPedido::agregarImportesCabeza(std::vector<db::Value>& p) const {
    AgregarImportesCabezaVenta(s_, p, importesCabeza(), 4);
    const std::size_t internos = p.size() - 12;  // "CC", 0, internal taxes, 0, 0, observations, ...
    p[internos] = Value(FPDSImpuestosInternos.value());
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaQR() {
    return GrabarAltaQRVenta(s_, claveNota(), LOC_Modo);
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaRenglones(std::int16_t& fila) {
    const char* paso = "GrabarAltaRenglones";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        const ui::Grid& g = FSPRFacturaRenglon;
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarRenglonVenta(s_, p, g, fila, k, FPDTFecha.text());
        p.insert(p.end(), {numeroCelda(g, fila, RenColPrecioInteres), numeroCelda(g, fila, RenColPrecioFlete),
                           Value(static_cast<std::int32_t>(NumeroTexto(g.value(fila, RenColTipoBien)))),
                           Value(LOC_Modo), Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURAVENTARENGLON", p);
    });
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCabezaCompra() {
    const char* paso = "GrabarAltaCabezaCompra";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        // The codes AFIP's list hands over keep AFIP's number.
        const std::string codigo = os::Trim(FTXTCodigoComprobante.text());
        if (s_.GLO_Prenumerado && codigo != "CP" && codigo != "FP") {
            s_.GLO_NumeroComprobante = 0;
            numeroGrabado(NumeroLibroVenta(s_, paso));
        }
        if (s_.GLO_NumeroComprobante < 1)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        NumerarAsientoVenta(s_, paso, LOC_SucursalAsiento, LOC_NumeroAsiento);
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta)});
        agregarCuentaCabeza(
            p, {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO", "MAE_CODIGOPOSTAL",
                "MAE_CODIGOIDENTIFICACION", "MAE_DNICUIT", "MAE_SITUACIONIVA", "MAE_CONCEPTOGCIAS"});
        for (int i = 0; i < 3; ++i) p.push_back(Value(0));
        agregarImportesCabeza(p);
        // The purchase header ends in the fiscal-voucher mark ("N" for an electronic book) where the
        // sales header has its reference.
        p[p.size() - 3] = Value(s_.GLO_TipoTalonario == 3 ? "N" : "");
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURACOMPRACABEZA", p);
    });
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaRenglonesCompra(std::int16_t& fila) {
    const char* paso = "GrabarAltaRenglonesCompra";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        const ui::Grid& g = FSPRFacturaRenglon;
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarRenglonCompra(s_, p, g, fila, k, LOC_Modo);
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURACOMPRARENGLON", p);
    });
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCtaCte(std::int16_t& fila) {
    return documents::PasoGrabacion(s_, "GrabarAltaCtaCte", [&] {
        const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
        const documents::MovimientoCtaCte m = MovimientoCuotaVenta(
            s_, claveNota(), plan, fila, agrupacionNota(), monedaNota(), FPDSCotizacionDolar.value());
        return documents::GrabarMovimientoCtaCte(s_, m);
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCtaCteIm(int fila) {
    PercepcionVenta p = PercepcionDeFormulario(*this, fila);
    // The VAT perception's detail carries no rate of its own.
    if (p.Iva) p.Tasa = Value(0.0);
    return GrabarImpuestoCtaCteVenta(s_, claveNota(), LOC_ClaveImpuesto, p, cotizacionNota());
}

bool MFRMVentasFacturacionRenglonPedido::GrabarRetencionesMensuales(int fila) {
    return documents::PasoGrabacion(s_, "GrabarRetencionesMensuales", [&] {
        const CertificadoVenta c{
            ColumnaNota(RsCuenta, "MAE_RAZONSOCIAL"), DomicilioCertificadoVenta(RsCuenta, RsCodigoPostal),
            ColumnaNota(RsCuenta, "MAE_DNICUIT"), ColumnaNota(RsCodigoPostal, "CPT_CODIGO")};
        return GrabarRetencionMensualVenta(s_, claveNota(), LOC_ClaveImpuesto,
                                           PercepcionDeFormulario(*this, fila), c);
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaNoDebCrePendientes() {
    const char* paso = "GrabarAltaNoDebCrePendientes";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        const business::ClaveDocumento k = claveNota();
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                           Value(FTXTNombre.text()), Value(FPDSSubtotal.value()), Value(LOC_Modo),
                           Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_NODEBCREPENDIENTES", p);
    });
    return true;
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaDocumento(bool conQR) {
    NumerosGrabados = sales_invoicing::NumerosFacturaVenta{};
    return documents::PasosComprobante(s_, [&] {
        const int renglones = FSPRFacturaRenglon.maxRows();
        std::function<bool(std::int16_t&)> renglon;
        if (esRemito()) {
            if (!GrabarAltaCabezaRemito()) return false;
            renglon = [this](std::int16_t& i) { return GrabarAltaRenglonesRemito(i); };
        } else if ((s_.GLO_TipoComprobante == "CA" || s_.GLO_TipoComprobante == "TL") && AltaxAFIP) {
            if (!GrabarAltaCabezaCompra()) return false;
            renglon = [this](std::int16_t& i) { return GrabarAltaRenglonesCompra(i); };
        } else {
            if (!GrabarAltaCabeza()) return false;
            if (conQR && !GrabarAltaQR()) return false;
            renglon = [this](std::int16_t& i) { return GrabarAltaRenglones(i); };
        }
        const DocumentoVinculos vinculos = documentoVinculos();
        for (std::int16_t i = 1; i <= renglones; ++i)
            if (!renglon(i) || !GrabarVinculosRenglon(s_, FSPRFacturaRenglon, i, vinculos)) return false;
        return GrabarAltaAplicaciones();
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaCuentaCorriente() {
    if (esRemito()) return true;
    return documents::PasosComprobante(s_, [&] {
        if (SCMDVencimientos.enabled()) {
            const auto cuotas = static_cast<std::int16_t>(documents::LeerPlanVencimientos(s_).Cuotas.size());
            for (std::int16_t i = 1; i <= cuotas; ++i)
                if (!GrabarAltaCtaCte(i)) return false;
        }
        // An internal voucher records no perceptions and no barter row.
        if (FacturaInterno) return true;
        if (ComprobanteCanje == "F" && DiscriminaIVA && !GrabarAltaNoDebCrePendientes()) return false;
        return GrabarPercepcionesVenta(
            s_, FSPRPercepciones, NumeroTexto(FPDSPercIVa.value()), NumeroTexto(FPDSPercIIBB.value()),
            LOC_ClaveImpuesto, [this](int fila) { return GrabarAltaCtaCteIm(fila); },
            [this](int fila) { return GrabarRetencionesMensuales(fila); });
    });
}

bool MFRMVentasFacturacionRenglonPedido::GrabarAltaComprobante(bool conQR) {
    if (!GrabarAltaDocumento(conQR) || !GrabarAltaCuentaCorriente()) return false;
    if (esRemito()) return !RemitirDesdePesadas || GrabarModiPesada(s_, "A");
    GrabarAsientoFactura();
    GrabarAsientoCosto();
    return true;
}

}  // namespace vouchers
