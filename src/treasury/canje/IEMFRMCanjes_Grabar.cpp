// The save and the deletion of a canje from the form: the header as the save writes it (Alta_Caratulas by
// position and the rate of a foreign canje), read from the header's boxes, the canje's lookups and the
// session; the own cheques that still need a number; and GrabarForm, which runs the posting's save or
// deletion and shows its failure. A save that did not go through gives the form back as the user typed it:
// the numbers it wrote into the boxes and the grids are put back.
#include "data/config/ErrorEjecucion.h"
#include "documents/CabeceraGrabacion.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/ImportesDocumento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/Parametros.h"

#include <tuple>
#include <utility>
#include <vector>

namespace treasury::canje {

namespace {

using db::Value;

// The outgoing values' columns of an own cheque and its chequebook; the D/C notes' number.
constexpr int kColClaseValor = 1, kColNumeroDoc = 5, kColEmisor = 6, kColCuentaEmisor = 7,
              kColDescripcionChequera = 27, kColNumeroNota = 1;
// The numbered cells the save gives back: an own cheque's detail, a withholding's certificate id and number.
constexpr int kColDetalleValor = 24, kColIdCertificado = 1, kColNroCertificado = 15;
constexpr long kClaseChequePropio = 2;
// The errors the save shows in its own way: the user cancelled at "Canjes Relacionados"; an account of
// the D/C notes that gives neither branch nor code.
constexpr int kErrorCancelado = 84, kErrorCuentaInexistente = 12;
// The run-time error of a division by zero.
constexpr std::int32_t kErrorDivisionPorCero = 11;

// The entry's step: an engine refusal shows the step's box before the save's, as the receipt's.
constexpr const char* kPasoAsiento = "IEMFRMCanjes_GrabarAsiento";

void mostrarFalla(ui::Host& host, const documents::FallaPasoCaratula& f) {
    try {
        std::rethrow_exception(f.error);
    } catch (const std::exception& e) {
        const int numero = forms::NumeroError(e);
        if (numero == kErrorCancelado) return;
        if (numero == kErrorCuentaInexistente) {
            host.msgBox("CUENTA INEXISTENTE", ui::msg::Critical, "Mensaje de Error");
            return;
        }
        if (f.paso == kPasoAsiento) forms::MostrarError(host, e, f.paso + "_");
        forms::MostrarError(host, e);
    }
}

std::int64_t numeroCaja(const std::string& texto) {
    return documents::NumeroCopia(texto).value_or(0);
}

}  // namespace

bool IEMFRMCanjes::CanjeConCuenta() const {
    return numeroCaja(FintUenCuenta.value()) > 0 && numeroCaja(FintCodigoCuenta.value()) > 0;
}

documents::CabeceraCaratula IEMFRMCanjes::CabeceraGrabacion() {
    documents::CabeceraCaratula c;
    auto& v = c.caratula;
    const bool cuenta = CanjeConCuenta();
    v[1] = Value(forms::CMObtieneValorControl(*this, FintUenCanje, false, false, ""));
    documents::LeerPosicionesCodigo(
        {*this, s_, FmskFechaIngreso, FintCaja, FmskFechaCaja, FtxtReferencia, &PR_Aux_Operador,
         &PR_Aux_CodComprobante, &PR_Aux_TipComprobante, &PR_Aux_DocContable},
        v);
    if (cuenta) v[6] = Value("1");
    if (cuenta) {
        v[19] = Value(documents::CerosCopia(numeroCaja(FintUenCuenta.value()), 5) +
                      documents::CerosCopia(numeroCaja(FintCodigoCuenta.value()), 10));
        v[20] = Value(FtxtNombreCuenta.text());
        v[21] = Value(LOC_Domicilio);
        v[24] = Value(LOC_Cuit);
        if (LOC_CodigoCtaCteAgrupacion != 0) v[29] = Value(LOC_CodigoCtaCteAgrupacion);
    }
    v[22] = Value(cuenta ? std::to_string(LOC_CodigoPostal) : std::string("0"));
    v[23] = Value("0");
    const long agrupacion =
        McboAgrupacion.listIndex() < 0 ? LOC_Agrupacion : McboAgrupacion.itemData(McboAgrupacion.listIndex());
    v[25] = Value(cuenta ? std::to_string(agrupacion) : std::string("0"));
    c.observaciones = LOC_Observaciones;
    v[31] = Value(LOC_Moneda);
    const db::Currency cambio = documents::MontoCopia(FdblCambio.value());
    c.extranjera = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toText() != std::to_string(LOC_Moneda);
    if (c.extranjera && cambio == db::Currency())
        throw config::ErrorEjecucion(
            kErrorDivisionPorCero,
            "División por cero: la cotización del canje es 0; corríjala antes de grabar.");
    const db::Currency local =
        documents::MontoCopia(forms::CMObtieneValorControl(*this, FdblTotalIngresos, false, false, ""));
    const db::Currency enMoneda = c.extranjera ? db::divideHalfEven(local, cambio) : local;
    v[32] = Value(cambio.toString());
    v[33] = Value(enMoneda.toString());
    v[34] = Value(local.toString());
    v[35] = Value(enMoneda.toString());
    v[36] = Value("1");
    v[37] = Value("1");
    v[39] = Value(
        std::to_string(McboImprime.listIndex() < 0 ? 0 : McboImprime.itemData(McboImprime.listIndex())));
    v[40] = Value("0");
    v[41] = Value("0");
    c.moneda = LOC_Moneda;
    c.cambio = FdblCambio.value();
    // The canje writes no listing copy of its header.
    c.sinCopia = true;
    return c;
}

bool IEMFRMCanjes::ExistenChequesAutomaticos() {
    bool hay = false;
    const int filas = documents::FilasDatos(*this, SsprValoresEgr, Tabla(subarea::ValoresEgr));
    for (int fila = 1; fila <= filas; ++fila) {
        if (numeroCaja(SsprValoresEgr.value(fila, kColClaseValor)) != kClaseChequePropio) continue;
        if (!SsprValoresEgr.value(fila, kColNumeroDoc).empty()) continue;
        SsprValoresEgr.setValue(
            fila, kColDescripcionChequera,
            ObtenerDescripcionChequera(
                s_, static_cast<std::int32_t>(numeroCaja(SsprValoresEgr.value(fila, kColEmisor))),
                SsprValoresEgr.value(fila, kColCuentaEmisor), s_.GLO_UenProceso));
        hay = true;
    }
    return hay;
}

void IEMFRMCanjes::ArmarCanjeAGrabar(CanjeAGrabar& c) {
    // Each record is read under the step that writes it, so that a row that cannot be written shows
    // the box its step shows; nothing is written yet.
    c.sucursal = SucursalEncabezado();
    c.uen = UenLineas();
    documents::PasoCaratula("IEMFRMCanjes_GenerarNroCheques", [&] {
        c.valores = ValoresAGrabar();
        // The values' bank movements count on the save's counter, after the accounting lines'.
        c.valores.documento.contarMovimiento = {};
    });
    documents::PasoCaratula("IEMFRMCanjes_GrabarMaestro", [&] { c.cabecera = CabeceraGrabacion(); });
    documents::PasoCaratula("IEMFRMCanjes_SsprCtaCte_GrabarDetalle",
                            [&] { c.lineasCtaCte = LineasCtaCte(); });
    documents::PasoCaratula("IEMFRMCanjes_SsprDCCtaCte_GrabarDetalle", [&] { c.notasDC = NotasDC(true); });
    documents::PasoCaratula("IEMFRMCanjes_SsprVarios_GrabarDetalle",
                            [&] { c.lineasVarios = LineasVarios(); });
    documents::PasoCaratula("IEMFRMCanjes_SsprDCContabilidad_GrabarDetalle",
                            [&] { c.contabilidad = ContabilidadAGrabar(); });
    documents::PasoCaratula("IEMFRMCanjes_SsprRetenciones_GrabarDetalle",
                            [&] { c.retenciones = RetencionesAGrabar(c.sucursal); });
    documents::PasoCaratula("IEMFRMCanjes_ActCtasCtes", [&] { c.ctaCte = CtaCteAGrabar(c.sucursal); });
    documents::PasoCaratula(kPasoAsiento, [&] { c.asiento = AsientoAGrabar(c.sucursal); });
    documents::PasoCaratula("IEMFRMCanjes_GrabarDistribucion",
                            [&] { c.distribucion = DistribucionAGrabar(c.sucursal); });
    c.notaNumerada = NotaNumerada();
    c.retencionNumerada = RetencionNumerada();
    c.chequeNumerado = ChequeNumerado();
    c.GenerarAsiento = MotorAsiento;
}

bool IEMFRMCanjes::GrabarForm() {
    if (grabacion) return grabacion();
    LOC_EstadoGrabacion = 0;
    ContadorMovBancarios = 0;
    if (Action == 3) return BorrarForm();
    if (Action != 1) return false;
    for (const auto& [grilla, subArea, nombre] :
         {std::tuple{&SsprValoresIng, subarea::ValoresIng, "Valores Ingreso"},
          std::tuple{&SsprValoresEgr, subarea::ValoresEgr, "Valores Egreso"}})
        if (!documents::VerificarValoresGrilla(host(), *grilla,
                                               documents::FilasDatos(*this, *grilla, Tabla(subArea)), nombre,
                                               grilla == &SsprValoresIng))
            return false;
    // What the save changes in the form, given back when it does not go through.
    const std::string caratulaMostrada = FintCaratula.value();
    const std::int16_t sucursalAnterior = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratulaAnterior = GL_Cla_CAR_CARATULA;
    const std::string tablaAnterior = LOC_Tabla;
    std::vector<std::pair<int, std::string>> celdasValores, celdasNotas, celdasRetenciones;
    for (int fila = 1; fila <= SsprValoresEgr.maxRows(); ++fila)
        for (int columna : {kColNumeroDoc, kColDetalleValor, kColDescripcionChequera})
            celdasValores.emplace_back(fila * 100 + columna, SsprValoresEgr.value(fila, columna));
    for (int fila = 1; fila <= SsprDCCtaCte.maxRows(); ++fila)
        celdasNotas.emplace_back(fila * 100 + kColNumeroNota, SsprDCCtaCte.value(fila, kColNumeroNota));
    for (int fila = 1; fila <= SsprRetenciones.maxRows(); ++fila)
        for (int columna : {kColIdCertificado, kColNroCertificado})
            celdasRetenciones.emplace_back(fila * 100 + columna, SsprRetenciones.value(fila, columna));
    const auto devolver = [&] {
        FintCaratula.setValue(caratulaMostrada);
        GI_Cla_CAR_SUCURSAL = sucursalAnterior;
        GL_Cla_CAR_CARATULA = caratulaAnterior;
        LOC_Tabla = tablaAnterior;
        LOC_NumeroCaratula = LOC_NumeroAsiento = 0;
        for (auto* celdas : {&celdasValores, &celdasNotas, &celdasRetenciones}) {
            ui::Grid& g = celdas == &celdasValores ? SsprValoresEgr
                          : celdas == &celdasNotas ? SsprDCCtaCte
                                                   : SsprRetenciones;
            for (const auto& [celda, texto] : *celdas)
                if (celda / 100 <= g.maxRows()) g.setValue(celda / 100, celda % 100, texto);
        }
    };
    CanjeAGrabar c;
    c.codigo = std::string(os::trimSpaces(FmskCodComp.text()));
    c.numerados = [this, &c](const documents::NumerosCaratula& n) {
        LOC_NumeroCaratula = n.caratula;
        LOC_NumeroAsiento = n.asiento;
        LOC_Tabla = "IECARATULAS";
        FintCaratula.setValue(std::to_string(n.caratula));
        GI_Cla_CAR_SUCURSAL = c.sucursal;
        GL_Cla_CAR_CARATULA = n.caratula;
    };
    // A saved canje prints by its print choice once the commit has succeeded.
    c.imprimir = ImpresionTrasGrabar ? ImpresionTrasGrabar : std::function<void()>([this] { Impresiones(); });
    documents::NumerosCaratula n;
    bool grabado = false;
    try {
        c.chequesSinNumero = ExistenChequesAutomaticos();
        ArmarCanjeAGrabar(c);
        grabado = GrabarCanje(s_, c, n, LOC_EstadoGrabacion);
    } catch (const documents::FallaPasoCaratula& f) {
        mostrarFalla(host(), f);
    } catch (const std::exception& e) {
        // The own cheques' chequebooks could not be read: nothing was begun.
        forms::MostrarError(host(), e);
    }
    LOC_EstadoGrabacion = 0;
    if (!grabado) devolver();
    return grabado;
}

// The stored canje's records besides its regularisations, each read under the step that undoes it, so
// that a row that cannot be read fails as that step did.
void IEMFRMCanjes::ArmarCanjeABorrar(CanjeABorrar& c) {
    c.sucursal = GI_Cla_CAR_SUCURSAL;
    c.caratula = GL_Cla_CAR_CARATULA;
    c.codigo = std::string(os::trimSpaces(FmskCodComp.text()));
    const Value sucursalAsiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL");
    const Value asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO");
    c.sucursalAsiento =
        static_cast<std::int16_t>(sucursalAsiento.isNull() ? 0 : sucursalAsiento.toInt32Or(0));
    c.asiento = asiento.isNull() ? 0 : asiento.toInt32Or(0);
    documents::PasoCaratula("IEMFRMCanjes_BajaCtaCte", [&] { c.ctaCte = CtaCteABorrar(); });
    documents::PasoCaratula("IEMFRMCanjes_BajaPagosVarios", [&] { c.cuotasVarios = CuotasVarios(); });
    documents::PasoCaratula("IEMFRMCanjes_BajaDocumentosIng",
                            [&] { c.valoresIng = ValoresABorrar(SsprValoresIng, subarea::ValoresIng, 1); });
    documents::PasoCaratula("IEMFRMCanjes_BajaDocumentosEgr",
                            [&] { c.valoresEgr = ValoresABorrar(SsprValoresEgr, subarea::ValoresEgr, 2); });
    documents::PasoCaratula("IEMFRMCanjes_BorrarEP", [&] { c.distribucion = DocumentoDistribucion(); });
}

bool IEMFRMCanjes::BorrarForm() {
    if (host().msgBox("Está a punto de Eliminar el siguiente Canje.\r\n" + FintCaratula.value(),
                      ui::msg::OKCancel, "Eliminar Canje") != ui::MsgResult::OK)
        return false;
    // The question of a canje that regularises cheques in part comes before anything is written, so that
    // no question waits inside the save; a read that fails refuses the deletion. The regularisations are
    // read once, for the question and for the deletion.
    CanjeABorrar c;
    try {
        c.regularizaciones = LineasRegularizacion();
        LOC_AvisoRegularizacion = treasury::canje::AdvertenciaRegularizacion(s_, c.regularizaciones);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
    if (!LOC_AvisoRegularizacion.empty() &&
        host().msgBox("Está a punto de Eliminar un Canje que regulariza parcialmente uno o mas cheques.\r\n"
                      "Existe por lo menos un Canje Relacionado que debería ser controlado.",
                      ui::msg::OKCancel, "Canjes Relacionados") != ui::MsgResult::OK)
        return false;
    c.advertencia = LOC_AvisoRegularizacion;
    bool borrado = false;
    try {
        ArmarCanjeABorrar(c);
        borrado = BorrarCanje(s_, c, LOC_EstadoGrabacion);
    } catch (const documents::FallaPasoCaratula& f) {
        mostrarFalla(host(), f);
    }
    LOC_EstadoGrabacion = 0;
    return borrado;
}

}  // namespace treasury::canje
