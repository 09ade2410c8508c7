/*
 * Creates and deletes links between vouchers through two stored procedures on the save's
 * connection. Each function prepares one query and reuses it for the whole list, with asignar
 * refilling the parameters before every execution. A refused return raises ErrorEjecucion and
 * stops the list, after the earlier entries have already been executed.
 */
#include "documents/posting/AplicacionComprobantes.h"

#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"

#include <string>

namespace documents {

namespace {

constexpr std::int32_t kSinRetorno = data::LlamadaListado::kSinRetorno;
constexpr data::EstiloLlamada kEstilo = data::EstiloLlamada::Espaciado;

// Parameters count from 1 while the vector counts from 0. Only the positions supplied are
// overwritten, so each list must cover all the procedure's parameters or a reused query would keep
// older values.
void asignar(data::Session& s, data::rdoQuery& q, const std::vector<db::Value>& valores) {
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const auto indice = static_cast<std::int16_t>(i + 1);
        const db::Value& v = valores[i];
        // Empty text is treated like null.
        if (v.isNull() || (v.type() == db::Type::Text && v.toText().empty())) {
            q(indice).Value = db::Value();  // never the previous application's value
            data::AsignarValorNulo(s, nullptr, nullptr, "", &q, indice);
        } else {
            q(indice).Value = v;
        }
    }
}

std::int32_t retorno(const data::rdoQuery& q) {
    const db::Value r = q.valorRetorno();
    return r.isNull() ? kSinRetorno : r.toInt32Or(kSinRetorno);
}

}  // namespace

void AltaAplicacionComprobantes(data::Session& s, const std::vector<std::vector<db::Value>>& aplicaciones) {
    if (aplicaciones.empty()) return;
    data::rdoQuery q(
        data::ConexionGrabacion(s),
        data::LlamadaProcedimiento("Alta_AplicacionComprobantes", kParametrosAplicacionComprobantes, kEstilo),
        *s.Catalogo);
    for (const std::vector<db::Value>& a : aplicaciones) {
        asignar(s, q, a);
        q.Execute();
        // The new link's identification: without one the deletion could never find it again. Any
        // number the table gives is one (99999 too, once the table has grown that far).
        if (q.valorRetorno().toInt32Or(0) < 1)
            throw config::ErrorEjecucion(kSinRetorno,
                                         "Alta_AplicacionComprobantes no devolvió la identificación de la "
                                         "aplicación.");
    }
}

void BajaAplicacionComprobantes(data::Session& s, const std::vector<std::int32_t>& identificaciones) {
    if (identificaciones.empty()) return;
    data::rdoQuery q(data::ConexionGrabacion(s),
                     data::LlamadaProcedimiento("Baja_AplicacionComprobantes", 3, kEstilo), *s.Catalogo);
    for (std::int32_t id : identificaciones) {
        // The three values follow the placeholders' order: the link, the mode letter and the
        // session's GLO_CodigoUEN.
        asignar(s, q, {db::Value(id), db::Value("B"), db::Value(s.GLO_CodigoUEN)});
        q.Execute();
        const std::int32_t numero = retorno(q);
        if (numero != 0) throw config::ErrorEjecucion(numero, "Baja_AplicacionComprobantes");
    }
}

}  // namespace documents
