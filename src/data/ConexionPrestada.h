#pragma once
// A connection variable that stands for another connection of the session: every statement and the
// transaction go to the connection it borrows, which must outlive it. The grain side's business
// connection GLO_ConexionNegocio is the session's write connection Graba_conexion borrowed this way
// (CLS_BusLogic::ConectarASQL), so that a save that writes records on the business connection and
// rows through the save protocol is one transaction on one connection; on SQLite a second writer
// would wait for the first one's save and fail.
#include "platform/db/Connection.h"

#include <memory>

namespace data {

class ConexionPrestada : public db::Connection {
  public:
    explicit ConexionPrestada(db::Connection& prestada);
    ~ConexionPrestada() override;

    std::int64_t execute(std::string_view sql, const db::Params& params = {}) override;
    db::RecordSet query(std::string_view sql, const db::Params& params = {}) override;
    std::unique_ptr<db::Statement> prepare(std::string_view sql) override;
    void executeScript(std::string_view sql) override;
    std::int64_t forEachRow(std::string_view sql, const db::Params& params,
                            const RowHandler& handle) override;
    void setTimeout(std::chrono::seconds seconds) override;
    std::chrono::seconds timeout() const override;
    bool tableExists(std::string_view table) override;
    bool columnExists(std::string_view table, std::string_view column) override;
    std::vector<std::string> tables() override;
    std::vector<std::string> triggers() override;
    std::unique_ptr<db::BulkWriter> bulkWriter(std::string_view table,
                                               const std::vector<std::string>& columns) override;

    // The connection lent: its settings (such as who answers its lock waits) are its own.
    db::Connection& prestada() { return prestada_; }

  protected:
    void doBegin(db::TransactionMode mode) override;
    void doCommit() override;
    void doRollback() override;

  private:
    db::Connection& prestada_;
};

}  // namespace data
