// The sales voucher's printing after its save, on a voucher and a remito stored by the writers: the
// listing each template name picks with the key as typed values, the adjustment's template printed as
// the invoice's, the parameter of a CAI book, an unknown template refused, the dot-matrix layout through
// the print program with its arguments, and an electronic voucher mailed as a PDF; then the whole save
// in the button's order on the demo-like fixture.
#include "reports/ReporteMatricial.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"

#include <cctype>
#include <filesystem>

namespace {

using namespace facturacion;
using namespace retenciones;
using namespace vouchers;
namespace fs = std::filesystem;

class ImpresionFacturacion : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        carpeta_ = prueba::scratchFolder("impresion_facturacion");
        reportes_ = std::make_unique<reports::Reportes>(s());
        reportes_->CarpetaSalida = carpeta_;
        f().Reportes = reportes_.get();
    }
    void TearDown() override {
        f_.reset();
        reportes_.reset();
        GrabacionFacturacion::TearDown();
    }
    void remito() {
        clave(s(), "RA", "RP", 7);
        s().GLO_ClaseMovimiento = 9;
        s().GLO_EntradaSalidaRemito = "S";
        f().PedidoCodigo = "PE";
    }
    // A dot-matrix layout fed by `listado`, printing the voucher's number.
    void matricial(const char* nombre, const char* listado, const char* campo) {
        admin->execute(
            "INSERT INTO REPORTESMATRICIALES (RMA_NOMBREREPORTE, RMA_SECUENCIA, RMA_ARCHIVOAGENERAR, "
            "RMA_NombreList, RMA_LARGOREPORTE) VALUES (?, 0, 'CBTE', ?, 6)",
            {Value(nombre), Value(listado)});
        admin->execute(
            "INSERT INTO REPORTESCAMPOS (RPC_NOMBREREPORTE, RPC_SECUENCIA, RPC_FILA, RPC_COLUMNA, "
            "RPC_NOMBRECAMPO, "
            "RPC_TIPOCAMPO, RPC_VALORCAMPO, RPC_TAMANIOLETRA, RPC_NEGRITA, RPC_FORMATO) VALUES (?, 0, 1, 1, "
            "?, "
            "'V', '', 10, 0, '')",
            {Value(nombre), Value(campo)});
        admin->execute("INSERT INTO REPORTESBAT (REB_REPORTE, REB_PUERTO) VALUES (?, '/dev/usb/lp0')",
                       {Value(nombre)});
    }
    // Beside each stored row of `tabla`, one copy per column of the voucher's key with that column
    // alone changed: a listing whose join or filter left a key column out would give their rows too.
    void vecinos(const std::string& tabla, const std::string& prefijo) {
        const std::pair<const char*, Value> otros[] = {
            {"TIPOCOMPROBANTE", Value("DB")}, {"CODIGOCOMPROBANTE", Value("FW")},
            {"LETRACOMPROBANTE", Value("B")}, {"SUCURSALCOMPROBANTE", Value(i16(2))},
            {"NUMEROCOMPROBANTE", Value(43)}, {"FECHA", Value(db::DateTime::date(2024, 3, 6))},
            {"CODIGOUENCTA", Value(i16(2))},  {"CODIGOMAE", Value(101)}};
        std::vector<prueba::Columnas> filas;
        for (db::RecordSet rs = admin->query("SELECT * FROM " + tabla); !rs.eof(); rs.moveNext()) {
            prueba::Columnas c;
            for (int i = 0; i < rs.fieldCount(); ++i) c.emplace_back(mayusculas(rs.column(i).name), rs[i]);
            filas.push_back(std::move(c));
        }
        for (const auto& [columna, valor] : otros)
            for (prueba::Columnas c : filas) {
                for (auto& [nombre, v] : c)
                    if (nombre == prefijo + columna) v = valor;
                prueba::fila(*admin, tabla, c);
            }
    }
    static std::string mayusculas(std::string t) {
        for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return t;
    }
    fs::path carpeta_;
    std::unique_ptr<reports::Reportes> reportes_;
};
ORV_ON_BOTH_ENGINES(ImpresionFacturacion);

// The template's head picks the listing; a remito always takes its own, its direction first; the
// calls are typed values that the catalogue runs, and they give one row per line of the voucher (none
// of a voucher that differs in one column of the key), its CUITs printed with their dashes.
TEST_P(ImpresionFacturacion, TheListingEachTemplatePicks) {
    ASSERT_TRUE(grabar());
    const std::string clave = "'DA','FV','A',1,42,'20240305',1,100";
    struct Caso {
        const char* reporte;
        const char* cabeza;
        std::string texto;
    };
    const Caso casos[] = {
        {"ComprobanteFV_0012.RPT", "COMPROBANTEFV", "Exec List_ComprobanteFactVenta " + clave},
        {"ComprobanteFV.rpt", "COMPROBANTEFV", "Exec List_ComprobanteFactVenta " + clave},
        {"COMPROBANTEDIFFL", "COMPROBANTEDIFFL", "Exec List_ComprobanteFactVenta " + clave},
        {"ComprobanteCtAsoc_1.rpt", "COMPROBANTECTASOC", "Exec List_ComprobanteFactVenta " + clave},
        {"ComprobanteDifKilos.rpt", "COMPROBANTEDIFKILOS", " exec List_ComprobanteDifKilos " + clave},
        {"ComprobanteLiqFlete.rpt", "COMPROBANTELIQFLETE", "Exec List_ComprobanteLiquidacionFletes " + clave},
        {"ComprobanteFactSellos_3.rpt", "COMPROBANTEFACTSELLOS", "Exec List_ComprobanteFactSellos " + clave},
        {"Factura.rpt", "FACTURA", ""},
    };
    for (const Caso& c : casos) {
        std::string cabeza;
        EXPECT_EQ(f().TextoDatosReporte(c.reporte, cabeza), c.texto) << c.reporte;
        EXPECT_EQ(cabeza, c.cabeza) << c.reporte;
    }
    admin->execute("UPDATE FACTURAVENTACABEZA SET FVE_DNICUITMAE = '30712345678'");
    vecinos("FACTURAVENTACABEZA", "FVE_");
    vecinos("FACTURAVENTARENGLON", "RVE_");
    db::RecordSet filas = db::Catalogue::global().execText(*admin, casos[0].texto).firstResult();
    ASSERT_EQ(filas.recordCount(), 2) << "the voucher's own lines, none of its neighbours'";
    EXPECT_EQ(filas["FVE_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(filas["RVE_RENGLON"].toInt32(), 1);
    EXPECT_EQ(filas["FVE_DNICUITMAE"].toText(), "30-71234567-8");

    remito();
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    ASSERT_TRUE(grabar());
    std::string cabeza;
    const std::string texto = f().TextoDatosReporte("ComprobanteFV.rpt", cabeza);
    EXPECT_EQ(texto, "Exec List_ComprobanteRemito 'S','RA','RP','A',1,42,'20240305',1,100");
    admin->execute("UPDATE REMITOSCABEZA SET CRE_DNICUITMAE = '20123456786', CRE_DNICUITTTE = '30712345678'");
    vecinos("REMITOSCABEZA", "CRE_");
    vecinos("REMITOSRENGLON", "RRE_");
    filas = db::Catalogue::global().execText(*admin, texto).firstResult();
    ASSERT_EQ(filas.recordCount(), 2) << "the remito's own lines, none of its neighbours'";
    EXPECT_EQ(filas["CRE_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(filas["RRE_DEPOSITO"].toInt32(), 3);
    EXPECT_EQ(filas["CRE_DNICUITMAE"].toText(), "20-12345678-6");
    EXPECT_EQ(filas["CRE_DNICUITTTE"].toText(), "30-71234567-8");
    EXPECT_EQ(f().ArgumentosMatricial(), "'S', 'RA', 'RP', 'A', 1, 42, '20240305', 1, 100");
}

// A template whose head picks no listing prints nothing and says so; a CAI book under option 15 "1"
// gets the report parameter "N" at position 1, any other book none.
TEST_P(ImpresionFacturacion, AnUnknownTemplateAndTheCAIParameter) {
    prueba::opcion(*admin, 1, 15, "1");
    for (int talonario : {1, 2}) {
        SCOPED_TRACE(talonario);
        s().GLO_TipoTalonario = static_cast<std::int16_t>(talonario);
        s().GLO_ReporteComprobante = "Factura_0001.rpt";
        host_.expectMessage("No se puede procesar la impresión del comprobante: FACTURA", ui::MsgResult::OK,
                            "Atención");
        f().Imprimir();
        EXPECT_TRUE(s().GLO_ReporteComprobante.empty());
        const auto& p = reportes_->GLO_ParametrosReporte;
        ASSERT_EQ(p.size(), talonario == 1 ? 1u : 0u);
        if (talonario == 1) {
            EXPECT_EQ(p[0].valor.toText(), "N");
        }
    }
}

// An electronic voucher with "Mail" chosen is exported as a PDF to the file the save named, with the
// invoice's template for the adjustment's name, and shows no window.
TEST_P(ImpresionFacturacion, MailWritesThePdfOfTheVoucher) {
    ASSERT_TRUE(grabar());
    s().GLO_TipoTalonario = 3;
    s().GLO_NumeroComprobante = 42;
    s().GLO_ReporteComprobante = "ComprobanteAjuste_0001.rpt";
    f().SOPTMail.setValue(true);
    f().ArchivoExportar = (carpeta_ / "FV-0001A00000042.pdf").string();
    f().Imprimir();
    EXPECT_EQ(s().GLO_ReporteComprobante, "ComprobanteFV_0001.rpt");
    ASSERT_TRUE(fs::exists(f().ArchivoExportar));
    const std::string texto = prueba::pdfText(f().ArchivoExportar);
    EXPECT_NE(texto.find("Comprobante FV A 1-42"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Cuenta 100"), std::string::npos) << texto;
}

// A book that is neither electronic nor a template prints its dot-matrix layout through the print
// program: the page from the voucher's listing (a remito's with its direction first), then the program
// with drive, folder, file, copies and the PC's port for that report.
TEST_P(ImpresionFacturacion, TheDotMatrixLayoutGoesThroughThePrintProgram) {
    ASSERT_TRUE(grabar());
    matricial("FACTURAMAT", "List_ComprobanteFactVenta", "FVE_NUMEROCOMPROBANTE");
    matricial("REMITOMAT", "List_ComprobanteRemito", "CRE_NUMEROCOMPROBANTE");
    const fs::path registro = carpeta_ / "cbte.args";
    prueba::writeScript(carpeta_ / "CBTE", "printf '%s|' \"$@\" > '" + registro.string() + "'\n");
    reportes_->ProgramaCBTE = carpeta_ / "CBTE";
    s().GLO_TipoTalonario = 1;
    s().GLO_CopiasComprobante = 2;
    s().GLO_NumeroComprobante = 42;
    s().GLO_ReporteComprobante = "FACTURAMAT";
    f().Imprimir();
    const fs::path pagina = reportes_->CarpetaSalida / (s().GLO_NombrePC + "CBTE.TXT");
    EXPECT_NE(prueba::readFile(pagina).find("42"), std::string::npos);
    EXPECT_EQ(prueba::readFile(registro),
              "/|" + reportes_->CarpetaSalida.string() + "/|" + pagina.string() + "|2|/dev/usb/lp0|");

    remito();
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    ASSERT_TRUE(grabar());
    fs::remove(pagina);
    s().GLO_ReporteComprobante = "REMITOMAT";
    f().Imprimir();
    EXPECT_NE(prueba::readFile(pagina).find("42"), std::string::npos);
}

}  // namespace
