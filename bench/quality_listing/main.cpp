// The sales-contract quality listing (GenerarListadoCalidadesVenta) of every sales contract of a season
// (bench/Temporada.h's season: a thousand sales contracts delivered by the outgoing tickets, each ticket
// with its own waybill and a sale analysis of three soybean items), timed in the same run against the
// bare statements that give the same rows: per contract, the read of its waybills' analysed items and
// one prepared insert per waybill, in a transaction that first deletes the station's rows; and on a
// tenth of the season for the growth.
// Last lines: "growth: X" and "ratio: X" (medians of the runs).
//
//   bench_quality_listing [--rows N]   (N incoming tickets; half as many outgoing; N / 100 contracts)
#include "bench/Temporada.h"
#include "grain/library/CalidadesVenta.h"
#include "platform/os/Text.h"

#include <cmath>

namespace {

using db::Value;
namespace t = banco::temporada;

// Soybean's items as its keyword table knows them: groups 2, 5 and 6.
const char* const kRubros[] = {"GRANOS NEGROS", "CHAMICO", "TIERRA"};

void cargar(db::Connection& c, long entradas) {
    t::cargarBoletos(c, entradas);
    const long compras = t::contratos(entradas) / 2, salidas = entradas / 2;
    auto k =
        c.bulkWriter("CONTRATOS", {"CTO_COMPRAVENTA", "CTO_UENCONTRATO", "CTO_NUMEROCONTRATO", "CTO_CARGA"});
    for (long n = compras + 1; n <= 2 * compras; ++n) k->addRow({"V", "1", std::to_string(n), "1"});
    k->finish();
    c.execute("UPDATE ROMANEOSSALIDA SET SAL_SUCUCARTAPORTE = 7, SAL_NUMECARTAPORTE = SAL_NUMEROROMANEO");
    for (int r = 0; r < 3; ++r)
        c.execute("INSERT INTO RUBROSOBSERVACIONES (ROB_CEREAL, ROB_RUBRO, ROB_DESCRIPCION) VALUES (23, " +
                  std::to_string(r + 1) + ", '" + kRubros[r] + "')");
    auto a = c.bulkWriter("ANALISISVENTACABEZA",
                          {"AVC_CAMARA", "AVC_NUMERO", "AVC_OPERACIONROMANEO", "AVC_UENROMANEO",
                           "AVC_NUMEROROMANEO", "AVC_SECUENCIA", "AVC_GRADO", "AVC_FACTOR"});
    auto i = c.bulkWriter("ANALISISVENTARENGLON", {"AVR_CAMARA", "AVR_NUMERO", "AVR_ITEM", "AVR_PORCENTAJE"});
    for (long s = 1; s <= salidas; ++s) {
        a->addRow(
            {"1", std::to_string(s), "S", "1", std::to_string(s), "1", std::to_string(1 + s % 3), "99.5"});
        for (int r = 1; r <= 3; ++r)
            i->addRow({"1", std::to_string(s), std::to_string(r),
                       std::to_string(r) + "." + std::to_string(s % 10)});
    }
    a->finish();
    i->finish();
}

// The figure of the station's rows: kilos, grade and the three items' values.
long long cifra(db::Connection& c) {
    return std::llround(
        c.scalar("SELECT COALESCE(SUM(LST_KILOSNETOSALIDA + LST_KILOSNETODESCARGA + LST_GRADO + "
                 "10 * (LST_PORCENTAJERUBRO2 + LST_PORCENTAJERUBRO5 + LST_PORCENTAJERUBRO6)), 0) "
                 "FROM LST_CALIDADESVENTA WHERE LST_SUBSISTEMA = 'Orvanel' AND LST_NOMBREPC = "
                 "'BANCO'")
            .toDouble());
}

// Net kilos of one side of the trip after its four shrinks.
std::string netos(const std::string& l) {
    std::string r = "COALESCE(S.SAL_KILOSNETO" + l + ", 0)";
    for (const char* m : {"HUMEDAD", "ZARANDEO", "MANIPULEO", "VOLATIL"})
        r += " - COALESCE(S.SAL_MERMA" + std::string(m) + l + ", 0)";
    return r;
}

// A contract's waybills with their analysed items, in waybill order.
const std::string kItems =
    "SELECT COALESCE(S.SAL_SUCUCARTAPORTE, 0), COALESCE(S.SAL_NUMECARTAPORTE, 0), " + netos("SALIDA") + ", " +
    netos("DESCARGA") +
    ", COALESCE(A.AVC_GRADO, 0), COALESCE(A.AVC_FACTOR, 0), R.AVR_ITEM, R.AVR_PORCENTAJE, "
    "O.ROB_DESCRIPCION FROM ROMANEOSSALIDA S LEFT JOIN ANALISISVENTACABEZA A ON "
    "A.AVC_OPERACIONROMANEO = 'S' AND A.AVC_UENROMANEO = S.SAL_UENROMANEO AND "
    "A.AVC_NUMEROROMANEO = S.SAL_NUMEROROMANEO AND A.AVC_SECUENCIA = S.SAL_SECUENCIA LEFT "
    "JOIN ANALISISVENTARENGLON R ON R.AVR_CAMARA = A.AVC_CAMARA AND R.AVR_NUMERO = "
    "A.AVC_NUMERO LEFT JOIN RUBROSOBSERVACIONES O ON O.ROB_CEREAL = 23 AND O.ROB_RUBRO = "
    "R.AVR_ITEM WHERE S.SAL_UENCONTRATO = 1 AND S.SAL_NUMEROCONTRATO = ? ORDER BY 1, 2, "
    "COALESCE(R.AVR_ITEM, 0)";

// The insert of one listing row: its ten columns and the 30 groups of four.
std::string insercion() {
    std::string columnas =
        "LST_SUBSISTEMA, LST_NOMBREPC, LST_UENCONTRATO, LST_NUMEROCONTRATO, LST_SUCUCARTAPORTE, "
        "LST_NUMECARTAPORTE, LST_KILOSNETOSALIDA, LST_KILOSNETODESCARGA, LST_GRADO, LST_FACTOR";
    std::string marcas = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
    for (int g = 1; g <= 30; ++g) {
        const std::string n = std::to_string(g);
        columnas += ", LST_CODIGORUBRO" + n + ", LST_DESCRIPCIONRUBRO" + n + ", LST_ABREVIATURARUBRO" + n +
                    ", LST_PORCENTAJERUBRO" + n;
        marcas += ", ?, ?, ?, ?";
    }
    return "INSERT INTO LST_CALIDADESVENTA (" + columnas + ") VALUES (" + marcas + ")";
}

// Soybean's groups of the three items, with their abbreviations.
const int kGrupo[] = {0, 2, 5, 6};
const char* const kAbreviatura[] = {"", "G.N.", "CHAM.", "TIE."};

}  // namespace

int main(int argc, char** argv) {
    return t::medirTemporada(
        argc, argv, "quality_listing", 5, "kilos, grades and items of every sales contract's listing",
        "quality listing of every sales contract", "bare reads of each contract's items and their inserts",
        [](t::Base& b, long long& total) {
            b.s.GLO_Subsistema = "Orvanel";
            b.s.GLO_NombrePC = "BANCO";
            b.s.GLO_Conexion = b.base.cs.text();  // the business connection opens on the same file
            total = 0;
            const long compras = t::contratos(b.filas) / 2;
            for (long n = compras + 1; n <= 2 * compras; ++n) {
                if (!grain::GenerarListadoCalidadesVenta(b.s, 1, static_cast<std::int32_t>(n))) return;
                total += cifra(*b.s.conexion);
            }
        },
        [](t::Base& b, long long& total) {
            db::Connection& c = *b.s.conexion;
            total = 0;
            const long compras = t::contratos(b.filas) / 2;
            auto inserta = c.prepare(insercion());
            for (long n = compras + 1; n <= 2 * compras; ++n) {
                db::Transaction tr(c);
                c.execute(
                    "DELETE FROM LST_CALIDADESVENTA WHERE LST_SUBSISTEMA = 'Orvanel' AND LST_NOMBREPC = "
                    "'BANCO'");
                std::vector<Value> fila;
                std::pair<std::int64_t, std::int64_t> carta{-1, -1};
                auto escribir = [&] {
                    if (!fila.empty()) inserta->execute(fila);
                };
                for (db::RecordSet rs = c.query(kItems, {Value(static_cast<std::int32_t>(n))}); !rs.eof();
                     rs.moveNext()) {
                    const std::pair<std::int64_t, std::int64_t> esta{rs[0].toInt32(), rs[1].toInt32()};
                    if (esta != carta) {
                        escribir();
                        carta = esta;
                        fila = {Value("Orvanel"),
                                Value("BANCO"),
                                Value(std::int16_t{1}),
                                Value(static_cast<std::int32_t>(n)),
                                Value(static_cast<std::int16_t>(esta.first)),
                                Value(static_cast<std::int32_t>(esta.second)),
                                Value(rs[2].toInt32()),
                                Value(rs[3].toInt32()),
                                Value(static_cast<std::int16_t>(rs[4].toInt32())),
                                Value(rs[5].toDouble())};
                        for (int g = 0; g < 30; ++g) {
                            fila.push_back(Value(std::int16_t{0}));
                            fila.push_back(Value(""));
                            fila.push_back(Value(""));
                            fila.push_back(Value(0.0));
                        }
                    }
                    if (rs[6].isNull()) continue;
                    const int item = rs[6].toInt32(), base = 10 + 4 * (kGrupo[item] - 1);
                    fila[base] = Value(static_cast<std::int16_t>(item));
                    fila[base + 1] = Value(os::Trim(rs[8].toText()));
                    fila[base + 2] = Value(kAbreviatura[item]);
                    fila[base + 3] = Value(rs[7].toDouble());
                }
                escribir();
                tr.commit();
                total += cifra(c);
            }
        },
        cargar);
}
