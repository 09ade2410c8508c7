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
        "CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_CAJA FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND "
        "CAR_CARATULA = 1234");
    ASSERT_FALSE(car.eof());
    EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), "0001");
    EXPECT_EQ(car["CAR_CODIGOCTACTE"].toText(), "CC-2");
    EXPECT_EQ(car["CAR_ASIENTOINGRESO"].toInt32(), 71);
    EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "11");
    EXPECT_EQ(car["CAR_CLASEMOV"].toInt32(), 15);
    EXPECT_EQ(car["CAR_TIPCONCTACTE"].toText() + "." + car["CAR_CODCONCTACTE"].toText(), "MB.BD");
    EXPECT_EQ(car["CAR_CAJA"].toInt32(), 3);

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

ORV_ON_BOTH_ENGINES(GrabacionDepositos);

}  // namespace
