// The header of a new payment order: the payee kind, the field checks, the whole-order checks before a
// save and a deletion, the header fields with their lookups and the egress concept with its lines. On
// both engines.
#include "documents/ServicioEmailCuenta.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "platform/ui/TestHost.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <map>
#include <string>

namespace {

using namespace ordenespagotest;
namespace tab = treasury::payment_order::solapa;
namespace pagoa = treasury::payment_order::pagoa;
namespace colctacte = treasury::payment_order::colctacte;

// Two captions that differ only in the accent. The refusals that concern requests (manual and Pop
// rows together, a deletion of an order that a request holds) expect the accented one, while
// refusa defaults to the plain one, so the two can't be merged into one constant.
constexpr const char* kValidacion = "Mensaje de Validacion";
constexpr const char* kAcento = "Mensaje de Validación";
// 35 characters: five groups of five digits, one per account level, then ten zeros. With the five
// one-digit levels set in SetUp the groups 00005 00001 00001 00008 00001 shrink to 51181, the text
// that the ledger grid is expected to show.
constexpr const char* kHonorarios = "00005000010000100008000010000000000";  // 5.1.1.8.1

class EncabezadoOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to look
        // for it before it starts to write rows.
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_ENT_CONINGEGR = 7, PAR_CTB_CONTDCCTASCTES = 1, PAR_CTB_NIVELCODCTA "
            "= 5, "
            "PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = 1, PAR_CTB_DIGITOSNIVEL3 = 1, "
            "PAR_CTB_DIGITOSNIVEL4 = 1, PAR_CTB_DIGITOSNIVEL5 = 1");
        // Has to follow the update, so that the session works with the five one-digit levels that
        // turn kHonorarios into 51181.
        treasury::IECargarParametros(s());
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dolares', 0)");
        // "AC" in dollars that prints nothing, "TR" whose operator row names its own document, "VA";
        // "PT" is missing.
        struct Codigo {
            const char* codigo;
            const char* imprime;
            std::int16_t moneda;
        };
        // The print flag decides the option proposed on a change of kind: "N" ends as option 1,
        // while "S" and "X" both end as 2, so a letter other than "N" counts as printing.
        // ThePayeeKind compares these values.
        for (const Codigo& c : {Codigo{"AC", "N", 2}, Codigo{"TR", "S", 1}, Codigo{"VA", "X", 1}})
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "OP"},
                          {"TCC_CODIGO", c.codigo},
                          {"TCC_DENOMINACION", c.codigo},
                          {"TCC_DOCCONTABLE", "ORDPA"},
                          {"TCC_IMPRIME", c.imprime},
                          {"TCC_MONEDA", c.moneda}});
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION) VALUES (1, "
            "'OPERA', "
            "'Del operador'), (1, 'SUCUR', 'De la sucursal')");
        // "TR" now has three candidate documents: ORDPA on the code, SUCUR on the branch row and
        // OPERA on the operator row below. The test expects OPERA, so the operator's row must win
        // over the other two; without this branch row that order would only be half tested.
        prueba::fila(*admin, "IETCOMPROBTCODIGOSUC",
                     {{"CCO_TIPO", "OP"},
                      {"CCO_CODIGO", "TR"},
                      {"CCO_SUCURSAL", std::int16_t{1}},
                      {"CCO_DOCCONTABLE", "SUCUR"}});
        prueba::fila(*admin, "IEOPERCODCOMP",
                     {{"OCP_SUCURSAL", std::int16_t{1}},
                      {"OCP_GRUPO", std::int16_t{2}},
                      {"OCP_OPERADOR", std::int16_t{5}},
                      {"OCP_TIPOCOMPROBANTE", "OP"},
                      {"OCP_CODIGOCOMPROBANTE", "TR"},
                      {"OCP_DOCCONTABLE", "OPERA"}});
        // Two rates on purpose: a lookup for 30/11 or 1/12 must give 1000, the latest one not
        // after the date. The 1100 of 10/12 is there to be passed over; a search that took the
        // newest row regardless of date would return it.
        cambio(2, db::DateTime::date(2024, 11, 29), Value(tesoreriatest::pesos("1000")));
        cambio(2, db::DateTime::date(2024, 12, 10), Value(tesoreriatest::pesos("1100")));
        // The egress concept "CE.HON" of branch 1 with its lines: a concept of group 1 code 25 on "D", the
        // fees account mandatory, a 34-character account that names nothing.
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('CE', 'Egresos', "
            "7)");
        // The concept carries currency 2, which is how choosing it changes the order's currency
        // and rate. Its branch row below names no document, so ORDPA from this row is the one that
        // applies.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "CE"},
                      {"TCC_CODIGO", "HON"},
                      {"TCC_DENOMINACION", "Honorarios"},
                      {"TCC_TIPOENTIDAD", std::int16_t{7}},
                      {"TCC_CLASEMOV", std::int16_t{18}},
                      {"TCC_MONEDA", std::int16_t{2}},
                      {"TCC_DOCCONTABLE", "ORDPA"}});
        prueba::fila(*admin, "IETCOMPROBTCODIGOSUC",
                     {{"CCO_TIPO", "CE"}, {"CCO_CODIGO", "HON"}, {"CCO_SUCURSAL", std::int16_t{1}}});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 1, 25, 'HONORARIOS')");
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) "
            "VALUES (?, 'HONORARIOS PROFESIONALES', 1, 1)",
            {Value(kHonorarios)});
        // Zero and nullptr mean "no value" here: the insert turns them into database nulls, so
        // that a line can give a concept without an account or an account without a concept.
        struct Linea {
            int secuencia, grupo, concepto;
            const char* lado;
            const char* cuenta;
            int uso;
        };
        for (const Linea& l : {Linea{10, 1, 25, "D", nullptr, 0}, Linea{20, 0, 0, nullptr, kHonorarios, 1},
                               Linea{30, 0, 0, "H", "0000500001000010000800001000000000", 0}})
            prueba::fila(
                *admin, "IETCOMPROBTCODIGOCTA",
                {{"CCT_TIPO", "CE"},
                 {"CCT_CODIGO", "HON"},
                 {"CCT_SUCURSAL", std::int16_t{1}},
                 {"CCT_NROSECUENCIA", std::int32_t(l.secuencia)},
                 {"CCT_GRUPOCONTABLE", l.grupo ? Value(std::int16_t(l.grupo)) : Value::null()},
                 {"CCT_CODIGOCONCONTABLE", l.concepto ? Value(std::int32_t(l.concepto)) : Value::null()},
                 {"CCT_AFECTACION", l.lado ? Value(l.lado) : Value::null()},
                 {"CCT_CUENTAFISICA", l.cuenta ? Value(l.cuenta) : Value::null()},
                 {"CCT_TIPOUSO", std::int16_t(l.uso)}});
        // The supplier 1-1004 with its address, postal code, IVA, CUIT and grouping 7, which "PR" admits.
        prueba::uen(*admin, 1, "CENTRAL");
        // An update, so it counts on the base fixture having inserted account 1004. Postal code 2
        // is the internal code, which resolves to FUNES and not to the official 2132 that it
        // shares with ROLDAN.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'Av. Pellegrini', MAE_NUMERO = 840, MAE_CODIGOPOSTAL = 2, "
            "MAE_SITUACIONIVA = 1, MAE_DNICUIT = '30711223343' WHERE MAE_CODIGO = 1004");
        // 2000 belongs to one town and 2132 to two. The first can be resolved from the typed text
        // alone, the second is ambiguous and has to go through the lookup.
        for (auto [codigo, localidad, oficial] :
             {std::tuple{1, "ROSARIO", "2000"}, std::tuple{2, "FUNES", "2132"},
              std::tuple{3, "ROLDAN", "2132"}})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", std::int32_t(codigo)},
                          {"CPT_DESCRIPCION", localidad},
                          {"CPT_CODIGOOFICIAL", oficial}});
        admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (7, 'Fletes')");
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 1004, "
            "7)");
        admin->execute(
            "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (7, 'OP', 'PR')");
        for (const char* nombre : {"IEMFRMAyuCodigoPostal", "IEMFRMAyuConceptosSucursal", "MFRMAyuCajas",
                                   "MFRMAyuMonedas", "MFRMGrillaMaestroCuentas"})
            forms::Aperturas::global().Registrar(nombre, [this, nombre](forms::Apertura& a) {
                ++ayudas_[nombre];
                // Overwritten by each opening of whichever lookup, so it tells only about the last
                // one; a lookup opened without this property leaves it empty.
                filtro_ =
                    a.propiedad("parcodigooficial").isNull() ? "" : a.propiedad("parcodigooficial").toText();
                // A selfila of -1 plays the user who cancels. That is the default, so a test
                // prepares a row only for the lookups where something is to be chosen, and the row
                // stays in force for later openings in the same test.
                a.resultado = eleccion_.count(nombre)
                                  ? eleccion_[nombre]
                                  : documents::FilaAyuda{{"selfila", Value(std::int32_t{-1})}};
            });
    }
    // The names go before the base class tears down, so that no lookup can reach the fixture's
    // maps from then on.
    void TearDown() override {
        for (const char* nombre : {"IEMFRMAyuCodigoPostal", "IEMFRMAyuConceptosSucursal", "MFRMAyuCajas",
                                   "MFRMAyuMonedas", "MFRMGrillaMaestroCuentas"})
            forms::Aperturas::global().Quitar(nombre);
        OrdenesPago::TearDown();
    }
    // Leaves a control the way the user does, to a control that checks nothing.
    static void salirDe(IEMFRMOrdenesPago& f, ui::Control& c) {
        // The first call makes c the active control even if it was not, because the form reacts to
        // the focus leaving it. A value set with setValue alone would stay unchecked.
        c.setFocus();
        f.ftxtprimerfoco.setFocus();
    }
    // Selects by item data, not by position, and doesn't move the focus. A new payee kind is
    // therefore only proposed until salirDe leaves the combo, while the checks in FieldChecks
    // already go by the selection.
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // Fills the date mask from year-month-day text, so the tests don't depend on how the mask
    // shows a date. The focus stays where it is, so the entry-date check runs only when a test
    // calls it.
    static void fecha(IEMFRMOrdenesPago& f, const db::DateTime& d) {
        std::string v = d.yyyymmdd();
        forms::CMAsignaControl(f, f.FmskFechaIngreso, false, "AAAAMMDD", v);
    }
    // A check expected to refuse with this message.
    void refusa(IEMFRMOrdenesPago& f, int campo, ui::Control& c, const std::string& mensaje,
                const char* titulo = kValidacion) {
        // Announced before the check, because the message box opens inside ValidarCampo and needs
        // its answer ready by then. The field number and the control have to belong together,
        // since the number selects the check.
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, titulo);
        EXPECT_FALSE(f.ValidarCampo(campo, c, "Campo")) << mensaje;
    }
    // Compares the full set of tabs: one that is open without being listed fails just like a
    // listed one that is closed. The tab constants count from 1 and the control from 0, hence the
    // n - 1.
    static bool abiertas(IEMFRMOrdenesPago& f, std::initializer_list<int> tabs) {
        for (int n = 1; n <= tab::Cantidad; ++n) {
            bool esperada = false;
            for (int t : tabs) esperada = esperada || t == n;
            if (f.StabSolapas.tabEnabled(n - 1) != esperada) return false;
        }
        return true;
    }
    // Kind 1 to the supplier 1-1004, whose header then passes every field check but the totals'.
    static void cabecera(IEMFRMOrdenesPago& f) {
        // Leaving the combo with its initial selection puts kind 1 into effect before the rest is
        // filled in.
        salirDe(f, f.McboPagoa);
        ASSERT_TRUE(f.ValidarCampo(8, f.FintCaja, "Codigo de Caja"));
        // Set without leaving the fields, so the account doesn't bring its payee data or its
        // groupings. A test that needs those has to ask for them itself.
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FtxtReferencia.setText("Pago de fletes");
        f.FdblTotalesGenNeto.setValue("0");
        // Negative because check 48 demands a values total below zero, just as the net above is 0
        // because check 75 accepts nothing else.
        f.FdblValoresTotal.setValue("-100");
    }

    // Openings per lookup name. Reading a name that was not opened creates it with 0, so a test
    // can compare with 0 directly.
    std::map<std::string, int> ayudas_;
    // The row that a lookup returns as the user's choice, keyed by the lookup's name; a name that
    // is absent means cancelled.
    std::map<std::string, documents::FilaAyuda> eleccion_;
    std::string filtro_;
};

ORV_ON_BOTH_ENGINES(EncabezadoOrdenPago);

// The payee kinds as one table: the codes, the document, the tabs with every mask 0, the print default
// and the currency; the kind in effect chosen again changes nothing; a mask of 5; a missing code.
TEST_P(EncabezadoOrdenPago, ThePayeeKind) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        // The initializer_list member only points at its array, which lives as long as casos
        // because the table is brace-initialised in place. Moving these rows into a vector would
        // leave the lists pointing at arrays already gone.
        struct Caso {
            long pago;
            const char* codigo;
            const char* documento;
            std::initializer_list<int> solapas;
            long imprime;
            const char* moneda;
            const char* cambio;
        };
        // The cases run in one form and in this order, so each also starts from what the previous
        // kind left. "TR" follows the dollar case and must bring currency 1 and rate 1 back. The
        // fourth row has no document because for that kind it comes with the egress concept.
        const Caso casos[] = {
            {pagoa::CtaCteProveedores,
             "PR",
             "ORDPA",
             {tab::Retenciones, tab::Valores, tab::Totales},
             2,
             "1",
             "1"},
            // A foreign code with an empty date: the latest rate on or before the session's date (1/12).
            {pagoa::CtaCteAcreedoresCereal,
             "AC",
             "ORDPA",
             {tab::Retenciones, tab::Valores, tab::Totales},
             1,
             "2",
             "1000"},
            {pagoa::CtaCteTransportistas,
             "TR",
             "OPERA",
             {tab::Retenciones, tab::Valores, tab::Totales},
             2,
             "1",
             "1"},
            {pagoa::ConceptosEgresos, "TR", "", {tab::Retenciones, tab::Valores, tab::Totales}, 2, "1", "1"},
            {pagoa::Varios,
             "VA",
             "ORDPA",
             {tab::Varios, tab::DCContabilidad, tab::Retenciones, tab::Valores, tab::Totales},
             2,
             "1",
             "1"},
        };
        f.FmskFechaIngreso.setText("");
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.pago);
            elegir(f.McboPagoa, c.pago);
            salirDe(f, f.McboPagoa);
            // PagoAActual is the kind in effect, as opposed to the one selected in the combo; the
            // two differ from the selection until the combo is left, and again if the change is
            // refused.
            EXPECT_EQ(f.PagoAActual, c.pago);
            EXPECT_EQ(f.TipoComprobante + f.CodigoComprobante, std::string("OP") + c.codigo);
            EXPECT_EQ(f.DocContable, c.documento);
            EXPECT_TRUE(abiertas(f, c.solapas));
            EXPECT_EQ(itemData(f.McboImprime), c.imprime);
            EXPECT_EQ(f.FintMoneda.value(), c.moneda);
            // Compared as amounts, because the control may write the same rate with other decimals
            // than the table does.
            EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse(c.cambio));
            // These tests rely on the order of the kind constants: the current-account kinds come
            // up to CtaCtePrestadores and take an account, the later ones take free payee data.
            EXPECT_EQ(f.FintUenCuenta.enabled(), c.pago <= pagoa::CtaCtePrestadores);
            EXPECT_EQ(f.FtxtNombreCuenta.enabled(), c.pago > pagoa::CtaCtePrestadores);
            EXPECT_EQ(f.FmskConcepto.enabled(), c.pago == pagoa::ConceptosEgresos);
        }
        EXPECT_EQ(itemData(f.McboIva), 2) << "free payee data start as IVA 2";
        f.FtxtNombreCuenta.setText("Juan Pérez");
        salirDe(f, f.McboPagoa);
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Juan Pérez")
            << "the kind in effect chosen again clears nothing";

        // "PT" is missing: the kind in effect comes back with its codes, document and tabs.
        elegir(f.McboPagoa, pagoa::CtaCtePrestadores);
        host().expectMessage(ui::MsgIcon::Critical, "Codigo de Comprobante Inexistente: PT",
                             ui::MsgResult::OK, "Mensaje de Error");
        salirDe(f, f.McboPagoa);
        EXPECT_EQ(itemData(f.McboPagoa), pagoa::Varios);
        EXPECT_EQ(f.PagoAActual, pagoa::Varios);
        EXPECT_EQ(f.CodigoComprobante, "VA");
        // The rows read for the code and the document must come back as well as the strings;
        // otherwise the form would show "VA" while working from the rows of the refused kind.
        EXPECT_EQ(data::CampoSiHay(&f.PR_Mae_CodComprobante, "TCC_CODIGO").toText(), "VA");
        EXPECT_TRUE(data::TieneFila(&f.PR_Mae_DocContable));
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Juan Pérez");

        // A mask of 5 opens the current account and the ledger lines, not the D/C lines.
        f.imput_cuentas = 5;
        elegir(f.McboPagoa, pagoa::CtaCteProveedores);
        salirDe(f, f.McboPagoa);
        EXPECT_TRUE(
            abiertas(f, {tab::CtaCte, tab::DCContabilidad, tab::Retenciones, tab::Valores, tab::Totales}));
        // 9 is 8 + 1, so its lowest bit is set and a plain bit test would open a tab. Expecting
        // none shows that the whole mask is discarded when it is out of range. The kind has to
        // differ from the one in effect, since choosing that one again recalculates nothing.
        f.imput_cuentas = 9;
        elegir(f.McboPagoa, pagoa::CtaCteTransportistas);
        salirDe(f, f.McboPagoa);
        EXPECT_TRUE(abiertas(f, {tab::Retenciones, tab::Valores, tab::Totales}))
            << "a mask above 7 opens none";
        f.clickControl(f.SCMDSalir);
    });
    // No rate at all for the dollar: 1.
    admin->execute("DELETE FROM IECAMBIOSDIARIOS");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.FmskFechaIngreso.setText("");
        elegir(f.McboPagoa, pagoa::CtaCteAcreedoresCereal);
        salirDe(f, f.McboPagoa);
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1"));
        // The fallback rate of 1 stays editable because the currency is foreign; for the local
        // currency the same 1 is shown disabled.
        EXPECT_TRUE(f.FdblCambio.enabled());
        f.clickControl(f.SCMDSalir);
    });
}

// The field checks as one table: the entry-date window, the closed period of the current-account
// kinds, the payee data of kind 6, the CUIT, the postal code, the print option of the entry mode.
TEST_P(EncabezadoOrdenPago, FieldChecks) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        const db::DateTime caja = s().GLO_FechaCaja;
        // Days relative to the cash date, without the time of day, so the limits below fall on
        // exact days.
        const auto dia = [&](int dias) {
            return db::DateTime::fromSerial(caja.toSerial() + dias).dateOnly();
        };
        // Option 150 sets how many days back an entry date may go: "3" gives 30 and "6" gives 365.
        // With no option, or with one that has no window of its own such as "9", it is 7. The
        // forward limit is 7 days in each case.
        struct {
            const char* opcion;
            int atras;
        } ventanas[] = {{nullptr, 7}, {"3", 30}, {"6", 365}, {"9", 7}};
        for (const auto& v : ventanas) {
            SCOPED_TRACE(v.opcion ? v.opcion : "(none)");
            // The form stays open while the option changes, so the check has to read it each time
            // it runs; a value kept from the opening would fail from the second round on.
            admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
            if (v.opcion) prueba::opcion(*admin, s().GLO_UenProceso, 150, v.opcion);
            // Both edges are tried from either side. With 30 days, 30 back passes and 31 back is
            // refused, while 7 ahead passes and 8 ahead is refused.
            fecha(f, dia(-v.atras));
            EXPECT_TRUE(f.ValidarCampo(12, f.FmskFechaIngreso, "Fecha de Ingreso"));
            fecha(f, dia(-v.atras - 1));
            refusa(f, 12, f.FmskFechaIngreso, "Fecha Invalida");
            fecha(f, dia(7));
            EXPECT_TRUE(f.ValidarCampo(12, f.FmskFechaIngreso, "Fecha de Ingreso"));
            fecha(f, dia(8));
            refusa(f, 12, f.FmskFechaIngreso, "Fecha Invalida");
        }
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", std::int16_t{1}}, {"PAR_CIERRECTASCTES", Value(dia(-1))}});
        // Two days back is inside the 7-day window left by the last round but before the closing
        // date, which is one day back. So only the closed period can cause the refusals below.
        fecha(f, dia(-2));
        for (long pago :
             {pagoa::CtaCteProveedores, pagoa::CtaCtePrestadores, pagoa::ConceptosEgresos, pagoa::Varios}) {
            SCOPED_TRACE(pago);
            elegir(f.McboPagoa, pago);
            if (pago <= pagoa::CtaCtePrestadores)
                refusa(f, 12, f.FmskFechaIngreso,
                       "Vencimiento corresponde a período cerrado de Cuenta Corriente");
            else
                EXPECT_TRUE(f.ValidarCampo(12, f.FmskFechaIngreso, "Fecha de Ingreso"));
        }

        // The beneficiary and the IVA condition are mandatory for sundry payments only.
        f.FtxtNombreCuenta.setText("");
        f.McboIva.setListIndex(-1);
        for (long pago : {pagoa::CtaCteProveedores, pagoa::ConceptosEgresos}) {
            elegir(f.McboPagoa, pago);
            EXPECT_TRUE(f.ValidarCampo(16, f.FtxtNombreCuenta, "Beneficiario")) << pago;
            EXPECT_TRUE(f.ValidarCampo(22, f.McboIva, "Codigo Iva")) << pago;
        }
        elegir(f.McboPagoa, pagoa::Varios);
        // The message carries the name passed to the check, in capitals: refusa passes "Campo",
        // hence CAMPO. The whole-form check uses the field's own name, as in REFERENCIA.
        refusa(f, 16, f.FtxtNombreCuenta, "\r\nEl dato CAMPO es obligatorio.");
        refusa(f, 22, f.McboIva, "\r\nEl dato CAMPO es obligatorio.");

        // The first has ten digits instead of eleven. The second has a wrong check digit: weights
        // 5 4 3 2 7 6 5 4 3 2 over 3071122334 add up to 96, 96 mod 11 is 8 and 11 - 8 gives 3, so
        // only the one ending in 3 passes. An empty CUIT is accepted too.
        for (const char* cuit : {"3071122334", "30711223340"}) {
            f.FmskCuit.setUnFmtText(cuit);
            refusa(f, 23, f.FmskCuit, "Codigo Cuit Inválido");
        }
        for (const char* cuit : {"30711223343", ""}) {
            f.FmskCuit.setUnFmtText(cuit);
            EXPECT_TRUE(f.ValidarCampo(23, f.FmskCuit, "Cuit")) << cuit;
        }

        // A postal code typed but never resolved; an empty one clears the internal code.
        f.FtxtCodigoPostal.setText("2132");
        // The internal code is what tells a resolved postal code from text that was merely typed;
        // 0 means unresolved. It is set by hand here, so that the check is tried without the
        // lookup.
        f.CodigoPostalInterno = 0;
        refusa(f, 19, f.FtxtCodigoPostal, "Codigo Postal Inexistente");
        f.CodigoPostalInterno = 2;
        EXPECT_TRUE(f.ValidarCampo(19, f.FtxtCodigoPostal, "Codigo Postal"));
        f.FtxtCodigoPostal.setText("");
        EXPECT_TRUE(f.ValidarCampo(19, f.FtxtCodigoPostal, "Codigo Postal"));
        EXPECT_EQ(f.CodigoPostalInterno, 0);

        for (long opcion : {1L, 5L, 8L, 10L}) {
            elegir(f.McboImprime, opcion);
            EXPECT_TRUE(f.ValidarCampo(76, f.McboImprime, "Imprime")) << opcion;
        }
        // 6 and 7 are entries of the combo and can be selected, so it is the check that keeps them
        // out of entry mode; in mode 4 the same 7 is accepted.
        for (long opcion : {6L, 7L}) {
            elegir(f.McboImprime, opcion);
            refusa(f, 76, f.McboImprime, "\r\nEl dato CAMPO es Inválido.");
        }
        f.FdblPagoAnticipado.setValue("-1");
        refusa(f, 35, f.FdblPagoAnticipado, "Importe no puede ser Negativo");
        f.FdblPagoAnticipado.setValue("0");
        f.clickControl(f.SCMDSalir);
    });
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        elegir(f.McboImprime, 7);
        EXPECT_TRUE(f.ValidarCampo(76, f.McboImprime, "Imprime")) << "the view prints any option";
        f.clickControl(f.SCMDSalir);
    });
}

// The checks before a save, on a header of kind 1 to the supplier 1-1004.
TEST_P(EncabezadoOrdenPago, TheWholeOrderBeforeTheSave) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cabecera(f);
        // Check 75 is more than a comparison of the net: it also goes through the current-account
        // totals and lines, so each block below changes one thing and runs it again.
        const auto valido = [&] { return f.ValidarCampo(75, f.FdblTotalesGenNeto, "Total Neto"); };
        ASSERT_TRUE(valido());
        f.FdblValoresTotal.setValue("0");
        refusa(f, 48, f.FdblValoresTotal, "El Total de Valores debe ser menor a cero");
        f.FdblValoresTotal.setValue("-100");
        EXPECT_TRUE(f.ValidarCampo(48, f.FdblValoresTotal, "Total de Valores"));
        // One cent is enough to be refused, so the net has no rounding tolerance, unlike the
        // comparison by currency further down.
        f.FdblTotalesGenNeto.setValue("0.01");
        refusa(f, 75, f.FdblTotalesGenNeto, "El Total Neto debe ser cero");
        f.FdblTotalesGenNeto.setValue("0");
        f.FdblCtaCteDebe.setValue("100");
        f.FdblCtaCteHaber.setValue("100");
        // Equal sides are refused although the net is 0, and 100 against 50 passes: once there are
        // amounts the debit has to be the larger. Both at zero pass as well, which is why the two
        // fields are reset afterwards.
        refusa(f, 75, f.FdblTotalesGenNeto, "Neto imputado de Cuenta Corriente a Cobrar");
        f.FdblCtaCteHaber.setValue("50");
        EXPECT_TRUE(valido());
        f.FdblCtaCteDebe.setValue("0");
        f.FdblCtaCteHaber.setValue("0");

        // Two dollar lines of 100 pesos on either side: 33.33 against 33.32 or 33.31 dollars.
        ui::Grid& g = f.SsprCtaCte_;
        // Rewrites both lines, so a second call undoes earlier edits of the cells it sets, but it
        // doesn't touch the request columns. Columns 2 and 3 hold the account, 20 the debt in the
        // line's currency, and the payment is in pesos.
        const auto lineas = [&](const char* segundoCambio) {
            g.setMaxRows(2);
            const char* cambios[] = {"3", segundoCambio};
            const char* lados[] = {"D", "H"};
            for (int r = 1; r <= 2; ++r) {
                g.setValue(r, 2, "1");
                g.setValue(r, 3, "1004");
                g.setValue(r, colctacte::Moneda, "2");
                g.setValue(r, colctacte::Cambio, cambios[r - 1]);
                g.setValue(r, colctacte::DH, lados[r - 1]);
                g.setValue(r, 20, "1000");
                g.setValue(r, colctacte::Pago, "100");
            }
        };
        // 100 / 3 is 33.33 and 100 / 3.001 is 33.32, a difference of 0.01 that passes as rounding.
        // With 3.002 the second is 33.31, and 0.02 in dollars against 0 in pesos counts as crossed
        // signs.
        lineas("3.001");
        EXPECT_TRUE(valido()) << "0.01 in the currency against 0 in pesos";
        // The check writes into the grid as well: the debt of 1000 at rate 3 is stored in column
        // 24 as 3000, and the payment is compared with that figure, not with column 20.
        EXPECT_EQ(g.value(1, 24), "3000") << "the debt restated in pesos";
        lineas("3.002");
        refusa(f, 75, f.FdblTotalesGenNeto,
               "Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.\r\nDebe cargar un Recibo "
               "por un "
               "lado y un Pago por otro.");
        // A dollar debt of 30 at 3 restated to 90, below its payment of 100.
        lineas("3.001");
        g.setValue(1, 20, "30");
        refusa(f, 75, f.FdblTotalesGenNeto, "El Pago no debe ser mayor a la deuda");
        g.setValue(1, 20, "1000");
        // A request's row, then one typed by hand: refused; the other way round it passes.
        g.setValue(1, colctacte::UenPop, "1");
        g.setValue(1, colctacte::CaratulaPop, "60");
        refusa(f, 75, f.FdblTotalesGenNeto,
               "No se permiten imputaciones de Cta Cte manuales y por Pop simultaneamente", kAcento);
        // Row 1 becomes a manual one and row 2 the request's. The same mixture now passes, so the
        // outcome depends on which kind of row comes first.
        g.setValue(1, colctacte::UenPop, "");
        g.setValue(1, colctacte::CaratulaPop, "");
        g.setValue(2, colctacte::UenPop, "1");
        g.setValue(2, colctacte::CaratulaPop, "60");
        EXPECT_TRUE(valido());
        // Row 2 moves to another account while row 1 stays on 1004. The lines of one order have to
        // belong to a single account.
        g.setValue(2, 3, "1005");
        refusa(f, 75, f.FdblTotalesGenNeto, "Imputaciones a Múltiples Orvanel");
        // Shrinking to no rows also discards the cells. Otherwise row 2 would keep its request
        // from above, the net in the next block would be 2000 and an advance of 51 would be within
        // five per cent.
        g.setMaxRows(0);

        // The five per cent of the requests' net: a row of UEN 0 is no request's.
        g.setMaxRows(2);
        for (int r = 1; r <= 2; ++r) {
            g.setValue(r, 2, "1");
            g.setValue(r, 3, "1004");
            g.setValue(r, colctacte::DH, "H");
            g.setValue(r, colctacte::Pago, "1000");
            g.setValue(r, colctacte::CaratulaPop, "60");
        }
        // Both rows carry the request number 60, but only row 1 has a UEN, so only its 1000
        // counts: the limit is 50, which passes, and 51 does not.
        g.setValue(1, colctacte::UenPop, "1");
        f.FdblPagoAnticipado.setValue("50");
        EXPECT_TRUE(f.ValidarCampo(35, f.FdblPagoAnticipado, "Pago a Saldo")) << "5% of 1000";
        f.FdblPagoAnticipado.setValue("51");
        refusa(f, 35, f.FdblPagoAnticipado, "El anticipo no puede superar el 5% del neto autorizado");
        // The advance is still 51. With no row counted there is no net to take a percentage of,
        // and the limit is not applied.
        g.setValue(1, colctacte::UenPop, "0");
        EXPECT_TRUE(f.ValidarCampo(35, f.FdblPagoAnticipado, "Pago a Saldo")) << "no request counted";
        f.FdblPagoAnticipado.setValue("0");
        g.setMaxRows(0);

        // A third party's cheque leaves only the desk that holds it (desk 3, which brought it in with 1-50).
        clasesChequeYBancos();
        // The cheque that row 1 of the values grid points at: class 2, number 555, issuer 7. The
        // refusal names it as issuer and number, 7-555.
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", "555"},
                      {"DOC_ORIGENDOC", std::int16_t{0}},
                      {"DOC_ESTADODOC", std::int16_t{1}},
                      {"DOC_ING_SUCURSAL", std::int16_t{1}},
                      {"DOC_ING_CARATULA", std::int32_t{50}}});
        ui::Grid& v = f.SsprValores;
        v.setMaxRows(1);
        v.setValue(1, 1, "2");
        v.setValue(1, 5, "555");
        v.setValue(1, 6, "7");
        v.setValue(1, 13, "0");
        EXPECT_TRUE(f.ValidarCampo(48, f.FdblValoresTotal, "Total de Valores"));
        f.FintCaja.setValue("4");
        refusa(f, 48, f.FdblValoresTotal,
               "La Caja seleccionada no puede darle Salida al Cheque 7-555\r\nCAJA ACTUAL -> Sucursal : 1 "
               "Caja : 3");
        // Desk 3 is put back so that only the cheque differs. Number 556 has no document row, and
        // such a cheque is refused as held by branch 0 and desk 0 instead of being let through.
        f.FintCaja.setValue("3");
        v.setValue(1, 5, "556");
        refusa(f, 48, f.FdblValoresTotal,
               "La Caja seleccionada no puede darle Salida al Cheque 7-556\r\nCAJA ACTUAL -> Sucursal : 0 "
               "Caja : 0");
        v.setMaxRows(0);
        f.clickControl(f.SCMDSalir);
    });
}

// The whole form: the save button refuses the first failing field; a deletion refuses an order that a
// live request holds.
TEST_P(EncabezadoOrdenPago, ValidarFormInEntryAndDeletion) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cabecera(f);
        elegir(f.McboAgrupacion, -1);
        // cabecera sets the account without leaving its fields, so the groupings are loaded here
        // by hand and the first one picked; the whole-form check covers this field too.
        f.LlenarComboAgrupaciones();
        f.McboAgrupacion.setListIndex(0);
        // ValidarForm only goes ahead when the save button is the active control. A refusal can
        // move the focus to the failing field, so the button takes it again before each attempt.
        f.SCMDGrabar.setFocus();
        EXPECT_TRUE(f.ValidarForm());
        f.FtxtReferencia.setText("");
        f.SCMDGrabar.setFocus();
        host().expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato REFERENCIA es obligatorio.",
                             ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarForm());
        EXPECT_EQ(f.activeControl(), &f.FtxtReferencia);
        f.FtxtReferencia.setText("Pago de fletes");
        f.FdblValoresTotal.setValue("0");
        f.SCMDGrabar.setFocus();
        host().expectMessage(ui::MsgIcon::Exclamation, "El Total de Valores debe ser menor a cero",
                             ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarForm());
        EXPECT_EQ(f.activeControl(), &f.SCMDGrabar) << "the totals refused give the save button back";
        f.FtxtReferencia.setFocus();
        // No message is expected here: without the focus on the save button the answer is a silent
        // false, although the values total is still 0.
        EXPECT_FALSE(f.ValidarForm()) << "only from the save button";
        f.clickControl(f.SCMDSalir);
    });
    // The same deletion passes while no request refers to the order, so the refusal further down
    // can only come from the two rows inserted in between.
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        f.SCMDGrabar.setFocus();
        EXPECT_TRUE(f.ValidarForm());
        f.clickControl(f.SCMDSalir);
    });
    // The request 1-60 (number 17) imputes the order OP PR P 1-7 of 28/11/2024.
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", std::int16_t{1}},
                  {"CAR_CARATULA", std::int32_t{60}},
                  {"CAR_TIPCONCTACTE", "PO"},
                  {"CAR_CODCONCTACTE", "POP"},
                  {"CAR_NROEXTERNO", "17"},
                  {"CAR_IMPUTCTACTE", std::int16_t{3}},
                  {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    // The movement key packs letter, point of sale and number: P, 00001 and 0000000007 make P 1-7.
    // The entity is packed the same way, 00001 and 0000001004 for account 1-1004. Both need their
    // zeros, or the row would not describe this order.
    prueba::fila(*admin, "IECARATULASIMPDET",
                 {{"IMD_SUCURSAL", std::int16_t{1}},
                  {"IMD_CARATULA", std::int32_t{60}},
                  {"IMD_NROIMPUTACION", std::int16_t{1}},
                  {"IMD_GRUPOLINEA", std::int32_t{1}},
                  {"IMD_TIPOENTIDAD", std::int16_t{1}},
                  {"IMD_CODIGOENTIDAD", "000010000001004"},
                  {"IMD_TIPOCONCTACTE", "OP"},
                  {"IMD_CONCEPTOCTACTE", "PR"},
                  {"IMD_CLAVEMOVIMIENTO", "P000010000000007"},
                  {"IMD_AFECTACION", "D"},
                  {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                  {"IMD_DIVISMOVIMIENTO", "1"},
                  {"IMD_NETOLOCAL", tesoreriatest::pesos("10")},
                  {"IMD_NETOMONEDA", tesoreriatest::pesos("10")}});
    abrir(3, [&](IEMFRMOrdenesPago& f) {
        f.SCMDGrabar.setFocus();
        host().expectMessage(
            ui::MsgIcon::Exclamation,
            "Movimiento Existente en Pop\r\nTipo=OP\r\nCódigo=PR\r\nLetra=P\r\nPunto Venta=1\r\n"
            "Número=7\r\nFecha=28/11/2024\r\nCuota=0\r\nUen Pop =1\r\nNumero POP =17\r\nCaratula "
            "POP =60",
            ui::MsgResult::OK, kAcento);
        EXPECT_FALSE(f.ValidarForm());
        f.clickControl(f.SCMDSalir);
    });
}

// The header fields: 0 opens the lookups, Salir and a field's lookup skip its check, the account's
// payee data, the currency and its rate, the advance, "Mail a Demanda", the side buttons.
TEST_P(EncabezadoOrdenPago, HeaderFields) {
    cajaOperador(4);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.imput_cuentas = 1;
        salirDe(f, f.McboPagoa);
        // 0 in the cash desk or the currency opens the lookup instead of the check.
        eleccion_["MFRMAyuCajas"] = {{"selfila", Value(std::int32_t{1})},
                                     {"CAJ_CODIGO", Value(std::int32_t{4})}};
        // Focus, value, focus elsewhere: the sequence of a user typing. The value has to be set
        // while the field is active, because the form looks at it on the way out.
        f.FintCaja.setFocus();
        f.FintCaja.setValue("0");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(ayudas_["MFRMAyuCajas"], 1);
        EXPECT_EQ(f.FtxtCaja.text(), "PAGOS");
        eleccion_["MFRMAyuMonedas"] = {{"selfila", Value(std::int32_t{1})},
                                       {"MON_CODIGO", Value(std::int16_t{2})}};
        f.FintMoneda.setFocus();
        f.FintMoneda.setValue("0");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(ayudas_["MFRMAyuMonedas"], 1);
        EXPECT_EQ(f.MonedaOrdenPago, 2);
        EXPECT_EQ(f.FtxtMoneda.text(), "Dolares");
        EXPECT_TRUE(f.FdblCambio.enabled());

        // Salir or the field's lookup button skips the check of the field being left.
        f.FintCaja.setFocus();
        f.FintCaja.setValue("99");
        // The 99 would be refused if it were checked. The lookup answers with the row still
        // prepared above, so the field ends as 4 and no message appears.
        f.clickControl(f.ScmdAyuCaja);
        EXPECT_EQ(ayudas_["MFRMAyuCajas"], 2) << "the button's own lookup, no check of 99 before it";
        EXPECT_EQ(f.FintCaja.value(), "4");
        f.FintCaja.setFocus();
        f.FintCaja.setValue("99");
        f.clickControl(f.SCMDSalir);
        EXPECT_TRUE(host().messages().empty()) << "Salir checks nothing";
    });
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        f.imput_cuentas = 1;
        salirDe(f, f.McboPagoa);
        eleccion_["MFRMAyuMonedas"] = {{"selfila", Value(std::int32_t{1})},
                                       {"MON_CODIGO", Value(std::int16_t{2})}};
        f.FintMoneda.setFocus();
        f.FintMoneda.setValue("0");
        f.ftxtprimerfoco.setFocus();

        // A rate change restates only the values in the order's currency; the same rate restates nothing.
        ui::Grid& v = f.SsprValores;
        v.setMaxRows(2);
        const char* monedas[] = {"2", "1"};
        for (int r = 1; r <= 2; ++r) {
            v.setValue(r, 21, monedas[r - 1]);
            v.setValue(r, 22, "10");
            v.setValue(r, 23, "1");
            v.setValue(r, 25, "10");
        }
        f.FdblCambio.setFocus();
        f.FdblCambio.setValue("4");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(db::Currency::parse(v.value(1, 25)), db::Currency::parse("40"));
        EXPECT_EQ(db::Currency::parse(v.value(1, 23)), db::Currency::parse("4"));
        EXPECT_EQ(db::Currency::parse(v.value(2, 25)), db::Currency::parse("10")) << "the pesos keep theirs";
        // 7 is a marker that no calculation gives: if leaving the field with the same rate
        // restated the line, it would be 40 again.
        v.setValue(1, 25, "7");
        f.FdblCambio.setFocus();
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(db::Currency::parse(v.value(1, 25)), db::Currency::parse("7")) << "an unchanged rate";
        // An advance of 1000 at 4 shows 250.
        f.FdblPagoAnticipado.setFocus();
        f.FdblPagoAnticipado.setValue("1000");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(db::Currency::parse(f.FdblAnticipoMoneda.value()), db::Currency::parse("250"));
        f.FdblPagoAnticipado.setValue("0");
        // The local currency sets rate 1, disabled.
        f.FintMoneda.setFocus();
        f.FintMoneda.setValue("1");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1"));
        EXPECT_FALSE(f.FdblCambio.enabled());

        // The account brings the payee; the same account again refills nothing but goes to the grouping.
        f.FintUenCuenta.setFocus();
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setFocus();
        f.FintCodigoCuenta.setValue("1004");
        // The focus is sent to another field, but the form redirects it to the grouping once the
        // account is read, as the active control shows below.
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Transportes del Litoral S.A.");
        EXPECT_EQ(f.FtxtLocalidad.text(), "FUNES");
        EXPECT_EQ(f.CodigoPostalInterno, 2);
        EXPECT_EQ(itemData(f.McboIva), 1);
        EXPECT_EQ(f.FmskCuit.unFmtText(), "30711223343");
        EXPECT_EQ(itemData(f.McboAgrupacion), 7);
        EXPECT_EQ(f.activeControl(), &f.McboAgrupacion);
        // A marker again. Retyping by the user must survive a pass through the account fields as
        // long as the account itself has not changed.
        f.FtxtNombreCuenta.setText("Otro nombre");
        f.FintUenCuenta.setFocus();
        f.FintCodigoCuenta.setFocus();
        f.FtxtReferencia.setFocus();
        EXPECT_EQ(f.FtxtNombreCuenta.text(), "Otro nombre") << "the same account refills nothing";
        EXPECT_EQ(f.activeControl(), &f.McboAgrupacion);

        // The distribution is refused; "Cot." opens the rate table.
        host().expectMessage(ui::MsgIcon::Exclamation, "Distribución no permitida", ui::MsgResult::OK,
                             "Validación");
        f.ScmdDistribucion.onClick();
        f.clickControl(f.SCMDSalir);
    });
}

// "Mail a Demanda" for an account with supplier-payment recipients, unless the service is off; the
// postal code typed resolves or opens its lookup.
TEST_P(EncabezadoOrdenPago, MailADemandaAndThePostalCode) {
    documents::ServicioEmailCuenta servicio;
    std::string contacto;
    // Stands in for the address search: it notes the contact type asked for and reports that there
    // are recipients, so the session flag alone decides between the two rounds.
    servicio.CargarDestinatariosEmail = [&](data::Session&, std::int16_t, std::int32_t, const std::string&,
                                            const std::string& c, std::string&) {
        contacto = c;
        return true;
    };
    documents::ServicioEmailSustituto sustituto(std::move(servicio));
    for (const char* envio : {"S", "N"}) {
        SCOPED_TRACE(envio);
        s().GLO_EnvioEmail = envio;
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            salirDe(f, f.McboPagoa);
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1004");
            // Called directly, because the account was set without leaving its fields. With
            // recipients and the flag at "S" the print option becomes 10; with "N" it stays at 2,
            // the one proposed for kind 1.
            f.ProponerMailADemanda();
            EXPECT_EQ(itemData(f.McboImprime), std::string(envio) == "S" ? 10 : 2);
            f.clickControl(f.SCMDSalir);
        });
    }
    EXPECT_EQ(contacto, "PAGO_PROVEEDOR");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        // A kind with free payee data, where the postal code is typed by hand instead of coming
        // from the account.
        elegir(f.McboPagoa, pagoa::Varios);
        salirDe(f, f.McboPagoa);
        f.FtxtCodigoPostal.setFocus();
        f.FtxtCodigoPostal.setText("2000");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.CodigoPostalInterno, 1);
        EXPECT_EQ(f.FtxtLocalidad.text(), "ROSARIO");
        EXPECT_EQ(ayudas_["IEMFRMAyuCodigoPostal"], 0);
        // Two postal codes share 2132: the lookup, filtered by it; cancelled, the code is refused.
        f.FtxtCodigoPostal.setFocus();
        f.FtxtCodigoPostal.setText("2132");
        host().expectMessage(ui::MsgIcon::Exclamation, "Codigo Postal Inexistente", ui::MsgResult::OK,
                             kValidacion);
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(ayudas_["IEMFRMAyuCodigoPostal"], 1);
        EXPECT_EQ(filtro_, "2132");
        f.clickControl(f.SCMDSalir);
    });
}

// The egress concept: its lines, the same text again, the empty field, a refused concept.
TEST_P(EncabezadoOrdenPago, TheEgressConceptAndItsLines) {
    // Complete but for its accounting document, which no row defines, and with its own branch row;
    // so the refusal further down is about the document and nothing else.
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "CE"},
                  {"TCC_CODIGO", "VIA"},
                  {"TCC_DENOMINACION", "Viaticos"},
                  {"TCC_TIPOENTIDAD", std::int16_t{7}},
                  {"TCC_CLASEMOV", std::int16_t{18}},
                  {"TCC_DOCCONTABLE", "NOHAY"}});
    prueba::fila(*admin, "IETCOMPROBTCODIGOSUC",
                 {{"CCO_TIPO", "CE"}, {"CCO_CODIGO", "VIA"}, {"CCO_SUCURSAL", std::int16_t{1}}});
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        elegir(f.McboPagoa, pagoa::ConceptosEgresos);
        salirDe(f, f.McboPagoa);
        // Between the two stored rates, so the concept's currency 2 must take the 1000 of the day
        // before.
        fecha(f, db::DateTime::date(2024, 11, 30));
        f.FmskConcepto.setFocus();
        // The mask without its separator: type CE followed by code HON.
        f.FmskConcepto.setUnFmtText("CEHON");
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(f.FtxtNombreConcepto.text(), "Honorarios");
        EXPECT_EQ(f.DocContable, "ORDPA");
        EXPECT_EQ(f.FintMoneda.value(), "2");
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1000"))
            << "the rate on 29/11";
        // The control counts tabs from 0 and the constants from 1. Accepting a concept also brings
        // its ledger lines to the front.
        EXPECT_EQ(f.StabSolapas.tab() + 1, tab::DCContabilidad);
        const ui::Grid& g = f.SsprDCContabilidad;
        ASSERT_EQ(g.maxRows(), 3);
        // Group and code are joined with two digits each here: 01 and 25 give "0125".
        EXPECT_EQ(g.value(1, 1), "0125") << "group 1 code 25";
        EXPECT_EQ(g.value(1, 7), "HONORARIOS");
        EXPECT_EQ(g.value(1, 17), "D");
        EXPECT_TRUE(g.locked(1, 17)) << "one side locks it";
        EXPECT_EQ(g.value(2, 1), "") << "code 0 writes only the account";
        EXPECT_EQ(g.value(2, 4), "51181");
        EXPECT_EQ(g.value(2, 9), "O");
        EXPECT_FALSE(g.locked(2, 17));
        // Joining the three cells checks in one go that the concept, the account and column 22 are
        // all blank, while the row itself still counts among the three.
        EXPECT_EQ(g.value(3, 1) + g.value(3, 4) + g.value(3, 22), "") << "a 34-character account is ignored";

        // Typed by the user and not part of the concept, so it would be lost if the lines were
        // loaded again. It serves as the marker both for the same concept entered twice and for
        // the refused one.
        f.SsprDCContabilidad.setValue(1, 21, "500");
        salirDe(f, f.FmskConcepto);
        EXPECT_EQ(g.value(1, 21), "500") << "the same concept again keeps the lines";

        // Another concept whose document is missing: refused, the one in effect comes back with its
        // document and its lines.
        f.FmskConcepto.setFocus();
        f.FmskConcepto.setUnFmtText("CEVIA");
        host().expectMessage(ui::MsgIcon::Critical, "Documento Contable Inexistente: NOHAY",
                             ui::MsgResult::OK, "Mensaje de Error");
        f.ftxtprimerfoco.setFocus();
        // Trimmed because the mask may pad its unformatted text with blanks.
        EXPECT_EQ(std::string(os::trimSpaces(f.FmskConcepto.unFmtText())), "CEHON");
        EXPECT_EQ(f.DocContable, "ORDPA");
        EXPECT_EQ(g.value(1, 21), "500") << "the grid as it was";

        // An empty field opens the lookup; cancelled, the mandatory message.
        f.ftxtprimerfoco.setFocus();
        f.FmskConcepto.setFocus();
        f.FmskConcepto.setUnFmtText("");
        host().expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato CONCEPTO DE EGRESO es obligatorio.",
                             ui::MsgResult::OK, kValidacion);
        f.ftxtprimerfoco.setFocus();
        EXPECT_EQ(ayudas_["IEMFRMAyuConceptosSucursal"], 1);
        f.clickControl(f.SCMDSalir);
    });
    // A concept without lines leaves one empty row; a foreign one without a rate gets 1.
    admin->execute("DELETE FROM IETCOMPROBTCODIGOCTA");
    admin->execute("DELETE FROM IECAMBIOSDIARIOS");
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        elegir(f.McboPagoa, pagoa::ConceptosEgresos);
        salirDe(f, f.McboPagoa);
        f.FmskConcepto.setFocus();
        f.FmskConcepto.setUnFmtText("CEHON");
        f.ftxtprimerfoco.setFocus();
        // One blank row is left so that there is a line to type on, even when the concept brings
        // none.
        EXPECT_EQ(f.SsprDCContabilidad.maxRows(), 1);
        EXPECT_EQ(f.SsprDCContabilidad.value(1, 22), "");
        EXPECT_EQ(db::Currency::parse(f.FdblCambio.value()), db::Currency::parse("1"));
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
