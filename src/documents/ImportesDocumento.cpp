#include "documents/ImportesDocumento.h"

#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "platform/ui/NumberInput.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/NumeroCheque.h"

#include <algorithm>
#include <tuple>

namespace documents {

namespace {

// 13 whole digits: an amount a binary double still tells apart to the cent.
constexpr std::size_t kDigitosEnteros = 13;

constexpr int kColNumero = 5, kColTotalMoneda = 22, kColTotal = 25;
// A cell set by the program (an amount restated at a rate) keeps the four decimals of an amount.
constexpr int kDecimalesCelda = 4;

bool blanco(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

std::string aviso(std::string_view campo, const std::string& causa) {
    return "Importe inválido en " + std::string(campo) + ": " + causa + ".";
}

// The cause of both CausaImporteInvalido: `maximo` a field's own maximum ("" for none), refused after
// the other causes; a number too long for any amount names it when it is beyond it.
std::string causaImporte(std::string_view texto, SignoImporte signo, int decimales,
                         const std::string& maximo) {
    const std::string numero = blanco(texto) ? "0" : ui::numberInput(std::string(texto));
    if (numero.empty()) return "no es un número";
    const bool sobreMaximo = !maximo.empty() && ui::compareNumbers(numero, maximo) > 0;
    const bool negativo = numero.front() == '-';
    const std::string_view cuerpo = std::string_view(numero).substr(negativo ? 1 : 0);
    const std::size_t punto = cuerpo.find('.');
    if (std::min(punto, cuerpo.size()) > kDigitosEnteros)
        return "supera el máximo de " + (sobreMaximo ? maximo : std::string(kImporteMaximo));
    if (punto != std::string_view::npos && static_cast<int>(cuerpo.size() - punto - 1) > decimales)
        return "admite hasta " + std::to_string(decimales) + " decimales";
    if (negativo && signo != SignoImporte::Cualquiera) return "no puede ser negativo";
    if (signo == SignoImporte::Positivo && numero == "0") return "debe ser mayor que cero";
    if (sobreMaximo) return "supera el máximo de " + maximo;
    return {};
}

}  // namespace

std::string CausaImporteInvalido(std::string_view texto, SignoImporte signo, int decimales) {
    return causaImporte(texto, signo, decimales, {});
}

std::string CausaImporteInvalido(std::string_view texto, SignoImporte signo, int decimales,
                                 const std::string& maximo) {
    return causaImporte(texto, signo, decimales, maximo);
}

db::Currency ImporteExacto(std::string_view texto) {
    if (blanco(texto)) return {};
    return db::Currency::parse(ui::numberInput(std::string(texto))).value_or(db::Currency{});
}

bool VerificarImporte(ui::Host& host, std::string_view texto, const std::string& campo, SignoImporte signo,
                      int decimales) {
    const std::string causa = CausaImporteInvalido(texto, signo, decimales);
    if (causa.empty()) return true;
    host.msgBox(aviso(campo, causa), ui::msg::Exclamation, forms::kTituloValidacion);
    return false;
}

std::string TextoImporteCaja(const ui::Edit& caja) {
    const std::string valor = caja.value();
    return valor.empty() ? caja.text() : valor;
}

bool VerificarImporteCaja(ui::Host& host, const ui::Edit& caja, const std::string& campo, SignoImporte signo,
                          int decimales) {
    return VerificarImporte(host, TextoImporteCaja(caja), campo, signo, decimales);
}

bool VerificarValoresGrilla(ui::Host& host, const ui::Grid& g, int filas, const std::string& grilla,
                            bool ingreso, const std::function<void(const std::string& mensaje)>& avisar) {
    const std::string mensaje = CausaValoresGrilla(g, filas, grilla, ingreso);
    if (mensaje.empty()) return true;
    if (avisar)
        avisar(mensaje);
    else
        host.msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    return false;
}

std::string CausaValoresGrilla(const ui::Grid& g, int filas, const std::string& grilla, bool ingreso) {
    const auto rechazar = [](const std::string& mensaje) { return mensaje; };
    for (int fila = 1; fila <= filas; ++fila) {
        const std::string lugar = " de la fila " + std::to_string(fila) + " de " + grilla;
        const std::optional<db::Currency> clase = db::Currency::parse(g.value(fila, 1));
        const bool entera = clase && clase->units % db::Currency::kScale == 0;
        const auto codigo = static_cast<std::uint8_t>(entera ? clase->units / db::Currency::kScale : 0);
        // A cheque or coupon that comes in enters the portfolio worth what it says, above zero; one that
        // goes out keeps its stored amount, and a line at zero is left out by the posting. "Total Moneda"
        // may be left to "Total $" (a row in pesos).
        const bool documento = treasury::EsClaseCheque(codigo);
        const SignoImporte total = documento && ingreso ? SignoImporte::Positivo : SignoImporte::NoNegativo;
        for (const auto& [columna, nombre, signo] :
             {std::tuple{kColTotalMoneda, "Total Moneda", SignoImporte::NoNegativo},
              std::tuple{kColTotal, "Total $", total}})
            if (const std::string causa =
                    CausaImporteInvalido(g.value(fila, columna), signo, kDecimalesCelda);
                !causa.empty())
                return rechazar(aviso(nombre + lugar, causa));
        if (!documento) continue;
        if (const std::string causa =
                treasury::CausaNumeroChequeInvalido(codigo, os::trimSpaces(g.value(fila, kColNumero)));
            !causa.empty())
            return rechazar(causa + " (fila " + std::to_string(fila) + " de " + grilla + ").");
    }
    return {};
}

}  // namespace documents
