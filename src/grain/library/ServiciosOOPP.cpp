/*
 * Answers questions about toll-processing contracts, imported grain names and the accounts behind
 * suppliers and orders. Contract and dictionary searches use record objects in both directions:
 * the search fields are filled in, the object is passed to its own search, and its fields are then
 * read back as the row found. The fields are therefore copied to the caller's outputs only after a
 * search has succeeded. The remaining questions are plain queries through one helper, and the
 * entry-ticket check first asks the parameter table which ticket type to look for.
 */
#include "grain/library/ServiciosOOPP.h"

#include "grain/records/CLS_MQLContrato.h"
#include "grain/records/CLS_OOPPDiccionario.h"

#include <exception>

namespace grain {

namespace {

// What the contract holds as its reception end while it is open.
const db::DateTime kFechaVacia{1899, 12, 30, 0, 0, 0};

// Lets errors through: some callers catch them and return a default, others pass them on to their
// own caller.
db::RecordSet leer(data::Session& s, const char* sql, const db::Params& valores) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, valores);
    return rs;
}

// Reads null as 0, so that a missing code and a zero code can be tested together.
std::int32_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32();
}

// The account (and, for a final product, the rubro as rubro and subrubro and the article) a search
// asks about.
void cliente(CLS_MQLContrato& c, std::int16_t uenCuenta, std::int32_t cuenta) {
    c["CodigoUENCta"] = db::Value(uenCuenta);
    c["CodigoMae"] = db::Value(cuenta);
}
void producto(CLS_MQLContrato& c, const std::string& rubro, std::int32_t articulo) {
    c["RUBRO"] = db::Value(rubro);
    c["SUBRUBRO"] = db::Value(rubro);
    c["ARTICULO"] = db::Value(articulo);
}

// Hands back the key (and the campaign) of the contract a search found.
void clave(const CLS_MQLContrato& c, std::string& compraVenta, std::int16_t& uenContrato,
           std::int32_t& numeroContrato) {
    // Call it only after a successful search, since until then the record holds the search values
    // and not a contract's key.
    compraVenta = c["compraventa"].toText();
    uenContrato = static_cast<std::int16_t>(c["UENCONTRATO"].toInt32());
    numeroContrato = c["NUMEROCONTRATO"].toInt32();
}

// The same record carries the name in and, on True, the dictionary row out.
bool diccionario(const std::string& cerealEnArchivo, CLS_OOPPDiccionario& d) {
    d["CerealEnArchivo"] = db::Value(cerealEnArchivo);
    return d.Get_OOPPDiccionarioXCerealEnArchivo(d);
}

// The article number of an input's name after its two rubro characters: digits only, within a long.
bool articuloDelNombre(const std::string& nombre, std::int32_t& articulo) {
    // Between 3 and 11 characters leaves one to nine digits, at most 999999999, which fits the
    // result. The two leading characters are not checked here: "05123" gives 123.
    if (nombre.size() < 3 || nombre.size() > 11) return false;
    std::int64_t n = 0;
    for (std::size_t i = 2; i < nombre.size(); ++i) {
        if (nombre[i] < '0' || nombre[i] > '9') return false;
        n = n * 10 + (nombre[i] - '0');
    }
    if (n > INT32_MAX) return false;
    // Written only when the whole name has passed, so a refused name leaves the caller's number as
    // it was.
    articulo = static_cast<std::int32_t>(n);
    return true;
}

}  // namespace

std::string ObtenerParametroOOPP(data::Session& s, const std::string& superClave, std::int16_t uen,
                                 const std::string& clave) {
    // A failed read can't be told from a stored "0"; callers have to treat "0" as not set.
    try {
        const db::RecordSet rs =
            leer(s,
                 "SELECT OOPP_PAR_VALOR FROM OOPPPARAMETROS WHERE OOPP_PAR_SUPERCLAVE = ? AND "
                 "OOPP_PAR_UEN = ? AND OOPP_PAR_CLAVE = ?",
                 {db::Value(superClave), db::Value(uen), db::Value(clave)});
        // A null value reads as the missing parameter's "0" too.
        return rs.eof() || rs[0].isNull() ? "0" : rs[0].toText();
    } catch (const std::exception&) {
        return "0";
    }
}

bool EsContratoMaquilaAbierto(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                              std::int32_t numeroContrato) {
    CLS_MQLContrato c(s);
    c["compraventa"] = db::Value(compraVenta);
    c["UENCONTRATO"] = db::Value(uenContrato);
    c["NUMEROCONTRATO"] = db::Value(numeroContrato);
    // The search must come first because it loads the row whose reception end is then read; when
    // it fails, the date isn't looked at. The date has to equal 30/12/1899 exactly, with no time
    // of day.
    return c.ContratoAbierto(c) && c["RECEPCIONHASTA"].valor().toDate() == kFechaVacia;
}

bool BuscarContratoMaquilaAbiertoCarga(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                       std::int32_t carga, std::string& compraVenta,
                                       std::int16_t& uenContrato, std::int32_t& numeroContrato) {
    CLS_MQLContrato c(s);
    cliente(c, uenCuenta, cuenta);
    c["CARGA"] = db::Value(carga);
    // Leaving here, before the key is copied, is what keeps the outputs untouched.
    if (!c.HayContratoAbiertoParaClienteCarga(c)) return false;
    clave(c, compraVenta, uenContrato, numeroContrato);
    return true;
}

bool BuscarContratoMaquilaAbiertoProducto(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                          const std::string& rubro, std::int32_t articulo,
                                          std::string& compraVenta, std::int16_t& uenContrato,
                                          std::int32_t& numeroContrato, std::int16_t& campania) {
    // Works like the search by grain, with the product as the criterion in its place.
    CLS_MQLContrato c(s);
    cliente(c, uenCuenta, cuenta);
    producto(c, rubro, articulo);
    if (!c.HayContratoAbiertoParaClienteProductoFinal(c)) return false;
    clave(c, compraVenta, uenContrato, numeroContrato);
    // The campaign is read from the contract just found, as it is not one of the search fields.
    campania = static_cast<std::int16_t>(c["Campania"].valor().toInt32());
    return true;
}

bool BuscarContratoMaquilaAbiertoProductoCarga(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                               const std::string& rubro, std::int32_t articulo,
                                               std::int32_t carga, std::string& compraVenta,
                                               std::int16_t& uenContrato, std::int32_t& numeroContrato,
                                               std::int16_t& campania) {
    CLS_MQLContrato c(s);
    cliente(c, uenCuenta, cuenta);
    producto(c, rubro, articulo);
    // Narrows the product search by the grain as well, so both must match the same contract.
    c["CARGA"] = db::Value(carga);
    if (!c.HayContratoAbiertoParaClienteProductoFinalCarga(c)) return false;
    clave(c, compraVenta, uenContrato, numeroContrato);
    campania = static_cast<std::int16_t>(c["Campania"].valor().toInt32());
    return true;
}

bool TieneRomaneosEntradaMaquila(data::Session& s, const std::string&, std::int16_t uenContrato,
                                 std::int32_t numeroContrato) {
    // A missing parameter arrives as "0" and ends in False without a query. The text is checked to
    // be numeric before it is converted, because the parameter may hold anything.
    const db::Value tipo(ObtenerParametroOOPP(s, "MAQUILA", 0, "TOP-ENTRADA"));
    if (!tipo.isNumeric() || tipo.toDouble() == 0) return false;  // no entry type set: no such ticket
    return !leer(s,
                 "SELECT 1 FROM ROMANEOSENTRADA WHERE ROE_UENCONTRATO = ? AND ROE_CONTRATO = ? AND "
                 "ROE_TIPOENTRADA = ?",
                 {db::Value(uenContrato), db::Value(numeroContrato), db::Value(tipo.toInt32())})
                .eof();
}

// A name missing from the dictionary and a row whose grain is 0 give the same answer.
std::int32_t ObtenerCargaCerealEnArchivo(data::Session& s, const std::string& cerealEnArchivo) {
    CLS_OOPPDiccionario d(s);
    return diccionario(cerealEnArchivo, d) ? d["CARGA"].valor().toInt32() : 0;
}

bool InterpretarCerealEnArchivo(data::Session& s, const std::string& cerealEnArchivo, std::string& tipo,
                                std::string& rubro, std::int32_t& articulo, std::int32_t& carga,
                                std::string& cerealDiccionario) {
    CLS_OOPPDiccionario d(s);
    // The dictionary has priority over the shape of the name. With a row for it, "05123" is kind
    // "C" with the row's product and grain; without one it is kind "I", rubro "05", article 123.
    if (diccionario(cerealEnArchivo, d)) {
        tipo = "C";
        rubro = d["RUBRO"].valor().toText();
        // The article means something only together with its rubro, so it isn't read from a row
        // that names no product.
        articulo = rubro.empty() ? 0 : d["ARTICULO"].valor().toInt32();
        carga = d["CARGA"].valor().toInt32();
        cerealDiccionario = cerealEnArchivo;
        return true;
    }
    std::int32_t numero = 0;
    // The number goes to a local first, so that False leaves every output as the caller had it.
    if (!articuloDelNombre(cerealEnArchivo, numero)) return false;
    tipo = "I";
    rubro = cerealEnArchivo.substr(0, 2);
    articulo = numero;
    carga = 0;
    cerealDiccionario.clear();
    return true;
}

// The inner join drops suppliers of the category that have no articles. Unlike the account
// searches below, a failed read reaches the caller.
bool ExistenArticulosDiccionarioY(data::Session& s) {
    return !leer(s,
                 "SELECT 1 FROM DICMAESTROCUENTAS INNER JOIN DICARTICULOS ON DAR_CODIGOUENPROV = "
                 "DMA_CODIGOUENPROV AND DAR_CODIGOPROV = DMA_CODIGOPROV WHERE DMA_CATEGORIA = 'Y'",
                 db::Params{})
                .eof();
}

bool ObtenerCuentaDiccionarioY(data::Session& s, std::int16_t& uenProveedor, std::int32_t& proveedor) {
    // Cleared before the read, so that every way out with False, the exception included, leaves
    // 0/0.
    uenProveedor = 0;
    proveedor = 0;
    try {
        const db::RecordSet rs = leer(s,
                                      "SELECT DMA_CODIGOUENPROV, DMA_CODIGOPROV FROM DICMAESTROCUENTAS WHERE "
                                      "DMA_CATEGORIA = 'Y'",
                                      db::Params{});
        // Only the first row is tested, and a null or 0 in either half of the key refuses it.
        if (rs.eof() || entero(rs[0]) == 0 || entero(rs[1]) == 0) return false;
        uenProveedor = static_cast<std::int16_t>(entero(rs[0]));
        proveedor = entero(rs[1]);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ObtenerCuentaClientePedido(data::Session& s, const std::string& codigo, std::int16_t sucursal,
                                std::int32_t numero, const std::string& rubro, std::int32_t articulo,
                                std::int16_t& uenCuenta, std::int32_t& cuenta) {
    uenCuenta = 0;
    cuenta = 0;
    try {
        // The rubro and article conditions belong to the join and not to the WHERE: an order whose
        // sales note has no such line still gives one row, with the line's columns null.
        const db::RecordSet rs = leer(
            s,
            "SELECT RPE_CODIGOCOMPROBANTE, RPE_CODIGOUENCTA, RPE_CODIGOMAE FROM PEDIDOSCABEZA LEFT JOIN "
            "PEDIDOSRENGLON ON RPE_CODIGOCOMPROBANTE = 'NV' AND RPE_SUCURSALCOMPROBANTE = "
            "CPE_SUCURSALORDCOMCLTE AND RPE_NUMEROCOMPROBANTE = CPE_NUMEROORDCOMCLTE AND RPE_RUBRO = ? AND "
            "RPE_ARTICULO = ? WHERE CPE_CODIGOCOMPROBANTE = ? AND CPE_SUCURSALCOMPROBANTE = ? AND "
            "CPE_NUMEROCOMPROBANTE = ?",
            {db::Value(rubro), db::Value(articulo), db::Value(codigo), db::Value(sucursal),
             db::Value(numero)});
        // No row means that the order doesn't exist; a null code means that the order exists but
        // no sales note line matched.
        if (rs.eof() || rs[0].isNull()) return false;
        uenCuenta = static_cast<std::int16_t>(entero(rs[1]));
        cuenta = entero(rs[2]);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace grain
