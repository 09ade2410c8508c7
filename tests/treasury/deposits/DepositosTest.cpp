// The bank deposit: a stored one in view and in deletion, a new deposit's header checks as one table, the
// slip numerator, the values grid's class checks and the portfolio pick without an account. On both
// engines.
#include "documents/GrillaValores.h"
#include "forms/Validacion.h"
#include "tests/treasury/deposits/Depositos.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace depositostest;

// The view: caption, buttons, print choice, the stored header, a null rate as 1, an account without a
// currency in pesos, the lines in line order and the totals that skip what is not a number.
TEST_P(Depositos, AStoredDepositIsShownReadOnly) {
    valor(2, 1, "50.25", {{"VAL_TOTALMONEDA", tesoreriatest::pesos("50.25")}});
    valor(1, 2, "1000", {{"VAL_NUMERODOC", "00001234"}, {"VAL_EMISOR", "7"}});
    abrir(4, [&](IEMFRMDepositosBan& f) {
        EXPECT_EQ(f.caption(), "Consulta de Depósitos Bancarios");
        EXPECT_TRUE(f.ScmdListar.visible());
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_EQ(elegido(f.McboImprime), "Imprime 1 Copia");
        EXPECT_FALSE(f.FtxtEliminado.visible());
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_EQ(f.FtxtNombreBanco.text(), "Banco Galicia");
        EXPECT_EQ(f.FtxtCuentaBanco.text(), "CC-2");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FtxtBoletaDeposito.text(), "0777");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "29/01/2025");
        EXPECT_EQ(f.FdblCambio.value(), "1");
        EXPECT_EQ(f.SsprValores.value(1, 1), "2");
        EXPECT_EQ(f.SsprValores.value(2, 1), "1");
        EXPECT_EQ(f.FdblValoresTotal.value(), "1050.25");
        EXPECT_EQ(f.FdblValoresTotalMoneda.value(), "50.25");
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &f.FintCaja, &f.FintBanco, &f.FtxtCuentaBanco, &f.FtxtBoletaDeposito, &f.ScmdCarteraCheque})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(bloqueos("CARATULAS"), 0);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The deletion notice only for a date other than the empty date; an account of currency 0 in pesos.
TEST_P(Depositos, TheDeletionNoticeAndTheAccountsCurrency) {
    caratula(41, {{"CAR_FECHABAJA", db::DateTime::date(2025, 2, 3)},
                  {"CAR_CODIGOCTACTE", "CC-0"},
                  {"CAR_CAMBIO", tesoreriatest::pesos("1")}});
    abrir(
        4,
        [&](IEMFRMDepositosBan& f) {
            EXPECT_TRUE(f.FtxtEliminado.visible());
            EXPECT_EQ(f.FtxtEliminado.text(), "Eliminado el 03/02/2025");
            EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
            EXPECT_EQ(f.FdblValoresTotal.value(), "0");
            f.clickControl(f.ScmdSalir);
        },
        41);
}

// The deletion takes the carátula's lock under its 13-character key and gives it back on leaving.
TEST_P(Depositos, TheDeletionHoldsTheDepositsLock) {
    abrir(3, [&](IEMFRMDepositosBan& f) {
        EXPECT_EQ(f.caption(), "Baja de Depósitos Bancarios");
        EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_EQ(elegido(f.McboImprime), "No Imprime");
        EXPECT_EQ(f.LOC_ClaveBloqueo, "0010000000040");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'CARATULAS' AND BLO_CLAVE = "
                         "'0010000000040'"),
                  1);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(bloqueos("CARATULAS"), 0);
}

// A new deposit's header, one table: the entry-date window of option 150 "3" around the cash date
// 31/01, the clearing days, the account's class, the slip already moved in the bank, a total of 0 and a
// customer's cheque lying in another desk; the print option is never refused.
TEST_P(Depositos, TheHeaderChecks) {
    prueba::opcion(*admin, s().GLO_UenProceso, 150, "3");
    prueba::fila(*admin, "IEBANCOSCTACTE",
                 {{"DEU_CODIGOBANCO", std::int16_t{11}},
                  {"DEU_CODIGOCTACTE", "CC-2"},
                  {"DEU_TIPOCONCTACTE", "MB"},
                  {"DEU_CONCEPTOCTACTE", "BD"},
                  {"DEU_CLAVEMOVIMIENTO", "0888"},
                  {"DEU_DIVISMOVIMIENTO", "1"},
                  {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2025, 1, 31)}});
    abrir(1, [&](IEMFRMDepositosBan& f) {
        EXPECT_EQ(f.caption(), "Ingreso de Depósitos Bancarios");
        EXPECT_FALSE(f.ScmdListar.visible());
        EXPECT_EQ(f.FintCaja.value(), "3");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "31/01/2025");
        EXPECT_EQ(f.FintClearing.value(), "0");
        EXPECT_EQ(elegido(f.McboImprime), "No Imprime");
        f.FintBanco.setValue("11");
        const struct {
            int dia, mes, anio;
            bool vale;
        } fechas[] = {{1, 1, 2025, true}, {7, 2, 2025, true}, {31, 12, 2024, false}, {8, 2, 2025, false}};
        for (const auto& d : fechas) {
            fecha(f.FmskFechaIngreso, db::DateTime::date(d.anio, d.mes, d.dia));
            if (d.vale)
                EXPECT_TRUE(f.ValidarCampo(16, f.FmskFechaIngreso, "Fecha de Ingreso"))
                    << d.dia << "/" << d.mes;
            else
                refusa(f, 16, f.FmskFechaIngreso, "Fecha Invalida");
        }
        for (const char* dias : {"0", "7", ""}) {
            f.FintClearing.setValue(dias);
            EXPECT_TRUE(f.ValidarCampo(19, f.FintClearing, "Clearing")) << dias;
        }
        for (const char* dias : {"8", "-1"}) {
            f.FintClearing.setValue(dias);
            refusa(f, 19, f.FintClearing, "\r\nEl dato CLEARING es Inválido.", "Clearing");
        }
        for (const char* cuenta : {"USD-1", "CC-2"}) {
            f.FtxtCuentaBanco.setText(cuenta);
            EXPECT_TRUE(f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria")) << cuenta;
        }
        for (const char* cuenta : {"X-11", "X-12", "X-90", "X-NULA"}) {
            f.FtxtCuentaBanco.setText(cuenta);
            refusa(f, 14, f.FtxtCuentaBanco, "Clase de Cuenta Inválida");
        }
        f.FtxtCuentaBanco.setText("NO-HAY");
        refusa(f, 14, f.FtxtCuentaBanco, "Cuenta Inexistente");
        // The same slip for bank, account, concept and date; another date passes.
        f.FtxtCuentaBanco.setText("CC-2");
        f.FtxtBoletaDeposito.setText("0888 ");
        fecha(f.FmskFechaIngreso, db::DateTime::date(2025, 1, 31));
        refusa(f, 16, f.FmskFechaIngreso, "Comprobante Existente");
        fecha(f.FmskFechaIngreso, db::DateTime::date(2025, 1, 30));
        EXPECT_TRUE(f.ValidarCampo(16, f.FmskFechaIngreso, "Fecha de Ingreso"));
        // The print option, even with nothing chosen.
        f.McboImprime.setListIndex(-1);
        EXPECT_TRUE(f.ValidarCampo(22, f.McboImprime, "Tipo de Impresión"));
        // The total, then a customer's cheque of desk 4.
        f.LlenarCampo(8);
        refusa(f, 24, f.FdblValoresTotal, "El Total de Valores debe ser mayor a cero");
        // A value that is no number is named, before the total it leaves at zero.
        f.SsprValores.setMaxRows(1);
        for (const char* monto : {"1e15", "abc"}) {
            f.SsprValores.setValue(1, 1, "1");
            f.SsprValores.setValue(1, 25, monto);
            f.LlenarCampo(24);
            refusa(f, 24, f.FdblValoresTotal,
                   "Importe inválido en Total $ de la fila 1 de Valores: no es un número.");
            EXPECT_EQ(f.SsprValores.value(1, 25), monto);
        }
        f.SsprValores.setMaxRows(0);
        // The cheque came in with the carátula 42 of desk 4.
        caratula(42, {{"CAR_CAJA", std::int32_t{4}}});
        admin->execute(
            "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, "
            "DOC_ESTADODOC, "
            "DOC_ING_SUCURSAL, DOC_ING_CARATULA) VALUES (2, '7', '00005555', 0, 1, 1, 42)");
        f.SsprValores.setMaxRows(1);
        for (const auto& [columna, dato] : {std::pair{1, "2"}, std::pair{5, "00005555"}, std::pair{6, "7"},
                                            std::pair{13, "0"}, std::pair{25, "300"}})
            f.SsprValores.setValue(1, columna, dato);
        f.LlenarCampo(24);
        refusa(f, 24, f.FdblValoresTotal,
               "La Caja seleccionada no puede darle Salida al Cheque 7-00005555\r\nCAJA ACTUAL -> Sucursal : "
               "1 Caja : 4");
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ING_CARATULA = 40");
        EXPECT_TRUE(f.ValidarCampo(24, f.FdblValoresTotal, "Total de Valores"));
        f.SsprValores.setValue(1, 1, "");
        f.clickControl(f.ScmdSalir);
    });
}

// A number drawn on entering the empty slip and replaced by a typed one is offered to the next deposit;
// one that went into the deposit is spent.
TEST_P(Depositos, TheSlipNumber) {
    abrir(1, [&](IEMFRMDepositosBan& f) {
        f.FtxtBoletaDeposito_GotFocus();
        EXPECT_EQ(f.FtxtBoletaDeposito.text(), "501");
        f.FtxtBoletaDeposito.setText("0999");
        // Leaving the bank for Rehacer checks it.
        f.FintBanco.setValue("11");
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(f.FtxtBoletaDeposito.text(), "");
        f.FtxtBoletaDeposito_GotFocus();
        EXPECT_EQ(f.FtxtBoletaDeposito.text(), "501");
        f.Reinicializar();
        f.FtxtBoletaDeposito_GotFocus();
        EXPECT_EQ(f.FtxtBoletaDeposito.text(), "502");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1"), 502);
}

// The class cell: required, an abbreviation, a class the voucher code does not take; a pick with no
// account chosen says so and focuses the account.
TEST_P(Depositos, TheClassCellAndThePickWithoutAccount) {
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) "
        "VALUES ('MB', 'BD', 1, 1), ('MB', 'BD', 1, 2)");
    abrir(1, [&](IEMFRMDepositosBan& f) {
        host().expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato TIPO DE VALOR es obligatorio.",
                             ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_FALSE(f.Valores().ValidarCelda(1, 1));
        f.SsprValores.setValue(1, 1, "TRF");
        host().expectMessage(ui::MsgIcon::Exclamation, "Tipo de Valor no Permitido", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        EXPECT_FALSE(f.Valores().ValidarCelda(1, 1));
        EXPECT_EQ(f.SsprValores.value(1, 1), "4");
        f.SsprValores.setValue(1, 1, "EFE");
        EXPECT_TRUE(f.Valores().ValidarCelda(1, 1));
        f.SsprValores.setValue(1, 1, "");
        host().expectMessage(ui::MsgIcon::Exclamation,
                             "Debe seleccionar la Cuenta Bancaria antes de elegir los valores de Cartera",
                             ui::MsgResult::OK, "Mensaje de Validacion");
        f.clickControl(f.ScmdCarteraCheque);
        EXPECT_TRUE(forms::EsControlActivo(f, f.FtxtCuentaBanco));
        EXPECT_EQ(f.SsprValores.dataRowCnt(), 0);
        f.clickControl(f.ScmdSalir);
    });
}

// The dialogs a new deposit opens, with what they are given: the cash dialog fixed to the account's
// currency at its rate of the deposit date (1 for pesos); the portfolio pick with the deposit's bank, due
// date, currency and account class, which adds no row when nothing is chosen. A class with no dialog is
// completed and its row then wants its total.
TEST_P(Depositos, TheDialogsOfANewDeposit) {
    cambio(2, db::DateTime::date(2025, 1, 30), Value(tesoreriatest::pesos("350")));
    std::vector<forms::Apertura> vistas;
    auto capturar = [&](forms::Apertura& a) { vistas.push_back(a); };
    forms::Aperturas& registro = forms::Aperturas::global();
    const forms::Abridor efectivo = registro.Registrar("MFRMValorEfectivo", capturar);
    const forms::Abridor cartera = registro.Registrar("IEMFRMSelCheques", capturar);
    abrir(1, [&](IEMFRMDepositosBan& f) {
        f.FintBanco.setValue("11");
        const struct {
            const char* cuenta;
            std::int16_t moneda;
            const char* cambio;
        } cuentas[] = {{"USD-1", 2, "350"}, {"CC-2", 1, "1"}};
        for (const auto& k : cuentas) {
            SCOPED_TRACE(k.cuenta);
            f.FtxtCuentaBanco.setText(k.cuenta);
            ASSERT_TRUE(f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria"));
            f.LlenarCampo(17, &f.FtxtMoneda);
            vistas.clear();
            f.SsprValores.setValue(1, 1, "1");
            f.SsprValores_AbrirDialogo(1, 2);
            ASSERT_EQ(vistas.size(), 1u);
            EXPECT_EQ(vistas[0].propiedad("FI_MonedaFija").toInt16(), k.moneda);
            EXPECT_EQ(vistas[0].propiedad("FI_CodigoMoneda").toInt16(), k.moneda);
            EXPECT_EQ(vistas[0].propiedad("FI_Cambio").toCurrency(), tesoreriatest::pesos(k.cambio));
        }
        f.SsprValores.setValue(1, 1, "");
        f.FtxtCuentaBanco.setText("USD-1");
        f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria");
        f.LlenarCampo(17, &f.FtxtMoneda);
        vistas.clear();
        f.clickControl(f.ScmdCarteraCheque);
        ASSERT_EQ(vistas.size(), 1u);
        const forms::Apertura& a = vistas[0];
        EXPECT_EQ(a.propiedad("codigobanco").toInt16(), 11);
        EXPECT_EQ(a.propiedad("ParFechaHasta").toText(), "31012025");
        EXPECT_EQ(a.propiedad("parmoneda").toInt16(), 2);
        EXPECT_EQ(a.propiedad("FB_clasecuentaBCT").toInt32(), 1);
        EXPECT_EQ(a.propiedad("parestado").toInt32(), 1);
        EXPECT_EQ(a.propiedad("origencheque").toInt32(), 0);
        EXPECT_EQ(a.propiedad("FI_ClaseValor").toInt32(), 0);
        EXPECT_EQ(f.SsprValores.dataRowCnt(), 0);
        EXPECT_EQ(f.SsprValores.maxRows(), 1);
        // A transfer has no dialog here: its row wants the total.
        f.SsprValores.setValue(1, 1, "4");
        f.Valores().RecalcularCelda(1, 1);
        EXPECT_EQ(f.SsprValores.value(1, 4), "Transferencia");
        host().expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato TOTAL DE VALOR es obligatorio.",
                             ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_FALSE(f.Grilla().ValidarFila(1));
        f.clickControl(f.ScmdSalir);
    });
    registro.Registrar("MFRMValorEfectivo", efectivo);
    registro.Registrar("IEMFRMSelCheques", cartera);
}

// A check that meets an unexpected error shows it and refuses.
TEST_P(Depositos, ACheckThatFailsRefuses) {
    abrir(1, [&](IEMFRMDepositosBan& f) {
        admin->execute("DROP TABLE IEBANCOSCUENTA");
        f.FintBanco.setValue("11");
        f.FtxtCuentaBanco.setText("CC-2");
        host().expectMessage("Numero:", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(f.ValidarCampo(14, f.FtxtCuentaBanco, "Cuenta Bancaria"));
        f.clickControl(f.ScmdSalir);
    });
}

ORV_ON_BOTH_ENGINES(Depositos);

}  // namespace
