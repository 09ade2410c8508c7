/*
 * Loads whole parameter and company rows into the session and reads single columns back from it.
 * Loading reports a failure in a box and goes on, whereas ParametroIE raises and DatoEmpresa
 * answers Null, so callers choose the reader by whether they can do without the value.
 */
#include "treasury/library/Parametros.h"

#include "data/Errores.h"
#include "treasury/library/Lectura.h"

namespace treasury {

namespace {

// Closes what the variable held, then holds every column of the table; on a failure the box, and
// the variable stays no object.
bool cargarFila(data::Session& s, data::Recordset& rs, const char* tabla) {
    rs.reset();
    try {
        rs = conexionLectura(s).query(std::string("SELECT * FROM ") + tabla);
        return true;
    } catch (const std::exception& e) {
        rs.reset();
        data::MostrarErrorRDO(s, e);
        return false;
    }
}

}  // namespace

void IECargarParametros(data::Session& s) {
    // Cleared before the load, so it goes even when the load fails.
    s.ExisteCuentaDiferenciaBM.reset();
    if (cargarFila(s, s.GLO_ParametrosIE, "IEPARAMETROS")) s.GLO_FechaCaja = LeerFechaCaja(s);
}

void IECargarEmpresa(data::Session& s) {
    cargarFila(s, s.GLO_EmpresaIE, "IEEMPRESA");
}

db::DateTime LeerFechaCaja(data::Session& s) {
    try {
        db::Value fecha = conexionLectura(s).scalar("SELECT FEH_FECHA FROM FECHAS WHERE FEH_CODIGO = 1");
        return fecha.isNull() ? db::DateTime::fromSerial(0) : fecha.toDate();
    } catch (const std::exception&) {
        return s.GLO_FechaResto;
    }
}

// The answer is a reference: take the value out before a reload replaces the row set.
const db::Value& ParametroIE(const data::Session& s, std::string_view columna) {
    return data::CampoRecordset(s.GLO_ParametrosIE, columna);
}

// Reads GLO_RsEmpresa, not the GLO_EmpresaIE that IECargarEmpresa fills.
db::Value DatoEmpresa(const data::Session& s, std::string_view columna) {
    const db::RecordSet& e = s.GLO_RsEmpresa;
    if (!e.hasColumn(columna) || e.eof()) return {};
    return e[columna];
}

}  // namespace treasury
