// The writers and removers of the voucher's header and lines, run inside the save on Graba_conexion.
// Each shows its own box ("<procedure>_Numero: ") and raises the error again: the save then shows its
// own box and rolls everything back, so nothing of a failed save is left.
#include "business/CuentaContable.h"
#include "documents/posting/TablasTerceros.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <cstdio>
#include <vector>

namespace vouchers {

namespace {
db::Value columna(const data::Recordset& rs, const char* nombre) {
    if (!rs || rs->eof() || rs->bof() || !rs->hasColumn(nombre)) return {};
    return (*rs)[nombre];
}

std::string texto(const db::Value& v) {
    return v.toText();
}

db::Currency importe(const std::string& t) {
    return db::Currency::parse(t).value_or(db::Currency{});
}

// A masked date as the procedures take it: "dd/mm/yyyy", any other typed text as it is, empty empty.
std::string fecha(MFRMFacturaVarios& f, ui::Control& c) {
    return forms::CMObtieneValorControl(f, c, false, false, "DD/MM/AAAA");
}

std::string digitos(const std::string& t, int desde, int largo) {
    if (static_cast<int>(t.size()) <= desde) return "";
    return t.substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(largo));
}

std::int32_t numero(const std::string& t) {
    const db::Value v(os::Trim(t));
    return !v.toText().empty() && v.isNumeric() ? v.toInt32() : 0;
}
}  // namespace

void MFRMFacturaVarios::GrabarMaestro() {
    try {
        const bool varios = McboFacturaa.listIndex() >= 0 &&
                            McboFacturaa.itemData(McboFacturaa.listIndex()) == facturaa::Varios;
        const db::Currency cambio = importe(FdblCambio.value());
        const bool extranjera = MonedaComprobante != MonedaPesos();
        std::vector<db::Value> v(documents::kParametrosComprobanteTerceros);
        const auto p = [&](int n, db::Value valor) { v[static_cast<std::size_t>(n - 1)] = std::move(valor); };
        // An amount and its twin in the voucher's currency, which goes first.
        const auto par = [&](int n, db::Currency local) {
            p(n, db::Value(documents::ImporteMonedaCabecera(local, cambio, extranjera)));
            p(n + 1, db::Value(local));
        };
        const db::Value tipoEntidad = columna(PR_CodComprobante, "TCC_TIPOENTIDAD");
        p(1, db::Value(FintUenCompro.value()));
        p(2, db::Value(IdComprobante));
        p(3, db::Value(tipoEntidad.isNull() ? "0" : tipoEntidad.toText()));
        if (!varios) {
            char entidad[24];
            std::snprintf(entidad, sizeof entidad, "%05d%010d",
                          static_cast<int>(numero(FintUenCuenta.value())),
                          static_cast<int>(numero(FintCodigoCuenta.value())));
            p(4, db::Value(std::string(entidad)));
        } else {
            p(4, db::Value(""));
        }
        p(5, db::Value(McboTipoMovimiento.listIndex() < 0
                           ? ""
                           : std::to_string(McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex()))));
        p(6, db::Value(FtxtLetra.text()));
        p(7, db::Value(FintSucursal.value()));
        p(8, db::Value(FintComprobante.value()));
        p(9, db::Value(""));
        p(10, db::Value(fecha(*this, FmskFechaEmision)));
        p(11, db::Value(fecha(*this, FmskFechaTrabajo)));
        const auto vacia = db::DateTime::parse(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText());
        p(12, db::Value(vacia ? vacia->ddmmyyyy() : ""));
        p(13, db::Value(fecha(*this, FmskFechaVencimiento)));
        p(14, v[12]);
        p(15, db::Value(texto(columna(PR_DocContable, "CTD_DOCCONTABLE"))));
        p(16, db::Value(texto(columna(PR_DocContable, "CTD_SUBDIARIO"))));
        p(17, db::Value(AsientoIngreso));
        const std::string ctaCte = texto(columna(PR_CodComprobante, "TCC_CODIGOCTACTE"));
        p(18, db::Value(varios ? "1" : ctaCte.empty() ? "3" : ctaCte));
        p(19, db::Value(cambio));
        p(20, db::Value(texto(columna(PR_CodComprobante, "TCC_TIPO"))));
        p(21, db::Value(texto(columna(PR_CodComprobante, "TCC_CODIGO"))));
        p(22, db::Value(varios ? os::Trim(FtxtNombreCuenta.text()) : FtxtNombreCuenta.text()));
        p(23, db::Value(""));
        p(24, db::Value(FtxtDomicilio.text()));
        const db::Value postal = columna(PR_CodigoPostal, "CPT_CODIGO");
        p(25, db::Value(postal.isNull() ? "0" : postal.toText()));
        p(26, db::Value(texto(columna(PR_MaestroCuentas, "MAE_TELEFONO"))));
        p(27,
          db::Value(McboIva.listIndex() < 0 ? "" : std::to_string(McboIva.itemData(McboIva.listIndex()))));
        p(28, db::Value(FmskCuit.unFmtText()));
        p(29, db::Value(varios || McboAgrupacion.listIndex() < 0
                            ? (varios ? "0" : "")
                            : std::to_string(McboAgrupacion.itemData(McboAgrupacion.listIndex()))));
        for (int n = 30; n <= 37; ++n) p(n, db::Value(""));
        p(38, db::Value(FtxtReferencia.text()));
        p(39, db::Value(""));
        p(40, db::Value(MonedaComprobante));
        p(41, db::Value(cambio));
        const db::Currency subtotal = importe(FdblSubtotal.value()),
                           noGravado = importe(fdblnogravado.value());
        par(42, subtotal);
        par(44, noGravado);
        par(46, subtotal + noGravado);
        par(48, importe(Fdbliva.value()));
        par(50, importe(Fdblivarni.value()));
        par(52, importe(Fdblivapercep.value()));
        par(54, importe(Fdblimpuestos.value()));
        par(56, importe(Fdblingbrutos.value()));
        par(58, importe(FdblTotalesGenNeto.value()));
        const std::string periodo = Fmskfechaiva.unFmtText();  // "mmyyyy"
        p(60, db::Value(digitos(periodo, 2, 4) + digitos(periodo, 0, 2)));
        p(61, db::Value(s_.GLO_CodigoUEN));
        p(62, FtxtCAI.text().empty() ? db::Value() : db::Value(FtxtCAI.text()));
        const std::string vtoCai = fecha(*this, FmskVencimientoCai);
        p(63, vtoCai.empty() ? db::Value() : db::Value(vtoCai));
        const bool controlador = McboControladorFiscal.listIndex() >= 0 &&
                                 McboControladorFiscal.itemData(McboControladorFiscal.listIndex()) == 1;
        p(64, db::Value(controlador ? "S" : "N"));

        documents::AltaComprobantesTerceros(s_, v);
        TipoEntidad = static_cast<std::int16_t>(numero(v[2].toText()));
        DocContable = v[14].toText();
        CodigoCtaCte = numero(v[17].toText());
        CodigoComprobanteGrabado = v[20].toText();
        CodigoAgrupacion = numero(v[28].toText());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_GrabarMaestro_");
        throw;
    }
}

void MFRMFacturaVarios::SsprDCContabilidad_GrabarDetalle() {
    try {
        int filas = SsprDCContabilidad.maxRows();
        if (filas > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), filas)) --filas;
        if (filas < 1) return;
        const std::string lado = AfectacionComprobante();
        const std::string textoCambio = FdblCambio.value();
        const db::Currency cambio =
            db::Currency::parse(textoCambio).value_or(db::Currency::fromUnits(db::Currency::kScale));
        const bool extranjera = MonedaComprobante != MonedaPesos();
        const auto celda = [&](int fila, int col) {
            return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, col, false, "");
        };
        std::vector<std::vector<db::Value>> lineas;
        for (int fila = 1; fila <= filas; ++fila) {
            db::Currency monto = importe(celda(fila, colfv::Monto));
            const std::string dh = celda(fila, colfv::DH);
            if (!lado.empty() && !dh.empty() && dh != lado) monto = db::Currency{} - monto;
            const std::string concepto = os::Trim(celda(fila, colfv::Concepto));
            std::string clave;
            if (!concepto.empty()) {
                char c[24];
                std::snprintf(c, sizeof c, "%05d%010d", static_cast<int>(numero(digitos(concepto, 0, 2))),
                              static_cast<int>(numero(digitos(concepto, 2, 10))));
                clave = c;
            } else {
                std::string cuenta = celda(fila, colfv::Cuenta);
                business::CodificarCuentaContable(
                    business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), cuenta, clave);
            }
            const std::string porcentaje = celda(fila, colfv::PorcIva);
            std::string gravado;
            if (!porcentaje.empty()) gravado = importe(porcentaje).units > 0 ? "1" : "0";
            lineas.push_back({db::Value(FintUenCompro.value()), db::Value(IdComprobante), db::Value(fila),
                              db::Value("CB"), db::Value(concepto.empty() ? "CB" : "CT"), db::Value(clave),
                              db::Value(gravado), db::Value(porcentaje),
                              db::Value(documents::ImporteMonedaLinea(monto, cambio, extranjera)),
                              db::Value(monto), db::Value(s_.GLO_CodigoUEN)});
        }
        documents::AltaComprobantesTercerosDet(s_, lineas);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "SsprDCContabilidad_GrabarDetalle_");
        throw;
    }
}

void MFRMFacturaVarios::BorrarMaestro() {
    try {
        documents::BajaComprobantesTerceros(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_BorrarMaestro_");
        throw;
    }
}

void MFRMFacturaVarios::BorrarDetalle() {
    try {
        documents::BajaComprobantesTercerosDet(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_BorrarDetalle_");
        throw;
    }
}

}  // namespace vouchers
