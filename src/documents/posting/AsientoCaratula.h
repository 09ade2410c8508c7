#pragma once
// The journal entry of a carátula document that collects or pays against accounts (the receipt, the
// payment order), built from the document's lines as records: one input line per value (with its
// exchange difference), per current-account line (the grid's, then those the imputation by age wrote in
// the same save), per D/C current-account and accounting line, the advance left unapplied, per sundry
// instalment and per withholding applied, in that order. The engine (business::LAPL_NORAX) expands them
// through the accounting document's model.
//
//   documents::AsientoCaratula a = ...;              // filled from the document once
//   documents::ArmarAsientoCaratula(s, a, cabecera, renglones);
#include "business/journal/Asientos.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/posting/RenglonesAsiento.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// What the voucher code, its type and the accounting document give the entry's header.
struct CodigoAsiento {
    std::int16_t tipoEntidad = 0;
    std::string tipo, codigo, docContable;
    std::uint8_t claseMov = 0;
    // TCC_CODIGOCTACTE as stored ("" when the code row has none).
    std::string codigoCtaCte;
};
// The entity type of the code (else of its type) and the code's fields; empty ones for missing rows.
CodigoAsiento LeerCodigoAsiento(data::Recordset& codComprobante, data::Recordset& tipComprobante,
                                data::Recordset& docContable);
// CabeceraAsientoCaratula from the code's record.
business::CabeceraAsiento CabeceraAsientoCaratula(const ContextoAsiento& k, std::int32_t asiento,
                                                  const CodigoAsiento& codigo, const std::string& referencia);

// A current-account line paid (an instalment of the grid): the grouping, entity type and code that give
// its account, its side, currency (none: pesos), rate, payment and the voucher it pays, whose date is
// kept as the grid shows it (DD/MM/AAAA, "" when blank).
struct CuotaAsiento {
    std::string lado;
    std::int32_t agrupacion = 0, codigoCtaCte = 0;
    std::int16_t tipoEntidad = 0;
    std::optional<std::int16_t> moneda;
    db::Currency cambio, pago;
    ComprobanteAsiento comprobante;
    std::string fecha;
};
// The row of a current-account grid through `v` (the columns of ColumnasCtaCteAsiento).
CuotaAsiento LeerCuotaAsiento(const CeldaAsiento& v, const ColumnasCtaCteAsiento& c);
// RenglonCtaCteAsiento from the record.
business::RenglonAsiento RenglonCtaCteAsiento(const ContextoAsiento& k, const CuotaAsiento& q,
                                              bool conImportes);

// A sundry instalment paid: the side its line goes on, the voucher's branch (its account's), currency,
// rate, payment and the voucher (date as in CuotaAsiento).
struct VariosAsiento {
    std::string lado;
    std::int16_t sucursal = 0;
    std::optional<std::int16_t> moneda;
    db::Currency cambio, pago;
    ComprobanteAsiento comprobante;
    std::string fecha;
};
VariosAsiento LeerVariosAsiento(const std::string& lado, const CeldaAsiento& v,
                                const ColumnasVariosAsiento& c);
business::RenglonAsiento RenglonVariosAsiento(const ContextoAsiento& k, const VariosAsiento& q);

// A D/C note on a voucher code: its side, the code (type and concept, column 6) and amount.
struct DCCodigoAsiento {
    std::string lado, codigo;
    db::Currency monto;
};
DCCodigoAsiento LeerDCCodigoAsiento(const CeldaAsiento& v, int dh, int monto);
business::RenglonAsiento RenglonDCCodigoAsiento(const ContextoAsiento& k, const DCCodigoAsiento& d,
                                                std::int16_t moneda, db::Currency cambio, bool conImportes);

// A D/C accounting row as its cells read (columns 1, 4, 11 to 18, 20 and 21): RenglonContable reads
// them, strictly or not, when it builds the line.
struct ContableAsiento {
    std::string concepto, cuenta, codigoBanco, clave, division, detalle, fechaMovimiento, fechaVencimiento,
        lado, moneda, cambio, monto;
};
ContableAsiento LeerContableAsiento(const std::function<std::string(int)>& celda);
business::RenglonAsiento RenglonContable(const ContextoAsiento& k, const ContableAsiento& c, bool estricto);

// A withholding applied: its regime and amount (0: no line).
struct RetencionAsiento {
    std::string regimen;
    db::Currency aplicada;
};

// One "H" line per withholding whose amount is not 0, on its regime's key, in the document's currency
// and rate.
void AgregarRenglonesRetencion(const ContextoAsiento& k, const std::vector<RetencionAsiento>& retenciones,
                               std::int16_t moneda, db::Currency cambio,
                               std::vector<business::RenglonAsiento>& renglones);

// The peso currency code the entry lines default to (a value row with no currency is in pesos).
std::int16_t MonedaPesosAsiento(data::Session& s);

// The entry's records. The entry and carátula numbers and the advance applied are drawn or known only
// inside the save: it sets them before building.
struct AsientoCaratula {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0, asiento = 0;
    db::DateTime fecha;
    CodigoAsiento codigo;
    std::string referencia;
    // The entity of a document to accounts ("" for the others, which name none).
    std::string codigoEntidad;
    // The document's currency (none: pesos) and rate; PAR_CTB_CONTDCCTASCTES decides whether the
    // current-account lines keep their amounts.
    std::optional<std::int16_t> moneda;
    db::Currency cambio;

    // The values, on the side and with the accounts of a collection (`egreso` false: "D") or of a
    // payment ("H").
    std::int32_t caja = 0;
    bool egreso = false;
    std::vector<ValorAsiento> valores;
    std::vector<CuotaAsiento> ctaCte;
    // The imputation by age ran in this save: its lines of carátula sucursalAntiguedad-caratulaAntiguedad.
    bool antiguedad = false;
    std::int16_t sucursalAntiguedad = 0;
    std::int32_t caratulaAntiguedad = 0;
    std::vector<DCCodigoAsiento> dcCtaCte;
    std::vector<ContableAsiento> dcContabilidad;
    // The advance: what the D/C credits total and what the save applied of it; the rest goes on the
    // grouping's account of the voucher's current-account code (`codigoCtaCteAnticipo` when it has
    // none), on the side opposite to the values'.
    db::Currency anticipo, anticipoAplicado;
    std::int32_t agrupacion = 0, codigoCtaCteAnticipo = 0;
    std::vector<VariosAsiento> varios;
    std::vector<RetencionAsiento> retenciones;
};

// The entry's header and input lines from its records.
void ArmarAsientoCaratula(data::Session& s, const AsientoCaratula& a, business::CabeceraAsiento& c,
                          std::vector<business::RenglonAsiento>& renglones);

// The entry built from its records and written through the engine (nothing on a branch that keeps no
// automatic entries); an entry the engine refuses fails with its error.
void GrabarAsientoCaratula(data::Session& s, const AsientoCaratula& a);

}  // namespace documents
