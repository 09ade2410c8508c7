#pragma once
// The D/C accounting lines, the withholdings and the values of a new receipt's save, from the rows the
// form read once at "Grabar": the ledger lines (a bank line with its bank account's movement), the values
// taken in (their value lines, what they do to the portfolio and the bank accounts, and their
// listing copy) and the withholdings the payer kept (each with its imputation line and, at a branch that
// makes entries, its register row and certificate). Inside the save's transaction; raises what fails.
#include "data/Session.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/FilasGrabacion.h"
#include "documents/posting/RetencionMensualFila.h"
#include "documents/posting/ValoresCaratula.h"
#include "treasury/receipt/posting/LineasRecibo.h"

#include <functional>
#include <string>
#include <vector>

namespace treasury::receipt {

// One row of the D/C accounting tab: its cells and currency, and what it names on the ledger (read at
// "Grabar", where the row's name cells are filled from its lookup).
struct ContableRecibo {
    documents::FilaContableAGrabar fila;
    documents::ImputacionContable imputacion;
};

// One imputation line a row (groups 200000 + row, with its listing copy); a bank row ("B") then writes
// its bank account's movement, keyed by its bank voucher's key, else by the branch's next
// NUMERADOR_DEBCRE_BANCARIOS (none fails the save with error 3), then "C:" branch-carátula-counter.
// `recibo` and `contarMovimiento` as for the values, which count on after these.
void GrabarLineasContablesRecibo(data::Session& s, const DestinoLineasRecibo& d,
                                 const std::vector<ContableRecibo>& filas, const std::string& recibo,
                                 const std::function<long()>& contarMovimiento);

// The Valores tab's rows; `referencia` the account's name a deposit's detail ends with.
struct ValoresRecibo {
    std::vector<documents::FilaValor> filas;
    std::string referencia;
};

// `recibo` the receipt's number as the bank movements carry it; `contarMovimiento` the save's counter of
// bank movements, raised by one before each.
void GrabarValoresRecibo(data::Session& s, const DestinoLineasRecibo& d, const ValoresRecibo& v,
                         const std::string& recibo, const std::function<long()>& contarMovimiento);

// One row of the Retenciones tab: its cells, whether it takes an imputation line (something computed or
// applied) and the month's register row (what was applied, or an income-tax base without withholding,
// at a branch that makes entries).
struct RetencionRecibo {
    int fila = 0;
    documents::CeldasRetencion celdas;
    bool linea = false, mensual = false;
};
// The rows and the certificate's payee (its carátula the save's).
struct RetencionesRecibo {
    std::vector<RetencionRecibo> filas;
    documents::RetencionMensualAGrabar sujeto;
};
// Which rows take a line and a register row: `asientos` whether the branch makes entries.
RetencionRecibo RetencionReciboFila(int fila, const documents::CeldasRetencion& c, bool asientos);

// `numerada` tells the form the row, column and number drawn into it (the certificate's id and number).
void GrabarRetencionesRecibo(
    data::Session& s, const DestinoLineasRecibo& d, const RetencionesRecibo& k,
    const std::function<void(int fila, int columna, const std::string& numero)>& numerada);

}  // namespace treasury::receipt
