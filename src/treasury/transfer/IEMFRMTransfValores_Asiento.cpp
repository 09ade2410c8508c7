// The journal entry of a new transfer, handed to the journal-entry engine inside the save: the incoming
// values as debits and the outgoing ones as credits on the logical key "VALORES" (each followed by its
// exchange difference where the option splits one off), then the accounting lines on "CONTABILIDAD"
// with their own side. In the dollar mode every line is carried in dollars beside its local amount.
#include "business/journal/Asientos.h"
#include "documents/CopiaCaratula.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/RenglonesAsiento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <optional>
#include <vector>

namespace treasury::transfer {

namespace {

constexpr std::uint8_t kEgreso = 2;

long long entero(const std::string& t, long long siNo) {
    return documents::NumeroCopia(t).value_or(siNo);
}

}  // namespace

void IEMFRMTransfValores::GrabarAsiento() {
    AsientoTransferencia a = ArmarAsiento();
    business::LAPL_NORAX motor(s_, ParametrosContablesSesion(s_));
    motor.GenerarAsiento(a.cabecera, a.renglones);
}

AsientoTransferencia IEMFRMTransfValores::ArmarAsiento() {
    const db::DateTime vacia = db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
                                   .value_or(db::DateTime::date(1900, 1, 1));
    const std::string ingreso =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const documents::ContextoAsiento k(s_, LOC_Sucursal, LOC_Caratula,
                                       db::DateTime::parse(ingreso).value_or(vacia));

    AsientoTransferencia a;
    a.cabecera = documents::CabeceraAsientoCaratula(
        k, LOC_Asiento, PR_Aux_CodComprobante, PR_Aux_TipComprobante, PR_Aux_DocContable,
        LOC_CodComprobante + "-CARATULA: " + std::to_string(LOC_Caratula) + "-" +
            std::string(os::trimSpaces(FtxtReferencia.text())));

    std::vector<business::RenglonAsiento>& renglones = a.renglones;
    const std::int32_t caja = static_cast<std::int32_t>(entero(FintCaja.value(), 0));
    for (std::uint8_t sentido : {std::uint8_t{1}, kEgreso}) {
        const int area = sentido == kEgreso ? solapa::ValoresEgr : solapa::ValoresIng;
        ui::Grid& g = sentido == kEgreso ? SsprValoresEgr : SsprValoresIng;
        const int n = documents::FilasCopia({*this, g, Tabla(area), s_});
        for (int fila = 1; fila <= n; ++fila) {
            const auto celda = [&](int columna) {
                return forms::ObtenerCelda(*this, g, fila, columna, false, "");
            };
            documents::ValorAsiento v;
            v.fila = fila;
            v.clase = static_cast<std::uint8_t>(entero(celda(1), 0));
            v.emisor = static_cast<std::int16_t>(entero(celda(6), 0));
            v.claseDoc = static_cast<std::uint8_t>(entero(celda(12), 0));
            v.origenDoc = static_cast<std::uint8_t>(entero(celda(13), 0));
            v.moneda = static_cast<std::int16_t>(entero(celda(21), k.pesos));
            v.totalMoneda = documents::MontoCelda(celda(22));
            v.cambio = documents::TasaCelda(celda(23));
            v.totalLocal = documents::MontoCelda(celda(25));
            const std::string lado = sentido == kEgreso ? "H" : "D";
            documents::AgregarRenglonesValorEnCuenta(
                k, documents::CuentaValorCaratula(k, caja, v, sentido == kEgreso), v, lado, lado, renglones);
        }
    }
    ui::Grid& g = SsprDCContabilidad;
    const int n = documents::FilasCopia({*this, g, Tabla(solapa::Contabilidad), s_});
    for (int fila = 1; fila <= n; ++fila)
        renglones.push_back(documents::RenglonContable(
            k, [&](int columna) { return forms::ObtenerCelda(*this, g, fila, columna, false, ""); }, true));
    return a;
}

}  // namespace treasury::transfer
