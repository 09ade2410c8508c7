/*
 * Draws the numbers of a treasury document, writes its header with the foreign rate and the
 * listing copy, and wraps the save in one transaction. A caller takes the numbers first with
 * TomarNumerosCaratula, because the header rows carry them, and then writes the header, both
 * inside the steps given to GrabarCaratulaEnTransaccion. Header values travel in an array indexed
 * by procedure position, with slot 0 unused, and one such array feeds both the live row and its
 * copy. The UEN, user and login date come from the session, not from the caller.
 */
#include "documents/posting/GrabacionCaratula.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/ListadoCaratula.h"

namespace documents {

namespace {

using db::Value;

// The row is picked by branch and numerator name, so each branch keeps its own count. A result of
// 0 or less means no number was given; the caller tests for that.
std::int32_t numeradorSucursal(data::Session& s, std::int16_t sucursal, const char* numerador,
                               const char* tarea) {
    return data::IEObtenerNumerador(s, *s.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", numerador,
                                    {{"SUN_CODIGO", Value(sucursal)}, {"SUN_NUMERADOR", Value(numerador)}},
                                    tarea, "SUN_VALOR", "SUN_TOPE");
}

// Alta_Caratulas' positions the listing copy repeats, in the copy's order (1 to 34).
constexpr std::array<int, 34> kCompartidasLst = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                 13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 27, 28,
                                                 29, 30, 31, 32, 33, 34, 35, 36, 37, 39};

}  // namespace

bool TomarNumerosCaratula(data::Session& s, std::int16_t sucursal, const char* libro, const char* tarea,
                          NumerosCaratula& n) {
    const std::int32_t caratula =
        numeradorSucursal(s, sucursal, "NUMERADOR_CARATULAS", "Numeración de una Caratula");
    // A numerator's box has said why it gives none; the save it ends says nothing was saved.
    const auto rehusado = [&] {
        data::AvisarNadaGrabado(s);
        return false;
    };
    if (caratula <= 0) return rehusado();
    n.caratula = caratula;
    // -1 stands for an entry number still owed, 0 for a branch that numbers no entries. If both
    // were 0, a refused numerator would pass for a branch without entries and the save would go
    // on.
    n.asiento = -1;
    if (treasury::GeneraAsientosSucursal(s, sucursal)) {
        const std::int32_t asiento =
            numeradorSucursal(s, sucursal, "NUMERADOR_ASIENTOS", "Numeración de un Asiento");
        if (asiento > 0) n.asiento = asiento;
    } else {
        n.asiento = 0;
    }
    if (n.asiento < 0) return rehusado();
    // n.externo is not touched here, so a fresh NumerosCaratula keeps its 0.
    if (!libro) return true;
    // The lock name joins book and branch: "OP" with branch 1 gives "OP00001", so branches lock
    // under different names.
    const std::int32_t externo = data::IEObtenerNumerador(
        s, *s.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC", libro + ConCeros(sucursal, 5),
        data::CondicionLibro(*s.Graba_conexion, libro, sucursal), tarea, "TCO_NUMEROINICIO",
        "TCO_NUMEROFINAL");
    if (externo <= 0) return rehusado();
    n.externo = externo;
    return true;
}

// The point belongs to the code, not to the type: "OP" and "PR" give "OP.PR", a Null type gives
// ".PR", and two Nulls give an empty text.
std::string PrefijoAuditoria(const db::Value& tipo, const db::Value& codigo) {
    std::string t;
    if (!tipo.isNull()) t += tipo.toText();
    if (!codigo.isNull()) t += "." + codigo.toText();
    return t;
}

void BajaLogicaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    data::LlamadaListado baja(s, "{? = call Baja_Logica_Caratulas (?,?,?,?)}");
    baja.poner(1, Value(sucursal));
    baja.poner(2, Value(caratula));
    baja.poner(3, Value(s.GLO_FechaResto.ddmmyyyy()));
    baja.poner(4, Value(s.GLO_CodigoUEN));
    baja.ejecutar();
}

void AuditoriaCaratula(data::Session& s, const std::string& operacion, std::int16_t sucursal,
                       const std::string& informacion, const std::string& documento) {
    data::LlamadaListado q(s, "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}");
    q.ponerTexto(1, "A");
    q.ponerTexto(2, operacion);
    q.poner(3, Value(sucursal));
    q.ponerTexto(4, s.GLO_UsuarioBloqueo);
    q.ponerTexto(5, informacion);
    q.ponerTexto(6, documento);
    q.ponerTexto(7, "Caja y Contabilidad");
    q.ejecutar();
}

namespace {

// The header's positions with the save's numbers in theirs.
std::array<Value, 42> valoresCaratula(const CabeceraCaratula& c, std::int16_t sucursal,
                                      const NumerosCaratula& n) {
    // Works on a copy, so the caller's header keeps what the form typed. The five slots below are
    // overwritten whatever the form left in them.
    std::array<Value, 42> v = c.caratula;
    v[poscaratula::Sucursal] = Value(sucursal);
    v[poscaratula::Caratula] = Value(n.caratula);
    v[poscaratula::Externo] = Value(n.externo);
    v[poscaratula::Asiento] = Value(n.asiento);
    v[poscaratula::Observaciones] = Value(c.observaciones);
    return v;
}

}  // namespace

// Position 28 is sent from `observaciones`, so whatever `v` holds in that slot is ignored here.
void AltaCaratula(data::Session& s, const std::array<Value, 42>& v, const std::string& observaciones) {
    data::LlamadaListado alta(
        s, data::LlamadaProcedimiento("Alta_Caratulas", 42, data::EstiloLlamada::Espaciado));
    for (int p = 1; p <= poscaratula::Cantidad; ++p) {
        if (p == poscaratula::Observaciones)
            alta.ponerTexto(static_cast<std::int16_t>(p), observaciones);
        else
            alta.poner(static_cast<std::int16_t>(p), v[static_cast<std::size_t>(p)]);
    }
    // The array ends at index 41, so the 42nd parameter has to be set outside the loop.
    alta.poner(42, Value(s.GLO_CodigoUEN));
    alta.ejecutar();
}

void AltaCaratula(data::Session& s, const CabeceraCaratula& c, std::int16_t sucursal,
                  const NumerosCaratula& n) {
    AltaCaratula(s, valoresCaratula(c, sucursal, n), c.observaciones);
}

void GrabarCabeceraCaratula(data::Session& s, const CabeceraCaratula& c, std::int16_t sucursal,
                            const NumerosCaratula& n) {
    const std::array<Value, 42> v = valoresCaratula(c, sucursal, n);
    AltaCaratula(s, v, c.observaciones);
    if (c.extranjera) {
        data::LlamadaListado cambio(
            s, data::LlamadaProcedimiento("Alta_CambiosCaratulas", 5, data::EstiloLlamada::Espaciado));
        cambio.poner(1, Value(sucursal));
        cambio.poner(2, Value(n.caratula));
        cambio.poner(3, Value(c.moneda));
        cambio.poner(4, Value(c.cambio));
        cambio.poner(5, Value(s.GLO_CodigoUEN));
        cambio.ejecutar();
    }
    // Leaving only at this point keeps the rate row of a foreign document that writes no copy.
    if (c.sinCopia) return;
    treasury::RegistroLst lst(s, treasury::RegistroLst::Maestro);
    // The index gives the copy's position and the table the header's: i = 20 writes copy position
    // 21 from header position 25, and i = 33 writes 34 from 39. Reordering the table would shift
    // values into other columns.
    for (std::size_t i = 0; i < kCompartidasLst.size(); ++i) {
        const int p = kCompartidasLst[i];
        if (p == poscaratula::Observaciones)
            lst.directo(static_cast<int>(i + 1), c.copiaSinObservaciones ? std::string() : c.observaciones);
        else
            lst.poner(static_cast<int>(i + 1), v[static_cast<std::size_t>(p)]);
    }
    // The nine own values fill 35 to 43, right after the 34 shared ones.
    for (std::size_t i = 0; i < c.lst.size(); ++i) lst.directo(static_cast<int>(35 + i), c.lst[i]);
    lst.ejecutar();
}

bool GrabarCaratulaEnTransaccion(data::Session& s, const std::function<bool()>& pasos, std::uint8_t& estado,
                                 const char* pasoGrabacion) {
    try {
        // Any ending other than Confirmada returns false. A std::exception thrown by `pasos`
        // outside a PasoCaratula is also reported under `pasoGrabacion`, so a step needs that
        // wrapper to keep its own name.
        return data::GrabarEnTransaccionPropia(s, pasos, &estado) == data::FinGrabacion::Confirmada;
    } catch (const FallaPasoCaratula&) {
        throw;
    } catch (const std::exception&) {
        throw FallaPasoCaratula{pasoGrabacion, std::current_exception()};
    }
}

}  // namespace documents
