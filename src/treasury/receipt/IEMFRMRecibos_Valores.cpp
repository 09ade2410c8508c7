// The values grid in entry mode: the value-type check (an abbreviation becomes its code, the types the
// receipt's voucher code accepts with their currency, document class and origin), the due-date and
// total checks, the completion of an accepted row, the type button with its lookup, the value-line
// dialog of each class (the caller's side written once, treasury::EditarValorGrillaClase) and the keys:
// Enter opens the row's dialog, Delete removes the marked row with its cheque lock.
#include "data/Bloqueos.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"
#include "treasury/CuotasCtaCte.h"
#include "treasury/LineaValor.h"
#include "treasury/Parametros.h"
#include "treasury/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/value_lines/LineaValorGrilla.h"

#include <optional>
#include <string>
#include <vector>

namespace treasury::receipt {

namespace {

constexpr const char* kTablaCheques = "IEDOCUMENTOS";
constexpr std::uint8_t kValoresIngreso = 1;

// A cell's number; nullopt when empty or not a whole number.
std::optional<long long> numeroCelda(const std::string& texto) {
    const std::optional<db::Currency> n = db::Currency::parse(texto);
    if (!n || n->units % db::Currency::kScale != 0) return std::nullopt;
    return n->units / db::Currency::kScale;
}

bool esNumerico(const std::string& tipo) {
    for (const char* t : {"BYT", "INT", "LNG", "SNG", "DBL", "BOO"})
        if (tipo == t) return true;
    return false;
}

// A restriction of a permitted row: none (null), or the row's value 0, or equal.
bool permite(const db::Value& restriccion, const std::string& celda) {
    if (restriccion.isNull()) return true;
    const long long valor = numeroCelda(celda).value_or(0);
    return valor == 0 || valor == restriccion.toInt32();
}

}  // namespace

void IEMFRMRecibos::ConectarValores() {
    documents::GrillaDocumento::Ganchos& v = Grilla(solapa::Valores).ganchos();
    v.validarCelda = [this](int fila, int columna) { return SsprValores_ValidarCelda(fila, columna); };
    v.recalcularCelda = [this](int fila, int columna) { SsprValores_RecalcularCelda(fila, columna); };
    v.editarLinea = [this](int fila, int columna) { return SsprValores_EditarLinea(fila, columna); };
    v.verLinea = [this](int fila, int columna) {
        if (columna == 1) SsprValores_AbrirDialogo(fila, 4);
    };
    v.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprValores_EditarFila(fila, columna, tecla, ingreso);
    };
    v.nombreTabla = "Valores";
    v.tituloBorrado = "Desea realmente Eliminar el Valor ?";
    v.columnaClave = colvalores::ClaveBloqueo;
    v.filaBorrada = [this](const std::string& clave) {
        TotalesValores();
        if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCheques, clave);
    };
    SsprValores.onButtonClicked = [this](int columna, int fila, int) {
        SsprValores_ElegirValor(columna, fila);
    };
}

void IEMFRMRecibos::TotalesValores() {
    LlenarCampo(48, &FdblValoresTotal);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(49, &FdblValoresNeto);
    LlenarCampo(50, &FdblDiferenciaValores);
}

void IEMFRMRecibos::AvisoValores(const std::string& mensaje) {
    AvisoGrilla(SsprValores, mensaje);
}

// ---- the checks

// An unexpected error is shown and refuses the cell, so that no unchecked value reaches the save.
bool IEMFRMRecibos::SsprValores_ValidarCelda(int fila, int columna) {
    return forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprValores;
        forms::DefinicionTabla& t = Tabla(solapa::Valores);
        const auto rechazar = [&](const std::string& mensaje) {
            AvisoValores(mensaje);
            return false;
        };
        if (columna == 1) {
            const forms::DefinicionColumna& d = t.Columna(1);
            const std::string texto = forms::ObtenerCelda(*this, g, fila, 1, false, "");
            if (texto.empty()) return rechazar(documents::MensajeObligatorio(d.Titulo));
            const db::Value codigo = s_.conexion->scalar(
                "SELECT CVA_CODIGO FROM IECLASESVALORES WHERE CVA_ABREVIATURA = ?", {db::Value(texto)});
            if (!codigo.isNull()) {
                std::string valor = codigo.toText();
                forms::AsignarCelda(*this, g, t, fila, 1, false, "", valor);
            } else if (esNumerico(d.TipoDato) && !numeroCelda(texto)) {
                return rechazar("\r\nEl dato " + os::upperCase(d.Titulo) + " no existe.");
            }
            SsprValores_LlenarCelda(fila, 3, nullptr);
            if (!data::TieneFila(&PR_ClaseValor)) return rechazar("Tipo de Valor Inexistente");
            if (!TipoValorPermitido(fila)) return rechazar("Tipo de Valor no Permitido");
            return true;
        }
        if (columna == 11) {
            const long cobranza = CobranzaElegida();
            const long long clase = numeroCelda(g.value(fila, 1)).value_or(0);
            const bool conVencimiento = clase == 2 || clase == 3 || clase == 4 || (clase >= 9 && clase <= 12);
            if ((cobranza != cobranza::CtaCteClientes && cobranza != cobranza::CtaCteDeudoresCereal) ||
                !conVencimiento)
                return true;
            const std::string vence = forms::ObtenerCelda(*this, g, fila, 11, false, "AAAAMMDD");
            if (vence.empty() || !forms::ValidarFecha("AAAAMMDD", vence))
                return rechazar("Vencimiento Inválido");
            const db::DateTime dia = *db::DateTime::parse(vence);
            if (EsPeriodoCerradoCtaCte(s_, *s_.conexion, dia))
                return rechazar("Vencimiento corresponde a período cerrado de Cuenta Corriente");
            const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
            if (ingreso && dia.toSerial() < ingreso->toSerial() - 30) return rechazar("Vencimiento Inválido");
            return true;
        }
        if (columna == colvalores::Total && forms::ObtenerCelda(*this, g, fila, columna, false, "").empty())
            return rechazar(documents::MensajeObligatorio(t.Columna(columna).Titulo));
        return true;
    });
}

// The receipt's voucher code accepts the row's type: no permitted rows accept every type; else a row
// of the type whose currency (and, for cheques and coupons, document class and origin) allows it.
bool IEMFRMRecibos::TipoValorPermitido(int fila) {
    const db::Value tipo = data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"),
                    codigo = data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO");
    data::Recordset permitidos;
    AbrirValoresCodComprobante(s_, tipo.toText(), codigo.toText(), kValoresIngreso, permitidos);
    if (!permitidos || permitidos->eof()) return true;
    const std::int32_t clase = data::CampoRecordset(PR_ClaseValor, "CVA_CODIGO").toInt32();
    const ui::Grid& g = SsprValores;
    for (permitidos->moveFirst(); !permitidos->eof(); permitidos->moveNext()) {
        const db::Value c = (*permitidos)["CCV_CLASEVALOR"];
        if (c.isNull() || c.toInt32() != clase) continue;
        if (clase != kValorEfectivo && !EsClaseCheque(static_cast<std::uint8_t>(clase))) return true;
        if (!permite((*permitidos)["CCV_CODIGOMONEDA"], g.value(fila, 21))) continue;
        if (clase == kValorEfectivo) return true;
        if (permite((*permitidos)["CCV_CLASEDOC"], g.value(fila, 12)) &&
            permite((*permitidos)["CCV_ORIGENDOC"], g.value(fila, 13)))
            return true;
    }
    return false;
}

// A row whose type was accepted: its name and detail, the type locked, the totals.
void IEMFRMRecibos::SsprValores_RecalcularCelda(int fila, int columna) {
    if (columna != 1) return;
    forms::ConManejoError(host(), false, [&] {
        for (int c : {3, 4, 24}) SsprValores_LlenarCelda(fila, c, nullptr);
        forms::BloquearCeldas(*this, SsprValores, fila, 1, fila, 2);
        TotalesValores();
        return true;
    });
}

// ---- the value-line dialogs

// The dialog of the row's class in edit (2) or view (4) mode, with the receipt's inputs for it.
treasury::ResultadoValorGrilla IEMFRMRecibos::SsprValores_AbrirDialogo(int fila, std::uint8_t modo) {
    ui::Grid& g = SsprValores;
    const auto clase = static_cast<std::uint8_t>(numeroCelda(g.value(fila, 1)).value_or(0));
    treasury::PedidoValorGrilla p{*this, g, Tabla(solapa::Valores), fila, UenRecibo(), kValoresIngreso, modo};
    const bool edita = modo == 2;
    const db::Value cambio(db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}));
    const std::vector<forms::PropiedadApertura> moneda = {{"FI_CodigoMoneda", db::Value(CodigoMoneda)},
                                                          {"FI_Cambio", cambio},
                                                          {"FI_MonedaFija", db::Value(std::int16_t{0})}};
    const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
    const db::Value emision(ingreso ? ingreso->yyyymmdd() : std::string());
    const bool conCuenta = !FintUenCuenta.text().empty() && !FintCodigoCuenta.text().empty();
    const std::vector<forms::PropiedadApertura> cuenta = {
        {"FI_UenCuenta", db::Value(conCuenta ? FintUenCuenta.value() : std::string("0"))},
        {"FI_CodigoCuenta", db::Value(conCuenta ? FintCodigoCuenta.value() : std::string("0"))},
        {"FI_Beneficiario", db::Value(conCuenta ? FtxtNombreCuenta.text() : std::string())}};
    const auto agregar = [&](const std::vector<forms::PropiedadApertura>& v) {
        p.propiedades.insert(p.propiedades.end(), v.begin(), v.end());
    };
    p.pasarGrilla = clase != kValorEfectivo;
    if (EsClaseCheque(clase)) {
        agregar(moneda);
        agregar({{"FI_BloqueoTarea", db::Value(edita ? "Ingreso de Recibo" : "")},
                 {"FI_DefaultEntregado", db::Value(edita ? FtxtNombreCuenta.text() : std::string())},
                 {"FI_DefaultCodigoPostal", db::Value(edita ? CodigoPostal : 0)},
                 {"FI_ClaseValor", db::Value::byte(clase)},
                 {"FI_EsquemaCheques", db::Value::byte(1)},
                 {"FechaEmisionControl", emision},
                 {"FI_Uen", db::Value(FintUenRecibo.value())},
                 {"FI_Caja", db::Value(FintCaja.value())}});
    } else if (clase == kValorEfectivo || clase == kValorTarjeta) {
        agregar(moneda);
        if (clase == kValorTarjeta)
            agregar({{"FI_PorCupon", db::Value(true)}, {"FI_OrigenCupon", db::Value(-1)}});
    } else if (clase == kValorDeposito || clase == kValorInterdeposito) {
        if (clase == kValorDeposito) agregar(moneda);
        if (clase == kValorInterdeposito) agregar({{"TipoModificacion", db::Value::byte(0)}});
        agregar({{"FI_BancoExt", db::Value(std::int16_t{0})},
                 {"FI_BancoCuentaExt", db::Value("")},
                 {"FechaEmisionControl", emision}});
        agregar(cuenta);
    } else if (clase == kValorCuentaContable) {
        // A ledger line is in pesos at rate 1, whatever the receipt's currency.
        const db::Value pesos(MonedaPesos());
        agregar({{"FI_CodigoMoneda", pesos},
                 {"FI_Cambio", db::Value(*db::Currency::parse("1"))},
                 {"FI_MonedaFija", pesos},
                 {"FI_ImporteCero", db::Value(false)}});
    }
    if (edita) p.validarClase = [this, fila] { return SsprValores_ValidarCelda(fila, 1); };
    return treasury::EditarValorGrillaClase(s_, p);
}

// Enter on a row's type opens its dialog every time; the line is completed when the class has no
// dialog or the dialog's answer passed the type check. Uncompleted, a row without a total loses its
// typed type.
bool IEMFRMRecibos::SsprValores_EditarLinea(int fila, int columna) {
    if (columna != 1) return true;
    const auto clase = static_cast<std::uint8_t>(numeroCelda(SsprValores.value(fila, 1)).value_or(0));
    if (FormularioClaseValor(clase).empty()) return true;
    if (SsprValores_AbrirDialogo(fila, 2) == treasury::ResultadoValorGrilla::Aceptado) return true;
    if (!db::Currency::parse(forms::ObtenerCelda(*this, SsprValores, fila, colvalores::Total, false, ""))) {
        std::string vacio;
        forms::AsignarCelda(*this, SsprValores, Tabla(solapa::Valores), fila, 1, false, "", vacio);
    }
    return false;
}

void IEMFRMRecibos::SsprValores_EditarFila(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(solapa::Valores).ProcesarTecla(fila, columna, tecla, ingreso);
}

// The type button: the class chosen in the lookup into column 1, checked, its dialog opened when the
// class changed; then the row is checked and the cursor moves on.
void IEMFRMRecibos::SsprValores_ElegirValor(int columna, int fila) {
    documents::GrillaDocumento& grilla = Grilla(solapa::Valores);
    ui::Grid& g = SsprValores;
    forms::DefinicionTabla& t = Tabla(solapa::Valores);
    forms::ConManejoError(host(), false, [&] {
        forms::DesmarcarFila(*this, g, t);
        if (columna != 2 || fila < 1 || fila > g.dataRowCnt() + 1) return true;
        forms::Apertura a{s_, "MFRMAyuValores"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormulario(a);
        SfrmFondo.refresh();
        const auto elegida = a.resultado.find("selfila");
        if (elegida != a.resultado.end() && elegida->second.toInt32Or(0) > 0) {
            const auto codigo = a.resultado.find("CVA_CODIGO");
            std::string clase = codigo == a.resultado.end() ? std::string() : codigo->second.toText();
            std::string anterior = forms::ObtenerCelda(*this, g, fila, 1, false, "");
            forms::AsignarCelda(*this, g, t, fila, 1, false, "", clase);
            if (!SsprValores_ValidarCelda(fila, 1)) {
                forms::AsignarCelda(*this, g, t, fila, 1, false, "", anterior);
                grilla.Activar(fila, 1);
                return true;
            }
            if (clase != anterior) {
                const treasury::ResultadoValorGrilla r = SsprValores_AbrirDialogo(fila, 2);
                if (r == treasury::ResultadoValorGrilla::Rechazado) {
                    forms::AsignarCelda(*this, g, t, fila, 1, false, "", anterior);
                    grilla.Activar(fila, 1);
                    return true;
                }
                if (r == treasury::ResultadoValorGrilla::SinCambios &&
                    !FormularioClaseValor(static_cast<std::uint8_t>(numeroCelda(clase).value_or(0)))
                         .empty()) {
                    grilla.Activar(fila, 1);
                    return true;
                }
                if (r == treasury::ResultadoValorGrilla::Aceptado) SsprValores_RecalcularCelda(fila, 1);
            }
        }
        if (!grilla.ValidarFila(fila)) {
            grilla.Activar(fila, 1);
        } else if (forms::EsFilaVacia(*this, g, t, fila)) {
            grilla.Activar(fila, forms::BuscarPrimeraColumna(*this, g, t));
        } else if (fila == g.maxRows()) {
            if (t.PermiteAgregar && grilla.AgregarFila())
                grilla.MoverDesde(g.maxRows(), forms::BuscarPrimeraColumna(*this, g, t));
            else
                grilla.Activar(fila, 1);
        } else {
            grilla.MoverDesde(fila, 2);
        }
        return true;
    });
}

}  // namespace treasury::receipt
