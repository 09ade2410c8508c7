// The tax detail of a current-account movement and its writer (see ImpuestoCtaCte.h).
#include "documents/posting/ImpuestoCtaCte.h"

#include "documents/GrabacionComprobante.h"

namespace documents {

using db::Value;

// The base, rate, amounts and tax code stay Null here; the caller fills them before the row is
// written.
ImpuestoCtaCte ImpuestoCtaCteComprobante(const data::Session& s, const business::ClaveDocumento& k) {
    ImpuestoCtaCte i;
    i.Clave = ClaveCtaCteComprobante(s, k);
    i.UEN = Value(s.GLO_CodigoUEN);
    return i;
}

std::vector<Value> ParametrosImpuestoCtaCte(const ImpuestoCtaCte& i) {
    std::vector<Value> p;
    p.reserve(kParametrosImpuestoCtaCte);
    AgregarClaveCtaCte(p, i.Clave);
    // These nine follow the key's values and must keep the procedure's order, since they are bound
    // by position.
    p.insert(p.end(), {i.CUOTA, i.TIPCOMCONIMPOSITIV, i.CODCOMCONIMPOSITIV, i.BASEIMPONIBLE, i.TASA,
                       i.TOTALIMPUESTO, i.IMPORTE, i.SALDO, i.UEN});
    return p;
}

bool GrabarImpuestoCtaCte(data::Session& s, const ImpuestoCtaCte& i) {
    return PasoGrabacion(s, "GrabarAltaCtaCteIm", [&] {
        // ComoSon replaces the writer's default mode. Preparing comes before PasoComprobante, so a
        // call that cannot be prepared never reaches the row's step.
        EscritorImpuestoCtaCte escritor(s, ValoresLlamada::ComoSon);
        escritor.preparar();
        return PasoComprobante(s, [&] { escritor.escribir(i); });
    });
}

}  // namespace documents
