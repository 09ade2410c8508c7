#include "documents/CopiaCaratula.h"

#include "business/CuentaContable.h"
#include "data/LecturasDeCarga.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/posting/ValoresCaratula.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "platform/print/TemplateNames.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/library/TablasReferencia.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace documents {

namespace {

using treasury::RegistroLst;
namespace det = treasury::lstdet;

long long numeroOCero(std::string_view t) {
    return NumeroCopia(t).value_or(0);
}
db::Currency monto(const std::string& t) {
    return MontoCopia(t);
}
bool esMonto(const std::string& t) {
    return !os::trimSpaces(t).empty() && db::Currency::parse(os::trimSpaces(t)).has_value();
}
// `n` with at least `ancho` digits (CerosCopia) at the end of `t`.
void agregarCeros(std::string& t, long long n, std::size_t ancho) {
    char digitos[24];
    const unsigned long long valor =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::size_t largo =
        static_cast<std::size_t>(std::to_chars(digitos, std::end(digitos), valor).ptr - digitos);
    if (n < 0) t += '-';
    if (largo < ancho) t.append(ancho - largo, '0');
    t.append(digitos, largo);
}
// A key of the copy: `prefijo`, then a branch or group in 5 digits and a number in 10 (every line
// makes one or two).
std::string claveCeros(std::string_view prefijo, long long grupo, long long numero) {
    std::string t;
    // Room for the usual key, no more: one without a prefix (15 characters) needs no allocation.
    t.reserve(prefijo.size() + 15);
    t.append(prefijo);
    agregarCeros(t, grupo, 5);
    agregarCeros(t, numero, 10);
    return t;
}
std::string medio(const std::string& t, std::size_t desde, std::size_t cuantos = std::string::npos) {
    return desde - 1 < t.size() ? t.substr(desde - 1, cuantos) : std::string();
}

// The cells of one grid row as their text, each read once; a writer moves it from row to row, and
// each column's text keeps its room from row to row.
class Fila {
  public:
    Fila(const GrillaLineas& g, int fila)
        : fila(fila), g_(g), celdas_(static_cast<std::size_t>(g.grid.maxCols()) + 1) {}
    const std::string& operator()(int columna) const {
        Celda& c = celdas_.at(static_cast<std::size_t>(columna));
        if (!c.leida) {
            forms::ObtenerCeldaEn(g_.form, g_.grid, fila, columna, c.texto);
            c.leida = true;
        }
        return c.texto;
    }
    // A date cell as the grid shows it, "dd/mm/yyyy" ("" when empty).
    std::string fecha(int columna) const {
        return forms::ObtenerCelda(g_.form, g_.grid, fila, columna, false, kFormatoFecha);
    }
    void pasarA(int otra) {
        fila = otra;
        for (Celda& c : celdas_) c.leida = false;
    }
    int fila;

  private:
    struct Celda {
        std::string texto;
        bool leida = false;  // whether `texto` is this row's
    };
    inline static const std::string kFormatoFecha = "DD/MM/AAAA";
    const GrillaLineas& g_;
    mutable std::vector<Celda> celdas_;
};

// The local currency and the ledger's entity type of the parameters.
std::string pesos(const data::Session& s) {
    return treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toText();
}
std::string entidadContable(const data::Session& s) {
    return treasury::ParametroIE(s, "PAR_ENT_CONTABILIDAD").toText();
}

// What every line of a writer shares, fixed once in its record: parameters 1 to 3, the auxiliary
// amount (0 on every line), the section and the empty dates of the bank voucher (which a bank row of
// the ledger puts for itself). The numbers the writer holds go typed: their parameters would read
// their texts back to the same numbers.
void fijarCabecera(RegistroLst& r, const CopiaDocumento& k, int seccion) {
    r.fijo(det::Sucursal, db::Value(k.sucursal));
    r.fijo(det::Caratula, db::Value(k.caratula));
    r.fijo(det::NroImputacion, db::Value(std::int16_t{1}));
    r.fijo(14, db::Value(db::Currency{}));
    r.fijo(36, db::Value(k.fechaVacia));
    r.fijo(37, db::Value(k.fechaVacia));
    r.fijo(det::Seccion, db::Value(static_cast<std::int16_t>(seccion)));
}
void ponerGrupo(RegistroLst& r, std::int32_t grupo) {
    r.poner(det::GrupoLinea, db::Value(grupo));
}
// The head of a line alone: the shared values and its group.
void cabeceraLinea(RegistroLst& r, const CopiaDocumento& k, std::int32_t grupo, int seccion) {
    fijarCabecera(r, k, seccion);
    ponerGrupo(r, grupo);
}

// An amount as the copy takes it: as it is, which is what its text would be read back to (a text
// parameter gets its shortest text).
db::Value importe(db::Currency c) {
    return db::Value(c);
}

// A cell that holds an amount as that amount (what its text is read as: Currency::parse trims as
// esMonto does), an empty value otherwise.
db::Value montoOVacio(const std::string& t) {
    const std::optional<db::Currency> c = db::Currency::parse(t);
    return c ? importe(*c) : db::Value(std::string());
}

// A grid's rows into its writer, the call prepared (and `fijar` given its record) at the first row
// copied.
template <class Fijar, class F>
void porFila(const GrillaLineas& g, RegistroLst::Registro registro, Fijar&& fijar, F&& copiar) {
    const int n = FilasCopia(g);
    // The rows' lookups read each reference row once, as a load does.
    const data::LecturasDeCarga lecturas;
    std::optional<RegistroLst> r;
    Fila celdas(g, 1);
    for (int fila = 1; fila <= n; ++fila) {
        if (!r) fijar(r.emplace(g.s, registro));
        celdas.pasarA(fila);
        if (copiar(*r, std::as_const(celdas))) r->ejecutar();
    }
}
// A grid's rows into a writer of the lines of section `seccion`, each row putting its own group;
// `fijar` fixes what else every line of the writer shares.
template <class Fijar, class F>
void porLinea(const GrillaLineas& g, const CopiaDocumento& k, int seccion, Fijar&& fijar, F&& copiar) {
    porFila(
        g, RegistroLst::Detalle,
        [&](RegistroLst& r) {
            fijarCabecera(r, k, seccion);
            fijar(r);
        },
        copiar);
}
template <class F>
void porLinea(const GrillaLineas& g, const CopiaDocumento& k, int seccion, F&& copiar) {
    porLinea(
        g, k, seccion, [](RegistroLst&) {}, copiar);
}

}  // namespace

std::optional<long long> NumeroCopia(std::string_view t) {
    t = os::trimSpaces(t);
    long long n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return n;
}

db::Currency MontoCopia(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

std::string CerosCopia(long long n, std::size_t ancho) {
    std::string t;
    agregarCeros(t, n, ancho);
    return t;
}

int FilasCopia(const GrillaLineas& g) {
    return FilasDatos(g.form, g.grid, g.tabla);
}

namespace {

// The names of the voucher codes a writer's rows name, each read once; most rows name the code of
// the row before, which is found without building its key.
class NombresCodigo {
  public:
    explicit NombresCodigo(data::Session& s) : s_(s) {}
    const std::string& operator()(const std::string& tipo, const std::string& codigo) {
        if (!ultimo_ || !esClave(ultimo_->first, tipo, codigo)) {
            auto [it, nuevo] = nombres_.try_emplace(tipo + '\n' + codigo);
            if (nuevo) it->second = treasury::ObtenerDenominacionCodComprobante(s_, tipo, codigo);
            ultimo_ = &*it;
        }
        return ultimo_->second;
    }

  private:
    // Whether `clave` is the key `tipo` + '\n' + `codigo`.
    static bool esClave(std::string_view clave, std::string_view tipo, std::string_view codigo) {
        return clave.size() == tipo.size() + 1 + codigo.size() && clave.substr(0, tipo.size()) == tipo &&
               clave[tipo.size()] == '\n' && clave.substr(tipo.size() + 1) == codigo;
    }

    data::Session& s_;
    std::map<std::string, std::string> nombres_;
    const std::pair<const std::string, std::string>* ultimo_ = nullptr;
};

}  // namespace

namespace {

// The origin mark of a row's reference ("" without one).
std::string marcaOrigen(const Fila& c, const MarcasCopia& m) {
    if (m.entSalVale != 0) {
        const std::string vale =
            treasury::EtiquetaVale(c(m.entSalVale), numeroOCero(c(m.uenVale)), numeroOCero(c(m.numeroVale)));
        if (!vale.empty()) return vale;
    }
    if (m.uenPop != 0) return treasury::EtiquetaPedido(numeroOCero(c(m.uenPop)), numeroOCero(c(m.numeroPop)));
    return "";
}

std::string conMarca(const std::string& marca, std::string texto) {
    return marca.empty() ? texto : treasury::ConEtiqueta(marca, texto);
}

// The columns of the voucher a current-account or sundry row pays.
struct ColumnasComprobante {
    int tipo, codigo, letra, puntoVenta, numero, comprobante;
};

// "type-code-letter-point of sale-number-date", then "-" and the voucher's reference when it has one.
// Built in one text: every row of a copy makes one.
std::string referenciaComprobante(const Fila& c, const ColumnasComprobante& col, const std::string& fecha) {
    const std::string& tipo = c(col.tipo);
    const std::string filtrada = treasury::FiltrarReferenciaComprobante(tipo, c(col.comprobante));
    std::string referencia;
    referencia.reserve(tipo.size() + c(col.codigo).size() + fecha.size() + filtrada.size() + 48);
    // The separators go one character at a time (push_back, without the general append's call).
    (referencia += tipo) += '-';
    (referencia += c(col.codigo)) += '-';
    (referencia += std::string_view(c(col.letra)).substr(0, 1)) += '-';
    agregarCeros(referencia, numeroOCero(c(col.puntoVenta)), 0);
    referencia += '-';
    agregarCeros(referencia, numeroOCero(c(col.numero)), 0);
    (referencia += '-') += fecha;
    if (!filtrada.empty()) (referencia += '-') += filtrada;
    return referencia;
}

// The rate and the payment of a row (16, 19, 20, 28, 29): the payment in the debt's currency at the
// row's rate (1 when the cell holds no number); `comoMonto` sends the payment as an amount (0 when
// empty), else as the cell reads.
void ponerPago(RegistroLst& r, const Fila& c, int colCambio, int colPago, bool comoMonto) {
    // The rate read once, and sent as the amount its text would be read as.
    const std::string_view celdaCambio = os::trimSpaces(c(colCambio));
    const std::optional<db::Currency> cambio =
        celdaCambio.empty() ? std::nullopt : db::Currency::parse(celdaCambio);
    r.poner(16, cambio ? importe(*cambio) : db::Value(std::string()));
    // The payment's text read once: as the cell reads (its amount when it reads as one, which is what
    // the procedure reads its text as), or as an amount, 0 when it reads as none.
    const std::optional<db::Currency> leido = db::Currency::parse(c(colPago));
    const db::Currency pago = leido.value_or(db::Currency{});
    const db::Value enMoneda = importe(cambio ? db::divideHalfEven(pago, *cambio) : pago);
    const db::Value local = comoMonto || leido ? importe(pago) : db::Value(c(colPago));
    r.poner(19, enMoneda);
    r.poner(20, local);
    r.poner(28, enMoneda);
    r.poner(29, local);
}

}  // namespace

void CopiarCtaCte(const GrillaLineas& g, const CopiaDocumento& k, const MarcasCopia& marcas) {
    NombresCodigo nombres(g.s);
    porLinea(g, k, treasury::seccionlst::CtaCte, [&](RegistroLst& r, const Fila& c) {
        ponerGrupo(r, c.fila);
        r.poner(5, db::Value(c(1)));
        r.poner(6, db::Value(claveCeros("", numeroOCero(c(2)), numeroOCero(c(3)))));
        r.poner(7, db::Value(c(4)));
        r.poner(8, db::Value(c(5)));
        r.poner(9, db::Value(c(6)));
        const std::string fecha = c.fecha(13);
        r.poner(10, db::Value(fecha));
        r.poner(det::ClaveMovimiento, db::Value(claveCeros(std::string_view(c(7)).substr(0, 1),
                                                           numeroOCero(c(8)), numeroOCero(c(9)))));
        r.poner(12, db::Value(std::to_string(numeroOCero(c(15)))));
        r.poner(13, db::Value(c(17)));
        r.poner(15, db::Value(c(18)));
        r.poner(17, montoOVacio(c(20)));
        r.poner(18, db::Value(c(24)));
        ponerPago(r, c, 23, 25, false);
        r.poner(det::Referencia, db::Value(conMarca(marcaOrigen(c, marcas),
                                                    referenciaComprobante(c, {5, 6, 7, 8, 9, 14}, fecha))));
        r.directo(det::Denominacion, nombres(c(5), c(6)));
        return true;
    });
}

void CopiarVarios(const GrillaLineas& g, const CopiaDocumento& k, const ReglasVariosCopia& reglas) {
    NombresCodigo nombres(g.s);
    const std::string varios = treasury::ParametroIE(g.s, "PAR_ENT_VARIOS").toText();
    const MarcasCopia pop = reglas.marcaPedido ? MarcasCopia{0, 0, 0, 23, 25} : MarcasCopia{};
    const auto fijar = [&](RegistroLst& r) {
        r.fijo(5, db::Value(varios));
        r.fijo(6, db::Value("0"));
        r.fijo(7, db::Value("1"));
    };
    porLinea(g, k, treasury::seccionlst::Varios, fijar, [&](RegistroLst& r, const Fila& c) {
        ponerGrupo(r, 300000 + c.fila);
        r.poner(8, db::Value(c(4)));
        r.poner(9, db::Value(c(5)));
        const std::string fecha = c.fecha(9);
        r.poner(10, db::Value(fecha));
        r.poner(det::ClaveMovimiento, db::Value(claveCeros("", numeroOCero(c(2)), numeroOCero(c(3)))));
        r.poner(12, db::Value(std::to_string(numeroOCero(c(11)))));
        const std::string lado = c(13);
        r.poner(13, db::Value(!reglas.ladoInvertido || lado.empty() ? lado : lado == "D" ? "H" : "D"));
        r.poner(15, db::Value(c(14)));
        r.poner(17, montoOVacio(c(16)));
        r.poner(18, db::Value(c(20)));
        ponerPago(r, c, 19, 21, true);
        r.poner(det::Referencia, db::Value(conMarca(marcaOrigen(c, pop),
                                                    referenciaComprobante(c, {4, 5, 6, 7, 8, 10}, fecha))));
        r.directo(det::Denominacion, nombres(c(4), c(5)));
        return true;
    });
}

void CopiarDCCtaCte(const GrillaLineas& g, const CopiaDocumento& k, const BusquedasDCCtaCte& b,
                    const char* sinCodigo) {
    const std::string local = pesos(g.s);
    const auto fijar = [&](RegistroLst& r) {
        r.fijo(5, db::Value("1"));
        r.fijo(10, db::Value(k.fechaIngreso));
        r.fijo(12, db::Value("1"));
        r.fijo(15, db::Value(local));
        r.fijo(16, db::Value("1"));
    };
    porLinea(g, k, treasury::seccionlst::DCCtaCte, fijar, [&](RegistroLst& r, const Fila& c) {
        ponerGrupo(r, 100000 + c.fila);
        const std::string cuenta = c(2);
        const bool conCuenta = NumeroCopia(cuenta).has_value();
        r.poner(6, db::Value(claveCeros("", conCuenta ? numeroOCero(medio(cuenta, 1, 2)) : 0,
                                        conCuenta ? numeroOCero(medio(cuenta, 3)) : 0)));
        b.codigo.reset();
        const std::string codigoDC = c(6), tipo = medio(codigoDC, 1, 2), codigo = medio(codigoDC, 3);
        if (!tipo.empty() && !codigo.empty()) treasury::AbrirCodComprobante(g.s, tipo, codigo, b.codigo);
        const db::Value codigoCtaCte = data::CampoSiHay(&b.codigo, "TCC_CODIGOCTACTE");
        r.poner(7, db::Value(codigoCtaCte.isNull() ? std::string(sinCodigo) : codigoCtaCte.toText()));
        r.poner(8, db::Value(tipo));
        r.poner(9, db::Value(codigo));
        const std::string lado = c(15), letra = lado == "D" ? "D" : "C";
        const long long nota = numeroOCero(c(1));
        r.directo(det::ClaveMovimiento, claveCeros(letra, k.sucursalClave, nota));
        r.poner(13, db::Value(lado));
        const db::Value cantidad = importe(monto(c(16)));
        for (int p : {19, 20, 28, 29}) r.poner(p, cantidad);
        std::string referencia = tipo + "-" + codigo + "-" + letra + "-" + std::to_string(k.sucursalClave) +
                                 "-" + std::to_string(nota) + "-" + k.fechaIngreso;
        if (!c(14).empty()) referencia += "-" + c(14);
        r.directo(det::Referencia, referencia);
        r.directo(det::Denominacion, treasury::ObtenerDenominacionCodComprobante(g.s, tipo, codigo));
        return true;
    });
    b.codigo.reset();
}

namespace {

// The name `columna` of the row a ledger lookup found, read once (the column is found by its name);
// without a row or a name the line cannot be printed: "<que> no existe."
std::string nombreBuscado(const data::Recordset& rs, const char* columna, const std::string& que) {
    const db::Value nombre = data::TieneFila(&rs) ? data::CampoSiHay(&rs, columna) : db::Value();
    if (nombre.isNull()) throw std::runtime_error(que + " no existe.");
    return nombre.toText();
}

// ImputacionContableFila from the row's cells read once; the ledger's format and account codes are
// the ones `b` keeps for the writer's other rows.
ImputacionContable imputacionFila(const Fila& c, const GrillaLineas& g, std::int16_t sucursal,
                                  const BusquedasDCContabilidad& b) {
    ImputacionContable imp;
    const std::string& concepto = c(1);
    imp.esConcepto = !concepto.empty();
    if (imp.esConcepto) {
        const long long grupo = numeroOCero(medio(concepto, 1, 2)), codigo = numeroOCero(medio(concepto, 3));
        imp.clave = claveCeros("", grupo, codigo);
        LlenarCeldaDCContabilidad(g, c.fila, 3, nullptr, sucursal, b);
        imp.nombre = nombreBuscado(b.concepto, "CCT_DENOMINACION", "El concepto contable " + concepto);
        imp.codigoVisible = std::to_string(grupo) + "." + std::to_string(codigo);
    } else {
        imp.clave = CodigoCuentaDCContabilidad(g, b, c(4));
        LlenarCeldaDCContabilidad(g, c.fila, 6, nullptr, sucursal, b);
        imp.nombre = nombreBuscado(b.cuenta, "CTA_DENOMINACION", "La cuenta contable " + c(4));
        imp.codigoVisible = business::FormatearCuentaContable(FormatoDCContabilidad(g, b), imp.clave, true);
    }
    return imp;
}

// MonedaFilaContable from the row's cells read once, `local` the local currency.
MonedaContable monedaFila(const Fila& c, const std::string& local) {
    const long long moneda = numeroOCero(c(18));
    MonedaContable m;
    m.moneda = moneda != 0 ? std::to_string(moneda) : local;
    m.local = m.moneda == local;
    m.cambio = !m.local && esMonto(c(20)) && monto(c(20)) > db::Currency{} ? c(20) : "1";
    return m;
}

}  // namespace

ImputacionContable ImputacionContableFila(const GrillaLineas& g, int fila, std::int16_t sucursal,
                                          const BusquedasDCContabilidad& b) {
    return imputacionFila(Fila(g, fila), g, sucursal, b);
}

MonedaContable MonedaFilaContable(const GrillaLineas& g, int fila) {
    return monedaFila(Fila(g, fila), pesos(g.s));
}

void CopiarDCContabilidad(const GrillaLineas& g, const CopiaDocumento& k, std::int16_t sucursal,
                          const BusquedasDCContabilidad& b, const MarcasCopia& marcas) {
    // What every row shares, read where the first row reads it: the ledger's entity type and the local
    // currency (the ledger's format is kept by `b`).
    std::optional<std::string> local;
    const auto fijar = [&](RegistroLst& r) {
        r.fijo(5, db::Value(entidadContable(g.s)));
        r.fijo(6, db::Value("0"));
        r.fijo(7, db::Value("1"));
        r.fijo(8, db::Value("CB"));
        r.fijo(10, db::Value(k.fechaIngreso));
        r.fijo(12, db::Value("1"));
    };
    porLinea(g, k, treasury::seccionlst::DCContabilidad, fijar, [&](RegistroLst& r, const Fila& c) {
        ponerGrupo(r, 200000 + c.fila);
        const ImputacionContable imp = imputacionFila(c, g, sucursal, b);
        r.poner(9, db::Value(imp.esConcepto ? "CT" : "CB"));
        r.directo(det::ClaveMovimiento, imp.clave);
        const std::string& nombre = imp.nombre;
        const std::string& codigoVisible = imp.codigoVisible;
        const std::string lado = c(17);
        r.poner(13, db::Value(lado.empty() ? std::string() : lado == "D" ? "D" : "H"));
        if (!local) local = pesos(g.s);
        const MonedaContable m = monedaFila(c, *local);
        r.poner(15, db::Value(m.moneda));
        r.poner(16, db::Value(m.cambio));
        r.poner(28, db::Value(m.local ? c(21) : c(19)));
        r.poner(29, db::Value(c(21)));
        r.directo(det::Referencia, conMarca(marcaOrigen(c, marcas), nombre));
        if (c(10) == "B") {
            const std::string comprobante = c(11);
            if (!comprobante.empty()) {
                r.poner(31, db::Value(medio(comprobante, 1, 2)));
                r.poner(32, db::Value(medio(comprobante, 3)));
            }
            r.poner(33, db::Value(c(12)));
            r.poner(34, db::Value(c(13)));
            r.poner(35, db::Value(c(14)));
            r.poner(36, db::Value(treasury::FechaLst(c(15))));
            r.poner(37, db::Value(treasury::FechaLst(c(16))));
        }
        r.directo(det::Denominacion, codigoVisible);
        return true;
    });
    b.concepto.reset(), b.cuenta.reset();
}

void CopiarRetenciones(const GrillaLineas& g, const CopiaDocumento& k, const ReglasRetencionCopia& reglas) {
    const std::string local = pesos(g.s);
    const int n = FilasCopia(g);
    std::optional<RegistroLst> r;
    for (int fila = 1; fila <= n; ++fila) {
        const Fila c(g, fila);
        const db::Currency calculada = monto(c(6)), aplicada = monto(c(13));
        if (calculada <= db::Currency{} && aplicada <= db::Currency{}) continue;
        if (!r) fijarCabecera(r.emplace(g.s, RegistroLst::Detalle), k, treasury::seccionlst::Retenciones);
        ponerGrupo(*r, 400000 + fila);
        r->poner(5, db::Value(entidadContable(g.s)));
        r->poner(6, db::Value("0"));
        r->poner(7, db::Value("0"));
        r->poner(8, db::Value(c(2)));
        r->poner(9, db::Value(c(3)));
        r->poner(10, db::Value(k.fechaIngreso));
        const std::string retencion = c(4);
        r->directo(det::ClaveMovimiento, retencion);
        r->poner(12, db::Value("1"));
        r->poner(13, db::Value(reglas.lado));
        r->poner(15, db::Value(local));
        r->poner(16, db::Value("1"));
        r->poner(17, db::Value("0"));
        r->poner(18, db::Value("0"));
        r->poner(19, importe(monto(c(5))));
        r->poner(20, importe(monto(c(12))));
        r->poner(21, db::Value(treasury::ObtenerTasaDetalle(retencion) != db::Currency{} ? "P" : "R"));
        if (reglas.conTasa) {
            r->poner(22, db::Value(c(7)));
            r->poner(23, db::Value(c(11)));
        }
        r->poner(28, importe(calculada));
        r->poner(29, importe(aplicada));
        r->directo(det::Referencia, "");
        r->directo(det::Denominacion, retencion);
        if (aplicada > db::Currency{}) r->ejecutar();
    }
}

namespace {

// A bank code as a number: "" stays empty; anything that is no amount is a type mismatch.
db::Value codigoBanco(const std::string& t) {
    if (t.empty()) return {};
    const std::optional<db::Currency> c = db::Currency::parse(os::trimSpaces(t));
    if (!c) throw std::invalid_argument("No coinciden los tipos");
    return importe(*c);
}

// A value's date "yyyymmdd" as the copy shows it: the empty date for an empty cell, and "" for the
// program's empty date.
std::string fechaValor(const std::string& celda, const CopiaDocumento& k) {
    const std::string f = celda.empty() ? k.fechaVacia : treasury::FechaLst(celda);
    return f == "01/01/1900" ? std::string() : f;
}

// What every value line of a writer shares, fixed once in its record: the print key and the direction
// (a small integer, which its text reads as).
void fijarValores(RegistroLst& r, const CopiaDocumento& k, std::uint8_t ingresoEgreso) {
    r.fijo(1, db::Value(k.sucursal));
    r.fijo(2, db::Value(k.caratula));
    r.fijo(4, db::Value(std::int16_t{ingresoEgreso}));
}

// A row's number at a small-integer place: as that number when it fits (what its text reads as),
// else as it is (its text, which the procedure refuses).
db::Value numeroCorto(int n) {
    return n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max()
               ? db::Value(static_cast<std::int16_t>(n))
               : db::Value(n);
}

// One value line of the copy, from row `fila`'s cells (c(1) to c(25) as the grid shows them), in a
// record fixed by fijarValores.
template <class Celdas>
void copiarValor(RegistroLst& r, const CopiaDocumento& k, int fila, const Celdas& c) {
    r.poner(3, numeroCorto(fila));
    r.poner(5, db::Value(c(1)));
    r.poner(6, db::Value(c(5)));
    r.poner(7, codigoBanco(c(6)));
    r.poner(8, db::Value(c(7)));
    r.poner(9, codigoBanco(c(8)));
    r.poner(10, db::Value(c(9)));
    r.directo(11, fechaValor(c(10), k));
    r.directo(12, fechaValor(c(11), k));
    r.poner(13, db::Value(c(12)));
    r.poner(14, db::Value(c(13)));
    const std::optional<long long> estado = NumeroCopia(c(14));
    r.poner(15, db::Value(static_cast<std::int16_t>(estado && *estado >= 0 && *estado <= 255 ? *estado : 0)));
    for (int p = 16; p <= 24; ++p) r.poner(p, db::Value(c(p - 1)));
    r.poner(25, db::Value(c(25)));
    r.poner(26, db::Value(c(24)));
    r.poner(27, db::Value(c(4)));
}

}  // namespace

void CopiarValores(const GrillaLineas& g, const CopiaDocumento& k, std::uint8_t ingresoEgreso) {
    porFila(
        g, RegistroLst::Valor, [&](RegistroLst& r) { fijarValores(r, k, ingresoEgreso); },
        [&](RegistroLst& r, const Fila& c) {
            copiarValor(r, k, c.fila, c);
            return true;
        });
}

void CopiarValores(const std::vector<FilaValor>& filas, const CopiaDocumento& k, std::uint8_t ingresoEgreso) {
    // The rows' lookups read each reference row once, as a load does.
    const data::LecturasDeCarga lecturas;
    std::optional<RegistroLst> r;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (!r) fijarValores(r.emplace(k.s, RegistroLst::Valor), k, ingresoEgreso);
        const auto celda = [&](int columna) -> const std::string& {
            return filas[i].celdas.at(static_cast<std::size_t>(columna));
        };
        copiarValor(*r, k, static_cast<int>(i) + 1, celda);
        r->ejecutar();
    }
}

void CopiarAnticipo(const GrillaLineas& g, const CopiaDocumento& k, const AnticipoCopia& a,
                    db::Currency& neto) {
    const int n = FilasCopia(g);
    neto = db::Currency{};
    if (a.anticipo <= db::Currency{}) return;
    std::int32_t grupo = n + 1;
    db::Currency cantidad = a.anticipo;
    if (a.porAntiguedad) {
        const std::string resta = std::string(a.suma) == "D" ? "H" : "D";
        for (int fila = 1; fila <= g.grid.maxRows(); ++fila) {
            const std::string pago = forms::ObtenerCelda(g.form, g.grid, fila, a.colPago, false, "");
            if (!db::Currency::parse(os::trimSpaces(pago))) continue;
            const std::string lado = forms::ObtenerCelda(g.form, g.grid, fila, a.colDH, false, "");
            if (lado == a.suma) neto = neto + monto(pago);
            if (lado == resta) neto = neto - monto(pago);
        }
        if (!(neto < a.anticipo)) return;
        grupo = 1;
        cantidad = a.anticipo - neto;
    }
    RegistroLst r(g.s, RegistroLst::Detalle);
    cabeceraLinea(r, k, grupo, treasury::seccionlst::CtaCte);
    for (int p : {5, 6, 7}) r.poner(p, db::Value("0"));
    for (int p : {8, 9, 12}) r.poner(p, db::Value(" "));
    r.poner(10, db::Value(k.fechaVacia));
    r.poner(det::ClaveMovimiento, db::Value("PAGO ANTICIPADO GENERADO"));
    r.poner(13, db::Value(a.lado));
    r.poner(15, treasury::ParametroIE(g.s, "PAR_GEN_MONEDAPESOS"));
    r.poner(16, db::Value("1"));
    for (int p : {17, 18, 19, 20, 28, 29}) r.poner(p, importe(cantidad));
    r.directo(det::Referencia, "");
    r.directo(det::Denominacion, "PAGO ANTICIPADO GENERADO");
    r.ejecutar();
}

void PonerDestinatarioCopia(RegistroLst& r, const DestinatarioCopia& d) {
    if (d.aCuentas) r.poner(19, db::Value(claveCeros("", d.uen, d.codigo)));
    r.poner(20, db::Value(d.aCuentas ? d.nombre : std::string(os::trimSpaces(d.nombre))));
    const std::array<std::string, 8> items = ItemsDestinatarioCopia(d);
    for (std::size_t i = 0; i < items.size(); ++i) r.directo(static_cast<int>(35 + i), items[i]);
}

std::array<std::string, 8> ItemsDestinatarioCopia(const DestinatarioCopia& d) {
    const db::Value postal = data::CampoSiHay(d.codigoPostal, "CPT_CODIGO");
    const db::Value provincia = data::CampoSiHay(d.codigoPostal, "CPT_PROVINCIA");
    return {std::to_string(d.aCuentas ? d.uen : 0),
            std::to_string(d.aCuentas ? d.codigo : 0),
            d.nombre,
            d.domicilio,
            postal.isNull() ? "0" : postal.toText(),
            provincia.isNull() ? "0" : provincia.toText(),
            d.cuit,
            d.condicionIva};
}

void PonerEncabezadoCopia(RegistroLst& r, data::Session& s, const EncabezadoCopia& e) {
    const auto car = [&](const char* columna) { return data::CampoSiHay(e.guardada, columna); };
    r.poner(1, db::Value(e.sucursal));
    r.poner(2, db::Value(e.caratula));
    r.poner(3, db::Value(e.fechaIngreso));
    r.poner(4, db::Value(e.grupoOperador));
    r.poner(5, db::Value(e.codigoOperador));
    r.poner(6, car("CAR_TIPOENTIDAD"));
    r.poner(7, car("CAR_CLASEMOV"));
    r.poner(8, car("CAR_IMPUTACIONUNICA"));
    r.poner(9, db::Value(e.tipoComprobante));
    r.poner(10, db::Value(e.codComprobante));
    r.poner(11, db::Value(e.caja));
    r.poner(12, db::Value(e.fechaCaja));
    r.poner(13, car("CAR_EQUIPOINGRESO"));
    r.poner(14, db::Value(e.fechaVacia));
    r.poner(15, db::Value(e.docContable));
    r.poner(17, car("CAR_CODIGOSUBDIARIO"));
    r.poner(18, db::Value(e.asiento));
    r.poner(22, data::CampoSiHay(&s.GLO_EmpresaIE, "EMP_APROPIACIONIVA"));
    r.poner(23, db::Value(e.referencia));
    r.poner(24, db::Value(e.observaciones));
    r.poner(28, importe(e.cambio));
    r.directo(43, e.titulo);
}

void EscritorCopia(const char* nombre, const std::function<void()>& escribir) {
    try {
        escribir();
    } catch (const std::exception&) {
        throw FallaEscritorCopia{std::string(nombre) + "_", std::current_exception()};
    }
}

void MostrarFallaCopia(ui::Host& host, const FallaEscritorCopia& f) {
    for (const std::string& prefijo : {f.prefijo, std::string()}) {
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host, e, prefijo);
        }
    }
}

std::string RutaReporteCaratula(const reports::Reportes& r, const std::string& nombre) {
    // The number of a report that is not in the report folder.
    constexpr std::int32_t kReporteInexistente = 53;
    const auto ruta = print::findTemplateFile(r.GLO_PathReportes, nombre);
    if (!ruta) throw config::ErrorEjecucion(kReporteInexistente, "No se encontró el reporte " + nombre + ".");
    return ruta->string();
}

std::string TextoListadoCaratula(reports::Reportes& r, std::int16_t sucursal, std::int32_t caratula) {
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "2", db::Value(sucursal));
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "3", db::Value(caratula));
    // The values travel typed: the report runs the listing with them, never as SQL text.
    return reports::ArmarExecReporte("List_Caratula", r.GLO_ParametrosReporte);
}

std::string TituloDocumentoImpreso(const std::string& caption, const std::string& documento) {
    return caption.empty() ? documento : caption + " - " + documento;
}

void PedirReporteCaratula(reports::Reportes& r, const std::string& archivo, const char* destino,
                          std::int16_t sucursal, std::int32_t caratula, const std::string& titulo,
                          std::int16_t copias) {
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = archivo;
    pedido.Destino = destino;
    pedido.Copias = copias;
    pedido.FormatoExportacion = 0;
    pedido.DestinoExportacion = 0;
    pedido.DesasignarRecordSet = "S";
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = TextoListadoCaratula(r, sucursal, caratula);
    pedido.Titulo = TituloDocumentoImpreso(
        titulo, "Carátula " + std::to_string(sucursal) + "-" + std::to_string(caratula));
    reports::ImprimirReporte(r, pedido);
}

}  // namespace documents
