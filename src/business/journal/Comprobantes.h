#pragma once
// Voucher codes (IETCOMPROBTCODIGO) and voucher books (IETCOMPROBSUC): the loaders a voucher form
// runs before it lets the user enter or show a voucher, the small checks on codes and models, and
// the document key with its 36-character text form (the movement key of journal entries).
//
//   business::DatosComprobante d;
//   d.Letra = s.GLO_LetraComprobante;
//   if (!business::CargarTalonarioComprobante(s, par, &reportes, "A", "FC", "FCA", 1, d)) return;
//   business::PasarASesion(s, d);   // GLO_DenominacionComprobante, GLO_TipoTalonario, ...
#include "business/journal/Asientos.h"
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace reports {
struct Reportes;
}

namespace business {

// The in-out arguments 5 to 20 of CargarTalonarioComprobante, named as the globals the forms pass.
struct DatosComprobante {
    std::string Denominacion;            // 5
    std::int16_t CantidadRenglones = 0;  // 6
    bool Imprime = false;                // 7
    db::DateTime UltimaGeneracion;       // 8
    std::string Afectacion;              // 9
    db::Value Leyenda;                   // 10 (the form's memo value)
    std::string DocContable;             // 11
    std::uint8_t ClaseMovimiento = 0;    // 12
    bool Prenumerado = false;            // 13
    std::int16_t Copias = 0;             // 14
    std::string Reporte;                 // 15
    std::int16_t CodigoCtaCte = 0;       // 16
    std::string Letra;                   // 17: in, the letter wanted (blank: the code's); out, the book's
    std::int16_t TipoTalonario = 0;      // 18
    std::int16_t DocContableAFIP = 0;    // 19
    std::string CuentaFisica;            // 20
};

// Loads the code and its book. `reportes` (when given) receives the report's output settings.
bool CargarTalonarioComprobante(data::Session& s, const ParametrosContables& par, reports::Reportes* reportes,
                                const std::string& modo, const std::string& tipo, const std::string& codigo,
                                std::int16_t sucursal, DatosComprobante& d);
// The code alone: name, lines, prints, side, legend, document, class, copies, report, view code, account.
bool CargarTipoComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                           DatosComprobante& d);
// The arguments the forms pass as globals, copied into them.
void PasarASesion(data::Session& s, const DatosComprobante& d);

// GLO_MonedaComprobante and GLO_MonedaImpresionComprobante from an open voucher-code row.
bool LeerMonedasComprobante(data::Session& s, const ParametrosContables& par, const db::RecordSet& fila);
std::int16_t ObtenerClaseMovComprobante(data::Session& s, const std::string& tipo, const std::string& codigo);
bool ExisteComprobanteCAFC(data::Session& s);
bool LetraRequiereCAI(const std::string& letra);
bool RequiereDocContable(data::Session& s, std::int16_t sucursal);
bool VerificarDocContableAFIP(data::Session& s, const std::string& tipo, std::int16_t sucursal);
bool VerificarModeloAsiento(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                            std::string& subdiarioIva, const std::string& modo);

// The key a current-account voucher is known by.
struct ClaveDocumento {
    std::string Tipo, Codigo, Letra;
    std::int16_t Sucursal = 0;
    std::int32_t Numero = 0;
    std::int16_t UenCuenta = 0;
    std::int32_t CodigoCuenta = 0;
    db::DateTime Fecha;
};
// The 36-character movement key: type 2, code 5, letter 1, point of sale 4, number 8, UEN 2, account 6,
// date 8.
std::string ClaveMovimiento(const ClaveDocumento& clave);
// The entity code of such an entry: the account UEN as 2 digits followed by the account as 6.
std::string CodigoEntidad(const ClaveDocumento& clave);
// The key of the voucher at hand, from and into GLO_TipoComprobante ... GLO_CodigoCuentaComprobante.
ClaveDocumento ClaveDeSesion(const data::Session& s);
void ClaveASesion(data::Session& s, const ClaveDocumento& clave);

}  // namespace business
