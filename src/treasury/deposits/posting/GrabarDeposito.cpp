#include "treasury/deposits/posting/GrabarDeposito.h"

#include "data/Bloqueos.h"
#include "documents/GrabacionComprobante.h"
#include "treasury/ConciliacionBancaria.h"
#include "treasury/deposits/posting/ClavesDeposito.h"

namespace treasury::deposits {

namespace {

constexpr const char* kTablaBoleta = "IEBANCOSCTACTE";
constexpr const char* kTareaBoleta = "Alta de un Depósito Bancario";

void escritor(const char* nombre, const std::function<void()>& w) {
    if (w) documents::PasoCaratula(nombre, w);
}

// The slip's lock, given back however the save ends.
struct BloqueoBoleta {
    data::Session& s;
    std::string clave;
    bool tomado = false;
    ~BloqueoBoleta() {
        if (tomado) data::IEDesbloquearReg(s, data::kBaseDeDatos, kTablaBoleta, clave);
    }
};

}  // namespace

std::string ClaveBloqueoBoleta(const BoletaDeposito& b) {
    return documents::ConCeros(b.banco, 5) + b.cuenta + "-" + b.boleta;
}

FinDeposito GrabarDeposito(data::Session& s, DepositoAGrabar& d, documents::NumerosCaratula& n,
                           std::uint8_t& estado) {
    n = documents::NumerosCaratula{};
    BloqueoBoleta bloqueo{s, ClaveBloqueoBoleta(d.boleta)};
    try {
        bloqueo.tomado =
            data::IEBloquearReg(s, data::kBaseDeDatos, kTablaBoleta, bloqueo.clave, kTareaBoleta);
    } catch (const std::exception&) {
        throw FallaPasoDeposito{kPasoGrabarForm, std::current_exception()};
    }
    if (!bloqueo.tomado) return FinDeposito::NoGrabado;
    bool existente = false;
    const auto pasos = [&] {
        const BoletaDeposito& b = d.boleta;
        // Checked again under the lock: another station may have committed the slip since the form
        // checked it.
        documents::PasoCaratula(kPasoGrabarForm, [&] {
            existente = ExisteMovimientoBancario(s, b.banco, b.cuenta, b.fecha, b.tipo, b.codigo, b.boleta);
        });
        if (existente) return false;
        if (!documents::TomarNumerosCaratula(s, d.sucursal, nullptr, nullptr, n)) return false;
        if (d.numerados) d.numerados(n);
        documents::PasoCaratula("IEMFRMDepositosBan_GrabarMaestro", [&] {
            std::array<db::Value, 42> v = d.cabecera();
            v[documents::poscaratula::Caratula] = db::Value(n.caratula);
            v[documents::poscaratula::Asiento] = db::Value(n.asiento);
            documents::AltaCaratula(s, v, d.observaciones);
        });
        escritor("SsprValores_GrabarDetalle", d.SsprValores_GrabarDetalle);
        escritor("IEMFRMDepositosBan_GrabarAsiento", d.GrabarAsiento);
        documents::PasoCaratula("IEMFRMDepositosBan_Auditoria", [&] {
            documents::AuditoriaCaratula(s, "A", d.sucursal,
                                         InformacionAuditoriaDeposito(b.tipo, b.codigo, n.caratula, b.boleta),
                                         "Deposito Bancario");
        });
        return true;
    };
    if (documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm))
        return FinDeposito::Grabado;
    return existente ? FinDeposito::ComprobanteExistente : FinDeposito::NoGrabado;
}

}  // namespace treasury::deposits
