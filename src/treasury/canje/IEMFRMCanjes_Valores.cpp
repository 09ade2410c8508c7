// The canje's two values grids in entry mode, twins on the kit's documents::GrillaValores (the class
// and total checks, the completion of an accepted row, the class button with its dialog, the keys,
// the deletion with its cheque lock) that differ in their direction: the voucher code's values list
// (1 incoming, 2 outgoing), the secured object of the row check, the section total, the cheque scheme
// (1 incoming, 3 outgoing) and the outgoing cheque's payee. A ledger account (class 8) has no dialog
// here. The outgoing grid also takes third parties' cheques from the portfolio.
#include "documents/CarteraCheques.h"
#include "documents/GrillaValores.h"
#include "documents/LineasCaratula.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"

namespace treasury::canje {

namespace {

constexpr std::uint8_t kIngreso = 1, kEgreso = 2;
constexpr const char* kTareaCheque = "Ingreso de Canje";
constexpr const char* kTareaCartera = "Seleccion de Cheques por Alta de un Canje";
constexpr std::uint8_t kEnCartera = 1;

// What tells the twins apart, by direction.
struct Gemela {
    int subArea;
    const char* objeto;  // the row check's secured object
    int campoTotal;
    std::uint8_t esquemaCheques;
};
constexpr Gemela kGemelas[] = {{subarea::ValoresIng, "SsprValoresIng", 38, 1},
                               {subarea::ValoresEgr, "SsprValoresEgr", 40, 3}};
const Gemela& gemela(std::uint8_t sentido) {
    return kGemelas[sentido == kEgreso ? 1 : 0];
}

}  // namespace

void IEMFRMCanjes::ConectarValores() {
    for (const std::uint8_t sentido : {kIngreso, kEgreso}) {
        const Gemela& gm = gemela(sentido);
        valores_[sentido - 1] = documents::ConectarValoresGemela(
            {*this, s_, Grilla(gm.subArea), SfrmFondo, PR_Aux_ClaseValor, PR_Aux_CodComprobante, nullptr,
             [this, sentido](int fila, int columna) {
                 SsprValores_LlenarCelda(sentido, fila, columna, nullptr);
             },
             nullptr,
             [this, sentido](int fila, std::uint8_t modo) {
                 return SsprValores_AbrirDialogo(sentido, fila, modo);
             },
             [this, sentido] { TotalesValores(sentido); }},
            StabSolapas, gm.objeto, sentido, {kValorCuentaContable});
    }
    ScmdCarteraCheque.onClick = [this] { ScmdCarteraCheque_Click(); };
}

documents::GrillaValores& IEMFRMCanjes::Valores(std::uint8_t sentido) {
    return *valores_[sentido == kEgreso ? 1 : 0];
}

void IEMFRMCanjes::TotalesValores(std::uint8_t sentido) {
    if (sentido == kEgreso)
        LlenarCampo(gemela(sentido).campoTotal, &FdblValoresEgrTotal);
    else
        LlenarCampo(gemela(sentido).campoTotal, &FdblValoresIngTotal);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(59, &FdblTotalIngresos);
    LlenarCampo(60, &FdblTotalEgresos);
    LlenarCampo(61, &FdblTotalNeto);
}

// ---- the cell filler and the checks, as twins

void IEMFRMCanjes::SsprValores_LlenarCelda(std::uint8_t sentido, int fila, int columna, data::Recordset* rs) {
    const Gemela& gm = gemela(sentido);
    documents::LlenarCeldaValores({*this, Grilla(gm.subArea).Grilla(), Tabla(gm.subArea), s_}, fila, columna,
                                  rs, SucursalEncabezado(), sentido, PR_Aux_ClaseValor);
}

void IEMFRMCanjes::SsprValoresIng_LlenarCelda(int fila, int columna, data::Recordset* rs) {
    SsprValores_LlenarCelda(kIngreso, fila, columna, rs);
}
void IEMFRMCanjes::SsprValoresEgr_LlenarCelda(int fila, int columna, data::Recordset* rs) {
    SsprValores_LlenarCelda(kEgreso, fila, columna, rs);
}
bool IEMFRMCanjes::SsprValoresIng_ValidarCelda(int fila, int columna) {
    return Valores(kIngreso).ValidarCelda(fila, columna);
}
bool IEMFRMCanjes::SsprValoresEgr_ValidarCelda(int fila, int columna) {
    return Valores(kEgreso).ValidarCelda(fila, columna);
}
bool IEMFRMCanjes::SsprValoresIng_ValidarFila(int fila) {
    return Grilla(subarea::ValoresIng).ValidarFila(fila);
}
bool IEMFRMCanjes::SsprValoresEgr_ValidarFila(int fila) {
    return Grilla(subarea::ValoresEgr).ValidarFila(fila);
}
void IEMFRMCanjes::SsprValoresIng_ActualizarCelda(int fila, int columna) {
    Valores(kIngreso).RecalcularCelda(fila, columna);
}
void IEMFRMCanjes::SsprValoresEgr_ActualizarCelda(int fila, int columna) {
    Valores(kEgreso).RecalcularCelda(fila, columna);
}
void IEMFRMCanjes::SsprValoresIng_ButtonClicked(int columna, int fila) {
    Valores(kIngreso).ElegirValor(columna, fila);
}
void IEMFRMCanjes::SsprValoresEgr_ButtonClicked(int columna, int fila) {
    Valores(kEgreso).ElegirValor(columna, fila);
}
void IEMFRMCanjes::SsprValoresIng_ProcesarTecla(int fila, int columna, int& tecla, bool editable) {
    Grilla(subarea::ValoresIng).ganchos().procesarTecla(fila, columna, tecla, editable);
}
void IEMFRMCanjes::SsprValoresEgr_ProcesarTecla(int fila, int columna, int& tecla, bool editable) {
    Grilla(subarea::ValoresEgr).ganchos().procesarTecla(fila, columna, tecla, editable);
}

// ---- the dialogs

// The dialog of the row's class in edit (2) or view (4) mode with the canje's inputs: its currency,
// rate, date, branch and cash desk, the account for deposits and interdeposits, cheques locked for the
// canje's task; an outgoing cheque is proposed to the name the account's cheques are made out to, else
// the account's name.
treasury::ResultadoValorGrilla IEMFRMCanjes::SsprValores_AbrirDialogo(std::uint8_t sentido, int fila,
                                                                      std::uint8_t modo) {
    const Gemela& gm = gemela(sentido);
    ui::Grid& g = Grilla(gm.subArea).Grilla();
    documents::EntradasValor e;
    e.moneda = LOC_Moneda;
    e.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    e.monedaPesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    e.fechaIngreso = FmskFechaIngreso.text();
    e.uen = FintUenCanje.value();
    e.caja = FintCaja.value();
    if (!os::Trim(FintUenCuenta.text()).empty() && !os::Trim(FintCodigoCuenta.text()).empty()) {
        e.uenCuenta = FintUenCuenta.value();
        e.codigoCuenta = FintCodigoCuenta.value();
        e.nombreCuenta = FtxtNombreCuenta.text();
    }
    e.tareaBloqueo = kTareaCheque;
    const auto clase = static_cast<std::uint8_t>(documents::NumeroCeldaValor(g.value(fila, 1)).value_or(0));
    if (sentido == kEgreso && modo == 2 && EsClaseCheque(clase)) {
        e.entregado = FtxtNombreCuenta.text();
        const std::string orden = os::Trim(ObtenerOrdenChequeCuenta(
            s_, static_cast<std::int16_t>(documents::NumeroTexto(FintUenCuenta.value())),
            documents::NumeroTexto(FintCodigoCuenta.value())));
        if (!orden.empty()) e.entregado = orden;
    }
    e.esquemaCheques = gm.esquemaCheques;
    return documents::AbrirDialogoValor(
        *this, s_, g, Tabla(gm.subArea), fila, SucursalEncabezado(), sentido, modo, e,
        [this, sentido, fila] { return Valores(sentido).ValidarCelda(fila, 1); });
}

// ---- the portfolio

documents::CarteraCheques IEMFRMCanjes::CarteraEgreso() {
    return {*this,
            s_,
            Grilla(subarea::ValoresEgr),
            SfrmFondo,
            kEnCartera,
            kTareaCartera,
            [this](int fila, int columna) { SsprValores_LlenarCelda(kEgreso, fila, columna, nullptr); },
            [this] { TotalesValores(kEgreso); }};
}

void IEMFRMCanjes::ScmdCarteraCheque_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdCarteraCheque", 0))
            return true;
        documents::ElegirChequesCartera(CarteraEgreso());
        return true;
    });
}

bool IEMFRMCanjes::SsprValoresEgr_AgregarSeleccion(int n, const documents::RespuestaSeleccion& r) {
    return documents::AgregarChequeCartera(CarteraEgreso(), r, n);
}

}  // namespace treasury::canje
