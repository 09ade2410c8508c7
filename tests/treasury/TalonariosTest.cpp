// The register of voucher books: the book that holds a number, the overlap of two ranges and the
// holder of a CUIT, on both engines.
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Talonarios.h"

namespace {

// Both CUITs are written here as bare digits. The holder test stores the same numbers with
// hyphens, so a lookup has to match across the two forms.
constexpr const char* kEmpresa = "30712345671";
constexpr const char* kProveedor = "20123456786";

// The helpers insert rows through admin, and the treasury functions then read them through the
// session. Each helper fills in the columns that the tests do not vary.
class Talonarios : public tesoreriatest::BaseTesoreria {
  protected:
    // The base set-up must come first, because the parameters are loaded into what it prepares. A
    // skip raised there ends only the base method, so without the IsSkipped() check this one would
    // go on to load parameters for a test that will not run.
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        // Makes 9 the entity type of the "varios" third parties. In the holder test the rows of
        // type 9 are candidates and the row of type 1 is not.
        cargarParametros({{"PAR_ENT_VARIOS", db::Value(std::int16_t{9})}});
    }
    // Registers one book, with both ends of the range included. Left at their defaults, the CAI is
    // an empty text and its expiry is null.
    void libro(const std::string& cuit, const std::string& tipo, const std::string& letra, int pv,
               int primero, int ultimo, const std::string& cai = "", db::Value vto = {},
               const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"CBT_CUIT", db::Value(cuit)},
                           {"CBT_TIPO", db::Value(tipo)},
                           {"CBT_LETRA", db::Value(letra)},
                           {"CBT_PUNTOVENTA", db::Value(static_cast<std::int16_t>(pv))},
                           {"CBT_PRIMERNUMERO", db::Value(primero)},
                           {"CBT_ULTIMONUMERO", db::Value(ultimo)},
                           {"CBT_CAI", db::Value(cai)},
                           {"CBT_VTOCAI", vto},
                           {"CBT_CONFIS", db::Value("N")}};
        // The extra columns are for values that only some books set. A book registered without
        // them shows the defaults that ObtenerDatosTalonario gives.
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::fila(*admin, "COMPROBANTES", c);
    }
    void empresa(const std::string& cuit) {
        admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CUIT) VALUES ('Acopios del Sur', ?)",
                       {db::Value(cuit)});
        // The session holds the company as an open set, so it is read again after the insert;
        // otherwise the lookup would not see the new CUIT.
        s().GLO_RsEmpresa = admin->query("SELECT * FROM IEEMPRESA");
    }
    // The business unit and the code together identify the account, and the holder's description
    // shows them as "1-30".
    void cuenta(int uen, int codigo, const std::string& nombre, const std::string& cuit) {
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", db::Value(static_cast<std::int16_t>(uen))},
                      {"MAE_CODIGO", db::Value(codigo)},
                      {"MAE_RAZONSOCIAL", db::Value(nombre)},
                      {"MAE_DNICUIT", db::Value(cuit)}});
    }
    // The branch is fixed at 1, so rows of one test need different ids. A null baja means the
    // third party was never dropped.
    void tercero(int id, std::int16_t tipoEntidad, const std::string& cuit, const std::string& nombre,
                 const db::Value& baja) {
        prueba::fila(*admin, "IETERCEROSCOM",
                     {{"TCE_SUCURSAL", db::Value(std::int16_t{1})},
                      {"TCE_IDCOMPROBANTE", db::Value(id)},
                      {"TCE_TIPOENTIDAD", db::Value(tipoEntidad)},
                      {"TCE_CUIT", db::Value(cuit)},
                      {"TCE_NOMBREENTIDAD", db::Value(nombre)},
                      {"TCE_DOMICILIO", db::Value("Belgrano 120")},
                      {"TCE_FECHABAJA", baja}});
    }
};
ORV_ON_BOTH_ENGINES(Talonarios);

// Two ranges collide when each one starts no later than the other ends. Against the book 50-150,
// the range 150-160 collides at 150, while 151-200 starts one past its end and also stops short of
// 300.
TEST_P(Talonarios, TwoRangesCollideWhenTheyShareANumber) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* letra;
        int pv, primero, ultimo;
        // First number of the book being edited, which is left out of the comparison; nullopt
        // stands for a new book.
        std::optional<std::int32_t> propio;
        bool choca;
    };
    // Registered: FA A 1 50-150 and 300-400, "**" A 1 1000-2000.
    libro(kProveedor, "FA", "A", 1, 50, 150);
    libro(kProveedor, "FA", "A", 1, 300, 400);
    libro(kProveedor, "**", "A", 1, 1000, 2000);
    // The last two cases edit the book that starts at 50. Stretched to 180 it overlaps only its
    // own stored range, 50-150, which is ignored; stretched to 320 it reaches the book 300-400 and
    // collides. Types separate books as well: FA 1000-1100 does not collide with the "**" book
    // 1000-2000, but an empty type counts as "**", so 1500-1600 does.
    const Caso casos[] = {
        {"holds the last number", "FA", "A", 1, 1, 100, std::nullopt, true},
        {"lies after it", "FA", "A", 1, 151, 200, std::nullopt, false},
        {"lies wholly inside the new range", "FA", "A", 1, 40, 160, std::nullopt, true},
        {"holds the whole new range", "FA", "A", 1, 60, 70, std::nullopt, true},
        {"touches it at one number", "FA", "A", 1, 150, 160, std::nullopt, true},
        {"another letter", "FA", "B", 1, 1, 100, std::nullopt, false},
        {"another point of sale", "FA", "A", 2, 1, 100, std::nullopt, false},
        {"a definite type against a book for any type", "FA", "A", 1, 1000, 1100, std::nullopt, false},
        {"an empty type is a book for any type", "", "A", 1, 1500, 1600, std::nullopt, true},
        {"a book never collides with itself", "FA", "A", 1, 50, 180, 50, false},
        {"raising a last number into the next book", "FA", "A", 1, 50, 320, 50, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(treasury::ExisteTalonarioSuperpuesto(s(), kProveedor, c.tipo, c.letra,
                                                       static_cast<std::int16_t>(c.pv), c.primero, c.ultimo,
                                                       c.propio),
                  c.choca);
    }
    // For the supplier this same range collides with 50-150. With an empty CUIT the answer is no
    // collision, and no box is shown.
    EXPECT_FALSE(treasury::ExisteTalonarioSuperpuesto(s(), "", "FA", "A", 1, 1, 100));
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Talonarios, ARangeThatCannotBeCheckedIsRefusedAfterTheErrorBox) {
    // Without the table every read of the books fails, which tests the error path of both
    // functions below.
    admin->execute("DROP TABLE COMPROBANTES");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    // The failure answers true, as if there were a collision, so a caller does not register a
    // range that could not be checked.
    EXPECT_TRUE(treasury::ExisteTalonarioSuperpuesto(s(), kProveedor, "FA", "A", 1, 1, 100));
    // The lookups show the same box and give their defaults.
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    // The outputs start with values that differ from the defaults, so the checks below prove that
    // the failed lookup overwrote them.
    std::string cai = "previo", cf = "S";
    db::DateTime vto = db::DateTime::date(2030, 1, 1);
    treasury::ObtenerCaiTalonario(s(), kProveedor, "A", 1, 10, cai, vto, cf);
    EXPECT_EQ(cai, "");
    EXPECT_EQ(vto, treasury::VencimientoSinFijar());
    EXPECT_EQ(cf, "");
}

TEST_P(Talonarios, TheBookThatHoldsANumber) {
    // Number 60 lies in both this book and the next one, 50-200, so the lower first number
    // decides. Number 150 lies only in the second.
    libro(kProveedor, "FA", "A", 1, 1, 100, "11111111111111", db::Value(db::DateTime::date(2025, 6, 30)));
    libro(kProveedor, "FA", "A", 1, 50, 200, "22222222222222", db::Value(db::DateTime::date(2025, 7, 31)));
    libro(kProveedor, "**", "A", 2, 1, 500, "33333333333333", db::Value(db::DateTime::date(1900, 1, 1)),
          {{"CBT_MEDIOTRANSPORTE", db::Value("F")},
           {"CBT_NUMEROPLANTAONCCA", db::Value(4711)},
           {"CBT_PRODUCCIONPROPIA", db::Value("S")},
           {"CBT_UENASIGNADA", db::Value(std::int16_t{3})}});
    // Starts at 1 like the "**" book at the same point of sale, so number 10 lies in both and the
    // first number cannot decide between them.
    libro(kProveedor, "NC", "A", 2, 1, 100, "44444444444444", db::Value(db::DateTime::date(2026, 1, 31)));
    std::string cai, cf;
    db::DateTime vto;
    // Two overlapping books: the one with the lower first number answers.
    treasury::ObtenerCaiTalonario(s(), kProveedor, "A", 1, 60, cai, vto, cf);
    EXPECT_EQ(cai, "11111111111111");
    EXPECT_EQ(vto, db::DateTime::date(2025, 6, 30));
    EXPECT_EQ(cf, "N");
    treasury::ObtenerCaiTalonario(s(), kProveedor, "A", 1, 150, cai, vto, cf);
    EXPECT_EQ(cai, "22222222222222");
    // Whatever its type: the "**" book comes first at point of sale 2, and its 01/01/1900 is no expiry.
    treasury::ObtenerCaiTalonario(s(), kProveedor, "A", 2, 10, cai, vto, cf);
    EXPECT_EQ(cai, "33333333333333");
    EXPECT_EQ(vto, treasury::VencimientoSinFijar());
    // One past the end of the 50-200 book. The CAI left by the previous call must be cleared, not
    // kept.
    treasury::ObtenerCaiTalonario(s(), kProveedor, "A", 1, 201, cai, vto, cf);
    EXPECT_EQ(cai, "");
    treasury::ObtenerCaiTalonario(s(), "", "A", 1, 60, cai, vto, cf);
    EXPECT_EQ(cai, "");

    // By type: "**" (or no type) finds only the "**" book, a definite type only its own.
    std::string medio, propia;
    // Preset to -1, which no book here holds, so the values checked below must have been written
    // by the call.
    std::int32_t planta = -1;
    std::int16_t uen = -1;
    for (const char* tipo : {"**", ""}) {
        treasury::ObtenerDatosTalonario(s(), kProveedor, tipo, "A", 2, 10, cai, vto, cf, medio, planta,
                                        propia, uen);
        EXPECT_EQ(cai, "33333333333333") << tipo;
        EXPECT_EQ(medio, "F");
        EXPECT_EQ(planta, 4711);
        EXPECT_EQ(propia, "S");
        EXPECT_EQ(uen, 3);
    }
    // This book sets none of the optional columns. Its defaults must replace the F, 4711 and S
    // that the loop left in the same variables.
    treasury::ObtenerDatosTalonario(s(), kProveedor, "NC", "A", 2, 10, cai, vto, cf, medio, planta, propia,
                                    uen);
    EXPECT_EQ(cai, "44444444444444");
    EXPECT_EQ(medio, "A");  // not set: road
    EXPECT_EQ(planta, 0);
    EXPECT_EQ(propia, "N");
    // Books FA hold number 60 at this point of sale and ObtenerCaiTalonario found one above, but a
    // search by "**" does not fall back to them.
    treasury::ObtenerDatosTalonario(s(), kProveedor, "**", "A", 1, 60, cai, vto, cf, medio, planta, propia,
                                    uen);
    EXPECT_EQ(cai, "");
    EXPECT_EQ(vto, treasury::VencimientoSinFijar());
    EXPECT_TRUE(host().messages().empty());
}

// The company is tried before the accounts, and the accounts before the third parties; the first
// match gives both the holder type and the description.
TEST_P(Talonarios, TheHolderOfACuit) {
    empresa("30-71234567-1");
    // An account with the company's own CUIT: the answer must still be the company, with the name
    // from IEEMPRESA.
    cuenta(1, 500, "Acopios (cuenta propia)", kEmpresa);
    // Two accounts share this CUIT. The one of unit 2 is inserted first and has the lower code,
    // yet 1-30 is the one described, so the unit decides before the code; "Muchas" tells that
    // there are more.
    cuenta(2, 20, "Agro Sur SRL", "30500000011");
    cuenta(1, 30, "Agro Sur SRL", "30500000011");
    cuenta(1, 40, "Martínez Juan", "20-12345678-6");
    // Two rows with the same CUIT and name, which the description reports as "Uno".
    tercero(1, 9, "27200000027", "Pérez Ana", db::Value(db::DateTime::date(1900, 1, 1)));
    tercero(2, 9, "27200000027", "Pérez Ana", db::Value());
    // Neither row for this CUIT counts: one has a real drop date and the other belongs to entity
    // type 1. Without the varios flag there is no holder; with it the answer is the generic
    // "VARIOS".
    tercero(3, 9, "30111111118", "Dada de baja", db::Value(db::DateTime::date(2024, 5, 1)));
    tercero(4, 1, "30111111118", "De otra entidad", db::Value());
    struct Caso {
        const char* cuit;
        bool varios;
        std::uint8_t tipo;
        const char* descripcion;
    };
    const Caso casos[] = {
        {kEmpresa, false, treasury::kTitularEmpresa, "Acopios del Sur"},
        {"30500000011", false, treasury::kTitularCuenta, "Agro Sur SRL - Código: 1-30 - Cantidad: Muchas"},
        {kProveedor, false, treasury::kTitularCuenta, "Martínez Juan - Código: 1-40 - Cantidad: Una"},
        {"27200000027", false, treasury::kTitularVarios,
         "Pérez Ana - Domicilio: Belgrano 120 - Cantidad: Uno"},
        {"30111111118", false, treasury::kSinTitular, ""},
        {"30111111118", true, treasury::kTitularVarios, "VARIOS - Cantidad: Uno"},
        {"", true, treasury::kSinTitular, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuit);
        // Preset so that the cases without a holder prove that the description is emptied. An
        // empty CUIT gives no holder even with the varios flag set.
        std::string descripcion = "previa";
        EXPECT_EQ(treasury::IdentificarTitularCuit(s(), c.cuit, descripcion, c.varios), c.tipo);
        EXPECT_EQ(descripcion, c.descripcion);
    }
}

}  // namespace
