// A line of the monthly withholding register and its writer (see RetencionMensual.h).
#include "documents/posting/RetencionMensual.h"

#include "documents/GrabacionComprobante.h"

namespace documents {

using db::Value;

namespace {
// Step name shared by the save and its certificate numbering, so both report under the same step.
constexpr const char* kPaso = "GrabarRetencionesMensuales";
}

// Fills only what the voucher and the session determine. The period, base, rate, amounts withheld
// and certificate holder's details stay at their defaults for the caller to set.
RetencionMensual RetencionMensualComprobante(const data::Session& s, const business::ClaveDocumento& k) {
    const Value cero(std::int16_t{0});
    RetencionMensual r;
    // Three units meet in this record: SUCURSAL is the processing UEN, CODIGOUEN that of the
    // voucher's account, and UEN the session's own code. They are not interchangeable.
    r.SUCURSAL = Value(s.GLO_UenProceso);
    r.TIPOENTIDAD = Value(std::int16_t{1});
    r.CODIGOUEN = Value(k.UenCuenta);
    r.CODIGOMAE = Value(k.CodigoCuenta);
    r.TIPCOMRETENCION = Value("CB");
    r.IMPORTEACUMULADO = r.RETENIDOANTERIOR = cero;
    r.TIPOCONCTACTE = Value(k.Tipo);
    r.CONCEPTOCTACTE = Value(k.Codigo);
    r.SUCURSALIMPUTACION = r.NROIMPUTACION = cero;
    r.CLAVEMOVIMIENTO = Value(business::ClaveMovimiento(k));
    // CARATULA takes the voucher's number.
    r.CARATULA = Value(k.Numero);
    r.FECHACERTIFICADO = Value(k.Fecha.ddmmyyyy());
    r.UEN = Value(s.GLO_CodigoUEN);
    return r;
}

// The values go by position, so this order must match the parameters of the call that receives
// them; a new field cannot be slipped in between.
std::vector<Value> ParametrosRetencionMensual(const RetencionMensual& r) {
    std::vector<Value> v{r.SUCURSAL,
                         r.IDCERTIFICADO,
                         r.TIPOENTIDAD,
                         r.CODIGOUEN,
                         r.CODIGOMAE,
                         r.ANIOMES,
                         r.TIPCOMRETENCION,
                         r.CODCOMRETENCION,
                         r.BASERETENCION,
                         r.TASA,
                         r.MINIMONOIMPONIBLE,
                         r.IMPORTEACUMULADO,
                         r.RETENIDOANTERIOR,
                         r.CONCEPTO,
                         r.TOTALRETENCION,
                         r.TIPOCONCTACTE,
                         r.CONCEPTOCTACTE,
                         r.SUCURSALIMPUTACION,
                         r.NROIMPUTACION,
                         r.CLAVEMOVIMIENTO,
                         r.CARATULA,
                         r.FECHACERTIFICADO,
                         r.RAZONCERTIFICADO,
                         r.DOMICILIOCERTIFICADO,
                         r.CUITCERTIFICADO,
                         r.LEYENDA,
                         r.UEN,
                         r.FECHAVENCIMIENTO,
                         r.CODIGOPOSTAL,
                         r.REFERENCIA};
    // The certificate number is the optional 31st value: when Null it is left out and the list
    // ends at 30, rather than sending a Null.
    if (!r.NROCERTIFICADO.isNull()) v.push_back(r.NROCERTIFICADO);
    return v;
}

// No certificate id is taken here, so `r` must already carry the one it is to be written with.
void EscribirRetencionMensual(data::Session& s, const RetencionMensual& r, ValoresLlamada modo) {
    EscritorRetencionMensual(s, modo).escribir(r);
}

bool GrabarRetencionMensual(data::Session& s, RetencionMensual& r) {
    return PasoGrabacion(s, kPaso, [&] {
        // The id is set before `preparar` receives the line. It is stored in the caller's `r`,
        // where it remains even if the write then fails.
        r.IDCERTIFICADO = Value(IdCertificadoRetencion(s, kPaso, s.GLO_UenProceso));
        EscritorRetencionMensual escritor(s, ValoresLlamada::ComoSon);
        escritor.preparar(r);
        return PasoComprobante(s, [&] { escritor.escribir(r); });
    });
}

// The numerator belongs to the branch passed in. GrabarRetencionMensual passes the processing UEN,
// the same value RetencionMensualComprobante puts in SUCURSAL, so number and line agree on the
// branch.
std::int32_t IdCertificadoRetencion(data::Session& s, const char* paso, std::int16_t sucursal) {
    return NumeradorSucursal(s, paso, sucursal, "NUMERADOR_CERTIFICADOS",
                             "Numeración de un Certificado de Retencion", "el número de certificado");
}

}  // namespace documents
