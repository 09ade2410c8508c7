#pragma once
// Cheques, e-cheques and card coupons as documents (IEDOCUMENTOS: key value class, issuing bank as
// the text of its code, number), with their state (0 to 8), the carátulas of their life's events, and
// their transits between cash desks (IEDOCUMENTOSTRA). The rows are written only by the documents'
// saves, through their stored procedures; everything here reads.
//
// The model the cheque forms share: the value classes that have a row (2, 10, 11, 12) and the names
// the forms show; the key (class, bank, number; each part bound, a key with an empty part reads
// nothing); the record-lock key of a cheque; origins, cheque classes and the states' names (the
// detail views' and the lists'); when a life event counts as set; and the reader of one record.
//
//   std::int16_t sucursal; std::int32_t caja;
//   treasury::ObtenerCajaChequeCartera(s, 2, banco, numero, sucursal, caja);
//   if (caja == 0 || sucursal != miSucursal || caja != miCaja) ... "La Caja seleccionada no puede ..."
//
// Every reader answers its default for a missing row and for a failed read, and shows nothing. The
// two that take a connection run on it: a save passes Graba_conexion, sees its own rows, and a failed
// read there reaches the save, which rolls back (a failed state read must never pass for "no such
// cheque").
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace treasury {

// Cheque states (DOC_ESTADODOC).
inline constexpr std::uint8_t kEstadoDocNoCartera = 0;
inline constexpr std::uint8_t kEstadoDocCartera = 1;
inline constexpr std::uint8_t kEstadoDocDepositado = 2;
inline constexpr std::uint8_t kEstadoDocRechazado = 3;
inline constexpr std::uint8_t kEstadoDocRegularizado = 4;
inline constexpr std::uint8_t kEstadoDocSalida = 5;
inline constexpr std::uint8_t kEstadoDocAnulado = 6;
inline constexpr std::uint8_t kEstadoDocTransito = 7;
inline constexpr std::uint8_t kEstadoDocRegParcial = 8;  // partly regularised
// Origins (DOC_ORIGENDOC), cheque classes (DOC_CLASEDOC) and transit kinds (DOT_TIPOTRANSITO).
inline constexpr std::uint8_t kOrigenDocTerceros = 0, kOrigenDocPropio = 1;
inline constexpr std::uint8_t kClaseDocNormal = 0, kClaseDocDiferido = 1;
inline constexpr std::int16_t kTransitoEnviado = 0, kTransitoRecibido = 1;

// The name the cheque forms give a value class: "CHEQUE FISICO" (2, and any class outside the four),
// "CHEQUE ELECTRONICO" (10), "TARJETA DE CREDITO" (11), "TARJETA DE DEBITO" (12).
std::string ObtenerNombreClaseCheque(std::uint8_t claseValor);
// The list of those classes (CVA_CODIGO, CVA_ABREVIATURA of IECLASESVALORES 2, 10, 11, 12, ordered by
// the code), on the read connection; no object after a failed read.
void AbrirClasesValores(data::Session& s, data::Recordset& rs);
// Fills a value-class list from AbrirClasesValores: "###" code, " - ", the abbreviation in capitals in
// 5, the code as item data; nothing selected, unless an item was before: the one of the same code.
void LlenarComboClasesCheque(data::Session& s, ui::ComboBox& combo);
// The transits of a document (IEDOCUMENTOSTRA) in DOT_NROTRANSITO order, on the read connection: a key
// with an empty part opens nothing, and a failed read leaves no object either.
void AbrirTransitosDocumento(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                             const std::string& numero, data::Recordset& rs);

// "Terceros" (0) or "Propio" (any other); "Normal" (0) or "Diferido" (any other).
std::string ObtenerDescripcionOrigenDoc(std::uint8_t origen);
std::string ObtenerDescripcionClaseDoc(std::uint8_t clase);
// A state's name in the detail views: ObtenerDescripcionEstadoDoc's 0 to 7, and "REG. PARCIAL" for a
// partly regularised cheque (8); "" above.
std::string ObtenerNombreEstadoDetalle(std::uint8_t estado);
// A state's short name in the lists (the chequebook usage, the cheque lookup): "NO CARTERA",
// "CARTERA", "DEPOSITADO", "RECHAZADO", "REGULARIZADO", "SALIDA", "ANULADO", "TRANSITO",
// "REG. PARCIAL"; "" above 8.
std::string ObtenerNombreEstadoLista(std::uint8_t estado);

// Whether a life event of the record happened: its date, branch and carátula all stored and the branch
// or the carátula above 0; else it is shown empty. The annulment has no carátula: its date alone.
bool EsEventoDocumentoCumplido(const db::Value& fecha, const db::Value& sucursal, const db::Value& caratula);

// The key of the record lock a document line holds on a cheque (IEBLOQUEOS, base "BASE_DE_DATOS",
// table "IEDOCUMENTOS"): 37 characters, the class in two digits, the bank in five and the trimmed
// number left-aligned in 30 (cut there, as the column holds no more).
std::string ArmarClaveBloqueoCheque(std::uint8_t claseValor, std::int16_t banco, const std::string& numero);

// Every column of one document's row, on the read connection: a key with an empty part (class 0, a
// blank issuer or number) opens nothing, and a failed read leaves no object either; a set at its end
// when there is no such document.
void AbrirDocumentoCheque(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                          const std::string& numero, data::Recordset& rs);

// The state of the document; 0 when missing or null.
std::uint8_t ObtenerEstadoDocumento(db::Connection& conexion, std::uint8_t claseValor, std::int16_t banco,
                                    const std::string& numero);
// The document's transits so far; 0 for an empty issuer or number, without reading.
std::int16_t ContarTransitosDocumento(db::Connection& conexion, std::uint8_t claseValor,
                                      const std::string& emisor, const std::string& numero);
// The branch and cash desk that hold a cheque of third parties in portfolio: the carátula of its
// newest received transit, when that carátula names a cash desk, else the carátula that brought it
// in; 0 and 0 for any other document and when neither names one.
void ObtenerCajaChequeCartera(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                              const std::string& numero, std::int16_t& sucursal, std::int32_t& caja);
// The tax id recorded with the document.
std::string ObtenerCuitDocumento(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                                 const std::string& numero);
// Who delivered the document of a value line, trimmed.
std::string ObtenerEntregadoPorValor(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                     std::int16_t linea, std::uint8_t direccion);
// The number of an own document of the class drawn on the bank account (of several, the first in the
// order of their numbers' text); 0 for an empty account without reading, and when it is not numeric.
double ObtenerNumeroChequePropio(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                 const std::string& cuenta);
// The date the document left the portfolio: its deposit's, else its exit's, each only when its
// carátula is named; the empty date for a document in portfolio, without those events, or missing.
db::DateTime ObtenerFechaSalidaDocumento(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                         const std::string& numero);
// Whether a cheque-like value line (classes 2, 10, 11, 12) of the carátula in that direction has its
// document in another state than `estado`.
bool ExisteValorConOtroEstado(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                              std::uint8_t direccion, std::uint8_t estado);
// Whether the carátula is the rejection (state 3) or the regularisation (state 4) of the document of
// its first incoming cheque-like value line.
bool EsCaratulaRechazoCheque(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

}  // namespace treasury
