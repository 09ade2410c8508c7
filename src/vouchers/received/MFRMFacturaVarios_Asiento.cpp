// The voucher's journal entry, written inside the save: the header from the voucher, one line per
// accounting-grid row, the tax lines, the gross-income perceptions (by jurisdiction when the grid of
// perceptions has rows) and the voucher-total line, handed to the journal-entry engine, which
// matches them with the accounting document's model. A modification after the VAT month closed
// writes the entry again under its number, dates and period (RegrabarAsiento).
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/ResolucionCuentas.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <stdexcept>

namespace vouchers {

namespace {

db::Value columna(const data::Recordset& rs, const char* nombre) {
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(nombre)) return {};
    return (*rs)[nombre];
}

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

std::int32_t entero(const std::string& t) {
    const db::Value v(os::Trim(t));
    return !v.toText().empty() && v.isNumeric() ? v.toInt32() : 0;
}

std::string desde(const std::string& t, std::size_t inicio, std::size_t largo = std::string::npos) {
    return t.size() <= inicio ? std::string() : t.substr(inicio, largo);
}

}  // namespace

std::int32_t MFRMFacturaVarios::TipoMovimiento() const {
    return McboTipoMovimiento.listIndex() < 0
               ? 0
               : static_cast<std::int32_t>(McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex()));
}

bool MFRMFacturaVarios::EsNotaCredito() const {
    const std::int32_t tipo = TipoMovimiento();
    return tipo == 2 || tipo == 57;
}

bool MFRMFacturaVarios::EsVarios() const {
    return McboFacturaa.listIndex() >= 0 &&
           McboFacturaa.itemData(McboFacturaa.listIndex()) == facturaa::Varios;
}

business::FechaPeriodoAsiento MFRMFacturaVarios::FechaPeriodoAsiento() {
    const std::string emision =
        forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "DD/MM/AAAA");
    const auto fecha = db::DateTime::parse(emision);
    if (!fecha) throw std::runtime_error("La fecha de emisión del comprobante no es válida.");
    const std::string periodo = Fmskfechaiva.unFmtText();  // "mmyyyy"
    return business::FechaAsientoPorPeriodoIva(*fecha, desde(periodo, 2, 4) + desde(periodo, 0, 2));
}

void MFRMFacturaVarios::GrabarAsiento() {
    try {
        const business::FechaPeriodoAsiento fp = FechaPeriodoAsiento();
        EscribirAsiento(fp.Fecha, s_.GLO_FechaResto, fp.Periodo);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_GrabarAsiento_");
        throw;
    }
}

void MFRMFacturaVarios::RegrabarAsiento() {
    try {
        // The header row is not written again on this path: the payee's values come from the form
        // by the header's own rules.
        const bool varios = EsVarios();
        const db::Value tipoEntidad = columna(PR_CodComprobante, "TCC_TIPOENTIDAD");
        TipoEntidad = static_cast<std::int16_t>(entero(texto(tipoEntidad)));
        const std::string ctaCte = texto(columna(PR_CodComprobante, "TCC_CODIGOCTACTE"));
        CodigoCtaCte = varios ? 1 : ctaCte.empty() ? 3 : entero(ctaCte);
        CodigoAgrupacion =
            varios ? 0 : entero(forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""));
        EscribirAsiento(FechaAsientoAnterior, FechaCargaAsientoAnterior, AnioMesIvaAnterior);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_RegrabarAsiento_");
        throw;
    }
}

void MFRMFacturaVarios::BorrarAsientoAnterior() {
    try {
        if (AsientoIngreso <= 0) return;
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        business::CabeceraAsiento anterior;
        std::vector<business::RenglonAsiento> renglones;
        std::uint8_t subdiario = 0;
        motor.LeerAsiento(SucursalComprobante, AsientoIngreso, anterior, renglones, subdiario);
        // A voucher whose entry is not there (taken away by hand) has nothing to remove.
        if (anterior.ASE_NUMEROASIENTOINT == 0) return;
        FechaAsientoAnterior = anterior.ASE_FECHA;
        FechaCargaAsientoAnterior = anterior.ASE_FECHACARGA;
        AnioMesIvaAnterior = anterior.ASE_ANIOMESIVA;
        if (!motor.BajaFisicaAsiento(anterior, renglones, subdiario))
            throw std::runtime_error("BajaFisicaAsiento");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_BorrarAsientoAnterior_");
        throw;
    }
}

void MFRMFacturaVarios::EscribirAsiento(const db::DateTime& fecha, const db::DateTime& fechaCarga,
                                        const std::string& periodo) {
    const std::string modo = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    s_.GLO_MonedaAsientos = modo;
    business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
    const business::ParametrosContables& par = motor.parametros();
    const std::string tipo = texto(columna(PR_CodComprobante, "TCC_TIPO")),
                      codigo = texto(columna(PR_CodComprobante, "TCC_CODIGO"));

    business::CabeceraAsiento c;
    c.ASE_NUMEROASIENTOINT = AsientoIngreso;
    c.ASE_FECHA = fecha;
    c.ASE_SUCURSAL = SucursalComprobante;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD =
        static_cast<std::int16_t>(entero(texto(columna(PR_CodComprobante, "TCC_TIPOENTIDAD"))));
    if (!EsVarios())
        c.ASE_CODIGOENTIDAD = documents::ConCeros(ValorEntero(FintUenCuenta), 2) +
                              documents::ConCeros(ValorEntero(FintCodigoCuenta), 6);
    c.ASE_TIPOCONCTACTE = tipo;
    c.ASE_CONCEPTOCTACTE = codigo;
    c.ASE_CLAVEMOVIMIENTO =
        documents::ConCeros(GI_Cla_CAR_SUCURSAL, 5) + documents::ConCeros(GL_Cla_CAR_COMPROBA, 10);
    c.ASE_DOCCONTABLE = texto(columna(PR_DocContable, "CTD_DOCCONTABLE"));
    c.ASE_REFERENCIA = "CT: " + codigo + "-" + FtxtLetra.text() + "-" +
                       std::to_string(ValorEntero(FintSucursal)) + "-" +
                       std::to_string(ValorEntero(FintComprobante)) + "-" + os::Trim(FtxtReferencia.text()) +
                       "-" + os::Trim(FtxtNombreCuenta.text());
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = fechaCarga;
    const std::int32_t movimiento = TipoMovimiento();
    for (std::int32_t clase : {1, 2, 3, 56, 57, 58})
        if (movimiento == clase) c.ASE_CLASEMOV = static_cast<std::uint8_t>(clase);
    c.ASE_ANIOMESIVA = periodo;
    c.ASE_IVACOMPROBANTE = FtxtLetra.text() + "-" + FintSucursal.value() + "-" + FintComprobante.value();
    c.ASE_IVARAZONSOCIAL = os::Trim(FtxtNombreCuenta.text());
    c.ASE_IVACUIT = FmskCuit.unFmtText();
    AsientoNuevo = c;
    RenglonesAsiento.clear();
    CantRenglonesAsiento = 0;

    // The accounting grid's rows; an empty last row is the one left for typing.
    const auto celda = [&](int fila, int col, const char* formato = "") {
        return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, col, false, formato);
    };
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    const db::DateTime vacia = par.fechaVacia();
    int filas = SsprDCContabilidad.maxRows();
    if (filas > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), filas)) --filas;
    for (int fila = 1; fila <= filas; ++fila) {
        business::RenglonAsiento r;
        r.ASD_COLUMNA = os::asciiUpper(os::Trim(celda(fila, colfv::DH)));
        if (r.ASD_COLUMNA.empty()) r.ASD_COLUMNA = "D";
        const auto iva = db::Currency::parse(os::Trim(celda(fila, colfv::PorcIva)));
        r.ASD_CLAVELOGICAMODELO =
            iva && iva->units > 0 ? "IMPUTACIONES_GRAVADAS" : "IMPUTACIONES_NO_GRAVADAS";
        const std::string concepto = os::Trim(celda(fila, colfv::Concepto));
        r.GrupoContable = static_cast<std::int16_t>(entero(desde(concepto, 0, 2)));
        r.ConceptoContable = entero(desde(concepto, 2));
        std::string cuenta = celda(fila, colfv::Cuenta);
        if (!os::Trim(cuenta).empty()) business::CodificarCuentaContable(formato, cuenta, r.ASD_CUENTAFISICA);
        db::Currency monto =
            db::Currency::parse(os::Trim(celda(fila, colfv::Monto))).value_or(db::Currency{});
        if (monto < db::Currency{}) {
            r.ASD_COLUMNA = r.ASD_COLUMNA == "D" ? "H" : r.ASD_COLUMNA == "H" ? "D" : r.ASD_COLUMNA;
            monto = db::Currency{} - monto;
        }
        r.ASD_TOTAL = monto;
        r.ASD_SUCURSAL = SucursalComprobante;
        r.ASD_NROIMPUTACION = 1;
        documents::PonerMovimientoBancarioRenglon(
            r, [&](int columna, const char* formato) { return celda(fila, columna, formato); }, vacia);
        RenglonesAsiento.push_back(std::move(r));
    }

    // The tax lines: a field that holds a value gives its line, 0 included.
    const auto impuesto = [&](ui::Control& campo, const char* clave) {
        const std::string valor = os::Trim(forms::CMObtieneValorControl(*this, campo, false, false, ""));
        if (!valor.empty())
            Grabar_DetalleAsientoPorTotales(clave, db::Currency::parse(valor).value_or(db::Currency{}),
                                            false);
    };
    impuesto(Fdbliva, "IVA");
    impuesto(Fdblivarni, "IVA_NO_INSCRIPTO");
    impuesto(Fdblivapercep, "IVA_PERCEPCION");
    if (FSPRPercepciones.maxRows() == 0) {
        impuesto(Fdblingbrutos, "INGRESOS_BRUTOS");
    } else {
        for (int fila = 1; fila <= FSPRPercepciones.maxRows(); ++fila) {
            const auto importe = db::Currency::parse(os::Trim(FSPRPercepciones.value(fila, 2)));
            if (!importe || importe->units <= 0) continue;
            const std::string clave = os::Trim(FSPRPercepciones.value(fila, 3));
            Grabar_DetalleAsientoPorTotales(clave.empty() ? "INGRESOS_BRUTOS" : clave, *importe, false);
        }
    }
    impuesto(Fdblimpuestos, "OTROS_IMPUESTOS");
    const std::string total =
        os::Trim(forms::CMObtieneValorControl(*this, FdblTotalesGenNeto, false, false, ""));
    if (!total.empty())
        Grabar_DetalleAsientoPorTotales("", db::Currency::parse(total).value_or(db::Currency{}), true);

    // The second currency of every line follows the branch's entry mode, dated as the entry.
    const db::Currency cambio = db::Currency::parse(os::Trim(FdblCambio.value())).value_or(db::Currency{});
    const std::int32_t moneda = ValorEntero(FintMoneda);
    motor.AsignarMonedaRenglones(modo, tipo, codigo, AsientoNuevo.ASE_FECHA,
                                 static_cast<std::int16_t>(moneda != 0 ? moneda : par.PAR_GEN_MONEDAPESOS),
                                 cambio, RenglonesAsiento);
    CantRenglonesAsiento = static_cast<std::int32_t>(RenglonesAsiento.size());
    // A voucher stored without an entry number (its branch kept no entries then) gets none now: an
    // entry numbered 0 would be nobody's.
    if (AsientoIngreso <= 0) return;
    if (!motor.GenerarAsiento(AsientoNuevo, RenglonesAsiento)) throw std::runtime_error("GenerarAsiento");
}

void MFRMFacturaVarios::Grabar_DetalleAsientoPorTotales(const std::string& claveLogica, db::Currency importe,
                                                        bool total) {
    try {
        business::RenglonAsiento r;
        r.ASD_CLAVELOGICAMODELO = claveLogica;
        if (total) {
            const std::int32_t movimiento = TipoMovimiento();
            const bool varios = EsVarios();
            const std::string clave = varios ? "FACTURAS_A_PAGAR" : "CUENTA_CORRIENTE";
            r.ASD_CLAVELOGICAMODELO.clear();
            if (movimiento == 1 || movimiento == 3 || movimiento == 56 || movimiento == 58) {
                r.ASD_COLUMNA = "H";
                r.ASD_CLAVELOGICAMODELO = clave;
            } else if (EsNotaCredito()) {
                r.ASD_COLUMNA = "D";
                r.ASD_CLAVELOGICAMODELO = clave;
            }
            r.ASD_CUENTAFISICA =
                varios ? treasury::ObtenerCuentaMoneda(
                             s_, SucursalComprobante,
                             treasury::ParametrosContablesSesion(s_).PAR_GEN_MONEDAPESOS, "FACTURAS_A_PAGAR")
                       : treasury::ObtenerCuentaAgrupacion(s_, CodigoAgrupacion, TipoEntidad, CodigoCtaCte);
        }
        r.ASD_TOTAL = importe;
        r.ASD_SUCURSAL = SucursalComprobante;
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO =
            treasury::ParametrosContablesSesion(s_).fechaVacia();
        RenglonesAsiento.push_back(std::move(r));
        CantRenglonesAsiento = static_cast<std::int32_t>(RenglonesAsiento.size());
    } catch (const std::exception& e) {
        // A total line that cannot be built fails the save: an entry without it would not be the
        // voucher's.
        forms::MostrarError(host(), e, "Grabar_DetalleAsientoPorTotales - ");
        throw;
    }
}

}  // namespace vouchers
