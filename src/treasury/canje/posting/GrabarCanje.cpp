#include "treasury/canje/posting/GrabarCanje.h"

#include "business/journal/Asientos.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/ChequesPropios.h"
#include "treasury/library/Monedas.h"

namespace treasury::canje {

namespace {

using documents::PasoCaratula;

// The error of an entry that could not be deleted.
constexpr std::int32_t kErrorAsientoNoBorrado = 1;

void escritor(const char* nombre, const std::function<void()>& w) {
    if (w) PasoCaratula(nombre, w);
}

bool grabarEnTransaccion(data::Session& s, CanjeAGrabar& c, documents::NumerosCaratula& n,
                         std::uint8_t& estado) {
    const auto pasos = [&] {
        // A canje has no book of its own: its voucher number stays 0.
        if (!documents::TomarNumerosCaratula(s, c.sucursal, nullptr, nullptr, n)) return false;
        if (c.numerados) c.numerados(n);
        const EscritoresCanje& w = c.escritores;
        escritor("IEMFRMCanjes_GenerarNroCheques", w.GenerarNroCheques);
        PasoCaratula("IEMFRMCanjes_GrabarMaestro", [&] { GrabarMaestro(s, c.cabecera(), c.sucursal, n); });
        escritor("IEMFRMCanjes_SsprCtaCte_GrabarDetalle", w.SsprCtaCte_GrabarDetalle);
        escritor("IEMFRMCanjes_SsprDCCtaCte_GrabarDetalle", w.SsprDCCtaCte_GrabarDetalle);
        escritor("IEMFRMCanjes_SsprVarios_GrabarDetalle", w.SsprVarios_GrabarDetalle);
        escritor("IEMFRMCanjes_SsprDCContabilidad_GrabarDetalle", w.SsprDCContabilidad_GrabarDetalle);
        escritor("IEMFRMCanjes_SsprRetenciones_GrabarDetalle", w.SsprRetenciones_GrabarDetalle);
        escritor("IEMFRMCanjes_SsprValoresIng_GrabarDetalle", w.SsprValoresIng_GrabarDetalle);
        escritor("IEMFRMCanjes_SsprValoresEgr_GrabarDetalle", w.SsprValoresEgr_GrabarDetalle);
        escritor("IEMFRMCanjes_ActCtasCtes", w.ActCtasCtes);
        escritor("IEMFRMCanjes_ActPagosVarios", w.ActPagosVarios);
        escritor("IEMFRMCanjes_GrabarAsiento", w.GrabarAsiento);
        PasoCaratula("IEMFRMCanjes_Auditoria",
                     [&] { Auditoria(s, "A", c.sucursal, InformacionAuditoria(c.codigo, n.caratula, "")); });
        escritor("IEMFRMCanjes_GrabarDistribucion", w.GrabarDistribucion);
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace

void GrabarMaestro(data::Session& s, const documents::CabeceraCaratula& c, std::int16_t sucursal,
                   const documents::NumerosCaratula& n) {
    documents::GrabarCabeceraCaratula(s, c, sucursal, n);
}

std::string InformacionAuditoria(const std::string& codigo, std::int32_t caratula,
                                 const std::string& advertencia) {
    std::string t = codigo + "-C:" + std::to_string(caratula);
    if (!advertencia.empty()) t += "-" + advertencia;
    return t;
}

void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion) {
    documents::AuditoriaCaratula(s, operacion, sucursal, informacion, "Canje Contable");
}

void BorrarMaestro(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaLogicaCaratula(s, sucursal, caratula);
}

void BajaCtaCteBancaria(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaPorCaratula(s, "Baja_CtaCteBancaria_X_Caratula", sucursal, caratula);
}

void BajaRetenciones(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaPorCaratula(s, "Baja_RetencionesMensuales", sucursal, caratula);
}

bool GrabarCanje(data::Session& s, CanjeAGrabar& c, documents::NumerosCaratula& n, std::uint8_t& estado) {
    n = documents::NumerosCaratula{};
    return documents::GrabarConChequesPropios(
        s, c.chequesSinNumero, kPasoGrabarForm, [&] { return grabarEnTransaccion(s, c, n, estado); },
        c.imprimir);
}

bool BorrarCanje(data::Session& s, CanjeABorrar& c, std::uint8_t& estado) {
    const auto pasos = [&] {
        PasoCaratula("IEMFRMCanjes_BorrarMaestro", [&] { BorrarMaestro(s, c.sucursal, c.caratula); });
        const ReversionesCanje& r = c.reversiones;
        escritor("IEMFRMCanjes_BajaCtaCte", r.BajaCtaCte);
        escritor("IEMFRMCanjes_BajaPagosVarios", r.BajaPagosVarios);
        PasoCaratula("IEMFRMCanjes_BajaCtaCteBancaria",
                     [&] { BajaCtaCteBancaria(s, c.sucursal, c.caratula); });
        escritor("IEMFRMCanjes_RevertirRegularizacionCheques", r.RevertirRegularizacionCheques);
        escritor("IEMFRMCanjes_BajaDocumentosIng", r.BajaDocumentosIng);
        escritor("IEMFRMCanjes_BajaDocumentosEgr", r.BajaDocumentosEgr);
        PasoCaratula("IEMFRMCanjes_BajaRetenciones", [&] { BajaRetenciones(s, c.sucursal, c.caratula); });
        PasoCaratula("IEMFRMCanjes_BajaLogicaAsiento", [&] {
            // A canje of a branch without entries has none to delete.
            if (c.asiento == 0) return;
            const bool borrado = c.BajaLogicaAsiento ? c.BajaLogicaAsiento(c.sucursalAsiento, c.asiento)
                                                     : business::LAPL_NORAX(s, ParametrosContablesSesion(s))
                                                           .BajaLogicaAsiento(c.sucursalAsiento, c.asiento);
            if (!borrado)
                throw config::ErrorEjecucion(
                    kErrorAsientoNoBorrado,
                    "No se pudo eliminar el asiento " + std::to_string(c.asiento) + " del canje.");
        });
        PasoCaratula("IEMFRMCanjes_Auditoria", [&] {
            Auditoria(s, "B", c.sucursal, InformacionAuditoria(c.codigo, c.caratula, c.advertencia));
        });
        escritor("IEMFRMCanjes_BorrarEP", r.BorrarEP);
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace treasury::canje
