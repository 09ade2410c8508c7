#include "app/MFRMPrimero.h"

#include "app/MFRMFondo.h"

namespace app {

namespace {
constexpr int kAnchoMinimoPantalla = 1024;
}

MFRMPrimero::MFRMPrimero(Programa& programa)
    : ui::Form(programa.sesion.host, "MFRMPrimero"), programa_(programa) {
    pctC.setPicture("images/icono_C");
    pctT.setPicture("images/icono_T");
    pctG.setPicture("images/icono_G");
    for (ui::Image* p : {&pctC, &pctT, &pctG}) {
        p->setVisible(false);
        p->setStretch(false);
    }
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
}

MFRMPrimero::~MFRMPrimero() = default;

void MFRMPrimero::Form_Load() {
    PrimeraActivacion = true;
    // One pixel: the window only carries the caption and icon the task bar shows.
    setSize(ui::TwipsPerPixel, ui::TwipsPerPixel);
    setBorderStyle(BorderStyle::None);
    setStartPosition(StartPosition::Manual);

    if (!config::LeerArgumentosEjecucion(programa_.argumentos, programa_.OpcionesEjecucion)) {
        // The usage help was asked for: start-up goes on without the screen check.
        host().msgBox(config::TextoAyudaUso(), ui::msg::Information, std::string(config::kTituloAyudaUso));
        return;
    }
    if (host().screen().widthPixels < kAnchoMinimoPantalla) {
        host().msgBox("La resolución de video debe ser por lo menos 1024 x 768.", ui::msg::Critical,
                      "Atención");
        programa_.sesion.FinalizarPrograma(0);
        unload();
    }
}

void MFRMPrimero::MostrarIconoProducto(std::string_view producto) {
    if (producto == "C")
        setIcon(pctC.picture());
    else if (producto == "T")
        setIcon(pctT.picture());
    else if (producto == "G")
        setIcon(pctG.picture());
}

void MFRMPrimero::Form_Activate() {
    if (!PrimeraActivacion || programa_.sesion.Finalizado) return;
    PrimeraActivacion = false;
    // The gateway GLO_SQLADO lives with the session, created with it.
    fondo_ = std::make_unique<MFRMFondo>(programa_, *this);
    fondo_->showModal();
    // The background window ends the program; reaching here means it was closed some other way.
    if (!programa_.sesion.Finalizado) fondo_->CerrarAplicacion();
}

}  // namespace app
