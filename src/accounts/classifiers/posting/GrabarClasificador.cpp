/*
 * Turns the mode into one stored procedure call followed by its audit row, both inside the step
 * that GuardarClasificador hands to GuardarADO. Each procedure is prepared with IniciarSP, given
 * its arguments and then executed, in that order, on state held in the session.
 */
#include "accounts/classifiers/posting/GrabarClasificador.h"

#include "accounts/posting/GrabacionADO.h"

namespace accounts {

namespace {

// No parameter name is passed, so the order of the calls must match the procedure's parameters.
void entrada(data::Session& s, int tipo, db::Value valor) {
    data::AgregarArgumentoSP(s, tipo, data::ado::adParamInput, std::move(valor));
}

// Uses the transaction's connection, not the GLO_ConexionADO the forms read with.
bool ejecutar(data::Session& s) {
    return s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion);
}

}  // namespace

// Sends no code; the "N" or "P" argument tells a secured classifier from an ordinary one.
bool GrabarAlta(data::Session& s, const Clasificador& c) {
    return EnPaso(s, "GrabarAlta", [&] {
        data::IniciarSP(s, "ALTA_MAESTROCUENTASCLASIF");
        entrada(s, db::adVarChar, db::Value(c.descripcion));
        entrada(s, db::adVarChar, db::Value(c.seguro ? "N" : "P"));
        entrada(s, db::adInteger, db::Value(static_cast<std::int32_t>(s.GLO_UenProceso)));
        return ejecutar(s);
    });
}

bool GrabarModificacion(data::Session& s, const Clasificador& c) {
    return EnPaso(s, "GrabarModificacion", [&] {
        data::IniciarSP(s, "MODI_MAESTROCUENTASCLASIF");
        entrada(s, db::adInteger, db::Value(c.codigo));
        entrada(s, db::adVarChar, db::Value(c.descripcion));
        entrada(s, db::adVarChar, db::Value("M"));
        entrada(s, db::adInteger, db::Value(static_cast<std::int32_t>(s.GLO_UenProceso)));
        return ejecutar(s);
    });
}

bool GrabarBaja(data::Session& s, const Clasificador& c) {
    return EnPaso(s, "GrabarBaja", [&] {
        data::IniciarSP(s, "BAJA_MAESTROCUENTASCLASIF");
        entrada(s, db::adInteger, db::Value(c.codigo));
        entrada(s, db::adInteger, db::Value(static_cast<std::int32_t>(s.GLO_UenProceso)));
        return ejecutar(s);
    });
}

// An unknown mode runs nothing and returns false. The audit row is written only after the
// procedure succeeds, and its own failure makes the whole result false.
bool GrabarClasificador(data::Session& s, std::string_view modo, const Clasificador& c) {
    bool ok = false;
    if (modo == "A")
        ok = GrabarAlta(s, c);
    else if (modo == "M")
        ok = GrabarModificacion(s, c);
    else if (modo == "B")
        ok = GrabarBaja(s, c);
    return ok && data::GrabarAuditoria_SQLADO(s, FilaAuditoria(s, "CLASIFICADOR", modo, c.descripcion));
}

bool GuardarClasificador(data::Session& s, std::string_view modo, const Clasificador& c) {
    return GuardarADO(s, "SCMDGrabar", [&] { return GrabarClasificador(s, modo, c); });
}

}  // namespace accounts
