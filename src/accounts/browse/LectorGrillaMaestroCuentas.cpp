#include "accounts/browse/LectorGrillaMaestroCuentas.h"

#include <cstdlib>

namespace accounts {

namespace {

// The key of a row: the UEN zero-filled to 2 characters, a blank, the code zero-filled to 6; null
// when either does not fit (so the key column is empty for it, as the filling leaves nothing).
std::string claveCuenta() {
    const std::string uen = "CAST(M.MAE_CODIGOUEN AS VARCHAR(6))",
                      codigo = "CAST(M.MAE_CODIGO AS VARCHAR(11))";
    return "CASE WHEN LENGTH(" + uen + ") <= 2 AND LENGTH(" + codigo +
           ") <= 6 THEN SUBSTR('00', 1, 2 - LENGTH(" + uen + ")) || " + uen +
           " || ' ' || SUBSTR('000000', 1, 6 - LENGTH(" + codigo + ")) || " + codigo + " END";
}

// The trimmed texts joined by single blanks, without the blanks of the empty parts at the end; a
// missing part is an empty one.
std::string unidos(std::initializer_list<std::string> partes) {
    std::string t;
    for (const std::string& p : partes) t += (t.empty() ? "" : " || ' ' || ") + p;
    return "RTRIM(" + t + ")";
}
std::string recortado(const std::string& columna) {
    return "RTRIM(COALESCE(" + columna + ", ''))";
}

// VB's Format of a number with a zero mask: the sign, then the digits zero-filled to the width.
std::string conCeros(long n, int ancho) {
    std::string digitos = std::to_string(std::labs(n));
    if (static_cast<int>(digitos.size()) < ancho) digitos.insert(0, ancho - digitos.size(), '0');
    return (n < 0 ? "-" : "") + digitos;
}

}  // namespace

ConsultaCuentas ArmarConsultaCuentas(const db::Dialect& dialecto, const FiltrosCuentas& f) {
    ConsultaCuentas c;
    c.sql = "SELECT " + claveCuenta() + " AS CUENTA, M.MAE_RAZONSOCIAL, " +
            unidos({recortado("M.MAE_CALLE"), "COALESCE(CAST(M.MAE_NUMERO AS VARCHAR(6)), '')",
                    recortado("M.MAE_BLOQUE"), recortado("M.MAE_PISO"), recortado("M.MAE_DEPTO")}) +
            " AS DIRECCION, " +
            unidos({recortado("M.MAE_TELEFONO"), recortado("M.MAE_FAX"), recortado("M.MAE_CELULAR")}) +
            " AS TELEFONO, LTRIM(P.CPT_CODIGOOFICIAL) || '-' || P.CPT_DESCRIPCION AS LOCALIDAD, '' AS EMAIL, "
            "M.MAE_DNICUIT, V.IVA_SITUACION, M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_DESHABILITADO, "
            "K.MCC_DESCRIPCION FROM MAESTROCUENTAS M "
            "LEFT OUTER JOIN CODIGOPOSTAL P ON P.CPT_CODIGO = M.MAE_CODIGOPOSTAL "
            "LEFT OUTER JOIN CONDICIONIVA V ON V.IVA_CODIGO = M.MAE_SITUACIONIVA "
            "LEFT OUTER JOIN MAESTROCUENTASCLASIF K ON K.MCC_CODIGO = M.MAE_CLASIFICADOR";
    if (f.diccionario) {
        c.sql +=
            " INNER JOIN DICMAESTROCUENTAS D ON D.DMA_CODIGOUENPROV = M.MAE_CODIGOUEN AND D.DMA_CODIGOPROV = "
            "M.MAE_CODIGO AND ";
        if (f.categoriaDiccionario.empty()) {
            c.sql += "D.DMA_CATEGORIA <> 'Q'";
        } else {
            c.sql += "D.DMA_CATEGORIA = ?";
            c.parametros.emplace_back(f.categoriaDiccionario);
        }
    }
    c.sql += " WHERE 1 = 1";
    auto donde = [&c](const std::string& condicion, db::Params valores = {}) {
        c.sql += " AND " + condicion;
        for (db::Value& v : valores) c.parametros.push_back(std::move(v));
    };
    if (f.uen != 0) donde("M.MAE_CODIGOUEN = ?", {db::Value(f.uen)});
    if (f.codigo != 0) donde("M.MAE_CODIGO = ?", {db::Value(f.codigo)});
    if (!f.cuit.empty()) donde("M.MAE_DNICUIT = ?", {db::Value(f.cuit)});
    if (!f.codigoPostal.empty()) donde("P.CPT_CODIGOOFICIAL = ?", {db::Value(f.codigoPostal)});
    if (f.habilitado == FiltroHabilitado::Deshabilitadas) donde("M.MAE_DESHABILITADO = 1");
    if (f.habilitado == FiltroHabilitado::NoDeshabilitadas) donde("M.MAE_DESHABILITADO = 0");
    if (f.filtrarClasificador) donde("M.MAE_CLASIFICADOR = ?", {db::Value(f.clasificador)});
    if (f.responsable == FiltroResponsable::SinAsignar)
        donde("COALESCE(M.MAE_UENVENDEDOR, 0) = 0 AND COALESCE(M.MAE_CODIGOVENDEDOR, 0) = 0");
    if (f.responsable == FiltroResponsable::Vendedor)
        donde("COALESCE(M.MAE_UENVENDEDOR, 0) = ? AND COALESCE(M.MAE_CODIGOVENDEDOR, 0) = ?",
              {db::Value(f.uenVendedor), db::Value(f.codigoVendedor)});
    if (!f.buscar.empty()) {
        if (f.buscarEnCualquierParte)
            donde(dialecto.likeInsensitive("M.MAE_RAZONSOCIAL"), {db::Value("%" + f.buscar + "%")});
        else
            donde("M.MAE_RAZONSOCIAL >= ?", {db::Value(f.buscar)});
    }
    // By the key columns rather than the key text: the same order for every key that shows, the same
    // on both engines, and the primary key serves it.
    c.sql += f.buscar.empty() ? " ORDER BY M.MAE_CODIGOUEN, M.MAE_CODIGO"
                              : " ORDER BY M.MAE_RAZONSOCIAL, M.MAE_CODIGOUEN, M.MAE_CODIGO";
    return c;
}

std::string TextoResponsable(std::int16_t uen, std::int32_t codigo, const std::string& nombre) {
    const std::string figura = uen < 0 ? "Resp.Cta " + conCeros(uen, 2) : "Vendedor " + conCeros(uen, 3);
    return figura + "/" + conCeros(codigo, 4) + " " + nombre;
}

}  // namespace accounts
