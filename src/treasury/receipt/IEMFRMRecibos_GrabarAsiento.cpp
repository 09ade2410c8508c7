// The journal entry of a new receipt, inside its save after the current-account posting: one input line
// per value (with its exchange difference), per current-account line (the grid's or those the
// imputation by age wrote), per D/C line, per withholding applied, and the advance left unapplied;
// the engine expands them through the accounting document's model and writes the entry.
#include "business/CuentaContable.h"
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace treasury::receipt {

namespace {

using business::RenglonAsiento;
using db::Currency;
using db::Value;

const Currency kUno = Currency::fromUnits(Currency::kScale);

std::string campo(data::Recordset& rs, const char* columna) {
    const Value v = data::CampoSiHay(&rs, columna);
    return v.toText();
}
long long entero(const std::string& t, long long siFalta = 0) {
    return documents::NumeroCopia(t).value_or(siFalta);
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
}  // namespace

std::string IEMFRMRecibos::ReferenciaAsiento() {
    const long tipo = McboCobranzaa.listIndex() < 0 ? -1 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
    std::string titulo, nombre;
    if (tipo == cobranza::CtaCteClientes || tipo == cobranza::CtaCteDeudoresCereal) {
        titulo = "RECIBO A CUENTAS";
        nombre = FtxtNombreCuenta.text();
    } else if (tipo == cobranza::ConceptosIngresos) {
        titulo = "RECIBO A CONCEPTOS";
        nombre = FtxtNombreConcepto.text();
    } else if (tipo == cobranza::Varios) {
        titulo = "RECIBO A VARIOS";
        nombre = FtxtNombreCuenta.text();
    }
    std::string primera;
    if (!titulo.empty()) {
        primera = titulo + "-RC: " + std::to_string(NumeroRecibo);
        const long long pv = entero(FintPuntoVentaReciboManual.value()),
                        numero = entero(FintNumeroReciboManual.value());
        if (pv != 0 || numero != 0) primera += "(" + std::to_string(pv) + "-" + std::to_string(numero) + ")";
        primera += "-" + recortado(nombre);
    }
    return primera + "-" + recortado(FtxtReferencia.text());
}

void IEMFRMRecibos::ArmarAsiento(business::CabeceraAsiento& c,
                                 std::vector<business::RenglonAsiento>& renglones) {
    const std::string textoFecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    documents::ContextoAsiento k(s_, SucursalRecibo, GL_Cla_CAR_CARATULA,
                                 db::DateTime::parse(textoFecha).value_or(s_.GLO_FechaResto));
    const long tipoRecibo =
        McboCobranzaa.listIndex() < 0 ? -1 : McboCobranzaa.itemData(McboCobranzaa.listIndex());

    c = documents::CabeceraAsientoCaratula(k, NumeroAsiento, PR_CodComprobante, PR_TipoComprobante,
                                           PR_DocContable, ReferenciaAsiento());
    const std::int16_t tipoEntidad = c.ASE_TIPOENTIDAD;
    if (tipoRecibo == cobranza::CtaCteClientes || tipoRecibo == cobranza::CtaCteDeudoresCereal)
        c.ASE_CODIGOENTIDAD = documents::CerosCopia(entero(FintUenCuenta.value()), 2) +
                              documents::CerosCopia(entero(FintCodigoCuenta.value()), 6);

    const bool conImportes = documents::MetodoDiferenciaCambio(s_) < 3;
    const std::int16_t monedaRecibo = static_cast<std::int16_t>(entero(FintMoneda.value(), k.pesos));
    const Currency cambioRecibo = Currency::parse(recortado(FdblCambio.value())).value_or(kUno);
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

    // The values received.
    const std::int32_t caja = static_cast<std::int32_t>(entero(FintCaja.value()));
    for (int fila = 1, n = filas(SsprValores, solapa::Valores); fila <= n; ++fila) {
        const auto v = [&](int columna) { return celda(SsprValores, fila, columna); };
        documents::ValorAsiento valor;
        valor.fila = fila;
        valor.clase = static_cast<std::uint8_t>(entero(v(1)));
        valor.moneda = static_cast<std::int16_t>(entero(v(21), k.pesos));
        valor.emisor = static_cast<std::int16_t>(entero(v(6)));
        valor.receptor = static_cast<std::int16_t>(entero(v(8)));
        valor.cuentaBancaria = v(9);
        valor.claseDoc = static_cast<std::uint8_t>(entero(v(12)));
        valor.origenDoc = static_cast<std::uint8_t>(entero(v(13)));
        valor.cuentaFisica = v(20);
        valor.totalMoneda = documents::MontoCelda(v(22));
        valor.cambio = documents::TasaCelda(v(23));
        valor.totalLocal = documents::MontoCelda(v(colvalores::Total));
        documents::AgregarRenglonesValor(k, caja, valor, "D", "D", renglones);
    }

    // The current-account grid.
    for (int fila = 1, n = filas(SsprCtaCte, solapa::CtaCte); fila <= n; ++fila)
        renglones.push_back(documents::RenglonCtaCteAsiento(
            k, [&](int columna, const char* formato) { return celda(SsprCtaCte, fila, columna, formato); },
            {colctacte::DH, colctacte::Moneda, colctacte::Cambio, colctacte::Pago, 27, 29}, conImportes));

    // The lines the imputation by age wrote in this save.
    const Currency anticipo = documents::MontoCelda(FdblTotalesDCCtaCteCredito.value());
    if (Schkimpantiguedad.value() && anticipo > Currency{})
        documents::AgregarRenglonesAntiguedad(k, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, renglones);

    // The D/C current-account lines.
    for (int fila = 1, n = filas(SsprDCCtaCte, solapa::DCCtaCte); fila <= n; ++fila)
        renglones.push_back(documents::RenglonDCCodigoAsiento(
            k, [&](int columna, const char* formato) { return celda(SsprDCCtaCte, fila, columna, formato); },
            coldcctacte::DH, coldcctacte::Monto, monedaRecibo, cambioRecibo, conImportes));

    // The D/C accounting lines, always with their amounts and bank data.
    for (int fila = 1, n = filas(SsprDCContabilidad, solapa::DCContabilidad); fila <= n; ++fila)
        renglones.push_back(documents::RenglonContable(
            k, [&](int columna) { return celda(SsprDCContabilidad, fila, columna); }));

    // The advance the debts did not take.
    const Currency resto = anticipo - GC_CreditoDCAplicado;
    if (resto > Currency{}) {
        const std::string codigoCtaCte = campo(PR_CodComprobante, "TCC_CODIGOCTACTE");
        RenglonAsiento r = k.Renglon(
            "CUENTA_CORRIENTE", "H",
            ObtenerCuentaAgrupacion(s_,
                                    static_cast<std::int32_t>(entero(forms::CMObtieneValorControl(
                                        *this, McboAgrupacion, false, false, ""))),
                                    tipoEntidad, static_cast<std::int32_t>(entero(codigoCtaCte, 1))));
        if (conImportes) k.Importes(r, resto, monedaRecibo, cambioRecibo);
        agregar(std::move(r), conImportes);
    }

    // The withholdings applied.
    documents::AgregarRenglonesRetencion(
        k, filas(SsprRetenciones, solapa::Retenciones),
        [&](int fila, int columna) { return celda(SsprRetenciones, fila, columna); },
        colretenciones::RetAplicada, monedaRecibo, cambioRecibo, renglones);
}

void IEMFRMRecibos::GrabarAsiento() {
    business::CabeceraAsiento c;
    std::vector<RenglonAsiento> renglones;
    ArmarAsiento(c, renglones);
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    if (!motor.GenerarAsiento(c, renglones)) throw std::runtime_error("GenerarAsiento");
}

}  // namespace treasury::receipt
