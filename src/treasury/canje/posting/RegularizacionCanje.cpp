#include "treasury/canje/posting/RegularizacionCanje.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "treasury/library/cheques/FilaRegularizacion.h"

#include <charconv>
#include <limits>

namespace treasury::canje {

namespace {

constexpr std::int32_t kErrorTipos = 13;
constexpr const char* kPrimeras = "DETV";
constexpr const char* kSegundas = "ACUW";

// The position of a letter in its row of pairs (0 to 3), or -1.
int posicion(const std::string& tipo, const char* letras) {
    if (tipo.size() != 1) return -1;
    for (int i = 0; i < 4; ++i)
        if (letras[i] == tipo[0]) return i;
    return -1;
}

std::int32_t entero(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32Or(0);
}

}  // namespace

bool EsTipoRegularizacion(const std::string& tipo) {
    return posicion(tipo, kPrimeras) >= 0 || posicion(tipo, kSegundas) >= 0;
}

std::string TipoPorComprobante(const std::string& comprobante) {
    if (comprobante.size() < 3 || comprobante.substr(0, 2) != "RZ") return {};
    const std::string codigo(os::trimSpaces(comprobante.substr(2)));
    for (int i = 0; i < 4; ++i)
        for (const std::string& tipo : {std::string(1, kPrimeras[i]), std::string(1, kSegundas[i])})
            if (CodigoRegularizacion(tipo) == codigo) return tipo;
    return {};
}

std::uint8_t ClaseRegularizacion(const std::string& tipo, const std::string& comprobante) {
    if (tipo != "D" && tipo != "A") return ClaseValorRegularizacion(tipo);
    const std::string codigo =
        comprobante.size() > 2 ? std::string(os::trimSpaces(comprobante.substr(2))) : "";
    if (codigo == "RGDEC" || codigo == "RGAEC") return 10;
    if (codigo == "RGDTC" || codigo == "RGATC") return 11;
    if (codigo == "RGDTB" || codigo == "RGATB") return 12;
    return 2;
}

bool EsContraparteRegularizacion(const std::string& tipo, const std::string& otro) {
    if (posicion(otro, kPrimeras) >= 0) return otro != tipo;
    const int par = posicion(tipo, kPrimeras);
    return par >= 0 && posicion(otro, kSegundas) == par;
}

LineaRegularizacion LeerLineaRegularizacion(int fila, const std::string& tipo, const std::string& comprobante,
                                            const std::string& clave) {
    LineaRegularizacion l;
    l.fila = fila;
    l.tipo = tipo;
    l.clase = ClaseRegularizacion(tipo, comprobante);
    const std::string_view banco =
        os::trimSpaces(std::string_view(clave).substr(0, std::min<std::size_t>(5, clave.size())));
    int n = 0;
    const auto [fin, ec] = std::from_chars(banco.data(), banco.data() + banco.size(), n);
    if (banco.empty() || ec != std::errc{} || fin != banco.data() + banco.size() ||
        n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        throw config::ErrorEjecucion(kErrorTipos, "No coinciden los tipos: la fila " + std::to_string(fila) +
                                                      " de Contabilidad regulariza el valor \"" + clave +
                                                      "\", cuyo banco no es un código de banco.");
    l.banco = static_cast<std::int16_t>(n);
    l.numero = clave.size() > 5 ? std::string(os::trimSpaces(clave.substr(5))) : std::string();
    return l;
}

bool TieneContraparte(const std::vector<LineaRegularizacion>& lineas, const LineaRegularizacion& l) {
    if (l.numero.empty()) return false;
    for (const LineaRegularizacion& k : lineas)
        if (k.fila != l.fila && k.banco == l.banco && k.numero == l.numero &&
            EsContraparteRegularizacion(l.tipo, k.tipo))
            return true;
    return false;
}

DocumentoRegularizado LeerDocumentoRegularizado(db::Connection& c, const LineaRegularizacion& l) {
    DocumentoRegularizado d;
    db::RecordSet rs = c.query(
        "SELECT DOC_ESTADODOC, DOC_ING_SUCURSAL, DOC_SAL_SUCURSAL, DOC_REG_CARATULA, DOC_REC_SUCURSAL, "
        "DOC_REC_CARATULA, DOC_REC_NROLINEA, DOC_REC_FECHA FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = ? AND "
        "DOC_EMISOR = ? AND DOC_NUMERODOC = ?",
        {db::Value(static_cast<std::int16_t>(l.clase)), db::Value(std::to_string(l.banco)),
         db::Value(l.numero)});
    if (rs.eof()) return d;
    d.existe = true;
    d.estado = static_cast<std::uint8_t>(entero(rs["DOC_ESTADODOC"]));
    d.ambasSucursales = entero(rs["DOC_ING_SUCURSAL"]) > 0 && entero(rs["DOC_SAL_SUCURSAL"]) > 0;
    d.regularizadoAntes = entero(rs["DOC_REG_CARATULA"]) >= 1;
    d.sucursalRechazo = static_cast<std::int16_t>(entero(rs["DOC_REC_SUCURSAL"]));
    d.caratulaRechazo = entero(rs["DOC_REC_CARATULA"]);
    d.lineaRechazo = static_cast<std::int16_t>(entero(rs["DOC_REC_NROLINEA"]));
    const db::Value fecha = rs["DOC_REC_FECHA"];
    if (!fecha.isNull()) d.fechaRechazo = fecha.toDate();
    return d;
}

}  // namespace treasury::canje
