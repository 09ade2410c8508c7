#pragma once
// The checks the main menu makes of its surroundings when it starts: the user's profile on the
// window's items, the program file's date and size, the transmission packages waiting to be
// received; and the small workstation routines kept with them.
#include "data/Session.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace menu {

// Hides and disables the window's controls by the levels of SEG_TRANSACCIONES for this module and
// window, then applies the per-name rules of the behaviour options. Read errors reach the caller.
bool ConfigurarPerfilUsuario(data::Session& s, ui::Form& ventana);
// A branch with remote journal authorisations (behaviour option 95 above 0 or option 17 "2").
bool HayUenConAutorizacionesRemotas(data::Session& s);

// The program file kept in the shared folder (GLO_Path\Ejecutables\), when it is there.
std::filesystem::path ArchivoEjecutable(const data::Session& s);
// "DD/MM/YYYY    HH:MM    (<size> Bytes)" of the program file into the label. A station that runs
// the program from its own installation has no copy in the shared folder: the running program's
// file is described then; the label is unchanged only when neither can be read.
void MostrarVersionEjecutable(const data::Session& s, ui::Label& MLBLVersion);

// GLO_Path\Tran\Recibir ("R") or \Tran\Enviar (any other kind), and its first character.
std::string CarpetaTransmision(const data::Session& s, std::string_view tipo);
std::string UnidadCarpetaTransmision(const data::Session& s, std::string_view tipo);
// The packages waiting under ARecibir: the installation's prefix, "T", "??????_????????.zip".
bool HayEnviosPendientes(data::Session& s);
// Warns once and writes the audit row when packages are waiting.
void AvisarEnviosPendientes(data::Session& s);

// Status panel 3 of the background window: the weighbridge head's mode and the computer name.
void MostrarModoCabezal(data::Session& s);
// A file in the development marker folder, or this computer being the database server.
bool EsEquipoDesarrolloOServidor(const data::Session& s);
// Shows the data-access version the settings store keeps (the machine's "Software\Microsoft\DataAccess"
// FullInstallVer; empty where there is none) and returns false.
bool MostrarVersionMDAC(data::Session& s, const os::SettingsStore& almacen);
// The users of a UEN into the list (an empty entry first); with `seleccionar` the given user is
// selected. Returns the list's text.
std::string CargarComboUsuarios(data::Session& s, std::int16_t uenUsuario, std::string_view usuario,
                                ui::ListBox& lista, bool seleccionar = false);

}  // namespace menu
