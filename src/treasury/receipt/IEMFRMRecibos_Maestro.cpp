// The header of a new receipt as the save writes it (Alta_Caratulas by position, the rate of a
// foreign receipt, the listing copy's own positions), read from the header's boxes, the receipt's
// lookups and the session; a lookup row that is not there gives the parameter's empty value.
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/ListadoCaratula.h"
#include "treasury/Parametros.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <algorithm>

namespace treasury::receipt {

namespace {

constexpr const char* kFechaGrabacion = "DD/MM/AAAA";
// The run-time error of a division by zero.
constexpr std::int32_t kErrorDivisionPorCero = 11;

db::Value conDefecto(const db::Value& v, const char* defecto) {
    return v.isNull() ? db::Value(defecto) : v;
}

}  // namespace

bool IEMFRMRecibos::ReciboACuentas() const {
    const long k = CobranzaElegida();
    return k == cobranza::CtaCteClientes || k == cobranza::CtaCteDeudoresCereal;
}

std::uint8_t IEMFRMRecibos::ModoImputacion() {
    if (!ReciboACuentas()) return 1;
    if (Schkimpantiguedad.value()) return 3;
    return documents::FilasCopia({*this, SsprCtaCte, Tabla(solapa::CtaCte), s_}) < 1 ? 1 : 2;
}

documents::DestinatarioCopia IEMFRMRecibos::DestinatarioListado() {
    return {ReciboACuentas(),
            documents::NumeroCopia(FintUenCuenta.value()).value_or(0),
            documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0),
            FtxtNombreCuenta.text(),
            FtxtDomicilio.text(),
            &PR_CodigoPostal,
            FmskCuit.text(),
            McboIva.listIndex() < 0 ? std::string() : McboIva.list(McboIva.listIndex())};
}

std::string IEMFRMRecibos::TituloListado() {
    if (ReciboACuentas()) return "RECIBO A CUENTAS";
    if (CobranzaElegida() == cobranza::ConceptosIngresos)
        return "RECIBO A CONCEPTO " + std::string(os::trimSpaces(FtxtNombreConcepto.text()));
    return "RECIBO A VARIOS";
}

std::array<std::string, 9> IEMFRMRecibos::ListadoPropioMaestro() {
    const std::array<std::string, 8> destinatario = documents::ItemsDestinatarioCopia(DestinatarioListado());
    std::array<std::string, 9> items;
    std::copy(destinatario.begin(), destinatario.end(), items.begin());
    items[8] = TituloListado();
    return items;
}

CabeceraRecibo IEMFRMRecibos::CabeceraGrabacion() {
    CabeceraRecibo c;
    auto& v = c.caratula;
    const bool aCuentas = ReciboACuentas();
    const auto valor = [&](ui::Control& control, const char* formato = "") {
        return db::Value(forms::CMObtieneValorControl(*this, control, false, false, formato));
    };
    const auto codigo = [&](const char* columna) { return data::CampoSiHay(&PR_CodComprobante, columna); };
    v[1] = valor(FintUenRecibo);
    v[3] = valor(FmskFechaIngreso, kFechaGrabacion);
    v[4] = data::CampoSiHay(&PR_Operador, "OPE_GRUPO");
    v[5] = data::CampoSiHay(&PR_Operador, "OPE_CODIGO");
    // The voucher code's entity type, else the voucher type's.
    db::Value entidad = conDefecto(codigo("TCC_TIPOENTIDAD"), "0");
    if (entidad.toText() == "0") {
        const db::Value tipo = data::CampoSiHay(&PR_TipoComprobante, "TCB_TIPOENTIDAD");
        if (!tipo.isNull()) entidad = tipo;
    }
    v[6] = entidad;
    v[7] = codigo("TCC_CLASEMOV");
    v[8] = codigo("TCC_CCA_IMPUTACIONUNICA");
    v[9] = codigo("TCC_TIPO");
    v[10] = codigo("TCC_CODIGO");
    v[11] = valor(FintCaja);
    v[12] = valor(FmskFechaCaja, kFechaGrabacion);
    v[13] = db::Value(s_.GLO_NombrePC);
    v[14] = db::Value(FechaVaciaLst(s_));
    v[15] = data::CampoSiHay(&PR_DocContable, "CTD_DOCCONTABLE");
    v[17] = data::CampoSiHay(&PR_DocContable, "CTD_SUBDIARIO");
    if (aCuentas)
        v[19] = db::Value(
            documents::CerosCopia(documents::NumeroCopia(FintUenCuenta.value()).value_or(0), 5) +
            documents::CerosCopia(documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0), 10));
    v[20] =
        db::Value(aCuentas ? FtxtNombreCuenta.text() : std::string(os::trimSpaces(FtxtNombreCuenta.text())));
    v[21] = valor(FtxtDomicilio);
    v[22] = conDefecto(data::CampoSiHay(&PR_CodigoPostal, "CPT_CODIGO"), "0");
    v[23] = valor(McboIva);
    v[24] = db::Value(FmskCuit.unFmtText());
    v[25] = valor(McboAgrupacion);
    v[26] = data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_APROPIACIONIVA");
    v[27] = valor(FtxtReferencia);
    c.observaciones = ObservacionesRecibo;
    if (aCuentas) v[29] = conDefecto(codigo("TCC_CODIGOCTACTE"), "1");
    v[31] = db::Value(CodigoMoneda);
    // The net of values in pesos (V) and in the receipt's currency at its rate (VM).
    const std::string neto = forms::CMObtieneValorControl(*this, FdblTotalesValoresNeto, false, false, "");
    const db::Currency enPesos = documents::MontoCopia(neto);
    const db::Currency cambio = documents::MontoCopia(FdblCambio.value());
    c.extranjera = CodigoMoneda != MonedaPesos();
    if (c.extranjera && cambio == db::Currency())
        throw config::ErrorEjecucion(kErrorDivisionPorCero,
                                     "División por cero: la cotización del recibo es 0");
    const db::Currency enMoneda = c.extranjera ? db::divideHalfEven(enPesos, cambio) : enPesos;
    v[32] = db::Value(cambio.toString());
    v[33] = db::Value(enMoneda.toString());
    v[34] = db::Value(enPesos.toString());
    v[35] = db::Value(enMoneda.toString());
    v[36] = db::Value("1");
    v[37] = db::Value(std::to_string(ModoImputacion()));
    v[38] = valor(FdblPagoAnticipado);
    v[39] = db::Value("1");
    v[40] = valor(FintPuntoVentaReciboManual);
    v[41] = valor(FintNumeroReciboManual);
    c.moneda = CodigoMoneda;
    c.cambio = FdblCambio.value();
    c.lst = ListadoPropioMaestro();
    return c;
}

}  // namespace treasury::receipt
