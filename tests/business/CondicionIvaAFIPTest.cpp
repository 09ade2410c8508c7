// AFIP's id of a VAT condition, on both engines.
#include "business/CondicionIvaAFIP.h"
#include "platform/ui/TestHost.h"
#include "tests/business/BaseNegocio.h"

#include <gtest/gtest.h>

namespace {

class CondicionIvaAFIP : public biztest::BaseNegocio {};

TEST_P(CondicionIvaAFIP, IsReadFromTheConditionAndZeroWhenItHasNone) {
    con().execute(
        "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_CODIGOAFIP) VALUES (1, 'Inscripto', 1)");
    con().execute(
        "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_CODIGOAFIP) VALUES (5, 'Monotributo', "
        "6)");
    con().execute("INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION) VALUES (2, 'No Inscripto')");
    ui::TestHost host;
    data::Session s(host);
    prueba::iniciarSesion(s, cs());
    // Condition 5 maps to 6, so a result that merely echoed the condition code would fail here.
    // Condition 2 was inserted without an AFIP id and condition 9 has no row at all; both must
    // come back as 0.
    struct Caso {
        std::int16_t condicion, afip;
    } casos[] = {{1, 1}, {5, 6}, {2, 0}, {9, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(business::ObtenerIdCondicionIvaAFIP(s, c.condicion), c.afip) << c.condicion;

    // A read that fails refuses, after the gateway's box.
    s.GLO_ConexionADO.reset();
    // Scripted before the call, because the box opens while the read is failing on the connection
    // just reset.
    host.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
    EXPECT_EQ(business::ObtenerIdCondicionIvaAFIP(s, 1), 0);
    // A missing row also gives 0, so the used-up answer is what tells a failed read from an absent
    // condition.
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

ORV_ON_BOTH_ENGINES(CondicionIvaAFIP);

}  // namespace
