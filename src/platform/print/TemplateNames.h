#pragma once
// Which template (or dot-matrix layout) a request prints, and where its file is. Every naming
// rule of the voucher and reprint paths lives here, in resolveTemplateName, so that the callers
// never rebuild a template name by hand.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace print {

// The template or layout file of that name in the report folder, letter case ignored (also for
// accented letters, "ServiciosFacturadosCerealCampaña.rpt"); an exact match wins. nullopt when
// there is none or the name reaches outside the folder.
std::optional<std::filesystem::path> findTemplateFile(const std::filesystem::path& folder,
                                                      std::string_view name);

struct TemplateNameInput {
    std::string name;               // the voucher code's report name, or the name the caller holds
    std::string preprintedForm;     // form code of a pre-printed book: name + "_" + code + ".RPT"
    int bookKind = 0;               // voucher-book kind; 3 = electronically authorised vouchers
    int movementClass = 0;          // 9 = delivery note
    std::string voucherCode;        // "RP" for a delivery note
    std::string destination;        // "P", "I" or "E"
    bool webDeliveryNotes = false;  // behaviour option 73 = "1": exported delivery notes use the web layout
    std::string printKind;          // reprint kind; "PI" always takes the web layout
    bool adjustmentWithLines = false;  // an adjustment note with lines prints as an invoice
    std::string settlementLetter;      // settlements: letter of the certificate ("B" or "C")
    std::string settlementReportB, settlementReportC;
    int uen = 0;           // for "&UEN"
    std::string computer;  // for "&PC" (already upper case)
};

struct ResolvedTemplateName {
    std::string name;        // the template or layout name to open
    std::string baseName;    // upper case; picks the listing procedure of a voucher
    bool dotMatrix = false;  // a layout of the dot-matrix tables rather than a template file
};

ResolvedTemplateName resolveTemplateName(const TemplateNameInput& in);

// The single steps, for callers that hold only part of the request.
std::string AjustarReporteElectronico(int bookKind, std::string name, int movementClass,
                                      std::string_view voucherCode, std::string_view destination,
                                      bool webDeliveryNotes);
std::string ResolverReporteUenPC(const std::string& name, int uen, std::string_view computer);
// Upper-case base name of a voucher template ("Factura_A.rpt" -> "FACTURA").
std::string reportBaseName(const std::string& name);

}  // namespace print
