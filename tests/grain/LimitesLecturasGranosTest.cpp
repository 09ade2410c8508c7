// The grain readers' rows traced to what picks them, on both engines (LimitesLectura.h): the producer
// withdrawals still waiting for their C1116RT, each condition a withdrawal meets at its bound and the
// kilos it lists from each of its weights; whether a remito still has SENASA labels to read, by each
// part of its key and of the label and GTIN rows that complete a line; the weighing sheets' three
// listings by the sheet's UEN and number.
#include "tests/support/Empresa.h"
#include "tests/support/LimitesLectura.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using db::Value;
using prueba::Clase;
using i16 = std::int16_t;

class LimitesLecturasGranos : public prueba::EmpresaTest {
  protected:
    std::vector<std::string> leer(const char* procedimiento, const db::Params& argumentos,
                                  const std::function<std::string(const db::RecordSet&)>& nombre) {
        std::vector<std::string> filas;
        for (db::RecordSet rs = db::Catalogue::global().call(*admin, procedimiento, argumentos).firstResult();
             !rs.eof(); rs.moveNext())
            filas.push_back(nombre(rs));
        return filas;
    }
};
ORV_ON_BOTH_ENGINES(LimitesLecturasGranos);

// A withdrawal is a recorded exit ticket of kind 1, 4 or 10 that names no C1116RT (none, or 0); its
// kilos are the net less the four shrinks. Each withdrawal of the fixture is one of those at its
// bound or one step beyond it, named after what sets it apart.
TEST_P(LimitesLecturasGranos, AWithdrawalWaitsForItsC1116RTByEachOfItsConditions) {
    struct Retiro {
        const char* estado = "R";
        i16 tipo = 1;
        Value rt = Value(0);
        std::int32_t neto = 30000, zarandeo = 1200, humedad = 1100, manipuleo = 1010, volatil = 1001;
    };
    std::int32_t numero = 0;
    std::map<std::int32_t, std::string> nombres;
    const auto retiro = [&](const std::string& nombre, auto cambio) {
        Retiro r;
        cambio(r);
        nombres[++numero] = nombre;
        prueba::fila(*admin, "ROMANEOSSALIDA",
                     {{"SAL_UENROMANEO", Value(i16{1})},
                      {"SAL_NUMEROROMANEO", Value(numero)},
                      {"SAL_SECUENCIA", Value(i16{1})},
                      {"SAL_FECHA", Value(db::DateTime::date(2024, 3, 5))},
                      {"SAL_ESTADO", Value(r.estado)},
                      {"SAL_TIPOSALIDA", Value(r.tipo)},
                      {"SAL_NUMEC1116RT", r.rt},
                      {"SAL_KILOSNETOSALIDA", Value(r.neto)},
                      {"SAL_MERMAZARANDEOSALIDA", Value(r.zarandeo)},
                      {"SAL_MERMAHUMEDADSALIDA", Value(r.humedad)},
                      {"SAL_MERMAMANIPULEOSALIDA", Value(r.manipuleo)},
                      {"SAL_MERMAVOLATILSALIDA", Value(r.volatil)}});
    };
    retiro("kind 1", [](Retiro&) {});
    for (i16 t : {0, 2, 3, 4, 5, 9, 10, 11})
        retiro("kind " + std::to_string(t), [t](Retiro& r) { r.tipo = t; });
    retiro("pending", [](Retiro& r) { r.estado = "P"; });
    retiro("no C1116RT", [](Retiro& r) { r.rt = Value(); });
    retiro("C1116RT 1", [](Retiro& r) { r.rt = Value(1); });
    // Each weight apart, so that a shrink left out or counted twice shows in the kilos.
    retiro("net 40000", [](Retiro& r) { r.neto = 40000; });
    retiro("screening 2200", [](Retiro& r) { r.zarandeo = 2200; });
    retiro("moisture 2100", [](Retiro& r) { r.humedad = 2100; });
    retiro("handling 2010", [](Retiro& r) { r.manipuleo = 2010; });
    retiro("volatile 2001", [](Retiro& r) { r.volatil = 2001; });
    const std::vector<std::string> filas =
        leer("List_RetirosPendientesC1116RT", {}, [&](const db::RecordSet& rs) {
            return nombres[rs["SAL_NUMEROROMANEO"].toInt32()] + ": " + std::to_string(rs["KILOS"].toInt32());
        });
    EXPECT_EQ(filas, (std::vector<std::string>{"kind 1: 25689", "kind 4: 25689", "kind 10: 25689",
                                               "no C1116RT: 25689", "net 40000: 35689",
                                               "screening 2200: 24689", "moisture 2100: 24689",
                                               "handling 2010: 24689", "volatile 2001: 24689"}));
}

// A remito is pending while a line of a traced article lacks its label: the remito 55 of the key is; its
// twins, one per part of the key, have no line and are complete.
TEST_P(LimitesLecturasGranos, ARemitosPendingLabelsAreAskedByEachPartOfItsKey) {
    struct Clave {
        std::string entradaSalida = "S", tipo = "PG", codigo = "RP", letra = "R";
        i16 sucursal = 1;
        std::int32_t numero = 55;
        db::DateTime fecha = db::DateTime::date(2024, 5, 2);
        i16 uenCuenta = 4;
        std::int32_t cuenta = 300;
    };
    const auto cabeza = [&](const Clave& k) {
        prueba::fila(*admin, "REMITOSCABEZA",
                     {{"CRE_ENTRADASALIDA", Value(k.entradaSalida)},
                      {"CRE_TIPOCOMPROBANTE", Value(k.tipo)},
                      {"CRE_CODIGOCOMPROBANTE", Value(k.codigo)},
                      {"CRE_LETRACOMPROBANTE", Value(k.letra)},
                      {"CRE_SUCURSALCOMPROBANTE", Value(k.sucursal)},
                      {"CRE_NUMEROCOMPROBANTE", Value(k.numero)},
                      {"CRE_CODIGOUENCTA", Value(k.uenCuenta)},
                      {"CRE_CODIGOMAE", Value(k.cuenta)},
                      {"CRE_FECHA", Value(k.fecha)}});
    };
    const Clave base;
    cabeza(base);
    prueba::fila(*admin, "REMITOSRENGLON",
                 {{"RRE_ENTRADASALIDA", Value(base.entradaSalida)},
                  {"RRE_TIPOCOMPROBANTE", Value(base.tipo)},
                  {"RRE_CODIGOCOMPROBANTE", Value(base.codigo)},
                  {"RRE_LETRACOMPROBANTE", Value(base.letra)},
                  {"RRE_SUCURSALCOMPROBANTE", Value(base.sucursal)},
                  {"RRE_NUMEROCOMPROBANTE", Value(base.numero)},
                  {"RRE_RENGLON", Value(i16{1})},
                  {"RRE_CODIGOUENCTA", Value(base.uenCuenta)},
                  {"RRE_CODIGOMAE", Value(base.cuenta)},
                  {"RRE_FECHA", Value(base.fecha)},
                  {"RRE_RUBRO", Value("AG")},
                  {"RRE_SUBRUBRO", Value("01")},
                  {"RRE_ARTICULO", Value(12)}});
    prueba::fila(*admin, "SNSAARTICULOS",
                 {{"SAR_RUBRO", Value("AG")},
                  {"SAR_SUBRUBRO", Value("01")},
                  {"SAR_ARTICULO", Value(12)},
                  {"SAR_GTIN", Value("07791234567890")}});
    // The in/out flag is no part of a stored remito's key: its twin is the line's own remito read
    // with the other flag, which finds no header.
    std::vector<std::pair<const char*, std::function<void(Clave&)>>> partes = {
        {"the type", [](Clave& k) { k.tipo = "PC"; }},
        {"the code", [](Clave& k) { k.codigo = "RQ"; }},
        {"the letter", [](Clave& k) { k.letra = "X"; }},
        {"the point of sale", [](Clave& k) { k.sucursal = 2; }},
        {"the number", [](Clave& k) { k.numero = 56; }},
        {"the date", [](Clave& k) { k.fecha = db::DateTime::date(2024, 5, 3); }},
        {"the account's UEN", [](Clave& k) { k.uenCuenta = 5; }},
        {"the account", [](Clave& k) { k.cuenta = 301; }},
    };
    for (auto& [parte, cambio] : partes) {
        Clave k = base;
        cambio(k);
        cabeza(k);
    }
    std::vector<prueba::LimiteLeido<Clave>> tabla;
    const std::map<std::string, std::pair<Clase, std::string>> valores = {
        {"the type", {Clase::Codigo, "PG"}},         {"the code", {Clase::Codigo, "RP"}},
        {"the letter", {Clase::Codigo, "R"}},        {"the point of sale", {Clase::Codigo, "1"}},
        {"the number", {Clase::Codigo, "55"}},       {"the date", {Clase::Fecha, "2024-05-02"}},
        {"the account's UEN", {Clase::Codigo, "4"}}, {"the account", {Clase::Codigo, "300"}}};
    for (auto& [parte, cambio] : partes) {
        const auto& [clase, valor] = valores.at(parte);
        tabla.push_back({parte, clase, valor, "its twin's", cambio, {"complete"}, {"pending"}});
    }
    tabla.push_back({"the in/out flag",
                     Clase::Opcion,
                     "S",
                     "in",
                     [](Clave& k) { k.entradaSalida = "E"; },
                     {},
                     {"pending"}});
    prueba::VerificarLimites<Clave>(base, {"pending"}, tabla, [&](const Clave& k) {
        return leer(
            "Func_SNSARtoPteCompletar",
            {Value(k.entradaSalida), Value(k.tipo), Value(k.codigo), Value(k.letra), Value(k.sucursal),
             Value(k.numero), Value(k.fecha.yyyymmdd()), Value(k.uenCuenta), Value(k.cuenta)},
            [](const db::RecordSet& rs) {
                return std::string(rs["Pendiente"].toText() == "N" ? "pending" : "complete");
            });
    });
}

// A sheet's listing gives the weighings of its UEN and number: the own entries, the own exits, or the
// other parties' of either direction.
TEST_P(LimitesLecturasGranos, EachWeighingSheetListsTheWeighingsOfItsUenAndNumber) {
    struct Planilla {
        i16 uen = 3;
        std::int32_t numero = 12;
    };
    std::int32_t pesada = 0;
    const auto pesar = [&](const char* tipo, const char* operacion, i16 uen, std::int32_t planilla) {
        prueba::fila(*admin, "PESADAS",
                     {{"PES_TIPOPESADA", Value(tipo)},
                      {"PES_OPERACION", Value(operacion)},
                      {"PES_UENPESADA", Value(uen)},
                      {"PES_PESADA", Value(++pesada)},
                      {"PES_FECHA", Value(db::DateTime(2024, 5, 10, 9, 30, 0))},
                      {"PES_PLANILLA", Value(planilla)}});
    };
    // Every kind and direction on sheet 12 of UEN 3, on the sheets either side and on UEN 2 and 4.
    for (const char* tipo : {"P", "T"})
        for (const char* operacion : {"E", "S"}) {
            for (std::int32_t planilla : {11, 12, 13}) pesar(tipo, operacion, 3, planilla);
            for (i16 uen : {2, 4}) pesar(tipo, operacion, uen, 12);
        }
    const auto nombre = [](const db::RecordSet& rs) {
        return std::string(rs["OPERACION"].toText()) + " UEN " + std::to_string(rs["UENPESADA"].toInt32()) +
               " sheet " + std::to_string(rs["PLANILLA"].toInt32());
    };
    struct Listado {
        const char* procedimiento;
        std::vector<const char*> operaciones;
    };
    for (const Listado& l : {Listado{"List_PlanillaEntrada", {"E"}}, Listado{"List_PlanillaSalida", {"S"}},
                             Listado{"List_PlanillaPesadasTerceros", {"E", "S"}}}) {
        SCOPED_TRACE(l.procedimiento);
        const auto filas = [&](i16 uen, std::int32_t planilla) {
            std::vector<std::string> r;
            for (const char* o : l.operaciones)
                r.push_back(std::string(o) + " UEN " + std::to_string(uen) + " sheet " +
                            std::to_string(planilla));
            return r;
        };
        prueba::VerificarLimites<Planilla>(
            Planilla{}, filas(3, 12),
            {{"the UEN", Clase::Codigo, "3", "one down", [](Planilla& p) { p.uen = 2; }, filas(2, 12),
              filas(3, 12)},
             {"the UEN", Clase::Codigo, "3", "one up", [](Planilla& p) { p.uen = 4; }, filas(4, 12),
              filas(3, 12)},
             {"the sheet", Clase::Codigo, "12", "one down", [](Planilla& p) { p.numero = 11; }, filas(3, 11),
              filas(3, 12)},
             {"the sheet", Clase::Codigo, "12", "one up", [](Planilla& p) { p.numero = 13; }, filas(3, 13),
              filas(3, 12)}},
            [&](const Planilla& p) {
                return leer(l.procedimiento, {Value(p.uen), Value(p.numero)}, nombre);
            });
    }
}

// The line of a traced article is complete when a label names it by all ten parts (the remito's key,
// its date and the line): a label that differs in one part leaves it pending. A line is traced when its
// article's group, subgroup and number all have a GTIN row.
TEST_P(LimitesLecturasGranos, ALabelCompletesTheLineItNamesByEveryPart) {
    const db::DateTime fecha = db::DateTime::date(2024, 5, 2);
    prueba::fila(*admin, "REMITOSCABEZA",
                 {{"CRE_ENTRADASALIDA", Value("S")},
                  {"CRE_TIPOCOMPROBANTE", Value("PG")},
                  {"CRE_CODIGOCOMPROBANTE", Value("RP")},
                  {"CRE_LETRACOMPROBANTE", Value("R")},
                  {"CRE_SUCURSALCOMPROBANTE", Value(i16{1})},
                  {"CRE_NUMEROCOMPROBANTE", Value(55)},
                  {"CRE_CODIGOUENCTA", Value(i16{4})},
                  {"CRE_CODIGOMAE", Value(300)},
                  {"CRE_FECHA", Value(fecha)}});
    prueba::fila(*admin, "REMITOSRENGLON",
                 {{"RRE_ENTRADASALIDA", Value("S")},
                  {"RRE_TIPOCOMPROBANTE", Value("PG")},
                  {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                  {"RRE_LETRACOMPROBANTE", Value("R")},
                  {"RRE_SUCURSALCOMPROBANTE", Value(i16{1})},
                  {"RRE_NUMEROCOMPROBANTE", Value(55)},
                  {"RRE_RENGLON", Value(i16{3})},
                  {"RRE_CODIGOUENCTA", Value(i16{4})},
                  {"RRE_CODIGOMAE", Value(300)},
                  {"RRE_FECHA", Value(fecha)},
                  {"RRE_RUBRO", Value("AG")},
                  {"RRE_SUBRUBRO", Value("01")},
                  {"RRE_ARTICULO", Value(12)}});
    using prueba::Columnas;
    const Columnas etiqueta{{"SRR_ENTRADASALIDA", Value("S")},
                            {"SRR_TIPOCOMPROBANTE", Value("PG")},
                            {"SRR_CODIGOCOMPROBANTE", Value("RP")},
                            {"SRR_LETRACOMPROBANTE", Value("R")},
                            {"SRR_SUCURSALCOMPROBANTE", Value(i16{1})},
                            {"SRR_NUMEROCOMPROBANTE", Value(55)},
                            {"SRR_CODIGOUENCTA", Value(i16{4})},
                            {"SRR_CODIGOMAE", Value(300)},
                            {"SRR_FECHA", Value(fecha)},
                            {"SRR_RENGLON", Value(i16{3})}};
    const Columnas articulo{
        {"SAR_RUBRO", Value("AG")}, {"SAR_SUBRUBRO", Value("01")}, {"SAR_ARTICULO", Value(12)}};
    // Each case: the label's and the GTIN row's one part changed (none: as the line has them).
    struct Caso {
        std::string parte;
        Value otro;
        bool pendiente;
    };
    const std::vector<Caso> casos{{"", Value(), false},
                                  {"SRR_ENTRADASALIDA", Value("E"), true},
                                  {"SRR_TIPOCOMPROBANTE", Value("PC"), true},
                                  {"SRR_CODIGOCOMPROBANTE", Value("RQ"), true},
                                  {"SRR_LETRACOMPROBANTE", Value("X"), true},
                                  {"SRR_SUCURSALCOMPROBANTE", Value(i16{2}), true},
                                  {"SRR_NUMEROCOMPROBANTE", Value(56), true},
                                  {"SRR_CODIGOUENCTA", Value(i16{5}), true},
                                  {"SRR_CODIGOMAE", Value(301), true},
                                  {"SRR_FECHA", Value(db::DateTime::date(2024, 5, 3)), true},
                                  {"SRR_RENGLON", Value(i16{4}), true},
                                  // A GTIN row of another article: the line is not traced, nothing to read.
                                  {"SAR_RUBRO", Value("AH"), false},
                                  {"SAR_SUBRUBRO", Value("02"), false},
                                  {"SAR_ARTICULO", Value(13), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parte.empty() ? std::string("every part alike") : c.parte);
        admin->execute("DELETE FROM SNSAREMITOSRENGLON");
        admin->execute("DELETE FROM SNSAARTICULOS");
        // Only a traced line waits for a label: the GTIN row's cases come without one.
        const bool deArticulo = c.parte.rfind("SAR_", 0) == 0;
        const auto conParte = [&](Columnas columnas) {
            for (auto& [columna, valor] : columnas)
                if (columna == c.parte) valor = c.otro;
            return columnas;
        };
        Columnas gtin = conParte(articulo);
        gtin.emplace_back("SAR_GTIN", Value("07791234567890"));
        prueba::fila(*admin, "SNSAARTICULOS", gtin);
        if (!deArticulo) {
            Columnas leida = conParte(etiqueta);
            leida.emplace_back("SRR_GTIN", Value("07791234567890"));
            prueba::fila(*admin, "SNSAREMITOSRENGLON", leida);
        }
        const std::vector<std::string> r =
            leer("Func_SNSARtoPteCompletar",
                 {Value("S"), Value("PG"), Value("RP"), Value("R"), Value(i16{1}), Value(55),
                  Value(fecha.yyyymmdd()), Value(i16{4}), Value(300)},
                 [](const db::RecordSet& rs) { return std::string(rs["Pendiente"].toText()); });
        EXPECT_EQ(r, std::vector<std::string>{c.pendiente ? "N" : "S"});
    }
}

}  // namespace
