#pragma once
// The rows a voucher typed by hand leaves beside its own tables, written alike by the withholding
// voucher and the livestock settlement inside their save on Graba_conexion: one current-account
// movement (ALTA_IECTASCTES), its tax item (ALTA_IECTASCTESIM) and the line of the monthly
// withholding register (ALTA_RETENCIONESMENSUALES) with the certificate number drawn for it. Each
// gives true when its procedure returned 0; an unexpected error names the writer in
// ProcesoGrabacion (when nothing is named yet) and goes on to the save, which rolls back.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace vouchers {

// One instalment of the voucher's current account.
struct MovimientoCtaCte {
    std::int16_t Cuota = 1;
    std::string Vencimiento;  // "dd/mm/yyyy"
    std::string DebeHaber;
    std::int32_t Agrupacion = 0;
    std::int32_t Moneda = 0;
    std::string Cotizacion;  // the rate as its box shows it
    double ImporteMoneda = 0;
    double Importe = 0;
    std::string Descripcion;
    std::int16_t SucursalAsiento = 0;
};
bool GrabarMovimientoCtaCte(data::Session& s, const business::ClaveDocumento& k, const MovimientoCtaCte& m);

// The tax detail of the voucher's first instalment ("CB").
struct ImpuestoCtaCte {
    std::string Impuesto;  // the tax key
    double Base = 0;       // already in the voucher's currency
    db::Value Tasa;
    db::Value Importe;  // written as the amount, the balance and the original amount
};
bool GrabarImpuestoCtaCte(data::Session& s, const business::ClaveDocumento& k, const ImpuestoCtaCte& i);

// A line of the monthly register; the certificate branch is GLO_UenProceso.
struct LineaRetencionMensual {
    std::string Mes;      // "yyyymm"
    std::string Origen;   // "CB", "RV" or the voucher type
    std::string Regimen;  // the tax code registered
    db::Value Base, Tasa;
    std::int32_t Concepto = 0;  // the VAT or income-tax concept, 0 without one
    db::Value Importe;
    std::string Nombre, Domicilio, Cuit, TextoConcepto;
    std::string FechaRegistro;  // "dd/mm/yyyy"
    std::int16_t CodigoPostal = 0;
    std::string Observaciones;
};
// Draws the certificate number (NUMERADOR_CERTIFICADOS; none raises error 3, nothing is written
// with a number it did not get), gives it in `certificado`, then writes the line.
bool GrabarRetencionMensual(data::Session& s, const business::ClaveDocumento& k,
                            const LineaRetencionMensual& l, std::int32_t& certificado);

// The taxpayer's address as the register keeps it: street, number, block, floor and flat each
// followed by a blank, then "(", the postal code, ") " and the city.
std::string DomicilioContribuyente(const std::string& calle, const std::string& numero,
                                   const std::string& bloque, const std::string& piso,
                                   const std::string& depto, const std::string& postal,
                                   const std::string& ciudad);

}  // namespace vouchers
