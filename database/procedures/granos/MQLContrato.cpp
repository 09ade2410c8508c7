// The toll-processing contracts' catalogue (MQLCONTRATO), their procedures and the closing procedure
// Cierre_MQLContrato (see CatalogosGranos.h). The reception end is written only by the closing: the
// insert and the update leave it, and the delivery-closed mark, alone.
#include "database/procedures/Procedures.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "platform/db/Error.h"

namespace registros {

namespace {

// A contract open for reception: its end is null.
constexpr const char* kAbierto = " AND MQL_CTO_RECEPCIONHASTA IS NULL";
const std::string kClienteCarga =
    std::string("MQL_CTO_CODIGOUENCTA = ? AND MQL_CTO_CODIGOMAE = ? AND MQL_CTO_CARGA = ?") + kAbierto;
const std::string kClienteProductoCarga =
    std::string(
        "MQL_CTO_CODIGOUENCTA = ? AND MQL_CTO_CODIGOMAE = ? AND "
        "MQL_CTO_RUBRO = ? AND MQL_CTO_SUBRUBRO = ? AND MQL_CTO_ARTICULO = ? "
        "AND MQL_CTO_CARGA = ?") +
    kAbierto;
const std::string kClienteProducto =
    std::string(
        "MQL_CTO_CODIGOUENCTA = ? AND MQL_CTO_CODIGOMAE = ? AND MQL_CTO_RUBRO = ? "
        "AND MQL_CTO_SUBRUBRO = ? AND MQL_CTO_ARTICULO = ?") +
    kAbierto;

// A null reception end (an open contract) reads as the empty date; the stamps that no writer of the
// class sends read as empty when null, so that a contract it inserted can be read back.
std::vector<Columna> columnasMQLContrato() {
    return {
        {"compraventa", "MQL_CTO_COMPRAVENTA", Tipo::Texto, 1, kClave, Nulo::Ninguno, 0, "COMPRAVENTA"},
        {"UENCONTRATO", "MQL_CTO_UENCONTRATO", Tipo::Corto, 0, kClave, Nulo::Ninguno, 0, "UENCONTRATO"},
        {"NUMEROCONTRATO", "MQL_CTO_NUMEROCONTRATO", Tipo::Entero, 0, kClave, Nulo::Ninguno, 0,
         "NUMEROCONTRATO"},
        {"CodigoUENCta", "MQL_CTO_CODIGOUENCTA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "CODIGOUENCTA"},
        {"CodigoMae", "MQL_CTO_CODIGOMAE", Tipo::Entero, 0, 0, Nulo::Ninguno, 0, "CODIGOMAE"},
        {"FECHAAPERTURA", "MQL_CTO_FECHAAPERTURA", Tipo::Fecha, 0, 0, Nulo::Ninguno, 0, "FECHAAPERTURA"},
        {"CONTRATOEXTERNO", "MQL_CTO_CONTRATOEXTERNO", Tipo::Texto, 50, 0, Nulo::Ninguno, 0,
         "CONTRATOEXTERNO"},
        {"CARGA", "MQL_CTO_CARGA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "CARGA"},
        {"Campania", "MQL_CTO_CAMPANIA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "CAMPANIA"},
        {"RECEPCIONDESDE", "MQL_CTO_RECEPCIONDESDE", Tipo::Fecha, 0, 0, Nulo::Ninguno, 0, "RECEPCIONDESDE"},
        {"RECEPCIONHASTA", "MQL_CTO_RECEPCIONHASTA", Tipo::Fecha, 0, kNoEnviada, Nulo::Guardado, 0,
         "RECEPCIONHASTA"},
        {"RELACIONFIJAVARIABLE", "MQL_CTO_RELACIONFIJAVARIABLE", Tipo::Texto, 1, 0, Nulo::Ninguno, 0,
         "RELACIONFIJAVARIABLE"},
        {"KILOSDECARGAPORKILODEARTICULO", "MQL_CTO_KILOSDECARGAPORKILODEARTICULO", Tipo::Doble, 0,
         kNoNegativo, Nulo::Ninguno, 0, "KILOSDECARGAPORKILODEARTICULO"},
        {"RUBRO", "MQL_CTO_RUBRO", Tipo::Texto, 3, 0, Nulo::Ninguno, 0, "RUBRO"},
        {"SUBRUBRO", "MQL_CTO_SUBRUBRO", Tipo::Texto, 3, 0, Nulo::Ninguno, 0, "SUBRUBRO"},
        {"ARTICULO", "MQL_CTO_ARTICULO", Tipo::Entero, 0, 0, Nulo::Ninguno, 0, "ARTICULO"},
        {"ARTDESCUENTOTIPO", "MQL_CTO_ARTDESCUENTOTIPO", Tipo::Texto, 1, 0, Nulo::Ninguno, 0,
         "ARTDESCUENTOTIPO"},
        {"ARTDESCUENTOVALOR", "MQL_CTO_ARTDESCUENTOVALOR", Tipo::Doble, 0, 0, Nulo::Ninguno, 0,
         "ARTDESCUENTOVALOR"},
        {"ARTMONEDA", "MQL_CTO_ARTMONEDA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "ARTMONEDA"},
        {"CEREALDESCUENTOTIPO", "MQL_CTO_CEREALDESCUENTOTIPO", Tipo::Texto, 1, 0, Nulo::Ninguno, 0,
         "CEREALDESCUENTOTIPO"},
        {"CEREALDESCUENTOVALOR", "MQL_CTO_CEREALDESCUENTOVALOR", Tipo::Doble, 0, 0, Nulo::Ninguno, 0,
         "CEREALDESCUENTOVALOR"},
        {"CEREALMONEDA", "MQL_CTO_CEREALMONEDA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0, "CEREALMONEDA"},
        {"CEREALPLAZAVENTA", "MQL_CTO_CEREALPLAZAVENTA", Tipo::Corto, 0, 0, Nulo::Ninguno, 0,
         "CEREALPLAZAVENTA"},
        {"CERRADOENTREGA", "MQL_CTO_CERRADOENTREGA", Tipo::Texto, 1, kNoEnviada, Nulo::Ninguno, 0,
         "CERRADOENTREGA"},
        {"TRA_OPERACION", "TRA_OPERACION", Tipo::Texto, 1, kNoEnviada, Nulo::Guardado},
        {"TRA_IDENTIFICACION", "TRA_IDENTIFICACION", Tipo::Entero, 0, kNoEnviada, Nulo::Guardado},
        {"TRA_SUCURSAL", "TRA_SUCURSAL", Tipo::Corto, 0, kEnBaja, Nulo::Ninguno, 0, "", 0, "SUCURSAL"}};
}

// Every column but the delivery-closed mark, which the key read leaves as it was.
std::vector<std::size_t> copiaMQLContrato() {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < 27; ++i)
        if (i != 23) r.push_back(i);
    return r;
}

}  // namespace

const Catalogo& CatalogoMQLContrato() {
    static const Catalogo cat{
        .clase = "CLS_MQLContrato",
        .registro = "MQLContrato",
        .tabla = "MQLCONTRATO",
        .columnas = columnasMQLContrato(),
        .alta = "Alta_MQLContrato",
        .modi = "Modi_MQLContrato",
        .baja = "Baja_MQLContrato",
        .mensajeLectura = "No se Puede Leer el ContratoMQL seleccionado",
        .nombreEscritura = "MQLContrato",
        .accionModi = "Modificación",
        .estiloRS = EstiloRS::Grilla,
        .cortoComoSmallint = true,
        .modos = {{"AbtoClteCar", kClienteCarga.c_str(), {"CodigoUENCta", "CodigoMae", "CARGA"}},
                  {"AbtoCltePTCar",
                   kClienteProductoCarga.c_str(),
                   {"CodigoUENCta", "CodigoMae", "RUBRO", "SUBRUBRO", "ARTICULO", "CARGA"}},
                  {"AbtoCltePT",
                   kClienteProducto.c_str(),
                   {"CodigoUENCta", "CodigoMae", "RUBRO", "SUBRUBRO", "ARTICULO"}}},
        .ordenCopia = copiaMQLContrato()};
    return cat;
}

namespace {

const Registracion kMQLContrato{CatalogoMQLContrato()};

// The reception end of the contract: a date closes it, the empty text opens it again. A contract that
// is not stored is refused, so that a closing never reports success on nothing.
const db::Registration kCierreMQLContrato{
    {"Cierre_MQLContrato",
     {{"COMPRAVENTA", db::adVarChar},
      {"UENCONTRATO", db::adSmallInt},
      {"NUMEROCONTRATO", db::adInteger},
      {"RECEPCIONHASTA", db::adVarChar},
      {"SUCURSAL", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         db::Value hasta;
         const std::string texto = c.arg(3).isNull() ? std::string() : c.arg(3).toText();
         if (!texto.empty()) {
             auto d = db::DateTime::parse(texto);
             if (!d) throw db::ConversionError("fecha inválida: " + texto);
             hasta = db::Value(*d);
         }
         if (c.connection().execute(
                 "UPDATE MQLCONTRATO SET MQL_CTO_RECEPCIONHASTA = ?, TRA_SUCURSAL = ? WHERE "
                 "MQL_CTO_COMPRAVENTA = ? AND MQL_CTO_UENCONTRATO = ? AND "
                 "MQL_CTO_NUMEROCONTRATO = ?",
                 {hasta, db::Value(c.arg(4).toInt16()), c.arg(0), c.arg(1), c.arg(2)}) == 0)
             throw db::Error(db::ErrorKind::NotFound, "No existe en MQLCONTRATO el contrato a cerrar");
     }}};

}  // namespace

}  // namespace registros
