// The stored bank voucher as the save's record takes it, read once from the form at "Aceptar": its
// header in IETERCEROSCOM (64 values, every amount in the account's currency and in pesos; the save puts
// the order and entry numbers) and the grid's data rows.
#include "documents/GrabacionComprobante.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/ValorControl.h"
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

}  // namespace

std::vector<Value> IEMFRMFacturaBancos::ArmarCabecera() {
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
    return v;
}

// The data rows as the save reads them: each cell once.
std::vector<RenglonFacturaBancos> IEMFRMFacturaBancos::ArmarRenglones() {
    std::vector<RenglonFacturaBancos> renglones;
    const int filas = FilasGrabar();
    for (int fila = 1; fila <= filas; ++fila) {
        RenglonFacturaBancos r;
        r.fila = fila;
        r.concepto = os::Trim(CeldaGrabar(fila, colfb::Concepto));
        r.cuenta = CeldaGrabar(fila, colfb::Cuenta);
        r.porcentaje = CeldaGrabar(fila, colfb::PorcIva);
        r.dh = os::asciiUpper(os::Trim(CeldaGrabar(fila, colfb::DH)));
        r.monto = db::Currency::parse(os::Trim(CeldaGrabar(fila, colfb::Monto))).value_or(db::Currency{});
        r.montoConLado = MontoConLado(fila);
        r.referencia = CeldaGrabar(fila, colfb::Referencia);
        r.banCodigo = CeldaGrabar(fila, colfb::BanCodComp);
        r.banClave = CeldaGrabar(fila, colfb::BanClaveComp);
        r.banDivision = CeldaGrabar(fila, colfb::BanDivComp);
        r.banDetalle = CeldaGrabar(fila, colfb::BanDetalleComp);
        r.banFechaMovimiento = CeldaGrabar(fila, colfb::BanFechaMov, "AAAAMMDD");
        r.banFechaVencimiento = CeldaGrabar(fila, colfb::BanFechaVen, "AAAAMMDD");
        renglones.push_back(std::move(r));
    }
    return renglones;
}

}  // namespace treasury::bank_voucher
