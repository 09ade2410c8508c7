#pragma once
// The value lines of a carátula document that takes values in or gives them out (the receipt's and the
// canje's incoming values, the payment order's and the canje's outgoing ones), as its save writes them:
// one value line a row (Alta_ValorCaratula, numbered from 1 in grid order), and what the row's value
// does to the cheque register and to the company's bank accounts.
//
// - Incoming (direction 1): a third party's cheque, e-cheque or card coupon not yet in the portfolio
//   (origin 0, state 0) enters it (Alta_Documento, state 1); a third party's deposit or interdeposit
//   debits the receiving bank account ("MB" "BDTER", "IDTER").
// - Outgoing (direction 2): an own cheque without a number is numbered by the document first; an
//   e-cheque or coupon without one stops the save (error 1); an own document issued (origin 1, state 0)
//   enters the register gone out (state 5); a third party's one in the portfolio (state 1) leaves it
//   (1 to 5); an own document issued and an own interdeposit credit the bank account ("CHPRO", "ECHQP",
//   "TACR", "TADB", "IDPRO").
//
// A deposit's or interdeposit's movement is keyed by the document: its voucher number (if any), then
// "C:" branch "-" carátula "-" the save's counter of bank movements, raised by one first. Runs on
// Graba_conexion inside the save and raises what fails; the listing copy is the document's.
//
//   documents::DocumentoValoresCaratula d{uen, sucursal, caratula, fecha, referencia, "0",
//                                         [&] { return ++contador; }};
//   documents::GrabarValoresIngreso(s, {form, SsprValoresIng, tabla, s}, d);
#include "data/Session.h"
#include "documents/LineasCaratula.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace documents {

// One row of a values grid as its value line reads it: the texts of columns 1 to 25, by column.
struct FilaValor {
    std::array<std::string, 26> celdas;
};
FilaValor FilaValorGrilla(const GrillaLineas& g, int fila);
// Rows 1 to the last non-empty one.
std::vector<FilaValor> FilasValores(const GrillaLineas& g);

struct DocumentoValoresCaratula {
    std::string uen;  // the UEN box's text (the lines' branch)
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fechaIngreso;  // "dd/mm/yyyy"
    // The last part of a deposit's or interdeposit's detail, after its bank and account (the receipt and
    // the payment order name the account, the canje its reference).
    std::string referencia;
    // The document's number as its bank movements carry it.
    std::string numeroDocumento;
    // Raises the save's counter of bank movements by one and answers it.
    std::function<long()> contarMovimiento;
    // Outgoing: numbers the own cheque of a row that has none (the number into the row's cells).
    std::function<void(int fila)> numerarCheque = {};
    // Outgoing from rows read once: numbers the own cheque of a row that has none, in its row.
    std::function<void(int fila, FilaValor& f)> numerarFila = {};
};

void GrabarValoresIngreso(data::Session& s, const GrillaLineas& g, const DocumentoValoresCaratula& d);
void GrabarValoresEgreso(data::Session& s, const GrillaLineas& g, const DocumentoValoresCaratula& d);
// The same from the rows read once.
void GrabarValoresIngreso(data::Session& s, const std::vector<FilaValor>& filas,
                          const DocumentoValoresCaratula& d);
void GrabarValoresEgreso(data::Session& s, std::vector<FilaValor> filas, const DocumentoValoresCaratula& d);

}  // namespace documents
