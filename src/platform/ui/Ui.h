#pragma once
// Everything a form needs: include this one header.
//
// A form is a class deriving from ui::Form whose controls are members created with add<>,
// named exactly as the original names them. Each control is named once: its member declaration
// creates it. Members are initialised after the base and in declaration order, so a container is
// declared before the controls inside it; the constructor gives captions, events and layout.
//
//   class MFRMPassword : public ui::Form {
//   public:
//       explicit MFRMPassword(ui::Host& host) : ui::Form(host, "MFRMPassword") {
//           setCaption("Cambio de Clave");
//           setKeyPreview(true);
//           onKeyPress = [this](int& key) { enterAsTab(key); };   // ConvertirEnterEnTab
//           SCMDAceptar.setCaption("&Aceptar");
//           SCMDAceptar.onClick = [this] { aceptar(); };
//           FTXTClave.setPassword(true);
//           FTXTClave.setMaxLength(10);
//           FTXTClave.onLostFocus = [this] { validarClave(); };
//       }
//       ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
//       ui::TextBox& FTXTClave = addTo<ui::TextBox>(SFRMDatos, "FTXTClave");
//       ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
//   };
//
// Controls: TextBox IntegerBox DecimalBox DateBox MaskBox MemoBox CurrencyBox (Edit.h); Label
// Image Line Frame Panel TabControl Button CheckBox OptionButton Timer StatusBar ProgressBar
// Slider MenuItem (Control.h); ComboBox ListBox FileListBox DirListBox DriveListBox (Lists.h);
// Grid (Grid.h). Control arrays: addIndexed<T>(parent, name, index).
//
// Layout: give twips with setGeometry (and the form's setSize) where the original gives them;
// otherwise declare rows with setLayoutRow and the host lays them out.
//
// Services: host().msgBox(text, ui::msg::YesNo + ui::msg::Question + ui::msg::DefaultButton2,
// title) returns the ui::MsgResult pressed; host().inputBox, openFileDialog, popupMenu, timers,
// clipboard and screen through ui::Host. Forms show each other with show()/showModal(), end a
// modal show with hide() and are unloaded by their caller with unload().
//
// Tests drive a form through ui::TestHost (TestHost.h): pressKey, typeText, clickControl,
// grid.userClickCell..., answers scripted with answer()/expectMessage(), modal forms scripted
// with onModal(), timers advanced with advance().
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Types.h"
