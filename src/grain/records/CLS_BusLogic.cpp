// The gateway's connections, its general-parameter row and the bulletin numbers; the grain stock is
// CLS_BusLogic_Kilos.cpp.
#include "grain/records/CLS_BusLogic.h"

#include "data/ConexionPrestada.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Numbering.h"

#include <stdexcept>
#include <vector>

namespace business {

namespace {

// `texto` with the connection text's user and password blanked out: an engine's words may quote them.
std::string sinCredenciales(const data::Session& s, std::string texto) {
    std::vector<std::string> secretos;
    try {
        const db::ConnectionString cs = db::ConnectionString::parse(s.GLO_Conexion);
        secretos = {cs.value("password"), cs.value("user")};
    } catch (const std::exception&) {
        secretos = {s.GLO_Conexion};
    }
    for (const std::string& secreto : secretos) {
        if (secreto.empty()) continue;
        for (std::size_t p = texto.find(secreto); p != std::string::npos; p = texto.find(secreto, p + 3))
            texto.replace(p, secreto.size(), "***");
    }
    return texto;
}

// Whether `c` was opened with the connection text `texto` (false for a text that does not parse).
bool abiertaCon(const db::Connection& c, const std::string& texto) {
    try {
        return c.connectionString().text() == db::ConnectionString::parse(texto).text();
    } catch (const std::exception&) {
        return false;
    }
}

bool abrir(data::Session& s, data::ConexionADO* conexion, data::ConexionADO& compartida,
           const char* encabezado, const char* funcion) {
    data::ConexionADO& destino = conexion ? *conexion : compartida;
    try {
        destino = db::open(s.GLO_Conexion);
        return true;
    } catch (const std::exception& e) {
        data::PalabrasError p = data::PalabrasDe(e);
        s.host.msgBox(sinCredenciales(s, std::string(encabezado) + "\r" + funcion + "\rError Nº: " +
                                             std::to_string(data::NumeroErrorADO(e)) + p.tras("-")),
                      ui::msg::Critical, "Atención", sinCredenciales(s, p.delMotor));
        return false;
    }
}

}  // namespace

bool CLS_BusLogic::ConectarASQL_Aux(data::ConexionADO* Conexion) {
    return abrir(s_, Conexion, s_.GLO_ConexionAux, "Error de Conexion a SQL Aux - ",
                 "Function ConectarASQL_Aux()");
}

bool CLS_BusLogic::ConectarASQL(data::ConexionADO* Conexion) {
    if (!Conexion && s_.Graba_conexion) {
        s_.GLO_ConexionNegocio = std::make_unique<data::ConexionPrestada>(*s_.Graba_conexion);
        return true;
    }
    // A business connection this call opened before, on the same company and idle, serves again: a
    // listing run once per contract would otherwise open (and on SQLite read the whole schema of) a
    // connection per contract. A borrowed one is never kept: its save may be gone.
    data::ConexionADO& negocio = s_.GLO_ConexionNegocio;
    if (!Conexion && negocio && !dynamic_cast<data::ConexionPrestada*>(negocio.get()) &&
        !negocio->inTransaction() && abiertaCon(*negocio, s_.GLO_Conexion))
        return true;
    if (!abrir(s_, Conexion, s_.GLO_ConexionNegocio, "Error de Conexion a SQL - ", "Function ConectarASQL()"))
        return false;
    // A record written in a transaction begun straight on it waits for another station's save as
    // every save does, with the lock box.
    data::AtenderEsperasDeEstacion(s_, Conexion ? **Conexion : *s_.GLO_ConexionNegocio);
    return true;
}

db::Connection* CLS_BusLogic::ConexionLectura() {
    // A connection opened for another company's text (a new login in the same run) is not reused.
    if (s_.GLO_ConexionAux && !abiertaCon(*s_.GLO_ConexionAux, s_.GLO_Conexion)) s_.GLO_ConexionAux.reset();
    if (!s_.GLO_ConexionAux) ConectarASQL_Aux();
    return s_.GLO_ConexionAux.get();
}

bool CLS_BusLogic::Get_ParametrosGrales(db::RecordSet& ParametrosGrales, std::int16_t Registro, std::int32_t,
                                        std::int32_t, const std::string&) {
    try {
        db::Connection* lectura = ConexionLectura();
        if (!lectura) return false;
        ParametrosGrales =
            lectura->query("Select * from PARAMETROSGRALES Where PAR_REGISTRO = ?", {db::Value(Registro)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CLS_BusLogic::Get_PresentacionesPlanta(db::RecordSet&) {
    return false;
}

bool CLS_BusLogic::Get_NumeroBoletin(std::int16_t UENBOLETIN, std::int32_t& NUMEROBOLETIN,
                                     data::ConexionADO* Conexion, std::int32_t, std::int32_t,
                                     const std::string&) {
    try {
        data::ConexionADO& c = Conexion ? *Conexion : s_.GLO_ConexionNegocio;
        if (!c || !c->inTransaction())
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        // Under the UEN's numbering lock: a second station's save waits for this one and reads its number.
        db::lockNumbering(*c, "CONJUNTOBOLETINCABEZA|" + std::to_string(UENBOLETIN));
        db::RecordSet rs = c->query(
            "SELECT COALESCE(MAX(CON_NUMEROBOLETIN), 0) + 1 AS PROX_NUMEROBOLETIN FROM CONJUNTOBOLETINCABEZA "
            "WHERE CON_UENBOLETIN = ?",
            {db::Value(UENBOLETIN)});
        if (rs.eof()) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "sin fila");
        NUMEROBOLETIN = rs["PROX_NUMEROBOLETIN"].toInt32();
        return true;
    } catch (const std::exception&) {
        s_.GLO_RespuestaMsg = db::Value(static_cast<std::int32_t>(
            s_.host.msgBox("No se Puede Obtener el Próximo Número de ConjuntoBoletinCabeza",
                           ui::msg::Critical, "Advertencia")));
        return false;
    }
}

}  // namespace business
