#pragma once
// `CLS_OOPPDiccionario`: one row of the toll-processing product dictionary (OOPPDICCIONARIO) on the record
// engine, its properties named as the catalogue says (registros::CatalogoOOPPDiccionario): a final
// product's article (`RUBRO`, `SUBRUBRO`, `ARTICULO`) tied to the grain it is made of (`CARGA`) and to
// the grain's name in imported files (`CerealEnArchivo`); the five together are the key. The members
// ending in 1 (`Rubro1` ... `CerealEnArchivo1`) are never loaded: the update moves the row named by the
// plain five to the key they hold. The finders read the values of the record given (callers pass the
// instance itself) and load the first row in grain order; the writers on the connection given or
// GLO_ConexionNegocio, inside the caller's transaction.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_OOPPDiccionario : public ObjetoRegistro {
  public:
    explicit CLS_OOPPDiccionario(data::Session& s);

    const data::Recordset& OOPPDiccionario_RS() const { return RS(); }
    void OOPPDiccionario_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_OOPPDiccionarioXArticulo(const CLS_OOPPDiccionario& Dicc);
    bool Get_OOPPDiccionarioXCarga(const CLS_OOPPDiccionario& Dicc);
    bool Get_OOPPDiccionarioXCerealEnArchivo(const CLS_OOPPDiccionario& Dicc);
    bool Get_OOPPDiccionario(const std::string& RUBRO, const std::string& SUBRUBRO, std::int32_t ARTICULO,
                             std::int16_t CARGA, const std::string& CerealEnArchivo);
    // `tipo`: "Articulo", "Carga", "CerealEnArchivo", "UnReg" (the five), anything else the whole table.
    bool Get_OOPPDiccionario_Local(data::Recordset& OOPPDiccionario_RS, const std::string& RUBRO,
                                   const std::string& SUBRUBRO, std::int32_t ARTICULO, std::int16_t CARGA,
                                   const std::string& CerealEnArchivo, const std::string& tipo);
    bool Alta_OOPPDiccionario(const CLS_OOPPDiccionario& OOPPDiccionario,
                              data::ConexionADO* Conexion = nullptr);
    bool Modi_OOPPDiccionario(const CLS_OOPPDiccionario& OOPPDiccionario,
                              data::ConexionADO* Conexion = nullptr);
    bool Baja_OOPPDiccionario(const CLS_OOPPDiccionario& OOPPDiccionario,
                              data::ConexionADO* Conexion = nullptr);
    // The grid's listing in grain order: "<rubro><article, 6 digits> - <name>", "<grain> - <name>" (null
    // when the article or the grain has no catalogue row), the file's grain name, rubro, article and
    // grain; no row set after a failure (the box shown).
    const data::Recordset& ADO_SelectGrilla();

  private:
    bool buscar(const CLS_OOPPDiccionario& Dicc, const char* tipo);
};

}  // namespace grain
