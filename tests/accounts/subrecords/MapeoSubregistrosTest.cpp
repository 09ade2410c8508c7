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

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using db::Value;
using prueba::Clase;

// A sub-record as its edit form gets it: the account the browse hands over, the boxes in the order a
// user types them, the delivery place's disabled check, and the session's stamps.
struct Subregistro {
    std::string uen = "12", cuenta = "345";
    std::vector<std::pair<std::string, std::string>> campos;
    bool inhabilitado = false;
    std::int16_t uenSesion = 7;
    std::string usuario = "LUIS", subsistema = "Cuentas Corrientes";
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
    db::Connection& grabar(const Subregistro& r) {
        empresaNueva();
        s().GLO_CodigoUEN = r.uenSesion;
        s().GLO_Usuario = r.usuario;
        s().GLO_Subsistema = r.subsistema;
        s().GLO_Modo = "A";
        Edicion e(s());
        e.load();
        e.AsignarCuenta(r.uen, r.cuenta, "Agro Norte S.A.");
        e.PrimeraActivacion = true;
        e.show();
        for (const auto& [nombre, texto] : r.campos) {
            ui::Edit& caja = e.template get<ui::Edit>(nombre);
            e.requestFocus(caja);
            caja.setText(texto);
        }
        if (r.inhabilitado) e.template get<ui::CheckBox>("MCHKInhabilitado").setValue(true);
        e.requestFocus(e.template get<ui::Edit>(r.campos.front().first));
        e.clickControl(e.template get<ui::Button>("SCMDGrabar"));
        const bool abierto = e.isVisible();
        e.unload();
        if (abierto) throw std::runtime_error("the form stayed open: nothing saved");
        return *admin;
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
        };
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

    template <class Edicion>
    void verificar(const Subregistro& r, std::vector<prueba::CampoGrabado<Subregistro>> tabla) {
        prueba::VerificarMapeo<Subregistro>(
            r, tabla, [&](const Subregistro& x) -> db::Connection& { return grabar<Edicion>(x); });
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

}  // namespace
