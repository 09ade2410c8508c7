/*
 * Turns one withholding row into its line of the monthly register, and into the fields of an
 * imputation line. The overloads that take a grid read the row's ten cells once and hand them on,
 * so a row without a grid follows the same path. A register save draws the certificate id, then
 * the book number when something was withheld, hands both to the `numerar` callback and writes
 * last, since the line carries both numbers. The imputation half draws no number and only fills
 * the record it is given.
 */
#include "documents/posting/RetencionMensualFila.h"

#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/GrillaRetenciones.h"
#include "documents/posting/RetencionMensual.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"

#include <vector>

namespace documents {

namespace {

using db::Value;
namespace col = colretencion;

// Any book other than "RJ" and "RH" gets the Ing. Brutos text, so a further book needs its own
// branch here.
const char* tareaCertificado(const std::string& libro) {
    if (libro == "RJ") return "Numeración de un Certificado de Retencion de Ganancias";
    if (libro == "RH") return "Numeración de un Certificado de Retencion de Iva";
    return "Numeración de un Certificado de Retencion de Ing. Brutos";
}

}  // namespace

std::int32_t NumeroCertificadoRetencion(data::Session& s, const char* paso, const std::string& libro,
                                        std::int16_t sucursal) {
    // The book keeps the next certificate to issue: one at 0 or below gives none (certificate 0 would be
    // stored and printed) and says so naming itself, as its box says why at its final number.
    const std::int32_t numero = data::NumeroPorEmitirTalonario(
        s, *s.Graba_conexion, libro, sucursal, data::CondicionLibro(*s.Graba_conexion, libro, sucursal),
        tareaCertificado(libro));
    // Refused before the caller can put the number into a cell or the record. For the book "RB"
    // the message ends in "talonario RB".
    if (numero < 1) NumeradorRehusadoGrabacion(s, paso, "el número de certificado del talonario " + libro);
    return numero;
}

// The list is positional: it must keep the field order of CeldasRetencion. All ten are strings, so
// two swapped columns would still compile.
CeldasRetencion CeldasRetencionFila(const GrillaLineas& g, int fila) {
    const auto c = [&](int columna) { return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, ""); };
    return {c(col::Tipo), c(col::Codigo), c(col::Retencion), c(col::BaseCalculada), c(col::RetCalculada),
            c(col::Tasa), c(col::Minimo), c(col::Concepto),  c(col::BaseAplicada),  c(col::RetAplicada)};
}

// Also positional, in the order of RetencionMensualAGrabar; a field added to one struct has to be
// added at the same place in the other and here.
void GrabarRetencionMensualFila(data::Session& s, const RetencionFila& k) {
    const RetencionMensualAGrabar r{
        k.paso,          k.sucursal,       k.uen,          k.caratula,  k.tipoEntidad, k.codigoUen,
        k.codigoMae,     k.fecha,          k.razon,        k.domicilio, k.cuit,        k.referencia,
        k.tipoConCtaCte, k.conceptoCtaCte, k.codigoPostal, k.numerar,   k.numeroCero};
    GrabarRetencionMensual(s, r, CeldasRetencionFila(k.g, k.fila));
}

// IMPORTEACUMULADO, RETENIDOANTERIOR, SUCURSALIMPUTACION and CLAVEMOVIMIENTO are not assigned and
// go out with their default value.
void GrabarRetencionMensual(data::Session& s, const RetencionMensualAGrabar& k, const CeldasRetencion& c) {
    // Text that does not parse counts as zero, and zero or a negative amount is not a withholding.
    // This flag decides the base, the book number, the certificate's date and the payee's data.
    const bool retenido =
        db::Currency::parse(os::trimSpaces(c.retAplicada)).value_or(db::Currency{}) > db::Currency{};
    const std::string vacia = treasury::FechaVaciaLst(s), codigo = c.codigo;
    RetencionMensual r;
    r.SUCURSAL = Value(k.uen);
    // The id is drawn for each row, withheld or not, from the numerator of `sucursal`, while the
    // line's own branch is the text in `uen`.
    const std::int32_t id = IdCertificadoRetencion(s, k.paso, k.sucursal);
    if (id < 1) SinNumeroGrabacion(s, k.paso, "el número de certificado");
    // `numerar` may be empty: the line is then written with its numbers and no cell is filled.
    if (k.numerar) k.numerar(col::IdCertificado, std::to_string(id));
    r.IDCERTIFICADO = Value(id);
    r.TIPOENTIDAD = k.tipoEntidad;
    r.CODIGOUEN = Value(k.codigoUen);
    r.CODIGOMAE = Value(k.codigoMae);
    // Year and month cut from "dd/mm/yyyy": "05/03/2024" gives "2024" + "03" = "202403". A text of
    // another length gives an empty period.
    r.ANIOMES = Value(k.fecha.size() == 10 ? k.fecha.substr(6, 4) + k.fecha.substr(3, 2) : std::string());
    r.TIPCOMRETENCION = Value(c.tipo);
    r.CODCOMRETENCION = Value(codigo);
    // With nothing withheld the line still records the base that was computed.
    r.BASERETENCION = Value(retenido ? c.baseAplicada : c.baseCalculada);
    r.TASA = Value(c.tasa);
    r.MINIMONOIMPONIBLE = Value(c.minimo);
    r.CONCEPTO = Value(c.concepto);
    r.TOTALRETENCION = Value(c.retAplicada);
    r.TIPOCONCTACTE = k.tipoConCtaCte;
    r.CONCEPTOCTACTE = k.conceptoCtaCte;
    r.CARATULA = Value(k.caratula);
    r.NROIMPUTACION = Value("1");
    // A book number only for what was applied, from the regime's own book.
    std::int32_t numero = 0;
    const ClaseRetencion* clase = ClasePorCodigo(codigo);
    if (retenido && clase) numero = NumeroCertificadoRetencion(s, k.paso, clase->tipo, k.sucursal);
    // A 0 reaches the cell only when the document asked for it with `numeroCero`.
    if ((numero > 0 || k.numeroCero) && k.numerar) k.numerar(col::NroCertificado, std::to_string(numero));
    // With no number drawn this is the text "0", which is not Null, so the call still carries the
    // certificate number after the thirty values.
    r.NROCERTIFICADO = Value(std::to_string(numero));
    // An unwithheld row gets the empty date, and below it no payee or legend.
    r.FECHACERTIFICADO = Value(retenido ? k.fecha : vacia);
    if (retenido) {
        r.RAZONCERTIFICADO = Value(k.razon);
        r.DOMICILIOCERTIFICADO = Value(k.domicilio);
        r.CUITCERTIFICADO = Value(k.cuit);
        if (clase)
            r.LEYENDA = Value(
                NombreConceptoRetencion(s, *clase, static_cast<int>(NumeroCopia(c.concepto).value_or(0))));
    }
    r.UEN = Value(s.GLO_CodigoUEN);
    r.FECHAVENCIMIENTO = Value(k.fecha.empty() ? vacia : k.fecha);
    // A payee without a postal-code row is written with "0".
    r.CODIGOPOSTAL = k.codigoPostal.isNull() ? Value("0") : Value(k.codigoPostal.toText());
    r.REFERENCIA = Value(k.referencia);
    EscribirRetencionMensual(s, r);
}

std::string PonerLineaRetencion(data::Session& s, const GrillaLineas& g, int fila,
                                treasury::RegistroImputacion& r, const std::string& fecha, const char* lado) {
    return PonerLineaRetencion(s, CeldasRetencionFila(g, fila), r, fecha, lado);
}

// The date, the side and the record come from the caller; fields outside this list keep what the
// record already held.
std::string PonerLineaRetencion(data::Session& s, const CeldasRetencion& c, treasury::RegistroImputacion& r,
                                const std::string& fecha, const char* lado) {
    namespace campo = treasury::campoimp;
    const std::string retencion = c.retencion;
    r.poner(campo::TipoEntidad, treasury::ParametroIE(s, "PAR_ENT_CONTABILIDAD"));
    r.poner(campo::CodigoEntidad, Value("0"));
    r.poner(campo::CodigoCtaCte, Value("0"));
    r.poner(campo::TipoConCtaCte, Value(c.tipo));
    r.poner(campo::ConceptoCtaCte, Value(c.codigo));
    r.poner(campo::FechaMovimiento, Value(fecha));
    r.directo(campo::ClaveMovimiento, retencion);
    r.poner(campo::DivisMovimiento, Value("1"));
    r.poner(campo::Afectacion, Value(lado));
    for (int p : {campo::Agrupacion, campo::Auxiliar, campo::DeudaMoneda, campo::DeudaLocal})
        r.poner(p, Value("0"));
    r.poner(campo::Moneda, treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS"));
    r.poner(campo::Cambio, Value("1"));
    // The currency and local fields do not hold one amount in two currencies here: the first takes
    // the computed base and the second the applied one. The two net fields below follow the same
    // pairing.
    r.poner(campo::BrutoMoneda, Value(c.baseCalculada));
    r.poner(campo::BrutoLocal, Value(c.baseAplicada));
    // The kind is read from the withholding's text, not from the rate cell, so a row with a rate
    // but no special rate in its text is "R".
    r.poner(campo::TipoDrr, Value(treasury::ObtenerTasaDetalle(retencion) != db::Currency{} ? "P" : "R"));
    r.poner(campo::PorcDrr, Value(c.tasa));
    r.poner(campo::ConceptoReten, Value(c.concepto));
    r.poner(campo::NetoMoneda, Value(c.retCalculada));
    r.poner(campo::NetoLocal, Value(c.retAplicada));
    r.directo(campo::Referencia, "");
    return retencion;
}

}  // namespace documents
