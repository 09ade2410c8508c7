#pragma once
// What the article and billing-concept lookups share: both list rows of ARTICULOS (an article is
// kind ART_TIPOINSUMO "A", a billing concept one of the other kinds), by description, and hand
// the chosen row back the same way: GLO_RubroElegido, GLO_SubrubroElegido, GLO_ArticuloElegido
// and GLO_DescripcionElegida; Salir empties them (the article 0).
#include "documents/catalog/GrillaCatalogo.h"

#include <string>
#include <vector>

namespace catalogs {

class GrillaArticulos : public GrillaCatalogo {
  public:
    // `columnas` empty: the four of every list (rubro, sub-rubro, number, description).
    GrillaArticulos(data::Session& s, const std::string& formulario, const std::string& grilla,
                    const std::string& caption, std::vector<lookups::ColumnaAyuda> columnas = {});

  protected:
    // The rows of one kind, from the search text on (or, `contiene`, with it anywhere); `select`
    // empty: the four columns of ARTICULOS alone.
    lookups::ConsultaAyuda ConsultaTipo(const std::string& tipoInsumo, bool contiene = false,
                                        std::string select = {}) const;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
};

}  // namespace catalogs
