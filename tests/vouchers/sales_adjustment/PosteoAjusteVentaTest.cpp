// The sales adjustment note's save from its record, with no form, held to the values its rules fix:
// the number by the kind of book, the empty authorisation of a book that is not electronic, the entry
// of a branch that keeps none, each perception's code by its kind and the note's side, the header's
// gross-income rate by the rows, and an automatic exchange-difference note's instalments and the
// differences its record carries.
#include "documents/posting/CuentaComprobante.h"
#include "documents/wsfe/CAEPendiente.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

#include <functional>

namespace {

using namespace retenciones;
namespace sa = vouchers::sales_adjustment;

const db::DateTime kFecha = db::DateTime::date(2024, 3, 5);
const db::DateTime kFechaFactura = db::DateTime::date(2024, 2, 10);

class PosteoAjusteVenta : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value("TA")},
                      {"TCO_SUCURSAL", Value(i16(1))},
                      {"TCO_LETRA", Value("A")},
                      {"TCO_NUMEROINICIO", Value(41)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
        prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(1))}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        // The account's address and tax data, each field its own value, and its postal code.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'SAN MARTIN', MAE_NUMERO = 1234, MAE_BLOQUE = 'B7', "
            "MAE_PISO = '3', MAE_DEPTO = 'C', MAE_CODIGOPOSTAL = 2000, MAE_PROVINCIA = 21, "
            "MAE_CODIGOIDENTIFICACION = 80, MAE_DNICUIT = '30712345679', MAE_SITUACIONIVA = 6, "
            "MAE_REGPRODUCTORES = 55, MAE_CONCEPTOGCIAS = 9, MAE_RAZONSOCIAL = 'CUENTA CIEN SA' "
            "WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(i16(2000))},
                      {"CPT_CODIGOOFICIAL", Value("S2000")},
                      {"CPT_DESCRIPCION", Value("ROSARIO")}});
    }
    // A credit note "NCRE" of 1000 + 21 % VAT to account 1-100 of grouping 1, number 7 typed on a
    // pre-numbered book, one instalment, no accounting document (the entry's values are the entry tests').
    sa::AjusteVentaAGrabar registro() {
        sa::AjusteVentaAGrabar a;
        a.modo = "A";
        a.clave = {"TA", "NCRE", "A", 1, 7, 1, 100, kFecha};
        a.denominacion = "Nota de Crédito";
        a.nombre = "Cuenta 100";
        a.puntoVenta = "1";
        a.cuenta = documents::LeerCuentaComprobante(
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100"),
            admin->query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = 2000"));
        a.subtotal = "1000";
        a.iva = "210";
        a.acrecIva = a.percIva = a.percIibb = "0";
        a.total = "1210";
        a.cotizacion = "1";
        a.agrupacion = 1;
        a.afectacion = "H";
        a.prenumerado = true;
        a.plan.Cargado = true;
        a.plan.Descripcion = "Ajuste";
        a.plan.Cuotas = {cuota("05/04/2024", 1210)};
        return a;
    }
    static documents::CuotaVencimiento cuota(const char* vence, double importe) {
        return {vence, db::Currency::fromDouble(importe), db::Currency::fromDouble(importe)};
    }
    // Gross-income rows: logical key, amount, rate; the header's total their sum.
    static void percepciones(sa::AjusteVentaAGrabar& a,
                             std::vector<std::tuple<const char*, const char*, const char*>> filas) {
        double total = 0;
        for (auto [clave, importe, tasa] : filas) {
            a.percepciones.push_back({clave, importe, tasa, "1000", "0"});
            total += vouchers::NumeroTexto(importe);
        }
        a.percIibb = std::to_string(total);
    }
    bool grabar(const sa::AjusteVentaAGrabar& a, sa::NumerosAjusteVenta& n) {
        return sa::GrabarAjusteVenta(s(), a, n);
    }
    std::vector<std::string> codigos(const char* sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) v.push_back(r[0].toText());
        return v;
    }
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }
    void vaciar() {
        for (const char* t :
             {"FACTURAVENTACABEZA", "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
    }
    // The difference of invoice TA FV A 3-`numero` on account 1-100, as the pending grid selects it,
    // stored pending.
    data::DiferenciaCambioSeleccionada diferencia(std::int32_t numero) {
        prueba::fila(*admin, "IECTASCTESDC",
                     {{"DDC_TIPOENTIDAD", Value(i16(1))},
                      {"DDC_CODIGOUEN", Value(i16(1))},
                      {"DDC_CODIGOMAE", Value(100)},
                      {"DDC_CODIGOCTACTE", Value(1)},
                      {"DDC_TIPOCONCTACTE", Value("TA")},
                      {"DDC_CONCEPTOCTACTE", Value("FV")},
                      {"DDC_LETRACBANTE", Value("A")},
                      {"DDC_PUNTOVENTACBANTE", Value(i16(3))},
                      {"DDC_NUMEROCBANTE", Value(numero)},
                      {"DDC_FECHACBANTE", Value(kFechaFactura)},
                      {"DDC_CUOTA", Value(i16(1))},
                      {"DDC_NUMERODC", Value(i16(1))},
                      {"DDC_SUCURSAL", Value(i16(1))},
                      {"DDC_CARATULA", Value(50)},
                      {"DDC_AFECTACION", Value("D")},
                      {"DDC_IMPORTEFINAL", Value(db::Currency::fromDouble(100))}});
        data::DiferenciaCambioSeleccionada d;
        d.TipoEntidad = 1;
        d.CodigoCtaCte = 1;
        d.TipoComprobante = "TA";
        d.CodigoComprobante = "FV";
        d.LetraComprobante = "A";
        d.PuntoVenta = 3;
        d.Numero = numero;
        d.Fecha = kFechaFactura;
        d.Cuota = 1;
        d.NumeroDC = 1;
        d.SucursalCaratula = 1;
        d.NumeroCaratula = 50;
        d.ImporteAplicar = 100;
        return d;
    }
};

ORV_ON_BOTH_ENGINES(PosteoAjusteVenta);

// The header by the book and the branch, and the codes each perception takes by its kind and the
// note's side: the book's next number on a pre-numbered book, AFIP's on an electronic one (with its
// CAE), no CAE and the empty due date otherwise; a branch without entries stores entry 0 and no
// register row; the VAT perception "I3337" in the detail and "D3337" (a credit side) or "I3337" in
// the register; a single gross-income row "B3895" / "D3895" whatever its jurisdiction, with its rate
// in the header; of several, only those with an amount, the header's rate 0.
TEST_P(PosteoAjusteVenta, TheHeaderAndTheTaxCodesByKind) {
    struct Caso {
        const char* nombre;
        std::function<void(sa::AjusteVentaAGrabar&)> preparar;
        std::int32_t numero, asiento;
        const char* cae;
        double tasaIibb;
        std::vector<std::string> detalle, registro;
    };
    const auto percepcionIva = [](sa::AjusteVentaAGrabar& a) {
        a.percIva = "30";
        a.tasaPercepcionIva = 3;
        a.minimoPercepcionIva = 100;
    };
    const std::vector<Caso> casos = {
        {"pre-numbered, VAT perception on a credit side",
         percepcionIva,
         42,
         501,
         "",
         0,
         {"I3337"},
         {"D3337"}},
        {"a debit note's VAT perception",
         [&](sa::AjusteVentaAGrabar& a) {
             percepcionIva(a);
             a.afectacion = "D";
         },
         42,
         501,
         "",
         0,
         {"I3337"},
         {"I3337"}},
        {"electronic",
         [](sa::AjusteVentaAGrabar& a) {
             a.electronico = true;
             a.cae = "74123456789012";
             a.vencimientoCae = db::DateTime::date(2024, 3, 15);
         },
         7,
         501,
         "74123456789012",
         0,
         {},
         {}},
        {"a branch without entries",
         [&](sa::AjusteVentaAGrabar& a) {
             admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
             percepcionIva(a);
         },
         42,
         0,
         "",
         0,
         {"I3337"},
         {}},
        {"one gross-income row of another jurisdiction",
         [](sa::AjusteVentaAGrabar& a) {
             percepciones(a, {{"IB_PERCEPCION_005_0000_X5000", "25", "2.5"}});
         },
         42,
         501,
         "",
         2.5,
         {"B3895"},
         {"D3895"}},
        {"three rows, one without an amount",
         [](sa::AjusteVentaAGrabar& a) {
             percepciones(a, {{"IB_PERCEPCION_002_0000_B1900", "30", "3"},
                              {"IB_PERCEPCION_013_0000_C1000", "0", "2.5"},
                              {"IB_PERCEPCION_013_0000_C1000", "25", "2.5"}});
         },
         42,
         501,
         "",
         0,
         {"B3895", "B939"},
         {"D3895", "D939"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sa::AjusteVentaAGrabar a = registro();
        c.preparar(a);
        sa::NumerosAjusteVenta n;
        ASSERT_TRUE(grabar(a, n));
        EXPECT_EQ(n.numero, c.numero);
        db::RecordSet h = admin->query("SELECT * FROM FACTURAVENTACABEZA");
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h["FVE_NUMEROCOMPROBANTE"].toInt32(), c.numero);
        EXPECT_EQ(h["FVE_ASIENTO"].toInt32Or(0), c.asiento);
        EXPECT_EQ(h["FVE_SUCURSAL"].toInt32Or(0), c.asiento != 0 ? 1 : 0);
        EXPECT_EQ(h["FVE_CAI"].isNull() ? std::string() : os::Trim(h["FVE_CAI"].toText()), c.cae);
        if (!*c.cae) {
            EXPECT_EQ(h["FVE_VENCIMIENTOCAI"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
        }
        EXPECT_EQ(os::Trim(h["FVE_CONDICIONVENTA"].toText()), "CC");
        EXPECT_DOUBLE_EQ(h["FVE_TASAIIBB"].toDouble(), c.tasaIibb);
        // Each amount in its own column; the grouping its own.
        EXPECT_DOUBLE_EQ(h["FVE_IMPORTEIVA"].toDouble(), 210);
        EXPECT_DOUBLE_EQ(h["FVE_IMPORTEACRIVA"].toDouble(), 0);
        EXPECT_DOUBLE_EQ(h["FVE_IMPORTEPERIVA"].toDouble(), vouchers::NumeroTexto(a.percIva));
        EXPECT_DOUBLE_EQ(h["FVE_IMPORTEPERIIBB"].toDouble(), vouchers::NumeroTexto(a.percIibb));
        EXPECT_DOUBLE_EQ(h["FVE_IMPORTETOTAL"].toDouble(), 1210);
        EXPECT_EQ(h["FVE_CODIGOAGP"].toInt32(), 1);
        // The account as it stands, each field in its own column.
        const std::vector<std::string> cuenta{"SAN MARTIN", "1234",        "B7", "3",  "C", "2000",
                                              "80",         "30712345679", "6",  "55", "9"};
        std::vector<std::string> guardada;
        for (const char* col :
             {"FVE_CALLEMAE", "FVE_NUMEROMAE", "FVE_BLOQUEMAE", "FVE_PISOMAE", "FVE_DEPTOMAE",
              "FVE_CODIGOPOSTALMAE", "FVE_CODIGOIDENTIFICACIONMAE", "FVE_DNICUITMAE", "FVE_SITUACIONIVAMAE",
              "FVE_REGPRODUCTORESMAE", "FVE_CONCEPTOGCIASMAE"})
            guardada.push_back(h[col].isNull() ? std::string() : os::Trim(h[col].toText()));
        EXPECT_EQ(guardada, cuenta);
        // A note that is no automatic exchange-difference note carries no difference, whatever its grouping.
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_DIFCAMBIO = 0 AND DEU_IMPORTEDIFCAMBIO = 0 "
                   "AND DEU_AGRUPACION = 1"),
            1);
        // The VAT perception's register row keeps its minimum.
        if (a.percIva != "0" && !c.registro.empty()) {
            EXPECT_DOUBLE_EQ(admin
                                 ->scalar("SELECT PRR_MINIMONOIMPONIBLE FROM IETIPOSENTRETEN WHERE "
                                          "PRR_CODCOMRETENCION IN ('I3337', 'D3337')")
                                 .toDouble(),
                             100);
        }
        // Each certificate names the account: its name, CUIT, postal code and (a single row's, at the
        // account's postal code) its address.
        for (db::RecordSet r =
                 admin->query("SELECT PRR_RAZONCERTIFICADO, PRR_CUITCERTIFICADO, "
                              "PRR_DOMICILIOCERTIFICADO, PRR_CODIGOPOSTAL FROM IETIPOSENTRETEN");
             !r.eof(); r.moveNext()) {
            EXPECT_EQ(os::Trim(r[0].toText()), "CUENTA CIEN SA");
            EXPECT_EQ(os::Trim(r[1].toText()), "30712345679");
            if (c.registro.size() == 1) {
                EXPECT_EQ(os::Trim(r[2].toText()), "SAN MARTIN 1234 B7 3 C (S2000) ROSARIO");
            }
            EXPECT_EQ(r[3].toInt32Or(0), 2000);
        }
        EXPECT_EQ(codigos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  c.detalle);
        EXPECT_EQ(codigos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN ORDER BY PRR_CODCOMRETENCION"),
                  c.registro);
        EXPECT_EQ(codigos("SELECT DEU_AFECTACION FROM IECTASCTES"), std::vector<std::string>{a.afectacion});
        vaciar();
    }
}

// An automatic exchange-difference note: only its first instalment carries the difference (its
// amount in the note's currency and the mark 1), the second none; the difference its record carries
// is the one marked settled by the note, whatever the session was left holding; with multiple
// application one application row per difference of the record; a note typed by hand settles none.
TEST_P(PosteoAjusteVenta, AnAutomaticNoteSettlesTheDifferencesItsRecordCarries) {
    sa::AjusteVentaAGrabar a = registro();
    a.clave.Codigo = "NDDC";
    a.afectacion = "D";
    a.automatica = true;
    a.plan.Cuotas = {cuota("05/04/2024", 1000), cuota("05/05/2024", 210)};
    a.diferencias = {diferencia(100)};
    s().GLO_DifCambioSeleccionadas = {data::DiferenciaCambioSeleccionada{}};
    sa::NumerosAjusteVenta n;
    ASSERT_TRUE(grabar(a, n));
    db::RecordSet c = admin->query("SELECT * FROM IECTASCTES ORDER BY DEU_CUOTA");
    for (auto [cuota, marca, diferencia] : {std::tuple{1, 1, 1000.0}, std::tuple{2, 0, 0.0}}) {
        SCOPED_TRACE(cuota);
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(c["DEU_CUOTA"].toInt32(), cuota);
        EXPECT_EQ(c["DEU_DIFCAMBIO"].toInt32Or(-1), marca);
        EXPECT_DOUBLE_EQ(c["DEU_IMPORTEDIFCAMBIO"].toDoubleOr(-1), diferencia);
        c.moveNext();
    }
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(contar("SELECT DDC_APL_NUMEROCBANTE FROM IECTASCTESDC WHERE DDC_NUMEROCBANTE = 100"), 42);
    EXPECT_EQ(codigos("SELECT DDC_APL_CONCEPTOCTACTE FROM IECTASCTESDC"), std::vector<std::string>{"NDDC"});

    vaciar();
    a.clave.Numero = 8;
    a.multipleAplicacion = true;
    a.diferencias = {diferencia(101), diferencia(102)};
    ASSERT_TRUE(grabar(a, n));
    EXPECT_EQ(codigos("SELECT DCA_NUMEROCBANTE FROM IECTASCTESDCAPL ORDER BY DCA_NUMEROCBANTE"),
              (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDCAPL WHERE DCA_APL_NUMEROCBANTE = 42"), 2);
    // Each row keeps its difference's own number.
    EXPECT_EQ(codigos("SELECT DCA_NUMERODC FROM IECTASCTESDCAPL"), (std::vector<std::string>{"1", "1"}));

    // A note typed by hand settles nothing, though its record carries the selection the session kept
    // from an earlier run: the difference stays pending and its instalment carries none.
    vaciar();
    sa::AjusteVentaAGrabar manual = registro();
    manual.clave.Codigo = "NDDC";
    manual.afectacion = "D";
    manual.diferencias = {diferencia(103)};
    ASSERT_TRUE(grabar(manual, n));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_NUMEROCBANTE = 103 AND "
                     "DDC_APL_NUMEROCBANTE IS NOT NULL AND DDC_APL_NUMEROCBANTE <> 0"),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_DIFCAMBIO <> 0"), 0);
}

// Several gross-income rows are certified each at its jurisdiction's postal code, characters 20 to 24
// of its key; a single row, as the VAT perception beside several rows, at the account's.
TEST_P(PosteoAjusteVenta, EachOfSeveralRowsIsCertifiedAtItsJurisdictionsPostalCode) {
    for (int codigo : {19001, 10001})
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(codigo)},
                      {"CPT_CODIGOOFICIAL", Value("B" + std::to_string(codigo))},
                      {"CPT_DESCRIPCION", Value("Ciudad " + std::to_string(codigo))}});
    const char* bsas = "IB_PERCEPCION_002_0190010";
    const char* caba = "IB_PERCEPCION_013_0100010";
    struct Caso {
        const char* nombre;
        std::vector<std::tuple<const char*, const char*, const char*>> filas;
        std::vector<std::string> domicilios;  // by the register's code
    };
    const Caso casos[] = {
        {"two rows and the VAT perception",
         {{bsas, "30", "3"}, {caba, "25", "2.5"}},
         {"D3337 Ruta 8    (3000) Ciudad 3000", "D3895 Ruta 8    (B19001) Ciudad 19001",
          "D939 Ruta 8    (B10001) Ciudad 10001"}},
        {"one row", {{caba, "25", "2.5"}}, {"D3895 Ruta 8    (3000) Ciudad 3000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sa::AjusteVentaAGrabar a = registro();
        a.cuenta.calle = Value("Ruta");
        a.cuenta.numero = Value("8");
        a.cuenta.bloque = a.cuenta.piso = a.cuenta.depto = Value("");
        a.cuenta.postalOficial = Value("3000");
        a.cuenta.postalDescripcion = Value("Ciudad 3000");
        percepciones(a, c.filas);
        if (c.filas.size() > 1) {
            a.percIva = "30";
            a.tasaPercepcionIva = 3;
        }
        sa::NumerosAjusteVenta n;
        ASSERT_TRUE(grabar(a, n));
        EXPECT_EQ(
            codigos("SELECT PRR_CODCOMRETENCION || ' ' || PRR_DOMICILIOCERTIFICADO FROM IETIPOSENTRETEN "
                    "ORDER BY PRR_CODCOMRETENCION"),
            c.domicilios);
        vaciar();
    }
}

// A stored note deleted from its record: its header and movement go, the barter vouchers it stood for
// on its account are released (another note's stay as they are), its differences' applications go by
// the processing branch's option 138, its entry is marked deleted on the session's day and the audit
// row names that entry.
TEST_P(PosteoAjusteVenta, ADeletionReleasesItsPendingVouchersAndTakesItsEntry) {
    sa::AjusteVentaAGrabar a = registro();
    sa::NumerosAjusteVenta n;
    ASSERT_TRUE(grabar(a, n));
    ASSERT_EQ(n.numero, 42);
    for (std::int32_t nota : {42, 41})
        prueba::fila(*admin, "NODEBCREPENDIENTES",
                     {{"DCP_TIPOCOMPROBANTE", Value("DA")},
                      {"DCP_CODIGOCOMPROBANTE", Value("FK")},
                      {"DCP_LETRACOMPROBANTE", Value("A")},
                      {"DCP_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"DCP_NUMEROCOMPROBANTE", Value(nota + 100)},
                      {"DCP_FECHA", Value(kFechaFactura)},
                      {"DCP_CODIGOUENCTA", Value(i16(1))},
                      {"DCP_CODIGOMAE", Value(100)},
                      {"DCP_NOTATIPO", Value("TA")},
                      {"DCP_NOTACODIGO", Value("NCRE")},
                      {"DCP_NOTALETRA", Value("A")},
                      {"DCP_NOTASUCURSAL", Value(i16(1))},
                      {"DCP_NOTANUMERO", Value(nota)},
                      {"DCP_NOTAFECHA", Value(kFecha)}});
    prueba::fila(*admin, "IECTBASIENTO",
                 {{"ASE_SUCURSAL", Value(i16(1))},
                  {"ASE_NUMEROASIENTOINT", Value(501)},
                  {"ASE_DOCCONTABLE", Value("AJV")},
                  {"ASE_FECHA", Value(kFecha)}});
    // The applications of its differences, which behaviour option 138 "1" of the processing branch (2,
    // not the session's UEN 1) removes.
    prueba::fila(*admin, "iectasctesdcapl",
                 {{"dca_codigouen", Value(i16(1))},
                  {"dca_codigomae", Value(100)},
                  {"dca_apl_tipoconctacte", Value("TA")},
                  {"dca_apl_conceptoctacte", Value("NCRE")},
                  {"dca_apl_letracbante", Value("A")},
                  {"dca_apl_puntoventacbante", Value(i16(1))},
                  {"dca_apl_numerocbante", Value(42)},
                  {"dca_apl_fechacbante", Value(kFecha)}});
    prueba::opcion(*admin, 2, 138, "1");
    s().GLO_UenProceso = 2;
    admin->execute("DELETE FROM AUDITORIA");
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    sa::AjusteVentaAGrabar b = registro();
    b.modo = "B";
    b.clave.Numero = 42;
    b.asientoSucursal = 1;
    b.asientoNumero = 501;
    sa::NumerosAjusteVenta m;
    ASSERT_TRUE(grabar(b, m));
    s().GLO_UenProceso = 1;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA") + contar("SELECT COUNT(*) FROM IECTASCTES"),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM iectasctesdcapl"), 0);
    EXPECT_EQ(
        codigos("SELECT COALESCE(DCP_NOTANUMERO, 0) FROM NODEBCREPENDIENTES ORDER BY DCP_NUMEROCOMPROBANTE"),
        (std::vector<std::string>{"41", "0"}));
    EXPECT_EQ(admin->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO").toDate().dateOnly(),
              db::DateTime::date(2024, 3, 20));
    db::RecordSet r = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["AUD_OPERACION"].toText(), "B");
    EXPECT_EQ(r["AUD_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(r["AUD_ASIENTO"].toInt32(), 501);
}

// What refuses a new or deleted note, with nothing written and no audit row: a note of the
// settlements' types that is not on behalf of others (it has no header to write or delete); a plan
// of another total, or with an instalment of the other sign (the note's rows carry its total's sign);
// a difference the note settles that cannot be marked; perceptions, or an accounting document, when
// the sales VAT book's last closed period is no month. A note with neither does not need that period
// and is saved.
TEST_P(PosteoAjusteVenta, WhatRefusesTheSave) {
    const std::string ilegible =
        "En Parámetros, el último período cerrado del Subdiario de IVA Ventas (PAR_GEN_ANIOMESIVAVENTAS) no "
        "es un período aaaamm: \"abcdef\"";
    const auto periodoIlegible = [&] {
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = 'abcdef'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_SubdiarioIva = "V";
    };
    struct Caso {
        const char* nombre;
        std::function<void(sa::AjusteVentaAGrabar&)> preparar;
        const char* falla;    // the procedure that refuses (nullptr: none)
        std::string mensaje;  // the box shown ("": none)
        bool grabada;
    };
    const std::vector<Caso> casos = {
        {"a settlement's type not on behalf of others",
         [](sa::AjusteVentaAGrabar& a) { a.clave.Tipo = "CA"; }, nullptr, "", false},
        {"deleting one",
         [](sa::AjusteVentaAGrabar& a) {
             a.clave.Tipo = "CA";
             a.modo = "B";
         },
         nullptr, "", false},
        {"the other settlement type, \"CC\"", [](sa::AjusteVentaAGrabar& a) { a.clave.Tipo = "CC"; }, nullptr,
         "", false},
        {"deleting one of type \"CC\"",
         [](sa::AjusteVentaAGrabar& a) {
             a.clave.Tipo = "CC";
             a.modo = "B";
         },
         nullptr, "", false},
        {"a plan of another total",
         [](sa::AjusteVentaAGrabar& a) { a.plan.Cuotas = {cuota("05/04/2024", 1000)}; }, nullptr,
         "No coincide Total Facturado con Total Vencimientos", false},
        {"an instalment of the other sign",
         [](sa::AjusteVentaAGrabar& a) {
             a.plan.Cuotas = {cuota("05/04/2024", 1300), cuota("05/05/2024", -90)};
         },
         nullptr, "Verifique Cuotas de Vencimientos", false},
        {"an instalment due on the current accounts' closing",
         [&](sa::AjusteVentaAGrabar&) {
             if (contar("SELECT COUNT(*) FROM PARAMETROSGRALES") == 0)
                 admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
             admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = ?",
                            {Value(db::DateTime::date(2024, 4, 5))});
         },
         nullptr, "Fecha Vencimiento Menor a Fecha último Cierre\rCuota 1: 05/04/2024", false},
        {"a difference that cannot be marked",
         [&](sa::AjusteVentaAGrabar& a) {
             a.clave.Codigo = "NDDC";
             a.automatica = true;
             a.diferencias = {diferencia(100)};
         },
         "MODI_IECTASCTESDC", "MODI_IECTASCTESDC", false},
        {"a perception in an unreadable VAT book",
         [&](sa::AjusteVentaAGrabar& a) {
             periodoIlegible();
             a.percIva = "30";
             a.tasaPercepcionIva = 3;
         },
         nullptr, ilegible, false},
        {"an accounting document in an unreadable VAT book",
         [&](sa::AjusteVentaAGrabar& a) {
             periodoIlegible();
             a.docContable = "AJV";
         },
         nullptr, ilegible, false},
        {"neither in an unreadable VAT book", [&](sa::AjusteVentaAGrabar&) { periodoIlegible(); }, nullptr,
         "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sa::AjusteVentaAGrabar a = registro();
        c.preparar(a);
        std::optional<prueba::CatalogoConFalla> catalogo;
        const db::Catalogue* propio = s().Catalogo;
        if (c.falla) {
            catalogo.emplace(c.falla, 547);
            s().Catalogo = catalogo->get();
        }
        // The period check's own box, whole, before anything is written (not a writer's error box).
        if (c.mensaje == ilegible)
            host_.expectMessage(ui::MsgIcon::Exclamation, ilegible, ui::MsgResult::OK, "Atención");
        else if (!c.mensaje.empty())
            host_.expectMessage(c.mensaje, ui::MsgResult::OK);
        sa::NumerosAjusteVenta n;
        EXPECT_EQ(grabar(a, n), c.grabada);
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA") +
                      contar("SELECT COUNT(*) FROM IECTASCTES") + contar("SELECT COUNT(*) FROM AUDITORIA"),
                  c.grabada ? 3 : 0);
        vaciar();
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = NULL");
        admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = NULL");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().GLO_SubdiarioIva.clear();
    }
}

// A note passed without a number on a book the system does not number takes the one the header's
// procedure gives; a procedure that answers none fails the save: nothing is stored under a number
// nobody drew.
TEST_P(PosteoAjusteVenta, AHeaderThatGivesNoNumberFailsTheSave) {
    prueba::CatalogoConPaso catalogo("ALTA_FACTURAVENTACABEZA",
                                     [](db::ProcedureCall& c) { c.setOutput("NUMEROCOMPROBANTE", Value()); });
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    sa::AjusteVentaAGrabar a = registro();
    a.prenumerado = false;
    a.clave.Numero = 0;
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  ", ui::MsgResult::OK);
    sa::NumerosAjusteVenta n;
    EXPECT_FALSE(grabar(a, n));
    s().Catalogo = propio;
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCabeza");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA") + contar("SELECT COUNT(*) FROM IECTASCTES") +
                  contar("SELECT COUNT(*) FROM AUDITORIA"),
              0);
}

// An electronic note's kept CAE goes with its rows: the first voucher of its point of sale (AFIP's
// number 1) takes its own kept row, of its AFIP type, and leaves another type's row of the same number.
TEST_P(PosteoAjusteVenta, TheKeptCaeOfTheFirstNumberGoesWithTheNote) {
    for (std::int16_t tipo : {3, 1}) {
        documents::CAEPendiente g;
        g.CbteTipo = tipo;
        g.PtoVta = 1;
        g.CbteNro = 1;
        g.NombrePC = s().GLO_NombrePC;
        g.CAE = "74123456789012";
        g.FechaComprobante = kFecha;
        g.CAEFchVto = db::DateTime::date(2024, 3, 15);
        ASSERT_TRUE(documents::GuardarCAEPendiente(s(), g));
    }
    sa::AjusteVentaAGrabar a = registro();
    a.electronico = true;
    a.cae = "74123456789012";
    a.vencimientoCae = db::DateTime::date(2024, 3, 15);
    a.clave.Numero = 1;
    a.caePendiente = {3, 1, 1};
    sa::NumerosAjusteVenta n;
    ASSERT_TRUE(grabar(a, n));
    EXPECT_EQ(n.numero, 1);
    EXPECT_EQ(codigos("SELECT WCP_CBTETIPO FROM WSFECAEPENDIENTES"), std::vector<std::string>{"1"});
}

// The entry's VAT line goes to the increased VAT's account only under behaviour option 19 "1" of the
// session's UEN (whatever the processing branch) and at rate code 2; the VAT, the increased VAT, the VAT
// perception and each gross-income row with an amount give a line of any amount above 0, cents included.
TEST_P(PosteoAjusteVenta, TheEntrysTaxLines) {
    struct Caso {
        const char* nombre;
        const char* opcion;
        std::int32_t tasa;
        const char* iva;
        double importeIva = 210;
        std::int16_t uenProceso = 1;
    };
    for (const Caso& c :
         {Caso{"rate 1", "0", 1, "IVA"}, Caso{"rate 2", "0", 2, "IVA"},
          Caso{"rate 1 under option 19", "1", 1, "IVA"},
          Caso{"rate 2 under option 19", "1", 2, "IVA_ACRECENTAMIENTO"},
          Caso{"rate 2 under option 19, processed at branch 2", "1", 2, "IVA_ACRECENTAMIENTO", 210, 2},
          Caso{"VAT of cents", "0", 1, "IVA", 0.8}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 19");
        prueba::opcion(*admin, 1, 19, c.opcion);
        s().GLO_UenProceso = c.uenProceso;
        sa::AjusteVentaAGrabar a = registro();
        a.codigoTasaIva = c.tasa;
        a.importeIva = c.importeIva;
        a.acrecIva = "0.50";
        a.percIva = "0.30";
        percepciones(
            a, {{"IB_PERCEPCION_002_0000_B1900", "0.80", "3"}, {"IB_PERCEPCION_013_0000_C1000", "0", "2.5"}});
        std::vector<std::string> lineas;
        for (const business::RenglonAsiento& r : sa::LineasAsientoAjusteVenta(s(), a))
            lineas.push_back(r.ASD_CLAVELOGICAMODELO + " " + r.ASD_TOTAL.toString());
        EXPECT_EQ(lineas,
                  (std::vector<std::string>{
                      "DEUDORES_POR_VENTAS 1210",
                      std::string(c.iva) + " " + db::Currency::fromDouble(c.importeIva).toString(),
                      "IVA_ACRECENTAMIENTO 0.5", "IVA_PERCEPCION 0.3", "IB_PERCEPCION_002_0000_B1900 0.8"}));
    }
    s().GLO_UenProceso = 1;
}

}  // namespace
