/*
 * Builds the values and writes the rows that a sales voucher's save sends, and answers two lookups
 * about bank data and stored vouchers. The voucher and entry numbers come first, because the
 * header's values carry the entry's branch and number. RecorrerPercepcionesVenta decides which
 * perceptions apply and under which key, and leaves the writing to its callbacks;
 * PercepcionDeFilas follows the same row numbering and yields the values that the tax detail and
 * register writers take. Much of the state is read from the session's GLO_ fields, so these must
 * already describe the voucher being saved. The two lookups read through GLO_ConexionADO and turn
 * a failed read into a return value, while the writers let errors out to the save.
 */
#include "vouchers/GrabacionVenta.h"

#include "business/ValidacionesComprobante.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/ImpuestoCtaCte.h"
#include "documents/posting/RetencionMensual.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "vouchers/GrabacionAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"

#include <cstdlib>

namespace vouchers {

using db::Value;

// Type, letter, point of sale and date come from the session and not from a ClaveDocumento, so the
// caller sets the four GLO_ fields before asking for the number.
std::int32_t NumeroLibroVenta(data::Session& s, const char* paso) {
    std::int32_t numero = 0;
    // The book's box has named it and said why it gave no number (none left, missing, held by another
    // station, or the procedure's failure): the save stops with nothing written and no box of its own.
    if (!data::ObtenerNumeroComprobante(s, s.GLO_TipoComprobante, s.GLO_LetraComprobante,
                                        s.GLO_SucursalComprobante, s.GLO_FechaComprobante, numero))
        documents::SinNumeroAvisadoGrabacion(s, paso, "el número del comprobante");
    return numero;
}

void NumerarAsientoComprobante(data::Session& s, const char* paso, std::int16_t& sucursal,
                               std::int32_t& numero) {
    // Both outputs are cleared first, so a branch without entries returns 0 and 0 even when the
    // caller's variables held an earlier entry.
    sucursal = 0;
    numero = 0;
    if (!treasury::GeneraAsientosSucursal(s, s.GLO_UenProceso)) return;
    sucursal = s.GLO_UenProceso;
    numero = documents::NumeradorSucursal(s, paso, s.GLO_UenProceso, "NUMERADOR_ASIENTOS",
                                          "Numeración de un Asiento", "el número del asiento");
}

// The values are positional, so their order is the procedure's parameter order. Eighteen are
// appended besides the zeros: nine up to "CC", four from the observations to the entry number, two
// for the CAE and three at the end. With `adicionales` 2, for instance, p grows by 20. The caller
// has already put in front whatever precedes the VAT.
void AgregarImportesCabezaVenta(const data::Session& s, std::vector<Value>& p, const ImportesCabezaVenta& i,
                                int adicionales) {
    p.insert(p.end(), {Value(i.Iva), Value(i.AcrecIva), Value(i.PercIva), Value(i.TasaIIBB),
                       Value(i.PercIIBB), Value(i.Total), Value(i.Agrupacion), Value(i.Cambio), Value("CC")});
    for (int n = 0; n < adicionales; ++n) p.push_back(Value(0));
    p.insert(p.end(), {Value(i.Observaciones), ValorCorto(i.Moneda), Value(i.SucursalAsiento),
                       Value(i.NumeroAsiento)});
    // Both branches append exactly two values; otherwise the mode and UEN after them would shift
    // to other parameters.
    if (i.Electronico)
        p.insert(p.end(), {Value(s.GLO_CAEComprobante), Value(s.GLO_VencimientoCAE.ddmmyyyy())});
    else
        p.insert(p.end(), {Value(""), Value(kFechaVaciaAjuste)});
    p.insert(p.end(), {Value(""), Value(i.Modo), Value(s.GLO_CodigoUEN)});
}

// `fila` counts from 1 and indexes the plan from 0: instalment 1 reads Cuotas.at(0). A row outside
// the plan throws, so no movement is built from a missing instalment.
documents::MovimientoCtaCte MovimientoCuotaVenta(const data::Session& s, const business::ClaveDocumento& k,
                                                 const documents::PlanVencimientos& plan, std::int16_t fila,
                                                 const std::string& afectacion, std::int32_t agrupacion,
                                                 std::int32_t moneda, const std::string& cambio) {
    // The amounts the save's instalment rule checked (documents/posting/CuotasComprobante.h).
    const documents::CuotaVencimiento cuota = documents::CuotaAlCentavo(plan.Cuotas.at(fila - 1));
    // The voucher's common fields come from the session and key; the assignments below add what
    // belongs to this instalment.
    documents::MovimientoCtaCte m = documents::MovimientoCtaCteComprobante(s, k);
    m.CUOTA = Value(fila);
    m.FECHADEUDA = Value(cuota.Vencimiento);
    m.AFECTACION = Value(afectacion);
    m.AGRUPACION = Value(agrupacion);
    m.MONEDA = Value(moneda);
    m.CAMBIO = Value(cambio);
    m.IMPORTEMONEDA = Value(cuota.ImporteMoneda.toDouble());
    m.IMPORTELOCAL = Value(cuota.Importe.toDouble());
    // An instalment's movement carries no exchange difference, so both this amount and the
    // DIFCAMBIO mark are 0.
    m.IMPORTEDIFCAMBIO = Value(0.0);
    m.DETALLE = Value(plan.Descripcion);
    m.DIFCAMBIO = ValorCorto(0);
    m.UENPROCESO = Value(s.GLO_UenProceso);
    return m;
}

// ---- the same writes for a save from its record (its writers raise) ------------------------------

void AgregarImportesCabezaVenta(std::vector<Value>& p, const ImportesCabezaVenta& i, int adicionales,
                                const std::string& cae, const db::DateTime& vencimientoCae,
                                std::int16_t uen) {
    // Takes the CAE, its due date and the UEN as arguments, so the result does not depend on the
    // session. The sequence has to stay equal to that of the session overload: a value added or
    // moved in one belongs in the other too.
    p.insert(p.end(), {Value(i.Iva), Value(i.AcrecIva), Value(i.PercIva), Value(i.TasaIIBB),
                       Value(i.PercIIBB), Value(i.Total), Value(i.Agrupacion), Value(i.Cambio), Value("CC")});
    for (int n = 0; n < adicionales; ++n) p.push_back(Value(0));
    p.insert(p.end(), {Value(i.Observaciones), ValorCorto(i.Moneda), Value(i.SucursalAsiento),
                       Value(i.NumeroAsiento)});
    if (i.Electronico)
        p.insert(p.end(), {Value(cae), Value(vencimientoCae.ddmmyyyy())});
    else
        p.insert(p.end(), {Value(""), Value(kFechaVaciaAjuste)});
    p.insert(p.end(), {Value(""), Value(i.Modo), Value(uen)});
}

// Sends eleven values: the five of the voucher key, then account UEN, account, date, null image,
// mode and installation UEN.
void EscribirAltaQRVenta(data::Session& s, const business::ClaveDocumento& k, const std::string& modo) {
    documents::PasoEscrituraComprobante(s, "GrabarAltaQR", [&] {
        std::vector<Value> p;
        AgregarClaveNota(p, k);
        p.insert(p.end(), {Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.ddmmyyyy()), Value(),
                           Value(modo), Value(s.GLO_CodigoUEN)});
        documents::EscribirProcedimientoComprobante(s, "ALTA_FACTURAVENTAQR", p);
    });
}

// Row n above 0 reads filas[n - 1], so 1 is the first grid row; a number beyond the grid throws
// from at(). The VAT perception never touches `filas`, which may then be empty.
PercepcionVenta PercepcionDeFilas(const std::vector<PercepcionVentaAGrabar>& filas, int fila,
                                  const std::string& subtotal, const std::string& percIva, double tasaIva,
                                  double minimoIva) {
    PercepcionVenta p;
    p.Iva = fila == 0;
    if (p.Iva) {
        // The VAT base and amount stay as the text of the fields, while grid rows are sent as
        // numbers. BaseNumero holds the numeric base in both cases, for the division by the rate.
        p.Base = Value(subtotal);
        p.BaseNumero = NumeroTexto(subtotal);
        p.Tasa = Value(tasaIva);
        p.Minimo = Value(minimoIva);
        p.Importe = Value(percIva);
    } else {
        const PercepcionVentaAGrabar& f = filas.at(static_cast<std::size_t>(fila - 1));
        p.BaseNumero = NumeroTexto(f.base);
        p.Base = Value(p.BaseNumero);
        p.Tasa = Value(NumeroTexto(f.tasa));
        p.Minimo = Value(NumeroTexto(f.minimo));
        p.Importe = Value(NumeroTexto(f.importe));
    }
    return p;
}

void EscribirImpuestoCtaCteVenta(data::Session& s, const business::ClaveDocumento& k,
                                 const std::string& clave, const PercepcionVenta& p, double cotizacion) {
    documents::PasoEscrituraComprobante(s, "GrabarAltaCtaCteIm", [&] {
        // A rate of 0 means no conversion and also avoids dividing by zero.
        const double base = cotizacion != 0 ? p.BaseNumero / cotizacion : p.BaseNumero;
        documents::ImpuestoCtaCte i = documents::ImpuestoCtaCteComprobante(s, k);
        i.CODCOMCONIMPOSITIV = Value(clave);
        // Half-even rounding sends an exact half to the even cent: a base of 100 at rate 800 gives
        // 0.125 and is stored as 0.12.
        i.BASEIMPONIBLE = Value(db::roundHalfEven(base, 2));
        i.TASA = p.Tasa;
        // Only the base is converted; the amount goes as the perception holds it. The balance
        // starts equal to the full amount.
        i.TOTALIMPUESTO = i.IMPORTE = i.SALDO = p.Importe;
        documents::EscritorImpuestoCtaCte escritor(s, documents::ValoresLlamada::ComoSon);
        escritor.preparar();
        documents::EscrituraComprobante([&] { escritor.escribir(i); });
    });
}

// Parts are joined by one space and the postal code follows in brackets: "Mitre", "120", code
// "1000" and name "Centro" give "Mitre 120 (1000) Centro". An empty part is not a null one: it
// keeps its separator and leaves a double space.
Value DomicilioCertificadoVenta(const std::vector<Value>& calle, const Value& oficial, const Value& nombre) {
    std::string texto;
    for (std::size_t i = 0; i < calle.size(); ++i) {
        if (calle[i].isNull()) return {};
        texto += (i == 0 ? "" : " ") + calle[i].toText();
    }
    if (oficial.isNull() || nombre.isNull()) return {};
    return Value(texto + " (" + oficial.toText() + ") " + nombre.toText());
}

// The row is filled completely, certificate number included, before the writer is prepared with
// it. Its amounts are those of the perception as given, with no conversion by the exchange rate,
// unlike the base of the tax detail row.
void EscribirRetencionMensualVenta(data::Session& s, const business::ClaveDocumento& k,
                                   const std::string& clave, const PercepcionVenta& p,
                                   const CertificadoVenta& c, const documents::PlanVencimientos& plan) {
    const char* paso = "GrabarRetencionesMensuales";
    documents::PasoEscrituraComprobante(s, paso, [&] {
        const std::string fecha = k.Fecha.ddmmyyyy();
        std::string fechaPeriodo, periodo;
        // The period proposed is the year and month of the voucher's date, the first six digits of
        // yyyymmdd; the adjustment returns the date to register under.
        business::AjustarPeriodoIva(business::PeriodosIvaSesion(s), fecha, k.Fecha.yyyymmdd().substr(0, 6),
                                    s.GLO_SubdiarioIva, fechaPeriodo, periodo);
        // If the adjusted date does not parse, the voucher's own date is used, so ANIOMES and the
        // VAT due date still get a value.
        const db::DateTime enPeriodo = db::DateTime::parse(fechaPeriodo).value_or(k.Fecha);
        const Value cero(0);
        documents::RetencionMensual r = documents::RetencionMensualComprobante(s, k);
        r.ANIOMES = Value(enPeriodo.yyyymmdd().substr(0, 6));
        r.CODCOMRETENCION = Value(clave);
        r.BASERETENCION = p.Base;
        r.TASA = p.Tasa;
        r.MINIMONOIMPONIBLE = p.Minimo;
        r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = r.CONCEPTO = cero;
        r.TOTALRETENCION = p.Importe;
        r.SUCURSALIMPUTACION = r.NROIMPUTACION = cero;
        r.RAZONCERTIFICADO = c.Razon;
        r.DOMICILIOCERTIFICADO = c.Domicilio;
        r.CUITCERTIFICADO = c.Cuit;
        r.LEYENDA = Value("");
        // enPeriodo may differ from the voucher's date when its period is closed, and a VAT
        // perception follows it; the others keep to the instalment plan.
        r.FECHAVENCIMIENTO = Value((p.Iva ? enPeriodo : plan.PrimerVencimiento(k.Fecha)).ddmmyyyy());
        r.CODIGOPOSTAL = c.CodigoPostal;
        r.REFERENCIA = Value(plan.Descripcion);
        // The certificate's number is drawn before the call is prepared, as for every register row.
        r.IDCERTIFICADO = Value(documents::IdCertificadoRetencion(s, paso, s.GLO_UenProceso));
        documents::EscritorRetencionMensual escritor(s, documents::ValoresLlamada::ComoSon);
        escritor.preparar(r);
        documents::EscrituraComprobante([&] { escritor.escribir(r); });
    });
}

// The amounts `percIva` and `percIIBB` act as switches: at 0 or below, that tax is skipped
// whatever the rows say. The callbacks run synchronously, the detail before the register row, and
// an exception from either ends the walk.
void RecorrerPercepcionesVenta(data::Session& s, const std::vector<PercepcionVentaAGrabar>& filas,
                               double percIva, double percIIBB, const std::string& afectacion,
                               const std::function<void(int, const std::string&)>& detalle,
                               const std::function<void(int, const std::string&)>& registro) {
    // One tax: its detail row, then (a branch that keeps entries) its register row under the key of
    // the voucher's side.
    auto impuesto = [&](int fila, const char* clave, const char* claveCredito) {
        // The detail gets the "I" or "B" key on either side; only the register changes key. With
        // `afectacion` "H", VAT calls detalle(0, "I3337") and then registro(0, "D3337"). Any value
        // other than "D" counts as credit.
        detalle(fila, clave);
        if (treasury::GeneraAsientosSucursal(s, s.GLO_UenProceso))
            registro(fila, afectacion != "D" ? claveCredito : clave);
    };
    if (percIva > 0) impuesto(0, "I3337", "D3337");
    if (percIIBB <= 0) return;
    // A single row is the province's perception, whatever its key says.
    if (filas.size() == 1) return impuesto(1, "B3895", "D3895");
    // With several rows, one without a positive amount is passed over; the single row above is not
    // tested, since `percIIBB` has already been. With no rows nothing is called.
    for (int fila = 1; fila <= static_cast<int>(filas.size()); ++fila) {
        const PercepcionVentaAGrabar& f = filas[static_cast<std::size_t>(fila - 1)];
        if (NumeroTexto(f.importe) <= 0) continue;
        // Characters 15 to 17 start at index 14: "002" there gives 2 and "013" gives 13. The
        // length test keeps substr from throwing on a short key, which becomes 0 and matches no
        // jurisdiction.
        const int jurisdiccion = std::atoi(f.clave.size() > 14 ? f.clave.substr(14, 3).c_str() : "0");
        if (jurisdiccion == 2)
            impuesto(fila, "B3895", "D3895");
        else if (jurisdiccion == 13)
            impuesto(fila, "B939", "D939");
    }
}

// `cbu` and `alias` are assigned only on success, so after false they keep what the caller had in
// them. Without a description the first row returned is taken, even when the account has several.
bool ObtenerCbuCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& descripcion,
                      std::string& cbu, std::string& alias) {
    std::string sql =
        "SELECT MCB_CBU, MCB_ALIASCBU FROM MAESTROCUENTASCTASBANCARIAS WHERE MCB_CODIGOUEN = ? AND "
        "MCB_CODIGOMAE = ?";
    db::Params p{db::Value(uen), db::Value(cuenta)};
    // A description of blanks alone counts as none and adds no filter.
    const bool conDescripcion = !os::Trim(descripcion).empty();
    if (conDescripcion) {
        sql += " AND MCB_DESCRIPCION = ?";
        p.push_back(db::Value(descripcion));
    }
    db::RecordSet rs;
    try {
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    } catch (const std::exception&) {
        return false;  // the gateway has said why
    }
    if (rs.eof()) return false;
    // Several rows under one description do not tell which account is meant, so none is chosen.
    if (conDescripcion && rs.recordCount() > 1) return false;
    cbu = os::Trim(rs["MCB_CBU"].toText());
    alias = os::Trim(rs["MCB_ALIASCBU"].toText());
    return true;
}

// The result has three states, and testing the optional itself only tells whether the read worked:
// a voucher that is not stored returns an optional holding false, which converts to true in a
// condition. Callers check for a value first and then read it.
std::optional<bool> ExisteFacturaVenta(data::Session& s, const business::ClaveDocumento& k) {
    db::RecordSet rs;
    try {
        s.GLO_SQLADO.GetRS(
            rs, s.GLO_ConexionADO,
            "SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = ? AND "
            "FVE_CODIGOCOMPROBANTE = ? AND FVE_LETRACOMPROBANTE = ? AND FVE_SUCURSALCOMPROBANTE = "
            "? AND FVE_NUMEROCOMPROBANTE = ? AND FVE_CODIGOUENCTA = ? AND FVE_CODIGOMAE = ? AND "
            "FVE_FECHA = ?",
            {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
             Value(k.UenCuenta), Value(k.CodigoCuenta), Value(k.Fecha.dateOnly())});
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A null count is taken as 0, that is, not stored.
    return !rs.eof() && rs[0].toInt32Or(0) > 0;
}

}  // namespace vouchers
