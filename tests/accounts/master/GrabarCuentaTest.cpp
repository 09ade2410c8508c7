// The account save on both engines: the numbering inside the save, the one transaction of the row,
// its grouping, the potential customer's seller and the audit row, the field rule of the real-address
// number, and the usage check before a deletion.
#include "accounts/master/LectorCuenta.h"
#include "accounts/master/posting/GrabarCuenta.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using accounts::DatosCuenta;
using db::Value;
using ui::MsgResult;

// Tests seed and check the tables through admin and save through the session s(). The counts cover
// the whole table, so a test that expects 0 accounts relies on the fixture starting with none.
class GrabarCuenta : public cuentastest::Cuentas {
  protected:
    int cuentas() { return contar("SELECT COUNT(*) FROM MAESTROCUENTAS"); }
    int agrupaciones() { return contar("SELECT COUNT(*) FROM AGRUPACIONESCUENTA"); }
    // The numerator of one UEN, which holds the last code given. A row without a value comes back
    // as an empty Value, which the third numbering case compares against.
    Value valorSucursal(std::int16_t uen) {
        return admin->scalar(
            "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
            "'NUMERADOR_CUENTAS'",
            {Value(uen)});
    }
    // The general counter holds the next code to give, one ahead of what a UEN's numerator would
    // hold after the same account. Row 1 is the one that numbers accounts.
    Value valorGeneral(std::int16_t codigo) {
        return admin->scalar("SELECT NUM_PROXIMACUENTA FROM NUMERADORES WHERE NUM_CODIGO = ?",
                             {Value(codigo)});
    }
    // Looks an account up by its full key, UEN and code. A result already at eof means that the
    // account is not stored.
    db::RecordSet fila(std::int16_t uen, std::int32_t codigo) {
        return admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                            {Value(uen), Value(codigo)});
    }
    // Reads the table with no filter and no order, so it suits a test that leaves a single audit
    // row. With more rows, reading the first one would prove nothing about the last save.
    db::RecordSet auditoria() {
        return admin->query(
            "SELECT AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_TABLA, AUD_OPERACION, AUD_SUBSISTEMA "
            "FROM AUDITORIA");
    }
};
ORV_ON_BOTH_ENGINES(GrabarCuenta);

// The account's UEN numerator gives its value + 1 and keeps it; without one (or when it holds no
// value) row 1 of NUMERADORES gives its own value and keeps the next; nothing else moves.
TEST_P(GrabarCuenta, ANewAccountIsNumberedInsideTheSave) {
    // The optional keeps apart two states that a plain Value would merge: nullopt leaves the UEN
    // with no numerator row, while an empty Value creates the row with nothing in it. Both must
    // fall back to the general counter.
    struct Caso {
        const char* nombre;
        std::optional<Value> sucursal;  // the UEN's NUMERADOR_CUENTAS row, when there is one
        std::int32_t codigo;
        Value sucursalDespues;
        std::int32_t generalDespues;
    } casos[] = {
        {"the UEN's numerator", Value(57), 58, Value(58), 200},
        {"no numerator of the UEN", std::nullopt, 200, Value(), 201},
        {"a numerator without a value", Value(), 200, Value(), 201},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The second and third cases both end at account 12-200, so the rows of the previous case
        // have to go first or the new account and its grouping would meet the old ones.
        admin->execute("DELETE FROM MAESTROCUENTAS");
        admin->execute("DELETE FROM AGRUPACIONESCUENTA");
        admin->execute("DELETE FROM AUDITORIA");
        admin->execute("DELETE FROM IESUCURSALESNUM");
        admin->execute("DELETE FROM NUMERADORES");
        if (c.sucursal) numeradorCuentas(12, *c.sucursal);
        numeradorCuentas(7, Value(900));  // another UEN's
        numeradorGeneral(1, 200);
        numeradorGeneral(2, 5000);  // another counter of the table
        DatosCuenta cuenta = nueva(12, "Agropecuaria Los Aromos S.R.L.");
        ASSERT_TRUE(accounts::GuardarCuenta(s(), "A", cuenta));
        // The save hands the number back in two places, the caller's record and the session's
        // chosen account. With the UEN's numerator at 57 both become 58; through the general
        // counter at 200 both become 200.
        EXPECT_EQ(cuenta.MAE_CODIGO, c.codigo);
        EXPECT_EQ(s().GLO_UenElegida, 12);
        EXPECT_EQ(s().GLO_CodigoElegido, c.codigo);
        db::RecordSet rs = fila(12, c.codigo);
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Agropecuaria Los Aromos S.R.L.");
        EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A");
        EXPECT_EQ(rs["MAE_DESHABILITADO"].toInt32(), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = 12 AND ACU_CODIGOMAE = ? "
                   "AND ACU_CODIGOAGP = 1",
                   {Value(c.codigo)}),
            1);
        // With no row created there is nothing to read back. In the third case the check shows
        // that the row without a value stays that way: falling back to the general counter does
        // not fill it in.
        if (c.sucursal) {
            EXPECT_EQ(valorSucursal(12), c.sucursalDespues);
        }
        EXPECT_EQ(valorSucursal(7), Value(900));
        EXPECT_EQ(valorGeneral(1), Value(c.generalDespues));
        EXPECT_EQ(valorGeneral(2), Value(5000));
        // A save must leave no row behind in IEBLOQUEOS. The failed saves and the two concurrent
        // stations below are held to the same rule.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    }
    // Falling back to the general counter is silent: a missing or valueless UEN numerator is an
    // ordinary case, not something the user is told about.
    EXPECT_TRUE(host_.messages().empty());
}

// A numerator that refuses (none at all), or one that would give account 0, fails the save: no
// account, no grouping, the counter as it was.
TEST_P(GrabarCuenta, NoNumberNoAccount) {
    // No numerator is seeded at this point, neither for UEN 12 nor in row 1, so the first save has
    // nowhere to take a number from. The same record is then used for the second attempt.
    DatosCuenta cuenta = nueva(12, "Sin numerador");
    host_.expectMessage("Numerador Inexistente", MsgResult::OK, "Mensaje de Error");
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", MsgResult::OK, "Atención");
    EXPECT_FALSE(accounts::GuardarCuenta(s(), "A", cuenta));
    // The general counter gives its own value, so 0 would become the account's code. The save
    // refuses it and leaves the counter at 0 instead of skipping ahead to 1.
    numeradorGeneral(1, 0);
    host_.expectMessage(
        "El Numerador NUM_PROXIMACUENTA está en 0: daría el número 0, y los números empiezan "
        "en 1.",
        MsgResult::OK, "Numerador Agotado");
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", MsgResult::OK, "Atención");
    EXPECT_FALSE(accounts::GuardarCuenta(s(), "A", cuenta));
    // Nothing pending means that the four boxes queued above were shown, two per refused save:
    // first the cause, then the notice that nothing was stored.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(cuenta.MAE_CODIGO, 0);
    EXPECT_EQ(cuentas(), 0);
    EXPECT_EQ(agrupaciones(), 0);
    EXPECT_EQ(valorGeneral(1), Value(0));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

// A failure of the grouping or of the audit row rolls back the whole save: no account, no
// grouping, the counter unchanged, and the form's values and the chosen account as they were.
TEST_P(GrabarCuenta, AFailingStepLeavesTheDatabaseAndTheFormAsTheyWere) {
    // Each case breaks one later step of the save and names the box that step raises. The audit
    // case must stay last, because it drops AUDITORIA and nothing creates the table again for a
    // following case.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::string caja;
    } casos[] = {
        {"the grouping",
         [&] {
             // The numerator at 57 will give 58, so this row already holds the key 12-58-1 that
             // the save is about to insert. The account row goes in under a free code and the
             // grouping then collides.
             admin->execute(
                 "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES "
                 "(12, 58, 1)");
         },
         "Ha Ocurrido un Error al Intentar Grabar en:  Alta_AgrupacionesCuenta"},
        {"the audit row", [&] { admin->execute("DROP TABLE AUDITORIA"); },
         "Ha Ocurrido un Error al Intentar Grabar en:  GrabarAuditoria"},
    };
    // Set once for both cases: the first failed save has to put the numerator back to 57, or the
    // check at the end of the second case would fail too.
    numeradorCuentas(12, Value(57));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        // The count differs by case, 1 with the seeded grouping and 0 in the audit case, so the
        // check after the save compares with this and not with a fixed number.
        const int agrupacionesAntes = agrupaciones();
        DatosCuenta cuenta = nueva(12, "Cooperativa Agrícola La Unión");
        cuenta.MAE_OBSERVACIONES = "lo que se tipeó";
        // A copy taken before the call, since the save writes into the record it is given. After a
        // failure the code it took, 58, must not remain there.
        const DatosCuenta tipeado = cuenta;
        // Values unlike the account being saved, 12-58, so that a chosen account overwritten
        // before the rollback would show.
        s().GLO_UenElegida = 3;
        s().GLO_CodigoElegido = 33;
        host_.expectMessage(c.caja, MsgResult::OK, "Error grave..!!!");
        EXPECT_FALSE(accounts::GuardarCuenta(s(), "A", cuenta));
        EXPECT_EQ(cuenta.MAE_CODIGO, tipeado.MAE_CODIGO);
        EXPECT_EQ(cuenta.MAE_OBSERVACIONES, tipeado.MAE_OBSERVACIONES);
        EXPECT_EQ(cuenta.MAE_RAZONSOCIAL, tipeado.MAE_RAZONSOCIAL);
        EXPECT_EQ(s().GLO_UenElegida, 3);
        EXPECT_EQ(s().GLO_CodigoElegido, 33);
        EXPECT_EQ(cuentas(), 0);
        EXPECT_EQ(agrupaciones(), agrupacionesAntes);
        EXPECT_EQ(valorSucursal(12), Value(57));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        // Removes the seeded 12-58-1. If it stayed, the next case would fail at the grouping again
        // and never reach the audit row.
        admin->execute("DELETE FROM AGRUPACIONESCUENTA");
    }
}

// The information text pads the UEN to four digits and the code to five, then adds the name: 12, 7
// and ACME give "0012-00007 ACME". The name is the one being saved, not the "Acme S.A." stored
// before.
TEST_P(GrabarCuenta, TheAuditRowNamesTheAccount) {
    EXPECT_EQ(accounts::InformacionAuditoriaCuenta(12, 7, "ACME"), "0012-00007 ACME");
    EXPECT_EQ(accounts::InformacionAuditoriaCuenta(1, 123, "X"), "0001-00123 X");
    cuenta(12, 7, "Acme S.A.");
    s().GLO_Usuario = "ANA";
    DatosCuenta c = nueva(12, "ACME");
    c.MAE_CODIGO = 7;
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "M", c));
    db::RecordSet rs = auditoria();
    ASSERT_EQ(rs.recordCount(), 1);
    // This is not the UEN of the account, which is 12. The account's own UEN appears just in the
    // information text.
    EXPECT_EQ(rs["AUD_UEN"].toInt32(), 1);
    EXPECT_EQ(rs["AUD_USUARIO"].toText(), "ANA");
    EXPECT_EQ(rs["AUD_INFORMACION"].toText(), "0012-00007 ACME");
    EXPECT_EQ(rs["AUD_TABLA"].toText(), "MAESTROCUENTAS");
    EXPECT_EQ(rs["AUD_OPERACION"].toText(), "M");
    EXPECT_EQ(rs["AUD_SUBSISTEMA"].toText(), "Orvanel");
}

// What the edit form sends is what the row holds, in the columns the procedures name.
TEST_P(GrabarCuenta, TheRowHoldsWhatTheFormSent) {
    // The account starts with another name and without the values below, so what is read back
    // comes from the save in mode M and not from the seeding.
    cuenta(12, 7, "Antes");
    DatosCuenta c = nueva(12, "Estancia El Ñandú S.A.");
    c.MAE_CODIGO = 7;
    c.MAE_DOMICILIOURBANORURAL = 2;
    c.MAE_VTOCUIT = "20261231";
    // One entry of Regimenes feeds three columns: the code 4, the percentage 1.5 and the expiry,
    // given as yyyymmdd text and stored as a date.
    c.Regimenes[accounts::RetencionIVA3125] = {4, 1.5, "20250630"};
    c.MAE_LIMITECREDITO = 1500000.25;
    c.MAE_CALLE2 = "Ruta 33";
    c.MAE_NUMERO2 = 32767;
    c.MAE_OBSERVACIONES = "Cliente desde 1998";
    c.MAE_CODIGOVENDEDOR = 0;
    c.MAE_UENVENDEDOR = 5;  // no code: no responsible, its UEN stored as 0
    // The blanks at both ends are cut before storing, so the column holds "Productor".
    c.MAE_TIPOCLIENTE = "  Productor  ";
    c.MAE_CLASIFICADOR = -3;
    // Eighty characters must come back whole; a shorter parameter or column on either engine would
    // cut the text or fail the save.
    c.MAE_ORDENCHEQUE = std::string(80, 'X');
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "M", c));
    db::RecordSet rs = fila(12, 7);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Estancia El Ñandú S.A.");
    EXPECT_EQ(rs["MAE_DOMICILIOURBANORURAL"].toInt32(), 2);
    EXPECT_EQ(rs["MAE_VTOCUIT"].toDate(), db::DateTime::date(2026, 12, 31));
    EXPECT_EQ(rs["MAE_CODIGORETIVA3125"].toInt32(), 4);
    EXPECT_DOUBLE_EQ(rs["MAE_PORCRETIVA3125ALT"].toDouble(), 1.5);
    EXPECT_EQ(rs["MAE_VENCERETIVA3125ALT"].toDate(), db::DateTime::date(2025, 6, 30));
    // A regime the form left without an expiry is stored as 1 January 1900, not as null, so
    // readers of the column have to take that date as no expiry.
    EXPECT_EQ(rs["MAE_VENCERETIVAALT"].toDate(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(rs["MAE_LIMITECREDITO"].toCurrency().toString(), "1500000.25");
    EXPECT_EQ(rs["MAE_NUMERO2"].toInt32(), 32767);
    EXPECT_EQ(rs["MAE_OBSERVACIONES"].toText(), "Cliente desde 1998");
    EXPECT_EQ(rs["MAE_UENVENDEDOR"].toInt32(), 0);
    EXPECT_EQ(rs["MAE_TIPOCLIENTE"].toText(), "Productor");
    EXPECT_EQ(rs["MAE_CLASIFICADOR"].toInt32(), -3);
    EXPECT_EQ(rs["MAE_ORDENCHEQUE"].toText(), std::string(80, 'X'));
    EXPECT_EQ(rs["TRA_OPERACION"].toText(), "M");
    EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32(), 1);
    // The view every reader uses shows the new columns.
    EXPECT_EQ(admin->scalar("SELECT MAE_CALLE2 FROM VIST_MAESTROCUENTAS WHERE MAE_CODIGO = 7").toText(),
              "Ruta 33");
}

// A seller (UEN above 0) goes to the potential customer with the account's key; another responsible
// (UEN -1) leaves the potential customers as they were.
TEST_P(GrabarCuenta, TheSellerGoesToThePotentialCustomerWithTheSameKey) {
    // Seeds a seller, 9-99, that no save here sends, and leaves TRA_SUCURSAL unset. Any update
    // therefore shows, in the seller or in the TRA_ columns.
    auto potencial = [&](std::int16_t uen, std::int32_t codigo) {
        prueba::fila(*admin, "POTENCIALESCLIENTES",
                     {{"PCL_UENCLIENTEPOTENCIAL", Value(uen)},
                      {"PCL_CODIGOCLIENTEPOTENCIAL", Value(codigo)},
                      {"PCL_UENVENDEDOR", Value(std::int16_t{9})},
                      {"PCL_CODIGOVENDEDOR", Value(99)},
                      {"TRA_OPERACION", Value("A")}});
    };
    // Takes the current row without testing for eof, so it is meant for keys that potencial has
    // already seeded.
    auto vendedor = [&](std::int16_t uen, std::int32_t codigo) {
        return admin
            ->query(
                "SELECT PCL_UENVENDEDOR, PCL_CODIGOVENDEDOR, TRA_OPERACION, TRA_SUCURSAL FROM "
                "POTENCIALESCLIENTES WHERE PCL_UENCLIENTEPOTENCIAL = ? AND PCL_CODIGOCLIENTEPOTENCIAL = ?",
                {Value(uen), Value(codigo)})
            .currentRow();
    };
    cuenta(12, 7, "Acme");
    potencial(12, 7);
    potencial(12, 8);
    DatosCuenta c = nueva(12, "Acme");
    c.MAE_CODIGO = 7;
    c.MAE_UENVENDEDOR = -1;
    c.MAE_CODIGOVENDEDOR = 3;
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "M", c));
    // Comparing the whole row, with operation A and no branch, shows that the row was not written
    // at all. Checking the seller alone would miss an update that merely stamped the TRA_ columns.
    EXPECT_EQ(vendedor(12, 7), (db::RecordSet::Row{Value(std::int16_t{9}), Value(99), Value("A"), Value()}));
    c.MAE_UENVENDEDOR = 5;
    c.MAE_CODIGOVENDEDOR = 12;
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "M", c));
    EXPECT_EQ(vendedor(12, 7)[0].toInt32(), 5);
    EXPECT_EQ(vendedor(12, 7)[1].toInt32(), 12);
    EXPECT_EQ(vendedor(12, 7)[2].toText(), "M");
    EXPECT_EQ(vendedor(12, 7)[3].toInt32(), 1);
    EXPECT_EQ(vendedor(12, 8)[0].toInt32(), 9);  // another key
    // A new account opened for a potential customer takes its key from the numbering: the same update.
    numeradorCuentas(12, Value(8));
    // The numerator at 8 gives 9, so the potential customer is seeded under 12-9 before the
    // account exists. The update must run after the numbering, or it would look for a key without
    // the new code.
    potencial(12, 9);
    DatosCuenta n = nueva(12, "Potencial");
    n.MAE_UENVENDEDOR = 5;
    n.MAE_CODIGOVENDEDOR = 4;
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "A", n));
    ASSERT_EQ(n.MAE_CODIGO, 9);
    EXPECT_EQ(vendedor(12, 9)[1].toInt32(), 4);
    // No potential customer with the key is no error.
    DatosCuenta sin = nueva(12, "Sin potencial");
    // The next code is 10 and no potential customer has it: the update touches no row, and the
    // save still succeeds without a message.
    sin.MAE_UENVENDEDOR = 5;
    sin.MAE_CODIGOVENDEDOR = 4;
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "A", sin));
    EXPECT_EQ(sin.MAE_CODIGO, 10);
    EXPECT_TRUE(host_.messages().empty());
}

// A real-address number the record cannot hold is refused before the save starts, with a message.
TEST_P(GrabarCuenta, ARealAddressNumberAbove32767IsRefusedAtTheField) {
    // The numerator is there so that the save could have taken 58. Finding it still at 57
    // afterwards shows that the refusal came before the numbering.
    numeradorCuentas(12, Value(57));
    DatosCuenta c = nueva(12, "Numero grande");
    c.MAE_NUMERO2 = 40000;
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "El número del Domicilio Real no puede ser mayor que 32767.", MsgResult::OK,
                        "Atención");
    EXPECT_FALSE(accounts::GuardarCuenta(s(), "A", c));
    EXPECT_EQ(valorSucursal(12), Value(57));
    EXPECT_EQ(cuentas(), 0);
    // The validator alone, at the edges of its range: 0 and 32767 pass, -1 is refused with its own
    // message.
    EXPECT_TRUE(accounts::ValidarNumeroDomicilioReal(s(), 0));
    EXPECT_TRUE(accounts::ValidarNumeroDomicilioReal(s(), 32767));
    host_.expectMessage("no puede ser negativo", MsgResult::OK, "Atención");
    EXPECT_FALSE(accounts::ValidarNumeroDomicilioReal(s(), -1));
}

// Mode M never adds a missing account: it fails, with no audit row. The message pads the code to
// six digits and leaves the UEN bare, so 12 and 999 read "12-000999", unlike the audit text.
TEST_P(GrabarCuenta, AChangeToAnAccountThatIsGoneFailsTheSave) {
    DatosCuenta c = nueva(12, "No existe");
    c.MAE_CODIGO = 999;
    host_.expectMessage("La cuenta 12-000999 no existe.", MsgResult::OK, "Error grave..!!!");
    EXPECT_FALSE(accounts::GuardarCuenta(s(), "M", c));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
}

// Every column pair of every table keeps the account from being deleted, with its table's message;
// a row naming another account does not.
TEST_P(GrabarCuenta, AnAccountNamedByAnyRecordIsNotDeleted) {
    cuenta(12, 7, "Acme");
    std::size_t pares = 0;
    // The loop follows the list that the check itself uses, so a pair added there is tried here
    // without new code. The total expected at the end of the test must then be raised.
    for (const accounts::UsoCuenta& u : accounts::UsosCuenta()) {
        if (u.tabla == "IECTASCTES") continue;  // its rows need a voucher: below
        for (const auto& [columnaUen, columnaCodigo] : u.pares) {
            SCOPED_TRACE(u.tabla + "." + columnaUen);
            ++pares;
            const std::string insertar =
                "INSERT INTO " + u.tabla + " (" + columnaUen + ", " + columnaCodigo + ") VALUES (?, ?)";
            // Two near misses, each sharing half of the key: 12-8 has the UEN and 7-7 has the
            // code. A check that matched the columns separately, or just one of them, would
            // wrongly report the account in use.
            admin->execute(insertar, {Value(std::int16_t{12}), Value(8)});
            admin->execute(insertar, {Value(std::int16_t{7}), Value(7)});
            EXPECT_FALSE(accounts::VerificarCuentaEnUso(s(), 12, 7));
            admin->execute(insertar, {Value(std::int16_t{12}), Value(7)});
            host_.expectMessage(ui::MsgIcon::Exclamation, u.mensaje, MsgResult::OK, "IMPOSIBLE ELIMINAR");
            EXPECT_TRUE(accounts::VerificarCuentaEnUso(s(), 12, 7));
            // Emptied after each pair, so that neither the next pair of this table nor a later
            // table finds the row that has just matched.
            admin->execute("DELETE FROM " + u.tabla);
        }
    }
    // Only in the second cuenta-y-orden pair of a waybill.
    admin->execute("INSERT INTO CARTAPORTE (POR_UENCUENTAYORDEN2, POR_CODIGOCUENTAYORDEN2) VALUES (12, 7)");
    host_.expectMessage("La cuenta figura en registros de cartas de porte", MsgResult::OK,
                        "IMPOSIBLE ELIMINAR");
    // From here the deletion itself is tried: mode B runs the usage check on its own, without the
    // caller asking first. The waybill row stays, so the second attempt below has two reasons to
    // be refused.
    DatosCuenta c = nueva(12, "Acme");
    c.MAE_CODIGO = 7;
    EXPECT_FALSE(accounts::GuardarCuenta(s(), "B", c));
    // A current-account movement is found first, and the deletion calls no procedure.
    admin->execute(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA) VALUES (1, 12, 7, 'FC', 'FCA', 'A', 1, 1, '2024-03-01', 1, '2024-03-31')");
    host_.expectMessage(ui::MsgIcon::Exclamation, "La cuenta figura en registros de cuenta corriente",
                        MsgResult::OK, "IMPOSIBLE ELIMINAR");
    EXPECT_FALSE(accounts::GuardarCuenta(s(), "B", c));
    EXPECT_EQ(cuentas(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    // Pins the number of pairs tried, leaving out the current-account table. Without it, an entry
    // lost from the list would just make the loop shorter and the test would still pass.
    EXPECT_EQ(pares, 32u);
    // One box for each pair and one for each of the two refused deletions, 34 in all. The near
    // misses must have shown none.
    EXPECT_EQ(host_.messages().size(), pares + 2);
}

// Both accounts have a grouping, so the one left at the end belongs to 12-8: the deletion is
// limited to the full key. The session's chosen account ends as the deleted one.
TEST_P(GrabarCuenta, AnAccountInUseByNothingIsDeletedWithItsGroupings) {
    cuenta(12, 7, "Acme");
    cuenta(12, 8, "Otra");
    for (std::int32_t codigo : {7, 8})
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (12, ?, 1)",
            {Value(codigo)});
    DatosCuenta c = nueva(12, "Acme");
    c.MAE_CODIGO = 7;
    ASSERT_TRUE(accounts::GuardarCuenta(s(), "B", c));
    EXPECT_TRUE(fila(12, 7).eof());
    EXPECT_FALSE(fila(12, 8).eof());
    EXPECT_EQ(agrupaciones(), 1);
    EXPECT_EQ(auditoria()["AUD_OPERACION"].toText(), "B");
    EXPECT_EQ(s().GLO_CodigoElegido, 7);
}

// The browse's movements check: current account, orders and entry weigh tickets, not the others.
TEST_P(GrabarCuenta, TheMovementsCheckReadsOrdersAndEntryWeighTickets) {
    // The starting point with no records. The exit ticket and the waybill added next must not
    // change the answer, although a waybill is enough to refuse a deletion.
    EXPECT_FALSE(accounts::TieneMovimientosCuenta(s(), 12, 7));
    admin->execute("INSERT INTO ROMANEOSSALIDA (SAL_UENPRODUCTOR, SAL_CODIGOPRODUCTOR) VALUES (12, 7)");
    admin->execute("INSERT INTO CARTAPORTE (POR_UENCARGADOR, POR_CODIGOCARGADOR) VALUES (12, 7)");
    EXPECT_FALSE(accounts::TieneMovimientosCuenta(s(), 12, 7));
    for (const char* insertar :
         {"INSERT INTO PEDIDOSCABEZA (CPE_CODIGOUENCTA, CPE_CODIGOMAE) VALUES (12, 7)",
          "INSERT INTO ROMANEOSENTRADA (ROE_UENPRODUCTOR, ROE_CODIGOPRODUCTOR) VALUES (12, 7)"}) {
        SCOPED_TRACE(insertar);
        // Clears the order of the first pass, so that in the second pass the answer can come from
        // the entry weigh ticket alone.
        admin->execute("DELETE FROM PEDIDOSCABEZA");
        admin->execute(insertar);
        EXPECT_TRUE(accounts::TieneMovimientosCuenta(s(), 12, 7));
        EXPECT_FALSE(accounts::TieneMovimientosCuenta(s(), 12, 8));
    }
    EXPECT_TRUE(host_.messages().empty());
}

// A read that fails refuses the deletion after the gateway's box.
TEST_P(GrabarCuenta, AUsageCheckThatCannotReadRefuses) {
    // Renamed rather than dropped: a view of the contracts' accounting reads the table.
    admin->execute("ALTER TABLE CONTRATOS RENAME TO CONTRATOS_FUERA");
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK, "Advertencia");
    // True here does not mean that a record was found. A table that cannot be read counts as use,
    // so a caller that deletes on false stops. The movements check below answers the same way.
    EXPECT_TRUE(accounts::VerificarCuentaEnUso(s(), 12, 7));
    host_.expectMessage("Numero: ", MsgResult::OK, "Mensaje de Error");
    admin->execute("DROP TABLE PEDIDOSCABEZA");
    EXPECT_TRUE(accounts::TieneMovimientosCuenta(s(), 12, 7));
}

// Two stations adding accounts of one UEN at the same moment, each add a save of its own: every
// code is taken once, and the numerator ends at the last one.
TEST_P(GrabarCuenta, TwoStationsAddingAtOnceGetDifferentCodes) {
    // Two stations with 25 adds each, starting from a numerator at 100, must take the codes 101 to
    // 150.
    constexpr int kPorEstacion = 25;
    numeradorCuentas(12, Value(100));
    // The stations are separate processes and share no memory with the test, so each writes its
    // codes to a file of its own for the parent to read.
    const auto carpeta = prueba::scratchFolder("altas");
    auto archivo = [&](int i) { return (carpeta / ("codigos_" + std::to_string(i))).string(); };
    // Created before the fork so that both children inherit it. It serves as the starting signal.
    prueba::Pipe salida;
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = fork();
        ASSERT_GE(hijos[i], 0);
        // The parent goes on to start the next station; what follows in the loop body runs in the
        // child.
        if (hijos[i] != 0) continue;
        int rc = 0;
        try {
            // The child opens its own connection from the settings instead of using the one
            // inherited through the fork, which belongs to the parent. The timeout lets a station
            // wait while the other one is writing.
            auto cs = base->cs();
            cs.set("busy_timeout", "30000");
            prueba::Estacion e(cs, i == 0 ? "ANA" : "LUIS", i == 0 ? "PC-ANA" : "PC-LUIS");
            prepararSesion(*e.s);
            std::ofstream out(archivo(i));
            // Blocks until the parent signals. The session is already open by now, so both
            // stations start adding together and not one after the other's start-up.
            if (salida.receive() != 'G') _exit(3);
            for (int k = 0; k < kPorEstacion; ++k) {
                DatosCuenta c = nueva(12, "Estacion " + std::to_string(i));
                if (!accounts::GuardarCuenta(*e.s, "A", c)) _exit(4);
                out << c.MAE_CODIGO << '\n';
            }
            if (!e.host.messages().empty()) rc = 5;
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station %d: %s\n", i, ex.what());
            rc = 1;
        } catch (...) {
            rc = 2;
        }
        // Ends the child here, so it neither continues the parent's loop nor runs the test's
        // teardown. _exit flushes no streams, but out was already closed on leaving the try block.
        // The codes 1 to 5 tell the failures apart.
        _exit(rc);
    }
    // One byte for each station, as both read from the same pipe.
    salida.send('G');
    salida.send('G');
    for (pid_t h : hijos) {
        // Both children are waited for before the files are opened, so the codes read below are
        // complete.
        const int status = prueba::terminarEstacion(h);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    }
    std::set<int> codigos;
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(archivo(i));
        for (int n; in >> n;) EXPECT_TRUE(codigos.insert(n).second) << "code " << n << " taken twice";
    }
    // Fifty different codes with 101 as the lowest and 150 as the highest leave no room for a gap:
    // no number was lost between the two stations.
    ASSERT_EQ(codigos.size(), 2u * kPorEstacion);
    EXPECT_EQ(*codigos.begin(), 101);
    EXPECT_EQ(*codigos.rbegin(), 100 + 2 * kPorEstacion);
    EXPECT_EQ(valorSucursal(12), Value(100 + 2 * kPorEstacion));
    EXPECT_EQ(cuentas(), 2 * kPorEstacion);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

}  // namespace
