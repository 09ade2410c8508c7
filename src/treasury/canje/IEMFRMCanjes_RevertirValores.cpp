// What the deletion of a canje reads from its grids for the register of cheques and coupons (the posting in
// posting/BorrarCanje): the regularisations of rejected values among its accounting lines and the value
// rows it received and gave. The warning of a partial regularisation is read before the deletion asks its
// questions.
#include "documents/CopiaCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/FilasGrabacion.h"
#include "forms/ValorControl.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <optional>
#include <string>
#include <vector>

namespace treasury::canje {

namespace {

int byteCelda(const std::string& t, int otro) {
    const std::optional<long long> n = documents::NumeroCopia(t);
    return n && *n >= 0 && *n <= 255 ? static_cast<int>(*n) : otro;
}

}  // namespace

std::vector<LineaRegularizacion> IEMFRMCanjes::LineasRegularizacion() {
    return treasury::canje::LineasRegularizacion(
        documents::LeerFilasContables({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_}));
}

std::string IEMFRMCanjes::AdvertenciaRegularizacion() {
    return treasury::canje::AdvertenciaRegularizacion(s_, LineasRegularizacion());
}

void IEMFRMCanjes::RevertirRegularizacionCheques() {
    treasury::canje::RevertirRegularizacionCheques(s_, LineasRegularizacion());
}

void IEMFRMCanjes::BajaDocumentosIng() {
    BajaDocumentos(s_, ValoresABorrar(SsprValoresIng, subarea::ValoresIng, 1), 1);
}

void IEMFRMCanjes::BajaDocumentosEgr() {
    BajaDocumentos(s_, ValoresABorrar(SsprValoresEgr, subarea::ValoresEgr, 2), 2);
}

std::vector<ValorCanjeABorrar> IEMFRMCanjes::ValoresABorrar(ui::Grid& grilla, int area,
                                                            std::uint8_t sentido) {
    const int n = documents::FilasCopia({*this, grilla, Tabla(area), s_});
    std::vector<ValorCanjeABorrar> valores;
    for (int fila = 1; fila <= n; ++fila) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, grilla, fila, columna, false, "");
        };
        ValorCanjeABorrar v;
        v.clase = byteCelda(c(1), 0);
        v.origen = byteCelda(c(13), 0);
        // The state the save stored the line with: 0 a value it entered or issued, 1 one of the portfolio.
        v.estado = byteCelda(c(14), sentido == 1 ? 0 : 1);
        v.emisor = c(6);
        v.numero = c(5);
        valores.push_back(std::move(v));
    }
    return valores;
}

}  // namespace treasury::canje
