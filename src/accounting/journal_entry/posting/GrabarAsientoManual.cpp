#include "accounting/journal_entry/posting/GrabarAsientoManual.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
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

// A header step: its error shows its own box (`paso`) and goes on to the save, which stops there, so
// that a half-filled header is never written.
template <class F>
void PasoCabecera(data::Session& s, const char* paso, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const std::exception& e) {
        forms::MostrarError(s.host, e, paso);
        throw;
    }
}

class Grabacion {
  public:
    Grabacion(data::Session& s, const AsientoManualAGrabar& a, AsientoManualGrabado& g,
              business::LAPL_NORAX& motor)
        : s_(s), a_(a), g_(g), motor_(motor) {}

    bool Alta() {
        const std::int16_t sucursal = a_.sucursal;
        std::int32_t numero = 0;
        if (motor_.GeneraAsientosSucursal(sucursal)) {
            numero = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", claveNumerador(sucursal),
                {{"SUN_CODIGO", db::Value(sucursal)}, {"SUN_NUMERADOR", db::Value(kNumerador)}},
                "Numeración de un Asiento", "SUN_VALOR", "SUN_TOPE");
            // No number, nothing written: the numerator said why, and the save says nothing was saved.
            if (numero <= 0) {
                data::AvisarNadaGrabado(s_);
                return false;
            }
        }
        g_.sucursal = sucursal;
        g_.numero = std::to_string(numero);
        numeroTexto_ = std::to_string(numero);
        Maestro();
        g_.renglones = RenglonesAsientoManual(s_, a_);
        motor_.GenerarAsiento(g_.cabecera, g_.renglones);
        Auditoria("A");
        Distribucion().GrabarDistribucion(a_.distribucion);
        return true;
    }

    void Modi() {
        if (a_.distribucionIncompleta)
            throw config::ErrorEjecucion(
                kSinRetorno, "La distribución de Explotaciones Propias del asiento no pudo leerse");
        business::CabeceraAsiento anterior;
        std::vector<business::RenglonAsiento> lineasAnteriores;
        std::uint8_t subdiario = 0;
        motor_.LeerAsiento(a_.claveSucursal, entero(a_.claveNumero), anterior, lineasAnteriores, subdiario);
        motor_.BajaFisicaAsiento(anterior, lineasAnteriores, subdiario);
        Maestro();
        g_.renglones = RenglonesAsientoManual(s_, a_);
        motor_.GenerarAsiento(g_.cabecera, g_.renglones);
        Auditoria("M");
        Distribucion().BorrarEP();
        Distribucion().GrabarDistribucion(a_.distribucion);
    }

    void Baja() {
        motor_.BajaLogicaAsiento(a_.sucursal, entero(a_.numeroTexto));
        Auditoria("B");
        Distribucion().BorrarEP();
    }

    void Rehabilitacion() {
        PasoCabecera(s_, "MFRMNovedadesasientosRehabilitarMaestro - ", [&] {
            g_.cabecera = business::CabeceraAsiento{};
            g_.cabecera.ASE_NUMEROASIENTOINT = entero(a_.numeroTexto);
            g_.cabecera.ASE_FECHA = a_.fecha.dateOnly();
            g_.cabecera.ASE_NUMEROASIENTOEXT = 0;
            g_.cabecera.ASE_SUCURSAL = a_.sucursal;
        });
        motor_.RehabilitarAsiento(g_.cabecera.ASE_SUCURSAL, g_.cabecera.ASE_NUMEROASIENTOINT);
        Auditoria("R");
    }

  private:
    void Maestro() {
        PasoCabecera(s_, "MFRMNovedadesasientosGrabarMaestro - ", [&] {
            business::CabeceraAsiento& c = g_.cabecera;
            c = business::CabeceraAsiento{};
            c.ASE_NUMEROASIENTOINT = entero(numeroTexto_);
            c.ASE_FECHA = a_.fecha.dateOnly();
            c.ASE_NUMEROASIENTOEXT = 0;
            c.ASE_SUCURSAL = a_.sucursal;
            c.ASE_TIPOENTIDAD = treasury::ParametroIE(s_, "PAR_ENT_CONTABILIDAD").toInt16();
            c.ASE_DOCCONTABLE = a_.docContable;
            c.ASE_REFERENCIA = a_.referencia;
            c.ASE_IMPORTE = db::Currency::parse(a_.importe).value_or(db::Currency{});
            c.ASE_TIPOASIENTO = 0;
            c.ASE_FECHACARGA = s_.GLO_FechaResto;
            c.ASE_CLASEMOV = 0;
        });
    }

    void Auditoria(const std::string& operacion) {
        documents::AuditoriaAsiento(s_, operacion, a_.uenTexto + "-" + numeroTexto_, "Asientos Manuales");
    }

    // The own-farm writer of the entry under its key (an add's as just drawn).
    documents::GrabacionDistribucionEP Distribucion() {
        documents::DocumentoDistribucionEP d;
        d.Sucursal = a_.sucursal;
        d.IdComprobante = entero(g_.numero);
        d.SucursalAuditoria = g_.sucursal;
        d.PuntoVenta = a_.sucursal;
        d.UenAsiento = a_.sucursal;
        d.Fecha = a_.fecha.dateOnly();
        switch (a_.modoMoneda) {
            case 2:
                d.moneda.modo = documents::MonedaDistribucionEP::Modo::Rechazada;
                break;
            case 3:
                d.moneda.modo = documents::MonedaDistribucionEP::Modo::Dolares;
                d.moneda.Moneda = treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16();
                d.moneda.Cambio = a_.cambio;
                break;
            default:
                break;
        }
        d.InformacionBaja = std::to_string(g_.sucursal) + "-" + g_.numero;
        return documents::GrabacionDistribucionEP(s_, documents::OrigenAsientoManual(), d);
    }

    data::Session& s_;
    const AsientoManualAGrabar& a_;
    AsientoManualGrabado& g_;
    business::LAPL_NORAX& motor_;
    std::string numeroTexto_ = a_.numeroTexto;
};

}  // namespace

std::vector<business::RenglonAsiento> RenglonesAsientoManual(data::Session& s,
                                                             const AsientoManualAGrabar& a) {
    std::vector<business::RenglonAsiento> renglones;
    const db::DateTime vacia = db::DateTime::parse(treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText())
                                   .value_or(db::DateTime::date(1900, 1, 1));
    for (const RenglonAsientoManualAGrabar& fila : a.renglones) {
        business::RenglonAsiento r;
        r.ASD_COLUMNA = fila.lado;
        if (r.ASD_COLUMNA.empty()) r.ASD_COLUMNA = "D";
        r.ASD_CLAVELOGICAMODELO = r.ASD_COLUMNA == "D" ? "DEBE" : "HABER";
        if (!fila.concepto.empty()) {
            r.GrupoContable = static_cast<std::int16_t>(entero(fila.concepto.substr(0, 2)));
            r.ConceptoContable = fila.concepto.size() > 2 ? entero(fila.concepto.substr(2)) : 0;
        }
        r.ASD_CUENTAFISICA = fila.cuenta;
        r.ASD_TOTAL = fila.monto;
        documents::AsignarMonedaRenglon(s, a.modoMoneda, fila.montoUss, a.cambio, a.fecha, r);
        r.ASD_SUCURSAL = a.sucursal;
        r.ASD_BAN_FECHAMOVIMIENTO = vacia;
        r.ASD_BAN_FECHAVENCIMIENTO = vacia;
        renglones.push_back(std::move(r));
    }
    return renglones;
}

bool GrabarAsientoManual(data::Session& s, const AsientoManualAGrabar& a, AsientoManualGrabado& g) {
    g.sucursal = a.claveSucursal;
    g.numero = a.claveNumero;
    s.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s, s.GLO_UenProceso);
    business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));
    Grabacion grabacion(s, a, g, motor);
    const auto pasos = [&] {
        switch (a.accion) {
            case 1:
                return grabacion.Alta();
            case 2:
                grabacion.Modi();
                return true;
            case 3:
                grabacion.Baja();
                return true;
            case 7:
                grabacion.Rehabilitacion();
                return true;
            default:
                return false;
        }
    };
    const data::FinGrabacion fin = data::GrabarEnTransaccionPropia(s, pasos);
    if (fin == data::FinGrabacion::Rechazada)
        throw config::ErrorEjecucion(kSinRetorno, "No se pudo confirmar la grabación del asiento");
    return fin == data::FinGrabacion::Confirmada;
}

}  // namespace accounting
