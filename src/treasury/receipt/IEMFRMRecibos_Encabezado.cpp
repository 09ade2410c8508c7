// The header of a new receipt: the receipt kind and the income concept with the voucher code they
// give, the concept's automatic accounting lines, and the fields that fill others (cash desk, entry
// date, account with the payer's data and groupings, postal code, currency and rate) with their
// lookups, opened by name. A kind or concept that cannot be resolved leaves the accepted one in force:
// its voucher code, accounting document and rows are resolved apart and kept only on success.
#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "documents/FormularioDocumento.h"
#include "documents/ServicioEmailCuenta.h"
#include "documents/TotalesDocumento.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/CodigosComprobante.h"
#include "treasury/Monedas.h"
#include "treasury/Parametros.h"
#include "treasury/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/LectorRecibo.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace treasury::receipt {

namespace {

constexpr long kReciboCompleto = 2, kNoImprime = 1, kMailDemanda = 9;
// The "Contabilidad" grid's columns the concept's lines write.
constexpr int kConcepto = 1, kBotonConcepto = 2, kRecordConcepto = 3, kCuenta = 4, kBotonCuenta = 5,
              kRecordCuenta = 6, kReferencia = 7, kAfPermitida = 8, kFilaObligatoria = 9,
              kFilaAutomatica = 22;

using documents::MontoCaja;
using documents::NumeroTexto;

std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
void elegirItem(ui::ComboBox& c, long dato) {
    c.setListIndex(c.findItemData(dato));
}
using FilaAyuda = std::map<std::string, db::Value, std::less<>>;
// A column of the row a lookup gave; null when it did not give it.
std::string columna(const FilaAyuda& fila, const char* nombre) {
    const auto v = fila.find(nombre);
    return v == fila.end() ? std::string() : texto(v->second);
}
// A lookup opened by name; the chosen row (selfila above 0), or nothing.
std::optional<FilaAyuda> elegirEnAyuda(data::Session& s, ui::Form& llamador, const char* formulario,
                                       std::vector<forms::PropiedadApertura> propiedades) {
    forms::Apertura a{s, formulario};
    a.llamador = &llamador;
    a.propiedades = std::move(propiedades);
    a.propiedades.insert(a.propiedades.begin(),
                         {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}});
    const bool abierta = forms::AbrirFormulario(a);
    if (!abierta || a.resultado["selfila"].toInt32Or(-1) < 1) return std::nullopt;
    return a.resultado;
}

}  // namespace

// A voucher code resolved apart from the form's rows.
struct IEMFRMRecibos::CodigoResuelto {
    std::string tipo, codigo, documento;
    data::Recordset codigoRow, sucursal, operador, docContable, tipoRow;
};

void IEMFRMRecibos::ConectarEncabezado() {
    McboCobranzaa.onLostFocus = [this] { McboCobranzaa_LostFocus(); };
    FmskConcepto.onGotFocus = [this] { FmskConcepto_GotFocus(); };
    FmskConcepto.onLostFocus = [this] { FmskConcepto_LostFocus(); };
    ScmdAyuConcepto.onClick = [this] { ScmdAyuConcepto_Click(); };
    FintCaja.onLostFocus = [this] { FintCaja_LostFocus(); };
    ScmdAyuCaja.onClick = [this] { ScmdAyuCaja_Click(); };
    FmskFechaIngreso.onLostFocus = [this] { FmskFechaIngreso_LostFocus(); };
    FintUenCuenta.onGotFocus = [this] { FintUenCuenta_GotFocus(); };
    FintCodigoCuenta.onGotFocus = [this] { FintCodigoCuenta_GotFocus(); };
    FintUenCuenta.onLostFocus = [this] { FintUenCuenta_LostFocus(); };
    FintCodigoCuenta.onLostFocus = [this] { FintCodigoCuenta_LostFocus(); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    FtxtCodigoPostal.onLostFocus = [this] { FtxtCodigoPostal_LostFocus(); };
    ScmdAyuCodigoPostal.onClick = [this] { ScmdAyuCodigoPostal_Click(); };
    FintMoneda.onLostFocus = [this] { FintMoneda_LostFocus(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    FdblCambio.onGotFocus = [this] { FdblCambio_GotFocus(); };
    FdblCambio.onLostFocus = [this] { FdblCambio_LostFocus(); };
    McboAgrupacion.onGotFocus = [this] { McboAgrupacion_GotFocus(); };
    McboAgrupacion.onLostFocus = [this] { McboAgrupacion_LostFocus(); };
    FmskCuit.onLostFocus = [this] { FmskCuit_LostFocus(); };
    McboIva.onLostFocus = [this] { McboIva_LostFocus(); };
    FtxtNombreCuenta.onLostFocus = [this] { FtxtNombreCuenta_LostFocus(); };
    FintPuntoVentaReciboManual.onLostFocus = [this] { FintPuntoVentaReciboManual_LostFocus(); };
    FintNumeroReciboManual.onLostFocus = [this] { FintNumeroReciboManual_LostFocus(); };
    FtxtReferencia.onLostFocus = [this] { FtxtReferencia_LostFocus(); };
    McboImprime.onLostFocus = [this] { McboImprime_LostFocus(); };
    FdblPagoAnticipado.onLostFocus = [this] { FdblPagoAnticipado_LostFocus(); };
}

// ---- the receipt kind

void IEMFRMRecibos::McboCobranzaa_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, McboCobranzaa, {&ScmdSalir})) return true;
        if (!ValidarCampo(11, McboCobranzaa, "Cobranza A")) return true;
        const long cobranza = CobranzaElegida();
        if (cobranza == CobranzaAnterior) return true;
        const char* codigos[] = {"", "CL", "DC", "", "VA"};
        switch (cobranza) {
            case cobranza::CtaCteClientes:
            case cobranza::CtaCteDeudoresCereal:
            case cobranza::Varios: {
                CodigoResuelto r;
                const std::string falla = ResolverCodigo("RC", codigos[cobranza], false, r);
                if (!falla.empty()) {
                    RechazarEleccion(
                        McboCobranzaa, falla,
                        CobranzaAnterior == 0 ? std::string() : std::to_string(CobranzaAnterior));
                    return true;
                }
                TipoComprobante = r.tipo;
                CodigoComprobante = r.codigo;
                AdoptarCodigo(r);
                AplicarEncabezadoCobranza(cobranza);
                AplicarSolapasCobranza(cobranza == cobranza::Varios ? 4 : imput_cuentas);
                CobranzaAnterior = static_cast<std::int16_t>(cobranza);
                ImpresionMonedaCodigo();
                break;
            }
            case cobranza::ConceptosIngresos:
                DocContable.clear();
                for (data::Recordset* rs :
                     {&PR_OperadorConcepto, &PR_CodComprobanteSuc, &PR_CodComprobante, &PR_DocContable})
                    rs->reset();
                AplicarEncabezadoCobranza(cobranza);
                AplicarSolapasCobranza(imput_conceptos);
                CobranzaAnterior = static_cast<std::int16_t>(cobranza);
                elegirItem(McboImprime, kReciboCompleto);
                CodigoMoneda = static_cast<std::int16_t>(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
                FintMoneda.setValue(std::to_string(CodigoMoneda));
                FtxtMoneda.setText(ObtenerDenominacionMoneda(s_, CodigoMoneda));
                ReglaCambio();
                break;
            default:
                break;
        }
        return true;
    });
}

std::string IEMFRMRecibos::ResolverCodigo(const std::string& tipo, const std::string& codigo, bool concepto,
                                          CodigoResuelto& r) {
    r.tipo = tipo;
    r.codigo = codigo;
    r.documento.clear();
    const auto tomar = [&](const data::Recordset& rs, const char* columna) {
        const db::Value v = data::CampoSiHay(&rs, columna);
        if (r.documento.empty() && !v.isNull()) r.documento = v.toText();
    };
    if (!concepto) {
        AbrirCodComprobante(s_, tipo, codigo, r.codigoRow);
        if (!data::TieneFila(&r.codigoRow)) return "Codigo de Comprobante Inexistente: " + codigo;
    }
    AbrirOperadorCodComprobante(s_, SucursalRecibo, GrupoOperador, CodigoOperador, tipo, codigo, r.operador);
    tomar(r.operador, "OCP_DOCCONTABLE");
    AbrirCodComprobanteSuc(s_, tipo, codigo, SucursalRecibo, r.sucursal);
    tomar(r.sucursal, "CCO_DOCCONTABLE");
    if (concepto) AbrirCodComprobante(s_, tipo, codigo, r.codigoRow);
    tomar(r.codigoRow, "TCC_DOCCONTABLE");
    if (concepto) {
        AbrirTipComprobante(s_, tipo, r.tipoRow);
        if (!data::TieneFila(&r.tipoRow)) return "Tipo de Comprobante Inexistente: " + tipo;
    }
    AbrirDocContable(s_, SucursalRecibo, r.documento, r.docContable);
    if (!data::TieneFila(&r.docContable)) return "Documento Contable Inexistente: " + r.documento;
    return "";
}

void IEMFRMRecibos::AdoptarCodigo(CodigoResuelto& r) {
    DocContable = r.documento;
    PR_CodComprobante = std::move(r.codigoRow);
    PR_CodComprobanteSuc = std::move(r.sucursal);
    PR_OperadorConcepto = std::move(r.operador);
    PR_DocContable = std::move(r.docContable);
    if (r.tipoRow) PR_TipoComprobante = std::move(r.tipoRow);
}

void IEMFRMRecibos::RechazarEleccion(ui::Control& control, const std::string& mensaje,
                                     const std::string& anterior) {
    forms::ActivarEstadoError(*this, control, nullptr, &StabSolapas, Solapas());
    host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
    setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(host(), "");
    if (&control == &McboCobranzaa && anterior.empty()) {
        McboCobranzaa.setListIndex(-1);
    } else {
        std::string valor = anterior;
        forms::CMAsignaControl(*this, control, false, "", valor);
    }
    forms::DesactivarEstadoError(*this, control, &StabSolapas, Solapas());
}

void IEMFRMRecibos::AplicarEncabezadoCobranza(long cobranza) {
    const bool cuenta = cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal;
    const bool concepto = cobranza == cobranza::ConceptosIngresos;
    for (ui::IntegerBox* c : {&FintUenCuenta, &FintCodigoCuenta}) {
        c->setValue("0");
        c->setEnabled(cuenta);
    }
    ScmdAyuCuenta.setEnabled(cuenta);
    for (ui::TextBox* t : {&FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &FtxtLocalidad})
        t->setText("");
    CodigoPostal = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &McboIva, &FmskCuit})
        c->setEnabled(!cuenta);
    if (cuenta) {
        McboIva.setListIndex(-1);
        McboIva.setText("");
    } else {
        elegirItem(McboIva, 2);
    }
    FmskCuit.setText("");
    McboAgrupacion.clear();
    McboAgrupacion.setListIndex(-1);
    McboAgrupacion.setText("");
    McboAgrupacion.setEnabled(cuenta);
    FmskConcepto.setText("");
    FmskConcepto.setEnabled(concepto);
    ScmdAyuConcepto.setEnabled(concepto);
    FtxtNombreConcepto.setText("");
}

void IEMFRMRecibos::AplicarSolapasCobranza(int mascara) {
    if (mascara < 0 || mascara > 7) mascara = 0;
    const bool abiertas[] = {
        (mascara & 1) != 0, (mascara & 2) != 0, (mascara & 4) != 0, (mascara & 1) != 0, true, true};
    for (int n = 1; n <= solapa::Cantidad; ++n) {
        if (abiertas[n - 1])
            HabilitarSolapa(n);
        else
            DeshabilitarSolapa(n);
    }
}

void IEMFRMRecibos::ImpresionMonedaCodigo() {
    elegirItem(McboImprime, kReciboCompleto);
    const db::Value imprime = data::CampoSiHay(&PR_CodComprobante, "TCC_IMPRIME");
    if (!imprime.isNull()) elegirItem(McboImprime, imprime.toText() == "N" ? kNoImprime : kReciboCompleto);
    CodigoMoneda = ObtenerMonedaCodComprobante(s_, texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO")),
                                               texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO")));
    FintMoneda.setValue(std::to_string(CodigoMoneda));
    FtxtMoneda.setText(ObtenerDenominacionMoneda(s_, CodigoMoneda));
    ReglaCambio();
}

void IEMFRMRecibos::ReglaCambio() {
    documents::ReglaCambioMoneda(s_, *this, FdblCambio, CodigoMoneda, FmskFechaIngreso);
}

// ---- the income concept

void IEMFRMRecibos::FmskConcepto_GotFocus() {
    ConceptoAnterior = FmskConcepto.unFmtText();
}

void IEMFRMRecibos::FmskConcepto_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FmskConcepto, {&ScmdAyuConcepto, &ScmdSalir})) return true;
        const std::string concepto = FmskConcepto.unFmtText();
        if (recortado(concepto).empty()) {
            ScmdAyuConcepto_Click();
            return true;
        }
        if (!ValidarCampo(25, FmskConcepto, "Concepto de Ingreso")) return true;
        if (concepto == ConceptoAnterior) return true;
        AceptarConcepto(recortado(concepto.substr(0, 2)),
                        recortado(concepto.size() > 2 ? concepto.substr(2) : ""));
        return true;
    });
}

void IEMFRMRecibos::ScmdAyuConcepto_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila =
            elegirEnAyuda(s_, *this, "IEMFRMAyuConceptosSucursal",
                          {{"tipocomp", db::Value("RC")}, {"Sucursal", db::Value(SucursalRecibo)}});
        SfrmFondo.refresh();
        std::string tipo, codigo;
        if (fila) {
            tipo = recortado(columna(*fila, "CCO_TIPO"));
            codigo = recortado(columna(*fila, "CCO_CODIGO"));
            ConceptoAnterior = FmskConcepto.unFmtText();
            std::string nuevo = tipo + codigo;
            forms::CMAsignaControl(*this, FmskConcepto, false, "", nuevo);
        }
        setMousePointer(ui::MousePointer::Default);
        if (!ValidarCampo(25, FmskConcepto, "Concepto de Ingreso")) return true;
        if (fila && !AceptarConcepto(tipo, codigo)) return true;
        FintMoneda.setFocus();
        return true;
    });
}

bool IEMFRMRecibos::AceptarConcepto(const std::string& tipo, const std::string& codigo) {
    CodigoResuelto r;
    const std::string falla = ResolverCodigo(tipo, codigo, true, r);
    if (!falla.empty()) {
        RechazarEleccion(FmskConcepto, falla, ConceptoAnterior);
        return false;
    }
    AdoptarCodigo(r);
    ConceptoAnterior = FmskConcepto.unFmtText();
    LlenarCampo(27, &FtxtNombreConcepto);
    ImpresionMonedaCodigo();
    HabilitarSolapa(solapa::DCContabilidad);
    SsprDCContabilidad_CargarConcepto(tipo, codigo, SucursalRecibo);
    StabSolapas.setTab(solapa::DCContabilidad - 1);
    SfrmFondo.refresh();
    SfrmDCContabilidad.refresh();
    MarcarSolapaCargada(solapa::DCContabilidad);
    return true;
}

// The concept's automatic lines, one row each from row 1: the concept or ledger account locked, the
// side it allows, "O" on the mandatory ones, "A" and the amount 0 to type.
void IEMFRMRecibos::SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                                      std::int16_t sucursal) {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCContabilidad;
        forms::DefinicionTabla& t = Tabla(solapa::DCContabilidad);
        db::RecordSet lineas = LeerLineasCodigo(s_, tipo, codigo, sucursal);
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        g.setMaxRows(1);
        const auto poner = [&](int fila, int columna, std::string valor) {
            forms::AsignarCelda(*this, g, t, fila, columna, false, "", valor);
        };
        int fila = 0;
        for (; !lineas.eof(); lineas.moveNext()) {
            ++fila;
            if (g.maxRows() < fila) g.setMaxRows(fila);
            const std::string afectacion = texto(lineas["CCT_AFECTACION"]);
            const auto marcas = [&] {
                poner(fila, kAfPermitida, afectacion);
                poner(fila, coldccontab::DH, afectacion);
                poner(fila, kFilaObligatoria, lineas["CCT_TIPOUSO"].toInt32Or(0) == 1 ? "O" : "");
                poner(fila, kFilaAutomatica, "A");
                poner(fila, coldccontab::Monto, "0");
                for (int c : {kConcepto, kBotonConcepto, kCuenta, kBotonCuenta})
                    forms::BloquearCeldas(*this, g, fila, c, fila, c);
                if (afectacion.size() == 1)
                    forms::BloquearCeldas(*this, g, fila, coldccontab::DH, fila, coldccontab::DH);
            };
            if (const std::int32_t concepto = lineas["CCT_CODIGOCONCONTABLE"].toInt32Or(0); concepto > 0) {
                poner(fila, kConcepto,
                      business::CodigoConceptoContable(db::Value(lineas["CCT_GRUPOCONTABLE"].toInt32Or(0)),
                                                       db::Value(concepto)));
                SsprDCContabilidad_LlenarCelda(fila, kRecordConcepto, nullptr);
                SsprDCContabilidad_LlenarCelda(fila, kReferencia, nullptr);
                marcas();
            }
            if (const std::string cuenta = texto(lineas["CCT_CUENTAFISICA"]); cuenta.size() == 35) {
                poner(fila, kCuenta, business::FormatearCuentaContable(formato, cuenta, false));
                SsprDCContabilidad_LlenarCelda(fila, kRecordCuenta, nullptr);
                SsprDCContabilidad_LlenarCelda(fila, kReferencia, nullptr);
                marcas();
            }
        }
        int filas = g.dataRowCnt();
        if (filas > 0 && forms::EsFilaVacia(*this, g, t, filas)) --filas;
        if (filas > 0) {
            t.PrimerIngreso = false;
            forms::PosicionarCelda(*this, g, t, 1, false, coldccontab::Monto);
        }
        return true;
    });
}

// ---- the cash desk and the entry date

void IEMFRMRecibos::FintCaja_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintCaja, {&ScmdAyuCaja, &ScmdSalir})) return true;
        if (recortado(FintCaja.value()) == "0") {
            AyudaCaja();
            return true;
        }
        if (ValidarCampo(8, FintCaja, "Codigo de Caja")) LlenarCampo(10, &FtxtCaja);
        return true;
    });
}

void IEMFRMRecibos::ScmdAyuCaja_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaCaja();
        return true;
    });
}

void IEMFRMRecibos::AyudaCaja() {
    setMousePointer(ui::MousePointer::Hourglass);
    const auto fila = elegirEnAyuda(
        s_, *this, "MFRMAyuCajas",
        {{"ParSucursal", db::Value(SucursalRecibo)}, {"ParSucursalFisica", db::Value(s_.GLO_CodigoUEN)}});
    SfrmFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    if (fila) FintCaja.setValue(columna(*fila, "CAJ_CODIGO"));
    if (!ValidarCampo(8, FintCaja, "Código de Caja")) return;
    LlenarCampo(10, &FtxtCaja);
    McboCobranzaa.setFocus();
}

void IEMFRMRecibos::FmskFechaIngreso_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FmskFechaIngreso, {&ScmdSalir})) return true;
        if (!ValidarCampo(12, FmskFechaIngreso, "Fecha de Ingreso")) return true;
        if (CodigoMoneda != ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0)) ReglaCambio();
        return true;
    });
}

// ---- the account

void IEMFRMRecibos::FintUenCuenta_GotFocus() {
    UenCuentaAnterior = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
}

void IEMFRMRecibos::FintCodigoCuenta_GotFocus() {
    CodigoCuentaAnterior = NumeroTexto(FintCodigoCuenta.value());
}

void IEMFRMRecibos::FintUenCuenta_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintUenCuenta, {&ScmdAyuCuenta, &ScmdSalir})) return true;
        if (recortado(FintUenCuenta.value()) == "0") AyudaCuenta();
        ValidarCampo(13, FintUenCuenta, "Uen de Cuenta");
        return true;
    });
}

void IEMFRMRecibos::FintCodigoCuenta_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // Moving back to the account's UEN, or a UEN that cannot be typed, skips the account's check.
        if (forms::CMCancelLostFocus(*this, FintUenCuenta, {&FintCodigoCuenta, &ScmdAyuCuenta, &ScmdSalir}))
            return true;
        if (recortado(FintCodigoCuenta.value()) == "0") AyudaCuenta();
        if (!ValidarCampo(14, FintCodigoCuenta, "Codigo de Cuenta")) return true;
        if (NumeroTexto(FintUenCuenta.value()) != UenCuentaAnterior ||
            NumeroTexto(FintCodigoCuenta.value()) != CodigoCuentaAnterior)
            DatosCuenta(true);
        if (!forms::EsControlActivo(*this, McboAgrupacion)) {
            forms::ActivarEstadoError(*this, McboAgrupacion, &ftxtprimerfoco, &StabSolapas, Solapas());
            forms::DesactivarEstadoError(*this, McboAgrupacion, &StabSolapas, Solapas());
        }
        return true;
    });
}

void IEMFRMRecibos::ScmdAyuCuenta_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaCuenta();
        return true;
    });
}

// The account browser in selection mode on the UEN typed; an account chosen and accepted brings the
// payer's data, and the focus goes to its grouping.
void IEMFRMRecibos::AyudaCuenta() {
    s_.GLO_FiltroUen = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
    SfrmFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    if (s_.GLO_UenElegida <= 0 || s_.GLO_CodigoElegido <= 0) {
        FintUenCuenta.setFocus();
        return;
    }
    FintUenCuenta.setValue(std::to_string(s_.GLO_UenElegida));
    FintCodigoCuenta.setValue(std::to_string(s_.GLO_CodigoElegido));
    if (!ValidarCampo(14, FintCodigoCuenta, "Codigo de Cuenta")) return;
    DatosCuenta(false);
    McboAgrupacion.setFocus();
}

// The payer's data of the account accepted; the grouping list only when the account was typed.
void IEMFRMRecibos::DatosCuenta(bool agrupaciones) {
    LlenarCampo(16, &FtxtNombreCuenta);
    LlenarCampo(17, &FtxtDomicilio);
    CodigoPostal = data::CampoSiHay(&PR_Cuenta, "MAE_CODIGOPOSTAL").toInt32Or(0);
    LlenarCampo(18);
    LlenarCampo(19, &FtxtCodigoPostal);
    LlenarCampo(21, &FtxtLocalidad);
    LlenarCampo(22, &McboIva);
    LlenarCampo(23, &FmskCuit);
    VerificarEmailCuenta();
    if (agrupaciones) {
        CargarAgrupaciones();
        ElegirPrimeraAgrupacion();
    }
}

void IEMFRMRecibos::VerificarEmailCuenta() {
    try {
        if (s_.GLO_EnvioEmail == "N") return;
        const std::int32_t uen = NumeroTexto(FintUenCuenta.value()),
                           cuenta = NumeroTexto(FintCodigoCuenta.value());
        if (uen <= 0 || cuenta <= 0) return;
        const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
        if (!correo.CargarDestinatariosEmail) return;
        std::string carpeta;
        if (!correo.CargarDestinatariosEmail(s_, static_cast<std::int16_t>(uen), cuenta, "F", "GENERAL",
                                             carpeta))
            return;
        const long actual =
            McboImprime.listIndex() < 0 ? kNoImprime : McboImprime.itemData(McboImprime.listIndex());
        if (actual != kMailDemanda) elegirItem(McboImprime, kMailDemanda);
    } catch (const std::exception&) {
        // The mail check never stops the header.
    }
}

void IEMFRMRecibos::CargarAgrupaciones() {
    try {
        data::Recordset filas;
        filas.emplace(LeerAgrupacionesCuenta(s_, TipoComprobante, CodigoComprobante,
                                             static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value())),
                                             NumeroTexto(FintCodigoCuenta.value())));
        forms::LlenarComboCodigos(McboAgrupacion, filas, "AGP_CODIGO", "AGP_DESCRIPCION", 30);
        if (McboAgrupacion.listIndex() < 0) McboAgrupacion.setText("");
    } catch (const std::exception& e) {
        McboAgrupacion.clear();
        forms::MostrarError(host(), e);
    }
}

void IEMFRMRecibos::ElegirPrimeraAgrupacion() {
    if (McboAgrupacion.listCount() == 0 || McboAgrupacion.listIndex() >= 0) return;
    std::string primera = std::to_string(McboAgrupacion.itemData(0));
    forms::CMAsignaControl(*this, McboAgrupacion, false, "", primera);
}

void IEMFRMRecibos::McboAgrupacion_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (McboAgrupacion.listCount() > 0) return true;
        CargarAgrupaciones();
        ElegirPrimeraAgrupacion();
        return true;
    });
}

// ---- the postal code

void IEMFRMRecibos::FtxtCodigoPostal_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FtxtCodigoPostal, {&ScmdAyuCodigoPostal, &ScmdSalir}))
            return true;
        LlenarCampo(20);
        const std::string oficial = recortado(FtxtCodigoPostal.text());
        CodigoPostal = 0;
        if (data::TieneFila(&PR_CodigoPostal)) {
            db::RecordSet rs = *PR_CodigoPostal;
            int filas = 0;
            std::int32_t codigo = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++filas) codigo = rs["CPT_CODIGO"].toInt32Or(0);
            if (filas == 1) CodigoPostal = codigo;
            PR_CodigoPostal->moveFirst();
        }
        if (!oficial.empty() && CodigoPostal == 0) {
            AyudaCodigoPostal();
            return true;
        }
        LlenarCampo(19, &FtxtCodigoPostal);
        LlenarCampo(21, &FtxtLocalidad);
        return true;
    });
}

void IEMFRMRecibos::ScmdAyuCodigoPostal_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaCodigoPostal();
        return true;
    });
}

// The postal-code lookup, filtered by the official code typed when postal codes share it.
void IEMFRMRecibos::AyudaCodigoPostal() {
    setMousePointer(ui::MousePointer::Hourglass);
    const std::string oficial = recortado(FtxtCodigoPostal.text());
    const auto fila =
        elegirEnAyuda(s_, *this, "IEMFRMAyuCodigoPostal",
                      {{"parcodigooficial",
                        db::Value(data::TieneFila(&PR_CodigoPostal) && !oficial.empty() ? oficial : "")}});
    SfrmFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    if (fila) {
        CodigoPostal = NumeroTexto(columna(*fila, "CPT_CODIGO"));
        FtxtCodigoPostal.setText(columna(*fila, "CPT_CODIGOOFICIAL"));
    }
    if (!ValidarCampo(19, FtxtCodigoPostal, "Codigo Postal")) return;
    LlenarCampo(19, &FtxtCodigoPostal);
    LlenarCampo(21, &FtxtLocalidad);
    McboIva.setFocus();
}

// ---- the currency and its rate

void IEMFRMRecibos::FintMoneda_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintMoneda, {&ScmdAyuMoneda, &ScmdSalir})) return true;
        if (recortado(FintMoneda.value()) == "0") {
            AyudaMoneda();
            return true;
        }
        if (ValidarCampo(28, FintMoneda, "Codigo de Moneda")) AceptarMoneda();
        return true;
    });
}

void IEMFRMRecibos::ScmdAyuMoneda_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaMoneda();
        return true;
    });
}

void IEMFRMRecibos::AyudaMoneda() {
    setMousePointer(ui::MousePointer::Hourglass);
    const auto fila = elegirEnAyuda(s_, *this, "MFRMAyuMonedas", {{"TipoUso", db::Value::byte(1)}});
    SfrmFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    if (fila) FintMoneda.setValue(columna(*fila, "MON_CODIGO"));
    if (!ValidarCampo(28, FintMoneda, "Codigo de Moneda")) return;
    AceptarMoneda();
    (FdblCambio.enabled() ? static_cast<ui::Control&>(FdblCambio) : FintPuntoVentaReciboManual).setFocus();
}

void IEMFRMRecibos::AceptarMoneda() {
    CodigoMoneda = static_cast<std::int16_t>(NumeroTexto(FintMoneda.value()));
    LlenarCampo(30, &FtxtMoneda);
    ReglaCambio();
    AnticipoMoneda(true);
}

void IEMFRMRecibos::FdblCambio_GotFocus() {
    CambioAnterior = FdblCambio.value();
}

// A new rate restates the values in the receipt's currency; the other currencies keep theirs.
void IEMFRMRecibos::FdblCambio_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        const std::int32_t pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
        if (CodigoMoneda == pesos) return true;
        if (forms::CMCancelLostFocus(*this, FdblCambio, {&ScmdSalir})) return true;
        if (!ValidarCampo(31, FdblCambio, "Cambio")) return true;
        if (MontoCaja(FdblCambio) == db::Currency::parse(CambioAnterior).value_or(db::Currency{}))
            return true;
        ui::Grid& g = SsprValores;
        forms::DefinicionTabla& t = Tabla(solapa::Valores);
        db::Currency cambio = MontoCaja(FdblCambio);
        if (cambio <= db::Currency{}) cambio = db::Currency::fromUnits(db::Currency::kScale);
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            const std::string mo = recortado(g.value(fila, 21));
            const std::int32_t moneda = !mo.empty() && db::Currency::parse(mo) ? NumeroTexto(mo) : pesos;
            if (moneda != CodigoMoneda) continue;
            const db::Currency monto = db::Currency::parse(g.value(fila, 22)).value_or(db::Currency{});
            std::string valorCambio = cambio.toString(), total = ProductoCambio(monto, cambio).toString();
            forms::AsignarCelda(*this, g, t, fila, 23, false, "", valorCambio);
            forms::AsignarCelda(*this, g, t, fila, colvalores::Total, false, "", total);
            SsprValores_LlenarCelda(fila, 24, nullptr);
        }
        LlenarCampo(48, &FdblValoresTotal);
        LlenarSolapa(solapa::Totales);
        LlenarCampo(49, &FdblValoresNeto);
        LlenarCampo(50, &FdblDiferenciaValores);
        AnticipoMoneda(true);
        return true;
    });
}

}  // namespace treasury::receipt
