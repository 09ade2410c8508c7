// What the treasury documents' field tables (MapeoGrabacion.h) share around their own records: the
// branch's numerators a fresh company starts from, the voucher codes that take exchange differences, a
// save whose failing step reaches the helper's message with its error, and the one withholding row
// applied with its subject, of a regime with no certificate book of its own, that the payment order and
// the canje both carry.
#pragma once

#include "documents/posting/GrabacionCaratula.h"
#include "documents/posting/RetencionMensualFila.h"
#include "platform/db/Connection.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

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

}  // namespace tesoreriatest
