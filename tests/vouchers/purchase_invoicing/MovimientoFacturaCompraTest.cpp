// What a supplier's invoice keeps on its current-account movement of the station that posted it, on
// both engines: the form's invoice of account 1-100, one line and one instalment, saved from its
// record.
#include "tests/vouchers/purchase_invoicing/FacturacionCompra.h"
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"

namespace {

using namespace compras;
namespace pi = vouchers::purchase_invoicing;

class MovimientoFacturaCompra : public FacturacionCompra {
  protected:
    void SetUp() override {
        FacturacionCompra::SetUp();
        if (IsSkipped()) return;
        seleccion_.marcar(1, "10");
        lineas();
        cuotas("1210");
        // The other branch numbers its entries too: the invoice takes its entry number there.
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT 6, SUN_NUMERADOR, "
            "SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1");
    }
};
ORV_ON_BOTH_ENGINES(MovimientoFacturaCompra);

// The listings by posting branch and the treasury read a movement's branch and carátula as the
// treasury document that posted it; a supplier's invoice is none, so its movement keeps branch 0 and
// carátula 0 whatever branch the station processes for (the sales invoice records that branch).
TEST_P(MovimientoFacturaCompra, TheMovementNamesNoPostingBranchWhateverTheStationsBranch) {
    const pi::FacturaCompraAGrabar r = f().ArmarFacturaCompraAGrabar();
    for (const std::int16_t proceso : {std::int16_t{1}, std::int16_t{6}}) {
        SCOPED_TRACE(proceso);
        admin->execute("DELETE FROM IECTASCTES");
        admin->execute("DELETE FROM IECTASCTESIM");
        admin->execute("DELETE FROM FACTURACOMPRACABEZA");
        admin->execute("DELETE FROM FACTURACOMPRARENGLON");
        admin->execute("DELETE FROM IETIPOSENTRETEN");
        s().GLO_UenProceso = proceso;
        pi::NumerosFacturaCompra n;
        ASSERT_TRUE(pi::GrabarFacturaCompra(s(), r, n));
        db::RecordSet m = admin->query("SELECT DEU_SUCURSAL, DEU_CARATULA FROM IECTASCTES");
        ASSERT_FALSE(m.eof());
        for (; !m.eof(); m.moveNext()) {
            EXPECT_EQ(m["DEU_SUCURSAL"].toInt32Or(-1), 0);
            EXPECT_EQ(m["DEU_CARATULA"].toInt32Or(-1), 0);
        }
    }
}

}  // namespace
