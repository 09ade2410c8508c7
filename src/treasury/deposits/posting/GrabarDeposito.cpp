/*
 * Runs the save and the deletion of a deposit as ordered lists of named steps, each list handed as
 * one function to GrabarCaratulaEnTransaccion. A step stops the work by throwing, and PasoCaratula
 * ties the error to the step's name; the save can also end quietly by returning false. The slip's
 * lock is taken before the save's transaction and outlives it, while the deletion takes no slip
 * lock. The row and entry writers are called from here with the numbers the save has just taken.
 */
#include "treasury/deposits/posting/GrabarDeposito.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "treasury/deposits/posting/ClavesDeposito.h"
#include "treasury/library/ConciliacionBancaria.h"

namespace treasury::deposits {

namespace {

constexpr const char* kTablaBoleta = "IEBANCOSCTACTE";
constexpr const char* kTareaBoleta = "Alta de un Depósito Bancario";
// The engine did not delete the entry (its lock was not taken in time).
// A deposited cheque that is no longer the deposit's.
constexpr std::int32_t kErrorChequeMovido = 5;
constexpr std::int32_t kDepositado = 2;

// The slip's lock, given back however the save ends.
struct BloqueoBoleta {
    // The flag starts false and is set only by a successful lock, so a refused or failed attempt
    // releases nothing.
    data::Session& s;
    std::string clave;
    bool tomado = false;
    ~BloqueoBoleta() {
        if (tomado) data::IEDesbloquearReg(s, data::kBaseDeDatos, kTablaBoleta, clave);
    }
};

}  // namespace

// Bank 7, account "123" and slip "45" give "00007123-45". Date and voucher type are not in the
// key, so the lock covers more than the check, which compares them too.
std::string ClaveBloqueoBoleta(const BoletaDeposito& b) {
    return documents::ConCeros(b.banco, 5) + b.cuenta + "-" + b.boleta;
}

FinDeposito GrabarDeposito(data::Session& s, const DepositoAGrabar& d, documents::NumerosCaratula& n,
                           std::uint8_t& estado) {
    n = documents::NumerosCaratula{};
    // Declared ahead of the transaction so that its destructor runs after the commit or rollback;
    // released earlier, another station could check the slip before this save is visible.
    BloqueoBoleta bloqueo{s, ClaveBloqueoBoleta(d.boleta)};
    try {
        bloqueo.tomado =
            data::IEBloquearReg(s, data::kBaseDeDatos, kTablaBoleta, bloqueo.clave, kTareaBoleta);
    } catch (const std::exception&) {
        // The lock is asked for outside any PasoCaratula, so its error is wrapped here and the
        // caller still receives the one exception type it expects, with the original inside.
        throw FallaPasoDeposito{kPasoGrabarForm, std::current_exception()};
    }
    if (!bloqueo.tomado) return FinDeposito::NoGrabado;
    // Kept outside the steps because they return false both for an existing slip and for a refused
    // numerator; this flag tells the two apart at the end.
    bool existente = false;
    const auto pasos = [&] {
        const BoletaDeposito& b = d.boleta;
        // Checked again under the lock: another station may have committed the slip since the form
        // checked it.
        documents::PasoCaratula(kPasoGrabarForm, [&] {
            existente = ExisteMovimientoBancario(s, b.banco, b.cuenta, b.fecha, b.tipo, b.codigo, b.boleta);
        });
        if (existente) return false;
        // Numbers are taken only after the slip has passed the check, so a duplicate uses none.
        if (!documents::TomarNumerosCaratula(s, d.sucursal, nullptr, nullptr, n)) return false;
        // The transaction is still open here: a later step may fail and roll back the numbers the
        // form has just been given.
        if (d.numerados) d.numerados(n);
        documents::PasoCaratula("IEMFRMDepositosBan_GrabarMaestro", [&] {
            // The deposit is const and was gathered before the numbers existed, so they are put
            // into a copy of the header values.
            std::array<db::Value, 42> v = d.cabecera.caratula;
            v[documents::poscaratula::Caratula] = db::Value(n.caratula);
            v[documents::poscaratula::Asiento] = db::Value(n.asiento);
            documents::AltaCaratula(s, v, d.cabecera.observaciones);
        });
        documents::PasoCaratula("SsprValores_GrabarDetalle", [&] { GrabarValoresDeposito(s, d, n); });
        documents::PasoCaratula("IEMFRMDepositosBan_GrabarAsiento", [&] { GrabarAsientoDeposito(s, d, n); });
        // Written inside the same transaction, so a save that is rolled back leaves no audit row.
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

void VerificarChequeDepositado(data::Session& s, std::int16_t clase, const std::string& emisor,
                               const std::string& numero, std::int16_t sucursal, std::int32_t caratula) {
    // Read on the connection that does the writing, so the check belongs to the same transaction
    // as the change that follows it.
    db::RecordSet doc = data::ConexionGrabacion(s).query(
        "SELECT DOC_ESTADODOC, DOC_SAL_SUCURSAL, DOC_SAL_CARATULA FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = ? "
        "AND "
        "DOC_EMISOR = ? AND DOC_NUMERODOC = ?",
        {db::Value(clase), db::Value(emisor), db::Value(numero)});
    const std::string nombre = "El Cheque/Cupon " + emisor + "-" + numero;
    if (doc.eof())
        throw config::ErrorEjecucion(kErrorChequeMovido,
                                     nombre + " no está registrado: no se puede eliminar el depósito.");
    const db::Value estado = doc["DOC_ESTADODOC"];
    // A null state reads as -1 and can never pass for deposited. The key must match as well: a
    // cheque in state 2 under carátula 1250 stops the deletion of carátula 1200.
    const bool delDeposito = estado.toInt32Or(-1) == kDepositado &&
                             doc["DOC_SAL_SUCURSAL"].toInt32Or(0) == sucursal &&
                             doc["DOC_SAL_CARATULA"].toInt32Or(0) == caratula;
    if (!delDeposito)
        throw config::ErrorEjecucion(kErrorChequeMovido,
                                     nombre + " ya no está depositado por este depósito (estado " +
                                         (estado.isNull() ? std::string("vacío") : estado.toText()) +
                                         "): no se puede eliminar el depósito.");
}

// The steps have no quiet way out: a refusal comes as an exception, and the function they form
// returns true only at its end.
bool BorrarDeposito(data::Session& s, const DepositoABorrar& d, std::uint8_t& estado) {
    const auto pasos = [&] {
        documents::PasoCaratula("IEMFRMDepositosBan_BajaMaestro",
                                [&] { documents::BajaLogicaCaratula(s, d.sucursal, d.caratula); });
        documents::PasoCaratula("IEMFRMDepositosBan_BajaCtaCteBancaria", [&] {
            documents::BajaPorCaratula(s, "Baja_CtaCteBancaria_X_Caratula", d.sucursal, d.caratula);
        });
        // A cheque that has moved on throws here, after the header and the bank movements were
        // changed; the rollback is what restores both.
        documents::PasoCaratula("IEMFRMDepositosBan_BajaDocumentos", [&] { BajaDocumentosDeposito(s, d); });
        // A deposit of a branch without automatic entries has none to delete.
        documents::PasoCaratula("IEMFRMDepositosBan_BajaLogicaAsiento", [&] {
            // The entry is found by its own branch and number, which are held apart from the
            // deposit's branch.
            documents::BajaAsientoCaratula(s, d.sucursalAsiento, d.asiento, d.BajaLogicaAsiento,
                                           "del depósito");
        });
        documents::PasoCaratula("IEMFRMDepositosBan_Auditoria", [&] {
            const BoletaDeposito& b = d.boleta;
            documents::AuditoriaCaratula(s, "B", d.sucursal,
                                         InformacionAuditoriaDeposito(b.tipo, b.codigo, d.caratula, b.boleta),
                                         "Deposito Bancario");
        });
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace treasury::deposits
