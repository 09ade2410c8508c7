// Every shipped template printed as a clerk reads it: its money with two decimals and thousands
// separators, as the screen shows money (a rate or a price with the decimals it has past the second),
// kilos whole with separators, and its column heads apart. Each template is laid out from rows whose
// amounts are above a thousand with cents and whose exchange rate is not 1, and its pages are read as
// text.
#include "RutasProyecto.h"
#include "platform/print/CairoOutput.h"
#include "platform/print/Layout.h"
#include "platform/print/Template.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace print {
namespace {

namespace fs = std::filesystem;

fs::path carpetaPlantillas() {
    return fs::path(ORV_RESOURCES_DIR) / "reports";
}

std::vector<std::string> plantillas() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(carpetaPlantillas())) {
        std::string ext = upperAscii(e.path().extension().string());
        if (ext == ".RPT") out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool contiene(const std::string& nombre, std::initializer_list<const char*> partes) {
    for (const char* p : partes)
        if (nombre.find(p) != std::string::npos) return true;
    return false;
}

// The value of a column of the fixture by what its name says it holds. A column the lists do not
// name is money: a template that prints one raw fails, so none hides behind a name left out here.
Value valorDeColumna(const std::string& columna, int k) {
    const std::string c = upperAscii(columna);
    if (contiene(c, {"FECHA", "VTO", "VENCIMIENTO", "VENCE", "FEC"}) && !contiene(c, {"FECHAS"}))
        return Value::date("2026-03-17");
    if (contiene(c, {"CAMBIO", "COTIZ", "PARIDAD"})) return Value::currencyUnits(10505000);  // 1,050.50
    if (contiene(c, {"COEFICIENTE"})) return Value::real(0.9512);
    if (contiene(c, {"ENTRADASALIDA", "LISTACOSTO", "ENVASECONTENIDO"})) return Value::integer(7);
    // Money, whatever else its name says ("DEBEMONEDA", "VAF_IMPORTEADICIONALCEREAL").
    if (contiene(c, {"IMPORTE", "SALDO", "TOTALMONEDA", "DEBE", "HABER", "MONTO", "PRECIO", "VENCIDO",
                     "DIFERIDO", "AVENCER", "IMPUESTO", "SALIDA"}))
        return Value::currencyUnits((1234000 + k) * Currency::kScale + 8900);
    if (contiene(c, {"KILOS", "KGS", "KGDESCARGA", "PESO", "BRUTO", "TARA", "MERMA", "CANTIDAD", "CANT",
                     "STOCK", "EXISTENCIA", "TONEL", "QQ"}))
        return Value::integer(12000 + k);
    // Codes, numbers of documents and flags print as they are: a small number, never an amount.
    if (contiene(c, {"CODIGO",      "UEN",       "SUCURSAL",   "NUMERO",        "NRO",        "CARATULA",
                     "CUOTA",       "ASIENTO",   "MONEDA",     "AGRUPACION",    "CLASIF",     "SECCION",
                     "ORDEN",       "LINEA",     "RENGLON",    "CAJA",          "BANCO",      "PUESTO",
                     "TIPO",        "CLASE",     "COD",        "IDCERTIFICADO", "NUM",        "DEPOSITO",
                     "CAMPANIA",    "CEREAL",    "ARTICULO",   "PROVINCIA",     "POSTAL",     "IMPUTACION",
                     "CUENTA",      "DOC",       "PAGINA",     "SUBDIARIO",     "EJERCICIO",  "PERIODO",
                     "CONTRATO",    "PLANILLA",  "CONCEPTO",   "REGIMEN",       "SITUACION",  "CATEGORIA",
                     "GRUPO",       "OPERADOR",  "EQUIPO",     "CHEQUE",        "CHEQUERA",   "CBANTE",
                     "COMPROBANTE", "LETRA",     "AFECTACION", "SIGNO",         "DH",         "MARCA",
                     "ESTADO",      "ORIGEN",    "DESTINO",    "SECUENCIA",     "DESDE",      "HASTA",
                     "PESADA",      "OPERACION", "MARGEN",     "DIF_",          "PROCESADAS", "SINREGISTRO",
                     "DISPONIBLES", "LIBRES",    "EMITIDOS",   "ITEM",          "RUBRO",      "KMS",
                     "COPIAS",      "CARGA",     "SUCU",       "NUME",          "PUNTOVENTA", "TIPCON",
                     "ROMANEO"}))
        return Value::integer(7);
    return Value::currencyUnits((1234000 + k) * Currency::kScale + 8900);  // 1,234,00k.89
}

// The texts of a template's columns whose names say they hold words, not numbers.
bool esTexto(const std::string& columna) {
    const std::string c = upperAscii(columna);
    return contiene(c,
                    {"NOMBRE",    "RAZON",       "DENOMINACION", "DESCRIPCION",  "DOMICILIO",   "DIRECCION",
                     "CALLE",     "LOCALIDAD",   "TITULO",       "LEYENDA",      "OBSERVACION", "REFERENCIA",
                     "DETALLE",   "TEXTO",       "MAIL",         "TELEFONO",     "CUIT",        "ABREVIATURA",
                     "USUARIO",   "MOTIVO",      "ENTIDAD",      "CONDICIONIVA", "CONTACTO",    "CARGO",
                     "LEYEN",     "NOTA",        "CAE",          "BARRA",        "QR",          "LOGO",
                     "IMAGEN",    "FIRMA",       "ARCHIVO",      "MENSAJE",      "PATENTE",     "CHOFER",
                     "TRANSPORT", "CAI",         "CIUDAD",       "PUERTO",       "REPORTE",     "SERVICIO",
                     "CHAPA",     "PROCEDENCIA", "MOVIMIENTO",   "LUGAR"}) &&
           !contiene(c, {"FECHA"});
}

Value valorDePrueba(const std::string& columna, int k) {
    if (upperAscii(columna) == "DETALLEIMPUTACIONES") return Value::text("1");  // the payments printed too
    if (upperAscii(columna) == "PEDIDO") return Value::text("PE-X-1-7");
    if (esTexto(columna)) return Value::text("Texto de prueba");
    return valorDeColumna(columna, k);
}

// Two rows of the same values: group footers and totals print sums of two.
TableRows filasDe(const std::vector<std::string>& columnas) {
    TableRows rows(columnas);
    std::vector<Value> fila;
    for (const std::string& c : columnas) fila.push_back(valorDePrueba(c, static_cast<int>(fila.size())));
    rows.addRow(fila);
    rows.addRow(fila);
    return rows;
}

struct Impreso {
    Document doc;
    std::vector<std::unique_ptr<TableRows>> filas;
    // The column whose value printed as `texto`, to say which field lacks its mask.
    std::string columnaDe(const std::string& texto) const {
        for (const auto& f : filas)
            for (int c = 0; c < f->columnCount(); ++c)
                if (f->rowCount() > 0 && f->cell(0, c).display() == texto)
                    return " (" + f->columnName(c) + ")";
        return {};
    }
};

Impreso imprimir(const std::string& nombre) {
    Template t = loadTemplate(carpetaPlantillas() / nombre);
    Impreso out;
    ReportInput in;
    out.filas.push_back(std::make_unique<TableRows>(filasDe(t.body.columns)));
    in.rows = out.filas.back().get();
    for (const Subreport& s : t.subreports) {
        out.filas.push_back(std::make_unique<TableRows>(filasDe(s.body.columns)));
        in.sources.emplace_back(s.source, out.filas.back().get());
    }
    for (const ParamDecl& p : t.params) {
        Value v = p.defaultValue;
        if (v.isNull() || (v.type() == ValueType::Text && v.asText().empty())) v = Value::text("Dólar");
        in.parameters.push_back(v);
    }
    CairoMeasurer m;
    out.doc = layoutReport(t, in, m);
    return out;
}

// A number printed raw: four decimals ("1250000.0000", "1.0000") or more than three whole digits
// without a separator ("3124457.10"). Digits joined to a dash or a slash are a date, a CUIT or a
// voucher number; a number that starts with a zero is a code filled with zeros.
std::vector<std::string> importesCrudos(const std::string& texto) {
    static const std::regex numero(R"((\d[\d,]*)(\.\d+)?)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), numero); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const std::size_t desde = static_cast<std::size_t>(m.position(0));
        const std::size_t hasta = desde + static_cast<std::size_t>(m.length(0));
        const auto enlace = [&](std::size_t i) {
            return texto[i] == '/' || texto[i] == '-' || texto[i] == ':' || texto[i] == '.';
        };
        // A dash before the digits is their sign when nothing is joined to it on its left.
        const bool signo = desde > 0 && texto[desde - 1] == '-' && (desde == 1 || texto[desde - 2] == ' ');
        if ((desde > 0 && enlace(desde - 1) && !signo) || (hasta < texto.size() && enlace(hasta))) continue;
        if (desde > 0 && std::isalpha(static_cast<unsigned char>(texto[desde - 1]))) continue;  // "C1116"
        const std::string entero = m[1].str(), decimales = m[2].str();
        if (entero.size() > 1 && entero[0] == '0') continue;
        const bool sinSeparador = entero.find(',') == std::string::npos && entero.size() > 3;
        // Past the second decimal only the ones that are not zero show; more than four never.
        const std::size_t lugares = decimales.empty() ? 0 : decimales.size() - 1;
        const bool cuatroDecimales = (lugares > 2 && decimales.ends_with("0")) || lugares > 4;
        if (sinSeparador || cuatroDecimales) out.push_back(m.str());
    }
    return out;
}

// The texts of one baseline of a page that run into each other: less than 0.8 mm apart.
std::vector<std::string> textosJuntos(const Document& doc, const Page& page, TextMeasurer& m) {
    std::map<long, std::vector<const TextRun*>> lineas;
    for (const PageItem& item : page.items)
        if (const TextRun* r = std::get_if<TextRun>(&item))
            if (!r->text.empty()) lineas[std::lround(r->y * 10)].push_back(r);
    std::vector<std::string> out;
    for (auto& [y, runs] : lineas) {
        std::sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) { return a->x < b->x; });
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            const TextRun& a = *runs[i];
            const TextRun& b = *runs[i + 1];
            std::string ta = a.text, tb = b.text;
            while (!ta.empty() && ta.back() == ' ') ta.pop_back();
            const double fin = a.x + m.width(doc.fonts[static_cast<std::size_t>(a.font)], ta);
            double inicio = b.x;
            std::size_t blancos = tb.find_first_not_of(' ');
            if (blancos == std::string::npos) continue;
            inicio += m.width(doc.fonts[static_cast<std::size_t>(b.font)], tb.substr(0, blancos));
            if (inicio - fin < mm(0.8)) out.push_back("\"" + ta + "\" / \"" + tb + "\"");
        }
    }
    return out;
}

class PlantillaImpresa : public ::testing::TestWithParam<std::string> {};

TEST_P(PlantillaImpresa, ImprimeElDineroComoLaPantallaYSusTitulosSeparados) {
    Impreso impreso = imprimir(GetParam());
    ASSERT_FALSE(impreso.doc.pages.empty());
    CairoMeasurer m;
    for (std::size_t p = 0; p < impreso.doc.pages.size(); ++p) {
        const Page& page = impreso.doc.pages[p];
        for (const PageItem& item : page.items)
            if (const TextRun* r = std::get_if<TextRun>(&item))
                for (const std::string& crudo : importesCrudos(r->text))
                    ADD_FAILURE() << "página " << p + 1 << ": \"" << crudo << "\" en \"" << r->text << "\""
                                  << impreso.columnaDe(crudo);
        for (const std::string& juntos : textosJuntos(impreso.doc, page, m))
            ADD_FAILURE() << "página " << p + 1 << ": textos juntos " << juntos;
    }
}

// Whether a column of the fixture is money, a rate or kilos: what prints only through a mask.
bool necesitaMascara(const std::string& columna) {
    const Value v = valorDePrueba(columna, 0);
    return v.type() == ValueType::Currency || (v.type() == ValueType::Integer && v.asInteger() >= 12000);
}

bool tieneImporte(const Expr& e) {
    if (e.kind == Expr::Kind::Column && necesitaMascara(e.name)) return true;
    for (const auto& a : e.args)
        if (tieneImporte(*a)) return true;
    return false;
}

// The parts of a printed value that print an amount without a mask: a money column or a sum or
// calculation of one, alone or joined into a text; format(...) and the conditions print none.
void sinMascara(const Expr& e, std::vector<std::string>& out) {
    switch (e.kind) {
        case Expr::Kind::Format:
            return;
        case Expr::Kind::If:
            sinMascara(*e.args[1], out);
            sinMascara(*e.args[2], out);
            return;
        case Expr::Kind::Binary:
            if (e.op == "&") {
                for (const auto& a : e.args) sinMascara(*a, out);
                return;
            }
            if (e.op == "+" || e.op == "-" || e.op == "*" || e.op == "/") {
                if (tieneImporte(e)) out.push_back("un cálculo con " + e.args[0]->name + e.args[1]->name);
            }
            return;
        case Expr::Kind::Unary:
            if (e.op == "-") sinMascara(*e.args[0], out);
            return;
        case Expr::Kind::Column:
            if (necesitaMascara(e.name)) out.push_back(e.name);
            return;
        case Expr::Kind::Aggregate:
            if (e.agg != AggFunc::Count && tieneImporte(e))
                out.push_back(e.name + "(" + e.args[0]->name + ")");
            return;
        default:
            return;
    }
}

void revisarBanda(const Band& b, std::vector<std::string>& out) {
    for (const Element& e : b.elements) {
        std::vector<std::string> crudos;
        if (e.kind == Element::Kind::Field && e.mask.empty() && e.expr) sinMascara(*e.expr, crudos);
        if (e.kind == Element::Kind::Text)
            for (const TextPiece& p : e.pieces)
                if (p.expr) sinMascara(*p.expr, crudos);
        for (const std::string& c : crudos) out.push_back("línea " + std::to_string(e.line) + ": " + c);
    }
}

void revisarCuerpo(const Body& body, std::vector<std::string>& out) {
    revisarBanda(body.header, out);
    revisarBanda(body.footer, out);
    revisarBanda(body.detail, out);
    for (const Group& g : body.groups) {
        revisarBanda(g.header, out);
        revisarBanda(g.footer, out);
    }
}

// Also the bands the fixture does not print (a section, a payment detail shown on a condition): no
// amount reaches the page without its mask.
TEST_P(PlantillaImpresa, NingunImporteSeImprimeSinMascara) {
    const Template t = loadTemplate(carpetaPlantillas() / GetParam());
    std::vector<std::string> crudos;
    revisarBanda(t.pageHeader, crudos);
    revisarBanda(t.pageFooter, crudos);
    revisarCuerpo(t.body, crudos);
    for (const Subreport& s : t.subreports) revisarCuerpo(s.body, crudos);
    EXPECT_EQ(crudos, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Todas, PlantillaImpresa, ::testing::ValuesIn(plantillas()), [](const auto& info) {
    std::string n;
    for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

// The analytic current-account listing a clerk hands to a customer, read back from its PDF: its amounts,
// its balances joined into the heading and its rate as the query's grid shows them, and its heads apart.
TEST(CuentaCorrienteAnalitica, LaPaginaImpresaSeLeeComoLaPantalla) {
    Template t = loadTemplate(carpetaPlantillas() / "CtaCteAna.rpt");
    // What the listing copy holds, amounts as its texts of four decimals.
    const std::map<std::string, Value> valores = {
        {"UENCUENTA", Value::text("1")},
        {"CODIGOCUENTA", Value::text("1004")},
        {"NOMBRECUENTA", Value::text("ACOPIO DEL SUR SA")},
        {"AGRUPACION", Value::text("1")},
        {"MONEDA", Value::text("PESOS")},
        {"CAMBIO", Value::text("1.0000")},
        {"FECHADESDE", Value::text("01/01/2026")},
        {"SALDOANTERIOR", Value::text("-15300.5000")},
        {"SALDOGLOBAL", Value::text("3124457.1000")},
        {"LCC_CLAVE", Value::text("FV-A-1-7/1")},
        {"LCC_FECHACBANTE", Value::text("02/03/2026")},
        {"LCC_FECHADEUDA", Value::text("01/04/2026")},
        {"LCC_AGRUPACION", Value::text("1")},
        {"LCC_TIPO", Value::text("FV")},
        {"LCC_COMPROBANTE", Value::text("A 0001-00000007")},
        {"LCC_CUOTA", Value::text("1")},
        {"LCC_AFECTACION", Value::text("D")},
        {"LCC_DEBE", Value::text("1250000.0000")},
        {"LCC_HABER", Value::text("464.1000")},
        {"LCC_SALDO", Value::text("1249535.9000")},
        {"DETALLEIMPUTACIONES", Value::text("1")},
        {"LCP_NROPAGO", Value::text("12")},
        {"LCP_FECHAPAGO", Value::text("05/03/2026")},
        {"LCP_TIPO", Value::text("RC")},
        {"LCP_DENOMINACION", Value::text("Recibo")},
        {"LCP_DOCUMENTO", Value::text("X 0001-00000012")},
        {"LCP_CUOTA", Value::text("1")},
        {"LCP_IMPORTE", Value::text("464.1000")},
        {"IMPORTEDEBE", Value::currencyUnits(12500000000)},
        {"IMPORTEHABER", Value::currencyUnits(4641000)},
        {"IMPORTESALDO", Value::currencyUnits(12495359000)},
    };
    TableRows rows(t.body.columns);
    std::vector<Value> fila;
    for (const std::string& c : t.body.columns) {
        auto it = valores.find(upperAscii(c));
        ASSERT_NE(it, valores.end()) << "the listing prints a column the fixture lacks: " << c;
        fila.push_back(it->second);
    }
    rows.addRow(fila);
    ReportInput in;
    in.rows = &rows;
    CairoMeasurer m;
    Document doc = layoutReport(t, in, m);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(textosJuntos(doc, doc.pages[0], m), std::vector<std::string>{});

    const fs::path dir = prueba::scratchFolder("ctacteana");
    writePdf(doc, dir / "CtaCteAna.pdf");
    const std::string texto = prueba::pdfText(dir / "CtaCteAna.pdf");
    for (const char* visto :
         {"Cambio: 1.00 ", "Saldo Anterior: -15,300.50", "Saldo Global en Pesos: 3,124,457.10",
          "1,250,000.00", "464.10", "1,249,535.90", "Vencimiento", "Agr."})
        EXPECT_NE(texto.find(visto), std::string::npos) << visto << "\n" << texto;
    for (const char* crudo : {"1250000", "3124457", ".0000", "464.1000", "1.0000"})
        EXPECT_EQ(texto.find(crudo), std::string::npos) << crudo << "\n" << texto;
}

// The check itself: what it takes as raw and what it lets pass.
TEST(ImportesCrudos, TellsARawAmountFromAFormattedOne) {
    const struct {
        const char* texto;
        std::vector<std::string> crudos;
    } casos[] = {
        {"1250000.0000", {"1250000.0000"}},
        {"Saldo Global en Pesos: 3124457.1000", {"3124457.1000"}},
        {"Cambio: 1.0000", {"1.0000"}},
        {"464.1000", {"464.1000"}},
        {"Saldo: 3124457.10", {"3124457.10"}},
        {"Total 12500", {"12500"}},
        {"1,250,000.00 3,124,457.10 1.00 464.10 12,500 1,500.1234", {}},
        {"Fecha: 17/03/2026  CUIT: 30-71234567-1  Cbte 0001-00001234  Cuenta 00007 Hora 10:30", {}},
        {"Página 1 de 2", {}},
        {"Listado de C1116", {}},
        {"-3124457.10 y -1,234.50", {"3124457.10"}},
    };
    for (const auto& c : casos) EXPECT_EQ(importesCrudos(c.texto), c.crudos) << c.texto;
}

}  // namespace
}  // namespace print
