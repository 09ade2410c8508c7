#pragma once
// What the contact forms read: the contacts list of an account (with the search on the id), the
// addresses of one contact, one contact and the fixed-contact ids. Every value typed or chosen is
// bound.
#include "accounts/subrecords/GrillaSubregistros.h"
#include "platform/db/Dialect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace accounts {

// The list's columns: kind, id, full name and one phone text (mobile " // " phone "(Int." extension ")").
ConsultaSubregistros ArmarConsultaContactos(const db::Dialect& dialecto, std::int16_t uen,
                                            std::int32_t cuenta, const std::string& buscar,
                                            bool enCualquierParte);
// The addresses of a contact in address order, with an empty second column ("Accion").
ConsultaSubregistros ArmarConsultaEmailsContacto(std::int16_t uen, std::int32_t cuenta,
                                                 const std::string& tipo, const std::string& id);

// A contact as its edit form holds it.
struct DatosContacto {
    std::string tipo;  // "F", "P"
    std::string id;
    std::string nombreCompleto, celular, telefono, interno, fechaCumple;  // fechaCumple "ddmm" or ""
    std::string redSocial1, redSocial2, redSocial3, observaciones;
};

// The contact of the key, or none; a read that fails raises.
std::optional<DatosContacto> LeerContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                          const std::string& tipo, const std::string& id);
// The ids of the fixed contacts, in their order.
std::vector<std::string> LeerContactosFijos(data::Session& s);

}  // namespace accounts
