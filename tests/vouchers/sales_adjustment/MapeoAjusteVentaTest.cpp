// Each field of a new sales adjustment note's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a credit note in dollars at 4.25 to account 3-125 on a pre-numbered book, one
// instalment and the VAT perception, no journal entry (the entry's fields are the entry tests'), each
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed.
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

namespace {

using namespace retenciones;
namespace sa = vouchers::sales_adjustment;
using A = sa::AjusteVentaAGrabar;
using prueba::Clase;

class MapeoAjusteVenta : public Retenciones {
  protected:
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
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        prueba::uen(*admin, 3, "NORTE");
        prueba::cuenta(*admin, 3, 125, "30712345671");
    }
    db::Connection& grabar(const A& a) {
        empresaNueva();
        sa::NumerosAjusteVenta n;
        if (!sa::GrabarAjusteVenta(s(), a, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoAjusteVenta);

A registro() {
    A a;
    a.modo = "A";
    a.clave = {"TA", "NCRE", "A", 1, 17, 3, 125, db::DateTime::date(2024, 3, 6)};
    a.denominacion = "Nota de Credito";
    a.nombre = "Agro Norte SA";
    a.puntoVenta = "0001";
    a.documentoMostrado = "30-71234567-1";
    a.cuenta.calle = Value("Ruta 8");
    a.cuenta.numero = Value("1250");
    a.cuenta.bloque = Value("B2");
    a.cuenta.piso = Value("P3");
    a.cuenta.depto = Value("DC");
    a.cuenta.dniCuit = Value("30712345671");
    a.cuenta.situacionIva = Value(std::int16_t{5});
    a.cuenta.razonSocial = Value("Agro Norte Sociedad Anonima");
    a.cuenta.postalCodigo = Value(std::int16_t{2710});
    a.cuenta.postalOficial = Value("B2710");
    a.cuenta.postalDescripcion = Value("Pergamino");
    a.subtotal = "2100.10";
    a.iva = "1200.30";
    a.acrecIva = "1300.40";
    a.percIva = "1400.50";
    a.percIibb = "0";
    a.total = "6001.30";
    a.minimoPercepcionIva = 1100.35;
    a.agrupacion = 9;
    a.moneda = 2;
    a.cotizacion = "4.25";
    a.observaciones = "Bonificacion";
    a.afectacion = "H";
    a.prenumerado = true;
    a.importeIva = 1210.45;
    a.codigoTasaIva = 6;
    a.tasaPercepcionIva = 3.5;
    a.plan.Cargado = true;
    a.plan.Descripcion = "Ajuste venta";
    a.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1412.07"), *db::Currency::parse("6001.30")}};
    return a;
}

TEST_P(MapeoAjusteVenta, EachFieldOfANewNoteFeedsItsColumns) {
    prueba::VerificarMapeo<A>(
        registro(),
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
            {"the name",
             Clase::Texto,
             "Agro Norte SA",
             [](A& a) { a.nombre = "Agro Norte SRL"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_RAZONSOCIALMAE"}},
            // No accounting document: the entry's fields reach nothing.
            {"the point of sale's text", Clase::Codigo, "0001", [](A& a) { a.puntoVenta = "0011"; }, {}},
            {"the entry's taxpayer document",
             Clase::Codigo,
             "30-71234567-1",
             [](A& a) { a.documentoMostrado = "30-71234567-9"; },
             {}},
            {"the street",
             Clase::Texto,
             "Ruta 8",
             [](A& a) { a.cuenta.calle = Value("Ruta 9"); },
             {"FACTURAVENTACABEZA.FVE_CALLEMAE", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the street number",
             Clase::Codigo,
             "1250",
             [](A& a) { a.cuenta.numero = Value("1260"); },
             {"FACTURAVENTACABEZA.FVE_NUMEROMAE", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the block",
             Clase::Texto,
             "B2",
             [](A& a) { a.cuenta.bloque = Value("B4"); },
             {"FACTURAVENTACABEZA.FVE_BLOQUEMAE", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the floor",
             Clase::Texto,
             "P3",
             [](A& a) { a.cuenta.piso = Value("P5"); },
             {"FACTURAVENTACABEZA.FVE_PISOMAE", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the flat",
             Clase::Texto,
             "DC",
             [](A& a) { a.cuenta.depto = Value("DE"); },
             {"FACTURAVENTACABEZA.FVE_DEPTOMAE", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the tax id",
             Clase::Codigo,
             "30712345671",
             [](A& a) { a.cuenta.dniCuit = Value("30712345689"); },
             {"FACTURAVENTACABEZA.FVE_DNICUITMAE", "IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
            {"the VAT condition",
             Clase::Codigo,
             "5",
             [](A& a) { a.cuenta.situacionIva = Value(std::int16_t{15}); },
             {"FACTURAVENTACABEZA.FVE_SITUACIONIVAMAE"}},
            {"the company name",
             Clase::Texto,
             "Agro Norte Sociedad Anonima",
             [](A& a) { a.cuenta.razonSocial = Value("Agro Norte SA 2"); },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
            {"the postal code's code",
             Clase::Codigo,
             "2710",
             [](A& a) { a.cuenta.postalCodigo = Value(std::int16_t{2711}); },
             {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL"}},
            {"the postal code's official code",
             Clase::Codigo,
             "B2710",
             [](A& a) { a.cuenta.postalOficial = Value("B2711"); },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the postal code's town",
             Clase::Texto,
             "Pergamino",
             [](A& a) { a.cuenta.postalDescripcion = Value("Colon"); },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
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
                 a.plan.Cuotas[0] = {"05/04/2024", *db::Currency::parse("1415.07"),
                                     *db::Currency::parse("6014.05")};
             },
             {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the VAT perception's minimum",
             Clase::Importe,
             "1100.35",
             [](A& a) { a.minimoPercepcionIva = 1110.45; },
             {"IETIPOSENTRETEN.PRR_MINIMONOIMPONIBLE"}},
            {"the grouping",
             Clase::Codigo,
             "9",
             [](A& a) { a.agrupacion = 7; },
             {"FACTURAVENTACABEZA.FVE_CODIGOAGP", "IECTASCTES.DEU_AGRUPACION"}},
            {"the currency",
             Clase::Codigo,
             "2",
             [](A& a) { a.moneda = 1; },
             {"FACTURAVENTACABEZA.FVE_MONEDA", "IECTASCTES.DEU_MONEDA"}},
            // The instalment in currency follows the rate.
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](A& a) {
                 a.cotizacion = "3.75";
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
            // The last computation's VAT and the rate's code are the entry's: they reach nothing here.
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
        },
        [&](const A& a) -> db::Connection& { return grabar(a); });
}

}  // namespace
