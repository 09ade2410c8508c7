// The stored bank voucher: its header in IETERCEROSCOM (64 values, every amount in the account's
// currency and in pesos) and one line in IETERCEROSCOMIMP per grid row with an amount, through the
// received vouchers' writers, inside the save on Graba_conexion.
#include "business/CuentaContable.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/TablasTerceros.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/library/Parametros.h"

#include <vector>

namespace treasury::bank_voucher {

namespace {

using db::Value;

std::string desde(const std::string& t, std::size_t inicio, std::size_t largo = std::string::npos) {
    return t.size() <= inicio ? std::string() : t.substr(inicio, largo);
}

std::int32_t entero(const std::string& t) {
    const Value v(os::Trim(t));
    return !v.toText().empty() && v.isNumeric() ? v.toInt32() : 0;
}

}  // namespace

void IEMFRMFacturaBancos::GrabarMaestro() {
    const db::Currency cambio = ImporteCaja(FdblCambio);
    const bool extranjera = MonedaComprobante != ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1);
    std::vector<Value> v(documents::kParametrosComprobanteTerceros);
    const auto p = [&](int n, Value valor) { v[static_cast<std::size_t>(n - 1)] = std::move(valor); };
    // An amount in the account's currency, then in pesos.
    const auto par = [&](int n, db::Currency local) {
        p(n, Value(documents::ImporteMonedaCabecera(local, cambio, extranjera)));
        p(n + 1, Value(local));
    };
    const std::string tipoEntidad = ColumnaCodigo("TCC_TIPOENTIDAD");
    const Value docContable = data::CampoSiHay(&PR_Aux_DocContable, "CTD_DOCCONTABLE");
    DocContable = docContable.toText();
    p(1, Value(FintUenCompro.value()));
    p(2, Value(IdComprobante));
    p(3, Value(tipoEntidad.empty() ? "0" : tipoEntidad));
    p(4, Value(FintBanco.value()));
    p(5, Value(ColumnaCodigo("TCC_CLASEMOV")));
    p(6, Value(FtxtLetra.text()));
    p(7, Value(FintSucursal.value()));
    p(8, Value(os::Trim(FtxtComprobante.text())));
    p(10, Value(FechaGrabar(FmskFechaEmision)));
    p(11, Value(FechaGrabar(FmskFechaTrabajo)));
    const auto vacia = db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText());
    p(12, Value(vacia ? vacia->ddmmyyyy() : ""));
    p(13, Value(FechaGrabar(FmskFechaVencimiento)));
    p(14, v[12]);
    p(15, Value(DocContable));
    p(16, data::CampoSiHay(&PR_Aux_DocContable, "CTD_SUBDIARIO"));
    p(17, Value(AsientoIngreso));
    p(18, Value(os::Trim(FtxtCuentaBanco.text())));
    p(19, Value(FdblCambio.value()));
    p(20, Value(ColumnaCodigo("TCC_TIPO")));
    p(21, Value(ColumnaCodigo("TCC_CODIGO")));
    p(22, Value(os::Trim(FtxtBanco.text())));
    p(24, Value(FtxtDomicilio.text()));
    // The postal code the user chose, else the row the typed one found; "0" for none.
    const std::int32_t postal = CodigoPostalInterno != 0
                                    ? CodigoPostalInterno
                                    : data::CampoSiHay(&PR_Aux_CodigoPostal, "CPT_CODIGO").toInt32Or(0);
    p(25, Value(std::to_string(postal)));
    p(27, Value(McboIva.listIndex() < 0 ? "" : std::to_string(McboIva.itemData(McboIva.listIndex()))));
    p(28, Value(FmskCuit.unFmtText()));
    p(29, Value("0"));
    p(38, Value(FtxtReferencia.text()));
    p(40, Value(MonedaComprobante));
    p(41, Value(cambio));
    const db::Currency subtotal = ImporteCaja(FdblSubtotal), noGravado = ImporteCaja(fdblnogravado);
    par(42, subtotal);
    par(44, noGravado);
    par(46, subtotal + noGravado);
    par(48, ImporteCaja(Fdbliva));
    par(50, ImporteCaja(Fdblivarni));
    par(52, ImporteCaja(Fdblivapercep));
    par(54, ImporteCaja(Fdblimpuestos));
    par(56, ImporteCaja(Fdblingbrutos));
    par(58, ImporteCaja(FdblTotalesGenNeto));
    const std::string periodo = Fmskfechaiva.unFmtText();  // "mmyyyy"
    p(60, Value(desde(periodo, 2, 4) + desde(periodo, 0, 2)));
    p(61, Value(s_.GLO_CodigoUEN));
    documents::AltaComprobantesTerceros(s_, v);
}

// One line per data row with an amount; a row left out keeps its number, so line numbers may have
// gaps. A row of the side opposite the voucher's is stored negative: the stored lines carry no side,
// and the voucher's reader shows such a line on the other side with its amount positive. Both amounts
// are the pesos of the row, whatever the account's currency.
void IEMFRMFacturaBancos::SsprDCContabilidad_GrabarDetalle() {
    const int filas = FilasGrabar();
    if (filas < 1) return;
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    std::vector<std::vector<Value>> lineas;
    for (int fila = 1; fila <= filas; ++fila) {
        const db::Currency monto = MontoConLado(fila);
        if (monto.units == 0) continue;
        const std::string concepto = os::Trim(CeldaGrabar(fila, colfb::Concepto));
        std::string clave;
        if (!concepto.empty()) {
            clave = documents::ConCeros(entero(desde(concepto, 0, 2)), 5) +
                    documents::ConCeros(entero(desde(concepto, 2)), 10);
        } else {
            std::string cuenta = CeldaGrabar(fila, colfb::Cuenta);
            business::CodificarCuentaContable(formato, cuenta, clave);
        }
        const std::string porcentaje = CeldaGrabar(fila, colfb::PorcIva);
        Value gravado;
        if (!porcentaje.empty()) {
            const auto p = db::Currency::parse(os::Trim(porcentaje));
            if (p) gravado = Value(p->units > 0 ? "1" : "0");
        }
        lineas.push_back({Value(FintUenCompro.value()), Value(IdComprobante), Value(fila), Value("CB"),
                          Value(concepto.empty() ? "CB" : "CT"), Value(clave), gravado, Value(porcentaje),
                          Value(monto), Value(monto), Value(s_.GLO_CodigoUEN)});
    }
    documents::AltaComprobantesTercerosDet(s_, lineas);
}

}  // namespace treasury::bank_voucher
