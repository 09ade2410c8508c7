/*
 * Checks the lookups, the payment and line-group questions and the removals that treasury code
 * makes about carátulas, received vouchers and sales invoices. The tests write rows through admin,
 * call the library with the session s(), and compare the result or what is left in the table.
 * Renaming a table makes a read fail on purpose, which shows either that a function doesn't read
 * it or what it answers on failure. Two tests depend on session state: one opens a save on
 * s().Graba_conexion, the other replaces s().Catalogo with a wrapper.
 */
#include "data/Grabacion.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/treasury/DocumentosTesoreria.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/ComprobantesTerceros.h"

#include <string>
#include <vector>

namespace {

using ctactetest::factura;
using tesoreriatest::pesos;
using treasury::ClaveComprobanteCtaCte;

class Caratulas : public caratulastest::DocumentosTesoreria {
  protected:
    void SetUp() override {
        DocumentosTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
    }
    // A receipt (class 5) or payment order (18) of account 1/500, as a current-account voucher
    // "RC"/"OP" RCO, point of sale = its branch, number = its printed number, dated 10/03/2024.
    void documento(std::int16_t sucursal, std::int32_t numero, std::int16_t clase, const char* nroExterno) {
        // Each class but 18 is written with concept type RC, 16 and 36 included. A function that
        // went by the concept instead of CAR_CLASEMOV would therefore take those for receipts, and
        // the tests below would show it.
        caratula(sucursal, numero,
                 {{"CAR_CLASEMOV", clase},
                  {"CAR_TIPCONCTACTE", clase == 18 ? "OP" : "RC"},
                  {"CAR_CODCONCTACTE", "RCO"},
                  {"CAR_NROEXTERNO", nroExterno},
                  {"CAR_TIPOENTIDAD", std::int16_t{1}},
                  {"CAR_CODIGOENTIDAD", caratulastest::entidad(1, 500)},
                  {"CAR_NOMBREENTIDAD", "Acopios Norte"},
                  {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 3, 10)}});
    }
    // The document above as the key of its current-account voucher.
    static ClaveComprobanteCtaCte comoComprobante(std::int16_t sucursal, std::int32_t nroExterno,
                                                  const char* letra = "R", const char* tipo = "RC") {
        // Account and date stay as factura sets them, so they have to agree with what documento
        // writes, account 1/500 and 10/03/2024, for a payment under this key to be found.
        ClaveComprobanteCtaCte k = factura(nroExterno);
        k.TipoConcepto = tipo;
        k.Concepto = "RCO";
        k.Letra = letra;
        k.PuntoVenta = sucursal;
        return k;
    }
};

TEST_P(Caratulas, TheSingleValueReaders) {
    // The 40000 characters exceed 32767, the most a signed 16-bit length can count, so the detail
    // has to come back whole and not cut at that size.
    caratula(1, 10,
             {{"CAR_CLASEMOV", std::int16_t{16}},
              {"CAR_TIPCONCTACTE", "CJ"},
              {"CAR_CODCONCTACTE", "CAN"},
              {"CAR_NROEXTERNO", "000123"},
              {"CAR_CAJA", std::int32_t{4}},
              {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 3, 10)},
              {"CAR_FECHAINGRESO", db::DateTime::date(2024, 3, 11)},
              {"CAR_DETALLE", std::string(40000, 'x')}});
    caratula(1, 11, {{"CAR_NROEXTERNO", "12A"}});
    std::string tipo = "?", concepto = "?";
    EXPECT_EQ(treasury::ObtenerClaseMovCaratula(s(), 1, 10), 16);
    EXPECT_EQ(treasury::ObtenerClaseMovConceptoCaratula(s(), 1, 10, tipo, concepto), 16);
    EXPECT_EQ(tipo + "/" + concepto, "CJ/CAN");
    EXPECT_EQ(treasury::ObtenerCajaCaratula(s(), 1, 10), 4);
    EXPECT_EQ(treasury::ObtenerNroExternoCaratula(s(), 1, 10), "000123");
    EXPECT_EQ(treasury::ObtenerFechaMovimientoCaratula(s(), 1, 10), db::DateTime::date(2024, 3, 10));
    EXPECT_EQ(treasury::ObtenerFechaIngresoCaratula(s(), 1, 10), db::DateTime::date(2024, 3, 11));
    EXPECT_EQ(treasury::ObtenerDetalleCaratula(s(), 1, 10), std::string(40000, 'x'));

    // A number with letters, null columns and a missing carátula give the defaults.
    const db::DateTime vacia = db::DateTime::date(1900, 1, 1);
    EXPECT_EQ(treasury::ObtenerNroExternoCaratula(s(), 1, 11), "0");
    EXPECT_EQ(treasury::ObtenerClaseMovConceptoCaratula(s(), 1, 11, tipo, concepto), 0);
    EXPECT_EQ(tipo + "/" + concepto, "/");
    EXPECT_EQ(treasury::ObtenerFechaMovimientoCaratula(s(), 1, 11), vacia);
    EXPECT_EQ(treasury::ObtenerDetalleCaratula(s(), 1, 11), "");
    // Put back to ? because the call before left both empty; otherwise a function that forgot to
    // clear them for a missing carátula would pass.
    tipo = concepto = "?";
    EXPECT_EQ(treasury::ObtenerClaseMovConceptoCaratula(s(), 9, 9, tipo, concepto), 0);
    EXPECT_EQ(tipo + concepto, "");
    EXPECT_EQ(treasury::ObtenerCajaCaratula(s(), 9, 9), 0);
    EXPECT_EQ(treasury::ObtenerNroExternoCaratula(s(), 9, 9), "0");
    EXPECT_EQ(treasury::ObtenerFechaIngresoCaratula(s(), 9, 9), vacia);
}

TEST_P(Caratulas, TheObservationsOfADocumentByItsPrintedNumber) {
    documento(2, 20, 5, "45");
    admin->execute("UPDATE IECARATULAS SET CAR_DETALLE = 'pago a cuenta'");
    EXPECT_EQ(treasury::ObtenerDetalleCaratulaNroExterno(s(), "RC", "RCO", 2, "45"), "pago a cuenta");
    EXPECT_EQ(treasury::ObtenerDetalleCaratulaNroExterno(s(), "RC", "RCO", 1, "45"), "");
    EXPECT_EQ(treasury::ObtenerDetalleCaratulaNroExterno(s(), "OP", "RCO", 2, "45"), "");
    // Without a number, or with "0", nothing is read (a carátula numbered "0" is never shown).
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_TIPCONCTACTE, CAR_CODCONCTACTE, "
        "CAR_NROEXTERNO, CAR_DETALLE) VALUES (2, 21, 'RC', 'RCO', '0', 'sin número')");
    // Row 21 matches on concept, branch and number and has a detail, so the empty answer comes
    // from the rule about 0 and not from a failed match.
    EXPECT_EQ(treasury::ObtenerDetalleCaratulaNroExterno(s(), "RC", "RCO", 2, "0"), "");
    EXPECT_EQ(treasury::ObtenerDetalleCaratulaNroExterno(s(), "RC", "", 2, "45"), "");
}

TEST_P(Caratulas, TheDocumentOfACaratulaByItsClass) {
    documento(2, 20, 5, "45");
    documento(2, 21, 18, "46");
    documento(2, 22, 36, "no es número");
    documento(2, 23, 5, "4X");
    documento(2, 24, 16, "1");
    admin->execute("UPDATE IECARATULAS SET CAR_CODIGOENTIDAD = 'ABCDE0000000500' WHERE CAR_CARATULA = 24");
    struct Caso {
        const char* nombre;
        std::int32_t caratula;
        const char* clase;
        std::int32_t numero;
    };
    // The class decides where the document number comes from. Class 36 uses the carátula's own
    // number, so the words in its printed number do no harm and it answers 22; class 5 needs the
    // printed number, so 4X fails.
    const Caso casos[] = {
        {"receipt: its printed number", 20, "R", 45},
        {"payment order", 21, "P", 46},
        {"value transfer: the carátula number", 22, "C", 22},
        {"receipt with letters in its number: a failure", 23, "", 0},
        {"an entity code that is no number: a failure", 24, "", 0},
        {"no carátula", 99, "", 0},
    };
    for (const Caso& c : casos) {
        treasury::DatosCaratula d;
        // Filled with ? so that a failure has to clear them. A lookup that fails halfway must not
        // leave some fields set: for carátula 23 the entity itself is readable, yet its name,
        // account and branch are expected empty or 0.
        d.Clase = "?";
        d.NombreEntidad = "?";
        treasury::ObtenerDatosCaratula(s(), 2, c.caratula, d);
        EXPECT_EQ(d.Clase, c.clase) << c.nombre;
        EXPECT_EQ(d.NumeroDocumento, c.numero) << c.nombre;
        bool leido = *c.clase != 0;
        EXPECT_EQ(d.SucursalDocumento, leido ? 2 : 0) << c.nombre;
        EXPECT_EQ(d.UenEntidad, leido ? 1 : 0) << c.nombre;
        EXPECT_EQ(d.CuentaEntidad, leido ? 500 : 0) << c.nombre;
        EXPECT_EQ(d.NombreEntidad, leido ? "Acopios Norte" : "") << c.nombre;
        EXPECT_EQ(d.TipoConcepto, leido ? (c.caratula == 21 ? "OP" : "RC") : "") << c.nombre;
    }
}

TEST_P(Caratulas, TheHighestLineGroup) {
    auto k = factura();
    caratula(1, 30);
    for (std::int32_t grupo : {3, 100002, 200001, 200007, 300001}) linea(1, 30, grupo, k);
    // Imputation 2 gets a group inside the range 200001 to 300000 and above 200007, so the first
    // check would give 250000 if the imputation were ignored.
    linea(1, 30, 250000, k, "0", "0", 2);
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaCaratula(s(), 1, 30, 1, 200001, 300000), 200007);
    // A lower bound of -1 turns the range off as a whole: 300001 is returned although the upper
    // bound given is 300000. A lower bound of 0 does keep the upper one, so the next call gives 3.
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaCaratula(s(), 1, 30, 1, -1, 300000), 300001);
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaCaratula(s(), 1, 30, 1, 0, 100000), 3);
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaCaratula(s(), 1, 30, 2, -1, -1), 250000);
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaCaratula(s(), 1, 30, 1, 400001, 500000), 0);
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaCaratula(s(), 1, 31, 1, -1, -1), 0);
}

// The canje asks inside its save, on the save's connection, and sees the lines the save wrote.
TEST_P(Caratulas, DebitCreditLinesAreSeenOnTheSavesConnection) {
    auto k = factura();
    caratula(1, 40);
    // Neither line counts: the first has imputation 1 but group 200001, just past the range, and
    // the second has group 100001 but imputation 2.
    linea(1, 40, 200001, k);
    linea(1, 40, 100001, k, "0", "0", 2);
    EXPECT_FALSE(treasury::TieneDCCtaCteCaratula(s(), 1, 40));
    {
        data::TransaccionGrabacion grabacion(s());
        // Group 200000 still counts, the last before 200001. The row is written on the save's
        // connection and not committed, so a read on another connection would miss it and answer
        // False.
        s().Graba_conexion->execute(
            "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA) "
            "VALUES (1, 40, 1, 200000)");
        EXPECT_TRUE(treasury::TieneDCCtaCteCaratula(s(), 1, 40));
        // Inside the save a failed read has to throw: an answer of False would pass for a carátula
        // without such lines. The rename belongs to the save's transaction too.
        s().Graba_conexion->execute("ALTER TABLE IECARATULASIMPDET RENAME TO IECARATULASIMPDET_FUERA");
        EXPECT_ANY_THROW(treasury::TieneDCCtaCteCaratula(s(), 1, 40));
    }
    // The save was not committed, so leaving the block undoes both the row and the rename; the
    // table is back under its name and the answer is False again.
    EXPECT_FALSE(treasury::TieneDCCtaCteCaratula(s(), 1, 40));
    linea(1, 40, 100001, k);
    EXPECT_TRUE(treasury::TieneDCCtaCteCaratula(s(), 1, 40));
}

TEST_P(Caratulas, PaymentsAppliedToTheDocumentItself) {
    documento(2, 50, 5, "45");
    documento(2, 51, 18, "46");
    documento(2, 52, 16, "47");
    pago(*admin, comoComprobante(2, 45).conCuota(1), 1);
    EXPECT_TRUE(treasury::TienePagosAplicadosCaratula(s(), 2, 50));
    EXPECT_FALSE(treasury::TienePagosAplicadosCaratula(s(), 2, 51));
    // Instalment 2 here and 1 above: a payment on either is enough. The key is P and OP for the
    // order, R and RC for the receipt.
    pago(*admin, comoComprobante(2, 46, "P", "OP").conCuota(2), 1);
    EXPECT_TRUE(treasury::TienePagosAplicadosCaratula(s(), 2, 51));
    EXPECT_FALSE(treasury::TienePagosAplicadosCaratula(s(), 2, 99));

    // A canje is no current-account voucher: False, without asking for payments.
    admin->execute("ALTER TABLE IECTASCTESPG RENAME TO IECTASCTESPG_FUERA");
    EXPECT_FALSE(treasury::TienePagosAplicadosCaratula(s(), 2, 52));
    EXPECT_TRUE(host().messages().empty());
    // A receipt whose payments cannot be read keeps the document as it is.
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    // True is the cautious answer: the payments are unknown, and False would tell the caller there
    // are none.
    EXPECT_TRUE(treasury::TienePagosAplicadosCaratula(s(), 2, 50));
}

TEST_P(Caratulas, PaymentsAppliedToTheVouchersOfItsDebitCreditLines) {
    documento(2, 60, 5, "45");
    // The note the receipt made: letter C, its own date.
    ClaveComprobanteCtaCte nota = factura(900);
    nota.TipoConcepto = "CC";
    nota.Concepto = "NCDC";
    nota.Letra = "C";
    nota.PuntoVenta = 2;
    // Group 100001 under imputation 1 is what makes this a debit/credit line. The voucher it names
    // is the note, not the receipt, so the payments sought are the note's.
    linea(2, 60, 100001, nota);
    EXPECT_FALSE(treasury::TienePagosDCCtaCteCaratula(s(), 2, 60));
    // A payment under the line's side letter counts as well as one under its key's letter.
    ClaveComprobanteCtaCte porAfectacion = nota;
    porAfectacion.Letra = "D";
    pago(*admin, porAfectacion.conCuota(1), 1);
    EXPECT_TRUE(treasury::TienePagosDCCtaCteCaratula(s(), 2, 60));
    admin->execute("DELETE FROM IECTASCTESPG");
    pago(*admin, nota.conCuota(1), 1);
    EXPECT_TRUE(treasury::TienePagosDCCtaCteCaratula(s(), 2, 60));

    // A line whose key has no letter (15 characters) is not asked.
    admin->execute("UPDATE IECARATULASIMPDET SET IMD_CLAVEMOVIMIENTO = '000020000000900'");
    // The payment under C is still there, so the False comes from the key alone. With its letter
    // the key is C000020000000900: C, then 00002 for point of sale 2, then 0000000900 for number
    // 900.
    EXPECT_FALSE(treasury::TienePagosDCCtaCteCaratula(s(), 2, 60));
    // Only imputation 1 and its debit/credit lines.
    admin->execute(
        "UPDATE IECARATULASIMPDET SET IMD_CLAVEMOVIMIENTO = 'C000020000000900', IMD_GRUPOLINEA = 200001");
    // The key is whole again and the payment still stands, so it is the move to group 200001,
    // outside the debit/credit range, that gives False.
    EXPECT_FALSE(treasury::TienePagosDCCtaCteCaratula(s(), 2, 60));
}

// The header and its rate refuse a key given twice, and the deletion a carátula that is gone or
// deleted already, naming the carátula by its number and branch.
TEST_P(Caratulas, AKeyGivenTwiceOrADeletionOfNoLiveCaratulaRefuses) {
    // Number 41 carries 01/01/1900, the date the readers above return for none, and number 42 a
    // real deletion date, on which its refusal rests.
    caratula(3, 41, {{"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    caratula(3, 42, {{"CAR_FECHABAJA", db::DateTime::date(2024, 11, 30)}});
    // Stored at 950 while the case offers 960: branch, carátula and currency make the duplicate,
    // whatever the rate.
    prueba::fila(*admin, "IECARATULASCAMBIOS",
                 {{"CCB_SUCURSAL", std::int16_t{3}},
                  {"CCB_CARATULA", std::int32_t{41}},
                  {"CCB_MONEDA", std::int16_t{2}},
                  {"CCB_CAMBIO", pesos("950")}});
    // Only branch and number are filled and the other 40 arguments stay null, so the refusal has
    // to rest on the key.
    std::vector<db::Value> cabecera(42);
    cabecera[0] = db::Value(std::int16_t{3});
    cabecera[1] = db::Value(std::int32_t{41});
    const auto baja = [](std::int32_t numero) {
        return std::vector<db::Value>{db::Value(std::int16_t{3}), db::Value(numero), db::Value("01/12/2024"),
                                      db::Value(std::int16_t{1})};
    };
    const struct {
        const char* procedimiento;
        std::vector<db::Value> argumentos;
        const char* mensaje;
    } casos[] = {
        {"Alta_Caratulas", cabecera, "La carátula 41 de la sucursal 3 ya existe."},
        {"Alta_CambiosCaratulas",
         {db::Value(std::int16_t{3}), db::Value(std::int32_t{41}), db::Value(std::int16_t{2}), pesos("960"),
          db::Value(std::int16_t{1})},
         "El cambio de la moneda 2 de la carátula 41 de la sucursal 3 ya existe."},
        {"Baja_Logica_Caratulas", baja(43), "La carátula 43 de la sucursal 3 no existe."},
        {"Baja_Logica_Caratulas", baja(42), "La carátula 42 de la sucursal 3 ya fue eliminada."},
    };
    for (const auto& k : casos) {
        try {
            db::Catalogue::global().call(*admin, k.procedimiento, k.argumentos);
            ADD_FAILURE() << k.mensaje;
        } catch (const db::ProcedureRefusal& e) {
            EXPECT_EQ(std::string(e.what()), k.mensaje);
        }
    }
}

// Shares the carátula fixture but works on LST_CARATULAS, where CAR_EQUIPOINGRESO tells which
// workstation a copy belongs to.
class ListadosCaratulas : public Caratulas {
  protected:
    void copia(std::int16_t sucursal, std::int32_t numero, const char* equipo) {
        prueba::fila(*admin, "LST_CARATULAS",
                     {{"CAR_SUCURSAL", sucursal}, {"CAR_CARATULA", numero}, {"CAR_EQUIPOINGRESO", equipo}});
    }
    std::vector<std::string> quedan() {
        std::vector<std::string> r;
        for (db::RecordSet rs = admin->query(
                 "SELECT CAR_SUCURSAL, CAR_CARATULA, CAR_EQUIPOINGRESO FROM LST_CARATULAS ORDER BY 1, 2");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + "/" + rs[1].toText() + " " + rs[2].toText());
        return r;
    }
};

TEST_P(ListadosCaratulas, AWorkstationsCopiesGoAndTheOthersStay) {
    copia(1, 5, "PC-ANA");
    copia(1, 6, "PC-BETO");
    copia(2, 1, "PC-ANA");
    EXPECT_TRUE(treasury::EliminarLstCaratulasEquipo(s(), "PC-ANA"));
    EXPECT_EQ(quedan(), std::vector<std::string>{"1/6 PC-BETO"});
    EXPECT_TRUE(treasury::EliminarLstCaratulasEquipo(s(), "PC-ANA"));
    // An empty name removes nothing and reads nothing.
    admin->execute("ALTER TABLE LST_CARATULAS RENAME TO LST_CARATULAS_FUERA");
    EXPECT_TRUE(treasury::EliminarLstCaratulasEquipo(s(), ""));
    // The renamed table makes this read fail. The failure comes back as False with no message,
    // unlike the payment check above, which shows one.
    EXPECT_FALSE(treasury::EliminarLstCaratulasEquipo(s(), "PC-BETO"));
    EXPECT_TRUE(host().messages().empty());
}

// Each copy goes in its own transaction: when the second removal fails, the first is already
// committed and stays removed, the failed one is rolled back and the rest are not tried.
TEST_P(ListadosCaratulas, AFailedRemovalKeepsTheEarlierOnesAndAnswersFalse) {
    copia(1, 5, "PC-ANA");
    copia(1, 6, "PC-ANA");
    copia(1, 7, "PC-ANA");
    // A catalogue with just one procedure, which wraps the real one under its name. The session
    // holds only its address, so catalogo, vistas and real must outlive the call under test.
    db::Catalogue catalogo;
    std::vector<std::string> vistas;
    const db::Procedure& real = db::Catalogue::global().require("Baja_Lst_Caratulas");
    catalogo.add(
        {real.name, real.parameters, real.returnType, [&](db::ProcedureCall& c) {
             // Runs the real removal on the caller's own connection, so the copy is truly deleted
             // inside the caller's transaction before the outcome is changed.
             db::CallResult r = db::Catalogue::global().call(c.connection(), real.name, {c.arg(0), c.arg(1)});
             // What another station sees meanwhile: the copies committed so far are gone.
             vistas.push_back(std::to_string(c.connection().inTransaction()) + " " +
                              std::to_string(contar("SELECT COUNT(*) FROM LST_CARATULAS")));
             // For copy 1/6 a return of 7 reports a failure although its row has been deleted.
             // That makes the rollback visible: 1/6 has to be back in the final list.
             c.setReturn(c.arg(1).toInt32() == 6 ? db::Value(std::int32_t{7}) : r.returnValue);
         }});
    s().Catalogo = &catalogo;
    EXPECT_FALSE(treasury::EliminarLstCaratulasEquipo(s(), "PC-ANA"));
    // 1 3 is the first removal, in a transaction and not yet committed, so all three copies still
    // show from outside; 1 2 is the second, after the first commit. There is no third entry
    // because 1/7 was not tried.
    EXPECT_EQ(vistas, (std::vector<std::string>{"1 3", "1 2"}));
    EXPECT_EQ(quedan(), (std::vector<std::string>{"1/6 PC-ANA", "1/7 PC-ANA"}));
    EXPECT_FALSE(s().Graba_conexion->inTransaction());
    EXPECT_TRUE(host().messages().empty());
}

// ---- received vouchers and sales invoices

TEST_P(Caratulas, TheReceivedVoucherOfAKeyWhenThereIsOnlyOne) {
    auto k = factura(123);
    auto recibido = [&](std::int16_t sucursal, std::int32_t id) {
        // The entity code is the key's account as text: 00001 for 1, then 0000000500 for 500.
        prueba::fila(*admin, "IETERCEROSCOM",
                     {{"TCE_SUCURSAL", sucursal},
                      {"TCE_IDCOMPROBANTE", id},
                      {"TCE_TIPOENTIDAD", std::int16_t{1}},
                      {"TCE_CODIGOENTIDAD", "000010000000500"},
                      {"TCE_TIPOCONCTACTE", "CC"},
                      {"TCE_CONCEPTOCTACTE", "FCV"},
                      {"TCE_LETRA", "A"},
                      {"TCE_PUNTOVENTA", std::int16_t{1}},
                      {"TCE_COMPROBANTE", std::int32_t{123}},
                      {"TCE_FECHAEMISION", db::DateTime::date(2024, 3, 10)},
                      {"TCE_NOMBREENTIDAD", "Transportes del Oeste"},
                      {"TCE_DOMICILIO", db::Value()},
                      {"TCE_CODPOSTAL", std::int32_t{2000}},
                      {"TCE_CUIT", "30712345671"}});
    };
    recibido(3, 77);
    std::int16_t sucursal = -1;
    std::int32_t id = -1;
    treasury::BuscarComprobanteTerceros(s(), k, sucursal, id);
    EXPECT_EQ(sucursal, 3);
    EXPECT_EQ(id, 77);
    treasury::BuscarComprobanteTerceros(s(), factura(124), sucursal, id);
    EXPECT_EQ(sucursal + id, 0);
    ClaveComprobanteCtaCte sinFecha = k;
    sinFecha.Fecha.clear();
    sucursal = id = -1;
    treasury::BuscarComprobanteTerceros(s(), sinFecha, sucursal, id);
    EXPECT_EQ(sucursal + id, 0);
    // A second voucher with the same key under 4/78 makes the answer ambiguous, so neither is
    // returned, rather than the first found.
    recibido(4, 78);
    treasury::BuscarComprobanteTerceros(s(), k, sucursal, id);
    EXPECT_EQ(sucursal + id, 0);

    admin->execute(
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL) VALUES (2000, 'ROSARIO', "
        "'S2000')");
    std::string nombre = "?", domicilio = "?", oficial = "?", localidad = "?", cuit = "?";
    // The id is accepted as the text 77 here and as a number in the next call. The null address
    // comes back as empty text, which is the gap between the first two bars, and the postal code
    // 2000 leads to both S2000 and ROSARIO.
    treasury::ObtenerDatosComprobanteTerceros(s(), std::int16_t{3}, "77", nombre, domicilio, oficial,
                                              localidad, cuit);
    EXPECT_EQ(nombre + "|" + domicilio + "|" + oficial + "|" + localidad + "|" + cuit,
              "Transportes del Oeste||S2000|ROSARIO|30712345671");
    treasury::ObtenerDatosComprobanteTerceros(s(), std::int16_t{3}, std::int32_t{79}, nombre, domicilio,
                                              oficial, localidad, cuit);
    EXPECT_EQ(nombre + domicilio + oficial + localidad + cuit, "");

    for (std::int32_t grupo : {200001, 200004})
        prueba::fila(*admin, "IETERCEROSCOMIMP",
                     {{"TCD_SUCURSAL", std::int16_t{3}},
                      {"TCD_IDCOMPROBANTE", std::int32_t{77}},
                      {"TCD_GRUPOLINEA", grupo}});
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaTerceros(s(), 3, 77), 200004);
    EXPECT_EQ(treasury::ObtenerMaxGrupoLineaTerceros(s(), 4, 78), 0);
}

// A sales header row as the sales writers leave it: the branch and entry of its journal entry.
TEST_P(Caratulas, TheBranchAndEntryOfASalesInvoice) {
    prueba::fila(*admin, "FACTURAVENTACABEZA",
                 {{"FVE_SUCURSAL", std::int16_t{4}},
                  {"FVE_TIPOCOMPROBANTE", "CC"},
                  {"FVE_CODIGOCOMPROBANTE", "FCV"},
                  {"FVE_LETRACOMPROBANTE", "A"},
                  {"FVE_SUCURSALCOMPROBANTE", std::int16_t{1}},
                  {"FVE_NUMEROCOMPROBANTE", std::int32_t{100}},
                  {"FVE_CODIGOUENCTA", std::int16_t{1}},
                  {"FVE_CODIGOMAE", std::int32_t{500}},
                  {"FVE_FECHA", db::DateTime::date(2024, 5, 2)},
                  {"FVE_ASIENTO", std::int32_t{3300}}});
    std::int32_t asiento = -1;
    // The branch returned is the 4 of the journal entry and not the 1 of the voucher's point of
    // sale; the two differ in the row, so a mix-up would show.
    EXPECT_EQ(treasury::ObtenerAsientoFacturaVenta(s(), 1, 500, "CC", "FCV", "A", 1, 100, asiento), 4);
    EXPECT_EQ(asiento, 3300);
    EXPECT_EQ(treasury::ObtenerAsientoFacturaVenta(s(), 1, 501, "CC", "FCV", "A", 1, 100, asiento), 0);
    EXPECT_EQ(asiento, 0);
    asiento = -1;
    EXPECT_EQ(treasury::ObtenerAsientoFacturaVenta(s(), 1, 500, "CC", "", "A", 1, 100, asiento), 0);
    EXPECT_EQ(asiento, 0);
}

ORV_ON_BOTH_ENGINES(Caratulas);
// To GoogleTest a derived fixture is a suite of its own, and TEST_P cases run only for a suite
// that is instantiated, so the line for Caratulas doesn't cover this one.
ORV_ON_BOTH_ENGINES(ListadosCaratulas);

}  // namespace
