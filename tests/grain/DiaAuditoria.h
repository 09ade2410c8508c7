#pragma once
// The day of each audit row's moment in a column of the test company's own, AUDITORIA.AUD_DIA
// ("yyyy-mm-dd"), written after a save. The field tables compare the moment only as set or not, its time
// of day being the write's; its day is the one the writer is given, for the grain writers the session's
// working day (their audit goes through Alta_Auditoria_NUE). A field table's row for that day lists
// AUDITORIA.AUD_DIA and gives the value it must hold; a sibling date written there instead moves the
// column under its own row, where it is not listed.
#include "platform/db/Connection.h"

#include <vector>

namespace prueba::granos {

inline db::Connection& ConDiaDeAuditoria(db::Connection& c) {
    if (!c.columnExists("AUDITORIA", "AUD_DIA"))
        c.execute("ALTER TABLE AUDITORIA ADD COLUMN AUD_DIA VARCHAR(10)");
    std::vector<db::DateTime> momentos;
    for (db::RecordSet rs = c.query("SELECT DISTINCT AUD_FECHA FROM AUDITORIA"); !rs.eof(); rs.moveNext())
        momentos.push_back(rs[0].toDate());
    for (const db::DateTime& m : momentos)
        c.execute("UPDATE AUDITORIA SET AUD_DIA = ? WHERE AUD_FECHA = ?",
                  {db::Value(m.dateOnly().iso()), db::Value(m)});
    return c;
}

}  // namespace prueba::granos
