// Each field of a new payment order's imputation by age traced to the columns it stores, on both
// engines (MapeoGrabacion.h): the order of MapeoOrdenPago.h whose D/C credit of 2,700.55 is spread by age
// over the open credits of the account 51-2051, paying the older invoice whole and part of the younger.
// Through it the document kit's imputation by age: the lines with their copy, the payments of the
// instalments and their paid state, what it applied, which the own movement adds to its own and the
// entry takes off the advance it leaves open, and the entry's lines of the invoices paid, read back from
// the lines written under the order's branch.
#include "tests/treasury/payment_order/MapeoOrdenPago.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mapeoordenpago;
using tesoreriatest::pesos;

class MapeoAntiguedadOrdenPago : public MapeoOrdenPago {
  protected:
    void SetUp() override {
        MapeoOrdenPago::SetUp();
        if (IsSkipped()) return;
        contabilidad();
        // The suppliers' current account 3 on a ledger account of its own: the entry's lines of the
        // invoices paid by age.
        prueba::fila(*admin, "IECTACTECODIGOS",
                     {{"CCC_TIPOENTIDAD", std::int16_t{1}},
                      {"CCC_CODIGOCTACTE", std::int32_t{3}},
                      {"CCC_CUENTAFISICA", Cuenta(1, 3)}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', '01', "
            "'Factura de Compra')");
        // The invoices FC A 5-701 of 1 August (1,500.35) and 5-702 of 1 September (2,200.45) in pesos.
        for (auto [numero, mes, importe] : {std::tuple{701, 8, "1500.35"}, std::tuple{702, 9, "2200.45"}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{51}},
                          {"DEU_CODIGOMAE", std::int32_t{2051}},
                          {"DEU_CODIGOCTACTE", std::int32_t{3}},
                          {"DEU_TIPOCONCTACTE", "FC"},
                          {"DEU_CONCEPTOCTACTE", "01"},
                          {"DEU_LETRACBANTE", "A"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{5}},
                          {"DEU_NUMEROCBANTE", std::int32_t{numero}},
                          {"DEU_FECHACBANTE", db::DateTime::date(2024, mes, 1)},
                          {"DEU_CUOTA", std::int16_t{1}},
                          {"DEU_FECHADEUDA", db::DateTime::date(2024, mes, 20)},
                          {"DEU_AFECTACION", "H"},
                          {"DEU_MONEDA", std::int16_t{1}},
                          {"DEU_CAMBIO", pesos("1")},
                          {"DEU_IMPORTEMONEDA", pesos(importe)},
                          {"DEU_IMPORTELOCAL", pesos(importe)}});
    }
};
ORV_ON_BOTH_ENGINES(MapeoAntiguedadOrdenPago);

R RegistroAntiguedad() {
    R o = Registro();
    documents::DocumentoAntiguedad& d = o.ctasCtes.antiguedad;
    d.documento = {3, 0, "09/12/2024", "D"};
    // The lines under the order's branch, as the form gives them: where the entry reads them back.
    d.uenLineas = Value("1");
    d.uenCuenta = 51;
    d.codigoCuenta = 2051;
    d.moneda = 2;
    d.cambio = importe("4.25");
    d.fechaCotizacion = "20241210";
    d.aplicaMonedas = 0;
    d.anticipo = importe("2700.55");
    d.porAntiguedad = true;
    d.afectacionDeudas = "H";
    d.afectacionAnticipo = "H";
    // The entry's advance line is what the imputation left open; its lines by age those it wrote.
    o.asiento = AsientoOrden();
    o.asiento->asiento.antiguedad = true;
    return o;
}

TEST_P(MapeoAntiguedadOrdenPago, EachFieldOfTheImputationByAgeFeedsItsColumns) {
    const auto d = [](R& r) -> documents::DocumentoAntiguedad& { return r.ctasCtes.antiguedad; };
    // A field that leaves no debt to pay: no lines and no payments; the listing copy lists the advance
    // whole on its side instead, the own movement's pieces apply nothing of it and the entry's advance
    // line, in the order's currency, takes all of it.
    std::vector<std::string> nada = {"IECARATULASIMPDET.*",
                                     "LST_CARATULASIMPDET.*",
                                     "IECTASCTESPG.*",
                                     "IECTASCTES.*",
                                     "IECTASCTES.DEU_CAMBIO",
                                     "IECTASCTES.DEU_CANCELADA",
                                     "IECTASCTES.DEU_DIFCAMBIO",
                                     "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
                                     "IECTASCTES.DEU_IMPORTEMONEDA",
                                     "IECTASCTES.DEU_IMPORTEPAGADO",
                                     "IECTASCTES.DEU_MONEDA",
                                     "IECTASCTES.TRA_OPERACION",
                                     "IECTBASIENTODET.ASD_TOTALMONEDA"};
    // The entry's lines of the invoices paid by age, which it reads back under the order's branch.
    const std::vector<std::string> asiento = {"IECTBASIENTODET.*",
                                              "IECTBASIENTODET.ASD_CLAVELOGICAMODELO",
                                              "IECTBASIENTODET.ASD_COLUMNA",
                                              "IECTBASIENTODET.ASD_CUENTAFISICA",
                                              "IECTBASIENTODET.ASD_NROLINEA",
                                              "IECTBASIENTODET.ASD_TOTAL"};
    nada = Con(nada, asiento);
    for (const char* c : {"BRUTOLOCAL", "BRUTOMONEDA", "CLAVEMOVIMIENTO", "CODIGOCTACTE", "CODIGOENTIDAD",
                          "CONCEPTOCTACTE", "DENOMINACION", "DEUDALOCAL", "DEUDAMONEDA", "DIVISMOVIMIENTO",
                          "FECHAMOVIMIENTO", "GRUPOLINEA", "MONTODRR", "MONTODRRMONEDA", "NETOLOCAL",
                          "NETOMONEDA", "REFERENCIA", "TIPOCONCTACTE", "TIPOENTIDAD"})
        nada.push_back(std::string("LST_CARATULASIMPDET.IMD_") + c);
    using C = Clase;
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the paying branch",
         C::Codigo,
         "3",
         [d](R& r) { d(r).documento.sucursal = 2; },
         {"IECTASCTESPG.PAG_SUCURSAL"}},
        {"the payment's date",
         C::Fecha,
         "2024-12-09",
         [d](R& r) { d(r).documento.fecha = "10/12/2024"; },
         {"IECTASCTESPG.PAG_FECHAPAGO"}},
        // The order's side decides which of the own movement's pieces the payments cover.
        {"the order's side",
         C::Opcion,
         "D",
         [d](R& r) { d(r).documento.afectacion = "H"; },
         {"IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
          "IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO",
          "IECTASCTES.DEU_MONEDA"}},
        // Under another UEN than the order's branch (the form gives both from one box) the entry finds no
        // lines by age to post.
        {"the lines' UEN", C::Codigo, "1", [d](R& r) { d(r).uenLineas = Value("29"); },
         Con(Con(Lineas({"SUCURSAL"}), asiento), {"IECTBASIENTODET.ASD_TOTALMONEDA"})},
        {"the account's UEN", C::Codigo, "51", [d](R& r) { d(r).uenCuenta = 52; }, nada},
        {"the account", C::Codigo, "2051", [d](R& r) { d(r).codigoCuenta = 2052; }, nada},
        // Debts in pesos are paid in pesos: the order's currency, rate and valuation date, and a foreign
        // debt's own rate, value none of them.
        {"the order's currency", C::Codigo, "2", [d](R& r) { d(r).moneda = 6; }, {}},
        {"the order's rate", C::Cambio, "4.25", [d](R& r) { d(r).cambio = importe("4.35"); }, {}},
        {"the valuation date", C::Fecha, "2024-12-10", [d](R& r) { d(r).fechaCotizacion = "20241211"; }, {}},
        {"the debt's own rate", C::Opcion, "0", [d](R& r) { d(r).cambioPropioDeuda = true; }, {}},
        // Only debts in the order's currency: none.
        {"the currencies it applies", C::Opcion, "0", [d](R& r) { d(r).aplicaMonedas = 1; }, nada},
        // More advance pays more of the younger invoice.
        {"the advance", C::Importe, "2700.55", [d](R& r) { d(r).anticipo = importe("2710.65"); },
         Con(Lineas({"BRUTOLOCAL", "BRUTOMONEDA", "NETOLOCAL", "NETOMONEDA"}),
             {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_IMPORTELOCAL",
              "IECTASCTESPG.PAG_IMPORTEMONEDA", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IECTBASIENTODET.ASD_TOTAL"})},
        {"by age", C::Opcion, "1", [d](R& r) { d(r).porAntiguedad = false; }, nada},
        {"the debts' side", C::Opcion, "H", [d](R& r) { d(r).afectacionDeudas = "D"; }, nada},
        // The advance is wholly applied: nothing is listed on its side.
        {"the advance's listed side", C::Opcion, "H", [d](R& r) { d(r).afectacionAnticipo = "D"; }, {}},
    };
    prueba::VerificarMapeo<R>(RegistroAntiguedad(), tabla,
                              [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
