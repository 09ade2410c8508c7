/*
 * Builds the queries of the contact forms and reads single contacts and the fixed ids. The two
 * Armar functions only return SQL text with its parameters, which the grid forms run, while the
 * two Leer functions go to the database through the session at once. In each query the parameters
 * must stand in the order of the "?" marks.
 */
#include "accounts/contacts/LectorContactos.h"

#include "platform/os/Text.h"

namespace accounts {

namespace {

// A column's text followed (or framed) by its separator, only when the column holds data.
std::string parte(const char* columna, const char* antes, const char* despues) {
    // The names and separators go into the SQL text as they are, so they must be constants of the
    // code, without quotes. A NULL column has a NULL length and falls to the ELSE, which keeps it
    // from turning the whole concatenation into NULL. Mobile 111, phone 222 and extension 5 give
    // "111 // 222(Int.5)"; a mobile alone gives "111 // ".
    return std::string("CASE WHEN LENGTH(") + columna + ") > 0 THEN '" + antes + "' || RTRIM(" + columna +
           ") || '" + despues + "' ELSE '' END";
}

}  // namespace

ConsultaSubregistros ArmarConsultaContactos(const db::Dialect& dialecto, std::int16_t uen,
                                            std::int32_t cuenta, const std::string& buscar,
                                            bool enCualquierParte) {
    ConsultaSubregistros c;
    c.sql = "SELECT MCC_TIPOCONTACTO, MCC_IDCONTACTO, MCC_NOMBRECOMPLETO, " +
            parte("MCC_CELULAR", "", " // ") + " || " + parte("MCC_TELEFONO", "", "") + " || " +
            parte("MCC_INTERNO", "(Int.", ")") +
            " FROM MAD_MAESTROCUENTASCONTACTOS WHERE MCC_CODIGOUEN = ? AND MCC_CODIGOMAE = ?";
    c.parametros = {db::Value(uen), db::Value(cuenta)};
    // Has to stand here: the search is one more condition, so it follows the WHERE and its two
    // parameters and precedes the ORDER BY.
    AgregarBusqueda(c, dialecto, "MCC_IDCONTACTO", buscar, enCualquierParte);
    c.sql += " ORDER BY MCC_TIPOCONTACTO, MCC_IDCONTACTO";
    return c;
}

ConsultaSubregistros ArmarConsultaEmailsContacto(std::int16_t uen, std::int32_t cuenta,
                                                 const std::string& tipo, const std::string& id) {
    return {
        "SELECT EML_EMAIL, '' FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_CODIGOUEN = ? AND "
        "EML_CODIGOMAE = ? AND EML_TIPOCONTACTO = ? AND EML_IDCONTACTO = ? ORDER BY EML_EMAIL",
        {db::Value(uen), db::Value(cuenta), db::Value(tipo), db::Value(id)}};
}

std::optional<DatosContacto> LeerContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                          const std::string& tipo, const std::string& id) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT MCC_TIPOCONTACTO, MCC_IDCONTACTO, MCC_NOMBRECOMPLETO, MCC_CELULAR, MCC_TELEFONO, "
        "MCC_INTERNO, MCC_FECHACUMPLE, MCC_REDSOCIAL1, MCC_REDSOCIAL2, MCC_REDSOCIAL3, "
        "MCC_OBSERVACIONES FROM MAD_MAESTROCUENTASCONTACTOS WHERE MCC_CODIGOUEN = ? AND "
        "MCC_CODIGOMAE = ? AND MCC_TIPOCONTACTO = ? AND MCC_IDCONTACTO = ?",
        {db::Value(uen), db::Value(cuenta), db::Value(tipo), db::Value(id)});
    if (rs.eof()) return std::nullopt;
    // NULL columns become empty strings. The index is the position in the SELECT above, so a
    // column inserted in the middle shifts every field after it.
    auto texto = [&](int i) { return rs[i].isNull() ? std::string() : rs[i].toText(); };
    DatosContacto d;
    d.tipo = texto(0);
    d.id = texto(1);
    d.nombreCompleto = texto(2);
    d.celular = texto(3);
    d.telefono = texto(4);
    d.interno = texto(5);
    d.fechaCumple = texto(6);
    d.redSocial1 = texto(7);
    d.redSocial2 = texto(8);
    d.redSocial3 = texto(9);
    d.observaciones = texto(10);
    return d;
}

std::vector<std::string> LeerContactosFijos(data::Session& s) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT FIJ_DENOMINACION FROM MAD_CONTACTOSFIJOS ORDER BY FIJ_DENOMINACION");
    std::vector<std::string> out;
    // Trimmed, so that padding blanks of the column don't spoil a comparison with the id.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(os::Trim(rs[0].toText()));
    return out;
}

}  // namespace accounts
