// Each field of a new contact (with its first address) and of a new classifier traced to the columns
// they store, on both engines (MapeoGrabacion.h): every value of one kind its own, saved into a fresh
// company and then once per field with only that field changed.
#include "accounts/classifiers/posting/GrabarClasificador.h"
#include "accounts/contacts/posting/GrabarContacto.h"
#include "tests/accounts/Catalogos.h"
#include "tests/support/MapeoGrabacion.h"

namespace {

using prueba::Clase;

// A contact of an account and the address it is given with.
struct ContactoAGrabar {
    std::int16_t uen = 12;
    std::int32_t cuenta = 345;
    accounts::DatosContacto datos;
    std::string email;
};

class MapeoContacto : public cuentastest::Catalogos {
  protected:
    db::Connection& grabar(const ContactoAGrabar& c) {
        empresaNueva();
        if (!accounts::GrabarSubregistro(
                s(), "A", "GrabarAlta",
                [&] { return accounts::GrabarAltaContacto(s(), c.uen, c.cuenta, c.datos, c.email); },
                accounts::AuditoriaContacto(c.uen, c.cuenta, c.datos.tipo, c.datos.id)))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
    db::Connection& grabar(const accounts::Clasificador& c) {
        empresaNueva();
        if (!accounts::GuardarClasificador(s(), "A", c)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoContacto);

TEST_P(MapeoContacto, EachFieldOfANewContactFeedsItsColumns) {
    using C = ContactoAGrabar;
    C c;
    c.datos = {"P",    "Compras",         "Juan Perez", "341-5550001",  "341-4400001",      "221",
               "1503", "juan.perez.agro", "@juanperez", "in/juanperez", "Atiende de mañana"};
    c.email = "compras@aromos.com.ar";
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

TEST_P(MapeoContacto, EachFieldOfANewClassifierFeedsItsColumns) {
    using K = accounts::Clasificador;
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
    accounts::Clasificador clasificador{0, "Acopiadores", false};
    std::int16_t uen = 7;
    std::string usuario = "LUIS", subsistema = "Cuentas Corrientes";
    db::DateTime fecha = db::DateTime::date(2024, 3, 6);
};

TEST_P(MapeoContacto, EachSessionValueOfACatalogueSaveStampsItsAuditColumn) {
    using S = ClasificadorEnSesion;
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
    porDia.diaAuditoria = true;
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
    grabar(S{});
    EXPECT_EQ(admin->scalar("SELECT AUD_FECHA FROM AUDITORIA").toDate().dateOnly(),
              db::DateTime::date(2024, 3, 6));
}

}  // namespace
