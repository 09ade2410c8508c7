/*
 * Sends a contact and its e-mail addresses to the stored procedures that add, modify or delete
 * them. Each call starts in clave, which opens it on the session and queues the four key values;
 * the caller queues whatever else the procedure takes, and ejecutar closes and runs it. The call
 * under construction belongs to the session, so one has to be run before the next is started.
 * Nothing here commits: a false result is handed up for the caller to act on. Two further
 * functions format the audit texts.
 */
#include "accounts/contacts/posting/GrabarContacto.h"

namespace accounts {

namespace {

// Contacts and addresses share this key order: UEN, account, type, id. Values beyond the key have
// to be queued after this and before ejecutar.
void clave(data::Session& s, const char* procedimiento, std::int16_t uen, std::int32_t cuenta,
           const std::string& tipo, const std::string& id) {
    data::IniciarSP(s, procedimiento);
    EntradaSP(s, db::adSmallInt, db::Value(uen));
    EntradaSP(s, db::adInteger, db::Value(cuenta));
    EntradaSP(s, db::adVarChar, db::Value(tipo));
    EntradaSP(s, db::adVarChar, db::Value(id));
}

// The installation's UEN closes every call.
bool ejecutar(data::Session& s) {
    return EjecutarSPSucursal(s);
}

// The fourteen arguments of the insert and the update, in their order.
bool ejecutarContacto(data::Session& s, const char* procedimiento, std::int16_t uen, std::int32_t cuenta,
                      const DatosContacto& d) {
    clave(s, procedimiento, uen, cuenta, d.tipo, d.id);
    for (const std::string* t : {&d.nombreCompleto, &d.celular, &d.telefono, &d.interno, &d.fechaCumple,
                                 &d.redSocial1, &d.redSocial2, &d.redSocial3})
        EntradaSP(s, db::adVarChar, db::Value(*t));
    // The one text sent as adLongVarChar, hence outside the loop, and it must follow redSocial3.
    // Four key values, eight texts and this one make thirteen; ejecutar adds the fourteenth.
    EntradaSP(s, db::adLongVarChar, db::Value(d.observaciones));
    return ejecutar(s);
}

}  // namespace

bool GrabarAltaContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const DatosContacto& d,
                        const std::string& primerEmail) {
    if (!ejecutarContacto(s, "Alta_MAD_MaestroCuentasContactos", uen, cuenta, d)) return false;
    // An empty address counts as success. If the address is refused, the contact has already been
    // sent, so only abandoning the transaction undoes it.
    return primerEmail.empty() || GrabarAltaEmailContacto(s, uen, cuenta, d.tipo, d.id, primerEmail);
}

bool GrabarModificacionContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                const DatosContacto& d) {
    return ejecutarContacto(s, "Modi_MAD_MaestroCuentasContactos", uen, cuenta, d);
}

bool GrabarBajaContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                        const std::string& id) {
    clave(s, "Baja_MAD_MaestroCuentasContactos", uen, cuenta, tipo, id);
    return ejecutar(s);
}

bool GrabarAltaEmailContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                             const std::string& id, const std::string& email) {
    clave(s, "Alta_MAD_MaestroCuentasContactosEmails", uen, cuenta, tipo, id);
    EntradaSP(s, db::adVarChar, db::Value(email));
    return ejecutar(s);
}

bool GrabarModificacionEmailContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                     const std::string& tipo, const std::string& id,
                                     const std::string& anterior, const std::string& nuevo) {
    clave(s, "Modi_Mad_MaestroCuentasContactosEmails", uen, cuenta, tipo, id);
    // The old address goes before the new one; both are plain text, so a swap would not be noticed
    // by type.
    EntradaSP(s, db::adVarChar, db::Value(anterior));
    EntradaSP(s, db::adVarChar, db::Value(nuevo));
    return ejecutar(s);
}

bool GrabarBajaEmailContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                             const std::string& id, const std::string& email) {
    clave(s, "Baja_Mad_MaestroCuentasContactosEmails", uen, cuenta, tipo, id);
    EntradaSP(s, db::adVarChar, db::Value(email));
    return ejecutar(s);
}

AuditoriaSubregistro AuditoriaContacto(std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                                       const std::string& id) {
    // UEN 1, account 250, type "C" and id "7" give "1-250/C-7".
    return {"MCCONTACTOS", std::to_string(uen) + "-" + std::to_string(cuenta) + "/" + tipo + "-" + id};
}

AuditoriaSubregistro AuditoriaEmailContacto(const std::string& email, const std::string& tipo,
                                            const std::string& id) {
    return {"MCCONTACTOSEMAILS", email + " en " + tipo + "-" + id};
}

}  // namespace accounts
