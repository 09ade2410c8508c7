// Each field of a new account's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): an account of UEN 12 whose values of one kind all differ, its eight regimes
// each their own, saved into a fresh company and then once per field with only that field changed.
#include "accounts/master/posting/GrabarCuenta.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/MapeoGrabacion.h"

#include <string>

namespace {

using accounts::DatosCuenta;
using prueba::Clase;

// Proves, for a new account, which stored columns each input feeds. registro() supplies the base
// record, regimenes() builds the rows that follow a common pattern, and the test adds them to its
// hand-written rows. The verifier gets grabar as its callback: it takes a record and a working
// date, saves them and returns the connection holding the result. The working date belongs to the
// session and not to the account, so it travels beside the record in a pair and can be varied like
// a field. The rows repeat the base values as text, so a change in registro() needs the same
// change in its row.
class MapeoCuenta : public cuentastest::Cuentas {
  protected:
    // The base set-up runs first and may skip the test. A skip there only returns from the base
    // method, so without the IsSkipped check this one would go on to set numerators in a test that
    // is not to run.
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        // UEN 12 gets a numerator of its own while UEN 7, the changed value in the UEN row, gets
        // none. The starting values, 57 here and 200 for the general one, lie far apart, so the
        // stored account code shows which of them numbered it.
        numeradorCuentas(12, db::Value(57));
        numeradorGeneral(1, 200);
    }
    // Each call makes its own company before saving, so numbers used up by one save do not shift
    // those of the next. The working date has to be set before the save, because the audit row
    // takes its day from it. The connection returned stays the fixture's; the caller does not own
    // it.
    db::Connection& grabar(const DatosCuenta& c, const db::DateTime& jornada) {
        empresaNueva();
        s().GLO_FechaResto = jornada;
        // The save works on a copy, so nothing it does to the record can reach the caller's base,
        // from which the other variants are made.
        DatosCuenta copia = c;
        // A refused save throws, since gtest's ASSERT macros cannot be used in a function that
        // returns a value. Going on would compare a company with no account in it.
        if (!accounts::GuardarCuenta(s(), "A", copia)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoCuenta);

// The values must stay distinct within each kind, or a field written to its neighbour's column
// would go unnoticed: with both postal codes at 2600, swapping them would change nothing. A field
// added here needs a value not yet used by its kind, and a row in the test's table.
DatosCuenta registro() {
    DatosCuenta c;
    c.MAE_CODIGOUEN = 12;
    // This code is not what gets stored, as the numbering assigns one. It is set so that its row,
    // 77 changed to 78 with an empty column list, can show that it reaches no column.
    c.MAE_CODIGO = 77;
    c.MAE_RAZONSOCIAL = "Agropecuaria Los Aromos SRL";
    c.MAE_DOMICILIOURBANORURAL = 1;
    c.MAE_CALLE = "Belgrano";
    c.MAE_NUMERO = 455;
    c.MAE_BLOQUE = "B1";
    c.MAE_PISO = "P2";
    c.MAE_DEPTO = "D3";
    c.MAE_CODIGOPOSTAL = 2600;
    c.MAE_PROVINCIA = 3;
    // The four phone numbers differ only in their last digits, 0001 to 0004, and their rows change
    // them to 0011 to 0014, so no changed number equals another's base value.
    c.MAE_TELEFONO = "341-4400001";
    c.MAE_FAX = "341-4400002";
    c.MAE_CELULAR = "341-4400003";
    c.MAE_CODIGOIDENTIFICACION = 80;
    c.MAE_DNICUIT = "20145556667";
    c.MAE_SITUACIONIVA = 5;
    // Regime i gets code 31 + i, percentage 1.25 + i and a day in January 2025: the first is 31,
    // 1.25 and 20250110, the eighth 38, 8.25 and 20250117. Starting the day at 10 keeps it at two
    // digits without padding. regimenes() repeats these formulas for its expected values, so both
    // must change together.
    for (int i = 0; i < accounts::CantidadRegimenes; ++i)
        c.Regimenes[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(31 + i), 1.25 + i,
                                                    "202501" + std::to_string(10 + i)};
    c.MAE_SITUACIONCABA = 6;
    c.MAE_INSCRIPCIONCABA = "90112345670";
    c.MAE_REGPRODUCTORES = 8;
    c.MAE_SITUACIONGCIAS = 9;
    c.MAE_TIPORETGCIASALT = 0.75;
    // Dates are held as yyyymmdd text, while the rows state them with dashes: this one is expected
    // as 2025-03-01. March keeps it apart from the regimes' January dates.
    c.MAE_VENCETIPORETGCIASALT = "20250301";
    c.MAE_CALLE2 = "San Martin";
    c.MAE_NUMERO2 = 1234;
    c.MAE_BLOQUE2 = "B5";
    c.MAE_PISO2 = "P6";
    c.MAE_DEPTO2 = "D7";
    c.MAE_CODIGOPOSTAL2 = 2601;
    c.MAE_TELEFONO2 = "341-4400004";
    c.MAE_CONTACTO = "Juan Perez";
    c.MAE_ORDENCHEQUE = "Los Aromos";
    c.MAE_LIMITECREDITO = 150000.55;
    c.MAE_CONCEPTOGCIAS = 19;
    c.MAE_FIRMANTENOMBRE = "Maria Lopez";
    c.MAE_FIRMANTETIPODOC = "96";
    c.MAE_FIRMANTENUMERODOC = "22333444";
    c.MAE_CODIGOACTIVIDAD = 11130;
    c.MAE_CODOPONCCANOARANCELADO = 21;
    c.MAE_CODOPONCCAARANCELADO = 22;
    c.MAE_VTOCUIT = "20251231";
    c.MAE_CLASIFICADOR = 14;
    c.MAE_CATEGORIAMONOTRIBUTO = 15;
    c.MAE_OBSERVACIONES = "Cliente de la zona norte";
    c.MAE_UENVENDEDOR = 16;
    c.MAE_CODIGOVENDEDOR = 17;
    c.MAE_TIPOCLIENTE = "M";
    // The grouping is stored outside MAESTROCUENTAS, in AGRUPACIONESCUENTA. That table also
    // carries the account's UEN and code, which is why the UEN row lists columns of it.
    c.Agrupacion = 18;
    return c;
}

// The rows of the eight regimes, in the record's order: code, alternative percentage and due date of
// each, in the columns of the regime's name.
std::vector<prueba::CampoGrabado<DatosCuenta>> regimenes() {
    // The order must match the indexes of Regimenes, since position alone ties a name to its
    // values. Each name is spliced into three columns: the first gives MAE_CODIGOPERCIIBB3895,
    // MAE_PORCPERCIIBB3895ALT and MAE_VENCEPERCIIBB3895ALT. A missing name would leave a null
    // pointer, from which no string can be built.
    const char* const nombres[accounts::CantidadRegimenes] = {"PERCIIBB3895",   "RETIVA",     "RETIIBB4396",
                                                              "RETIIBBPARCIAL", "RETIVA3125", "PERCIVA3337",
                                                              "PERCIIBBCABA",   "RETIIBBCABA"};
    std::vector<prueba::CampoGrabado<DatosCuenta>> filas;
    for (std::size_t i = 0; i < accounts::CantidadRegimenes; ++i) {
        const std::string n = std::to_string(i + 1), regimen = nombres[i];
        // The change captures i by value because it runs after the loop has ended, when a
        // reference would dangle. For the third regime, i is 2: code 33 is expected and becomes
        // 43.
        filas.push_back({"regime " + n + "'s code",
                         Clase::Codigo,
                         std::to_string(31 + i),
                         [i](DatosCuenta& c) { c.Regimenes[i].Codigo = static_cast<std::int16_t>(41 + i); },
                         {"MAESTROCUENTAS.MAE_CODIGO" + regimen}});
        // Currency formats the expected text, as std::to_string would pad 1.25 with zeros to six
        // decimals. The change adds a quarter, 1.25 to 1.5, so it never meets another regime's
        // base percentage.
        filas.push_back({"regime " + n + "'s percentage",
                         Clase::Cambio,
                         db::Currency::fromDouble(1.25 + i).toString(),
                         [i](DatosCuenta& c) { c.Regimenes[i].PorcentajeAlternativo = 1.5 + i; },
                         {"MAESTROCUENTAS.MAE_PORC" + regimen + "ALT"}});
        // Only the month changes: the first regime goes from 10 January to 10 February.
        filas.push_back({"regime " + n + "'s due date",
                         Clase::Fecha,
                         "2025-01-" + std::to_string(10 + i),
                         [i](DatosCuenta& c) { c.Regimenes[i].Vence = "202502" + std::to_string(10 + i); },
                         {"MAESTROCUENTAS.MAE_VENCE" + regimen + "ALT"}});
    }
    return filas;
}

TEST_P(MapeoCuenta, EachFieldOfANewAccountFeedsItsColumns) {
    using C = DatosCuenta;
    // Each row gives a label, the kind, the base value as text, the change and the columns that
    // change must move. An empty list claims that none moves.
    std::vector<prueba::CampoGrabado<C>> tabla = {
        // Another UEN is numbered by the general numerator (UEN 7 keeps none of its own).
        {"the UEN",
         Clase::Codigo,
         "12",
         [](C& c) { c.MAE_CODIGOUEN = 7; },
         {"AGRUPACIONESCUENTA.ACU_CODIGOMAE", "AGRUPACIONESCUENTA.ACU_CODIGOUEN", "AUDITORIA.AUD_INFORMACION",
          "IESUCURSALESNUM.SUN_VALOR", "MAESTROCUENTAS.MAE_CODIGO", "MAESTROCUENTAS.MAE_CODIGOUEN",
          "NUMERADORES.NUM_PROXIMACUENTA"}},
        {"the code (the numbering gives it)", Clase::Codigo, "77", [](C& c) { c.MAE_CODIGO = 78; }, {}},
        {"the name",
         Clase::Texto,
         "Agropecuaria Los Aromos SRL",
         [](C& c) { c.MAE_RAZONSOCIAL = "Agropecuaria Los Aromos SA"; },
         {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTAS.MAE_RAZONSOCIAL"}},
        {"urban or rural",
         Clase::Opcion,
         "1",
         [](C& c) { c.MAE_DOMICILIOURBANORURAL = 2; },
         {"MAESTROCUENTAS.MAE_DOMICILIOURBANORURAL"}},
        {"the street",
         Clase::Texto,
         "Belgrano",
         [](C& c) { c.MAE_CALLE = "Moreno"; },
         {"MAESTROCUENTAS.MAE_CALLE"}},
        {"the number", Clase::Codigo, "455", [](C& c) { c.MAE_NUMERO = 456; }, {"MAESTROCUENTAS.MAE_NUMERO"}},
        {"the block", Clase::Texto, "B1", [](C& c) { c.MAE_BLOQUE = "B9"; }, {"MAESTROCUENTAS.MAE_BLOQUE"}},
        {"the floor", Clase::Texto, "P2", [](C& c) { c.MAE_PISO = "P9"; }, {"MAESTROCUENTAS.MAE_PISO"}},
        {"the flat", Clase::Texto, "D3", [](C& c) { c.MAE_DEPTO = "D9"; }, {"MAESTROCUENTAS.MAE_DEPTO"}},
        {"the postal code",
         Clase::Codigo,
         "2600",
         [](C& c) { c.MAE_CODIGOPOSTAL = 2610; },
         {"MAESTROCUENTAS.MAE_CODIGOPOSTAL"}},
        {"the province",
         Clase::Codigo,
         "3",
         [](C& c) { c.MAE_PROVINCIA = 13; },
         {"MAESTROCUENTAS.MAE_PROVINCIA"}},
        {"the phone",
         Clase::Texto,
         "341-4400001",
         [](C& c) { c.MAE_TELEFONO = "341-4400011"; },
         {"MAESTROCUENTAS.MAE_TELEFONO"}},
        {"the fax",
         Clase::Texto,
         "341-4400002",
         [](C& c) { c.MAE_FAX = "341-4400012"; },
         {"MAESTROCUENTAS.MAE_FAX"}},
        {"the mobile",
         Clase::Texto,
         "341-4400003",
         [](C& c) { c.MAE_CELULAR = "341-4400013"; },
         {"MAESTROCUENTAS.MAE_CELULAR"}},
        {"the id kind",
         Clase::Codigo,
         "80",
         [](C& c) { c.MAE_CODIGOIDENTIFICACION = 86; },
         {"MAESTROCUENTAS.MAE_CODIGOIDENTIFICACION"}},
        {"the tax id",
         Clase::Codigo,
         "20145556667",
         [](C& c) { c.MAE_DNICUIT = "20145556675"; },
         {"MAESTROCUENTAS.MAE_DNICUIT"}},
        {"the VAT condition",
         Clase::Codigo,
         "5",
         [](C& c) { c.MAE_SITUACIONIVA = 4; },
         {"MAESTROCUENTAS.MAE_SITUACIONIVA"}},
        {"the city's gross-income condition",
         Clase::Codigo,
         "6",
         [](C& c) { c.MAE_SITUACIONCABA = 26; },
         {"MAESTROCUENTAS.MAE_SITUACIONCABA"}},
        {"the city's registration",
         Clase::Codigo,
         "90112345670",
         [](C& c) { c.MAE_INSCRIPCIONCABA = "90112345671"; },
         {"MAESTROCUENTAS.MAE_INSCRIPCIONCABA"}},
        {"the producers' register",
         Clase::Codigo,
         "8",
         [](C& c) { c.MAE_REGPRODUCTORES = 28; },
         {"MAESTROCUENTAS.MAE_REGPRODUCTORES"}},
        {"the income-tax condition",
         Clase::Codigo,
         "9",
         [](C& c) { c.MAE_SITUACIONGCIAS = 29; },
         {"MAESTROCUENTAS.MAE_SITUACIONGCIAS"}},
        {"the income-tax alternative rate",
         Clase::Cambio,
         "0.75",
         [](C& c) { c.MAE_TIPORETGCIASALT = 0.85; },
         {"MAESTROCUENTAS.MAE_TIPORETGCIASALT"}},
        {"its due date",
         Clase::Fecha,
         "2025-03-01",
         [](C& c) { c.MAE_VENCETIPORETGCIASALT = "20250302"; },
         {"MAESTROCUENTAS.MAE_VENCETIPORETGCIASALT"}},
        {"the second street",
         Clase::Texto,
         "San Martin",
         [](C& c) { c.MAE_CALLE2 = "Mitre"; },
         {"MAESTROCUENTAS.MAE_CALLE2"}},
        {"the second number",
         Clase::Codigo,
         "1234",
         [](C& c) { c.MAE_NUMERO2 = 1235; },
         {"MAESTROCUENTAS.MAE_NUMERO2"}},
        {"the second block",
         Clase::Texto,
         "B5",
         [](C& c) { c.MAE_BLOQUE2 = "B8"; },
         {"MAESTROCUENTAS.MAE_BLOQUE2"}},
        {"the second floor",
         Clase::Texto,
         "P6",
         [](C& c) { c.MAE_PISO2 = "P8"; },
         {"MAESTROCUENTAS.MAE_PISO2"}},
        {"the second flat",
         Clase::Texto,
         "D7",
         [](C& c) { c.MAE_DEPTO2 = "D8"; },
         {"MAESTROCUENTAS.MAE_DEPTO2"}},
        {"the second postal code",
         Clase::Codigo,
         "2601",
         [](C& c) { c.MAE_CODIGOPOSTAL2 = 2611; },
         {"MAESTROCUENTAS.MAE_CODIGOPOSTAL2"}},
        {"the second phone",
         Clase::Texto,
         "341-4400004",
         [](C& c) { c.MAE_TELEFONO2 = "341-4400014"; },
         {"MAESTROCUENTAS.MAE_TELEFONO2"}},
        {"the contact",
         Clase::Texto,
         "Juan Perez",
         [](C& c) { c.MAE_CONTACTO = "Juan Gomez"; },
         {"MAESTROCUENTAS.MAE_CONTACTO"}},
        {"the cheques' payee",
         Clase::Texto,
         "Los Aromos",
         [](C& c) { c.MAE_ORDENCHEQUE = "Los Aromos SRL"; },
         {"MAESTROCUENTAS.MAE_ORDENCHEQUE"}},
        {"the credit limit",
         Clase::Importe,
         "150000.55",
         [](C& c) { c.MAE_LIMITECREDITO = 150100.65; },
         {"MAESTROCUENTAS.MAE_LIMITECREDITO"}},
        {"the income-tax concept",
         Clase::Codigo,
         "19",
         [](C& c) { c.MAE_CONCEPTOGCIAS = 39; },
         {"MAESTROCUENTAS.MAE_CONCEPTOGCIAS"}},
        {"the signer's name",
         Clase::Texto,
         "Maria Lopez",
         [](C& c) { c.MAE_FIRMANTENOMBRE = "Maria Diaz"; },
         {"MAESTROCUENTAS.MAE_FIRMANTENOMBRE"}},
        {"the signer's document kind",
         Clase::Codigo,
         "96",
         [](C& c) { c.MAE_FIRMANTETIPODOC = "89"; },
         {"MAESTROCUENTAS.MAE_FIRMANTETIPODOC"}},
        {"the signer's document",
         Clase::Codigo,
         "22333444",
         [](C& c) { c.MAE_FIRMANTENUMERODOC = "22333445"; },
         {"MAESTROCUENTAS.MAE_FIRMANTENUMERODOC"}},
        {"the activity",
         Clase::Codigo,
         "11130",
         [](C& c) { c.MAE_CODIGOACTIVIDAD = 11140; },
         {"MAESTROCUENTAS.MAE_CODIGOACTIVIDAD"}},
        {"the operator code without fee",
         Clase::Codigo,
         "21",
         [](C& c) { c.MAE_CODOPONCCANOARANCELADO = 31; },
         {"MAESTROCUENTAS.MAE_CODOPONCCANOARANCELADO"}},
        {"the operator code with fee",
         Clase::Codigo,
         "22",
         [](C& c) { c.MAE_CODOPONCCAARANCELADO = 32; },
         {"MAESTROCUENTAS.MAE_CODOPONCCAARANCELADO"}},
        {"the tax id's due date",
         Clase::Fecha,
         "2025-12-31",
         [](C& c) { c.MAE_VTOCUIT = "20251130"; },
         {"MAESTROCUENTAS.MAE_VTOCUIT"}},
        {"the classifier",
         Clase::Codigo,
         "14",
         [](C& c) { c.MAE_CLASIFICADOR = 24; },
         {"MAESTROCUENTAS.MAE_CLASIFICADOR"}},
        {"the simplified regime's category",
         Clase::Codigo,
         "15",
         [](C& c) { c.MAE_CATEGORIAMONOTRIBUTO = 25; },
         {"MAESTROCUENTAS.MAE_CATEGORIAMONOTRIBUTO"}},
        {"the observations",
         Clase::Texto,
         "Cliente de la zona norte",
         [](C& c) { c.MAE_OBSERVACIONES = "Cliente de la zona sur"; },
         {"MAESTROCUENTAS.MAE_OBSERVACIONES"}},
        {"the seller's UEN",
         Clase::Codigo,
         "16",
         [](C& c) { c.MAE_UENVENDEDOR = 36; },
         {"MAESTROCUENTAS.MAE_UENVENDEDOR"}},
        {"the seller",
         Clase::Codigo,
         "17",
         [](C& c) { c.MAE_CODIGOVENDEDOR = 37; },
         {"MAESTROCUENTAS.MAE_CODIGOVENDEDOR"}},
        {"the customer kind",
         Clase::Codigo,
         "M",
         [](C& c) { c.MAE_TIPOCLIENTE = "N"; },
         {"MAESTROCUENTAS.MAE_TIPOCLIENTE"}},
        {"the grouping",
         Clase::Codigo,
         "18",
         [](C& c) { c.Agrupacion = 38; },
         {"AGRUPACIONESCUENTA.ACU_CODIGOAGP"}},
    };
    // The regime rows must be added before the table is converted below, or they would be left out
    // of the check. Moving from them is fine, as the vector is a temporary that lives until the
    // loop ends.
    for (auto& r : regimenes()) tabla.push_back(std::move(r));
    // The session's working date dates the audit row (its time of day is the clock's).
    using J = prueba::EnSesion<C, db::DateTime>;
    // The rows so far change an account only; here they are rebuilt to act on the pair of record
    // and working date, so that the session's row can join them.
    auto filas = prueba::EnSesionDe<C, db::DateTime>(tabla);
    // This row also states the new value, 2024-03-07, and not just the column that moves.
    filas.push_back({"the session's working date",
                     Clase::Fecha,
                     "2024-03-05",
                     [](J& j) { j.sesion = db::DateTime::date(2024, 3, 7); },
                     {"AUDITORIA.AUD_FECHA"},
                     {{"AUDITORIA.AUD_FECHA", "2024-03-07"}}});
    // Saves happen at different clock times, so the audit row's time differs between them
    // whichever field was changed; only its day can be compared.
    prueba::OpcionesMapeo porDia;
    porDia.diaAuditoria = true;
    // The base date, 5 March 2024, must match the text in the session's row. The callback spells
    // out its reference return type, since a plain lambda would deduce a value and try to copy the
    // connection.
    prueba::VerificarMapeo<J>(
        J{registro(), db::DateTime::date(2024, 3, 5)}, filas,
        [&](const J& j) -> db::Connection& { return grabar(j.registro, j.sesion); }, porDia);
}

}  // namespace
