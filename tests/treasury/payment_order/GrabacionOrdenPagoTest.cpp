// The save and the deletion of a payment order without the form: the numbers taken inside the save and
// given back by a rollback, the header's calls and the audit row, a failure anywhere leaving every table
// and numerator as before, the own-cheque numbering held by "FC" from before the save to after its
// printing, and the deletion's header, entry and audit row. On both engines.
#include "data/Bloqueos.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/ui/TestHost.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/ValoresGrabados.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using db::Value;
using documents::CabeceraCaratula;
using documents::FallaPasoCaratula;
using documents::NumerosCaratula;
using treasury::payment_order::OrdenPagoABorrar;
using treasury::payment_order::OrdenPagoAGrabar;

class GrabacionOrdenPago : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        sucursalYOperador();
        s().GLO_UsuarioBloqueo = "ANA";
        numeradores();
    }
    // The branch's carátula (151), entry (50) and "OP" book (47) counters.
    void numeradores() {
        numerador("NUMERADOR_CARATULAS", 151);
        numerador("NUMERADOR_ASIENTOS", 50);
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('OP', 1, 'X', 47, 999999)");
    }
    void numerador(const char* nombre, std::int32_t valor) {
        admin->execute("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                       {Value(nombre), Value(valor)});
    }
    std::int32_t valorNumerador(const char* nombre) {
        return admin->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = ?", {Value(nombre)})
            .toInt32();
    }
    std::int32_t ultimaOrden() {
        return admin->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'OP'").toInt32();
    }
    // An order to the supplier 1-1004 in pesos paying 1000, with `otras` over its header.
    static CabeceraCaratula cabecera(const std::function<void(CabeceraCaratula&)>& otras = {}) {
        CabeceraCaratula c;
        c.caratula[3] = Value("02/12/2024");
        c.caratula[6] = Value("1");
        c.caratula[7] = Value("18");
        c.caratula[9] = Value("OP");
        c.caratula[10] = Value("PR");
        c.caratula[11] = Value("3");
        c.caratula[12] = Value("02/12/2024");
        c.caratula[14] = Value("01/01/1900");
        c.caratula[19] = Value("000010000001004");
        c.caratula[20] = Value("Transportes del Litoral S.A.");
        c.caratula[22] = Value("0");
        c.caratula[29] = Value("3");
        c.caratula[31] = Value("1");
        c.caratula[32] = Value("1");
        for (int p : {33, 34, 35}) c.caratula[static_cast<std::size_t>(p)] = Value("1000");
        c.caratula[36] = Value("1");
        c.caratula[37] = Value("2");
        c.caratula[39] = Value("1");
        c.caratula[40] = c.caratula[41] = Value("0");
        c.observaciones = "Pago de fletes";
        c.lst = {"1", "1004", "Transportes del Litoral S.A.", "", "0", "0", "", "", "PAGO A CUENTAS"};
        if (otras) otras(c);
        return c;
    }
    OrdenPagoAGrabar orden(const std::function<void(CabeceraCaratula&)>& otras = {}) {
        OrdenPagoAGrabar o;
        o.sucursal = 1;
        o.pagoA = 1;
        o.cabecera = cabecera(otras);
        o.comprobante = {Value("OP"), Value("PR")};
        return o;
    }
    bool grabar(data::Session& ses, OrdenPagoAGrabar& o, NumerosCaratula& n) {
        std::uint8_t estado = 0;
        const bool ok = treasury::payment_order::GrabarOrdenPago(ses, o, n, estado);
        EXPECT_EQ(estado, 0);
        return ok;
    }
    bool grabar(OrdenPagoAGrabar& o, NumerosCaratula& n) { return grabar(s(), o, n); }
    // The step a save that must fail names, with its error; an empty step when it went through.
    FallaPasoCaratula falla(data::Session& ses, OrdenPagoAGrabar& o) {
        NumerosCaratula n;
        std::uint8_t estado = 0;
        try {
            treasury::payment_order::GrabarOrdenPago(ses, o, n, estado);
        } catch (const FallaPasoCaratula& f) {
            EXPECT_EQ(estado, 0);
            return f;
        }
        return {};
    }
    static std::int32_t numeroError(const FallaPasoCaratula& f) {
        if (!f.error) return -1;
        try {
            std::rethrow_exception(f.error);
        } catch (const config::ErrorEjecucion& e) {
            return e.numero();
        } catch (...) {
        }
        return -2;
    }
    NumerosCaratula grabada() {
        OrdenPagoAGrabar o = orden();
        NumerosCaratula n;
        EXPECT_TRUE(grabar(o, n));
        return n;
    }
    // Every table and numerator the save touches, to compare before and after.
    std::vector<int> huella() {
        return {contar("SELECT COUNT(*) FROM IECARATULAS"),
                contar("SELECT COUNT(*) FROM IECARATULASCAMBIOS"),
                contar("SELECT COUNT(*) FROM IECARATULASIMPDET"),
                contar("SELECT COUNT(*) FROM LST_CARATULAS"),
                contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET"),
                contar("SELECT COUNT(*) FROM AUDITORIA"),
                valorNumerador("NUMERADOR_CARATULAS"),
                valorNumerador("NUMERADOR_ASIENTOS"),
                ultimaOrden()};
    }
    int bloqueosFC() {
        return contar(
            "SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IETCOMPROBSUC' AND BLO_CLAVE = 'FC'");
    }
    // The deletion of the order saved as `n`, with its entry.
    OrdenPagoABorrar borrado(const NumerosCaratula& n) {
        OrdenPagoABorrar o;
        o.sucursal = 1;
        o.caratula = n.caratula;
        o.ordenPago = n.externo;
        o.comprobante = {Value("OP"), Value("PR")};
        o.sucursalAsiento = 1;
        o.asiento = n.asiento;
        return o;
    }
};

// A saved order takes the next carátula, entry and order numbers inside the save, writes its header,
// its listing copy and one audit row "A", and prints once committed.
TEST_P(GrabacionOrdenPago, ASaveTakesItsNumbersWritesHeaderCopyAndAuditAndPrints) {
    OrdenPagoAGrabar o = orden([](CabeceraCaratula& c) {
        c.observaciones = "Pop=(P-1-12)";
        c.copiaSinObservaciones = true;
    });
    NumerosCaratula vistos;
    o.numerados = [&](const NumerosCaratula& n) { vistos = n; };
    int impresas = 0;
    o.imprimir = [&] {
        // The print reads the committed order.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 152"), 1);
        ++impresas;
    };
    NumerosCaratula n;
    ASSERT_TRUE(grabar(o, n));
    EXPECT_EQ(n.caratula, 152);
    EXPECT_EQ(n.asiento, 51);
    EXPECT_EQ(n.externo, 48);
    EXPECT_EQ(vistos.externo, 48) << "the form is told the numbers before any row is written";
    EXPECT_EQ(impresas, 1);
    db::RecordSet car =
        admin->query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 152");
    ASSERT_FALSE(car.eof());
    EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), "48");
    EXPECT_EQ(car["CAR_ASIENTOINGRESO"].toInt32(), 51);
    EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "000010000001004");
    EXPECT_EQ(car["CAR_DETALLE"].toText(), "Pop=(P-1-12)");
    EXPECT_EQ(car["CAR_IMPUTCTACTE"].toInt32(), 2);
    EXPECT_EQ(car["CAR_NETOLOCAL"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASCAMBIOS"), 0) << "a peso order has no rate row";
    db::RecordSet lst = admin->query("SELECT * FROM LST_CARATULAS WHERE CAR_CARATULA = 152");
    ASSERT_FALSE(lst.eof());
    EXPECT_EQ(lst["CAR_NUMERORECIBO"].toInt32(), 48);
    EXPECT_EQ(lst["CAR_TOTALMONEDA"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(lst["CAR_NETOMONEDA"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(lst["CAR_TITULO"].toText(), "PAGO A CUENTAS");
    EXPECT_TRUE(lst["CAR_DETALLE"].isNull() || lst["CAR_DETALLE"].toText().empty())
        << "the requests' details stay off the payee's copy";
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "A");
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "OP.PR-C:152-P:48");
    EXPECT_EQ(aud["AUD_TABLA"].toText(), "Orden de Pago");
    EXPECT_EQ(aud["AUD_SUBSISTEMA"].toText(), "Caja y Contabilidad");
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(bloqueosFC(), 0) << "no own cheque without number, no lock";
}

// Each of the header's positions lands in its own column of the carátula and, for those the listing copy
// repeats, in the copy's column; the copy's own positions after them. The header's values of one kind
// all differ (its dates, codes and amounts), so that a position read from its neighbour shows.
TEST_P(GrabacionOrdenPago, EachHeaderPositionLandsInItsColumnAndItsCopy) {
    OrdenPagoAGrabar o = orden([](CabeceraCaratula& c) {
        const std::vector<std::pair<int, const char*>> posiciones = {
            {4, "2"},        {5, "5"},           {6, "1"},         {7, "18"},     {8, "7"},
            {11, "3"},       {12, "03/12/2024"}, {13, "EQUIPO-1"}, {15, "ORDPA"}, {17, "4"},
            {21, "Calle 1"}, {22, "2000"},       {23, "6"},        {24, "30-1"},  {25, "9"},
            {26, "S"},       {27, "Referencia"}, {29, "8"},        {30, "R"},     {31, "2"},
            {32, "1.5"},     {33, "1000"},       {34, "990"},      {35, "980"},   {36, "11"},
            {37, "2"},       {38, "0"},          {39, "12"}};
        for (const auto& [p, v] : posiciones) c.caratula[static_cast<std::size_t>(p)] = Value(v);
        c.lst = {"1", "1004", "Transportes", "Calle 2", "3000", "10", "30-2", "RI", "PAGO A CUENTAS"};
    });
    NumerosCaratula n;
    ASSERT_TRUE(grabar(o, n));
    const auto car = [](const char* columna) {
        return std::string("SELECT ") + columna + " FROM IECARATULAS WHERE CAR_CARATULA = 152";
    };
    const auto lst = [](const char* columna) {
        return std::string("SELECT ") + columna + " FROM LST_CARATULAS WHERE CAR_CARATULA = 152";
    };
    prueba::EsperarValores(*admin,
                           {
                               {"the date", car("CAR_FECHAMOVIMIENTO"), "2024-12-02"},
                               {"the operator's group", car("CAR_GRUPOOPERADOR"), "2"},
                               {"the operator", car("CAR_CODIGOOPERADOR"), "5"},
                               {"the entity kind", car("CAR_TIPOENTIDAD"), "1"},
                               {"the movement class", car("CAR_CLASEMOV"), "18"},
                               {"the single imputation", car("CAR_IMPUTACIONUNICA"), "7"},
                               {"the type", car("CAR_TIPCONCTACTE"), "OP"},
                               {"the code", car("CAR_CODCONCTACTE"), "PR"},
                               {"the cash desk", car("CAR_CAJA"), "3"},
                               {"the entry date", car("CAR_FECHAINGRESO"), "2024-12-03"},
                               {"the station", car("CAR_EQUIPOINGRESO"), "EQUIPO-1"},
                               {"the accounting document", car("CAR_CODDOCCONTABLE"), "ORDPA"},
                               {"the book's number", car("CAR_NROEXTERNO"), "48"},
                               {"the sub-journal", car("CAR_CODIGOSUBDIARIO"), "4"},
                               {"the entry", car("CAR_ASIENTOINGRESO"), "51"},
                               {"the address", car("CAR_DOMICILIO"), "Calle 1"},
                               {"the postcode", car("CAR_CODPOSTAL"), "2000"},
                               {"the VAT code", car("CAR_CODIGOIVA"), "6"},
                               {"the tax id", car("CAR_CUIT"), "30-1"},
                               {"the grouping", car("CAR_AGRUPACIONCTACTE"), "9"},
                               {"the reference", car("CAR_REFERENCIA"), "Referencia"},
                               {"the current-account code", car("CAR_CODIGOCTACTE"), "8"},
                               {"the currency", car("CAR_MONEDA"), "2"},
                               {"the rate", car("CAR_CAMBIO"), "1.5"},
                               {"the net", car("CAR_NETOLOCAL"), "990"},
                               {"the imputation kind", car("CAR_IMPUTCTACTE"), "2"},
                               {"the UEN", car("TRA_SUCURSAL"), "1"},
                               {"the copy's branch", lst("CAR_SUCURSAL"), "1"},
                               {"the copy's date", lst("CAR_FECHAINGRESO"), "2024-12-02"},
                               {"the copy's operator's group", lst("CAR_GRUPOOPERADOR"), "2"},
                               {"the copy's operator", lst("CAR_CODIGOOPERADOR"), "5"},
                               {"the copy's entity kind", lst("CAR_TIPOENTIDAD"), "1"},
                               {"the copy's movement class", lst("CAR_CLASEMOV"), "18"},
                               {"the copy's single imputation", lst("CAR_IMPUTACIONUNICA"), "7"},
                               {"the copy's type", lst("CAR_TIPCONCTACTE"), "OP"},
                               {"the copy's code", lst("CAR_CODCONCTACTE"), "PR"},
                               {"the copy's cash desk", lst("CAR_CAJA"), "3"},
                               {"the copy's entry date", lst("CAR_FECHAMOVIMIENTO"), "2024-12-03"},
                               {"the copy's station", lst("CAR_EQUIPOINGRESO"), "EQUIPO-1"},
                               {"the copy's deletion date", lst("CAR_FECHABAJA"), "1900-01-01"},
                               {"the copy's accounting document", lst("CAR_CODDOCCONTABLE"), "ORDPA"},
                               {"the copy's number", lst("CAR_NUMERORECIBO"), "48"},
                               {"the copy's sub-journal", lst("CAR_CODIGOSUBDIARIO"), "4"},
                               {"the copy's entry", lst("CAR_ASIENTOINGRESO"), "51"},
                               {"the copy's entity", lst("CAR_CODIGOENTIDAD"), "000010000001004"},
                               {"the copy's name", lst("CAR_NOMBREENTIDAD"), "Transportes del Litoral S.A."},
                               {"the copy's grouping", lst("CAR_AGRUPACION"), "9"},
                               {"the copy's VAT appropriation", lst("CAR_APROPIACIONIVA"), "S"},
                               {"the copy's reference", lst("CAR_REFERENCIA"), "Referencia"},
                               {"the copy's detail", lst("CAR_DETALLE"), "Pago de fletes"},
                               {"the copy's current-account code", lst("CAR_CODIGOCTACTE"), "8"},
                               {"the copy's reserved", lst("CAR_RESERVADO"), "R"},
                               {"the copy's currency", lst("CAR_MONEDA"), "2"},
                               {"the copy's rate", lst("CAR_CAMBIO"), "1.5"},
                               {"the copy's total in currency", lst("CAR_TOTALMONEDA"), "1000"},
                               {"the copy's total", lst("CAR_TOTALLOCAL"), "990"},
                               {"the copy's net in currency", lst("CAR_NETOMONEDA"), "980"},
                               {"the copy's imputations", lst("CAR_CANTIDADIMPUTACIONES"), "11"},
                               {"the copy's imputation kind", lst("CAR_IMPUTCTACTE"), "2"},
                               {"the copy's last imputation", lst("CAR_ULTIMAIMPUTACION"), "12"},
                               {"the copy's account UEN", lst("CAR_UENCUENTA"), "1"},
                               {"the copy's account", lst("CAR_CODIGOCUENTA"), "1004"},
                               {"the copy's payee", lst("CAR_NOMBRERECIBO"), "Transportes"},
                               {"the copy's payee's address", lst("CAR_DOMICILIORECIBO"), "Calle 2"},
                               {"the copy's postcode", lst("CAR_CODIGOPOSTAL"), "3000"},
                               {"the copy's province", lst("CAR_PROVINCIA"), "10"},
                               {"the copy's tax id", lst("CAR_CUIT"), "30-2"},
                               {"the copy's VAT condition", lst("CAR_CONDICIONIVA"), "RI"},
                               {"the copy's title", lst("CAR_TITULO"), "PAGO A CUENTAS"},
                               {"the audit's user", "SELECT AUD_USUARIO FROM AUDITORIA", "ANA"},
                               {"the audit's UEN", "SELECT AUD_UEN FROM AUDITORIA", "1"},
                           });
}

TEST_P(GrabacionOrdenPago, TheAuditTextLeavesOutWhatTheVoucherCodeLacks) {
    using treasury::payment_order::InformacionAuditoria;
    EXPECT_EQ(InformacionAuditoria({Value("OP"), Value("PR")}, 152, 48), "OP.PR-C:152-P:48");
    EXPECT_EQ(InformacionAuditoria({Value(), Value("PR")}, 152, 48), ".PR-C:152-P:48");
    EXPECT_EQ(InformacionAuditoria({Value("OP"), Value()}, 152, 48), "OP-C:152-P:48");
}

// A foreign order writes its rate; 1000 pesos at rate 2 are 500 in the currency columns.
TEST_P(GrabacionOrdenPago, AForeignOrderWritesItsRate) {
    OrdenPagoAGrabar o = orden([](CabeceraCaratula& c) {
        c.extranjera = true;
        c.moneda = 2;
        c.cambio = "950";
        c.caratula[31] = Value("2");
        c.caratula[32] = Value("950");
        c.caratula[33] = c.caratula[35] = Value("500");
    });
    NumerosCaratula n;
    ASSERT_TRUE(grabar(o, n));
    db::RecordSet cb = admin->query("SELECT * FROM IECARATULASCAMBIOS");
    ASSERT_FALSE(cb.eof());
    EXPECT_EQ(cb["CCB_CARATULA"].toInt32(), 152);
    EXPECT_EQ(cb["CCB_MONEDA"].toInt32(), 2);
    EXPECT_EQ(cb["CCB_CAMBIO"].toCurrency(), tesoreriatest::pesos("950"));
    EXPECT_EQ(cb["CCB_SUCURSAL"].toInt32(), 1);
    db::RecordSet lst = admin->query("SELECT * FROM LST_CARATULAS");
    EXPECT_EQ(lst["CAR_TOTALMONEDA"].toCurrency(), tesoreriatest::pesos("500"));
    EXPECT_EQ(lst["CAR_TOTALLOCAL"].toCurrency(), tesoreriatest::pesos("1000"));
    EXPECT_EQ(lst["CAR_NETOMONEDA"].toCurrency(), tesoreriatest::pesos("500"));
}

// The writers run in their fixed order, the sundry ones and the postings by the payee kind.
TEST_P(GrabacionOrdenPago, TheWritersRunInTheirOrderByThePayeeKind) {
    struct Caso {
        long pagoA;
        const char* esperado;
    };
    for (const Caso& c : {Caso{1, "N C D L R V K A O"}, Caso{4, "N C D L R V K A O"},
                          Caso{5, "N C D L R V A O"}, Caso{6, "N C D L S R V P A O"}}) {
        SCOPED_TRACE(c.pagoA);
        std::string orden_;
        const auto paso = [&](const char* letra) -> std::function<void()> {
            return [&orden_, letra] { orden_ += orden_.empty() ? letra : std::string(" ") + letra; };
        };
        OrdenPagoAGrabar o = orden();
        o.pagoA = c.pagoA;
        auto& w = o.escritores;
        w.GenerarNroCheques = paso("N");
        w.SsprCtaCte_GrabarDetalle = paso("C");
        w.SsprDCCtaCte_GrabarDetalle = paso("D");
        w.SsprDCContabilidad_GrabarDetalle = paso("L");
        w.SsprVarios_GrabarDetalle = paso("S");
        w.SsprRetenciones_GrabarDetalle = paso("R");
        w.SsprValores_GrabarDetalle = paso("V");
        w.ActCtasCtes = paso("K");
        w.ActPagosVarios = paso("P");
        w.GrabarAsiento = paso("A");
        w.GrabarOCC = paso("O");
        NumerosCaratula n;
        ASSERT_TRUE(grabar(o, n));
        EXPECT_EQ(orden_, c.esperado);
    }
}

// A failure in any step, injected in turn, leaves every table and numerator as before and names the
// step that failed with its number; the next save draws the same numbers.
TEST_P(GrabacionOrdenPago, AFailureAnywhereRollsTheWholeSaveBack) {
    const std::vector<int> antes = huella();
    struct Caso {
        const char* paso;
        const char* procedimiento;  // "" the writer itself fails
    };
    for (const Caso& c :
         {Caso{"IEMFRMOrdenesPago_GrabarMaestro", "Alta_Caratulas"},
          Caso{"IEMFRMOrdenesPago_GrabarMaestro", "Alta_CambiosCaratulas"},
          Caso{"IEMFRMOrdenesPago_GrabarMaestro", "Alta_Lst_Caratulas"},
          Caso{"IEMFRMOrdenesPago_GenerarNroCheques", ""},
          Caso{"IEMFRMOrdenesPago_SsprCtaCte_GrabarDetalle", ""},
          Caso{"IEMFRMOrdenesPago_SsprDCCtaCte_GrabarDetalle", ""},
          Caso{"IEMFRMOrdenesPago_SsprDCContabilidad_GrabarDetalle", ""},
          Caso{"IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle", ""},
          Caso{"IEMFRMOrdenesPago_SsprValores_GrabarDetalle", ""}, Caso{"IEMFRMOrdenesPago_ActCtasCtes", ""},
          Caso{"IEMFRMOrdenesPago_GrabarAsiento", ""}, Caso{"IEMFRMOrdenesPago_GrabarOCC", ""},
          Caso{"IEMFRMOrdenesPago_Auditoria", "Nove_Auditoria"}}) {
        SCOPED_TRACE(std::string(c.paso) + " " + c.procedimiento);
        prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
        const db::Catalogue* propio = s().Catalogo;
        if (*c.procedimiento) s().Catalogo = catalogo.get();
        OrdenPagoAGrabar o = orden([](CabeceraCaratula& cab) {
            cab.extranjera = true;
            cab.moneda = 2;
            cab.cambio = "2";
        });
        bool impresa = false;
        o.imprimir = [&] { impresa = true; };
        // Each writer leaves a line of the copy behind before the one under test fails.
        const auto escritor = [&](const char* nombre) -> std::function<void()> {
            return [this, &c, nombre] {
                s().Graba_conexion->execute(
                    "INSERT INTO LST_CARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, "
                    "IMD_GRUPOLINEA) VALUES (1, 152, 1, ?)",
                    {Value(static_cast<std::int32_t>(std::string(nombre).size()))});
                if (std::string(c.paso) == nombre && !*c.procedimiento)
                    throw config::ErrorEjecucion(547, std::string(nombre) + " falló");
            };
        };
        auto& w = o.escritores;
        w.GenerarNroCheques = escritor("IEMFRMOrdenesPago_GenerarNroCheques");
        w.SsprCtaCte_GrabarDetalle = escritor("IEMFRMOrdenesPago_SsprCtaCte_GrabarDetalle");
        w.SsprDCCtaCte_GrabarDetalle = escritor("IEMFRMOrdenesPago_SsprDCCtaCte_GrabarDetalle");
        w.SsprDCContabilidad_GrabarDetalle = escritor("IEMFRMOrdenesPago_SsprDCContabilidad_GrabarDetalle");
        w.SsprRetenciones_GrabarDetalle = escritor("IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle");
        w.SsprValores_GrabarDetalle = escritor("IEMFRMOrdenesPago_SsprValores_GrabarDetalle");
        w.ActCtasCtes = escritor("IEMFRMOrdenesPago_ActCtasCtes");
        w.GrabarAsiento = escritor("IEMFRMOrdenesPago_GrabarAsiento");
        w.GrabarOCC = escritor("IEMFRMOrdenesPago_GrabarOCC");
        const FallaPasoCaratula f = falla(s(), o);
        s().Catalogo = propio;
        EXPECT_EQ(f.paso, c.paso);
        EXPECT_EQ(numeroError(f), 547);
        EXPECT_FALSE(impresa);
        EXPECT_EQ(huella(), antes);
    }
    const NumerosCaratula n = grabada();
    EXPECT_EQ(n.caratula, 152);
    EXPECT_EQ(n.externo, 48);
}

// A header that cannot be read (a foreign order at rate 0 cannot divide) fails as the header.
TEST_P(GrabacionOrdenPago, AHeaderThatCannotBeReadFailsAsTheHeader) {
    const std::vector<int> antes = huella();
    OrdenPagoAGrabar o = orden();
    o.errorCabecera = std::make_exception_ptr(config::ErrorEjecucion(11, "División por cero"));
    const FallaPasoCaratula f = falla(s(), o);
    EXPECT_EQ(f.paso, "IEMFRMOrdenesPago_GrabarMaestro");
    EXPECT_EQ(numeroError(f), 11);
    EXPECT_EQ(huella(), antes);
}

// The numbering: a branch without entries saves entry 0 and goes on; a branch's or a book's first numbers
// are 1; an entry numerator refused at "Numerador Agotado" stores nothing and gives the carátula number
// back; so does the order's book.
TEST_P(GrabacionOrdenPago, TheNumbersOfABranchWithoutEntriesOrARefusingNumerator) {
    struct Caso {
        const char* nombre;
        const char* preparar;
        bool grabada;
        std::int32_t asiento, caratula, externo;
    };
    for (const Caso& c :
         {Caso{"no entries", "UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2", true, 0, 152, 48},
          Caso{"the branch's first numbers", "UPDATE IESUCURSALESNUM SET SUN_VALOR = 0", true, 1, 1, 48},
          Caso{"the book's first number", "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0", true, 51, 152, 1},
          Caso{"entries exhausted",
               "UPDATE IESUCURSALESNUM SET SUN_TOPE = 50 WHERE SUN_NUMERADOR = "
               "'NUMERADOR_ASIENTOS'",
               false, -1, 0, 0},
          Caso{"book exhausted", "UPDATE IETCOMPROBSUC SET TCO_NUMEROFINAL = 47", false, 51, 0, 0}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        const std::vector<int> antes = huella();
        if (!c.grabada) {
            host().expectMessage("supera el límite asignado", ui::MsgResult::OK, "Numerador Agotado");
            host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK,
                                 "Atención");
        }
        OrdenPagoAGrabar o = orden();
        bool numerada = false;
        o.numerados = [&](const NumerosCaratula&) { numerada = true; };
        NumerosCaratula n;
        EXPECT_EQ(grabar(o, n), c.grabada);
        EXPECT_EQ(numerada, c.grabada);
        if (c.grabada) {
            EXPECT_EQ(n.asiento, c.asiento);
            EXPECT_EQ(n.caratula, c.caratula);
            EXPECT_EQ(n.externo, c.externo);
            EXPECT_EQ(valorNumerador("NUMERADOR_ASIENTOS"), c.asiento == 0 ? 50 : c.asiento);
            EXPECT_EQ(admin->scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS").toInt32(), c.asiento);
        } else {
            EXPECT_EQ(host().pendingAnswers(), 0u);
            EXPECT_EQ(n.asiento, c.asiento);
            EXPECT_EQ(huella(), antes);
            EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 151) << "the carátula number is not consumed";
        }
        // The next case starts from the whole set of numerators again.
        for (const char* t :
             {"IECARATULAS", "LST_CARATULAS", "AUDITORIA", "IESUCURSALESNUM", "IETCOMPROBSUC"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
        numeradores();
    }
}

// The deletion deletes the order's entry from entry 1 on; an order saved without an entry (0) asks the
// journal for none.
TEST_P(GrabacionOrdenPago, TheDeletionDeletesAnEntryFromNumberOneAndNoneAtZero) {
    for (const std::int32_t asiento : {0, 1}) {
        SCOPED_TRACE(asiento);
        OrdenPagoABorrar o = borrado(grabada());
        o.asiento = asiento;
        std::vector<std::int32_t> borrados;
        o.BajaLogicaAsiento = [&](std::int16_t, std::int32_t a) {
            borrados.push_back(a);
            return true;
        };
        std::uint8_t estado = 0;
        ASSERT_TRUE(treasury::payment_order::BorrarOrdenPago(s(), o, estado));
        EXPECT_EQ(borrados, asiento == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{1});
    }
}

// The order's book is drawn under the lock other programs take on it ("OP" and the branch in five
// digits): while another station holds it the order takes no number and the save stores nothing.
TEST_P(GrabacionOrdenPago, AnotherStationHoldingTheBookLeavesTheOrderUnsaved) {
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(data::IEBloquearReg(**luis, data::kBaseDeDatos, "IETCOMPROBSUC", "OP00001",
                                    "Numeración de una Orden de Pago"));
    const std::vector<int> antes = huella();
    // On SQLite the save that holds the file is refused at once and told afterwards; on the server the user
    // is asked to retry, and cancels.
    host().answer(isSqlite() ? ui::MsgResult::OK : ui::MsgResult::Cancel);
    host().answer(ui::MsgResult::OK);
    OrdenPagoAGrabar o = orden();
    NumerosCaratula n;
    EXPECT_FALSE(grabar(o, n));
    EXPECT_EQ(host().pendingAnswers(), 0u);
    ASSERT_FALSE(host().messages().empty());
    EXPECT_NE(host().messages().front().box.text.find("IDENTIFICACION=OP00001"), std::string::npos);
    EXPECT_EQ(huella(), antes);
}

// Two stations saving orders of one branch at once get different carátula and order numbers.
TEST_P(GrabacionOrdenPago, TwoStationsSavingAtOnceGetDifferentNumbers) {
    constexpr int kVeces = 3;
    dosEstacionesALaVez(kVeces, [this](data::Session& estacion) {
        OrdenPagoAGrabar o = orden();
        NumerosCaratula n;
        std::uint8_t estado = 0;
        try {
            return treasury::payment_order::GrabarOrdenPago(estacion, o, n, estado);
        } catch (const FallaPasoCaratula& f) {
            throw std::runtime_error("failed in " + f.paso);
        }
    });
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT CAR_CARATULA) FROM IECARATULAS"), 2 * kVeces);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT CAR_NROEXTERNO) FROM IECARATULAS"), 2 * kVeces);
    EXPECT_EQ(valorNumerador("NUMERADOR_CARATULAS"), 151 + 2 * kVeces);
    EXPECT_EQ(ultimaOrden(), 47 + 2 * kVeces);
}

// "FC" held by another station: the lock's box comes again after every Cancel, and the first Cancel
// once 180 seconds have gone by ends the save with error 1, nothing stored. Once the other station lets
// it go, the save takes it, holds it through the printing and gives it back; a failed save gives it
// back too.
TEST_P(GrabacionOrdenPago, TheOwnChequeLockIsWaitedForHeldThroughThePrintingAndReleased) {
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(data::IEBloquearReg(**luis, data::kBaseDeDatos, "IETCOMPROBSUC", "FC",
                                    "Impresion de Cheques Automaticos"));
    const std::vector<int> antes = huella();
    // Two refusals at once ask again; 60 retries of 3 seconds reach the 180, where a refusal still asks
    // again; one more retry passes them and the next refusal ends it. The clock starts far from zero, as
    // a station's does.
    host().advance(3600000);
    for (int i = 0; i < 2; ++i) host().answer(ui::MsgResult::Cancel);
    for (int i = 0; i < 60; ++i) host().answer(ui::MsgResult::Retry);
    for (ui::MsgResult r : {ui::MsgResult::Cancel, ui::MsgResult::Retry, ui::MsgResult::Cancel})
        host().answer(r);
    OrdenPagoAGrabar o = orden();
    o.chequesSinNumero = true;
    const long long inicio = host().now();
    const FallaPasoCaratula f = falla(s(), o);
    EXPECT_EQ(f.paso, treasury::payment_order::kPasoGrabarForm);
    EXPECT_EQ(numeroError(f), 1);
    EXPECT_GE(host().now() - inicio, 180000);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    int cajas = 0;
    for (const auto& m : host().messages())
        if (m.box.text.find("Bloqueado por la Red") != std::string::npos) ++cajas;
    EXPECT_EQ(cajas, 65);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(bloqueosFC(), 1) << "the other station's lock stays";

    ASSERT_TRUE(data::IEDesbloquearReg(**luis, data::kBaseDeDatos, "IETCOMPROBSUC", "FC"));
    OrdenPagoAGrabar conCheques = orden();
    conCheques.chequesSinNumero = true;
    int durante = -1;
    conCheques.imprimir = [&] { durante = bloqueosFC(); };
    NumerosCaratula n;
    ASSERT_TRUE(grabar(conCheques, n));
    EXPECT_EQ(durante, 1) << "held through the printing";
    EXPECT_EQ(bloqueosFC(), 0) << "released after it";

    // A failed save gives it back.
    prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
    s().Catalogo = catalogo.get();
    OrdenPagoAGrabar fallida = orden();
    fallida.chequesSinNumero = true;
    EXPECT_EQ(falla(s(), fallida).paso, "IEMFRMOrdenesPago_Auditoria");
    EXPECT_EQ(bloqueosFC(), 0);
}

// The deletion marks the header deleted on the login's date, deletes the order's entry (kept by
// another branch here: by that branch) and writes the audit row "B" under the order's branch; a
// journal entry that cannot be deleted (error 1, naming it), and an order another station deleted
// after this one loaded it, roll it back.
TEST_P(GrabacionOrdenPago, TheDeletionMarksTheHeaderDeletesTheEntryAndAudits) {
    const NumerosCaratula n = grabada();
    prueba::fila(*admin, "IECTBASIENTO",
                 {{"ASE_SUCURSAL", std::int16_t{2}},
                  {"ASE_NUMEROASIENTOINT", n.asiento},
                  {"ASE_FECHA", db::DateTime::date(2024, 12, 2)},
                  {"ASE_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    const auto baja = [&](const char* tabla, const char* clave) {
        return admin->scalar(std::string("SELECT ") + tabla + " WHERE " + clave).toDate().yyyymmdd();
    };
    const char* kCaratula = "CAR_FECHABAJA FROM IECARATULAS";
    const char* kAsiento = "ASE_FECHABAJA FROM IECTBASIENTO";
    const char* kClaveCaratula = "CAR_SUCURSAL = 1 AND CAR_CARATULA = 152";
    const char* kClaveAsiento = "ASE_SUCURSAL = 2 AND ASE_NUMEROASIENTOINT = 51";

    // A journal entry that answers False rolls the deletion back.
    {
        OrdenPagoABorrar o = borrado(n);
        o.BajaLogicaAsiento = [](std::int16_t, std::int32_t) { return false; };
        std::uint8_t estado = 0;
        try {
            treasury::payment_order::BorrarOrdenPago(s(), o, estado);
            ADD_FAILURE() << "deleted without its entry";
        } catch (const FallaPasoCaratula& f) {
            EXPECT_EQ(f.paso, "IEMFRMOrdenesPago_BajaLogicaAsiento");
            EXPECT_EQ(numeroError(f), 1);
        }
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(baja(kCaratula, kClaveCaratula), "19000101");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 0);
    }
    OrdenPagoABorrar o = borrado(n);
    o.sucursalAsiento = 2;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::payment_order::BorrarOrdenPago(s(), o, estado));
    EXPECT_EQ(baja(kCaratula, kClaveCaratula), "20241201");
    EXPECT_EQ(baja(kAsiento, kClaveAsiento), "20241201");
    EXPECT_EQ(
        admin->scalar("SELECT TRA_SUCURSAL FROM IECARATULAS WHERE " + std::string(kClaveCaratula)).toText(),
        "1")
        << "the deletion names the station's UEN";
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA WHERE AUD_OPERACION = 'B'");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), "OP.PR-C:152-P:48");
    EXPECT_EQ(aud["AUD_UEN"].toInt32(), 1);

    // Deleted already (by another station): refused inside the transaction, nothing reversed again.
    s().GLO_FechaResto = db::DateTime::date(2024, 12, 5);
    OrdenPagoABorrar otra = borrado(n);
    int reversiones = 0;
    otra.reversiones.BajaCtaCte = [&] { ++reversiones; };
    try {
        treasury::payment_order::BorrarOrdenPago(s(), otra, estado);
        ADD_FAILURE() << "deleted twice";
    } catch (const FallaPasoCaratula& f) {
        EXPECT_EQ(f.paso, "IEMFRMOrdenesPago_BorrarMaestro");
    }
    EXPECT_EQ(reversiones, 0);
    EXPECT_EQ(baja(kCaratula, kClaveCaratula), "20241201");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

ORV_ON_BOTH_ENGINES(GrabacionOrdenPago);

}  // namespace
