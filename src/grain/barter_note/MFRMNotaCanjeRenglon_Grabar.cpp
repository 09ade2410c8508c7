// The barter note's save (a new one, the changes of a stored one, its deletion) in one transaction,
// the balance carry-over and the print after the commit, and the note's workbook.
#include "business/BajasComprobantes.h"
#include "business/journal/Comprobantes.h"
#include "data/CLS_SQLADO.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/order_lines/AplicacionesPedido.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace grain::barter_note {

namespace {

using db::Value;

Value corto(long v) {
    return Value(static_cast<std::int16_t>(v));
}

std::string celda(const ui::Grid& g, int fila, int col) {
    return os::Trim(g.value(fila, col));
}

Value entero(const ui::Grid& g, int fila, int col) {
    return Value(static_cast<std::int32_t>(std::atol(celda(g, fila, col).c_str())));
}

double doble(const ui::Grid& g, int fila, int col) {
    const std::optional<double> d = db::parseDouble(celda(g, fila, col));
    return d.value_or(0);
}

// A grid date as the writers take it: the date, null when the cell holds none.
Value fechaCelda(const ui::Grid& g, int fila, int col) {
    const std::optional<db::DateTime> f = db::DateTime::parse(celda(g, fila, col));
    return f ? Value(f->ddmmyyyy()) : Value(std::string());
}

// A figure the header procedures take as text, with a point for the decimals.
std::string textoCifra(const std::string& mostrado) {
    std::string t = os::Trim(mostrado);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    return t.empty() ? "0" : t;
}

bool llamar(data::Session& s, const char* paso, const char* procedimiento, const std::vector<Value>& p) {
    return documents::PasoGrabacion(s, paso, [&] {
        return data::GrabarLlamada(s, paso, data::LlamadaProcedimiento(procedimiento, p.size()), p);
    });
}

// A part of the workbook's name: only letters, digits and "-" stay.
std::string parteArchivo(const std::string& t) {
    std::string r;
    for (unsigned char c : os::Trim(t)) r += std::isalnum(c) || c == '-' ? static_cast<char>(c) : '_';
    return r;
}

std::string ceros(long v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v < 0 ? 0 : v);
    return b;
}

}  // namespace

void MFRMNotaCanjeRenglon::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    if (modo_ != "B" && !ValidarNotaCanje()) {
        SCMDGrabar.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
        return;
    }
    const std::string numeroTipeado = FPLINumeroComprobante.text();
    const bool grabado = Grabar();
    s_.GLO_Respuesta = Value(grabado);
    s_.GLO_Modo = modo_;
    SCMDGrabar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
    if (!grabado) {
        // The form stays as typed, the number the book proposed included.
        FPLINumeroComprobante.setText(numeroTipeado);
        return;
    }
    ActualizarSaldosDespues();
    if (modo_ == "A" && s_.GLO_ImprimeComprobante) ImprimirNota();
    hide();
}

bool MFRMNotaCanjeRenglon::Grabar() {
    s_.ProcesoGrabacion.clear();
    business::ClaveDocumento k = business::ClaveDeSesion(s_);
    k.Codigo = os::Trim(FTXTCodigoComprobante.text());
    k.Letra = FTXTLetracomprobante.text().empty() ? " " : FTXTLetracomprobante.text();
    k.Sucursal = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    k.Numero = std::atoi(FPLINumeroComprobante.value().c_str());
    k.Fecha = fecha();
    k.UenCuenta = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    k.CodigoCuenta = std::atoi(FPLICodigoCuenta.value().c_str());
    const business::ClaveDocumento antes = business::ClaveDeSesion(s_);
    business::ClaveASesion(s_, k);
    const bool bien =
        documents::GrabarEnTransaccion(s_, [this] { return GrabarPasos() && GrabarAuditoriaNota(); });
    if (!bien && modo_ == "A") business::ClaveASesion(s_, antes);
    return bien;
}

bool MFRMNotaCanjeRenglon::GrabarPasos() {
    const ui::Grid& g = FSPRCanjeRenglon;
    if (modo_ == "A") {
        if (!GrabarAltaCabeza()) return false;
        for (int i = 1; i <= g.maxRows(); ++i)
            if (!GrabarAltaRenglones(i) || !ModiApliFacVtaRemito(i)) return false;
        return true;
    }
    if (modo_ == "M") {
        if (!GrabarModiCabeza()) return false;
        for (int i = 1; i <= g.maxRows(); ++i) {
            const std::string accion = celda(g, i, ColAccion);
            if (accion == "A" && (!GrabarAltaRenglones(i) || !ModiApliFacVtaRemito(i))) return false;
            if (accion == "M" && !GrabarModiRenglones(i)) return false;
        }
        return true;
    }
    if (modo_ == "B") {
        if (!documents::PasoGrabacion(s_, "BajaNotaCanje", [&] {
                return business::BajaNotaCanje(s_, business::ClaveDeSesion(s_), s_.GLO_CodigoUEN);
            }))
            return false;
        for (int i = 1; i <= g.maxRows(); ++i)
            if (!business::BajaApliFacVtaRemito(s_, "F", std::atoi(celda(g, i, ColIdentificacion).c_str()),
                                                s_.GLO_CodigoUEN))
                return false;
        return true;
    }
    return false;
}

bool MFRMNotaCanjeRenglon::GrabarAltaCabeza() {
    return documents::PasoGrabacion(s_, "GrabarAltaCabeza", [&] {
        if (s_.GLO_Prenumerado) {
            std::int32_t numero = 0;
            if (!data::ObtenerNumeroComprobante(s_, s_.GLO_TipoComprobante, s_.GLO_LetraComprobante,
                                                s_.GLO_SucursalComprobante, s_.GLO_FechaComprobante, numero))
                return false;
            if (numero <= 0) documents::SinNumeroGrabacion(s_, "GrabarAltaCabeza", "la Nota de Canje");
            s_.GLO_NumeroComprobante = numero;
            FPLINumeroComprobante.setText(std::to_string(numero));
        }
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        const Value vacio{std::string()};
        return llamar(s_, "GrabarAltaCabeza", "ALTA_NOTACANJECABEZA",
                      {Value(k.Tipo),
                       Value(k.Codigo),
                       Value(k.Letra),
                       Value(k.Sucursal),
                       Value(k.Numero),
                       Value(k.Fecha.ddmmyyyy()),
                       Value(k.UenCuenta),
                       Value(k.CodigoCuenta),
                       Value(FTXTNombre.text()),
                       vacio,
                       vacio,
                       corto(0),
                       Value(textoCifra(FPDSTotal.value())),
                       corto(0),
                       vacio,
                       vacio,
                       vacio,
                       corto(0),
                       corto(0),
                       vacio,
                       Value(FPMEObservaciones.text()),
                       Value(std::to_string(carga())),
                       Value(static_cast<std::int32_t>(campania())),
                       Value(textoCifra(FPDSPrecioproductor.value())),
                       Value(static_cast<std::int32_t>(moneda())),
                       Value(std::to_string(std::atoi(FPLICodigoPlazaVenta.value().c_str()))),
                       Value(textoCifra(FPDSCotizacionDolar.value())),
                       Value(modo_),
                       Value(s_.GLO_CodigoUEN)});
    });
}

bool MFRMNotaCanjeRenglon::GrabarModiCabeza() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    const Value vacio{std::string()};
    return llamar(s_, "GrabarModiCabeza", "MODI_NOTACANJECABEZA",
                  {Value(k.Tipo),
                   Value(k.Codigo),
                   Value(k.Letra),
                   Value(k.Sucursal),
                   Value(k.Numero),
                   Value(k.Fecha.yyyymmdd()),
                   Value(k.UenCuenta),
                   Value(k.CodigoCuenta),
                   vacio,
                   vacio,
                   vacio,
                   corto(0),
                   corto(0),
                   Value(textoCifra(FPDSTotal.value())),
                   Value("C"),
                   Value(FPMEObservaciones.text()),
                   Value(std::to_string(carga())),
                   Value(static_cast<std::int32_t>(campania())),
                   Value(textoCifra(FPDSPrecioproductor.value())),
                   Value(static_cast<std::int32_t>(moneda())),
                   Value(std::to_string(std::atoi(FPLICodigoPlazaVenta.value().c_str()))),
                   Value(textoCifra(FPDSCotizacionDolar.value())),
                   Value(modo_),
                   Value(s_.GLO_CodigoUEN)});
}

bool MFRMNotaCanjeRenglon::GrabarAltaRenglones(int i) {
    const ui::Grid& g = FSPRCanjeRenglon;
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    return llamar(s_, "GrabarAltaRenglones", "Alta_Notacanjerenglon",
                  {Value(k.Tipo),
                   Value(k.Codigo),
                   Value(k.Letra),
                   Value(k.Sucursal),
                   Value(k.Numero),
                   corto(i),
                   Value(k.Fecha.ddmmyyyy()),
                   Value(k.UenCuenta),
                   Value(k.CodigoCuenta),
                   Value(celda(g, i, ColRubro)),
                   Value(celda(g, i, ColRubro)),
                   entero(g, i, ColArticulo),
                   entero(g, i, ColUenVendedor),
                   entero(g, i, ColVendedor),
                   Value(doble(g, i, ColCanje)),
                   corto(0),
                   Value(celda(g, i, ColRelacion)),
                   Value(celda(g, i, ColPedidoTipo)),
                   Value(celda(g, i, ColPedidoCodigo)),
                   Value(celda(g, i, ColPedidoLetra)),
                   entero(g, i, ColPedidoSucursal),
                   entero(g, i, ColPedidoNumero),
                   entero(g, i, ColPedidoRenglon),
                   fechaCelda(g, i, ColFechaPedido),
                   Value(celda(g, i, ColEntradaSalida)),
                   Value(celda(g, i, ColRemitoTipo)),
                   Value(celda(g, i, ColRemitoCodigo)),
                   Value(celda(g, i, ColRemitoLetra)),
                   entero(g, i, ColRemitoSucursal),
                   entero(g, i, ColRemitoNumero),
                   entero(g, i, ColRemitoRenglon),
                   fechaCelda(g, i, ColFecha),
                   Value(modo_),
                   Value(s_.GLO_CodigoUEN)});
}

bool MFRMNotaCanjeRenglon::GrabarModiRenglones(int i) {
    const ui::Grid& g = FSPRCanjeRenglon;
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    return llamar(
        s_, "GrabarModiRenglones", "Modi_NotaCanjeRenglon",
        {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
         entero(g, i, ColRemitoRenglon), Value(k.Fecha.ddmmyyyy()), Value(k.UenCuenta), Value(k.CodigoCuenta),
         corto(0), Value(doble(g, i, ColRelacion)), Value("C"), Value(modo_), Value(s_.GLO_CodigoUEN)});
}

// The barter line as the settling voucher of its application row: its invoice part.
bool MFRMNotaCanjeRenglon::ModiApliFacVtaRemito(int i) {
    const ui::Grid& g = FSPRCanjeRenglon;
    documents::DocumentoVinculos d;
    d.Modo = modo_;
    return documents::ModiApliFacVtaRemito(s_, i, doble(g, i, ColCanje), doble(g, i, ColEntregado),
                                           std::atoi(celda(g, i, ColIdentificacion).c_str()), "", "", d);
}

bool MFRMNotaCanjeRenglon::GrabarAuditoriaNota() {
    return documents::GrabarAuditoriaVoucher(
        s_, documents::InformacionAuditoria(business::ClaveDeSesion(s_), FTXTNombre.text()),
        FTXTComprobante.text(), modo_);
}

// After the commit, on the carry-over's own connection: the grain and campaign shown; a modified note
// whose grain changed first the stored grain from its stored campaign, then the grain shown from the
// earlier campaign. A failure leaves the note saved, and the user told so.
void MFRMNotaCanjeRenglon::ActualizarSaldosDespues() {
    const auto uen = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    const std::int32_t cuenta = std::atoi(FPLICodigoCuenta.value().c_str());
    bool bien = true;
    if (modo_ == "A" || modo_ == "B") {
        bien = ActualizarSaldos(s_, uen, cuenta, carga(), campania(), fecha());
    } else if (modo_ == "M") {
        if (cargaGuardada_ != carga())
            bien = ActualizarSaldos(s_, uen, cuenta, cargaGuardada_, campaniaGuardada_, fecha());
        const std::int16_t desde =
            campaniaGuardada_ != 0 ? std::min(campaniaGuardada_, campania()) : campania();
        bien = ActualizarSaldos(s_, uen, cuenta, carga(), desde, fecha()) && bien;
    }
    if (!bien)
        host().msgBox(
            "La Nota de Canje quedó grabada, pero no se pudieron actualizar los saldos de cereal de la "
            "cuenta. Actualícelos desde el proceso de saldos.",
            ui::msg::Exclamation, "Atención");
}

reports::Reportes& MFRMNotaCanjeRenglon::reportes() {
    if (!reportes_) reportes_ = std::make_unique<reports::Reportes>(s_);
    return *reportes_;
}

void MFRMNotaCanjeRenglon::ImprimirNota() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    reports::ImprimirComprobanteNumerado(reportes(), *this, true, false, k.Sucursal, k.Numero, k.Letra,
                                         k.Tipo, k.Codigo, k.UenCuenta, k.CodigoCuenta, k.Fecha, false);
}

std::vector<db::Value> MFRMNotaCanjeRenglon::ArgumentosListado() const {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    return {Value(os::Trim(k.Tipo)), Value(os::Trim(k.Codigo)), Value(os::Trim(k.Letra)),
            Value(k.Sucursal),       Value(k.Numero),           Value(k.Fecha.yyyymmdd()),
            Value(k.UenCuenta),      Value(k.CodigoCuenta)};
}

void MFRMNotaCanjeRenglon::Imprimir() {
    reports::Reportes& r = reportes();
    data::IniciarSP(s_, "List_ComprobanteNotaCanje");
    for (const Value& v : ArgumentosListado())
        data::AgregarArgumentoSP(s_, db::adoOfType(v.type()), data::ado::adParamInput, v);
    db::RecordSet filas;
    try {
        s_.GLO_SQLADO.GetRSFromSP(filas, s_.GLO_ConexionADO);
    } catch (const config::ErrorEjecucion&) {
        return;  // the gateway said why; the note stays saved
    }
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(os::Trim(s_.GLO_ReporteComprobante));
    pedido.Destino = DestinoImpresion;
    pedido.Copias = s_.GLO_CopiasComprobante < 1 ? std::int16_t{1} : s_.GLO_CopiasComprobante;
    pedido.Controles.fill(false);
    pedido.ArchivoExportacion = ArchivoExportacion;
    pedido.OrigenDatos = "OLEDB";
    pedido.Datos = &filas;
    pedido.Titulo = "Impresión de " + k.Codigo + "-" + k.Letra + "-" + std::to_string(k.Sucursal) + "-" +
                    std::to_string(k.Numero);
    try {
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report output said why; the note stays saved.
    }
}

std::filesystem::path MFRMNotaCanjeRenglon::ArchivoPlanilla() const {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    return std::filesystem::path(s_.GLO_Path) / "Plantillas" /
           (ceros(k.UenCuenta, 2) + ceros(k.CodigoCuenta, 4) + parteArchivo(k.Codigo) + ceros(k.Sucursal, 2) +
            ceros(k.Numero, 6) + ".XLS");
}

// The note's workbook, copied from the template the first time; the form writes nothing into it.
void MFRMNotaCanjeRenglon::SCMDPlanilla_Click() {
    const std::filesystem::path archivo = ArchivoPlanilla();
    std::error_code ec;
    if (!std::filesystem::exists(archivo, ec)) {
        const std::filesystem::path plantilla = archivo.parent_path() / "PlantillaCanje.XLS";
        if (!std::filesystem::copy_file(plantilla, archivo, ec) || ec) {
            host().msgBox("No se pudo crear la planilla de la Nota de Canje desde " + plantilla.string() +
                              ": " + ec.message(),
                          ui::msg::Exclamation, "Atención");
            return;
        }
    }
    const os::ResultadoProceso r = AbrirPlanilla(archivo);
    if (!r.ok())
        host().msgBox(
            "No se pudo abrir la planilla " + archivo.string() + (r.error.empty() ? "" : ": " + r.error),
            ui::msg::Exclamation, "Atención");
}

}  // namespace grain::barter_note
