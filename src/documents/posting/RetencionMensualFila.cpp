#include "documents/posting/RetencionMensualFila.h"

#include "data/Bloqueos.h"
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

const char* tareaCertificado(const std::string& libro) {
    if (libro == "RJ") return "Numeración de un Certificado de Retencion de Ganancias";
    if (libro == "RH") return "Numeración de un Certificado de Retencion de Iva";
    return "Numeración de un Certificado de Retencion de Ing. Brutos";
}

}  // namespace

std::int32_t NumeroCertificadoRetencion(data::Session& s, const char* paso, const std::string& libro,
                                        std::int16_t sucursal) {
    const std::int32_t siguiente = data::IEObtenerNumerador(
        s, *s.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC", libro + CerosCopia(sucursal, 5),
        data::CondicionLibro(*s.Graba_conexion, libro, sucursal), tareaCertificado(libro), "TCO_NUMEROINICIO",
        "TCO_NUMEROFINAL");
    if (siguiente < 1) SinNumeroGrabacion(s, paso, "el número de certificado del talonario " + libro);
    return siguiente - 1;
}

void GrabarRetencionMensualFila(data::Session& s, const RetencionFila& k) {
    const auto c = [&](int columna) {
        return forms::ObtenerCelda(k.g.form, k.g.grid, k.fila, columna, false, "");
    };
    const bool retenido =
        db::Currency::parse(os::trimSpaces(c(col::RetAplicada))).value_or(db::Currency{}) > db::Currency{};
    const std::string vacia = treasury::FechaVaciaLst(s), codigo = c(col::Codigo);
    RetencionMensual r;
    r.SUCURSAL = Value(k.uen);
    const std::int32_t id = IdCertificadoRetencion(s, k.paso, k.sucursal);
    if (id < 1) SinNumeroGrabacion(s, k.paso, "el número de certificado");
    k.numerar(col::IdCertificado, std::to_string(id));
    r.IDCERTIFICADO = Value(id);
    r.TIPOENTIDAD = k.tipoEntidad;
    r.CODIGOUEN = Value(k.codigoUen);
    r.CODIGOMAE = Value(k.codigoMae);
    r.ANIOMES = Value(k.fecha.size() == 10 ? k.fecha.substr(6, 4) + k.fecha.substr(3, 2) : std::string());
    r.TIPCOMRETENCION = Value(c(col::Tipo));
    r.CODCOMRETENCION = Value(codigo);
    r.BASERETENCION = Value(c(retenido ? col::BaseAplicada : col::BaseCalculada));
    r.TASA = Value(c(col::Tasa));
    r.MINIMONOIMPONIBLE = Value(c(col::Minimo));
    r.CONCEPTO = Value(c(col::Concepto));
    r.TOTALRETENCION = Value(c(col::RetAplicada));
    r.TIPOCONCTACTE = k.tipoConCtaCte;
    r.CONCEPTOCTACTE = k.conceptoCtaCte;
    r.CARATULA = Value(k.caratula);
    r.NROIMPUTACION = Value("1");
    // A book number only for what was applied, from the regime's own book.
    std::int32_t numero = 0;
    const ClaseRetencion* clase = ClasePorCodigo(codigo);
    if (retenido && clase) numero = NumeroCertificadoRetencion(s, k.paso, clase->tipo, k.sucursal);
    if (numero > 0 || k.numeroCero) k.numerar(col::NroCertificado, std::to_string(numero));
    r.NROCERTIFICADO = Value(std::to_string(numero));
    r.FECHACERTIFICADO = Value(retenido ? k.fecha : vacia);
    if (retenido) {
        r.RAZONCERTIFICADO = Value(k.razon);
        r.DOMICILIOCERTIFICADO = Value(k.domicilio);
        r.CUITCERTIFICADO = Value(k.cuit);
        if (clase)
            r.LEYENDA = Value(NombreConceptoRetencion(
                s, *clase, static_cast<int>(NumeroCopia(c(col::Concepto)).value_or(0))));
    }
    r.UEN = Value(s.GLO_CodigoUEN);
    r.FECHAVENCIMIENTO = Value(k.fecha.empty() ? vacia : k.fecha);
    r.CODIGOPOSTAL = k.codigoPostal.isNull() ? Value("0") : Value(k.codigoPostal.toText());
    r.REFERENCIA = Value(k.referencia);
    EscribirRetencionMensual(s, r);
}

std::string PonerLineaRetencion(data::Session& s, const GrillaLineas& g, int fila,
                                treasury::RegistroImputacion& r, const std::string& fecha, const char* lado) {
    namespace campo = treasury::campoimp;
    const auto c = [&](int columna) { return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, ""); };
    const std::string retencion = c(col::Retencion);
    r.poner(campo::TipoEntidad, treasury::ParametroIE(s, "PAR_ENT_CONTABILIDAD"));
    r.poner(campo::CodigoEntidad, Value("0"));
    r.poner(campo::CodigoCtaCte, Value("0"));
    r.poner(campo::TipoConCtaCte, Value(c(col::Tipo)));
    r.poner(campo::ConceptoCtaCte, Value(c(col::Codigo)));
    r.poner(campo::FechaMovimiento, Value(fecha));
    r.directo(campo::ClaveMovimiento, retencion);
    r.poner(campo::DivisMovimiento, Value("1"));
    r.poner(campo::Afectacion, Value(lado));
    for (int p : {campo::Agrupacion, campo::Auxiliar, campo::DeudaMoneda, campo::DeudaLocal})
        r.poner(p, Value("0"));
    r.poner(campo::Moneda, treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS"));
    r.poner(campo::Cambio, Value("1"));
    r.poner(campo::BrutoMoneda, Value(c(col::BaseCalculada)));
    r.poner(campo::BrutoLocal, Value(c(col::BaseAplicada)));
    r.poner(campo::TipoDrr, Value(treasury::ObtenerTasaDetalle(retencion) != db::Currency{} ? "P" : "R"));
    r.poner(campo::PorcDrr, Value(c(col::Tasa)));
    r.poner(campo::ConceptoReten, Value(c(col::Concepto)));
    r.poner(campo::NetoMoneda, Value(c(col::RetCalculada)));
    r.poner(campo::NetoLocal, Value(c(col::RetAplicada)));
    r.directo(campo::Referencia, "");
    return retencion;
}

}  // namespace documents
