#pragma once
// What the adjustment notes (sales and purchase) share when a stored note is shown: the ledger
// lines of its journal entry as imputation rows, the names of its code, account, VAT condition and
// grouping, the message of a note taken into a barter, and the entry viewer.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vouchers {

// The columns of a stored note's header row under the names the notes read, each as
// ", <prefix><column> AS <column>", then the note's own columns `mas`.
std::string ColumnasNota(const char* prefijo, std::initializer_list<const char*> mas = {});

// The entry's lines of the model keys `claves` as imputation rows (account in display form, name,
// side, amount); an entry without lines gives `sinLineas` (error icon, "Advertencia").
void CargarImputacionesAsiento(data::Session& s, ui::Form& form, ui::Grid& g, std::int16_t sucursal,
                               std::int32_t numero, std::initializer_list<const char*> claves,
                               const std::string& sinLineas);

// The code's denomination, the account's name, the VAT condition and the grouping (the combo's only
// item) of the stored note's row (columns TIPOCOMPROBANTE, CODIGOCOMPROBANTE, CODIGOUENCTA,
// CODIGOMAE, SITUACIONIVAMAE, CODIGOAGP); False after the message of the first that is missing.
// `explotacion`: the grouping is one of the account's own exploitations (an internal voucher).
bool LeerDescripcionesNota(data::Session& s, ui::Form& form, const db::RecordSet& r, ui::TextBox& comprobante,
                           ui::TextBox& nombre, ui::TextBox& condicionIva, ui::ComboBox& agrupacion,
                           bool explotacion = false);

// The refusal of deleting a note that takes part in a barter (a row of LeerComprobanteEnCanje): the
// contract, or the RG 2459 voucher that adjusted its VAT perception.
std::string MensajeComprobanteEnCanje(const db::RecordSet& canje);

// "&Asiento": the journal-entry viewer on the note's entry.
void AbrirAsientoNota(data::Session& s, ui::Form& form, std::int16_t sucursal, std::int32_t numero);

}  // namespace vouchers
