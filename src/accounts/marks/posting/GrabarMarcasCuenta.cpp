/*
 * Brings the stored marks of an account in line with a list of ticks, writing only the
 * differences. GuardarMarcasCuenta wraps the walk of GrabarMarcasCuenta with GuardarADO; the walk
 * reads each mark, runs an add or a removal where tick and row disagree, and ends with the audit
 * row. Reads and procedure calls share GLO_ConexionTransaccion, so the comparison sees what the
 * save itself has written.
 */
#include "accounts/marks/posting/GrabarMarcasCuenta.h"

#include "accounts/posting/GrabacionADO.h"

#include <string>

namespace accounts {

namespace {

// One of the two procedures for one mark of the account.
bool Ejecutar(data::Session& s, const char* nombre, const char* procedimiento, std::int16_t uen,
              std::int32_t codigo, std::int32_t marca) {
    // The arguments go in the procedure's order after IniciarSP and before ExecSP; the last is the
    // session's own UEN, not the account's.
    return EnPaso(s, nombre, [&] {
        data::IniciarSP(s, procedimiento);
        data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, db::Value(uen));
        data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, db::Value(codigo));
        data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, db::Value(marca));
        data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, db::Value(s.GLO_CodigoUEN));
        return s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion);
    });
}

// Whether the row is stored, read on the save's own connection.
bool Guardada(data::Session& s, std::int16_t uen, std::int32_t codigo, std::int32_t marca) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionTransaccion,
        "SELECT * FROM MAESTROCUENTASMARCASON WHERE MCM_CODIGOUEN = ? AND MCM_CODIGOMAE = ? AND "
        "MCM_MARCA = ?",
        {db::Value(uen), db::Value(codigo), db::Value(marca)});
    return !rs.eof();
}

}  // namespace

bool GrabarMarcasCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo, std::string_view modo,
                        const std::vector<MarcaCuenta>& marcas) {
    std::string informacion = std::to_string(uen) + "-" + std::to_string(codigo) + "/";
    // With mark 2 stored and the grid showing 1 ticked, 2 and 3 unticked, mark 1 is added, 2
    // removed and 3 left alone; for account 3-45 the text becomes "3-45/TrueFalseFalse". The text
    // follows the order of the list, with no mark numbers in it.
    for (const MarcaCuenta& m : marcas) {
        informacion += m.tiene ? "True" : "False";
        const bool guardada = Guardada(s, uen, codigo, m.marca);
        if (m.tiene && !guardada &&
            !Ejecutar(s, "GrabarAlta", "Alta_MaestroCuentasMarcasON", uen, codigo, m.marca))
            return false;
        if (!m.tiene && guardada &&
            !Ejecutar(s, "GrabarBaja", "Baja_MaestroCuentasMarcasON", uen, codigo, m.marca))
            return false;
    }
    return data::GrabarAuditoria_SQLADO(s, FilaAuditoria(s, "MCMARCAS", modo, informacion));
}

bool GuardarMarcasCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo, std::string_view modo,
                         const std::vector<MarcaCuenta>& marcas) {
    return GuardarADO(s, "SCMDGrabar", [&] { return GrabarMarcasCuenta(s, uen, codigo, modo, marcas); });
}

}  // namespace accounts
