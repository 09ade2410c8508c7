/*
 * Builds test tables and their procedures from two in-memory descriptions, so a column is
 * described once and both its table and its procedures follow from it. One function runs the
 * creation script of each description on the connection it is given; another registers the
 * procedures of both in a private copy of the global catalogue. A procedure needs its table, so
 * the tables must be created on a connection before any of these procedures is called there. The
 * descriptions and the extended catalogue are built on first use and shared by later callers as
 * const references.
 */
#pragma once
// Two small catalogues of every column kind, their tables made from the catalogue on the test's
// database and their procedures in a catalogue of the test's own, so that the engine is tried apart
// from the classes of the program.
#include "database/procedures/CatalogoRegistros.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"

namespace prueba {

inline const registros::Catalogo& catalogoPrueba() {
    using namespace registros;
    // The designated initialisers must keep the order in which Catalogo declares its members, or
    // this does not compile. Uen and Numero carry kClave, so the key has two columns. The mode
    // DeLaUen has one question mark in its condition and one property, Uen, listed for it; keep
    // the two in step.
    static const Catalogo cat{
        .clase = "CLS_PruebaGrano",
        .registro = "PruebaGrano",
        .tabla = "PRUEBAGRANO",
        .columnas = {{"Uen", "PRG_UEN", Tipo::Corto, 0, kClave},
                     {"Numero", "PRG_NUMERO", Tipo::Entero, 0, kClave},
                     {"Detalle", "PRG_DETALLE", Tipo::Texto, 10, kCortaAlta},
                     {"Observaciones", "PRG_OBSERVACIONES", Tipo::Texto, 20, 0, Nulo::Guardado},
                     {"Campania", "PRG_CAMPANIA", Tipo::Corto},
                     {"Kilos", "PRG_KILOS", Tipo::Doble, 0, kNoNegativo},
                     {"Redondeo", "PRG_REDONDEO", Tipo::Doble, 0, 0, Nulo::Ninguno, db::adInteger},
                     {"Anulado", "PRG_ANULADO", Tipo::Marca},
                     {"Fecha", "PRG_FECHA", Tipo::Fecha, 0, 0, Nulo::Conservado},
                     {"Hora", "PRG_HORA", Tipo::Hora},
                     {"Memo", "PRG_MEMO", Tipo::Variante},
                     {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1},
                     {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kSinModi},
                     {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja}},
        .alta = "Alta_PruebaGrano",
        .modi = "Modi_PruebaGrano",
        .baja = "Baja_PruebaGrano",
        .mensajeLectura = "No se Puede Leer el Registro de PRUEBAGRANO Seleccionado",
        .nombreEscritura = "PruebaGrano",
        .retornoBaja = true,
        .modos = {{"DeLaUen", "PRG_UEN = ?", {"Uen"}}}};
    return cat;
}

inline const registros::Catalogo& catalogoPruebaDos() {
    using namespace registros;
    // Unlike the first description, this one sets EstiloRS::Grilla and cortoComoSmallint, has a
    // single key column and leaves retornoBaja and modos at their defaults.
    static const Catalogo cat{.clase = "CLS_PruebaGranoDos",
                              .registro = "PruebaGranoDos",
                              .tabla = "PRUEBAGRANODOS",
                              .columnas = {{"Numero", "PGD_NUMERO", Tipo::Entero, 0, kClave},
                                           {"Nombre", "PGD_NOMBRE", Tipo::Texto, 30}},
                              .alta = "Alta_PruebaGranoDos",
                              .modi = "Modi_PruebaGranoDos",
                              .baja = "Baja_PruebaGranoDos",
                              .mensajeLectura = "No se Puede Leer el Registro de PRUEBAGRANODOS Seleccionado",
                              .nombreEscritura = "PruebaGranoDos",
                              .estiloRS = EstiloRS::Grilla,
                              .cortoComoSmallint = true};
    return cat;
}

// The program's procedures and those of both catalogues.
inline const db::Catalogue& procedimientosPrueba() {
    // The lambda runs once, on the first call. It registers into a copy, so the global catalogue
    // does not gain the test procedures, and whatever is added to the global one after that first
    // call does not appear here.
    static const db::Catalogue c = [] {
        db::Catalogue r = db::Catalogue::global();
        registros::RegistrarProcedimientos(r, catalogoPrueba());
        registros::RegistrarProcedimientos(r, catalogoPruebaDos());
        return r;
    }();
    return c;
}

inline void crearTablasPrueba(db::Connection& c) {
    c.executeScript(registros::SentenciaCreacion(catalogoPrueba()));
    c.executeScript(registros::SentenciaCreacion(catalogoPruebaDos()));
}

}  // namespace prueba
