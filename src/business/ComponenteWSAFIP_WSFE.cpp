// The electronic-invoicing side of the AFIP component: the request being built, the three WSFEv1
// operations on one connection, the answer read by index, and the QR image of a CAE.
#include "business/TicketAccesoAFIP.h"
#include "platform/os/Text.h"

#include <stdexcept>

namespace business {

namespace {

constexpr const char* kServicioWSFE = "F1";

std::string soloDigitos(const std::string& texto) {
    std::string out;
    for (char c : texto)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// "yyyymmdd" -> "yyyy-mm-dd"; "" for anything else.
std::string fechaQR(const std::string& aaaammdd) {
    if (aaaammdd.size() != 8 || soloDigitos(aaaammdd) != aaaammdd) return {};
    return aaaammdd.substr(0, 4) + "-" + aaaammdd.substr(4, 2) + "-" + aaaammdd.substr(6, 2);
}

// Gives null for a negative or too large index, so the readers below can answer 0 or an empty text
// instead of failing when a caller's index runs past the list.
template <class T>
const T* en(const std::vector<T>& lista, int indice) {
    return indice >= 0 && static_cast<std::size_t>(indice) < lista.size()
               ? &lista[static_cast<std::size_t>(indice)]
               : nullptr;
}

}  // namespace

// ---- the request --------------------------------------------------------------------------------

net::wsfe::DetRequest& ComponenteWSAFIP::Comprobante() {
    if (IndiceComprobante < 0) throw std::out_of_range("índice de comprobante negativo");
    if (static_cast<std::size_t>(IndiceComprobante) >= pedido_.detalle.size())
        pedido_.detalle.resize(static_cast<std::size_t>(IndiceComprobante) + 1);
    return pedido_.detalle[static_cast<std::size_t>(IndiceComprobante)];
}

// Stores an item at IndiceItem without growing the list, so the matching Cantidad method has to
// size it first. A position outside the list drops the item and records a message; only the first
// one is kept, and pedidoValido later refuses the request because of it.
template <class T>
void ComponenteWSAFIP::ponerItem(std::vector<T>& lista, const T& item, const char* nombre) {
    if (IndiceItem < 0 || static_cast<std::size_t>(IndiceItem) >= lista.size()) {
        if (errorPedido_.empty())
            errorPedido_ = "El item " + std::to_string(IndiceItem) + " de " + nombre +
                           " está fuera de la lista de " + std::to_string(lista.size());
        return;
    }
    lista[static_cast<std::size_t>(IndiceItem)] = item;
}

// Sizes the list that Tributo fills. A negative count is taken as 0, since its conversion to an
// unsigned size would be enormous. Resizing keeps the items already within the new length.
void ComponenteWSAFIP::CantidadTributos(int n) {
    Comprobante().tributos.resize(static_cast<std::size_t>(std::max(n, 0)));
}
void ComponenteWSAFIP::Tributo(const net::wsfe::Tributo& item) {
    ponerItem(Comprobante().tributos, item, "Tributos");
}
void ComponenteWSAFIP::CantidadIva(int n) {
    Comprobante().iva.resize(static_cast<std::size_t>(std::max(n, 0)));
}
void ComponenteWSAFIP::Iva(const net::wsfe::AlicIva& item) {
    ponerItem(Comprobante().iva, item, "Iva");
}
void ComponenteWSAFIP::CantidadOpcionales(int n) {
    Comprobante().opcionales.resize(static_cast<std::size_t>(std::max(n, 0)));
}
void ComponenteWSAFIP::Opcional(const net::wsfe::Opcional& item) {
    ponerItem(Comprobante().opcionales, item, "Opcionales");
}
void ComponenteWSAFIP::CantidadCbtesAsoc(int n) {
    Comprobante().cbtesAsoc.resize(static_cast<std::size_t>(std::max(n, 0)));
}
void ComponenteWSAFIP::CbteAsoc(const net::wsfe::CbteAsoc& item) {
    ponerItem(Comprobante().cbtesAsoc, item, "CbtesAsoc");
}

void ComponenteWSAFIP::ConfigurarImagenQR(int tamanioModulo, int margen, int calidad) {
    imagenQR_ = {tamanioModulo, margen, calidad};
}

// False means that no image was written: either no file name is set or the image writer raised
// QrImageError. Other exceptions pass through to the caller.
bool ComponenteWSAFIP::EscribirImagenQR(const net::wsfe::QrData& datos) {
    if (ArchivoQR.empty()) return false;
    try {
        print::writeQrJpeg(ArchivoQR, net::wsfe::qrUrl(datos), imagenQR_);
        return true;
    } catch (const print::QrImageError&) {
        return false;
    }
}

// ---- the operations -----------------------------------------------------------------------------

net::WsfeClient& ComponenteWSAFIP::clienteWSFE() {
    if (!wsfe_) wsfe_ = std::make_unique<net::WsfeClient>(configuracion_.wsfe);
    wsfe_->setCopyFiles(ArchivoCopiaPedido, ArchivoCopiaRespuesta);
    wsfe_->setCoalescedCopies(CopiasAgrupadas);
    return *wsfe_;
}

// Common start of the three operations. It forgets the results of the previous one, so that a
// reader can't mix an old answer with the new operation, and then fills the credentials. False
// means nothing may be sent.
bool ComponenteWSAFIP::iniciarOperacion(OperacionWSFE operacion, net::wsfe::Auth& auth) {
    // Set before the ticket is checked: after a failure here the readers look at this operation's
    // emptied answer, not at the previous operation's.
    operacion_ = operacion;
    ultimo_ = {};
    respuestaCAE_ = {};
    consulta_ = {};
    codigoError_ = 0;
    textoError_.clear();
    adicional1_ = {};
    adicional2_ = {};
    const net::AccessTicket* t = Ticket(kServicioWSFE);
    if (!t || t->token.empty() || t->sign.empty()) {
        codigoError_ = 1;
        textoError_ = "No hay ticket de acceso de AFIP para la facturación electrónica";
        return false;
    }
    // The service receives the CUIT as digits only, so separators are dropped here; cuit_ itself
    // keeps its form.
    auth = {t->token, t->sign, soloDigitos(cuit_)};
    return true;
}

// Turns the outcome into codigoError_ and textoError_. A fault sets both, while errors listed
// inside a readable answer set only the text and leave the code at 0.
void ComponenteWSAFIP::leerGeneral(const net::wsfe::Answer& r) {
    if (r.fault) {
        // A fault without an HTTP status still needs a nonzero code, because EnviarSolicitudCAE
        // tests codigoError_ to detect failure.
        codigoError_ = r.httpStatus != 0 ? static_cast<int>(r.httpStatus) : 1;
        textoError_ = r.fault->describe();
        return;
    }
    std::vector<std::string> errores;
    for (const net::wsfe::Message& e : r.errors) errores.push_back(std::to_string(e.code) + " - " + e.msg);
    textoError_ = net::joinedMessages(errores, r.moreErrors, "; ");
}

std::int32_t ComponenteWSAFIP::UltimoComprobanteAutorizado(std::int16_t puntoVenta,
                                                           std::int16_t tipoComprobante) {
    net::wsfe::Auth auth;
    // Without a ticket the result is 0 as well; codigoError_, then 1, tells that case from a
    // number that AFIP answered.
    if (!iniciarOperacion(OperacionWSFE::UltimoAutorizado, auth)) return 0;
    ultimo_ = clienteWSFE().lastAuthorised(auth, puntoVenta, tipoComprobante);
    leerGeneral(ultimo_);
    // Within AFIP's voucher numbers (the answer is refused otherwise): it fits.
    return static_cast<std::int32_t>(ultimo_.cbteNro);
}

// Checks the request before it is sent and keeps only the first reason found, starting with an
// item that could not be stored. The reason goes to adicional1_, which iniciarOperacion clears, so
// this must run after it.
bool ComponenteWSAFIP::pedidoValido() {
    std::string motivo = errorPedido_;
    if (motivo.empty() &&
        pedido_.detalle.size() != static_cast<std::size_t>(std::max(CantidadComprobantes, 0)))
        motivo = "El pedido tiene " + std::to_string(pedido_.detalle.size()) +
                 " comprobantes y se indicaron " + std::to_string(CantidadComprobantes);
    for (const net::wsfe::DetRequest& d : pedido_.detalle) {
        // The limit applies to each list separately, not to their sum: with a maximum of 5, lists
        // of 5 and 4 items pass, but a single list of 6 is refused.
        std::size_t mayor =
            std::max({d.tributos.size(), d.iva.size(), d.opcionales.size(), d.cbtesAsoc.size()});
        if (motivo.empty() && mayor > static_cast<std::size_t>(std::max(CantidadMaximaItems, 0)))
            motivo = "Una lista del comprobante tiene " + std::to_string(mayor) + " items y el máximo es " +
                     std::to_string(CantidadMaximaItems);
    }
    if (motivo.empty()) return true;
    adicional1_ = {1, "No se envió el pedido: " + motivo};
    return false;
}

// Pairs request and answer by position and compares the voucher numbers. If 101 and 102 were sent
// and the answer holds 101 and 103, or just 101, the message names 102. Answers with a fault or
// errors are skipped, as leerGeneral has already reported them.
void ComponenteWSAFIP::verificarRespuestaCAE(const net::wsfe::CaeRequest& pedido) {
    if (respuestaCAE_.fault || !respuestaCAE_.errors.empty()) return;
    for (std::size_t i = 0; i < pedido.detalle.size(); ++i) {
        const net::wsfe::DetResponse* d = en(respuestaCAE_.detalle, static_cast<int>(i));
        if (!d || d->cbteDesde != pedido.detalle[i].cbteDesde) {
            adicional2_ = {2, "La respuesta de AFIP no corresponde al comprobante " +
                                  std::to_string(pedido.detalle[i].cbteDesde) + " enviado"};
            return;
        }
    }
}

void ComponenteWSAFIP::EnviarSolicitudCAE() {
    net::wsfe::Auth auth;
    if (!iniciarOperacion(OperacionWSFE::SolicitudCAE, auth)) return;
    if (!pedidoValido()) return;
    // Point of sale and voucher type are set on a copy, so pedido_ stays as the caller built it,
    // and the check and the QR below use exactly what was sent.
    net::wsfe::CaeRequest pedido = pedido_;
    pedido.ptoVta = PuntoVenta;
    pedido.cbteTipo = TipoComprobante;
    respuestaCAE_ = clienteWSFE().requestCae(auth, pedido);
    leerGeneral(respuestaCAE_);
    verificarRespuestaCAE(pedido);
    // The QR is written only for an approved voucher that has a CAE and whose answer matches the
    // request; the code would otherwise vouch for an authorisation that was not obtained.
    if (codigoError_ != 0 || adicional2_.code != 0 || Resultado() != "A" || os::Trim(CAE()).empty()) return;
    const net::wsfe::DetRequest* enviado = en(pedido.detalle, IndiceComprobante);
    if (!enviado) return;
    // The date and the CAE come from the answer, the amounts, currency and customer document from
    // the voucher sent. The result is ignored, so a failed image does not alter the outcome of the
    // authorisation.
    EscribirImagenQR({fechaQR(FechaComprobanteRespuesta()), cuit_, PuntoVenta, TipoComprobante,
                      enviado->cbteDesde, enviado->impTotal, enviado->monId, enviado->monCotiz,
                      enviado->docTipo, enviado->docNro, TipoCodigoAutorizacion(), os::Trim(CAE())});
}

void ComponenteWSAFIP::ConsultarComprobante(std::int16_t puntoVenta, std::int16_t tipoComprobante,
                                            std::int32_t numero) {
    net::wsfe::Auth auth;
    if (!iniciarOperacion(OperacionWSFE::Consulta, auth)) return;
    consulta_ = clienteWSFE().queryVoucher(auth, tipoComprobante, numero, puntoVenta);
    leerGeneral(consulta_);
}

// ---- the answer ---------------------------------------------------------------------------------

const net::wsfe::Answer* ComponenteWSAFIP::respuesta() const {
    switch (operacion_) {
        case OperacionWSFE::UltimoAutorizado:
            return &ultimo_;
        case OperacionWSFE::SolicitudCAE:
            return &respuestaCAE_;
        case OperacionWSFE::Consulta:
            return &consulta_;
        case OperacionWSFE::Ninguna:
            break;
    }
    return nullptr;
}

// IndiceComprobante, which chose the voucher being filled, also chooses the answer being read.
// Null after any other operation, which lets the readers try the queried voucher next.
const net::wsfe::DetResponse* ComponenteWSAFIP::detalleRespuesta() const {
    return operacion_ == OperacionWSFE::SolicitudCAE ? en(respuestaCAE_.detalle, IndiceComprobante) : nullptr;
}

const net::wsfe::QueriedVoucher* ComponenteWSAFIP::ComprobanteConsultado() const {
    return operacion_ == OperacionWSFE::Consulta && consulta_.resultGet ? &*consulta_.resultGet : nullptr;
}

// At most one of the two sources is available, because each requires a different operacion_.
const std::vector<net::wsfe::Message>* ComponenteWSAFIP::observaciones() const {
    if (const auto* d = detalleRespuesta()) return &d->observaciones;
    if (const auto* v = ComprobanteConsultado()) return &v->observaciones;
    return nullptr;
}

int ComponenteWSAFIP::CantidadErrores() const {
    const auto* r = respuesta();
    return r ? static_cast<int>(r->errors.size()) : 0;
}
// Errors that the answer counted beyond those kept in the list, and so not reachable through
// IndiceItem.
int ComponenteWSAFIP::ErroresNoLeidos() const {
    const auto* r = respuesta();
    return r ? static_cast<int>(r->moreErrors) : 0;
}
int ComponenteWSAFIP::CodigoErrorItem() const {
    const auto* r = respuesta();
    const auto* e = r ? en(r->errors, IndiceItem) : nullptr;
    return e ? e->code : 0;
}
std::string ComponenteWSAFIP::MensajeErrorItem() const {
    const auto* r = respuesta();
    const auto* e = r ? en(r->errors, IndiceItem) : nullptr;
    return e ? e->msg : std::string();
}
int ComponenteWSAFIP::CantidadEventos() const {
    const auto* r = respuesta();
    return r ? static_cast<int>(r->events.size()) : 0;
}
int ComponenteWSAFIP::CodigoEventoItem() const {
    const auto* r = respuesta();
    const auto* e = r ? en(r->events, IndiceItem) : nullptr;
    return e ? e->code : 0;
}
std::string ComponenteWSAFIP::MensajeEventoItem() const {
    const auto* r = respuesta();
    const auto* e = r ? en(r->events, IndiceItem) : nullptr;
    return e ? e->msg : std::string();
}

// A rejection of the whole request overrides the voucher's own result: with "R" in the header and
// "A" in the detail this gives "R", which also keeps the QR from being written.
std::string ComponenteWSAFIP::Resultado() const {
    if (const auto* d = detalleRespuesta()) return respuestaCAE_.resultado == "R" ? "R" : d->resultado;
    if (const auto* v = ComprobanteConsultado()) return v->resultado;
    return {};
}
// Reports the contradiction that Resultado hides: the request is rejected, yet the selected
// voucher is not marked "R" or carries a CAE.
bool ComponenteWSAFIP::RechazoConDetalleAprobado() const {
    const auto* d = detalleRespuesta();
    return d && respuestaCAE_.resultado == "R" && (d->resultado != "R" || !os::Trim(d->cae).empty());
}
std::string ComponenteWSAFIP::CAE() const {
    if (const auto* d = detalleRespuesta()) return d->cae;
    if (const auto* v = ComprobanteConsultado()) return v->codAutorizacion;
    return {};
}
// "A" is given only for a queried voucher whose emission type is CAEA, ignoring case and
// surrounding spaces. After a CAE request no queried voucher is available, so the QR gets "E".
std::string ComponenteWSAFIP::TipoCodigoAutorizacion() const {
    if (const auto* v = ComprobanteConsultado())
        return os::asciiUpper(os::Trim(v->emisionTipo)) == "CAEA" ? "A" : "E";
    return "E";
}
std::string ComponenteWSAFIP::FechaComprobanteRespuesta() const {
    if (const auto* d = detalleRespuesta()) return d->cbteFch;
    if (const auto* v = ComprobanteConsultado()) return v->cbteFch;
    return {};
}
std::string ComponenteWSAFIP::FechaVencimientoCAE() const {
    if (const auto* d = detalleRespuesta()) return d->caeFchVto;
    if (const auto* v = ComprobanteConsultado()) return v->fchVto;
    return {};
}
int ComponenteWSAFIP::CantidadObservaciones() const {
    const auto* o = observaciones();
    return o ? static_cast<int>(o->size()) : 0;
}
int ComponenteWSAFIP::ObservacionesNoLeidas() const {
    if (const auto* d = detalleRespuesta()) return static_cast<int>(d->moreObservaciones);
    if (const auto* v = ComprobanteConsultado()) return static_cast<int>(v->moreObservaciones);
    return 0;
}
int ComponenteWSAFIP::CodigoObservacion() const {
    const auto* o = observaciones();
    const auto* m = o ? en(*o, IndiceItem) : nullptr;
    return m ? m->code : 0;
}
std::string ComponenteWSAFIP::MensajeObservacion() const {
    const auto* o = observaciones();
    const auto* m = o ? en(*o, IndiceItem) : nullptr;
    return m ? m->msg : std::string();
}

}  // namespace business
