// Each filter bound of the grain producers' registry listing of a CUIT (List_MaestroCuentasRG2300)
// traced to the registry rows at it, on both engines (LimitesLectura.h): CUIT 20145556667, updated from
// 10/03 to 20/03/2024; each row named by its category.
#include "tests/accounts/Cuentas.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;

// Checks that the registry listing includes both ends of its date range and keeps to one CUIT. The
// test stores rows on and just outside each bound, then gives prueba::VerificarLimites a base
// filter, the rows it should return and a set of small changes to it. Each change states which
// rows must enter and which must leave. The closing lambda runs the listing for a filter and
// returns the category names, which serve as the rows' identities.
class LimitesRegistroRG2300 : public cuentastest::Cuentas {
  protected:
    // The generation date is the same for every row and lies outside the March range, so only the
    // update date can bring a row into the listing.
    void registro(const std::string& cuit, std::int16_t categoria, const std::string& nombre, int dia) {
        prueba::fila(*admin, "MAESTROCUENTASRG2300",
                     {{"M23_CUIT", Value(cuit)},
                      {"M23_CODIGOCATEGORIA", Value(categoria)},
                      {"M23_CATEGORIA", Value(nombre)},
                      {"M23_FECHAGENERACION", Value(db::DateTime::date(2024, 1, 2))},
                      {"M23_FECHAACTUREGISTRO", Value(db::DateTime::date(2024, 3, dia))}});
    }
};
ORV_ON_BOTH_ENGINES(LimitesRegistroRG2300);

TEST_P(LimitesRegistroRG2300, EachBoundOfTheRegistryRowsMovesTheRowsAtIt) {
    struct Filtro {
        // The dates are passed as year, month and day without separators, and the defaults are the
        // range the cases move by one day.
        std::string cuit = "20145556667", desde = "20240310", hasta = "20240320";
    };
    // Raised before each insert, so the five rows get codes 1 to 5 and none repeats.
    std::int16_t categoria = 0;
    // Two days sit on the bounds, 10 and 20, and two just outside, 9 and 21. The zero is added for
    // 9 so that its name reads "updated 09/03".
    for (int d : {9, 10, 20, 21})
        registro("20145556667", ++categoria,
                 "updated " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03", d);
    // Dated 15/03, well inside the range, so only its CUIT keeps it out of the base result.
    registro("27333444555", ++categoria, "another CUIT", 15);

    const std::vector<std::string> dentro = {"updated 10/03", "updated 20/03"};
    // In each case the first list after the change holds the rows that enter and the second those
    // that leave. Starting on 20240311 loses "updated 10/03" and gains nothing, while starting on
    // 20240309 gains "updated 09/03" and loses nothing. Changing the CUIT swaps the whole result.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     {
                                         {"the first day",
                                          Clase::Fecha,
                                          "2024-03-10",
                                          "a day later",
                                          [](Filtro& f) { f.desde = "20240311"; },
                                          {},
                                          {"updated 10/03"}},
                                         {"the first day",
                                          Clase::Fecha,
                                          "2024-03-10",
                                          "a day earlier",
                                          [](Filtro& f) { f.desde = "20240309"; },
                                          {"updated 09/03"},
                                          {}},
                                         {"the last day",
                                          Clase::Fecha,
                                          "2024-03-20",
                                          "a day earlier",
                                          [](Filtro& f) { f.hasta = "20240319"; },
                                          {},
                                          {"updated 20/03"}},
                                         {"the last day",
                                          Clase::Fecha,
                                          "2024-03-20",
                                          "a day later",
                                          [](Filtro& f) { f.hasta = "20240321"; },
                                          {"updated 21/03"},
                                          {}},
                                         {"the CUIT",
                                          Clase::Texto,
                                          "20145556667",
                                          "another",
                                          [](Filtro& f) { f.cuit = "27333444555"; },
                                          {"another CUIT"},
                                          dentro},
                                     },
                                     [&](const Filtro& f) {
                                         std::vector<std::string> filas;
                                         // The listing is called anew for each filter, with its
                                         // arguments by position: CUIT, first day, last day.
                                         db::RecordSet rs =
                                             db::Catalogue::global()
                                                 .call(*admin, "List_MaestroCuentasRG2300",
                                                       {Value(f.cuit), Value(f.desde), Value(f.hasta)})
                                                 .firstResult();
                                         // The names are collected in the order the listing
                                         // returns them; a filter that matches nothing gives an
                                         // empty vector.
                                         for (; !rs.eof(); rs.moveNext())
                                             filas.push_back(rs["M23_CATEGORIA"].toText());
                                         return filas;
                                     });
}

}  // namespace
