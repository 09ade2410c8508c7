#include "accounts/analyses/EncabezadoListado.h"

#include "platform/os/Text.h"

namespace accounts {
namespace {

std::string campo(const db::RecordSet& rs, const char* columna) {
    return rs.hasColumn(columna) ? os::Trim(rs[columna].toText()) : std::string();
}

}  // namespace

DatosListado LeerDatosListado(data::Session& s) {
    DatosListado d;
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, "SELECT * FROM DATOSLISTADOS WHERE DAT_CODIGO = ?",
                       {db::Value(std::int16_t{1})});
    if (rs.eof()) return d;
    d.empresa = campo(rs, "DAT_EMPRESA");
    std::string calle;
    for (const char* c : {"DAT_CALLE", "DAT_NUMERO", "DAT_PISO", "DAT_DEPARTAMENTO"}) {
        const std::string v = campo(rs, c);
        if (!v.empty()) calle += (calle.empty() ? "" : " ") + v;
    }
    d.direccion = calle + " - (" + campo(rs, "DAT_CODIGOPOSTAL") + ") " + campo(rs, "DAT_LOCALIDAD");
    if (const std::string provincia = campo(rs, "DAT_PROVINCIA"); !provincia.empty())
        d.direccion += " - " + provincia;
    d.telefonos = campo(rs, "DAT_TELEFONOS");
    return d;
}

std::string CodigoFuente(const std::string& nombre, int tamanio, bool negrita, bool cursiva) {
    return "/fn\"" + nombre + "\"/fz\"" + std::to_string(tamanio) + "\"/fb" + (negrita ? "1" : "0") + "/fi" +
           (cursiva ? "1" : "0");
}

std::string EncabezadoEmpresa(const DatosListado& d, const std::string& fechaALaDerecha) {
    std::string h = "/n/n/n";
    h += CodigoFuente("Arial", 18, true) + d.empresa + "/n";
    h += CodigoFuente("Arial", 10, false, true) + d.direccion + "/n";
    h += "Tel-Fax: " + d.telefonos;
    if (!fechaALaDerecha.empty()) h += "/rFecha: " + fechaALaDerecha;
    return h + "/n";
}

}  // namespace accounts
