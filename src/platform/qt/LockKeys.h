#pragma once
// The keyboard's lock indicators as the window system shows them (internal to the Qt host).

namespace qthost {

// Caps Lock and Num Lock as the keyboard's indicators show them; false when the window system
// does not tell (no X11 display, as on the offscreen platform).
bool readLockIndicators(bool& capsLock, bool& numLock);

}  // namespace qthost
