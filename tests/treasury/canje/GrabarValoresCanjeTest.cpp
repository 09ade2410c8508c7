// The values and withholdings a new canje writes, and what its deletion undoes in the register: the own
// cheques numbered from their chequebooks, the incoming values with their documents and bank movements
// after those of the accounting grid, the withholding lines with their register rows and certificates,
// the reversal of the documents and of the regularisations, and a save that fails later leaving none of
// it behind. On both engines.
#include "documents/GrillaRetenciones.h"
#include "tests/treasury/canje/ValoresCanje.h"

namespace canjestest {
namespace {

namespace col = documents::col;
namespace colret = documents::colretencion;
namespace tab = treasury::canje::solapa;

class GrabarValoresCanje : public ValoresCanje {};

// The incoming values, one table: a deposit with and without voucher number after a bank line of the
// accounting grid (the save's counter runs 1, 2, 3 across them), a third party's cheque entering the
// portfolio, one already there, an own cheque received back and cash: a value line each, a document only
// for the new cheque.
TEST_P(GrabarValoresCanje, TheIncomingValuesAsOneTable) {
    registrado(2, "9002", 1);
    canje(
        [&](IEMFRMCanjes& f) {
            ui::Grid& g = f.SsprDCContabilidad;
            g.setValue(1, col::Concepto, "070005");
            g.setValue(1, col::Bancaria, "B");
            g.setValue(1, col::BanCodComp, "MBNDBAN");
            g.setValue(1, col::BanClaveComp, "555");
            g.setValue(1, col::DH, "D");
            filas(f.SsprValoresIng,
                  {valor("3", "", "0", "0"), valor("3", "471", "0", "0"), valor("2", "9001", "0", "0"),
                   valor("2", "9002", "0", "1"), valor("2", "9003", "1", "0"), valor("1", "", "0", "0")});
        },
        [&](IEMFRMCanjes& f) {
            EXPECT_EQ(enTransaccion([&] {
                          f.SsprDCContabilidad_GrabarDetalle();
                          f.SsprValoresIng_GrabarDetalle();
                      }),
                      0);
            EXPECT_EQ(f.ContadorMovBancarios, 3);
        });
    EXPECT_EQ(movimientos(),
              (std::vector<std::string>{"BDTER 471-C:1-101-3", "NDBAN 555-C:1-101-1", "BDTER C:1-101-2"}));
    db::RecordSet dep = admin->query(
        "SELECT * FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'BDTER' AND "
        "DEU_CLAVEMOVIMIENTO = 'C:1-101-2'");
    ASSERT_FALSE(dep.eof());
    EXPECT_EQ(dep["DEU_AFECTACION"].toText(), "D");
    EXPECT_EQ(dep["DEU_CODIGOBANCO"].toInt32(), 7);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_VALORINGEGR = 1"),
              6);
    EXPECT_EQ(estadoDocumento(2, "9001"), 1) << "a third party's cheque enters the portfolio";
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '9001' AND DOC_ING_SUCURSAL = 1 "
               "AND DOC_ING_CARATULA = 101 AND DOC_ING_NROLINEA = 3"),
        1);
    EXPECT_EQ(estadoDocumento(2, "9002"), 1) << "one already in the portfolio is left as it is";
    EXPECT_EQ(estadoDocumento(2, "9003"), -1) << "an own cheque received back enters nothing";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASVAL"), 0) << "the canje keeps no listing copy";
}

// No data rows, a single empty row, or the tab off for the canje's code: nothing is written.
TEST_P(GrabarValoresCanje, AnIncomingGridWithNothingToWrite) {
    struct Caso {
        const char* nombre;
        std::function<void(IEMFRMCanjes&)> llenar;
    };
    const std::vector<Caso> casos = {
        {"no rows", [](IEMFRMCanjes& f) { f.SsprValoresIng.setMaxRows(0); }},
        {"one empty row", [](IEMFRMCanjes& f) { f.SsprValoresIng.setMaxRows(1); }},
        {"tab off",
         [](IEMFRMCanjes& f) {
             filas(f.SsprValoresIng, {valor("3", "", "0", "0")});
             f.StabSolapas.setTabEnabled(tab::ValoresIng - 1, false);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        canje(c.llenar, [&](IEMFRMCanjes& f) {
            EXPECT_EQ(enTransaccion([&] { f.SsprValoresIng_GrabarDetalle(); }), 0);
        });
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE"), 0);
    }
}

// The own cheques without number get the chequebook's next ones in row order, the last number of the book
// included, with the number in their detail; a typed number and an e-cheque are left alone.
TEST_P(GrabarValoresCanje, TheOwnChequesAreNumberedFromTheirChequebook) {
    canje(
        [&](IEMFRMCanjes& f) {
            Celdas echeque = chequePropio();
            echeque[0].second = "10";
            filas(f.SsprValoresEgr, {chequePropio(), chequePropio("777"), echeque, chequePropio()});
        },
        [&](IEMFRMCanjes& f) {
            EXPECT_EQ(enTransaccion([&] { f.GenerarNroCheques(); }), 0);
            EXPECT_EQ(f.SsprValoresEgr.value(1, 5), "200");
            EXPECT_EQ(f.SsprValoresEgr.value(1, 24), "Nor. - Pro. - GALICIA - 200 - Cta: 123/1")
                << "the detail reads as a cheque typed with that number";
            EXPECT_EQ(f.SsprValoresEgr.value(2, 5), "777");
            EXPECT_EQ(f.SsprValoresEgr.value(3, 5), "") << "an e-cheque is never numbered here";
            EXPECT_EQ(f.SsprValoresEgr.value(4, 5), "201") << "the book's last number is issued";
        });
    EXPECT_EQ(
        admin
            ->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 12")
            .toInt32(),
        202);
}

// What stops the numbering with error 1, the chequebook left as it was: an exhausted book ("Numerador
// Agotado"), a number the register holds (its message names bank and number).
TEST_P(GrabarValoresCanje, AnOwnChequeThatCannotBeNumberedStopsTheSave) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
        const char* titulo;
    };
    const std::vector<Caso> casos = {
        {"exhausted",
         [&] { admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 202 WHERE TCO_TIPO = 'FC'"); },
         "supera el límite asignado", "Numerador Agotado"},
        {"duplicate", [&] { registrado(2, "200", 5, 1); },
         "Numeración de cheques Propios\r\nYa existe el cheque del Banco:7 - Numero:200", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 200 WHERE TCO_TIPO = 'FC'");
        admin->execute("DELETE FROM IEDOCUMENTOS");
        admin->execute("DELETE FROM IEBLOQUEOS");
        c.preparar();
        const std::int32_t antes =
            admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC'").toInt32();
        host().expectMessage(c.mensaje, ui::MsgResult::OK, c.titulo);
        // The chequebook's refusal is followed by "No se grabó nada.".
        if (std::string(c.nombre) == "exhausted")
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        canje([&](IEMFRMCanjes& f) { filas(f.SsprValoresEgr, {chequePropio()}); },
              [&](IEMFRMCanjes& f) { EXPECT_EQ(enTransaccion([&] { f.GenerarNroCheques(); }), 1); });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC'").toInt32(),
                  antes);
    }
}

// The withholdings, one table: what is applied gets a line and a register row with its certificate id and
// its book's number; an income-tax base without withholding a register row with number 0; a computed one
// not applied its line only; nothing computed nothing; the special rate's "P".
TEST_P(GrabarValoresCanje, TheWithholdingsAsOneTable) {
    const auto retencion = [](const char* tipo, const char* codigo, const char* texto, const char* base,
                              const char* calculada, const char* aplicada) {
        return Celdas{{colret::Tipo, tipo},
                      {colret::Codigo, codigo},
                      {colret::Retencion, texto},
                      {colret::BaseCalculada, base},
                      {colret::RetCalculada, calculada},
                      {colret::Tasa, "2"},
                      {colret::Concepto, "1"},
                      {colret::BaseAplicada, base},
                      {colret::RetAplicada, aplicada}};
    };
    canje(
        [&](IEMFRMCanjes& f) {
            filas(f.SsprRetenciones,
                  {retencion("RB", "B4396", "IIBB - Santa Fe (TP:2.50)", "1000", "25", "25"),
                   retencion("RJ", "G2784", "Ganancias - Granos", "5000", "0", "0"),
                   retencion("RH", "I18", "IVA - Granos", "800", "16", "0"),
                   retencion("RJ", "G2784", "Ganancias - Granos", "0", "0", "0"),
                   retencion("RJ", "G2784", "Ganancias - Granos", "3000", "60", "60")});
        },
        [&](IEMFRMCanjes& f) {
            // On a station whose own UEN (9) is not the canje's.
            s().GLO_CodigoUEN = 9;
            EXPECT_EQ(enTransaccion([&] { f.SsprRetenciones_GrabarDetalle(); }), 0);
            s().GLO_CodigoUEN = 1;
            EXPECT_EQ(f.SsprRetenciones.value(1, colret::IdCertificado), "41");
            EXPECT_EQ(f.SsprRetenciones.value(1, colret::NroCertificado), "10");
            EXPECT_EQ(f.SsprRetenciones.value(2, colret::IdCertificado), "42");
            EXPECT_EQ(f.SsprRetenciones.value(2, colret::NroCertificado), "0");
            EXPECT_EQ(f.SsprRetenciones.value(3, colret::IdCertificado), "");
            EXPECT_EQ(f.SsprRetenciones.value(5, colret::IdCertificado), "43");
            EXPECT_EQ(f.SsprRetenciones.value(5, colret::NroCertificado), "500");
        });
    std::vector<std::string> lineas;
    for (db::RecordSet r =
             admin->query("SELECT IMD_GRUPOLINEA, IMD_TIPODRR, IMD_AFECTACION, TRA_SUCURSAL FROM "
                          "IECARATULASIMPDET WHERE IMD_CARATULA = 101 ORDER BY IMD_GRUPOLINEA");
         !r.eof(); r.moveNext())
        lineas.push_back(r["IMD_GRUPOLINEA"].toText() + " " + r["IMD_TIPODRR"].toText() + " " +
                         r["IMD_AFECTACION"].toText() + " " + r["TRA_SUCURSAL"].toText());
    // Each line carries the station's own UEN.
    EXPECT_EQ(lineas, (std::vector<std::string>{"400001 P D 9", "400003 R D 9", "400005 R D 9"}));
    // A withholding line moves no bank: both its bank dates are the empty date.
    for (db::RecordSet r = admin->query("SELECT IMD_BAN_FECHAMOVIMIENTO, IMD_BAN_FECHAVENCIMIENTO FROM "
                                        "IECARATULASIMPDET WHERE IMD_CARATULA "
                                        "= 101");
         !r.eof(); r.moveNext())
        for (const char* columna : {"IMD_BAN_FECHAMOVIMIENTO", "IMD_BAN_FECHAVENCIMIENTO"}) {
            ASSERT_FALSE(r[columna].isNull()) << columna;
            EXPECT_EQ(r[columna].toDate().dateOnly(), db::DateTime::date(1900, 1, 1)) << columna;
        }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 3);
    db::RecordSet cero = admin->query("SELECT * FROM IETIPOSENTRETEN WHERE PRR_IDCERTIFICADO = 42");
    ASSERT_FALSE(cero.eof());
    EXPECT_EQ(cero["PRR_NROCERTIFICADO"].toText(), "0");
    EXPECT_TRUE(cero["PRR_RAZONCERTIFICADO"].isNull() || cero["PRR_RAZONCERTIFICADO"].toText().empty());
    db::RecordSet aplicada = admin->query("SELECT * FROM IETIPOSENTRETEN WHERE PRR_IDCERTIFICADO = 43");
    ASSERT_FALSE(aplicada.eof());
    EXPECT_EQ(aplicada["PRR_TIPOENTIDAD"].toInt32(), 1) << "an account makes the entity type 1";
    EXPECT_EQ(aplicada["PRR_CODIGOMAE"].toInt32(), 1001);
}

// With sundry vouchers the certificate is the first voucher's third party's, of the entity type of Varios;
// a branch without entries writes the lines alone; a certificate book at its last number gives none and
// the save stops after its message (no certificate 0).
TEST_P(GrabarValoresCanje, TheCertificatesPartyBranchAndBook) {
    prueba::fila(*admin, "IETERCEROSCOM",
                 {{"TCE_SUCURSAL", std::int16_t{1}},
                  {"TCE_IDCOMPROBANTE", std::int32_t{71}},
                  {"TCE_NOMBREENTIDAD", "Taller Los Pinos"},
                  {"TCE_DOMICILIO", "Ruta 9 km 12"},
                  {"TCE_CUIT", "30711222339"}});
    const Celdas aplicada{{colret::Tipo, "RB"},         {colret::Codigo, "B4396"},
                          {colret::Retencion, "IIBB"},  {colret::BaseCalculada, "1000"},
                          {colret::RetCalculada, "25"}, {colret::BaseAplicada, "1000"},
                          {colret::RetAplicada, "25"}};
    canje(
        [&](IEMFRMCanjes& f) {
            filas(f.SsprRetenciones, {aplicada});
            filas(f.SsprVarios, {{{2, "1"}, {3, "71"}, {4, "FC"}, {5, "A1"}, {13, "D"}, {21, "10"}}});
        },
        [&](IEMFRMCanjes& f) {
            EXPECT_EQ(enTransaccion([&] { f.SsprRetenciones_GrabarDetalle(); }), 0);
            EXPECT_EQ(f.LOC_NombreCuenta, "") << "the form keeps the account's data";
        });
    db::RecordSet r = admin->query("SELECT * FROM IETIPOSENTRETEN");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["PRR_TIPOENTIDAD"].toInt32(), 8);
    EXPECT_EQ(r["PRR_RAZONCERTIFICADO"].toText(), "Taller Los Pinos");
    EXPECT_EQ(r["PRR_CUITCERTIFICADO"].toText(), "30711222339");

    admin->execute("DELETE FROM IETIPOSENTRETEN");
    admin->execute("DELETE FROM IECARATULASIMPDET");
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 999999 WHERE TCO_TIPO = 'RB'");
    host().expectMessage("supera el límite asignado", ui::MsgResult::OK, "Numerador Agotado");
    host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    canje([&](IEMFRMCanjes& f) { filas(f.SsprRetenciones, {aplicada}); },
          [&](IEMFRMCanjes& f) { EXPECT_EQ(enTransaccion([&] { f.SsprRetenciones_GrabarDetalle(); }), 3); });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
    EXPECT_EQ(
        admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'")
            .toInt32(),
        41)
        << "the failed save gave its certificate id back";

    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    canje([&](IEMFRMCanjes& f) { filas(f.SsprRetenciones, {aplicada}); },
          [&](IEMFRMCanjes& f) { EXPECT_EQ(enTransaccion([&] { f.SsprRetenciones_GrabarDetalle(); }), 0); });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0)
        << "a branch without entries has no register";
}

ORV_ON_BOTH_ENGINES(GrabarValoresCanje);

}  // namespace
}  // namespace canjestest
