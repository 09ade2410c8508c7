// The deletion's reversals of a stored payment order, from the grids that hold its stored lines: the
// current account (the payments its rows applied and their paid totals, the requests they paid, its
// D/C notes, its own movement with its tax detail, its exchange differences and freight links, the
// request paid on account), its bank movements and the register rows of its values. Each runs inside
// the deletion's transaction on Graba_conexion; what fails raises and the deletion rolls back whole.
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/BajaCtaCteCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr std::int32_t kOpcionValesFletes = 20;
// The current-account grid's request columns, the D/C grid's and the values grid's.
constexpr int kColUenPop = 35, kColCaratulaPop = 36;
constexpr int kColDCNumero = 1, kColDCCuenta = 2, kColDCCodigo = 6, kColDCCodigoCtaCte = 10,
              kColDCEntidad = 12, kColDCLado = 15;
constexpr int kColClase = 1, kColNumero = 5, kColEmisor = 6, kColOrigen = 13;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// "Cuenta" and "Código D/C": the two leading characters and the rest, each trimmed.
std::string cabeza(const std::string& t) {
    return recortado(t.substr(0, 2));
}
std::string cola(const std::string& t) {
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}
// A number cell as its text, `otro` when it holds no number.
std::string numeroO(const std::string& t, const char* otro) {
    const std::optional<long long> n = documents::NumeroCopia(t);
    return n ? std::to_string(*n) : std::string(otro);
}
bool esDocumento(long long clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}

}  // namespace

std::string IEMFRMOrdenesPago::FechaOrdenPago() {
    return forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
}

void IEMFRMOrdenesPago::BajaCtaCte() {
    const std::string fecha = FechaOrdenPago();
    documents::ReversionPagos pagos(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
    const int cuotas = documents::FilasCopia({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_});
    for (int fila = 1; fila <= cuotas; ++fila) {
        pagos.Revertir(documents::CuotaImputadaFila(*this, SsprCtaCte_, fila, s_).clave);
        const auto numero = [&](int c) {
            return documents::NumeroCopia(forms::ObtenerCelda(*this, SsprCtaCte_, fila, c, false, ""))
                .value_or(0);
        };
        // The request this line paid is payable again.
        if (numero(kColUenPop) > 0 && numero(kColCaratulaPop) > 0)
            CambiarEstadoPop(s_, static_cast<std::int16_t>(numero(kColUenPop)),
                             static_cast<std::int32_t>(numero(kColCaratulaPop)), kPopPagable, 0, 0);
    }
    const std::string sucursal = std::to_string(GI_Cla_CAR_SUCURSAL);
    const int notas = documents::FilasCopia({*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_});
    for (int fila = 1; fila <= notas; ++fila) {
        const auto celda = [&](int c) {
            return forms::ObtenerCelda(*this, SsprDCCtaCte, fila, c, false, "");
        };
        const std::string cuenta = celda(kColDCCuenta), codigo = celda(kColDCCodigo);
        documents::BajaMovimientoCtaCte(
            s_,
            {numeroO(celda(kColDCEntidad), "1"), cabeza(cuenta), cola(cuenta),
             numeroO(celda(kColDCCodigoCtaCte), "3"), cabeza(codigo), cola(codigo),
             celda(kColDCLado) == "D" ? "D" : "H", sucursal, celda(kColDCNumero), fecha},
            false);
    }
    // A code that posts its values to the account (TCC_CTACTE_TOTVALORES) keeps its own movement.
    const Value totValores = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CTACTE_TOTVALORES");
    if (totValores.isNull() || totValores.toInt32Or(0) == 0) {
        const auto codigo = [&](const char* columna, const char* otro) {
            const Value v = data::CampoSiHay(&PR_Mae_CodComprobante, columna);
            return v.isNull() ? std::string(otro) : v.toText();
        };
        documents::BajaMovimientoPropio(
            s_, {"1", forms::CMObtieneValorControl(*this, FintUenCuenta, false, false, ""),
                 forms::CMObtieneValorControl(*this, FintCodigoCuenta, false, false, ""),
                 codigo("TCC_CODIGOCTACTE", "3"), codigo("TCC_TIPO", "OP"), codigo("TCC_CODIGO", "PR"), "P",
                 sucursal, forms::CMObtieneValorControl(*this, FintOrdenPago, false, false, ""), fecha});
    }
    documents::BajaPorCaratula(s_, "Baja_CtaCteDC_X_Caratula", GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
    if (permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionValesFletes) == "1")
        documents::BajaPorCaratula(s_, "Baja_IectasctesFLCaratula", GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
    if (CodigoUenPopASaldo_ > 0 && NumeroCaratulaPopASaldo_ > 0)
        CambiarEstadoPop(s_, CodigoUenPopASaldo_, NumeroCaratulaPopASaldo_, kPopPagable, 0, 0);
}

void IEMFRMOrdenesPago::BajaCtaCteBancaria() {
    BajaCtaCteBancariaOrdenPago(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

void IEMFRMOrdenesPago::BajaDocumentos() {
    const int n = documents::FilasCopia({*this, SsprValores, Tabla(subarea::Valores), s_});
    std::optional<data::LlamadaListado> baja, cartera;
    const std::string vacia = FechaVaciaLst(s_);
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int c) { return forms::ObtenerCelda(*this, SsprValores, fila, c, false, ""); };
        const long long clase = documents::NumeroCopia(celda(kColClase)).value_or(0);
        if (!esDocumento(clase)) continue;
        // An empty origin counts as received.
        if (documents::NumeroCopia(celda(kColOrigen)).value_or(0) == 1) {
            // Issued by this order: out of the register.
            if (!baja) baja.emplace(s_, "{? = call Baja_Documento (?,?,?,?)}");
            baja->ponerTexto(1, std::to_string(clase));
            baja->poner(2, Value(celda(kColEmisor)));
            baja->poner(3, Value(celda(kColNumero)));
            baja->poner(4, Value(s_.GLO_CodigoUEN));
            baja->ejecutar();
            continue;
        }
        // Handed over from the portfolio: back in it (state 1) with its exit data empty.
        if (!cartera)
            cartera.emplace(s_, data::LlamadaProcedimiento("Modificacion_Documento_Cheque", 25,
                                                           data::EstiloLlamada::Espaciado));
        data::LlamadaListado& d = *cartera;
        for (std::int16_t p = 1; p <= 25; ++p) d.poner(p, Value());
        d.ponerTexto(1, std::to_string(clase));
        d.poner(2, Value(celda(kColEmisor)));
        d.poner(3, Value(celda(kColNumero)));
        d.poner(4, Value(vacia));
        d.poner(5, Value(vacia));
        d.poner(9, Value("1"));
        d.poner(25, Value(s_.GLO_CodigoUEN));
        d.ejecutar();
    }
}

}  // namespace treasury::payment_order
