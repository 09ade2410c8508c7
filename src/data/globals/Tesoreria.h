#pragma once
// The session's globals of the treasury library: the parameter row and the company row it loads at
// the main menu's start, the per-currency totals the receipt, payment-order and canje windows
// accumulate their imputed lines into, and the value line the document windows and the value
// dialogs hand each other.
#include "data/Recordset.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

// `AcumuladoMonedaDifCambio`: the running totals of one currency among a document's imputed lines.
struct AcumuladoMonedaDifCambio {
    std::int16_t Moneda = 0;
    db::Currency CambioPromedio;  // TotalLocal / TotalMoneda to four decimals; 0 while TotalMoneda is 0
    db::Currency TotalMoneda;
    db::Currency TotalLocal;
    db::Currency AplicadoMoneda;  // kept by the document saves
    db::Currency AplicadoLocal;
    std::string Afectacion;  // "D" or "H": the side the totals stand on
};

// `LineaValor`: one value line of a treasury document (cash, cheque, deposit, card, ledger account,
// interdeposit, e-cheque, card coupons), in the order of the IECARATULASVAL columns it mirrors, and
// then the column of the values grid that holds each field. Filled and described by
// treasury/library/LineaValor.h; a document fills it, opens the value dialog of the line's class, which
// edits it, and copies it back into the grid row.
struct LineaValor {
    std::int16_t VAL_SUCURSAL = 0;
    std::int32_t VAL_CARATULA = 0;
    std::int16_t VAL_NROLINEA = 0;
    std::uint8_t VAL_VALORINGEGR = 0;  // 1 incoming, 2 outgoing
    std::uint8_t VAL_CLASEVALOR = 0;   // 1 cash, 2 cheque, 3 deposit, 4 card, 8 ledger account,
                                       // 9 interdeposit, 10 e-cheque, 11 credit and 12 debit coupon
    std::string VAL_NUMERODOC;
    std::string VAL_EMISOR;  // a bank or card code, as text
    std::string VAL_EMI_CODIGOCTACTE;
    std::string VAL_RECEPTOR;  // a bank code, as text
    std::string VAL_REC_CODIGOCTACTE;
    std::string VAL_FECHAEMISION;      // "yyyymmdd", "" when none
    std::string VAL_FECHAVENCIMIENTO;  // "yyyymmdd", "" when none
    std::uint8_t VAL_CLASEDOC = 0;     // 0 normal, 1 deferred
    std::uint8_t VAL_ORIGENDOC = 0;    // 0 of third parties, 1 own
    std::uint8_t VAL_ESTADODOC = 0;    // 0 to 7 (ObtenerDescripcionEstadoDoc)
    std::int16_t VAL_CLEARING = 0;
    std::string VAL_ENTREGADO;
    std::int16_t VAL_CODPOSTAL = 0;
    std::string VAL_OBSERVACION;
    std::string VAL_NUMEROTARJETA;
    std::string VAL_CUENTAFISICA;  // the 35-character internal ledger account
    std::int16_t VAL_CODIGOMONEDA = 0;
    db::Currency VAL_TOTALMONEDA;
    db::Currency VAL_CAMBIOMONEDA;
    db::Currency VAL_TOTAL;
    // The key of the record lock the cheque dialog holds on the line's cheque: class (2 digits),
    // bank (5 digits), number trimmed and padded with blanks to 30.
    std::string ClaveBloqueoCheque;
    std::string VAL_CUIT;

    // The values-grid column of each field; LimpiarRegistroValor sets the layout every values grid
    // has.
    std::int32_t COL_VAL_CLASEVALOR = 0;
    std::int32_t COL_VAL_NUMERODOC = 0;
    std::int32_t COL_VAL_EMISOR = 0;
    std::int32_t COL_VAL_EMI_CODIGOCTACTE = 0;
    std::int32_t COL_VAL_RECEPTOR = 0;
    std::int32_t COL_VAL_REC_CODIGOCTACTE = 0;
    std::int32_t COL_VAL_FECHAEMISION = 0;
    std::int32_t COL_VAL_FECHAVENCIMIENTO = 0;
    std::int32_t COL_VAL_CLASEDOC = 0;
    std::int32_t COL_VAL_ORIGENDOC = 0;
    std::int32_t COL_VAL_ESTADODOC = 0;
    std::int32_t COL_VAL_CLEARING = 0;
    std::int32_t COL_VAL_ENTREGADO = 0;
    std::int32_t COL_VAL_CODPOSTAL = 0;
    std::int32_t COL_VAL_OBSERVACION = 0;
    std::int32_t COL_VAL_NUMEROTARJETA = 0;
    std::int32_t COL_VAL_CUENTAFISICA = 0;
    std::int32_t COL_VAL_CODIGOMONEDA = 0;
    std::int32_t COL_VAL_TOTALMONEDA = 0;
    std::int32_t COL_VAL_CAMBIOMONEDA = 0;
    std::int32_t COL_VAL_TOTAL = 0;
    std::int32_t COL_ClaveBloqueoCheque = 0;
    std::int32_t COL_VAL_CUIT = 0;
};

// `RenglonDistribucionEP`: one line of the own-farm distribution of the journal entry being
// edited; TEP_LINEA is the grid row it hangs on (0 once released).
struct DistribucionEP {
    std::int32_t TEP_LINEA = 0;
    std::string TEP_NOMBRECUENTA;
    std::string TEP_NOMBRECONCEPTO;
    std::string TEP_IMPUTACIONCONCEPTO;
    std::string TEP_COMPROBANTE;
    std::string TEP_NOMBREARTICULO;
    std::string TEP_IMPUTACIONARTICULO;
    db::Currency TEP_IMPORTE;
    std::string TEP_TIPOCOMPROBANTE;
    std::string TEP_CODIGOCOMPROBANTE;
    std::int16_t TEP_UEN = 0;
    std::int32_t TEP_CUENTA = 0;
    std::string TEP_RUBRO;
    std::int32_t TEP_ARTICULO = 0;
    std::int32_t TEP_AGRUPACION = 0;
    std::string TEP_OBSERVACIONES;
    std::int16_t TEP_SUCURSALASIENTO = 0;
};

struct GlobalesTesoreria {
    // IEPARAMETROS and IEEMPRESA, all columns (IECargarParametros, IECargarEmpresa); no object
    // before the first load and after a failed one. Read with data::CampoRecordset.
    Recordset GLO_ParametrosIE;
    Recordset GLO_EmpresaIE;
    // Whether this database has PAR_CTB_CUENTADIFERENCIABM: asked once per load of the parameters
    // (unknown until the ledger-account classification first needs it).
    std::optional<bool> ExisteCuentaDiferenciaBM;
    // One entry per currency, highest code first, numbered from 1 (entry 0 is never used).
    std::vector<AcumuladoMonedaDifCambio> GLO_AcumuladosMoneda{AcumuladoMonedaDifCambio{}};
    std::int32_t GLO_CantAcumuladosMoneda = 0;
    // The minimum exchange difference: the document saves write an exchange-difference voucher only
    // for a difference above it (treasury::CargarDiferenciaCambioMinima; 0 until it is loaded).
    db::Currency DiferenciaCambioMinima;
    // The one value line of the session (treasury/library/LineaValor.h).
    data::LineaValor LineaValor;
    // The own-farm distribution of the journal entry open in the journal-entry form.
    std::vector<DistribucionEP> RenglonDistribucionEP;
};

}  // namespace data
