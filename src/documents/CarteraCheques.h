#pragma once
// The cheques a values grid takes from the company's cheques (IEMFRMSelCheques, in a state: 1 in the
// portfolio, 7 in transit): each chosen cheque written into the grid under its record lock (base
// "BASE_DE_DATOS", table "IEDOCUMENTOS", the 37-character key kept in the row's column 26) with the
// cheque's own data and no check of its class, one already in the grid skipped without a word, and
// exactly one empty row after the data. A lock of the same user and task counts as his own only on
// the same workstation, so one user on two stations cannot hand over one cheque twice.
//
//   documents::CarteraCheques c{*this, s_, Grilla(7), SfrmFondo, 1, "Seleccion de Cheques por ...",
//                               llenarCelda, totales};
//   documents::ElegirChequesCartera(c);
#include "data/Session.h"
#include "documents/GrillaDocumento.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace documents {

struct CarteraCheques {
    ui::Form& form;
    data::Session& s;
    GrillaDocumento& grilla;
    ui::Frame& fondo;  // repainted after the dialog
    std::uint8_t estado;
    std::string tarea;  // the locks' task
    // The row's derived cells (3, 4, 24) filled from the row itself.
    std::function<void(int fila, int columna)> llenarCelda;
    // The values totals (and what follows them).
    std::function<void()> totales;
    // The dialog's properties the document sets otherwise (the deposit's class, bank, due date,
    // currency and account class), each replacing the default of its name.
    std::vector<forms::PropiedadApertura> filtros = {};
};

// The dialog's properties: any class, branch, bank, kind, due date and currency; cheques of third
// parties only, in the state asked.
std::vector<forms::PropiedadApertura> PropiedadesCarteraCheques(std::uint8_t estado);

// Shows the selection and adds each chosen cheque in the list's order (an error adding one is shown
// and ends that cheque only); then one empty row follows the data and the totals are refreshed. The
// caller asks its permission first.
void ElegirChequesCartera(const CarteraCheques& c);

// The chosen row `n` of the answer: skipped when its class, number and issuer are in the grid already
// or its lock is not granted; else written after the last row holding a class name (over a row that
// has none), with its derived cells, columns 1 and 2 locked and the lock key in column 26. True when
// added.
bool AgregarChequeCartera(const CarteraCheques& c, const RespuestaSeleccion& r, int n);

}  // namespace documents
