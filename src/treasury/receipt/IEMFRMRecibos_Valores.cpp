// The values grid in entry mode, on the kit's documents::GrillaValores (the class check, the
// completion of an accepted row, the class button, Enter's dialog and the deletion with its cheque
// lock): the receipt's own due-date rule and the inputs its value dialogs get.
#include "documents/GrillaValores.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/value_lines/LineaValorGrilla.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <optional>
#include <string>

namespace treasury::receipt {

namespace {

constexpr const char* kTablaCheques = "IEDOCUMENTOS";
constexpr std::uint8_t kValoresIngreso = 1;

}  // namespace

void IEMFRMRecibos::ConectarValores() {
    valores_ = std::make_unique<documents::GrillaValores>(documents::DocumentoValores{
        *this, s_, Grilla(solapa::Valores), SfrmFondo, PR_ClaseValor, PR_CodComprobante,
        [this](const std::string& m) { AvisoValores(m); },
        [this](int fila, int columna) { SsprValores_LlenarCelda(fila, columna, nullptr); },
        [this](int fila) { return VencimientoValorValido(fila); },
        [this](int fila, std::uint8_t modo) { return SsprValores_AbrirDialogo(fila, modo); },
        [this] { TotalesValores(); }});
    valores_->columnaTotal = colvalores::Total;
    valores_->valoresGrilla = kValoresIngreso;
    valores_->Conectar(colvalores::ClaveBloqueo, kTablaCheques);
}

void IEMFRMRecibos::TotalesValores() {
    LlenarCampo(48, &FdblValoresTotal);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(49, &FdblValoresNeto);
    LlenarCampo(50, &FdblDiferenciaValores);
}

void IEMFRMRecibos::AvisoValores(const std::string& mensaje) {
    documents::AvisoGrillaSolapa(*this, SsprValores, StabSolapas, mensaje);
}

// ---- the checks

bool IEMFRMRecibos::SsprValores_ValidarCelda(int fila, int columna) {
    return valores_->ValidarCelda(fila, columna);
}

// The due date of cheques, coupons and interdeposits collected on a customer's or grain debtor's
// account: a valid date, after the current-account closing, at most 30 days before the receipt.
bool IEMFRMRecibos::VencimientoValorValido(int fila) {
    ui::Grid& g = SsprValores;
    const long cobranza = CobranzaElegida();
    const long long clase = documents::NumeroCeldaValor(g.value(fila, 1)).value_or(0);
    const bool conVencimiento = clase == 2 || clase == 3 || clase == 4 || (clase >= 9 && clase <= 12);
    if ((cobranza != cobranza::CtaCteClientes && cobranza != cobranza::CtaCteDeudoresCereal) ||
        !conVencimiento)
        return true;
    const std::string vence = forms::ObtenerCelda(*this, g, fila, 11, false, "AAAAMMDD");
    if (vence.empty() || !forms::ValidarFecha("AAAAMMDD", vence)) {
        AvisoValores("Vencimiento Inválido");
        return false;
    }
    const db::DateTime dia = *db::DateTime::parse(vence);
    if (EsPeriodoCerradoCtaCte(s_, *s_.conexion, dia)) {
        AvisoValores("Vencimiento corresponde a período cerrado de Cuenta Corriente");
        return false;
    }
    const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
    if (ingreso && dia.toSerial() < ingreso->toSerial() - 30) {
        AvisoValores("Vencimiento Inválido");
        return false;
    }
    return true;
}

bool IEMFRMRecibos::TipoValorPermitido(int fila) {
    return valores_->TipoValorPermitido(fila, kValoresIngreso);
}

void IEMFRMRecibos::SsprValores_RecalcularCelda(int fila, int columna) {
    valores_->RecalcularCelda(fila, columna);
}

// ---- the value-line dialogs

// The dialog of the row's class in edit (2) or view (4) mode, with the receipt's inputs for it.
treasury::ResultadoValorGrilla IEMFRMRecibos::SsprValores_AbrirDialogo(int fila, std::uint8_t modo) {
    documents::EntradasValor e;
    e.moneda = CodigoMoneda;
    e.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    e.monedaPesos = MonedaPesos();
    e.fechaIngreso = FmskFechaIngreso.text();
    e.uen = FintUenRecibo.value();
    e.caja = FintCaja.value();
    if (!FintUenCuenta.text().empty() && !FintCodigoCuenta.text().empty()) {
        e.uenCuenta = FintUenCuenta.value();
        e.codigoCuenta = FintCodigoCuenta.value();
        e.nombreCuenta = FtxtNombreCuenta.text();
    }
    e.tareaBloqueo = "Ingreso de Recibo";
    e.entregado = FtxtNombreCuenta.text();
    e.codigoPostal = CodigoPostal;
    e.esquemaCheques = 1;
    return documents::AbrirDialogoValor(*this, s_, SsprValores, Tabla(solapa::Valores), fila, UenRecibo(),
                                        kValoresIngreso, modo, e,
                                        [this, fila] { return SsprValores_ValidarCelda(fila, 1); });
}

bool IEMFRMRecibos::SsprValores_EditarLinea(int fila, int columna) {
    return valores_->EditarLinea(fila, columna);
}

void IEMFRMRecibos::SsprValores_EditarFila(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(solapa::Valores).ProcesarTecla(fila, columna, tecla, ingreso);
}

void IEMFRMRecibos::SsprValores_ElegirValor(int columna, int fila) {
    valores_->ElegirValor(columna, fila);
}

}  // namespace treasury::receipt
