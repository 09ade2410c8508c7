#pragma once
// The session's globals of the grain library: its own typed copy of the general-parameter row, filled
// by grain::LeerRegistroParametrosGrales (src/grain/library/ParametrosGrales.h). The login's own read of
// that row (the globals of GlobalesLogin and GlobalesEmpresa) is apart and unchanged.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace data {

// One field per PARAMETROSGRALES column the grain library reads, named after it. Booleans are -1/0.
// PAR_ENVIOEMAILCONTRASENIA is a protected setting: it is never shown, logged, written or printed.
struct RegistroParametrosGrales {
    std::int16_t PAR_REGISTRO = 0;
    std::int16_t PAR_CODIGOCABEZAL = 0;
    std::int32_t PAR_IDENTIFICACION = 0;
    db::DateTime PAR_CIERRECTASCTES;
    db::DateTime PAR_CIERRECONTABILIDAD;
    std::string PAR_NUMERAPLANILLASIGUAL;
    std::int16_t PAR_MARCAINTEGRACION = 0;
    std::string PAR_UNIDAD;
    std::int16_t PAR_PROCESOCENTRALIZADO = 0;
    std::string PAR_REGISTROSAGPYA;
    std::string PAR_ROMANEOSCORRELATIVOS;
    std::string PAR_IMPUTACANJECOMPRA;
    std::string PAR_PERCEPCIONIIBBFLETE;
    std::string PAR_ABREVIATURAZIP;
    std::int32_t par_secuenciazip = 0;
    std::string PAR_MODOCABEZALDEFAULT;
    std::int16_t PAR_USADEPOSITOSAJENOS = 0;
    std::int16_t PAR_USAPLANTASAJENAS = 0;
    std::string PAR_IMPRIMETICKETPESADA;
    std::string PAR_IMPRIMEVALEFLETE;
    std::string PAR_CONFIRMAROMANEOS;
    std::string PAR_GENERAVALEFLETE;
    std::string PAR_GENERASERVICIOS;
    std::string PAR_TARAMANUAL;
    std::string PAR_BRUTOMANUAL;
    std::string PAR_DN3789_ARCHIVOS_A_GENERAR;
    std::string PAR_PERMITECAMBIARFECHACBTE;
    std::string PAR_INTEGRASOLOCUENTASPROPIAS;
    std::int16_t PAR_CENTRALOPERATIVA = 0;
    std::int16_t PAR_UENCUENTAEMPRESA = 0;
    std::int32_t PAR_CODIGOCUENTAEMPRESA = 0;
    std::int16_t PAR_CodigoUEN = 0;
    std::int16_t PAR_FiltroUen = 0;
    std::string PAR_DIRECTORIO;
    std::string PAR_ACTUALIZASALDOCEREAL;
    std::int16_t PAR_INHIBEINGRESOSINOFINTRX = 0;
    std::string PAR_INTRX;
    std::string PAR_COTAUTOMATICO;
    std::string PAR_DIRECTORIOCOT;
    std::string PAR_WEBCOT;
    std::int16_t PAR_CAMPANIAACTIVA = 0;
    double PAR_TOLERANCIACONTRATOSVENTA = 0;
    double PAR_TOLERANCIACONTRATOSCOMPRA = 0;
    std::int16_t PAR_CARGAPARAMERMA = 0;
    std::int16_t PAR_TIPOACTIVIDADOPERADORONCCA = 0;
    std::int16_t PAR_UENPLANTAMERMAS = 0;
    std::int16_t PAR_CODIGOPLANTAMERMAS = 0;
    std::int16_t PAR_CODIGOSILOMERMAS = 0;
    std::int16_t PAR_SEESTAPROCESANDORECEPCIONENTRX = 0;
    std::int16_t PAR_MODELOEXPLOTACIONESPROPIAS = 0;
    db::DateTime PAR_FECHAINICIOPENDIENTESINSUMOS;
    std::string PAR_ENVIOEMAILSERVIDORSMTP;
    std::int16_t PAR_ENVIOEMAILPUERTOSMTP = 0;
    std::string PAR_ENVIOEMAILCUENTA;
    std::string PAR_ENVIOEMAILCONTRASENIA;
};

struct GlobalesGranos {
    // The grain library's shared copy: it keeps what the last fill put in it for the whole session.
    RegistroParametrosGrales GLO_RegistroParametrosGrales;
    // True: the grain certification's messages are written as process-report lines instead of boxes.
    bool GLO_ProcesoDesatendido = false;
};

}  // namespace data
