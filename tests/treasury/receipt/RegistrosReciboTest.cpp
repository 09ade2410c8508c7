// A receipt saved from records a test builds, with no form, against the same receipt saved through its
// form on the same starting data: every row the save writes (header and its copy, imputation lines and
// their copy, current account, tax detail, journal entry, audit) compared one by one, the numbers each
// save drew and the time of the audit compared by their rule. And a failing step from records rolls
// everything back under the step's name. On both engines.
#include "data/Grabacion.h"
#include "platform/ui/TestHost.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/FilasContables.h"
#include "tests/support/FilasEscritas.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using tesoreriatest::FilaGrilla;
using treasury::receipt::NumerosRecibo;
using treasury::receipt::ReciboAGrabar;
namespace cobranza = treasury::receipt::cobranza;

// The tables a receipt's save writes.
const char* const kTablas[] = {
    "IECARATULAS",    "IECARATULASCAMBIOS", "LST_CARATULAS",  "IECARATULASIMPDET", "LST_CARATULASIMPDET",
    "IECTASCTES",     "IECTASCTESIM",       "IECTBASIENTO",   "IECTBASIENTODET",   "AUDITORIA",
    "IECARATULASVAL", "LST_CARATULASVAL",   "IETIPOSENTRETEN"};

class RegistrosRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        pagadores();
        codigoFactura();
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('DR', 'NDCOB', 'Nota de débito', 2)");
        numerosRecibo();
        // The entries' counter apart from the carátulas': every number a save draws is its own.
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = 200 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_CUENTAS', 40)");
        modeloAsiento();
    }
    // What the records' save stored under its own numbers: its lines under the carátula, its own
    // movement (if any) under the receipt's number.
    void guardadoBajoSusNumeros(const NumerosRecibo& n, int lineas, bool propio) {
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = " +
                         std::to_string(n.caratula)),
                  lineas);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = " +
                         std::to_string(n.asiento)),
                  0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC' AND DEU_CARATULA = " +
                   std::to_string(n.caratula) + " AND DEU_NUMEROCBANTE = " + std::to_string(n.recibo)) > 0,
            propio);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = " +
                         std::to_string(n.asiento) + " AND ASE_CARATULA = " + std::to_string(n.caratula)),
                  1);
    }
    // Every row of the tables, each named by its table.
    std::vector<prueba::FilaLeida> filas() {
        std::vector<prueba::ConsultaNombrada> consultas;
        for (const char* tabla : kTablas) consultas.push_back({tabla, std::string("SELECT * FROM ") + tabla});
        return prueba::LeerFilas(*admin, consultas);
    }
};

// The receipt to account 1-1 of 02/12/2024 carrying two D/C notes of 10 on the interest code, one each
// side, as a test writes it down: the header, the notes, the posting and the entry's records.
ReciboAGrabar reciboDeRegistros() {
    ReciboAGrabar r;
    r.sucursal = 1;
    r.aCuentas = true;
    auto& v = r.cabecera.caratula;
    const auto texto = [](const char* t) { return Value(t); };
    const auto corto = [](std::int16_t n) { return Value(n); };
    v[1] = texto("1");
    v[3] = texto("02/12/2024");
    v[4] = corto(2);
    v[5] = corto(5);
    v[6] = corto(1);
    v[9] = texto("RC");
    v[10] = texto("CL");
    v[11] = texto("3");
    v[12] = texto("02/12/2024");
    v[13] = texto("PC-ANA");
    v[14] = texto("01/01/1900");
    v[15] = texto("RECIB");
    v[17] = corto(1);
    v[19] = texto("000010000000001");
    v[20] = texto("Cuenta 1");
    v[21] = texto("");
    v[22] = texto("0");
    v[23] = texto("");
    v[24] = texto("20123456786");
    v[25] = texto("7");
    v[27] = texto("Cobranza de prueba");
    v[29] = texto("1");
    v[31] = corto(1);
    v[32] = texto("1");
    for (int p : {33, 34, 35, 38}) v[static_cast<std::size_t>(p)] = texto("0");
    for (int p : {36, 37, 39}) v[static_cast<std::size_t>(p)] = texto("1");
    v[40] = texto("");
    v[41] = texto("");
    r.cabecera.moneda = 1;
    r.cabecera.cambio = "1";
    r.cabecera.lst = {"1", "1", "Cuenta 1", "", "0", "0", "20-12345678-6", "", "RECIBO A CUENTAS"};
    r.auditoria = {Value("RC"), Value("CL"), 0, 0};

    r.lineas.uen = "1";
    r.lineas.fecha = "02/12/2024";
    r.lineas.agrupacion = "7";
    documents::NotaDCCtaCte credito;
    credito.cuenta = "01000001";
    credito.codigo = "DRNDCOB";
    credito.detalle = "Flete";
    credito.dh = "H";
    credito.monto = "10";
    documents::NotaDCCtaCte debito = credito;
    debito.detalle.clear();
    debito.dh = "D";
    r.lineas.dcCtaCte = {credito, debito};

    const db::Currency uno = tesoreriatest::pesos("1");
    treasury::receipt::CtaCteRecibo c;
    c.documento = {1, 0, "02/12/2024", "H"};
    c.antiguedad.documento = c.documento;
    c.antiguedad.uenLineas = Value("1");
    c.antiguedad.uenCuenta = 1;
    c.antiguedad.codigoCuenta = 1;
    c.antiguedad.moneda = 1;
    c.antiguedad.cambio = uno;
    c.antiguedad.fechaCotizacion = "20241202";
    c.dc = {1, 0, "02/12/2024", Value("7"), 1, uno};
    documents::MovimientoPropioCtaCte m;
    m.clave = {corto(1),           texto("1"),  texto("1"),
               texto("1"),         texto("RC"), texto("CL"),
               texto("R"),         corto(1),    Value(std::int32_t{0}),
               texto("02/12/2024")};
    m.afectacion = "H";
    m.clasemov = texto("5");
    m.agrupacion = texto("7");
    m.moneda = 1;
    m.cambio = uno;
    m.sucursal = 1;
    m.fecha = "02/12/2024";
    m.referencia = "Cobranza de prueba";
    c.movimiento = m;
    r.ctaCte = c;

    treasury::receipt::AsientoRecibo a;
    documents::AsientoCaratula& e = a.registros;
    e.fecha = db::DateTime::date(2024, 12, 2);
    e.codigo = {1, "RC", "CL", "RECIB", 0, ""};
    e.codigoEntidad = "01000001";
    e.moneda = 1;
    e.cambio = uno;
    e.caja = 3;
    e.agrupacion = 7;
    e.codigoCtaCteAnticipo = 1;
    e.dcCtaCte = {{"H", "DRNDCOB", tesoreriatest::pesos("10")}, {"D", "DRNDCOB", tesoreriatest::pesos("10")}};
    a.referencia = {"RECIBO A CUENTAS", "Cuenta 1", "Cobranza de prueba", 0, 0};
    r.asiento = a;
    return r;
}

// A receipt's value with the numbers its save drew written by their role.
prueba::ReglaColumna porRegla(const NumerosRecibo& n, const std::vector<std::int32_t>& notas) {
    return [n, notas](const std::string&, std::string valor) {
        const auto reemplazar = [](std::string& t, const std::string& de, const std::string& a) {
            for (std::size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + a.size()))
                t.replace(p, de.size(), a);
        };
        if (valor == std::to_string(n.caratula)) return std::string("<caratula>");
        if (valor == std::to_string(n.asiento)) return std::string("<asiento>");
        if (valor == std::to_string(n.recibo)) return std::string("<recibo>");
        reemplazar(valor, "C:" + std::to_string(n.caratula), "C:<caratula>");
        reemplazar(valor, "R:" + std::to_string(n.recibo), "R:<recibo>");
        reemplazar(valor, "RC: " + std::to_string(n.recibo), "RC: <recibo>");
        for (std::size_t i = 0; i < notas.size(); ++i) {
            const std::string rol = "<nota" + std::to_string(i + 1) + ">";
            if (valor == std::to_string(notas[i])) valor = rol;
            reemplazar(valor, documents::CerosCopia(notas[i], 10), rol);
            reemplazar(valor, "-" + std::to_string(notas[i]) + "-", "-" + rol + "-");
        }
        return valor;
    };
}

// The same receipt saved through its form and then from the records: the same rows, each save under
// the next numbers (carátula, entry, receipt, the two notes).
TEST_P(RegistrosRecibo, FromRecordsItPostsTheRowsTheFormPosts) {
    // The audit's time must read as a moment of this run.
    const db::DateTime hoy = db::DateTime::now();
    const std::vector<prueba::FilaLeida> inicio = filas();
    NumerosRecibo delForm;
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        elegir(f.McboImprime, 1);
        FilaGrilla(f.SsprDCCtaCte, 1,
                   {{2, "01000001"}, {6, "DRNDCOB"}, {14, "Flete"}, {15, "H"}, {16, "10"}});
        FilaGrilla(f.SsprDCCtaCte, 2, {{2, "01000001"}, {6, "DRNDCOB"}, {15, "D"}, {16, "10"}});
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        delForm = {f.NumeroCaratula, f.NumeroAsiento, f.NumeroRecibo};
        f.clickControl(f.ScmdSalir);
    });
    const std::vector<prueba::FilaLeida> trasForm = filas();

    ReciboAGrabar r = reciboDeRegistros();
    std::vector<std::int32_t> notas;
    r.notaNumerada = [&](int, std::int32_t nota) { notas.push_back(nota); };
    NumerosRecibo n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::receipt::GrabarRecibo(s(), r, n, estado));
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(n.caratula, delForm.caratula + 1);
    EXPECT_EQ(n.asiento, delForm.asiento + 1);
    EXPECT_EQ(n.recibo, delForm.recibo + 1);
    EXPECT_EQ(notas, (std::vector<std::int32_t>{43, 44}));
    EXPECT_NE(n.asiento, n.caratula);
    guardadoBajoSusNumeros(n, 2, false);
    const std::vector<std::string> filasForm =
        prueba::FilasNuevas(inicio, trasForm, porRegla(delForm, {41, 42}), hoy);
    const std::vector<std::string> filasRegistros =
        prueba::FilasNuevas(trasForm, filas(), porRegla(n, {43, 44}), hoy);

    // Header and copy, two lines and their copies, two notes, the entry and its two lines, the audit.
    EXPECT_EQ(filasForm.size(), 12u);
    EXPECT_EQ(filasRegistros, filasForm);
}

// The same with 100 in cash and a withholding of 5 on the gross-income regime instead of the notes: its
// value line and copy, its withholding line with its register row and certificate, the own movement's
// pieces and the entry's lines compared too (the certificate's id and book number by their rule).
TEST_P(RegistrosRecibo, FromRecordsAReceiptWithValuesAndAWithholdingPostsTheRowsTheFormPosts) {
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_CERTIFICADOS', 7)");
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL) "
        "VALUES ('RB', 1, 'X', 20, 999999)");
    const db::DateTime hoy = db::DateTime::now();
    const std::vector<prueba::FilaLeida> inicio = filas();
    NumerosRecibo delForm;
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        elegir(f.McboImprime, 1);
        efectivo(f, 1, "100");
        FilaGrilla(f.SsprRetenciones, 1,
                   {{1, "0"},
                    {2, "RB"},
                    {3, "B4396"},
                    {4, "1 - IIBB"},
                    {5, "100"},
                    {6, "5"},
                    {7, "5"},
                    {11, "1"},
                    {12, "100"},
                    {13, "5"},
                    {15, "0"}});
        f.FdblTotalesDCCtaCteCredito.setValue("105");
        ASSERT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        delForm = {f.NumeroCaratula, f.NumeroAsiento, f.NumeroRecibo};
        f.clickControl(f.ScmdSalir);
    });
    const std::vector<prueba::FilaLeida> trasForm = filas();

    ReciboAGrabar r = reciboDeRegistros();
    r.lineas.dcCtaCte.clear();
    r.asiento->registros.dcCtaCte.clear();
    documents::FilaValor efectivo;
    for (const auto& [columna, valor] : {std::pair{1, "1"}, std::pair{21, "1"}, std::pair{22, "100"},
                                         std::pair{23, "1"}, std::pair{25, "100"}})
        efectivo.celdas[static_cast<std::size_t>(columna)] = valor;
    r.valores = {{efectivo}, "Cuenta 1"};
    const documents::CeldasRetencion iibb{"RB", "B4396", "1 - IIBB", "100", "5", "5", "", "1", "100", "5"};
    r.retenciones.filas = {treasury::receipt::RetencionReciboFila(1, iibb, true)};
    documents::RetencionMensualAGrabar& sujeto = r.retenciones.sujeto;
    sujeto.paso = "SsprRetenciones_GrabarDetalle";
    sujeto.sucursal = 1;
    sujeto.uen = "1";
    sujeto.tipoEntidad = Value("1");
    sujeto.codigoUen = "1";
    sujeto.codigoMae = "1";
    sujeto.fecha = "02/12/2024";
    sujeto.razon = "Cuenta 1";
    sujeto.domicilio = " () ";
    sujeto.cuit = "20123456786";
    sujeto.referencia = "Cobranza de prueba";
    sujeto.tipoConCtaCte = Value("RC");
    sujeto.conceptoCtaCte = Value("CL");
    const db::Currency cien = tesoreriatest::pesos("100"), cinco = tesoreriatest::pesos("5");
    r.ctaCte->fuentes = {{cien, "H", "H", "02/12/2024", " - Cobranza de prueba", 1},
                         {cinco, "D", "D", "02/12/2024", "1 - IIBB - Cobranza de prueba", 0}};
    documents::AsientoCaratula& e = r.asiento->registros;
    documents::ValorAsiento valor;
    valor.fila = 1;
    valor.clase = 1;
    valor.moneda = 1;
    valor.totalMoneda = cien;
    valor.cambio = tesoreriatest::pesos("1");
    valor.totalLocal = cien;
    e.valores = {valor};
    e.retenciones = {{"B4396", cinco}};
    e.anticipo = tesoreriatest::pesos("105");
    r.ctaCte->antiguedad.anticipo = e.anticipo;
    std::vector<std::string> numerados;
    r.retencionNumerada = [&](int fila, int columna, const std::string& numero) {
        numerados.push_back(std::to_string(fila) + "." + std::to_string(columna) + "=" + numero);
    };
    NumerosRecibo n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::receipt::GrabarRecibo(s(), r, n, estado));
    EXPECT_EQ(n.recibo, delForm.recibo + 1);
    // The certificate's id and book number after the form's.
    EXPECT_EQ(numerados, (std::vector<std::string>{"1.1=9", "1.15=21"}));
    // The withholding's line.
    guardadoBajoSusNumeros(n, 1, true);
    // The certificate's id and book number by their role, then the receipt's numbers.
    const auto certificado = [](const char* id, const char* numero, prueba::ReglaColumna numeros) {
        return [=](const std::string& columna, const std::string& valor) {
            if (columna == "PRR_IDCERTIFICADO" && valor == id) return std::string("<id>");
            if (columna == "PRR_NROCERTIFICADO" && valor == numero) return std::string("<numero>");
            return numeros(columna, valor);
        };
    };
    const std::vector<std::string> filasForm =
        prueba::FilasNuevas(inicio, trasForm, certificado("8", "20", porRegla(delForm, {})), hoy);
    const std::vector<std::string> filasRegistros =
        prueba::FilasNuevas(trasForm, filas(), certificado("9", "21", porRegla(n, {})), hoy);
    // The value line and its copy, the withholding's line and copy and its register row are among them.
    std::multiset<std::string> tablas;
    for (const std::string& f : filasForm) tablas.insert(f.substr(0, f.find(':')));
    for (const char* tabla : {"IECARATULASVAL", "LST_CARATULASVAL", "IETIPOSENTRETEN", "IECTASCTES",
                              "IECARATULASIMPDET", "LST_CARATULASIMPDET", "IECTBASIENTODET"})
        EXPECT_GT(tablas.count(tabla), 0u) << tabla;
    EXPECT_EQ(filasRegistros, filasForm);
}

// A step refused from records (the audit row, the last) leaves every table and numerator as before,
// and its failure shows the box the form shows for the same refusal.
TEST_P(RegistrosRecibo, AFailingStepFromRecordsRollsBackAndShowsTheFormsBox) {
    prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
    const db::Catalogue* propio = s().Catalogo;
    const auto numeradores = [&] {
        std::multiset<std::string> t;
        for (const prueba::FilaLeida& f : filas()) t.insert(prueba::TextoFila(f));
        for (const std::string& f : prueba::FilasDeTablas(*admin, {"IESUCURSALESNUM", "IETCOMPROBSUC"}))
            t.insert(f);
        return t;
    };
    const std::multiset<std::string> antes = numeradores();

    // The boxes a step shows from here on, as "title: text".
    const auto cajas = [&](std::size_t desde) {
        std::vector<std::string> t;
        for (std::size_t i = desde; i < host().messages().size(); ++i)
            t.push_back(host().messages()[i].box.title + ": " + host().messages()[i].box.text);
        return t;
    };
    s().Catalogo = catalogo.get();
    ReciboAGrabar r = reciboDeRegistros();
    NumerosRecibo n;
    std::uint8_t estado = 0;
    treasury::receipt::FallaPasoRecibo falla;
    std::size_t desde = host().messages().size();
    host().answer(ui::MsgResult::OK);
    try {
        treasury::receipt::GrabarRecibo(s(), r, n, estado);
        ADD_FAILURE() << "saved";
    } catch (const treasury::receipt::FallaPasoRecibo& f) {
        falla = f;
    }
    s().Catalogo = propio;
    EXPECT_EQ(falla.paso, "IEMFRMRecibos_Auditoria");
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(numeradores(), antes);

    // What the save from records showed, and what the form shows of its failure.
    std::vector<std::string> deRegistros = cajas(desde), delForm;
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        elegir(f.McboImprime, 1);
        FilaGrilla(f.SsprDCCtaCte, 1,
                   {{2, "01000001"}, {6, "DRNDCOB"}, {14, "Flete"}, {15, "H"}, {16, "10"}});
        FilaGrilla(f.SsprDCCtaCte, 2, {{2, "01000001"}, {6, "DRNDCOB"}, {15, "D"}, {16, "10"}});
        host().answer(ui::MsgResult::OK);
        std::size_t antes = host().messages().size();
        f.MostrarFalla(falla);
        for (const std::string& t : cajas(antes)) deRegistros.push_back(t);
        // The form's own save of the receipt, refused alike.
        s().Catalogo = catalogo.get();
        antes = host().messages().size();
        host().answer(ui::MsgResult::OK);
        host().answer(ui::MsgResult::OK);
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Fallido);
        s().Catalogo = propio;
        delForm = cajas(antes);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_FALSE(delForm.empty());
    EXPECT_EQ(deRegistros, delForm);
    EXPECT_EQ(numeradores(), antes);
}

ORV_ON_BOTH_ENGINES(RegistrosRecibo);

}  // namespace
