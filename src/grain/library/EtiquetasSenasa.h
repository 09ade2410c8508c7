#pragma once
// A remito's SENASA traceability: a scanned label read into a label parser for the remito's SENASA
// lines, whether the remito still has SENASA data to complete, and its header's SENASA mark.
#include "grain/records/CLS_SNSA.h"

#include <cstdint>
#include <string>

namespace grain {

// The parser with LECTURA set to the scanned text and parsed: the caller reads EtiquetaValida, the
// GTIN, dates, batch, serial and the article.
CLS_SNSA LeerEtiquetaSNSA(data::Session& s, const std::string& lectura);

// True when the database says the remito still has SENASA data to complete (Func_SNSARtoPteCompletar
// answers "N"); false for any other answer or none (a remito not stored). Runs on `conexion`; a failed
// read shows the gateway's message and the error reaches the caller.
bool RemitoPendienteCompletarSNSA(data::Session& s, const std::string& entradaSalida, const std::string& tipo,
                                  const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                                  std::int32_t numero, const db::DateTime& fecha, std::int16_t uenCuenta,
                                  std::int32_t cuenta, data::ConexionADO& conexion);

// Marks the header of the remito of the document-key globals (GLO_EntradaSalidaComprobante ...
// GLO_FechaComprobante) with the SENASA value (Modi_RemitosCabezaSNSA) on `conexion`, inside the
// caller's transaction. False when it failed (the gateway has shown why) or could not be prepared.
bool ModificarRemitoCabezaSNSA(data::Session& s, const std::string& valor, data::ConexionADO& conexion);

}  // namespace grain
