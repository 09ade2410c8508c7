// What the journal-entry tests share: a fresh company database per test on each engine, stations
// whose lock boxes are answered by a fixed button, the models of the tests and readers of what was
// written.
#pragma once

#include "business/journal/Asientos.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace asientostest {

inline const std::string kDiferencia = "00009000010000100000000000000000000";

inline business::ParametrosContables parametros() {
    business::ParametrosContables p;
    p.PAR_GEN_MONEDAPESOS = 1;
    p.PAR_GEN_MONEDADOLARES = 2;
    p.PAR_CTB_REGENERADIARIO = 1;
    p.PAR_CTB_DIARIOMENSUAL = 0;
    p.EMP_CODSUCURSAL = 1;
    return p;
}

// Models: "FACVE" (sub-journal 3, no summarising) and the summary model "ADIAR" of branch 1.
inline void cargarModelos(db::Connection& c, int resume = 0) {
    c.execute("INSERT INTO IECTBTIPOSUBDIARIOS VALUES (3, 'Ventas')");
    c.execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, CTD_RESUMECUENTAS) "
        "VALUES (1, 'FACVE', 3, ?), (1, 'ADIAR', 0, 2), (1, 'ASMAN', 3, 0)",
        {db::Value(std::int32_t{resume})});
    const char* mod =
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, "
        "CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA, CTM_COLUMNASUBDIARIOIVA) "
        "VALUES "
        "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    auto linea = [&](const char* doc, const char* col, int seq, const char* clave, int tipo, int grupo,
                     int concepto, const char* cuenta) {
        c.execute(mod,
                  {db::Value(doc), db::Value(col), db::Value(std::int32_t{seq}), db::Value(clave),
                   db::Value(std::int32_t{tipo}), db::Value(std::int32_t{grupo}),
                   db::Value(std::int32_t{concepto}), cuenta ? db::Value(cuenta) : db::Value(), db::Value()});
    };
    linea("FACVE", "D", 1, "CUENTA_CORRIENTE", 0, 0, 0, "00001000010000100000000000000000000");
    linea("FACVE", "H", 1, "VENTAS", 1, 5, 10, nullptr);
    linea("FACVE", "H", 2, "IVA", 2, 0, 0, "00002000010000100000000000000000000");
    linea("FACVE", "H", 3, "NADA", 0, -1, 0, nullptr);
    linea("FACVE", "H", 4, "CUENTA_CORRIENTE", 0, -1, 0, "00001000010000100000000000000000000");
    linea("ADIAR", "D", 1, "DEBE", 0, -1, 0, nullptr);
    linea("ADIAR", "H", 1, "HABER", 0, -1, 0, nullptr);
    linea("ASMAN", "D", 1, "DEBE", 0, -1, 0, nullptr);
    linea("ASMAN", "H", 1, "HABER", 0, -1, 0, nullptr);
    // Sales split in three shares that do not add up to the cent.
    for (auto [cuenta, pct] : {std::pair{"00004000010000100000000000000000000", "33.3333"},
                               std::pair{"00004000010000200000000000000000000", "33.3333"},
                               std::pair{"00004000010000300000000000000000000", "33.3334"}})
        c.execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 5, 10, ?, ?)",
                  {db::Value(cuenta), db::Value(*db::Currency::parse(pct))});
}

inline db::Currency pesos(const char* t) {
    return *db::Currency::parse(t);
}

inline business::RenglonAsiento renglon(const char* clave, const char* columna, const char* importe,
                                        const char* cuenta = "") {
    business::RenglonAsiento r;
    r.ASD_CLAVELOGICAMODELO = clave;
    r.ASD_COLUMNA = columna;
    r.ASD_CUENTAFISICA = cuenta;
    r.ASD_TOTAL = r.ASD_TOTALMONEDA = pesos(importe);
    r.ASD_CODIGOMONEDA = 1;
    r.ASD_CAMBIOMONEDA = pesos("1");
    r.ASD_SUCURSAL = 1;
    return r;
}

inline business::CabeceraAsiento cabecera(std::int32_t numero, const char* doc = "FACVE",
                                          db::DateTime fecha = db::DateTime::date(2021, 7, 2)) {
    business::CabeceraAsiento c;
    c.ASE_NUMEROASIENTOINT = numero;
    c.ASE_FECHA = fecha;
    c.ASE_SUCURSAL = 1;
    c.ASE_DOCCONTABLE = doc;
    c.ASE_FECHACARGA = fecha;
    c.ASE_TIPOASIENTO = 1;
    return c;
}

// One save on `graba` posting document `numero`: the current account against VAT for `importe`.
// The error number the save ended with (0: committed).
inline std::int32_t postear(business::LAPL_NORAX& motor, db::Connection& graba, std::int32_t numero,
                            const char* importe) {
    try {
        db::Transaction t(graba);
        business::CabeceraAsiento c = cabecera(numero);
        std::vector<business::RenglonAsiento> l{renglon("CUENTA_CORRIENTE", "D", importe),
                                                renglon("IVA", "H", importe)};
        motor.GenerarAsiento(c, l);
        t.commit();
        return 0;
    } catch (const config::ErrorEjecucion& ex) {
        return ex.numero();
    }
}

// Sums of an entry's stored lines: local debit and credit, currency debit and credit.
struct Sumas {
    db::Currency debe, haber, debeMoneda, haberMoneda;
    int renglones = 0;
};
inline Sumas sumas(db::Connection& c, std::int16_t sucursal, std::int32_t numero) {
    db::RecordSet rs = c.query(
        "SELECT ASD_COLUMNA, ASD_TOTAL, ASD_TOTALMONEDA FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
        "ASD_NUMEROASIENTOINT = ?",
        {db::Value(sucursal), db::Value(numero)});
    Sumas s;
    for (; !rs.eof(); rs.moveNext(), ++s.renglones) {
        bool d = rs["ASD_COLUMNA"].toText() == "D";
        (d ? s.debe : s.haber) = (d ? s.debe : s.haber) + rs["ASD_TOTAL"].toCurrency();
        (d ? s.debeMoneda : s.haberMoneda) =
            (d ? s.debeMoneda : s.haberMoneda) + rs["ASD_TOTALMONEDA"].toCurrency();
    }
    return s;
}

class BaseContable : public prueba::EmpresaTest {
  protected:
    // A station on the user's own computer, UEN 1, at the end of July 2021, entries in pesos; its
    // lock boxes are answered Cancel unless the test chooses another button.
    std::unique_ptr<prueba::Estacion> estacion(const std::string& usuario,
                                               const std::string& busyTimeoutMs = "30000") const {
        auto e = EmpresaTest::estacion(usuario, "PC-" + usuario, busyTimeoutMs);
        e->host.respuestaBloqueo = ui::MsgResult::Cancel;
        e->s->GLO_CodigoUEN = 1;
        e->s->GLO_FechaResto = db::DateTime::date(2021, 7, 31);
        e->s->GLO_MonedaAsientos = "1";
        return e;
    }
};

}  // namespace asientostest
