#pragma once
// The payment order's grids as its save takes them: the rows the form read once at "Grabar" (each
// row's cells as texts by column), and the writers of the current-account, D/C and sundry lines from
// those rows inside the save, on the line protocol of LineasOrdenPago.h. Nothing here reads the form:
// what the save must show in it (a note's number) goes back through a callback.
#include "data/Session.h"
#include "documents/posting/FilasGrabacion.h"
#include "documents/posting/RetencionMensualFila.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace treasury::payment_order {

// One row of a grid: its number and its cells' texts by column as the grid shows them (the dates a
// writer reads as dates in "dd/mm/yyyy"); a column past the last read is empty.
struct FilaGrabacion {
    int fila = 0;
    std::vector<std::string> celdas;  // [columna], [0] unused
    const std::string& celda(int columna) const;
};

// A grid's rows 1 to the last one holding data; a tab the save does not store writes nothing.
struct GrillaGrabacion {
    bool disponible = false;
    std::vector<FilaGrabacion> filas;
};

// The carátula the lines belong to (the order's UEN goes in the lines' branch field), and the key of
// the paying order the requests its rows settle take.
struct ClaveLineasOrdenPago {
    std::int16_t uen = 0;
    std::int32_t caratula = 0;
    std::int16_t sucursalPago = 0;
    std::int32_t caratulaPago = 0;
};

// "Cta. Cte.": one line per row with its copy; under option 40 the request paid on account (`uenPop`,
// `caratulaPop`, none when either is 0) and each row's request taken by the order.
void GrabarLineasCtaCte(data::Session& s, const GrillaGrabacion& g, const ClaveLineasOrdenPago& k,
                        std::int16_t uenPop, std::int32_t caratulaPop);

// "D/C Cta. Cte.": each row takes the next note number of the branch `sucursal` (the order's), which
// `numerada` shows in the row; one line per row of the D/C section on the order's date and grouping.
struct NotasDCOrdenPago {
    std::int16_t sucursal = 0;
    std::string fecha, agrupacion;
    std::function<void(int fila, const std::string& numero)> numerada;
};
void GrabarLineasDCCtaCte(data::Session& s, const GrillaGrabacion& g, const ClaveLineasOrdenPago& k,
                          const NotasDCOrdenPago& d);

// "Varios": one line per instalment paid, listed on the other side; under option 40 each row's request
// taken by the order.
void GrabarLineasVarios(data::Session& s, const GrillaGrabacion& g, const ClaveLineasOrdenPago& k);

// One row of "Retenciones": its cells; whether it takes an imputation line (something computed or
// applied), whether that line is copied (something applied) and the month's register row (what was
// applied, or an income-tax base without withholding, at a branch that makes entries).
struct RetencionOrdenPago {
    int fila = 0;
    documents::CeldasRetencion celdas;
    bool linea = false, copia = false, mensual = false;
};
// `asientos` whether the order's branch makes entries.
RetencionOrdenPago RetencionOrdenPagoFila(int fila, const documents::CeldasRetencion& c, bool asientos);

// The tab's rows 1 to the last one holding data (none written when the tab is not stored), the order's
// date ("dd/mm/yyyy") of the lines and the certificate's payee and document (its carátula the save's).
struct RetencionesOrdenPagoAGrabar {
    bool disponible = false;
    std::vector<RetencionOrdenPago> filas;
    std::string fecha;
    documents::RetencionMensualAGrabar sujeto;
};
// The lines, then the register rows; `numerada` tells the form the row, column and number drawn into it
// (the certificate's id and number).
void GrabarRetencionesOrdenPago(
    data::Session& s, const RetencionesOrdenPagoAGrabar& k, const ClaveLineasOrdenPago& c,
    const std::function<void(int fila, int columna, const std::string& numero)>& numerada);

// One row of "Contabilidad": its cells and currency, and what it names on the ledger (read at "Grabar",
// where the lookup fills the row's name cells); a row with neither concept nor account names nothing.
struct ContableOrdenPago {
    documents::FilaContableAGrabar fila;
    documents::ImputacionContable imputacion;
    bool sinCuenta = false;
};
// The tab's rows up to the first one the save stops at; what failed reading the row after them (a
// concept or account without a name) is raised where that row's line would be written.
struct ContablesOrdenPagoAGrabar {
    bool disponible = false;
    std::vector<ContableOrdenPago> filas;
    std::exception_ptr error;
};
// One imputation line a row (groups 200000 + row, with its copy), under option 40 the request the row
// came from taken by the order (`k` its paying order); a bank row then writes its bank account's
// movement, keyed by its bank voucher's key, else by the branch's next NUMERADOR_DEBCRE_BANCARIOS (none
// fails the save with error 3), then "C:" branch-carátula-counter; `movimientos` the save's counter of
// bank movements, raised by one before each; `ordenPago` the number the movements carry.
void GrabarLineasContablesOrdenPago(data::Session& s, const ContablesOrdenPagoAGrabar& g,
                                    const ClaveLineasOrdenPago& k, const std::string& fecha,
                                    std::int32_t ordenPago, long& movimientos);

}  // namespace treasury::payment_order
