// A contract's kilos: the tickets of the contract looked at (the applied-to one for types 4 and 5),
// the application contracts' kilos sold and accounted, and the side, all on both engines.
#include "grain/library/KilosContratos.h"
#include "tests/support/Empresa.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

// Seeds tickets, contracts and settlements with differing kilos, so that a total taken from the
// wrong contract, side or weight column shows up as another number: reading the tickets of 2/600
// in place of those of 2/500 gives 777, not 14,900. Rows go in through admin, while the figures
// are read through the session of ana.
class KilosContratos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // seeding would still run for a test already marked as skipped.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        // Sale 2/500 (type 2): two outgoing tickets; sale 2/600 (type 4 applied to 2/500): one of its own.
        salida(1, 2, 500, 10000, 100, 20000, 500);
        // No shrink at either end, so this ticket adds 5,000 to both figures of 2/500: delivered
        // 10,000 - 100 + 5,000 = 14,900, received 20,000 - 500 + 5,000 = 24,500.
        salida(2, 2, 500, 5000, 0, 5000, 0);
        // Counted only when 2/600 is read as type 2. Read as type 4 applied to 2/500, it must
        // leave these 777 out.
        salida(3, 2, 600, 777, 0, 777, 0);
        // Purchase 2/700 (type 2): 30,000 at origin, 29,500 remaining.
        entrada(1, 2, 700, 20000, 19700);
        // Origin and remaining differ on both tickets, so the total tells which column was summed:
        // 20,000 + 10,000 = 30,000 or 19,700 + 9,800 = 29,500.
        entrada(2, 2, 700, 10000, 9800);
        // The contract the next four are applied to. The type is an argument of the functions, so
        // the cases read this same contract as type 1, 2 and 3 although its row says 2.
        contrato("C", 2, 700, "2", 0, 0, 0);
        contrato("C", 2, 701, "4", 100000, 2, 700);
        // With 2/701 this makes the kilos sold of 2/700 as type 2: 100,000 + 50,000 = 150,000.
        contrato("C", 2, 702, "4", 50000, 2, 700);
        contrato("C", 2, 703, "5", 9999, 2, 700);  // of a type 3 contract: not counted for a type 2
        // Applied to the same UEN and number as the purchases, so only the side keeps it out:
        // counted, it would make 151,234.
        contrato("V", 2, 704, "4", 1234, 2, 700);  // the other side
        // The settlements: of 2/701 and 2/702 (applications of 2/700), and of 2/700 itself.
        contable("C", 2, 701, 1000, 200);
        // The null final must count as zero and not void the sum: 1,000 + 200 + 300 = 1,500.
        contable("C", 2, 702, 300, Value());
        // Read as type 1, 2/700 gives its own 40 + 2 = 42. Read as type 2, it gives the 1,500 of
        // its applications and these 42 stay out.
        contable("C", 2, 700, 40, 2);
    }
    // UEN and sequence are fixed, so numero is what tells the tickets apart. One shrink varies at
    // each end, screening on exit and moisture on unloading; the other shrinks are stored as 0, so
    // they don't move the totals.
    void salida(int32_t numero, int16_t uen, int32_t contrato, int32_t neto, int32_t merma,
                int32_t netoDescarga, int32_t mermaDescarga) {
        prueba::fila(*admin, "ROMANEOSSALIDA",
                     {{"SAL_UENROMANEO", Value(int16_t{1})},
                      {"SAL_NUMEROROMANEO", Value(numero)},
                      {"SAL_SECUENCIA", Value(int16_t{0})},
                      {"SAL_UENCONTRATO", Value(uen)},
                      {"SAL_NUMEROCONTRATO", Value(contrato)},
                      {"SAL_KILOSNETOSALIDA", Value(neto)},
                      {"SAL_MERMAZARANDEOSALIDA", Value(merma)},
                      {"SAL_MERMAHUMEDADSALIDA", Value(int32_t{0})},
                      {"SAL_MERMAVOLATILSALIDA", Value(int32_t{0})},
                      {"SAL_MERMAMANIPULEOSALIDA", Value(int32_t{0})},
                      {"SAL_KILOSNETODESCARGA", Value(netoDescarga)},
                      {"SAL_MERMAZARANDEODESCARGA", Value(int32_t{0})},
                      {"SAL_MERMAHUMEDADDESCARGA", Value(mermaDescarga)},
                      {"SAL_MERMAVOLATILDESCARGA", Value(int32_t{0})},
                      {"SAL_MERMAMANIPULEODESCARGA", Value(int32_t{0})}});
    }
    void entrada(int32_t numero, int16_t uen, int32_t contrato, int32_t origen, int32_t remanente) {
        prueba::fila(*admin, "ROMANEOSENTRADA",
                     {{"ROE_UENROMANEO", Value(int16_t{1})},
                      {"ROE_NUMEROROMANEO", Value(numero)},
                      {"ROE_SECUENCIA", Value(int16_t{1})},
                      {"ROE_UENCONTRATO", Value(uen)},
                      {"ROE_CONTRATO", Value(contrato)},
                      {"ROE_KILOSNETOORIGEN", Value(origen)},
                      {"ROE_KILOSNETOREMANENTE", Value(remanente)}});
    }
    // The type is stored as text, while the functions under test take it as a number. The last two
    // arguments name the contract this one is applied to; 0 and 0 mean none.
    void contrato(const char* lado, int16_t uen, int32_t numero, const char* tipo, int32_t kilos,
                  int16_t uenAplicacion, int32_t numeroAplicacion) {
        prueba::fila(*admin, "CONTRATOS",
                     {{"CTO_COMPRAVENTA", Value(lado)},
                      {"CTO_UENCONTRATO", Value(uen)},
                      {"CTO_NUMEROCONTRATO", Value(numero)},
                      {"CTO_TIPOCONTRATO", Value(tipo)},
                      {"CTO_KILOSCONTRATO", Value(kilos)},
                      {"CTO_CONTRATOAPLICACIONUEN", Value(uenAplicacion)},
                      {"CTO_CONTRATOAPLICACIONNUMERO", Value(numeroAplicacion)}});
    }
    // final_ is a Value, unlike parcial, so that a caller can store a null.
    void contable(const char* lado, int16_t uen, int32_t numero, int32_t parcial, Value final_) {
        prueba::fila(*admin, "CONTABCONTRATOS",
                     {{"CCN_COMPRAVENTA", Value(lado)},
                      {"CCN_UENCONTRATO", Value(uen)},
                      {"CCN_NUMEROCONTRATO", Value(numero)},
                      {"CCN_AFECTACION", Value("D")},
                      {"CCN_IMPORTE", Value(db::Currency::fromDouble(10))},
                      {"CCN_KILOSPARCIAL", Value(parcial)},
                      {"CCN_KILOSFINAL", final_}});
    }
    // The first dereference opens the unique_ptr, the second goes through the station to its
    // session. It needs SetUp to have filled ana.
    data::Session& s() { return **ana; }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(KilosContratos);

// Holding the call as a function lets readers with different argument lists share one table and
// one loop.
struct CasoKilos {
    const char* nombre;
    std::function<int32_t(data::Session&)> leer;
    int32_t kilos;
};

TEST_P(KilosContratos, EachFigureLooksAtTheRightContractAndSide) {
    using namespace grain;
    // After the side, UEN and number come the type and the UEN and number of the applied-to
    // contract. ObtenerKilosVendidosContrato takes kilos as well: type 1 returns them as given
    // (4321), while types 2 and 3 must not add the 5 they are passed.
    const CasoKilos casos[] = {
        {"venta tipo 4 aplicada a 2/500 cuenta los romaneos de 2/500",
         [](data::Session& s) { return ObtenerKilosEntregadosContrato(s, "V", 2, 600, 4, 2, 500); }, 14900},
        {"venta tipo 2: los suyos",
         [](data::Session& s) { return ObtenerKilosEntregadosContrato(s, "V", 2, 600, 2, 0, 0); }, 777},
        {"venta recibida: kilos y mermas de descarga",
         [](data::Session& s) { return ObtenerKilosRecibidosContrato(s, "V", 2, 500, 2, 0, 0); }, 24500},
        {"compra tipo 2 entregada: remanente",
         [](data::Session& s) { return ObtenerKilosEntregadosContrato(s, "C", 2, 700, 2, 0, 0); }, 29500},
        {"compra tipo 2 recibida: remanente",
         [](data::Session& s) { return ObtenerKilosRecibidosContrato(s, "C", 2, 700, 2, 0, 0); }, 29500},
        {"compra tipo 4 aplicada a 2/700: origen",
         [](data::Session& s) { return ObtenerKilosEntregadosContrato(s, "C", 2, 701, 4, 2, 700); }, 30000},
        {"lado vacio es compra",
         [](data::Session& s) { return ObtenerKilosRecibidosContrato(s, "", 2, 701, 4, 2, 700); }, 30000},
        {"contrato inexistente",
         [](data::Session& s) { return ObtenerKilosEntregadosContrato(s, "C", 9, 9, 1, 0, 0); }, 0},
        {"tipo 2 vendidos: sus aplicaciones tipo 4 del mismo lado",
         [](data::Session& s) { return ObtenerKilosVendidosContrato(s, "C", 2, 700, 2, 0, 0, 5); }, 150000},
        {"tipo 3 vendidos: sus aplicaciones tipo 5",
         [](data::Session& s) { return ObtenerKilosVendidosContrato(s, "C", 2, 700, 3, 0, 0, 5); }, 9999},
        {"tipo 1 vendidos: los que se dan",
         [](data::Session& s) { return ObtenerKilosVendidosContrato(s, "C", 2, 700, 1, 0, 0, 4321); }, 4321},
        {"tipo 2 contabilizados: parcial y final de sus aplicaciones",
         [](data::Session& s) { return ObtenerKilosContabilizadosContrato(s, "C", 2, 700, 2, 0, 0); }, 1500},
        {"tipo 1 contabilizados: los suyos",
         [](data::Session& s) { return ObtenerKilosContabilizadosContrato(s, "C", 2, 700, 1, 0, 0); }, 42},
        {"sin liquidaciones",
         [](data::Session& s) { return ObtenerKilosContabilizadosContrato(s, "V", 2, 700, 1, 0, 0); }, 0},
    };
    for (const CasoKilos& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A mismatch doesn't stop the loop, so one run reports each wrong figure under its case
        // name.
        EXPECT_EQ(c.leer(s()), c.kilos);
    }
    // Covers the cases with nothing to add up too, such as contract 9/9: they give 0 without
    // showing the user a message.
    EXPECT_TRUE(ana->host.messages().empty());
}

}  // namespace
