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

db::RecordSet leerPlanta(data::Session& s, std::int16_t uen, std::int16_t planta) {
    return ConexionLectura(s).query("SELECT * FROM PLANTAS WHERE PTA_CODIGOUEN = ? AND PTA_CODIGO = ?",
                                    {db::Value(uen), db::Value(planta)});
}

db::RecordSet leerDeposito(data::Session& s, std::int16_t deposito) {
    return ConexionLectura(s).query("SELECT * FROM DEPOSITOS WHERE DEP_DEPOSITO = ?", {db::Value(deposito)});
}

}  // namespace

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

bool ValidarPlanta(data::Session& s, std::int16_t uen, std::int16_t planta, std::string_view modo,
                   db::RecordSet& rs) {
    rs = leerPlanta(s, uen, planta);
    if (!rs.eof()) return true;
    if (modo == "L") return false;
    business::AbrirAyudaSeleccion(s, "MFRMGrillaPlantas", {{"Uen", db::Value(uen)}});
    rs = leerPlanta(s, s.GLO_UenElegida, static_cast<std::int16_t>(s.GLO_CodigoElegido));
    if (!rs.eof()) return true;
    aviso(s, "La Planta Seleccionada No Existe");
    return false;
}

bool ValidarDeposito(data::Session& s, std::int16_t deposito, std::string_view modo, db::RecordSet& rs) {
    rs = leerDeposito(s, deposito);
    if (!rs.eof()) {
        const db::Value& uen = rs["DEP_UEN"];
        if (s.GLO_UsaDepositosAjenos || (!uen.isNull() && uen.toInt16() == s.GLO_UenProceso)) return true;
    } else if (modo == "L") {
        return false;
    }
    // The deposit lookup keeps the deposit chosen before when it is left without a choice.
    s.GLO_DepositoElegido = 0;
    business::AbrirAyudaSeleccion(s, "MFRMGrillaDepositos");
    rs = leerDeposito(s, s.GLO_DepositoElegido);
    if (!rs.eof()) return true;
    aviso(s, "El Depósito seleccionado No Existe");
    return false;
}

}  // namespace permisos
