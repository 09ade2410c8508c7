/*
 * Answers yes-or-no questions about cash operators by building a keyed Lectura, narrowing it with
 * an extra condition where needed, and handing it to the library's readers. The main cash desk
 * comes from the operator's own row and the further ones from a second table, so each test depends
 * on which of the two it consults. Tests built on calls that can raise run inside prueba, which
 * turns the exception into False; the others rely on the reader's own default.
 */
#include "treasury/library/Operadores.h"

#include "security/IEMFRMSupervisor.h"
#include "treasury/library/Lectura.h"

#include <exception>
#include <optional>
#include <vector>

namespace treasury {

namespace {

std::vector<Clave> claveOperador(std::int16_t sucursal, std::int16_t grupo, std::int16_t operador) {
    return {{"OPE_SUCURSAL", sucursal}, {"OPE_GRUPO", grupo}, {"OPE_CODIGO", operador}};
}

// The operator's IEOPERCAJAS rows.
Lectura cajasOperador(std::int16_t sucursal, std::int16_t grupo, std::int16_t operador) {
    return {"IEOPERCAJAS",
            {{"OCC_SUCURSAL", sucursal}, {"OCC_GRUPO", grupo}, {"OCC_OPERADOR", operador}},
            "OCC_CAJA"};
}

// OPE_CAJA, nullopt when the operator is missing or has none; raises what the read raises.
std::optional<std::int32_t> cajaPrincipal(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                          std::int16_t operador) {
    std::optional<db::Value> v =
        primerValor(s, {"IEOPERADORES", claveOperador(sucursal, grupo, operador), "OPE_CAJA"});
    if (!v) return std::nullopt;
    return v->toInt32();
}

// Takes the test as a callable so that everything in it, the conversion of the value read
// included, runs inside the try.
template <class F>
bool prueba(F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Counts rows of the further desks alone: an operator with main desk 3 and a single row for desk 5
// answers False.
bool TieneVariasCajasOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                              std::int16_t operador) {
    return contarPorClave(s, cajasOperador(sucursal, grupo, operador)) >= 2;
}

bool EsCajaHabilitadaOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                              std::int16_t operador, std::int32_t caja) {
    return prueba([&] {
        // With main desk 3 and rows for 5 and 7, desk 3 passes here without the second read, 7
        // passes below and 4 fails. A missing main desk is nullopt, which equals no number, so the
        // rows then decide.
        if (cajaPrincipal(s, sucursal, grupo, operador) == caja) return true;
        Lectura l = cajasOperador(sucursal, grupo, operador);
        l.donde({"OCC_CAJA = ?", {caja}});
        return primerValor(s, l).has_value();
    });
}

bool EsOperadorSupervisor(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                          std::int16_t operador) {
    return prueba([&] { return permisos::EsOperadorSupervisor(s, sucursal, grupo, operador); });
}

// The main desk is not looked at: with rows for 5 and 7, asking about 5 gives True, and with the
// row for 5 alone, False.
bool TieneOtraCajaOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t operador,
                           std::int32_t caja) {
    Lectura l = cajasOperador(sucursal, grupo, operador);
    l.donde({"OCC_CAJA <> ?", {caja}});
    return existePorClave(s, l);
}

bool EsCajaAsignadaOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                            std::int16_t operador, std::int32_t caja) {
    Lectura l = cajasOperador(sucursal, grupo, operador);
    l.donde({"OCC_CAJA = ?", {caja}});
    return existePorClave(s, l);
}

bool EsCajaPrincipalOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                             std::int16_t operador, std::int32_t caja) {
    // Keeps a stored main desk of 0 from matching a desk field of 0.
    if (caja <= 0) return false;
    return prueba([&] { return cajaPrincipal(s, sucursal, grupo, operador) == caja; });
}

bool ExisteUsuarioOtroOperador(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                               std::int16_t sucursal, std::int16_t grupo, std::int16_t operador) {
    if (uenUsuario <= 0 || usuario.empty()) return false;
    Lectura l{"IEOPERADORES",
              {{"OPE_UENUSUARIO", uenUsuario}, {"OPE_USUARIO", usuario}, {"OPE_SUCURSAL", sucursal}},
              "COUNT(*) AS CANTIDADOPERADORES"};
    // The OR leaves out just the operator asked about: for group 1, code 2, the rows 1/3 and 2/2
    // count and 1/2 does not. With AND, both of those others would be missed.
    l.donde({"(OPE_GRUPO <> ? OR OPE_CODIGO <> ?)", {grupo, operador}});
    return obtenerPorClave(s, l, std::int32_t{0}) > 0;
}

}  // namespace treasury
