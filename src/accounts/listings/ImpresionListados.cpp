/*
 * Takes a listing form from its screen values to a report preview. A form chains its values into
 * ArgumentosListado, obtains the output from SalidaListados and passes both to
 * ImprimirListadoVistaPrevia, which builds the report's query from the procedure and its
 * arguments. The other functions read combos and date boxes and compose heading texts. A coverage
 * text has to join the report parameters before the preview starts.
 */
#include "accounts/listings/ImpresionListados.h"

#include "platform/os/Text.h"
#include "platform/ui/Lists.h"
#include "reports/ImprimirReporte.h"

#include <exception>

namespace accounts {

// The position is the current size plus one, so the first argument gets 1 and the order of the
// chained calls is the order of the procedure's arguments.
ArgumentosListado& ArgumentosListado::texto(const std::string& t) {
    reports::AgregarParametroReporte(valores, static_cast<std::int32_t>(valores.size()) + 1, "1",
                                     db::Value(t));
    return *this;
}

ArgumentosListado& ArgumentosListado::entero(std::int32_t x) {
    reports::AgregarParametroReporte(valores, static_cast<std::int32_t>(valores.size()) + 1, "3",
                                     db::Value(x));
    return *this;
}

reports::Reportes& SalidaListados::reportes(data::Session& s) {
    // An output lent by the caller must be set before the first call and outlive its use here.
    // Otherwise that call makes one, and later calls return the same object.
    if (!Reportes) {
        propios_ = std::make_unique<reports::Reportes>(s);
        Reportes = propios_.get();
    }
    return *Reportes;
}

bool ImprimirListadoVistaPrevia(reports::Reportes& r, const std::string& archivo,
                                const std::string& procedimiento, const reports::ColeccionCampos& valores,
                                const std::string& titulo) {
    reports::SolicitudReporte p;
    p.ArchivoReporte = r.RutaReporte(archivo);
    p.Destino = "P";
    p.Copias = 1;
    // The request holds a pointer to the parameters of `r`, so they must be complete before this
    // call.
    p.Parametros = &r.GLO_ParametrosReporte;
    p.OrigenDatos = "OLEDB";
    p.TextoSQL = reports::ArmarExecReporte(procedimiento, valores);
    p.Titulo = titulo;
    // Only a report error becomes false; other exceptions go on to the calling form.
    try {
        reports::ImprimirReporte(r, p);
        return true;
    } catch (const reports::ErrorReporte&) {
        return false;  // the report window said why
    }
}

std::string RangoImpreso(std::int64_t desde, std::int64_t hasta) {
    if (desde == hasta) return std::to_string(desde);
    return std::to_string(desde) + " a " + std::to_string(hasta);
}

std::string FechasImpresas(const ui::DateBox& desde, const ui::DateBox& hasta) {
    const std::optional<db::DateTime> d = FechaListado(desde), h = FechaListado(hasta);
    if (!d || !h) return {};
    if (d->ddmmyyyy() == h->ddmmyyyy()) return d->ddmmyyyy();
    return d->ddmmyyyy() + " a " + h->ddmmyyyy();
}

std::string AlcanceListado(const std::vector<std::pair<std::string, std::string>>& partes) {
    std::string out;
    for (const auto& [etiqueta, valor] : partes) {
        const std::string v = os::Trim(valor);
        if (v.empty()) continue;
        if (!out.empty()) out += "   ";
        // The label is tested untrimmed, since its final blank is what selects the form without a
        // colon.
        if (!etiqueta.empty() && etiqueta.back() == ' ')
            out += etiqueta + v;
        else
            out += os::Trim(etiqueta) + ": " + v;
    }
    return out;
}

void AgregarAlcanceListado(reports::ColeccionCampos& parametros, const std::string& alcance) {
    reports::AgregarParametroReporte(parametros, static_cast<std::int32_t>(parametros.size()) + 1, "1",
                                     db::Value(alcance));
}

std::optional<db::DateTime> FechaListado(const ui::DateBox& campo) {
    if (os::Trim(campo.text()).empty() || !campo.isValidDate()) return std::nullopt;
    std::optional<db::DateTime> f = db::DateTime::parse(campo.text());
    if (f) return f->dateOnly();
    return std::nullopt;
}

std::int32_t DatoElegido(const ui::ComboBox& combo, std::int32_t siVacio) {
    const int i = combo.listIndex();
    return i < 0 ? siVacio : static_cast<std::int32_t>(combo.itemData(i));
}

std::string TextoElegido(const ui::ComboBox& combo) {
    const int i = combo.listIndex();
    return i < 0 ? std::string() : combo.list(i);
}

}  // namespace accounts
