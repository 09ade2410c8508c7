#pragma once
// `CLS_LST_CalidVta`: one row of the sales-quality listing's work table (LST_CALIDADESVENTA) on the record
// engine, its properties the columns (registros::CatalogoLSTCalidadesVenta): the module and workstation,
// the contract and waybill, the net kilos, grade and factor, and thirty groups of an analysis item's code,
// description, short name and percentage (LST_CODIGORUBRO1 ... LST_PORCENTAJERUBRO30), each group a field
// of its own. The insert sends the 130 values on GLO_ConexionNegocio inside the caller's transaction; the
// delete sends nothing and removes no row (it names no workstation: the listing clears its own rows by
// module and workstation). No reader: the record set is always none.
#include "grain/records/ObjetoRegistro.h"

namespace grain {

class CLS_LST_CalidVta : public ObjetoRegistro {
  public:
    explicit CLS_LST_CalidVta(data::Session& s);

    const data::Recordset& LST_CalidadesVenta_RS() const { return ninguno_; }
    void LST_CalidadesVenta_RS(db::RecordSet) {}

    bool Alta_LST_CalidadesVenta(const CLS_LST_CalidVta& registro);
    bool Baja_LST_CalidadesVenta(const CLS_LST_CalidVta* registro = nullptr);

  private:
    data::Recordset ninguno_;
};

}  // namespace grain
