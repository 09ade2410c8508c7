// Who may authorise a quality purchase order, at which level, and the warning that says why not.
#include "grain/library/AutorizantesCompra.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

using db::Value;

// Narrows plain int literals to the 16-bit type that the unit columns and the purchase-type
// argument are given in these tests. There is no range check, so arguments must stay within -32768
// to 32767.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// Expected when the supervisor's approval has to come first and the order lacks it, as when FINAL
// tries order 1 under type 1.
const char* const kAdministracion =
    "Debe Autorizar la Orden en Primera Instancia el Responsable de Administración";
// The same for the area manager under type 2. ADMIN gets it as well as FINAL while that approval
// is missing.
const char* const kArea = "Debe Autorizar la Orden en Primera Instancia el Responsable de Area";
// Expected when the user's class has no step to give: AREA under type 1, or ADMIN once the area
// manager has approved order 3.
const char* const kNoHabilitado = "No está Habilitado para Autorizar esta Compra";
const char* const kSinTipo = "No se Puede Leer de Compra";

// Loads one authoriser of each class, three purchase types and five orders, so that a case needs
// only a user, an order and a type. The outcome depends on how these rows combine: changing a
// limit or an approval flag here moves the expected results of several cases at once.
class AutorizantesCompra : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        prueba::EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        // The session's unit differs on purpose from unit 1 of the authorisers and orders. Option
        // 86 is stored for unit 3, so it has to be looked up by the session's unit and not by the
        // order's.
        s().GLO_CodigoUEN = 3;
        for (const auto& [usuario, tipo] :
             {std::pair{"FINAL", "1"}, std::pair{"AREA", "2"}, std::pair{"ADMIN", "3"}})
            prueba::fila(*admin, "AUTORIZANTESCOMPRA",
                         {{"AUC_UENUSUARIO", Value(i16(1))},
                          {"AUC_USUARIO", Value(usuario)},
                          {"AUC_TIPOAUTORIZANTE", Value(tipo)}});
        // 1 the supervisor first (up to 1000), 2 the area manager first (up to 5000), 3 neither.
        tipoCompra(1, "S", "N", 0, 1000);
        // Starts one cent above type 1's upper limit, so a total of 1000 belongs to type 1 alone.
        tipoCompra(2, "N", "S", 1000.01, 5000);
        tipoCompra(3, "N", "N", 6000, 7000);
        // In force from 1 January 2024, before the orders' date of 2 May 2024; order 3's
        // alternative budget counts because of that.
        prueba::fila(
            *admin, "IMPLEMENTACIONESFECHA",
            {{"IFH_CODIGO", Value(i16(28))}, {"IFH_FECHAVIGENCIA", Value(db::DateTime::date(2024, 1, 1))}});
        // 1 nothing authorised (total 500); 2 the supervisor's given; 3 the area manager's given, on the
        // alternative budget after the implementation; 4 outside every range; 5 total 2000.
        orden(1, "N", "N", 500, 0);
        orden(2, "S", "N", 500, 0);
        orden(3, "N", "S", 500, 1);
        orden(4, "N", "N", 100000, 0);
        orden(5, "N", "N", 2000, 0);
    }
    data::Session& s() { return **ana; }
    void tipoCompra(int codigo, const char* supervisor, const char* gerente, double desde, double hasta) {
        prueba::fila(*admin, "TIPOCOMPRA",
                     {{"TCL_CODIGO", Value(codigo)},
                      {"TCL_AUTORIZASUPERVISORCOMPRA", Value(supervisor)},
                      {"TCL_AUTORIZAGERENTEAREA", Value(gerente)},
                      {"TCL_LIMITEINFERIORCOMPRA", Value(desde)},
                      {"TCL_LIMITESUPERIORCOMPRA", Value(hasta)}});
    }
    // Spreads the total over three columns, half and two quarters, so it is right only when all
    // three are added. Order 5 is stored as 1000 + 500 + 500: the first column alone would fall in
    // type 1, the sum of 2000 falls in type 2.
    void orden(std::int32_t numero, const char* supervisor, const char* gerente, double neto,
               double alternativo) {
        prueba::fila(*admin, "ORDENCOMPRACALIDADCABEZA",
                     {{"OCC_UENORDEN", Value(i16(1))},
                      {"OCC_NUMEROORDEN", Value(numero)},
                      {"OCC_FECHAORDEN", Value(db::DateTime::date(2024, 5, 2))},
                      {"OCC_NETONOGRAVADO", Value(neto / 2)},
                      {"OCC_NETOGRAVADO1", Value(neto / 4)},
                      {"OCC_NETOGRAVADO2", Value(neto / 4)},
                      {"OCC_AUTORIZOSUPERVISORCOMPRA", Value(supervisor)},
                      {"OCC_AUTORIZOGERENTEAREA", Value(gerente)},
                      {"OCC_PRESUPUESTOALTERNATIVO5", Value(alternativo)}});
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(AutorizantesCompra);

// Types 4 and 9 have no row in TIPOCOMPRA, yet they differ: with 4 the type is found from the
// order's total, with 9 the call is refused. Order 5 under type 4 totals 2000, which lies in
// 1000.01 to 5000, so AREA authorises as under type 2. Order 4's 100000 lies in no range and gives
// kSinTipo.
TEST_P(AutorizantesCompra, WhoAuthorisesAndWhyNot) {
    struct Caso {
        const char* usuario;
        std::int32_t orden;
        int tipo;
        const char* opcion86;
        const char* salidas;  // supervisor, area manager, final
        const char* mensaje;  // nullptr: authorised
    } casos[] = {
        {"FINAL", 1, 1, "", "NNN", kAdministracion},
        {"FINAL", 2, 1, "", "NNS", nullptr},
        {"ADMIN", 1, 1, "", "SNN", nullptr},
        {"ADMIN", 2, 1, "", "SNN", nullptr},
        {"AREA", 1, 2, "", "NSN", nullptr},
        {"AREA", 3, 2, "", "NNS", nullptr},   // the alternative budget makes the area manager final
        {"AREA", 3, 2, "1", "NSN", nullptr},  // not with option 86 on
        {"ADMIN", 1, 2, "", "NNN", kArea},
        {"FINAL", 1, 2, "", "NNN", kArea},
        {"ADMIN", 3, 2, "", "NNN", kNoHabilitado},
        {"AREA", 2, 1, "", "NNN", kNoHabilitado},
        {"AREA", 1, 3, "", "NNN", kNoHabilitado},
        {"ADMIN", 1, 3, "", "NNN", kNoHabilitado},
        {"FINAL", 1, 3, "", "NNS", nullptr},
        {"FINAL", 1, 4, "", "NNN", kAdministracion},  // 500 is type 1's
        {"AREA", 5, 4, "", "NSN", nullptr},           // 2000 is type 2's
        {"AREA", 4, 4, "", "NNN", kSinTipo},
        {"AREA", 1, 9, "", "NNN", kSinTipo},
        {"NADIE", 1, 1, "", "NNN", "El Usuario No es Autorizante de Compra"},
        {"FINAL", 99, 1, "", "NNN", "No se Pueden Obtener los Datos de la Orden de Compra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + std::to_string(c.orden) + " " + std::to_string(c.tipo) +
                     " " + c.opcion86);
        // The cases share one database, so an option 86 left by the previous case would change the
        // next one's result.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (*c.opcion86)
            prueba::fila(
                *admin, "PARAMETROSCOMPORTAMIENTO",
                {{"PAR_UEN", Value(i16(3))}, {"PAR_CODIGO", Value(86)}, {"PAR_VALOR", Value(c.opcion86)}});
        // The host keeps the boxes of earlier cases, so each case compares against the count
        // before its own call.
        const std::size_t antes = ana->host.messages().size();
        if (c.mensaje) ana->host.answer(ui::MsgResult::OK);
        // A mark that is neither S nor N shows that the call writes all three outputs, also when
        // it refuses.
        std::string sup = "?", area = "?", final = "?";
        EXPECT_EQ(
            grain::ValidarAutorizanteCompra(s(), 1, c.usuario, 1, c.orden, i16(c.tipo), sup, area, final),
            c.mensaje == nullptr);
        EXPECT_EQ(sup + area + final, c.salidas);
        const auto& cajas = ana->host.messages();
        // Must be an ASSERT: with no box stored, back() below would read an empty list. A failure
        // here ends the whole test, not just this case.
        ASSERT_EQ(cajas.size(), antes + (c.mensaje ? 1 : 0));
        if (c.mensaje) {
            EXPECT_EQ(cajas.back().box.text, c.mensaje);
            EXPECT_EQ(cajas.back().box.title, "Advertencia");
            EXPECT_EQ(cajas.back().box.icon, ui::MsgIcon::Exclamation);
        }
    }
}

// A total exactly on a purchase type's limits belongs to that type: 6000 and 7000 are type 3's (no
// authorisation asked, the final authoriser's), 5999.5 lies between types 2 and 3 and has none.
TEST_P(AutorizantesCompra, ATotalOnALimitBelongsToItsType) {
    // 5999.5 is above type 2's 5000 and below type 3's 6000. These orders are added here because
    // the other test does not need them.
    orden(6, "N", "N", 6000, 0);
    orden(7, "N", "N", 7000, 0);
    orden(8, "N", "N", 5999.5, 0);
    for (auto [numero, autorizado, salidas] :
         {std::tuple{6, true, "NNS"}, {7, true, "NNS"}, {8, false, "NNN"}}) {
        SCOPED_TRACE(numero);
        if (!autorizado) ana->host.answer(ui::MsgResult::OK);
        std::string sup = "?", area = "?", final = "?";
        // Type 4 makes the total choose the type. FINAL can sign orders 6 and 7 at once because
        // type 3 asks for neither earlier approval.
        EXPECT_EQ(grain::ValidarAutorizanteCompra(s(), 1, "FINAL", 1, numero, i16(4), sup, area, final),
                  autorizado);
        EXPECT_EQ(sup + area + final, salidas);
        if (!autorizado) {
            EXPECT_EQ(ana->host.messages().back().box.text, kSinTipo);
        }
    }
}

}  // namespace
