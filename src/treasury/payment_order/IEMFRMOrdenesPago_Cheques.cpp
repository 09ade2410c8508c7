// The own cheques of a payment order after its print: each chequebook once (column 27 of the values
// grid names it), passed over when the system does not print its cheques, else a warning when cheques
// of other documents are still waiting to be printed on it, or the offer to print its cheques now
// through "Reimpresión de Cheques".
#include "forms/Aperturas.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"
#include "treasury/Chequeras.h"
#include "treasury/ReglasChequeras.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

namespace {

constexpr int kColClaseValor = 1, kColEmisor = 6, kColCuentaEmisor = 7, kColDescripcionChequera = 27;

long long entero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}

}  // namespace

void IEMFRMOrdenesPago::ImprimirChequesChequeras() {
    const auto celda = [&](int fila, int columna) {
        return forms::ObtenerCelda(*this, SsprValores, fila, columna, false, "");
    };
    const int filas = SsprValores.dataRowCnt();
    for (int fila = 1; fila <= filas; ++fila) {
        const std::string descripcion = celda(fila, kColDescripcionChequera);
        if (entero(celda(fila, kColClaseValor)) != kClaseValorCheque || descripcion.empty()) continue;
        const auto banco = static_cast<std::int16_t>(entero(celda(fila, kColEmisor)));
        const std::string cuenta = celda(fila, kColCuentaEmisor);
        const std::string imprime(
            os::trimSpaces(ObtenerImprimeChequera(s_, banco, cuenta, s_.GLO_UenProceso)));
        if (imprime != "S") {
            if (imprime == "N" || imprime == "B") OlvidarChequera(fila, descripcion);
            continue;
        }
        const std::string crlf = "\r\n";
        if (ChequesPendientesChequera(banco, cuenta)) {
            host().msgBox("Existen cheques pendientes de imprimir de la chequera: " + descripcion + crlf +
                              crlf + "Deberá imprimir por la opción de Impresión de Cheques.",
                          ui::msg::OKOnly);
        } else if (host().msgBox("Desea Imprimir los cheques de la chequera: " + descripcion + " ?" + crlf +
                                     crlf + "Controle que la impresora tenga el papel adecuado.",
                                 ui::msg::YesNo) == ui::MsgResult::Yes) {
            forms::Apertura a{s_, "MFRMReimpresionCheques"};
            a.propiedades.emplace_back("parDescripcion", db::Value(descripcion));
            a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
            a.llamador = this;
            if (!forms::Aperturas::global().Abrir(a)) forms::AvisarFuncionNoDisponible(host());
        }
        OlvidarChequera(fila, descripcion);
    }
}

// Own cheques of the chequebook numbered after the last printed one (up to the next to give, by their
// cleaned number, so that 1000 lies between 998 and 1002) that another document paid with: another
// branch or another carátula, the pair taken as a whole, so that another order of this branch counts.
bool IEMFRMOrdenesPago::ChequesPendientesChequera(std::int16_t banco, const std::string& cuenta) {
    const std::int32_t formato = ObtenerCodigoChequera(s_, banco, cuenta, s_.GLO_UenProceso);
    std::string impreso, proximo, ultimo;
    ObtenerNumeracionChequera(s_, formato, impreso, proximo, ultimo);
    db::RecordSet rs = LeerChequesPropiosRango(
        reports::conexionLectura(s_), kClaseValorCheque, std::to_string(banco), cuenta,
        static_cast<double>(entero(impreso) + 1), static_cast<double>(entero(proximo)));
    const int sucursal = rs.columnIndex("DOC_SAL_SUCURSAL"), caratula = rs.columnIndex("DOC_SAL_CARATULA");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const bool propio = !rs[sucursal].isNull() && !rs[caratula].isNull() &&
                            rs[sucursal].toInt32Or(0) == SucursalOrdenPago &&
                            rs[caratula].toInt32Or(0) == NumeroCaratula;
        if (!propio) return true;
    }
    return false;
}

// Column 27 emptied in every row of the chequebook from `desde` on, so that it is dealt with once.
void IEMFRMOrdenesPago::OlvidarChequera(int desde, const std::string& descripcion) {
    const int filas = SsprValores.dataRowCnt();
    for (int fila = desde; fila <= filas; ++fila)
        if (forms::ObtenerCelda(*this, SsprValores, fila, kColDescripcionChequera, false, "") == descripcion)
            SsprValores.setValue(fila, kColDescripcionChequera, "");
}

}  // namespace treasury::payment_order
