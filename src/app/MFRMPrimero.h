#pragma once
// The start-up window: practically invisible, it reads the command line, refuses a screen
// narrower than 1024 pixels and, on its first activation, shows the background window modally.
// The background window ends the program; control never comes back here while it runs.
#include "app/Programa.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <memory>
#include <string_view>

namespace app {

class MFRMFondo;

class MFRMPrimero : public ui::Form {
  public:
    explicit MFRMPrimero(Programa& programa);
    ~MFRMPrimero() override;

    ui::Image& pctC = add<ui::Image>("pctC");
    ui::Image& pctT = add<ui::Image>("pctT");
    ui::Image& pctG = add<ui::Image>("pctG");
    bool PrimeraActivacion = false;

    // The window's icon (the one the task bar shows) by the chosen company's product letter, from
    // pctC, pctT or pctG; any other letter leaves it as it was.
    void MostrarIconoProducto(std::string_view producto);

    MFRMFondo* fondo() const { return fondo_.get(); }

  private:
    void Form_Load();
    void Form_Activate();
    Programa& programa_;
    std::unique_ptr<MFRMFondo> fondo_;
};

}  // namespace app
