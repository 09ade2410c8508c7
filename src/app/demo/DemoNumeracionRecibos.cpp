// The numbering a receipt typed by hand draws when it is saved: each branch's carátula numerator
// (after the stored carátulas), its entry numerator when missing (after its stored entries) and the
// "RC" book going on after the stored receipts of the branch.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

#include <algorithm>
#include <cstdlib>

namespace demo {

namespace {

void numeradorSucursal(db::Connection& c, std::int16_t uen, const char* numerador, const char* ultimo) {
    const std::string sql =
        std::string("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, ?, (") +
        ultimo +
        ") WHERE NOT EXISTS (SELECT 1 FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?)";
    insertar(c, sql.c_str(),
             {db::Value(uen), db::Value(numerador), db::Value(uen), db::Value(uen), db::Value(numerador)});
}

}  // namespace

// Last: after every stored carátula and entry of the company.
void poblarNumeracionRecibos(db::Connection& c) {
    for (std::int16_t uen : {kUenCentral, kUenSucursal}) {
        numeradorSucursal(c, uen, "NUMERADOR_CARATULAS",
                          "SELECT COALESCE(MAX(CAR_CARATULA), 0) FROM IECARATULAS WHERE CAR_SUCURSAL = ?");
        numeradorSucursal(
            c, uen, "NUMERADOR_ASIENTOS",
            "SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?");
        // The stored receipts' numbers are texts of digits.
        db::RecordSet rs = c.query(
            "SELECT CAR_NROEXTERNO FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_TIPCONCTACTE = 'RC'",
            {db::Value(uen)});
        long ultimo = 0;
        for (; !rs.eof(); rs.moveNext())
            if (!rs["CAR_NROEXTERNO"].isNull())
                ultimo = std::max(ultimo, std::atol(rs["CAR_NROEXTERNO"].toText().c_str()));
        c.execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ? WHERE TCO_TIPO = 'RC' AND TCO_SUCURSAL = ? AND "
            "TCO_NUMEROINICIO < ?",
            {db::Value(static_cast<std::int32_t>(ultimo)), db::Value(uen),
             db::Value(static_cast<std::int32_t>(ultimo))});
    }
}

}  // namespace demo
