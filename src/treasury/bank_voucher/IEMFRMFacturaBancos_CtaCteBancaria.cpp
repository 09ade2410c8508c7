// The bank voucher's movement of the company's bank account as the save's record takes it: the
// breakdown chosen (posting/DesgloseBancario.h), the components of the total and what every line shares
// (the save writes the lines, each with its label and amounts, carrying the voucher's branch and order
// number, by which its deletion removes them); and that deletion.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/TotalesDocumento.h"
#include "documents/posting/TablasTerceros.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/posting/DesgloseBancario.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"

#include <cstdio>

namespace treasury::bank_voucher {

namespace {

using db::Value;

Value oNulo(const std::string& t) {
    return t.empty() ? Value() : Value(t);
}

}  // namespace

CtaCteBancariaFacturaBancos IEMFRMFacturaBancos::ArmarCtaCteBancaria() {
    CtaCteBancariaFacturaBancos b;
    ComponentesBancarios& c = b.componentes;
    c.conceptos = ImporteCaja(FdblSubtotal) + ImporteCaja(fdblnogravado);
    c.iva = ImporteCaja(Fdbliva);
    c.ivaAcrecentado = ImporteCaja(Fdblivarni);
    c.percepcionIva = ImporteCaja(Fdblivapercep);
    c.percepcionIngresosBrutos = ImporteCaja(Fdblingbrutos);
    c.impuestos = ImporteCaja(Fdblimpuestos);
    c.total = ImporteCaja(FdblTotalesGenNeto);
    b.desglose = McboDesglose.listIndex() < 0 ? desglose::SinDesglose
                                              : McboDesglose.itemData(McboDesglose.listIndex());

    // What every line of the voucher takes alike.
    MovimientoBancarioCaratula& m = b.movimiento;
    m.banco = oNulo(os::Trim(FintBanco.value()));
    m.cuenta = oNulo(os::Trim(FtxtCuentaBanco.text()));
    m.fechaMovimiento = FechaGrabar(FmskFechaEmision);
    m.fechaVencimiento = FechaGrabar(FmskFechaVencimiento);
    m.tipo = ColumnaCodigo("TCC_TIPO");
    if (m.tipo.empty()) m.tipo = "MB";
    m.codigo = ColumnaCodigo("TCC_CODIGO");
    m.claseMov = ColumnaCodigo("TCC_CLASEMOV");
    if (m.claseMov.empty()) m.claseMov = "1";
    m.lado = ColumnaCodigo("TCC_AFECTACION");
    if (m.lado.empty()) m.lado = "H";
    const std::int16_t pesos = static_cast<std::int16_t>(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1));
    const Value moneda = data::CampoSiHay(&PR_Aux_BancoCuenta, "BCT_MONEDA");
    const std::int16_t monedaCuenta =
        moneda.isNull() ? pesos : static_cast<std::int16_t>(moneda.toInt32Or(pesos));
    m.moneda = std::to_string(monedaCuenta);
    b.extranjera = monedaCuenta != pesos;
    b.cambio = ImporteCaja(FdblCambio);
    if (!b.extranjera || b.cambio.units <= 0) b.cambio = db::Currency::fromUnits(db::Currency::kScale);
    m.cambio = b.cambio.toString();
    m.detalle = FtxtReferencia.text();
    char puntoVenta[16];
    std::snprintf(puntoVenta, sizeof puntoVenta, "%05d", documents::NumeroTexto(FintSucursal.value()));
    b.letra = FtxtLetra.text();
    b.puntoVenta = puntoVenta;
    b.numero = os::Trim(FtxtComprobante.text());
    return b;
}

// The voucher's bank lines, by the bank account, its voucher code and the voucher they came from.
void IEMFRMFacturaBancos::BajaCtaCteBancaria() {
    char puntoVenta[16];
    std::snprintf(puntoVenta, sizeof puntoVenta, "%05d", documents::NumeroTexto(FintSucursal.value()));
    const std::string tipo = ColumnaCodigo("TCC_TIPO");
    const std::string numero = FtxtLetra.text() + puntoVenta + os::Trim(FtxtComprobante.text());
    data::LlamadaListado baja(
        s_, data::LlamadaProcedimiento("Baja_CtaCteBancaria_X_CompBanc", 10, data::EstiloLlamada::Espaciado));
    const Value valores[] = {oNulo(os::Trim(FintBanco.value())),
                             oNulo(os::Trim(FtxtCuentaBanco.text())),
                             oNulo(FechaGrabar(FmskFechaEmision)),
                             Value(tipo.empty() ? "MB" : tipo),
                             oNulo(ColumnaCodigo("TCC_CODIGO")),
                             oNulo(numero),
                             Value("0"),
                             Value(s_.GLO_CodigoUEN),
                             Value(GI_Cla_CAR_SUCURSAL),
                             Value(GL_Cla_CAR_COMPROBA)};
    std::int16_t indice = 0;
    for (const Value& v : valores) baja.poner(++indice, v);
    baja.ejecutar();
}

}  // namespace treasury::bank_voucher
