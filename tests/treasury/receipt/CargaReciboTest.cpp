// A stored receipt loaded in view and deletion mode: the header by the receipt's kind, the deletion
// lock (and its refusal for a receipt deleted already), the numbered field loader and the section and
// general totals on fixed-point amounts. On both engines.
#include "tests/treasury/receipt/Recibos.h"

#include <string>
#include <vector>

namespace {

using namespace recibostest;
namespace cobranza = treasury::receipt::cobranza;
namespace tab = treasury::receipt::solapa;

// Each test stores or changes carátula 10 by SQL, opens the form on it in mode 4 (view) or 3
// (deletion), and reads the controls the load has filled; the totals are checked on a new receipt,
// mode 1, with rows written straight into the grids. The fixture gives the receipt and its
// reference tables values that differ on purpose where two sources could supply the same control,
// so that a wrong source shows. Settings are reloaded into the session after they are changed,
// before a form opens.
class CargaRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        // The base may have skipped the test, and its return does not stop this function.
        if (IsSkipped()) return;
        // Gives the entity types 7 and 8 their meaning, concept and sundry, for the kinds tested
        // below; 3 is left matching neither.
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_CONINGEGR = 7, PAR_ENT_VARIOS = 8");
        treasury::IECargarParametros(s());
        // Conditions 1 and 4 are the ones stored here; the sundry case asks for 9 to get a
        // condition without a row.
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (1, 'RI', "
            "'Responsable "
            "Inscripto'), (4, 'CF', 'Consumidor Final')");
        // The official code differs from the numeric one, so the header test can tell that the
        // form shows S2600 and not the stored 2600.
        admin->execute(
            "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL) VALUES (2600, 'Venado "
            "Tuerto', 'S2600')");
        // The load reports a voucher type or code it can't find, and several tests end by
        // expecting no message, so the vouchers they use need their rows.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('CI', 'ALQ', "
            "'Alquileres Cobrados'), ('RC', 'VA', 'Recibo Varios'), ('RC', 'DC', 'Recibo Cereal'), ('RC', "
            "'IZ', "
            "'Recibo IZ')");
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('CI', 'Conceptos')");
        // Today's name ends in S.A. and the name stored in the receipt in S.R.L.; the name shown
        // tells which of the two was read.
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{1}},
                      {"MAE_RAZONSOCIAL", "Agro Norte S.A."},
                      {"MAE_DNICUIT", "30712345671"}});
        // The receipt to account 1-1, stored while the account had another name.
        admin->execute(
            "UPDATE IECARATULAS SET CAR_NOMBREENTIDAD = 'Agro Norte S.R.L.', CAR_DOMICILIO = 'Mitre 12', "
            "CAR_CODPOSTAL = 2600, CAR_CUIT = '30712345671', CAR_CODIGOIVA = 1, CAR_REFERENCIA = 'Cobranza', "
            "CAR_NROEXTERNO = '318', CAR_CAJA = 3, CAR_FECHAMOVIMIENTO = ?, CAR_FECHAINGRESO = ? WHERE "
            "CAR_CARATULA = 10",
            {Value(db::DateTime::date(2024, 11, 28)), Value(db::DateTime::date(2024, 11, 29))});
    }
};

// The header of the receipt's kind: an account's name of today, a concept's and a sundry receipt's
// stored name; an unknown kind, a missing postal code or IVA condition and a key without a row.
TEST_P(CargaRecibo, TheHeaderFollowsTheReceiptsKind) {
    abrir(4, [&](IEMFRMRecibos& f) {
        EXPECT_EQ(f.FtxtOperador.text(), "Ana Cajera");
        // The two dates are one day apart to tell them apart: this control shows CAR_FECHAINGRESO
        // (the 29th), and FmskFechaIngreso shows CAR_FECHAMOVIMIENTO (the 28th).
        EXPECT_EQ(f.FmskFechaCaja.text(), "29/11/2024");
        EXPECT_EQ(f.FmskFechaIngreso.text(), "28/11/2024");
        EXPECT_EQ(f.FintCaratula.value(), "10");
        // The receipt number comes from CAR_NROEXTERNO and is not the carátula number 10.
        EXPECT_EQ(f.FintRecibo.value(), "318");
        EXPECT_EQ(f.FtxtCaja.text(), "TESO");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(itemData(f.McboCobranzaa), cobranza::CtaCteClientes);
        EXPECT_EQ(f.FintUenCuenta.value(), "1");
        EXPECT_EQ(f.FintCodigoCuenta.value(), "1");
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Agro Norte S.A.");
        EXPECT_EQ(f.FtxtDomicilio.text(), "Mitre 12");
        EXPECT_EQ(f.FtxtCodigoPostal.text(), "S2600");
        EXPECT_EQ(f.FtxtLocalidad.text(), "Venado Tuerto");
        EXPECT_EQ(itemData(f.McboIva), 1);
        // The item's text starts with the padded code and the description in capitals, though the
        // table holds it in mixed case; just the start is compared.
        EXPECT_EQ(f.McboIva.text().rfind("1   - RESPONSABLE INSCRIPTO", 0), 0u) << f.McboIva.text();
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza");
        EXPECT_FALSE(f.FintCodigoCuenta.enabled());
        EXPECT_FALSE(f.FtxtReferencia.enabled());
        // The loop relies on the section numbers being consecutive from CtaCte to Valores. Opening
        // a stored receipt fills those sections but leaves Totales unloaded.
        for (int n = tab::CtaCte; n <= tab::Valores; ++n) EXPECT_TRUE(f.EsSolapaCargada(n)) << n;
        EXPECT_FALSE(f.EsSolapaCargada(tab::Totales));
        f.clickControl(f.ScmdSalir);
    });
    // The five Values go into the carátula and the rest is what the header must show; ivaElegido
    // -1 stands for no condition selected.
    struct Caso {
        const char* nombre;
        Value tipoEntidad, tipo, codigo, postal, iva;
        const char* cuenta;     // FtxtNombreCuenta
        const char* concepto;   // FtxtNombreConcepto
        const char* localidad;  // FtxtLocalidad
        long ivaElegido;
    } casos[] = {
        {"concepto", Value(std::int16_t{7}), Value("CI"), Value("ALQ"), Value(std::int32_t{2600}),
         Value(std::int16_t{4}), "Agro Norte S.R.L.", "Alquileres Cobrados", "Venado Tuerto", 4},
        {"varios", Value(std::int16_t{8}), Value("RC"), Value("VA"), Value(), Value(std::int16_t{9}),
         "Agro Norte S.R.L.", "", "", -1},
        {"desconocido", Value(std::int16_t{3}), Value("RC"), Value("CL"), Value(std::int32_t{2600}),
         Value(std::int16_t{1}), "", "", "", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The stored name, address and desk are not touched, so what changes between cases follows
        // from the kind and the references alone.
        admin->execute(
            "UPDATE IECARATULAS SET CAR_TIPOENTIDAD = ?, CAR_TIPCONCTACTE = ?, CAR_CODCONCTACTE = ?, "
            "CAR_CODPOSTAL "
            "= ?, CAR_CODIGOIVA = ? WHERE CAR_CARATULA = 10",
            {c.tipoEntidad, c.tipo, c.codigo, c.postal, c.iva});
        abrir(4, [&](IEMFRMRecibos& f) {
            // The unknown kind shows no name, locality or condition although its postal code 2600
            // and condition 1 both have rows: the kind decides first. The sundry case leaves them
            // empty for another reason, a null postal code and a condition without a row.
            EXPECT_EQ(f.FtxtNombreCuenta.text(), c.cuenta);
            EXPECT_EQ(f.FtxtNombreConcepto.text(), c.concepto);
            EXPECT_EQ(f.FtxtLocalidad.text(), c.localidad);
            EXPECT_EQ(itemData(f.McboIva), c.ivaElegido);
            if (c.ivaElegido < 0) {
                EXPECT_EQ(f.McboIva.text(), "");
            }
            // None of the three kinds is an account, so the account code stays empty even though
            // the receipt still stores one.
            EXPECT_EQ(f.FintCodigoCuenta.value(), "");
            // The desk and the sections load whatever the kind, the unknown one included.
            EXPECT_EQ(f.FtxtCaja.text(), "TESO");
            EXPECT_TRUE(f.EsSolapaCargada(tab::Valores));
            f.clickControl(f.ScmdSalir);
        });
    }
    // A key without a row: nothing loads and nothing is said.
    abrir(
        4,
        [&](IEMFRMRecibos& f) {
            EXPECT_EQ(f.FintCaratula.value(), "");
            EXPECT_EQ(f.FtxtOperador.text(), "");
            EXPECT_FALSE(f.EsSolapaCargada(tab::CtaCte));
            f.clickControl(f.ScmdSalir);
        },
        1, 99);
    EXPECT_TRUE(host().messages().empty());
}

// Missing voucher type, code and document are each said, and the load goes on.
TEST_P(CargaRecibo, MissingReferencesAreSaidAndTheLoadGoesOn) {
    // Only the type is changed to XX; the stored code CL is reported as well because no voucher
    // pairs it with that type.
    admin->execute(
        "UPDATE IECARATULAS SET CAR_TIPCONCTACTE = 'XX', CAR_CODDOCCONTABLE = 'NADA' WHERE CAR_CARATULA = "
        "10");
    // The three messages are announced before the form opens, since the load itself raises them.
    host().expectMessage(ui::MsgIcon::Critical, "Tipo de Comprobante Inexistente: XX", ui::MsgResult::OK,
                         "Mensaje de Error");
    host().expectMessage(ui::MsgIcon::Critical, "Codigo de Comprobante Inexistente: CL", ui::MsgResult::OK,
                         "Mensaje de Error");
    host().expectMessage(ui::MsgIcon::Critical, "Documento Contable Inexistente: NADA", ui::MsgResult::OK,
                         "Mensaje de Error");
    abrir(4, [&](IEMFRMRecibos& f) {
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Agro Norte S.A.");
        f.clickControl(f.ScmdSalir);
    });
}

// Deletion: the lock of the 13-character key, held until Salir; a second station gives up and its form
// closes; a receipt deleted already is refused without a lock; the view writes none.
TEST_P(CargaRecibo, TheDeletionLocksTheReceiptAndRefusesADeletedOne) {
    // Branch 2 makes both parts of the lock key visible: 002 for the branch in three digits and
    // 0000000015 for the carátula in ten.
    caratula(2, 15);
    // The second station has a host and a session of its own, so it needs its own branch,
    // parameters and form library before it can open the form.
    auto beto = estacion("BETO", "PC-BETO");
    beto->s->GLO_CodigoUEN = beto->s->GLO_UenProceso = 1;
    treasury::IECargarParametros(*beto->s);
    forms::Libreria libBeto(beto->host);
    abrir(
        3,
        [&](IEMFRMRecibos& f) {
            EXPECT_EQ(f.caption(), "Eliminación de Recibos");
            EXPECT_EQ(f.ClaveBloqueo, "0020000000015");
            EXPECT_EQ(bloqueos("CARATULAS", "0020000000015"), 1);
            EXPECT_TRUE(f.ScmdGrabar.visible());
            EXPECT_FALSE(f.McboImprime.enabled());
            // Cancel answers the network lock message, which makes the second station give up
            // instead of trying again.
            beto->host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                     ui::MsgResult::Cancel);
            // Opened inside the first form's callback, because the lock has to be held while the
            // second station asks for it.
            abrirEn(
                *beto, 3,
                [&](IEMFRMRecibos& otro) {
                    // Reached just if the lock failed to stop the second form; it records the
                    // failure and leaves through Salir.
                    ADD_FAILURE() << "the second station's form stayed open";
                    otro.clickControl(otro.ScmdSalir);
                },
                2, 15);
            // The refused attempt neither added a second lock nor removed the first station's.
            EXPECT_EQ(bloqueos("CARATULAS", "0020000000015"), 1);
            f.clickControl(f.ScmdSalir);
        },
        2, 15);
    EXPECT_EQ(bloqueos("CARATULAS", "0020000000015"), 0);

    admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = ? WHERE CAR_CARATULA = 10",
                   {Value(db::DateTime::date(2021, 3, 5))});
    host().expectMessage(ui::MsgIcon::Exclamation, "Eliminado el 05/03/2021", ui::MsgResult::OK,
                         "Mensaje de Error");
    // The form still opens on the deleted receipt, but with an empty lock key, no save button and
    // the deletion mark showing.
    abrir(3, [&](IEMFRMRecibos& f) {
        EXPECT_TRUE(f.ClaveBloqueo.empty());
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_TRUE(f.FtxtEliminado.visible());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
        f.clickControl(f.ScmdSalir);
    });
    // The same deleted receipt in view mode: no message is announced for it this time, and no lock
    // is written.
    abrir(4, [&](IEMFRMRecibos& f) {
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
        f.clickControl(f.ScmdSalir);
    });
}

// The numbered loader on the stored columns, as one table.
TEST_P(CargaRecibo, TheFieldLoaderReadsTheStoredColumns) {
    // The key of 15 digits splits as five for the branch and ten for the account: 000020000000345
    // gives 2 and 345, and a null key gives 0 and 0. The advance in currency is the stored amount
    // divided by the rate, 1000 / 4 = 250; a rate of 0 leaves the 1000 undivided.
    struct Caso {
        const char* columnas;  // the SET of the carátula
        db::Params valores;
        const char *uen, *cuenta;
        long cobranza;
        bool antiguedad;
        const char* anticipoMoneda;
    } casos[] = {
        {"CAR_CODIGOENTIDAD = '000020000000345'", {}, "2", "345", cobranza::CtaCteClientes, false, "0"},
        {"CAR_CODIGOENTIDAD = NULL", {}, "0", "0", cobranza::CtaCteClientes, false, "0"},
        {"CAR_CODCONCTACTE = 'IZ'", {}, "1", "1", cobranza::CtaCteClientes, false, "0"},
        {"CAR_CODCONCTACTE = 'DC', CAR_IMPUTCTACTE = 3",
         {},
         "1",
         "1",
         cobranza::CtaCteDeudoresCereal,
         true,
         "0"},
        {"CAR_PAGOASALDOCTACTE = 1000, CAR_CAMBIO = 4", {}, "1", "1", cobranza::CtaCteClientes, false, "250"},
        {"CAR_PAGOASALDOCTACTE = 1000, CAR_CAMBIO = 0",
         {},
         "1",
         "1",
         cobranza::CtaCteClientes,
         false,
         "1000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columnas);
        // Puts back all the columns that the cases change, so a case starts from account 1-1, code
        // CL and rate 1 and its own SET is the one difference.
        admin->execute(
            "UPDATE IECARATULAS SET CAR_CODIGOENTIDAD = '000010000000001', CAR_CODCONCTACTE = 'CL', "
            "CAR_IMPUTCTACTE = 1, CAR_PAGOASALDOCTACTE = 0, CAR_CAMBIO = 1 WHERE CAR_CARATULA = 10");
        admin->execute(std::string("UPDATE IECARATULAS SET ") + c.columnas + " WHERE CAR_CARATULA = 10",
                       c.valores);
        abrir(4, [&](IEMFRMRecibos& f) {
            EXPECT_EQ(f.FintUenCuenta.value(), c.uen);
            EXPECT_EQ(f.FintCodigoCuenta.value(), c.cuenta);
            EXPECT_EQ(itemData(f.McboCobranzaa), c.cobranza);
            EXPECT_EQ(f.Schkimpantiguedad.value(), c.antiguedad);
            // Compared as amounts, so the way the control writes its decimals does not matter.
            EXPECT_EQ(db::Currency::parse(f.FdblAnticipoMoneda.value()),
                      db::Currency::parse(c.anticipoMoneda));
            f.clickControl(f.ScmdSalir);
        });
    }
    // The advance is a credit of the current-account kinds only.
    abrir(1, [&](IEMFRMRecibos& f) {
        f.FdblPagoAnticipado.setValue("500");
        for (long kind : {cobranza::CtaCteClientes, cobranza::CtaCteDeudoresCereal,
                          cobranza::ConceptosIngresos, cobranza::Varios}) {
            f.McboCobranzaa.setListIndex(f.McboCobranzaa.findItemData(kind));
            // The number picks the calculation and the pointer the control that receives it.
            // Repeating it on the same control shows that a kind without advance overwrites the
            // earlier 500 with 0.
            f.LlenarCampo(58, &f.FdblTotalesDCCtaCteCredito);
            // The comparison relies on the order of the constants: the two current-account kinds
            // have the lowest values of the four.
            EXPECT_EQ(db::Currency::parse(f.FdblTotalesDCCtaCteCredito.value()),
                      db::Currency::parse(kind <= cobranza::CtaCteDeudoresCereal ? "500" : "0"))
                << kind;
        }
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The section totals and the difference on the lines of a new receipt.
TEST_P(CargaRecibo, TheTotalsAddTheLinesInFixedPoint) {
    abrir(1, [&](IEMFRMRecibos& f) {
        // A text that can't be read as an amount counts as 0 here, so an empty control compares
        // equal to zero.
        auto monto = [](const ui::Edit& e) {
            return db::Currency::parse(e.value()).value_or(db::Currency{});
        };
        auto pesos = tesoreriatest::pesos;
        ui::Grid& g = f.SsprCtaCte;
        // One "D" line of 100, one with an empty and one with a text payment, one on another side.
        g.setMaxRows(4);
        // Of the four rows one counts: "D" with 100, which lands in Haber. The empty and the text
        // payment add 0, and the 40 on side "X" goes to neither total.
        const char* filas[][2] = {{"D", "100"}, {"D", ""}, {"H", "abc"}, {"X", "40"}};
        for (int r = 1; r <= 4; ++r) {
            g.setValue(r, treasury::receipt::colctacte::DH, filas[r - 1][0]);
            g.setValue(r, treasury::receipt::colctacte::Pago, filas[r - 1][1]);
        }
        f.FdblPagoAnticipado.setValue("10");
        f.SsprRetenciones.setMaxRows(1);
        f.SsprRetenciones.setValue(1, treasury::receipt::colretenciones::RetAplicada, "5");
        // The account totals and the withholdings are filled before the net that combines them: 0
        // - 100 - 10 of advance - 5 withheld = -115.
        f.LlenarCampo(39);
        f.LlenarCampo(46, &f.FdblRetencionesTotal);
        f.LlenarCampo(49, &f.FdblValoresNeto);
        EXPECT_EQ(monto(f.FdblCtaCteDebe), pesos("0"));
        EXPECT_EQ(monto(f.FdblCtaCteHaber), pesos("100"));
        EXPECT_EQ(monto(f.FdblValoresNeto), pesos("-115"));
        // Ten values of 0.10 are exactly 1.00; the difference is pink while it covers, green below 0.
        f.SsprValores.setMaxRows(10);
        // Added as binary doubles, ten times 0.10 would give 0.9999999999999999, which fixed-point
        // amounts avoid.
        for (int r = 1; r <= 10; ++r) f.SsprValores.setValue(r, treasury::receipt::colvalores::Total, "0.10");
        f.LlenarCampo(48, &f.FdblValoresTotal);
        EXPECT_EQ(monto(f.FdblValoresTotal), pesos("1"));
        // With values of 1 the three nets give differences of 0, 1 and -0.01, so the colour is
        // tested exactly at zero and one cent below it.
        struct Caso {
            const char* neto;
            ui::Color fondo;
        } casos[] = {
            {"-1", ui::rgb(244, 219, 224)}, {"0", ui::rgb(244, 219, 224)}, {"-1.01", ui::rgb(219, 244, 228)}};
        for (const Caso& c : casos) {
            f.FdblValoresNeto.setValue(c.neto);
            f.LlenarCampo(50, &f.FdblDiferenciaValores);
            EXPECT_EQ(f.FdblDiferenciaValores.backColor(), c.fondo) << c.neto;
        }
        // The general totals: Haber leaves the withholdings out, Neto takes them.
        f.LlenarSolapa(tab::Totales);
        // The 100 is the paid row alone; the advance of 10 is not in it either.
        EXPECT_EQ(monto(f.FdblTotalesGenHaber), pesos("100"));
        EXPECT_EQ(monto(f.FdblTotalesRetencionesNeto), pesos("-5"));
        // Cta. Cte. -100, D/C the advance as credit -10, values 1, withholdings -5.
        EXPECT_EQ(monto(f.FdblTotalesGenNeto), pesos("-114"));
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// Gives the TEST_P bodies above their two engines; a parameterised suite that is not instantiated
// runs none of its tests.
ORV_ON_BOTH_ENGINES(CargaRecibo);

}  // namespace
