/*
 * Checks the keys that a restriction refers to and leaves the row found in the caller's record
 * set. The UEN check is written here; plant and deposit are passed on unchanged.
 */
#include "app/security/ValidadoresRestricciones.h"

#include "business/ValidadoresCodigo.h"
#include "security/Permisos.h"

namespace permisos {
namespace {

void aviso(data::Session& s, const char* texto) {
    s.host.msgBox(texto, ui::msg::Exclamation, "Advertencia");
}

db::RecordSet leerUen(data::Session& s, std::int16_t uen) {
    return ConexionLectura(s).query("SELECT * FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)});
}

}  // namespace

// uen is passed by value, so a choice made in the lookup does not reach the caller's variable. If
// 7 is missing and the user picks 3, the result is true and rs holds row 3: take the code from rs.
bool ValidarUen(data::Session& s, std::int16_t uen, std::string_view modo, db::RecordSet& rs) {
    rs = leerUen(s, uen);
    if (!rs.eof()) return true;
    if (modo == "L") return false;
    business::AbrirAyudaSeleccion(s, "MFRMGrillaUen");
    rs = leerUen(s, s.GLO_UenElegida);
    if (!rs.eof()) return true;
    aviso(s, "La UEN seleccionada No Existe");
    return false;
}

// The plant and deposit rules are the catalogues' own, written once in the shared business library.
bool ValidarPlanta(data::Session& s, std::int16_t uen, std::int16_t planta, std::string_view modo,
                   db::RecordSet& rs) {
    return business::ValidarPlanta(s, uen, planta, modo, rs);
}

bool ValidarDeposito(data::Session& s, std::int16_t deposito, std::string_view modo, db::RecordSet& rs) {
    return business::ValidarDeposito(s, deposito, modo, rs);
}

}  // namespace permisos
