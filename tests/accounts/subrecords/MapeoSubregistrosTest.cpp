// Each field of a new bank account, delivery place and supplier incident of an account traced to the
// columns it stores, on both engines (MapeoGrabacion.h): the edit form filled as a user does, every
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed. Through it the sub-records' save (one transaction with its audit row) and the session's
// values it stamps: the installation's UEN, the user, the subsystem.
#include "accounts/bank_accounts/MFRMNovedadesMaestroCuentasCtasBancarias.h"
#include "accounts/delivery_places/MFRMNovedadesMaestroCuentasLugEntrega.h"
#include "accounts/incidents/MFRMNovedadesMaestroCuentasIncidentes.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Filas.h"
#include "tests/support/MapeoGrabacion.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using db::Value;
using prueba::Clase;

// A sub-record as its edit form gets it: the account the browse hands over, the boxes in the order a
// user types them, the delivery place's disabled check, and the session's stamps.
// A change or deletion also names the stored row by its item, and holds what the row stores beside
// the boxes the user leaves as loaded (`guardados`, each "COLUMN" and its value).
struct Subregistro {
    std::string uen = "12", cuenta = "345";
    std::vector<std::pair<std::string, std::string>> campos;
    bool inhabilitado = false;
    std::int16_t uenSesion = 7;
    std::string usuario = "LUIS", subsistema = "Cuentas Corrientes";
    db::DateTime fecha = db::DateTime::date(2024, 3, 5);  // the session's working date
    std::string modo = "A";
    std::string item = "3";
    std::vector<std::pair<std::string, std::string>> guardados;
};

// Where a family stores its rows: the table and its key's three columns.
struct Familia {
    std::string tabla, uen, cuenta, item;
    std::string columna(const std::string& c) const { return tabla + "." + c; }
};

class MapeoSubregistros : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        for (const auto& [uen, codigo] : {std::pair{12, 345}, std::pair{1, 345}, std::pair{12, 346}})
            cuenta(static_cast<std::int16_t>(uen), codigo, "Agro Norte S.A.");
        for (const auto& [codigo, nombre] :
             {std::pair{17, "Banco de la Nación"}, std::pair{19, "Banco Diecinueve"}})
            prueba::fila(*admin, "IEBANCOS",
                         {{"BCO_CODIGO", Value(static_cast<std::int16_t>(codigo))},
                          {"BCO_ABREVIATURA", Value("B" + std::to_string(codigo))},
                          {"BCO_DENOMINACION", Value(nombre)}});
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(std::int16_t{2})}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        for (const auto& [codigo, oficial] : {std::pair{100, "2600"}, std::pair{102, "2500"}})
            prueba::fila(*admin, "CODIGOPOSTAL",
                         {{"CPT_CODIGO", Value(static_cast<std::int16_t>(codigo))},
                          {"CPT_CODIGOOFICIAL", Value(oficial)},
                          {"CPT_DESCRIPCION", Value(std::string("Localidad ") + oficial)},
                          {"CPT_PROVINCIA", Value(std::int16_t{2})}});
    }

    // The family's edit form opened in "A" for the record's account, its boxes typed one after the
    // other (each left, so its check runs), then "Grabar": a save that did not close the form failed.
    template <class Edicion>
    db::Connection& grabar(const Subregistro& r,
                           const std::function<void(const Subregistro&)>& plantar = {}) {
        empresaNueva();
        if (plantar) plantar(r);
        s().GLO_CodigoUEN = r.uenSesion;
        s().GLO_Usuario = r.usuario;
        s().GLO_Subsistema = r.subsistema;
        s().GLO_FechaResto = r.fecha;
        s().GLO_Modo = r.modo;
        // The browse leaves the row's item in the family's global.
        const std::int32_t item = std::stoi(r.item);
        s().GLO_ItemCtaBancariaElegida = item;
        s().GLO_LugarEntregaElegido = item;
        s().GLO_ItemIncidenteElegido = item;
        Edicion e(s());
        e.load();
        e.AsignarCuenta(r.uen, r.cuenta, "Agro Norte S.A.");
        e.PrimeraActivacion = true;
        e.show();
        if (!e.isVisible()) throw std::runtime_error("the form closed on opening");
        for (const auto& [nombre, texto] : r.campos) {
            ui::Edit& caja = e.template get<ui::Edit>(nombre);
            e.requestFocus(caja);
            caja.setText(texto);
        }
        if (r.inhabilitado) e.template get<ui::CheckBox>("MCHKInhabilitado").setValue(true);
        if (!r.campos.empty()) e.requestFocus(e.template get<ui::Edit>(r.campos.front().first));
        e.clickControl(e.template get<ui::Button>("SCMDGrabar"));
        const bool abierto = e.isVisible();
        e.unload();
        if (abierto) throw std::runtime_error("the form stayed open: nothing saved");
        return *admin;
    }

    // The keys a change or deletion may name, each holding the family's row with the `gemelo` values
    // (stamped by the add of branch 3): the record's row and one twin per key member (another UEN,
    // another account, the next item). The record's row then takes its `guardados`.
    static const std::vector<std::tuple<std::int16_t, std::int32_t, std::int32_t>>& Claves() {
        static const std::vector<std::tuple<std::int16_t, std::int32_t, std::int32_t>> claves{
            {12, 345, 3}, {1, 345, 3}, {12, 346, 3}, {12, 345, 4}};
        return claves;
    }
    void plantar(const Familia& f, const std::vector<std::pair<std::string, Value>>& gemelo,
                 const Subregistro& r) {
        for (const auto& [uen, cuenta, item] : Claves()) {
            std::vector<std::pair<std::string, Value>> columnas{{f.uen, Value(uen)},
                                                                {f.cuenta, Value(cuenta)},
                                                                {f.item, Value(item)},
                                                                {"TRA_OPERACION", Value("A")},
                                                                {"TRA_SUCURSAL", Value(std::int16_t{3})}};
            columnas.insert(columnas.end(), gemelo.begin(), gemelo.end());
            prueba::fila(*admin, f.tabla, columnas);
        }
        for (const auto& [columna, valor] : r.guardados)
            admin->execute("UPDATE " + f.tabla + " SET " + columna + " = ? WHERE " + f.uen + " = ? AND " +
                               f.cuenta + " = ? AND " + f.item + " = ?",
                           {Value(valor), Value(static_cast<std::int16_t>(std::stoi(r.uen))),
                            Value(std::stoi(r.cuenta)), Value(std::stoi(r.item))});
    }

    // The rows of the record's header and of the session, which every family stores alike: the account
    // keys the row and names it in the audit text, the session's UEN stamps both.
    static std::vector<prueba::CampoGrabado<Subregistro>> comunes(const std::string& uen,
                                                                  const std::string& cuenta,
                                                                  std::vector<std::string> sucursal,
                                                                  const std::string& auditoria) {
        sucursal.push_back("AUDITORIA.AUD_UEN");
        return {
            {"the account's UEN",
             Clase::Codigo,
             "12",
             [](Subregistro& r) { r.uen = "1"; },
             {uen, "AUDITORIA.AUD_INFORMACION"}},
            {"the account",
             Clase::Codigo,
             "345",
             [](Subregistro& r) { r.cuenta = "346"; },
             {cuenta, "AUDITORIA.AUD_INFORMACION"}},
            {"the installation's UEN",
             Clase::Codigo,
             "7",
             [](Subregistro& r) { r.uenSesion = 12; },
             sucursal,
             {{"AUDITORIA.AUD_UEN", "12"}}},
            {"the user",
             Clase::Texto,
             "LUIS",
             [](Subregistro& r) { r.usuario = "MARTA"; },
             {"AUDITORIA.AUD_USUARIO"},
             // The audit row is the add's, under the family's table.
             {{"AUDITORIA.AUD_USUARIO", "MARTA"},
              {"AUDITORIA.AUD_OPERACION", "A"},
              {"AUDITORIA.AUD_TABLA", auditoria}}},
            {"the subsystem",
             Clase::Texto,
             "Cuentas Corrientes",
             [](Subregistro& r) { r.subsistema = "Tesorería"; },
             {"AUDITORIA.AUD_SUBSISTEMA"},
             {{"AUDITORIA.AUD_SUBSISTEMA", "Tesorería"}}},
            FechaDeSesion(),
        };
    }

    // The session's working date dates the audit row (its time of day is the clock's).
    static prueba::CampoGrabado<Subregistro> FechaDeSesion() {
        return {"the session's working date",
                Clase::Fecha,
                "2024-03-05",
                [](Subregistro& r) { r.fecha = db::DateTime::date(2024, 3, 7); },
                {"AUDITORIA.AUD_FECHA"},
                {{"AUDITORIA.AUD_FECHA", "2024-03-07"}}};
    }

    // The rows of a change's or a deletion's key and of the session. A key member changed alone names
    // its twin instead: a change then writes `escritas` into the twin and leaves the record's row as
    // stored; a deletion takes the twin away and leaves the record's row (the member's own column tells
    // them apart). The audit row is the mode's, under the family's table.
    static std::vector<prueba::CampoGrabado<Subregistro>> clave(const Familia& f, const std::string& modo,
                                                                const std::vector<std::string>& escritas,
                                                                const std::string& auditoria) {
        const auto columnas = [&](const std::string& miembro) {
            std::vector<std::string> c{"AUDITORIA.AUD_INFORMACION"};
            if (modo == "B")
                c.push_back(f.columna(miembro));
            else
                for (const std::string& e : escritas) c.push_back(f.columna(e));
            return c;
        };
        std::vector<std::string> sucursal{"AUDITORIA.AUD_UEN"};
        if (modo == "M") sucursal.push_back(f.columna("TRA_SUCURSAL"));
        return {
            {"the account's UEN", Clase::Codigo, "12", [](Subregistro& r) { r.uen = "1"; }, columnas(f.uen)},
            {"the account", Clase::Codigo, "345", [](Subregistro& r) { r.cuenta = "346"; },
             columnas(f.cuenta)},
            {"the item", Clase::Codigo, "3", [](Subregistro& r) { r.item = "4"; }, columnas(f.item)},
            {"the installation's UEN",
             Clase::Codigo,
             "7",
             [](Subregistro& r) { r.uenSesion = 12; },
             sucursal,
             {{"AUDITORIA.AUD_UEN", "12"}}},
            {"the user",
             Clase::Texto,
             "LUIS",
             [](Subregistro& r) { r.usuario = "MARTA"; },
             {"AUDITORIA.AUD_USUARIO"},
             {{"AUDITORIA.AUD_USUARIO", "MARTA"},
              {"AUDITORIA.AUD_OPERACION", modo},
              {"AUDITORIA.AUD_TABLA", auditoria}}},
            {"the subsystem",
             Clase::Texto,
             "Cuentas Corrientes",
             [](Subregistro& r) { r.subsistema = "Tesorería"; },
             {"AUDITORIA.AUD_SUBSISTEMA"}},
            FechaDeSesion(),
        };
    }

    // The row of a stored column the form loads and the user leaves as it is.
    static prueba::CampoGrabado<Subregistro> guardado(
        const std::string& campo, Clase clase, const std::string& columna, const std::string& valor,
        const std::string& otro, std::vector<std::string> columnas,
        std::vector<std::pair<std::string, std::string>> valores = {}) {
        return {campo,
                clase,
                valor,
                [columna, otro](Subregistro& r) {
                    for (auto& [c, v] : r.guardados)
                        if (c == columna) v = otro;
                },
                std::move(columnas),
                std::move(valores)};
    }

    // The row of the box `caja`: changed to `otro`, it feeds `columnas`.
    static prueba::CampoGrabado<Subregistro> caja(
        const std::string& campo, Clase clase, const std::string& valor, const std::string& caja,
        const std::string& otro, std::vector<std::string> columnas,
        std::vector<std::pair<std::string, std::string>> valores = {}) {
        return {campo,
                clase,
                valor,
                [caja, otro](Subregistro& r) {
                    for (auto& [nombre, texto] : r.campos)
                        if (nombre == caja) texto = otro;
                },
                std::move(columnas),
                std::move(valores)};
    }

    // The audit writer dates the row with the session's working date: compared by its day.
    template <class Edicion>
    void verificar(const Subregistro& r, std::vector<prueba::CampoGrabado<Subregistro>> tabla,
                   const std::function<void(const Subregistro&)>& plantar = {}) {
        prueba::OpcionesMapeo porDia;
        porDia.diaAuditoria = true;
        prueba::VerificarMapeo<Subregistro>(
            r, tabla, [&](const Subregistro& x) -> db::Connection& { return grabar<Edicion>(x, plantar); },
            porDia);
    }
};
ORV_ON_BOTH_ENGINES(MapeoSubregistros);

std::vector<prueba::CampoGrabado<Subregistro>> Unir(std::vector<prueba::CampoGrabado<Subregistro>> a,
                                                    const std::vector<prueba::CampoGrabado<Subregistro>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_P(MapeoSubregistros, EachFieldOfANewBankAccountFeedsItsColumns) {
    Subregistro r;
    r.campos = {{"FTXTDescripcion", "Cuenta sueldos"},
                {"FPLIBanco", "17"},
                {"FTXTCuenta", "4417/21"},
                {"FTXTCbu", std::string(22, '1')},
                {"FTXTAliasCBU", "agro.norte.sueldos"}};
    const std::string t = "MAESTROCUENTASCTASBANCARIAS.";
    // The audit names the account, then the bank and the account at the bank; the description, the CBU
    // and the alias only the row.
    verificar<accounts::MFRMNovedadesMaestroCuentasCtasBancarias>(
        r,
        Unir(comunes(t + "MCB_CODIGOUEN", t + "MCB_CODIGOMAE", {t + "TRA_SUCURSAL"}, "MCCTASBANCARIAS"),
             {
                 caja("the description", Clase::Texto, "Cuenta sueldos", "FTXTDescripcion",
                      "Cuenta proveedores", {t + "MCB_DESCRIPCION"}),
                 caja("the bank", Clase::Codigo, "17", "FPLIBanco", "19",
                      {t + "MCB_CUENTAENBANCO", "AUDITORIA.AUD_INFORMACION"},
                      {{t + "MCB_CUENTAENBANCO", "19"}, {"AUDITORIA.AUD_INFORMACION", "12-345//19-4417/21"}}),
                 caja("the account at the bank", Clase::Codigo, "4417/21", "FTXTCuenta", "5530/08",
                      {t + "MCB_NUMEROCUENTA", "AUDITORIA.AUD_INFORMACION"}),
                 caja("the CBU", Clase::Codigo, std::string(22, '1'), "FTXTCbu", std::string(22, '2'),
                      {t + "MCB_CBU"}),
                 caja("the alias", Clase::Texto, "agro.norte.sueldos", "FTXTAliasCBU", "agro.norte.pagos",
                      {t + "MCB_ALIASCBU"}),
             }));
}

TEST_P(MapeoSubregistros, EachFieldOfANewDeliveryPlaceFeedsItsColumns) {
    Subregistro r;
    r.campos = {{"FTXTDescripcion", "Planta Norte"},
                {"FTXTCalle", "Belgrano"},
                {"FPLINumero", "455"},
                {"FTXTBloque", "B2"},
                {"FTXTPiso", "3"},
                {"FTXTDepto", "C"},
                {"FTXTCpostal", "2600"}};
    const std::string t = "MAESTROCUENTASLUGENTREGA.";
    verificar<accounts::MFRMNovedadesMaestroCuentasLugEntrega>(
        r, Unir(comunes(t + "LEG_CODIGOUEN", t + "LEG_CODIGOMAE", {t + "TRA_SUCURSAL"}, "LUGARENTREGA"),
                {
                    caja("the description", Clase::Texto, "Planta Norte", "FTXTDescripcion", "Planta Sur",
                         {t + "LEG_DESCRIPCION"}),
                    caja("the street", Clase::Texto, "Belgrano", "FTXTCalle", "Mitre", {t + "LEG_CALLE"}),
                    caja("the street number", Clase::Codigo, "455", "FPLINumero", "1250", {t + "LEG_NUMERO"},
                         {{t + "LEG_NUMERO", "1250"}}),
                    caja("the block", Clase::Codigo, "B2", "FTXTBloque", "B3", {t + "LEG_BLOQUE"}),
                    caja("the floor", Clase::Codigo, "3", "FTXTPiso", "4", {t + "LEG_PISO"}),
                    caja("the flat", Clase::Codigo, "C", "FTXTDepto", "D", {t + "LEG_DEPTO"}),
                    // The official code typed is stored as the locality's own code.
                    caja("the postal code", Clase::Codigo, "2600", "FTXTCpostal", "2500", {t + "LEG_CPOSTAL"},
                         {{t + "LEG_CPOSTAL", "102"}}),
                    {"disabled",
                     Clase::Opcion,
                     "0",
                     [](Subregistro& x) { x.inhabilitado = true; },
                     {t + "LEG_DESHABILITADO"},
                     {{t + "LEG_DESHABILITADO", "1"}}},
                }));
}

TEST_P(MapeoSubregistros, EachFieldOfANewIncidentFeedsItsColumns) {
    Subregistro r;
    r.campos = {{"FMEMObservaciones", "Entrega fuera de término"},
                {"FPDTFecha", "28/02/2024"},
                {"FPDSPorcentaje", "12.5"}};
    const std::string t = "EVAL_INCIDENTESPROVEEDOR.";
    // The audit text ends in the percentage as typed.
    verificar<accounts::MFRMNovedadesMaestroCuentasIncidentes>(
        r,
        Unir(comunes(t + "ICD_CODIGOUEN", t + "ICD_CODIGOMAE", {t + "TRA_SUCURSAL"}, "INCIDENTES"),
             {
                 caja("the description", Clase::Texto, "Entrega fuera de término", "FMEMObservaciones",
                      "Faltante de mercadería", {t + "ICD_DESCRIPCION"}),
                 caja("the date", Clase::Fecha, "2024-02-28", "FPDTFecha", "26/02/2024", {t + "ICD_FECHA"},
                      {{t + "ICD_FECHA", "26/02/2024"}}),
                 caja("the percentage", Clase::Cambio, "12.5", "FPDSPorcentaje", "7.25",
                      {t + "ICD_PORCENTAJE", "AUDITORIA.AUD_INFORMACION"}, {{t + "ICD_PORCENTAJE", "7.25"}}),
             }));
}

// ---- changes and deletions of a stored sub-record, through the edit form opened on it

const Familia kBancaria{"MAESTROCUENTASCTASBANCARIAS", "MCB_CODIGOUEN", "MCB_CODIGOMAE", "MCB_ITEM"};
const Familia kLugar{"MAESTROCUENTASLUGENTREGA", "LEG_CODIGOUEN", "LEG_CODIGOMAE", "LEG_LUGARENTREGA"};
const Familia kIncidente{"EVAL_INCIDENTESPROVEEDOR", "ICD_CODIGOUEN", "ICD_CODIGOMAE", "ICD_ITEM"};

// What each stored row holds before the change: the twins' values (the record's row takes its own
// `guardados` over them).
const std::vector<std::pair<std::string, Value>> kGemeloBancaria{{"MCB_DESCRIPCION", Value("Cuenta vieja")},
                                                                 {"MCB_CUENTAENBANCO", Value(19)},
                                                                 {"MCB_NUMEROCUENTA", Value("1000/01")},
                                                                 {"MCB_CBU", Value(std::string(22, '3'))},
                                                                 {"MCB_ALIASCBU", Value("agro.norte.viejo")}};
const std::vector<std::pair<std::string, Value>> kGemeloLugar{{"LEG_DESCRIPCION", Value("Depósito viejo")},
                                                              {"LEG_CALLE", Value("Sarmiento")},
                                                              {"LEG_NUMERO", Value(std::int16_t{77})},
                                                              {"LEG_BLOQUE", Value("A1")},
                                                              {"LEG_PISO", Value("1")},
                                                              {"LEG_DEPTO", Value("A")},
                                                              {"LEG_CPOSTAL", Value(std::int16_t{100})},
                                                              {"LEG_DESHABILITADO", Value(std::int16_t{0})}};
const std::vector<std::pair<std::string, Value>> kGemeloIncidente{
    {"ICD_FECHA", Value(db::DateTime::date(2024, 1, 10))},
    {"ICD_DESCRIPCION", Value("Demora en la descarga")},
    {"ICD_PORCENTAJE", Value(3.5)}};

TEST_P(MapeoSubregistros, EachFieldOfAChangedBankAccountFeedsItsColumns) {
    Subregistro r;
    r.modo = "M";
    r.campos = {{"FTXTDescripcion", "Cuenta sueldos"},
                {"FPLIBanco", "17"},
                {"FTXTCuenta", "4417/21"},
                {"FTXTCbu", std::string(22, '1')}};
    r.guardados = {{"MCB_ALIASCBU", "agro.norte.sueldos"}};
    const Familia& f = kBancaria;
    // The update writes every box back, the alias as loaded, stamped "M" by the installation's UEN.
    const std::vector<std::string> escritas{"MCB_DESCRIPCION", "MCB_CUENTAENBANCO", "MCB_NUMEROCUENTA",
                                            "MCB_CBU",         "MCB_ALIASCBU",      "TRA_OPERACION",
                                            "TRA_SUCURSAL"};
    verificar<accounts::MFRMNovedadesMaestroCuentasCtasBancarias>(
        r,
        Unir(clave(f, "M", escritas, "MCCTASBANCARIAS"),
             {
                 caja("the description", Clase::Texto, "Cuenta sueldos", "FTXTDescripcion",
                      "Cuenta proveedores", {f.columna("MCB_DESCRIPCION")},
                      {{f.columna("TRA_OPERACION"), "M"}, {f.columna("TRA_SUCURSAL"), "7"}}),
                 caja("the bank", Clase::Codigo, "17", "FPLIBanco", "19",
                      {f.columna("MCB_CUENTAENBANCO"), "AUDITORIA.AUD_INFORMACION"},
                      {{"AUDITORIA.AUD_INFORMACION", "12-345/3/19-4417/21"}}),
                 caja("the account at the bank", Clase::Codigo, "4417/21", "FTXTCuenta", "5530/08",
                      {f.columna("MCB_NUMEROCUENTA"), "AUDITORIA.AUD_INFORMACION"}),
                 caja("the CBU", Clase::Codigo, std::string(22, '1'), "FTXTCbu", std::string(22, '2'),
                      {f.columna("MCB_CBU")}),
                 guardado("the stored alias, left as loaded", Clase::Texto, "MCB_ALIASCBU",
                          "agro.norte.sueldos", "agro.norte.pagos", {f.columna("MCB_ALIASCBU")}),
             }),
        [&](const Subregistro& x) { plantar(f, kGemeloBancaria, x); });
}

TEST_P(MapeoSubregistros, EachFieldOfAChangedDeliveryPlaceFeedsItsColumns) {
    Subregistro r;
    r.modo = "M";
    r.campos = {{"FTXTDescripcion", "Planta Norte"},
                {"FTXTCalle", "Belgrano"},
                {"FPLINumero", "455"},
                {"FTXTBloque", "B2"},
                {"FTXTPiso", "5"},
                {"FTXTCpostal", "2500"}};
    r.guardados = {{"LEG_DEPTO", "C"}};
    const Familia& f = kLugar;
    // Left enabled as stored, the disabled flag is written as the twins hold it.
    const std::vector<std::string> escritas{"LEG_DESCRIPCION", "LEG_CALLE",     "LEG_NUMERO",
                                            "LEG_BLOQUE",      "LEG_PISO",      "LEG_DEPTO",
                                            "LEG_CPOSTAL",     "TRA_OPERACION", "TRA_SUCURSAL"};
    verificar<accounts::MFRMNovedadesMaestroCuentasLugEntrega>(
        r,
        Unir(clave(f, "M", escritas, "LUGARENTREGA"),
             {
                 caja("the description", Clase::Texto, "Planta Norte", "FTXTDescripcion", "Planta Sur",
                      {f.columna("LEG_DESCRIPCION")},
                      {{f.columna("TRA_OPERACION"), "M"}, {f.columna("TRA_SUCURSAL"), "7"}}),
                 caja("the street", Clase::Texto, "Belgrano", "FTXTCalle", "Mitre", {f.columna("LEG_CALLE")}),
                 caja("the street number", Clase::Codigo, "455", "FPLINumero", "1250",
                      {f.columna("LEG_NUMERO")}, {{f.columna("LEG_NUMERO"), "1250"}}),
                 caja("the block", Clase::Codigo, "B2", "FTXTBloque", "B3", {f.columna("LEG_BLOQUE")}),
                 caja("the floor", Clase::Codigo, "5", "FTXTPiso", "6", {f.columna("LEG_PISO")}),
                 // The official code typed is stored as the locality's own code.
                 caja("the postal code", Clase::Codigo, "2500", "FTXTCpostal", "2600",
                      {f.columna("LEG_CPOSTAL")}, {{f.columna("LEG_CPOSTAL"), "100"}}),
                 guardado("the stored flat, left as loaded", Clase::Codigo, "LEG_DEPTO", "C", "D",
                          {f.columna("LEG_DEPTO")}),
                 {"disabled",
                  Clase::Opcion,
                  "0",
                  [](Subregistro& x) { x.inhabilitado = true; },
                  {f.columna("LEG_DESHABILITADO")},
                  {{f.columna("LEG_DESHABILITADO"), "1"}}},
             }),
        [&](const Subregistro& x) { plantar(f, kGemeloLugar, x); });
}

TEST_P(MapeoSubregistros, EachFieldOfAChangedIncidentFeedsItsColumns) {
    Subregistro r;
    r.modo = "M";
    r.campos = {{"FMEMObservaciones", "Entrega fuera de término"}, {"FPDSPorcentaje", "12.5"}};
    r.guardados = {{"ICD_FECHA", "2024-02-28"}};
    const Familia& f = kIncidente;
    const std::vector<std::string> escritas{"ICD_FECHA", "ICD_DESCRIPCION", "ICD_PORCENTAJE", "TRA_OPERACION",
                                            "TRA_SUCURSAL"};
    // The audit text ends in the percentage as typed.
    verificar<accounts::MFRMNovedadesMaestroCuentasIncidentes>(
        r,
        Unir(
            clave(f, "M", escritas, "INCIDENTES"),
            {
                caja("the description", Clase::Texto, "Entrega fuera de término", "FMEMObservaciones",
                     "Faltante de mercadería", {f.columna("ICD_DESCRIPCION")},
                     {{f.columna("TRA_OPERACION"), "M"}, {f.columna("TRA_SUCURSAL"), "7"}}),
                caja("the percentage", Clase::Cambio, "12.5", "FPDSPorcentaje", "7.25",
                     {f.columna("ICD_PORCENTAJE"), "AUDITORIA.AUD_INFORMACION"},
                     {{f.columna("ICD_PORCENTAJE"), "7.25"}, {"AUDITORIA.AUD_INFORMACION", "12-345/3/7.25"}}),
                guardado("the stored date, left as loaded", Clase::Fecha, "ICD_FECHA", "2024-02-28",
                         "2024-02-26", {f.columna("ICD_FECHA")}),
            }),
        [&](const Subregistro& x) { plantar(f, kGemeloIncidente, x); });
}

// A deletion: the form shows the stored row and takes it away; its key's members and the session
// reach the columns named, and the audit text names the row as loaded.
TEST_P(MapeoSubregistros, EachFieldOfADeletedSubRecordFeedsItsColumns) {
    {
        SCOPED_TRACE("bank account");
        Subregistro r;
        r.modo = "B";
        r.guardados = {{"MCB_NUMEROCUENTA", "4417/21"}};
        verificar<accounts::MFRMNovedadesMaestroCuentasCtasBancarias>(
            r,
            Unir(clave(kBancaria, "B", {}, "MCCTASBANCARIAS"),
                 {guardado("the stored account at the bank", Clase::Texto, "MCB_NUMEROCUENTA", "4417/21",
                           "5530/08", {"AUDITORIA.AUD_INFORMACION"},
                           {{"AUDITORIA.AUD_INFORMACION", "12-345/3/19-5530/08"}})}),
            [&](const Subregistro& x) { plantar(kBancaria, kGemeloBancaria, x); });
    }
    {
        SCOPED_TRACE("delivery place");
        Subregistro r;
        r.modo = "B";
        verificar<accounts::MFRMNovedadesMaestroCuentasLugEntrega>(
            r, clave(kLugar, "B", {}, "LUGARENTREGA"),
            [&](const Subregistro& x) { plantar(kLugar, kGemeloLugar, x); });
    }
    {
        SCOPED_TRACE("incident");
        Subregistro r;
        r.modo = "B";
        r.guardados = {{"ICD_PORCENTAJE", "12.5"}};
        verificar<accounts::MFRMNovedadesMaestroCuentasIncidentes>(
            r,
            Unir(clave(kIncidente, "B", {}, "INCIDENTES"),
                 {guardado("the stored percentage", Clase::Cambio, "ICD_PORCENTAJE", "12.5", "7.25",
                           {"AUDITORIA.AUD_INFORMACION"}, {{"AUDITORIA.AUD_INFORMACION", "12-345/3/7.25"}})}),
            [&](const Subregistro& x) { plantar(kIncidente, kGemeloIncidente, x); });
    }
}

}  // namespace
