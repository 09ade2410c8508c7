#pragma once
// The openers of the reference rows the treasury and journal-entry windows keep one set of each
// (the cash desk of the document, its voucher code, the accounting document ...): each is the
// library's open-by-key shape (treasury/library/Lectura.h) on one row of the table below. The caller's set
// is closed first; an empty text key leaves no object without reading; a key without a row leaves an
// open set at its end; a failure leaves no object, with no message.
//
//   data::Recordset caja;
//   treasury::AbrirCaja(s, sucursal, codigo, caja);
//   if (caja && !caja->eof()) FtxtCaja.setText((*caja)["CAJ_ABREVIATURA"].toText());
//
// A new opener is one more row of TablasReferencia() and a typed function that names it.
#include "data/Recordset.h"
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace treasury {

// One opener: its name, the table and the key columns in the order of its arguments, and for a set
// without keys the order of its rows.
struct TablaReferencia {
    std::string_view rutina;
    std::string_view tabla;
    std::vector<std::string_view> claves;
    std::string_view orden;
};

// Every opener of the library, in the order of its declarations below.
const std::vector<TablaReferencia>& TablasReferencia();
// The row of an opener by its name; throws std::out_of_range for a name that is not in the table.
const TablaReferencia& TablaDe(std::string_view rutina);
// Opens the rows of the opener's table whose key columns equal `valores`, in key order; `t` is one of
// the rows of TablasReferencia() (any other raises std::out_of_range).
void abrirReferencia(data::Session& s, const TablaReferencia& t, const db::Params& valores,
                     data::Recordset& rs);

// The text of `columna` in the first row abrirReferencia opens for `valores` (Lectura's textoPorClave),
// with no set opened or copied: a reader that wants one name of a reference row. "" also for another
// number of keys.
std::string textoReferencia(data::Session& s, const TablaReferencia& t, const db::Params& valores,
                            std::string_view columna);

void AbrirCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja, data::Recordset& rs);
void AbrirDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                      data::Recordset& rs);
void AbrirTipoSubdiario(data::Session& s, std::int16_t subdiario, data::Recordset& rs);
void AbrirTipComprobante(data::Session& s, const std::string& tipo, data::Recordset& rs);
void AbrirNumeracionComprobante(data::Session& s, const std::string& tipo, std::int16_t sucursal,
                                data::Recordset& rs);
void AbrirCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                         data::Recordset& rs);
void AbrirCodComprobanteSuc(data::Session& s, const std::string& tipo, const std::string& codigo,
                            std::int16_t sucursal, data::Recordset& rs);
void AbrirOperadorCodComprobante(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                 std::int16_t operador, const std::string& tipo, const std::string& codigo,
                                 data::Recordset& rs);
void AbrirValoresCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                                std::uint8_t tablaValores, data::Recordset& rs);
void AbrirClaseValor(data::Session& s, std::uint8_t claseValor, data::Recordset& rs);
// The name (CVA_DENOMINACION) of the row AbrirClaseValor opens, read alone (textoReferencia).
std::string NombreClaseValor(data::Session& s, std::uint8_t claseValor);
void AbrirMoneda(data::Session& s, std::int16_t moneda, data::Recordset& rs);
void AbrirBanco(data::Session& s, std::int16_t banco, data::Recordset& rs);
void AbrirTarjeta(data::Session& s, std::int16_t tarjeta, data::Recordset& rs);
void AbrirMaestroCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, data::Recordset& rs);
void AbrirComprobanteTerceros(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante,
                              data::Recordset& rs);
void AbrirGrupoDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                           std::uint8_t tablaContable, data::Recordset& rs);
void AbrirCuentaDocContable(data::Session& s, std::int16_t sucursal, const std::string& docContable,
                            std::uint8_t tablaContable, data::Recordset& rs);
// True when the set was opened and has a row; False otherwise (a missing entry leaves the set open
// at its end).
bool AbrirAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno, data::Recordset& rs);
void AbrirImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t codigo, data::Recordset& rs);
void AbrirConceptoGanancias(data::Session& s, std::int16_t concepto, data::Recordset& rs);
// Every row of the income-tax scale, ascending by GPR_HASTAMONTO.
void AbrirEscalaGanancias(data::Session& s, data::Recordset& rs);

// `ObtenerTablaCaratulaDistribucion`: the table holding a carátula's distribution
// (CAD_TABLACARATULAS, trimmed); the empty text without a row. The one reader of this file that
// shows the library's error box: on a failed read and on a null table name.
std::string ObtenerTablaCaratulaDistribucion(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

}  // namespace treasury
