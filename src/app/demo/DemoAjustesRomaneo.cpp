// The toll processing of the demo: soybean meal that the Cooperativa Agrícola La Unión (supplier "PT"
// of category 'Y') makes of the company's soybeans, so that a remito "RP" of the meal writes the weigh
// tickets that move the soybeans and their AFIP adjustments.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The article "HS" 1 "HARINA DE SOJA" sold by the kilo, in the dictionary of supplier 1-1003 "PT" and
// made of grain 1 (SOJA); the plant 1 of the head office; sequences 4 (customers without farms of
// their own) and 5 (with them): the soybeans enter the plant for the customer (step 1, "E") and leave
// it as the meal delivered (step 2, "S"), both tickets queued as adjustments. After
// poblarRenglonesFacturacion and poblarMovimientosGranos (the grains).
void poblarAjustesRomaneo(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
             "ART_IMPUTACIONVENTA, ART_UNIDAD, ART_TASAIVA, ART_PRECIOVENTA, ART_MONEDA, ART_TIPOINSUMO) "
             "VALUES ('HS', 'HS', 1, 'HARINA DE SOJA', ?, 1, 1, 350, 1, 'A')",
             {db::Value("00004000010000100004000010000000000")});
    insertar(c,
             "INSERT INTO DICMAESTROCUENTAS (DMA_CODIGOPROVEEDOR, DMA_CODIGOUENPROV, DMA_CODIGOPROV, "
             "DMA_CATEGORIA) VALUES ('PT', ?, 1003, 'Y')",
             {uen});
    insertar(c,
             "INSERT INTO DICARTICULOS (DAR_CODIGOUENPROV, DAR_CODIGOPROV, DAR_CODIGOPROVEEDOR, DAR_RUBRO, "
             "DAR_SUBRUBRO, DAR_ARTICULO) VALUES (?, 1003, 'PT', 'HS', 'HS', 1)",
             {uen});
    insertar(
        c,
        "INSERT INTO OOPPDICCIONARIO (OOPP_DIC_RUBRO, OOPP_DIC_SUBRUBRO, OOPP_DIC_ARTICULO, OOPP_DIC_CARGA, "
        "OOPP_DIC_CEREALENARCHIVO, TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL) VALUES ('HS', 'HS', 1, "
        "1, 'SOJA', 'A', 0, ?)",
        {uen});
    insertar(c,
             "INSERT INTO PLANTAS (PTA_CODIGOUEN, PTA_CODIGO, PTA_DESCRIPCION) SELECT ?, 1, 'Planta Central' "
             "WHERE NOT EXISTS (SELECT 1 FROM PLANTAS WHERE PTA_CODIGOUEN = ? AND PTA_CODIGO = 1)",
             {uen, uen});
    for (std::int32_t codigo : {4, 5})
        for (const auto& [paso, operacion] : {std::pair{1, "E"}, std::pair{2, "S"}}) {
            insertar(
                c,
                "INSERT INTO OOPPSECUENCIAROMANEOS (OOPP_SER_CODIGO, OOPP_SER_SECUENCIA, OOPP_SER_OPERACION, "
                "OOPP_SER_TIPOOPERACION, OOPP_SER_EXIGECUENTACLIENTE, OOPP_SER_GENERAAJUSTE, TRA_OPERACION, "
                "TRA_SUCURSAL) VALUES (?, ?, ?, 1, 'S', 'S', 'A', ?)",
                {db::Value(codigo), db::Value(paso), db::Value(operacion), uen});
            insertar(
                c,
                "INSERT INTO OOPPSECUENCIACEREALPLANTA (OOPP_SCP_CODIGO, OOPP_SCP_SECUENCIA, OOPP_SCP_CARGA, "
                "OOPP_SCP_UENPLANTA, OOPP_SCP_PLANTA, OOPP_SCP_SILO, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, "
                "?, 1, ?, 1, 1, 'A', ?)",
                {db::Value(codigo), db::Value(paso), uen, uen});
        }
}

}  // namespace demo
