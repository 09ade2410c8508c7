#pragma once
// The current-account side of a new receipt's save from its records: the lines it pays and its D/C
// notes on accounts (each through the treasury's imputation-line record with its listing copy, the notes
// numbered from the branch's NUMERADOR_DEBCRE_CUENTAS in row order), and the posting of both to the
// accounts with the receipt's own movement.
#include "data/Session.h"
#include "documents/posting/DCCtaCte.h"
#include "documents/posting/ImputacionAntiguedad.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "documents/posting/MovimientoPropioCtaCte.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace treasury::receipt {

// A row of the current-account grid as its line writer reads it (the cells as text, the voucher's date
// as DD/MM/AAAA) and the instalment the posting imputes.
struct LineaCtaCteRecibo {
    std::string tipoEntidad, uen, cuenta, codigoCtaCte, tipo, codigo, letra, puntoVenta, numero, agrupacion,
        fecha, detalle, cuota, lado, moneda, cambio, pago, deudaMoneda, drrMoneda, drr, deudaLocal;
    documents::CuotaImputada imputada;
};

// Where the lines go: the receipt's UEN as typed, its branch, its carátula (the save's) and its date
// (DD/MM/AAAA).
struct DestinoLineasRecibo {
    std::string uen;
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fecha;
};

// The current-account lines, one per row; a rate of 0 fails with error 11 ("División por cero").
void GrabarLineasCtaCte(data::Session& s, const DestinoLineasRecibo& d,
                        const std::vector<LineaCtaCteRecibo>& l);

// The D/C notes, on the receipt's grouping: each takes its number (written into the note; `numerada`
// tells the form the row and number), in row order; none fails the save.
void GrabarLineasDCCtaCte(data::Session& s, const DestinoLineasRecibo& d, const std::string& agrupacion,
                          std::vector<documents::NotaDCCtaCte>& notas,
                          const std::function<void(int fila, std::int32_t nota)>& numerada);

// The posting of a receipt to accounts: the instalments it pays, the advance imputed by age (after
// the grid's lines), the D/C notes, and the own movement when the code keeps one. The save fills the
// carátula and the receipt's number.
struct CtaCteRecibo {
    documents::DocumentoImputador documento;
    documents::DocumentoAntiguedad antiguedad;
    documents::DocumentoDCCtaCte dc;
    std::optional<documents::MovimientoPropioCtaCte> movimiento;
    std::vector<documents::FuenteMovimientoPropio> fuentes;
};

// The posting; answers the part of the advance the imputation by age applied, which the own movement
// counts as applied too.
db::Currency ActCtasCtesRecibo(data::Session& s, CtaCteRecibo c, const std::vector<LineaCtaCteRecibo>& lineas,
                               const std::vector<documents::NotaDCCtaCte>& notas, std::int32_t caratula,
                               std::int32_t recibo);

}  // namespace treasury::receipt
