#pragma once
// The mailing-label master MAESTROETIQUETAS kept in step with the account master, written once for
// every form that relies on each account having its label row (the closing's mailing reset, the
// label forms): the missing rows are found by key, so equal counts of accounts and labels with
// different accounts behind them still get their missing labels. Each writer is one step of the
// caller's save on Graba_conexion (data::TransaccionGrabacion): False after the save error box,
// and the caller rolls back.
#include "data/Session.h"

#include <cstdint>

namespace accounts {

// The UEN filter of the label forms: 0 for every UEN.
inline constexpr std::int16_t kTodasLasUen = 0;

// How many accounts of the master (of one UEN, or all) have no label row; -1 when it cannot be read.
std::int64_t ContarEtiquetasFaltantes(data::Session& s, std::int16_t uen = kTodasLasUen);
// Adds, unmarked, the label row of every account that lacks one (Alta_MaestroEtiquetasFaltantes);
// `agregadas` says how many.
bool CompletarMaestroEtiquetas(data::Session& s, std::int16_t uen, std::int32_t& agregadas);
// The mark of every label within both ranges (Modi_MaestroEtiquetasRango).
bool MarcarEtiquetasRango(data::Session& s, std::int16_t uenDesde, std::int32_t cuentaDesde,
                          std::int16_t uenHasta, std::int32_t cuentaHasta, bool marca);

}  // namespace accounts
