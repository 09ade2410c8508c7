// The accounting and bank lines of a new canje ("Contabilidad"), read once at "Grabar" as its save writes
// them (posting/ContabilidadCanje.cpp): the grid's rows and the regularisations of rejected cheques and
// coupons among them, every regularisation row's key read first, so that one naming no bank stops the
// save before any line.
#include "documents/posting/FilasGrabacion.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"

namespace treasury::canje {

namespace {

constexpr const char* kFecha = "DD/MM/AAAA";

}  // namespace

ContabilidadCanjeAGrabar IEMFRMCanjes::ContabilidadAGrabar() {
    ContabilidadCanjeAGrabar k;
    if (!SolapaAGrabar(solapa::DCContabilidad)) return k;
    k.uen = forms::CMObtieneValorControl(*this, FintUenCanje, false, false, "");
    k.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    k.filas = documents::LeerFilasContables({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_});
    k.regularizaciones = treasury::canje::LineasRegularizacion(k.filas);
    return k;
}

// The lines on the form's own carátula and counter of bank movements, as the save's step writes them.
void IEMFRMCanjes::SsprDCContabilidad_GrabarDetalle() {
    CanjeAGrabar c;
    c.sucursal = SucursalEncabezado();
    c.contabilidad = ContabilidadAGrabar();
    c.valores.contador = ContadorMovBancarios;
    GrabarLineasContables(s_, c, LOC_NumeroCaratula);
    ContadorMovBancarios = static_cast<std::int16_t>(c.valores.contador);
}

}  // namespace treasury::canje
