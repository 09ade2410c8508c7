#pragma once
// What the account edit form reads: the stored account with its latest registry state, a postal
// code with its province and ONCCA locality and district, the official codes typed, the lists it
// fills and the small questions of its field rules. Every value travels bound. A read that fails
// shows the gateway's box ("No se puede obtener el ADO Recorset") and raises to the caller.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace accounts {

// The account row (every column of MAESTROCUENTAS) with ESTADOREGISTRO: M23_SITUACION of the
// latest MAESTROCUENTASRG2300 row of its CUIT by M23_FECHAACTUREGISTRO (Null when none). nullopt
// when there is no such account.
std::optional<db::RecordSet> LeerCuentaEdicion(data::Session& s, std::int16_t uen, std::int32_t codigo);

// A postal code as the form shows it.
struct CodigoPostalCuenta {
    std::int16_t codigo = 0;  // CPT_CODIGO, the key the account keeps
    std::string oficial;      // CPT_CODIGOOFICIAL, trimmed
    std::string ciudad;       // CPT_DESCRIPCION
    std::string provincia;    // PCI_DESCRIPCION ("" when the code has none)
    std::int16_t codigoProvincia = 0;
    std::string telediscado;  // "0" when null
    db::Value localidad3789, partido3789, sagpya;
    std::string localidadOncca, partidoOncca;  // LOC_DESCRIPCION, PTD_DESCRIPCION
};
// By its key, with the province, the ONCCA locality and district (left joins).
std::optional<CodigoPostalCuenta> LeerCodigoPostal(data::Session& s, std::int16_t codigo);
// The keys of the rows with this official code (trimmed), in key order.
std::vector<std::int16_t> BuscarCodigoPostalOficial(data::Session& s, const std::string& oficial);
// PCI_DESCRIPCION of a province; "" when there is none.
std::string NombreProvincia(data::Session& s, std::int16_t provincia);

// "Loc: (" + locality + ")-" + its name + "    //    Part: (" + district + ")-" + its name, each
// value left out when it is null.
std::string TextoDatosOncca(const CodigoPostalCuenta& cp);

// The name of an account of the master; nullopt when there is none.
std::optional<std::string> NombreCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo);
// Whether the UEN exists.
bool ExisteUen(data::Session& s, std::int16_t uen);
// AGP_DESCRIPCION of a grouping; nullopt when there is none.
std::optional<std::string> DescripcionAgrupacion(data::Session& s, std::int32_t codigo);
// VEN_RAZONSOCIAL of a responsible; nullopt when there is none.
std::optional<std::string> NombreVendedor(data::Session& s, std::int16_t uen, std::int32_t codigo);

// The first other account that holds the document (kind and number), for the duplicate question.
struct CuentaDocumento {
    std::int16_t uen = 0;
    std::int32_t codigo = 0;
    std::string nombre;
};
std::optional<CuentaDocumento> ExisteDocumentoEnOtraCuenta(data::Session& s, std::int16_t tipo,
                                                           const std::string& numero);

// True when any character of PAR_DN3789_ARCHIVOS_A_GENERAR (PARAMETROSGRALES row 1) is "1".
bool GeneraArchivosDN3789(data::Session& s);

// One entry of a list: its text and its code.
struct ItemLista {
    std::string texto;
    long codigo = 0;
};
// The rates of a regime (IMPUESTOS by ITO_CODIGO): "####0.00" right-aligned in six, then " %".
std::vector<ItemLista> TasasImpuesto(data::Session& s, std::int16_t impuesto);
// The income-tax concepts below 100: concept, " - ", the trimmed name.
std::vector<ItemLista> ConceptosGanancias(data::Session& s);
// The rows of a code table in code order: SELECT codigo, texto FROM tabla [WHERE condicion].
std::vector<ItemLista> ItemsTabla(data::Session& s, const std::string& consulta);

}  // namespace accounts
