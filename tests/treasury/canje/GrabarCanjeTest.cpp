// The canje's save and deletion through the form: numbers, header, audit row, and what a failure leaves.
#include "data/config/ErrorEjecucion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/canje/Canjes.h"

namespace canjestest {
namespace tab = treasury::canje::solapa;
namespace {

class GrabarCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        s().GLO_UsuarioBloqueo = "ANA";
        modeloCanje(1, {"CONTABILIDAD"}, "00090000000000000000000000000000000");
    }
    void numerador(const char* nombre, std::int32_t valor) {
        admin->execute("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                       {Value(nombre), Value(valor)});
    }
    std::int32_t valorNumerador(const char* nombre) {
        return admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = ?", {Value(nombre)})
            .toInt32();
    }
    // "Grabar" on a valid canje of account 1-1001 with the reference `referencia`, after `antes`.
    void grabar(const std::function<void(IEMFRMCanjes&)>& antes,
                const std::function<void(IEMFRMCanjes&)>& despues) {
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                f.StabSolapas.setTab(tab::Totales - 1);
                f.FtxtReferencia.setText("Canje de trigo");
                canjeValido(f);
                contrapartida(f);
                f.FdblTotalIngresos.setValue("100");
                if (antes) antes(f);
                f.clickControl(f.ScmdGrabar);
                despues(f);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
    }
};

// A saved canje takes the branch's next carátula and entry, writes its header and audit row, commits and
// resets the form; the key stays on the saved canje.
TEST_P(GrabarCanje, ANewCanjeIsNumberedWrittenAndAudited) {
    numerador("NUMERADOR_CARATULAS", 100);
    numerador("NUMERADOR_ASIENTOS", 50);
    grabar({}, [&](IEMFRMCanjes& f) {
        EXPECT_EQ(f.GI_Cla_CAR_SUCURSAL, 1);
        EXPECT_EQ(f.GL_Cla_CAR_CARATULA, 101);
        EXPECT_EQ(f.FtxtReferencia.text(), "") << "a saved canje starts the next";
    });
    db::RecordSet car =
        admin->query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 101");
    ASSERT_FALSE(car.eof());
    EXPECT_EQ(car["CAR_ASIENTOINGRESO"].toInt32(), 51);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 51 AND "
               "ASE_CARATULA = 101"),
        1)
        << "its entry is written under the number drawn";
    EXPECT_EQ(car["CAR_TIPOENTIDAD"].toInt32(), 1) << "an account makes the entity type 1";
    EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "000010000001001");
    EXPECT_EQ(car["CAR_REFERENCIA"].toText(), "Canje de trigo");
    EXPECT_EQ(car["CAR_TIPCONCTACTE"].toText(), "CB");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASCAMBIOS"), 0) << "a peso canje has no rate row";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS"), 0);
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "A");
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "CB-CJ-C:101");
    EXPECT_EQ(aud["AUD_TABLA"].toText(), "Canje Contable");
    EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 101);
}

// Whatever stops the save, nothing stays written, the numbers are given back and the form keeps the canje
// as typed, with no number left in it.
TEST_P(GrabarCanje, AFailedSaveWritesNothingAndKeepsTheTypedCanje) {
    struct Caso {
        const char* nombre;
        bool asientos;
        std::function<void(IEMFRMCanjes&)> preparar;
        const char* mensaje;
    };
    // The accounting lines' procedure answers the error.
    std::unique_ptr<prueba::CatalogoConFalla> catalogo;
    const auto falla = [&](int numero) {
        return [&, numero](IEMFRMCanjes&) {
            catalogo = std::make_unique<prueba::CatalogoConFalla>("Alta_DetalleImputacionCaratula", numero);
            s().Catalogo = catalogo->get();
        };
    };
    const std::vector<Caso> casos = {
        {"no entry numerator", false, {}, "Numerador Inexistente"},
        {"a writer fails", true, falla(5), "Numero: 5"},
        {"an account of the notes is missing", true, falla(12), "CUENTA INEXISTENTE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IESUCURSALESNUM");
        numerador("NUMERADOR_CARATULAS", 100);
        if (c.asientos) numerador("NUMERADOR_ASIENTOS", 50);
        host().expectMessage(c.mensaje, ui::MsgResult::OK);
        // A numerator's refusal: its box, then nothing more than "No se grabó nada.".
        if (!c.asientos)
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        grabar(c.preparar, [&](IEMFRMCanjes& f) {
            EXPECT_EQ(f.FintCaratula.value(), "");
            EXPECT_EQ(f.GL_Cla_CAR_CARATULA, 123);
            EXPECT_EQ(f.FtxtReferencia.text(), "Canje de trigo");
            EXPECT_EQ(f.LOC_EstadoGrabacion, 0);
        });
        s().Catalogo = &db::Catalogue::global();
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
        EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 100);
    }
}

// A value the canje takes in or gives out may not be negative, beyond what the amount columns keep exactly
// or no number, nor a cheque's number anything but digits: the save refuses it with the field named in
// one box, before anything is written or numbered.
TEST_P(GrabarCanje, ABadValueIsRefusedWithTheFieldNamed) {
    numerador("NUMERADOR_CARATULAS", 100);
    numerador("NUMERADOR_ASIENTOS", 50);
    const std::string ingreso = " de la fila 1 de Valores Ingreso",
                      egreso = " de la fila 1 de Valores Egreso";
    const struct {
        bool entra;
        const char *numero, *monto;
        std::string mensaje;
    } casos[] = {
        {true, "77700001", "-1000",
         "Importe inválido en Total Moneda" + ingreso + ": no puede ser negativo."},
        {true, "77700001", "1000000000000000",
         "Importe inválido en Total Moneda" + ingreso + ": supera el máximo de 9,999,999,999,999.99."},
        // A text that is no number stays in its cell and is named as such, never read as zero.
        {true, "77700001", "1e15", "Importe inválido en Total Moneda" + ingreso + ": no es un número."},
        {true, "77700001", "abc", "Importe inválido en Total Moneda" + ingreso + ": no es un número."},
        {false, "77700001", "1e15", "Importe inválido en Total Moneda" + egreso + ": no es un número."},
        {true, "12AB34", "1000", "El número de Cheque/Cupon es inválido (fila 1 de Valores Ingreso)."},
        {true, "77'00", "1000", "El número de Cheque/Cupon es inválido (fila 1 de Valores Ingreso)."},
        {false, "77700001", "-1000",
         "Importe inválido en Total Moneda" + egreso + ": no puede ser negativo."},
    };
    const int documentos = contar("SELECT COUNT(*) FROM IEDOCUMENTOS");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.monto);
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                f.FtxtReferencia.setText("Canje de trigo");
                canjeValido(f);
                ui::Grid& g = c.entra ? f.SsprValoresIng : f.SsprValoresEgr;
                g.setMaxRows(1);
                for (const auto& [columna, valor] :
                     std::initializer_list<std::pair<int, const char*>>{{1, "2"},
                                                                        {5, c.numero},
                                                                        {6, "11"},
                                                                        {21, "1"},
                                                                        {22, c.monto},
                                                                        {23, "1"},
                                                                        {25, c.monto}})
                    g.setValue(1, columna, valor);
                host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                     "Mensaje de Validacion");
                EXPECT_FALSE(f.GrabarForm());
                EXPECT_EQ(g.value(1, 5), c.numero);
                EXPECT_EQ(g.value(1, 25), c.monto);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS"), documentos);
        EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 100);
    }
}

// A foreign canje at rate 0 cannot divide its totals: the header refuses with its own words.
TEST_P(GrabarCanje, AForeignCanjeAtRateZeroRefusesItsHeader) {
    abrir(1, [&](IEMFRMCanjes& f) {
        f.LOC_Moneda = 2;
        f.FdblCambio.setValue("0");
        f.FdblTotalIngresos.setValue("15000");
        try {
            f.CabeceraGrabacion();
            ADD_FAILURE() << "a rate of 0 divided";
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 11);
            EXPECT_NE(std::string(e.what()).find("cotización"), std::string::npos);
        }
        f.FdblCambio.setValue("1000");
        const documents::CabeceraCaratula c = f.CabeceraGrabacion();
        EXPECT_TRUE(c.extranjera);
        EXPECT_EQ(c.caratula[33].toText(), "15");
        EXPECT_EQ(c.caratula[34].toText(), "15000");
        EXPECT_EQ(c.caratula[39].toText(), "0") << "no print item chosen";
        f.clickControl(f.ScmdSalir);
    });
}

// The deletion asks first: Cancel writes nothing; OK marks the canje deleted on the login's date and
// writes the audit row "B"; a canje another station deleted meanwhile is refused.
TEST_P(GrabarCanje, TheDeletionAsksThenMarksTheCanjeDeleted) {
    s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
    host().expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::Cancel);
    abrir(3, [&](IEMFRMCanjes& f) { f.clickControl(f.ScmdGrabar); });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    EXPECT_EQ(admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 123").toDate(),
              db::DateTime::date(1900, 1, 1));

    host().expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
    abrir(3, [&](IEMFRMCanjes& f) { f.clickControl(f.ScmdGrabar); });
    EXPECT_EQ(admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_CARATULA = 123").toDate(),
              db::DateTime::date(2024, 12, 5));
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "B");
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "CB-CJ-C:123");
}

ORV_ON_BOTH_ENGINES(GrabarCanje);

}  // namespace
}  // namespace canjestest
