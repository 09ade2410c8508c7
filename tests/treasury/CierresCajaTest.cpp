#include "tests/treasury/Tesoreria.h"
#include "treasury/library/CierresCaja.h"

#include <string>

namespace {

const db::DateTime kDia = db::DateTime::date(2024, 3, 10);

db::DateTime hora(int h, int dia = 10) {
    return db::DateTime{2024, 3, dia, h, 0, 0};
}

class CierresCaja : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
    }
    // A carátula of branch 1 entered at the desk on the day.
    void documento(std::int32_t caratula, std::int32_t caja, db::DateTime ingreso = kDia) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", caratula},
                      {"CAR_CAJA", caja},
                      {"CAR_FECHAINGRESO", ingreso}});
    }
    void auditoria(const std::string& tabla, const std::string& informacion, db::DateTime cuando,
                   std::int16_t uen = 1) {
        prueba::fila(*admin, "AUDITORIA",
                     {{"AUD_UEN", uen},
                      {"AUD_TABLA", tabla},
                      {"AUD_INFORMACION", informacion},
                      {"AUD_FECHA", cuando}});
    }
    // The document's audit row as the saves write it.
    void grabado(std::int32_t caratula, db::DateTime cuando, const char* tabla = "Recibo de Cobro") {
        auditoria(tabla, "Alta C:" + std::to_string(caratula) + " RC 0001", cuando);
    }
    // A closing of the day of desk `caja` of branch 1; `operador` empty for the whole desk.
    void cierre(std::int32_t caja, db::DateTime cuando, const std::string& operador = "",
                const char* tabla = "Cierre de Caja", const char* dia = "10/03/2024") {
        auditoria(tabla, "CIERRE DE CAJA 1-" + std::to_string(caja) + "-" + operador + "-Diario " + dia,
                  cuando);
    }
    bool omitido(std::int32_t caja) { return treasury::EsCierreCajaOmitido(s(), kDia, 1, caja); }
};

TEST_P(CierresCaja, TheClosingOfTheDay) {
    cierre(2, hora(18));  // desk 2 closed, with nothing entered
    documento(30, 3);     // desk 3: a carátula without an audit row
    documento(40, 4);     // desk 4: closed after its document
    grabado(40, hora(10));
    cierre(4, hora(18), "", "IECAJASSALDOS");
    documento(50, 5);  // desk 5: a document recorded after the closing
    documento(51, 5);
    grabado(50, hora(10));
    grabado(51, hora(19), "Orden de Pago");
    cierre(5, hora(18));
    documento(60, 6);  // desk 6: closed before its document
    grabado(60, hora(10));
    cierre(6, hora(8));
    documento(70, 7);  // desk 7: only an operator closed
    grabado(70, hora(10));
    cierre(7, hora(18), "4");
    documento(80, 8);  // desk 8: two closings, the newest after the document
    grabado(80, hora(11));
    cierre(8, hora(9));
    cierre(8, hora(12));
    documento(90, 9);  // desk 9: closed on another day only
    grabado(90, hora(10));
    cierre(9, hora(18), "", "Cierre de Caja", "09/03/2024");
    documento(100, 10, db::DateTime::date(2024, 3, 9));  // desk 10: its document is of another day
    grabado(100, hora(10));

    struct {
        std::int32_t caja;
        bool omitido;
        const char* caso;
    } casos[] = {
        {1, false, "no documents, not closed"},      {2, false, "no documents, closed"},
        {3, false, "a document without audit rows"}, {4, false, "closed after the documents"},
        {5, true, "a document after the closing"},   {6, true, "closed before the documents"},
        {7, true, "only an operator's closing"},     {8, false, "the newest of two closings counts"},
        {9, true, "closed for another day"},         {10, false, "a document of another day"},
    };
    for (const auto& c : casos) EXPECT_EQ(omitido(c.caja), c.omitido) << c.caso;
}

// The audit rows of carátulas 120 to 129 and 1200 on name "C:12" too; they are not carátula 12's.
TEST_P(CierresCaja, ACaratulaIsMatchedByItsWholeNumber) {
    documento(12, 3);
    grabado(12, hora(10));
    cierre(3, hora(18));
    documento(120, 5, db::DateTime::date(2024, 3, 11));
    documento(1200, 5, db::DateTime::date(2024, 3, 11));
    grabado(120, hora(9, 11));
    grabado(1200, hora(10, 11));
    auditoria("Canje Contable", "Modificación c:12 de Caja", hora(17));  // its own row, written in lower case
    EXPECT_FALSE(omitido(3));
    auditoria("Canje Contable", "Baja C:12", hora(19));
    EXPECT_TRUE(omitido(3));
}

TEST_P(CierresCaja, AnAuditRowOfAnotherUenOrTableIsNotTheDocuments) {
    documento(40, 4);
    grabado(40, hora(10));
    cierre(4, hora(18));
    auditoria("Recibo de Cobro", "Alta C:40", hora(20), 2);  // another UEN's carátula 40
    auditoria("IECTASCTES", "C:40", hora(20));
    EXPECT_FALSE(omitido(4));
    admin->execute("ALTER TABLE AUDITORIA RENAME TO AUDITORIA_FUERA");
    EXPECT_FALSE(omitido(4));
}

TEST_P(CierresCaja, OneWarningForEachCashDeskWithASkippedClosing) {
    auto caja = [&](std::int32_t codigo, std::int16_t fisica) {
        prueba::fila(
            *admin, "IECAJAS",
            {{"CAJ_SUCURSAL", std::int16_t{1}}, {"CAJ_CODIGO", codigo}, {"CAJ_SUCURSALFISICA", fisica}});
    };
    caja(7, 1);
    caja(4, 1);
    caja(5, 1);
    caja(6, 2);  // at another UEN's premises
    documento(40, 4);
    grabado(40, hora(10));
    cierre(4, hora(18));
    for (std::int32_t c : {5, 6, 7}) {
        documento(c * 10, c);
        grabado(c * 10, hora(10));
    }
    const std::string texto =
        "Por favor avísele al Responsable de la Caja que\r\nse ha omitido efectuar el Cierre de la Caja\r\n "
        "o bien "
        "se ha realizado algún movimiento después de Cerrarla.";
    host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Cierre de la Caja 1-5 Omitido");
    host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Cierre de la Caja 1-7 Omitido");
    EXPECT_TRUE(treasury::VerificarCierresCajas(s(), kDia));
    EXPECT_EQ(host().messages().size(), 2u);
    EXPECT_FALSE(treasury::VerificarCierresCajas(s(), db::DateTime::date(2024, 3, 11)));
}

TEST_P(CierresCaja, TheDatesOfACashDesk) {
    for (auto dia :
         {db::DateTime::date(2024, 3, 1), db::DateTime::date(2024, 3, 8), db::DateTime::date(2024, 3, 12)})
        prueba::fila(*admin, "IECAJASSALDOS",
                     {{"CSA_SUCURSAL", std::int16_t{1}}, {"CSA_CODIGO", 3}, {"CSA_FECHA", dia}});
    EXPECT_EQ(treasury::ObtenerFechaUltimoSaldoCaja(s(), 1, 3, kDia), "20240308");
    EXPECT_EQ(treasury::ObtenerFechaUltimoSaldoCaja(s(), 1, 3, db::DateTime::date(2024, 3, 12)), "20240312");
    EXPECT_EQ(treasury::ObtenerFechaUltimoSaldoCaja(s(), 1, 3, db::DateTime::date(2024, 2, 29)), "");
    EXPECT_EQ(treasury::ObtenerFechaUltimoSaldoCaja(s(), 1, 4, kDia), "");

    documento(1, 3, db::DateTime::date(2024, 3, 9));
    documento(2, 3, kDia);
    documento(3, 4, db::DateTime::date(2024, 3, 11));
    EXPECT_EQ(treasury::ObtenerUltimaFechaIngresoCaja(s(), 1, 3), kDia);
    EXPECT_EQ(treasury::ObtenerUltimaFechaIngresoCaja(s(), 1, 5), db::DateTime::date(1900, 1, 1));

    // Inside a save the balance is read on the write connection, which sees the save's own rows.
    db::Transaction grabacion(*s().Graba_conexion);
    s().Graba_conexion->execute(
        "INSERT INTO IECAJASSALDOS (CSA_SUCURSAL, CSA_CODIGO, CSA_FECHA) VALUES (1, 3, ?)",
        {db::Value(kDia)});
    EXPECT_EQ(treasury::ObtenerFechaUltimoSaldoCaja(s(), 1, 3, kDia), "20240310");
}

ORV_ON_BOTH_ENGINES(CierresCaja);

}  // namespace
