/*
 * Finds received vouchers and sales invoices from the data a current-account movement carries, and
 * copies their details into the caller's variables. The lookups set their results to empty or 0
 * first and fill them only once a row has been read, so a caller does not see values left from an
 * earlier call. The distribution line builder copies a row of an open result set and then uses the
 * invoice lookup to complete it.
 */
#include "treasury/library/ComprobantesTerceros.h"

#include "treasury/library/Denominaciones.h"
#include "treasury/library/LecturaCtaCte.h"

#include <cstdio>

namespace treasury {

namespace {

// The account as received vouchers store it: UEN as 5 digits and account as 10, zero-filled.
std::string codigoEntidad(std::int16_t uen, std::int32_t cuenta) {
    // The widths are minimums: UEN 1 and account 234 give "000010000000234". The buffer also has
    // room for the longest values of both types with their signs.
    char t[32];
    std::snprintf(t, sizeof t, "%05d%010d", static_cast<int>(uen), static_cast<int>(cuenta));
    return t;
}

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

void BuscarComprobanteTerceros(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t& sucursal,
                               std::int32_t& idComprobante) {
    // Cleared before the first return, because 0 and 0 is how the caller learns that no single
    // voucher was found.
    sucursal = 0;
    idComprobante = 0;
    auto f = k.fecha();
    // Both tests come before f is dereferenced below; a text that does not convert to a date ends
    // here like an empty one.
    if (k.Fecha.empty() || !f) return;
    Condicion dia = fechaIgual("TCE_FECHAEMISION", f->yyyymmdd());
    db::Params p{k.TipoEntidad,  codigoEntidad(k.UenCuenta, k.CodigoCuenta),
                 k.TipoConcepto, k.Concepto,
                 k.Letra,        k.PuntoVenta,
                 k.Numero};
    // The values go in the order of the question marks: the seven of the key first, then those of
    // the date condition, whose text closes the WHERE. Moving the condition in the SQL means
    // moving its values too.
    p.insert(p.end(), dia.valores.begin(), dia.valores.end());
    ctacte::leer(s, false, [&](db::Connection& c) {
        // Two rows are enough to tell a single match from a repeated key, hence LIMIT 2.
        db::RecordSet rs = c.query(
            "SELECT TCE_SUCURSAL, TCE_IDCOMPROBANTE FROM IETERCEROSCOM WHERE TCE_TIPOENTIDAD = ? AND "
            "TCE_CODIGOENTIDAD = ? AND TCE_TIPOCONCTACTE = ? AND TCE_CONCEPTOCTACTE = ? AND TCE_LETRA = ? "
            "AND "
            "TCE_PUNTOVENTA = ? AND TCE_COMPROBANTE = ? AND " +
                dia.sql + " ORDER BY TCE_SUCURSAL, TCE_IDCOMPROBANTE LIMIT 2",
            p);
        if (rs.eof()) return false;
        // Both values are copied before moveNext, since rs reads from its current row and the next
        // step leaves this one.
        std::int16_t suc = rs["TCE_SUCURSAL"].toInt16();
        std::int32_t id = rs["TCE_IDCOMPROBANTE"].toInt32();
        rs.moveNext();
        // Two received vouchers under one key: neither is the one the key names.
        if (!rs.eof()) return false;
        // The outs are written only after the key has proved unique. The lambda's own result is
        // not used; the two outs carry the answer.
        sucursal = suc;
        idComprobante = id;
        return true;
    });
}

void ObtenerDatosComprobanteTerceros(data::Session& s, const db::Value& sucursal,
                                     const db::Value& idComprobante, std::string& nombre,
                                     std::string& domicilio, std::string& codigoPostalOficial,
                                     std::string& localidad, std::string& cuit) {
    nombre.clear();
    domicilio.clear();
    codigoPostalOficial.clear();
    localidad.clear();
    cuit.clear();
    std::int32_t codigoPostal = 0;
    bool encontrado = ctacte::leer(s, false, [&](db::Connection& c) {
        db::RecordSet rs =
            c.query("SELECT * FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ? LIMIT 1",
                    {sucursal, idComprobante});
        if (rs.eof()) return false;
        // All the texts are read into locals before an out is touched, so an error in a later
        // column leaves nombre, domicilio and cuit empty together instead of half filled.
        std::string n = texto(rs["TCE_NOMBREENTIDAD"]), d = texto(rs["TCE_DOMICILIO"]),
                    t = texto(rs["TCE_CUIT"]);
        codigoPostal = rs["TCE_CODPOSTAL"].toInt32Or(0);
        nombre = n;
        domicilio = d;
        cuit = t;
        return true;
    });
    // Runs after the voucher has been read, and only if there was one; otherwise the postal code
    // would still be its initial 0. This call fills both the locality and codigoPostalOficial.
    if (encontrado) localidad = ObtenerDescripcionCodigoPostal(s, codigoPostal, codigoPostalOficial);
}

std::int32_t ObtenerMaxGrupoLineaTerceros(data::Session& s, std::int16_t sucursal,
                                          std::int32_t idComprobante) {
    // MAX over no lines still returns one row, holding null, so a voucher without lines gets its 0
    // from the default for null and not from a missing row.
    return obtenerPorClave(s,
                           {"IETERCEROSCOMIMP",
                            {{"TCD_SUCURSAL", sucursal}, {"TCD_IDCOMPROBANTE", idComprobante}},
                            "MAX(TCD_GRUPOLINEA)"},
                           std::int32_t{0});
}

std::int16_t ObtenerAsientoFacturaVenta(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                        const std::string& tipo, const std::string& codigo,
                                        const std::string& letra, std::int16_t puntoVenta,
                                        std::int32_t numero, std::int32_t& asiento) {
    asiento = 0;
    if (tipo.empty() || codigo.empty()) return 0;
    std::int32_t leido = 0;
    // The default and each return of the lambda are written as std::int16_t so that their types
    // agree; a plain 0 would be an int.
    std::int16_t sucursal = ctacte::leer(s, std::int16_t{0}, [&](db::Connection& c) {
        db::RecordSet rs = c.query(
            "SELECT FVE_SUCURSAL, FVE_ASIENTO FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = ? AND "
            "FVE_CODIGOCOMPROBANTE = ? AND FVE_LETRACOMPROBANTE = ? AND FVE_SUCURSALCOMPROBANTE = ? AND "
            "FVE_NUMEROCOMPROBANTE = ? AND FVE_CODIGOUENCTA = ? AND FVE_CODIGOMAE = ? LIMIT 1",
            {tipo, codigo, letra, puntoVenta, numero, uen, cuenta});
        if (rs.eof()) return std::int16_t{0};
        // A null branch becomes 0 while the journal entry is still read, so a result of 0 alone
        // does not prove that the invoice is missing.
        std::int16_t suc = rs["FVE_SUCURSAL"].isNull() ? std::int16_t{0} : rs["FVE_SUCURSAL"].toInt16();
        leido = rs["FVE_ASIENTO"].toInt32Or(0);
        return suc;
    });
    // The entry passes through leido, which is set last in the lambda, so an error while reading
    // the branch leaves it at 0.
    asiento = leido;
    return sucursal;
}

// Reads the row rs stands on and neither tests for the end nor advances: the caller must be on a
// row and move on itself.
data::DistribucionEP RenglonDistribucionEP(data::Session& s, const db::RecordSet& rs) {
    auto entero = [&](const char* c) { return rs[c].toInt32Or(0); };
    auto cadena = [&](const char* c) { return texto(rs[c]); };
    data::DistribucionEP d;
    d.TEP_LINEA = entero("TEP_LINEA");
    d.TEP_NOMBRECUENTA = cadena("TEP_NOMBRECUENTA");
    d.TEP_NOMBRECONCEPTO = cadena("TEP_NOMBRECONCEPTO");
    d.TEP_IMPUTACIONCONCEPTO = cadena("TEP_IMPUTACIONCONCEPTO");
    d.TEP_COMPROBANTE = cadena("TEP_COMPROBANTE");
    d.TEP_NOMBREARTICULO = cadena("TEP_NOMBREARTICULO");
    d.TEP_IMPUTACIONARTICULO = cadena("TEP_IMPUTACIONARTICULO");
    // A null amount becomes a zero amount, as nulls in the whole-number columns become 0.
    d.TEP_IMPORTE = rs["TEP_IMPORTE"].isNull() ? db::Currency{} : rs["TEP_IMPORTE"].toCurrency();
    d.TEP_TIPOCOMPROBANTE = cadena("TEP_TIPOCOMPROBANTE");
    d.TEP_CODIGOCOMPROBANTE = cadena("TEP_CODIGOCOMPROBANTE");
    // Read as 32 bits and narrowed, so the column has to hold values that fit in 16.
    d.TEP_UEN = static_cast<std::int16_t>(entero("TEP_UEN"));
    d.TEP_CUENTA = entero("TEP_CUENTA");
    d.TEP_RUBRO = cadena("TEP_RUBRO");
    d.TEP_ARTICULO = entero("TEP_ARTICULO");
    d.TEP_AGRUPACION = entero("TEP_AGRUPACION");
    d.TEP_OBSERVACIONES = cadena("TEP_OBSERVACIONES");
    std::int32_t asiento = 0;
    // Must follow the assignments above, because it takes the account and the voucher type and
    // code from d. It runs one invoice query for each line built, except where type or code is
    // empty. The journal entry it also returns is not kept in the line.
    d.TEP_SUCURSALASIENTO = ObtenerAsientoFacturaVenta(
        s, d.TEP_UEN, d.TEP_CUENTA, d.TEP_TIPOCOMPROBANTE, d.TEP_CODIGOCOMPROBANTE,
        cadena("TEP_LETRACOMPROBANTE"), static_cast<std::int16_t>(entero("TEP_SUCURSALCOMPROBANTE")),
        entero("TEP_NUMEROCOMPROBANTE"), asiento);
    return d;
}

}  // namespace treasury
