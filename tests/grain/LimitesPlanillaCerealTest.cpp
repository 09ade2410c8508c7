// Each filter bound of the producer's grain sheet (List_PlanillaClienteCereal) traced to the entry
// tickets at it, on both engines (LimitesLectura.h): stockpiling ("A"), producer 8-600, grain 5,
// campaign 23, every plant (0 to 999) or one. Each ticket a recorded first weighing of that producer,
// grain and campaign, a stockpiling entry of plant 3 unless its name says otherwise; each named by its
// section and detail.
#include "tests/support/Empresa.h"
#include "tests/support/LimitesLectura.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using prueba::Clase;
using i16 = std::int16_t;

// Tickets are written with romaneo() and carry their own name in the detail column, so the rows
// the procedure returns can be compared as plain text.
class LimitesPlanillaCereal : public prueba::EmpresaTest {
  protected:
    // The defaults meet each filter of an unchanged Filtro. A test changes one field to put the
    // ticket just outside a single bound, so its presence or absence points at that bound alone.
    struct Romaneo {
        i16 uenProductor = 8;
        std::int32_t productor = 600;
        i16 carga = 5, campania = 23, tipo = 1, uenPlanta = 3, secuencia = 1;
        const char* estado = "R";
    };
    // Without cambio the ticket keeps the defaults. The check before the call is needed because
    // calling an empty std::function throws.
    void romaneo(const std::string& nombre, const std::function<void(Romaneo&)>& cambio = {}) {
        Romaneo r;
        if (cambio) cambio(r);
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(i16{1})},
                      {"ROE_NUMEROROMANEO", Value(++numero_)},
                      {"ROE_SECUENCIA", Value(r.secuencia)},
                      {"ROE_FECHA", Value(db::DateTime::date(2024, 3, 15))},
                      {"ROE_ESTADO", Value(r.estado)},
                      {"ROE_TIPOENTRADA", Value(r.tipo)},
                      {"ROE_UENPRODUCTOR", Value(r.uenProductor)},
                      {"ROE_CODIGOPRODUCTOR", Value(r.productor)},
                      {"ROE_CARGA", Value(r.carga)},
                      {"ROE_CAMPANIA", Value(r.campania)},
                      {"ROE_UENPLANTA", Value(r.uenPlanta)},
                      {"ROE_KILOSNETOORIGEN", Value(std::int32_t{28450})},
                      {"ROE_DETALLE", Value(nombre)}});
    }
    // Incremented before use, so tickets are numbered from 1. Each test gets a new fixture object
    // and starts again.
    std::int32_t numero_ = 0;
};
ORV_ON_BOTH_ENGINES(LimitesPlanillaCereal);

TEST_P(LimitesPlanillaCereal, EachBoundOfTheGrainSheetMovesTheTicketsAtIt) {
    // The defaults are the base reading, and each table entry below changes a copy of them. The
    // kinds used are "A", "S" and "O", matched here by tickets of type 1, 4 and 2.
    struct Filtro {
        std::string tipo = "A";
        std::int32_t uenCuenta = 8, cuenta = 600, carga = 5, campania = 23, plantaDesde = 0,
                     plantaHasta = 999;
    };
    romaneo("inside");
    // This ticket and the next three differ from "inside" in one field, so changing the matching
    // filter must swap the whole list: with account 601, only "producer 601" comes in and both
    // base tickets go out.
    romaneo("producer UEN 9", [](Romaneo& r) { r.uenProductor = 9; });
    romaneo("producer 601", [](Romaneo& r) { r.productor = 601; });
    romaneo("grain 6", [](Romaneo& r) { r.carga = 6; });
    romaneo("campaign 24", [](Romaneo& r) { r.campania = 24; });
    // Listed from the start, since plant 2 lies within 0 to 999. It is what shows the plant filter
    // narrowing.
    romaneo("plant 2", [](Romaneo& r) { r.uenPlanta = 2; });
    romaneo("services", [](Romaneo& r) { r.tipo = 4; });
    romaneo("other entry", [](Romaneo& r) { r.tipo = 2; });
    // Appears in none of the expected lists. It matches "inside" in all but its state, so it would
    // turn up in the base reading if the state were not checked.
    romaneo("pending", [](Romaneo& r) { r.estado = "P"; });

    // The leading 1 is the section the procedure returns, joined to the detail by the reader at
    // the end of this test.
    const std::vector<std::string> dentro = {"1 inside", "1 plant 2"};
    // Takes the base filter, the rows it gives, the table of changes and the reader. Each entry
    // ends with two lists, the rows the change brings in and the rows it takes out, both relative
    // to dentro.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the kind",
             Clase::Opcion,
             "stockpiling",
             "services",
             [](Filtro& f) { f.tipo = "S"; },
             {"1 services"},
             dentro},
            {"the kind",
             Clase::Opcion,
             "stockpiling",
             "other entries",
             [](Filtro& f) { f.tipo = "O"; },
             {"1 other entry"},
             dentro},
            {"the account's UEN",
             Clase::Codigo,
             "8",
             "UEN 9",
             [](Filtro& f) { f.uenCuenta = 9; },
             {"1 producer UEN 9"},
             dentro},
            {"the account",
             Clase::Codigo,
             "600",
             "601",
             [](Filtro& f) { f.cuenta = 601; },
             {"1 producer 601"},
             dentro},
            {"the grain",
             Clase::Codigo,
             "5",
             "grain 6",
             [](Filtro& f) { f.carga = 6; },
             {"1 grain 6"},
             dentro},
            {"the campaign",
             Clase::Codigo,
             "23",
             "campaign 24",
             [](Filtro& f) { f.campania = 24; },
             {"1 campaign 24"},
             dentro},
            {"the plants",
             Clase::Opcion,
             "0 to 999",
             "plant 3 alone",
             [](Filtro& f) {
                 // Both ends move together to ask for one plant. "inside" is of plant 3 and stays,
                 // so only "plant 2" goes out.
                 f.plantaDesde = 3;
                 f.plantaHasta = 3;
             },
             {},
             {"1 plant 2"}},
            {"the plants",
             Clase::Opcion,
             "0 to 999",
             "plant 2 alone",
             [](Filtro& f) {
                 // The reverse of the case above: "plant 2" stays and "inside" goes out.
                 f.plantaDesde = 2;
                 f.plantaHasta = 2;
             },
             {},
             {"1 inside"}},
            // The sheet takes every plant or one: its callers send 0 to 999 or one UEN twice.
            {"the plants",
             Clase::Opcion,
             "0 to 999",
             "2 to 3",
             [](Filtro& f) {
                 // Nothing comes in or goes out: the tickets of plants 2 and 3 are both still
                 // listed.
                 f.plantaDesde = 2;
                 f.plantaHasta = 3;
             },
             {},
             {}},
        },
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            // The arguments go by position, in the order the fields of Filtro are declared, so
            // reordering them here would filter on the wrong column.
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_PlanillaClienteCereal",
                                         {Value(f.tipo), Value(f.uenCuenta), Value(f.cuenta), Value(f.carga),
                                          Value(f.campania), Value(f.plantaDesde), Value(f.plantaHasta)})
                                   .firstResult();
            // The end is tested before the first row is read, so a filter that matches nothing
            // gives an empty list.
            for (; !rs.eof(); rs.moveNext())
                filas.push_back(rs["SECCION"].toText() + " " + rs["DETALLE"].toText());
            return filas;
        });
}

}  // namespace
