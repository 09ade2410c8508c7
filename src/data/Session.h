#pragma once
// The session: every value the original kept in global variables for the life of one run, held in
// one object with the globals' own names. The program creates one at start-up; each test creates
// its own, so nothing leaks from one test into another and two sessions can live side by side.
//
// Areas that need more of the original's globals add them here, grouped with their kind, under
// the same names (the login adds the company, user and parameter records; the forms library its
// own state in forms::Libreria). Keep it one plain struct: members are read and written directly,
// as the globals were.
#include "data/CLS_SQLADO.h"
#include "data/rdoQuery.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/ui/Host.h"
// ---- login and session parameters (include)
#include "data/config/SistemaIni.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace data {

// The last run-time error (`Err`): what the save error box shows after "Error: (".
struct ErrorVB {
    std::int32_t Number = 0;
    std::string Description;
    void Clear() {
        Number = 0;
        Description.clear();
    }
};

// The parameter row IEPARAMETROS (`GLO_ParametrosIE`); the parameters' loader fills the rest.
struct ParametrosIE {
    std::string PAR_GEN_FECHASINI;  // the empty date, as "yyyymmdd" text
};

// ---- login and session parameters (types)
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

struct Session {
    explicit Session(ui::Host& host) : host(host), GLO_SQLADO(*this) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Message boxes, forms and timers of this session.
    ui::Host& host;
    // The stored procedures the session calls (the program's catalogue unless a test gives one).
    const db::Catalogue* Catalogo = &db::Catalogue::global();

    // ---- program and workstation
    std::string GLO_Subsistema;  // the module name: the application title
    std::string GLO_NombrePC;    // the computer name, upper case
    db::Value GLO_Respuesta;     // the shared answer (also the login result: true after a good login)
    // The support line shown by the save error boxes (a setting; see kTelefonoSoportePorDefecto).
    std::string TelefonoSoporte{kTelefonoSoportePorDefecto};

    // ---- company, UEN, user and dates (filled by the login)
    std::string GLO_Empresa;
    std::int16_t GLO_CodigoUEN = 0;  // the installation's own UEN
    std::int16_t GLO_UenProceso = 0;  // the UEN being processed
    std::string GLO_Usuario;
    db::DateTime GLO_FechaResto;  // the session's general date
    db::DateTime GLO_FechaCaja;   // the session's cash date
    ParametrosIE GLO_ParametrosIE;
    db::Value GLO_Nulo;  // the database null

    // ---- database gateway and its connections
    CLS_SQLADO GLO_SQLADO;
    std::string GLO_Conexion;  // the company's connection text ("engine=...;...")
    ConexionADO GLO_ConexionADO;          // reads, and writes outside a save
    ConexionADO GLO_ConexionTransaccion;  // the ADO save in progress, between Begin and Commit/Rollback
    // The stored-procedure call being prepared (entries from 1; entry 0 is never used).
    std::vector<ArgumentoSP> GLO_ArgumentosSP{ArgumentoSP{}};
    std::int32_t GLO_CantArgumentosSP = 0;
    // Before the call: the argument index of each output; after it, the output values (from 1).
    std::vector<db::Value> GLO_RetornosSP{db::Value{}};
    std::int32_t GLO_CantRetornoSP = 0;
    // What is being saved: shown by the save error boxes.
    std::string ProcesoGrabacion;

    // ---- save protocol on the write connection
    std::unique_ptr<db::Connection> conexion;        // the read connection
    std::unique_ptr<db::Connection> Graba_conexion;  // the write connection and its save transactions
    rdoQuery ElQuery;                   // the write being prepared
    rdoQuery ElQueryMerma;              // the grain-shrink calculation's own query
    std::vector<db::Value> ParametrosSalida{db::Value{}};  // outputs of Grabar, from element 0
    db::Value IdentificacionGrabada;
    bool ResultadoGrabacion = false;
    ErrorVB Err;
    // Failed steps of the protocol so far (TransaccionGrabacion refuses to commit after one).
    std::uint64_t PasosFallidos = 0;

    // ---- login and session parameters
    config::ConfiguracionIni Ini;        // Sistema.ini, as Cargar_INIs read it at the company choice
    std::string GLO_PathBaseInicio;      // [PATHS] datos: the start-up database
    std::string GLO_BaseSql, GLO_UserSQL, GLO_Servidor, GLO_ServidorHost;
    std::string GLO_Pass;                // the company database password: never shown or logged
    std::string GLO_Producto;            // "C", "T" or "G"
    db::RecordSet GLO_RsEmpresa;         // IEEMPRESA
    db::RecordSet GLO_RsParametrosLiquidacion;
    std::string GLO_PathWSFE, GLO_PathWSLPG, GLO_PathWSLSG, GLO_PathWSCG, GLO_PathWSCTG;
    db::DateTime GLO_FechaAuxiliar;
    std::vector<FechaSesion> GLO_Fechas;
    std::string GLO_TipoUenProceso;      // "C" central, "S" branch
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
    std::string GLO_Unidad;              // "C" = central installation
    std::int16_t GLO_CentralOperativa = 0;
    std::int16_t GLO_CodigoCabezal = 0;
    bool GLO_ProcesoCentralizado = false;
    std::string GLO_ImputaCanjeCompra, GLO_PercepcionIIBBFlete, GLO_ModoCabezalDefault;
    bool GLO_UsaDepositosAjenos = false, GLO_UsaPlantasAjenas = false;
    std::string GLO_ImprimeTicketPesada, GLO_ImprimeValeFlete, GLO_GeneraValeFlete, GLO_ConfirmaRomaneos,
        GLO_GeneraServicios, GLO_TaraManual, GLO_BrutoManual, GLO_PermiteCambiarFechaCbte;
    std::int16_t GLO_UenCuentaEmpresa = 0;
    std::int32_t GLO_CodigoCuentaEmpresa = 0;
    std::string GLO_Path;                // root folder of the shared files
    std::string GLO_COTAUTOMATICO, GLO_DIRECTORIOCOT, GLO_WEBCOT;
    std::int16_t GLO_CAMPANIAACTIVA = 0;
    std::int32_t GLO_TOLERANCIACONTRATOSVENTA = 0, GLO_TOLERANCIACONTRATOSCOMPRA = 0;
    std::int16_t GLO_CARGAPARAMERMA = 0, GLO_TIPOOPERACIONENTRADAPARAMERMAS = 0, GLO_TIPOACTIVIDADOPERADORONCCA = 0,
                 GLO_UENPLANTAMERMAS = 0, GLO_CODIGOPLANTAMERMAS = 0, GLO_CODIGOSILOMERMAS = 0;
    std::string GLO_EnvioEmail = "N";
    std::string GLO_Domicilio, GLO_CodigoPostal, GLO_Localidad, GLO_Telefonos, GLO_DescripcionUEN;
    std::int16_t GLO_ModeloEP = 0;
    DatosEmpresaUen GLO_MiEmpresa;
    std::string GLO_CbzTipoOperacion;    // "A" automatic or "M" manual weighbridge head
    // The UEN and account chosen in a lookup.
    std::int16_t GLO_UenElegida = 0;
    std::int32_t GLO_CodigoElegido = 0;
    std::string GLO_NombreElegido;
    db::Value GLO_RespuestaMsg;
    ConexionADO GLO_ConexionNegocio;     // the business objects' connection (CLS_BusLogic)
    ConexionADO GLO_ConexionAux;         // their shared auxiliary connection

    // ---- locks, numerators and permissions
    std::string GLO_UsuarioBloqueo;         // the lock owner: the session user, from the main menu's start
    std::int32_t GLO_Identificacion = 0;    // the last replication identification handed out
    // The levels of the object last checked by VerificarPermisoTransaccion (0 when it has no row).
    std::int16_t GLO_NivelVisible = 0, GLO_NivelEnabled = 0, GLO_NivelContrasenia = 0;

    // ---- user restrictions editor
    // The restriction row handed over between the restriction grids and the editor.
    std::int16_t GLO_RestriccionUen = 0;
    std::string GLO_RestriccionUsuario, GLO_RestriccionTipoEntidad, GLO_RestriccionCampo1, GLO_RestriccionCampo2,
        GLO_RestriccionCampo3, GLO_RestriccionCampo4, GLO_RestriccionOperacion;

    // ---- main menu and UEN change
    // The document key and starting voucher a form opened from the menu reads (the adjustment
    // notes start from a cleared key), the shared scratch text and the journal-entry currency mode
    // of the UEN being processed.
    std::string GLO_CodigoComprobanteInicial;
    std::string GLO_TipoComprobante, GLO_CodigoComprobante, GLO_LetraComprobante;
    std::int16_t GLO_SucursalComprobante = 0;
    std::int32_t GLO_NumeroComprobante = 0;
    db::DateTime GLO_FechaComprobante;
    std::int16_t GLO_UenCuentaComprobante = 0;
    std::int32_t GLO_CodigoCuentaComprobante = 0;
    std::string GLO_TextoAuxiliar;
    std::string GLO_MonedaAsientos = "1";

    // ---- voucher code and voucher book
    // What CargarTalonarioComprobante and CargarTipoComprobante load.
    std::int32_t GLO_NumeroInicioTalonario = 0;
    bool GLO_PermiteFechaNoCorrelativa = false;
    std::int16_t GLO_CodigoFechaTalonario = 0;
    db::DateTime GLO_VencimientoTalonario;
    db::Value GLO_LeyendaComprobante;
    std::int16_t GLO_MonedaComprobante = 0, GLO_MonedaImpresionComprobante = 0;
    std::string GLO_SubdiarioIva;
    std::string GLO_DenominacionComprobante, GLO_AfectacionComprobante, GLO_DocContable, GLO_ReporteComprobante;
    std::int16_t GLO_CantidadRenglones = 0, GLO_CopiasComprobante = 0, GLO_CodigoCtaCteComprobante = 0;
    bool GLO_ImprimeComprobante = false, GLO_Prenumerado = false;
    db::DateTime GLO_UltimaGeneracion;
    std::uint8_t GLO_ClaseMovimiento = 0;
    std::int16_t GLO_TipoTalonario = 0, GLO_DocContableAFIP = 0;

    // ---- AFIP access ticket
    // Set by ObtenerTicketAccesoAFIP: the AFIP component's version text and code, and the expiry
    // date of the company's AFIP certificate.
    std::string GLO_VersionWSAFIP;
    std::string GLO_CodigoWSAFIP;
    db::DateTime GLO_VenceCertificadoAFIP;

    // ---- end of the program
    // The original's End: code that shows a modal form checks `Finalizado` when it returns and
    // stops. `AlFinalizar` (set by the program) ends the event loop with the exit code.
    bool Finalizado = false;
    int CodigoSalida = 0;
    std::function<void(int codigo)> AlFinalizar;
    // Marks the session ended, hides every open form (their modal loops return) and calls AlFinalizar.
    void FinalizarPrograma(int codigo = 0);
};

}  // namespace data
