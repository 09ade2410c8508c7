#pragma once
// The withholdings grid of a treasury document (the receipt's, the payment order's): what its columns
// mean to every routine that reads or writes it, the three kinds of withholding a row is of, the row
// finder, and the stored rows of a carátula with their certificate data.
//
//   documents::GrillaLineas g{form, SsprRetenciones, tabla, s};
//   int fila = documents::BuscarFilaRetencion(g, "", "B4396", 2);       // 0: none
//   documents::LlenarGrillaRetenciones(g, [&] { abrir(); return &detalle; }, {sucursal, caratula}, true,
//                                      false);
#include "data/Recordset.h"
#include "documents/GrillaDocumento.h"
#include "documents/LineasCaratula.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace documents {

// The columns of a withholdings grid.
namespace colretencion {
inline constexpr int IdCertificado = 1;                    // the certificate's id; "0" without one
inline constexpr int Tipo = 2;                             // "RB", "RJ", "RH"
inline constexpr int Codigo = 3;                           // "B4396", "G2784", "I18"
inline constexpr int Retencion = 4;                        // concept, " - ", its name, perhaps " (TP:<rate>)"
inline constexpr int BaseCalculada = 5, RetCalculada = 6;  // what the computation proposed
inline constexpr int Tasa = 7, Minimo = 8, TasaExcedente = 9, MontoFijo = 10;  // of the last computation
inline constexpr int Concepto = 11;
inline constexpr int BaseAplicada = 12;  // the one column the user edits
inline constexpr int RetAplicada = 13;   // what was applied; the tab's total adds it up
inline constexpr int Editada = 14;       // "1" when the applied withholding was set apart from the computed
inline constexpr int NroCertificado = 15;
}  // namespace colretencion

// A kind of withholding: its type and regime code always go together; `impuesto` is the tax number
// the treasury library reads its concepts under.
struct ClaseRetencion {
    const char* tipo;
    const char* codigo;
    std::int16_t impuesto;
};
// The kind of a regime code; nullptr for a code that is none of the three.
const ClaseRetencion* ClasePorCodigo(const std::string& codigo);

// The kind of a withholding type; nullptr for a type that is none of the three.
const ClaseRetencion* ClasePorTipo(const std::string& tipo);

// Column 4 of a row: the concept, " - " and the concept's name.
std::string DescripcionRetencion(data::Session& s, const ClaseRetencion& c, int concepto);
// The concept's name alone, as the withholding certificate's register line keeps it.
std::string NombreConceptoRetencion(data::Session& s, const ClaseRetencion& c, int concepto);
// A row added at the end: id "0", its kind, `descripcion` and concept, every amount 0, no mark.
void AgregarFilaRetencion(const GrillaLineas& g, const ClaseRetencion& c, int concepto,
                          const std::string& descripcion);

// The first row (from 1) whose type, regime code and concept equal those given; an empty type or
// code, or a concept of -1, matches any, and nothing given matches no row. The empty last row is not
// looked at; a cell's concept that is no number counts as 0. 0 when no row matches or the read fails.
int BuscarFilaRetencion(const GrillaLineas& g, const std::string& tipo, const std::string& codigo,
                        int concepto);
// The same, raising what a failed read raises.
int BuscarFilaRetencionOFalla(const GrillaLineas& g, const std::string& tipo, const std::string& codigo,
                              int concepto);

// The concept of a stored withholding line: IMD_CONCEPTORETEN when it is a number, else 0.
int ConceptoLineaRetencion(const data::Recordset& linea);

// The carátula whose certificates the rows show (IETIPOSENTRETEN of imputation 1).
struct CaratulaRetenciones {
    std::int16_t sucursal;
    std::int32_t caratula;
};

// One cell of row `fila` from the stored line (`linea` on it) and its certificate rows (`certificado`,
// null or empty when there are none): the certificate id (when the withheld total and the
// certificate's number are both above 0), type, code, the computed and applied amounts, and the
// edited mark; any other column is left as it is. A failure shows the error box.
void LlenarCeldaRetencion(const GrillaLineas& g, int fila, int columna, const data::Recordset& linea,
                          const data::Recordset& certificado);

// The stored line the set stands on, into the row that carries its code and concept (an IIBB or VAT
// line without concept is looked for under concept 1): its certificate read, then every column. A
// line whose row is not found changes nothing. A failure shows the error box.
void LlenarCertificadoRetencion(const GrillaLineas& g, const data::Recordset& linea,
                                const CaratulaRetenciones& k);

// The stored withholding lines of a carátula: `abrir` opens them (and answers the set); one row per
// line of a known regime code, in the lines' order, with its type, code, description ("(TP:" and the
// rate when the line was computed at a particular rate, IMD_TIPODRR "P") and concept, every amount 0;
// then each line's certificate data. The grid is expected empty. `filaNueva` adds one empty row,
// `posicionar` activates row 1. A failure stops the load with the error box; what was loaded stays.
void LlenarGrillaRetenciones(const GrillaLineas& g, const std::function<data::Recordset*()>& abrir,
                             const CaratulaRetenciones& k, bool posicionar, bool filaNueva);

// The same for the stored withholding lines of the carátula `k` (imputation 1, the withholding line
// groups), opened into `detalle` on the read connection in `modo` (treasury::apertura).
void LlenarRetencionesCaratula(const GrillaLineas& g, data::Recordset& detalle, const CaratulaRetenciones& k,
                               int modo, bool posicionar, bool filaNueva);

// The entry-mode editing a withholdings grid shares: the cell check (no cell is mandatory; an
// unexpected error refuses the cell), the keys (rows come from the computation and the add button: no
// key adds or deletes one), and the applied base left by the user (column 12): when its text differs
// from the one it had on entering the cell, `recalcular` runs and what was typed becomes the cell's
// entry value; true when it ran.
bool ValidarCeldaRetencion(ui::Form& f);
void ProcesarTeclaRetencion(GrillaDocumento& g, int fila, int columna, int& tecla, bool ingreso);
bool RecalcularSiCambio(const GrillaLineas& g, int fila, int columna,
                        const std::function<void()>& recalcular);

// What the user chose in "Agregar Retención": the dialog's class, withholding type, regime code and
// concept (-1: none chosen).
struct RetencionElegida {
    int clase = 0;
    std::string tipo, codigo;
    int concepto = -1;
};

// "Agregar Retención" of a treasury document: the permission "ScmdAgregarRetencion" of the form, then
// the dialog IEMFRMAgregarRetencionPago opened by name with the form as its caller. Nothing when the
// permission is refused or the dialog cannot be opened (the user was told).
std::optional<RetencionElegida> PedirRetencionManual(ui::Form& f, data::Session& s);

// A sundry or concept payment (receipt or payment order) takes only the income-tax categories 101,
// 201 and 301; any other choice is refused with this text, under "Mensaje de Validación".
inline constexpr const char* kCategoriaNoPermitidaEnVarios = "Categoría de Ganancias no permitida en Varios";
bool PermitidaEnVarios(const RetencionElegida& r);

}  // namespace documents
