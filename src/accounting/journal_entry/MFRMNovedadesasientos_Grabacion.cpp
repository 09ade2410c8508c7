// "Aceptar": the save of the entry by mode, in one transaction on Graba_conexion with its audit row
// and the own-farm steps. A save that fails or rolls back leaves the form open as the user left it,
// lock held, so that it can be corrected and accepted again.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <cstdio>

namespace accounting {

namespace {
constexpr const char* kNumerador = "NUMERADOR_ASIENTOS";
// A call that gave no return value at all.
constexpr std::int32_t kSinRetorno = 99999;

std::int32_t entero(const std::string& texto) {
    const db::Value v(texto);
    return texto.empty() || !v.isNumeric() ? 0 : v.toInt32();
}

std::string claveNumerador(std::int16_t sucursal) {
    char clave[8];
    std::snprintf(clave, sizeof clave, "%05d", static_cast<int>(sucursal));
    return clave + std::string(kNumerador);
}
}  // namespace

void MFRMNovedadesasientos::ScmdAceptar_Click() {
    try {
        switch (Action) {
            case 1:
            case 2:
                if (!ValidarForm()) return;
                break;
            case 3:
                if (!ValidarCampo(17, nullptr, "Ultimo Cierre")) return;
                break;
            case 7:
                break;
            default:
                return;
        }
        const ResultadoGrabacion r = GrabarForm();
        if (r == ResultadoGrabacion::Fallida) return;  // the form keeps what was typed, and its lock
        // A closing entry of the company's branch changes the fiscal-year parameters.
        if (r == ResultadoGrabacion::Grabada && (Action == 1 || Action == 3 || Action == 7) &&
            FtxtDocumcontab.text() == "ASCIM" && Uen() == SucursalEmpresa())
            treasury::IECargarParametros(s_);
        Cerrar();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdAceptarClick - ");
    }
}

MFRMNovedadesasientos::ResultadoGrabacion MFRMNovedadesasientos::GrabarForm() {
    const std::string uen = std::to_string(GS_Cla_ASE_SUCURSAL);
    const std::string asiento = "\r\nUEN= " + uen + "\r\nASIENTO= " + GS_Cla_ASE_NUMEROASIENTOINT;
    if (Action == 3 && host().msgBox("Está a punto de Eliminar el siguiente Asiento." + asiento,
                                     ui::msg::OKCancel, "Eliminar Asientos") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelada;
    if (Action == 7) {
        if (!RenglonDistribucionEP.empty()) {
            host().msgBox("No se permite Rehabilitar un Asiento con Explotaciones Propias" + asiento,
                          ui::msg::OKCancel, "Rehabilitar Asientos");
            return ResultadoGrabacion::Cancelada;
        }
        if (host().msgBox("Está a punto de Rehabilitar el siguiente Asiento" + asiento, ui::msg::OKCancel,
                          "Rehabilitar Asientos") != ui::MsgResult::OK)
            return ResultadoGrabacion::Cancelada;
    }
    // A date that cannot be read is refused before anything is written (never the session's in its place).
    if (!FechaTipeada()) {
        RechazarCampo(FmskFechaAsi, "Fecha Invalida");
        return ResultadoGrabacion::Fallida;
    }
    // What add mode shows before the save, given back when it does not commit.
    const std::string nroInt = FintNroAsientoInt.value(), nroExt = FintNroAsientoExt.value();
    const std::int16_t claSucursal = GS_Cla_ASE_SUCURSAL;
    const std::string claNumero = GS_Cla_ASE_NUMEROASIENTOINT;
    // What a save that wrote nothing answers.
    ResultadoGrabacion sinGrabar = ResultadoGrabacion::Fallida;
    try {
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        const auto pasos = [&] {
            switch (Action) {
                case 1: {
                    const std::int16_t sucursal = Uen();
                    std::int32_t numero = 0;
                    if (motor.GeneraAsientosSucursal(sucursal)) {
                        numero = data::IEObtenerNumerador(
                            s_, *s_.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM",
                            claveNumerador(sucursal),
                            {{"SUN_CODIGO", db::Value(sucursal)}, {"SUN_NUMERADOR", db::Value(kNumerador)}},
                            "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
                        // No number, nothing written: the numerator said why.
                        if (numero <= 0) return false;
                    }
                    FintNroAsientoInt.setValue(std::to_string(numero));
                    FintNroAsientoExt.setValue("0");
                    GS_Cla_ASE_SUCURSAL = sucursal;
                    GS_Cla_ASE_NUMEROASIENTOINT = std::to_string(numero);
                    GrabarMaestro();
                    ArmarRenglonesAsiento();
                    motor.GenerarAsiento(cabecera_, renglones_);
                    Auditoria("A");
                    GrabarDistribucion();
                    break;
                }
                case 2: {
                    if (distribucionIncompleta_)
                        throw config::ErrorEjecucion(
                            kSinRetorno,
                            "La distribución de Explotaciones Propias del asiento no pudo leerse");
                    business::CabeceraAsiento anterior;
                    std::vector<business::RenglonAsiento> lineasAnteriores;
                    std::uint8_t subdiario = 0;
                    motor.LeerAsiento(GS_Cla_ASE_SUCURSAL, entero(GS_Cla_ASE_NUMEROASIENTOINT), anterior,
                                      lineasAnteriores, subdiario);
                    motor.BajaFisicaAsiento(anterior, lineasAnteriores, subdiario);
                    GrabarMaestro();
                    ArmarRenglonesAsiento();
                    motor.GenerarAsiento(cabecera_, renglones_);
                    Auditoria("M");
                    BorrarEP();
                    GrabarDistribucion();
                    break;
                }
                case 3:
                    motor.BajaLogicaAsiento(Uen(), entero(FintNroAsientoInt.value()));
                    Auditoria("B");
                    BorrarEP();
                    break;
                case 7:
                    RehabilitarMaestro();
                    motor.RehabilitarAsiento(cabecera_.ASE_SUCURSAL, cabecera_.ASE_NUMEROASIENTOINT);
                    Auditoria("R");
                    break;
                default:
                    sinGrabar = ResultadoGrabacion::Cancelada;
                    return false;
            }
            return true;
        };
        const data::FinGrabacion fin = data::GrabarEnTransaccionPropia(s_, pasos);
        if (fin == data::FinGrabacion::Rechazada)
            throw config::ErrorEjecucion(kSinRetorno, "No se pudo confirmar la grabación del asiento");
        return fin == data::FinGrabacion::Confirmada ? ResultadoGrabacion::Grabada : sinGrabar;
    } catch (const std::exception& e) {
        // The save has rolled back; the form shows what it showed before.
        if (Action == 1) {
            FintNroAsientoInt.setValue(nroInt);
            FintNroAsientoExt.setValue(nroExt);
            GS_Cla_ASE_SUCURSAL = claSucursal;
            GS_Cla_ASE_NUMEROASIENTOINT = claNumero;
        }
        forms::MostrarError(host(), e, "MFRMNovedadesasientosGrabarForm - ");
        return ResultadoGrabacion::Fallida;
    }
}

void MFRMNovedadesasientos::GrabarMaestro() {
    try {
        cabecera_ = business::CabeceraAsiento{};
        cabecera_.ASE_NUMEROASIENTOINT = entero(FintNroAsientoInt.value());
        cabecera_.ASE_FECHA = FechaAsiento().dateOnly();
        cabecera_.ASE_NUMEROASIENTOEXT = 0;
        cabecera_.ASE_SUCURSAL = Uen();
        cabecera_.ASE_TIPOENTIDAD = treasury::ParametroIE(s_, "PAR_ENT_CONTABILIDAD").toInt16();
        cabecera_.ASE_DOCCONTABLE = FtxtDocumcontab.text();
        cabecera_.ASE_REFERENCIA = FtxtReferencia.text();
        cabecera_.ASE_IMPORTE = db::Currency::parse(FdblDCContabilidadDebe.value()).value_or(db::Currency{});
        cabecera_.ASE_TIPOASIENTO = 0;
        cabecera_.ASE_FECHACARGA = s_.GLO_FechaResto;
        cabecera_.ASE_CLASEMOV = 0;
    } catch (const std::exception& e) {
        // A half-filled header is never written: the save stops here.
        forms::MostrarError(host(), e, "MFRMNovedadesasientosGrabarMaestro - ");
        throw;
    }
}

void MFRMNovedadesasientos::RehabilitarMaestro() {
    try {
        cabecera_ = business::CabeceraAsiento{};
        cabecera_.ASE_NUMEROASIENTOINT = entero(FintNroAsientoInt.value());
        cabecera_.ASE_FECHA = FechaAsiento().dateOnly();
        cabecera_.ASE_NUMEROASIENTOEXT = 0;
        cabecera_.ASE_SUCURSAL = Uen();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMNovedadesasientosRehabilitarMaestro - ");
        throw;
    }
}

int MFRMNovedadesasientos::FilasAsiento() {
    if (!SsprDCContabilidad.enabled()) return 0;
    int filas = SsprDCContabilidad.dataRowCnt();
    if (filas > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), filas)) --filas;
    return filas;
}

void MFRMNovedadesasientos::ArmarRenglonesAsiento() {
    renglones_.clear();
    const db::DateTime vacia = db::DateTime::parse(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
                                   .value_or(db::DateTime::date(1900, 1, 1));
    const int filas = FilasAsiento();
    const int modo = ModoMoneda();
    const db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    const db::DateTime fecha = FechaAsiento();
    for (int fila = 1; fila <= filas; ++fila) {
        business::RenglonAsiento r;
        r.ASD_COLUMNA = Celda(fila, col::DH);
        if (r.ASD_COLUMNA.empty()) r.ASD_COLUMNA = "D";
        r.ASD_CLAVELOGICAMODELO = r.ASD_COLUMNA == "D" ? "DEBE" : "HABER";
        const std::string concepto = Celda(fila, col::Concepto);
        if (!concepto.empty()) {
            r.GrupoContable = static_cast<std::int16_t>(entero(concepto.substr(0, 2)));
            r.ConceptoContable = concepto.size() > 2 ? entero(concepto.substr(2)) : 0;
        }
        r.ASD_CUENTAFISICA = CuentaInterna(Celda(fila, col::Cuenta));
        r.ASD_TOTAL = ImporteCelda(fila, col::Monto);
        documents::AsignarMonedaRenglon(s_, modo, ImporteCelda(fila, col::MontoUss), cambio, fecha, r);
        r.ASD_SUCURSAL = Uen();
        r.ASD_BAN_FECHAMOVIMIENTO = vacia;
        r.ASD_BAN_FECHAVENCIMIENTO = vacia;
        renglones_.push_back(std::move(r));
    }
}

void MFRMNovedadesasientos::Auditoria(const std::string& operacion) {
    documents::AuditoriaAsiento(s_, operacion, FintUenAsiento.value() + "-" + FintNroAsientoInt.value(),
                                "Asientos Manuales");
}

// ---- the own-farm vouchers

documents::DocumentoDistribucionEP MFRMNovedadesasientos::DocumentoDistribucion() {
    documents::DocumentoDistribucionEP d;
    d.Sucursal = Uen();
    d.IdComprobante = entero(GS_Cla_ASE_NUMEROASIENTOINT);
    d.SucursalAuditoria = GS_Cla_ASE_SUCURSAL;
    d.PuntoVenta = Uen();
    d.UenAsiento = Uen();
    d.Fecha = FechaAsiento().dateOnly();
    switch (ModoMoneda()) {
        case 2:
            d.moneda.modo = documents::MonedaDistribucionEP::Modo::Rechazada;
            break;
        case 3:
            d.moneda.modo = documents::MonedaDistribucionEP::Modo::Dolares;
            d.moneda.Moneda = treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
            d.moneda.Cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
            break;
        default:
            break;
    }
    d.InformacionBaja = std::to_string(GS_Cla_ASE_SUCURSAL) + "-" + GS_Cla_ASE_NUMEROASIENTOINT;
    return d;
}

void MFRMNovedadesasientos::GrabarDistribucion() {
    documents::GrabacionDistribucionEP(s_, documents::OrigenAsientoManual(), DocumentoDistribucion())
        .GrabarDistribucion(RenglonDistribucionEP);
}

void MFRMNovedadesasientos::BorrarEP() {
    documents::GrabacionDistribucionEP(s_, documents::OrigenAsientoManual(), DocumentoDistribucion())
        .BorrarEP();
}

}  // namespace accounting
