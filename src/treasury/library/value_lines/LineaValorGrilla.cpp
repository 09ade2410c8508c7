/*
 * Edits one row of a values grid through the dialog of its value class. The row goes into the
 * session's value line, which the dialog shares, and a copy taken before opening it shows
 * afterwards which fields changed. The changes are written back in two passes, so that the
 * caller's class check runs between the columns that decide the class and the remaining ones.
 */
#include "treasury/library/value_lines/LineaValorGrilla.h"

#include "forms/ValorControl.h"
#include "treasury/library/LineaValor.h"

#include <algorithm>
#include <vector>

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

namespace {

// The columns the class check of a line reads from what its dialog answered.
std::vector<int> columnasClase(std::uint8_t clase) {
    if (clase == kValorEfectivo) return {21};
    if (EsClaseCheque(clase)) return {12, 13};
    if (clase == kValorCuentaContable) return {20};
    return {};
}

}  // namespace

bool EditarValorGrilla(data::Session& s, const PedidoValorGrilla& p) {
    return EditarValorGrillaClase(s, p) == ResultadoValorGrilla::Aceptado;
}

ResultadoValorGrilla EditarValorGrillaClase(data::Session& s, const PedidoValorGrilla& p) {
    CargarRegistroValorGrilla(p.documento, p.grilla, p.sucursal, 0, 0, p.ingresoEgreso, p.fila, s.LineaValor);
    // This copy must be taken before the dialog opens, because the session line is the one the
    // dialog answers in.
    const data::LineaValor copia = s.LineaValor;
    const std::string formulario = FormularioClaseValor(copia.VAL_CLASEVALOR);
    if (formulario.empty()) return ResultadoValorGrilla::SinCambios;
    forms::Apertura a{s, formulario};
    a.llamador = &p.documento;
    a.propiedades = {{"Action", db::Value::byte(p.Action)},
                     {"primeractivacion", db::Value(true)},
                     {"FI_Fila", db::Value(p.fila)}};
    if (p.pasarGrilla) a.propiedades.emplace_back("FI_SpreadValores", db::Value(p.grilla.name()));
    a.propiedades.insert(a.propiedades.end(), p.propiedades.begin(), p.propiedades.end());
    if (!forms::AbrirFormularioOAvisar(a)) return ResultadoValorGrilla::SinCambios;
    p.documento.refresh();
    // A view (Action 4) stops here whatever the session line holds, so only an edit can write
    // cells.
    if (p.Action != 2 || !DifiereRegistroValor(copia, s.LineaValor)) return ResultadoValorGrilla::SinCambios;
    // Held by value, since validarClase is the caller's code and runs between the two writes that
    // use it.
    const data::LineaValor nuevo = s.LineaValor;
    const std::vector<int> primeras = columnasClase(copia.VAL_CLASEVALOR);
    const auto esPrimera = [&](int columna) {
        return std::find(primeras.begin(), primeras.end(), columna) != primeras.end();
    };
    // First pass: only the deciding columns, so that validarClase finds them in the row. For a
    // deposit or card line the list is empty and this pass writes nothing.
    EscribirCambiosRegistroValorGrilla(p.documento, p.grilla, p.tabla, p.fila, copia, nuevo, esPrimera);
    if (p.validarClase && !p.validarClase()) {
        // A refusal empties the columns instead of restoring the old values: a refused cheque is
        // left with 12 and 13 blank and its other cells untouched.
        for (int columna : primeras) {
            std::string vacio;
            forms::AsignarCelda(p.documento, p.grilla, p.tabla, p.fila, columna, false, "", vacio);
        }
        return ResultadoValorGrilla::Rechazado;
    }
    EscribirCambiosRegistroValorGrilla(p.documento, p.grilla, p.tabla, p.fila, copia, nuevo,
                                       [&](int columna) { return !esPrimera(columna); });
    if (copia.VAL_CLASEVALOR == kValorDeposito || copia.VAL_CLASEVALOR == kValorInterdeposito) {
        // What a company deposits for itself is its own document; what it collects, a third party's.
        std::string origen = p.ingresoEgreso == 2 ? "1" : "0";
        // Written after the second pass, so this origin replaces whatever column 13 held.
        forms::AsignarCelda(p.documento, p.grilla, p.tabla, p.fila, 13, false, "", origen);
    }
    return ResultadoValorGrilla::Aceptado;
}

}  // namespace treasury
