// What the bounds tests of the balance listings' procedures share: instalments of accounts written in
// a line each (the statement tests' company), the listings called as their forms call them, and their
// rows named by the instalment's detail or by the account's name with the parts of its balance that
// are not 0.
#pragma once

#include "tests/accounts/statement/Resumen.h"
#include "tests/support/LimitesLectura.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace limitestest {

using db::Value;
using prueba::Clase;
using resumentest::dia;
using resumentest::Movimiento;

class LimitesListados : public resumentest::Resumen {
  protected:
    // An instalment of account 7-600 (classifier 9), issued 05/03/2024, due 15/03/2024, instalment 3,
    // grouping 6, a dollar debit open in full, changed by `cambio`; each its own number. The account is
    // written the first time it is named, with `clasificador`. `despues` changes what the writer of
    // the fixture leaves fixed.
    void fila(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {},
              const std::string& despues = "", std::int32_t clasificador = 9) {
        Movimiento m;
        m.uen = 7;
        m.cuenta = 600;
        m.moneda = 2;
        m.agrupacion = 6;
        m.cuota = 3;
        m.fechaCbte = dia(5, 3, 2024);
        m.fechaDeuda = dia(15, 3, 2024);
        m.importe = "1500.25";
        m.importeMoneda = "1200.75";
        m.numero = ++numero_;
        m.detalle = nombre;
        if (cambio) cambio(m);
        if (cuentas_.insert({m.uen, m.cuenta}).second) cuenta(m.uen, m.cuenta, nombre, 0, 0, clasificador);
        mov(m);
        admin->execute("UPDATE IECTASCTES SET DEU_CANCELADA = 0, DEU_IMPORTEPAGADO = 0 WHERE DEU_DETALLE = ?",
                       {Value(nombre)});
        if (!despues.empty())
            admin->execute("UPDATE IECTASCTES SET " + despues + " WHERE DEU_DETALLE = ?", {Value(nombre)});
    }
    // The listing's rows, each named by the column `nombre`.
    std::vector<std::string> llamar(const std::string& listado, const std::vector<Value>& argumentos,
                                    const char* nombre = "DEU_DETALLE") {
        std::vector<std::string> filas;
        db::RecordSet rs = db::Catalogue::global().call(*admin, listado, argumentos).firstResult();
        for (; !rs.eof(); rs.moveNext()) filas.push_back(rs[nombre].toText());
        return filas;
    }
    // An account of its own for the row, named as it, of UEN 8 from code 601 on unless `cambio` moves
    // it, with the row's instalment in grouping 5.
    void cuentaPropia(const std::string& nombre, const std::function<void(Movimiento&)>& cambio = {},
                      const std::string& despues = "", std::int32_t clasificador = 9) {
        const std::int32_t codigo = ++propia_;
        fila(
            nombre,
            [&](Movimiento& m) {
                m.uen = 8;
                m.cuenta = codigo;
                m.agrupacion = 5;
                if (cambio) cambio(m);
            },
            despues, clasificador);
    }
    // The balance listings' rows: each account's name and whether its due ("V") and not yet due ("A")
    // parts are not 0.
    std::vector<std::string> saldos(const std::string& listado, const std::vector<Value>& argumentos,
                                    const char* moneda = nullptr) {
        std::vector<std::string> filas;
        db::RecordSet rs = db::Catalogue::global().call(*admin, listado, argumentos).firstResult();
        for (; !rs.eof(); rs.moveNext()) {
            std::string n = rs["MAE_RAZONSOCIAL"].toText();
            if (moneda) n += " in " + rs[moneda].toText();
            n += ":";
            if (std::fabs(rs["VENCIDO"].toDoubleOr(0)) >= 0.005) n += " V";
            if (std::fabs(rs["AVENCER"].toDoubleOr(0)) >= 0.005) n += " A";
            filas.push_back(n);
        }
        return filas;
    }
    // The accounts of the balance listings' bounds, each of UEN 8 with a debit in grouping 5 issued
    // 05/03/2024 and due 15/03/2024 unless its name says otherwise.
    void filasDeSaldos() {
        for (std::int16_t u : {6, 7, 12, 13})
            cuentaPropia("UEN " + std::to_string(u), [u](Movimiento& m) { m.uen = u; });
        for (std::int32_t c : {499, 500, 800, 801})
            fila("account " + std::to_string(c), [c](Movimiento& m) {
                m.uen = 8;
                m.cuenta = c;
                m.agrupacion = 5;
            });
        for (int d : {20, 21}) {
            const std::string t = std::to_string(d) + "/03";
            cuentaPropia("issued " + t, [d](Movimiento& m) { m.fechaCbte = dia(d, 3, 2024); });
            cuentaPropia("due " + t, [d](Movimiento& m) { m.fechaDeuda = dia(d, 3, 2024); });
        }
        for (std::int32_t g : {3, 4, 6, 7})
            cuentaPropia("grouping " + std::to_string(g), [g](Movimiento& m) { m.agrupacion = g; });
        cuentaPropia("no grouping", [](Movimiento& m) { m.agrupacion = 0; });
        cuentaPropia("classifier 8", {}, "", 8);
        cuentaPropia("zero");
        fila("zero", [&](Movimiento& m) {  // the same account, paid off
            m.uen = 8;
            m.agrupacion = 5;
            m.cuenta = propia_;
            m.afectacion = "H";
        });
        // Nothing in local amounts, a credit in dollars.
        cuentaPropia("pesos and dollars", [](Movimiento& m) {
            m.moneda = 1;
            m.importeMoneda = m.importe;
        });
        fila("pesos and dollars", [&](Movimiento& m) {
            m.uen = 8;
            m.agrupacion = 5;
            m.cuenta = propia_;
            m.afectacion = "H";
        });
        cuentaPropia("pesos", [](Movimiento& m) {
            m.moneda = 1;
            m.importeMoneda = m.importe;
        });
    }
    // The moves of the UEN and account ranges 7 to 12 and 500 to 800 of the balance listings' filters
    // (members uenDesde, uenHasta, cuentaDesde, cuentaHasta), each account's row named by `en`.
    template <class F>
    static std::vector<prueba::LimiteLeido<F>> movidasDeRangos(
        const std::function<std::string(const std::string&)>& en) {
        return {
            {"the first UEN", Clase::Codigo, "7", "one up", [](F& f) { f.uenDesde = 8; }, {}, {en("UEN 7")}},
            {"the first UEN",
             Clase::Codigo,
             "7",
             "one down",
             [](F& f) { f.uenDesde = 6; },
             {en("UEN 6")},
             {}},
            {"the last UEN",
             Clase::Codigo,
             "12",
             "one down",
             [](F& f) { f.uenHasta = 11; },
             {},
             {en("UEN 12")}},
            {"the last UEN",
             Clase::Codigo,
             "12",
             "one up",
             [](F& f) { f.uenHasta = 13; },
             {en("UEN 13")},
             {}},
            {"the first account",
             Clase::Codigo,
             "500",
             "one up",
             [](F& f) { f.cuentaDesde = 501; },
             {},
             {en("account 500")}},
            {"the first account",
             Clase::Codigo,
             "500",
             "one down",
             [](F& f) { f.cuentaDesde = 499; },
             {en("account 499")},
             {}},
            {"the last account",
             Clase::Codigo,
             "800",
             "one down",
             [](F& f) { f.cuentaHasta = 799; },
             {},
             {en("account 800")}},
            {"the last account",
             Clase::Codigo,
             "800",
             "one up",
             [](F& f) { f.cuentaHasta = 801; },
             {en("account 801")},
             {}},
        };
    }
    // `filas` but for the named ones (each once).
    static std::vector<std::string> sinFilas(std::vector<std::string> filas,
                                             std::initializer_list<std::string> fuera) {
        for (const std::string& f : fuera)
            if (const auto i = std::find(filas.begin(), filas.end(), f); i != filas.end()) filas.erase(i);
        return filas;
    }
    std::int32_t numero_ = 0, propia_ = 600;
    std::set<std::pair<std::int16_t, std::int32_t>> cuentas_;
};

}  // namespace limitestest
