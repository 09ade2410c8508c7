// A new transfer's save: one transaction on both engines (a failing step leaves nothing and keeps the
// typed transfer), its numerators, the bank movements' numbers, the value lines with their cheques'
// transits and states (refused when another station moved the cheque), the journal entry's lines and
// the header's and audit row's values; the save driven from records built with no form, compared row by
// row with the form's.
#include "data/Grabacion.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/FilasContables.h"
#include "tests/support/FilasEscritas.h"
#include "tests/treasury/CuentasReservadas.h"
#include "tests/treasury/transfer/Transferencias.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace transferenciastest;
using namespace tesoreriatest;
namespace col = documents::col;
namespace solapa = treasury::transfer::solapa;
using prueba::tipeada5;
using Fila = prueba::FilaContable;

class GrabacionTransferencia : public Transferencias {
  protected:
    void SetUp() override {
        Transferencias::SetUp();
        if (IsSkipped()) return;
        CuentasReservadas(*admin);
        // The accounts' layout those rows set, in the session's parameters too: a typed account is
        // coded by it (without it the bank line's account would be zeros in every save compared).
        treasury::IECargarParametros(s());
        clasesChequeYBancos();
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
        for (const auto& [nombre, valor] :
             {std::pair{"NUMERADOR_CARATULAS", 4566}, std::pair{"NUMERADOR_ASIENTOS", 70},
              std::pair{"NUMERADOR_DEBCRE_BANCARIOS", 122}})
            numerador(1, nombre, valor);
        // Cheques of third parties: 100 and 101 in transit, 200 in the portfolio of desk 3.
        for (const auto& [numero, estado] : {std::pair{"100", 7}, std::pair{"101", 7}, std::pair{"200", 1}})
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", std::int16_t{2}},
                          {"DOC_EMISOR", "7"},
                          {"DOC_NUMERODOC", numero},
                          {"DOC_ORIGENDOC", std::int16_t{0}},
                          {"DOC_ESTADODOC", static_cast<std::int16_t>(estado)}});
        // Cheque 100 has two transits already.
        for (std::int16_t t : {1, 2})
            prueba::fila(*admin, "IEDOCUMENTOSTRA",
                         {{"DOT_CLASEVALOR", std::int16_t{2}},
                          {"DOT_EMISOR", "7"},
                          {"DOT_NUMERODOC", "100"},
                          {"DOT_NROTRANSITO", t},
                          {"DOT_TIPOTRANSITO", static_cast<std::int16_t>(t == 1 ? 0 : 1)}});
    }
    void numerador(std::int16_t sucursal, const char* nombre, std::int32_t valor) {
        prueba::fila(*admin, "IESUCURSALESNUM",
                     {{"SUN_CODIGO", sucursal}, {"SUN_NUMERADOR", nombre}, {"SUN_VALOR", valor}});
    }
    std::int32_t valorNumerador(const char* nombre, std::int16_t sucursal = 1) {
        return admin
            ->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?",
                     {Value(sucursal), Value(nombre)})
            .toInt32();
    }
    // A new transfer of code "CB"+codigo with the bank line 1 of 250 against concept 03-27 and, in the
    // values grid of its direction, `valores` rows (class, number, state, origin, amount).
    struct FilaValor {
        const char *clase, *numero, *estado, *origen, *total;
    };
    void nueva(IEMFRMTransfValores& f, const char* codigo, const std::vector<FilaValor>& valores = {}) {
        Transferencias::codigo(f, std::string("CB") + codigo, f.FmskFechaIngreso);
        ui::Grid& g = f.SsprDCContabilidad;
        prueba::filasContables(g, {{"", tipeada5(kBanco), "D", "250", ""}, {"0327", "", "H", "250", ""}});
        g.setValue(1, col::Bancaria, "B");
        g.setValue(1, col::BanCodComp, "BADEP");
        g.setValue(1, col::BanFechaMov, "20241202");
        g.setValue(1, col::BanFechaVen, "20241203");
        const bool egreso = std::string(codigo) == "ENVAL";
        ui::Grid& v = egreso ? f.SsprValoresEgr : f.SsprValoresIng;
        v.setMaxRows(static_cast<int>(valores.size()) + 1);
        int r = 0;
        for (const FilaValor& x : valores) {
            ++r;
            v.setValue(r, 1, x.clase);
            v.setValue(r, 5, x.numero);
            v.setValue(r, 6, "7");
            v.setValue(r, 13, x.origen);
            v.setValue(r, 14, x.estado);
            v.setValue(r, 21, "1");
            v.setValue(r, 25, x.total);
        }
    }
    int filasDe(const char* tabla, const char* columna, std::int32_t caratula = 4567) {
        return contar(std::string("SELECT COUNT(*) FROM ") + tabla + " WHERE " + columna + " = ?",
                      {Value(caratula)});
    }
    int estado(const char* numero) {
        return admin
            ->scalar("SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_EMISOR = '7' AND DOC_NUMERODOC = ?",
                     {Value(numero)})
            .toInt32();
    }
};

ORV_ON_BOTH_ENGINES(GrabacionTransferencia);

// A committed transfer: carátula 4567 with its lines, its bank movement, the cheques moved, the audit
// row; the form is ready for the next transfer.
TEST_P(GrabacionTransferencia, ASavedTransferStoresEveryPart) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "INVAL",
              {{"2", "100", "7", "0", "300"}, {"2", "101", "", "0", "50"}, {"1", "", "", "", "20"}});
        // Cheque 100's other cells, each unlike the rest, so each shows in the column it lands in.
        for (const auto& [columna, valor] : std::vector<std::pair<int, const char*>>{{7, "EC-7"},
                                                                                     {8, "R-8"},
                                                                                     {9, "RC-9"},
                                                                                     {10, "20241205"},
                                                                                     {11, "20241210"},
                                                                                     {12, "3"},
                                                                                     {15, "2"},
                                                                                     {16, "Juan"},
                                                                                     {17, "2000"},
                                                                                     {18, "Obs"},
                                                                                     {19, "4509"},
                                                                                     {20, "CF-20"},
                                                                                     {22, "200"},
                                                                                     {23, "1.5"}})
            f.SsprValoresIng.setValue(1, columna, valor);
        ASSERT_TRUE(f.GrabarForm());
        db::RecordSet val = admin->query(
            "SELECT VAL_SUCURSAL, VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, "
            "VAL_RECEPTOR, "
            "VAL_REC_CODIGOCTACTE, VAL_FECHAEMISION, VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, "
            "VAL_ESTADODOC, VAL_CLEARING, VAL_ENTREGADO, VAL_CODPOSTAL, VAL_OBSERVACION, VAL_NUMEROTARJETA, "
            "VAL_CUENTAFISICA, VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL FROM "
            "IECARATULASVAL WHERE VAL_CARATULA = 4567 AND VAL_NROLINEA = 1");
        ASSERT_FALSE(val.eof());
        std::vector<std::string> linea;
        for (int i = 0; i < 22; ++i) {
            const db::Value v = val[i];
            linea.push_back(i == 7 || i == 8 ? v.toDate().yyyymmdd()
                            : i >= 19        ? v.toCurrency().toString()
                                             : v.toText());
        }
        EXPECT_EQ(linea, (std::vector<std::string>{"1",    "2",        "100",      "7",   "EC-7", "R-8",
                                                   "RC-9", "20241205", "20241210", "3",   "0",    "7",
                                                   "2",    "Juan",     "2000",     "Obs", "4509", "CF-20",
                                                   "1",    "200",      "1.5",      "300"}));
        // The transit names the transfer's branch, its entry date and whom the cheque was handed to.
        db::RecordSet tra = admin->query(
            "SELECT DOT_TRA_SUCURSAL, DOT_TRA_FECHA, DOT_TRA_ENTREGADO FROM IEDOCUMENTOSTRA WHERE "
            "DOT_NUMERODOC = '100' AND DOT_NROTRANSITO = 3");
        ASSERT_FALSE(tra.eof());
        EXPECT_EQ(tra[0].toInt32(), 1);
        EXPECT_EQ(tra[1].toDate().yyyymmdd(), "20241202");
        EXPECT_EQ(tra[2].toText(), "Juan");
        EXPECT_EQ(filasDe("IECARATULAS", "CAR_CARATULA"), 1);
        EXPECT_EQ(filasDe("IECARATULASIMPDET", "IMD_CARATULA"), 2);
        EXPECT_EQ(filasDe("IECARATULASVAL", "VAL_CARATULA"), 3);
        EXPECT_EQ(filasDe("IEBANCOSCTACTE", "DEU_CAR_CARATULA"), 1);
        EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 4567);
        // Manual entries: entry 0 stored, no entry numbered or written.
        EXPECT_EQ(valorNumerador("NUMERADOR_ASIENTOS"), 70);
        EXPECT_EQ(
            admin->scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_CARATULA = 4567").toInt32(),
            0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = 4567"), 0);
        // Cheque 100 (state 7) got transit 3 of kind 1 and state 1; 101 (empty state cell) neither.
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_NUMERODOC = '100' AND DOT_NROTRANSITO = 3 "
                   "AND DOT_TIPOTRANSITO = 1 AND DOT_TRA_CARATULA = 4567"),
            1);
        EXPECT_EQ(estado("100"), 1);
        EXPECT_EQ(admin->scalar("SELECT TRA_SUCURSAL FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '100'").toText(),
                  std::to_string(s().GLO_CodigoUEN));
        EXPECT_EQ(estado("101"), 7);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_NUMERODOC = '101'"), 0);
        // The value lines from 1, incoming, the empty dates as the empty date.
        EXPECT_EQ(
            contar(
                "SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 4567 AND VAL_VALORINGEGR = 1 AND "
                "VAL_NROLINEA IN (1, 2, 3)"),
            3);
        EXPECT_EQ(admin
                      ->scalar("SELECT VAL_FECHAEMISION FROM IECARATULASVAL WHERE VAL_CARATULA = 4567 AND "
                               "VAL_NROLINEA = 2")
                      .toDate()
                      .yyyymmdd(),
                  "19000101");
        // The header: no memo stores "" (not Null); the audit text.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 4567 AND CAR_DETALLE = ''"),
                  1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'CB.INVAL-C:4567' AND "
                         "AUD_OPERACION = 'A'"),
                  1);
        EXPECT_EQ(f.FintCaratula.value(), "4567");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// A bank line in dollars keeps its amount in dollars and in pesos at its rate, on its imputation line
// and on its bank movement; the account's line is flagged "CB", the concept's "CT" with the concept's
// key (group 3 in five digits, code 27 in ten).
TEST_P(GrabacionTransferencia, ADollarBankLineKeepsBothAmountsAndEachLineItsFlag) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "INVAL");
        ui::Grid& g = f.SsprDCContabilidad;
        g.setValue(1, col::CodigoMoneda, "2");
        g.setValue(1, col::MontoUss, "50");
        g.setValue(1, col::Cambio, "5");
        g.setValue(1, col::BanClaveComp, "K1");
        g.setValue(1, col::BanDivComp, "D1");
        g.setValue(1, col::BanDetalleComp, "Depósito");
        ASSERT_TRUE(f.GrabarForm());
        f.clickControl(f.SCMDSalir);
    });
    std::vector<std::string> lineas;
    for (db::RecordSet rs = admin->query(
             "SELECT IMD_CONCEPTOCTACTE, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, IMD_NETOLOCAL, "
             "IMD_CLAVEMOVIMIENTO FROM IECARATULASIMPDET WHERE IMD_CARATULA = 4567 ORDER BY IMD_GRUPOLINEA");
         !rs.eof(); rs.moveNext())
        lineas.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toCurrency().toString() + " " +
                         rs[3].toCurrency().toString() + " " + rs[4].toCurrency().toString() +
                         (rs[0].toText() == "CT" ? " " + rs[5].toText() : std::string()));
    EXPECT_EQ(lineas, (std::vector<std::string>{"CB 2 5 50 250", "CT 1 1 250 250 000030000000027"}));
    // Each line whole: the accounting entity (7), no account, current account 1, "CB", its key, side and
    // date, division 1, no grouping; the bank line with its voucher, number, division, detail and dates,
    // the concept's with the empty dates.
    const char* const columnas[] = {"IMD_SUCURSAL",
                                    "IMD_TIPOENTIDAD",
                                    "IMD_CODIGOENTIDAD",
                                    "IMD_CODIGOCTACTE",
                                    "IMD_TIPOCONCTACTE",
                                    "IMD_CONCEPTOCTACTE",
                                    "IMD_CLAVEMOVIMIENTO",
                                    "IMD_AFECTACION",
                                    "IMD_FECHAMOVIMIENTO",
                                    "IMD_DIVISMOVIMIENTO",
                                    "IMD_AGRUPACION",
                                    "IMD_AUXILIAR",
                                    "IMD_BAN_TIPOCONCTACTE",
                                    "IMD_BAN_CONCEPTOCTACTE",
                                    "IMD_BAN_CLAVEMOVIMIENTO",
                                    "IMD_BAN_DIVISMOVIMIENTO",
                                    "IMD_BAN_DETALLE",
                                    "IMD_BAN_FECHAMOVIMIENTO",
                                    "IMD_BAN_FECHAVENCIMIENTO",
                                    "TRA_SUCURSAL"};
    std::vector<std::string> enteras;
    for (db::RecordSet l = admin->query(
             "SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = 4567 ORDER BY IMD_GRUPOLINEA");
         !l.eof(); l.moveNext()) {
        std::string linea;
        for (const char* c : columnas)
            linea += (linea.empty() ? "" : "|") + (l[c].isNull() ? std::string("<null>") : l[c].toText());
        enteras.push_back(linea);
    }
    EXPECT_EQ(
        enteras,
        (std::vector<std::string>{
            "1|7|0|1|CB|CB|00005000010000200003000110000000000|D|02/12/2024|1|0|0|BA|DEP|K1|D1|Depósito|"
            "02/12/2024|03/12/2024|1",
            "1|7|0|1|CB|CT|000030000000027|H|02/12/2024|1|0|0|<null>|<null>|<null>|<null>|<null>|01/01/"
            "1900|01/01/1900|1"}));
    db::RecordSet banco = admin->query(
        "SELECT DEU_CODIGOMONEDA, DEU_CAMBIOMONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL FROM IEBANCOSCTACTE");
    ASSERT_FALSE(banco.eof());
    EXPECT_EQ(banco[0].toInt32(), 2);
    EXPECT_EQ(banco[1].toCurrency(), pesos("5"));
    EXPECT_EQ(banco[2].toCurrency(), pesos("50"));
    EXPECT_EQ(banco[3].toCurrency(), pesos("250"));
}

// An outgoing transfer: the portfolio cheque in state 1, or with an empty state cell, goes to transit
// (kind 0, state 7), and so do the documents of classes 10, 11 and 12; a value of class 13 is no
// document and stays; the outgoing lines number from 1 with direction 2.
TEST_P(GrabacionTransferencia, AnOutgoingTransferSendsItsChequesToTransit) {
    admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1 WHERE DOC_NUMERODOC = '101'");
    for (const auto& [clase, numero] :
         {std::pair{10, "410"}, std::pair{11, "411"}, std::pair{12, "412"}, std::pair{13, "413"}})
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", static_cast<std::int16_t>(clase)},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{1}}});
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "ENVAL",
              {{"2", "200", "1", "0", "300"},
               {"2", "101", "", "0", "50"},
               {"2", "300", "1", "1", "9"},
               {"10", "410", "1", "0", "1"},
               {"11", "411", "1", "0", "1"},
               {"12", "412", "1", "0", "1"},
               {"13", "413", "1", "0", "1"}});
        ASSERT_TRUE(f.GrabarForm());
        EXPECT_EQ(estado("413"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_NUMERODOC = '413'"), 0);
        for (const char* numero : {"200", "101", "410", "411", "412"}) {
            EXPECT_EQ(estado(numero), 7) << numero;
            EXPECT_EQ(
                contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_NUMERODOC = ? AND DOT_NROTRANSITO = 1 "
                       "AND DOT_TIPOTRANSITO = 0",
                       {Value(numero)}),
                1)
                << numero;
        }
        // An own cheque (origin 1) is a value line only.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_NUMERODOC = '300'"), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_SUCURSAL = 1 AND VAL_CARATULA = 4567 AND "
                   "VAL_VALORINGEGR = 2"),
            7);
        f.clickControl(f.SCMDSalir);
    });
}

// One transaction: a procedure answering 547 at the third accounting row, or a cheque another station
// moved since it was picked, shows one box and leaves nothing: no carátula, line, bank movement, transit,
// state, audit row or numerator change; the typed transfer stays on the form.
TEST_P(GrabacionTransferencia, AFailedSaveLeavesNothingAndKeepsTheTransfer) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        std::string caratulaMostrada;
        const auto nada = [&](const char* caso) {
            EXPECT_EQ(filasDe("IECARATULAS", "CAR_CARATULA"), 0) << caso;
            EXPECT_EQ(filasDe("IECARATULASIMPDET", "IMD_CARATULA"), 0) << caso;
            EXPECT_EQ(filasDe("IECARATULASVAL", "VAL_CARATULA"), 0) << caso;
            EXPECT_EQ(filasDe("IEBANCOSCTACTE", "DEU_CAR_CARATULA"), 0) << caso;
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOSTRA WHERE DOT_TRA_CARATULA = 4567"), 0)
                << caso;
            EXPECT_EQ(estado("100"), 7) << caso;
            EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0) << caso;
            EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 4566) << caso;
            EXPECT_EQ(valorNumerador("NUMERADOR_DEBCRE_BANCARIOS"), 122) << caso;
            EXPECT_EQ(f.SsprDCContabilidad.value(2, col::Concepto), "0327") << caso;
            EXPECT_EQ(f.SsprValoresIng.value(1, 5), "100") << caso;
            EXPECT_EQ(f.FintCaratula.value(), caratulaMostrada) << caso;
            EXPECT_EQ(f.LOC_EstadoGrabacion, 0) << caso;
        };
        nueva(f, "INVAL", {{"2", "100", "7", "0", "300"}});
        caratulaMostrada = f.FintCaratula.value();
        f.SsprDCContabilidad.setMaxRows(4);
        f.SsprDCContabilidad.setValue(3, col::Concepto, "0327");
        f.SsprDCContabilidad.setValue(3, col::DH, "D");
        f.SsprDCContabilidad.setValue(3, col::Monto, "1");
        {
            prueba::CatalogoConFallaEn catalogo("Alta_DetalleImputacionCaratula", 3, 547);
            const db::Catalogue* propio = s().Catalogo;
            s().Catalogo = catalogo.get();
            host().expectMessage("Numero: 547\r\n", ui::MsgResult::OK, "Mensaje de Error");
            EXPECT_FALSE(f.GrabarForm());
            s().Catalogo = propio;
        }
        nada("547");
        // Another station took cheque 100 out of transit meanwhile.
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1 WHERE DOC_NUMERODOC = '100'");
        host().expectMessage("El documento del Banco: 7 - Numero: 100", ui::MsgResult::OK,
                             "Mensaje de Error");
        EXPECT_FALSE(f.GrabarForm());
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 7 WHERE DOC_NUMERODOC = '100'");
        nada("moved");
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The numerators: without "NUMERADOR_CARATULAS" the save says only "Numerador Inexistente" and stores
// nothing; an entry numerator missing after the carátula was taken leaves both as they were.
TEST_P(GrabacionTransferencia, ANumeratorThatRefusesStoresNothing) {
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "INVAL");
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_NUMERADOR = 'OTRO' WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'");
        host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(f.GrabarForm());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA <> 20"), 0);
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_NUMERADOR = 'NUMERADOR_CARATULAS' WHERE SUN_NUMERADOR = 'OTRO'");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1");
        admin->execute("DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
        host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(f.GrabarForm());
        EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 4566);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA <> 20"), 0);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// Two stations saving transfers of one branch at once get each the next carátula number.
TEST_P(GrabacionTransferencia, TwoStationsSavingAtOnceGetTheNextCaratula) {
    constexpr int kVeces = 2;
    dosEstacionesALaVez(kVeces, [](data::Session& e) {
        e.GLO_Subsistema = "Orvanel";
        e.GLO_CodigoUEN = e.GLO_UenProceso = 1;
        e.GLO_FechaResto = db::DateTime::date(2024, 12, 1);
        e.GLO_OperadorGrupo = 2;
        e.GLO_OperadorCodigo = 5;
        e.GLO_FechaCaja = db::DateTime::date(2024, 12, 2);
        forms::Libreria libreria(e.host);
        bool grabada = false;
        auto& host = dynamic_cast<ui::TestHost&>(e.host);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<IEMFRMTransfValores&>(f);
            codigo(t, "CBINVAL", t.FmskFechaIngreso);
            prueba::filasContables(t.SsprDCContabilidad,
                                   {{"0327", "", "D", "5", ""}, {"0327", "", "H", "5", ""}});
            grabada = t.GrabarForm();
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{e, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", Value::byte(1)}, {"primeractivacion", Value(true)}};
        forms::AbrirFormulario(a);
        return grabada;
    });
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT CAR_CARATULA) FROM IECARATULAS WHERE CAR_CARATULA > 4566"),
              2 * kVeces);
    EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 4566 + 2 * kVeces);
}

// The bank movements' numbers, one table (branch 5, carátula 4567): without a typed number from the
// numerator at 122, with the typed 98765 leaving the numerator, with a numerator that refuses, with the
// numerator's lock held by another station (its box; the numerator left as it was).
TEST_P(GrabacionTransferencia, TheBankMovementNumbers) {
    numerador(5, "NUMERADOR_DEBCRE_BANCARIOS", 122);
    abrir(1, [&](IEMFRMTransfValores& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        struct Caso {
            const char* nombre;
            std::vector<std::string> tipeados;
            std::vector<std::string> numeros;
            std::int32_t numeradorDespues;
            bool sinNumerador = false;
            std::int32_t numeradorAntes = 122;
            bool tomado = false;
        };
        const Caso casos[] = {
            {"numbered", {"", ""}, {"0000000123-C:5-4567-1", "0000000124-C:5-4567-2"}, 124},
            {"typed", {"98765"}, {"98765-C:5-4567-1"}, 122},
            {"no numerator", {""}, {"C:5-4567-1"}, 0, true},
            {"the numerator's first number, 1, is a number", {""}, {"0000000001-C:5-4567-1"}, 1, false, 0},
            {"the numerator held by another station", {""}, {"C:5-4567-1"}, 122, false, 122, true},
        };
        for (const Caso& c : casos) {
            admin->execute("DELETE FROM IEBANCOSCTACTE");
            admin->execute("DELETE FROM IECARATULASIMPDET WHERE IMD_CARATULA = 4567");
            admin->execute(
                "UPDATE IESUCURSALESNUM SET SUN_VALOR = ?, SUN_CODIGO = ? WHERE SUN_NUMERADOR = "
                "'NUMERADOR_DEBCRE_BANCARIOS' AND SUN_CODIGO IN (5, 9)",
                {Value(c.numeradorAntes), Value(static_cast<std::int16_t>(c.sinNumerador ? 9 : 5))});
            for (int r = 1; r <= g.maxRows(); ++r)
                for (int k = 1; k <= g.maxCols(); ++k) g.setValue(r, k, "");
            std::vector<Fila> filas(c.tipeados.size(), Fila{"", tipeada5(kBanco), "D", "10", ""});
            prueba::filasContables(g, filas);
            for (int r = 1; r <= static_cast<int>(c.tipeados.size()); ++r) {
                g.setValue(r, col::Bancaria, "B");
                g.setValue(r, col::BanCodComp, "BADEP");
                g.setValue(r, col::BanClaveComp, c.tipeados[static_cast<std::size_t>(r - 1)]);
            }
            if (c.sinNumerador) host().expectMessage("Numerador Inexistente", ui::MsgResult::OK);
            if (c.tomado) {
                admin->execute(
                    "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, "
                    "BLO_TAREA) "
                    "VALUES ('BASE_DE_DATOS', 'IESUCURSALESNUM', 'NUMERADOR_DEBCRE_BANCARIOS', 'ROSA', "
                    "'PC-ROSA', "
                    "'Numeración de un Debito/Credito Bancario')");
                // A SQLite save holds the file: the box comes once it has ended, with nothing to answer.
                host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                     isSqlite() ? ui::MsgResult::OK : ui::MsgResult::Cancel);
            }
            // The lines' branch is the UEN box's (3), the movements' the document's (5).
            documents::DocumentoLineasContables d{"3", 5, 4567, "02/12/2024"};
            data::GrabarEnTransaccionPropia(s(), [&] {
                documents::GrabarLineasContablesCaratula(s(), {f, g, f.Tabla(solapa::Contabilidad), s()}, d);
                return true;
            });
            std::vector<std::string> numeros;
            for (db::RecordSet rs = admin->query("SELECT DEU_CLAVEMOVIMIENTO FROM IEBANCOSCTACTE ORDER BY "
                                                 "DEU_CLAVEMOVIMIENTO");
                 !rs.eof(); rs.moveNext())
                numeros.push_back(rs["DEU_CLAVEMOVIMIENTO"].toText());
            EXPECT_EQ(numeros, c.numeros) << c.nombre;
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 5 AND "
                             "DEU_CAR_CARATULA = 4567"),
                      static_cast<int>(c.numeros.size()))
                << c.nombre;
            if (!c.sinNumerador) {
                EXPECT_EQ(valorNumerador("NUMERADOR_DEBCRE_BANCARIOS", 5), c.numeradorDespues) << c.nombre;
            }
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 4567 AND "
                             "IMD_SUCURSAL = 3 AND COALESCE(IMD_BAN_CLAVEMOVIMIENTO, '') = ?",
                             {Value(c.tipeados[0])}),
                      static_cast<int>(c.tipeados.size()))
                << c.nombre;
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
            admin->execute("DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ROSA'");
        }
        f.clickControl(f.SCMDSalir);
    });
}

// The header's entity type and the audit text.
TEST_P(GrabacionTransferencia, TheHeadersEntityAndTheAuditText) {
    EXPECT_EQ(treasury::transfer::InformacionAuditoriaTransferencia("ABC1", 4567), "ABC1-C:4567");
    admin->execute("UPDATE IETCOMPROB SET TCB_TIPOENTIDAD = 9 WHERE TCB_TIPO = 'CB'");
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "INVAL");
        // The code's entity type cleared once the code was accepted.
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 0 WHERE TCC_CODIGO = 'INVAL'");
        treasury::AbrirCodComprobante(s(), "CB", "INVAL", f.PR_Aux_CodComprobante);
        treasury::AbrirTipComprobante(s(), "CB", f.PR_Aux_TipComprobante);
        ASSERT_TRUE(f.GrabarForm());
        EXPECT_EQ(
            admin->scalar("SELECT CAR_TIPOENTIDAD FROM IECARATULAS WHERE CAR_CARATULA = 4567").toInt32(), 9);
        f.clickControl(f.SCMDSalir);
    });
}

// The journal entry's lines, one table: a foreign cheque with its exchange difference split off (each
// side), the option off, rate 1, equal amounts, the dollar mode, the pre-printed account of a third
// party's bank, an own cheque; the accounting lines on "CONTABILIDAD"; the reference.
TEST_P(GrabacionTransferencia, TheJournalEntrysLines) {
    admin->execute("UPDATE IEBANCOS SET BCO_CAUT_FORPREIMPRESO = '123/4' WHERE BCO_CODIGO = 11");
    prueba::fila(*admin, "IEMONEDASCTAS",
                 {{"MOC_SUCURSAL", std::int16_t{1}},
                  {"MOC_CODIGO", std::int16_t{2}},
                  {"MOC_CLAVE", "VALORES_DIFERENCIA_COTIZACION"},
                  {"MOC_CUENTAFISICA", Value(prueba::cuenta5(kOtra))}});
    prueba::fila(*admin, "IECAJASCTAS",
                 {{"CAC_SUCURSAL", std::int16_t{1}},
                  {"CAC_CAJA", std::int32_t{3}},
                  {"CAC_MONEDA", std::int16_t{2}},
                  {"CAC_CLAVE", "CAJA_CHEQUE_NORMAL_TERCEROS"},
                  {"CAC_CUENTAFISICA", Value(prueba::cuenta5(kLibre))}});
    for (const auto& [moneda, clave, cuenta] :
         {std::tuple{std::int16_t{2}, "CAJA_CHEQUE_DIFERIDO_TERCEROS", kBanco},
          std::tuple{std::int16_t{1}, "CAJA_TARJETA", kOtra}})
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", std::int16_t{1}},
                      {"CAC_CAJA", std::int32_t{3}},
                      {"CAC_MONEDA", moneda},
                      {"CAC_CLAVE", clave},
                      {"CAC_CUENTAFISICA", Value(prueba::cuenta5(cuenta))}});
    cambio(2, db::DateTime::date(2024, 12, 2), Value(*db::Currency::parse("1000")));
    struct Linea {
        const char *clave, *lado, *cuenta, *moneda, *enMoneda, *local;
    };
    struct Caso {
        const char* nombre;
        const char* codigo;
        const char *emisor, *origen, *moneda, *enMoneda, *cambio, *local;
        int opcion;
        bool dolares;
        std::vector<Linea> lineas;
        // The value's class and its document class (cell 12: 1 a deferred cheque).
        const char* clase = "2";
        const char* claseDoc = "";
    };
    const std::string libre = prueba::cuenta5(kLibre), otra = prueba::cuenta5(kOtra),
                      banco = prueba::cuenta5(kBanco), caja = prueba::cuenta5(kCaja);
    const Caso casos[] = {
        {"a difference coming in",
         "INVAL",
         "7",
         "0",
         "2",
         "100",
         "10",
         "1000",
         1,
         false,
         {{"VALORES", "D", libre.c_str(), "1", "100", "100"},
          {"DIFERENCIA_COTIZACION", "D", otra.c_str(), "1", "900", "900"}}},
        {"a difference going out",
         "ENVAL",
         "7",
         "0",
         "2",
         "100",
         "10",
         "1000",
         1,
         false,
         {{"VALORES", "H", libre.c_str(), "1", "100", "100"},
          {"DIFERENCIA_COTIZACION", "H", otra.c_str(), "1", "900", "900"}}},
        {"a rate below 1",
         "INVAL",
         "7",
         "0",
         "2",
         "100",
         "0.5",
         "50",
         1,
         false,
         {{"VALORES", "D", libre.c_str(), "1", "100", "100"},
          {"DIFERENCIA_COTIZACION", "H", otra.c_str(), "1", "50", "50"}}},
        {"the option off",
         "INVAL",
         "7",
         "0",
         "2",
         "100",
         "10",
         "1000",
         0,
         false,
         {{"VALORES", "D", libre.c_str(), "1", "1000", "1000"}}},
        {"rate 1",
         "INVAL",
         "7",
         "0",
         "2",
         "100",
         "1",
         "1000",
         1,
         false,
         {{"VALORES", "D", libre.c_str(), "1", "1000", "1000"}}},
        {"equal amounts",
         "INVAL",
         "7",
         "0",
         "2",
         "1000",
         "10",
         "1000",
         1,
         false,
         {{"VALORES", "D", libre.c_str(), "1", "1000", "1000"}}},
        {"the dollar mode",
         "INVAL",
         "7",
         "0",
         "1",
         "500",
         "1",
         "500",
         1,
         true,
         {{"VALORES", "D", "", "2", "0.5", "500"}}},
        {"a pre-printed bank",
         "INVAL",
         "11",
         "0",
         "1",
         "80",
         "1",
         "80",
         0,
         false,
         {{"VALORES", "D", banco.c_str(), "1", "80", "80"}}},
        {"an own cheque",
         "INVAL",
         "11",
         "1",
         "1",
         "80",
         "1",
         "80",
         0,
         false,
         {{"VALORES", "D", caja.c_str(), "1", "80", "80"}}},
        {"a deferred cheque",
         "INVAL",
         "7",
         "0",
         "2",
         "100",
         "10",
         "1000",
         0,
         false,
         {{"VALORES", "D", banco.c_str(), "1", "1000", "1000"}},
         "2",
         "1"},
        {"an empty origin is a third party's",
         "INVAL",
         "7",
         "",
         "2",
         "100",
         "10",
         "1000",
         0,
         false,
         {{"VALORES", "D", libre.c_str(), "1", "1000", "1000"}}},
        {"a card coupon of another origin coming in",
         "INVAL",
         "7",
         "2",
         "1",
         "70",
         "1",
         "70",
         0,
         false,
         {{"VALORES", "D", otra.c_str(), "1", "70", "70"}},
         "4"},
    };
    abrir(1, [&](IEMFRMTransfValores& f) {
        for (const Caso& c : casos) {
            admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = ?",
                           {Value(std::int16_t(c.opcion))});
            admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 140");
            if (c.dolares)
                admin->execute(
                    "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 140, "
                    "'2')");
            treasury::IECargarParametros(s());
            nueva(f, c.codigo, {{c.clase, "555", "1", c.origen, c.local}});
            // The values alone: the accounting lines are another case.
            ui::Grid& dc = f.SsprDCContabilidad;
            for (int r = 1; r <= dc.maxRows(); ++r)
                for (int k = 1; k <= dc.maxCols(); ++k) dc.setValue(r, k, "");
            dc.setMaxRows(1);
            ui::Grid& v = std::string(c.codigo) == "ENVAL" ? f.SsprValoresEgr : f.SsprValoresIng;
            v.setValue(1, 6, c.emisor);
            v.setValue(1, 12, c.claseDoc);
            v.setValue(1, 21, c.moneda);
            v.setValue(1, 22, c.enMoneda);
            v.setValue(1, 23, c.cambio);
            f.LOC_Caratula = 4567;
            f.FtxtReferencia.setText("");
            const treasury::transfer::AsientoTransferencia a = f.ArmarAsiento();
            EXPECT_EQ(a.cabecera.ASE_REFERENCIA, std::string(c.codigo) + "-CARATULA: 4567-") << c.nombre;
            ASSERT_EQ(a.renglones.size(), c.lineas.size()) << c.nombre;
            for (std::size_t i = 0; i < c.lineas.size(); ++i) {
                const business::RenglonAsiento& r = a.renglones[i];
                const Linea& l = c.lineas[i];
                EXPECT_EQ(r.ASD_CLAVELOGICAMODELO, l.clave) << c.nombre << i;
                EXPECT_EQ(r.ASD_COLUMNA, l.lado) << c.nombre << i;
                if (*l.cuenta) {
                    EXPECT_EQ(r.ASD_CUENTAFISICA, l.cuenta) << c.nombre << i;
                }
                EXPECT_EQ(r.ASD_CODIGOMONEDA, std::atoi(l.moneda)) << c.nombre << i;
                EXPECT_EQ(r.ASD_TOTALMONEDA, *db::Currency::parse(l.enMoneda)) << c.nombre << i;
                EXPECT_EQ(r.ASD_TOTAL, *db::Currency::parse(l.local)) << c.nombre << i;
                EXPECT_EQ(r.ASD_NROLINEA, 1) << c.nombre << i;
            }
            EXPECT_EQ(host().pendingAnswers(), 0u) << c.nombre;
        }
        f.clickControl(f.SCMDSalir);
    });
}

// A transfer saved at a branch that keeps automatic entries posts its entry balanced: the incoming
// cash on "VALORES" against the bank and concept lines on "CONTABILIDAD".
TEST_P(GrabacionTransferencia, ASavedTransfersEntryBalances) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1");
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0");
    const std::string otra = prueba::cuenta5(kOtra);
    std::int16_t secuencia = 0;
    for (const char* clave : {"VALORES", "CONTABILIDAD", "DIFERENCIA_COTIZACION"})
        for (const char* lado : {"D", "H"})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", std::int16_t{1}},
                          {"CTM_CODIGO", "TRANS"},
                          {"CTM_COLUMNA", lado},
                          {"CTM_NROSECUENCIA", ++secuencia},
                          {"CTM_CLAVELOGICA", clave},
                          {"CTM_TIPOENTRADA", std::int16_t{0}},
                          {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                          {"CTM_CONCONTABLE", std::int32_t{0}},
                          {"CTM_CUENTAFISICA", Value(otra)}});
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "INVAL", {{"1", "", "", "", "500"}});
        f.SsprDCContabilidad.setValue(1, col::DH, "H");
        ASSERT_TRUE(f.GrabarForm());
        f.clickControl(f.SCMDSalir);
    });
    const std::int32_t asiento =
        admin->scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_CARATULA = 4567").toInt32Or(0);
    EXPECT_EQ(asiento, 71);
    EXPECT_TRUE(AsientoBalanceado(*admin, 1, asiento));
    // The entry and each of its lines name the transfer's carátula, not the entry's number.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 71 AND ASE_CARATULA = 4567"),
        1);
    EXPECT_GT(contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 71"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 71 AND ASD_CARATULA <> "
               "4567"),
        0);
}

// What a transfer's save writes, to compare two saves row by row and to put the starting data back
// between them: every row of these tables, each as its columns' texts, table by table in a fixed order.
// The audit row's time is the save's own: compared by its rule (set, not before `desde`), not by value.
class TablasTransferencia {
  public:
    explicit TablasTransferencia(db::Connection& c) : c_(c) {}
    static constexpr const char* kTablas[] = {"IECARATULAS",     "IECARATULASCAMBIOS", "IECARATULASIMPDET",
                                              "IECARATULASVAL",  "IEBANCOSCTACTE",     "IEDOCUMENTOS",
                                              "IEDOCUMENTOSTRA", "IECTBASIENTO",       "IECTBASIENTODET",
                                              "AUDITORIA",       "IESUCURSALESNUM"};
    std::vector<std::string> escrito(const db::DateTime& desde) {
        return prueba::FilasDeTablas(c_, {std::begin(kTablas), std::end(kTablas)}, desde);
    }
    // The tables as they are now, to put back with `restaurar`.
    void guardar() {
        guardadas_.clear();
        for (const char* tabla : kTablas) {
            db::RecordSet rs = c_.query(std::string("SELECT * FROM ") + tabla);
            Tabla& t = guardadas_.emplace_back();
            t.nombre = tabla;
            for (const db::Column& col : rs.columns()) t.columnas.push_back(col.name);
            for (; !rs.eof(); rs.moveNext()) {
                std::vector<Value>& fila = t.filas.emplace_back();
                for (int i = 0; i < rs.fieldCount(); ++i) fila.push_back(rs[i]);
            }
        }
    }
    void restaurar() {
        for (const Tabla& t : guardadas_) {
            c_.execute("DELETE FROM " + t.nombre);
            std::string columnas, marcas;
            for (const std::string& col : t.columnas) {
                columnas += (columnas.empty() ? "" : ", ") + col;
                marcas += marcas.empty() ? "?" : ", ?";
            }
            for (const std::vector<Value>& fila : t.filas)
                c_.execute("INSERT INTO " + t.nombre + " (" + columnas + ") VALUES (" + marcas + ")", fila);
        }
    }

  private:
    struct Tabla {
        std::string nombre;
        std::vector<std::string> columnas;
        std::vector<std::vector<Value>> filas;
    };
    db::Connection& c_;
    std::vector<Tabla> guardadas_;
};

// The transfer `nueva(f, "INVAL", ...)` types with the cheques 100 (in transit, 300) and 101 (150) and 50
// in cash, its bank line on the credit side, as records built with no form: the header's positions, the
// two accounting rows (the bank line of 250 on the bank's account and concept 03-27, both credits), the
// incoming values, the entry's header.
treasury::transfer::TransferenciaAGrabar RegistrosTransferencia(data::Session& s) {
    treasury::transfer::TransferenciaAGrabar t;
    t.sucursal = 1;
    auto& v = t.cabecera.caratula;
    v[3] = Value("02/12/2024");
    v[4] = Value(std::int16_t{2});
    v[5] = Value(std::int16_t{5});
    v[6] = Value(std::int16_t{7});
    v[7] = Value(std::int16_t{36});
    v[9] = Value("CB");
    v[10] = Value("INVAL");
    v[11] = Value("3");
    v[12] = Value("02/12/2024");
    v[13] = Value(s.GLO_NombrePC);
    v[14] = Value(treasury::FechaVaciaLst(s));
    v[15] = Value("TRANS");
    v[17] = Value(std::int16_t{1});
    for (int p : {22, 23, 25, 33, 34, 35, 39, 40, 41}) v[static_cast<std::size_t>(p)] = Value("0");
    v[27] = Value("");
    v[31] = Value(std::int16_t{1});
    for (int p : {32, 36, 37}) v[static_cast<std::size_t>(p)] = Value("1");
    t.cabecera.sinCopia = true;
    t.cabecera.moneda = 1;
    t.cabecera.cambio = "1.0000";
    t.uen = "1";
    t.fechaIngreso = "02/12/2024";
    const auto fila = [](std::initializer_list<std::pair<int, std::string>> celdas) {
        documents::CeldasFila c;
        c.celdas.resize(26);
        for (const auto& [columna, dato] : celdas) c.celdas[static_cast<std::size_t>(columna)] = dato;
        return c;
    };
    const documents::MonedaContable pesos{"1", true, "1"};
    t.contabilidad = {{fila({{col::Cuenta, tipeada5(kBanco)},
                             {col::Bancaria, "B"},
                             {col::BanCodComp, "BADEP"},
                             {col::BanFechaMov, "20241202"},
                             {col::BanFechaVen, "20241203"},
                             {col::DH, "H"},
                             {col::Monto, "250"}}),
                       pesos},
                      {fila({{col::Concepto, "0327"}, {col::DH, "H"}, {col::Monto, "250"}}), pesos}};
    t.valoresIng = {fila({{1, "2"}, {5, "100"}, {6, "7"}, {13, "0"}, {14, "7"}, {21, "1"}, {25, "300"}}),
                    fila({{1, "2"}, {5, "101"}, {6, "7"}, {13, "0"}, {21, "1"}, {25, "150"}}),
                    fila({{1, "1"}, {6, "7"}, {21, "1"}, {25, "50"}})};
    t.grabarValoresEgr = false;
    business::CabeceraAsiento& a = t.asiento;
    a.ASE_FECHA = db::DateTime::date(2024, 12, 2);
    a.ASE_SUCURSAL = 1;
    a.ASE_NROIMPUTACION = 1;
    a.ASE_TIPOENTIDAD = 7;
    a.ASE_TIPOCONCTACTE = "CB";
    a.ASE_CONCEPTOCTACTE = "INVAL";
    a.ASE_DOCCONTABLE = "TRANS";
    a.ASE_TIPOASIENTO = 1;
    a.ASE_FECHACARGA = s.GLO_FechaResto;
    a.ASE_CLASEMOV = 36;
    t.codigoComprobante = "INVAL";
    t.caja = 3;
    t.codigoAuditoria = "CB.INVAL";
    return t;
}

// A branch with automatic entries and the transfer's accounting model, so that the save writes its entry.
void AsientosAutomaticos(db::Connection& admin) {
    admin.execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1");
    admin.execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0");
    std::int16_t secuencia = 0;
    for (const char* clave : {"VALORES", "CONTABILIDAD", "DIFERENCIA_COTIZACION"})
        for (const char* lado : {"D", "H"})
            prueba::fila(admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", std::int16_t{1}},
                          {"CTM_CODIGO", "TRANS"},
                          {"CTM_COLUMNA", lado},
                          {"CTM_NROSECUENCIA", ++secuencia},
                          {"CTM_CLAVELOGICA", clave},
                          {"CTM_TIPOENTRADA", std::int16_t{0}},
                          {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                          {"CTM_CONCONTABLE", std::int32_t{0}},
                          {"CTM_CUENTAFISICA", Value(prueba::cuenta5(kOtra))}});
}

// The transfer typed into the form and saved, then, on the same starting data, its records built with
// no form and saved: every row of every table the save writes (header, accounting and imputation
// lines, bank movement, value lines, cheque transits and states, journal entry and its lines, audit
// row, numerators) is the same, the numbers drawn included.
TEST_P(GrabacionTransferencia, ARecordsSaveWritesTheRowsOfTheFormsSave) {
    AsientosAutomaticos(*admin);
    TablasTransferencia tablas(*admin);
    tablas.guardar();
    const db::DateTime desde = db::DateTime::now();
    abrir(1, [&](IEMFRMTransfValores& f) {
        nueva(f, "INVAL",
              {{"2", "100", "7", "0", "300"}, {"2", "101", "", "0", "150"}, {"1", "", "", "", "50"}});
        f.SsprDCContabilidad.setValue(1, col::DH, "H");
        ASSERT_TRUE(f.GrabarForm());
        f.clickControl(f.SCMDSalir);
    });
    const std::vector<std::string> porFormulario = tablas.escrito(desde);
    ASSERT_EQ(filasDe("IECARATULASVAL", "VAL_CARATULA"), 3);
    ASSERT_GT(contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 71"), 0);
    tablas.restaurar();
    ASSERT_EQ(filasDe("IECARATULAS", "CAR_CARATULA"), 0);

    const treasury::transfer::TransferenciaAGrabar t = RegistrosTransferencia(s());
    std::uint8_t estado = 0;
    EXPECT_TRUE(treasury::transfer::GrabarTransferencia(s(), t, estado));
    EXPECT_EQ(estado, 0);
    const std::vector<std::string> porRegistros = tablas.escrito(desde);
    ASSERT_EQ(porRegistros.size(), porFormulario.size());
    for (std::size_t i = 0; i < porFormulario.size(); ++i) EXPECT_EQ(porRegistros[i], porFormulario[i]);
}

// A save from records whose second accounting line is refused: the failure names the accounting step,
// its box is the form's ("Numero: 547"), and nothing is written, the numbers included.
TEST_P(GrabacionTransferencia, AFailingStepFromRecordsRollsEverythingBack) {
    AsientosAutomaticos(*admin);
    TablasTransferencia tablas(*admin);
    const std::vector<std::string> antes = tablas.escrito(db::DateTime::now());
    treasury::transfer::TransferenciaAGrabar t = RegistrosTransferencia(s());
    int numerados = 0;
    t.numerados = [&](const documents::NumerosCaratula& n) {
        EXPECT_EQ(n.caratula, 4567);
        ++numerados;
    };
    prueba::CatalogoConFallaEn catalogo("Alta_DetalleImputacionCaratula", 2, 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    std::uint8_t estado = 0;
    try {
        treasury::transfer::GrabarTransferencia(s(), t, estado);
        ADD_FAILURE() << "the save went through";
    } catch (const documents::FallaPasoCaratula& f) {
        EXPECT_EQ(f.paso, "SsprDCContabilidad_GrabarDetalle");
        host().expectMessage("Numero: 547\r\n", ui::MsgResult::OK, "Mensaje de Error");
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    s().Catalogo = propio;
    EXPECT_EQ(numerados, 1);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(tablas.escrito(db::DateTime::now()), antes);
}

// A tab the user may not see is not saved: the records' flags decide each part on its own (the
// accounting lines, the incoming values), whatever the other one says.
TEST_P(GrabacionTransferencia, EachTabARecordSavesIsSavedOnItsOwn) {
    struct Caso {
        bool contabilidad, ingresos;
        int lineasContables, valores;
    };
    TablasTransferencia tablas(*admin);
    tablas.guardar();
    for (const Caso& c : {Caso{true, true, 2, 3}, Caso{true, false, 2, 0}, Caso{false, true, 0, 3}}) {
        treasury::transfer::TransferenciaAGrabar t = RegistrosTransferencia(s());
        t.grabarContabilidad = c.contabilidad;
        t.grabarValoresIng = c.ingresos;
        std::uint8_t estado = 0;
        ASSERT_TRUE(treasury::transfer::GrabarTransferencia(s(), t, estado));
        EXPECT_EQ(filasDe("IECARATULASIMPDET", "IMD_CARATULA"), c.lineasContables)
            << c.contabilidad << c.ingresos;
        EXPECT_EQ(filasDe("IECARATULASVAL", "VAL_CARATULA"), c.valores) << c.contabilidad << c.ingresos;
        tablas.restaurar();
    }
}

// An accounting row of a record whose concept is not a number is refused by the entry instead of
// being posted on concept 0.
TEST_P(GrabacionTransferencia, AnAccountingRowWithAConceptThatIsNoNumberFailsTheEntry) {
    treasury::transfer::TransferenciaAGrabar t = RegistrosTransferencia(s());
    EXPECT_NO_THROW(treasury::transfer::ArmarAsientoTransferencia(s(), t, {4567, 71, 0}));
    t.contabilidad[1].celdas.celdas[static_cast<std::size_t>(col::Concepto)] = "03X7";
    EXPECT_ANY_THROW(treasury::transfer::ArmarAsientoTransferencia(s(), t, {4567, 71, 0}));
}

}  // namespace
