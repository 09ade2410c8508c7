/*
 * Builds one SQL statement over the exchange differences and turns its rows into the two lists the
 * grids use. consulta() puts together the text and its bound values from the filter, leer() runs
 * it, and llenar() copies a row into the part both row types share. The pending differences are
 * then folded into groups in memory, with a second pass for the purchases of third parties; the
 * applicable ones stay one per row and are kept or dropped by what has been applied to them.
 * Nothing is held between calls.
 */
#include "vouchers/exchange_difference/LecturaDiferencias.h"

#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"

#include <map>
#include <tuple>

namespace vouchers {
namespace {

using db::Value;

// Third parties' purchases (settlements on behalf of others) keep no account of the account master.
constexpr std::int16_t kEntidadTerceros = 133;

// Blanks around a stored code are dropped, since they would split a group keyed by the text and
// show inside the joined names.
std::string texto(const db::RecordSet& rs, const char* col) {
    return os::Trim(rs[col].toText());
}
// Null reads as 0. The value passes through a double, exact for whole numbers up to 2^53, and
// decimals are cut off.
long long entero(const db::RecordSet& rs, const char* col) {
    const Value& v = rs[col];
    return v.isNull() ? 0 : static_cast<long long>(v.toDouble());
}
double importe(const db::RecordSet& rs, const char* col) {
    return rs[col].toDoubleOr(0);
}
std::string fecha(const db::RecordSet& rs, const char* col) {
    const Value& v = rs[col];
    return v.isNull() ? "" : v.toDate().ddmmyyyy();
}

// The differences of one side with the joins every read shares. `terceros`: the purchases of entity
// 133, without the account master.
struct Consulta {
    // The values in p follow the order of the ? marks in sql, so a condition and its values have
    // to be added at the same point.
    std::string sql;
    db::Params p;
};

Consulta consulta(const FiltroDiferencias& f, bool terceros, bool soloPendientes) {
    Consulta c;
    c.sql =
        "SELECT X.DDC_TIPOENTIDAD, X.DDC_CODIGOUEN, X.DDC_CODIGOMAE, X.DDC_CODIGOCTACTE, "
        "X.DDC_TIPOCONCTACTE, "
        "X.DDC_CONCEPTOCTACTE, X.DDC_LETRACBANTE, X.DDC_PUNTOVENTACBANTE, X.DDC_NUMEROCBANTE, "
        "X.DDC_FECHACBANTE, X.DDC_CUOTA, X.DDC_NUMERODC, X.DDC_SUCURSAL, X.DDC_CARATULA, "
        "X.DDC_CAMBIOACTUALIZADO, X.DDC_AFECTACION, X.DDC_IMPORTEFINAL, C.CAR_FECHAMOVIMIENTO, "
        "C.CAR_SUCURSAL, C.CAR_CARATULA, C.CAR_TIPCONCTACTE, C.CAR_CODCONCTACTE, C.CAR_NROEXTERNO, "
        "D.DEU_CAMBIO, D.DEU_MONEDA, D.DEU_TIPOENTIDAD, D.DEU_CODIGOCTACTE, D.DEU_AFECTACION, ";
    c.sql += terceros ? "'' AS MAE_RAZONSOCIAL " : "M.MAE_RAZONSOCIAL ";
    c.sql +=
        "FROM IECTASCTESDC X INNER JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = X.DDC_TIPOENTIDAD AND "
        "D.DEU_CODIGOUEN = X.DDC_CODIGOUEN AND D.DEU_CODIGOMAE = X.DDC_CODIGOMAE AND D.DEU_CODIGOCTACTE = "
        "X.DDC_CODIGOCTACTE AND D.DEU_TIPOCONCTACTE = X.DDC_TIPOCONCTACTE AND D.DEU_CONCEPTOCTACTE = "
        "X.DDC_CONCEPTOCTACTE AND D.DEU_LETRACBANTE = X.DDC_LETRACBANTE AND D.DEU_PUNTOVENTACBANTE = "
        "X.DDC_PUNTOVENTACBANTE AND D.DEU_NUMEROCBANTE = X.DDC_NUMEROCBANTE AND D.DEU_FECHACBANTE = "
        "X.DDC_FECHACBANTE AND D.DEU_CUOTA = X.DDC_CUOTA "
        "LEFT JOIN IECARATULAS C ON C.CAR_SUCURSAL = X.DDC_SUCURSAL AND C.CAR_CARATULA = X.DDC_CARATULA ";
    // The inner join drops a difference whose account is not in the master, so third parties have
    // to skip it.
    if (!terceros)
        c.sql +=
            "INNER JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = X.DDC_CODIGOUEN AND M.MAE_CODIGO = "
            "X.DDC_CODIGOMAE ";
    // Both joins are inner: a difference whose voucher code has no COMPRAVENTA group is not
    // listed. WHERE 1 = 1 lets each later condition begin with AND, whichever of them apply.
    c.sql +=
        "INNER JOIN IETCOMPROBTCODIGO T ON T.TCC_TIPO = X.DDC_TIPOCONCTACTE AND T.TCC_CODIGO = "
        "X.DDC_CONCEPTOCTACTE INNER JOIN IETCOMPROBTCODIGOGRU G ON G.CCG_CLAVE = 'COMPRAVENTA' AND "
        "G.CCG_CODIGO = T.TCC_GRUPOCOMPRASVENTAS WHERE 1 = 1";
    if (soloPendientes) c.sql += " AND COALESCE(X.DDC_APL_IMPORTEPAGADO, 0) = 0";
    if (terceros) {
        c.sql += " AND X.DDC_TIPOENTIDAD = ? AND G.CCG_ASOCIACION = 2";
        c.p.emplace_back(kEntidadTerceros);
    } else {
        // The group's association tells the side, 1 for sales and 2 for purchases. For group 21
        // with association 0 the side of the current-account entry decides: D counts as a sale, H
        // as a purchase.
        c.sql +=
            " AND (G.CCG_ASOCIACION = ? OR (G.CCG_ASOCIACION = 0 AND T.TCC_GRUPOCOMPRASVENTAS = 21 AND "
            "D.DEU_AFECTACION = ?))";
        c.p.emplace_back(std::int16_t(f.Venta ? 1 : 2));
        c.p.emplace_back(f.Venta ? "D" : "H");
        // The third parties' purchases are the second read's.
        if (!f.Venta) {
            // Without this, a purchase of entity 133 that does have an account would come out of
            // both reads and be listed twice.
            c.sql += " AND COALESCE(X.DDC_TIPOENTIDAD, 0) <> ?";
            c.p.emplace_back(kEntidadTerceros);
        }
    }
    // Cuenta alone switches this filter: with account 0 the value of Uen is ignored.
    if (f.Cuenta != 0) {
        c.sql += " AND X.DDC_CODIGOUEN = ? AND X.DDC_CODIGOMAE = ?";
        c.p.emplace_back(f.Uen);
        c.p.emplace_back(f.Cuenta);
    }
    if (f.Agrupado) {
        // The grouped notes are issued from the internal book "DI" of branch 99: without it, nothing.
        c.sql +=
            " AND EXISTS (SELECT 1 FROM IETCOMPROBSUC B WHERE B.TCO_TIPO = 'DI' AND B.TCO_SUCURSAL = 99) AND "
            "X.DDC_AFECTACION = ? AND D.DEU_TIPOENTIDAD = ? AND D.DEU_AFECTACION = ?";
        // The two sides are separate tests: AjusteDebito true with ComprobanteDebe false asks for
        // D differences on H vouchers.
        c.p.emplace_back(f.AjusteDebito ? "D" : "H");
        c.p.emplace_back(std::int16_t(terceros ? kEntidadTerceros : 1));
        c.p.emplace_back(f.ComprobanteDebe ? "D" : "H");
    }
    c.sql +=
        " ORDER BY C.CAR_FECHAMOVIMIENTO, X.DDC_TIPOCONCTACTE, X.DDC_CONCEPTOCTACTE, X.DDC_LETRACBANTE, "
        "X.DDC_PUNTOVENTACBANTE, X.DDC_NUMEROCBANTE, X.DDC_FECHACBANTE, X.DDC_CUOTA, X.DDC_NUMERODC";
    return c;
}

db::RecordSet leer(data::Session& s, const Consulta& c) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, c.sql, c.p);
    return rs;
}

// Type FC, code 01, letter A, point of sale 3 and number 1234 give FC-01-A-0003-00001234.
std::string textoAplicado(const db::RecordSet& rs) {
    return texto(rs, "DDC_TIPOCONCTACTE") + "-" + texto(rs, "DDC_CONCEPTOCTACTE") + "-" +
           texto(rs, "DDC_LETRACBANTE") + "-" +
           documents::ConCeros(static_cast<long>(entero(rs, "DDC_PUNTOVENTACBANTE")), 4) + "-" +
           documents::ConCeros(static_cast<long>(entero(rs, "DDC_NUMEROCBANTE")), 8);
}

// The row's values; `terceros` rows have no account.
void llenar(FilaDiferencia& d, const db::RecordSet& rs, bool terceros) {
    // The carátula is left-joined, so these three stay empty or 0 when it does not exist.
    // SucursalCaratula and NumeroCaratula below come from the difference itself and keep the
    // reference.
    d.FechaCaratula = fecha(rs, "CAR_FECHAMOVIMIENTO");
    d.SucCaratula = static_cast<std::int16_t>(entero(rs, "CAR_SUCURSAL"));
    d.NumCaratula = static_cast<std::int32_t>(entero(rs, "CAR_CARATULA"));
    d.TextoAplicado = textoAplicado(rs);
    d.CambioAplicado = importe(rs, "DEU_CAMBIO");
    d.CambioCancelatorio = importe(rs, "DDC_CAMBIOACTUALIZADO");
    d.Afectacion = texto(rs, "DDC_AFECTACION");
    d.Importe = importe(rs, "DDC_IMPORTEFINAL");
    if (!terceros) {
        d.Uen = static_cast<std::int16_t>(entero(rs, "DDC_CODIGOUEN"));
        d.Cuenta = static_cast<std::int32_t>(entero(rs, "DDC_CODIGOMAE"));
        d.TextoCuenta = documents::ConCeros(d.Uen, 2) + "-" + documents::ConCeros(d.Cuenta, 6) + " " +
                        texto(rs, "MAE_RAZONSOCIAL");
    }
    d.Tipo = texto(rs, "DDC_TIPOCONCTACTE");
    d.Codigo = texto(rs, "DDC_CONCEPTOCTACTE");
    d.Letra = texto(rs, "DDC_LETRACBANTE");
    d.PuntoVenta = static_cast<std::int16_t>(entero(rs, "DDC_PUNTOVENTACBANTE"));
    d.Numero = static_cast<std::int32_t>(entero(rs, "DDC_NUMEROCBANTE"));
    d.Fecha = fecha(rs, "DDC_FECHACBANTE");
    d.SucursalCaratula = static_cast<std::int16_t>(entero(rs, "DDC_SUCURSAL"));
    d.NumeroCaratula = static_cast<std::int32_t>(entero(rs, "DDC_CARATULA"));
    d.Moneda = static_cast<std::int32_t>(entero(rs, "DEU_MONEDA"));
    d.TipoEntidad = static_cast<std::int16_t>(entero(rs, "DEU_TIPOENTIDAD"));
    d.CodigoCtaCte = static_cast<std::int32_t>(entero(rs, "DEU_CODIGOCTACTE"));
    d.AfectacionCtaCte = texto(rs, "DEU_AFECTACION");
}

// Folds the rows of one read into groups appended to grupos. The index is local to the call, so a
// row of third parties never joins a group of the other read.
void agruparPendientes(std::vector<GrupoDiferencia>& grupos, data::Session& s, const FiltroDiferencias& f,
                       bool terceros) {
    db::RecordSet rs = leer(s, consulta(f, terceros, true));
    using Clave =
        std::tuple<std::string, long long, long long, std::string, std::string, std::string, long long,
                   long long, std::string, std::string, std::string, double, double, std::string>;
    // Holds positions in grupos and not pointers, since push_back may move the elements.
    std::map<Clave, std::size_t> indice;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Rows fall together when all fourteen values match. The rates are compared as exact
        // doubles, so 350.5 and 350.5001 make two groups.
        const Clave k{fecha(rs, "CAR_FECHAMOVIMIENTO"),     entero(rs, "CAR_SUCURSAL"),
                      entero(rs, "CAR_CARATULA"),           texto(rs, "DDC_TIPOCONCTACTE"),
                      texto(rs, "DDC_CONCEPTOCTACTE"),      texto(rs, "DDC_LETRACBANTE"),
                      entero(rs, "DDC_PUNTOVENTACBANTE"),   entero(rs, "DDC_NUMEROCBANTE"),
                      texto(rs, "CAR_TIPCONCTACTE"),        texto(rs, "CAR_CODCONCTACTE"),
                      texto(rs, "CAR_NROEXTERNO"),          importe(rs, "DEU_CAMBIO"),
                      importe(rs, "DDC_CAMBIOACTUALIZADO"), texto(rs, "DDC_AFECTACION")};
        FilaDiferencia fila;
        llenar(fila, rs, terceros);
        // The cancelling document: the purchases of third parties with the numbers padded.
        const std::string sucursal =
            terceros ? documents::ConCeros(fila.SucCaratula, 4) : std::to_string(fila.SucCaratula);
        const std::string externo = texto(rs, "CAR_NROEXTERNO");
        fila.TextoCancelatorio = texto(rs, "CAR_TIPCONCTACTE") + "-" + texto(rs, "CAR_CODCONCTACTE") + "-" +
                                 sucursal + "-" +
                                 (terceros ? documents::ConCeros(std::atol(externo.c_str()), 8) : externo);
        // Rounding each row before adding is not the same as rounding the sum: 1.004 twice gives
        // 2.00 here, where the rounded sum would be 2.01.
        const double monto = terceros ? fila.Importe : RedondearImporte(fila.Importe, 2);
        // emplace leaves an existing entry alone, so it->second is either the position the new
        // group is about to take or that of the group already there.
        auto [it, nuevo] = indice.emplace(k, grupos.size());
        if (nuevo) {
            GrupoDiferencia g;
            static_cast<FilaDiferencia&>(g) = fila;
            g.Importe = monto;
            grupos.push_back(g);
            continue;
        }
        // The hidden columns keep the highest value of the group.
        GrupoDiferencia& g = grupos[it->second];
        // Amounts of 10.50 and 4.25 leave 14.75 in the group, while its voucher texts and rates
        // stay those of the first row.
        g.Importe += monto;
        if (fila.Uen > g.Uen) g.Uen = fila.Uen;
        if (fila.Cuenta > g.Cuenta) g.Cuenta = fila.Cuenta;
        // Text order follows the numbers because both are padded: 01-000200 is above 01-000099.
        if (fila.TextoCuenta > g.TextoCuenta) g.TextoCuenta = fila.TextoCuenta;
        // Compared as serials because the text starts with the day: as text, 28 February would
        // beat 5 March. A date that does not parse counts as the default DateTime.
        if (db::DateTime::parse(fila.Fecha).value_or(db::DateTime()).toSerial() >
            db::DateTime::parse(g.Fecha).value_or(db::DateTime()).toSerial())
            g.Fecha = fila.Fecha;
        if (fila.SucursalCaratula > g.SucursalCaratula) g.SucursalCaratula = fila.SucursalCaratula;
        if (fila.NumeroCaratula > g.NumeroCaratula) g.NumeroCaratula = fila.NumeroCaratula;
        if (fila.Moneda > g.Moneda) g.Moneda = fila.Moneda;
        if (fila.TipoEntidad > g.TipoEntidad) g.TipoEntidad = fila.TipoEntidad;
        if (fila.CodigoCtaCte > g.CodigoCtaCte) g.CodigoCtaCte = fila.CodigoCtaCte;
        if (fila.AfectacionCtaCte > g.AfectacionCtaCte) g.AfectacionCtaCte = fila.AfectacionCtaCte;
    }
}

}  // namespace

// For purchases the groups of third parties come after all the others, so the list as a whole is
// not in date order.
std::vector<GrupoDiferencia> LeerDiferenciasPendientes(data::Session& s, const FiltroDiferencias& f) {
    std::vector<GrupoDiferencia> grupos;
    agruparPendientes(grupos, s, f, false);
    if (!f.Venta) agruparPendientes(grupos, s, f, true);
    return grupos;
}

// Asks SumarAplicadoDiferencia once per row, so 50 differences cost 51 reads. One of 100 with 60
// applied is kept and still shows 100, not the 40 left. For purchases, those of entity 133 are not
// included.
std::vector<DiferenciaAplicable> LeerDiferenciasAplicables(data::Session& s, const FiltroDiferencias& f) {
    std::vector<DiferenciaAplicable> filas;
    db::RecordSet rs = leer(s, consulta(f, false, false));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        DiferenciaAplicable d;
        llenar(d, rs, false);
        d.Cuota = static_cast<std::int16_t>(entero(rs, "DDC_CUOTA"));
        d.NumeroDC = static_cast<std::int16_t>(entero(rs, "DDC_NUMERODC"));
        // Tells apart the differences of one voucher, which would otherwise show the same text:
        // instalment 2, number 1 ends in /2-1.
        d.TextoAplicado += "/" + std::to_string(d.Cuota) + "-" + std::to_string(d.NumeroDC);
        d.TextoCancelatorio = "(" + texto(rs, "CAR_TIPCONCTACTE") + "-" + texto(rs, "CAR_CODCONCTACTE") +
                              ") Car: " + std::to_string(d.SucursalCaratula) + "-" +
                              std::to_string(d.NumeroCaratula);
        // The key has to be complete: with a part left at its default, the applied sum would be
        // looked up for another difference.
        ClaveDiferencia k;
        k.TipoEntidad = static_cast<std::int16_t>(entero(rs, "DDC_TIPOENTIDAD"));
        k.Uen = d.Uen;
        k.Cuenta = d.Cuenta;
        k.CodigoCtaCte = static_cast<std::int32_t>(entero(rs, "DDC_CODIGOCTACTE"));
        k.Tipo = d.Tipo;
        k.Codigo = d.Codigo;
        k.Letra = d.Letra;
        k.PuntoVenta = d.PuntoVenta;
        k.Numero = d.Numero;
        k.Fecha = rs["DDC_FECHACBANTE"].isNull() ? db::DateTime() : rs["DDC_FECHACBANTE"].toDate();
        k.Cuota = d.Cuota;
        k.NumeroDC = d.NumeroDC;
        // Open while its applications have not taken the whole amount.
        if (RedondearImporte(SumarAplicadoDiferencia(s, k), 4) < RedondearImporte(d.Importe, 4))
            filas.push_back(d);
    }
    return filas;
}

double SumarAplicadoDiferencia(data::Session& s, const ClaveDiferencia& k) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT DCA_APL_IMPORTEAPLICADO FROM iectasctesdcapl WHERE DCA_TIPOENTIDAD = ? AND DCA_CODIGOUEN = ? "
        "AND DCA_CODIGOMAE = ? AND DCA_CODIGOCTACTE = ? AND DCA_TIPOCONCTACTE = ? AND DCA_CONCEPTOCTACTE = ? "
        "AND DCA_LETRACBANTE = ? AND DCA_PUNTOVENTACBANTE = ? AND DCA_NUMEROCBANTE = ? AND DCA_FECHACBANTE = "
        "? "
        "AND DCA_CUOTA = ? AND DCA_NUMERODC = ?",
        {Value(k.TipoEntidad), Value(k.Uen), Value(k.Cuenta), Value(k.CodigoCtaCte), Value(k.Tipo),
         Value(k.Codigo), Value(k.Letra), Value(k.PuntoVenta), Value(k.Numero), Value(k.Fecha.dateOnly()),
         Value(k.Cuota), Value(k.NumeroDC)});
    // The total is rounded again to remove the residue of binary addition: ten applications of 0.1
    // add up to 0.9999999999999999, which would leave a difference of 1 open.
    double suma = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) suma += RedondearImporte(rs[0].toDoubleOr(0), 4);
    return RedondearImporte(suma, 4);
}

}  // namespace vouchers
