// The purchase adjustment note's save from its record, with no form, held to the values its rules
// fix: the instalments on the note's side as its record holds it (a negative one on the other, its
// amounts positive), an automatic exchange-difference note's settled first instalment, the three
// tax items with the VAT only on "I18", the perception register's regime by kind and side ("C" for a
// credit side, "E" for a debit one), by jurisdiction only the rows with an amount, none for a branch
// without entries, and the register's period by the record's VAT sub-journal.
#include "business/ValidacionesComprobante.h"
#include "documents/posting/CuentaComprobante.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

#include <functional>
#include <sstream>

namespace {

using namespace retenciones;
namespace pa = vouchers::purchase_adjustment;

const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);

class PosteoAjusteCompra : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        for (int codigo : {1900, 2000, 3000})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", Value(codigo)},
                          {"CPT_CODIGOOFICIAL", Value(std::to_string(codigo))},
                          {"CPT_DESCRIPCION", Value("Ciudad " + std::to_string(codigo))}});
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_CodigoUEN = 1;
        // What another voucher left in the session: the save reads its record's.
        s().GLO_AfectacionComprobante = "X";
        s().GLO_SubdiarioIva = "V";
    }
    // A supplier's debit note "NDEB" A 3-77 of 1000 + 21 % VAT from account 1-100, one instalment, no
    // accounting document (the entry's lines are the entry tests').
    pa::AjusteCompraAGrabar registro() {
        pa::AjusteCompraAGrabar a;
        a.modo = "A";
        a.clave = {"CA", "NDEB", "A", 3, 77, 1, 100, kFecha};
        a.denominacion = "Nota de Débito";
        a.nombre = "Cuenta 100";
        a.puntoVenta = "3";
        a.cuenta = documents::LeerCuentaComprobante(
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100"),
            db::RecordSet());
        a.subtotal = "1000";
        a.iva = "210";
        a.acrecIva = a.percIva = a.percIibb = "0";
        a.total = "1210";
        a.cotizacion = "1";
        a.afectacion = "D";
        a.subdiarioIva = "C";
        a.cai = "12345678901234";
        a.vencimientoCai = "30/06/2024";
        a.plan.Cargado = true;
        a.plan.Descripcion = "Ajuste compra";
        a.plan.Cuotas = {cuota("05/04/2024", 1210)};
        return a;
    }
    static documents::CuotaVencimiento cuota(const char* vence, double importe) {
        return {vence, db::Currency::fromDouble(importe), db::Currency::fromDouble(importe)};
    }
    std::vector<std::string> textos(const char* sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) v.push_back(r[0].toText());
        return v;
    }
    std::vector<double> numeros(const char* sql) {
        std::vector<double> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) v.push_back(r[0].toDoubleOr(-1));
        return v;
    }
    void vaciar() {
        for (const char* t :
             {"FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    }
};

ORV_ON_BOTH_ENGINES(PosteoAjusteCompra);

// Each case's instalment sides and amounts, register regimes, postal codes and periods, and the three
// tax items: "I18" with the VAT (and the increased VAT) in the note's currency, "B4396" and "G2784" 0.
TEST_P(PosteoAjusteCompra, TheSidesAndCodesByKind) {
    struct Caso {
        const char* nombre;
        std::function<void(pa::AjusteCompraAGrabar&)> preparar;
        std::vector<std::string> lados;
        std::vector<double> cuotas;
        std::vector<std::string> regimenes;
        std::vector<double> postales;
        const char* periodo;
        double entrada;
        // Each register row: its amount, its rate on the subtotal, its due date, its minimum and its
        // concept.
        std::vector<std::string> registro = {};
        // The VAT's tax item in the note's currency.
        double itemIva = 210;
        // The instalments in the note's currency, when not the pesos'.
        std::vector<double> cuotasMoneda = {};
        // What the last register row's address holds: a jurisdiction's row, its postal code's.
        const char* domicilio = nullptr;
    };
    const auto percepcionIva = [](pa::AjusteCompraAGrabar& a) {
        a.percIva = "30";
        a.total = "1240";
        a.plan.Cuotas = {cuota("05/04/2024", 1240)};
    };
    const std::vector<Caso> casos = {
        {"a debit note's VAT perception",
         percepcionIva,
         {"D"},
         {1240},
         {"E3337"},
         {0},
         "202403",
         501,
         {"30 3 05/03/2024 100 0"}},
        {"a credit note's VAT perception",
         [&](pa::AjusteCompraAGrabar& a) {
             percepcionIva(a);
             a.afectacion = "H";
         },
         {"H"},
         {1240},
         {"C3337"},
         {0},
         "202403",
         501,
         {"30 3 05/03/2024 100 0"}},
        {"one gross-income amount",
         [](pa::AjusteCompraAGrabar& a) {
             a.percIibb = "15";
             a.total = "1225";
             a.plan.Cuotas = {cuota("05/04/2024", 1225)};
         },
         {"D"},
         {1225},
         {"E3895"},
         {0},
         "202403",
         501,
         {"15 1.5 05/04/2024 0 0"}},
        {"three jurisdictions, one without an amount",
         [](pa::AjusteCompraAGrabar& a) {
             a.porJurisdiccion = true;
             a.percepciones = {{"IB_PERCEPCION_01900", "10.00"},
                               {"IB_PERCEPCION_02000", "0"},
                               {"IB_PERCEPCION_03000", "5.00"}};
             a.percIibb = "15";
             a.total = "1225";
             a.plan.Cuotas = {cuota("05/04/2024", 1225)};
         },
         {"D"},
         {1225},
         {"E3895", "E3895"},
         {1900, 3000},
         "202403",
         501,
         {"10 1 05/04/2024 0 0", "5 0.5 05/04/2024 0 0"}},
        {"a negative instalment",
         [](pa::AjusteCompraAGrabar& a) {
             a.plan.Cuotas = {cuota("05/04/2024", 1300), cuota("05/05/2024", -90)};
         },
         {"D", "H"},
         {1300, 90},
         {},
         {},
         "",
         501},
        {"a credit note's negative instalment",
         [](pa::AjusteCompraAGrabar& a) {
             a.afectacion = "H";
             a.plan.Cuotas = {cuota("05/04/2024", 1300), cuota("05/05/2024", -90)};
         },
         {"H", "D"},
         {1300, 90},
         {},
         {},
         "",
         501},
        // A note of a perception alone (nothing bought): its rate on a subtotal of 0 is 0.
        {"a perception alone",
         [](pa::AjusteCompraAGrabar& a) {
             a.subtotal = a.iva = "0";
             a.percIibb = a.total = "15";
             a.plan.Cuotas = {cuota("05/04/2024", 15)};
         },
         {"D"},
         {15},
         {"E3895"},
         {0},
         "202403",
         501,
         {"15 0 05/04/2024 0 0"},
         0},
        // A rate of 0 counts as 1, as the instalments' rule takes it.
        {"an instalment of cents",
         [](pa::AjusteCompraAGrabar& a) {
             a.plan.Cuotas = {cuota("05/04/2024", 1209.50), cuota("05/05/2024", 0.50)};
         },
         {"D", "D"},
         {1209.5, 0.5},
         {},
         {},
         "",
         501},
        {"perceptions of cents",
         [](pa::AjusteCompraAGrabar& a) {
             a.percIva = a.percIibb = "0.57";
             a.porJurisdiccion = true;
             a.percepciones = {{"IB_PERCEPCION_03000", "0.57"}, {"IB_PERCEPCION_02000", "0"}};
             a.total = "1211.14";
             a.plan.Cuotas = {cuota("05/04/2024", 1211.14)};
         },
         {"D"},
         {1211.14},
         {"E3337", "E3895"},
         {0},
         "202403",
         501,
         {"0.57 0.06 05/03/2024 100 0", "0.57 0.06 05/04/2024 0 0"},
         210,
         {},
         "(3000) Ciudad 3000"},
        // A last closed period that is not a month matters only to a note that places a perception.
        {"a period that is no month, no perception",
         [&](pa::AjusteCompraAGrabar&) {
             admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '2023AB'");
             s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
         },
         {"D"},
         {1210},
         {},
         {},
         "",
         501},
        {"a rate of 0",
         [](pa::AjusteCompraAGrabar& a) { a.cotizacion = "0"; },
         {"D"},
         {1210},
         {},
         {},
         "",
         501},
        // The VAT item is the VAT and the increased VAT at the rate, to the cent.
        {"a note in dollars at 1.30 with increased VAT",
         [](pa::AjusteCompraAGrabar& a) {
             a.moneda = 2;
             a.cotizacion = "1.30";
             a.acrecIva = "52";
             a.total = "1262";
             a.plan.Cuotas = {
                 {"05/04/2024", db::Currency::fromDouble(970.77), db::Currency::fromDouble(1262)}};
         },
         {"D"},
         {1262},
         {},
         {},
         "",
         501,
         {},
         201.54,
         {970.77}},
        {"a branch without entries",
         [&](pa::AjusteCompraAGrabar& a) {
             admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
             percepcionIva(a);
         },
         {"D"},
         {1240},
         {},
         {},
         "",
         0},
        {"a closed purchases VAT period",
         [&](pa::AjusteCompraAGrabar& a) {
             admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202403'");
             s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
             percepcionIva(a);
         },
         {"D"},
         {1240},
         {"E3337"},
         {0},
         "202404",
         501,
         {"30 3 01/04/2024 100 0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pa::AjusteCompraAGrabar a = registro();
        a.minimoPercepcionIva = 100;
        a.tasaPercepcionIibb = 1.5;
        c.preparar(a);
        pa::NumerosAjusteCompra n;
        ASSERT_TRUE(pa::GrabarAjusteCompra(s(), a, n));
        EXPECT_EQ(textos("SELECT DEU_AFECTACION FROM IECTASCTES ORDER BY DEU_CUOTA"), c.lados);
        EXPECT_EQ(numeros("SELECT DEU_IMPORTELOCAL FROM IECTASCTES ORDER BY DEU_CUOTA"), c.cuotas);
        EXPECT_EQ(numeros("SELECT DEU_IMPORTEMONEDA FROM IECTASCTES ORDER BY DEU_CUOTA"),
                  c.cuotasMoneda.empty() ? c.cuotas : c.cuotasMoneda);
        // The header's purchase condition (a note always goes to the current account) and no internal
        // taxes; an ordinary note's instalments carry no exchange-difference mark.
        EXPECT_EQ(textos("SELECT FCO_CONDICIONCOMPRA FROM FACTURACOMPRACABEZA"),
                  std::vector<std::string>{"CC"});
        EXPECT_EQ(numeros("SELECT FCO_IMPUESTOIMPORTE01 FROM FACTURACOMPRACABEZA"), std::vector<double>{0});
        for (double marca : numeros("SELECT DEU_DIFCAMBIO FROM IECTASCTES")) EXPECT_EQ(marca, 0);
        if (c.domicilio) {
            const std::string d = admin
                                      ->scalar(
                                          "SELECT PRR_DOMICILIOCERTIFICADO FROM IETIPOSENTRETEN ORDER BY "
                                          "PRR_IDCERTIFICADO DESC")
                                      .toText();
            EXPECT_NE(d.find(c.domicilio), std::string::npos) << d;
        }
        EXPECT_EQ(textos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO"),
                  c.regimenes);
        if (!c.postales.empty() && c.postales.front() != 0) {
            EXPECT_EQ(numeros("SELECT PRR_CODIGOPOSTAL FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO"),
                      c.postales);
        }
        for (const std::string& p : textos("SELECT PRR_ANIOMES FROM IETIPOSENTRETEN"))
            EXPECT_EQ(p, c.periodo);
        if (!c.registro.empty()) {
            std::vector<std::string> filas;
            for (db::RecordSet r = admin->query("SELECT * FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO");
                 !r.eof(); r.moveNext()) {
                std::ostringstream o;
                o << r["PRR_TOTALRETENCION"].toDoubleOr(-1) << ' ' << r["PRR_TASA"].toDoubleOr(-1) << ' '
                  << r["PRR_FECHAVENCIMIENTO"].toDate().dateOnly().ddmmyyyy() << ' '
                  << r["PRR_MINIMONOIMPONIBLE"].toDoubleOr(-1) << ' ' << r["PRR_CONCEPTO"].toInt32Or(-1);
                filas.push_back(o.str());
            }
            EXPECT_EQ(filas, c.registro);
        }
        EXPECT_EQ(textos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  (std::vector<std::string>{"B4396", "G2784", "I18"}));
        EXPECT_EQ(numeros("SELECT DIM_IMPORTE FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  (std::vector<double>{0, 0, c.itemIva}));
        // No item carries a tax total or a rate of its own.
        EXPECT_EQ(numeros("SELECT DIM_TOTALIMPUESTO FROM IECTASCTESIM"), (std::vector<double>{0, 0, 0}));
        EXPECT_EQ(numeros("SELECT DIM_TASA FROM IECTASCTESIM"), (std::vector<double>{0, 0, 0}));
        // The audit row names the note and its supplier.
        EXPECT_EQ(textos("SELECT AUD_INFORMACION FROM AUDITORIA"),
                  std::vector<std::string>{"NDEB A 0003-00000077 (01-000100) Cuenta 100"});
        // The header keeps the gross-income rate the note was given.
        EXPECT_EQ(numeros("SELECT FCO_TASAIIBB FROM FACTURACOMPRACABEZA"), std::vector<double>{1.5});
        EXPECT_DOUBLE_EQ(admin->scalar("SELECT FCO_ASIENTO FROM FACTURACOMPRACABEZA").toDoubleOr(-1),
                         c.entrada);
        vaciar();
    }
}

// A company database without one of the writers' procedures: the save stops with that writer's step
// named in its box, and nothing stays written.
TEST_P(PosteoAjusteCompra, ADatabaseWithoutAWritersProcedure) {
    pa::AjusteCompraAGrabar a = registro();
    a.percIva = "30";
    a.total = "1240";
    a.plan.Cuotas = {cuota("05/04/2024", 1240)};
    for (const auto& [procedimiento, paso] :
         {std::pair{"ALTA_IECTASCTES", "GrabarAltaCtaCte"},
          std::pair{"ALTA_IECTASCTESIM", "GrabarAltaCtaCteIm"},
          std::pair{"ALTA_RETENCIONESMENSUALES", "GrabarRetencionesMensuales"}}) {
        SCOPED_TRACE(procedimiento);
        const prueba::CatalogoSin sin(procedimiento);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = sin.get();
        host_.expectMessage(std::string("Ha Ocurrido un Error al Intentar Grabar en:  ") + paso,
                            ui::MsgResult::OK);
        pa::NumerosAjusteCompra n;
        EXPECT_FALSE(pa::GrabarAjusteCompra(s(), a, n));
        s().Catalogo = propio;
        EXPECT_EQ(s().ProcesoGrabacion, paso);
        for (const char* t : {"FACTURACOMPRACABEZA", "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN"})
            EXPECT_EQ(numeros((std::string("SELECT COUNT(*) FROM ") + t).c_str()), std::vector<double>{0})
                << t;
    }
}

// What the save refuses before anything is written, with the rule's message: a plan whose instalments
// do not add up to the note; a VAT perception, even of cents, in a book whose last closed period is not
// a month.
TEST_P(PosteoAjusteCompra, ARecordRefusedBeforeAnyWrite) {
    struct Caso {
        const char* nombre;
        std::function<void(pa::AjusteCompraAGrabar&)> preparar;
        std::function<std::string()> mensaje;
    };
    const Caso casos[] = {
        {"a plan that does not add up",
         [](pa::AjusteCompraAGrabar& a) { a.plan.Cuotas = {cuota("05/04/2024", 1200)}; },
         [] {
             return std::string(
                 "No coincide Total Facturado con Total Vencimientos\rTotal Facturado: "
                 "1210.00\rTotal Vencimientos: 1200.00");
         }},
        {"a VAT perception of cents in a period that is no month",
         [&](pa::AjusteCompraAGrabar& a) {
             admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '2023AB'");
             s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
             a.percIva = "0.57";
             a.total = "1210.57";
             a.plan.Cuotas = {cuota("05/04/2024", 1210.57)};
         },
         [&] { return business::FaltaPeriodoIva(business::PeriodosIvaSesion(s()), "C"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pa::AjusteCompraAGrabar a = registro();
        c.preparar(a);
        host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje(), ui::MsgResult::OK, "Atención");
        pa::NumerosAjusteCompra n;
        EXPECT_FALSE(pa::GrabarAjusteCompra(s(), a, n));
        for (const char* t : {"FACTURACOMPRACABEZA", "IECTASCTES", "IETIPOSENTRETEN", "AUDITORIA"})
            EXPECT_EQ(numeros((std::string("SELECT COUNT(*) FROM ") + t).c_str()), std::vector<double>{0})
                << t;
        EXPECT_EQ(numeros("SELECT MIN(SUN_VALOR) FROM IESUCURSALESNUM"), std::vector<double>{500});
        vaciar();
    }
}

// An automatic exchange-difference note: its first instalment is born settled (the difference paid,
// the mark 1), its second open (0 and 0), a third carries neither.
TEST_P(PosteoAjusteCompra, AnAutomaticNotesInstalments) {
    pa::AjusteCompraAGrabar a = registro();
    a.clave.Codigo = "NDDC";
    a.automatica = true;
    a.multipleAplicacion = true;  // no difference to apply: the instalments are the matter here
    a.plan.Cuotas = {cuota("05/04/2024", 100), cuota("05/05/2024", 1000), cuota("05/06/2024", 110)};
    pa::NumerosAjusteCompra n;
    ASSERT_TRUE(pa::GrabarAjusteCompra(s(), a, n));
    db::RecordSet r = admin->query("SELECT * FROM IECTASCTES ORDER BY DEU_CUOTA");
    for (auto [cuota, marca, cancelado] :
         {std::tuple{1, 1, 100.0}, std::tuple{2, 0, 0.0}, std::tuple{3, -1, -1.0}}) {
        SCOPED_TRACE(cuota);
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["DEU_DIFCAMBIO"].toInt32Or(-1), marca);
        EXPECT_DOUBLE_EQ(r["DEU_IMPORTEDIFCAMBIO"].toDoubleOr(-1), cancelado);
        r.moveNext();
    }
}

}  // namespace

namespace {

// An automatic note without multiple application marks the one difference its record carries as
// settled by the note, whatever the session was left holding.
TEST_P(PosteoAjusteCompra, AnAutomaticNoteMarksTheDifferenceItsRecordCarries) {
    const db::DateTime factura = db::DateTime::date(2024, 2, 10);
    prueba::fila(*admin, "IECTASCTESDC",
                 {{"DDC_TIPOENTIDAD", Value(i16(1))},
                  {"DDC_CODIGOUEN", Value(i16(1))},
                  {"DDC_CODIGOMAE", Value(100)},
                  {"DDC_CODIGOCTACTE", Value(1)},
                  {"DDC_TIPOCONCTACTE", Value("CA")},
                  {"DDC_CONCEPTOCTACTE", Value("FACT")},
                  {"DDC_LETRACBANTE", Value("A")},
                  {"DDC_PUNTOVENTACBANTE", Value(i16(2))},
                  {"DDC_NUMEROCBANTE", Value(10)},
                  {"DDC_FECHACBANTE", Value(factura)},
                  {"DDC_CUOTA", Value(i16(1))},
                  {"DDC_NUMERODC", Value(i16(1))},
                  {"DDC_SUCURSAL", Value(i16(1))},
                  {"DDC_CARATULA", Value(50)},
                  {"DDC_AFECTACION", Value("H")},
                  {"DDC_IMPORTEFINAL", Value(db::Currency::fromDouble(1210))}});
    data::DiferenciaCambioSeleccionada d;
    d.TipoEntidad = 1;
    d.CodigoCtaCte = 1;
    d.TipoComprobante = "CA";
    d.CodigoComprobante = "FACT";
    d.LetraComprobante = "A";
    d.PuntoVenta = 2;
    d.Numero = 10;
    d.Fecha = factura;
    d.SucursalCaratula = 1;
    d.NumeroCaratula = 50;
    pa::AjusteCompraAGrabar a = registro();
    a.clave.Codigo = "NDDC";
    a.automatica = true;
    a.diferencias = {d};
    s().GLO_DifCambioSeleccionadas = {data::DiferenciaCambioSeleccionada{}};
    pa::NumerosAjusteCompra n;
    ASSERT_TRUE(pa::GrabarAjusteCompra(s(), a, n));
    EXPECT_EQ(textos("SELECT DDC_APL_CONCEPTOCTACTE FROM IECTASCTESDC"), std::vector<std::string>{"NDDC"});
    EXPECT_EQ(numeros("SELECT DDC_APL_NUMEROCBANTE FROM IECTASCTESDC"), std::vector<double>{77});
    // Its deletion (the supplier's VAT perception minimum on the record, as the form gives it) leaves
    // the difference open again.
    a.modo = "B";
    a.minimoPercepcionIva = 100;
    ASSERT_TRUE(pa::GrabarAjusteCompra(s(), a, n));
    EXPECT_EQ(textos("SELECT FCO_CODIGOCOMPROBANTE FROM FACTURACOMPRACABEZA"), std::vector<std::string>{});
    EXPECT_EQ(textos("SELECT COALESCE(DDC_APL_CONCEPTOCTACTE, '') FROM IECTASCTESDC"),
              std::vector<std::string>{""});
}

}  // namespace
