#include "treasury/receipt/posting/GrabarRecibo.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/Numeradores.h"
#include "documents/GrabacionComprobante.h"
#include "treasury/Asientos.h"
#include "treasury/ListadoCaratula.h"

#include <utility>

namespace treasury::receipt {

namespace {

using db::Value;

constexpr const char* kLibroRecibos = "RC";

// A step of the save: its error leaves under the step's name.
template <class F>
void paso(const char* nombre, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const FallaPasoRecibo&) {
        throw;
    } catch (const std::exception&) {
        throw FallaPasoRecibo{nombre, std::current_exception()};
    }
}

void escritor(const char* nombre, const std::function<void()>& w) {
    if (w) paso(nombre, w);
}

std::int32_t numeradorSucursal(data::Session& s, std::int16_t sucursal, const char* numerador,
                               const char* tarea) {
    return data::IEObtenerNumerador(s, *s.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", numerador,
                                    {{"SUN_CODIGO", Value(sucursal)}, {"SUN_NUMERADOR", Value(numerador)}},
                                    tarea, "SUN_VALOR", "SUN_TOPE");
}

// The carátula, entry and receipt numbers in that order; false as soon as one numerator refuses.
bool tomarNumeros(data::Session& s, std::int16_t sucursal, NumerosRecibo& n) {
    const std::int32_t caratula =
        numeradorSucursal(s, sucursal, "NUMERADOR_CARATULAS", "Numeración de una Caratula");
    if (caratula <= 0) return false;
    n.caratula = caratula;
    n.asiento = -1;
    if (GeneraAsientosSucursal(s, sucursal)) {
        const std::int32_t asiento =
            numeradorSucursal(s, sucursal, "NUMERADOR_ASIENTOS", "Numeración de un Asiento");
        if (asiento > 0) n.asiento = asiento;
    } else {
        n.asiento = 0;
    }
    if (n.asiento < 0) return false;
    const std::int32_t recibo =
        data::IEObtenerNumerador(s, *s.Graba_conexion, data::kBaseDeDatos, "IETCOMPROBSUC",
                                 kLibroRecibos + documents::ConCeros(sucursal, 5),
                                 data::CondicionLibro(*s.Graba_conexion, kLibroRecibos, sucursal),
                                 "Numeración de un Recibo", "TCO_NUMEROINICIO", "TCO_NUMEROFINAL");
    if (recibo <= 0) return false;
    n.recibo = recibo;
    return true;
}

// Alta_Caratulas' positions the listing copy repeats, in the copy's order (1 to 34).
constexpr std::array<int, 34> kCompartidasLst = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                 13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 27, 28,
                                                 29, 30, 31, 32, 33, 34, 35, 36, 37, 39};

}  // namespace

std::string InformacionAuditoria(const AuditoriaRecibo& a, std::int32_t caratula, std::int32_t recibo) {
    std::string t;
    if (!a.tipo.isNull()) t += a.tipo.toText();
    if (!a.codigo.isNull()) t += "." + a.codigo.toText();
    t += "-C:" + std::to_string(caratula) + "-R:" + std::to_string(recibo);
    if (a.puntoVentaManual != 0 || a.numeroManual != 0)
        t += "(" + std::to_string(a.puntoVentaManual) + "-" + std::to_string(a.numeroManual) + ")";
    return t;
}

void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion) {
    data::LlamadaListado q(s, "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}");
    q.ponerTexto(1, "A");
    q.ponerTexto(2, operacion);
    q.poner(3, Value(sucursal));
    q.ponerTexto(4, s.GLO_UsuarioBloqueo);
    q.ponerTexto(5, informacion);
    q.ponerTexto(6, "Recibo de Cobro");
    q.ponerTexto(7, "Caja y Contabilidad");
    q.ejecutar();
}

void GrabarMaestro(data::Session& s, const CabeceraRecibo& c, std::int16_t sucursal, const NumerosRecibo& n) {
    std::array<Value, 42> v = c.caratula;
    v[poscaratula::Sucursal] = Value(sucursal);
    v[poscaratula::Caratula] = Value(n.caratula);
    v[poscaratula::Recibo] = Value(n.recibo);
    v[poscaratula::Asiento] = Value(n.asiento);
    v[poscaratula::Observaciones] = Value(c.observaciones);
    RegistroLst lst(s, RegistroLst::Maestro);
    {
        data::LlamadaListado alta(
            s, data::LlamadaProcedimiento("Alta_Caratulas", 42, data::EstiloLlamada::Espaciado));
        for (int p = 1; p <= poscaratula::Cantidad; ++p) {
            if (p == poscaratula::Observaciones)
                alta.ponerTexto(static_cast<std::int16_t>(p), c.observaciones);
            else
                alta.poner(static_cast<std::int16_t>(p), v[static_cast<std::size_t>(p)]);
        }
        alta.poner(42, Value(s.GLO_CodigoUEN));
        alta.ejecutar();
    }
    if (c.extranjera) {
        data::LlamadaListado cambio(
            s, data::LlamadaProcedimiento("Alta_CambiosCaratulas", 5, data::EstiloLlamada::Espaciado));
        cambio.poner(1, Value(sucursal));
        cambio.poner(2, Value(n.caratula));
        cambio.poner(3, Value(c.moneda));
        cambio.poner(4, Value(c.cambio));
        cambio.poner(5, Value(s.GLO_CodigoUEN));
        cambio.ejecutar();
    }
    for (std::size_t i = 0; i < kCompartidasLst.size(); ++i) {
        const int p = kCompartidasLst[i];
        if (p == poscaratula::Observaciones)
            lst.directo(static_cast<int>(i + 1), c.observaciones);
        else
            lst.poner(static_cast<int>(i + 1), v[static_cast<std::size_t>(p)]);
    }
    for (std::size_t i = 0; i < c.lst.size(); ++i) lst.directo(static_cast<int>(35 + i), c.lst[i]);
    lst.ejecutar();
}

bool GrabarRecibo(data::Session& s, ReciboAGrabar& r, NumerosRecibo& n, std::uint8_t& estado) {
    n = NumerosRecibo{};
    const auto pasos = [&] {
        if (!tomarNumeros(s, r.sucursal, n)) return false;
        if (r.numerados) r.numerados(n);
        paso("IEMFRMRecibos_GrabarMaestro", [&] { GrabarMaestro(s, r.cabecera(), r.sucursal, n); });
        const EscritoresRecibo& w = r.escritores;
        escritor("SsprCtaCte_GrabarDetalle", w.SsprCtaCte_GrabarDetalle);
        escritor("SsprDCCtaCte_GrabarDetalle", w.SsprDCCtaCte_GrabarDetalle);
        escritor("SsprDCContabilidad_GrabarDetalle", w.SsprDCContabilidad_GrabarDetalle);
        escritor("SsprRetenciones_GrabarDetalle", w.SsprRetenciones_GrabarDetalle);
        escritor("SsprValores_GrabarDetalle", w.SsprValores_GrabarDetalle);
        if (r.aCuentas) escritor("IEMFRMRecibos_ActCtasCtes", w.ActCtasCtes);
        escritor("IEMFRMRecibos_GrabarAsiento", w.GrabarAsiento);
        paso("IEMFRMRecibos_Auditoria",
             [&] { Auditoria(s, "A", r.sucursal, InformacionAuditoria(r.auditoria, n.caratula, n.recibo)); });
        return true;
    };
    try {
        return data::GrabarEnTransaccionPropia(s, pasos, &estado) == data::FinGrabacion::Confirmada;
    } catch (const FallaPasoRecibo&) {
        throw;
    } catch (const std::exception&) {
        // The transaction itself (its begin or its commit) failed.
        throw FallaPasoRecibo{kPasoGrabarForm, std::current_exception()};
    }
}

}  // namespace treasury::receipt
