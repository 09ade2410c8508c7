// Each field of a driver traced to the columns it stores, on both engines (MapeoFormulario.h): the
// edit form opened from the carrier's driver list, every box, date and check typed with values of one
// kind that all differ (its twelve dates each their own day), for an add and a change, each saved into
// a fresh company and then once per field with only that field changed.
#include "catalogs/MFRMGrillaConductores.h"
#include "catalogs/MFRMNovedadesConductores.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/catalogs/MapeoFormulario.h"
#include "tests/support/Filas.h"

namespace {

using catalogostest::CampoFormulario;
using catalogostest::DiaTecleado;
using catalogostest::Tecleado;
using F = catalogs::MFRMNovedadesConductores;
using db::Value;
using prueba::Clase;

// Fixture whose grabar() is the one save the checker repeats: it opens the list, lets a modal
// handler fill and save the edit form, and hands back the connection on which the stored rows are
// read. The rows seeded in SetUp are chosen so that both values of a field can be typed and lead
// to different stored results.
class MapeoConductores : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this test
        // the seeding below would still run on a skipped engine.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "Central");
        prueba::uen(*admin, 2, "Norte");
        // The two values of the carrier row, 900 and 902, need an account each.
        prueba::cuenta(*admin, 1, 900);
        prueba::cuenta(*admin, 1, 902);
        // The changed postal code, 2600, resolves to this row, so CDR_CODIGOPOSTAL then holds 4,
        // the internal code, and not the text typed.
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{4})},
                      {"CPT_CODIGOOFICIAL", Value("2600")},
                      {"CPT_DESCRIPCION", Value("VENADO TUERTO")},
                      {"CPT_PROVINCIA", Value(std::int16_t{2})}});
        // Driver 1 is the row a change edits. It also makes the add's number depend on the
        // carrier: under 900 the new driver becomes 2, under 902 it becomes 1, which is why
        // CDR_CODIGO is listed among the carrier's columns.
        prueba::fila(*admin, "CONDUCTORES",
                     {{"CDR_CODIGOUEN", Value(std::int16_t{1})},
                      {"CDR_CODIGOMAE", Value(900)},
                      {"CDR_CODIGO", Value(1)},
                      {"CDR_NOMBRE", Value("ALVAREZ")}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_Usuario = "ANA";
        // Only a starting value: the table has the session date row, so grabar() replaces it with
        // 2024-06-17, or 2024-06-19 when that row is the one changed.
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 15);
    }
    // The form opened from the list of UEN 1's carrier 900: Agregar, or Modificar on driver 1.
    db::Connection& grabar(bool alta, const std::vector<CampoFormulario<F>>& tabla, const Tecleado& t) {
        lib_.reset();  // the suite's TearDown keeps the forms library of its host
        // Each save needs its own company: a second add for carrier 900 in the same one would be
        // numbered 3 instead of 2, and a difference would no longer come from the changed field
        // alone.
        empresaNueva();
        // Set before the form opens, because this row's setter does nothing when Teclear reaches
        // it.
        catalogostest::PonerFechaDeSesion(s(), t);
        // Stays false if the edit form never opens, so that case also ends in the exception below.
        bool grabado = false;
        // Registered before the list is opened, since the edit form comes up from a click inside
        // the list's own callback.
        host_.onModal("MFRMNovedadesConductores", [&](ui::Form& forma) {
            // The cast is unchecked and holds only while the name given to onModal belongs to this
            // form class.
            F& f = static_cast<F&>(forma);
            catalogostest::Teclear(f, tabla, t);
            f.clickControl(f.SCMDGrabar);
            // A form still visible after Grabar has refused the save; one that closed has stored
            // it.
            grabado = !f.isVisible();
        });
        abrir("MFRMGrillaConductores",
              [&](lookups::AyudaBusqueda& g) {
                  auto& lista = static_cast<catalogs::MFRMGrillaConductores&>(g);
                  // Only a change needs a driver selected, and ALVAREZ is the one seeded for
                  // carrier 900.
                  if (!alta) lista.grilla.userClickCell(1, 1);
                  lista.clickControl(alta ? lista.SCMDAgregar : lista.SCMDModificar);
                  lista.clickControl(lista.SCMDSalir);
              },
              {{"LOC_CDRCodigoUEN", Value(std::int16_t{1})}, {"LOC_CDRCodigoMAE", Value(900)}});
        // Without this, a refused save would be compared as if it were a stored record, and the
        // failure would point at columns instead of at the form.
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoConductores);

// A box typed as the user does: focus on it, the text, focus on the next (its check runs on leaving).
template <class E>
void teclear(F& f, E& caja, const std::string& v) {
    caja.setFocus();
    caja.setText(v);
    // The name box is just somewhere for the focus to go, so `caja` must be a different box or its
    // leaving check would not run.
    f.FTXTNombre.setFocus();
}

// An add types the carrier too; a change keeps the driver's key locked.
std::vector<CampoFormulario<F>> tabla(bool alta) {
    // Teclear follows this order, so a box that another one fills must come after it. An empty
    // column list, as for the city, says that changing the field reaches no column.
    std::vector<CampoFormulario<F>> t = {
        {"the name",
         Clase::Texto,
         "GIMENEZ RAUL",
         "GIMENEZ ROSA",
         [](F& f, const std::string& v) { f.FTXTNombre.setText(v); },
         {"CONDUCTORES.CDR_NOMBRE"}},
        {"the address",
         Clase::Texto,
         "Belgrano 455",
         "Mitre 120",
         [](F& f, const std::string& v) { teclear(f, f.FtxtDomicilio, v); },
         {"CONDUCTORES.CDR_DOMICILIO"}},
        // The official code chooses the postal code the row keeps (and fills the city, typed after it).
        {"the postal code",
         Clase::Codigo,
         "2000",
         "2600",
         [](F& f, const std::string& v) { teclear(f, f.FTXTCPOficial, v); },
         {"CONDUCTORES.CDR_CODIGOPOSTAL"}},
        {"the city",
         Clase::Texto,
         "Rosario Norte",
         "Funes",
         [](F& f, const std::string& v) { teclear(f, f.FTXTCiudad, v); },
         {}},
        {"the telephone",
         Clase::Texto,
         "341-4400001",
         "341-4400002",
         [](F& f, const std::string& v) { teclear(f, f.FTXTTelefono, v); },
         {"CONDUCTORES.CDR_TELEFONO"}},
        {"the mobile",
         Clase::Texto,
         "341-155001",
         "341-155002",
         [](F& f, const std::string& v) { teclear(f, f.FTXTCelular, v); },
         {"CONDUCTORES.CDR_CELULAR"}},
        {"the CUIT",
         Clase::Codigo,
         "20123456786",
         "20123456794",
         [](F& f, const std::string& v) {
             // A mask box takes its digits through setUnFmtText, so teclear() does not serve here.
             // Both numbers carry a correct modulo 11 check digit: for 2012345678 the weighted sum
             // is 148, the remainder 5, and 11 - 5 gives the final 6.
             f.FMSKDnicuit.setFocus();
             f.FMSKDnicuit.setUnFmtText(v);
             f.FTXTNombre.setFocus();
         },
         {"CONDUCTORES.CDR_REGISTRO"}},
        {"the truck's plate",
         Clase::Codigo,
         "AB123CD",
         "AC456EF",
         [](F& f, const std::string& v) { teclear(f, f.FTXTPatenteChasis, v); },
         {"CONDUCTORES.CDR_PATENTECHASIS"}},
        {"the trailer's plate",
         Clase::Codigo,
         "AD789GH",
         "AE012IJ",
         [](F& f, const std::string& v) { teclear(f, f.FTXTPatenteAcoplado, v); },
         {"CONDUCTORES.CDR_PATENTEACOPLADO"}},
        {"the route card",
         Clase::Codigo,
         "1234567890123456",
         "1234567890123457",
         [](F& f, const std::string& v) {
             // The two cards differ only in the sixteenth digit, so a value cut short on its way
             // to the column would show no change.
             f.FMSKTarjetaRuta.setFocus();
             f.FMSKTarjetaRuta.setUnFmtText(v);
             f.FTXTNombre.setFocus();
         },
         {"CONDUCTORES.CDR_TARJETARUTA"}},
        {"a minor incident",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.MCHKIncidenteLeve.setValue(v == "1"); },
         {"CONDUCTORES.CDR_INCIDENTELEVE"}},
        {"a serious incident",
         Clase::Opcion,
         "0",
         "1",
         [](F& f, const std::string& v) { f.MCHKIncidenteGrave.setValue(v == "1"); },
         {"CONDUCTORES.CDR_INCIDENTEGRAVE"}},
        {"under follow-up",
         Clase::Opcion,
         "1",
         "0",
         [](F& f, const std::string& v) { f.MDHKEfectuarSeguimiento.setValue(v == "1"); },
         {"CONDUCTORES.CDR_CONDUCTORSEGUIBLE"}},
    };
    // The twelve dates, each its own day, changed to another day of their own.
    struct Fecha {
        // Key of the field in the typed record, so it must be unique in the whole table.
        const char* campo;
        // Returns a reference, so the text goes into the form's own box; a plain function pointer
        // suffices because the lambdas capture nothing.
        ui::DateBox& (*caja)(F&);
        const char* valor;
        const char* otro;
        // Without its table, which is prefixed when the row is built.
        const char* columna;
    };
    // The days run from 3 to 26 without repeating, so two crossed columns cannot hold equal dates
    // by chance.
    const Fecha fechas[] = {
        {"the route card's issue", [](F& f) -> ui::DateBox& { return f.FPDTFechaEmisionRuta; }, "2024-01-03",
         "2024-01-04", "CDR_FECHAEMISIONRUTA"},
        {"the route card's expiry", [](F& f) -> ui::DateBox& { return f.FPDTFechaVencimientoRuta; },
         "2025-02-05", "2025-02-06", "CDR_FECHAVENCIMIENTORUTA"},
        {"the trailer's route card expiry",
         [](F& f) -> ui::DateBox& { return f.FPDTFechaVencimientoRutaAcopl; }, "2025-03-07", "2025-03-08",
         "CDR_FECHAVENCIMIENTORUTAACOPL"},
        {"the truck's inspection", [](F& f) -> ui::DateBox& { return f.FPDTVencimientoVTVChasis; },
         "2025-04-09", "2025-04-10", "CDR_FECHAVENCIMIENTOVTV"},
        {"the trailer's inspection", [](F& f) -> ui::DateBox& { return f.FPDTVencimientoVTVAcoplado; },
         "2025-05-11", "2025-05-12", "CDR_FECHAVENCIMIENTOVTVACOPL"},
        {"the licence's expiry", [](F& f) -> ui::DateBox& { return f.FPDTFechaVencimientoRegistro; },
         "2025-06-13", "2025-06-14", "CDR_FECHAVENCIMIENTOREGISTRO"},
        {"the medical's expiry", [](F& f) -> ui::DateBox& { return f.FPDTFechaVencimientoPsicofisico; },
         "2025-07-15", "2025-07-16", "CDR_FECHAVENCIMIENTOPSICOFISICO"},
        {"the safety talk's expiry", [](F& f) -> ui::DateBox& { return f.FPDTFechaVencimientoCharla; },
         "2025-08-17", "2025-08-18", "CDR_FECHAVENCIMIENTOCHARLA"},
        {"the truck's insurance", [](F& f) -> ui::DateBox& { return f.FPDTVencimientoSeguroChasis; },
         "2025-09-19", "2025-09-20", "CDR_FECHAVENCIMIENTOSEGUROCHA"},
        {"the trailer's insurance", [](F& f) -> ui::DateBox& { return f.FPDTVencimientoSeguroAcoplado; },
         "2025-10-21", "2025-10-22", "CDR_FECHAVENCIMIENTOSEGUROACO"},
        {"the work-risk insurance", [](F& f) -> ui::DateBox& { return f.FPDTFechaVencimientoARTSeg; },
         "2025-11-23", "2025-11-24", "CDR_FECHAVENCIMIENTOARTSEG"},
        {"the load's insurance", [](F& f) -> ui::DateBox& { return f.FPDTVencimientoSeguroCarga; },
         "2025-12-25", "2025-12-26", "CDR_FECHAVENCIMIENTOSEGUROCARGA"},
    };
    // The new driver's number is the next within its carrier (900 holds driver 1, 902 none).
    if (alta)
        t.insert(t.begin(),
                 {"the carrier",
                  Clase::Codigo,
                  "900",
                  "902",
                  [](F& f, const std::string& v) { teclear(f, f.FPLICodigoMAE, v); },
                  {"CONDUCTORES.CDR_CODIGOMAE", "CONDUCTORES.CDR_CODIGO", "AUDITORIA.AUD_INFORMACION"}});
    // The setter copies the function pointer and not `d`, so it stays valid after `fechas` is
    // gone. DiaTecleado turns 2025-02-05 into 05/02/2025 for the box.
    for (const Fecha& d : fechas)
        t.push_back({d.campo,
                     Clase::Fecha,
                     d.valor,
                     d.otro,
                     [caja = d.caja](F& f, const std::string& v) { teclear(f, caja(f), DiaTecleado(v)); },
                     {std::string("CONDUCTORES.") + d.columna}});
    // Expects AUD_FECHA to follow the session's date, and its presence makes VerificarFormulario
    // compare that column by day.
    t.push_back(catalogostest::FechaDeSesion<F>());
    return t;
}

// The add has 27 rows: the carrier, 13 boxes and checks, 12 dates and the session date.
TEST_P(MapeoConductores, EachFieldOfANewDriverFeedsItsColumns) {
    const auto t = tabla(true);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar(true, t, x); });
}

// Here the table has 26 rows, without the carrier, and CDR_CODIGO stays 1 throughout.
TEST_P(MapeoConductores, EachFieldOfAChangedDriverFeedsItsColumns) {
    const auto t = tabla(false);
    catalogostest::VerificarFormulario<F>(
        t, [&](const Tecleado& x) -> db::Connection& { return grabar(false, t, x); });
}

}  // namespace
