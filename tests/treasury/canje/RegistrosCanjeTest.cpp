// The canje saved from its records with no form: the same rows as the same canje saved through its form.
#include "documents/GrillaRetenciones.h"
#include "forms/Libreria.h"
#include "tests/support/FilasEscritas.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/library/RegistroImputacion.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace canjestest {
namespace {

// Saves one canje twice, first typed into its form and then as a CanjeAGrabar built by hand, and
// compares the rows both saves leave in the database. The base fixture seeds the counters and
// types the form (`llenar`), `canjeDeNotas` builds the equivalent record, and the derived fixture
// reads the tables back. `llenar` and `canjeDeNotas` describe the same canje, so a change to one
// needs the same change in the other. The numbers the tests expect follow from the seeded
// counters, and the form's save has to run first because it draws the earlier ones.
class RegistrosCanje : public Canjes {
  protected:
    // The base SetUp comes first because the seeding goes through what it prepares. Each counter
    // is seeded with the last number used, so the first save draws that value plus one.
    void SetUp() override {
        Canjes::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // seeding would go on in a skipped test.
        if (IsSkipped()) return;
        s().GLO_UsuarioBloqueo = "ANA";
        // These three model keys are the ones the entry lines of `canjeDeNotas` carry in
        // ASD_CLAVELOGICAMODELO. A new kind of entry line there needs its key here too.
        modeloCanje(1, {"CUENTA_CORRIENTE", "CONTABILIDAD", "RETENCION_G2784"},
                    "00090000000000000000000000000000000");
        // The withholding's certificate id and its income-tax book.
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 60, 999999)");
        // The certificate number starts at the book's first number itself, so the two saves get
        // 500 and 501. The certificate id comes from the counter seeded with 60 above and gives 61
        // and 62.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "RJ"},
                      {"TCO_SUCURSAL", std::int16_t{1}},
                      {"TCO_LETRA", "X"},
                      {"TCO_NUMEROINICIO", std::int32_t{500}},
                      {"TCO_NUMEROFINAL", std::int32_t{999999}}});
        // The grids name this note by type and code joined, "NDD1", while the record's lines carry
        // 7, ND and D1 in separate fields.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) "
            "VALUES ('ND', 'D1', 'Nota de débito', 7)");
        // With these values the form's save draws carátula 101, entry 51 and notes 41 and 42, and
        // a second save draws 102, 52, 43 and 44. The expected numbers in the tests change with
        // any value here.
        for (const auto& [nombre, valor] : {std::pair<const char*, int>{"NUMERADOR_CARATULAS", 100},
                                            {"NUMERADOR_ASIENTOS", 50},
                                            {"NUMERADOR_DEBCRE_CUENTAS", 40}})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                {Value(nombre), Value(valor)});
    }
    // Grows the grid only when row `n` lies beyond its end and never shrinks it, so rows filled
    // earlier stay. Cells that are not listed keep their value.
    static void fila(ui::Grid& g, int n, const std::vector<std::pair<int, std::string>>& celdas) {
        if (g.maxRows() < n) g.setMaxRows(n);
        for (const auto& [columna, texto] : celdas) g.setValue(n, columna, texto);
    }
    // Types the canje that `canjeDeNotas` repeats as records. The amounts are chosen to balance:
    // debits of 160 and 50 make 210, and credits of 100, 50 and 60 make 210 as well.
    void llenar(IEMFRMCanjes& f) {
        f.FtxtReferencia.setText("Canje de notas");
        canjeValido(f);
        // Two ledger lines of 50 that balance each other.
        f.SsprDCContabilidad.setValue(1, 21, "50");
        // Only this second line gets a side. The first line's side is not typed here, and its
        // record counterpart has it empty and counts as the debit.
        fila(f.SsprDCContabilidad, 2, {{17, "H"}, {21, "50"}});
        treasury::AbrirTipComprobante(s(), "CB", f.PR_Aux_TipComprobante);
        treasury::AbrirCodComprobante(s(), "CB", "CJ", f.PR_Aux_CodComprobante);
        f.FdblTotalIngresos.setValue("100");
        // Replaces what the form runs for printing after a save with an empty function, so the
        // test prints nothing.
        f.ImpresionTrasGrabar = [] {};
        // The due date is typed as bare digits, 02122024, and the record holds the same day as
        // 02/12/2024.
        fila(f.SsprDCCtaCte, 1,
             {{2, "011001"}, {6, "NDD1"}, {18, "Ajuste"}, {19, "02122024"}, {20, "D"}, {25, "160"}});
        // No due date and no detail are typed here, which is why the second note of the record has
        // both as empty texts.
        fila(f.SsprDCCtaCte, 2, {{2, "011001"}, {6, "NDD1"}, {20, "H"}, {25, "100"}});
        namespace colret = documents::colretencion;
        // A base of 3000 at a rate of 2 gives the 60 withheld, which is also what the two notes
        // leave open: 160 less 100. Changing one of these figures unbalances the entry.
        fila(f.SsprRetenciones, 1,
             {{colret::Tipo, "RJ"},
              {colret::Codigo, "G2784"},
              {colret::Retencion, "Ganancias - Granos"},
              {colret::BaseCalculada, "3000"},
              {colret::RetCalculada, "60"},
              {colret::Tasa, "2"},
              {colret::Concepto, "1"},
              {colret::BaseAplicada, "3000"},
              {colret::RetAplicada, "60"}});
    }
};

// The same canje as `llenar` types it, as its records: two D/C notes on account 1-1001 (a debit of 160
// due on 02/12/2024, a credit of 100 due on the canje's date) with their imputation lines, an income-tax
// withholding of 60 applied with its line and register row, two ledger lines of 50 (a debit and a
// credit) and the entry lines of the notes, the ledger lines and the withholding on the model. What the
// save numbers is left out.
treasury::canje::CanjeAGrabar canjeDeNotas() {
    using treasury::canje::LineaImputacionCanje;
    treasury::canje::CanjeAGrabar c;
    c.sucursal = 1;
    c.codigo = "CB-CJ";
    c.uen = Value("1");
    auto& v = c.cabecera.caratula;
    // Each pair is a position in the header's value list and its text. Positions not listed, such
    // as 2 and 8, keep what a new record holds. The whole IECARATULAS row is compared with the
    // form's, so a wrong position or text here shows up as a difference.
    const std::vector<std::pair<int, const char*>> cabecera = {{1, "1"},
                                                               {3, "02/12/2024"},
                                                               {4, "2"},
                                                               {5, "5"},
                                                               {6, "1"},
                                                               {7, "16"},
                                                               {9, "CB"},
                                                               {10, "CJ"},
                                                               {11, "3"},
                                                               {12, "02/12/2024"},
                                                               {13, "PC-ANA"},
                                                               {14, "01/01/1900"},
                                                               {15, "CANJE"},
                                                               {17, "1"},
                                                               {19, "000010000001001"},
                                                               {20, ""},
                                                               {21, ""},
                                                               {22, "0"},
                                                               {23, "0"},
                                                               {24, ""},
                                                               {25, "4"},
                                                               {27, "Canje de notas"},
                                                               {31, "1"},
                                                               {32, "1"},
                                                               {33, "100"},
                                                               {34, "100"},
                                                               {35, "100"},
                                                               {36, "1"},
                                                               {37, "1"},
                                                               {39, "0"},
                                                               {40, "0"},
                                                               {41, "0"}};
    for (const auto& [posicion, valor] : cabecera) v[static_cast<std::size_t>(posicion)] = Value(valor);
    c.cabecera.moneda = 1;
    c.cabecera.cambio = "1";
    c.cabecera.sinCopia = true;
    // Builds a note's two halves, its imputation line and its current-account movement, from the
    // same arguments, so side, amount, due date and detail cannot drift apart. The key that
    // contains the note's number is not set, because that number is drawn during the save.
    const auto nota = [](int fila, const char* lado, const char* vencimiento, const char* detalle,
                         const char* monto) {
        treasury::canje::NotaDCCanje n;
        n.fila = fila;
        LineaImputacionCanje l;
        // Field 4 is the group line: row 1 gives 100001 and row 2 gives 100002, inside the range
        // 100001 to 200000 where the last test counts the notes. The amount goes into four fields
        // because the currency is 1 and the rate is 1.
        const std::vector<std::pair<int, const char*>> campos = {{4, fila == 1 ? "100001" : "100002"},
                                                                 {5, "1"},
                                                                 {6, "000010000001001"},
                                                                 {7, "7"},
                                                                 {8, "ND"},
                                                                 {9, "D1"},
                                                                 {10, vencimiento},
                                                                 {12, "1"},
                                                                 {13, lado},
                                                                 {14, ""},
                                                                 {15, "0"},
                                                                 {16, ""},
                                                                 {17, "1"},
                                                                 {20, monto},
                                                                 {21, monto},
                                                                 {29, monto},
                                                                 {30, monto},
                                                                 {31, detalle},
                                                                 {37, "01/01/1900"},
                                                                 {38, "01/01/1900"},
                                                                 {39, "1"}};
        for (const auto& [campo, valor] : campos) l.campos.emplace_back(campo, Value(valor));
        n.linea = l;
        n.movimiento.cuenta = "011001";
        n.movimiento.codigo = "NDD1";
        n.movimiento.detalle = detalle;
        n.movimiento.dh = lado;
        n.movimiento.monto = monto;
        n.movimiento.vencimiento = vencimiento;
        // Grouping, currency and rate stay empty in the movement because `llenar` types none of
        // them on the D/C rows.
        n.movimiento.agrupacion = "";
        n.movimiento.moneda = "";
        n.movimiento.cambio = "";
        return n;
    };
    // The order matters: notes are numbered in row order, so the debit gets the lower number and
    // the credit the next one.
    c.notasDC = {nota(1, "D", "02/12/2024", "Ajuste", "160"), nota(2, "H", "", "", "100")};
    // The ledger lines as the accounting grid's rows: side (17) and amount (21), in pesos.
    c.contabilidad.uen = "1";
    c.contabilidad.fecha = "02/12/2024";
    // An empty side counts as the debit: these two rows match the D and H lines of 50 under
    // CONTABILIDAD in the entry below.
    for (const char* lado : {"", "H"}) {
        // The cells are indexed by grid column, so the list must be long enough for the highest
        // column used. The failing ledger case also writes cells 10 to 12 of the first row and
        // relies on this size.
        documents::FilaContableAGrabar f;
        f.celdas.celdas.assign(32, "");
        f.celdas.celdas[17] = lado;
        f.celdas.celdas[21] = "50";
        f.moneda = {"1", true, "1"};
        c.contabilidad.filas.push_back(f);
    }
    // The income-tax withholding applied: its line and its register row with the account's certificate.
    treasury::canje::RetencionCanje retencion{
        1, {"RJ", "G2784", "Ganancias - Granos", "3000", "60", "2", "", "1", "3000", "60"}, true, true};
    c.retenciones.fecha = "02/12/2024";
    c.retenciones.filas = {retencion};
    // Identifies who the withholding is registered for: entity type 1, unit 1 and code 1001, the
    // same account the notes use in its other spellings, 011001 and 000010000001001.
    documents::RetencionMensualAGrabar& sujeto = c.retenciones.sujeto;
    sujeto.paso = "IEMFRMCanjes_SsprRetenciones_GrabarDetalle";
    sujeto.sucursal = 1;
    sujeto.uen = "1";
    sujeto.tipoEntidad = Value("1");
    sujeto.codigoUen = "1";
    sujeto.codigoMae = "1001";
    sujeto.fecha = "02/12/2024";
    sujeto.domicilio = " () ";
    sujeto.referencia = "Canje de notas";
    sujeto.tipoConCtaCte = Value("CB");
    sujeto.conceptoCtaCte = Value("CJ");
    sujeto.codigoPostal = Value(std::int32_t{0});
    sujeto.numeroCero = true;
    c.ctaCte.fecha = "02/12/2024";
    auto& m = c.ctaCte.propio.movimiento;
    // The ninth part of the key stays null, since the record carries no document number of its own
    // before the save draws one.
    m.clave = {Value("1"),  Value("1"), Value("1001"), Value("0"), Value("CB"),
               Value("CJ"), Value("C"), Value("1"),    Value(),    Value("02/12/2024")};
    m.afectacion = "D";
    m.clasemov = Value("16");
    m.agrupacion = Value("0");
    m.moneda = 1;
    m.cambio = db::Currency::parse("1").value();
    m.fecha = "02/12/2024";
    m.referencia = "Canje de notas";
    auto& a = c.asiento.cabecera;
    a.ASE_FECHA = db::DateTime::date(2024, 12, 2);
    a.ASE_SUCURSAL = 1;
    a.ASE_NROIMPUTACION = 1;
    a.ASE_TIPOENTIDAD = 7;
    a.ASE_TIPOCONCTACTE = "CB";
    a.ASE_CONCEPTOCTACTE = "CJ";
    a.ASE_DOCCONTABLE = "CANJE";
    a.ASE_TIPOASIENTO = 1;
    // The loading date is one day before the entry's date. Both are compared with the form's row,
    // so swapping them would make the comparison fail.
    a.ASE_FECHACARGA = db::DateTime::date(2024, 12, 1);
    a.ASE_CLASEMOV = 16;
    c.asiento.referencia = "Canje de notas";
    // The sequence is part of what is compared: the detail rows are read back by ASD_NROSECUENCIA
    // and matched one by one, so notes, ledger lines and withholding must stay in this order.
    // Debits are 160 + 50 and credits 100 + 50 + 60, 210 on each side.
    for (const auto& [lado, clave, importe] :
         {std::tuple{"D", "CUENTA_CORRIENTE", "160"}, std::tuple{"H", "CUENTA_CORRIENTE", "100"},
          std::tuple{"D", "CONTABILIDAD", "50"}, std::tuple{"H", "CONTABILIDAD", "50"},
          std::tuple{"H", "RETENCION_G2784", "60"}}) {
        business::RenglonAsiento r;
        r.ASD_COLUMNA = lado;
        r.ASD_CLAVELOGICAMODELO = clave;
        r.ASD_CODIGOMONEDA = 1;
        // The rate is 1, so the amount in the line's currency and the total are the same figure.
        r.ASD_TOTALMONEDA = r.ASD_TOTAL = db::Currency::parse(importe).value();
        r.ASD_CAMBIOMONEDA = db::Currency::parse("1").value();
        r.ASD_SUCURSAL = 1;
        r.ASD_NROIMPUTACION = 1;
        r.ASD_BAN_FECHAMOVIMIENTO = r.ASD_BAN_FECHAVENCIMIENTO = db::DateTime::date(1900, 1, 1);
        c.asiento.renglones.push_back(r);
    }
    return c;
}

// Reads back what a save wrote, so that two saves can be compared table by table. `tablas` builds
// the queries for one carátula and `leer` runs them in the same order.
class RegistrosCanjeGrabados : public RegistrosCanje {
  protected:
    // Every table the save writes for carátula `caratula` (its D/C notes numbered `notas`).
    std::vector<prueba::ConsultaNombrada> tablas(std::int32_t caratula, std::pair<int, int> notas) {
        const std::string c = std::to_string(caratula), n1 = std::to_string(notas.first),
                          n2 = std::to_string(notas.second);
        // Queries that can return several rows have an ORDER BY, because the comparison goes by
        // row position. IECTASCTESIM is searched by note number instead of carátula, which is why
        // the notes are a parameter. The audit row is found by its text, for example CB-CJ-C:101.
        return {
            {"IECARATULAS", "SELECT * FROM IECARATULAS WHERE CAR_CARATULA = " + c},
            {"IECARATULASIMPDET",
             "SELECT * FROM IECARATULASIMPDET WHERE IMD_CARATULA = " + c + " ORDER BY IMD_GRUPOLINEA"},
            {"IECTASCTES",
             "SELECT * FROM IECTASCTES WHERE DEU_CARATULA = " + c + " ORDER BY DEU_NUMEROCBANTE"},
            {"IECTASCTESIM", "SELECT * FROM IECTASCTESIM WHERE DIM_NUMEROCBANTE IN (" + n1 + ", " + n2 +
                                 ") ORDER BY DIM_NUMEROCBANTE, DIM_IMPUESTO"},
            {"IECTBASIENTO", "SELECT * FROM IECTBASIENTO WHERE ASE_CARATULA = " + c},
            {"IECTBASIENTODET",
             "SELECT * FROM IECTBASIENTODET WHERE ASD_CARATULA = " + c + " ORDER BY ASD_NROSECUENCIA"},
            {"IETIPOSENTRETEN", "SELECT * FROM IETIPOSENTRETEN WHERE PRR_CARATULA = " + c},
            {"AUDITORIA", "SELECT * FROM AUDITORIA WHERE AUD_INFORMACION = 'CB-CJ-C:" + c + "'"},
        };
    }
    // What a save wrote, table by table, as prueba::FilasEscritas writes it, the values through `regla`.
    std::vector<std::vector<std::string>> leer(const std::vector<prueba::ConsultaNombrada>& t,
                                               const prueba::ReglaColumna& regla = {}) {
        // Runs one query at a time so that result `i` belongs to query `i`. Passing them all
        // together would lose the table to which a difference belongs.
        std::vector<std::vector<std::string>> r;
        for (const prueba::ConsultaNombrada& k : t) r.push_back(prueba::FilasEscritas(*admin, {k}, regla));
        return r;
    }
};

// The canje's records, built here with no form, saved: the same rows in every table its save writes as
// the same canje typed and saved through its form, row by row; only what the save numbers differs, by
// its rule (the next carátula, entry and note numbers).
TEST_P(RegistrosCanjeGrabados, ACanjeSavedFromItsRecordsPostsTheRowsOfItsFormsSave) {
    // The form's value as the second save must have written it.
    const auto regla = [](const std::string& columna, std::string v) {
        // Looks up the column first and then the value, so 101 becomes 102 in CAR_CARATULA but
        // would stay 101 in a column that is not listed, such as an amount. For notes, 41 becomes
        // 43 and 42 becomes 44, because each save draws two.
        const std::map<std::string, std::map<std::string, std::string>> numerados = {
            {"CAR_CARATULA", {{"101", "102"}}},
            {"IMD_CARATULA", {{"101", "102"}}},
            {"DEU_CARATULA", {{"101", "102"}}},
            {"ASE_CARATULA", {{"101", "102"}}},
            {"ASD_CARATULA", {{"101", "102"}}},
            {"CAR_ASIENTOINGRESO", {{"51", "52"}}},
            {"ASE_NUMEROASIENTOINT", {{"51", "52"}}},
            {"ASD_NUMEROASIENTOINT", {{"51", "52"}}},
            {"DEU_NUMEROCBANTE", {{"41", "43"}, {"42", "44"}}},
            {"DIM_NUMEROCBANTE", {{"41", "43"}, {"42", "44"}}},
            {"IMD_CLAVEMOVIMIENTO",
             {{"D000010000000041", "D000010000000043"}, {"C000010000000042", "C000010000000044"}}},
            {"ASE_REFERENCIA",
             {{"CANJE-CARATULA: 101-Canje de notas", "CANJE-CARATULA: 102-Canje de notas"}}},
            {"AUD_INFORMACION", {{"CB-CJ-C:101", "CB-CJ-C:102"}}},
            {"PRR_CARATULA", {{"101", "102"}}},
            {"PRR_IDCERTIFICADO", {{"61", "62"}}},
            {"PRR_NROCERTIFICADO", {{"500", "501"}}}};
        if (const auto r = numerados.find(columna); r != numerados.end())
            if (const auto k = r->second.find(v); k != r->second.end()) return k->second;
        // A value without a rule passes unchanged, so an unexpected number in a numbered column
        // still makes the rows differ.
        return v;
    };
    abrir(
        1,
        [&](IEMFRMCanjes& f) {
            llenar(f);
            // The save runs while the form is open, and the click on its exit button then closes
            // it.
            EXPECT_TRUE(f.GrabarForm());
            f.clickControl(f.ScmdSalir);
        },
        5, 123, 63);
    const auto porFormulario = leer(tablas(101, {41, 42}), regla);

    treasury::canje::CanjeAGrabar c = canjeDeNotas();
    std::vector<std::pair<int, std::int32_t>> numeradas;
    // Reports each note's grid row together with the number it drew. The lambda writes to
    // `numeradas` by reference, so that list must outlive the save.
    c.notaNumerada = [&](int fila, std::int32_t numero) { numeradas.emplace_back(fila, numero); };
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::canje::GrabarCanje(s(), c, n, estado));
    EXPECT_EQ(n.caratula, 102);
    EXPECT_EQ(n.asiento, 52);
    EXPECT_EQ(numeradas, (std::vector<std::pair<int, std::int32_t>>{{1, 43}, {2, 44}}));
    const auto porRegistros = leer(tablas(102, {43, 44}));

    // Used for the table names in failure messages. It has the same order as both results, since
    // all three come from `tablas`.
    const auto t = tablas(101, {41, 42});
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(t[i].nombre);
        // Two empty results would compare equal, so this makes sure that the form's save wrote
        // something to each table.
        EXPECT_FALSE(porFormulario[i].empty()) << "the form's save wrote none";
        // Stops the test when the row counts differ, because the loop below indexes both lists
        // with the form's count.
        ASSERT_EQ(porRegistros[i].size(), porFormulario[i].size());
        // The audit row's time is the moment of each save: compared as set.
        for (std::size_t f = 0; f < porFormulario[i].size(); ++f)
            EXPECT_EQ(porRegistros[i][f], porFormulario[i][f]) << "row " << f + 1;
    }
}

// A step that fails while the records are written rolls the whole canje back, the numbers drawn
// included, and reaches the caller under that step's name with the error its box shows.
TEST_P(RegistrosCanjeGrabados, AFailingStepFromRecordsRollsTheCanjeBack) {
    // Each case spoils one part of a good record through `romper`, then names the step that must
    // fail, the error number and a piece of its text.
    struct Caso {
        const char* nombre;
        std::function<void(treasury::canje::CanjeAGrabar&)> romper;
        const char* paso;
        int numero;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {"a note on no account", [](auto& c) { c.notasDC[1].movimiento.cuenta = "000000"; },
         "IEMFRMCanjes_ActCtasCtes", 12, "CUENTA INEXISTENTE"},
        {"the entry engine refuses",
         [](auto& c) {
             // The replaced engine only returns false and throws nothing; the save itself has to
             // turn that refusal into error 5.
             c.GenerarAsiento = [](business::CabeceraAsiento&, std::vector<business::RenglonAsiento>&) {
                 return false;
             };
         },
         "IEMFRMCanjes_GrabarAsiento", 5, "GenerarAsiento"},
        {"a ledger line regularises a cheque the register does not hold",
         [](auto& c) {
             auto& f = c.contabilidad.filas[0].celdas.celdas;
             // The document text 0000740021 comes back in the expected message as bank 7 and
             // number 40021.
             f[10] = "D";
             f[11] = "RZRGDEU";
             f[12] = "0000740021";
             // Derived from the rows, so it has to run after the cells above are changed. Computed
             // earlier, it would not see the cheque.
             c.contabilidad.regularizaciones = treasury::canje::LineasRegularizacion(c.contabilidad.filas);
         },
         "IEMFRMCanjes_SsprDCContabilidad_GrabarDetalle", 40002,
         "El documento del Banco: 7 - Numero: 40021 no está registrado."},
    };
    // The rows of every table the save writes, before and after each failed save.
    const std::vector<std::string> tablas = {"IECARATULAS",     "IECARATULASIMPDET", "IECTASCTES",
                                             "IECTASCTESIM",    "IECTBASIENTO",      "IECTBASIENTODET",
                                             "IETIPOSENTRETEN", "AUDITORIA"};
    // Counts whole tables and not the rows of one carátula, so a leftover row is noticed whatever
    // number it was saved under.
    const auto filas = [&] {
        std::vector<int> r;
        for (const std::string& t : tablas) r.push_back(contar("SELECT COUNT(*) FROM " + t));
        return r;
    };
    // Taken once for all the cases: no failed save may leave a row behind, so the same counts hold
    // before each of them.
    const std::vector<int> antes = filas();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // A new record for each case keeps the damage done by one from reaching the next.
        treasury::canje::CanjeAGrabar c = canjeDeNotas();
        k.romper(c);
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        try {
            treasury::canje::GrabarCanje(s(), c, n, estado);
            // Reached only when the save does not throw, whether it returns true or false.
            ADD_FAILURE() << "the save went through";
        } catch (const documents::FallaPasoCaratula& f) {
            EXPECT_EQ(f.paso, k.paso);
            try {
                // The step failure wraps the original error. Rethrowing it gives access to the
                // number and text, which are checked apart from the step's name.
                std::rethrow_exception(f.error);
            } catch (const std::exception& e) {
                EXPECT_EQ(forms::NumeroError(e), k.numero);
                EXPECT_NE(std::string(e.what()).find(k.texto), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(filas(), antes) << "in the order of `tablas`";
        // The counters must be back at their seeded values of 100, 40 and 60. A number drawn
        // outside the save's transaction would leave one of them higher, even with no rows left.
        EXPECT_EQ(admin
                      ->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                               "'NUMERADOR_CARATULAS'")
                      .toInt32(),
                  100);
        EXPECT_EQ(admin
                      ->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                               "'NUMERADOR_DEBCRE_CUENTAS'")
                      .toInt32(),
                  40);
        EXPECT_EQ(admin
                      ->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = "
                               "'NUMERADOR_CERTIFICADOS'")
                      .toInt32(),
                  60);
    }
}

// Every part of a canje saved from its records goes under the carátula drawn (101), not the entry's
// number (51): the current-account and Varios lines, the D/C notes' lines, the ledger lines, the
// withholding's line, the cash it takes in and the cash it gives out.
TEST_P(RegistrosCanjeGrabados, EachPartOfARecordGoesUnderTheCaratulaDrawn) {
    treasury::canje::CanjeAGrabar c = canjeDeNotas();
    c.valores.documento.uen = "1";
    c.valores.documento.sucursal = 1;
    c.valores.documento.fechaIngreso = "02/12/2024";
    c.valores.documento.referencia = "Canje de notas";
    c.valores.documento.numeroDocumento = "0";
    documents::FilaValor efectivo;
    // One cash row: an amount of 100 at rate 1, with 100 as the result.
    for (const auto& [columna, texto] : {std::pair{1, "1"}, {21, "1"}, {22, "100"}, {23, "1"}, {25, "100"}})
        efectivo.celdas[static_cast<std::size_t>(columna)] = texto;
    // The same row goes in and out, so the cash taken in equals the cash given out and the two
    // cancel.
    c.valores.ingresos = c.valores.egresos = {efectivo};
    // One line of the current-account grid and one of the Varios grid.
    for (auto [lineas, grupo] : {std::pair{&c.lineasCtaCte, "1"}, std::pair{&c.lineasVarios, "300001"}}) {
        treasury::canje::LineaImputacionCanje l;
        l.campos = {{treasury::campoimp::GrupoLinea, Value(grupo)},
                    {treasury::campoimp::TipoEntidad, Value("1")}};
        l.directos = {{treasury::campoimp::ClaveMovimiento, "A000020000001534"}};
        *lineas = {l};
    }
    documents::NumerosCaratula n;
    std::uint8_t estado = 0;
    ASSERT_TRUE(treasury::canje::GrabarCanje(s(), c, n, estado));
    // The queries below have 101 written into them, so the test stops here if another number was
    // drawn. Carátula and entry differ, 101 against 51, so using one for the other cannot go
    // unnoticed.
    ASSERT_EQ(n.caratula, 101);
    ASSERT_EQ(n.asiento, 51);
    const auto lineas = [&](int desde, int hasta) {
        return contar(
            "SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 101 AND IMD_GRUPOLINEA "
            "BETWEEN ? AND ?",
            {Value(desde), Value(hasta)});
    };
    EXPECT_EQ(lineas(1, 100000), 1) << "the current-account line";
    EXPECT_EQ(lineas(100001, 200000), 2) << "the D/C notes";
    EXPECT_EQ(lineas(300001, 400000), 1) << "the Varios line";
    EXPECT_EQ(lineas(200001, 300000), 2) << "the ledger lines";
    EXPECT_EQ(lineas(400001, 500000), 1) << "the withholding";
    // The two directions are counted separately, so two rows saved in the same direction would
    // fail even though the total is right.
    for (int sentido : {1, 2})
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 101 AND VAL_VALORINGEGR = ?",
                   {Value(sentido)}),
            1)
            << sentido;
    // Looks for rows saved under the entry's number. The sum is zero only if both tables have
    // none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = 51") +
                  contar("SELECT COUNT(*) FROM IECARATULASVAL WHERE VAL_CARATULA = 51"),
              0);
}

// Parameterised tests run only for a fixture that is instantiated. RegistrosCanje has no tests of
// its own here, so only the derived fixture is listed.
ORV_ON_BOTH_ENGINES(RegistrosCanjeGrabados);

}  // namespace
}  // namespace canjestest
