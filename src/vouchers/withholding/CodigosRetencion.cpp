/*
 * Builds the fixed-position combo text of a voucher code, reads it back, and answers yes-or-no
 * questions about codes by looking them up in short literal lists. ArmarItemComprobante and
 * LeerItemComprobante are two halves of one format and share the two marks, so a change to one
 * must be matched in the other. The classifiers hold no state and compare exact text, so a type or
 * code must arrive trimmed and in upper case to match.
 */
#include "vouchers/withholding/CodigosRetencion.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <initializer_list>

namespace vouchers {
namespace {

constexpr std::string_view kMarcaTipo = "Ç";
constexpr std::string_view kMarcaCodigo = "^";

bool entre(std::string_view v, std::initializer_list<std::string_view> lista) {
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// Pads but never cuts: "I129" in 5 becomes " I129", while a longer text passes whole and widens
// the item.
std::string aDerecha(const std::string& texto, std::size_t ancho) {
    return texto.size() >= ancho ? texto : std::string(ancho - texto.size(), ' ') + texto;
}

// The denomination in 70 characters (not bytes): an accented letter counts once.
std::string enSetenta(const std::string& texto) {
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size() && caracteres < 70;) {
        std::size_t largo = 1;
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        // The lead byte of a UTF-8 character tells its length, so the cut at 70 never splits an
        // accented letter.
        if (c >= 0xF0)
            largo = 4;
        else if (c >= 0xE0)
            largo = 3;
        else if (c >= 0xC0)
            largo = 2;
        r.append(texto, i, largo);
        i += largo;
        ++caracteres;
    }
    return r + std::string(70 - caracteres, ' ');
}

}  // namespace

std::string ArmarItemComprobante(const std::string& denominacion, const std::string& tipo,
                                 const std::string& codigo) {
    return enSetenta(denominacion) + std::string(kMarcaTipo) + aDerecha(tipo, 2) + std::string(kMarcaCodigo) +
           aDerecha(codigo, 5);
}

ItemComprobante LeerItemComprobante(const std::string& item) {
    ItemComprobante r;
    // Searched from the end, so a "Ç" inside the denomination is not taken for the mark.
    const std::size_t tipo = item.rfind(kMarcaTipo);
    if (tipo == std::string::npos) {
        r.Denominacion = os::Trim(item);
        return r;
    }
    r.Denominacion = os::Trim(item.substr(0, tipo));
    // The mark takes more than one byte in UTF-8, so its size is added instead of 1.
    const std::size_t desde = tipo + kMarcaTipo.size();
    r.Tipo = os::Trim(item.substr(desde, 2));
    const std::size_t codigo = item.find(kMarcaCodigo, desde);
    if (codigo != std::string::npos) r.Codigo = os::Trim(item.substr(codigo + kMarcaCodigo.size()));
    return r;
}

bool NumeraSistema(std::string_view compraVenta, std::string_view tipo, std::string_view codigo) {
    // Purchases are numbered by the system unless listed here; any other side counts as sales,
    // where the rule is reversed and only the listed pairs are.
    if (compraVenta == "C") {
        if (entre(tipo, {"CA", "CC", "PN"})) return false;
        if (tipo == "PI" && entre(codigo, {"C3337", "E3337", "C2459", "E2459"})) return false;
        if (tipo == "PB" && entre(codigo, {"C3895", "E3895"})) return false;
        return true;
    }
    if (entre(tipo, {"PI", "DA", "BA", "TA"}) &&
        entre(codigo, {"I3337", "D3337", "I2459", "D2459", "P4325", "D4325"}))
        return true;
    return entre(tipo, {"BA", "PB", "DA", "TA"}) && entre(codigo, {"B3895", "D3895", "B939", "D939"});
}

bool EsComprobanteOficial(std::string_view tipo) {
    return entre(tipo, {"DA", "BA", "TA"});
}

bool EligeSucursal(std::string_view tipo, std::string_view codigo) {
    // PI is left out here, though NumeraSistema accepts PI with these same codes: its branch stays
    // locked.
    if (entre(codigo, {"I2459", "D2459", "P4325", "D4325"}) && tipo != "PI") return true;
    return entre(codigo, {"DBSEL", "CRSEL", "B3895", "D3895"});
}

bool EsRetencionGanancias(std::string_view codigo) {
    return entre(codigo, {"G2784", "D2784", "G2267", "D2267"});
}
bool EsRG4325Venta(std::string_view codigo) {
    return entre(codigo, {"P4325", "D4325"});
}
bool EsRG4325Compra(std::string_view codigo) {
    return entre(codigo, {"I4325", "D4325"});
}
bool EsRG2459(std::string_view codigo) {
    return entre(codigo, {"I2459", "D2459"});
}
bool OfreceOperacionPrimaria(std::string_view tipo, std::string_view codigo) {
    return tipo == "RI" && entre(codigo, {"I129", "I129N", "I129S", "DI129"});
}
bool TieneTipoOficialPropio(std::string_view codigo) {
    return entre(codigo, {"D4325", "D2459", "CRSEL", "P4325", "I2459", "DBSEL", "B3895", "D3895"});
}
bool EsComprobanteOPFFA(std::string_view codigo) {
    return codigo == "OPFFA";
}

}  // namespace vouchers
