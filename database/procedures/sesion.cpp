// The session's start-up checks.
#include "database/procedures/Procedures.h"

namespace {

// May a module start now? Outputs: whether a transmission between central and branches is in
// process ("1") and how many stations are inside the system. This installation runs no
// transmission process, so none is ever in process and no station is counted.
const db::Registration kGetsUsoDeTransmision{
    {"GETS_USO_DE_TRANSMISION",
     {{"BASE", db::adVarChar},
      {"ENTRANSMISION", db::adVarChar, db::Direction::InputOutput},
      {"CANTIDADPUESTOS", db::adInteger, db::Direction::InputOutput}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.setOutput(1, db::Value("0"));
         c.setOutput(2, db::Value(0));
         c.setReturn(db::Value(0));
     }}};

}  // namespace
