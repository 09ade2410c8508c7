/*
 * Keeps the fixed descriptors of the origins a distribution can have, numbered 1 to 4, and finds
 * them by name or by number. Each descriptor is a function-local static, so it is built on first
 * use and every caller shares the same object without owning it. GrabacionDistribucionEP is
 * constructed from a session, one of these descriptors and the document concerned.
 */
#include "vouchers/received/distribution/GrabacionDistribucionEP.h"

namespace vouchers {

namespace {
// Formulario, entity and delete procedure are three neighbouring strings, as debe, haber and carga
// are three neighbouring lists. Swapping two of them still compiles, so check the order when
// adding an origin.
OrigenDistribucionEP origen(std::int16_t n, std::string formulario, std::string entidad, std::string baja,
                            std::size_t ancho, bool externo, std::vector<std::string> debe,
                            std::vector<std::string> haber, std::vector<std::string> carga) {
    OrigenDistribucionEP o;
    o.parOrigenMovimiento = n;
    o.Formulario = std::move(formulario);
    o.EntidadAuditoria = std::move(entidad);
    o.ProcedimientoBaja = std::move(baja);
    o.AnchoTipoClave = ancho;
    o.NumeroExternoAsiento = externo;
    o.CodigosDebe = std::move(debe);
    o.CodigosHaber = std::move(haber);
    o.CodigosCarga = std::move(carga);
    return o;
}
}  // namespace

// The load codes here are only part of the posting codes: EGEP and INEP are listed, DEP and CEP
// are not. In origins 2 and 3 the load list holds every debit and credit code.
const OrigenDistribucionEP& OrigenComprobanteRecibido() {
    static const OrigenDistribucionEP o =
        origen(1, "MFRMFacturaVarios", "Comprobante de Terceros EP", "Baja_ComprobantesTercerosEP", 2, true,
               {"EGEP", "DEP"}, {"INEP", "CEP"}, {"EGEP", "INEP"});
    return o;
}

// Shares the delete procedure and the key width of 2 with origin 1; the form, the audit entity and
// the codes tell them apart.
const OrigenDistribucionEP& OrigenCanje() {
    static const OrigenDistribucionEP o =
        origen(2, "MFRMCanje", "Comprobante de Canje EP", "Baja_ComprobantesTercerosEP", 2, true, {"DCA"},
               {"CCA"}, {"DCA", "CCA"});
    return o;
}

// The one origin with a key type width of 3 and without an external entry number; the other three
// use 2 and true.
const OrigenDistribucionEP& OrigenAsientoManual() {
    static const OrigenDistribucionEP o =
        origen(3, "MFRMNovedadesasientos", "Comprobante de Asiento Manual Contable EP",
               "Baja_ComprobantesAsientosEP", 3, false, {"DAS"}, {"CAS"}, {"DAS", "CAS"});
    return o;
}

// Returns null for a number outside 1 to 4, so test the result before using it. Origin 4 has no
// accessor of its own and is reached only through here; it has one debit and one credit code, and
// an empty load list.
const OrigenDistribucionEP* OrigenDistribucion(std::int16_t parOrigenMovimiento) {
    static const OrigenDistribucionEP sinDocumento = origen(4, "", "", "", 2, true, {"DFL"}, {"CFL"}, {});
    switch (parOrigenMovimiento) {
        case 1:
            return &OrigenComprobanteRecibido();
        case 2:
            return &OrigenCanje();
        case 3:
            return &OrigenAsientoManual();
        case 4:
            return &sinDocumento;
        default:
            return nullptr;
    }
}

GrabacionDistribucionEP::GrabacionDistribucionEP(data::Session& s, const OrigenDistribucionEP& origen,
                                                 DocumentoDistribucionEP documento)
    : s_(s), origen_(origen), documento_(std::move(documento)) {}

void GrabacionDistribucionEP::GrabarDistribucion(const std::vector<data::DistribucionEP>&) {}
void GrabacionDistribucionEP::BorrarEP() {}
void GrabacionDistribucionEP::GrabarDistExpPropia(const data::DistribucionEP&) {}
void GrabacionDistribucionEP::GrabarCabezaDistExpPropia(const data::DistribucionEP&) {}
void GrabacionDistribucionEP::GrabarDetalleDistExpPropia(const data::DistribucionEP&) {}
void GrabacionDistribucionEP::GrabarAsientoDistExpPropia(const data::DistribucionEP&) {}
void GrabacionDistribucionEP::Llenar_Linea_AsientoEP(int& cantidad, const data::DistribucionEP&,
                                                     const std::string&) {
    cantidad = 0;
}
void GrabacionDistribucionEP::AuditoriaEP(const std::string&, const data::DistribucionEP&) {}
void GrabacionDistribucionEP::AuditoriaEPBaja() {}
void GrabacionDistribucionEP::FechaPeriodoAsientoEP(const db::DateTime& fecha, const std::string&,
                                                    db::DateTime& fechaAsiento, std::string& periodo) {
    fechaAsiento = fecha;
    periodo.clear();
}

}  // namespace vouchers
