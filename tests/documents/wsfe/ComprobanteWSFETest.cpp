// The request record's items: values converted on assignment, AFIP's VAT ids.
#include "documents/wsfe/ComprobanteWSFE.h"
#include "documents/wsfe/SolicitarCAE.h"

#include <gtest/gtest.h>

namespace {

// Assigns text, doubles, integers and dates to the request's items and reads them back in each
// field's own type, then checks that values which do not convert throw and leave the field as it
// was.
TEST(ItemsWSFE, TakeAnyValueThatConvertsToTheirTypes) {
    documents::CLS_CbtesAsocWSFE a;
    EXPECT_EQ(a.DetalleCbtesAsocTipo(), 0);
    EXPECT_EQ(a.DetalleCbtesAsocFecha(), "");
    a.DetalleCbtesAsocTipo("001");
    a.DetalleCbtesAsocPtoVta(3.0);
    a.DetalleCbtesAsocNro(" 1234 ");
    // A CUIT given as a double reads back as its plain eleven digits, with no decimals or
    // exponent.
    a.DetalleCbtesAsocCUIT(20111111112.0);
    // The date is kept as day/month/year text, so 5 March 2021 reads "05/03/2021".
    a.DetalleCbtesAsocFecha(db::DateTime::date(2021, 3, 5));
    EXPECT_EQ(a.DetalleCbtesAsocTipo(), 1);
    EXPECT_EQ(a.DetalleCbtesAsocPtoVta(), 3);
    EXPECT_EQ(a.DetalleCbtesAsocNro(), 1234);
    EXPECT_EQ(a.DetalleCbtesAsocCUIT(), "20111111112");
    EXPECT_EQ(a.DetalleCbtesAsocFecha(), "05/03/2021");

    documents::CLS_ItemIvaWSFE iva;
    iva.IvaAlic("10.5");
    iva.IvaId(std::int16_t{4});
    EXPECT_DOUBLE_EQ(iva.IvaAlic(), 10.5);
    EXPECT_EQ(iva.IvaId(), 4);
    documents::CLS_OpcionalesWSFE o;
    o.DetalleOpcionalId(2101);
    o.DetalleOpcionalValor(22);
    EXPECT_EQ(o.DetalleOpcionalId(), 2101);
    EXPECT_EQ(o.DetalleOpcionalValor(), "22");
    documents::CLS_ItemTributoWSFE t;
    t.TributoId(2.5);  // rounds half to even, as the original's conversion
    EXPECT_EQ(t.TributoId(), 2);

    EXPECT_THROW(a.DetalleCbtesAsocTipo("A1"), db::ConversionError);
    // A null throws instead of becoming number 0.
    EXPECT_THROW(a.DetalleCbtesAsocNro(db::Value()), db::ConversionError);
    EXPECT_THROW(iva.IvaBaseImp("mil"), db::ConversionError);
    // A number too large for the id throws instead of wrapping.
    EXPECT_THROW(o.DetalleOpcionalId(70000), db::ConversionError);
    EXPECT_EQ(a.DetalleCbtesAsocTipo(), 1);  // a refused value changes nothing
}

// Rates match exactly, with no rounding: 21.0001 is not taken as 21, nor 105 as 10.5.
TEST(ObtenerIdAlicuotaIvaAFIP, MapsTheRatesExactly) {
    struct Caso {
        double alicuota;
        // "99" stands for a rate without an id; 9.5 and 10.5 share "4".
        const char* id;
    } casos[] = {{0, "3"},  {2.5, "9"}, {5, "8"},        {9.5, "4"},  {10.5, "4"}, {21, "5"},
                 {27, "6"}, {19, "99"}, {21.0001, "99"}, {-21, "99"}, {105, "99"}};
    for (const auto& c : casos)
        EXPECT_EQ(documents::ObtenerIdAlicuotaIvaAFIP(c.alicuota), c.id) << c.alicuota;
}

}  // namespace
