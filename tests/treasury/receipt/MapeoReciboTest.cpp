// The fields of a new receipt's record that its own writers put, traced to the columns they store, on
// both engines (MapeoGrabacion.h): the receipt to account 1-1 carrying a credit and a debit note, each
// value of one kind in the table its own, saved into a fresh company and then once per field with only
// that field changed. Through it the carátula's listing copy, the D/C notes' lines and movements, the
// journal entry's description and the audit row. The carátula's positions are the document kit's
// writer's, traced through the rejection.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/receipt/RegistrosRecibo.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using R = treasury::receipt::ReciboAGrabar;
using prueba::Clase;

// Adds one step to RegistrosRecibo: a complete save into a company made anew on each call. Since
// no call builds on the rows of an earlier one, two saves can be compared column by column, and a
// difference between them comes from the field that was changed.
class MapeoRecibo : public RegistrosRecibo {
  protected:
    // The record comes in const and GrabarRecibo gets its own copy, so the caller's record can
    // serve again as the base of the next variation. A save that returns false becomes an
    // exception: the function returns a reference, and GoogleTest's ASSERT_ macros work only in
    // functions returning void. Without the throw, a refused save would look like a set of columns
    // that nothing feeds. The numbers and the state it fills in are dropped here.
    db::Connection& grabar(const R& r) {
        empresaNueva();
        R copia = r;
        treasury::receipt::NumerosRecibo n;
        std::uint8_t estado = 0;
        if (!treasury::receipt::GrabarRecibo(s(), copia, n, estado))
            throw std::runtime_error("nothing saved");
        // Dereferenced only after empresaNueva() and the save, so the caller reads through the
        // connection the fixture holds for the company just written. The fixture keeps the
        // connection; the caller must not hold on to the reference beyond the next call.
        return *admin;
    }
};
// A TEST_P suite runs no case until it is instantiated, so this line must name the same fixture as
// the test below.
ORV_ON_BOTH_ENGINES(MapeoRecibo);

// The base record. The receipt and its entry hold separate copies of similar data, so they get
// different values: manual number 17-4501 for the audit and 27-4601 for the entry, notes of
// 1010.15 and 1020.25 on the lines but 1030.35 and 1040.45 on the entry. A writer reading the
// wrong copy then shows. The lines' notes are edited in place, so reciboDeRegistros() must already
// bring two of them and an entry; the entry's list is replaced whole. Values the table expects but
// that are not set here, such as "Flete" or "Cuenta 1", come from reciboDeRegistros().
R Registro() {
    R r = reciboDeRegistros();
    r.cabecera.observaciones = "Cobranza de diciembre";
    r.cabecera.lst[8] = "COBRANZA A CUENTAS";
    r.auditoria.puntoVentaManual = 17;
    r.auditoria.numeroManual = 4501;
    r.lineas.dcCtaCte[0].monto = "1010.15";
    r.lineas.dcCtaCte[1].monto = "1020.25";
    r.lineas.dcCtaCte[1].detalle = "Intereses";
    r.lineas.dcCtaCte[0].vencimiento = "20/12/2024";
    r.lineas.dcCtaCte[1].vencimiento = "21/12/2024";
    r.asiento->registros.dcCtaCte = {{"H", "DRNDCOB", tesoreriatest::pesos("1030.35")},
                                     {"D", "DRNDCOB", tesoreriatest::pesos("1040.45")}};
    r.asiento->referencia.puntoVentaManual = 27;
    r.asiento->referencia.numeroManual = 4601;
    return r;
}

// Each row gives the field's name, its kind, its base value as text, the change and the columns
// that must follow it. Dates go in as day/month/year and are expected as year-month-day. Five
// fields share ASE_REFERENCIA, so each is changed alone. The entry's amounts depend on their
// order: the credit rises from 1030.35 to 1035.40, still under the debit's 1040.45, so the
// difference put back falls from 10.10 to 5.05 and the total in pesos stays at 1040.45. A new
// credit amount above the debit would move other columns.
TEST_P(MapeoRecibo, EachFieldOfANewReceiptsOwnWritersFeedsItsColumns) {
    const auto nota = [](std::size_t i) {
        return [i](R& r) -> documents::NotaDCCtaCte& { return r.lineas.dcCtaCte[i]; };
    };
    // Index 0 is the credit note and 1 the debit note, the order Registro() fills them in. These
    // are accessors and not references because each change is applied to a record handed in later.
    // The explicit reference return type in the inner lambda matters: a deduced one would return a
    // copy, and the assignments in the table would be lost without an error.
    const auto credito = nota(0), debito = nota(1);
    prueba::VerificarMapeo<R>(
        Registro(),
        {
            {"the observations",
             Clase::Texto,
             "Cobranza de diciembre",
             [](R& r) { r.cabecera.observaciones = "Cobranza"; },
             {"IECARATULAS.CAR_DETALLE", "LST_CARATULAS.CAR_DETALLE"}},
            {"the copy's title",
             Clase::Texto,
             "COBRANZA A CUENTAS",
             [](R& r) { r.cabecera.lst[8] = "RECIBO"; },
             {"LST_CARATULAS.CAR_TITULO"}},
            {"the manual point of sale",
             Clase::Codigo,
             "17",
             [](R& r) { r.auditoria.puntoVentaManual = 18; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the manual number",
             Clase::Codigo,
             "4501",
             [](R& r) { r.auditoria.numeroManual = 4502; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the credit note's amount",
             Clase::Importe,
             "1010.15",
             [=](R& r) { credito(r).monto = "1015.20"; },
             {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IECARATULASIMPDET.IMD_BRUTOMONEDA",
              "IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA",
              "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO",
              "LST_CARATULASIMPDET.IMD_BRUTOLOCAL", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
            {"the credit note's detail",
             Clase::Texto,
             "Flete",
             [=](R& r) { credito(r).detalle = "Fletes"; },
             {"IECARATULASIMPDET.IMD_REFERENCIA", "IECTASCTES.DEU_DETALLE",
              "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the credit note's due date",
             Clase::Fecha,
             "2024-12-20",
             [=](R& r) { credito(r).vencimiento = "22/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the debit note's amount",
             Clase::Importe,
             "1020.25",
             [=](R& r) { debito(r).monto = "1025.30"; },
             {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IECARATULASIMPDET.IMD_BRUTOMONEDA",
              "IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA",
              "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO",
              "LST_CARATULASIMPDET.IMD_BRUTOLOCAL", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
            {"the debit note's detail",
             Clase::Texto,
             "Intereses",
             [=](R& r) { debito(r).detalle = "Interes"; },
             {"IECARATULASIMPDET.IMD_REFERENCIA", "IECTASCTES.DEU_DETALLE",
              "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the debit note's due date",
             Clase::Fecha,
             "2024-12-21",
             [=](R& r) { debito(r).vencimiento = "23/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            // The note's amount on the entry: the credit's side is the smaller one, so the entry writer
            // puts the difference back on its first line in pesos and only its amount in currency moves.
            {"the entry's credit note",
             Clase::Importe,
             "1030.35",
             [](R& r) { r.asiento->registros.dcCtaCte[0].monto = tesoreriatest::pesos("1035.40"); },
             {"IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's debit note",
             Clase::Importe,
             "1040.45",
             [](R& r) { r.asiento->registros.dcCtaCte[1].monto = tesoreriatest::pesos("1045.50"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's title",
             Clase::Texto,
             "RECIBO A CUENTAS",
             [](R& r) { r.asiento->referencia.titulo = "RECIBO"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the entry's name",
             Clase::Texto,
             "Cuenta 1",
             [](R& r) { r.asiento->referencia.nombre = "Cuenta uno"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the entry's reference",
             Clase::Texto,
             "Cobranza de prueba",
             [](R& r) { r.asiento->referencia.referencia = "Cobranza"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the entry's manual point of sale",
             Clase::Codigo,
             "27",
             [](R& r) { r.asiento->referencia.puntoVentaManual = 28; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the entry's manual number",
             Clase::Codigo,
             "4601",
             [](R& r) { r.asiento->referencia.numeroManual = 4602; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
