// The checks of one cell and of one row of the two line grids against the entry's accounting
// document and the chart, and the cells a row derives after an accepted cell.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/DefinicionTabla.h"
#include "forms/Validacion.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/Lectura.h"

#include <cctype>

namespace accounting {

// Hands the message to the grid's own row checker and passes its result back, so a check can
// report and refuse in a single return.
bool MFRMModificacionAsientos::RechazarCelda(Grilla& g, const std::string& mensaje) {
    return g.renglones->Rechazar(mensaje);
}

// A current-account line offered for a change of grouping.
bool MFRMModificacionAsientos::EsFilaCtaCte(Grilla& g, int fila) const {
    return g.modificable && Celda(g, fila, col::FilaAutomatica) == "C" && Opcion47();
}

// The two grids have separate entry points but share the checks; the grid passed on decides the
// differences, through its modificable flag.
bool MFRMModificacionAsientos::SsprModDCContabilidad_ValidarCelda(int fila, int columna) {
    return ValidarCelda(modificable_, fila, columna);
}

bool MFRMModificacionAsientos::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    return ValidarCelda(original_, fila, columna);
}

// Picks the check by column; columns not listed are accepted. An exception thrown by a lookup is
// turned into a refusal of the cell, so it never escapes into the grid's event handling.
bool MFRMModificacionAsientos::ValidarCelda(Grilla& g, int fila, int columna) {
    try {
        switch (columna) {
            case col::Concepto:
                return ValidarConcepto(g, fila);
            case col::Cuenta:
                return ValidarCuenta(g, fila);
            case col::DH:
                return ValidarAfectacion(g, fila);
            case col::Monto: {
                const std::string texto = Celda(g, fila, col::Monto);
                // Blank text, text that is not a number and zero all get the same "obligatory"
                // message. A negative amount is accepted here.
                if (texto.empty() || db::Currency::parse(texto).value_or(db::Currency{}) == db::Currency{})
                    return RechazarCelda(g, documents::MensajeObligatorio("MONTO PESOS"));
                return true;
            }
            default:
                return true;
        }
    } catch (const std::exception& e) {
        return g.renglones->RechazarPorError(e);
    }
}

// The stored lines may not repeat a concept or an account; the lines that may change are checked
// one by one against the document.
int MFRMModificacionAsientos::UnicasHasta(const Grilla& g) const {
    return g.modificable ? 0 : g.grid.maxRows();
}

bool MFRMModificacionAsientos::ValidarConcepto(Grilla& g, int fila) {
    return g.renglones->ValidarConcepto(fila, UnicasHasta(g), EsFilaCtaCte(g, fila));
}

bool MFRMModificacionAsientos::ValidarCuenta(Grilla& g, int fila) {
    // A row with a concept is not checked by account; the concept has its own check in
    // ValidarConcepto.
    if (!Celda(g, fila, col::Concepto).empty()) return true;
    const bool ctaCte = EsFilaCtaCte(g, fila);
    // The check against the document comes first, and the tests below run only on an account it
    // has accepted.
    if (!g.renglones->ValidarCuentaDocumento(fila, UnicasHasta(g), ctaCte, "Cuenta Contable no Habilitada"))
        return false;
    const bool hayDoc = docContable_ && !docContable_->eof();
    const std::string interna = CuentaInterna(Celda(g, fila, col::Cuenta));
    // For a closing document that check is enough: accounts of any class pass, and the bank mark
    // is left as it was.
    if (documents::EsDocumentoCierre(FtxtDocumcontab.text())) return true;
    // Cleared before the test, so a row changed from a bank account to another one does not keep
    // its "B".
    Asignar(g, fila, col::Bancaria, "");
    if (!g.modificable && treasury::EsCuentaBancaria(s_, interna)) {
        // A bank account among the stored lines depends on the document's flag. Without a flag it
        // counts as 1 and is allowed; any value but 1 refuses it.
        if (Bandera("CTD_CTB_TE_CUENTASBANC").value_or(1) != 1)
            return RechazarCelda(g, "Cuenta Contable Bancaria");
        Asignar(g, fila, col::Bancaria, "B");
    }
    const std::string tipo = hayDoc ? (*docContable_)["CTD_TIPOCOMPROBANTE"].toText() : "";
    const std::string codigo = hayDoc ? (*docContable_)["CTD_CODIGOCOMPROBANTE"].toText() : "";
    // The stored grid, whose bank accounts were settled above, passes a different selector from
    // the modifiable one. An empty class means that none of the refusals below applies.
    const std::string clase =
        treasury::ClasificarCuentaContable(s_, interna, 0, tipo, codigo, g.modificable ? "SSSSSS" : "NSSSSS");
    if (clase == "B") return RechazarCelda(g, "Cuenta Contable Bancaria");
    if (clase == "J") return RechazarCelda(g, "Cuenta Contable Caja");
    // Current-account accounts are allowed only on a row offered for regrouping. The last test is
    // the reverse: such a row must keep a current-account account, so a plain ledger account with
    // no class is refused there.
    if (clase == "C" && !ctaCte) return RechazarCelda(g, "Cuenta Contable Cuenta Corriente");
    if (clase == "I") return RechazarCelda(g, "Cuenta Contable Impositiva");
    if (clase == "A") return RechazarCelda(g, "Cuenta Contable Automática");
    if (clase == "R") return RechazarCelda(g, "Cuenta Contable Rechazo Cheques");
    if (ctaCte && !treasury::EsCuentaCtaCte(s_, interna))
        return RechazarCelda(g, "Cuenta Contable Cuenta Corriente");
    return true;
}

bool MFRMModificacionAsientos::ValidarAfectacion(Grilla& g, int fila) {
    return g.renglones->ValidarAfectacion(fila, UnicasHasta(g), true);
}

bool MFRMModificacionAsientos::SsprModDCContabilidad_ValidarFila(int fila) {
    return ValidarFila(modificable_, fila);
}

bool MFRMModificacionAsientos::SsprDCContabilidad_ValidarFila(int fila) {
    return ValidarFila(original_, fila);
}

bool MFRMModificacionAsientos::ValidarFila(Grilla& g, int fila) {
    return g.renglones->ValidarFila(fila, col::Monto);
}

void MFRMModificacionAsientos::SsprModDCContabilidad_CompletarFila(int fila, int columna) {
    CompletarFila(modificable_, fila, columna);
}

void MFRMModificacionAsientos::SsprDCContabilidad_CompletarFila(int fila, int columna) {
    CompletarFila(original_, fila, columna);
}

// Runs after a cell has been accepted. A concept or account fills in the cells that depend on it,
// while a side or an amount only changes the totals.
void MFRMModificacionAsientos::CompletarFila(Grilla& g, int fila, int columna) {
    try {
        // Read before the row is completed, so the decision to lock the side rests on the row as
        // it stood on entry.
        const bool ctaCte = EsFilaCtaCte(g, fila);
        switch (columna) {
            case col::Concepto:
            case col::Cuenta:
                g.renglones->CompletarCodigo(fila, columna, ctaCte, false);
                break;
            case col::DH:
            case col::Monto:
                TotalesGrilla(g);
                break;
            default:
                break;
        }
        // The side of a current-account line stays as loaded.
        if (ctaCte && (columna == col::Concepto || columna == col::Cuenta))
            forms::BloquearCeldas(*this, g.grid, fila, col::DH, fila, col::DH);
    } catch (const std::exception& e) {
        // The cell has already been accepted, so there is nothing left to refuse: the error is
        // shown and the method ends normally.
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounting
