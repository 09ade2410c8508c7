/*
 * Keeps the withholding rows of a treasury grid: adds them, finds them by type, code and concept,
 * and fills them from stored lines and certificates. Loading runs twice over the same record set:
 * the first pass adds a row for each line with a known regime code, the second finds the line's
 * row again, reads its certificate and fills its cells. The two passes are linked only by the code
 * and concept written in the cells, so both must derive them alike. The rest serves entry: the
 * dialog for a manual withholding, the keys, and the recompute when the applied base changes.
 */
#include "documents/GrillaRetenciones.h"

#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Lectura.h"

#include <charconv>
#include <string_view>

namespace documents {

namespace {

// Types and codes are both unique here, so either one identifies a kind. The lookups hand out
// pointers into this table, which stay valid for the whole run and must not be freed.
constexpr ClaseRetencion kClases[] = {{"RB", "B4396", treasury::kImpuestoRetencionIIBB},
                                      {"RJ", "G2784", treasury::kImpuestoRetencionGanancias},
                                      {"RH", "I18", treasury::kImpuestoRetencionIVA}};

// The imputation every withholding line of a treasury document belongs to.
constexpr std::int16_t kImputacion = 1;

// A concept as a cell or a stored line holds it: the number, or 0 when it is none.
int numeroConcepto(std::string_view t) {
    t = os::trimSpaces(t);
    int n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a", "+5", an empty text
    // and a value too large for an int all give 0.
    return !t.empty() && ec == std::errc() && p == t.data() + t.size() ? n : 0;
}

// A column of the line the set stands on; null past its end or for a column it lacks.
db::Value campo(const data::Recordset& rs, const char* nombre) {
    if (!data::TieneFila(&rs)) return {};
    const int i = rs->columnIndex(nombre);
    // An unknown column reads as null instead of failing, so a misspelt column name shows up as an
    // empty or zero value and not as an error.
    return i < 0 ? db::Value() : rs->field(i);
}
std::string texto(const data::Recordset& rs, const char* nombre) {
    return campo(rs, nombre).toText();
}
db::Currency monto(const data::Recordset& rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    return v.isNull() ? db::Currency{} : v.toCurrency();
}
std::string montoTexto(const data::Recordset& rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    return v.isNull() ? "0" : v.toText();
}

// The cells a stored line gives as it stands; amounts "0" when null.
struct ColumnaLinea {
    int columna;
    const char* campo;
    // True sends the value through `montoTexto`, which writes a null as "0"; false copies the
    // field's text.
    bool monto;
};
// IMD_BRUTOMONEDA and IMD_NETOMONEDA feed the computed pair, IMD_BRUTOLOCAL and IMD_NETOLOCAL the
// applied pair. The edited mark compares the two net fields, so they must keep these roles.
constexpr ColumnaLinea kColumnasLinea[] = {{colretencion::Tipo, "IMD_TIPOCONCTACTE", false},
                                           {colretencion::Codigo, "IMD_CONCEPTOCTACTE", false},
                                           {colretencion::BaseCalculada, "IMD_BRUTOMONEDA", true},
                                           {colretencion::RetCalculada, "IMD_NETOMONEDA", true},
                                           {colretencion::BaseAplicada, "IMD_BRUTOLOCAL", true},
                                           {colretencion::RetAplicada, "IMD_NETOLOCAL", true}};

void poner(const GrillaLineas& g, int fila, int columna, std::string valor) {
    forms::AsignarCelda(g.form, g.grid, g.tabla, fila, columna, false, "", valor);
}

// The concept under which a line's row and certificate are looked for: an IIBB or VAT line without
// concept counts as concept 1; a negative one matches any concept.
int conceptoBusqueda(const std::string& codigo, int concepto) {
    // The negative case comes first because -1 is the finder's wildcard. With concept 0, "I18" is
    // looked for under 1, but "G2784" stays at 0.
    if (concepto < 0) return -1;
    if (concepto == 0 && (codigo == "B4396" || codigo == "I18")) return 1;
    return concepto;
}

// Column 4 of a stored line: the concept, its name and the particular-rate mark.
std::string descripcion(data::Session& s, const ClaseRetencion& c, int concepto,
                        const data::Recordset& linea) {
    std::string d = DescripcionRetencion(s, c, concepto);
    if (texto(linea, "IMD_TIPODRR") == "P")
        d = treasury::AgregarTasaDetalle(d + " ", monto(linea, "IMD_PORCDRR"));
    return d;
}

}  // namespace

std::string DescripcionRetencion(data::Session& s, const ClaseRetencion& c, int concepto) {
    return std::to_string(concepto) + " - " + NombreConceptoRetencion(s, c, concepto);
}

std::string NombreConceptoRetencion(data::Session& s, const ClaseRetencion& c, int concepto) {
    // The library takes 16-bit concepts, so the number must fit that range. Income tax has its own
    // name lookup, which needs no tax number; the other two kinds share one that does.
    const auto item = static_cast<std::int16_t>(concepto);
    return c.impuesto == treasury::kImpuestoRetencionGanancias
               ? treasury::ObtenerDenominacionGanancias(s, item)
               : treasury::ObtenerDescripcionImpuesto(s, c.impuesto, item);
}

void AgregarFilaRetencion(const GrillaLineas& g, const ClaseRetencion& c, int concepto,
                          const std::string& descripcion) {
    const int fila = g.grid.maxRows() + 1;
    g.grid.setMaxRows(fila);
    // Relies on the column constants running without gaps from the certificate id to the
    // certificate number; a column added beyond the last one would get no starting value here.
    for (int col = colretencion::IdCertificado; col <= colretencion::NroCertificado; ++col) {
        switch (col) {
            case colretencion::Tipo:
                poner(g, fila, col, c.tipo);
                break;
            case colretencion::Codigo:
                poner(g, fila, col, c.codigo);
                break;
            case colretencion::Retencion:
                poner(g, fila, col, descripcion);
                break;
            case colretencion::Concepto:
                poner(g, fila, col, std::to_string(concepto));
                break;
            // The mark starts blank, not "0"; it gets "1" or "0" only when a stored line is loaded
            // into the row.
            case colretencion::Editada:
                break;
            default:
                poner(g, fila, col, "0");
                break;
        }
    }
}

const ClaseRetencion* ClasePorTipo(const std::string& tipo) {
    for (const ClaseRetencion& c : kClases)
        if (tipo == c.tipo) return &c;
    return nullptr;
}

const ClaseRetencion* ClasePorCodigo(const std::string& codigo) {
    for (const ClaseRetencion& c : kClases)
        if (codigo == c.codigo) return &c;
    return nullptr;
}

int ConceptoLineaRetencion(const data::Recordset& linea) {
    return numeroConcepto(texto(linea, "IMD_CONCEPTORETEN"));
}

int BuscarFilaRetencionOFalla(const GrillaLineas& g, const std::string& tipo, const std::string& codigo,
                              int concepto) {
    // With no criterion every row would pass the tests below, so this returns 0 instead of
    // reporting row 1 as a match.
    if (tipo.empty() && codigo.empty() && concepto == -1) return 0;
    int n = g.grid.maxRows();
    // Drops at most one row, the blank one kept for entry at the end: with 4 rows and the last one
    // empty, rows 1 to 3 are searched.
    if (n > 0 && forms::EsFilaVacia(g.form, g.grid, g.tabla, n)) --n;
    for (int i = 1; i <= n; ++i) {
        const auto celda = [&](int col) { return forms::ObtenerCelda(g.form, g.grid, i, col, false, ""); };
        if (!tipo.empty() && celda(colretencion::Tipo) != tipo) continue;
        if (!codigo.empty() && celda(colretencion::Codigo) != codigo) continue;
        // Type and code are compared as exact text, the concept as a number: a cell with "02"
        // matches 2, and a blank cell matches 0.
        if (concepto != -1 && numeroConcepto(celda(colretencion::Concepto)) != concepto) continue;
        return i;
    }
    return 0;
}

int BuscarFilaRetencion(const GrillaLineas& g, const std::string& tipo, const std::string& codigo,
                        int concepto) {
    try {
        // A failed read becomes 0, so the caller can't tell it from a row that does not exist; use
        // the raising variant where that difference matters.
        return BuscarFilaRetencionOFalla(g, tipo, codigo, concepto);
    } catch (const std::exception&) {
        return 0;
    }
}

void LlenarCeldaRetencion(const GrillaLineas& g, int fila, int columna, const data::Recordset& linea,
                          const data::Recordset& certificado) {
    forms::ConManejoError(g.form.host(), false, [&] {
        // Columns copied straight from the line are settled by the table and return at once; only
        // those that need a decision reach the switch.
        for (const ColumnaLinea& c : kColumnasLinea) {
            if (c.columna != columna) continue;
            poner(g, fila, columna, c.monto ? montoTexto(linea, c.campo) : texto(linea, c.campo));
            return true;
        }
        switch (columna) {
            case colretencion::IdCertificado: {
                const db::Value total = campo(certificado, "PRR_TOTALRETENCION");
                const db::Value numero = campo(certificado, "PRR_NROCERTIFICADO");
                // The nulls are ruled out before the conversions. A certificate row with a total
                // of 150 and number 0 counts as not issued, and the cell shows "0".
                const bool emitido = !total.isNull() && !numero.isNull() &&
                                     total.toCurrency() > db::Currency{} &&
                                     numero.toCurrency() > db::Currency{};
                poner(g, fila, columna, emitido ? montoTexto(certificado, "PRR_IDCERTIFICADO") : "0");
                break;
            }
            case colretencion::Editada:
                // Compared as amounts, not as text, with null as 0: computed 100 and applied 80
                // give "1", while 100 and 100.00 give "0".
                poner(g, fila, columna,
                      monto(linea, "IMD_NETOMONEDA") != monto(linea, "IMD_NETOLOCAL") ? "1" : "0");
                break;
            default:
                break;
        }
        return true;
    });
}

void LlenarCertificadoRetencion(const GrillaLineas& g, const data::Recordset& linea,
                                const CaratulaRetenciones& k) {
    forms::ConManejoError(g.form.host(), false, [&] {
        if (campo(linea, "IMD_CONCEPTOCTACTE").isNull()) return true;
        const std::string codigo = texto(linea, "IMD_CONCEPTOCTACTE");
        const int concepto = conceptoBusqueda(codigo, ConceptoLineaRetencion(linea));
        // The row is looked for before the database is read, so a line without a row costs no
        // certificate query.
        const int fila = BuscarFilaRetencion(g, "", codigo, concepto);
        if (fila == 0) return true;
        treasury::Lectura l{"IETIPOSENTRETEN",
                            {{"PRR_SUCURSAL", db::Value(k.sucursal)},
                             {"PRR_CARATULA", db::Value(k.caratula)},
                             {"PRR_NROIMPUTACION", db::Value(kImputacion)},
                             {"PRR_CODCOMRETENCION", db::Value(codigo)}}};
        // Added only for a definite concept; a negative one leaves the key out, so certificates of
        // any concept under that code qualify.
        if (concepto >= 0)
            l.claves.push_back({"PRR_CONCEPTO", db::Value(static_cast<std::int16_t>(concepto))});
        // Fixes which certificate comes first when several share the key, since the cells take
        // their values from the record the set stands on.
        l.orden = "PRR_IDCERTIFICADO";
        data::Recordset certificado;
        treasury::abrirPorClave(g.s, l, certificado);
        // Columns the cell filler does not know, such as the description, the concept and the
        // rates, keep what `AgregarFilaRetencion` wrote.
        for (int col = 1; col <= g.grid.maxCols(); ++col)
            LlenarCeldaRetencion(g, fila, col, linea, certificado);
        return true;
    });
}

void LlenarGrillaRetenciones(const GrillaLineas& g, const std::function<data::Recordset*()>& abrir,
                             const CaratulaRetenciones& k, bool posicionar, bool filaNueva) {
    CargarGrillaDetalle(
        g,
        [&] {
            data::Recordset* detalle = abrir();
            const std::int32_t cantidad = ContarDetalle(g.s, detalle);
            // Must stay ahead of the dereference below, which needs an open set.
            if (cantidad == 0) return cantidad;
            db::RecordSet& lineas = **detalle;
            // Lines whose code is none of the three kinds get no row, yet they still count in
            // `cantidad`.
            for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext())
                if (const ClaseRetencion* c = ClasePorCodigo(texto(*detalle, "IMD_CONCEPTOCTACTE")))
                    AgregarFilaRetencion(g, *c, ConceptoLineaRetencion(*detalle),
                                         descripcion(g.s, *c, ConceptoLineaRetencion(*detalle), *detalle));
            for (lineas.moveFirst(); !lineas.eof(); lineas.moveNext())
                LlenarCertificadoRetencion(g, *detalle, k);
            // Leaves the caller's set on its first line, not at the end where the second pass left
            // it.
            lineas.moveFirst();
            return cantidad;
        },
        posicionar, filaNueva);
}

// The set belongs to the caller and stays open after the load, so the lines can be read again
// without another query.
void LlenarRetencionesCaratula(const GrillaLineas& g, data::Recordset& detalle, const CaratulaRetenciones& k,
                               int modo, bool posicionar, bool filaNueva) {
    LlenarGrillaRetenciones(
        g,
        [&] {
            treasury::AbrirDetalleImputaciones(
                treasury::conexionLectura(g.s), modo,
                treasury::ClaveDetalleImputaciones(k.sucursal, k.caratula, kImputacion,
                                                   treasury::grupos::Retenciones),
                detalle);
            return &detalle;
        },
        k, posicionar, filaNueva);
}

std::optional<RetencionElegida> PedirRetencionManual(ui::Form& f, data::Session& s) {
    if (!permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, f.name(), "ScmdAgregarRetencion", 0))
        return std::nullopt;
    forms::Apertura a{s, "IEMFRMAgregarRetencionPago"};
    a.llamador = &f;
    a.propiedades = {{"Action", db::Value::byte(1)},
                     {"primeractivacion", db::Value(true)},
                     {"GI_ClaseRetencion", db::Value(std::int16_t{0})},
                     {"GS_Cla_TCC_TIPO", db::Value("")},
                     {"GS_Cla_TCC_CODIGO", db::Value("")}};
    if (!forms::AbrirFormularioOAvisar(a)) return std::nullopt;
    // A property the dialog did not return reads as null, which gives class 0 and concept -1
    // below.
    const auto leer = [&](const char* nombre) {
        const auto it = a.resultado.find(nombre);
        return it == a.resultado.end() ? db::Value() : it->second;
    };
    RetencionElegida r;
    r.clase = leer("GI_ClaseRetencion").toInt32Or(0);
    // Trimmed because type and code are later compared as exact text; "RJ " would not be
    // recognised as income tax.
    r.tipo = os::Trim(leer("GS_Cla_TCC_TIPO").toText());
    r.codigo = os::Trim(leer("GS_Cla_TCC_CODIGO").toText());
    const db::Value c = leer("GI_ConceptoRetencion");
    r.concepto = c.isNull() ? -1 : c.toInt32Or(-1);
    return r;
}

bool PermitidaEnVarios(const RetencionElegida& r) {
    // Only type "RJ" is restricted. An "RB" or "RH" choice passes whatever its concept, even -1.
    return r.tipo != "RJ" || treasury::esConceptoDN1575(static_cast<std::int16_t>(r.concepto));
}

bool ValidarCeldaRetencion(ui::Form& f) {
    return forms::ConManejoError(f.host(), false, [] { return true; });
}

void ProcesarTeclaRetencion(GrillaDocumento& g, int fila, int columna, int& tecla, bool ingreso) {
    // Insert ends here with `tecla` unchanged. The other keys take the grid's shared procedure,
    // where the hooks and the table's settings apply.
    if (tecla == ui::keys::Insert) return;
    g.ProcesarTecla(fila, columna, tecla, ingreso);
}

bool RecalcularSiCambio(const GrillaLineas& g, int fila, int columna,
                        const std::function<void()>& recalcular) {
    if (columna != colretencion::BaseAplicada) return false;
    forms::DefinicionTabla& t = g.tabla;
    // The comparison is by text, so the same amount written differently counts as a change.
    if (forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "") == t.Columna(columna).ValorGuardado)
        return false;
    recalcular();
    // Read again after the recompute, which may have rewritten the cell. If the entry value was
    // 1000 and the user typed 800, the recompute runs once and 800 is stored, so leaving the cell
    // again returns false. If `recalcular` throws, the old value stays and the next exit tries
    // again.
    t.Columna(columna).ValorGuardado = forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "");
    return true;
}

}  // namespace documents
