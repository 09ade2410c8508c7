#pragma once
// Every area's forms put in the one registry of form openers, before anything opens a form by name:
// the program's start calls it, and so do the tests that walk the whole program (the main menu on
// the demo company), so that both see the same forms.
namespace app {

void RegistrarAreas();

}  // namespace app
