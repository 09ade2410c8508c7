/*
 * Brings the label master up to date for one UEN or for all, with an optional question and a
 * progress frame. The count of missing rows decides the path: 0 returns true at once, a negative
 * count shows an error and refuses, and a positive one leads to the question and then the save.
 */
#include "accounts/labels/SincronizarMaestroEtiquetas.h"

#include "accounts/labels/MaestroEtiquetas.h"
#include "data/Grabacion.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

#include <string>

namespace accounts {

namespace {

const std::string kCR = "\r";

}  // namespace

bool SincronizarMaestroEtiquetas(data::Session& s, ui::Form& form, ui::Frame& avance, ui::ProgressBar& barra,
                                 std::int16_t uen, bool preguntar) {
    const std::int64_t faltantes = ContarEtiquetasFaltantes(s, uen);
    if (faltantes == 0) return true;
    if (faltantes < 0) {
        // A check that cannot be read refuses: the marks of that UEN stay out of reach until it can.
        form.host().msgBox("No se puede leer el maestro de etiquetas", ui::msg::Critical, "Atención");
        return false;
    }
    const std::string pregunta =
        "El maestro de etiquetas difiere del maestro de cuentas corrientes." + kCR +
        "Si no realiza una actualización ahora, no podrá efectuar mailing sobre las cuantas de la Uen "
        "solicitada." +
        kCR + kCR + "La actualización puede tardar algunos minutos..." + kCR + kCR +
        "Desea actualizarlo ahora..?";
    if (preguntar &&
        form.host().msgBox(pregunta, ui::msg::YesNo + ui::msg::Question, "Atención") != ui::MsgResult::Yes)
        return false;
    avance.setVisible(true);
    barra.setMax(100);
    barra.setValue(0);
    // Lets pending events run so the frame can be painted before the save occupies this thread.
    form.host().doEvents();
    bool hecho = false;
    {
        // The block ends the transaction object before the frame is hidden. The commit is reached
        // only if the rows were added.
        data::TransaccionGrabacion grabacion(s);
        std::int32_t agregadas = 0;
        hecho = CompletarMaestroEtiquetas(s, uen, agregadas) && grabacion.CommitTrans();
    }
    barra.setValue(100);
    avance.setVisible(false);
    return hecho;
}

}  // namespace accounts
