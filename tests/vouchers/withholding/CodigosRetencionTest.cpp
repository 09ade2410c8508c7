// The voucher-code combo item and the classification of withholding voucher codes.
#include "vouchers/withholding/CodigosRetencion.h"

#include <gtest/gtest.h>

namespace {

using vouchers::ArmarItemComprobante;
using vouchers::LeerItemComprobante;

// Characters, not bytes: an accented letter is one.
std::size_t caracteres(const std::string& s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts one per character:
    // "ó" is C3 B3 and only C3 adds to n.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(ItemComprobante, RoundTripsAtFixedPositions) {
    struct Caso {
        std::string denominacion, tipo, codigo;
    };
    const Caso casos[] = {
        {"Percepción RG 4325", "PI", "P4325"},
        {"Ret. IIBB", "RI", "I129"},
        {std::string(85, 'X') + "fin", "R", "D"},  // longer than 70: cut
        {"", "TA", "OPFFA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.denominacion);
        const std::string item = ArmarItemComprobante(c.denominacion, c.tipo, c.codigo);
        // 70 + "Ç" + 2 + "^" + 5 characters.
        EXPECT_EQ(caracteres(item), 79u);
        // find returns the first "Ç", so a name added to the table must not contain one.
        const std::size_t marca = item.find("Ç");
        // Must stop the test here: substr with npos as its start would throw.
        ASSERT_NE(marca, std::string::npos);
        EXPECT_EQ(caracteres(item.substr(0, marca)), 70u);
        // "Ç" takes two bytes, so the type starts at marca + 2. It is right-aligned in two places:
        // "R" is stored as " R".
        EXPECT_EQ(item.substr(marca + 2, 2), std::string(2 - c.tipo.size(), ' ') + c.tipo);
        EXPECT_EQ(item.substr(marca + 4, 1), "^");
        EXPECT_EQ(item.substr(marca + 5), std::string(5 - c.codigo.size(), ' ') + c.codigo);
        const vouchers::ItemComprobante leido = LeerItemComprobante(item);
        EXPECT_EQ(leido.Tipo, c.tipo);
        EXPECT_EQ(leido.Codigo, c.codigo);
        // substr cuts by bytes, which matches a cut by characters here because the one name over
        // 70 is plain ASCII.
        EXPECT_EQ(leido.Denominacion, c.denominacion.substr(0, 70));
    }
    // Cut at 70 characters, never inside an accented letter.
    std::string larga, setenta;
    // Each repeat is 10 characters but 11 bytes, so 80 characters cut to 70 leave exactly seven
    // repeats, 77 bytes.
    for (int i = 0; i < 8; ++i) larga += "Retención ";
    for (int i = 0; i < 7; ++i) setenta += "Retención ";
    const std::string item = ArmarItemComprobante(larga, "RI", "I129");
    EXPECT_EQ(item.substr(0, item.find("Ç")), setenta);
    // The seventh repeat ends in a space, which reading drops together with the padding, hence one
    // byte less.
    EXPECT_EQ(LeerItemComprobante(item).Denominacion, setenta.substr(0, setenta.size() - 1));
    const vouchers::ItemComprobante todos = LeerItemComprobante("Todos los Comprobantes");
    EXPECT_EQ(todos.Tipo, "");
    EXPECT_EQ(todos.Codigo, "");
}

TEST(ClasificacionCodigos, NumberedByTheBookAndBranchChoice) {
    struct Caso {
        const char *lado, *tipo, *codigo;
        bool numera, oficial, eligeSucursal;
    };
    // Side, type and code decide together: on side "V", type "PI" is numbered with "P4325" but not
    // with "B939".
    const Caso casos[] = {
        {"C", "RI", "I129", true, false, false},  {"C", "CA", "X", false, false, false},
        {"C", "PN", "X", false, false, false},    {"C", "PI", "C3337", false, false, false},
        {"C", "PI", "X3337", true, false, false}, {"C", "PB", "E3895", false, false, false},
        {"V", "PI", "P4325", true, false, false}, {"V", "DA", "I2459", true, true, true},
        {"V", "BA", "B939", true, true, false},   {"V", "PB", "B3895", true, false, true},
        {"V", "PI", "B939", false, false, false}, {"V", "RI", "P4325", false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lado) + " " + c.tipo + " " + c.codigo);
        EXPECT_EQ(vouchers::NumeraSistema(c.lado, c.tipo, c.codigo), c.numera);
        // The last two columns are compared only in rows where numera is true.
        if (c.numera) {
            EXPECT_EQ(vouchers::EsComprobanteOficial(c.tipo), c.oficial);
            EXPECT_EQ(vouchers::EligeSucursal(c.tipo, c.codigo), c.eligeSucursal);
        }
    }
}

}  // namespace
