#pragma once
// The procedure calls of the contact saves (through the gateway), each inside the save's transaction on
// GLO_ConexionTransaccion (GrabarSubregistro), false when the gateway refused one; and the audit texts
// of a contact ("MCCONTACTOS") and of an address ("MCCONTACTOSEMAILS").
#include "accounts/contacts/LectorContactos.h"
#include "accounts/subrecords/posting/GrabarSubregistro.h"

#include <cstdint>
#include <string>

namespace accounts {

// The contact and, when given, its first address.
bool GrabarAltaContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const DatosContacto& d,
                        const std::string& primerEmail);
bool GrabarModificacionContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                const DatosContacto& d);
bool GrabarBajaContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                        const std::string& id);

bool GrabarAltaEmailContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                             const std::string& id, const std::string& email);
bool GrabarModificacionEmailContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                     const std::string& tipo, const std::string& id,
                                     const std::string& anterior, const std::string& nuevo);
bool GrabarBajaEmailContacto(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                             const std::string& id, const std::string& email);

AuditoriaSubregistro AuditoriaContacto(std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                                       const std::string& id);
AuditoriaSubregistro AuditoriaEmailContacto(const std::string& email, const std::string& tipo,
                                            const std::string& id);

}  // namespace accounts
