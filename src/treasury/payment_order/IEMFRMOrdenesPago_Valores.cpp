// The values grid in entry mode, on the kit's documents::GrillaValores (the class check, the
// completion of an accepted row, the class button, Enter's dialog, the deletion with its cheque lock):
// the payment order's row check, its due-date rule for the documents it pays with and the inputs its
// value dialogs get.
#include "documents/GrillaValores.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

constexpr const char* kTablaCheques = "IEDOCUMENTOS";
constexpr std::uint8_t kValoresEgreso = 1;  // the voucher code's values grid 1
constexpr std::uint8_t kEgreso = 2;
// An own document may be due at most this many days before the payment order.
constexpr long kDiasVencimientoPrevio = 7;

}  // namespace

void IEMFRMOrdenesPago::ConectarValores() {
    documents::GrillaDocumento& grilla = Grilla(subarea::Valores);
    grilla.RevisarFila(s_, "SsprValores", {1, 11, colvalores::Total});
    valores_ = std::make_unique<documents::GrillaValores>(documents::DocumentoValores{
        *this, s_, grilla, SfrmFondo, PR_Mae_ClaseValor, PR_Mae_CodComprobante,
        [this](const std::string& m) { AvisoValores(m); },
        [this](int fila, int columna) { SsprValores_LlenarCelda(fila, columna, nullptr); },
        [this](int fila) { return VencimientoValorValido(fila); },
        [this](int fila, std::uint8_t modo) { return SsprValores_AbrirDialogo(fila, modo); },
        [this] { RefrescarValores(); }});
    valores_->columnaTotal = colvalores::Total;
    valores_->valoresGrilla = kValoresEgreso;
    valores_->Conectar(colvalores::ClaveBloqueo, kTablaCheques);
    grilla.ganchos().totales = [this] { RefrescarValores(); };
}

void IEMFRMOrdenesPago::AvisoValores(const std::string& mensaje) {
    documents::AvisoGrillaSolapa(*this, SsprValores, StabSolapas, mensaje);
}

bool IEMFRMOrdenesPago::SsprValores_ValidarCelda(int fila, int columna) {
    return valores_->ValidarCelda(fila, columna);
}

bool IEMFRMOrdenesPago::SsprValores_ValidarFila(int fila) {
    return Grilla(subarea::Valores).ValidarFila(fila);
}

// Paying an account (kinds 1 to 4): cheques and coupons need a valid due date; the company's own ones
// (origin other than 0) and every interdeposit also a date after the current-account closing and not
// more than a week before the payment order.
bool IEMFRMOrdenesPago::VencimientoValorValido(int fila) {
    const long pago = McboPagoa.listIndex() < 0 ? 0 : McboPagoa.itemData(McboPagoa.listIndex());
    if (pago < pagoa::CtaCteProveedores || pago > pagoa::CtaCtePrestadores) return true;
    ui::Grid& g = SsprValores;
    const auto clase = static_cast<std::uint8_t>(documents::NumeroCeldaValor(g.value(fila, 1)).value_or(0));
    const long long origen = documents::NumeroCeldaValor(g.value(fila, 13)).value_or(0);
    bool propio = false;
    if (EsClaseCheque(clase) || clase == kValorTarjeta)
        propio = origen != 0;
    else if (clase == kValorInterdeposito)
        propio = true;
    else
        return true;
    const auto rechazar = [&](const char* mensaje) {
        AvisoValores(mensaje);
        return false;
    };
    const std::string vence = forms::ObtenerCelda(*this, g, fila, 11, false, "AAAAMMDD");
    if (vence.empty() || !forms::ValidarFecha("AAAAMMDD", vence)) return rechazar("Vencimiento Inválido");
    if (!propio) return true;
    const db::DateTime dia = *db::DateTime::parse(vence);
    if (EsPeriodoCerradoCtaCte(s_, conexionLectura(s_), dia))
        return rechazar("Vencimiento corresponde a período cerrado de Cuenta Corriente");
    const std::optional<db::DateTime> egreso = db::DateTime::parse(FmskFechaIngreso.text());
    if (egreso && dia.toSerial() - egreso->toSerial() < -kDiasVencimientoPrevio)
        return rechazar("Vencimiento Inválido");
    return true;
}

// The dialog of the row's class in edit (2) or view (4) mode, with the payment order's inputs: its
// currency and rate, outgoing cheques (scheme 3) locked for the payment-order task and made out to the
// name the payee's cheques carry.
treasury::ResultadoValorGrilla IEMFRMOrdenesPago::SsprValores_AbrirDialogo(int fila, std::uint8_t modo) {
    ui::Grid& g = SsprValores;
    const auto clase = static_cast<std::uint8_t>(documents::NumeroCeldaValor(g.value(fila, 1)).value_or(0));
    const bool edita = modo == 2;
    documents::EntradasValor e;
    e.moneda = MonedaOrdenPago;
    e.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    e.monedaPesos = static_cast<std::int16_t>(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
    e.fechaIngreso = FmskFechaIngreso.text();
    e.uen = FintUenOrdenPago.value();
    e.caja = FintCaja.value();
    if (!FintUenCuenta.text().empty() && !FintCodigoCuenta.text().empty()) {
        e.uenCuenta = FintUenCuenta.value();
        e.codigoCuenta = FintCodigoCuenta.value();
        e.nombreCuenta = FtxtNombreCuenta.text();
    }
    e.tareaBloqueo = "Ingreso de Orden de Pago";
    e.entregado = FtxtNombreCuenta.text();
    if (edita && EsClaseCheque(clase)) {
        const std::string orden = os::Trim(ObtenerOrdenChequeCuenta(
            s_, static_cast<std::int16_t>(NumeroCaja(FintUenCuenta)), NumeroCaja(FintCodigoCuenta)));
        if (!orden.empty()) e.entregado = orden;
    }
    e.codigoPostal = CodigoPostalInterno;
    e.esquemaCheques = 3;
    return documents::AbrirDialogoValor(*this, s_, g, Tabla(subarea::Valores), fila,
                                        static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), kEgreso,
                                        modo, e, [this, fila] { return SsprValores_ValidarCelda(fila, 1); });
}

}  // namespace treasury::payment_order
