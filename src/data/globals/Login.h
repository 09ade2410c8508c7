#pragma once
// The session's globals of the login and the session parameters: Sistema.ini, the company database
// and its records, the user, the general parameters and the company's data.
#include "data/CLS_SQLADO.h"
#include "data/config/SistemaIni.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// `DatosEmpresaUen` (GLO_MiEmpresa): the company and the own UEN's location.
struct DatosEmpresaUen {
    std::string Nombre;
    std::string Cuit;
    std::int16_t SituacionIva = 0;
    std::int16_t CodigoPostal = 0;
    std::string CodigoPostalOficial;
    std::string CodigoTelediscado;
    std::int16_t CodigoLocalidadOncca = 0;
    std::string LocalidadOncca;
    std::int16_t CodigoPartidoOncca = 0;
    std::string PartidoOncca;
    std::int16_t CodigoPais = 0;
    std::string Pais;
    std::int16_t CodigoProvincia = 0;
    std::string Provincia;
    std::int16_t CodigoFiscalProvincia = 0;
    std::string CodigoSagpyaProvincia;
    std::int16_t Codigo3789Provincia = 0;
    std::string CodigoFederacionProvincia;
    std::string CodigoRentasProvincia;
};
// One row of GLO_Fechas, by position in FEH_CODIGO order: entry (1, k) and entry (2, k).
struct FechaSesion {
    db::Value FEH_FECHA;
    db::Value FEH_SIGUEFECHASERVER;
};

struct GlobalesLogin {
    config::ConfiguracionIni Ini;    // Sistema.ini, as Cargar_INIs read it at the company choice
    std::string GLO_PathBaseInicio;  // [PATHS] datos: the start-up database
    std::string GLO_BaseSql, GLO_UserSQL, GLO_Servidor, GLO_ServidorHost;
    std::string GLO_Pass;         // the company database password: never shown or logged
    std::string GLO_Producto;     // "C", "T" or "G"
    db::RecordSet GLO_RsEmpresa;  // IEEMPRESA
    db::RecordSet GLO_RsParametrosLiquidacion;
    std::string GLO_PathWSFE, GLO_PathWSLPG, GLO_PathWSLSG, GLO_PathWSCG, GLO_PathWSCTG;
    db::DateTime GLO_FechaAuxiliar;
    std::vector<FechaSesion> GLO_Fechas;
    std::string GLO_TipoUenProceso;  // "C" central, "S" branch
    std::int16_t GLO_FiltroUen = 0;
    std::int16_t GLO_UenPreseleccionada = 0;
    std::string GLO_CuitEmpresa;
    bool GLO_EsSupervisor = false;
    std::string GLO_Supervisor;
    std::string GLO_DefineSeguridad = "N";
    bool GLO_UsuarioDefineSeguridad = false;
    std::int16_t GLO_OperadorGrupo = 0, GLO_OperadorCodigo = 0;
    std::string GLO_PathReportesUen;
    std::int16_t GLO_NivelUsuario = 0;
    std::int16_t GLO_UenVendedor = 0;
    std::int32_t GLO_CodigoVendedor = 0;
    std::string GLO_Modo;
    // General parameters (CargarParametrosGrales)
    std::string GLO_Unidad;  // "C" = central installation
    std::int16_t GLO_CentralOperativa = 0;
    std::int16_t GLO_CodigoCabezal = 0;
    bool GLO_ProcesoCentralizado = false;
    std::string GLO_ImputaCanjeCompra, GLO_PercepcionIIBBFlete, GLO_ModoCabezalDefault;
    bool GLO_UsaDepositosAjenos = false, GLO_UsaPlantasAjenas = false;
    std::string GLO_ImprimeTicketPesada, GLO_ImprimeValeFlete, GLO_GeneraValeFlete, GLO_ConfirmaRomaneos,
        GLO_GeneraServicios, GLO_TaraManual, GLO_BrutoManual, GLO_PermiteCambiarFechaCbte;
    std::int16_t GLO_UenCuentaEmpresa = 0;
    std::int32_t GLO_CodigoCuentaEmpresa = 0;
    std::string GLO_Path;  // root folder of the shared files
    std::string GLO_COTAUTOMATICO, GLO_DIRECTORIOCOT, GLO_WEBCOT;
    std::int16_t GLO_CAMPANIAACTIVA = 0;
    std::int32_t GLO_TOLERANCIACONTRATOSVENTA = 0, GLO_TOLERANCIACONTRATOSCOMPRA = 0;
    std::int16_t GLO_CARGAPARAMERMA = 0, GLO_TIPOOPERACIONENTRADAPARAMERMAS = 0,
                 GLO_TIPOACTIVIDADOPERADORONCCA = 0, GLO_UENPLANTAMERMAS = 0, GLO_CODIGOPLANTAMERMAS = 0,
                 GLO_CODIGOSILOMERMAS = 0;
    std::string GLO_EnvioEmail = "N";
    std::string GLO_Domicilio, GLO_CodigoPostal, GLO_Localidad, GLO_Telefonos, GLO_DescripcionUEN;
    std::int16_t GLO_ModeloEP = 0;
    DatosEmpresaUen GLO_MiEmpresa;
    std::string GLO_CbzTipoOperacion;  // "A" automatic or "M" manual weighbridge head
    // The UEN and account chosen in a lookup.
    std::int16_t GLO_UenElegida = 0;
    std::int32_t GLO_CodigoElegido = 0;
    std::string GLO_NombreElegido;
    db::Value GLO_RespuestaMsg;
    ConexionADO GLO_ConexionNegocio;  // the business objects' connection (CLS_BusLogic)
    ConexionADO GLO_ConexionAux;      // their shared auxiliary connection
};

}  // namespace data
