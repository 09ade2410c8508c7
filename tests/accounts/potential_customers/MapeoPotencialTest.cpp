// Each field of a new potential customer traced to the columns it stores, and to those of the account
// opened for it, on both engines (MapeoGrabacion.h): every value of one kind its own, saved into a
// fresh company and then once per field with only that field changed.
#include "accounts/potential_customers/posting/GrabarPotencialCliente.h"
#include "tests/accounts/Catalogos.h"
#include "tests/support/MapeoGrabacion.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using accounts::DatosPotencial;
using prueba::Clase;
using P = DatosPotencial;

// Fixture that checks where each field of DatosPotencial ends up. A test names the columns per
// field, tabla() joins them to the sample values and changes, and verificarEnJornada() runs the
// result through grabar() or abrir(), which save into a new company on every call.
class MapeoPotencial : public cuentastest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // The base SetUp may have skipped the test, and its return does not end this function.
        if (IsSkipped()) return;
        s().GLO_Usuario = "ANA";
        numeradorGeneral(1, 500);
        // The zone and the segment reach ESTABLECIMIENTOSCAMPANIA under this layout, and the first
        // test expects them there.
        prueba::opcion(*admin, 1, 75, "1");  // the zone-and-segment layout
    }
    // Saves the record as a new potential customer and returns the connection on which the stored
    // rows are read.
    db::Connection& grabar(const P& p) {
        empresaNueva();
        // Set after the new company is made, so that the date of the current row is the one in
        // force during the save.
        s().GLO_FechaResto = jornada_;
        // The save takes its record by non-const reference and may write into it. The copy keeps
        // the caller's record intact for the following rows.
        P copia = p;
        // A refused save has to stop the run: otherwise its missing rows would be read as fields
        // that feed no column.
        if (!accounts::GuardarPotencialCliente(s(), "A", copia, true))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
    // Opens the account straight from the record without storing the potential customer first, so
    // the rows found come from the opening alone.
    db::Connection& abrir(const P& p) {
        empresaNueva();
        s().GLO_FechaResto = jornada_;
        if (!accounts::AbrirCuentaCorrientePotencial(s(), p, 18)) throw std::runtime_error("nothing saved");
        return *admin;
    }
    // The base record. No two codes, texts or dates are equal, so a value found in a column points
    // to a single field. If both UENs were 1, for example, swapping their columns would go
    // unnoticed; here they are 12 and 6. A new field needs a value that is still unused within its
    // kind.
    static P registro() {
        P p;
        p.Uen = 12;
        p.Codigo = 345;
        p.RazonSocial = "Agropecuaria Los Aromos SRL";
        p.Calle = "Belgrano";
        p.Numero = 455;
        p.Bloque = "B1";
        p.Piso = "P2";
        p.Depto = "D3";
        p.CodigoPostal = 2600;
        p.Provincia = 21;
        p.Telefono = "341-4400001";
        p.Celular = "341-5550001";
        p.Email = "info@aromos.com.ar";
        p.UenVendedor = 6;
        p.CodigoVendedor = 17;
        p.Puntaje = 88;
        // Dates are given as dd/mm/yyyy text, while the table below states them as stored:
        // 15/03/1970 becomes 1970-03-15.
        p.FechaNacimiento = "15/03/1970";
        // Under the zone-and-segment layout this field carries the customer type, which is why the
        // table calls it that.
        p.NombreConyuge = "Cliente";
        p.FechaNacimConyuge = "20/04/1972";
        // A flag has only two values and cannot be unique, so it has a kind of its own in the
        // table.
        p.Exclusivo = false;
        p.Representante = "Maria Lopez";
        p.CodigoAsesor = 19;
        p.Zona = 4;
        p.Segmento = 9;
        return p;
    }
    // The table run with the session's working date beside the record: it dates the audit row (its
    // time of day is the clock's), compared by its day.
    void verificarEnJornada(const std::vector<prueba::CampoGrabado<P>>& tabla,
                            const std::function<db::Connection&(const P&)>& guardar) {
        using J = prueba::EnSesion<P, db::DateTime>;
        // Wraps each row so that it acts on the record inside the pair of record and working date.
        // The date can then be varied like any other field.
        auto filas = prueba::EnSesionDe<P, db::DateTime>(tabla);
        // Moves the working date from 5 to 7 March with the record unchanged: only the day of the
        // audit row may follow, and the last entry gives the value expected there.
        filas.push_back({"the session's working date",
                         Clase::Fecha,
                         "2024-03-05",
                         [](J& j) { j.sesion = db::DateTime::date(2024, 3, 7); },
                         {"AUDITORIA.AUD_FECHA"},
                         {{"AUDITORIA.AUD_FECHA", "2024-03-07"}}});
        prueba::OpcionesMapeo porDia;
        porDia.diaAuditoria = true;
        prueba::VerificarMapeo<J>(
            J{registro(), db::DateTime::date(2024, 3, 5)}, filas,
            [&](const J& j) -> db::Connection& {
                // Handed over through the member because grabar() and abrir() receive only the
                // record. It must come before the call, or the date row would save under the old
                // date.
                jornada_ = j.sesion;
                return guardar(j.registro);
            },
            porDia);
    }
    // The working date for the next save, read by grabar() and abrir().
    db::DateTime jornada_ = db::DateTime::date(2024, 3, 5);

    // Every field, with the columns it feeds in `columnas` (by the field's name).
    static std::vector<prueba::CampoGrabado<P>> tabla(
        const std::map<std::string, std::vector<std::string>>& columnas) {
        // The third value of each row repeats what registro() holds, so both have to be edited
        // together. Each change touches one field and moves it to a value that no field of its
        // kind has in the base record: the UEN goes from 12 to 7, the code from 345 to 346.
        std::vector<prueba::CampoGrabado<P>> filas = {
            {"the UEN", Clase::Codigo, "12", [](P& p) { p.Uen = 7; }, {}},
            {"the code", Clase::Codigo, "345", [](P& p) { p.Codigo = 346; }, {}},
            {"the name",
             Clase::Texto,
             "Agropecuaria Los Aromos SRL",
             [](P& p) { p.RazonSocial = "Los Aromos SA"; },
             {}},
            {"the street", Clase::Texto, "Belgrano", [](P& p) { p.Calle = "Moreno"; }, {}},
            {"the number", Clase::Codigo, "455", [](P& p) { p.Numero = 456; }, {}},
            {"the block", Clase::Texto, "B1", [](P& p) { p.Bloque = "B9"; }, {}},
            {"the floor", Clase::Texto, "P2", [](P& p) { p.Piso = "P9"; }, {}},
            {"the flat", Clase::Texto, "D3", [](P& p) { p.Depto = "D9"; }, {}},
            {"the postal code", Clase::Codigo, "2600", [](P& p) { p.CodigoPostal = 2610; }, {}},
            {"the province", Clase::Codigo, "21", [](P& p) { p.Provincia = 22; }, {}},
            {"the phone", Clase::Texto, "341-4400001", [](P& p) { p.Telefono = "341-4400011"; }, {}},
            {"the mobile", Clase::Texto, "341-5550001", [](P& p) { p.Celular = "341-5550011"; }, {}},
            {"the address",
             Clase::Texto,
             "info@aromos.com.ar",
             [](P& p) { p.Email = "ventas@aromos.com.ar"; },
             {}},
            {"the seller's UEN", Clase::Codigo, "6", [](P& p) { p.UenVendedor = 16; }, {}},
            {"the seller", Clase::Codigo, "17", [](P& p) { p.CodigoVendedor = 27; }, {}},
            {"the score", Clase::Codigo, "88", [](P& p) { p.Puntaje = 89; }, {}},
            {"the birth date",
             Clase::Fecha,
             "1970-03-15",
             [](P& p) { p.FechaNacimiento = "16/03/1970"; },
             {}},
            {"the customer type", Clase::Texto, "Cliente", [](P& p) { p.NombreConyuge = "Nuevo"; }, {}},
            {"the spouse's birth date",
             Clase::Fecha,
             "1972-04-20",
             [](P& p) { p.FechaNacimConyuge = "21/04/1972"; },
             {}},
            {"exclusive", Clase::Opcion, "0", [](P& p) { p.Exclusivo = true; }, {}},
            {"the representative",
             Clase::Texto,
             "Maria Lopez",
             [](P& p) { p.Representante = "Maria Diaz"; },
             {}},
            {"the adviser", Clase::Codigo, "19", [](P& p) { p.CodigoAsesor = 29; }, {}},
            {"the zone", Clase::Codigo, "4", [](P& p) { p.Zona = 5; }, {}},
            {"the segment", Clase::Codigo, "9", [](P& p) { p.Segmento = 10; }, {}},
        };
        // Rows are matched by their exact name. A field missing from the map keeps an empty list,
        // which claims that it feeds no column at all, and a name in the map that matches no row
        // is passed over silently.
        for (auto& f : filas)
            if (const auto c = columnas.find(f.campo); c != columnas.end()) f.columnas = c->second;
        return filas;
    }
};
ORV_ON_BOTH_ENGINES(MapeoPotencial);

// The province is the one field left out of this map, so changing it from 21 to 22 must alter
// nothing stored. UEN, code and name appear twice or more because the audit text is composed from
// them.
TEST_P(MapeoPotencial, EachFieldOfANewPotentialCustomerFeedsItsColumns) {
    // A code given is kept (the form gives 0, and the insert numbers it).
    verificarEnJornada(
        tabla({
            {"the UEN",
             {"AUDITORIA.AUD_INFORMACION", "ESTABLECIMIENTOSCAMPANIA.CEC_UENPOTENCIALCLIENTE",
              "POTENCIALESCLIENTES.PCL_UENCLIENTEPOTENCIAL"}},
            {"the code",
             {"AUDITORIA.AUD_INFORMACION", "ESTABLECIMIENTOSCAMPANIA.CEC_CODIGOPOTENCIALCLIENTE",
              "POTENCIALESCLIENTES.PCL_CODIGOCLIENTEPOTENCIAL"}},
            {"the name", {"AUDITORIA.AUD_INFORMACION", "POTENCIALESCLIENTES.PCL_RAZONSOCIAL"}},
            {"the street", {"POTENCIALESCLIENTES.PCL_CALLE"}},
            {"the number", {"POTENCIALESCLIENTES.PCL_NUMERO"}},
            {"the block", {"POTENCIALESCLIENTES.PCL_BLOQUE"}},
            {"the floor", {"POTENCIALESCLIENTES.PCL_PISO"}},
            {"the flat", {"POTENCIALESCLIENTES.PCL_DEPTO"}},
            {"the postal code", {"POTENCIALESCLIENTES.PCL_CODIGOPOSTAL"}},
            {"the phone", {"POTENCIALESCLIENTES.PCL_TELEFONO"}},
            {"the mobile", {"POTENCIALESCLIENTES.PCL_CELULAR"}},
            {"the address", {"POTENCIALESCLIENTES.PCL_EMAIL"}},
            {"the seller's UEN", {"POTENCIALESCLIENTES.PCL_UENVENDEDOR"}},
            {"the seller", {"POTENCIALESCLIENTES.PCL_CODIGOVENDEDOR"}},
            {"the score", {"POTENCIALESCLIENTES.PCL_PUNTAJE"}},
            {"the birth date", {"POTENCIALESCLIENTES.PCL_FECHANACIMIENTO"}},
            {"the customer type", {"POTENCIALESCLIENTES.PCL_NOMBRECONYUGE"}},
            {"the spouse's birth date", {"POTENCIALESCLIENTES.PCL_FECHANACIMCONYUGE"}},
            {"exclusive", {"POTENCIALESCLIENTES.PCL_EXCLUSIVO"}},
            {"the representative", {"POTENCIALESCLIENTES.PCL_REPRESENTANTE"}},
            {"the adviser", {"POTENCIALESCLIENTES.PCL_CODIGOASESOR"}},
            {"the zone", {"ESTABLECIMIENTOSCAMPANIA.CEC_ESTABLECIMIENTO"}},
            {"the segment", {"ESTABLECIMIENTOSCAMPANIA.CEC_CAMPANIA"}},
        }),
        [&](const P& p) -> db::Connection& { return grabar(p); });
}

// Fourteen of the 24 fields reach the account. The other ten, among them the e-mail, the score,
// the adviser, the zone and the segment, are left out and must change nothing. The saving lambdas
// state their reference return type because a deduced one would return the connection by value.
TEST_P(MapeoPotencial, EachFieldReachesTheAccountOpenedForIt) {
    // The account keeps the name, the address (the postal code in both), the phones and the seller.
    verificarEnJornada(
        tabla({
            {"the UEN",
             {"AGRUPACIONESCUENTA.ACU_CODIGOUEN", "AUDITORIA.AUD_INFORMACION",
              "MAESTROCUENTAS.MAE_CODIGOUEN"}},
            {"the code",
             {"AGRUPACIONESCUENTA.ACU_CODIGOMAE", "AUDITORIA.AUD_INFORMACION", "MAESTROCUENTAS.MAE_CODIGO"}},
            {"the name", {"AUDITORIA.AUD_INFORMACION", "MAESTROCUENTAS.MAE_RAZONSOCIAL"}},
            {"the street", {"MAESTROCUENTAS.MAE_CALLE"}},
            {"the number", {"MAESTROCUENTAS.MAE_NUMERO"}},
            {"the block", {"MAESTROCUENTAS.MAE_BLOQUE"}},
            {"the floor", {"MAESTROCUENTAS.MAE_PISO"}},
            {"the flat", {"MAESTROCUENTAS.MAE_DEPTO"}},
            {"the postal code", {"MAESTROCUENTAS.MAE_CODIGOPOSTAL", "MAESTROCUENTAS.MAE_CODIGOPOSTAL2"}},
            {"the province", {"MAESTROCUENTAS.MAE_PROVINCIA"}},
            {"the phone", {"MAESTROCUENTAS.MAE_TELEFONO"}},
            {"the mobile", {"MAESTROCUENTAS.MAE_CELULAR"}},
            {"the seller's UEN", {"MAESTROCUENTAS.MAE_UENVENDEDOR"}},
            {"the seller", {"MAESTROCUENTAS.MAE_CODIGOVENDEDOR"}},
        }),
        [&](const P& p) -> db::Connection& { return abrir(p); });
}

}  // namespace
