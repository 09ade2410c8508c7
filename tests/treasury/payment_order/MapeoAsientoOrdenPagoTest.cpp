// Each field of a new payment order's journal entry traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the order of MapeoOrdenPago.h posting its entry through the accounting document
// "ORDPA" of the branch 1: the cash paid from the cash desk 73, a withholding applied and the advance left
// open on its grouping's account, balanced, each on its model key. Through it the document kit's entry
// of a carátula (the values, the withholding and the advance lines, the header's reference and entity)
// and the journal-entry engine that writes it.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;

// A ledger account of its own for each branch and use.
std::string Cuenta(std::int16_t sucursal, int uso) {
    std::string c = std::to_string(sucursal * 10000 + uso);
    return std::string(35 - c.size(), '0') + c;
}
const char* const kAgrupacion97 = "00030000000000000000000000000000097";
const char* const kAgrupacion98 = "00030000000000000000000000000000098";

class MapeoAsientoOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        // The document's model on the branches 1 and 2, each of its own accounts.
        for (std::int16_t sucursal : {std::int16_t{1}, std::int16_t{2}}) {
            prueba::fila(*admin, "IECTBDOCCONTABLES",
                         {{"CTD_SUCURSAL", sucursal},
                          {"CTD_DOCCONTABLE", "ORDPA"},
                          {"CTD_DENOMINACION", "Ordenes de Pago"},
                          {"CTD_SUBDIARIO", std::int16_t{1}},
                          {"CTD_RESUMECUENTAS", std::int16_t{0}}});
            std::int16_t secuencia = 0;
            for (auto [columna, clave, cuenta] : {std::tuple{"H", "VALORES", std::string()},
                                                  std::tuple{"H", "RETENCION_B4396", Cuenta(sucursal, 1)},
                                                  std::tuple{"H", "RETENCION_G2784", Cuenta(sucursal, 2)},
                                                  std::tuple{"D", "CUENTA_CORRIENTE", std::string()}})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, "
                    "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
                    "VALUES (?, 'ORDPA', ?, ?, ?, 0, -1, 0, ?)",
                    {Value(sucursal), Value(columna), Value(++secuencia), Value(clave), Value(cuenta)});
            // The cash accounts of the desks 73 and 74 in pesos (1) and dollars (2).
            for (std::int32_t caja : {73, 74})
                for (std::int16_t moneda : {std::int16_t{1}, std::int16_t{2}})
                    prueba::fila(*admin, "IECAJASCTAS",
                                 {{"CAC_SUCURSAL", sucursal},
                                  {"CAC_CAJA", caja},
                                  {"CAC_MONEDA", moneda},
                                  {"CAC_CLAVE", "CAJA_EFECTIVO"},
                                  {"CAC_CUENTAFISICA", Cuenta(sucursal, caja * 10 + moneda)}});
        }
        admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_IMPUTACION) VALUES (97, ?), (98, ?)",
                       {Value(kAgrupacion97), Value(kAgrupacion98)});
    }
};
ORV_ON_BOTH_ENGINES(MapeoAsientoOrdenPago);

R RegistroAsiento() {
    R o = Registro();
    po::AsientoOrdenPago a;
    documents::AsientoCaratula& k = a.asiento;
    k.sucursal = 1;
    k.fecha = db::DateTime::date(2024, 12, 3);
    k.codigo = {1, "OP", "PR", "ORDPA", 18, "85"};
    k.codigoEntidad = "000010000001004";
    k.moneda = 5;
    k.cambio = importe("4.15");
    k.caja = 73;
    k.egreso = true;
    documents::ValorAsiento v;
    v.fila = 3;
    v.clase = 1;
    v.moneda = 2;
    v.totalMoneda = importe("1020.15");
    v.cambio = importe("2.94");
    v.totalLocal = importe("3000.45");
    k.valores = {v};
    k.retenciones = {{"B4396", importe("1050.35")}};
    k.anticipo = importe("4050.80");
    k.agrupacion = 97;
    a.titulo = "PAGO A CUENTAS";
    a.detalle = "Transportes del Litoral S.A. Pago de fletes";
    o.asiento = a;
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
