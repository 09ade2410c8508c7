// The own cheques of a payment order after its print, headless with the answers scripted: each
// chequebook asked once in the order of its first row, the chequebooks whose cheques the system does
// not print passed over, the warning when cheques of another document are still to be printed on the
// chequebook (by their cleaned number, another order of this branch counting), and the printing form
// opened on the chequebook. On both engines.
#include "forms/Aperturas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <optional>

namespace {

using namespace ordenespagotest;

class ChequesPropiosOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia')");
        // Bank accounts 1xx/1 to 5xx/5 with the formats 12 to 16: two that print their cheques, then
        // "N", "B" and not set.
        struct Libro {
            const char* cuenta;
            std::int16_t formato;
            const char* imprime;
            const char* descripcion;
        } libros[] = {{"123/1", 12, "S", "CHEQUERA GALICIA 1"},
                      {"234/2", 13, "S", "CHEQUERA GALICIA 2"},
                      {"345/3", 14, "N", "CHEQUERA MANUAL"},
                      {"456/4", 15, "B", "CHEQUERA BANCO"},
                      {"567/5", 16, nullptr, "CHEQUERA SIN MARCA"}};
        for (const Libro& l : libros) {
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", std::int16_t{7}},
                          {"BCT_CODIGOCTACTE", l.cuenta},
                          {"BCT_DENOMINACION", "Cuenta corriente"},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                          {"BCT_CAUT_FORMATO", l.formato}});
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "FC"},
                          {"TCC_CODIGO", std::to_string(l.formato)},
                          {"TCC_DENOMINACION", l.descripcion},
                          {"TCC_IMPRIME", l.imprime ? Value(l.imprime) : Value()}});
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", "FC"},
                          {"TCO_SUCURSAL", l.formato},
                          {"TCO_LETRA", "0"},
                          {"TCO_DESCRIPCION", l.descripcion},
                          {"TCO_NUMEROIMPRESO", std::int32_t{100}},
                          {"TCO_NUMEROINICIO", std::int32_t{103}},
                          {"TCO_NUMEROFINAL", std::int32_t{150}}});
        }
        // The order's own cheques 101 and 102 of the first chequebook.
        for (const char* n : {"101", "102"}) cheque("123/1", n, 1, 50);
        previo_ = forms::Aperturas::global().Registrar("MFRMReimpresionCheques", [&](forms::Apertura& a) {
            abierto_ = a.propiedad("parDescripcion").toText();
            EXPECT_TRUE(a.propiedadBool("PrimeraActivacion", false));
        });
    }
    void TearDown() override {
        if (previo_)
            forms::Aperturas::global().Registrar("MFRMReimpresionCheques", previo_);
        else
            forms::Aperturas::global().Quitar("MFRMReimpresionCheques");
        OrdenesPago::TearDown();
    }
    void cheque(const char* cuenta, const char* numero, std::int16_t sucursal, std::int32_t caratula) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", std::int16_t{1}},
                      {"DOC_ESTADODOC", std::int16_t{5}},
                      {"DOC_CLASEDOC", std::int16_t{0}},
                      {"DOC_CODIGOCTACTE", cuenta},
                      {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, 28)},
                      {"DOC_FECHAVENC", db::DateTime::date(2024, 11, 28)},
                      {"DOC_CODIGOMONEDA", std::int16_t{1}},
                      {"DOC_TOTALMONEDA", tesoreriatest::pesos("1500")},
                      {"DOC_SAL_SUCURSAL", sucursal},
                      {"DOC_SAL_CARATULA", caratula}});
    }
    // A values row: class, bank, bank account and the chequebook's description (column 27).
    struct Valor {
        const char *clase, *cuenta, *descripcion;
    };
    // The order 1-50 in view mode with these value rows, its own cheques printed as the user answers.
    void imprimirCheques(const std::vector<Valor>& valores) {
        abrir(4, [&](IEMFRMOrdenesPago& f) {
            f.NumeroCaratula = f.GL_Cla_CAR_CARATULA;
            f.SsprValores.setMaxRows(0);
            f.SsprValores.setMaxRows(static_cast<int>(valores.size()));
            int r = 0;
            for (const Valor& v : valores) {
                ++r;
                f.SsprValores.setValue(r, 1, v.clase);
                f.SsprValores.setValue(r, 6, "7");
                f.SsprValores.setValue(r, 7, v.cuenta);
                f.SsprValores.setValue(r, 27, v.descripcion);
            }
            f.ImprimirChequesPropios();
            for (int fila = 1; fila <= r; ++fila) descripciones_.push_back(f.SsprValores.text(fila, 27));
            f.clickControl(f.SCMDSalir);
        });
    }
    std::int32_t impreso(std::int16_t formato) {
        return admin
            ->scalar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = ?",
                     {Value(formato)})
            .toInt32();
    }

    forms::Abridor previo_;
    std::optional<std::string> abierto_;
    std::vector<std::string> descripciones_;
};

constexpr const char* kPregunta = "Desea Imprimir los cheques de la chequera: ";

// Which chequebooks are asked about, as one table: none without own cheques, each once in the order of
// its first row, none for the chequebooks the system does not print; every one dealt with is emptied.
TEST_P(ChequesPropiosOrdenPago, EachChequebookIsAskedOnceInTheOrderOfItsFirstRow) {
    struct Caso {
        const char* nombre;
        std::vector<Valor> valores;
        std::vector<std::string> preguntas;
        std::vector<std::string> quedan;  // column 27 afterwards
    } casos[] = {
        {"no own cheques", {{"1", "", ""}, {"2", "123/1", ""}}, {}, {"", ""}},
        {"two cheques of one chequebook",
         {{"2", "123/1", "CHEQUERA GALICIA 1"}, {"2", "123/1", "CHEQUERA GALICIA 1"}},
         {"CHEQUERA GALICIA 1"},
         {"", ""}},
        {"two chequebooks",
         {{"2", "234/2", "CHEQUERA GALICIA 2"},
          {"2", "123/1", "CHEQUERA GALICIA 1"},
          {"2", "234/2", "CHEQUERA GALICIA 2"}},
         {"CHEQUERA GALICIA 2", "CHEQUERA GALICIA 1"},
         {"", "", ""}},
        {"not printed by the system: N, B and not set",
         {{"2", "345/3", "CHEQUERA MANUAL"},
          {"2", "456/4", "CHEQUERA BANCO"},
          {"2", "567/5", "CHEQUERA SIN MARCA"}},
         {},
         {"", "", ""}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        descripciones_.clear();
        for (const std::string& p : k.preguntas)
            host().expectMessage(kPregunta + p + " ?", ui::MsgResult::No);
        imprimirCheques(k.valores);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(descripciones_, k.quedan);
    }
    // No prints nothing and leaves the numbering.
    EXPECT_FALSE(abierto_);
    EXPECT_EQ(impreso(12), 100);
    EXPECT_EQ(host().messages().size(), 3u);
}

// A cheque of another document still to be printed on the chequebook (after the last printed, up to
// the next, by its cleaned number) gives the warning and no question: another order of this branch,
// another branch with this carátula, 1000 between 998 and 1002. This order's own cheques do not.
TEST_P(ChequesPropiosOrdenPago, ChequesOfAnotherDocumentStillToPrintWarnInstead) {
    struct Caso {
        const char* nombre;
        const char* numero;
        std::int16_t sucursal;
        std::int32_t caratula;
        std::int32_t desde, hasta;
        bool aviso;
    } casos[] = {
        {"only this order's", nullptr, 0, 0, 100, 103, false},
        {"another order of this branch", "103", 1, 51, 100, 103, true},
        {"another branch, this carátula", "103", 2, 50, 100, 103, true},
        {"already printed", "99", 1, 51, 100, 103, false},
        {"1000 between 998 and 1002", "1.000", 1, 60, 998, 1002, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute("DELETE FROM IEDOCUMENTOS WHERE DOC_SAL_CARATULA <> 50 OR DOC_SAL_SUCURSAL <> 1");
        if (k.numero) cheque("123/1", k.numero, k.sucursal, k.caratula);
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = ?, TCO_NUMEROINICIO = ? WHERE TCO_SUCURSAL = 12",
            {Value(k.desde), Value(k.hasta)});
        if (k.aviso)
            host().expectMessage(
                ui::MsgIcon::None,
                "Existen cheques pendientes de imprimir de la chequera: CHEQUERA GALICIA 1\r\n\r\n"
                "Se imprimen en orden desde la ventana \"Reimpresión de Cheques\". ¿Desea abrirla ahora?",
                ui::MsgResult::No, "");
        else
            host().expectMessage(kPregunta + std::string("CHEQUERA GALICIA 1 ?"), ui::MsgResult::No);
        imprimirCheques({{"2", "123/1", "CHEQUERA GALICIA 1"}});
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    EXPECT_FALSE(abierto_);
}

// Yes opens the cheque printing on the chequebook; "Sólo Cheques" reaches it from the print, the
// chequebook named from the order's own cheque row.
TEST_P(ChequesPropiosOrdenPago, YesOpensThePrintingFormOnTheChequebook) {
    host().expectMessage(kPregunta + std::string("CHEQUERA GALICIA 1 ?"), ui::MsgResult::Yes);
    imprimirCheques({{"2", "123/1", "CHEQUERA GALICIA 1"}});
    EXPECT_EQ(abierto_, "CHEQUERA GALICIA 1");

    abierto_.reset();
    host().expectMessage(kPregunta + std::string("CHEQUERA GALICIA 2 ?"), ui::MsgResult::Yes);
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        f.SsprValores.setMaxRows(1);
        f.SsprValores.setValue(1, 1, "2");
        f.SsprValores.setValue(1, 6, "7");
        f.SsprValores.setValue(1, 7, "234/2");
        f.SsprValores.setValue(1, 13, "1");
        f.McboImprime.setListIndex(f.McboImprime.findItemData(7));
        f.clickControl(f.ScmdListar);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(abierto_, "CHEQUERA GALICIA 2");
}

ORV_ON_BOTH_ENGINES(ChequesPropiosOrdenPago);

}  // namespace
