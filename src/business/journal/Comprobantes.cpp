/*
 * Reads voucher codes and their books from the database into a DatosComprobante and the session,
 * answers yes-or-no questions about codes and accounting models, and builds the text keys of a
 * voucher. Both loaders go through escribirCodigo, so they share the same defaults and the same
 * refusal of a code without movement class. They write some session globals directly, while the
 * rest wait in the structure until the caller runs PasarASesion, which belongs after a successful
 * load. Queries use the session's read connection, and refusals shown to the user go through
 * aviso.
 */
#include "business/journal/Comprobantes.h"

#include "data/Errores.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/Reportes.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace business {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kPreimpresoVencido = "El preimpreso ha vencido, no se puede utilizar..!!!";
// Kept in SQL IN-list form; VerificarDocContableAFIP strips the outer parentheses and splits at
// the commas, so an edit must keep both.
constexpr const char* kListaAFIP =
    "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 34, 35, 39, 40, 60, 61, 63, 64, 88, 201, 202, 203, 206, 207, 208, 991)";

// The legend as its first 255 characters, empty when it has no length.
constexpr const char* kLeyenda =
    "CASE WHEN LENGTH(C.TCC_LEYENDA) = 0 THEN '' ELSE SUBSTR(C.TCC_LEYENDA, 1, 255) END AS LEYENDA";

std::int16_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt16();
}
bool marcado(const db::Value& v) {
    return !v.isNull() && v.toBool();
}
// Every query here starts from this check, so a session without a read connection raises an error
// instead of dereferencing an empty pointer.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}
// The button the user pressed is left in GLO_RespuestaMsg as the text of its number, replacing the
// previous answer.
void aviso(data::Session& s, const std::string& t, int icono) {
    s.GLO_RespuestaMsg = db::Value(std::to_string(static_cast<int>(s.host.msgBox(t, icono, kAtencion))));
}
std::string fechaCorta(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().ddmmyyyy();
}

// The code's columns both loaders write (arguments 5, 6, 7, 20, 11, 9 and the legend, then the class).
bool escribirCodigo(data::Session& s, const db::RecordSet& rs, DatosComprobante& d) {
    // The fields are written before the class is tested at the end, so a false result still leaves
    // d and GLO_LeyendaComprobante changed.
    d.Denominacion = rs["tcc_denominacion"].isNull() ? "FALTA DENOMINACION" : rs["tcc_denominacion"].toText();
    d.CantidadRenglones = entero(rs["TCC_CANTIDADRENGLONES"]);
    d.Imprime = rs["TCC_IMPRIME"].toText() == "S";
    d.CuentaFisica = rs["TCC_CUENTAFISICA"].toText();
    d.DocContable = rs["TCC_DOCCONTABLE"].toText();
    d.Afectacion = rs["TCC_AFECTACION"].toText();
    const db::Value& leyenda = rs["LEYENDA"];
    // The structure gets an empty string in place of an empty legend, while the session global
    // keeps the value as it was read.
    d.Leyenda = leyenda.isEmpty() ? db::Value("") : leyenda;
    s.GLO_LeyendaComprobante = leyenda;
    // A Null class counts as 0, and class 0 makes both loaders fail: a code without movement class
    // cannot be used.
    d.ClaseMovimiento = rs["TCC_CLASEMOV"].isNull() ? 0 : rs["TCC_CLASEMOV"].toByte();
    return d.ClaseMovimiento != 0;
}

}  // namespace

// Sets the two currency globals from a voucher-code row that the caller has already opened. The
// result is true whatever the row holds, because a missing or unreadable column falls back to a
// default instead of failing.
bool LeerMonedasComprobante(data::Session& s, const ParametrosContables& par, const db::RecordSet& fila) {
    auto columna = [&fila](std::string_view nombre) -> db::Value {
        try {
            return fila.hasColumn(nombre) ? fila[nombre] : db::Value();
        } catch (const std::exception&) {
            return {};
        }
    };
    // Both an empty value and -1 mean that no currency was chosen. The voucher currency then
    // becomes dollars and the printing currency pesos, so the two defaults differ.
    auto vacia = [](const db::Value& v) { return v.isEmpty() || (v.isNumeric() && v.toInt32() == -1); };
    db::Value moneda = columna("TCC_MONEDA"), impresion = columna("TCC_MONEDAIMPRESION");
    s.GLO_MonedaComprobante = vacia(moneda) ? par.PAR_GEN_MONEDADOLARES : moneda.toInt16();
    s.GLO_MonedaImpresionComprobante = vacia(impresion) ? par.PAR_GEN_MONEDAPESOS : impresion.toInt16();
    return true;
}

// Joins the code with its book for the branch, fills d and the book globals, then applies the
// checks on preprinted stock. Mode "A" is the strict one: it alone refuses disabled codes and
// expired books and gives the stock warnings. A false result may come after d and several globals
// were already written, so the caller must not use them then.
bool CargarTalonarioComprobante(data::Session& s, const ParametrosContables& par, reports::Reportes* reportes,
                                const std::string& modo, const std::string& tipo, const std::string& codigo,
                                std::int16_t sucursal, DatosComprobante& d) {
    if (tipo.empty() || codigo.empty()) return false;
    // A blank letter makes the join use the code's own letter. The fourth parameter is added only
    // when the SQL has a fourth placeholder, so the two conditions must stay in step.
    const bool conLetra = !os::Trim(d.Letra).empty();
    db::Params p{db::Value(tipo), db::Value(codigo), db::Value(sucursal)};
    if (conLetra) p.push_back(db::Value(d.Letra));
    db::RecordSet rs = lectura(s).query(
        std::string("SELECT C.*, S.*, ") + kLeyenda +
            " FROM IETCOMPROBTCODIGO C, IETCOMPROBSUC S WHERE C.TCC_TIPO = ? AND C.TCC_CODIGO = ? AND "
            "S.TCO_TIPO = C.TCC_TIPO AND S.TCO_SUCURSAL = ? AND S.TCO_LETRA = " +
            (conLetra ? "?" : "C.TCC_LETRA"),
        p);
    if (rs.eof()) return false;
    if (marcado(rs["TCC_INHABILITADO"]) && modo == "A") return false;
    if (!escribirCodigo(s, rs, d)) return false;

    s.GLO_NumeroInicioTalonario = rs["TCO_NUMEROINICIO"].toInt32Or(0);
    // The stored start number is the last one consumed: with 120 in the book, the next voucher is
    // 121.
    s.GLO_ProximoNumeroComprobante = s.GLO_NumeroInicioTalonario + 1;
    s.GLO_PermiteFechaNoCorrelativa = rs["TCO_PERMITEFECHANOCORRELATIVA"].toBoolOr(false);
    d.Copias = entero(rs["TCC_COPIAS"]);
    d.Reporte = rs["TCC_REPORTE"].toText();
    // With a preprinted form the report name gets a suffix and extension, so "FACTURA" and form
    // "A1" give "FACTURA_A1.RPT". With Null the name stays as stored. This has to precede the call
    // below, which looks the settings up by the final name.
    if (!rs["TCO_FORPREIMPRESO"].isNull())
        d.Reporte += "_" + os::Trim(rs["TCO_FORPREIMPRESO"].toText()) + ".RPT";
    if (reportes) reports::CargarConfiguracionReporte(*reportes, d.Reporte);
    d.CodigoCtaCte = entero(rs["TCC_CODIGOCTACTE"]);
    d.UltimaGeneracion = rs["TCO_ULTIMAGENERACION"].toDate();  // a Null is the caller's error
    d.Letra = rs["TCO_LETRA"].toText();
    const bool prenumerado = marcado(rs["TCO_PRENUMERADO"]);
    d.Prenumerado = prenumerado;
    d.TipoTalonario = rs["TCO_TIPOTALONARIO"].toInt16();
    d.DocContableAFIP = entero(rs["TCO_DOCCONTABLE"]);
    s.GLO_CodigoFechaTalonario = rs["TCO_CODIGOFECHA"].toInt16();

    const db::Value& vencimiento = rs["TCO_VENCIMIENTO"];
    // A prenumbered book must have an expiry date. This refusal applies in every mode, unlike the
    // date comparison further down, which is reached only in mode "A" for a code that prints.
    if (vencimiento.isNull() && prenumerado) {
        aviso(s, kPreimpresoVencido, ui::msg::Critical);
        return false;
    }
    // 1 January 1900 stands for "no expiry" in the session, so readers of this global must not
    // take it for a real past date.
    s.GLO_VencimientoTalonario = vencimiento.isNull() ? db::DateTime::date(1900, 1, 1) : vencimiento.toDate();
    if (!LeerMonedasComprobante(s, par, rs)) return false;
    // Expiry and stock matter only when a new voucher is going to be printed; other loads are
    // complete here.
    if (modo != "A" || !d.Imprime) return true;
    // The comparison is strict, so the book can still be used on the expiry day itself.
    if (!vencimiento.isNull() && s.GLO_FechaResto > vencimiento.toDate() && prenumerado) {
        aviso(s, kPreimpresoVencido, ui::msg::Critical);
        return false;
    }
    if (!prenumerado) {
        d.Prenumerado = false;
        return true;
    }
    d.Prenumerado = true;
    // The forms left are the final number minus the last one used: a book ending at 500 with 460
    // used has 40 left.
    const std::int32_t quedan = rs["TCO_NUMEROFINAL"].toInt32Or(0) - rs["TCO_NUMEROINICIO"].toInt32Or(0);
    const std::int32_t umbral = rs["TCO_AVISAQUEDAN"].toInt32Or(0);
    const std::string cantidad = rs["TCO_CANTIDADEMISION"].toText();
    const std::string emision = fechaCorta(rs["TCO_ULTIMAEMISION"]);
    if (quedan <= umbral) {
        std::int32_t cada = rs["TCO_AVISACADA"].toInt32Or(0);
        // An interval of 0 is read as 1, which avoids a division by zero and warns at every
        // voucher below the threshold.
        if (cada == 0) cada = 1;
        // The warning repeats only at whole multiples of the interval below the threshold. With
        // threshold 50 and interval 10, 50 left gives 0 and warns, 45 gives 0.5 and stays silent,
        // 40 gives 1 and warns. It informs only and does not stop the load.
        float cociente = static_cast<float>(umbral - quedan) / static_cast<float>(cada);
        if (cociente == static_cast<float>(std::lrint(cociente)))
            aviso(s,
                  "Solo quedan " + std::to_string(quedan) + " comprobantes físicos,\rde los " + cantidad +
                      " adquiridos el " + emision,
                  ui::msg::Exclamation);
    }
    const db::Value& avisaVencim = rs["TCO_AVISAVENCIM"];
    if (!avisaVencim.isNull() && s.GLO_FechaResto > avisaVencim.toDate())
        aviso(s,
              "Los " + cantidad + " comprobantes físicos adquiridos el " + emision + " vencen el " +
                  os::Trim(fechaCorta(vencimiento)),
              ui::msg::Exclamation);
    return true;
}

// Leaves the fields that come from a book (last generation, letter, prenumbering, book type, AFIP
// document) as the caller had them. Passing d to PasarASesion afterwards therefore copies those
// old values too.
bool CargarTipoComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                           DatosComprobante& d) {
    if (tipo.empty() || codigo.empty()) return false;
    db::RecordSet rs =
        lectura(s).query(std::string("SELECT C.*, ") + kLeyenda +
                             " FROM IETCOMPROBTCODIGO C WHERE C.TCC_TIPO = ? AND C.TCC_CODIGO = ?",
                         {db::Value(tipo), db::Value(codigo)});
    if (rs.eof()) return false;
    if (!escribirCodigo(s, rs, d)) return false;
    d.Copias = entero(rs["TCC_COPIAS"]);
    d.Reporte = rs["TCC_REPORTE"].toText();
    d.CodigoCtaCte = entero(rs["TCC_CODIGOCTACTE"]);
    return true;
}

// The legend is not copied because escribirCodigo already put it in the session. CuentaFisica is
// not copied either, so a caller that needs the account must take it from d.
void PasarASesion(data::Session& s, const DatosComprobante& d) {
    s.GLO_DenominacionComprobante = d.Denominacion;
    s.GLO_CantidadRenglones = d.CantidadRenglones;
    s.GLO_ImprimeComprobante = d.Imprime;
    s.GLO_UltimaGeneracion = d.UltimaGeneracion;
    s.GLO_AfectacionComprobante = d.Afectacion;
    s.GLO_DocContable = d.DocContable;
    s.GLO_ClaseMovimiento = d.ClaseMovimiento;
    s.GLO_Prenumerado = d.Prenumerado;
    s.GLO_CopiasComprobante = d.Copias;
    s.GLO_ReporteComprobante = d.Reporte;
    s.GLO_CodigoCtaCteComprobante = d.CodigoCtaCte;
    s.GLO_LetraComprobante = d.Letra;
    s.GLO_TipoTalonario = d.TipoTalonario;
    s.GLO_DocContableAFIP = d.DocContableAFIP;
}

std::int16_t ObtenerClaseMovComprobante(data::Session& s, const std::string& tipo,
                                        const std::string& codigo) {
    db::Value v =
        lectura(s).scalar("SELECT TCC_CLASEMOV FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
                          {db::Value(tipo), db::Value(codigo)});
    return entero(v);
}

// A Null in the disabled flag counts as enabled, which is why the condition tests both Null and 0.
bool ExisteComprobanteCAFC(data::Session& s) {
    db::Value n = lectura(s).scalar(
        "SELECT COUNT(TCC_TIPO) FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'CA' AND TCC_CODIGO = 'FC' AND "
        "(TCC_INHABILITADO IS NULL OR TCC_INHABILITADO = 0)");
    return n.toInt32Or(0) > 0;
}

bool LetraRequiereCAI(const std::string&) {
    return false;
}

// A model is demanded only if the branch keeps automatic entries and at least one voucher code
// names a model. An installation where no code has one is thus not forced to define them.
bool RequiereDocContable(data::Session& s, std::int16_t sucursal) {
    db::Connection& c = lectura(s);
    if (!GeneraAsientosSucursal(c, sucursal)) return false;
    return c.scalar(
                "SELECT COUNT(*) FROM IETCOMPROBTCODIGO WHERE TCC_DOCCONTABLE IS NOT NULL AND "
                "TCC_DOCCONTABLE <> ''")
               .toInt32Or(0) > 0;
}

// Missing row, Null document and database errors all give false, so the caller cannot tell a
// failed query from a document outside the list.
bool VerificarDocContableAFIP(data::Session& s, const std::string& tipo, std::int16_t sucursal) {
    try {
        db::RecordSet rs = lectura(s).query(
            "SELECT TCO_DOCCONTABLE FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
            {db::Value(tipo), db::Value(sucursal)});
        if (rs.eof() || rs[0].isNull()) return false;
        const std::string codigo = os::Trim(rs[0].toText());
        std::string lista = kListaAFIP;
        // Drops the two parentheses so that the first and last pieces are bare numbers. Pieces are
        // compared whole and as text after trimming, so "6" matches " 6" but not " 60".
        lista = lista.substr(1, lista.size() - 2);
        std::stringstream partes(lista);
        for (std::string parte; std::getline(partes, parte, ',');)
            if (os::Trim(parte) == codigo) return true;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// Without a document code the answer depends on RequiereDocContable; with one, the model is looked
// up only if the branch keeps automatic entries. subdiarioIva is cleared first and set only when
// the model row is found, so it may be empty even on true. Mode "C" silences the warnings about
// the model itself, not the one about a voucher without any.
bool VerificarModeloAsiento(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                            std::string& subdiarioIva, const std::string& modo) {
    subdiarioIva.clear();
    if (os::Trim(docContable).empty()) {
        if (!RequiereDocContable(s, sucursal)) return true;
        aviso(s, "Comprobante sin Modelo Asiento Contable Asociado", ui::msg::Exclamation);
        return false;
    }
    db::Connection& c = lectura(s);
    if (!GeneraAsientosSucursal(c, sucursal)) return true;
    db::RecordSet rs = c.query(
        "SELECT CTD_SUBDIARIOIVA FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = ? AND CTD_DOCCONTABLE = ?",
        {db::Value(sucursal), db::Value(docContable)});
    if (rs.eof()) {
        if (modo != "C") aviso(s, "Modelo Asiento Contable Inexistente", ui::msg::Exclamation);
        return false;
    }
    subdiarioIva = rs[0].toText();
    db::Value lineas =
        c.scalar("SELECT COUNT(*) FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = ? AND CTM_CODIGO = ?",
                 {db::Value(sucursal), db::Value(docContable)});
    // A model row without lines brings the warning but leaves the result true; only a missing row
    // gives false.
    if (lineas.toInt32Or(0) == 0 && modo != "C")
        aviso(s, "Modelo Asiento Contable Inexistente", ui::msg::Exclamation);
    return true;
}

// ---- document key

std::string ClaveMovimiento(const ClaveDocumento& k) {
    // Text parts are padded and cut to their width, numbers only padded, so the key has 36
    // characters while each number fits its field. Type "FC", code "FCA", letter "A", branch 1,
    // number 1234, UEN 1, account 567 and 15 March 2024 give "FCFCA  A00010000123401000567"
    // followed by "20240315". An empty letter becomes a space to hold its position.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%-2.2s%-5.5s%-1.1s%04d%08d%02d%06d%s", k.Tipo.c_str(), k.Codigo.c_str(),
                  k.Letra.empty() ? " " : k.Letra.c_str(), static_cast<int>(k.Sucursal),
                  static_cast<int>(k.Numero), static_cast<int>(k.UenCuenta), static_cast<int>(k.CodigoCuenta),
                  k.Fecha.yyyymmdd().c_str());
    return buf;
}

std::string CodigoEntidad(const ClaveDocumento& k) {
    char buf[32];
    // UEN 1 and account 567 give "01000567", the same eight characters that ClaveMovimiento places
    // just before the date, so both formats must change together.
    std::snprintf(buf, sizeof buf, "%02d%06d", static_cast<int>(k.UenCuenta),
                  static_cast<int>(k.CodigoCuenta));
    return buf;
}

ClaveDocumento ClaveDeSesion(const data::Session& s) {
    // The initialisation is by position, so the order here must follow the member order of
    // ClaveDocumento.
    return ClaveDocumento{s.GLO_TipoComprobante,         s.GLO_CodigoComprobante, s.GLO_LetraComprobante,
                          s.GLO_SucursalComprobante,     s.GLO_NumeroComprobante, s.GLO_UenCuentaComprobante,
                          s.GLO_CodigoCuentaComprobante, s.GLO_FechaComprobante};
}

void ClaveASesion(data::Session& s, const ClaveDocumento& k) {
    s.GLO_TipoComprobante = k.Tipo;
    s.GLO_CodigoComprobante = k.Codigo;
    s.GLO_LetraComprobante = k.Letra;
    s.GLO_SucursalComprobante = k.Sucursal;
    s.GLO_NumeroComprobante = k.Numero;
    s.GLO_UenCuentaComprobante = k.UenCuenta;
    s.GLO_CodigoCuentaComprobante = k.CodigoCuenta;
    s.GLO_FechaComprobante = k.Fecha;
}

}  // namespace business
