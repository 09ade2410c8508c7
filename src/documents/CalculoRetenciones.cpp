#include "documents/CalculoRetenciones.h"

#include "data/Numeradores.h"
#include "documents/GrillaRetenciones.h"
#include "forms/DefinicionTabla.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/CalculoImpuestos.h"
#include "treasury/ClaveComprobanteCtaCte.h"
#include "treasury/FallosLectura.h"
#include "treasury/Impuestos.h"
#include "treasury/Retenciones.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace documents {

namespace col = colretencion;

namespace {

// The current-account key of a paid voucher.
treasury::ClaveComprobanteCtaCte clave(const ComprobanteImputado& c) {
    treasury::ClaveComprobanteCtaCte k;
    k.TipoEntidad = c.tipoEntidad;
    k.UenCuenta = c.uen;
    k.CodigoCuenta = c.cuenta;
    k.CodigoCtaCte = c.ctacte;
    k.TipoConcepto = c.tipo;
    k.Concepto = c.codigo;
    k.Letra = c.letra;
    k.PuntoVenta = c.puntoVenta;
    k.Numero = c.numero;
    k.Fecha = c.fecha;
    return k;
}

// A voucher code's regime that is none: not recorded (255) or reserved (254).
constexpr std::int16_t kSinRegimen = 255, kReservado = 254;
// The implementations that decide the concepts of the letter rule.
constexpr std::int16_t kImplementacionDN1575 = 13, kImplementacionM201 = 32, kImplementacion104 = 12;
constexpr std::int64_t kTasaCero = 999;

const db::Currency kUno = db::Currency::fromUnits(db::Currency::kScale);

db::Currency codigoTasaCero() {
    return db::Currency::fromUnits(kTasaCero * db::Currency::kScale);
}

int numero(std::string_view t) {
    t = os::trimSpaces(t);
    int n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return !t.empty() && ec == std::errc() && p == t.data() + t.size() ? n : 0;
}

db::Currency monto(const std::string& t) {
    return db::Currency::parse(os::trimSpaces(t)).value_or(db::Currency{});
}

std::string celda(const GrillaLineas& g, int fila, int columna) {
    return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "");
}

void poner(const GrillaLineas& g, int fila, int columna, std::string valor) {
    forms::AsignarCelda(g.form, g.grid, g.tabla, fila, columna, false, "", valor);
}
void poner(const GrillaLineas& g, int fila, int columna, db::Currency valor) {
    poner(g, fila, columna, valor.toString());
}

// The rows holding data: the last one left out when it is the empty entry row.
int filasDatos(const GrillaLineas& g) {
    int n = g.grid.dataRowCnt();
    if (n > 0 && forms::EsFilaVacia(g.form, g.grid, g.tabla, n)) --n;
    return n;
}

db::Value campo(const data::Recordset* rs, const char* nombre) {
    return data::CampoSiHay(rs, nombre);
}
std::int16_t entero(const data::Recordset* rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32Or(0));
}
db::Currency importe(const data::Recordset* rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    return v.isNull() ? db::Currency{} : v.toCurrency();
}
std::optional<db::DateTime> fecha(const data::Recordset* rs, const char* nombre) {
    const db::Value v = campo(rs, nombre);
    if (v.isNull() || v.toText().empty()) return std::nullopt;
    return v.toDate();
}

std::string letraMayuscula(const std::string& l) {
    return os::asciiUpper(os::Trim(l));
}

bool esClaseFactura(std::int16_t clase) {
    return clase >= 56 && clase <= 58;
}

// The concepts 201, 301 or 101 the vouchers' letters bring, at the entry date. The implementation dates
// are asked only when a voucher could bring one (a letter "M", or a letter "A" of classes 56 to 58).
std::vector<std::int16_t> conceptosPorLetra(data::Session& s, const DatosRetencion& d) {
    std::vector<std::int16_t> r;
    const bool letraM =
        std::any_of(d.comprobantes.begin(), d.comprobantes.end(),
                    [](const ComprobanteImputado& c) { return letraMayuscula(c.letra) == "M"; });
    const bool facturaA =
        std::any_of(d.comprobantes.begin(), d.comprobantes.end(), [](const ComprobanteImputado& c) {
            return letraMayuscula(c.letra) == "A" && esClaseFactura(c.claseMov);
        });
    if (!letraM && !facturaA) return r;
    if (ImplementacionVigente(s, kImplementacionM201, d.fechaIngreso)) {
        if (letraM) r.push_back(201);
        if (facturaA) r.push_back(301);
    } else if (letraM && ImplementacionVigente(s, kImplementacionDN1575, d.fechaIngreso)) {
        r.push_back(101);
    }
    return r;
}

void agregarNuevo(std::vector<std::int16_t>& lista, std::int16_t concepto) {
    if (std::find(lista.begin(), lista.end(), concepto) == lista.end()) lista.push_back(concepto);
}

// Each voucher's regime for the tax, when it passes `acepta` and is none of the two reserved values.
template <class F>
void regimenesComprobantes(data::Session& s, const DatosRetencion& d, std::int16_t impuesto,
                           std::vector<std::int16_t>& lista, F&& acepta) {
    for (const ComprobanteImputado& c : d.comprobantes) {
        const std::int16_t r = treasury::ObtenerRegimenImpuestoCodComprobante(s, c.tipo, c.codigo, impuesto);
        if (acepta(r) && r != kSinRegimen && r != kReservado) agregarNuevo(lista, r);
    }
}

void agregarFaltantes(const GrillaLineas& g, const ClaseRetencion& k,
                      const std::vector<std::int16_t>& lista) {
    for (std::int16_t c : lista)
        if (BuscarFilaRetencion(g, k.tipo, k.codigo, c) == 0)
            AgregarFilaRetencion(g, k, c, DescripcionRetencion(g.s, k, c));
}

// Phase one: a row for every regime and concept that applies.
void agregarFilas(const GrillaLineas& g, const DatosRetencion& d) {
    data::Session& s = g.s;
    const CuentaRetenciones& a = d.cuenta;
    const std::vector<std::int16_t> porLetra = conceptosPorLetra(s, d);
    if (a.regimenIIBB != 0) {
        std::vector<std::int16_t> lista{a.regimenIIBB};
        regimenesComprobantes(s, d, treasury::kImpuestoRetencionIIBB, lista,
                              [](std::int16_t r) { return r > 0; });
        agregarFaltantes(g, *ClasePorCodigo("B4396"), lista);
    }
    std::vector<std::int16_t> ganancias;
    if (a.situacionGanancias == treasury::kGananciasInscripto ||
        a.situacionGanancias == treasury::kGananciasNoInscripto) {
        ganancias.push_back(a.conceptoGanancias);
        regimenesComprobantes(s, d, treasury::kImpuestoRetencionGanancias, ganancias,
                              [](std::int16_t r) { return r >= 0; });
    }
    for (std::int16_t c : porLetra) agregarNuevo(ganancias, c);
    agregarFaltantes(g, *ClasePorCodigo("G2784"), ganancias);
    std::vector<std::int16_t> iva;
    if (a.regimenIVA != 0) {
        iva.push_back(a.regimenIVA);
        regimenesComprobantes(s, d, treasury::kImpuestoRetencionIVA, iva,
                              [](std::int16_t r) { return r > 0; });
    }
    for (std::int16_t c : porLetra) agregarNuevo(iva, c);
    agregarFaltantes(g, *ClasePorCodigo("I18"), iva);
}

// What one row's computation gives.
struct Resultado {
    db::Currency base, retencion, tasa, minimo, excedente, fijo, alternativa;
};

std::string anioMes(const std::optional<db::DateTime>& f) {
    return f ? f->yyyymmdd().substr(0, 6) : "";
}

// The withholding of a row's tax and concept on `base` (the computed or the typed one); `t` is the tax
// share of the paid vouchers (VAT of 101, 201 and 301). Nothing unless the base is above 0.
void calcular(data::Session& s, const std::string& codigo, std::int16_t c, const DatosRetencion& d,
              db::Currency t, Resultado& r) {
    const CuentaRetenciones& a = d.cuenta;
    const bool dn = treasury::esConceptoDN1575(c);
    if (r.base.units <= 0) return;
    if (codigo == "B4396") {
        r.retencion = treasury::CalcularRetencionIIBB(s, treasury::kImpuestoRetencionIIBB, c, r.base,
                                                      r.alternativa, r.tasa, r.minimo);
    } else if (codigo == "G2784") {
        db::Currency baseMes, retenidoMes;
        std::int16_t estado = treasury::kGananciasInscripto;
        if (!dn) {
            estado = a.situacionGanancias;
            treasury::ObtenerAcumuladoRetencionesMes(s, 1, d.uenCuenta, d.codigoCuenta,
                                                     anioMes(d.fechaIngreso), d.tipoRetencion, "G2784", 1, c,
                                                     baseMes, retenidoMes);
        }
        r.retencion = treasury::CalcularRetencionGanancias(
            s, estado, c, r.base, baseMes, retenidoMes, r.alternativa, r.tasa, r.minimo, r.excedente, r.fijo);
    } else {
        r.retencion = treasury::CalcularRetencionIVA(s, treasury::kImpuestoRetencionIVA, c, r.base,
                                                     r.alternativa, t, r.tasa, r.minimo);
    }
}

// Whether the row's tax and concept are computed for this account, and the alternative-rate code and
// account regime of its base.
bool aplica(const std::string& codigo, std::int16_t c, const DatosRetencion& d, db::Currency& alternativa,
            std::int16_t& regimen) {
    const CuentaRetenciones& a = d.cuenta;
    alternativa = {};
    if (!d.ctaCte) return false;
    const bool dn = treasury::esConceptoDN1575(c);
    if (codigo == "B4396") {
        regimen = a.regimenIIBB;
        if (a.regimenIIBB == 0 || c == 0) return false;
        if (c == a.regimenIIBB) alternativa = CodigoTasaAlternativa(d.fechaIngreso, a.venceIIBB, a.tasaIIBB);
        return true;
    }
    if (codigo == "G2784") {
        regimen = a.conceptoGanancias;
        if (dn) return true;
        if (a.situacionGanancias != treasury::kGananciasInscripto &&
            a.situacionGanancias != treasury::kGananciasNoInscripto)
            return false;
        if (c == a.conceptoGanancias)
            alternativa = CodigoTasaAlternativa(d.fechaIngreso, a.venceGanancias, a.tasaGanancias);
        return true;
    }
    regimen = a.regimenIVA;
    if (dn) return true;
    if (a.regimenIVA == 0 || c == 0) return false;
    if (c == a.regimenIVA) alternativa = CodigoTasaAlternativa(d.fechaIngreso, a.venceIVA, a.tasaIVA);
    return true;
}

// The rate mark of an alternative rate in force.
void marcarTasa(const GrillaLineas& g, int fila, db::Currency alternativa) {
    if (alternativa.units == 0) return;
    const db::Currency tasa = alternativa == codigoTasaCero() ? db::Currency{} : alternativa;
    poner(g, fila, col::Retencion, treasury::AgregarTasaDetalle(celda(g, fila, col::Retencion), tasa));
}

void ponerAplicadas(const GrillaLineas& g, int fila, std::int16_t c, const Resultado& r) {
    poner(g, fila, col::Tasa, r.tasa);
    poner(g, fila, col::Minimo, r.minimo);
    poner(g, fila, col::TasaExcedente, r.excedente);
    poner(g, fila, col::MontoFijo, r.fijo);
    poner(g, fila, col::Concepto, std::to_string(c));
    poner(g, fila, col::BaseAplicada, r.base);
    poner(g, fila, col::RetAplicada, r.retencion);
}

// Phase two: one row recomputed on the vouchers' base.
void calcularFila(const GrillaLineas& g, int fila, const DatosRetencion& d) {
    const std::string codigo = os::Trim(celda(g, fila, col::Codigo));
    const ClaseRetencion* k = ClasePorCodigo(codigo);
    if (!k) return;
    const auto c = static_cast<std::int16_t>(numero(celda(g, fila, col::Concepto)));
    Resultado r;
    std::int16_t regimen = 0;
    db::Currency t;
    if (aplica(codigo, c, d, r.alternativa, regimen)) {
        r.base =
            CalcularBaseRetencion(g.s, d.comprobantes, k->impuesto, c, d.tipoRetencion, codigo, regimen, t);
        calcular(g.s, codigo, c, d, t, r);
    }
    marcarTasa(g, fila, r.alternativa);
    poner(g, fila, col::BaseCalculada, r.base);
    poner(g, fila, col::RetCalculada, r.retencion);
    if (os::trimSpaces(celda(g, fila, col::Editada)) != "1") ponerAplicadas(g, fila, c, r);
}

// The regime a voucher is of for the computation of a tax and concept (255: none).
std::int16_t regimenComprobante(data::Session& s, const ComprobanteImputado& c, std::int16_t impuesto,
                                std::int16_t concepto, const std::string& tipoRetencion,
                                const std::string& codigo, std::int16_t regimenDefecto) {
    auto delCodigo = [&] {
        const std::int16_t r = treasury::ObtenerRegimenImpuestoCodComprobante(s, c.tipo, c.codigo, impuesto);
        return r == kSinRegimen ? regimenDefecto : r;
    };
    if (codigo != "G2784" && codigo != "I18") return delCodigo();
    // A voucher whose whole base stays below the concept's minimum brings no withholding of it.
    auto porMinimo = [&](std::int16_t conceptoMinimo) -> std::int16_t {
        const treasury::ClaveComprobanteCtaCte k = clave(c);
        db::Currency impuestoCuota;
        const db::Currency base =
            treasury::CalcularBaseImponibleCuota(s, k, 1, c.deuda, tipoRetencion, codigo, impuestoCuota);
        const db::Currency minimo =
            codigo == "G2784"
                ? treasury::ObtenerMinimoNoImponibleGanancias(s, conceptoMinimo)
                : treasury::ObtenerMontoImpuesto(s, treasury::kImpuestoRetencionIVA, conceptoMinimo);
        return base < minimo ? kSinRegimen : conceptoMinimo;
    };
    const std::string letra = letraMayuscula(c.letra);
    if (letra == "M") return concepto == 101 || concepto == 201 ? porMinimo(concepto) : kSinRegimen;
    if (letra == "A" && esClaseFactura(c.claseMov)) return delCodigo();
    return concepto == 301 ? porMinimo(301) : kSinRegimen;
}

}  // namespace

CuentaRetenciones LeerCuentaRetenciones(const data::Recordset* rs) {
    CuentaRetenciones a;
    if (!data::TieneFila(rs)) return a;
    a.regimenIIBB = entero(rs, "MAE_CODIGORETIIBB4396");
    a.tasaIIBB = importe(rs, "MAE_PORCRETIIBB4396ALT");
    a.venceIIBB = fecha(rs, "MAE_VENCERETIIBB4396ALT");
    a.situacionGanancias = entero(rs, "MAE_SITUACIONGCIAS");
    a.conceptoGanancias = entero(rs, "MAE_CONCEPTOGCIAS");
    a.tasaGanancias = importe(rs, "MAE_TIPORETGCIASALT");
    a.venceGanancias = fecha(rs, "MAE_VENCETIPORETGCIASALT");
    a.regimenIVA = entero(rs, "MAE_CODIGORETIVA3125");
    a.tasaIVA = importe(rs, "MAE_PORCRETIVA3125ALT");
    a.venceIVA = fecha(rs, "MAE_VENCERETIVA3125ALT");
    return a;
}

db::Currency CodigoTasaAlternativa(const std::optional<db::DateTime>& fechaIngreso,
                                   const std::optional<db::DateTime>& vence, db::Currency tasa) {
    if (!fechaIngreso || !vence || vence->yyyymmdd() == "19000101") return {};
    if (fechaIngreso->yyyymmdd() > vence->yyyymmdd()) return {};
    return tasa.units == 0 ? codigoTasaCero() : tasa;
}

bool ImplementacionVigente(data::Session& s, std::int16_t codigo, const std::optional<db::DateTime>& fecha) {
    if (!fecha) return false;
    const std::string desde = data::ObtenerFechaVigenciaImplementacion(s, codigo).yyyymmdd();
    return desde != "19000101" && desde <= fecha->yyyymmdd();
}

db::Currency CalcularBaseRetencion(data::Session& s, const std::vector<ComprobanteImputado>& comprobantes,
                                   std::int16_t impuesto, std::int16_t concepto,
                                   const std::string& tipoRetencion, const std::string& codigo,
                                   std::int16_t regimenDefecto, db::Currency& impuestoOut) {
    db::Currency base, tax;
    impuestoOut = {};
    for (const ComprobanteImputado& c : comprobantes) {
        const std::int16_t r =
            regimenComprobante(s, c, impuesto, concepto, tipoRetencion, codigo, regimenDefecto);
        if (r < 0 || r == kSinRegimen || r == kReservado || (concepto >= 0 && r != concepto)) continue;
        db::Currency impuestoCuota;
        const db::Currency baseCuota = treasury::CalcularBaseImponibleCuota(
            s, clave(c), 0, c.deuda, tipoRetencion, codigo, impuestoCuota);
        if (baseCuota.units <= 0) continue;
        const db::Currency cambio = c.cambio.units == 0 ? kUno : c.cambio;
        const db::Currency pagado = treasury::proporcion(c.pago, kUno, cambio);
        db::Currency parteBase, parteImpuesto;
        if (c.deuda.units > 0) {
            parteBase = treasury::proporcion(pagado, baseCuota, c.deuda);
            if (impuestoCuota.units > 0) parteImpuesto = treasury::proporcion(pagado, impuestoCuota, c.deuda);
        }
        parteBase = treasury::proporcion(parteBase, c.cambioOriginal, kUno);
        parteImpuesto = treasury::proporcion(parteImpuesto, c.cambioOriginal, kUno);
        if (os::trimSpaces(c.dh) == "H") {
            base = base + parteBase;
            tax = tax + parteImpuesto;
        } else {
            base = base - parteBase;
            tax = tax - parteImpuesto;
        }
    }
    impuestoOut = tax;
    return base;
}

void CalcularRetenciones(const GrillaLineas& g, const DatosRetencion& d) {
    treasury::VigilanciaLecturas v;
    if (d.ctaCte) agregarFilas(g, d);
    v.Verificar();
    const int n = filasDatos(g);
    for (int fila = 1; fila <= n; ++fila) {
        calcularFila(g, fila, d);
        v.Verificar();
    }
}

void RecalcularFilaRetencion(const GrillaLineas& g, int fila, const DatosRetencion& d) {
    treasury::VigilanciaLecturas v;
    const std::string codigo = os::Trim(celda(g, fila, col::Codigo));
    const auto c = static_cast<std::int16_t>(numero(celda(g, fila, col::Concepto)));
    Resultado r;
    std::int16_t regimen = 0;
    db::Currency t;
    if (ClasePorCodigo(codigo) && aplica(codigo, c, d, r.alternativa, regimen)) {
        r.base = monto(celda(g, fila, col::BaseAplicada));
        // VAT of 101, 201 and 301: the paid vouchers' tax in the typed base's proportion.
        if (codigo == "I18" && treasury::esConceptoDN1575(c)) {
            r.alternativa = {};
            db::Currency f = CalcularBaseRetencion(g.s, d.comprobantes, treasury::kImpuestoRetencionIVA, c,
                                                   d.tipoRetencion, codigo, regimen, t);
            t = f.units > 0 && r.base.units > 0 ? treasury::proporcion(r.base, t, f) : db::Currency{};
        } else {
            t = {};
        }
        calcular(g.s, codigo, c, d, t, r);
    }
    v.Verificar();
    marcarTasa(g, fila, r.alternativa);
    ponerAplicadas(g, fila, c, r);
    poner(g, fila, col::Editada, "1");
}

bool ConceptoRetencionPermitido(data::Session& s, const std::string& tipo, int concepto,
                                const std::optional<db::DateTime>& fechaIngreso) {
    std::int16_t implementacion = 0;
    if (tipo == "RJ" || tipo == "RH") {
        if (concepto == 101) implementacion = kImplementacionDN1575;
        if (concepto == 201 || concepto == 301) implementacion = kImplementacionM201;
        if (tipo == "RJ" && (concepto == 104 || concepto == 105)) implementacion = kImplementacion104;
        if (tipo == "RH" && (concepto == 102 || concepto == 103)) implementacion = kImplementacion104;
    }
    return implementacion == 0 || ImplementacionVigente(s, implementacion, fechaIngreso);
}

bool AgregarRetencionElegida(const GrillaLineas& g, const RetencionElegida& r,
                             const std::optional<db::DateTime>& fechaIngreso) {
    if (r.clase <= 0 || r.tipo.empty() || r.codigo.empty() || r.concepto < 0) return false;
    const ClaseRetencion* k = ClasePorTipo(r.tipo);
    if (!k || BuscarFilaRetencion(g, r.tipo, r.codigo, r.concepto) != 0) return false;
    if (!ConceptoRetencionPermitido(g.s, r.tipo, r.concepto, fechaIngreso)) return false;
    AgregarFilaRetencion(g, *k, r.concepto, DescripcionRetencion(g.s, *k, r.concepto));
    return true;
}

}  // namespace documents
