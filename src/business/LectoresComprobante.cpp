/*
 * Finds the records tied to a voucher, starting from its eight-part document key, and checks typed
 * ledger accounts. Most readers pair the column list built by donde with the values from clave,
 * which must keep the same order. Journal entries are matched instead by the tail of the movement
 * key. Results come back through reference parameters, and the meaning of the returned bool
 * varies: in some functions it says whether a row was found, in others it is true even when
 * nothing was.
 */
#include "business/LectoresComprobante.h"

#include "business/ValidadoresCodigo.h"
#include "data/Errores.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Host.h"
#include "platform/ui/Lists.h"

namespace business {

namespace {

db::Connection& lectura(data::Session& s) {
    // Stops with the runtime's "object not set" error, so the readers that go through here can use
    // the connection without testing it.
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

db::Params clave(const ClaveDocumento& k) {
    // The order must match the placeholders of donde, since parameters are bound by position. The
    // date loses its time of day so that it can equal a stored plain date.
    return {db::Value(k.Tipo),      db::Value(k.Codigo),      db::Value(k.Letra),
            db::Value(k.Sucursal),  db::Value(k.Numero),      db::Value(k.Fecha.dateOnly()),
            db::Value(k.UenCuenta), db::Value(k.CodigoCuenta)};
}

// The eight key columns of a table, in document-key order.
std::string donde(const char* t, const char* c, const char* l, const char* pv, const char* n, const char* f,
                  const char* u, const char* m) {
    // The names are pasted into the SQL text, so they must be column names fixed in the code; the
    // key's values travel only as parameters. The leading space lets the clause follow a table
    // name directly.
    return std::string(" WHERE ") + t + " = ? AND " + c + " = ? AND " + l + " = ? AND " + pv + " = ? AND " +
           n + " = ? AND " + f + " = ? AND " + u + " = ? AND " + m + " = ?";
}

const std::string kCtaCte =
    donde("DEU_TIPOCONCTACTE", "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE",
          "DEU_NUMEROCBANTE", "DEU_FECHACBANTE", "DEU_CODIGOUEN", "DEU_CODIGOMAE");

// Compared with ASE_FECHABAJA: an entry holding any other date there is not found.
const db::DateTime kFechaVacia = db::DateTime::date(1900, 1, 1);

// The journal entries of a voucher: type and concept trimmed, and the movement key from the point
// of sale on (the letter is not compared).
constexpr const char* kAsientosDelComprobante =
    "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_DOCCONTABLE, ASE_ANIOMESIVA FROM IECTBASIENTO "
    "WHERE TRIM(ASE_TIPOCONCTACTE) = ? AND TRIM(ASE_CONCEPTOCTACTE) = ? AND LENGTH(ASE_CLAVEMOVIMIENTO) >= "
    "28 AND "
    "SUBSTR(ASE_CLAVEMOVIMIENTO, LENGTH(ASE_CLAVEMOVIMIENTO) - 27) = ? AND ASE_FECHABAJA = ?";

db::Params claveAsiento(const ClaveDocumento& k) {
    // The last 28 characters match the SUBSTR in the query, which counts from 1: for a key of 36
    // characters SQL starts at position 9 and substr at index 8, the same character. The movement
    // key must have at least 28 characters, or substr throws.
    std::string mov = ClaveMovimiento(k);
    return {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(mov.substr(mov.size() - 28)),
            db::Value(kFechaVacia)};
}

}  // namespace

bool LeerDatosCtaCteComprobante(data::Session& s, const ClaveDocumento& k, db::RecordSet& rs) {
    // A voucher may have several rows; the earliest DEU_FECHADEUDA comes first, and that is the
    // row the caller is positioned on.
    rs = lectura(s).query(
        "SELECT DEU_MONEDA, DEU_CAMBIO, DEU_AGRUPACION, DEU_FECHADEUDA, DEU_DETALLE FROM IECTASCTES" +
            kCtaCte + " ORDER BY DEU_FECHADEUDA",
        clave(k));
    if (!rs.eof()) return true;
    // Not found hands back a fresh record set instead of the exhausted query.
    rs = db::RecordSet();
    return false;
}

bool LeerNotaPendienteComprobante(data::Session& s, const ClaveDocumento& k, db::RecordSet& rs) {
    // Runs through the session's GLO_SQLADO helper instead of lectura. When nothing is found, rs
    // keeps the empty result.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT DCP_NOTATIPO, DCP_NOTACODIGO, DCP_NOTALETRA, DCP_NOTASUCURSAL, DCP_NOTANUMERO, "
        "DCP_NOTAFECHA FROM NODEBCREPENDIENTES" +
            donde("DCP_TIPOCOMPROBANTE", "DCP_CODIGOCOMPROBANTE", "DCP_LETRACOMPROBANTE",
                  "DCP_SUCURSALCOMPROBANTE", "DCP_NUMEROCOMPROBANTE", "DCP_FECHA", "DCP_CODIGOUENCTA",
                  "DCP_CODIGOMAE"),
        clave(k));
    return !rs.eof();
}

bool LeerRetencionComprobante(data::Session& s, const ClaveDocumento& k, db::RecordSet& rs) {
    // All columns are returned, and rs stays on the first matching row when the result is true.
    rs = lectura(s).query("SELECT * FROM RETENCIONESCABEZA" +
                              donde("REC_COMPROBANTETIPO", "REC_COMPROBANTECODIGO", "REC_COMPROBANTELETRA",
                                    "REC_COMPROBANTESUCURSAL", "REC_COMPROBANTENUMERO",
                                    "REC_COMPROBANTEFECHA", "REC_CODIGOUENCTA", "REC_CODIGOMAE"),
                          clave(k));
    return !rs.eof();
}

bool LeerFacturasPedido(data::Session& s, const ClaveDocumento& pedido, db::RecordSet& rs) {
    // The key passed is the order's, not an invoice's. DISTINCT reduces the matching invoice lines
    // to one row per invoice, so an invoice that bills three lines of the order appears once.
    rs = lectura(s).query(
        "SELECT DISTINCT RVE_TIPOCOMPROBANTE, RVE_CODIGOCOMPROBANTE, RVE_LETRACOMPROBANTE, "
        "RVE_SUCURSALCOMPROBANTE, RVE_NUMEROCOMPROBANTE, RVE_FECHA FROM FACTURAVENTARENGLON" +
            donde("RVE_PEDIDOTIPO", "RVE_PEDIDOCODIGO", "RVE_PEDIDOLETRA", "RVE_PEDIDOSUCURSAL",
                  "RVE_PEDIDONUMERO", "RVE_PEDIDOFECHA", "RVE_CODIGOUENCTA", "RVE_CODIGOMAE"),
        clave(pedido));
    return !rs.eof();
}

void LeerComprobanteEnCanje(data::Session& s, std::string_view rol, const ClaveDocumento& k,
                            db::RecordSet& rs) {
    // The role chooses which family of columns holds the voucher: "I" searches
    // CEC_COMPROBANTEINSUMOTIPO, CEC_COMPROBANTEINSUMOCODIGO and so on. Any other role returns
    // with rs untouched, so a caller that reuses a record set would still see its old rows.
    const char* papel = rol == "C" ? "CEREAL" : rol == "I" ? "INSUMO" : rol == "P" ? "RG2459" : nullptr;
    if (!papel) return;
    std::string p = std::string("CEC_COMPROBANTE") + papel;
    // The account columns are common to the three roles and take no prefix. The temporary names
    // live until donde has copied them into its own string.
    std::string sql =
        "SELECT * FROM COMPROBANTESENCANJE" +
        donde((p + "TIPO").c_str(), (p + "CODIGO").c_str(), (p + "LETRA").c_str(), (p + "SUCURSAL").c_str(),
              (p + "NUMERO").c_str(), (p + "FECHA").c_str(), "CEC_UENCUENTA", "CEC_CODIGOCUENTA");
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, clave(k));
}

bool BuscarAsientoComprobante(data::Session& s, const ClaveDocumento& k, std::int16_t& sucursalAsiento,
                              std::int32_t& numeroAsiento, std::string& periodoIva, std::string& subdiarioIva,
                              const std::string& modo) {
    // A nonzero number on entry looks up that entry directly and ignores the voucher key. With 0,
    // the voucher's entries are searched and the one with the lowest branch, then the lowest
    // number, is taken.
    db::RecordSet rs =
        numeroAsiento != 0
            ? lectura(s).query(
                  "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_DOCCONTABLE, ASE_ANIOMESIVA FROM "
                  "IECTBASIENTO WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
                  {db::Value(sucursalAsiento), db::Value(numeroAsiento)})
            : lectura(s).query(
                  std::string(kAsientosDelComprobante) + " ORDER BY ASE_SUCURSAL, ASE_NUMEROASIENTOINT",
                  claveAsiento(k));
    // Having no entry is not an error: the result is true, with zeros, subdiary "0" and an empty
    // period. A caller must test the number to know whether an entry exists.
    if (rs.eof()) {
        sucursalAsiento = 0;
        numeroAsiento = 0;
        subdiarioIva = "0";
        periodoIva.clear();
        return true;
    }
    sucursalAsiento = rs["ASE_SUCURSAL"].toInt16();
    numeroAsiento = rs["ASE_NUMEROASIENTOINT"].toInt32();
    periodoIva = rs["ASE_ANIOMESIVA"].toText();
    // The branch, number and period are already set here, so they keep the found entry's values
    // even when this check returns false.
    return VerificarModeloAsiento(s, sucursalAsiento, rs["ASE_DOCCONTABLE"].toText(), subdiarioIva, modo);
}

// On entry the branch and number name the journal entry to leave out; on return they hold another
// entry of the same voucher and branch, or zeros. The result is true either way. It is no way to
// walk a list: with entries 10, 11 and 12, passing 10 gives 11, but passing 11 gives 10 again.
bool BuscarOtroAsientoComprobante(data::Session& s, const ClaveDocumento& k, std::int16_t& sucursalAsiento,
                                  std::int32_t& numeroAsiento) {
    std::string mov = ClaveMovimiento(k);
    // The incoming branch and number are stored in the parameters before the outputs are
    // overwritten.
    db::Params p{db::Value(k.Tipo),      db::Value(k.Codigo),        db::Value(mov.substr(mov.size() - 28)),
                 db::Value(kFechaVacia), db::Value(sucursalAsiento), db::Value(numeroAsiento)};
    db::RecordSet rs = lectura(s).query(std::string(kAsientosDelComprobante) +
                                            " AND ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT <> ? "
                                            "ORDER BY ASE_NUMEROASIENTOINT",
                                        p);
    sucursalAsiento = rs.eof() ? 0 : rs["ASE_SUCURSAL"].toInt16();
    numeroAsiento = rs.eof() ? 0 : rs["ASE_NUMEROASIENTOINT"].toInt32();
    return true;
}

bool CargarMonedaComprobante(data::Session& s, const ContextoMonedas& ctx, const ClaveDocumento& k,
                             std::int16_t moneda, ui::Edit& cambio, ui::ComboBox& combo) {
    // Text that is not a number counts as a rate of 0, that is, as missing.
    double tasa = db::parseDouble(cambio.text()).value_or(0);
    // If either the currency or the rate is missing, both are taken from the current account, so a
    // currency given without a rate is replaced as well. A missing row or a null column falls back
    // to pesos and a rate of 1.
    if (moneda == 0 || tasa == 0) {
        db::RecordSet rs = lectura(s).query(
            "SELECT DEU_CAMBIO, DEU_MONEDA FROM IECTASCTES" + kCtaCte + " ORDER BY DEU_FECHADEUDA", clave(k));
        if (rs.eof()) {
            moneda = ctx.monedaPesos;
            cambio.setText("1");
        } else {
            moneda = rs["DEU_MONEDA"].isNull() ? ctx.monedaPesos : rs["DEU_MONEDA"].toInt16();
            cambio.setText(rs["DEU_CAMBIO"].isNull() ? std::string("1") : rs["DEU_CAMBIO"].toText());
        }
    }
    // The outcome of filling the list goes to GLO_Respuesta; the function's own result is always
    // true.
    s.GLO_Respuesta = db::Value(LlenarComboMonedas(ctx, moneda, kExtraTodas, false, combo, 0));
    return true;
}

bool TieneComprobanteRG2459Contrato(data::Session& s, std::int32_t uenCuenta, std::int32_t cuenta,
                                    const std::string& tipoContrato, std::int32_t uenContrato,
                                    std::int32_t numeroContrato, const std::string& secuenciaContrato) {
    // Only when both parts are 0 is there no contract; a single 0 still goes to the query.
    if (uenContrato == 0 && numeroContrato == 0) return false;
    // COUNT over a column skips nulls, so a row counts only when it has an input amount as well as
    // an RG2459 number.
    db::Value n = lectura(s).scalar(
        "SELECT COUNT(CEC_COMPROBANTEINSUMOIMPORTE) AS CANTIDAD FROM COMPROBANTESENCANJE WHERE CEC_UENCUENTA "
        "= ? AND "
        "CEC_CODIGOCUENTA = ? AND CEC_TIPOCONTRATO = ? AND CEC_UENCONTRATO = ? AND CEC_NUMEROCONTRATO = ? "
        "AND "
        "CEC_SECUENCIACONTRATO = ? AND CEC_COMPROBANTERG2459NUMERO IS NOT NULL",
        {db::Value(uenCuenta), db::Value(cuenta), db::Value(tipoContrato), db::Value(uenContrato),
         db::Value(numeroContrato), db::Value(secuenciaContrato)});
    return n.toInt32Or(0) > 0;
}

// Accepts a typed account only if it exists in the chart and is of no reserved class. An empty
// text is accepted without touching rs. After any other true result rs holds the account's row,
// which may be one picked in the help window, so the caller should take the code from there and
// not from the typed text.
bool ValidarCuentaContable(data::Session& s, const FormatoCuenta& formato, const ClasificarCuenta& clasificar,
                           std::string& tipeada, const std::string& modo, db::RecordSet& rs) {
    if (tipeada.empty()) return true;
    std::string interna;
    CodificarCuentaContable(formato, tipeada, interna);
    // Each call replaces rs, so the later checks see the row of the last code read.
    auto leer = [&](const std::string& codigo) {
        rs = lectura(s).query("SELECT * FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?",
                              {db::Value(codigo)});
    };
    leer(interna);
    if (rs.eof()) {
        // In mode "L" an unknown account fails silently, with no help window.
        if (modo == "L") return false;
        // The help window leaves its choice in this session field; clearing it first makes an
        // empty value mean that nothing was chosen.
        s.GLO_NombreElegido.clear();
        AbrirAyudaSeleccion(s, "MFRMAyuPlanCuentas", {{"ImputCaja", db::Value(true)}});
        std::string elegida = s.GLO_NombreElegido;
        if (elegida.empty()) {
            rs = db::RecordSet();
            return false;
        }
        // The choice is used directly as an internal code, without going through
        // CodificarCuentaContable.
        leer(elegida);
        if (rs.eof()) {
            s.host.msgBox("La Cuenta Seleccionada No Existe", ui::msg::Exclamation, "Advertencia");
            rs = db::RecordSet();
            return false;
        }
    }
    // A check that cannot classify refuses rather than let a bank or cash account through.
    if (!clasificar)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "ClasificarCuentaContable");
    static const std::pair<const char*, const char*> kRechazadas[] = {
        {"B", "La Cuenta ingresada es una Cuenta Bancaria"},
        {"J", "La Cuenta ingresada es una Cuenta Caja"},
        {"C", "La Cuenta ingresada es una Cuenta de Cta. Cte."},
        {"I", "La Cuenta ingresada es una Cuenta Impositiva"},
        {"A", "La Cuenta ingresada es una Cuenta Automática"},
        {"R", "La Cuenta ingresada es una Cuenta de Rechazos de Cheques"},
    };
    // The code comes from the row and not from the typed text, so a picked account is classified
    // too.
    std::string tipo = clasificar(rs["CTA_CODIGOCUENTA"].toText());
    // A class outside the table is accepted. After a rejection rs still holds the account's row,
    // so the caller must go by the returned value.
    for (auto [clase, mensaje] : kRechazadas) {
        if (tipo != clase) continue;
        // The button pressed is kept as the text of its number.
        s.GLO_RespuestaMsg = db::Value(
            std::to_string(static_cast<int>(s.host.msgBox(mensaje, ui::msg::Exclamation, "Atención"))));
        return false;
    }
    return true;
}

}  // namespace business
