// A deposit's save driven from its records with no form: the rows it writes (header, value lines,
// cheque states, bank movements, journal entry and its lines, audit row, numerators) are the rows the
// same deposit writes through its form on the same starting data, row by row; and a step failing in
// a save from records rolls everything back with the box the form shows; the deletion from records. On
// both engines.
#include "data/config/ErrorEjecucion.h"
#include "platform/db/Catalogue.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Estacion.h"
#include "tests/support/FilasEscritas.h"
#include "tests/treasury/deposits/Grabaciones.h"
#include "treasury/library/ListadoCaratula.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace depositostest;
using treasury::deposits::DepositoAGrabar;
using treasury::deposits::FinDeposito;

class DepositoDesdeRegistros : public GrabacionDepositos {
  protected:
    // The deposit `llenar` types, as records: slip "0001" into 11 "CC-2" with clearing 2, 150 in cash and
    // the cheques 7-00000101 (1000, no rate) and 7-00000102 (500, deferred), dated Friday 31/01/2025.
    DepositoAGrabar registros() {
        DepositoAGrabar d;
        d.sucursal = 1;
        d.boleta = {11, "CC-2", db::DateTime::date(2025, 1, 31), "MB", "BD", "0001"};
        auto& v = d.cabecera.caratula;
        v[1] = Value("1");
        v[3] = Value("31/01/2025");
        v[4] = Value(std::int16_t{2});
        v[5] = Value(std::int16_t{5});
        v[7] = Value(std::int16_t{15});
        v[9] = Value("MB");
        v[10] = Value("BD");
        v[11] = Value("3");
        v[12] = Value("31/01/2025");
        v[13] = Value(s().GLO_NombrePC);
        v[14] = Value(treasury::FechaVaciaLst(s()));
        v[15] = Value("DEPBA");
        v[16] = Value("0001");
        v[17] = Value(std::int16_t{1});
        v[19] = Value("11");
        v[20] = Value("Banco Galicia");
        v[22] = Value("0");
        v[23] = Value("0");
        v[27] = Value("BD: 0001 CTA: CC-2");
        v[29] = Value("CC-2");
        v[32] = Value("1");
        v[33] = Value("1650");
        v[34] = Value("1650");
        v[35] = v[33];
        v[36] = Value("1");
        v[39] = Value("1");
        v[40] = Value("0");
        v[41] = Value("0");
        d.uen = "1";
        d.fecha = "31/01/2025";
        d.fechaDeposito = "20250131";
        d.banco = "11";
        d.cuenta = "CC-2";
        d.boletaTexto = "0001";
        d.clearing = "2";
        const std::vector<std::map<int, std::string>> filas = {
            {{1, "1"}, {4, "Efectivo"}, {21, "1"}, {22, "150"}, {23, "1"}, {25, "150"}},
            {{1, "2"},
             {4, "Cheque"},
             {5, "00000101"},
             {6, "7"},
             {10, "20250115"},
             {11, "20250130"},
             {12, "0"},
             {13, "0"},
             {14, "1"},
             {21, "1"},
             {22, "1000"},
             {25, "1000"}},
            {{1, "2"},
             {4, "Cheque"},
             {5, "00000102"},
             {6, "7"},
             {10, "20250110"},
             {11, "20250131"},
             {12, "1"},
             {13, "0"},
             {14, "1"},
             {21, "1"},
             {22, "500"},
             {23, "1"},
             {25, "500"}}};
        for (const auto& fila : filas) {
            treasury::deposits::ValorDeposito& r = d.valores.emplace_back();
            for (const auto& [columna, dato] : fila) r.celda[static_cast<std::size_t>(columna)] = dato;
        }
        business::CabeceraAsiento& c = d.asiento.cabecera;
        c.ASE_FECHA = db::DateTime::date(2025, 1, 31);
        c.ASE_SUCURSAL = 1;
        c.ASE_NROIMPUTACION = 1;
        c.ASE_CODIGOENTIDAD = "11";
        c.ASE_TIPOCONCTACTE = "MB";
        c.ASE_CONCEPTOCTACTE = "BD";
        c.ASE_DOCCONTABLE = "DEPBA";
        c.ASE_REFERENCIA = "DEPOSITO 31/01/2025 BD: 0001 CTA: CC-2";
        c.ASE_TIPOASIENTO = 1;
        c.ASE_FECHACARGA = s().GLO_FechaResto;
        c.ASE_CLASEMOV = 15;
        d.asiento.cuentaBanco = "CTA-BANCO";
        d.asiento.cambio = "1";
        d.asiento.total = tesoreriatest::pesos("1650");
        d.asiento.caja = 3;
        return d;
    }
    // Every row a deposit's save writes, table by table (the audit's moment by its rule).
    std::vector<std::string> escrito(const db::DateTime& desde) {
        return prueba::FilasEscritas(
            *admin,
            {"SELECT * FROM IECARATULAS WHERE CAR_CARATULA > 1000", "SELECT * FROM IECARATULASVAL",
             "SELECT * FROM IEDOCUMENTOS", "SELECT * FROM IEBANCOSCTACTE", "SELECT * FROM IECTBASIENTO",
             "SELECT * FROM IECTBASIENTODET", "SELECT * FROM AUDITORIA", "SELECT * FROM IESUCURSALESNUM"},
            desde);
    }
    // The starting data back: what the form's save wrote removed, the cheques in the cash desk and the
    // numerators where they were.
    void deshacer() {
        for (const char* t :
             {"DELETE FROM IECARATULAS WHERE CAR_CARATULA > 1000", "DELETE FROM IECARATULASVAL",
              "DELETE FROM IEBANCOSCTACTE", "DELETE FROM IECTBASIENTODET", "DELETE FROM IECTBASIENTO",
              "DELETE FROM AUDITORIA", "DELETE FROM IEDOCUMENTOS",
              "UPDATE IESUCURSALESNUM SET SUN_VALOR = 1233 WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'",
              "UPDATE IESUCURSALESNUM SET SUN_VALOR = 70 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"})
            admin->execute(t);
        admin->execute(
            "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_CLASEDOC, "
            "DOC_ORIGENDOC, "
            "DOC_ESTADODOC, DOC_ING_SUCURSAL, DOC_ING_CARATULA) VALUES (2, '7', '00000101', 0, 0, 1, 1, 40), "
            "(2, '7', '00000102', 1, 0, 1, 1, 40)");
    }
};

// The deposit typed into the form and saved, then, on the same starting data, its records built here and
// saved with no form: every row of every table the save writes is the same, the numbers drawn included.
TEST_P(DepositoDesdeRegistros, ARecordsSaveWritesTheRowsOfTheFormsSave) {
    const db::DateTime desde = db::DateTime::now();
    abrir(1, [&](IEMFRMDepositosBan& f) {
        llenar(f);
        EXPECT_EQ(f.GrabarForm(), documents::ResultadoGrabacion::Grabado);
        f.clickControl(f.ScmdSalir);
    });
    const std::vector<std::string> porFormulario = escrito(desde);
    ASSERT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL"), 3);
    deshacer();
    nadaEscrito();

    DepositoAGrabar d = registros();
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    EXPECT_EQ(treasury::deposits::GrabarDeposito(s(), d, n, estado), FinDeposito::Grabado);
    EXPECT_EQ(n.caratula, 1234);
    EXPECT_EQ(n.asiento, 71);
    EXPECT_EQ(estado, 0);
    const std::vector<std::string> porRegistros = escrito(desde);
    ASSERT_EQ(porRegistros.size(), porFormulario.size());
    for (std::size_t i = 0; i < porFormulario.size(); ++i) EXPECT_EQ(porRegistros[i], porFormulario[i]);
    EXPECT_EQ(bloqueos("IEBANCOSCTACTE"), 0);
}

// A save from records whose bank movement of row 3 fails: the failure names the rows' step, its box is
// the form's ("Numero: 547"), and nothing is written, the numbers and the slip's lock given back.
TEST_P(DepositoDesdeRegistros, AFailingStepFromRecordsRollsEverythingBack) {
    prueba::CatalogoConPaso catalogo("Alta_CtaCteBancaria", [](db::ProcedureCall& c) {
        if (c.arg(28).toInt32Or(0) == 3) c.setReturn(Value(std::int32_t{547}));
    });
    s().Catalogo = catalogo.get();
    DepositoAGrabar d = registros();
    int numerados = 0;
    d.numerados = [&](const documents::NumerosCaratula&) { ++numerados; };
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    try {
        treasury::deposits::GrabarDeposito(s(), d, n, estado);
        ADD_FAILURE() << "the save went through";
    } catch (const treasury::deposits::FallaPasoDeposito& f) {
        EXPECT_EQ(f.paso, "SsprValores_GrabarDetalle");
        host().expectMessage("Numero: 547", ui::MsgResult::OK, "Mensaje de Error");
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(numerados, 1);
    nadaEscrito();
    EXPECT_EQ(bloqueos("IEBANCOSCTACTE"), 0);
}

// A numerator that gives no number (the entry numerator held by another station and given up on in its
// lock box, the carátula numerator stored below 0): its box, then nothing more than "No se grabó nada.",
// never the save's error box; nothing written, the numbers and the slip's lock given back.
TEST_P(DepositoDesdeRegistros, ARefusingNumeratorEndsTheSaveWithNothingMoreThanNothingSaved) {
    const struct {
        const char* nombre;
        const char* preparar;
        const char* deshacer;
        const char* aviso;
        const char* titulo;
        ui::MsgResult respuesta;
    } casos[] = {
        {"the entry numerator held by another station",
         "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA) "
         "VALUES "
         "('BASE_DE_DATOS', 'IESUCURSALESNUM', 'NUMERADOR_ASIENTOS', 'ROSA', 'PC-ROSA', 'Numeración de un "
         "Asiento')",
         "DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = 'ROSA'",
         "El Recurso se encuentra momentáneamente Bloqueado por la Red", prueba::kCajaBloqueo,
         // A SQLite save holds the file: the box comes once it has ended, with nothing to answer.
         isSqlite() ? ui::MsgResult::OK : ui::MsgResult::Cancel},
        {"the carátula numerator stored below 0",
         "UPDATE IESUCURSALESNUM SET SUN_VALOR = -1 WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'",
         "UPDATE IESUCURSALESNUM SET SUN_VALOR = 1233 WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'",
         "El Numerador NUMERADOR_CARATULAS está en -1: daría el número 0", "Numerador Agotado",
         ui::MsgResult::OK},
        {"no carátula numerator stored for the branch",
         "UPDATE IESUCURSALESNUM SET SUN_NUMERADOR = 'OTRO' WHERE SUN_NUMERADOR = 'NUMERADOR_CARATULAS'",
         "UPDATE IESUCURSALESNUM SET SUN_NUMERADOR = 'NUMERADOR_CARATULAS' WHERE SUN_NUMERADOR = 'OTRO'",
         "Numerador Inexistente", "Mensaje de Error", ui::MsgResult::OK},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.preparar);
        host().expectMessage(c.aviso, c.respuesta, c.titulo);
        host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
        DepositoAGrabar d = registros();
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        EXPECT_EQ(treasury::deposits::GrabarDeposito(s(), d, n, estado), FinDeposito::NoGrabado);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_EQ(estado, 0);
        admin->execute(c.deshacer);
        nadaEscrito();
        EXPECT_EQ(bloqueos("IEBANCOSCTACTE"), 0);
    }
}

// A deposit saved and then deleted from records, with no form: the carátula marked deleted, its movements
// removed, its cheques back in the cash desk, its entry deleted and the audit row "B"; a value row whose
// class is not a number stops the deletion at its step, naming the row, and leaves the deposit whole. The
// deposit's entry is kept by another branch (2) than its carátula (1): each part is deleted by its own
// branch, the audit row is the carátula's.
TEST_P(DepositoDesdeRegistros, ADeletionFromRecordsUndoesTheDeposit) {
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_EQ(treasury::deposits::GrabarDeposito(s(), registros(), n, estado), FinDeposito::Grabado);
    admin->execute("UPDATE IECTBASIENTODET SET ASD_SUCURSAL = 2 WHERE ASD_NUMEROASIENTOINT = 71");
    admin->execute("UPDATE IECTBASIENTO SET ASE_SUCURSAL = 2 WHERE ASE_NUMEROASIENTOINT = 71");
    treasury::deposits::DepositoABorrar b;
    b.sucursal = 1;
    b.caratula = 1234;
    b.sucursalAsiento = 2;
    b.asiento = 71;
    b.boleta = registros().boleta;
    b.valores = {{"1", "", ""}, {"2", "7", "00000101"}, {"x", "7", "00000102"}};
    try {
        treasury::deposits::BorrarDeposito(s(), b, estado);
        ADD_FAILURE() << "the deletion went through";
    } catch (const treasury::deposits::FallaPasoDeposito& f) {
        EXPECT_EQ(f.paso, "IEMFRMDepositosBan_BajaDocumentos");
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("La clase de valor de la fila 3 no es un número."),
                      std::string::npos)
                << e.what();
        }
    }
    const char* vivo =
        "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 2 AND ASE_NUMEROASIENTOINT = 71 AND "
        "ASE_FECHABAJA < ?";
    const Value corte(db::DateTime::date(1901, 1, 1));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1234"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 2"), 2);
    EXPECT_EQ(contar(vivo, {corte}), 1);

    b.valores.back().clase = "2";
    EXPECT_TRUE(treasury::deposits::BorrarDeposito(s(), b, estado));
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1234"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 1"), 2);
    EXPECT_EQ(contar(vivo, {corte}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 1234 AND "
                     "CAR_FECHABAJA > ?",
                     {corte}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_UEN = 1 AND "
                     "AUD_INFORMACION = 'MB.BD-C:1234-B:0001'"),
              1);
}

// A deposited cheque the deposit no longer holds stops its deletion with error 5, the form's box number:
// another state, another branch or carátula, or a branch or carátula that is not stored (another program
// cleared them) are all "no longer this deposit's".
TEST_P(DepositoDesdeRegistros, ADeletionRefusesAChequeTheDepositNoLongerHolds) {
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_EQ(treasury::deposits::GrabarDeposito(s(), registros(), n, estado), FinDeposito::Grabado);
    treasury::deposits::DepositoABorrar b;
    b.sucursal = 1;
    b.caratula = 1234;
    b.sucursalAsiento = 1;
    b.asiento = 71;
    b.boleta = registros().boleta;
    b.valores = {{"1", "", ""}, {"2", "7", "00000101"}, {"2", "7", "00000102"}};
    struct Caso {
        const char *nombre, *cambio, *deshacer;
    };
    const Caso casos[] = {
        {"rejected since", "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 3 WHERE DOC_NUMERODOC = '00000102'",
         "UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2 WHERE DOC_NUMERODOC = '00000102'"},
        {"another branch's", "UPDATE IEDOCUMENTOS SET DOC_SAL_SUCURSAL = 2 WHERE DOC_NUMERODOC = '00000102'",
         "UPDATE IEDOCUMENTOS SET DOC_SAL_SUCURSAL = 1 WHERE DOC_NUMERODOC = '00000102'"},
        {"no branch stored",
         "UPDATE IEDOCUMENTOS SET DOC_SAL_SUCURSAL = NULL WHERE DOC_NUMERODOC = '00000102'",
         "UPDATE IEDOCUMENTOS SET DOC_SAL_SUCURSAL = 1 WHERE DOC_NUMERODOC = '00000102'"},
        {"no carátula stored",
         "UPDATE IEDOCUMENTOS SET DOC_SAL_CARATULA = NULL WHERE DOC_NUMERODOC = '00000102'",
         "UPDATE IEDOCUMENTOS SET DOC_SAL_CARATULA = 1234 WHERE DOC_NUMERODOC = '00000102'"},
    };
    for (const Caso& c : casos) {
        admin->execute(c.cambio);
        try {
            treasury::deposits::BorrarDeposito(s(), b, estado);
            ADD_FAILURE() << c.nombre << ": the deletion went through";
        } catch (const treasury::deposits::FallaPasoDeposito& f) {
            try {
                std::rethrow_exception(f.error);
            } catch (const config::ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), 5) << c.nombre;
                EXPECT_NE(std::string(e.what()).find("7-00000102 ya no está depositado por este depósito"),
                          std::string::npos)
                    << c.nombre << ": " << e.what();
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.nombre << ": " << e.what();
            }
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 1234"), 3) << c.nombre;
        admin->execute(c.deshacer);
    }
    EXPECT_TRUE(treasury::deposits::BorrarDeposito(s(), b, estado));
}

ORV_ON_BOTH_ENGINES(DepositoDesdeRegistros);

}  // namespace
