/*
 * Passes statements, catalogue questions, time-outs and transactions on to a borrowed connection.
 * Statement calls go straight to prestada_, and the three protected hooks turn into its public
 * begin, commit and rollback, so work done through either object falls in the same transaction.
 * The base part gets the lender's connection text, while the reference kept in prestada_ does the
 * work.
 */
#include "data/ConexionPrestada.h"

namespace data {

ConexionPrestada::ConexionPrestada(db::Connection& prestada)
    : db::Connection(prestada.connectionString()), prestada_(prestada) {}

// A transaction begun through this variable and left open ends with it, as a closed connection's does.
ConexionPrestada::~ConexionPrestada() {
    // Called in this destructor and not left to the base's, where a virtual call would no longer
    // reach this class's doRollback.
    abandonTransaction();
}

std::int64_t ConexionPrestada::execute(std::string_view sql, const db::Params& params) {
    return prestada_.execute(sql, params);
}
db::RecordSet ConexionPrestada::query(std::string_view sql, const db::Params& params) {
    return prestada_.query(sql, params);
}
std::unique_ptr<db::Statement> ConexionPrestada::prepare(std::string_view sql) {
    return prestada_.prepare(sql);
}
void ConexionPrestada::executeScript(std::string_view sql) {
    prestada_.executeScript(sql);
}
std::int64_t ConexionPrestada::forEachRow(std::string_view sql, const db::Params& params,
                                          const RowHandler& handle) {
    return prestada_.forEachRow(sql, params, handle);
}
// The new time-out also governs statements run directly on the lender, and it stays after this
// object ends.
void ConexionPrestada::setTimeout(std::chrono::seconds seconds) {
    prestada_.setTimeout(seconds);
}
std::chrono::seconds ConexionPrestada::timeout() const {
    return prestada_.timeout();
}
bool ConexionPrestada::tableExists(std::string_view table) {
    return prestada_.tableExists(table);
}
bool ConexionPrestada::columnExists(std::string_view table, std::string_view column) {
    return prestada_.columnExists(table, column);
}
std::vector<std::string> ConexionPrestada::tables() {
    return prestada_.tables();
}
std::vector<std::string> ConexionPrestada::triggers() {
    return prestada_.triggers();
}
std::unique_ptr<db::BulkWriter> ConexionPrestada::bulkWriter(std::string_view table,
                                                             const std::vector<std::string>& columns) {
    return prestada_.bulkWriter(table, columns);
}
// The lender's own begin runs, so its transaction state stays in step with this object's.
void ConexionPrestada::doBegin(db::TransactionMode mode) {
    prestada_.begin(mode);
}
void ConexionPrestada::doCommit() {
    prestada_.commit();
}
void ConexionPrestada::doRollback() {
    prestada_.rollback();
}

}  // namespace data
