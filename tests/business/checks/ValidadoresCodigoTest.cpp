/*
 * Runs the code validators, the settlement account lookup and the driver check against a few
 * seeded rows, on both database engines. Tests insert their rows through con(), queue on the host
 * the message boxes they expect together with the answers, call the function with the session, and
 * then compare the return value, the record set and the boxes still pending. The mode argument
 * decides much of the outcome: in these cases "L" shows no box, while "A" may ask, warn or open a
 * lookup. The lookups are not available yet, so opening one shows a box and chooses nothing.
 */
#include "business/ValidadoresCodigo.h"
#include "tests/business/checks/Fixture.h"

#include <functional>

namespace {

// Seeds one small set of rows that the tests of this suite share. The codes used as missing, such
// as UEN 9, rate 27, grouping 8 and farm 5, must stay out of it, while seller 0 is stored on
// purpose so that its refusal can't be put down to an absent row.
class Validadores : public checkstest::Chequeos {
  protected:
    void SetUp() override {
        Chequeos::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this test
        // the inserts below would run on a connection that may not be there.
        if (IsSkipped()) return;
        prueba::uen(con(), 1, "Central");
        prueba::uen(con(), 2, "Planta");
        con().execute(
            "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL) VALUES "
            "(1, 0, 'Sin vendedor'), (1, 7, 'Pérez')");
        con().execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (3, 'Cosecha')");
        con().execute(
            "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
            "EXC_DESCRIPCION, EXC_IMPUTACION) VALUES (1, 500, 4, 'La Loma', '1.1.01')");
        con().execute("INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA) VALUES ('FC', 1, 'A')");
        con().execute(
            "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION) VALUES (1, 21, 'IVA "
            "21')");
    }
};

using Validador = std::function<bool(data::Session&, std::string_view modo, db::RecordSet&)>;

struct Caso {
    const char* nombre;
    Validador validar;
    // Also says whether the record set holds a row after the call, whatever the call returned.
    bool existe;
    bool conAyuda;            // a missing code outside "L" opens the lookup
    const char* sinEleccion;  // the message after a lookup that chose nothing ("" none)
};

TEST_P(Validadores, BothModesOfEveryValidator) {
    const Caso casos[] = {
        {"UEN found", [](auto& s, auto m, auto& rs) { return business::ValidarUen(s, 2, m, "A", rs); }, true,
         true, ""},
        {"UEN missing", [](auto& s, auto m, auto& rs) { return business::ValidarUen(s, 9, m, "A", rs); },
         false, true, "La UEN seleccionada No Existe"},
        {"tax rate found",
         [](auto& s, auto m, auto& rs) { return business::ValidarImpuesto(s, 1, 21, m, "A", rs); }, true,
         true, ""},
        {"tax rate missing",
         [](auto& s, auto m, auto& rs) { return business::ValidarImpuesto(s, 1, 27, m, "A", rs); }, false,
         true, "La Tasa seleccionada No Existe"},
        {"seller found",
         [](auto& s, auto m, auto& rs) { return business::ValidarVendedor(s, 1, 7, m, "A", rs); }, true, true,
         ""},
        {"seller 0 counts as missing although its row exists",
         [](auto& s, auto m, auto& rs) { return business::ValidarVendedor(s, 1, 0, m, "A", rs); }, false,
         true, "La Cuenta Seleccionada No Existe"},
        {"grouping found",
         [](auto& s, auto m, auto& rs) { return business::ValidarAgrupacion(s, 3, m, "A", rs); }, true, false,
         ""},
        {"grouping missing",
         [](auto& s, auto m, auto& rs) { return business::ValidarAgrupacion(s, 8, m, "A", rs); }, false,
         false, ""},
        {"farm found",
         [](auto& s, auto m, auto& rs) {
             return business::ValidarExplotacionCuenta(s, 1, 500, 4, m, "A", rs);
         },
         true, false, ""},
        {"farm missing",
         [](auto& s, auto m, auto& rs) {
             return business::ValidarExplotacionCuenta(s, 1, 500, 5, m, "A", rs);
         },
         false, false, ""},
        {"farm as grouping",
         [](auto& s, auto m, auto& rs) {
             return business::ValidarExplotacionComoAgrupacion(s, 1, 500, 4, m, "A", rs);
         },
         true, false, ""},
        {"voucher book found",
         [](auto& s, auto m, auto& rs) { return business::ValidarTalonario(s, "FC", 1, m, "A", rs); }, true,
         false, ""},
    };
    for (const auto& c : casos) {
        for (std::string modo : {"L", "A"}) {
            db::RecordSet rs;
            // A missing code without a lookup is accepted outside "L": grouping 8 gives false in
            // mode "L" but true in mode "A". With a lookup, a missing code fails in both modes,
            // because nothing gets chosen.
            bool esperado = c.existe || (modo != "L" && !c.conAyuda);
            if (!c.existe && modo != "L" && c.conAyuda) {
                // The order counts: first the box of the unavailable lookup, then the validator's
                // own message about the code that is still missing.
                host.expectMessage("todavía no está disponible", ui::MsgResult::OK, "Advertencia");
                host.expectMessage(c.sinEleccion, ui::MsgResult::OK, "Advertencia");
            }
            EXPECT_EQ(c.validar(*s, modo, rs), esperado) << c.nombre << ", mode " << modo;
            // Compared with existe and not with the return value, since grouping 8 in mode "A"
            // returns true with an empty record set.
            EXPECT_EQ(!rs.eof(), c.existe) << c.nombre << ", mode " << modo;
            // A box that was queued but never shown stays pending, so this catches a validator
            // that fails without telling the user.
            EXPECT_EQ(host.pendingAnswers(), 0u) << c.nombre << ", mode " << modo;
        }
    }
    db::RecordSet rs;
    // Kept out of the table: with conAyuda false the formula there would expect true in mode "A",
    // but a missing voucher book is refused in that mode too.
    EXPECT_FALSE(business::ValidarTalonario(*s, "NC", 1, "A", "A", rs));  // never a lookup
    ASSERT_TRUE(business::ValidarExplotacionComoAgrupacion(*s, 1, 500, 4, "L", "A", rs));
    // The farm's EXC_DESCRIPCION comes back under the grouping's column name, so a caller can read
    // either kind of row in the same way.
    EXPECT_EQ(rs["AGP_DESCRIPCION"].toText(), "La Loma");
}

TEST_P(Validadores, TheLookupSaysItIsMissingAndAChosenUenZeroWouldBeRead) {
    // UEN 0 is what an empty choice leads to. Without this row the same call ends in a second box
    // and false, as in the table above; with it, the code is found and only the lookup's box
    // appears.
    con().execute("INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) VALUES (0, 'Todas')");
    db::RecordSet rs;
    host.expectMessage("La ayuda de búsqueda MFRMGrillaUen todavía no está disponible", ui::MsgResult::OK);
    EXPECT_TRUE(business::ValidarUen(*s, 9, "A", "A", rs));
    EXPECT_EQ(rs["UEN_NOMBRE"].toText(), "Todas");
    EXPECT_EQ(s->GLO_Modo, "S");
}

TEST_P(Validadores, OwnFarmAccount) {
    // Account 500 of UEN 1 owns the farm seeded in SetUp; account 501 has none, which brings the
    // warning and false.
    EXPECT_TRUE(business::VerificarCuentaExplotacionPropia(*s, 1, 500));
    host.expectMessage("La Cuenta Selecionada NO es una Cuenta de Explotación Propia", ui::MsgResult::OK,
                       "Advertencia");
    EXPECT_FALSE(business::VerificarCuentaExplotacionPropia(*s, 1, 501));
}

TEST_P(Validadores, SettlementLineAccount) {
    // Set for this test only and released at its end.
    s->GLO_ConexionADO = base->open();
    // The third column joins group and article: group 5 and article 12 give '05000012', two digits
    // and six. The next two are the UEN and the cereal, where 0 means that the row isn't narrowed
    // by that value. The row '08' has no article part and serves its whole group.
    con().execute(
        "INSERT INTO ASIENTOSLIQUIDACIONES VALUES ('LI', 'LPG', '05000012', 0, 0, 'GENERICA'), "
        "('FV', 'FCA', '07000001', 1, 3, 'UEN1-SOJA'), ('FV', 'FCA', '07000001', 1, 0, 'UEN1'), "
        "('FV', 'FCA', '07000001', 0, 3, 'SOJA'), ('FV', 'FCA', '08', 0, 0, 'RUBRO8'), "
        "('C', 'FCC', '09000001', 0, 0, NULL)");
    // Article 1 has only a sales account and article 2 only a purchase account, so each fallback
    // has one article that answers it and one that passes the search on to the group.
    con().execute(
        "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_IMPUTACIONCOMPRA, "
        "ART_IMPUTACIONVENTA) VALUES ('09', '09', 1, '', 'ART-VENTA'), ('09', '09', 2, 'ART-COMPRA', '')");
    con().execute("INSERT INTO RUBROARTICULO (RUB_CODIGO, RUB_IMPUTACIONCOMPRA) VALUES ('09', 'RUB-COMPRA')");
    struct Caso {
        const char* nombre;
        const char* rubro;
        std::int32_t articulo;
        const char* tipo;
        const char* codigo;
        std::int32_t cereal, uen;
        bool encontrada;
        const char* cuenta;
    };
    // Several rows for one article are tried from narrow to wide: UEN with cereal, UEN with cereal
    // 0, cereal with UEN 0. Cereal 8 with UEN 2 fits none of them and finds nothing. A single
    // generic row is taken whatever the cereal and UEN. Only when no line account results do types
    // "C" and "V" go on to the article and then to its group.
    const Caso casos[] = {
        {"one generic row is used as it is", "5", 12, "LI", "LPG", 9, 4, true, "GENERICA"},
        {"UEN and cereal", "7", 1, "FV", "FCA", 3, 1, true, "UEN1-SOJA"},
        {"UEN with cereal 0", "7", 1, "FV", "FCA", 8, 1, true, "UEN1"},
        {"cereal with UEN 0", "7", 1, "FV", "FCA", 3, 2, true, "SOJA"},
        {"none of the narrowings", "7", 1, "FV", "FCA", 8, 2, false, ""},
        {"the group alone", "8", 4, "FV", "FCA", 0, 0, true, "RUBRO8"},
        {"a type with a star never falls back", "9", 1, "V*", "FCA", 0, 0, false, ""},
        {"purchase: blank line account, the group's account", "09", 1, "C", "FCC", 0, 0, true, "RUB-COMPRA"},
        {"purchase: the article's account", "09", 2, "C", "", 0, 0, true, "ART-COMPRA"},
        {"sale: the article's account", "09", 1, "V", "", 0, 0, true, "ART-VENTA"},
        {"sale: blank article and group accounts", "09", 2, "V", "", 0, 0, false, ""},
        {"no voucher and another type", "09", 2, "R", "", 0, 0, false, ""},
    };
    for (const auto& c : casos) {
        db::RecordSet rs;
        EXPECT_EQ(business::ObtenerImputacionLiquidacion(*s, c.rubro, c.articulo, c.tipo, c.codigo, c.cereal,
                                                         "", c.uen, rs),
                  c.encontrada)
            << c.nombre;
        // On a miss only the return value is promised, so the record set isn't read.
        if (c.encontrada) {
            EXPECT_EQ(rs["ASL_IMPUTACION"].toText(), c.cuenta) << c.nombre;
        }
    }
    s->GLO_ConexionADO.reset();
}

class Conductores : public checkstest::Chequeos {
  protected:
    // Driver `codigo` of carrier 1-900; session date 15/03/2024.
    void conductor(std::int32_t codigo, int deshabilitado, const char* vence, int leve, const char* tarjeta,
                   int seguible) {
        // A null vence or tarjeta is stored as NULL, which stands for no expiry date and no route
        // card. A vence that is given must parse, because the result is dereferenced unchecked.
        con().execute(
            "INSERT INTO CONDUCTORES (CDR_CODIGOUEN, CDR_CODIGOMAE, CDR_CODIGO, CDR_DESHABILITADO, "
            "CDR_FECHAVENCIMIENTOVTV, CDR_INCIDENTELEVE, CDR_TARJETARUTA, CDR_CONDUCTORSEGUIBLE) "
            "VALUES (1, 900, ?, ?, ?, ?, ?, ?)",
            {db::Value(codigo), db::Value(std::int16_t(deshabilitado)),
             vence ? db::Value(*db::DateTime::parse(vence)) : db::Value(), db::Value(std::int16_t(leve)),
             tarjeta ? db::Value(tarjeta) : db::Value(), db::Value(std::int16_t(seguible))});
    }
};

TEST_P(Conductores, DriverRules) {
    // The carrier's account has to be there as well: its name comes back with the driver as
    // MAE_RAZONSOCIAL.
    cuenta(1, 900);
    conductor(1, 0, "20240401", 0, "R-1", 0);  // in order
    conductor(2, 1, nullptr, 0, "R-2", 0);     // disabled
    conductor(3, 0, "20240301", 0, "R-3", 0);  // expired VTV, not trackable
    conductor(4, 0, "20240301", 0, "R-4", 1);  // expired VTV, trackable
    conductor(5, 0, nullptr, 1, "R-5", 0);     // an incident
    conductor(6, 0, nullptr, 0, nullptr, 0);   // no route card
    opcion(1, 17, "1");
    opcion(1, 59, "1");
    struct Caso {
        const char* nombre;
        std::int32_t codigo;
        const char* modo;
        const char* mensaje;  // "" none
        ui::MsgResult respuesta;
        bool valido;
    };
    // Drivers 3 and 4 have the same date, 1 March, already past on the session date of 15 March;
    // only the trackable one brings the question, and the answer decides. Driver 1 expires on 1
    // April and passes without a box.
    const Caso casos[] = {
        {"in order", 1, "A", "", ui::MsgResult::OK, true},
        {"disabled", 2, "A", "El conductor está deshabilitado..!", ui::MsgResult::OK, false},
        {"disabled, loading a document", 2, "L", "", ui::MsgResult::OK, true},
        {"expired papers, not trackable, option 59 at 1", 3, "A", "", ui::MsgResult::OK, true},
        {"expired papers, trackable: No", 4, "A", "tiene documentación vencida..!\rDesea continuar",
         ui::MsgResult::No, false},
        {"expired papers, trackable: Yes", 4, "A", "tiene documentación vencida", ui::MsgResult::Yes, true},
        {"incident: No", 5, "A", "El conductor seleccionado tiene incidencias..!", ui::MsgResult::No, false},
        {"no route card", 6, "A", "la información de la tarjeta RUTA", ui::MsgResult::OK, false},
    };
    for (const auto& c : casos) {
        if (*c.mensaje) host.expectMessage(c.mensaje, c.respuesta);
        db::RecordSet rs;
        EXPECT_EQ(business::ValidarConductor(*s, 1, 900, c.codigo, c.modo, "A", rs), c.valido) << c.nombre;
        // A refused driver's row is not handed over even though it exists in the table. fieldCount
        // is tested first because a refusal may leave the record set without any columns.
        EXPECT_EQ(rs.fieldCount() > 0 && !rs.eof(), c.valido) << c.nombre;
        EXPECT_EQ(host.pendingAnswers(), 0u) << c.nombre;
    }
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarConductor(*s, 1, 900, 1, "L", "A", rs));
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Cuenta 900");
    // Driver 99 doesn't exist: mode "L" returns false silently, mode "A" goes through the lookup
    // and then the warning.
    EXPECT_FALSE(business::ValidarConductor(*s, 1, 900, 99, "L", "A", rs));
    host.expectMessage("La ayuda de búsqueda MFRMGrillaConductores", ui::MsgResult::OK);
    host.expectMessage("El Conductor Seleccionado No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(business::ValidarConductor(*s, 1, 900, 99, "A", "A", rs));
}

TEST_P(Conductores, OptionsTurnTheQuestionsOff) {
    cuenta(1, 900);
    conductor(4, 0, "20240301", 1, "R-4", 1);  // expired and with an incident
    // With option 17 at "0" and option 18 at "1", the driver who would raise both questions is
    // accepted without a box being queued.
    opcion(1, 17, "0");
    opcion(1, 18, "1");
    db::RecordSet rs;
    EXPECT_TRUE(business::ValidarConductor(*s, 1, 900, 4, "A", "A", rs));
}

// TEST_P bodies run only for suites that are instantiated, so a new fixture class in this file
// needs its own line here.
ORV_ON_BOTH_ENGINES(Validadores);
ORV_ON_BOTH_ENGINES(Conductores);

}  // namespace
