// Each filter bound of the own cheques' reader by cleaned number (LeerChequesPropiosRango, what the
// chequebook usage and its listing read) traced to the cheques at it, on both engines
// (LimitesLectura.h): class 2, bank 7, account 123/4, numbers 1100 to 2000; each cheque an own one of
// that class, bank and account unless its number says otherwise, named by its number as stored.
#include "database/procedures/ChequesPropios.h"
#include "tests/support/LimitesLectura.h"
#include "tests/treasury/chequebooks/Chequeras.h"

namespace {

using prueba::Clase;

class LimitesChequesPropios : public chequerastest::Chequeras {
  protected:
    struct Filtro {
        std::int16_t clase = 2;
        std::string banco = "7", cuenta = "123/4";
        double desde = 1100, hasta = 2000;
    };
    void cheque(const std::string& numero, std::int16_t clase = 2, const char* banco = "7",
                const char* cuenta = "123/4", std::int16_t origen = 1) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", clase},
                      {"DOC_EMISOR", banco},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", origen},
                      {"DOC_ESTADODOC", std::int16_t{5}},
                      {"DOC_CLASEDOC", std::int16_t{0}},
                      {"DOC_CODIGOCTACTE", cuenta},
                      {"DOC_CODIGOMONEDA", std::int16_t{1}},
                      {"DOC_TOTALMONEDA", tesoreriatest::pesos("1500.25")}});
    }
};
ORV_ON_BOTH_ENGINES(LimitesChequesPropios);

TEST_P(LimitesChequesPropios, EachBoundOfTheOwnChequesMovesTheChequesAtIt) {
    // Around each end, some typed with their separators and marks.
    for (const char* n : {"1099", "1.100", "Nº 1101", "1999", "CH 2000", "2001"}) cheque(n);
    cheque("1500", 10);                  // another class
    cheque("1501", 2, "8");              // another bank
    cheque("1502", 2, "7", "555/0");     // another account
    cheque("1503", 2, "7", "123/4", 0);  // a third party's
    cheque("15A0");                      // not a number

    const std::vector<std::string> dentro = {"1.100", "Nº 1101", "1999", "CH 2000"};
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        {
            {"the first number",
             Clase::Codigo,
             "1100",
             "one up",
             [](Filtro& f) { f.desde = 1101; },
             {},
             {"1.100"}},
            {"the first number",
             Clase::Codigo,
             "1100",
             "one down",
             [](Filtro& f) { f.desde = 1099; },
             {"1099"},
             {}},
            {"the last number",
             Clase::Codigo,
             "2000",
             "one down",
             [](Filtro& f) { f.hasta = 1999; },
             {},
             {"CH 2000"}},
            {"the last number",
             Clase::Codigo,
             "2000",
             "one up",
             [](Filtro& f) { f.hasta = 2001; },
             {"2001"},
             {}},
            {"the class", Clase::Codigo, "2", "class 10", [](Filtro& f) { f.clase = 10; }, {"1500"}, dentro},
            {"the bank", Clase::Codigo, "7", "bank 8", [](Filtro& f) { f.banco = "8"; }, {"1501"}, dentro},
            {"the account",
             Clase::Texto,
             "123/4",
             "555/0",
             [](Filtro& f) { f.cuenta = "555/0"; },
             {"1502"},
             dentro},
        },
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            for (db::RecordSet rs = procedimientos::LeerChequesPropiosRango(*admin, f.clase, f.banco,
                                                                            f.cuenta, f.desde, f.hasta);
                 !rs.eof(); rs.moveNext())
                filas.push_back(rs["DOC_NUMERODOC"].toText());
            return filas;
        });
}

}  // namespace
