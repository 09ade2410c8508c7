#pragma once
// The session's globals of the master-data catalogues: the row a catalogue lookup hands back to its
// caller (the UEN, account and name of a seller go in GLO_UenElegida, GLO_CodigoElegido and
// GLO_NombreElegido, with the account lookups'). Each lookup sets its own on a choice; what its Salir
// clears or keeps is said by the lookup (src/catalogs).
#include <cstdint>
#include <string>

namespace data {

struct GlobalesCatalogos {
    // The text of the chosen row (a locality, a zone, a bank's name ...), shared by every lookup.
    std::string GLO_DescripcionElegida;
    // Postal codes: the internal code, the official one, the dialling code and the province.
    std::int16_t GLO_CodigoPostalElegido = 0;
    std::string GLO_CodigoOficialElegido;
    std::string GLO_TelediscadoElegido;
    std::int16_t GLO_ProvinciaElegida = 0;
    std::int32_t GLO_BancoElegido = 0;
    // A GTIN of an article (the article in GLO_RubroElegido and GLO_ArticuloElegido).
    std::string GLO_GtinElegido;
    std::int16_t GLO_ZonaElegida = 0;
    std::int16_t GLO_ActividadElegida = 0;
    // The activity type shown in the activity grid: its code and its text.
    std::int16_t GLO_TipoActividadElegido = 0;
    std::string GLO_DescripcionTipoActividad;
    // An article or billing concept: its rubro (also the rubro an article lookup starts from), the
    // sub-rubro and the number within them.
    std::string GLO_RubroElegido;
    std::string GLO_SubrubroElegido;
    std::int32_t GLO_ArticuloElegido = 0;  // articles go up to 99999999
    // A load and the cereal AFIP knows it by.
    std::int16_t GLO_CargaElegida = 0;
    std::int16_t GLO_CerealElegido = 0;
    std::int16_t GLO_DepositoElegido = 0;
    // The account master's catalogues: a grouping (its description in GLO_DescripcionElegida) and a
    // classifier (below 0 for a secured account's).
    std::int16_t GLO_AgrupacionElegida = 0;
    std::int16_t GLO_ClasificadorElegido = 0;
    // A load type, a voucher item, a packaging type, a unit (its abbreviation in
    // GLO_DescripcionElegida), and a tax rate with its percentage; GLO_CodigoImpuesto is the tax whose
    // rates the tax-rate lookup lists, set by its caller.
    std::int16_t GLO_TipoCargaElegido = 0;
    std::int16_t GLO_ProductoElegido = 0;
    std::int16_t GLO_ItemElegido = 0;
    std::int16_t GLO_EnvaseElegido = 0;
    std::int16_t GLO_UnidadElegida = 0;
    std::int16_t GLO_TasaElegida = 0;
    double GLO_PorcentajeElegido = 0;
    std::int16_t GLO_CodigoImpuesto = 0;
    // The side the voucher-item catalogue works on ("V" sales, "C" purchases): its options write it.
    std::string GLO_CompraVenta;
    // A plant: its code (its UEN in GLO_UenElegida) and the name of that UEN.
    std::int16_t GLO_PlantaElegida = 0;
    std::string GLO_NombreUenElegida;
    // A permission key (SEG_TRANSACCIONES): its module, form, object and index; its description in
    // GLO_DescripcionElegida.
    std::string GLO_SubsistemaElegido;
    std::string GLO_NombreFormularioElegido;
    std::string GLO_NombreObjetoElegido;
    std::int16_t GLO_IndexObjetoElegido = 0;
};

}  // namespace data
