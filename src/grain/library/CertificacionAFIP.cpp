#include "grain/library/CertificacionAFIP.h"

#include "business/CuentasAlertas.h"
#include "data/Bloqueos.h"
#include "grain/records/CLS_InformeProceso.h"
#include "platform/net/Error.h"
#include "platform/net/Soap.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace grain {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kErroresAfip = "Errores AFIP:";
constexpr const char* kSinExito = "Ejecución Web Service cgAutorizar sin éxito\rIntente nuevamente";
// The logical lock of a point of emission's order numbers.
constexpr const char* kTablaNroOrden = "WSCG_NROORDEN";

bool esNumero(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string conCeros(std::int64_t n, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(n));
    return b;
}

// One line per error: its code, a blank and its text.
// AFIP's errors a line each, each cut as a box takes AFIP's texts, the first few of a long list and then
// how many more there were, so that a box stays readable whatever the answer held.
std::string lineasError(const std::vector<net::wslpg::Message>& errores) {
    std::vector<std::string> lineas;
    lineas.reserve(std::min(errores.size(), net::kMaxJoinedMessages));
    for (std::size_t i = 0; i < errores.size() && i < net::kMaxJoinedMessages; ++i)
        lineas.push_back(net::boxText(errores[i].codigo + " " + errores[i].descripcion));
    const std::string lista = net::joinedMessages(lineas, errores.size() - lineas.size(), "\r");
    return lista.empty() ? lista : lista + "\r";
}

// The copy files of an exchange under GLO_PathWSCG, named after the UEN being processed and `clave`.
void ArchivosCopia(data::Session& s, business::ComponenteWSAFIP& afip, const std::string& prefijo,
                   const std::string& clave) {
    const std::filesystem::path carpeta = os::localPath(s.GLO_PathWSCG);
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    const std::string base = prefijo + conCeros(s.GLO_UenProceso, 2) + "_" + clave;
    afip.ArchivoCopiaPedido = (carpeta / (base + "_enviado.xml")).string();
    afip.ArchivoCopiaRespuesta = (carpeta / (base + "_recibido.xml")).string();
}

// A number written as AFIP gives it back: without blanks, leading zeros or a fraction's trailing zeros
// ("30000.000" is the 30000 sent).
std::string normalizado(const std::string& t) {
    std::string v = os::Trim(t);
    const auto punto = v.find('.');
    std::string entero = v.substr(0, punto);
    std::string fraccion = punto == std::string::npos ? std::string() : v.substr(punto + 1);
    if (!esNumero(entero) || (punto != std::string::npos && !esNumero(fraccion))) return v;
    const auto primero = entero.find_first_not_of('0');
    entero = primero == std::string::npos ? "0" : entero.substr(primero);
    fraccion.erase(fraccion.find_last_not_of('0') + 1);
    return fraccion.empty() ? entero : entero + "." + fraccion;
}

// The logical lock of the order numbers of one point of emission, released when it goes.
class BloqueoNroOrden {
  public:
    BloqueoNroOrden(data::Session& s, const std::string& pto)
        : s_(s),
          pto_(pto),
          tomado_(data::IEBloquearReg(s, data::kBaseDeDatos, kTablaNroOrden, pto,
                                      "Autorización de Certificado AFIP")) {}
    ~BloqueoNroOrden() { Liberar(); }
    BloqueoNroOrden(const BloqueoNroOrden&) = delete;
    BloqueoNroOrden& operator=(const BloqueoNroOrden&) = delete;
    bool Tomado() const { return tomado_; }
    void Liberar() {
        if (tomado_) data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaNroOrden, pto_);
        tomado_ = false;
    }

  private:
    data::Session& s_;
    std::string pto_;
    bool tomado_;
};

void CargarCabecera(business::ComponenteWSAFIP& afip, const CabeceraWSCG& c, std::int32_t nroOrden) {
    afip.CargarCampoCG("LIMPIAR", "");
    afip.CargarCampoCG("cabecera.ptoEmision", c.ptoEmision);
    afip.CargarCampoCG("cabecera.nroOrden", std::to_string(nroOrden));
    afip.CargarCampoCG("cabecera.datosadicionales", c.datosAdicionales);
    afip.CargarCampoCG("cabecera.nroIngBrutoDepositario", c.nroIngBrutoDepositario);
    afip.CargarCampoCG("cabecera.titularGrano", c.titularGrano);
    afip.CargarCampoCG("cabecera.cuitDepositante", c.cuitDepositante);
    afip.CargarCampoCG("cabecera.cuitDepositanteNO", c.cuitDepositanteNO);
    afip.CargarCampoCG("cabecera.nroIngBrutoDepositante", c.nroIngBrutoDepositante);
    afip.CargarCampoCG("cabecera.nroIngBrutoDepositanteNO", c.nroIngBrutoDepositanteNO);
    afip.CargarCampoCG("cabecera.codGrano", c.codGrano);
    afip.CargarCampoCG("cabecera.campania", c.campania);
    afip.CargarCampoCG("cabecera.tipoCertificado", c.tipoCertificado);
    afip.CargarCampoCG("cabecera.cuitCorredor", c.cuitCorredor);
    afip.CargarCampoCG("cabecera.cuitCorredorNO", c.cuitCorredorNO);
}

// The quality block of a primary certificate, with its analysis lines.
bool CargarCalidad(business::ComponenteWSAFIP& afip, const PrimariaWSCG& p) {
    afip.CargarCampoCG("Primaria.calidad.AnalisisMuestra", p.AnalisisMuestra);
    afip.CargarCampoCG("Primaria.calidad.NroBoletin", p.NroBoletin);
    if (os::Trim(p.ValorGradoNO) == "f") afip.CargarCampoCG("Primaria.calidad.ValorGrado", p.ValorGrado);
    afip.CargarCampoCG("Primaria.calidad.ValorGradoNO", p.ValorGradoNO);
    afip.CargarCampoCG("Primaria.calidad.valorContProteico", p.ValorContProteico);
    afip.CargarCampoCG("Primaria.calidad.valorFactor", p.ValorFactor);
    afip.CargarCampoCG("Primaria.calidad.valorFactorNO", p.ValorFactorNO);
    afip.CargarCampoCG("Primaria.calidad.CodGrado", p.CodGrado);
    return CargarDetalleMuestraAnalisis(afip, p.DetalleMuestraAnalisis);
}

// "dd/mm/yyyy" as "yyyymmdd"; a text that is not such a date is handed on as it is, for the
// component to refuse.
std::string FechaAfip(const std::string& fecha) {
    const std::string f = os::Trim(fecha);
    if (f.size() == 10 && f[2] == '/' && f[5] == '/' && esNumero(f.substr(0, 2)) &&
        esNumero(f.substr(3, 2)) && esNumero(f.substr(6, 4)))
        return f.substr(6, 4) + f.substr(3, 2) + f.substr(0, 2);
    return f;
}

// How the certificate AFIP holds under an order number stands to the one sent.
enum class Coincidencia {
    Igual,   // it is the one sent
    Otro,    // another certificate: of another kind, point of emission, grain, campaign or depositor, or
             // made from another waybill or deposit certificate
    Dudoso,  // the answer lacks one of the header's, or only a pre-existing one's net weight differs
};

// The certificate AFIP holds under the order number against the one sent: kind, point of emission,
// grain, campaign, depositor; when the answer carries it, the first waybill of a primary one, the first
// deposit certificate of a withdrawal or transfer, the certificate a pre-existing one comes from; and a
// pre-existing one's net weight.
Coincidencia CompararCertificado(const business::ComponenteWSAFIP& b, const CabeceraWSCG& c,
                                 const PrimariaWSCG& primaria, const PreexistenteWSCG& pre,
                                 const RetiroTransferenciaWSCG& retiro) {
    const std::string tipo = os::Trim(c.tipoCertificado);
    std::vector<std::pair<const char*, std::string>> cabecera{{"cabecera.tipoCertificado", c.tipoCertificado},
                                                              {"cabecera.ptoEmision", c.ptoEmision},
                                                              {"cabecera.codGrano", c.codGrano},
                                                              {"cabecera.campania", c.campania}};
    if (os::Trim(c.cuitDepositanteNO) != "t")
        cabecera.emplace_back("cabecera.cuitDepositante", c.cuitDepositante);
    bool falta = false;
    for (const auto& [campo, enviado] : cabecera) {
        const std::string respondido = os::Trim(b.CampoRespuestaCG(campo));
        if (respondido.empty())
            falta = true;
        else if (normalizado(respondido) != normalizado(enviado))
            return Coincidencia::Otro;
    }
    std::vector<std::pair<const char*, std::string>> origen;
    if (tipo == "P" && !primaria.CTG.empty())
        origen.emplace_back("primaria.ctg.nroCTG", primaria.CTG[0].NroCtg);
    if ((tipo == "R" || tipo == "T") && !retiro.CertificadosDeposito.empty())
        origen.emplace_back("retiroTransferencia.certificadoDeposito.coeCertificadoDeposito",
                            retiro.CertificadosDeposito[0].COEC1116ART);
    if (tipo == "E")
        origen.emplace_back("preexistente.nroCertificadoDepositoPreexistente",
                            pre.nroCertificadoDepositoPreexistente);
    for (const auto& [campo, enviado] : origen) {
        const std::string respondido = os::Trim(b.CampoRespuestaCG(campo));
        if (!respondido.empty() && normalizado(respondido) != normalizado(enviado)) return Coincidencia::Otro;
    }
    if (falta) return Coincidencia::Dudoso;
    if (tipo == "E" && normalizado(b.CampoRespuestaCG("preexistente.pesoNeto")) != normalizado(pre.pesoNeto))
        return Coincidencia::Dudoso;
    return Coincidencia::Igual;
}

std::string MensajeExito(std::int32_t nroOrden, std::int32_t sucursal, const std::string& numero) {
    return "Se ha conseguido grabar exitosamente en AFIP. \rNro.Orden = " + std::to_string(nroOrden) +
           "\rCOE = " + conCeros(sucursal, 4) + " " + numero;
}

}  // namespace

void PartirCOE(const std::string& coe, std::int32_t& sucursal, std::int32_t& numero) {
    const std::string suc = coe.substr(0, std::min<std::size_t>(4, coe.size()));
    const std::string num = coe.size() > 4 ? coe.substr(4, 8) : std::string();
    sucursal = esNumero(suc) ? std::stoi(suc) : 0;
    numero = esNumero(num) ? static_cast<std::int32_t>(std::stol(num)) : 0;
}

std::string ArmarCOE(std::int32_t sucursal, std::int32_t numero) {
    return conCeros(sucursal, 4) + conCeros(numero, 8);
}

void InformarMensajeProceso(data::Session& s, const std::string& texto, int estilo, const std::string& titulo,
                            const std::string& detalle) {
    if (!s.GLO_ProcesoDesatendido) {
        s.host.msgBox(texto, estilo, titulo, detalle);
        return;
    }
    admin::EscribirMensajeDesatendido(s, detalle.empty() ? texto : texto + "\r" + detalle);
}

std::string ObtenerTitularGrano(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return business::TieneExplotacionesPropias(s, uen, cuenta) ? "P" : "T";
}

bool CargarSeccionPrimaria(business::ComponenteWSAFIP& afip, const PrimariaWSCG& p,
                           const std::string& titularGrano) {
    afip.CargarCampoCG("Primaria.NroActDepositario", p.NroActDepositario);
    afip.CargarCampoCG("Primaria.DescripcionTipoGrano", p.DescripcionTipoGrano);
    afip.CargarCampoCG("Primaria.MontoAlmacenaje", p.MontoAlmacenaje);
    afip.CargarCampoCG("Primaria.MontoAcarreo", p.MontoAcarreo);
    afip.CargarCampoCG("Primaria.MontoGastosGenerales", p.MontoGastosGenerales);
    afip.CargarCampoCG("Primaria.MontoZarandeo", p.MontoZarandeo);
    afip.CargarCampoCG("Primaria.PorcentajeSecadoDe", p.PorcentajeSecadoDe);
    afip.CargarCampoCG("Primaria.PorcentajeSecadoA", p.PorcentajeSecadoA);
    afip.CargarCampoCG("Primaria.MontoSecado", p.MontoSecado);
    afip.CargarCampoCG("Primaria.MontoPorCadaPuntoExceso", p.MontoPorCadaPuntoExceso);
    afip.CargarCampoCG("Primaria.MontoOtros", p.MontoOtros);
    afip.CargarCampoCG("Primaria.PesoNetomermaVolatil", p.PesoNetoMermaVolatil);
    if (os::Trim(titularGrano) == "T") {
        afip.CargarCampoCG("Primaria.ServiciosFormaDePago", p.ServiciosFormaDePago);
        afip.CargarCampoCG("Primaria.ServiciosOtros", p.ServiciosOtros);
    } else {
        afip.CargarCampoCG("Primaria.ServiciosOtrosNO", "t");
    }
    if (os::Trim(p.AnalisisMuestra) != "KG" && !CargarCalidad(afip, p)) return false;
    return CargarCTGPrimaria(afip, p.CTG);
}

bool CargarCTGPrimaria(business::ComponenteWSAFIP& afip, const std::vector<CLS_WSCG_CTG>& items) {
    afip.CargarCampoCG("Primaria.ctg.itemCantidad", std::to_string(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CLS_WSCG_CTG& c = items[i];
        const int n = static_cast<int>(i);
        afip.CargarCampoCG("Primaria.ctg.nroCTG", c.NroCtg, n);
        afip.CargarCampoCG("Primaria.ctg.NroCartaDePorte", c.NroCartaPorte, n);
        afip.CargarCampoCG("Primaria.ctg.pesoNetoConfirmadoDefinitivo", c.PesoNetoConfirmadoDefinitivo, n);
        afip.CargarCampoCG("Primaria.ctg.porcentajeSecadoHumedad", c.PorcentajeSecadoHumedad, n);
        afip.CargarCampoCG("Primaria.ctg.importeSecado", c.ImporteSecado, n);
        afip.CargarCampoCG("Primaria.ctg.pesoNetoMermaSecado", c.PesoNetoMermaSecado, n);
        afip.CargarCampoCG("Primaria.ctg.tarifaSecado", c.TARIFASECADO, n);
        afip.CargarCampoCG("Primaria.ctg.importeZarandeo", c.ImporteZarandeo, n);
        afip.CargarCampoCG("Primaria.ctg.pesoNetoMermaZarandeo", c.PesoNetoMermaZarandeo, n);
        afip.CargarCampoCG("Primaria.ctg.tarifaZarandeo", c.TARIFAZARANDEO, n);
    }
    return true;
}

bool CargarDetalleMuestraAnalisis(business::ComponenteWSAFIP& afip,
                                  const std::vector<CLS_WSCG_DetMtraAn>& items) {
    afip.CargarCampoCG("Primaria.calidad.detalleMuestraAnalisis.itemCantidad", std::to_string(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CLS_WSCG_DetMtraAn& d = items[i];
        const int n = static_cast<int>(i);
        afip.CargarCampoCG("Primaria.calidad.detalleMuestraAnalisis.descripcionRubro", d.DescripcionRubro, n);
        afip.CargarCampoCG("Primaria.calidad.detalleMuestraAnalisis.tiporubro", d.TipoRubro, n);
        afip.CargarCampoCG("Primaria.calidad.detalleMuestraAnalisis.porcentaje", d.Porcentaje, n);
        afip.CargarCampoCG("Primaria.calidad.detalleMuestraAnalisis.valor", d.valor, n);
    }
    return true;
}

bool CargarSeccionPreexistente(business::ComponenteWSAFIP& afip, const PreexistenteWSCG& p) {
    afip.CargarCampoCG("Preexistente.nroPlanta", p.nroPlanta);
    afip.CargarCampoCG("Preexistente.tipoCertificadoDepositoPreexistente",
                       p.tipoCertificadoDepositoPreexistente);
    afip.CargarCampoCG("Preexistente.nroCertificadoDepositoPreexistente",
                       p.nroCertificadoDepositoPreexistente);
    afip.CargarCampoCG("Preexistente.cacCertificadoDepositoPreexistente",
                       p.cacCertificadoDepositoPreexistente);
    afip.CargarCampoCG("Preexistente.fechaEmisionCertificadoDepositoPreexistente",
                       FechaAfip(p.fechaEmisionCertificadoDepositoPreexistente));
    afip.CargarCampoCG("Preexistente.pesoneto", p.pesoNeto);
    return true;
}

bool CargarSeccionRetiroTransferencia(business::ComponenteWSAFIP& afip, const RetiroTransferenciaWSCG& r) {
    afip.CargarCampoCG("RetiroTransferencia.nroActDepositario", r.nroActDepositario);
    if (os::Trim(r.cuitReceptorNO) == "f") {
        afip.CargarCampoCG("RetiroTransferencia.cuitReceptor", r.cuitReceptor);
        afip.CargarCampoCG("RetiroTransferencia.cuitReceptorNO", r.cuitReceptorNO);
    }
    afip.CargarCampoCG("RetiroTransferencia.nroCartaPorteAUtilizar", r.nroCartaPorteAUtilizar);
    afip.CargarCampoCG("RetiroTransferencia.nroCartaPorteAUtilizarNO", "f");
    return CargarCertificadosDeposito(afip, r.CertificadosDeposito);
}

bool CargarCertificadosDeposito(business::ComponenteWSAFIP& afip,
                                const std::vector<CLS_WSCG_C1116ART>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int n = static_cast<int>(i);
        afip.CargarCampoCG("RetiroTransferencia.certificadoDeposito.coeCertificadodeposito",
                           items[i].COEC1116ART, n);
        afip.CargarCampoCG("RetiroTransferencia.certificadoDeposito.pesoNeto", items[i].PesoNeto, n);
    }
    return true;
}

namespace {

// The point of emission as the request's row keeps it: AFIP's have up to 4 digits.
std::optional<std::int16_t> PuntoEmision(const std::string& pto) {
    if (!esNumero(pto) || pto.size() > 4) return std::nullopt;
    return static_cast<std::int16_t>(std::stoi(pto));
}

// The first value an answer echoes that is not the request's: "<field> = <answered>, se pidió <asked>"
// (the field by its path in the answer); "" when every one it carries is the request's. An answer
// carries what its operation's type gives: the authorisation's, its point of emission and order
// number; the query's, the header and the kind's section besides. What it leaves out is not looked at
// here (the query by order number asks for it).
// `certificado` false looks only at the point of emission and order number (a query's answer: the
// certificate under the number is CompararCertificado's to judge).
std::string EcoDistinto(const business::ComponenteWSAFIP& b, const CabeceraWSCG& c, std::int32_t nroOrden,
                        const PreexistenteWSCG& pre, const RetiroTransferenciaWSCG& retiro,
                        bool certificado) {
    const std::string tipo = os::Trim(c.tipoCertificado);
    const std::string orden = std::to_string(nroOrden);
    std::vector<std::pair<const char*, std::string>> eco{{"autorizacion.ptoEmision", c.ptoEmision},
                                                         {"autorizacion.nroOrden", orden},
                                                         {"cabecera.ptoEmision", c.ptoEmision},
                                                         {"cabecera.nroOrden", orden}};
    if (certificado) {
        eco.emplace_back("cabecera.tipoCertificado", c.tipoCertificado);
        eco.emplace_back("cabecera.codGrano", c.codGrano);
        eco.emplace_back("cabecera.campania", c.campania);
        if (os::Trim(c.cuitDepositanteNO) != "t")
            eco.emplace_back("cabecera.cuitDepositante", c.cuitDepositante);
    }
    if (certificado && tipo == "E") {
        eco.emplace_back("preexistente.nroPlanta", pre.nroPlanta);
        eco.emplace_back("preexistente.tipoCertificadoDepositoPreexistente",
                         pre.tipoCertificadoDepositoPreexistente);
        eco.emplace_back("preexistente.nroCertificadoDepositoPreexistente",
                         pre.nroCertificadoDepositoPreexistente);
    }
    if (certificado && (tipo == "R" || tipo == "T") && !retiro.CertificadosDeposito.empty())
        eco.emplace_back("retiroTransferencia.certificadoDeposito.coeCertificadoDeposito",
                         retiro.CertificadosDeposito[0].COEC1116ART);
    for (const auto& [campo, enviado] : eco) {
        const std::string respondido = os::Trim(b.CampoRespuestaCG(campo));
        if (respondido.empty() || normalizado(respondido) == normalizado(enviado)) continue;
        std::string ruta = campo;
        std::replace(ruta.begin(), ruta.end(), '.', '/');
        return ruta + " = " + net::quotedValue(respondido) + ", se pidió " +
               net::quotedValue(os::Trim(enviado));
    }
    return {};
}

// What AFIP did with a document's request kept without its COE.
enum class PedidoAnterior {
    NoAutorizado,  // AFIP does not hold it: it may be asked for anew
    Autorizado,    // AFIP holds it: its COE
    Dudoso,        // AFIP's answer does not tell: nothing may be asked
};

// The certificate of the request `anterior` (sent, or about to be, when the work ended) looked for at
// AFIP: the last order number of its point of emission, and the certificate under its number. AFIP
// numbers in order, so a last number below the request's says it never took it; a certificate under
// it that is another one says it went to someone else's request. A doubt is told by the caller once it
// has let go of the order numbers' lock: `porque` says what AFIP left unclear.
PedidoAnterior ConsultarPedidoAnterior(data::Session& s, business::ComponenteWSAFIP& b,
                                       const COEPendiente& anterior, const CabeceraWSCG& cabecera,
                                       const PrimariaWSCG& primaria, const PreexistenteWSCG& preexistente,
                                       const RetiroTransferenciaWSCG& retiro, std::string& coe,
                                       std::string& porque) {
    const std::string pto = std::to_string(anterior.PtoEmision);
    const std::string orden = std::to_string(anterior.NroOrden);
    const auto dudoso = [&](const std::string& texto) {
        porque = texto;
        return PedidoAnterior::Dudoso;
    };
    const std::int32_t ultimo = b.UltimoNroOrdenCG(pto);
    if (!b.ErroresCG().empty())
        return dudoso("cgConsultarUltimoNroOrden arrojó los siguientes errores:\r" +
                      lineasError(b.ErroresCG()));
    if (os::Trim(b.CampoRespuestaCG("nroOrden")).empty())
        return dudoso("cgConsultarUltimoNroOrden no devolvió el último número de orden autorizado");
    if (ultimo < anterior.NroOrden) return PedidoAnterior::NoAutorizado;

    ArchivosCopia(s, b, "WSCG_Verificar_Grabacion_", orden);
    b.ConsultarXNroOrdenCG(pto, orden);
    b.ArchivoCopiaPedido.clear();  // the exchanges that follow on b are not this query's
    b.ArchivoCopiaRespuesta.clear();
    const std::string problema =
        b.ErroresCG().empty() ? std::string(os::Trim(b.TextoError())) : lineasError(b.ErroresCG());
    if (!problema.empty()) return dudoso("cgConsultarXNroOrden arrojó los siguientes errores:\r" + problema);
    CabeceraWSCG enviada = cabecera;
    enviada.ptoEmision = pto;
    switch (CompararCertificado(b, enviada, primaria, preexistente, retiro)) {
        case Coincidencia::Otro:
            return PedidoAnterior::NoAutorizado;
        case Coincidencia::Dudoso:
            return dudoso(
                "el certificado que AFIP tiene bajo ese número no trae o no tiene los mismos "
                "datos del que se está procesando");
        case Coincidencia::Igual:
            break;
    }
    coe = b.CampoRespuestaCG("autorizacion.coe");
    std::int32_t sucursal = 0, numero = 0;
    PartirCOE(coe, sucursal, numero);
    if (sucursal == 0 && numero == 0)
        return dudoso(
            "AFIP tiene el certificado bajo ese número, pero cgConsultarXNroOrden no devolvió su COE");
    return PedidoAnterior::Autorizado;
}

}  // namespace

bool AutorizarCertificadoAFIP(data::Session& s, const COEPendiente& documento, const CabeceraWSCG& cabecera,
                              const PrimariaWSCG& primaria, const PreexistenteWSCG& preexistente,
                              const RetiroTransferenciaWSCG& retiro, std::int32_t& nroOrden,
                              std::int32_t& sucursalCoe, std::int32_t& numeroCoe, std::string& coe,
                              const std::function<std::string()>& yaCertificado) {
    const auto informar = [&](const std::string& texto, int estilo, const char* titulo,
                              const std::string& detalle = {}) {
        InformarMensajeProceso(s, texto, estilo, titulo, detalle);
    };
    try {
        const std::string pto = os::Trim(cabecera.ptoEmision);
        const auto ptoEmision = PuntoEmision(pto);
        if (!ptoEmision) {
            informar("El punto de emisión (cabecera.ptoEmision) \"" + net::quotedValue(pto) +
                         "\" no es un número de hasta 4 cifras\rNO se solicitó la ejecución del Web Service "
                         "cgAutorizar",
                     ui::msg::Critical, kAtencion);
            return false;
        }
        // A COE AFIP gave for this document to a try whose save did not store it.
        const auto guardado = [&](const COEPendiente& p) {
            nroOrden = p.NroOrden;
            coe = p.COE;
            PartirCOE(coe, sucursalCoe, numeroCoe);
            return true;
        };
        if (const auto kept = LeerCOEPendiente(s, documento); kept && !kept->COE.empty())
            return guardado(*kept);

        business::ComponenteWSAFIP a(business::ConfiguracionWSAFIPVigente());
        business::ComponenteWSAFIP b(business::ConfiguracionWSAFIPVigente());
        if (!business::ObtenerTicketAccesoAFIP(s, "CG", a, 1) ||
            !business::ObtenerTicketAccesoAFIP(s, "CG", b, 1))
            return false;
        BloqueoNroOrden bloqueo(s, pto);
        if (!bloqueo.Tomado()) return false;  // the lock's box has been shown
        // Read again under the lock: another station's try of this document asks while it holds it.
        const std::optional<COEPendiente> anterior = LeerCOEPendiente(s, documento);
        if (anterior && !anterior->COE.empty()) return guardado(*anterior);

        COEPendiente pedido = documento;
        pedido.PtoEmision = *ptoEmision;
        // The COE goes beside its request before it is shown: a box left open is no window for losing
        // it. A failure to keep it has shown its box; the request kept lets a later try find it at AFIP.
        const auto obtenido = [&](const std::string& numeroMostrado) {
            pedido.NroOrden = nroOrden;
            pedido.COE = coe;
            GuardarCOEPendiente(s, pedido);
            informar(MensajeExito(nroOrden, sucursalCoe, numeroMostrado), ui::msg::Information, kAtencion);
            return true;
        };
        if (anterior) {
            std::string hallado, porque;
            switch (ConsultarPedidoAnterior(s, b, *anterior, cabecera, primaria, preexistente, retiro,
                                            hallado, porque)) {
                case PedidoAnterior::Dudoso:
                    bloqueo.Liberar();
                    informar("Este certificado ya se pidió a AFIP con el Nro.Orden = " +
                                 std::to_string(anterior->NroOrden) +
                                 " y no se puede saber si AFIP lo autorizó: " + porque +
                                 "\rNO se solicitó otra vez la ejecución del Web Service cgAutorizar, para "
                                 "que AFIP no otorgue dos COE al mismo certificado. Intente nuevamente.",
                             ui::msg::Critical, kErroresAfip, b.DetalleErrorCG());
                    return false;
                case PedidoAnterior::Autorizado:
                    bloqueo.Liberar();
                    pedido.PtoEmision = anterior->PtoEmision;
                    nroOrden = anterior->NroOrden;
                    coe = hallado;
                    PartirCOE(coe, sucursalCoe, numeroCoe);
                    return obtenido(std::to_string(numeroCoe));
                case PedidoAnterior::NoAutorizado:
                    break;
            }
        }

        // Nothing of this document is kept: what stands for it is read under the lock, after the kept
        // request, so that a save that stored its certificate (and deleted the request) is seen.
        if (yaCertificado) {
            if (const std::string esta = yaCertificado(); !esta.empty()) {
                bloqueo.Liberar();
                informar(esta, ui::msg::Critical, kAtencion);  // as the caller's own stops are told
                return false;
            }
        }

        nroOrden = a.UltimoNroOrdenCG(pto);
        if (!a.ErroresCG().empty()) {
            informar(
                "Error al OBTENER último número de orden autorizado " + a.TextoError() + a.MensajeErrorCG(),
                ui::msg::Exclamation, kAtencion, a.DetalleErrorCG());
            return false;
        }
        nroOrden += 1;
        CargarCabecera(a, cabecera, nroOrden);
        const std::string tipo = os::Trim(cabecera.tipoCertificado);
        bool cargada = true;
        if (tipo == "P")
            cargada = CargarSeccionPrimaria(a, primaria, cabecera.titularGrano);
        else if (tipo == "E")
            cargada = CargarSeccionPreexistente(a, preexistente);
        else if (tipo == "R" || tipo == "T")
            cargada = CargarSeccionRetiroTransferencia(a, retiro);
        if (!cargada) return false;
        ArchivosCopia(s, a, "WSCG_", std::to_string(nroOrden));
        if (!a.TextoError().empty()) {
            informar("Error al cargar la propiedad: \r" + a.TextoError() +
                         "\rNO se solicitó la ejecución del Web Service cgAutorizar",
                     ui::msg::Critical, kAtencion);
            return false;
        }
        // The request, on disk before it goes: whatever ends the work from here on leaves a later try
        // asking AFIP about this number before it asks for the certificate again.
        pedido.NroOrden = nroOrden;
        pedido.COE.clear();
        if (!GuardarCOEPendiente(s, pedido)) {
            informar(
                "No se pudo guardar el pedido del certificado antes de enviarlo a AFIP\rNO se solicitó la "
                "ejecución del Web Service cgAutorizar",
                ui::msg::Critical, kAtencion);
            return false;
        }

        sucursalCoe = 0;
        numeroCoe = 0;
        const bool respondio = a.AutorizarCG();
        bloqueo.Liberar();  // AFIP holds the number now, or nobody does
        // AFIP's refusal (its fault's text), or why its answer was not taken, says what to report or
        // mend before trying again.
        const auto sinExito = [&] {
            const std::string motivo(os::Trim(a.MensajeErrorCG()));
            informar(motivo.empty() ? std::string(kSinExito) : std::string(kSinExito) + "\r" + motivo,
                     ui::msg::Exclamation, kAtencion, a.DetalleErrorCG());
            return false;
        };
        if (!respondio && !a.RespuestaPerdidaCG()) return sinExito();
        // An answer that is not this request's keeps nothing of it: the request stays kept without a COE
        // and the next try asks AFIP what it holds under the number sent.
        const auto ajena = [&](const char* servicio, const std::string& distinto) {
            informar(
                std::string("La respuesta de AFIP a ") + servicio + " no corresponde al pedido: " + distinto +
                    ".\rNO se tomó su COE. El pedido queda guardado: el próximo intento preguntará a AFIP "
                    "qué certificado tiene bajo el Nro.Orden " +
                    std::to_string(nroOrden) + " antes de pedir otro.",
                ui::msg::Critical, kErroresAfip);
            return false;
        };
        if (respondio) {
            if (const std::string distinto = EcoDistinto(a, cabecera, nroOrden, preexistente, retiro, true);
                !distinto.empty())
                return ajena("cgAutorizar", distinto);
            coe = a.CoeCG();
            PartirCOE(coe, sucursalCoe, numeroCoe);
            std::string lista = lineasError(a.ErroresCG());
            if (sucursalCoe == 0 && numeroCoe == 0) lista += "AFIP no devolvió COE..!!!!\r";
            if (!lista.empty())
                informar("Ejecución Web Service cgAutorizar exitosa, pero con los siguientes errores:\r" +
                             lista + "\r\rSe intentará salvar la situación...",
                         ui::msg::Information, kErroresAfip);
        }
        const bool conCoe = sucursalCoe != 0 || numeroCoe != 0;
        // An answer that did not arrive or was refused ends as not run unless AFIP is found holding the
        // certificate.
        const auto fallar = [&](const std::string& texto, int estilo, const char* titulo,
                                const std::string& detalle = {}) {
            if (!respondio) return sinExito();
            informar(texto, estilo, titulo, detalle);
            return false;
        };

        const std::int32_t ultimo = b.UltimoNroOrdenCG(pto);
        if (!b.ErroresCG().empty())
            return fallar("Error al VERIFICAR el último número de orden autorizado " + b.TextoError() + " " +
                              b.MensajeErrorCG(),
                          ui::msg::Critical, kErroresAfip, b.DetalleErrorCG());
        if (ultimo < nroOrden)
            return fallar(
                "No es posible salvar la situación ya que NO se grabó en AFIP. Se exedió el tiempo de "
                "espera de la operación.",
                ui::msg::Critical, kAtencion);

        // The certificate under the number used: ours (its COE recovered, or the one returned confirmed
        // as the one AFIP holds for it), or another station's. AFIP's last number equal to the one sent
        // tells only that some certificate took it, not that the COE answered is that certificate's.
        ArchivosCopia(s, b, "WSCG_Verificar_Grabacion_", std::to_string(nroOrden));
        b.ConsultarXNroOrdenCG(pto, std::to_string(nroOrden));
        const std::string problema =
            b.ErroresCG().empty() ? std::string(os::Trim(b.TextoError())) : lineasError(b.ErroresCG());
        if (!problema.empty())
            return fallar(
                "Ejecución Web Service cgAutorizar generó satisfactoriamente pero no devolvió el COE. Se "
                "intentó obtenerlo a partir del Web Service cgConsultaXNroOrden pero arrojó los siguientes "
                "errores: \r" +
                    problema,
                ui::msg::Critical, kErroresAfip, b.DetalleErrorCG());
        const std::string coeConsultado = b.CampoRespuestaCG("autorizacion.coe");
        if (const std::string distinto = EcoDistinto(b, cabecera, nroOrden, preexistente, retiro, false);
            !distinto.empty())
            return respondio ? ajena("cgConsultarXNroOrden", distinto) : sinExito();
        const bool igual =
            CompararCertificado(b, cabecera, primaria, preexistente, retiro) == Coincidencia::Igual;
        if (igual && conCoe && normalizado(coeConsultado) != normalizado(coe))
            return ajena("cgAutorizar", "autorizacion/coe = " + net::quotedValue(coe) + ", AFIP tiene " +
                                            net::quotedValue(os::Trim(coeConsultado)) +
                                            " bajo el Nro.Orden " + std::to_string(nroOrden));
        if (!igual)
            return fallar(
                "Ejecución Web Service cgAutorizar generó satisfactoriamente pero no devolvió el COE. Se "
                "intentó obtenerlo a partir del Web Service cgConsultaXNroOrden pero los datos recibidos NO "
                "corresponden al certificado que se está procesando.\rEs probable que otro usuario está "
                "generando Certificados en este presico momento y haya usado el NroOrden que inicialmente "
                "fue destinado a este Certificado.",
                ui::msg::Critical, kErroresAfip);
        coe = coeConsultado;
        PartirCOE(coe, sucursalCoe, numeroCoe);
        if (sucursalCoe != 0 || numeroCoe != 0)
            return obtenido(conCoe ? conCeros(numeroCoe, 8) : std::to_string(numeroCoe));
        return fallar(
            "Ejecución Web Service cgAutorizar generó satisfactoriamente pero no devolvió COE. Se intentó "
            "obtenerlo a partir del Web Service cgConsultaXNroOrden el cual se ejecutó satisfactoriamente, "
            "pero igualmente no devolvió COE.",
            ui::msg::Critical, kAtencion);
    } catch (const std::exception& e) {
        informar(std::string("Error: (0) - ") + e.what(), ui::msg::Critical, kAtencion, net::detailOf(e));
        return false;
    }
}

bool SolicitarAnulacionCertificadoAFIP(data::Session& s, const std::string& coe) {
    business::ComponenteWSAFIP a(business::ConfiguracionWSAFIPVigente());
    if (!business::ObtenerTicketAccesoAFIP(s, "CG", a, 1)) return false;
    ArchivosCopia(s, a, "WSCG_", coe);
    const std::string estado = a.SolicitarAnulacionCG(coe);
    const std::string codigo = os::Trim(a.CodigoErrorCG());
    if (a.ErroresCG().empty() || codigo == net::wslpg::kAnulacionYaSolicitada) return true;
    s.host.msgBox("Ejecución Web Service cgSolicitarAnulacion exitosa paro con los siguientes errores:\r" +
                      lineasError(a.ErroresCG()) +
                      "\rpor lo que NO SE PUDO ELIMINAR el comprobante de AFIP con COE: " + coe +
                      "\rAvise a su responsable para que lo elimine manualmente.",
                  ui::msg::Critical, "Error AFIP - (Estado = " + estado + ")", a.DetalleErrorCG());
    return false;
}

bool InformarCalidadCertificadoAFIP(data::Session& s, const PrimariaWSCG& primaria, const std::string& coe) {
    business::ComponenteWSAFIP a(business::ConfiguracionWSAFIPVigente());
    if (!business::ObtenerTicketAccesoAFIP(s, "CG", a, 1)) return false;
    a.CargarCampoCG("LIMPIAR", "");
    if (!CargarCalidad(a, primaria)) return false;
    ArchivosCopia(s, a, "WSCG_IC_", coe);
    a.InformarCalidadCG(coe);
    // A quality that could not be loaded was not sent: it is an error as AFIP's are.
    const std::string errores =
        a.TextoError().empty() ? lineasError(a.ErroresCG()) : std::string(a.TextoError()) + "\r";
    if (errores.empty()) return true;
    s.host.msgBox(
        "Ejecución Web Service cgInformarCalidad exitosa paro con los siguientes errores:\r" + errores,
        ui::msg::Critical, "Error AFIP:", a.DetalleErrorCG());
    return false;
}

bool ProcesarCertificadoAFIP(data::Session& s, const std::string& operacion, const COEPendiente& documento,
                             const CabeceraWSCG& cabecera, const PrimariaWSCG& primaria,
                             const PreexistenteWSCG& preexistente, const RetiroTransferenciaWSCG& retiro,
                             std::int32_t& nroOrden, std::int32_t& sucursalCoe, std::int32_t& numeroCoe,
                             std::string& coe, const std::function<std::string()>& yaCertificado) {
    try {
        if (operacion == "AD")
            return AutorizarCertificadoAFIP(s, documento, cabecera, primaria, preexistente, retiro, nroOrden,
                                            sucursalCoe, numeroCoe, coe, yaCertificado);
        if (operacion == "SA") return SolicitarAnulacionCertificadoAFIP(s, ArmarCOE(sucursalCoe, numeroCoe));
        if (operacion == "IC")
            return InformarCalidadCertificadoAFIP(s, primaria, ArmarCOE(sucursalCoe, numeroCoe));
        return true;  // "BG", "BC", "CU" and any other code: nothing to send
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace grain
