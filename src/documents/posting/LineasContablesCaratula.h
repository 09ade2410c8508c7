#pragma once
// The accounting lines of a carátula document's D/C accounting grid as its save writes them (the value
// transfer's, the canje's): one imputation line a row (Alta_DetalleImputacionCaratula, groups 200000 +
// row, no listing copy), and for a bank line ("B") its bank account's movement (Alta_CtaCteBancaria)
// right after it, numbered from the typed number or the branch's NUMERADOR_DEBCRE_BANCARIOS, followed
// by the document's key and its counter of bank movements. Runs on Graba_conexion inside the save and
// raises what fails.
//
//   documents::DocumentoLineasContables d{"5", 5, 4567, "02/12/2024"};
//   documents::GrabarLineasContablesCaratula(s, {form, SsprDCContabilidad, tabla, s}, d);
#include "data/Session.h"
#include "documents/CopiaCaratula.h"
#include "documents/LineasCaratula.h"
#include "documents/posting/FilasGrabacion.h"
#include "treasury/library/MovimientoBancarioCaratula.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace documents {

// What every line carries besides its row: the UEN box's text (the lines' branch), the document's
// branch and carátula (the bank movements' key and numerator) and its entry date "dd/mm/yyyy"; the
// counter of bank movements of the save, which each movement raises by one.
struct DocumentoLineasContables {
    std::string uen;
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fechaIngreso;
    std::int16_t contadorMovBancarios = 0;
    // The canje's: a row of another kind (column 10) that carries bank references too, written on its
    // line as a bank line's are but with no bank movement; and what follows a row's line.
    std::function<bool(const std::string& tipo)> conReferenciasBancarias = {};
    std::function<void(int fila)> trasLinea = {};
};

// The number of a bank movement: the typed number, else the numerator's (`numerado`, below 1: none) in
// ten digits, then "C:" with the branch and carátula and the movement's counter. A movement without
// either number keeps "C:branch-carátula-counter", unique by the document and its counter.
std::string NumeroMovimientoBancario(const std::string& tipeado, std::int32_t numerado, std::int16_t sucursal,
                                     std::int32_t caratula, std::int16_t contador);

// The bank movement of bank row `fila` before its number and document: its voucher, dates, side,
// currency (`m`), amounts and detail, and the bank account whose ledger account is `cuentaInterna` (the
// row's internal code; none for a concept or an account no bank account uses).
treasury::MovimientoBancarioCaratula MovimientoBancarioFilaContable(data::Session& s, const GrillaLineas& g,
                                                                    int fila,
                                                                    const std::string& cuentaInterna,
                                                                    const MonedaContable& m);

// The same from a row's cells read at "Grabar".
treasury::MovimientoBancarioCaratula MovimientoBancarioFilaContable(data::Session& s, const CeldasFila& c,
                                                                    const std::string& cuentaInterna,
                                                                    const MonedaContable& m);

// Rows 1 to the last data row (less an empty last one), in grid order; nothing for a grid without data.
void GrabarLineasContablesCaratula(data::Session& s, const GrillaLineas& g, DocumentoLineasContables& d);
// The same from the grid's rows read at "Grabar" (LeerFilasContables), in their order.
void GrabarLineasContablesCaratula(data::Session& s, const std::vector<FilaContableAGrabar>& filas,
                                   DocumentoLineasContables& d);

}  // namespace documents
