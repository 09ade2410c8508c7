#include "tests/app/demo/DocumentosDemo.h"

#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "forms/Libreria.h"
#include "lookups/IEMFRMSelCheques.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"
#include "treasury/receipt/Registro.h"

namespace pruebademo {

void elegirPrimerCodigo(ui::TestHost& host, std::vector<std::string>& ofrecidos) {
    host.onModal("MFRMAyuCodComprobante", [&ofrecidos](ui::Form& f) {
        auto& ayuda = static_cast<lookups::MFRMAyuCodComprobante&>(f);
        ayuda.pressKey(ui::keys::Return);
        for (int fila = 1; fila <= ayuda.grilla.maxRows(); ++fila)
            ofrecidos.push_back(ayuda.grilla.text(fila, 1) + ayuda.grilla.text(fila, 2));
        ayuda.grilla.userClickCell(1, 1);
        ayuda.pressKey(ui::keys::Return);
    });
}

void elegirCheques(ui::TestHost& host, std::vector<int> filas, std::vector<std::string>& listados) {
    host.onModal("IEMFRMSelCheques", [filas, &listados](ui::Form& f) {
        auto& d = dynamic_cast<lookups::IEMFRMSelCheques&>(f);
        d.McboClaseValor.setFocus();
        d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(2));
        d.grilla.setFocus();
        for (int fila = 1; fila <= d.grilla.maxRows(); ++fila) listados.push_back(d.grilla.text(fila, 4));
        d.grilla.userClickCell(2, 4);
        for (int fila : filas) d.grilla.userClickCell(fila, 4);
        d.clickControl(d.SCMDSeleccionar);
    });
}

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
    r.CalculoRetenciones = [] {};
    r.ftxtprimerfoco.setFocus();
    r.McboCobranzaa_LostFocus();
    r.FintUenCuenta.setValue("1");
    r.FintCodigoCuenta.setValue("1002");
    ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
    r.DatosCuenta(true);
    EXPECT_GE(r.McboAgrupacion.listIndex(), 0);
    ui::Grid& n = r.SsprDCCtaCte;
    n.setValue(1, 2, "011002");
    n.setValue(1, 6, "DRNDCOB");
    n.setValue(1, treasury::receipt::coldcctacte::Monto, "100");
    for (int c : {2, 6}) {
        EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
        r.SsprDCCtaCte_RecalcularCelda(1, c);
    }
    ui::Grid& v = r.SsprValores;
    v.setMaxRows(1);
    for (const auto& [c, valor] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {21, "1"}, {22, "100"}, {23, "1"}, {25, "100"}})
        v.setValue(1, c, valor);
}

void pagarEnEfectivo(treasury::payment_order::IEMFRMOrdenesPago& o, const char* monto) {
    ui::Grid& v = o.SsprValores;
    v.setMaxRows(1);
    for (const auto& [c, t] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {21, "1"}, {22, monto}, {23, "1"}, {25, monto}})
        v.setValue(1, c, t);
}

void ordenAlTransportista(treasury::payment_order::IEMFRMOrdenesPago& o, const char* referencia) {
    o.McboPagoa.setListIndex(o.McboPagoa.findItemData(treasury::payment_order::pagoa::CtaCteProveedores));
    o.ftxtprimerfoco.setFocus();
    o.McboPagoa_LostFocus();
    o.FintUenCuenta.setValue("1");
    o.FintCodigoCuenta.setValue("1004");
    o.FintCodigoCuenta_LostFocus();
    o.FtxtReferencia.setText(referencia);
    o.clickControl(o.SCMDGrabar);
}

std::vector<std::string> pagosAplicados(data::Session& s, const db::RecordSet& cuota) {
    accounts::IEMFRMDetallePagosAplicados detalle(s);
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

void grabarOrdenDeCien(treasury::payment_order::IEMFRMOrdenesPago& o, std::int32_t& caratula,
                       std::string& orden) {
    // The cash row that pays it, which its journal entry posts.
    pagarEnEfectivo(o, "100");
    o.FdblValoresTotal.setValue("-100");
    o.FdblTotalesValoresNeto.setValue("-100");
    o.FdblTotalesGenNeto.setValue("0");
    o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
    o.clickControl(o.SCMDGrabar);
    EXPECT_EQ(o.FtxtReferencia.text(), "") << "the saved order made way for the next";
    caratula = o.NumeroCaratula;
    orden = std::to_string(o.NumeroOrdenPago);
    o.clickControl(o.SCMDSalir);
}

void anticipar(treasury::payment_order::IEMFRMOrdenesPago& o, ui::TestHost& host, const char* monto) {
    o.FdblPagoAnticipado.setValue(monto);
    o.LlenarCampo(58, &o.FdblTotalesDCCtaCteCredito);
    EXPECT_EQ(o.FdblTotalesDCCtaCteCredito.value(), o.FdblPagoAnticipado.value());
    host.expectMessage(kPreguntaAntiguedad, ui::MsgResult::No, "Confirmación de Imputacion por Antiguedad");
}

std::vector<std::string> otrasCajas(const ui::TestHost& host) {
    std::vector<std::string> cajas;
    for (const auto& m : host.messages())
        if (m.box.text != kPreguntaAntiguedad) cajas.push_back(m.box.text);
    return cajas;
}

std::pair<db::Currency, db::Currency> ladosAsiento(data::Session& s, std::int16_t sucursal,
                                                   std::int32_t numero) {
    db::RecordSet l = s.conexion->query(
        "SELECT ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT "
        "= ?",
        {db::Value(sucursal), db::Value(numero)});
    std::pair<db::Currency, db::Currency> lados;
    for (; !l.eof(); l.moveNext())
        (l["ASD_COLUMNA"].toText() == "D" ? lados.first : lados.second) =
            (l["ASD_COLUMNA"].toText() == "D" ? lados.first : lados.second) + l["ASD_TOTAL"].toCurrency();
    return lados;
}

}  // namespace pruebademo
