/*
 * Grades one quality item of a grain analysis: the measured value becomes a percentage, the
 * percentage finds its range in the grain's standard, and the range gives bonus, rebate, grade and
 * remark, which go to the output parameters and the grid row. Moisture loss and the combined items
 * of some grains leave this route early. The grid is shared state, since totals, complementary
 * items and the grade item are read from or written to other rows of it. Reading of items and
 * standards and the Analisis cell access serve the combined paths too. Drying losses and the grade
 * limits of a grain are separate queries.
 */
#include "grain/library/CalidadGranos.h"

#include "grain/library/CalidadInterna.h"
#include "grain/library/FormulaCalidad.h"
#include "platform/db/Error.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <charconv>
#include <stdexcept>

namespace grain {

namespace calidad {

namespace {

db::RecordSet leer(data::Session& s, std::string_view sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

}  // namespace

RubroObservacion LeerRubro(data::Session& s, std::int16_t Cereal, std::int16_t Rubro) {
    db::RecordSet rs =
        leer(s,
             "SELECT ROB_RUBRO, ROB_ALIAS, ROB_GRAMOSANALISIS, ROB_REDONDEO, ROB_MERMAHUMEDAD, "
             "ROB_BASE, ROB_TOLERANCIARECIBO, ROB_OBSERVACIONES, ROB_RUBROCOMPLEMENTARIO, "
             "CER_HUMEDADINICIAL, CER_COEFICIENTE, CER_MANIPULEO FROM RUBROSOBSERVACIONES "
             "INNER JOIN CEREALES ON CER_CODIGO = ROB_CEREAL WHERE ROB_CEREAL = ? AND ROB_RUBRO = ?",
             {db::Value(Cereal), db::Value(Rubro)});
    // The inner join means that a grain missing from CEREALES also ends here, not just a missing
    // item.
    if (rs.eof())
        throw db::Error(db::ErrorKind::NotFound, "El rubro " + std::to_string(Rubro) + " del cereal " +
                                                     std::to_string(Cereal) +
                                                     " no tiene su fila en RubrosObservaciones");
    RubroObservacion r;
    r.Rubro = rs["ROB_RUBRO"].toInt16();
    r.Alias = rs["ROB_ALIAS"].toText();
    r.GramosAnalisis = rs["ROB_GRAMOSANALISIS"].toDoubleOr(0);
    r.Redondeo = rs["ROB_REDONDEO"].toText();
    r.MermaHumedad = rs["ROB_MERMAHUMEDAD"].toBoolOr(false);
    r.Base = rs["ROB_BASE"].toDoubleOr(0);
    r.ToleranciaRecibo = rs["ROB_TOLERANCIARECIBO"].toDoubleOr(0);
    r.Observaciones = rs["ROB_OBSERVACIONES"].toText();
    r.RubroComplementario = static_cast<std::int16_t>(rs["ROB_RUBROCOMPLEMENTARIO"].toInt32Or(0));
    r.HumedadInicial = rs["CER_HUMEDADINICIAL"].toDoubleOr(0);
    r.Coeficiente = rs["CER_COEFICIENTE"].toDoubleOr(0);
    r.Manipuleo = rs["CER_MANIPULEO"].toDoubleOr(0);
    return r;
}

// The order by lower limit is part of the result: the general path takes the first range that
// contains the value, other callers the last, and the tiers rely on ascending ranges. Each range
// carries its grain and item so that a formula error can name them.
std::vector<Rango> LeerStandard(data::Session& s, std::int16_t Cereal, std::int16_t Rubro) {
    db::RecordSet rs =
        leer(s,
             "SELECT STC_RANGODESDE, STC_RANGOHASTA, STC_FORMULA, STC_BONIFICACION, STC_REBAJA, "
             "STC_GRADO, STC_OBSERVACIONES FROM STANDARDCALIDAD WHERE STC_CEREAL = ? AND "
             "STC_RUBRO = ? ORDER BY STC_CEREAL, STC_RUBRO, STC_RANGODESDE",
             {db::Value(Cereal), db::Value(Rubro)});
    std::vector<Rango> rangos;
    for (; !rs.eof(); rs.moveNext()) {
        Rango r;
        r.Cereal = Cereal;
        r.Rubro = Rubro;
        r.Desde = rs["STC_RANGODESDE"].toDoubleOr(0);
        r.Hasta = rs["STC_RANGOHASTA"].toDoubleOr(0);
        r.Formula = rs["STC_FORMULA"].toText();
        r.Bonificacion = rs["STC_BONIFICACION"].toDoubleOr(0);
        r.Rebaja = rs["STC_REBAJA"].toDoubleOr(0);
        r.Grado = static_cast<std::int16_t>(rs["STC_GRADO"].toInt32Or(0));
        r.Observaciones = rs["STC_OBSERVACIONES"].toText();
        rangos.push_back(std::move(r));
    }
    return rangos;
}

// Rethrows the same exception type with the grain, item, range and formula added, so the handler
// in CalcularRubroCalidad still catches it and its box says which standard to look at.
double EvaluarFormulaRango(const Rango& r, const VariablesFormula& variables) {
    try {
        return EvaluarFormulaCalidad(r.Formula, variables);
    } catch (const FormulaCalidadInvalida& e) {
        throw FormulaCalidadInvalida(
            "No se puede calcular la fórmula del estándar de calidad del cereal " + std::to_string(r.Cereal) +
            ", rubro " + std::to_string(r.Rubro) + ", rango " + Analisis::texto(r.Desde) + " a " +
            Analisis::texto(r.Hasta) + ":\r" + FormulaParaMensaje(r.Formula) + "\r" + e.what());
    }
}

// A blank cell is 0, but any other text must be a number to its last character. from_chars takes a
// point as the decimal mark whatever the locale, so "12,5" stops at the comma and throws instead
// of passing as 12.
double Analisis::numero(int fila, int col) const {
    std::string t = os::Trim(g_.value(fila, col));
    if (t.empty()) return 0;
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        throw std::invalid_argument("La celda " + std::to_string(fila) + ", " + std::to_string(col) +
                                    " no tiene un número: " + t);
    return v;
}

// Shortest text that reads back as the same double, with a point as the decimal mark, so numero
// recovers exactly what was written. The buffer is larger than any such text.
std::string Analisis::texto(double v) {
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

void Analisis::escribirImportes(int fila, const Importes& i, std::int16_t grado) {
    escribir(fila, c_.Bonificacion, i.Bonificacion);
    escribir(fila, c_.Rebaja, i.Rebaja);
    escribir(fila, c_.Grado, grado);
}

void Analisis::bloquear(int fila, int col) {
    g_.setLock(ui::Block::cell(fila, col), true);
    g_.setBackColor(ui::Block::cell(fila, col), kColorCeldaBloqueada);
}

// Finds the grid row of each alias, in the order asked; one not found keeps a default entry, which
// existe() tells apart. When two rows carry the same alias the last one stands. Each filled row
// costs one read of its item, and an item without its record stops the scan with LeerRubro's
// error.
std::vector<FilaAlias> Escanear(data::Session& s, std::int16_t Cereal, Analisis& a,
                                const std::vector<std::string>& alias) {
    std::vector<FilaAlias> encontradas(alias.size());
    for (int fila = 1; fila <= a.filas(); ++fila) {
        std::int16_t rubro = a.rubro(fila);
        if (rubro == 0) continue;
        RubroObservacion r = LeerRubro(s, Cereal, rubro);
        for (std::size_t i = 0; i < alias.size(); ++i)
            if (r.Alias == alias[i]) encontradas[i] = {rubro, fila, r.Base, r.ToleranciaRecibo};
    }
    return encontradas;
}

}  // namespace calidad

using namespace calidad;

namespace {

std::string mayusculas(const std::string& t) {
    return os::asciiUpper(t);
}

// The share of the analysed grams, except for PERO of grain 16, which is half the value and needs
// no grams. For example, 1.25 in a 50 gram analysis gives 2.5.
double porcentaje(std::int16_t Cereal, const RubroObservacion& r, const std::string& alias, double Valor) {
    double p = 0;
    if (Cereal == 16 && alias == "PERO") {
        p = Valor / 2;
    } else {
        if (r.GramosAnalisis == 0)
            throw std::invalid_argument("El rubro " + std::to_string(r.Rubro) +
                                        " no tiene los gramos de análisis");
        p = Valor * 100 / r.GramosAnalisis;
    }
    // E, D and C round to 0, 1 and 2 decimals, with ties going to the even digit: under E, 2.5
    // becomes 2 and 3.5 becomes 4. Any other code leaves the percentage unrounded.
    if (r.Redondeo == "E") return db::roundHalfEven(p, 0);
    if (r.Redondeo == "D") return db::roundHalfEven(p, 1);
    if (r.Redondeo == "C") return db::roundHalfEven(p, 2);
    return p;
}

// With value 0 the grading goes on only for these grains and aliases.
bool sigueConCero(std::int16_t Cereal, const std::string& alias) {
    return ((Cereal == 14 || Cereal == 15) && EsAlias(alias, {"GRDA", "GRAR"})) ||
           ((Cereal == 11 || Cereal == 12) && EsAlias(alias, {"GRDA", "GQPE", "MBZA"})) ||
           (Cereal == 30 && alias == "CEDR");
}

// The first grid row holding `rubro`; 0 when none does.
int filaDeRubro(Analisis& a, std::int16_t rubro) {
    for (int fila = 1; fila <= a.filas(); ++fila)
        if (a.rubro(fila) != 0 && a.rubro(fila) == rubro) return fila;
    return 0;
}

}  // namespace

// Percentage lost in drying down to a reference a tenth below the initial moisture less the
// coefficient, plus handling. With 16, 14, 0 and 0.25: h0 = 13.9, (16 - 13.9) / 86.1 * 100 =
// 2.439, and the result is 2.69. The single-precision steps are part of the result: in double, a
// borderline case could round to another hundredth.
double MermaHumedad(double Porcentaje, double HumedadInicial, double Coeficiente, double Manipuleo) {
    float h0 = static_cast<float>(HumedadInicial) - 0.1f - static_cast<float>(Coeficiente);
    float cociente = (static_cast<float>(Porcentaje) - h0) / (100.0f - h0) * 100.0f;
    return db::roundHalfEven(static_cast<double>(cociente) + Manipuleo, 2);
}

namespace {

void graduarRubro(data::Session& s, std::int16_t Cereal, std::int16_t Rubro, double Valor, double& Porcentaje,
                  double& Bonificacion, double& Rebaja, std::int16_t& Grado, std::string& Observacion,
                  ui::Grid& Grilla, std::int16_t ColPorcentaje, std::int16_t ColBonificacion,
                  std::int16_t ColRebaja, std::int16_t ColRubro, std::int16_t& RubroComplementario,
                  std::int16_t Fila, std::int16_t ColValor, std::int16_t ColGrado,
                  std::int16_t ColObservacion) {
    // Grado is not reset here: it keeps the value it came in with until a path sets it, and
    // limpiarFila writes that value.
    Porcentaje = Bonificacion = Rebaja = 0;
    RubroComplementario = 0;
    Observacion.clear();
    Analisis a(Grilla,
               {ColPorcentaje, ColBonificacion, ColRebaja, ColRubro, ColValor, ColGrado, ColObservacion});
    // Captures by reference and so writes whatever the outputs hold at the moment of the call;
    // they must be set first.
    auto escribirFila = [&] {
        a.escribirTexto(Fila, ColObservacion, Observacion);
        a.escribir(Fila, ColPorcentaje, Porcentaje);
        a.escribir(Fila, ColBonificacion, Bonificacion);
        a.escribir(Fila, ColRebaja, Rebaja);
        a.escribir(Fila, ColGrado, Grado);
    };
    auto limpiarFila = [&] {
        a.escribirTexto(Fila, ColObservacion, "");
        a.escribir(Fila, ColPorcentaje, Porcentaje);
        a.escribir(Fila, ColBonificacion, 0);
        a.escribir(Fila, ColRebaja, 0);
        a.escribir(Fila, ColGrado, Grado);
    };

    const RubroObservacion rubro = LeerRubro(s, Cereal, Rubro);
    const std::string alias = mayusculas(rubro.Alias);
    const double P = porcentaje(Cereal, rubro, alias, Valor);
    Porcentaje = P;

    if (rubro.MermaHumedad) {
        // Over both base and tolerance the loss is the rebate and the grading ends. Over the base
        // but within the tolerance nothing is written and the item goes on like any other: with
        // base 14 and tolerance 14.5, 14.3 goes on and 15 ends here. Without a base, or at or
        // under it, the row is cleared and the item also goes on.
        if (rubro.Base != 0 && P > rubro.Base) {
            if (P > rubro.ToleranciaRecibo) {
                Rebaja = MermaHumedad(P, rubro.HumedadInicial, rubro.Coeficiente, rubro.Manipuleo);
                Observacion = rubro.Observaciones;
                escribirFila();
                return;
            }
        } else {
            limpiarFila();
        }
    }
    if (Valor == 0) {
        limpiarFila();
        if (!sigueConCero(Cereal, alias)) return;
    }
    if (P > rubro.ToleranciaRecibo || P > rubro.Base) Observacion = rubro.Observaciones;
    // Must come before the combined paths, which read the percentages back from the grid;
    // otherwise they would add up this row's former percentage.
    a.escribir(Fila, ColPorcentaje, P);

    if (CaminosCombinados(s, {Cereal, alias, P}, a, {Bonificacion, Rebaja, Grado})) return;

    // The general path.
    const FilaAlias grdo = Escanear(s, Cereal, a, {"GRDO"})[0];
    const std::vector<Rango> standard = LeerStandard(s, Cereal, Rubro);
    // Points into `standard`, which therefore has to stay alive and unchanged until the end of the
    // function.
    const Rango* rango = nullptr;
    for (const Rango& r : standard)
        if (r.contiene(P)) {
            rango = &r;
            // Where two ranges share a limit, the lower one wins, since the ranges come sorted.
            break;
        }
    // Without a range the amounts returned stay 0, and the row gets no amounts, grade or remark
    // from here on.
    if (!rango) return;

    Importes importes;
    if (!os::Trim(rango->Formula).empty()) {
        double R = 0;
        if (rubro.RubroComplementario != 0) {
            const RubroObservacion comp = LeerRubro(s, Cereal, rubro.RubroComplementario);
            // The complementary item's percentage comes from its grid row and is 0 when the grid
            // does not hold it. The caller is told of that item only when its percentage is not 0
            // or its alias is GRADO. Its record is read beforehand, so it must exist even when the
            // row does not.
            if (int f = filaDeRubro(a, rubro.RubroComplementario); f > 0) {
                R = a.numero(f, ColPorcentaje);
                if (R != 0 || mayusculas(comp.Alias) == "GRADO")
                    RubroComplementario = rubro.RubroComplementario;
            }
        }
        importes.resultado(*rango, EvaluarFormulaRango(*rango, {std::nullopt, R, P}));
        Grado = rango->Grado;
        // A grade also has amounts of its own, kept on the GRDO row, which are worked out again
        // whenever a formula range gives a grade other than 0.
        if (grdo.existe() && Grado != 0)
            CalcularBonificacionGrado(s, Cereal, grdo.Rubro, Grado, Grilla,
                                      static_cast<std::int16_t>(grdo.Fila), ColBonificacion, ColRebaja);
    } else {
        if (rubro.Base != 0) {
            // Without a formula the range holds a rate per point away from the base, in either
            // direction: base 2, percentage 3.5 and rebate 1.5 give 1.5 * 1.5 = 2.25. A bonus rate
            // takes precedence over a rebate rate.
            double distancia = P < rubro.Base ? rubro.Base - P : P - rubro.Base;
            if (rango->Bonificacion != 0)
                importes.Bonificacion = db::roundHalfEven(distancia * rango->Bonificacion, 2);
            else
                importes.Rebaja = db::roundHalfEven(distancia * rango->Rebaja, 2);
        } else {
            // With no base to measure from, the range's figures are the amounts themselves.
            importes = {rango->Bonificacion, rango->Rebaja};
        }
        Grado = rango->Grado;
    }
    Bonificacion = importes.Bonificacion;
    Rebaja = importes.Rebaja;
    Observacion = !rango->Observaciones.empty() ? rango->Observaciones : rubro.Observaciones;
    escribirFila();
}

}  // namespace

void CalcularRubroCalidad(data::Session& s, std::int16_t Cereal, std::int16_t Rubro, double Valor,
                          double& Porcentaje, double& Bonificacion, double& Rebaja, std::int16_t& Grado,
                          std::string& Observacion, ui::Grid& Grilla, std::int16_t ColPorcentaje,
                          std::int16_t ColBonificacion, std::int16_t ColRebaja, std::int16_t ColRubro,
                          std::int16_t& RubroComplementario, std::int16_t Fila, std::int16_t ColValor,
                          std::int16_t ColGrado, std::int16_t ColObservacion) {
    try {
        // Only a formula error ends in the box. A missing item record or a cell that is not a
        // number passes on to the caller. In both cases the outputs keep the values reached so
        // far.
        graduarRubro(s, Cereal, Rubro, Valor, Porcentaje, Bonificacion, Rebaja, Grado, Observacion, Grilla,
                     ColPorcentaje, ColBonificacion, ColRebaja, ColRubro, RubroComplementario, Fila, ColValor,
                     ColGrado, ColObservacion);
    } catch (const FormulaCalidadInvalida& e) {
        // A standard's formula is the company's data: the grading stops with its box, the cells already
        // written as they are, instead of an unforeseen error.
        s.host.msgBox(e.what(), ui::msg::Critical, "Advertencia");
    }
}

// Uses the grade as the value to look up in the grade item's standard, whose formulas are
// evaluated without variables. When no range with a formula contains the grade, zeros are written,
// which clears the amounts of an earlier grade.
void CalcularBonificacionGrado(data::Session& s, std::int16_t Cereal, std::int16_t RubroGrado,
                               std::int16_t Grado, ui::Grid& Grilla, std::int16_t Fila,
                               std::int16_t ColBonificacion, std::int16_t ColRebaja) {
    Importes importes;
    for (const Rango& r : LeerStandard(s, Cereal, RubroGrado))
        if (r.contiene(Grado) && !os::Trim(r.Formula).empty()) importes.resultado(r, EvaluarFormulaRango(r));
    // Only the two amount columns are given; the zeros fill columns this function does not use, so
    // helpers that touch the others, such as escribirImportes, must not be called on this object.
    Analisis a(Grilla, {0, ColBonificacion, ColRebaja, 0, 0, 0, 0});
    a.escribir(Fila, ColBonificacion, importes.Bonificacion);
    a.escribir(Fila, ColRebaja, importes.Rebaja);
}

bool ObtenerMermas(data::Session& s, double Valor1, std::int32_t Valor2, std::int16_t Valor3, double Valor4,
                   double Valor5, std::int32_t& Merma1, std::int32_t& Merma2, std::int32_t& Merma3,
                   std::int32_t& Merma4) {
    Merma1 = Merma2 = Merma3 = Merma4 = 0;
    if (!s.Graba_conexion)
        throw db::Error(db::ErrorKind::Connection, "No hay conexión de grabación para GETS_MERMAS");
    // The session's ElQuery is shared, so this call replaces whatever query it held.
    s.ElQuery =
        data::rdoQuery(*s.Graba_conexion, "{? = call GETS_MERMAS(?, ?, ?, ?, ?, ?, ?, ?, ?)}", *s.Catalogo);
    // Parameters count from 1 after the return value: 1 to 5 go in, and 6 to 9 start at 0 and are
    // read back as the four losses.
    s.ElQuery(1).Value = Valor1;
    s.ElQuery(2).Value = Valor2;
    s.ElQuery(3).Value = Valor3;
    s.ElQuery(4).Value = Valor4;
    s.ElQuery(5).Value = Valor5;
    for (int i = 6; i <= 9; ++i) s.ElQuery(i).Value = db::Value(static_cast<std::int16_t>(0));
    s.ElQuery.Execute();
    // A null return value means no answer: the losses stay at 0 and the result is false. The
    // values are taken before Close ends the query.
    bool respondio = !s.ElQuery.valorRetorno().isNull();
    if (respondio) {
        Merma1 = s.ElQuery(6).Value.toInt32();
        Merma2 = s.ElQuery(7).Value.toInt32();
        Merma3 = s.ElQuery(8).Value.toInt32();
        Merma4 = s.ElQuery(9).Value.toInt32();
    }
    s.ElQuery.Close();
    return respondio;
}

namespace {

// `funcion` and `nombre` become part of the SQL text, so they must be fixed words from the code,
// as in the two callers; the grain goes as a parameter.
std::int16_t extremoGrado(data::Session& s, std::int16_t Cereal, const char* funcion, const char* nombre) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       std::string("SELECT COALESCE(") + funcion + "(CGR_GRADO), 0) AS " + nombre +
                           " FROM CEREALESGRADOS WHERE CGR_CODIGO = ?",
                       {db::Value(Cereal)});
    // An aggregate without GROUP BY gives a row even when nothing matches, and COALESCE turns its
    // null into 0, so a grain without grades answers 0 as both minimum and maximum.
    return rs.eof() ? 0 : static_cast<std::int16_t>(rs[nombre].toInt32Or(0));
}

}  // namespace

std::int16_t ObtenerGradoMinimo(data::Session& s, const std::int16_t& Cereal) {
    return extremoGrado(s, Cereal, "MIN", "Minimo");
}

std::int16_t ObtenerGradoMaximo(data::Session& s, const std::int16_t& Cereal) {
    return extremoGrado(s, Cereal, "MAX", "Maximo");
}

}  // namespace grain
