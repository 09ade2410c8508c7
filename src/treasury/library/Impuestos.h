#pragma once
// The tax tables as the withholding computations and the withholding grids read them: the items of
// IMPUESTOS (rate, minimum, description), the income-tax concepts of IEGANNORMALES, the regime a
// voucher code carries for each tax, a payee's monotributo category, and the rate a withholding
// line's description carries. Every reader only reads, on the read connection, and answers its
// default (0, "", -1 for a regime) when the row is missing, the column null or the read fails.
//
//   db::Currency minimo = treasury::ObtenerMontoImpuesto(s, treasury::kImpuestoRetencionIIBB, item);
//   linea = treasury::AgregarTasaDetalle(linea, tasa);   // "... (TP:2.50)"
#include "business/RetencionesCanje.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace treasury {

// Tax numbers: the ITO_CODIGOIMPUESTO of IMPUESTOS and the regime column of a voucher code.
inline constexpr std::int16_t kImpuestoPercepcionIIBB = 2;      // 3895
inline constexpr std::int16_t kImpuestoRetencionIVA12998 = 3;   // 12998
inline constexpr std::int16_t kImpuestoRetencionIIBB = 4;       // 4396 ("B4396")
inline constexpr std::int16_t kImpuestoRetencionIIBBAgro = 5;   // agricultural
inline constexpr std::int16_t kImpuestoRetencionGanancias = 6;  // 2784 ("G2784")
inline constexpr std::int16_t kImpuestoPercepcionIVA = 7;       // 3337
inline constexpr std::int16_t kImpuestoRetencionIVA = 8;        // 3125 ("I18")

// The concepts the company computes only when its VAT condition is 0, on the payment alone.
bool esConceptoDN1575(std::int16_t concepto);  // 101, 201, 301

// The item of a tax (business::LeerImpuesto on the read connection); nothing without the row.
// Raises what the read raises.
std::optional<business::DatosImpuesto> leerImpuesto(data::Session& s, std::int16_t impuesto,
                                                    std::int16_t item);

db::Currency ObtenerPorcentajeImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item);
// The same rate; the original read it with a query of its own, here the one reader of the row.
db::Currency ObtenerAlicuotaImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item);
db::Currency ObtenerMontoImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item);
std::string ObtenerDescripcionImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item);

// An income-tax concept of IEGANNORMALES (AbrirConceptoGanancias), null amounts as 0.
struct ConceptoGanancias {
    std::optional<std::string> denominacion;  // GNO_DENOMINACION; nothing when null
    db::Currency minimoNoImponible;           // GNO_MINNOIMPONIB, deducted from a registered payee's base
    db::Currency tasaInscripto;               // GNO_TASAINSCRIPTO
    db::Currency tasaNoInscripto;             // GNO_TASANOINSCRIPTO
    db::Currency importeSinRetencion;         // GNO_IMPSINRET: a withholding below it is not made
};
// Nothing when the concept has no row or the read fails.
std::optional<ConceptoGanancias> leerConceptoGanancias(data::Session& s, std::int16_t concepto);

db::Currency ObtenerMinimoNoImponibleGanancias(data::Session& s, std::int16_t concepto);
// The concept's name as the certificates and the withholding lines show it: 101 after
// "GANANCIAS DN 1575 ", 102 to 105, 201 and 301 alone, every other after "GANANCIAS DN 830 "; "" for
// a null name (no label) or no row.
std::string ObtenerDenominacionGanancias(data::Session& s, std::int16_t concepto);

// The regime of the voucher code for a tax number (2 to 8, the TCC_IMP_ columns): the stored value;
// 255 when it is null; for taxes 4 and 8 a value of 0 or less is -1. No row, another tax number or
// a failed read: -1.
std::int16_t ObtenerRegimenImpuestoCodComprobante(data::Session& s, const std::string& tipo,
                                                  const std::string& codigo, std::int16_t impuesto);

// The monotributo category of an account (MAE_CATEGORIAMONOTRIBUTO above 0 and its row of
// CATEGORIASMONOTRIBUTISTAS) with its activity group and annual income; 0 and both outputs 0 for
// UEN 0 or account 0 (without reading), an account without a category, or a failed read.
std::int16_t ObtenerCategoriaMonotributo(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                         std::uint8_t& grupoActividades, db::Currency& ingresosAnuales);

// The rate a withholding line's description carries as its suffix "(TP:" + rate + ")". The rate is
// written with the program's fixed format ("##0.00", decimal point: "(TP:2.50)"); it is read back
// with a point or a comma, as the original wrote it under the station's regional settings.
// `AgregarTasaDetalle` drops everything from the first "(TP:" on and appends the suffix;
// `ObtenerTasaDetalle` reads what follows the first "(TP:" up to ")" or the end: 0 when there is
// no suffix or it holds no number.
std::string AgregarTasaDetalle(const std::string& detalle, db::Currency tasa);
db::Currency ObtenerTasaDetalle(const std::string& detalle);

}  // namespace treasury
