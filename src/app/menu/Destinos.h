#pragma once
// The target forms of the main menu that exist so far, wired by form name.
namespace menu {

class MFRMMenuPrincipal;

void RegistrarDestinos(MFRMMenuPrincipal& menu);

}  // namespace menu
