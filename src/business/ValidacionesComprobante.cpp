/*
 * Decides whether a voucher may be entered, moved to another accounting period or changed, by
 * checking its date and key against the closed VAT months, the current-account closing and the
 * records already stored. The VAT rules rest on one parser of "yyyymm" texts: a blank setting
 * means that no month is closed, while one that is no month is reported before a result is drawn
 * from it. Checks that take the session show their own warning and return a flag, so callers need
 * only stop. The queries run on the session's read connection, with the voucher's values as bound
 * parameters.
 */
#include "business/ValidacionesComprobante.h"

#include "business/Calendario.h"
#include "data/Errores.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace business {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kCRLF = "\r\n";

// Every query here goes through this check, so a session without a connection ends in a runtime
// error instead of a null dereference.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// The button pressed is kept as text in GLO_RespuestaMsg, so each warning overwrites the answer of
// the box before it.
void advertir(data::Session& s, const std::string& texto, const char* titulo = kAtencion) {
    s.GLO_RespuestaMsg =
        db::Value(std::to_string(static_cast<int>(s.host.msgBox(texto, ui::msg::Exclamation, titulo))));
}

std::string periodoDe(const db::DateTime& d) {
    return d.yyyymmdd().substr(0, 6);
}

// Takes exactly "yyyymm", since the day is appended as text: "202404" becomes "20240401". A text
// that gives no date throws.
db::DateTime primerDia(const std::string& periodo) {
    auto d = db::DateTime::parse(periodo + "01");
    if (!d) throw db::ConversionError("período inválido: " + periodo);
    return *d;
}

// Whatever is not "C" reads the sales setting, a blank book included, so callers rule out a blank
// book first.
std::string ultimoCerradoDe(const PeriodosIva& par, std::string_view libro) {
    return libro == "C" ? par.PAR_GEN_ANIOMESIVACOMPRAS : par.PAR_GEN_ANIOMESIVAVENTAS;
}

// None when the parameters table has no row or the column is null; callers then treat no date as
// closed. The time is dropped because the closing is compared by whole days.
std::optional<db::DateTime> cierreCtasCtes(data::Session& s) {
    db::RecordSet rs = lectura(s).query("SELECT PAR_CIERRECTASCTES FROM PARAMETROSGRALES");
    if (rs.eof() || rs["PAR_CIERRECTASCTES"].isNull()) return std::nullopt;
    return rs["PAR_CIERRECTASCTES"].toDate().dateOnly();
}

// The order of these eight values is shared by kWhereCtaCte and both queries of
// EsNotaDiferenciaCambioAplicada. The placeholders are positional, so a change of order here has
// to be made in all three.
db::Params claveCtaCte(const ClaveDocumento& k) {
    return {db::Value(k.Tipo),      db::Value(k.Codigo),      db::Value(k.Letra),
            db::Value(k.Sucursal),  db::Value(k.Numero),      db::Value(k.Fecha.dateOnly()),
            db::Value(k.UenCuenta), db::Value(k.CodigoCuenta)};
}

constexpr const char* kWhereCtaCte =
    " WHERE DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND DEU_LETRACBANTE = ? AND "
    "DEU_PUNTOVENTACBANTE = ? "
    "AND DEU_NUMEROCBANTE = ? AND DEU_FECHACBANTE = ? AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ?";

}  // namespace

// A missing recordset, row or column leaves the text empty, which the checks below read as a book
// with no month closed yet. Nothing is thrown, so a session that has not loaded its parameters
// passes the VAT checks.
PeriodosIva PeriodosIvaSesion(const data::Session& s) {
    PeriodosIva p;
    if (!s.GLO_ParametrosIE || s.GLO_ParametrosIE->eof()) return p;
    const db::RecordSet& ie = *s.GLO_ParametrosIE;
    if (ie.hasColumn("PAR_GEN_ANIOMESIVACOMPRAS"))
        p.PAR_GEN_ANIOMESIVACOMPRAS = ie["PAR_GEN_ANIOMESIVACOMPRAS"].toText();
    if (ie.hasColumn("PAR_GEN_ANIOMESIVAVENTAS"))
        p.PAR_GEN_ANIOMESIVAVENTAS = ie["PAR_GEN_ANIOMESIVAVENTAS"].toText();
    return p;
}

namespace {

// The year and month of a period "yyyymm" (what follows the six digits is not read); none when the
// text does not start with a month.
std::optional<std::pair<int, int>> anioMes(std::string_view periodo) {
    const std::string t = os::Trim(periodo);
    // For a text of digits only, find_first_not_of gives npos, which is not below 6, so it passes.
    // With six leading digits assured, the std::stoi calls below cannot throw.
    if (t.size() < 6 || t.find_first_not_of("0123456789") < 6) return std::nullopt;
    const int anio = std::stoi(t.substr(0, 4)), mes = std::stoi(t.substr(4, 2));
    if (mes < 1 || mes > 12) return std::nullopt;
    return std::pair{anio, mes};
}

}  // namespace

// The month after the last closed one: "202403" gives "202404" and "202412" gives "202501". Throws
// when the text holds no month; PrimerPeriodoAbiertoSiHay is the form for a setting that may be
// blank.
std::string PrimerPeriodoAbierto(std::string_view ultimoCerrado) {
    const auto periodo = anioMes(ultimoCerrado);
    if (!periodo) throw db::ConversionError("período inválido: " + std::string(ultimoCerrado));
    const auto [anio, mes] = *periodo;
    char buf[32];
    if (mes < 12)
        std::snprintf(buf, sizeof buf, "%04d%02d", anio, mes + 1);
    else
        std::snprintf(buf, sizeof buf, "%04d01", anio + 1);
    return buf;
}

// None covers both a blank setting and one that is no month. Where the difference matters,
// FaltaPeriodoIva has to be asked first, as PeriodoIvaAbierto and ValidarFechaComprobante do.
std::optional<std::string> PrimerPeriodoAbiertoSiHay(std::string_view ultimoCerrado) {
    if (!anioMes(ultimoCerrado)) return std::nullopt;
    return PrimerPeriodoAbierto(ultimoCerrado);
}

// An empty result means the setting can be used, or that the voucher belongs to no VAT book.
// Otherwise the text names the parameter and quotes its value, ready to be shown or thrown.
std::string FaltaPeriodoIva(const PeriodosIva& par, std::string_view libroIva) {
    if (os::Trim(libroIva).empty()) return {};
    const bool compras = libroIva == "C";
    const std::string cerrado = os::Trim(ultimoCerradoDe(par, libroIva));
    // Empty: no month of the book has been closed yet.
    if (cerrado.empty() || anioMes(cerrado)) return {};
    return std::string("En Parámetros, el último período cerrado del Subdiario de IVA ") +
           (compras ? "Compras" : "Ventas") + " (" +
           (compras ? "PAR_GEN_ANIOMESIVACOMPRAS" : "PAR_GEN_ANIOMESIVAVENTAS") +
           ") no es un período aaaamm: \"" + cerrado + "\"";
}

// Raises a period to the first open one and never lowers it. With "202403" closed, "202402"
// becomes "202404" and "202405" stays. Without a book, or with no month closed, the period comes
// back unchanged; a setting that is no month throws.
std::string PeriodoIvaAbierto(const PeriodosIva& par, std::string_view libroIva, const std::string& periodo) {
    if (os::Trim(libroIva).empty()) return periodo;
    if (const std::string falta = FaltaPeriodoIva(par, libroIva); !falta.empty())
        throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden, falta);
    const auto abierto = PrimerPeriodoAbiertoSiHay(ultimoCerradoDe(par, libroIva));
    // Comparing as text gives the order of the months only because both sides are "yyyymm" with a
    // fixed width.
    return abierto && periodo < *abierto ? *abierto : periodo;
}

bool VerificarPeriodoIva(data::Session& s, const PeriodosIva& par, std::string_view libroIva) {
    const std::string falta = FaltaPeriodoIva(par, libroIva);
    if (falta.empty()) return true;
    advertir(s, falta);
    return false;
}

// An entry is dated in its VAT month only when that month is later than the emission: 28/03/2024
// with "202404" gives 01/04/2024 and "202404". With "202402", or a text that is no month, the
// emission date and its own month stand.
FechaPeriodoAsiento FechaAsientoPorPeriodoIva(const db::DateTime& emision, std::string_view anioMesIva) {
    const std::string mesEmision = emision.yyyymmdd().substr(0, 6);
    const std::string mesIva(anioMesIva.substr(0, 6));
    int anio = 0, mes = 0;
    if (mesEmision >= mesIva || std::sscanf(mesIva.c_str(), "%4d%2d", &anio, &mes) != 2 || mes < 1 ||
        mes > 12)
        return {emision.dateOnly(), mesEmision};
    return {db::DateTime::date(anio, mes, 1), mesIva};
}

// Proposes the period after the closed one, written "mmyyyy": "202403" gives "042024" and "202412"
// gives "012025". This is not the "yyyymm" of the other functions, so the result cannot be
// compared with theirs as text.
std::string PeriodoIvaNuevo(const db::Value& anioMesCerrado, const db::DateTime& fechaTrabajo) {
    const std::string t = os::Trim(anioMesCerrado.toText());
    int anio = 0, mes = 0;
    const bool valido = t.size() >= 6 && t.find_first_not_of("0123456789") >= 6 &&
                        std::sscanf(t.substr(0, 6).c_str(), "%4d%2d", &anio, &mes) == 2 && mes >= 1 &&
                        mes <= 12;
    // Without a valid closed month the work date's own month is proposed, not the one after it.
    if (!valido) {
        anio = fechaTrabajo.year;
        mes = fechaTrabajo.month;
    } else if (mes < 12) {
        ++mes;
    } else {
        mes = 1;
        ++anio;
    }
    char texto[8];
    std::snprintf(texto, sizeof texto, "%02d%04d", mes, anio);
    return texto;
}

// Checks the date in order and stops at the first failure. On a refusal `fecha` is overwritten
// with an acceptable date for that check, so the caller can offer it again; the new date has not
// been through the remaining checks. Modes other than "A" are accepted unchecked.
bool ValidarFechaComprobante(data::Session& s, const PeriodosIva& par, db::DateTime& fecha,
                             const db::DateTime& fechaMinima, const db::DateTime& fechaReferencia,
                             std::string_view verificaCierre, std::string_view libroIva,
                             std::string_view modo) {
    if (modo != "A") return true;
    // GLO_PermiteFechaNoCorrelativa lifts the minimum date, the current-account closing and the
    // VAT month, but not the limit on later dates.
    const bool correlativa = !s.GLO_PermiteFechaNoCorrelativa;
    if (correlativa && fecha.dateOnly() < fechaMinima.dateOnly()) {
        advertir(s, "Se debe Ingresar una Fecha mayor ó igual a " + fechaMinima.ddmmyyyy() +
                        " que es la del último comprobante generado");
        fecha = fechaMinima.dateOnly();
        return false;
    }
    // The book names its FECHAS row by its position in GLO_Fechas (0 the general date, 1 the cash
    // date); a row unknown to the session is taken as not following the server's date.
    const auto fila = static_cast<std::size_t>(s.GLO_CodigoFechaTalonario);
    // The sign is tested before the index is used, because a negative code cast to size_t would be
    // a huge number.
    const bool sigueServidor = s.GLO_CodigoFechaTalonario >= 0 && fila < s.GLO_Fechas.size() &&
                               s.GLO_Fechas[fila].FEH_SIGUEFECHASERVER.toBoolOr(false);
    if (!sigueServidor && fecha.dateOnly() > fechaReferencia.dateOnly()) {
        advertir(s, "La Fecha ingresada es Mayor a Fecha de Sistema");
        fecha = fechaReferencia.dateOnly();
        return false;
    }
    if (correlativa && verificaCierre == "S") {
        // The closing day itself is closed, hence `<=`; the date proposed comes from DiaSiguiente
        // applied to it.
        if (auto cierre = cierreCtasCtes(s); cierre && fecha.dateOnly() <= *cierre) {
            advertir(s, "La Fecha Ingresada corresponde un Período Cerrado de Cuenta Corriente");
            fecha = *db::DateTime::parse(DiaSiguiente(cierre->yyyymmdd()));
            return false;
        }
    }
    if (!correlativa || (libroIva != "C" && libroIva != "V")) return true;
    // Here the setting is at fault and not the date, so `fecha` is left as entered.
    if (!VerificarPeriodoIva(s, par, libroIva)) return false;
    const auto abierto = PrimerPeriodoAbiertoSiHay(ultimoCerradoDe(par, libroIva));
    // With "202403" closed, 15/03/2024 falls in "202403", below "202404", and is replaced with
    // 01/04/2024. With no month closed every date passes.
    if (!abierto || periodoDe(fecha) >= *abierto) return true;
    advertir(s, "Fecha no respeta Subdiario de IVA corriente");
    fecha = primerDia(*abierto);
    return false;
}

// Works on texts and returns through its last two parameters. Without a VAT book only
// `fechaAsiento` is set and `periodoAsiento` keeps what the caller had in it.
void AjustarPeriodoIva(const PeriodosIva& par, const std::string& fechaComprobante,
                       const std::string& periodoIva, const std::string& libroIva, std::string& fechaAsiento,
                       std::string& periodoAsiento) {
    if (libroIva.find_first_not_of(' ') == std::string::npos) {
        fechaAsiento = fechaComprobante;
        return;
    }
    // The saves check the setting first (documents::PeriodoIvaGrabable); a path that did not still
    // names it.
    const std::string abierto = PeriodoIvaAbierto(par, libroIva, periodoIva);
    // A difference means the period was closed and has been moved, so the voucher's date no longer
    // belongs to it and the entry takes the first day of the open month: "202404" gives
    // "01/04/2024".
    if (abierto != periodoIva) {
        periodoAsiento = abierto;
        fechaAsiento = "01/" + abierto.substr(4, 2) + "/" + abierto.substr(0, 4);
        return;
    }
    periodoAsiento = periodoIva;
    fechaAsiento = fechaComprobante;
}

// The "Cuota" line appears only when an instalment is given; VerificarBloqueoComprobante passes
// none, as it asks about the whole voucher.
std::string TextoMovimientoEnPop(const std::string& tipo, const std::string& codigo, const std::string& letra,
                                 const std::string& puntoVenta, const std::string& numero,
                                 const db::DateTime& fecha, std::optional<std::int16_t> cuota,
                                 const DatosPop& pop, const std::string& titulo) {
    std::string t = titulo + kCRLF + "Tipo=" + tipo + kCRLF + "Código=" + codigo + kCRLF + "Letra=" + letra +
                    kCRLF + "Punto Venta=" + puntoVenta + kCRLF + "Número=" + numero + kCRLF +
                    "Fecha=" + fecha.ddmmyyyy() + kCRLF;
    if (cuota) t += "Cuota=" + std::to_string(*cuota) + kCRLF;
    return t + "Uen Pop =" + std::to_string(pop.Uen) + kCRLF + "Numero POP =" + std::to_string(pop.Numero) +
           kCRLF + "Caratula POP =" + pop.Caratula;
}

// True means blocked, with the reason already shown. The order decides which reason the user sees:
// closed VAT month, POP, applied payments, current-account closing.
bool VerificarBloqueoComprobante(data::Session& s, const PeriodosIva& par, const ClaveDocumento& k,
                                 const std::string& periodoIva, const std::string& libroIva,
                                 const BuscarPopMovimiento& buscarPop) {
    if ((libroIva == "C" || libroIva == "V") && !periodoIva.empty()) {
        // A setting that is no month cannot tell whether the period is closed: the voucher stays as it is.
        if (!VerificarPeriodoIva(s, par, libroIva)) return true;
        const auto cerrado = anioMes(ultimoCerradoDe(par, libroIva));
        // Both sides are compared as yyyymm numbers: "202403" closed gives 2024 * 100 + 3 =
        // 202403, which blocks "202403" and earlier and lets "202404" through. std::stol throws on
        // a text that does not begin with a number, so `periodoIva` must be numeric when it is not
        // empty.
        if (cerrado && cerrado->first * 100 + cerrado->second >= std::stol(periodoIva)) {
            advertir(s, "Comprobante con IVA pertenciente a un periodo Cerrado");
            return true;
        }
    }
    // The search is optional: an empty function skips this check.
    if (buscarPop) {
        if (auto pop = buscarPop(k)) {
            advertir(s,
                     TextoMovimientoEnPop(k.Tipo, k.Codigo, k.Letra, std::to_string(k.Sucursal),
                                          std::to_string(k.Numero), k.Fecha, std::nullopt, *pop),
                     "Mensaje de Validación");
            return true;
        }
    }
    db::Connection& c = lectura(s);
    // Notes found in the exchange-difference tables are excused from the payments check only; the
    // closing below still applies to them.
    if (!EsNotaDiferenciaCambioAplicada(s, k)) {
        db::Value pagados = c.scalar(
            std::string("SELECT COUNT(*) FROM IECTASCTES") + kWhereCtaCte + " AND DEU_IMPORTEPAGADO > 0",
            claveCtaCte(k));
        if (pagados.toInt32Or(0) > 0) {
            advertir(s, " Vencimientos con Pagos Aplicados ");
            return true;
        }
    }
    // The closing matters only to a voucher with rows in the current accounts; one without any is
    // not blocked by its date.
    db::Value filas = c.scalar(std::string("SELECT COUNT(*) FROM IECTASCTES") + kWhereCtaCte, claveCtaCte(k));
    if (filas.toInt32Or(0) > 0) {
        if (auto cierre = cierreCtasCtes(s); cierre && k.Fecha.dateOnly() <= *cierre) {
            advertir(s, "La Fecha del Comprobante corresponde un Período de Cuenta Corriente Cerrado");
            return true;
        }
    }
    return false;
}

// Other concept codes return at once, without a query. For the four accepted ones the voucher
// counts as applied when at least one row refers to it.
bool EsNotaDiferenciaCambioAplicada(data::Session& s, const ClaveDocumento& k) {
    if (k.Codigo != "NCDC" && k.Codigo != "NDDC" && k.Codigo != "NCDCA" && k.Codigo != "NDDCA") return false;
    // The parameter is read only for types "CA" and "CC"; the rest go straight to iectasctesdc.
    // The two tables differ in column prefixes but take the same eight values in the same order.
    bool aplicadas = (k.Tipo == "CA" || k.Tipo == "CC") &&
                     permisos::ObtenerParametroComportamiento(s, s.GLO_UenProceso, 138) == "1";
    std::string sql =
        aplicadas
            ? "SELECT COUNT(*) FROM iectasctesdcapl WHERE dca_apl_tipoconctacte = ? AND "
              "dca_apl_conceptoctacte = ? AND "
              "dca_apl_letracbante = ? AND dca_apl_puntoventacbante = ? AND dca_apl_numerocbante = ? AND "
              "dca_apl_fechacbante = ? AND dca_codigouen = ? AND dca_codigomae = ?"
            : "SELECT COUNT(*) FROM iectasctesdc WHERE ddc_apl_tipoconctacte = ? AND ddc_apl_conceptoctacte "
              "= ? AND "
              "ddc_apl_letracbante = ? AND ddc_apl_puntoventacbante = ? AND ddc_apl_numerocbante = ? AND "
              "ddc_apl_fechacbante = ? AND ddc_codigouen = ? AND ddc_codigomae = ?";
    return lectura(s).scalar(sql, claveCtaCte(k)).toInt32Or(0) > 0;
}

// DISTINCT reduces a voucher's several rows to one per account, type, concept and date.
// `sinTerceros` leaves out the rows of type "CT".
db::RecordSet LeerComprobantesCuit(data::Session& s, const std::string& letra, std::int16_t puntoVenta,
                                   std::int32_t numero, std::int16_t claseMov, const std::string& cuit,
                                   bool sinTerceros) {
    return lectura(s).query(
        "SELECT DISTINCT D.DEU_CODIGOUEN, D.DEU_CODIGOMAE, D.DEU_TIPOCONCTACTE, D.DEU_CONCEPTOCTACTE, "
        "D.DEU_FECHACBANTE FROM IECTASCTES D LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = D.DEU_CODIGOUEN "
        "AND "
        "M.MAE_CODIGO = D.DEU_CODIGOMAE WHERE D.DEU_LETRACBANTE = ? AND D.DEU_PUNTOVENTACBANTE = ? AND "
        "D.DEU_NUMEROCBANTE = ? AND COALESCE(M.MAE_DNICUIT, '') = ? AND D.DEU_CLASEMOV = ? AND "
        "D.DEU_CODIGOUEN > 0 AND D.DEU_CODIGOMAE > 0 " +
            std::string(sinTerceros ? "AND COALESCE(D.DEU_TIPOCONCTACTE, '') <> 'CT' " : "") +
            "ORDER BY D.DEU_CODIGOUEN, D.DEU_CODIGOMAE, D.DEU_TIPOCONCTACTE, D.DEU_CONCEPTOCTACTE, "
            "D.DEU_FECHACBANTE",
        {db::Value(letra), db::Value(puntoVenta), db::Value(numero), db::Value(cuit), db::Value(claseMov)});
}

// Returns "" when nothing matches, "D" when the first row found has the same date and "E" when it
// has another. `detalle` is emptied first and then lists every match, so it never carries text
// from an earlier call.
std::string BuscarComprobanteDuplicado(data::Session& s, const std::string& letra, std::int16_t puntoVenta,
                                       std::int32_t numero, const db::DateTime& fecha, std::int16_t claseMov,
                                       const std::string& cuit, std::string& detalle) {
    detalle.clear();
    db::RecordSet rs = LeerComprobantesCuit(s, letra, puntoVenta, numero, claseMov, cuit, false);
    if (rs.eof()) return {};
    // Has to be read before the loop below, which moves the recordset to its end.
    std::string resultado = rs["DEU_FECHACBANTE"].toDate().yyyymmdd() == fecha.yyyymmdd() ? "D" : "E";
    for (; !rs.eof(); rs.moveNext())
        detalle += "Cta.:(" + rs["DEU_CODIGOUEN"].toText() + "-" + rs["DEU_CODIGOMAE"].toText() + ") " +
                   "Cbante.:" + rs["DEU_TIPOCONCTACTE"].toText() + " " + rs["DEU_CONCEPTOCTACTE"].toText() +
                   " " + rs["DEU_FECHACBANTE"].toDate().ddmmyyyy() + "\r";
    return resultado;
}

// True only when the latest audit entry up to the end of that day closes with that same date.
// Later entries are ignored, so asking about a past day is not affected by newer runs.
bool VerificarProcesoRG4310(data::Session& s, const db::DateTime& fecha) {
    db::DateTime hasta = fecha.dateOnly();
    // AUD_FECHA may carry a time, so the limit is 23:59:59; with midnight, entries made during the
    // day would be missed.
    hasta.hour = 23;
    hasta.minute = 59;
    hasta.second = 59;
    db::RecordSet rs = lectura(s).query(
        "SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = ? AND AUD_FECHA <= ? ORDER BY AUD_FECHA "
        "DESC",
        {db::Value("Proceso RG_4310.zip"), db::Value(hasta)});
    if (rs.eof()) return false;
    std::string info = rs["AUD_INFORMACION"].toText();
    // The date is taken from the last ten characters; a shorter text would make the subtraction
    // below wrap around.
    if (info.size() < 10) return false;
    auto dia = db::DateTime::parse(info.substr(info.size() - 10));
    return dia && dia->dateOnly() == fecha.dateOnly();
}

}  // namespace business
