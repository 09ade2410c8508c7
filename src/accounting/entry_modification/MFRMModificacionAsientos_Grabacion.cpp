// "Aceptar": the modified automatic entry written again in one save on Graba_conexion: the stored
// entry deleted physically, rewritten under its own header with the stored lines marked "A" and every
// modifiable line, the source document's imputation lines re-pointed and the audit row. A save that
// fails rolls back whole and leaves the form open as the user left it, lock held.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>

namespace accounting {

namespace {
// A commit that did not go through.
constexpr std::int32_t kSinConfirmar = 99999;
}  // namespace

void MFRMModificacionAsientos::ScmdAceptar_Click() {
    auto habilitar = [&](bool si) {
        for (ui::Button* b : {&ScmdAceptar, &ScmdRehacer, &ScmdCancelar}) b->setEnabled(si);
    };
    try {
        if (Action != 2) return;
        if (!MFRMModificacionAsientosValidarForm()) return;
        MlblLeyenda.setCaption("MODIFICANDO ... ESPERE ...");
        sfrmfondo.refresh();
        habilitar(false);
        const bool grabada = MFRMModificacionAsientosGrabarForm();
        habilitar(true);
        MlblLeyenda.setCaption("");
        sfrmfondo.refresh();
        if (!grabada) return;  // the grids keep what the user changed, and the lock is held
        Reinicializar();
        if (AbiertoConClave()) {
            ScmdCancelar_Click();
            return;
        }
        ftxtprimerfoco.setFocus();
        if (!forms::EsControlActivo(*this, FintUenAsiento)) FintUenAsiento.setFocus();
    } catch (const std::exception& e) {
        habilitar(true);
        MlblLeyenda.setCaption("");
        sfrmfondo.refresh();
        forms::MostrarError(host(), e, "ScmdAceptar_Click - ");
    }
}

bool MFRMModificacionAsientos::MFRMModificacionAsientosGrabarForm() {
    try {
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, s_.GLO_UenProceso);
        if (Action != 2) return false;
        business::LAPL_NORAX motor(s_, treasury::ParametrosContablesSesion(s_));
        const auto pasos = [&] {
            motor.BajaFisicaAsiento(cabeceraOriginal_, renglonesOriginales_, subdiarioOriginal_);
            CopiarCabeceraAsiento();
            ArmarRenglonesOriginales();
            ArmarRenglonesModificados();
            motor.GenerarAsiento(cabeceraNueva_, renglonesNuevos_);
            RegrabarImputacionesOrigen();
            Auditoria("M");
            return true;
        };
        if (data::GrabarEnTransaccionPropia(s_, pasos) != data::FinGrabacion::Confirmada)
            throw config::ErrorEjecucion(kSinConfirmar, "No se pudo confirmar la grabación del asiento");
        return true;
    } catch (const config::ErrorEjecucion& e) {
        // The save has rolled back.
        if (e.numero() == kErrorClaveLogica || e.numero() == kErrorSinLineasLibres)
            host().msgBox(e.numero() == kErrorClaveLogica ? "Clave Lógica de Asiento Inexistente" : e.what(),
                          ui::msg::Exclamation, forms::kTituloValidacion);
        else
            forms::MostrarError(host(), e, "MFRMModificacionAsientosGrabarForm - ");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMModificacionAsientosGrabarForm - ");
    }
    return false;
}

void MFRMModificacionAsientos::CopiarCabeceraAsiento() {
    cabeceraNueva_ = cabeceraOriginal_;
}

void MFRMModificacionAsientos::ArmarRenglonesOriginales() {
    renglonesNuevos_.clear();
    lugaresNuevos_.clear();
    for (int fila = 1, ultima = UltimaFila(original_); fila <= ultima; ++fila)
        if (Celda(original_, fila, col::FilaAutomatica) == "A") {
            ArmarRenglon(original_, fila);
            lugaresNuevos_.push_back(fila);
        }
}

// The modifiable lines, then every new line put in the stored entry's order, so that a corrected entry
// reads as it was written: a kept line at its own row, a modifiable line at the row of the stored line
// it replaces (the n-th modifiable line of a logical key at the n-th replaced stored line of that key),
// a line that replaces none right after the modifiable line before it (the first ones at the first
// replaced row; with none replaced, after the kept lines).
void MFRMModificacionAsientos::ArmarRenglonesModificados() {
    std::map<std::string, std::deque<int>> reemplazadas;
    const int ultimaOriginal = UltimaFila(original_);
    int lugar = ultimaOriginal + 1;
    for (int fila = ultimaOriginal; fila >= 1; --fila)
        if (Celda(original_, fila, col::FilaAutomatica) != "A") {
            reemplazadas[Celda(original_, fila, colmod::ClaveLogica)].push_front(fila);
            lugar = fila;
        }
    for (int fila = 1, ultima = UltimaFila(modificable_); fila <= ultima; ++fila) {
        ArmarRenglon(modificable_, fila);
        std::deque<int>& filas = reemplazadas[Celda(modificable_, fila, colmod::ClaveLogica)];
        if (!filas.empty()) {
            lugar = filas.front();
            filas.pop_front();
        }
        lugaresNuevos_.push_back(lugar);
    }
    std::vector<std::size_t> orden(renglonesNuevos_.size());
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return lugaresNuevos_[a] < lugaresNuevos_[b]; });
    std::vector<business::RenglonAsiento> enOrden;
    enOrden.reserve(orden.size());
    for (std::size_t i : orden) enOrden.push_back(std::move(renglonesNuevos_[i]));
    renglonesNuevos_ = std::move(enOrden);
}

// One new line from a grid row. The bank-voucher cells of the row are not carried.
void MFRMModificacionAsientos::ArmarRenglon(Grilla& g, int fila) {
    auto monto = [&](int columna) {
        return db::Currency::parse(Celda(g, fila, columna)).value_or(db::Currency{});
    };
    business::RenglonAsiento r;
    r.ASD_CUENTAFISICA = CuentaInterna(Celda(g, fila, col::Cuenta));
    r.ASD_COLUMNA = Celda(g, fila, col::DH);
    if (r.ASD_COLUMNA.empty()) r.ASD_COLUMNA = "D";
    r.ASD_CLAVELOGICAMODELO = Celda(g, fila, colmod::ClaveLogica);
    // Only a difference account takes a line without logical key.
    if (r.ASD_CLAVELOGICAMODELO.empty() && !EsCuentaDiferencia(r.ASD_CUENTAFISICA))
        throw config::ErrorEjecucion(kErrorClaveLogica, "Clave Lógica de Asiento Inexistente");
    const std::string concepto = Celda(g, fila, col::Concepto);
    if (!concepto.empty()) {
        r.GrupoContable = static_cast<std::int16_t>(data::NumeroDeTexto(concepto.substr(0, 2)));
        r.ConceptoContable = concepto.size() > 2 ? data::NumeroDeTexto(concepto.substr(2)) : 0;
    }
    r.ASD_TOTAL = monto(col::Monto);
    if (g.modificable && r.ASD_TOTAL < db::Currency{}) {
        // A negative amount lies on the other side.
        if (r.ASD_COLUMNA == "D" || r.ASD_COLUMNA == "d")
            r.ASD_COLUMNA = "H";
        else if (r.ASD_COLUMNA == "H" || r.ASD_COLUMNA == "h")
            r.ASD_COLUMNA = "D";
        r.ASD_TOTAL = db::Currency{} - r.ASD_TOTAL;
    }
    documents::AsignarMonedaRenglon(s_, ModoMoneda(), monto(col::MontoUss),
                                    db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}),
                                    cabeceraNueva_.ASE_FECHA, r);
    r.ASD_SUCURSAL = Uen();
    const db::DateTime vacia = db::DateTime::parse(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
                                   .value_or(db::DateTime::date(1900, 1, 1));
    r.ASD_BAN_FECHAMOVIMIENTO = vacia;
    r.ASD_BAN_FECHAVENCIMIENTO = vacia;
    renglonesNuevos_.push_back(std::move(r));
}

void MFRMModificacionAsientos::Auditoria(const std::string& operacion) {
    documents::AuditoriaAsiento(s_, operacion, FintNroAsientoInt.value() + "-" + FintUenAsiento.value(),
                                "Cambio Asiento Automatico");
}

}  // namespace accounting
