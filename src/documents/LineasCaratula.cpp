#include "documents/LineasCaratula.h"

#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "data/Bloqueos.h"
#include "data/LecturasDeCarga.h"
#include "data/LugaresColumnas.h"
#include "documents/CeldasCtaCte.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/library/TablasReferencia.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace documents {

namespace {

// The characters from position `desde` (from 1), at most `cuantos`; "" past the end.
std::string medio(const std::string& t, std::size_t desde, std::size_t cuantos = std::string::npos) {
    return desde - 1 < t.size() ? t.substr(desde - 1, cuantos) : std::string();
}

// Stored digits as a whole number (leading zeros dropped); anything else is a type mismatch.
long long entero(std::string_view t) {
    t = os::trimSpaces(t);
    long long n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size())
        throw std::invalid_argument("No coinciden los tipos");
    return n;
}
std::string textoEntero(std::string_view t) {
    return std::to_string(entero(t));
}

bool digitos(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// A cell's number as the lookups take it: 0 when empty or not numeric.
long long numeroCelda(const std::string& t) {
    try {
        return entero(t);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// A stored date as its cell shows it, "yyyymmdd"; "" when null.
std::string fechaCelda(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}
// The same, also "" for the zero date (30/12/1899), which means none.
std::string fechaNoCero(const db::Value& v) {
    return v.isNull() || v.toDate().toSerial() == 0 ? std::string() : v.toDate().yyyymmdd();
}

// One cell written, with its error trapped.
class Celdas {
  public:
    Celdas(const GrillaLineas& g, int fila, const data::Recordset* linea)
        : g_(g), fila_(fila), linea_(linea) {}
    // A column of the line (read in place, not copied: every cell of a load reads one); null without a
    // line, at its end or for a column it lacks.
    const db::Value& campo(const char* nombre) const {
        static const db::Value nulo;
        if (!linea_ || !*linea_) return nulo;
        const db::RecordSet& rs = **linea_;
        if (rs.eof() || rs.bof()) return nulo;
        const int i = rs.columnIndex(nombre);
        // A position columnIndex found is one of the row's: read without checking it again.
        return i < 0 ? nulo : rs.currentRow()[static_cast<std::size_t>(i)];
    }
    std::string texto(const char* nombre) const { return campo(nombre).toText(); }
    // An amount column; "0" when null.
    std::string oCero(const char* nombre) const {
        const db::Value& v = campo(nombre);
        return v.isNull() ? "0" : v.toText();
    }
    std::string fecha(const char* nombre) const { return fechaCelda(campo(nombre)); }
    // Inlined in every caller, however the unit grows: out of line, each of the tens of thousands of
    // writes of a load costs more.
    [[gnu::always_inline]] void poner(int columna, std::string valor, bool blanquearCero = false,
                                      const std::string& formato = "") const {
        if (valor.empty()) {
            ponerVacio(columna, blanquearCero, formato);
            return;
        }
        forms::AsignarCelda(g_.form, g_.grid, g_.tabla, fila_, columna, blanquearCero, formato,
                            std::move(valor));
    }
    // The cell's plain read, copied from where it stands when it holds its own value.
    std::string celda(int columna) const {
        std::string t;
        forms::ObtenerCeldaEn(g_.form, g_.grid, fila_, columna, t);
        return t;
    }
    // The debt in the line's currency, with that currency's decimals.
    void ponerDeuda(int columna, std::string valor) const {
        FormatoDeuda(g_.grid, fila_, EsMonedaPesos(g_.s, texto("IMD_MONEDA")), columna);
        poner(columna, std::move(valor));
    }
    bool hayLinea() const { return linea_ != nullptr; }
    data::Session& s() const { return g_.s; }
    int fila() const { return fila_; }

  private:
    // A stored line leaves many columns empty: an empty value on a cell that shows none changes
    // nothing but the table's mark, and looking costs less than the write. Kept apart, so that the
    // write of a value stays as small as it was.
    [[gnu::noinline]] void ponerVacio(int columna, bool blanquearCero, const std::string& formato) const {
        if (sinValor(columna)) {
            g_.tabla.Modificada = true;
            return;
        }
        forms::AsignarCelda(g_.form, g_.grid, g_.tabla, fila_, columna, blanquearCero, formato,
                            std::string());
    }
    // The cell, in the grid and not under edit, is of a kind an empty write leaves as it is (a number,
    // text or pattern cell; a check box would get "0") and shows no value.
    bool sinValor(int columna) const {
        const ui::Grid& g = g_.grid;
        if (g.editMode() || fila_ < 1 || columna < 1 || fila_ > g.maxRows() || columna > g.maxCols())
            return false;
        const ui::Grid::Located celda = g.locate(fila_, columna);
        switch (celda.type()) {
            case ui::CellType::Number:
            case ui::CellType::Currency:
            case ui::CellType::Percent:
            case ui::CellType::Edit:
            case ui::CellType::Static:
            case ui::CellType::Pic:
                return g.value(celda).empty();
            default:
                return false;
        }
    }

    const GrillaLineas& g_;
    int fila_;
    const data::Recordset* linea_;
};

template <class F>
void conError(const GrillaLineas& g, F&& f) {
    forms::ConManejoError(g.form.host(), false, [&] {
        f();
        return true;
    });
}

// A stored amount or rate; `siNoPositivo` when it is 0 or less, or null.
std::string montoPositivo(const db::Value& v, const std::string& siNoPositivo) {
    if (v.isNull()) return siNoPositivo;
    return v.toCurrency() > db::Currency{} ? v.toText() : siNoPositivo;
}

// The columns of a stored current-account line its cells read, by their place in kNombresCtaCte.
enum CampoCtaCte : std::size_t {
    kTipoEntidad,
    kCodigoEntidad,
    kCodigoCtaCte,
    kTipoConCtaCte,
    kConceptoCtaCte,
    kClaveMovimiento,
    kAgrupacion,
    kFechaMovimiento,
    kReferencia,
    kDivisMovimiento,
    kAfectacion,
    kMoneda,
    kDeudaMoneda,
    kMontoDrrMoneda,
    kMontoDrr,
    kDeudaLocal,
    kCambio,
    kBrutoLocal,
    kCamposCtaCte
};
constexpr std::array<std::string_view, kCamposCtaCte> kNombresCtaCte{
    "IMD_TIPOENTIDAD",    "IMD_CODIGOENTIDAD",   "IMD_CODIGOCTACTE", "IMD_TIPOCONCTACTE",
    "IMD_CONCEPTOCTACTE", "IMD_CLAVEMOVIMIENTO", "IMD_AGRUPACION",   "IMD_FECHAMOVIMIENTO",
    "IMD_REFERENCIA",     "IMD_DIVISMOVIMIENTO", "IMD_AFECTACION",   "IMD_MONEDA",
    "IMD_DEUDAMONEDA",    "IMD_MONTODRRMONEDA",  "IMD_MONTODRR",     "IMD_DEUDALOCAL",
    "IMD_CAMBIO",         "IMD_BRUTOLOCAL"};

// The view and currency of one current-account code; nulls when the code has no row.
struct DatosCodigoCtaCte {
    db::Value vision, moneda;
};

// One row of a stored line as a grid's cells read it: each of the columns `kNombres` by its kept place in
// the set (not by name in every cell).
template <std::size_t N, const std::array<std::string_view, N>& kNombres>
class LineaGuardada {
  public:
    explicit LineaGuardada(const data::Recordset* linea) {
        if (!linea || !*linea) return;
        const db::RecordSet& rs = **linea;
        if (rs.eof() || rs.bof()) return;
        rs_ = &rs;
        fila_ = &rs.currentRow();
    }
    // Null without a line, at its end, or for a column the set lacks.
    const db::Value& campo(std::size_t k) const {
        static const db::Value nulo;
        if (!rs_) return nulo;
        thread_local data::LugaresColumnas<N> lugares(kNombres);
        const int i = lugares.lugar(*rs_, k);
        return i < 0 ? nulo : (*fila_)[static_cast<std::size_t>(i)];
    }
    std::string texto(std::size_t k) const { return campo(k).toText(); }
    // An amount column; "0" when null.
    std::string oCero(std::size_t k) const {
        const db::Value& v = campo(k);
        return v.isNull() ? "0" : v.toText();
    }

  private:
    const db::RecordSet* rs_ = nullptr;
    const db::RecordSet::Row* fila_ = nullptr;
};

// A cell that shows one column of the stored line as it is: the grid's column and the line's field.
template <class Campo>
struct DirectaGuardada {
    int columna;
    Campo campo;
};
template <class Linea, class Campo, std::size_t N>
void ponerDirectaGuardada(const Celdas& c, const Linea& l, int columna,
                          const DirectaGuardada<Campo> (&tabla)[N]) {
    for (const DirectaGuardada<Campo>& d : tabla)
        if (d.columna == columna) {
            c.poner(columna, l.texto(d.campo));
            return;
        }
}

// A stored current-account line, and what several cells of the row share worked out once: the movement
// key and the entity key as texts, and the code data of cells 1 and 4.
class LineaCtaCte : public LineaGuardada<kCamposCtaCte, kNombresCtaCte> {
  public:
    using LineaGuardada::LineaGuardada;
    const std::string& clave() const { return compartido(clave_, kClaveMovimiento); }
    const std::string& entidad() const { return compartido(entidad_, kCodigoEntidad); }
    // The code data the row's cells 1 and 4 name, once the first cell that needs them has read it.
    mutable std::optional<DatosCodigoCtaCte> codigo;

  private:
    const std::string& compartido(std::optional<std::string>& t, CampoCtaCte k) const {
        if (!t) t = texto(k);
        return *t;
    }
    mutable std::optional<std::string> clave_, entidad_;
};

// The characters of `t` from position `desde` (from 1), at most `cuantos`; "" past the end.
std::string_view tramo(std::string_view t, std::size_t desde, std::size_t cuantos) {
    return desde - 1 < t.size() ? t.substr(desde - 1, cuantos) : std::string_view();
}

// `d` followed by the whole number of stored digits (textoEntero's text).
void agregarEntero(std::string& d, std::string_view t) {
    char b[24];
    const auto [p, ec] = std::to_chars(b, b + sizeof b, entero(t));
    d.append(b, p);
}

// The voucher of a current-account line as its grid describes it.
std::string descripcionComprobante(const LineaCtaCte& l) {
    const std::string tipo = l.texto(kTipoConCtaCte);
    if (tipo.empty()) return "";
    const std::string referencia = l.texto(kReferencia);
    const std::string filtrada = treasury::FiltrarReferenciaComprobante(tipo, referencia);
    if (filtrada.empty() && !referencia.empty()) return referencia;
    std::string d = tipo;
    const db::Value& concepto = l.campo(kConceptoCtaCte);
    if (!concepto.isNull()) d.append("-").append(concepto.toText());
    const std::string& clave = l.clave();
    if (clave.size() == 15) {
        d.append("--");
        agregarEntero(d, tramo(clave, 1, 5));
        d.append("-");
        agregarEntero(d, tramo(clave, 6, 10));
    } else if (clave.size() == 16) {
        d.append("-").append(tramo(clave, 1, 1)).append("-");
        agregarEntero(d, tramo(clave, 2, 5));
        d.append("-");
        agregarEntero(d, tramo(clave, 7, 10));
    } else if (!clave.empty()) {
        d.append("-").append(clave);
    }
    return d.append("-").append(filtrada);
}

using ClaveCodigoCtaCte = std::pair<std::int16_t, std::int32_t>;

// While a loader fills a grid, what its rows look up is kept: the current-account codes, the names of
// the value classes and of the ledger accounts, and the local currency's code. The thousands of lines
// of one document name a handful of codes, and neither they nor the parameters change in the middle of
// a load. A cell filled outside a load (while editing) reads them again.
struct DatosDeCarga {
    std::map<ClaveCodigoCtaCte, DatosCodigoCtaCte> codigos;
    std::map<std::uint8_t, std::string> clasesValor;
    std::map<std::string, std::string, std::less<>> cuentasPlan;
    std::optional<std::int32_t> monedaPesos;
};
thread_local DatosDeCarga* tDatosDeCarga = nullptr;

class CodigosDeCarga {
  public:
    CodigosDeCarga() : anterior_(tDatosDeCarga) { tDatosDeCarga = &datos_; }
    ~CodigosDeCarga() { tDatosDeCarga = anterior_; }
    CodigosDeCarga(const CodigosDeCarga&) = delete;
    CodigosDeCarga& operator=(const CodigosDeCarga&) = delete;

  private:
    DatosDeCarga* anterior_;
    DatosDeCarga datos_;
};

// The name of a value class (treasury::NombreClaseValor's answer); in a load the name read is kept,
// also the empty one of a class without a row; a read that failed is not kept, and is tried again.
std::string nombreClaseValor(data::Session& s, std::uint8_t clase) {
    if (!tDatosDeCarga) return treasury::NombreClaseValor(s, clase);
    auto it = tDatosDeCarga->clasesValor.find(clase);
    if (it != tDatosDeCarga->clasesValor.end()) return it->second;
    // Opened, not read alone, to tell a class without a row from a failed read (no set).
    data::Recordset fila;
    treasury::AbrirClaseValor(s, clase, fila);
    if (!fila) return {};
    std::string nombre = fila->eof() ? std::string() : (*fila)["CVA_DENOMINACION"].toText();
    tDatosDeCarga->clasesValor.emplace(clase, nombre);
    return nombre;
}

// The name of a ledger account by its internal code, as a row's "Referencia" shows it (the account
// read by business::LeerCuentaPlan); in a load the name read is kept. A read that fails raises, and
// is not kept.
std::string nombreCuentaPlan(data::Session& s, const std::string& interna) {
    const auto leer = [&] {
        data::Recordset cuenta;
        cuenta.emplace(business::LeerCuentaPlan(s, interna));
        return business::ReferenciaRenglon(false, data::Recordset(), cuenta);
    };
    if (!tDatosDeCarga) return leer();
    std::map<std::string, std::string, std::less<>>& nombres = tDatosDeCarga->cuentasPlan;
    auto it = nombres.find(interna);
    if (it == nombres.end()) it = nombres.emplace(interna, leer()).first;
    return it->second;
}

DatosCodigoCtaCte leerDatosCodigo(data::Session& s, const ClaveCodigoCtaCte& clave) {
    db::RecordSet rs = treasury::LeerCtaCteCodigo(s, clave.first, clave.second);
    if (rs.eof()) return {};
    return {rs["CCC_VISIONCTACTE"], rs["CCC_MONEDA"]};
}

DatosCodigoCtaCte datosCodigo(data::Session& s, const ClaveCodigoCtaCte& clave) {
    if (!tDatosDeCarga) return leerDatosCodigo(s, clave);
    std::map<ClaveCodigoCtaCte, DatosCodigoCtaCte>& codigos = tDatosDeCarga->codigos;
    auto it = codigos.find(clave);
    if (it == codigos.end()) it = codigos.emplace(clave, leerDatosCodigo(s, clave)).first;
    return it->second;
}

// The data of the current-account code for the entity type and code held in two cells of the row.
DatosCodigoCtaCte codigoDeCeldas(const Celdas& c, int celdaEntidad, int celdaCodigo) {
    const long long entidad = numeroCelda(c.celda(celdaEntidad)), codigo = numeroCelda(c.celda(celdaCodigo));
    return datosCodigo(c.s(), {static_cast<std::int16_t>(entidad), static_cast<std::int32_t>(codigo)});
}

std::string datoCodigo(const DatosCodigoCtaCte& d, bool moneda, const std::string& porDefecto) {
    const db::Value& v = moneda ? d.moneda : d.vision;
    return v.isNull() ? porDefecto : v.toText();
}

// The current-account code's view or currency, for the entity type and code held in two cells of the
// row.
std::string datoCodigoCtaCte(const Celdas& c, int celdaEntidad, int celdaCodigo, bool moneda,
                             const std::string& porDefecto) {
    return datoCodigo(codigoDeCeldas(c, celdaEntidad, celdaCodigo), moneda, porDefecto);
}

// The first two characters of a key cell and the rest, each trimmed.
std::pair<std::string, std::string> partesClave(const std::string& t) {
    return {std::string(os::trimSpaces(medio(t, 1, 2))), std::string(os::trimSpaces(medio(t, 3)))};
}

std::string deBusqueda(const data::Recordset& rs, const char* columna) {
    return data::CampoSiHay(&rs, columna).toText();
}

// The cells that show one column as stored: of the line (`deLinea`), or of a row lookup.
struct ColumnaDirecta {
    int columna;
    const char* campo;
};
template <std::size_t N>
void ponerDirecta(const Celdas& c, int columna, const ColumnaDirecta (&tabla)[N],
                  const data::Recordset* busqueda = nullptr) {
    for (const ColumnaDirecta& d : tabla)
        if (d.columna == columna) {
            c.poner(columna, busqueda ? deBusqueda(*busqueda, d.campo) : c.texto(d.campo));
            return;
        }
}

}  // namespace

std::int32_t MonedaPesos(const data::Session& s) {
    if (!tDatosDeCarga) return treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
    std::optional<std::int32_t>& pesos = tDatosDeCarga->monedaPesos;
    if (!pesos) pesos = treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt32Or(0);
    return *pesos;
}

void CargarGrillaDetalle(const GrillaLineas& g, const std::function<std::int32_t()>& cargar, bool posicionar,
                         bool filaNueva) {
    g.form.setMousePointer(ui::MousePointer::Hourglass);
    g.grid.setReDraw(false);
    const CodigosDeCarga codigos;
    const data::LecturasDeCarga lecturas;
    conError(g, [&] {
        const std::int32_t cantidad = cargar();
        g.tabla.PrimeraFila = 1;
        g.tabla.Desplazamiento = 0;
        g.tabla.CantidadFilas = cantidad;
        if (filaNueva) g.grid.setMaxRows(g.grid.maxRows() + 1);
        if (posicionar && g.grid.maxRows() > 0) {
            g.grid.setActiveCell(1, 1);
            forms::PosicionarCelda(g.form, g.grid, g.tabla, 1);
        }
    });
    g.grid.setReDraw(true);
    g.form.setMousePointer(ui::MousePointer::Default);
}

std::int32_t ContarDetalle(data::Session& s, data::Recordset* detalle) {
    return detalle && *detalle && !(*detalle)->eof() ? data::ContarRegistros(s, **detalle) : 0;
}

void LlenarGrillaDetalle(const GrillaLineas& g, const std::function<data::Recordset*()>& abrir,
                         const std::function<void(int fila)>& llenarFila, bool posicionar, bool filaNueva) {
    CargarGrillaDetalle(
        g,
        [&] {
            forms::LimpiarGrilla(g.form, g.grid, g.tabla);
            data::Recordset* detalle = abrir();
            const std::int32_t cantidad = ContarDetalle(g.s, detalle);
            g.grid.setMaxRows(cantidad);
            if (cantidad > 0) {
                db::RecordSet& lineas = **detalle;
                lineas.moveFirst();
                for (int fila = 1; fila <= cantidad && !lineas.eof(); ++fila, lineas.moveNext())
                    llenarFila(fila);
                lineas.moveFirst();
            }
            return cantidad;
        },
        posicionar, filaNueva);
}

namespace {

// The cells of the current-account grid that show one column of the line as stored.
constexpr DirectaGuardada<CampoCtaCte> kDirectasCtaCte[] = {
    {1, kTipoEntidad}, {4, kCodigoCtaCte}, {5, kTipoConCtaCte}, {6, kConceptoCtaCte},
    {12, kAgrupacion}, {17, kAfectacion},  {18, kMoneda}};

// One cell of the current-account grid from the row's line (its error trapped, as every cell).
void celdaCtaCte(const GrillaLineas& g, const Celdas& c, const LineaCtaCte& l, int columna) {
    conError(g, [&] {
        // A part of the account's packed key as a number, "" without the key.
        const auto parteEntidad = [&](std::size_t desde, std::size_t largo) {
            const std::string& entidad = l.entidad();
            return entidad.empty() ? std::string() : textoEntero(tramo(entidad, desde, largo));
        };
        // Point of sale and number of the key: 15 characters without the letter, 16 with it.
        const auto parteClave = [&](std::size_t con15, std::size_t con16, std::size_t largo) {
            const std::string& clave = l.clave();
            if (clave.size() == 15) return textoEntero(tramo(clave, con15, largo));
            if (clave.size() == 16) return textoEntero(tramo(clave, con16, largo));
            return std::string("0");
        };
        // Cells 10 and 11 read cells 1 and 4, which the row wrote before them.
        const auto datoDeCodigo = [&](bool moneda, const std::string& porDefecto) {
            if (!l.codigo) l.codigo = codigoDeCeldas(c, 1, 4);
            return datoCodigo(*l.codigo, moneda, porDefecto);
        };
        switch (columna) {
            case 2:
                c.poner(columna, parteEntidad(1, 5));
                break;
            case 3:
                c.poner(columna, parteEntidad(6, 10));
                break;
            case 7: {
                const std::string& clave = l.clave();
                c.poner(columna, clave.size() == 16 ? clave.substr(0, 1) : "");
                break;
            }
            case 8:
                c.poner(columna, parteClave(1, 2, 5));
                break;
            case 9:
                c.poner(columna, parteClave(6, 7, 10));
                break;
            case 10:
                c.poner(columna, datoDeCodigo(false, ""));
                break;
            case 11:
                c.poner(columna, datoDeCodigo(true, "0"));
                break;
            case 13:
                c.poner(columna, fechaCelda(l.campo(kFechaMovimiento)), true, "AAAAMMDD");
                break;
            case 14:
                c.poner(columna, descripcionComprobante(l));
                break;
            case 15: {
                const std::string cuota = l.texto(kDivisMovimiento);
                c.poner(columna, cuota.empty() ? "" : textoEntero(tramo(cuota, 1, 5)));
                break;
            }
            case 20:
                FormatoDeuda(g.grid, c.fila(), EsMonedaPesos(g.s, l.texto(kMoneda)), columna);
                c.poner(columna, l.oCero(kDeudaMoneda));
                break;
            case 21:
                c.poner(columna, montoPositivo(l.campo(kMontoDrrMoneda), "1"));
                break;
            case 22:
                c.poner(columna, montoPositivo(l.campo(kMontoDrr), l.oCero(kDeudaLocal)));
                break;
            case 23:
                c.poner(columna, montoPositivo(l.campo(kCambio), "1"));
                break;
            case 24:
                c.poner(columna, l.oCero(kDeudaLocal));
                break;
            case 25:
                c.poner(columna, l.oCero(kBrutoLocal));
                break;
            case 19:
            case 27:
            case 28:
            case 29:
                c.poner(columna, "0");
                break;
            default:  // 16 (the lock key) and 26 are not stored
                ponerDirectaGuardada(c, l, columna, kDirectasCtaCte);
                break;
        }
    });
}

}  // namespace

std::span<const std::string_view> ColumnasLineaCtaCte() {
    return kNombresCtaCte;
}

void LlenarCeldaCtaCte(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea) {
    celdaCtaCte(g, Celdas(g, fila, linea), LineaCtaCte(linea), columna);
}

void LlenarFilaCtaCte(const GrillaLineas& g, int fila, const data::Recordset* linea,
                      const std::function<bool(int columna)>& propia) {
    const Celdas c(g, fila, linea);
    const LineaCtaCte l(linea);
    for (int columna = 1; columna <= g.grid.maxCols(); ++columna)
        if (!propia || !propia(columna)) celdaCtaCte(g, c, l, columna);
}

constexpr ColumnaDirecta kDirectasDCCtaCte[] = {{14, "IMD_REFERENCIA"}, {16, "IMD_NETOLOCAL"}};
// The D/C code's data.
constexpr ColumnaDirecta kCodigoDCCtaCte[] = {
    {9, "TCC_DENOMINACION"}, {10, "TCC_CODIGOCTACTE"}, {11, "TCC_CLASEMOV"}, {12, "TCC_TIPOENTIDAD"}};

void LlenarCeldaDCCtaCte(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                         const BusquedasDCCtaCte& b) {
    conError(g, [&] {
        const Celdas c(g, fila, linea);
        switch (columna) {
            case 1: {
                const std::string clave = c.texto("IMD_CLAVEMOVIMIENTO");
                c.poner(columna, clave.empty() ? "" : textoEntero(medio(clave, 7, 10)));
                break;
            }
            case 2: {
                const std::string entidad = c.texto("IMD_CODIGOENTIDAD");
                std::string cuenta;
                if (!entidad.empty()) {
                    char uen[8];
                    std::snprintf(uen, sizeof uen, "%02lld", entero(medio(entidad, 1, 5)));
                    cuenta = uen + textoEntero(medio(entidad, 6, 10));
                }
                c.poner(columna, cuenta);
                break;
            }
            case 4: {
                b.cuenta.reset();
                const auto [uen, cuenta] = partesClave(c.celda(2));
                if (!uen.empty() && !cuenta.empty())
                    b.cuenta.emplace(treasury::LeerCuentaMaestro(c.s(),
                                                                 static_cast<std::int16_t>(entero(uen)),
                                                                 static_cast<std::int32_t>(entero(cuenta))));
                break;
            }
            case 5:
                c.poner(columna, deBusqueda(b.cuenta, "MAE_RAZONSOCIAL"));
                break;
            case 6:
                c.poner(columna, c.texto("IMD_TIPOCONCTACTE") + c.texto("IMD_CONCEPTOCTACTE"));
                break;
            case 8: {
                b.codigo.reset();
                const auto [tipo, codigo] = partesClave(c.celda(6));
                if (!tipo.empty() && !codigo.empty())
                    treasury::AbrirCodComprobante(c.s(), tipo, codigo, b.codigo);
                break;
            }
            case 13:
                c.poner(columna, datoCodigoCtaCte(c, 12, 10, false, ""));
                break;
            case 15:
                // A stored line keeps its side; without one the D/C code gives it.
                c.poner(columna,
                        c.hayLinea() ? c.texto("IMD_AFECTACION") : deBusqueda(b.codigo, "TCC_AFECTACION"));
                break;
            default:
                ponerDirecta(c, columna, kDirectasDCCtaCte);
                ponerDirecta(c, columna, kCodigoDCCtaCte, &b.codigo);
                break;
        }
    });
}

namespace {

// The columns of a stored ledger line its cells read, by their place in kNombresDCContabilidad.
enum CampoDCContabilidad : std::size_t {
    kClaveContable,
    kConceptoContable,
    kBanTipoConCtaCte,
    kBanConceptoCtaCte,
    kBanFechaMovimiento,
    kBanFechaVencimiento,
    kBanClaveMovimiento,
    kBanDivisMovimiento,
    kBanDetalle,
    kAfectacionContable,
    kMonedaContable,
    kNetoMoneda,
    kCambioContable,
    kNetoLocal,
    kCamposDCContabilidad
};
constexpr std::array<std::string_view, kCamposDCContabilidad> kNombresDCContabilidad{
    "IMD_CLAVEMOVIMIENTO",
    "IMD_CONCEPTOCTACTE",
    "IMD_BAN_TIPOCONCTACTE",
    "IMD_BAN_CONCEPTOCTACTE",
    "IMD_BAN_FECHAMOVIMIENTO",
    "IMD_BAN_FECHAVENCIMIENTO",
    "IMD_BAN_CLAVEMOVIMIENTO",
    "IMD_BAN_DIVISMOVIMIENTO",
    "IMD_BAN_DETALLE",
    "IMD_AFECTACION",
    "IMD_MONEDA",
    "IMD_NETOMONEDA",
    "IMD_CAMBIO",
    "IMD_NETOLOCAL"};
using LineaDCContabilidad = LineaGuardada<kCamposDCContabilidad, kNombresDCContabilidad>;

// The cells of the ledger grid that show one column of the line as stored.
constexpr DirectaGuardada<CampoDCContabilidad> kDirectasDCContabilidad[] = {
    {12, kBanClaveMovimiento}, {13, kBanDivisMovimiento}, {14, kBanDetalle},     {17, kAfectacionContable},
    {18, kMonedaContable},     {19, kNetoMoneda},         {20, kCambioContable}, {21, kNetoLocal}};

}  // namespace

const business::FormatoCuenta& FormatoDCContabilidad(const GrillaLineas& g,
                                                     const BusquedasDCContabilidad& b) {
    if (!b.formato) b.formato = business::FormatoCuenta::desdeParametros(g.s.GLO_ParametrosIE);
    return *b.formato;
}

const std::string& CodigoCuentaDCContabilidad(const GrillaLineas& g, const BusquedasDCContabilidad& b,
                                              const std::string& tipeada) {
    auto [lugar, nueva] = b.internas.try_emplace(tipeada);
    if (nueva) {
        try {
            std::string codigo = tipeada;
            business::CodificarCuentaContable(FormatoDCContabilidad(g, b), codigo, lugar->second);
        } catch (...) {
            b.internas.erase(lugar);
            throw;
        }
    }
    return lugar->second;
}

namespace {

// One cell of the ledger grid from the row's line (its error trapped, as every cell). Column 6 opens
// the account of cell 4 into `b.cuenta` for column 7's name; given `cuentaFila` (a whole row filled),
// it only keeps the account's name there, with no set opened or copied.
void celdaDCContabilidad(const GrillaLineas& g, const Celdas& c, const LineaDCContabilidad& l, int columna,
                         std::int16_t sucursal, const BusquedasDCContabilidad& b,
                         std::optional<std::string>* cuentaFila = nullptr) {
    conError(g, [&] {
        const auto formato = [&]() -> const business::FormatoCuenta& { return FormatoDCContabilidad(g, b); };
        switch (columna) {
            case 1: {
                std::string codigo;
                const std::string clave = l.texto(kClaveContable);
                // A key that is not a group and a code of digits names no concept.
                if (l.texto(kConceptoContable) == "CT" && clave.size() == 15 && digitos(medio(clave, 1, 5)) &&
                    digitos(medio(clave, 6, 10))) {
                    const long long numero = entero(medio(clave, 6, 10));
                    if (numero > std::numeric_limits<std::int32_t>::max())
                        throw std::overflow_error("Desbordamiento");
                    codigo = business::CodigoConceptoContable(
                        db::Value(static_cast<std::int16_t>(entero(medio(clave, 1, 5)))),
                        db::Value(static_cast<std::int32_t>(numero)));
                }
                c.poner(columna, codigo);
                break;
            }
            case 3: {
                b.concepto.reset();
                const std::string codigo = c.celda(1);
                if (codigo.empty()) break;
                std::int16_t grupo = 0;
                std::int32_t numero = 0;
                b.concepto.emplace(business::PartesConceptoContable(codigo, grupo, numero)
                                       ? business::LeerConceptoContable(c.s(), sucursal, grupo, numero)
                                       : db::RecordSet());
                break;
            }
            case 4: {
                const std::string clave = l.texto(kClaveContable);
                c.poner(columna, l.texto(kConceptoContable) == "CB" && clave.size() == 35 && digitos(clave)
                                     ? business::FormatearCuentaContable(formato(), clave, false)
                                     : "");
                break;
            }
            case 6: {
                b.cuenta.reset();
                if (cuentaFila) cuentaFila->reset();
                std::string tipeada = c.celda(4);
                if (tipeada.empty()) break;
                const std::string& interna = CodigoCuentaDCContabilidad(g, b, tipeada);
                if (cuentaFila)
                    *cuentaFila = nombreCuentaPlan(c.s(), interna);
                else
                    b.cuenta.emplace(business::LeerCuentaPlan(c.s(), interna));
                break;
            }
            case 7: {
                const bool conConcepto = !c.celda(1).empty();
                c.poner(columna, cuentaFila && !conConcepto
                                     ? cuentaFila->value_or("")
                                     : business::ReferenciaRenglon(conConcepto, b.concepto, b.cuenta));
                break;
            }
            case 10:
                c.poner(columna,
                        !l.campo(kBanTipoConCtaCte).isEmpty() && !l.campo(kBanConceptoCtaCte).isEmpty() ? "B"
                                                                                                        : "");
                break;
            case 11:
                c.poner(columna, l.texto(kBanTipoConCtaCte) + l.texto(kBanConceptoCtaCte));
                break;
            case 15:
                c.poner(columna, fechaNoCero(l.campo(kBanFechaMovimiento)), true);
                break;
            case 16:
                c.poner(columna, fechaNoCero(l.campo(kBanFechaVencimiento)), true);
                break;
            default:  // the buttons, the concept lines' flags and the automatic mark write nothing
                ponerDirectaGuardada(c, l, columna, kDirectasDCContabilidad);
                break;
        }
    });
}

}  // namespace

std::span<const std::string_view> ColumnasLineaDCContabilidad() {
    return kNombresDCContabilidad;
}

void LlenarCeldaDCContabilidad(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                               std::int16_t sucursal, const BusquedasDCContabilidad& b) {
    celdaDCContabilidad(g, Celdas(g, fila, linea), LineaDCContabilidad(linea), columna, sucursal, b);
}

void LlenarFilaDCContabilidad(const GrillaLineas& g, int fila, int hasta, const data::Recordset* linea,
                              std::int16_t sucursal, const BusquedasDCContabilidad& b) {
    const Celdas c(g, fila, linea);
    const LineaDCContabilidad l(linea);
    std::optional<std::string> cuenta;
    for (int columna = 1; columna <= hasta; ++columna)
        celdaDCContabilidad(g, c, l, columna, sucursal, b, &cuenta);
}

namespace {

// The columns of a stored value line its cells read, by their place in kNombresValores.
enum CampoValores : std::size_t {
    kClaseValor,
    kNumeroDoc,
    kEmisor,
    kEmiCodigoCtaCte,
    kReceptor,
    kRecCodigoCtaCte,
    kClaseDoc,
    kOrigenDoc,
    kEstadoDoc,
    kClearing,
    kEntregado,
    kCodPostal,
    kObservacion,
    kNumeroTarjeta,
    kCuentaFisica,
    kCodigoMoneda,
    kTotalMoneda,
    kCambioMoneda,
    kTotal,
    kFechaEmision,
    kFechaVencimiento,
    kCamposValores
};
constexpr std::array<std::string_view, kCamposValores> kNombresValores{
    "VAL_CLASEVALOR",      "VAL_NUMERODOC",        "VAL_EMISOR",       "VAL_EMI_CODIGOCTACTE",
    "VAL_RECEPTOR",        "VAL_REC_CODIGOCTACTE", "VAL_CLASEDOC",     "VAL_ORIGENDOC",
    "VAL_ESTADODOC",       "VAL_CLEARING",         "VAL_ENTREGADO",    "VAL_CODPOSTAL",
    "VAL_OBSERVACION",     "VAL_NUMEROTARJETA",    "VAL_CUENTAFISICA", "VAL_CODIGOMONEDA",
    "VAL_TOTALMONEDA",     "VAL_CAMBIOMONEDA",     "VAL_TOTAL",        "VAL_FECHAEMISION",
    "VAL_FECHAVENCIMIENTO"};

// One row of a stored value line as its cells read it, each column by its kept place in the set.
using LineaValores = LineaGuardada<kCamposValores, kNombresValores>;

// The cells of the values grid that show one column of the line as stored.
constexpr DirectaGuardada<CampoValores> kDirectasValores[] = {
    {1, kClaseValor},   {5, kNumeroDoc},       {6, kEmisor},        {7, kEmiCodigoCtaCte},
    {8, kReceptor},     {9, kRecCodigoCtaCte}, {12, kClaseDoc},     {13, kOrigenDoc},
    {14, kEstadoDoc},   {15, kClearing},       {16, kEntregado},    {17, kCodPostal},
    {18, kObservacion}, {19, kNumeroTarjeta},  {20, kCuentaFisica}, {21, kCodigoMoneda},
    {22, kTotalMoneda}, {23, kCambioMoneda},   {25, kTotal}};

// One cell of the values grid from the row's line (its error trapped, as every cell). Column 3 opens the
// class of cell 1 into `claseValor` for column 4's name; given `claseFila` (a whole row filled), it only
// keeps the class there and column 4 reads the name alone, with no set opened or copied.
void celdaValores(const GrillaLineas& g, const Celdas& c, const LineaValores& l, const data::Recordset* linea,
                  int columna, std::int16_t sucursal, std::uint8_t ingresoEgreso, data::Recordset& claseValor,
                  std::optional<std::uint8_t>* claseFila = nullptr) {
    conError(g, [&] {
        switch (columna) {
            case 3: {
                claseValor.reset();
                if (claseFila) claseFila->reset();
                const std::string valor = c.celda(1);
                if (valor.empty() || !digitos(std::string(os::trimSpaces(valor)))) break;
                const long long clase = entero(valor);
                if (clase > 255) throw std::overflow_error("Desbordamiento");
                if (claseFila)
                    *claseFila = static_cast<std::uint8_t>(clase);
                else
                    treasury::AbrirClaseValor(c.s(), static_cast<std::uint8_t>(clase), claseValor);
                break;
            }
            case 4:
                if (claseFila)
                    c.poner(columna, *claseFila ? nombreClaseValor(c.s(), **claseFila) : "");
                else
                    c.poner(columna, deBusqueda(claseValor, "CVA_DENOMINACION"));
                break;
            case 10:
                c.poner(columna, fechaCelda(l.campo(kFechaEmision)));
                break;
            case 11:
                c.poner(columna, fechaCelda(l.campo(kFechaVencimiento)));
                break;
            case 24:
                if (!c.hayLinea()) {
                    treasury::CargarRegistroValorGrilla(g.form, g.grid, sucursal, 0, 0, ingresoEgreso,
                                                        c.fila(), g.s.LineaValor);
                    c.poner(columna, treasury::ArmarDetalleValor(g.s, g.s.LineaValor));
                } else if (data::TieneFila(linea)) {
                    treasury::CargarRegistroValor(*linea, g.s.LineaValor);
                    c.poner(columna, treasury::ArmarDetalleValor(g.s, g.s.LineaValor));
                } else {
                    c.poner(columna, "");
                }
                break;
            case 26:
                c.poner(columna, "");
                break;
            default:
                ponerDirectaGuardada(c, l, columna, kDirectasValores);
                break;
        }
    });
}

}  // namespace

void LlenarCeldaValores(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                        std::int16_t sucursal, std::uint8_t ingresoEgreso, data::Recordset& claseValor) {
    celdaValores(g, Celdas(g, fila, linea), LineaValores(linea), linea, columna, sucursal, ingresoEgreso,
                 claseValor);
}

void LlenarFilaValores(const GrillaLineas& g, int fila, int hasta, const data::Recordset* linea,
                       std::int16_t sucursal, std::uint8_t ingresoEgreso, data::Recordset& claseValor) {
    const Celdas c(g, fila, linea);
    const LineaValores l(linea);
    std::optional<std::uint8_t> clase;
    for (int columna = 1; columna <= hasta; ++columna)
        celdaValores(g, c, l, linea, columna, sucursal, ingresoEgreso, claseValor, &clase);
}

void LlenarCeldaPop(const GrillaLineas& g, int fila, int columna, int primera, const data::Recordset* linea) {
    if (columna < primera || columna > primera + 2) return;
    conError(g, [&] {
        const Celdas c(g, fila, linea);
        const char* campos[] = {"IMD_POPSUCURSAL", "IMD_POPNUMERO"};
        if (columna < primera + 2) {
            const db::Value v = c.campo(campos[columna - primera]);
            c.poner(columna, v.isNull() ? "0" : v.toText());
            return;
        }
        const db::Value uen = c.campo(campos[0]), caratula = c.campo(campos[1]);
        const long long u = uen.isNull() ? 0 : entero(uen.toText()),
                        n = caratula.isNull() ? 0 : entero(caratula.toText());
        c.poner(columna, u > 0 && n > 0 ? treasury::ObtenerNumeroPop(c.s(), static_cast<std::int16_t>(u),
                                                                     static_cast<std::int32_t>(n))
                                        : "0");
    });
}

namespace {

// The description of a stored sundry line: its type and code, the voucher's letter, point of sale and
// number when the voucher is still there, then the reference; a reference that names its voucher alone.
std::string descripcionVarios(const Celdas& c, const data::Recordset& comprobante) {
    const std::string tipo = c.texto("IMD_TIPOCONCTACTE");
    if (tipo.empty()) return "";
    const std::string referencia = c.texto("IMD_REFERENCIA");
    if (treasury::FiltrarReferenciaComprobante(tipo, referencia).empty() && !referencia.empty())
        return referencia;
    std::string d = tipo;
    if (!c.campo("IMD_CONCEPTOCTACTE").isNull()) d += "-" + c.texto("IMD_CONCEPTOCTACTE");
    if (data::TieneFila(&comprobante))
        for (const char* parte : {"TCE_LETRA", "TCE_PUNTOVENTA", "TCE_COMPROBANTE"}) {
            const db::Value v = data::CampoSiHay(&comprobante, parte);
            if (!v.isNull()) d += "-" + v.toText();
        }
    return d + "-" + referencia;
}

// A column of the voucher record, `omision` without it or when null.
std::string deComprobante(const data::Recordset& comprobante, const char* columna,
                          const std::string& omision) {
    const db::Value v = data::CampoSiHay(&comprobante, columna);
    return v.isNull() ? omision : v.toText();
}

}  // namespace

constexpr ColumnaDirecta kDirectasVarios[] = {
    {1, "IMD_TIPOENTIDAD"}, {4, "IMD_TIPOCONCTACTE"}, {5, "IMD_CONCEPTOCTACTE"}, {13, "IMD_AFECTACION"},
    {14, "IMD_MONEDA"},     {19, "IMD_CAMBIO"},       {20, "IMD_DEUDALOCAL"},    {21, "IMD_BRUTOLOCAL"}};

void LlenarCeldaVarios(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                       data::Recordset& comprobante) {
    if (columna == 12 || columna == 22) return;
    conError(g, [&] {
        const Celdas c(g, fila, linea);
        // The voucher's branch (characters 1 to 5 of the key) and id (6 to 15); 0 without the key.
        const auto parteClave = [&](std::size_t desde, std::size_t largo) -> long long {
            const std::string clave = c.texto("IMD_CLAVEMOVIMIENTO");
            return clave.empty() ? 0 : entero(medio(clave, desde, largo));
        };
        const auto entidad = [&](std::size_t desde, std::size_t largo) {
            const std::string e = deComprobante(comprobante, "TCE_CODIGOENTIDAD", "");
            return e.empty() ? std::string("0") : textoEntero(medio(e, desde, largo));
        };
        switch (columna) {
            case 2:
                c.poner(columna, c.hayLinea() && !c.texto("IMD_CLAVEMOVIMIENTO").empty()
                                     ? std::to_string(parteClave(1, 5))
                                     : "");
                break;
            case 3:
                c.poner(columna, c.hayLinea() && !c.texto("IMD_CLAVEMOVIMIENTO").empty()
                                     ? std::to_string(parteClave(6, 10))
                                     : "");
                break;
            case 6: {
                comprobante.reset();
                const long long sucursal = parteClave(1, 5), id = parteClave(6, 10);
                if (sucursal > std::numeric_limits<std::int16_t>::max() ||
                    id > std::numeric_limits<std::int32_t>::max())
                    throw std::overflow_error("Desbordamiento");
                treasury::AbrirComprobanteTerceros(c.s(), static_cast<std::int16_t>(sucursal),
                                                   static_cast<std::int32_t>(id), comprobante);
                c.poner(columna, deComprobante(comprobante, "TCE_LETRA", ""));
                break;
            }
            case 7:
                c.poner(columna, deComprobante(comprobante, "TCE_PUNTOVENTA", ""));
                break;
            case 8:
                c.poner(columna, deComprobante(comprobante, "TCE_COMPROBANTE", ""));
                break;
            case 9:
                c.poner(columna, c.fecha("IMD_FECHAMOVIMIENTO"), true, "AAAAMMDD");
                break;
            case 10:
                c.poner(columna, c.hayLinea() ? descripcionVarios(c, comprobante) : "");
                break;
            case 11: {
                const std::string cuota = c.texto("IMD_DIVISMOVIMIENTO");
                c.poner(columna, cuota.empty() ? "1" : textoEntero(medio(cuota, 1, 5)));
                break;
            }
            case 15:
                c.poner(columna, "0");
                break;
            case 16:
                c.poner(columna, c.oCero("IMD_DEUDAMONEDA"));
                break;
            case 17:
                c.poner(columna, montoPositivo(c.campo("IMD_MONTODRRMONEDA"), "1"));
                break;
            case 18:
                c.poner(columna, montoPositivo(c.campo("IMD_MONTODRR"), c.oCero("IMD_DEUDALOCAL")));
                break;
            case 26:
                c.poner(columna, deComprobante(comprobante, "TCE_SUCURSAL", "0"));
                break;
            case 27:
                c.poner(columna, deComprobante(comprobante, "TCE_CLASEMOV", "0"));
                break;
            case 28:
                c.poner(columna, entidad(1, 5));
                break;
            case 29:
                c.poner(columna, entidad(6, 10));
                break;
            default:
                ponerDirecta(c, columna, kDirectasVarios);
                break;
        }
    });
    LlenarCeldaPop(g, fila, columna, 23, linea);
}

namespace {

// The vale a current-account line belongs to: its entry or exit letter, UEN and number, from the
// 16-character key (letter 1, UEN 2 to 6, number 7 to 16); empty parts without a key.
struct ValeLinea {
    std::string letra, uen, numero;
};
ValeLinea valeLinea(const Celdas& c) {
    const std::string clave = c.texto("IMD_BAN_CLAVEMOVIMIENTO");
    if (clave.empty()) return {};
    return {medio(clave, 1, 1), medio(clave, 2, 5), medio(clave, 7, 10)};
}

// A part of the vale key as a number when it is one, else as it stands.
std::string parteVale(const std::string& parte) {
    return digitos(std::string(os::trimSpaces(parte))) ? textoEntero(parte) : parte;
}

// "(V-letter-UEN-number)" when the vale has a letter and both numbers above 0; "" otherwise.
std::string prefijoVale(const Celdas& c) {
    const ValeLinea v = valeLinea(c);
    return treasury::EtiquetaVale(v.letra, numeroCelda(v.uen), numeroCelda(v.numero));
}

}  // namespace

void LlenarCeldaCtaCtePago(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea) {
    if (columna == 16 || columna == 26 || (columna >= 30 && columna <= 34) || columna < 1 || columna > 40)
        return;
    if (columna >= 35 && columna <= 37) {
        LlenarCeldaPop(g, fila, columna, 35, linea);
        return;
    }
    const auto propia = [&](const auto& llenar) { conError(g, [&] { llenar(Celdas(g, fila, linea)); }); };
    switch (columna) {
        case 14:
            propia([&](const Celdas& c) {
                const std::string prefijo = c.hayLinea() ? prefijoVale(c) : "";
                const std::string descripcion = descripcionComprobante(LineaCtaCte(linea));
                c.poner(columna,
                        prefijo.empty() || descripcion.empty() ? descripcion : prefijo + "-" + descripcion);
            });
            return;
        case 20:
            propia([&](const Celdas& c) { c.ponerDeuda(columna, c.texto("IMD_DEUDAMONEDA")); });
            return;
        case 24:
        case 25: {
            const char* campo = columna == 24 ? "IMD_DEUDALOCAL" : "IMD_BRUTOLOCAL";
            propia([&](const Celdas& c) { c.poner(columna, c.texto(campo)); });
            return;
        }
        case 23:
            propia([&](const Celdas& c) { c.poner(columna, c.texto("IMD_CAMBIO")); });
            return;
        case 27:
            propia([&](const Celdas& c) { c.poner(columna, valeLinea(c).letra); });
            return;
        case 28:
        case 29:
            propia([&](const Celdas& c) {
                const ValeLinea v = valeLinea(c);
                const std::string& parte = columna == 28 ? v.uen : v.numero;
                c.poner(columna, parte.empty() ? "0" : parteVale(parte));
            });
            return;
        case 38:
        case 39:
        case 40:
            propia([&](const Celdas& c) { c.poner(columna, "0"); });
            return;
        default:
            LlenarCeldaCtaCte(g, fila, columna, linea);
            return;
    }
}

}  // namespace documents
