// The deposit's values grid (sub-area 1 "SAR_SPRVALORES") on the kit's documents::GrillaValores: the
// class and total checks, the completion of an accepted row, the class button, the keys and the deletion
// with its cheque lock. Values leave the cash desk (direction 2). Cash opens its dialog fixed to the
// account's currency; a cheque or coupon class opens the portfolio pick of that class; any other class
// has no dialog. The stored lines are read in line order.
#include "documents/CarteraCheques.h"
#include "documents/FormularioDocumento.h"
#include "documents/GrillaValores.h"
#include "documents/LineasCaratula.h"
#include "documents/TotalesDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

namespace treasury::deposits {

namespace {

constexpr std::uint8_t kEgreso = 2;
constexpr int kFilasVisibles = 15;
constexpr const char* kTareaCartera = "Seleccion de Cheques por Alta de un Depósito";

}  // namespace

forms::DefinicionTabla& IEMFRMDepositosBan::Tabla() {
    return forms::TablaSubArea(*this, 1);
}

void IEMFRMDepositosBan::ConectarValores() {
    documents::GrillaDocumento::Ganchos g;
    g.edicion = [this] { return edicion(); };
    grilla_ = std::make_unique<documents::GrillaDocumento>(*this, SsprValores, 1, ScmdSalir, g);
    valores_ = documents::ConectarValoresGemela(
        {*this, s_, *grilla_, SfrmFondo, PR_ClaseValor, PR_CodComprobante, nullptr,
         [this](int fila, int columna) { SsprValores_LlenarCelda(fila, columna, nullptr); }, nullptr,
         [this](int fila, std::uint8_t modo) { return SsprValores_AbrirDialogo(fila, modo); },
         [this] { LlenarCampo(24); }},
        nullptr, "SsprValores", 1, {});
    grilla_->Conectar();
    SsprValores.setMaxRows(1);
    ScmdCarteraCheque.onClick = [this] { ScmdCarteraCheque_Click(); };
}

void IEMFRMDepositosBan::SsprValores_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaValores(SsprValores, Tabla(), kFilasVisibles, true);
        documents::ClaseValorComoTexto(SsprValores, ui::Alignment::Left);
        return true;
    });
}

void IEMFRMDepositosBan::SsprValores_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprValores, Tabla(), s_},
        [&] {
            forms::ConManejoError(host(), false, [&] {
                AbrirDetalleValores(conexionLectura(s_), modo,
                                    {db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_CARATULA)},
                                    PR_Det_Valores);
                return true;
            });
            return &PR_Det_Valores;
        },
        [&](int fila) {
            for (int c = 1; c <= SsprValores.maxCols(); ++c)
                SsprValores_LlenarCelda(fila, c, &PR_Det_Valores);
            PR_ClaseValor.reset();
        },
        posicionar, filaNueva);
}

void IEMFRMDepositosBan::SsprValores_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    // Column 27 is never filled here.
    if (columna > colvalores::Cantidad) return;
    documents::LlenarCeldaValores({*this, SsprValores, Tabla(), s_}, fila, columna, linea,
                                  SucursalEncabezado(), kEgreso, PR_ClaseValor);
}

// Cash: the dialog fixed to the account's currency, at its rate of the deposit date in entry (1 for
// pesos), the header's in view. A cheque or coupon: the pick of its class in entry, its dialog in view.
treasury::ResultadoValorGrilla IEMFRMDepositosBan::SsprValores_AbrirDialogo(int fila, std::uint8_t modo) {
    const auto clase = static_cast<std::uint8_t>(documents::NumeroTexto(SsprValores.value(fila, 1)));
    const bool edita = modo == 2;
    if (EsClaseCheque(clase) && edita) {
        SeleccionarCartera(clase);
        return treasury::ResultadoValorGrilla::SinCambios;
    }
    if (clase != kValorEfectivo && !EsClaseCheque(clase)) return treasury::ResultadoValorGrilla::SinCambios;
    const std::int16_t pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    documents::EntradasValor e;
    const db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    if (clase == kValorEfectivo) {
        e.moneda = e.monedaFija = LOC_MonedaCuenta;
        e.cambio = cambio;
        if (edita) {
            const std::optional<db::DateTime> fecha = db::DateTime::parse(FmskFechaIngreso.text());
            const std::string dia = fecha ? fecha->yyyymmdd() : s_.GLO_FechaResto.yyyymmdd();
            e.cambio = LOC_MonedaCuenta == pesos ? *db::Currency::parse("1")
                                                 : ObtenerCotizacionMoneda(s_, LOC_MonedaCuenta, dia, "");
        }
    } else {
        e.moneda = pesos;
        e.cambio = cambio;
    }
    e.monedaPesos = pesos;
    e.fechaIngreso = FmskFechaIngreso.text();
    e.uen = FintUenDeposito.value();
    e.caja = FintCaja.value();
    e.esquemaCheques = 2;
    return documents::AbrirDialogoValor(*this, s_, SsprValores, Tabla(), fila, SucursalEncabezado(), kEgreso,
                                        modo, e, [this, fila] { return Valores().ValidarCelda(fila, 1); });
}

// ---- the portfolio pick

documents::CarteraCheques IEMFRMDepositosBan::Cartera(std::uint8_t clase) {
    const db::Value claseCuenta = data::CampoSiHay(&PR_BancosCuenta, "BCT_CLASECUENTA");
    const std::string fecha = FmskFechaIngreso.text();
    // "dd/mm/yyyy" as "ddmmyyyy".
    const std::string hasta =
        fecha.size() == 10 ? fecha.substr(0, 2) + fecha.substr(3, 2) + fecha.substr(6, 4) : "";
    documents::CarteraCheques c{
        *this,
        s_,
        *grilla_,
        SfrmFondo,
        1,
        kTareaCartera,
        [this](int fila, int columna) { SsprValores_LlenarCelda(fila, columna, nullptr); },
        [this] { LlenarCampo(24); }};
    c.filtros = {
        {"FI_ClaseValor", db::Value::byte(clase)},
        {"codigobanco", db::Value(static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())))},
        {"ParFechaHasta", db::Value(hasta)},
        {"parmoneda", db::Value(LOC_MonedaCuenta)},
        {"FB_clasecuentaBCT",
         db::Value::byte(static_cast<std::uint8_t>(claseCuenta.isNull() ? 1 : claseCuenta.toInt32()))}};
    return c;
}

// A pick needs the account: its currency and class say which documents may go into it.
bool IEMFRMDepositosBan::SeleccionarCartera(std::uint8_t clase) {
    return forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdCarteraCheque", 0))
            return false;
        if (!data::TieneFila(&PR_BancosCuenta)) {
            forms::ActivarEstadoError(*this, FtxtCuentaBanco, nullptr, nullptr, forms::SolapasVacias);
            host().msgBox("Debe seleccionar la Cuenta Bancaria antes de elegir los valores de Cartera",
                          ui::msg::Exclamation, forms::kTituloValidacion);
            forms::DesactivarEstadoError(*this, FtxtCuentaBanco, nullptr, forms::SolapasVacias);
            return false;
        }
        const int antes = SsprValores.dataRowCnt();
        documents::ElegirChequesCartera(Cartera(clase));
        return SsprValores.dataRowCnt() != antes;
    });
}

bool IEMFRMDepositosBan::AgregarChequeCartera(int n, const documents::RespuestaSeleccion& r) {
    return documents::AgregarChequeCartera(Cartera(0), r, n);
}

void IEMFRMDepositosBan::ScmdCarteraCheque_Click() {
    SeleccionarCartera(0);
}

}  // namespace treasury::deposits
