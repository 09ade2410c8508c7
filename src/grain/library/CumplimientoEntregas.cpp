/*
 * Rebuilds the work table behind the delivery-compliance report and builds the request that prints
 * it. The caller's criteria become a WHERE clause with bound values, the joined remito and order
 * lines are read with it, and one row per joined line is inserted with its day counts and
 * coefficient. The rows and the request are tied by GLO_Subsistema and GLO_NombrePC alone, so the
 * listing has to be generated first and the report requested in the same session with both values
 * unchanged.
 */
#include "grain/library/CumplimientoEntregas.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/ui/Host.h"

#include <cmath>
#include <exception>

namespace grain {

namespace {

// Calendar days from a to b (negative when b is earlier).
int dias(const db::DateTime& a, const db::DateTime& b) {
    // Flooring each serial before subtracting drops the time of day: from 23:00 on one day to
    // 01:00 on the next counts as 1, not 0.
    return static_cast<int>(std::floor(b.toSerial()) - std::floor(a.toSerial()));
}

// The clause starts with a space because it is appended straight to the query, and the values
// stand in the order of its placeholders.
struct Filtro {
    std::string sql;
    db::Params valores;
};

Filtro filtro(const std::string& codigo, const std::string& letra, std::int16_t sucursal, std::int32_t numero,
              std::int16_t renglon, const db::DateTime& desde, const db::DateTime& hasta,
              std::int16_t uenCuenta, std::int32_t cuenta, const std::string& rubro, std::int32_t articulo) {
    // One key serves both branches below because their clauses list the columns in this same
    // order; the three must change together.
    const db::Params clave{db::Value(codigo), db::Value(letra), db::Value(sucursal), db::Value(numero),
                           db::Value(renglon)};
    if (numero != 0) {
        // An order line is matched through the RRE_PEDIDO columns, so several remito lines can
        // come back for it, while the remito codes below match the remito's own key.
        if (codigo == "NV" || codigo == "NP")
            return {
                " WHERE RRE_PEDIDOTIPO = 'PG' AND RRE_PEDIDOCODIGO = ? AND RRE_PEDIDOLETRA = ? AND "
                "RRE_PEDIDOSUCURSAL = ? AND RRE_PEDIDONUMERO = ? AND RRE_PEDIDORENGLON = ?",
                clave};
        if (codigo == "RP" || codigo == "DN" || codigo == "PP")
            return {
                " WHERE RRE_TIPOCOMPROBANTE = 'PG' AND RRE_CODIGOCOMPROBANTE = ? AND RRE_LETRACOMPROBANTE = "
                "? "
                "AND RRE_SUCURSALCOMPROBANTE = ? AND RRE_NUMEROCOMPROBANTE = ? AND RRE_RENGLON = ?",
                clave};
        // The empty clause leaves the join unrestricted: the dates, account and article are not
        // applied either.
        return {};
    }
    Filtro f{" WHERE RRE_FECHA >= ? AND RRE_FECHA <= ?",
             {db::Value(db::DateTime::date(desde.year, desde.month, desde.day)),
              db::Value(db::DateTime::date(hasta.year, hasta.month, hasta.day))}};
    // The rubro counts only when an account UEN or an article came with it; with both at 0 the
    // dates alone restrict the listing.
    if (uenCuenta != 0 || articulo != 0) {
        if (uenCuenta != 0) {
            f.sql += " AND RRE_CODIGOUENCTA = ? AND RRE_CODIGOMAE = ?";
            f.valores.insert(f.valores.end(), {db::Value(uenCuenta), db::Value(cuenta)});
        }
        if (!rubro.empty()) {
            f.sql += " AND RRE_RUBRO = ? AND RRE_ARTICULO = ?";
            f.valores.insert(f.valores.end(), {db::Value(rubro), db::Value(articulo)});
        }
    }
    return f;
}

db::Value fecha(const db::DateTime& d) {
    return db::Value(db::DateTime::date(d.year, d.month, d.day));
}

}  // namespace

double CoeficienteCumplimiento(const db::DateTime& p, const db::DateTime& e, const db::DateTime& r) {
    if (e < p) return 1;
    if (e == p) return r > e ? dias(e, r) : 1;
    // Delivery on the promised date has to leave here, since the divisor below would be 0.
    if (r == e) return 1;
    // With P on the 1st and E on the 11th, a remito on the 6th gives 10 / 5 = 2 and one on the
    // 16th gives 10 / -5 = -2. The cast keeps fractions: 5 days over 2 give 2.5, not 2.
    return static_cast<double>(dias(p, e)) / dias(r, e);
}

bool GenerarListadoCoefCumplimientoEntregas(data::Session& s, const std::string& codigo,
                                            const std::string& letra, std::int16_t sucursal,
                                            std::int32_t numero, std::int16_t renglon,
                                            const db::DateTime& desde, const db::DateTime& hasta,
                                            std::int16_t uenCuenta, std::int32_t cuenta,
                                            const std::string& rubro, std::int32_t articulo) {
    const Filtro f =
        filtro(codigo, letra, sucursal, numero, renglon, desde, hasta, uenCuenta, cuenta, rubro, articulo);
    try {
        if (!s.GLO_ConexionADO)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "GLO_ConexionADO");
        db::Connection& cn = *s.GLO_ConexionADO;
        // The query runs before the transaction opens, so when it fails the workstation's previous
        // rows have not been touched.
        db::RecordSet rs = cn.query(
            "SELECT RPE_TIPOCOMPROBANTE, RPE_CODIGOCOMPROBANTE, RPE_LETRACOMPROBANTE, "
            "RPE_SUCURSALCOMPROBANTE, "
            "RPE_NUMEROCOMPROBANTE, RPE_RENGLON, RRE_TIPOCOMPROBANTE, RRE_CODIGOCOMPROBANTE, "
            "RRE_LETRACOMPROBANTE, "
            "RRE_SUCURSALCOMPROBANTE, RRE_NUMEROCOMPROBANTE, RRE_RENGLON, RPE_FECHA, RPE_FECHAENTREGA, "
            "RRE_FECHA, "
            "RPE_CANTIDAD FROM REMITOSRENGLON INNER JOIN PEDIDOSRENGLON ON RPE_TIPOCOMPROBANTE = "
            "RRE_PEDIDOTIPO "
            "AND RPE_CODIGOCOMPROBANTE = RRE_PEDIDOCODIGO AND RPE_LETRACOMPROBANTE = RRE_PEDIDOLETRA AND "
            "RPE_SUCURSALCOMPROBANTE = RRE_PEDIDOSUCURSAL AND RPE_NUMEROCOMPROBANTE = RRE_PEDIDONUMERO AND "
            "RPE_RENGLON = RRE_PEDIDORENGLON" +
                f.sql,
            f.valores);
        // Another workstation's rows are never touched; this one's are replaced all or none.
        db::Transaction t(cn);
        const db::Value subsistema(s.GLO_Subsistema), puesto(s.GLO_NombrePC);
        cn.execute("DELETE FROM LST_COEFCUMPLIMIENTOENTREGAS WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
                   {subsistema, puesto});
        for (; !rs.eof(); rs.moveNext()) {
            const db::DateTime p = rs["RPE_FECHA"].toDate(), e = rs["RPE_FECHAENTREGA"].toDate(),
                               r = rs["RRE_FECHA"].toDate();
            db::Params v{subsistema, puesto};
            // The first twelve columns of the SELECT, the order's key and then the remito's, are
            // copied by position; reordering them there would shift the stored values.
            for (int i = 0; i < 12; ++i) v.push_back(rs[i]);
            v.insert(v.end(), {fecha(p), fecha(e), fecha(r), db::Value(dias(p, e)), db::Value(dias(p, r)),
                               db::Value(dias(r, e)), rs["RPE_CANTIDAD"],
                               db::Value(CoeficienteCumplimiento(p, e, r))});
            // Without a column list the 22 values must follow the table's own column order: 2 for
            // the workstation, 12 key columns, 3 dates, 3 day counts, the quantity and the
            // coefficient.
            cn.execute(
                "INSERT INTO LST_COEFCUMPLIMIENTOENTREGAS VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, "
                "?, ?, ?, ?, ?, ?, ?)",
                v);
        }
        t.commit();
        return true;
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the transaction object, so it is not held open while the
        // box waits for the user.
        s.host.msgBox(std::string("Error al Generar el Listado de Cumplimiento de Entregas - ") + e.what(),
                      ui::msg::Critical, "Atención");
        return false;
    }
}

// Nothing is read or printed here: the two parameters repeat, in the same order, the values that
// key the rows inserted above.
reports::SolicitudReporte PedidoListadoCoefCumplimientoEntregas(reports::Reportes& r) {
    reports::ColeccionCampos puesto;
    reports::AgregarParametroReporte(puesto, 1, "1", db::Value(r.sesion.GLO_Subsistema));
    reports::AgregarParametroReporte(puesto, 2, "1", db::Value(r.sesion.GLO_NombrePC));
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte("CoefCumplimientoEntregas.rpt");
    pedido.TextoSQL = reports::ArmarExecReporte("List_CoefCumplimientoEntregas", puesto);
    pedido.Titulo = "Listado de Cumplimiento de Entregas";
    return pedido;
}

}  // namespace grain
