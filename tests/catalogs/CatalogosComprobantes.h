// What the tests of the vouchers' catalogues share: the catalogue company of Catalogos.h with
// cereals, load types, products, tax rates, packaging types, units, UENs, movement classes and
// voucher items, the session at the central installation, and helpers that show an edit form or a
// grid as the program does (GLO_Modo, the chosen key, PrimeraActivacion).
#pragma once

#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Filas.h"

#include <functional>
#include <string>
#include <vector>

namespace catalogostest {

using Lista = std::vector<std::string>;

// Adds the voucher tables to the rows Catalogos has seeded and places the session at UEN 1, then
// lets a test drive an edit form, swap one stored procedure and read the tables back. The usual
// path is a key set in the session, editar with a script that types and clicks, and consulta on
// what was stored. conFalla and espiar both go through envolver, which points the session at the
// fixture's own copy of the procedures, so they have to be called before the form saves.
class CatalogosComprobantes : public Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip inside the base SetUp only leaves that function, so it has to be asked again
        // here: on a skipped test s_ is still null and s() below would dereference it.
        if (IsSkipped()) return;
        using db::Value;
        using i16 = std::int16_t;
        // sembrarPlantas inserts UENs 1 and 2 and the PARAMETROSGRALES row too, so a test on this
        // fixture that also called it would insert them twice.
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 2, "SUCURSAL NORTE");
        for (const auto& [c, d, uso] : {std::tuple{1, "PESOS", 0}, {2, "DOLAR", 1}})
            prueba::fila(*admin, "IEMONEDAS",
                         {{"MON_CODIGO", Value(i16(c))},
                          {"MON_DENOMINACION", Value(d)},
                          {"MON_TIPOUSO", Value(i16(uso))}});
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", Value(i16{1})}, {"PAR_IDENTIFICACION", Value(0)}});
        // The codes are the CAR_CODIGODGI values of loads 7, 8 and 9. The rows go in neither
        // ascending by code nor sorted by description, so a list that merely kept the insertion
        // order would not pass for a sorted one.
        for (const auto& [c, d, h] : {std::tuple{23, "Soja", 13.5}, {19, "Maíz", 14.5}, {15, "Trigo", 14.0}})
            prueba::fila(*admin, "CEREALES",
                         {{"CER_CODIGO", Value(i16(c))},
                          {"CER_DESCRIPCION", Value(d)},
                          {"CER_HUMEDADINICIAL", Value(h)},
                          {"CER_ZARANDEO", Value(i16{1})},
                          {"CER_ZARANDEOPORC", Value(0.5)},
                          {"CER_CODIGOTIPOGRANO", Value(0)},
                          {"CER_CODIGOVARIEDAD", Value(1)}});
        for (const auto& [c, d] : {std::pair{1, "Cereal"}, {2, "Subproducto"}})
            prueba::fila(*admin, "TIPOCARGA", {{"TCA_CODIGO", Value(i16(c))}, {"TCA_DESCRIPCION", Value(d)}});
        for (const auto& [c, d] : {std::pair{5, "Grano"}, {6, "Pellet"}})
            prueba::fila(*admin, "PRODUCTOS", {{"PRO_CODIGO", Value(i16(c))}, {"PRO_DESCRIPCION", Value(d)}});
        // There is no WHERE, so all the loads seeded by the base SetUp become type 1 "Cereal" and
        // product 5 "Grano".
        admin->execute(
            "UPDATE CARGAS SET CAR_TIPOCARGA = 1, CAR_CODIGOPRODUCTO = 5, CAR_CODIGOTIPOGRANO = 0, "
            "CAR_CODIGOVARIEDAD = 1");
        // A rate is told apart by tax and code together: code 1 is "General" under tax 1 and
        // "Ganancias" under tax 2.
        const std::tuple<int, int, const char*, double> tasas[] = {{1, 1, "General", 21.0},
                                                                   {1, 2, "Reducida", 10.5},
                                                                   {1, 3, "Exento", 0.0},
                                                                   {2, 1, "Ganancias", 2.0}};
        for (const auto& [i, c, d, p] : tasas)
            prueba::fila(*admin, "IMPUESTOS",
                         {{"ITO_CODIGOIMPUESTO", Value(i16(i))},
                          {"ITO_CODIGO", Value(i16(c))},
                          {"ITO_DESCRIPCION", Value(d)},
                          {"ITO_PORCENTAJE", Value(p)}});
        for (const auto& [c, d] : {std::pair{113, "Venta Hacienda"},
                                   {114, "Compra Hacienda"},
                                   {205, "Ret. Compra"},
                                   {210, "Perc. Compra"},
                                   {230, "Ret. Venta"},
                                   {240, "Perc. Venta"}})
            prueba::fila(*admin, "IECLASESMOVIMIENTOS",
                         {{"CMO_CODIGO", Value(i16(c))}, {"CMO_DENOMINACION", Value(d)}});
        // Code, description, class, side, accumulator, classification, UEN, load.
        const std::tuple<int, const char*, int, const char*, const char*, const char*, int, int> items[] = {
            {1, "Ret. IVA venta", 230, "D", "RETIV", "N", 0, 0},
            {2, "Perc. IIBB venta", 240, "H", "B", "N", 1, 0},
            {3, "Ret. Ganancias compra", 205, "H", "RETGA", "N", 0, 0},
            {4, "Sellado norte", 230, "H", "O", "N", 2, 0},
            {5, "Comisión", 113, "H", "N", "C", 0, 7},
            {6, "Flete", 113, "D", "N", "F", 0, 0},
            {7, "Anticipo", 113, "H", "O", "N", 0, 0},
            {8, "Seña", 114, "H", "O", "N", 0, 99}};
        // Items 2 and 4 carry UENs 1 and 2, the others 0. Item 5 points at load 7, which exists,
        // and item 8 at load 99, which CARGAS does not have.
        for (const auto& [c, d, clase, lado, acu, cla, uen, carga] : items)
            prueba::fila(*admin, "ITEMSCOMPROBANTES",
                         {{"ITC_CODIGO", Value(i16(c))},
                          {"ITC_DESCRIPCION", Value(d)},
                          {"ITC_PORCENTAJE", Value(100.0)},
                          {"ITC_CLASEMOVIMIENTO", Value(clase)},
                          {"ITC_AFECTACION", Value(lado)},
                          {"ITC_ACUMULADOR", Value(acu)},
                          {"ITC_CLASIFICACIONNETO", Value(cla)},
                          {"ITC_UEN", Value(i16(uen))},
                          {"ITC_CODIGOCARGA", Value(i16(carga))}});
        s().GLO_Unidad = "C";
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_Usuario = "ANA";
    }

    // Shows an edit form in a mode, runs the script on it and unloads it.
    template <class F>
    void editar(const std::string& modo, const std::function<void(F&)>& script) {
        // The mode goes into the session before the form is built on it, and PrimeraActivacion is
        // set before show, so that the form finds both when it is displayed.
        s().GLO_Modo = modo;
        F f(s());
        f.PrimeraActivacion = true;
        f.show();
        script(f);
        // Runs also when the script has already closed the form, or when an ASSERT in it failed,
        // since that only leaves the script.
        f.unload();
    }
    // The session's procedures become the program's with `procedimiento` wrapped: `envoltura` runs
    // in its place and calls the original body when it wants to.
    using Envoltura = std::function<void(db::ProcedureCall&, const db::ProcedureBody&)>;
    void envolver(const std::string& procedimiento, Envoltura envoltura) {
        // Starts again from the program's procedures on each call, so a second envolver, conFalla
        // or espiar replaces the first wrapping instead of adding to it.
        catalogo_ = db::Catalogue();
        for (const std::string& nombre : db::Catalogue::global().names()) {
            db::Procedure p = *db::Catalogue::global().find(nombre);
            // p is a copy, so the global catalogue keeps its own body. The original is captured
            // before p.body is overwritten; a name that matches no procedure wraps nothing.
            if (nombre == procedimiento)
                p.body = [cuerpo = p.body, envoltura](db::ProcedureCall& c) { envoltura(c, cuerpo); };
            catalogo_.add(std::move(p));
        }
        s().Catalogo = &catalogo_;
    }
    // `procedimiento` does its work and then fails.
    void conFalla(const std::string& procedimiento) {
        envolver(procedimiento, [procedimiento](db::ProcedureCall& c, const db::ProcedureBody& cuerpo) {
            // The real body runs first, so the caller meets the failure after the procedure's
            // writes and not before them.
            cuerpo(c);
            throw db::ProcedureRefusal(db::ErrorKind::General, procedimiento + " no pudo grabar");
        });
    }
    // `procedimiento` keeps the arguments of its last call in `enviados`.
    void espiar(const std::string& procedimiento, std::vector<db::Value>& enviados) {
        // The vector is held by reference and must outlive the calls; it stays empty if the
        // procedure is never called.
        envolver(procedimiento, [&enviados](db::ProcedureCall& c, const db::ProcedureBody& cuerpo) {
            enviados = c.arguments();
            cuerpo(c);
        });
    }
    Lista consulta(const std::string& sql) {
        // One text per row in the query's order, its fields joined by "|", as in
        // "B|Girasol|CEREALES"; a comparison of several rows needs an ORDER BY.
        Lista out;
        db::RecordSet rs = admin->query(sql);
        for (; !rs.eof(); rs.moveNext()) {
            std::string fila;
            for (int i = 0; i < rs.fieldCount(); ++i) fila += (i ? "|" : "") + rs[i].toText();
            out.push_back(fila);
        }
        return out;
    }

    // The session keeps a bare pointer to this member, which stays valid because TearDown drops
    // the session before the fixture is destroyed.
    db::Catalogue catalogo_;
};

}  // namespace catalogostest
