/*
 * Keeps the list of companies in a SQLite file and turns each row into the data needed to connect
 * to that company's database. A new file gets its table through create; after that an instance
 * opens it, reads rows into Company values and adds new ones. Company::connectionString then picks
 * the SQLite or the PostgreSQL form according to the row's engine.
 */
#include "database/startup/StartupDatabase.h"

namespace database {

namespace {

// The code is the primary key, so a second company with the same code is refused by the table. The
// password column may be Null, which companies and add keep apart from an empty text.
const char* kCreate =
    "CREATE TABLE CerealesIn ("
    " IN_CODIGO INTEGER NOT NULL PRIMARY KEY,"
    " IN_EMPRESA VARCHAR(50) NOT NULL,"
    " IN_SERVIDOR VARCHAR(100),"
    " IN_BASESQL VARCHAR(255) NOT NULL,"
    " IN_UIDBASESQL VARCHAR(50),"
    " IN_CLAVEBASESQL VARCHAR(100),"
    " IN_DRIVERBASESQL VARCHAR(100),"
    " IN_PRODUCTO VARCHAR(1),"
    " IN_MOTOR VARCHAR(20) NOT NULL DEFAULT 'sqlite')";

}  // namespace

db::ConnectionString Company::connectionString(const std::filesystem::path& folder) const {
    if (IN_MOTOR == db::Engine::SQLite) {
        std::filesystem::path path = IN_BASESQL;
        // An absolute path ignores the folder; without a folder a relative path stays as stored.
        if (path.is_relative() && !folder.empty()) path = folder / path;
        return db::ConnectionString::sqlite(path.string());
    }
    db::ConnectionString cs = db::ConnectionString::parse("engine=postgresql");
    std::string host = IN_SERVIDOR;
    // A local server's socket folder takes a port too ("/run/postgresql:5433"); a folder's own colon
    // is kept when what follows it is not a number.
    auto esPuerto = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    };
    // "srv:5433" splits into host "srv" and port 5433. With a slash in the text the split needs
    // digits after the last colon, so "/run/a:b" stays whole.
    if (size_t colon = host.rfind(':'); colon != std::string::npos && (host.find('/') == std::string::npos ||
                                                                       esPuerto(host.substr(colon + 1)))) {
        cs.set("port", host.substr(colon + 1));
        host = host.substr(0, colon);
    }
    if (!host.empty()) cs.set("host", host);
    cs.set("dbname", IN_BASESQL);
    if (!IN_UIDBASESQL.empty()) cs.set("user", IN_UIDBASESQL);
    if (IN_CLAVEBASESQL && !IN_CLAVEBASESQL->empty()) cs.set("password", *IN_CLAVEBASESQL);
    return cs;
}

void StartupDatabase::create(const std::filesystem::path& file) {
    db::ConnectionString cs = db::ConnectionString::sqlite(file.string());
    db::createDatabase(cs);
    // The temporary connection closes at the end of this statement.
    db::open(cs)->execute(kCreate);
}

StartupDatabase::StartupDatabase(const std::filesystem::path& file)
    : file_(file), conn_(db::open(db::ConnectionString::sqlite(file.string()))) {}

// An unknown code gives an empty vector, so check it before taking the first element.
std::vector<Company> StartupDatabase::companies(std::optional<std::int32_t> code) {
    db::RecordSet rs = code ? conn_->query("SELECT * FROM CerealesIn WHERE IN_CODIGO = ? ORDER BY IN_CODIGO",
                                           {db::Value(*code)})
                            : conn_->query("SELECT * FROM CerealesIn ORDER BY IN_CODIGO");
    std::vector<Company> out;
    for (; !rs.eof(); rs.moveNext()) {
        Company c;
        c.IN_CODIGO = rs["IN_CODIGO"].toInt32();
        c.IN_EMPRESA = rs["IN_EMPRESA"].toText();
        c.IN_SERVIDOR = rs["IN_SERVIDOR"].toText();
        c.IN_BASESQL = rs["IN_BASESQL"].toText();
        c.IN_UIDBASESQL = rs["IN_UIDBASESQL"].toText();
        // A Null password leaves the optional unset.
        if (!rs["IN_CLAVEBASESQL"].isNull()) c.IN_CLAVEBASESQL = rs["IN_CLAVEBASESQL"].toText();
        c.IN_DRIVERBASESQL = rs["IN_DRIVERBASESQL"].toText();
        c.IN_PRODUCTO = rs["IN_PRODUCTO"].toText();
        c.IN_MOTOR = db::engineFromName(rs["IN_MOTOR"].toText());
        out.push_back(std::move(c));
    }
    return out;
}

void StartupDatabase::add(const Company& c) {
    // Each value must stay in the order of the column list.
    conn_->execute(
        "INSERT INTO CerealesIn (IN_CODIGO, IN_EMPRESA, IN_SERVIDOR, IN_BASESQL, IN_UIDBASESQL, "
        "IN_CLAVEBASESQL, "
        "IN_DRIVERBASESQL, IN_PRODUCTO, IN_MOTOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {db::Value(c.IN_CODIGO), db::Value(c.IN_EMPRESA), db::Value(c.IN_SERVIDOR), db::Value(c.IN_BASESQL),
         db::Value(c.IN_UIDBASESQL), c.IN_CLAVEBASESQL ? db::Value(*c.IN_CLAVEBASESQL) : db::Value(),
         db::Value(c.IN_DRIVERBASESQL), db::Value(c.IN_PRODUCTO), db::Value(db::engineName(c.IN_MOTOR))});
}

}  // namespace database
