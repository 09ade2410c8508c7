#include "accounts/analytic/LectorCtaCteAnalitica.h"

#include "treasury/Lectura.h"
#include "treasury/LecturaCtaCte.h"

namespace accounts {

namespace {

constexpr const char* kColumnas =
    "D.DEU_TIPOENTIDAD, D.DEU_CODIGOUEN, D.DEU_CODIGOMAE, D.DEU_CODIGOCTACTE, D.DEU_TIPOCONCTACTE, "
    "D.DEU_CONCEPTOCTACTE, D.DEU_LETRACBANTE, D.DEU_PUNTOVENTACBANTE, D.DEU_NUMEROCBANTE, D.DEU_FECHACBANTE, "
    "D.DEU_FECHADEUDA, D.DEU_CUOTA, D.DEU_AGRUPACION, D.DEU_AFECTACION, D.DEU_MONEDA, D.DEU_IMPORTEMONEDA, "
    "D.DEU_IMPORTEPAGADO, D.DEU_IMPORTELOCAL, D.DEU_CAMBIO, D.DEU_CANCELADA, D.DEU_CLASEMOV, D.DEU_DETALLE, "
    "D.DEU_SUCURSAL, D.DEU_CARATULA, D.TRA_IDENTIFICACION, D.TRA_OPERACION, P.PAG_TOTALLOCAL, "
    "P.PAG_TOTALMONEDA";

// The voucher's key columns, in the order both tables name them.
constexpr const char* kClave[] = {"TIPOENTIDAD",      "CODIGOUEN",      "CODIGOMAE",
                                  "TIPOCONCTACTE",    "CONCEPTOCTACTE", "LETRACBANTE",
                                  "PUNTOVENTACBANTE", "NUMEROCBANTE",   "FECHACBANTE"};

std::string pagosPorCuota() {
    std::string grupo;
    for (const char* c : kClave) grupo += std::string("PAG_") + c + ", ";
    grupo += "PAG_CUOTA";
    return "SELECT " + grupo +
           ", SUM(PAG_IMPORTELOCAL) AS PAG_TOTALLOCAL, SUM(PAG_IMPORTEMONEDA) AS PAG_TOTALMONEDA "
           "FROM IECTASCTESPG WHERE PAG_TIPOENTIDAD = ? AND PAG_CODIGOUEN = ? AND PAG_CODIGOMAE = ? GROUP "
           "BY " +
           grupo;
}

std::string unionPagos() {
    std::string on;
    for (const char* c : kClave)
        on += std::string(on.empty() ? "" : " AND ") + "P.PAG_" + c + " = D.DEU_" + c;
    return on + " AND P.PAG_CUOTA = D.DEU_CUOTA";
}

db::Currency importe(const db::Value& v) {
    return treasury::ctacte::importe(v);
}

}  // namespace

db::RecordSet AbrirConsultaCtaCte(data::Session& s, const FiltroCtaCte& f) {
    db::Params p = {f.tipoEntidad, f.uen, f.cuenta};
    std::string sql = std::string("SELECT ") + kColumnas + " FROM IECTASCTES D LEFT JOIN (" +
                      pagosPorCuota() + ") P ON " + unionPagos() + " WHERE D.DEU_TIPOENTIDAD = ?";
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
    if (!f.monedas.empty()) {
        std::string en;
        for (std::int16_t m : f.monedas) {
            en += en.empty() ? "?" : ", ?";
            p.push_back(m);
        }
        sql += " AND D.DEU_MONEDA IN (" + en + ")";
    }
    sql += std::string(" ORDER BY ") + fecha +
           ", D.DEU_LETRACBANTE, D.DEU_PUNTOVENTACBANTE, D.DEU_NUMEROCBANTE, D.DEU_CUOTA";
    return treasury::conexionLectura(s).query(sql, p);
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
    const auto texto = [](const db::Value& v) { return v.isNull() ? std::string() : v.toText(); };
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
            sucursal = e.isNull() ? std::string() : e.toText();
        } catch (const std::exception&) {
            sucursal.clear();  // a company row without the column shows branch 0
        }
        if (sucursal.empty()) sucursal = "0";
    }
    return "[" + sucursal + "]";
}

std::string TextoComprobanteCuota(data::Session& s, const db::RecordSet& rs) {
    std::string t = PrefijoSucursal(s, rs["TRA_IDENTIFICACION"]);
    t += " " + (rs["DEU_LETRACBANTE"].isNull() ? std::string() : rs["DEU_LETRACBANTE"].toText());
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
        "G.PAG_IMPORTEMONEDA, G.PAG_IMPORTELOCAL, C.CAR_TIPCONCTACTE, C.CAR_CODCONCTACTE, C.CAR_CLASEMOV, "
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
    sql += " ORDER BY G.PAG_NROPAGO";
    return treasury::conexionLectura(s).query(sql, p);
}

}  // namespace accounts
