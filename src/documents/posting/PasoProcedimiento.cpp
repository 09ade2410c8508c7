// The write step of the postings' writers (see PasoProcedimiento.h).
#include "documents/posting/PasoProcedimiento.h"

#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/ParametrosQuery.h"
#include "documents/GrabacionComprobante.h"

namespace documents {

void LlamadaPaso::preparar(std::size_t parametros) {
    // A second row with the same number of values returns here, which is what lets ejecutar call
    // preparar on every run.
    if (q_ && parametros_ == parametros) return;
    // The old query is released before the new one's arguments are evaluated. If the preparation
    // throws, q_ stays empty and the next call tries again instead of reusing a stale query.
    q_.reset();
    q_.emplace(data::ConexionGrabacion(s_), data::LlamadaProcedimiento(procedimiento_, parametros),
               *s_.Catalogo);
    parametros_ = parametros;
}

void LlamadaPaso::ejecutar(const std::vector<db::Value>& valores) {
    preparar(valores.size());
    data::rdoQuery& q = *q_;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const auto indice = static_cast<std::int16_t>(i + 1);
        const db::Value& v = valores[i];
        // Only a Null or an empty text is replaced in this mode; a numeric 0 goes through the
        // other branch as it is.
        if (modo_ == ValoresLlamada::VacioDelParametro &&
            (v.isNull() || (v.type() == db::Type::Text && v.text().empty()))) {
            q(indice).Value = db::Value();  // never the previous row's value
            data::AsignarValorNulo(s_, nullptr, nullptr, "", &q, indice);
        } else {
            q(indice).Value = v;
        }
    }
    q.Execute();
    const db::Value r = q.valorRetorno();
    // Only a Null return is flagged as missing. A text return is converted first, and one that
    // cannot be read as a number takes kSinRetorno but is raised as an ordinary refusal. Thus 0
    // ends quietly and 5 raises with number 5.
    if (r.isNull()) throw ErrorProcedimiento(ErrorProcedimiento::kSinRetorno, q.Name, q.SQL, true);
    const std::int32_t numero = r.type() == db::Type::Text ? data::NumeroDeTexto(r.text())
                                                           : r.toInt32Or(ErrorProcedimiento::kSinRetorno);
    if (numero != 0) throw ErrorProcedimiento(numero, q.Name, q.SQL, false);
}

// The next run assigns the parameters again, so a value handed back must be read before the
// following row.
db::Value LlamadaPaso::salida(std::int16_t indice) const {
    return q_ ? (*q_)(indice).Value : db::Value();
}

namespace detalle {

void MostrarRechazoComprobante(data::Session& s, const ErrorProcedimiento& e) {
    ++s.PasosFallidos;
    s.Err.Clear();
    if (e.sinRetorno()) {
        // A missing return keeps a step name already set, while a refusal below always replaces it
        // with the refused call.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "Funcion Grabar: ElQuery = Null";
    } else {
        s.ProcesoGrabacion = e.llamada();
    }
    data::MostrarErrorGrabacion(s, e.numero());
}

void MostrarFalloComprobante(data::Session& s, const std::exception& e) {
    ++s.PasosFallidos;
    data::TomarError(s, e, data::NumeroErrorRDO(e));
    if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "Funcion Grabar: ElQuery = Null";
    // The error's own number goes to TomarError; the box is given the fixed kSinRetorno.
    data::MostrarErrorGrabacion(s, ErrorProcedimiento::kSinRetorno);
}

}  // namespace detalle

void EscribirProcedimientoComprobante(data::Session& s, const char* procedimiento,
                                      const std::vector<db::Value>& valores) {
    LlamadaPaso q(s, procedimiento, ValoresLlamada::ComoSon);
    q.preparar(valores.size());
    EscrituraComprobante([&] { q.ejecutar(valores); });
}

// The failure is shown here and comes back as false, whereas EscribirProcedimientoComprobante
// raises it for an enclosing PasosComprobante. A save body that uses this one must therefore pass
// the false on, or the save would continue after a refused step.
bool GrabarProcedimiento(data::Session& s, const char* paso, const char* procedimiento,
                         const std::vector<db::Value>& valores) {
    return PasoGrabacion(s, paso, [&] {
        LlamadaPaso q(s, procedimiento, ValoresLlamada::ComoSon);
        q.preparar(valores.size());
        return PasoComprobante(s, [&] { q.ejecutar(valores); });
    });
}

}  // namespace documents
