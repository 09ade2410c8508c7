#pragma once
// What the openers of both adjustment notes (the account statement, the exchange differences) set on a
// note before it shows: its first activation, a single voucher, the exchange-difference note and its
// values, the multiple application of purchases.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vouchers {

struct PropiedadesNotaAjuste {
    bool PrimeraActivacion = false;
    bool LOC_SolounComprobante = false;
    bool LOC_DiferenciaCambio = false;
    bool DifCambio_Automatica = false;
    std::int32_t DifCambio_Moneda = 0;
    double DifCambio_Importe = 0;
    std::string DifCambio_DebeHaberGrilla;
    std::string DifCambio_DescripcionCtaCte;
    bool LOC_ComprasConMultipleAplicacion = false;

    // An exchange-difference note the system generates.
    bool automatica() const { return LOC_DiferenciaCambio && DifCambio_Automatica; }
    // One of these by its name; false when the name is none of them.
    bool AsignarPropiedadNota(std::string_view nombre, const db::Value& v);
};

}  // namespace vouchers
