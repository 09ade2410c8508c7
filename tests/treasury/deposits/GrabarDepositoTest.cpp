// The save of a new bank deposit through its form: what each row writes (value line, cheque state, bank
// movement with its key and value date), the header, the journal entry and the audit row; a failing
// bank movement that leaves everything as it was and the deposit on the form; the slip checked again
// inside the save, under its lock. On both engines.
#include "platform/db/Catalogue.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/deposits/Grabaciones.h"

#include <string>

namespace {

using namespace depositostest;

// A cash row, a cheque without a rate and a deferred cheque, deposited on Friday 31/01 with clearing 2:
// the header, the lines, the cheques deposited, one movement per row valued by the clearing, the entry
// and the audit row; the form then ready for the next deposit.
TEST_P(GrabacionDepositos, WhatEachRowWrites) {
    s().GLO_NombrePC = "PC-TESO";
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f);
        f.ScmdGrabar.setFocus();
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.FintCaratula.value(), "0");
        EXPECT_EQ(f.SsprValores.dataRowCnt(), 0);
        EXPECT_TRUE(f.ScmdGrabar.enabled());
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
    db::RecordSet car = admin->query(
        "SELECT CAR_NROEXTERNO, CAR_CODIGOCTACTE, CAR_ASIENTOINGRESO, CAR_CODIGOENTIDAD, CAR_CLASEMOV, "
        "CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_CAJA, CAR_GRUPOOPERADOR, CAR_CODIGOOPERADOR, "
        "CAR_IMPUTACIONUNICA, CAR_EQUIPOINGRESO, CAR_FECHABAJA FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND "
        "CAR_CARATULA = 1234");
    ASSERT_FALSE(car.eof());
    EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), "0001");
    EXPECT_EQ(car["CAR_CODIGOCTACTE"].toText(), "CC-2");
    EXPECT_EQ(car["CAR_ASIENTOINGRESO"].toInt32(), 71);
    EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "11");
    EXPECT_EQ(car["CAR_CLASEMOV"].toInt32(), 15);
    EXPECT_EQ(car["CAR_TIPCONCTACTE"].toText() + "." + car["CAR_CODCONCTACTE"].toText(), "MB.BD");
    EXPECT_EQ(car["CAR_CAJA"].toInt32(), 3);
    // The operator who saved it, the workstation, and a live carátula's empty date of deletion; the
    // code holds no single-imputation setting, so it is stored as 0.
    EXPECT_EQ(car["CAR_GRUPOOPERADOR"].toInt32(), 2);
    EXPECT_EQ(car["CAR_CODIGOOPERADOR"].toInt32(), 5);
    EXPECT_EQ(car["CAR_IMPUTACIONUNICA"].toInt32(), 0);
    EXPECT_EQ(car["CAR_EQUIPOINGRESO"].toText(), "PC-TESO");
    EXPECT_EQ(car["CAR_FECHABAJA"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));

    db::RecordSet val = admin->query(
        "SELECT VAL_NROLINEA, VAL_VALORINGEGR, VAL_RECEPTOR, VAL_REC_CODIGOCTACTE, VAL_CLEARING, "
        "VAL_CAMBIOMONEDA FROM IECARATULASVAL WHERE VAL_CARATULA = 1234 ORDER BY VAL_NROLINEA");
    for (int k = 1; k <= 3; ++k, val.moveNext()) {
        ASSERT_FALSE(val.eof());
        EXPECT_EQ(val["VAL_VALORINGEGR"].toInt32(), 2);
        EXPECT_EQ(val["VAL_RECEPTOR"].toText(), "11");
        EXPECT_EQ(val["VAL_REC_CODIGOCTACTE"].toText(), "0001");
        EXPECT_EQ(val["VAL_CLEARING"].toInt32(), 2);
        // An empty rate goes as the parameter's empty value.
        const db::Value cambio = val["VAL_CAMBIOMONEDA"];
        EXPECT_EQ(cambio.isNull() ? db::Currency{} : cambio.toCurrency(),
                  tesoreriatest::pesos(k == 2 ? "0" : "1"))
            << k;
    }
    EXPECT_TRUE(val.eof());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 2 AND DOC_SAL_SUCURSAL = 1 AND "
                     "DOC_SAL_CARATULA = 1234"),
              2);

    const struct {
        const char* clave;
        std::string documento;
        db::DateTime valor;
    } movimientos[] = {
        {"0001-C:1-1234-1", "00001", db::DateTime::date(2025, 1, 31)},
        {"0001-C:1-1234-2", "0000700000101            ", db::DateTime::date(2025, 2, 5)},
        {"0001-C:1-1234-3", "0000700000102            ", db::DateTime::date(2025, 2, 5)},
    };
    db::RecordSet mov = admin->query(
        "SELECT DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO, DEU_FECHAVENCIMIENTO, DEU_FECHAMOVIMIENTO, "
        "DEU_AFECTACION, DEU_CAMBIOMONEDA, DEU_CLASEMOV, DEU_NUMERORECIBO FROM IEBANCOSCTACTE WHERE "
        "DEU_CAR_CARATULA = 1234 ORDER BY DEU_CAR_NROLINEA");
    for (const auto& m : movimientos) {
        SCOPED_TRACE(m.clave);
        ASSERT_FALSE(mov.eof());
        EXPECT_EQ(mov["DEU_CLAVEMOVIMIENTO"].toText(), m.clave);
        EXPECT_EQ(mov["DEU_DIVISMOVIMIENTO"].toText(), m.documento);
        EXPECT_EQ(mov["DEU_FECHAVENCIMIENTO"].toDate().dateOnly(), m.valor);
        EXPECT_EQ(mov["DEU_FECHAMOVIMIENTO"].toDate().dateOnly(), db::DateTime::date(2025, 1, 31));
        EXPECT_EQ(mov["DEU_AFECTACION"].toText(), "D");
        EXPECT_EQ(mov["DEU_CAMBIOMONEDA"].toCurrency(), tesoreriatest::pesos("1"));
        EXPECT_EQ(mov["DEU_CLASEMOV"].toInt32(), 15);
        EXPECT_EQ(mov["DEU_NUMERORECIBO"].toInt32(), 1);
        mov.moveNext();
    }
    EXPECT_TRUE(mov.eof());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 71 "
                     "AND ASE_CARATULA = 1234 AND ASE_REFERENCIA = 'DEPOSITO 31/01/2025 BD: 0001 CTA: CC-2'"),
              1);
    EXPECT_EQ(admin
                  ->scalar("SELECT ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 71 AND "
                           "ASD_CLAVELOGICAMODELO = 'BANCO_CUENTA'")
                  .toCurrency(),
              tesoreriatest::pesos("1650"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 71 AND "
                     "ASD_CLAVELOGICAMODELO = 'VALORES' AND ASD_COLUMNA = 'H'"),
              3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'MB.BD-C:1234-B:0001' AND "
                     "AUD_TABLA = 'Deposito Bancario' AND AUD_OPERACION = 'A'"),
              1);
    EXPECT_EQ(bloqueos("IEBANCOSCTACTE"), 0);
}

// A deposit without rows writes its header, entry and audit row; a branch without automatic entries
// keeps entry 0 and writes none.
TEST_P(GrabacionDepositos, NoRowsAndABranchWithoutEntries) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f);
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(contar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_CARATULA = 1234"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1234"), 3);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"), 70);

    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 1 WHERE SUC_CODIGO = 1");
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f, "0002", 0);
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 1235"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 1235"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1235"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = 1235"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'MB.BD-C:1235-B:0002'"), 1);
}

// The bank movement of row 3 fails: one box, and the header, lines, cheque states, movements, entry,
// audit row and numbers are as before; the deposit stays on the form as typed.
TEST_P(GrabacionDepositos, AFailingBankMovementLeavesEverythingAsItWas) {
    prueba::CatalogoConPaso catalogo("Alta_CtaCteBancaria", [](db::ProcedureCall& c) {
        if (c.arg(28).toInt32Or(0) == 3) c.setReturn(Value(std::int32_t{547}));
    });
    s().Catalogo = catalogo.get();
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f);
        const std::string caratula = f.FintCaratula.value();
        host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
        f.ScmdGrabar.setFocus();
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(f.FintCaratula.value(), caratula);
        EXPECT_EQ(f.GL_Cla_CAR_CARATULA, 40);
        EXPECT_EQ(f.SsprValores.value(2, 5), "00000101");
        EXPECT_EQ(f.FtxtBoletaDeposito.text(), "0001");
        EXPECT_EQ(f.FdblValoresTotal.value(), "1650");
        EXPECT_TRUE(f.ScmdGrabar.enabled());
        f.clickControl(f.ScmdSalir);
    });
    s().Catalogo = &db::Catalogue::global();
    nadaEscrito();
}

// The slip is checked again inside the save: a deposit of the same slip another station committed after
// this one was checked is refused with "Comprobante Existente"; while another station holds the slip's
// lock, giving up writes nothing; once it is free the deposit goes through.
TEST_P(GrabacionDepositos, TheSlipIsCheckedAgainUnderItsLock) {
    auto beto = estacion("BETO", "PC-BETO");
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f);
        prueba::fila(*admin, "IEBANCOSCTACTE",
                     {{"DEU_CODIGOBANCO", std::int16_t{11}},
                      {"DEU_CODIGOCTACTE", "CC-2"},
                      {"DEU_TIPOCONCTACTE", "MB"},
                      {"DEU_CONCEPTOCTACTE", "BD"},
                      {"DEU_CLAVEMOVIMIENTO", "0001-C:1-900-1"},
                      {"DEU_DIVISMOVIMIENTO", "00001"},
                      {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2025, 1, 31)}});
        host().expectMessage(ui::MsgIcon::Exclamation, "Comprobante Existente", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
        admin->execute("DELETE FROM IEBANCOSCTACTE");
        nadaEscrito();

        ASSERT_TRUE(
            data::IEBloquearReg(**beto, data::kBaseDeDatos, "IEBANCOSCTACTE", "00011CC-2-0001", "Otra"));
        host().respuestaBloqueo = ui::MsgResult::Cancel;
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
        nadaEscrito();
        EXPECT_EQ(bloqueos("IEBANCOSCTACTE"), 1);
        data::IEDesbloquearReg(**beto, data::kBaseDeDatos, "IEBANCOSCTACTE", "00011CC-2-0001");
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1234"), 3);
    EXPECT_EQ(bloqueos("IEBANCOSCTACTE"), 0);
}

// What a row may not hold is refused at the save's check, the field named in one box, and nothing is
// written: a negative amount, one beyond what the amount columns keep exactly, a cheque number that is
// not digits. A comma typed in an
// amount is its decimal point.
TEST_P(GrabacionDepositos, BadValuesAreRefusedWithTheFieldNamed) {
    const std::string maximo = ": supera el máximo de 9,999,999,999,999.99.";
    const struct {
        int fila, columna;
        const char* valor;
        std::string mensaje;
    } casos[] = {
        {1, 25, "-1000", "Importe inválido en Total $ de la fila 1 de Valores: no puede ser negativo."},
        {1, 22, "-1000", "Importe inválido en Total Moneda de la fila 1 de Valores: no puede ser negativo."},
        {2, 25, "1000000000000000", "Importe inválido en Total $ de la fila 2 de Valores" + maximo},
        {2, 25, "99999999999999.99", "Importe inválido en Total $ de la fila 2 de Valores" + maximo},
        // A text that is no number stays in its cell and is named as such, never read as zero.
        {1, 25, "1e15", "Importe inválido en Total $ de la fila 1 de Valores: no es un número."},
        {2, 22, "abc", "Importe inválido en Total Moneda de la fila 2 de Valores: no es un número."},
        {2, 5, "12AB34", "El número de Cheque/Cupon es inválido (fila 2 de Valores)."},
        {3, 5, "77'00", "El número de Cheque/Cupon es inválido (fila 3 de Valores)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        abrir(1, [&](IEMFRMDepositosBan& f) {
            llenar(f);
            f.SsprValores.setValue(c.fila, c.columna, c.valor);
            f.LlenarCampo(24);
            host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
            EXPECT_EQ(f.SsprValores.dataRowCnt(), 3);
            EXPECT_EQ(f.SsprValores.value(c.fila, c.columna), c.valor);
            f.clickControl(f.ScmdSalir);
        });
        nadaEscrito();
    }
    const std::size_t vistos = host().messages().size();
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f, "0001", 1);
        for (int columna : {22, 25}) f.SsprValores.setValue(1, columna, "12,50");
        f.LlenarCampo(24);
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(host().messages().size(), vistos);
    db::RecordSet val =
        admin->query("SELECT VAL_TOTALMONEDA, VAL_TOTAL FROM IECARATULASVAL WHERE VAL_CARATULA = 1234");
    ASSERT_FALSE(val.eof());
    EXPECT_EQ(val["VAL_TOTALMONEDA"].toCurrency(), tesoreriatest::pesos("12.5"));
    EXPECT_EQ(val["VAL_TOTAL"].toCurrency(), tesoreriatest::pesos("12.5"));
}

// A saved deposit's entry balances: the bank account's debit against the values' credits, for cash
// alone and for cash with two cheques.
TEST_P(GrabacionDepositos, ASavedDepositsEntryBalances) {
    std::int32_t asiento = 70;
    for (const auto& [boleta, filas] :
         {std::pair{"0001", std::size_t{1}}, std::pair{"0002", std::size_t{3}}}) {
        SCOPED_TRACE(boleta);
        abrir(1, [&](IEMFRMDepositosBan& f) {
            llenar(f, boleta, filas);
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_TRUE(tesoreriatest::AsientoBalanceado(*admin, 1, ++asiento));
    }
}

// Every cell of a row goes to its own column, on a station whose own UEN (9) is not the UEN it processes
// (1): the value line's dates (an empty one is the deposit's), its delivery, postal code, observation,
// card and account cells; the cheque's exit line, date and observation; the bank movement's bank, its
// amounts and its value's class, document class, origin and currency; every replicated row carries the
// station's own UEN. A bank clearing parameter without the day of the deposit values the cheques a day
// sooner.
TEST_P(GrabacionDepositos, EachCellOfARowIsStoredInItsColumn) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_CLEARINGBANCARIO = 2");
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f);
        for (int fila = 1; fila <= 3; ++fila) {
            const std::string k = std::to_string(fila);
            f.SsprValores.setValue(fila, 16, "ENTREGA " + k);
            f.SsprValores.setValue(fila, 17, "800" + k);
            f.SsprValores.setValue(fila, 18, "OBS " + k);
            f.SsprValores.setValue(fila, 19, "TARJ " + k);
            f.SsprValores.setValue(fila, 20, "CF " + k);
        }
        s().GLO_CodigoUEN = 9;
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        s().GLO_CodigoUEN = 1;
        f.clickControl(f.ScmdSalir);
    });
    const auto dia = [](int mes, int d) { return db::DateTime::date(2025, mes, d); };
    const struct {
        db::DateTime emision, vencimiento;
        const char* claseDoc;
    } lineas[] = {
        {dia(1, 31), dia(1, 31), "0"}, {dia(1, 15), dia(1, 30), "0"}, {dia(1, 10), dia(1, 31), "1"}};
    db::RecordSet val = admin->query(
        "SELECT VAL_FECHAEMISION, VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ENTREGADO, VAL_CODPOSTAL, "
        "VAL_OBSERVACION, VAL_NUMEROTARJETA, VAL_CUENTAFISICA, TRA_SUCURSAL FROM IECARATULASVAL WHERE "
        "VAL_CARATULA = 1234 ORDER BY VAL_NROLINEA");
    for (int k = 1; k <= 3; ++k, val.moveNext()) {
        SCOPED_TRACE(k);
        ASSERT_FALSE(val.eof());
        const auto& l = lineas[k - 1];
        const std::string n = std::to_string(k);
        EXPECT_EQ(val["VAL_FECHAEMISION"].toDate().dateOnly(), l.emision);
        EXPECT_EQ(val["VAL_FECHAVENCIMIENTO"].toDate().dateOnly(), l.vencimiento);
        EXPECT_EQ(val["VAL_CLASEDOC"].isNull() ? std::string() : val["VAL_CLASEDOC"].toText(), l.claseDoc);
        EXPECT_EQ(val["VAL_ENTREGADO"].toText(), "ENTREGA " + n);
        EXPECT_EQ(val["VAL_CODPOSTAL"].toInt32(), 8000 + k);
        EXPECT_EQ(val["VAL_OBSERVACION"].toText(), "OBS " + n);
        EXPECT_EQ(val["VAL_NUMEROTARJETA"].toText(), "TARJ " + n);
        EXPECT_EQ(val["VAL_CUENTAFISICA"].toText(), "CF " + n);
        EXPECT_EQ(val["TRA_SUCURSAL"].toInt32(), 9);
    }
    for (const auto& [numero, linea] : {std::pair{"00000101", 2}, std::pair{"00000102", 3}}) {
        SCOPED_TRACE(numero);
        db::RecordSet doc = admin->query(
            "SELECT DOC_SAL_NROLINEA, DOC_SAL_FECHA, DOC_SAL_OBSERVACION, TRA_SUCURSAL FROM IEDOCUMENTOS "
            "WHERE DOC_EMISOR = '7' AND DOC_NUMERODOC = ?",
            {db::Value(numero)});
        ASSERT_FALSE(doc.eof());
        EXPECT_EQ(doc["DOC_SAL_NROLINEA"].toInt32(), linea);
        EXPECT_EQ(doc["DOC_SAL_FECHA"].toDate().dateOnly(), dia(1, 31));
        EXPECT_EQ(doc["DOC_SAL_OBSERVACION"].toText(), "OBS " + std::to_string(linea));
        EXPECT_EQ(doc["TRA_SUCURSAL"].toInt32(), 9);
    }
    const struct {
        const char *enMoneda, *local;
        int clase;
        const char *claseDoc, *origen;
        db::DateTime valor;
    } movimientos[] = {{"150", "150", 1, "0", "0", dia(1, 31)},
                       {"1000", "1000", 2, "0", "0", dia(2, 4)},
                       {"500", "500", 2, "1", "0", dia(2, 4)}};
    db::RecordSet mov = admin->query(
        "SELECT DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_CLASEVALOR, "
        "DEU_CLASEDOC, DEU_ORIGENDOC, DEU_CODIGOMONEDAVALOR, DEU_FECHAVENCIMIENTO FROM IEBANCOSCTACTE WHERE "
        "DEU_CAR_CARATULA = 1234 ORDER BY DEU_CAR_NROLINEA");
    const auto texto = [](const db::Value& v) { return v.isNull() ? std::string() : v.toText(); };
    for (const auto& m : movimientos) {
        SCOPED_TRACE(m.local);
        ASSERT_FALSE(mov.eof());
        EXPECT_EQ(mov["DEU_CODIGOBANCO"].toInt32(), 11);
        EXPECT_EQ(mov["DEU_CODIGOCTACTE"].toText(), "CC-2");
        EXPECT_EQ(mov["DEU_IMPORTEMONEDA"].toCurrency(), tesoreriatest::pesos(m.enMoneda));
        EXPECT_EQ(mov["DEU_IMPORTELOCAL"].toCurrency(), tesoreriatest::pesos(m.local));
        EXPECT_EQ(mov["DEU_CLASEVALOR"].toInt32(), m.clase);
        EXPECT_EQ(texto(mov["DEU_CLASEDOC"]), m.claseDoc);
        EXPECT_EQ(texto(mov["DEU_ORIGENDOC"]), m.origen);
        EXPECT_EQ(mov["DEU_CODIGOMONEDAVALOR"].toInt32(), 1);
        EXPECT_EQ(mov["DEU_FECHAVENCIMIENTO"].toDate().dateOnly(), m.valor);
        mov.moveNext();
    }
}

// The deposit's entry by the company's settings, read for the UEN the station processes (1), not its
// own (9): the entries in dollars (every line in the dollar's currency), the exchange difference of a
// foreign value on its currency's difference account, and a cheque of a bank with a pre-printed account
// on that account (a value without an account of its own goes to the cash desk's).
TEST_P(GrabacionDepositos, TheEntryFollowsTheSettingsOfTheProcessedUen) {
    cambio(2, db::DateTime::date(2025, 1, 31), Value(*db::Currency::parse("350")));
    prueba::fila(*admin, "IEMONEDASCTAS",
                 {{"MOC_SUCURSAL", std::int16_t{1}},
                  {"MOC_CODIGO", std::int16_t{2}},
                  {"MOC_CLAVE", "VALORES_DIFERENCIA_COTIZACION"},
                  {"MOC_CUENTAFISICA", "CTA-DIF"}});
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", std::int16_t{7}},
                  {"BCT_CODIGOCTACTE", "PRE-7"},
                  {"BCT_CUENTAFISICA", "CTA-PRE7"},
                  {"BCT_CLASECUENTA", std::int16_t{2}},
                  {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    struct Caso {
        const char* nombre;
        const char* preparar;
        bool chequeEnDolares;
        std::vector<std::string> esperado;  // key, account and currency of each line
    };
    const Caso casos[] = {
        {"the entries in dollars",
         "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 140, '2')",
         false,
         {"BANCO_CUENTA CTA-BANCO 2", "VALORES CTA-CAJA 2", "VALORES CTA-CAJA 2", "VALORES CTA-CAJA 2"}},
        {"the exchange difference",
         "UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 1",
         true,
         {"BANCO_CUENTA CTA-BANCO 1", "VALORES CTA-CAJA 1", "VALORES CTA-CAJA 1",
          "DIFERENCIA_COTIZACION CTA-DIF 1", "VALORES CTA-CAJA 1"}},
        {"a pre-printed bank",
         "UPDATE IEBANCOS SET BCO_CAUT_FORPREIMPRESO = 'PRE-7' WHERE BCO_CODIGO = 7",
         false,
         {"BANCO_CUENTA CTA-BANCO 1", "VALORES CTA-CAJA 1", "VALORES CTA-PRE7 1", "VALORES CTA-PRE7 1"}},
    };
    std::int32_t asiento = 70;
    const char* boletas[] = {"0001", "0002", "0003"};
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 140");
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 0");
        admin->execute("UPDATE IEBANCOS SET BCO_CAUT_FORPREIMPRESO = NULL");
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1");
        admin->execute(c.preparar);
        abrir(1, [&](IEMFRMDepositosBan& f) {
            llenar(f, boletas[i++]);
            if (c.chequeEnDolares) {
                f.SsprValores.setValue(2, 21, "2");
                f.SsprValores.setValue(2, 22, "100");
                f.SsprValores.setValue(2, 23, "10");
                f.LlenarCampo(24);
            }
            s().GLO_CodigoUEN = 9;
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            s().GLO_CodigoUEN = 1;
            f.clickControl(f.ScmdSalir);
        });
        ++asiento;
        std::vector<std::string> lineas;
        for (db::RecordSet r =
                 admin->query("SELECT ASD_CLAVELOGICAMODELO, ASD_CUENTAFISICA, ASD_CODIGOMONEDA FROM "
                              "IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = ? AND "
                              "ASD_CLAVELOGICAMODELO <> '' ORDER BY ASD_NROSECUENCIA",
                              {Value(asiento)});
             !r.eof(); r.moveNext())
            lineas.push_back(r[0].toText() + " " + (r[1].isNull() ? std::string() : r[1].toText()) + " " +
                             r[2].toText());
        EXPECT_EQ(lineas, c.esperado);
    }
}

ORV_ON_BOTH_ENGINES(GrabacionDepositos);

}  // namespace
