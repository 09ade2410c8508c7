#include "treasury/library/CierreIva.h"

#include "business/Calendario.h"
#include "business/ValidacionesComprobante.h"
#include "data/Errores.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace treasury {

namespace {

constexpr std::int32_t kOpcionSinCierreIvaCentral = 72;

// The last closed month of the UEN's books; "" when no closing names one. Raises what the read raises.
std::string ultimoMesCierre(data::Session& s, std::uint8_t tipo, std::int16_t uen) {
    const std::string columna = tipo == 1 ? "CIV_ANIOMESCOMPRAS" : "CIV_ANIOMESVENTAS";
    Lectura l{"IECIERRESIVA", {{"CIV_ENTIDAD", "I"}, {"CIV_CODIGOUEN", uen}}, columna};
    l.donde({"TRIM(" + columna + ") <> ''", {}}).orden = "CIV_FECHACIERRE DESC";
    auto mes = primerValor(s, l);
    return mes ? mes->toText() : std::string();
}

// True when the central unit, or UEN 0, has closed the month.
bool cerrado(data::Session& s, const std::string& anioMes, std::int16_t uen) {
    std::string ultimo = ultimoMesCierre(s, 1, uen);
    return !ultimo.empty() && anioMes <= ultimo;
}

}  // namespace

std::string ObtenerUltimoMesCierreIva(data::Session& s, std::uint8_t tipo, std::int16_t uen) {
    try {
        return ultimoMesCierre(s, tipo, uen);
    } catch (const std::exception&) {
        return {};
    }
}

bool VerificarCierreIvaCentral(data::Session& s, const std::string& anioMes) {
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_UenProceso, kOpcionSinCierreIvaCentral) == "1")
        return true;
    try {
        db::Value sucursal = DatoEmpresa(s, "EMP_CODSUCURSAL");
        std::int16_t central = sucursal.isNull() ? std::int16_t{0} : sucursal.toInt16();
        bool centralConOtraUen = central == s.GLO_CodigoUEN && s.GLO_CodigoUEN != s.GLO_UenProceso &&
                                 s.GLO_CodigoUEN > 0 && s.GLO_UenProceso > 0;
        if (!centralConOtraUen) return true;
        return !cerrado(s, anioMes, central) && !cerrado(s, anioMes, 0);
    } catch (const std::exception& e) {
        // A closing that cannot be read never lets a month through: the caller refuses it.
        data::MostrarErrorRDO(s, e);
        return false;
    }
}

namespace {
// The last closed purchases-VAT month as set ("" when none is closed).
std::string cerradoCompras(data::Session& s) {
    const db::Value cerrado = ParametroIE(s, "PAR_GEN_ANIOMESIVACOMPRAS");
    return cerrado.isNull() ? std::string() : os::Trim(cerrado.toText());
}
// The first open purchases-VAT month; `mes` when no month is closed (or the setting is no month, which
// the date's check names).
std::string primerMesAbierto(data::Session& s, const std::string& mes) {
    return business::PrimerPeriodoAbiertoSiHay(cerradoCompras(s)).value_or(mes);
}
}  // namespace

std::string FallaFechaEmisionCompras(data::Session& s, const db::DateTime& emision) {
    const db::DateTime& t = s.GLO_FechaResto;
    const int anio = t.month == 12 ? t.year + 1 : t.year, mes = t.month == 12 ? 1 : t.month + 1;
    char tope[24];  // room for any two numbers: the compiler cannot know the year has four digits
    std::snprintf(tope, sizeof tope, "%04d%02d", anio, mes);
    if (emision.yyyymmdd() > std::string(tope) + business::UltimoDiaMes(tope)) return "Fecha Invalida";
    const std::string periodo = emision.yyyymmdd().substr(0, 6);
    // An empty setting closes no month; one that is no month cannot place the date.
    if (const std::string cerrado = cerradoCompras(s); !cerrado.empty())
        if (std::string falta = business::FaltaPeriodoIva({cerrado, ""}, "C"); !falta.empty()) return falta;
    if (periodo < primerMesAbierto(s, periodo)) return "Fecha no respeta Subdiario de Iva corriente";
    if (!VerificarCierreIvaCentral(s, periodo))
        return "Fecha no respeta último cierre de Iva en Central Administrativa";
    return "";
}

std::string PeriodoIvaCompras(data::Session& s, const db::DateTime& emision) {
    const std::string mes = emision.yyyymmdd().substr(0, 6);
    return std::max(mes, primerMesAbierto(s, mes));
}

}  // namespace treasury
