// Printing a receipt: "Imprimir" rewrites the receipt's listing copy from what the form shows (the
// header here, the lines through the kit's documents/CopiaCaratula.h) in one transaction committed
// before the report runs, then Impresiones sends the report "List_Caratula" as the print option says.
#include "documents/CopiaCaratula.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <exception>
#include <optional>
#include <string_view>

namespace treasury::receipt {

namespace {

// Takes the print button from its permission check to the chosen output. The click first puts the
// receipt's numbers in members, because the copy's writers and the report requests read them
// later. EscribirListado then stores header and lines under the branch and NumeroCaratula, and
// Impresiones asks for output with that same pair, so the writing must come first. A failure while
// writing skips the output; a failure during the output leaves the written copy in place.
constexpr const char* kReporteRecibo = "ReciboPago.rpt";
constexpr const char* kFechaListado = "DD/MM/AAAA";

// An empty result means that the text gave no number; the callers here turn that into 0 with
// value_or.
std::optional<long long> entero(std::string_view t) {
    return documents::NumeroCopia(t);
}
db::Currency monto(const std::string& t) {
    return documents::MontoCopia(t);
}
std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

// RutaPlantilla, TextoListadoRecibo and PedirReporte take their Reportes object from here, so a
// change in how it is chosen reaches all three.
reports::Reportes& IEMFRMRecibos::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

void IEMFRMRecibos::ScmdListar_Click() {
    const bool permitido = forms::ConManejoError(host(), false, [&] {
        return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdListar", 0);
    });
    // A refusal returns before any control is disabled, so there is nothing to restore.
    if (!permitido) return;
    // These stay off until the work ends, so the user cannot start a second print or leave
    // halfway. The handlers below do not rethrow, so that control reaches the loop that enables
    // them again.
    for (ui::Control* c : {static_cast<ui::Control*>(&SfrmFondo), static_cast<ui::Control*>(&ScmdListar),
                           static_cast<ui::Control*>(&ScmdSalir)})
        c->setEnabled(false);
    forms::MostrarMensajeEstado(host(), "Un momento por favor. Imprimiendo ...");
    try {
        // These members must be set before EscribirListado reads them. A receipt box without a
        // number gives 0, and so does a null CAR_ASIENTOINGRESO.
        NumeroCaratula = GL_Cla_CAR_CARATULA;
        NumeroRecibo = static_cast<std::int32_t>(entero(FintRecibo.value()).value_or(0));
        const db::Value asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO");
        NumeroAsiento = asiento.isNull() ? 0 : asiento.toInt32Or(0);
        EscribirListado();
        Impresiones();
    } catch (const documents::FallaEscritorCopia& f) {
        documents::MostrarFallaCopia(host(), f);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&SfrmFondo), static_cast<ui::Control*>(&ScmdListar),
                           static_cast<ui::Control*>(&ScmdSalir)})
        c->setEnabled(true);
    forms::MostrarMensajeEstado(host(), "");
}

void IEMFRMRecibos::EscribirListado() {
    // The writers run inside this callback, so header and lines belong to one rewrite; a writer
    // added after the call would fall outside it.
    ReescribirLstCaratula(s_, SucursalRecibo, NumeroCaratula, [&] {
        documents::EscritorCopia("IEMFRMRecibos_ImprimirMaestro", [&] { ImprimirMaestro(); });
        documents::EscritorCopia("SsprCtaCte_ImprimirDetalle", [&] { SsprCtaCte_ImprimirDetalle(); });
        documents::EscritorCopia("SsprDCCtaCte_ImprimirDetalle", [&] { SsprDCCtaCte_ImprimirDetalle(); });
        documents::EscritorCopia("SsprDCContabilidad_ImprimirDetalle",
                                 [&] { SsprDCContabilidad_ImprimirDetalle(); });
        documents::EscritorCopia("SsprRetenciones_ImprimirDetalle",
                                 [&] { SsprRetenciones_ImprimirDetalle(); });
        documents::EscritorCopia("SsprValores_ImprimirDetalle", [&] { SsprValores_ImprimirDetalle(); });
        // With nothing chosen the index is negative and cannot be passed to itemData, so the kind
        // becomes 0. The variable does not hide the namespace of the same name: before :: the
        // language looks up only namespaces, types and templates.
        const long cobranza =
            McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
        // The same test stands in ImprimirMaestro and in ReciboACuentas. The three must change
        // together, or header and lines would disagree on whether the receipt is on an account.
        if (cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal)
            documents::EscritorCopia("IEMFRMRecibos_ImprimirActCtasCtes", [&] { ImprimirActCtasCtes(); });
    });
}

// ---- the header

void IEMFRMRecibos::ImprimirMaestro() {
    // Values go in by position, so a shifted number would put a value in another field. Positions
    // 19, 20 and 26 are not set in this method, and 25 only for a receipt on an account.
    RegistroLst r(s_, RegistroLst::Maestro);
    const long cobranza =
        McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
    const bool aCuentas = cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal;
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return db::Value(forms::CMObtieneValorControl(*this, c, false, false, formato));
    };
    const auto car = [&](const char* columna) { return data::CampoSiHay(&PR_Mae_Caratulas, columna); };
    r.poner(1, db::Value(SucursalRecibo));
    r.poner(2, db::Value(NumeroCaratula));
    r.poner(3, valor(FmskFechaIngreso, kFechaListado));
    r.poner(4, db::Value(GrupoOperador));
    r.poner(5, db::Value(CodigoOperador));
    r.poner(6, car("CAR_TIPOENTIDAD"));
    r.poner(7, car("CAR_CLASEMOV"));
    r.poner(8, car("CAR_IMPUTACIONUNICA"));
    r.poner(9, db::Value(TipoComprobante));
    r.poner(10, db::Value(CodigoComprobante));
    r.poner(11, valor(FintCaja));
    r.poner(12, valor(FmskFechaCaja, kFechaListado));
    r.poner(13, car("CAR_EQUIPOINGRESO"));
    r.poner(14, db::Value(FechaVaciaLst(s_)));
    r.poner(15, db::Value(DocContable));
    r.poner(16, db::Value(NumeroRecibo));
    r.poner(17, car("CAR_CODIGOSUBDIARIO"));
    r.poner(18, db::Value(NumeroAsiento));
    r.poner(21, valor(McboAgrupacion));
    r.poner(22, data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_APROPIACIONIVA"));
    r.poner(23, valor(FtxtReferencia));
    r.poner(24, db::Value(ObservacionesRecibo));
    if (aCuentas) {
        const db::Value codigo = car("CAR_CODIGOCTACTE");
        // A header without an account code writes "1", not an empty value.
        r.poner(25, db::Value(codigo.isNull() ? std::string("1") : codigo.toText()));
    }
    r.poner(27, db::Value(static_cast<std::int16_t>(entero(FintMoneda.value()).value_or(0))));
    const db::Currency cambio = monto(FdblCambio.value());
    r.poner(28, db::Value(cambio.toString()));
    // The values in the receipt's currency, at its rate, for a foreign currency.
    const db::Currency total = monto(FdblValoresTotal.value());
    // The two codes are compared as text, and a currency box without a number counts as "0".
    const bool local = texto(ParametroIE(s_, "PAR_GEN_MONEDAPESOS")) ==
                       std::to_string(entero(FintMoneda.value()).value_or(0));
    // A foreign receipt with a total of 1000 at a rate of 50 gives 20: positions 29 and 31 take 20
    // and position 30 takes 1000. In the local currency all three take 1000 and nothing is
    // divided.
    const db::Currency enMoneda = local ? total : db::divideHalfEven(total, cambio);
    r.poner(29, db::Value(enMoneda.toString()));
    r.poner(30, db::Value(total.toString()));
    r.poner(31, db::Value(enMoneda.toString()));
    r.poner(32, db::Value("1"));
    // ModoImputacion gives 1 for a receipt not on an account and 3 when Schkimpantiguedad is
    // ticked; otherwise 2 if the current-account grid has rows and 1 if it has none.
    r.directo(33, std::to_string(ModoImputacion()));
    r.poner(34, db::Value("1"));
    documents::PonerDestinatarioCopia(r, DestinatarioListado());
    r.directo(43, TituloListado());
    r.ejecutar();
}

// ---- the lines

documents::CopiaDocumento IEMFRMRecibos::CopiaRecibo() {
    // The entry date is read with the same format as position 3 of the header, so both carry the
    // same text.
    return {s_,
            std::to_string(SucursalRecibo),
            NumeroCaratula,
            SucursalRecibo,
            forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFechaListado),
            FechaVaciaLst(s_)};
}

void IEMFRMRecibos::SsprCtaCte_ImprimirDetalle() {
    // Grid and table number must name the same tab, here and in the writers below; a mixed pair
    // would read one tab's cells by another tab's table.
    documents::CopiarCtaCte({*this, SsprCtaCte, Tabla(solapa::CtaCte), s_}, CopiaRecibo());
}

void IEMFRMRecibos::SsprDCCtaCte_ImprimirDetalle() {
    documents::CopiarDCCtaCte({*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_}, CopiaRecibo(),
                              {PR_CuentaDC, PR_CodigoDC});
}

void IEMFRMRecibos::SsprDCContabilidad_ImprimirDetalle() {
    documents::CopiarDCContabilidad({*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), s_},
                                    CopiaRecibo(),
                                    static_cast<std::int16_t>(entero(FintUenRecibo.value()).value_or(0)),
                                    {PR_ConceptoContable, PR_CuentaContable});
}

void IEMFRMRecibos::SsprRetenciones_ImprimirDetalle() {
    documents::CopiarRetenciones({*this, SsprRetenciones, Tabla(solapa::Retenciones), s_}, CopiaRecibo());
}

void IEMFRMRecibos::SsprValores_ImprimirDetalle() {
    documents::CopiarValores({*this, SsprValores, Tabla(solapa::Valores), s_}, CopiaRecibo(), 1);
}

// The advance the receipt leaves on the account, as one more current-account line; by age, what the
// debts ("D") net less the credits.
void IEMFRMRecibos::ImprimirActCtasCtes() {
    // NetoImputadoCtaCte is passed, not called, so the net is worked out only if CopiarAnticipo
    // asks for it.
    documents::CopiarAnticipo({*this, SsprCtaCte, Tabla(solapa::CtaCte), s_}, CopiaRecibo(),
                              {monto(FdblPagoAnticipado.value()), Schkimpantiguedad.value(), colctacte::DH,
                               colctacte::Pago, "D", "D"},
                              NetoImputadoCtaCte);
}

// ---- the outputs

void IEMFRMRecibos::Impresiones() {
    try {
        // With nothing chosen the option is 1, which requests no report of the receipt itself.
        const long opcion = McboImprime.listIndex() < 0 ? 1 : McboImprime.itemData(McboImprime.listIndex());
        if (opcion < 1 || opcion > 9) return;
        const bool informe = opcion >= 2 && opcion <= 5;
        std::string archivo;
        // The template is looked up only for the options that use it, 2 to 5 and 7; for the others
        // archivo stays empty.
        if (informe || opcion == 7) archivo = RutaPlantilla(NombreReporteRecibo());
        SfrmFondo.refresh();
        if (opcion == 7) PedirReporte(archivo, "P");
        if (informe) PedirReporte(archivo, "I");
        SfrmFondo.refresh();
        // Option 2 has already made one request above, so it sends the receipt twice; 3, 4 and 5
        // send it once.
        if (opcion == 2) PedirReporte(archivo, "I");
        // On a new receipt (Action 1) the withholdings go out whatever valid option is chosen;
        // otherwise only with 2, 3 or 6.
        if (opcion == 2 || opcion == 3 || opcion == 6 || Action == 1) Impresiones_Retenciones();
        if (opcion == 8) ExportarPdf();
        if (opcion == 9) MailDemanda();
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMRecibos_Impresiones_");
    }
}

std::string IEMFRMRecibos::NombreReporteRecibo() {
    std::string nombre;
    if (data::TieneFila(&PR_CodComprobante)) {
        const std::string tipo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
        const std::string codigo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
        // Trimming makes a name of blanks count as empty, so that it falls back to kReporteRecibo,
        // as a missing voucher row does.
        nombre = std::string(os::trimSpaces(ObtenerReporteCodComprobante(s_, tipo, codigo)));
    }
    return nombre.empty() ? kReporteRecibo : nombre;
}

std::string IEMFRMRecibos::RutaPlantilla(const std::string& nombre) {
    return documents::RutaReporteCaratula(reportes(), nombre);
}

std::string IEMFRMRecibos::TextoListadoRecibo() {
    return documents::TextoListadoCaratula(reportes(), SucursalRecibo, NumeroCaratula);
}

void IEMFRMRecibos::PedirReporte(const std::string& archivo, const char* destino) {
    documents::PedirReporteCaratula(reportes(), archivo, destino, SucursalRecibo, NumeroCaratula, caption());
}

}  // namespace treasury::receipt
