// The writers of a livestock settlement made by others: its header and lines, partial (PARCIALCABEZA,
// PARCIALRENGLON) or final (FINALCABEZA, FINALRENGLON), and the deletion of a stored one with its
// lines. Every one runs inside the caller's save and returns 0.
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace {

using procedimientos::Argumento;
using procedimientos::fecha;
using procedimientos::kCorto;
using procedimientos::kEntero;
using procedimientos::kMoneda;
using procedimientos::kTexto;
using procedimientos::parametros;

// The header's 40 arguments in the columns of the kind's prefix ("PAV_" or "FIV_").
std::vector<Argumento> cabeza(const char* p) {
    // The column names live as long as the registration: one static store per prefix.
    static std::vector<std::string> nombres[2];
    std::vector<std::string>& n = nombres[std::string(p) == "PAV_" ? 0 : 1];
    const std::vector<std::pair<const char*, int>> columnas = {
        {"TIPOCOMPROBANTE", kTexto},
        {"CODIGOCOMPROBANTE", kTexto},
        {"LETRACOMPROBANTE", kTexto},
        {"SUCURSALCOMPROBANTE", kCorto},
        {"NUMEROCOMPROBANTE", kEntero},
        {"FECHA", kTexto},
        {"CODIGOUENCTA", kCorto},
        {"CODIGOMAE", kEntero},
        {"RAZONSOCIALMAE", kTexto},
        {"CALLEMAE", kTexto},
        {"NUMEROMAE", kTexto},
        {"BLOQUEMAE", kTexto},
        {"PISOMAE", kTexto},
        {"DEPTOMAE", kTexto},
        {"CODIGOPOSTALMAE", kCorto},
        {"CODIGOIDENTIFICACIONMAE", kTexto},
        {"DNICUITMAE", kTexto},
        {"SITUACIONIVAMAE", kCorto},
        {"", kTexto},
        {"", kEntero},
        {"", kEntero},
        {"IMPORTEIVA", kMoneda},
        {"IMPORTEACRIVA", kMoneda},
        {"IMPORTEPERIVA", kMoneda},
        {"IMPORTEPERIIBB", kMoneda},
        {"IMPORTETOTAL", kMoneda},
        {"CODIGOAGP", kEntero},
        {"CAMBIO", kMoneda},
        {"DETALLE", kTexto},
        {"MONEDA", kCorto},
        {"SUCURSAL", kCorto},
        {"ASIENTO", kEntero},
        {"CAI", kTexto},
        {"VTOCAI", kTexto},
        {"IMPRESORAFISCAL", kTexto},
        {"", kEntero},
        {"", kEntero},
        {"", kEntero},
        {"", kTexto},  // the mode: a new row is always "A"
    };
    if (n.empty()) {
        for (const auto& [c, t] : columnas) n.push_back(*c ? std::string(p) + c : std::string());
        n.push_back("TRA_SUCURSAL");
    }
    std::vector<Argumento> a;
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const std::string_view c = columnas[i].first;
        a.push_back({n[i].c_str(), columnas[i].second, c == "FECHA" || c == "VTOCAI"});
    }
    a.push_back({n.back().c_str(), kCorto});
    return a;
}

// A line's 18 arguments in the columns of the kind's prefix ("PVR_" or "FVR_"); the date is no
// part of a line's key.
std::vector<Argumento> renglon(const char* p) {
    static std::vector<std::string> nombres[2];
    std::vector<std::string>& n = nombres[std::string(p) == "PVR_" ? 0 : 1];
    const std::vector<std::pair<const char*, int>> columnas = {{"TIPOCOMPROBANTE", kTexto},
                                                               {"CODIGOCOMPROBANTE", kTexto},
                                                               {"LETRACOMPROBANTE", kTexto},
                                                               {"SUCURSALCOMPROBANTE", kCorto},
                                                               {"NUMEROCOMPROBANTE", kEntero},
                                                               {"RENGLON", kCorto},
                                                               {"CODIGOUENCTA", kCorto},
                                                               {"CODIGOMAE", kEntero},
                                                               {"", kTexto},
                                                               {"ITEM", kCorto},
                                                               {"CANTIDAD", db::adDouble},
                                                               {"PRECIOVENTA", db::adDouble},
                                                               {"PORCENTAJE", db::adDouble},
                                                               {"", kTexto},
                                                               {"", kEntero},
                                                               {"", kEntero},
                                                               {"", kTexto}};
    if (n.empty()) {
        for (const auto& [c, t] : columnas) n.push_back(*c ? std::string(p) + c : std::string());
        n.push_back("TRA_SUCURSAL");
    }
    std::vector<Argumento> a;
    for (std::size_t i = 0; i < columnas.size(); ++i) a.push_back({n[i].c_str(), columnas[i].second});
    a.push_back({n.back().c_str(), kCorto});
    return a;
}

db::Registration alta(const char* nombre, const char* tabla,
                      std::vector<Argumento> (*argumentos)(const char*), const char* prefijo) {
    return db::Registration{{nombre, parametros(argumentos(prefijo)), kEntero,
                             [tabla, argumentos, prefijo](db::ProcedureCall& c) {
                                 procedimientos::insertar(c, tabla, argumentos(prefijo));
                             }}};
}

const db::Registration kAltaParcialCabeza = alta("ALTA_PARCIALCABEZA", "PARCIALCABEZA", cabeza, "PAV_");
const db::Registration kAltaFinalCabeza = alta("ALTA_FINALCABEZA", "FINALCABEZA", cabeza, "FIV_");
const db::Registration kAltaParcialRenglon = alta("ALTA_PARCIALRENGLON", "PARCIALRENGLON", renglon, "PVR_");
const db::Registration kAltaFinalRenglon = alta("ALTA_FINALRENGLON", "FINALRENGLON", renglon, "FVR_");

// type, code, letter, point of sale, number, date, account UEN, account, UEN: the header of that key
// and its lines (theirs has no date).
std::vector<db::Parameter> parametrosBaja() {
    return {{"TIPOCBTE", kTexto},    {"CODIGO", kTexto},  {"LETRA", kTexto},
            {"PUNTOVENTA", kEntero}, {"NUMERO", kEntero}, {"FECHA", kTexto},
            {"UENCUENTA", kEntero},  {"CUENTA", kEntero}, {"SUCURSAL", kCorto}};
}

void borrar(db::ProcedureCall& c, const std::string& cabeza, const std::string& p, const std::string& renglon,
            const std::string& r) {
    const auto clave = [](const std::string& x) {
        return " WHERE " + x + "TIPOCOMPROBANTE = ? AND " + x + "CODIGOCOMPROBANTE = ? AND " + x +
               "LETRACOMPROBANTE = ? AND " + x + "SUCURSALCOMPROBANTE = ? AND " + x +
               "NUMEROCOMPROBANTE = ? AND " + x + "CODIGOUENCTA = ? AND " + x + "CODIGOMAE = ?";
    };
    const db::Params k = {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(6), c.arg(7)};
    c.connection().execute("DELETE FROM " + renglon + clave(r), k);
    db::Params conFecha = k;
    conFecha.push_back(fecha(c.arg(5)));
    const std::int64_t filas =
        c.connection().execute("DELETE FROM " + cabeza + clave(p) + " AND " + p + "FECHA = ?", conFecha);
    // A settlement that is not there was not deleted: the save must not say it was.
    c.setReturn(db::Value(std::int32_t{filas > 0 ? 0 : 1}));
}

const db::Registration kBajaParcial{{"BAJA_PARCIAL", parametrosBaja(), kEntero, [](db::ProcedureCall& c) {
                                         borrar(c, "PARCIALCABEZA", "PAV_", "PARCIALRENGLON", "PVR_");
                                     }}};
const db::Registration kBajaFinal{{"BAJA_FINAL", parametrosBaja(), kEntero, [](db::ProcedureCall& c) {
                                       borrar(c, "FINALCABEZA", "FIV_", "FINALRENGLON", "FVR_");
                                   }}};

}  // namespace
