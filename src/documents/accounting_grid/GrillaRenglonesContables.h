#pragma once
// The behaviour of an accounting-lines grid, written once for the journal-entry form, the two grids
// of the automatic-entry modification, the received voucher's grid and the D/C ledger lines of the
// receipt and the payment order: its events, the Enter/Right/Left/Delete keys, the appended and deleted
// rows, the row mark, the leave-cell check, the focus loss, the lookups of its "..." cells, and the
// checks and row completion of concept, account, side and amount as far as the forms agree. What differs
// (each form's own account rules and messages, the currency-mode columns, repetition within the grid,
// the bank-voucher dialog, what else refuses appending, marking or deleting, the totals) comes as hooks
// and parameters.
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace documents {

// The lines grid's columns, as the journal entry and every document with an accounting grid lay them out.
namespace col {
inline constexpr int Concepto = 1, BotonConcepto = 2, RecordConcepto = 3, Cuenta = 4, BotonCuenta = 5,
                     RecordCuenta = 6, Referencia = 7, AfPermitida = 8, FilaObligatoria = 9, Bancaria = 10,
                     BanCodComp = 11, BanClaveComp = 12, BanDivComp = 13, BanDetalleComp = 14,
                     BanFechaMov = 15, BanFechaVen = 16, DH = 17, CodigoMoneda = 18, MontoUss = 19,
                     Cambio = 20, Monto = 21, FilaAutomatica = 22, Distribucion = 24, Cantidad = 24;
}

// The required-value message of a field or cell: a line break, "El dato ", the label in capitals and
// " es obligatorio.".
std::string MensajeObligatorio(const std::string& etiqueta);

// One column of an accounting grid's table definition: its data type, title and edit flags.
struct ColumnaTablaContable {
    int columna;
    const char* tipo;
    const char* titulo;
    bool editable, reemplazar, recordar;
};
// The table definition every accounting grid starts from: an editing grid from row 1, rows added and
// deleted freely, no row marked or in edit, and the given columns.
void InicializarTablaContable(forms::DefinicionTabla& t, ui::Grid& g,
                              std::initializer_list<ColumnaTablaContable> columnas);

// A column of an accounting document row; nullopt for a null value, a missing column or no row.
std::optional<std::int32_t> BanderaDocumento(const data::Recordset& doc, const std::string& columna);
// The column of an accounting document's flag `flag` ("REPCUENTAS") for accounting table `tabla`: table 2
// reads the `CTD_CTB_TS_` set, any other table the `CTD_CTB_TE_` set.
std::string ColumnaBandera(const std::string& flag, std::uint8_t tabla);
// The flag `flag` of accounting table `tabla` of an accounting document row, as BanderaDocumento.
std::optional<std::int32_t> BanderaDocumento(const data::Recordset& doc, const std::string& flag,
                                             std::uint8_t tabla);
// A document flag of table `tabla` of an accounting document row: a null flag, a missing column or no
// row allow.
bool PermiteDocumento(const data::Recordset& doc, const std::string& flag, std::uint8_t tabla = 1);

// What the accounting lines of one carátula document (the receipt, the payment order, the canje, the
// value transfer, the bank voucher) differ in, for the cell and row checks they share.
struct ReglasLineaCaratula {
    // The accounting table the grid stands for: its flags and the document's group and account lists.
    std::uint8_t tabla = 1;
    // An account must be imputable in the cash desk (`CTA_IMPUTCAJA`), otherwise in the ledger
    // (`CTA_IMPUTCONTAB`).
    bool imputCaja = true;
    // The voucher code the reserved kinds of account are classified for (empty: any voucher).
    std::string tipo, codigo;
    // A rejected cheques' account makes a regularisation line instead of being refused (the canje).
    bool regularizaRechazos = false;
    // The refusal of an amount of zero or less ("Importe inválido"); nullptr: zero is an empty amount.
    const char* montoInvalido = nullptr;
    // A further rule on an amount that passed.
    std::function<bool(int fila)> montoAdemas;
    // The grid's secured object the row check asks for first (nullptr: none); a refusal fails the row.
    const char* permisoFila = nullptr;
};
// The columns the row check tests, in order.
inline constexpr int kColumnasFilaCaratula[] = {1, 4, 11, 15, 16, 17, 21};

// Cursor moves the form makes itself, which the grid's LeaveCell must not check again.
struct MovimientoPropio {
    explicit MovimientoPropio(int& n) : n_(n) { ++n_; }
    ~MovimientoPropio() { --n_; }
    int& n_;
};

class GrillaRenglonesContables {
  public:
    struct Ganchos {
        std::function<forms::DefinicionTabla&()> tabla;
        std::function<bool(int fila, int columna)> validarCelda;
        std::function<bool(int fila)> validarFila;
        std::function<void(int fila, int columna)> completarFila;
        std::function<void(int fila, std::uint8_t modo)> dialogoBancario;  // 2 edit, 4 view
        // The second dialog of a line: a rejected cheque's regularisation (the canje's), opened where the
        // bank voucher is, for a line whose bank mark is one of the regularisation kinds (2 edit, 4
        // view). Unset: no such lines.
        std::function<void(int fila, std::uint8_t modo)> dialogoRegularizacion;
        // The entry's accounting document row (its CTD_CTB_TE_ flags).
        std::function<const data::Recordset&()> documento;
        // The concept or chart row of the row's code (columna col::RecordConcepto or col::RecordCuenta):
        // read it, the one read last, forget it.
        std::function<void(int fila, int columna)> leerRegistro;
        std::function<const data::Recordset&(int columna)> registro;
        std::function<void(int columna)> olvidarRegistro;
        std::function<std::string(const std::string& tipeada)> cuentaInterna;
        // Where a line whose side is fixed goes on after its code.
        std::function<int()> columnaMonto;
        // Keys edit the grid (otherwise they only move, and a bank line shows its voucher).
        std::function<bool()> edicion;
        // Alt+M and the double click on a row header belong to the grid, and may mark now.
        std::function<bool()> marcable, puedeMarcar;
        // Nothing may be appended or deleted besides what the table and the document refuse.
        std::function<bool()> bloqueada = [] { return false; };
        // A row that may not be deleted besides the mandatory ones.
        std::function<bool(int fila)> filaFija = [](int) { return false; };
        // Whether the marked row may be deleted, asked after the mandatory and fixed rows and before the
        // confirmation; a refusal shows its own message.
        std::function<bool(int fila)> borrable = [](int) { return true; };
        // The deleted row's data kept outside the grid follows the deletion (run once the rows moved).
        std::function<void(int fila)> antesDeBorrar = [](int) {};
        // Enter on a cell that passed its check, before the row is completed.
        std::function<void(int fila)> antesDeCompletar = [](int) {};
        // Enter on the last cell opens a bank line's voucher before the row check (whose bank cells the
        // dialog fills), instead of after it; Right then appends without opening it.
        bool dialogoAntesDeFila = false;
        // After a change of the rows or when the grid is left: the totals.
        std::function<void()> totales = [] {};
        // The key handler the grid's keys go to (the form's named routine).
        std::function<void(int fila, int columna, int& tecla, bool edicion)> procesarTecla;
        std::function<void(int columna, int fila)> botonCelda;
        // Delete and Insert are taken while browsing too (a grid whose keys only move).
        bool teclasSoloMueven = false;
        // The accounting table whose flags the keys, appended rows and deletions follow.
        std::uint8_t tablaContable = 1;
        // One box per refused entry in the carátula checks: the same cell refused again for the same
        // reason, its value unchanged (each later try to leave it), keeps the error state and the focus
        // with a beep instead of another box; a new value, or the cell or its row passing, ends it.
        bool unAvisoPorEntrada = false;
    };

    GrillaRenglonesContables(data::Session& s, ui::Form& form, ui::Grid& grid, int& moviendo, Ganchos g);

    // The grid's events.
    void Conectar();
    // The edit table of the lines with the columns the user types.
    void InicializarTabla(forms::DefinicionTabla& t);

    void ProcesarTecla(int fila, int columna, int& tecla, bool edicion);
    bool AgregarFila();
    // Deletes the marked row after the user's confirmation, as one step: a failure half-way leaves the
    // rows as they were.
    void BorrarFila(int filaActiva, int columna);
    void AlternarMarcaFila(int fila);
    bool SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
    // The grid lost the focus (not to `cancelar`): in edit the active row is checked, then the totals.
    void LostFocus(const ui::Control& cancelar);
    // A "..." cell: the concept or chart lookup fills the code, which is checked and completes the row.
    // `soloCuenta`: the concept lookup is not offered; `imputCaja`: the chart lookup shows cash-desk
    // accounts too.
    void ButtonClicked(int columna, int fila, std::int16_t uen, bool soloCuenta, bool imputCaja);
    // The document's locks of a new row: concept and account by its flags.
    void BloquearFilaNueva(int fila);
    void AvisoGrilla(int fila, int columna, const std::string& mensaje);

    // ---- the cell checks and row completion
    // A refusal with the grid in its error state, under `titulo` (none: "Mensaje de Validacion"): false.
    bool Rechazar(const std::string& mensaje, const char* titulo = nullptr);
    // A check that met an unexpected error refuses.
    bool RechazarPorError(const std::exception& e);
    // The concept typed: required when the document takes no accounts, in the concept table, not
    // repeated in rows 1 to `hastaFila` (0: no such check), its group allowed by the document; the side
    // and use the document gives go to the row (not the side when `conservarLado`).
    bool ValidarConcepto(int fila, int hastaFila, bool conservarLado, std::uint8_t tabla = 1);
    // The account typed (a row with a concept passes) as far as the forms agree: required, in the chart,
    // imputable (in the cash desk when `imputCaja`), not repeated in rows 1 to `hastaFila` when the
    // document repeats no accounts, allowed by the document (`noPermitida` otherwise); its side and use
    // as for a concept.
    bool ValidarCuentaDocumento(int fila, int hastaFila, bool conservarLado, const std::string& noPermitida,
                                bool imputCaja = false, std::uint8_t tabla = 1);
    // The account of a treasury or received voucher's line (a row with a concept passes): the document's
    // checks with cash imputation, then a bank account takes the bank mark "B" where the document takes
    // bank accounts (`CTD_CTB_TE_CUENTASBANC` 1) and is refused elsewhere, and the accounts that move only
    // through their own documents (cash desk, current account, tax, automatic, rejected cheques) are
    // refused for the voucher code `tipo`-`codigo`. With `regularizaRechazos` (the canje) a rejected
    // cheques' account is not refused: it makes a regularisation line, kind "D" on side "H" for the
    // debtors' account, "A" on side "D" for the creditors'. A classification that cannot be read raises.
    bool ValidarCuentaComprobante(int fila, int hastaFila, const std::string& tipo, const std::string& codigo,
                                  bool regularizaRechazos = false);
    // The same account check by a carátula document's rules (table, imputation, voucher code, canje).
    bool ValidarCuentaCaratula(int fila, int hastaFila, const ReglasLineaCaratula& r);
    // A bank line's movement where the document reconciles banks: column col::BanCodComp a bank voucher
    // code (type and code) of the line's side, col::BanFechaMov and col::BanFechaVen valid "yyyymmdd"
    // dates. Other lines and columns pass.
    bool ValidarMovimientoBancario(int fila, int columna, std::uint8_t tabla = 1);
    // "D" or "H" ("d"/"h" taken in upper case when `mayusculas`), the document's side if it fixes one,
    // not repeated on that side in rows 1 to `hastaFila` when the document repeats no account on a side.
    bool ValidarAfectacion(int fila, int hastaFila, bool mayusculas, std::uint8_t tabla = 1);
    // The cell check of a treasury document's D/C ledger line (voucher code `tipo`-`codigo`): the concept
    // (not repeated where the document repeats nothing), the account with its bank mark and reserved
    // kinds, the bank movement, the side, and the amount (required; then `montoAdemas`, when given);
    // automatic rows ("A") keep their concept and account; other columns pass. A check that meets an
    // unexpected error shows it and refuses the cell.
    bool ValidarCeldaComprobante(int fila, int columna, const std::string& tipo, const std::string& codigo,
                                 const std::function<bool(int fila)>& montoAdemas = nullptr,
                                 bool regularizaRechazos = false);
    // The cell check of a carátula document's accounting line (columns 1, 4, 11, 15, 16, 17 and 21; any
    // other, and a column of 0 or less, passes), by the document's rules `r`: the concept (required where
    // the document takes no accounts, not repeated where it repeats nothing, its group allowed), the
    // account (required, in the chart, imputable, allowed, its bank mark, the reserved kinds), the bank
    // movement where the document reconciles banks, the side (its repetition on one side), the amount.
    // Automatic rows ("A") keep their concept and account. A check that meets an unexpected error shows
    // it and refuses the cell.
    bool ValidarCeldaCaratula(int fila, int columna, const ReglasLineaCaratula& r);
    // The row check by the same rules: an empty row at or past the last data row passes; then the
    // grid's permission, then the cells of kColumnasFilaCaratula in order. An error refuses the row.
    bool ValidarFilaCaratula(int fila, const ReglasLineaCaratula& r);
    // Every checked cell of a row that is not the empty last one.
    bool ValidarFila(int fila, int columnaMonto);
    // The side the document fixes goes to the row and locks it; none unlocks it.
    void FijarAfectacion(int fila);
    // A changed concept or account: the reference, the other code, the side, the use and the bank
    // cells follow it (`conservarLado` keeps the side, `conservarBancaria` the bank mark of the account).
    // False when the cell did not change.
    bool CompletarCodigo(int fila, int columna, bool conservarLado, bool conservarBancaria);
    // The refresh of an accepted cell of a treasury document's D/C lines: a changed concept or account
    // completes the row (the account keeps the bank mark its check wrote) and a blanked account takes
    // its bank movement with it; the side and the amount refresh the totals, changed or not. An error is
    // shown and the cells written so far stay.
    void ActualizarCelda(int fila, int columna);

    // "MFRMCompBancario" for the bank line `fila` (`modo` 2 edit, 4 view) with the line's account and the
    // document's date `fecha` as its box shows it; a saved change rewrites the line's bank cells. An error
    // is shown and the row stays as it was.
    void AbrirComprobanteBancario(int fila, std::uint8_t modo, const std::string& fecha);

    void Activar(int fila, int columna);
    void MoverDesde(int fila, int columna);
    bool EsFilaBancaria(int fila) const;
    // A rejected cheque's regularisation line (column col::Bancaria one of the eight kind letters).
    bool EsFilaRegularizacion(int fila) const;

  private:
    bool CeldaCaratula(int fila, int columna, const ReglasLineaCaratula& r);
    // Whether the refusal `mensaje` of the cell being checked is to be shown (unAvisoPorEntrada).
    bool AvisoNuevo(const std::string& mensaje);
    std::string Celda(int fila, int columna) const { return grid_.value(fila, columna); }
    void Asignar(int fila, int columna, std::string valor);
    bool Permite(const std::string& flag) const {
        return PermiteDocumento(g_.documento(), flag, g_.tablaContable);
    }
    // Whether `valor` stands in column `columna` of another of rows 1 to `hastaFila`.
    bool Repetido(int fila, int columna, const std::string& valor, int hastaFila) const;
    forms::DefinicionTabla& Tabla() { return g_.tabla(); }

    data::Session& s_;
    ui::Form& form_;
    ui::Grid& grid_;
    int& moviendo_;
    Ganchos g_;
    // The cell a carátula check is testing, and the last refusal shown (unAvisoPorEntrada).
    struct Rechazo {
        int fila = 0, columna = 0;
        std::string valor, mensaje;
        bool operator==(const Rechazo&) const = default;
    };
    int filaEnCheque_ = 0, columnaEnCheque_ = 0;
    std::optional<Rechazo> mostrado_;
};

// The hooks a treasury document's D/C ledger grid gives the engine alike (the receipt's, the payment
// order's): its table, its checks and completion, the accounting document row `documento`, the row's
// concept and account records read by the form's cell filler `leer` (columns col::RecordConcepto,
// col::RecordCuenta and col::Referencia, without a stored line), a typed account's internal code in the
// company's chart layout, the amount column, the edit mode for keys and marks, and the totals. The form
// adds what is its own (the bank-voucher dialog).
struct LineasComprobante {
    std::function<forms::DefinicionTabla&()> tabla;
    std::function<bool(int fila, int columna)> validarCelda;
    std::function<bool(int fila)> validarFila;
    std::function<void(int fila, int columna)> completarFila;
    const data::Recordset& documento;
    data::Recordset& concepto;
    data::Recordset& cuenta;
    std::function<void(int fila, int columna)> leer;
    std::function<bool()> edicion;
    std::function<void()> totales;
};
GrillaRenglonesContables::Ganchos GanchosLineasComprobante(data::Session& s, LineasComprobante l);

}  // namespace documents
