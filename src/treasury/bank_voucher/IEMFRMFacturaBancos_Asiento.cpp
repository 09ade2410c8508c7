// The bank voucher's journal entry, written inside the save after the bank lines: the header from the
// voucher, one line per grid row with an amount, one per tax box with an amount and the counter line of
// the total on the bank's ledger account, handed to the journal-entry engine, which matches them with
// the accounting document's model. An entry whose VAT month was typed after the emission month posts
// on the first day of that month.
#include "business/CuentaContable.h"
#include "business/ValidacionesComprobante.h"
#include "documents/GrabacionComprobante.h"
#include "documents/TotalesDocumento.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/ResolucionCuentas.h"

#include <stdexcept>

namespace treasury::bank_voucher {

namespace {

std::string desde(const std::string& t, std::size_t inicio, std::size_t largo = std::string::npos) {
    return t.size() <= inicio ? std::string() : t.substr(inicio, largo);
}

std::int32_t entero(const std::string& t) {
    const db::Value v(os::Trim(t));
    return !v.toText().empty() && v.isNumeric() ? v.toInt32() : 0;
}

}  // namespace

void IEMFRMFacturaBancos::GrabarAsiento() {
    const std::string modo = ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
    s_.GLO_MonedaAsientos = modo;
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    const db::DateTime vacia = motor.parametros().fechaVacia();
    const std::string tipo = ColumnaCodigo("TCC_TIPO"), codigo = ColumnaCodigo("TCC_CODIGO");

    const auto emision = db::DateTime::parse(FechaGrabar(FmskFechaEmision));
    if (!emision) throw std::runtime_error("La fecha de emisión del comprobante no es válida.");
    const std::string periodo = Fmskfechaiva.unFmtText();  // "mmyyyy"
    const business::FechaPeriodoAsiento fp =
        business::FechaAsientoPorPeriodoIva(*emision, desde(periodo, 2, 4) + desde(periodo, 0, 2));
    const std::string letra = os::Trim(FtxtLetra.text()), numero = os::Trim(FtxtComprobante.text()),
                      puntoVenta = std::to_string(documents::NumeroTexto(FintSucursal.value()));

    business::CabeceraAsiento c;
    c.ASE_NUMEROASIENTOINT = AsientoIngreso;
    c.ASE_FECHA = fp.Fecha;
    c.ASE_SUCURSAL = SucursalComprobante;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = static_cast<std::int16_t>(entero(ColumnaCodigo("TCC_TIPOENTIDAD")));
    c.ASE_CODIGOENTIDAD = os::Trim(FintBanco.value());
    c.ASE_TIPOCONCTACTE = tipo;
    c.ASE_CONCEPTOCTACTE = codigo;
    // The journal-entry forms reopen the voucher from this key: the branch, then the order number.
    c.ASE_CLAVEMOVIMIENTO =
        documents::ConCeros(SucursalComprobante, 5) + documents::ConCeros(IdComprobante, 10);
    c.ASE_DOCCONTABLE = DocContable;
    c.ASE_REFERENCIA = "COMPR. BANC.-MB: " + codigo + "-" + letra + "-" + puntoVenta + "-" + numero + "-" +
                       os::Trim(FtxtBanco.text()) + "-" + os::Trim(FtxtCuentaBanco.text());
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = s_.GLO_FechaResto;
    c.ASE_CLASEMOV = static_cast<std::uint8_t>(entero(ColumnaCodigo("TCC_CLASEMOV")));
    c.ASE_ANIOMESIVA = fp.Periodo;
    c.ASE_IVACOMPROBANTE = FtxtLetra.text() + "-" + FintSucursal.value() + "-" + numero;
    c.ASE_IVARAZONSOCIAL = os::Trim(FtxtBanco.text());
    c.ASE_IVACUIT = FmskCuit.unFmtText();
    AsientoNuevo = c;
    RenglonesAsiento.clear();
    CantRenglonesAsiento = 0;

    // The grid's rows with an amount, each on its own side ("D" when it has none).
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    const int filas = FilasGrabar();
    for (int fila = 1; fila <= filas; ++fila) {
        const db::Currency monto =
            db::Currency::parse(os::Trim(CeldaGrabar(fila, colfb::Monto))).value_or(db::Currency{});
        if (monto.units == 0) continue;
        business::RenglonAsiento r;
        r.ASD_COLUMNA = os::asciiUpper(os::Trim(CeldaGrabar(fila, colfb::DH)));
        if (r.ASD_COLUMNA.empty()) r.ASD_COLUMNA = "D";
        const std::string porcentaje = os::Trim(CeldaGrabar(fila, colfb::PorcIva));
        if (const auto iva = db::Currency::parse(porcentaje); iva && !porcentaje.empty())
            r.ASD_CLAVELOGICAMODELO = iva->units > 0 ? "IMPUTACIONES_GRAVADAS" : "IMPUTACIONES_NO_GRAVADAS";
        const std::string concepto = os::Trim(CeldaGrabar(fila, colfb::Concepto));
        r.GrupoContable = static_cast<std::int16_t>(entero(desde(concepto, 0, 2)));
        r.ConceptoContable = entero(desde(concepto, 2));
        std::string cuenta = CeldaGrabar(fila, colfb::Cuenta);
        if (!os::Trim(cuenta).empty()) business::CodificarCuentaContable(formato, cuenta, r.ASD_CUENTAFISICA);
        r.ASD_TOTAL = monto;
        r.ASD_SUCURSAL = SucursalComprobante;
        r.ASD_NROIMPUTACION = 1;
        documents::PonerMovimientoBancarioRenglon(
            r, [&](int columna, const char* formato) { return CeldaGrabar(fila, columna, formato); }, vacia);
        RenglonesAsiento.push_back(std::move(r));
    }

    // The taxes with an amount, then the total on the bank account.
    const struct {
        ui::DecimalBox& caja;
        const char* clave;
    } impuestos[] = {{Fdbliva, "IVA"},
                     {Fdblivarni, "IVA_NO_INSCRIPTO"},
                     {Fdblivapercep, "IVA_PERCEPCION"},
                     {Fdblingbrutos, "INGRESOS_BRUTOS"},
                     {Fdblimpuestos, "OTROS_IMPUESTOS"}};
    for (const auto& i : impuestos)
        if (ImporteCaja(i.caja).units != 0)
            Grabar_DetalleAsientoPorTotal(i.clave, ImporteCaja(i.caja), false);
    if (!os::Trim(FdblTotalesGenNeto.value()).empty())
        Grabar_DetalleAsientoPorTotal("CUENTA_CORRIENTE", ImporteCaja(FdblTotalesGenNeto), true);

    // The second currency of every line follows the branch's entry mode, dated as the entry.
    motor.AsignarMonedaRenglones(modo, tipo, codigo, AsientoNuevo.ASE_FECHA, MonedaComprobante,
                                 ImporteCaja(FdblCambio), RenglonesAsiento);
    CantRenglonesAsiento = static_cast<std::int32_t>(RenglonesAsiento.size());
    // A branch that keeps no entries has no entry number: there is nothing to write.
    if (AsientoIngreso <= 0) return;
    if (!motor.GenerarAsiento(AsientoNuevo, RenglonesAsiento)) throw std::runtime_error("GenerarAsiento");
}

void IEMFRMFacturaBancos::Grabar_DetalleAsientoPorTotal(const std::string& claveLogica, db::Currency importe,
                                                        bool total) {
    try {
        business::RenglonAsiento r;
        r.ASD_CLAVELOGICAMODELO = claveLogica;
        if (total) {
            r.ASD_COLUMNA = TipoMovimiento() == movimiento::NotaCredito ? "D" : "H";
            r.ASD_CUENTAFISICA =
                ObtenerCuentaBanco(s_, static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())),
                                   os::Trim(FtxtCuentaBanco.text()));
        }
        r.ASD_TOTAL = importe;
        r.ASD_SUCURSAL = SucursalComprobante;
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = ParametrosContablesSesion(s_).fechaVacia();
        RenglonesAsiento.push_back(std::move(r));
        CantRenglonesAsiento = static_cast<std::int32_t>(RenglonesAsiento.size());
    } catch (const std::exception& e) {
        // An entry short of a tax or of its counter line would not be the voucher's: the save fails.
        forms::MostrarError(host(), e, "Grabar_DetalleAsientoPorTotal - ");
        throw;
    }
}

}  // namespace treasury::bank_voucher
