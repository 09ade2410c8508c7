#pragma once
// What the adjustment notes' field tables with a journal entry (MapeoGrabacion.h) share, the sales and
// the purchase note alike: the accounting document's model on the branch that posts, each of its lines
// on an account of its own, the groupings' ledger accounts, and the rows of a table without an entry
// completed with what the same fields reach in the entry.
//
//   modeloasientonota::Modelo(*admin, "NOTVE", 3, {{"D", "DEUDORES_POR_VENTAS", Cuenta(11)}, ...});
//   prueba::VerificarMapeo<A>(r, modeloasientonota::Mas<A>(FilasAlta(), {{"the total", {...}}}, {...}),
//                             grabar);
#include "tests/support/Filas.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace modeloasientonota {

using db::Value;

// A ledger account of the chart's internal form, one per `n`.
inline std::string Cuenta(int n) {
    char b[40];
    std::snprintf(b, sizeof b, "%05d%030d", n, 0);
    return b;
}

struct LineaModelo {
    const char* columna;  // "D" or "H"
    const char* clave;    // the logical key the save's lines name
    std::string cuenta;   // the account a line without its own is posted to
};

// The accounting document `documento` of branch 1 on the sub-journal `subdiario`, without summing
// accounts, each line an own-account entry (kind 0) in the order given.
inline void Modelo(db::Connection& c, const char* documento, std::int16_t subdiario,
                   const std::vector<LineaModelo>& lineas) {
    prueba::fila(c, "IECTBDOCCONTABLES",
                 {{"CTD_SUCURSAL", Value(std::int16_t{1})},
                  {"CTD_DOCCONTABLE", Value(documento)},
                  {"CTD_DENOMINACION", Value("Notas de ajuste")},
                  {"CTD_SUBDIARIO", Value(subdiario)},
                  {"CTD_RESUMECUENTAS", Value(std::int16_t{0})}});
    std::int32_t secuencia = 0;
    for (const LineaModelo& l : lineas)
        c.execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
            "VALUES (1, ?, ?, ?, ?, 0, -1, 0, ?)",
            {Value(documento), Value(l.columna), Value(++secuencia), Value(l.clave), Value(l.cuenta)});
}

// The chart's layout of five levels, 1-2-2-2-2 digits ("4.01.01.01.01"), for the typed accounts of the
// imputation rows; the session's parameters must be read again.
inline void FormatoCuentas(db::Connection& c) {
    c.execute(
        "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = "
        "2, "
        "PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
}

// The ledger account of each grouping.
inline void Agrupaciones(db::Connection& c,
                         const std::vector<std::pair<std::int32_t, std::string>>& cuentas) {
    for (const auto& [codigo, cuenta] : cuentas)
        c.execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_IMPUTACION) VALUES (?, ?)",
                  {Value(codigo), Value(cuenta)});
}

// What a field reaches besides its row of a table without an entry: its columns in the entry (and any
// other the entry's set-up makes it reach).
struct Columnas {
    const char* campo;
    std::vector<std::string> columnas;
    // What the copy holds there, as prueba::CampoGrabado::valores (added to the row's own).
    std::vector<std::pair<std::string, std::string>> valores = {};
};

// The rows `filas` with the columns of `mas` added to the row of each field they name (a name that is
// no row's is refused), followed by `propias`, the fields only an entry reads; a row of `propias` named
// as one of `filas` takes its place (a field whose change alone the entry cannot take).
template <class A>
std::vector<prueba::CampoGrabado<A>> Mas(std::vector<prueba::CampoGrabado<A>> filas,
                                         const std::vector<Columnas>& mas,
                                         std::vector<prueba::CampoGrabado<A>> propias = {}) {
    for (const Columnas& m : mas) {
        bool hallado = false;
        for (prueba::CampoGrabado<A>& f : filas)
            if (f.campo == m.campo) {
                f.columnas.insert(f.columnas.end(), m.columnas.begin(), m.columnas.end());
                f.valores.insert(f.valores.end(), m.valores.begin(), m.valores.end());
                hallado = true;
            }
        if (!hallado) throw std::logic_error(std::string("no row for the field ") + m.campo);
    }
    for (prueba::CampoGrabado<A>& p : propias) {
        bool sustituida = false;
        for (prueba::CampoGrabado<A>& f : filas)
            if (f.campo == p.campo) {
                f = p;
                sustituida = true;
            }
        if (!sustituida) filas.push_back(std::move(p));
    }
    return filas;
}

}  // namespace modeloasientonota
