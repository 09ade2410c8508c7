/*
 * Reads tax items, income-tax concepts, voucher regimes and monotributo categories, and turns a
 * missing row or a caught failure into a default. Each failure caught here also goes to
 * AvisarFalloLectura, so a computation holding a VigilanciaLecturas can tell such a default from a
 * stored value. leerImpuesto lets exceptions through, and datoImpuesto catches them for the
 * single-value readers. The last two functions carry a rate inside a line's description and touch
 * no database.
 */
#include "treasury/library/Impuestos.h"

#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/TablasReferencia.h"

#include <exception>

namespace treasury {

using ctacte::importe;

bool esConceptoDN1575(std::int16_t concepto) {
    return concepto == 101 || concepto == 201 || concepto == 301;
}

std::optional<business::DatosImpuesto> leerImpuesto(data::Session& s, std::int16_t impuesto,
                                                    std::int16_t item) {
    return business::LeerImpuesto(conexionLectura(s), impuesto, item);
}

namespace {

// A value of the tax item, or `defecto` without the row or when the read fails.
template <class T, class F>
T datoImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item, T defecto, F&& dato) {
    try {
        auto d = leerImpuesto(s, impuesto, item);
        // `defecto` also fixes T, so the value picked from the row is converted to the type of the
        // default the caller passed.
        return d ? dato(*d) : defecto;
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        return defecto;
    }
}

}  // namespace

db::Currency ObtenerPorcentajeImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item) {
    return datoImpuesto(s, impuesto, item, db::Currency{}, [](const auto& d) { return d.porcentaje; });
}

db::Currency ObtenerAlicuotaImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item) {
    return ObtenerPorcentajeImpuesto(s, impuesto, item);
}

db::Currency ObtenerMontoImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item) {
    return datoImpuesto(s, impuesto, item, db::Currency{}, [](const auto& d) { return d.monto; });
}

std::string ObtenerDescripcionImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t item) {
    return datoImpuesto(s, impuesto, item, std::string(), [](const auto& d) { return d.descripcion; });
}

std::optional<ConceptoGanancias> leerConceptoGanancias(data::Session& s, std::int16_t concepto) {
    data::Recordset rs;
    AbrirConceptoGanancias(s, concepto, rs);
    if (!rs || rs->eof()) return std::nullopt;
    try {
        ConceptoGanancias c;
        const db::Value& nombre = (*rs)["GNO_DENOMINACION"];
        // Left unset for a null column, which keeps it apart from an empty stored text:
        // ObtenerDenominacionGanancias answers "" for the first, but still puts the prefix of the
        // concept before the second.
        if (!nombre.isNull()) c.denominacion = nombre.toText();
        c.minimoNoImponible = importe((*rs)["GNO_MINNOIMPONIB"]);
        c.tasaInscripto = importe((*rs)["GNO_TASAINSCRIPTO"]);
        c.tasaNoInscripto = importe((*rs)["GNO_TASANOINSCRIPTO"]);
        c.importeSinRetencion = importe((*rs)["GNO_IMPSINRET"]);
        return c;
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        return std::nullopt;
    }
}

db::Currency ObtenerMinimoNoImponibleGanancias(data::Session& s, std::int16_t concepto) {
    auto c = leerConceptoGanancias(s, concepto);
    return c ? c->minimoNoImponible : db::Currency{};
}

std::string ObtenerDenominacionGanancias(data::Session& s, std::int16_t concepto) {
    auto c = leerConceptoGanancias(s, concepto);
    // The name is dereferenced in every return below, so a concept without one has to leave here.
    if (!c || !c->denominacion) return {};
    if (concepto == 101) return "GANANCIAS DN 1575 " + *c->denominacion;
    if ((concepto >= 102 && concepto <= 105) || concepto == 201 || concepto == 301) return *c->denominacion;
    return "GANANCIAS DN 830 " + *c->denominacion;
}

namespace {

// 255 tells the caller that the voucher code has a row whose column is null; -1 stands for no
// regime at all.
constexpr std::int16_t kRegimenNulo = 255;
constexpr std::int16_t kSinRegimen = -1;

// Ties a tax number to its voucher-code column and to the way a stored zero is read there. A tax
// number without an entry is answered before any query, and the column name is always one of these
// literals.
struct ColumnaRegimen {
    std::int16_t impuesto;
    const char* columna;
    bool sinRegimenHastaCero;  // a stored value of 0 or less reads as no regime
};
constexpr ColumnaRegimen kColumnasRegimen[] = {
    {kImpuestoPercepcionIIBB, "TCC_IMP_PCIBB3895", false},
    {kImpuestoRetencionIVA12998, "TCC_IMP_RTIVA12998", false},
    {kImpuestoRetencionIIBB, "TCC_IMP_RTIBB4396", true},
    {kImpuestoRetencionIIBBAgro, "TCC_IMP_RTIBBAGRO", false},
    {kImpuestoRetencionGanancias, "TCC_IMP_RTGAN2784", false},
    {kImpuestoPercepcionIVA, "TCC_IMP_PCIVA3337", false},
    {kImpuestoRetencionIVA, "TCC_IMP_RTIVA3125", true},
};

}  // namespace

std::int16_t ObtenerRegimenImpuestoCodComprobante(data::Session& s, const std::string& tipo,
                                                  const std::string& codigo, std::int16_t impuesto) {
    const ColumnaRegimen* columna = nullptr;
    for (const auto& c : kColumnasRegimen)
        if (c.impuesto == impuesto) columna = &c;
    if (!columna) return kSinRegimen;
    data::Recordset rs;
    AbrirCodComprobante(s, tipo, codigo, rs);
    if (!rs || rs->eof()) return kSinRegimen;
    try {
        const db::Value& v = (*rs)[columna->columna];
        if (v.isNull()) return kRegimenNulo;
        std::int16_t regimen = v.toInt16();
        // Null has already left as 255. A stored 0 becomes -1 for taxes 4 and 8, but stays 0 for
        // tax 2.
        return columna->sinRegimenHastaCero && regimen <= 0 ? kSinRegimen : regimen;
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        return kSinRegimen;
    }
}

std::int16_t ObtenerCategoriaMonotributo(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                         std::uint8_t& grupoActividades, db::Currency& ingresosAnuales) {
    // Cleared before the first return, so every path that finds no category leaves both outputs at
    // 0 and not at the caller's earlier values.
    grupoActividades = 0;
    ingresosAnuales = {};
    if (uen == 0 || cuenta == 0) return 0;
    try {
        // The inner join also drops an account whose category has no row in
        // CATEGORIASMONOTRIBUTISTAS, which then reads as having none. COALESCE with the > 0 test
        // does the same for null and 0.
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT MTR_CODIGO, MTR_GRUPOACTIVIDADES, MTR_INGRESOSANUALES FROM MAESTROCUENTAS "
            "INNER JOIN CATEGORIASMONOTRIBUTISTAS ON MTR_CODIGO = COALESCE(MAE_CATEGORIAMONOTRIBUTO, 0) "
            "WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ? AND COALESCE(MAE_CATEGORIAMONOTRIBUTO, 0) > 0",
            {db::Value(uen), db::Value(cuenta)});
        if (rs.eof()) return 0;
        std::int16_t categoria = rs["MTR_CODIGO"].toInt16();
        std::uint8_t grupo = rs["MTR_GRUPOACTIVIDADES"].isNull() ? 0 : rs["MTR_GRUPOACTIVIDADES"].toByte();
        db::Currency ingresos = importe(rs["MTR_INGRESOSANUALES"]);
        // The outputs are filled only after all three columns have converted, so category, group
        // and income belong together.
        grupoActividades = grupo;
        ingresosAnuales = ingresos;
        return categoria;
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        grupoActividades = 0;
        ingresosAnuales = {};
        return 0;
    }
}

namespace {

// Writer and reader both search for this exact text. Changing it would make descriptions that
// already carry a suffix read as rate 0, and a new suffix would be added after the old one.
constexpr std::string_view kPrefijoTasa = "(TP:";

// A rate as the original's regional settings may have written it: digits with one decimal
// separator, a point or a comma.
std::optional<db::Currency> leerTasa(std::string_view texto) {
    std::string t(os::trimSpaces(texto));
    std::size_t separadores = 0;
    for (char& c : t)
        if (c == ',' || c == '.') {
            c = '.';
            ++separadores;
        }
    // More than one separator is refused, as nothing tells which one marks the decimals:
    // "1.234,50" gives nothing, while "2,50" is parsed as "2.50".
    if (t.empty() || separadores > 1) return std::nullopt;
    return db::Currency::parse(t);
}

}  // namespace

std::string AgregarTasaDetalle(const std::string& detalle, db::Currency tasa) {
    // Without a suffix find answers npos and substr keeps the whole text. With one, the old rate
    // is replaced: "IIBB (TP:2.50)" and a rate of 3 give "IIBB (TP:3.00)".
    std::string texto = detalle.substr(0, detalle.find(kPrefijoTasa));
    return texto + std::string(kPrefijoTasa) + os::formatearNumero(tasa.toString(), 2, false) + ")";
}

db::Currency ObtenerTasaDetalle(const std::string& detalle) {
    std::size_t inicio = detalle.find(kPrefijoTasa);
    if (inicio == std::string::npos) return {};
    inicio += kPrefijoTasa.size();
    // When the ")" is missing, npos serves as the length and the rest of the text is taken, so a
    // description cut to "IIBB (TP:2.5" still yields 2.5.
    std::size_t fin = detalle.find(')', inicio);
    auto tasa =
        leerTasa(std::string_view(detalle).substr(inicio, fin == std::string::npos ? fin : fin - inicio));
    // Text that is not a number becomes 0 without a notice to AvisarFalloLectura, so a watch does
    // not see it.
    return tasa.value_or(db::Currency{});
}

}  // namespace treasury
