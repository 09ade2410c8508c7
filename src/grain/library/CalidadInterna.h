#pragma once
// What the grading of one item (CalidadGranos.cpp) and the combined items (CalidadCombinados.cpp)
// share: the standard's reads and the analysis grid as their columns see it.
#include "data/Session.h"
#include "grain/library/FormulaCalidad.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace grain::calidad {

// An item's RUBROSOBSERVACIONES row (with its grain's drying constants).
struct RubroObservacion {
    std::int16_t Rubro = 0;
    std::string Alias;  // as stored
    double GramosAnalisis = 0;
    std::string Redondeo;
    bool MermaHumedad = false;
    double Base = 0;
    double ToleranciaRecibo = 0;
    std::string Observaciones;
    std::int16_t RubroComplementario = 0;
    double HumedadInicial = 0, Coeficiente = 0, Manipuleo = 0;
};

// Whether an alias is one of `lista`.
inline bool EsAlias(const std::string& alias, std::initializer_list<const char*> lista) {
    for (const char* a : lista)
        if (alias == a) return true;
    return false;
}

// Raises when the grain has no row for the item.
RubroObservacion LeerRubro(data::Session& s, std::int16_t Cereal, std::int16_t Rubro);

// One range of an item's standard.
struct Rango {
    std::int16_t Cereal = 0, Rubro = 0;  // the standard it belongs to
    double Desde = 0, Hasta = 0;
    std::string Formula;
    double Bonificacion = 0, Rebaja = 0;
    std::int16_t Grado = 0;
    std::string Observaciones;
    bool contiene(double v) const { return Desde <= v && v <= Hasta; }
};

// The ranges in STC_RANGODESDE order.
std::vector<Rango> LeerStandard(data::Session& s, std::int16_t Cereal, std::int16_t Rubro);

// The range's formula with the values the grading gives. A formula that cannot be worked out raises
// FormulaCalidadInvalida naming the standard, the range and the formula as the user wrote it.
double EvaluarFormulaRango(const Rango& r, const VariablesFormula& variables = {});

// A formula's result as the range marks it: a bonus when STC_BONIFICACION is not 0, else a discount.
struct Importes {
    double Bonificacion = 0, Rebaja = 0;
    void resultado(const Rango& r, double valor) {
        Bonificacion = r.Bonificacion != 0 ? valor : 0;
        Rebaja = r.Bonificacion != 0 ? 0 : valor;
    }
};

struct Columnas {
    int Porcentaje, Bonificacion, Rebaja, Rubro, Valor, Grado, Observacion;
};

// The caller's grid: numbers read from the cells (an empty cell reads 0) and written to them.
class Analisis {
  public:
    Analisis(ui::Grid& g, Columnas c) : g_(g), c_(c) {}
    const Columnas& col() const { return c_; }
    int filas() const { return g_.maxRows(); }
    double numero(int fila, int col) const;
    void escribir(int fila, int col, double v) { g_.setValue(fila, col, texto(v)); }
    void escribirTexto(int fila, int col, const std::string& v) { g_.setValue(fila, col, v); }
    void escribirImportes(int fila, const Importes& i, std::int16_t grado);
    // Locks the cell and gives it the locked cells' background.
    void bloquear(int fila, int col);
    std::int16_t rubro(int fila) const { return static_cast<std::int16_t>(numero(fila, c_.Rubro)); }
    ui::Grid& grilla() { return g_; }
    static std::string texto(double v);

  private:
    ui::Grid& g_;
    Columnas c_;
};

// A grid row of one alias: the item and its row, as a scan finds it.
struct FilaAlias {
    std::int16_t Rubro = 0;
    int Fila = 0;
    double Base = 0, Tolerancia = 0;
    bool existe() const { return Fila > 0; }
};

// The last grid row whose item has alias `alias` (as stored), for each alias asked.
std::vector<FilaAlias> Escanear(data::Session& s, std::int16_t Cereal, Analisis& a,
                                const std::vector<std::string>& alias);

// The item being graded, as the combined paths see it.
struct ItemGraduado {
    std::int16_t Cereal;
    std::string Alias;  // upper-cased
    double Porcentaje;
};

// Salidas of CalcularRubroCalidad that a combined path sets.
struct Salidas {
    double& Bonificacion;
    double& Rebaja;
    std::int16_t& Grado;
};

// Runs the combined path of the item's grain and alias. True when it found its total row and so ended
// the grading; false when the general path follows.
bool CaminosCombinados(data::Session& s, const ItemGraduado& item, Analisis& a, Salidas salidas);

}  // namespace grain::calidad
