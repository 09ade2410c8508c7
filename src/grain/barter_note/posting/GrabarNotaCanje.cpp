/*
 * Saves a barter note in one transaction: its header, its lines with their applications, and the
 * audit record. GrabarNotaCanje checks the note, puts its key in the session and runs Escritor,
 * whose steps return false to stop the chain and with it the save. The key travels in the
 * session's GLO_ fields and is read again by each step, so a number assigned while the header is
 * written reaches the lines and the audit. That is why the header must come first.
 */
#include "grain/barter_note/posting/GrabarNotaCanje.h"

#include "business/BajasComprobantes.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImportesDocumento.h"
#include "documents/order_lines/AplicacionesPedido.h"
#include "documents/posting/PasoProcedimiento.h"
#include "grain/barter_note/posting/ControlesNotaCanje.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace grain::barter_note {

namespace {

using db::Value;

// Makes the value a 16-bit one, where a bare literal such as 0 would be an int.
Value corto(long v) {
    return Value(static_cast<std::int16_t>(v));
}

// A code the header procedures take as text: the box's whole number, the grain's as a 16-bit one.
std::string codigoTexto(const std::string& tipeado, bool corto16) {
    // Typed text is reduced to its number: "007" gives "7", and an empty box gives "0". The 16-bit
    // cast relies on causaCarga having refused larger codes before the save began.
    const int v = std::atoi(tipeado.c_str());
    return std::to_string(corto16 ? static_cast<int>(static_cast<std::int16_t>(v)) : v);
}

// One of the note's own writers as a step of the save: prepared once on Graba_conexion (an error
// there names the step and rolls the save back), then run with its values; a refusal or an error of
// the run shows the save error box once: false.
bool paso(data::Session& s, const char* nombre, documents::LlamadaPaso& q, const std::vector<Value>& v) {
    // The outer step covers the preparing and the inner one the run, so an error in either is
    // reported under `nombre`. The number of parameters is taken from the values, which therefore
    // have to be complete and in the procedure's order.
    return documents::PasoGrabacion(s, nombre, [&] {
        q.preparar(v.size());
        return documents::PasoComprobante(s, [&] { q.ejecutar(v); });
    });
}

// One save's worth of work. It holds references to the session, the note and the numbers, so all
// three must outlive it; GrabarNotaCanje keeps it as a local for that reason.
class Escritor {
  public:
    Escritor(data::Session& s, const NotaCanjeAGrabar& n, NumerosNotaCanje& numeros)
        : s_(s), n_(n), numeros_(numeros) {}

    // Does the writing for the note's mode and returns false at the first step that fails, leaving
    // the steps after it undone.
    bool pasos() {
        if (n_.modo == "A") {
            if (!altaCabeza()) return false;
            // Each line is inserted and then applied before the next one starts.
            for (const RenglonNotaCanjeAGrabar& r : n_.renglones)
                if (!altaRenglon(r) || !aplicacion(r)) return false;
            return true;
        }
        if (n_.modo == "M") {
            if (!modiCabeza()) return false;
            // The action decides per line: with "C", "M", "A" the first is left alone, the second
            // gets its new relation, and the third is inserted and applied as in an add.
            for (const RenglonNotaCanjeAGrabar& r : n_.renglones) {
                if (r.accion == "A" && (!altaRenglon(r) || !aplicacion(r))) return false;
                if (r.accion == "M" && !modiRenglon(r)) return false;
            }
            return true;
        }
        if (n_.modo == "B") {
            if (!documents::PasoGrabacion(s_, "BajaNotaCanje", [&] {
                    return business::BajaNotaCanje(s_, business::ClaveDeSesion(s_), s_.GLO_CodigoUEN);
                }))
                return false;
            // The voucher goes first, then the invoice part ("F") of its application rows. Their
            // ids come with the note, so nothing has to be looked up once its lines are deleted.
            for (std::int32_t id : n_.aplicacionesBaja)
                if (!business::BajaApliFacVtaRemito(s_, "F", id, s_.GLO_CodigoUEN)) return false;
            return true;
        }
        // An unknown mode counts as a failure, so it never ends as a save that wrote nothing but
        // an audit record.
        return false;
    }

    // Runs after the steps, when the session key already carries the number assigned to a new
    // note.
    bool auditoria() {
        return documents::GrabarAuditoriaVoucher(
            s_, documents::InformacionAuditoria(business::ClaveDeSesion(s_), n_.nombre), n_.comprobante,
            n_.modo);
    }

  private:
    bool altaCabeza() {
        return documents::PasoGrabacion(s_, "GrabarAltaCabeza", [&] {
            // A prenumbered note gets its number here, inside the transaction; any other keeps the
            // one that came in its key.
            if (n_.prenumerado) {
                std::int32_t numero = 0;
                if (!data::ObtenerNumeroComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_LetraComprobante,
                                                    s_.GLO_SucursalComprobante, s_.GLO_FechaComprobante,
                                                    numero))
                    return false;
                if (numero <= 0) documents::SinNumeroGrabacion(s_, "GrabarAltaCabeza", "la Nota de Canje");
                // The number goes to two places: the session, from which the later steps build the
                // key, and the result handed to the caller.
                s_.GLO_NumeroComprobante = numeros_.numero = numero;
            }
            // Has to be read after the number is assigned, or the header would be written with the
            // old one.
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            const Value vacio{std::string()};
            documents::LlamadaPaso q(s_, "ALTA_NOTACANJECABEZA", documents::ValoresLlamada::ComoSon);
            // The values go by position. The empty texts and zeros hold the places of parameters
            // this note has no data for, so none can be dropped or moved.
            return paso(s_, "GrabarAltaCabeza", q,
                        {Value(k.Tipo),
                         Value(k.Codigo),
                         Value(k.Letra),
                         Value(k.Sucursal),
                         Value(k.Numero),
                         Value(k.Fecha.ddmmyyyy()),
                         Value(k.UenCuenta),
                         Value(k.CodigoCuenta),
                         Value(n_.nombre),
                         vacio,
                         vacio,
                         corto(0),
                         Value(n_.total),
                         corto(0),
                         vacio,
                         vacio,
                         vacio,
                         corto(0),
                         corto(0),
                         vacio,
                         Value(n_.observaciones),
                         Value(codigoTexto(n_.carga, true)),
                         Value(static_cast<std::int32_t>(n_.campania)),
                         Value(n_.precio),
                         Value(static_cast<std::int32_t>(n_.moneda)),
                         Value(codigoTexto(n_.plazaVenta, false)),
                         Value(n_.cambio),
                         Value(n_.modo),
                         Value(s_.GLO_CodigoUEN)});
        });
    }

    // Its list is not the insert's: the order differs, the name is not sent, and the date goes as
    // yyyymmdd where the insert and the line procedures take ddmmyyyy.
    bool modiCabeza() {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const Value vacio{std::string()};
        documents::LlamadaPaso q(s_, "MODI_NOTACANJECABEZA", documents::ValoresLlamada::ComoSon);
        return paso(s_, "GrabarModiCabeza", q,
                    {Value(k.Tipo),
                     Value(k.Codigo),
                     Value(k.Letra),
                     Value(k.Sucursal),
                     Value(k.Numero),
                     Value(k.Fecha.yyyymmdd()),
                     Value(k.UenCuenta),
                     Value(k.CodigoCuenta),
                     vacio,
                     vacio,
                     vacio,
                     corto(0),
                     corto(0),
                     Value(n_.total),
                     Value("C"),
                     Value(n_.observaciones),
                     Value(codigoTexto(n_.carga, true)),
                     Value(static_cast<std::int32_t>(n_.campania)),
                     Value(n_.precio),
                     Value(static_cast<std::int32_t>(n_.moneda)),
                     Value(codigoTexto(n_.plazaVenta, false)),
                     Value(n_.cambio),
                     Value(n_.modo),
                     Value(s_.GLO_CodigoUEN)});
    }

    // The line is numbered by its grid row and stored with the keys of both its order line and its
    // delivery-note line. modiRenglon later finds it by the delivery-note line number.
    bool altaRenglon(const RenglonNotaCanjeAGrabar& r) {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        return paso(s_, "GrabarAltaRenglones", altaRenglon_,
                    {Value(k.Tipo),
                     Value(k.Codigo),
                     Value(k.Letra),
                     Value(k.Sucursal),
                     Value(k.Numero),
                     corto(r.fila),
                     Value(k.Fecha.ddmmyyyy()),
                     Value(k.UenCuenta),
                     Value(k.CodigoCuenta),
                     Value(r.rubro),
                     Value(r.rubro),
                     Value(r.articulo),
                     Value(r.uenVendedor),
                     Value(r.vendedor),
                     Value(r.canje),
                     corto(0),
                     Value(r.relacion),
                     Value(r.pedidoTipo),
                     Value(r.pedidoCodigo),
                     Value(r.pedidoLetra),
                     Value(r.pedidoSucursal),
                     Value(r.pedidoNumero),
                     Value(r.pedidoRenglon),
                     Value(r.fechaPedido),
                     Value(r.entradaSalida),
                     Value(r.remitoTipo),
                     Value(r.remitoCodigo),
                     Value(r.remitoLetra),
                     Value(r.remitoSucursal),
                     Value(r.remitoNumero),
                     Value(r.remitoRenglon),
                     Value(r.fechaRemito),
                     Value(n_.modo),
                     Value(s_.GLO_CodigoUEN)});
    }

    // Only the relation of a stored line changes; the line is the one its delivery-note line names.
    // The relation is read as the checks accepted it (a decimal comma too), never stored as 0.
    bool modiRenglon(const RenglonNotaCanjeAGrabar& r) {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        // Converted through the same exact-amount type family the checks use, so what they
        // accepted is what gets stored.
        const double relacion = documents::ImporteExacto(r.relacion).toDouble();
        return paso(
            s_, "GrabarModiRenglones", modiRenglon_,
            {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
             Value(r.remitoRenglon), Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
             corto(0), Value(relacion), Value("C"), Value(n_.modo), Value(s_.GLO_CodigoUEN)});
    }

    // The barter line as the settling voucher of its application row: its invoice part ("F"), on the
    // side of the note's afectación.
    // A row another note or an invoice took meanwhile is named, not left to the writer's bare refusal.
    bool aplicacion(const RenglonNotaCanjeAGrabar& r) {
        // Comes right before the update, so the lock taken by the check still holds the row when
        // it is filled.
        if (const std::optional<std::string> tomada = CausaAplicacionTomada(s_, r)) {
            s_.host.msgBox(*tomada, ui::msg::Exclamation, "Atención");
            // The false undoes the whole save, not just this line: header and earlier lines go
            // back too.
            return false;
        }
        // Exchanged and delivered quantities both go along, since a line may exchange less than
        // was delivered, such as 60 of 100.
        return documents::ModiApliFacVtaRemito(s_, n_.afectacion, r.fila, r.canje, r.entregado, "F",
                                               r.identificacion);
    }

    // Has to stay declared above the two calls below: members are initialised in declaration order
    // and both calls are built from s_.
    data::Session& s_;
    const NotaCanjeAGrabar& n_;
    NumerosNotaCanje& numeros_;
    // A member and not a local as in the header steps, because the same call serves all the lines
    // of the note.
    documents::LlamadaPaso altaRenglon_{s_, "Alta_Notacanjerenglon", documents::ValoresLlamada::ComoSon};
    documents::LlamadaPaso modiRenglon_{s_, "Modi_NotaCanjeRenglon", documents::ValoresLlamada::ComoSon};
};

}  // namespace

bool GrabarNotaCanje(data::Session& s, const NotaCanjeAGrabar& nota, NumerosNotaCanje& n) {
    // Cleared first so that no number from an earlier save remains. Read it after a true result: a
    // save that fails late may have put a number in it.
    n = NumerosNotaCanje{};
    // Refused before the session is touched, so the key there stays as it was.
    if (!ControlarNotaCanjeAGrabar(s, nota)) return false;
    const business::ClaveDocumento antes = business::ClaveDeSesion(s);
    // The steps take their key from the session, so this must come before the transaction starts.
    business::ClaveASesion(s, nota.clave);
    Escritor e(s, nota, n);
    // The audit is part of the same transaction: if it fails, the note is not saved either.
    const bool bien = documents::GrabarEnTransaccion(s, [&] { return e.pasos() && e.auditoria(); });
    // A failed add would leave the session pointing at a note that does not exist, perhaps with a
    // number that was undone. In the other modes the key names a stored note and stays.
    if (!bien && nota.modo == "A") business::ClaveASesion(s, antes);
    return bien;
}

// For callers with no use for the assigned number; after a successful add it is also in the
// session's key.
bool GrabarNotaCanje(data::Session& s, const NotaCanjeAGrabar& nota) {
    NumerosNotaCanje n;
    return GrabarNotaCanje(s, nota, n);
}

}  // namespace grain::barter_note
