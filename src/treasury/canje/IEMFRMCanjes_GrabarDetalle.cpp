// The imputation lines of a new canje's current-account, D/C current-account and Varios grids: one line
// of IECARATULASIMPDET per row in its grid's range, read once at "Grabar" and written inside the save
// after the header (posting/GrabarCanje). The canje keeps no listing copy of its lines. Each D/C note
// takes its number from the branch's NUMERADOR_DEBCRE_CUENTAS inside the save, shown in column 1 of its
// row.
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/DCCtaCte.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"
#include "treasury/library/TablasReferencia.h"

#include <optional>
#include <string>

namespace treasury::canje {

namespace {

using db::Value;
namespace campo = campoimp;

constexpr const char* kFecha = "DD/MM/AAAA";
constexpr std::int32_t kDivisionPorCero = 11, kCuentaInexistente = 12;
constexpr int kColNumeroNota = 1;

long long numero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}
std::string ceros(long long n, std::size_t ancho) {
    return documents::CerosCopia(n, ancho);
}
bool esMonto(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).has_value();
}
std::string desde(const std::string& t, std::size_t posicion) {
    return posicion < t.size() ? t.substr(posicion) : std::string();
}

// The cells of one grid row, as the writers read them (no zero default, no quotes).
struct Celdas {
    IEMFRMCanjes& f;
    ui::Grid& grid;
    int fila;
    std::string operator()(int columna, const char* formato = "") const {
        return forms::ObtenerCelda(f, grid, fila, columna, false, formato);
    }
};

// The rows a grid's writer writes (none when its tab is off for the canje's code): the data rows, less
// an empty last one.
int FilasAGrabar(IEMFRMCanjes& f, int solapaGrilla, ui::Grid& grid, forms::DefinicionTabla& tabla,
                 data::Session& s) {
    if (!f.SolapaAGrabar(solapaGrilla)) return 0;
    return documents::FilasCopia({f, grid, tabla, s});
}

// The row's local amount A (0 when the cell holds none) and its rate R (1 when the cell holds none);
// a rate of 0 stops the save rather than dividing by it.
struct Montos {
    db::Currency local, cambio;
    std::string enMoneda;
};
Montos MontosFila(const std::string& monto, const std::string& cambio, const char* grilla, int fila) {
    Montos m{documents::MontoCopia(monto),
             esMonto(cambio) ? documents::MontoCopia(cambio) : db::Currency::parse("1").value(),
             {}};
    if (m.cambio == db::Currency{})
        throw config::ErrorEjecucion(kDivisionPorCero, std::string("División por cero: la fila ") +
                                                           std::to_string(fila) + " de " + grilla +
                                                           " tiene cambio 0");
    m.enMoneda = db::divideHalfEven(m.local, m.cambio).toString();
    return m;
}

// A line's fields as the save will send them.
struct Linea {
    LineaImputacionCanje l;
    void poner(int campo, Value valor) { l.campos.emplace_back(campo, std::move(valor)); }
    void directo(int campo, std::string texto) { l.directos.emplace_back(campo, std::move(texto)); }
};

// The fields every line of these grids shares: the line number, the fixed "0", the currency amounts,
// the reference, the empty bank dates and the installation's UEN.
LineaImputacionCanje CerrarLinea(data::Session& s, Linea& r, RangoGrupos rango, int fila, const Montos& m,
                                 const std::string& referencia, const std::string& fechaVacia) {
    r.poner(campo::GrupoLinea, Value(GrupoLinea(rango, fila)));
    r.poner(campo::Auxiliar, Value("0"));
    r.poner(campo::BrutoMoneda, Value(m.enMoneda));
    r.poner(campo::NetoMoneda, Value(m.enMoneda));
    r.poner(campo::Referencia, Value(referencia));
    r.poner(campo::BanFechaMovimiento, Value(fechaVacia));
    r.poner(campo::BanFechaVencimiento, Value(fechaVacia));
    r.poner(campo::UenInstalacion, Value(s.GLO_CodigoUEN));
    return std::move(r.l);
}

}  // namespace

std::vector<LineaImputacionCanje> IEMFRMCanjes::LineasCtaCte() {
    std::vector<LineaImputacionCanje> lineas;
    const int n = FilasAGrabar(*this, solapa::CtaCte, SsprCtaCte, Tabla(subarea::CtaCte), s_);
    if (n < 1) return lineas;
    const std::string vacia = FechaVaciaLst(s_);
    for (int i = 1; i <= n; ++i) {
        const Celdas c{*this, SsprCtaCte, i};
        Linea r;
        r.poner(campo::TipoEntidad, Value(c(1)));
        r.poner(campo::CodigoEntidad, Value(ceros(numero(c(2)), 5) + ceros(numero(c(3)), 10)));
        r.poner(campo::CodigoCtaCte, Value(c(4)));
        r.poner(campo::TipoConCtaCte, Value(c(colctacte::TipoComprobante)));
        r.poner(campo::ConceptoCtaCte, Value(c(colctacte::CodigoComprobante)));
        r.poner(campo::FechaMovimiento, Value(c(13, kFecha)));
        r.directo(campo::ClaveMovimiento, c(7).substr(0, 1) + ceros(numero(c(colctacte::PuntoVenta)), 5) +
                                              ceros(numero(c(colctacte::Numero)), 10));
        r.poner(campo::DivisMovimiento, Value(std::to_string(documents::NumeroCopia(c(15)).value_or(1))));
        r.poner(campo::Afectacion, Value(c(colctacte::DH)));
        r.poner(campo::Agrupacion, Value(c(12)));
        r.poner(campo::Moneda, Value(c(colctacte::Moneda)));
        const std::string cambio = c(colctacte::Cambio), pago = c(colctacte::Pago);
        r.poner(campo::Cambio, Value(esMonto(cambio) ? cambio : std::string()));
        r.poner(campo::DeudaMoneda, Value(esMonto(c(20)) ? c(20) : std::string()));
        r.poner(campo::DeudaLocal, Value(c(24)));
        r.poner(campo::BrutoLocal, Value(pago));
        r.poner(campo::MontoDrrMoneda, Value(c(21)));
        r.poner(campo::MontoDrr, Value(c(22)));
        r.poner(campo::NetoLocal, Value(pago));
        lineas.push_back(
            CerrarLinea(s_, r, grupos::CtaCte, i, MontosFila(pago, cambio, "Cta. Cte.", i), c(14), vacia));
    }
    return lineas;
}

std::vector<NotaDCCanje> IEMFRMCanjes::NotasDC(bool conLineas) {
    // Every row is posted to its account; only the rows the tab writes take a line and a number.
    const std::vector<documents::NotaDCCtaCte> movimientos =
        documents::NotasDCCtaCte({*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_}, ColumnasDC());
    std::vector<NotaDCCanje> notas;
    for (std::size_t i = 0; i < movimientos.size(); ++i)
        notas.push_back({static_cast<int>(i) + 1, std::nullopt, movimientos[i]});
    const int n =
        conLineas ? FilasAGrabar(*this, solapa::DCCtaCte, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_) : 0;
    if (n < 1) return notas;
    const std::string vacia = FechaVaciaLst(s_);
    data::Recordset codigoDC;
    for (int i = 1; i <= n; ++i) {
        const Celdas c{*this, SsprDCCtaCte, i};
        Linea r;
        // The account as "UU" and the code after it; a row naming neither cannot be posted.
        const std::string cuenta = c(2);
        const long long uen = numero(std::string(os::trimSpaces(cuenta.substr(0, 2)))),
                        codigoCuenta = numero(std::string(os::trimSpaces(desde(cuenta, 2))));
        if (uen == 0 && codigoCuenta == 0)
            throw config::ErrorEjecucion(kCuentaInexistente, "CUENTA INEXISTENTE");
        r.poner(campo::TipoEntidad, Value("1"));
        r.poner(campo::CodigoEntidad, Value(ceros(uen, 5) + ceros(codigoCuenta, 10)));
        const std::string codigoCompleto = c(6), tipo = codigoCompleto.substr(0, 2),
                          codigo = desde(codigoCompleto, 2);
        codigoDC.reset();
        if (!tipo.empty() && !codigo.empty()) AbrirCodComprobante(s_, tipo, codigo, codigoDC);
        const Value codigoCtaCte = data::CampoSiHay(&codigoDC, "TCC_CODIGOCTACTE");
        r.poner(campo::CodigoCtaCte, Value(codigoCtaCte.isNull() ? std::string("1") : codigoCtaCte.toText()));
        r.poner(campo::TipoConCtaCte, Value(tipo));
        r.poner(campo::ConceptoCtaCte, Value(codigo));
        r.poner(campo::FechaMovimiento, Value(c(19, kFecha)));
        // The movement key waits for the note's number, drawn inside the save.
        r.poner(campo::DivisMovimiento, Value("1"));
        r.poner(campo::Afectacion, Value(c(coldcctacte::DH)));
        r.poner(campo::Agrupacion, Value(c(14)));
        r.poner(campo::Moneda, Value(c(21)));
        const Montos m = MontosFila(c(coldcctacte::Monto), c(24), "D/C Cta. Cte.", i);
        r.poner(campo::Cambio, Value(m.cambio.toString()));
        r.poner(campo::BrutoLocal, Value(m.local.toString()));
        r.poner(campo::NetoLocal, Value(m.local.toString()));
        notas[static_cast<std::size_t>(i) - 1].linea =
            CerrarLinea(s_, r, grupos::DCCtaCte, i, m, c(18), vacia);
    }
    codigoDC.reset();
    return notas;
}

std::vector<LineaImputacionCanje> IEMFRMCanjes::LineasVarios() {
    std::vector<LineaImputacionCanje> lineas;
    const int n = FilasAGrabar(*this, solapa::Varios, SsprVarios, Tabla(subarea::Varios), s_);
    if (n < 1) return lineas;
    const std::string vacia = FechaVaciaLst(s_);
    const Value entidad = ParametroIE(s_, "PAR_ENT_VARIOS");
    for (int i = 1; i <= n; ++i) {
        const Celdas c{*this, SsprVarios, i};
        Linea r;
        r.poner(campo::TipoEntidad, entidad);
        r.poner(campo::CodigoEntidad, Value("0"));
        r.poner(campo::CodigoCtaCte, Value("1"));
        r.poner(campo::TipoConCtaCte, Value(c(4)));
        r.poner(campo::ConceptoCtaCte, Value(c(5)));
        r.poner(campo::FechaMovimiento, Value(c(9, kFecha)));
        r.directo(campo::ClaveMovimiento, ceros(numero(c(2)), 5) + ceros(numero(c(3)), 10));
        r.poner(campo::DivisMovimiento, Value(std::to_string(documents::NumeroCopia(c(11)).value_or(1))));
        r.poner(campo::Afectacion, Value(c(colvarios::DH)));
        r.poner(campo::Agrupacion, Value("0"));
        r.poner(campo::Moneda, Value(c(14)));
        const std::string cambio = c(19);
        r.poner(campo::Cambio, Value(esMonto(cambio) ? cambio : std::string()));
        r.poner(campo::DeudaMoneda, Value(esMonto(c(16)) ? c(16) : std::string()));
        r.poner(campo::DeudaLocal, Value(c(20)));
        const Montos m = MontosFila(c(colvarios::Pago), cambio, "Varios", i);
        r.poner(campo::BrutoLocal, Value(m.local.toString()));
        r.poner(campo::MontoDrrMoneda, Value(c(17)));
        r.poner(campo::MontoDrr, Value(c(18)));
        r.poner(campo::NetoLocal, Value(m.local.toString()));
        lineas.push_back(CerrarLinea(s_, r, grupos::Varios, i, m, c(10), vacia));
    }
    return lineas;
}

// The writers on the form's own carátula, as a step of the save writes them.
void IEMFRMCanjes::SsprCtaCte_GrabarDetalle() {
    GrabarLineasImputacion(s_, UenLineas(), LOC_NumeroCaratula, LineasCtaCte());
}

void IEMFRMCanjes::SsprDCCtaCte_GrabarDetalle() {
    CanjeAGrabar c;
    c.sucursal = SucursalEncabezado();
    c.uen = UenLineas();
    c.notasDC = NotasDC(true);
    c.notaNumerada = NotaNumerada();
    GrabarNotasDC(s_, c, LOC_NumeroCaratula);
}

void IEMFRMCanjes::SsprVarios_GrabarDetalle() {
    GrabarLineasImputacion(s_, UenLineas(), LOC_NumeroCaratula, LineasVarios());
}

db::Value IEMFRMCanjes::UenLineas() {
    return Value(forms::CMObtieneValorControl(*this, FintUenCanje, false, false, ""));
}

std::function<void(int, std::int32_t)> IEMFRMCanjes::NotaNumerada() {
    return [this](int fila, std::int32_t numero) {
        std::string texto = std::to_string(numero);
        forms::AsignarCelda(*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), fila, kColNumeroNota, false, "",
                            texto);
    };
}

}  // namespace treasury::canje
