// The own-farm distribution of a received voucher: "Distribución" on an accounting row of a bridge
// account and the check of the lines against the grid before a save; the save's steps are the
// posting's (posting/GrabarFacturaVarios.h), through the one distribution writer.
#include "business/CuentaContable.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "documents/distribution/VerificacionDistribucionEP.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <optional>

namespace vouchers {

namespace {

constexpr const char* kMarcaDistribucion = "Dist";

std::string interna(data::Session& s, const std::string& mostrada) {
    std::string tipeada = mostrada, codigo;
    business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE), tipeada,
                                      codigo);
    return codigo;
}

}  // namespace

// ---- the button

void MFRMFacturaVarios::ScmdDistribucion_Click() {
    ui::Grid& g = SsprDCContabilidad;
    const int fila = g.activeRow();
    // The row's message: the grid in the error state around it and the cell to mend in edit mode.
    const auto rechazar = [&](const std::string& mensaje, int columna) {
        forms::ActivarEstadoError(*this, g, nullptr, nullptr, forms::SolapasVacias);
        host().msgBox(mensaje, ui::msg::Exclamation, "Validación");
        forms::DesactivarEstadoError(*this, g, nullptr, forms::SolapasVacias);
        forms::PosicionarCelda(*this, g, Tabla(), fila, true, columna);
    };
    try {
        if (fila < 1 || fila > g.maxRows()) return;
        documents::PedidoDistribucionEP p;
        p.Action = Action;
        p.parOrigenMovimiento = documents::OrigenComprobanteRecibido().parOrigenMovimiento;
        p.parafectacion = os::asciiUpper(os::Trim(g.value(fila, colfv::DH)));
        const std::string monto = os::Trim(g.value(fila, colfv::Monto));
        const std::string lado = AfectacionComprobante();
        const std::string cuenta = g.value(fila, colfv::Cuenta);
        p.parImputacion = interna(s_, cuenta);
        p.ImputacionMostrada = cuenta;
        // The row's side must be the voucher's.
        if (const auto r = documents::RevisarFilaDistribucion(s_, monto, lado, p.parImputacion,
                                                              p.parafectacion == lado)) {
            rechazar(r->mensaje, r->enCuenta ? colfv::Cuenta : colfv::Monto);
            return;
        }
        p.parImporteADistribuir = db::Currency::parse(monto).value_or(db::Currency{});
        p.parI = fila;
        p.ParComprobante = FtxtLetra.text() + "-" + FintSucursal.value() + "-" + FintComprobante.value();
        p.parCuentaFC =
            FintUenCuenta.value() + "-" + FintCodigoCuenta.value() + "-" + FtxtNombreCuenta.text();
        const std::string estado = documents::MostrarDistribucionEP(s_, GLO_DistribucionEP, p);
        if (estado == "G")
            Asignar(fila, colfv::Distribucion, kMarcaDistribucion);
        else if (estado == "N")
            Asignar(fila, colfv::Distribucion, "");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdDistribucion_");
    }
}

// ---- the check before a save

std::int32_t MFRMFacturaVarios::ValidarDistribucionEP(std::string& texto, std::int32_t& fila) {
    texto.clear();
    fila = 0;
    if (documents::DistribucionEPDesactivada(s_)) return 0;
    ui::Grid& g = SsprDCContabilidad;
    // The rows to the last one; an empty last row is the one left for typing.
    int n = g.maxRows();
    if (n > 0 && forms::EsFilaVacia(*this, g, Tabla(), n)) --n;
    std::vector<documents::FilaContableEP> filas;
    for (int j = 1; j <= n; ++j)
        filas.push_back({interna(s_, g.value(j, colfv::Cuenta)),
                         db::Currency::parse(os::Trim(g.value(j, colfv::Monto))), g.value(j, colfv::DH)});
    const documents::ResultadoDistribucionEP r = documents::VerificarDistribucionEP(
        filas, n, GLO_DistribucionEP,
        {[&](const std::string& c) { return treasury::EsCuentaExplotacion(s_, c); }, "EGEP", "INEP",
         business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE)});
    texto = r.cuenta;
    fila = r.fila;
    return r.codigo;
}

}  // namespace vouchers
