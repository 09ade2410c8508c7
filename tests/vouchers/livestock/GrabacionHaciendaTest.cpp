// The livestock settlement's save, deletion and journal entry on the company database, read back:
// the rows of a new settlement, what each kind of save leaves out, the register codes by accumulator,
// a failure anywhere leaving nothing and the form as typed, the entry's input lines and currency, the
// deletion of both kinds, and the stored settlement shown again (withholdings, blocking, line order).
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/livestock/Hacienda.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace hacienda;

constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";
constexpr const char* kCuenta = "00001000010000100000000000000000000";

// One row of the items grid: item, quantity, price, percentage, amount, side, accumulator, account and
// VAT rate code.
struct Renglon {
    int item;
    const char *cantidad, *precio, *porcentaje, *importe, *lado, *acumulador;
    const char* imputacion = kCuenta;
    const char* tasaIva = "0";
};

class GrabacionHacienda : public Hacienda {
  protected:
    void SetUp() override {
        Hacienda::SetUp();
        if (IsSkipped()) return;
        item(9, "BE", 3);
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(3))},
                      {"ITO_CODIGO", Value(i16(4))},
                      {"ITO_DESCRIPCION", Value("Bienes")}});
        for (const char* n : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
            prueba::fila(
                *admin, "IESUCURSALESNUM",
                {{"SUN_CODIGO", Value(i16(1))}, {"SUN_NUMERADOR", Value(n)}, {"SUN_VALOR", Value(500)}});
        s().GLO_CodigoUEN = 1;
        s().GLO_AfectacionComprobante = "H";
        s().GLO_ClaseMovimiento = 114;
        s().GLO_CodigoCtaCteComprobante = 1;
        s().GLO_DocContable = "";
        s().GLO_SubdiarioIva = "";
        s().GLO_Prenumerado = false;
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
    }
    void TearDown() override {
        f_.reset();
        Hacienda::TearDown();
    }
    MFRMVentasComprasHacienda& f() { return *f_; }

    // A form holding settlement A 0001-00000042 of 05/03/2024 for account 1-100 with these rows and
    // a due-date plan of one instalment per 30 of the total.
    void nuevoFormulario(const std::vector<Renglon>& filas) {
        f_ = std::make_unique<MFRMVentasComprasHacienda>(s());
        MFRMVentasComprasHacienda& v = *f_;
        v.ModoFormulario = "A";
        v.FTXTComprobante.setText("Liquidacion Hacienda");
        v.FTXTCodigoComprobante.setText("LPH");
        v.FTXTLetracomprobante.setText("A");
        v.FPLISucursalComprobante.setText("1");
        v.FPLINumeroComprobante.setText("42");
        v.FPDTFecha.setText("05/03/2024");
        v.FPLICodigoUENCta.setText("1");
        v.FPLICodigoCuenta.setText("100");
        v.FTXTNombre.setText("Cuenta 100");
        v.FPLIContribuyenteCodigoUENCta.setText("1");
        v.FPLIContribuyenteCodigoCuenta.setText("100");
        v.FTXTContribuyenteRazonSocial.setText("Cuenta 100");
        v.FTXTContribuyenteCalle.setText("Córdoba");
        v.FPLIContribuyenteNumero.setText("1200");
        v.FTXTContribuyenteCpostal.setText("2000");
        v.FTXTContribuyenteCiudad.setText("Rosario");
        v.LOC_CodigoPostalContribuyente = 7;
        v.MCBXContribuyenteIdentificacion.addItem("80");
        v.MCBXContribuyenteIdentificacion.setListIndex(0);
        v.FMSKContribuyenteDNICUIT.setText(kCuitValida);
        v.MCBXCondicionIva.addItem("Responsable Inscripto", 1);
        v.MCBXCondicionIva.setListIndex(0);
        v.MDBCAgrupacion.addItem("General", 1);
        v.MDBCAgrupacion.setListIndex(0);
        v.MCBXMoneda.addItem("Pesos", 1);
        v.MCBXMoneda.setListIndex(0);
        v.FPDSCotizacionDolar.setText("1");
        v.LOC_DiscriminaIva = true;
        renglones(filas);
    }
    void renglones(const std::vector<Renglon>& filas) {
        ui::Grid& g = f().FSPRItemsParcial;
        g.setMaxRows(static_cast<int>(filas.size()));
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            const Renglon& r = filas[i];
            const int fila = i + 1;
            g.setValue(fila, 1, std::to_string(r.item));
            g.setValue(fila, 3, r.cantidad);
            g.setValue(fila, 4, r.precio);
            g.setValue(fila, 5, r.porcentaje);
            g.setValue(fila, 6, r.importe);
            g.setText(fila, 7, r.lado);
            g.setText(fila, 8, r.acumulador);
            g.setText(fila, 9, r.imputacion);
            g.setText(fila, 10, r.tasaIva);
        }
        f().CalcularTotales();
        if (f().MDBCCategoriaGanancias.visible()) f().MDBCCategoriaGanancias.setListIndex(1);
        // The instalment editor's plan: 30 a month for the total without sign, the last one taking what
        // is left of it; in the currency at the form's rate, to four decimals as the editor has it.
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(s());
        const double total = std::abs(std::atof(f().FPDSTotal.value().c_str()));
        const int cuotas = total > 0 ? std::max(1, static_cast<int>(total / 30 + 0.5)) : 1;
        const db::Currency cambio =
            db::Currency::parse(f().FPDSCotizacionDolar.text()).value_or(db::Currency{});
        e.FSPRVencimientos.setMaxRows(cuotas);
        for (int c = 1; c <= cuotas; ++c) {
            const std::string importe = c < cuotas ? "30" : std::to_string(total - 30.0 * (cuotas - 1));
            const db::Currency local = db::Currency::parse(importe).value_or(db::Currency{});
            e.FSPRVencimientos.setText(c, e.ColVencimiento, "0" + std::to_string(4 + c) + "/04/2024");
            e.FSPRVencimientos.setText(
                c, e.ColImporteMoneda,
                db::Currency{} < cambio ? db::divideHalfEven(local, cambio).toString() : importe);
            e.FSPRVencimientos.setText(c, e.ColImporte, importe);
        }
        e.FTXTDescripcion.setText("Hacienda");
        e.FPDSImporteAcumulado.setText(std::to_string(total));
        e.MCBXMoneda.clear();
        e.MCBXMoneda.addItem(f().MCBXMoneda.text(), f().MCBXMoneda.itemData(f().MCBXMoneda.listIndex()));
        e.MCBXMoneda.setListIndex(0);
        e.FPDSCotizacionDolar.setText(f().FPDSCotizacionDolar.text());
    }
    // The accounting model "LIQHA" of branch 1 with the keys of a purchase of taxed livestock.
    void modelo() {
        admin->execute("INSERT INTO IECTBTIPOSUBDIARIOS VALUES (3, 'Compras')");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, CTD_RESUMECUENTAS) "
            "VALUES (1, 'LIQHA', 3, 0)");
        int secuencia = 0;
        for (const auto& [columna, clave] :
             {std::pair{"H", "ACREEDORES_CEREAL"}, {"D", "COMPRAS"}, {"D", "IB_PERCEPCION"}})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
                "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
                "VALUES (1, 'LIQHA', ?, ?, ?, 0, 0, 0, ?)",
                {Value(columna), Value(++secuencia), Value(clave), Value(kCuenta)});
        s().GLO_DocContable = "LIQHA";
    }
    void grabar() { f().SCMDGrabar_Click(); }
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32Or(0); }
    std::int32_t filas(const std::string& tabla) { return contar("SELECT COUNT(*) FROM " + tabla); }
    std::int32_t numerador(const char* n) {
        return contar(std::string("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = '") + n + "'");
    }
    std::vector<std::string> columna(const std::string& sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) v.push_back(r[0].toText());
        return v;
    }
    void vaciar() {
        for (const char* t :
             {"PARCIALCABEZA", "PARCIALRENGLON", "FINALCABEZA", "FINALRENGLON", "IECTASCTES", "IECTASCTESIM",
              "IETIPOSENTRETEN", "AUDITORIA", "IECTBASIENTO", "IECTBASIENTODET"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
    }
    // The session's key on the settlement the form saved last.
    void claveGrabada() {
        s().GLO_TipoComprobante = "LP";
        s().GLO_CodigoComprobante = "LPH";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 42;
        s().GLO_FechaComprobante = db::DateTime::date(2024, 3, 5);
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
    }

    std::unique_ptr<MFRMVentasComprasHacienda> f_;
};
ORV_ON_BOTH_ENGINES(GrabacionHacienda);

// A new settlement writes its header with the drawn entry, one line per row numbered in grid order,
// one movement per due date, the register line and tax item of its "BE" row and its audit row; the
// form is cleared for the next one, and the stored settlement shows again as it was typed.
TEST_P(GrabacionHacienda, TheRowsOfANewSettlement) {
    grabar();
    ASSERT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    db::RecordSet c = admin->query("SELECT * FROM PARCIALCABEZA");
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c["PAV_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(c["PAV_FECHA"].toDate(), db::DateTime::date(2024, 3, 5));
    EXPECT_EQ(c["PAV_ASIENTO"].toInt32(), 501);
    EXPECT_EQ(c["PAV_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(c["PAV_IMPORTETOTAL"].toCurrency().toString(), "60");
    EXPECT_EQ(c["PAV_CODIGOAGP"].toInt32(), 1);
    EXPECT_EQ(c["PAV_CALLEMAE"].toText(), "Córdoba");
    EXPECT_EQ(os::Trim(c["PAV_CODIGOIDENTIFICACIONMAE"].toText()), "80");
    EXPECT_EQ(c["PAV_VTOCAI"].toDate(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(c["TRA_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(columna("SELECT PVR_ITEM FROM PARCIALRENGLON ORDER BY PVR_RENGLON"),
              (std::vector<std::string>{"5", "9"}));
    EXPECT_EQ(columna("SELECT DEU_AFECTACION FROM IECTASCTES ORDER BY DEU_CUOTA"),
              (std::vector<std::string>{"H", "H"}));
    db::RecordSet r = admin->query(
        "SELECT PRR_IDCERTIFICADO, PRR_TIPCOMRETENCION, PRR_CODCOMRETENCION, PRR_BASERETENCION, "
        "PRR_TASA FROM IETIPOSENTRETEN");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[0].toInt32(), 501);
    EXPECT_EQ(r[1].toText(), "CB");
    EXPECT_EQ(r[2].toText(), "B3895");
    EXPECT_EQ(r[3].toCurrency().toString(), "1000");
    EXPECT_EQ(r[4].toCurrency().toString(), "3");
    EXPECT_EQ(columna("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM"),
              (std::vector<std::string>{"B3895"}));
    EXPECT_EQ(filas("AUDITORIA"), 1);
    EXPECT_EQ(f().FPLICodigoCuenta.text(), "0");
    EXPECT_FALSE(s().GLO_EditorVencimientos);
    EXPECT_TRUE(f().SCMDGrabar.enabled());

    claveGrabada();
    EXPECT_TRUE(abrir("C", [&](MFRMVentasComprasHacienda& v) {
        EXPECT_EQ(v.FSPRItemsParcial.maxRows(), 2);
        EXPECT_EQ(v.FSPRItemsParcial.value(1, 1), "5");
        EXPECT_EQ(v.FSPRItemsParcial.value(2, 1), "9");
        EXPECT_EQ(v.FPDSTotal.value(), "60");
        EXPECT_EQ(v.FMSKDnicuit.text(), "20-12345678-6");
    }));
}

// What each kind of save writes: a "K" installation only the header and the lines; a branch whose
// entries are manual no entry number and no register lines, but its movements; a total below 0 the
// movements on the other side.
TEST_P(GrabacionHacienda, WhatEachKindOfSaveWrites) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        int movimientos, registro, impuestos, asiento;
        const char* lado;
    };
    const Caso casos[] = {
        {"as typed", [] {}, 2, 1, 1, 501, "H"},
        {"company kind K",
         [&] { s().GLO_RsParametrosLiquidacion = admin->query("SELECT 'K' AS PAL_TIPOEMPRESA"); }, 0, 0, 0,
         501, ""},
        {"manual entries",
         [&] { admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_ASIENTOSMANUALES) VALUES (1, 2)"); },
         2, 0, 0, 0, "H"},
        {"negative total",
         [&] {
             renglones({{5, "3", "-100", "10", "-30", "D", "N"}});
         },
         1, 0, 0, 501, "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        admin->execute("DELETE FROM IESUCURSALES");
        s().GLO_RsParametrosLiquidacion = db::RecordSet();
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
        c.preparar();
        grabar();
        ASSERT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        EXPECT_EQ(filas("PARCIALCABEZA"), 1);
        EXPECT_GE(filas("PARCIALRENGLON"), 1);
        EXPECT_EQ(filas("IECTASCTES"), c.movimientos);
        EXPECT_EQ(filas("IETIPOSENTRETEN"), c.registro);
        EXPECT_EQ(filas("IECTASCTESIM"), c.impuestos);
        EXPECT_EQ(contar("SELECT PAV_ASIENTO FROM PARCIALCABEZA"), c.asiento);
        if (c.movimientos) {
            EXPECT_EQ(columna("SELECT DEU_AFECTACION FROM IECTASCTES")[0], c.lado);
        }
    }
}

// The register line and tax item each accumulator calls for, by side and date.
TEST_P(GrabacionHacienda, RegisterCodesByAccumulator) {
    item(10, "RETIV", -10);
    item(11, "P", 100);
    struct Caso {
        const char* nombre;
        const char* lado;
        const char* subdiario;
        const char* fecha;
        std::vector<Renglon> filas;
        std::vector<std::string> registro, impuestos;
        const char* base = "";  // of the last register line
        const char* tasa = "";
    };
    const Caso casos[] = {
        {"sale RETIV before December 2018",
         "V",
         "",
         "30/11/2018",
         {{5, "3", "100", "10", "30", "D", "N"}, {10, "0", "30", "-10", "-3", "D", "RETIV"}},
         {"I129"},
         {}},
        {"sale RETIV from December 2018",
         "V",
         "",
         "01/12/2018",
         {{5, "3", "100", "10", "30", "D", "N"}, {10, "0", "30", "-10", "-3", "D", "RETIV"}},
         {"I4325"},
         {}},
        {"purchase RETIV in the purchases sub-journal",
         "C",
         "C",
         "05/03/2024",
         {{5, "3", "100", "10", "30", "D", "N"}, {10, "0", "30", "-10", "-3", "D", "RETIV"}},
         {},
         {"B4396", "G2784"}},
        {"BE",
         "C",
         "",
         "05/03/2024",
         {{9, "0", "1000", "3", "30", "D", "BE"}},
         {"B3895"},
         {"B3895"},
         "1000",
         "3"},
        {"100 percent registers the taxed amount",
         "C",
         "",
         "05/03/2024",
         {{5, "3", "100", "10", "30", "D", "N"}, {11, "0", "21", "100", "21", "D", "P"}},
         {"C3337"},
         {},
         "30",
         "70"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        s().GLO_CompraVenta = c.lado;
        s().GLO_SubdiarioIva = c.subdiario;
        nuevoFormulario(c.filas);
        f().FPDTFecha.setText(c.fecha);
        grabar();
        ASSERT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        EXPECT_EQ(columna("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN ORDER BY PRR_CODCOMRETENCION"),
                  c.registro);
        EXPECT_EQ(columna("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  c.impuestos);
        if (*c.base) {
            db::RecordSet r = admin->query("SELECT PRR_BASERETENCION, PRR_TASA FROM IETIPOSENTRETEN");
            ASSERT_FALSE(r.eof());
            EXPECT_EQ(r[0].toCurrency().toString(), c.base);
            EXPECT_EQ(r[1].toCurrency().toString(), c.tasa);
        }
    }
}

// A settlement whose lines do not balance its total writes nothing and gives Grabar back.
TEST_P(GrabacionHacienda, AnUnbalancedSettlementWritesNothing) {
    modelo();
    f().FSPRItemsParcial.setText(2, 7, "H");
    host_.expectMessage("El Comprobante no Balancea", ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(filas("PARCIALCABEZA"), 0);
    EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    EXPECT_EQ(f().FPLICodigoCuenta.text(), "100");
}

// The checks before a save: each refusal names the field and writes nothing.
TEST_P(GrabacionHacienda, TheChecksBeforeSaving) {
    struct Caso {
        const char* mensaje;
        std::function<void()> romper;
    };
    const Caso casos[] = {
        {"Se debe Ingresar un Valor", [&] { f().FPLISucursalComprobante.setText("0"); }},
        {"Se debe Ingresar un Valor", [&] { f().FPLINumeroComprobante.setText("0"); }},
        {"Valor invalido", [&] { f().FPLIContribuyenteCodigoCuenta.setText("0"); }},
        {"No coincide Total Facturado con Total Vencimientos",
         [&] { documents::EditorVencimientos(s()).FPDSImporteAcumulado.setText("10"); }},
        {"No coincide Total Facturado con Total Vencimientos", [&] { s().GLO_EditorVencimientos.reset(); }},
        {"Debe ingresar Concepto Retencion IVA",
         [&] {
             renglones({{5, "3", "100", "10", "30", "D", "N"}, {10, "0", "30", "-10", "-3", "D", "RETIV"}});
             f().MDBCCategoriaGanancias.setListIndex(0);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
        c.romper();
        host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
        grabar();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(filas("PARCIALCABEZA"), 0);
        EXPECT_TRUE(f().SCMDGrabar.enabled());
    }
}

// A failure in any writer, in the audit row or in a numerator leaves no row and the numerators as
// they were; the form keeps what was typed, its due dates and the button.
TEST_P(GrabacionHacienda, AFailureAnywhereLeavesNothing) {
    modelo();
    const db::Catalogue* propio = s().Catalogo;
    for (const char* procedimiento :
         {"ALTA_PARCIALCABEZA", "ALTA_PARCIALRENGLON", "ALTA_RETENCIONESMENSUALES", "ALTA_IECTASCTESIM",
          "ALTA_IECTASCTES", "Alta_Asiento", "Alta_Auditoria_NUE"}) {
        SCOPED_TRACE(procedimiento);
        if (!db::Catalogue::global().find(procedimiento)) continue;
        prueba::CatalogoConFalla catalogo(procedimiento, 547);
        s().Catalogo = catalogo.get();
        host_.expectMessage(kGrabar, ui::MsgResult::OK);
        grabar();
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
        for (const char* t : {"PARCIALCABEZA", "PARCIALRENGLON", "IECTASCTES", "IECTASCTESIM",
                              "IETIPOSENTRETEN", "AUDITORIA", "IECTBASIENTO"})
            EXPECT_EQ(filas(t), 0) << t;
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
        EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), 500);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), "42");
        EXPECT_EQ(f().FPLICodigoCuenta.value(), "100");
        EXPECT_EQ(f().FSPRItemsParcial.maxRows(), 2);
        EXPECT_TRUE(s().GLO_EditorVencimientos);
        EXPECT_TRUE(f().SCMDGrabar.enabled());
    }
    // A numerator that gives no number stops the save before any row: no settlement with entry 0.
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_TOPE = 500");
    host_.expectMessage("El Numerador NUMERADOR_ASIENTOS supera el límite asignado.", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    grabar();
    EXPECT_EQ(filas("PARCIALCABEZA"), 0);
    EXPECT_EQ(f().FPLICodigoCuenta.value(), "100");
}

// The entry's input lines: the account line and one per row, keyed by side and accumulator; on a
// sale with behaviour option 19 at "1" the VAT at rate code 2 goes to the surcharge.
TEST_P(GrabacionHacienda, TheEntryInputLines) {
    const std::vector<Renglon> filas = {{5, "3", "100", "10", "30", "D", "N"},
                                        {8, "1", "10", "100", "10", "D", "O"},
                                        {6, "0", "30", "21", "6.3", "D", "I", kCuenta, "2"},
                                        {6, "0", "30", "10.5", "3.15", "D", "I", kCuenta, "1"},
                                        {9, "0", "1000", "3", "30", "D", "BE"}};
    struct Caso {
        const char* lado;
        const char* opcion19;
        std::vector<std::string> claves;
    };
    const Caso casos[] = {
        {"C", "1", {"ACREEDORES_CEREAL", "COMPRAS", "COMPRAS_NOGRAVADOS", "IVA", "IVA", "IB_PERCEPCION"}},
        {"V",
         "1",
         {"DEUDORES_CEREAL", "VENTAS", "VENTAS_NOGRAVADOS", "IVA_ACRECENTAMIENTO", "IVA", "IB_PERCEPCION"}},
        {"V", "0", {"DEUDORES_CEREAL", "VENTAS", "VENTAS_NOGRAVADOS", "IVA", "IVA", "IB_PERCEPCION"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lado) + c.opcion19);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 19, c.opcion19);
        s().GLO_CompraVenta = c.lado;
        nuevoFormulario(filas);
        f().LOC_DebeHaber = "H";
        std::int32_t cantidad = 0;
        f().Llenar_Linea_Asiento(cantidad);
        EXPECT_EQ(cantidad, 6);
        std::vector<std::string> claves;
        for (const auto& r : f().RenglonesAsiento) claves.push_back(r.ASD_CLAVELOGICAMODELO);
        EXPECT_EQ(claves, c.claves);
        ASSERT_EQ(f().RenglonesAsiento.size(), 6u);
        EXPECT_EQ(f().RenglonesAsiento[0].ASD_COLUMNA, "H");
        EXPECT_EQ(f().RenglonesAsiento[0].ASD_TOTAL.toString(), "79.45");
        EXPECT_EQ(f().RenglonesAsiento[1].ASD_COLUMNA, "D");
    }
}

// The entry written with the settlement, in pesos, or in dollars beside pesos when the branch posts
// so (entry currency mode "2"); its reference names the settlement. A record without an accounting
// document writes none.
TEST_P(GrabacionHacienda, TheJournalEntryAndItsCurrency) {
    modelo();
    struct Caso {
        const char* modo;
        int moneda;
        const char* cotizacion;
        const char* enMoneda;  // of each item's line
    };
    for (const Caso& c : {Caso{"1", 1, "1", "30"}, Caso{"2", 2, "850", "0.04"}}) {
        SCOPED_TRACE(c.modo);
        vaciar();
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 140, c.modo);
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
        if (c.moneda == 2) {
            f().MCBXMoneda.clear();
            f().MCBXMoneda.addItem("Dólares", 2);
            f().MCBXMoneda.setListIndex(0);
            f().FPDSCotizacionDolar.setText(c.cotizacion);
            renglones({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
        }
        grabar();
        ASSERT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        db::RecordSet a = admin->query(
            "SELECT ASE_REFERENCIA, ASE_CLAVEMOVIMIENTO FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND "
            "ASE_NUMEROASIENTOINT = 501");
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a[0].toText(), "Liquidacion Hacienda-  LPH-A-0001-00000042 (01-00100) Cuenta 100");
        EXPECT_EQ(a[1].toText(), "LPLPH  A0001000000420100010020240305");
        db::RecordSet d = admin->query(
            "SELECT ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA, ASD_TOTALMONEDA FROM IECTBASIENTODET WHERE "
            "ASD_NUMEROASIENTOINT = 501 AND ASD_COLUMNA = 'D'");
        int lineas = 0;
        for (; !d.eof(); d.moveNext(), ++lineas) {
            EXPECT_EQ(d[0].toInt32(), c.moneda);
            EXPECT_EQ(d[1].toCurrency().toString(), c.cotizacion);
            EXPECT_EQ(d[2].toCurrency().toString(), c.enMoneda);
        }
        EXPECT_EQ(lineas, 2);
    }
    // A record without an accounting document keeps no entry, whatever document the session holds.
    vaciar();
    nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
    vouchers::livestock::LiquidacionHaciendaAGrabar l =
        f().ArmarLiquidacionHaciendaAGrabar(business::ClaveDeSesion(s()));
    ASSERT_FALSE(l.denominacion.empty());
    l.docContable = "";
    vouchers::livestock::NumerosLiquidacionHacienda n;
    ASSERT_TRUE(vouchers::livestock::GrabarLiquidacionHacienda(s(), l, n));
    EXPECT_EQ(filas("PARCIALCABEZA") + filas("FINALCABEZA"), 1);
    EXPECT_EQ(filas("IECTBASIENTO") + filas("IECTBASIENTODET"), 0);
}

// Deleting a stored settlement: a partial one through BAJA_PARCIAL, a final one through BAJA_FINAL,
// its movements, tax items and register lines with it and its entry marked deleted, in one save;
// a failure in any of them leaves every row, and the form open.
TEST_P(GrabacionHacienda, DeletingASettlement) {
    modelo();
    const db::Catalogue* propio = s().Catalogo;
    for (const char* tipo : {"P", "F"}) {
        SCOPED_TRACE(tipo);
        const std::string cabeza = *tipo == 'P' ? "PARCIALCABEZA" : "FINALCABEZA";
        const std::string renglon = *tipo == 'P' ? "PARCIALRENGLON" : "FINALRENGLON";
        vaciar();
        // The final one's entry is the branch's first, number 1.
        if (*tipo == 'F')
            admin->execute(
                "UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
        s().GLO_TipoLiquidacion = tipo;
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
        grabar();
        ASSERT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        ASSERT_EQ(filas(cabeza), 1);
        ASSERT_EQ(filas("IECTBASIENTO"), 1);
        claveGrabada();
        for (const char* falla : {"BAJA_RETENCIONESMENSUALES_TOT", ""}) {
            SCOPED_TRACE(falla);
            prueba::CatalogoConFalla catalogo(falla, 547);
            if (*falla) {
                s().Catalogo = catalogo.get();
                host_.expectMessage(kGrabar, ui::MsgResult::OK);
            }
            bool visible = false;
            EXPECT_TRUE(abrir("B", [&](MFRMVentasComprasHacienda& v) {
                ASSERT_TRUE(v.SCMDGrabar.enabled());
                v.clickControl(v.SCMDGrabar);
                visible = v.isVisible();
            }));
            s().Catalogo = propio;
            EXPECT_EQ(host_.pendingAnswers(), 0u);
            EXPECT_EQ(visible, *falla != 0);
            const int quedan = *falla ? 1 : 0;
            EXPECT_EQ(filas(cabeza), quedan);
            EXPECT_EQ(filas(renglon), quedan * 2);
            EXPECT_EQ(filas("IECTASCTES"), quedan * 2);
            EXPECT_EQ(filas("IECTASCTESIM"), quedan);
            EXPECT_EQ(filas("IETIPOSENTRETEN"), quedan);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE TRA_OPERACION = 'B'"), 1 - quedan);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1 - quedan);
        }
    }
}

// A stored settlement's withholdings: a partial one shows its "I4325" in "Ret. IVA" with the stored
// concept; a final one with only an "I4325" leaves the box at 0 and the concept hidden.
TEST_P(GrabacionHacienda, TheStoredWithholdingsByKind) {
    for (const char* tipo : {"P", "F"}) {
        SCOPED_TRACE(tipo);
        vaciar();
        s().GLO_TipoLiquidacion = tipo;
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}});
        grabar();
        ASSERT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        claveGrabada();
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", Value(i16(1))},
                      {"PRR_IDCERTIFICADO", Value(900)},
                      {"PRR_CLAVEMOVIMIENTO", Value(business::ClaveMovimiento(business::ClaveDeSesion(s())))},
                      {"PRR_CODCOMRETENCION", Value("I4325")},
                      {"PRR_TOTALRETENCION", Value(db::Currency::fromDouble(-12))},
                      {"PRR_CONCEPTO", Value(4)}});
        const bool parcial = *tipo == 'P';
        EXPECT_TRUE(abrir("C", [&](MFRMVentasComprasHacienda& v) {
            EXPECT_EQ(v.FPDSRetIVA.value(), parcial ? "12" : "0");
            EXPECT_EQ(v.MDBCCategoriaGanancias.visible(), parcial);
            if (parcial) {
                EXPECT_EQ(v.MDBCCategoriaGanancias.text(), "4 - Bienes");
            }
        }));
    }
}

// A settlement whose entry is in a closed VAT period opens for deletion with Grabar disabled after
// the blocking message; stored lines show in their line-number order whatever order they were read.
TEST_P(GrabacionHacienda, ABlockedSettlementAndTheOrderOfItsLines) {
    guardada(44);
    admin->execute("UPDATE PARCIALRENGLON SET PVR_RENGLON = 2");
    prueba::fila(*admin, "PARCIALRENGLON",
                 {{"PVR_TIPOCOMPROBANTE", Value("LP")},
                  {"PVR_CODIGOCOMPROBANTE", Value("LPH")},
                  {"PVR_LETRACOMPROBANTE", Value("A")},
                  {"PVR_SUCURSALCOMPROBANTE", Value(i16(1))},
                  {"PVR_NUMEROCOMPROBANTE", Value(7)},
                  {"PVR_CODIGOUENCTA", Value(i16(1))},
                  {"PVR_CODIGOMAE", Value(100)},
                  {"PVR_RENGLON", Value(i16(1))},
                  {"PVR_ITEM", Value(i16(6))},
                  {"PVR_CANTIDAD", Value(db::Currency::fromDouble(0))},
                  {"PVR_PRECIOVENTA", Value(db::Currency::fromDouble(30))},
                  {"PVR_PORCENTAJE", Value(db::Currency::fromDouble(100))}});
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, CTD_RESUMECUENTAS, "
        "CTD_SUBDIARIOIVA) VALUES (1, 'LIQHA', 3, 0, 'C')");
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA) VALUES (1, 'LIQHA', 'H', 1, 'ACREEDORES_CEREAL', 0)");
    admin->execute("UPDATE IECTBASIENTO SET ASE_DOCCONTABLE = 'LIQHA', ASE_ANIOMESIVA = '202312'");
    host_.expectMessage("Comprobante con IVA pertenciente a un periodo Cerrado", ui::MsgResult::OK,
                        "Atención");
    EXPECT_TRUE(abrir("B", [&](MFRMVentasComprasHacienda& v) {
        EXPECT_FALSE(v.SCMDGrabar.enabled());
        EXPECT_TRUE(v.SCMDSalir.isDefault());
        ASSERT_EQ(v.FSPRItemsParcial.maxRows(), 2);
        EXPECT_EQ(v.FSPRItemsParcial.value(1, 1), "6");
        EXPECT_EQ(v.FSPRItemsParcial.value(2, 1), "5");
    }));
}

}  // namespace

namespace {

// The save from its record, with no form, held to what the record's voucher code and book say,
// whatever the session was left holding: a partial settlement into the partial tables, a final one
// into the final tables; the number typed, or the book's (given back for the form to show once
// committed); a sale's "BE" row registered as a sale's, a purchase's as a purchase's.
TEST_P(GrabacionHacienda, TheRecordsSaveByItsCodeAndBook) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        bool prenumerado;
        std::int32_t numero, devuelto;
        const char* cabeza;
        int ultimo = 41;  // the book's last number
    };
    for (const Caso& c :
         {Caso{"partial, number typed", "P", false, 42, 0, "PARCIALCABEZA"},
          Caso{"final, number typed", "F", false, 42, 0, "FINALCABEZA"},
          Caso{"partial on a pre-numbered book", "P", true, 42, 42, "PARCIALCABEZA"},
          Caso{"the first number of a pre-numbered book", "F", true, 1, 1, "FINALCABEZA", 0}}) {
        SCOPED_TRACE(c.nombre);
        vaciar();
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ? WHERE TCO_TIPO = 'LP'",
                       {Value(c.ultimo)});
        nuevoFormulario({{5, "3", "100", "10", "30", "D", "N"}, {9, "0", "1000", "3", "30", "D", "BE"}});
        vouchers::livestock::LiquidacionHaciendaAGrabar l =
            f().ArmarLiquidacionHaciendaAGrabar(business::ClaveDeSesion(s()));
        l.tipoLiquidacion = c.tipo;
        l.prenumerado = c.prenumerado;
        if (c.prenumerado) l.clave.Numero = 7;
        // What another voucher left in the session: the record's are the ones written.
        s().GLO_TipoLiquidacion = std::string(c.tipo) == "P" ? "F" : "P";
        s().GLO_Prenumerado = !c.prenumerado;
        s().GLO_CompraVenta = "V";
        vouchers::livestock::NumerosLiquidacionHacienda n;
        ASSERT_TRUE(vouchers::livestock::GrabarLiquidacionHacienda(s(), l, n));
        EXPECT_EQ(n.numero, c.devuelto);
        EXPECT_EQ(filas(c.cabeza), 1);
        EXPECT_EQ(filas("PARCIALCABEZA") + filas("FINALCABEZA"), 1);
        const char* prefijo = std::string(c.cabeza) == "PARCIALCABEZA" ? "PAV" : "FIV";
        EXPECT_EQ(contar(std::string("SELECT ") + prefijo + "_NUMEROCOMPROBANTE FROM " + c.cabeza), c.numero);
        // Every row after the header carries the number drawn for it.
        const std::string lineas =
            std::string(c.cabeza) == "PARCIALCABEZA" ? "PARCIALRENGLON" : "FINALRENGLON";
        const std::string renglon = std::string(c.cabeza) == "PARCIALCABEZA" ? "PVR" : "FVR";
        const std::string numero = std::to_string(c.numero);
        EXPECT_EQ(columna("SELECT DISTINCT " + renglon + "_NUMEROCOMPROBANTE FROM " + lineas),
                  std::vector<std::string>{numero});
        EXPECT_EQ(columna("SELECT DISTINCT DEU_NUMEROCBANTE FROM IECTASCTES"),
                  std::vector<std::string>{numero});
        EXPECT_EQ(columna("SELECT DIM_NUMEROCBANTE FROM IECTASCTESIM"), std::vector<std::string>{numero});
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION LIKE '%-" +
                         documents::ConCeros(c.numero, 8) + " %'"),
                  1);
        // The record's purchase: its "BE" row registers as a purchase's gross income.
        EXPECT_EQ(columna("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN"),
                  std::vector<std::string>{"B3895"});
        s().GLO_TipoLiquidacion = "P";
        s().GLO_Prenumerado = false;
        s().GLO_CompraVenta = "C";
    }
}

}  // namespace
