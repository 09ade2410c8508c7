#pragma once
// The session's globals of the database gateway: the company's connections and the stored-procedure
// call being prepared (the gateway GLO_SQLADO itself is a member of Session, which it refers to).
#include "data/CLS_SQLADO.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

struct GlobalesConexiones {
    std::string GLO_Conexion;             // the company's connection text ("engine=...;...")
    ConexionADO GLO_ConexionADO;          // reads, and writes outside a save
    ConexionADO GLO_ConexionTransaccion;  // the ADO save in progress, between Begin and Commit/Rollback
    // The stored-procedure call being prepared (entries from 1; entry 0 is never used).
    std::vector<ArgumentoSP> GLO_ArgumentosSP{ArgumentoSP{}};
    std::int32_t GLO_CantArgumentosSP = 0;
    // Before the call: the argument index of each output; after it, the output values (from 1).
    std::vector<db::Value> GLO_RetornosSP{db::Value{}};
    std::int32_t GLO_CantRetornoSP = 0;
    // What is being saved: shown by the save error boxes.
    std::string ProcesoGrabacion;
};

}  // namespace data
