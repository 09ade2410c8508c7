#pragma once
// `CLS_AnalisisCamaraBB`: the chamber's imported analysis results (IMP_ANALISISCAMARABAHIA) on the record
// engine (registros::CatalogoAnalisisCamaraBahia): the read of every row, in waybill and result order,
// on the business connection the caller opened (the caller walks AnalisisCamaraBahia_RS; nothing is
// copied into the properties), and the insert of one result there.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_AnalisisCamaraBB : public ObjetoRegistro {
  public:
    explicit CLS_AnalisisCamaraBB(data::Session& s);

    const data::Recordset& AnalisisCamaraBahia_RS() const { return RS(); }
    void AnalisisCamaraBahia_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    // True when the import table holds a row; after a failure the previous read's rows stay.
    bool Get_AnalisisCamaraBahia();
    bool Get_AnalisisCamaraBahia_Local(data::Recordset& AnalisisCamaraBahia_RS, std::int32_t Template = 0,
                                       std::int32_t ExpansionType = 0, const std::string& Match = {});
    bool Alta_AnalisisCamaraBahia(const CLS_AnalisisCamaraBB& AnalisisCamaraBahia);
};

}  // namespace grain
