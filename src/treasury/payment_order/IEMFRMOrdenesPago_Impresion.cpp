// Printing a payment order: "Imprimir" and "Imprimir Retención" rewrite the order's listing copy from
// what the form shows (the header here, the lines through the kit's documents/CopiaCaratula.h) in one
// transaction committed before the report runs; Impresiones then sends "OrdenPago.rpt" (the payee's
// copy) and "OrdenPagoRecibo.rpt" (the receipt the payee signs) on List_Caratula as "Imprime :" says.
#include "data/config/ErrorEjecucion.h"
#include "documents/ChequesPropiosPendientes.h"
#include "documents/CopiaCaratula.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <initializer_list>
#include <string>

namespace treasury::payment_order {

namespace {

// Impresiones picks between these two files by the chosen option; both go out through PedirReporte
// with the same branch and carátula, so they draw on the one copy rewritten just before.
constexpr const char* kOrdenPago = "OrdenPago.rpt";
constexpr const char* kOrdenPagoRecibo = "OrdenPagoRecibo.rpt";
constexpr const char* kFechaListado = "DD/MM/AAAA";
// The run-time error of a division by zero.
constexpr std::int32_t kDivisionPorCero = 11;
// The values' direction of a payment (VAL_VALORINGEGR): going out.
constexpr std::uint8_t kEgreso = 2;

db::Currency monto(const std::string& t) {
    return documents::MontoCopia(t);
}
// Text that yields no number counts as 0, so an empty UEN, account or currency box is listed as 0
// instead of stopping the print.
long long entero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}
std::string texto(const db::Value& v) {
    return v.toText();
}
// The result is the entry's item data, not its position in the list, so entries can be reordered
// without changing what they select. A negative list index means nothing is chosen and gives
// sinEleccion.
long elegido(const ui::ComboBox& c, long sinEleccion) {
    return c.listIndex() < 0 ? sinEleccion : c.itemData(c.listIndex());
}
// This is a range test: it holds only while the kinds of payment to accounts keep consecutive
// values in pagoa. A new kind numbered between the two ends would be taken as one of them, which
// changes the payee's data, field 25 and the advance line.
bool aCuentas(long pago) {
    return pago >= pagoa::CtaCteProveedores && pago <= pagoa::CtaCtePrestadores;
}

}  // namespace

reports::Reportes& IEMFRMOrdenesPago::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

// The handlers capture this, so they may run only while the form exists.
void IEMFRMOrdenesPago::ConectarImpresion() {
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdListarRetencion.onClick = [this] { ScmdListarRetencion_Click(); };
    ConectarCertificados();
}

void IEMFRMOrdenesPago::ScmdListar_Click() {
    ImprimirCopia("SCMDListar", ScmdListar, [this] { Impresiones(); });
}

// The copy is rewritten before this output runs, even when no Visualizar_Retenciones is connected
// and the user only gets the notice.
void IEMFRMOrdenesPago::ScmdListarRetencion_Click() {
    ImprimirCopia("SCMDListarRetencion", ScmdListarRetencion, [this] {
        if (Visualizar_Retenciones)
            Visualizar_Retenciones();
        else
            forms::AvisarFuncionNoDisponible(host());
    });
}

void IEMFRMOrdenesPago::ImprimirCopia(const char* objeto, ui::Button& boton,
                                      const std::function<void()>& salida) {
    // The permission is checked under the pressed button's own object name, before anything is
    // disabled or written, so a refusal leaves both the form and the stored copy as they were.
    const bool permitido = forms::ConManejoError(host(), false, [&] {
        return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), objeto, 0);
    });
    if (!permitido) return;
    // For "Imprimir" the button passed in is ScmdListar itself, which then stands in the list
    // twice; setting the same state twice does no harm.
    const std::initializer_list<ui::Control*> durante = {&SfrmFondo, &ScmdListar, &boton, &SCMDSalir};
    for (ui::Control* c : durante) c->setEnabled(false);
    forms::MostrarMensajeEstado(host(), "Un momento por favor. Imprimiendo ...");
    // Both handlers end here without rethrowing, so after a failure the code still reaches the
    // lines that enable the controls and clear the status message. An early return inside the
    // block would leave the form disabled.
    try {
        // These members must be set before EscribirListado, because the writers read them instead
        // of taking parameters. SucursalOrdenPago, the other half of the copy's key, is not set
        // here and must already hold the order's branch.
        NumeroCaratula = GL_Cla_CAR_CARATULA;
        NumeroOrdenPago = NumeroCaja(FintOrdenPago);
        const db::Value asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO");
        AsientoIngreso = asiento.isNull() ? 0 : asiento.toInt32Or(0);
        // The order matters: an exception in the rewrite or in the chequebook descriptions skips
        // the output, so no report is requested after a failed preparation.
        EscribirListado();
        CargarDescripcionChequeras();
        salida();
    } catch (const documents::FallaEscritorCopia& f) {
        documents::MostrarFallaCopia(host(), f);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    for (ui::Control* c : durante) c->setEnabled(true);
    forms::MostrarMensajeEstado(host(), "");
}

// The copy is keyed by the stored order (branch and carátula), whichever station prints it; its
// removal comes first in the rewrite, so two stations printing one order take turns and each line is
// listed once.
void IEMFRMOrdenesPago::EscribirListado() {
    // The current-account, debit/credit, accounting, withholding and value writers are called for
    // every kind of payment; only the sundry lines and the advance depend on the kind. The names
    // given to EscritorCopia are plain text, so renaming a method does not change them.
    ReescribirLstCaratula(s_, SucursalOrdenPago, NumeroCaratula, [&] {
        documents::EscritorCopia("IEMFRMOrdenesPago_ImprimirMaestro", [&] { ImprimirMaestro(); });
        documents::EscritorCopia("IEMFRMOrdenesPago_SsprCtaCte_ImprimirDetalle",
                                 [&] { SsprCtaCte_ImprimirDetalle(); });
        documents::EscritorCopia("IEMFRMOrdenesPago_SsprDCCtaCte_ImprimirDetalle",
                                 [&] { SsprDCCtaCte_ImprimirDetalle(); });
        documents::EscritorCopia("IEMFRMOrdenesPago_SsprDCContabilidad_ImprimirDetalle",
                                 [&] { SsprDCContabilidad_ImprimirDetalle(); });
        // The sundry lines an order to accounts pays besides are listed too: the printout's total is
        // then the order's.
        if (PagoAElegido() == pagoa::Varios || SsprVarios_.dataRowCnt() > 0)
            documents::EscritorCopia("IEMFRMOrdenesPago_SsprVarios_ImprimirDetalle",
                                     [&] { SsprVarios_ImprimirDetalle(); });
        documents::EscritorCopia("IEMFRMOrdenesPago_SsprRetenciones_ImprimirDetalle",
                                 [&] { SsprRetenciones_ImprimirDetalle(); });
        documents::EscritorCopia("IEMFRMOrdenesPago_SsprValores_ImprimirDetalle",
                                 [&] { SsprValores_ImprimirDetalle(); });
        if (aCuentas(PagoAElegido()))
            documents::EscritorCopia("IEMFRMOrdenesPago_ImprimirActCtasCtes", [&] { ImprimirActCtasCtes(); });
    });
}

// ---- the header

void IEMFRMOrdenesPago::ImprimirMaestro() {
    const long pago = PagoAElegido();
    const bool cuentas = aCuentas(pago);
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    const db::Currency cambio = monto(FdblCambio.value());
    const std::string titulo = TituloListado();
    // The request's text that the observations carry is not the payee's to read.
    const bool conPop = Observaciones.find("Pop=") != std::string::npos;
    RegistroLst r(s_, RegistroLst::Maestro);
    // The values are matched by position and many share a type, so two swapped ones could still
    // compile. A "Pop=" anywhere in the observations blanks the whole text, not just the part
    // after it; the search is case-sensitive.
    documents::PonerEncabezadoCopia(
        r, s_,
        {SucursalOrdenPago, NumeroCaratula, valor(FmskFechaIngreso, kFechaListado), GrupoOperador,
         CodigoOperador, &PR_Mae_Caratulas, TipoComprobante, CodigoComprobante, valor(FintCaja),
         valor(FmskFechaCaja, kFechaListado), FechaVaciaLst(s_), DocContable, AsientoIngreso,
         valor(FtxtReferencia), conPop ? std::string() : Observaciones, cambio, titulo});
    r.poner(16, db::Value(NumeroOrdenPago));
    const long long uenCuenta = entero(FintUenCuenta.value());
    const long long codigoCuenta = entero(FintCodigoCuenta.value());
    // The VAT list is read only when an entry is selected, since a negative index names no entry;
    // otherwise the text goes in empty.
    documents::PonerDestinatarioCopia(
        r, {cuentas, uenCuenta, codigoCuenta, FtxtNombreCuenta.text(), FtxtDomicilio.text(),
            &PR_Mae_CodigoPostal, FmskCuit.text(),
            McboIva.listIndex() < 0 ? std::string() : McboIva.list(McboIva.listIndex())});
    r.poner(21, db::Value(valor(McboAgrupacion)));
    if (cuentas) {
        // Field 25 is set here only for orders to accounts. A Null code falls back to "3", the
        // same code SsprDCCtaCte_ImprimirDetalle passes for its lines.
        const db::Value codigo = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_CODIGOCTACTE");
        r.poner(25, db::Value(codigo.isNull() ? std::string("3") : codigo.toText()));
    }
    const long long moneda = entero(FintMoneda.value());
    r.poner(27, db::Value(static_cast<std::int16_t>(moneda)));
    // What the order pays: the values (shown negative) and the withholdings kept, in pesos; in the
    // order's currency at its rate.
    const db::Currency local = monto(FdblRetencionesTotal.value()) - monto(FdblValoresTotal.value());
    // With withholdings of 100.00 and values of -900.00, local is 100.00 - (-900.00) = 1000.00. An
    // order in pesos keeps that figure; one in another currency at a rate of 200 gets 1000.00 /
    // 200 = 5.00.
    db::Currency enMoneda = local;
    // The currencies are compared as text, so the parameter must be written as a plain number
    // without leading zeros to match. The rate is tested only inside this branch: an order in
    // pesos prints with a rate of 0, while any other raises the error before the header row is
    // executed.
    if (texto(ParametroIE(s_, "PAR_GEN_MONEDAPESOS")) != std::to_string(moneda)) {
        if (cambio == db::Currency{}) throw config::ErrorEjecucion(kDivisionPorCero, "División por cero");
        enMoneda = db::divideHalfEven(local, cambio);
    }
    // Fields 29 and 31 carry the amount in the order's currency and field 30 the one in pesos; for
    // an order in pesos all three are equal.
    r.poner(29, db::Value(enMoneda.toString()));
    r.poner(30, db::Value(local.toString()));
    r.poner(31, db::Value(enMoneda.toString()));
    r.poner(32, db::Value("1"));
    r.directo(33, std::to_string(ModoImputacion()));
    r.poner(34, db::Value("1"));
    r.ejecutar();
}

// ---- the lines

documents::CopiaDocumento IEMFRMOrdenesPago::CopiaOrdenPago() {
    // Each line writer builds this key anew. The branch goes in twice, as text and as a number,
    // both from SucursalOrdenPago, so that the two cannot disagree.
    return {s_,
            std::to_string(SucursalOrdenPago),
            NumeroCaratula,
            SucursalOrdenPago,
            forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFechaListado),
            FechaVaciaLst(s_)};
}

void IEMFRMOrdenesPago::SsprCtaCte_ImprimirDetalle() {
    // A freight voucher's row (in/out, UEN and number) or a request's (UEN and number) says so first.
    documents::CopiarCtaCte({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}, CopiaOrdenPago(),
                            {27, 28, 29, colctacte::UenPop, colctacte::NumeroPop});
}

void IEMFRMOrdenesPago::SsprDCCtaCte_ImprimirDetalle() {
    // The two lookup recordsets belong to the form and are also used by SsprDCCtaCte_LlenarCelda
    // when the grid is filled.
    documents::CopiarDCCtaCte({*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_}, CopiaOrdenPago(),
                              {PR_Mae_CuentaDC, PR_Mae_CodigoDC}, "3");
}

void IEMFRMOrdenesPago::SsprDCContabilidad_ImprimirDetalle() {
    // The zeros stand where the current-account copy names columns 27, 28 and 29; this grid gives
    // only the request's columns.
    documents::CopiarDCContabilidad({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_},
                                    CopiaOrdenPago(), static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)),
                                    {PR_Mae_ConceptoContable, PR_Mae_CuentaContable},
                                    {0, 0, 0, coldccontab::UenPop, 26});
}

void IEMFRMOrdenesPago::SsprVarios_ImprimirDetalle() {
    documents::CopiarVarios({*this, SsprVarios_, Tabla(subarea::Varios), s_}, CopiaOrdenPago());
}

void IEMFRMOrdenesPago::SsprRetenciones_ImprimirDetalle() {
    documents::CopiarRetenciones({*this, SsprRetenciones, Tabla(subarea::Retenciones), s_}, CopiaOrdenPago(),
                                 {"D", true});
}

void IEMFRMOrdenesPago::SsprValores_ImprimirDetalle() {
    documents::CopiarValores({*this, SsprValores, Tabla(subarea::Valores), s_}, CopiaOrdenPago(), kEgreso);
}

// The advance the order leaves on the account; by age, what the credits ("H") paid net less the
// debits.
void IEMFRMOrdenesPago::ImprimirActCtasCtes() {
    documents::CopiarAnticipo(
        {*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}, CopiaOrdenPago(),
        {PagoAnticipado(), Schkimpantiguedad.value(), colctacte::DH, colctacte::Pago, "H", "H"},
        ImporteImputacionAntiguedad);
}

// This runs once the rewrite has finished, so a failure here leaves the new copy stored but stops
// the report. It is given the grid's full row count, not just the rows with data.
bool IEMFRMOrdenesPago::CargarDescripcionChequeras() {
    return documents::CargarDescripcionChequeras(s_, *this, SsprValores, SsprValores.maxRows());
}

// ---- the outputs

void IEMFRMOrdenesPago::Impresiones() {
    try {
        // With nothing chosen the option is 1, which matches no branch below, so nothing is
        // printed.
        const long opcion = elegido(McboImprime, 1);
        SfrmFondo.refresh();
        // Option 2 requests the order, the receipt, the withholdings and the own cheques, in that
        // order; 3 is the receipt and withholdings, 4 the receipt, 5 the order, 6 the
        // withholdings, 7 the cheques. An exception in one output skips those after it.
        if (opcion == 8) PedirReporte(kOrdenPago, "P");
        if (opcion == 2 || opcion == 5) PedirReporte(kOrdenPago, "I");
        if (opcion == 2 || opcion == 3 || opcion == 4) PedirReporte(kOrdenPagoRecibo, "I");
        // Unlike options 9 and 10, which show a notice when their output is not connected,
        // withholdings and cheques are passed over silently, so that option 2 can still complete.
        if ((opcion == 2 || opcion == 3 || opcion == 6) && Impresiones_Retenciones) Impresiones_Retenciones();
        if ((opcion == 2 || opcion == 7) && ImprimirChequesPropios) ImprimirChequesPropios();
        for (auto [numero, salida] : {std::pair{9L, &SalidaPdf}, std::pair{10L, &SalidaMail}}) {
            if (opcion != numero) continue;
            if (*salida)
                (*salida)();
            else
                forms::AvisarFuncionNoDisponible(host());
        }
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMOrdenesPago_Impresiones_");
    }
}

// The branch and carátula must be the pair EscribirListado used as its key, or the report would
// look for another order's copy.
void IEMFRMOrdenesPago::PedirReporte(const char* archivo, const char* destino) {
    documents::PedirReporteCaratula(reportes(), documents::RutaReporteCaratula(reportes(), archivo), destino,
                                    SucursalOrdenPago, NumeroCaratula, caption());
}

}  // namespace treasury::payment_order
