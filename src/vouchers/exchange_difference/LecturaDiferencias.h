#pragma once
// The reads of the exchange-difference grid: the pending differences grouped per carátula, applied
// voucher, pair of rates and side; the differences of the purchases still open to a multiple
// application, one per row; and what the application rows already took of one difference. Filters
// reach the database as bound values; the texts the grids show are built here.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers {

struct FiltroDiferencias {
    bool Venta = true;
    std::int16_t Uen = 0;
    std::int32_t Cuenta = 0;  // 0: every account
    // The grouped mode: only the differences of that side on applied vouchers of that side.
    bool Agrupado = false;
    bool AjusteDebito = true, ComprobanteDebe = true;
};

// What the rows of both grids share.
struct FilaDiferencia {
    std::string FechaCaratula;  // "dd/mm/yyyy"
    std::int16_t SucCaratula = 0;
    std::int32_t NumCaratula = 0;
    std::string TextoAplicado, TextoCancelatorio;
    double CambioAplicado = 0, CambioCancelatorio = 0;
    std::string Afectacion;
    double Importe = 0;
    std::int16_t Uen = 0;
    std::int32_t Cuenta = 0;
    std::string TextoCuenta;
    std::string Tipo, Codigo, Letra;
    std::int16_t PuntoVenta = 0;
    std::int32_t Numero = 0;
    std::string Fecha;  // "dd/mm/yyyy"
    std::int16_t SucursalCaratula = 0;
    std::int32_t NumeroCaratula = 0;
    std::int32_t Moneda = 0;
    std::int16_t TipoEntidad = 0;
    std::int32_t CodigoCtaCte = 0;
    std::string AfectacionCtaCte;
};

struct GrupoDiferencia : FilaDiferencia {};

struct DiferenciaAplicable : FilaDiferencia {
    std::int16_t Cuota = 0, NumeroDC = 0;
};

// The key of one difference.
struct ClaveDiferencia {
    std::int16_t TipoEntidad = 0, Uen = 0;
    std::int32_t Cuenta = 0, CodigoCtaCte = 0;
    std::string Tipo, Codigo, Letra;
    std::int16_t PuntoVenta = 0;
    std::int32_t Numero = 0;
    db::DateTime Fecha;
    std::int16_t Cuota = 0, NumeroDC = 0;
};

// The differences no note settled (DDC_APL_IMPORTEPAGADO null or 0), grouped; the amount of a group is
// the sum of its rows each rounded to 2 (the purchases of third parties, entity 133, unrounded and
// without account). Raises when the read fails (after the gateway's box).
std::vector<GrupoDiferencia> LeerDiferenciasPendientes(data::Session& s, const FiltroDiferencias& f);
// The differences whose applied amounts (rounded to 4) are below their amount (rounded to 4), ordered
// by carátula date, voucher, instalment and number.
std::vector<DiferenciaAplicable> LeerDiferenciasAplicables(data::Session& s, const FiltroDiferencias& f);
// The sum of the amounts applied to the difference, each rounded to 4; 0 when none.
double SumarAplicadoDiferencia(data::Session& s, const ClaveDiferencia& k);

}  // namespace vouchers
