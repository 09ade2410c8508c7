// The movement, tax item and register line of a hand-typed voucher (see RegistrosRetencion.h).
#include "vouchers/RegistrosRetencion.h"

#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"

#include <vector>

namespace vouchers {
namespace {

using db::Value;
using Valores = std::vector<Value>;

Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

// entity type 1, account UEN, account, the code's current-account code, the voucher, its date
Valores cuentaYComprobante(const data::Session& s, const business::ClaveDocumento& k) {
    return {i16(1),
            Value(k.UenCuenta),
            Value(k.CodigoCuenta),
            Value(s.GLO_CodigoCtaCteComprobante),
            Value(k.Tipo),
            Value(k.Codigo),
            Value(k.Letra),
            Value(k.Sucursal),
            Value(k.Numero),
            Value(k.Fecha.ddmmyyyy())};
}

}  // namespace

bool GrabarMovimientoCtaCte(data::Session& s, const business::ClaveDocumento& k, const MovimientoCtaCte& m) {
    return documents::PasoGrabacion(s, "GrabarAltaCtaCte", [&] {
        Valores p = cuentaYComprobante(s, k);
        p.insert(p.end(), {Value(m.Cuota),
                           Value(m.Vencimiento),
                           Value(s.GLO_FechaResto.ddmmyyyy()),
                           Value(std::uint8_t{s.GLO_ClaseMovimiento}),
                           Value(m.DebeHaber),
                           Value(m.Agrupacion),
                           Value(m.Moneda),
                           Value(m.Cotizacion),
                           Value(m.ImporteMoneda),
                           Value(m.Importe),
                           i16(1),
                           i16(0),
                           i16(0),
                           Value(m.Descripcion),
                           i16(0),
                           Value(m.SucursalAsiento),
                           i16(0),
                           i16(0),
                           i16(0),
                           Value(s.GLO_CodigoUEN)});
        return data::GrabarLlamada(s, "GrabarAltaCtaCte", data::LlamadaProcedimiento("ALTA_IECTASCTES", 30),
                                   p);
    });
}

bool GrabarImpuestoCtaCte(data::Session& s, const business::ClaveDocumento& k, const ImpuestoCtaCte& i) {
    return documents::PasoGrabacion(s, "GrabarAltaCtaCteIm", [&] {
        Valores p = cuentaYComprobante(s, k);
        p.insert(p.end(), {i16(1), Value("CB"), Value(i.Impuesto), Value(i.Base), i.Tasa, i.Importe,
                           i.Importe, i.Importe, Value(s.GLO_CodigoUEN)});
        return data::GrabarLlamada(s, "GrabarAltaCtaCteIm",
                                   data::LlamadaProcedimiento("ALTA_IECTASCTESIM", 19), p);
    });
}

bool GrabarRetencionMensual(data::Session& s, const business::ClaveDocumento& k,
                            const LineaRetencionMensual& l, std::int32_t& certificado) {
    const char* nombre = "GrabarRetencionesMensuales";
    return documents::PasoGrabacion(s, nombre, [&] {
        certificado = documents::NumeradorSucursal(s, nombre, s.GLO_UenProceso, "NUMERADOR_CERTIFICADOS",
                                                   "Numeración de un Certificado de Retencion",
                                                   "el número de certificado");
        Valores p{Value(s.GLO_UenProceso),
                  Value(certificado),
                  i16(1),
                  Value(k.UenCuenta),
                  Value(k.CodigoCuenta),
                  Value(l.Mes),
                  Value(l.Origen),
                  Value(l.Regimen),
                  l.Base,
                  l.Tasa,
                  i16(0),
                  i16(0),
                  i16(0),
                  Value(l.Concepto),
                  l.Importe,
                  Value(k.Tipo),
                  Value(k.Codigo),
                  i16(0),
                  i16(0),
                  Value(business::ClaveMovimiento(k)),
                  Value(k.Numero),
                  Value(k.Fecha.ddmmyyyy()),
                  Value(l.Nombre),
                  Value(l.Domicilio),
                  Value(l.Cuit),
                  Value(l.TextoConcepto),
                  Value(s.GLO_CodigoUEN),
                  Value(l.FechaRegistro),
                  Value(l.CodigoPostal),
                  Value(l.Observaciones)};
        return data::GrabarLlamada(s, nombre, data::LlamadaProcedimiento("ALTA_RETENCIONESMENSUALES", 30), p);
    });
}

std::string DomicilioContribuyente(const std::string& calle, const std::string& numero,
                                   const std::string& bloque, const std::string& piso,
                                   const std::string& depto, const std::string& postal,
                                   const std::string& ciudad) {
    return calle + " " + numero + " " + bloque + " " + piso + " " + depto + " (" + postal + ") " + ciudad;
}

}  // namespace vouchers
