/*
 * Finds and adds up what live payment-order requests ask of a movement, and reads a request's
 * number and state. The searches by movement go through recorrerLineasPop: SQL narrows the lines
 * by concept, date, entity type and line group, nombraMovimiento tests the packed keys row by row,
 * and a callback takes each match and decides whether to go on. primerPop stops at the first
 * match, while the total runs to the end. The functions differ in what a failed read becomes: True
 * for the refusal test, 0 for the amounts and the state outside a transaction, an exception for
 * the search handed to the business library.
 */
#include "treasury/library/PedidosOrdenPago.h"

#include "data/Errores.h"
#include "treasury/library/LecturaCtaCte.h"

#include <functional>

namespace treasury {

using ctacte::medio;
using ctacte::numeroTexto;

namespace {

constexpr const char* kConceptoPop = "PO";

// One imputation line of a live POP that names the movement.
struct LineaPop {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string nroExterno;
    db::Currency netoLocal, netoMoneda;
};

// A piece for which numeroTexto gives no number matches nothing, not even an expected 0. Comparing
// as numbers lets "00002" match 2.
bool esNumero(std::string_view texto, std::int32_t esperado) {
    auto n = numeroTexto(texto);
    return n && *n == esperado;
}

// Whether the line's movement key, entity code and instalment name the movement: the
// texts-as-numbers conditions, tested here so that a malformed key on one line fails only that line.
bool nombraMovimiento(const db::RecordSet& rs, const ClaveComprobanteCtaCte& k, std::int16_t cuota) {
    std::string clave = rs["IMD_CLAVEMOVIMIENTO"].toText();
    // For an account the key is one letter, five digits and ten digits: "A000020000001534" is
    // letter A, point of sale 2, number 1534. The entity code splits into 5 and 10 places in the
    // same way. The other entity types carry no letter, so their pieces start one place earlier.
    if (k.TipoEntidad == 1) {
        std::string codigo = rs["IMD_CODIGOENTIDAD"].toText();
        if (medio(clave, 1, 1) != k.Letra || !esNumero(medio(clave, 2, 5), k.PuntoVenta) ||
            !esNumero(medio(clave, 7, 10), k.Numero) || !esNumero(medio(codigo, 1, 5), k.UenCuenta) ||
            !esNumero(medio(codigo, 6, 10), k.CodigoCuenta))
            return false;
    } else if (!esNumero(medio(clave, 1, 5), k.PuntoVenta) || !esNumero(medio(clave, 6, 10), k.Numero)) {
        return false;
    }
    return cuota <= 0 || esNumero(rs["IMD_DIVISMOVIMIENTO"].toText(), cuota);
}

// Walks the lines of live POPs that name the movement, in carátula order, until `cada` answers
// false; the POP of `sucursal`/`caratula` is left out when both are above 0. Raises what the read
// raises.
void recorrerLineasPop(db::Connection& c, const ClaveComprobanteCtaCte& k, std::int16_t cuota,
                       std::int16_t sucursal, std::int32_t caratula,
                       const std::function<bool(const LineaPop&)>& cada) {
    auto f = k.fecha();
    // Leaving before any call of `cada` makes primerPop answer none and the total stay at 0.
    if (k.TipoConcepto.empty() || k.Concepto.empty() || !f) return;
    Condicion fecha = fechaIgual("I.IMD_FECHAMOVIMIENTO", f->yyyymmdd());
    Condicion vivo = fechaIgual("C.CAR_FECHABAJA", "19000101");
    std::string sql =
        "SELECT I.IMD_CLAVEMOVIMIENTO, I.IMD_CODIGOENTIDAD, I.IMD_DIVISMOVIMIENTO, I.IMD_NETOLOCAL, "
        "I.IMD_NETOMONEDA, C.CAR_SUCURSAL, C.CAR_CARATULA, C.CAR_NROEXTERNO FROM IECARATULASIMPDET I "
        "INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = I.IMD_SUCURSAL AND C.CAR_CARATULA = I.IMD_CARATULA "
        "WHERE I.IMD_TIPOCONCTACTE = ? AND I.IMD_CONCEPTOCTACTE = ? AND " +
        fecha.sql + " AND I.IMD_TIPOENTIDAD = ? AND " +
        (k.TipoEntidad == 1 ? "I.IMD_GRUPOLINEA <= 100000"
                            : "I.IMD_GRUPOLINEA >= 300001 AND I.IMD_GRUPOLINEA < 400000") +
        " AND C.CAR_TIPCONCTACTE = ? AND C.CAR_IMPUTCTACTE IN (1, 2, 3) AND " + vivo.sql;
    // The values follow the order of the question marks: concept type, concept, date, entity type,
    // POP concept, empty date and, last, the POP left out. A condition added to the text needs its
    // value at the same place here.
    db::Params p{db::Value(k.TipoConcepto), db::Value(k.Concepto)};
    p.insert(p.end(), fecha.valores.begin(), fecha.valores.end());
    p.emplace_back(k.TipoEntidad);
    p.emplace_back(kConceptoPop);
    p.insert(p.end(), vivo.valores.begin(), vivo.valores.end());
    // The OR drops that one POP and no other: with 1/500 left out, 1/501 and 2/500 still count.
    if (sucursal > 0 && caratula > 0) {
        sql += " AND (C.CAR_SUCURSAL <> ? OR C.CAR_CARATULA <> ?)";
        p.emplace_back(sucursal);
        p.emplace_back(caratula);
    }
    sql += " ORDER BY C.CAR_SUCURSAL, C.CAR_CARATULA, I.IMD_NROIMPUTACION, I.IMD_GRUPOLINEA";
    for (db::RecordSet rs = c.query(sql, p); !rs.eof(); rs.moveNext()) {
        if (!nombraMovimiento(rs, k, cuota)) continue;
        LineaPop l;
        l.sucursal = rs["CAR_SUCURSAL"].isNull() ? std::int16_t{0} : rs["CAR_SUCURSAL"].toInt16();
        l.caratula = rs["CAR_CARATULA"].toInt32();
        l.nroExterno = rs["CAR_NROEXTERNO"].toText();
        l.netoLocal = ctacte::importe(rs["IMD_NETOLOCAL"]);
        l.netoMoneda = ctacte::importe(rs["IMD_NETOMONEDA"]);
        if (!cada(l)) return;
    }
}

// The first live POP that requests the movement; raises what the read raises.
std::optional<LineaPop> primerPop(db::Connection& c, const ClaveComprobanteCtaCte& k, std::int16_t cuota) {
    std::optional<LineaPop> pop;
    // Answering false ends the walk after one match, which by the query's order is the one with
    // the lowest branch and carátula. The line is copied out because `l` lives only during the
    // call.
    recorrerLineasPop(c, k, cuota, 0, 0, [&](const LineaPop& l) {
        pop = l;
        return false;
    });
    return pop;
}

}  // namespace

bool BuscarPopMovimiento(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t cuota,
                         std::int16_t& sucursalPop, std::int32_t& numeroPop, std::int32_t& caratulaPop) {
    sucursalPop = 0;
    numeroPop = caratulaPop = 0;
    if (k.TipoConcepto.empty() || k.Concepto.empty()) return false;
    std::optional<LineaPop> pop;
    // The answer is taken from verificar and not from `pop`: after a failed read `pop` is empty
    // while the answer is still True, so one can't stand for the other.
    bool encontrado = ctacte::verificar(s, true, [&] {
        pop = primerPop(conexionLectura(s), k, cuota);
        return pop.has_value();
    });
    if (pop) {
        sucursalPop = pop->sucursal;
        numeroPop = numeroTexto(pop->nroExterno).value_or(0);
        caratulaPop = pop->caratula;
    }
    return encontrado;
}

db::Currency ObtenerTotalAplicadoPop(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                     std::int16_t cuota, std::int16_t sucursal, std::int32_t caratula,
                                     db::Currency& totalMoneda) {
    totalMoneda = {};
    // Summed in locals and handed over only after a complete read, so a failure halfway leaves
    // both totals at 0 and not at a partial sum.
    db::Currency local, moneda;
    bool leido = ctacte::leer(conexion, false, [&](db::Connection& c) {
        recorrerLineasPop(c, k, cuota, sucursal, caratula, [&](const LineaPop& l) {
            local = local + l.netoLocal;
            moneda = moneda + l.netoMoneda;
            return true;
        });
        return true;
    });
    if (!leido) return {};
    totalMoneda = moneda;
    return local;
}

std::string ObtenerNumeroPop(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    Lectura l{"IECARATULAS", {{"CAR_SUCURSAL", sucursal}, {"CAR_CARATULA", caratula}}, "CAR_NROEXTERNO"};
    l.donde({"CAR_TIPCONCTACTE = ?", {db::Value(kConceptoPop)}});
    std::string numero = obtenerPorClave(s, l, std::string("0"));
    // The stored text goes back as it is, leading zeros included; numeroTexto serves here only as
    // a test.
    return numeroTexto(numero) ? numero : "0";
}

std::uint8_t ObtenerEstadoPop(db::Connection& conexion, std::int16_t sucursal, std::int32_t caratula) {
    return ctacte::leer(conexion, std::uint8_t{0}, [&](db::Connection& c) {
        // Unlike ObtenerNumeroPop, this does not test the concept type, so a carátula of another
        // type answers with its own value.
        db::Value estado =
            c.scalar("SELECT CAR_IMPUTCTACTE FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                     {sucursal, caratula});
        return estado.isNull() ? std::uint8_t{0} : estado.toByte();
    });
}

business::BuscarPopMovimiento BuscadorPopMovimiento(data::Session& s) {
    // The returned function holds a reference to the session and must not outlive it. The 0 passed
    // as instalment accepts any instalment.
    return [&s](const business::ClaveDocumento& clave) -> std::optional<business::DatosPop> {
        auto pop = primerPop(conexionLectura(s), ClaveComprobanteCtaCte(clave), 0);
        if (!pop) return std::nullopt;
        return business::DatosPop{pop->sucursal, numeroTexto(pop->nroExterno).value_or(0),
                                  std::to_string(pop->caratula)};
    };
}

}  // namespace treasury
