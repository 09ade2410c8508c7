#include "documents/ChequesPropiosPendientes.h"

#include "documents/CopiaCaratula.h"
#include "forms/Aperturas.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/ReglasChequeras.h"

#include <string>

namespace documents {

namespace {

constexpr int kColClaseValor = 1, kColEmisor = 6, kColCuentaEmisor = 7, kColOrigenDoc = 13,
              kColDescripcionChequera = 27;
constexpr long long kOrigenPropio = 1;

long long entero(const std::string& t) {
    return NumeroCopia(t).value_or(0);
}

std::string celda(ui::Form& form, ui::Grid& valores, int fila, int columna) {
    return forms::ObtenerCelda(form, valores, fila, columna, false, "");
}

// Own cheques of the chequebook numbered after the last printed one (up to the next to give, by their
// cleaned number, so that 1000 lies between 998 and 1002) that another document paid with: another
// branch or another carátula, the pair taken as a whole, so that another document of this branch counts.
bool ChequesPendientesChequera(data::Session& s, std::int16_t banco, const std::string& cuenta,
                               CaratulaCheques propia) {
    const std::int32_t formato = treasury::ObtenerCodigoChequera(s, banco, cuenta, s.GLO_UenProceso);
    std::string impreso, proximo, ultimo;
    treasury::ObtenerNumeracionChequera(s, formato, impreso, proximo, ultimo);
    db::RecordSet rs = treasury::LeerChequesPropiosRango(
        reports::conexionLectura(s), treasury::kClaseValorCheque, std::to_string(banco), cuenta,
        static_cast<double>(entero(impreso) + 1), static_cast<double>(entero(proximo)));
    const int sucursal = rs.columnIndex("DOC_SAL_SUCURSAL"), caratula = rs.columnIndex("DOC_SAL_CARATULA");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const bool esPropio = !rs[sucursal].isNull() && !rs[caratula].isNull() &&
                              rs[sucursal].toInt32Or(0) == propia.sucursal &&
                              rs[caratula].toInt32Or(0) == propia.caratula;
        if (!esPropio) return true;
    }
    return false;
}

// Column 27 emptied in every row of the chequebook from `desde` on, so that it is dealt with once.
void OlvidarChequera(ui::Form& form, ui::Grid& valores, int desde, const std::string& descripcion) {
    const int filas = valores.dataRowCnt();
    for (int fila = desde; fila <= filas; ++fila)
        if (celda(form, valores, fila, kColDescripcionChequera) == descripcion)
            valores.setValue(fila, kColDescripcionChequera, "");
}

}  // namespace

bool CargarDescripcionChequeras(data::Session& s, ui::Form& form, ui::Grid& valores, int filas) {
    bool alguna = false;
    for (int fila = 1; fila <= filas; ++fila) {
        if (entero(celda(form, valores, fila, kColClaseValor)) != treasury::kClaseValorCheque ||
            entero(celda(form, valores, fila, kColOrigenDoc)) != kOrigenPropio)
            continue;
        valores.setValue(fila, kColDescripcionChequera,
                         treasury::ObtenerDescripcionChequera(
                             s, static_cast<std::int32_t>(entero(celda(form, valores, fila, kColEmisor))),
                             celda(form, valores, fila, kColCuentaEmisor), s.GLO_UenProceso));
        alguna = true;
    }
    return alguna;
}

void ImprimirChequesPropios(data::Session& s, ui::Form& form, ui::Grid& valores, CaratulaCheques propia) {
    const int filas = valores.dataRowCnt();
    for (int fila = 1; fila <= filas; ++fila) {
        const std::string descripcion = celda(form, valores, fila, kColDescripcionChequera);
        if (entero(celda(form, valores, fila, kColClaseValor)) != treasury::kClaseValorCheque ||
            descripcion.empty())
            continue;
        const auto banco = static_cast<std::int16_t>(entero(celda(form, valores, fila, kColEmisor)));
        const std::string cuenta = celda(form, valores, fila, kColCuentaEmisor);
        const std::string imprime(
            os::trimSpaces(treasury::ObtenerImprimeChequera(s, banco, cuenta, s.GLO_UenProceso)));
        if (imprime != "S") {
            if (imprime == "N" || imprime == "B") OlvidarChequera(form, valores, fila, descripcion);
            continue;
        }
        const std::string crlf = "\r\n";
        // Earlier cheques of the chequebook wait too: they print in their order in the cheque
        // printing window, which this box offers to open (the menu has no item of its own for it).
        const std::string pregunta =
            ChequesPendientesChequera(s, banco, cuenta, propia)
                ? "Existen cheques pendientes de imprimir de la chequera: " + descripcion + crlf + crlf +
                      "Se imprimen en orden desde la ventana \"Reimpresión de Cheques\". ¿Desea abrirla "
                      "ahora?"
                : "Desea Imprimir los cheques de la chequera: " + descripcion + " ?" + crlf + crlf +
                      "Controle que la impresora tenga el papel adecuado.";
        // Offered after the document's printout: the window opens only on "Sí", never on an Enter.
        if (form.host().msgBox(pregunta, ui::msg::YesNo | ui::msg::DefaultButton2) == ui::MsgResult::Yes) {
            forms::Apertura a{s, "MFRMReimpresionCheques"};
            a.propiedades.emplace_back("parDescripcion", db::Value(descripcion));
            a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
            a.llamador = &form;
            if (!forms::Aperturas::global().Abrir(a)) forms::AvisarFuncionNoDisponible(form.host());
        }
        OlvidarChequera(form, valores, fila, descripcion);
    }
}

}  // namespace documents
