// When a receipt's save runs the current-account posting, on both engines: the receipt of
// RegistrosRecibo.h (to account 1-1, two D/C notes), saved from its records with the two things that
// decide it, the receipt's kind (to accounts or not) and the posting's records, each present or not.
#include "tests/treasury/receipt/RegistrosRecibo.h"

#include <functional>

namespace recibostest {
namespace {

using treasury::receipt::ReciboAGrabar;

class PosteoCtaCteRecibo : public RegistrosRecibo {};
ORV_ON_BOTH_ENGINES(PosteoCtaCteRecibo);

// Only a receipt to accounts that carries the posting's records posts: its own movement and its notes'
// movements on the account. A receipt of another kind leaves the account alone whatever records it
// carries, and one to accounts without them posts nothing and still saves the rest (its lines, its
// entry).
TEST_P(PosteoCtaCteRecibo, OnlyAReceiptToAccountsWithItsPostingPostsToTheAccount) {
    struct Caso {
        const char* caso;
        std::function<void(ReciboAGrabar&)> cambiar;
        bool postea;
    };
    for (const Caso& c : std::vector<Caso>{
             {"to accounts, with the posting", {}, true},
             {"not to accounts, carrying the posting", [](ReciboAGrabar& r) { r.aCuentas = false; }, false},
             {"to accounts, without the posting", [](ReciboAGrabar& r) { r.ctaCte.reset(); }, false},
         }) {
        SCOPED_TRACE(c.caso);
        empresaNueva();
        ReciboAGrabar r = reciboDeRegistros();
        if (c.cambiar) c.cambiar(r);
        treasury::receipt::NumerosRecibo n;
        std::uint8_t estado = 0;
        ASSERT_TRUE(treasury::receipt::GrabarRecibo(s(), r, n, estado));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES") > 0, c.postea);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = " +
                         std::to_string(n.caratula)),
                  2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 1);
    }
}

}  // namespace
}  // namespace recibostest
