// The header of a new receipt: the field checks, the checks before a save, the receipt kind and the
// income concept with its accounting lines, and the header lookups. On both engines.
#include "business/ConceptoContable.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "tests/treasury/receipt/Recibos.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
namespace tab = treasury::receipt::solapa;
namespace cobranza = treasury::receipt::cobranza;
using treasury::receipt::colctacte::Cambio;
using treasury::receipt::colctacte::DH;
using treasury::receipt::colctacte::Moneda;
using treasury::receipt::colctacte::Pago;

// The caption that refusa expects on a refused field check. The refusals of a receipt kind use
// "Mensaje de Error" instead.
constexpr const char* kValidacion = "Mensaje de Validacion";
// Seven groups of five digits, 35 characters in all: 00001 00001 00002 00001 and three empty
// groups. With the level widths 1, 2, 2 and 2 set in SetUp it reads 1.01.02.01.
constexpr const char* kCuentaBanco = "00001000010000200001000000000000000";  // 1.01.02.01

// Adds to the receipt fixture the rows that the header checks read: a dollar income concept with
// four accounting lines, account 1-1 with a postal code and two groupings, and two lookups
// answered without a window. The tests open the form with abrir, drive its controls inside the
// callback and leave through ScmdSalir.
class EncabezadoRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked again
        // here before admin is used.
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_ENT_CONINGEGR = 3, PAR_CTB_CONTDCCTASCTES = 1, PAR_CTB_NIVELCODCTA "
            "= 4, "
            "PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, "
            "PAR_CTB_DIGITOSNIVEL4 = 2");
        codigoVarios();
        // TheReceiptKind depends on this 0: with it kind 1 opens just the values and totals tabs.
        imputCuentas_ = 0;
        // The income concept "IN.ALQUI", in dollars, allowed at branch 1.
        conceptoIngreso(2);
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dolares', 0)");
        // Two rates with a gap between them. An entry date of 30/11 has no rate of its own and
        // must take the 1000 of 29/11, not the later 1100.
        cambio(2, db::DateTime::date(2024, 11, 29), Value(tesoreriatest::pesos("1000")));
        cambio(2, db::DateTime::date(2024, 12, 10), Value(tesoreriatest::pesos("1100")));
        // Its lines, stored out of order: a concept on "D", a mandatory bank account on "H", a
        // 34-character account that names nothing, a concept with both sides allowed.
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 3, 12, 'ALQUILERES COBRADOS'), (1, 5, 7, 'GASTOS')");
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) VALUES (?, 'BANCO NACION', 1, 1)",
            {Value(kCuentaBanco)});
        struct Linea {
            int secuencia, grupo, concepto;
            const char* lado;
            const char* cuenta;
            int uso;
        };
        // Sequences 20, 10, 30 and 40 must come out as grid rows 2, 1, 3 and 4, so the tests find
        // the concept "ALQUILERES COBRADOS" in row 1 and the bank in row 2.
        const Linea lineas[] = {{20, 0, 0, "H", kCuentaBanco, 1},
                                {10, 3, 12, "D", nullptr, 0},
                                {30, 0, 0, "D", "0000100001000020000100000000000000", 0},
                                {40, 5, 7, nullptr, nullptr, 0}};
        // A 0 or nullptr in the table is stored as a database null, not as zero or empty text. The
        // fourth line depends on it: its null side is what leaves the column open to the user.
        for (const Linea& l : lineas)
            prueba::fila(
                *admin, "IETCOMPROBTCODIGOCTA",
                {{"CCT_TIPO", "IN"},
                 {"CCT_CODIGO", "ALQUI"},
                 {"CCT_SUCURSAL", std::int16_t{1}},
                 {"CCT_NROSECUENCIA", std::int32_t(l.secuencia)},
                 {"CCT_GRUPOCONTABLE", l.grupo ? Value(std::int16_t(l.grupo)) : Value::null()},
                 {"CCT_CODIGOCONCONTABLE", l.concepto ? Value(std::int32_t(l.concepto)) : Value::null()},
                 {"CCT_AFECTACION", l.lado ? Value(l.lado) : Value::null()},
                 {"CCT_CUENTAFISICA", l.cuenta ? Value(l.cuenta) : Value::null()},
                 {"CCT_TIPOUSO", std::int16_t(l.uso)}});
        prueba::uen(*admin, 1, "CENTRAL");
        prueba::cuenta(*admin, 1, 1, "20123456786");
        // The account points to the internal code 2, which is FUNES. Two localities share the
        // official code 2132, so the official code alone could not tell FUNES from ROLDAN.
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPOSTAL = 2 WHERE MAE_CODIGO = 1");
        for (auto [codigo, localidad, oficial] :
             {std::tuple{1, "ROSARIO", "2000"}, std::tuple{2, "FUNES", "2132"},
              std::tuple{3, "ROLDAN", "2132"}})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", std::int32_t(codigo)},
                          {"CPT_DESCRIPCION", localidad},
                          {"CPT_CODIGOOFICIAL", oficial}});
        // Account 1-1's groupings: 7 admitted by the receipt's code, 8 not.
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (7, 'Zona Norte'), (8, 'Otra')");
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 1, 7), "
            "(1, 1, 8)");
        // Account 1-1 belongs to groupings 7 and 8, but just 7 is tied to RC/CL. The grouping
        // combo of a kind 1 receipt must therefore hold one entry.
        admin->execute(
            "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (7, 'RC', 'CL')");
        s().GLO_CodigoUEN = 1;
        // Answers the postal lookup as a user who chooses nothing (selfila -1), keeping the filter
        // it was opened with. The form then reports the code as nonexistent, which
        // PostalCodeAndRate expects.
        forms::Aperturas::global().Registrar("IEMFRMAyuCodigoPostal", [this](forms::Apertura& a) {
            filtroPostal_ = a.propiedad("parcodigooficial").toText();
            ++ayudas_["IEMFRMAyuCodigoPostal"];
            a.resultado = {{"selfila", Value(std::int32_t{-1})}};
        });
        // Answers as a user who picks a row, with the same concept the test has already typed.
        // That separates choosing again from typing again.
        forms::Aperturas::global().Registrar("IEMFRMAyuConceptosSucursal", [this](forms::Apertura& a) {
            ++ayudas_["IEMFRMAyuConceptosSucursal"];
            a.resultado = {{"selfila", Value(std::int32_t{1})},
                           {"CCO_TIPO", Value("IN")},
                           {"CCO_CODIGO", Value("ALQUI")}};
        });
    }
    // The handlers capture this fixture and the registry is global, so they must be removed before
    // the fixture is destroyed. GoogleTest also runs TearDown after a skipped SetUp, when neither
    // name was registered here.
    void TearDown() override {
        forms::Aperturas::global().Quitar("IEMFRMAyuCodigoPostal");
        forms::Aperturas::global().Quitar("IEMFRMAyuConceptosSucursal");
        Recibos::TearDown();
    }
    // Leaves a control the way the user does, to a control that checks nothing.
    static void salirDe(IEMFRMRecibos& f, ui::Control& c) {
        // The control must hold the focus first, or there is no departure to run its check. The
        // focus need not end on ftxtprimerfoco, as a departure may send it elsewhere; an accepted
        // account moves it to the grouping combo.
        c.setFocus();
        f.ftxtprimerfoco.setFocus();
    }
    // Selects by item data, not by position. It does not leave the combo, so a new receipt kind is
    // applied only when salirDe follows.
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // Writes the date into the control without leaving it. The tests then either call ValidarCampo
    // directly or use salirDe to run the departure as well.
    static void fecha(IEMFRMRecibos& f, const db::DateTime& d) {
        std::string v = d.yyyymmdd();
        forms::CMAsignaControl(f, f.FmskFechaIngreso, false, "AAAAMMDD", v);
    }
    // A check expected to refuse with this message (Mensaje de Validacion).
    void refusa(IEMFRMRecibos& f, int campo, ui::Control& c, const std::string& mensaje,
                const std::string& etiqueta = "Campo") {
        // The message must be announced before the call, because it appears while ValidarCampo is
        // running. For a mandatory or invalid field the text carries the label in capitals:
        // "Beneficiario" gives "El dato BENEFICIARIO es obligatorio.", so those callers cannot
        // keep the default label.
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarCampo(campo, c, etiqueta)) << mensaje;
    }
    // Compares the whole set of tabs, so a tab open beyond those listed fails just like a missing
    // one. The tab constants count from 1 and tabEnabled from 0, hence n - 1.
    static bool abiertas(IEMFRMRecibos& f, std::initializer_list<int> tabs) {
        for (int n = 1; n <= tab::Cantidad; ++n) {
            bool esperada = false;
            for (int t : tabs) esperada = esperada || t == n;
            if (f.StabSolapas.tabEnabled(n - 1) != esperada) return false;
        }
        return true;
    }

    std::map<std::string, int> ayudas_;
    std::string filtroPostal_;
};

// The field checks, as one table each: the entry-date window of option 150, the closed current-account
// period for kinds 1 and 2, the CUIT, the manual receipt, the advance, the beneficiary of kind 4 and
// the print option of the entry mode.
TEST_P(EncabezadoRecibo, FieldChecks) {
    abrir(1, [&](IEMFRMRecibos& f) {
        const db::DateTime caja = s().GLO_FechaCaja;
        // Counts days from the cash date of the session, not from today, so the window does not
        // depend on when the test runs.
        const auto dia = [&](int dias) {
            return db::DateTime::fromSerial(caja.toSerial() + dias).dateOnly();
        };
        // Days allowed backwards for each option value; a missing, empty or unknown value falls
        // back to 7. Both edges are tried: with "2", 14 days back passes and 15 is refused.
        // Forwards the limit stays at 7 days whatever the option says.
        struct {
            const char* opcion;  // nullptr: no option row
            int atras;
        } ventanas[] = {{nullptr, 7}, {"0", 7},   {"1", 7},   {"2", 14}, {"3", 30},
                        {"4", 90},    {"5", 180}, {"6", 365}, {"", 7},   {"9", 7}};
        for (const auto& v : ventanas) {
            SCOPED_TRACE(v.opcion ? v.opcion : "(none)");
            // The option row is replaced while the form is open, so the check has to read it each
            // time and not once at opening.
            admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
            if (v.opcion) prueba::opcion(*admin, s().GLO_UenProceso, 150, v.opcion);
            fecha(f, dia(-v.atras));
            EXPECT_TRUE(f.ValidarCampo(12, f.FmskFechaIngreso, "Fecha de Ingreso"));
            fecha(f, dia(-v.atras - 1));
            refusa(f, 12, f.FmskFechaIngreso, "Fecha Invalida");
            fecha(f, dia(7));
            EXPECT_TRUE(f.ValidarCampo(12, f.FmskFechaIngreso, "Fecha de Ingreso"));
            fecha(f, dia(8));
            refusa(f, 12, f.FmskFechaIngreso, "Fecha Invalida");
        }
        // The closed current-account period refuses the current-account kinds only.
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", std::int16_t{1}}, {"PAR_CIERRECTASCTES", Value(dia(-1))}});
        // The period closes one day before the cash date and the entry is dated two days before.
        // That is still inside the 7 days left by the last option, "9", so only the closed period
        // can cause a refusal.
        fecha(f, dia(-2));
        // The kinds are selected but never left. The check must read the combo itself, and the
        // missing code of kind 2 raises no message here.
        for (long kind : {cobranza::CtaCteClientes, cobranza::CtaCteDeudoresCereal,
                          cobranza::ConceptosIngresos, cobranza::Varios}) {
            SCOPED_TRACE(kind);
            elegir(f.McboCobranzaa, kind);
            if (kind <= cobranza::CtaCteDeudoresCereal)
                refusa(f, 12, f.FmskFechaIngreso,
                       "Vencimiento corresponde a período cerrado de Cuenta Corriente");
            else
                EXPECT_TRUE(f.ValidarCampo(12, f.FmskFechaIngreso, "Fecha de Ingreso"));
        }
        f.FmskFechaIngreso.setText("");
        refusa(f, 12, f.FmskFechaIngreso, "\r\nEl dato FECHA DE INGRESO es obligatorio.", "Fecha de Ingreso");

        // One number is a digit short, the other has a wrong check digit. Weighting 2012345678 by
        // 5, 4, 3, 2, 7, 6, 5, 4, 3, 2 gives 148; 148 mod 11 is 5 and 11 - 5 is 6, so the last
        // digit must be 6 and not 0.
        for (const char* cuit : {"2012345678", "20123456780"}) {
            f.FmskCuit.setUnFmtText(cuit);
            refusa(f, 23, f.FmskCuit, "Codigo Cuit Inválido");
        }
        // An empty CUIT passes: the field is optional, and only a number that was typed is
        // checked.
        for (const char* cuit : {"20123456786", ""}) {
            f.FmskCuit.setUnFmtText(cuit);
            EXPECT_TRUE(f.ValidarCampo(23, f.FmskCuit, "Cuit")) << cuit;
        }
        // Zero in both fields means there is no manual receipt and passes. A point of sale other
        // than zero has to exist, and 4 does not.
        f.FintPuntoVentaReciboManual.setValue("0");
        f.FintNumeroReciboManual.setValue("0");
        EXPECT_TRUE(f.ValidarCampo(33, f.FintPuntoVentaReciboManual, "Punto Venta Recibo Manual"));
        EXPECT_TRUE(f.ValidarCampo(34, f.FintNumeroReciboManual, "Número Recibo Manual"));
        f.FintPuntoVentaReciboManual.setValue("4");
        refusa(f, 33, f.FintPuntoVentaReciboManual, "Punto de Venta de Recibo manual Inexistente");

        f.FdblPagoAnticipado.setValue("-1");
        refusa(f, 37, f.FdblPagoAnticipado, "Importe no puede ser Negativo");
        f.FdblPagoAnticipado.setValue("0");
        EXPECT_TRUE(f.ValidarCampo(37, f.FdblPagoAnticipado, "Cobro a Saldo"));

        // The name is left empty for all three kinds, so the kind alone decides: 1 and 3 accept it
        // and 4 demands a beneficiary.
        f.FtxtNombreCuenta.setText("");
        for (long kind : {cobranza::CtaCteClientes, cobranza::ConceptosIngresos}) {
            elegir(f.McboCobranzaa, kind);
            EXPECT_TRUE(f.ValidarCampo(16, f.FtxtNombreCuenta, "Beneficiario")) << kind;
        }
        elegir(f.McboCobranzaa, cobranza::Varios);
        refusa(f, 16, f.FtxtNombreCuenta, "\r\nEl dato BENEFICIARIO es obligatorio.", "Beneficiario");

        for (long opcion : {1L, 5L, 7L, 9L}) {
            elegir(f.McboImprime, opcion);
            EXPECT_TRUE(f.ValidarCampo(73, f.McboImprime, "Imprime")) << opcion;
        }
        elegir(f.McboImprime, 6);
        refusa(f, 73, f.McboImprime, "\r\nEl dato IMPRIME es Inválido.", "Imprime");
        f.clickControl(f.ScmdSalir);
    });
    // Mode 3 accepts the option 6 that mode 1 has just refused, so the mode has to be looked at
    // before the value.
    abrir(3, [&](IEMFRMRecibos& f) {
        elegir(f.McboImprime, 6);
        EXPECT_TRUE(f.ValidarCampo(73, f.McboImprime, "Imprime")) << "a deletion prints nothing";
        f.clickControl(f.ScmdSalir);
    });
}

// Field 72 on a receipt of account 1-1 whose kind 1 and cash desk were accepted.
TEST_P(EncabezadoRecibo, TotalsAndImputationsBeforeTheSave) {
    abrir(1, [&](IEMFRMRecibos& f) {
        salirDe(f, f.McboCobranzaa);
        ASSERT_TRUE(f.ValidarCampo(8, f.FintCaja, "Codigo de Caja"));
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1");
        const auto valido = [&] { return f.ValidarCampo(72, f.FdblTotalesGenNeto, "Total Neto"); };
        EXPECT_TRUE(valido());
        // The two sides cancel out, 100 - 100 = 0, and the receipt is still refused. Equal amounts
        // on both sides are not the same as no amounts, which passed just above.
        f.FdblCtaCteDebe.setValue("100");
        f.FdblCtaCteHaber.setValue("100");
        refusa(f, 72, f.FdblTotalesGenNeto, "Neto imputado de Cuenta Corriente a Pagar");
        f.FdblCtaCteDebe.setValue("0");
        f.FdblCtaCteHaber.setValue("0");

        // Two dollar lines of 100 pesos on either side: 33.33 against 33.32 or 33.31 dollars.
        ui::Grid& g = f.SsprCtaCte;
        // Fills two lines of account 1-1 (columns 2 and 3), one on "D" and one on "H", each paying
        // 100 pesos. The net in pesos is always 0, so the second rate alone decides the net in
        // dollars.
        const auto lineas = [&](const char* segundoCambio) {
            g.setMaxRows(2);
            const char* cambios[] = {"3", segundoCambio};
            const char* lados[] = {"D", "H"};
            for (int r = 1; r <= 2; ++r) {
                g.setValue(r, 2, "1");
                g.setValue(r, 3, "1");
                g.setValue(r, Moneda, "2");
                g.setValue(r, Cambio, cambios[r - 1]);
                g.setValue(r, DH, lados[r - 1]);
                g.setValue(r, 20, "1000");
                g.setValue(r, Pago, "100");
            }
        };
        // 100 / 3 = 33.33 and 100 / 3.001 = 33.32, a difference of 0.01 that is taken as rounding.
        // With 3.002 the quotient is 33.31, and 0.02 is already a crossed sign.
        lineas("3.001");
        EXPECT_TRUE(valido()) << "0.01 in the currency against 0 in pesos";
        // The check also writes to the grid: the debt of 1000 in column 20 times the rate 3 leaves
        // 3000 in column 24.
        EXPECT_EQ(g.value(1, 24), "3000") << "the debt restated in pesos";
        lineas("3.002");
        const std::string cruzado =
            "Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.\r\nDebe cargar un Pago por "
            "un lado y "
            "un Recibo por otro.";
        refusa(f, 72, f.FdblTotalesGenNeto, cruzado);
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 3");
        // The session keeps its own copy of the parameters, so the update has no effect until they
        // are loaded again. The lines still carry the 3.002 refused above.
        treasury::IECargarParametros(s());
        EXPECT_TRUE(valido()) << "no amounts are summed from 3 on";
        // The second line now belongs to account 1-2 and the first to 1-1. Mixed accounts are
        // refused even at 3, where the amounts are no longer summed.
        g.setValue(2, 3, "2");
        refusa(f, 72, f.FdblTotalesGenNeto, "Imputaciones a Múltiples Orvanel");
        // Without these lines the mixed accounts cannot hide the result of the value checks that
        // follow.
        g.setMaxRows(0);

        // A deposit dated in the next month; with an origin it is not the receipt's.
        ui::Grid& v = f.SsprValores;
        v.setMaxRows(1);
        v.setValue(1, 1, "3");
        v.setValue(1, 10, "02/01/2025");
        refusa(f, 72, f.FdblTotalesGenNeto, "La Fecha de Emisión de un Valor de Ingreso afecta otro mes");
        // Only the origin changes and the date stays in the other month, so it is the origin that
        // exempts the value.
        v.setValue(1, 13, "5");
        EXPECT_TRUE(valido());
        f.FdblTotalesGenNeto.setValue("10");
        refusa(f, 72, f.FdblTotalesGenNeto, "El Total Neto debe ser cero");
        f.clickControl(f.ScmdSalir);
    });
}

// The first departure applies kind 1; a refused kind keeps the accepted one whole; each kind's tabs.
TEST_P(EncabezadoRecibo, TheReceiptKind) {
    abrir(1, [&](IEMFRMRecibos& f) {
        // Nothing is selected first: a new receipt already shows kind 1, but its code, document
        // and tabs are set only on leaving the combo.
        salirDe(f, f.McboCobranzaa);
        EXPECT_EQ(f.CobranzaAnterior, cobranza::CtaCteClientes);
        EXPECT_EQ(f.TipoComprobante + f.CodigoComprobante, "RCCL");
        EXPECT_EQ(f.DocContable, "RECIB");
        EXPECT_TRUE(abiertas(f, {tab::Valores, tab::Totales})) << "imput_cuentas 0";
        EXPECT_EQ(itemData(f.McboImprime), 2) << "TCC_IMPRIME null keeps Recibo Completo";
        EXPECT_TRUE(f.FintUenCuenta.enabled());
        EXPECT_FALSE(f.FmskConcepto.enabled());

        // "DC" is missing: the combo shows kind 1 again with its code, document and tabs.
        elegir(f.McboCobranzaa, cobranza::CtaCteDeudoresCereal);
        host().expectMessage(ui::MsgIcon::Critical, "Codigo de Comprobante Inexistente: DC",
                             ui::MsgResult::OK, "Mensaje de Error");
        salirDe(f, f.McboCobranzaa);
        EXPECT_EQ(itemData(f.McboCobranzaa), cobranza::CtaCteClientes);
        EXPECT_EQ(f.CodigoComprobante, "CL");
        EXPECT_EQ(f.DocContable, "RECIB");
        // The record read for the accepted kind must survive too. A search for "DC" that finds
        // nothing may not leave it empty while the combo shows kind 1.
        EXPECT_EQ(data::CampoSiHay(&f.PR_CodComprobante, "TCC_CODIGO").toText(), "CL");
        EXPECT_TRUE(data::TieneFila(&f.PR_DocContable));
        EXPECT_TRUE(abiertas(f, {tab::Valores, tab::Totales}));
        salirDe(f, f.McboCobranzaa);  // the accepted kind again: nothing happens

        elegir(f.McboCobranzaa, cobranza::Varios);
        salirDe(f, f.McboCobranzaa);
        EXPECT_EQ(f.CodigoComprobante, "VA");
        // Unlike kind 1, this kind opens the accounting tab as well, and its TCC_IMPRIME "N" moves
        // the print option from 2 to 1.
        EXPECT_TRUE(abiertas(f, {tab::DCContabilidad, tab::Valores, tab::Totales}));
        EXPECT_EQ(itemData(f.McboImprime), 1) << "TCC_IMPRIME N";
        EXPECT_EQ(itemData(f.McboIva), 2);
        EXPECT_TRUE(f.FtxtNombreCuenta.enabled());

        elegir(f.McboCobranzaa, cobranza::ConceptosIngresos);
        salirDe(f, f.McboCobranzaa);
        // Before a concept is chosen the receipt is in currency 1 at rate 1, and that rate cannot
        // be edited. A dollar concept unlocks it, as the concept test shows.
        EXPECT_EQ(f.FintMoneda.value(), "1");
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1"));
        EXPECT_FALSE(f.FdblCambio.enabled());
        EXPECT_TRUE(f.FmskConcepto.enabled());
        f.clickControl(f.ScmdSalir);
    });
}

TEST_P(EncabezadoRecibo, AMissingCodeOnTheFirstDepartureLeavesNoKind) {
    // The row goes before the form opens, so no accepted kind exists to return to. The combo is
    // left without a selection and CobranzaAnterior at 0.
    admin->execute("DELETE FROM IETCOMPROBTCODIGO WHERE TCC_CODIGO = 'CL'");
    abrir(1, [&](IEMFRMRecibos& f) {
        host().expectMessage(ui::MsgIcon::Critical, "Codigo de Comprobante Inexistente: CL",
                             ui::MsgResult::OK, "Mensaje de Error");
        salirDe(f, f.McboCobranzaa);
        EXPECT_EQ(f.McboCobranzaa.listIndex(), -1);
        EXPECT_EQ(f.CobranzaAnterior, 0);
        f.clickControl(f.ScmdSalir);
    });
}

// The income concept: its currency and rate at the entry date, its lines in sequence order; typed
// again it keeps the lines, chosen again in the lookup it reloads them.
TEST_P(EncabezadoRecibo, TheIncomeConceptAndItsLines) {
    abrir(1, [&](IEMFRMRecibos& f) {
        elegir(f.McboCobranzaa, cobranza::ConceptosIngresos);
        salirDe(f, f.McboCobranzaa);
        // The date has to be set before the concept is left, because that departure looks up the
        // rate for it.
        fecha(f, db::DateTime::date(2024, 11, 30));
        f.FmskConcepto.setFocus();
        // The type and the code typed together: "IN" followed by "ALQUI".
        f.FmskConcepto.setUnFmtText("INALQUI");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.FtxtNombreConcepto.text(), "Alquileres");
        EXPECT_EQ(f.FintMoneda.value(), "2");
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1000"))
            << "the rate on 29/11";
        EXPECT_TRUE(f.FdblCambio.enabled());
        EXPECT_EQ(f.StabSolapas.tab() + 1, tab::DCContabilidad);

        const ui::Grid& g = f.SsprDCContabilidad;
        // The line with the unusable account still takes row 3. It is left blank rather than
        // dropped, so the fourth line stays in row 4.
        ASSERT_EQ(g.maxRows(), 4);
        EXPECT_EQ(g.value(1, 1),
                  business::CodigoConceptoContable(Value(std::int32_t{3}), Value(std::int32_t{12})));
        EXPECT_EQ(g.value(1, 7), "ALQUILERES COBRADOS");
        EXPECT_EQ(g.value(2, 4), "1010201") << "1.01.02.01 without dots";
        EXPECT_EQ(g.value(2, 7), "BANCO NACION");
        // The "O" comes from CCT_TIPOUSO 1. The concept in row 1 has 0 there and shows nothing.
        EXPECT_EQ(g.value(2, 9), "O");
        EXPECT_EQ(g.value(1, 9), "");
        EXPECT_EQ(g.value(3, 1) + g.value(3, 4) + g.value(3, 22), "") << "a 34-character account is ignored";
        // Row 3 is left out because it was loaded blank. The others start at amount 0 with the
        // concept and the account locked.
        for (int fila : {1, 2, 4}) {
            SCOPED_TRACE(fila);
            EXPECT_EQ(g.value(fila, 22), "A");
            EXPECT_EQ(db::Currency::parse(g.value(fila, 21)), db::Currency::parse("0"));
            EXPECT_TRUE(g.locked(fila, 1));
            EXPECT_TRUE(g.locked(fila, 4));
        }
        EXPECT_EQ(g.value(1, 17), "D");
        EXPECT_TRUE(g.locked(1, 17));
        EXPECT_EQ(g.value(4, 17), "");
        EXPECT_FALSE(g.locked(4, 17)) << "a line without side leaves it to the user";

        // An amount typed by the user, which any reload would set back to 0.
        f.SsprDCContabilidad.setValue(1, 21, "500");
        salirDe(f, f.FmskConcepto);
        EXPECT_EQ(g.value(1, 21), "500") << "the same concept typed again keeps the lines";
        f.clickControl(f.ScmdAyuConcepto);
        EXPECT_EQ(ayudas_["IEMFRMAyuConceptosSucursal"], 1);
        EXPECT_EQ(db::Currency::parse(g.value(1, 21)), db::Currency::parse("0")) << "chosen again, reloaded";
        f.clickControl(f.ScmdSalir);
    });
}

// The account, the postal code, the rate and the account restriction.
TEST_P(EncabezadoRecibo, HeaderLookups) {
    abrir(1, [&](IEMFRMRecibos& f) {
        salirDe(f, f.McboCobranzaa);
        f.FintUenCuenta.setFocus();
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setFocus();
        f.FintCodigoCuenta.setValue("1");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Cuenta 1");
        EXPECT_EQ(f.FtxtCodigoPostal.text(), "2132");
        EXPECT_EQ(f.FtxtLocalidad.text(), "FUNES");
        // Leaving the account was meant to end on ftxtprimerfoco, but the accepted account sends
        // the focus on to the grouping.
        EXPECT_EQ(f.activeControl(), &f.McboAgrupacion);
        ASSERT_EQ(f.McboAgrupacion.listCount(), 1) << "only the grouping the code admits";
        EXPECT_EQ(itemData(f.McboAgrupacion), 7);
        // The code is padded to four characters, and the description is put in capitals and filled
        // with blanks.
        EXPECT_EQ(f.McboAgrupacion.text(), "7   - ZONA NORTE                    ");
        // Unchanged: no reload, but on to the grouping.
        f.FtxtNombreCuenta.setText("a mano");
        // The name typed by hand is the marker: a reload would bring back "Cuenta 1".
        f.FintUenCuenta.setFocus();
        f.FintCodigoCuenta.setFocus();
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "a mano");
        EXPECT_EQ(f.activeControl(), &f.McboAgrupacion);

        // A restricted account is refused, also when the restrictions cannot be read.
        admin->execute(
            "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
            "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', "
            "'1', '1', '1', 'T', 'E')");
        refusa(f, 14, f.FintCodigoCuenta, "Acceso Denegado por Módulo de Seguridad");
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        EXPECT_TRUE(f.ValidarCampo(14, f.FintCodigoCuenta, "Codigo de Cuenta"));
        // With the table gone the restrictions cannot be read, and the check must then refuse
        // rather than let the account through. It comes last because the table is not restored
        // within the test.
        admin->execute("DROP TABLE SEG_USUARIOSRESTRICCIONES");
        refusa(f, 14, f.FintCodigoCuenta, "Acceso Denegado por Módulo de Seguridad");
        f.clickControl(f.ScmdSalir);
    });
}

TEST_P(EncabezadoRecibo, PostalCodeAndRate) {
    abrir(1, [&](IEMFRMRecibos& f) {
        elegir(f.McboCobranzaa, cobranza::Varios);
        salirDe(f, f.McboCobranzaa);
        // Shared by two localities: the lookup, filtered by it.
        f.FtxtCodigoPostal.setFocus();
        f.FtxtCodigoPostal.setText("2132");
        // The message comes from the lookup closing without a choice, not from an unknown code:
        // 2132 has two rows.
        host().expectMessage("Codigo Postal Inexistente", ui::MsgResult::OK, kValidacion);
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(ayudas_["IEMFRMAyuCodigoPostal"], 1);
        EXPECT_EQ(filtroPostal_, "2132");
        f.FtxtCodigoPostal.setText("2000");
        salirDe(f, f.FtxtCodigoPostal);
        EXPECT_EQ(f.FtxtLocalidad.text(), "ROSARIO");
        // The form keeps the internal code 1 of ROSARIO, not the official "2000" that was typed.
        EXPECT_EQ(f.CodigoPostal, 1);

        // A dollar receipt: a new date updates the rate only; a new rate restates the dollar values.
        f.FintMoneda.setFocus();
        f.FintMoneda.setValue("2");
        f.ftxtprimerfoco.setFocus();
        ui::Grid& v = f.SsprValores;
        v.setMaxRows(2);
        const char* monedas[] = {"2", "1"};
        // Both rows start as 10 units at rate 7, which is 70 (columns 22, 23 and 25). They differ
        // only in the currency of column 21: dollars in the first, pesos in the second.
        for (int r = 1; r <= 2; ++r) {
            v.setValue(r, 1, "1");
            v.setValue(r, 21, monedas[r - 1]);
            v.setValue(r, 22, "10");
            v.setValue(r, 23, "7");
            v.setValue(r, 25, "70");
        }
        fecha(f, db::DateTime::date(2024, 11, 29));
        salirDe(f, f.FmskFechaIngreso);
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1000"));
        EXPECT_EQ(v.value(1, 25), "70") << "the values wait for the rate";
        f.FdblCambio.setFocus();
        // Leaving the rate rewrites the dollar row, 10 x 1050.5 = 10505, and the total becomes
        // 10505 + 70 = 10575.
        f.FdblCambio.setValue("1050.5");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(db::Currency::parse(v.value(1, 23)), db::Currency::parse("1050.5"));
        EXPECT_EQ(db::Currency::parse(v.value(1, 25)), db::Currency::parse("10505"));
        EXPECT_EQ(v.value(2, 25), "70") << "a peso value keeps its amount";
        EXPECT_EQ(db::Currency::parse(f.FdblValoresTotal.value()), db::Currency::parse("10575"));
        f.clickControl(f.ScmdSalir);
    });
}

// An account with recipients for the general contact prints "Mail a Demanda", whatever was chosen;
// without mail sending, or without an account, nothing changes.
TEST_P(EncabezadoRecibo, AnAccountWithRecipientsIsMailedOnDemand) {
    std::vector<std::string> pedidos;
    documents::ServicioEmailCuenta correo;
    // Reports recipients for whatever account is asked and notes each request, so the test can
    // also see when no request was made.
    correo.CargarDestinatariosEmail = [&](data::Session&, std::int16_t uen, std::int32_t cuenta,
                                          const std::string& tipo, const std::string& id, std::string&) {
        pedidos.push_back(std::to_string(uen) + "-" + std::to_string(cuenta) + " " + tipo + " " + id);
        return true;
    };
    correo.EnviarEmailCuenta = [](data::Session&, const documents::EnvioEmailCuenta&) { return true; };
    documents::ServicioEmailSustituto sustituto(correo);
    abrir(1, [&](IEMFRMRecibos& f) {
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1");
        // With mail sending off the print option must stay at the 2 it opened with, although the
        // account would have recipients.
        s().GLO_EnvioEmail = "N";
        f.VerificarEmailCuenta();
        EXPECT_EQ(itemData(f.McboImprime), 2);
        s().GLO_EnvioEmail = "S";
        f.VerificarEmailCuenta();
        EXPECT_EQ(itemData(f.McboImprime), 9);
        f.FintCodigoCuenta.setValue("0");
        // Option 3 is neither the opening value nor the mail one, so a change made for account 0
        // would show.
        elegir(f.McboImprime, 3);
        f.VerificarEmailCuenta();
        EXPECT_EQ(itemData(f.McboImprime), 3) << "no account, no mail";
        f.clickControl(f.ScmdSalir);
    });
    // One request for three calls: with mail off or without an account the recipients are not even
    // looked up.
    EXPECT_EQ(pedidos, std::vector<std::string>{"1-1 F GENERAL"});
}

// The TEST_P bodies run only once the suite is instantiated; this line does it for both engines.
ORV_ON_BOTH_ENGINES(EncabezadoRecibo);

}  // namespace
