#pragma once
// What the treasury documents' forms (the receipt, the payment order) do alike around their carátula
// and their tabs: the deleted mark of a stored one, the keys Enter and Escape, the refresh of the
// caller's background frame on leaving, and the emptying of a tab's grid with the record locks its rows
// hold.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <string>

namespace documents {

// "Eliminado el dd/mm/yyyy" for a stored carátula deleted (CAR_FECHABAJA set, not the empty date
// PAR_GEN_FECHASINI); "" otherwise, and without a row.
std::string MarcaEliminado(data::Session& s, const data::Recordset& caratula);

// The form's keys: Enter moves to the next control, Escape to the previous one within the tabs.
void TeclaDocumento(ui::Form& form, ui::TabControl& solapas, int& tecla);

// Leaving: the caller's background frame ("SFRMFondo", however its form spells it) is refreshed and
// the reference dropped.
void RefrescarFondoLlamador(ui::Form*& llamador);

// The record locks the rows of a grid hold, by the hidden column that keeps each one's key, given back.
void LiberarBloqueosFilas(ui::Form& form, data::Session& s, ui::Grid& g, int columna, const char* tabla);

// A tab's grid emptied for a new document: its frame and the grid enabled, every cell unlocked, the
// rows and marks cleared, `filas` rows left.
void VaciarGrillaSolapa(ui::Form& form, ui::Frame& marco, ui::Grid& g, forms::DefinicionTabla& t, int filas);

}  // namespace documents
