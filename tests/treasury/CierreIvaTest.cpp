// The VAT closing check of the central unit on both engines: the last closed month of a UEN, the
// months refused, where the check does not apply, and a closing that cannot be read.
#include "tests/treasury/Impuestos.h"
#include "treasury/library/CierreIva.h"

namespace {

class CierreIva : public impuestostest::Impuestos {
  protected:
    void SetUp() override {
        Impuestos::SetUp();
        if (IsSkipped()) return;
        // The central unit's installation (UEN 1) processing branch 2.
        empresa({{"EMP_CODSUCURSAL", std::int16_t{1}}});
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 2;
    }
    void cierre(std::int16_t uen, db::DateTime fecha, const db::Value& compras, const db::Value& ventas,
                const char* entidad = "I") {
        prueba::fila(*admin, "IECIERRESIVA",
                     {{"CIV_ENTIDAD", entidad},
                      {"CIV_CODIGOUEN", uen},
                      {"CIV_FECHACIERRE", fecha},
                      {"CIV_ANIOMESCOMPRAS", compras},
                      {"CIV_ANIOMESVENTAS", ventas}});
    }
};

TEST_P(CierreIva, AMonthTheCentralUnitClosedIsRefused) {
    cierre(1, db::DateTime::date(2021, 5, 4), db::Value("202104"), db::Value("202104"));
    cierre(1, db::DateTime::date(2021, 6, 5), db::Value("202105"), db::Value("202105"));
    cierre(1, db::DateTime::date(2021, 7, 2), db::Value(), db::Value("202106"));  // names no purchases month
    cierre(1, db::DateTime::date(2021, 8, 1), db::Value("202112"), db::Value(), "C");  // current accounts
    EXPECT_EQ(treasury::ObtenerUltimoMesCierreIva(s(), 1, 1), "202105");
    EXPECT_EQ(treasury::ObtenerUltimoMesCierreIva(s(), 2, 1), "202106");
    EXPECT_EQ(treasury::ObtenerUltimoMesCierreIva(s(), 1, 3), "");

    EXPECT_FALSE(treasury::VerificarCierreIvaCentral(s(), "202105"));
    EXPECT_FALSE(treasury::VerificarCierreIvaCentral(s(), "202012"));
    EXPECT_TRUE(treasury::VerificarCierreIvaCentral(s(), "202106"));
    // UEN 0's closings count too.
    cierre(0, db::DateTime::date(2021, 7, 9), db::Value("202106"), db::Value());
    EXPECT_FALSE(treasury::VerificarCierreIvaCentral(s(), "202106"));
    EXPECT_TRUE(treasury::VerificarCierreIvaCentral(s(), "202107"));

    // Where the check does not apply, every month passes.
    struct Caso {
        const char* nombre;
        std::int16_t propia, proceso;
    };
    const Caso casos[] = {
        {"the central unit processing itself", 1, 1},
        {"a branch's installation", 2, 2},
        {"a branch's installation processing another UEN", 2, 3},
        {"no installation UEN", 0, 2},
    };
    for (const auto& c : casos) {
        s().GLO_CodigoUEN = c.propia;
        s().GLO_UenProceso = c.proceso;
        EXPECT_TRUE(treasury::VerificarCierreIvaCentral(s(), "202101")) << c.nombre;
    }
    s().GLO_CodigoUEN = 1;
    s().GLO_UenProceso = 2;
    prueba::opcion(*admin, 2, 72, "1");
    EXPECT_TRUE(treasury::VerificarCierreIvaCentral(s(), "202101"));
    EXPECT_TRUE(host().messages().empty());
}

// A new purchase voucher's emission month against the last closed purchases month: none set closes
// no month; one that is no month refuses every date naming the setting, instead of an error.
TEST_P(CierreIva, TheEmissionDateAgainstTheClosedPurchasesMonth) {
    s().GLO_CodigoUEN = s().GLO_UenProceso = 1;  // the central unit's closing does not apply
    s().GLO_FechaResto = db::DateTime::date(2021, 4, 20);
    const std::string falta =
        "En Parámetros, el último período cerrado del Subdiario de IVA Compras (PAR_GEN_ANIOMESIVACOMPRAS) "
        "no "
        "es un período aaaamm: \"";
    struct Caso {
        db::Value cerrado;
        db::DateTime emision;
        std::string falla;
    } casos[] = {
        {db::Value(), db::DateTime::date(2020, 1, 10), ""},
        {db::Value("202103"), db::DateTime::date(2021, 3, 10), "Fecha no respeta Subdiario de Iva corriente"},
        {db::Value("202103"), db::DateTime::date(2021, 4, 1), ""},
        {db::Value("2021AB"), db::DateTime::date(2021, 4, 1), falta + "2021AB\""},
        {db::Value("202113"), db::DateTime::date(2021, 4, 1), falta + "202113\""},
    };
    if (admin->scalar("SELECT COUNT(*) FROM IEPARAMETROS").toInt32Or(0) == 0)
        prueba::fila(*admin, "IEPARAMETROS", {{"PAR_REGISTRO", db::Value(1)}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cerrado.isNull() ? "NULL" : c.cerrado.toText());
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {c.cerrado});
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        EXPECT_EQ(treasury::FallaFechaEmisionCompras(s(), c.emision), c.falla);
    }
    EXPECT_TRUE(host().messages().empty());
}

// The original let the month through when it could not read the closings; here the month is
// refused after the library's error box.
TEST_P(CierreIva, AClosingThatCannotBeReadRefusesTheMonth) {
    cierre(1, db::DateTime::date(2021, 6, 5), db::Value("202105"), db::Value());
    admin->execute("ALTER TABLE IECIERRESIVA RENAME TO IECIERRESIVA_FUERA");
    EXPECT_EQ(treasury::ObtenerUltimoMesCierreIva(s(), 1, 1), "");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(treasury::VerificarCierreIvaCentral(s(), "202201"));
    EXPECT_EQ(host().messages().size(), 1u);
}

ORV_ON_BOTH_ENGINES(CierreIva);

}  // namespace
