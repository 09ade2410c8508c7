// The write step of the postings' writers (see PasoProcedimiento.h).
#include "documents/posting/PasoProcedimiento.h"

#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"

namespace documents {

bool GrabarProcedimiento(data::Session& s, const char* paso, const char* procedimiento,
                         const std::vector<db::Value>& valores) {
    return PasoGrabacion(s, paso, [&] {
        return data::GrabarLlamada(s, paso, data::LlamadaProcedimiento(procedimiento, valores.size()),
                                   valores);
    });
}

}  // namespace documents
