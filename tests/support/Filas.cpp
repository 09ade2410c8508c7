#include "tests/support/Filas.h"

#include "data/ClaveUsuario.h"

namespace prueba {

void fila(db::Connection& c, const std::string& tabla, const Columnas& columnas) {
    std::string nombres, marcas;
    db::Params valores;
    for (const auto& [columna, valor] : columnas) {
        nombres += (nombres.empty() ? "" : ", ") + columna;
        marcas += marcas.empty() ? "?" : ", ?";
        valores.push_back(valor);
    }
    c.execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
}

void uen(db::Connection& c, std::int16_t codigo, const std::string& nombre, int procesoCentralizado) {
    fila(c, "UEN",
         {{"UEN_CODIGO", db::Value(codigo)},
          {"UEN_NOMBRE", db::Value(nombre)},
          {"UEN_PROCESOCENTRALIZADO", db::Value(static_cast<std::int16_t>(procesoCentralizado))}});
}

void parametrosEmpresa(db::Connection& c, const Columnas& columnas) {
    Columnas todas{{"PAR_REGISTRO", db::Value(std::int16_t{1})}};
    todas.insert(todas.end(), columnas.begin(), columnas.end());
    fila(c, "IEPARAMETROS", todas);
}

void opcion(db::Connection& c, std::int16_t uen, std::int32_t codigo, const std::string& valor) {
    fila(c, "PARAMETROSCOMPORTAMIENTO",
         {{"PAR_UEN", db::Value(uen)}, {"PAR_CODIGO", db::Value(codigo)}, {"PAR_VALOR", db::Value(valor)}});
}

void cuenta(db::Connection& c, std::int16_t uen, std::int32_t codigo, const std::string& cuit,
            int deshabilitada) {
    fila(c, "MAESTROCUENTAS",
         {{"MAE_CODIGOUEN", db::Value(uen)},
          {"MAE_CODIGO", db::Value(codigo)},
          {"MAE_RAZONSOCIAL", db::Value("Cuenta " + std::to_string(codigo))},
          {"MAE_DNICUIT", cuit.empty() ? db::Value() : db::Value(cuit)},
          {"MAE_DESHABILITADO", db::Value(static_cast<std::int16_t>(deshabilitada))}});
}

void usuario(db::Connection& c, const std::string& nombre, const std::string& clave,
             const std::string& supervisor, const std::string& defineSeguridad, std::int16_t uen) {
    const data::ClaveGuardada guardada = data::HashearClaves(nombre, clave, 1000);
    fila(c, "SEG_USUARIOS",
         {{"USU_UENUSUARIO", db::Value(uen)},
          {"USU_USUARIO", db::Value(nombre)},
          {"USU_CONTRASENIA", db::Value(guardada.contrasenia)},
          {"USU_CONTRASENIAMAYUSCULAS", db::Value(guardada.mayusculas)},
          {"USU_SUPERVISOR", db::Value(supervisor)},
          {"USU_DEFINESEGURIDAD", db::Value(defineSeguridad)}});
}

}  // namespace prueba
