#pragma once
// The grain certifications at AFIP (WSLPG): a certificate handed over as four request records is
// authorised ("AD", with the recovery of a COE the answer did not bring), its cancellation requested
// ("SA") or its quality reported ("IC"), each exchange copied under GLO_PathWSCG.
//
//   grain::COEPendiente documento{"CD", "C1116", "A", 1, 77, 0, 0, ""};  // the certificate it is for
//   grain::CabeceraWSCG cab;  ...  cab.tipoCertificado = "E";
//   grain::PreexistenteWSCG pre;  ...
//   std::int32_t orden = 0, sucursal = 0, numero = 0;
//   std::string coe;
//   if (grain::ProcesarCertificadoAFIP(s, "AD", documento, cab, {}, pre, {}, orden, sucursal, numero, coe))
//       ... the certificate's save, which deletes the document's WSCGCOEPENDIENTES row ...
//
// The authorisation's messages go through InformarMensajeProceso (process-report lines while
// GLO_ProcesoDesatendido); the cancellation's and the quality report's are always boxes. The order
// number is taken under a logical lock of its point of emission, so that two stations never send one
// number; a COE the authorisation returned is confirmed by the query by order number before it is
// taken (AFIP's last number equal to the one sent says only that someone's certificate took it), and an
// answer that did not arrive is looked for the same way.
//
// AFIP is never asked twice for one document's certificate: before cgAutorizar goes, the document's
// request (point of emission and order number) is committed in WSCGCOEPENDIENTES (COEPendiente.h), and
// the COE once obtained beside it. A later authorisation of the document hands back a COE kept there
// without asking AFIP; a request kept without its COE is asked about first (the last order number, and
// the certificate under the request's number): the COE of the certificate AFIP holds for it is taken,
// and only when AFIP does not hold it is the certificate asked for anew. When AFIP's answer to that
// question does not tell, nothing is asked and a box says so.
#include "business/TicketAccesoAFIP.h"
#include "data/Session.h"
#include "grain/library/COEPendiente.h"
#include "grain/records/CLS_WSCG_C1116ART.h"
#include "grain/records/CLS_WSCG_CTG.h"
#include "grain/records/CLS_WSCG_DetMtraAn.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grain {

// The header. The "NO" flags are "t" (the field before them is not informed) or "f".
struct CabeceraWSCG {
    std::string ptoEmision;
    std::string nroOrden;  // the caller's; the request carries the number taken from AFIP
    std::string datosAdicionales;
    std::string nroIngBrutoDepositario;
    std::string titularGrano;  // "P" the depositor's own grain, "T" a third party's
    std::string cuitDepositante;
    std::string cuitDepositanteNO;
    std::string nroIngBrutoDepositante;
    std::string nroIngBrutoDepositanteNO;
    std::string codGrano;
    std::string campania;
    std::string tipoCertificado;  // "P" primary, "E" pre-existing, "R" withdrawal, "T" transfer
    std::string cuitCorredor;
    std::string cuitCorredorNO;
};

// The primary certificate's section.
struct PrimariaWSCG {
    std::string NroActDepositario, DescripcionTipoGrano, MontoAlmacenaje, MontoAcarreo, MontoGastosGenerales,
        MontoZarandeo, PorcentajeSecadoDe, PorcentajeSecadoA, MontoSecado, MontoPorCadaPuntoExceso,
        MontoOtros, PesoNetoMermaVolatil, ServiciosFormaDePago, ServiciosOtros;
    std::string Observaciones;  // not sent
    // The quality block; an analysis sample "KG" leaves it out of the authorisation.
    std::string AnalisisMuestra, NroBoletin, ValorGrado, ValorGradoNO, ValorContProteico, ValorFactor,
        ValorFactorNO, CodGrado;
    std::vector<CLS_WSCG_CTG> CTG;
    std::vector<CLS_WSCG_DetMtraAn> DetalleMuestraAnalisis;
};

// The pre-existing deposit certificate's section.
struct PreexistenteWSCG {
    std::string nroPlanta;
    std::string Marca;  // not sent
    std::string tipoCertificadoDepositoPreexistente;
    std::string nroCertificadoDepositoPreexistente;
    std::string cacCertificadoDepositoPreexistente;
    std::string fechaEmisionCertificadoDepositoPreexistente;  // "dd/mm/yyyy"
    std::string pesoNeto;
};

// The withdrawal or transfer section.
struct RetiroTransferenciaWSCG {
    std::string nroActDepositario;
    std::string cuitReceptor;
    std::string cuitReceptorNO;
    std::string nroCartaPorteAUtilizar;
    std::vector<CLS_WSCG_C1116ART> CertificadosDeposito;
};

// "AD" authorises the certificate of `documento` (its key; see AutorizarCertificadoAFIP), "SA" requests
// the cancellation and "IC" reports the quality of the COE built from the two parts; "BG", "BC", "CU"
// and any other code send nothing and give true. An unexpected error gives false without a message.
bool ProcesarCertificadoAFIP(data::Session& s, const std::string& operacion, const COEPendiente& documento,
                             const CabeceraWSCG& cabecera, const PrimariaWSCG& primaria,
                             const PreexistenteWSCG& preexistente, const RetiroTransferenciaWSCG& retiro,
                             std::int32_t& nroOrden, std::int32_t& sucursalCoe, std::int32_t& numeroCoe,
                             std::string& coe, const std::function<std::string()>& yaCertificado = {});

// True when a COE was obtained for the document of `documento`'s key (shown when AFIP gave it now; one
// kept from an earlier try is handed back without a box); the order number used, the COE's parts and
// its text. The document's WSCGCOEPENDIENTES row is left for the certificate's save to delete.
//
// `yaCertificado`, the caller's: what already stands for the document (its certificate stored by a
// save that has deleted the document's kept request), "" when nothing does. It is asked under the order
// numbers' lock, after the kept request is read again and before a new certificate is asked for: a
// text ends the authorisation there, told in a box, with nothing asked of AFIP. Another station's save
// that stored the document's certificate meanwhile is thus seen before AFIP is asked for a second one.
//
// An answer is held to its request before anything of it is kept: the values the authorisation's
// answer echoes (its point of emission and order number; the header's kind, grain, campaign and
// depositor and the section's identifiers when it carries them) are the request's, and its COE is the
// one AFIP's query by that order number gives for the certificate sent. An answer that is not this
// request's is refused naming the field, the value answered and the value asked; the request stays
// kept without a COE, so that the next try asks AFIP what it holds under the number sent.
bool AutorizarCertificadoAFIP(data::Session& s, const COEPendiente& documento, const CabeceraWSCG& cabecera,
                              const PrimariaWSCG& primaria, const PreexistenteWSCG& preexistente,
                              const RetiroTransferenciaWSCG& retiro, std::int32_t& nroOrden,
                              std::int32_t& sucursalCoe, std::int32_t& numeroCoe, std::string& coe,
                              const std::function<std::string()>& yaCertificado = {});
// True when AFIP took the request (AFIP's 3501, already requested, counts as taken).
bool SolicitarAnulacionCertificadoAFIP(data::Session& s, const std::string& coe);
// True when AFIP answered the quality report without errors.
bool InformarCalidadCertificadoAFIP(data::Session& s, const PrimariaWSCG& primaria, const std::string& coe);

// The section loaders: each sets its fields on the component's request.
bool CargarSeccionPrimaria(business::ComponenteWSAFIP& afip, const PrimariaWSCG& primaria,
                           const std::string& titularGrano);
bool CargarCTGPrimaria(business::ComponenteWSAFIP& afip, const std::vector<CLS_WSCG_CTG>& items);
bool CargarDetalleMuestraAnalisis(business::ComponenteWSAFIP& afip,
                                  const std::vector<CLS_WSCG_DetMtraAn>& items);
bool CargarSeccionPreexistente(business::ComponenteWSAFIP& afip, const PreexistenteWSCG& preexistente);
bool CargarSeccionRetiroTransferencia(business::ComponenteWSAFIP& afip,
                                      const RetiroTransferenciaWSCG& retiro);
bool CargarCertificadosDeposito(business::ComponenteWSAFIP& afip,
                                const std::vector<CLS_WSCG_C1116ART>& items);

// "P" when the account has own farms, otherwise "T".
std::string ObtenerTitularGrano(data::Session& s, std::int16_t uen, std::int32_t cuenta);

// A box with the text, style and title, and the library's words of an exchange that did not reach AFIP
// as its detail; while GLO_ProcesoDesatendido a process-report line instead (the detail after the text).
void InformarMensajeProceso(data::Session& s, const std::string& texto, int estilo, const std::string& titulo,
                            const std::string& detalle = {});

// A COE's branch part (its first 4 characters) and number part (characters 5 to 12), 0 when not
// numeric; and the COE built back from them.
void PartirCOE(const std::string& coe, std::int32_t& sucursal, std::int32_t& numero);
std::string ArmarCOE(std::int32_t sucursal, std::int32_t numero);

}  // namespace grain
