// The save of a new VAT adjustment, one transaction on Graba_conexion: the entry number, the internal
// number of the "CT" book and (for a sale) the voucher number of the sales book, the voucher row, its
// one current-account instalment, the journal entry, the sales book's last issue date and the audit
// row. Any failure rolls all of it back and leaves the form as the user typed it.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "documents/wsfe/CAEPendiente.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ResolucionCuentas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

namespace accounts {

namespace {

using db::Value;

std::string texto(const db::Value& v) {
    return v.toText();
}

std::string conCeros(long v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v);
    return b;
}

db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

db::Currency uno() {
    return db::Currency::fromUnits(db::Currency::kScale);
}

// The first `n` characters of a text (not bytes: an accented letter is never cut in two).
std::string primeros(const std::string& t, std::size_t n) {
    std::size_t i = 0, vistos = 0;
    for (; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
            if (vistos == n) break;
            ++vistos;
        }
    }
    return t.substr(0, i);
}

// One stored procedure on the save connection; an empty value goes as its parameter's empty value and
// a return other than 0 raises that number.
void ejecutar(data::Session& s, const char* procedimiento, const std::vector<Value>& valores) {
    data::LlamadaListado q(
        s, data::LlamadaProcedimiento(procedimiento, valores.size(), data::EstiloLlamada::Espaciado));
    for (std::size_t i = 0; i < valores.size(); ++i) q.poner(static_cast<std::int16_t>(i + 1), valores[i]);
    q.ejecutar();
}

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTituloBaja = "Eliminar Comprobante de Ajuste de Iva";

// A third-party voucher with this internal number is stored at the branch.
bool ComprobanteTercerosExiste(db::Connection& c, std::int16_t sucursal, std::int32_t id) {
    return c.scalar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
                    {Value(sucursal), Value(id)})
               .toInt32Or(0) > 0;
}

// An error whose box has been shown already: the save rolls back without a second one.
struct ErrorInformado : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// ---- the values every writer shares

std::int16_t IEMFRMAjustesIva::UenCuentaAjuste() const {
    return static_cast<std::int16_t>(std::atoi(FintUenCuenta.value().c_str()));
}

std::int32_t IEMFRMAjustesIva::CuentaAjuste() const {
    return static_cast<std::int32_t>(std::atol(FintCodigoCuenta.value().c_str()));
}

std::string IEMFRMAjustesIva::FechaControl(ui::MaskBox& m) {
    const std::string t = forms::CMObtieneValorControl(*this, m, false, false, "AAAAMMDD");
    const std::optional<db::DateTime> f = t.empty() ? std::nullopt : db::DateTime::parse(t);
    return f ? f->ddmmyyyy() : std::string();
}

db::Currency IEMFRMAjustesIva::CambioAjuste() const {
    const db::Currency c = importe(FdblCambio.value());
    return c > db::Currency{} ? c : uno();
}

// A local amount in the adjustment's currency: divided by the rate only for a foreign currency at a
// rate other than 1.
db::Currency IEMFRMAjustesIva::EnMonedaAjuste(db::Currency local) {
    const db::Currency cambio = CambioAjuste();
    if (MonedaActual ==
            static_cast<std::int16_t>(treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1)) ||
        cambio == uno())
        return local;
    return db::divideHalfEven(local, cambio);
}

std::string IEMFRMAjustesIva::DescripcionMovimiento() const {
    const long ajuste = ItemElegido(McboAjustede);
    if (ajuste != ajustede::Compras && ajuste != ajustede::Ventas) return {};
    return TipoConcepto + "/" + CodigoConcepto + "-" + FtxtLetra.text() + "-" + FintSucursal.value() + "-" +
           FintComprobante.value() + "-" + os::Trim(FtxtReferencia.text()) + "-" +
           os::Trim(FtxtNombreCuenta.text());
}

// ---- the Accept button

void IEMFRMAjustesIva::SCMDGrabar_Click() {
    const std::initializer_list<ui::Control*> bloqueados = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer,
                                                            &ScmdSalir};
    try {
        SfrmFondo.refresh();
        if (Action == 3) {
            if (!ValidarForm()) return;
            // A deletion that failed keeps the adjustment on the form, locked, to be tried again.
            if (PuedeBorrarse() && !BorrarForm()) return;
            ScmdSalir_Click();
            return;
        }
        if (Action != 1) return;
        if (!ValidarForm()) return;
        for (ui::Control* c : bloqueados) c->setEnabled(false);
        const bool grabado = GrabarForm();
        // A failed save keeps what the user typed, to be mended and saved again.
        if (grabado) Reinicializar();
        for (ui::Control* c : bloqueados) c->setEnabled(true);
        if (grabado) {
            EnfocarEntrada();
        } else if (isVisible()) {
            ScmdGrabar.setFocus();
        }
    } catch (const std::exception& e) {
        for (ui::Control* c : bloqueados) c->setEnabled(true);
        forms::MostrarError(host(), e);
    }
}

bool IEMFRMAjustesIva::GrabarForm() {
    const bool ventas = ItemElegido(McboAjustede) == ajustede::Ventas;
    const bool electronico = ventas && s_.GLO_TipoTalonario == 3;
    // The CAE comes before anything is written: without it nothing is begun.
    if (electronico && !ObtenerCAE()) return false;
    const std::string numeroTipeado = FintComprobante.value();
    std::int32_t numeroGrabado = 0;
    const auto pasos = [&] {
        NumeroInterno = 0;
        NumeroAsiento = -1;
        if (treasury::GeneraAsientosSucursal(s_, UenComprobante)) {
            const std::int32_t n = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_ASIENTOS",
                {{"SUN_CODIGO", Value(UenComprobante)}, {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}},
                "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
            if (n > 0) NumeroAsiento = n;
        } else {
            NumeroAsiento = 0;
        }
        if (NumeroAsiento >= 0) {
            const std::int32_t n = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC",
                kTipoAjusteCompras + conCeros(UenComprobante, 5),
                {{"TCO_TIPO", Value(kTipoAjusteCompras)}, {"TCO_SUCURSAL", Value(UenComprobante)}},
                "Numeración de un Comprobante", "TCO_NUMEROINICIO", "TCO_NUMEROFINAL");
            if (n > 0 && ComprobanteTercerosExiste(*s_.Graba_conexion, UenComprobante, n)) {
                // A book behind the stored vouchers: the number is said, not a duplicate key.
                data::AvisarNumeroOcupado(s_, *s_.Graba_conexion,
                                          "El comprobante interno " + std::to_string(n) + " de la UEN " +
                                              std::to_string(UenComprobante),
                                          std::string("el numerador del tipo \"") + kTipoAjusteCompras +
                                              "\" de esa UEN (Numeradores y Datos Tipos Comprobantes)");
            } else if (n > 0) {
                NumeroInterno = n;
                GI_Cla_CAR_SUCURSAL = UenComprobante;
                GL_Cla_CAR_COMPROBA = n;
            }
        }
        std::int32_t numero = NumeroInterno;
        if (ventas && NumeroInterno > 0) numero = NumerarVenta(electronico);
        // Every number taken, or nothing is written: no voucher ever carries a number 0.
        if (NumeroInterno <= 0 || numero <= 0) return false;
        numeroGrabado = numero;
        GrabarMaestro();
        GrabarCtaCte();
        GrabarAsiento();
        if (ventas) ActualizarTalonario();
        Auditoria("A");
        // The kept CAE goes with the adjustment's rows: a rollback keeps it for the next try.
        if (electronico && CAEAjuste.CbteNro != 0 &&
            !documents::BajaCAEPendiente(s_, CAEAjuste.CbteTipo, CAEAjuste.PtoVta, CAEAjuste.CbteNro))
            throw ErrorInformado("BajaCAEPendiente");
        return true;
    };
    try {
        if (data::GrabarEnTransaccionPropia(s_, pasos, &EstadoTransaccion) ==
            data::FinGrabacion::Confirmada) {
            // The numbers are drawn by the save: the window, ready for the next adjustment, says in its
            // title (and the status bar) which ones the saved one got.
            std::string texto = "Grabado el ajuste Nº " + std::to_string(UenComprobante) + "-" +
                                std::to_string(NumeroInterno);
            if (ventas) texto += " (comprobante Nº " + std::to_string(numeroGrabado) + ")";
            setCaption("Ingreso de Ajuste de Iva - " + texto);
            forms::MostrarMensajeEstado(host(), texto);
            Impresiones();
            return true;
        }
    } catch (const ErrorInformado&) {
        // Its box has been shown.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    GI_Cla_CAR_SUCURSAL = 0;
    GL_Cla_CAR_COMPROBA = 0;
    if (!electronico) FintComprobante.setValue(numeroTipeado);
    // AFIP's number, date and CAE stay on the form: saving again uses that same authorisation.
    if (electronico && CAEAjuste.CbteNro != 0)
        documents::AvisarCAESinGrabar(host(), CAEAjuste.PtoVta, CAEAjuste.CbteNro, s_.GLO_CAEComprobante);
    return false;
}

// The sales book's next voucher: its counter holds the number to issue, so the voucher takes the
// value before the advance. An electronic book keeps the number AFIP gave.
std::int32_t IEMFRMAjustesIva::NumerarVenta(bool electronico) {
    const std::string tipo = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO")));
    const auto puntoVenta = static_cast<std::int16_t>(std::atoi(FintSucursal.value().c_str()));
    data::CondicionNumerador condicion{{"TCO_TIPO", Value(tipo)}, {"TCO_SUCURSAL", Value(puntoVenta)}};
    if (!os::Trim(FtxtLetra.text()).empty()) condicion.push_back({"TCO_LETRA", Value(FtxtLetra.text())});
    const std::int32_t n = data::IEObtenerNumerador(
        s_, *s_.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC", tipo + conCeros(puntoVenta, 5),
        condicion, "Numeración de un Comprobante", "TCO_NUMEROINICIO", "TCO_NUMEROFINAL");
    if (n <= 0) return 0;
    if (electronico) return static_cast<std::int32_t>(std::atol(FintComprobante.value().c_str()));
    FintComprobante.setValue(std::to_string(n - 1));
    return n - 1;
}

void IEMFRMAjustesIva::GrabarMaestro() {
    const auto cod = [this](const char* c) { return data::CampoSiHay(&RsCodComprobante, c); };
    const auto doc = [this](const char* c) { return data::CampoSiHay(&RsDocContable, c); };
    const db::Value entidad = cod("TCC_TIPOENTIDAD");
    TipoEntidad = entidad.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(entidad.toInt32Or(0));
    DocContable = texto(doc("CTD_DOCCONTABLE"));
    const db::Value ctacte = cod("TCC_CODIGOCTACTE");
    const bool ventas = ItemElegido(McboAjustede) == ajustede::Ventas;
    CodigoCtaCte = ctacte.isNull() ? (ventas ? 1 : 3) : ctacte.toInt32Or(0);
    TipoConcepto = os::Trim(texto(cod("TCC_TIPO")));
    CodigoConcepto = os::Trim(texto(cod("TCC_CODIGO")));
    AgrupacionComprobante = static_cast<std::int32_t>(std::max(0L, ItemElegido(McboAgrupacion)));
    const std::string vencimiento = FechaControl(FmskFechaVencimiento);
    const db::DateTime vacia = db::DateTime::parse(texto(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI")))
                                   .value_or(db::DateTime::date(1900, 1, 1));
    const db::Value postal = data::CampoSiHay(&RsCodigoPostal, "CPT_CODIGO");
    const db::Currency iva = importe(Fdbliva.value()), total = importe(FdblTotalesGenNeto.value());
    const std::string mesIva = Fmskfechaiva.unFmtText();  // "mmyyyy"
    const bool conCae = s_.GLO_TipoTalonario == 3 && ventas;
    std::vector<Value> v{Value(FintUenCompro.value()),
                         Value(NumeroInterno),
                         Value(std::to_string(TipoEntidad)),
                         Value(conCeros(UenCuentaAjuste(), 5) + conCeros(CuentaAjuste(), 10)),
                         cod("TCC_CLASEMOV"),
                         Value(FtxtLetra.text()),
                         Value(FintSucursal.value()),
                         Value(FintComprobante.value()),
                         Value(""),
                         Value(FechaControl(FmskFechaEmision)),
                         Value(FechaControl(FmskFechaTrabajo)),
                         Value(vacia.ddmmyyyy()),
                         Value(vencimiento),
                         Value(vencimiento),
                         Value(DocContable),
                         doc("CTD_SUBDIARIO"),
                         Value(NumeroAsiento),
                         Value(CodigoCtaCte),
                         Value(FdblCambio.value()),
                         Value(TipoConcepto),
                         Value(CodigoConcepto),
                         Value(FtxtNombreCuenta.text()),
                         Value(""),
                         Value(FtxtDomicilio.text()),
                         postal.isNull() ? Value("0") : postal,
                         data::CampoSiHay(&RsCuenta, "MAE_TELEFONO"),
                         Value(static_cast<std::int32_t>(std::max(0L, ItemElegido(McboIva)))),
                         Value(FmskCuit.unFmtText()),
                         Value(AgrupacionComprobante),
                         Value(""),
                         Value(FdblPorcentajeIva.value())};
    for (int i = 32; i <= 37; ++i) v.push_back(Value(""));
    v.insert(v.end(), {Value(FtxtReferencia.text()), Value(primeros(FmemDetalle.text(), 255)),
                       Value(MonedaActual), Value(CambioAjuste())});
    for (int i = 42; i <= 45; ++i) v.push_back(Value(0));
    for (int i = 46; i <= 47; ++i) v.push_back(Value("0.00"));
    v.insert(v.end(), {Value(EnMonedaAjuste(iva)), Value(iva)});
    for (int i = 50; i <= 57; ++i) v.push_back(Value("0.00"));
    v.insert(v.end(), {Value(EnMonedaAjuste(total)), Value(total),
                       Value(mesIva.size() == 6 ? mesIva.substr(2, 4) + mesIva.substr(0, 2) : std::string()),
                       Value(s_.GLO_CodigoUEN), conCae ? Value(s_.GLO_CAEComprobante) : Value(),
                       conCae ? Value(s_.GLO_VencimientoCAE.ddmmyyyy()) : Value(), Value()});
    ejecutar(s_, "Alta_ComprobantesTerceros", v);
}

void IEMFRMAjustesIva::GrabarCtaCte() {
    const db::Value afectacion = data::CampoSiHay(&RsCodComprobante, "TCC_AFECTACION");
    const db::Currency cambio = CambioAjuste(), total = importe(FdblTotalesGenNeto.value());
    const std::string emision = FechaControl(FmskFechaEmision);
    // DEU_DETALLE holds 60 characters: a long reference or name is cut, as the received voucher
    // cuts it, rather than failing the save.
    const std::string detalle(os::utf8Prefix(DescripcionMovimiento(), 60));
    documents::MovimientoCtaCte m;
    m.Clave = {Value(TipoEntidad),      Value(FintUenCuenta.value()), Value(FintCodigoCuenta.value()),
               Value(CodigoCtaCte),     Value(TipoConcepto),          Value(CodigoConcepto),
               Value(FtxtLetra.text()), Value(FintSucursal.value()),  Value(FintComprobante.value()),
               Value(emision)};
    m.CUOTA = Value(1);
    m.FECHADEUDA = Value(FechaControl(FmskFechaVencimiento));
    m.FECHACARGA = Value(FechaControl(FmskFechaTrabajo));
    m.CLASEMOV = data::CampoSiHay(&RsCodComprobante, "TCC_CLASEMOV");
    m.AFECTACION =
        Value(afectacion.isNull() || os::Trim(afectacion.toText()).empty() ? std::string("D")
                                                                           : os::Trim(afectacion.toText()));
    m.AGRUPACION = Value(AgrupacionComprobante);
    m.MONEDA = Value(MonedaActual);
    m.CAMBIO = Value(cambio);
    m.IMPORTEMONEDA = Value(db::divideHalfEven(total, cambio));
    m.IMPORTELOCAL = Value(total);
    m.UNO = Value(1);
    m.CERO1 = m.IMPORTEDIFCAMBIO = m.DIFCAMBIO = m.CERO2 = Value(0);
    m.DETALLE = Value(detalle);
    m.UENPROCESO = Value(FintUenCompro.value());  // the voucher's branch as its box shows it
    m.CERO3 = m.CERO4 = Value(1);
    m.UEN = Value(s_.GLO_CodigoUEN);
    documents::EscribirMovimientoCtaCte(s_, m);
}

void IEMFRMAjustesIva::GrabarAsiento() {
    const auto cod = [this](const char* c) { return data::CampoSiHay(&RsCodComprobante, c); };
    const std::optional<db::DateTime> emision =
        db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD"));
    const std::string mesIva = Fmskfechaiva.unFmtText();  // "mmyyyy"
    const business::FechaPeriodoAsiento fp = business::FechaAsientoPorPeriodoIva(
        emision.value_or(s_.GLO_FechaResto),
        mesIva.size() == 6 ? mesIva.substr(2, 4) + mesIva.substr(0, 2) : std::string());
    const db::Value entidad = cod("TCC_TIPOENTIDAD");
    TipoEntidad = entidad.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(entidad.toInt32Or(0));
    business::CabeceraAsiento& c = CabeceraAsientoAjuste;
    c = business::CabeceraAsiento{};
    c.ASE_NUMEROASIENTOINT = NumeroAsiento;
    c.ASE_FECHA = fp.Fecha;
    c.ASE_NUMEROASIENTOEXT = 0;
    c.ASE_SUCURSAL = UenComprobante;
    c.ASE_CARATULA = 0;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = TipoEntidad;
    c.ASE_CODIGOENTIDAD = conCeros(UenCuentaAjuste(), 2) + conCeros(CuentaAjuste(), 6);
    c.ASE_TIPOCONCTACTE = os::Trim(texto(cod("TCC_TIPO")));
    c.ASE_CONCEPTOCTACTE = os::Trim(texto(cod("TCC_CODIGO")));
    c.ASE_CLAVEMOVIMIENTO = conCeros(GI_Cla_CAR_SUCURSAL, 5) + conCeros(GL_Cla_CAR_COMPROBA, 10);
    c.ASE_DOCCONTABLE = texto(data::CampoSiHay(&RsDocContable, "CTD_DOCCONTABLE"));
    c.ASE_REFERENCIA = DescripcionMovimiento();
    c.ASE_IMPORTE = db::Currency{};
    c.ASE_TIPOASIENTO = 1;
    c.ASE_FECHACARGA = s_.GLO_FechaResto;
    c.ASE_CLASEMOV = static_cast<std::uint8_t>(cod("TCC_CLASEMOV").toInt32Or(0));
    c.ASE_ANIOMESIVA = fp.Periodo;
    c.ASE_IVACOMPROBANTE = FtxtLetra.text() + "-" + FintSucursal.value() + "-" + FintComprobante.value();
    c.ASE_IVARAZONSOCIAL = os::Trim(FtxtNombreCuenta.text());
    c.ASE_IVACUIT = FmskCuit.unFmtText();
    RenglonesAsiento.clear();
    if (!os::Trim(Fdbliva.value()).empty()) {
        ClaveRenglonAsiento = "IVA";
        Grabar_DetalleAsientoPorTotal(ClaveRenglonAsiento, importe(Fdbliva.value()), false);
    }
    if (!os::Trim(FdblTotalesGenNeto.value()).empty()) {
        ClaveRenglonAsiento.clear();
        Grabar_DetalleAsientoPorTotal(ClaveRenglonAsiento, importe(FdblTotalesGenNeto.value()), true);
    }
    business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
    motor.AsignarMonedaRenglones(
        s_.GLO_MonedaAsientos, c.ASE_TIPOCONCTACTE, c.ASE_CONCEPTOCTACTE, c.ASE_FECHA,
        static_cast<std::int16_t>(std::atoi(FintMoneda.value().c_str())), CambioAjuste(), RenglonesAsiento);
    motor.GenerarAsiento(c, RenglonesAsiento);
}

void IEMFRMAjustesIva::Grabar_DetalleAsientoPorTotal(const std::string& clave, db::Currency monto,
                                                     bool cuentaCorriente) {
    try {
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        const std::string afectacion = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_AFECTACION")));
        business::RenglonAsiento r;
        if (cuentaCorriente) {
            r.ASD_COLUMNA = afectacion;
            r.ASD_CLAVELOGICAMODELO = "CUENTA_CORRIENTE";
            r.ASD_CUENTAFISICA =
                treasury::ObtenerCuentaAgrupacion(s_, AgrupacionComprobante, TipoEntidad, CodigoCtaCte);
        } else {
            r.ASD_COLUMNA = afectacion == "D" ? "H" : afectacion == "H" ? "D" : "";
            r.ASD_CLAVELOGICAMODELO = clave;
        }
        r.ASD_CODIGOMONEDA =
            static_cast<std::int16_t>(treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(1));
        r.ASD_TOTALMONEDA = monto;
        r.ASD_CAMBIOMONEDA = uno();
        r.ASD_TOTAL = monto;
        r.ASD_SUCURSAL = UenComprobante;
        const db::DateTime vacia = treasury::ParametrosContablesSesion(s_).fechaVacia();
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = vacia;
        RenglonesAsiento.push_back(std::move(r));
    } catch (const std::exception& e) {
        // An entry without one of its lines would not balance: the whole save goes back.
        forms::MostrarError(host(), e, "Grabar_DetalleAsientoPorTotal - ");
        throw ErrorInformado(e.what());
    }
}

// ---- the deletion

bool IEMFRMAjustesIva::PuedeBorrarse() {
    EstadoTransaccion = 0;
    const std::string numero = kCrLf + FintComprobante.value();
    const auto aviso = [&](const std::string& mensaje) {
        return host().msgBox(mensaje + numero, ui::msg::OKCancel | ui::msg::Exclamation, kTituloBaja);
    };
    if (ItemElegido(McboAjustede) == ajustede::Ventas) {
        business::DatosComprobante d;
        d.Letra = FtxtLetra.text();
        const bool cargado = business::CargarTalonarioComprobante(
            s_, treasury::ParametrosContablesSesion(s_), nullptr, "B",
            os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO"))),
            os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_CODIGO"))),
            static_cast<std::int16_t>(std::atoi(FintSucursal.value().c_str())), d);
        if (!cargado) {
            aviso("No se pudo detereminar si es electrónico =");
            return false;
        }
        business::PasarASesion(s_, d);
        if (s_.GLO_TipoTalonario == 3) {
            aviso("Comprobante Electronico no se puede Eliminar =");
            return false;
        }
    }
    return host().msgBox("Está a punto de Eliminar el siguiente Movimiento." + numero,
                         ui::msg::OKCancel | ui::msg::Question, kTituloBaja) == ui::MsgResult::OK;
}

bool IEMFRMAjustesIva::BorrarForm() {
    const auto pasos = [&] {
        BorrarMaestro();
        BorrarCtaCte();
        const db::RecordSet& rs = *PR_Mae_ComprobTerceros;
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        motor.BajaLogicaAsiento(rs["TCE_SUCURSAL"].isNull() ? std::int16_t{0} : rs["TCE_SUCURSAL"].toInt16(),
                                rs["TCE_ASIENTOINGRESO"].toInt32Or(0));
        Auditoria("B");
        return true;
    };
    try {
        return data::GrabarEnTransaccionPropia(s_, pasos, &EstadoTransaccion) ==
               data::FinGrabacion::Confirmada;
    } catch (const ErrorInformado&) {
        // Its box has been shown.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    return false;
}

void IEMFRMAjustesIva::BorrarMaestro() {
    ejecutar(s_, "Baja_ComprobantesTerceros",
             {Value(GI_Cla_CAR_SUCURSAL), Value(GL_Cla_CAR_COMPROBA), Value(s_.GLO_CodigoUEN)});
}

// The adjustment's one instalment, and its freight rows where the installation keeps them.
void IEMFRMAjustesIva::BorrarCtaCte() {
    const auto campo = [this](const char* c) { return data::CampoSiHay(&PR_Mae_ComprobTerceros, c); };
    const auto entero = [](const std::string& t) {
        return os::Trim(t).empty() ? Value() : Value(static_cast<std::int32_t>(std::atol(t.c_str())));
    };
    std::vector<Value> clave{
        campo("TCE_TIPOENTIDAD"),  entero(FintUenCuenta.value()), entero(FintCodigoCuenta.value()),
        campo("TCE_CODIGOCTACTE"), campo("TCE_TIPOCONCTACTE"),    campo("TCE_CONCEPTOCTACTE"),
        campo("TCE_LETRA"),        campo("TCE_PUNTOVENTA"),       campo("TCE_COMPROBANTE"),
        campo("TCE_FECHAEMISION")};
    std::vector<Value> cuota = clave;
    cuota.insert(cuota.end(), {Value(std::int16_t{1}), Value(s_.GLO_CodigoUEN)});
    ejecutar(s_, "Baja_Iectasctes", cuota);
    if (os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 20)) != "1") return;
    clave.push_back(Value(s_.GLO_CodigoUEN));
    ejecutar(s_, "Baja_IectasctesFL_Tot", clave);
}

void IEMFRMAjustesIva::ActualizarTalonario() {
    ejecutar(s_, "Modi_ietcomprobsuc",
             {Value(TipoConcepto), Value(FintSucursal.value()), Value(FechaControl(FmskFechaEmision))});
}

void IEMFRMAjustesIva::Auditoria(const std::string& operacion) {
    const db::Value codigo = data::CampoSiHay(&RsCodComprobante, "TCC_CODIGO");
    std::string informacion = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO")));
    if (!codigo.isNull()) informacion += "." + os::Trim(codigo.toText());
    informacion += "-C:" + std::to_string(GL_Cla_CAR_COMPROBA) + "-N:" + FtxtLetra.text() + " " +
                   FintSucursal.value() + " " + FintComprobante.value();
    ejecutar(s_, "Nove_Auditoria",
             {Value("A"), Value(operacion), Value(GI_Cla_CAR_SUCURSAL), Value(s_.GLO_Usuario),
              Value(informacion), Value("Ajuste de Iva"), Value("Caja y Contabilidad")});
}

}  // namespace accounts
