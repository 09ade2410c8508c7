/*
 * Checks the lookups that turn a code into its name, tax id or other attribute, and the check of a
 * ledger account against the chart. Each test fills the tables first, then compares what the reads
 * through s() return for rows that are complete, rows with null columns and codes without a row.
 * Two of the tests end by dropping the connection of s(), which shows what a failed read gives;
 * since later reads through s() would fail too, that step has to stay last.
 */
#include "tests/treasury/Cuentas.h"
#include "treasury/library/Denominaciones.h"

namespace {

using cuentastest::cta;

class Denominaciones : public cuentastest::Cuentas {};

TEST_P(Denominaciones, NamesBesideTheirCodes) {
    fila("AGRUPACIONES", {{"AGP_CODIGO", db::Value(4)}, {"AGP_DESCRIPCION", db::Value("Acopiadores")}});
    fila("IESUCURSALES",
         {{"SUC_CODIGO", db::Value(std::int16_t{2})}, {"SUC_DENOMINACION", db::Value("Tandil")}});
    planCuentas(cta(1), "Caja pesos");
    fila("IECTBTIPOSUBDIARIOS",
         {{"TSD_CODIGOSUBDIARIO", db::Value(std::int16_t{3})}, {"TSD_DENOMINACION", db::Value("Ventas")}});
    fila("IETARCREDITO",
         {{"TAR_CODIGO", db::Value(std::int16_t{5})}, {"TAR_DENOMINACION", db::Value("Visa")}});
    fila("IECLASESMOVIMIENTOS",
         {{"CMO_CODIGO", db::Value(std::int16_t{18})}, {"CMO_DENOMINACION", db::Value("Orden de Pago")}});
    prueba::cuenta(*admin, 1, 500, "20-12345678-6");
    // Without a WHERE this sets every account's row, which is enough here because the test adds
    // only account 500.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_ORDENCHEQUE = 'Juan Pérez'");
    fila("CONDUCTORES", {{"CDR_CODIGOUEN", db::Value(std::int16_t{1})},
                         {"CDR_CODIGOMAE", db::Value(500)},
                         {"CDR_CODIGO", db::Value(9)},
                         {"CDR_NOMBRE", db::Value("Ramón Díaz")}});
    fila("IEOPERADORES", {{"OPE_SUCURSAL", db::Value(std::int16_t{1})},
                          {"OPE_GRUPO", db::Value(std::int16_t{2})},
                          {"OPE_CODIGO", db::Value(std::int16_t{3})},
                          {"OPE_DENOMINACION", db::Value("Cajero")}});
    fila("IEBANCOS", {{"BCO_CODIGO", db::Value(std::int16_t{11})},
                      {"BCO_CUIT", db::Value("30-50001091-2")},
                      {"BCO_CAUT_FORMATO", db::Value(std::int16_t{2})}});
    // Bank 12 has a code and nothing else, so its tax id and format are null. It separates a bank
    // with no data from one that does not exist, such as 13.
    fila("IEBANCOS", {{"BCO_CODIGO", db::Value(std::int16_t{12})}});
    fila("CARGAS", {{"CAR_CODIGO", db::Value(std::int16_t{7})}, {"CAR_DESCRIPCION", db::Value("Soja")}});

    struct Caso {
        const char* nombre;
        std::string leido, esperado;
    };
    // All the reads run while this array is built, before the first comparison and while the
    // connection is still open. The loop then compares stored texts, so one wrong name does not
    // keep the others from being checked.
    const Caso casos[] = {
        {"grouping", treasury::ObtenerDescripcionAgrupacion(s(), 4), "Acopiadores"},
        {"branch", treasury::ObtenerDenominacionSucursal(s(), 2), "Tandil"},
        {"ledger account", treasury::ObtenerDenominacionCuenta(s(), cta(1)), "Caja pesos"},
        {"sub-journal", treasury::ObtenerDenominacionSubdiario(s(), *admin, 3), "Ventas"},
        {"card", treasury::ObtenerDenominacionTarjeta(s(), 5), "Visa"},
        {"movement class", treasury::ObtenerDenominacionClaseMovimiento(s(), 18), "Orden de Pago"},
        {"load", treasury::ObtenerDescripcionCarga(s(), 7), "Soja"},
        {"driver", treasury::ObtenerNombreConductor(s(), 1, 500, 9), "Ramón Díaz"},
        {"tax id", treasury::ObtenerCuitCuenta(s(), 1, 500), "20-12345678-6"},
        {"account name", treasury::ObtenerRazonSocialCuenta(s(), 1, 500), "Cuenta 500"},
        {"cheques to the order of", treasury::ObtenerOrdenChequeCuenta(s(), 1, 500), "Juan Pérez"},
        {"operator", treasury::ObtenerDenominacionOperador(s(), 1, 2, 3), "Cajero"},
        {"bank tax id", treasury::ObtenerCuitBanco(s(), 11), "30-50001091-2"},
        {"missing rows",
         treasury::ObtenerDescripcionAgrupacion(s(), 5) + treasury::ObtenerDenominacionTarjeta(s(), 6) +
             treasury::ObtenerCuitCuenta(s(), 1, 501) + treasury::ObtenerCuitBanco(s(), 12),
         ""},
    };
    for (const auto& c : casos) EXPECT_EQ(c.leido, c.esperado) << c.nombre;
    EXPECT_EQ(treasury::ObtenerBancoOficial(s(), 11), 2);
    EXPECT_EQ(treasury::ObtenerBancoOficial(s(), 12), 0);  // a null format
    // Existence depends on the row alone: bank 12 exists although its tax id reads as empty and
    // its format as 0.
    EXPECT_TRUE(treasury::ExisteBanco(s(), 12));
    EXPECT_FALSE(treasury::ExisteBanco(s(), 13));

    // No read for a branch of 0 or less, nor for an empty account.
    s().conexion.reset();
    EXPECT_EQ(treasury::ObtenerDenominacionSucursal(s(), 0), "");
    EXPECT_EQ(treasury::ObtenerDenominacionSucursal(s(), -1), "");
    EXPECT_EQ(treasury::ObtenerDenominacionCuenta(s(), ""), "");
    // Branch 2 gave "Tandil" above, so the empty text now comes from the lost connection, and the
    // earlier name was not kept from that read.
    EXPECT_EQ(treasury::ObtenerDenominacionSucursal(s(), 2), "");  // a failed read gives the default
}

TEST_P(Denominaciones, PostalCodeProvinceAndDescription) {
    fila("CODIGOPOSTAL", {{"CPT_CODIGO", db::Value(std::int16_t{7000})},
                          {"CPT_DESCRIPCION", db::Value("Tandil")},
                          {"CPT_CODIGOOFICIAL", db::Value("B7000")},
                          {"CPT_PROVINCIA", db::Value(std::int16_t{1})}});
    // The official code and the province are left null, so this row has a description but no other
    // data.
    fila("CODIGOPOSTAL",
         {{"CPT_CODIGO", db::Value(std::int16_t{7001})}, {"CPT_DESCRIPCION", db::Value("Sin datos")}});
    EXPECT_EQ(treasury::ObtenerProvinciaCodigoPostal(s(), 7000), 1);
    EXPECT_EQ(treasury::ObtenerProvinciaCodigoPostal(s(), 7001), 0);  // a null province
    EXPECT_EQ(treasury::ObtenerProvinciaCodigoPostal(s(), 7002), 0);
    // The output starts with a text that no row holds, so the calls must overwrite it.
    std::string oficial = "x";
    EXPECT_EQ(treasury::ObtenerDescripcionCodigoPostal(s(), 7000, oficial), "Tandil");
    EXPECT_EQ(oficial, "B7000");
    EXPECT_EQ(treasury::ObtenerDescripcionCodigoPostal(s(), 7001, oficial), "Sin datos");
    // The variable still held "B7000" from the call before; a null official code has to clear it.
    EXPECT_EQ(oficial, "");
    // Set again because the last call left it empty, and the check below would then pass even if a
    // missing postal code did not touch it.
    oficial = "x";
    EXPECT_EQ(treasury::ObtenerDescripcionCodigoPostal(s(), 7002, oficial), "");
    EXPECT_EQ(oficial, "");
}

TEST_P(Denominaciones, VerifyingALedgerAccountOfTheChart) {
    planCuentas(cta(1), "Caja pesos");
    planCuentas(cta(2), "Gastos generales");
    // This makes cta(1) the account of a cash desk, while cta(2) is in the chart and used by
    // nothing. That is the whole difference between the answers "J" and "" below.
    cuentaCaja(1, 1, 1, "CAJA_EFECTIVO", db::Value(cta(1)));
    struct Caso {
        const char* nombre;
        std::string cuenta;
        const char* tipo;
        const char* denominacion;
    };
    // "X" covers both a malformed account and one missing from the chart; the name tells them
    // apart. A text of the wrong length, such as cta(1) without its first character, or an empty
    // one leaves "previa" in place. A well-formed account that is not found, cta(3), clears it.
    const Caso casos[] = {
        {"34 characters: the name is not touched", cta(1).substr(1), "X", "previa"},
        {"empty", "", "X", "previa"},
        {"not in the chart", cta(3), "X", ""},
        {"in the chart, of no kind", cta(2), "", "Gastos generales"},
        {"a cash desk's account", cta(1), "J", "Caja pesos"},
    };
    for (const auto& c : casos) {
        // Set afresh for each case, since a call may leave it untouched and the name from the case
        // before would then show through. The other arguments stay the same, so only the account
        // varies.
        std::string denominacion = "previa";
        EXPECT_EQ(treasury::VerificarCuentaContable(s(), c.cuenta, 0, "", "", "SSSSSS", denominacion), c.tipo)
            << c.nombre;
        EXPECT_EQ(denominacion, c.denominacion) << c.nombre;
    }
    // An account that cannot be checked is not taken for a free one.
    s().conexion.reset();
    std::string denominacion;
    // With the connection open, cta(2) gave "", the answer for an account of no kind. The failed
    // read must give "X" instead, so a caller can't mistake it for that.
    EXPECT_EQ(treasury::VerificarCuentaContable(s(), cta(2), 0, "", "", "SSSSSS", denominacion), "X");
}

// TEST_P only defines the cases; they run for the parameters the suite is instantiated with, which
// this line supplies.
ORV_ON_BOTH_ENGINES(Denominaciones);

}  // namespace
