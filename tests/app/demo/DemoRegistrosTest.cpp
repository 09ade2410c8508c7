// The treasury documents saved from records a test builds, with no form, against the same documents
// saved through their forms on the demo company: each save on a demo of its own copied from the same
// model (so both start from the same rows and draw the same numbers), then every row the save added
// to the tables it writes compared one by one, the audit's moment as set.
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Connection.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DemoRegistros.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/app/demo/RegistrosDemo.h"
#include "tests/support/FilasEscritas.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/Registro.h"
#include "treasury/canje/posting/GrabarCanje.h"
#include "treasury/library/Registro.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/Registro.h"
#include "treasury/payment_order/posting/GrabarOrdenPago.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using db::Value;
using namespace pruebademo;

// The tables a receipt's save writes.
const std::vector<std::string> kTablasRecibo = {
    "IECARATULAS",    "IECARATULASCAMBIOS", "LST_CARATULAS",  "IECARATULASIMPDET", "LST_CARATULASIMPDET",
    "IECTASCTES",     "IECTASCTESIM",       "IECTBASIENTO",   "IECTBASIENTODET",   "AUDITORIA",
    "IECARATULASVAL", "LST_CARATULASVAL",   "IETIPOSENTRETEN"};

// The receipt the demo's receipt test types, as a test writes it down: account 1-1002 charged the
// interest debit note "DR NDCOB" of 100 and paying it in cash, on the session's cash date.
treasury::receipt::ReciboAGrabar reciboDeRegistros(const data::Session& s) {
    namespace rc = treasury::receipt;
    const std::string fecha = s.GLO_FechaCaja.ddmmyyyy();
    const auto texto = [](const std::string& t) { return Value(t); };
    const auto corto = [](std::int16_t n) { return Value(n); };
    const db::Currency uno = *db::Currency::parse("1"), cien = *db::Currency::parse("100");
    const std::string nombre = "Martínez, Juan Carlos", referencia = "Intereses cobrados";
    rc::ReciboAGrabar r;
    r.sucursal = 1;
    r.aCuentas = true;
    auto& v = r.cabecera.caratula;
    v[1] = texto("1");
    v[3] = texto(fecha);
    for (int p : {4, 5, 6, 17, 31}) v[static_cast<std::size_t>(p)] = corto(1);
    v[7] = corto(5);
    v[9] = texto("RC");
    v[10] = texto("CL");
    v[11] = texto("1");
    v[12] = texto(fecha);
    v[13] = texto(s.GLO_NombrePC);
    v[14] = texto("01/01/1900");
    v[15] = texto("RECIB");
    v[19] = texto("000010000001002");
    v[20] = texto(nombre);
    v[21] = texto("Belgrano 455   ");
    v[22] = corto(2600);
    v[23] = texto("4");
    v[24] = texto("20145556660");
    v[25] = texto("1");
    v[27] = texto(referencia);
    v[29] = corto(100);
    for (int p : {32, 36, 37, 39}) v[static_cast<std::size_t>(p)] = texto("1");
    for (int p : {33, 34, 35, 38}) v[static_cast<std::size_t>(p)] = texto("0");
    v[40] = texto("");
    v[41] = texto("");
    r.cabecera.moneda = 1;
    r.cabecera.cambio = "1";
    r.cabecera.lst = {"1",
                      "1002",
                      nombre,
                      "Belgrano 455   ",
                      "2600",
                      "21",
                      "20-14555666-0",
                      "4   - RESPONSABLE MONOTRIBUTO",
                      "RECIBO A CUENTAS"};
    r.auditoria = {Value("RC"), Value("CL"), 0, 0};

    // Neither tab's lines are saved: the note reaches the current account only.
    r.lineas.grabaCtaCte = false;
    r.lineas.grabaDCCtaCte = false;
    r.lineas.uen = "1";
    r.lineas.fecha = fecha;
    r.lineas.agrupacion = "1";
    documents::NotaDCCtaCte nota;
    nota.cuenta = "011002";
    nota.codigo = "DRNDCOB";
    nota.codigoCtaCte = "100";
    nota.claseMov = "3";
    nota.tipoEntidad = "1";
    nota.dh = "D";
    nota.monto = "100";
    r.lineas.dcCtaCte = {nota};

    documents::FilaValor efectivo;
    for (const auto& [columna, valor] : {std::pair{1, "1"}, std::pair{21, "1"}, std::pair{22, "100"},
                                         std::pair{23, "1"}, std::pair{25, "100"}})
        efectivo.celdas[static_cast<std::size_t>(columna)] = valor;
    r.valores = {{efectivo}, nombre};

    rc::CtaCteRecibo c;
    c.documento = {1, 0, fecha, "H"};
    c.antiguedad.documento = c.documento;
    c.antiguedad.uenLineas = texto("1");
    c.antiguedad.uenCuenta = 1;
    c.antiguedad.codigoCuenta = 1002;
    c.antiguedad.moneda = 1;
    c.antiguedad.cambio = uno;
    c.antiguedad.fechaCotizacion = s.GLO_FechaCaja.yyyymmdd();
    c.dc = {1, 0, fecha, texto("1"), 1, uno};
    documents::MovimientoPropioCtaCte m;
    m.clave = {corto(1),    texto("1"), texto("1002"), texto("100"),           texto("RC"),
               texto("CL"), texto("R"), corto(1),      Value(std::int32_t{0}), texto(fecha)};
    m.afectacion = "H";
    m.clasemov = texto("5");
    m.agrupacion = texto("1");
    m.moneda = 1;
    m.cambio = uno;
    m.sucursal = 1;
    m.fecha = fecha;
    m.referencia = referencia;
    c.movimiento = m;
    c.fuentes = {{cien, "H", "H", fecha, "EFE - " + referencia, 1}};
    r.ctaCte = c;

    rc::AsientoRecibo a;
    documents::AsientoCaratula& e = a.registros;
    e.sucursal = 1;
    e.fecha = s.GLO_FechaCaja;
    e.codigo = {1, "RC", "CL", "RECIB", 5, "100"};
    e.codigoEntidad = "01001002";
    e.moneda = 1;
    e.cambio = uno;
    e.caja = 1;
    documents::ValorAsiento caja;
    caja.fila = 1;
    caja.clase = 1;
    caja.moneda = 1;
    caja.totalMoneda = cien;
    caja.cambio = uno;
    caja.totalLocal = cien;
    e.valores = {caja};
    e.dcCtaCte = {{"D", "DRNDCOB", cien}};
    e.agrupacion = 1;
    e.codigoCtaCteAnticipo = 1;
    a.referencia = {"RECIBO A CUENTAS", nombre, referencia, 0, 0};
    r.asiento = a;
    return r;
}

// The receipt typed into its form on one demo and saved with "Grabar", the same receipt saved from
// records on another: the same numbers drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAReceiptPostsTheRowsItsFormPostsOnTheDemo) {
    treasury::receipt::NumerosRecibo delForm;
    const std::vector<std::string> conForm =
        filasNuevas(kTablasRecibo, [&](ui::TestHost& host, data::Session& s) {
            reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
                cobrarIntereses(r);
                r.FtxtReferencia.setText("Intereses cobrados");
                grabarBalanceado(r);
                delForm = {r.NumeroCaratula, r.NumeroAsiento, r.NumeroRecibo};
                r.clickControl(r.ScmdSalir);
            });
            EXPECT_EQ(host.pendingAnswers(), 0u);
        });
    treasury::receipt::NumerosRecibo n;
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasRecibo, [&](ui::TestHost&, data::Session& s) {
            // The operator the form's callers give it.
            s.GLO_OperadorGrupo = 1;
            s.GLO_OperadorCodigo = 1;
            treasury::receipt::ReciboAGrabar r = reciboDeRegistros(s);
            std::uint8_t estado = 0;
            ASSERT_TRUE(treasury::receipt::GrabarRecibo(s, r, n, estado));
            EXPECT_EQ(estado, 0);
        });
    ASSERT_GT(delForm.asiento, 0);
    EXPECT_EQ(n.caratula, delForm.caratula);
    EXPECT_EQ(n.asiento, delForm.asiento);
    EXPECT_EQ(n.recibo, delForm.recibo);
    // The header and its copy, the value line and its copy, the note and the receipt on the current
    // account, the entry with its two lines, the audit.
    EXPECT_EQ(conForm.size(), 10u);
    EXPECT_EQ(deRegistros, conForm);
}

// The tables a payment order's or a canje's save writes: the receipt's, the documents and the bank
// accounts' movements.
std::vector<std::string> tablasOrden() {
    std::vector<std::string> t = kTablasRecibo;
    t.insert(t.end(), {"IEDOCUMENTOS", "IEBANCOSCTACTE"});
    return t;
}

// The payment order the demo's order test types, as a test writes it down: 100 paid in advance to the
// carrier's current account 1-1004 in cash, on the session's cash date, its two withholding regimes
// listed at nothing.
treasury::payment_order::OrdenPagoAGrabar ordenDeRegistros(
    const data::Session& s, const std::string& referencia = "Orden de prueba") {
    namespace po = treasury::payment_order;
    const std::string fecha = s.GLO_FechaCaja.ddmmyyyy();
    const auto texto = [](const std::string& t) { return Value(t); };
    const auto corto = [](std::int16_t n) { return Value(n); };
    const db::Currency cero, uno = *db::Currency::parse("1"), cien = *db::Currency::parse("100");
    const std::string nombre = "Transportes del Litoral S.A.";
    po::OrdenPagoAGrabar o;
    o.sucursal = 1;
    o.pagoA = po::pagoa::CtaCteProveedores;
    auto& v = o.cabecera.caratula;
    v[1] = texto("1");
    v[3] = texto(fecha);
    for (int p : {4, 5, 6, 17, 31}) v[static_cast<std::size_t>(p)] = corto(1);
    v[7] = corto(18);
    v[9] = texto("OP");
    v[10] = texto("PR");
    v[11] = texto("1");
    v[12] = texto(fecha);
    v[13] = texto(s.GLO_NombrePC);
    v[14] = texto("01/01/1900");
    v[15] = texto("ORDPA");
    v[19] = texto("000010000001004");
    v[20] = texto(nombre);
    v[21] = texto("Av. Pellegrini 840");
    v[22] = corto(2600);
    v[23] = texto("0");
    v[24] = texto("30711223343");
    v[25] = texto("1");
    v[27] = texto(referencia);
    v[29] = corto(100);
    for (int p : {32, 36, 37, 39}) v[static_cast<std::size_t>(p)] = texto("1");
    for (int p : {33, 34, 35, 38}) v[static_cast<std::size_t>(p)] = texto("100");
    v[40] = texto("0");
    v[41] = texto("0");
    o.cabecera.moneda = 1;
    o.cabecera.cambio = "1";
    o.cabecera.lst = {"1",
                      "1004",
                      nombre,
                      "Av. Pellegrini 840",
                      "2600",
                      "21",
                      "30-71122334-3",
                      "    - RESPONSABLE INSCRIPTO",
                      "PAGO A CUENTAS"};
    o.comprobante = {texto("OP"), texto("PR")};
    o.uen = 1;
    o.fecha = fecha;
    o.agrupacion = "1";

    documents::FilaValor efectivo;
    for (const auto& [columna, valor] : {std::pair{1, "1"}, std::pair{21, "1"}, std::pair{22, "100"},
                                         std::pair{23, "1"}, std::pair{25, "100"}})
        efectivo.celdas[static_cast<std::size_t>(columna)] = valor;
    o.valores = {efectivo};
    o.textoUen = "1";
    o.referenciaValores = nombre;

    // The payee's two regimes, nothing computed nor withheld: no line, no register row.
    po::RetencionesOrdenPagoAGrabar& r = o.retenciones;
    r.disponible = true;
    r.filas = {{1, {"RB", "B4396", "23 - Grupo 23", "0", "0", "0", "0", "23", "0", "0"}, false, false, false},
               {2,
                {"RJ", "G2784", "94 - GANANCIAS DN 830 Servicios", "0", "0", "0", "0", "94", "0", "0"},
                false,
                false,
                false}};
    r.fecha = fecha;
    documents::RetencionMensualAGrabar& sujeto = r.sujeto;
    sujeto.paso = "IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle";
    sujeto.sucursal = 1;
    sujeto.uen = "1";
    sujeto.tipoEntidad = texto("1");
    sujeto.codigoUen = "1";
    sujeto.codigoMae = "1004";
    sujeto.fecha = fecha;
    sujeto.razon = nombre;
    sujeto.domicilio = "Av. Pellegrini 840 (S2600) Venado Tuerto";
    sujeto.cuit = "30711223343";
    sujeto.referencia = referencia;
    sujeto.tipoConCtaCte = texto("OP");
    sujeto.conceptoCtaCte = texto("PR");
    sujeto.codigoPostal = Value(std::int32_t{2600});
    sujeto.numeroCero = true;

    po::CtaCteOrdenPagoAGrabar& c = o.ctasCtes;
    c.sucursal = 1;
    c.fecha = fecha;
    c.afectacion = "D";
    c.antiguedad.documento = {1, 0, fecha, "D"};
    c.antiguedad.uenLineas = texto("1");
    c.antiguedad.uenCuenta = 1;
    c.antiguedad.codigoCuenta = 1004;
    c.antiguedad.moneda = 1;
    c.antiguedad.cambio = uno;
    c.antiguedad.fechaCotizacion = s.GLO_FechaCaja.yyyymmdd();
    c.antiguedad.anticipo = cien;
    c.antiguedad.afectacionDeudas = "H";
    c.antiguedad.afectacionAnticipo = "H";
    documents::MovimientoPropioCtaCte& m = c.movimiento;
    m.clave = {corto(1),    texto("1"), texto("1004"), texto("100"),           texto("OP"),
               texto("PR"), texto("P"), corto(1),      Value(std::int32_t{0}), texto(fecha)};
    m.afectacion = "D";
    m.clasemov = texto("18");
    m.agrupacion = texto("1");
    m.moneda = 1;
    m.cambio = uno;
    m.sucursal = 1;
    m.fecha = fecha;
    m.referencia = referencia;
    po::FuenteValorOrdenPago caja;
    caja.fuente = {cien, "D", "D", "", "", 1};
    caja.registro.VAL_SUCURSAL = 1;
    caja.registro.VAL_VALORINGEGR = 2;
    caja.registro.VAL_CLASEVALOR = 1;
    caja.registro.VAL_CODIGOMONEDA = 1;
    caja.registro.VAL_TOTALMONEDA = cien;
    caja.registro.VAL_CAMBIOMONEDA = uno;
    caja.registro.VAL_TOTAL = cien;
    c.fuentesValores = {caja};
    c.referencia = " - " + referencia;
    c.aCuentas = true;
    c.creditoDC = cien;
    c.moneda = 1;
    c.cambio = uno;
    c.regimenes = {{"B4396", false, cero, cero, cero}, {"G2784", true, cero, cero, cero}};
    c.uenCuenta = 1;
    c.codigoCuenta = 1004;
    o.vinculos = {1, 1004, texto("OP"), texto("PR"), fecha, {}};

    po::AsientoOrdenPago a;
    a.titulo = "PAGO A CUENTAS";
    a.detalle = nombre + "-" + referencia;
    documents::AsientoCaratula& e = a.asiento;
    e.sucursal = 1;
    e.fecha = s.GLO_FechaCaja;
    e.codigo = {1, "OP", "PR", "ORDPA", 18, "100"};
    e.codigoEntidad = "01001004";
    e.moneda = 1;
    e.cambio = uno;
    e.caja = 1;
    e.egreso = true;
    documents::ValorAsiento valor;
    valor.fila = 1;
    valor.clase = 1;
    valor.moneda = 1;
    valor.totalMoneda = cien;
    valor.cambio = uno;
    valor.totalLocal = cien;
    e.valores = {valor};
    e.anticipo = cien;
    e.agrupacion = 1;
    e.codigoCtaCteAnticipo = 3;
    e.retenciones = {{"B4396", cero}, {"G2784", cero}};
    o.asiento = a;
    return o;
}

// The carrier's order of 100 in advance paid in cash typed into a new order, the imputation by age
// declined, and saved with "Grabar"; `retoque` runs on the form once it is typed. Its numbers in `numeros`.
void anticipoDeCienConForm(
    ui::TestHost& host, data::Session& s, documents::NumerosCaratula& numeros,
    const std::function<void(treasury::payment_order::IEMFRMOrdenesPago&)>& retoque = {}) {
    namespace po = treasury::payment_order;
    po::RegistrarFormularios();
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
        auto& o = dynamic_cast<po::IEMFRMOrdenesPago&>(f);
        ordenAlTransportista(o, "Orden de prueba");
        ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
        anticipar(o, host, "100");
        pagarEnEfectivo(o, "100");
        if (retoque) retoque(o);
        balancearEnCien(o);
        o.clickControl(o.SCMDGrabar);
        EXPECT_EQ(o.FtxtReferencia.text(), "") << "the saved order made way for the next";
        numeros = {o.NumeroCaratula, o.AsientoIngreso, o.NumeroOrdenPago};
        o.clickControl(o.SCMDSalir);
    });
    forms::Apertura a{s, "IEMFRMOrdenesPago"};
    a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// The order typed into its form on one demo, the imputation by age declined, and saved with "Grabar";
// the same order saved from records on another: the same numbers drawn and the same rows written.
TEST_F(DemoRegistros, FromRecordsAPaymentOrderPostsTheRowsItsFormPostsOnTheDemo) {
    namespace po = treasury::payment_order;
    documents::NumerosCaratula delForm;
    const std::vector<std::string> conForm =
        filasNuevas(tablasOrden(),
                    [&](ui::TestHost& host, data::Session& s) { anticipoDeCienConForm(host, s, delForm); });
    documents::NumerosCaratula n;
    const std::vector<std::string> deRegistros =
        filasNuevas(tablasOrden(), [&](ui::TestHost&, data::Session& s) {
            po::OrdenPagoAGrabar o = ordenDeRegistros(s);
            std::uint8_t estado = 0;
            ASSERT_TRUE(po::GrabarOrdenPago(s, o, n, estado));
            EXPECT_EQ(estado, 0);
        });
    ASSERT_GT(delForm.asiento, 0);
    EXPECT_EQ(n.caratula, delForm.caratula);
    EXPECT_EQ(n.asiento, delForm.asiento);
    EXPECT_EQ(n.externo, delForm.externo);
    // The header and its copy, the advance's imputation line copy, the value line and its copy, the
    // order on the current account, the entry with its two lines, the audit.
    EXPECT_EQ(conForm.size(), 10u);
    EXPECT_EQ(deRegistros, conForm);
}

// The demo's invoice 140 of account 1-1002 the canje pays: its date and what is left of its 98000.
struct FacturaCanje {
    db::DateTime emitida;
    db::Currency resto;
};
constexpr const char* kFacturaCanje =
    "FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 140 AND "
    "DEU_CUOTA = 1";
FacturaCanje facturaCanje(data::Session& s) {
    db::Connection& c = *s.conexion;
    return {c.scalar(std::string("SELECT DEU_FECHACBANTE ") + kFacturaCanje).toDate(),
            *db::Currency::parse("98000") -
                c.scalar(std::string("SELECT DEU_IMPORTEPAGADO ") + kFacturaCanje).toCurrency()};
}

// The canje to account 1-1002 on the code "CB CANJE" the demo's canje test types, as a test writes it
// down: the rest of the invoice paid against the code's expense line, its own-farms bridge line left at
// nothing and undistributed, on the session's cash date.
treasury::canje::CanjeAGrabar canjeDeRegistros(const data::Session& s, const FacturaCanje& factura) {
    namespace cj = treasury::canje;
    const std::string fecha = s.GLO_FechaCaja.ddmmyyyy(), resto = factura.resto.toString();
    const auto texto = [](const std::string& t) { return Value(t); };
    const auto corto = [](std::int16_t n) { return Value(n); };
    const db::Currency cero, uno = *db::Currency::parse("1");
    const std::string referencia = "Flete 140";
    cj::CanjeAGrabar c;
    c.sucursal = 1;
    c.codigo = "CB-CANJE";
    c.uen = texto("1");
    auto& v = c.cabecera.caratula;
    for (const auto& [posicion, valor] :
         std::vector<std::pair<int, std::string>>{{1, "1"},
                                                  {3, fecha},
                                                  {6, "1"},
                                                  {9, "CB"},
                                                  {10, "CANJE"},
                                                  {11, "1"},
                                                  {12, fecha},
                                                  {13, s.GLO_NombrePC},
                                                  {14, "01/01/1900"},
                                                  {15, "CANJE"},
                                                  {19, "000010000001002"},
                                                  {20, "Martínez, Juan Carlos"},
                                                  {21, "Belgrano 455   "},
                                                  {22, "2600"},
                                                  {23, "0"},
                                                  {24, "20145556660"},
                                                  {25, "1"},
                                                  {27, referencia},
                                                  {32, "1"},
                                                  {33, resto},
                                                  {34, resto},
                                                  {35, resto},
                                                  {36, "1"},
                                                  {37, "1"},
                                                  {39, "0"},
                                                  {40, "0"},
                                                  {41, "0"}})
        v[static_cast<std::size_t>(posicion)] = texto(valor);
    for (int p : {4, 5, 17, 31}) v[static_cast<std::size_t>(p)] = corto(1);
    v[7] = corto(16);
    c.cabecera.moneda = 1;
    c.cabecera.cambio = "1";
    c.cabecera.sinCopia = true;

    // The invoice's imputation line.
    cj::LineaImputacionCanje linea;
    for (const auto& [campo, valor] :
         std::vector<std::pair<int, std::string>>{{5, "1"},
                                                  {6, "000010000001002"},
                                                  {7, "100"},
                                                  {8, "FC"},
                                                  {9, "FAC"},
                                                  {10, factura.emitida.ddmmyyyy()},
                                                  {12, "1"},
                                                  {13, "D"},
                                                  {14, ""},
                                                  {16, "1"},
                                                  {17, "1"},
                                                  {18, resto},
                                                  {19, resto},
                                                  {21, resto},
                                                  {25, "1"},
                                                  {27, ""},
                                                  {30, resto}})
        linea.campos.emplace_back(campo, texto(valor));
    linea.campos.emplace_back(4, Value(std::int32_t{1}));
    for (const auto& [campo, valor] : std::vector<std::pair<int, std::string>>{
             {15, "0"}, {20, resto}, {29, resto}, {31, ""}, {37, "01/01/1900"}, {38, "01/01/1900"}})
        linea.campos.emplace_back(campo, texto(valor));
    linea.campos.emplace_back(39, corto(1));
    linea.directos = {{11, "A000010000000140"}};
    c.lineasCtaCte = {linea};

    // The account's regime, nothing computed nor withheld.
    c.retenciones.fecha = fecha;
    c.retenciones.filas = {
        {1, {"RB", "B4396", "23 - Grupo 23", "0", "0", "0", "0", "23", "0", "0"}, false, false}};
    c.valores.documento.uen = "1";
    c.valores.documento.sucursal = 1;
    c.valores.documento.fechaIngreso = fecha;
    c.valores.documento.referencia = referencia;
    c.valores.documento.numeroDocumento = "0";

    c.ctaCte.fecha = fecha;
    c.ctaCte.fechaVarios = fecha;
    documents::CuotaImputada cuota;
    cuota.clave.UenCuenta = 1;
    cuota.clave.CodigoCuenta = 1002;
    cuota.clave.CodigoCtaCte = 100;
    cuota.clave.TipoConcepto = "FC";
    cuota.clave.Concepto = "FAC";
    cuota.clave.Letra = "A";
    cuota.clave.PuntoVenta = 1;
    cuota.clave.Numero = 140;
    cuota.clave.Fecha = factura.emitida.ddmmyyyy();
    cuota.clave.Cuota = 1;
    cuota.afectacion = "D";
    cuota.moneda = 1;
    cuota.totalLocal = *db::Currency::parse("98000");
    cuota.deuda = cuota.pagoLocal = factura.resto;
    cuota.cambioOrigen = cuota.cambio = uno;
    c.ctaCte.cuotas = {cuota};
    documents::MovimientoPropioCtaCte& m = c.ctaCte.propio.movimiento;
    m.clave = {texto("1"),     texto("1"), texto("1002"), texto("0"), texto("CB"),
               texto("CANJE"), texto("C"), texto("1"),    Value(),    texto(fecha)};
    m.afectacion = "D";
    m.clasemov = texto("16");
    m.agrupacion = texto("1");
    m.moneda = 1;
    m.cambio = uno;
    m.sucursal = 1;
    m.fecha = fecha;
    m.referencia = referencia;

    business::CabeceraAsiento& a = c.asiento.cabecera;
    a.ASE_FECHA = s.GLO_FechaCaja;
    a.ASE_SUCURSAL = 1;
    a.ASE_NROIMPUTACION = 1;
    a.ASE_TIPOENTIDAD = 9;
    a.ASE_TIPOCONCTACTE = "CB";
    a.ASE_CONCEPTOCTACTE = "CANJE";
    a.ASE_DOCCONTABLE = "CANJE";
    a.ASE_TIPOASIENTO = 1;
    a.ASE_FECHACARGA = s.GLO_FechaResto;
    a.ASE_CLASEMOV = 16;
    c.asiento.referencia = referencia;
    const std::string gastos = "00005000010000100048000010000000000",
                      puente = "00005000010000100047000010000000000";
    for (const auto& [lado, clave, cuenta, importe] :
         {std::tuple{"H", "CUENTA_CORRIENTE", "", factura.resto},
          std::tuple{"D", "CONTABILIDAD", gastos.c_str(), factura.resto},
          std::tuple{"D", "CONTABILIDAD", puente.c_str(), cero}}) {
        business::RenglonAsiento r;
        r.ASD_COLUMNA = lado;
        r.ASD_CLAVELOGICAMODELO = clave;
        r.ASD_CUENTAFISICA = cuenta;
        r.ASD_CODIGOMONEDA = 1;
        r.ASD_TOTALMONEDA = r.ASD_TOTAL = importe;
        r.ASD_CAMBIOMONEDA = uno;
        r.ASD_SUCURSAL = 1;
        r.ASD_NROIMPUTACION = 1;
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = db::DateTime::date(1900, 1, 1);
        c.asiento.renglones.push_back(r);
    }

    documents::DocumentoDistribucionEP& d = c.distribucion.documento;
    d.Sucursal = d.SucursalAuditoria = d.PuntoVenta = d.UenAsiento = 1;
    d.Fecha = s.GLO_FechaCaja;
    d.moneda = {documents::MonedaDistribucionEP::Modo::SegunSesion, 1, uno};
    d.InformacionBaja = "CB.CANJE-C:0";
    c.distribucion.informacionBaja = "CB.CANJE-C:";

    // The code's two ledger lines: the expense paid and the bridge.
    c.contabilidad.uen = "1";
    c.contabilidad.fecha = fecha;
    for (const auto& [cuenta, nombre, lado, importe] :
         {std::tuple{"510148001", "Gastos de Canje", "D", resto},
          std::tuple{"510147001", "Puente Explotaciones Propias", "", std::string("0")}}) {
        documents::FilaContableAGrabar f;
        f.celdas.celdas.assign(25, "");
        f.celdas.celdas[4] = cuenta;
        f.celdas.celdas[7] = nombre;
        f.celdas.celdas[8] = lado;
        f.celdas.celdas[17] = lado;
        f.celdas.celdas[21] = importe;
        f.celdas.celdas[22] = "A";
        f.moneda = {"1", true, "1"};
        c.contabilidad.filas.push_back(f);
    }
    return c;
}

// The box of the bridge line left undistributed.
constexpr const char* kPuente = "El importe puente de Explotaciones Propias";

// The canje typed into its form on one demo and saved with "Grabar", the same canje saved from records on
// another: the same numbers drawn and the same rows written, the invoice's instalment paid alike.
TEST_F(DemoRegistros, FromRecordsACanjePostsTheRowsItsFormPostsOnTheDemo) {
    namespace cj = treasury::canje;
    documents::NumerosCaratula delForm;
    const std::vector<std::string> conForm = filasNuevas(
        tablasOrden(),
        [&](ui::TestHost& host, data::Session& s) {
            treasury::RegistrarFormularios();
            cj::RegistrarFormularios();
            forms::Libreria libreria(host);
            forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
            s.GLO_OperadorGrupo = 1;
            s.GLO_OperadorCodigo = 1;
            const FacturaCanje factura = facturaCanje(s);
            const std::string emitida = factura.emitida.ddmmyyyy(), resto = factura.resto.toString();
            host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
                auto& k = dynamic_cast<cj::IEMFRMCanjes&>(f);
                namespace tab = cj::solapa;
                canjeFlete140(k, emitida, resto);
                k.StabSolapas.setTab(tab::Totales - 1);
                // The bridge line is left undistributed on purpose.
                host.expectMessage(kPuente, ui::MsgResult::OK, "Distribución Explotaciones");
                k.clickControl(k.ScmdGrabar);
                delForm.caratula = k.GL_Cla_CAR_CARATULA;
                k.clickControl(k.ScmdSalir);
            });
            forms::Apertura a{s, "IEMFRMCanjes"};
            a.propiedades = {{"Action", db::Value::byte(1)},
                             {"primeractivacion", db::Value(true)},
                             {"imput_canjes", db::Value::byte(63)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_EQ(host.pendingAnswers(), 0u);
        },
        kPuente);
    documents::NumerosCaratula n;
    const std::vector<std::string> deRegistros =
        filasNuevas(tablasOrden(), [&](ui::TestHost&, data::Session& s) {
            s.GLO_OperadorGrupo = 1;
            s.GLO_OperadorCodigo = 1;
            cj::CanjeAGrabar c = canjeDeRegistros(s, facturaCanje(s));
            std::uint8_t estado = 0;
            ASSERT_TRUE(cj::GrabarCanje(s, c, n, estado));
            EXPECT_EQ(estado, 0);
        });
    ASSERT_GT(delForm.caratula, 0);
    EXPECT_EQ(n.caratula, delForm.caratula);
    // The header, the invoice's and the two ledger lines' imputation lines, the canje and the paid
    // instalment on the current account, the entry with its three lines, the audit.
    EXPECT_EQ(conForm.size(), 11u);
    EXPECT_EQ(deRegistros, conForm);
}

// The same order to the carrier with the cheques above and the withholding, as a test writes it down:
// the cheques and the withholding pay 251500 in advance; the withholding takes its line, its copy and
// its register row with the certificate the save draws, and the own cheque the number its chequebook
// gives it.
treasury::payment_order::OrdenPagoAGrabar ordenConChequesDeRegistros(const data::Session& s) {
    namespace po = treasury::payment_order;
    const std::string fecha = s.GLO_FechaCaja.ddmmyyyy(), referencia = "Orden con cheques";
    const auto pesos = [](const char* t) { return *db::Currency::parse(t); };
    const db::Currency uno = pesos("1"), total = pesos("251500");
    po::OrdenPagoAGrabar o = ordenDeRegistros(s, referencia);
    for (int p : {33, 34, 35, 38}) o.cabecera.caratula[static_cast<std::size_t>(p)] = Value("251500");
    o.valores.assign(2, {});
    for (const auto& [columna, valor] : kChequePropioDemo)
        o.valores[0].celdas[static_cast<std::size_t>(columna)] = valor;
    for (const auto& [columna, valor] : kChequeCarteraDemo)
        o.valores[1].celdas[static_cast<std::size_t>(columna)] = valor;
    o.retenciones.filas = {{1,
                            {"RJ", "G2784", "1 - Fletes", "251000", "500", "0", "0", "1", "251000", "500"},
                            true,
                            true,
                            true}};

    po::CtaCteOrdenPagoAGrabar& c = o.ctasCtes;
    c.antiguedad.anticipo = c.creditoDC = total;
    c.regimenes.clear();
    po::FuenteValorOrdenPago propio, cartera;
    propio.fuente = {pesos("1000"), "D", "D", "", "", 1};
    data::LineaValor& p = propio.registro;
    p.VAL_SUCURSAL = 1;
    p.VAL_VALORINGEGR = 2;
    p.VAL_CLASEVALOR = 2;
    p.VAL_EMISOR = "11";
    p.VAL_EMI_CODIGOCTACTE = "4417/21";
    p.VAL_ORIGENDOC = 1;
    p.VAL_ENTREGADO = "Transportes del Litoral S.A.";
    p.VAL_CODIGOMONEDA = 1;
    p.VAL_TOTALMONEDA = p.VAL_TOTAL = pesos("1000");
    p.VAL_CAMBIOMONEDA = uno;
    cartera.fuente = {pesos("250000"), "D", "D", "", "", 2};
    data::LineaValor& k = cartera.registro;
    k.VAL_SUCURSAL = 1;
    k.VAL_VALORINGEGR = 2;
    k.VAL_CLASEVALOR = 2;
    k.VAL_NUMERODOC = "00012345";
    k.VAL_EMISOR = "7";
    k.VAL_ESTADODOC = 1;
    k.VAL_CODIGOMONEDA = 1;
    k.VAL_TOTALMONEDA = k.VAL_TOTAL = pesos("250000");
    k.VAL_CAMBIOMONEDA = uno;
    c.fuentesValores = {propio, cartera};
    c.otrasFuentes = {{pesos("500"), "D", "D", fecha, "1 - Fletes - " + referencia, 0}};

    documents::AsientoCaratula& e = o.asiento->asiento;
    documents::ValorAsiento chequePropio = e.valores.at(0);
    chequePropio.clase = 2;
    chequePropio.emisor = 11;
    chequePropio.cuentaBancaria = "4417/21";
    chequePropio.origenDoc = 1;
    chequePropio.totalMoneda = chequePropio.totalLocal = pesos("1000");
    documents::ValorAsiento chequeCartera = chequePropio;
    chequeCartera.fila = 2;
    chequeCartera.emisor = 7;
    chequeCartera.cuentaBancaria.clear();
    chequeCartera.origenDoc = 0;
    chequeCartera.estadoDoc = 1;
    chequeCartera.totalMoneda = chequeCartera.totalLocal = pesos("250000");
    e.valores = {chequePropio, chequeCartera};
    e.anticipo = total;
    e.retenciones = {{"G2784", pesos("500")}};
    return o;
}

// The order with cheques and the withholding typed into its form on one demo and saved, the same order
// saved from records on another: the same numbers drawn (the carátula, the entry, the order, the
// certificate's id and number, the own cheque's number) and the same rows written, the cheques' own rows
// and the chequebook's and the numerators' rows among them.
TEST_F(DemoRegistros, FromRecordsAPaymentOrderWithChequesAndAWithholdingPostsTheRowsItsFormPostsOnTheDemo) {
    namespace po = treasury::payment_order;
    // The numerators and the chequebook the save draws from too.
    std::vector<std::string> tablas = tablasOrden();
    tablas.insert(tablas.end(), {"IESUCURSALESNUM", "IETCOMPROBSUC"});
    documents::NumerosCaratula delForm;
    const std::vector<std::string> conForm = filasNuevas(tablas, [&](ui::TestHost& host, data::Session& s) {
        po::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<po::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden con cheques");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            chequesYRetencionAlTransportista(o, host);
            o.ImprimirChequesPropios = [] {};
            o.clickControl(o.SCMDGrabar);
            EXPECT_EQ(o.FtxtReferencia.text(), "") << "the saved order made way for the next";
            delForm = {o.NumeroCaratula, o.AsientoIngreso, o.NumeroOrdenPago};
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
    documents::NumerosCaratula n;
    std::vector<std::string> numerados;
    const std::vector<std::string> deRegistros = filasNuevas(tablas, [&](ui::TestHost&, data::Session& s) {
        po::OrdenPagoAGrabar o = ordenConChequesDeRegistros(s);
        o.chequeNumerado = [&](int fila, const std::string& numero, const std::string&) {
            numerados.push_back(std::to_string(fila) + "=" + numero);
        };
        std::uint8_t estado = 0;
        ASSERT_TRUE(po::GrabarOrdenPago(s, o, n, estado));
        EXPECT_EQ(estado, 0);
    });
    ASSERT_GT(delForm.asiento, 0);
    EXPECT_EQ(n.caratula, delForm.caratula);
    EXPECT_EQ(n.externo, delForm.externo);
    EXPECT_EQ(numerados, (std::vector<std::string>{"1=10015"}));
    std::set<std::string> escritas;
    for (const std::string& f : conForm) escritas.insert(f.substr(0, f.find(':')));
    for (const char* tabla : {"IETIPOSENTRETEN", "IEDOCUMENTOS", "IEBANCOSCTACTE", "IETCOMPROBSUC",
                              "IECARATULASIMPDET", "LST_CARATULASIMPDET"})
        EXPECT_EQ(escritas.count(tabla), 1u) << tabla;
    EXPECT_EQ(deRegistros, conForm);
}

// The order of 100 in advance above with an income-tax base of 80 computed and nothing withheld, typed
// into its form on one demo and saved, the same from records on another: the base reaches the advance's
// tax detail and the month's register, the same rows in both.
TEST_F(DemoRegistros, FromRecordsAnAdvanceWithAnIncomeTaxBasePostsItsTaxDetailOnTheDemo) {
    namespace po = treasury::payment_order;
    documents::NumerosCaratula delForm;
    const std::vector<std::string> conForm =
        filasNuevas(tablasOrden(), [&](ui::TestHost& host, data::Session& s) {
            anticipoDeCienConForm(host, s, delForm, [](po::IEMFRMOrdenesPago& o) {
                o.SsprRetenciones.setValue(2, documents::colretencion::BaseCalculada, "80");
            });
        });
    documents::NumerosCaratula n;
    const std::vector<std::string> deRegistros =
        filasNuevas(tablasOrden(), [&](ui::TestHost&, data::Session& s) {
            po::OrdenPagoAGrabar o = ordenDeRegistros(s);
            // The income-tax regime's computed base: its register row, and the advance's tax detail.
            po::RetencionOrdenPago& ganancias = o.retenciones.filas.at(1);
            ganancias.celdas.baseCalculada = "80";
            ganancias.mensual = true;
            o.ctasCtes.regimenes.at(1).calculada = *db::Currency::parse("80");
            std::uint8_t estado = 0;
            ASSERT_TRUE(po::GrabarOrdenPago(s, o, n, estado));
            EXPECT_EQ(estado, 0);
        });
    ASSERT_GT(delForm.asiento, 0);
    EXPECT_EQ(n.caratula, delForm.caratula);
    EXPECT_EQ(n.externo, delForm.externo);
    std::set<std::string> escritas;
    for (const std::string& f : conForm) escritas.insert(f.substr(0, f.find(':')));
    for (const char* tabla : {"IECTASCTESIM", "IETIPOSENTRETEN"})
        EXPECT_EQ(escritas.count(tabla), 1u) << tabla;
    EXPECT_EQ(deRegistros, conForm);
}

}  // namespace

// The records above for the tests of the postings' shared rules (RegistrosDemo.h).
treasury::receipt::ReciboAGrabar pruebademo::ReciboDeRegistros(const data::Session& s) {
    return reciboDeRegistros(s);
}
treasury::payment_order::OrdenPagoAGrabar pruebademo::OrdenPagoDeRegistros(const data::Session& s) {
    return ordenDeRegistros(s);
}
treasury::canje::CanjeAGrabar pruebademo::CanjeDeRegistros(data::Session& s) {
    return canjeDeRegistros(s, facturaCanje(s));
}
