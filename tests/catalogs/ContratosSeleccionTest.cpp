// The contract lookup: the contracts of a side newest first, the broker's and buyer's groups of an
// account filter, the state filters, Cancelar, and the contract validator that opens it.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaContratosSeleccion.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Filas.h"

#include <string>
#include <vector>

namespace {

using Lista = std::vector<std::string>;
using db::Value;
using i16 = std::int16_t;
using F = catalogs::MFRMGrillaContratosSeleccion;

// The rows below are filled by position, so a member moved or inserted here shifts their values.
struct Contrato {
    const char* lado;
    int numero;
    const char* apertura;
    int carga;
    const char* tipo;
    const char* estado;
    int titular;              // the current-account holder (UEN 1)
    int corredor, comprador;  // the broker and buyer accounts (UEN 1, 0 none)
    const char *contratoCorredor, *contratoComprador;
};

// Five contracts, four on the purchase side and one on the sale side, and a helper that opens the
// lookup with given filters and returns the contract numbers it lists.
class ContratosSeleccion : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        prueba::cuenta(*admin, 1, 50);
        // Type 01 posts and type 02 does not, which is what separates contracts 100 and 101 under
        // the "C" selection.
        prueba::fila(*admin, "TIPOCONTRATO",
                     {{"TCT_CODIGO", Value("01")},
                      {"TCT_DESCRIPCION", Value("Disponible")},
                      {"TCT_CONTABILIZA", Value("S")}});
        prueba::fila(*admin, "TIPOCONTRATO",
                     {{"TCT_CODIGO", Value("02")},
                      {"TCT_DESCRIPCION", Value("Canje")},
                      {"TCT_CONTABILIZA", Value("N")}});
        // Numbers and dates disagree on purpose: newest first gives 101, 102, 100, 104, whereas
        // sorting by number would put 104 on top, the oldest of the purchase side.
        const Contrato contratos[] = {{"C", 100, "2024-01-10", 7, "01", "A", 50, 50, 0, "X1", ""},
                                      {"C", 101, "2024-03-05", 8, "02", "A", 50, 0, 50, "", "Y2"},
                                      // The account is the broker but not the holder.
                                      {"C", 102, "2024-02-01", 9, "01", "T", 60, 50, 0, "X1", ""},
                                      {"C", 104, "2023-12-01", 7, "01", "P", 60, 0, 0, "", ""},
                                      {"V", 103, "2024-04-01", 7, "01", "A", 50, 50, 0, "", ""}};
        for (const Contrato& c : contratos)
            prueba::fila(*admin, "CONTRATOS",
                         {{"CTO_COMPRAVENTA", Value(c.lado)},
                          {"CTO_UENCONTRATO", Value(i16{1})},
                          {"CTO_NUMEROCONTRATO", Value(c.numero)},
                          {"CTO_FECHAAPERTURA", Value(*db::DateTime::parse(c.apertura))},
                          {"CTO_CAMPANIA", Value(2024)},
                          {"CTO_CARGA", Value(i16(c.carga))},
                          {"CTO_TIPOCONTRATO", Value(c.tipo)},
                          {"CTO_KILOSCONTRATO", Value(1000 * c.numero)},
                          {"CTO_ESTADO", Value(c.estado)},
                          {"CTO_UENCUENTACORRIENTE", Value(i16{1})},
                          {"CTO_CODIGOCUENTACORRIENTE", Value(c.titular)},
                          {"CTO_UENCORREDOR", Value(i16{1})},
                          {"CTO_CODIGOCORREDOR", Value(c.corredor)},
                          {"CTO_CONTRATOCORREDOR", Value(c.contratoCorredor)},
                          {"CTO_UENCOMPRADOR", Value(i16{1})},
                          {"CTO_CODIGOCOMPRADOR", Value(c.comprador)},
                          {"CTO_CONTRATOCOMPRADOR", Value(c.contratoComprador)}});
        s().GLO_CompraVenta = "C";
    }

    // The numbers listed with these inputs; the script then runs on the shown lookup.
    Lista listar(std::vector<forms::PropiedadApertura> entradas,
                 const std::function<void(F&)>& despues = {}) {
        // Filled inside the modal script, which has finished by the time AbrirFormulario returns,
        // so capturing it by reference holds.
        Lista numeros;
        host_.onModal("MFRMGrillaContratosSeleccion", [&](ui::Form& f) {
            auto& g = static_cast<F&>(f);
            g.grilla.setFocus();
            numeros = columna(g.grilla, 3);
            // A script passed in has to close the lookup itself, by choosing or by Salir; without
            // one the helper leaves through Salir.
            if (despues)
                despues(g);
            else
                g.clickControl(g.SCMDSalir);
        });
        s().GLO_Modo = "S";
        forms::Apertura a{s(), "MFRMGrillaContratosSeleccion"};
        // Goes in before the caller's filters, which are added in the order given.
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        for (auto& e : entradas) a.propiedades.push_back(std::move(e));
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(forms::AbrirFormulario(a));
        return numeros;
    }
};

TEST_P(ContratosSeleccion, TheFiltersPickTheSidesContractsNewestFirst) {
    const Value cuenta(50);
    // How the rows fall out: account 50 is holder and buyer in 101, holder and broker in 100, but
    // in 102 the holder is 60. Contract 102 also carries "X1" and is still left out for that
    // reason. "K" keeps state A, so 102 (T) and 104 (P) go. "C" drops 101 for its type and 102 for
    // its state T. Load 7 is also on 103, which belongs to the other side.
    const struct {
        const char* caso;
        std::vector<forms::PropiedadApertura> entradas;
        Lista numeros;
    } casos[] = {
        {"no account: every contract of the side", {}, {"101", "102", "100", "104"}},
        // Broker and holder, or buyer and holder; a broker that is not the holder is left out.
        {"the account as broker or buyer",
         {{"FPLIUENCorredor", Value(i16{1})}, {"FPLICodigoCorredor", cuenta}},
         {"101", "100"}},
        {"with the broker's contract number",
         {{"FPLIUENCorredor", Value(i16{1})},
          {"FPLICodigoCorredor", cuenta},
          {"ContratoCorredor", Value("X1")}},
         {"100"}},
        {"K: open contracts", {{"SeleccionKilosContable", Value("K")}}, {"101", "100"}},
        {"C: posting types, not finished", {{"SeleccionKilosContable", Value("C")}}, {"100", "104"}},
        {"a load", {{"CodigoCarga", Value(7)}}, {"100", "104"}},
        {"a load's AFIP cereal", {{"CodigoCargaDGI", Value(19)}}, {"101"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(listar(c.entradas), c.numeros);
    }
    // The same lookup with no filter at all: only the session's side changes, and 103 replaces the
    // four purchase contracts.
    s().GLO_CompraVenta = "V";
    EXPECT_EQ(listar({},
                     [](F& g) {
                         EXPECT_EQ(g.SFRMFondo.caption(), "Contratos Internos de Venta");
                         g.clickControl(g.SCMDSalir);
                     }),
              (Lista{"103"}));
}

// A choice gives the contract's UEN and number; Cancelar 0, 0 and GLO_Respuesta False.
TEST_P(ContratosSeleccion, AChoiceGivesTheContractAndCancelarNothing) {
    listar({}, [](F& g) {
        EXPECT_EQ(g.SFRMFondo.caption(), "Contratos Internos de Compra");
        // Row 1 is 101, the newest: the cereal of its load 8 followed by its campaign, then the
        // type's code and description.
        EXPECT_EQ(g.grilla.text(1, 4), "Maíz 2024");
        EXPECT_EQ(g.grilla.text(1, 5), "02 - Canje");
        // Row 2 is 102 by date, although 101 and 102 would be the other way round by descending
        // number.
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    EXPECT_EQ(s().GLO_UenElegida, 1);
    EXPECT_EQ(s().GLO_NumeroContratoElegido, 102);
    EXPECT_EQ(s().GLO_Modo, "S");

    // Set to true so that the False checked below can only come from Cancelar. The UEN 1 and
    // number 102 left by the choice above serve the zeros in the same way.
    s().GLO_Respuesta = Value(true);
    listar({}, [](F& g) {
        EXPECT_EQ(g.SCMDSalir.caption(), "&Cancelar");
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(s().GLO_UenElegida, 0);
    EXPECT_EQ(s().GLO_NumeroContratoElegido, 0);
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
}

// A contract that is not there opens the lookup on the voucher's side and account (fixed there), and
// the validator reads the contract chosen in it.
TEST_P(ContratosSeleccion, TheContractValidatorOpensTheLookupAndReadsTheChoice) {
    host_.onModal("MFRMGrillaContratosSeleccion", [](ui::Form& f) {
        auto& g = static_cast<F&>(f);
        // The voucher's account arrives in the broker filter, yet the list also holds 101, where
        // account 50 is the buyer.
        EXPECT_EQ(g.FPLICodigoCorredor.text(), "50");
        EXPECT_FALSE(g.FPLICodigoCorredor.enabled());
        EXPECT_EQ(g.FTXTRazonSocialCorredor.text(), "Cuenta 50");
        g.grilla.setFocus();
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"101", "100"}));
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    db::RecordSet rs;
    // Contract 999 does not exist, which is what opens the lookup. The script must be registered
    // before this call, and the record is read only if it succeeds.
    ASSERT_TRUE(business::ValidarContrato(s(), "C", 1, 999, 0, 0, 1, 50, "V", "", rs));
    // Row 2 of the filtered list is 100; the record and the session must both name it.
    EXPECT_EQ(rs["CTO_NUMEROCONTRATO"].toInt32(), 100);
    EXPECT_EQ(s().GLO_NumeroContratoElegido, 100);
}

// Runs the cases above, which TEST_P alone only defines.
ORV_ON_BOTH_ENGINES(ContratosSeleccion);

}  // namespace
