// The posting of a new bank voucher and its deletion: the numbers (entry and "CT" book), the stored
// header and lines, the bank current-account lines of each breakdown, the journal entry's input lines
// and header, the perceptions' register lines, a failure at the last step that leaves nothing and keeps
// the voucher typed, and the deletion that takes everything away. On both engines.
#include "tests/treasury/bank_voucher/FacturaBancos.h"
#include "treasury/bank_voucher/posting/DesgloseBancario.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace facturabancostest;
namespace movimiento = treasury::bank_voucher::movimiento;

constexpr const char* kImpuestos = "00001000030000100000000000000000000";  // 1.03.01

class GrabacionFacturaBancos : public FacturaBancos {
  protected:
    void SetUp() override {
        FacturaBancos::SetUp();
        if (IsSkipped()) return;
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = 4");
        treasury::IECargarParametros(s());
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1, TCC_TIPOENTIDAD = 4, TCC_AFECTACION = 'H', "
            "TCC_DOCCONTABLE = 'BANCO' WHERE TCC_CODIGO = 'NDBAN'");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('CT', 1, ' ', 100, 99999999, 1, 0)");
        for (const auto& [numerador, valor] :
             {std::pair{"NUMERADOR_ASIENTOS", 50}, std::pair{"NUMERADOR_CERTIFICADOS", 700}})
            prueba::fila(*admin, "IESUCURSALESNUM",
                         {{"SUN_CODIGO", std::int16_t{1}},
                          {"SUN_NUMERADOR", numerador},
                          {"SUN_VALOR", std::int32_t{valor}},
                          {"SUN_TOPE", std::int32_t{999999}}});
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", kImpuestos}, {"CTA_DENOMINACION", "IVA"}});
        // The bank's model: the rows on their own accounts on either side, the taxes on theirs, the
        // total on the bank account. No sub-journal, so that no summary entry is kept.
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 0, CTD_RESUMECUENTAS = 0");
        int secuencia = 0;
        const auto linea = [&](const char* columna, const char* clave, int tipo, const char* cuenta) {
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(std::int16_t{1})},
                          {"CTM_CODIGO", Value("BANCO")},
                          {"CTM_COLUMNA", Value(columna)},
                          {"CTM_NROSECUENCIA", Value(std::int16_t(++secuencia))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(std::int16_t(tipo))},
                          {"CTM_GRUPOCONTABLE", Value(std::int16_t{-1})},
                          {"CTM_CONCONTABLE", Value(std::int32_t{0})},
                          {"CTM_CUENTAFISICA", cuenta ? Value(cuenta) : Value()}});
        };
        for (const char* lado : {"D", "H"}) {
            linea(lado, "IMPUTACIONES_GRAVADAS", 0, kGastos);
            linea(lado, "IMPUTACIONES_NO_GRAVADAS", 0, kGastos);
            linea(lado, "CUENTA_CORRIENTE", 0, kBanco);
        }
        for (const char* clave :
             {"IVA", "IVA_NO_INSCRIPTO", "IVA_PERCEPCION", "INGRESOS_BRUTOS", "OTROS_IMPUESTOS"})
            linea("D", clave, 2, kImpuestos);
        // The concept 01-123 splits whole to the bank charges.
        admin->execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 1, 123, ?, ?)",
                       {Value(kGastos), Value(*db::Currency::parse("100"))});
        // A dollar account of the same bank.
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{2}},
                      {"MON_DENOMINACION", "Dólares"},
                      {"MON_TIPOUSO", std::int16_t{0}}});
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{11}},
                      {"BCT_CODIGOCTACTE", "U$S 99"},
                      {"BCT_DENOMINACION", "Galicia Dólares"},
                      {"BCT_MONEDA", std::int16_t{2}},
                      {"BCT_CLASECUENTA", std::int16_t{1}},
                      {"BCT_CUENTAFISICA", kBanco}});
    }

    // A voucher of the bank 11 typed on the form: its header, then its grid rows (account or concept,
    // side, amount in pesos, VAT rate), the totals the grid gives and the taxes typed.
    struct Fila {
        const char* cuenta;
        const char* concepto;
        const char* dh;
        const char* monto;
        const char* iva;
    };
    void tipear(IEMFRMFacturaBancos& f, long tipo, std::initializer_list<Fila> filas,
                const char* cuenta = "4417/21") {
        f.McboTipoMovimiento.setListIndex(f.McboTipoMovimiento.findItemData(tipo));
        f.FmskConcepto.setUnFmtText("MBNDBAN");
        f.LlenarCampo(8);
        treasury::AbrirDocContable(s(), 1, "BANCO", f.PR_Aux_DocContable);
        f.FintBanco.setValue("11");
        f.LlenarCampo(11);
        f.LlenarCampo(12);
        f.FtxtCuentaBanco.setText(cuenta);
        f.LlenarCampo(14);
        f.LlenarCampo(15);
        f.LlenarCampo(23);
        f.FtxtDomicilio.setText("Av. Corrientes 1234");
        f.FmskCuit.setUnFmtText("30500001735");
        f.FtxtLetra.setText("A");
        f.FintSucursal.setValue("12");
        f.FtxtComprobante.setText("5566");
        f.FmskFechaEmision.setText("20/01/2021");
        f.FmskFechaVencimiento.setText("20/02/2021");
        f.Fmskfechaiva.setUnFmtText("022021");
        f.FtxtReferencia.setText("Comisiones");
        ui::Grid& g = f.SsprDCContabilidad;
        g.setMaxRows(static_cast<int>(filas.size()) + 1);
        int n = 0;
        for (const Fila& r : filas) {
            ++n;
            g.setValue(n, colfb::Cuenta, r.cuenta ? r.cuenta : "");
            g.setValue(n, colfb::Concepto, r.concepto ? r.concepto : "");
            g.setValue(n, colfb::Referencia, r.concepto ? "Comisiones bancarias" : "Gastos bancarios");
            g.setValue(n, colfb::DH, r.dh);
            g.setValue(n, colfb::Monto, r.monto);
            g.setValue(n, colfb::PorcIva, r.iva);
        }
        f.LlenarCampo(32);
        f.LlenarCampo(39);
        f.LlenarCampo(40);
    }
    void total(IEMFRMFacturaBancos& f) {
        f.LlenarCampo(39);
        f.LlenarCampo(40);
    }
    void tomeNota(std::int32_t orden) {
        host().expectMessage(ui::MsgIcon::Information,
                             "Tome nota del Número de Orden\r\n\r\nUEN: 1\r\nORDEN: " + std::to_string(orden),
                             ui::MsgResult::OK, "Mensaje de Información");
    }
    // The rows of a query, amounts with four decimals and dates as yyyymmdd; `ordenar` sorts the rows
    // here, alike on both engines.
    std::string filas(const std::string& sql, bool ordenar = false) {
        std::vector<std::string> rs;
        for (db::RecordSet q = admin->query(sql); !q.eof(); q.moveNext()) {
            std::string r;
            for (int i = 0; i < q.fieldCount(); ++i) {
                if (i > 0) r += "|";
                const Value v = q[i];
                r += v.type() == db::Type::Currency || v.type() == db::Type::Double
                         ? v.toCurrency().toString()
                     : v.type() == db::Type::Date ? v.toDate().yyyymmdd()
                                                  : v.toText();
            }
            rs.push_back(r);
        }
        if (ordenar) std::sort(rs.begin(), rs.end());
        std::string r;
        for (const std::string& x : rs) r += " " + x;
        return r;
    }
    std::string fechaAsiento() {
        return admin->scalar("SELECT ASE_FECHA FROM IECTBASIENTO").toDate().yyyymmdd();
    }
    int cuantas(const char* tabla) { return contar(std::string("SELECT COUNT(*) FROM ") + tabla, {}); }
    std::int32_t numerador(const char* nombre) {
        return admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = ?", {Value(nombre)})
            .toInt32();
    }
    std::int32_t libroCT() {
        return admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32();
    }
    // What a new voucher leaves besides the stored 1-77.
    int escrito() {
        return contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE <> 77", {}) +
               contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE <> 77", {}) +
               cuantas("IEBANCOSCTACTE") + cuantas("IECTBASIENTO") + cuantas("IETIPOSENTRETEN") +
               cuantas("AUDITORIA");
    }
};

ORV_ON_BOTH_ENGINES(GrabacionFacturaBancos);

// An invoice of one row of 100 at 21 % and a not-taxed row of the other side: the numbers, the header
// (entry number, pairs equal in pesos, no postal code "0"), the lines (the other side stored negative,
// a row of 0 left out with its number), the bank line of the total, the entry's input lines and header,
// the audit row; the order shown while the message is open only.
TEST_P(GrabacionFacturaBancos, AnInvoiceIsPostedWhole) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        tipear(f, movimiento::Factura,
               {{nullptr, "01123", "D", "100", "21"},
                {"501020304", nullptr, "D", "0", "0"},
                {"501020304", nullptr, "H", "10", "0"}});
        ASSERT_EQ(monto(f.FdblTotalesGenNeto), monto("111"));
        tomeNota(101);
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        EXPECT_EQ(f.FintOrden.value(), "0");
        EXPECT_EQ(f.GI_Cla_CAR_SUCURSAL, 1);
        EXPECT_EQ(f.GL_Cla_CAR_COMPROBA, 101);
        // The entry's input lines: the rows on their sides, the tax on its model line's, the counter line.
        std::string renglones;
        for (const business::RenglonAsiento& r : f.RenglonesAsiento)
            renglones += " " + r.ASD_COLUMNA + ":" + r.ASD_CLAVELOGICAMODELO + "=" + r.ASD_TOTAL.toString() +
                         "@" + r.ASD_CUENTAFISICA;
        EXPECT_EQ(renglones, std::string(" D:IMPUTACIONES_GRAVADAS=100@") +
                                 " H:IMPUTACIONES_NO_GRAVADAS=10@" + kGastos +
                                 " D:IVA=21@ H:CUENTA_CORRIENTE=111@" + kBanco);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(libroCT(), 101);
    EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 51);
    EXPECT_EQ(
        filas("SELECT TCE_ASIENTOINGRESO, TCE_CODIGOENTIDAD, TCE_CLASEMOV, TCE_TIPOENTIDAD, TCE_CODPOSTAL, "
              "TCE_SUBTOTALMONEDA, TCE_SUBTOTALLOCAL, TCE_TOTALMONEDA, TCE_ANIOMESIVA FROM IETERCEROSCOM "
              "WHERE TCE_IDCOMPROBANTE = 101"),
        " 51|11|1|4|0|100|100|111|202102");
    EXPECT_EQ(
        filas("SELECT TCD_GRUPOLINEA, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_GRAVADO, "
              "TCD_TOTALMONEDA, "
              "TCD_TOTALLOCAL FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 101 ORDER BY TCD_GRUPOLINEA"),
        std::string(" 1|CT|000010000000123|1|100|100 3|CB|") + kGastos + "|0|-10|-10");
    EXPECT_EQ(filas("SELECT DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO, DEU_CLASEMOV, DEU_AFECTACION, "
                    "DEU_IMPORTELOCAL, "
                    "DEU_CAR_SUCURSAL, DEU_NUMERORECIBO FROM IEBANCOSCTACTE"),
              " A000125566|0|1|H|111|1|101");
    // The entry: posted on the first day of the VAT month typed after the emission's, keyed for the
    // journal-entry forms by the branch and the order.
    EXPECT_EQ(
        filas("SELECT ASE_NUMEROASIENTOINT, ASE_ANIOMESIVA, ASE_CLAVEMOVIMIENTO, ASE_TIPOCONCTACTE FROM "
              "IECTBASIENTO"),
        " 51|202102|000010000000101|MB");
    EXPECT_EQ(fechaAsiento(), "20210201");
    EXPECT_EQ(cuantas("IETIPOSENTRETEN"), 0);
    EXPECT_EQ(filas("SELECT AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA"), " A|MB.NDBAN-C:101-N:A 12 5566");
}

// The header's pairs: a dollar account at 4.5 passes 90 as 20 and 90; rate 1 on it passes equal pairs.
// The bank line takes the account's currency and rate; a peso account takes rate 1 whatever the
// voucher's rate shows.
TEST_P(GrabacionFacturaBancos, ADollarAccountPassesItsAmountsAtTheRate) {
    for (const auto& [cambio, subtotal, moneda, cuenta, codigoMoneda, cambioBanco] :
         {std::tuple{"4.5", "20", "26.8889", "U$S 99", "2", "4.5"},
          std::tuple{"1", "90", "121", "U$S 99", "2", "1"},
          std::tuple{"4.5", "90", "121", "4417/21", "1", "1"}}) {
        SCOPED_TRACE(std::string(cambio) + " " + cuenta);
        admin->execute("DELETE FROM IEBANCOSCTACTE");
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            tipear(f, movimiento::Factura, {{nullptr, "01123", "D", "90", "21"}}, cuenta);
            f.Fdbliva.setValue("31");
            f.FdblCambio.setValue(cambio);
            total(f);
            host().answer(ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
        const std::string orden = std::to_string(libroCT());
        EXPECT_EQ(filas("SELECT TCE_SUBTOTALMONEDA, TCE_SUBTOTALLOCAL, TCE_MONEDA FROM IETERCEROSCOM WHERE "
                        "TCE_IDCOMPROBANTE = " +
                        orden),
                  std::string(" ") + subtotal + "|90|" + codigoMoneda);
        EXPECT_EQ(filas("SELECT DEU_CODIGOMONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL FROM IEBANCOSCTACTE"),
                  std::string(" ") + codigoMoneda + "|" + moneda + "|121");
        EXPECT_EQ(filas("SELECT DEU_CAMBIOMONEDA FROM IEBANCOSCTACTE"), std::string(" ") + cambioBanco);
    }
}

// The bank lines of each breakdown: one line of the total (at 0 too), the components, the rows with
// their signs then the taxes; the lines add up to the voucher's total.
TEST_P(GrabacionFacturaBancos, TheBankLinesFollowTheBreakdown) {
    const struct {
        long desglose;
        bool vacio;
        const char* lineas;
        const char* percepcion = "3";
    } casos[] = {
        {1, true, " 0|0"},
        {2, true, ""},
        {2, false, " CONCEPTOS|90 IVA|21 PER. IVA.|3"},
        {3, false, " 1=Comisiones bancarias|100 3=Gastos bancarios|-10 IVA|21 PER. IVA.|3"},
        // A negative component gives its line, with its sign.
        {2, false, " CONCEPTOS|90 IVA|21 PER. IVA.|-3", "-3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desglose);
        admin->execute("DELETE FROM IEBANCOSCTACTE");
        // A voucher of 0 has no entry to write: its branch keeps none.
        admin->execute(std::string("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ") +
                       (c.vacio ? "2" : "NULL"));
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            if (c.vacio) {
                tipear(f, movimiento::Factura, {});
            } else {
                tipear(f, movimiento::Factura,
                       {{nullptr, "01123", "D", "100", "21"},
                        {"501020304", nullptr, "D", "0", "0"},
                        {"501020304", nullptr, "H", "10", "0"}});
                f.Fdblivapercep.setValue(c.percepcion);
                total(f);
            }
            f.McboDesglose.setListIndex(f.McboDesglose.findItemData(c.desglose));
            host().answer(ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(filas("SELECT DEU_DIVISMOVIMIENTO, DEU_IMPORTELOCAL FROM IEBANCOSCTACTE", true), c.lineas);
    }
}

// The breakdown's lines themselves, without the form: no voucher code gives nothing here (the writer
// names the class and side), a row of 0 none, an unknown breakdown the total.
TEST(DesgloseBancario, TheLinesOfEachBreakdown) {
    using namespace treasury::bank_voucher;
    const auto c = [](const char* t) { return *db::Currency::parse(t); };
    ComponentesBancarios k;
    k.conceptos = c("90");
    k.iva = c("21");
    k.percepcionIngresosBrutos = c("2");
    k.total = c("113");
    const std::vector<FilaBancaria> filas = {
        {1, c("100"), "Comisiones"}, {2, c("0"), "x"}, {3, c("-10"), ""}};
    const auto texto = [](const std::vector<LineaBancaria>& l) {
        std::string r;
        for (const LineaBancaria& x : l) r += " " + x.leyenda + "=" + x.importe.toString();
        return r;
    };
    EXPECT_EQ(texto(LineasDesglose(7, k, filas)), " 0=113");
    EXPECT_EQ(texto(LineasDesglose(2, k, filas)), " CONCEPTOS=90 IVA=21 PER. IBB.=2");
    EXPECT_EQ(texto(LineasDesglose(3, k, filas)), " 1=Comisiones=100 3==-10 IVA=21 PER. IBB.=2");
}

// A credit note: the counter line on "D", its "D" row stored negative and read back on "D", both
// perceptions in the register with consecutive certificates, "E" codes, the rate of each on the
// subtotal, the VAT period year then month.
TEST_P(GrabacionFacturaBancos, ACreditNotesPerceptionsAndSides) {
    // A credit note's taxes go to the credit side: the model gives the side of a tax line.
    admin->execute("UPDATE IECTBDOCCONTABLESMOD SET CTM_COLUMNA = 'H' WHERE CTM_TIPOENTRADA = 2");
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 2 WHERE TCC_CODIGO = 'NDBAN'");
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        tipear(f, movimiento::NotaCredito,
               {{nullptr, "01123", "H", "200", "21"}, {"501020304", nullptr, "D", "50", "0"}});
        f.Fdblivapercep.setValue("6");
        f.Fdblingbrutos.setValue("3");
        total(f);
        f.Fmskfechaiva.setUnFmtText("012021");
        host().answer(ui::MsgResult::OK);
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        EXPECT_EQ(f.RenglonesAsiento.back().ASD_COLUMNA, "D");
        EXPECT_EQ(f.RenglonesAsiento.back().ASD_CLAVELOGICAMODELO, "CUENTA_CORRIENTE");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(
        filas(
            "SELECT PRR_IDCERTIFICADO, PRR_CODCOMRETENCION, PRR_BASERETENCION, PRR_TASA, PRR_TOTALRETENCION, "
            "PRR_ANIOMES, PRR_TIPOENTIDAD, PRR_CLAVEMOVIMIENTO FROM IETIPOSENTRETEN ORDER BY "
            "PRR_IDCERTIFICADO"),
        " 701|E3337|200|3|6|202101|4|000010000000101 "
        "702|E3895|200|1.5|3|202101|4|"
        "000010000000101");
    EXPECT_EQ(fechaAsiento(), "20210120");
    EXPECT_EQ(filas("SELECT TCD_TOTALLOCAL FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 101 ORDER BY "
                    "TCD_GRUPOLINEA"),
              " 200 -50");
    abrir(
        4,
        [&](IEMFRMFacturaBancos& f) {
            EXPECT_EQ(f.Celda(2, colfb::DH), "D");
            EXPECT_EQ(monto(f.Celda(2, colfb::Monto).c_str()), monto("50"));
            f.clickControl(f.ScmdSalir);
        },
        nullptr, 101);
}

// The register: an invoice's VAT perception alone ("C3337"), on a subtotal of 0 the rate "0.00"; a
// branch without entries records none and takes no entry number, but its order and every other write.
TEST_P(GrabacionFacturaBancos, TheRegisterAndABranchWithoutEntries) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        tipear(f, movimiento::Factura, {{"501020304", nullptr, "D", "100", "0"}});
        f.FdblSubtotal.setValue("0");
        f.Fdblivapercep.setValue("3");
        total(f);
        host().answer(ui::MsgResult::OK);
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(filas("SELECT PRR_CODCOMRETENCION, PRR_TASA FROM IETIPOSENTRETEN"), " C3337|0");
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        tipear(f, movimiento::Factura, {{"501020304", nullptr, "D", "100", "0"}});
        f.Fdblivapercep.setValue("3");
        f.Fdblingbrutos.setValue("2");
        total(f);
        f.FtxtComprobante.setText("5567");
        tomeNota(102);
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 51);
    EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), 701);
    EXPECT_EQ(filas("SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 102"), " 0");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 102", {}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = 102", {}), 1);
    EXPECT_EQ(cuantas("IECTBASIENTO"), 1);
    EXPECT_EQ(cuantas("IETIPOSENTRETEN"), 1);
}

// Without a voucher-code row the bank line is of type "MB" without code, class "1" and side "H", and the
// audit text starts at the order.
TEST_P(GrabacionFacturaBancos, WithoutAVoucherCodeTheBankLineIsOfTypeMB) {
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        tipear(f, movimiento::Factura, {{"501020304", nullptr, "D", "100", "0"}});
        f.PR_Aux_CodComprobante.reset();
        host().answer(ui::MsgResult::OK);
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(
        filas("SELECT DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLASEMOV, DEU_AFECTACION, DEU_IMPORTELOCAL "
              "FROM IEBANCOSCTACTE"),
        " MB||1|H|100");
    EXPECT_EQ(filas("SELECT AUD_INFORMACION FROM AUDITORIA"), " -C:101-N:A 12 5566");
}

// A failure leaves nothing and keeps the voucher typed with the key 0 and 0: the register's certificate
// numerator missing after every other write, a tax without its model line, the entry numerator at its
// limit (no order taken), the "CT" book missing (the entry number given back).
TEST_P(GrabacionFacturaBancos, AFailedSaveLeavesNothingAndKeepsTheVoucher) {
    const struct {
        const char* nombre;
        const char* preparar;
        const char* mensaje;
        int mensajes;  // the numerator's box and the save's
    } casos[] = {
        {"sin certificados", "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'",
         "NUMERADOR_CERTIFICADOS", 2},
        {"impuesto sin modelo", "DELETE FROM IECTBDOCCONTABLESMOD WHERE CTM_CLAVELOGICA = 'IVA_PERCEPCION'",
         "", 1},
        {"asientos agotados",
         "UPDATE IESUCURSALESNUM SET SUN_TOPE = 50 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'",
         "supera el límite", 1},
        {"sin libro", "DELETE FROM IETCOMPROBSUC", "Numerador Inexistente", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            tipear(f, movimiento::Factura, {{nullptr, "01123", "D", "100", "21"}});
            f.Fdblivapercep.setValue("3");
            total(f);
            const std::size_t vistos = host().messages().size();
            for (int i = 0; i < c.mensajes; ++i) host().answer(ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            ASSERT_GT(host().messages().size(), vistos);
            EXPECT_NE(host().messages()[vistos].box.text.find(c.mensaje), std::string::npos)
                << host().messages()[vistos].box.text;
            EXPECT_EQ(f.GI_Cla_CAR_SUCURSAL, 0);
            EXPECT_EQ(f.GL_Cla_CAR_COMPROBA, 0);
            // The voucher stays as typed.
            EXPECT_EQ(f.FtxtComprobante.text(), "5566");
            EXPECT_EQ(f.SsprDCContabilidad.value(1, colfb::Monto), "100");
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(escrito(), 0);
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 50);
        EXPECT_EQ(cuantas("IEBLOQUEOS"), 0);
        admin->execute("DELETE FROM IETCOMPROBSUC");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('CT', 1, ' ', 100, 99999999, 1, 0)");
        EXPECT_EQ(libroCT(), 100);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 999999");
    }
}

// The deletion: Cancel changes nothing; OK takes the header, the lines, every bank line, the register
// lines and the entry (logically) away, writes the audit row "B" and gives the lock back.
TEST_P(GrabacionFacturaBancos, TheDeletionTakesEverythingAway) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        tipear(f, movimiento::Factura,
               {{nullptr, "01123", "D", "100", "21"}, {"501020304", nullptr, "D", "20", "0"}});
        f.Fdblivapercep.setValue("3");
        f.Fdblingbrutos.setValue("2");
        total(f);
        f.McboDesglose.setListIndex(f.McboDesglose.findItemData(3));
        host().answer(ui::MsgResult::OK);
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    ASSERT_EQ(cuantas("IEBANCOSCTACTE"), 5);
    ASSERT_EQ(cuantas("IETIPOSENTRETEN"), 2);
    const std::string pregunta = "Está a punto de Eliminar el siguiente Movimiento.\r\n5566";
    abrir(
        3,
        [&](IEMFRMFacturaBancos& f) {
            host().expectMessage(ui::MsgIcon::None, pregunta, ui::MsgResult::Cancel,
                                 "Eliminar Comprobante Bancario");
            f.ScmdGrabar_Click();
        },
        nullptr, 101);
    EXPECT_EQ(cuantas("IEBANCOSCTACTE"), 5);
    EXPECT_EQ(cuantas("AUDITORIA"), 1);
    abrir(
        3,
        [&](IEMFRMFacturaBancos& f) {
            EXPECT_EQ(bloqueos(data::ClaveBloqueoComprobanteTerceros(1, 101)), 1);
            host().expectMessage(ui::MsgIcon::None, pregunta, ui::MsgResult::OK,
                                 "Eliminar Comprobante Bancario");
            f.ScmdGrabar_Click();
            EXPECT_FALSE(f.isVisible());
        },
        nullptr, 101);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101", {}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 101", {}), 0);
    EXPECT_EQ(cuantas("IEBANCOSCTACTE"), 0);
    EXPECT_EQ(cuantas("IETIPOSENTRETEN"), 0);
    EXPECT_NE(filas("SELECT ASE_FECHABAJA FROM IECTBASIENTO"),
              " " + Value(db::DateTime::date(1900, 1, 1)).toText());
    EXPECT_EQ(filas("SELECT AUD_OPERACION FROM AUDITORIA ORDER BY AUD_OPERACION"), " A B");
    EXPECT_EQ(cuantas("IEBLOQUEOS"), 0);
    // The stored voucher 1-77 is another's: untouched.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 77", {}), 3);
}

// A saved voucher's entry balances, debits and credits in pesos, as one table: an invoice with rows on
// both sides, VAT and a perception, and a credit note whose taxes go to the credit side.
TEST_P(GrabacionFacturaBancos, ASavedVouchersEntryBalances) {
    struct Caso {
        const char* nombre;
        long tipo;
        std::int16_t clase;
        const char *ladoImpuestos, *ladoFila, *otroLado;
    } casos[] = {
        {"an invoice", movimiento::Factura, 1, "D", "D", "H"},
        {"a credit note", movimiento::NotaCredito, 2, "H", "H", "D"},
    };
    std::int32_t asiento = 50;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IECTBDOCCONTABLESMOD SET CTM_COLUMNA = ? WHERE CTM_TIPOENTRADA = 2",
                       {Value(c.ladoImpuestos)});
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = ? WHERE TCC_CODIGO = 'NDBAN'",
                       {Value(c.clase)});
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            tipear(
                f, c.tipo,
                {{nullptr, "01123", c.ladoFila, "200", "21"}, {"501020304", nullptr, c.otroLado, "50", "0"}});
            f.FtxtComprobante.setText(std::to_string(5600 + asiento));  // a voucher number of its own
            f.Fdblivapercep.setValue("6");
            total(f);
            host().answer(ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_TRUE(tesoreriatest::AsientoBalanceado(*admin, 1, ++asiento));
    }
}

}  // namespace
