#pragma once
// What the adjustment notes' field tables with a journal entry (MapeoGrabacion.h) share, the sales and
// the purchase note alike: the accounting document's model on the branch that posts, each of its lines
// on an account of its own, the groupings' ledger accounts, and the rows of a table without an entry
// completed with what the same fields reach in the entry.
//
//   modeloasientonota::Modelo(*admin, "NOTVE", 3, {{"D", "DEUDORES_POR_VENTAS", Cuenta(11)}, ...});
//   prueba::VerificarMapeo<A>(r, modeloasientonota::Mas<A>(FilasAlta(), {{"the total", {...}}}, {...}),
//                             grabar);
#include "data/Session.h"
#include "tests/support/Filas.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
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

// The sub-journals' summary entries in the general journal of the company's branch 1: the model "ADIAR"
// (sub-journal 0, equal accounts summed, each line on its own account), rebuilt whenever an entry of the
// sub-journal `subdiario` is written or deleted, one summary a day. The session must read its parameters
// and the company's row again.
inline void Resumenes(db::Connection& c, std::int16_t subdiario) {
    c.execute("UPDATE IEPARAMETROS SET PAR_CTB_REGENERADIARIO = 1, PAR_CTB_DIARIOMENSUAL = 0");
    if (c.scalar("SELECT COUNT(*) FROM IEEMPRESA").toInt32() == 0)
        c.execute("INSERT INTO IEEMPRESA (EMP_NOMBRE) VALUES ('ACOPIOS DEL SUR')");
    c.execute("UPDATE IEEMPRESA SET EMP_CODSUCURSAL = 1");
    c.execute("INSERT INTO IECTBTIPOSUBDIARIOS (TSD_CODIGOSUBDIARIO, TSD_DENOMINACION) VALUES (?, 'Notas')",
              {Value(subdiario)});
    prueba::fila(c, "IECTBDOCCONTABLES",
                 {{"CTD_SUCURSAL", Value(std::int16_t{1})},
                  {"CTD_DOCCONTABLE", Value("ADIAR")},
                  {"CTD_DENOMINACION", Value("Diario")},
                  {"CTD_SUBDIARIO", Value(std::int16_t{0})},
                  {"CTD_RESUMECUENTAS", Value(std::int16_t{2})}});
    for (auto [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
        c.execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE) "
            "VALUES (1, 'ADIAR', ?, 1, ?, 0, -1, 0)",
            {Value(columna), Value(clave)});
}

// The summaries of Resumenes kept by the company of session `s`, which reads its parameters and the
// company's row again.
inline void ConResumenes(db::Connection& c, data::Session& s, std::int16_t subdiario) {
    Resumenes(c, subdiario);
    s.GLO_ParametrosIE = c.query("SELECT * FROM IEPARAMETROS");
    s.GLO_RsEmpresa = c.query("SELECT * FROM IEEMPRESA");
}

// What the summary entries hold per account: "account debit-less-credit in-currency", the accounts
// whose balance is not 0, sorted. The summary keeps a line taken away beside the one it nets (equal
// amounts on both sides are not netted), so its balances, not its lines, say what it sums.
inline std::vector<std::string> SaldosResumen(db::Connection& c) {
    std::map<std::string, std::pair<db::Currency, db::Currency>> saldos;
    db::RecordSet rs = c.query(
        "SELECT d.ASD_COLUMNA, d.ASD_CUENTAFISICA, d.ASD_TOTAL, d.ASD_TOTALMONEDA FROM IECTBASIENTODET d "
        "JOIN IECTBASIENTO a ON a.ASE_SUCURSAL = d.ASD_SUCURSAL AND a.ASE_NUMEROASIENTOINT = "
        "d.ASD_NUMEROASIENTOINT WHERE a.ASE_DOCCONTABLE = 'ADIAR'");
    for (; !rs.eof(); rs.moveNext()) {
        auto& [local, moneda] = saldos[rs[1].toText()];
        const bool debe = rs[0].toText() == "D";
        local = debe ? local + rs[2].toCurrency() : local - rs[2].toCurrency();
        moneda = debe ? moneda + rs[3].toCurrency() : moneda - rs[3].toCurrency();
    }
    std::vector<std::string> v;
    for (const auto& [cuenta, saldo] : saldos)
        if (saldo.first != db::Currency{} || saldo.second != db::Currency{})
            v.push_back(cuenta + " " + saldo.first.toString() + " " + saldo.second.toString());
    return v;
}

// The lines of the entries of the accounting document `documento` as stored, in their order: "side key
// account amount amount-in-currency".
inline std::vector<std::string> LineasAsiento(db::Connection& c, const char* documento) {
    std::vector<std::string> v;
    db::RecordSet rs = c.query(
        "SELECT d.ASD_COLUMNA, d.ASD_CLAVELOGICAMODELO, d.ASD_CUENTAFISICA, d.ASD_TOTAL, d.ASD_TOTALMONEDA "
        "FROM IECTBASIENTODET d JOIN IECTBASIENTO a ON a.ASE_SUCURSAL = d.ASD_SUCURSAL AND "
        "a.ASE_NUMEROASIENTOINT = d.ASD_NUMEROASIENTOINT WHERE a.ASE_DOCCONTABLE = ? ORDER BY "
        "d.ASD_NROSECUENCIA",
        {Value(documento)});
    for (; !rs.eof(); rs.moveNext())
        v.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText() + " " +
                    rs[3].toCurrency().toString() + " " + rs[4].toCurrency().toString());
    return v;
}

// A note stored beside an earlier one of its day and sub-journal (`otra`, its entry on other
// accounts), both in that sub-journal's summary entry.
template <class A>
struct NotaEnResumen {
    A baja;                            // its deletion, as the form reads the stored note back
    std::vector<std::string> sinNota;  // the summary's balances before the note was saved
};

// The earlier note of `nota`'s day: letter "B", grouping 7 and its first imputation on `cuenta`, so
// that its entry's lines stand on accounts of their own.
template <class A>
A Anterior(A nota, const std::string& cuenta) {
    nota.clave.Letra = "B";
    nota.agrupacion = 7;
    nota.imputaciones[0].cuenta = cuenta;
    return nota;
}

// `grabar` saves a new note and sets the record's number and its entry's as the save drew them.
template <class A>
NotaEnResumen<A> EnResumen(db::Connection& c, A otra, const A& nota, const std::function<void(A&)>& grabar) {
    NotaEnResumen<A> g;
    grabar(otra);
    g.sinNota = SaldosResumen(c);
    g.baja = nota;
    grabar(g.baja);
    g.baja.modo = "B";
    return g;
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
