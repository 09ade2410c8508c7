// The regularisations of rejected values a deleted canje made, traced to the columns their reversal
// changes, on both engines (MapeoGrabacion.h): the canje 5-123 regularised the rejected cheque 2-7-9001,
// whose rejection 3-61 posted D/C lines on accounts; beside it stand its twins by class, by bank and by
// number, regularised by the same canje. Once per field the deletion's line names a twin in its place: the
// twin goes back to "RECHAZADO" and the cheque stays regularised.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/canje/BajaCanje.h"
#include "tests/treasury/canje/ValoresCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <string>
#include <vector>

namespace canjestest {
namespace {

namespace cj = treasury::canje;
using prueba::Clase;
using M = cj::CanjeABorrar;

class MapeoBajaRegularizacionCanje : public BajaCanje {
  protected:
    // A value the canje 5-123 regularised (state 4) after its rejection 3-61, line 2.
    void regularizado(std::int16_t clase, const char* emisor, const char* numero) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", clase},
                      {"DOC_EMISOR", emisor},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{4}},
                      {"DOC_ING_SUCURSAL", std::int16_t{1}},
                      {"DOC_REC_SUCURSAL", std::int16_t{3}},
                      {"DOC_REC_CARATULA", std::int32_t{61}},
                      {"DOC_REC_NROLINEA", std::int16_t{2}},
                      {"DOC_REC_FECHA", db::DateTime::date(2024, 11, 20)},
                      {"DOC_REG_SUCURSAL", std::int16_t{5}},
                      {"DOC_REG_CARATULA", std::int32_t{123}},
                      {"DOC_REG_FECHA", db::DateTime::date(2024, 12, 2)}});
    }

    void guardar() override {
        regularizado(2, "7", "9001");
        regularizado(10, "7", "9001");
        regularizado(2, "8", "9001");
        regularizado(2, "7", "9002");
        // The rejection's D/C line on an account.
        prueba::fila(*admin, "IECARATULASIMPDET",
                     {{"IMD_SUCURSAL", std::int16_t{3}},
                      {"IMD_CARATULA", std::int32_t{61}},
                      {"IMD_NROIMPUTACION", std::int16_t{1}},
                      {"IMD_GRUPOLINEA", std::int32_t{100001}}});
    }

    static M registro() {
        M c = Caratula();
        cj::LineaRegularizacion l;
        l.fila = 4;
        l.tipo = "D";
        l.clase = 2;
        l.banco = 7;
        l.numero = "9001";
        c.regularizaciones = {l};
        return c;
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajaRegularizacionCanje);

TEST_P(MapeoBajaRegularizacionCanje, EachFieldOfARegularisationsReversalFeedsItsColumns) {
    const auto linea = [](M& m) -> cj::LineaRegularizacion& { return m.regularizaciones[0]; };
    // The twin back to "RECHAZADO", its regularisation cleared and the station's stamp; the cheque kept.
    const std::vector<std::string> gemelo = {"IEDOCUMENTOS.DOC_ESTADODOC",    "IEDOCUMENTOS.DOC_REG_SUCURSAL",
                                             "IEDOCUMENTOS.DOC_REG_CARATULA", "IEDOCUMENTOS.DOC_REG_FECHA",
                                             "IEDOCUMENTOS.TRA_OPERACION",    "IEDOCUMENTOS.TRA_SUCURSAL"};
    const std::vector<std::pair<std::string, std::string>> estados = {{"IEDOCUMENTOS.DOC_ESTADODOC", "3"},
                                                                      {"IEDOCUMENTOS.DOC_ESTADODOC", "4"}};
    const std::vector<prueba::CampoGrabado<M>> tabla = {
        {"the line's value class", Clase::Opcion, "2", [=](M& m) { linea(m).clase = 10; }, gemelo, estados},
        {"the line's bank", Clase::Codigo, "7", [=](M& m) { linea(m).banco = 8; }, gemelo, estados},
        {"the line's number", Clase::Codigo, "9001", [=](M& m) { linea(m).numero = "9002"; }, gemelo,
         estados},
        // The row and its letter only tell the partial regularisation's warning, which the form reads
        // before the deletion for the audit text.
        {"the line's row", Clase::Opcion, "4", [=](M& m) { linea(m).fila = 5; }, {}},
        {"the line's letter", Clase::Opcion, "D", [=](M& m) { linea(m).tipo = "E"; }, {}},
    };
    prueba::VerificarMapeo<M>(registro(), tabla, [&](const M& m) -> db::Connection& { return borrar(m); });
}

}  // namespace
}  // namespace canjestest
