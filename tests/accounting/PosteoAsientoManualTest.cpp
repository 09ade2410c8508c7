// The manual journal entry's save from its record, with no form, held to the stored values its rules
// fix: the branch's next number (0 and nothing written for a branch without entries), each line's
// side and key by its D/H ("" a debit), its second currency by the record's mode and rate (the
// dollars at the rate, rate 0 as 1), and the audit row's constant texts.
#include "accounting/journal_entry/posting/GrabarAsientoManual.h"
#include "tests/accounting/FormularioAsientos.h"

namespace {

using namespace asientosform;

class PosteoAsientoManual : public Novedadesasientos {
  protected:
    void SetUp() override {
        Novedadesasientos::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_RESUMECUENTAS = 0 WHERE CTD_RESUMECUENTAS IS NULL");
        for (auto [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
                "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) VALUES (1, 'ASMAN', "
                "?, 1, "
                "?, 0, -1, 0)",
                {Value(columna), Value(clave)});
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_ASIENTOS', "
            "40)");
    }
    data::Session& s() { return **ana_; }
    // A new entry of branch 1 on "ASMAN": 10 to the cash on the side `lado` ("" a debit), 10 to sales
    // on the other, in the currency mode `modo` at the rate `cambio`.
    accounting::AsientoManualAGrabar registro(const char* lado, int modo, const char* cambio) {
        accounting::AsientoManualAGrabar a;
        a.accion = 1;
        a.sucursal = 1;
        a.uenTexto = "1";
        a.fecha = db::DateTime::date(2024, 3, 5);
        a.docContable = "ASMAN";
        a.referencia = "Ajuste";
        a.importe = "10";
        a.modoMoneda = modo;
        a.cambio = *db::Currency::parse(cambio);
        const db::Currency diez = *db::Currency::parse("10");
        a.renglones = {{lado, "", kCaja, diez, diez},
                       {std::string(lado) == "H" ? "D" : "H", "", kVentas, diez, diez}};
        return a;
    }
};

ORV_ON_BOTH_ENGINES(PosteoAsientoManual);

TEST_P(PosteoAsientoManual, TheStoredLinesAndAuditByCase) {
    struct Caso {
        const char* nombre;
        const char* lado;
        int modo;
        const char* cambio;
        const char *columna, *clave;
        std::int32_t moneda;
        const char *totalMoneda, *tasa;
    };
    std::int32_t numero = 40;
    for (const Caso& c : {Caso{"a debit in pesos", "D", 1, "0", "D", "DEBE", 1, "10", "1"},
                          Caso{"an empty side", "", 1, "0", "D", "DEBE", 1, "10", "1"},
                          Caso{"a credit", "H", 1, "0", "H", "HABER", 1, "10", "1"},
                          Caso{"dollars at 4", "D", 3, "4", "D", "DEBE", 2, "2.50", "4"},
                          Caso{"dollars at 0", "D", 3, "0", "D", "DEBE", 2, "10", "1"}}) {
        SCOPED_TRACE(c.nombre);
        accounting::AsientoManualGrabado g;
        ASSERT_TRUE(accounting::GrabarAsientoManual(s(), registro(c.lado, c.modo, c.cambio), g));
        ++numero;
        EXPECT_EQ(g.numero, std::to_string(numero));
        // The cash line (the engine stores the lines in its model's order).
        db::RecordSet r = admin->query(
            "SELECT * FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = ? AND "
            "ASD_CUENTAFISICA = ?",
            {Value(numero), Value(kCaja)});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["ASD_COLUMNA"].toText(), c.columna);
        EXPECT_EQ(r["ASD_CLAVELOGICAMODELO"].toText(), c.clave);
        EXPECT_EQ(r["ASD_TOTAL"].toCurrency(), *db::Currency::parse("10"));
        EXPECT_EQ(r["ASD_CODIGOMONEDA"].toInt32(), c.moneda);
        EXPECT_EQ(r["ASD_TOTALMONEDA"].toCurrency(), *db::Currency::parse(c.totalMoneda));
        EXPECT_EQ(r["ASD_CAMBIOMONEDA"].toCurrency(), *db::Currency::parse(c.tasa));
        db::RecordSet h =
            admin->query("SELECT * FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = ?",
                         {Value(numero)});
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h["ASE_DOCCONTABLE"].toText(), "ASMAN");
        EXPECT_EQ(h["ASE_TIPOENTIDAD"].toInt32(), 9);
        EXPECT_EQ(h["ASE_TIPOASIENTO"].toInt32(), 0);
        db::RecordSet a = admin->query("SELECT * FROM AUDITORIA WHERE AUD_INFORMACION = ?",
                                       {Value("1-" + std::to_string(numero))});
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a["AUD_OPERACION"].toText(), "A");
        EXPECT_EQ(a["AUD_TABLA"].toText(), "Asientos Manuales");
        EXPECT_EQ(a["AUD_SUBSISTEMA"].toText(), "Caja y Contabilidad");
    }
    // A branch without entries: number 0, no entry nor numerator read, the audit row all the same.
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    const std::int32_t asientos = admin->scalar("SELECT COUNT(*) FROM IECTBASIENTO").toInt32();
    accounting::AsientoManualGrabado g;
    ASSERT_TRUE(accounting::GrabarAsientoManual(s(), registro("D", 1, "0"), g));
    EXPECT_EQ(g.numero, "0");
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM IECTBASIENTO").toInt32(), asientos);
    EXPECT_EQ(admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM").toInt32(), numero);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = '1-0'").toInt32(), 1);
}

}  // namespace
