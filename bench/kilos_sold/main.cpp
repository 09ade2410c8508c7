// The kilos-sold listing (GenerarListadoKilosVendidos) of a season's grain purchase orders and partial
// purchase settlements (bench/Temporada.h's season, plus one order for every ten incoming tickets, three
// of four settled by a partial settlement of the period, a settlement without order for every hundred
// tickets, some of them under a barter note or closed by a final certificate after the period), timed
// in the same run against the bare statements that give the same rows: one read of the orders with
// their settlements, one of the settlements without order, the rows written through one prepared
// insert in one transaction; and on a tenth of the season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_kilos_sold [--rows N]   (N incoming tickets; N / 10 orders; N / 40 producers)
#include "bench/Temporada.h"
#include "grain/library/KilosVendidos.h"
#include "platform/os/Text.h"

#include <cmath>

namespace {

using db::Value;
namespace t = banco::temporada;

// The floor of ten keeps a small season usable: 50 tickets would give 5 orders but yield 10, and
// since cargar adds n / 10 settlements without order, there is at least one of those too. 5,000
// tickets give 500 orders.
long ordenes(long entradas) {
    return std::max(10L, entradas / 10);
}

// The orders, their settlements, the settlements without order, the barter notes and final
// certificates that classify them.
void cargar(db::Connection& c, long entradas) {
    t::cargarBoletos(c, entradas);
    // The producer codes run from 100 to 100 + productores - 1, taken in turn by i % productores.
    // Every loop below must use this same formula, because the queries join settlements,
    // certificates and barter notes on the producer as well as on the voucher.
    const long n = ordenes(entradas), productores = t::productores(entradas);
    auto o = c.bulkWriter("ORDENCOMPRACEREAL", {"ORD_UEN",
                                                "ORD_NUMERO",
                                                "ORD_SECUENCIA",
                                                "ORD_CARGA",
                                                "ORD_CAMPANIA",
                                                "ORD_PRODUCTORUEN",
                                                "ORD_PRODUCTORCODIGO",
                                                "ORD_FECHAOPERACION",
                                                "ORD_USOEXPORTACION",
                                                "ORD_LUGARCEREAL",
                                                "ORD_MONEDA",
                                                "ORD_PRECIOVENTA",
                                                "ORD_PRECIOPRODUCTOR",
                                                "ORD_KILOS",
                                                "ORD_DETALLECENTRAL",
                                                "ORD_PARCIALTIPO",
                                                "ORD_PARCIALCODIGO",
                                                "ORD_PARCIALLETRA",
                                                "ORD_PARCIALSUCURSAL",
                                                "ORD_PARCIALNUMERO"});
    auto p =
        c.bulkWriter("PARCIALCOMPRA", {"PAC_TIPOCOMPROBANTE", "PAC_CODIGOCOMPROBANTE", "PAC_LETRACOMPROBANTE",
                                       "PAC_SUCURSALCOMPROBANTE", "PAC_NUMEROCOMPROBANTE", "PAC_UENOFICIAL",
                                       "PAC_NUMEROOFICIAL", "PAC_UENPRODUCTOR", "PAC_CODIGOPRODUCTOR",
                                       "PAC_CARGA", "PAC_CAMPANIA", "PAC_FECHA", "PAC_ESTADO",
                                       "PAC_PRECIOQUINTAL", "PAC_KILOS", "PAC_KILOSFINAL", "PAC_DETALLE"});
    // Adds one settlement whose voucher number is also its official number. Odd numbers are in
    // state "C", even ones in "P", and the final kilos are 200 below the first ones, so reading
    // the wrong kilos column changes the figure. Number 705 gets state "C", 30005 kilos and 29805
    // final kilos.
    auto parcial = [&](long numero, long productor) {
        p->addRow({"LP", "LP", "A", "1", std::to_string(numero), "1", std::to_string(numero), "1",
                   std::to_string(productor), "1", "2015", t::fecha(numero + 3), numero % 2 ? "C" : "P",
                   "210.5", std::to_string(30000 + numero % 700), std::to_string(29800 + numero % 700),
                   "Parcial " + std::to_string(numero)});
    };
    for (long i = 1; i <= n; ++i) {
        const long productor = 100 + i % productores;
        // Every fourth order stays unsettled: it gets the code "OL" and settlement number 0, the
        // two values that the join in kOrdenes shuts out.
        const bool liquidada = i % 4 != 0;
        // The remainders mix the cases the listing tells apart: "O" for export every 7th order, "A
        // Retirar" every 3rd, currency 2 when i % 4 == 1. Those currency 2 orders are all settled
        // ones, so they reach the order's own row in the bare loop only when the join finds no
        // settlement dated within the period.
        o->addRow({"1",
                   std::to_string(i),
                   "1",
                   "1",
                   "2015",
                   "1",
                   std::to_string(productor),
                   t::fecha(i),
                   i % 7 == 0 ? "O" : "N",
                   i % 3 == 0 ? "A Retirar" : "Planta",
                   i % 4 == 1 ? "2" : "1",
                   "1050.25",
                   "200.5",
                   std::to_string(30000 + i % 1000),
                   "Orden " + std::to_string(i),
                   "LP",
                   liquidada ? "LP" : "OL",
                   "A",
                   "1",
                   liquidada ? std::to_string(i) : "0"});
        // The settlement takes the order's number and producer; if either differed, the join would
        // not pair them and the settlement would be listed as one without order.
        if (liquidada) parcial(i, productor);
    }
    // These numbers start above the last order, so no order refers to them. With n = 500 they are
    // 501 to 550.
    for (long i = n + 1; i <= n + n / 10; ++i) parcial(i, 100 + i % productores);
    o->finish();
    p->finish();
    auto f =
        c.bulkWriter("CERTIFICADOSFINAL", {"CYF_TIPOCOMPROBANTEPARCIAL", "CYF_CODIGOCOMPROBANTEPARCIAL",
                                           "CYF_LETRACOMPROBANTEPARCIAL", "CYF_SUCURSALCOMPROBANTEPARCIAL",
                                           "CYF_NUMEROCOMPROBANTEPARCIAL", "CYF_UENPRODUCTOR",
                                           "CYF_CODIGOPRODUCTOR", "CYF_FECHAOPERACION"});
    auto k = c.bulkWriter(
        "NOTACANJECABEZA",
        {"CNC_TIPOCOMPROBANTE", "CNC_CODIGOCOMPROBANTE", "CNC_LETRACOMPROBANTE", "CNC_SUCURSALCOMPROBANTE",
         "CNC_NUMEROCOMPROBANTE", "CNC_CODIGOUENCTA", "CNC_CODIGOMAE", "CNC_FECHA", "CNC_PARCIALTIPO",
         "CNC_PARCIALCODIGO", "CNC_PARCIALLETRA", "CNC_PARCIALSUCURSAL", "CNC_PARCIALNUMERO"});
    // The numbers chosen here are all odd, so none falls on an unsettled order (a multiple of 4),
    // and each certificate or note has a settlement in state "C" to point at. No settlement gets
    // both, as the remainders 5 and 3 cannot meet.
    for (long i = 1; i <= n + n / 10; ++i) {
        const std::string productor = std::to_string(100 + i % productores);
        // Half of the certificates are dated after the period and half within it: number 5 gets
        // January 2016 and counts as a later certificate, number 15 gets June 2015 and does not.
        if (i % 10 == 5)
            f->addRow({"LP", "LP", "A", "1", std::to_string(i), "1", productor,
                       i % 20 == 5 ? "2016-01-15 00:00:00" : "2015-06-15 00:00:00"});
        if (i % 20 == 3)
            k->addRow({"NC", "CJE", "X", "1", std::to_string(i), "1", productor, "2015-07-01 00:00:00", "LP",
                       "LP", "A", "1", std::to_string(i)});
    }
    f->finish();
    k->finish();
}

// The settlement's facts the listing classifies by, as the listing reads them.
const char* const kHechos =
    "CASE WHEN EXISTS (SELECT 1 FROM CERTIFICADOSFINAL F WHERE F.CYF_TIPOCOMPROBANTEPARCIAL = "
    "P.PAC_TIPOCOMPROBANTE AND F.CYF_CODIGOCOMPROBANTEPARCIAL = P.PAC_CODIGOCOMPROBANTE AND "
    "F.CYF_LETRACOMPROBANTEPARCIAL = P.PAC_LETRACOMPROBANTE AND F.CYF_SUCURSALCOMPROBANTEPARCIAL = "
    "P.PAC_SUCURSALCOMPROBANTE AND F.CYF_NUMEROCOMPROBANTEPARCIAL = P.PAC_NUMEROCOMPROBANTE AND "
    "F.CYF_UENPRODUCTOR = P.PAC_UENPRODUCTOR AND F.CYF_CODIGOPRODUCTOR = P.PAC_CODIGOPRODUCTOR AND "
    "F.CYF_FECHAOPERACION >= ?1) THEN 1 ELSE 0 END, CASE WHEN EXISTS (SELECT 1 FROM NOTACANJECABEZA N WHERE "
    "N.CNC_PARCIALTIPO = P.PAC_TIPOCOMPROBANTE AND N.CNC_PARCIALCODIGO = P.PAC_CODIGOCOMPROBANTE AND "
    "N.CNC_PARCIALLETRA = P.PAC_LETRACOMPROBANTE AND N.CNC_PARCIALSUCURSAL = P.PAC_SUCURSALCOMPROBANTE AND "
    "N.CNC_PARCIALNUMERO = P.PAC_NUMEROCOMPROBANTE AND N.CNC_CODIGOUENCTA = P.PAC_UENPRODUCTOR AND "
    "N.CNC_CODIGOMAE = P.PAC_CODIGOPRODUCTOR) THEN 1 ELSE 0 END";

// Columns 0-13: the order; 14-27: its settlement of the period (null when none) with its facts.
const std::string kOrdenes =
    std::string(
        "SELECT O.ORD_PRODUCTORUEN, O.ORD_PRODUCTORCODIGO, O.ORD_FECHAOPERACION, O.ORD_UEN, "
        "O.ORD_NUMERO, O.ORD_MONEDA, O.ORD_PRECIOVENTA, O.ORD_PRECIOPRODUCTOR, "
        "O.ORD_DETALLECENTRAL, O.ORD_KILOS, O.ORD_LUGARCEREAL, O.ORD_USOEXPORTACION, "
        "O.ORD_CARGA, O.ORD_CAMPANIA, P.PAC_TIPOCOMPROBANTE, P.PAC_CODIGOCOMPROBANTE, "
        "P.PAC_LETRACOMPROBANTE, P.PAC_SUCURSALCOMPROBANTE, P.PAC_NUMEROCOMPROBANTE, "
        "P.PAC_FECHA, P.PAC_PRECIOQUINTAL, P.PAC_DETALLE, P.PAC_ESTADO, P.PAC_KILOS, "
        "P.PAC_KILOSFINAL, ") +
    kHechos +
    " FROM ORDENCOMPRACEREAL O LEFT JOIN PARCIALCOMPRA P ON O.ORD_PARCIALCODIGO <> 'OL' "
    "AND O.ORD_PARCIALNUMERO <> 0 AND P.PAC_TIPOCOMPROBANTE = O.ORD_PARCIALTIPO AND "
    "P.PAC_CODIGOCOMPROBANTE = O.ORD_PARCIALCODIGO AND P.PAC_LETRACOMPROBANTE = "
    "O.ORD_PARCIALLETRA AND P.PAC_SUCURSALCOMPROBANTE = O.ORD_PARCIALSUCURSAL AND "
    "P.PAC_NUMEROCOMPROBANTE = O.ORD_PARCIALNUMERO AND P.PAC_UENPRODUCTOR = "
    "O.ORD_PRODUCTORUEN AND P.PAC_CODIGOPRODUCTOR = O.ORD_PRODUCTORCODIGO AND P.PAC_FECHA "
    "BETWEEN ?2 AND ?3 WHERE O.ORD_CARGA = 1 AND O.ORD_CAMPANIA = 2015 AND "
    "O.ORD_PRODUCTORUEN = 1 AND O.ORD_FECHAOPERACION BETWEEN ?2 AND ?3 ORDER BY O.ORD_UEN, "
    "O.ORD_NUMERO, O.ORD_SECUENCIA";

// Columns: 0-1 the producer, 2 the date, 3-7 the voucher, 8 the price, 9 the detail, 10 the state,
// 11-12 the kilos and final kilos, 13-14 the facts. The calls that read this query pass these
// positions as plain numbers, so a column added in the middle shifts them all. The NOT EXISTS sets
// no limit on the order's date, so a settlement whose order lies outside the period is left out
// here as well.
const std::string kSinOrden =
    std::string(
        "SELECT P.PAC_UENPRODUCTOR, P.PAC_CODIGOPRODUCTOR, P.PAC_FECHA, P.PAC_TIPOCOMPROBANTE, "
        "P.PAC_CODIGOCOMPROBANTE, P.PAC_LETRACOMPROBANTE, P.PAC_SUCURSALCOMPROBANTE, "
        "P.PAC_NUMEROCOMPROBANTE, "
        "P.PAC_PRECIOQUINTAL, P.PAC_DETALLE, P.PAC_ESTADO, P.PAC_KILOS, P.PAC_KILOSFINAL, ") +
    kHechos +
    " FROM PARCIALCOMPRA P WHERE P.PAC_CAMPANIA = 2015 AND P.PAC_CARGA = 1 AND P.PAC_UENPRODUCTOR = 1 AND "
    "P.PAC_FECHA BETWEEN ?2 AND ?3 AND NOT EXISTS (SELECT 1 FROM ORDENCOMPRACEREAL O WHERE O.ORD_PARCIALTIPO "
    "= "
    "P.PAC_TIPOCOMPROBANTE AND O.ORD_PARCIALCODIGO = P.PAC_CODIGOCOMPROBANTE AND O.ORD_PARCIALLETRA = "
    "P.PAC_LETRACOMPROBANTE AND O.ORD_PARCIALSUCURSAL = P.PAC_SUCURSALCOMPROBANTE AND O.ORD_PARCIALNUMERO = "
    "P.PAC_NUMEROCOMPROBANTE AND O.ORD_CARGA = P.PAC_CARGA AND O.ORD_CAMPANIA = P.PAC_CAMPANIA AND "
    "O.ORD_PRODUCTORUEN = P.PAC_UENPRODUCTOR AND O.ORD_PRODUCTORCODIGO = P.PAC_CODIGOPRODUCTOR) ORDER BY "
    "P.PAC_FECHA, P.PAC_TIPOCOMPROBANTE, P.PAC_SUCURSALCOMPROBANTE, P.PAC_NUMEROCOMPROBANTE";

// The values are bound by position, so filaParcial and the order's row in the bare loop must both
// supply these 20 columns in exactly this order.
const char* const kInserta =
    "INSERT INTO LST_KILOSVENDIDOS (PAC_SUBSISTEMA, PAC_NOMBREPC, PAC_UENPRODUCTOR, PAC_CODIGOPRODUCTOR, "
    "PAC_CARGA, PAC_CAMPANIA, PAC_FECHA, PAC_TIPOCOMPROBANTE, PAC_CODIGOCOMPROBANTE, PAC_LETRACOMPROBANTE, "
    "PAC_SUCURSALCOMPROBANTE, PAC_NUMEROCOMPROBANTE, PAC_MONEDA, PAC_COTIZACIONMONEDA, PAC_PRECIOREFERENCIA, "
    "PAC_KILOSVENDIDOSCHACRA, PAC_KILOSVENDIDOSCANJE, PAC_KILOSVENDIDOSDISPONIBLE, PAC_DETALLE, "
    "PAC_TIPODISPONIBLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The figure of the station's rows: each column's kilos weighed by its place, so that a row listed in
// the wrong column changes it.
long long cifra(t::Base& b) {
    // The voucher number is added in so that a lost or repeated row also shows. A row of 30000
    // kilos with number 8 adds 30008 in the first column, 60008 in the second and 90008 in the
    // third. With no rows, COALESCE makes the sum 0 instead of null.
    return std::llround(
        b.s.conexion
            ->scalar("SELECT COALESCE(SUM(PAC_KILOSVENDIDOSCHACRA + 2 * PAC_KILOSVENDIDOSCANJE + 3 * "
                     "PAC_KILOSVENDIDOSDISPONIBLE + PAC_NUMEROCOMPROBANTE), 0) FROM LST_KILOSVENDIDOS WHERE "
                     "PAC_SUBSISTEMA = 'Orvanel' AND PAC_NOMBREPC = 'BANCO'")
            .toDouble());
}

// A settlement's kilos into the column its facts give (columns from `p`: state, kilos, final kilos,
// later final certificate, barter note).
void clasificar(const db::RecordSet& rs, int p, bool aRetirar, std::int32_t (&kilos)[3]) {
    // A settlement counts as closed only in state "C" with no final certificate after the period,
    // and only then do its final kilos apply. Number 1 gives 29801; number 5, also "C" but with a
    // 2016 certificate, gives its first kilos, 30005.
    const bool cerrada = rs[p + 3].toInt32Or(0) == 0 && rs[p].toText() == "C";
    const std::int32_t k = cerrada ? rs[p + 2].toInt32Or(0) : rs[p + 1].toInt32Or(0);
    // The barter note wins over everything (slot 1), then a settlement not closed whose grain is
    // to be withdrawn (slot 0), and the rest go to slot 2. Number 3 has a note, so its 29803 kilos
    // go to slot 1 although its order says "A Retirar"; number 6, in state "P" and "A Retirar",
    // puts 30006 in slot 0. Only one slot is written, so the caller must pass the array zeroed.
    kilos[rs[p + 4].toInt32Or(0) != 0 ? 1 : !cerrada && aRetirar ? 0 : 2] = k;
}

// A settlement's listing row: the producer in columns 0 and 1, its date in `fecha`, its voucher's five
// columns from `comprobante`, its price in `precio` and its detail right after; the kilos as classified.
db::Params filaParcial(const db::RecordSet& rs, int fecha, int comprobante, int precio,
                       const std::int32_t (&k)[3], const char* disponible) {
    // The load 1 and campaign 2015 are constants because both queries filter on them and kSinOrden
    // does not select them. Currency and rate are fixed at 1 for a settlement, even when its order
    // is in currency 2.
    return {Value("Orvanel"),
            Value("BANCO"),
            rs[0],
            rs[1],
            Value(std::int16_t{1}),
            Value(std::int16_t{2015}),
            Value(rs[fecha].toDate().yyyymmdd()),
            rs[comprobante],
            rs[comprobante + 1],
            rs[comprobante + 2],
            rs[comprobante + 3],
            rs[comprobante + 4],
            Value(std::int16_t{1}),
            Value(std::int32_t{1}),
            rs[precio],
            Value(k[0]),
            Value(k[1]),
            Value(k[2]),
            rs[precio + 1],
            Value(disponible)};
}

}  // namespace

int main(int argc, char** argv) {
    const db::DateTime desde = db::DateTime::date(2015, 1, 1), hasta = db::DateTime::date(2015, 12, 31);
    // The day after `hasta`, from which a final certificate counts as later than the period.
    const db::DateTime despues = db::DateTime::date(2016, 1, 1);
    // Both callbacks fill the same table for the same station and end by computing the same
    // figure, so their results can be compared and the cost of that last read falls on both.
    return t::medirTemporada(
        argc, argv, "kilos_sold", 5, "kilos of the listed orders and settlements",
        "kilos-sold listing of the season", "bare reads of the orders and settlements and their inserts",
        [&](t::Base& b, long long& kilos) {
            // These two names mark the station's rows. The same literals stand in cifra,
            // filaParcial, the DELETE and the order's insert; changed in one place only, the
            // figure would miss rows or old ones would stay.
            b.s.GLO_Subsistema = "Orvanel";
            b.s.GLO_NombrePC = "BANCO";
            // When the listing returns false, `kilos` is left as it came in and no figure is read.
            if (!grain::GenerarListadoKilosVendidos(b.s, 1, 1, 1, 2015, desde, hasta)) return;
            kilos = cifra(b);
        },
        [&](t::Base& b, long long& kilos) {
            db::Connection& c = *b.s.conexion;
            // The delete and all the inserts share this one transaction, so the rows are not
            // committed one by one.
            db::Transaction tr(c);
            // Clears the station's rows left by the run before; otherwise they would add up from
            // run to run and the figure would grow.
            c.execute(
                "DELETE FROM LST_KILOSVENDIDOS WHERE PAC_SUBSISTEMA = 'Orvanel' AND PAC_NOMBREPC = 'BANCO' "
                "AND PAC_CARGA = 1 AND PAC_CAMPANIA = 2015 AND PAC_UENPRODUCTOR BETWEEN 1 AND 1");
            auto inserta = c.prepare(kInserta);
            // The order matters: ?1 is the day after the period, used by kHechos, and ?2 and ?3
            // are its first and last day. The numbered marks let one value serve in several
            // places, so the same three values fit both queries.
            const std::vector<Value> periodo{Value(despues), Value(desde), Value(hasta)};
            for (db::RecordSet rs = c.query(kOrdenes, periodo); !rs.eof(); rs.moveNext()) {
                const bool aRetirar = os::Trim(rs[10].toText()) == "A Retirar";
                const char* const disponible = rs[11].toText() == "O" ? "S" : "A";
                std::int32_t k[3] = {0, 0, 0};
                // The voucher type is null only when the left join found no settlement for the
                // order within the period.
                if (!rs[14].isNull()) {
                    // In kOrdenes the settlement's state is column 22, followed by its kilos,
                    // final kilos and the two facts, the sequence clasificar expects.
                    clasificar(rs, 22, aRetirar, k);
                    // Date in 19, voucher from 14, price in 20 with the detail in 21. The
                    // settlement's row stands in for the order's, so each row read gives exactly
                    // one row listed.
                    inserta->execute(filaParcial(rs, 19, 14, 20, k, disponible));
                    continue;
                }
                // Without a settlement the order's own kilos count, and the barter slot stays 0.
                // Order 12 is "A Retirar", so its 30012 kilos go to slot 0; order 4 is at
                // "Planta", so its 30004 go to slot 2.
                k[aRetirar ? 0 : 2] = rs[9].toInt32Or(0);
                // For currency 2 the order's sale price is written as the exchange rate; any other
                // currency gets a rate of 1.
                const bool dolar = rs[5].toInt32Or(0) == 2;
                // The order is listed as its own voucher: "OL" as type and code, an empty letter,
                // its UEN in the branch column and its order number as voucher number.
                inserta->execute({Value("Orvanel"),
                                  Value("BANCO"),
                                  rs[0],
                                  rs[1],
                                  rs[12],
                                  rs[13],
                                  Value(rs[2].toDate().yyyymmdd()),
                                  Value("OL"),
                                  Value("OL"),
                                  Value(""),
                                  rs[3],
                                  rs[4],
                                  rs[5],
                                  dolar ? rs[6] : Value(std::int32_t{1}),
                                  rs[7],
                                  Value(k[0]),
                                  Value(k[1]),
                                  Value(k[2]),
                                  rs[8],
                                  Value(disponible)});
            }
            for (db::RecordSet rs = c.query(kSinOrden, periodo); !rs.eof(); rs.moveNext()) {
                std::int32_t k[3] = {0, 0, 0};
                // With no order there is no place of delivery, so aRetirar is false and the kilos
                // can land only in slot 1 or 2; the state is column 10 in this query.
                clasificar(rs, 10, false, k);
                inserta->execute(filaParcial(rs, 2, 3, 8, k, "A"));
            }
            tr.commit();
            // Read after the commit, so the figure covers the rows as they were saved.
            kilos = cifra(b);
        },
        cargar);
}
