#pragma once
// The host's widget style (internal to the Qt host): the platform's own, with a focus frame a
// keyboard user sees at a glance on buttons, check and option buttons and combos.

namespace qthost {

// Puts the style on the application, once per application object.
void installHostStyle();

}  // namespace qthost
