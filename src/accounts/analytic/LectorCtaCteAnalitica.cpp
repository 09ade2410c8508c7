#include "accounts/analytic/LectorCtaCteAnalitica.h"

#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

namespace accounts {

namespace {

constexpr const char* kColumnas =
    "D.DEU_TIPOENTIDAD, D.DEU_CODIGOUEN, D.DEU_CODIGOMAE, D.DEU_CODIGOCTACTE, D.DEU_TIPOCONCTACTE, "
    "D.DEU_CONCEPTOCTACTE, D.DEU_LETRACBANTE, D.DEU_PUNTOVENTACBANTE, D.DEU_NUMEROCBANTE, D.DEU_FECHACBANTE, "
    "D.DEU_FECHADEUDA, D.DEU_CUOTA, D.DEU_AGRUPACION, D.DEU_AFECTACION, D.DEU_MONEDA, D.DEU_IMPORTEMONEDA, "
    "D.DEU_IMPORTEPAGADO, D.DEU_IMPORTELOCAL, D.DEU_CAMBIO, D.DEU_CANCELADA, D.DEU_CLASEMOV, D.DEU_DETALLE, "
    "D.DEU_SUCURSAL, D.DEU_CARATULA, D.TRA_IDENTIFICACION, D.TRA_OPERACION";

// The voucher's key columns, in the order both tables name them.
constexpr const char* kClave[] = {"TIPOENTIDAD",      "CODIGOUEN",      "CODIGOMAE",
                                  "TIPOCONCTACTE",    "CONCEPTOCTACTE", "LETRACBANTE",
                                  "PUNTOVENTACBANTE", "NUMEROCBANTE",   "FECHACBANTE"};

// The payments of the row D's instalment: the same voucher key and instalment.
std::string deLaCuota() {
    std::string on;
    for (const char* c : kClave)
        on += std::string(on.empty() ? "" : " AND ") + "G.PAG_" + c + " = D.DEU_" + c;
    return on + " AND G.PAG_CUOTA = D.DEU_CUOTA";
}

// What the payments of the row's instalment add up to (SUM of one IECTASCTESPG column): a lookup in
// the payments' index by instalment (IECTASCTESPG_CUOTA, which holds the amounts) for the rows it is
// asked for, so that a page or a foreign instalment costs only its own payments.
std::string pagosDeLaCuota(const char* columna) {
    return std::string("(SELECT SUM(G.PAG_") + columna + ") FROM IECTASCTESPG G WHERE " + deLaCuota() + ")";
}

// The instalments of the entity, UEN and account, only the open ones with `noCancelados`.
void deLaCuenta(const FiltroCtaCte& f, std::string& sql, db::Params& p) {
    sql += " WHERE D.DEU_TIPOENTIDAD = ?";
    p.push_back(f.tipoEntidad);
    if (f.uen != 0) {
        sql += " AND D.DEU_CODIGOUEN = ?";
        p.push_back(f.uen);
    }
    if (f.cuenta != 0) {
        sql += " AND D.DEU_CODIGOMAE = ?";
        p.push_back(f.cuenta);
    }
    if (f.noCancelados) sql += " AND D.DEU_CANCELADA <> 1 AND D.DEU_IMPORTEMONEDA > D.DEU_IMPORTEPAGADO";
    if (!f.monedas.empty()) {
        std::string en;
        for (std::int16_t m : f.monedas) {
            en += en.empty() ? "?" : ", ?";
            p.push_back(m);
        }
        sql += " AND D.DEU_MONEDA IN (" + en + ")";
    }
}

db::Currency importe(const db::Value& v) {
    return treasury::ctacte::importe(v);
}

}  // namespace

namespace {

// The instalment query of the grid: its select, bound values and order.
struct ConsultaCtaCte {
    std::string select, orden;
    db::Params p;
};

ConsultaCtaCte consultaCtaCte(const FiltroCtaCte& f) {
    db::Params p;
    std::string sql = std::string("SELECT ") + kColumnas + ", " + pagosDeLaCuota("IMPORTELOCAL") +
                      " AS PAG_TOTALLOCAL, " + pagosDeLaCuota("IMPORTEMONEDA") +
                      " AS PAG_TOTALMONEDA FROM IECTASCTES D";
    deLaCuenta(f, sql, p);
    if (f.agrupacion != 0) {
        sql += " AND D.DEU_AGRUPACION = ?";
        p.push_back(f.agrupacion);
    }
    const char* fecha = f.porVencimiento ? "D.DEU_FECHADEUDA" : "D.DEU_FECHACBANTE";
    if (!f.fechaDesde.empty()) {
        const treasury::Condicion c = treasury::fechaDesde(fecha, f.fechaDesde);
        sql += " AND " + c.sql;
        p.insert(p.end(), c.valores.begin(), c.valores.end());
    }
    if (f.modo == ModoMoneda::SoloPesos) {
        sql += " AND D.DEU_MONEDA = ?";
        p.push_back(f.monedaPesos);
    } else if (f.modo == ModoMoneda::SoloDolares && f.monedaDolares > 0) {
        sql += " AND D.DEU_MONEDA = ?";
        p.push_back(f.monedaDolares);
    }
    // The rest of the key after the grid's order, so that pages neither repeat nor skip a row.
    std::string orden = std::string(" ORDER BY ") + fecha +
                        ", D.DEU_LETRACBANTE, D.DEU_PUNTOVENTACBANTE, D.DEU_NUMEROCBANTE, D.DEU_CUOTA, "
                        "D.DEU_TIPOCONCTACTE, D.DEU_CONCEPTOCTACTE, D.DEU_FECHACBANTE, D.DEU_CODIGOUEN, "
                        "D.DEU_CODIGOMAE";
    return {std::move(sql), std::move(orden), std::move(p)};
}

}  // namespace

db::RecordSet AbrirConsultaCtaCte(data::Session& s, const FiltroCtaCte& f) {
    const ConsultaCtaCte q = consultaCtaCte(f);
    return treasury::conexionLectura(s).query(q.select + q.orden, q.p);
}

std::unique_ptr<forms::ResultadoGrilla> AbrirPaginasCtaCte(data::Session& s, const FiltroCtaCte& f,
                                                           int cantidad) {
    ConsultaCtaCte q = consultaCtaCte(f);
    return std::make_unique<forms::ResultadoPaginado>(treasury::conexionLectura(s), std::move(q.select),
                                                      std::move(q.p), std::move(q.orden), cantidad, 200, 8);
}

namespace {

// Closes the subquery of each instalment's amounts so that the engine computes them once a row: merged
// into the sums below, each use of the part paid would look up the payments again.
const char* subconsultaAparte(const db::Connection& cn) {
    return cn.engine() == db::Engine::SQLite ? " LIMIT -1" : " OFFSET 0";
}

// SQLite: the account's instalments walked by their primary key (the index SQLite keeps for it), whose
// numbers ascend with the payments' index by instalment, so that each foreign instalment's payments are
// found beside the previous one's. By itself SQLite takes the narrower date index, whose order sends
// those lookups, and the reads of the rows, all over the file.
const char* enOrdenDeClave(const db::Connection& cn, const FiltroCtaCte& f) {
    const bool cuenta = f.uen != 0 && f.cuenta != 0;
    return cn.engine() == db::Engine::SQLite && cuenta ? " INDEXED BY sqlite_autoindex_IECTASCTES_1" : "";
}

// An amount in units of 1/10000, null as 0.
std::string enUnidades(const std::string& expresion) {
    return "CAST(ROUND(COALESCE(" + expresion + ", 0) * 10000) AS BIGINT)";
}

}  // namespace

TotalesCtaCte SumarTotalesCtaCte(data::Session& s, const FiltroCtaCte& f, const OpcionesMoneda& o) {
    db::Params p;
    // A: the amount, P: the part paid, both in the mode's currency, as CalcularImportesCuota.
    std::string a = enUnidades("D.DEU_IMPORTEMONEDA"), pagado = enUnidades("D.DEU_IMPORTEPAGADO");
    if (o.modo == ModoMoneda::Pesos) {
        const std::string extranjera = "COALESCE(D.DEU_MONEDA, ?) <> ?";
        std::string local = enUnidades("D.DEU_IMPORTELOCAL");
        db::Params pa = {o.monedaPesos, o.monedaPesos};
        if (!o.cambioOriginal) {
            local = "CAST(ROUND(COALESCE(D.DEU_IMPORTEMONEDA, 0) * ? * 10000) AS BIGINT)";
            pa.push_back(o.cambio);
        }
        a = "CASE WHEN " + extranjera + " THEN " + local + " ELSE " + a + " END";
        // A foreign instalment's part paid, in pesos: its payments at their own rates, and what they
        // leave of a treasury document's instalment at the instalment's rate. Looked up for the foreign
        // instalments only, in the payments' index by instalment.
        const std::string resto =
            "(COALESCE(D.DEU_IMPORTEPAGADO, 0) - COALESCE(SUM(G.PAG_IMPORTEMONEDA), 0))";
        const std::string pagadoExtranjera =
            "(SELECT " + enUnidades("SUM(G.PAG_IMPORTELOCAL)") +
            " + CASE WHEN COALESCE(D.DEU_CLASEMOV, 0) IN (18, 5, 16) AND " + resto + " > 0 THEN CAST(ROUND(" +
            resto + " * COALESCE(D.DEU_CAMBIO, 1) * 10000) AS BIGINT) ELSE 0 END FROM IECTASCTESPG G WHERE " +
            deLaCuota() + ")";
        pagado = "CASE WHEN " + extranjera + " THEN " + pagadoExtranjera + " ELSE " + pagado + " END";
        p.insert(p.end(), pa.begin(), pa.end());
        p.push_back(o.monedaPesos);
        p.push_back(o.monedaPesos);
    }
    const char* fecha = f.porVencimiento ? "D.DEU_FECHADEUDA" : "D.DEU_FECHACBANTE";
    std::string desde = std::string(fecha) + " IS NOT NULL";
    if (!f.fechaDesde.empty()) {
        const treasury::Condicion c = treasury::fechaDesde(fecha, f.fechaDesde);
        desde += " AND " + c.sql;
        p.insert(p.end(), c.valores.begin(), c.valores.end());
    }
    std::string enGrupo = "1 = 1";
    if (f.agrupacion != 0) {
        enGrupo = "D.DEU_AGRUPACION = ?";
        p.push_back(f.agrupacion);
    }
    // The rows the grid lists: the grouping, the from-date and the currency of "Sólo $" / "Sólo U$S".
    std::string enGrilla = "1 = 1";
    if (!f.fechaDesde.empty()) {
        const treasury::Condicion c = treasury::fechaDesde(fecha, f.fechaDesde);
        enGrilla = c.sql;
        p.insert(p.end(), c.valores.begin(), c.valores.end());
    }
    if (f.modo == ModoMoneda::SoloPesos || (f.modo == ModoMoneda::SoloDolares && f.monedaDolares > 0)) {
        enGrilla += " AND D.DEU_MONEDA = ?";
        p.push_back(f.modo == ModoMoneda::SoloPesos ? f.monedaPesos : f.monedaDolares);
    }
    // Over every instalment of the account the same pass gives its balance.
    const bool todaLaCuenta = f.uen != 0 && f.cuenta != 0 && !f.noCancelados && f.monedas.empty();
    const std::string saldo =
        ", CAST(ROUND(CASE D.DEU_AFECTACION WHEN 'D' THEN D.DEU_IMPORTELOCAL WHEN 'H' THEN "
        "-D.DEU_IMPORTELOCAL "
        "ELSE 0 END * 10000) AS BIGINT) AS S";
    const std::string filas =
        "SELECT CASE WHEN D.DEU_AFECTACION = 'D' THEN 1 ELSE 0 END AS DEUDOR, " + a + " AS A, " + pagado +
        " AS P, CASE WHEN COALESCE(D.DEU_IMPORTEPAGADO, 0) >= "
        "COALESCE(D.DEU_IMPORTEMONEDA, 0) THEN 1 ELSE 0 END "
        "AS CANCELADA, CASE WHEN " +
        desde + " THEN 1 ELSE 0 END AS DESDE, CASE WHEN " + enGrupo +
        " THEN 1 ELSE 0 END AS GRUPO, CASE WHEN " + enGrilla + " THEN 1 ELSE 0 END AS GRILLA" +
        (todaLaCuenta ? saldo : "") + " FROM IECTASCTES D";
    db::Connection& cn = treasury::conexionLectura(s);
    std::string sql = filas + enOrdenDeClave(cn, f);
    deLaCuenta(f, sql, p);
    sql += subconsultaAparte(cn);
    // The open part with its sign: what a debit adds to a balance and a credit takes from it.
    const std::string abierto = "CASE WHEN CANCELADA = 1 THEN 0 WHEN DEUDOR = 1 THEN A - P ELSE P - A END";
    sql =
        "SELECT SUM(CASE WHEN GRUPO = 1 AND DESDE = 1 THEN CASE WHEN DEUDOR = 1 THEN A ELSE P END ELSE 0 "
        "END), "
        "SUM(CASE WHEN GRUPO = 1 AND DESDE = 1 THEN CASE WHEN DEUDOR = 1 THEN P ELSE A END ELSE 0 END), "
        "SUM(CASE WHEN GRUPO = 1 AND DESDE = 1 THEN " +
        abierto + " ELSE 0 END), SUM(CASE WHEN DESDE = 0 THEN " + abierto +
        " ELSE 0 END), SUM(CASE WHEN GRUPO = 1 AND GRILLA = 1 THEN 1 ELSE 0 END)" +
        (todaLaCuenta ? ", SUM(S)" : "") + " FROM (" + sql + ") X";
    db::RecordSet rs = cn.query(sql, p);
    TotalesCtaCte t;
    if (rs.eof()) return t;
    t.debe = treasury::ctacte::unidades(rs.field(0));
    t.haber = treasury::ctacte::unidades(rs.field(1));
    t.anterior = treasury::ctacte::unidades(rs.field(3));
    t.saldo = treasury::ctacte::unidades(rs.field(2)) + t.anterior;
    t.cantidad = rs.field(4).toInt32Or(0);
    if (todaLaCuenta) t.saldoCuenta = treasury::ctacte::unidades(rs.field(5));
    return t;
}

Cuota LeerCuota(const db::RecordSet& rs, std::int16_t monedaPesos) {
    Cuota c;
    c.importeMoneda = importe(rs["DEU_IMPORTEMONEDA"]);
    c.importePagado = importe(rs["DEU_IMPORTEPAGADO"]);
    c.importeLocal = importe(rs["DEU_IMPORTELOCAL"]);
    if (!rs["DEU_CAMBIO"].isNull()) c.cambio = rs["DEU_CAMBIO"].toCurrency();
    c.moneda = rs["DEU_MONEDA"].isNull() ? monedaPesos : rs["DEU_MONEDA"].toInt16();
    c.claseMov = rs["DEU_CLASEMOV"].toInt32Or(0);
    c.afectacion = rs["DEU_AFECTACION"].toText();
    c.pagosLocal = importe(rs["PAG_TOTALLOCAL"]);
    c.pagosMoneda = importe(rs["PAG_TOTALMONEDA"]);
    return c;
}

treasury::ClaveComprobanteCtaCte ClaveCuota(const db::RecordSet& rs) {
    const auto texto = [](const db::Value& v) { return v.toText(); };
    treasury::ClaveComprobanteCtaCte k;
    k.TipoEntidad = rs["DEU_TIPOENTIDAD"].toInt16();
    k.UenCuenta = rs["DEU_CODIGOUEN"].toInt16();
    k.CodigoCuenta = rs["DEU_CODIGOMAE"].toInt32();
    k.CodigoCtaCte = rs["DEU_CODIGOCTACTE"].toInt32Or(0);
    k.TipoConcepto = texto(rs["DEU_TIPOCONCTACTE"]);
    k.Concepto = texto(rs["DEU_CONCEPTOCTACTE"]);
    k.Letra = texto(rs["DEU_LETRACBANTE"]);
    k.PuntoVenta = rs["DEU_PUNTOVENTACBANTE"].toInt16();
    k.Numero = rs["DEU_NUMEROCBANTE"].toInt32();
    k.Fecha = rs["DEU_FECHACBANTE"].isNull() ? std::string() : rs["DEU_FECHACBANTE"].toDate().ddmmyyyy();
    return k;
}

TotalesCtaCte SumarTotalesCtaCte(db::RecordSet& rs, const std::string& fechaDesde, std::int32_t agrupacion,
                                 bool porVencimiento, const OpcionesMoneda& o,
                                 std::vector<ImportesCuota>* filas) {
    const std::string desde = fechaDesde.empty() ? "00000000" : fechaDesde;
    TotalesCtaCte t;
    if (filas) filas->clear();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const ImportesCuota i = CalcularImportesCuota(LeerCuota(rs, o.monedaPesos), o);
        if (filas) filas->push_back(i);
        const bool deudor = rs["DEU_AFECTACION"].toText() == "D";
        const db::Value f = rs[porVencimiento ? "DEU_FECHADEUDA" : "DEU_FECHACBANTE"];
        const std::string fecha = f.isNull() ? std::string() : f.toDate().yyyymmdd();
        const bool enAgrupacion = agrupacion == 0 || rs["DEU_AGRUPACION"].toInt32Or(0) == agrupacion;
        if (enAgrupacion && fecha >= desde) {
            if (deudor) {
                t.saldo = t.saldo + i.abierto;
                t.debe = t.debe + i.importe;
                t.haber = t.haber + i.pagado;
            } else {
                t.saldo = t.saldo - i.abierto;
                t.haber = t.haber + i.importe;
                t.debe = t.debe + i.pagado;
            }
        }
        if (fecha < desde) t.anterior = deudor ? t.anterior + i.abierto : t.anterior - i.abierto;
    }
    t.saldo = t.saldo + t.anterior;
    return t;
}

std::string PrefijoSucursal(data::Session& s, const db::Value& id) {
    if (id.isNull()) return {};
    const std::string i = id.toText();
    std::string sucursal;
    if (i.size() > 7) {
        sucursal = i.substr(0, i.size() - 7);
    } else {
        try {
            const db::Value e = s.GLO_RsEmpresa.eof() ? db::Value() : s.GLO_RsEmpresa["EMP_CODSUCURSAL"];
            sucursal = e.toText();
        } catch (const std::exception&) {
            sucursal.clear();  // a company row without the column shows branch 0
        }
        if (sucursal.empty()) sucursal = "0";
    }
    return "[" + sucursal + "]";
}

std::string TextoComprobanteCuota(data::Session& s, const db::RecordSet& rs) {
    std::string t = PrefijoSucursal(s, rs["TRA_IDENTIFICACION"]);
    t += " " + (rs["DEU_LETRACBANTE"].toText());
    for (const char* c : {"DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE", "DEU_DETALLE"})
        if (!rs[c].isNull()) t += "-" + rs[c].toText();
    return t;
}

std::vector<db::Value> ClavePagosCuota(const db::RecordSet& cuota) {
    std::vector<db::Value> clave;
    for (const char* c : kClave) clave.push_back(cuota[std::string("DEU_") + c]);
    return clave;
}

db::RecordSet AbrirDetallePagos(data::Session& s, const std::vector<db::Value>& clave) {
    std::string sql =
        "SELECT G.PAG_NROPAGO, G.PAG_FECHAPAGO, G.PAG_SUCURSAL, G.PAG_CARATULA, G.PAG_CUOTA, G.PAG_MONEDA, "
        "G.PAG_IMPORTEMONEDA, G.PAG_IMPORTELOCAL, G.PAG_CAMBIO, G.PAG_NROIMPUTACION, C.CAR_TIPCONCTACTE, "
        "C.CAR_CODCONCTACTE, C.CAR_CLASEMOV, "
        "C.CAR_SUCURSAL, C.CAR_NROEXTERNO, C.CAR_CARATULA, T.TCC_DENOMINACION FROM IECTASCTESPG G "
        "LEFT JOIN IECARATULAS C ON C.CAR_SUCURSAL = G.PAG_SUCURSAL AND C.CAR_CARATULA = G.PAG_CARATULA "
        "AND G.PAG_SUCURSAL > 0 AND G.PAG_CARATULA > 0 LEFT JOIN IETCOMPROBTCODIGO T ON T.TCC_TIPO = "
        "C.CAR_TIPCONCTACTE AND T.TCC_CODIGO = C.CAR_CODCONCTACTE WHERE 1 = 1";
    db::Params p;
    for (std::size_t i = 0; i < clave.size() && i < std::size(kClave); ++i) {
        const char* c = kClave[i];
        db::Value v = clave[i];
        // The issue date is compared as that day, whether it comes as a stored date or as the
        // "dd/mm/yyyy" text the payment detail's caller gives.
        if (i == 8 && !v.isNull() && !(v.type() == db::Type::Text && v.text().empty())) {
            const db::DateTime dia = v.type() == db::Type::Text
                                         ? db::DateTime::parse(v.text()).value_or(db::DateTime{})
                                         : v.toDate();
            const treasury::Condicion f = treasury::fechaIgual("G.PAG_FECHACBANTE", dia.yyyymmdd());
            sql += " AND " + f.sql;
            p.insert(p.end(), f.valores.begin(), f.valores.end());
            continue;
        }
        if (v.isNull() || (v.type() == db::Type::Text && v.text().empty())) continue;
        sql += std::string(" AND G.PAG_") + c + " = ?";
        p.push_back(v);
    }
    sql += " ORDER BY G.PAG_NROPAGO, G.PAG_CUOTA";
    return treasury::conexionLectura(s).query(sql, p);
}

}  // namespace accounts
