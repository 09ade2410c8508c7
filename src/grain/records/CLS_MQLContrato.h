#pragma once
// `CLS_MQLContrato`: one toll-processing contract (MQLCONTRATO) on the record engine, its properties
// named as the catalogue says (registros::CatalogoMQLContrato): the reader with its query modes ("UnReg"
// the key; "AbtoClteCar", "AbtoCltePTCar", "AbtoCltePT" an account's open contracts for a grain, a final
// product and a grain, a final product; any other word every contract), the key read, the open test,
// the three searches for an open contract, the writers and the closing, and the browse. A contract is
// open while its reception end is null, which reads as the empty date. A read that finds nothing or
// fails sets NoExiste.
#include "grain/records/ObjetoRegistro.h"

#include <string>

namespace grain {

class CLS_MQLContrato : public ObjetoRegistro {
  public:
    explicit CLS_MQLContrato(data::Session& s);

    // The browse's filters, no columns: the state ("A" open, "C" closed, else all) and the last
    // opening date (the empty date lists nothing).
    std::string FestadoACT;
    db::DateTime FFechaaperturaHasta{1899, 12, 30, 0, 0, 0};

    // The read side gives the last read's set; an assignment fills the browse's slot.
    const data::Recordset& MQLContrato_RS() const { return RS(); }
    void MQLContrato_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_MQLContrato(const CLS_MQLContrato& registro);
    // True when the contract is stored, its reception end (the empty date while open) copied.
    bool ContratoAbierto(const CLS_MQLContrato& registro);
    // The first open contract of the account for the grain / the final product and grain / the final
    // product: its key (and, for the final product, its campaign) copied.
    bool HayContratoAbiertoParaClienteCarga(const CLS_MQLContrato& registro);
    bool HayContratoAbiertoParaClienteProductoFinalCarga(const CLS_MQLContrato& registro);
    bool HayContratoAbiertoParaClienteProductoFinal(const CLS_MQLContrato& registro);
    bool Get_MQLContrato_Local(data::Recordset& MQLContrato_RS, const CLS_MQLContrato& registro,
                               const std::string& tipo);
    bool Alta_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion = nullptr);
    bool Modi_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion = nullptr);
    bool Baja_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion = nullptr);
    // Records the reception end (the empty date sends the empty text, which opens the contract again).
    bool Cierre_MQLContrato(const CLS_MQLContrato& registro, data::ConexionADO* conexion = nullptr);
    // The contracts the filters of `registro` keep, newest opening first, into the browse's slot; none
    // (nullopt) after an error, shown with "Error Nº: ..." (title "Atención").
    const data::Recordset& ADO_SelectGrilla(const CLS_MQLContrato& registro);

  private:
    bool encontrado(bool leido);
    bool buscar(const CLS_MQLContrato& registro, const char* modo, bool conCampania);
};

}  // namespace grain
