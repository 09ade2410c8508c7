// The debit and credit notes a new payment order issues to accounts ("D/C Cta. Cte."): each row takes
// the next note number of the branch's NUMERADOR_DEBCRE_CUENTAS, shown in the grid's first column, and
// is written as one imputation line of the D/C current-account section with its listing copy. The
// current-account posting later turns the same rows into the accounts' notes under those numbers.
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

constexpr int kColNumeroNota = 1, kColCuenta = 2, kColCodigo = 6, kColDetalle = 14;

// The current-account code a note takes when its voucher code names none.
constexpr const char* kCodigoCtaCteNotas = "3";

std::string desde(const std::string& t, std::size_t i) {
    return t.size() > i ? t.substr(i) : std::string();
}

}  // namespace

void IEMFRMOrdenesPago::SsprDCCtaCte_GrabarDetalle() {
    const documents::GrillaLineas g{*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_};
    const std::string fecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const std::string agrupacion = forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, "");
    const db::Value pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
    data::Recordset codigoDC;
    GrabarLineasGrilla(
        s_, {g, SolapaAGrabar(solapa::DCCtaCte), grupos::DCCtaCte, seccionlst::DCCtaCte},
        static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula,
        [&](int fila, RegistroImputacion& r, bool) {
            const auto celda = [&](int columna) {
                return forms::ObtenerCelda(*this, SsprDCCtaCte, fila, columna, false, "");
            };
            r.poner(campoimp::TipoEntidad, db::Value("1"));
            // "UU" and the account after it; both 0 unless the whole cell is a number.
            const std::string cuenta = celda(kColCuenta);
            const bool conCuenta = documents::NumeroCopia(cuenta).has_value();
            const auto parte = [&](const std::string& t) { return documents::NumeroCopia(t).value_or(0); };
            r.poner(campoimp::CodigoEntidad,
                    db::Value(documents::CerosCopia(conCuenta ? parte(cuenta.substr(0, 2)) : 0, 5) +
                              documents::CerosCopia(conCuenta ? parte(desde(cuenta, 2)) : 0, 10)));
            const std::string codigoCompleto = celda(kColCodigo), tipo = codigoCompleto.substr(0, 2),
                              codigo = desde(codigoCompleto, 2);
            codigoDC.reset();
            if (!tipo.empty() && !codigo.empty()) AbrirCodComprobante(s_, tipo, codigo, codigoDC);
            const db::Value codigoCtaCte = data::CampoSiHay(&codigoDC, "TCC_CODIGOCTACTE");
            r.poner(campoimp::CodigoCtaCte, db::Value(codigoCtaCte.isNull() ? std::string(kCodigoCtaCteNotas)
                                                                            : codigoCtaCte.toText()));
            r.poner(campoimp::TipoConCtaCte, db::Value(tipo));
            r.poner(campoimp::ConceptoCtaCte, db::Value(codigo));
            r.poner(campoimp::FechaMovimiento, db::Value(fecha));
            // One number per row, in row order; none fails the save, so no two notes share a key.
            const std::int32_t nota = documents::NumeroDebCreCuentas(
                s_, "IEMFRMOrdenesPago_SsprDCCtaCte_GrabarDetalle", SucursalOrdenPago);
            std::string numero = std::to_string(nota);
            forms::AsignarCelda(*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), fila, kColNumeroNota, false,
                                "", numero);
            const std::string lado = celda(coldcctacte::DH), letra = lado == "D" ? "D" : "C";
            r.directo(campoimp::ClaveMovimiento,
                      letra + documents::CerosCopia(SucursalOrdenPago, 5) + documents::CerosCopia(nota, 10));
            r.poner(campoimp::DivisMovimiento, db::Value("1"));
            r.poner(campoimp::Afectacion, db::Value(lado));
            r.poner(campoimp::Agrupacion, db::Value(agrupacion));
            r.poner(campoimp::Moneda, pesos);
            r.poner(campoimp::Cambio, db::Value("1"));
            const std::string monto = documents::MontoCopia(celda(coldcctacte::Monto)).toString();
            for (int p :
                 {campoimp::BrutoMoneda, campoimp::BrutoLocal, campoimp::NetoMoneda, campoimp::NetoLocal})
                r.poner(p, db::Value(monto));
            std::string referencia = tipo + "-" + codigo + "-" + letra + "-" +
                                     std::to_string(SucursalOrdenPago) + "-" + std::to_string(nota) + "-" +
                                     fecha;
            if (!celda(kColDetalle).empty()) referencia += "-" + celda(kColDetalle);
            r.directo(campoimp::Referencia, referencia);
            return tipo.empty() || codigo.empty() ? std::string()
                                                  : ObtenerDenominacionCodComprobante(s_, tipo, codigo);
        });
    codigoDC.reset();
}

}  // namespace treasury::payment_order
