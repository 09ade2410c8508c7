// The sales adjustment note's field tables (MapeoGrabacion.h): the withholding company with the note's
// code, book and account, and the new credit note whose values of one kind all differ.
#pragma once

#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/MapeoCuentaComprobante.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

#include <optional>
#include <stdexcept>

namespace mapeoajusteventa {

using namespace retenciones;
namespace sa = vouchers::sales_adjustment;
using A = sa::AjusteVentaAGrabar;

// Adds to the withholding fixture what a sales adjustment note needs before it can be saved, and
// turns one record into a saved note through `grabar`. The field tables below start from
// `registro()`, so the rows seeded here and the key in that record have to agree: book TA, point
// of sale 1, letter A or B, account 125 of UEN 3.
class MapeoAjusteVenta : public Retenciones {
  protected:
    // The base set-up runs first because the rows below go in through `admin`. A skip raised
    // inside it returns only from that function, so it has to be tested again here. The two
    // letters' books stand at 41 and 71, so a note moved from A to B shows in the number columns
    // as well as in the letter. The last generation, 20 February, is earlier than the note's date,
    // so saving moves it too.
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        for (auto [letra, siguiente] : {std::pair{"A", 41}, std::pair{"B", 71}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value("TA")},
                          {"TCO_SUCURSAL", Value(i16(1))},
                          {"TCO_LETRA", Value(letra)},
                          {"TCO_NUMEROINICIO", Value(siguiente)},
                          {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        // Both counters stand at 500, well apart from the books' 41 and 71, so a number drawn from
        // a counter cannot pass for a voucher number.
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        // The session works in UEN 1 while the note's account belongs to UEN 3. A column filled
        // from the wrong one of the two therefore shows a different value.
        s().GLO_CodigoUEN = 1;
        prueba::uen(*admin, 3, "NORTE");
        // The same UEN and account as in the key of `registro()`; changing one without the other
        // leaves the note pointing at an account not seeded here.
        prueba::cuenta(*admin, 3, 125, "30712345671");
    }
    // Saved on the fixture's working day, or on `dia` where a row changes it.
    db::Connection& grabar(const A& a, const std::optional<db::DateTime>& dia = std::nullopt) {
        empresaNueva();
        // The day is set on the session because the save receives only the session, the record and
        // the numbers. Without `dia` the session's date is left as it stands.
        if (dia) s().GLO_FechaResto = *dia;
        sa::NumerosAjusteVenta n;
        // A refused save returns false and is turned into an exception, so the test ends there
        // instead of comparing tables that never received the note. The numbers given back in `n`
        // are dropped.
        if (!sa::GrabarAjusteVenta(s(), a, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};

// Builds a fresh record on each call, so a caller may alter its copy, as the deletion and
// on-behalf tests do, without touching the others.
inline A registro() {
    A a;
    // Runs before the assignments below, so those win. Fields the tables use but this function
    // does not set, such as `cuenta.regProductores`, come from here.
    mapeocuentacomprobante::Llenar(a);
    a.modo = "A";
    // In order: type, code, letter, point of sale, number, the account's UEN, the account and the
    // date. The 17 is not the number stored: with the book at 41 the note becomes 42.
    a.clave = {"TA", "NCRE", "A", 1, 17, 3, 125, db::DateTime::date(2024, 3, 6)};
    a.denominacion = "Nota de Credito";
    a.puntoVenta = "0001";
    // The amounts are all different, so each can be recognised in the column it reaches, and they
    // still add up: 2100.10 + 1200.30 + 1300.40 + 1400.50 = 6001.30, the total.
    a.subtotal = "2100.10";
    a.iva = "1200.30";
    a.acrecIva = "1300.40";
    a.percIva = "1400.50";
    a.percIibb = "0";
    a.total = "6001.30";
    a.cotizacion = "4.25";
    a.observaciones = "Bonificacion";
    a.afectacion = "H";
    a.prenumerado = true;
    // Differs from the 1200.30 in `iva`, so the two VAT figures cannot be confused.
    a.importeIva = 1210.45;
    a.codigoTasaIva = 6;
    a.tasaPercepcionIva = 3.5;
    a.plan.Cargado = true;
    a.plan.Descripcion = "Ajuste venta";
    // One instalment covers the whole total. The date is day first, 5 April; the first amount is
    // in currency and the second is local: 6001.30 / 4.25 = 1412.07 after rounding. Changing the
    // total or the rate means working this out again.
    a.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1412.07"), *db::Currency::parse("6001.30")}};
    return a;
}

// What each field of registro() feeds when the note is saved without a journal entry; the entry's
// tables add what the same fields reach there.
inline std::vector<prueba::CampoGrabado<A>> FilasAlta() {
    using prueba::Clase;
    // Each row gives a label, the kind of value, the value `registro()` holds, a change to that
    // field and the columns the change must reach; an empty list says it reaches none. The third
    // item repeats the record's value, with dates written year first, so both are edited together.
    return mapeocuentacomprobante::Con<A>(
        "FACTURAVENTACABEZA.FVE_",
        {
            {"the code",
             Clase::Codigo,
             "NCRE",
             [](A& a) { a.clave.Codigo = "NCRX"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOCOMPROBANTE",
              "IECTASCTES.DEU_CONCEPTOCTACTE", "IECTASCTESIM.DIM_CONCEPTOCTACTE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](A& a) { a.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_LETRACOMPROBANTE",
              "FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTES.DEU_NUMEROCBANTE", "IECTASCTESIM.DIM_LETRACBANTE", "IECTASCTESIM.DIM_NUMEROCBANTE",
              "IETCOMPROBSUC.TCO_NUMEROINICIO", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETIPOSENTRETEN.PRR_CARATULA", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            // A pre-numbered book gives the number: the one typed reaches nothing.
            {"the number typed (the book draws it)",
             Clase::Codigo,
             "17",
             [](A& a) { a.clave.Numero = 18; },
             {}},
            {"the account's UEN",
             Clase::Codigo,
             "3",
             [](A& a) { a.clave.UenCuenta = 13; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOUENCTA", "IECTASCTES.DEU_CODIGOUEN",
              "IECTASCTESIM.DIM_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN"}},
            {"the account",
             Clase::Codigo,
             "125",
             [](A& a) { a.clave.CodigoCuenta = 135; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_CODIGOMAE", "IECTASCTES.DEU_CODIGOMAE",
              "IECTASCTESIM.DIM_CODIGOMAE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](A& a) { a.clave.Fecha = db::DateTime::date(2024, 3, 8); },
             {"FACTURAVENTACABEZA.FVE_FECHA", "IECTASCTES.DEU_FECHACBANTE", "IECTASCTESIM.DIM_FECHACBANTE",
              "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_FECHACERTIFICADO", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the voucher's name",
             Clase::Texto,
             "Nota de Credito",
             [](A& a) { a.denominacion = "Nota de Credito A"; },
             {"AUDITORIA.AUD_TABLA"}},
            // Without an accounting document the entry's fields reach nothing.
            {"the point of sale's text", Clase::Codigo, "0001", [](A& a) { a.puntoVenta = "0011"; }, {}},
            // The header takes the producers' register and the income-tax concept after the address (the
            // concept where an invoice sends its way of payment, so into the income-tax kind too).
            {"the producers' register",
             Clase::Codigo,
             "RP123",
             [](A& a) { a.cuenta.regProductores = Value("RP124"); },
             {"FACTURAVENTACABEZA.FVE_REGPRODUCTORESMAE"}},
            {"the income-tax concept",
             Clase::Codigo,
             "19",
             [](A& a) { a.cuenta.conceptoGcias = Value(std::int16_t{29}); },
             {"FACTURAVENTACABEZA.FVE_CONCEPTOGCIASMAE", "FACTURAVENTACABEZA.FVE_TIPORETGCIAS"}},
            {"the subtotal",
             Clase::Importe,
             "2100.10",
             [](A& a) { a.subtotal = "2110.15"; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETIPOSENTRETEN.PRR_BASERETENCION"}},
            {"the VAT",
             Clase::Importe,
             "1200.30",
             [](A& a) { a.iva = "1220.35"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEIVA"}},
            {"the VAT surcharge",
             Clase::Importe,
             "1300.40",
             [](A& a) { a.acrecIva = "1330.45"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEACRIVA"}},
            {"the VAT perception",
             Clase::Importe,
             "1400.50",
             [](A& a) { a.percIva = "1440.55"; },
             {"FACTURAVENTACABEZA.FVE_IMPORTEPERIVA", "IECTASCTESIM.DIM_IMPORTE",
              "IECTASCTESIM.DIM_TOTALIMPUESTO", "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            // The instalments add up to the total: the instalment follows it, in both currencies.
            {"the total",
             Clase::Importe,
             "6001.30",
             [](A& a) {
                 a.total = "6014.05";
                 // 6014.05 / 4.25 = 1415.07. The date stays the same, so the due date column does
                 // not move with the total.
                 a.plan.Cuotas[0] = {"05/04/2024", *db::Currency::parse("1415.07"),
                                     *db::Currency::parse("6014.05")};
             },
             {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA"}},
            // The instalment in currency follows the rate.
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](A& a) {
                 a.cotizacion = "3.75";
                 // 6001.30 / 3.75 = 1600.35. The local amount is left alone, which is why
                 // `DEU_IMPORTELOCAL` is absent from the columns below.
                 a.plan.Cuotas[0].ImporteMoneda = *db::Currency::parse("1600.35");
             },
             {"FACTURAVENTACABEZA.FVE_CAMBIO", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IECTASCTESIM.DIM_BASEIMPONIBLE"}},
            {"the observations",
             Clase::Texto,
             "Bonificacion",
             [](A& a) { a.observaciones = "Bonificacion especial"; },
             {"FACTURAVENTACABEZA.FVE_OBSERVACIONES"}},
            {"the side",
             Clase::Opcion,
             "H",
             [](A& a) { a.afectacion = "D"; },
             {"IECTASCTES.DEU_AFECTACION", "IETIPOSENTRETEN.PRR_CODCOMRETENCION"}},
            // The last computation's VAT and the rate's code are the entry's: without one they reach nothing.
            {"the VAT of the last computation",
             Clase::Importe,
             "1210.45",
             [](A& a) { a.importeIva = 1220.55; },
             {}},
            {"the VAT rate's code", Clase::Codigo, "6", [](A& a) { a.codigoTasaIva = 4; }, {}},
            {"the VAT perception's rate",
             Clase::Cambio,
             "3.5",
             [](A& a) { a.tasaPercepcionIva = 4.5; },
             {"IECTASCTESIM.DIM_TASA", "IETIPOSENTRETEN.PRR_TASA"}},
            {"the QR image", Clase::Opcion, "0", [](A& a) { a.conQR = true; }, {"FACTURAVENTAQR.*"}},
            {"the instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](A& a) { a.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the instalments' description",
             Clase::Texto,
             "Ajuste venta",
             [](A& a) { a.plan.Descripcion = "Ajuste de venta"; },
             {"IECTASCTES.DEU_DETALLE", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
        });
}

}  // namespace mapeoajusteventa
