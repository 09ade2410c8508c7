#pragma once
// Small routines every window of the program uses.
#include "data/Session.h"

namespace ui {
class Form;
}

namespace data {

// Every window calls this from its KeyPress (with key preview on): Enter moves to the next field
// as Tab does and never reaches the field as a character (the key becomes 0); other keys pass.
void ConvertirEnterEnTab(ui::Form& formulario, int& KeyAscii);

// True when the session works as another UEN than the installation's own.
bool SimulaOtraUen(const Session& s);

}  // namespace data
