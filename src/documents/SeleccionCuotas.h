#pragma once
// The instalments a treasury document pays (the receipt, the payment order), chosen in the
// current-account selection (IEMFRMSelCtaCteAn) and added to the document's current-account grid, one
// row each under the instalment's record lock on IECTASCTES. Both grids keep the instalment's key in
// columns 1 to 15, the lock key in 16, the side in 17 and the payment in 18 to 25 (colcuota); the
// instalment's branch, class and carátula follow where each grid has them.
//
//   documents::AltaCuota alta{{*this, SsprCtaCte, Tabla(1), s_}, "Seleccion de ...", 38, regla, ...};
//   for (int n : forms::FilasElegidas(elegidas))
//       documents::AgregarCuotaElegida(alta, documents::CuotaElegida(a.resultado, n));
//
// The rate of a foreign row (CambioCuota) is also the one the payment order gives the rows of a vale
// or a payment-order request.
#include "documents/CeldasCtaCte.h"
#include "documents/LineasCaratula.h"
#include "forms/Aperturas.h"
#include "platform/db/Value.h"
#include "platform/ui/Host.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// A selection's answer: each chosen row's columns as "<row>.<COLUMN>".
using RespuestaSeleccion = std::map<std::string, db::Value, std::less<>>;

// One chosen row of a selection's answer (an IECTASCTES row, DEU_ columns); a null column reads as an
// empty text or 0.
class CuotaElegida {
  public:
    CuotaElegida(const RespuestaSeleccion& r, int fila) : r_(r), prefijo_(std::to_string(fila) + ".") {}
    bool existe() const { return r_.count(prefijo_ + "DEU_TIPOENTIDAD") > 0; }
    db::Value campo(const char* nombre) const;
    std::string texto(const char* nombre) const { return campo(nombre).toText(); }
    std::int64_t numero(const char* nombre) const;
    db::Currency importe(const char* nombre) const;
    std::optional<db::DateTime> fecha() const;
    // The voucher date as "yyyymmdd"; "" when it has none.
    std::string fechaAAAAMMDD() const;
    // The instalment's key (its date "dd/mm/yyyy", 01/01/1900 when it has none), with its instalment.
    treasury::ClaveComprobanteCtaCte clave() const;

  private:
    const RespuestaSeleccion& r_;
    std::string prefijo_;
};

// The parts of an instalment's lock key.
struct PartesClaveCuota {
    std::int64_t TipoEntidad = 0, Uen = 0, Cuenta = 0, CodigoCtaCte = 0;
    std::string Tipo, Codigo, Letra;
    std::int64_t PuntoVenta = 0, Numero = 0;
    std::string Fecha;  // "yyyymmdd"
    std::int64_t Cuota = 0;
};
// The 66-character key: entity type, UEN, account, current-account code, point of sale, number and
// instalment zero-filled, type and code right-aligned, the letter (a space when empty), the date.
std::string ClaveBloqueoCuota(const PartesClaveCuota& p);
std::string ClaveBloqueoCuota(const CuotaElegida& c);
// A number zero-filled to `ancho` characters; a text right-aligned in `ancho`.
std::string Ceros(std::int64_t n, int ancho);
std::string ADerecha(const std::string& t, std::size_t ancho);

// What the rate of a foreign row depends on besides the row.
struct ReglaCambioCuota {
    // The user may not change a row's rate (right 101), nor that of a buy/sell code's credit (102).
    bool sinPermisoCambio = false, sinPermisoCompraVenta = false;
    // A code with exchange differences keeps the instalment's own rate (the payment order's option 57).
    bool cambioPropio = false;
    std::int16_t monedaDocumento = 0;
    db::Currency cambioDocumento;
    // The document's date box ("dd/mm/yyyy"); the day's rates are read on it, else on GLO_FechaResto.
    std::string fechaIngreso;
};
// A document's rule: the user's rights 101 and 102 of its rate cell, option 57 of the installation
// ("2": the instalment's own rate), its currency, its rate box's value and its date box's text.
ReglaCambioCuota ReglaCambioDocumento(data::Session& s, bool sinPermisoCambio, bool sinPermisoCompraVenta,
                                      std::int16_t moneda, const std::string& cambio,
                                      const std::string& fechaIngreso);
struct CambioFila {
    db::Currency cambio;
    bool bloqueado = true;
};
// The current rate of a currency: the document's own for its currency, else the day's.
db::Currency CambioActual(data::Session& s, const ReglaCambioCuota& r, std::int16_t moneda);
// A local row pays at 1; a foreign row whose code makes exchange differences at the current rate,
// unless the code keeps its own rate or it is the credit of a buy/sell code for a user without 102;
// any other at `origen`. A rate not above 0 is 1. The rate is locked in a local row, for a code
// without exchange differences, for a user without 101 and where the buy/sell rule fixed it.
CambioFila CambioCuota(data::Session& s, const ReglaCambioCuota& r, bool local, std::int16_t moneda,
                       db::Currency origen, const std::string& tipo, const std::string& codigo,
                       const std::string& lado);

// How one document adds a row of an instalment.
struct AltaCuota {
    GrillaLineas grilla;
    // The lock's task text.
    const char* tarea;
    // The column of the instalment's branch; its class and carátula follow.
    int columnaContabilizacion;
    ReglaCambioCuota cambio;
    // The grid's cells 10 and 11 filled from the current-account code.
    std::function<void(int fila, int columna)> llenarCelda;
    // The document's own checks, before the duplicate scan and after it (false: not added, the message
    // shown); the second may give the part of the debt already paid otherwise (`aplicado`, in pesos).
    std::function<bool(const CuotaElegida&)> revisarAntes;
    std::function<bool(const CuotaElegida&, db::Currency& aplicado)> revisar;
};

// What a row of an instalment shows, whatever brought it (a debt, a vale's item, a request's line).
struct FilaCuota {
    std::string Clave[9];  // columns 1 to 9: entity type to number
    std::string Agrupacion, Fecha /* "yyyymmdd" */, Comprobante, Cuota, Bloqueo, Lado;
    std::int16_t Moneda = 0;
    db::Currency ImporteLocal, Deuda, Origen;
    // "Pago $": "Deuda $" less what is paid otherwise; or a fixed payment, which is "Deuda $" when it
    // exceeds that by `Tolerancia` at most. `BloquearPago`: the user may not change it.
    db::Currency Aplicado;
    std::optional<db::Currency> Pago;
    db::Currency Tolerancia;
    bool BloquearPago = false;
    std::string Sucursal, ClaseMov, Caratula;
};
// The row of a chosen open debt (columns as the debt selection gives them), with its lock key.
FilaCuota FilaDeCuota(data::Session& s, const CuotaElegida& c);
// "Comprobante": the voucher's key and the detail when the voucher type's reference filter keeps
// the detail, else the detail alone; `prefijo` before it ("(V-E-1-7)-").
std::string TextoComprobanteCuota(const std::string& prefijo, const std::string& tipo,
                                  const std::string& codigo, const std::string& letra,
                                  const std::string& puntoVenta, const std::string& numero,
                                  const std::string& detalle);
// Columns 1 to 25 and the three after `columnaContabilizacion`: the rate of a foreign row and its lock
// by CambioCuota, "Deuda $" and "Pago $".
void EscribirFilaCuota(const AltaCuota& a, int fila, const FilaCuota& f);
// A new last row under a record lock: the lock asked (not granted: false, nothing added), the row added
// (a spare row unlocked) and `escribir` run without repainting. A failure removes the row, gives the
// lock back, repaints, and raises.
bool AgregarFilaBloqueada(const GrillaLineas& g, const char* tabla, const std::string& clave,
                          const char* tarea, const std::function<void(int fila)>& escribir);
// The same on row `fila` (the next row, or a data row taken over) with the lock asked by `bloquear`.
bool EscribirFilaBloqueada(const GrillaLineas& g, int fila, const std::function<bool()>& bloquear,
                           const char* tabla, const std::string& clave,
                           const std::function<void(int fila)>& escribir);

// What the debt selection (IEMFRMSelCtaCteAn, mode 5) is given: the document's account, no currency
// fixed, the document's rate, its date (`fechaIngreso` "dd/mm/yyyy" as "yyyymmdd") and whether its
// voucher code applies currencies (`codComprobante`, 0 when not open).
std::vector<forms::PropiedadApertura> PropiedadesSeleccionCuotas(std::int16_t uen, std::int32_t cuenta,
                                                                 const std::string& nombre,
                                                                 db::Currency cambio,
                                                                 const std::string& fechaIngreso,
                                                                 const data::Recordset* codComprobante);
// Shows the selection `a` (the form its caller); after it closes the background frame is repainted
// and, under the hourglass, `cargar` runs for each chosen row (`filseleccionada`) in order, then
// `totales` when any was chosen; the pointer comes back and the grid takes the focus.
void CargarSeleccion(ui::Form& form, ui::Frame& fondo, ui::Grid& grilla, forms::Apertura& a,
                     const std::function<void(int fila)>& cargar, const std::function<void()>& totales);

// Adds the chosen instalment as a new last row under its record lock, unless it is in the grid already
// or the grid holds another account's rows (both silent), a check refuses it or the lock is not
// granted. A row that cannot be completed gives its lock back and leaves the grid as it was; the error
// is shown with `prefijo`. True when the row was added.
bool AgregarCuotaElegida(const AltaCuota& a, const CuotaElegida& c, const std::string& prefijo = "");

// "Tipo=", "Código=", "Letra=", "Punto Venta=", "Número=", "Fecha=" and "Cuota=" with the instalment's
// values, one a line (no line break after the last): what a refused selection names.
std::string BloqueCuota(const std::string& tipo, const std::string& codigo, const std::string& letra,
                        const std::string& puntoVenta, const std::string& numero, const std::string& fecha,
                        const std::string& cuota);
// The warning of a refused selection ("Mensaje de Validación").
void AvisoSeleccion(ui::Host& host, const std::string& texto);

// The 20-character lock key of an instalment of a received sundry voucher (IETERCEROSCOM): the voucher's
// branch, its unique number and the instalment, zero-filled.
std::string ClaveBloqueoVarios(std::int64_t sucursal, std::int64_t comprobante, std::int64_t cuota);

// How one document adds a row of an instalment of a received sundry voucher, chosen in
// IEMFRMSelComTerceros (TCE_ and DEU_ columns). The sundry grids keep the voucher in columns 1 to 11,
// the lock key in 12, the side in 13 and the payment in 14 to 21; the instalment's branch and class,
// then the account's UEN and number follow from `columnaContabilizacion`.
struct AltaVarios {
    GrillaLineas grilla;
    const char* tarea;
    int columnaContabilizacion;
    // The document's check after the duplicate scan (false: not added, the message shown): the key of
    // the voucher as the live requests name it, and the instalment ("1" when the row has none).
    std::function<bool(const CuotaElegida&, const treasury::ClaveComprobanteCtaCte&,
                       const std::string& cuota)>
        revisar;
};
// Adds chosen row `n` as a new last row under its record lock on IETERCEROSCOM, unless the grid holds
// that instalment already (silent), `revisar` refuses it or the lock is not granted. The rate is the
// instalment's own and stays locked; the whole balance is proposed for payment. A row that cannot be
// completed gives its lock back and leaves the grid as it was; the error is shown with `prefijo`.
bool AgregarVariosElegido(const AltaVarios& a, const RespuestaSeleccion& r, int n,
                          const std::string& prefijo = "");

}  // namespace documents
