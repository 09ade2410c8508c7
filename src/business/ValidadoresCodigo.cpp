#include "business/ValidadoresCodigo.h"

#include "data/Errores.h"
#include "platform/ui/Host.h"

#include <functional>

namespace business {

namespace {

constexpr const char* kAdvertencia = "Advertencia";

db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw data::ErrorEjecucion(data::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

void advertir(data::Session& s, const std::string& texto) {
    s.GLO_RespuestaMsg =
        db::Value(std::to_string(static_cast<int>(s.host.msgBox(texto, ui::msg::Exclamation, kAdvertencia))));
}

// The common shape: read; found gives True; mode "L" gives False; else the lookup, the picked key
// read again, and still missing is the message and False with the set released.
bool ValidarConAyuda(data::Session& s, const std::string& sql, const db::Params& clave, std::string_view modo,
                     std::string_view formulario, const std::function<db::Params()>& elegido,
                     const std::string& mensaje, db::RecordSet& rs, bool encontrado = true) {
    rs = lectura(s).query(sql, clave);
    if (!rs.eof() && encontrado) return true;
    if (modo == "L") {
        rs = db::RecordSet();  // a row that counts as missing is not handed on
        return false;
    }
    AbrirAyudaSeleccion(s, formulario);
    rs = lectura(s).query(sql, elegido());
    if (rs.eof()) {
        advertir(s, mensaje);
        rs = db::RecordSet();
        return false;
    }
    return true;
}

}  // namespace

void AbrirAyudaSeleccion(data::Session& s, std::string_view formulario) {
    s.GLO_Modo = "S";
    s.GLO_UenElegida = 0;
    s.GLO_CodigoElegido = 0;
    s.host.msgBox("La ayuda de búsqueda " + std::string(formulario) + " todavía no está disponible.",
                  ui::msg::Information, kAdvertencia);
}

bool ValidarUen(data::Session& s, std::int16_t uen, std::string_view modo, std::string_view, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)}, modo, "MFRMGrillaUen",
        [&] { return db::Params{db::Value(s.GLO_UenElegida)}; }, "La UEN seleccionada No Existe", rs);
}

bool ValidarImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t tasa, std::string_view modo,
                     std::string_view, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = ? AND ITO_CODIGO = ?",
        {db::Value(impuesto), db::Value(tasa)}, modo, "MFRMGrillaImpuestos",
        [&] { return db::Params{db::Value(impuesto), db::Value(static_cast<std::int16_t>(s.GLO_CodigoElegido))}; },
        "La Tasa seleccionada No Existe", rs);
}

bool ValidarVendedor(data::Session& s, std::int16_t uenVendedor, std::int32_t codigoVendedor, std::string_view modo,
                     std::string_view, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ? AND VEN_CODIGOVENDEDOR = ?",
        {db::Value(uenVendedor), db::Value(codigoVendedor)}, modo, "MFRMGrillaVendedores",
        [&] { return db::Params{db::Value(s.GLO_UenElegida), db::Value(s.GLO_CodigoElegido)}; },
        "La Cuenta Seleccionada No Existe", rs, codigoVendedor != 0);
}

bool ValidarAgrupacion(data::Session& s, std::int32_t agrupacion, std::string_view modo, std::string_view,
                       db::RecordSet& rs) {
    rs = lectura(s).query("SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?", {db::Value(agrupacion)});
    return !rs.eof() || modo != "L";
}

namespace {
bool LeerExplotacion(data::Session& s, const char* columnas, std::int16_t uenCuenta, std::int32_t cuenta,
                     std::int32_t explotacion, std::string_view modo, db::RecordSet& rs) {
    rs = lectura(s).query(std::string("SELECT ") + columnas +
                              " FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ? AND "
                              "EXC_CODIGOEXP = ?",
                          {db::Value(uenCuenta), db::Value(cuenta), db::Value(explotacion)});
    return !rs.eof() || modo != "L";
}
}  // namespace

bool ValidarExplotacionCuenta(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta, std::int32_t explotacion,
                              std::string_view modo, std::string_view, db::RecordSet& rs) {
    return LeerExplotacion(s, "EXC_CODIGOEXP AS CODIGO, EXC_DESCRIPCION AS DESCRIPCION", uenCuenta, cuenta,
                           explotacion, modo, rs);
}

bool ValidarExplotacionComoAgrupacion(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                      std::int32_t explotacion, std::string_view modo, std::string_view,
                                      db::RecordSet& rs) {
    return LeerExplotacion(s, "EXC_DESCRIPCION AS AGP_DESCRIPCION", uenCuenta, cuenta, explotacion, modo, rs);
}

bool ValidarTalonario(data::Session& s, const std::string& tipo, std::int16_t sucursal, std::string_view,
                      std::string_view, db::RecordSet& rs) {
    rs = lectura(s).query("SELECT * FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
                          {db::Value(tipo), db::Value(sucursal)});
    return !rs.eof();
}

bool VerificarCuentaExplotacionPropia(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta) {
    db::Value n = lectura(s).scalar(
        "SELECT COUNT(*) FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ?",
        {db::Value(uenCuenta), db::Value(cuenta)});
    if (n.toInt32Or(0) > 0) return true;
    advertir(s, "La Cuenta Selecionada NO es una Cuenta de Explotación Propia");
    return false;
}

}  // namespace business
