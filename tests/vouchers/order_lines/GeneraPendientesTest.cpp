// The pending-items generation on both engines: nothing pending, the netting of the order lines by kind,
// every column of the copied rows as stored and their order, the unit cut to its characters, two workstations
// at once, a copy that fails midway or whose row the table refuses, a second run after a failure, the work
// table's name in the phases, the one-shot window and the request it echoes.
#include "tests/vouchers/order_lines/Pedidos.h"
#include "vouchers/order_lines/MFRMGeneraPendientes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace pedidostest;
using vouchers::MFRMGeneraPendientes;

class GeneraPendientes : public Pedidos {
  protected:
    // The window with the debt projection's request of `rfc` for the session's workstation, shown as its
    // caller shows it; the result of the generation.
    bool generar(const std::string& rfc = "Facturar", const std::string& periodo = "PROYDE",
                 const std::function<void(MFRMGeneraPendientes&)>& antes = {}) {
        MFRMGeneraPendientes f(s());
        preparar(f, rfc, periodo);
        if (antes) antes(f);
        s().GLO_Respuesta = Value(false);
        f.showModal();
        fases_ = fases(f);
        tabla_ = f.TablaTrabajo();
        const bool r = s().GLO_Respuesta.toBoolOr(false);
        f.unload();
        return r;
    }
    void preparar(MFRMGeneraPendientes& f, const std::string& rfc, const std::string& periodo) {
        f.periodo = periodo;
        f.RFC = rfc;
        f.compraventa = "Venta";
        f.Comercializacion = "Todas";
        f.RubroDesde = " ";
        f.RubroHasta = "zz";
        f.ArticuloDesde = 1;
        f.ArticuloHasta = 999999;
        f.Uendesde = 1;
        f.Uenhasta = 99;
        f.Cuentadesde = 1;
        f.Cuentahasta = 999999;
        f.FechaFacturacionDesde = "19000101";
        f.FechaFacturacionHasta = "21001231";
        f.UenVendedorDesde = 0;
        f.UenVendedorHasta = 99;
        f.CuentaVendedorDesde = 0;
        f.CuentaVendedorHasta = 9999;
        f.NombrePC = s().GLO_NombrePC;
    }
    // The phase labels the window showed, in order.
    std::vector<std::string> fases(MFRMGeneraPendientes&) { return etiquetas_; }
    // Listens to the phase label of the window about to be shown.
    void escuchar(MFRMGeneraPendientes& f) {
        etiquetas_.clear();
        f.AlAnunciarFase = [this](const std::string& fase) { etiquetas_.push_back(fase); };
    }
    // The workstation's rows: order number/line -> quantity, of a period and kind.
    std::map<std::string, double> filas(const std::string& pc = "PC-ANA",
                                        const std::string& periodo = "PROYDE", i16 tipo = 5) {
        std::map<std::string, double> m;
        db::RecordSet rs = admin->query(
            "SELECT CCP_PEDNUMERO, CCP_PEDRENGLON, CCP_CBTENUMERO, CCP_CANTIDAD FROM CCIPENDIENTES WHERE "
            "CCP_NOMBREPC = ? AND CCP_PERIODO = ? AND CCP_TIPO = ?",
            {Value(pc), Value(periodo), Value(tipo)});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            m[rs[0].toText() + "/" + rs[1].toText() + ":" + rs[2].toText()] += rs[3].toDouble();
        return m;
    }
    void filaPrevia(const std::string& pc, const std::string& periodo, i16 tipo, std::int32_t numero) {
        prueba::fila(*admin, "CCIPENDIENTES",
                     {{"CCP_NOMBREPC", Value(pc)},
                      {"CCP_PERIODO", Value(periodo)},
                      {"CCP_TIPO", Value(tipo)},
                      {"CCP_PEDTIPO", Value("PE")},
                      {"CCP_PEDCODIGO", Value("NV")},
                      {"CCP_PEDNUMERO", Value(numero)},
                      {"CCP_PEDRENGLON", Value(i16{1})},
                      {"CCP_CBTENUMERO", Value(0)},
                      {"CCP_CANTIDAD", Value(db::Currency::fromDouble(1))}});
    }

    // Every row of CCIPENDIENTES, its columns as stored and joined by "|" ("NULL" for none, an amount
    // as its shortest number: on SQLite a REAL remainder shows whole), the rows sorted.
    std::vector<std::string> guardadas() {
        std::string sql;
        for (const char* c : {"CCP_NOMBREPC",    "CCP_PERIODO",           "CCP_TIPO",
                              "CCP_RUBRO",       "CCP_SUBRUBRO",          "CCP_CODARTICULO",
                              "CCP_UMA",         "CCP_CUENTAUEN",         "CCP_CUENTAMAE",
                              "CCP_PEDTIPO",     "CCP_PEDCODIGO",         "CCP_PEDLETRA",
                              "CCP_PEDSUCURSAL", "CCP_PEDNUMERO",         "CCP_PEDRENGLON",
                              "CCP_PEDFECHA",    "CCP_CBTEENTRADASALIDA", "CCP_CBTETIPO",
                              "CCP_CBTECODIGO",  "CCP_CBTELETRA",         "CCP_CBTESUCURSAL",
                              "CCP_CBTENUMERO",  "CCP_CBTERENGLON",       "CCP_CBTEFECHA",
                              "CCP_CANTIDAD",    "CCP_IDENTIFICACION",    "CCP_COMERCIALIZACION",
                              "CCP_CODIGOUEN",   "TRA_OPERACION",         "TRA_SUCURSAL"}) {
            const std::string col = c;
            const std::string valor = col == "CCP_CANTIDAD" ? "CAST(" + col + " AS DOUBLE PRECISION)" : col;
            sql += sql.empty() ? "SELECT " : " || '|' || ";
            sql += isSqlite()
                       ? "CASE typeof(" + col + ") WHEN 'text' THEN " + col + " ELSE quote(" + col + ") END"
                       : "COALESCE(CAST(" + valor + " AS TEXT), 'NULL')";
        }
        std::vector<std::string> filas;
        db::RecordSet rs = admin->query(sql + " FROM CCIPENDIENTES");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) filas.push_back(rs[0].toText());
        std::sort(filas.begin(), filas.end());
        return filas;
    }
    // The workstation's rows of a kind in the order they were written (SQLite's row numbers).
    std::vector<std::string> ordenEscritas(i16 tipo) {
        std::vector<std::string> orden;
        db::RecordSet rs = admin->query(
            "SELECT CCP_PEDNUMERO || '/' || CCP_PEDRENGLON || ':' || CCP_CBTENUMERO FROM CCIPENDIENTES WHERE "
            "CCP_NOMBREPC = 'PC-ANA' AND CCP_PERIODO = 'PROYDE' AND CCP_TIPO = ? ORDER BY rowid",
            {Value(tipo)});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) orden.push_back(rs[0].toText());
        return orden;
    }

    std::vector<std::string> etiquetas_, fases_;
    std::string tabla_;
};
ORV_ON_BOTH_ENGINES(GeneraPendientes);

// Nothing pending: the work table is made and dropped, the workstation's rows of that period and kind
// go, the others stay, and the result is True.
TEST_P(GeneraPendientes, NothingPendingReplacesOnlyThatPeriodAndKind) {
    filaPrevia("PC-ANA", "PROYDE", 5, 1);
    filaPrevia("PC-ANA", "PROYDE", 4, 2);
    filaPrevia("PC-ANA", "OTRO", 5, 3);
    EXPECT_TRUE(generar());
    EXPECT_TRUE(filas().empty());
    EXPECT_EQ(filas("PC-ANA", "PROYDE", 4).size(), 1u);
    EXPECT_EQ(filas("PC-ANA", "OTRO", 5).size(), 1u);
    EXPECT_FALSE(s().GLO_ConexionADO->tableExists(db::tempTableName(tabla_)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CCIPENDIENTES WHERE TRA_OPERACION = 'B'"), 0);
}

// The netting by kind: a line without applications, one with remittances not invoiced, one invoiced
// but not delivered (kind "R": the running sum added), covered lines (dropped for "R" and "F", kept
// for "C"), a final 0 not copied and a negative quantity copied as its absolute value.
TEST_P(GeneraPendientes, NetsEachOrderLineByKind) {
    pedido(1, 1, 10);  // invoiced 3, credited 1: 8 to invoice
    facturado(1, 1, 3);
    facturado(1, 1, 1, true);
    pedido(2, 1, 10);  // two remittances of 2 and 3 not invoiced: each, and 5 more
    aplicacion(2, 1, 501, 0, 2);
    aplicacion(2, 1, 502, 0, 3, "S", "D", 100, db::DateTime::date(2024, 2, 12));
    pedido(3, 1, 5);  // remitted 5, nothing invoiced: the remittance only, the bare line nets to 0
    aplicacion(3, 1, 503, 0, 5);
    pedido(4, 1, 4);  // invoiced whole: nothing to invoice; a return of 2 not credited yet
    facturado(4, 1, 4);
    aplicacion(4, 1, 504, 0, 2, "E");
    pedido(5, 1, 10);  // an invoice of 4 not delivered yet: 4 and 6 to remit
    aplicacion(5, 1, 0, 701, 4);

    const std::tuple<const char*, i16, std::map<std::string, double>> casos[] = {
        {"Facturar",
         5,
         {{"1/1:0", 8}, {"2/1:501", 2}, {"2/1:502", 3}, {"2/1:0", 5}, {"3/1:503", 5}, {"5/1:0", 10}}},
        {"Remitir",
         4,
         {{"1/1:0", 10}, {"2/1:0", 10}, {"3/1:0", 5}, {"4/1:0", 4}, {"5/1:701", 4}, {"5/1:0", 6}}},
        {"NC", 6, {{"4/1:504", 2}}},
    };
    for (const auto& [rfc, tipo, esperadas] : casos) {
        SCOPED_TRACE(rfc);
        EXPECT_TRUE(generar(rfc));
        EXPECT_EQ(filas("PC-ANA", "PROYDE", tipo), esperadas);
    }
}

// The request's bounds choose the order lines: the account from, the planned invoicing dates (the
// order's own when it plans none), the rubro up to, the seller from; to invoice, a line marked not to
// invoice more or prepaid never; a line older than the rest start with nothing delivered and marked not
// to deliver more is pending whole; to credit, a line marked not to credit more never.
TEST_P(GeneraPendientes, TheRequestsBoundsChooseTheLines) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_FECHAINICIO_RESTO = '20190901'");
    pedido(1, 1, 10);
    pedido(2, 1, 10, 200);
    admin->execute(
        "UPDATE PEDIDOSRENGLON SET RPE_RUBRO = 'AB', RPE_CODIGOMAEVENDEDOR = 7 WHERE RPE_NUMEROCOMPROBANTE = "
        "2");
    pedido(3, 1, 10);
    admin->execute("UPDATE PEDIDOSCABEZA SET CPE_FECHAFACTURA = ? WHERE CPE_NUMEROCOMPROBANTE = 3",
                   {Value(db::DateTime::date(2024, 6, 1))});
    pedido(4, 1, 10);
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_NOFACTURARMAS = 1 WHERE RPE_NUMEROCOMPROBANTE = 4");
    pedido(5, 1, 10);
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'PRE' WHERE RPE_NUMEROCOMPROBANTE = 5");
    pedido(6, 1, 10, 100, "NV", db::DateTime::date(2019, 3, 1));
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_NOENTREGARMAS = 1 WHERE RPE_NUMEROCOMPROBANTE = 6");
    pedido(7, 1, 4);  // invoiced whole, a return of 2 not credited, marked not to credit more
    facturado(7, 1, 4);
    aplicacion(7, 1, 507, 0, 2, "E");
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_NONCMAS = 1 WHERE RPE_NUMEROCOMPROBANTE = 7");

    const struct {
        const char* nombre;
        const char* rfc;
        i16 tipo;
        std::function<void(MFRMGeneraPendientes&)> acotar;
        std::map<std::string, double> esperadas;
    } casos[] = {
        {"the whole request",
         "Facturar",
         5,
         {},
         {{"1/1:0", 10}, {"2/1:0", 10}, {"3/1:0", 10}, {"6/1:0", 10}}},
        {"accounts from 150",
         "Facturar",
         5,
         [](MFRMGeneraPendientes& f) { f.Cuentadesde = 150; },
         {{"2/1:0", 10}}},
        {"planned from 01/03/2024",
         "Facturar",
         5,
         [](MFRMGeneraPendientes& f) { f.FechaFacturacionDesde = "20240301"; },
         {{"3/1:0", 10}}},
        {"planned up to 01/03/2024",
         "Facturar",
         5,
         [](MFRMGeneraPendientes& f) { f.FechaFacturacionHasta = "20240301"; },
         {{"1/1:0", 10}, {"2/1:0", 10}, {"6/1:0", 10}}},
        {"sellers from 5",
         "Facturar",
         5,
         [](MFRMGeneraPendientes& f) { f.CuentaVendedorDesde = 5; },
         {{"2/1:0", 10}}},
        {"to credit", "NC", 6, {}, {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        generar(k.rfc, "PROYDE", k.acotar);
        EXPECT_EQ(filas("PC-ANA", "PROYDE", k.tipo), k.esperadas);
    }
}

// Every column of the copied rows as it is stored, and the order they are written in: two remittances
// of 0.1 and 0.2 of a line of 0.3 (the netting leaves the binary remainder of their sum, which SQLite
// keeps and the copy writes as 0, and PostgreSQL's column rounds away), a remittance of five decimals
// (kept whole by SQLite and rounded to four half to even by the copy, rounded on entry by PostgreSQL),
// a return (copied without its sign), a line netted to zero, a line invoiced whole, an older order; the
// rows of another workstation, of another kind and of another period stay as they were.
TEST_P(GeneraPendientes, CopiesEveryColumnAsStoredInOrder) {
    pedido(1, 1, 0.3);
    aplicacion(1, 1, 501, 0, 0.1);
    aplicacion(1, 1, 502, 0, 0.2, "S", "D", 100, db::DateTime::date(2024, 2, 12));
    pedido(1, 2, 10);
    aplicacion(1, 2, 503, 0, 1.25);
    aplicacion(1, 2, 504, 0, 2.5, "S", "D", 100, db::DateTime::date(2024, 2, 11));
    aplicacion(1, 2, 505, 0, 1);
    admin->execute("UPDATE APLIFACVTAREMITO SET ARF_REMITOCANTIDAD = ? WHERE ARF_REMITONUMERO = 505",
                   {Value(1.23445)});
    pedido(2, 1, 4, 200);
    aplicacion(2, 1, 506, 0, 3, "S", "D", 200);
    aplicacion(2, 1, 507, 0, 1, "E", "D", 200);
    pedido(3, 1, 5);  // remitted whole: nets to zero
    aplicacion(3, 1, 508, 0, 5);
    pedido(4, 1, 7);  // invoiced whole
    facturado(4, 1, 7);
    pedido(5, 1, 2, 100, "NV", db::DateTime::date(2024, 1, 15));
    filaPrevia("PC-BETO", "PROYDE", 5, 1);
    filaPrevia("PC-ANA", "PROYDE", 4, 2);
    filaPrevia("PC-ANA", "OTRO", 5, 3);
    filaPrevia("PC-ANA", "PROYDE", 5, 99);

    const std::string previa = "|NULL|NULL|NULL|NULL|NULL|NULL|PE|NV|NULL|NULL|";
    const std::string renglon = "|01|01|15||1|";
    const std::string remito = "|S|RG|RP|R|1|";
    const std::string sinRemito = "|NULL|NULL|NULL|NULL|0|0|0|1900-01-01|";
    const std::string fin = "|COM|1|A|1";
    const std::string f = "PC-ANA|PROYDE|5" + renglon;
    const std::string r = "PC-ANA|PROYDE|4" + renglon;
    std::vector<std::string> esperadas = {
        "PC-ANA|OTRO|5" + previa + "3|1|NULL|NULL|NULL|NULL|NULL|NULL|0|NULL|NULL|1|NULL|NULL|NULL|NULL|NULL",
        "PC-BETO|PROYDE|5" + previa +
            "1|1|NULL|NULL|NULL|NULL|NULL|NULL|0|NULL|NULL|1|NULL|NULL|NULL|NULL|NULL",
        r + "100|PE|NV|X|1|1|1|2024-02-01" + sinRemito + "0.3|0" + fin,
        r + "100|PE|NV|X|1|1|2|2024-02-01" + sinRemito + "10|0" + fin,
        r + "100|PE|NV|X|1|3|1|2024-02-01" + sinRemito + "5|0" + fin,
        r + "100|PE|NV|X|1|4|1|2024-02-01" + sinRemito + "7|0" + fin,
        r + "100|PE|NV|X|1|5|1|2024-01-15" + sinRemito + "2|0" + fin,
        r + "200|PE|NV|X|1|2|1|2024-02-01" + sinRemito + "4|0" + fin,
        f + "100|PE|NV|X|1|1|1|2024-02-01" + remito + "501|1|2024-02-10|0.1|1" + fin,
        f + "100|PE|NV|X|1|1|1|2024-02-01" + remito + "502|1|2024-02-12|0.2|2" + fin,
        f + "100|PE|NV|X|1|1|2|2024-02-01" + remito + "503|1|2024-02-10|1.25|3" + fin,
        f + "100|PE|NV|X|1|1|2|2024-02-01" + remito + "504|1|2024-02-11|2.5|4" + fin,
        f + "100|PE|NV|X|1|3|1|2024-02-01" + remito + "508|1|2024-02-10|5|8" + fin,
        f + "100|PE|NV|X|1|5|1|2024-01-15" + sinRemito + "2|0" + fin,
        f + "200|PE|NV|X|1|2|1|2024-02-01|E|RG|RP|R|1|507|1|2024-02-10|1|7" + fin,
        f + "200|PE|NV|X|1|2|1|2024-02-01" + sinRemito + "2|0" + fin,
        f + "200|PE|NV|X|1|2|1|2024-02-01" + remito + "506|1|2024-02-10|3|6" + fin,
        "PC-ANA|PROYDE|6" + renglon + "200|PE|NV|X|1|2|1|2024-02-01|E|RG|RP|R|1|507|1|2024-02-10|1|7" + fin,
    };
    if (isSqlite()) {
        esperadas.push_back(f + "100|PE|NV|X|1|1|1|2024-02-01" + sinRemito + "0|0" + fin);
        esperadas.push_back(f + "100|PE|NV|X|1|1|2|2024-02-01" + sinRemito + "5.0156|0" + fin);
        esperadas.push_back(f + "100|PE|NV|X|1|1|2|2024-02-01" + remito + "505|1|2024-02-10|1.2344|5" + fin);
    } else {
        esperadas.push_back(f + "100|PE|NV|X|1|1|2|2024-02-01" + sinRemito + "5.0155|0" + fin);
        esperadas.push_back(f + "100|PE|NV|X|1|1|2|2024-02-01" + remito + "505|1|2024-02-10|1.2345|5" + fin);
    }
    std::sort(esperadas.begin(), esperadas.end());
    const std::tuple<const char*, i16, std::vector<std::string>> casos[] = {
        {"Facturar",
         5,
         {"3/1:508", "1/2:504", "1/2:505", "1/2:503", "1/2:0", "1/1:502", "1/1:501", "1/1:0", "5/1:0",
          "2/1:507", "2/1:506", "2/1:0"}},
        {"Remitir", 4, {"4/1:0", "3/1:0", "1/2:0", "1/1:0", "5/1:0", "2/1:0"}},
        {"NC", 6, {"2/1:507"}},
    };
    for (const auto& [rfc, tipo, orden] : casos) {
        SCOPED_TRACE(rfc);
        EXPECT_TRUE(generar(rfc));
        if (isSqlite()) {
            EXPECT_EQ(ordenEscritas(tipo), orden);
        }
    }
    EXPECT_EQ(guardadas(), esperadas);
}

// The unit of a copied row: the article's container or its unit's abbreviation, as the article says,
// cut to five characters (an accented one is two bytes), or none.
TEST_P(GeneraPendientes, UnitIsCutToFiveCharacters) {
    prueba::fila(*admin, "ENVASES",
                 {{"ENV_CODIGO", Value(i16{1})}, {"ENV_DESCRIPCION", Value("Bolsón 50 kg")}});
    prueba::fila(*admin, "UNIDADES",
                 {{"UNI_CODIGO", Value(i16{1})},
                  {"UNI_DESCRIPCION", Value("Tonelada")},
                  {"UNI_ABREVIATURA", Value("Tn")}});
    pedido(1, 1, 10);
    const std::tuple<const char*, const char*> casos[] = {{"E", "Bolsó"}, {"C", "Tn"}, {"X", ""}};
    for (const auto& [contenido, unidad] : casos) {
        SCOPED_TRACE(contenido);
        admin->execute("UPDATE ARTICULOS SET ART_ENVASECONTENIDO = ?, ART_TIPOENVASE = 1, ART_UNIDAD = 1",
                       {Value(contenido)});
        EXPECT_TRUE(generar());
        EXPECT_EQ(admin->scalar("SELECT CCP_UMA FROM CCIPENDIENTES WHERE CCP_NOMBREPC = 'PC-ANA'").toText(),
                  unidad);
    }
}

// Two workstations generate at once: each replaces only its own rows.
TEST_P(GeneraPendientes, EachWorkstationReplacesItsOwnRows) {
    pedido(1, 1, 10);
    auto beto = estacion("BETO", "PC-BETO");
    data::Session& sb = **beto;
    sb.GLO_CodigoUEN = 1;
    EXPECT_TRUE(generar());
    {
        MFRMGeneraPendientes f(sb);
        preparar(f, "Facturar", "PROYDE");
        f.NombrePC = "PC-BETO";
        f.showModal();
        EXPECT_TRUE(sb.GLO_Respuesta.toBoolOr(false));
        f.unload();
    }
    pedido(2, 1, 3);
    EXPECT_TRUE(generar());
    EXPECT_EQ(filas("PC-ANA"), (std::map<std::string, double>{{"1/1:0", 10}, {"2/1:0", 3}}));
    EXPECT_EQ(filas("PC-BETO"), (std::map<std::string, double>{{"1/1:0", 10}}));
}

// A copy that fails after writing its rows: the gateway says so, the result is False and the
// workstation keeps the rows it had; the next run works (the work table went with its connection).
TEST_P(GeneraPendientes, FailedCopyKeepsThePreviousRows) {
    for (int n = 1; n <= 6; ++n) pedido(n, 1, n);
    filaPrevia("PC-ANA", "PROYDE", 5, 99);
    db::Catalogue catalogo;
    int escritas = 0;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "Alta_CCIPendientesTabla")
            p.body = [&escritas, real = p.body](db::ProcedureCall& c) {
                real(c);
                escritas = c.connection()
                               .scalar("SELECT COUNT(*) FROM CCIPENDIENTES WHERE CCP_NOMBREPC = 'PC-ANA'")
                               .toInt32();
                throw db::Error(db::ErrorKind::UniqueViolation, "fila rechazada");
            };
        catalogo.add(std::move(p));
    }
    const db::Catalogue* global = s().Catalogo;
    s().Catalogo = &catalogo;
    host_.expectMessage("Alta_CCIPendientes", ui::MsgResult::OK);
    EXPECT_FALSE(generar());
    EXPECT_EQ(escritas, 6);
    EXPECT_EQ(filas(), (std::map<std::string, double>{{"99/1:0", 1}}));
    s().Catalogo = global;
    EXPECT_TRUE(generar());
    EXPECT_EQ(filas().size(), 6u);
}

// A row the table refuses halfway through the copy (another workstation holds the same order line under
// a unique index made for the test): the gateway names the writer, the result is False, and both
// workstations keep the rows they had, unmarked.
TEST_P(GeneraPendientes, RowRefusedHalfwayKeepsEveryRow) {
    for (int n = 1; n <= 6; ++n) pedido(n, 1, n);
    filaPrevia("PC-ANA", "PROYDE", 5, 99);
    filaPrevia("PC-BETO", "PROYDE", 5, 4);
    admin->execute(
        "CREATE UNIQUE INDEX CCIPENDIENTES_PRUEBA ON CCIPENDIENTES (CCP_PEDNUMERO, CCP_CBTENUMERO)");
    host_.expectMessage("Alta_CCIPendientes", ui::MsgResult::OK);
    EXPECT_FALSE(generar());
    EXPECT_EQ(filas(), (std::map<std::string, double>{{"99/1:0", 1}}));
    EXPECT_EQ(filas("PC-BETO"), (std::map<std::string, double>{{"4/1:0", 1}}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CCIPENDIENTES WHERE TRA_OPERACION = 'B'"), 0);
}

// A mark that is no number (SQLite keeps the text it was given): the generation stops at it as the
// row-by-row fill does, with the conversion's words under "Atención" and no other box; False, and the
// workstation keeps the rows it had.
TEST_P(GeneraPendientes, MarkThatIsNoNumberStopsTheGeneration) {
    if (!isSqlite()) GTEST_SKIP() << "PostgreSQL keeps only numbers in the mark";
    pedido(1, 1, 10);
    pedido(2, 1, 3);
    filaPrevia("PC-ANA", "PROYDE", 5, 99);
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_NOENTREGARMAS = 'x' WHERE RPE_NUMEROCOMPROBANTE = 2");
    host_.expectMessage("\"x\"", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(generar());
    EXPECT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(filas(), (std::map<std::string, double>{{"99/1:0", 1}}));
}

// A failure while the quantities are netted: the error's number and text under "Atención", False; the
// work table goes and the next run on the connection makes it again.
TEST_P(GeneraPendientes, FailureWhileNettingDropsTheWorkTable) {
    pedido(1, 1, 10);
    host_.expectMessage("red caída", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(generar("Facturar", "PROYDE", [](MFRMGeneraPendientes& f) {
        f.AlAnunciarFase = [](const std::string& fase) {
            if (fase.rfind("FASE 4", 0) == 0) throw std::runtime_error("red caída");
        };
    }));
    EXPECT_EQ(host_.lastMessage()->icon, ui::MsgIcon::Critical);
    EXPECT_FALSE(s().GLO_ConexionADO->tableExists(db::tempTableName(tabla_)));
    EXPECT_TRUE(generar());
    EXPECT_EQ(filas(), (std::map<std::string, double>{{"1/1:0", 10}}));
}

// The work table's name: "#PEND_" with the workstation and the period, or the period alone for
// "EntrNV"; a workstation name with a quote works and reaches the SQL only reduced.
TEST_P(GeneraPendientes, WorkTableNameInThePhases) {
    pedido(1, 1, 10);
    s().GLO_NombrePC = "PC-O'NEIL";
    const std::tuple<const char*, const char*> casos[] = {{"PROYDE", "#PEND_PC-O'NEIL_PROYDE"},
                                                          {"EntrNV", "#PEND_EntrNV"}};
    for (const auto& [periodo, tabla] : casos) {
        SCOPED_TRACE(periodo);
        EXPECT_TRUE(generar("Facturar", periodo, [this](MFRMGeneraPendientes& f) { escuchar(f); }));
        const std::string t = tabla;
        EXPECT_EQ(fases_,
                  (std::vector<std::string>{
                      "FASE 0:  Ejecutando consulta a la base de datos...",
                      "FASE 1:  Creando tabla temporal de proceso " + t + "...",
                      "FASE 2:  Cargando registros en la tabla " + t + "...",
                      "FASE 3:  Limpieza de registros ya entregados/facturados (para pendiente de remitir y "
                      "facturar)",
                      "FASE 4:  Procesando la tabla " + t + "...",
                      "FASE 5:  Borrando de la tabla " + t + " los registros con cantidad cero",
                      "FASE 6:  Volcado a la tabla permanente desde " + t}));
        EXPECT_EQ(filas("PC-O'NEIL", periodo), (std::map<std::string, double>{{"1/1:0", 10}}));
    }
}

// The one-shot window: shown twice without unloading it generates once; the request is echoed
// normalised and the open dates hide their fields; a closed date range is shown.
TEST_P(GeneraPendientes, ShownTwiceGeneratesOnceAndEchoesTheRequest) {
    pedido(1, 1, 10);
    db::Catalogue catalogo;
    std::vector<std::string> argumentos;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "List_Pendientes")
            p.body = [&argumentos, real = p.body](db::ProcedureCall& c) {
                argumentos = {c.arg(0).toText(), c.arg(1).toText(), c.arg(2).toText(), c.arg(18).toText()};
                real(c);
            };
        catalogo.add(std::move(p));
    }
    const db::Catalogue* global = s().Catalogo;
    s().Catalogo = &catalogo;
    MFRMGeneraPendientes f(s());
    preparar(f, "nc", "PROYDE");
    f.compraventa = "compra";
    int generaciones = 0;
    f.AlAnunciarFase = [&](const std::string& fase) {
        if (fase.rfind("FASE 0", 0) == 0) ++generaciones;
    };
    f.showModal();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.FTXTPendientede.text(), "NOTA DE CREDITO");
    EXPECT_EQ(f.FTXTPara.text(), "COMPRA");
    EXPECT_EQ(f.FTXTComercializacion.text(), "TODAS");
    EXPECT_FALSE(f.FPDTFechadesde.visible());
    EXPECT_FALSE(f.MLBLFechaPrevista.visible());
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    f.showModal();
    EXPECT_EQ(generaciones, 1);
    const db::Params& dados = f.ArgumentosListado();
    ASSERT_EQ(dados.size(), 20u);
    EXPECT_EQ((std::vector<std::string>{dados[0].toText(), dados[1].toText(), dados[2].toText(),
                                        dados[18].toText()}),
              (std::vector<std::string>{"C", "NP", "T", "B"}));
    // SQLite fills the work table from the listing's statement itself; elsewhere the gateway calls it.
    if (isSqlite()) {
        EXPECT_TRUE(argumentos.empty());
    } else {
        EXPECT_EQ(argumentos, (std::vector<std::string>{"C", "NP", "T", "B"}));
    }
    f.unload();
    s().Catalogo = global;

    MFRMGeneraPendientes g(s());
    preparar(g, "Facturar", "PROYDE");
    g.FechaFacturacionDesde = "20240115";
    g.showModal();
    EXPECT_TRUE(g.FPDTFechadesde.visible());
    EXPECT_EQ(g.FPDTFechadesde.text(), "15/01/2024");
    EXPECT_EQ(g.FTXTPara.text(), "VENTA");
    g.unload();
}

}  // namespace
