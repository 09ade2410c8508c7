#include "documents/ImpresionComprobante.h"

#include "platform/os/Text.h"

namespace documents {

reports::ColeccionCampos ValoresListadoComprobante(const business::ClaveDocumento& k) {
    reports::ColeccionCampos v;
    reports::AgregarParametroReporte(v, 1, "1", db::Value(os::Trim(k.Tipo)));
    reports::AgregarParametroReporte(v, 2, "1", db::Value(os::Trim(k.Codigo)));
    reports::AgregarParametroReporte(v, 3, "1", db::Value(os::Trim(k.Letra)));
    reports::AgregarParametroReporte(v, 4, "2", db::Value(k.Sucursal));
    reports::AgregarParametroReporte(v, 5, "3", db::Value(k.Numero));
    reports::AgregarParametroReporte(v, 6, "1", db::Value(k.Fecha.yyyymmdd()));
    reports::AgregarParametroReporte(v, 7, "2", db::Value(k.UenCuenta));
    reports::AgregarParametroReporte(v, 8, "3", db::Value(k.CodigoCuenta));
    return v;
}

reports::ColeccionCampos ValoresListadoCertificado(std::int16_t sucursal, std::int32_t numero) {
    reports::ColeccionCampos v;
    reports::AgregarParametroReporte(v, 1, "2", db::Value(sucursal));
    reports::AgregarParametroReporte(v, 2, "3", db::Value(numero));
    return v;
}

std::string ReporteWebPI(const std::string& reporte) {
    if (TerminaEnRPT(reporte)) {
        const std::size_t g = reporte.find('_');
        return reporte.substr(0, g != std::string::npos ? g : reporte.find('.')) + "WEB.rpt";
    }
    const std::size_t y = reporte.find('&');
    return (y != std::string::npos ? reporte.substr(0, y) : reporte) + "WEB.rpt";
}

std::string LiteralListado(std::string_view texto) {
    std::string r = "'";
    for (char c : texto) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

std::vector<std::string> LiteralesListado(const reports::ColeccionCampos& valores) {
    std::vector<std::string> r;
    for (const reports::CLS_CampoVB& c : valores)
        r.push_back(c.TipoDato == "1" ? LiteralListado(c.valor.toText())
                                      : (c.valor.isNull() ? "0" : c.valor.toText()));
    return r;
}

std::string UnirLiterales(const std::vector<std::string>& literales, std::string_view separador) {
    std::string t;
    for (const std::string& l : literales) t += (t.empty() ? "" : std::string(separador)) + l;
    return t;
}

bool TerminaEnRPT(std::string_view nombre) {
    const std::string t = os::Trim(std::string(nombre));
    return t.size() >= 3 && os::upperCase(t.substr(t.size() - 3)) == "RPT";
}

}  // namespace documents
