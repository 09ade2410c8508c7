// The grain tables' catalogues and the procedures made from them (see CatalogosGranos.h).
#include "database/procedures/CatalogosGranos.h"
#include "database/procedures/Procedures.h"

namespace registros {

namespace {

std::size_t indice(const Catalogo& cat, const char* propiedad) {
    for (std::size_t i = 0; i < cat.columnas.size(); ++i)
        if (std::string_view(cat.columnas[i].propiedad) == propiedad) return i;
    throw std::out_of_range(std::string("sin la propiedad ") + propiedad);
}

std::vector<Columna> columnasPesadas() {
    return {{"TipoPesada", "PES_TIPOPESADA", Tipo::Texto, 1, kClave},
            {"TipoOperacion", "PES_TIPOOPERACION", Tipo::Corto},
            {"Fecha", "PES_FECHA", Tipo::Fecha},
            {"UENPESADA", "PES_UENPESADA", Tipo::Corto, 0, kClave},
            {"Pesada", "PES_PESADA", Tipo::Entero, 0, kClave | kSalidaAlta},
            {"Campania", "PES_CAMPANIA", Tipo::Corto},
            {"CARGA", "PES_CARGA", Tipo::Corto},
            {"Operacion", "PES_OPERACION", Tipo::Texto, 1, kClave, Nulo::Ninguno, 0, "OPERASION"},
            {"ORIGENPESADA", "PES_ORIGENPESADA", Tipo::Texto, 1},
            {"TIPOVEHICULO", "PES_TIPOVEHICULO", Tipo::Texto, 1},
            {"CHAPA", "PES_CHAPA", Tipo::Texto, 8},
            {"PROCEDENCIA", "PES_PROCEDENCIA", Tipo::Corto},
            {"DESTINO", "PES_DESTINO", Tipo::Corto},
            {"LUGARENTREGA", "PES_LUGARENTREGA", Tipo::Corto},
            {"FECHATARA", "PES_FECHATARA", Tipo::Fecha},
            {"HORATARA", "PES_HORATARA", Tipo::Hora},
            {"FECHABRUTO", "PES_FECHABRUTO", Tipo::Fecha},
            {"HORABRUTO", "PES_HORABRUTO", Tipo::Hora},
            {"BRUTO", "PES_BRUTO", Tipo::Entero},
            {"TARA", "PES_TARA", Tipo::Entero},
            {"NETO", "PES_NETO", Tipo::Entero},
            {"UENPLANTA", "PES_UENPLANTA", Tipo::Corto},
            {"PLANTA", "PES_PLANTA", Tipo::Corto},
            {"SILO", "PES_SILO", Tipo::Corto},
            {"UENPRODUCTOR", "PES_UENPRODUCTOR", Tipo::Corto},
            {"CODIGOPRODUCTOR", "PES_CODIGOPRODUCTOR", Tipo::Entero},
            {"UENTRANSPORTISTA", "PES_UENTRANSPORTISTA", Tipo::Corto},
            {"CODIGOTRANSPORTISTA", "PES_CODIGOTRANSPORTISTA", Tipo::Entero},
            {"CODIGOCONDUCTOR", "PES_CODIGOCONDUCTOR", Tipo::Entero},
            {"UENCOMPRADOR", "PES_UENCOMPRADOR", Tipo::Corto},
            {"CODIGOCOMPRADOR", "PES_CODIGOCOMPRADOR", Tipo::Entero},
            {"UENCORREDOR", "PES_UENCORREDOR", Tipo::Corto},
            {"CODIGOCORREDOR", "PES_CODIGOCORREDOR", Tipo::Entero},
            {"UENREPRESENTANTE", "PES_UENREPRESENTANTE", Tipo::Corto},
            {"CODIGOREPRESENTANTE", "PES_CODIGOREPRESENTANTE", Tipo::Entero},
            {"TIPOCARTAPORTE", "PES_TIPOCARTAPORTE", Tipo::Texto, 2},
            {"CODIGOCARTAPORTE", "PES_CODIGOCARTAPORTE", Tipo::Texto, 5},
            {"LETRACARTAPORTE", "PES_LETRACARTAPORTE", Tipo::Texto, 1},
            {"SUCUCARTAPORTE", "PES_SUCUCARTAPORTE", Tipo::Corto},
            {"NUMECARTAPORTE", "PES_NUMECARTAPORTE", Tipo::Entero},
            {"UENCONTRATO", "PES_UENCONTRATO", Tipo::Corto},
            {"CONTRATO", "PES_CONTRATO", Tipo::Entero},
            {"FLETE", "PES_FLETE", Tipo::Marca},
            {"HUMEDAD", "PES_HUMEDAD", Tipo::Doble},
            {"ZARANDEO", "PES_ZARANDEO", Tipo::Marca},
            {"ZARANDEOPORC", "PES_ZARANDEOPORC", Tipo::Doble},
            {"FUMIGADA", "PES_FUMIGADA", Tipo::Marca},
            {"VOLATIL", "PES_VOLATIL", Tipo::Doble},
            {"DETALLE", "PES_DETALLE", Tipo::Texto, 80},
            {"PLANILLA", "PES_PLANILLA", Tipo::Entero},
            {"ESTADO", "PES_ESTADO", Tipo::Texto, 1, kEnBaja},
            {"Servicios", "PES_SERVICIOS", Tipo::Entero},
            {"TIPOREMITO", "PES_TIPOREMITO", Tipo::Texto, 2},
            {"CODIGOREMITO", "PES_CODIGOREMITO", Tipo::Texto, 5},
            {"LETRAREMITO", "PES_LETRAREMITO", Tipo::Texto, 1},
            {"SUCURSALREMITO", "PES_SUCURSALREMITO", Tipo::Corto},
            {"NUMEROREMITO", "PES_NUMEROREMITO", Tipo::Entero},
            {"CONVENIOTARIFA", "PES_CONVENIOTARIFA", Tipo::Corto},
            {"KMSASFALTO", "PES_KMSASFALTO", Tipo::Corto},
            {"KMSTIERRA", "PES_KMSTIERRA", Tipo::Corto},
            {"KMSDESTINO", "PES_KMSDESTINO", Tipo::Corto},
            {"CONDICIONCEREAL", "PES_CONDICIONCEREAL", Tipo::Corto},
            {"IMPORTEPESADA", "PES_IMPORTEPESADA", Tipo::Doble},
            {"CONDICIONPAGO", "PES_CONDICIONPAGO", Tipo::Texto, 2, 0, Nulo::Guardado},
            {"OBSERVACIONES", "PES_OBSERVACIONES", Tipo::Variante, 0, 0, Nulo::Guardado},
            {"UENCUENTASERVICIOS", "PES_UENCUENTASERVICIOS", Tipo::Corto},
            {"CODIGOCUENTASERVICIOS", "PES_CODIGOCUENTASERVICIOS", Tipo::Entero},
            {"KILOSPROCEDENCIA", "PES_KILOSPROCEDENCIA", Tipo::Entero},
            {"UENTRASLADO", "PES_UENTRASLADO", Tipo::Corto},
            {"TIPOCERTIFICADO", "PES_TIPOCERTIFICADO", Tipo::Texto, 2},
            {"CODIGOCERTIFICADO", "PES_CODIGOCERTIFICADO", Tipo::Texto, 5},
            {"LETRACERTIFICADO", "PES_LETRACERTIFICADO", Tipo::Texto, 1},
            {"SUCURSALCERTIFICADO", "PES_SUCURSALCERTIFICADO", Tipo::Corto},
            {"NUMEROCERTIFICADO", "PES_NUMEROCERTIFICADO", Tipo::Entero},
            {"RUBROARTICULO", "PES_RUBROARTICULO", Tipo::Texto, 3},
            {"SUBRUBROARTICULO", "PES_SUBRUBROARTICULO", Tipo::Texto, 3},
            {"CODIGOARTICULO", "PES_CODIGOARTICULO", Tipo::Corto},
            {"ESTABLECIMIENTO", "PES_ESTABLECIMIENTO", Tipo::Corto},
            {"LOTE", "PES_LOTE", Tipo::Corto},
            {"BRUTOAUTOMATICO", "PES_BRUTOAUTOMATICO", Tipo::Entero},
            {"TARAAUTOMATICO", "PES_TARAAUTOMATICO", Tipo::Entero},
            {"NETOAUTOMATICO", "PES_NETOAUTOMATICO", Tipo::Entero},
            {"Secuencia", "PES_SECUENCIA", Tipo::Corto},
            {"ADICIONALTIERRA", "PES_ADICIONALTIERRA", Tipo::Doble},
            {"ADICIONALCEREAL", "PES_ADICIONALCEREAL", Tipo::Doble},
            {"TARIFATOTAL", "PES_TARIFATOTAL", Tipo::Doble},
            {"TARIFATIERRA", "PES_TARIFATIERRA", Tipo::Doble},
            {"AFORADO", "PES_AFORADO", Tipo::Marca},
            {"KILOSAFORADO", "PES_KILOSAFORADO", Tipo::Entero},
            {"CAUSAAFORADO", "PES_CAUSAAFORADO", Tipo::Texto, 30},
            {"KMSTIERRAFLETEDESTINO", "PES_KMSTIERRAFLETEDESTINO", Tipo::Corto},
            {"ADICIONALTIERRAFLETEDESTINO", "PES_ADICIONALTIERRAFLETEDESTINO", Tipo::Doble},
            {"ADICIONALCEREALFLETEDESTINO", "PES_ADICIONALCEREALFLETEDESTINO", Tipo::Doble},
            {"TARIFATOTALFLETEDESTINO", "PES_TARIFATOTALFLETEDESTINO", Tipo::Doble},
            {"TARIFATIERRAFLETEDESTINO", "PES_TARIFATIERRAFLETEDESTINO", Tipo::Doble},
            {"CODIGOCONVENIOFLETE", "PES_CODIGOCONVENIOFLETE", Tipo::Corto},
            {"KMSASFALTOFLETE", "PES_KMSASFALTOFLETE", Tipo::Corto},
            {"KMSTIERRAFLETE", "PES_KMSTIERRAFLETE", Tipo::Corto},
            {"ADICIONALTIERRAFLETE", "PES_ADICIONALTIERRAFLETE", Tipo::Doble},
            {"ADICIONALCEREALFLETE", "PES_ADICIONALCEREALFLETE", Tipo::Doble},
            {"TARIFATOTALFLETE", "PES_TARIFATOTALFLETE", Tipo::Doble},
            {"TARIFATIERRAFLETE", "PES_TARIFATIERRAFLETE", Tipo::Doble},
            {"AforadoFlete", "PES_AFORADOFLETE", Tipo::Marca},
            {"KILOSAFORADOFLETE", "PES_KILOSAFORADOFLETE", Tipo::Entero},
            {"CAUSAAFORADOFLETE", "PES_CAUSAAFORADOFLETE", Tipo::Texto, 30},
            {"OBSERVACIONESFLETE", "PES_OBSERVACIONESFLETE", Tipo::Texto, 255},
            {"ORIGENMERCADERIA", "PES_ORIGENMERCADERIA", Tipo::Corto},
            {"MOTIVOENTRADASALIDA", "PES_MOTIVOENTRADASALIDA", Tipo::Corto},
            {"MERMAZARANDEO", "PES_MERMAZARANDEO", Tipo::Entero},
            {"MERMAHUMEDAD", "PES_MERMAHUMEDAD", Tipo::Entero},
            {"MERMAMANIPULEO", "PES_MERMAMANIPULEO", Tipo::Entero},
            {"MERMAVOLATIL", "PES_MERMAVOLATIL", Tipo::Entero},
            {"OTRASMERMAS", "PES_OTRASMERMAS", Tipo::Entero},
            {"DIRECTOFABRICA", "PES_DIRECTOFABRICA", Tipo::Marca},
            {"MEZCLA", "PES_MEZCLA", Tipo::Marca},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 2, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

std::vector<Columna> columnasRomaneosEntrada() {
    return {{"UenRomaneo", "ROE_UENROMANEO", Tipo::Corto, 0, kClave},
            {"NumeroRomaneo", "ROE_NUMEROROMANEO", Tipo::Entero, 0, kClave},
            {"Secuencia", "ROE_SECUENCIA", Tipo::Corto, 0, kClave},
            {"TIPOENTRADA", "ROE_TIPOENTRADA", Tipo::Corto},
            {"Fecha", "ROE_FECHA", Tipo::Fecha},
            {"Campania", "ROE_CAMPANIA", Tipo::Corto},
            {"CARGA", "ROE_CARGA", Tipo::Corto},
            {"ORIGENROMANEO", "ROE_ORIGENROMANEO", Tipo::Texto, 1},
            {"PROCEDENCIA", "ROE_PROCEDENCIA", Tipo::Corto},
            {"KILOSBRUTOORIGEN", "ROE_KILOSBRUTOORIGEN", Tipo::Entero},
            {"KILOSNETOORIGEN", "ROE_KILOSNETOORIGEN", Tipo::Entero},
            {"UENPLANTA", "ROE_UENPLANTA", Tipo::Corto},
            {"PLANTA", "ROE_PLANTA", Tipo::Corto},
            {"SILO", "ROE_SILO", Tipo::Corto},
            {"UENPRODUCTOR", "ROE_UENPRODUCTOR", Tipo::Corto},
            {"CODIGOPRODUCTOR", "ROE_CODIGOPRODUCTOR", Tipo::Entero},
            {"UENTRANSPORTISTA", "ROE_UENTRANSPORTISTA", Tipo::Corto},
            {"CODIGOTRANSPORTISTA", "ROE_CODIGOTRANSPORTISTA", Tipo::Entero},
            {"CODIGOCONDUCTOR", "ROE_CODIGOCONDUCTOR", Tipo::Entero},
            {"TIPOCARTAPORTE", "ROE_TIPOCARTAPORTE", Tipo::Texto, 2},
            {"CODIGOCARTAPORTE", "ROE_CODIGOCARTAPORTE", Tipo::Texto, 5},
            {"LETRACARTAPORTE", "ROE_LETRACARTAPORTE", Tipo::Texto, 1},
            {"SUCUCARTAPORTE", "ROE_SUCUCARTAPORTE", Tipo::Corto},
            {"NUMECARTAPORTE", "ROE_NUMECARTAPORTE", Tipo::Entero},
            {"FLETE", "ROE_FLETE", Tipo::Marca},
            {"HUMEDAD", "ROE_HUMEDAD", Tipo::Doble},
            {"ZARANDEO", "ROE_ZARANDEO", Tipo::Marca},
            {"ZARANDEOPORC", "ROE_ZARANDEOPORC", Tipo::Doble},
            {"FUMIGADA", "ROE_FUMIGADA", Tipo::Marca},
            {"VOLATIL", "ROE_VOLATIL", Tipo::Doble},
            {"UENENTREGA", "ROE_UENENTREGA", Tipo::Corto},
            {"PARITARIAS", "ROE_PARITARIAS", Tipo::Doble},
            {"TARIFASECADO", "ROE_TARIFASECADO", Tipo::Doble},
            {"TARIFAZARANDEO", "ROE_TARIFAZARANDEO", Tipo::Doble},
            {"TARIFAFUMIGADO", "ROE_TARIFAFUMIGADO", Tipo::Doble},
            {"TARIFAEXESO", "ROE_TARIFAEXESO", Tipo::Doble},
            {"TARIFAMEZCLA", "ROE_TARIFAMEZCLA", Tipo::Doble},
            {"PARITARIASSER", "ROE_PARITARIASSER", Tipo::Doble},
            {"TARIFASECADOSER", "ROE_TARIFASECADOSER", Tipo::Doble},
            {"TARIFAZARANDEOSER", "ROE_TARIFAZARANDEOSER", Tipo::Doble},
            {"TARIFAFUMIGADOSER", "ROE_TARIFAFUMIGADOSER", Tipo::Doble},
            {"TARIFAEXESOSER", "ROE_TARIFAEXESOSER", Tipo::Doble},
            {"TARIFAMEZCLASER", "ROE_TARIFAMEZCLASER", Tipo::Doble},
            {"DETALLE", "ROE_DETALLE", Tipo::Texto, 80},
            {"UENTRANSFER", "ROE_UENTRANSFER", Tipo::Corto},
            {"ORDENTRANSFER", "ROE_ORDENTRANSFER", Tipo::Entero},
            {"KILOSBRUTOREMANENTE", "ROE_KILOSBRUTOREMANENTE", Tipo::Entero},
            {"KILOSNETOREMANENTE", "ROE_KILOSNETOREMANENTE", Tipo::Entero},
            {"TIPOFACTURACIONSERVICIOS", "ROE_TIPOFACTURACIONSERVICIOS", Tipo::Texto, 2, 0, Nulo::Guardado},
            {"TIPOCOMPROBANTE", "ROE_TIPOCOMPROBANTE", Tipo::Texto, 2, 0, Nulo::Guardado},
            {"CODIGOCOMPROBANTE", "ROE_CODIGOCOMPROBANTE", Tipo::Texto, 5, 0, Nulo::Guardado},
            {"LETRACOMPROBANTE", "ROE_LETRACOMPROBANTE", Tipo::Texto, 1, 0, Nulo::Guardado},
            {"SUCURSALCOMPROBANTE", "ROE_SUCURSALCOMPROBANTE", Tipo::Corto},
            {"NUMEROCOMPROBANTE", "ROE_NUMEROCOMPROBANTE", Tipo::Entero},
            {"TIPOCERTIFICADO", "ROE_TIPOCERTIFICADO", Tipo::Texto, 2, 0, Nulo::Guardado},
            {"CODIGOCERTIFICADO", "ROE_CODIGOCERTIFICADO", Tipo::Texto, 5, 0, Nulo::Guardado},
            {"LETRACERTIFICADO", "ROE_LETRACERTIFICADO", Tipo::Texto, 1, 0, Nulo::Guardado},
            {"SUCURSALCERTIFICADO", "ROE_SUCURSALCERTIFICADO", Tipo::Corto},
            {"NUMEROCERTIFICADO", "ROE_NUMEROCERTIFICADO", Tipo::Entero},
            {"UENBOLETIN", "ROE_UENBOLETIN", Tipo::Corto},
            {"NUMEROBOLETIN", "ROE_NUMEROBOLETIN", Tipo::Entero},
            {"CODIGOCONVENIO", "ROE_CODIGOCONVENIO", Tipo::Corto},
            {"KMSASFALTO", "ROE_KMSASFALTO", Tipo::Corto},
            {"KMSTIERRA", "ROE_KMSTIERRA", Tipo::Corto},
            {"ADICIONALTIERRA", "ROE_ADICIONALTIERRA", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger},
            {"ADICIONALCEREAL", "ROE_ADICIONALCEREAL", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger},
            {"TARIFATOTALFLETE", "ROE_TARIFATOTALFLETE", Tipo::Doble},
            {"TARIFATIERRAFLETE", "ROE_TARIFATIERRAFLETE", Tipo::Doble},
            {"FLETEDESTINOASFALTO", "ROE_FLETEDESTINOASFALTO", Tipo::Corto},
            {"FLETEDESTINOTIERRA", "ROE_FLETEDESTINOTIERRA", Tipo::Corto},
            {"FLETEDESTINOADTIERRA", "ROE_FLETEDESTINOADTIERRA", Tipo::Doble},
            {"FLETEDESTINOADCEREAL", "ROE_FLETEDESTINOADCEREAL", Tipo::Doble},
            {"FLETEDESTINOTARIFATOTAL", "ROE_FLETEDESTINOTARIFATOTAL", Tipo::Doble},
            {"FLETEDESTINOTARIFATIERRA", "ROE_FLETEDESTINOTARIFATIERRA", Tipo::Doble},
            {"FLETEDESTINOTIPO", "ROE_FLETEDESTINOTIPO", Tipo::Texto, 2, kNoEnviada, Nulo::Guardado},
            {"FLETEDESTINOCODIGO", "ROE_FLETEDESTINOCODIGO", Tipo::Texto, 5, kNoEnviada, Nulo::Guardado},
            {"FLETEDESTINOLETRA", "ROE_FLETEDESTINOLETRA", Tipo::Texto, 1, kNoEnviada, Nulo::Guardado},
            {"FLETEDESTINOSUCURSAL", "ROE_FLETEDESTINOSUCURSAL", Tipo::Corto, 0, kNoEnviada, Nulo::Guardado},
            {"FLETEDESTINONUMERO", "ROE_FLETEDESTINONUMERO", Tipo::Entero, 0, kNoEnviada, Nulo::Guardado},
            {"ESTADO", "ROE_ESTADO", Tipo::Texto, 1},
            {"AFORADO", "ROE_AFORADO", Tipo::Marca},
            {"KILOSAFORADO", "ROE_KILOSAFORADO", Tipo::Entero},
            {"CAUSAAFORADO", "ROE_CAUSAAFORADO", Tipo::Texto, 30},
            {"CONDICIONCEREAL", "ROE_CONDICIONCEREAL", Tipo::Corto},
            {"DIRECTOFABRICA", "ROE_DIRECTOFABRICA", Tipo::Marca},
            {"UENPARITARIAS", "ROE_UENPARITARIAS", Tipo::Corto},
            {"UENSECADA", "ROE_UENSECADA", Tipo::Corto},
            {"UENFUMIGADA", "ROE_UENFUMIGADA", Tipo::Corto},
            {"UENZARANDEO", "ROE_UENZARANDEO", Tipo::Corto},
            {"UENMEZCLA", "ROE_UENMEZCLA", Tipo::Corto},
            {"KILOSSERVICIOS", "ROE_KILOSSERVICIOS", Tipo::Entero},
            {"UENREPRESENTANTE", "ROE_UENREPRESENTANTE", Tipo::Corto},
            {"CODIGOREPRESENTANTE", "ROE_CODIGOREPRESENTANTE", Tipo::Entero},
            {"UENCONTRATO", "ROE_UENCONTRATO", Tipo::Corto},
            {"CONTRATO", "ROE_CONTRATO", Tipo::Entero},
            {"UENRECIBE", "ROE_UENRECIBE", Tipo::Corto, 0, kSinModi},
            {"CODIGORECIBE", "ROE_CODIGORECIBE", Tipo::Entero, 0, kSinModi},
            {"SECUENCIARECIBE", "ROE_SECUENCIARECIBE", Tipo::Corto, 0, kSinModi},
            {"NUMEROCAMPO", "ROE_NUMEROCAMPO", Tipo::Corto},
            {"UENCUENTASERVICIOS", "ROE_UENCUENTASERVICIOS", Tipo::Corto},
            {"CODIGOCUENTASERVICIOS", "ROE_CODIGOCUENTASERVICIOS", Tipo::Entero},
            {"UENFLETE", "ROE_UENFLETE", Tipo::Corto},
            {"KILOSPROCEDENCIA", "ROE_KILOSPROCEDENCIA", Tipo::Entero},
            {"MERMAZARANDEOORIGEN", "ROE_MERMAZARANDEOORIGEN", Tipo::Entero},
            {"MERMAHUMEDADORIGEN", "ROE_MERMAHUMEDADORIGEN", Tipo::Entero},
            {"MERMAMANIPULEOORIGEN", "ROE_MERMAMANIPULEOORIGEN", Tipo::Entero},
            {"MERMAVOLATILORIGEN", "ROE_MERMAVOLATILORIGEN", Tipo::Entero},
            {"MERMAZARANDEOREMANENTE", "ROE_MERMAZARANDEOREMANENTE", Tipo::Entero},
            {"MERMAHUMEDADREMANENTE", "ROE_MERMAHUMEDADREMANENTE", Tipo::Entero},
            {"MERMAMANIPULEOREMANENTE", "ROE_MERMAMANIPULEOREMANENTE", Tipo::Entero},
            {"MERMAVOLATILREMANENTE", "ROE_MERMAVOLATILREMANENTE", Tipo::Entero},
            {"UENTRASLADO", "ROE_UENTRASLADO", Tipo::Corto},
            {"TIPOREMITOCARGA", "ROE_TIPOREMITOCARGA", Tipo::Texto, 2},
            {"CODIGOREMITOCARGA", "ROE_CODIGOREMITOCARGA", Tipo::Texto, 5},
            {"LETRAREMITOCARGA", "ROE_LETRAREMITOCARGA", Tipo::Texto, 1},
            {"SUCURSALREMITOCARGA", "ROE_SUCURSALREMITOCARGA", Tipo::Corto},
            {"NUMEROREMITOCARGA", "ROE_NUMEROREMITOCARGA", Tipo::Entero},
            {"FECHATARA", "ROE_FECHATARA", Tipo::Fecha},
            {"HORATARA", "ROE_HORATARA", Tipo::Hora},
            {"TARA", "ROE_TARA", Tipo::Entero},
            {"FECHABRUTO", "ROE_FECHABRUTO", Tipo::Fecha},
            {"HORABRUTO", "ROE_HORABRUTO", Tipo::Hora},
            {"BRUTO", "ROE_BRUTO", Tipo::Entero},
            {"MONEDASERVICIOS", "ROE_MONEDASERVICIOS", Tipo::Entero},
            {"ORIGENMERCADERIA", "ROE_ORIGENMERCADERIA", Tipo::Corto},
            {"MOTIVOENTRADA", "ROE_MOTIVOENTRADA", Tipo::Corto},
            {"OTRASMERMASORIGEN", "ROE_OTRASMERMASORIGEN", Tipo::Entero},
            {"OTRASMERMASREMANENTE", "ROE_OTRASMERMASREMANENTE", Tipo::Entero},
            {"TARIFAALMACENAJE", "ROE_TARIFAALMACENAJE", Tipo::Doble},
            {"TARIFAALMACENAJESER", "ROE_TARIFAALMACENAJESER", Tipo::Doble},
            {"UENALMACENAJE", "ROE_UENALMACENAJE", Tipo::Corto},
            {"CONVENIOFLETECORTO", "ROE_CONVENIOFLETECORTO", Tipo::Corto},
            {"CONVENIOFLETELARGO", "ROE_CONVENIOFLETELARGO", Tipo::Corto},
            {"MEZCLA", "ROE_MEZCLA", Tipo::Marca},
            {"ESTABLECIMIENTO", "ROE_ESTABLECIMIENTO", Tipo::Corto},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

std::vector<Columna> columnasRomaneosSalida() {
    return {{"UenRomaneo", "SAL_UENROMANEO", Tipo::Corto, 0, kClave},
            {"NumeroRomaneo", "SAL_NUMEROROMANEO", Tipo::Entero, 0, kClave},
            {"Fecha", "SAL_FECHA", Tipo::Fecha},
            {"Campania", "SAL_CAMPANIA", Tipo::Corto},
            {"CARGA", "SAL_CARGA", Tipo::Corto},
            {"ORIGENROMANEO", "SAL_ORIGENROMANEO", Tipo::Texto, 1},
            {"TIPOSALIDA", "SAL_TIPOSALIDA", Tipo::Corto},
            {"UENPRODUCTOR", "SAL_UENPRODUCTOR", Tipo::Corto},
            {"CODIGOPRODUCTOR", "SAL_CODIGOPRODUCTOR", Tipo::Entero},
            {"UENRETIRA", "SAL_UENRETIRA", Tipo::Corto},
            {"DESTINO", "SAL_DESTINO", Tipo::Corto},
            {"LUGARENTREGA", "SAL_LUGARENTREGA", Tipo::Corto},
            {"KILOSNETOSALIDA", "SAL_KILOSNETOSALIDA", Tipo::Entero},
            {"KILOSNETODESCARGA", "SAL_KILOSNETODESCARGA", Tipo::Entero},
            {"FECHADESCARGA", "SAL_FECHADESCARGA", Tipo::Fecha},
            {"UENPLANTA", "SAL_UENPLANTA", Tipo::Corto},
            {"PLANTA", "SAL_PLANTA", Tipo::Corto},
            {"SILO", "SAL_SILO", Tipo::Corto},
            {"UENCORREDOR", "SAL_UENCORREDOR", Tipo::Corto},
            {"CODIGOCORREDOR", "SAL_CODIGOCORREDOR", Tipo::Entero},
            {"UENREPRESENTANTE", "SAL_UENREPRESENTANTE", Tipo::Corto},
            {"CODIGOREPRESENTANTE", "SAL_CODIGOREPRESENTANTE", Tipo::Entero},
            {"UENTRANSPORTISTA", "SAL_UENTRANSPORTISTA", Tipo::Corto},
            {"CODIGOTRANSPORTISTA", "SAL_CODIGOTRANSPORTISTA", Tipo::Entero},
            {"CODIGOCONDUCTOR", "SAL_CODIGOCONDUCTOR", Tipo::Entero},
            {"TIPOCARTAPORTE", "SAL_TIPOCARTAPORTE", Tipo::Texto, 2},
            {"CODIGOCARTAPORTE", "SAL_CODIGOCARTAPORTE", Tipo::Texto, 5},
            {"LETRACARTAPORTE", "SAL_LETRACARTAPORTE", Tipo::Texto, 1},
            {"SUCUCARTAPORTE", "SAL_SUCUCARTAPORTE", Tipo::Corto},
            {"NUMECARTAPORTE", "SAL_NUMECARTAPORTE", Tipo::Entero},
            {"FLETE", "SAL_FLETE", Tipo::Marca},
            {"HUMEDADSALIDA", "SAL_HUMEDADSALIDA", Tipo::Doble},
            {"CALIDADSALIDA", "SAL_CALIDADSALIDA", Tipo::Corto},
            {"DETALLE", "SAL_DETALLE", Tipo::Texto, 80},
            {"UENCONTRATO", "SAL_UENCONTRATO", Tipo::Corto},
            {"NUMEROCONTRATO", "SAL_NUMEROCONTRATO", Tipo::Entero},
            {"CODIGOCONVENIO", "SAL_CODIGOCONVENIO", Tipo::Corto},
            {"KMSASFALTO", "SAL_KMSASFALTO", Tipo::Corto},
            {"KMSTIERRA", "SAL_KMSTIERRA", Tipo::Corto},
            {"ADICIONALTIERRA", "SAL_ADICIONALTIERRA", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger},
            {"ADICIONALCEREAL", "SAL_ADICIONALCEREAL", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger},
            {"HUMEDADDESCARGA", "SAL_HUMEDADDESCARGA", Tipo::Doble},
            {"CALIDADDESCARGA", "SAL_CALIDADDESCARGA", Tipo::Corto},
            {"TARIFATOTALFLETE", "SAL_TARIFATOTALFLETE", Tipo::Doble},
            {"TARIFATIERRAFLETE", "SAL_TARIFATIERRAFLETE", Tipo::Doble},
            {"ESTADO", "SAL_ESTADO", Tipo::Texto, 1},
            {"AFORADO", "SAL_AFORADO", Tipo::Marca},
            {"KILOSAFORADO", "SAL_KILOSAFORADO", Tipo::Entero},
            {"CAUSAAFORADO", "SAL_CAUSAAFORADO", Tipo::Texto, 30},
            {"UENFLETE", "SAL_UENFLETE", Tipo::Corto},
            {"ZARANDEOSALIDA", "SAL_ZARANDEOSALIDA", Tipo::Marca},
            {"ZARANDEOPORCSALIDA", "SAL_ZARANDEOPORCSALIDA", Tipo::Doble},
            {"FUMIGADASALIDA", "SAL_FUMIGADASALIDA", Tipo::Marca},
            {"VOLATILSALIDA", "SAL_VOLATILSALIDA", Tipo::Doble},
            {"MERMAZARANDEOSALIDA", "SAL_MERMAZARANDEOSALIDA", Tipo::Entero},
            {"MERMAHUMEDADSALIDA", "SAL_MERMAHUMEDADSALIDA", Tipo::Entero},
            {"MERMAMANIPULEOSALIDA", "SAL_MERMAMANIPULEOSALIDA", Tipo::Entero},
            {"MERMAVOLATILSALIDA", "SAL_MERMAVOLATILSALIDA", Tipo::Entero},
            {"ZARANDEODESCARGA", "SAL_ZARANDEODESCARGA", Tipo::Marca},
            {"ZARANDEOPORCDESCARGA", "SAL_ZARANDEOPORCDESCARGA", Tipo::Doble},
            {"FUMIGADADESCARGA", "SAL_FUMIGADADESCARGA", Tipo::Marca},
            {"VOLATILDESCARGA", "SAL_VOLATILDESCARGA", Tipo::Doble},
            {"MERMAZARANDEODESCARGA", "SAL_MERMAZARANDEODESCARGA", Tipo::Entero},
            {"MERMAHUMEDADDESCARGA", "SAL_MERMAHUMEDADDESCARGA", Tipo::Entero},
            {"MERMAMANIPULEODESCARGA", "SAL_MERMAMANIPULEODESCARGA", Tipo::Entero},
            {"MERMAVOLATILDESCARGA", "SAL_MERMAVOLATILDESCARGA", Tipo::Entero},
            {"UENTRASLADO", "SAL_UENTRASLADO", Tipo::Corto},
            {"TIPOCERTIFICADO", "SAL_TIPOCERTIFICADO", Tipo::Texto, 2},
            {"CODIGOCERTIFICADO", "SAL_CODIGOCERTIFICADO", Tipo::Texto, 5},
            {"LETRACERTIFICADO", "SAL_LETRACERTIFICADO", Tipo::Texto, 1},
            {"SUCURSALCERTIFICADO", "SAL_SUCURSALCERTIFICADO", Tipo::Corto},
            {"NUMEROCERTIFICADO", "SAL_NUMEROCERTIFICADO", Tipo::Entero},
            {"TIPOREMITOCARGA", "SAL_TIPOREMITOCARGA", Tipo::Texto, 2},
            {"CODIGOREMITOCARGA", "SAL_CODIGOREMITOCARGA", Tipo::Texto, 5},
            {"LETRAREMITOCARGA", "SAL_LETRAREMITOCARGA", Tipo::Texto, 1},
            {"SUCURSALREMITOCARGA", "SAL_SUCURSALREMITOCARGA", Tipo::Corto},
            {"NUMEROREMITOCARGA", "SAL_NUMEROREMITOCARGA", Tipo::Entero},
            {"FECHATARA", "SAL_FECHATARA", Tipo::Fecha},
            {"HORATARA", "SAL_HORATARA", Tipo::Hora},
            {"TARA", "SAL_TARA", Tipo::Entero},
            {"FECHABRUTO", "SAL_FECHABRUTO", Tipo::Fecha},
            {"HORABRUTO", "SAL_HORABRUTO", Tipo::Hora},
            {"BRUTO", "SAL_BRUTO", Tipo::Entero},
            {"TIPOC1116RT", "SAL_TIPOC1116RT", Tipo::Texto, 2},
            {"CODIGOC1116RT", "SAL_CODIGOC1116RT", Tipo::Texto, 5},
            {"LETRAC1116RT", "SAL_LETRAC1116RT", Tipo::Texto, 1},
            {"SUCUC1116RT", "SAL_SUCUC1116RT", Tipo::Corto},
            {"NUMEC1116RT", "SAL_NUMEC1116RT", Tipo::Entero},
            {"Secuencia", "SAL_SECUENCIA", Tipo::Corto, 0, kClave},
            {"SECUENCIARECIBE", "SAL_SECUENCIARECIBE", Tipo::Corto},
            {"ORIGENMERCADERIA", "SAL_ORIGENMERCADERIA", Tipo::Corto},
            {"MOTIVOSALIDA", "SAL_MOTIVOSALIDA", Tipo::Corto},
            {"OTRASMERMASSALIDA", "SAL_OTRASMERMASSALIDA", Tipo::Entero},
            {"OTRASMERMASDESCARGA", "SAL_OTRASMERMASDESCARGA", Tipo::Entero},
            {"KILOSNETOSALIDAORIGINAL", "SAL_KILOSNETOSALIDAORIGINAL", Tipo::Entero},
            {"MERMAZARANDEOSALIDAORIGINAL", "SAL_MERMAZARANDEOSALIDAORIGINAL", Tipo::Entero},
            {"MERMAHUMEDADSALIDAORIGINAL", "SAL_MERMAHUMEDADSALIDAORIGINAL", Tipo::Entero},
            {"MERMAMANIPULEOSALIDAORIGINAL", "SAL_MERMAMANIPULEOSALIDAORIGINAL", Tipo::Entero},
            {"MERMAVOLATILSALIDAORIGINAL", "SAL_MERMAVOLATILSALIDAORIGINAL", Tipo::Entero},
            {"OTRASMERMASSALIDAORIGINAL", "SAL_OTRASMERMASSALIDAORIGINAL", Tipo::Entero},
            {"KILOSNETODESCARGAORIGINAL", "SAL_KILOSNETODESCARGAORIGINAL", Tipo::Entero},
            {"MERMAZARANDEODESCARGAORIGINAL", "SAL_MERMAZARANDEODESCARGAORIGINAL", Tipo::Entero},
            {"MERMAHUMEDADDESCARGAORIGINAL", "SAL_MERMAHUMEDADDESCARGAORIGINAL", Tipo::Entero},
            {"MERMAMANIPULEODESCARGAORIGINAL", "SAL_MERMAMANIPULEODESCARGAORIGINAL", Tipo::Entero},
            {"MERMAVOLATILDESCARGAORIGINAL", "SAL_MERMAVOLATILDESCARGAORIGINAL", Tipo::Entero},
            {"OTRASMERMASDESCARGAORIGINAL", "SAL_OTRASMERMASDESCARGAORIGINAL", Tipo::Entero},
            {"DIRECTOFABRICA", "SAL_DIRECTOFABRICA", Tipo::Marca},
            {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, 0, Nulo::Ninguno, 0, "OPERACION"},
            {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi, Nulo::Ninguno, 0,
             "IDENTIFICACION"},
            {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "SUCURSAL"}};
}

// Our insert of a weighing given number 0 draws it from the numbering; the procedure gives back the
// number it stored.
void numerarPesada(db::Connection& cn, db::Params& valores) {
    const Catalogo& cat = CatalogoPesadas();
    db::Value& pesada = valores[indice(cat, "Pesada")];
    if (!pesada.isNull() && pesada.toInt32() != 0) return;
    pesada = db::Value(SiguienteNumeroPesada(cn, valores[indice(cat, "TipoPesada")].toText(),
                                             valores[indice(cat, "Operacion")].toText(),
                                             valores[indice(cat, "UENPESADA")].toInt16()));
}

}  // namespace

const Catalogo& CatalogoPesadas() {
    static const Catalogo cat = [] {
        Catalogo c{.clase = "CLS_Pesadas",
                   .registro = "Pesadas",
                   .tabla = "PESADAS",
                   .columnas = columnasPesadas(),
                   .alta = "Alta_Pesadas",
                   .modi = "Modi_Pesadas",
                   .baja = "Baja_Pesadas",
                   .metodoAlta = "Alta_Pesada",
                   .metodoModi = "Modi_Pesada",
                   .metodoBaja = "Baja_Pesada",
                   .clave = {"TipoPesada", "Operacion", "UENPESADA", "Pesada"},
                   .mensajeLectura = "No se Puede Leer el Registro de Pesadas Seleccionado",
                   .nombreEscritura = "Pesada",
                   .accionAlta = "Grabar",
                   .lecturaConError = true,
                   .retornoBaja = true,
                   .antesDeAlta = numerarPesada};
        // KMSTIERRAFLETEDESTINO is read right after Secuencia.
        c.ordenCopia =
            OrdenCopia(c.columnas.size(), indice(c, "Secuencia"), {indice(c, "KMSTIERRAFLETEDESTINO")});
        return c;
    }();
    return cat;
}

const Catalogo& CatalogoRomaneosEntrada() {
    static const Catalogo cat{
        .clase = "CLS_RomaneosEntrada",
        .registro = "RomaneoEntrada",
        .tabla = "ROMANEOSENTRADA",
        .columnas = columnasRomaneosEntrada(),
        .alta = "Alta_RomaneosEntrada",
        .modi = "Modi_RomaneosEntrada",
        .baja = "Baja_RomaneosEntrada",
        .metodoAlta = "Alta_RomaneoEntrada",
        .metodoModi = "Modi_RomaneoEntrada",
        .metodoBaja = "Baja_RomaneoEntrada",
        .clave = {"UenRomaneo", "NumeroRomaneo", "Secuencia"},
        .mensajeLectura = "No se Puede Leer el Registro de ROMANEOSENTRADA Seleccionado",
        .nombreEscritura = "ROMANEOSENTRADA",
        .retornoBaja = true};
    return cat;
}

const Catalogo& CatalogoRomaneosSalida() {
    static const Catalogo cat = [] {
        Catalogo c{.clase = "CLS_RomaneosSalida",
                   .registro = "RomaneoSalida",
                   .tabla = "ROMANEOSSALIDA",
                   .columnas = columnasRomaneosSalida(),
                   .alta = "Alta_RomaneosSalida",
                   .modi = "Modi_RomaneosSalida",
                   .baja = "Baja_RomaneosSalida",
                   .metodoAlta = "Alta_RomaneoSalida",
                   .metodoModi = "Modi_RomaneoSalida",
                   .metodoBaja = "Baja_RomaneoSalida",
                   .clave = {"UenRomaneo", "NumeroRomaneo", "Secuencia"},
                   .mensajeLectura = "No se Puede Leer el Registro de ROMANEOSSALIDA Seleccionado",
                   .nombreEscritura = "ROMANEOSSALIDA",
                   .retornoBaja = true};
        // SAL_SECUENCIA and SAL_TIPOSALIDA are read right after SAL_NUMEROROMANEO.
        c.ordenCopia = OrdenCopia(c.columnas.size(), indice(c, "NumeroRomaneo"),
                                  {indice(c, "Secuencia"), indice(c, "TIPOSALIDA")});
        return c;
    }();
    return cat;
}

std::int32_t SiguienteNumeroPesada(db::Connection& cn, const std::string& tipo, const std::string& operacion,
                                   std::int16_t uen) {
    const db::Params clave{db::Value(tipo), db::Value(operacion), db::Value(uen)};
    if (cn.execute(
            "UPDATE PESADASNUMERACION SET PNU_ULTIMONUMERO = PNU_ULTIMONUMERO + 1 WHERE PNU_TIPOPESADA = ? "
            "AND PNU_OPERACION = ? AND PNU_UEN = ?",
            clave) == 0) {
        // The first number of this counter follows the weighings, and for the own ones the weigh tickets
        // of that direction, already stored.
        std::int32_t ultimo =
            cn.scalar(
                  "SELECT COALESCE(MAX(PES_PESADA), 0) FROM PESADAS WHERE PES_TIPOPESADA = ? AND "
                  "PES_OPERACION = ? AND PES_UENPESADA = ?",
                  clave)
                .toInt32();
        if (tipo == "P" && (operacion == "E" || operacion == "S")) {
            const std::string sql =
                operacion == "E" ? "SELECT COALESCE(MAX(ROE_NUMEROROMANEO), 0) FROM ROMANEOSENTRADA WHERE "
                                   "ROE_UENROMANEO = ?"
                                 : "SELECT COALESCE(MAX(SAL_NUMEROROMANEO), 0) FROM ROMANEOSSALIDA WHERE "
                                   "SAL_UENROMANEO = ?";
            ultimo = std::max(ultimo, cn.scalar(sql, {db::Value(uen)}).toInt32());
        }
        cn.execute(
            "INSERT INTO PESADASNUMERACION (PNU_TIPOPESADA, PNU_OPERACION, PNU_UEN, PNU_ULTIMONUMERO) "
            "VALUES (?, ?, ?, ?)",
            {db::Value(tipo), db::Value(operacion), db::Value(uen), db::Value(ultimo + 1)});
    }
    return cn
        .scalar(
            "SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_TIPOPESADA = ? AND PNU_OPERACION = "
            "? AND PNU_UEN = ?",
            clave)
        .toInt32();
}

namespace {

const Registracion kPesadas{CatalogoPesadas()};
const Registracion kRomaneosEntrada{CatalogoRomaneosEntrada()};
const Registracion kRomaneosSalida{CatalogoRomaneosSalida()};

// The second delete of the incoming tickets: a ticket that was transferred goes the same way.
const bool kBajaTransferido = [] {
    RegistrarBaja(db::Catalogue::global(), CatalogoRomaneosEntrada(), "Baja_RomaneosEntradaTransf");
    return true;
}();

const db::Registration kNumeroPesada{
    {"GETS_NUMEROPESADA",
     {{"TIPOPESADA", db::adVarChar},
      {"@OPERACION", db::adVarChar},
      {"SUCURSALCOMPROBANTE", db::adInteger},
      {"NUMEROCOMPROBANTE", db::adInteger, db::Direction::InputOutput}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         c.setOutput(3, db::Value(SiguienteNumeroPesada(c.connection(), c.arg(0).toText(), c.arg(1).toText(),
                                                        c.arg(2).toInt16())));
     }}};

}  // namespace

}  // namespace registros
