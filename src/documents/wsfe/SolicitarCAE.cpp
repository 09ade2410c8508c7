#include "documents/wsfe/SolicitarCAE.h"

#include "documents/wsfe/CAEPendiente.h"
#include "platform/net/Error.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace documents {

namespace {

constexpr const char* kServicio = "F1";
constexpr const char* kTituloErrorAFIP = "Error AFIP:";
constexpr const char* kTituloErrores = "Errores AFIP ";
constexpr const char* kTituloRecuperacion = "Errores AFIP";
constexpr const char* kCR = "\r";
constexpr const char* kCrLf = "\r\n";
// AFIP: "the number or date is not the next to authorise"; the voucher may be AFIP's already.
constexpr int kNoEsElProximo = 10016;

std::string ceros(long long n, int ancho) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", ancho, n);
    return buf;
}

bool entre(int valor, std::initializer_list<int> lista) {
    for (int v : lista)
        if (v == valor) return true;
    return false;
}

long long centavos(double importe) {
    return std::llround(importe * 100);
}

// The number its leading digits form, as the original's Val reads a version text.
int valor(const std::string& texto) {
    int n = 0;
    for (char ch : os::Trim(texto)) {
        if (ch < '0' || ch > '9') break;
        n = n * 10 + (ch - '0');
    }
    return n;
}

// Digits only; "" is 0. Anything else cannot be sent as a number.
long long numeroDocumento(const std::string& texto) {
    std::string t = os::Trim(texto);
    if (t.empty()) return 0;
    if (t.size() > 18 || t.find_first_not_of("0123456789") != std::string::npos)
        throw db::ConversionError("El número de documento \"" + texto + "\" no es un número");
    return std::stoll(t);
}

std::string aaaammdd(const db::DateTime& fecha, const char* que) {
    if (!fecha.valid())
        throw db::ConversionError(std::string("La ") + que + " del comprobante no es una fecha");
    return fecha.yyyymmdd();
}

// An associated voucher's date, kept as day/month/year text, as AFIP takes it.
std::string fechaAsociada(const std::string& texto) {
    if (os::Trim(texto).empty()) return {};
    auto fecha = db::DateTime::parse(os::Trim(texto));
    if (!fecha)
        throw db::ConversionError("La fecha del comprobante asociado \"" + texto + "\" no es una fecha");
    return fecha->yyyymmdd();
}

// AFIP's "yyyymmdd": characters 7-8 the day, 5-6 the month, 1-4 the year.
db::DateTime FechaDeAFIP(const std::string& texto) {
    std::string t = os::Trim(texto);
    if (t.size() != 8 || t.find_first_not_of("0123456789") != std::string::npos)
        throw db::ConversionError("AFIP devolvió la fecha \"" + texto + "\"");
    db::DateTime d =
        db::DateTime::date(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2)));
    if (!d.valid()) throw db::ConversionError("AFIP devolvió la fecha \"" + texto + "\"");
    return d;
}

// The rate as AFIP reads it (six decimals).
long long millonesimos(double cotizacion) {
    return std::llround(cotizacion * 1e6);
}

// What the request sends of the receiver, date, amounts and currency: what AFIP's voucher and a
// kept request are compared with.
struct Enviado {
    int docTipo = 0;
    long long docNro = 0;
    std::string cbteFch;
    long long total = 0;  // cents, as the five below
    long long totConc = 0, neto = 0, opEx = 0, trib = 0, iva = 0;
    bool conImportes = true;  // a request kept before the amounts besides the total were
    std::string monId;
    double monCotiz = 1;

    static Enviado De(const CAEPendiente& g) {
        return {g.DocTipo,
                numeroDocumento(g.DocNro),
                g.CbteFch,
                centavos(g.ImpTotal),
                centavos(g.ImpTotConc),
                centavos(g.ImpNeto),
                centavos(g.ImpOpEx),
                centavos(g.ImpTrib),
                centavos(g.ImpIVA),
                g.ConImportes,
                g.MonId,
                g.MonCotiz};
    }
    bool operator==(const Enviado& o) const {
        return docTipo == o.docTipo && docNro == o.docNro && cbteFch == o.cbteFch && total == o.total &&
               (!conImportes || !o.conImportes ||
                (totConc == o.totConc && neto == o.neto && opEx == o.opEx && trib == o.trib &&
                 iva == o.iva)) &&
               monId == o.monId && millonesimos(monCotiz) == millonesimos(o.monCotiz);
    }
};

// What of AFIP's voucher differs from the voucher sent under that key; "" when it is that voucher.
std::string Diferencia(const net::wsfe::QueriedVoucher& v, int cbteTipo, int ptoVta, long long numero,
                       const Enviado& e) {
    if (v.cbteTipo != cbteTipo) return "tipo";
    if (v.ptoVta != ptoVta) return "punto de venta";
    if (v.cbteDesde != numero) return "número";
    if (v.docTipo != e.docTipo) return "tipo de documento";
    if (v.docNro != e.docNro) return "número de documento";
    if (os::Trim(v.cbteFch) != e.cbteFch) return "fecha";
    if (centavos(v.impTotal) != e.total) return "total";
    if (e.conImportes) {
        if (centavos(v.impNeto) != e.neto) return "neto gravado";
        if (centavos(v.impIva) != e.iva) return "IVA";
        if (centavos(v.impTrib) != e.trib) return "otros tributos";
        if (centavos(v.impOpEx) != e.opEx) return "importe exento";
        if (centavos(v.impTotConc) != e.totConc) return "importe no gravado";
    }
    if (os::Trim(v.monId) != e.monId) return "moneda";
    if (millonesimos(v.monCotiz) != millonesimos(e.monCotiz)) return "cotización";
    if (os::Trim(v.resultado) != "A" || os::Trim(v.codAutorizacion).empty()) return "resultado";
    std::string emision = os::asciiUpper(os::Trim(v.emisionTipo));
    if (!emision.empty() && emision != "CAE") return "tipo de autorización";
    return {};
}

// AFIP: "no data for the parameters given", the one answer of a query that says the voucher is not there.
constexpr int kNoExiste = 602;

// Step 14's reading of AFIP's answer.
struct Veredicto {
    bool ok = false;
    std::string texto;
    std::string titulo;
    bool mostrar = true;
    db::DateTime fecha, vencimiento;
    std::string cae;

    static Veredicto Rechazo(std::string texto, std::string titulo) {
        Veredicto v;
        v.texto = std::move(texto);
        v.titulo = std::move(titulo);
        return v;
    }
};

class Solicitud {
  public:
    Solicitud(data::Session& s, ComprobanteWSFE& c, const business::ConfiguracionWSAFIP& configuracion)
        : s_(s), c_(c), afip_(configuracion) {}

    bool Ejecutar() {
        s_.GLO_TextoAuxiliar.clear();
        c_.SinAcceso.clear();
        c_.DetalleSinAcceso.clear();
        c_.CAE.clear();
        c_.CAEFchVto = db::DateTime::date(1980, 1, 1);
        c_.CbteNro = 0;
        try {
            if (!Validar()) return false;
            bool usado = false;
            if (!UsarCAEGuardado(usado)) return false;
            if (usado) return true;
            return Pedir();
        } catch (const std::exception& e) {
            return Recuperar(e.what(), net::detailOf(e));
        }
    }

  private:
    // `detalle`: the library's words of an exchange that did not reach AFIP (libcurl's, OpenSSL's).
    void Mostrar(const std::string& texto, const std::string& titulo, const std::string& detalle = {}) {
        s_.host.msgBox(texto, ui::msg::Critical, titulo, detalle);
    }

    // What can be told without AFIP: the receiver's VAT condition, the document rule (step 7) and
    // the VAT ids (step 11). Nothing has been sent when one refuses.
    bool Validar() {
        if (c_.CondicionIVAReceptorId <= 0) {
            s_.GLO_TextoAuxiliar =
                "La condición de IVA del receptor no tiene su código de AFIP: no se puede pedir el CAE.";
            s_.host.msgBox(s_.GLO_TextoAuxiliar, ui::msg::Exclamation, "Atención");
            return false;
        }
        std::string tipo = os::Trim(c_.DocTipo);
        enviado_.docTipo = propiedad::Entero16(db::Value(tipo));
        std::string numero = os::Trim(c_.DocNro);
        if (tipo != "80" && numero.empty()) {
            if (c_.ImpTotal >= 1000) {
                s_.GLO_TextoAuxiliar = "Si el Total es igual o mayor a 1000$ debe informar DNI";
                return false;
            }
            enviado_.docTipo = 99;
            numero = "0";
        }
        enviado_.docNro = numeroDocumento(numero);
        for (const CLS_ItemIvaWSFE& iva : c_.Iva)
            if (ObtenerIdAlicuotaIvaAFIP(iva.IvaAlic()) == "99") {
                ui::MsgResult r =
                    s_.host.msgBox("Alicuota de IVA No Encontrada.", ui::msg::Critical, "Error");
                s_.GLO_TextoAuxiliar = std::to_string(static_cast<int>(r));
                return false;
            }
        enviado_.cbteFch = aaaammdd(c_.CbteFch, "fecha");
        enviado_.total = centavos(c_.ImpTotal);
        enviado_.totConc = centavos(c_.ImpTotConc);
        enviado_.neto = centavos(c_.ImpNeto);
        enviado_.opEx = centavos(c_.ImpOpEx);
        enviado_.trib = centavos(c_.ImpTrib);
        enviado_.iva = centavos(c_.ImpIVA);
        bool pesos = os::Trim(c_.MonId).empty();
        enviado_.monId = pesos ? "PES" : os::Trim(c_.MonId);
        enviado_.monCotiz = pesos ? 1 : c_.MonCotiz;
        return true;
    }

    // ---- the CAEs kept by this workstation --------------------------------------------------

    bool Coincide(const CAEPendiente& g) const {
        return Enviado::De(g) == enviado_ && g.TipoComprobante == os::Trim(c_.TipoComprobante) &&
               g.CodigoComprobante == os::Trim(c_.CodigoComprobante) &&
               g.LetraComprobante == os::Trim(c_.LetraComprobante);
    }

    void Tomar(const CAEPendiente& g) {
        c_.CbteNro = g.CbteNro;
        c_.CbteFch = g.FechaComprobante;
        c_.CAE = g.CAE;
        c_.CAEFchVto = g.CAEFchVto;
        PrepararImagenQR();
        afip_.EscribirImagenQR(DatosQR());
    }

    void AvisarNoUsado(const CAEPendiente& g) {
        s_.host.msgBox("AFIP autorizó el comprobante número " + std::to_string(g.CbteNro) + " (tipo AFIP " +
                           std::to_string(g.CbteTipo) + ", punto de venta " + ceros(g.PtoVta, 4) + ", CAE " +
                           g.CAE + ") y no se grabó." + kCrLf +
                           "Regístrelo desde la consulta de comprobantes de AFIP.",
                       ui::msg::Exclamation, "Atención");
        MarcarCAEPendienteAvisado(s_, g);
    }

    // A kept CAE of this workstation's voucher is taken instead of asking AFIP again (usado); its
    // others are left alone and told once; other workstations' CAEs are theirs. A kept CAE that a
    // stored voucher holds already (registered from AFIP's query after its own save failed) stands for
    // nothing any more: it is removed, never taken for another voucher. Requests whose answer never
    // came, of any workstation, wait for AFIP (ResolverEnDuda): the number is settled before another
    // is taken. False when they cannot be read: asking anew could authorise the voucher twice.
    bool UsarCAEGuardado(bool& usado) {
        std::vector<CAEPendiente> guardados;
        if (!LeerCAEPendientes(s_, c_.CbteTipo, c_.PtoVta, guardados)) {
            s_.GLO_TextoAuxiliar = "No se pudieron leer los CAE obtenidos y no grabados de esta estación.";
            return false;
        }
        const CAEPendiente* elegido = nullptr;
        for (const CAEPendiente& g : guardados) {
            if (g.EnDuda()) {
                enDuda_.push_back(g);
            } else if (g.NombrePC != s_.GLO_NombrePC) {
                continue;
            } else if (CAEGrabado(s_, g.CAE)) {
                QuitarCAEPendiente(s_, g);
            } else if (!elegido && Coincide(g)) {
                elegido = &g;
            } else if (!g.Avisado) {
                AvisarNoUsado(g);
            }
        }
        if (!elegido) return true;
        Tomar(*elegido);
        usado = true;
        return true;
    }

    // A request whose answer never came, and that AFIP could not be asked about then: AFIP's voucher
    // under its number is taken when it is this one; kept for its workstation when it is that
    // request (and told when it is this workstation's earlier voucher); forgotten when AFIP holds
    // another's there, or none and the request is this workstation's. Another workstation's request
    // under a number AFIP holds nothing for yet may still be on its way there: it stays, for its
    // workstation or the next request to settle (once that number holds a voucher, AFIP's says
    // whose). A query that cannot tell is raised: a new number could authorise the voucher twice.
    void ResolverEnDuda(bool& usado) {
        for (CAEPendiente& g : enDuda_) {
            std::string motivo;
            const Consulta r =
                ConsultarAFIP(g.PtoVta, g.CbteTipo, g.CbteNro, Enviado::De(g), g.NombrePC, motivo);
            if (r == Consulta::SinRespuesta)
                throw std::runtime_error("AFIP no informó el comprobante " + std::to_string(g.CbteNro) +
                                         " pedido antes sin respuesta: " + motivo);
            if (r == Consulta::Ninguno && g.NombrePC != s_.GLO_NombrePC) continue;
            if (r != Consulta::Este) {
                QuitarCAEPendiente(s_, g);
                continue;
            }
            const net::wsfe::QueriedVoucher& v = *afip_.ComprobanteConsultado();
            g.FechaComprobante = FechaDeAFIP(v.cbteFch);
            g.CAE = os::Trim(v.codAutorizacion);
            g.CAEFchVto = FechaDeAFIP(v.fchVto);
            if (g.NombrePC != s_.GLO_NombrePC) {
                // That workstation's voucher: kept for it, whose next request of it takes the CAE.
                GuardarCAEPendiente(s_, g);
                continue;
            }
            if (!usado && Coincide(g)) {
                GuardarCAEPendiente(s_, g);
                Tomar(g);
                usado = true;
                continue;
            }
            if (GuardarCAEPendiente(s_, g)) AvisarNoUsado(g);
        }
    }

    CAEPendiente Pendiente() const {
        CAEPendiente p;
        p.CbteTipo = c_.CbteTipo;
        p.PtoVta = c_.PtoVta;
        p.CbteNro = c_.CbteNro;
        p.DocTipo = static_cast<std::int16_t>(enviado_.docTipo);
        p.DocNro = std::to_string(enviado_.docNro);
        p.CbteFch = enviado_.cbteFch;
        p.ImpTotal = static_cast<double>(enviado_.total) / 100;
        p.ImpTotConc = static_cast<double>(enviado_.totConc) / 100;
        p.ImpNeto = static_cast<double>(enviado_.neto) / 100;
        p.ImpOpEx = static_cast<double>(enviado_.opEx) / 100;
        p.ImpTrib = static_cast<double>(enviado_.trib) / 100;
        p.ImpIVA = static_cast<double>(enviado_.iva) / 100;
        p.MonId = enviado_.monId;
        p.MonCotiz = enviado_.monCotiz;
        p.TipoComprobante = os::Trim(c_.TipoComprobante);
        p.CodigoComprobante = os::Trim(c_.CodigoComprobante);
        p.LetraComprobante = os::Trim(c_.LetraComprobante);
        p.NombrePC = s_.GLO_NombrePC;
        p.Usuario = s_.GLO_Usuario;
        p.FechaComprobante = c_.CAE.empty() ? db::DateTime{} : c_.CbteFch;
        p.CAE = c_.CAE;
        p.CAEFchVto = c_.CAE.empty() ? db::DateTime{} : c_.CAEFchVto;
        return p;
    }

    // Not kept (the save error box has said why): the voucher is authorised all the same, and its
    // save may still store it.
    void GuardarCAE() { GuardarCAEPendiente(s_, Pendiente()); }
    // AFIP answered that this request has no CAE.
    void OlvidarPedido() { QuitarCAEPendiente(s_, Pendiente()); }

    // ---- the QR image -------------------------------------------------------------------------

    void PrepararImagenQR() {
        afip_.ArchivoQR = os::localPath(s_.GLO_PathWSFE, "\\QR_", s_.GLO_CuitEmpresa, "_", c_.TipoComprobante,
                                        ceros(c_.PtoVta, 4), ceros(c_.CbteNro, 8), ".jpg");
        afip_.ConfigurarImagenQR(6, 5, 0);
    }

    net::wsfe::QrData DatosQR() const {
        return {
            c_.CbteFch.iso(), s_.GLO_CuitEmpresa, c_.PtoVta,        c_.CbteTipo,     c_.CbteNro, c_.ImpTotal,
            enviado_.monId,   enviado_.monCotiz,  enviado_.docTipo, enviado_.docNro, "E",        c_.CAE};
    }

    // ---- the request (steps 2 to 14) ----------------------------------------------------------

    bool Pedir() {
        std::string falla;
        if (!business::ObtenerTicketAccesoAFIP(s_, kServicio, afip_, 1, &falla)) {
            // Nothing was sent: the caller tells why, once.
            c_.SinAcceso = falla.empty() ? "Falló inicio " + afip_.TextoError() : falla;
            c_.DetalleSinAcceso = afip_.DetalleError();
            s_.GLO_TextoAuxiliar = c_.SinAcceso;
            return false;
        }
        PrepararCopias();
        bool usado = false;
        ResolverEnDuda(usado);
        if (usado) return true;
        if (c_.CbtesAsoc.size() > 10) afip_.CantidadMaximaItems = static_cast<int>(c_.CbtesAsoc.size());
        afip_.CantidadComprobantes = 1;
        afip_.PuntoVenta = c_.PtoVta;
        afip_.TipoComprobante = c_.CbteTipo;

        std::int32_t ultimo = afip_.UltimoComprobanteAutorizado(c_.PtoVta, c_.CbteTipo);
        if (afip_.CantidadErrores() == 0 && afip_.CodigoError() != 0) {
            // AFIP did not answer (no connection): nothing was sent, the caller tells why, once.
            c_.SinAcceso = "Errores Al Recuperar Ultimo Número de Orden Autorizado " + afip_.TextoError();
            s_.GLO_TextoAuxiliar = c_.SinAcceso;
            return false;
        }
        if (afip_.CantidadErrores() > 0) {
            Mostrar("Errores Al Recuperar Ultimo Número de Orden Autorizado " + afip_.TextoError(),
                    kTituloErrorAFIP);
            return false;
        }
        if (ultimo >= net::wsfe::kMaxVoucherNumber) {
            // The book is full: there is no next number to ask for, and nothing has been sent.
            Mostrar("AFIP informa como último autorizado el comprobante " + std::to_string(ultimo) +
                        " del punto de venta " + ceros(c_.PtoVta, 4) + " (tipo AFIP " +
                        std::to_string(c_.CbteTipo) + "), el mayor que admite: no hay un número siguiente.",
                    kTituloErrorAFIP);
            return false;
        }
        c_.CbteNro = ultimo + 1;

        LlenarPedido();
        // Recorded before it leaves: an answer that never comes is settled with AFIP next time.
        if (!GuardarCAEPendiente(s_, Pendiente())) {
            s_.GLO_TextoAuxiliar = "No se pudo registrar el pedido del CAE antes de enviarlo.";
            return false;
        }
        pedidoEnviado_ = true;
        afip_.EnviarSolicitudCAE();
        s_.GLO_TextoAuxiliar.clear();
        return LeerRespuesta();
    }

    void PrepararCopias() {
        const std::string pv = ceros(c_.PtoVta, 2);
        afip_.ArchivoCopiaPedido = os::localPath(s_.GLO_PathWSFE, "\\WSFE_", pv, "_enviado.xml");
        afip_.ArchivoCopiaRespuesta = os::localPath(s_.GLO_PathWSFE, "\\WSFE_", pv, "_recibido.xml");
    }

    // Steps 7 to 13.
    void LlenarPedido() {
        afip_.IndiceComprobante = 0;
        net::wsfe::DetRequest& d = afip_.Comprobante();
        d.concepto = c_.Concepto;
        d.docTipo = enviado_.docTipo;
        d.docNro = enviado_.docNro;
        d.cbteDesde = c_.CbteNro;
        d.cbteHasta = c_.CbteNro;
        d.cbteFch = enviado_.cbteFch;
        if (c_.Concepto == 2 || c_.Concepto == 3) {
            d.fchServDesde = c_.FchServDesde.valid() ? c_.FchServDesde.yyyymmdd() : enviado_.cbteFch;
            d.fchServHasta = c_.FchServHasta.valid() ? c_.FchServHasta.yyyymmdd() : enviado_.cbteFch;
            if (!entre(c_.CbteTipo, {202, 203, 207, 208, 213}))
                d.fchVtoPago = aaaammdd(c_.FchVtoPago, "fecha de vencimiento del pago");
        }
        if (entre(c_.CbteTipo, {201, 206, 211}))
            d.fchVtoPago = aaaammdd(c_.FchVtoPago, "fecha de vencimiento del pago");
        d.impTotal = c_.ImpTotal;
        d.impTotConc = c_.ImpTotConc;
        d.impNeto = c_.ImpNeto;
        d.impOpEx = c_.ImpOpEx;
        d.impTrib = c_.ImpTrib;
        d.impIva = c_.ImpIVA;
        d.monId = enviado_.monId;
        d.monCotiz = enviado_.monCotiz;
        d.condicionIvaReceptorId = c_.CondicionIVAReceptorId;
        LlenarListas();
        if (valor(s_.GLO_VersionWSAFIP.substr(0, 4)) >= 97 && c_.CbtesAsoc.empty()) {
            std::string desde = os::Trim(c_.PeriodoAsocFchDesde), hasta = os::Trim(c_.PeriodoAsocFchHasta);
            if (!desde.empty() || !hasta.empty()) d.periodoAsoc = net::wsfe::Periodo{desde, hasta};
        }
        PrepararImagenQR();
    }

    void LlenarListas() {
        afip_.CantidadTributos(static_cast<int>(c_.Tributos.size()));
        for (std::size_t i = 0; i < c_.Tributos.size(); ++i) {
            const CLS_ItemTributoWSFE& t = c_.Tributos[i];
            afip_.IndiceItem = static_cast<int>(i);
            afip_.Tributo(
                {t.TributoId(), t.TributoDesc(), t.TributoBaseImp(), t.TributoAlic(), t.TributoImporte()});
        }
        afip_.CantidadIva(static_cast<int>(c_.Iva.size()));
        for (std::size_t i = 0; i < c_.Iva.size(); ++i) {
            const CLS_ItemIvaWSFE& v = c_.Iva[i];
            afip_.IndiceItem = static_cast<int>(i);
            afip_.Iva({std::stoi(ObtenerIdAlicuotaIvaAFIP(v.IvaAlic())), v.IvaBaseImp(), v.IvaImporte()});
        }
        afip_.CantidadOpcionales(static_cast<int>(c_.Opcionales.size()));
        for (std::size_t i = 0; i < c_.Opcionales.size(); ++i) {
            const CLS_OpcionalesWSFE& o = c_.Opcionales[i];
            afip_.IndiceItem = static_cast<int>(i);
            afip_.Opcional({std::to_string(o.DetalleOpcionalId()), o.DetalleOpcionalValor()});
        }
        afip_.CantidadCbtesAsoc(static_cast<int>(c_.CbtesAsoc.size()));
        for (std::size_t i = 0; i < c_.CbtesAsoc.size(); ++i) {
            const CLS_CbtesAsocWSFE& a = c_.CbtesAsoc[i];
            afip_.IndiceItem = static_cast<int>(i);
            afip_.CbteAsoc({a.DetalleCbtesAsocTipo(), a.DetalleCbtesAsocPtoVta(), a.DetalleCbtesAsocNro(),
                            a.DetalleCbtesAsocCUIT(), fechaAsociada(a.DetalleCbtesAsocFecha())});
        }
    }

    // ---- the answer (steps 14 and 15) ---------------------------------------------------------

    // AFIP's observations, one a line: the first net::kMaxJoinedMessages, then how many more.
    std::string Observaciones() {
        std::string texto;
        const int mostradas =
            std::min(afip_.CantidadObservaciones(), static_cast<int>(net::kMaxJoinedMessages));
        for (int i = 0; i < mostradas; ++i) {
            afip_.IndiceItem = i;
            texto += std::to_string(afip_.CodigoObservacion()) + " " + afip_.MensajeObservacion() + " " + kCR;
        }
        const int resto = afip_.CantidadObservaciones() - mostradas + afip_.ObservacionesNoLeidas();
        if (resto > 0)
            texto += net::moreMessages(static_cast<std::size_t>(resto), "observación", "observaciones") +
                     " " + kCR;
        return texto;
    }

    bool TieneCodigo(int codigo) {
        for (int i = 0; i < afip_.CantidadErrores(); ++i) {
            afip_.IndiceItem = i;
            if (afip_.CodigoErrorItem() == codigo) return true;
        }
        for (int i = 0; i < afip_.CantidadObservaciones(); ++i) {
            afip_.IndiceItem = i;
            if (afip_.CodigoObservacion() == codigo) return true;
        }
        return false;
    }

    Veredicto LeerVeredicto() {
        if (afip_.CantidadErrores() > 0) {
            // The first net::kMaxJoinedMessages, one a line, then how many more.
            std::string texto;
            const int mostrados =
                std::min(afip_.CantidadErrores(), static_cast<int>(net::kMaxJoinedMessages));
            for (int i = 0; i < mostrados; ++i) {
                afip_.IndiceItem = i;
                texto +=
                    std::to_string(afip_.CodigoErrorItem()) + " - " + afip_.MensajeErrorItem() + " " + kCR;
            }
            const int resto = afip_.CantidadErrores() - mostrados + afip_.ErroresNoLeidos();
            if (resto > 0) texto += net::moreMessages(static_cast<std::size_t>(resto)) + " " + kCR;
            return Veredicto::Rechazo(texto, kTituloErrores);
        }
        if (afip_.CodigoErrorAdicional1() != 0)
            return Veredicto::Rechazo(
                std::to_string(afip_.CodigoErrorAdicional1()) + " " + afip_.TextoErrorAdicional1(),
                kTituloErrores);
        if (afip_.CodigoErrorAdicional2() != 0)
            return Veredicto::Rechazo(
                std::to_string(afip_.CodigoErrorAdicional2()) + " " + afip_.TextoErrorAdicional2(),
                kTituloErrores);
        if (afip_.CodigoError() != 0)
            return Veredicto::Rechazo(std::to_string(afip_.CodigoError()) + " " + afip_.TextoError(),
                                      kTituloErrores);
        std::string observaciones = Observaciones();
        if (afip_.Resultado() != "A")
            return Veredicto::Rechazo(observaciones, "Errores AFIP - Solicitud Rechazada ");
        if (os::Trim(afip_.CAE()).empty())
            return Veredicto::Rechazo(observaciones, "Errores AFIP - No se Obtuvo CAE ");
        Veredicto v = Veredicto::Rechazo(observaciones, "Errores AFIP - CAE obtenido con observaciones ");
        v.ok = true;
        v.mostrar = afip_.CantidadObservaciones() > 0;
        v.fecha = FechaDeAFIP(afip_.FechaComprobanteRespuesta());
        v.vencimiento = FechaDeAFIP(afip_.FechaVencimientoCAE());
        v.cae = os::Trim(afip_.CAE());
        return v;
    }

    bool LeerRespuesta() {
        Veredicto v = LeerVeredicto();
        // After a fault, or an answer about another voucher, AFIP may still hold this one.
        const bool respondido = afip_.CodigoError() == 0 && afip_.CodigoErrorAdicional2() == 0;
        if (!v.ok && TieneCodigo(kNoEsElProximo)) {
            // The request may have reached AFIP before (an answer lost on the way): AFIP's voucher
            // under the number is this one's when everything sent matches. A query that cannot
            // tell leaves the request in doubt, as a lost answer does: the next request settles it
            // before it takes a number.
            std::string motivo, detalle;
            Consulta r = Consulta::SinRespuesta;
            try {
                r = TomarDeAFIP(motivo);
            } catch (const std::exception& e) {
                motivo = e.what();
                detalle = net::detailOf(e);
            }
            if (r == Consulta::Este) return true;
            if (r == Consulta::SinRespuesta) return SinResolver(motivo, detalle);
        }
        // AFIP's refusal forgets the request. One whose header refused what the voucher's detail
        // approved (or gave a CAE for) is a refusal as its header says, and its request stays in doubt:
        // AFIP may hold the voucher, and the next request asks AFIP under its number before asking anew.
        if (v.ok) {
            c_.CbteFch = v.fecha;
            c_.CAE = v.cae;
            c_.CAEFchVto = v.vencimiento;
            GuardarCAE();
        } else if (respondido && !afip_.RechazoConDetalleAprobado()) {
            OlvidarPedido();
        }
        s_.GLO_TextoAuxiliar = v.texto;
        if (v.mostrar) Mostrar(v.texto, v.titulo);
        return v.ok;
    }

    // What AFIP's voucher under a number is to the request `e` of workstation `nombrePC`.
    enum class Consulta {
        Este,          // that request: its CAE may be taken
        Otro,          // another voucher, or one whose CAE another holds
        Ninguno,       // AFIP holds none under the number
        SinRespuesta,  // the query could not tell
    };
    Consulta ConsultarAFIP(std::int16_t ptoVta, std::int16_t cbteTipo, std::int32_t numero, const Enviado& e,
                           const std::string& nombrePC, std::string& motivo) {
        afip_.ConsultarComprobante(ptoVta, cbteTipo, numero);
        motivo = afip_.TextoError();
        if (afip_.CodigoError() != 0) return Consulta::SinRespuesta;
        for (int i = 0; i < afip_.CantidadErrores(); ++i) {
            afip_.IndiceItem = i;
            if (afip_.CodigoErrorItem() != kNoExiste) return Consulta::SinRespuesta;
        }
        const net::wsfe::QueriedVoucher* v = afip_.ComprobanteConsultado();
        if (afip_.CantidadErrores() > 0 || !v) {
            if (motivo.empty()) motivo = "AFIP no informó el comprobante " + std::to_string(numero);
            return Consulta::Ninguno;
        }
        const std::string otro =
            "El comprobante " + std::to_string(numero) + " autorizado por AFIP no es este (";
        if (std::string campo = Diferencia(*v, cbteTipo, ptoVta, numero, e); !campo.empty()) {
            motivo = otro + campo + " distinto): lo emitió otra estación o es otro comprobante.";
            return Consulta::Otro;
        }
        // Everything matches and still it may be another's: an identical voucher of another
        // workstation, or one stored already. Its number and CAE are never taken twice.
        if (std::string titular =
                TitularCAE(s_, nombrePC, cbteTipo, ptoVta, numero, os::Trim(v->codAutorizacion));
            !titular.empty()) {
            motivo = otro + titular + ").";
            return Consulta::Otro;
        }
        motivo.clear();
        return Consulta::Este;
    }

    // Queries AFIP's voucher under CbteNro and takes its CAE when it is this voucher; otherwise
    // `motivo` says why not.
    Consulta TomarDeAFIP(std::string& motivo) {
        const Consulta r =
            ConsultarAFIP(c_.PtoVta, c_.CbteTipo, c_.CbteNro, enviado_, s_.GLO_NombrePC, motivo);
        if (r != Consulta::Este) return r;
        const net::wsfe::QueriedVoucher* v = afip_.ComprobanteConsultado();
        c_.CbteFch = FechaDeAFIP(v->cbteFch);
        c_.CAE = os::Trim(v->codAutorizacion);
        c_.CAEFchVto = FechaDeAFIP(v->fchVto);
        GuardarCAE();
        afip_.EscribirImagenQR(DatosQR());
        s_.GLO_TextoAuxiliar.clear();
        return r;
    }

    // A request whose fate AFIP could not tell: it stays recorded without a CAE.
    bool SinResolver(const std::string& motivo, const std::string& detalle = {}) {
        s_.GLO_TextoAuxiliar = motivo;
        Mostrar("No Se Pudo Obetener El CAE. Error " + motivo, kTituloRecuperacion, detalle);
        return false;
    }

    // The run-time failure path: a voucher that AFIP authorised while its answer went missing
    // still gets its CAE.
    bool Recuperar(const std::string& motivo, std::string detalle) {
        s_.GLO_TextoAuxiliar = motivo;
        if (!pedidoEnviado_) {
            // Nothing was sent for this number: there is nothing of ours to look for at AFIP.
            Mostrar("No Se Pudo Obetener El CAE. Error " + motivo, kTituloRecuperacion, detalle);
            return false;
        }
        try {
            if (!business::ObtenerTicketAccesoAFIP(s_, kServicio, afip_, 1)) {
                Mostrar(std::string("Error en Obtener CAE.,") + kCrLf + s_.GLO_TextoAuxiliar,
                        kTituloRecuperacion);
                return false;
            }
            std::string porque;
            const Consulta r = TomarDeAFIP(porque);
            if (r == Consulta::Este) return true;
            s_.GLO_TextoAuxiliar = porque;
            // The number is another's: this request has nothing at AFIP. Otherwise (AFIP has no
            // voucher there yet, or could not tell) the next request asks again before it takes a
            // new number.
            if (r == Consulta::Otro) OlvidarPedido();
            detalle.clear();
        } catch (const std::exception& e) {
            s_.GLO_TextoAuxiliar = e.what();
            detalle = net::detailOf(e);
        }
        return SinResolver(s_.GLO_TextoAuxiliar, detalle);
    }

    data::Session& s_;
    ComprobanteWSFE& c_;
    business::ComponenteWSAFIP afip_;
    Enviado enviado_;
    std::vector<CAEPendiente> enDuda_;  // requests on this book whose answer never came
    bool pedidoEnviado_ = false;        // the CAE request left: AFIP may hold the voucher
};

}  // namespace

std::string ObtenerIdAlicuotaIvaAFIP(double alicuota) {
    if (alicuota == 0) return "3";
    if (alicuota == 2.5) return "9";
    if (alicuota == 5) return "8";
    if (alicuota == 9.5 || alicuota == 10.5) return "4";
    if (alicuota == 21) return "5";
    if (alicuota == 27) return "6";
    return "99";
}

bool SolicitarCAE(data::Session& s, ComprobanteWSFE& comprobante) {
    return SolicitarCAE(s, comprobante, business::ConfiguracionWSAFIPVigente());
}

bool SolicitarCAE(data::Session& s, ComprobanteWSFE& comprobante,
                  const business::ConfiguracionWSAFIP& configuracion) {
    return Solicitud(s, comprobante, configuracion).Ejecutar();
}

}  // namespace documents
