// The barter note's save: the note taken from the form into its record (posting/GrabarNotaCanje
// writes it), the balance carry-over and the print after the commit, and the note's workbook.
#include "business/journal/Comprobantes.h"
#include "data/CLS_SQLADO.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/ImportesDocumento.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "grain/barter_note/posting/GrabarNotaCanje.h"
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

std::string celda(const ui::Grid& g, int fila, int col) {
    return os::Trim(g.value(fila, col));
}

std::int32_t entero(const ui::Grid& g, int fila, int col) {
    return static_cast<std::int32_t>(std::atol(celda(g, fila, col).c_str()));
}

double doble(const ui::Grid& g, int fila, int col) {
    const std::optional<double> d = db::parseDouble(celda(g, fila, col));
    return d.value_or(0);
}

// A grid date as the writers take it: "dd/mm/yyyy", empty when the cell holds none.
std::string fechaCelda(const ui::Grid& g, int fila, int col) {
    const std::optional<db::DateTime> f = db::DateTime::parse(celda(g, fila, col));
    return f ? f->ddmmyyyy() : std::string();
}

// A figure the header procedures take as text, with a point for the decimals.
std::string textoCifra(const std::string& mostrado) {
    std::string t = os::Trim(mostrado);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    return t.empty() ? "0" : t;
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

// The note as its save takes it: the key from the heading, the header fields, each grid row once. A
// number box that holds no number gives its text, so that the save names it instead of reading 0.
NotaCanjeAGrabar MFRMNotaCanjeRenglon::ArmarNotaCanjeAGrabar() const {
    const ui::Grid& g = FSPRCanjeRenglon;
    NotaCanjeAGrabar n;
    n.modo = modo_;
    business::ClaveDocumento& k = n.clave;
    k = business::ClaveDeSesion(s_);
    k.Codigo = os::Trim(FTXTCodigoComprobante.text());
    k.Letra = FTXTLetracomprobante.text().empty() ? " " : FTXTLetracomprobante.text();
    k.Sucursal = static_cast<std::int16_t>(std::atoi(FPLISucursal.value().c_str()));
    k.Numero = std::atoi(FPLINumeroComprobante.value().c_str());
    k.Fecha = fecha();
    k.UenCuenta = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    k.CodigoCuenta = std::atoi(FPLICodigoCuenta.value().c_str());
    n.prenumerado = s_.GLO_Prenumerado;
    n.nombre = FTXTNombre.text();
    n.comprobante = FTXTComprobante.text();
    n.afectacion = s_.GLO_AfectacionComprobante;
    n.total = textoCifra(FPDSTotal.value());
    n.observaciones = FPMEObservaciones.text();
    n.carga = documents::TextoImporteCaja(FPLICodigoCarga);
    n.campania = campania();
    n.precio = textoCifra(documents::TextoImporteCaja(FPDSPrecioproductor));
    n.moneda = moneda();
    n.plazaVenta = documents::TextoImporteCaja(FPLICodigoPlazaVenta);
    n.cambio = textoCifra(documents::TextoImporteCaja(FPDSCotizacionDolar));
    for (int i = 1; i <= g.maxRows(); ++i) {
        if (modo_ == "B") {
            n.aplicacionesBaja.push_back(std::atoi(celda(g, i, ColIdentificacion).c_str()));
            continue;
        }
        RenglonNotaCanjeAGrabar r;
        r.fila = i;
        r.accion = celda(g, i, ColAccion);
        r.rubro = celda(g, i, ColRubro);
        r.articulo = entero(g, i, ColArticulo);
        r.entregado = doble(g, i, ColEntregado);
        r.canje = doble(g, i, ColCanje);
        r.relacion = celda(g, i, ColRelacion);
        r.fechaRemito = fechaCelda(g, i, ColFecha);
        r.remitoTipo = celda(g, i, ColRemitoTipo);
        r.remitoCodigo = celda(g, i, ColRemitoCodigo);
        r.remitoLetra = celda(g, i, ColRemitoLetra);
        r.remitoSucursal = entero(g, i, ColRemitoSucursal);
        r.remitoNumero = entero(g, i, ColRemitoNumero);
        r.remitoRenglon = entero(g, i, ColRemitoRenglon);
        r.entradaSalida = celda(g, i, ColEntradaSalida);
        r.uenVendedor = entero(g, i, ColUenVendedor);
        r.vendedor = entero(g, i, ColVendedor);
        r.pedidoTipo = celda(g, i, ColPedidoTipo);
        r.pedidoCodigo = celda(g, i, ColPedidoCodigo);
        r.pedidoLetra = celda(g, i, ColPedidoLetra);
        r.pedidoSucursal = entero(g, i, ColPedidoSucursal);
        r.pedidoNumero = entero(g, i, ColPedidoNumero);
        r.pedidoRenglon = entero(g, i, ColPedidoRenglon);
        r.fechaPedido = fechaCelda(g, i, ColFechaPedido);
        r.identificacion = std::atoi(celda(g, i, ColIdentificacion).c_str());
        n.renglones.push_back(std::move(r));
    }
    return n;
}

bool MFRMNotaCanjeRenglon::Grabar() {
    NumerosNotaCanje n;
    if (!GrabarNotaCanje(s_, ArmarNotaCanjeAGrabar(), n)) return false;
    // The number a pre-numbered book gave shows once the save has committed.
    if (n.numero != 0) FPLINumeroComprobante.setText(std::to_string(n.numero));
    return true;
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
