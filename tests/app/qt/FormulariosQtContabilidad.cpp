// The offscreen form table (FormulariosQt.h): accounting and treasury: journal entries, their modification,
// bank vouchers, received vouchers, the value-line dialogs.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientosConsulta.h"
#include "platform/os/Text.h"
#include "tests/app/OrdenPagoDemo.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/cheque_printing/MFRMReimpresionCheques.h"
#include "treasury/library/chequebooks/IEMFRMChequeras.h"
#include "treasury/library/chequebooks/IEMFRMConChequeras.h"
#include "treasury/library/chequebooks/IEMFRMConUtilizacionChequera.h"
#include "treasury/library/cheques/IEMFRMCheques.h"
#include "treasury/library/cheques/IEMFRMRegulCheque.h"
#include "treasury/library/value_lines/IEMFRMObservaciones.h"
#include "treasury/library/value_lines/IEMFRMValorDeposito.h"
#include "treasury/library/value_lines/IEMFRMValorTarjeta.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"
#include "treasury/library/value_lines/MFRMValorCheque.h"
#include "treasury/library/value_lines/MFRMValorCuentaContable.h"
#include "treasury/library/value_lines/MFRMValorEfectivo.h"
#include "treasury/library/withholdings/IEMFRMAgregarRetencionPago.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace formulariosqt {

namespace {

// A new value line of the direction (1 incoming, 2 outgoing) and class, with the treasury parameters
// loaded as the main menu loads them (the dialogs read the local currency from them).
data::LineaValor& lineaNueva(Entorno& e, std::uint8_t ingreso, std::uint8_t clase) {
    treasury::IECargarParametros(e.s);
    data::LineaValor& l = e.s.LineaValor;
    treasury::LimpiarRegistroValor(l);
    l.VAL_VALORINGEGR = ingreso;
    l.VAL_CLASEVALOR = clase;
    return l;
}

// A value dialog in edit mode, called from a document in pesos.
template <class D>
std::unique_ptr<ui::Form> enPesos(Entorno& e) {
    auto f = enModo<D>(e, 2);
    auto& d = dynamic_cast<D&>(*f);
    d.FI_CodigoMoneda = 1;
    d.FI_Cambio = *db::Currency::parse("1");
    return f;
}

// The record of the demo's portfolio cheque (bank 7, number 00031416), opened without its links.
std::unique_ptr<ui::Form> registroCheque(Entorno& e) {
    auto f = enModo<treasury::IEMFRMCheques>(e, 4);
    auto& v = dynamic_cast<treasury::IEMFRMCheques&>(*f);
    v.ConsultaSinVinculos = true;
    v.GS_Cla_DOC_CLASEVALOR = "2";
    v.GS_Cla_DOC_EMISOR = "7";
    v.GS_Cla_DOC_NUMERODOC = "00031416";
    return f;
}

// The demo's stored payment order to the carrier (carátula 1-50) in view mode, as the analytic query's
// "Consultar" opens it; on tab `n` (0: the one it opens on) once its first activation has loaded it.
std::unique_ptr<ui::Form> ordenPago50(Entorno& e, int n = 0) {
    treasury::IECargarParametros(e.s);
    auto f = enModo<treasury::payment_order::IEMFRMOrdenesPago>(e, 4);
    auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(*f);
    o.GI_Cla_CAR_SUCURSAL = 1;
    o.GL_Cla_CAR_CARATULA = 50;
    if (n > 0)
        o.onActivate = [&o, n, activar = o.onActivate] {
            const bool primera = o.primeractivacion;
            activar();
            if (primera) o.StabSolapas.userSelectTab(n - 1);
        };
    return f;
}

// The demo receipt 318's (carátula 1-1) stored value line of class `clase`, opened read-only as its
// values grid's Enter opens it: the receipt's dollars at its rate.
template <class D>
std::unique_ptr<ui::Form> valorRecibo318(Entorno& e, std::uint8_t clase) {
    treasury::IECargarParametros(e.s);
    data::Recordset rs = e.s.conexion->query(
        "SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = 1 AND VAL_CARATULA = 1 AND VAL_CLASEVALOR = ? "
        "ORDER BY VAL_NROLINEA",
        {db::Value(static_cast<std::int16_t>(clase))});
    treasury::CargarRegistroValor(rs, e.s.LineaValor);
    auto f = enModo<D>(e, 4);
    auto& d = dynamic_cast<D&>(*f);
    d.FI_CodigoMoneda = 2;
    d.FI_Cambio = *db::Currency::parse("1100");
    if constexpr (std::is_same_v<D, treasury::MFRMValorCheque>) {
        d.FI_ClaseValor = clase;
        d.FI_EsquemaCheques = 1;
    }
    return f;
}

// The demo's stored canje (carátula 1-60) in view, on tab `solapa`.
std::unique_ptr<ui::Form> canjeDemo(Entorno& e, int solapa) {
    treasury::IECargarParametros(e.s);
    auto f = enModo<treasury::canje::IEMFRMCanjes>(e, 4);
    auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(*f);
    k.GI_Cla_CAR_SUCURSAL = 1;
    k.GL_Cla_CAR_CARATULA = 60;
    k.StabSolapas.setTab(solapa - 1);
    return f;
}

// A new receipt of the supervisor's operator whose header is filled on the demo: kind 1 on the account
// 1-`cuenta`, with its payer's data and its grouping, once the first activation has set the defaults;
// then `despues`.
std::unique_ptr<ui::Form> encabezadoRecibo(
    Entorno& e, const char* cuenta = "1001",
    std::function<void(treasury::receipt::IEMFRMRecibos&)> despues = {}) {
    e.s.GLO_OperadorGrupo = 1;
    e.s.GLO_OperadorCodigo = 1;
    auto f = enModo<treasury::receipt::IEMFRMRecibos>(e, 1);
    auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(*f);
    r.imput_cuentas = 7;
    r.onActivate = [&r, cuenta, despues, activar = r.onActivate] {
        const bool primera = r.primeractivacion;
        activar();
        if (!primera) return;
        r.ftxtprimerfoco.setFocus();
        r.McboCobranzaa_LostFocus();
        r.FintUenCuenta.setValue("1");
        r.FintCodigoCuenta.setValue(cuenta);
        if (r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta")) r.DatosCuenta(true);
        r.FtxtReferencia.setText("Cobranza de prueba");
        if (despues) despues(r);
    };
    return f;
}

// The receipt of account 1-1002 with two of its open instalments chosen as the selection answers them:
// the seed sale's second instalment in dollars and the short freight in pesos.
std::unique_ptr<ui::Form> cuotasRecibo(Entorno& e) {
    return encabezadoRecibo(e, "1002", [&e](treasury::receipt::IEMFRMRecibos& r) {
        std::map<std::string, db::Value, std::less<>> respuesta;
        db::RecordSet rs = e.s.conexion->query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND ((DEU_NUMEROCBANTE = 125 AND DEU_CUOTA "
            "= 2) "
            "OR DEU_NUMEROCBANTE = 140) ORDER BY DEU_NUMEROCBANTE");
        int n = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ++n;
            for (std::size_t c = 0; c < rs.columns().size(); ++c)
                respuesta[std::to_string(n) + "." + os::asciiUpper(rs.columns()[c].name)] =
                    rs.field(static_cast<int>(c));
        }
        r.StabSolapas.setTab(treasury::receipt::solapa::CtaCte - 1);
        for (int fila = 1; fila <= n; ++fila) r.SsprCtaCte_AgregarCuota(fila, respuesta);
        r.LlenarCampo(39);
    });
}

const Caso kCasos[] = {
    {"MFRMNovedadesasientos", [](Entorno& e) { return enModo<accounting::MFRMNovedadesasientos>(e, 1); }},
    // The read-only viewer on the demo company's first manual entry, as the audit viewer opens it.
    {"MFRMNovedadesasientosConsulta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<accounting::MFRMNovedadesasientosConsulta>(e, 4);
         auto& v = dynamic_cast<accounting::MFRMNovedadesasientosConsulta&>(*f);
         v.GS_Cla_ASE_SUCURSAL = 1;
         v.GS_Cla_ASE_NUMEROASIENTOINT = "1";
         return f;
     }},
    // Opened without a key: the branch and number wait for the user.
    {"MFRMModificacionAsientos",
     [](Entorno& e) { return enModo<accounting::MFRMModificacionAsientos>(e, 2); }},
    // Opened as the journal entry's "&Modificar" opens it on the demo's last received voucher's automatic
    // entry: both grids and their totals loaded, every column in view.
    {"MFRMModificacionAsientos_Cargado",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         treasury::IECargarEmpresa(e.s);
         auto f = enModo<accounting::MFRMModificacionAsientos>(e, 2);
         auto& m = dynamic_cast<accounting::MFRMModificacionAsientos&>(*f);
         m.GS_Cla_SUCURSAL = 1;
         m.GS_Cla_NUMEROASIENTOINT =
             e.s.conexion
                 ->scalar("SELECT MAX(ASE_NUMEROASIENTOINT) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND "
                          "ASE_TIPOASIENTO = 1 AND ASE_DOCCONTABLE = 'FACPR'")
                 .toText();
         return f;
     }},
    // A journal entry's debit line of the demo's dollar account, with its bank credit note numbered.
    {"MFRMCompBancario",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = enModo<treasury::MFRMCompBancario>(e, 2);
         auto& d = dynamic_cast<treasury::MFRMCompBancario&>(*f);
         const std::string hoy = db::DateTime::now().yyyymmdd();
         d.CuentaContable = "00001000010000100002000020000000000";
         d.afectacion = "D";
         d.codigocomp = "MBNCBAN";
         d.clavecomp = "100001";
         d.divcomp = "A";
         d.detallecomp = "Acreditación de exportaciones";
         d.fechamov = d.FechaVen = d.FechaEmisionControl = hoy;
         d.Total = *db::Currency::parse("1500000");
         return f;
     }},
    // The bank line of the demo's stored payment order 50, shown read-only as Enter on its amount opens it:
    // the bank's debit note of the transfer's charge.
    {"MFRMCompBancario_OrdenPago",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = enModo<treasury::MFRMCompBancario>(e, 4);
         auto& d = dynamic_cast<treasury::MFRMCompBancario&>(*f);
         const std::string hoy = db::DateTime::now().yyyymmdd();
         d.CuentaContable = "00001000010000100002000010000000000";
         d.afectacion = "H";
         d.codigocomp = "MBNDBAN";
         d.clavecomp = "77120";
         d.divcomp = "1";
         d.detallecomp = "Débito comisión transferencia";
         d.fechamov = d.FechaVen = d.FechaEmisionControl = hoy;
         d.Total = *db::Currency::parse("250");
         return f;
     }},
    // A receipt's dollar cash line, in a peso receipt.
    {"MFRMValorEfectivo",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         data::LineaValor& l = lineaNueva(e, 1, treasury::kValorEfectivo);
         l.VAL_CODIGOMONEDA = 2;
         l.VAL_TOTALMONEDA = *db::Currency::parse("1500");
         l.VAL_CAMBIOMONEDA = *db::Currency::parse("1072.25");
         l.VAL_TOTAL = *db::Currency::parse("1608375");
         l.VAL_OBSERVACION = "Cobranza en dólares";
         return enPesos<treasury::MFRMValorEfectivo>(e);
     }},
    // A new receipt's manual withholding, as "Agregar Retención" opens it.
    {"IEMFRMAgregarRetencionPago",
     [](Entorno& e) -> std::unique_ptr<ui::Form> { return enModo<treasury::IEMFRMAgregarRetencionPago>(e, 1); }},
    // A new receipt's observation, editable.
    {"IEMFRMObservaciones",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMObservaciones>(e, 6);
         dynamic_cast<treasury::IEMFRMObservaciones&>(*f).FI_Observaciones =
             "Cobranza de la cosecha gruesa.\r\nEl saldo se cancela con la próxima entrega de soja.";
         return f;
     }},
    // The demo receipt 318's observation as its view mode shows it, read-only; and, as "&DET." of a
    // current-account line naming that receipt shows it, under the receipt's voucher.
    {"IEMFRMObservaciones_Recibo318",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMObservaciones>(e, 4);
         dynamic_cast<treasury::IEMFRMObservaciones&>(*f).FI_Observaciones = treasury::ObtenerDetalleCaratula(e.s, 1, 1);
         return f;
     }},
    {"IEMFRMObservaciones_DET",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMObservaciones>(e, 4);
         auto& o = dynamic_cast<treasury::IEMFRMObservaciones&>(*f);
         o.FI_Observaciones = treasury::ObtenerDetalleCaratulaNroExterno(e.s, "RC", "REC", 1, "318");
         o.FI_TituloObservaciones = "Observaciones (RC-REC-1-318)";
         return f;
     }},
    // A payment order's own card coupon in pesos.
    {"IEMFRMValorTarjeta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         data::LineaValor& l = lineaNueva(e, 2, treasury::kValorTarjeta);
         l.VAL_EMISOR = "1";
         l.VAL_NUMEROTARJETA = "4509 9535 6623 3704";
         l.VAL_ORIGENDOC = 1;
         l.VAL_FECHAEMISION = l.VAL_FECHAVENCIMIENTO = db::DateTime::now().yyyymmdd();
         l.VAL_NUMERODOC = "000123";
         l.VAL_CODIGOMONEDA = 1;
         l.VAL_TOTALMONEDA = *db::Currency::parse("84500");
         l.VAL_CAMBIOMONEDA = *db::Currency::parse("1");
         l.VAL_TOTAL = *db::Currency::parse("84500");
         l.VAL_OBSERVACION = "Combustible de la planta";
         return enPesos<treasury::IEMFRMValorTarjeta>(e);
     }},
    // A receipt's cheque of a third party, received in pesos.
    {"MFRMValorCheque",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         data::LineaValor& l = lineaNueva(e, 1, treasury::kValorCheque);
         l.VAL_EMISOR = "7";
         l.VAL_NUMERODOC = "00012345";
         l.VAL_FECHAEMISION = l.VAL_FECHAVENCIMIENTO = db::DateTime::now().yyyymmdd();
         l.VAL_CODIGOMONEDA = 1;
         l.VAL_TOTALMONEDA = *db::Currency::parse("250000");
         l.VAL_CAMBIOMONEDA = *db::Currency::parse("1");
         l.VAL_TOTAL = *db::Currency::parse("250000");
         l.VAL_ENTREGADO = "Agropecuaria Los Aromos S.R.L.";
         l.VAL_CODPOSTAL = 2600;
         l.VAL_OBSERVACION = "Cobranza de diciembre";
         l.VAL_CUIT = "20123456786";
         auto f = enPesos<treasury::MFRMValorCheque>(e);
         auto& d = dynamic_cast<treasury::MFRMValorCheque&>(*f);
         d.FI_ClaseValor = treasury::kValorCheque;
         d.FI_EsquemaCheques = 1;
         d.FI_BloqueoTarea = "Ingreso de Recibo";
         d.FechaEmisionControl = db::DateTime::now().yyyymmdd();
         return f;
     }},
    // A receipt's deposit into the company's peso account of the demo bank.
    {"IEMFRMValorDeposito",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         data::LineaValor& l = lineaNueva(e, 1, treasury::kValorDeposito);
         l.VAL_RECEPTOR = "11";
         l.VAL_REC_CODIGOCTACTE = "4417/21";
         l.VAL_FECHAEMISION = l.VAL_FECHAVENCIMIENTO = db::DateTime::now().yyyymmdd();
         l.VAL_NUMERODOC = "100004";
         l.VAL_CODIGOMONEDA = 1;
         l.VAL_TOTALMONEDA = l.VAL_TOTAL = *db::Currency::parse("250000");
         l.VAL_CAMBIOMONEDA = *db::Currency::parse("1");
         l.VAL_OBSERVACION = "Depósito de la cobranza";
         return enPesos<treasury::IEMFRMValorDeposito>(e);
     }},
    // A payment order's new interdeposit to account 1-1001, preset from its registered bank account.
    {"IEMFRMValorInterdeposito",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         lineaNueva(e, 2, treasury::kValorInterdeposito);
         auto f = enModo<treasury::IEMFRMValorInterdeposito>(e, 2);
         auto& d = dynamic_cast<treasury::IEMFRMValorInterdeposito&>(*f);
         d.FI_UenCuenta = 1;
         d.FI_CodigoCuenta = 1001;
         d.FI_Beneficiario = "Agropecuaria Los Aromos S.R.L.";
         return f;
     }},
    // The record of the demo's cheque in portfolio, as the cheque dialog's "Chq/Cup" opens it.
    {"IEMFRMCheques", [](Entorno& e) -> std::unique_ptr<ui::Form> { return registroCheque(e); }},
    // The same record on its transits: sent to the collections desk and received there.
    {"IEMFRMCheques_Transitos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = registroCheque(e);
         auto& v = dynamic_cast<treasury::IEMFRMCheques&>(*f);
         auto activar = v.onActivate;
         v.onActivate = [&v, activar] {
             activar();
             v.Stabsolapas.setTab(treasury::solapacheque::Transitos - 1);
         };
         return f;
     }},
    // A payment order's expense paid through the demo's "Gastos Generales", the currency fixed to pesos.
    {"MFRMValorCuentaContable",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         data::LineaValor& l = lineaNueva(e, 2, treasury::kValorCuentaContable);
         l.VAL_CUENTAFISICA = "00005000010000100001000010000000000";
         l.VAL_CODIGOMONEDA = 1;
         l.VAL_TOTALMONEDA = l.VAL_TOTAL = *db::Currency::parse("18500.50");
         l.VAL_CAMBIOMONEDA = *db::Currency::parse("1");
         l.VAL_OBSERVACION = "Gastos de oficina de diciembre";
         auto f = enPesos<treasury::MFRMValorCuentaContable>(e);
         dynamic_cast<treasury::MFRMValorCuentaContable&>(*f).FI_MonedaFija = 1;
         return f;
     }},
    // The demo receipt 318's value lines, each in its dialog read-only.
    {"MFRMValorEfectivo_Recibo318",
     [](Entorno& e) { return valorRecibo318<treasury::MFRMValorEfectivo>(e, treasury::kValorEfectivo); }},
    {"MFRMValorCheque_Recibo318",
     [](Entorno& e) { return valorRecibo318<treasury::MFRMValorCheque>(e, treasury::kValorCheque); }},
    {"IEMFRMValorDeposito_Recibo318",
     [](Entorno& e) { return valorRecibo318<treasury::IEMFRMValorDeposito>(e, treasury::kValorDeposito); }},
    {"IEMFRMValorTarjeta_Recibo318",
     [](Entorno& e) { return valorRecibo318<treasury::IEMFRMValorTarjeta>(e, treasury::kValorTarjeta); }},
    {"MFRMValorCuentaContable_Recibo318",
     [](Entorno& e) {
         return valorRecibo318<treasury::MFRMValorCuentaContable>(e, treasury::kValorCuentaContable);
     }},
    // The demo's peso bank account's chequebooks, as the cheque dialog's "Chequeras" opens the query.
    {"IEMFRMConChequeras",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMConChequeras>(e, 4);
         auto& v = dynamic_cast<treasury::IEMFRMConChequeras&>(*f);
         v.FI_ClaseValor = 2;
         v.GS_Cla_DOC_EMISOR = "11";
         v.GS_Cla_DOC_CODIGOCTACTE = "4417/21";
         return f;
     }},
    // Its paper chequebook of format 1, opened for an edit from the query.
    {"IEMFRMChequeras",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMChequeras>(e, 2);
         auto& v = dynamic_cast<treasury::IEMFRMChequeras&>(*f);
         v.FI_ClaseValor = 2;
         v.GS_Cla_BCQ_CODIGOBANCO = "11";
         v.GS_Cla_BCQ_DESDECHEQUE = "10001";
         v.GS_Cla_BCQ_HASTACHEQUE = "10050";
         return f;
     }},
    // The same chequebook's usage: its own cheques issued, rejected and annulled.
    {"IEMFRMConUtilizacionChequera",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMConUtilizacionChequera>(e, 4);
         auto& v = dynamic_cast<treasury::IEMFRMConUtilizacionChequera&>(*f);
         v.FI_ClaseValor = 2;
         v.GS_Cla_BCQ_CODIGOBANCO = "11";
         v.GS_Cla_BCQ_CODIGOCTACTE = "4417/21";
         v.GS_Cla_BCQ_DESDECHEQUE = "10001";
         v.GS_Cla_BCQ_HASTACHEQUE = "10050";
         return f;
     }},
    // A canje's row that regularises the demo's rejected cheque, opened for editing.
    {"IEMFRMRegulCheque",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMRegulCheque>(e, 2);
         auto& d = dynamic_cast<treasury::IEMFRMRegulCheque&>(*f);
         d.RegTipo = "A";
         d.RegBanco = "11";
         d.RegCheque = "40021955";
         d.RegReferencia = "REG. CH.-TER-11-40021955";
         d.RegTotal = *db::Currency::parse("187350");
         return f;
     }},
    // The demo canje 1-60's two ledger lines, shown read-only as Enter on their amount opens them: the
    // bank's credit note of its bank line and the rejected cheque its regularisation line settles.
    {"MFRMCompBancario_Canje",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = enModo<treasury::MFRMCompBancario>(e, 4);
         auto& d = dynamic_cast<treasury::MFRMCompBancario&>(*f);
         const std::string hoy = db::DateTime::now().yyyymmdd();
         d.CuentaContable = "00001000010000100002000010000000000";
         d.afectacion = "D";
         d.codigocomp = "MBNCBAN";
         d.clavecomp = "77121";
         d.divcomp = "1";
         d.detallecomp = "Crédito por canje";
         d.fechamov = d.FechaVen = d.FechaEmisionControl = hoy;
         d.Total = *db::Currency::parse("5000");
         return f;
     }},
    {"IEMFRMRegulCheque_Canje",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = enModo<treasury::IEMFRMRegulCheque>(e, 4);
         auto& d = dynamic_cast<treasury::IEMFRMRegulCheque&>(*f);
         d.RegTipo = "D";
         d.RegBanco = "11";
         d.RegCheque = "40021955";
         d.RegReferencia = "REG. CH.-TER-11-40021955";
         d.RegTotal = *db::Currency::parse("5000");
         return f;
     }},
    // A new receipt of the supervisor's operator, at its only cash desk.
    {"IEMFRMRecibos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_OperadorGrupo = 1;
         e.s.GLO_OperadorCodigo = 1;
         return enModo<treasury::receipt::IEMFRMRecibos>(e, 1);
     }},
    // The demo's stored dollar receipt 318 (carátula 1-1), opened as the analytic query opens it.
    {
        "IEMFRMRecibos_Consulta",
        [](Entorno& e) -> std::
                           unique_ptr<ui::Form> {
                               treasury::IECargarParametros(e.s);
                               auto f = enModo<treasury::receipt::IEMFRMRecibos>(e, 4);
                               auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(*f);
                               r.GI_Cla_CAR_SUCURSAL = 1;
                               r.GL_Cla_CAR_CARATULA = 1;
                               return f;
                           }},
    // The same receipt's values tab, its cash, cheque and other lines as the dialogs show them read-only.
    {"IEMFRMRecibos_Valores_Consulta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = enModo<treasury::receipt::IEMFRMRecibos>(e, 4);
         auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(*f);
         r.GI_Cla_CAR_SUCURSAL = 1;
         r.GL_Cla_CAR_CARATULA = 1;
         r.onActivate = [&r, activar = r.onActivate] {
             const bool primera = r.primeractivacion;
             activar();
             if (primera) r.StabSolapas.userSelectTab(treasury::receipt::solapa::Valores - 1);
         };
         return f;
     }},
    // The cheque printing stand-alone (no chequebook chosen yet) and, as a payment order opens it, on
    // the demo's peso chequebook with its five cheques waiting to be printed.
    {"MFRMReimpresionCheques",
     [](Entorno& e) { return conPrimeraActivacion<treasury::MFRMReimpresionCheques>(e.s); }},
    {"MFRMReimpresionChequesAutomatico",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            auto f = conPrimeraActivacion<treasury::MFRMReimpresionCheques>(e.s);
                            dynamic_cast<treasury::MFRMReimpresionCheques&>(*f).parDescripcion =
                                "CHEQUERA 11 4417/21";
                            return f;
                        }},
    // A new payment order of the supervisor's operator, at its only cash desk.
    {"IEMFRMOrdenesPago",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            e.s.GLO_OperadorGrupo = 1;
                            e.s.GLO_OperadorCodigo = 1;
                            return enModo<treasury::payment_order::IEMFRMOrdenesPago>(e, 1);
                        }},
    // A new payment order's header filled by hand on the demo: kind 1 to the supplier 1-1004 with its
    // address, CUIT and grouping, and a reference.
    {"IEMFRMOrdenesPago_Encabezado",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_OperadorGrupo = 1;
         e.s.GLO_OperadorCodigo = 1;
         auto f = enModo<treasury::payment_order::IEMFRMOrdenesPago>(e, 1);
         auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(*f);
         o.onActivate = [&o, activar = o.onActivate] {
             const bool primera = o.primeractivacion;
             activar();
             if (!primera) return;
             o.ftxtprimerfoco.setFocus();
             o.McboPagoa_LostFocus();
             o.FintUenCuenta.setValue("1");
             o.FintCodigoCuenta.setValue("1004");
             if (o.ValidarCampo(14, o.FintCodigoCuenta, "Codigo de Cuenta")) {
                 documents::EncabezadoTesoreria en = o.Encabezado();
                 documents::DatosCuenta(en, true);
             }
             o.FtxtReferencia.setText("Pago de prueba");
         };
         return f;
     }},
    // The demo's stored payment order to the carrier (carátula 1-50), as the analytic query opens it.
    {"IEMFRMOrdenesPago_Consulta", [](Entorno& e) { return ordenPago50(e); }},
    // The same stored payment order on each of its tabs of D/C and sundry lines, the tab chosen as the
    // user does after the opening: the debit note to the carrier, the sundry bill, the ledger discount.
    {"IEMFRMOrdenesPago_DCCtaCte",
     [](Entorno& e) { return ordenPago50(e, treasury::payment_order::solapa::DCCtaCte); }},
    {"IEMFRMOrdenesPago_Varios",
     [](Entorno& e) { return ordenPago50(e, treasury::payment_order::solapa::Varios); }},
    {"IEMFRMOrdenesPago_DCContabilidad",
     [](Entorno& e) { return ordenPago50(e, treasury::payment_order::solapa::DCContabilidad); }},
    // A new payment order to the carrier paying its open freight invoice, on its computed withholdings.
    {"IEMFRMOrdenesPago_Retenciones",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         namespace op = treasury::payment_order;
         e.s.GLO_OperadorGrupo = 1;
         e.s.GLO_OperadorCodigo = 1;
         auto f = enModo<op::IEMFRMOrdenesPago>(e, 1);
         auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(*f);
         o.onActivate = [&o, &e, activar = o.onActivate] {
             const bool primera = o.primeractivacion;
             activar();
             if (!primera) return;
             ordenpagodemo::PagarFacturaDemo(o, e.s);
             o.CalcularRetenciones();
             o.StabSolapas.setTab(op::solapa::Retenciones - 1);
         };
         return f;
     }},
    // A new value transfer of the supervisor's operator, at its only cash desk.
    {"IEMFRMTransfValores",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            e.s.GLO_OperadorGrupo = 1;
                            e.s.GLO_OperadorCodigo = 1;
                            return enModo<treasury::transfer::IEMFRMTransfValores>(e, 1);
                        }},
    // The demo's stored value transfer that sends the portfolio cheque to transit (carátula 1-2), as the
    // journal entry's "Comprobante" opens it.
    {"IEMFRMTransfValores_Consulta",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            treasury::IECargarParametros(e.s);
                            auto f = enModo<treasury::transfer::IEMFRMTransfValores>(e, 4);
                            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(*f);
                            t.GI_Cla_CAR_SUCURSAL = 1;
                            t.GL_Cla_CAR_CARATULA = 2;
                            return f;
                        }},
    // A new bank deposit of the supervisor's operator, at its only cash desk.
    {"IEMFRMDepositosBan",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_OperadorGrupo = 1;
         e.s.GLO_OperadorCodigo = 1;
         return enModo<treasury::deposits::IEMFRMDepositosBan>(e, 1);
     }},
    // The demo's stored deposit of cash into the peso account (carátula 1-9150), as the journal entry's
    // "Comprobante" opens it.
    {"IEMFRMDepositosBan_Consulta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = enModo<treasury::deposits::IEMFRMDepositosBan>(e, 4);
         auto& d = dynamic_cast<treasury::deposits::IEMFRMDepositosBan&>(*f);
         d.GI_Cla_CAR_SUCURSAL = 1;
         d.GL_Cla_CAR_CARATULA = 9150;
         return f;
     }},
    // A new canje of the supervisor's operator with every section open.
    {"IEMFRMCanjes",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            e.s.GLO_OperadorGrupo = 1;
                            e.s.GLO_OperadorCodigo = 1;
                            auto f = enModo<treasury::canje::IEMFRMCanjes>(e, 1);
                            dynamic_cast<treasury::canje::IEMFRMCanjes&>(*f).imput_canjes = 63;
                            return f;
                        }},
    // The demo's stored canje with Los Aromos, as the analytic query opens it, and on its totals.
    {"IEMFRMCanjes_Consulta", [](Entorno& e) { return canjeDemo(e, treasury::canje::solapa::CtaCte); }},
    {"IEMFRMCanjes_Totales", [](Entorno& e) { return canjeDemo(e, treasury::canje::solapa::Totales); }},
    // A new cheque rejection of the supervisor's operator.
    {"IEMFRMRechazosCheques",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            e.s.GLO_OperadorGrupo = 1;
                            e.s.GLO_OperadorCodigo = 1;
                            return enModo<treasury::rejection::IEMFRMRechazosCheques>(e, 1);
                        }},
    // The demo's stored rejection of the cheque 11-40021955 (carátula 1-41), as its journal entry's
    // "Comprobante" opens it.
    {"IEMFRMRechazosCheques_Consulta",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            treasury::IECargarParametros(e.s);
                            auto f = enModo<treasury::rejection::IEMFRMRechazosCheques>(e, 4);
                            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(*f);
                            r.GI_Cla_CAR_SUCURSAL = 1;
                            r.GL_Cla_CAR_CARATULA = 41;
                            return f;
                        }},
    {"IEMFRMRecibos_Encabezado", [](Entorno& e) { return encabezadoRecibo(e); }},
    {"IEMFRMRecibos_CtaCte", cuotasRecibo},
    // The same receipt's values tab with a cash line's type typed by its abbreviation and accepted.
    {"IEMFRMRecibos_Valores",
     [](Entorno& e) {
         return encabezadoRecibo(e, "1002", [](treasury::receipt::IEMFRMRecibos& r) {
             r.StabSolapas.setTab(treasury::receipt::solapa::Valores - 1);
             r.SsprValores.setValue(1, 1, "EFE");
             if (r.SsprValores_ValidarCelda(1, 1)) r.SsprValores_RecalcularCelda(1, 1);
         });
     }},
    // The same receipt's D/C tabs: a debit note of interest on its account, and a ledger line on the
    // peso bank account with its amount.
    {"IEMFRMRecibos_DCCtaCte",
     [](Entorno& e) {
         return encabezadoRecibo(e, "1002", [](treasury::receipt::IEMFRMRecibos& r) {
             r.StabSolapas.setTab(treasury::receipt::solapa::DCCtaCte - 1);
             r.SsprDCCtaCte.setValue(1, 2, "011002");
             r.SsprDCCtaCte.setValue(1, 6, "DRNDCOB");
             for (int c : {2, 6})
                 if (r.SsprDCCtaCte_ValidarCelda(1, c)) r.SsprDCCtaCte_RecalcularCelda(1, c);
             r.SsprDCCtaCte.setValue(1, 14, "Intereses por mora");
             r.SsprDCCtaCte.setValue(1, treasury::receipt::coldcctacte::Monto, "1250.5");
         });
     }},
    {"IEMFRMRecibos_DCContabilidad",
     [](Entorno& e) {
         return encabezadoRecibo(e, "1002", [](treasury::receipt::IEMFRMRecibos& r) {
             r.StabSolapas.setTab(treasury::receipt::solapa::DCContabilidad - 1);
             r.SsprDCContabilidad.setValue(1, documents::col::Cuenta, "110102001");
             if (r.SsprDCContabilidad_ValidarCelda(1, documents::col::Cuenta))
                 r.SsprDCContabilidad_AplicarCambio(1, documents::col::Cuenta);
             r.SsprDCContabilidad.setValue(1, documents::col::DH, "D");
             r.SsprDCContabilidad.setValue(1, documents::col::Monto, "800");
         });
     }},
    // The same receipt after "Aceptar": its totals, the button reading "Grabar".
    {"IEMFRMRecibos_Totales",
     [](Entorno& e) {
         return encabezadoRecibo(e, "1002",
                                 [](treasury::receipt::IEMFRMRecibos& r) { r.clickControl(r.ScmdGrabar); });
     }},
    // A new bank voucher, and the demo's stored one as its journal entry's "Comprobante" opens it.
    {"IEMFRMFacturaBancos",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            treasury::IECargarParametros(e.s);
                            return enModo<treasury::bank_voucher::IEMFRMFacturaBancos>(e, 1);
                        }},
    {"IEMFRMFacturaBancos_Consulta",
     [](Entorno& e) -> std::
                        unique_ptr<ui::Form> {
                            treasury::IECargarParametros(e.s);
                            auto f = enModo<treasury::bank_voucher::IEMFRMFacturaBancos>(e, 4);
                            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(*f);
                            b.GI_Cla_CAR_SUCURSAL = 1;
                            b.GL_Cla_CAR_COMPROBA = treasury::conexionLectura(e.s)
                                                        .scalar(
                                                            "SELECT MAX(TCE_IDCOMPROBANTE) FROM "
                                                            "IETERCEROSCOM WHERE TCE_TIPOCONCTACTE = 'MB'")
                                                        .toInt32Or(0);
                            return f;
                        }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt

namespace formulariosqt {

// Typing over a treasury grid's filled amount replaces it: the receipt's ledger line of 800.00.
TEST_F(FormulariosQt, TypingOverAFilledReceiptAmountReplacesIt) {
    Entorno& e = *g_entorno;
    std::unique_ptr<ui::Form> f = encabezadoRecibo(e, "1002", [](treasury::receipt::IEMFRMRecibos& r) {
        r.StabSolapas.setTab(treasury::receipt::solapa::DCContabilidad - 1);
        r.SsprDCContabilidad.setValue(1, documents::col::DH, "D");
        r.SsprDCContabilidad.setValue(1, documents::col::Monto, "800");
    });
    f->show();
    e.host.sync();
    e.ultima = e.host.window(*f);
    auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(*f);
    ui::Grid& g = r.SsprDCContabilidad;
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    g.setLock(ui::Block::cell(1, documents::col::Monto), false);
    ASSERT_EQ(g.value(1, documents::col::Monto), "800");
    EXPECT_EQ(teclearSobreCelda(e, g, 1, documents::col::Monto),
              (std::vector<std::string>{"1500", "9", "91"}));
    e.ultima = nullptr;
    f->hide();
    f->unload();
}

}  // namespace formulariosqt
