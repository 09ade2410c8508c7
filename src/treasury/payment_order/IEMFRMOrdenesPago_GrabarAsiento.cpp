// The journal entry of a new payment order, inside its save after the lines and the current-account
// posting: one input line per value paid (with its exchange difference), per debt of "Cta. Cte." or line
// the imputation by age wrote, per D/C line, the advance left open, per sundry instalment and per
// withholding applied; the engine expands them through the accounting document's model and writes the
// entry (nothing on a branch that keeps no automatic entries).
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace treasury::payment_order {

namespace {

using business::RenglonAsiento;
using db::Currency;

const Currency kUno = Currency::fromUnits(Currency::kScale);

std::string campo(data::Recordset& rs, const char* columna) {
    const db::Value v = data::CampoSiHay(&rs, columna);
    return v.toText();
}
long long entero(const std::string& t, long long siFalta = 0) {
    return documents::NumeroCopia(t).value_or(siFalta);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
bool aCuentas(long pagoA) {
    return pagoA >= pagoa::CtaCteProveedores && pagoA <= pagoa::CtaCtePrestadores;
}

}  // namespace

std::string IEMFRMOrdenesPago::ReferenciaAsiento() {
    const long pagoA = PagoAElegido();
    std::string titulo;
    if (aCuentas(pagoA))
        titulo = "PAGO A CUENTAS";
    else if (pagoA == pagoa::ConceptosEgresos)
        titulo = "PAGO A CONCEPTOS";
    else if (pagoA == pagoa::Varios)
        titulo = "PAGO A VARIOS";
    const std::string nombre =
        pagoA == pagoa::ConceptosEgresos ? FtxtNombreConcepto.text() : FtxtNombreCuenta.text();
    return titulo + "-OP: " + std::to_string(NumeroOrdenPago) + "-" + recortado(nombre) + "-" +
           recortado(FtxtReferencia.text());
}

void IEMFRMOrdenesPago::ArmarAsiento(business::CabeceraAsiento& c, std::vector<RenglonAsiento>& renglones) {
    const std::string textoFecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    documents::ContextoAsiento k(s_, SucursalOrdenPago, NumeroCaratula,
                                 db::DateTime::parse(textoFecha).value_or(s_.GLO_FechaResto));
    const long pagoA = PagoAElegido();

    c = documents::CabeceraAsientoCaratula(k, AsientoIngreso, PR_Mae_CodComprobante, PR_Mae_TipComprobante,
                                           PR_Mae_DocContable, ReferenciaAsiento());
    const std::int16_t tipoEntidad = c.ASE_TIPOENTIDAD;
    if (aCuentas(pagoA))
        c.ASE_CODIGOENTIDAD = documents::CerosCopia(entero(FintUenCuenta.value()), 2) +
                              documents::CerosCopia(entero(FintCodigoCuenta.value()), 6);

    // Lines of the current account keep only their key, side and account under the exchange-difference
    // method 3 and above (the difference voucher carries their amounts).
    const bool conImportes = documents::MetodoDiferenciaCambio(s_) < 3;
    const std::int16_t monedaOrden = static_cast<std::int16_t>(entero(FintMoneda.value(), k.pesos));
    const Currency cambioOrden = Currency::parse(recortado(FdblCambio.value())).value_or(kUno);
    renglones.clear();
    const auto agregar = [&](RenglonAsiento r, bool importes) {
        renglones.push_back(importes ? std::move(r) : documents::SinImportes(r));
    };
    const auto filas = [&](ui::Grid& g, int subArea) {
        return documents::FilasCopia({*this, g, Tabla(subArea), s_});
    };
    const auto celda = [&](ui::Grid& g, int fila, int columna, const char* formato = "") {
        return forms::ObtenerCelda(*this, g, fila, columna, false, formato);
    };

    // The values paid.
    const std::int32_t caja = static_cast<std::int32_t>(entero(FintCaja.value()));
    for (int fila = 1, n = filas(SsprValores, subarea::Valores); fila <= n; ++fila) {
        const auto v = [&](int columna) { return celda(SsprValores, fila, columna); };
        documents::ValorAsiento valor;
        valor.fila = fila;
        valor.clase = static_cast<std::uint8_t>(entero(v(1)));
        valor.moneda = static_cast<std::int16_t>(entero(v(21), k.pesos));
        valor.emisor = static_cast<std::int16_t>(entero(v(6)));
        valor.cuentaBancaria = v(7);
        valor.claseDoc = static_cast<std::uint8_t>(entero(v(12)));
        valor.origenDoc = static_cast<std::uint8_t>(entero(v(13)));
        valor.estadoDoc = static_cast<std::uint8_t>(entero(v(14)));
        valor.cuentaFisica = v(20);
        valor.totalMoneda = documents::MontoCelda(v(22));
        valor.cambio = documents::TasaCelda(v(23));
        valor.totalLocal = documents::MontoCelda(v(colvalores::Total));
        documents::AgregarRenglonesValorEnCuenta(k, documents::CuentaValorEgreso(k, caja, valor), valor, "H",
                                                 "H", renglones);
    }

    // The debts paid.
    for (int fila = 1, n = filas(SsprCtaCte_, subarea::CtaCte); fila <= n; ++fila)
        renglones.push_back(documents::RenglonCtaCteAsiento(
            k, [&](int columna, const char* formato) { return celda(SsprCtaCte_, fila, columna, formato); },
            {colctacte::DH, colctacte::Moneda, colctacte::Cambio, colctacte::Pago, 38, 40}, conImportes));

    // The debts the imputation by age paid in this save.
    const Currency anticipo = documents::MontoCelda(FdblTotalesDCCtaCteCredito.value());
    if (Schkimpantiguedad.value() && anticipo > Currency{})
        documents::AgregarRenglonesAntiguedad(k, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, renglones);

    // The D/C current-account lines.
    for (int fila = 1, n = filas(SsprDCCtaCte, subarea::DCCtaCte); fila <= n; ++fila)
        renglones.push_back(documents::RenglonDCCodigoAsiento(
            k, [&](int columna, const char* formato) { return celda(SsprDCCtaCte, fila, columna, formato); },
            coldcctacte::DH, coldcctacte::Monto, monedaOrden, cambioOrden, conImportes));

    // The D/C accounting lines, always with their amounts and bank data.
    for (int fila = 1, n = filas(SsprDCContabilidad, subarea::DCContabilidad); fila <= n; ++fila)
        renglones.push_back(documents::RenglonContable(
            k, [&](int columna) { return celda(SsprDCContabilidad, fila, columna); }));

    // The advance the imputation by age left open.
    const Currency resto = anticipo - ImporteAplicadoAntiguedad;
    if (resto > Currency{}) {
        const std::string codigoCtaCte = campo(PR_Mae_CodComprobante, "TCC_CODIGOCTACTE");
        RenglonAsiento r = k.Renglon(
            "CUENTA_CORRIENTE", "D",
            ObtenerCuentaAgrupacion(s_,
                                    static_cast<std::int32_t>(entero(forms::CMObtieneValorControl(
                                        *this, McboAgrupacion, false, false, ""))),
                                    tipoEntidad, static_cast<std::int32_t>(entero(codigoCtaCte, 3))));
        if (conImportes) k.Importes(r, resto, monedaOrden, cambioOrden);
        agregar(std::move(r), conImportes);
    }

    // The sundry instalments paid, on the payable vouchers' account of their branch.
    for (int fila = 1, n = filas(SsprVarios_, subarea::Varios); fila <= n; ++fila) {
        const documents::CeldaAsiento v = [&](int columna, const char* formato) {
            return celda(SsprVarios_, fila, columna, formato);
        };
        renglones.push_back(
            documents::RenglonVariosAsiento(k, documents::LadoOpuesto(v(colvarios::DH, "")), v,
                                            {14, colvarios::Cambio, colvarios::Pago, 26, 28, 29}));
    }

    // The withholdings applied; a regime without its model key gives a line the engine refuses.
    documents::AgregarRenglonesRetencion(
        k, filas(SsprRetenciones, subarea::Retenciones),
        [&](int fila, int columna) { return celda(SsprRetenciones, fila, columna); },
        colretenciones::RetAplicada, monedaOrden, cambioOrden, renglones);
}

void IEMFRMOrdenesPago::GrabarAsiento() {
    business::CabeceraAsiento c;
    std::vector<RenglonAsiento> renglones;
    ArmarAsiento(c, renglones);
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    if (!motor.GenerarAsiento(c, renglones)) throw std::runtime_error("GenerarAsiento");
}

}  // namespace treasury::payment_order
