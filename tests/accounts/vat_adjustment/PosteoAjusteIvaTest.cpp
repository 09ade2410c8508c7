// The VAT adjustment's save from its record held to the values its rules fix, a row per case: the
// side of the instalment and of the entry's two lines by the voucher code's afectación, the movement
// class, the sales book's number (and the book left on the next), the CAE empty off an electronic
// book, the amounts in the currency at the rate, and the entry's date and VAT period by the VAT month.
// The record is the one the form builds for the typed adjustment; the save runs from it.
#include "accounts/vat_adjustment/posting/GrabarAjusteIva.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"

namespace ajustesivatest {
namespace {

using accounts::IEMFRMAjustesIva;

class PosteoAjusteIva : public AjusteNuevo {};

ORV_ON_BOTH_ENGINES(PosteoAjusteIva);

TEST_P(PosteoAjusteIva, TheStoredValuesByCase) {
    struct Caso {
        const char* nombre;
        bool venta;
        std::function<void(IEMFRMAjustesIva&)> preparar;
        const char* lado;  // the instalment's and the current-account line's; the VAT line the other
        std::int32_t clase, numero;
        const char *moneda, *fecha, *periodo;
    };
    const std::vector<Caso> casos = {
        {"a purchase", false, {}, "D", 40, 1234, "121", "20240315", "202403"},
        {"a sale: the book's number", true, {}, "H", 41, 15, "121", "20240301", "202403"},
        {"a currency at rate 4", false,
         [](IEMFRMAjustesIva& a) {
             tipear(a, a.FintMoneda, "2");
             tipear(a, a.FdblCambio, "4");
             tipear(a, a.Fdbliva, "1000");
         },
         "D", 40, 1234, "250", "20240315", "202403"},
        {"a later VAT month", false, [](IEMFRMAjustesIva& a) { a.Fmskfechaiva.setUnFmtText("042024"); }, "D",
         40, 1234, "121", "20240401", "202404"},
        {"an earlier VAT month", false, [](IEMFRMAjustesIva& a) { a.Fmskfechaiva.setUnFmtText("022024"); },
         "D", 40, 1234, "121", "20240315", "202403"},
    };
    std::int32_t interno = 100, asiento = 50;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = c.venta ? venta() : compra();
        if (c.preparar) c.preparar(*f);
        const accounts::AjusteIvaAGrabar a = f->ArmarAjusteIvaAGrabar();
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        ASSERT_TRUE(accounts::GrabarAjusteIva(s(), a, g, &estado));
        EXPECT_EQ(g.numeroInterno, ++interno);
        EXPECT_EQ(g.numeroAsiento, ++asiento);
        db::RecordSet r =
            admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = ?", {Value(interno)});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["TCE_CLASEMOV"].toInt32(), c.clase);
        EXPECT_EQ(r["TCE_COMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(r["TCE_ASIENTOINGRESO"].toInt32(), asiento);
        EXPECT_TRUE(r["TCE_CAI"].isNull());
        EXPECT_EQ(r["TCE_TOTALMONEDA"].toCurrency(), *db::Currency::parse(c.moneda));
        // The row keeps the VAT month as typed; the entry moves only forward to it.
        EXPECT_EQ(r["TCE_ANIOMESIVA"].toText(),
                  std::string(c.nombre) == "an earlier VAT month" ? "202402" : c.periodo);
        const std::string filtro =
            " WHERE DEU_NUMEROCBANTE = " + std::to_string(c.numero) + " AND DEU_FECHACBANTE = ?";
        db::RecordSet m = admin->query("SELECT DEU_AFECTACION, DEU_IMPORTEMONEDA FROM IECTASCTES" + filtro,
                                       {Value(r["TCE_FECHAEMISION"].toDate())});
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(m["DEU_AFECTACION"].toText(), c.lado);
        EXPECT_EQ(m["DEU_IMPORTEMONEDA"].toCurrency(), *db::Currency::parse(c.moneda));
        const auto lado = [&](const char* cuenta) {
            return valor(
                       "SELECT ASD_COLUMNA FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = ? AND "
                       "ASD_CUENTAFISICA = ?",
                       {Value(asiento), Value(cuenta)})
                .toText();
        };
        EXPECT_EQ(lado(kCuentaCtaCte), c.lado);
        EXPECT_EQ(lado(kCuentaIva), std::string(c.lado) == "D" ? "H" : "D");
        db::RecordSet e =
            admin->query("SELECT ASE_FECHA, ASE_ANIOMESIVA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = ?",
                         {Value(asiento)});
        ASSERT_FALSE(e.eof());
        EXPECT_EQ(e["ASE_FECHA"].toDate().yyyymmdd(), c.fecha);
        EXPECT_EQ(e["ASE_ANIOMESIVA"].toText(), c.periodo);
        // The purchase's own number is typed again by the next case: its rows go.
        for (const char* t : {"IECTASCTES", "IETERCEROSCOM"}) admin->execute(std::string("DELETE FROM ") + t);
        f->ScmdSalir_Click();
    }
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3")
                  .toInt32(),
              16);
}

}  // namespace
}  // namespace ajustesivatest
