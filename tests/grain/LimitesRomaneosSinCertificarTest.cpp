// Each filter bound of the recorded entry tickets still without a certificate
// (List_RomaneosSinCertificar) traced to the tickets at it, on both engines (LimitesLectura.h):
// producer 8-600, dated 10/03 to 20/03/2024, grain 5, campaign 23, entry kind 1, plant 3-4. Each ticket
// a recorded first weighing of that producer, grain, campaign, kind and plant dated 15/03/2024 unless
// its name says otherwise.
#include "tests/support/Empresa.h"
#include "tests/support/LimitesLectura.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using db::Value;
using prueba::Clase;
using i16 = std::int16_t;

// Plants one ticket per bound, keeps the ticket's name beside its number, and reads the listing
// back as names, so an expectation can be written in words. The control ticket passes every filter
// as the defaults stand. The others differ from it in one field, so when a filter moves, the
// ticket that enters or leaves points to the condition that let it.
class LimitesRomaneosSinCertificar : public prueba::EmpresaTest {
  protected:
    struct Romaneo {
        i16 uenProductor = 8;
        std::int32_t productor = 600;
        db::DateTime fecha = db::DateTime::date(2024, 3, 15);
        i16 carga = 5, campania = 23, tipo = 1, uenPlanta = 3;
        std::int32_t planta = 4;
        i16 secuencia = 1;
        const char* estado = "R";
        bool certificado = false;
    };
    // Inserts one ticket after letting the caller alter the defaults. An empty std::function
    // throws when called, so the test on cambio is what allows romaneo("inside") to pass no change
    // at all.
    void romaneo(const std::string& nombre, const std::function<void(Romaneo&)>& cambio = {}) {
        Romaneo r;
        if (cambio) cambio(r);
        // Numbers run from 1 in the order of the calls, which keeps the tickets' keys distinct
        // although they share UEN and weighing. The name has to be stored under the same number,
        // as the listing gives back the number alone.
        const std::int32_t numero = ++numero_;
        nombres_[numero] = nombre;
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(i16{1})},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(r.secuencia)},
                      {"ROE_FECHA", Value(r.fecha)},
                      {"ROE_ESTADO", Value(r.estado)},
                      {"ROE_TIPOENTRADA", Value(r.tipo)},
                      {"ROE_UENPRODUCTOR", Value(r.uenProductor)},
                      {"ROE_CODIGOPRODUCTOR", Value(r.productor)},
                      {"ROE_CARGA", Value(r.carga)},
                      {"ROE_CAMPANIA", Value(r.campania)},
                      {"ROE_UENPLANTA", Value(r.uenPlanta)},
                      {"ROE_PLANTA", Value(r.planta)}});
        // The certificate points to the ticket by entry mark, UEN, number and weighing 1. That
        // last value is fixed, so it meets a ticket left at the default weighing, as the certified
        // one is.
        if (r.certificado)
            prueba::fila(*admin, "ROMANEOSBOLETINCERTIFICADO",
                         {{"RBC_ENTRADASALIDA", Value("E")},
                          {"RBC_UENROMANEO", Value(i16{1})},
                          {"RBC_NUMEROROMANEO", Value(numero)},
                          {"RBC_SECUENCIA", Value(i16{1})},
                          {"RBC_SUCURSALC1116A", Value(i16{1})},
                          {"RBC_NUMEROC1116A", Value(9)}});
    }
    std::int32_t numero_ = 0;
    std::map<std::int32_t, std::string> nombres_;
};
ORV_ON_BOTH_ENGINES(LimitesRomaneosSinCertificar);

TEST_P(LimitesRomaneosSinCertificar, EachBoundOfTheTicketsWithoutCertificateMovesTheTicketsAtIt) {
    // Defaults repeat those of Romaneo, so an untouched filter selects the control ticket. A code
    // of 0 opens its filter to every value. The entry kind is text because its open value is the
    // letter T, and the days are yyyymmdd text.
    struct Filtro {
        std::int32_t uenProductor = 8, productor = 600;
        std::string desde = "20240310", hasta = "20240320";
        std::int32_t carga = 5, campania = 23;
        std::string tipo = "1";
        std::int32_t uenPlanta = 3, planta = 4;
    };
    romaneo("inside");
    // One day on either side of each limit and the limit itself: 10 and 20 show that both ends
    // belong to the period, 9 and 21 that their neighbours do not. The zero is padded by hand so
    // that day 9 gives the name "dated 09/03" used in the table below.
    for (int d : {9, 10, 20, 21})
        romaneo("dated " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
                [d](Romaneo& r) { r.fecha = db::DateTime::date(2024, 3, d); });
    // From here to plant 5 each ticket misses the base filter by one field. It can therefore
    // appear as soon as that one filter is opened or moved to its value, with the rest unchanged.
    romaneo("producer UEN 9", [](Romaneo& r) { r.uenProductor = 9; });
    romaneo("producer 601", [](Romaneo& r) { r.productor = 601; });
    romaneo("grain 6", [](Romaneo& r) { r.carga = 6; });
    romaneo("campaign 24", [](Romaneo& r) { r.campania = 24; });
    romaneo("entry kind 2", [](Romaneo& r) { r.tipo = 2; });
    romaneo("plant UEN 2", [](Romaneo& r) { r.uenPlanta = 2; });
    romaneo("plant 5", [](Romaneo& r) { r.planta = 5; });
    // The second weighing, the certified ticket and the pending one stand in no expected list
    // below. Each filter tried therefore also checks that widening it does not bring them in.
    romaneo("second weighing", [](Romaneo& r) { r.secuencia = 2; });
    romaneo("certified", [](Romaneo& r) { r.certificado = true; });
    romaneo("pending", [](Romaneo& r) { r.estado = "P"; });

    // What the untouched filter lists. It serves again as the leaving set where a filter moves to
    // another single value: producer 601 brings in its own ticket and drops these three.
    const std::vector<std::string> dentro = {"inside", "dated 10/03", "dated 20/03"};
    // In each row the last two lists are the names that enter and the names that leave against the
    // base. Starting on the 11th adds nothing and loses "dated 10/03"; starting on the 9th adds
    // "dated 09/03" and loses nothing.
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first day",
             Clase::Fecha,
             "2024-03-10",
             "a day later",
             [](Filtro& f) { f.desde = "20240311"; },
             {},
             {"dated 10/03"}},
            {"the first day",
             Clase::Fecha,
             "2024-03-10",
             "a day earlier",
             [](Filtro& f) { f.desde = "20240309"; },
             {"dated 09/03"},
             {}},
            {"the last day",
             Clase::Fecha,
             "2024-03-20",
             "a day earlier",
             [](Filtro& f) { f.hasta = "20240319"; },
             {},
             {"dated 20/03"}},
            {"the last day",
             Clase::Fecha,
             "2024-03-20",
             "a day later",
             [](Filtro& f) { f.hasta = "20240321"; },
             {"dated 21/03"},
             {}},
            {"the producer's UEN",
             Clase::Codigo,
             "8",
             "UEN 9",
             [](Filtro& f) { f.uenProductor = 9; },
             {"producer UEN 9"},
             dentro},
            {"the producer's UEN",
             Clase::Codigo,
             "8",
             "every UEN",
             [](Filtro& f) { f.uenProductor = 0; },
             {"producer UEN 9"},
             {}},
            {"the producer",
             Clase::Codigo,
             "600",
             "601",
             [](Filtro& f) { f.productor = 601; },
             {"producer 601"},
             dentro},
            {"the producer",
             Clase::Codigo,
             "600",
             "every producer",
             [](Filtro& f) { f.productor = 0; },
             {"producer 601"},
             {}},
            {"the grain", Clase::Codigo, "5", "every grain", [](Filtro& f) { f.carga = 0; }, {"grain 6"}, {}},
            {"the campaign",
             Clase::Codigo,
             "23",
             "every campaign",
             [](Filtro& f) { f.campania = 0; },
             {"campaign 24"},
             {}},
            {"the entry kind",
             Clase::Opcion,
             "1",
             "every kind",
             [](Filtro& f) { f.tipo = "T"; },
             {"entry kind 2"},
             {}},
            {"the entry kind",
             Clase::Opcion,
             "1",
             "kind 2",
             [](Filtro& f) { f.tipo = "2"; },
             {"entry kind 2"},
             dentro},
            {"the plant's UEN",
             Clase::Codigo,
             "3",
             "every UEN",
             [](Filtro& f) { f.uenPlanta = 0; },
             {"plant UEN 2"},
             {}},
            {"the plant",
             Clase::Codigo,
             "4",
             "every plant",
             [](Filtro& f) { f.planta = 0; },
             {"plant 5"},
             {}},
        },
        [&](const Filtro& f) {
            // The arguments go by position, so their order here has to stay that of the
            // procedure's parameters. Two codes swapped would still be accepted as integers and
            // select other tickets.
            std::vector<std::string> filas;
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_RomaneosSinCertificar",
                                         {Value(f.uenProductor), Value(f.productor), Value(f.desde),
                                          Value(f.hasta), Value(f.carga), Value(f.campania), Value(f.tipo),
                                          Value(f.uenPlanta), Value(f.planta)})
                                   .firstResult();
            // A number that this test did not plant would come out as an empty name, because
            // operator[] creates the missing entry. It would then match no expected name.
            for (; !rs.eof(); rs.moveNext()) filas.push_back(nombres_[rs["ROE_NUMEROROMANEO"].toInt32()]);
            return filas;
        });
}

}  // namespace
