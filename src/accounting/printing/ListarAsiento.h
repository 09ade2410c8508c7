#pragma once
// "&Listar" of the journal-entry forms (the entry form, its read-only viewer and, when it lands, the
// automatic-entry modification), written once: the stored entry the form holds is copied into the
// printout work tables and previewed through "LibroAsientos.rpt" (List_Asientos), or
// "LibroAsientosBM.rpt" (List_AsientosBM) when the session's journal-entry currency mode is "2".
//
// The work tables are shared by every station: the logical lock "LST_ASIENTO" is taken before they
// are emptied and released on every way out, after the preview has closed. The rows are written in
// one transaction of Graba_conexion that is committed before the preview is asked for, so that the
// listing, which reads on the session's read connection, sees them on both engines. A failure while
// writing rolls everything back and shows "Listar_Click - Numero: "; the form stays as it was.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <string>

namespace accounting {

// What the form holds of the stored entry.
struct AsientoAListar {
    data::Recordset& cabecera;         // PR_Mae_Asientos
    data::Recordset& renglones;        // PR_Det_DCContabilidad
    std::string documento;             // FtxtDocumcontab as shown
    std::string descripcionSubdiario;  // FtxtdescSubdiario as shown
    std::int32_t filasGrilla = 0;      // the lines grid definition's row count
};

// The routine of the button ScmdListar: the permission "ScmdListar" of `formulario`, then the
// printout. A missing or exhausted header, missing lines or a lock given up end it silently.
void ListarAsiento(data::Session& s, forms::Formulario& formulario, reports::Reportes& r, AsientoAListar a);

// An amount as the printout sends it: two decimals, half away from zero, "." as separator; "" (sent
// as Null) for a Null amount.
std::string ImporteListado(const db::Value& importe);

}  // namespace accounting
