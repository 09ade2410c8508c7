/*
 * Checks the way from the template name a voucher asks for to a file on disk, one stage at a time.
 * A table of cases feeds resolveTemplateName and compares the name to print, the base name and the
 * dot-matrix flag. The markers for UEN and PC are then tried alone, and last the lookup in a real
 * scratch folder. The small builders start from a default input and change just what a case is
 * about.
 */
#include "platform/print/TemplateNames.h"
#include "tests/support/Scratch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace print {
namespace {

// The name is compared with its exact case, while the base name is expected in capitals and
// without extension. The two can part: an adjustment with lines prints as ComprobanteFV_B.rpt but
// keeps COMPROBANTEAJUSTE as its base.
struct NameCase {
    const char* what;
    TemplateNameInput in;
    const char* name;
    const char* base;
    bool dotMatrix;
};

TemplateNameInput input(std::string name) {
    TemplateNameInput in;
    in.name = std::move(name);
    return in;
}
// Book kind 3 is what makes a case electronic, so its name is expected to end in WEB.rpt unless
// the case is an exception such as CertifB4396.
TemplateNameInput electronic(std::string name) {
    TemplateNameInput in = input(std::move(name));
    in.bookKind = 3;
    return in;
}
// Changes its own copy and returns it, so a case can be built inside the Values list. The plain
// function pointer takes only lambdas that capture nothing.
TemplateNameInput with(TemplateNameInput in, void (*f)(TemplateNameInput&)) {
    f(in);
    return in;
}

class NameCases : public ::testing::TestWithParam<NameCase> {};

// The cases are named by number, so the text of c.what is what tells which rule broke.
TEST_P(NameCases, Resolves) {
    const NameCase& c = GetParam();
    ResolvedTemplateName r = resolveTemplateName(c.in);
    EXPECT_EQ(r.name, c.name) << c.what;
    EXPECT_EQ(r.baseName, c.base) << c.what;
    EXPECT_EQ(r.dotMatrix, c.dotMatrix) << c.what;
}

// Several cases fix the order of the rules. An electronic ComprobanteAjuste_B.rpt with lines first
// becomes ComprobanteFV, then loses _B and gains WEB, giving ComprobanteFVWEB.rpt.
INSTANTIATE_TEST_SUITE_P(
    Rules, NameCases,
    ::testing::Values(
        NameCase{"plain template", input("ReciboPago.rpt"), "ReciboPago.rpt", "RECIBOPAGO", false},
        NameCase{"no RPT: a dot-matrix layout", input("FACTA"), "FACTA", "FACTA", true},
        NameCase{"LAS_ prefix gets .RPT", input("LAS_COMPROBANTEFINALCOMPRA&X"),
                 "LAS_COMPROBANTEFINALCOMPRA&X.RPT", "COMPROBANTEFINALCOMPRA", false},
        NameCase{"pre-printed book",
                 with(input("COMPROBANTEFV"), [](TemplateNameInput& i) { i.preprintedForm = "A12"; }),
                 "COMPROBANTEFV_A12.RPT", "COMPROBANTEFV", false},
        NameCase{"web name, no underscore", input("ComprobanteFVWEB.rpt"), "ComprobanteFVWEB.rpt",
                 "COMPROBANTEFV", false},
        NameCase{"electronic, cut at _", electronic("Factura_A.rpt"), "FacturaWEB.rpt", "FACTURA", false},
        NameCase{"electronic, cut at .", electronic("Recibo.RPT"), "ReciboWEB.rpt", "RECIBO", false},
        NameCase{"electronic keeps CERTIFB4396", electronic("CertifB4396.rpt"), "CertifB4396.rpt",
                 "CERTIFB4396", false},
        NameCase{"electronic renames first", electronic("COMPROBANTEIVA2459"),
                 "COMPROBANTEPERCEPI2459WEB.rpt", "COMPROBANTEIVA2459", false},
        NameCase{"electronic cut at &", electronic("Recibo&UEN"), "ReciboWEB.rpt", "RECIBO&UEN", false},
        NameCase{"exported delivery note, option on",
                 with(input("Remito_X.rpt"),
                      [](TemplateNameInput& i) {
                          // With these four values the name is cut at the underscore and takes the
                          // web layout: Remito_X.rpt gives RemitoWEB.rpt.
                          i.movementClass = 9, i.voucherCode = "RP", i.webDeliveryNotes = true,
                          i.destination = "E";
                      }),
                 "RemitoWEB.rpt", "REMITO", false},
        NameCase{"previewed delivery note keeps its name",
                 with(input("Remito_X.rpt"),
                      [](TemplateNameInput& i) {
                          // Differs from the case above in the destination alone, and that is
                          // enough to keep Remito_X.rpt.
                          i.movementClass = 9, i.voucherCode = "RP", i.webDeliveryNotes = true,
                          i.destination = "P";
                      }),
                 "Remito_X.rpt", "REMITO", false},
        NameCase{"electronic delivery note gets one WEB only",
                 with(electronic("Remito_X.rpt"),
                      [](TemplateNameInput& i) {
                          // Here the electronic book and the delivery note both ask for the web
                          // layout; adding the suffix for each would give RemitoWEBWEB.rpt.
                          i.movementClass = 9, i.voucherCode = "RP", i.webDeliveryNotes = true,
                          i.destination = "E";
                      }),
                 "RemitoWEB.rpt", "REMITO", false},
        NameCase{"PI reprint takes the web layout",
                 with(input("ComprobanteLPG_A.rpt"), [](TemplateNameInput& i) { i.printKind = "PI"; }),
                 "ComprobanteLPGWEB.rpt", "COMPROBANTELPG", false},
        NameCase{"adjustment with lines prints as invoice",
                 with(input("comprobanteajuste_B.rpt"),
                      [](TemplateNameInput& i) { i.adjustmentWithLines = true; }),
                 "ComprobanteFV_B.rpt", "COMPROBANTEAJUSTE", false},
        NameCase{"electronic adjustment with lines",
                 with(electronic("ComprobanteAjuste_B.rpt"),
                      [](TemplateNameInput& i) { i.adjustmentWithLines = true; }),
                 "ComprobanteFVWEB.rpt", "COMPROBANTEAJUSTE", false},
        NameCase{"dot-matrix adjustment with lines",
                 with(input("comprobanteajuste"), [](TemplateNameInput& i) { i.adjustmentWithLines = true; }),
                 "ComprobanteFV", "COMPROBANTEAJUSTE", true},
        NameCase{"settlement letter B",
                 with(input("ComprobanteLiquidacion.rpt"),
                      [](TemplateNameInput& i) {
                          // The template for letter B replaces the base name too, unlike the
                          // adjustment, whose base stays that of the name asked for.
                          i.settlementLetter = "B", i.settlementReportB = "LiquidacionB.rpt";
                      }),
                 "LiquidacionB.rpt", "LIQUIDACIONB", false},
        NameCase{
            "settlement letter C with no template of its own",
            with(input("ComprobanteLiquidacion.rpt"), [](TemplateNameInput& i) { i.settlementLetter = "C"; }),
            "ComprobanteLiquidacion.rpt", "COMPROBANTELIQUIDACION", false},
        NameCase{"UEN marker", with(input("Recibo&UEN.rpt"), [](TemplateNameInput& i) { i.uen = 5; }),
                 "Recibo_05.rpt", "RECIBO&UEN", false},
        NameCase{
            "UEN and PC markers",
            with(input("Recibo&UEN&PC.rpt"), [](TemplateNameInput& i) { i.uen = 5, i.computer = "CAJA1"; }),
            "Recibo_05_CAJA1.rpt", "RECIBO&UEN&PC", false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ResolverReporteUenPC, LeavesOtherNamesAlone) {
    // No marker, so the UEN and the computer are ignored and the name comes back as it was.
    EXPECT_EQ(ResolverReporteUenPC("Recibo.rpt", 5, "CAJA1"), "Recibo.rpt");
    EXPECT_EQ(ResolverReporteUenPC("Recibo&UEN", 5, "CAJA1"), "Recibo&UEN");  // not a template name
    // Marker and extension match in any case, but the extension comes out as .rpt. A UEN of 12
    // fills both digits, where 5 is written 05.
    EXPECT_EQ(ResolverReporteUenPC("recibo&uen.RPT", 12, ""), "recibo_12.rpt");
}

TEST(FindTemplateFile, IgnoresCaseAndStaysInTheFolder) {
    // Named as the escape below climbs back into it.
    std::filesystem::path dir = prueba::scratchFolder("print") / "print-names";
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // lookup.
    std::ofstream(dir / "CertifB4396.rpt") << "report \"x\"\n";
    std::ofstream(dir / "ServiciosFacturadosCerealCampaña.rpt") << "report \"x\"\n";
    // The path returned carries the spelling on disk, not the one asked for, so it also opens
    // where file names are case sensitive.
    EXPECT_EQ(findTemplateFile(dir, "CERTIFB4396.RPT"), dir / "CertifB4396.rpt");
    // Ñ and ñ are not ASCII, so folding only A to Z would miss this file.
    EXPECT_EQ(findTemplateFile(dir, "SERVICIOSFACTURADOSCEREALCAMPAÑA.RPT"),
              dir / "ServiciosFacturadosCerealCampaña.rpt");
    EXPECT_FALSE(findTemplateFile(dir, "Otro.rpt"));
    // The path leads to a file that does exist, so an empty result can only come from refusing the
    // climb out of the folder.
    EXPECT_FALSE(findTemplateFile(dir, "../print-names/CertifB4396.rpt"));
}

}  // namespace
}  // namespace print
