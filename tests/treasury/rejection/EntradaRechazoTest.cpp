// A new cheque rejection: taking the value (the four situations, the states refused, the class, the
// lock between two stations), the field checks (entry-date window, note due date, code and currency,
// total), the deletion's checks and the save button's walk to "Grabar". On both engines.
#include "tests/treasury/rejection/EntradaRechazo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace rechazostest;

// The four situations a value is rejected from: which tabs are filled or off, the voucher code, the bank
// side and the reference; the lock key of class 2.
TEST_P(EntradaRechazo, TakingAValue) {
    struct Caso {
        const char* nombre;
        const char* documento;  // the SET of the cheque
        bool ingreso, salida, banco;
        const char *codigo, *debcre, *montoDebcre, *referencia;
    } casos[] = {
        {"recibido depositado", "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2", true, false, true, "BA", "CREDITO",
         "1000", "RZO. CH.-TER-7-1001-DEP: 11-4417/21-5521"},
        {"recibido entregado a cuenta",
         "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, "
         "DOC_SAL_CARATULA = 6",
         true, true, false, "CU", "", "0", "RZO. CH.-TER-7-1001-ENT: 1-1-Agro Norte S.A."},
        {"recibido entregado a varios",
         "DOC_ORIGENDOC = 0, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, "
         "DOC_SAL_CARATULA = 99, DOC_SAL_ENTREGADOA = 'Pedro'",
         true, true, false, "VA", "", "0", "RZO. CH.-TER-7-1001-ENT: 1-1-Agro Norte S.A."},
        {"propio entregado",
         "DOC_ORIGENDOC = 1, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, "
         "DOC_SAL_CARATULA = 6, DOC_CODIGOCTACTE = '4417/21'",
         false, true, true, "CU", "DEBITO", "1000", "RZO. CH.-PRO-7-1001-ENT: 1-2-Fletes del Sur"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute(std::string("UPDATE IEDOCUMENTOS SET ") + k.documento);
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            tomar(f, "7", "1001");
            EXPECT_EQ(f.Stabsolapas.tabEnabled(tab::Ingreso - 1), k.ingreso);
            EXPECT_EQ(f.Stabsolapas.tabEnabled(tab::Salida - 1), k.salida);
            EXPECT_EQ(f.Stabsolapas.tabEnabled(tab::CuentaBancaria - 1), k.banco);
            EXPECT_EQ(f.CodigoComprobante, k.codigo);
            EXPECT_EQ(f.DocContable, "RECHA");
            EXPECT_EQ(f.FtxtdebcreCtaBan.text(), k.debcre);
            EXPECT_EQ(monto(f.FdbldebcreCtaBan), *db::Currency::parse(k.montoDebcre));
            EXPECT_EQ(f.FtxtReferencia.text(), k.referencia);
            EXPECT_EQ(monto(f.FdblValoresTotal), *db::Currency::parse("1000"));
            EXPECT_FALSE(f.FdblTotalPesos.enabled());
            // An account the document named is locked; the note waits to be typed.
            if (k.ingreso) {
                EXPECT_EQ(f.LadoIngreso.codigoCuenta.value(), "1");
                EXPECT_FALSE(f.LadoIngreso.codigoCuenta.enabled());
                EXPECT_TRUE(f.LadoIngreso.codNota.enabled());
            }
            EXPECT_EQ(f.ClaveBloqueoDocumento, treasury::ArmarClaveBloqueoCheque(2, 7, "1001"));
            EXPECT_EQ(f.ClaveBloqueoDocumento.substr(0, 2), "02");
            EXPECT_EQ(bloqueos("IEDOCUMENTOS", f.ClaveBloqueoDocumento.c_str()), 1);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS", {}), 0);
    }
}

// Only a deposited or delivered value may be rejected; a missing one or bank is said; a number left as
// it was reads nothing again; a coupon's reference.
TEST_P(EntradaRechazo, TheValueRefused) {
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        for (const char* estado : {"0", "1", "3", "4", "6", "7", "NULL"}) {
            SCOPED_TRACE(estado);
            admin->execute(std::string("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = ") + estado);
            f.FtxtCheque.setText("1001");
            f.FintBanco.setValue("7");
            refusa(f, 12, f.FtxtCheque, "Valor no Permitido");
        }
        f.FtxtCheque.setText("9999");
        refusa(f, 12, f.FtxtCheque, "Cheque Inexistente");
        f.FintBanco.setValue("55");
        refusa(f, 9, f.FintBanco, "Banco Inexistente");
        f.FintBanco.setValue("");
        refusa(f, 9, f.FintBanco, "\r\nEl dato CAMPO es obligatorio.");
        EXPECT_TRUE(f.ClaveBloqueoDocumento.empty());
        // No class chosen reads a cheque (class 2).
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2");
        f.McboClaseValor.setListIndex(-1);
        f.FintBanco.setValue("7");
        f.FtxtCheque.setText("1001");
        ASSERT_TRUE(f.ValidarCampo(12, f.FtxtCheque, "Numero"));
        ASSERT_TRUE(f.CargarCheque());
        EXPECT_EQ(f.ClaveBloqueoDocumento.substr(0, 2), "02");

        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2, DOC_CLASEVALOR = 11");
        clase(f, 11);
        f.FtxtCheque.setText("");
        tomar(f, "7", "1001");
        EXPECT_EQ(f.FtxtReferencia.text().rfind("RZO. CUP.-TER-", 0), 0u) << f.FtxtReferencia.text();
        EXPECT_EQ(f.ClaveBloqueoDocumento.substr(0, 2), "11");
        // The same number again takes nothing: an edited reference stays.
        f.FtxtReferencia.setText("Editada");
        f.FtxtCheque.setFocus();
        f.FdblComision.setFocus();
        EXPECT_EQ(f.FtxtReferencia.text(), "Editada");
        f.clickControl(f.ScmdSalir);
    });
}

// Two stations: the second meets the lock box and, refused, holds no key; the same user on another
// workstation is not offered "Ignorar"; a lock the other station took after Rehacer survives leaving.
TEST_P(EntradaRechazo, TheChequeLockBetweenStations) {
    const std::string clave = treasury::ArmarClaveBloqueoCheque(2, 7, "1001");
    auto beto = estacion("BETO", "PC-BETO");
    beto->s->GLO_CodigoUEN = beto->s->GLO_UenProceso = 1;
    // Another user's lock, and the same user's from another workstation, are refused alike.
    auto anaOtra = estacion("ANA", "PC-OTRA");
    for (prueba::Estacion* otra : {beto.get(), anaOtra.get()}) {
        SCOPED_TRACE(otra->s->GLO_NombrePC);
        ASSERT_TRUE(
            data::IEBloquearReg(*otra->s, "BASE_DE_DATOS", "IEDOCUMENTOS", clave, "Rechazo de Cheques"));
        abrir(1, [&](IEMFRMRechazosCheques& f) {
            host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                 ui::MsgResult::Cancel);
            tomar(f, "7", "1001");
            EXPECT_TRUE(f.ClaveBloqueoDocumento.empty());
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", clave.c_str()), 1);
        ASSERT_TRUE(data::IEDesbloquearReg(*otra->s, "BASE_DE_DATOS", "IEDOCUMENTOS", clave));
    }

    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        EXPECT_EQ(f.ClaveBloqueoDocumento, clave);
        f.clickControl(f.ScmdRehacer);
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", clave.c_str()), 0);
        ASSERT_TRUE(
            data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IEDOCUMENTOS", clave, "Rechazo de Cheques"));
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(bloqueos("IEDOCUMENTOS", clave.c_str()), 1);
}

// Option 150 "3" around the cash date 31/07: 30 days back, 7 forward; without it, 7 back.
TEST_P(EntradaRechazo, TheEntryDateWindow) {
    s().GLO_FechaCaja = db::DateTime::date(2024, 7, 31);
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 150, '3')");
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        const struct {
            const char* opcion;  // nullptr: no row
            db::DateTime dia;
            bool pasa;
        } casos[] = {{"3", db::DateTime::date(2024, 7, 1), true},
                     {"3", db::DateTime::date(2024, 6, 30), false},
                     {"3", db::DateTime::date(2024, 8, 7), true},
                     {"3", db::DateTime::date(2024, 8, 8), false},
                     {"", db::DateTime::date(2024, 7, 24), true},
                     {"", db::DateTime::date(2024, 7, 23), false},
                     {"9", db::DateTime::date(2024, 7, 23), false},
                     {nullptr, db::DateTime::date(2024, 7, 23), false},
                     {nullptr, db::DateTime::date(2024, 7, 24), true}};
        for (const auto& k : casos) {
            SCOPED_TRACE(std::string(k.opcion ? k.opcion : "none") + " " + k.dia.ddmmyyyy());
            admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 150");
            if (k.opcion)
                admin->execute(
                    "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 150, "
                    "?)",
                    {Value(k.opcion)});
            fecha(f.FmskFechaIngreso, k.dia);
            revisa(f, 20, f.FmskFechaIngreso, k.pasa ? nullptr : "Fecha Invalida");
        }
        f.FmskFechaIngreso.setText("");
        refusa(f, 20, f.FmskFechaIngreso, "\r\nEl dato CAMPO es obligatorio.");
        f.clickControl(f.ScmdSalir);
    });
}

// A note's fields: the due date from a week before the entry date to five years after it and not in a
// closed period; the code of the side; the currency allowed; the total after the references.
TEST_P(EntradaRechazo, TheNoteFields) {
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        const db::DateTime ingreso = db::DateTime::date(2024, 12, 2);
        fecha(f.FmskFechaIngreso, ingreso);
        auto& in = f.LadoIngreso;
        const struct {
            int desplazamiento;
            bool pasa;
        } vencimientos[] = {{-7, true}, {-8, false}, {1825, true}, {1826, false}};
        for (const auto& k : vencimientos) {
            SCOPED_TRACE(k.desplazamiento);
            fecha(in.vencimiento, dias(ingreso, k.desplazamiento));
            revisa(f, 42, in.vencimiento, k.pasa ? nullptr : "Vencimiento Inválido");
        }
        in.vencimiento.setText("");
        refusa(f, 42, in.vencimiento, "Vencimiento Inválido");
        admin->execute("DELETE FROM PARAMETROSGRALES");
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_CIERRECTASCTES) VALUES (1, ?)",
                       {Value(db::DateTime::date(2024, 12, 5))});
        fecha(in.vencimiento, db::DateTime::date(2024, 12, 4));
        refusa(f, 42, in.vencimiento, "Vencimiento corresponde a período cerrado de Cuenta Corriente");

        const struct {
            const char* codigo;
            const char* mensaje;  // nullptr: accepted
        } codigos[] = {{"MCRZCCR", "Codigo de Comprobante no Permitido"},
                       {"NDRZCDB", "Tipo de Comprobante no Permitido"},
                       {"MCNADA", "Codigo Debito/Credito Inexistente"},
                       {"MCRZCDB", nullptr}};
        for (const auto& k : codigos) {
            SCOPED_TRACE(k.codigo);
            in.codNota.setText(k.codigo);
            revisa(f, 37, in.codNota, k.mensaje);
        }
        in.codigoMoneda.setValue("3");
        refusa(f, 43, in.codigoMoneda, "Moneda no Permitida.");
        in.codigoMoneda.setValue("9");
        refusa(f, 43, in.codigoMoneda, "Moneda Inexistente.");
        in.codigoMoneda.setValue("2");
        EXPECT_TRUE(f.ValidarCampo(43, in.codigoMoneda, "Moneda"));
        // The credit note's code keeps to dollars: pesos are refused under it.
        auto& out = f.LadoSalida;
        out.codNota.setText("MCRZCCR");
        ASSERT_TRUE(f.ValidarCampo(60, out.codNota, "Codigo"));
        out.codigoMoneda.setValue("1");
        refusa(f, 66, out.codigoMoneda, "Moneda no Permitida.");

        // The total is checked after the references; without a value taken there is no voucher code.
        f.FdblValoresTotal.setValue("0");
        refusa(f, 24, f.FdblValoresTotal, "Documento Contable Inexistente");
        tomar(f, "7", "1001");
        f.FdblValoresTotal.setValue("0");
        refusa(f, 24, f.FdblValoresTotal, "Total Rechazo Incorrecto");
        f.clickControl(f.ScmdSalir);
    });
}

// The note's amount over its rate, rounded to the box's four decimals; the commission adds to the total.
TEST_P(EntradaRechazo, TheNoteTotals) {
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        auto& in = f.LadoIngreso;
        in.codNota.setText("MCRZCDB");
        const struct {
            const char *cambio, *comision, *importe;
        } casos[] = {{"2", "50", "525"}, {"3", "0", "333.3333"}};
        for (const auto& k : casos) {
            SCOPED_TRACE(k.cambio);
            in.cambio.setValue(k.cambio);
            f.FdblComision.setFocus();
            f.FdblComision.setValue(k.comision);
            f.FtxtReferencia.setFocus();
            EXPECT_EQ(monto(in.importe), *db::Currency::parse(k.importe));
        }
        EXPECT_EQ(monto(f.FdblValoresTotal), *db::Currency::parse("1000"));
        EXPECT_EQ(monto(f.FdbldebcreCtaBan), *db::Currency::parse("1000"));
        f.clickControl(f.ScmdSalir);
    });
}

// Before a deletion: a value regularised by another document, a closed period and a note in a live
// payment-order request.
TEST_P(EntradaRechazo, TheDeletionChecks) {
    admin->execute(
        "UPDATE IEDOCUMENTOS SET DOC_REC_SUCURSAL = 1, DOC_REC_CARATULA = 30, DOC_REG_SUCURSAL = 1, "
        "DOC_REG_CARATULA = 31");
    abrir(3, [&](IEMFRMRechazosCheques& f) {
        f.ScmdGrabar.setFocus();
        host().expectMessage(ui::MsgIcon::Exclamation, "Cheque/Cupon Regularizado Externamente",
                             ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarForm());
        EXPECT_TRUE(forms::EsControlActivo(f, f.ScmdSalir));
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_REG_CARATULA = 30");
        // Another control active: refused silently.
        EXPECT_FALSE(f.ValidarForm());
        f.clickControl(f.ScmdSalir);
    });
}

// The save button walks to "Cuenta Bancaria" once, then to "Totales", there reads "Grabar"; a complete
// rejection is checked and, when the branch cannot number it, kept on the form.
TEST_P(EntradaRechazo, TheSaveButtonCycle) {
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        f.FtxtReferencia.setFocus();
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.Stabsolapas.tab(), tab::CuentaBancaria - 1);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.Stabsolapas.tab(), tab::Totales - 1);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
        // The branch has no carátula numerator: the save ends with its message, then nothing more than
        // "No se grabó nada.", and keeps the form.
        host().expectMessage("Numerador Inexistente", ui::MsgResult::OK, "Mensaje de Error");
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        f.clickControl(f.ScmdGrabar);
        EXPECT_EQ(f.FtxtCheque.text(), "1001");
        EXPECT_FALSE(f.ClaveBloqueoDocumento.empty());
        f.clickControl(f.ScmdSalir);
    });
}

// The side's fields: account 0 is none (its note off, the reference to a sundry payee); an account
// chosen with a note typed keeps the note; a note code proposes the local currency; the local currency
// chosen in the lookup locks rate 1 and moves on; an empty due date takes the entry date.
TEST_P(EntradaRechazo, TheSideFields) {
    admin->execute(
        "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, "
        "DOC_SAL_CARATULA = 6");
    admin->execute("UPDATE IECARATULAS SET CAR_TIPOENTIDAD = 3 WHERE CAR_CARATULA = 5");
    abrir(1, [&](IEMFRMRechazosCheques& f) {
        tomar(f, "7", "1001");
        auto& in = f.LadoIngreso;
        ASSERT_TRUE(in.codigoCuenta.enabled());
        EXPECT_EQ(in.nombreCuenta.text(), "Juan Pérez");
        in.codigoCuenta.setFocus();
        in.codigoCuenta.setValue("0");
        in.detalle.setFocus();
        EXPECT_FALSE(in.codNota.enabled());
        EXPECT_FALSE(in.vencimiento.enabled());
        EXPECT_EQ(f.FtxtReferencia.text(), "RZO. CH.-TER-7-1001-ENT: VARIOS-Juan Pérez");

        // An account typed opens the note; its code proposes pesos at rate 1.
        in.uenCuenta.setValue("1");
        in.codigoCuenta.setFocus();
        in.codigoCuenta.setValue("1");
        f.FtxtReferencia.setFocus();
        EXPECT_TRUE(in.codNota.enabled());
        EXPECT_EQ(f.FtxtReferencia.text(), "RZO. CH.-TER-7-1001-ENT: 1-1-Agro Norte S.A.");
        in.codNota.setFocus();
        in.codNota.setText("MCRZCDB");
        in.detalle.setFocus();
        EXPECT_EQ(in.nombreNota.text(), "Débito");
        EXPECT_EQ(in.codigoMoneda.value(), "1");
        EXPECT_FALSE(in.cambio.enabled());
        EXPECT_EQ(monto(in.importe), *db::Currency::parse("1000"));
        in.detalle.setText("Cheque sin fondos");
        in.codigoMoneda.setFocus();
        EXPECT_EQ(in.vencimiento.text(), f.FmskFechaIngreso.text());

        // The account chosen in the lookup keeps the note typed and goes to its code.
        prueba::AperturaSustituta cuentas("MFRMGrillaMaestroCuentas", [&](forms::Apertura& a) {
            a.sesion.GLO_UenElegida = 1;
            a.sesion.GLO_CodigoElegido = 1;
        });
        f.clickControl(in.ayudaCuenta);
        EXPECT_EQ(in.codNota.unFmtText(), "MCRZCDB");
        EXPECT_EQ(in.detalle.text(), "Cheque sin fondos");
        EXPECT_TRUE(forms::EsControlActivo(f, in.codNota));

        // The local currency from the lookup: rate 1 locked, then the Salida side's first field.
        prueba::AperturaSustituta monedas("MFRMAyuMonedas", [&](forms::Apertura& a) {
            a.resultado["selfila"] = Value(std::int32_t{1});
            a.resultado["MON_CODIGO"] = Value(std::int16_t{1});
        });
        in.cambio.setEnabled(true);
        f.clickControl(in.ayudaMoneda);
        EXPECT_EQ(monto(in.cambio), *db::Currency::parse("1"));
        EXPECT_FALSE(in.cambio.enabled());
        EXPECT_TRUE(forms::EsControlActivo(f, f.LadoSalida.codNota)) << f.activeControl()->name();
        f.clickControl(f.ScmdSalir);
    });
}

ORV_ON_BOTH_ENGINES(EntradaRechazo);

}  // namespace
