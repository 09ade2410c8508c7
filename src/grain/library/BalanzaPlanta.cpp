/*
 * Reads weighing operation types, fills their combo, takes weighing numbers and warns of own
 * weighings that have no weigh ticket. The functions keep no state of their own and do not call
 * one another; what they share is the data::Session they receive, with its connections, behaviour
 * options and message host. A single type is read on s.conexion, the combo and the pending check
 * read through GLO_SQLADO on GLO_ConexionADO, and the numbering works on Graba_conexion as part of
 * the caller's save.
 */
#include "grain/library/BalanzaPlanta.h"

#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "grain/records/CLS_Pesadas.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

namespace grain {

namespace {

constexpr std::int32_t kOpcionTiposManuales = 122;
constexpr std::int16_t kImplementacionPesadasPendientes = 21;

// Throws before a null session connection would be dereferenced, so LeerTipoOperacionPesada fails
// with an error that names the connection.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// A null column becomes an empty string, so the records and combo items filled from it do not tell
// null from blank.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// Whether some own weighing of the direction has no weigh ticket of the same UEN and number.
bool HayPesadasSinRomaneo(data::Session& s, const char* sql) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, db::Params{});
    return !rs.eof();
}

}  // namespace

bool LeerTipoOperacionPesada(data::Session& s, const std::string& operacion, std::int16_t codigo,
                             TipoOperacionPesada& tipo) {
    const db::RecordSet rs = lectura(s).query(
        "SELECT TOP_OPERACION, TOP_CODIGO, TOP_DESCRIPCION, TOP_TIPO, TOP_ACEPTAPRODUCTOR, "
        "TOP_ACEPTACONTRATO, "
        "TOP_ACEPTACERTIFICADO, TOP_ACEPTACARTAPORTE, TOP_ACEPTATRANSFERENCIA, TOP_AFECTAC14, "
        "TOP_AFECTAKILOSPRODUCTOR, TOP_AFECTAKILOSEMPRESA, TOP_CONTROLADISPONIBLE FROM TIPOOPERACIONPESADAS "
        "WHERE TOP_OPERACION = ? AND TOP_CODIGO = ?",
        {db::Value(operacion), db::Value(codigo)});
    if (rs.eof()) return true;
    // Converted into a copy first: a column that does not convert leaves the record as it was.
    TipoOperacionPesada t;
    t.TOP_OPERACION = texto(rs["TOP_OPERACION"]);
    t.TOP_CODIGO = rs["TOP_CODIGO"].toInt16();
    t.TOP_DESCRIPCION = texto(rs["TOP_DESCRIPCION"]);
    t.TOP_TIPO = texto(rs["TOP_TIPO"]);
    t.TOP_ACEPTAPRODUCTOR = texto(rs["TOP_ACEPTAPRODUCTOR"]);
    t.TOP_ACEPTACONTRATO = texto(rs["TOP_ACEPTACONTRATO"]);
    t.TOP_ACEPTACERTIFICADO = texto(rs["TOP_ACEPTACERTIFICADO"]);
    t.TOP_ACEPTACARTAPORTE = texto(rs["TOP_ACEPTACARTAPORTE"]);
    t.TOP_ACEPTATRANSFERENCIA = texto(rs["TOP_ACEPTATRANSFERENCIA"]);
    t.TOP_AFECTAC14 = texto(rs["TOP_AFECTAC14"]);
    t.TOP_AFECTAKILOSPRODUCTOR = texto(rs["TOP_AFECTAKILOSPRODUCTOR"]);
    t.TOP_AFECTAKILOSEMPRESA = texto(rs["TOP_AFECTAKILOSEMPRESA"]);
    t.TOP_CONTROLADISPONIBLE = texto(rs["TOP_CONTROLADISPONIBLE"]);
    tipo = std::move(t);
    return true;
}

std::string LlenarComboTiposOperacion(data::Session& s, const std::string& operacion, std::int16_t codigo,
                                      ui::ComboBox& combo, std::int16_t modo) {
    // Only the presence of a value counts: an option holding "0" or "N" also brings in the manual
    // types.
    const bool conManuales =
        !permisos::ObtenerParametroComportamiento(s, s.GLO_UenProceso, kOpcionTiposManuales).empty();
    // Emptied before the query, so the early return below leaves no items of a previous operation
    // behind.
    combo.clear();
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        std::string("SELECT TOP_CODIGO, TOP_DESCRIPCION FROM TIPOOPERACIONPESADAS WHERE TOP_ESTADO = "
                    "'H' AND TOP_OPERACION = ? AND TOP_TIPO IN ('A', 'S'") +
            (conManuales ? ", 'M'" : "") + ") ORDER BY TOP_OPERACION, TOP_CODIGO",
        db::Params{db::Value(operacion)});
    if (rs.eof()) {
        s.host.msgBox("No Hay Tipos de Operaciones Disponibles", ui::msg::Critical, "Advertencia");
        return "";
    }
    // Position 0 stands when no item has `codigo`.
    int elegido = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::int16_t tipo = rs["TOP_CODIGO"].toInt16();
        if (modo == 2 && (tipo == 1 || tipo == 7)) continue;
        combo.addItem(texto(rs["TOP_DESCRIPCION"]), tipo);
        // The position comes from the combo and not from the row count, because mode 2 skips rows.
        // With codes 1, 3, 7 and 9, mode 2 and `codigo` 9, the combo holds 3 and 9, and `elegido`
        // is 1.
        if (tipo == codigo) elegido = combo.listCount() - 1;
    }
    // Mode 2 can skip all the rows that came back, which leaves an empty combo without the box
    // above; hence the count is tested before an item is selected.
    if (modo != 0 && combo.listCount() > 0) combo.setListIndex(elegido);
    return combo.text();
}

bool ObtenerNumeroPesada(data::Session& s, const std::string& tipoPesada, const std::string& operacion,
                         std::int16_t uen, std::int32_t& numero) {
    // The number arrives in a local, so a failed call cannot leave a partial value in the caller's
    // `numero`.
    std::int32_t n = 0;
    if (!CLS_Pesadas(s).ObtenerProximoNumeroPesada(tipoPesada, operacion, uen, n, &s.Graba_conexion))
        return false;
    numero = n;
    return true;
}

bool VerificarPesadasPendientes(data::Session& s) {
    if (s.GLO_FechaResto < data::ObtenerFechaVigenciaImplementacion(s, kImplementacionPesadasPendientes))
        return false;
    // The left join keeps weighings without a ticket, with null ticket columns, and the IS NULL
    // test picks just those. UEN and number are matched together, so a ticket of another UEN with
    // the same number does not count.
    const bool entradas = HayPesadasSinRomaneo(
        s,
        "SELECT P.PES_PESADA FROM PESADAS P LEFT JOIN ROMANEOSENTRADA R ON R.ROE_UENROMANEO = "
        "P.PES_UENPESADA "
        "AND R.ROE_NUMEROROMANEO = P.PES_PESADA WHERE P.PES_TIPOPESADA = 'P' AND P.PES_OPERACION = 'E' AND "
        "R.ROE_NUMEROROMANEO IS NULL");
    const bool salidas = HayPesadasSinRomaneo(
        s,
        "SELECT P.PES_PESADA FROM PESADAS P LEFT JOIN ROMANEOSSALIDA R ON R.SAL_UENROMANEO = P.PES_UENPESADA "
        "AND R.SAL_NUMEROROMANEO = P.PES_PESADA WHERE P.PES_TIPOPESADA = 'P' AND P.PES_OPERACION = 'S' AND "
        "R.SAL_NUMEROROMANEO IS NULL");
    if (entradas || salidas)
        s.host.msgBox("Existen Pesadas de Entrada y/ó Salida\rPendientes de Confirmar como Romaneos",
                      ui::msg::Critical, "Advertencia");
    return true;
}

}  // namespace grain
