// What the roll-import tests share: a company on each engine with a session at the central
// installation, a few accounts with their groups, the company's agent flags, the import folder under
// GLO_Path, and the roll files written as the agencies publish them (Windows-1252, CR LF).
#pragma once

#include "business/Padrones.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "tests/support/Filas.h"
#include "tests/support/Scratch.h"
#include "vouchers/Registro.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace padronestest {

using db::Value;

// Base of the roll-import tests. Tests seed and read the tables through admin, while the forms and
// ActualizarPadron work through the session. Whatever a test adds outside the company's own
// database, such as the folder and the roll database, is removed in TearDown.
class Padrones : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        vouchers::RegistrarFormularios();
        EmpresaTest::SetUp();
        // A skip inside the base SetUp only returns from that function, so this one must return
        // too before it uses admin and base. TearDown still runs after a skip, which is why it
        // tests s_ first.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        // Leaves exactly one company row, which agente() relies on: its UPDATE has no WHERE.
        admin->execute("DELETE FROM IEEMPRESA");
        prueba::fila(*admin, "IEEMPRESA", {{"EMP_NOMBRE", Value("Acopios del Sur S.A.")}});
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Unidad = "C";
        // A fixed date keeps the results independent of the day the tests run.
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        s().GLO_NombrePC = "PC-ANA";
        // The process id keeps test processes running side by side out of each other's folders.
        carpeta_ = prueba::scratchFolder("padrones_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_ / "Importaciones");
        s().GLO_Path = carpeta_.string();
        // Must follow the creation of s_, since agente() also stores the company row in the
        // session. Tests start with the five flags on and switch off what they need.
        agente({"EMP_PERCIIBB3895", "EMP_RETENCIONIBR", "EMP_RETIIBBAGROPEC", "EMP_PBARCIBA939",
                "EMP_RBARCIBA939"},
               "S");
    }
    void TearDown() override {
        if (s_) {
            // The session lets go of its connections before the roll database is deleted below, so
            // that it does not hold the database open.
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
            s_->GLO_ConexionTransaccion.reset();
        }
        s_.reset();
        // Set only when the test called baseDePadrones(); otherwise there is no second database to
        // remove.
        if (padrones_) {
            if (padrones_->engine() == db::Engine::SQLite) {
                std::error_code ec;
                // SQLite may leave its write-ahead log, shared memory or journal beside the
                // database file. The error code absorbs the ones that do not exist.
                for (const char* sufijo : {"", "-wal", "-shm", "-journal"})
                    std::filesystem::remove(padrones_->value("path") + sufijo, ec);
            } else {
                // PostgreSQL cannot drop the database a connection is using, so this goes through
                // the server connection. FORCE ends sessions still attached, which would otherwise
                // make the drop fail.
                db::open(prueba::postgresServer())
                    ->execute("DROP DATABASE IF EXISTS " + padrones_->value("dbname") + " WITH (FORCE)");
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
        // The streamed front() is evaluated only when the check fails, so it is not called on an
        // empty list.
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        // An answer left over means that a message the test expected never appeared.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }

    data::Session& s() { return *s_; }

    void agente(std::initializer_list<const char*> marcas, const char* valor) {
        // Column names cannot be bound as parameters, so they are joined into the text and only
        // the value is bound. The row is then read again, because the session keeps its own copy;
        // call this before opening the form that should see the flags.
        for (const char* m : marcas)
            admin->execute(std::string("UPDATE IEEMPRESA SET ") + m + " = ?", {Value(valor)});
        s().GLO_EmpresaIE = admin->query("SELECT * FROM IEEMPRESA");
    }

    // An account with its CUIT, VAT condition and every IIBB group at `grupo`.
    void cuenta(std::int32_t codigo, const std::string& cuit, std::int16_t iva = 1, std::int16_t grupo = 5) {
        // MAE_SITUACIONCABA starts at 9 whatever grupo is, so an update that touches it shows up
        // in cuentas().
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", Value(std::int16_t{1})},
                      {"MAE_CODIGO", Value(codigo)},
                      {"MAE_RAZONSOCIAL", Value("Cuenta " + std::to_string(codigo))},
                      {"MAE_DNICUIT", Value(cuit)},
                      {"MAE_SITUACIONIVA", Value(iva)},
                      {"MAE_CODIGOPERCIIBB3895", Value(grupo)},
                      {"MAE_CODIGORETIIBB4396", Value(grupo)},
                      {"MAE_CODIGORETIIBBPARCIAL", Value(grupo)},
                      {"MAE_CODIGOPERCIIBBCABA", Value(grupo)},
                      {"MAE_CODIGORETIIBBCABA", Value(grupo)},
                      {"MAE_SITUACIONCABA", Value(std::int16_t{9})}});
    }
    Value columna(std::int32_t codigo, const std::string& col) {
        return admin->scalar("SELECT " + col + " FROM MAESTROCUENTAS WHERE MAE_CODIGO = ?", {Value(codigo)});
    }
    // Every account's groups, to compare before and after.
    std::string cuentas() {
        std::string t;
        db::RecordSet rs = admin->query(
            "SELECT MAE_CODIGO, MAE_CODIGOPERCIIBB3895, MAE_CODIGORETIIBB4396, MAE_CODIGORETIIBBPARCIAL, "
            "MAE_CODIGOPERCIIBBCABA, MAE_CODIGORETIIBBCABA, MAE_SITUACIONCABA FROM MAESTROCUENTAS ORDER BY "
            "MAE_CODIGO");
        // Fields are separated by commas and each account ends in a semicolon: account 1 with the
        // default group gives "1,5,5,5,5,5,9;".
        for (; !rs.eof(); rs.moveNext())
            for (int i = 0; i < rs.fieldCount(); ++i)
                t += rs[i].toText() + (i + 1 < rs.fieldCount() ? "," : ";");
        return t;
    }
    // Counts in the company's database unless c is given, for example the connection that
    // baseDePadrones() returns.
    std::int32_t contar(const std::string& sql, const db::Params& p = {}, db::Connection* c = nullptr) {
        return (c ? *c : *admin).scalar(sql, p).toInt32();
    }
    // The log rows of a workstation as "kind:account:old:new", in order.
    std::string log(const std::string& pc = "PC-ANA") {
        std::string t;
        db::RecordSet rs = admin->query(
            "SELECT LST_TIPO, LST_CODIGOMAE, LST_GRUPOANTERIOR, LST_GRUPONUEVO FROM LST_DN4212 WHERE "
            "LST_NOMBREPC = ? "
            "ORDER BY LST_CODIGOMAE",
            {Value(pc)});
        // Each entry ends in a space, the last one included: account 1 going from group 0 to 5
        // ends in ":1:0:5 ". No rows give an empty string.
        for (; !rs.eof(); rs.moveNext())
            t += rs[0].toText() + ":" + rs[1].toText() + ":" + rs[2].toText() + ":" + rs[3].toText() + " ";
        return t;
    }

    // A roll file in the import folder, its lines joined by CR LF (Windows-1252 bytes as given).
    std::filesystem::path archivo(const std::string& nombre, const std::vector<std::string>& lineas) {
        const std::filesystem::path p = carpeta_ / "Importaciones" / nombre;
        // Binary mode keeps CR LF and the Windows-1252 bytes as written on any platform. The
        // stream closes on return, so the caller gets a complete file.
        std::ofstream o(p, std::ios::binary);
        for (const std::string& l : lineas) o << l << "\r\n";
        return p;
    }

    // The roll database "Padrones" of the test's own beside the company's, with the company's roll
    // tables' columns; option 137 at "1".
    std::unique_ptr<db::Connection> baseDePadrones() {
        // The counter and the process id together make the name unique, as in padrones_4321_1.
        // Call this at most once per test, since TearDown drops the last database recorded.
        static std::atomic<int> n{0};
        nombrePadrones_ = "padrones_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        db::ConnectionString cs = business::ConexionPadrones(base->cs(), nombrePadrones_, true);
        db::createDatabase(cs);
        // Recorded as soon as the database exists, so TearDown removes it even if creating a table
        // fails.
        padrones_ = cs;
        auto c = db::open(cs);
        for (const char* tabla :
             {"PADRON_DN7007PER", "PADRON_DN7007RET", "PADRON_DN1821", "PADRON_DN4212", "PADRON_DN93913"}) {
            // The condition is never true, so the query brings the columns without any rows.
            db::RecordSet rs = admin->query(std::string("SELECT * FROM ") + tabla + " WHERE 1 = 0");
            std::string ddl = std::string("CREATE TABLE ") + tabla + " (";
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const std::string nombre = rs.column(i).name;
                // Column types are not copied: a name containing GRUPO becomes SMALLINT and the
                // rest VARCHAR(120). Both cases are tried because PostgreSQL folds unquoted names
                // to lower case.
                const bool grupo =
                    nombre.find("GRUPO") != std::string::npos || nombre.find("grupo") != std::string::npos;
                ddl += (i ? ", " : "") + nombre + (grupo ? " SMALLINT" : " VARCHAR(120)");
            }
            c->execute(ddl + ")");
        }
        prueba::opcion(*admin, 1, 137, "1");
        return c;
    }

    // Runs the update directly, without a form, so none of the forms' questions or checks come
    // into play.
    vouchers::ResultadoActualizacion actualizar(vouchers::TipoActualizacion t,
                                                const std::filesystem::path& p) {
        vouchers::PedidoActualizacion pedido;
        pedido.tipo = t;
        pedido.archivo = p;
        pedido.informacion = p.filename().string();
        // Without baseDePadrones() the name is empty and the request keeps its default.
        if (!nombrePadrones_.empty()) pedido.nombreBase = nombrePadrones_;
        return vouchers::ActualizarPadron(s(), pedido);
    }

    // Declared before s_, which is created with it, so it is destroyed after the session.
    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::filesystem::path carpeta_;
    std::optional<db::ConnectionString> padrones_;
    std::string nombrePadrones_;
};

}  // namespace padronestest
