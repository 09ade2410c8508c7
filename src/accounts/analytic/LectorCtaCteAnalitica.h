#pragma once
// The reads of the analytic current-account query: the account's instalments with what their
// payments add up to (one query: the payments are summed per instalment in the same statement, so a
// foreign instalment in "$" costs no query of its own), and the payments of one voucher.
#include "accounts/analytic/ImportesCuota.h"
#include "data/Session.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/RecordSet.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace accounts {

// The query's filters; an empty value adds no condition.
struct FiltroCtaCte {
    std::int16_t tipoEntidad = 1;
    std::int16_t uen = 0;
    std::int32_t cuenta = 0;
    bool noCancelados = false;    // only open instalments
    std::int32_t agrupacion = 0;  // 0: every grouping
    std::string fechaDesde;       // "yyyymmdd"; "" for none
    bool porVencimiento = false;  // dates and order by due date instead of issue date
    ModoMoneda modo = ModoMoneda::Pesos;
    std::int16_t monedaPesos = 1, monedaDolares = 2;
    // When not empty: only instalments in one of these currencies (the calling voucher's rule).
    std::vector<std::int16_t> monedas;
};

// The instalments in the grid's order (date, letter, point of sale, number, instalment), every
// column the query reads plus PAG_TOTALLOCAL / PAG_TOTALMONEDA. Raises when the read fails.
db::RecordSet AbrirConsultaCtaCte(data::Session& s, const FiltroCtaCte& f);

// What the totals boxes show: Debe, Haber and Saldo of the instalments of the grouping from the
// from-date on, and the open balance of every instalment dated before it (a null date counts as
// before). Over the instalments of the entity, UEN and account (only open ones with `noCancelados`),
// whatever the grid's grouping, date and currency filters.
struct TotalesCtaCte {
    db::Currency debe{}, haber{}, saldo{}, anterior{};
    int cantidad = 0;  // the rows the grid lists with the filter's grouping, date and currency
    // The account's balance over all its instalments (as ObtenerSaldoCtaCte), when the totals' rows are
    // all of them (an entity, UEN and account given, neither open ones only nor some currencies).
    std::optional<db::Currency> saldoCuenta;
};

// The totals in one aggregate statement, each instalment's amounts as CalcularImportesCuota gives
// them (summed in units of 1/10000), with the grid's row count. Raises when the read fails.
TotalesCtaCte SumarTotalesCtaCte(data::Session& s, const FiltroCtaCte& f, const OpcionesMoneda& o);

// The same instalments read a page at a time, `cantidad` of them (as SumarTotalesCtaCte counted).
std::unique_ptr<forms::ResultadoGrilla> AbrirPaginasCtaCte(data::Session& s, const FiltroCtaCte& f,
                                                           int cantidad);

// The current row as the amounts take it (nulls as their defaults).
Cuota LeerCuota(const db::RecordSet& rs, std::int16_t monedaPesos);

// The voucher key of an instalment row (IECTASCTES columns), as the treasury library takes it.
treasury::ClaveComprobanteCtaCte ClaveCuota(const db::RecordSet& cuota);

// The same totals over every row of `rs` (left at its end), for a dialog that holds every row anyway
// (`cantidad` stays 0); `desde` "yyyymmdd" or "" for none, grouping 0 for all.
// `filas`, when given, receives each row's amounts in the set's order (a grid over the same rows
// takes them instead of figuring them again).
TotalesCtaCte SumarTotalesCtaCte(db::RecordSet& rs, const std::string& desde, std::int32_t agrupacion,
                                 bool porVencimiento, const OpcionesMoneda& o,
                                 std::vector<ImportesCuota>* filas = nullptr);

// "[branch]" of the voucher text: the characters of TRA_IDENTIFICACION before its last 7, or the
// company's branch ("0" when it has none); "" when the instalment has no identification.
std::string PrefijoSucursal(data::Session& s, const db::Value& identificacion);
// The voucher text of the instalment grids: "[branch] letter-point of sale-number-detail", each part
// only when present.
std::string TextoComprobanteCuota(data::Session& s, const db::RecordSet& rs);

// The voucher key of the payments table in its order (entity type, UEN, account, type, concept,
// letter, point of sale, number, issue date) from an instalment row.
std::vector<db::Value> ClavePagosCuota(const db::RecordSet& cuota);

// The payments of every instalment of a voucher (IECTASCTESPG by its key, without the instalment;
// an empty value adds no condition), ordered by PAG_NROPAGO and instalment, with their amounts,
// rate and imputation number, and the paying carátula's voucher code, class, branch, printed
// number and the code's name.
db::RecordSet AbrirDetallePagos(data::Session& s, const std::vector<db::Value>& clave);

}  // namespace accounts
