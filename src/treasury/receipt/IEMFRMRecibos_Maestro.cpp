// The header of a new receipt as the save writes it (Alta_Caratulas by position, the rate of a
// foreign receipt, the listing copy's own positions), read from the header's boxes, the receipt's
// lookups and the session; a lookup row that is not there gives the parameter's empty value.
#include "documents/CabeceraGrabacion.h"
#include "documents/CopiaCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <algorithm>

namespace treasury::receipt {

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
    const auto valor = [&](ui::Control& control) {
        return db::Value(forms::CMObtieneValorControl(*this, control, false, false, ""));
    };
    // The net of values in pesos (V); in the receipt's currency at its rate.
    const db::Currency enPesos = documents::MontoCopia(valor(FdblTotalesValoresNeto).toText());
    CabeceraRecibo c;
    static_cast<documents::CabeceraCaratula&>(c) = documents::LeerCabeceraGrabacion(
        {*this,
         s_,
         FintUenRecibo,
         FmskFechaIngreso,
         FintCaja,
         FmskFechaCaja,
         FtxtDomicilio,
         McboIva,
         McboAgrupacion,
         FtxtReferencia,
         FdblPagoAnticipado,
         FintUenCuenta,
         FintCodigoCuenta,
         FtxtNombreCuenta,
         FmskCuit,
         &PR_Operador,
         &PR_CodComprobante,
         &PR_TipoComprobante,
         &PR_DocContable,
         &PR_CodigoPostal},
        {ReciboACuentas(), "1", CodigoMoneda, CodigoMoneda != MonedaPesos(), enPesos,
         documents::MontoCopia(FdblCambio.value()), FdblCambio.value(), "del recibo", ModoImputacion(),
         ObservacionesRecibo});
    c.caratula[40] = valor(FintPuntoVentaReciboManual);
    c.caratula[41] = valor(FintNumeroReciboManual);
    c.lst = ListadoPropioMaestro();
    return c;
}

}  // namespace treasury::receipt
