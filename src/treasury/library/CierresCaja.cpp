#include "treasury/library/CierresCaja.h"

#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

namespace treasury {

namespace {

using ctacte::numeroTextoExigido;

// The tables whose audit rows record a treasury document.
constexpr const char* kTablasDocumentos =
    "AUD_TABLA IN ('IECARATULAS', 'Recibo de Cobro', 'Orden de Pago', 'Canje Contable', 'Deposito Bancario', "
    "'Rechazo de Cheque', 'Transferencia de Valores')";
constexpr const char* kTablasCierres = "AUD_TABLA IN ('IECAJASSALDOS', 'Cierre de Caja')";
constexpr std::size_t kLargoTextoCierre = 15;

// Whether an audit text names carátula `numero`: "C:" and the number, not followed by another digit.
bool nombraCaratula(const std::string& informacion, std::int32_t numero) {
    const std::string texto = os::asciiUpper(informacion), buscado = "C:" + std::to_string(numero);
    for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1)) {
        std::size_t despues = p + buscado.size();
        if (despues == texto.size() || !std::isdigit(static_cast<unsigned char>(texto[despues]))) return true;
    }
    return false;
}

// A closing's text: branch and cash desk, and whether it closed the whole desk (its operator field is
// empty). nullopt when the text does not hold them; raises when a field is not a number.
struct Cierre {
    std::int32_t sucursal = 0, caja = 0;
    bool deCaja = false;
};

std::optional<Cierre> leerCierre(std::string_view informacion) {
    std::string_view resto = informacion.substr(
        std::min(informacion.size(), os::utf8Prefix(informacion, kLargoTextoCierre).size()));
    auto campo = [&resto]() -> std::optional<std::int32_t> {
        std::size_t guion = resto.find('-');
        if (guion == std::string_view::npos || guion == 0) return std::nullopt;
        std::int32_t n = numeroTextoExigido(resto.substr(0, guion));
        resto.remove_prefix(guion + 1);
        return n;
    };
    Cierre c;
    std::optional<std::int32_t> sucursal = campo();
    if (!sucursal) return std::nullopt;
    std::optional<std::int32_t> caja = campo();
    if (!caja) return std::nullopt;
    c.sucursal = *sucursal;
    c.caja = *caja;
    if (!resto.empty() && resto.front() == '-') {
        c.deCaja = true;
        return c;
    }
    if (!campo()) return std::nullopt;  // an operator's closing
    return c;
}

// The time of the newest closing of the whole cash desk recorded for the day; nullopt when none.
std::optional<db::DateTime> cierreDelDia(db::Connection& c, const db::DateTime& fecha, std::int16_t sucursal,
                                         std::int32_t caja) {
    const db::Dialect& d = c.dialect();
    db::RecordSet rs =
        c.query("SELECT AUD_INFORMACION, AUD_FECHA FROM AUDITORIA WHERE " + std::string(kTablasCierres) +
                    " AND " + d.likeInsensitive("AUD_INFORMACION") + " AND " +
                    d.likeInsensitive("AUD_INFORMACION") + " ORDER BY AUD_FECHA DESC",
                {"%CIERRE DE CAJA%", "%" + fecha.ddmmyyyy()});
    for (; !rs.eof(); rs.moveNext()) {
        std::optional<Cierre> cierre = leerCierre(rs["AUD_INFORMACION"].toText());
        if (cierre && cierre->deCaja && cierre->sucursal > 0 && cierre->sucursal == sucursal &&
            cierre->caja > 0 && cierre->caja == caja)
            return rs["AUD_FECHA"].toDate();
    }
    return std::nullopt;
}

}  // namespace

std::string ObtenerFechaUltimoSaldoCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja,
                                        const db::DateTime& fecha) {
    try {
        if (!s.Graba_conexion) return {};
        Lectura l{"IECAJASSALDOS", {{"CSA_SUCURSAL", sucursal}, {"CSA_CODIGO", caja}}, "CSA_FECHA"};
        l.donde(fechaHasta("CSA_FECHA", fecha.yyyymmdd()));
        l.orden = "CSA_FECHA DESC";
        l.conexion = s.Graba_conexion.get();
        std::optional<db::Value> v = primerValor(s, l);
        return v ? v->toDate().yyyymmdd() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

db::DateTime ObtenerUltimaFechaIngresoCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja) {
    return obtenerPorClave(s,
                           {"IECARATULAS",
                            {{"CAR_SUCURSAL", sucursal}, {"CAR_CAJA", caja}},
                            "MAX(CAR_FECHAINGRESO) AS MAXIMAFECHAINGRESO"},
                           ctacte::fechaVacia(s));
}

bool EsCierreCajaOmitido(data::Session& s, const db::DateTime& fecha, std::int16_t sucursal,
                         std::int32_t caja) {
    try {
        db::Connection& c = conexionLectura(s);
        Lectura l{"IECARATULAS",
                  {{"CAR_SUCURSAL", sucursal}, {"CAR_CAJA", caja}},
                  "CAR_SUCURSAL, CAR_CARATULA, CAR_CAJA"};
        l.donde(fechaIgual("CAR_FECHAINGRESO", fecha.yyyymmdd()));
        l.orden = "CAR_CARATULA";
        db::RecordSet caratulas = c.query(l.sql(), l.parametros());
        // The closing is that of the desk asked about: looked for once, at the first audit row.
        std::optional<std::optional<db::DateTime>> cierre;
        const db::DateTime sinFecha = db::DateTime::date(1900, 1, 1);
        for (; !caratulas.eof(); caratulas.moveNext()) {
            const std::int16_t b = caratulas["CAR_SUCURSAL"].toInt16();
            const std::int32_t n = caratulas["CAR_CARATULA"].toInt32();
            const std::int32_t k = caratulas["CAR_CAJA"].toInt32Or(0);
            db::RecordSet auditoria =
                c.query("SELECT AUD_INFORMACION, AUD_FECHA FROM AUDITORIA WHERE " +
                            std::string(kTablasDocumentos) + " AND AUD_UEN = ? AND " +
                            c.dialect().likeInsensitive("AUD_INFORMACION") + " ORDER BY AUD_FECHA DESC",
                        {b, "%C:" + std::to_string(n) + "%"});
            for (; !auditoria.eof(); auditoria.moveNext()) {
                if (!nombraCaratula(auditoria["AUD_INFORMACION"].toText(), n)) continue;
                if (!cierre) cierre = cierreDelDia(c, fecha, b, k);
                if (!*cierre || !(**cierre > sinFecha)) return true;          // no closing
                if (**cierre < auditoria["AUD_FECHA"].toDate()) return true;  // recorded after it
            }
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool VerificarCierresCajas(data::Session& s, const db::DateTime& fecha) {
    bool avisado = false;
    try {
        db::RecordSet cajas = conexionLectura(s).query(
            "SELECT CAJ_SUCURSAL, CAJ_CODIGO FROM IECAJAS WHERE CAJ_SUCURSALFISICA = ? ORDER BY "
            "CAJ_SUCURSAL, "
            "CAJ_CODIGO",
            {s.GLO_CodigoUEN});
        for (; !cajas.eof(); cajas.moveNext()) {
            const std::int16_t sucursal = cajas["CAJ_SUCURSAL"].toInt16();
            const std::int32_t caja = cajas["CAJ_CODIGO"].toInt32();
            if (!EsCierreCajaOmitido(s, fecha, sucursal, caja)) continue;
            s.host.msgBox(
                "Por favor avísele al Responsable de la Caja que\r\nse ha omitido efectuar el Cierre de la "
                "Caja\r\n o bien se ha realizado algún movimiento después de Cerrarla.",
                ui::msg::Exclamation,
                "Cierre de la Caja " + std::to_string(sucursal) + "-" + std::to_string(caja) + " Omitido");
            avisado = true;
        }
    } catch (const std::exception&) {
        // The walk ends; the warnings shown stand.
    }
    return avisado;
}

}  // namespace treasury
