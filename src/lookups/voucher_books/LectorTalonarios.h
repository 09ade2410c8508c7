#pragma once
// What the voucher-book register (IEMFRMGrillaTalonariosComprobantes) and its edit window
// (IEMFRMTalonariosComprobantes) read, written once for both: the voucher-type list, the holder of
// a CUIT as they show it, the book by its key, the register's query and the forms of a book used
// and eliminated. Values always travel bound.
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lookups {

// The voucher type that stands for any type; the grid shows it empty.
inline constexpr const char* kTipoTodos = "**";

// The key of a book, as the windows hand it to each other and to the stored procedures.
struct ClaveTalonario {
    std::string cuit, tipo, letra;
    std::int16_t puntoVenta = 0;
    std::int32_t primero = 0;

    // The logical lock's key: CUIT, type, letter, point of sale as "000", first number as "0000000000".
    std::string TextoBloqueo() const;
    // Every part given (a book can be read by it).
    bool Completa() const { return !cuit.empty() && !tipo.empty() && !letra.empty(); }
};

// The variant the windows work in: the company's own CAI books, the grain books with a CAC, or the
// books of suppliers' vouchers.
struct ModoTalonarios {
    bool propios = false;  // LOC_Propios
    bool cac = false;      // LOC_CAC (wins over propios)
    bool alguno() const { return propios || cac; }
};

// The CUIT of a masked field as its 11 digits (the field keeps only what it typed).
std::string DigitosCuit(const ui::Edit& campo);
// Whether the CUIT is the company's (of the login's company row), dashes aside.
bool EsCuitEmpresa(data::Session& s, const std::string& cuit);

// The voucher types a book of this CUIT may have, in the list `tipos`: empty unless the CUIT is the
// company's; the types with a CAC numbering (CAC mode), a CAI numbering (own books), or the
// voucher codes of purchases and grain documents (plain). Entries "  1 - (FA) FACTURA ...", their
// number as item data; the entry selected before is selected again when it is still there.
void LlenarTiposComprobante(data::Session& s, ui::ComboBox& tipos, const std::string& cuit,
                            ModoTalonarios modo);
// The type code of an entry: the two characters after its first "(", when a ")" follows; "".
std::string CodigoTipoComprobante(const std::string& texto);

// The holder of the CUIT in the two display fields: its kind ("Empresa", "Cuenta Corriente",
// "Varios" or empty) and its description; both empty for an empty CUIT. The kind found.
std::uint8_t MostrarTitularCuit(data::Session& s, const std::string& cuit, bool varios, ui::Edit& tipoTitular,
                                ui::Edit& descripcion);

// The book of a complete key (every column), or nothing.
std::optional<db::RecordSet> LeerTalonario(data::Session& s, const ClaveTalonario& clave);
// SUC_DENOMINACION of a UEN, "" when it has none.
std::string NombreSucursal(data::Session& s, std::int16_t uen);

// How many forms of a book were used by the documents of its type and how many were eliminated for
// the grain authority, through the gateway (Get_UsoTalonario on GLO_ConexionADO).
struct UsoTalonario {
    std::int32_t utilizados = 0, eliminados = 0;
};
UsoTalonario LeerUsoTalonario(data::Session& s, const std::string& tipo, const std::string& letra,
                              std::int16_t puntoVenta, std::int32_t primero, std::int32_t ultimo);

}  // namespace lookups
