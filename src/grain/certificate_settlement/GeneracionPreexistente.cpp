/*
 * Has AFIP certify a deposit document that already exists and stores the answer as a new
 * certificate of letter P plus a row applying the document's kilos to it.
 * GenerarCertificadoPreexistente drives the work: it reads the document named by the session's
 * GLO_ fields, builds the request, calls ProcesarCertificadoAFIP and hands the resulting
 * Autorizacion to GrabarC1116A or GrabarC1116RT. LoQueEsta decides whether the document may still
 * be generated; it is asked before the request, passed into the AFIP call, and asked again under
 * the document's row lock. Failures travel as exceptions to the catch of the driver, which shows
 * them and returns false, so the saving steps must run inside their transaction and commit last.
 */
#include "grain/certificate_settlement/GeneracionPreexistente.h"

#include "data/Auditoria.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "grain/certificate_settlement/ConsultaCertificados.h"
#include "grain/library/COEPendiente.h"
#include "grain/library/CertificacionAFIP.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_C1116RT.h"
#include "grain/records/CLS_CertificadosFinal.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "treasury/library/Talonarios.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace grain::certificate_settlement {

namespace {

using db::Value;

// Parameters are bound by position: the markers must stay in step with the list `valores` in
// GrabarC1116A, in number and in order.
constexpr const char* kAltaCertificado =
    "{? = call Alta_Certificado (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";

// Bound by position from `aplicacion` in GrabarC1116A. The C1116RT path writes the same kind of
// row through CLS_CertificadosFinal, so a change of columns concerns both.
constexpr const char* kAltaCertificadoFinal =
    "{? = call ALTA_CERTIFICADOFINAL (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";

// A stop of the generation: its text is the box's.
struct Parada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Zero-padded to at least `ancho` characters: conCeros(12, 4) gives "0012". A longer number is not
// cut, so conCeros(12345, 4) gives "12345", and a minus sign takes up one place of the width.
std::string conCeros(std::int64_t n, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(n));
    return b;
}

// NULL becomes an empty string and surrounding blanks go, so that padded columns can be compared,
// measured and sent as they are.
std::string texto(const Value& v) {
    return v.isNull() ? std::string() : std::string(os::Trim(v.toText()));
}

// The certificate as step 1 reads it, for both kinds.
struct Certificado {
    // Chooses the table, the plant's source, the SQL variants and the save routine throughout;
    // LeerCertificado sets it from the session's document type.
    bool esC1116A = true;
    std::int32_t nroOrden = 0;
    db::DateTime fecha;
    std::int16_t sucursal = 0;
    std::int32_t numero = 0;
    std::int16_t uenOficial = 0;
    std::int32_t numeroOficial = 0;
    std::int16_t campania = 0;
    std::string codGrano;
    std::int16_t uenCuenta = 0;
    std::int32_t cuenta = 0;
    std::string cuit;
    std::int32_t planta = 0;  // C1116RT
    std::string cac;          // C1116RT
    // LeerCertificado fills it for both kinds, but only GrabarC1116A reads it again, to copy the
    // columns that do not change into the new certificate. It must stay on its first row until
    // then.
    db::RecordSet fila;       // the whole row (C1116A)
};

// Reads the selected document from its own table and brings both kinds to one shape, so that the
// checks and the request need not know the column names. Stops with a Parada when the row cannot
// be found.
Certificado LeerCertificado(data::Session& s) {
    Certificado c;
    // Type "CD" means a row of CERTIFICADOS; every other type is looked for in C1116RT.
    c.esC1116A = os::Trim(s.GLO_TipoComprobante) == "CD";
    // The order of the markers in both statements below: five values of the voucher, then account
    // and date. The date goes without its time because it is compared for equality.
    const std::vector<Value> clave{
        Value(s.GLO_TipoComprobante),         Value(s.GLO_CodigoComprobante),
        Value(s.GLO_LetraComprobante),        Value(s.GLO_SucursalComprobante),
        Value(s.GLO_NumeroComprobante),       Value(s.GLO_UenCuentaComprobante),
        Value(s.GLO_CodigoCuentaComprobante), Value(s.GLO_FechaComprobante.dateOnly())};
    // A reference, not a copy: what GetRS reads stays in the returned Certificado.
    db::RecordSet& rs = c.fila;
    if (c.esC1116A) {
        s.GLO_SQLADO.GetRS(
            rs, s.GLO_ConexionADO,
            "SELECT CERTIFICADOS.*, CAR_CODIGODGI, MAE_CODIGOUEN, MAE_CODIGO, MAE_DNICUIT FROM "
            "CERTIFICADOS INNER JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = CDO_UENPRODUCTOR AND "
            "MAE_CODIGO = CDO_CODIGOPRODUCTOR INNER JOIN CARGAS ON CAR_CODIGO = CDO_CARGA WHERE "
            "CDO_TIPOCERTIFICADO = ? AND CDO_CODIGOCERTIFICADO = ? AND CDO_LETRACERTIFICADO = ? AND "
            "CDO_SUCURSALCERTIFICADO = ? AND CDO_NUMEROCERTIFICADO = ? AND CDO_UENPRODUCTOR = ? AND "
            "CDO_CODIGOPRODUCTOR = ? AND CDO_FECHACERTIFICADO = ?",
            clave);
        // The joins are inner ones, so a certificate whose account or cargo code has no row ends
        // here too, not just one that has gone.
        if (rs.eof()) throw Parada("No se Puede Leer el Registro de Certificados Seleccionado");
        c.nroOrden = rs.field("CDO_NROORDENWS").toInt32Or(0);
        c.fecha = rs.field("CDO_FECHACERTIFICADO").toDate();
        c.sucursal = rs.field("CDO_SUCURSALCERTIFICADO").toInt16();
        c.numero = rs.field("CDO_NUMEROCERTIFICADO").toInt32();
        c.uenOficial = rs.field("CDO_UENOFICIAL").toInt16();
        c.numeroOficial = rs.field("CDO_NUMEROOFICIAL").toInt32();
        c.campania = rs.field("CDO_CAMPANIA").isNull() ? 0 : rs.field("CDO_CAMPANIA").toInt16();
    } else {
        s.GLO_SQLADO.GetRS(
            rs, s.GLO_ConexionADO,
            "SELECT C1116RT.*, CAR_CODIGODGI, MAE_CODIGOUEN, MAE_CODIGO, MAE_DNICUIT FROM C1116RT "
            "INNER JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = CRT_UENRECEPTOR AND MAE_CODIGO = "
            "CRT_CODIGORECEPTOR INNER JOIN CARGAS ON CAR_CODIGO = CRT_CARGA WHERE CRT_TIPOC1116RT = ? "
            "AND CRT_CODIGOC1116RT = ? AND CRT_LETRAC1116RT = ? AND CRT_SUCUC1116RT = ? AND "
            "CRT_NUMEC1116RT = ? AND CRT_UENRECEPTOR = ? AND CRT_CODIGORECEPTOR = ? AND "
            "CRT_FECHAEMISION = ?",
            clave);
        if (rs.eof()) throw Parada("No se Puede Leer el Registro C1116RT");
        // For a C1116RT the order number lives in the ARANCEL column; GrabarC1116RT writes the new
        // certificate's order number back to the same column.
        c.nroOrden = rs.field("CRT_ARANCEL").toInt32Or(0);
        c.fecha = rs.field("CRT_FECHAEMISION").toDate();
        c.sucursal = rs.field("CRT_SUCUC1116RT").toInt16();
        c.numero = rs.field("CRT_NUMEC1116RT").toInt32();
        c.uenOficial = rs.field("CRT_SUCUC1116RTOFICIAL").toInt16();
        c.numeroOficial = rs.field("CRT_NUMEC1116RTOFICIAL").toInt32();
        c.campania = rs.field("CRT_CAMPANIA").isNull() ? 0 : rs.field("CRT_CAMPANIA").toInt16();
        // Plant and CAC come from the row itself here. For a C1116A they stay empty and the driver
        // gets them from the tickets' plants and the voucher book.
        c.planta = rs.field("CRT_NUMEROPLANTAONCCADEPOSIT").toInt32Or(0);
        c.cac = texto(rs.field("CRT_CAU"));
    }
    // Both statements select these four columns under the same names, which is why one reading
    // serves both kinds.
    c.codGrano = texto(rs.field("CAR_CODIGODGI"));
    c.uenCuenta = rs.field("MAE_CODIGOUEN").toInt16();
    c.cuenta = rs.field("MAE_CODIGO").toInt32();
    c.cuit = texto(rs.field("MAE_DNICUIT"));
    return c;
}

// The document's key as the grid leaves it, for the reads of what stands for it.
std::vector<Value> ClaveDocumento(const data::Session& s, const Certificado& c) {
    // Five values, without the account and date that LeerCertificado also matches; the statements
    // that use it have exactly these five markers, in this order.
    return {Value(s.GLO_TipoComprobante), Value(s.GLO_CodigoComprobante), Value(s.GLO_LetraComprobante),
            Value(c.sucursal), Value(c.numero)};
}

// What already stands for the document, in the program's words ended by `fin`; "" when its
// certificate may be generated with `kilos`. A certificate of letter P made from it (its application
// to the document, final voucher of the document's own type and code) means it was generated; kilos
// below those the grid offered, that something else took them since the grid was filled. Read on
// `cn`: inside the save, the save's connection once the document's row is locked, so that another
// station's save that generated it is waited for and then seen.
std::string LoQueEsta(db::Connection& cn, const data::Session& s, const Certificado& c, std::int32_t kilos,
                      const char* fin) {
    const std::string documento = std::string(c.esC1116A ? "El C1116A " : "El C1116RT ") +
                                  std::to_string(c.sucursal) + "-" + std::to_string(c.numero);
    // Both variants yield the official branch and number as the third and fourth columns, read
    // below by position. The LEFT JOIN keeps an application whose certificate row cannot be found,
    // so it still stops the generation.
    const std::string oficial = c.esC1116A ? "P.CDO_UENOFICIAL, P.CDO_NUMEROOFICIAL FROM CERTIFICADOSFINAL F "
                                             "LEFT JOIN CERTIFICADOS P ON P.CDO_TIPOCERTIFICADO = "
                                             "F.CYF_TIPOCOMPROBANTEFINAL AND P.CDO_CODIGOCERTIFICADO = "
                                             "F.CYF_CODIGOCOMPROBANTEFINAL AND P.CDO_LETRACERTIFICADO = "
                                             "F.CYF_LETRACOMPROBANTEFINAL AND P.CDO_SUCURSALCERTIFICADO = "
                                             "F.CYF_SUCURSALCOMPROBANTEFINAL AND P.CDO_NUMEROCERTIFICADO = "
                                             "F.CYF_NUMEROCOMPROBANTEFINAL"
                                           : "P.CRT_SUCUC1116RTOFICIAL, P.CRT_NUMEC1116RTOFICIAL FROM "
                                             "CERTIFICADOSFINAL F LEFT JOIN C1116RT P ON P.CRT_TIPOC1116RT = "
                                             "F.CYF_TIPOCOMPROBANTEFINAL AND P.CRT_CODIGOC1116RT = "
                                             "F.CYF_CODIGOCOMPROBANTEFINAL AND P.CRT_LETRAC1116RT = "
                                             "F.CYF_LETRACOMPROBANTEFINAL AND P.CRT_SUCUC1116RT = "
                                             "F.CYF_SUCURSALCOMPROBANTEFINAL AND P.CRT_NUMEC1116RT = "
                                             "F.CYF_NUMEROCOMPROBANTEFINAL";
    db::RecordSet p = cn.query(
        "SELECT F.CYF_SUCURSALCOMPROBANTEFINAL, F.CYF_NUMEROCOMPROBANTEFINAL, " + oficial +
            " WHERE F.CYF_TIPOCERTIFICADO = ? AND F.CYF_CODIGOCERTIFICADO = ? AND F.CYF_LETRACERTIFICADO = ? "
            "AND F.CYF_SUCURSALCERTIFICADO = ? AND F.CYF_NUMEROCERTIFICADO = ? AND "
            "F.CYF_LETRACOMPROBANTEFINAL = 'P' AND F.CYF_TIPOCOMPROBANTEFINAL = F.CYF_TIPOCERTIFICADO AND "
            "F.CYF_CODIGOCOMPROBANTEFINAL = F.CYF_CODIGOCERTIFICADO ORDER BY F.CYF_NUMEROCOMPROBANTEFINAL",
        ClaveDocumento(s, c));
    // One such application is enough to stop; with several, the message names the one with the
    // lowest number.
    if (!p.eof()) {
        const auto n = [&](int i) {
            return p[i].isNull() ? std::int64_t{0} : std::int64_t{p[i].toInt32Or(0)};
        };
        // Branch 1 and number 123 read as "0001-00000123".
        std::string t =
            documento + " ya tiene el certificado P " + conCeros(n(0), 4) + "-" + conCeros(n(1), 8);
        // Left out when both halves are NULL, as happens when the joined certificate row was not
        // found.
        if (!p[2].isNull() || !p[3].isNull())
            t += " (COE " + ArmarCOE(static_cast<std::int32_t>(n(2)), static_cast<std::int32_t>(n(3))) + ")";
        return t + "; " + fin;
    }
    // A row of letter "O" shows the kilos of the producer of the row before it, which this reckoning of
    // the document's own producer need not match: only its certificate is looked for.
    if (os::Trim(s.GLO_LetraComprobante) == "O") return {};
    // Account and date come from the session, as the grid left them, so the kilos are reckoned for
    // the producer the row was shown under.
    const auto disponibles = KilosDisponiblesCertificado(
        cn, c.esC1116A,
        {s.GLO_TipoComprobante, s.GLO_CodigoComprobante, s.GLO_LetraComprobante, c.sucursal, c.numero},
        s.GLO_FechaComprobante, s.GLO_UenCuentaComprobante, s.GLO_CodigoCuentaComprobante);
    // No value means the certificate is not there, which is different from one that is there with
    // 0 kilos left; the latter goes on to the comparison below.
    if (!disponibles) return documento + " ya no está registrado; " + fin;
    // Only a shortfall stops. With 5000 kilos offered, 3000 left stops, while 5000 or 7000 left
    // goes on, and still with 5000. A negative balance is shown as 0.
    if (*disponibles < kilos)
        return documento + " tiene " + std::to_string(std::max<std::int64_t>(*disponibles, 0)) +
               " kilos disponibles, no los " + std::to_string(kilos) + " que mostraba la grilla; " + fin;
    return {};
}

// The document's row locked for the save: another station's save of its certificate waits for this one
// (PostgreSQL; on SQLite the save holds the only write lock already).
void BloquearDocumento(db::Connection& cn, const data::Session& s, const Certificado& c) {
    // Call it inside the open transaction and before LoQueEsta: checked before the lock, the
    // answer could be outdated by the time the rows are written. The rows returned are not looked
    // at, so a missing document is not noticed here.
    cn.queryForUpdate(c.esC1116A
                          ? "SELECT CDO_NUMEROCERTIFICADO FROM CERTIFICADOS WHERE CDO_TIPOCERTIFICADO = ? "
                            "AND CDO_CODIGOCERTIFICADO = ? AND CDO_LETRACERTIFICADO = ? AND "
                            "CDO_SUCURSALCERTIFICADO = ? AND CDO_NUMEROCERTIFICADO = ?"
                          : "SELECT CRT_NUMEC1116RT FROM C1116RT WHERE CRT_TIPOC1116RT = ? AND "
                            "CRT_CODIGOC1116RT = ? AND CRT_LETRAC1116RT = ? AND CRT_SUCUC1116RT = ? AND "
                            "CRT_NUMEC1116RT = ?",
                      ClaveDocumento(s, c));
}

// The two endings for LoQueEsta's messages: the first fits while AFIP has not been asked, the
// second once an authorization exists and only the storing is refused.
constexpr const char* kNadaPedido = "no se pidió nada a AFIP.";
constexpr const char* kNadaGrabado = "no se grabó otro.";

// A whole number typed by the user; nothing for anything else.
std::optional<std::int32_t> Entero(const std::string& t) {
    const std::string v = os::Trim(t);
    // Nine digits at most keep std::stoi in range, since 999999999 is below the 2147483647 an
    // int32 holds. Signs, decimals and inner blanks are refused. The unsigned char matters because
    // std::isdigit is undefined for negative values.
    if (v.empty() || v.size() > 9 ||
        !std::all_of(v.begin(), v.end(), [](unsigned char ch) { return std::isdigit(ch); }))
        return std::nullopt;
    return std::stoi(v);
}

// The C1116A's plant: the first of its tickets' plants that has an establishment number, or the one
// the user types in once.
std::int32_t PlantaC1116A(data::Session& s) {
    // Walks the tickets in number order and asks for one plant at a time until a number turns up.
    // A certificate without tickets also ends at the question to the user.
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT ROE_UENPLANTA, ROE_PLANTA, POR_RAZONSOCIALCUENTADESTINO, POR_CUITCUENTADESTINO, "
        "POR_DESCRIPCIONLUGARENTREGA FROM ROMANEOSBOLETINCERTIFICADO INNER JOIN ROMANEOSENTRADA ON "
        "ROE_UENROMANEO = RBC_UENROMANEO AND ROE_NUMEROROMANEO = RBC_NUMEROROMANEO AND ROE_SECUENCIA = "
        "RBC_SECUENCIA LEFT JOIN CARTAPORTE ON POR_OPERACION = 'E' AND POR_UENROMANEO = RBC_UENROMANEO AND "
        "POR_NUMEROROMANEO = RBC_NUMEROROMANEO AND POR_SECUENCIA = RBC_SECUENCIA WHERE RBC_TIPOC1116A = ? "
        "AND "
        "RBC_CODIGOC1116A = ? AND RBC_LETRAC1116A = ? AND RBC_SUCURSALC1116A = ? AND RBC_NUMEROC1116A = ? "
        "ORDER BY RBC_UENROMANEO, RBC_NUMEROROMANEO, RBC_SECUENCIA",
        {Value(s.GLO_TipoComprobante), Value(s.GLO_CodigoComprobante), Value(s.GLO_LetraComprobante),
         Value(s.GLO_SucursalComprobante), Value(s.GLO_NumeroComprobante)});
    std::string destino, cuit, lugar;
    for (bool primero = true; !rs.eof(); rs.moveNext(), primero = false) {
        // Only the first ticket describes the destination in the question, even when later tickets
        // were tried in vain. Without tickets the three texts stay empty.
        if (primero) {
            destino = texto(rs.field("POR_RAZONSOCIALCUENTADESTINO"));
            cuit = texto(rs.field("POR_CUITCUENTADESTINO"));
            lugar = texto(rs.field("POR_DESCRIPCIONLUGARENTREGA"));
        }
        // 0 stands for no usable number, a failed lookup included, so the loop simply goes on to
        // the next ticket.
        const std::int32_t n = ObtenerEstablecimientoPlanta(
            s, rs.field("ROE_UENPLANTA").isNull() ? std::int16_t{0} : rs.field("ROE_UENPLANTA").toInt16(),
            rs.field("ROE_PLANTA").toInt32Or(0));
        if (n > 0) return n;
    }
    const auto respuesta = s.host.inputBox(
        "Las remesas incluídas en el 1116A estan sobre una Planta que no tienen definido su Número de "
        "Establecimiento.\rDestino: " +
            destino + " (" + cuit + "\rLugar entrega: " + lugar +
            "\r\rIngrese el Nro. de establecimiento ONCCA.",
        "", "");
    // Closing the box without an answer and typing something other than a whole number end the
    // same way, with a Parada before anything is asked of AFIP.
    const auto n = respuesta ? Entero(*respuesta) : std::nullopt;
    if (!n) throw Parada("El Nro. de establecimiento ONCCA ingresado no es válido");
    return *n;
}

// The AFIP campaign of a campaign code: 2021 -> "2021" (20 followed by 21).
std::string CampaniaAfip(std::int16_t campania) {
    // Only the last two digits count: 2324 leaves 24, and the result is 23 followed by 24.
    const int yy = campania % 100;
    return std::to_string(yy - 1) + conCeros(yy, 2);
}

// What AFIP granted, filled by ProcesarCertificadoAFIP through references. Both saves store
// sucursal and numero as the new certificate's official number, and nroOrden with them; the text
// `coe` is stored by the C1116RT save alone, in CAU.
struct Autorizacion {
    std::int32_t nroOrden = 0, sucursal = 0, numero = 0;
    std::string coe;
};

// Never returns, so the code after a failed-step check may rely on that step having succeeded. The
// exception also unwinds the open transaction object.
void Fallar(const std::string& texto) {
    throw Parada(texto);
}

// No identification for a row: a counter that refused in its own box (stored below 0, the box saying
// that nothing was saved) ends the save with nothing more; any other failure as Fallar.
void FallarSinIdentificacion(const data::Session& s, const std::string& texto) {
    // GrabacionRehusada is the one exception the driver's catch does not show, which avoids a
    // second box for the same refusal.
    if (s.Err.Avisado) throw data::GrabacionRehusada(s.Err.Number, s.Err.Description);
    Fallar(texto);
}

// Stores the new certificate, its application row, the end of the pending COE and the audit entry
// in one transaction. The lock and the repeated check come first, so that a refusal happens before
// a number is asked for.
void GrabarC1116A(data::Session& s, const Certificado& c, const Autorizacion& a, std::int32_t kilos,
                  const COEPendiente& pendiente) {
    const db::RecordSet& r = c.fila;
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    // Opened before the lock so that lock, check and writes belong to the same transaction;
    // `grabacion` must live until the commit at the end.
    data::TransaccionGrabacion grabacion(s);
    db::Connection& cn = data::ConexionGrabacion(s);
    BloquearDocumento(cn, s, c);
    // Asked again because time has passed since the first check, the AFIP call included, and
    // another station may have generated the certificate or taken kilos meanwhile.
    if (const std::string esta = LoQueEsta(cn, s, c, kilos, kNadaGrabado); !esta.empty()) Fallar(esta);
    std::int32_t nuevo = 0;
    // A book that gives no number has said in its box which, why, and that nothing was saved.
    if (!data::ObtenerNumeroComprobante(s, s.GLO_TipoComprobante, s.GLO_LetraComprobante, c.sucursal,
                                        s.GLO_FechaComprobante, nuevo))
        throw data::GrabacionRehusada(3, "No se pudo obtener el próximo número interno de Certificado");
    const auto f = [&](const char* columna) { return r.field(columna); };
    // These helpers turn NULL into a zero or an empty text of the column's type, so the copied
    // columns reach the procedure without NULLs.
    const auto corto = [&](const char* columna) {
        return Value(f(columna).isNull() ? std::int16_t{0} : f(columna).toInt16());
    };
    const auto entero = [&](const char* columna) { return Value(f(columna).toInt32Or(0)); };
    const auto doble = [&](const char* columna) {
        return Value(f(columna).isNull() ? 0.0 : f(columna).toDouble());
    };
    const auto txt = [&](const char* columna) { return Value(texto(f(columna))); };
    // A copy of the document's row except for the letter P, the new number, today's date, the
    // official number and order number from AFIP, the kilos, and the closing session values. The
    // internal branch stays the document's. There are 33 values, and their order is that of the
    // procedure's parameters.
    const std::vector<Value> valores{txt("CDO_TIPOCERTIFICADO"),
                                     txt("CDO_CODIGOCERTIFICADO"),
                                     Value("P"),
                                     Value(c.sucursal),
                                     Value(nuevo),
                                     Value(hoy.yyyymmdd()),
                                     corto("CDO_UENPRODUCTOR"),
                                     entero("CDO_CODIGOPRODUCTOR"),
                                     corto("CDO_TIPOIDENTIFICACION"),
                                     txt("CDO_CUITPRODUCTOR"),
                                     txt("CDO_INGBRUTOSPROD"),
                                     txt("CDO_RAZONSOCIAL"),
                                     corto("CDO_SITUACIONIVA"),
                                     txt("CDO_DIRECCIONCALLE"),
                                     corto("CDO_DIRECCIONNUMERO"),
                                     txt("CDO_DIRECCIONBLOQUE"),
                                     txt("CDO_DIRECCIONPISO"),
                                     txt("CDO_DIRECCIONDEPTO"),
                                     corto("CDO_CODIGOPOSTAL"),
                                     Value(static_cast<std::int16_t>(a.sucursal)),
                                     Value(a.numero),
                                     corto("CDO_UENBOLETIN"),
                                     entero("CDO_NUMEROBOLETIN"),
                                     txt("CDO_ESTADO"),
                                     txt("CDO_LUGARENTREGA"),
                                     Value(static_cast<double>(kilos)),
                                     doble("CDO_GRADO"),
                                     doble("CDO_FACTOR"),
                                     corto("CDO_CARGA"),
                                     corto("CDO_CAMPANIA"),
                                     Value(a.nroOrden),
                                     Value(s.GLO_UenProceso),
                                     Value(s.GLO_CodigoUEN)};
    if (!data::GrabarLlamada(s, "Alta_Certificado", kAltaCertificado, valores))
        Fallar("No se pudo grabar en Certificados");

    // The date of the document being applied; today's date goes in separately further down, as the
    // date of the operation.
    const Value fechaCertificado(s.GLO_FechaComprobante.yyyymmdd());
    // Three groups by position: 8 values that identify the document and its producer, 2 times 5
    // for the vouchers it is applied to, and 8 closing ones, 26 in all.
    std::vector<Value> aplicacion{Value(s.GLO_TipoComprobante),
                                  Value(s.GLO_CodigoComprobante),
                                  Value(s.GLO_LetraComprobante),
                                  Value(c.sucursal),
                                  Value(c.numero),
                                  fechaCertificado,
                                  Value(s.GLO_UenCuentaComprobante),
                                  Value(s.GLO_CodigoCuentaComprobante)};
    // The letter P together with the document's own type and code is what LoQueEsta looks for
    // later, so this row is what prevents a second generation.
    for (int lado = 0; lado < 2; ++lado)  // the final voucher, then the partial one: both the new certificate
        aplicacion.insert(aplicacion.end(), {Value(s.GLO_TipoComprobante), Value(s.GLO_CodigoComprobante),
                                             Value("P"), Value(c.sucursal), Value(nuevo)});
    // The same eight that GrabarC1116RT sets by name, from FECHAOPERACION to TRA_SUCURSAL; the 0
    // and the empty text are Secuencia and TIPOAPLICACION.
    aplicacion.insert(aplicacion.end(),
                      {Value(hoy.yyyymmdd()), Value(kilos), corto("CDO_CAMPANIA"), corto("CDO_CARGA"),
                       Value(std::int16_t{0}), Value(""), Value("A"), Value(s.GLO_CodigoUEN)});
    if (!data::GrabarLlamada(s, "Alta_CertificadoFinal", kAltaCertificadoFinal, aplicacion))
        Fallar("No se pudo grabar en CertificadosFinal");
    // Comes after both rows are written. Dropped earlier and outside the save, a COE already
    // granted would be lost if a later step failed, and the next try could not reuse it.
    if (!QuitarCOEPendiente(s, pendiente)) Fallar("No se pudo grabar en Certificados");
    // Branch 1, number 123 and 5000 kilos leave the text "C1116A Preexistente: 1-123 5000Kg".
    if (!data::GrabarAuditoria(s, {s.GLO_CodigoUEN, s.GLO_Usuario,
                                   "C1116A Preexistente: " + std::to_string(c.sucursal) + "-" +
                                       std::to_string(c.numero) + " " + std::to_string(kilos) + "Kg",
                                   s.GLO_FechaResto, "CERTIFICADOS", "A", s.GLO_Subsistema, 0, 0}))
        Fallar("No se pudo grabar en Auditoría");
    // The audit is written before this on purpose: entry and certificate stand or fall together. A
    // refused commit is reported like a failed step.
    if (!grabacion.CommitTrans()) Fallar("No se pudo grabar en Certificados");
}

// The business connection's transaction, rolled back unless committed; a save step that failed on
// the way refuses the commit, as the save protocol's transaction does. Waiting for another station's
// save shows the lock box, as every save does.
class TransaccionNegocio {
  public:
    // Remembers how many steps had failed before this save, so that older failures in the session
    // do not count against it. The business connection must already be open, as it is used at
    // once.
    explicit TransaccionNegocio(data::Session& s) : s_(s), fallidos_(s.PasosFallidos) {
        // Set before begin, because beginning the save may itself have to wait for another
        // station.
        data::AtenderEsperasDeGrabacion(s_, *s_.GLO_ConexionNegocio);
        s_.GLO_ConexionNegocio->begin(db::TransactionMode::Save);
    }
    ~TransaccionNegocio() {
        // Runs during unwinding too, when a second exception leaving the destructor would end the
        // program; a failed rollback is therefore swallowed.
        if (!terminada_) try {
                s_.GLO_ConexionNegocio->rollback();
            } catch (...) {
            }
    }
    // Two copies would both try to end the same transaction.
    TransaccionNegocio(const TransaccionNegocio&) = delete;
    TransaccionNegocio& operator=(const TransaccionNegocio&) = delete;
    bool CommitTrans() {
        // Any failure counted since the constructor refuses: with 2 at the start and 3 now,
        // nothing is committed, even if the caller overlooked the failed step.
        if (s_.PasosFallidos != fallidos_) return false;  // the destructor rolls it back
        s_.GLO_ConexionNegocio->commit();
        // Set only once commit has returned; if commit throws, the destructor still rolls back.
        terminada_ = true;
        return true;
    }

  private:
    data::Session& s_;
    // The session's count of failed steps when the transaction began; compared, never updated.
    std::uint64_t fallidos_;
    bool terminada_ = false;
};

// Same steps and order as GrabarC1116A, but the new row is made by loading the original into a
// record object and overwriting what differs, so columns not named here carry over unchanged.
void GrabarC1116RT(data::Session& s, const Certificado& c, const Autorizacion& a, std::int32_t kilos,
                   const COEPendiente& pendiente) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    // One transaction on the business connection, which is the write connection borrowed: the record
    // classes' writes and the save protocol's steps (numbers, audit) share it.
    if (!business::CLS_BusLogic(s).ConectarASQL()) Fallar("Error al Conectar a SQL");
    // Must follow the connecting above, since the constructor uses the business connection, and
    // precede the lock, which has to last until the commit.
    TransaccionNegocio grabacion(s);
    BloquearDocumento(*s.GLO_ConexionNegocio, s, c);
    if (const std::string esta = LoQueEsta(*s.GLO_ConexionNegocio, s, c, kilos, kNadaGrabado); !esta.empty())
        Fallar(esta);
    CLS_C1116RT rt(s);
    // Read after the lock, so the values carried over are those the document has now, not those
    // LeerCertificado saw before the AFIP call.
    if (!rt.Get_C1116RT(s.GLO_TipoComprobante, s.GLO_CodigoComprobante, s.GLO_LetraComprobante, c.sucursal,
                        c.numero))
        Fallar("No se Puede Leer el Registro C1116RT");
    std::int32_t nuevo = 0;
    if (!data::ObtenerNumeroComprobante(s, s.GLO_TipoComprobante, s.GLO_LetraComprobante, c.sucursal,
                                        s.GLO_FechaComprobante, nuevo))
        throw data::GrabacionRehusada(3, "No se pudo Obtener el próximo Número Interno de C1116RT");
    std::int32_t identificacion = 0;
    if (!data::ObtenerIdentificacion(s, identificacion))
        FallarSinIdentificacion(s, "No se Pudo Grabar en C1116RT");
    // From here on `rt` describes the new certificate. The original's letter and number must be
    // taken from the session and from `c`, as the application row below does.
    rt["LETRAC1116RT"] = Value("P");
    rt["NUMEC1116RT"] = Value(nuevo);
    rt["fechaemision"] = Value(hoy);
    rt["FECHAVENCIMIENTO"] = Value(hoy);
    // The official number is the one AFIP gave, and the COE replaces the original's code in CAU.
    // LoQueEsta later shows the COE rebuilt from these two official columns.
    rt["SUCUC1116RTOFICIAL"] = Value(static_cast<std::int16_t>(a.sucursal));
    rt["NUMEC1116RTOFICIAL"] = Value(a.numero);
    rt["CAU"] = Value(a.coe);
    rt["KILOSAFECTADOSC1116A"] = Value(kilos);
    // The original's link to a transfer would otherwise be carried over to the new certificate.
    rt["UENTRANSFERENCIA"] = Value(std::int16_t{0});
    rt["NUMEROTRANSFERENCIA"] = Value(std::int32_t{0});
    rt["ARANCEL"] = Value(a.nroOrden);
    rt["TRA_IDENTIFICACION"] = Value(identificacion);
    rt["TRA_OPERACION"] = Value("A");
    rt["TRA_SUCURSAL"] = Value(s.GLO_CodigoUEN);
    if (!rt.Alta_C1116RT(rt)) Fallar("No se Pudo Grabar en C1116RT");
    if (!data::ObtenerIdentificacion(s, identificacion))
        FallarSinIdentificacion(s, "No se Pudo Grabar en C1116RT");
    CLS_CertificadosFinal fin(s);
    // Type, code, branch and receiver were not overwritten in `rt`, so they still hold for the
    // original as well as for the new certificate.
    fin["TIPOCERTIFICADO"] = rt["TIPOC1116RT"].valor();
    fin["CODIGOCERTIFICADO"] = rt["CODIGOC1116RT"].valor();
    // Not from `rt`, whose letter is now P and whose number is the new one; taken from there, the
    // certificate would be applied to itself.
    fin["LETRACERTIFICADO"] = Value(s.GLO_LetraComprobante);
    fin["SUCURSALCERTIFICADO"] = rt["SUCUC1116RT"].valor();
    fin["NUMEROCERTIFICADO"] = Value(c.numero);
    fin["FECHACERTIFICADO"] = Value(s.GLO_FechaComprobante.dateOnly());
    fin["UENPRODUCTOR"] = rt["UENRECEPTOR"].valor();
    fin["CODIGOPRODUCTOR"] = rt["CODIGORECEPTOR"].valor();
    // The suffix completes the field names, for example TIPOCOMPROBANTEFINAL and then
    // TIPOCOMPROBANTEPARCIAL. Both sides name the new certificate, as in GrabarC1116A.
    for (const char* lado : {"FINAL", "PARCIAL"}) {
        const std::string l = lado;
        fin["TIPOCOMPROBANTE" + l] = rt["TIPOC1116RT"].valor();
        fin["CODIGOCOMPROBANTE" + l] = rt["CODIGOC1116RT"].valor();
        fin["LETRACOMPROBANTE" + l] = Value("P");
        fin["SUCURSALCOMPROBANTE" + l] = rt["SUCUC1116RT"].valor();
        fin["NUMEROCOMPROBANTE" + l] = Value(nuevo);
    }
    fin["FECHAOPERACION"] = Value(hoy);
    fin["KILOSOPERACION"] = Value(kilos);
    fin["Campania"] = rt["Campania"].valor();
    fin["CARGA"] = rt["CARGA"].valor();
    fin["Secuencia"] = Value(std::int16_t{0});
    fin["TIPOAPLICACION"] = Value("");
    fin["TRA_OPERACION"] = Value("A");
    fin["TRA_SUCURSAL"] = Value(s.GLO_CodigoUEN);
    if (!fin.Alta_CertificadoFinal(fin)) Fallar("Error en Alta_CertificadoFinal");
    // After both rows and before the commit, for the reason given by the order in GrabarC1116A: a
    // failed save must leave the COE for the next try.
    if (!QuitarCOEPendiente(s, pendiente)) Fallar("No se Pudo Grabar en C1116RT");
    if (!data::GrabarAuditoria(s, {s.GLO_CodigoUEN, s.GLO_Usuario,
                                   "C1116RT Preexistente: " + std::to_string(c.sucursal) + "-" +
                                       std::to_string(c.numero) + " " + std::to_string(kilos) + "Kg",
                                   s.GLO_FechaResto, "C1116RT", "A", s.GLO_Subsistema, 0, 0}))
        Fallar("No se pudo Grabar en Auditoría");
    if (!grabacion.CommitTrans()) Fallar("No se Pudo Grabar en C1116RT");
}

}  // namespace

// Gives the establishment number of a plant, or 0 when there is none to use. It does not throw for
// a failed query, so callers test for a value above 0 and need no handler of their own.
std::int32_t ObtenerEstablecimientoPlanta(data::Session& s, std::int16_t uenPlanta, std::int32_t planta) {
    try {
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(
            rs, s.GLO_ConexionADO,
            "SELECT PPL_CODIGOPLANTA FROM PLANTASPRESENTACION INNER JOIN PRESENTACIONESPLANTA ON "
            "PPL_CODIGO = PLP_CODIGOPRESENTACION WHERE PLP_UENPLANTA = ? AND PLP_CODIGOPLANTA = ?",
            {Value(uenPlanta), Value(planta)});
        if (rs.eof()) return 0;
        // Only the first row found counts, and a missing, zero or negative number is brought down
        // to the same 0.
        const std::int32_t n = rs.field("PPL_CODIGOPLANTA").toInt32Or(-1);
        return n > 0 ? n : 0;
    } catch (const std::exception&) {
        // A query that fails counts as no number; PlantaC1116A then tries the next ticket and in
        // the end asks the user.
        return 0;
    }
}

// Returns true only after the save has committed. Inside the body the parameter hides the function
// of the same name from ConsultaCertificados.h: here the name is the number of kilos the grid
// offered, which are certified whole.
bool GenerarCertificadoPreexistente(data::Session& s, std::int32_t KilosDisponiblesCertificado) {
    // Emptied first, since the catch reads an empty name as a failure before the save began.
    s.ProcesoGrabacion.clear();
    try {
        const Certificado c = LeerCertificado(s);
        // A document already generated, or without the kilos the grid offered, is told before anything
        // else is asked; the library asks again under the order numbers' lock, and the save under the
        // document's row lock.
        const auto loQueEsta = [&] {
            // Uses the reading connection, outside any save; the version that counts for the save
            // runs in the Grabar functions on their own connection. The lambda holds references,
            // so it may be used only while this call lasts.
            if (!s.conexion) throw Parada("La conexión de lectura no está abierta");
            return LoQueEsta(*s.conexion, s, c, KilosDisponiblesCertificado, kNadaPedido);
        };
        if (const std::string esta = loQueEsta(); !esta.empty()) Fallar(esta);
        // The CUIT read with the account also fills the depositor's gross income field, and the
        // company's CUIT fills the depositary's; no separate numbers are looked up for the
        // request.
        CabeceraWSCG cab;
        cab.ptoEmision = std::to_string(c.sucursal);
        cab.nroOrden = std::to_string(c.nroOrden);
        cab.nroIngBrutoDepositario = s.GLO_CuitEmpresa;
        cab.titularGrano = ObtenerTitularGrano(s, c.uenCuenta, c.cuenta);
        cab.cuitDepositante = c.cuit;
        cab.cuitDepositanteNO = "f";
        cab.nroIngBrutoDepositante = c.cuit;
        cab.nroIngBrutoDepositanteNO = "f";
        cab.codGrano = c.codGrano;
        cab.campania = CampaniaAfip(c.campania);
        cab.tipoCertificado = "E";
        cab.cuitCorredor = "0";
        cab.cuitCorredorNO = "t";

        // Start from the row's own values, which are right for a C1116RT; a C1116A replaces both
        // in the branch below.
        std::int32_t planta = c.planta;
        std::string cac = c.cac;
        if (c.esC1116A) {
            db::DateTime vto;
            std::string controlador, transporte, propia;
            std::int32_t plantaTalonario = 0;
            std::int16_t uenAsignada = 0;
            // The book is searched by the document's official number and with letter "A", not with
            // the document's own letter. Of the values returned only the CAC is used: the plant
            // comes from the tickets, not from the book.
            treasury::ObtenerDatosTalonario(s, s.GLO_CuitEmpresa, s.GLO_TipoComprobante, "A", c.uenOficial,
                                            c.numeroOficial, cac, vto, controlador, transporte,
                                            plantaTalonario, propia, uenAsignada);
            // Trimmed before measuring, so that padding does not make a short or blank CAC look
            // complete.
            cac = os::Trim(cac);
            if (cac.size() < 14)
                throw Parada("Falta la carga de los Talonarios de 1116 para este comprobante");
            // After the CAC check, so that the user is not asked for an establishment number when
            // the generation would stop anyway.
            planta = PlantaC1116A(s);
        }
        PreexistenteWSCG pre;
        pre.nroPlanta = std::to_string(planta);
        pre.Marca = "f";
        pre.tipoCertificadoDepositoPreexistente = c.esC1116A ? "5" : "1";
        // Four digits of branch and eight of number: 1 and 234 give "000100000234".
        pre.nroCertificadoDepositoPreexistente = conCeros(c.uenOficial, 4) + conCeros(c.numeroOficial, 8);
        pre.cacCertificadoDepositoPreexistente = cac;
        pre.fechaEmisionCertificadoDepositoPreexistente = c.fecha.ddmmyyyy();
        pre.pesoNeto = std::to_string(KilosDisponiblesCertificado);

        // The certificate's request is kept under its key until the save below stores its COE: a COE
        // an earlier try obtained is stored without asking AFIP again, and one whose answer was lost is
        // looked for at AFIP first.
        const COEPendiente pendiente{s.GLO_TipoComprobante,
                                     s.GLO_CodigoComprobante,
                                     s.GLO_LetraComprobante,
                                     c.sucursal,
                                     c.numero,
                                     0,
                                     0,
                                     ""};
        // Filled through the references in the call below and read only when that call succeeds.
        Autorizacion a;
        if (!ProcesarCertificadoAFIP(s, "AD", pendiente, cab, {}, pre, {}, a.nroOrden, a.sucursal, a.numero,
                                     a.coe, loQueEsta))
            return false;  // the client has told why; nothing written
        // Names the stage for a failure from here on; the catch puts in its own name only while
        // this one is empty.
        s.ProcesoGrabacion = "ProcesarPreexixtente";
        if (c.esC1116A)
            GrabarC1116A(s, c, a, KilosDisponiblesCertificado, pendiente);
        else
            GrabarC1116RT(s, c, a, KilosDisponiblesCertificado, pendiente);
        return true;
    } catch (const std::exception& e) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "SCMDGrabar";
        // A save that gave up waiting for another station says so in the program's words; the
        // engine's are the detail. The COE stays kept for the next try.
        if (!data::AvisarRegistroTomado(s.host, e) &&
            !dynamic_cast<const data::GrabacionRehusada*>(&e))  // a refusal its box has told
            s.host.msgBox(e.what(), ui::msg::Critical, "Atención");
        // Tells the caller through the session as well as by the return value; the pointer is
        // restored here because the exception may have skipped whatever would have reset it.
        s.GLO_Respuesta = Value(false);
        s.host.setScreenPointer(ui::MousePointer::Default);
        return false;
    }
}

}  // namespace grain::certificate_settlement
