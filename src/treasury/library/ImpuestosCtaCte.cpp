/*
 * Sums current-account vouchers by income-tax regime, opens withholding and perception
 * certificates, and works out the tax share of a paid instalment. The period totals share one sum
 * and differ in the SQL fragment they hand to it. The certificate sets by voucher or by period
 * start from one reading filtered by group, to which a movement key or date bounds are added
 * before it is opened. The instalment tax goes through the voucher's tax line and then through the
 * voucher's total. No state is kept here between calls; the readers of tax lines let errors
 * through, while the other entry points turn them into 0 or no set.
 */
#include "treasury/library/ImpuestosCtaCte.h"

#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <cstdio>
#include <exception>
#include <initializer_list>

namespace treasury {

using ctacte::importe;

// ---- period totals

namespace {

// The income-tax regimes of each group; a code stored with 255 joins the group of the regime asked.
constexpr std::int16_t kRegimenesServicios[] = {0, 4, 5, 11, 12, 13, 14, 16, 18, 19, 20, 21};
// Shares no number with the services list, so for one regime asked, a code stored with 255 counts
// in at most one of the two group totals.
constexpr std::int16_t kRegimenesEnajenacion[] = {6};
constexpr std::int16_t kRegimenTodos = 255;
constexpr const char* kRegimenDeCodigo = "COALESCE(TCC_IMP_RTGAN2784, 254)";  // null: in no group

// The regimes are written into the SQL as numbers, so the fragment adds no "?" marker and the
// caller's parameters stay as they are. For the group {6}, regime 6 gives " AND
// COALESCE(TCC_IMP_RTGAN2784, 254) IN (6, 255)", and regime 5 gives the same with "IN (6)". Asking
// for 255 itself adds nothing, since neither group lists it. 254 must stay out of both groups, or
// codes with a null regime would start to count.
template <std::size_t N>
std::string condicionRegimen(const std::int16_t (&grupo)[N], std::int16_t regimen) {
    std::string lista;
    bool delGrupo = false;
    for (std::int16_t r : grupo) {
        lista += (lista.empty() ? "" : ", ") + std::to_string(r);
        delGrupo |= r == regimen;
    }
    if (delGrupo) lista += ", " + std::to_string(kRegimenTodos);
    return std::string(" AND ") + kRegimenDeCodigo + " IN (" + lista + ")";
}

// `porRegimen` is pasted at the end of the WHERE, so it must be empty or start with " AND " and
// carry no "?" marker, because no value is passed for it.
db::Currency totalCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta, const db::DateTime& desde,
                         const db::DateTime& hasta, const std::string& porRegimen) {
    if (uen == 0 || cuenta == 0) return {};
    // The date bounds and the connection are obtained inside the try too: building a bound raises
    // on text that is no date, and conexionLectura raises while the connection is closed.
    try {
        Condicion d = fechaDesde("DEU_FECHACBANTE", desde.yyyymmdd());
        Condicion h = fechaHasta("DEU_FECHACBANTE", hasta.yyyymmdd());
        // The values follow the order of the markers in the statement: UEN, account, lower bound,
        // upper bound.
        db::Params p{uen, cuenta};
        p.insert(p.end(), d.valores.begin(), d.valores.end());
        p.insert(p.end(), h.valores.begin(), h.valores.end());
        // A SUM over no rows is null, which importe turns into 0. The ELSE branch is reached by
        // 'D' alone, because the WHERE admits just 'D' and 'H': an 'H' of 100.00 and a 'D' of
        // 30.00 give 70.00.
        return importe(conexionLectura(s).scalar(
            "SELECT SUM(CASE DEU_AFECTACION WHEN 'H' THEN DEU_IMPORTELOCAL ELSE DEU_IMPORTELOCAL * -1 END) "
            "FROM IECTASCTES INNER JOIN IETCOMPROBTCODIGO ON TCC_TIPO = DEU_TIPOCONCTACTE AND TCC_CODIGO = "
            "DEU_CONCEPTOCTACTE WHERE DEU_TIPOENTIDAD = 1 AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND " +
                d.sql + " AND " + h.sql +
                " AND COALESCE(TCC_CLASEMOV, 0) IN (1, 2, 3, 10, 11, 12, 13, 14)"
                " AND COALESCE(DEU_AFECTACION, ' ') IN ('D', 'H')" +
                porRegimen,
            p));
    } catch (const std::exception& e) {
        // A computation watching its reads (a document's withholdings) must not take a failed total
        // for 0: the monotributo test would pass on it.
        AvisarFalloLectura(e);
        return {};
    }
}

}  // namespace

// With no regime condition this also counts codes whose regime is null or in neither group, so it
// can differ from the services and goods totals added together.
db::Currency ObtenerTotalGeneralCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                       const db::DateTime& desde, const db::DateTime& hasta, std::int16_t) {
    return totalCtaCte(s, uen, cuenta, desde, hasta, "");
}

db::Currency ObtenerTotalServiciosCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                         const db::DateTime& desde, const db::DateTime& hasta,
                                         std::int16_t regimen) {
    return totalCtaCte(s, uen, cuenta, desde, hasta, condicionRegimen(kRegimenesServicios, regimen));
}

db::Currency ObtenerTotalEnajenacionCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           const db::DateTime& desde, const db::DateTime& hasta,
                                           std::int16_t regimen) {
    return totalCtaCte(s, uen, cuenta, desde, hasta, condicionRegimen(kRegimenesEnajenacion, regimen));
}

// ---- certificate rows

namespace {

enum class Grupo { Iva, IIBB };

// The rows of a group with the fiscal code of their province.
Lectura certificados(Grupo g) {
    // The joins travel inside the table text of the Lectura. They are LEFT JOINs so that a
    // certificate whose postal code or province is not found still appears, with fiscal code 1.
    // Selecting IETIPOSENTRETEN.* keeps the other columns of the joined tables out of the set.
    Lectura l{
        "IETIPOSENTRETEN LEFT JOIN CODIGOPOSTAL ON CPT_CODIGO = COALESCE(PRR_CODIGOPOSTAL, 0) "
        "LEFT JOIN PROVINCIAS ON PCI_CODIGO = COALESCE(CPT_PROVINCIA, 0)",
        {},
        "IETIPOSENTRETEN.*, COALESCE(PCI_CODIGOFISCAL, 1) AS PCI_CODIGOFISCAL"};
    // The conditions added here hold literals and no values, so a caller can add its own key or
    // dates without shifting any parameter.
    if (g == Grupo::Iva)
        l.donde({"PRR_CODCOMRETENCION IN ('I3337', 'I2459', 'N2459', 'S2459', 'D2459', 'D3337')", {}});
    else
        l.donde(
            {"PRR_TIPCOMRETENCION IN ('CB', 'PB') AND PRR_CODCOMRETENCION IN ('B3895', 'D3895', 'B939', "
             "'D939')",
             {}});
    // A null total is dropped as well, since in SQL a comparison with null is not true.
    l.donde({"PRR_TOTALRETENCION <> 0", {}});
    l.orden = "PRR_SUCURSAL, PRR_FECHACERTIFICADO";
    return l;
}

// A part of the movement key as the stored key holds it: a shorter text is filled with blanks (the
// original's comparison ignored trailing blanks), so that an empty letter matches the blank.
std::string parteClave(const std::string& parte, std::size_t ancho) {
    // The blanks go on the right, so numeric parts must arrive already filled with zeros: "5" for
    // a point of sale becomes "5   ", which does not equal a stored "0005". A part wider than
    // `ancho` is returned whole, not cut.
    return parte.size() < ancho ? parte + std::string(ancho - parte.size(), ' ') : parte;
}

// Needs no try of its own: no date is parsed here, and abrirPorClave leaves no object when the
// read fails.
void abrirPorMovimiento(data::Session& s, Grupo g, const std::string& uenCuenta, const std::string& cuenta,
                        const std::string& tipo, const std::string& codigo, const std::string& letra,
                        const std::string& puntoVenta, const std::string& numero, const std::string& fecha,
                        data::Recordset& rs) {
    rs.reset();
    // The letter is left out of this test because an empty one stands for the blank.
    for (const std::string* parte : {&uenCuenta, &cuenta, &tipo, &codigo, &puntoVenta, &numero, &fecha})
        if (parte->empty()) return;
    // The positions of the movement key, compared as one text on its index: a part that is wider
    // than its place makes a key that no row holds.
    std::string clave = parteClave(tipo, 2) + parteClave(codigo, 5) + parteClave(letra, 1) +
                        parteClave(puntoVenta, 4) + parteClave(numero, 8) + parteClave(uenCuenta, 2) +
                        parteClave(cuenta, 6) + parteClave(fecha, 8);
    Lectura l = certificados(g);
    // The key puts the voucher before the account, unlike the argument list. Type "CC", code
    // "FCV", letter "A", point of sale "0001", number "00000100", UEN "01", account "000500" and
    // date "20240310" give the 36 characters "CCFCV  A0001000001000100050020240310".
    l.claves.push_back({"PRR_CLAVEMOVIMIENTO", clave});
    abrirPorClave(s, l, rs);
}

// A period whose start is later than its end is still read and gives an open set without rows,
// unlike an empty bound, which gives no object.
void abrirPorPeriodo(data::Session& s, Grupo g, const std::string& desde, const std::string& hasta,
                     data::Recordset& rs) {
    rs.reset();
    if (desde.empty() || hasta.empty()) return;
    // The try is needed for the bounds: fechaDesde and fechaHasta raise on text that is no date
    // before abrirPorClave, with its own catch, is reached.
    try {
        Lectura l = certificados(g);
        // From "20240301" to "20240331" the rows run from 1 March up to, but not including, 1
        // April, so a certificate stored with a time on the last day is counted.
        l.donde(fechaDesde("PRR_FECHACERTIFICADO", desde)).donde(fechaHasta("PRR_FECHACERTIFICADO", hasta));
        abrirPorClave(s, l, rs);
    } catch (const std::exception&) {
        rs.reset();
    }
}

}  // namespace

// All the key parts are texts, so the compiler cannot notice two of them swapped; keep the order
// of abrirPorMovimiento.
void AbrirPercepcionesIvaMovimiento(data::Session& s, const std::string& uenCuenta, const std::string& cuenta,
                                    const std::string& tipo, const std::string& codigo,
                                    const std::string& letra, const std::string& puntoVenta,
                                    const std::string& numero, const std::string& fecha,
                                    data::Recordset& rs) {
    abrirPorMovimiento(s, Grupo::Iva, uenCuenta, cuenta, tipo, codigo, letra, puntoVenta, numero, fecha, rs);
}

void AbrirPercepcionesIIBBMovimiento(data::Session& s, const std::string& uenCuenta,
                                     const std::string& cuenta, const std::string& tipo,
                                     const std::string& codigo, const std::string& letra,
                                     const std::string& puntoVenta, const std::string& numero,
                                     const std::string& fecha, data::Recordset& rs) {
    abrirPorMovimiento(s, Grupo::IIBB, uenCuenta, cuenta, tipo, codigo, letra, puntoVenta, numero, fecha, rs);
}

void AbrirPercepcionesIvaPeriodo(data::Session& s, const std::string& desde, const std::string& hasta,
                                 data::Recordset& rs) {
    abrirPorPeriodo(s, Grupo::Iva, desde, hasta, rs);
}

void AbrirPercepcionesIIBBPeriodo(data::Session& s, const std::string& desde, const std::string& hasta,
                                  data::Recordset& rs) {
    abrirPorPeriodo(s, Grupo::IIBB, desde, hasta, rs);
}

namespace {

// `ancho` is a minimum: 1 with width 4 gives "0001", but 12345 stays "12345". In a movement key
// such a number makes the text too long to equal the 13 characters it is compared with.
std::string ceros(std::int64_t n, int ancho) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*lld", ancho, static_cast<long long>(n));
    return buf;
}

}  // namespace

void AbrirCertificadosImpuestoComprobante(data::Session& s, const ClaveComprobanteCtaCte& k,
                                          const std::string& tipoImpuesto, const std::string& codigoImpuesto,
                                          data::Recordset& rs) {
    rs.reset();
    if (k.vacia() || tipoImpuesto.empty() || codigoImpuesto.empty()) return;
    auto fecha = k.fecha();
    if (!fecha) return;
    try {
        // The tax line's row is chosen by its key; the certificate rows by the positions of their
        // movement key (letter, point of sale, number; the date) and their account and voucher.
        Condicion dia = fechaIgual("DIM_FECHACBANTE", fecha->yyyymmdd());
        // The values must keep the order of the markers: four for the certificate's account and
        // voucher, two for the pieces of its movement key, two for the tax type and code, seven
        // for the tax line's key. Letter, point of sale and number go twice, once as joined text
        // such as "A000100000100" for positions 8 to 20 of the key, and once as separate columns
        // of the tax line.
        db::Params p{k.UenCuenta,
                     k.CodigoCuenta,
                     k.TipoConcepto,
                     k.Concepto,
                     parteClave(k.Letra, 1) + ceros(k.PuntoVenta, 4) + ceros(k.Numero, 8),
                     fecha->yyyymmdd(),
                     tipoImpuesto,
                     codigoImpuesto,
                     k.UenCuenta,
                     k.CodigoCuenta,
                     k.TipoConcepto,
                     k.Concepto,
                     k.Letra,
                     k.PuntoVenta,
                     k.Numero};
        // The two bounds of the day come last because their condition closes the list of markers.
        p.insert(p.end(), dia.valores.begin(), dia.valores.end());
        db::RecordSet certificados;
        // The rows are read into a local set and moved to `rs` afterwards, so a read that raises
        // never leaves the caller a half-filled set. Null amounts are compared as 0 on both sides,
        // so a null withholding can match a line whose tax is 0.
        s.GLO_SQLADO.GetRS(
            certificados, s.GLO_ConexionADO,
            "SELECT PRR_SUCURSAL, PRR_IDCERTIFICADO, PRR_RAZONCERTIFICADO, PRR_CUITCERTIFICADO "
            "FROM IETIPOSENTRETEN INNER JOIN IECTASCTESIM ON PRR_CODIGOUEN = DIM_CODIGOUEN "
            "AND PRR_CODIGOMAE = DIM_CODIGOMAE AND PRR_TIPOCONCTACTE = DIM_TIPOCONCTACTE "
            "AND PRR_CONCEPTOCTACTE = DIM_CONCEPTOCTACTE AND PRR_CODCOMRETENCION = DIM_CODCOMCONIMPOSITIV "
            "AND COALESCE(PRR_TOTALRETENCION, 0) = COALESCE(DIM_TOTALIMPUESTO, 0) "
            "WHERE PRR_CODIGOUEN = ? AND PRR_CODIGOMAE = ? AND PRR_TIPOCONCTACTE = ? AND PRR_CONCEPTOCTACTE "
            "= ? "
            "AND SUBSTR(PRR_CLAVEMOVIMIENTO, 8, 13) = ? AND SUBSTR(PRR_CLAVEMOVIMIENTO, 29, 8) = ? "
            "AND DIM_TIPCOMCONIMPOSITIV = ? AND DIM_CODCOMCONIMPOSITIV = ? AND DIM_CODIGOUEN = ? "
            "AND DIM_CODIGOMAE = ? AND DIM_TIPOCONCTACTE = ? AND DIM_CONCEPTOCTACTE = ? AND DIM_LETRACBANTE "
            "= ? "
            "AND DIM_PUNTOVENTACBANTE = ? AND DIM_NUMEROCBANTE = ? AND " +
                dia.sql + " AND DIM_CUOTA = 1 ORDER BY PRR_SUCURSAL, PRR_IDCERTIFICADO",
            p);
        rs = std::move(certificados);
    } catch (const std::exception&) {
        rs.reset();
    }
}

// ---- the tax of a paid instalment

namespace {

// The voucher's tax lines of type `tipo` (of code `codigo` too, when given), each with its code and
// amounts; no set when the voucher's key names no instalment.
std::optional<db::RecordSet> lineasImpuesto(data::Session& s, const ClaveComprobanteCtaCte& k,
                                            const std::string& tipo, const std::string* codigo) {
    // Whatever instalment `k` names, the tax lines are looked up under instalment 1.
    auto w = CondicionCuota(k.conCuota(1), "DIM_");
    if (!w) return std::nullopt;
    // The key's values go first, then the type, then the code if there is one, as the conditions
    // are joined below.
    db::Params p = w->valores;
    p.emplace_back(tipo);
    std::string sql =
        "SELECT DIM_CODCOMCONIMPOSITIV, DIM_BASEIMPONIBLE, DIM_TOTALIMPUESTO, DIM_MONTOCANCELADO FROM "
        "IECTASCTESIM WHERE " +
        w->sql + " AND DIM_TIPCOMCONIMPOSITIV = ?";
    if (codigo) {
        sql += " AND DIM_CODCOMCONIMPOSITIV = ?";
        p.emplace_back(*codigo);
    }
    return conexionLectura(s).query(sql, p);
}

// Reads the current row, so callers test eof() before calling.
DetalleImpuesto detalleDeFila(const db::RecordSet& rs) {
    return DetalleImpuesto{importe(rs["DIM_BASEIMPONIBLE"]), importe(rs["DIM_TOTALIMPUESTO"]),
                           importe(rs["DIM_MONTOCANCELADO"])};
}

}  // namespace

// An absent line and a line of zeros stay distinct: the first gives nullopt, the second a detail
// with amounts of 0.
std::optional<DetalleImpuesto> leerDetalleImpuesto(data::Session& s, const ClaveComprobanteCtaCte& k,
                                                   const std::string& tipoImpuesto,
                                                   const std::string& codigoImpuesto) {
    if (tipoImpuesto.empty() || codigoImpuesto.empty()) return std::nullopt;
    std::optional<db::RecordSet> rs = lineasImpuesto(s, k, tipoImpuesto, &codigoImpuesto);
    if (!rs || rs->eof()) return std::nullopt;
    return detalleDeFila(*rs);
}

std::map<std::string, DetalleImpuesto> leerDetallesImpuesto(data::Session& s, const ClaveComprobanteCtaCte& k,
                                                            const std::string& tipoImpuesto) {
    std::map<std::string, DetalleImpuesto> lineas;
    if (tipoImpuesto.empty()) return lineas;
    std::optional<db::RecordSet> rs = lineasImpuesto(s, k, tipoImpuesto, nullptr);
    if (!rs) return lineas;
    for (; !rs->eof(); rs->moveNext()) {
        const db::Value& codigo = (*rs)["DIM_CODCOMCONIMPOSITIV"];
        // A null code is passed over; the read of one code would not find it either, as "= ?" is
        // not true for null.
        if (codigo.isNull()) continue;
        // The first row of a code is its line, as the read of one code takes it.
        lineas.emplace(codigo.toText(), detalleDeFila(*rs));
    }
    return lineas;
}

db::Currency CalcularImpuestoCuota(data::Session& s, const ClaveComprobanteCtaCte& k, db::Currency pagado,
                                   const std::string& tipoImpuesto, const std::string& codigoImpuesto,
                                   db::Currency& base) {
    // Cleared before anything is read, so that the return without a tax line also leaves 0 in it.
    base = {};
    try {
        auto d = leerDetalleImpuesto(s, k, tipoImpuesto, codigoImpuesto);
        if (!d) return {};
        db::Currency parte = d->base;
        // A negative payment is treated like 0 and keeps the whole base, and so does a voucher
        // whose total is 0, which could not serve as divisor.
        if (pagado.units > 0 && d->base.units > 0) {
            std::int16_t cuotas = 0;
            // The call requires `cuotas` as an output; its value plays no part in the result.
            db::Currency total = ObtenerTotalComprobanteCtaCte(s, k, cuotas);
            if (total.units != 0) parte = proporcion(pagado, d->base, total);
        }
        // The divisor here is the line's base, so a base of 0 or less gives no tax, even when the
        // line holds one; `base` still receives that figure.
        db::Currency impuesto = d->base.units > 0 ? proporcion(parte, d->impuesto, d->base) : db::Currency{};
        base = parte;
        return impuesto;
    } catch (const std::exception&) {
        base = {};
        return {};
    }
}

}  // namespace treasury
