// Each field of a new bank deposit's records traced to the columns it stores, on both engines
// (MapeoGrabacion.h): slip "0001" into 11 "CC-2" of cash and two cheques, with its journal entry, each
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed. Through it the document kit's carátula and value writers and the bank movement.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/deposits/Grabaciones.h"
#include "treasury/library/ListadoCaratula.h"

#include <map>

namespace {

using namespace depositostest;
using treasury::deposits::DepositoAGrabar;
using D = DepositoAGrabar;
using prueba::Clase;

class MapeoDeposito : public GrabacionDepositos {
  protected:
    db::Connection& grabar(const D& d) {
        empresaNueva();
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        if (treasury::deposits::GrabarDeposito(s(), d, n, estado) != treasury::deposits::FinDeposito::Grabado)
            throw std::runtime_error("nothing saved");
        return *admin;
    }
    D registro() { return deposito("0001", {{"7", "00000101"}, {"7", "00000102"}}); }
};
ORV_ON_BOTH_ENGINES(MapeoDeposito);

TEST_P(MapeoDeposito, EachFieldOfANewDepositFeedsItsColumns) {
    const auto celda = [](D& d, std::size_t fila, int columna, const char* valor) {
        d.valores[fila].celda[static_cast<std::size_t>(columna)] = valor;
    };
    prueba::VerificarMapeo<D>(
        registro(),
        {
            {"the header's date",
             Clase::Fecha,
             "2025-01-31",
             [](D& d) { d.cabecera.caratula[3] = Value("03/02/2025"); },
             {"IECARATULAS.CAR_FECHAMOVIMIENTO"}},
            {"the header's second date",
             Clase::Fecha,
             "2025-01-30",
             [](D& d) { d.cabecera.caratula[12] = Value("04/02/2025"); },
             {"IECARATULAS.CAR_FECHAINGRESO"}},
            {"the header's text",
             Clase::Texto,
             "BD: 0001 CTA: CC-2",
             [](D& d) { d.cabecera.caratula[27] = Value("Deposito de la semana"); },
             {"IECARATULAS.CAR_REFERENCIA"}},
            // The deposit's date dates the value lines without dates of their own (the cash), the cheques'
            // leaving and the bank movements; as "yyyymmdd" it starts the clearing.
            {"the lines' date",
             Clase::Fecha,
             "2025-01-28",
             [](D& d) { d.fecha = "05/02/2025"; },
             {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION",
              "IECARATULASVAL.VAL_FECHAVENCIMIENTO", "IEDOCUMENTOS.DOC_SAL_FECHA"}},
            {"the deposit's date",
             Clase::Fecha,
             "2025-01-29",
             [](D& d) { d.fechaDeposito = "20250206"; },
             {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO"}},
            {"the slip as typed",
             Clase::Codigo,
             "0001",
             [](D& d) { d.boletaTexto = "0002"; },
             {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IEBANCOSCTACTE.DEU_NUMERORECIBO",
              "IECARATULASVAL.VAL_REC_CODIGOCTACTE"}},
            {"the clearing days",
             Clase::Codigo,
             "2",
             [](D& d) { d.clearing = "3"; },
             {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASVAL.VAL_CLEARING"}},
            // A value's amount is its line's, its bank movement's and its entry line's (the entry writer
            // balancing the bank's line).
            {"the cash's amount",
             Clase::Importe,
             "1400.55",
             [&](D& d) { celda(d, 0, 25, "1410.60"); },
             {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL", "IECTBASIENTO.ASE_IMPORTE",
              "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the first cheque's amount",
             Clase::Importe,
             "1500.65",
             [&](D& d) { celda(d, 1, 25, "1510.70"); },
             {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL", "IECTBASIENTO.ASE_IMPORTE",
              "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the first cheque's due date",
             Clase::Fecha,
             "2025-01-24",
             [&](D& d) { celda(d, 1, 11, "20250123"); },
             {"IECARATULASVAL.VAL_FECHAVENCIMIENTO"}},
            {"the second cheque's date",
             Clase::Fecha,
             "2025-01-10",
             [&](D& d) { celda(d, 2, 10, "20250111"); },
             {"IECARATULASVAL.VAL_FECHAEMISION"}},
            {"the second cheque's amount",
             Clase::Importe,
             "1600.75",
             [&](D& d) { celda(d, 2, 25, "1610.80"); },
             {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL", "IECTBASIENTO.ASE_IMPORTE",
              "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's date",
             Clase::Fecha,
             "2025-01-26",
             [](D& d) { d.asiento.cabecera.ASE_FECHA = db::DateTime::date(2025, 1, 24); },
             {"IECTBASIENTO.ASE_FECHA"}},
            {"the entry's reference",
             Clase::Texto,
             "DEPOSITO 31/01/2025 BD: 0001 CTA: CC-2",
             [](D& d) { d.asiento.cabecera.ASE_REFERENCIA = "DEPOSITO DE LA SEMANA"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the entry's total",
             Clase::Importe,
             "4501.95",
             [](D& d) { d.asiento.total = *db::Currency::parse("4511.99"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        },
        [&](const D& d) -> db::Connection& { return grabar(d); });
}

}  // namespace
