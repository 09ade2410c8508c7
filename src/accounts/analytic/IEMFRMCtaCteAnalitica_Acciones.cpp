// The analytic query's three actions on its instalments: the source document ("&Consultar"), the
// payments applied ("&Detalle Pagos Aplicados") and the listing ("Listar").
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "business/DocumentosOrigen.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/Aperturas.h"
#include "forms/OrdenGrilla.h"
#include "platform/db/Rounding.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/LecturaCtaCte.h"

#include <cstdio>
#include <optional>
#include <string>

namespace accounts {

namespace {

// ScmdListar_Click locks and unlocks with this same fixed pair. It names neither an account nor a
// user, so listings of different accounts compete for one lock.
constexpr const char* kTablaBloqueo = "LST_CTASCTES";
constexpr const char* kClaveBloqueo = "LST_CTASCTES";

std::string ddmmyyyy(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().ddmmyyyy();
}

// Pads with zeros on the left so that texts of equal width sort as numbers: 42 at width 5 gives
// "00042". Null counts as 0 and decimals are dropped. The width is a minimum: a longer number is
// written whole and shifts what follows it in the key.
std::string ceros(const db::Value& v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(v.isNull() ? 0 : v.toDouble()));
    return b;
}

// The received vouchers and the VAT adjustments are found by their voucher; the treasury documents
// by their carátula.
bool esComprobanteRecibido(int clase) {
    return (clase >= 1 && clase <= 3) || (clase >= 56 && clase <= 58);
}
bool esAjusteIva(int clase) {
    return clase >= 40 && clase <= 42;
}
// These are not the classes documentoPago knows: 17 is listed here but gets no letter there, so
// the two sets cannot be merged.
bool esDocumentoCaratula(int clase) {
    return clase == 5 || clase == 16 || clase == 17 || clase == 18;
}

// The rate a listed payment or the payment detail converts with: 1 in pesos, else the instalment's;
// 0 or less counts as 1.
db::Currency cambioCuota(const db::RecordSet& rs) {
    // fromUnits takes the scaled integer, so kScale units are exactly a rate of 1.
    db::Currency c = rs["DEU_CAMBIO"].isNull() ? db::Currency::fromUnits(db::Currency::kScale)
                                               : rs["DEU_CAMBIO"].toCurrency();
    if (c <= db::Currency{}) c = db::Currency::fromUnits(db::Currency::kScale);
    return c;
}

}  // namespace

// Common end of the two row actions: it undoes the hourglass they set and hands the focus back to
// the grid. An exception skips it, which is why their catch blocks restore the pointer themselves.
void IEMFRMCtaCteAnalitica::VolverAGrilla() {
    setMousePointer(ui::MousePointer::Default);
    SfrmFondo.refresh();
    Ssprtabla.setFocus();
}

// ---- the source document

void IEMFRMCtaCteAnalitica::SCMDConsultar_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDConsultar", 0)) return;
        // With no current instalment the click ends silently. The test comes before the hourglass,
        // so there is no pointer to restore on this way out.
        const db::RecordSet* fila = FilaActual();
        if (!fila) return;
        setMousePointer(ui::MousePointer::Hourglass);
        // The row's keys are stored before the document opens, because the grid may reload when
        // that document closes.
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, Resultado());
        std::string motivo;
        if (std::optional<forms::Apertura> a = AperturaDocumento(*fila, motivo)) {
            forms::AbrirFormularioOAvisar(*a);
        } else {
            // The pointer goes back to normal before the message, so the box does not wait for an
            // answer under an hourglass.
            setMousePointer(ui::MousePointer::Default);
            business::AvisarSinDocumentoOrigen(host(), motivo);
        }
        VolverAGrilla();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// Finds the document by one of two routes. If branch and carátula are both at least 1, they are
// the key and the class is read from that carátula: 3 and 120 give the key (3, 120). Otherwise, as
// with 3 and 0, the instalment's own class decides and the key is searched for by voucher.
// `motivo` has a meaning only when nullopt comes back.
std::optional<forms::Apertura> IEMFRMCtaCteAnalitica::AperturaDocumento(const db::RecordSet& rs,
                                                                        std::string& motivo) {
    const std::int16_t sucursal =
        rs["DEU_SUCURSAL"].isNull() ? std::int16_t{0} : rs["DEU_SUCURSAL"].toInt16();
    const std::int32_t caratula = rs["DEU_CARATULA"].toInt32Or(0);
    const business::DocumentoOrigen* documento = nullptr;
    std::int16_t clave1 = 0;
    std::int32_t clave2 = 0;
    // Set before either route runs, so a class that neither of them handles still ends with a
    // reason to show.
    motivo = business::kSinDocumentoOrigen;
    if (sucursal >= 1 && caratula >= 1) {
        const int clase = treasury::ObtenerClaseMovCaratula(s_, sucursal, caratula);
        if (clase == 0)
            motivo = "No se encontró el documento de tesorería " + std::to_string(sucursal) + "-" +
                     std::to_string(caratula) + " que generó este movimiento.";
        // Class 0 and the classes outside the list leave `documento` null although the key is
        // filled below. The null pointer, not the key, is what stops the opening.
        if (esDocumentoCaratula(clase)) documento = business::BuscarDocumentoOrigen(clase, db::Value());
        clave1 = sucursal;
        clave2 = caratula;
    } else {
        const int clase = rs["DEU_CLASEMOV"].toInt32Or(0);
        const bool recibido = esComprobanteRecibido(clase);
        const std::string tipo = TextoCampo(rs["DEU_TIPOCONCTACTE"]),
                          codigo = TextoCampo(rs["DEU_CONCEPTOCTACTE"]);
        // Only the received classes depend on this table; the VAT adjustments go straight to the
        // search. Returning here keeps this specific reason from being replaced by the "not found"
        // text of a search that could not succeed.
        if (recibido && treasury::ObtenerTablaMaestraCodComprobante(s_, tipo, codigo) != "IETERCEROSCOM") {
            motivo = "Los comprobantes " + tipo + " " + codigo +
                     " no se guardan entre los comprobantes recibidos: no se pueden abrir desde aquí.";
            return std::nullopt;
        }
        if (recibido || esAjusteIva(clase)) {
            // Both keys go in as 0 and are filled by the search. Unless both come back as 1 or
            // more, the voucher counts as not found.
            treasury::BuscarComprobanteTerceros(s_, ClaveCuota(rs), clave1, clave2);
            if (clave1 >= 1 && clave2 >= 1)
                documento = business::BuscarDocumentoOrigen(clase, db::Value(recibido ? "CT" : ""));
            else
                motivo = "No se encontró un único comprobante " + tipo + " " + codigo +
                         " con la cuenta, el número y la fecha de este movimiento.";
        }
    }
    if (!documento) return std::nullopt;
    // The query is the document's TABLA: its grid reloads when the document closes.
    return business::AperturaDocumentoOrigen(s_, *documento, clave1, clave2, this);
}

void IEMFRMCtaCteAnalitica::AbrirFila(int) {
    // A double click or Enter on a row opens its document as the button does, with its permission.
    if (SCMDConsultar.enabled()) SCMDConsultar_Click();
}

// ---- the applied payments

void IEMFRMCtaCteAnalitica::ScmdDetallePagos_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdDetallePagos", 0))
            return;
        const db::RecordSet* fila = FilaActual();
        if (!fila) return;
        const db::RecordSet& rs = *fila;
        setMousePointer(ui::MousePointer::Hourglass);
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, Resultado());
        // The mode and both currency codes go along, so the detail opens in the currency the query
        // is showing: dollars in the dollars-only mode, pesos in the others.
        forms::Apertura a = AperturaDetallePagos(s_, *this, rs, Modo(), MonedaPesos(), MonedaDolares());
        forms::AbrirFormularioOAvisar(a);
        VolverAGrilla();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// ---- the listing

std::string IEMFRMCtaCteAnalitica::ClaveListado(const db::RecordSet& rs, int secuencia) const {
    // Date as year-month-day and padded numbers make plain text order equal to date and number
    // order. For 5 March 2024, letter A, 3, 1520, instalment 1 and sequence 7 the key is
    // "20240305-A-00003-0000001520-00001-00007". The sequence keeps two otherwise equal
    // instalments apart.
    const db::Value fecha = rs[SchkPorFechaVencimiento.value() ? "DEU_FECHADEUDA" : "DEU_FECHACBANTE"];
    // Only the first letter enters the key; substr(0, 1) is also valid on an empty text.
    const std::string letra = TextoCampo(rs["DEU_LETRACBANTE"]);
    return (fecha.isNull() ? std::string() : fecha.toDate().yyyymmdd()) + "-" + letra.substr(0, 1) + "-" +
           ceros(rs["DEU_PUNTOVENTACBANTE"], 5) + "-" + ceros(rs["DEU_NUMEROCBANTE"], 10) + "-" +
           ceros(rs["DEU_CUOTA"], 5) + "-" + ceros(db::Value(std::int32_t(secuencia)), 5);
}

namespace {

// The paying document of a listed payment: "R", "P" or "C" with its branch and number.
std::string documentoPago(const db::RecordSet& pg) {
    // Class 5 with branch 2 and external number 845 gives "R-2-845". Class 16 takes the carátula
    // number instead of the external one. A null part is left out with its dash, and a null or
    // other class gives an empty text.
    const int clase = pg["CAR_CLASEMOV"].toInt32Or(0);
    const char* letra = clase == 5 ? "R" : clase == 18 ? "P" : clase == 16 ? "C" : nullptr;
    if (!letra) return "";
    std::string t = letra;
    if (!pg["CAR_SUCURSAL"].isNull()) t += "-" + pg["CAR_SUCURSAL"].toText();
    const db::Value numero = clase == 16 ? pg["CAR_CARATULA"] : pg["CAR_NROEXTERNO"];
    if (!numero.isNull()) t += "-" + numero.toText();
    return t;
}

}  // namespace

void IEMFRMCtaCteAnalitica::EscribirListado(reports::Reportes&, int& escritas) {
    // Removal and inserts share this transaction. Leaving by an exception before CommitTrans
    // undoes them all, so a half-written copy is never committed.
    data::TransaccionGrabacion grabacion(s_);
    data::LlamadaListado(s_, "{? = call Baja_Lst_CtasCtes }").ejecutar();
    forms::ResultadoGrilla* r = Resultado();
    const int filas = r ? r->CantidadFilas() : 0;
    // The bar stands at 1 before the first row and at i + 1 after row i, so 4 rows run from 1 to
    // 5. With no rows the range is just 1 to 1.
    Pgbdeuda.setMin(1);
    Pgbdeuda.setMax(filas + 1);
    Pgbdeuda.setValue(1);
    Pgbdeuda.setVisible(true);
    // The currency options are read once, so all rows of a listing are computed under the same
    // mode and rate.
    const OpcionesMoneda o = Opciones();
    const bool detalle = SchkDetalleImputaciones.value();
    // Both calls are created once and reused; each pass sets all their parameters again before
    // executing, so no value stays over from the row before.
    data::LlamadaListado alta(s_, "{? = call Alta_Lst_CtasCtes (?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    data::LlamadaListado pago(s_, "{? = call Alta_Lst_CtasCtesPg (?,?,?,?,?,?,?,?)}");
    for (int i = 1; i <= filas; ++i) {
        // This moves the form's own result, not a copy, and FilaDetalle then reads the row it
        // stands on. That is why the result is sent back to its first row after the loop.
        r->MoverA(i);
        const db::RecordSet* fila = FilaDetalle();
        if (!fila) break;  // the rows shrank since they were counted
        const db::RecordSet& rs = *fila;
        // The same key is the first argument of the instalment and of its payments, which ties the
        // payment rows to their instalment.
        const std::string clave = ClaveListado(rs, i);
        // The amounts are computed from the record, not read from the grid's cells, so the listing
        // does not depend on which rows have been displayed.
        const ImportesCuota imp = CalcularImportesCuota(LeerCuota(rs, o.monedaPesos), o);
        std::string tipo = TextoCampo(rs["DEU_TIPOCONCTACTE"]) + "-" + TextoCampo(rs["DEU_CONCEPTOCTACTE"]);
        std::string comprobante = TextoCampo(rs["DEU_LETRACBANTE"]);
        for (const char* c : {"DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE", "DEU_DETALLE"})
            if (!rs[c].isNull()) comprobante += "-" + rs[c].toText();
        // The order must match the placeholders of Alta_Lst_CtasCtes one by one, because the loop
        // below sets them by position, starting at 1.
        const db::Value valores[13] = {db::Value(clave),
                                       db::Value(ddmmyyyy(rs["DEU_FECHACBANTE"])),
                                       db::Value(ddmmyyyy(rs["DEU_FECHADEUDA"])),
                                       rs["DEU_AGRUPACION"],
                                       db::Value(tipo),
                                       db::Value(std::string()),
                                       db::Value(comprobante),
                                       rs["DEU_CUOTA"],
                                       rs["DEU_AFECTACION"],
                                       db::Value(imp.debe.toFixed()),
                                       db::Value(imp.haber.toFixed()),
                                       db::Value(imp.cancelada ? "1" : "0"),
                                       db::Value(imp.saldo.toFixed())};
        for (std::int16_t k = 0; k < 13; ++k) alta.poner(k + 1, valores[k]);
        alta.ejecutar();
        // Counts instalments, not payments. The caller opens the report only when this is above 0.
        ++escritas;
        if (detalle) {
            db::RecordSet pagos = AbrirDetallePagos(s_, ClavePagosCuota(rs));
            for (pagos.moveFirst(); !pagos.eof(); pagos.moveNext()) {
                db::Currency monto;
                // Outside the "$" mode the payment's currency amount is taken as it is. In "$" the
                // stored local amount wins; without one, a payment in pesos counts at 1 and a
                // foreign one at the instalment's rate: 100.00 at 950 gives 95000.00.
                if (o.modo != ModoMoneda::Pesos) {
                    monto = treasury::ctacte::importe(pagos["PAG_IMPORTEMONEDA"]);
                } else if (!pagos["PAG_IMPORTELOCAL"].isNull()) {
                    monto = pagos["PAG_IMPORTELOCAL"].toCurrency();
                } else {
                    const bool enPesos =
                        pagos["PAG_MONEDA"].isNull() || pagos["PAG_MONEDA"].toInt16() == o.monedaPesos;
                    monto = treasury::ctacte::producto(
                        treasury::ctacte::importe(pagos["PAG_IMPORTEMONEDA"]),
                        enPesos ? db::Currency::fromUnits(db::Currency::kScale) : cambioCuota(rs));
                }
                // When both fields are null the payment came without carátula data and its
                // movement text stays empty; joining the two parts anyway would leave a lone dash.
                const bool conCaratula =
                    !pagos["CAR_CLASEMOV"].isNull() || !pagos["CAR_TIPCONCTACTE"].isNull();
                const db::Value v[8] = {
                    db::Value(clave),
                    pagos["PAG_NROPAGO"],
                    db::Value(ddmmyyyy(pagos["PAG_FECHAPAGO"])),
                    db::Value(conCaratula ? TextoCampo(pagos["CAR_TIPCONCTACTE"]) + "-" +
                                                TextoCampo(pagos["CAR_CODCONCTACTE"])
                                          : std::string()),
                    db::Value(TextoCampo(pagos["TCC_DENOMINACION"])),
                    db::Value(documentoPago(pagos)),
                    db::Value(pagos["PAG_CUOTA"].isNull() ? std::string("0") : pagos["PAG_CUOTA"].toText()),
                    db::Value(monto.toFixed())};
                for (std::int16_t k = 0; k < 8; ++k) pago.poner(k + 1, v[k]);
                pago.ejecutar();
            }
        }
        Pgbdeuda.setValue(i + 1);
    }
    // Completes the bar also when the loop stopped early because rows had disappeared.
    Pgbdeuda.setValue(filas + 1);
    if (r) r->MoveFirst();
    // A refused commit becomes an exception, so the caller does not go on to print a copy that was
    // not saved, even though `escritas` is already above 0.
    if (!grabacion.CommitTrans())
        throw config::ErrorEjecucion(data::LlamadaListado::kSinRetorno,
                                     "No se pudo confirmar la copia de la cuenta corriente para listar.");
}

void IEMFRMCtaCteAnalitica::ScmdListar_Click() {
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDListar", 0)) return;
    if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, kClaveBloqueo,
                             "Impresion de Cuenta Corriente Analítica"))
        return;
    // The lock is held from here on. Both catch blocks below fall through instead of returning, so
    // that the unlock at the end runs; a return added in between would leave the lock taken.
    reports::Reportes& r = reportes();
    try {
        int escritas = 0;
        EscribirListado(r, escritas);
        // With no instalments there is nothing to print, but the removal of the earlier copy has
        // been committed all the same.
        if (escritas > 0) {
            SfrmFondo.refresh();
            reports::ColeccionCampos& valores = r.GLO_ParametrosReporte;
            auto cuatro = [](db::Currency c) { return db::Value(db::roundHalfEven(c, 4).toFixed()); };
            const std::string moneda = SOPTPesos.value()       ? "$"
                                       : SOPTSoloPesos.value() ? "Sólo $"
                                                               : "Sólo u$$";
            const std::string desde = FmskFechaDesde.text();
            // A rate that cannot be parsed travels as 0.
            const db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
            reports::AgregarParametroReporte(
                valores, 1, "2", db::Value(std::int16_t(std::atoi(FintUenCuenta.text().c_str()))));
            reports::AgregarParametroReporte(
                valores, 2, "3", db::Value(std::int32_t(std::atol(FintCodigoCuenta.text().c_str()))));
            reports::AgregarParametroReporte(valores, 3, "1", db::Value(FtxtNombreCuenta.text()));
            reports::AgregarParametroReporte(valores, 4, "1", db::Value(McboAgrupacion.text()));
            reports::AgregarParametroReporte(valores, 5, "2",
                                             db::Value(std::int16_t(SchkNoCancelados.value())));
            reports::AgregarParametroReporte(valores, 6, "2",
                                             db::Value(std::int16_t(SchkPorFechaVencimiento.value())));
            reports::AgregarParametroReporte(valores, 7, "1", db::Value(moneda));
            reports::AgregarParametroReporte(valores, 8, "1", cuatro(cambio));
            // Without a from-date a single blank is sent in place of the box's text.
            reports::AgregarParametroReporte(valores, 9, "1",
                                             db::Value(FechaDesde().empty() ? std::string(" ") : desde));
            reports::AgregarParametroReporte(valores, 10, "2",
                                             db::Value(std::int16_t(SchkDetalleImputaciones.value())));
            reports::AgregarParametroReporte(valores, 11, "1", cuatro(saldoAnterior_));
            reports::AgregarParametroReporte(valores, 12, "1", cuatro(saldoGlobal_));
            reports::SolicitudReporte pedido;
            pedido.ArchivoReporte = r.RutaReporte("CtaCteAna.rpt");
            pedido.Destino = "P";
            pedido.Copias = 1;
            pedido.FormatoExportacion = 0;
            pedido.DestinoExportacion = 0;
            pedido.ArchivoExportacion.clear();
            pedido.DesasignarRecordSet = "S";
            pedido.OrigenDatos = "OLEDB";
            pedido.Parametros = nullptr;
            // The values travel typed: the report window runs the listing with them, never as SQL text.
            pedido.TextoSQL = reports::ArmarExecReporte("List_CtaCteAna", valores);
            pedido.Titulo = caption();
            pedido.MargenSuperior = 0;
            pedido.MargenIzquierdo = 0;
            reports::ImprimirReporte(r, pedido);
        }
    } catch (const reports::ErrorReporte&) {
        // The report window showed why; the copy was committed and the lock goes below.
    } catch (const std::exception& e) {
        // The copy's transaction has been rolled back already: no station waits on it while the box
        // is open.
        if (Resultado()) Resultado()->MoveFirst();
        forms::MostrarError(host(), e, "ScmdListar_Click - ");
    }
    Pgbdeuda.setVisible(false);
    // The unlock has its own handler: its failure is shown to the user instead of escaping from
    // the click.
    try {
        data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, kClaveBloqueo);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdListar_Click - ");
    }
}

}  // namespace accounts
