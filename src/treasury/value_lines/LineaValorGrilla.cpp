/*
 * Edits one row of a value grid through the dialog of its value class. The row travels in the
 * session's shared `s.LineaValor`: it is loaded there, the dialog works on it, and only the
 * differences from an earlier copy go back to the grid.
 */
#include "treasury/value_lines/LineaValorGrilla.h"

#include "treasury/LineaValor.h"

namespace treasury {

std::string FormularioClaseValor(std::uint8_t claseValor) {
    if (EsClaseCheque(claseValor)) return "MFRMValorCheque";
    switch (claseValor) {
        case kValorEfectivo:
            return "MFRMValorEfectivo";
        case kValorDeposito:
            return "IEMFRMValorDeposito";
        case kValorTarjeta:
            return "IEMFRMValorTarjeta";
        case kValorCuentaContable:
            return "MFRMValorCuentaContable";
        case kValorInterdeposito:
            return "IEMFRMValorInterdeposito";
        default:
            return {};
    }
}

bool EditarValorGrilla(data::Session& s, const PedidoValorGrilla& p) {
    CargarRegistroValorGrilla(p.documento, p.grilla, p.sucursal, 0, 0, p.ingresoEgreso, p.fila, s.LineaValor);
    // Must be taken before the dialog opens: it is the baseline for both the comparison and the
    // write-back below.
    const data::LineaValor copia = s.LineaValor;
    const std::string formulario = FormularioClaseValor(copia.VAL_CLASEVALOR);
    // A class with no dialog ends here, with the grid unchanged.
    if (formulario.empty()) return false;
    forms::Apertura a{s, formulario};
    a.llamador = &p.documento;
    a.propiedades = {{"Action", db::Value::byte(p.Action)},
                     {"primeractivacion", db::Value(true)},
                     {"FI_Fila", db::Value(p.fila)}};
    if (p.pasarGrilla) a.propiedades.emplace_back("FI_SpreadValores", db::Value(p.grilla.name()));
    a.propiedades.insert(a.propiedades.end(), p.propiedades.begin(), p.propiedades.end());
    if (!forms::AbrirFormularioOAvisar(a)) return false;
    p.documento.refresh();
    // False also means that the dialog closed with nothing changed, not only that it failed to
    // open.
    if (!DifiereRegistroValor(copia, s.LineaValor)) return false;
    EscribirCambiosRegistroValorGrilla(p.documento, p.grilla, p.tabla, p.fila, copia, s.LineaValor);
    return true;
}

}  // namespace treasury
