// The payment order's header fields by their number, from the stored carátula when one is given, else
// from the form's lookups; the load of a stored payment order with its deletion lock; and the IVA and
// grouping combos.
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/Monedas.h"
#include "treasury/Parametros.h"
#include "treasury/TablasReferencia.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/LectorOrdenPago.h"

#include <charconv>
#include <initializer_list>

namespace treasury::payment_order {

namespace {

constexpr const char* kFecha = "AAAAMMDD";

// A box's text as a whole number; 0 when empty or not a number.
std::int32_t numeroTexto(std::string_view texto) {
    texto = os::trimSpaces(texto);
    std::int32_t n = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    return ec == std::errc() && p == texto.data() + texto.size() ? n : 0;
}

}  // namespace

std::int32_t IEMFRMOrdenesPago::NumeroCaja(const ui::Edit& caja) {
    return numeroTexto(caja.value());
}

// One field; a failure shows the error box and leaves the field as it was.
void IEMFRMOrdenesPago::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        const bool conCaratula = rs != nullptr;
        auto car = [&](const char* columna) {
            return conCaratula ? data::CampoSiHay(rs, columna) : db::Value();
        };
        auto texto = [](const db::Value& v) { return v.isNull() ? std::string() : v.toText(); };
        auto mostrar = [&](ui::Control* c, std::string valor, const std::string& formato = "") {
            if (c) forms::CMAsignaControl(*this, *c, false, formato, valor);
        };
        auto fecha = [&](const db::Value& v) { return v.isNull() ? std::string() : v.toDate().yyyymmdd(); };
        // A stored column, or `sinCaratula` when no carátula is passed.
        auto deCaratula = [&](const char* columna, const std::string& sinCaratula) {
            return conCaratula ? texto(car(columna)) : sinCaratula;
        };
        switch (campo) {
            case 1:
                PR_Mae_Operador.reset();
                PR_Mae_Operador.emplace(
                    documents::LeerOperador(s_, SucursalOrdenPago, GrupoOperador, CodigoOperador));
                break;
            case 2:
                mostrar(control, texto(data::CampoSiHay(&PR_Mae_Operador, "OPE_DENOMINACION")));
                break;
            case 3:
                mostrar(control, fecha(car("CAR_FECHAINGRESO")), kFecha);
                break;
            case 4:
                mostrar(control, deCaratula("CAR_SUCURSAL", std::to_string(SucursalOrdenPago)));
                break;
            case 5: {
                std::string nombre;
                if (!os::trimSpaces(FintUenOrdenPago.value()).empty()) {
                    db::RecordSet sucursal = documents::LeerSucursal(
                        s_, static_cast<std::int16_t>(numeroTexto(FintUenOrdenPago.value())));
                    if (!sucursal.eof()) nombre = texto(sucursal["SUC_DENOMINACION"]);
                }
                mostrar(control, nombre);
                break;
            }
            case 6:
                mostrar(control, deCaratula("CAR_CARATULA", std::to_string(NumeroCaratula)));
                break;
            case 7:
                mostrar(control, deCaratula("CAR_NROEXTERNO", std::to_string(NumeroOrdenPago)));
                break;
            case 8:
                mostrar(control, texto(car("CAR_CAJA")));
                break;
            case 9:
                AbrirCaja(s_, SucursalOrdenPago, numeroTexto(FintCaja.value()), PR_Mae_Caja);
                break;
            case 10:
                mostrar(control, texto(data::CampoSiHay(&PR_Mae_Caja, "CAJ_ABREVIATURA")));
                break;
            case 12:
                mostrar(control, conCaratula ? fecha(car("CAR_FECHAMOVIMIENTO")) : FechaCaja.yyyymmdd(),
                        kFecha);
                break;
            case 16:
                mostrar(control, texto(car("CAR_NOMBREENTIDAD")));
                break;
            case 28: {
                const db::Value moneda = car("CAR_MONEDA");
                mostrar(control,
                        moneda.isNull() ? ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toText() : moneda.toText());
                break;
            }
            case 30:
                mostrar(control, ObtenerDenominacionMoneda(
                                     s_, static_cast<std::int16_t>(numeroTexto(FintMoneda.value()))));
                break;
            case 31: {
                const db::Value cambio = car("CAR_CAMBIO");
                mostrar(control, cambio.isNull() ? std::string("1") : cambio.toText());
                break;
            }
            case 32:
                mostrar(control, texto(car("CAR_REFERENCIA")));
                break;
            default:
                break;
        }
        return true;
    });
}

void IEMFRMOrdenesPago::AbrirMaestro() {
    TablaCaratulas = "IECARATULAS";
    PR_Mae_Caratulas.reset();
    PR_Mae_Caratulas.emplace(documents::LeerCaratula(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA));
}

void IEMFRMOrdenesPago::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        AbrirMaestro();
        // A payment order that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        auto columna = [&](const char* nombre) { return data::CampoSiHay(&PR_Mae_Caratulas, nombre); };
        auto texto = [](const db::Value& v) { return v.isNull() ? std::string() : v.toText(); };
        const db::Value sucursal = columna("CAR_SUCURSAL"), grupo = columna("CAR_GRUPOOPERADOR"),
                        operador = columna("CAR_CODIGOOPERADOR");
        SucursalOrdenPago = sucursal.isNull() ? s_.GLO_UenProceso : sucursal.toInt16();
        GrupoOperador = grupo.isNull() ? s_.GLO_OperadorGrupo : grupo.toInt16();
        CodigoOperador = operador.isNull() ? s_.GLO_OperadorCodigo : operador.toInt16();
        const db::Value tipo = columna("CAR_TIPCONCTACTE");
        TipoComprobante = tipo.isNull() ? "OP" : tipo.toText();
        AbrirTipComprobante(s_, TipoComprobante, PR_Mae_TipComprobante);
        if (!data::TieneFila(&PR_Mae_TipComprobante))
            host().msgBox("Tipo de Comprobante Inexistente: " + TipoComprobante, ui::msg::Critical,
                          "Mensaje de Error");
        CodigoComprobante = texto(columna("CAR_CODCONCTACTE"));
        AbrirCodComprobante(s_, TipoComprobante, CodigoComprobante, PR_Mae_CodComprobante);
        DocContable = texto(columna("CAR_CODDOCCONTABLE"));
        AbrirDocContable(s_, SucursalOrdenPago, DocContable, PR_Mae_DocContable);
        const db::Value moneda = columna("CAR_MONEDA");
        MonedaOrdenPago =
            moneda.isNull() ? ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16() : moneda.toInt16();
        const db::Value asiento = columna("CAR_ASIENTOINGRESO");
        AsientoIngreso = asiento.isNull() ? 0 : asiento.toInt32();
        LlenarEncabezado();
        if (Action != 3) return true;
        // A payment order deleted already is not offered for deletion again: its reversal would undo its
        // current-account, bank and cheque rows a second time.
        if (documents::PrepararEliminacion(s_, *this, MarcaEliminado(), FtxtEliminado, SCMDGrabar,
                                           GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA,
                                           "Eliminación de Orden de Pago", ClaveBloqueoCaratula))
            return true;
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        SCMDSalir_Click();
        return true;
    });
}

std::string IEMFRMOrdenesPago::MarcaEliminado() const {
    return documents::MarcaEliminado(s_, PR_Mae_Caratulas);
}

// The stored header, shown and disabled: a stored payment order is only looked at (or deleted whole).
void IEMFRMOrdenesPago::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_Caratulas;
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FmskFechaCaja, c);
        LlenarCampo(4, &FintUenOrdenPago, c);
        LlenarCampo(5, &FtxtUenNombre);
        LlenarCampo(6, &FintCaratula, c);
        LlenarCampo(7, &FintOrdenPago, c);
        LlenarCampo(8, &FintCaja, c);
        LlenarCampo(9);
        LlenarCampo(10, &FtxtCaja);
        LlenarCampo(12, &FmskFechaIngreso, c);
        LlenarCampo(16, &FtxtNombreCuenta, c);
        LlenarCampo(28, &FintMoneda, c);
        LlenarCampo(30, &FtxtMoneda);
        LlenarCampo(31, &FdblCambio, c);
        LlenarCampo(32, &FtxtReferencia, c);
        LlenarComboIva();
        McboIva.setListIndex(-1);
        McboIva.setText("");
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &FintCaja,         &ScmdAyuCaja,         &McboPagoa,        &FmskFechaIngreso,
                 &FintMoneda,       &ScmdAyuMoneda,       &FdblCambio,       &FintUenCuenta,
                 &FintCodigoCuenta, &ScmdAyuCuenta,       &FtxtNombreCuenta, &FtxtDomicilio,
                 &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &McboIva,          &FmskCuit,
                 &McboAgrupacion,   &FmskConcepto,        &ScmdAyuConcepto,  &FtxtReferencia})
            control->setEnabled(false);
        return true;
    });
}

void IEMFRMOrdenesPago::LlenarComboIva() {
    forms::ConManejoError(host(), false, [&] {
        std::optional<db::RecordSet> condiciones;
        condiciones.emplace(documents::LeerCondicionesIva(s_));
        forms::LlenarComboCodigos(McboIva, condiciones, "IVA_CODIGO", "IVA_SITUACION", 20);
        if (McboIva.listIndex() < 0) McboIva.setText("");
        return true;
    });
}

void IEMFRMOrdenesPago::LlenarComboAgrupaciones() {
    forms::ConManejoError(host(), false, [&] {
        std::optional<db::RecordSet> filas;
        filas.emplace(LeerAgrupacionesCuenta(s_, TipoComprobante, CodigoComprobante,
                                             static_cast<std::int16_t>(numeroTexto(FintUenCuenta.value())),
                                             numeroTexto(FintCodigoCuenta.value())));
        forms::LlenarComboCodigos(McboAgrupacion, filas, "AGP_CODIGO", "AGP_DESCRIPCION", 30);
        if (McboAgrupacion.listIndex() < 0) McboAgrupacion.setText("");
        return true;
    });
}

// Entering an empty grouping list fills it and takes the first grouping.
void IEMFRMOrdenesPago::McboAgrupacion_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (McboAgrupacion.listCount() == 0) LlenarComboAgrupaciones();
        if (McboAgrupacion.listCount() > 0 && McboAgrupacion.listIndex() < 0) {
            std::string primera = std::to_string(McboAgrupacion.itemData(0));
            forms::CMAsignaControl(*this, McboAgrupacion, false, "", primera);
        }
        return true;
    });
}

}  // namespace treasury::payment_order
