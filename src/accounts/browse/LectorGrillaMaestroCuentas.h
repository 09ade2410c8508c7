#pragma once
// Every SELECT of the account browse: the browse query built from its filters (ArmarConsultaCuentas),
// the rows of its combos, a UEN's name and the potential customers still without an account. Every
// value the user typed travels bound.
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace accounts {

// The columns of a browse row, in the order of the grid and of the query.
enum ColumnaGrilla {
    ColCuenta = 1,  // "UU CCCCCC"; empty (null) when the UEN or the code is too long to show
    ColRazonSocial,
    ColDireccion,
    ColTelefono,
    ColLocalidad,  // hidden from here on
    ColEmail,
    ColCuit,
    ColSituacionIva,
    ColUen,
    ColCodigo,
    ColDeshabilitado,
    ColClasificador,
    CantidadColumnas = ColClasificador
};

// "Mostrar las cuentas".
enum class FiltroHabilitado { Todas, Deshabilitadas, NoDeshabilitadas };
// "Responsable de Cuenta": every account, those without one, or one seller or account manager.
enum class FiltroResponsable { Todos, SinAsignar, Vendedor };

struct FiltrosCuentas {
    std::int16_t uen = 0;      // 0: every UEN
    std::int32_t codigo = 0;   // 0: every code
    std::string cuit;          // digits; "" none
    std::string codigoPostal;  // official code; "" none
    FiltroHabilitado habilitado = FiltroHabilitado::Todas;
    bool filtrarClasificador = false;  // false: every classifier
    std::int32_t clasificador = 0;     // "Sin Clasificar" is 0 (not an empty classifier)
    FiltroResponsable responsable = FiltroResponsable::Todos;
    std::int16_t uenVendedor = 0;
    std::int32_t codigoVendedor = 0;
    std::string buscar;                   // "" none
    bool buscarEnCualquierParte = false;  // false: from the text on ("al principio")
    // The supplier account dictionary (CuentaDiccionario) and its category ("" all but 'Q').
    bool diccionario = false;
    std::string categoriaDiccionario;
};

struct ConsultaCuentas {
    std::string sql;
    db::Params parametros;
};

// The browse query: the twelve columns of the grid from MAESTROCUENTAS with its postal code, VAT
// condition and classifier, the conditions of the filters that are set, ordered by name when there
// is a search text and by account otherwise.
ConsultaCuentas ArmarConsultaCuentas(const db::Dialect& dialecto, const FiltrosCuentas& f);

// The classifiers (MCC_CODIGO, MCC_DESCRIPCION) by code, and the sellers and account managers
// (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL) by UEN and code, never UEN 0.
inline constexpr const char* kConsultaClasificadores =
    "SELECT MCC_CODIGO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF ORDER BY MCC_CODIGO";
inline constexpr const char* kConsultaResponsables =
    "SELECT VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL FROM MAESTROVENDEDORES "
    "WHERE VEN_UENVENDEDOR <> 0 ORDER BY VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR";
// The UEN's name (one marker).
inline constexpr const char* kConsultaNombreUen = "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?";
// How many potential customers have no account opened yet (CANTIDAD).
inline constexpr const char* kConsultaPotencialesSinCuenta =
    "SELECT COUNT(*) AS CANTIDAD FROM POTENCIALESCLIENTES WHERE NOT EXISTS (SELECT 1 FROM MAESTROCUENTAS "
    "WHERE MAE_CODIGOUEN = PCL_UENCLIENTEPOTENCIAL AND MAE_CODIGO = PCL_CODIGOCLIENTEPOTENCIAL)";

// The text of a seller in the responsible combo: "Resp.Cta -05/0012 Name" (UEN below 0) or
// "Vendedor 005/0012 Name".
std::string TextoResponsable(std::int16_t uen, std::int32_t codigo, const std::string& nombre);

}  // namespace accounts
