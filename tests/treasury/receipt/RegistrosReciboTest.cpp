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
#include "tests/treasury/receipt/RegistrosRecibo.h"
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
