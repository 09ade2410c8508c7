// The save and the deletion of a payment order from the form: the header as the save writes it
// (Alta_Caratulas by position, the rate of a foreign order, the listing copy's own positions), read from
// the header's boxes, the order's lookups and the session; the own cheques that still need a number;
// and GrabarForm, which runs the posting's save or deletion and shows its failure. A save that did not
// go through gives the form back as the user typed it: the numbers and chequebooks it wrote are put
// back.
#include "data/Grabacion.h"
#include "documents/CabeceraGrabacion.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/GrillaRetenciones.h"
#include "documents/ImportesDocumento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace treasury::payment_order {

namespace {

using documents::ResultadoGrabacion;

// The values grid's columns of an own cheque and its chequebook.
constexpr int kColClaseValor = 1, kColNumeroDoc = 5, kColEmisor = 6, kColCuentaEmisor = 7, kColDetalle = 24,
              kColDescripcionChequera = 27;
constexpr long kClaseCheque = 2;
// "Imprime :" item data of "No Imprime Pago".
constexpr long kNoImprime = 1;

bool aCuentas(long pago) {
    return pago >= pagoa::CtaCteProveedores && pago <= pagoa::CtaCtePrestadores;
}

// The step's box, then the save's with the same number.
void mostrarFalla(ui::Host& host, const documents::FallaPasoCaratula& f) {
    const auto mostrar = [&](const std::string& prefijo) {
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host, e, prefijo);
        }
    };
    if (f.paso != kPasoGrabarForm) mostrar(f.paso + "_");
    mostrar(std::string(kPasoGrabarForm) + "_");
}

}  // namespace

std::string IEMFRMOrdenesPago::TituloListado() {
    const long pago = PagoAElegido();
    if (aCuentas(pago)) return "PAGO A CUENTAS";
    if (pago == pagoa::ConceptosEgresos)
        return "PAGO A CONCEPTO " + std::string(os::trimSpaces(FtxtNombreConcepto.text()));
    return "PAGO A VARIOS";
}

std::uint8_t IEMFRMOrdenesPago::ModoImputacion() {
    if (!aCuentas(PagoAElegido())) return 1;
    if (Schkimpantiguedad.value()) return 3;
    return documents::FilasCopia({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}) < 1 ? 1 : 2;
}

documents::CabeceraCaratula IEMFRMOrdenesPago::CabeceraGrabacion() {
    const long pago = PagoAElegido();
    const bool cuentas = aCuentas(pago);
    const auto neto = [&](ui::Control& caja) {
        return documents::MontoCopia(forms::CMObtieneValorControl(*this, caja, false, false, ""));
    };
    const std::int16_t moneda =
        static_cast<std::int16_t>(documents::NumeroCopia(FintMoneda.value()).value_or(0));
    // What the order pays: its values and withholdings, both negative, in pesos.
    const db::Currency local =
        db::Currency{} - neto(FdblTotalesValoresNeto) - neto(FdblTotalesRetencionesNeto);
    documents::CabeceraCaratula c = documents::LeerCabeceraGrabacion(
        {*this,
         s_,
         FintUenOrdenPago,
         FmskFechaIngreso,
         FintCaja,
         FmskFechaCaja,
         FtxtDomicilio,
         McboIva,
         McboAgrupacion,
         FtxtReferencia,
         FdblPagoAnticipado,
         FintUenCuenta,
         FintCodigoCuenta,
         FtxtNombreCuenta,
         FmskCuit,
         &PR_Mae_Operador,
         &PR_Mae_CodComprobante,
         &PR_Mae_TipComprobante,
         &PR_Mae_DocContable,
         &PR_Mae_CodigoPostal},
        {cuentas, "3", moneda, ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toText() != std::to_string(moneda),
         local, documents::MontoCopia(FdblCambio.value()), FdblCambio.value(), "de la orden de pago",
         ModoImputacion(), Observaciones});
    // The requests' details the observations carry are not the payee's to read.
    c.copiaSinObservaciones = Observaciones.find("Pop=") != std::string::npos;
    const bool popASaldo = OpcionPops() && CodigoUenPopASaldo_ > 0 && NumeroCaratulaPopASaldo_ > 0;
    c.caratula[40] = popASaldo ? db::Value(CodigoUenPopASaldo_) : db::Value("0");
    c.caratula[41] = popASaldo ? db::Value(NumeroCaratulaPopASaldo_) : db::Value("0");
    const std::array<std::string, 8> destinatario = documents::ItemsDestinatarioCopia(
        {cuentas, documents::NumeroCopia(FintUenCuenta.value()).value_or(0),
         documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0), FtxtNombreCuenta.text(),
         FtxtDomicilio.text(), &PR_Mae_CodigoPostal, FmskCuit.text(),
         McboIva.listIndex() < 0 ? std::string() : McboIva.list(McboIva.listIndex())});
    std::copy(destinatario.begin(), destinatario.end(), c.lst.begin());
    c.lst[8] = TituloListado();
    return c;
}

bool IEMFRMOrdenesPago::ExistenChequesSinNumero() {
    bool alguno = false;
    for (int fila = 1; fila <= SsprValores.dataRowCnt(); ++fila) {
        const auto celda = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprValores, fila, columna, false, "");
        };
        if (documents::NumeroCopia(celda(kColClaseValor)).value_or(0) != kClaseCheque) continue;
        if (!os::Trim(celda(kColNumeroDoc)).empty()) continue;
        SsprValores.setValue(
            fila, kColDescripcionChequera,
            ObtenerDescripcionChequera(
                s_, static_cast<std::int32_t>(documents::NumeroCopia(celda(kColEmisor)).value_or(0)),
                celda(kColCuentaEmisor), s_.GLO_UenProceso));
        alguno = true;
    }
    return alguno;
}

void IEMFRMOrdenesPago::ImprimirGrabado() {
    const long opcion =
        McboImprime.listIndex() < 0 ? kNoImprime : McboImprime.itemData(McboImprime.listIndex());
    if (opcion != kNoImprime) Impresiones();
}

OrdenPagoAGrabar IEMFRMOrdenesPago::ArmarOrdenPagoAGrabar() {
    OrdenPagoAGrabar o;
    o.sucursal = SucursalOrdenPago;
    o.pagoA = PagoAElegido();
    try {
        o.cabecera = CabeceraGrabacion();
    } catch (...) {
        o.errorCabecera = std::current_exception();
    }
    o.comprobante = {data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_TIPO"),
                     data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CODIGO")};
    o.uen = static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago));
    const NotasDCOrdenPago notas = NotasDC();
    o.fecha = notas.fecha;
    o.agrupacion = notas.agrupacion;
    o.uenPopASaldo = CodigoUenPopASaldo_;
    o.caratulaPopASaldo = NumeroCaratulaPopASaldo_;
    o.ctaCte = FilasCtaCte();
    o.dcCtaCte = FilasDCCtaCte();
    // The sundry grid is the save's only when paying sundry vouchers.
    if (o.pagoA == pagoa::Varios) {
        o.varios = FilasVarios();
        // A row that cannot be read fails the sundry payments' step, where it was read before.
        try {
            o.pagosVarios = CuotasVarios();
        } catch (...) {
            o.errorPagosVarios = std::current_exception();
        }
    }
    // The current-account posting runs for every payee kind but a concept and sundry vouchers.
    if (o.pagoA != pagoa::ConceptosEgresos && o.pagoA != pagoa::Varios) o.ctasCtes = CtaCteGrabacion();
    if (SolapaAGrabar(solapa::Valores))
        o.valores = documents::FilasValores({*this, SsprValores, Tabla(subarea::Valores), s_});
    o.textoUen = forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, "");
    o.referenciaValores = FtxtNombreCuenta.text();
    o.contables = ContablesGrabacion();
    o.retenciones = RetencionesGrabacion();
    o.vinculos = VinculosGrabacion();
    o.asiento = AsientoOrdenPagoGrabacion();
    o.escritores = Escritores;
    return o;
}

documents::ResultadoGrabacion IEMFRMOrdenesPago::GrabarForm() {
    EstadoTransaccion = data::kGrabacionSinComenzar;
    if (Action == 3) return BorrarForm();
    if (Action != 1) return ResultadoGrabacion::Cancelado;
    if (!documents::VerificarValoresGrilla(host(), SsprValores,
                                           documents::FilasDatos(*this, SsprValores, Tabla(subarea::Valores)),
                                           "Valores", false))
        return ResultadoGrabacion::Fallido;
    // What the save changes in the form, given back when it does not go through.
    const std::string caratulaMostrada = FintCaratula.value(), ordenMostrada = FintOrdenPago.value();
    const std::int16_t sucursalAnterior = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratulaAnterior = GL_Cla_CAR_CARATULA;
    // The own cheques' numbers and chequebooks the save writes into the values grid.
    std::vector<std::pair<int, std::string>> celdasValores;
    for (int fila = 1; fila <= SsprValores.maxRows(); ++fila)
        for (int columna : {kColNumeroDoc, kColDetalle, kColDescripcionChequera})
            celdasValores.emplace_back(fila * 100 + columna, SsprValores.value(fila, columna));
    // The certificate ids and numbers the withholdings take.
    std::vector<std::pair<int, std::string>> celdasRetenciones;
    for (int fila = 1; fila <= SsprRetenciones.maxRows(); ++fila)
        for (int columna : {documents::colretencion::IdCertificado, documents::colretencion::NroCertificado})
            celdasRetenciones.emplace_back(fila * 100 + columna, SsprRetenciones.value(fila, columna));
    const auto devolver = [&] {
        FintCaratula.setValue(caratulaMostrada);
        FintOrdenPago.setValue(ordenMostrada);
        GI_Cla_CAR_SUCURSAL = sucursalAnterior;
        GL_Cla_CAR_CARATULA = caratulaAnterior;
        for (const auto& [celda, texto] : celdasValores)
            if (celda / 100 <= SsprValores.maxRows()) SsprValores.setValue(celda / 100, celda % 100, texto);
        for (const auto& [celda, texto] : celdasRetenciones)
            if (celda / 100 <= SsprRetenciones.maxRows())
                SsprRetenciones.setValue(celda / 100, celda % 100, texto);
    };
    OrdenPagoAGrabar o = ArmarOrdenPagoAGrabar();
    o.numerados = [this](const documents::NumerosCaratula& n) {
        NumeroCaratula = n.caratula;
        NumeroOrdenPago = n.externo;
        AsientoIngreso = n.asiento;
        FintCaratula.setValue(std::to_string(n.caratula));
        FintOrdenPago.setValue(std::to_string(n.externo));
        GI_Cla_CAR_SUCURSAL = SucursalOrdenPago;
        GL_Cla_CAR_CARATULA = n.caratula;
    };
    o.notaNumerada = [this](int fila, const std::string& numero) { NumerarNotaDC(fila, numero); };
    o.retencionNumerada = [this](int fila, int columna, const std::string& numero) {
        NumerarRetencion(fila, columna, numero);
    };
    o.chequeNumerado = [this](int fila, const std::string& numero, const std::string& detalle) {
        MostrarChequeNumerado(fila, numero, detalle);
    };
    o.imprimir = [this, &o] {
        ImporteAplicadoAntiguedad = o.anticipoAplicado;
        ImprimirGrabado();
    };
    documents::NumerosCaratula n;
    bool grabada = false;
    try {
        ImporteImputacionAntiguedad = db::Currency{};
        ImporteAplicadoAntiguedad = db::Currency{};
        ContadorMovimientosBancarios = 0;
        o.chequesSinNumero = ExistenChequesSinNumero();
        grabada = GrabarOrdenPago(s_, o, n, EstadoTransaccion);
    } catch (const documents::FallaPasoCaratula& f) {
        mostrarFalla(host(), f);
    } catch (const std::exception& e) {
        // The own cheques' chequebooks could not be read: nothing was begun.
        forms::MostrarError(host(), e, std::string(kPasoGrabarForm) + "_");
    }
    EstadoTransaccion = data::kGrabacionSinComenzar;
    if (grabada) {
        ImporteAplicadoAntiguedad = o.anticipoAplicado;
        return ResultadoGrabacion::Grabado;
    }
    NumeroCaratula = NumeroOrdenPago = AsientoIngreso = 0;
    devolver();
    return ResultadoGrabacion::Fallido;
}

documents::ResultadoGrabacion IEMFRMOrdenesPago::BorrarForm() {
    if (host().msgBox("Está a punto de Eliminar la siguiente Orden de Pago.\r\n" + FintOrdenPago.value(),
                      ui::msg::OKCancel | ui::msg::Exclamation,
                      "Eliminar Orden de Pago") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelado;
    OrdenPagoABorrar o;
    o.sucursal = GI_Cla_CAR_SUCURSAL;
    o.caratula = GL_Cla_CAR_CARATULA;
    o.ordenPago = NumeroCaja(FintOrdenPago);
    o.comprobante = {data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_TIPO"),
                     data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CODIGO")};
    const db::Value sucursalAsiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL");
    const db::Value asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO");
    o.sucursalAsiento =
        static_cast<std::int16_t>(sucursalAsiento.isNull() ? 0 : sucursalAsiento.toInt32Or(0));
    o.asiento = asiento.isNull() ? 0 : asiento.toInt32Or(0);
    o.fecha = FechaOrdenPago();
    // A sundry row that cannot be read fails the sundry payments' reversal, where it was read before.
    try {
        o.pagosVarios = PagosVariosABorrar();
    } catch (...) {
        o.errorPagosVarios = std::current_exception();
    }
    o.reversiones = Reversiones;
    ReversionesOrdenPago& r = o.reversiones;
    if (!r.BajaContabilidad) r.BajaContabilidad = [this] { BajaContabilidad(); };
    if (!r.BajaCtaCte) r.BajaCtaCte = [this] { BajaCtaCte(); };
    if (!r.BajaDocumentos) r.BajaDocumentos = [this] { BajaDocumentos(); };
    if (!r.BorrarOCC) r.BorrarOCC = [this] { BorrarOCC(); };
    try {
        if (BorrarOrdenPago(s_, o, EstadoTransaccion)) return ResultadoGrabacion::Grabado;
    } catch (const documents::FallaPasoCaratula& f) {
        mostrarFalla(host(), f);
    }
    EstadoTransaccion = data::kGrabacionSinComenzar;
    return ResultadoGrabacion::Fallido;
}

}  // namespace treasury::payment_order
