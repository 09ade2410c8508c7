/*
 * Turns the report name of a request into the name to open plus an upper-case base name; a
 * separate lookup finds a file by name in a folder. The order of the steps in resolveTemplateName
 * matters: form or settlement name, base name, web layout, invoice swap for adjustments, then the
 * "&UEN" and "&PC" marks. Later steps test the ending left by earlier ones, so moving a step
 * changes which rules match. No state is shared between the functions.
 */
#include "platform/print/TemplateNames.h"

#include "platform/os/Files.h"
#include "platform/print/RowSource.h"

namespace print {

namespace {

bool endsWithUpper(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && equalsIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}
bool startsWithUpper(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// The web layout of a template: cut before the first "_" (or ".") and add "WEB.rpt".
std::string webName(const std::string& name) {
    // "Factura_A.rpt" and "Factura.rpt" both become "FacturaWEB.rpt". A second pass would give
    // "FacturaWEBWEB.rpt", so callers must apply it once.
    std::size_t cut = name.find('_');
    if (cut == std::string::npos) cut = name.find('.');
    return name.substr(0, cut) + "WEB.rpt";
}

}  // namespace

std::optional<std::filesystem::path> findTemplateFile(const std::filesystem::path& folder,
                                                      std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        return std::nullopt;
    return os::findFileNoCase(folder, name);
}

std::string AjustarReporteElectronico(int bookKind, std::string name, int movementClass,
                                      std::string_view voucherCode, std::string_view destination,
                                      bool webDeliveryNotes) {
    bool webAlready = false;
    if (bookKind == 3) {
        // These renames compare the whole name, so one with an extension does not match. A match
        // still goes through the web step: "ComprobanteDifFL" ends as "COMPROBANTEFVWEB.rpt".
        std::string upper = upperAscii(name);
        if (upper == "COMPROBANTEVENTADIRECTA")
            name = "COMPROBANTEVTADIRECTA";
        else if (upper == "COMPROBANTEIVA2459")
            name = "COMPROBANTEPERCEPI2459";
        else if (upper == "COMPROBANTEDIFFL")
            name = "COMPROBANTEFV";
        // This one name keeps its own layout even in a book of kind 3.
        if (upperAscii(name) != "CERTIFB4396.RPT") {
            if (endsWithUpper(name, "RPT"))
                name = webName(name);
            else if (auto amp = name.find('&'); amp != std::string::npos)
                name = name.substr(0, amp) + "WEB.rpt";
            else
                name += "WEB.rpt";
            webAlready = true;
        }
    }
    // A delivery note of an electronic book already has its web name; adding it again would ask
    // for a template that does not exist.
    if (!webAlready && movementClass == 9 && voucherCode == "RP" && webDeliveryNotes && destination == "E")
        name = webName(name);
    return name;
}

std::string ResolverReporteUenPC(const std::string& name, int uen, std::string_view computer) {
    std::string upper = upperAscii(name);
    // The upper-case copy serves only to find the marks; the result is cut from the name as given.
    // With uen 5 and computer "CAJA1", "Remito&UEN&PC.rpt" gives "Remito_05_CAJA1.rpt". "&PC"
    // counts only when "&UEN" is there too.
    std::size_t at = upper.find("&UEN");
    if (!endsWithUpper(name, ".RPT") || at == std::string::npos) return name;
    std::string uenText = (uen >= 0 && uen < 10 ? "0" : "") + std::to_string(uen);
    std::string out = name.substr(0, at) + "_" + uenText;
    if (upper.find("&PC") != std::string::npos) out += "_" + std::string(computer);
    return out + ".rpt";
}

std::string reportBaseName(const std::string& name) {
    // A name with neither mark of a template is returned whole, underscores included.
    if (!startsWithUpper(name, "LAS_") && !endsWithUpper(name, "RPT")) return upperAscii(name);
    std::string n = endsWithUpper(name, "RPT") ? name : name + ".RPT";
    std::string base;
    // After "LAS_" an underscore belongs to the base: "LAS_Factura_A.rpt" gives "FACTURA_A", where
    // "Factura_A.rpt" gives "FACTURA".
    if (startsWithUpper(n, "LAS_")) {
        std::string rest = n.substr(4);
        std::size_t cut = rest.find('&');
        if (cut == std::string::npos) cut = rest.find('.');
        base = rest.substr(0, cut);
    } else if (auto us = n.find('_'); us != std::string::npos) {
        base = n.substr(0, us);
    } else {
        // Seven characters drop "WEB.RPT", four drop ".RPT", so both layouts of a voucher share
        // one base name.
        base = n.substr(0, n.size() - (endsWithUpper(n, "WEB.RPT") ? 7 : 4));
    }
    return upperAscii(base);
}

ResolvedTemplateName resolveTemplateName(const TemplateNameInput& in) {
    std::string name = in.name;
    if (!in.preprintedForm.empty()) name += "_" + in.preprintedForm + ".RPT";
    // A settlement report replaces the whole name, along with any form code just added.
    if (in.settlementLetter == "B" && !in.settlementReportB.empty())
        name = in.settlementReportB;
    else if (in.settlementLetter == "C" && !in.settlementReportC.empty())
        name = in.settlementReportC;

    ResolvedTemplateName out;
    bool templateRoute = startsWithUpper(name, "LAS_") || endsWithUpper(name, "RPT");
    if (templateRoute && !endsWithUpper(name, "RPT")) name += ".RPT";
    // Taken before the web and adjustment steps, so the layout chosen below does not change the
    // base name.
    out.baseName = reportBaseName(name);

    // "PI" bypasses AjustarReporteElectronico, so neither its renames nor its excepted name apply
    // here.
    if (in.printKind == "PI") {
        if (endsWithUpper(name, "RPT"))
            name = webName(name);
        else if (auto amp = name.find('&'); amp != std::string::npos)
            name = name.substr(0, amp) + "WEB.rpt";
        else
            name += "WEB.rpt";
    } else {
        name = AjustarReporteElectronico(in.bookKind, name, in.movementClass, in.voucherCode, in.destination,
                                         in.webDeliveryNotes);
    }

    if (in.adjustmentWithLines) {
        // Any web name becomes the web invoice, whatever its start. Otherwise only the part before
        // "_" is swapped: "ComprobanteAjuste_B.rpt" becomes "ComprobanteFV_B.rpt".
        if (endsWithUpper(name, "RPT")) {
            if (endsWithUpper(name, "WEB.RPT"))
                name = "ComprobanteFVWEB.rpt";
            else if (auto us = name.find('_');
                     us != std::string::npos && equalsIgnoreCase(name.substr(0, us), "comprobanteajuste"))
                name = "ComprobanteFV" + name.substr(us);
        } else if (equalsIgnoreCase(name, "comprobanteajuste")) {
            name = "ComprobanteFV";
        }
    }

    name = ResolverReporteUenPC(name, in.uen, in.computer);
    // Tested on the final name, since the steps above may have added the ending.
    out.dotMatrix = !(in.bookKind == 3 || endsWithUpper(name, "RPT") || startsWithUpper(name, "LAS"));
    out.name = name;
    return out;
}

}  // namespace print
