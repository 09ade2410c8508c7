// What the bounds tests of the balance analyses share (the ageing, the projection): accounts of UEN 7
// in grouping 5, classifier 9 and seller 12-33 with one dollar instalment each unless a row changes
// them, and the read of an analysis's temporary table as one text per account: its name and the
// bands where its balance is not 0.00 ("due 20/03: D T").
#pragma once

#include "accounts/analyses/ConsultaSaldos.h"
#include "tests/accounts/analyses/Analisis.h"
#include "tests/support/LimitesLectura.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace analisistest {

class LimitesSaldos : public Analisis {
  protected:
    struct Cuota {
        db::DateTime vence;
        const char* afectacion = "D";
        std::string local = "1500.25", moneda = "1200.75";
        std::int16_t codigoMoneda = 2;
    };
    struct Fila {
        std::int16_t uen = 7;
        std::int32_t codigo = 0;  // 0: the next free code inside the account range
        std::int16_t uenVendedor = 12;
        std::int32_t vendedor = 33, clasificador = 9;
        std::vector<std::int32_t> agrupaciones{5};
        std::vector<Cuota> cuotas;  // empty: one debit instalment due `vence`
        db::DateTime vence = dia(1, 3, 2024);
    };

    // The account named `nombre` and its instalments, from the default changed by `cambio`.
    void fila(const std::string& nombre, const std::function<void(Fila&)>& cambio = {}) {
        Fila f;
        if (cambio) cambio(f);
        if (f.codigo == 0) f.codigo = ++codigo_;
        cuenta(f.uen, f.codigo, nombre, f.uenVendedor, f.vendedor, f.clasificador);
        for (std::int32_t a : f.agrupaciones)
            prueba::fila(*admin, "AGRUPACIONESCUENTA",
                         {{"ACU_CODIGOUEN", db::Value(f.uen)},
                          {"ACU_CODIGOMAE", db::Value(f.codigo)},
                          {"ACU_CODIGOAGP", db::Value(a)}});
        if (f.cuotas.empty()) f.cuotas.push_back({f.vence});
        for (const Cuota& c : f.cuotas)
            cuota(f.uen, f.codigo, c.vence, c.afectacion, c.local, c.codigoMoneda, c.moneda);
    }

    // The analysis's table filled and read through `consulta` on the session's connection, as the
    // form does: each account's name and the labels of its columns not 0.00.
    std::vector<std::string> leer(const accounts::TablaSaldos& t, const accounts::SentenciaSql& consulta,
                                  const std::vector<std::pair<std::string, std::string>>& columnas) {
        db::Connection& c = *s().GLO_ConexionADO;
        c.execute(t.borrar);
        c.execute(t.crear);
        c.execute(t.llenar.sql, t.llenar.parametros);
        std::vector<std::string> nombres;
        for (db::RecordSet rs = c.query(consulta.sql, consulta.parametros); !rs.eof(); rs.moveNext()) {
            std::string n = rs["MAE_RAZONSOCIAL"].toText() + ":";
            for (const auto& [columna, etiqueta] : columnas)
                if (std::fabs(rs[columna].toDoubleOr(0)) >= 0.005) n += " " + etiqueta;
            nombres.push_back(n);
        }
        c.execute(t.borrar);
        return nombres;
    }

    // The account filter every bounds test starts from: UEN 7, accounts 120 to 180, grouping 5,
    // classifier 9, seller 12-33, dollars (2).
    static accounts::FiltroCuentasSaldos filtroCuentas() {
        accounts::FiltroCuentasSaldos f;
        f.uen = 7;
        f.cuentaDesde = 120;
        f.cuentaHasta = 180;
        f.todasLasAgrupaciones = false;
        f.agrupaciones = {5};
        f.filtrarClasificador = true;
        f.clasificador = 9;
        f.responsable = accounts::FiltroResponsable::Vendedor;
        f.uenVendedor = 12;
        f.codigoVendedor = 33;
        f.moneda = 2;
        f.monedaLocal = false;
        return f;
    }

    // The accounts each account filter's bound lets in or leaves out, under the labels `en` gives the
    // default instalment (due 01/03/2024); their table rows follow.
    void filasDeCuentas() {
        for (std::int32_t c : {119, 120, 121, 179, 180, 181})
            fila("account " + std::to_string(c), [c](Fila& f) { f.codigo = c; });
        fila("UEN 12", [](Fila& f) { f.uen = 12; });
        for (std::int32_t a : {4, 6})
            fila("grouping " + std::to_string(a), [a](Fila& f) { f.agrupaciones = {a}; });
        fila("groupings 4 and 5", [](Fila& f) { f.agrupaciones = {4, 5}; });
        fila("no grouping", [](Fila& f) { f.agrupaciones.clear(); });
        for (std::int32_t c : {8, 10})
            fila("classifier " + std::to_string(c), [c](Fila& f) { f.clasificador = c; });
        fila("seller 12-34", [](Fila& f) { f.vendedor = 34; });
        fila("seller 1-33", [](Fila& f) { f.uenVendedor = 1; });
        fila("no seller", [](Fila& f) {
            f.uenVendedor = 0;
            f.vendedor = 0;
        });
        fila("pesos", [](Fila& f) { f.cuotas = {{f.vence, "D", "1500.25", "1500.25", 1}}; });
        // Nothing in pesos, a credit in dollars: the dollar amount, not the local one, is read.
        fila("pesos and dollars", [](Fila& f) {
            f.cuotas = {{f.vence, "D", "1500.25", "1500.25", 1}, {f.vence, "H", "1500.25", "1100.35", 2}};
        });
    }

    // The account filter's moves, each named by the accounts it lets in or leaves out; `en` names an
    // account's row from its name ("account 120" -> "account 120: 30 V T"), `dentro` the rows of the
    // filter itself.
    static std::vector<prueba::LimiteLeido<accounts::FiltroCuentasSaldos>> movidasDeCuentas(
        const std::function<std::string(const std::string&)>& en, const std::vector<std::string>& dentro) {
        using prueba::Clase;
        using F = accounts::FiltroCuentasSaldos;
        return {
            {"the first account",
             Clase::Codigo,
             "120",
             "one up",
             [](F& f) { f.cuentaDesde = 121; },
             {},
             {en("account 120")}},
            {"the first account",
             Clase::Codigo,
             "120",
             "one down",
             [](F& f) { f.cuentaDesde = 119; },
             {en("account 119")},
             {}},
            {"the last account",
             Clase::Codigo,
             "180",
             "one down",
             [](F& f) { f.cuentaHasta = 179; },
             {},
             {en("account 180")}},
            {"the last account",
             Clase::Codigo,
             "180",
             "one up",
             [](F& f) { f.cuentaHasta = 181; },
             {en("account 181")},
             {}},
            {"the UEN", Clase::Codigo, "7", "UEN 12", [](F& f) { f.uen = 12; }, {en("UEN 12")}, dentro},
            {"the UEN", Clase::Codigo, "7", "every UEN", [](F& f) { f.uen = 0; }, {en("UEN 12")}, {}},
            {"the grouping",
             Clase::Codigo,
             "5",
             "grouping 4 as well",
             [](F& f) {
                 f.agrupaciones = {4, 5};
             },
             {en("grouping 4")},
             {}},
            {"the grouping",
             Clase::Codigo,
             "5",
             "grouping 6 instead",
             [](F& f) { f.agrupaciones = {6}; },
             {en("grouping 6")},
             dentro},
            {"the grouping",
             Clase::Codigo,
             "5",
             "none ticked",
             [](F& f) { f.agrupaciones.clear(); },
             {},
             dentro},
            {"the grouping",
             Clase::Codigo,
             "5",
             "every grouping",
             [](F& f) { f.todasLasAgrupaciones = true; },
             {en("grouping 4"), en("grouping 6"), en("no grouping")},
             {}},
            {"the classifier",
             Clase::Codigo,
             "9",
             "classifier 10",
             [](F& f) { f.clasificador = 10; },
             {en("classifier 10")},
             dentro},
            {"the classifier",
             Clase::Codigo,
             "9",
             "any classifier",
             [](F& f) { f.filtrarClasificador = false; },
             {en("classifier 8"), en("classifier 10")},
             {}},
            {"the seller's code",
             Clase::Codigo,
             "33",
             "seller 12-34",
             [](F& f) { f.codigoVendedor = 34; },
             {en("seller 12-34")},
             dentro},
            {"the seller's UEN",
             Clase::Codigo,
             "12",
             "seller 1-33",
             [](F& f) { f.uenVendedor = 1; },
             {en("seller 1-33")},
             dentro},
            {"the seller",
             Clase::Opcion,
             "12-33",
             "unassigned",
             [](F& f) { f.responsable = accounts::FiltroResponsable::SinAsignar; },
             {en("no seller")},
             dentro},
            {"the seller",
             Clase::Opcion,
             "12-33",
             "any",
             [](F& f) { f.responsable = accounts::FiltroResponsable::Todos; },
             {en("seller 12-34"), en("seller 1-33"), en("no seller")},
             {}},
            {"the currency",
             Clase::Codigo,
             "2",
             "pesos",
             [](F& f) {
                 f.moneda = 1;
                 f.monedaLocal = true;
             },
             {en("pesos")},
             {en("pesos and dollars")}},
        };
    }

    std::int32_t codigo_ = 121;
};

}  // namespace analisistest
