// What a canje's own-farm vouchers need in a company: the internal voucher type "DI" with the canje's
// codes "DCA" (on the sales document "DVEP", so its vouchers get an entry) and "CCA" (no document), the
// "DI" book of each point of sale, the sales document's model at each entry branch, the farm accounts
// 1-300, 1-301 and 2-300, and the chart's layout the lines' typed ledger accounts are written in.
#pragma once

#include "data/Session.h"
#include "platform/db/Connection.h"
#include "tests/support/Filas.h"
#include "treasury/library/Parametros.h"

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace canjestest {

inline void ModelosDistribucion(db::Connection& c, data::Session& s,
                                std::initializer_list<std::int16_t> puntosVenta,
                                std::initializer_list<std::int16_t> sucursalesAsiento) {
    using db::Value;
    c.execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('DI', 'Internos')");
    for (auto [codigo, nombre, documento] :
         {std::tuple{"DCA", "Debitos de Canjes", "DVEP"}, std::tuple{"CCA", "Creditos de Canjes", ""}})
        prueba::fila(c, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "DI"},
                      {"TCC_CODIGO", codigo},
                      {"TCC_DENOMINACION", nombre},
                      {"TCC_CLASEMOV", std::int16_t{1}},
                      {"TCC_DOCCONTABLE", *documento ? Value(documento) : Value()}});
    for (std::int16_t sucursal : puntosVenta)
        c.execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('DI', ?, 'I', ?, 99999999, 1, 0)",
            {Value(sucursal), Value(std::int32_t{sucursal * 1000})});
    for (std::int16_t sucursal : sucursalesAsiento) {
        c.execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (?, 'DVEP', 'Ventas a Explotaciones', 0, 0)",
            {Value(sucursal)});
        std::int16_t secuencia = 0;
        for (auto [columna, clave] : {std::pair{"D", "DEUDORES_POR_VENTAS"}, std::pair{"H", "VENTAS"}})
            prueba::fila(c, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", sucursal},
                          {"CTM_CODIGO", "DVEP"},
                          {"CTM_COLUMNA", columna},
                          {"CTM_NROSECUENCIA", ++secuencia},
                          {"CTM_CLAVELOGICA", clave},
                          {"CTM_TIPOENTRADA", std::int16_t{0}},
                          {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                          {"CTM_CONCONTABLE", std::int32_t{0}}});
    }
    prueba::cuenta(c, 1, 300, "30711111119");
    prueba::cuenta(c, 1, 301, "30711111127");
    prueba::cuenta(c, 2, 300, "30711111135");
    c.execute(
        "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = "
        "2, "
        "PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
    treasury::IECargarParametros(s);
}

}  // namespace canjestest
