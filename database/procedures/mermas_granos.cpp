// The grain-shrink figures GETS_MERMAS: five inputs and four input-output figures. What they mean and
// how the figures are made is not known here, so the procedure answers no data (a null return value)
// and leaves the figures as sent; its caller then takes its no-shrink path.
#include "database/procedures/Procedures.h"

namespace {

const db::Registration kMermas{{"GETS_MERMAS",
                                {{"VALOR1", db::adDouble},
                                 {"VALOR2", db::adInteger},
                                 {"VALOR3", db::adSmallInt},
                                 {"VALOR4", db::adDouble},
                                 {"VALOR5", db::adDouble},
                                 {"MERMA1", db::adInteger, db::Direction::InputOutput},
                                 {"MERMA2", db::adInteger, db::Direction::InputOutput},
                                 {"MERMA3", db::adInteger, db::Direction::InputOutput},
                                 {"MERMA4", db::adInteger, db::Direction::InputOutput}},
                                db::adInteger,
                                [](db::ProcedureCall& c) { c.setReturn(db::Value()); }}};

}  // namespace
