/*
 * Decides whether grain operations call for a warning to the operator and shows it: for one
 * voucher whose presentation day is already covered, and for operations still waiting for a
 * certificate or an invoice. The voucher path runs on Capa, which fixes the data layer once so
 * that the count, the new row and its audit row go the same way. RECTIFICATIVAS must be seeded
 * before it is counted, since the count looks for the presented rows the seeding writes. The
 * pending-operations path reads stored procedures instead; each is started, given its arguments in
 * order and only then read.
 */
#include "grain/library/Rectificativas.h"

#include "data/Auditoria.h"
#include "data/CLS_SQLADO.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/Recordset.h"
#include "data/config/ErrorEjecucion.h"
#include "data/config/SistemaIni.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdio>
#include <optional>

namespace grain {

namespace {

// Bound both when a row is written and when presented rows are counted; if the two differed, the
// count would miss the rows of this code.
constexpr std::int32_t kResolucion = 2;
// Marks a presented row. Voucher kinds run from 0 to 5, so a rectification row can't be mistaken
// for a presentation.
constexpr std::int16_t kPresentado = -1;
const db::DateTime kInicioPresentaciones = db::DateTime::date(2007, 11, 1);

// Day first with a two-digit year: 5 March 2010 gives 05/03/10.
std::string ddmmyy(const db::DateTime& d) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%02d/%02d", d.day, d.month, d.year % 100);
    return t;
}

// Adds days through the day serial, so month and year ends carry over by themselves: 31/12/2009
// plus 1 is 01/01/2010. The time of day is dropped, which lets results be compared as whole days.
db::DateTime masDias(const db::DateTime& d, int dias) {
    return db::DateTime::fromSerial(d.dateOnly().toSerial() + dias).dateOnly();
}

// The statements of the warning on the data layer the caller works with: the write connection and
// the save protocol ("RDO"), or the gateway on the caller's connection ("ADO").
class Capa {
  public:
    // Only the exact text "RDO", blanks trimmed, selects the write connection; any other text
    // selects the gateway. The connection is kept by reference and must outlive this object.
    Capa(data::Session& s, const std::string& capa, data::ConexionADO& ado)
        : s_(s), rdo_(os::Trim(capa) == "RDO"), ado_(ado) {}

    // Gives the first column of the first row, with 0 as the fallback. On the write layer an unset
    // connection raises the error before it is used.
    std::int32_t contar(const std::string& sql, const db::Params& p) {
        if (rdo_) {
            if (!s_.Graba_conexion)
                throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
            return s_.Graba_conexion->scalar(sql, p).toInt32Or(0);
        }
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, ado_, sql, p);
        return rs.eof() ? 0 : rs[0].toInt32Or(0);
    }

    // One row of Alta_Rectificativas: kind, the two values, novelty and the two dates it records.
    bool alta(std::int16_t tipo, std::int16_t valor1, std::int32_t valor2, const std::string& novedad,
              const std::string& presentacion, const std::string& rectificacion) {
        // The order here is the procedure's parameter order on both layers, so a value added or
        // moved changes both calls. The ADO types serve the gateway alone; the save protocol gets
        // the bare values.
        const std::vector<std::pair<int, db::Value>> valores = {{db::adInteger, kResolucion},
                                                                {db::adSmallInt, tipo},
                                                                {db::adSmallInt, valor1},
                                                                {db::adInteger, valor2},
                                                                {db::adSmallInt, std::int16_t{0}},
                                                                {db::adVarChar, ""},
                                                                {db::adVarChar, fechaSesion()},
                                                                {db::adVarChar, novedad},
                                                                {db::adVarChar, presentacion},
                                                                {db::adVarChar, rectificacion},
                                                                {db::adVarChar, "A"},
                                                                {db::adSmallInt, s_.GLO_CodigoUEN}};
        if (rdo_) {
            std::vector<db::Value> v;
            for (const auto& [tipoAdo, valor] : valores) v.push_back(valor);
            // The 12 must equal the number of values listed above.
            return data::GrabarLlamada(s_, "GrabarAlta",
                                       data::LlamadaProcedimiento("Alta_Rectificativas", 12), v);
        }
        // The call is built on the session step by step: procedure first, then each argument in
        // list order, then the execution.
        data::IniciarSP(s_, "Alta_Rectificativas");
        for (const auto& [tipoAdo, valor] : valores)
            data::AgregarArgumentoSP(s_, tipoAdo, data::ado::adParamInput, valor);
        return s_.GLO_SQLADO.ExecSP(ado_);
    }

    // The audit row follows the layer of the row it describes.
    bool auditoria(const data::DatosAuditoria& fila) {
        return rdo_ ? data::GrabarAuditoria(s_, fila) : data::GrabarAuditoria_SQLADO(s_, fila, ado_);
    }

    // The session's date of FECHAS row 2, "yyyymmdd".
    std::string fechaSesion() const { return fechaSesionDia().yyyymmdd(); }
    db::DateTime fechaSesionDia() const {
        // Index 1 is the second row. The size is tested before the row is touched, and a null date
        // raises the same error as a missing row.
        if (s_.GLO_Fechas.size() < 2 || s_.GLO_Fechas[1].FEH_FECHA.isNull())
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                         "No se ha leído la fecha 2 de la tabla FECHAS");
        return s_.GLO_Fechas[1].FEH_FECHA.toDate().dateOnly();
    }

  private:
    data::Session& s_;
    bool rdo_;
    data::ConexionADO& ado_;
};

// Step 1: an empty table gets a presented row for every day from the first presentation to the
// session's date.
bool sembrar(Capa& capa) {
    // The count has no filter: a single row of any resolution or kind is enough to skip the
    // seeding.
    if (capa.contar("SELECT COUNT(*) FROM RECTIFICATIVAS", {}) != 0) return true;
    const db::DateTime hasta = capa.fechaSesionDia();
    // Both ends are included: a session date of 03/11/2007 gives three rows, and one before
    // 01/11/2007 gives none. The first insert that fails ends the loop and the whole warning.
    for (db::DateTime dia = kInicioPresentaciones; dia <= hasta; dia = masDias(dia, 1))
        if (!capa.alta(kPresentado, kPresentado, kPresentado, "PRESENTACION", dia.yyyymmdd(), dia.yyyymmdd()))
            return false;
    return true;
}

// The behaviour setting as a truth value; a text that is none leaves its check on.
bool ajusteActivo(data::Session& s, std::int32_t codigo) {
    const std::string t = os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, codigo));
    // A blank setting counts as off and is sorted out before the conversion, so the catch below is
    // left for texts that can't be read as a truth value.
    if (t.empty()) return false;
    try {
        return db::Value(t).toBool();
    } catch (const std::exception&) {
        return false;
    }
}

// A listing procedure prepared by the caller, read with the listings' time-out.
db::RecordSet leerListado(data::Session& s) {
    // Runs the call last prepared on the session, which is why no statement text is passed. All
    // arguments must have been added by then.
    db::RecordSet rs;
    s.GLO_SQLADO.GetRSFromSP(rs, s.GLO_ConexionADO, {}, data::ado::adCmdStoredProc, data::ado::adUseClient,
                             data::ado::adOpenStatic, data::ado::adLockReadOnly, false, 600);
    return rs;
}

// Looks through every row for the smallest date, so the order of the listing doesn't matter. Rows
// without a date are skipped: 12/03, null and 05/03 give 05/03, and a listing with undated rows
// alone gives none.
std::optional<db::DateTime> retirosPendientes(data::Session& s) {
    data::IniciarSP(s, "List_RetirosPendientesC1116RT");
    std::optional<db::DateTime> primera;
    for (db::RecordSet rs = leerListado(s); !rs.eof(); rs.moveNext()) {
        const db::Value& f = rs["SAL_FECHA"];
        if (f.isNull()) continue;
        const db::DateTime d = f.toDate();
        if (!primera || d < *primera) primera = d;
    }
    return primera;
}

// Asks for the tickets from the date of implementation 7 up to a far end in 2100. The result is
// the date of the first row, so it depends on the order in which the procedure lists them.
std::optional<db::DateTime> romaneosSinCertificar(data::Session& s) {
    const std::string desde = data::ObtenerFechaVigenciaImplementacion(s, 7).yyyymmdd();
    data::IniciarSP(s, "List_RomaneosSinCertificar");
    for (const db::Value& v : {db::Value(0), db::Value(0), db::Value(desde), db::Value("21001231"),
                               db::Value(0), db::Value(0), db::Value("T"), db::Value(0), db::Value(0)})
        data::AgregarArgumentoSP(s, v.type() == db::Type::Text ? db::adVarChar : db::adInteger,
                                 data::ado::adParamInput, v);
    db::RecordSet rs = leerListado(s);
    if (rs.eof() || rs["ROE_FECHA"].isNull()) return std::nullopt;
    return rs["ROE_FECHA"].toDate();
}

// One row is enough for the answer; its contents are not read.
bool serviciosSinFacturar(data::Session& s) {
    data::IniciarSP(s, "List_ServiciosAFacturarC1116");
    for (int i = 0; i < 3; ++i) data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, 0);
    return !leerListado(s).eof();
}

}  // namespace

std::int16_t TipoOnccaComprobante(const std::string& codigo, const std::string& letra) {
    if (codigo == "CD") return 1;
    if (codigo == "RT") return 2;
    if (codigo == "LP" || codigo == "LF") return letra == "B" ? 3 : 4;
    if (codigo == "CE") return 5;
    return 0;
}

db::DateTime FechaPresentacion(const std::string& codigo, const db::DateTime& fecha) {
    const db::DateTime dia = fecha.dateOnly();
    if (codigo == "CE") return dia;
    // Serial 0, 30/12/1899, was a Saturday: the days to the next Friday are 6 - (serial mod 7).
    const long serial = static_cast<long>(dia.toSerial());
    // The second modulo keeps the remainder within 0 to 6 for serials below zero too. Saturday
    // 02/01/2010 has remainder 0 and moves 6 days to Friday 08/01/2010; a Friday has remainder 6
    // and stays where it is.
    const int semana = static_cast<int>(((serial % 7) + 7) % 7);
    return masDias(dia, 6 - semana);
}

bool AvisarRectificativa(data::Session& s, const std::string& codigo, const std::string& letra,
                         std::int16_t sucursal, std::int32_t numero, const db::DateTime& fecha,
                         std::int16_t valor1, std::int32_t valor2, const std::string& novedad,
                         const std::string& capaDatos, data::ConexionADO& conexionADO) {
    try {
        Capa capa(s, capaDatos, conexionADO);
        // Seeding comes before the date test below, so the table is filled even when this voucher
        // turns out to need no check.
        if (!sembrar(capa)) return false;
        const std::string inicioResto =
            os::Trim(data::CampoRecordset(s.GLO_ParametrosIE, "PAR_FECHAINICIO_RESTO").toText());
        // Compared as text, which follows date order as long as the parameter is also written
        // yyyymmdd. A voucher dated on the start day itself is left out.
        if (fecha.yyyymmdd() <= inicioResto) return true;
        const db::DateTime presentacion = FechaPresentacion(codigo, fecha);
        // Any presented day on or after the voucher's presentation day counts, not just the same
        // one: for 08/01/2010 a presented row of 15/01/2010 is enough.
        if (capa.contar("SELECT COUNT(*) FROM RECTIFICATIVAS WHERE RTF_RESOLUCION = ? AND "
                        "RTF_FECHAPRESENTACION >= ? AND RTF_TIPOONCCACOMPROBANTE = ?",
                        {db::Value(kResolucion), db::Value(presentacion), db::Value(kPresentado)}) == 0)
            return true;
        const std::string comprobante =
            codigo + "-" + std::to_string(sucursal) + "-" + std::to_string(numero);
        // The box comes before the writes, so the operator has seen the warning even when the row
        // can't be saved afterwards.
        s.host.msgBox(
            "FECHA PRESENTACION: " + presentacion.ddmmyyyy() + "\r\nNovedad: " + novedad +
                "\r\nComprobante: " + codigo + "-" + letra + "-" + std::to_string(sucursal) + "-" +
                std::to_string(numero) +
                "\r\n\r\nEste es un aviso que en ningún caso constituye un manejo estricto de "
                "Presentaciones y Rectificativas, es simplemente una ayuda a los operadores para la "
                "gestión de las mismas.",
            ui::msg::Exclamation,
            "Se han realizado modificaciones en la presentación a Afip según 2976 y 737 / 2010 ");
        // Written with the voucher's own kind, so the count above won't take this row for a
        // presentation.
        if (!capa.alta(TipoOnccaComprobante(codigo, letra), valor1, valor2, os::Trim(novedad),
                       presentacion.yyyymmdd(), "31/12/1899"))
            return false;
        // Reached only once the rectification row is stored; the result of the audit write becomes
        // the result of the whole call.
        data::DatosAuditoria fila;
        fila.Uen = s.GLO_CodigoUEN;
        fila.Usuario = s.GLO_Usuario;
        fila.Informacion = "Se Avisó Rectificar Fecha " + ddmmyy(presentacion) + " " + comprobante;
        fila.Fecha = s.GLO_FechaResto;
        fila.Tabla = "RECTIFICATIVAS";
        fila.Operacion = "I";
        fila.Subsistema = s.GLO_Subsistema;
        return capa.auditoria(fila);
    } catch (const std::exception&) {
        // A step already named further in is kept, as it tells more precisely where the error
        // arose. The rethrow passes on the original exception.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "GrabarAlta";
        throw;
    }
}

// Each optional date does two jobs: its presence says that something is pending, and its value is
// the date shown. Both findings share one box and one audit row.
bool AvisarOperacionesPendientesCertificar(data::Session& s) {
    std::optional<db::DateTime> retiros, romaneos;
    // A setting that is on skips the listing itself, not just its line in the box.
    if (!ajusteActivo(s, 12)) retiros = retirosPendientes(s);
    if (!ajusteActivo(s, 13)) romaneos = romaneosSinCertificar(s);
    if (retiros || romaneos) {
        std::string texto = "Se han detectado las siguientes operaciones pendientes: \r\n\r\n";
        if (retiros)
            texto +=
                "Retiros de Productor Pendientes de C1116RT desde la fecha: " + retiros->ddmmyyyy() + "\r\n";
        if (romaneos)
            texto += "Romaneos de Entrada Pendientes de C1116A desde la fecha: " + romaneos->ddmmyyyy();
        s.host.msgBox(texto, ui::msg::Exclamation, "Atención");
        data::DatosAuditoria fila;
        fila.Uen = s.GLO_CodigoUEN;
        fila.Usuario = s.GLO_Usuario;
        fila.Informacion = "Hay Retiros ptes. de RT y/o Romaneos ptes. de CD";
        fila.Fecha = s.GLO_FechaResto;
        fila.Tabla = "General";
        fila.Operacion = "I";
        fila.Subsistema = s.GLO_Subsistema;
        // The outcome is left in GLO_Respuesta; a failed audit row doesn't stop the check that
        // follows.
        s.GLO_Respuesta = data::GrabarAuditoria(s, fila);
    }
    // The option is tested first, so the listing isn't run where the installation doesn't want
    // this warning.
    if (config::OpcionInstalacion(s.ArchivoSistemaIni, "AvisoServiciosAFacturarC1116") &&
        serviciosSinFacturar(s))
        s.host.msgBox("Se han detectado Liquidaciones pendientes de Facturar Servicios", ui::msg::Exclamation,
                      "Atención");
    return true;
}

}  // namespace grain
