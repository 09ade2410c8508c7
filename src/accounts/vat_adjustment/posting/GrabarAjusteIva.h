#pragma once
// The save of a new VAT adjustment from its record, with no form, and its deletion: one transaction of
// Graba_conexion each. The save takes the entry number (where the branch keeps entries), the internal
// number of the "CT" book (refused when a voucher already holds it) and, for a sale, the voucher number
// of the sales book; with every number taken it writes the voucher row, its one current-account
// instalment, the journal entry, the sales book's last issue date and the audit row, and releases the
// kept CAE. The deletion removes the voucher row and its instalment (and freight rows where the
// installation keeps them), marks the entry deleted and audits. A line of the entry that cannot be
// built shows its own box and leaves as ErrorAjusteInformado; any error rolls everything back and
// reaches the caller.
//
//   accounts::AjusteIvaAGrabar a = form.ArmarAjusteIvaAGrabar();
//   accounts::AjusteIvaGrabado g;
//   bool grabado = accounts::GrabarAjusteIva(s, a, g, &estado);
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace accounts {

// An error whose box has been shown already: the save rolls back without a second one.
struct ErrorAjusteInformado : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Everything the save writes, taken from the form once at "Grabar".
struct AjusteIvaAGrabar {
    bool ventas = false;              // McboAjustede: a sales adjustment (else a purchase one)
    bool electronico = false;         // a sale of an electronic book (GLO_TipoTalonario 3)
    bool conDescripcion = false;      // McboAjustede is a purchase or a sale (else no description)
    std::int16_t uenComprobante = 0;  // UenComprobante, the voucher's branch
    std::string uenCompro;            // FintUenCompro's value
    // The voucher code's row (RsCodComprobante).
    db::Value tipoEntidad;   // TCC_TIPOENTIDAD
    db::Value codigoCtaCte;  // TCC_CODIGOCTACTE
    db::Value tipo, codigo;  // TCC_TIPO, TCC_CODIGO
    db::Value claseMov;      // TCC_CLASEMOV
    db::Value afectacion;    // TCC_AFECTACION
    // The accounting document's row (RsDocContable), the postal code's and the account's.
    db::Value docContable;   // CTD_DOCCONTABLE
    db::Value subdiario;     // CTD_SUBDIARIO
    db::Value codigoPostal;  // RsCodigoPostal's CPT_CODIGO
    db::Value telefono;      // RsCuenta's MAE_TELEFONO
    // The account and the voucher as typed.
    std::string uenCuenta;          // FintUenCuenta
    std::string cuenta;             // FintCodigoCuenta
    std::string letra;              // FtxtLetra
    std::string sucursal;           // FintSucursal
    std::string numero;             // FintComprobante (the sales book's number goes in it)
    std::string emision;            // FmskFechaEmision ("dd/mm/yyyy", "" when empty)
    std::string emisionAaaammdd;    // FmskFechaEmision as "yyyymmdd"
    std::string trabajo;            // FmskFechaTrabajo ("dd/mm/yyyy")
    std::string vencimiento;        // FmskFechaVencimiento ("dd/mm/yyyy")
    std::string mesIva;             // Fmskfechaiva, "mmyyyy"
    std::string nombre;             // FtxtNombreCuenta
    std::string domicilio;          // FtxtDomicilio
    std::string cuit;               // FmskCuit, digits
    std::int32_t condicionIva = 0;  // McboIva (0 when none)
    std::int32_t agrupacion = 0;    // McboAgrupacion (0 when none)
    std::string porcentajeIva;      // FdblPorcentajeIva
    std::string referencia;         // FtxtReferencia
    std::string detalle;            // FmemDetalle
    std::int16_t moneda = 0;        // MonedaActual
    std::string monedaAsiento;      // FintMoneda, the entry lines' currency
    std::string cambioTexto;        // FdblCambio as shown
    std::string iva;                // Fdbliva
    std::string total;              // FdblTotalesGenNeto
    // The CAE AFIP gave an electronic adjustment, released with its rows (0: none).
    std::int16_t caeTipo = 0, caePuntoVenta = 0;
    std::int32_t caeNumero = 0;
};

// What the save drew and wrote, for the form and its printout.
struct AjusteIvaGrabado {
    std::int32_t numeroInterno = 0;  // the "CT" book's number, the voucher's internal key
    std::int32_t numeroAsiento = 0;  // the entry's (0: a branch without entries; -1: none taken)
    // The voucher's number: the sales book's for a sale (the form shows it once committed), AFIP's for
    // an electronic one, the internal number for a purchase.
    std::int32_t numero = 0;
    std::int16_t tipoEntidad = 0;
    std::string docContable;
    std::int32_t codigoCtaCte = 0;
    business::CabeceraAsiento cabecera;
    std::vector<business::RenglonAsiento> renglones;
};

// The movement's and entry's description: "<type>/<code>-<letter>-<point of sale>-<number>-<reference>-
// <name>".
std::string DescripcionAjusteIva(const AjusteIvaAGrabar& a);

// The save: true once committed; false when a number could not be taken (its numerator said why) or the
// VAT setting of its book (purchases, or sales for a sale) is not a month (documents::
// PeriodoIvaDelComprobante said so), and nothing was written. A VAT month in a closed month of the book
// is saved in the first open one. `estado` is the form's transaction state.
bool GrabarAjusteIva(data::Session& s, const AjusteIvaAGrabar& a, AjusteIvaGrabado& g, std::uint8_t* estado);

// What a deletion removes: the voucher's key and its stored row's values.
struct AjusteIvaABorrar {
    std::int16_t sucursal = 0;     // GI_Cla_CAR_SUCURSAL
    std::int32_t comprobante = 0;  // GL_Cla_CAR_COMPROBA
    // The stored row's (PR_Mae_ComprobTerceros) movement key and entry.
    db::Value tipoEntidad, codigoCtaCte, tipoConCtaCte, conceptoCtaCte, letraCtaCte, puntoVenta, numeroCtaCte,
        fechaEmision;
    std::int16_t asientoSucursal = 0;
    std::int32_t asiento = 0;
    std::string uenCuenta, cuenta;  // FintUenCuenta, FintCodigoCuenta
    // The audit row's text parts.
    db::Value tipo, codigo;                    // RsCodComprobante's TCC_TIPO, TCC_CODIGO
    std::string letra, sucursalTexto, numero;  // FtxtLetra, FintSucursal, FintComprobante
};

// The deletion: true once committed. `estado` is the form's transaction state.
bool BorrarAjusteIva(data::Session& s, const AjusteIvaABorrar& b, std::uint8_t* estado);

}  // namespace accounts
