/*
 * Turns a stored voucher's key and report name into what its printing needs. The Valores functions
 * build numbered, typed parameters; LiteralesListado and UnirLiterales turn such parameters into
 * the text of an argument list. On the naming side, NombresReporteReimpresion cuts a report name
 * down to an upper-case base and works out the template, and ListadoDeReporte looks that base up
 * to find the listing and the kind of arguments it takes. The only state kept between calls is
 * that lookup table, which does not change once built.
 */
#include "documents/ImpresionComprobante.h"

#include "platform/os/Text.h"
#include "platform/print/TemplateNames.h"

#include <map>

namespace documents {

namespace {

constexpr const char* kGeneral = "FACTURACION_GENERAL";
constexpr const char* kCereal = "COMERCIALIZACION_CEREAL";

bool empiezaCon(const std::string& t, std::string_view p) {
    // compare clamps the length to what `t` holds, so a text shorter than the prefix simply
    // differs and nothing is thrown.
    return t.compare(0, p.size(), p) == 0;
}

bool terminaCon(const std::string& t, std::string_view p) {
    // The size test must come first: with a shorter `t` the subtraction would wrap around and
    // compare would throw out_of_range.
    return t.size() >= p.size() && t.compare(t.size() - p.size(), p.size(), p) == 0;
}

}  // namespace

// The second argument is the position and the third the data type: LiteralesListado quotes "1" and
// leaves the others plain. The date goes as text, so 3 May 2024 ends up as '20240503'. Positions
// must follow the listing's own parameter order.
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
        // "FACTURA_A.rpt" gives "FACTURAWEB.rpt" and, without an underscore, "FACTURA.rpt" gives
        // the same. With neither mark, find returns npos and substr keeps the whole name.
        return reporte.substr(0, g != std::string::npos ? g : reporte.find('.')) + "WEB.rpt";
    }
    const std::size_t y = reporte.find('&');
    return (y != std::string::npos ? reporte.substr(0, y) : reporte) + "WEB.rpt";
}

std::string LiteralListado(std::string_view texto) {
    std::string r = "'";
    // Doubling the quote keeps it inside the literal: O'Higgins becomes 'O''Higgins'. An empty
    // text still gives a pair of quotes, so its place in the list is kept.
    for (char c : texto) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

std::vector<std::string> LiteralesListado(const reports::ColeccionCampos& valores) {
    std::vector<std::string> r;
    // A null number becomes 0 rather than an empty text, which would leave a gap between two
    // separators.
    for (const reports::CLS_CampoVB& c : valores)
        r.push_back(c.TipoDato == "1" ? LiteralListado(c.valor.toText())
                                      : (c.valor.isNull() ? "0" : c.valor.toText()));
    return r;
}

std::string UnirLiterales(const std::vector<std::string>& literales, std::string_view separador) {
    std::string t;
    // The separator is added once `t` holds something, so there is none before the first literal
    // or after the last; an empty vector gives "".
    for (const std::string& l : literales) t += (t.empty() ? "" : std::string(separador)) + l;
    return t;
}

bool TerminaEnRPT(std::string_view nombre) {
    const std::string t = os::Trim(std::string(nombre));
    // The length is checked before the subtraction, which would wrap on a shorter name and make
    // substr throw. No dot is required.
    return t.size() >= 3 && os::upperCase(t.substr(t.size() - 3)) == "RPT";
}

NombresReporte NombresReporteReimpresion(const std::string& reporteFila, const std::string& tipo,
                                         std::int16_t tipoTalonario) {
    std::string nombre = os::Trim(reporteFila);
    NombresReporte n;
    const std::string mayus = os::upperCase(nombre);
    const bool las = empiezaCon(mayus, "LAS_");
    // A name with neither the LAS_ prefix nor the RPT ending is a layout: it is kept whole as the
    // base.
    if (!las && !terminaCon(mayus, "RPT")) {
        n.Base = nombre;
    } else {
        // Only LAS_ names can get here without the ending. The change to `nombre` also reaches the
        // template name worked out below.
        if (!terminaCon(mayus, "RPT")) nombre += ".RPT";
        const std::string m = os::upperCase(nombre);
        if (las) {
            const std::string resto = nombre.substr(4);
            const std::size_t y = resto.find('&');
            // "LAS_ComprobanteFV&A" has become "LAS_ComprobanteFV&A.RPT" by now; past the prefix
            // and up to the "&" it leaves "ComprobanteFV".
            n.Base = resto.substr(0, y != std::string::npos ? y : resto.find('.'));
        } else if (const std::size_t g = nombre.find('_'); g != std::string::npos) {
            n.Base = nombre.substr(0, g);
        } else {
            // Drops "WEB.RPT" (7 characters) or ".RPT" (4), so "ComprobanteFVWEB.rpt" and
            // "ComprobanteFV.rpt" share the base "ComprobanteFV".
            n.Base = nombre.substr(0, nombre.size() - (terminaCon(m, "WEB.RPT") ? 7 : 4));
        }
    }
    // The keys of ListadoDeReporte are in upper case, so the base is left in the same form.
    n.Base = os::upperCase(n.Base);
    n.Plantilla = tipo != "PI" ? print::AjustarReporteElectronico(tipoTalonario, nombre, 0, "", "", false)
                               : ReporteWebPI(nombre);
    return n;
}

std::optional<ListadoReimpresion> ListadoDeReporte(const std::string& base) {
    using A = ArgumentosReimpresion;
    // Built on the first call and reused afterwards; C++ makes this initialization happen once
    // even with several threads.
    static const std::map<std::string, ListadoReimpresion> tabla = [] {
        std::map<std::string, ListadoReimpresion> t;
        // Gives several base names the same listing. A name entered twice would keep the later
        // entry. Names must be written in upper case, or the lookup will not find them.
        auto poner = [&t](std::initializer_list<const char*> nombres, ListadoReimpresion l) {
            for (const char* n : nombres) t[n] = l;
        };
        poner({"AJUSTEIVA"}, {kGeneral, "List_AjusteIVA", A::AjusteIva});
        poner({"CERTIFB4396", "CERTIFG2784"}, {kGeneral, "List_CertificadoRetencion", A::Certificado});
        // Known, but with no listing to run: the caller gets an entry marked Ninguno, not the
        // nullopt of an unknown name.
        poner({"CERTIFICADOCALIDAD"}, {"", "", A::Ninguno});
        poner({"COMPROBANTEAJUSTE"}, {kGeneral, "List_ComprobanteAjuste", A::Ajuste, true});
        poner({"COMPROBANTEC1116RT"}, {kCereal, "List_ComprobanteC1116RT", A::PrimerosCinco});
        poner({"COMPROBANTECERTIFICADO"}, {kCereal, "List_ComprobanteCertificado", A::Certificado});
        poner({"COMPROBANTEDIFKILOS"}, {kGeneral, "List_ComprobanteDifKilos", A::Comprobante});
        poner({"COMPROBANTEFINALCOMPRA", "COMPROBANTEFINALCOMPRAB", "COMPROBANTEFINALCOMPRAC",
               "COMPROBANTEC1116C", "COMPROBANTELPG"},
              {kCereal, "List_ComprobanteFinalCompra", A::Comprobante});
        poner({"COMPROBANTEFN"}, {kGeneral, "List_ComprobanteFactDirecta", A::Comprobante});
        poner({"COMPROBANTEFONDOAGROPECUA"}, {kGeneral, "List_ComprobanteFondoAgropecuario", A::Comprobante});
        poner({"COMPROBANTEFS"}, {"FACTURA_SERVICIO", "List_ComprobanteFactServicios", A::Comprobante, true});
        poner({"COMPROBANTEFV", "COMPROBANTECTASOC", "COMPROBANTEDIFFL"},
              {kGeneral, "List_ComprobanteFactVenta", A::Comprobante, true});
        poner({"COMPROBANTELIQUIDACION"}, {kGeneral, "List_ComprobanteLiquidacion", A::Comprobante});
        poner({"COMPROBANTEIVA2459", "COMPROBANTEPERCEPCIONI2459", "COMPROBANTEPERCEPI2459"},
              {kGeneral, "List_ComprobantePercepcionI2459", A::Comprobante});
        poner({"COMPROBANTELIQFLETE"}, {kGeneral, "List_ComprobanteLiquidacionFletes", A::Comprobante});
        poner({"COMPROBANTELIQPRODUCTO"}, {kGeneral, "List_ComprobanteFactLiquidoProducto", A::Comprobante});
        poner({"COMPROBANTEREMITO"}, {kGeneral, "List_ComprobanteRemito", A::MarcaYComprobante});
        poner({"COMPROBANTEPEDIDO"}, {"PEDIDOS_INSUMOS", "List_ComprobantePedido", A::Comprobante});
        poner({"COMPROBANTEREMITOCARGA"}, {kGeneral, "List_ComprobanteRemitoCarga", A::Comprobante});
        poner({"COMPROBANTERTOTRANSF", "COMPROBANTEREMITOTRANSF"},
              {kGeneral, "List_ComprobanteRemitoTransf", A::MarcaYPrimerosSeis});
        poner({"COMPROBANTERETENCIONI129"}, {kGeneral, "List_ComprobanteRetenciones", A::Comprobante});
        poner({"COMPROBANTEFACTSELLOS"}, {kGeneral, "List_ComprobanteFactSellos", A::Comprobante, true});
        poner({"COMPROBANTEFACTFORMULARIOS"}, {kGeneral, "List_ComprobanteFactFormularios", A::Comprobante});
        poner({"COMPROBANTEFACTANALISIS"}, {kGeneral, "List_ComprobanteFactAnalisis", A::Comprobante});
        poner({"COMPROBANTESELLOS"}, {kGeneral, "List_ComprobanteSellos", A::Comprobante, true});
        poner({"COMPROBANTEVTADIRECTA", "COMPROBANTEVENTADIRECTA"},
              {kGeneral, "List_ComprobanteVentadirecta", A::Comprobante, true});
        poner({"COMPROBANTEVALEFLETE"}, {"VALE_FLETE_TRANSPORTE", "List_ComprobanteValeFlete", A::Vale});
        // Same listing as the entry above, but with ParametroValeFL set; the false before it
        // leaves Copia off.
        poner({"COMPROBANTEVALEFLETEFL"},
              {"VALE_FLETE_TRANSPORTE", "List_ComprobanteValeFlete", A::Vale, false, true});
        return t;
    }();
    // Case is ignored but blanks are not: the base must come already trimmed.
    const auto i = tabla.find(os::upperCase(base));
    if (i == tabla.end()) return std::nullopt;
    return i->second;
}

}  // namespace documents
