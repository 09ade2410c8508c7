// The posting of a new bank voucher and its deletion: the numbers (entry and "CT" book), the stored
// header and lines, the bank current-account lines of each breakdown, the journal entry's input lines
// and header, the perceptions' register lines, a failure at the last step that leaves nothing and keeps
// the voucher typed, and the deletion that takes everything away. On both engines.
#include "platform/db/Catalogue.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/FilasEscritas.h"
#include "tests/treasury/bank_voucher/ContableFacturaBancos.h"
#include "treasury/bank_voucher/posting/DesgloseBancario.h"
#include "treasury/bank_voucher/posting/GrabarFacturaBancos.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace facturabancostest;
namespace movimiento = treasury::bank_voucher::movimiento;

class GrabacionFacturaBancos : public ContableFacturaBancos {
  protected:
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
              "TCE_SUBTOTALMONEDA, TCE_SUBTOTALLOCAL, TCE_TOTALMONEDA, TCE_ANIOMESIVA, TCE_PORCIVA FROM "
              "IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101"),
        " 51|11|1|4|0|100|100|111|202102|0")
        << "the header's rate the voucher does not give is 0, not empty";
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
    // Every component apart, each under its own label in the order of the total.
    k.ivaAcrecentado = c("5");
    k.percepcionIva = c("3");
    k.impuestos = c("1");
    EXPECT_EQ(texto(LineasDesglose(2, k, filas)),
              " CONCEPTOS=90 IVA=21 IVA ACREC.=5 PER. IVA.=3 PER. IBB.=2 IMPUESTOS=1");
    EXPECT_EQ(texto(LineasDesglose(3, k, {})), " IVA=21 IVA ACREC.=5 PER. IVA.=3 PER. IBB.=2 IMPUESTOS=1");
    EXPECT_EQ(texto(LineasDesglose(1, k, filas)), " 0=113");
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
// limit (no order taken), stored below 0 or held by another station whose lock the user gives up on,
// the "CT" book missing (the entry number given back). A numerator's refusal is its box and nothing
// more than "No se grabó nada.".
TEST_P(GrabacionFacturaBancos, AFailedSaveLeavesNothingAndKeepsTheVoucher) {
    const std::string kNadaGrabado = "No se grabó nada.";
    const struct {
        const char* nombre;
        const char* preparar;
        const char* mensaje;
        int mensajes;                                 // the numerator's box and the save's
        ui::MsgResult respuesta = ui::MsgResult::OK;  // to the first
    } casos[] = {
        {"sin certificados", "DELETE FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'",
         "NUMERADOR_CERTIFICADOS", 2},
        {"impuesto sin modelo", "DELETE FROM IECTBDOCCONTABLESMOD WHERE CTM_CLAVELOGICA = 'IVA_PERCEPCION'",
         "", 1},
        {"asientos agotados",
         "UPDATE IESUCURSALESNUM SET SUN_TOPE = 50 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'",
         "supera el límite", 2},
        {"asientos bajo cero",
         "UPDATE IESUCURSALESNUM SET SUN_VALOR = -1 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'",
         "El Numerador NUMERADOR_ASIENTOS está en -1: daría el número 0", 2},
        {"asientos tomados por otra estación",
         "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA) "
         "VALUES "
         "('BASE_DE_DATOS', 'IESUCURSALESNUM', 'NUMERADOR_ASIENTOS', 'ROSA', 'PC-ROSA', 'Numeración de un "
         "Asiento')",
         "El Recurso se encuentra momentáneamente Bloqueado por la Red", 2,
         // On SQLite, whose save holds the file, the box comes when the save has ended: nothing to answer.
         isSqlite() ? ui::MsgResult::OK : ui::MsgResult::Cancel},
        {"sin libro", "DELETE FROM IETCOMPROBSUC", "Numerador Inexistente", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            tipear(f, movimiento::Factura, {{nullptr, "01123", "D", "100", "21"}});
            f.Fdblivapercep.setValue("3");
            total(f);
            const std::size_t vistos = host().messages().size();
            host().answer(c.respuesta);
            if (c.mensajes > 1)
                host().expectMessage(ui::MsgIcon::Exclamation, kNadaGrabado, ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
            EXPECT_EQ(host().pendingAnswers(), 0u);
            ASSERT_GT(host().messages().size(), vistos);
            EXPECT_EQ(host().messages().size(), vistos + static_cast<std::size_t>(c.mensajes));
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
        admin->execute("DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ROSA'");
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), std::string(c.nombre) == "asientos bajo cero" ? -1 : 50);
        EXPECT_EQ(cuantas("IEBLOQUEOS"), 0);
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = 50 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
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

// Branch 0 with order 0 names no voucher: the deletion's procedure removes nothing, not even the bank
// lines that carry no voucher either.
TEST_P(GrabacionFacturaBancos, TheBankLinesOfNoVoucherAreNotRemoved) {
    prueba::fila(*admin, "IEBANCOSCTACTE",
                 {{"DEU_CODIGOBANCO", std::int16_t{7}},
                  {"DEU_CODIGOCTACTE", "123/4"},
                  {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2024, 3, 5)},
                  {"DEU_TIPOCONCTACTE", "MB"},
                  {"DEU_CONCEPTOCTACTE", "NDBAN"},
                  {"DEU_CLAVEMOVIMIENTO", "1"},
                  {"DEU_DIVISMOVIMIENTO", "1"},
                  {"DEU_CAR_SUCURSAL", std::int16_t{0}},
                  {"DEU_NUMERORECIBO", std::int32_t{0}}});
    db::Catalogue::global().call(
        *admin, "Baja_CtaCteBancaria_X_CompBanc",
        {Value(std::int16_t{7}), Value("123/4"), Value("05/03/2024"), Value("MB"), Value("NDBAN"), Value("1"),
         Value("1"), Value(std::int16_t{1}), Value(std::int16_t{0}), Value(std::int32_t{0})});
    EXPECT_EQ(cuantas("IEBANCOSCTACTE"), 1);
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

// ---- the posting fed by its record, with no form

namespace {

using namespace facturabancostest;
namespace movimiento = treasury::bank_voucher::movimiento;

// One new voucher as the user types it on the form (the rows and taxes) and the amounts its boxes then
// hold, which a caller without a form gives as they are.
struct SituacionFactura {
    const char* nombre;
    long tipo;
    struct Fila {
        const char *cuenta, *concepto, *dh, *monto, *iva;
    } filas[3];
    int cantidad;
    const char *percepcion, *ingresosBrutos, *periodo;  // "mmyyyy"
    long desglose;
    // The header's amounts: taxed, not taxed (the other side negative), VAT, total; the side of the
    // voucher and of its counter line.
    const char *subtotal, *noGravado, *iva, *total, *lado, *columnaTotal;
};

const SituacionFactura kSituaciones[] = {
    {"una factura desglosada por filas",
     movimiento::Factura,
     {{nullptr, "01123", "D", "100", "21"},
      {"501020304", nullptr, "D", "0", "0"},
      {"501020304", nullptr, "H", "10", "0"}},
     3,
     "0",
     "0",
     "022021",
     3,
     "100",
     "-10",
     "21",
     "111",
     "D",
     "H"},
    {"una nota de crédito con percepciones",
     movimiento::NotaCredito,
     {{nullptr, "01123", "H", "200", "21"}, {"501020304", nullptr, "D", "50", "0"}},
     2,
     "6",
     "3",
     "012021",
     1,
     "200",
     "-50",
     "42",
     "201",
     "H",
     "D"},
};

class FacturaDesdeRegistros : public GrabacionFacturaBancos {
  protected:
    // The tables a posting writes (the numerators and the book included), as they were before it.
    void tomarInstantanea() {
        instantanea_.clear();
        for (const char* t : kTablas)
            instantanea_.emplace_back(t, admin->query(std::string("SELECT * FROM ") + t));
    }
    void volverAInstantanea() {
        for (auto& [tabla, q] : instantanea_) {
            admin->execute("DELETE FROM " + tabla);
            for (q.moveFirst(); !q.eof(); q.moveNext()) {
                std::string columnas, marcas;
                std::vector<Value> valores;
                for (int c = 0; c < q.fieldCount(); ++c) {
                    columnas += (c ? ", " : "") + q.column(c).name;
                    marcas += c ? ", ?" : "?";
                    valores.push_back(q[c]);
                }
                admin->execute("INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + marcas + ")",
                               valores);
            }
        }
    }
    // Every row of those tables in key order, one text per row with every column; the audit's moment is
    // given by the rule it keeps: set, or not.
    std::vector<std::string> filasEscritas() {
        return prueba::FilasDeTablas(*admin, {std::begin(kTablas), std::end(kTablas)});
    }
    void grabarConForm(const SituacionFactura& k) {
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            const auto fila = [&](int n) {
                const SituacionFactura::Fila& x = k.filas[n];
                return Fila{x.cuenta, x.concepto, x.dh, x.monto, x.iva};
            };
            if (k.cantidad == 3)
                tipear(f, k.tipo, {fila(0), fila(1), fila(2)});
            else
                tipear(f, k.tipo, {fila(0), fila(1)});
            f.Fdblivapercep.setValue(k.percepcion);
            f.Fdblingbrutos.setValue(k.ingresosBrutos);
            total(f);
            f.Fmskfechaiva.setUnFmtText(k.periodo);
            f.McboDesglose.setListIndex(f.McboDesglose.findItemData(k.desglose));
            host().answer(ui::MsgResult::OK);
            ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
            f.clickControl(f.ScmdSalir);
        });
    }
    // The voucher's record as a caller with no form builds it: the values typed and the amounts, the
    // company's rows read from the database.
    treasury::bank_voucher::FacturaBancosAGrabar registros(const SituacionFactura& k) {
        using namespace treasury::bank_voucher;
        const auto c = [](const char* t) { return *db::Currency::parse(t); };
        const db::Currency subtotal = c(k.subtotal), noGravado = c(k.noGravado), iva = c(k.iva),
                           percepcion = c(k.percepcion), ingresosBrutos = c(k.ingresosBrutos),
                           total = c(k.total);
        const std::string anioMes = std::string(k.periodo).substr(2, 4) + std::string(k.periodo).substr(0, 2);
        FacturaBancosAGrabar r;
        r.sucursal = 1;
        r.uen = "1";
        auto& v = r.cabecera;
        v.resize(documents::kParametrosComprobanteTerceros);
        const auto p = [&](int n, Value valor) { v[static_cast<std::size_t>(n - 1)] = std::move(valor); };
        const auto par = [&](int n, db::Currency importe) {
            p(n, Value(importe));
            p(n + 1, Value(importe));
        };
        p(1, Value("1"));
        p(3, Value("4"));
        p(4, Value("11"));
        p(5, Value("1"));
        p(6, Value("A"));
        p(7, Value("12"));
        p(8, Value("5566"));
        p(10, Value("20/01/2021"));
        p(11, Value(s().GLO_FechaResto.ddmmyyyy()));
        p(12, Value("01/01/1900"));
        p(13, Value("20/02/2021"));
        p(14, Value("20/02/2021"));
        p(15, Value("BANCO"));
        p(16, admin->scalar("SELECT CTD_SUBDIARIO FROM IECTBDOCCONTABLES WHERE CTD_DOCCONTABLE = 'BANCO'"));
        p(18, Value("4417/21"));
        p(19, Value(""));
        p(20, Value("MB"));
        p(21, Value("NDBAN"));
        p(22, Value("Banco Galicia"));
        p(24, Value("Av. Corrientes 1234"));
        p(25, Value("0"));
        p(27, Value(""));
        p(28, Value("30500001735"));
        p(29, Value("0"));
        p(38, Value("Comisiones"));
        p(40, Value(std::int16_t{1}));
        p(41, Value(db::Currency{}));
        par(42, subtotal);
        par(44, noGravado);
        par(46, subtotal + noGravado);
        par(48, iva);
        par(50, db::Currency{});
        par(52, percepcion);
        par(54, db::Currency{});
        par(56, ingresosBrutos);
        par(58, total);
        p(60, Value(anioMes));
        p(61, Value(s().GLO_CodigoUEN));

        for (int i = 0; i < k.cantidad; ++i) {
            const SituacionFactura::Fila& f = k.filas[i];
            RenglonFacturaBancos l;
            l.fila = i + 1;
            l.concepto = f.concepto ? f.concepto : "";
            l.cuenta = f.cuenta ? f.cuenta : "";
            l.porcentaje = f.iva;
            l.dh = f.dh;
            l.monto = c(f.monto);
            l.montoConLado = l.dh == k.lado ? l.monto : db::Currency{} - l.monto;
            l.referencia = f.concepto ? "Comisiones bancarias" : "Gastos bancarios";
            r.renglones.push_back(l);
        }

        CtaCteBancariaFacturaBancos& b = r.ctaCteBancaria;
        b.desglose = k.desglose;
        b.componentes.conceptos = subtotal + noGravado;
        b.componentes.iva = iva;
        b.componentes.percepcionIva = percepcion;
        b.componentes.percepcionIngresosBrutos = ingresosBrutos;
        b.componentes.total = total;
        b.cambio = c("1");
        b.letra = "A";
        b.puntoVenta = "00012";
        b.numero = "5566";
        treasury::MovimientoBancarioCaratula& m = b.movimiento;
        m.banco = Value("11");
        m.cuenta = Value("4417/21");
        m.fechaMovimiento = "20/01/2021";
        m.fechaVencimiento = "20/02/2021";
        m.tipo = "MB";
        m.codigo = "NDBAN";
        m.claseMov = "1";
        m.lado = "H";
        m.moneda = "1";
        m.cambio = "1";
        m.detalle = "Comisiones";

        AsientoFacturaBancos& a = r.asiento;
        a.fechaEmision = "20/01/2021";
        a.periodoIva = anioMes;
        for (const auto& [clave, importe] :
             {std::pair{"IVA", iva}, {"IVA_PERCEPCION", percepcion}, {"INGRESOS_BRUTOS", ingresosBrutos}})
            if (importe.units != 0) a.impuestos.emplace_back(clave, importe);
        a.total = total;
        a.columnaTotal = k.columnaTotal;
        a.banco = 11;
        a.cuentaBanco = "4417/21";
        a.moneda = 1;
        business::CabeceraAsiento& h = a.cabecera;
        h.ASE_SUCURSAL = 1;
        h.ASE_NROIMPUTACION = 1;
        h.ASE_TIPOENTIDAD = 4;
        h.ASE_CODIGOENTIDAD = "11";
        h.ASE_TIPOCONCTACTE = "MB";
        h.ASE_CONCEPTOCTACTE = "NDBAN";
        h.ASE_DOCCONTABLE = "BANCO";
        h.ASE_REFERENCIA = "COMPR. BANC.-MB: NDBAN-A-12-5566-Banco Galicia-4417/21";
        h.ASE_TIPOASIENTO = 1;
        h.ASE_FECHACARGA = s().GLO_FechaResto;
        h.ASE_CLASEMOV = 1;
        h.ASE_IVACOMPROBANTE = "A-12-5566";
        h.ASE_IVARAZONSOCIAL = "Banco Galicia";
        h.ASE_IVACUIT = "30500001735";

        RetencionesFacturaBancos& q = r.retenciones;
        q.percepcionIva = percepcion;
        q.ingresosBrutos = ingresosBrutos;
        q.subtotal = subtotal;
        q.inicial = k.tipo == movimiento::NotaCredito ? "E" : "C";
        q.vencimiento = "20/02/2021";
        documents::RetencionMensual& l = q.linea;
        const Value ceroMonto("0.00"), cero("0");
        l.CODIGOUEN = l.CODIGOMAE = cero;
        l.ANIOMES = Value(anioMes);
        l.TIPCOMRETENCION = Value("CB");
        l.MINIMONOIMPONIBLE = l.IMPORTEACUMULADO = l.RETENIDOANTERIOR = ceroMonto;
        l.CONCEPTO = cero;
        l.TIPOCONCTACTE = Value("MB");
        l.CONCEPTOCTACTE = Value("NDBAN");
        l.SUCURSALIMPUTACION = l.NROIMPUTACION = l.CARATULA = cero;
        l.FECHACERTIFICADO = Value("20/01/2021");
        l.RAZONCERTIFICADO = Value("11-Banco Galicia-4417/21-Galicia Cta. Cte.");
        l.DOMICILIOCERTIFICADO = Value("Av. Corrientes 1234 () ");
        l.CUITCERTIFICADO = Value("30500001735");
        l.UEN = Value(s().GLO_CodigoUEN);
        l.CODIGOPOSTAL = Value(std::int32_t{0});
        l.REFERENCIA = Value("Comisiones");

        r.auditoriaCodigo = "MB.NDBAN";
        r.auditoriaComprobante = "A 12 5566";
        return r;
    }

    static constexpr const char* kTablas[] = {"IETERCEROSCOM", "IETERCEROSCOMIMP", "IEBANCOSCTACTE",
                                              "IECTBASIENTO",  "IECTBASIENTODET",  "IETIPOSENTRETEN",
                                              "AUDITORIA",     "IESUCURSALESNUM",  "IETCOMPROBSUC"};
    std::vector<std::pair<std::string, db::RecordSet>> instantanea_;
};

// A bank voucher saved from its record, with no form, posts the very rows the same voucher saved through
// its form posts: the header, its lines, the bank lines, the journal entry, the perceptions' register,
// the audit row, the numerators and the book.
TEST_P(FacturaDesdeRegistros, ARecordPostsTheRowsItsFormPosts) {
    for (const SituacionFactura& k : kSituaciones) {
        SCOPED_TRACE(k.nombre);
        tomarInstantanea();
        grabarConForm(k);
        const std::vector<std::string> conForm = filasEscritas();
        ASSERT_GT(cuantas("IECTBASIENTODET"), 0) << "the entry was posted";
        volverAInstantanea();

        treasury::bank_voucher::FacturaBancosAGrabar r = registros(k);
        std::int32_t orden = 0;
        r.numerados = [&](const documents::NumerosTerceros& n) { orden = n.orden; };
        treasury::bank_voucher::FacturaBancosGrabada g;
        std::uint8_t estado = 0;
        ASSERT_TRUE(treasury::bank_voucher::GrabarFacturaBancos(s(), r, g, estado));
        EXPECT_EQ(orden, 101);
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(g.renglones.back().ASD_CLAVELOGICAMODELO, "CUENTA_CORRIENTE");
        const std::vector<std::string> sinForm = filasEscritas();
        ASSERT_EQ(sinForm.size(), conForm.size());
        for (std::size_t i = 0; i < conForm.size(); ++i) EXPECT_EQ(sinForm[i], conForm[i]);
        volverAInstantanea();
    }
}

// A step that fails in a posting from its record (the bank line, the register, the audit row) rolls
// everything back, the numbers drawn included, with the error its form shows in its box.
TEST_P(FacturaDesdeRegistros, AFailingStepFromTheRecordRollsBackAndShowsTheFormsBox) {
    const SituacionFactura& k = kSituaciones[1];
    for (const char* procedimiento : {"Alta_CtaCteBancaria", "ALTA_RETENCIONESMENSUALES", "Nove_Auditoria"}) {
        SCOPED_TRACE(procedimiento);
        const std::vector<std::string> antes = filasEscritas();
        prueba::CatalogoConFalla catalogo(procedimiento, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        std::string cajaForm;
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            tipear(f, k.tipo, {{nullptr, "01123", "H", "200", "21"}, {"501020304", nullptr, "D", "50", "0"}});
            f.Fdblivapercep.setValue(k.percepcion);
            f.Fdblingbrutos.setValue(k.ingresosBrutos);
            total(f);
            f.Fmskfechaiva.setUnFmtText(k.periodo);
            host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
            EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
            ASSERT_NE(host().lastMessage(), nullptr);
            cajaForm = host().lastMessage()->text;
            EXPECT_EQ(f.GL_Cla_CAR_COMPROBA, 0);
            f.clickControl(f.ScmdSalir);
        });
        EXPECT_EQ(filasEscritas(), antes);

        std::uint8_t estado = 0;
        treasury::bank_voucher::FacturaBancosGrabada g;
        try {
            treasury::bank_voucher::GrabarFacturaBancos(s(), registros(k), g, estado);
            ADD_FAILURE() << "the posting went through";
        } catch (const std::exception& e) {
            host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
            forms::MostrarError(host(), e);
            EXPECT_EQ(host().lastMessage()->text, cajaForm);
        }
        s().Catalogo = propio;
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(filasEscritas(), antes);
    }
}

// The purchases-VAT setting read one way by the posting from its record: left empty no month is
// closed and the voucher goes in its VAT month; a setting that is no month is refused by name with
// nothing written; a VAT month in a closed month is posted in the first open one (the header, the entry,
// dated on its first day, and the register lines).
TEST_P(FacturaDesdeRegistros, TheVatSettingIsReadOneWayByThePosting) {
    const SituacionFactura& k = kSituaciones[1];  // January 2021, with perceptions
    struct Caso {
        const char* nombre;
        const char* cerrado;  // nullptr: NULL
        const char* periodo;  // the header's, the entry's and the register's; nullptr: refused
        const char* fechaAsiento;
    };
    const Caso casos[] = {
        {"empty", nullptr, "202101", "20210120"},
        {"no month", "abcdef", nullptr, nullptr},
        {"closed", "202102", "202103", "20210301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?",
                       {c.cerrado ? Value(c.cerrado) : Value()});
        treasury::IECargarParametros(s());
        tomarInstantanea();
        const std::vector<std::string> antes = filasEscritas();
        if (!c.periodo)
            host().expectMessage(
                "En Parámetros, el último período cerrado del Subdiario de IVA Compras "
                "(PAR_GEN_ANIOMESIVACOMPRAS) no es un período aaaamm: \"abcdef\"",
                ui::MsgResult::OK, "Atención");
        treasury::bank_voucher::FacturaBancosGrabada g;
        std::uint8_t estado = 0;
        EXPECT_EQ(treasury::bank_voucher::GrabarFacturaBancos(s(), registros(k), g, estado),
                  c.periodo != nullptr);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        if (!c.periodo) {
            EXPECT_EQ(filasEscritas(), antes);
            continue;
        }
        EXPECT_EQ(admin
                      ->scalar("SELECT TCE_ANIOMESIVA FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = ?",
                               {Value(g.numeros.orden)})
                      .toText(),
                  c.periodo);
        EXPECT_EQ(g.asiento.ASE_ANIOMESIVA, c.periodo);
        EXPECT_EQ(g.asiento.ASE_FECHA.yyyymmdd(), c.fechaAsiento);
        int registro = 0;
        for (db::RecordSet rs = admin->query("SELECT PRR_ANIOMES FROM IETIPOSENTRETEN"); !rs.eof();
             rs.moveNext()) {
            EXPECT_EQ(rs[0].toText(), c.periodo);
            ++registro;
        }
        EXPECT_EQ(registro, 2);
        volverAInstantanea();
    }
}

// What a voucher broken down by rows stores for each row with an amount: its line of the voucher (a
// concept's row of class "CT" keyed by the concept, an account's of class "CB" keyed by the account, the
// other side's negative, taxed or not by its VAT rate), its bank line (without a voucher number keyed by
// branch, order and line counter) and its entry line on its side, taxed or not.
TEST_P(FacturaDesdeRegistros, EachRowStoresItsClassItsTaxAndItsEntryLine) {
    treasury::bank_voucher::FacturaBancosAGrabar r = registros(kSituaciones[0]);
    r.ctaCteBancaria.numero = "";
    // The first row with no side (its entry line goes on "D") and bank references whose fields all
    // differ.
    treasury::bank_voucher::RenglonFacturaBancos& primera = r.renglones[0];
    primera.dh = "";
    primera.montoConLado = primera.monto;
    primera.banCodigo = "MBNDBAN";
    primera.banClave = "555";
    primera.banDivision = "00007";
    primera.banDetalle = "Gastos de cuenta";
    primera.banFechaMovimiento = "20210121";
    primera.banFechaVencimiento = "20210125";
    // With no perceptions the banks' entity type, which only the register needs, is not read.
    admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = NULL");
    treasury::IECargarParametros(s());
    treasury::bank_voucher::FacturaBancosGrabada g;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::bank_voucher::GrabarFacturaBancos(s(), r, g, estado));
    const std::string cuenta = "00005000010000200003000040000000000";
    EXPECT_EQ(
        filas("SELECT TCD_GRUPOLINEA, TCD_CTB_TIPOCONCTACTE, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, "
              "TCD_GRAVADO, TCD_PORCIVA, TCD_TOTALLOCAL FROM IETERCEROSCOMIMP WHERE TCD_IDCOMPROBANTE = 101 "
              "ORDER BY TCD_GRUPOLINEA"),
        " 1|CB|CT|000010000000123|1|21|100 3|CB|CB|" + cuenta + "|0|0|-10");
    EXPECT_EQ(filas("SELECT DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO, DEU_IMPORTEMONEDA FROM IEBANCOSCTACTE "
                    "WHERE DEU_NUMERORECIBO = 101 ORDER BY DEU_CLAVEMOVIMIENTO"),
              " C:1-101-1|1=Comisiones bancarias|100 C:1-101-2|3=Gastos bancarios|-10 C:1-101-3|IVA|21");
    EXPECT_EQ(
        filas("SELECT ASD_NROSECUENCIA, ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_TOTAL "
              "FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 ORDER BY ASD_NROSECUENCIA"),
        " 1|D|" + cuenta + "|IMPUTACIONES_GRAVADAS|100 2|D|00001000030000100000000000000000000|IVA|21 3|H|" +
            cuenta +
            "|IMPUTACIONES_NO_GRAVADAS|10 4|H|00001000010000100002000010000000000|CUENTA_CORRIENTE|111");
    EXPECT_EQ(
        filas("SELECT ASD_BAN_TIPOCONCTACTE, ASD_BAN_CONCEPTOCTACTE, ASD_BAN_CLAVEMOVIMIENTO, "
              "ASD_BAN_DIVISMOVIMIENTO, ASD_BAN_DETALLE, ASD_BAN_FECHAMOVIMIENTO, ASD_BAN_FECHAVENCIMIENTO "
              "FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 AND ASD_NROSECUENCIA = 1"),
        " MB|NDBAN|555|00007|Gastos de cuenta|20210121|20210125");
}

// The perceptions' register rows fall due on the voucher's due date, or on the empty date when it has
// none.
TEST_P(FacturaDesdeRegistros, ThePerceptionsFallDueOnTheVouchersDueDate) {
    for (const auto& [vencimiento, esperado] :
         {std::pair{"20/02/2021", " 20210220 20210220"}, std::pair{"", " 19000101 19000101"}}) {
        SCOPED_TRACE(vencimiento);
        tomarInstantanea();
        treasury::bank_voucher::FacturaBancosAGrabar r = registros(kSituaciones[1]);
        r.retenciones.vencimiento = vencimiento;
        treasury::bank_voucher::FacturaBancosGrabada g;
        std::uint8_t estado = 0;
        ASSERT_TRUE(treasury::bank_voucher::GrabarFacturaBancos(s(), r, g, estado));
        EXPECT_EQ(filas("SELECT PRR_FECHAVENCIMIENTO FROM IETIPOSENTRETEN ORDER BY PRR_CODCOMRETENCION"),
                  esperado);
        volverAInstantanea();
    }
}

// At a branch whose entries carry dollars every line of the entry goes in dollars at the rate of the
// entry's day: a voucher declared in a later VAT month posts on that month's first day, and takes that
// day's rate, not the emission's.
TEST_P(FacturaDesdeRegistros, TheEntryInDollarsTakesTheRateOfItsDay) {
    prueba::opcion(*admin, 1, 140, "2");
    cambio(2, db::DateTime::date(2021, 1, 20), Value(*db::Currency::parse("80")));
    cambio(2, db::DateTime::date(2021, 2, 1), Value(*db::Currency::parse("100")));
    treasury::bank_voucher::FacturaBancosGrabada g;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::bank_voucher::GrabarFacturaBancos(s(), registros(kSituaciones[0]), g, estado));
    EXPECT_EQ(filas("SELECT ASE_FECHA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51"), " 20210201");
    EXPECT_EQ(filas("SELECT ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA, ASD_TOTALMONEDA, ASD_TOTAL FROM "
                    "IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 ORDER BY ASD_NROSECUENCIA"),
              " 2|100|1|100 2|100|0.21|21 2|100|0.1|10 2|100|1.11|111");
}

ORV_ON_BOTH_ENGINES(FacturaDesdeRegistros);

}  // namespace
