// The receipt's header checks: one field by its number, in a fixed order, the first failing check
// shown under the error state with the focus left on the control; the checks before a save (the
// totals, the per-currency summary and the current-account lines) and before a deletion (a
// payment-order request holding the receipt); the leave handlers that only check. A check that meets
// an unexpected error (a read that cannot run) refuses the field.
#include "business/Cuit.h"
#include "documents/TotalesDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/ClaveComprobanteCtaCte.h"
#include "treasury/CodigosComprobante.h"
#include "treasury/CuotasCtaCte.h"
#include "treasury/DifCotizacion.h"
#include "treasury/Fechas.h"
#include "treasury/Lectura.h"
#include "treasury/Monedas.h"
#include "treasury/Operadores.h"
#include "treasury/Parametros.h"
#include "treasury/PedidosOrdenPago.h"
#include "treasury/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <cstdlib>
#include <optional>

namespace treasury::receipt {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTituloAcento = "Mensaje de Validación";
constexpr const char* kAccesoDenegado = "Acceso Denegado por Módulo de Seguridad";
// A combo refused by forms::ValidarCombo, which has said so already.
const std::string kComboRechazado = std::string(1, '\x01');

using documents::MontoCaja;
using documents::NumeroTexto;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
bool vacio(const ui::Edit& e) {
    return recortado(e.unFmtText()).empty();
}
std::string obligatorio(const std::string& etiqueta) {
    return kCrLf + forms::MensajeDatoObligatorio(os::upperCase(etiqueta));
}
std::string invalido(const std::string& etiqueta) {
    return std::string(kCrLf) + "El dato " + os::upperCase(etiqueta) + " es Inválido.";
}
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}
}  // namespace

// An amount times a rate, to four decimals.
db::Currency ProductoCambio(db::Currency monto, db::Currency cambio) {
    return db::multiplyHalfEven(monto, cambio);
}

namespace {

// A cell as an amount; 0 when empty or not a number.
db::Currency montoCelda(const ui::Grid& g, int fila, int columna) {
    return db::Currency::parse(g.value(fila, columna)).value_or(db::Currency{});
}
// A "yyyymmdd" month of a date held as "dd/mm/yyyy" or "yyyymmdd"; nullopt when it is no date or the
// empty date 19000101.
std::optional<std::string> mesFecha(const std::string& valor) {
    const std::string t = recortado(valor);
    std::string ymd;
    if (t.size() == 8 && t.find_first_not_of("0123456789") == std::string::npos) {
        ymd = t;
    } else if (t.size() == 10 && t[2] == '/' && t[5] == '/') {
        ymd = t.substr(6, 4) + t.substr(3, 2) + t.substr(0, 2);
    } else {
        return std::nullopt;
    }
    if (ymd == "19000101" || !forms::ValidarFecha("AAAAMMDD", ymd)) return std::nullopt;
    return ymd.substr(0, 6);
}
// The data rows of a grid: up to the last with data, less that one when it is empty.
int filasDatos(ui::Form& f, ui::Grid& g, forms::DefinicionTabla& t) {
    int n = g.dataRowCnt();
    if (n > 0 && forms::EsFilaVacia(f, g, t, n)) --n;
    return n;
}

}  // namespace

long IEMFRMRecibos::CobranzaElegida() const {
    return McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
}

const forms::ListaSolapas& IEMFRMRecibos::Solapas() const {
    const forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
    return r ? r->Solapas : forms::SolapasVacias;
}

bool IEMFRMRecibos::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    std::string titulo = forms::kTituloValidacion;
    std::string falla;
    // The checks of the field in order; the first that fails gives its message.
    const bool corrio = forms::ConManejoError(host(), false, [&] {
        const long cobranza = CobranzaElegida();
        const std::string operacion = ObtenerLetraAccion(Action);
        const auto restriccion = [&](const char* tipo, const ui::IntegerBox& uen,
                                     const ui::IntegerBox& codigo) {
            return permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, tipo,
                                                         recortado(uen.value()), recortado(codigo.value()),
                                                         "", "", operacion);
        };
        const auto fisicaAjena = [&] {
            const db::Value fisica = data::CampoSiHay(&PR_Caja, "CAJ_SUCURSALFISICA");
            return !fisica.isNull() && fisica.toInt32Or(-1) != s_.GLO_CodigoUEN;
        };
        const auto combo = [&](ui::ComboBox& c) {
            if (!forms::ValidarCombo(*this, c, etiqueta)) return kComboRechazado;
            return c.listIndex() < 0 ? obligatorio(etiqueta) : std::string();
        };
        switch (campo) {
            case 8:
                if (vacio(FintCaja)) return falla = obligatorio(etiqueta), true;
                if (!restriccion("7", FintUenRecibo, FintCaja)) return falla = kAccesoDenegado, true;
                LlenarCampo(9);
                if (!data::TieneFila(&PR_Caja)) return falla = "Caja Inexistente", true;
                if (!EsCajaHabilitadaOperador(s_, SucursalRecibo, GrupoOperador, CodigoOperador,
                                              NumeroTexto(FintCaja.value())))
                    return falla = "Caja no habilitada para Operador", true;
                if (fisicaAjena()) falla = "Caja no habilitada para UEN Física Local";
                return true;
            case 11: {
                if (!forms::ValidarCombo(*this, McboCobranzaa, etiqueta))
                    return falla = kComboRechazado, true;
                if (McboCobranzaa.listIndex() < 0) return falla = obligatorio(etiqueta), true;
                if (ParametroIE(s_, "PAR_FIRMAOPERADOR").toInt32Or(0) == 1 && data::TieneFila(&PR_Operador))
                    for (const char* c : {"OPE_FIRMANOMBRE", "OPE_FIRMAIDENTIFICACION", "OPE_FIRMACARGO"})
                        if (recortado(texto(data::CampoSiHay(&PR_Operador, c))).empty())
                            return falla = "Operador sin firma completa", true;
                return true;
            }
            case 12: {
                const std::string t = recortado(FmskFechaIngreso.unFmtText());
                if (t.empty()) return falla = obligatorio(etiqueta), true;
                if (!forms::ValidarFecha("DDMMAAAA", t)) return falla = "Fecha Invalida", true;
                const db::DateTime fecha =
                    db::DateTime::date(std::atoi(t.substr(4, 4).c_str()), std::atoi(t.substr(2, 2).c_str()),
                                       std::atoi(t.substr(0, 2).c_str()));
                if (!VerificarFechaIngreso(s_, fecha)) return falla = "Fecha Invalida", true;
                if ((cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal) &&
                    EsPeriodoCerradoCtaCte(s_, conexionLectura(s_), fecha))
                    falla = "Vencimiento corresponde a período cerrado de Cuenta Corriente";
                return true;
            }
            case 13:
                if (vacio(FintUenCuenta)) return falla = obligatorio(etiqueta), true;
                if (conexionLectura(s_)
                        .query("SELECT UEN_CODIGO FROM UEN WHERE UEN_CODIGO = ?",
                               {db::Value(static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value())))})
                        .eof())
                    falla = "Uen Inexistente";
                return true;
            case 14:
                if (vacio(FintCodigoCuenta)) return falla = obligatorio(etiqueta), true;
                if (!restriccion("1", FintUenCuenta, FintCodigoCuenta)) return falla = kAccesoDenegado, true;
                LlenarCampo(15);
                if (!data::TieneFila(&PR_Cuenta)) falla = "Cuenta Inexistente";
                return true;
            case 16:
                if (cobranza == cobranza::Varios && FtxtNombreCuenta.text().empty())
                    falla = obligatorio(etiqueta);
                return true;
            case 19:
                PR_CodigoPostal.reset();
                if (FtxtCodigoPostal.text().empty()) return CodigoPostal = 0, true;
                LlenarCampo(18);
                if (!data::TieneFila(&PR_CodigoPostal)) falla = "Codigo Postal Inexistente";
                return true;
            case 22:
                if (!forms::ValidarCombo(*this, McboIva, etiqueta)) return falla = kComboRechazado, true;
                if (cobranza == cobranza::Varios && McboIva.listIndex() < 0) falla = obligatorio(etiqueta);
                return true;
            case 23: {
                const std::string cuit = recortado(FmskCuit.unFmtText());
                if (!cuit.empty() && (cuit.size() != 11 || !business::ValidarCuit(cuit)))
                    falla = "Codigo Cuit Inválido";
                return true;
            }
            case 24:
                falla = combo(McboAgrupacion);
                return true;
            case 25: {
                const std::string concepto = recortado(FmskConcepto.unFmtText());
                if (concepto.empty()) return falla = obligatorio(etiqueta), true;
                // Read apart: the accepted concept's row stays until another is accepted.
                data::Recordset codigo;
                AbrirCodComprobante(s_, recortado(concepto.substr(0, 2)),
                                    recortado(concepto.size() > 2 ? concepto.substr(2) : ""), codigo);
                if (!data::TieneFila(&codigo)) return falla = "Concepto de Ingreso Inexistente", true;
                const db::Value entidad = data::CampoSiHay(&codigo, "TCC_TIPOENTIDAD"),
                                clase = data::CampoSiHay(&codigo, "TCC_CLASEMOV");
                if (entidad.isNull() ||
                    entidad.toInt32Or(-1) != ParametroIE(s_, "PAR_ENT_CONINGEGR").toInt32Or(-2) ||
                    clase.isNull() || clase.toInt32Or(0) != 5)
                    return falla = "Concepto de Ingreso Inexistente", true;
                if (conexionLectura(s_)
                        .query(
                            "SELECT CCO_TIPO FROM IETCOMPROBTCODIGOSUC WHERE CCO_TIPO = ? AND CCO_CODIGO = ? "
                            "AND CCO_SUCURSAL = ?",
                            {data::CampoSiHay(&codigo, "TCC_TIPO"), data::CampoSiHay(&codigo, "TCC_CODIGO"),
                             db::Value(static_cast<std::int16_t>(NumeroTexto(FintUenRecibo.value())))})
                        .eof())
                    falla = "Código de Comprobante no Permitido";
                return true;
            }
            case 28: {
                if (vacio(FintMoneda)) return falla = obligatorio(etiqueta), true;
                LlenarCampo(29);
                if (!data::TieneFila(&PR_Moneda)) return falla = "Moneda Inexistente", true;
                if (data::CampoSiHay(&PR_Moneda, "MON_TIPOUSO").toInt32Or(0) > 1)
                    return falla = "Moneda no Permitida", true;
                const db::Value propia = data::CampoSiHay(&PR_CodComprobante, "TCC_MONEDA");
                if (!propia.isNull() && propia.toInt32Or(0) > 0 &&
                    propia.toInt32Or(0) != NumeroTexto(FintMoneda.value()))
                    falla = "Moneda no Permitida";
                return true;
            }
            case 31:
                if (MontoCaja(FdblCambio) <= db::Currency{}) falla = obligatorio(etiqueta);
                return true;
            case 32:
                if (FtxtReferencia.text().empty()) falla = obligatorio(etiqueta);
                return true;
            case 33: {
                const auto pv = static_cast<std::int16_t>(NumeroTexto(FintPuntoVentaReciboManual.value()));
                if (pv != 0 && !ExisteNumeracionComprobante(s_, "RM", pv))
                    falla = "Punto de Venta de Recibo manual Inexistente";
                return true;
            }
            case 34: {
                const auto pv = static_cast<std::int16_t>(NumeroTexto(FintPuntoVentaReciboManual.value()));
                const std::int32_t numero = NumeroTexto(FintNumeroReciboManual.value());
                if ((pv != 0 || numero != 0) && ExisteReciboManual(s_, pv, numero))
                    falla = "Número de Recibo manual ya registrado";
                return true;
            }
            case 37: {
                const db::Currency anticipo = MontoCaja(FdblPagoAnticipado);
                if (anticipo < db::Currency{}) return falla = "Importe no puede ser Negativo", true;
                if (anticipo > db::Currency{} &&
                    !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), control.name(), 0))
                    falla = kAccesoDenegado;
                return true;
            }
            case 48:
                if (MontoCaja(FdblValoresTotal) <= db::Currency{})
                    falla = "El Total de Valores debe ser mayor a cero";
                return true;
            case 72:
                falla = ValidarTotales(titulo);
                return true;
            case 73: {
                falla = combo(McboImprime);
                const long codigo =
                    McboImprime.listIndex() < 0 ? 0 : McboImprime.itemData(McboImprime.listIndex());
                if (falla.empty() && Action == 1 && (codigo < 1 || codigo > 9 || codigo == 6))
                    falla = invalido(etiqueta);
                return true;
            }
            case 74:
                titulo = kTituloAcento;
                falla = ValidarPedidosPago();
                return true;
            default:
                return true;
        }
    });
    if (!corrio) return false;
    if (falla.empty()) return true;
    if (falla == kComboRechazado) return false;
    ScmdGrabar.setCaption(StabSolapas.tab() + 1 == solapa::Totales ? "Grabar" : "Aceptar");
    if (titulo == forms::kTituloValidacion)
        forms::MostrarErrorValidacion(*this, control, falla, &StabSolapas, Solapas());
    else
        forms::MostrarErrorValidacion(*this, control, falla, titulo);
    return false;
}

// Field 72: a withholding computation that ran through, the rows the save reads, the net total, the
// current-account applications and imputations, and the month of the bank lines' and deposits' dates.
std::string IEMFRMRecibos::ValidarTotales(std::string& titulo) {
    // A withholding computation that failed left rows that cannot be trusted.
    if (Action == 1 && RetencionesFallidas) return documents::kRetencionesNoCalculadas;
    if (!data::TieneFila(&PR_Caja)) return "Caja Inexistente";
    const db::Value fisica = data::CampoSiHay(&PR_Caja, "CAJ_SUCURSALFISICA");
    if (!fisica.isNull() && fisica.toInt32Or(-1) != s_.GLO_CodigoUEN)
        return "Caja no habilitada para UEN Física Local";
    if (!data::TieneFila(&PR_Operador)) return "Operador Inexistente";
    if (!data::TieneFila(&PR_DocContable)) return "Documento Contable Inexistente";
    if (!data::TieneFila(&PR_TipoComprobante)) return "Tipo de Comprobante Inexistente";
    if (!data::TieneFila(&PR_CodComprobante)) return "Codigo de Comprobante Inexistente";
    if (MontoCaja(FdblTotalesGenNeto) != db::Currency{}) return "El Total Neto debe ser cero";
    const auto uen = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
    const std::int32_t cuenta = NumeroTexto(FintCodigoCuenta.value());
    if (uen > 0 && cuenta > 0) {
        if (!ValidarAplicacionesMoneda())
            return std::string("Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.") + kCrLf +
                   "Debe cargar un Pago por un lado y un Recibo por otro.";
        std::string detalle;
        switch (ValidarImputacionesCtaCte(uen, cuenta, true, detalle)) {
            case 0:
                break;
            case 2:
                return "El Pago no debe ser mayor a la deuda";
            case 4:
                titulo = kTituloAcento;
                return std::string("No se permite imputar cuotas de otra UEN") + kCrLf + kCrLf + detalle;
            default:
                return "Imputaciones a Múltiples Orvanel";
        }
    }
    const std::string ingreso = recortado(FmskFechaIngreso.unFmtText());
    const std::string mesIngreso = ingreso.size() == 8 ? ingreso.substr(4, 4) + ingreso.substr(2, 2) : "";
    for (int fila = 1; fila <= SsprDCContabilidad.maxRows(); ++fila) {
        if (SsprDCContabilidad.value(fila, 10) != "B") continue;
        const std::optional<std::string> mes = mesFecha(SsprDCContabilidad.value(fila, 15));
        if (mes && *mes != mesIngreso) return "La Fecha de Emisión de un D/C Contable afecta otro mes";
    }
    for (int fila = 1; fila <= SsprValores.maxRows(); ++fila) {
        const std::int32_t clase = NumeroTexto(SsprValores.value(fila, 1));
        const std::string origen = recortado(SsprValores.value(fila, 13));
        if ((clase != 3 && clase != 9) || !(origen.empty() || origen == "0")) continue;
        const std::optional<std::string> mes = mesFecha(SsprValores.value(fila, 10));
        if (mes && *mes != mesIngreso) return "La Fecha de Emisión de un Valor de Ingreso afecta otro mes";
    }
    if (uen < 1 || cuenta < 1) return "";
    const db::Currency debe = MontoCaja(FdblCtaCteDebe), haber = MontoCaja(FdblCtaCteHaber);
    if ((debe > db::Currency{} || haber > db::Currency{}) && debe >= haber)
        return "Neto imputado de Cuenta Corriente a Pagar";
    return "";
}

// Field 74: the receipt itself, then each D/C line, looked for among the live payment-order requests;
// then the later rate differences its instalments carry.
std::string IEMFRMRecibos::ValidarPedidosPago() {
    const auto pv = static_cast<std::int16_t>(NumeroTexto(FintUenRecibo.value()));
    const std::string ingreso = recortado(FmskFechaIngreso.unFmtText());
    const std::string fecha =
        ingreso.size() == 8 ? ingreso.substr(0, 2) + "/" + ingreso.substr(2, 2) + "/" + ingreso.substr(4, 4)
                            : "";
    const auto buscar = [&](const ClaveComprobanteCtaCte& k, std::int16_t cuota) -> std::string {
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (!BuscarPopMovimiento(s_, k, cuota, uenPop, numeroPop, caratulaPop)) return "";
        return std::string("Movimiento Existente en Pop") + kCrLf + "Tipo=" + k.TipoConcepto + kCrLf +
               "Código=" + k.Concepto + kCrLf + "Letra=" + k.Letra + kCrLf +
               "Punto Venta=" + std::to_string(k.PuntoVenta) + kCrLf + "Número=" + std::to_string(k.Numero) +
               kCrLf + "Fecha=" + k.Fecha + kCrLf + "Cuota=" + std::to_string(cuota) + kCrLf +
               "Uen Pop =" + std::to_string(uenPop) + kCrLf + "Numero POP =" + std::to_string(numeroPop) +
               kCrLf + "Caratula POP =" + std::to_string(caratulaPop);
    };
    ClaveComprobanteCtaCte propio;
    propio.TipoEntidad = 1;
    propio.UenCuenta = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
    propio.CodigoCuenta = NumeroTexto(FintCodigoCuenta.value());
    const std::string tipo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO")),
                      codigo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    propio.TipoConcepto = tipo.empty() ? "RC" : tipo;
    propio.Concepto = codigo.empty() ? "CL" : codigo;
    propio.Letra = "R";
    propio.PuntoVenta = pv;
    propio.Numero = NumeroTexto(FintRecibo.value());
    propio.Fecha = fecha;
    if (std::string m = buscar(propio, 0); !m.empty()) return m;
    ui::Grid& g = SsprDCCtaCte;
    const int filas = filasDatos(*this, g, Tabla(solapa::DCCtaCte));
    const auto partes = [](const std::string& t, std::string& primera, std::string& resto) {
        primera = recortado(t.substr(0, std::min<std::size_t>(2, t.size())));
        resto = recortado(t.size() > 2 ? t.substr(2) : "");
    };
    for (int fila = 1; fila <= filas; ++fila) {
        ClaveComprobanteCtaCte k;
        const std::string entidad = recortado(g.value(fila, 12));
        k.TipoEntidad = static_cast<std::int16_t>(
            entidad.empty() ? 1 : (NumeroTexto(entidad) ? NumeroTexto(entidad) : 1));
        std::string uen, cuenta;
        partes(g.value(fila, 2), uen, cuenta);
        k.UenCuenta = static_cast<std::int16_t>(NumeroTexto(uen));
        k.CodigoCuenta = NumeroTexto(cuenta);
        partes(g.value(fila, 6), k.TipoConcepto, k.Concepto);
        k.Letra = g.value(fila, coldcctacte::DH) == "D" ? "D" : "H";
        k.PuntoVenta = pv;
        k.Numero = NumeroTexto(g.value(fila, 1));
        k.Fecha = fecha;
        if (std::string m = buscar(k, 1); !m.empty()) return m;
    }
    if (ExisteDifCotizacionPosterior(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA))
        return "La carátula imputa cuotas con diferencias de cotización posteriores";
    return "";
}

bool IEMFRMRecibos::ValidarAplicacionesMoneda() {
    try {
        vaciarAcumuladosMoneda(s_);
        ui::Grid& g = SsprCtaCte;
        const std::int16_t pesos =
            static_cast<std::int16_t>(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
        const bool importes = ParametroIE(s_, "PAR_CTB_CONTDCCTASCTES").toInt32Or(0) < 3;
        const std::string afectacion = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_AFECTACION"));
        const int filas = filasDatos(*this, g, Tabla(solapa::CtaCte));
        for (int fila = 1; fila <= filas; ++fila) {
            const std::string mo = recortado(g.value(fila, colctacte::Moneda));
            const auto moneda =
                static_cast<std::int16_t>(!mo.empty() && db::Currency::parse(mo) ? NumeroTexto(mo) : pesos);
            db::Currency cambio = montoCelda(g, fila, colctacte::Cambio);
            if (cambio <= db::Currency{}) cambio = db::Currency::fromUnits(db::Currency::kScale);
            db::Currency local, enMoneda;
            if (importes) {
                local = montoCelda(g, fila, colctacte::Pago);
                enMoneda = db::roundHalfEven(db::divideHalfEven(local, cambio), 2);
            }
            AcumularAplicacionMoneda(s_, moneda, enMoneda, local, afectacion.empty() ? "H" : afectacion,
                                     g.value(fila, colctacte::DH));
        }
        const db::Currency cero{}, centavo = db::Currency::fromUnits(100);
        const db::Currency anticipo = MontoCaja(FdblPagoAnticipado);
        const auto abs = [](db::Currency c) { return c < db::Currency{} ? db::Currency{} - c : c; };
        for (const data::AcumuladoMonedaDifCambio& a : s_.GLO_AcumuladosMoneda) {
            if (a.TotalLocal < cero && a.TotalMoneda > cero) return false;
            if (a.TotalLocal > cero && a.TotalMoneda < cero) return false;
            if (a.TotalLocal == cero && abs(a.TotalMoneda) > centavo) return false;
            if (a.TotalLocal != cero && a.TotalMoneda == cero) return false;
            if (a.CambioPromedio == cero && (a.TotalLocal != cero || abs(a.TotalMoneda) > centavo))
                return false;
            if (anticipo > cero && a.TotalMoneda < cero) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int IEMFRMRecibos::ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica,
                                             std::string& texto) {
    texto.clear();
    try {
        ui::Grid& g = SsprCtaCte;
        forms::DefinicionTabla& t = Tabla(solapa::CtaCte);
        const std::int32_t pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
        const int filas = filasDatos(*this, g, t);
        std::int16_t uenReferencia = 0;
        std::int32_t cuentaReferencia = 0;
        for (int fila = 1; fila <= filas; ++fila) {
            const auto uenFila = static_cast<std::int16_t>(NumeroTexto(g.value(fila, 2)));
            const std::int32_t cuentaFila = NumeroTexto(g.value(fila, 3));
            if (uenReferencia == 0 && cuentaReferencia == 0) {
                uenReferencia = uenFila;
                cuentaReferencia = cuentaFila;
            }
            const std::string mo = recortado(g.value(fila, colctacte::Moneda));
            const std::int32_t moneda = !mo.empty() && db::Currency::parse(mo) ? NumeroTexto(mo) : pesos;
            if (moneda != pesos) {
                db::Currency cambio = montoCelda(g, fila, colctacte::Cambio);
                if (cambio <= db::Currency{}) cambio = db::Currency::fromUnits(db::Currency::kScale);
                const db::Currency deuda = montoCelda(g, fila, 20);
                std::string deudaLocal = ProductoCambio(deuda, cambio).toString();
                forms::AsignarCelda(*this, g, t, fila, 24, false, "", deudaLocal);
            }
            if (unica) {
                if (uen > 0 && cuenta > 0 && (uenFila != uen || cuentaFila != cuenta)) return 1;
                if (uenFila != uenReferencia || cuentaFila != cuentaReferencia) return 1;
            }
            if (montoCelda(g, fila, 24) < montoCelda(g, fila, colctacte::Pago)) return 2;
            const auto uenContable = static_cast<std::int16_t>(NumeroTexto(g.value(fila, 27)));
            if (uenContable > 0 && uenContable != s_.GLO_UenProceso &&
                recortado(permisos::ObtenerParametroComportamiento(s_, uenContable, 69)) == "1") {
                texto = "Uen:" + std::to_string(uenContable) + "-" + g.value(fila, 14);
                return 4;
            }
        }
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// ---- the leave handlers that only check

void IEMFRMRecibos::FmskCuit_LostFocus() {
    ValidarAlSalir(FmskCuit, 23, "Cuit");
}
void IEMFRMRecibos::McboIva_LostFocus() {
    ValidarAlSalir(McboIva, 22, "Codigo Iva");
}
void IEMFRMRecibos::FtxtNombreCuenta_LostFocus() {
    ValidarAlSalir(FtxtNombreCuenta, 16, "Beneficiario");
}
void IEMFRMRecibos::FintPuntoVentaReciboManual_LostFocus() {
    ValidarAlSalir(FintPuntoVentaReciboManual, 33, "Punto Venta Recibo Manual");
}
void IEMFRMRecibos::McboAgrupacion_LostFocus() {
    ValidarAlSalir(McboAgrupacion, 24, "Agrupacion");
}
void IEMFRMRecibos::FintNumeroReciboManual_LostFocus() {
    ValidarAlSalir(FintNumeroReciboManual, 34, "Número Recibo Manual");
}
void IEMFRMRecibos::FtxtReferencia_LostFocus() {
    if (ValidarAlSalir(FtxtReferencia, 32, "Referencia"))
        forms::MostrarSolapaControlActivo(*this, StabSolapas, Solapas());
}
void IEMFRMRecibos::McboImprime_LostFocus() {
    if (ValidarAlSalir(McboImprime, 73, "Imprime"))
        forms::MostrarSolapaControlActivo(*this, StabSolapas, Solapas());
}
void IEMFRMRecibos::FdblPagoAnticipado_LostFocus() {
    if (ValidarAlSalir(FdblPagoAnticipado, 37, "Cobro a Saldo")) AnticipoMoneda(false);
}

bool IEMFRMRecibos::ValidarAlSalir(ui::Control& control, int campo, const char* etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, control, {&ScmdSalir})) return false;
        return ValidarCampo(campo, control, etiqueta);
    });
}

void IEMFRMRecibos::AnticipoMoneda(bool soloPositivo) {
    const db::Currency anticipo = MontoCaja(FdblPagoAnticipado), cambio = MontoCaja(FdblCambio);
    if (soloPositivo && anticipo <= db::Currency{}) return;
    FdblAnticipoMoneda.setValue(
        (cambio > db::Currency{} ? db::roundHalfEven(db::divideHalfEven(anticipo, cambio), 2) : anticipo)
            .toString());
}

}  // namespace treasury::receipt
