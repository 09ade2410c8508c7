// What the catalogue lookup tests share: a company database on each engine with a few rows of every
// catalogue, a session connected to it, the forms library of its host and the catalogue lookups
// registered; `abrir` opens a lookup by name as a caller does (GLO_Modo "S", PrimeraActivacion) and
// runs a script on it while it is shown.
#pragma once

#include "catalogs/Registro.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "lookups/AyudaBusqueda.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "tests/support/Filas.h"
#include "treasury/library/Parametros.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace catalogostest {

// The internal code of the ledger account "1.<n>.00.00.00" in the chart of levels 1-2-2-2-2 that
// Catalogos::planEnNiveles gives the company.
inline std::string CuentaNivel2(int n) {
    char nivel[6];
    std::snprintf(nivel, sizeof nivel, "%05d", n);
    return "00001" + std::string(nivel) + std::string(25, '0');
}

class Catalogos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        catalogs::RegistrarFormularios();
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        sembrarCatalogos();
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        s_->GLO_UenProceso = 1;
        lib_ = std::make_unique<forms::Libreria>(host_);
    }
    void TearDown() override {
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
        }
        s_.reset();
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }

    data::Session& s() { return *s_; }

    // The UENs 1 "Central" and 2 "Norte" with their plants 1-1 "Acopio Sur" (physical), 1-2 "Tránsito
    // Puerto" (transitory), both of state "H", and 2-1 "Planta Norte" (logical, state "I"), and the
    // company's general parameters' row.
    void sembrarPlantas() {
        using db::Value;
        using i16 = std::int16_t;
        prueba::uen(*admin, 1, "Central");
        prueba::uen(*admin, 2, "Norte");
        const std::tuple<int, int, const char*, const char*, const char*> filas[] = {
            {1, 1, "Acopio Sur", "F", "H"},
            {1, 2, "Tránsito Puerto", "T", "H"},
            {2, 1, "Planta Norte", "L", "I"}};
        for (const auto& [u, c, d, t, e] : filas)
            prueba::fila(*admin, "PLANTAS",
                         {{"PTA_CODIGOUEN", Value(i16(u))},
                          {"PTA_CODIGO", Value(i16(c))},
                          {"PTA_DESCRIPCION", Value(d)},
                          {"PTA_TIPO", Value(t)},
                          {"PTA_ESTADO", Value(e)}});
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", Value(i16{1})}, {"PAR_IDENTIFICACION", Value(0)}});
    }

    // The company's chart in levels 1-2-2-2-2 with 1.90 for the differences (pesos 1, dollars 2, the
    // empty date 1900-01-01), loaded into the session, and a ledger account "Cuenta <n>" at 1.<n> for
    // each n of `cuentas`.
    void planEnNiveles(std::initializer_list<int> cuentas) {
        using db::Value;
        using i16 = std::int16_t;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", Value("19000101")},
                                           {"PAR_GEN_MONEDAPESOS", Value(i16{1})},
                                           {"PAR_GEN_MONEDADOLARES", Value(i16{2})},
                                           {"PAR_CTB_NIVELCODCTA", Value(i16{5})},
                                           {"PAR_CTB_DIGITOSNIVEL1", Value(i16{1})},
                                           {"PAR_CTB_DIGITOSNIVEL2", Value(i16{2})},
                                           {"PAR_CTB_DIGITOSNIVEL3", Value(i16{2})},
                                           {"PAR_CTB_DIGITOSNIVEL4", Value(i16{2})},
                                           {"PAR_CTB_DIGITOSNIVEL5", Value(i16{2})},
                                           {"PAR_CTB_CUENTADIFERENCIA", Value(CuentaNivel2(90))}});
        treasury::IECargarParametros(s());
        for (int n : cuentas)
            prueba::fila(*admin, "IECTBPLANCUENTAS",
                         {{"CTA_CODIGOCUENTA", Value(CuentaNivel2(n))},
                          {"CTA_DENOMINACION", Value("Cuenta " + std::to_string(n))}});
    }

    // Opens the lookup through the registry in selection mode, with its inputs; the script runs on
    // the shown grid. False when the registry did not open it.
    bool abrir(const std::string& formulario, const std::function<void(lookups::AyudaBusqueda&)>& script,
               std::vector<forms::PropiedadApertura> entradas = {}, forms::Apertura* salida = nullptr) {
        s().GLO_Modo = "S";
        return abrirEnModo(formulario, script, std::move(entradas), salida);
    }
    // The same in the mode the session holds.
    bool abrirEnModo(const std::string& formulario,
                     const std::function<void(lookups::AyudaBusqueda&)>& script,
                     std::vector<forms::PropiedadApertura> entradas = {}, forms::Apertura* salida = nullptr) {
        forms::Apertura a{s(), formulario};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        for (auto& e : entradas) a.propiedades.push_back(std::move(e));
        host_.onModal(formulario, [&](ui::Form& f) { script(static_cast<lookups::AyudaBusqueda&>(f)); });
        const bool abierto = forms::AbrirFormulario(a);
        if (salida) salida->resultado = a.resultado;
        return abierto;
    }

    // The script that lists the whole catalogue (Enter in the search field reaches the grid) and
    // chooses one row of it.
    static std::function<void(lookups::AyudaBusqueda&)> elegir(int fila) {
        return [fila](lookups::AyudaBusqueda& g) {
            listar(g);
            g.grilla.userClickCell(fila, 1);
            g.clickControl(g.SCMDSeleccionar);
        };
    }
    // Closes a lookup: Salir, or where a lookup has none (postal codes) or keeps it off while it
    // lists rows (articles) the choice of its first row.
    static void cerrar(lookups::AyudaBusqueda& g) {
        if (g.SCMDCerrar.isEffectivelyVisible() && g.SCMDCerrar.isEffectivelyEnabled()) {
            g.clickControl(g.SCMDCerrar);
            return;
        }
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }
    static void listar(lookups::AyudaBusqueda& g, const std::string& texto = "") {
        g.FTXTBuscar.setText(texto);
        if (g.activeControl() == &g.FTXTBuscar) g.pressKey(ui::keys::Return);
    }
    // The texts of a grid column, row 1 on.
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }

    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<forms::Libreria> lib_;

  private:
    void fila(const std::string& tabla, const prueba::Columnas& columnas) {
        prueba::fila(*admin, tabla, columnas);
    }
    void sembrarCatalogos() {
        using db::Value;
        using i16 = std::int16_t;
        fila("PROVINCIAS", {{"PCI_CODIGO", Value(i16{1})}, {"PCI_DESCRIPCION", Value("Buenos Aires")}});
        fila("PROVINCIAS", {{"PCI_CODIGO", Value(i16{2})}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        const std::tuple<int, const char*, const char*, Value, int> postales[] = {
            {1, "2700", "PERGAMINO", Value("02477"), 1},
            {2, "2000", "ROSARIO", Value("0341"), 2},
            {3, "2700", "ACEVEDO", Value::null(), 1}};
        for (const auto& [c, oficial, nombre, teled, provincia] : postales)
            fila("CODIGOPOSTAL", {{"CPT_CODIGO", Value(i16(c))},
                                  {"CPT_CODIGOOFICIAL", Value(oficial)},
                                  {"CPT_DESCRIPCION", Value(nombre)},
                                  {"CPT_CODIGOTELEDISCADO", teled},
                                  {"CPT_PROVINCIA", Value(i16(provincia))}});
        const std::tuple<int, int, const char*> vendedores[] = {{-1, 3, "Ana Responsable"},
                                                                {1, 7, "Pérez"},
                                                                {2, 4, "Gómez"},
                                                                {0, 5, "Asesor López"},
                                                                {-1, 8, "Zoe Cuentas"}};
        for (const auto& [u, c, n] : vendedores)
            fila("MAESTROVENDEDORES", {{"VEN_UENVENDEDOR", Value(i16(u))},
                                       {"VEN_CODIGOVENDEDOR", Value(c)},
                                       {"VEN_RAZONSOCIAL", Value(n)}});
        for (const auto& [c, n] : {std::pair{1, "Nación"}, {2, "Galicia"}, {3, "Macro"}})
            fila("IEBANCOS", {{"BCO_CODIGO", Value(i16(c))}, {"BCO_DENOMINACION", Value(n)}});
        for (const auto& [c, n] : {std::pair{1, "Norte"}, {2, "Centro"}, {3, "Sur"}})
            fila("ZONASAGRICOLAS", {{"ZAG_CODIGO", Value(i16(c))}, {"ZAG_DESCRIPCION", Value(n)}});
        fila("TIPOACTIVIDADES", {{"TAC_CODIGO", Value(1)}, {"TAC_Descripcion", Value("Productor")}});
        fila("TIPOACTIVIDADES", {{"TAC_CODIGO", Value(2)}, {"TAC_Descripcion", Value("Servicios")}});
        for (const auto& [c, n] : {std::pair{4, "Tambo"}, {5, "Agricultura"}})
            fila("ACTIVIDADES", {{"ACT_CODIGOACTIVIDAD", Value(i16(c))},
                                 {"ACT_DESCRIPCION", Value(n)},
                                 {"ACT_TIPOACTIVIDAD", Value(i16{1})}});
        fila("ACTIVIDADES", {{"ACT_CODIGOACTIVIDAD", Value(i16{6})},
                             {"ACT_DESCRIPCION", Value("Fumigación")},
                             {"ACT_TIPOACTIVIDAD", Value(i16{2})}});
        for (const auto& [c, n] : {std::pair{"AG", "Agroquímicos"}, {"SE", "Semillas"}, {"VS", "Varios"}})
            fila("RUBROARTICULO", {{"RUB_CODIGO", Value(c)}, {"RUB_DESCRIPCION", Value(n)}});
        // The articles' packaging types and units (the article list shows them).
        for (const auto& [c, d] : {std::pair{1, "Bolsa"}, {2, "Granel"}})
            fila("ENVASES", {{"ENV_CODIGO", Value(i16(c))}, {"ENV_DESCRIPCION", Value(d)}});
        for (const auto& [c, d, ab] : {std::tuple{1, "Kilogramo", "Kg"}, {2, "Tonelada", "Tn"}})
            fila("UNIDADES", {{"UNI_CODIGO", Value(i16(c))},
                              {"UNI_DESCRIPCION", Value(d)},
                              {"UNI_ABREVIATURA", Value(ab)}});
        const std::tuple<const char*, int, const char*, const char*> articulos[] = {
            {"SE", 1, "Soja DM 4612", "A"}, {"SE", 2, "Maíz DK 72", "A"}, {"AG", 1, "Glifosato", "A"},
            {"VS", 3, "Flete corto", "C"},  {"VS", 4, "Acarreo", "C"},    {"EX", 1, "Siembra", "E"}};
        for (const auto& [r, a, d, t] : articulos)
            fila("ARTICULOS", {{"ART_RUBRO", Value(r)},
                               {"ART_SUBRUBRO", Value(r)},
                               {"ART_ARTICULO", Value(a)},
                               {"ART_DESCRIPCION", Value(d)},
                               {"ART_TIPOINSUMO", Value(t)},
                               {"ART_TIPOENVASE", Value(i16{1})},
                               {"ART_UNIDAD", Value(i16{1})}});
        for (const auto& [c, n, dgi] : {std::tuple{7, "Soja", 23}, {8, "Maíz", 19}, {9, "Trigo", 15}})
            fila("CARGAS", {{"CAR_CODIGO", Value(i16(c))},
                            {"CAR_DESCRIPCION", Value(n)},
                            {"CAR_CODIGODGI", Value(i16(dgi))}});
        for (const auto& [c, n, u] :
             {std::tuple{1, "Depósito Norte", 1}, {2, "Depósito Sur", 2}, {3, "Central", 1}})
            fila(
                "DEPOSITOS",
                {{"DEP_DEPOSITO", Value(i16(c))}, {"DEP_DESCRIPCION", Value(n)}, {"DEP_UEN", Value(i16(u))}});
    }
};

}  // namespace catalogostest
