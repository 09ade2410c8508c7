/*
 * Checks the readers that start from a voucher key and fetch what belongs to it, such as due
 * dates, a pending note, the journal entry or the invoices of an order, together with currency
 * loading and ledger account validation. A test inserts its rows through the fixture's connection,
 * calls the reader, and compares the record set or the output arguments with those rows. Keys come
 * from clave(), so literal values in the INSERT statements have to repeat its defaults or the
 * reader finds nothing. Several tests reuse one record set or the same in-out variables from call
 * to call, so the order of their calls matters.
 */
#include "business/LectoresComprobante.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "tests/business/checks/Fixture.h"

namespace {

using checkstest::clave;
using db::DateTime;

class Lectores : public checkstest::Chequeos {
  protected:
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp failed, so s may still be null here. The
        // connection is dropped before the base class tears down its part.
        if (s) s->GLO_ConexionADO.reset();
        Chequeos::TearDown();
    }
    // Adds one journal entry for voucher k. Type and code are stored with trailing blanks, so the
    // lookups must match padded columns. A live entry carries 01/01/1900 as its drop date; with
    // vivo false it gets 20/03/2024 and counts as deleted.
    void asiento(std::int16_t suc, std::int32_t numero, const business::ClaveDocumento& k, bool vivo,
                 const char* periodo = "202403") {
        con().execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_TIPOCONCTACTE, "
            "ASE_CONCEPTOCTACTE, "
            "ASE_CLAVEMOVIMIENTO, ASE_DOCCONTABLE, ASE_FECHABAJA, ASE_ANIOMESIVA) VALUES (?, ?, ?, ?, ?, '', "
            "?, ?)",
            {db::Value(suc), db::Value(numero), db::Value(k.Tipo + " "), db::Value(k.Codigo + "  "),
             db::Value(business::ClaveMovimiento(k)),
             db::Value(vivo ? DateTime::date(1900, 1, 1) : DateTime::date(2024, 3, 20)), db::Value(periodo)});
    }
};

TEST_P(Lectores, CurrentAccountDataOnePerDueDate) {
    // May goes in before April, so finding April on the first row proves that the reader sorts by
    // due date and does not rely on insertion order.
    movimiento(clave(), DateTime::date(2024, 5, 10));
    movimiento(clave(), DateTime::date(2024, 4, 10));
    db::RecordSet rs;
    ASSERT_TRUE(business::LeerDatosCtaCteComprobante(*s, clave(), rs));
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs["DEU_FECHADEUDA"].toDate(), DateTime::date(2024, 4, 10));
    // Number 999 has no rows. The reader answers false and must also let go of the two rows that
    // rs still holds from the call above.
    EXPECT_FALSE(business::LeerDatosCtaCteComprobante(*s, clave("CC", "FCV", 999), rs));
    EXPECT_EQ(rs.fieldCount(), 0);  // released
}

TEST_P(Lectores, PendingNoteAndWithholdingHeader) {
    // Both INSERT statements spell the account as 1 and 500, and the first spells the voucher as
    // CC FCV A 1 100. These match the defaults of clave(), which is why k finds its note.
    auto k = clave();
    // Columns named: the invoicing form's file adds more to the table.
    con().execute(
        "INSERT INTO NODEBCREPENDIENTES (DCP_TIPOCOMPROBANTE, DCP_CODIGOCOMPROBANTE, DCP_LETRACOMPROBANTE, "
        "DCP_SUCURSALCOMPROBANTE, DCP_NUMEROCOMPROBANTE, DCP_FECHA, DCP_CODIGOUENCTA, DCP_CODIGOMAE, "
        "DCP_NOTATIPO, DCP_NOTACODIGO, DCP_NOTALETRA, DCP_NOTASUCURSAL, DCP_NOTANUMERO, DCP_NOTAFECHA) "
        "VALUES "
        "('CC', 'FCV', 'A', 1, 100, ?, 1, 500, 'CC', 'NDV', 'A', 1, 7, ?)",
        {db::Value(k.Fecha), db::Value(DateTime::date(2024, 3, 11))});
    // Columns named: the withholding vouchers' own file adds more to the table.
    con().execute(
        "INSERT INTO RETENCIONESCABEZA (REC_COMPROBANTETIPO, REC_COMPROBANTECODIGO, REC_COMPROBANTELETRA, "
        "REC_COMPROBANTESUCURSAL, REC_COMPROBANTENUMERO, REC_COMPROBANTEFECHA, REC_CODIGOUENCTA, "
        "REC_CODIGOMAE, REC_IMPORTE) VALUES ('RE', 'RIB', 'X', 1, 5, ?, 1, 500, 12.5)",
        {db::Value(k.Fecha)});
    db::RecordSet rs;
    ASSERT_TRUE(business::LeerNotaPendienteComprobante(*s, k, rs));
    EXPECT_EQ(rs["DCP_NOTACODIGO"].toText(), "NDV");
    EXPECT_EQ(rs["DCP_NOTANUMERO"].toInt32(), 7);
    // This key differs from k in its number alone, so a reader that ignored the number would
    // wrongly answer true.
    EXPECT_FALSE(business::LeerNotaPendienteComprobante(*s, clave("CC", "FCV", 101), rs));
    auto r = clave("RE", "RIB", 5);
    // The withholding row has letter X, which clave() does not give, so the letter is set by hand.
    r.Letra = "X";
    EXPECT_TRUE(business::LeerRetencionComprobante(*s, r, rs));
    // Voucher k has a pending note but no withholding header; true here would mean that the header
    // was matched too loosely.
    EXPECT_FALSE(business::LeerRetencionComprobante(*s, k, rs));
}

TEST_P(Lectores, JournalEntryOfTheVoucher) {
    con().execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_ASIENTOSMANUALES) VALUES (1, 2)");
    auto k = clave();
    // The voucher gets two entries, 10 deleted in 202403 and 11 live in 202404. The different
    // periods show which of them a lookup has read.
    asiento(1, 10, k, false);
    asiento(1, 11, k, true, "202404");
    // suc, numero and periodo carry values into the call and results out of it. A numero of 0 asks
    // for a search by voucher, while another value asks for that entry.
    std::int16_t suc = 0;
    std::int32_t numero = 0;
    std::string periodo = "x", subdiario;
    ASSERT_TRUE(business::BuscarAsientoComprobante(*s, k, suc, numero, periodo, subdiario, "C"));
    EXPECT_EQ(numero, 11);  // without a number only the live entry
    EXPECT_EQ(periodo, "202404");
    // Only numero is set again; suc goes in as the call above left it.
    numero = 10;
    ASSERT_TRUE(business::BuscarAsientoComprobante(*s, k, suc, numero, periodo, subdiario, "C"));
    EXPECT_EQ(periodo, "202403");  // with a number the deleted entry too
    // Another letter shares the entry lookups.
    auto otraLetra = k;
    otraLetra.Letra = "B";
    // numero must return to 0, or the lookup would go by entry number and the letter would not be
    // tested.
    numero = 0;
    ASSERT_TRUE(business::BuscarAsientoComprobante(*s, otraLetra, suc, numero, periodo, subdiario, "C"));
    EXPECT_EQ(numero, 11);
    numero = 0;
    // True does not mean that an entry was found. A voucher without one also gives true, with the
    // branch 0, the subsidiary book "0" and an empty period, so callers have to look at the
    // outputs.
    ASSERT_TRUE(
        business::BuscarAsientoComprobante(*s, clave("CC", "FCV", 5), suc, numero, periodo, subdiario, "C"));
    EXPECT_EQ(suc, 0);
    EXPECT_EQ(subdiario, "0");
    EXPECT_EQ(periodo, "");

    // With a second live entry, the other-entry lookup takes 1 and 11 as the entry to pass over.
    // It must give 12, not the deleted 10.
    asiento(1, 12, k, true);
    suc = 1;
    numero = 11;
    EXPECT_TRUE(business::BuscarOtroAsientoComprobante(*s, k, suc, numero));
    EXPECT_EQ(numero, 12);
    // Voucher k has no entry in branch 2. The call still returns true and sets branch and number
    // to 0 to say that there is no other entry.
    suc = 2;
    numero = 11;
    EXPECT_TRUE(business::BuscarOtroAsientoComprobante(*s, k, suc, numero));
    EXPECT_EQ(suc, 0);
    EXPECT_EQ(numero, 0);
}

TEST_P(Lectores, InvoicesMadeFromAnOrder) {
    // The order's key is matched against the RVE_PEDIDO columns of the invoice line. The line's
    // own key, number 70, is what the reader brings back.
    auto pedido = clave("PE", "PED", 40);
    con().execute(
        "INSERT INTO FACTURAVENTARENGLON (RVE_PEDIDOTIPO, RVE_PEDIDOCODIGO, RVE_PEDIDOLETRA, "
        "RVE_PEDIDOSUCURSAL, "
        "RVE_PEDIDONUMERO, RVE_PEDIDOFECHA, RVE_CODIGOUENCTA, RVE_CODIGOMAE, RVE_TIPOCOMPROBANTE, "
        "RVE_CODIGOCOMPROBANTE, RVE_LETRACOMPROBANTE, RVE_SUCURSALCOMPROBANTE, RVE_NUMEROCOMPROBANTE, "
        "RVE_FECHA) "
        "VALUES ('PE', 'PED', 'A', 1, 40, ?, 1, 500, 'CC', 'FCV', 'A', 1, 70, ?)",
        {db::Value(pedido.Fecha), db::Value(DateTime::date(2024, 3, 12))});
    db::RecordSet rs;
    ASSERT_TRUE(business::LeerFacturasPedido(*s, pedido, rs));
    EXPECT_EQ(rs["RVE_NUMEROCOMPROBANTE"].toInt32(), 70);
    EXPECT_FALSE(business::LeerFacturasPedido(*s, clave("PE", "PED", 41), rs));
}

TEST_P(Lectores, BarterRolesAndRG2459Voucher) {
    // The barter row holds two vouchers, CE LPG 9 and CC FCI 30. Role "I" must search the
    // CEC_COMPROBANTEINSUMO columns, where this key stands.
    auto insumo = clave("CC", "FCI", 30);
    con().execute(
        "INSERT INTO COMPROBANTESENCANJE (CEC_UENCUENTA, CEC_CODIGOCUENTA, CEC_TIPOCONTRATO, "
        "CEC_UENCONTRATO, "
        "CEC_NUMEROCONTRATO, CEC_SECUENCIACONTRATO, CEC_COMPROBANTECEREALTIPO, CEC_COMPROBANTECEREALCODIGO, "
        "CEC_COMPROBANTECEREALLETRA, CEC_COMPROBANTECEREALSUCURSAL, CEC_COMPROBANTECEREALNUMERO, "
        "CEC_COMPROBANTEINSUMOTIPO, CEC_COMPROBANTEINSUMOCODIGO, CEC_COMPROBANTEINSUMOLETRA, "
        "CEC_COMPROBANTEINSUMOSUCURSAL, CEC_COMPROBANTEINSUMONUMERO, CEC_COMPROBANTEINSUMOFECHA, "
        "CEC_COMPROBANTEINSUMOIMPORTE, CEC_COMPROBANTERG2459CODIGO, CEC_COMPROBANTERG2459NUMERO) "
        "VALUES (1, 500, 'C', 1, 44, '1', 'CE', 'LPG', 'A', 1, 9, 'CC', 'FCI', 'A', 1, 30, ?, 100, 'R2459', "
        "3)",
        {db::Value(insumo.Fecha)});
    db::RecordSet rs;
    // The reader's outcome is judged by rs alone: eof() tells whether a row was found.
    business::LeerComprobanteEnCanje(*s, "I", insumo, rs);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CEC_COMPROBANTERG2459CODIGO"].toText(), "R2459");
    business::LeerComprobanteEnCanje(*s, "X", clave(), rs);  // another role leaves the set as it was
    EXPECT_FALSE(rs.eof());
    EXPECT_TRUE(business::TieneComprobanteRG2459Contrato(*s, 1, 500, "C", 1, 44, "1"));
    EXPECT_FALSE(business::TieneComprobanteRG2459Contrato(*s, 1, 500, "C", 1, 45, "1"));
    EXPECT_FALSE(business::TieneComprobanteRG2459Contrato(*s, 1, 500, "C", 0, 0, "1"));
}

TEST_P(Lectores, CurrencyCompletedFromTheCurrentAccountRows) {
    con().execute(
        "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES (1, 'Pesos', "
        "'$', 0), "
        "(2, 'Dólares', 'US$', 0)");
    // The 1 and 2 given here repeat the two currency codes inserted above.
    business::ContextoMonedas ctx{con(), 1, 2, 0, {}, nullptr};
    // Both controls are built on the form and declared after it, so they are destroyed before it.
    ui::Form form(host, "MFRMPrueba");
    ui::TextBox cambio(form, "FPDBCambio");
    ui::ComboBox combo(form, "FPCMBMoneda");
    // Currency 0 means none was given, and this test inserts no current account rows to take one
    // from. The text of the currency chosen is also left in GLO_Respuesta.
    ASSERT_TRUE(business::CargarMonedaComprobante(*s, ctx, clave(), 0, cambio, combo));
    EXPECT_EQ(cambio.text(), "1");  // no rows: the local currency at 1
    EXPECT_EQ(s->GLO_Respuesta.toText(), combo.text());
    cambio.setText("950");
    ASSERT_TRUE(business::CargarMonedaComprobante(*s, ctx, clave(), 2, cambio, combo));
    EXPECT_EQ(cambio.text(), "950");  // currency and rate given: nothing read
}

TEST_P(Lectores, LedgerAccountMustExistAndBeFreelyImputable) {
    con().execute(
        "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION) VALUES "
        "('00001000010000100000000000000000000', 'Caja'), "
        "('00001000010000200000000000000000000', 'Gastos')");
    // A stored code is seven groups of five digits, one group for each level. With 1, 2 and 2
    // digits on three levels, 1.01.02 becomes 00001 00001 00002 followed by four groups of zeros,
    // which is the Gastos row.
    business::FormatoCuenta formato;
    formato.niveles = 3;
    formato.digitos = {1, 2, 2, 0, 0, 0, 0};
    // Stands in for the account classifier: a non-empty answer marks 1.01.01 as restricted, an
    // empty one leaves the account free.
    auto clasificar = [](const std::string& codigo) {
        return codigo == "00001000010000100000000000000000000" ? std::string("J") : std::string();
    };
    // One input with its expected verdict. An empty mensaje means that nothing may be shown; for
    // the lookup cases it holds the name of the form that opens. Mode "L" refuses a missing
    // account silently, where "A" opens the lookup.
    struct Caso {
        const char* nombre;
        const char* tipeada;
        const char* modo;
        const char* mensaje;
        bool valida;
    };
    const Caso casos[] = {
        {"empty", "", "A", "", true},
        {"free account", "1.01.02", "A", "", true},
        {"cash account", "1.01.01", "A", "La Cuenta ingresada es una Cuenta Caja", false},
        {"missing, loading", "1.01.09", "L", "", false},
        {"missing: the lookup, nothing chosen", "1.01.09", "A", "MFRMAyuPlanCuentas", false},
        {"digits that do not fit the levels open the lookup", "1.1", "A", "MFRMAyuPlanCuentas", false},
    };
    for (const auto& c : casos) {
        if (*c.mensaje) host.expectMessage(c.mensaje, ui::MsgResult::OK);
        std::string tipeada = c.tipeada;
        db::RecordSet rs;
        EXPECT_EQ(business::ValidarCuentaContable(*s, formato, clasificar, tipeada, c.modo, rs), c.valida)
            << c.nombre;
        // Zero pending answers means that the message scripted for this case was really asked for
        // and is not left over for the next one.
        EXPECT_EQ(host.pendingAnswers(), 0u) << c.nombre;
    }
    // Repeats the free account to look at the row itself, since the loop drops its record set
    // after each case.
    std::string tipeada = "1.01.02";
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarCuentaContable(*s, formato, clasificar, tipeada, "A", rs));
    EXPECT_EQ(rs["CTA_DENOMINACION"].toText(), "Gastos");
    // With an empty classifier, the account accepted just above must raise an exception instead of
    // passing unclassified.
    EXPECT_THROW(business::ValidarCuentaContable(*s, formato, {}, tipeada, "A", rs), std::exception);
}

// TEST_P bodies run only once their suite is instantiated, so this line must stay.
ORV_ON_BOTH_ENGINES(Lectores);

}  // namespace
