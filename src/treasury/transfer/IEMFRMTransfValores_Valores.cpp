// The transfer's two values grids in entry mode, twins on the kit's documents::GrillaValores (the class
// and total checks, the completion of an accepted row, the class button with its dialog, the keys, the
// deletion with its cheque lock) that differ in their direction: the voucher code's values list (1
// incoming, 2 outgoing), the secured objects, the section total and the card coupons' origin (any
// incoming, third parties' outgoing). Only cash, cheques and coupons and cards have a dialog here. Each
// grid takes cheques of the company's: in transit into the incoming grid, in the desk's portfolio into
// the outgoing one.
#include "documents/CarteraCheques.h"
#include "documents/GrillaValores.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "security/Permisos.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

namespace treasury::transfer {

namespace {

constexpr std::uint8_t kIngreso = 1, kEgreso = 2;
constexpr const char* kTareaCheque = "Ingreso de Canje";
constexpr const char* kTareaCartera = "Seleccion de Cheques por Alta de una Transf. de Valores";
// The transfer's cheques scheme.
constexpr std::uint8_t kEsquemaTransferencia = 2;

// What tells the twins apart, by direction.
struct Gemela {
    int subArea;
    const char* objeto;   // the row check's secured object
    const char* cartera;  // the pick's secured object
    int campoTotal;
    std::uint8_t estadoCartera;  // the cheques the pick lists: 7 in transit, 1 in a desk
    std::int32_t origenCupon;
};
constexpr Gemela kGemelas[] = {{solapa::ValoresIng, "SsprValoresIng", "ScmdCarteraChequeIng", 23, 7, -1},
                               {solapa::ValoresEgr, "SsprValoresEgr", "ScmdCarteraChequeEgr", 25, 1, 0}};
const Gemela& gemela(std::uint8_t sentido) {
    return kGemelas[sentido == kEgreso ? 1 : 0];
}

}  // namespace

void IEMFRMTransfValores::ConectarValores() {
    for (const std::uint8_t sentido : {kIngreso, kEgreso}) {
        const Gemela& gm = gemela(sentido);
        valores_[sentido - 1] = documents::ConectarValoresGemela(
            {*this, s_, Grilla(gm.subArea), SfrmFondo, PR_Aux_ClaseValor, PR_Aux_CodComprobante, nullptr,
             [this, sentido](int fila, int columna) { LlenarCeldaValor(sentido, fila, columna); }, nullptr,
             [this, sentido](int fila, std::uint8_t modo) {
                 return SsprValores_AbrirDialogo(sentido, fila, modo);
             },
             [this, sentido] { TotalesValores(sentido); }},
            StabSolapas, gm.objeto, sentido, {kValorDeposito, kValorCuentaContable, kValorInterdeposito});
    }
    ScmdCarteraChequeIng.onClick = [this] { ScmdCarteraChequeIng_Click(); };
    ScmdCarteraChequeEgr.onClick = [this] { ScmdCarteraChequeEgr_Click(); };
}

void IEMFRMTransfValores::LlenarCeldaValor(std::uint8_t sentido, int fila, int columna) {
    if (sentido == kEgreso)
        SsprValoresEgr_LlenarCelda(fila, columna, nullptr);
    else
        SsprValoresIng_LlenarCelda(fila, columna, nullptr);
}

documents::GrillaValores& IEMFRMTransfValores::Valores(std::uint8_t sentido) {
    return *valores_[sentido == kEgreso ? 1 : 0];
}

void IEMFRMTransfValores::TotalesValores(std::uint8_t sentido) {
    LlenarCampo(gemela(sentido).campoTotal, sentido == kEgreso ? &FdblValoresEgrTotal : &FdblValoresIngTotal);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(33, &FdblTotalIngresos);
    LlenarCampo(34, &FdblTotalEgresos);
    LlenarCampo(35, &FdblTotalNeto);
}

// ---- the checks and the keys, as twins

bool IEMFRMTransfValores::SsprValoresIng_ValidarCelda(int fila, int columna) {
    return Valores(kIngreso).ValidarCelda(fila, columna);
}
bool IEMFRMTransfValores::SsprValoresEgr_ValidarCelda(int fila, int columna) {
    return Valores(kEgreso).ValidarCelda(fila, columna);
}
bool IEMFRMTransfValores::SsprValoresIng_ValidarFila(int fila) {
    return Grilla(solapa::ValoresIng).ValidarFila(fila);
}
bool IEMFRMTransfValores::SsprValoresEgr_ValidarFila(int fila) {
    return Grilla(solapa::ValoresEgr).ValidarFila(fila);
}
void IEMFRMTransfValores::SsprValoresIng_ActualizarFila(int fila, int columna) {
    Valores(kIngreso).RecalcularCelda(fila, columna);
}
void IEMFRMTransfValores::SsprValoresEgr_ActualizarFila(int fila, int columna) {
    Valores(kEgreso).RecalcularCelda(fila, columna);
}
void IEMFRMTransfValores::SsprValoresIng_ButtonClicked(int columna, int fila) {
    Valores(kIngreso).ElegirValor(columna, fila);
}
void IEMFRMTransfValores::SsprValoresEgr_ButtonClicked(int columna, int fila) {
    Valores(kEgreso).ElegirValor(columna, fila);
}
void IEMFRMTransfValores::SsprValoresIng_ProcesarTecla(int fila, int columna, int& tecla, bool editable) {
    Grilla(solapa::ValoresIng).ganchos().procesarTecla(fila, columna, tecla, editable);
}
void IEMFRMTransfValores::SsprValoresEgr_ProcesarTecla(int fila, int columna, int& tecla, bool editable) {
    Grilla(solapa::ValoresEgr).ganchos().procesarTecla(fila, columna, tecla, editable);
}

// The dialog of the row's class in edit (2) or view (4) mode with the transfer's inputs: its currency,
// rate, date, branch and cash desk, the transfer's cheques scheme, no proposed payee.
treasury::ResultadoValorGrilla IEMFRMTransfValores::SsprValores_AbrirDialogo(std::uint8_t sentido, int fila,
                                                                             std::uint8_t modo) {
    const Gemela& gm = gemela(sentido);
    documents::EntradasValor e;
    e.moneda = LOC_Moneda;
    e.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    e.monedaPesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    e.fechaIngreso = FmskFechaIngreso.text();
    e.uen = Fintuentransfvalores.value();
    e.caja = FintCaja.value();
    e.tareaBloqueo = kTareaCheque;
    e.esquemaCheques = kEsquemaTransferencia;
    e.origenCupon = gm.origenCupon;
    return documents::AbrirDialogoValor(
        *this, s_, Grilla(gm.subArea).Grilla(), Tabla(gm.subArea), fila, SucursalEncabezado(), sentido, modo,
        e, [this, sentido, fila] { return Valores(sentido).ValidarCelda(fila, 1); });
}

// ---- the portfolio picks

documents::CarteraCheques IEMFRMTransfValores::Cartera(std::uint8_t sentido) {
    const Gemela& gm = gemela(sentido);
    return {*this,
            s_,
            Grilla(gm.subArea),
            SfrmFondo,
            gm.estadoCartera,
            kTareaCartera,
            [this, sentido](int fila, int columna) { LlenarCeldaValor(sentido, fila, columna); },
            [this, sentido] { TotalesValores(sentido); }};
}

void IEMFRMTransfValores::ElegirCartera(std::uint8_t sentido) {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), gemela(sentido).cartera, 0))
            return true;
        documents::ElegirChequesCartera(Cartera(sentido));
        return true;
    });
}

void IEMFRMTransfValores::ScmdCarteraChequeIng_Click() {
    ElegirCartera(kIngreso);
}
void IEMFRMTransfValores::ScmdCarteraChequeEgr_Click() {
    ElegirCartera(kEgreso);
}
bool IEMFRMTransfValores::SsprValoresIng_AgregarCheque(int n, const documents::RespuestaSeleccion& r) {
    return documents::AgregarChequeCartera(Cartera(kIngreso), r, n);
}
bool IEMFRMTransfValores::SsprValoresEgr_AgregarCheque(int n, const documents::RespuestaSeleccion& r) {
    return documents::AgregarChequeCartera(Cartera(kEgreso), r, n);
}

}  // namespace treasury::transfer
