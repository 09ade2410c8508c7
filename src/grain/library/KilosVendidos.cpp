/*
 * Rebuilds two work lists for the current subsystem and PC name: the sold kilos of a load and
 * campaign over a period, and the calendar days of a period. Each generator opens a transaction on
 * the work-table connection, deletes the station's earlier rows, prepares one insert, runs it per
 * row and commits last, so the order of those steps matters. The sold-kilos list is fed by two
 * reads on the session's own connection: orders with their settlement beside them, then
 * settlements that no order names. Row builders turn a record into a RenglonKilosVendidos, and a
 * single function binds that to the insert. Exceptions stop at the generators, which show a
 * message and answer false.
 */
#include "grain/library/KilosVendidos.h"

#include "grain/library/TablaTrabajo.h"
#include "platform/os/Text.h"

#include <exception>
#include <optional>
#include <vector>

namespace grain {

namespace {

using db::Value;

constexpr const char* kTitulo = "Atención";
// Place of the grain that sends kilos to the farm column. The order's row trims its text before
// comparing, while a settlement's row compares the text as stored.
constexpr const char* kARetirar = "A Retirar";
// Currency code for which an order's row takes its rate from the order; other codes get a rate of
// 1.
constexpr std::int16_t kDolar = 2;

// The order of these names is a contract with AgregarRenglonKilosVendidos, which binds its twenty
// values by position. Adding, removing or moving a column here needs the same change there, or
// values land in the wrong column.
const std::vector<std::string>& columnasKilosVendidos() {
    static const std::vector<std::string> c{"PAC_SUBSISTEMA",
                                            "PAC_NOMBREPC",
                                            "PAC_UENPRODUCTOR",
                                            "PAC_CODIGOPRODUCTOR",
                                            "PAC_CARGA",
                                            "PAC_CAMPANIA",
                                            "PAC_FECHA",
                                            "PAC_TIPOCOMPROBANTE",
                                            "PAC_CODIGOCOMPROBANTE",
                                            "PAC_LETRACOMPROBANTE",
                                            "PAC_SUCURSALCOMPROBANTE",
                                            "PAC_NUMEROCOMPROBANTE",
                                            "PAC_MONEDA",
                                            "PAC_COTIZACIONMONEDA",
                                            "PAC_PRECIOREFERENCIA",
                                            "PAC_KILOSVENDIDOSCHACRA",
                                            "PAC_KILOSVENDIDOSCANJE",
                                            "PAC_KILOSVENDIDOSDISPONIBLE",
                                            "PAC_DETALLE",
                                            "PAC_TIPODISPONIBLE"};
    return c;
}

// The columns of a settlement the listing reads, with its two classification facts: a final
// certificate dated after the period (its date the first parameter) and a barter note on it.
std::string columnasParcial() {
    // The text expects PARCIALCOMPRA under the alias P and holds one placeholder, which comes
    // before any placeholder of the FROM and WHERE that callers append; so the day after the
    // period must be the first value bound. EXISTS is used rather than a join so that several
    // certificates or barter notes on one settlement do not multiply its row.
    return "P.PAC_TIPOCOMPROBANTE, P.PAC_CODIGOCOMPROBANTE, P.PAC_LETRACOMPROBANTE, "
           "P.PAC_SUCURSALCOMPROBANTE, "
           "P.PAC_NUMEROCOMPROBANTE, P.PAC_UENPRODUCTOR, P.PAC_CODIGOPRODUCTOR, P.PAC_CARGA, P.PAC_CAMPANIA, "
           "P.PAC_FECHA, P.PAC_ESTADO, P.PAC_PRECIOQUINTAL, P.PAC_KILOS, P.PAC_KILOSFINAL, P.PAC_DETALLE, "
           "CASE WHEN EXISTS (SELECT 1 FROM CERTIFICADOSFINAL F WHERE F.CYF_TIPOCOMPROBANTEPARCIAL = "
           "P.PAC_TIPOCOMPROBANTE AND F.CYF_CODIGOCOMPROBANTEPARCIAL = P.PAC_CODIGOCOMPROBANTE AND "
           "F.CYF_LETRACOMPROBANTEPARCIAL = P.PAC_LETRACOMPROBANTE AND F.CYF_SUCURSALCOMPROBANTEPARCIAL = "
           "P.PAC_SUCURSALCOMPROBANTE AND F.CYF_NUMEROCOMPROBANTEPARCIAL = P.PAC_NUMEROCOMPROBANTE AND "
           "F.CYF_UENPRODUCTOR = P.PAC_UENPRODUCTOR AND F.CYF_CODIGOPRODUCTOR = P.PAC_CODIGOPRODUCTOR AND "
           "F.CYF_FECHAOPERACION >= ?) THEN 1 ELSE 0 END AS FINALPOSTERIOR, "
           "CASE WHEN EXISTS (SELECT 1 FROM NOTACANJECABEZA N WHERE N.CNC_PARCIALTIPO = "
           "P.PAC_TIPOCOMPROBANTE AND "
           "N.CNC_PARCIALCODIGO = P.PAC_CODIGOCOMPROBANTE AND N.CNC_PARCIALLETRA = P.PAC_LETRACOMPROBANTE "
           "AND "
           "N.CNC_PARCIALSUCURSAL = P.PAC_SUCURSALCOMPROBANTE AND N.CNC_PARCIALNUMERO = "
           "P.PAC_NUMEROCOMPROBANTE "
           "AND N.CNC_CODIGOUENCTA = P.PAC_UENPRODUCTOR AND N.CNC_CODIGOMAE = P.PAC_CODIGOPRODUCTOR) THEN 1 "
           "ELSE 0 END AS CANJE";
}

// The orders of the period in their order, each beside the settlement of the period that settled it
// (its columns null when it has none): one read for the whole period instead of one per settled order.
// Settled means a code other than "OL" and a number other than 0 (a null in either is not). A
// settlement's voucher key with its producer names one settlement, so an order meets at most one.
// Parameters: the day after the period, the period twice, the load, the campaign, the UEN range.
std::string ordenesConParcial() {
    // The conditions on P, its date included, stand in the ON and not in the WHERE: an order whose
    // settlement falls outside the period keeps its row with null PAC_ columns and is listed as an
    // order. In the WHERE they would drop it. The placeholders bind in text order: day after the
    // period, first day, last day, load, campaign, UEN from, UEN to, first day, last day.
    return "SELECT O.*, " + columnasParcial() +
           " FROM ORDENCOMPRACEREAL O LEFT JOIN PARCIALCOMPRA P ON O.ORD_PARCIALCODIGO <> 'OL' AND "
           "O.ORD_PARCIALNUMERO <> 0 AND P.PAC_TIPOCOMPROBANTE = O.ORD_PARCIALTIPO AND "
           "P.PAC_CODIGOCOMPROBANTE = O.ORD_PARCIALCODIGO AND P.PAC_LETRACOMPROBANTE = O.ORD_PARCIALLETRA "
           "AND "
           "P.PAC_SUCURSALCOMPROBANTE = O.ORD_PARCIALSUCURSAL AND P.PAC_NUMEROCOMPROBANTE = "
           "O.ORD_PARCIALNUMERO AND P.PAC_UENPRODUCTOR = O.ORD_PRODUCTORUEN AND P.PAC_CODIGOPRODUCTOR = "
           "O.ORD_PRODUCTORCODIGO AND P.PAC_FECHA BETWEEN ? AND ? "
           "WHERE O.ORD_CARGA = ? AND O.ORD_CAMPANIA = ? AND O.ORD_PRODUCTORUEN BETWEEN ? AND ? AND "
           "O.ORD_FECHAOPERACION BETWEEN ? AND ? ORDER BY O.ORD_UEN, O.ORD_NUMERO, O.ORD_SECUENCIA";
}

// A settlement's row: its kilos and column by the classification, the order's place of the grain as
// stored (none in the pass of the settlements without order, which never lists at the farm).
RenglonKilosVendidos renglonParcial(const db::RecordSet& p, const std::optional<std::string>& lugar,
                                    const std::string& tipoDisponible) {
    RenglonKilosVendidos r;
    r.uenProductor = static_cast<std::int16_t>(p["PAC_UENPRODUCTOR"].toInt32Or(0));
    r.codigoProductor = p["PAC_CODIGOPRODUCTOR"].toInt32Or(0);
    r.carga = static_cast<std::int16_t>(p["PAC_CARGA"].toInt32Or(0));
    r.campania = static_cast<std::int16_t>(p["PAC_CAMPANIA"].toInt32Or(0));
    r.fecha = p["PAC_FECHA"].toDate();
    r.tipo = p["PAC_TIPOCOMPROBANTE"].toText();
    r.codigo = p["PAC_CODIGOCOMPROBANTE"].toText();
    r.letra = p["PAC_LETRACOMPROBANTE"].toText();
    r.sucursal = static_cast<std::int16_t>(p["PAC_SUCURSALCOMPROBANTE"].toInt32Or(0));
    r.numero = p["PAC_NUMEROCOMPROBANTE"].toInt32Or(0);
    // A settlement is listed in currency 1 at rate 1, with its price per quintal taken as it is.
    r.moneda = 1;
    r.cotizacion = Value(std::int32_t{1});
    r.precioReferencia = p["PAC_PRECIOQUINTAL"];
    r.detalle = p["PAC_DETALLE"];
    r.tipoDisponible = tipoDisponible;
    // Closed: stated "C" and no final certificate dated after the period (one after it counts as open).
    const bool cerrada = p["FINALPOSTERIOR"].toInt32Or(0) == 0 && p["PAC_ESTADO"].toText() == "C";
    // For example, with PAC_KILOS 30000, PAC_KILOSFINAL 29500 and state "C", a period ending 31
    // March lists 29500; if a final certificate is dated 1 April or later, the settlement counts
    // as open and lists 30000.
    const std::int32_t kilos = cerrada ? p["PAC_KILOSFINAL"].toInt32Or(0) : p["PAC_KILOS"].toInt32Or(0);
    // The kilos go whole into one of three columns, and the order of the tests sets the priority:
    // barter wins even for an open settlement whose grain is still to be withdrawn. The farm
    // column needs an open settlement and an order's place, so a closed one falls through to
    // available.
    if (p["CANJE"].toInt32Or(0) != 0)
        r.kilosCanje = kilos;
    else if (!cerrada && lugar && *lugar == kARetirar)
        r.kilosChacra = kilos;
    else
        r.kilosDisponible = kilos;
    return r;
}

// Builds the row of an order that has no settlement in the period, from the order's own columns.
// No barter test applies here, so its kilos go to the farm or to the available column.
RenglonKilosVendidos renglonOrden(const db::RecordSet& o, const std::string& tipoDisponible) {
    RenglonKilosVendidos r;
    r.uenProductor = static_cast<std::int16_t>(o["ORD_PRODUCTORUEN"].toInt32Or(0));
    r.codigoProductor = o["ORD_PRODUCTORCODIGO"].toInt32Or(0);
    r.carga = static_cast<std::int16_t>(o["ORD_CARGA"].toInt32Or(0));
    r.campania = static_cast<std::int16_t>(o["ORD_CAMPANIA"].toInt32Or(0));
    r.fecha = o["ORD_FECHAOPERACION"].toDate();
    // An order has no voucher key of its own, so "OL" fills both type and code, its UEN goes in
    // the branch and its number in the number. The same "OL" as settlement code marks an order as
    // unsettled in ordenesConParcial.
    r.tipo = "OL";
    r.codigo = "OL";
    r.sucursal = static_cast<std::int16_t>(o["ORD_UEN"].toInt32Or(0));
    r.numero = o["ORD_NUMERO"].toInt32Or(0);
    r.moneda = static_cast<std::int16_t>(o["ORD_MONEDA"].toInt32Or(0));
    // With currency 2 the rate is ORD_PRECIOVENTA, passed on as read, so a null there stays null.
    r.cotizacion = r.moneda == kDolar ? o["ORD_PRECIOVENTA"] : Value(std::int32_t{1});
    r.precioReferencia = o["ORD_PRECIOPRODUCTOR"];
    r.detalle = o["ORD_DETALLECENTRAL"];
    r.tipoDisponible = tipoDisponible;
    const std::int32_t kilos = o["ORD_KILOS"].toInt32Or(0);
    if (os::Trim(o["ORD_LUGARCEREAL"].toText()) == kARetirar)
        r.kilosChacra = kilos;
    else
        r.kilosDisponible = kilos;
    return r;
}

Value texto(const std::string& t) {
    return Value(t);
}

}  // namespace

// Gives the next calendar day, built from year, month and day alone. The month must be 1 to 12,
// since it indexes the table unchecked. 28 February 2024 gives 29 February, 28 February 2023 gives
// 1 March, and 31 December 2023 gives 1 January 2024.
db::DateTime DiaSiguiente(const db::DateTime& d) {
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    const bool bisiesto = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    const int ultimo = d.month == 2 && bisiesto ? 29 : kDias[d.month - 1];
    if (d.day < ultimo) return db::DateTime::date(d.year, d.month, d.day + 1);
    if (d.month < 12) return db::DateTime::date(d.year, d.month + 1, 1);
    return db::DateTime::date(d.year + 1, 1, 1);
}

// Deletes just the rows of the given load, campaign and UEN range, so the station's rows for other
// selections stay. The generator passes its own connection in `cn` so that the delete belongs to
// its transaction; a null `cn` runs it on the session's connection. An exception becomes false
// without a message, which is left to the caller.
bool BorrarListadoKilosVendidos(data::Session& s, const std::string& subsistema, const std::string& nombrePC,
                                std::int16_t uenDesde, std::int16_t uenHasta, std::int16_t carga,
                                std::int16_t campania, data::ConexionADO* cn) {
    try {
        s.GLO_SQLADO.ExecCmdSql(
            cn ? *cn : s.GLO_ConexionADO,
            "DELETE FROM LST_KILOSVENDIDOS WHERE PAC_SUBSISTEMA = ? AND PAC_NOMBREPC = ? AND "
            "PAC_CARGA = ? AND PAC_CAMPANIA = ? AND PAC_UENPRODUCTOR BETWEEN ? AND ?",
            {Value(subsistema), Value(nombrePC), Value(carga), Value(campania), Value(uenDesde),
             Value(uenHasta)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Binds one row to the prepared insert, in the order of columnasKilosVendidos, with the date as
// its yyyymmdd form. There is no false result: a failing insert can show itself only as an
// exception, which is why the generator ignores the return value and relies on its catch.
bool AgregarRenglonKilosVendidos(data::Session& s, db::Statement& inserta, const RenglonKilosVendidos& r) {
    inserta.execute({Value(s.GLO_Subsistema),
                     Value(s.GLO_NombrePC),
                     Value(r.uenProductor),
                     Value(r.codigoProductor),
                     Value(r.carga),
                     Value(r.campania),
                     Value(r.fecha.yyyymmdd()),
                     texto(r.tipo),
                     texto(r.codigo),
                     texto(r.letra),
                     Value(r.sucursal),
                     Value(r.numero),
                     Value(r.moneda),
                     r.cotizacion,
                     r.precioReferencia,
                     Value(r.kilosChacra),
                     Value(r.kilosCanje),
                     Value(r.kilosDisponible),
                     r.detalle,
                     texto(r.tipoDisponible)});
    return true;
}

// Both ends of the period are included and their time of day is dropped. A selection without
// orders or settlements still clears the earlier rows, commits and answers true.
bool GenerarListadoKilosVendidos(data::Session& s, std::int16_t uenDesde, std::int16_t uenHasta,
                                 std::int16_t carga, std::int16_t campania, const db::DateTime& primerDia,
                                 const db::DateTime& ultimoDia) {
    const Value desde(primerDia.dateOnly()), hasta(ultimoDia.dateOnly());
    // The final-certificate test uses "on or after the next day", so a certificate dated at any
    // hour of the last day still belongs to the period.
    const Value despues(DiaSiguiente(ultimoDia.dateOnly()));
    try {
        data::ConexionADO& cn = ConexionTablaTrabajo(s);
        db::Transaction t(*cn);
        if (!BorrarListadoKilosVendidos(s, s.GLO_Subsistema, s.GLO_NombrePC, uenDesde, uenHasta, carga,
                                        campania, &cn)) {
            s.host.msgBox("Hubo un Error al Intentar Borrar registros de la tabla LST_KILOSVENDIDOS",
                          ui::msg::Exclamation, kTitulo);
            return false;
        }
        // Prepared once on the connection that holds the transaction and reused by both passes, so
        // their rows are committed together with the delete.
        const std::unique_ptr<db::Statement> inserta =
            PrepararInsercion(cn, "LST_KILOSVENDIDOS", columnasKilosVendidos());
        // The orders of the period, each as itself or as the settlement of the period that settled it.
        db::RecordSet ordenes;
        s.GLO_SQLADO.GetRS(ordenes, s.GLO_ConexionADO, ordenesConParcial(),
                           {despues, desde, hasta, Value(carga), Value(campania), Value(uenDesde),
                            Value(uenHasta), desde, hasta});
        for (ordenes.moveFirst(); !ordenes.eof(); ordenes.moveNext()) {
            // Export use "O" lists the kilos as "S"; other values, null text included, do not
            // equal "O" unless stored so and give "A". The kind comes from the order even when the
            // settlement's row is listed.
            const std::string tipoDisponible = ordenes["ORD_USOEXPORTACION"].toText() == "O" ? "S" : "A";
            // The join demands equality on PAC_TIPOCOMPROBANTE, so a matched settlement cannot
            // have it null; null therefore means that no settlement of the period was found and
            // the order stands for itself.
            const RenglonKilosVendidos r =
                !ordenes["PAC_TIPOCOMPROBANTE"].isNull()
                    ? renglonParcial(ordenes, ordenes["ORD_LUGARCEREAL"].toText(), tipoDisponible)
                    : renglonOrden(ordenes, tipoDisponible);
            AgregarRenglonKilosVendidos(s, *inserta, r);
        }
        // The settlements of the period that no order of the load and campaign names, whatever its date.
        db::RecordSet sinOrden;
        // An order dated outside the period still excludes its settlement here, because the NOT
        // EXISTS does not look at the order's date. This keeps a settlement listed through its
        // order from appearing again. Campaign is bound before load, the reverse of the first
        // query.
        s.GLO_SQLADO.GetRS(
            sinOrden, s.GLO_ConexionADO,
            "SELECT " + columnasParcial() +
                " FROM PARCIALCOMPRA P WHERE P.PAC_CAMPANIA = ? AND P.PAC_CARGA = ? AND P.PAC_UENPRODUCTOR "
                "BETWEEN ? AND "
                "? AND P.PAC_FECHA BETWEEN ? AND ? AND NOT EXISTS (SELECT 1 FROM ORDENCOMPRACEREAL O "
                "WHERE O.ORD_PARCIALTIPO = P.PAC_TIPOCOMPROBANTE AND O.ORD_PARCIALCODIGO = "
                "P.PAC_CODIGOCOMPROBANTE AND O.ORD_PARCIALLETRA = P.PAC_LETRACOMPROBANTE AND "
                "O.ORD_PARCIALSUCURSAL = P.PAC_SUCURSALCOMPROBANTE AND O.ORD_PARCIALNUMERO = "
                "P.PAC_NUMEROCOMPROBANTE AND O.ORD_CARGA = P.PAC_CARGA AND O.ORD_CAMPANIA = "
                "P.PAC_CAMPANIA AND O.ORD_PRODUCTORUEN = P.PAC_UENPRODUCTOR AND "
                "O.ORD_PRODUCTORCODIGO = P.PAC_CODIGOPRODUCTOR) "
                "ORDER BY P.PAC_FECHA, P.PAC_TIPOCOMPROBANTE, P.PAC_SUCURSALCOMPROBANTE, "
                "P.PAC_NUMEROCOMPROBANTE",
            {despues, Value(campania), Value(carga), Value(uenDesde), Value(uenHasta), desde, hasta});
        // Without an order there is neither a place nor an export use to read, so the kind is
        // fixed at "A" and the kilos can go only to barter or available.
        for (sinOrden.moveFirst(); !sinOrden.eof(); sinOrden.moveNext())
            AgregarRenglonKilosVendidos(s, *inserta, renglonParcial(sinOrden, std::nullopt, "A"));
        // Reached only when every insert of both passes has run; an exception or a failed delete
        // leaves before it.
        t.commit();
        return true;
    } catch (const std::exception& e) {
        s.host.msgBox(std::string("No se pudo preparar el listado de kilos vendidos: ") + e.what(),
                      ui::msg::Critical, kTitulo);
        return false;
    }
}

// Clears all the days of the subsystem and PC name, with no period filter, so a station holds one
// list of days at a time. Connection and failure work as in BorrarListadoKilosVendidos.
bool BorrarDiasPeriodo(data::Session& s, const std::string& subsistema, const std::string& nombrePC,
                       data::ConexionADO* cn) {
    try {
        s.GLO_SQLADO.ExecCmdSql(cn ? *cn : s.GLO_ConexionADO,
                                "DELETE FROM LST_DIASPERIODO WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
                                {Value(subsistema), Value(nombrePC)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The three values follow the column list given to PrepararInsercion in GenerarDiasPeriodo. As
// with the sold-kilos rows, failure is reported by exception and not by the result.
bool AgregarDiaPeriodo(data::Session& s, db::Statement& inserta, const db::DateTime& dia) {
    inserta.execute({Value(s.GLO_Subsistema), Value(s.GLO_NombrePC), Value(dia.yyyymmdd())});
    return true;
}

// Takes the dates as text and checks both before opening the transaction, so an unreadable date
// leaves the previous list untouched.
bool GenerarDiasPeriodo(data::Session& s, const std::string& primerDia, const std::string& ultimoDia) {
    const std::optional<db::DateTime> desde = db::DateTime::parse(primerDia);
    const std::optional<db::DateTime> hasta = db::DateTime::parse(ultimoDia);
    if (!desde || !hasta) {
        s.host.msgBox("La fecha del período no es válida", ui::msg::Exclamation, kTitulo);
        return false;
    }
    try {
        data::ConexionADO& cn = ConexionTablaTrabajo(s);
        db::Transaction t(*cn);
        if (!BorrarDiasPeriodo(s, s.GLO_Subsistema, s.GLO_NombrePC, &cn)) {
            s.host.msgBox("Hubo un Error al Intentar Borrar registros de la tabla LST_DIASPERIODO",
                          ui::msg::Exclamation, kTitulo);
            return false;
        }
        const std::unique_ptr<db::Statement> inserta =
            PrepararInsercion(cn, "LST_DIASPERIODO", {"LST_SUBSISTEMA", "LST_NOMBREPC", "LST_FECHA"});
        // Both ends are included: 30 January to 2 February inserts four rows, and equal dates
        // insert one. When the first day is after the last the loop does not run, and the result
        // is an empty list with true. Dropping the time keeps the comparison by whole days.
        for (db::DateTime d = desde->dateOnly(); d <= hasta->dateOnly(); d = DiaSiguiente(d))
            AgregarDiaPeriodo(s, *inserta, d);
        t.commit();
        return true;
    } catch (const std::exception& e) {
        // Also covers a failure to open the work connection or to prepare the insert, since both
        // happen inside the try.
        s.host.msgBox(std::string("No se pudo preparar los días del período: ") + e.what(), ui::msg::Critical,
                      kTitulo);
        return false;
    }
}

}  // namespace grain
