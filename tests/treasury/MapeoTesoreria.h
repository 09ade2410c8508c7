// What the treasury documents' field tables (MapeoGrabacion.h) share around their own records: the
// branch's numerators a fresh company starts from, the voucher codes that take exchange differences, a
// save whose failing step reaches the helper's message with its error, and the one withholding row
// applied with its subject, of a regime with no certificate book of its own, that the payment order and
// the canje both carry, with what that subject feeds in the month's register.
#pragma once

#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/RetencionMensualFila.h"
#include "platform/db/Connection.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tesoreriatest {

// The branch's numerators (IESUCURSALESNUM), each at the value the document's next number follows.
inline void Numeradores(db::Connection& c, std::int16_t sucursal,
                        std::initializer_list<std::pair<const char*, std::int32_t>> valores) {
    for (const auto& [nombre, valor] : valores)
        c.execute("INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, ?, ?)",
                  {db::Value(sucursal), db::Value(nombre), db::Value(valor)});
}

// A voucher code whose payments make an exchange difference.
inline void CodigoConDiferencia(db::Connection& c, const char* tipo, const char* codigo,
                                const char* denominacion) {
    c.execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
        "VALUES (?, ?, ?, 1)",
        {db::Value(tipo), db::Value(codigo), db::Value(denominacion)});
}

// Runs a document's save: one that saves nothing, or a step that fails, throws with the step and its
// error, for the helper's message.
template <class Grabar>
void GrabarNombrandoPaso(Grabar grabar) {
    try {
        if (!grabar()) throw std::runtime_error("nothing saved");
    } catch (const documents::FallaPasoCaratula& f) {
        std::string por = "?";
        try {
            if (f.error) std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            por = e.what();
        } catch (...) {
        }
        throw std::runtime_error(f.paso + ": " + por);
    }
}

// The withholding row's cells: regime RT/RQ, certificate RET-7, each amount its own.
inline documents::CeldasRetencion CeldasRetencionAplicada() {
    return {"RT", "RQ", "RET-7", "5010.15", "1020.25", "2.50", "2030.35", "36", "5040.45", "1050.55"};
}

// The withheld subject of the month's register, its record written by the step `paso`.
inline void SujetoRetencion(documents::RetencionMensualAGrabar& j, const char* paso) {
    j.paso = paso;
    j.sucursal = 1;
    j.uen = "37";
    j.tipoEntidad = db::Value(std::int16_t{1});
    j.codigoUen = "38";
    j.codigoMae = "1009";
    j.fecha = "14/12/2024";
    j.razon = "Fletes del Sur S.A.";
    j.domicilio = "Mitre 10 (2000) Rosario";
    j.cuit = "30711112269";
    j.referencia = "Retención de fletes";
    j.tipoConCtaCte = db::Value("OC");
    j.conceptoCtaCte = db::Value("PC");
    j.codigoPostal = db::Value(std::int32_t{2005});
}

// What each field of that subject feeds in the month's register, for a record `R` that carries it in
// `retenciones.sujeto`.
template <class R>
std::vector<prueba::CampoGrabado<R>> FilasSujetoRetencion() {
    using db::Value;
    using prueba::Clase;
    return {
        {"the register's UEN",
         Clase::Codigo,
         "37",
         [](R& r) { r.retenciones.sujeto.uen = "40"; },
         {"IETIPOSENTRETEN.PRR_SUCURSAL"}},
        {"the register's entity type",
         Clase::Opcion,
         "1",
         [](R& r) { r.retenciones.sujeto.tipoEntidad = Value(std::int16_t{2}); },
         {"IETIPOSENTRETEN.PRR_TIPOENTIDAD"}},
        {"the register's account UEN",
         Clase::Codigo,
         "38",
         [](R& r) { r.retenciones.sujeto.codigoUen = "42"; },
         {"IETIPOSENTRETEN.PRR_CODIGOUEN"}},
        {"the register's account",
         Clase::Codigo,
         "1009",
         [](R& r) { r.retenciones.sujeto.codigoMae = "1010"; },
         {"IETIPOSENTRETEN.PRR_CODIGOMAE"}},
        {"the register's date",
         Clase::Fecha,
         "2024-12-14",
         [](R& r) { r.retenciones.sujeto.fecha = "16/01/2025"; },
         {"IETIPOSENTRETEN.PRR_ANIOMES", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
          "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
        {"the certificate's name",
         Clase::Texto,
         "Fletes del Sur S.A.",
         [](R& r) { r.retenciones.sujeto.razon = "Fletes del Sur"; },
         {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
        {"the certificate's address",
         Clase::Texto,
         "Mitre 10 (2000) Rosario",
         [](R& r) { r.retenciones.sujeto.domicilio = "Mitre 12 (2000) Rosario"; },
         {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
        {"the certificate's tax id",
         Clase::Codigo,
         "30711112269",
         [](R& r) { r.retenciones.sujeto.cuit = "30711112277"; },
         {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
        {"the register's reference",
         Clase::Texto,
         "Retención de fletes",
         [](R& r) { r.retenciones.sujeto.referencia = "Retención"; },
         {"IETIPOSENTRETEN.PRR_REFERENCIA"}},
        {"the register's voucher type",
         Clase::Codigo,
         "OC",
         [](R& r) { r.retenciones.sujeto.tipoConCtaCte = Value("OD"); },
         {"IETIPOSENTRETEN.PRR_TIPOCONCTACTE"}},
        {"the register's voucher code",
         Clase::Codigo,
         "PC",
         [](R& r) { r.retenciones.sujeto.conceptoCtaCte = Value("PD"); },
         {"IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
        {"the register's postal code",
         Clase::Codigo,
         "2005",
         [](R& r) { r.retenciones.sujeto.codigoPostal = Value(std::int32_t{2007}); },
         {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL"}},
    };
}

}  // namespace tesoreriatest
