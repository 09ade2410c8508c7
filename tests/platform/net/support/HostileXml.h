#pragma once
// Hostile answers made from the fakes' own (AFIP's shapes): one element's text changed, or a subtree
// nested far deeper than any of AFIP's schemas, to feed every answer reader the way the program
// calls it.
//
//   wsfe.alterAnswer = [](const std::string& op, std::string a) {
//       return op == "FECompUltimoAutorizado" ? testnet::withText(std::move(a), "CbteNro", "-1") : a;
//   };

#include <cstddef>
#include <string>
#include <vector>

namespace testnet {

// Where the first opening tag of the element with that local name ends (after its '>'), whatever its
// prefix; npos when there is none.
inline std::size_t afterOpening(const std::string& xml, const std::string& name, std::size_t from = 0) {
    for (std::size_t at = xml.find(name, from); at != std::string::npos; at = xml.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if (at == 0 || end >= xml.size() || (xml[end] != '>' && xml[end] != ' ')) continue;
        std::size_t start = at - 1;
        if (xml[start] == ':')
            while (start > 0 && xml[start] != '<' && xml[start] != '>' && xml[start] != ' ') --start;
        if (xml[start] != '<') continue;
        const std::size_t close = xml.find('>', end);
        if (close != std::string::npos && xml[close - 1] != '/') return close + 1;
    }
    return std::string::npos;
}

// The answer with the text of the first element `name` (the one after `skip` others of that name)
// replaced by `text` (as written: escape it).
inline std::string withText(std::string xml, const std::string& name, const std::string& text,
                            std::size_t skip = 0) {
    std::size_t from = afterOpening(xml, name);
    for (; skip > 0 && from != std::string::npos; --skip) from = afterOpening(xml, name, from);
    if (from == std::string::npos) return xml;
    const std::size_t to = xml.find('<', from);
    return xml.replace(from, to - from, text);
}

// The answer without the first element `name`: its opening tag, its text and its closing tag.
inline std::string withoutElement(std::string xml, const std::string& name) {
    const std::size_t text = afterOpening(xml, name);
    if (text == std::string::npos) return xml;
    const std::size_t open = xml.rfind('<', text - 1);
    const std::size_t close = xml.find('>', xml.find("</", text));
    return xml.erase(open, close + 1 - open);
}

// `levels` elements nested one in the other, as one subtree.
inline std::string nestedElements(std::size_t levels) {
    std::string out;
    out.reserve(levels * 7);
    for (std::size_t i = 0; i < levels; ++i) out += "<a>";
    for (std::size_t i = 0; i < levels; ++i) out += "</a>";
    return out;
}

// The answer with that subtree put first inside the first element `name` ("Body": the answer's body
// holds it beside the operation's result).
inline std::string nestedInside(std::string xml, const std::string& name, std::size_t levels) {
    const std::size_t at = afterOpening(xml, name);
    if (at == std::string::npos) return xml;
    return xml.insert(at, nestedElements(levels));
}

// A body of 200,000 levels (1.4 MB): far past the stack any walk by recursion has.
inline constexpr std::size_t kDeepLevels = 200000;

// Texts of about `bytes` that the masking of the exchange copies meets at its worst: one credential's
// opening repeated, each one's content never readable (a comment or CDATA section that never ends, one
// CDATA section holding every opening, a start tag without its '>', credentials nested in ones that
// never close, with or without children, a processing instruction that never ends, a child's attribute
// whose quote never closes, or whose tag never ends past a quoted '>', document type declarations that
// never end), then one credential that closes,
// "<Token>s</Token>":
// the mask of each is the text with that last "s" as "***".
struct HostileMaskText {
    const char* name;
    std::string text;
};
inline std::vector<HostileMaskText> hostileMaskTexts(std::size_t bytes) {
    const auto repeated = [bytes](const std::string& piece, const std::string& tail = "") {
        std::string out;
        out.reserve(bytes + piece.size() + tail.size() + 16);
        while (out.size() < bytes) out += piece;
        return out + tail + "<Token>s</Token>";
    };
    return {
        {"comentarios sin fin", repeated("<Token><!--")},
        {"CDATA sin fin", repeated("<Token><![CDATA[")},
        {"un CDATA que cierra todos, y un hijo", repeated("<Token><![CDATA[", "]]><x>")},
        {"etiquetas sin '>'", repeated("<Token a ")},
        {"credenciales anidadas sin cierre", repeated("<Token>")},
        {"credenciales con hijos sin cierre", repeated("<Sign><b>")},
        {"instrucciones sin fin", repeated("<Token><?p")},
        {"atributos sin comilla de cierre", repeated("<Token><b a=\"")},
        {"atributos con '>' en etiquetas sin '>'", repeated("<Token><b a='>'")},
        {"declaraciones de tipo sin fin", repeated("<!DOCTYPE r [\"<Token>")},
    };
}

// The mask of a hostile text: its last "s" as "***".
inline std::string maskedHostile(const std::string& text) {
    return text.substr(0, text.size() - 9) + "***</Token>";
}

}  // namespace testnet
