/*
 * Builds the positional parameter lists of three stored procedures that create, complete or reduce
 * application rows, and runs each as a step of the session's save. The public functions gather
 * this document's key from the session, the linked document from the caller and the side letters,
 * then hand the list to llamar or llamarNumerando. The two writers that may draw a new
 * identification go through llamarNumerando, which tells an exhausted counter apart from other
 * failures. Values are matched by position, so the order of the insertions is part of the contract
 * with the procedures. A save must be under way, because the counter check uses its connection.
 */
#include "documents/order_lines/AplicacionesPedido.h"

#include "business/journal/Comprobantes.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace documents {
namespace {

using db::Value;

// The date goes on as trimmed text, without being parsed here; a blank one becomes a null value
// instead of an empty string.
Value fechaOVacia(const std::string& t) {
    const std::string f = os::Trim(t);
    return f.empty() ? Value() : Value(f);
}

// This document's part of an application row: type, code, letter, point of sale, number, line, date.
void agregarEsteDocumento(std::vector<Value>& p, const business::ClaveDocumento& k, std::int32_t renglon) {
    p.insert(p.end(), {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
                       Value(renglon), Value(k.Fecha.ddmmyyyy())});
}

// Gives the same seven values in the same order as agregarEsteDocumento, so that either document
// can fill either part of a new row.
void agregarVinculado(std::vector<Value>& p, const FilaAplicacion& f) {
    const std::string fecha = os::Trim(f.FechaVinculado);
    p.insert(p.end(),
             {Value(os::Trim(f.VinculadoTipo)), Value(os::Trim(f.VinculadoCodigo)),
              Value(os::Trim(f.VinculadoLetra)), Value(f.VinculadoSucursal), Value(f.VinculadoNumero),
              Value(f.VinculadoRenglon), Value(fecha.empty() ? std::string("01/01/1900") : fecha)});
}

// The number of placeholders is taken from the list itself, so a value added or dropped by a
// caller changes the call's signature with it.
bool llamar(data::Session& s, const char* paso, const char* procedimiento, const std::vector<Value>& p,
            const data::InformeGrabacion& informar = {}) {
    return PasoGrabacion(s, paso, [&] {
        return data::GrabarLlamada(s, paso, data::LlamadaProcedimiento(procedimiento, p.size()), p, informar);
    });
}

// What a writer of a new application row answers when the rows' identifications' counter gives none.
constexpr std::int32_t kSinIdentificacion = 3;

// The rows' identifications' counter (IENUMERADORES "APLIFACVTAREMITO", never below the highest row
// stored) when it gave none because the next one would be below 1: told in the numerator's box, true.
bool avisarIdentificacionesBajoCero(data::Session& s) {
    db::Connection& cn = *s.Graba_conexion;
    std::int64_t valor = 0, numero = 0;
    try {
        // Read where the procedure reads it: on PostgreSQL the counter moves outside the save.
        db::RecordSet rs = cn.lockConnection().query(
            "SELECT NUM_VALOR, (SELECT MAX(ARF_IDENTIFICACION) FROM APLIFACVTAREMITO) FROM IENUMERADORES "
            "WHERE NUM_CLAVE = 'APLIFACVTAREMITO'");
        // Without a counter row or with a null value nothing can be concluded here, and the
        // failure is left to the ordinary error path.
        if (rs.eof() || rs.field(0).isNull()) return false;
        valor = rs.field(0).toInt32();
        // The next number follows the higher of the counter and the highest stored row, in 64 bits
        // so that adding 1 cannot overflow: counter -5 with highest row -3 gives -2, which is
        // refused, while counter 10 with no rows gives 11.
        numero = std::max<std::int64_t>(valor, rs.field(1).toInt32Or(static_cast<std::int32_t>(valor))) + 1;
    } catch (const std::exception&) {
        return false;  // the save error box tells the failure
    }
    if (numero >= 1) return false;
    data::AvisarNumeradorMenorQueUno(s, cn, "IENUMERADORES", "APLIFACVTAREMITO", "NUM_VALOR", valor, numero);
    return true;
}

// A writer that may draw a new row's identification: a counter that gives none ends the save with its
// box and "No se grabó nada.", nothing more (the writer's step raises data::GrabacionRehusada).
bool llamarNumerando(data::Session& s, const char* paso, const char* procedimiento,
                     const std::vector<Value>& p) {
    bool sinIdentificacion = false;
    const bool bien = llamar(s, paso, procedimiento, p, [&](const Value& retorno, std::exception_ptr) {
        // The order of the tests matters: the counter is queried, and its box shown, just when the
        // procedure answered kSinIdentificacion. Returning true tells the caller that the failure
        // has been reported.
        sinIdentificacion = !retorno.isNull() && retorno.toInt32Or(0) == kSinIdentificacion &&
                            avisarIdentificacionesBajoCero(s);
        return sinIdentificacion;
    });
    // The flag is read after the step has returned, so the refusal is raised outside the callback
    // and once the counter's box has been shown.
    if (sinIdentificacion) NumeradorRehusadoGrabacion(s, paso, "la identificación de la fila de aplicación");
    return bien;
}

}  // namespace

bool AltaApliFacVtaRemito(data::Session& s, const FilaAplicacion& f, std::int32_t renglon, double cantidad,
                          const DocumentoVinculos& d) {
    // A remito brings its own entry or exit and leaves the invoice letter empty; an invoice brings
    // its afectación and takes the remito letter from the linked side.
    return AltaApliFacVtaRemito(
        s, f, renglon, cantidad,
        LadoDocumento{d.Remito, d.Remito ? d.EntradaSalidaRemito : os::Trim(f.EntradaSalida),
                      d.Remito ? std::string() : d.Afectacion, d.Modo});
}

bool AltaApliFacVtaRemito(data::Session& s, const FilaAplicacion& f, std::int32_t renglon, double cantidad,
                          const LadoDocumento& lado) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s);
    const Value q(std::fabs(cantidad));
    std::vector<Value> p{Value(k.UenCuenta),
                         Value(k.CodigoCuenta),
                         Value(os::Trim(f.PedidoTipo)),
                         Value(os::Trim(f.PedidoCodigo)),
                         Value(os::Trim(f.PedidoLetra)),
                         Value(f.PedidoSucursal),
                         Value(f.PedidoNumero),
                         Value(f.PedidoRenglon),
                         fechaOVacia(f.FechaPedido)};
    // The remito part always comes before the invoice part in the 32 parameters. The branches just
    // swap which document fills each one; the quantity and the remito letter stay between them.
    if (lado.Remito) {
        agregarVinculado(p, f);
        p.insert(p.end(), {q, Value(lado.LetraRemito)});
        agregarEsteDocumento(p, k, renglon);
    } else {
        agregarEsteDocumento(p, k, renglon);
        p.insert(p.end(), {q, Value(lado.LetraRemito)});
        agregarVinculado(p, f);
    }
    const std::string rubro = os::Trim(f.Rubro);
    p.insert(p.end(), {q, Value(rubro), Value(rubro), Value(f.Articulo), Value(lado.LetraFactura),
                       Value(lado.Modo), Value(s.GLO_CodigoUEN)});
    return llamarNumerando(s, "AltaApliFacVtaRemito", "ALTA_APLICFACVTAREMITO", p);
}

std::string ParteAplicacion(const std::string& tipoVinculado, const std::string& tipoCanje,
                            const DocumentoVinculos& d) {
    // A barter type of "RG" is tested first, so it gives "A" even when this document is a remito.
    // Further down, a linked "NK" gives "F" or "R" depending on CanjeComoRemito.
    if (os::Trim(tipoCanje) == "RG") return "A";
    if (d.Remito) return "R";
    const std::string t = os::Trim(tipoVinculado);
    if (t.empty() || t == "RG" || (t == "NK" && !d.CanjeComoRemito)) return "F";
    return "R";
}

bool ModiApliFacVtaRemito(data::Session& s, std::int32_t renglon, double cantidad, double pendiente,
                          std::int32_t identificacion, const std::string& tipoVinculado,
                          const std::string& tipoCanje, const DocumentoVinculos& d) {
    // The side letter follows this document's own class, while the part letter also depends on
    // what the row is already linked to.
    return ModiApliFacVtaRemito(s, d.Remito ? d.EntradaSalidaRemito : d.Afectacion, renglon, cantidad,
                                pendiente, ParteAplicacion(tipoVinculado, tipoCanje, d), identificacion);
}

bool ModiApliFacVtaRemito(data::Session& s, const std::string& letra, std::int32_t renglon, double cantidad,
                          double pendiente, const std::string& parte, std::int32_t identificacion) {
    const business::ClaveDocumento k = business::ClaveDeSesion(s);
    std::vector<Value> p{Value(letra)};
    agregarEsteDocumento(p, k, renglon);
    // Both quantities lose their sign here, so a caller passing -5 and one passing 5 send the same
    // values.
    p.insert(p.end(), {Value(std::fabs(cantidad)), Value(std::fabs(pendiente)), Value(parte),
                       Value(identificacion), Value(s.GLO_CodigoUEN)});
    return llamarNumerando(s, "ModiApliFacVtaRemito", "MODI_APLICFACVTAREMITO", p);
}

bool ModiCantApliFacVtaRemito(data::Session& s, const std::string& parte, double cantidad,
                              std::int32_t identificacion) {
    // This call goes through llamar directly: a return of 3 has no counter meaning here. The row
    // is found by its identification alone, without this document's key.
    return llamar(s, "ModiCantApliFacVtaRemito", "MODI_CANTAPLICFACVTAREMITO",
                  {Value(parte), Value(std::fabs(cantidad)), Value(identificacion), Value(s.GLO_CodigoUEN)});
}

}  // namespace documents
