// Each filter bound of the pending exchange differences' listing (List_DiferenciaCotizacionPendiente)
// traced to the differences at it, on both engines (LimitesLectura.h): UENs 7 to 12, dated from 10/03 to
// 20/03/2024 (by their carátula's date, else their voucher's), sales (debit instalments), still without
// their note. Each difference of its own instalment of UEN 8, dated 15/03/2024, unless its name says
// otherwise; each named by its instalment's detail.
#include "tests/accounts/listings/LimitesListados.h"

#include <optional>

namespace {

using namespace limitestest;

// Stores exchange differences around each bound of the listing and checks which ones enter or
// leave as a single filter value changes. Each difference is built on an instalment written first
// through cuentaPropia, whose key fields it repeats, and may get a carátula with a date of its
// own. The listing gives back voucher numbers, not names, so the test's lambda looks up the detail
// of the instalment with that number. That works while each instalment of the test has a number of
// its own.
class LimitesDiferenciaCotizacion : public LimitesListados {
  protected:
    // The instalment and its difference; `caratula` gives the difference a carátula of that date.
    void diferencia(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {},
                    const std::string& despues = "", std::optional<db::DateTime> caratula = std::nullopt) {
        Movimiento m;
        // The order in the callback matters: the default date goes in first so that cambio can
        // replace it, and the copy is taken last. Copied earlier, m would miss the change, and the
        // difference for "UEN 7" would be stored under another UEN than its instalment.
        cuentaPropia(nombre, [&](Movimiento& x) {
            x.fechaCbte = dia(15, 3, 2024);
            if (cambio) cambio(x);
            m = x;
        });
        std::int32_t numeroCaratula = 0;
        // The voucher's number serves as the carátula's number too, in branch 1. Without a date no
        // carátula is written, and the difference carries branch 0 and number 0.
        if (caratula) {
            numeroCaratula = m.numero;
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", Value(std::int16_t{1})},
                          {"CAR_CARATULA", Value(numeroCaratula)},
                          {"CAR_FECHAMOVIMIENTO", Value(*caratula)}});
        }
        admin->execute(
            "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_CODIGOCTACTE, "
            "DDC_TIPOCONCTACTE, DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, "
            "DDC_FECHACBANTE, DDC_CUOTA, DDC_NUMERODC, DDC_SUCURSAL, DDC_CARATULA, DDC_AFECTACION, "
            "DDC_IMPORTEFINAL) VALUES (1, ?, ?, 100, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)",
            {Value(m.uen), Value(m.cuenta), Value(m.tipo), Value(m.codigo), Value(m.letra),
             Value(m.puntoVenta), Value(m.numero), Value(m.fechaCbte), Value(m.cuota),
             Value(static_cast<std::int16_t>(caratula ? 1 : 0)), Value(numeroCaratula), Value(m.afectacion),
             Value(*db::Currency::parse("1234.56"))});
        // despues is the text of a SET clause, such as "DDC_CANCELADA = 1", applied after the
        // insert to the row with this voucher number.
        if (!despues.empty())
            admin->execute("UPDATE IECTASCTESDC SET " + despues + " WHERE DDC_NUMEROCBANTE = ?",
                           {Value(m.numero)});
    }
};
ORV_ON_BOTH_ENGINES(LimitesDiferenciaCotizacion);

TEST_P(LimitesDiferenciaCotizacion, EachBoundOfThePendingDifferencesMovesTheDifferencesAtIt) {
    struct Filtro {
        std::int32_t uenDesde = 7, uenHasta = 12;
        std::string desde = "20240310", hasta = "20240320";
        std::int32_t operacion = 1;
    };
    for (std::int16_t u : {6, 7, 12, 13})
        diferencia("UEN " + std::to_string(u), [u](Movimiento& m) { m.uen = u; });
    // The zero in front of a single digit makes 9 read "dated 09/03", as the expected lists spell
    // it.
    for (int d : {9, 10, 20, 21})
        diferencia("dated " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
                   [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
    // The carátula's date decides: one inside the period of a voucher dated outside it, and the other way.
    diferencia(
        "carátula 10/03", [](Movimiento& m) { m.fechaCbte = dia(5, 3, 2024); }, "", dia(10, 3, 2024));
    // Its voucher keeps the default 15/03, inside the period, yet it must stay out until the last
    // day moves to 21/03.
    diferencia("carátula 21/03", {}, "", dia(21, 3, 2024));
    diferencia("purchase", [](Movimiento& m) { m.afectacion = "H"; });
    // This one and the next differ from a listed difference in one column each, and stand in no
    // expected list: no filter tried here may bring them in.
    diferencia("cancelled", {}, "DDC_CANCELADA = 1");
    diferencia("noted", {}, "DDC_APL_NUMEROCBANTE = 77");

    // The voucher of "carátula 10/03" is dated 05/03, so it belongs here by its carátula alone,
    // and leaves together with "dated 10/03" when the first day becomes 11/03.
    const std::vector<std::string> dentro = {"UEN 7", "UEN 12", "dated 10/03", "dated 20/03",
                                             "carátula 10/03"};
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        prueba::Unir<Filtro>(
            {prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7, &Filtro::uenHasta, 12, "UEN "),
             {{"the first day",
               Clase::Fecha,
               "2024-03-10",
               "a day later",
               [](Filtro& f) { f.desde = "20240311"; },
               {},
               {"dated 10/03", "carátula 10/03"}},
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
               {"dated 21/03", "carátula 21/03"},
               {}},
              {"the side",
               Clase::Opcion,
               "sales",
               "purchases",
               [](Filtro& f) { f.operacion = 2; },
               {"purchase"},
               dentro}}}),
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            // The days travel as yyyymmdd text. The fixed 1 between the last day and the side is
            // the same in all cases, so nothing here tests it.
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_DiferenciaCotizacionPendiente",
                                         {Value(f.uenDesde), Value(f.uenHasta), Value(f.desde),
                                          Value(f.hasta), Value(std::int32_t{1}), Value(f.operacion)})
                                   .firstResult();
            // The instalment's detail, through its number.
            for (; !rs.eof(); rs.moveNext())
                filas.push_back(admin
                                    ->scalar("SELECT DEU_DETALLE FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ?",
                                             {rs["DDC_NUMEROCBANTE"]})
                                    .toText());
            return filas;
        });
}

}  // namespace
