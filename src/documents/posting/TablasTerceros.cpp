/*
 * Runs the stored procedures that add and remove received vouchers and their dependent rows, on
 * the connection of a save the caller has already opened. A single call, a call repeated per row
 * and a record's own writer are the three routes, and each turns a non-zero return into an
 * ErrorEjecucion. No transaction is opened, committed or rolled back here, so rows written before
 * a failure go away only with the caller's rollback. A new voucher draws its two numbers first,
 * because the caller needs them for the rows. The currency conversions at the end touch no
 * database.
 */
#include "documents/posting/TablasTerceros.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "documents/GrabacionComprobante.h"
#include "platform/db/Rounding.h"
#include "treasury/library/Asientos.h"

#include <string>

namespace documents {

namespace {
// A call that gave no return value at all.
constexpr std::int32_t kSinRetorno = 99999;

// The received voucher's writers are called as "{? = call NAME (?,...)}".
constexpr data::EstiloLlamada kEstilo = data::EstiloLlamada::Espaciado;

// A save that is not open becomes an error with a number and a text instead of a null dereference.
db::Connection& grabacion(data::Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return *s.Graba_conexion;
}

// Parameters count from 1 and the vector from 0, so valores[0] goes to parameter 1.
void asignar(data::Session& s, data::rdoQuery& q, const std::vector<db::Value>& valores) {
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const auto indice = static_cast<std::int16_t>(i + 1);
        const db::Value& v = valores[i];
        if (v.isNull() || (v.type() == db::Type::Text && v.toText().empty())) {
            q(indice).Value = db::Value();  // never the previous line's value
            // Null and empty text take this path so that the parameter's type decides between null
            // and 0. A text of blanks is not empty and is sent as it is.
            data::AsignarValorNulo(s, nullptr, nullptr, "", &q, indice);
        } else {
            q(indice).Value = v;
        }
    }
}

// A Null or unreadable return value becomes 99999 and so counts as a failure; 0 is the one result
// that passes.
void ejecutar(data::rdoQuery& q, const char* procedimiento) {
    q.Execute();
    const db::Value r = q.valorRetorno();
    const std::int32_t numero = r.isNull() ? kSinRetorno : r.toInt32Or(kSinRetorno);
    if (numero != 0) throw config::ErrorEjecucion(numero, procedimiento);
}

// The call gets as many placeholders as there are values, so the vector must hold the procedure's
// whole list in order.
void llamar(data::Session& s, const char* procedimiento, const std::vector<db::Value>& valores) {
    data::rdoQuery q(grabacion(s), data::LlamadaProcedimiento(procedimiento, valores.size(), kEstilo),
                     *s.Catalogo);
    asignar(s, q, valores);
    ejecutar(q, procedimiento);
}

// A rate of 0 or less becomes 1.0000, which also keeps the divisions below away from a zero
// divisor.
db::Currency cambioEfectivo(db::Currency cambio) {
    return cambio.units <= 0 ? db::Currency::fromUnits(db::Currency::kScale) : cambio;
}
bool convierte(db::Currency cambio, bool monedaExtranjera) {
    return monedaExtranjera && cambioEfectivo(cambio).units != db::Currency::kScale;
}

// The exact quotient taken once to two decimals, half to even (never first to four: 0.12501 is 0.13).
db::Currency cocienteCentesimos(db::Currency dividendo, db::Currency divisor) {
    // Both amounts carry the same scale, which cancels out, so n / d is the quotient in
    // hundredths. 10.00 / 3 is 10000000 / 30000 = 333, that is 3.33. The 128 bits hold a dividend
    // multiplied by 100 that 64 bits might not.
    __int128 n = static_cast<__int128>(dividendo.units) * 100, d = divisor.units;
    // The sign moves to the dividend so that the remainder can be compared with a positive
    // divisor.
    if (d < 0) n = -n, d = -d;
    __int128 q = n / d, r = n % d;
    if (r < 0) r = -r;
    // A tie goes to the even cent: 0.125 stays at 12 and 0.135 goes from 13 to 14. The direction
    // comes from n because q may be 0: -0.006 has q = 0 and must become -0.01.
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
    return db::Currency::fromUnits(static_cast<std::int64_t>(q * 100));
}

// The book of the received vouchers' internal numbers.
constexpr const char* kLibroInterno = "CT";

// The "CT" book's row of the voucher's branch; where the book keeps letters the numerator is given
// the first, so that it names exactly one row.
data::CondicionNumerador condicionLibroInterno(data::Session& s, std::int16_t sucursal) {
    data::CondicionNumerador condicion{{"TCO_TIPO", db::Value(kLibroInterno)},
                                       {"TCO_SUCURSAL", db::Value(sucursal)}};
    db::RecordSet libro = grabacion(s).query(
        "SELECT TCO_LETRA FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? ORDER BY TCO_LETRA",
        {db::Value(kLibroInterno), db::Value(sucursal)});
    // A book without rows or with a null first letter keeps the two-part condition.
    if (!libro.eof() && !libro["TCO_LETRA"].isNull()) condicion.push_back({"TCO_LETRA", libro["TCO_LETRA"]});
    return condicion;
}

// One prepared call run once per row.
void llamarPorFila(data::Session& s, const char* procedimiento, int parametros,
                   const std::vector<std::vector<db::Value>>& filas) {
    // Leaves before the connection is asked for, so an empty list does not even need an open save.
    if (filas.empty()) return;
    data::rdoQuery q(grabacion(s), data::LlamadaProcedimiento(procedimiento, parametros, kEstilo),
                     *s.Catalogo);
    // The first row that fails ends the loop; the rows before it have already run.
    for (const std::vector<db::Value>& fila : filas) {
        asignar(s, q, fila);
        ejecutar(q, procedimiento);
    }
}
}  // namespace

bool TomarNumerosTerceros(data::Session& s, std::int16_t sucursal, NumerosTerceros& numeros) {
    // Starts from -1 and 0, so numbers from an earlier call cannot survive a refusal.
    numeros = NumerosTerceros{};
    if (treasury::GeneraAsientosSucursal(s, sucursal)) {
        // The counter row is locked inside this save: the manual entries of the branch take their
        // numbers from the same row and wait for it.
        const std::int32_t n = data::IEObtenerNumerador(
            s, grabacion(s), data::kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_ASIENTOS",
            {{"SUN_CODIGO", db::Value(sucursal)}, {"SUN_NUMERADOR", db::Value("NUMERADOR_ASIENTOS")}},
            "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
        // The numerator's box has said why it gives none; the save it ends says nothing was saved.
        if (n <= 0) {
            data::AvisarNadaGrabado(s);
            return false;
        }
        numeros.asiento = n;
    } else {
        // 0 tells the caller that the branch keeps no automatic entries, as opposed to the -1 of a
        // refused number.
        numeros.asiento = 0;
    }
    // The lock key for branch 7 is "CT00007".
    const std::int32_t n =
        data::IEObtenerNumerador(s, grabacion(s), data::kBaseDeDatos, "IETCOMPROBSUC",
                                 kLibroInterno + ConCeros(sucursal, 5), condicionLibroInterno(s, sucursal),
                                 "Numeración de un Comprobante", "TCO_NUMEROINICIO", "TCO_NUMEROFINAL");
    if (n <= 0) {
        data::AvisarNadaGrabado(s);
        return false;
    }
    numeros.orden = n;
    return true;
}

void AltaComprobantesTerceros(data::Session& s, const std::vector<db::Value>& valores) {
    llamar(s, "Alta_ComprobantesTerceros", valores);
}

// The call is prepared for eleven parameters whatever the rows hold, so each line must bring
// exactly that many values.
void AltaComprobantesTercerosDet(data::Session& s, const std::vector<std::vector<db::Value>>& lineas) {
    llamarPorFila(s, "Alta_ComprobantesTercerosDet", kParametrosDetalleTerceros, lineas);
}

// The received voucher's box names the procedure as it calls it (`procedimiento`; null: as the
// company's catalogue names it).
template <class Escritor, class Registro>
void escribirTodos(data::Session& s, const char* procedimiento, const std::vector<Registro>& registros) {
    if (registros.empty()) return;
    Escritor escritor(s);
    // The writers raise ErrorProcedimiento; it is passed on as the ErrorEjecucion the other calls
    // here raise, with the same number. Other exceptions go through unchanged.
    try {
        for (const Registro& r : registros) escritor.escribir(r);
    } catch (const ErrorProcedimiento& e) {
        throw config::ErrorEjecucion(e.numero(), procedimiento ? procedimiento : e.procedimiento());
    }
}

void AltaIectasctes(data::Session& s, const std::vector<MovimientoCtaCte>& movimientos) {
    escribirTodos<EscritorMovimientoCtaCte>(s, "Alta_Iectasctes", movimientos);
}

void AltaIectasctesim(data::Session& s, const std::vector<ImpuestoCtaCte>& impuestos) {
    escribirTodos<EscritorImpuestoCtaCte>(s, "Alta_Iectasctesim", impuestos);
}

void NoveAuditoria(data::Session& s, const std::vector<db::Value>& valores) {
    llamar(s, "Nove_Auditoria", valores);
}

void BajaComprobantesTerceros(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    llamar(s, "Baja_ComprobantesTerceros",
           {db::Value(sucursal), db::Value(idComprobante), db::Value(s.GLO_CodigoUEN)});
}

void BajaComprobantesTercerosDet(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    llamar(s, "Baja_ComprobantesTercerosDet",
           {db::Value(sucursal), db::Value(idComprobante), db::Value(s.GLO_CodigoUEN)});
}

// The single record travels as a list of one to get the same error translation. The null name lets
// the box show the name the error itself carries.
void AltaRetencionesMensuales(data::Session& s, const RetencionMensual& r) {
    escribirTodos<EscritorRetencionMensual>(s, nullptr, std::vector<RetencionMensual>{r});
}

void BajaRetencionesMensualesTer(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante) {
    llamar(s, "Baja_RetencionesMensuales_Ter",
           {db::Value(sucursal), db::Value(idComprobante), db::Value(s.GLO_CodigoUEN)});
}

db::Currency ImporteMonedaCabecera(db::Currency local, db::Currency cambio, bool monedaExtranjera) {
    return convierte(cambio, monedaExtranjera) ? db::divideHalfEven(local, cambioEfectivo(cambio)) : local;
}

// Lines are rounded one by one, so their sum can differ from the header: three lines of 10.00 at
// rate 3 give 3.33 each, 9.99 in all, while the header's 30.00 gives 10.0000.
db::Currency ImporteMonedaLinea(db::Currency local, db::Currency cambio, bool monedaExtranjera) {
    return convierte(cambio, monedaExtranjera) ? cocienteCentesimos(local, cambioEfectivo(cambio)) : local;
}

}  // namespace documents
