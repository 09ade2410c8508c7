#pragma once
// The potential customer (POTENCIALESCLIENTES) as its edit form holds it, the layout an installation
// uses (behaviour option 75: "1" the zone-and-segment layout) and every read of the potential-customer
// forms, on the read connection, every value bound. A failed read raises to the form's handler.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace accounts {

struct DatosPotencial {
    std::int16_t Uen = 0;
    std::int32_t Codigo = 0;  // 0 on an add: the insert numbers it
    std::string RazonSocial, Calle;
    std::int32_t Numero = 0;
    std::string Bloque, Piso, Depto;
    std::int16_t CodigoPostal = 0;  // CPT_CODIGO
    std::int16_t Provincia = 0;     // of that postal code, for the account opened for it
    std::string Telefono, Celular, Email;
    std::int16_t UenVendedor = 0;
    std::int32_t CodigoVendedor = 0;
    std::int32_t Puntaje = 0;
    std::string FechaNacimiento;  // "dd/mm/yyyy", "" none
    std::string NombreConyuge;    // the spouse, or the customer type in the zone-and-segment layout
    std::string FechaNacimConyuge;
    bool Exclusivo = false;
    std::string Representante;
    std::int32_t CodigoAsesor = 0;
    // The zone-and-segment layout: the pair shown, and the pair the stored row had (none: no row).
    std::int32_t Zona = 0, Segmento = 0;
    std::optional<std::int32_t> ZonaRecordada, SegmentoRecordado;
};

// The customer types of the zone-and-segment layout, the empty item first.
inline constexpr std::array<const char*, 6> kTiposCliente = {"",           "A recuperar", "Cliente",
                                                             "Cliente 50", "Nuevo",       "Top 25"};
// The item of a stored type (0, the empty item, for one that is none of them).
int IndiceTipoCliente(const std::string& tipo);

// Behaviour option 75 of the installation's UEN: its first character "1".
bool DisenoZonaSegmento(data::Session& s);

// The stored row, with CEC_ESTABLECIMIENTO and CEC_CAMPANIA in the zone-and-segment layout.
db::RecordSet LeerPotencialCliente(data::Session& s, std::int16_t uen, std::int32_t codigo,
                                   bool zonaSegmento);
bool ExistePotencialCliente(data::Session& s, std::int16_t uen, std::int32_t codigo);
// An account of the master with the potential customer's key.
bool TieneCuentaCorriente(data::Session& s, std::int16_t uen, std::int32_t codigo);
std::int64_t ContarEntrevistas(data::Session& s, std::int16_t uen, std::int32_t codigo);
std::int64_t ContarObjetivos(data::Session& s, std::int16_t uen, std::int32_t codigo);
// The postal code's row by its internal code.
db::RecordSet LeerCodigoPostalPotencial(data::Session& s, std::int16_t codigo);
bool ExisteCodigoOficial(data::Session& s, const std::string& oficial);
std::optional<std::string> NombreUen(data::Session& s, std::int16_t uen);
std::optional<std::string> DescripcionActividad(data::Session& s, std::int32_t codigo);
std::optional<std::string> DescripcionZona(data::Session& s, std::int32_t codigo);

}  // namespace accounts
