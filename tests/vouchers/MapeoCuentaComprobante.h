#pragma once
// What the field tables (MapeoGrabacion.h) of the vouchers written from the account's row share: the
// sales and purchase adjustment notes and invoices all take the account's name, address and tax data
// into their header (`cabeza`: the header's table and its columns' prefix, "FACTURAVENTACABEZA.FVE_")
// and into the perception register's certificate, and the grouping and the currency into the header
// and the instalment; the VAT perception's minimum goes to the register row. Here those fields' values,
// each its own, and their rows, made once; a document's other fields, and those whose columns differ
// from one document to another, are its own rows.
//
//   R r;
//   mapeocuentacomprobante::Llenar(r);   // then the document's own values
//   prueba::VerificarMapeo<R>(r, mapeocuentacomprobante::Con<R>("FACTURACOMPRACABEZA.FCO_", {...own
//   rows...}),
//                             grabar);
//
// Each document's fixture saves no journal entry, so the entry's taxpayer document reaches nothing.
#include "documents/posting/CuentaComprobante.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mapeocuentacomprobante {

using db::Value;

// The account's row and its postal code, every value its own (the other codes and texts of a
// document's table keep clear of them).
inline documents::CuentaComprobanteAGrabar Cuenta() {
    documents::CuentaComprobanteAGrabar c;
    c.calle = Value("Ruta 8");
    c.numero = Value("1250");
    c.bloque = Value("B2");
    c.piso = Value("P3");
    c.depto = Value("DC");
    c.codigoPostal = Value(std::int16_t{2700});
    c.provincia = Value(std::int16_t{4});
    c.identificacion = Value(std::int16_t{80});
    c.dniCuit = Value("30712345671");
    c.situacionIva = Value(std::int16_t{5});
    c.regProductores = Value("RP123");
    c.conceptoGcias = Value(std::int16_t{19});
    c.razonSocial = Value("Agro Norte Sociedad Anonima");
    c.postalCodigo = Value(std::int16_t{2710});
    c.postalOficial = Value("B2710");
    c.postalDescripcion = Value("Pergamino");
    return c;
}

// The values the rows below stand for, into the document's record `r`.
template <class R>
void Llenar(R& r) {
    r.nombre = "Agro Norte SA";
    r.documentoMostrado = "30-71234567-1";
    r.cuenta = Cuenta();
    r.minimoPercepcionIva = 1100.35;
    r.agrupacion = 9;
    r.moneda = 2;
}

// The rows of the fields Llenar gives, for a document whose header is `cabeza`. The account's
// producers' register and income-tax concept are not here: what they reach is each document's own.
template <class R>
std::vector<prueba::CampoGrabado<R>> Filas(const std::string& cabeza) {
    using prueba::Clase;
    const std::string certificado = "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO";
    return {
        {"the name",
         Clase::Texto,
         "Agro Norte SA",
         [](R& r) { r.nombre = "Agro Norte SRL"; },
         {"AUDITORIA.AUD_INFORMACION", cabeza + "RAZONSOCIALMAE"}},
        {"the entry's taxpayer document",
         Clase::Codigo,
         "30-71234567-1",
         [](R& r) { r.documentoMostrado = "30-71234567-9"; },
         {}},
        // Every part of the street goes into the certificate's address too.
        {"the street",
         Clase::Texto,
         "Ruta 8",
         [](R& r) { r.cuenta.calle = Value("Ruta 9"); },
         {cabeza + "CALLEMAE", certificado}},
        {"the street number",
         Clase::Codigo,
         "1250",
         [](R& r) { r.cuenta.numero = Value("1260"); },
         {cabeza + "NUMEROMAE", certificado}},
        {"the block",
         Clase::Texto,
         "B2",
         [](R& r) { r.cuenta.bloque = Value("B4"); },
         {cabeza + "BLOQUEMAE", certificado}},
        {"the floor",
         Clase::Texto,
         "P3",
         [](R& r) { r.cuenta.piso = Value("P5"); },
         {cabeza + "PISOMAE", certificado}},
        {"the flat",
         Clase::Texto,
         "DC",
         [](R& r) { r.cuenta.depto = Value("DE"); },
         {cabeza + "DEPTOMAE", certificado}},
        {"the account's postal code",
         Clase::Codigo,
         "2700",
         [](R& r) { r.cuenta.codigoPostal = Value(std::int16_t{2701}); },
         {cabeza + "CODIGOPOSTALMAE"}},
        // Every header takes the address without the province.
        {"the province", Clase::Codigo, "4", [](R& r) { r.cuenta.provincia = Value(std::int16_t{14}); }, {}},
        {"the id kind",
         Clase::Codigo,
         "80",
         [](R& r) { r.cuenta.identificacion = Value(std::int16_t{86}); },
         {cabeza + "CODIGOIDENTIFICACIONMAE"}},
        {"the tax id",
         Clase::Codigo,
         "30712345671",
         [](R& r) { r.cuenta.dniCuit = Value("30712345689"); },
         {cabeza + "DNICUITMAE", "IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
        {"the VAT condition",
         Clase::Codigo,
         "5",
         [](R& r) { r.cuenta.situacionIva = Value(std::int16_t{15}); },
         {cabeza + "SITUACIONIVAMAE"}},
        {"the company name",
         Clase::Texto,
         "Agro Norte Sociedad Anonima",
         [](R& r) { r.cuenta.razonSocial = Value("Agro Norte SA 2"); },
         {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
        {"the postal code's code",
         Clase::Codigo,
         "2710",
         [](R& r) { r.cuenta.postalCodigo = Value(std::int16_t{2711}); },
         {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL"}},
        {"the postal code's official code",
         Clase::Codigo,
         "B2710",
         [](R& r) { r.cuenta.postalOficial = Value("B2711"); },
         {certificado}},
        {"the postal code's town",
         Clase::Texto,
         "Pergamino",
         [](R& r) { r.cuenta.postalDescripcion = Value("Colon"); },
         {certificado}},
        {"the grouping",
         Clase::Codigo,
         "9",
         [](R& r) { r.agrupacion = 7; },
         {cabeza + "CODIGOAGP", "IECTASCTES.DEU_AGRUPACION"}},
        {"the currency",
         Clase::Codigo,
         "2",
         [](R& r) { r.moneda = 1; },
         {cabeza + "MONEDA", "IECTASCTES.DEU_MONEDA"}},
        {"the VAT perception's minimum",
         Clase::Importe,
         "1100.35",
         [](R& r) { r.minimoPercepcionIva = 1110.45; },
         {"IETIPOSENTRETEN.PRR_MINIMONOIMPONIBLE"}},
    };
}

// The shared rows for `cabeza` followed by the document's own.
template <class R>
std::vector<prueba::CampoGrabado<R>> Con(const std::string& cabeza,
                                         std::vector<prueba::CampoGrabado<R>> propias) {
    std::vector<prueba::CampoGrabado<R>> tabla = Filas<R>(cabeza);
    tabla.insert(tabla.end(), std::make_move_iterator(propias.begin()),
                 std::make_move_iterator(propias.end()));
    return tabla;
}

}  // namespace mapeocuentacomprobante
