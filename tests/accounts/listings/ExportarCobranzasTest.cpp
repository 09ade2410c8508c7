// The collection export of the obligations form headless on both engines: the lines of open
// instalments and unapplied payments with the account balance, the dollar conversion, the skipped
// instalments without due date, the empty export, a failed write, and the file byte for byte.
#include "accounts/listings/ExportarCobranzas.h"
#include "accounts/listings/MFRMListadosaldosvencimientos.h"
#include "database/procedures/TextosCtaCte.h"
#include "tests/accounts/listings/Listados.h"

#include <fstream>
#include <sstream>

namespace {

using accounts::MFRMListadosaldosvencimientos;
using db::Value;
using listadostest::dia;
using ui::MsgResult;
namespace fs = std::filesystem;

class ExportarCobranzas : public listadostest::Listados {
  protected:
    void SetUp() override {
        Listados::SetUp();
        if (IsSkipped()) return;
        s().GLO_Path = (tmp_ / "compartido").string();
        admin->execute("INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 10)",
                       {Value(dia(1, 1, 2020))});
        // Martínez (1/20): two open instalments and an unapplied receipt.
        for (int n : {11, 12}) {
            resumentest::Movimiento m;
            m.cuenta = 20;
            m.numero = n;
            m.fechaDeuda = dia(n - 6, 3, 2024);
            m.importe = n == 11 ? "100" : "50.125";
            mov(m);
        }
        pago(20, 13, dia(1, 3, 2024), "30");
        admin->execute(
            "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (3, 'Cobranza')");
    }
    // The accounts the export takes: those of the classifier "Cobranza".
    void aCobrar(std::initializer_list<int> cuentas) {
        for (int c : cuentas)
            admin->execute(
                "UPDATE MAESTROCUENTAS SET MAE_CLASIFICADOR = 3 WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = ?",
                {Value(std::int32_t{c})});
    }
    void pago(std::int32_t cuenta, std::int32_t numero, db::DateTime fecha, const char* importe) {
        resumentest::Movimiento m;
        m.cuenta = cuenta;
        m.numero = numero;
        m.fechaDeuda = fecha;
        m.afectacion = "H";
        m.importe = importe;
        m.tipo = "RC";
        m.codigo = "REC";
        m.letra = "X";
        m.detalle = "Recibo";
        mov(m);
        admin->execute(
            "UPDATE IECTASCTES SET DEU_CLASEMOV = 5 WHERE DEU_CODIGOMAE = ? AND DEU_NUMEROCBANTE = ?",
            {Value(cuenta), Value(numero)});
    }
    MFRMListadosaldosvencimientos& exportacion() {
        if (oblig_) oblig_->unload();
        MFRMListadosaldosvencimientos& f = abrir(oblig_);
        f.ExportacionObligaciones = true;
        f.MCHKSepararCuentasEnPaginaNueva.setValue(true);  // the export writes no pages, whatever was ticked
        f.show();
        f.MCBXClasificador.setListIndex(indice(f.MCBXClasificador, 3));
        f.FPDTDesde.setText("01/01/1900");
        f.FPDTHasta.setText("31/12/2024");
        return f;
    }
    std::string exportar(MFRMListadosaldosvencimientos& f, const std::string& final) {
        host_.expectMessage(
            "Exportación finalizada. El archivo generado es: \r\r" + archivo().string() + "\r con " + final,
            MsgResult::OK, "Atención");
        f.clickControl(f.SCMDImprimir);
        return leer();
    }
    fs::path archivo() { return fs::path(s().GLO_Path) / "Exportaciones" / "COBRANZA_ANA.CSV"; }
    std::string leer() {
        std::ifstream in(archivo(), std::ios::binary);
        std::stringstream b;
        b << in.rdbuf();
        return b.str();
    }
    static std::vector<std::vector<std::string>> lineas(const std::string& texto) {
        std::vector<std::vector<std::string>> r;
        std::size_t i = 0;
        while (i < texto.size()) {
            const std::size_t fin = texto.find("\r\n", i);
            std::string l = texto.substr(i, fin - i);
            std::vector<std::string> campos;
            std::size_t a = 0;
            for (std::size_t t; (t = l.find('\t', a)) != std::string::npos; a = t + 1)
                campos.push_back(l.substr(a, t - a));
            campos.push_back(l.substr(a));
            r.push_back(campos);
            i = fin + 2;
        }
        return r;
    }
    void TearDown() override {
        if (oblig_) oblig_->unload();
        Listados::TearDown();
    }
    std::unique_ptr<MFRMListadosaldosvencimientos> oblig_;
};
ORV_ON_BOTH_ENGINES(ExportarCobranzas);

TEST_P(ExportarCobranzas, InstalmentsAndPaymentsCarryTheirAccountBalanceByteForByte) {
    aCobrar({20});
    MFRMListadosaldosvencimientos& f = exportacion();
    EXPECT_EQ(f.caption(), "Listado de Obligaciones  (EXPORTACION)");
    EXPECT_EQ(f.SCMDImprimir.caption(), "&EXPORTAR...");
    EXPECT_FALSE(f.MOPTPedidosPendientes.enabled());
    // The export is in the list's first currency, of every grouping.
    EXPECT_FALSE(f.MCBXMoneda.enabled());
    EXPECT_TRUE(f.MOPTAgpTodas.value());
    EXPECT_FALSE(f.MDBCAgrupaciones.enabled());
    EXPECT_FALSE(f.MCHKSepararCuentasEnPaginaNueva.value());
    EXPECT_FALSE(f.MCHKSepararCuentasEnPaginaNueva.enabled());
    const std::string texto = exportar(f, "3 registros.");
    // Windows-1252 ("í" one byte), tab-separated, CR LF, no heading; the payment first by date.
    EXPECT_EQ(
        texto,
        "RC-REC-X-0001-00000013/01\tX-0001-00000013/01\t01-000020-Mart\xednez, Juan\t \t01/03/2024\tREC\t"
        "Recibo\t-30\t120.125\r\n"
        "FC-FAC-A-0001-00000011/01\tA-0001-00000011/01\t01-000020-Mart\xednez, Juan\t \t05/03/2024\tFAC\t"
        "Factura\t100\t120.125\r\n"
        "FC-FAC-A-0001-00000012/01\tA-0001-00000012/01\t01-000020-Mart\xednez, Juan\t \t06/03/2024\tFAC\t"
        "Factura\t50.125\t120.125\r\n");
    EXPECT_FALSE(f.isVisible()) << "the export closes the form";
    EXPECT_FALSE(fs::exists(archivo().string() + ".tmp"));
}

TEST_P(ExportarCobranzas, ItsStepsNameTheFirstRowReadAndWritten) {
    aCobrar({20});
    accounts::PedidoCobranzas p;
    p.fechaDesde = "19000101";
    p.fechaHasta = "20241231";
    p.clasificador = 3;
    std::vector<std::string> pasos;
    EXPECT_EQ(
        accounts::ExportarCobranzas(s(), p, [&](const std::string& t) { pasos.push_back(t); }).registros, 3);
    EXPECT_EQ(pasos,
              (std::vector<std::string>{
                  "Inicializando variables...", "Obteniendo tipo de cambio más reciente",
                  "Creando tables temporales...", "Obteniendo los registros no cancelados...",
                  "Cuenta: 01-000020-Martínez, Juan   Cbte: FC-FAC-A-0001-00000011/01",
                  "Obteniendo los pagos a cuenta sin aplicar...", "Comienzo de la exportación a texto...",
                  "Exportando Cuenta: 01-000020-Martínez, Juan   Cbte: RC-REC-X-0001-00000013/01"}));
}

TEST_P(ExportarCobranzas, DollarsConvertPaymentOnlyAccountsGetZeroAndUndatedInstalmentsAreSkipped) {
    cuenta(1, 40, "Dólar S.A.");
    resumentest::Movimiento d;
    d.cuenta = 40;
    d.numero = 21;
    d.fechaDeuda = dia(1, 4, 2024);
    d.moneda = 2;
    d.importe = "1000";
    d.importeMoneda = "100";
    mov(d);
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 40 WHERE DEU_NUMEROCBANTE = 21");
    resumentest::Movimiento sinFecha;
    sinFecha.cuenta = 40;
    sinFecha.numero = 22;
    sinFecha.fechaDeuda = dia(1, 1, 1900);
    sinFecha.importe = "5";
    mov(sinFecha);
    cuenta(1, 50, "Solo Pagos");
    pago(50, 23, dia(2, 1, 2025), "80");  // a payment is exported whatever its due date
    aCobrar({40, 50});
    MFRMListadosaldosvencimientos& f = exportacion();
    const auto l = lineas(exportar(f, "2 registros."));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0][0], "FC-FAC-A-0001-00000021/01");
    EXPECT_EQ(l[0][7], "600") << "(100 - 40) at 10";
    EXPECT_EQ(l[0][8], "605") << "the account's dollars at 10 plus its pesos";
    EXPECT_EQ(l[1][2], "01-000050-Solo Pagos");
    EXPECT_EQ(l[1][7], "-80");
    EXPECT_EQ(l[1][8], "0") << "an account with only payments has no listed balance";
}

TEST_P(ExportarCobranzas, AnEmptyExportWritesAnEmptyFileAndAFailedOneKeepsThePreviousFile) {
    MFRMListadosaldosvencimientos& f = exportacion();  // no account of the classifier
    EXPECT_EQ(exportar(f, "0 registros."), "");
    EXPECT_TRUE(fs::exists(archivo()));

    // The final name is taken by a folder: the file cannot be put in place and nothing is left behind.
    fs::remove(archivo());
    fs::create_directories(archivo() / "ocupado");
    aCobrar({20});
    MFRMListadosaldosvencimientos& g = exportacion();
    host_.expectMessage("No se pudo escribir el archivo de cobranzas", MsgResult::OK);
    g.clickControl(g.SCMDImprimir);
    EXPECT_TRUE(fs::is_directory(archivo()));
    EXPECT_FALSE(fs::exists(archivo().string() + ".tmp"));
    EXPECT_TRUE(g.isVisible()) << "a failed export keeps the selection";
    EXPECT_FALSE(g.MLBLProgreso.visible());
    EXPECT_FALSE(g.MPBRProgreso.visible());
}

TEST_P(ExportarCobranzas, TheUserNameIsOnePlainPartOfTheFileName) {
    for (const char* u : {"../../etc/x", "a\\b", ".."}) {
        SCOPED_TRACE(u);
        s().GLO_Usuario = u;
        const fs::path a = accounts::ArchivoCobranzas(s());
        EXPECT_EQ(a.parent_path(), fs::path(s().GLO_Path) / "Exportaciones");
        EXPECT_EQ(a.filename().string().find(".."), std::string::npos);
    }
}

TEST(ImporteCobranza, APointNoThousandsAndAtMostFourDecimals) {
    const std::pair<const char*, const char*> casos[] = {{"1234567.5", "1234567.5"},
                                                         {"-0.125", "-0.125"},
                                                         {"600", "600"},
                                                         {"0.0001", "0.0001"},
                                                         {"-7.0001", "-7.0001"}};
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(accounts::ImporteCobranza(*db::Currency::parse(entrada)), salida) << entrada;
}

// The voucher and account texts the export and the obligations listing write, and the voucher's parts
// read back from its text: blanks and tabs after each part dropped, numbers padded with zeros after
// their sign, a long number whole, the voucher cut at 27 characters. A part may be a piece of a wider
// text: one all blank, with a blank before it, gives nothing and stops at its own start.
TEST(TextosCtaCte, TheVoucherAndAccountTextsAndTheVouchersParts) {
    constexpr std::string_view fila = "FC     A";
    const struct {
        std::string_view tipo, concepto, letra;
        std::int32_t punto, numero, cuota;
        const char *texto, *codigo, *resto;
    } casos[] = {
        {"FC", "FAC", "A", 1, 77, 1, "FC-FAC-A-0001-00000077/01", "FAC", "A-0001-00000077/01"},
        {"ND \t", "RCH  ", "B\t", 12, 123456, 12, "ND-RCH-B-0012-00123456/12", "RCH", "B-0012-00123456/12"},
        {"NC", "   ", "", -1, -25, 0, "NC----001--0000025/00", "", "--001--0000025/00"},
        {"FC", "FAC", "A", 1, 123456789, 1, "FC-FAC-A-0001-123456789/01", "FAC", "A-0001-123456789/01"},
        {"FC", "FACTUR", "A", 1, 77, 1, "FC-FACTUR-A-0001-00000077/0", "FACTUR", "A-0001-00000077/0"},
        {fila.substr(0, 2), fila.substr(3, 3), fila.substr(7), 1, 77, 1, "FC--A-0001-00000077/01", "",
         "A-0001-00000077/01"},
    };
    for (const auto& k : casos) {
        const std::string t =
            ctacte::TextoComprobanteCtaCte(k.tipo, k.concepto, k.letra, k.punto, k.numero, k.cuota);
        EXPECT_EQ(t, k.texto);
        EXPECT_EQ(ctacte::CodigoComprobanteDe(t), k.codigo) << t;
        EXPECT_EQ(ctacte::LetraSucNroDe(t), k.resto) << t;
    }
    // Without a second dash the code runs to the end and nothing follows; without a dash, neither.
    EXPECT_EQ(ctacte::CodigoComprobanteDe("FC-FAC"), "FAC");
    EXPECT_EQ(ctacte::LetraSucNroDe("FC-FAC"), "");
    EXPECT_EQ(ctacte::CodigoComprobanteDe("FC"), "");
    EXPECT_EQ(ctacte::LetraSucNroDe("FC"), "");

    EXPECT_EQ(ctacte::TextoCuentaCorriente(1, 10, "Agro Norte S.A. \t "), "01-000010-Agro Norte S.A.");
    EXPECT_EQ(ctacte::TextoCuentaCorriente(123, 1234567, "X"), "123-1234567-X");
    EXPECT_EQ(ctacte::TextoCuentaCorriente(0, -5, ""), "00--00005-");
}

}  // namespace
