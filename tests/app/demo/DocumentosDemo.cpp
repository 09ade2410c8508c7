/*
 * Fills in and saves receipts, payment orders, swaps and VAT adjustments on the demo the way a
 * user would, for tests to share. The lookup helpers queue a script on the host and must be called
 * before the lookup opens, while most of the others work on a form that is already open. Many rows
 * are written straight into the grids, which does not run the form's own cell handling, so the
 * helpers then call the checks and totals or write the totals themselves. Amounts must therefore
 * agree between the helpers that are combined, such as the 100 paid and the 100 balanced.
 */
#include "tests/app/demo/DocumentosDemo.h"

#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "documents/GrillaRetenciones.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "lookups/IEMFRMSelCheques.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"
#include "treasury/receipt/Registro.h"

namespace pruebademo {

// The script runs later, when the lookup is shown, so ofrecidos must still exist then. Each entry
// joins the first two columns of a row.
void elegirPrimerCodigo(ui::TestHost& host, std::vector<std::string>& ofrecidos) {
    host.onModal("MFRMAyuCodComprobante", [&ofrecidos](ui::Form& f) {
        auto& ayuda = static_cast<lookups::MFRMAyuCodComprobante&>(f);
        ayuda.pressKey(ui::keys::Return);
        for (int fila = 1; fila <= ayuda.grilla.maxRows(); ++fila)
            ofrecidos.push_back(ayuda.grilla.text(fila, 1) + ayuda.grilla.text(fila, 2));
        // The rows are noted before this click, since the second Return takes row 1 and ends the
        // lookup.
        ayuda.grilla.userClickCell(1, 1);
        ayuda.pressKey(ui::keys::Return);
    });
}

// filas is copied into the script because callers pass a temporary list and the lookup opens
// later; listados is held by reference and must outlive it.
void elegirCheques(ui::TestHost& host, std::vector<int> filas, std::vector<std::string>& listados) {
    host.onModal("IEMFRMSelCheques", [filas, &listados](ui::Form& f) {
        auto& d = dynamic_cast<lookups::IEMFRMSelCheques&>(f);
        d.McboClaseValor.setFocus();
        // The combo is set by the data of its item and not by its position, and before the rows
        // are read, because the class chosen decides what the grid lists.
        d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(2));
        d.grilla.setFocus();
        for (int fila = 1; fila <= d.grilla.maxRows(); ++fila) listados.push_back(d.grilla.text(fila, 4));
        // This click does not count as a choice: with filas {1, 4} the transfer receives two
        // cheques, those of rows 1 and 4.
        d.grilla.userClickCell(2, 4);
        for (int fila : filas) d.grilla.userClickCell(fila, 4);
        d.clickControl(d.SCMDSeleccionar);
    });
}

// Returns only after the receipt has been shown and left, so script may hold references to the
// caller's locals. The session keeps operator 1 of group 1 afterwards.
void reciboNuevo(ui::TestHost& host, data::Session& s,
                 const std::function<void(treasury::receipt::IEMFRMRecibos&)>& script,
                 std::int32_t imputCuentas) {
    treasury::receipt::RegistrarFormularios();
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    s.GLO_OperadorGrupo = 1;
    s.GLO_OperadorCodigo = 1;
    host.onModal("IEMFRMRecibos",
                 [&](ui::Form& f) { script(dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f)); });
    forms::Apertura a{s, "IEMFRMRecibos"};
    a.propiedades = {{"Action", db::Value::byte(1)},
                     {"primeractivacion", db::Value(true)},
                     {"imput_cuentas", db::Value(imputCuentas)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
}

// Saving takes two clicks: the first must bring the button to "Grabar", otherwise the helper stops
// here, and the second stores. The totals written in between suit a receipt of 100, such as the
// one cobrarIntereses fills in.
void grabarBalanceado(treasury::receipt::IEMFRMRecibos& r) {
    r.clickControl(r.ScmdGrabar);
    ASSERT_EQ(r.ScmdGrabar.caption(), "Grabar");
    r.FdblValoresTotal.setValue("100");
    r.FdblTotalesGenNeto.setValue("0");
    r.McboImprime.setListIndex(r.McboImprime.findItemData(1));
    r.clickControl(r.ScmdGrabar);
    EXPECT_EQ(r.FtxtReferencia.text(), "") << "the saved receipt made way for the next";
}

void cobrarIntereses(treasury::receipt::IEMFRMRecibos& r) {
    // The withholding calculation is replaced by one that does nothing, before anything can call
    // it, so the receipt stays at its 100.
    r.CalculoRetenciones = [] {};
    r.ftxtprimerfoco.setFocus();
    r.McboCobranzaa_LostFocus();
    r.FintUenCuenta.setValue("1");
    r.FintCodigoCuenta.setValue("1002");
    // DatosCuenta loads the data of account 1-1002, so the code must have passed its validation
    // first; if it fails, nothing more is filled in.
    ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
    r.DatosCuenta(true);
    EXPECT_GE(r.McboAgrupacion.listIndex(), 0);
    ui::Grid& n = r.SsprDCCtaCte;
    n.setValue(1, 2, "011002");
    n.setValue(1, 6, "DRNDCOB");
    n.setValue(1, treasury::receipt::coldcctacte::Monto, "100");
    // Values set by code skip the grid's events, so the two code columns are validated and
    // recalculated by hand, in the order in which a user would reach them.
    for (int c : {2, 6}) {
        EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
        r.SsprDCCtaCte_RecalcularCelda(1, c);
    }
    ui::Grid& v = r.SsprValores;
    v.setMaxRows(1);
    // The single value row carries 100 in columns 22 and 25, the same amount as the account line
    // above.
    for (const auto& [c, valor] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {21, "1"}, {22, "100"}, {23, "1"}, {25, "100"}})
        v.setValue(1, c, valor);
}

// Leaves the grid with one row, which carries monto in both columns 22 and 25.
void pagarEnEfectivo(treasury::payment_order::IEMFRMOrdenesPago& o, const char* monto) {
    ui::Grid& v = o.SsprValores;
    v.setMaxRows(1);
    for (const auto& [c, t] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {21, "1"}, {22, monto}, {23, "1"}, {25, monto}})
        v.setValue(1, c, t);
}

void ordenAlTransportista(treasury::payment_order::IEMFRMOrdenesPago& o, const char* referencia) {
    // The kind of payee is chosen and its lost-focus handler run before the account is typed. The
    // unit likewise goes in before the code, whose handler needs both to find account 1-1004.
    o.McboPagoa.setListIndex(o.McboPagoa.findItemData(treasury::payment_order::pagoa::CtaCteProveedores));
    o.ftxtprimerfoco.setFocus();
    o.McboPagoa_LostFocus();
    o.FintUenCuenta.setValue("1");
    o.FintCodigoCuenta.setValue("1004");
    o.FintCodigoCuenta_LostFocus();
    o.FtxtReferencia.setText(referencia);
    // This is the first of the two clicks on SCMDGrabar; grabarOrdenDeCien makes the one that
    // stores.
    o.clickControl(o.SCMDGrabar);
}

std::vector<std::string> pagosAplicados(data::Session& s, const db::RecordSet& cuota) {
    accounts::IEMFRMDetallePagosAplicados detalle(s);
    // The properties are assigned before the form is shown, since it fills its table from them.
    // The texts are copied out before it is unloaded.
    for (const auto& [nombre, valor] :
         accounts::AperturaDetallePagos(s, detalle, cuota, accounts::ModoMoneda::Pesos, 1, 2).propiedades)
        detalle.AsignarPropiedad(nombre, valor);
    detalle.show();
    std::vector<std::string> documentos;
    for (int fila = 1; fila <= detalle.SsprTabla.maxRows(); ++fila)
        documentos.push_back(
            detalle.SsprTabla.text(fila, accounts::IEMFRMDetallePagosAplicados::ColComprobante));
    detalle.unload();
    return documentos;
}

// What a payment order hands over is totalled as negative, hence -100 for the values, while the
// general net must be zero for the order to be saved.
void balancearEnCien(treasury::payment_order::IEMFRMOrdenesPago& o) {
    o.FdblValoresTotal.setValue("-100");
    o.FdblTotalesValoresNeto.setValue("-100");
    o.FdblTotalesGenNeto.setValue("0");
    o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
}

void grabarOrdenDeCien(treasury::payment_order::IEMFRMOrdenesPago& o, std::int32_t& caratula,
                       std::string& orden) {
    // The cash row that pays it, which its journal entry posts.
    pagarEnEfectivo(o, "100");
    balancearEnCien(o);
    o.clickControl(o.SCMDGrabar);
    EXPECT_EQ(o.FtxtReferencia.text(), "") << "the saved order made way for the next";
    // Saving clears the fields for the next order, so both numbers are taken from the form's
    // members, which still hold those of the saved one.
    caratula = o.NumeroCaratula;
    orden = std::to_string(o.NumeroOrdenPago);
    o.clickControl(o.SCMDSalir);
}

void anticipar(treasury::payment_order::IEMFRMOrdenesPago& o, ui::TestHost& host, const char* monto) {
    o.FdblPagoAnticipado.setValue(monto);
    // Filling field 58 must bring the advance over to the credit total, which the next line
    // checks.
    o.LlenarCampo(58, &o.FdblTotalesDCCtaCteCredito);
    EXPECT_EQ(o.FdblTotalesDCCtaCteCredito.value(), o.FdblPagoAnticipado.value());
    // The question about imputing by age comes up later, when the order goes on, so its answer No
    // is queued here.
    host.expectMessage(kPreguntaAntiguedad, ui::MsgResult::No, "Confirmación de Imputacion por Antiguedad");
}

// Leaves out only the age question that anticipar answers. An empty result means that no other
// message was shown.
std::vector<std::string> otrasCajas(const ui::TestHost& host) {
    std::vector<std::string> cajas;
    for (const auto& m : host.messages())
        if (m.box.text != kPreguntaAntiguedad) cajas.push_back(m.box.text);
    return cajas;
}

// Adds up an entry's lines by side, debits first and credits second. Lines of D 100, H 60 and H 40
// give 100 and 100; a balanced entry has two equal sums.
std::pair<db::Currency, db::Currency> ladosAsiento(data::Session& s, std::int16_t sucursal,
                                                   std::int32_t numero) {
    db::RecordSet l = s.conexion->query(
        "SELECT ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT "
        "= ?",
        {db::Value(sucursal), db::Value(numero)});
    std::pair<db::Currency, db::Currency> lados;
    // The conditional on the left yields a reference into the pair, so the sum is stored in the
    // side chosen. Any column other than D counts as credit.
    for (; !l.eof(); l.moveNext())
        (l["ASD_COLUMNA"].toText() == "D" ? lados.first : lados.second) =
            (l["ASD_COLUMNA"].toText() == "D" ? lados.first : lados.second) + l["ASD_TOTAL"].toCurrency();
    return lados;
}

// Pairs of grid column and text for a cheque of 1000 drawn on the payer's own account. The amounts
// here and in the next two tables depend on each other and must be changed together.
const std::vector<std::pair<int, std::string>> kChequePropioDemo = {
    {1, "2"},
    {6, "11"},
    {7, "4417/21"},
    {12, "0"},
    {13, "1"},
    {14, "0"},
    {16, "Transportes del Litoral S.A."},
    {21, "1"},
    {22, "1000"},
    {23, "1"},
    {24, "Nor. - Pro. - NACION -  - Cta: 4417/21"},
    {25, "1000"}};
const std::vector<std::pair<int, std::string>> kChequeCarteraDemo = {
    {1, "2"},  {5, "00012345"}, {6, "7"},       {12, "0"}, {13, "0"},
    {14, "1"}, {21, "1"},       {22, "250000"}, {23, "1"}, {25, "250000"}};
// The base of 251000 is the sum of the two cheques, 1000 + 250000, and the 500 withheld comes on
// top of it.
const std::vector<std::pair<int, std::string>> kRetencionFletesDemo = {
    {documents::colretencion::IdCertificado, "0"},      {documents::colretencion::Tipo, "RJ"},
    {documents::colretencion::Codigo, "G2784"},         {documents::colretencion::Retencion, "1 - Fletes"},
    {documents::colretencion::BaseCalculada, "251000"}, {documents::colretencion::RetCalculada, "500"},
    {documents::colretencion::Concepto, "1"},           {documents::colretencion::BaseAplicada, "251000"},
    {documents::colretencion::RetAplicada, "500"},      {documents::colretencion::NroCertificado, "0"}};

void chequesYRetencionAlTransportista(treasury::payment_order::IEMFRMOrdenesPago& o, ui::TestHost& host) {
    ui::Grid& v = o.SsprValores;
    v.setMaxRows(2);
    for (const auto& [c, t] : kChequePropioDemo) v.setValue(1, c, t);
    for (const auto& [c, t] : kChequeCarteraDemo) v.setValue(2, c, t);
    ui::Grid& r = o.SsprRetenciones;
    r.setMaxRows(1);
    for (const auto& [c, t] : kRetencionFletesDemo) r.setValue(1, c, t);
    // The cheques and the withholding pay 251,500 in advance.
    anticipar(o, host, "251500");
    // The values are -(1000 + 250000) and the withholding -500; together they offset the advance
    // of 251500, so the net is zero.
    o.FdblValoresTotal.setValue("-251000");
    o.FdblTotalesValoresNeto.setValue("-251000");
    o.FdblTotalesRetencionesNeto.setValue("-500");
    o.FdblTotalesGenNeto.setValue("0");
    o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
}

void tipearCanje(treasury::canje::IEMFRMCanjes& k, ui::Control& control, std::string valor,
                 ui::Control& siguiente) {
    // The focus goes on to siguiente because the form takes a field when it is left; the control
    // passed there should be the one a user would reach next.
    control.setFocus();
    forms::CMAsignaControl(k, control, false, "", valor);
    siguiente.setFocus();
}

void canjeFlete140(treasury::canje::IEMFRMCanjes& k, const std::string& emitida, const std::string& resto) {
    namespace tab = treasury::canje::solapa;
    namespace col = documents::col;
    tipearCanje(k, k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
    tipearCanje(k, k.FintUenCuenta, "1", k.FintCodigoCuenta);
    tipearCanje(k, k.FintCodigoCuenta, "1002", k.FtxtReferencia);
    k.FtxtReferencia.setText("Flete 140");
    k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::NoImprime));
    k.StabSolapas.setTab(tab::CtaCte - 1);
    ui::Grid& cc = k.SsprCtaCte;
    // A row that the form has already offered is kept; one is added only when the grid is empty.
    if (cc.maxRows() < 1) cc.setMaxRows(1);
    // emitida must be ten characters with separators at the third and sixth places, which are
    // dropped: 05/03/2024 goes in as 05032024. The invoice is of 98000, of which resto is still
    // open and is swapped here.
    for (const auto& [columna, texto] : std::vector<std::pair<int, std::string>>{
             {1, "1"},    {2, "1"},
             {3, "1002"}, {4, "100"},
             {5, "FC"},   {6, "FAC"},
             {7, "A"},    {8, "1"},
             {9, "140"},  {13, emitida.substr(0, 2) + emitida.substr(3, 2) + emitida.substr(6, 4)},
             {15, "1"},   {17, "D"},
             {18, "1"},   {19, "98000"},
             {20, resto}, {21, "1"},
             {23, "1"},   {24, resto},
             {27, "1"},   {25, resto}})
        cc.setValue(1, columna, texto);
    // Rows written by code do not update the totals, so they are recalculated by hand, here and
    // after the accounting line. That line takes the same resto, so both sides of the swap agree.
    k.TotalesCtaCte();
    ui::Grid& g = k.SsprDCContabilidad;
    k.StabSolapas.setTab(tab::DCContabilidad - 1);
    g.setValue(1, col::Monto, resto);
    k.TotalesDCContabilidad();
}

// A VAT adjustment's field typed and left, as the user does.
void tipearAjuste(accounts::IEMFRMAjustesIva& f, ui::Control& campo, const std::string& valor) {
    campo.setFocus();
    // Each kind of control takes its value in its own way: a combo by the number of its item, so
    // valor must be numeric there, a mask by its bare text without separators, an edit as it is.
    // Any other control is left unchanged.
    if (auto* c = dynamic_cast<ui::ComboBox*>(&campo))
        c->setListIndex(c->findItemData(std::stol(valor)));
    else if (auto* m = dynamic_cast<ui::MaskBox*>(&campo))
        m->setUnFmtText(valor);
    else if (auto* e = dynamic_cast<ui::Edit*>(&campo))
        e->setText(valor);
    // Moving the focus away makes the form process the field, as when a user leaves it.
    f.ftxtprimerfoco.setFocus();
}
// A new VAT adjustment shown, of a purchase invoice of the received vouchers' supplier 1-1004.
void nuevoAjusteProveedor(accounts::IEMFRMAjustesIva& ajuste) {
    // Both members are set before show, which reads them to start a new adjustment. The fields
    // then follow in the order of the form, with the unit before the account code that depends on
    // it.
    ajuste.Action = 1;
    ajuste.primeractivacion = true;
    ajuste.show();
    tipearAjuste(ajuste, ajuste.McboAjustede, "1");
    tipearAjuste(ajuste, ajuste.FintUenCuenta, "1");
    tipearAjuste(ajuste, ajuste.FintCodigoCuenta, "1004");
    tipearAjuste(ajuste, ajuste.McboTipoMovimiento, "1");
}

}  // namespace pruebademo
