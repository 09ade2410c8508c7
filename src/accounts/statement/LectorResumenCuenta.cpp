/*
 * Reads what an account statement shows: the account's heading, its groupings, opening balance,
 * movements and later due dates. Each query passes through leer with its values as parameters, and
 * the functions turn the rows into text, amounts or small structures, or hand back the open record
 * set. LeerCabeceraCuenta works on the row that LeerCuentaResumen fetches, so that one comes
 * first. A missing row gives an empty, zero or default result instead of an error.
 */
#include "accounts/statement/LectorResumenCuenta.h"

#include "business/Cuit.h"
#include "platform/os/Text.h"

#include <cstdio>

namespace accounts {

namespace {

using db::Value;

// Values travel in p, matched by position to the question marks in sql, so their order has to
// follow the text of the query.
db::RecordSet leer(data::Session& s, std::string_view sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

// The format must take exactly one long. Results longer than 31 characters would be cut.
std::string formato(const char* f, long n) {
    char t[32];
    std::snprintf(t, sizeof t, f, n);
    return t;
}

}  // namespace

std::optional<std::string> LeerNombreUen(data::Session& s, std::int16_t uen) {
    db::RecordSet rs = leer(s, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {Value(uen)});
    // No value means the code does not exist, which the caller can tell apart from a name that is
    // blank.
    if (rs.eof()) return std::nullopt;
    return rs["UEN_NOMBRE"].toText();
}

std::string LeerDescripcionImpuesto(data::Session& s, std::int16_t impuesto, std::int32_t codigo) {
    db::RecordSet rs =
        leer(s, "SELECT ITO_DESCRIPCION FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = ? AND ITO_CODIGO = ?",
             {Value(impuesto), Value(codigo)});
    return rs.eof() ? std::string() : os::Trim(rs[0].toText());
}

db::RecordSet LeerCuentaResumen(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    // All columns are fetched because LeerCabeceraCuenta takes many of them from this row. For an
    // unknown account the set comes back at its end.
    return leer(s, "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                {Value(uen), Value(cuenta)});
}

std::string TextoClasificador(data::Session& s, std::int32_t clasificador) {
    db::RecordSet rs =
        leer(s, "SELECT MCC_CODIGO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO = ?",
             {Value(clasificador)});
    if (rs.eof()) return {};
    // Gives the description followed by its code, such as "Mayorista (3)".
    return os::Trim(rs["MCC_DESCRIPCION"].toText()) + " (" + rs["MCC_CODIGO"].toText() + ")";
}

// The record set must already stand on an account row; this is not checked here. Optional codes
// that are null skip their lookup and leave the field as it was created.
CabeceraCuenta LeerCabeceraCuenta(data::Session& s, const db::RecordSet& cuenta) {
    CabeceraCuenta c;
    const Value identificacion = cuenta["MAE_CODIGOIDENTIFICACION"];
    // Identification code 80 selects the CUIT mask; a null or any other code gets the DNI mask.
    c.mascaraDocumento = !identificacion.isNull() && identificacion.toInt32() == 80 ? business::kMascaraCuit
                                                                                    : business::kMascaraDni;
    if (!identificacion.isNull()) {
        db::RecordSet rs = leer(s, "SELECT IDE_DESCRIPCION FROM IDENTIFICACION WHERE IDE_CODIGO = ?",
                                {Value(identificacion)});
        if (!rs.eof()) c.identificacion = os::Trim(rs["IDE_DESCRIPCION"].toText());
    }
    const Value iva = cuenta["MAE_SITUACIONIVA"];
    if (!iva.isNull()) {
        db::RecordSet rs = leer(s, "SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?", {iva});
        if (!rs.eof()) c.condicionIva = os::Trim(rs["IVA_SITUACION"].toText());
    }
    // The separating spaces are added even around empty parts, so an address without block, floor
    // or flat ends in blanks. A postal code that is found adds, for example, " // (5000)-Córdoba".
    c.direccion = os::Trim(cuenta["MAE_CALLE"].toText()) + " " + cuenta["MAE_NUMERO"].toText() + " " +
                  os::Trim(cuenta["MAE_BLOQUE"].toText()) + " " + os::Trim(cuenta["MAE_PISO"].toText()) +
                  " " + os::Trim(cuenta["MAE_DEPTO"].toText());
    const Value postal = cuenta["MAE_CODIGOPOSTAL"];
    if (!postal.isNull()) {
        db::RecordSet rs = leer(
            s, "SELECT CPT_CODIGOOFICIAL, CPT_DESCRIPCION FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?", {postal});
        if (!rs.eof())
            c.direccion += " // (" + os::Trim(rs["CPT_CODIGOOFICIAL"].toText()) + ")-" +
                           os::Trim(rs["CPT_DESCRIPCION"].toText());
    }
    const std::int32_t uenVendedor = cuenta["MAE_UENVENDEDOR"].toInt32Or(0);
    const std::int32_t vendedor = cuenta["MAE_CODIGOVENDEDOR"].toInt32Or(0);
    // Stays as the answer when the lookup finds no seller; null codes are searched as 0.
    c.responsable = "sin asignar...";
    db::RecordSet rs = leer(s,
                            "SELECT VEN_RAZONSOCIAL FROM MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ? AND "
                            "VEN_CODIGOVENDEDOR = ?",
                            {Value(static_cast<std::int16_t>(uenVendedor)), Value(vendedor)});
    if (!rs.eof()) {
        // Unit 3 and seller 45 give "Vendedor 03/0045 " and the name. A negative unit drops the
        // word "Vendedor ", so unit -1 starts with "-1/0045".
        c.responsable = (uenVendedor < 0 ? std::string() : std::string("Vendedor ")) +
                        formato("%02ld", uenVendedor) + "/" + formato("%04ld", vendedor) + " " +
                        os::Trim(rs["VEN_RAZONSOCIAL"].toText());
    }
    return c;
}

std::vector<std::pair<std::int32_t, std::string>> LeerAgrupacionesCuenta(data::Session& s, std::int16_t uen,
                                                                         std::int32_t cuenta) {
    // The inner join leaves out an assigned grouping that has no row in AGRUPACIONES. An account
    // with no groupings yields an empty vector.
    db::RecordSet rs =
        leer(s,
             "SELECT A.ACU_CODIGOAGP, G.AGP_DESCRIPCION FROM AGRUPACIONESCUENTA A JOIN AGRUPACIONES "
             "G ON G.AGP_CODIGO = A.ACU_CODIGOAGP WHERE A.ACU_CODIGOUEN = ? AND A.ACU_CODIGOMAE = ? "
             "ORDER BY A.ACU_CODIGOAGP",
             {Value(uen), Value(cuenta)});
    std::vector<std::pair<std::int32_t, std::string>> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.emplace_back(rs["ACU_CODIGOAGP"].toInt32(), os::Trim(rs["AGP_DESCRIPCION"].toText()));
    return out;
}

db::Currency LeerSaldo(data::Session& s, const resumen::Consulta& c) {
    db::RecordSet rs = leer(s, c.sql, c.parametros);
    // The query passed in must name its column SaldoInicial. A null there, as a sum over no rows
    // gives, counts as zero just like a missing row.
    return rs.eof() ? db::Currency{} : rs["SaldoInicial"].toCurrencyOr({});
}

db::RecordSet LeerMovimientos(data::Session& s, const resumen::Consulta& c) {
    // The set is returned open for the caller to walk through.
    return leer(s, c.sql, c.parametros);
}

std::int32_t ContarVencimientosPosteriores(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           const resumen::Renglon& r, std::int16_t cuota,
                                           const db::DateTime& fecha) {
    // The account's own voucher only: another account's voucher of the same number is not this one.
    db::RecordSet rs = leer(s,
                            "SELECT COUNT(*) AS Cant FROM IECTASCTES WHERE DEU_LETRACBANTE = ? AND "
                            "DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND DEU_TIPOCONCTACTE = ? AND "
                            "DEU_CONCEPTOCTACTE = ? AND DEU_FECHACBANTE = ? AND DEU_CUOTA = ? AND "
                            "DEU_FECHADEUDA >= ? AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ?",
                            {Value(r.letra), Value(r.puntoVenta), Value(r.numero), Value(r.tipo),
                             Value(r.codigo), Value(r.fechaCbte.dateOnly()), Value(cuota),
                             Value(resumen::SumarDias(fecha, 1)), Value(uen), Value(cuenta)});
    return rs.eof() ? 0 : rs["Cant"].toInt32Or(0);
}

}  // namespace accounts
