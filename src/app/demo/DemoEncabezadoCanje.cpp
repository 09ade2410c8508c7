// What a new canje's header checks on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The canje codes are the accounting entity's, as a canje's code must be: CB-CJ, and CB-CANJE ("Canje
// General", one copy, on the document "CANJE" of each branch, with CB-CJ's model lines and values),
// which asks the permission "CANJE_GENERAL", granted to the demo's users from level 1. The demo user's
// operator (the supervisor) has one cash desk. After poblarContabilidadCanje and poblarValoresCanje.
void poblarEncabezadoCanje(db::Connection& c) {
    codigoComprobante(c, CodigoDemo{"CB", "CANJE", "X", "Canje General", 16, "H", "CANJE"});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = (SELECT PAR_ENT_CONTABILIDAD FROM IEPARAMETROS "
             "WHERE PAR_REGISTRO = 1) WHERE TCC_TIPO = 'CB' AND TCC_CODIGO IN ('CJ', 'CANJE')",
             {});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
            "('CB', 'CANJE', ?, 'CANJE')",
            {db::Value(uen)});
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGOCTA (CCT_TIPO, CCT_CODIGO, CCT_SUCURSAL, CCT_NROSECUENCIA, "
        "CCT_AFECTACION, CCT_CUENTAFISICA, CCT_TIPOUSO) SELECT CCT_TIPO, 'CANJE', CCT_SUCURSAL, "
        "CCT_NROSECUENCIA, CCT_AFECTACION, CCT_CUENTAFISICA, CCT_TIPOUSO FROM IETCOMPROBTCODIGOCTA WHERE "
        "CCT_TIPO = 'CB' AND CCT_CODIGO = 'CJ'",
        {});
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) SELECT "
        "CCV_TIPO, 'CANJE', CCV_TABLAVALORES, CCV_CLASEVALOR FROM IETCOMPROBTCODIGOVAL WHERE CCV_TIPO = 'CB' "
        "AND CCV_CODIGO = 'CJ'",
        {});
    insertar(c,
             "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
             "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
             "VALUES ('Orvanel', 'IEMFRMCanjes', 'CANJE_GENERAL', 0, 'Canje General', 0, 1, 0)",
             {});
}

}  // namespace demo
