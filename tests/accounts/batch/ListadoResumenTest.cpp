// The batch statements' selection form headless on both engines: the variants' captions and
// fields, the account set and the period it hands to the statement's batch modes, its refusals,
// and the output: printed without the e-mail service, mailed through the SMTP sink with it.
#include "accounts/batch/MFRMListadoresumendecuenta.h"
#include "accounts/email/ServicioEmail.h"
#include "documents/ServicioEmailCuenta.h"
#include "tests/accounts/email/Correo.h"
#include "tests/accounts/statement/Resumen.h"

namespace {

using accounts::MFRMListadoresumendecuenta;
using db::Value;
using resumentest::dia;
using ui::MsgResult;

// Drives the batch selection form through its controls and checks the request it leaves in
// UltimoPedido, the printed statements and the mails sent. The fixture adds account 7-30 to the
// accounts of its base, with movements, groupings and a classifier, so that the filters have
// different answers. A test opens a variant with listado, types through escribir, clicks
// SCMDImprimir and then reads the results. Expected messages are registered on the host before the
// step that raises them. Printed statements and mails add up over the runs of a test, while
// UltimoPedido is read from the form that ran.
class ListadoResumen : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it touches the database.
        if (IsSkipped()) return;
        cuenta(7, 30, "Zeta S.A.");
        mov(1, dia(10, 2, 2024), "D", "1500.50");
        mov(2, dia(10, 2, 2024), "D", "70", 30);
        // The movement above was given account 30 but no UEN. Its debt row is moved to UEN 7 so
        // that it matches the key 7-30 of the account.
        admin->execute("UPDATE IECTASCTES SET DEU_CODIGOUEN = 7 WHERE DEU_CODIGOMAE = 30");
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Clientes'), (2, "
            "'Proveedores')");
        // Account 1-20 is the one this fixture puts in a grouping, number 2, so filtering by
        // "Proveedores" must leave exactly that account.
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 20, 2)");
        admin->execute(
            "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (0, 'Sin "
            "clasificar'), (4, 'Acopiadores')");
        // Classifier 4 goes to account 30 alone, which lets a classifier filter be told apart from
        // the grouping filter that yields 1-20.
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CLASIFICADOR = 4 WHERE MAE_CODIGO = 30");
    }
    void TearDown() override {
        // The form works on the session and on the reports object of the base fixture, so it is
        // unloaded and destroyed before the base TearDown. The pointer is still null when a test
        // was skipped or opened no form.
        if (l_) l_->unload();
        l_.reset();
        Resumen::TearDown();
    }
    // Opens a fresh form for a variant, with the steps in the order load, properties, show, so the
    // variant is known by the time the form appears. The previous form is unloaded and destroyed
    // first: a reference from an earlier call must not be used after the next one.
    MFRMListadoresumendecuenta& listado(int variante) {
        if (l_) l_->unload();
        l_ = std::make_unique<MFRMListadoresumendecuenta>(s());
        l_->Reportes = reportes_.get();
        l_->load();
        l_->AsignarPropiedad("Listado", Value(static_cast<std::int16_t>(variante)));
        l_->AsignarPropiedad("PrimeraActivacion", Value(true));
        l_->show();
        return *l_;
    }
    static std::vector<std::string> items(const ui::ComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    }
    // "uen-account" of each account of the set, in its order.
    static std::vector<std::string> claves(db::RecordSet rs) {
        std::vector<std::string> out;
        // Rewinds first, so the position the set arrives in does not matter. The rows are not
        // sorted here, which is why comparing the result also checks the order the form asked for.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs["MAE_CODIGOUEN"].toText() + "-" + rs["MAE_CODIGO"].toText());
        return out;
    }
    // Types as a user does: focus enters the field, the text changes, and focus moves to the print
    // button. Leaving the field matters, because the form reacts to it before the test looks at
    // the result or clicks.
    void escribir(MFRMListadoresumendecuenta& f, ui::Edit& campo, const std::string& texto) {
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(f.SCMDImprimir);
    }

    std::unique_ptr<MFRMListadoresumendecuenta> l_;
};
// A TEST_P body runs only for the parameters its suite is instantiated with; this line supplies
// them for the whole fixture.
ORV_ON_BOTH_ENGINES(ListadoResumen);

TEST_P(ListadoResumen, EachVariantHasItsCaptionDatesCurrenciesAndMode) {
    // One row per variant. The historic ones, 1 and 4, share mode H and an "Al" of 31/12/2100; 3,
    // 5 and 6 open with 05/03/2024. Only 5 and 6 show the choice of basis and offer a single
    // currency entry. A new variant needs a row here.
    const struct {
        int listado;
        const char* caption;
        const char* al;
        bool alVisible, alBloqueado, basesVisibles;
        std::vector<std::string> monedas;
        const char* modo;
    } casos[] = {
        {1,
         "Listado Resúmenes de Cuenta Histórico       (x  V E N C I M I E N T O)",
         "31/12/2100",
         true,
         true,
         false,
         {"En Pesos", "En Dólares"},
         "H"},
        {3,
         "Emisión de Resúmenes de Cuenta       (x  V E N C I M I E N T O)",
         "05/03/2024",
         true,
         false,
         false,
         {"En Pesos", "En Dólares"},
         "I"},
        {4,
         "Listado Resúmenes de Cuenta Histórico       (x  E M I S I O N) ",
         "31/12/2100",
         false,
         false,
         false,
         {"En Pesos", "En Dólares"},
         "H"},
        {5,
         "Emisión de Resúmenes de Cuenta Discriminado por Monedas",
         "05/03/2024",
         true,
         false,
         true,
         {"Discriminado por Moneda"},
         "D"},
        {6,
         "Emisión de Resúmenes de Cuenta Discriminado por Monedas + Contable",
         "05/03/2024",
         true,
         false,
         true,
         {"Discriminado por Moneda"},
         "DC"},
    };
    for (const auto& c : casos) {
        // Puts the variant number in each failure message, since all rows run through the same
        // assertions.
        SCOPED_TRACE(c.listado);
        MFRMListadoresumendecuenta& f = listado(c.listado);
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.FPDTAl.text(), c.al);
        EXPECT_EQ(f.FPDTAl.visible(), c.alVisible);
        EXPECT_EQ(f.MLBLFechaEmision.visible(), c.alVisible);
        EXPECT_EQ(f.FPDTAl.readOnly(), c.alBloqueado);
        EXPECT_EQ(f.MOPTPorEmision.visible(), c.basesVisibles);
        EXPECT_EQ(items(f.MCBXMoneda), c.monedas);
        EXPECT_EQ(f.SFRMVtos.caption(), c.listado == 4 ? "Fecha de Emisión" : "Vencimientos");
        EXPECT_EQ(f.FPDTCierre.text(), "31/01/2024");
        EXPECT_EQ(f.FPDTDesde.text(), "01/02/2024") << "the day after the last closing";
        // "Todas" takes index 0, so here groupings 1 and 2 sit at the list indexes equal to their
        // codes. Other tests rely on that when they select by index.
        EXPECT_EQ(items(f.MDBCAgrupaciones), (std::vector<std::string>{"Todas", "Clientes", "Proveedores"}));
        EXPECT_EQ(f.MCBXClasificador.list(0), "Todos...");
        EXPECT_TRUE(f.Rango.SOPTTodasuen.value());
        EXPECT_TRUE(f.SOPTPantalla.value());
        // Runs with the selection untouched, so the mode checked next comes from the variant
        // alone.
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(f.UltimoPedido().modo, c.modo);
        EXPECT_TRUE(f.isVisible()) << "the form stays for another run";
    }
}

TEST_P(ListadoResumen, AnEmptyHastaRunsTo2100FromTheDayBeforeDel) {
    // An instalment of another grouping: the batch lists every grouping.
    resumentest::Movimiento otra;
    otra.numero = 5;
    otra.fechaDeuda = dia(12, 2, 2024);
    otra.importe = "77.77";
    // Belongs to grouping 2 and carries an amount used by no other movement added here, so finding
    // 77.77 in the printed text proves that this instalment was listed.
    otra.agrupacion = 2;
    mov(otra);
    MFRMListadoresumendecuenta& f = listado(1);
    escribir(f, f.FPDTHasta, "");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.FPDTHasta.text(), "31/12/2100");
    const accounts::PedidoResumenLote& p = f.UltimoPedido();
    EXPECT_EQ(p.vencEmi, "V");
    // "Del" shows 01/02/2024, the day after the closing, and the request carries the day before
    // it, 31/01/2024. A change to either side of this shift must keep the two in step.
    EXPECT_EQ(p.desde.ddmmyyyy(), "31/01/2024");
    EXPECT_EQ(p.hasta.ddmmyyyy(), "31/12/2100");
    EXPECT_EQ(p.tope.ddmmyyyy(), "31/12/2100");
    EXPECT_TRUE(p.pesos);
    // A single-currency run sends pesos as true with currency 0; the variants split by currency
    // send false and -1 instead.
    EXPECT_EQ(p.moneda, 0);
    EXPECT_EQ(p.impresoraMail, "I");
    // The historic batch prints every account of the set with a balance or a movement.
    EXPECT_EQ(impresos().size(), 2u);
    // The unfiltered set has three accounts, yet two statements come out: Agro Norte and Zeta have
    // something to show, and 1-20 gets none.
    const std::string texto = textoImpresos();
    EXPECT_NE(texto.find("Agro Norte S.A."), std::string::npos);
    EXPECT_NE(texto.find("Zeta S.A."), std::string::npos);
    EXPECT_NE(texto.find("77.77"), std::string::npos) << texto;
    // The statements' report is told the currency's name.
    const reports::ColeccionCampos& parametros = reportes_->GLO_ParametrosReporte;
    // Asserted rather than expected, because the next line reads index 2 and must not run on a
    // shorter collection.
    ASSERT_EQ(parametros.size(), 3u);
    EXPECT_EQ(parametros[2].valor.toText(), "En Pesos");
}

TEST_P(ListadoResumen, TheUenAndAccountOptionsDecideTheRangesWhateverTheFieldsShow) {
    MFRMListadoresumendecuenta& f = listado(1);
    escribir(f, f.Rango.FPLIUendesde, "7");
    EXPECT_TRUE(f.Rango.SOPTRangouen.value()) << "typing in a range field chooses its range";
    escribir(f, f.Rango.FPLIUenhasta, "7");
    EXPECT_EQ(claves(f.ArmarCuentas()), (std::vector<std::string>{"7-30"}));
    // The option wins over the text: the field goes on showing 7, but the limits become 1 to 99
    // and accounts of UEN 1 come back into the set.
    f.Rango.SOPTTodasuen.setValue(true);
    EXPECT_EQ(f.Rango.FPLIUendesde.text(), "7");
    EXPECT_EQ(f.UenDesde(), 1);
    EXPECT_EQ(f.UenHasta(), 99);
    EXPECT_EQ(claves(f.ArmarCuentas()), (std::vector<std::string>{"1-10", "1-20", "7-30"}));
    f.Rango.SOPTPropiauen.setValue(true);
    EXPECT_EQ(claves(f.ArmarCuentas()), (std::vector<std::string>{"1-10", "1-20"}));

    // Grouping, classifier and the order by name narrow and order the same set.
    f.Rango.SOPTTodasuen.setValue(true);
    // Ordering by name gives the same sequence as ordering by account for these three accounts, so
    // the expected list does not change.
    f.SOPTOrdennombre.setValue(true);
    EXPECT_EQ(claves(f.ArmarCuentas()), (std::vector<std::string>{"1-10", "1-20", "7-30"}));
    f.MDBCAgrupaciones.setListIndex(2);
    EXPECT_EQ(claves(f.ArmarCuentas()), (std::vector<std::string>{"1-20"}));
    // Asking for all accounts also puts the grouping back to "Todas". Without that reset the
    // classifier filter below would be combined with grouping 2, which holds only 1-20, and 7-30
    // could not appear.
    f.Rango.SCHKTodaslascuentas.setValue(true);
    EXPECT_EQ(f.MDBCAgrupaciones.listIndex(), 0);
    // Found by its code, 4, and not by its position in the list.
    f.MCBXClasificador.setListIndex(f.MCBXClasificador.findItemData(4));
    EXPECT_EQ(claves(f.ArmarCuentas()), (std::vector<std::string>{"7-30"}));
}

TEST_P(ListadoResumen, AnInvertedRangeOrPeriodIsRefusedAndReset) {
    MFRMListadoresumendecuenta& f = listado(3);
    f.Rango.SOPTRangocuentas.setValue(true);
    // 50 to 20 is inverted. The refusal must restore the full range, 1 to 999999, and return the
    // focus to its first field.
    escribir(f, f.Rango.FPLICuentadesde, "50");
    escribir(f, f.Rango.FPLICuentahasta, "20");
    host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.Rango.FPLICuentadesde.text(), "1");
    EXPECT_EQ(f.Rango.FPLICuentahasta.text(), "999999");
    EXPECT_EQ(f.CuentaHasta(), 999999);
    EXPECT_TRUE(f.Rango.FPLICuentadesde.hasFocus());

    // The account range was reset by the first refusal, so this run gets as far as the dates.
    // 01/01/2024 is earlier than the 01/02/2024 in "Del", and the refusal copies "Del" into
    // "Hasta".
    escribir(f, f.FPDTHasta, "01/01/2024");
    host_.expectMessage("Verifique las fechas solicitadas", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.FPDTHasta.text(), f.FPDTDesde.text());
    EXPECT_TRUE(f.FPDTDesde.hasFocus());
    EXPECT_TRUE(impresos().empty());
    EXPECT_TRUE(f.UltimoPedido().modo.empty()) << "nothing handed to the statement";
}

TEST_P(ListadoResumen, TheIssueDateVariantTakesHastaAsTheIssueDateLimit) {
    MFRMListadoresumendecuenta& f = listado(4);
    // "Al" is hidden in this variant, so "Hasta" feeds both limits: the click copies 30/06/2024
    // into "Al", and the request carries it as hasta and as tope.
    escribir(f, f.FPDTHasta, "30/06/2024");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.FPDTAl.text(), "30/06/2024");
    EXPECT_EQ(f.UltimoPedido().vencEmi, "E");
    EXPECT_EQ(f.UltimoPedido().tope.ddmmyyyy(), "30/06/2024");
    EXPECT_EQ(f.UltimoPedido().hasta.ddmmyyyy(), "30/06/2024");

    // Opening variant 6 destroys the form behind f, so from here on only d may be used.
    MFRMListadoresumendecuenta& d = listado(6);
    d.MOPTPorEmision.setValue(true);
    d.clickControl(d.SCMDImprimir);
    EXPECT_EQ(d.UltimoPedido().vencEmi, "E");
    EXPECT_EQ(d.UltimoPedido().moneda, -1);
    EXPECT_FALSE(d.UltimoPedido().pesos);
    // In this variant choosing the issue date basis does not tie the limit to "Hasta": tope keeps
    // the date "Al" opened with.
    EXPECT_EQ(d.UltimoPedido().tope.ddmmyyyy(), "05/03/2024");
}

// Without the e-mail service the output cannot be chosen and the statements are printed, even with
// the mail service in place and an output left at mail.
TEST_P(ListadoResumen, WithEmailOffTheStatementsArePrinted) {
    correotest::ServidorCorreo servidor;
    servidor.preparar(*admin, s());
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "RESUMEN_CUENTA", "pagos@agronorte.test");
    documents::ServicioEmailSustituto sustituto(accounts::ServicioMOD_Emails());
    // Set before the form is opened, so that it already finds the service off when it decides
    // whether to show the output frame.
    s().GLO_EnvioEmail = "N";
    MFRMListadoresumendecuenta& f = listado(1);
    EXPECT_FALSE(f.SSFRPantallaImpresora.visible());
    // The option is set by code although its frame is hidden. The request must still say I, and
    // both statements must reach the printer.
    f.SOPTMail.setValue(true);
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.UltimoPedido().impresoraMail, "I");
    EXPECT_EQ(impresos().size(), 2u);
    EXPECT_TRUE(servidor.destinos().empty());
}

TEST_P(ListadoResumen, WithEmailOnAMailRunSendsEachStatementToItsRecipients) {
    correotest::ServidorCorreo servidor;
    servidor.preparar(*admin, s());
    // Only account 1-10 gets an address. Zeta, account 7-30, has none and is the case that
    // separates the two mail outputs.
    correotest::ServidorCorreo::direccion(*admin, 1, 10, "F", "RESUMEN_CUENTA", "pagos@agronorte.test");
    documents::ServicioEmailSustituto sustituto(accounts::ServicioMOD_Emails());
    MFRMListadoresumendecuenta& f = listado(1);
    EXPECT_TRUE(f.SSFRPantallaImpresora.visible());
    f.SOPTMail.setValue(true);
    EXPECT_EQ(f.SCMDImprimir.caption(), "Enviar");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.UltimoPedido().impresoraMail, "M");
    EXPECT_EQ(servidor.destinos(), (std::vector<std::vector<std::string>>{{"pagos@agronorte.test"}}));
    EXPECT_TRUE(impresos().empty()) << "mailed; the account without recipients gets nothing";
    f.SOPTPantalla.setValue(true);
    EXPECT_EQ(f.SCMDImprimir.caption(), "Imprimir");
    // Mail or printer: mailed where there are recipients, printed for the rest.
    f.SOPTMailOImpresora.setValue(true);
    f.clickControl(f.SCMDImprimir);
    // The count includes the earlier run: one mail from "Mail" and one from this run. The single
    // printed statement is from this run, as the first printed nothing.
    EXPECT_EQ(servidor.destinos().size(), 2u);
    ASSERT_EQ(impresos().size(), 1u);
    EXPECT_NE(textoImpresos().find("Zeta S.A."), std::string::npos);
}

// The form as a user meets it: its words and rows, the locked closing date, the selection it opens
// with, Enter moving on, the mail-or-printer output leaving the button's caption, and "Cancelar".
TEST_P(ListadoResumen, TheFormShowsItsWordsRowsAndTheSelectionItOpensWith) {
    MFRMListadoresumendecuenta& f = listado(1);
    const std::pair<std::string, const char*> textos[] = {
        {f.MLBLAgrupaciones.caption(), "Cuentas de Agrupación"},
        {f.MLBLClasificador.caption(), "Clasificador"},
        {f.MLBLMoneda.caption(), "Moneda"},
        {f.MLBLCierre.caption(), "Último Cierre Cta.Cte."},
        {f.MLBLDesde.caption(), "Del"},
        {f.MLBLHasta.caption(), ""},
        {f.SFRMSeimprimencuentas.caption(), "Rango a imprimir"},
        {f.MLBLFechaEmision.caption(), "Fecha de emisión de los comprobantes hasta el"},
        {f.MOPTPorVencimiento.caption(), "Por Vencimiento"},
        {f.MOPTPorEmision.caption(), "Por Emisión"},
        {f.SFRMOrden.caption(), "Ordenamiento"},
        {f.SOPTOrdencuenta.caption(), "Cuenta"},
        {f.SOPTOrdennombre.caption(), "Nombre o Razón Social"},
        {f.SOPTPantalla.caption(), "Impresora"},
        {f.SOPTMail.caption(), "Mail (Solo a los que tienen email)"},
        {f.SOPTMailOImpresora.caption(), "Mail (Impresora si no tiene email)"},
        {f.SCMDImprimir.caption(), "&Imprimir"},
        {f.SCMDCancelar.caption(), "&Cancelar"},
    };
    for (const auto& [visto, texto] : textos) EXPECT_EQ(visto, texto);
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen);
    // Each inner list is one row of the form; its controls are compared with the first of them, so
    // the test fixes which controls share a row and not the row numbers.
    for (const auto& fila : std::vector<std::vector<const ui::Control*>>{
             {&f.MLBLAgrupaciones, &f.MDBCAgrupaciones},
             {&f.MLBLClasificador, &f.MCBXClasificador},
             {&f.MLBLMoneda, &f.MCBXMoneda},
             {&f.MLBLCierre, &f.FPDTCierre, &f.MLBLDesde, &f.FPDTDesde, &f.MLBLHasta, &f.FPDTHasta},
             {&f.MLBLFechaEmision, &f.FPDTAl, &f.MOPTPorVencimiento, &f.MOPTPorEmision},
             {&f.SOPTOrdencuenta, &f.SOPTOrdennombre},
             {&f.SOPTPantalla, &f.SOPTMail, &f.SOPTMailOImpresora},
             {&f.SCMDImprimir, &f.SCMDCancelar}})
        for (const ui::Control* c : fila) EXPECT_EQ(c->layoutRow(), fila.front()->layoutRow()) << c->name();
    // Sharing a row is not enough on its own: these two checks fail if the rows collapse into one.
    EXPECT_NE(f.MLBLAgrupaciones.layoutRow(), f.MLBLClasificador.layoutRow());
    EXPECT_NE(f.MLBLClasificador.layoutRow(), f.MLBLMoneda.layoutRow());
    for (const ui::ComboBox* c : {&f.MDBCAgrupaciones, &f.MCBXClasificador, &f.MCBXMoneda})
        EXPECT_EQ(c->style(), ui::ComboBox::Style::DropDownList) << c->name();
    // The closing date is shown, never typed or tabbed into; the historic variant's "Al" is locked alike.
    EXPECT_TRUE(f.FPDTCierre.readOnly());
    EXPECT_FALSE(f.FPDTCierre.tabStop());
    EXPECT_EQ(f.FPDTCierre.backColor(), ui::Color{15004891});
    EXPECT_EQ(f.FPDTAl.backColor(), ui::Color{15004891});
    EXPECT_TRUE(f.MOPTPorVencimiento.value());
    EXPECT_FALSE(f.MOPTPorVencimiento.visible()) << "the basis is chosen in the currency variants only";
    EXPECT_TRUE(f.SOPTOrdencuenta.value());
    // The menu's properties by name; no value is no variant.
    EXPECT_TRUE(f.AsignarPropiedad("Listado", Value()));
    // An empty value is accepted and stored as 0, whereas the unknown property name that follows
    // is reported with false.
    EXPECT_EQ(f.Listado, 0);
    EXPECT_FALSE(f.AsignarPropiedad("FiltroComprobantesMovimientos", Value(true)));
    // Puts back the variant that the empty value cleared before the form is used again.
    f.Listado = 1;

    f.requestFocus(f.FPDTDesde);
    f.pressKey(ui::keys::Return);
    EXPECT_TRUE(f.FPDTHasta.hasFocus()) << "Enter moves on as Tab does";
    // "Mail" comes first to turn the caption into "Enviar"; only then can the next option show
    // that it leaves the caption alone.
    f.SOPTMail.setValue(true);
    f.SOPTMailOImpresora.setValue(true);
    EXPECT_EQ(f.SCMDImprimir.caption(), "Enviar");
    EXPECT_FALSE(f.SCMDCancelar.causesValidation());
    f.clickControl(f.SCMDCancelar);
    EXPECT_FALSE(f.isVisible());
}

// Accounts never closed leave the closing date and "Del" empty and run from the first movement; a
// company without its general parameters cannot open the form.
TEST_P(ListadoResumen, WithoutAClosingTheRunStartsAtTheFirstMovementAndWithoutParametersTheFormCloses) {
    // Cleared before the form opens, because the closing date is read on opening.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = NULL");
    MFRMListadoresumendecuenta& f = listado(3);
    EXPECT_EQ(f.FPDTCierre.text(), "");
    EXPECT_EQ(f.FPDTDesde.text(), "");
    f.clickControl(f.SCMDImprimir);
    // An empty "Del" is not refused: the lower limit becomes 31/12/1979, well before the fixture's
    // movements of 2024.
    EXPECT_EQ(f.UltimoPedido().desde.ddmmyyyy(), "31/12/1979");
    EXPECT_EQ(f.UltimoPedido().tope.ddmmyyyy(), "05/03/2024");

    admin->execute("DELETE FROM PARAMETROSGRALES");
    // Registered before listado, since the message appears while the form is opening and no click
    // is involved.
    host_.expectMessage("Error al buscar la fecha de Cierre de Cta.Cte.", MsgResult::OK, "Atención");
    MFRMListadoresumendecuenta& g = listado(1);
    EXPECT_FALSE(g.isVisible());
}

// What the period check lets through and what it refuses, and a failure building the account set,
// which is shown and leaves the form for another run.
TEST_P(ListadoResumen, OneDayRunsADateThatIsNoDateIsRefusedAndAFailedRunIsShown) {
    MFRMListadoresumendecuenta& f = listado(5);
    escribir(f, f.FPDTDesde, "10/02/2024");
    // Both ends are 10/02/2024: only a "Hasta" earlier than "Del" counts as inverted, so equal
    // dates must pass.
    escribir(f, f.FPDTHasta, "10/02/2024");
    f.MOPTPorEmision.setValue(true);
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(f.UltimoPedido().modo, "D") << "one day is a period";
    EXPECT_EQ(f.UltimoPedido().vencEmi, "E");
    EXPECT_EQ(f.UltimoPedido().hasta.ddmmyyyy(), "10/02/2024");

    MFRMListadoresumendecuenta& g = listado(3);
    // February 2024 has 29 days, so this text has the shape of a date but names none.
    escribir(g, g.FPDTHasta, "31/02/2024");
    host_.expectMessage("Verifique las fechas solicitadas", MsgResult::OK, "Atención");
    g.clickControl(g.SCMDImprimir);
    EXPECT_TRUE(g.UltimoPedido().modo.empty()) << "nothing handed to the statement";

    // Renaming the table makes the query for the account set fail. A grouping is selected next so
    // that the query needs this table.
    admin->execute("ALTER TABLE AGRUPACIONESCUENTA RENAME TO AGRUPACIONESCUENTA_APARTE");
    g.MDBCAgrupaciones.setListIndex(1);
    host_.expectMessage("", MsgResult::OK);
    g.clickControl(g.SCMDImprimir);
    EXPECT_TRUE(impresos().empty());
    EXPECT_TRUE(g.isVisible());
    // Gives the table its name back, so that whatever uses the database afterwards finds it.
    admin->execute("ALTER TABLE AGRUPACIONESCUENTA_APARTE RENAME TO AGRUPACIONESCUENTA");
}

}  // namespace
