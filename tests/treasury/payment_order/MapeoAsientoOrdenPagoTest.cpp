// Each field of a new payment order's journal entry traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order of MapeoOrdenPago.h posting its entry through the accounting document
// "ORDPA" of the branch 1: the cash paid from the cash desk 73, a withholding applied and the advance left
// open on its grouping's account, balanced, each on its model key. Through it the document kit's entry
// of a carátula (the values, the withholding and the advance lines, the header's reference and entity)
// and the journal-entry engine that writes it.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <vector>

namespace {

using namespace mapeoordenpago;

class MapeoAsientoOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        contabilidad();
    }
};
ORV_ON_BOTH_ENGINES(MapeoAsientoOrdenPago);

R RegistroAsiento() {
    R o = Registro();
    o.asiento = AsientoOrden();
    return o;
}

TEST_P(MapeoAsientoOrdenPago, EachFieldOfTheEntryFeedsItsColumns) {
    const auto asiento = [](R& r) -> documents::AsientoCaratula& { return r.asiento->asiento; };
    const auto valor = [asiento](R& r) -> documents::ValorAsiento& { return asiento(r).valores[0]; };
    const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";
    // An amount changed alone unbalances the entry: the engine carries the difference in pesos to the
    // first line of the other side, and the entry's total moves with it.
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // The branch's own model and cash accounts.
        {"the entry's branch",
         C::Codigo,
         "1",
         [asiento](R& r) { asiento(r).sucursal = 2; },
         {cabecera + "SUCURSAL", linea + "SUCURSAL", linea + "CUENTAFISICA"}},
        {"the entry's date",
         C::Fecha,
         "2024-12-03",
         [asiento](R& r) { asiento(r).fecha = db::DateTime::date(2024, 12, 5); },
         {cabecera + "FECHA"}},
        {"the code's entity type",
         C::Opcion,
         "1",
         [asiento](R& r) { asiento(r).codigo.tipoEntidad = 2; },
         {cabecera + "TIPOENTIDAD"}},
        {"the code's type",
         C::Codigo,
         "OP",
         [asiento](R& r) { asiento(r).codigo.tipo = "OX"; },
         {cabecera + "TIPOCONCTACTE"}},
        {"the code",
         C::Codigo,
         "PR",
         [asiento](R& r) { asiento(r).codigo.codigo = "PX"; },
         {cabecera + "CONCEPTOCTACTE"}},
        {"the code's movement class",
         C::Codigo,
         "18",
         [asiento](R& r) { asiento(r).codigo.claseMov = 19; },
         {cabecera + "CLASEMOV"}},
        // The code's current account gives the advance its account only when the grouping names none.
        {"the code's current account",
         C::Codigo,
         "85",
         [asiento](R& r) { asiento(r).codigo.codigoCtaCte = "86"; },
         {}},
        {"the entry's entity",
         C::Codigo,
         "000010000001004",
         [asiento](R& r) { asiento(r).codigoEntidad = "000010000001005"; },
         {cabecera + "CODIGOENTIDAD"}},
        // The company posts in pesos: every line at its amount in pesos and rate 1, whatever the order's
        // or the value's currency and rate (the value's currency still chooses the desk's account).
        {"the order's currency", C::Codigo, "5", [asiento](R& r) { asiento(r).moneda = 6; }, {}},
        {"the order's rate", C::Cambio, "4.15", [asiento](R& r) { asiento(r).cambio = importe("4.35"); }, {}},
        {"the cash desk",
         C::Codigo,
         "73",
         [asiento](R& r) { asiento(r).caja = 74; },
         {linea + "CUENTAFISICA"}},
        {"the value's row", C::Codigo, "3", [valor](R& r) { valor(r).fila = 4; }, {linea + "NROLINEA"}},
        {"the value's currency",
         C::Codigo,
         "2",
         [valor](R& r) { valor(r).moneda = 1; },
         {linea + "CUENTAFISICA"}},
        {"the value's amount in its currency",
         C::Importe,
         "1020.15",
         [valor](R& r) { valor(r).totalMoneda = importe("1030.25"); },
         {}},
        {"the value's rate", C::Cambio, "2.94", [valor](R& r) { valor(r).cambio = importe("2.96"); }, {}},
        {"the value's amount", C::Importe, "3000.45",
         [valor](R& r) { valor(r).totalLocal = importe("3020.65"); }, montos},
        {"the withholding's regime",
         C::Codigo,
         "B4396",
         [asiento](R& r) { asiento(r).retenciones[0].regimen = "G2784"; },
         {linea + "CLAVELOGICAMODELO", linea + "CUENTAFISICA"}},
        {"the withholding applied", C::Importe, "1050.35",
         [asiento](R& r) { asiento(r).retenciones[0].aplicada = importe("1060.45"); }, montos},
        {"the advance", C::Importe, "4050.80", [asiento](R& r) { asiento(r).anticipo = importe("4060.90"); },
         montos},
        {"the advance's grouping",
         C::Codigo,
         "97",
         [asiento](R& r) { asiento(r).agrupacion = 98; },
         {linea + "CUENTAFISICA"}},
        {"the reference's title",
         C::Texto,
         "PAGO A CUENTAS",
         [](R& r) { r.asiento->titulo = "PAGO A VARIOS"; },
         {cabecera + "REFERENCIA"}},
        {"the reference's detail",
         C::Texto,
         "Transportes del Litoral S.A. Pago de fletes",
         [](R& r) { r.asiento->detalle = "Transportes del Litoral S.A."; },
         {cabecera + "REFERENCIA"}},
    };
    prueba::VerificarMapeo<R>(RegistroAsiento(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
