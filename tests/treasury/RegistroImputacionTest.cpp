// The imputation-line record of the treasury documents' saves: every field of the line stored in its
// column, the copy's pairing, the empty-value rule, the key kept and the rest emptied between lines,
// and a procedure that refuses. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/RegistroImputacion.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using treasury::RegistroImputacion;
namespace campo = treasury::campoimp;

// Writes imputation lines through a real save and reads them back with the admin connection. The
// two are separate, so a test commits first and looks afterwards.
class LineaImputacion : public tesoreriatest::BaseTesoreria {
  protected:
    // A skip raised in the base SetUp only leaves that function, so it has to be checked here
    // before the parameters are loaded.
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
    }
    // Runs `escribir` on a record of carátula 1-7 inside a save of Graba_conexion and commits it.
    void enGrabacion(const std::function<void(RegistroImputacion&)>& escribir) {
        data::TransaccionGrabacion t(s());
        {
            // The inner block ends the record's life before the commit, so no record is still open
            // on the save when it closes.
            RegistroImputacion r(s());
            r.clave(Value(std::int16_t{1}), Value(std::int32_t{7}));
            escribir(r);
        }
        // A failed assertion here leaves only this helper. The calling test goes on and must check
        // for itself that its line exists, as the tests do with eof().
        ASSERT_TRUE(t.CommitTrans());
    }
    // The line table and its copy share the names of the key columns, so one query serves both and
    // only the table name changes.
    db::RecordSet linea(std::int32_t grupo, const char* tabla = "IECARATULASIMPDET") {
        return admin->query(std::string("SELECT * FROM ") + tabla +
                                " WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = 7 AND IMD_GRUPOLINEA = ?",
                            {Value(grupo)});
    }
    // Spells out Null, so that a comparison tells it from an empty text, a difference the
    // empty-value rule depends on.
    static std::string texto(const db::Value& v) { return v.isNull() ? "<null>" : v.toText(); }
};

// Each text field reaches its column converted to the column's type, the copy carries the paired
// fields one place before from 15 on, its section and code text, and its own value where one is given.
TEST_P(LineaImputacion, EveryFieldReachesItsColumnAndTheCopyItsPair) {
    enGrabacion([](RegistroImputacion& r) {
        // The values are given as text, as a form would hold them, which puts the conversion to
        // number, amount or date under test along with the column each one reaches.
        const std::vector<std::pair<int, const char*>> campos = {{campo::GrupoLinea, "3"},
                                                                 {campo::TipoEntidad, "1"},
                                                                 {campo::CodigoEntidad, "000010000001002"},
                                                                 {campo::CodigoCtaCte, "1"},
                                                                 {campo::TipoConCtaCte, "FC"},
                                                                 {campo::ConceptoCtaCte, "FAC"},
                                                                 {campo::FechaMovimiento, "05/03/2021"},
                                                                 {campo::DivisMovimiento, "2"},
                                                                 {campo::Afectacion, "D"},
                                                                 {campo::Agrupacion, "4"},
                                                                 {campo::Auxiliar, "0"},
                                                                 {campo::Moneda, "2"},
                                                                 {campo::Cambio, "4"},
                                                                 {campo::DeudaMoneda, "250"},
                                                                 {campo::DeudaLocal, "1000"},
                                                                 {campo::BrutoMoneda, "125"},
                                                                 {campo::BrutoLocal, "500"},
                                                                 {campo::TipoDrr, "P"},
                                                                 {campo::PorcDrr, "2.5"},
                                                                 {campo::ConceptoReten, "12"},
                                                                 {campo::MontoDrrMoneda, "3.5"},
                                                                 {campo::MontoDrr, "875"},
                                                                 {campo::NetoMoneda, "125"},
                                                                 {campo::NetoLocal, "500"},
                                                                 {campo::BanTipoConCtaCte, "DB"},
                                                                 {campo::BanConceptoCtaCte, "DEP"},
                                                                 {campo::BanDivisMovimiento, "1"},
                                                                 {campo::BanDetalle, "Depósito"},
                                                                 {campo::BanFechaMovimiento, "01/01/1900"},
                                                                 {campo::BanFechaVencimiento, "02/01/1900"},
                                                                 {campo::UenInstalacion, "1"}};
        for (const auto& [c, v] : campos) r.poner(c, Value(v));
        r.directo(campo::ClaveMovimiento, "A000020000001534");
        r.directo(campo::Referencia, "FC-FAC-A-2-1534-05/03/2021");
        r.poner(campo::BanClaveMovimiento, Value("E000010000000088"));
        // This value is for the copy alone: there it replaces the paired reference, while the line
        // keeps "FC-FAC-A-2-1534-05/03/2021".
        r.ponerCopia(treasury::lstdet::Referencia, Value("propia"));
        r.ejecutar(treasury::seccionlst::CtaCte, "Factura");
    });
    db::RecordSet l = linea(3);
    ASSERT_FALSE(l.eof());
    // The test never supplies this number; the line gets 1 without being asked.
    EXPECT_EQ(l["IMD_NROIMPUTACION"].toInt32(), 1);
    EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), "000010000001002");
    // Dates are read day first: "05/03/2021" is 5 March, not 3 May.
    EXPECT_EQ(l["IMD_FECHAMOVIMIENTO"].toDate(), db::DateTime::date(2021, 3, 5));
    EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), "A000020000001534");
    EXPECT_EQ(l["IMD_AGRUPACION"].toInt32(), 4);
    EXPECT_EQ(l["IMD_CAMBIO"].toCurrency(), tesoreriatest::pesos("4"));
    EXPECT_EQ(l["IMD_DEUDAMONEDA"].toCurrency(), tesoreriatest::pesos("250"));
    EXPECT_EQ(l["IMD_DEUDALOCAL"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(l["IMD_BRUTOMONEDA"].toCurrency(), tesoreriatest::pesos("125"));
    EXPECT_EQ(l["IMD_BRUTOLOCAL"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(l["IMD_TIPODRR"].toText(), "P");
    EXPECT_EQ(l["IMD_PORCDRR"].toCurrency(), tesoreriatest::pesos("2.5"));
    EXPECT_EQ(l["IMD_CONCEPTORETEN"].toInt32(), 12);
    // The two withheld amounts differ, 3.5 in currency and 875 in local money, so a swap of their
    // columns would show.
    EXPECT_EQ(l["IMD_MONTODRRMONEDA"].toCurrency(), tesoreriatest::pesos("3.5"));
    EXPECT_EQ(l["IMD_MONTODRR"].toCurrency(), tesoreriatest::pesos("875"));
    // A field that was never given is stored as Null, not as 0.
    EXPECT_TRUE(l["IMD_IMPORTEDRR1"].isNull());
    EXPECT_EQ(l["IMD_NETOLOCAL"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(l["IMD_REFERENCIA"].toText(), "FC-FAC-A-2-1534-05/03/2021");
    EXPECT_EQ(l["IMD_BAN_CLAVEMOVIMIENTO"].toText(), "E000010000000088");
    EXPECT_EQ(l["IMD_BAN_DETALLE"].toText(), "Depósito");
    EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toDate(), db::DateTime::date(1900, 1, 2));
    EXPECT_EQ(l["TRA_SUCURSAL"].toInt32(), 1);

    // The copy numbers its fields differently from the line, so a wrong shift would put a
    // neighbour's value in these columns. Values such as 4, 875 and the bank key make that
    // visible.
    db::RecordSet k = linea(3, "LST_CARATULASIMPDET");
    ASSERT_FALSE(k.eof());
    EXPECT_EQ(k["IMD_AFECTACION"].toText(), "D");
    EXPECT_EQ(k["IMD_AUXILIAR"].toCurrency(), db::Currency{});
    EXPECT_EQ(k["IMD_CAMBIO"].toCurrency(), tesoreriatest::pesos("4"));
    EXPECT_EQ(k["IMD_MONTODRR"].toCurrency(), tesoreriatest::pesos("875"));
    EXPECT_EQ(k["IMD_BAN_CLAVEMOVIMIENTO"].toText(), "E000010000000088");
    // The copy holds this date as the text it was given, whereas the line's own column holds it as
    // a day.
    EXPECT_EQ(texto(k["IMD_BAN_FECHAVENCIMIENTO"]), "02/01/1900");
    EXPECT_EQ(k["IMD_REFERENCIA"].toText(), "propia");
    EXPECT_EQ(k["IMD_SECCION"].toInt32(), 1);
    EXPECT_EQ(k["IMD_DENOMINACION"].toText(), "Factura");
}

// The second line keeps the key but nothing else of the first; an empty text field is stored Null,
// a field sent directly stays an empty text, an empty code text too; a line written alone has no copy.
TEST_P(LineaImputacion, TheNextLineKeepsTheKeyAndNothingElse) {
    enGrabacion([](RegistroImputacion& r) {
        // The group number is the base of the section plus the line's order: 1, 2 and 3 give
        // 100001, 100002 and 100003, the numbers read back below.
        r.poner(campo::GrupoLinea, Value(treasury::GrupoLinea(treasury::grupos::DCCtaCte, 1)));
        r.poner(campo::Cambio, Value("4"));
        r.poner(campo::NetoLocal, Value("500"));
        r.directo(campo::Referencia, "primera");
        r.ejecutar(treasury::seccionlst::DCCtaCte, "Nota");
        r.poner(campo::GrupoLinea, Value(treasury::GrupoLinea(treasury::grupos::DCCtaCte, 2)));
        // The first line had 4 here. The empty text must end as Null, neither keeping that 4 nor
        // failing as an amount that cannot be read.
        r.poner(campo::Cambio, Value(""));
        r.directo(campo::ClaveMovimiento, "");
        // The net amount and the reference are not set again for this line, so anything found in
        // them would have leaked from the first one.
        r.ejecutar(treasury::seccionlst::DCCtaCte, "");
        r.poner(campo::GrupoLinea, Value(treasury::GrupoLinea(treasury::grupos::DCCtaCte, 3)));
        // The value is set although no copy will be written, which shows that it does not bring
        // about a copy by itself.
        r.ponerCopia(treasury::lstdet::Referencia, Value("solo la copia"));
        r.ejecutarSinCopia();
    });
    EXPECT_FALSE(linea(100003).eof());
    EXPECT_TRUE(linea(100003, "LST_CARATULASIMPDET").eof()) << "a line written alone has no copy";
    db::RecordSet l = linea(100002);
    ASSERT_FALSE(l.eof());
    // The key was given once, before the first line. Finding this row under 1-7 with its
    // imputation number shows that the key outlives the emptying.
    EXPECT_EQ(l["IMD_NROIMPUTACION"].toInt32(), 1);
    EXPECT_TRUE(l["IMD_CAMBIO"].isNull());
    EXPECT_TRUE(l["IMD_NETOLOCAL"].isNull());
    EXPECT_TRUE(l["IMD_REFERENCIA"].isNull());
    EXPECT_EQ(texto(l["IMD_CLAVEMOVIMIENTO"]), "");
    db::RecordSet k = linea(100002, "LST_CARATULASIMPDET");
    ASSERT_FALSE(k.eof());
    // Debit and credit lines carry section 2 in the copy; the current-account line of the previous
    // test carried 1.
    EXPECT_EQ(k["IMD_SECCION"].toInt32(), 2);
    EXPECT_EQ(texto(k["IMD_DENOMINACION"]), "");
    // Writing the later lines leaves the first one as it was.
    EXPECT_EQ(linea(100001)["IMD_REFERENCIA"].toText(), "primera");
}

// A text that is no amount for an amount column refuses the line; a procedure that answers a number
// other than 0 raises it, the copy unwritten after a refused line.
TEST_P(LineaImputacion, ARefusedLineRaisesAndWritesNoCopy) {
    data::TransaccionGrabacion t(s());
    {
        RegistroImputacion r(s());
        r.clave(Value(std::int16_t{1}), Value(std::int32_t{7}));
        r.poner(campo::GrupoLinea, Value("1"));
        // The text is accepted at this point and refused when the line is executed, so the
        // exception is expected around ejecutar and not here.
        r.poner(campo::NetoLocal, Value("quinientos"));
        EXPECT_ANY_THROW(r.ejecutar(treasury::seccionlst::CtaCte, ""));
    }
    t.RollbackTrans();
    // The failure is placed first in the procedure that writes the line and then in the one that
    // writes the copy. Both must raise the number that the procedure answered, 547.
    for (const char* proc : {"Alta_DetalleImputacionCaratula", "Alta_Lst_DetCaratulas"}) {
        prueba::CatalogoConFalla falla(proc, 547);
        // The failing catalogue is installed before the save and the record are created, so both
        // work with it; the session's own catalogue is kept for restoring.
        const db::Catalogue* propio = std::exchange(s().Catalogo, falla.get());
        data::TransaccionGrabacion g(s());
        RegistroImputacion r(s());
        r.clave(Value(std::int16_t{1}), Value(std::int32_t{7}));
        r.poner(campo::GrupoLinea, Value("1"));
        try {
            r.ejecutar(treasury::seccionlst::CtaCte, "");
            // Reached only if ejecutar returned normally, which would mean that the procedure's
            // answer was ignored.
            ADD_FAILURE() << proc;
        } catch (const config::ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 547) << proc;
        }
        g.RollbackTrans();
        // The session must get its own catalogue back before falla goes out of scope at the end of
        // the round, or it would keep a pointer to a destroyed object.
        s().Catalogo = propio;
    }
    // Both tables must be empty after all three attempts. When only the copy is refused, a line
    // may already have been sent, and the rollback is what removes it.
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IECARATULASIMPDET").toInt32(), 0);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET").toInt32(), 0);
}

ORV_ON_BOTH_ENGINES(LineaImputacion);

}  // namespace
