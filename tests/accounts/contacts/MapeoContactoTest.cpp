// Each field of a new contact (with its first address) and of a new classifier traced to the columns
// they store, on both engines (MapeoGrabacion.h): every value of one kind its own, saved into a fresh
// company and then once per field with only that field changed; and each field of a stored contact's
// change and deletion, and of one of its addresses', beside one twin per key member.
#include "accounts/classifiers/posting/GrabarClasificador.h"
#include "accounts/contacts/posting/GrabarContacto.h"
#include "tests/accounts/Catalogos.h"
#include "tests/support/MapeoGrabacion.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using prueba::Clase;

// A contact of an account and the address it is given with.
struct ContactoAGrabar {
    // The key defaults 12-345 and the changes made to them in the table (7 and 346) are all
    // different, so a key value stored in another member's column shows up as a column that was
    // not expected to move.
    std::int16_t uen = 12;
    std::int32_t cuenta = 345;
    accounts::DatosContacto datos;
    std::string email;
};

// Each grabar() overload starts a fresh company, makes one save and hands back the connection to
// read it with. A test can therefore save the same value again and again with one field altered:
// nothing left by an earlier case, neither a duplicate key nor an extra audit row, mixes into the
// comparison.
class MapeoContacto : public cuentastest::Catalogos {
  protected:
    // The add runs inside GrabarSubregistro, as an operation "A" with the contact's audit text, so
    // the audit row is part of what gets compared. A refused save throws: a helper that returns a
    // value cannot use the fatal ASSERT macros, and going on would compare a company where nothing
    // was stored.
    db::Connection& grabar(const ContactoAGrabar& c) {
        empresaNueva();
        if (!accounts::GrabarSubregistro(
                s(), "A", "GrabarAlta",
                [&] { return accounts::GrabarAltaContacto(s(), c.uen, c.cuenta, c.datos, c.email); },
                accounts::AuditoriaContacto(c.uen, c.cuenta, c.datos.tipo, c.datos.id)))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
    // Overload for classifiers. GuardarClasificador takes the session, the operation letter and
    // the record directly, with no GrabarSubregistro around it here, and a false result ends the
    // case in the same way as for a contact.
    db::Connection& grabar(const accounts::Clasificador& c) {
        empresaNueva();
        if (!accounts::GuardarClasificador(s(), "A", c)) throw std::runtime_error("nothing saved");
        // The connection stays the fixture's; the caller only borrows it to read the company just
        // filled.
        return *admin;
    }
};
// A TEST_P suite runs only once its own fixture class is instantiated, so a class derived from
// this one needs its own line, and the tests written for this class are not repeated under the
// derived one.
ORV_ON_BOTH_ENGINES(MapeoContacto);

// The four key members each list three places, since the audit text, the contact row and its
// address row all carry them. The other contact fields list one column each, and the address only
// its own column: changing it must leave the audit text as it was.
TEST_P(MapeoContacto, EachFieldOfANewContactFeedsItsColumns) {
    using C = ContactoAGrabar;
    C c;
    // Filled by position: kind, id, name, mobile, phone, extension, birthday, three networks,
    // observations. The data members are plain strings, so reordering them in DatosContacto would
    // still compile and shift the values here without a warning. Mobile and phone differ
    // (341-5550001 and 341-4400001) so that a swap of their columns can be seen.
    c.datos = {"P",    "Compras",         "Juan Perez", "341-5550001",  "341-4400001",      "221",
               "1503", "juan.perez.agro", "@juanperez", "in/juanperez", "Atiende de mañana"};
    c.email = "compras@aromos.com.ar";
    // Each entry gives a label, the kind of value, the text the unchanged record stores, the
    // change to apply and the full set of columns that change may touch. The third item has to
    // agree with the values set above, and the change has to give a different value, or there is
    // nothing to trace.
    prueba::VerificarMapeo<C>(
        c,
        {
            {"the UEN",
             Clase::Codigo,
             "12",
             [](C& x) { x.uen = 7; },
             {"AUDITORIA.AUD_INFORMACION", "MAD_MAESTROCUENTASCONTACTOS.MCC_CODIGOUEN",
              "MAD_MAESTROCUENTASCONTACTOSEMAILS.EML_CODIGOUEN"}},
            {"the account",
             Clase::Codigo,
             "345",
             [](C& x) { x.cuenta = 346; },
             {"AUDITORIA.AUD_INFORMACION", "MAD_MAESTROCUENTASCONTACTOS.MCC_CODIGOMAE",
              "MAD_MAESTROCUENTASCONTACTOSEMAILS.EML_CODIGOMAE"}},
            {"the kind",
             Clase::Opcion,
             "P",
             [](C& x) { x.datos.tipo = "F"; },
             {"AUDITORIA.AUD_INFORMACION", "MAD_MAESTROCUENTASCONTACTOS.MCC_TIPOCONTACTO",
              "MAD_MAESTROCUENTASCONTACTOSEMAILS.EML_TIPOCONTACTO"}},
            {"the id",
             Clase::Codigo,
             "Compras",
             [](C& x) { x.datos.id = "Ventas"; },
             {"AUDITORIA.AUD_INFORMACION", "MAD_MAESTROCUENTASCONTACTOS.MCC_IDCONTACTO",
              "MAD_MAESTROCUENTASCONTACTOSEMAILS.EML_IDCONTACTO"}},
            {"the name",
             Clase::Texto,
             "Juan Perez",
             [](C& x) { x.datos.nombreCompleto = "Juan Gomez"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_NOMBRECOMPLETO"}},
            {"the mobile",
             Clase::Texto,
             "341-5550001",
             [](C& x) { x.datos.celular = "341-5550011"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_CELULAR"}},
            {"the phone",
             Clase::Texto,
             "341-4400001",
             [](C& x) { x.datos.telefono = "341-4400011"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_TELEFONO"}},
            {"the extension",
             Clase::Codigo,
             "221",
             [](C& x) { x.datos.interno = "222"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_INTERNO"}},
            {"the birthday",
             Clase::Codigo,
             "1503",
             [](C& x) { x.datos.fechaCumple = "1603"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_FECHACUMPLE"}},
            {"the first network",
             Clase::Texto,
             "juan.perez.agro",
             [](C& x) { x.datos.redSocial1 = "juan.perez"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_REDSOCIAL1"}},
            {"the second network",
             Clase::Texto,
             "@juanperez",
             [](C& x) { x.datos.redSocial2 = "@jperez"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_REDSOCIAL2"}},
            {"the third network",
             Clase::Texto,
             "in/juanperez",
             [](C& x) { x.datos.redSocial3 = "in/jperez"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_REDSOCIAL3"}},
            {"the observations",
             Clase::Texto,
             "Atiende de mañana",
             [](C& x) { x.datos.observaciones = "Atiende de tarde"; },
             {"MAD_MAESTROCUENTASCONTACTOS.MCC_OBSERVACIONES"}},
            {"the first address",
             Clase::Texto,
             "compras@aromos.com.ar",
             [](C& x) { x.email = "ventas@aromos.com.ar"; },
             {"MAD_MAESTROCUENTASCONTACTOSEMAILS.EML_EMAIL"}},
        },
        [&](const C& x) -> db::Connection& { return grabar(x); });
}

// A classifier's code is not taken from the record on an add, so the entry that turns 77 into 78
// lists no column at all: the two saves must store the same thing. The secured flag has no column
// of its own either and is seen only through the code the insert chooses.
TEST_P(MapeoContacto, EachFieldOfANewClassifierFeedsItsColumns) {
    using K = accounts::Clasificador;
    // Filled by position: code, description, secured. The description is expected twice, in its
    // column and in the audit text, so a change to how the audit text is built shows up here as
    // well.
    prueba::VerificarMapeo<K>(
        K{77, "Productores de la zona", false},
        {
            {"the code (the insert gives it)", Clase::Codigo, "77", [](K& k) { k.codigo = 78; }, {}},
            {"the description",
             Clase::Texto,
             "Productores de la zona",
             [](K& k) { k.descripcion = "Acopiadores"; },
             {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTASCLASIF.MCC_DESCRIPCION"}},
            // A secured account's classifier takes the next code below 0.
            {"a secured account's",
             Clase::Opcion,
             "0",
             [](K& k) { k.seguro = true; },
             {"MAESTROCUENTASCLASIF.MCC_CODIGO"}},
        },
        [&](const K& k) -> db::Connection& { return grabar(k); });
}

// The short saves of the account master's catalogues (classifiers, marks, groupings) stamp their audit
// row with the session's values: each one changed alone reaches its column and no other.
struct ClasificadorEnSesion {
    // The classifier is the same in every case, which leaves the session's values as the only
    // source of a difference. Its code of 0 has no effect, as the insert gives the code.
    accounts::Clasificador clasificador{0, "Acopiadores", false};
    std::int16_t uen = 7;
    std::string usuario = "LUIS", subsistema = "Cuentas Corrientes";
    db::DateTime fecha = db::DateTime::date(2024, 3, 6);
};

// Unlike the tests above, the fields varied here belong to the session and not to the record
// saved, so the columns expected are all in the audit table.
TEST_P(MapeoContacto, EachSessionValueOfACatalogueSaveStampsItsAuditColumn) {
    using S = ClasificadorEnSesion;
    // This local lambda hides the fixture's grabar() overloads for the rest of the test. It sets
    // all four session values on each call, so a value changed for one case is overwritten in the
    // next and cannot carry over.
    const auto grabar = [&](const S& x) -> db::Connection& {
        empresaNueva();
        s().GLO_CodigoUEN = x.uen;
        s().GLO_Usuario = x.usuario;
        s().GLO_Subsistema = x.subsistema;
        s().GLO_FechaResto = x.fecha;
        if (!accounts::GuardarClasificador(s(), "A", x.clasificador))
            throw std::runtime_error("nothing saved");
        return *admin;
    };
    prueba::OpcionesMapeo porDia;
    // The time of day in an audit row comes from the clock, so two saves differ in it even when no
    // field does. Comparing by day leaves only the session's date to make a difference.
    porDia.diaAuditoria = true;
    // The extra pairs at the end of an entry are column values expected once the change is
    // applied. For the UEN, 7 becomes 12 and the audit row must hold 12, with the operation "A"
    // and the table name CLASIFICADOR beside it.
    prueba::VerificarMapeo<S>(S{},
                              {
                                  {"the installation's UEN",
                                   Clase::Codigo,
                                   "7",
                                   [](S& x) { x.uen = 12; },
                                   {"AUDITORIA.AUD_UEN"},
                                   {{"AUDITORIA.AUD_UEN", "12"},
                                    {"AUDITORIA.AUD_OPERACION", "A"},
                                    {"AUDITORIA.AUD_TABLA", "CLASIFICADOR"}}},
                                  {"the user",
                                   Clase::Texto,
                                   "LUIS",
                                   [](S& x) { x.usuario = "MARTA"; },
                                   {"AUDITORIA.AUD_USUARIO"},
                                   {{"AUDITORIA.AUD_USUARIO", "MARTA"}}},
                                  {"the subsystem",
                                   Clase::Texto,
                                   "Cuentas Corrientes",
                                   [](S& x) { x.subsistema = "Tesorería"; },
                                   {"AUDITORIA.AUD_SUBSISTEMA"},
                                   {{"AUDITORIA.AUD_SUBSISTEMA", "Tesorería"}}},
                                  // The session's working date dates the audit row (its time of day is
                                  // the clock's): compared by its day.
                                  {"the session's date",
                                   Clase::Fecha,
                                   "2024-03-06",
                                   [](S& x) { x.fecha = db::DateTime::date(2024, 3, 8); },
                                   {"AUDITORIA.AUD_FECHA"},
                                   {{"AUDITORIA.AUD_FECHA", "2024-03-08"}}},
                              },
                              grabar, porDia);
    // One more save with the defaults, read directly: the stored moment carries a time of day, so
    // dateOnly() cuts it off before it is compared with 6 March 2024.
    grabar(S{});
    EXPECT_EQ(admin->scalar("SELECT AUD_FECHA FROM AUDITORIA").toDate().dateOnly(),
              db::DateTime::date(2024, 3, 6));
}

// ---- a stored contact changed or deleted, and one of its addresses, by the saves the contacts' edit
// form and address buttons make (each in one transaction with its audit row)

// The contact the change or deletion names, what the change sends, the address changed or deleted and
// what it becomes, and the session's stamps.
struct ContactoGuardado {
    // These key defaults name the first of the contacts that grabar() seeds, and each key change
    // in clave() names one of its twins. A default altered here without the seeded list would
    // point the save at a contact that is not stored.
    std::int16_t uen = 12;
    std::int32_t cuenta = 345;
    // Same positional order as in the add test. These values differ from the seeded ones ("Pedro
    // Gil", "100", "0101"), so a column the change fails to write still shows the old value.
    accounts::DatosContacto datos{
        "P",    "Compras",         "Juan Perez", "341-5550001",  "341-4400001",      "221",
        "1503", "juan.perez.agro", "@juanperez", "in/juanperez", "Atiende de mañana"};
    // The old address is one of the two seeded for each contact; the new one is neither of them,
    // so the change cannot collide with an address already there.
    std::string anterior = "compras@aromos.com.ar", email = "pagos@aromos.com.ar";
    // Different from the contact's own UEN (12) and from the seeded branch (3), so a stamp taken
    // from the key, or never written, can be told from one taken from the session.
    std::int16_t uenSesion = 7;
    db::DateTime fecha = db::DateTime::date(2024, 3, 6);
};

// Selects which save grabar() makes over the same seeded company; verificar() fixes it for all the
// cases of a test.
enum class Operacion { CambioContacto, BajaContacto, CambioDireccion, BajaDireccion };

// Both prefixes end in a dot so that adding a column name gives the "TABLE.COLUMN" form the
// expectations use. The dot also keeps the two apart, since one table's name is the beginning of
// the other's.
const char* const kContacto = "MAD_MAESTROCUENTASCONTACTOS.";
const char* const kDireccion = "MAD_MAESTROCUENTASCONTACTOSEMAILS.";

// Seeds, saves and describes the expectations for a record that already exists. A test builds its
// table from clave() plus its own fields, and verificar() runs it through grabar(). The
// two-argument grabar() declared here hides the overloads inherited from MapeoContacto.
class MapeoContactoGuardado : public MapeoContacto {
  protected:
    // The company holds the contact 12-345 P-Compras and one twin per key member (another UEN, another
    // account, the other kind, another id), all with the same values (stamped by the add of branch 3),
    // each with the addresses "compras@" and "otro@".
    db::Connection& grabar(const ContactoGuardado& c, Operacion op) {
        empresaNueva();
        using db::Value;
        // The first row is the record the defaults name; each of the others differs from it in
        // exactly one member. A save whose WHERE forgot the account, for example, would also reach
        // 12-346-P-Compras, and the comparison would see it.
        const std::tuple<std::int16_t, std::int32_t, const char*, const char*> claves[] = {
            {12, 345, "P", "Compras"},
            {7, 345, "P", "Compras"},
            {12, 346, "P", "Compras"},
            {12, 345, "F", "Compras"},
            {12, 345, "P", "Ventas"}};
        for (const auto& [uen, cuenta, tipo, id] : claves) {
            prueba::fila(*admin, "MAD_MAESTROCUENTASCONTACTOS",
                         {{"MCC_CODIGOUEN", Value(uen)},
                          {"MCC_CODIGOMAE", Value(cuenta)},
                          {"MCC_TIPOCONTACTO", Value(tipo)},
                          {"MCC_IDCONTACTO", Value(id)},
                          {"MCC_NOMBRECOMPLETO", Value("Pedro Gil")},
                          {"MCC_CELULAR", Value("341-0000001")},
                          {"MCC_TELEFONO", Value("341-0000002")},
                          {"MCC_INTERNO", Value("100")},
                          {"MCC_FECHACUMPLE", Value("0101")},
                          {"MCC_REDSOCIAL1", Value("pedro.gil")},
                          {"MCC_REDSOCIAL2", Value("@pedrogil")},
                          {"MCC_REDSOCIAL3", Value("in/pedrogil")},
                          {"MCC_OBSERVACIONES", Value("Sin observaciones")},
                          {"TRA_OPERACION", Value("A")},
                          {"TRA_SUCURSAL", Value(std::int16_t{3})}});
            // Two addresses for each contact, ten rows in all: a change or deletion of "compras@"
            // has to leave "otro@" alone, and deleting the whole contact has to take both, leaving
            // eight.
            for (const char* email : {"compras@aromos.com.ar", "otro@aromos.com.ar"})
                prueba::fila(*admin, "MAD_MAESTROCUENTASCONTACTOSEMAILS",
                             {{"EML_CODIGOUEN", Value(uen)},
                              {"EML_CODIGOMAE", Value(cuenta)},
                              {"EML_TIPOCONTACTO", Value(tipo)},
                              {"EML_IDCONTACTO", Value(id)},
                              {"EML_EMAIL", Value(email)},
                              {"TRA_OPERACION", Value("A")},
                              {"TRA_SUCURSAL", Value(std::int16_t{3})}});
        }
        // The session is stamped only after the rows are seeded; the seeds carry their own
        // operation "A" and branch 3, so whatever bears the session's UEN was written by the save
        // below.
        s().GLO_CodigoUEN = c.uenSesion;
        s().GLO_FechaResto = c.fecha;
        const accounts::DatosContacto& d = c.datos;
        // Starts false so that an operation without a case in the switch ends in the exception
        // below instead of passing as a save.
        bool grabado = false;
        switch (op) {
            case Operacion::CambioContacto:
                grabado = accounts::GrabarSubregistro(
                    s(), "M", "GrabarModificacion",
                    [&] { return accounts::GrabarModificacionContacto(s(), c.uen, c.cuenta, d); },
                    accounts::AuditoriaContacto(c.uen, c.cuenta, d.tipo, d.id));
                break;
            case Operacion::BajaContacto:
                grabado = accounts::GrabarSubregistro(
                    s(), "B", "GrabarBaja",
                    [&] { return accounts::GrabarBajaContacto(s(), c.uen, c.cuenta, d.tipo, d.id); },
                    accounts::AuditoriaContacto(c.uen, c.cuenta, d.tipo, d.id));
                break;
            // The audit text of a change names the new address, while a deletion's can only name
            // the old one. That is why "anterior" is expected in AUD_INFORMACION in the deletion
            // test and not in the change test.
            case Operacion::CambioDireccion:
                grabado = accounts::GrabarSubregistro(
                    s(), "M", "GrabarModificacion",
                    [&] {
                        // "anterior" finds the row and "email" replaces its text; the contact's
                        // four key members limit the change to one contact, as the twins hold the
                        // same address.
                        return accounts::GrabarModificacionEmailContacto(s(), c.uen, c.cuenta, d.tipo, d.id,
                                                                         c.anterior, c.email);
                    },
                    accounts::AuditoriaEmailContacto(c.email, d.tipo, d.id));
                break;
            case Operacion::BajaDireccion:
                grabado = accounts::GrabarSubregistro(
                    s(), "B", "GrabarBaja",
                    [&] {
                        return accounts::GrabarBajaEmailContacto(s(), c.uen, c.cuenta, d.tipo, d.id,
                                                                 c.anterior);
                    },
                    accounts::AuditoriaEmailContacto(c.anterior, d.tipo, d.id));
                break;
        }
        if (!grabado) throw std::runtime_error("nothing saved");
        return *admin;
    }

    // The key's members and the session. A key member changed alone names the twin instead, whose
    // rows then take what the record's would (`escritas`, the columns a change writes); a deletion's
    // survivors, and a changed address (its text is part of its key: the changed row and the twin's
    // differ by the member alone), tell the twins apart by the member's own column. The audit text names
    // the contact by all four members, an address by its kind and id only.
    static std::vector<prueba::CampoGrabado<ContactoGuardado>> clave(const std::string& modo,
                                                                     const std::vector<std::string>& escritas,
                                                                     bool direccion) {
        using C = ContactoGuardado;
        // Builds the columns expected to differ when one key member changes. Deleting contact
        // 12-345-P-Compras leaves the UENs 7, 12, 12, 12; deleting the twin of UEN 7 leaves 12,
        // 12, 12, 12. Only the UEN column tells the two results apart, as the accounts, kinds and
        // ids that remain are the same, and the addresses repeat the pattern.
        const auto columnas = [&](const char* miembro, bool enAuditoria) {
            std::vector<std::string> c;
            if (enAuditoria) c.push_back("AUDITORIA.AUD_INFORMACION");
            if (escritas.empty() || direccion) {
                // A save on an address does not touch the contact's own row, so only the address
                // table is expected to differ.
                if (!direccion) c.push_back(std::string(kContacto) + "MCC_" + miembro);
                c.push_back(std::string(kDireccion) + "EML_" + miembro);
            } else {
                // After a change no row is missing, so the key columns are equal in both runs;
                // what differs is which contact received the new values, and that shows in every
                // column written.
                for (const std::string& e : escritas) c.push_back(e);
            }
            return c;
        };
        // The session's UEN always reaches the audit row, and reaches the record only when the
        // save writes its branch column. A deletion passes no written columns, so it expects
        // AUD_UEN alone.
        std::vector<std::string> sucursal{"AUDITORIA.AUD_UEN"};
        // Searched as part of the text because the names in "escritas" carry their table prefix.
        for (const std::string& e : escritas)
            if (e.find("TRA_SUCURSAL") != std::string::npos) sucursal.push_back(e);
        // The UEN entry has to stay first: the changed contact's test replaces the expected values
        // of entry 0.
        return {
            {"the UEN", Clase::Codigo, "12", [](C& x) { x.uen = 7; }, columnas("CODIGOUEN", !direccion)},
            {"the account", Clase::Codigo, "345", [](C& x) { x.cuenta = 346; },
             columnas("CODIGOMAE", !direccion)},
            {"the kind", Clase::Opcion, "P", [](C& x) { x.datos.tipo = "F"; },
             columnas("TIPOCONTACTO", true)},
            {"the id", Clase::Codigo, "Compras", [](C& x) { x.datos.id = "Ventas"; },
             columnas("IDCONTACTO", true)},
            {"the installation's UEN",
             Clase::Codigo,
             "7",
             [](C& x) { x.uenSesion = 9; },
             sucursal,
             {{"AUDITORIA.AUD_UEN", "9"}, {"AUDITORIA.AUD_OPERACION", modo}}},
            {"the session's working date",
             Clase::Fecha,
             "2024-03-06",
             [](C& x) { x.fecha = db::DateTime::date(2024, 3, 8); },
             {"AUDITORIA.AUD_FECHA"},
             {{"AUDITORIA.AUD_FECHA", "2024-03-08"}}},
        };
    }

    // Starts from the default ContactoGuardado for every operation, so the expected texts in
    // clave() are those defaults written out. Audit dates are compared by day, as in the session
    // test.
    void verificar(Operacion op, const std::vector<prueba::CampoGrabado<ContactoGuardado>>& tabla) {
        prueba::OpcionesMapeo porDia;
        porDia.diaAuditoria = true;
        prueba::VerificarMapeo<ContactoGuardado>(
            ContactoGuardado{}, tabla,
            [&](const ContactoGuardado& c) -> db::Connection& { return grabar(c, op); }, porDia);
    }
};
ORV_ON_BOTH_ENGINES(MapeoContactoGuardado);

std::vector<prueba::CampoGrabado<ContactoGuardado>> Unir(
    std::vector<prueba::CampoGrabado<ContactoGuardado>> a,
    const std::vector<prueba::CampoGrabado<ContactoGuardado>>& b) {
    // "a" is a copy taken by value, so the caller's list is not altered. Its entries keep their
    // positions and those of "b" follow, which keeps the UEN entry of clave() at index 0.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A data field of the contact the change sends, to its column.
prueba::CampoGrabado<ContactoGuardado> dato(const char* campo, const std::string& valor,
                                            std::string accounts::DatosContacto::*miembro,
                                            const std::string& otro, const char* columna,
                                            Clase clase = Clase::Texto) {
    // The lambda copies the member pointer and the new text: it runs later, inside VerificarMapeo,
    // when the temporary behind the reference "otro" is gone. Capturing by reference would leave
    // it dangling.
    return {campo,
            clase,
            valor,
            [miembro, otro](ContactoGuardado& x) { x.datos.*miembro = otro; },
            {std::string(kContacto) + columna}};
}

TEST_P(MapeoContactoGuardado, EachFieldOfAChangedContactFeedsItsColumns) {
    using D = accounts::DatosContacto;
    // The complete list of what a change writes: nine data columns and the two stamps. A column
    // added to the save has to be added here, or each key member's entry would meet a difference
    // it does not list.
    std::vector<std::string> escritas;
    for (const char* c : {"MCC_NOMBRECOMPLETO", "MCC_CELULAR", "MCC_TELEFONO", "MCC_INTERNO",
                          "MCC_FECHACUMPLE", "MCC_REDSOCIAL1", "MCC_REDSOCIAL2", "MCC_REDSOCIAL3",
                          "MCC_OBSERVACIONES", "TRA_OPERACION", "TRA_SUCURSAL"})
        escritas.push_back(std::string(kContacto) + c);
    // Kind and id only select the row; the addresses stay as they are.
    auto t =
        Unir(clave("M", escritas, false),
             {
                 dato("the name", "Juan Perez", &D::nombreCompleto, "Juan Gomez", "MCC_NOMBRECOMPLETO"),
                 dato("the mobile", "341-5550001", &D::celular, "341-5550011", "MCC_CELULAR"),
                 dato("the phone", "341-4400001", &D::telefono, "341-4400011", "MCC_TELEFONO"),
                 dato("the extension", "221", &D::interno, "222", "MCC_INTERNO", Clase::Codigo),
                 dato("the birthday", "1503", &D::fechaCumple, "1603", "MCC_FECHACUMPLE", Clase::Codigo),
                 dato("the first network", "juan.perez.agro", &D::redSocial1, "juan.perez", "MCC_REDSOCIAL1"),
                 dato("the second network", "@juanperez", &D::redSocial2, "@jperez", "MCC_REDSOCIAL2"),
                 dato("the third network", "in/juanperez", &D::redSocial3, "in/jperez", "MCC_REDSOCIAL3"),
                 dato("the observations", "Atiende de mañana", &D::observaciones, "Atiende de tarde",
                      "MCC_OBSERVACIONES"),
             });
    // Both letters are expected in the contact table after the change to UEN 7: "M" on the row
    // just changed and "A" on those left as they were seeded, which shows the stamp did not spread
    // to the twins.
    t[0].valores = {{std::string(kContacto) + "TRA_OPERACION", "M"},
                    {std::string(kContacto) + "TRA_OPERACION", "A"}};
    verificar(Operacion::CambioContacto, t);
}

TEST_P(MapeoContactoGuardado, EachFieldOfADeletedContactFeedsItsColumns) {
    // With no written columns, clave() expects each key member in its own column of both tables,
    // so this also checks that the contact's addresses go with it.
    verificar(Operacion::BajaContacto, clave("B", {}, false));
}

TEST_P(MapeoContactoGuardado, EachFieldOfAChangedAddressFeedsItsColumns) {
    using C = ContactoGuardado;
    // For an address, clave() takes only the branch column from this list; the key members are
    // told apart by their own columns in the address table.
    const std::vector<std::string> escritas{std::string(kDireccion) + "EML_EMAIL",
                                            std::string(kDireccion) + "TRA_OPERACION",
                                            std::string(kDireccion) + "TRA_SUCURSAL"};
    verificar(Operacion::CambioDireccion,
              Unir(clave("M", escritas, true),
                   {
                       // The address changed is found by its old text: another old text changes the other
                       // address, and the contact keeps "compras@" instead of "otro@" beside the new one.
                       {"the address changed",
                        Clase::Texto,
                        "compras@aromos.com.ar",
                        [](C& x) { x.anterior = "otro@aromos.com.ar"; },
                        {std::string(kDireccion) + "EML_EMAIL"},
                        {{std::string(kDireccion) + "EML_EMAIL", "compras@aromos.com.ar"}}},
                       {"the new address",
                        Clase::Texto,
                        "pagos@aromos.com.ar",
                        [](C& x) { x.email = "cobros@aromos.com.ar"; },
                        {std::string(kDireccion) + "EML_EMAIL", "AUDITORIA.AUD_INFORMACION"},
                        {{std::string(kDireccion) + "EML_EMAIL", "cobros@aromos.com.ar"},
                         {"AUDITORIA.AUD_INFORMACION", "cobros@aromos.com.ar en P-Compras"}}},
                   }));
}

TEST_P(MapeoContactoGuardado, EachFieldOfADeletedAddressFeedsItsColumns) {
    using C = ContactoGuardado;
    verificar(
        Operacion::BajaDireccion,
        Unir(clave("B", {}, true), {{"the address deleted",
                                     Clase::Texto,
                                     "compras@aromos.com.ar",
                                     [](C& x) { x.anterior = "otro@aromos.com.ar"; },
                                     {std::string(kDireccion) + "EML_EMAIL", "AUDITORIA.AUD_INFORMACION"},
                                     {{"AUDITORIA.AUD_INFORMACION", "otro@aromos.com.ar en P-Compras"}}}}));
}

}  // namespace
