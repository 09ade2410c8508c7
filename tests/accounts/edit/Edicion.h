// What the account edit form's tests share: the account company of cuentastest::Cuentas with the
// code tables the form's lists read, the company row with its agent flags, a few postal codes, and
// the form opened in a mode as the browse opens it.
#pragma once

#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <memory>
#include <optional>
#include <string>

namespace ediciontest {

using accounts::MFRMNovedadesCuentas;
using db::Value;

// Valid CUITs, and one whose check digit is wrong.
inline constexpr const char* kCuit = "20123456786";
// The check digit holds: the weighted sum of the first ten digits is 142, 142 mod 11 is 10, and 11
// - 10 = 1, the last digit.
inline constexpr const char* kOtroCuit = "30712345671";
// Differs from kCuit only in the last digit: the weighted sum is 148, 148 mod 11 is 5, and 11 - 5
// = 6, so a 7 fails.
inline constexpr const char* kCuitInvalido = "20123456787";

// The company's postal codes: 2600 with its ONCCA data (Santa Fe), 2000 without them (Santa Fe),
// 1900 in Buenos Aires.
inline constexpr std::int16_t kVenado = 2600, kRosario = 2000, kLaPlata = 1900;

// Prepares a company in which the account edit form can be opened and saved, and gives the tests
// the steps to do so. SetUp writes the code tables first, then the postal codes that refer to
// them, then the company row and its flags. A test adds accounts or changes flags, and only then
// calls abrir, which passes the mode and the account through session globals and builds a new
// form. Rows are written through the admin connection, so the session's copy of the company row
// has to be read again after a change, which agente does.
class Edicion : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it is checked here
        // before the connection is used.
        if (IsSkipped()) return;
        db::Connection& c = *admin;
        for (auto [codigo, texto] : {std::pair{80, "CUIT"}, std::pair{96, "DNI"}})
            prueba::fila(c, "IDENTIFICACION",
                         {{"IDE_CODIGO", Value(static_cast<std::int16_t>(codigo))},
                          {"IDE_DESCRIPCION", Value(texto)}});
        // The position in this array is the code stored: 1 is "Responsable Inscripto", the
        // condition cuentaCompleta gives its account, and 4 is "Monotributo".
        const char* condiciones[] = {
            "Consumidor Final", "Responsable Inscripto", "Exento",  "No Responsable", "Monotributo",
            "No Categorizado",  "Sujeto no alcanzado",   "Exterior"};
        // The bound must equal the number of names above: a smaller one leaves conditions out, a
        // larger one reads past the array.
        for (std::int16_t i = 0; i < 8; ++i)
            prueba::fila(c, "CONDICIONIVA",
                         {{"IVA_CODIGO", Value(i)},
                          {"IVA_DESCRIPCION", Value(condiciones[i])},
                          {"IVA_SITUACION", Value(condiciones[i])}});
        prueba::fila(c, "ACTIVIDADOPERADOR",
                     {{"AOP_CODIGO", Value(1)}, {"AOP_DESCRIPCION", Value("Acopiador")}});
        for (auto [codigo, texto] : {std::pair{1, "Productores"}, std::pair{2, "Proveedores"}})
            prueba::fila(c, "MAESTROCUENTASCLASIF",
                         {{"MCC_CODIGO", Value(codigo)}, {"MCC_DESCRIPCION", Value(texto)}});
        prueba::fila(c, "CATEGORIASMONOTRIBUTISTAS",
                     {{"MTR_CODIGO", Value(std::int16_t{1})}, {"MTR_DENOMINACION", Value("A")}});
        prueba::fila(c, "MAESTROCUENTASTIPOCLIENTE", {{"TCL_TIPO", Value("Acopio")}});
        // Rates whose code is their position: 31 for the DN 70/07 regimes (their no-row groups are 23
        // and 26), a few for the others.
        for (auto [impuesto, cantidad] :
             {std::pair{2, 31}, std::pair{4, 31}, std::pair{3, 3}, std::pair{5, 6}, std::pair{7, 3},
              std::pair{8, 3}, std::pair{13, 6}, std::pair{14, 6}})
            for (int i = 0; i < cantidad; ++i)
                prueba::fila(c, "IMPUESTOS",
                             {{"ITO_CODIGOIMPUESTO", Value(static_cast<std::int16_t>(impuesto))},
                              {"ITO_CODIGO", Value(static_cast<std::int16_t>(i))},
                              {"ITO_PORCENTAJE", Value(i * 0.25)}});
        // Codes run from 0 to 7, so the list position equals the code; the form starts its
        // income-tax list at position 6, which needs at least seven rows.
        for (std::int16_t i = 0; i < 8; ++i)
            prueba::fila(
                c, "IEGANNORMALES",
                {{"GNO_CONCEPTO", Value(i)}, {"GNO_DENOMINACION", Value("Concepto " + std::to_string(i))}});
        prueba::fila(c, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(std::int16_t{1})}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        prueba::fila(c, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(std::int16_t{2})}, {"PCI_DESCRIPCION", Value("Buenos Aires")}});
        // Codes 10 and 20, here and in the next table, are the ones codigoPostal writes for a
        // postal code with ONCCA data.
        prueba::fila(c, "LOCALIDADESONCCA",
                     {{"LOC_CODIGO", Value(std::int16_t{10})}, {"LOC_DESCRIPCION", Value("Venado Tuerto")}});
        prueba::fila(c, "PARTIDOSONCCA",
                     {{"PTD_CODIGO", Value(std::int16_t{20})}, {"PTD_DESCRIPCION", Value("General López")}});
        codigoPostal(kVenado, "Venado Tuerto", 1, true);
        codigoPostal(kRosario, "Rosario", 1, false);
        codigoPostal(kLaPlata, "La Plata", 2, true);
        prueba::fila(c, "AGRUPACIONES", {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("GENERAL")}});
        // The parameters row is added only if the base fixture has not left one, so there are
        // never two with this number.
        if (c.scalar("SELECT COUNT(*) FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1").toInt32() == 0)
            prueba::fila(c, "PARAMETROSGRALES", {{"PAR_REGISTRO", Value(std::int16_t{1})}});
        // Leaves one company row, the one inserted next; the UPDATE in agente has no WHERE and
        // relies on that.
        c.execute("DELETE FROM IEEMPRESA");
        prueba::fila(c, "IEEMPRESA", {{"EMP_NOMBRE", Value("Acopios del Sur S.A.")}});
        // Has to follow the insert: on an empty table the UPDATE would change nothing and the
        // session would hold a company without a row.
        agente(
            {"EMP_PERCIIBB3895", "EMP_RETENCIONIVA", "EMP_RETENCIONIBR", "EMP_RETIIBBAGROPEC",
             "EMP_RETIVA3125", "EMP_PERCIVA3337", "EMP_PBARCIBA939", "EMP_RBARCIBA939", "EMP_RETENCIONGAN"},
            "S");
        // The same code as kVenado, as text.
        s().GLO_CodigoPostal = "2600";
        s().GLO_TipoUenProceso = "C";
    }
    void TearDown() override {
        // The form was built on the session, so it is destroyed before the base class cleans up.
        // Left to the member's destructor, it would go only after TearDown had finished.
        form_.reset();
        Cuentas::TearDown();
    }

    // Without ONCCA data the locality, district and SAGPYA columns are stored as null, not as zero
    // or empty text.
    void codigoPostal(std::int16_t codigo, const char* ciudad, std::int16_t provincia, bool oncca) {
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(codigo)},
                      {"CPT_DESCRIPCION", Value(ciudad)},
                      {"CPT_CODIGOOFICIAL", Value(std::to_string(codigo))},
                      {"CPT_CODIGOTELEDISCADO", Value("3462")},
                      {"CPT_PROVINCIA", Value(provincia)},
                      {"CPT_LOCALIDAD3789", oncca ? Value(std::int16_t{10}) : Value()},
                      {"CPT_PARTIDO3789", oncca ? Value(std::int16_t{20}) : Value()},
                      {"CPT_CODIGOSAGPYA", oncca ? Value("L26") : Value()}});
    }
    // The company's agent flags: these to `valor`; the session reads the row again.
    void agente(std::initializer_list<const char*> marcas, const char* valor) {
        // A column name cannot be a bound parameter, so it is joined into the statement; the value
        // is bound.
        for (const char* m : marcas)
            admin->execute(std::string("UPDATE IEEMPRESA SET ") + m + " = ?", {Value(valor)});
        // Read after all the updates. A form takes the flags from this copy, so a test changes
        // them before it calls abrir.
        s().GLO_EmpresaIE = admin->query("SELECT * FROM IEEMPRESA");
    }
    // Names the same nine flags SetUp turns on. A flag added only there would stay at "S" here.
    void agenteDeNinguno() {
        agente(
            {"EMP_PERCIIBB3895", "EMP_RETENCIONIVA", "EMP_RETENCIONIBR", "EMP_RETIIBBAGROPEC",
             "EMP_RETIVA3125", "EMP_PERCIVA3337", "EMP_PBARCIBA939", "EMP_RBARCIBA939", "EMP_RETENCIONGAN"},
            "N");
    }

    // A stored account as the edit form loads it: legal address at 2600, real at 2000, rates at their
    // first entry but the DN 70/07 ones at position 3.
    void cuentaCompleta(std::int16_t uen, std::int32_t codigo, const std::string& cuit,
                        const prueba::Columnas& otras = {}) {
        // Defaults for an account that loads without further data; its codes exist in the tables
        // SetUp fills.
        prueba::Columnas columnas = {
            {"MAE_CODIGOUEN", Value(uen)},
            {"MAE_CODIGO", Value(codigo)},
            {"MAE_RAZONSOCIAL", Value("La Esperanza S.A.")},
            {"MAE_DOMICILIOURBANORURAL", Value(std::int16_t{1})},
            {"MAE_CALLE", Value("Belgrano")},
            {"MAE_NUMERO", Value(std::int16_t{455})},
            {"MAE_CODIGOPOSTAL", Value(kVenado)},
            {"MAE_PROVINCIA", Value(std::int16_t{1})},
            {"MAE_CODIGOIDENTIFICACION", Value(std::int16_t{80})},
            {"MAE_DNICUIT", Value(cuit)},
            {"MAE_SITUACIONIVA", Value(std::int16_t{1})},
            {"MAE_CODIGOPERCIIBB3895", Value(std::int16_t{3})},
            {"MAE_CODIGORETIIBB4396", Value(std::int16_t{3})},
            {"MAE_CODIGORETIVA", Value(std::int16_t{1})},
            {"MAE_CALLE2", Value("Mitre")},
            {"MAE_NUMERO2", Value(120)},
            {"MAE_CODIGOPOSTAL2", Value(kRosario)},
            {"MAE_TELEFONO2", Value("341-4445566")},
            {"MAE_SITUACIONGCIAS", Value(std::int16_t{1})},
            {"MAE_SITUACIONCABA", Value(std::int16_t{1})},
            {"MAE_REGPRODUCTORES", Value::byte(0)},
        };
        // Each extra column replaces the default of the same name or is appended, because an
        // INSERT that names a column twice is rejected. For example, MAE_REGPRODUCTORES with 1
        // takes the place of the 0 above, and a column not listed there is added at the end.
        for (const auto& [columna, valor] : otras) {
            bool hecho = false;
            // The comma joins both assignments under the one condition, so hecho turns true only
            // on a match.
            for (auto& [c, v] : columnas)
                if (c == columna) v = valor, hecho = true;
            if (!hecho) columnas.emplace_back(columna, valor);
        }
        prueba::fila(*admin, "MAESTROCUENTAS", columnas);
    }

    // The form as the browse opens it: the mode, the account and its first activation, shown.
    MFRMNovedadesCuentas& abrir(const std::string& modo, std::int16_t uen = 0, std::int32_t codigo = 0) {
        // The globals are set before the form is built and shown. The defaults of 0 suit mode "A",
        // where no account is chosen; mode "M" needs the unit and code of a stored one.
        s().GLO_Modo = modo;
        s().GLO_UenElegida = uen;
        s().GLO_CodigoElegido = codigo;
        // Replaces the form of an earlier call, so a reference returned before is no longer valid
        // after this line.
        form_ = std::make_unique<MFRMNovedadesCuentas>(s());
        form_->PrimeraActivacion = true;
        form_->show();
        return *form_;
    }

    // Setting the text alone does not leave the field. The Tab goes to the form, which moves the
    // focus on, and the checks that run on leaving then see the new text.
    template <class Campo>
    static void escribirYSalir(ui::Form& f, Campo& campo, const std::string& texto) {
        campo.setFocus();
        campo.setText(texto);
        f.pressKey(ui::keys::Tab);
    }

    // The postal-code lookup, choosing this key (std::nullopt: leaving without a choice).
    std::unique_ptr<prueba::AperturaSustituta> ayudaCodigoPostal(std::optional<std::int16_t> elegido) {
        // The callback runs after this function has returned, so the choice is captured by value;
        // it also uses the fixture, which must still exist then.
        return std::make_unique<prueba::AperturaSustituta>(
            "MFRMGrillaCodigopostal", [this, elegido](forms::Apertura& a) {
                // Counted before the choice is looked at, so a lookup left without choosing counts
                // too.
                ++ayudasCodigoPostal;
                a.resultado["selfila"] = Value(elegido ? 1 : -1);
                // With no choice the row is -1 and the global keeps whatever code it had.
                if (elegido) s().GLO_CodigoPostalElegido = *elegido;
            });
    }
    // Lets a test tell whether the lookup was opened, and how many times.
    int ayudasCodigoPostal = 0;

    int cuentas() { return contar("SELECT COUNT(*) FROM MAESTROCUENTAS"); }

    // Holds one form at a time; abrir replaces it and TearDown releases it.
    std::unique_ptr<MFRMNovedadesCuentas> form_;
};

}  // namespace ediciontest
