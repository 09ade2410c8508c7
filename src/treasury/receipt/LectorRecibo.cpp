#include "treasury/receipt/LectorRecibo.h"

#include "treasury/Lectura.h"

namespace treasury::receipt {

db::RecordSet LeerCodigoPostal(data::Session& s, std::int32_t codigo) {
    return conexionLectura(s).query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?", {db::Value(codigo)});
}

db::RecordSet LeerCodigoPostalOficial(data::Session& s, const std::string& oficial) {
    return conexionLectura(s).query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ?",
                                    {db::Value(oficial)});
}

db::RecordSet LeerMoneda(data::Session& s, std::int16_t moneda) {
    return conexionLectura(s).query(
        "SELECT MON_DENOMINACION, MON_TIPOUSO FROM IEMONEDAS WHERE MON_CODIGO = ?", {db::Value(moneda)});
}

db::RecordSet LeerAgrupacion(data::Session& s, std::int32_t codigo) {
    return conexionLectura(s).query(
        "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(codigo)});
}

}  // namespace treasury::receipt
