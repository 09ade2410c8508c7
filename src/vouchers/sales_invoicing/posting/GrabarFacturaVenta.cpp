/*
 * Saves or removes one sales voucher (an invoice, a note, a remito, or a purchase taken from AFIP)
 * inside a single database transaction. GrabarFacturaVenta first puts the voucher's key in the
 * session; mode "A" then runs AltaFacturaVenta through document, current account, closing and
 * audit, while other modes run Grabacion's removal and audit. In the add, the header step settles
 * the voucher number in the session key, and the later steps read it back from there with
 * ClaveDeSesion, so the header must come first. The entry numbers travel in NumerosFacturaVenta,
 * which the header reads and the journal entry and the audit reuse. A step stops the save by
 * answering false or by throwing.
 */
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include "business/BajasComprobantes.h"
#include "business/Textos.h"
#include "business/ValidadoresCodigo.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/AplicacionComprobantes.h"
#include "documents/posting/CuotasComprobante.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/posting/PasoProcedimiento.h"
#include "documents/wsfe/CAEPendiente.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/NotaAjuste.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace vouchers::sales_invoicing {
namespace {

using db::Value;
using Valores = std::vector<Value>;

// A missing date travels as an empty Value instead of as an empty text.
Value fechaTexto(const std::string& t) {
    return t.empty() ? Value() : Value(t);
}

// The path for modes other than "A". It works on the key in the request, not on the session's, and
// keeps references to the session and the request, so both must outlive it.
class Grabacion {
  public:
    Grabacion(data::Session& s, const FacturaVentaAGrabar& f) : s_(s), f_(f) {}

    // Undoes the voucher in the order header, lines, applications, and then what depends on the
    // kind of voucher. The first step that answers false ends the removal with false.
    bool Baja() {
        // Unhooking replaces the removal altogether: the header, lines, current account and
        // entries stay as they are.
        if (f_.soloDesenganchar) return Desenganchar();
        const business::ClaveDocumento& k = f_.clave;
        const std::int16_t uen = s_.GLO_CodigoUEN;
        const std::string& es = f_.entradaSalidaRemito;
        if (!(f_.remito ? business::BajaRemitoCabeza(s_, es, k, uen)
                        : business::BajaFacturaVenta(s_, k, uen)))
            return false;
        // Each line gives its quantity back to its order line (orders dated before the application
        // rows) and a "DIFFL" note's freight voucher is released, by the same writers as the add.
        documents::DocumentoVinculos vinculos;
        vinculos.Modo = f_.modo;
        vinculos.Remito = f_.remito;
        vinculos.EntradaSalidaRemito = f_.entradaSalidaRemito;
        vinculos.Afectacion = f_.afectacion;
        for (std::size_t i = 0; i < f_.renglones.size(); ++i) {
            const auto fila = static_cast<std::int16_t>(i + 1);
            // Only a remito has its lines taken down one by one here; for an invoice this loop
            // just rewrites the links of its lines.
            if (f_.remito && !business::BajaRemitoRenglon(s_, es, k, fila, uen)) return false;
            EscribirVinculosRenglon(s_, f_.renglones[i], vinculos);
        }
        for (const AplicacionFacturaVentaAGrabar& a : f_.aplicaciones) {
            // The side is "F" only when an invoice's application has no linked type or has "RG".
            // An invoice linked to some other type goes as "R", and so does everything on a
            // remito.
            const std::string lado =
                f_.remito || !(a.tipoVinculado.empty() || a.tipoVinculado == "RG") ? "R" : "F";
            if (!business::BajaApliFacVtaRemito(s_, lado, a.identificacion, uen)) return false;
        }
        // A remito ends here: the current account, withholdings and journal entries below are
        // touched for invoices only.
        if (f_.remito) {
            // A deletion removes the weighing's voucher: no voucher to print.
            ValeFleteGrabado ninguno;
            // Without a weighing behind it the remito is finished and the answer is true.
            // Operation "B" is the counterpart of the "A" that Cierre sends when the remito is
            // added.
            return !f_.remitirDesdePesadas || GrabarModiPesada(s_, f_.pesada, "B", ninguno);
        }
        const std::string codigo = os::Trim(k.Codigo);
        // For codes other than "FK" and "NCFK" the call is skipped, so the pending row cannot make
        // their removal fail.
        if ((codigo == "FK" || codigo == "NCFK") && !business::BajaNoDebCrePendientes(s_, k, uen))
            return false;
        if (!business::BajaCtaCte(s_, 1, k, uen) || !business::BajaCtaCteIm(s_, k, uen) ||
            !business::BajaRetencionesMensuales(s_, k, uen))
            return false;
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        // Entry number 0 means that the voucher has no entry, and the step is passed over as done.
        if (f_.asientoNumero != 0 && !motor.BajaLogicaAsiento(f_.asientoSucursal, f_.asientoNumero))
            return false;
        // The cost entry is a separate entry with its own branch and number. Being the last step,
        // its result is the result of the whole removal, and number 0 counts as success.
        return f_.asientoCostoNumero == 0 ||
               motor.BajaLogicaAsiento(f_.asientoCostoSucursal, f_.asientoCostoNumero);
    }

    // An unhooking is recorded as a modification, "M", under its own text, whatever mode the
    // request carries; otherwise the request's name and mode are used.
    bool Auditoria() {
        const bool desengancha = f_.soloDesenganchar;
        return documents::GrabarAuditoriaVoucher(
            s_,
            documents::InformacionAuditoria(
                f_.clave, desengancha ? std::string("Desengancha Comprobantes Asociados") : f_.nombre),
            f_.denominacion, desengancha ? "M" : f_.modo, f_.asientoSucursal, f_.asientoNumero);
    }

  private:
    // Only the associated vouchers unhooked, through the code's master table; a code without one
    // unhooks nothing and fails the save.
    bool Desenganchar() {
        const business::ClaveDocumento& k = f_.clave;
        // The name of the master table is data: it is looked up by the voucher's type and code, so
        // a new code needs its row here before it can be unhooked.
        const Value tabla = s_.Graba_conexion->scalar(
            "SELECT TCC_TCB_COM_TABLAMAESTRA FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
            {Value(k.Tipo), Value(k.Codigo)});
        if (tabla.isNull()) return false;
        return business::MODI_DesenganchaComprobanteAsociado(s_, os::Trim(tabla.toText()), k,
                                                             s_.GLO_CodigoUEN);
    }

    data::Session& s_;
    const FacturaVentaAGrabar& f_;
};

}  // namespace

// ---- a new voucher --------------------------------------------------------------------------------

namespace {

// Error 19 of the cost entry and of a remito line without warehouse: its text reaches the save's
// message.
constexpr std::int32_t kErrorGrabacion = 19;

// Shared by the two cost errors of RenglonesCosto, so that both name the article in the same form.
std::string articuloTexto(const std::string& rubro, std::int32_t articulo, const std::string& descripcion) {
    return "(" + rubro + "-" + documents::ConCeros(articulo, 6) + ") " + descripcion;
}

}  // namespace

// Cost and exchange rate are set to 0 before the lookup, so a caller recognises an article not
// found by its cost of 0. The description is overwritten only when the article is found, and the
// caller's text survives otherwise.
void CostoCompraArticulo(data::Session& s, const std::string& rubro, std::int32_t articulo,
                         std::int16_t monedaPesos, const db::DateTime& fecha, double& costo, double& cambio,
                         std::string& descripcion) {
    db::RecordSet art;
    costo = cambio = 0;
    if (!business::ValidarArticulo(s, rubro, rubro, articulo, "L", art) || art.eof()) return;
    descripcion = art["ART_DESCRIPCION"].toText();
    costo = art["ART_PRECIOCOMPRA"].toDoubleOr(0);
    const auto moneda = static_cast<std::int16_t>(art["ART_MONEDA"].toInt32Or(0));
    // An article priced in pesos takes rate 1 and needs no quotation. Another currency takes the
    // quotation for the date given: a cost of 10 quoted at 900 comes back as cost 10 and rate 900,
    // and the caller multiplies them.
    cambio = moneda == monedaPesos
                 ? 1
                 : treasury::ObtenerCotizacionMoneda(s, moneda, fecha.yyyymmdd(), "").toDouble();
}

// tiposInsumo_ is a working copy, parallel to the lines by index. AsientoCosto rewrites marks in
// it, which it could not do in the request, held as const.
AltaFacturaVenta::AltaFacturaVenta(data::Session& s, const FacturaVentaAGrabar& f, NumerosFacturaVenta& n)
    : s_(s), f_(f), n_(n) {
    for (const RenglonFacturaVentaAGrabar& r : f_.renglones) tiposInsumo_.push_back(r.tipoInsumo);
}

// The number drawn goes on in the session's key for the rest of the save.
void AltaFacturaVenta::numeroGrabado(std::int32_t numero) {
    // Both places must change together: the steps that follow take the number from the session,
    // and the caller takes it from the result.
    s_.GLO_NumeroComprobante = numero;
    n_.numero = numero;
}

// The amounts from the VAT on, the header's entry and authorisation.
ImportesCabezaVenta AltaFacturaVenta::importesCabeza() const {
    // The entry's branch and number are read from the result, so this must be called after the
    // header step has settled them; before that they would go in as zeros.
    ImportesCabezaVenta i;
    i.Iva = f_.iva;
    i.AcrecIva = f_.acrecIva;
    i.PercIva = f_.percIva;
    i.PercIIBB = f_.percIibb;
    i.Total = f_.total;
    i.Cambio = f_.cotizacion;
    i.Observaciones = f_.observaciones;
    // The header has room for one rate. With exactly one perception row that row's rate goes in;
    // with none, or with two or more, it is 0.
    i.TasaIIBB = f_.percepciones.size() == 1 ? NumeroTexto(f_.percepciones[0].tasa) : 0;
    i.Agrupacion = f_.agrupacion;
    i.Moneda = f_.moneda;
    i.SucursalAsiento = n_.asientoSucursal;
    i.NumeroAsiento = n_.asientoNumero;
    i.Electronico = f_.electronico;
    i.Modo = f_.modo;
    return i;
}

// The last writes of the add. A remito has no journal entry, only the weighing it may come from,
// and its freight voucher is returned in the result. The two entry steps return nothing, so for
// other vouchers the answer is true unless one of them throws.
bool AltaFacturaVenta::Cierre() {
    if (f_.remito) return !f_.remitirDesdePesadas || GrabarModiPesada(s_, f_.pesada, "A", n_.vale);
    Asiento();
    AsientoCosto();
    return true;
}

// Writes the header, then the lines with their links, then the order applications and the applied
// vouchers. The header goes first because the rest is filed under the number it leaves in the
// session key.
bool AltaFacturaVenta::Documento(bool conQR) {
    // Stays 0 unless this save draws a number. A voucher that arrives numbered keeps that number
    // only in the session key.
    n_.numero = 0;
    // Types "CA" and "TL" count as purchases only when the voucher is being added from AFIP. A
    // remito is tested before this flag and wins over it.
    const bool compra = (f_.clave.Tipo == "CA" || f_.clave.Tipo == "TL") && f_.altaxAfip;
    if (f_.remito) {
        CabezaRemito();
    } else if (compra) {
        CabezaCompra();
    } else {
        Cabeza();
        // The QR row needs the final number, so it is written after the header and not before;
        // remitos and purchases get none.
        if (conQR) EscribirAltaQRVenta(s_, business::ClaveDeSesion(s_), f_.modo);
    }
    documents::DocumentoVinculos vinculos;
    vinculos.Modo = f_.modo;
    vinculos.Remito = f_.remito;
    vinculos.EntradaSalidaRemito = f_.entradaSalidaRemito;
    vinculos.Afectacion = f_.afectacion;
    // GrabarAplicacionesPedido works on the whole set of lines, so they are gathered here in the
    // type it takes while each one is written.
    std::vector<RenglonFacturacionAGrabar> renglones;
    for (std::size_t i = 0; i < f_.renglones.size(); ++i) {
        const auto fila = static_cast<std::int16_t>(i + 1);
        if (f_.remito)
            RenglonRemito(fila);
        else if (compra)
            RenglonCompra(fila);
        else
            Renglon(fila);
        renglones.push_back(f_.renglones[i]);
        EscribirVinculosRenglon(s_, renglones.back(), vinculos);
    }
    // Runs once the loop has ended, when the lines it refers to and their links are already
    // written.
    if (!GrabarAplicacionesPedido(s_, renglones, f_.aplicacionesPedido, vinculos)) return false;
    if (f_.conComprobantesAplicados)
        for (const ComprobanteAplicadoFacturaVentaAGrabar& c : f_.comprobantesAplicados)
            ComprobanteAplicado(c);
    return true;
}

void AltaFacturaVenta::CabezaRemito() {
    const char* paso = "GrabarAltaCabezaRemito";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        // With the flag off, the remito keeps the number it came with. With it on, the session's
        // number is cleared before the book is asked for the next one.
        if (f_.numeraRemito) {
            s_.GLO_NumeroComprobante = 0;
            numeroGrabado(NumeroLibroVenta(s_, paso));
        }
        // Read only after the numbering: a key taken earlier would still carry the old number.
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p{Value(f_.entradaSalidaRemito)};
        AgregarClaveNota(p, k);
        // The values are matched to the procedure's parameters by position, so the order and the
        // blank filler must be kept. The account's key goes as text here, while the invoice
        // headers pass it as numbers.
        p.insert(p.end(), {Value(std::to_string(k.UenCuenta)),
                           Value(std::to_string(k.CodigoCuenta)),
                           Value(f_.nombre),
                           f_.cuenta.calle,
                           f_.cuenta.numero,
                           f_.cuenta.bloque,
                           f_.cuenta.piso,
                           f_.cuenta.depto,
                           f_.cuenta.codigoPostal,
                           f_.cuenta.provincia,
                           f_.cuenta.identificacion,
                           f_.cuenta.dniCuit,
                           Value(k.Fecha.ddmmyyyy()),
                           Value(business::LimpiarTextoObservaciones(Value(f_.observaciones))),
                           Value(f_.lugarEntrega),
                           Value(f_.horaSalida),
                           Value(f_.tteCalle),
                           Value(f_.tteNumero),
                           Value(""),
                           Value(f_.ttePiso),
                           Value(f_.tteDepto),
                           Value(f_.codigoPostalEntrega),
                           Value(f_.tteUenTransportista),
                           Value(f_.tteCodigoTransportista),
                           Value(f_.tteCodigoConductor),
                           Value(f_.ttePatenteChasis),
                           Value(f_.ttePatenteAcoplado),
                           Value(f_.tteCuitTransportista),
                           Value(f_.tipoRecorrido),
                           Value(f_.importeRemito),
                           Value(f_.bruto),
                           Value(f_.tara),
                           Value(f_.neto),
                           Value(f_.modo),
                           Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_REMITOSCABEZA", p);
    });
}

void AltaFacturaVenta::RenglonRemito(std::int16_t fila) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaRenglonesRemito", [&] {
        const RenglonFacturaVentaAGrabar& r = f_.renglones.at(static_cast<std::size_t>(fila - 1));
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        // On a remito line the price field holds the warehouse. The cast drops decimals: 3.0 gives
        // warehouse 3, while 0.4 gives 0 and is rejected below.
        const auto deposito = static_cast<std::int32_t>(r.precio);
        // A line without warehouse would move stock nowhere: the whole remito stays unsaved.
        if (deposito == 0)
            throw config::ErrorEjecucion(
                kErrorGrabacion, "Se está intentando grabar el remito " + k.Codigo + "-" +
                                     std::to_string(k.Sucursal) + "-" + std::to_string(k.Numero) + "/" +
                                     std::to_string(fila) +
                                     " con depósito CERO!!!!!.\rVerifique esta situación y vuelva "
                                     "a generar el remito.");
        Valores p{Value(f_.entradaSalidaRemito)};
        AgregarClaveNota(p, k);
        // Positional again. A line that comes from no order sends its order date as an empty Value
        // through fechaTexto.
        p.insert(p.end(),
                 {Value(fila), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()),
                  Value(r.rubro), Value(r.rubro), Value(r.articulo), Value(r.cantidad), Value(deposito),
                  ValorCorto(0), Value(r.pedidoTipo), Value(r.pedidoCodigo), Value(r.pedidoLetra),
                  Value(r.pedidoSucursal), Value(r.pedidoNumero), Value(r.pedidoRenglon),
                  fechaTexto(r.fechaPedido), Value(f_.modo), Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_REMITOSRENGLON", p);
    });
}

// Settles the voucher number, then the entry number, and only then builds the row, because the row
// carries both.
void AltaFacturaVenta::Cabeza() {
    const char* paso = "GrabarAltaCabeza";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        if (!f_.altaxAfip && f_.prenumerado) {
            // An electronic voucher keeps the number AFIP authorised; its book advances all the same.
            const std::int32_t autorizado = s_.GLO_NumeroComprobante;
            // The authorised number is set aside first, since the session's number is cleared for
            // the draw and would be lost.
            s_.GLO_NumeroComprobante = 0;
            const std::int32_t numero = NumeroLibroVenta(s_, paso);
            // If AFIP authorised 120 and the book gives 118, an electronic voucher is saved as
            // 120. With no authorised number (0), or on a voucher that is not electronic, 118
            // stands.
            numeroGrabado(f_.electronico && autorizado != numero && autorizado > 0 ? autorizado : numero);
        }
        // A book the system does not number and a voucher left without one (a note by concepts typed
        // as the manual notes are): the header's procedure gives it the next number of its book.
        const bool numeraCabeza =
            !f_.altaxAfip && !f_.prenumerado && !f_.electronico && s_.GLO_NumeroComprobante == 0;
        // Checked before the entry is numbered. A missing number is accepted only when the
        // header's procedure is going to supply it.
        if (s_.GLO_NumeroComprobante < 1 && !numeraCabeza)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        // The entry is numbered before the header is written because the header stores its branch
        // and number. Without an accounting document both are 0, and Asiento later takes branch 0
        // as "no entry".
        if (f_.conDocContable)
            NumerarAsientoComprobante(s_, paso, n_.asientoSucursal, n_.asientoNumero);
        else
            n_.asientoSucursal = 0, n_.asientoNumero = 0;
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p;
        AgregarClaveNota(p, k);
        p.insert(p.end(),
                 {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(f_.nombre), f_.cuenta.calle,
                  f_.cuenta.numero, f_.cuenta.bloque, f_.cuenta.piso, f_.cuenta.depto, f_.cuenta.codigoPostal,
                  f_.cuenta.identificacion, f_.cuenta.dniCuit, f_.cuenta.situacionIva,
                  f_.cuenta.regProductores, f_.formaPago, Value(k.Fecha.ddmmyyyy())});
        for (int i = 0; i < 4; ++i) p.push_back(Value(0));
        AgregarImportesCabezaVenta(p, importesCabeza(), 4, f_.cae, f_.vencimientoCae, s_.GLO_CodigoUEN);
        // The internal taxes sit in the second of the four positions after "CC".
        p[p.size() - 12] = Value(f_.impuestosInternos);
        // The call is kept in hand, where other steps use EscribirProcedimientoComprobante,
        // because an output has to be read after it runs.
        documents::LlamadaPaso q(s_, "ALTA_FACTURAVENTACABEZA", documents::ValoresLlamada::ComoSon);
        q.preparar(p.size());
        documents::EscrituraComprobante([&] { q.ejecutar(p); });
        // The lines, instalments, entry and printing go under the number the header received.
        if (numeraCabeza) {
            // The number comes back in output 5. A null reads as 0 and falls into the check below,
            // so the lines are not filed under number 0.
            numeroGrabado(q.salida(5).toInt32Or(0));
            if (n_.numero < 1) documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        }
    });
}

void AltaFacturaVenta::Renglon(std::int16_t fila) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaRenglones", [&] {
        const RenglonFacturaVentaAGrabar& r = f_.renglones.at(static_cast<std::size_t>(fila - 1));
        // The line falls due with the plan's last instalment (the voucher's date as typed without a plan).
        const std::string vence = f_.plan.Cuotas.empty() ? std::string() : f_.plan.Cuotas.back().Vencimiento;
        // The fallback to the voucher's typed date also covers a plan whose last instalment has a
        // blank due date. With instalments due on 10/05 and 10/06 the line takes 10/06.
        Valores p =
            ValoresRenglonVenta(business::ClaveDeSesion(s_), r, fila, vence.empty() ? f_.fecha : vence);
        p.insert(p.end(), {Value(r.precioInteres), Value(r.precioFlete), Value(r.tipoBien), Value(f_.modo),
                           Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURAVENTARENGLON", p);
    });
}

// The purchase counterpart of Cabeza, writing to the purchase procedure with its own order of
// values; here the date goes ahead of the account.
void AltaFacturaVenta::CabezaCompra() {
    const char* paso = "GrabarAltaCabezaCompra";
    documents::PasoEscrituraComprobante(s_, paso, [&] {
        // The codes AFIP's list hands over keep AFIP's number.
        const std::string codigo = os::Trim(f_.clave.Codigo);
        // The code is compared trimmed, so padding does not turn "CP" or "FP" into a code that
        // draws a new number.
        if (f_.prenumerado && codigo != "CP" && codigo != "FP") {
            s_.GLO_NumeroComprobante = 0;
            numeroGrabado(NumeroLibroVenta(s_, paso));
        }
        if (s_.GLO_NumeroComprobante < 1)
            documents::SinNumeroGrabacion(s_, paso, "el número del comprobante");
        // Unlike the sales header, a purchase draws an entry number whether or not the request has
        // an accounting document.
        NumerarAsientoComprobante(s_, paso, n_.asientoSucursal, n_.asientoNumero);
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                           Value(f_.nombre), f_.cuenta.calle, f_.cuenta.numero, f_.cuenta.bloque,
                           f_.cuenta.piso, f_.cuenta.depto, f_.cuenta.codigoPostal, f_.cuenta.identificacion,
                           f_.cuenta.dniCuit, f_.cuenta.situacionIva, f_.cuenta.conceptoGcias});
        // Three zeros here against four in the sales header; the amounts are appended straight
        // after them, so the count decides where those land.
        for (int i = 0; i < 3; ++i) p.push_back(Value(0));
        AgregarImportesCabezaVenta(p, importesCabeza(), 4, f_.cae, f_.vencimientoCae, s_.GLO_CodigoUEN);
        // Same place as in the sales header, again counted from the end. It must stay after
        // AgregarImportesCabezaVenta, which creates the position.
        p[p.size() - 12] = Value(f_.impuestosInternos);
        // The purchase header ends in the fiscal-voucher mark ("N" for an electronic book) where the
        // sales header has its reference.
        p[p.size() - 3] = Value(f_.electronico ? "N" : "");
        documents::EscribirProcedimientoComprobante(s_, "ALTA_FACTURACOMPRACABEZA", p);
    });
}

void AltaFacturaVenta::RenglonCompra(std::int16_t fila) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaRenglonesCompra", [&] {
        documents::EscribirProcedimientoComprobante(
            s_, "ALTA_FACTURACOMPRARENGLON",
            ValoresRenglonCompra(s_, business::ClaveDeSesion(s_),
                                 f_.renglones.at(static_cast<std::size_t>(fila - 1)), fila, f_.modo));
    });
}

// Type-5 application of this voucher (line = the grid's row) to the earlier voucher (line 0), its
// amount as the quantity, operation "A".
void AltaFacturaVenta::ComprobanteAplicado(const ComprobanteAplicadoFacturaVentaAGrabar& c) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaAplicacionComprobante", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        // The account appears twice, once for each end of the application, so a voucher is applied
        // only within its own account. The fixed 0 is the line of the earlier voucher.
        Valores p{
            ValorCorto(5),       Value(k.Tipo),          Value(k.Codigo),       Value(k.Letra),
            Value(k.Sucursal),   Value(k.Numero),        ValorCorto(c.fila),    Value(k.Fecha.ddmmyyyy()),
            Value(k.UenCuenta),  Value(k.CodigoCuenta),  Value(c.tipo),         Value(c.codigo),
            Value(c.letra),      ValorCorto(c.sucursal), Value(c.numero),       ValorCorto(0),
            fechaTexto(c.fecha), Value(k.UenCuenta),     Value(k.CodigoCuenta), Value(c.importe),
            Value("A"),          Value(s_.GLO_CodigoUEN)};
        // The insert answers the new row's identification: only a failed call is a failure.
        documents::AltaAplicacionComprobantes(s_, {p});
    });
}

// Writes the instalments, the barter row and the perceptions, all filed under the session key, so
// the document must already be written.
void AltaFacturaVenta::CuentaCorriente() {
    if (f_.remito) return;
    // Instalments are numbered from 1, with one movement each. An empty plan writes none, and the
    // perceptions below still go ahead.
    if (f_.conCuentaCorriente)
        for (std::size_t i = 1; i <= f_.plan.Cuotas.size(); ++i) AltaCtaCte(static_cast<std::int16_t>(i));
    // An internal voucher records no perceptions and no barter row.
    if (f_.facturaInterno) return;
    if (f_.altaCanje) NoDebCrePendientes();
    // Builds the perception afresh from the request on each call, so a change made to one copy
    // does not reach the next.
    const auto percepcion = [&](int fila) {
        PercepcionVenta p = PercepcionDeFilas(f_.percepciones, fila, f_.subtotal, f_.percIva,
                                              f_.tasaPercepcionIva, f_.minimoPercepcionIva);
        return p;
    };
    const auto detalle = [&](int fila, const std::string& impuesto) {
        // The rate is cleared on this copy only; the monthly register asks for its own and keeps
        // the rate.
        PercepcionVenta p = percepcion(fila);
        // The VAT perception's detail carries no rate of its own.
        if (p.Iva) p.Tasa = Value(0.0);
        EscribirImpuestoCtaCteVenta(s_, business::ClaveDeSesion(s_), impuesto, p, f_.cotizacionNota);
    };
    const auto registro = [&](int fila, const std::string& impuesto) {
        documents::PasoEscrituraComprobante(s_, "GrabarRetencionesMensuales", [&] {
            // The certificate takes the holder's name, address and tax number from the account as
            // it came in the request, without reading the account again.
            const CertificadoVenta c{
                f_.cuenta.razonSocial,
                DomicilioCertificadoVenta(
                    {f_.cuenta.calle, f_.cuenta.numero, f_.cuenta.bloque, f_.cuenta.piso, f_.cuenta.depto},
                    f_.cuenta.postalOficial, f_.cuenta.postalDescripcion),
                f_.cuenta.dniCuit, f_.cuenta.postalCodigo};
            EscribirRetencionMensualVenta(s_, business::ClaveDeSesion(s_), impuesto, percepcion(fila), c,
                                          f_.plan);
        });
    };
    // The two writers above do nothing by themselves: this walk over the perceptions decides when
    // each is called and with which row and tax.
    RecorrerPercepcionesVenta(s_, f_.percepciones, NumeroTexto(f_.percIva), NumeroTexto(f_.percIibb),
                              f_.afectacion, detalle, registro);
}

void AltaFacturaVenta::AltaCtaCte(std::int16_t cuota) {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaCtaCte", [&] {
        // The movement is built from the session key, the plan and the instalment's number, so the
        // voucher's final number must be in the session by now.
        const documents::MovimientoCtaCte m =
            MovimientoCuotaVenta(s_, business::ClaveDeSesion(s_), f_.plan, cuota, f_.afectacion,
                                 f_.agrupacion, f_.moneda, f_.cotizacion);
        documents::EscritorMovimientoCtaCte escritor(s_, documents::ValoresLlamada::ComoSon);
        // Preparing must come before writing. It stays outside EscrituraComprobante, just as the
        // sales header prepares its call before the wrapped execution.
        escritor.preparar();
        documents::EscrituraComprobante([&] { escritor.escribir(m); });
    });
}

void AltaFacturaVenta::NoDebCrePendientes() {
    documents::PasoEscrituraComprobante(s_, "GrabarAltaNoDebCrePendientes", [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        Valores p;
        AgregarClaveNota(p, k);
        // The amount recorded is the voucher's subtotal, not its total, so VAT and perceptions
        // stay out of it.
        p.insert(p.end(), {Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
                           Value(f_.nombre), Value(f_.subtotal), Value(f_.modo), Value(s_.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s_, "ALTA_NODEBCREPENDIENTES", p);
    });
}

// Common ground of the voucher's entry and the cost entry, which differ in number. The rate in
// cotizacionNota replaces whatever DatosAsientoDe put there.
DatosAsientoAjuste AltaFacturaVenta::datosAsiento(std::int32_t numero) const {
    DatosAsientoAjuste d = DatosAsientoDe(f_, n_.asientoSucursal, numero);
    d.Cotizacion = f_.cotizacionNota;
    return d;
}

// Branch 0 is how the header step says that the voucher has no entry, so nothing is written.
void AltaFacturaVenta::Asiento() {
    if (n_.asientoSucursal == 0) return;
    DatosAsientoAjuste d = datosAsiento(n_.asientoNumero);
    // The line builder converts each line itself, dated by the header it is given first.
    d.MonedaEnRenglones = true;
    // The header is a member because two methods share it: GrabarAsientoAjuste receives its
    // address here, and LlenarLineasAsiento reads its date when called back.
    d.Cabecera = &cabecera_;
    GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d, lineas,
                        [&](std::int32_t& cantidad) { cantidad = LlenarLineasAsiento(); });
}

std::int32_t AltaFacturaVenta::LlenarLineasAsiento() {
    std::int32_t cantidad = 0;
    // The vector is a member also used by the cost entry, so it is emptied before filling to keep
    // out lines from an earlier use.
    lineas.clear();
    try {
        documents::PasoGrabacion(s_, "Llenar_Linea_Asiento_Venta", [&] {
            // A copy, since the request is const and the date may have to change. With no valid
            // date in the header, the date in the request stands.
            DatosAsientoFacturacion a = f_.asiento;
            // The entry's header, once written, dates the dollar conversion.
            if (cabecera_.ASE_FECHA.valid()) a.FechaAsiento = cabecera_.ASE_FECHA;
            cantidad = LlenarLineasAsientoFacturacion(s_, ReglasAsientoVenta(), a, lineas);
        });
    } catch (...) {
        // Half an entry is never handed on: the save rolls back with the error.
        lineas.clear();
        throw;
    }
    return cantidad;
}

// Decides whether the voucher needs a cost entry, marks the lines that belong in it, and only then
// draws a number and writes it. Vouchers from AFIP, a blank cost account or a branch that
// generates no entries end it at once.
void AltaFacturaVenta::AsientoCosto() {
    if (f_.altaxAfip || os::Trim(f_.cuentaContableCosto).empty() ||
        !treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso))
        return;
    bool insumos = false, marcados = false;
    // Whether each rubro is in the dictionary, read once however many lines carry it.
    std::map<std::string, bool> enDiccionario;
    for (std::size_t i = 0; i < f_.renglones.size(); ++i) {
        // Only lines of type "A" carry cost. The others neither trigger the entry nor appear in
        // it.
        if (tiposInsumo_[i] != "A") continue;
        insumos = true;
        if (!f_.diccionarioCosto) continue;
        const std::string rubro = os::Trim(f_.renglones[i].rubro);
        auto en = enDiccionario.find(rubro);
        if (en == enDiccionario.end()) {
            db::RecordSet rs;
            s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT 1 FROM DICARTICULOS WHERE DAR_RUBRO = ?",
                                {Value(rubro)});
            en = enDiccionario.emplace(rubro, !rs.eof()).first;
        }
        if (en->second) {
            // The mark changes from "A" to "AN", and RenglonesCosto picks lines by it. With types
            // A, A and B, where only the first rubro is in the dictionary, the marks become AN, A
            // and B, and only the first line is costed.
            tiposInsumo_[i] = "AN";
            marcados = true;
        }
    }
    // Without the dictionary option one "A" line is enough. With it, at least one line must have
    // been marked and the cost account must not itself be in the dictionary.
    if (!insumos || (f_.diccionarioCosto && (!marcados || f_.cuentaEnDiccionario))) return;
    std::int32_t numero = 0;
    // The number is drawn after the decision above, so a voucher without a cost entry uses none
    // up. It stays local: the result and the audit carry the voucher's own entry number.
    documents::PasoGrabacion(s_, "GrabarAsientoCosto", [&] {
        numero =
            documents::NumeradorSucursal(s_, "GrabarAsientoCosto", s_.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                         "Numeración de un Asiento", "el número del asiento");
    });
    DatosAsientoAjuste d = datosAsiento(numero);
    d.DocContable = f_.cuentaContableCosto;
    // The callback replaces the shared lines outright, so nothing from the voucher's entry gets
    // into this one.
    GrabarAsientoAjuste(s_, business::ClaveDeSesion(s_), d, lineas, [&](std::int32_t& cantidad) {
        lineas = RenglonesCosto();
        cantidad = static_cast<std::int32_t>(lineas.size());
    });
}

// Produces two lines of equal amount on opposite sides per costed article, so the entry balances
// by construction. An article without cost or account throws, and no partial list is returned.
std::vector<business::RenglonAsiento> AltaFacturaVenta::RenglonesCosto() {
    std::vector<business::RenglonAsiento> renglones;
    // Must match the marks left by AsientoCosto: "AN" when the dictionary filters the lines, plain
    // "A" when it does not.
    const std::string marca = f_.diccionarioCosto ? "AN" : "A";
    const business::ParametrosContables par = treasury::ParametrosContablesSesion(s_);
    const std::string& lado = f_.afectacion;
    const std::string contrario = lado == "D" ? "H" : "D";
    // Finds the account for one side of an article. A failed lookup, no row and a blank account
    // are treated alike: the save stops, and the message names the side that lacks its account.
    const auto imputacion = [&](const std::string& rubro, std::int32_t articulo, const char* tipo,
                                const char* codigo, const char* clave) {
        db::RecordSet rs;
        if (!business::ObtenerImputacionLiquidacion(s_, rubro, articulo, tipo, codigo, 0, "",
                                                    s_.GLO_UenProceso, rs) ||
            rs.eof() || os::Trim(rs["ASL_IMPUTACION"].toText()).empty())
            throw config::ErrorEjecucion(kErrorGrabacion, "Falta pase Contable: (" + f_.clave.Tipo + " " +
                                                              f_.clave.Codigo + " - " + clave + ")");
        return os::Trim(rs["ASL_IMPUTACION"].toText());
    };
    documents::PasoGrabacion(s_, "CargarRenglonesCosto", [&] {
        for (std::size_t i = 0; i < f_.renglones.size(); ++i) {
            if (tiposInsumo_[i] != marca) continue;
            const RenglonFacturaVentaAGrabar& r = f_.renglones[i];
            const std::string rubro = os::Trim(r.rubro);
            double costo = r.costoMoneda;
            double cambio = r.cambioCosto;
            std::string descripcion = r.descripcion;
            // The line's own cost has priority. Only when it is 0 are cost, rate and description
            // taken from the article, using the rate for the voucher's date.
            if (costo == 0)
                CostoCompraArticulo(s_, rubro, r.articulo, f_.monedaPesos, f_.clave.Fecha, costo, cambio,
                                    descripcion);
            if (costo == 0)
                throw config::ErrorEjecucion(
                    kErrorGrabacion,
                    "Falta precio Compra Articulo: " + articuloTexto(rubro, r.articulo, descripcion));
            // The amount is rounded half to even and then made positive, so returned quantities
            // also cost a positive sum; internal tax is added after that with its own sign. For
            // example 2.5 units at 0.25 and rate 1 make 0.625, rounded to 0.62, and 0.10 of
            // internal tax gives 0.72.
            const double importe =
                std::abs(db::roundHalfEven(r.cantidad * costo * cambio, 2)) + r.importeImpuestoInterno;
            // The cost is not 0 by now, so this catches a zero quantity or rate, or an amount
            // rounded down to nothing, with no internal tax to add.
            if (importe == 0)
                throw config::ErrorEjecucion(kErrorGrabacion,
                                             "Costo en Nota de Venta erroneo del Articulo: " +
                                                 articuloTexto(rubro, r.articulo, descripcion));
            // The cost side follows the voucher's own side, and internal vouchers look up their
            // account under "E*" instead of "V*".
            renglones.push_back(RenglonAsientoAjuste(
                par, s_.GLO_UenProceso, lado, "COSTOS",
                imputacion(rubro, r.articulo, f_.facturaInterno ? "E*" : "V*", "COSTO", "COSTOS"), importe));
            // The purchases side takes the opposite sign with the same amount, which keeps the
            // pair balanced.
            renglones.push_back(RenglonAsientoAjuste(par, s_.GLO_UenProceso, contrario, "COMPRAS",
                                                     imputacion(rubro, r.articulo, "C", "", "COMPRAS"),
                                                     importe));
        }
    });
    return renglones;
}

// Runs last in the add, once the voucher and entry numbers are final. It also releases the kept
// CAE and, when the dates differ, records who authorised the change; a failure in either ends the
// save with false.
bool AltaFacturaVenta::Auditoria() {
    // The kept CAE goes with the voucher's rows, so that a rolled-back save keeps it for the retry.
    if (f_.caeNumero != 0 && !documents::BajaCAEPendiente(s_, f_.caeTipo, f_.caePuntoVenta, f_.caeNumero))
        return false;
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    // The date-change row: the book follows the server's date and the voucher is dated otherwise.
    if (f_.fechaLibro.valid() && f_.fechaLibro.dateOnly() != k.Fecha.dateOnly() &&
        !documents::GrabarAuditoriaVoucher(s_,
                                           os::Trim(f_.autorizoFecha) + " autorizó cambio fecha en " +
                                               k.Codigo + " " + k.Letra + " " + std::to_string(k.Sucursal) +
                                               "-" + std::to_string(k.Numero),
                                           f_.denominacion, "A"))
        return false;
    // The entry numbers come from this save's result and are 0 where no entry was numbered.
    return documents::GrabarAuditoriaVoucher(s_, documents::InformacionAuditoria(k, f_.nombre),
                                             f_.denominacion, f_.modo, n_.asientoSucursal, n_.asientoNumero);
}

namespace {

// Before anything is written: the perceptions' register rows and the journal entries (the voucher's
// with its accounting document, the cost entry with its own) follow the session's VAT book, whose
// last closed period they need. A remito places nothing in a period.
bool PeriodoIvaUbicable(data::Session& s, const FacturaVentaAGrabar& f) {
    if (f.remito) return true;
    // Repeats CuentaCorriente's own condition: an internal voucher writes no perception rows, so
    // its amounts do not call for an open period.
    const bool percepciones =
        !f.facturaInterno && (NumeroTexto(f.percIva) > 0 || NumeroTexto(f.percIibb) > 0);
    if (percepciones && !documents::PeriodoIvaGrabable(s, s.GLO_SubdiarioIva)) return false;
    if (f.conDocContable && !PeriodoIvaAsientoGrabable(s, "")) return false;
    // A voucher from AFIP or one without a cost account will have no cost entry, so there is no
    // second period to check.
    return f.altaxAfip || os::Trim(f.cuentaContableCosto).empty() ||
           PeriodoIvaAsientoGrabable(s, f.cuentaContableCosto);
}

}  // namespace

// The entry point for add, removal and unhooking. The numbers may already be filled in when it
// answers false, so the caller should use them only after true.
bool GrabarFacturaVenta(data::Session& s, const FacturaVentaAGrabar& f, NumerosFacturaVenta& n) {
    // Clears what an earlier save left in the caller's structure, so old numbers cannot pass for
    // new ones.
    n = NumerosFacturaVenta{};
    return documents::GrabarEnTransaccion(s, [&] {
        // Must precede the rest: the add's steps take the voucher's key from the session, not from
        // the request.
        business::ClaveASesion(s, f.clave);
        if (f.modo == "A") {
            // The instalment plan is checked only when it will be written, and before a number is
            // drawn; a remito has no current account.
            if (!f.remito && f.conCuentaCorriente &&
                !documents::PlanVencimientosGrabable(s, f.plan, f.total, f.cotizacion,
                                                     documents::SignoTotal::ConSigno, f.clave.Fecha,
                                                     documents::CuotasEnPeriodoCerrado::Rechazadas))
                return false;
            if (!PeriodoIvaUbicable(s, f)) return false;
            AltaFacturaVenta g(s, f, n);
            // The && chain fixes the order and stops at the first false, so no entry or audit row
            // is written for a document that failed. The current account step returns nothing,
            // hence the lambda that answers true unless something throws.
            return documents::PasosComprobante(s, [&] { return g.Documento(f.conQR); }) &&
                   documents::PasosComprobante(s,
                                               [&] {
                                                   g.CuentaCorriente();
                                                   return true;
                                               }) &&
                   g.Cierre() && g.Auditoria();
        }
        // Whatever mode is not "A" lands here, so an unexpected mode would be treated as a
        // removal.
        Grabacion g(s, f);
        return documents::PasosComprobante(s, [&] { return g.Baja(); }) && g.Auditoria();
    });
}

}  // namespace vouchers::sales_invoicing
