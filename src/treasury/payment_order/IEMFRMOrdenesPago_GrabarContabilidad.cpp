// The D/C accounting lines of a new payment order ("Contabilidad"): one imputation line per row in the
// accounting section, on a ledger account ("CB") or an accounting concept ("CT"), with its listing copy;
// a bank line moves the bank account whose ledger account it names, under the typed voucher key or a
// number of the branch's debit/credit numerator, followed by the order's key and the save's counter of
// bank movements. Under option 40 the requests the lines came from are taken by the order, and its
// deletion gives them back.
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;
namespace col = documents::col;

constexpr const char* kPaso = "IEMFRMOrdenesPago_SsprDCContabilidad_GrabarDetalle";
constexpr const char* kNumeroBancario = "el número de débito/crédito bancario";

long long numero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}

}  // namespace

void IEMFRMOrdenesPago::SsprDCContabilidad_GrabarDetalle() {
    const bool disponible = SolapaAGrabar(solapa::DCContabilidad);
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_};
    const std::string uen = forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, "");
    const std::string fecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const std::string vacia = FechaVaciaLst(s_);
    documents::BusquedasDCContabilidad busquedas{PR_Mae_ConceptoContable, PR_Mae_CuentaContable};
    GrabarLineasGrilla(
        s_, {g, disponible, grupos::DCContabilidad, seccionlst::DCContabilidad},
        static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula,
        [&](int fila, RegistroImputacion& r, bool pop) {
            const auto c = [&](int columna) {
                return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, columna, false, "");
            };
            if (os::Trim(c(col::Concepto)).empty() && os::Trim(c(col::Cuenta)).empty())
                throw config::ErrorEjecucion(1, "La fila " + std::to_string(fila) +
                                                    " de Contabilidad no tiene concepto ni cuenta contable.");
            const documents::ImputacionContable imp =
                documents::ImputacionContableFila(g, fila, static_cast<std::int16_t>(numero(uen)), busquedas);
            r.poner(campoimp::TipoEntidad, ParametroIE(s_, "PAR_ENT_CONTABILIDAD"));
            r.poner(campoimp::CodigoEntidad, Value("0"));
            r.poner(campoimp::CodigoCtaCte, Value("1"));
            r.poner(campoimp::TipoConCtaCte, Value("CB"));
            r.poner(campoimp::ConceptoCtaCte, Value(imp.esConcepto ? "CT" : "CB"));
            r.poner(campoimp::FechaMovimiento, Value(fecha));
            r.directo(campoimp::ClaveMovimiento, imp.clave);
            r.poner(campoimp::DivisMovimiento, Value("1"));
            const std::string lado = c(col::DH);
            r.poner(campoimp::Afectacion, Value(lado));
            // The listing shows every side but "D" as a credit.
            if (!lado.empty()) r.ponerCopia(campoimp::Afectacion, Value(lado == "D" ? "D" : "H"));
            r.poner(campoimp::Agrupacion, Value("0"));
            const documents::MonedaContable m = documents::MonedaFilaContable(g, fila);
            r.poner(campoimp::Moneda, Value(m.moneda));
            r.poner(campoimp::Cambio, Value(m.cambio));
            r.poner(campoimp::NetoMoneda, Value(m.local ? c(col::Monto) : c(col::MontoUss)));
            r.poner(campoimp::NetoLocal, Value(c(col::Monto)));
            const long long uenPop = numero(c(coldccontab::UenPop)),
                            caratulaPop = numero(c(coldccontab::CaratulaPop)), numeroPop = numero(c(26));
            r.directo(campoimp::Referencia, ConEtiqueta(EtiquetaPedido(uenPop, numeroPop), imp.nombre));
            const bool bancaria = c(col::Bancaria) == "B";
            MovimientoBancarioCaratula mov;
            if (bancaria) {
                mov = documents::MovimientoBancarioFilaContable(
                    s_, g, fila, imp.esConcepto ? std::string() : imp.clave, m);
                if (mov.fechaMovimiento.empty()) mov.fechaMovimiento = vacia;
                if (mov.fechaVencimiento.empty()) mov.fechaVencimiento = vacia;
                r.poner(campoimp::BanTipoConCtaCte, Value(mov.tipo));
                r.poner(campoimp::BanConceptoCtaCte, Value(mov.codigo));
                r.poner(campoimp::BanClaveMovimiento, Value(c(col::BanClaveComp)));
                r.poner(campoimp::BanDivisMovimiento, Value(c(col::BanDivComp)));
                r.poner(campoimp::BanDetalle, Value(c(col::BanDetalleComp)));
                r.poner(campoimp::BanFechaMovimiento, Value(mov.fechaMovimiento));
                r.poner(campoimp::BanFechaVencimiento, Value(mov.fechaVencimiento));
            }
            if (pop) {
                PonerPopLinea(r, pop, static_cast<std::int16_t>(uenPop),
                              static_cast<std::int32_t>(caratulaPop));
                CambiarEstadoPop(s_, static_cast<std::int16_t>(uenPop),
                                 static_cast<std::int32_t>(caratulaPop), kPopPagado, GI_Cla_CAR_SUCURSAL,
                                 GL_Cla_CAR_CARATULA);
            }
            if (bancaria) {
                // A bank voucher without its key takes the numerator's; without a number the save stops,
                // so that no movement is keyed by the order alone.
                const std::string tipeado = c(col::BanClaveComp);
                std::int32_t numerado = 0;
                if (tipeado.empty()) {
                    numerado = documents::NumeradorSucursal(
                        s_, kPaso, SucursalOrdenPago, "NUMERADOR_DEBCRE_BANCARIOS",
                        "Numeración de un Debito/Credito Bancario", kNumeroBancario);
                    if (numerado < 1) documents::SinNumeroGrabacion(s_, kPaso, kNumeroBancario);
                }
                ++ContadorMovimientosBancarios;
                mov.numero = documents::NumeroMovimientoBancario(
                    tipeado, numerado, SucursalOrdenPago, NumeroCaratula, ContadorMovimientosBancarios);
                mov.sucursal = SucursalOrdenPago;
                mov.caratula = NumeroCaratula;
                mov.numeroDocumento = std::to_string(NumeroOrdenPago);
                GrabarMovimientoBancarioCaratula(s_, mov);
            }
            return imp.codigoVisible;
        });
    busquedas.cerrar();
}

void IEMFRMOrdenesPago::BajaContabilidad() {
    const int n = documents::FilasCopia({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, columna, false, "");
        };
        const long long uen = numero(c(coldccontab::UenPop)), caratula = numero(c(coldccontab::CaratulaPop));
        if (uen > 0 && caratula > 0)
            CambiarEstadoPop(s_, static_cast<std::int16_t>(uen), static_cast<std::int32_t>(caratula),
                             kPopPagable, 0, 0);
    }
}

}  // namespace treasury::payment_order
