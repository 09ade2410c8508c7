#pragma once
// The session parameters loaded at every company choice of the login: the general parameters with
// the company's listing data, the company and own-UEN location, the per-UEN settings, the session
// dates, the terminal's weighbridge head and the database integrity check. Each writes its steps
// to the start-up log. Values from the program travel as query parameters.
#include "data/Session.h"
#include "data/config/SistemaIni.h"

#include <cstdint>
#include <string>

namespace login {

using Registro = config::RegistroInicio;

// PARAMETROSGRALES row 1 joined with DATOSLISTADOS row 1 into the general globals, then
// GLO_MiEmpresa. False after its log lines when a row is missing, a required column is null or the
// reading fails (shows the closing-dates warning itself and goes on).
bool CargarParametrosGrales(data::Session& s, const Registro& log);
// IEEMPRESA and the location of the UEN into GLO_MiEmpresa; false when either row is missing.
bool CargarDatosEmpresaUen(data::Session& s, std::int16_t uen);
// The UEN's own settings; with behaviour option 98 "S" also the service and purchase plants of
// Sistema.ini. False when the UEN has no row or a required column is null.
bool CargarParametrosUen(data::Session& s, std::int16_t uen, const os::ProfileFile& sistemaIni,
                         const Registro& log);
// FECHAS in FEH_CODIGO order into GLO_Fechas; false when the table is empty.
bool CargarFechas(data::Session& s, const Registro& log);
// The cash operator of the session user in the UEN being processed (`GLO_OperadorGrupo`,
// `GLO_OperadorCodigo`); none, with a warning, when the user has more than one row there.
void AsignarOperadorCaja(data::Session& s);
// Compares the database's object counts with CONFIGURACIONBASEDATOS row 1; on a difference shows
// the message, writes the audit row and returns false.
bool VerificarIntegridadSistema(data::Session& s, const Registro& log);
// The terminal's weighbridge head (GLO_CbzTipoOperacion, GLO_CodigoCabezal). False after
// "No se Puede Leer el Registro de Cabezales Seleccionado" when the terminal has no settings and
// the general head is unknown (the login then closes the module).
bool InicializarParametrosTerminal(data::Session& s, const Registro& log);

// Trimmed PAR_ABREVIATURAZIP of row 1; empty when missing or unreadable.
std::string ObtenerAbreviaturaZip(data::Session& s);
// par_secuenciazip + 1 of row 1; 0 when missing or unreadable.
std::int16_t ObtenerSiguienteSecuenciaZip(data::Session& s);

// The number of database objects of each kind the integrity check counts.
struct CantidadesObjetos {
    std::int32_t triggers = 0, inte = 0, rec = 0, tra = 0;
};
CantidadesObjetos ContarObjetosBase(data::Session& s, db::Connection& c);

}  // namespace login
