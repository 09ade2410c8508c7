// Each filter bound of the accounts' contacts listing (List_MAD_Contactos) traced to the contacts at
// it, on both engines (LimitesLectura.h): UENs 7 to 12 apart from accounts 500 to 800, every kind of
// contact or one, any contact or one by its id. Each contact a fixed one ("F") of an account of its own
// of UEN 8 unless its name says otherwise, named by its full name.
#include "tests/accounts/Cuentas.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;

// Stores ten contacts and states which of them the listing must give under a base filter, and
// which enter or leave when one bound changes. Each contact is written together with an account of
// its own, so one row stands for one case. The test hands VerificarLimites the base filter, the
// expected names, the cases and a lambda that turns a filter into the names listed. Those names
// hold it together: the text given on insertion must equal, letter for letter, the text in the
// expected lists.
class LimitesContactos : public cuentastest::Cuentas {
  protected:
    void contacto(const std::string& nombre, std::int16_t uen = 8, std::int32_t codigo = 0,
                  const char* tipo = "F", const std::string& id = "") {
        // Code 0 takes the next number from 601 on, inside 500 to 800, so a contact made for its
        // UEN or kind is not lost to the account bounds. An explicit code such as 499 leaves the
        // counter alone.
        if (codigo == 0) codigo = ++codigo_;
        cuenta(uen, codigo, "Cuenta de " + nombre);
        prueba::fila(*admin, "MAD_MAESTROCUENTASCONTACTOS",
                     {{"MCC_CODIGOUEN", Value(uen)},
                      {"MCC_CODIGOMAE", Value(codigo)},
                      {"MCC_TIPOCONTACTO", Value(tipo)},
                      {"MCC_IDCONTACTO", Value(id.empty() ? "ID-" + nombre : id)},
                      {"MCC_NOMBRECOMPLETO", Value(nombre)}});
    }
    std::int32_t codigo_ = 600;
};
ORV_ON_BOTH_ENGINES(LimitesContactos);

TEST_P(LimitesContactos, EachBoundOfTheContactsMovesTheContactsAtIt) {
    struct Filtro {
        std::int32_t uenDesde = 7, uenHasta = 12, cuentaDesde = 500, cuentaHasta = 800;
        std::string tipo = "T", id;
    };
    for (std::int16_t u : {6, 7, 12, 13}) contacto("UEN " + std::to_string(u), u);
    // All four stay in UEN 8, so the account bound alone decides: 499 and 801 fall one outside,
    // 500 and 800 on it.
    for (std::int32_t c : {499, 500, 800, 801}) contacto("account " + std::to_string(c), 8, c);
    contacto("personalised", 8, 0, "P");
    contacto("cashier", 8, 0, "F", "CAJA");

    // Four of the ten are missing here: UEN 6, UEN 13, account 499 and account 801.
    const std::vector<std::string> dentro = {"UEN 7",       "UEN 12",       "account 500",
                                             "account 800", "personalised", "cashier"};
    prueba::VerificarLimites<Filtro>(
        Filtro{}, dentro,
        prueba::Unir<Filtro>(
            {prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7, &Filtro::uenHasta, 12, "UEN "),
             prueba::Rango<Filtro>("account", &Filtro::cuentaDesde, 500, &Filtro::cuentaHasta, 800,
                                   "account "),
             {{"the kind",
               Clase::Opcion,
               "every kind",
               "personalised",
               [](Filtro& f) { f.tipo = "P"; },
               {},
               {"UEN 7", "UEN 12", "account 500", "account 800", "cashier"}},
              {"the kind",
               Clase::Opcion,
               "every kind",
               "fixed",
               [](Filtro& f) { f.tipo = "F"; },
               {},
               {"personalised"}},
              {"the contact",
               Clase::Texto,
               "any",
               "CAJA",
               [](Filtro& f) { f.id = "CAJA"; },
               {},
               {"UEN 7", "UEN 12", "account 500", "account 800", "personalised"}}}}),
        [&](const Filtro& f) {
            std::vector<std::string> filas;
            // The arguments go by position, each lower bound before its upper one.
            db::RecordSet rs = db::Catalogue::global()
                                   .call(*admin, "List_MAD_Contactos",
                                         {Value(f.uenDesde), Value(f.uenHasta), Value(f.cuentaDesde),
                                          Value(f.cuentaHasta), Value(f.tipo), Value(f.id)})
                                   .firstResult();
            for (; !rs.eof(); rs.moveNext()) filas.push_back(rs["MCC_NOMBRECOMPLETO"].toText());
            return filas;
        });
}

}  // namespace
