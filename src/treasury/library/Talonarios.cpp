/*
 * Looks up the voucher book that covers a number, tests a range against the registered books and
 * finds who holds a CUIT. The two lookups set their outputs to defaults, build the reading with
 * libroDelNumero, run it with leerLibro and copy the shared fields with leerCai. The overlap test
 * builds a similar reading of its own, while the holder search tries its sources in turn and stops
 * at the first match. The helpers let exceptions through; the public functions catch them and
 * decide what a failure answers.
 */
#include "treasury/library/Talonarios.h"

#include "business/Cuit.h"
#include "data/Errores.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

namespace treasury {

namespace {

constexpr const char* kTodosLosTipos = "**";

// Turns an empty type into the stored mark, so that the typed lookup and the overlap test compare
// against a real key value.
std::string tipoLeido(const std::string& tipo) {
    return tipo.empty() ? kTodosLosTipos : tipo;
}

// The forms a CUIT may be stored in: its 11 digits and the same with its dashes ("30-11111111-1").
db::Params formasCuit(const std::string& cuit) {
    const std::string digitos = business::FormatearCuit(cuit);
    // A text that does not come to 11 characters is searched as it was given. It is returned twice
    // because the statements that use it have two placeholders, IN (?, ?).
    if (digitos.size() != 11) return {db::Value(cuit), db::Value(cuit)};
    // From 30111111111 the cuts give "30", "11111111" and "1", joined as 30-11111111-1.
    return {db::Value(digitos),
            db::Value(digitos.substr(0, 2) + "-" + digitos.substr(2, 8) + "-" + digitos.substr(10))};
}

// The book that holds the number: the rows of the reading in order of their first number.
Lectura libroDelNumero(const std::string& cuit, const std::optional<std::string>& tipo,
                       const std::string& letra, std::int32_t puntoVenta, std::int32_t numero) {
    Lectura l{"COMPROBANTES", {{"CBT_CUIT", db::Value(cuit)}}};
    // Without a type the column is left out and books of every type match; with one, the
    // comparison is exact, "**" included.
    if (tipo) l.claves.push_back({"CBT_TIPO", db::Value(*tipo)});
    l.claves.push_back({"CBT_LETRA", db::Value(letra)});
    l.claves.push_back({"CBT_PUNTOVENTA", db::Value(puntoVenta)});
    // Both ends belong to the book: 101..200 holds 101 and 200. The number is bound twice, once
    // for each placeholder.
    l.donde({"CBT_PRIMERNUMERO <= ? AND CBT_ULTIMONUMERO >= ?", {db::Value(numero), db::Value(numero)}});
    // Decides which book wins when several hold the number: for 150, with books 1..500 and
    // 100..200, the first is taken.
    l.orden = "CBT_PRIMERNUMERO";
    return l;
}

// The first row of a book lookup, or nothing; a failure shows the library's error box and raises.
std::optional<db::RecordSet> leerLibro(data::Session& s, const Lectura& l) {
    // An empty key ends the lookup without a query, and the callers treat it like a number that no
    // book holds.
    if (l.claveVacia()) return std::nullopt;
    db::RecordSet rs = conexionLectura(s).query(l.sql(1), l.parametros());
    if (rs.eof()) return std::nullopt;
    return rs;
}

// The code, expiry and controller of the book's row.
void leerCai(const db::RecordSet& rs, std::string& cai, db::DateTime& vtoCai,
             std::string& controladorFiscal) {
    // Empty or null columns leave the outputs untouched, so the caller must have run caiPorDefecto
    // before.
    if (!rs["CBT_CAI"].isEmpty()) cai = rs["CBT_CAI"].toText();
    if (!rs["CBT_VTOCAI"].isNull()) {
        // The time is dropped first, so a stored 01/01/1900 counts as not set whatever its hour.
        const db::DateTime vto = rs["CBT_VTOCAI"].toDate().dateOnly();
        if (vto != VencimientoSinFijar()) vtoCai = vto;
    }
    if (!rs["CBT_CONFIS"].isEmpty()) controladorFiscal = rs["CBT_CONFIS"].toText();
}

// Each lookup runs this twice: before reading, for the case without a book, and after a failure,
// because leerCai may have filled the code before a later column failed.
void caiPorDefecto(std::string& cai, db::DateTime& vtoCai, std::string& controladorFiscal) {
    cai.clear();
    vtoCai = VencimientoSinFijar();
    controladorFiscal.clear();
}

}  // namespace

db::DateTime VencimientoSinFijar() {
    return db::DateTime::date(1900, 1, 1);
}

void ObtenerCaiTalonario(data::Session& s, const std::string& cuit, const std::string& letra,
                         std::int16_t puntoVenta, std::int32_t numero, std::string& cai, db::DateTime& vtoCai,
                         std::string& controladorFiscal) {
    caiPorDefecto(cai, vtoCai, controladorFiscal);
    try {
        // No type is passed, so the book may be of any type.
        if (auto rs = leerLibro(s, libroDelNumero(cuit, std::nullopt, letra, puntoVenta, numero)))
            leerCai(*rs, cai, vtoCai, controladorFiscal);
    } catch (const std::exception& e) {
        caiPorDefecto(cai, vtoCai, controladorFiscal);
        data::MostrarErrorRDO(s, e);
    }
}

void ObtenerDatosTalonario(data::Session& s, const std::string& cuit, const std::string& tipo,
                           const std::string& letra, std::int32_t puntoVenta, std::int32_t numero,
                           std::string& cai, db::DateTime& vtoCai, std::string& controladorFiscal,
                           std::string& medioTransporte, std::int32_t& numeroPlantaOncca,
                           std::string& produccionPropia, std::int16_t& uenAsignada) {
    caiPorDefecto(cai, vtoCai, controladorFiscal);
    medioTransporte = "A";
    numeroPlantaOncca = 0;
    produccionPropia = "N";
    uenAsignada = 0;
    try {
        auto rs = leerLibro(s, libroDelNumero(cuit, tipoLeido(tipo), letra, puntoVenta, numero));
        if (!rs) return;
        leerCai(*rs, cai, vtoCai, controladorFiscal);
        const db::RecordSet& r = *rs;
        // Null and empty text both end as "A": null keeps the default set above, and empty is
        // mapped here. CBT_PRODUCCIONPROPIA follows the same pattern with "N".
        if (!r["CBT_MEDIOTRANSPORTE"].isNull())
            medioTransporte = r["CBT_MEDIOTRANSPORTE"].isEmpty() ? "A" : r["CBT_MEDIOTRANSPORTE"].toText();
        if (!r["CBT_NUMEROPLANTAONCCA"].isNull()) numeroPlantaOncca = r["CBT_NUMEROPLANTAONCCA"].toInt32();
        if (!r["CBT_PRODUCCIONPROPIA"].isNull())
            produccionPropia = r["CBT_PRODUCCIONPROPIA"].isEmpty() ? "N" : r["CBT_PRODUCCIONPROPIA"].toText();
        if (!r["CBT_UENASIGNADA"].isNull()) uenAsignada = r["CBT_UENASIGNADA"].toInt16();
    } catch (const std::exception& e) {
        caiPorDefecto(cai, vtoCai, controladorFiscal);
        data::MostrarErrorRDO(s, e);
    }
}

bool ExisteTalonarioSuperpuesto(data::Session& s, const std::string& cuit, const std::string& tipo,
                                const std::string& letra, std::int16_t puntoVenta, std::int32_t primero,
                                std::int32_t ultimo, std::optional<std::int32_t> primeroPropio) {
    // Only the CUIT is tested for emptiness; an empty letter is still bound and compared.
    if (cuit.empty()) return false;
    Lectura l{"COMPROBANTES",
              {{"CBT_CUIT", db::Value(cuit)},
               {"CBT_TIPO", db::Value(tipoLeido(tipo))},
               {"CBT_LETRA", db::Value(letra)},
               {"CBT_PUNTOVENTA", db::Value(puntoVenta)}},
              "CBT_PRIMERNUMERO"};
    // Two ranges share a number when each begins before the other ends.
    l.donde({"CBT_PRIMERNUMERO <= ? AND CBT_ULTIMONUMERO >= ?", {db::Value(ultimo), db::Value(primero)}});
    // When book 101..200 grows to 101..250 it passes 101, so its own row is skipped, while a
    // neighbour 201..300 is still found: 201 is not above 250 and 300 is not below 101.
    if (primeroPropio) l.donde({"CBT_PRIMERNUMERO <> ?", {db::Value(*primeroPropio)}});
    try {
        return !conexionLectura(s).query(l.sql(1), l.parametros()).eof();
    } catch (const std::exception& e) {
        // A range that could not be checked is not let through.
        data::MostrarErrorRDO(s, e);
        return true;
    }
}

std::uint8_t IdentificarTitularCuit(data::Session& s, const std::string& cuit, std::string& descripcion,
                                    bool variosPermitido) {
    descripcion.clear();
    if (cuit.empty()) return kSinTitular;
    try {
        const db::Value cuitEmpresa = DatoEmpresa(s, "EMP_CUIT");
        // Both sides go through FormatearCuit, so dashes make no difference. A company without a
        // CUIT is skipped and the search goes on with the accounts.
        if (!cuitEmpresa.isNull() &&
            business::FormatearCuit(cuitEmpresa.toText()) == business::FormatearCuit(cuit)) {
            descripcion = DatoEmpresa(s, "EMP_NOMBRE").toText();
            return kTitularEmpresa;
        }
        db::Connection& c = conexionLectura(s);
        const db::Params formas = formasCuit(cuit);
        // The query is not limited to one row because the description needs the count; the order
        // makes the first row the account that is named.
        db::RecordSet cuentas = c.query(
            "SELECT MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_DNICUIT IN (?, "
            "?) "
            "ORDER BY MAE_CODIGOUEN, MAE_CODIGO",
            formas);
        if (!cuentas.eof()) {
            // With accounts 1-2050 and 1-3000 under one CUIT, the text names 1-2050 and ends in
            // "Muchas".
            descripcion = cuentas["MAE_RAZONSOCIAL"].toText() +
                          " - Código: " + std::to_string(cuentas["MAE_CODIGOUEN"].toInt16()) + "-" +
                          std::to_string(cuentas["MAE_CODIGO"].toInt32()) +
                          " - Cantidad: " + (cuentas.recordCount() == 1 ? "Una" : "Muchas");
            return kTitularCuenta;
        }
        // The parameters must follow the placeholders of the query below: the entity type, the two
        // forms of the CUIT, then the values of the deletion-date condition.
        db::Params p{ParametroIE(s, "PAR_ENT_VARIOS")};
        p.insert(p.end(), formas.begin(), formas.end());
        const Condicion sinBaja = fechaIgual("TCE_FECHABAJA", "19000101");
        p.insert(p.end(), sinBaja.valores.begin(), sinBaja.valores.end());
        // A voucher recorded before the deletion date existed has none: it is not deleted either.
        db::RecordSet terceros = c.query(
            "SELECT DISTINCT TCE_NOMBREENTIDAD, TCE_DOMICILIO FROM IETERCEROSCOM WHERE TCE_TIPOENTIDAD = ? "
            "AND "
            "TCE_CUIT IN (?, ?) AND (TCE_FECHABAJA IS NULL OR (" +
                sinBaja.sql + ")) ORDER BY TCE_NOMBREENTIDAD, TCE_DOMICILIO",
            p);
        if (!terceros.eof()) {
            // The exception goes to the catch below, so a null address ends the search with no
            // holder, even when variosPermitido is set.
            if (terceros["TCE_DOMICILIO"].isNull())
                throw config::ErrorEjecucion(config::kErrorUsoNoValidoDeNull, "TCE_DOMICILIO");
            // The count is of distinct pairs of name and address, not of vouchers: ten vouchers
            // with the same pair give "Uno", and one name with two addresses gives "Muchos".
            descripcion = terceros["TCE_NOMBREENTIDAD"].toText() +
                          " - Domicilio: " + terceros["TCE_DOMICILIO"].toText() +
                          " - Cantidad: " + (terceros.recordCount() == 1 ? "Uno" : "Muchos");
            return kTitularVarios;
        }
        // Reached only when every search ran and found nothing; a failed read jumps past it and is
        // not reported as VARIOS.
        if (variosPermitido) {
            descripcion = "VARIOS - Cantidad: Uno";
            return kTitularVarios;
        }
    } catch (const std::exception&) {
        // No box is shown here; the text is emptied so that the answer without a holder carries no
        // description.
        descripcion.clear();
    }
    return kSinTitular;
}

}  // namespace treasury
