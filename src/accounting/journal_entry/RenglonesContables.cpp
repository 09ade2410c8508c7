#include "accounting/journal_entry/RenglonesContables.h"

#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "business/ConceptoContable.h"
#include "forms/Aperturas.h"
#include "forms/ValorControl.h"
#include "treasury/Parametros.h"

namespace accounting {

bool EsDocumentoCierre(const std::string& doc) {
    for (const char* d : {"ASAPM", "ASCIM", "REEGM", "REINM", "RECOM", "REVEM", "REGEM"})
        if (doc == d) return true;
    return false;
}

void DialogoBancarioFila(data::Session& s, ui::Form& llamador, ui::Grid& grid, forms::DefinicionTabla& tabla,
                         int fila, std::uint8_t modo, const std::string& cuentaInterna,
                         const std::string& fechaEmision) {
    auto celda = [&](int c) { return grid.value(fila, c); };
    auto asignar = [&](int c, std::string v) {
        forms::AsignarCelda(llamador, grid, tabla, fila, c, false, "", v);
    };
    auto numero = [&](int c, db::Currency siNo) { return db::Currency::parse(celda(c)).value_or(siNo); };
    forms::Apertura a{s, "MFRMCompBancario"};
    a.llamador = &llamador;
    const std::string moneda = celda(col::CodigoMoneda);
    const db::Value codigoMoneda = !moneda.empty() && db::Value(moneda).isNumeric()
                                       ? db::Value(db::Value(moneda).toInt16())
                                       : treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS");
    const std::string textos[] = {celda(col::BanCodComp),  celda(col::BanClaveComp),
                                  celda(col::BanDivComp),  celda(col::BanDetalleComp),
                                  celda(col::BanFechaMov), celda(col::BanFechaVen)};
    const char* nombres[] = {"codigocomp", "clavecomp", "divcomp", "detallecomp", "fechamov", "FechaVen"};
    const db::Currency cambio = numero(col::Cambio, *db::Currency::parse("1"));
    const db::Currency totalMoneda = numero(col::MontoUss, {});
    a.propiedades = {{"Action", db::Value::byte(modo)},
                     {"primeractivacion", db::Value(true)},
                     {"CuentaContable", db::Value(cuentaInterna)},
                     {"afectacion", db::Value(celda(col::DH))},
                     {"codigomonedabancaria", codigoMoneda},
                     {"cambio", db::Value(cambio)},
                     {"TOTALMONEDA", db::Value(totalMoneda)},
                     {"Total", db::Value(numero(col::Monto, {}))},
                     {"FechaEmisionControl", db::Value(fechaEmision)}};
    for (int i = 0; i < 6; ++i) a.propiedades.emplace_back(nombres[i], db::Value(textos[i]));
    forms::AbrirFormularioOAvisar(a);
    if (auto* fondo = dynamic_cast<ui::Container*>(llamador.findControl("sfrmfondo"))) fondo->refresh();
    if (modo != 2 || a.resultado.empty()) return;
    bool cambiado = a.resultado["TOTALMONEDA"].toCurrencyOr({}) != totalMoneda ||
                    a.resultado["cambio"].toCurrencyOr({}) != cambio;
    for (int i = 0; i < 6; ++i) cambiado = cambiado || a.resultado[nombres[i]].toText() != textos[i];
    // A change of the currency alone is not written back.
    if (!cambiado) return;
    for (int i = 0; i < 6; ++i) asignar(col::BanCodComp + i, a.resultado[nombres[i]].toText());
    asignar(col::CodigoMoneda, a.resultado["codigomonedabancaria"].toText());
    asignar(col::Cambio, a.resultado["cambio"].toCurrencyOr({}).toFixed());
    asignar(col::MontoUss, a.resultado["TOTALMONEDA"].toCurrencyOr({}).toFixed());
}

std::string ConceptoElegido(const std::map<std::string, db::Value, std::less<>>& resultado) {
    auto valor = [&](const char* nombre) {
        auto p = resultado.find(nombre);
        return p == resultado.end() ? db::Value() : p->second;
    };
    return business::CodigoConceptoContable(valor("CCT_GRUPOCONTABLE"), valor("CCT_CODIGO"));
}

}  // namespace accounting
