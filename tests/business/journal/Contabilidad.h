// What the journal-entry tests share: a fresh company database with the base, session, lock and
// entry tables, a station whose lock boxes are answered by a fixed button, the models of the tests
// and readers of what was written.
#pragma once

#include "business/journal/Asientos.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "platform/ui/TestHost.h"
#include "tests/platform/db/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace asientostest {

inline void aplicarEsquema(db::Connection& conn) {
    std::vector<db::SchemaFile> archivos;
    for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
        if (f.number == 1 || (f.number >= 10 && f.number <= 39)) archivos.push_back(std::move(f));
    db::SchemaRunner::apply(conn, archivos);
}

// Lock boxes get `respuesta` and are counted; any other box goes to the script.
class HostBloqueos : public ui::TestHost {
  public:
    ui::MsgResult respuesta = ui::MsgResult::Cancel;
    int cajasBloqueo = 0;
    ui::MsgResult showMessage(const ui::MessageBox& box) override {
        if (box.title == "Recurso Bloqueado por la Red") {
            ++cajasBloqueo;
            return respuesta;
        }
        return ui::TestHost::showMessage(box);
    }
};

struct Estacion {
    HostBloqueos host;
    std::unique_ptr<data::Session> s;
    Estacion(const db::ConnectionString& cs, const std::string& usuario) {
        s = std::make_unique<data::Session>(host);
        s->Graba_conexion = db::open(cs);
        s->conexion = db::open(cs);
        s->GLO_Usuario = s->GLO_UsuarioBloqueo = usuario;
        s->GLO_NombrePC = "PC-" + usuario;
        s->GLO_CodigoUEN = 1;
        s->GLO_FechaResto = db::DateTime::date(2021, 7, 31);
        s->GLO_MonedaAsientos = "1";
    }
    ~Estacion() {
        if (s) s->Graba_conexion.reset();
        EXPECT_TRUE(host.failures().empty()) << host.failures().front();
    }
};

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

class BaseContable : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base = std::make_unique<dbtest::FreshDatabase>(GetParam());
        admin = base->open();
        aplicarEsquema(*admin);
    }
    void TearDown() override {
        admin.reset();
        base.reset();
    }
    db::ConnectionString cs(const char* busy = "30000") const {
        auto c = base->cs();
        c.set("busy_timeout", busy);
        return c;
    }
    std::unique_ptr<Estacion> estacion(const std::string& usuario) {
        return std::make_unique<Estacion>(cs(), usuario);
    }
    int contar(const std::string& sql, const db::Params& p = {}) { return admin->scalar(sql, p).toInt32(); }

    std::unique_ptr<dbtest::FreshDatabase> base;
    std::unique_ptr<db::Connection> admin;
};

}  // namespace asientostest
