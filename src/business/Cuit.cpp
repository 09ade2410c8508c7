/*
 * Checks, normalises and displays tax and identity numbers held as text. ValidarCuit accepts bare
 * digits only, so typed text with dashes has to go through FormatearCuit first, which pads but
 * does not test the check digit. MostrarDocumento is independent of both: it keeps whatever digits
 * it finds and fits them to a mask.
 */
#include "business/Cuit.h"

#include "platform/os/Text.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <array>

namespace business {

namespace {

bool todosDigitos(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool todosCeros(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

}  // namespace

bool ValidarCuit(std::string_view cuit) {
    if (cuit.size() != 11 || !todosDigitos(cuit)) return false;
    // Eleven zeros would pass the arithmetic below, since a sum of 0 expects a check digit of 0.
    if (todosCeros(cuit) || todosCeros(cuit.substr(2))) return false;
    static constexpr std::array<int, 10> kPesos{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (std::size_t i = 0; i < kPesos.size(); ++i) suma += (cuit[i] - '0') * kPesos[i];
    // For 2012345678 the weighted sum is 148, the remainder 5 and the expected digit 6, so
    // 20123456786 is valid.
    int resto = suma % 11;
    int esperado = resto == 0 ? 0 : 11 - resto;  // remainder 1 asks for 10: never valid
    return esperado == cuit[10] - '0';
}

std::string FormatearCuit(std::string_view cuit) {
    std::string texto(os::trimSpaces(cuit));
    if (texto.empty()) return "00000000000";
    if (auto guion = texto.find('-'); guion != std::string::npos) {
        texto.erase(guion, 1);
        auto segundo = texto.find('-');
        if (segundo == std::string::npos) return {};
        texto.erase(segundo, 1);
    }
    if (!todosDigitos(texto)) return texto;
    // Surplus leading zeros go before padding. More than 11 remaining digits are returned uncut,
    // and ValidarCuit then refuses them by length.
    auto primero = texto.find_first_not_of('0');
    texto = primero == std::string::npos ? std::string() : texto.substr(primero);
    if (texto.size() < 11) texto.insert(0, 11 - texto.size(), '0');
    return texto;
}

void MostrarDocumento(ui::MaskBox& campo, const std::string& identificacion, const std::string& valor,
                      const char* mascaraDni) {
    campo.setMask(os::Trim(identificacion) == "80" ? kMascaraCuit : mascaraDni);
    std::string digitos;
    for (char c : valor)
        if (c >= '0' && c <= '9') digitos += c;
    // Read after setMask, because the mask decides the blank padding: DNI 1234567 becomes
    // 01234567, and a nine-place mask adds one blank in front.
    const int lugares = campo.mask().slotCount();
    const int ceros = os::Trim(identificacion) == "80" ? 11 : 8;
    if (static_cast<int>(digitos.size()) < ceros) digitos.insert(0, ceros - digitos.size(), '0');
    if (static_cast<int>(digitos.size()) < lugares) digitos.insert(0, lugares - digitos.size(), ' ');
    campo.setUnFmtText(digitos);
}

}  // namespace business
