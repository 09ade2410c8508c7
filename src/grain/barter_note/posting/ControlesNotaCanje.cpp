/*
 * Decides whether a barter note may be saved and words the reason when it may not.
 * ControlarNotaCanjeAGrabar is the check before writing: it shows the first cause that
 * CausaNotaCanjeInvalida finds, going through the lines and then the header fields.
 * CausaAplicacionTomada belongs inside the save's transaction, line by line, because another
 * station can take an application row after the first check. In the optional results nullopt means
 * no objection; causaCanje and the amount checks say the same with an empty text.
 */
#include "grain/barter_note/posting/ControlesNotaCanje.h"

#include "data/LlamadaListado.h"
#include "documents/ImportesDocumento.h"
#include "platform/os/Text.h"
#include "platform/ui/NumberInput.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace grain::barter_note {

namespace {

using documents::SignoImporte;

// The largest rate CNC_CAMBIO (NUMERIC(18,6)) holds whole; the amounts' rule keeps the rest within their
// NUMERIC(18,4) columns.
const std::string kCambioMaximo = "999999999999";

std::string invalido(const std::string& campo, const std::string& causa) {
    return "Valor inválido en " + campo + ": " + causa + ".";
}

// Puts the line into the field's name and leaves the sentence to the other overload, so both kinds
// of message read alike.
std::string invalido(const std::string& campo, int renglon, const std::string& causa) {
    return invalido(campo + " del renglón " + std::to_string(renglon), causa);
}

// A quantity as the grid shows it: up to 4 decimals, no trailing zeros.
std::string cifra(double v) {
    // 12.5 is printed as "12.5000" and cut to "12.5".
    char b[64];
    std::snprintf(b, sizeof b, "%.4f", v);
    std::string t = b;
    while (!t.empty() && t.back() == '0') t.pop_back();
    // The point is removed after the zeros, since it is what stops that loop: 100 goes "100.0000",
    // "100.", "100", and keeps its own zeros.
    if (!t.empty() && t.back() == '.') t.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and would be shown as "-0".
    return t == "-0" ? "0" : t;
}

// A whole number as typed; nullopt when the text holds none or one too long for any column.
std::optional<long long> entero(const std::string& texto) {
    const std::string n = ui::numberInput(os::Trim(texto));
    // A text with a point is refused, not truncated. Eighteen characters at most keep the value
    // within what strtoll can return.
    if (n.empty() || n.find('.') != std::string::npos || n.size() > 18) return std::nullopt;
    return std::strtoll(n.c_str(), nullptr, 10);
}

// To be asked before narrowing to 16 bits: 70000 would otherwise wrap round to 4464 and pass for
// another code. 0 to 32767 fits.
bool cabeEnCorto(long long v) {
    return v >= 0 && v <= std::numeric_limits<std::int16_t>::max();
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Año" has 4 bytes and gives
// 3.
std::size_t caracteres(const std::string& t) {
    std::size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

// A new line: 0 < exchanged <= delivered; a return (delivered below 0): delivered <= exchanged < 0.
std::string causaCanje(const RenglonNotaCanjeAGrabar& r) {
    // The sign of what was delivered picks the range and the message. Delivered 100 with 120
    // exchanged is refused by the last line, delivered -40 with -50 by the one before it; a
    // delivered 0 fits neither range and gets the last message.
    const double d = r.entregado, c = r.canje;
    if (d > 0 && c > 0 && c <= d) return {};
    if (d < 0 && c < 0 && c >= d) return {};
    if (d < 0) return "en una devolución debe ser menor que 0 y no menor que lo entregado (" + cifra(d) + ")";
    return "debe ser mayor que 0 y menor o igual a lo entregado (" + cifra(d) + ")";
}

std::optional<std::string> causaRenglon(const RenglonNotaCanjeAGrabar& r, bool nuevo) {
    // For a stored line the quantity is not checked, because modiRenglon rewrites nothing but its
    // relation.
    if (nuevo) {
        const std::string canje = causaCanje(r);
        if (!canje.empty()) return invalido("Cantidad a Canjear", r.fila, canje);
    }
    const std::string relacion = documents::CausaImporteInvalido(r.relacion, SignoImporte::Positivo, 4);
    if (!relacion.empty()) return invalido("Relación", r.fila, relacion);
    return std::nullopt;
}

std::optional<std::string> causaCarga(data::Session& s, const std::string& texto) {
    const std::optional<long long> carga = entero(texto);
    const std::string mostrada = os::Trim(texto);
    if (!carga) return invalido("Carga", "\"" + mostrada + "\" no es un código de carga");
    // The range test comes first and cuts the query short, so the cast never loses digits. A
    // number too large for the column is reported as a grain that does not exist.
    if (!cabeEnCorto(*carga) || data::ConexionGrabacion(s)
                                    .query("SELECT CAR_CODIGO FROM CARGAS WHERE CAR_CODIGO = ?",
                                           {db::Value(static_cast<std::int16_t>(*carga))})
                                    .eof())
        return invalido("Carga", "la carga " + mostrada + " no existe");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CausaNotaCanjeInvalida(data::Session& s, const NotaCanjeAGrabar& n) {
    // Other modes, a deletion among them, have no typed values to check.
    if (n.modo != "A" && n.modo != "M") return std::nullopt;
    for (const RenglonNotaCanjeAGrabar& r : n.renglones) {
        // In add mode every line counts as new, whatever its action says; in modify mode it takes
        // an "A".
        const bool nuevo = n.modo == "A" || r.accion == "A";
        if (!nuevo && r.accion != "M") continue;  // a stored line as it is: nothing of it is written
        if (std::optional<std::string> c = causaRenglon(r, nuevo)) return c;
    }
    if (std::optional<std::string> c = causaCarga(s, n.carga)) return c;
    // An empty sale place stands for 0. The code is checked for its range and not looked up in a
    // table, unlike the grain.
    const std::optional<long long> plaza = entero(n.plazaVenta.empty() ? "0" : n.plazaVenta);
    if (!plaza || !cabeEnCorto(*plaza))
        return invalido("Plaza Venta", "\"" + os::Trim(n.plazaVenta) + "\" no es un código de plaza");
    // Price and rate may be 0; the total further down may not, and it takes no decimals.
    const std::string precio = documents::CausaImporteInvalido(n.precio, SignoImporte::NoNegativo, 4);
    if (!precio.empty()) return invalido("Precio", precio);
    const std::string cambio =
        documents::CausaImporteInvalido(n.cambio, SignoImporte::NoNegativo, 6, kCambioMaximo);
    if (!cambio.empty()) return invalido("Cotización", cambio);
    const std::string total = documents::CausaImporteInvalido(n.total, SignoImporte::Positivo, 0);
    if (!total.empty()) return invalido("Total a Devolver", total);
    // The width is compared in characters, not bytes, so accented letters do not use up room
    // twice.
    const std::size_t largo = caracteres(n.observaciones);
    if (largo > kAnchoObservaciones)
        return invalido("Observaciones", "tienen " + std::to_string(largo) + " caracteres y caben " +
                                             std::to_string(kAnchoObservaciones));
    return std::nullopt;
}

bool ControlarNotaCanjeAGrabar(data::Session& s, const NotaCanjeAGrabar& n) {
    const std::optional<std::string> causa = CausaNotaCanjeInvalida(s, n);
    if (!causa) return true;
    s.host.msgBox(*causa, ui::msg::Exclamation, "Atención");
    return false;
}

// Meant to run just before the update of the same row and in the same transaction, since the row
// lock lasts until that ends. Two refusals are told apart: the row is gone, or its invoice part is
// already filled.
std::optional<std::string> CausaAplicacionTomada(data::Session& s, const RenglonNotaCanjeAGrabar& r) {
    char remito[64];
    // Branch 3 and number 125 come out as 0003-00000125.
    std::snprintf(remito, sizeof remito, "%s %s %04d-%08d", os::Trim(r.remitoCodigo).c_str(),
                  os::Trim(r.remitoLetra).c_str(), static_cast<int>(r.remitoSucursal),
                  static_cast<int>(r.remitoNumero));
    const std::string renglon = "El renglón " + std::to_string(r.fila) + " de la Nota de Canje (remito " +
                                remito + ", renglón " + std::to_string(r.remitoRenglon) + ")";
    // Read under the row's lock (PostgreSQL), so that no other station's save fills its invoice part
    // between this check and the update that completes it.
    db::RecordSet f = data::ConexionGrabacion(s).queryForUpdate(
        "SELECT ARF_FACTURACODIGO, ARF_FACTURALETRA, ARF_FACTURASUCURSAL, ARF_FACTURANUMERO, "
        "ARF_FACTURARENGLON FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = ?",
        {db::Value(r.identificacion)});
    if (f.eof())
        return renglon +
               " ya no está pendiente de aplicar: otro comprobante lo tomó mientras se cargaba la " +
               "nota. Quítelo y vuelva a elegir los renglones pendientes.";
    // A null invoice letter is what marks the row as free; the other invoice columns are read to
    // name the holder.
    if (f["ARF_FACTURALETRA"].isNull()) return std::nullopt;
    char tenedor[64];
    std::snprintf(tenedor, sizeof tenedor, "%s %s %04d-%08d",
                  os::Trim(f["ARF_FACTURACODIGO"].toText()).c_str(),
                  os::Trim(f["ARF_FACTURALETRA"].toText()).c_str(), f["ARF_FACTURASUCURSAL"].toInt32Or(0),
                  f["ARF_FACTURANUMERO"].toInt32Or(0));
    return renglon + " ya fue aplicado por " + tenedor + ", renglón " +
           std::to_string(f["ARF_FACTURARENGLON"].toInt32Or(0)) +
           ", mientras se cargaba la nota. Quítelo y vuelva a elegir los renglones pendientes.";
}

}  // namespace grain::barter_note
