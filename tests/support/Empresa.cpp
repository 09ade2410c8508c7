/*
 * Builds a company database for each test and sets up races between two stations on it. The chosen
 * schema files are hashed into a template name, so suites with the same selection copy one
 * template and a changed file leads to a new one. The fixture's SetUp makes the copy and opens
 * `admin`, which the station and race helpers then rely on. A race swaps the session's catalogue
 * so that the second station starts inside the first one's open save.
 */
#include "tests/support/Empresa.h"

#include "database/CompanyDatabase.h"
#include "tests/support/CatalogoConFalla.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace prueba {

namespace {

// The area of "060_menu.sql": "menu".
std::string area(const db::SchemaFile& f) {
    // "060_menu.sql" loses its extension, then everything up to the first '_', which leaves
    // "menu"; a name without '_' stays whole, since npos + 1 is 0.
    std::string n = f.name.substr(0, f.name.rfind('.'));
    return n.substr(n.find('_') + 1);
}

// Names the contents: another file, another text or another selection gives another template.
std::string huella(const std::vector<db::SchemaFile>& archivos) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mezclar = [&h](const std::string& texto) {
        for (unsigned char c : texto) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;  // ends the field: "ab"+"c" differs from "a"+"bc"
    };
    for (const auto& f : archivos) {
        mezclar(f.name);
        mezclar(f.sql);
    }
    char hex[17];
    // Zero padding keeps the width at 16 digits, so "empresa_" plus the hash is 24 characters,
    // within the 40 a template name may have.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

Esquema Esquema::Sin(std::vector<std::string> areas) {
    Esquema e;
    e.sin_ = std::move(areas);
    return e;
}

std::vector<db::SchemaFile> Esquema::archivos() const {
    static const std::vector<db::SchemaFile> todos = db::SchemaRunner::scan(database::schemaFolder());
    // An unknown area throws, because ignoring it would quietly hand the suite the full schema.
    for (const auto& a : sin_)
        if (std::none_of(todos.begin(), todos.end(), [&](const db::SchemaFile& f) { return area(f) == a; }))
            throw std::invalid_argument("no schema file of the area \"" + a + "\"");
    std::vector<db::SchemaFile> elegidos;
    for (const auto& f : todos)
        if (std::find(sin_.begin(), sin_.end(), area(f)) == sin_.end()) elegidos.push_back(f);
    return elegidos;
}

std::string Esquema::huella() const {
    return prueba::huella(archivos());
}

namespace {

DatabaseTemplate plantilla(const Esquema& esquema) {
    std::vector<db::SchemaFile> archivos = esquema.archivos();
    std::string nombre = "empresa_" + huella(archivos);
    // The files are captured by copy because the build step runs after this function has returned,
    // and only when no template of that name exists yet.
    return {nombre, [archivos](db::Connection& c) { db::SchemaRunner::apply(c, archivos); }};
}

}  // namespace

BaseEmpresa::BaseEmpresa(db::Engine engine, const Esquema& esquema)
    : FreshDatabase(engine, plantilla(esquema)) {}

void EmpresaTest::SetUp() {
    EngineTest::SetUp();
    // The skip in the base SetUp returns only from that function, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    base = std::make_unique<BaseEmpresa>(GetParam(), esquema());
    admin = base->open();
}

void EmpresaTest::empresaNueva() {
    TearDown();
    // The connection closes before its database is removed.
    admin.reset();
    base.reset();
    SetUp();
}

db::ConnectionString EmpresaTest::cs(const std::string& busyTimeoutMs) const {
    db::ConnectionString c = base->cs();
    c.set("busy_timeout", busyTimeoutMs);
    return c;
}

std::unique_ptr<Estacion> EmpresaTest::estacion(const std::string& usuario, const std::string& maquina,
                                                const std::string& busyTimeoutMs) const {
    return std::make_unique<Estacion>(cs(busyTimeoutMs), usuario, maquina);
}

void EmpresaTest::esperarEstacionBloqueada() {
    // 200 rounds of 50 ms make the 10 s limit; running out records a failure but does not stop the
    // caller.
    for (int i = 0; i < 200; ++i) {
        if (admin
                ->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                         "datname = current_database()")
                .toInt32() > 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the other station's save never waited";
}

void EmpresaTest::otraEstacionDentro(std::optional<EstacionEnHilo>& estacion, std::function<void()> trabajo) {
    estacion.emplace(std::move(trabajo));
    if (isSqlite()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return;
    }
    esperarEstacionBloqueada();
}

std::unique_ptr<Estacion> EmpresaTest::otraEstacionComo(const data::Session& s) {
    auto luis = estacion("LUIS", "PC-LUIS");
    data::Session& otra = **luis;
    otra.GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    otra.GLO_Subsistema = s.GLO_Subsistema;
    otra.GLO_UenProceso = s.GLO_UenProceso;
    otra.GLO_FechaResto = s.GLO_FechaResto;
    otra.GLO_CodigoUEN = s.GLO_CodigoUEN;
    return luis;
}

void EmpresaTest::carreraEnPaso(data::Session& s, const std::string& paso, std::function<void()> otra,
                                const std::function<void()>& esta) {
    std::optional<EstacionEnHilo> hilo;
    CatalogoConPaso catalogo(paso, [&](db::ProcedureCall&) {
        // A step the save takes more than once lets the other station in the first time only.
        if (!hilo) otraEstacionDentro(hilo, otra);
    });
    const db::Catalogue* antes = s.Catalogo;
    s.Catalogo = catalogo.get();
    try {
        esta();
    } catch (...) {
        s.Catalogo = antes;
        throw;
    }
    // `catalogo` is local, so the session must not keep pointing at it on either way out.
    s.Catalogo = antes;
    // Waited for only after `esta` has returned, since the other station may be blocked by that
    // save; `hilo` is empty if the step was never reached.
    if (hilo) hilo->terminar();
}

}  // namespace prueba
