// Each field of a new canje's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a canje of the branch 1 in dollars at 4.25 with one withholding row applied, each
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed. Through it the document kit's carátula writer, the withholding's imputation line and its
// register row, and the audit row. The header's case sends its journal entry to a stand-in of the entry
// engine (a canje with no entry lines has no model to expand); the cases of the canje's lines set up the
// document's model and let the engine write the entry.
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/MapeoTesoreria.h"
#include "tests/treasury/PosicionesCaratula.h"
#include "tests/treasury/canje/Canjes.h"
#include "tests/treasury/canje/DistribucionCanje.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace tesoreriatest;
using namespace canjestest;
namespace cj = treasury::canje;
using R = cj::CanjeAGrabar;
using prueba::Clase;

class MapeoCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        s().GLO_UsuarioBloqueo = "ANA";
        Numeradores(*admin, 1,
                    {{"NUMERADOR_CARATULAS", 100},
                     {"NUMERADOR_ASIENTOS", 50},
                     {"NUMERADOR_CERTIFICADOS", 310},
                     {"NUMERADOR_DEBCRE_CUENTAS", 40}});
    }

    db::Connection& grabar(const R& r) {
        empresaNueva();
        if (preparar) preparar();
        R c = r;
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        GrabarNombrandoPaso([&] { return cj::GrabarCanje(s(), c, n, estado); });
        return *admin;
    }
    // What a case's saves need in each fresh company besides the suite's rows.
    std::function<void()> preparar;
    // The entry model of the canje's document at branch 1: each key on both sides on its own account.
    void modelo() {
        modeloCanje(1, {"CUENTA_CORRIENTE"}, "00090000000000000000000000000000000");
        modeloCanje(1, {"CONTABILIDAD"}, "00091000000000000000000000000000000");
        modeloCanje(1, {"VALORES"}, "00092000000000000000000000000000000");
    }
};
ORV_ON_BOTH_ENGINES(MapeoCanje);

// The record's value of a header position.
db::Value& Celda(R& r, int n) {
    return r.cabecera.caratula[static_cast<std::size_t>(n)];
}

// The carátula's values by position, each to its column of IECARATULAS but the branch (1), the carátula
// (2), the external number (16) and the entry (18), which the save puts, and 28, which the observations
// fill. The canje writes no listing copy when it saves: its printing rewrites it.
const std::vector<Posicion>& Posiciones() {
    static const std::vector<Posicion> p = {
        {1, Clase::Codigo, "61", "62", {}},
        {2, Clase::Codigo, "63", "64", {}},
        {3, Clase::Fecha, "02/12/2024", "04/12/2024", {"IECARATULAS.CAR_FECHAMOVIMIENTO"}},
        {4, Clase::Codigo, "65", "66", {"IECARATULAS.CAR_GRUPOOPERADOR"}},
        {5, Clase::Codigo, "67", "68", {"IECARATULAS.CAR_CODIGOOPERADOR"}},
        {6, Clase::Codigo, "69", "70", {"IECARATULAS.CAR_TIPOENTIDAD"}},
        {7, Clase::Codigo, "16", "72", {"IECARATULAS.CAR_CLASEMOV"}},
        {8, Clase::Opcion, "0", "1", {"IECARATULAS.CAR_IMPUTACIONUNICA"}},
        {9, Clase::Codigo, "CB", "CX", {"IECARATULAS.CAR_TIPCONCTACTE"}},
        {10, Clase::Codigo, "CJ", "CY", {"IECARATULAS.CAR_CODCONCTACTE"}},
        {11, Clase::Codigo, "73", "74", {"IECARATULAS.CAR_CAJA"}},
        {12, Clase::Fecha, "05/12/2024", "06/12/2024", {"IECARATULAS.CAR_FECHAINGRESO"}},
        {13, Clase::Texto, "PUESTO-3", "PUESTO-4", {"IECARATULAS.CAR_EQUIPOINGRESO"}},
        {14, Clase::Fecha, "01/01/1900", "02/01/1900", {"IECARATULAS.CAR_FECHABAJA"}},
        {15, Clase::Codigo, "ORDPA", "ORDPX", {"IECARATULAS.CAR_CODDOCCONTABLE"}},
        {16, Clase::Codigo, "75", "76", {}},
        {17, Clase::Codigo, "77", "78", {"IECARATULAS.CAR_CODIGOSUBDIARIO"}},
        {18, Clase::Codigo, "79", "80", {}},
        {19, Clase::Codigo, "000010000001004", "000010000001005", {"IECARATULAS.CAR_CODIGOENTIDAD"}},
        {20,
         Clase::Texto,
         "Transportes del Litoral S.A.",
         "Transportes del Litoral",
         {"IECARATULAS.CAR_NOMBREENTIDAD"}},
        {21, Clase::Texto, "Av. Belgrano 455", "Av. Belgrano 457", {"IECARATULAS.CAR_DOMICILIO"}},
        {22, Clase::Codigo, "2000", "2002", {"IECARATULAS.CAR_CODPOSTAL"}},
        {23, Clase::Codigo, "81", "82", {"IECARATULAS.CAR_CODIGOIVA"}},
        {24, Clase::Codigo, "30711112226", "30711112234", {"IECARATULAS.CAR_CUIT"}},
        {25, Clase::Codigo, "83", "84", {"IECARATULAS.CAR_AGRUPACIONCTACTE"}},
        {26, Clase::Texto, "S", "N", {}},
        {27, Clase::Texto, "Pago de fletes", "Pago de fletes de octubre", {"IECARATULAS.CAR_REFERENCIA"}},
        {28, Clase::Texto, "veintiocho", "otro veintiocho", {}},
        {29, Clase::Codigo, "85", "86", {"IECARATULAS.CAR_CODIGOCTACTE"}},
        {30, Clase::Texto, "treinta", "otro treinta", {}},
        {31, Clase::Codigo, "2", "3", {"IECARATULAS.CAR_MONEDA"}},
        {32, Clase::Cambio, "4.25", "4.35", {"IECARATULAS.CAR_CAMBIO"}},
        {33, Clase::Importe, "3033.01", "3033.11", {}},
        {34, Clase::Importe, "3034.01", "3034.11", {"IECARATULAS.CAR_NETOLOCAL"}},
        {35, Clase::Importe, "3035.01", "3035.11", {}},
        {36, Clase::Codigo, "87", "88", {}},
        {37, Clase::Opcion, "2", "3", {"IECARATULAS.CAR_IMPUTCTACTE"}},
        {38, Clase::Importe, "3038.01", "3038.11", {"IECARATULAS.CAR_PAGOASALDOCTACTE"}},
        {39, Clase::Codigo, "89", "90", {}},
        {40, Clase::Codigo, "91", "92", {"IECARATULAS.CAR_PUNTOVENTARECIBO"}},
        {41, Clase::Codigo, "93", "94", {"IECARATULAS.CAR_NUMERORECIBO"}},
    };
    return p;
}

R Registro() {
    R c;
    c.sucursal = 1;
    LlenarPosiciones<R>(c, Posiciones(), Celda);
    c.cabecera.observaciones = "Canje de cheques";
    c.cabecera.sinCopia = true;
    c.codigo = "CA-CK";
    c.uen = Value("24");
    // The entry engine is a stand-in that accepts: a canje with no entry lines has no model to expand.
    c.GenerarAsiento = [](business::CabeceraAsiento&, std::vector<business::RenglonAsiento>&) {
        return true;
    };

    // One withholding row applied, of a regime with no certificate book of its own.
    cj::RetencionesCanjeAGrabar& w = c.retenciones;
    w.fecha = "13/12/2024";
    cj::RetencionCanje f;
    f.fila = 1;
    f.linea = f.mensual = true;
    f.celdas = CeldasRetencionAplicada();
    w.filas = {f};
    SujetoRetencion(w.sujeto, "IEMFRMCanjes_SsprRetenciones_GrabarDetalle");
    return c;
}

TEST_P(MapeoCanje, EachFieldOfANewCanjeFeedsItsColumns) {
    std::vector<prueba::CampoGrabado<R>> tabla = FilasPosiciones<R>(Posiciones(), Celda);
    const auto ret = [](R& r) -> documents::CeldasRetencion& { return r.retenciones.filas[0].celdas; };
    const std::vector<prueba::CampoGrabado<R>> campos = {
        {"the observations",
         Clase::Texto,
         "Canje de cheques",
         [](R& r) { r.cabecera.observaciones = "Canje"; },
         {"IECARATULAS.CAR_DETALLE"}},
        {"the audit's voucher code",
         Clase::Codigo,
         "CA-CK",
         [](R& r) { r.codigo = "CA-CL"; },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the lines' UEN",
         Clase::Codigo,
         "24",
         [](R& r) { r.uen = Value("25"); },
         {"IECARATULASIMPDET.IMD_SUCURSAL"}},
        {"the withholdings' date",
         Clase::Fecha,
         "2024-12-13",
         [](R& r) { r.retenciones.fecha = "15/12/2024"; },
         {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO"}},
        {"the withholding's type",
         Clase::Codigo,
         "RT",
         [ret](R& r) { ret(r).tipo = "RU"; },
         {"IECARATULASIMPDET.IMD_TIPOCONCTACTE", "IETIPOSENTRETEN.PRR_TIPCOMRETENCION"}},
        {"the withholding's code",
         Clase::Codigo,
         "RQ",
         [ret](R& r) { ret(r).codigo = "RV"; },
         {"IECARATULASIMPDET.IMD_CONCEPTOCTACTE", "IETIPOSENTRETEN.PRR_CODCOMRETENCION"}},
        {"the withholding's key",
         Clase::Texto,
         "RET-7",
         [ret](R& r) { ret(r).retencion = "RET-8"; },
         {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO"}},
        {"the computed base",
         Clase::Importe,
         "5010.15",
         [ret](R& r) { ret(r).baseCalculada = "5011.16"; },
         {"IECARATULASIMPDET.IMD_BRUTOMONEDA"}},
        {"the computed withholding",
         Clase::Importe,
         "1020.25",
         [ret](R& r) { ret(r).retCalculada = "1021.26"; },
         {"IECARATULASIMPDET.IMD_NETOMONEDA"}},
        {"the withholding's rate",
         Clase::Cambio,
         "2.50",
         [ret](R& r) { ret(r).tasa = "2.60"; },
         {"IECARATULASIMPDET.IMD_PORCDRR", "IETIPOSENTRETEN.PRR_TASA"}},
        {"the non-taxable minimum",
         Clase::Importe,
         "2030.35",
         [ret](R& r) { ret(r).minimo = "2031.36"; },
         {"IETIPOSENTRETEN.PRR_MINIMONOIMPONIBLE"}},
        {"the withholding's concept",
         Clase::Codigo,
         "36",
         [ret](R& r) { ret(r).concepto = "39"; },
         {"IECARATULASIMPDET.IMD_CONCEPTORETEN", "IETIPOSENTRETEN.PRR_CONCEPTO"}},
        {"the applied base",
         Clase::Importe,
         "5040.45",
         [ret](R& r) { ret(r).baseAplicada = "5041.46"; },
         {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IETIPOSENTRETEN.PRR_BASERETENCION"}},
        {"the applied withholding",
         Clase::Importe,
         "1050.55",
         [ret](R& r) { ret(r).retAplicada = "1051.56"; },
         {"IECARATULASIMPDET.IMD_NETOLOCAL", "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    const auto sujeto = FilasSujetoRetencion<R>();
    tabla.insert(tabla.end(), sujeto.begin(), sujeto.end());
    prueba::VerificarMapeo<R>(Registro(), tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

db::Currency importe(const char* t) {
    return db::Currency::parse(t).value();
}

// One field of an imputation line as the form sends it: its number, its kind, its value and another as
// the grid gives them ("dd/mm/yyyy" for a date), and the columns it feeds.
struct CampoLinea {
    int campo;
    Clase clase;
    const char* valor;
    const char* otro;
    std::vector<std::string> columnas;
};

// The line's value of field `campo`.
db::Value& CampoDe(cj::LineaImputacionCanje& l, int campo) {
    for (auto& [n, v] : l.campos)
        if (n == campo) return v;
    throw std::logic_error("no field " + std::to_string(campo));
}

// Fills `l` with the fields and adds a row per field to `tabla`; `linea` names the record's line.
void Linea(cj::LineaImputacionCanje& l, const std::string& que, const std::vector<CampoLinea>& campos,
           const std::function<cj::LineaImputacionCanje&(R&)>& linea,
           std::vector<prueba::CampoGrabado<R>>& tabla) {
    for (const CampoLinea& c : campos) {
        l.campos.emplace_back(c.campo, Value(c.valor));
        const int n = c.campo;
        const std::string otro = c.otro;
        tabla.push_back({que + "'s field " + std::to_string(n), c.clase,
                         c.clase == Clase::Fecha ? Dia(c.valor) : c.valor,
                         [linea, n, otro](R& r) { CampoDe(linea(r), n) = Value(otro); }, c.columnas});
    }
}

// The columns of IECARATULASIMPDET.
std::vector<std::string> Imd(std::initializer_list<const char*> columnas) {
    std::vector<std::string> r;
    for (const char* c : columnas) r.push_back(std::string("IECARATULASIMPDET.IMD_") + c);
    return r;
}

// The movement of a D/C note on account 1-1001 in dollars, each value its own.
documents::NotaDCCtaCte MovimientoNota() {
    documents::NotaDCCtaCte m;
    m.cuenta = "011001";
    m.codigo = "NDD1";
    m.codigoCtaCte = "43";
    m.claseMov = "44";
    m.tipoEntidad = "1";
    m.detalle = "Diferencia de flete";
    m.dh = "D";
    m.monto = "4050.45";
    m.vencimiento = "20/12/2024";
    m.agrupacion = "45";
    m.moneda = "2";
    m.cambio = "4.45";
    return m;
}

// What each field of the record's first D/C note feeds in its movement on the account and the movement's
// tax rows, whether or not the note has a line of its own on the carátula.
std::vector<prueba::CampoGrabado<R>> FilasMovimientoNota() {
    const auto mov = [](R& r) -> documents::NotaDCCtaCte& { return r.notasDC[0].movimiento; };
    const std::string deu = "IECTASCTES.DEU_", dim = "IECTASCTESIM.DIM_";
    return {
        {"the note's account",
         Clase::Codigo,
         "011001",
         [mov](R& r) { mov(r).cuenta = "011002"; },
         {deu + "CODIGOMAE", dim + "CODIGOMAE"}},
        {"the note's voucher code",
         Clase::Codigo,
         "NDD1",
         [mov](R& r) { mov(r).codigo = "NDD2"; },
         {deu + "CONCEPTOCTACTE", dim + "CONCEPTOCTACTE"}},
        {"the note's current account",
         Clase::Codigo,
         "43",
         [mov](R& r) { mov(r).codigoCtaCte = "46"; },
         {deu + "CODIGOCTACTE", dim + "CODIGOCTACTE"}},
        {"the note's movement class",
         Clase::Codigo,
         "44",
         [mov](R& r) { mov(r).claseMov = "47"; },
         {deu + "CLASEMOV"}},
        {"the note's entity type",
         Clase::Opcion,
         "1",
         [mov](R& r) { mov(r).tipoEntidad = "2"; },
         {deu + "TIPOENTIDAD", dim + "TIPOENTIDAD"}},
        {"the note's detail",
         Clase::Texto,
         "Diferencia de flete",
         [mov](R& r) { mov(r).detalle = "Diferencia"; },
         {deu + "DETALLE"}},
        {"the note's amount",
         Clase::Importe,
         "4050.45",
         [mov](R& r) { mov(r).monto = "4060.55"; },
         {deu + "IMPORTELOCAL", deu + "IMPORTEMONEDA", dim + "BASEIMPONIBLE"}},
        {"the note's due date",
         Clase::Fecha,
         "2024-12-20",
         [mov](R& r) { mov(r).vencimiento = "21/12/2024"; },
         {deu + "FECHADEUDA"}},
        {"the note's grouping",
         Clase::Codigo,
         "45",
         [mov](R& r) { mov(r).agrupacion = "48"; },
         {deu + "AGRUPACION"}},
        // A note in a currency other than pesos is converted at its rate: another such currency moves
        // only the code.
        {"the note's currency", Clase::Codigo, "2", [mov](R& r) { mov(r).moneda = "3"; }, {deu + "MONEDA"}},
        {"the note's rate",
         Clase::Cambio,
         "4.45",
         [mov](R& r) { mov(r).cambio = "4.55"; },
         {deu + "CAMBIO", deu + "IMPORTEMONEDA", dim + "BASEIMPONIBLE"}},
        // The note is dated the canje's entry date; it falls due on its own date.
        {"the current accounts' date",
         Clase::Fecha,
         "2024-12-18",
         [](R& r) { r.ctaCte.fecha = "19/12/2024"; },
         {deu + "FECHACBANTE", dim + "FECHACBANTE"}},
    };
}

// A canje of one instalment's imputation line, one sundry voucher's and one D/C note on an account with
// its line and its open movement, and its journal entry expanded by the engine on the document's model
// (each key on its own account): each field to its columns. The D/C note's number and the entry's are
// drawn by the save.
TEST_P(MapeoCanje, EachFieldOfTheLinesTheNoteAndTheEntryFeedsItsColumns) {
    preparar = [this] { modelo(); };
    R c = Registro();
    c.GenerarAsiento = nullptr;
    std::vector<prueba::CampoGrabado<R>> tabla;
    // The fields every line of these grids carries, by grid.
    cj::LineaImputacionCanje ctaCte, varios, dc;
    Linea(
        ctaCte, "the Cta. Cte. line",
        {{4, Clase::Codigo, "9", "10", Imd({"GRUPOLINEA"})},
         {5, Clase::Codigo, "11", "12", Imd({"TIPOENTIDAD"})},
         {6, Clase::Codigo, "000010000001001", "000010000001002", Imd({"CODIGOENTIDAD"})},
         {7, Clase::Codigo, "13", "14", Imd({"CODIGOCTACTE"})},
         {8, Clase::Codigo, "FC", "FD", Imd({"TIPOCONCTACTE"})},
         {9, Clase::Codigo, "A1", "A2", Imd({"CONCEPTOCTACTE"})},
         {10, Clase::Fecha, "28/11/2024", "27/11/2024", Imd({"FECHAMOVIMIENTO"})},
         {12, Clase::Codigo, "15", "16", Imd({"DIVISMOVIMIENTO"})},
         {13, Clase::Opcion, "D", "H", Imd({"AFECTACION"})},
         {14, Clase::Codigo, "17", "18", Imd({"AGRUPACION"})},
         {15, Clase::Importe, "1015.15", "1015.25", Imd({"AUXILIAR"})},
         {16, Clase::Codigo, "19", "20", Imd({"MONEDA"})},
         {17, Clase::Cambio, "4.15", "4.16", Imd({"CAMBIO"})},
         {18, Clase::Importe, "1018.18", "1018.28", Imd({"DEUDAMONEDA"})},
         {19, Clase::Importe, "1019.19", "1019.29", Imd({"DEUDALOCAL"})},
         {20, Clase::Importe, "1020.20", "1020.30", Imd({"BRUTOMONEDA"})},
         {21, Clase::Importe, "1021.21", "1021.31", Imd({"BRUTOLOCAL"})},
         {25, Clase::Importe, "1025.25", "1025.35", Imd({"MONTODRRMONEDA"})},
         {27, Clase::Importe, "1027.27", "1027.37", Imd({"MONTODRR"})},
         {29, Clase::Importe, "1029.29", "1029.39", Imd({"NETOMONEDA"})},
         {30, Clase::Importe, "1030.30", "1030.40", Imd({"NETOLOCAL"})},
         {31, Clase::Texto, "Flete de trigo", "Flete de maíz", Imd({"REFERENCIA"})},
         {37, Clase::Fecha, "02/01/1900", "04/01/1900", Imd({"BAN_FECHAMOVIMIENTO"})},
         {38, Clase::Fecha, "03/01/1900", "05/01/1900", Imd({"BAN_FECHAVENCIMIENTO"})},
         {39, Clase::Codigo, "21", "22", {"IECARATULASIMPDET.TRA_SUCURSAL"}}},
        [](R& r) -> cj::LineaImputacionCanje& { return r.lineasCtaCte[0]; }, tabla);
    ctaCte.directos.emplace_back(treasury::campoimp::ClaveMovimiento, "A000020000001534");
    Linea(
        varios, "the Varios line",
        {{4, Clase::Codigo, "300002", "300005", Imd({"GRUPOLINEA"})},
         {5, Clase::Codigo, "23", "24", Imd({"TIPOENTIDAD"})},
         {6, Clase::Codigo, "0", "000010000001005", Imd({"CODIGOENTIDAD"})},
         {7, Clase::Codigo, "25", "26", Imd({"CODIGOCTACTE"})},
         {8, Clase::Codigo, "FV", "FW", Imd({"TIPOCONCTACTE"})},
         {9, Clase::Codigo, "V1", "V2", Imd({"CONCEPTOCTACTE"})},
         {10, Clase::Fecha, "26/11/2024", "25/11/2024", Imd({"FECHAMOVIMIENTO"})},
         {12, Clase::Codigo, "27", "28", Imd({"DIVISMOVIMIENTO"})},
         {13, Clase::Opcion, "H", "D", Imd({"AFECTACION"})},
         {14, Clase::Codigo, "29", "30", Imd({"AGRUPACION"})},
         {16, Clase::Codigo, "31", "32", Imd({"MONEDA"})},
         {17, Clase::Cambio, "3.15", "3.16", Imd({"CAMBIO"})},
         {18, Clase::Importe, "2018.18", "2018.28", Imd({"DEUDAMONEDA"})},
         {19, Clase::Importe, "2019.19", "2019.29", Imd({"DEUDALOCAL"})},
         {20, Clase::Importe, "2020.20", "2020.30", Imd({"BRUTOMONEDA"})},
         {21, Clase::Importe, "2021.21", "2021.31", Imd({"BRUTOLOCAL"})},
         {25, Clase::Importe, "2025.25", "2025.35", Imd({"MONTODRRMONEDA"})},
         {27, Clase::Importe, "2027.27", "2027.37", Imd({"MONTODRR"})},
         {29, Clase::Importe, "2029.29", "2029.39", Imd({"NETOMONEDA"})},
         {30, Clase::Importe, "2030.30", "2030.40", Imd({"NETOLOCAL"})},
         {31, Clase::Texto, "Honorarios", "Honorarios de noviembre", Imd({"REFERENCIA"})}},
        [](R& r) -> cj::LineaImputacionCanje& { return r.lineasVarios[0]; }, tabla);
    varios.directos.emplace_back(treasury::campoimp::ClaveMovimiento, "000030000000071");
    Linea(
        dc, "the D/C line",
        {{4, Clase::Codigo, "100003", "100006", Imd({"GRUPOLINEA"})},
         {5, Clase::Codigo, "33", "34", Imd({"TIPOENTIDAD"})},
         {6, Clase::Codigo, "000010000001003", "000010000001004", Imd({"CODIGOENTIDAD"})},
         {7, Clase::Codigo, "35", "36", Imd({"CODIGOCTACTE"})},
         {8, Clase::Codigo, "NX", "NY", Imd({"TIPOCONCTACTE"})},
         {9, Clase::Codigo, "D7", "D8", Imd({"CONCEPTOCTACTE"})},
         {10, Clase::Fecha, "24/11/2024", "23/11/2024", Imd({"FECHAMOVIMIENTO"})},
         {13, Clase::Opcion, "D", "H", Imd({"AFECTACION"})},
         {16, Clase::Codigo, "41", "42", Imd({"MONEDA"})},
         {17, Clase::Cambio, "5.15", "5.16", Imd({"CAMBIO"})},
         {21, Clase::Importe, "3021.21", "3021.31", Imd({"BRUTOLOCAL"})},
         {29, Clase::Importe, "3029.29", "3029.39", Imd({"NETOMONEDA"})},
         {30, Clase::Importe, "3030.30", "3030.40", Imd({"NETOLOCAL"})},
         {31, Clase::Texto, "Ajuste de flete", "Ajuste", Imd({"REFERENCIA"})}},
        [](R& r) -> cj::LineaImputacionCanje& { return *r.notasDC[0].linea; }, tabla);
    c.lineasCtaCte = {ctaCte};
    c.lineasVarios = {varios};
    cj::NotaDCCanje nota;
    nota.fila = 1;
    nota.linea = dc;
    nota.movimiento = MovimientoNota();
    c.notasDC = {nota};
    c.ctaCte.fecha = "18/12/2024";
    // The entry: its header as the form fills it and three input lines, the two debits balanced by the
    // credit, each in its own currency and rate.
    business::CabeceraAsiento& a = c.asiento.cabecera;
    a.ASE_FECHA = db::DateTime::date(2024, 12, 9);
    a.ASE_SUCURSAL = 1;
    a.ASE_NROIMPUTACION = 51;
    a.ASE_TIPOENTIDAD = 52;
    a.ASE_CODIGOENTIDAD = "53";
    a.ASE_TIPOCONCTACTE = "CB";
    a.ASE_CONCEPTOCTACTE = "CJ";
    a.ASE_DOCCONTABLE = "CANJE";
    a.ASE_REFERENCIA = "lo que el formulario puso";
    a.ASE_TIPOASIENTO = 1;
    a.ASE_FECHACARGA = db::DateTime::date(2024, 12, 8);
    a.ASE_CLASEMOV = 16;
    c.asiento.referencia = "Canje de fletes";
    struct Renglon {
        const char* lado;
        const char* clave;
        std::int16_t moneda;
        const char* enMoneda;
        const char* cambio;
        const char* total;
        std::int16_t sucursal;
    };
    for (const Renglon& k : {Renglon{"D", "CUENTA_CORRIENTE", 6, "1100.11", "4.25", "4675.47", 54},
                             Renglon{"D", "CONTABILIDAD", 7, "1200.12", "1.10", "1320.13", 55},
                             Renglon{"H", "VALORES", 8, "4996.33", "1.20", "5995.60", 56}}) {
        business::RenglonAsiento r;
        r.ASD_COLUMNA = k.lado;
        r.ASD_CLAVELOGICAMODELO = k.clave;
        r.ASD_CODIGOMONEDA = k.moneda;
        r.ASD_TOTALMONEDA = importe(k.enMoneda);
        r.ASD_CAMBIOMONEDA = importe(k.cambio);
        r.ASD_TOTAL = importe(k.total);
        r.ASD_SUCURSAL = k.sucursal;
        r.ASD_NROIMPUTACION = 1;
        c.asiento.renglones.push_back(r);
    }
    const auto mov = [](R& r) -> documents::NotaDCCtaCte& { return r.notasDC[0].movimiento; };
    const std::string deu = "IECTASCTES.DEU_", dim = "IECTASCTESIM.DIM_";
    const std::vector<prueba::CampoGrabado<R>> campos = {
        {"the Cta. Cte. line's key", Clase::Codigo, "A000020000001534",
         [](R& r) { r.lineasCtaCte[0].directos[0].second = "A000020000001535"; }, Imd({"CLAVEMOVIMIENTO"})},
        {"the Varios line's key", Clase::Codigo, "000030000000071",
         [](R& r) { r.lineasVarios[0].directos[0].second = "000030000000072"; }, Imd({"CLAVEMOVIMIENTO"})},
        // The side gives the line key's letter ("D" or "C") and the movement's letter and side.
        {"the note's side",
         Clase::Opcion,
         "D",
         [mov](R& r) { mov(r).dh = "H"; },
         {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", deu + "AFECTACION", deu + "LETRACBANTE",
          dim + "LETRACBANTE"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    const auto movimiento = FilasMovimientoNota();
    tabla.insert(tabla.end(), movimiento.begin(), movimiento.end());
    const auto cab = [](R& r) -> business::CabeceraAsiento& { return r.asiento.cabecera; };
    const std::string ase = "IECTBASIENTO.ASE_", asd = "IECTBASIENTODET.ASD_";
    const std::vector<prueba::CampoGrabado<R>> asiento = {
        {"the entry's date",
         Clase::Fecha,
         "2024-12-09",
         [cab](R& r) { cab(r).ASE_FECHA = db::DateTime::date(2024, 12, 10); },
         {ase + "FECHA"}},
        {"the entry's imputation",
         Clase::Codigo,
         "51",
         [cab](R& r) { cab(r).ASE_NROIMPUTACION = 57; },
         {ase + "NROIMPUTACION"}},
        {"the entry's entity type",
         Clase::Codigo,
         "52",
         [cab](R& r) { cab(r).ASE_TIPOENTIDAD = 58; },
         {ase + "TIPOENTIDAD"}},
        {"the entry's entity",
         Clase::Codigo,
         "53",
         [cab](R& r) { cab(r).ASE_CODIGOENTIDAD = "59"; },
         {ase + "CODIGOENTIDAD"}},
        {"the entry's voucher type",
         Clase::Codigo,
         "CB",
         [cab](R& r) { cab(r).ASE_TIPOCONCTACTE = "CC"; },
         {ase + "TIPOCONCTACTE"}},
        {"the entry's voucher code",
         Clase::Codigo,
         "CJ",
         [cab](R& r) { cab(r).ASE_CONCEPTOCTACTE = "CK"; },
         {ase + "CONCEPTOCTACTE"}},
        // The save writes the entry's reference itself, from the carátula drawn and the canje's reference.
        {"the entry's header reference",
         Clase::Texto,
         "lo que el formulario puso",
         [cab](R& r) { cab(r).ASE_REFERENCIA = "otra cosa"; },
         {}},
        {"the entry's type",
         Clase::Opcion,
         "1",
         [cab](R& r) { cab(r).ASE_TIPOASIENTO = 2; },
         {ase + "TIPOASIENTO"}},
        {"the entry's load date",
         Clase::Fecha,
         "2024-12-08",
         [cab](R& r) { cab(r).ASE_FECHACARGA = db::DateTime::date(2024, 12, 7); },
         {ase + "FECHACARGA"}},
        {"the entry's movement class",
         Clase::Opcion,
         "16",
         [cab](R& r) { cab(r).ASE_CLASEMOV = 17; },
         {ase + "CLASEMOV"}},
        {"the canje's reference",
         Clase::Texto,
         "Canje de fletes",
         [](R& r) { r.asiento.referencia = "Canje"; },
         {ase + "REFERENCIA"}},
    };
    tabla.insert(tabla.end(), asiento.begin(), asiento.end());
    struct CampoRenglon {
        const char* nombre;
        Clase clase;
        std::vector<std::string> valores;  // by line
        std::function<void(business::RenglonAsiento&, std::size_t)> cambiar;
        std::vector<std::vector<std::string>> columnas;  // by line
    };
    // A line's side or amount in pesos changed alone unbalances the entry: the engine adds the
    // difference to the first line of the smaller side, so the total and some line's amount move with it
    // (a line moved to the credit side also comes after the debits). Line 3 is the only credit: on the
    // debit side it leaves nothing to balance and the engine refuses, so its side has no row.
    const std::vector<std::string> total = {ase + "IMPORTE", asd + "TOTAL"};
    const auto mas = [](std::vector<std::string> a, std::initializer_list<std::string> b) {
        a.insert(a.end(), b);
        return a;
    };
    const std::vector<CampoRenglon> renglones = {
        {"side",
         Clase::Opcion,
         {"D", "D"},
         [](business::RenglonAsiento& x, std::size_t) { x.ASD_COLUMNA = "H"; },
         {mas(total, {asd + "COLUMNA", asd + "NROSECUENCIA"}), mas(total, {asd + "COLUMNA"})}},
        // Each key on its own account in the model.
        {"model key",
         Clase::Texto,
         {"CUENTA_CORRIENTE", "CONTABILIDAD", "VALORES"},
         [](business::RenglonAsiento& x, std::size_t i) {
             x.ASD_CLAVELOGICAMODELO = i == 0 ? "CONTABILIDAD" : i == 1 ? "VALORES" : "CUENTA_CORRIENTE";
         },
         std::vector<std::vector<std::string>>(3, {asd + "CLAVELOGICAMODELO", asd + "CUENTAFISICA"})},
        {"currency",
         Clase::Codigo,
         {"6", "7", "8"},
         [](business::RenglonAsiento& x, std::size_t) {
             x.ASD_CODIGOMONEDA = static_cast<std::int16_t>(x.ASD_CODIGOMONEDA + 60);
         },
         std::vector<std::vector<std::string>>(3, {asd + "CODIGOMONEDA"})},
        // The balance is kept in pesos: the amount in its currency is the line's own.
        {"amount in its currency",
         Clase::Importe,
         {"1100.11", "1200.12", "4996.33"},
         [](business::RenglonAsiento& x, std::size_t) {
             x.ASD_TOTALMONEDA = x.ASD_TOTALMONEDA + importe("0.05");
         },
         std::vector<std::vector<std::string>>(3, {asd + "TOTALMONEDA"})},
        {"rate",
         Clase::Cambio,
         {"4.25", "1.10", "1.20"},
         [](business::RenglonAsiento& x, std::size_t) {
             x.ASD_CAMBIOMONEDA = x.ASD_CAMBIOMONEDA + importe("0.03");
         },
         std::vector<std::vector<std::string>>(3, {asd + "CAMBIOMONEDA"})},
        {"amount in pesos",
         Clase::Importe,
         {"4675.47", "1320.13", "5995.60"},
         [](business::RenglonAsiento& x, std::size_t) { x.ASD_TOTAL = x.ASD_TOTAL + importe("0.07"); },
         std::vector<std::vector<std::string>>(3, total)},
        {"branch",
         Clase::Codigo,
         {"54", "55", "56"},
         [](business::RenglonAsiento& x,
            std::size_t) { x.ASD_SUCURSAL = static_cast<std::int16_t>(x.ASD_SUCURSAL + 10); },
         std::vector<std::vector<std::string>>(3, {asd + "SUCURSAL"})},
    };
    for (const CampoRenglon& k : renglones)
        for (std::size_t i = 0; i < k.valores.size(); ++i) {
            const auto cambiar = k.cambiar;
            tabla.push_back({"the entry line " + std::to_string(i + 1) + "'s " + k.nombre, k.clase,
                             k.valores[i], [cambiar, i](R& r) { cambiar(r.asiento.renglones[i], i); },
                             k.columnas[i]});
        }
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// One cell of a values grid's row as the save reads it: its column, kind, value and another as the grid
// gives them ("yyyymmdd" for a date), and the columns it feeds.
struct CeldaValor {
    int columna;
    Clase clase;
    const char* valor;
    const char* otro;
    std::vector<std::string> columnas;
};

// Fills `f` with the cells and adds a row per cell to `tabla`; `fila` names the record's row.
void Valor(documents::FilaValor& f, const std::string& que, const std::vector<CeldaValor>& celdas,
           const std::function<documents::FilaValor&(R&)>& fila,
           std::vector<prueba::CampoGrabado<R>>& tabla) {
    for (const CeldaValor& c : celdas) {
        const auto n = static_cast<std::size_t>(c.columna);
        f.celdas[n] = c.valor;
        const std::string v = c.valor, otro = c.otro;
        tabla.push_back(
            {que + "'s column " + std::to_string(n), c.clase,
             c.clase == Clase::Fecha ? v.substr(0, 4) + "-" + v.substr(4, 2) + "-" + v.substr(6, 2) : v,
             [fila, n, otro](R& r) { fila(r).celdas[n] = otro; }, c.columnas});
    }
}

// A canje that takes in a third party's cheque and a deposit and gives out an own cheque already numbered:
// each cell to the value line, the cheque register and the bank movements it feeds. The entry goes to the
// stand-in engine (the entry's own table is the lines' case).
TEST_P(MapeoCanje, EachValueReceivedAndGivenFeedsItsColumns) {
    preparar = [this] {
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (17, 'NAC', "
            "'Banco de la Nación'), (18, 'PRO', 'Banco Provincia'), (27, 'GAL', 'Banco de Galicia'), (28, "
            "'MAC', 'Banco Macro')");
        for (auto [banco, cuenta] : {std::pair<std::int16_t, const char*>{17, "456/2"},
                                     {18, "456/2"},
                                     {17, "456/3"},
                                     {27, "789/4"},
                                     {28, "789/4"},
                                     {27, "789/5"}})
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", banco},
                          {"BCT_CODIGOCTACTE", cuenta},
                          {"BCT_DENOMINACION", "Cuenta corriente"},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'BDTER', 'Depósito de terceros', 5), ('MB', 'CHPRO', 'Cheque propio', 7)");
    };
    R c = Registro();
    std::vector<prueba::CampoGrabado<R>> tabla;
    documents::FilaValor cheque, deposito, propio;
    cheque.celdas[1] = "2";
    cheque.celdas[13] = "0";
    cheque.celdas[14] = "0";
    Valor(
        cheque, "the cheque received",
        {{5, Clase::Codigo, "90011", "90012", {"IECARATULASVAL.VAL_NUMERODOC", "IEDOCUMENTOS.DOC_NUMERODOC"}},
         {6, Clase::Codigo, "101", "102", {"IECARATULASVAL.VAL_EMISOR", "IEDOCUMENTOS.DOC_EMISOR"}},
         {7, Clase::Codigo, "111/1", "111/2", {"IECARATULASVAL.VAL_EMI_CODIGOCTACTE"}},
         // A third party's cheque enters the portfolio by its issuer and number: the receiving bank,
         // the card and the ledger account stay on its value line.
         {8, Clase::Codigo, "103", "104", {"IECARATULASVAL.VAL_RECEPTOR"}},
         {9, Clase::Codigo, "112/1", "112/2", {"IECARATULASVAL.VAL_REC_CODIGOCTACTE"}},
         {10,
          Clase::Fecha,
          "20241202",
          "20241203",
          {"IECARATULASVAL.VAL_FECHAEMISION", "IEDOCUMENTOS.DOC_FECHAEMISION"}},
         {11,
          Clase::Fecha,
          "20241230",
          "20241231",
          {"IECARATULASVAL.VAL_FECHAVENCIMIENTO", "IEDOCUMENTOS.DOC_FECHAVENC"}},
         {12, Clase::Opcion, "0", "1", {"IECARATULASVAL.VAL_CLASEDOC", "IEDOCUMENTOS.DOC_CLASEDOC"}},
         {15, Clase::Codigo, "105", "106", {"IECARATULASVAL.VAL_CLEARING", "IEDOCUMENTOS.DOC_CLEARING"}},
         {16,
          Clase::Texto,
          "Agro Norte S.A.",
          "Agro Norte",
          {"IECARATULASVAL.VAL_ENTREGADO", "IEDOCUMENTOS.DOC_ING_ENTREGADOPOR"}},
         {17,
          Clase::Codigo,
          "2101",
          "2102",
          {"IECARATULASVAL.VAL_CODPOSTAL", "IEDOCUMENTOS.DOC_ING_CODPOSTAL"}},
         {18,
          Clase::Texto,
          "Cheque a 30 días",
          "Cheque a 28 días",
          {"IECARATULASVAL.VAL_OBSERVACION", "IEDOCUMENTOS.DOC_ING_OBSERVACION"}},
         {19, Clase::Codigo, "4500111122223333", "4500111122224444", {"IECARATULASVAL.VAL_NUMEROTARJETA"}},
         {20,
          Clase::Codigo,
          "00094000000000000000000000000000000",
          "00094100000000000000000000000000000",
          {"IECARATULASVAL.VAL_CUENTAFISICA"}},
         {21,
          Clase::Codigo,
          "107",
          "108",
          {"IECARATULASVAL.VAL_CODIGOMONEDA", "IEDOCUMENTOS.DOC_CODIGOMONEDA"}},
         {22,
          Clase::Importe,
          "1510.11",
          "1510.21",
          {"IECARATULASVAL.VAL_TOTALMONEDA", "IEDOCUMENTOS.DOC_TOTALMONEDA"}},
         {23,
          Clase::Cambio,
          "3.25",
          "3.26",
          {"IECARATULASVAL.VAL_CAMBIOMONEDA", "IEDOCUMENTOS.DOC_CAMBIOMONEDA"}},
         // The detail is what the grid shows: no column keeps it.
         {24, Clase::Texto, "Nor. - Ter. - NACION - 90011", "Dif. - Ter. - NACION - 90011", {}},
         {25, Clase::Importe, "4907.86", "4907.96", {"IECARATULASVAL.VAL_TOTAL", "IEDOCUMENTOS.DOC_TOTAL"}}},
        [](R& r) -> documents::FilaValor& { return r.valores.ingresos[0]; }, tabla);
    deposito.celdas[1] = "3";
    deposito.celdas[13] = "0";
    deposito.celdas[14] = "0";
    Valor(
        deposito, "the deposit received",
        {{5,
          Clase::Codigo,
          "471",
          "472",
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASVAL.VAL_NUMERODOC"}},
         // A deposit debits the receiving bank's account; the issuer's bank and account only name it
         // in the movement's detail, with the canje's reference.
         {6, Clase::Codigo, "121", "122", {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_EMISOR"}},
         {7,
          Clase::Codigo,
          "113/1",
          "113/2",
          {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_EMI_CODIGOCTACTE"}},
         {8, Clase::Codigo, "17", "18", {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IECARATULASVAL.VAL_RECEPTOR"}},
         {9,
          Clase::Codigo,
          "456/2",
          "456/3",
          {"IEBANCOSCTACTE.DEU_CODIGOCTACTE", "IECARATULASVAL.VAL_REC_CODIGOCTACTE"}},
         {10,
          Clase::Fecha,
          "20241204",
          "20241205",
          {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION"}},
         {11,
          Clase::Fecha,
          "20241206",
          "20241207",
          {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASVAL.VAL_FECHAVENCIMIENTO"}},
         {16, Clase::Texto, "Fletes del Sur", "Fletes del Norte", {"IECARATULASVAL.VAL_ENTREGADO"}},
         {21,
          Clase::Codigo,
          "123",
          "124",
          {"IEBANCOSCTACTE.DEU_CODIGOMONEDA", "IEBANCOSCTACTE.DEU_CODIGOMONEDAVALOR",
           "IECARATULASVAL.VAL_CODIGOMONEDA"}},
         {22,
          Clase::Importe,
          "1520.12",
          "1520.22",
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "IECARATULASVAL.VAL_TOTALMONEDA"}},
         {23,
          Clase::Cambio,
          "2.25",
          "2.26",
          {"IEBANCOSCTACTE.DEU_CAMBIOMONEDA", "IECARATULASVAL.VAL_CAMBIOMONEDA"}},
         {25,
          Clase::Importe,
          "3420.27",
          "3420.37",
          {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL"}}},
        [](R& r) -> documents::FilaValor& { return r.valores.ingresos[1]; }, tabla);
    propio.celdas[1] = "2";
    propio.celdas[13] = "1";
    propio.celdas[14] = "0";
    Valor(
        propio, "the own cheque given",
        {{5,
          Clase::Codigo,
          "3301",
          "3302",
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASVAL.VAL_NUMERODOC",
           "IEDOCUMENTOS.DOC_NUMERODOC"}},
         {6,
          Clase::Codigo,
          "27",
          "28",
          {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IECARATULASVAL.VAL_EMISOR", "IEDOCUMENTOS.DOC_EMISOR"}},
         {7,
          Clase::Codigo,
          "789/4",
          "789/5",
          {"IEBANCOSCTACTE.DEU_CODIGOCTACTE", "IECARATULASVAL.VAL_EMI_CODIGOCTACTE",
           "IEDOCUMENTOS.DOC_CODIGOCTACTE"}},
         {10,
          Clase::Fecha,
          "20241208",
          "20241209",
          {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION",
           "IEDOCUMENTOS.DOC_FECHAEMISION"}},
         {11,
          Clase::Fecha,
          "20241211",
          "20241212",
          {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASVAL.VAL_FECHAVENCIMIENTO",
           "IEDOCUMENTOS.DOC_FECHAVENC"}},
         {12,
          Clase::Opcion,
          "1",
          "0",
          {"IEBANCOSCTACTE.DEU_CLASEDOC", "IECARATULASVAL.VAL_CLASEDOC", "IEDOCUMENTOS.DOC_CLASEDOC"}},
         // An own cheque's movement is detailed by whom it was delivered to.
         {16,
          Clase::Texto,
          "Transportes Unidos",
          "Transportes",
          {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_ENTREGADO", "IEDOCUMENTOS.DOC_SAL_ENTREGADOA"}},
         {18,
          Clase::Texto,
          "Pago a cuenta",
          "Pago",
          {"IECARATULASVAL.VAL_OBSERVACION", "IEDOCUMENTOS.DOC_SAL_OBSERVACION"}},
         {21,
          Clase::Codigo,
          "125",
          "126",
          {"IEBANCOSCTACTE.DEU_CODIGOMONEDA", "IEBANCOSCTACTE.DEU_CODIGOMONEDAVALOR",
           "IECARATULASVAL.VAL_CODIGOMONEDA", "IEDOCUMENTOS.DOC_CODIGOMONEDA"}},
         {22,
          Clase::Importe,
          "1530.13",
          "1530.23",
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "IECARATULASVAL.VAL_TOTALMONEDA",
           "IEDOCUMENTOS.DOC_TOTALMONEDA"}},
         {23,
          Clase::Cambio,
          "1.25",
          "1.26",
          {"IEBANCOSCTACTE.DEU_CAMBIOMONEDA", "IECARATULASVAL.VAL_CAMBIOMONEDA",
           "IEDOCUMENTOS.DOC_CAMBIOMONEDA"}},
         {25,
          Clase::Importe,
          "1912.66",
          "1912.76",
          {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL", "IEDOCUMENTOS.DOC_TOTAL"}}},
        [](R& r) -> documents::FilaValor& { return r.valores.egresos[0]; }, tabla);
    c.valores.ingresos = {cheque, deposito};
    c.valores.egresos = {propio};
    documents::DocumentoValoresCaratula& d = c.valores.documento;
    d.uen = "131";
    d.sucursal = 1;
    d.fechaIngreso = "13/12/2024";
    d.referencia = "Canje de valores";
    d.numeroDocumento = "132";
    const std::vector<prueba::CampoGrabado<R>> campos = {
        // The value lines' branch is the UEN box's text; the register and the bank movements are
        // keyed by the canje's branch.
        {"the values' UEN",
         Clase::Codigo,
         "131",
         [](R& r) { r.valores.documento.uen = "133"; },
         {"IECARATULASVAL.VAL_SUCURSAL"}},
        {"the values' date",
         Clase::Fecha,
         "2024-12-13",
         [](R& r) { r.valores.documento.fechaIngreso = "14/12/2024"; },
         {"IEDOCUMENTOS.DOC_ING_FECHA", "IEDOCUMENTOS.DOC_SAL_FECHA"}},
        {"the values' reference",
         Clase::Texto,
         "Canje de valores",
         [](R& r) { r.valores.documento.referencia = "Canje"; },
         {"IEBANCOSCTACTE.DEU_DETALLE"}},
        {"the values' document number",
         Clase::Codigo,
         "132",
         [](R& r) { r.valores.documento.numeroDocumento = "134"; },
         {"IEBANCOSCTACTE.DEU_NUMERORECIBO"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A canje's accounting lines: a bank line on a concept with its bank voucher typed, in dollars, and a
// concept line on the other side, each cell to its imputation line and the bank line's movement. The
// entry goes to the stand-in engine (the entry's own table is the lines' case).
TEST_P(MapeoCanje, EachCellOfTheAccountingLinesFeedsItsColumns) {
    preparar = [this] {
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'NDBAN', 'Nota de débito bancaria', 5), ('MB', 'NCBAN', 'Nota de crédito bancaria', 6)");
    };
    namespace col = documents::col;
    R c = Registro();
    std::vector<prueba::CampoGrabado<R>> tabla;
    documents::FilaContableAGrabar banco, concepto;
    banco.celdas.celdas.assign(32, "");
    concepto.celdas.celdas.assign(32, "");
    banco.celdas.celdas[col::Bancaria] = "B";
    banco.moneda = {"2", false, "4.25"};
    concepto.moneda = {"3", false, "1.15"};
    struct Celda {
        int columna;
        Clase clase;
        const char* valor;
        const char* otro;
        std::vector<std::string> columnas;
    };
    const auto filas = [&tabla](documents::FilaContableAGrabar& f, std::size_t n, const std::string& que,
                                const std::vector<Celda>& celdas) {
        for (const Celda& k : celdas) {
            const auto columna = static_cast<std::size_t>(k.columna);
            f.celdas.celdas[columna] = k.valor;
            const std::string v = k.valor, otro = k.otro;
            tabla.push_back(
                {que + "'s column " + std::to_string(columna), k.clase,
                 k.clase == Clase::Fecha ? v.substr(0, 4) + "-" + v.substr(4, 2) + "-" + v.substr(6, 2) : v,
                 [n, columna, otro](R& r) { r.contabilidad.filas[n].celdas.celdas[columna] = otro; },
                 k.columnas});
        }
    };
    filas(banco, 0, "the bank line",
          {// A bank line on a concept names no bank account of its own: the concept keys only its line.
           {col::Concepto, Clase::Codigo, "070005", "070006", {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO"}},
           // An accounting line keeps no reference of its own.
           {col::Referencia, Clase::Texto, "Gastos del banco", "Gastos", {}},
           {col::BanCodComp,
            Clase::Codigo,
            "MBNDBAN",
            "MBNCBAN",
            {"IEBANCOSCTACTE.DEU_CLASEMOV", "IEBANCOSCTACTE.DEU_CONCEPTOCTACTE",
             "IECARATULASIMPDET.IMD_BAN_CONCEPTOCTACTE"}},
           {col::BanClaveComp,
            Clase::Codigo,
            "555",
            "556",
            {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASIMPDET.IMD_BAN_CLAVEMOVIMIENTO"}},
           {col::BanDivComp,
            Clase::Codigo,
            "13",
            "14",
            {"IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO", "IECARATULASIMPDET.IMD_BAN_DIVISMOVIMIENTO"}},
           {col::BanDetalleComp,
            Clase::Texto,
            "Comisión de noviembre",
            "Comisión",
            {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASIMPDET.IMD_BAN_DETALLE"}},
           {col::BanFechaMov,
            Clase::Fecha,
            "20241205",
            "20241206",
            {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASIMPDET.IMD_BAN_FECHAMOVIMIENTO"}},
           {col::BanFechaVen,
            Clase::Fecha,
            "20241207",
            "20241208",
            {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASIMPDET.IMD_BAN_FECHAVENCIMIENTO"}},
           {col::DH,
            Clase::Opcion,
            "D",
            "H",
            {"IEBANCOSCTACTE.DEU_AFECTACION", "IECARATULASIMPDET.IMD_AFECTACION"}},
           // The currency and rate cells are read into the row's currency when the form fills the
           // record (the rows below); the writer takes them from there.
           {col::CodigoMoneda, Clase::Codigo, "5", "6", {}},
           {col::MontoUss,
            Clase::Importe,
            "1150.05",
            "1150.15",
            {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "IECARATULASIMPDET.IMD_NETOMONEDA"}},
           {col::Cambio, Clase::Cambio, "4.35", "4.36", {}},
           {col::Monto,
            Clase::Importe,
            "4887.71",
            "4887.81",
            {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASIMPDET.IMD_NETOLOCAL"}}});
    filas(concepto, 1, "the concept line",
          {{col::Concepto, Clase::Codigo, "030027", "030028", {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO"}},
           {col::DH, Clase::Opcion, "H", "D", {"IECARATULASIMPDET.IMD_AFECTACION"}},
           {col::MontoUss, Clase::Importe, "1160.06", "1160.16", {"IECARATULASIMPDET.IMD_NETOMONEDA"}},
           {col::Monto, Clase::Importe, "1334.07", "1334.17", {"IECARATULASIMPDET.IMD_NETOLOCAL"}}});
    c.contabilidad.filas = {banco, concepto};
    c.contabilidad.uen = "141";
    c.contabilidad.fecha = "15/12/2024";
    const std::vector<prueba::CampoGrabado<R>> campos = {
        // The lines' branch is the UEN box's text; the bank movement is keyed by the canje's branch
        // and dated by its own dates.
        {"the lines' UEN",
         Clase::Codigo,
         "141",
         [](R& r) { r.contabilidad.uen = "142"; },
         {"IECARATULASIMPDET.IMD_SUCURSAL"}},
        {"the lines' date",
         Clase::Fecha,
         "2024-12-15",
         [](R& r) { r.contabilidad.fecha = "16/12/2024"; },
         {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO"}},
        {"the bank line's currency",
         Clase::Codigo,
         "2",
         [](R& r) { r.contabilidad.filas[0].moneda.moneda = "7"; },
         {"IEBANCOSCTACTE.DEU_CODIGOMONEDA", "IECARATULASIMPDET.IMD_MONEDA"}},
        {"the bank line's rate",
         Clase::Cambio,
         "4.25",
         [](R& r) { r.contabilidad.filas[0].moneda.cambio = "4.27"; },
         {"IEBANCOSCTACTE.DEU_CAMBIOMONEDA", "IECARATULASIMPDET.IMD_CAMBIO"}},
        {"the bank line in pesos",
         Clase::Opcion,
         "dollars",
         [](R& r) { r.contabilidad.filas[0].moneda.local = true; },
         {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "IECARATULASIMPDET.IMD_NETOMONEDA"}},
        {"the concept line's currency",
         Clase::Codigo,
         "3",
         [](R& r) { r.contabilidad.filas[1].moneda.moneda = "8"; },
         {"IECARATULASIMPDET.IMD_MONEDA"}},
        {"the concept line's rate",
         Clase::Cambio,
         "1.15",
         [](R& r) { r.contabilidad.filas[1].moneda.cambio = "1.17"; },
         {"IECARATULASIMPDET.IMD_CAMBIO"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A canje that pays part of a dollar instalment of its account's invoice and spreads a withholding: the
// payment, the instalment's paid part, the exchange difference and the canje's own movement balancing
// what the payments applied, each field to its columns. The entry goes to the stand-in engine.
TEST_P(MapeoCanje, EachFieldOfTheInstalmentPaidAndTheOwnMovementFeedsItsColumns) {
    preparar = [this] {
        // The account's dollar invoice and its peso credit note, both open.
        struct Deuda {
            const char* tipo;
            std::int32_t numero;
            const char* lado;
            std::int16_t moneda;
            const char* cambio;
            const char* enMoneda;
            const char* local;
        };
        for (const Deuda& d : {Deuda{"FC", 1534, "D", 2, "8.50", "1000.10", "8500.85"},
                               Deuda{"NC", 1536, "H", 1, "1", "2400.40", "2400.40"}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{31}},
                          {"DEU_CODIGOMAE", std::int32_t{1031}},
                          {"DEU_CODIGOCTACTE", std::int32_t{32}},
                          {"DEU_TIPOCONCTACTE", d.tipo},
                          {"DEU_CONCEPTOCTACTE", "A1"},
                          {"DEU_LETRACBANTE", "A"},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{33}},
                          {"DEU_NUMEROCBANTE", d.numero},
                          {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                          {"DEU_CUOTA", std::int16_t{34}},
                          {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 28)},
                          {"DEU_AFECTACION", d.lado},
                          {"DEU_MONEDA", d.moneda},
                          {"DEU_CAMBIO", importe(d.cambio)},
                          {"DEU_IMPORTEMONEDA", importe(d.enMoneda)},
                          {"DEU_IMPORTELOCAL", importe(d.local)},
                          {"DEU_IMPORTEPAGADO", importe("0")},
                          {"DEU_CANCELADA", std::int16_t{0}}});
        // The invoice's code takes exchange differences, worked out by rate.
        CodigoConDiferencia(*admin, "FC", "A1", "Factura A");
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 1");
        treasury::IECargarParametros(s());
    };
    R c = Registro();
    documents::CuotaImputada q;
    treasury::ClaveComprobanteCtaCte& k = q.clave;
    k.TipoEntidad = 1;
    k.UenCuenta = 31;
    k.CodigoCuenta = 1031;
    k.CodigoCtaCte = 32;
    k.TipoConcepto = "FC";
    k.Concepto = "A1";
    k.Letra = "A";
    k.PuntoVenta = 33;
    k.Numero = 1534;
    k.Fecha = "28/11/2024";
    k.Cuota = 34;
    q.afectacion = "D";
    q.moneda = 2;
    q.totalLocal = importe("8500.85");
    q.deuda = importe("1000.10");
    q.cambioOrigen = importe("8.50");
    q.cambio = importe("9.25");
    q.pagoLocal = importe("4625.47");
    // The peso credit note paid too: the withholding is spread over what it applied first.
    documents::CuotaImputada nc = q;
    nc.clave.TipoConcepto = "NC";
    nc.clave.Numero = 1536;
    nc.afectacion = "H";
    nc.moneda = 1;
    nc.totalLocal = nc.deuda = importe("2400.40");
    nc.cambioOrigen = nc.cambio = importe("1");
    nc.pagoLocal = importe("1100.25");
    c.ctaCte.cuotas = {q, nc};
    c.ctaCte.fecha = "17/12/2024";
    cj::MovimientoPropioCanje& p = c.ctaCte.propio;
    documents::MovimientoPropioCtaCte& m = p.movimiento;
    m.clave = {Value("1"),  Value("14"), Value("1003"), Value("16"),  Value("CB"),
               Value("CJ"), Value("C"),  Value("18"),   Value("999"), Value("19/12/2024")};
    m.afectacion = "D";
    m.clasemov = Value("20");
    m.agrupacion = Value("22");
    m.moneda = 1;
    m.cambio = importe("7.75");
    m.sucursal = 26;
    m.fecha = "21/12/2024";
    m.referencia = "Canje de cuotas";
    documents::FuenteMovimientoPropio f;
    f.monto = importe("1210.35");
    f.letra = f.afectacion = "D";
    f.vencimiento = "23/12/2024";
    f.detalle = "Ret. IIBB - Canje de cuotas";
    p.fuentes = {f};
    p.retenciones = importe("1310.55");
    const auto cuota = [](R& r) -> documents::CuotaImputada& { return r.ctaCte.cuotas[0]; };
    const auto clave = [cuota](R& r) -> treasury::ClaveComprobanteCtaCte& { return cuota(r).clave; };
    const auto mov = [](R& r) -> documents::MovimientoPropioCtaCte& { return r.ctaCte.propio.movimiento; };
    const auto fuente = [](R& r) -> documents::FuenteMovimientoPropio& { return r.ctaCte.propio.fuentes[0]; };
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        // A key field changed alone names an instalment the account does not hold: the payment is
        // recorded under it and the stored instalment stays unpaid.
        {"the instalment's entity type",
         Clase::Opcion,
         "1",
         [clave](R& r) { clave(r).TipoEntidad = 2; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_TIPOENTIDAD",
          "IECTASCTESPG.PAG_TIPOENTIDAD"}},
        {"the instalment's account UEN",
         Clase::Codigo,
         "31",
         [clave](R& r) { clave(r).UenCuenta = 41; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_CODIGOUEN",
          "IECTASCTESPG.PAG_CODIGOUEN"}},
        {"the instalment's account",
         Clase::Codigo,
         "1031",
         [clave](R& r) { clave(r).CodigoCuenta = 1032; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_CODIGOMAE",
          "IECTASCTESPG.PAG_CODIGOMAE"}},
        // The current account travels with the key but no read compares it: the stored instalment is
        // paid all the same.
        {"the instalment's current account",
         Clase::Codigo,
         "32",
         [clave](R& r) { clave(r).CodigoCtaCte = 42; },
         {"IECTASCTESDC.DDC_CODIGOCTACTE", "IECTASCTESPG.PAG_CODIGOCTACTE"}},
        // Another voucher code takes no exchange difference: no difference row, no audit row of it.
        {"the instalment's voucher type",
         Clase::Codigo,
         "FC",
         [clave](R& r) { clave(r).TipoConcepto = "FD"; },
         {"AUDITORIA.*", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.*",
          "IECTASCTESPG.PAG_TIPOCONCTACTE"}},
        {"the instalment's voucher code",
         Clase::Codigo,
         "A1",
         [clave](R& r) { clave(r).Concepto = "A2"; },
         {"AUDITORIA.*", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.*",
          "IECTASCTESPG.PAG_CONCEPTOCTACTE"}},
        {"the instalment's letter",
         Clase::Codigo,
         "A",
         [clave](R& r) { clave(r).Letra = "B"; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_LETRACBANTE",
          "IECTASCTESPG.PAG_LETRACBANTE"}},
        {"the instalment's point of sale",
         Clase::Codigo,
         "33",
         [clave](R& r) { clave(r).PuntoVenta = 43; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_PUNTOVENTACBANTE",
          "IECTASCTESPG.PAG_PUNTOVENTACBANTE"}},
        {"the instalment's number",
         Clase::Codigo,
         "1534",
         [clave](R& r) { clave(r).Numero = 1535; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_NUMEROCBANTE",
          "IECTASCTESPG.PAG_NUMEROCBANTE"}},
        {"the instalment's voucher date",
         Clase::Fecha,
         "2024-11-28",
         [clave](R& r) { clave(r).Fecha = "27/11/2024"; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_FECHACBANTE",
          "IECTASCTESPG.PAG_FECHACBANTE"}},
        {"the instalment",
         Clase::Codigo,
         "34",
         [clave](R& r) { clave(r).Cuota = 44; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_CUOTA",
          "IECTASCTESPG.PAG_CUOTA"}},
        {"the instalment's side",
         Clase::Opcion,
         "D",
         [cuota](R& r) { cuota(r).afectacion = "H"; },
         {"IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_DETALLE",
          "IECTASCTES.DEU_FECHADEUDA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
          "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.DEU_MONEDA"}},
        {"the instalment's currency",
         Clase::Codigo,
         "2",
         [cuota](R& r) { cuota(r).moneda = 45; },
         {"IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_MONEDA", "IECTASCTESPG.PAG_MONEDA"}},
        // By rate a partial payment's difference does not read the instalment's total: only the
        // difference's audit text shows it.
        {"the instalment's total",
         Clase::Importe,
         "8500.85",
         [cuota](R& r) { cuota(r).totalLocal = importe("8510.95"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        // The balance the grid shows only tells a payment that another save paid first; this one
        // pays in part either way.
        {"the instalment's balance",
         Clase::Importe,
         "1000.10",
         [cuota](R& r) { cuota(r).deuda = importe("1010.20"); },
         {}},
        {"the instalment's issue rate",
         Clase::Cambio,
         "8.50",
         [cuota](R& r) { cuota(r).cambioOrigen = importe("8.60"); },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTESDC.DDC_IMPORTEFINAL"}},
        {"the payment's rate",
         Clase::Cambio,
         "9.25",
         [cuota](R& r) { cuota(r).cambio = importe("9.35"); },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEDIFCAMBIO",
          "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
          "IECTASCTESPG.PAG_CAMBIO", "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
        {"the payment",
         Clase::Importe,
         "4625.47",
         [cuota](R& r) { cuota(r).pagoLocal = importe("4635.57"); },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
          "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
          "IECTASCTESPG.PAG_IMPORTELOCAL", "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
        {"the credit note's payment",
         Clase::Importe,
         "1100.25",
         [](R& r) { r.ctaCte.cuotas[1].pagoLocal = importe("1110.35"); },
         {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
          "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESPG.PAG_IMPORTELOCAL", "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
        {"the current accounts' date",
         Clase::Fecha,
         "2024-12-17",
         [](R& r) { r.ctaCte.fecha = "18/12/2024"; },
         {"IECTASCTESPG.PAG_FECHAPAGO"}},
        {"the own movement's account UEN",
         Clase::Codigo,
         "14",
         [mov](R& r) { mov(r).clave.CODIGOUEN = Value("15"); },
         {"IECTASCTES.DEU_CODIGOUEN"}},
        {"the own movement's account",
         Clase::Codigo,
         "1003",
         [mov](R& r) { mov(r).clave.CODIGOMAE = Value("1004"); },
         {"IECTASCTES.DEU_CODIGOMAE"}},
        {"the own movement's current account",
         Clase::Codigo,
         "16",
         [mov](R& r) { mov(r).clave.CODIGOCTACTE = Value("17"); },
         {"IECTASCTES.DEU_CODIGOCTACTE"}},
        {"the own movement's voucher type",
         Clase::Codigo,
         "CB",
         [mov](R& r) { mov(r).clave.TIPOCONCTACTE = Value("CC"); },
         {"IECTASCTES.DEU_TIPOCONCTACTE"}},
        {"the own movement's voucher code",
         Clase::Codigo,
         "CJ",
         [mov](R& r) { mov(r).clave.CONCEPTOCTACTE = Value("CK"); },
         {"IECTASCTES.DEU_CONCEPTOCTACTE"}},
        {"the own movement's letter",
         Clase::Codigo,
         "C",
         [mov](R& r) { mov(r).clave.LETRACBANTE = Value("X"); },
         {"IECTASCTES.DEU_LETRACBANTE"}},
        {"the own movement's point of sale",
         Clase::Codigo,
         "18",
         [mov](R& r) { mov(r).clave.PUNTOVENTACBANTE = Value("19"); },
         {"IECTASCTES.DEU_PUNTOVENTACBANTE"}},
        // The save numbers the own movement with the carátula and keys it by the canje's branch.
        {"the own movement's number",
         Clase::Codigo,
         "999",
         [mov](R& r) { mov(r).clave.NUMEROCBANTE = Value("998"); },
         {}},
        {"the own movement's voucher date",
         Clase::Fecha,
         "2024-12-19",
         [mov](R& r) { mov(r).clave.FECHACBANTE = Value("20/12/2024"); },
         {"IECTASCTES.DEU_FECHACBANTE"}},
        {"the own movement's side",
         Clase::Opcion,
         "D",
         [mov](R& r) { mov(r).afectacion = "H"; },
         {"IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_DETALLE",
          "IECTASCTES.DEU_FECHADEUDA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
          "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.DEU_MONEDA"}},
        {"the own movement's class",
         Clase::Codigo,
         "20",
         [mov](R& r) { mov(r).clasemov = Value("21"); },
         {"IECTASCTES.DEU_CLASEMOV"}},
        {"the own movement's grouping",
         Clase::Codigo,
         "22",
         [mov](R& r) { mov(r).agrupacion = Value("23"); },
         {"IECTASCTES.DEU_AGRUPACION"}},
        {"the own movement's currency",
         Clase::Codigo,
         "1",
         [mov](R& r) { mov(r).moneda = 2; },
         {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO",
          "IECTASCTES.DEU_MONEDA"}},
        {"the own movement's rate",
         Clase::Cambio,
         "7.75",
         [mov](R& r) { mov(r).cambio = importe("7.85"); },
         {"IECTASCTES.DEU_CAMBIO"}},
        {"the own movement's branch", Clase::Codigo, "26", [mov](R& r) { mov(r).sucursal = 27; }, {}},
        {"the own movement's date",
         Clase::Fecha,
         "2024-12-21",
         [mov](R& r) { mov(r).fecha = "22/12/2024"; },
         {"IECTASCTES.DEU_FECHADEUDA"}},
        {"the own movement's reference",
         Clase::Texto,
         "Canje de cuotas",
         [mov](R& r) { mov(r).referencia = "Canje"; },
         {"IECTASCTES.DEU_DETALLE"}},
        {"the withholding piece",
         Clase::Importe,
         "1210.35",
         [fuente](R& r) { fuente(r).monto = importe("1220.45"); },
         {"IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
          "IECTASCTES.DEU_IMPORTEPAGADO"}},
        // A piece of the other letter hands back part of what the credit note's entry had covered.
        {"the withholding piece's letter",
         Clase::Opcion,
         "D",
         [fuente](R& r) { fuente(r).letra = "H"; },
         {"IECTASCTES.DEU_AFECTACION", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_DETALLE",
          "IECTASCTES.DEU_FECHADEUDA", "IECTASCTES.DEU_IMPORTEDIFCAMBIO", "IECTASCTES.DEU_IMPORTELOCAL",
          "IECTASCTES.DEU_IMPORTEMONEDA", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.DEU_MONEDA"}},
        {"the withholding piece's side",
         Clase::Opcion,
         "D",
         [fuente](R& r) { fuente(r).afectacion = "H"; },
         {"IECTASCTES.DEU_AFECTACION"}},
        {"the withholding piece's due date",
         Clase::Fecha,
         "2024-12-23",
         [fuente](R& r) { fuente(r).vencimiento = "24/12/2024"; },
         {"IECTASCTES.DEU_FECHADEUDA"}},
        {"the withholding piece's detail",
         Clase::Texto,
         "Ret. IIBB - Canje de cuotas",
         [fuente](R& r) { fuente(r).detalle = "Ret. IIBB"; },
         {"IECTASCTES.DEU_DETALLE"}},
        // A bound on what the pieces apply that a canje never reaches: it applies every piece whole.
        {"the withholdings' total",
         Clase::Importe,
         "1310.55",
         [](R& r) { r.ctaCte.propio.retenciones = importe("1320.65"); },
         {}},
    };
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A canje distributed over a farm account: one debit line of the internal vouchers "DCA" (with its
// entry on the sales document's model) and one credit line "CCA", each field of the document and of
// the lines to the internal vouchers, their entries and the distribution rows. The canje's own entry
// goes to the stand-in engine.
TEST_P(MapeoCanje, EachFieldOfTheDistributionFeedsItsColumns) {
    preparar = [this] {
        canjestest::ModelosDistribucion(*admin, s(), {1, 5}, {1, 5, 7, 8});
        for (std::int16_t sucursal : {5, 7, 8})
            Numeradores(*admin, sucursal, {{"NUMERADOR_ASIENTOS", sucursal * 100}});
    };
    R c = Registro();
    documents::DocumentoDistribucionEP& d = c.distribucion.documento;
    d.Sucursal = 6;
    d.IdComprobante = 151;
    d.SucursalAuditoria = 3;
    d.PuntoVenta = 5;
    d.UenAsiento = 7;
    d.Fecha = db::DateTime::date(2024, 12, 3);
    d.moneda.modo = documents::MonedaDistribucionEP::Modo::Pesos;
    d.moneda.Moneda = 2;
    d.moneda.Cambio = importe("4.25");
    d.InformacionBaja = "lo que el formulario puso";
    c.distribucion.informacionBaja = "CB.CJ-C:";
    c.distribucion.lineas = {LineaDistribucion(1, "DCA", "2150.35", "Siembra"),
                             LineaDistribucion(2, "CCA", "1340.45", "Cosecha")};
    const auto doc = [](R& r) -> documents::DocumentoDistribucionEP& { return r.distribucion.documento; };
    const auto l1 = [](R& r) -> data::DistribucionEP& { return r.distribucion.lineas[0]; };
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the document's branch",
         Clase::Codigo,
         "6",
         [doc](R& r) { doc(r).Sucursal = 9; },
         {"IETERCEROSCOMEP.TEP_SUCURSAL"}},
        // The save keys the rows by the carátula it drew, and writes the removal's audit text as the
        // prefix and that carátula; the text is written only when the distribution is removed.
        {"the document's own id", Clase::Codigo, "151", [doc](R& r) { doc(r).IdComprobante = 152; }, {}},
        {"the audit's branch",
         Clase::Codigo,
         "3",
         [doc](R& r) { doc(r).SucursalAuditoria = 4; },
         {"AUDITORIA.AUD_UEN"}},
        // The point of sale numbers the internal vouchers from its own book.
        {"the point of sale",
         Clase::Codigo,
         "5",
         [doc](R& r) { doc(r).PuntoVenta = 1; },
         {"FACTURAVENTACABEZA.FVE_NUMEROCOMPROBANTE", "FACTURAVENTACABEZA.FVE_SUCURSALCOMPROBANTE",
          "FACTURAVENTARENGLON.RVE_NUMEROCOMPROBANTE", "FACTURAVENTARENGLON.RVE_SUCURSALCOMPROBANTE",
          "IECTBASIENTO.ASE_CLAVEMOVIMIENTO", "IECTBASIENTO.ASE_IVACOMPROBANTE",
          "IECTBASIENTO.ASE_REFERENCIA", "IETCOMPROBSUC.TCO_NUMEROINICIO",
          "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETERCEROSCOMEP.TEP_NUMEROCOMPROBANTE",
          "IETERCEROSCOMEP.TEP_SUCURSALCOMPROBANTE"}},
        {"the entry's UEN",
         Clase::Codigo,
         "7",
         [doc](R& r) { doc(r).UenAsiento = 8; },
         {"FACTURAVENTACABEZA.FVE_ASIENTO", "FACTURAVENTACABEZA.FVE_SUCURSAL",
          "IECTBASIENTO.ASE_NUMEROASIENTOINT", "IECTBASIENTO.ASE_SUCURSAL",
          "IECTBASIENTODET.ASD_NUMEROASIENTOINT", "IECTBASIENTODET.ASD_SUCURSAL",
          "IESUCURSALESNUM.SUN_VALOR"}},
        {"the document's date",
         Clase::Fecha,
         "2024-12-03",
         [doc](R& r) { doc(r).Fecha = db::DateTime::date(2024, 12, 4); },
         {"FACTURAVENTACABEZA.FVE_FECHA", "FACTURAVENTARENGLON.RVE_FECHA", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
          "IECTBASIENTO.ASE_FECHA", "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETERCEROSCOMEP.TEP_FECHA"}},
        {"the entries in dollars",
         Clase::Opcion,
         "pesos",
         [doc](R& r) { doc(r).moneda.modo = documents::MonedaDistribucionEP::Modo::Dolares; },
         {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "IECTBASIENTODET.ASD_CODIGOMONEDA",
          "IECTBASIENTODET.ASD_TOTALMONEDA"}},
        // In pesos the entries carry neither the canje's currency nor its rate.
        {"the document's currency", Clase::Codigo, "2", [doc](R& r) { doc(r).moneda.Moneda = 9; }, {}},
        {"the document's rate",
         Clase::Cambio,
         "4.25",
         [doc](R& r) { doc(r).moneda.Cambio = importe("4.35"); },
         {}},
        {"the removal's audit text",
         Clase::Texto,
         "lo que el formulario puso",
         [doc](R& r) { doc(r).InformacionBaja = "otra cosa"; },
         {}},
        {"the removal's audit prefix",
         Clase::Texto,
         "CB.CJ-C:",
         [](R& r) { r.distribucion.informacionBaja = "CB.CK-C:"; },
         {}},
        {"the first line's account name",
         Clase::Texto,
         "1-300-Estancia La Loma",
         [l1](R& r) { l1(r).TEP_NOMBRECUENTA = "1-300-La Loma"; },
         {"FACTURAVENTACABEZA.FVE_RAZONSOCIALMAE", "IECTBASIENTO.ASE_IVARAZONSOCIAL",
          "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOMEP.TEP_NOMBRECUENTA"}},
        {"the first line's concept name",
         Clase::Texto,
         "(11)-Lote Norte",
         [l1](R& r) { l1(r).TEP_NOMBRECONCEPTO = "(11)-Lote Sur"; },
         {"IETERCEROSCOMEP.TEP_NOMBRECONCEPTO"}},
        {"the first line's concept account",
         Clase::Codigo,
         "1.02.03.00.00",
         [l1](R& r) { l1(r).TEP_IMPUTACIONCONCEPTO = "1.02.04.00.00"; },
         {"IECTBASIENTODET.ASD_CUENTAFISICA", "IETERCEROSCOMEP.TEP_IMPUTACIONCONCEPTO"}},
        {"the first line's voucher text",
         Clase::Texto,
         "DI-DCA-",
         [l1](R& r) { l1(r).TEP_COMPROBANTE = "DI-DCA"; },
         {"IETERCEROSCOMEP.TEP_COMPROBANTE"}},
        {"the first line's article name",
         Clase::Texto,
         "EX-40000-Semillas",
         [l1](R& r) { l1(r).TEP_NOMBREARTICULO = "EX-40000-Semilla"; },
         {"IETERCEROSCOMEP.TEP_NOMBREARTICULO"}},
        {"the first line's article account",
         Clase::Codigo,
         "5.02.01.00.00",
         [l1](R& r) { l1(r).TEP_IMPUTACIONARTICULO = "5.02.02.00.00"; },
         {"IECTBASIENTODET.ASD_CUENTAFISICA", "IETERCEROSCOMEP.TEP_IMPUTACIONARTICULO"}},
        {"the first line's amount",
         Clase::Importe,
         "2150.35",
         [l1](R& r) { l1(r).TEP_IMPORTE = importe("2160.45"); },
         {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL", "FACTURAVENTARENGLON.RVE_PRECIOVENTA",
          "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA",
          "IETERCEROSCOMEP.TEP_IMPORTE"}},
        {"the first line's farm UEN",
         Clase::Codigo,
         "1",
         [l1](R& r) { l1(r).TEP_UEN = 2; },
         {"FACTURAVENTACABEZA.FVE_CODIGOUENCTA", "FACTURAVENTACABEZA.FVE_DNICUITMAE",
          "FACTURAVENTARENGLON.RVE_CODIGOUENCTA", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
          "IECTBASIENTO.ASE_CODIGOENTIDAD", "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOMEP.TEP_UEN"}},
        {"the first line's farm account",
         Clase::Codigo,
         "300",
         [l1](R& r) { l1(r).TEP_CUENTA = 301; },
         {"FACTURAVENTACABEZA.FVE_CODIGOMAE", "FACTURAVENTACABEZA.FVE_DNICUITMAE",
          "FACTURAVENTARENGLON.RVE_CODIGOMAE", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
          "IECTBASIENTO.ASE_CODIGOENTIDAD", "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOMEP.TEP_CUENTA"}},
        {"the first line's item class",
         Clase::Codigo,
         "EX",
         [l1](R& r) { l1(r).TEP_RUBRO = "EY"; },
         {"FACTURAVENTARENGLON.RVE_RUBRO", "FACTURAVENTARENGLON.RVE_SUBRUBRO", "IETERCEROSCOMEP.TEP_RUBRO"}},
        {"the first line's article",
         Clase::Codigo,
         "40000",
         [l1](R& r) { l1(r).TEP_ARTICULO = 40001; },
         {"FACTURAVENTARENGLON.RVE_ARTICULO", "IETERCEROSCOMEP.TEP_ARTICULO"}},
        {"the first line's grouping",
         Clase::Codigo,
         "4",
         [l1](R& r) { l1(r).TEP_AGRUPACION = 14; },
         {"FACTURAVENTACABEZA.FVE_CODIGOAGP", "IETERCEROSCOMEP.TEP_AGRUPACION"}},
        {"the first line's observations",
         Clase::Texto,
         "Siembra",
         [l1](R& r) { l1(r).TEP_OBSERVACIONES = "Siembra de trigo"; },
         {"AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_OBSERVACIONES",
          "IETERCEROSCOMEP.TEP_OBSERVACIONES"}},
        // A line's own entry branch, when above 0, takes the entry from the document's UEN.
        {"the first line's entry branch",
         Clase::Codigo,
         "0",
         [l1](R& r) { l1(r).TEP_SUCURSALASIENTO = 8; },
         {"FACTURAVENTACABEZA.FVE_ASIENTO", "FACTURAVENTACABEZA.FVE_SUCURSAL",
          "IECTBASIENTO.ASE_NUMEROASIENTOINT", "IECTBASIENTO.ASE_SUCURSAL",
          "IECTBASIENTODET.ASD_NUMEROASIENTOINT", "IECTBASIENTODET.ASD_SUCURSAL",
          "IESUCURSALESNUM.SUN_VALOR"}},
        {"the second line's amount",
         Clase::Importe,
         "1340.45",
         [](R& r) { r.distribucion.lineas[1].TEP_IMPORTE = importe("1350.55"); },
         {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL", "FACTURAVENTARENGLON.RVE_PRECIOVENTA",
          "IETERCEROSCOMEP.TEP_IMPORTE"}},
    };
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A canje that pays part of a dollar instalment of a sundry creditor's received voucher (the Varios
// grid): the payment, the instalment's paid part and the exchange difference, each field to its columns.
// The key fields are those the instalments' case traces through the same posting; these are what the
// Varios rows give their own way. The entry goes to the stand-in engine.
TEST_P(MapeoCanje, EachFieldOfTheSundryPaymentFeedsItsColumns) {
    preparar = [this] {
        entidadVarios();
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{8}},
                      {"DEU_CODIGOUEN", std::int16_t{0}},
                      {"DEU_CODIGOMAE", std::int32_t{0}},
                      {"DEU_CODIGOCTACTE", std::int32_t{1}},
                      {"DEU_TIPOCONCTACTE", "FV"},
                      {"DEU_CONCEPTOCTACTE", "V1"},
                      {"DEU_LETRACBANTE", "B"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{3}},
                      {"DEU_NUMEROCBANTE", std::int32_t{771}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 26)},
                      {"DEU_CUOTA", std::int16_t{2}},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 26)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", std::int16_t{2}},
                      {"DEU_CAMBIO", importe("7.50")},
                      {"DEU_IMPORTEMONEDA", importe("1200.20")},
                      {"DEU_IMPORTELOCAL", importe("9001.50")},
                      {"DEU_IMPORTEPAGADO", importe("0")},
                      {"DEU_CANCELADA", std::int16_t{0}}});
        CodigoConDiferencia(*admin, "FV", "V1", "Factura de terceros");
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCCTASCTES = 1");
        treasury::IECargarParametros(s());
    };
    R c = Registro();
    documents::CuotaImputada q;
    treasury::ClaveComprobanteCtaCte& k = q.clave;
    k.TipoEntidad = 8;
    k.CodigoCtaCte = 1;
    k.TipoConcepto = "FV";
    k.Concepto = "V1";
    k.Letra = "B";
    k.PuntoVenta = 3;
    k.Numero = 771;
    k.Fecha = "26/11/2024";
    k.Cuota = 2;
    q.afectacion = "H";
    q.moneda = 2;
    q.totalLocal = importe("9001.50");
    q.deuda = importe("1200.20");
    q.cambioOrigen = importe("7.50");
    q.cambio = importe("6.25");
    q.pagoLocal = importe("3126.57");
    c.ctaCte.cuotasVarios = {q};
    c.ctaCte.fechaVarios = "11/12/2024";
    c.ctaCte.fecha = "12/12/2024";
    const auto cuota = [](R& r) -> documents::CuotaImputada& { return r.ctaCte.cuotasVarios[0]; };
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the voucher's number",
         Clase::Codigo,
         "771",
         [cuota](R& r) { cuota(r).clave.Numero = 772; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_NUMEROCBANTE",
          "IECTASCTESPG.PAG_NUMEROCBANTE"}},
        {"the instalment",
         Clase::Codigo,
         "2",
         [cuota](R& r) { cuota(r).clave.Cuota = 4; },
         {"IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTES.TRA_OPERACION", "IECTASCTESDC.DDC_CUOTA",
          "IECTASCTESPG.PAG_CUOTA"}},
        // A sundry payment joins no currency's totals: its side counts only in the entry (the lines'
        // case), the difference's side comes from the two rates.
        {"the instalment's side", Clase::Opcion, "H", [cuota](R& r) { cuota(r).afectacion = "D"; }, {}},
        {"the instalment's total",
         Clase::Importe,
         "9001.50",
         [cuota](R& r) { cuota(r).totalLocal = importe("9011.60"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the instalment's issue rate",
         Clase::Cambio,
         "7.50",
         [cuota](R& r) { cuota(r).cambioOrigen = importe("7.60"); },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTESDC.DDC_IMPORTEFINAL"}},
        {"the payment's rate",
         Clase::Cambio,
         "6.25",
         [cuota](R& r) { cuota(r).cambio = importe("6.35"); },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
          "IECTASCTESPG.PAG_CAMBIO", "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
        {"the payment",
         Clase::Importe,
         "3126.57",
         [cuota](R& r) { cuota(r).pagoLocal = importe("3136.67"); },
         {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_IMPORTEPAGADO", "IECTASCTESDC.DDC_IMPORTEFINAL",
          "IECTASCTESPG.PAG_IMPORTELOCAL", "IECTASCTESPG.PAG_IMPORTEMONEDA"}},
        {"the Varios' date",
         Clase::Fecha,
         "2024-12-11",
         [](R& r) { r.ctaCte.fechaVarios = "13/12/2024"; },
         {"IECTASCTESPG.PAG_FECHAPAGO"}},
        // The sundry payments are dated by the Varios' own date.
        {"the current accounts' date",
         Clase::Fecha,
         "2024-12-12",
         [](R& r) { r.ctaCte.fecha = "14/12/2024"; },
         {}},
    };
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A canje that regularises a rejected cheque on one accounting row and gives out a third party's cheque
// from the portfolio: each field to the row's line and to the cheque register. Every key points at a
// stored twin, so a key changed alone moves another cheque. The entry goes to the stand-in engine.
TEST_P(MapeoCanje, EachFieldOfARegularisationAndOfAPortfolioChequeGivenFeedsItsColumns) {
    preparar = [this] {
        struct Cheque {
            std::int16_t clase;
            const char* emisor;
            const char* numero;
            std::int16_t estado;
        };
        for (const Cheque& k :
             {Cheque{2, "7", "40021", 3}, Cheque{2, "8", "40021", 3}, Cheque{2, "7", "40022", 3},
              Cheque{10, "7", "40021", 3}, Cheque{2, "27", "50031", 1}, Cheque{2, "28", "50031", 1},
              Cheque{2, "27", "50032", 1}})
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", k.clase},
                          {"DOC_EMISOR", k.emisor},
                          {"DOC_NUMERODOC", k.numero},
                          {"DOC_ORIGENDOC", std::int16_t{0}},
                          {"DOC_ESTADODOC", k.estado}});
    };
    namespace col = documents::col;
    R c = Registro();
    documents::FilaContableAGrabar fila;
    fila.celdas.celdas.assign(32, "");
    fila.moneda = {"1", true, "1"};
    for (const auto& [columna, valor] : {std::pair{col::Bancaria, "D"},
                                         {col::BanCodComp, "RZRGDEU"},
                                         {col::BanClaveComp, "0000740021"},
                                         {col::BanFechaMov, "20241209"},
                                         {col::BanFechaVen, "20241210"},
                                         {col::DH, "D"},
                                         {col::Monto, "3150.25"}})
        fila.celdas.celdas[static_cast<std::size_t>(columna)] = valor;
    c.contabilidad.filas = {fila};
    c.contabilidad.regularizaciones = cj::LineasRegularizacion(c.contabilidad.filas);
    c.contabilidad.uen = "161";
    c.contabilidad.fecha = "11/12/2024";
    documents::FilaValor cartera;
    for (const auto& [columna, valor] : {std::pair{1, "2"},
                                         {5, "50031"},
                                         {6, "27"},
                                         {10, "20241201"},
                                         {11, "20241229"},
                                         {13, "0"},
                                         {14, "1"},
                                         {16, "Fletes del Oeste"},
                                         {18, "Entregado en mano"},
                                         {21, "1"},
                                         {22, "2210.35"},
                                         {23, "1"},
                                         {25, "2210.35"}})
        cartera.celdas[static_cast<std::size_t>(columna)] = valor;
    c.valores.egresos = {cartera};
    documents::DocumentoValoresCaratula& d = c.valores.documento;
    d.uen = "162";
    d.sucursal = 1;
    d.fechaIngreso = "12/12/2024";
    d.referencia = "Canje de cheques";
    d.numeroDocumento = "0";
    const auto reg = [](R& r) -> cj::LineaRegularizacion& { return r.contabilidad.regularizaciones[0]; };
    const auto celda = [](R& r, int columna) -> std::string& {
        return r.contabilidad.filas[0].celdas.celdas[static_cast<std::size_t>(columna)];
    };
    const auto valor = [](R& r, std::size_t columna) -> std::string& {
        return r.valores.egresos[0].celdas[columna];
    };
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the regularised value's class",
         Clase::Codigo,
         "2",
         [reg](R& r) { reg(r).clase = 10; },
         {"IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_REG_CARATULA", "IEDOCUMENTOS.DOC_REG_FECHA",
          "IEDOCUMENTOS.DOC_REG_SUCURSAL", "IEDOCUMENTOS.TRA_OPERACION", "IEDOCUMENTOS.TRA_SUCURSAL"}},
        {"the regularised value's bank",
         Clase::Codigo,
         "7",
         [reg](R& r) { reg(r).banco = 8; },
         {"IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_REG_CARATULA", "IEDOCUMENTOS.DOC_REG_FECHA",
          "IEDOCUMENTOS.DOC_REG_SUCURSAL", "IEDOCUMENTOS.TRA_OPERACION", "IEDOCUMENTOS.TRA_SUCURSAL"}},
        {"the regularised value's number",
         Clase::Codigo,
         "40021",
         [reg](R& r) { reg(r).numero = "40022"; },
         {"IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_REG_CARATULA", "IEDOCUMENTOS.DOC_REG_FECHA",
          "IEDOCUMENTOS.DOC_REG_SUCURSAL", "IEDOCUMENTOS.TRA_OPERACION", "IEDOCUMENTOS.TRA_SUCURSAL"}},
        // The regularisation belongs to its row: named for a row the grid has not, it moves no cheque.
        {"the regularising row",
         Clase::Opcion,
         "1",
         [reg](R& r) { reg(r).fila = 2; },
         {"IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_REG_CARATULA", "IEDOCUMENTOS.DOC_REG_FECHA",
          "IEDOCUMENTOS.DOC_REG_SUCURSAL", "IEDOCUMENTOS.TRA_OPERACION", "IEDOCUMENTOS.TRA_SUCURSAL"}},
        // The row's cells are read into its regularisation when the form fills the record (the rows
        // above): on the line they are the bank references it shows.
        {"the row's bank voucher",
         Clase::Codigo,
         "RZRGDEU",
         [celda](R& r) { celda(r, col::BanCodComp) = "RZRGDEV"; },
         {"IECARATULASIMPDET.IMD_BAN_CONCEPTOCTACTE"}},
        {"the row's value key",
         Clase::Codigo,
         "0000740021",
         [celda](R& r) { celda(r, col::BanClaveComp) = "0000740023"; },
         {"IECARATULASIMPDET.IMD_BAN_CLAVEMOVIMIENTO"}},
        // The regularisation sends the row's bank dates, but the register keeps only the canje's
        // branch, carátula and date for it.
        {"the row's bank date",
         Clase::Fecha,
         "2024-12-09",
         [celda](R& r) { celda(r, col::BanFechaMov) = "20241206"; },
         {"IECARATULASIMPDET.IMD_BAN_FECHAMOVIMIENTO"}},
        {"the row's bank due date",
         Clase::Fecha,
         "2024-12-10",
         [celda](R& r) { celda(r, col::BanFechaVen) = "20241207"; },
         {"IECARATULASIMPDET.IMD_BAN_FECHAVENCIMIENTO"}},
        {"the lines' UEN",
         Clase::Codigo,
         "161",
         [](R& r) { r.contabilidad.uen = "163"; },
         {"IECARATULASIMPDET.IMD_SUCURSAL", "IEDOCUMENTOS.DOC_REG_SUCURSAL"}},
        {"the lines' date",
         Clase::Fecha,
         "2024-12-11",
         [](R& r) { r.contabilidad.fecha = "13/12/2024"; },
         {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IEDOCUMENTOS.DOC_REG_FECHA"}},
        {"the cheque given's number",
         Clase::Codigo,
         "50031",
         [valor](R& r) { valor(r, 5) = "50032"; },
         {"IECARATULASVAL.VAL_NUMERODOC", "IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_SAL_CARATULA",
          "IEDOCUMENTOS.DOC_SAL_ENTREGADOA", "IEDOCUMENTOS.DOC_SAL_FECHA", "IEDOCUMENTOS.DOC_SAL_NROLINEA",
          "IEDOCUMENTOS.DOC_SAL_OBSERVACION", "IEDOCUMENTOS.DOC_SAL_SUCURSAL", "IEDOCUMENTOS.TRA_OPERACION",
          "IEDOCUMENTOS.TRA_SUCURSAL"}},
        {"the cheque given's bank",
         Clase::Codigo,
         "27",
         [valor](R& r) { valor(r, 6) = "28"; },
         {"IECARATULASVAL.VAL_EMISOR", "IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_SAL_CARATULA",
          "IEDOCUMENTOS.DOC_SAL_ENTREGADOA", "IEDOCUMENTOS.DOC_SAL_FECHA", "IEDOCUMENTOS.DOC_SAL_NROLINEA",
          "IEDOCUMENTOS.DOC_SAL_OBSERVACION", "IEDOCUMENTOS.DOC_SAL_SUCURSAL", "IEDOCUMENTOS.TRA_OPERACION",
          "IEDOCUMENTOS.TRA_SUCURSAL"}},
        {"the cheque given's payee",
         Clase::Texto,
         "Fletes del Oeste",
         [valor](R& r) { valor(r, 16) = "Fletes del Este"; },
         {"IECARATULASVAL.VAL_ENTREGADO", "IEDOCUMENTOS.DOC_SAL_ENTREGADOA"}},
        {"the cheque given's observation",
         Clase::Texto,
         "Entregado en mano",
         [valor](R& r) { valor(r, 18) = "Entregado"; },
         {"IECARATULASVAL.VAL_OBSERVACION", "IEDOCUMENTOS.DOC_SAL_OBSERVACION"}},
        // A cheque leaving the portfolio keeps the register's own amount.
        {"the cheque given's amount",
         Clase::Importe,
         "2210.35",
         [valor](R& r) { valor(r, 25) = "2220.45"; },
         {"IECARATULASVAL.VAL_TOTAL"}},
        {"the values' UEN",
         Clase::Codigo,
         "162",
         [](R& r) { r.valores.documento.uen = "164"; },
         {"IECARATULASVAL.VAL_SUCURSAL"}},
        {"the values' date",
         Clase::Fecha,
         "2024-12-12",
         [](R& r) { r.valores.documento.fechaIngreso = "14/12/2024"; },
         {"IEDOCUMENTOS.DOC_SAL_FECHA"}},
    };
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A canje that gives out an own cheque still without number, numbered by the save from its account's
// chequebook, and an own interdeposit, and takes in a third party's interdeposit: each field to the
// value lines, the register, the chequebooks and the bank movements. Every bank account the cheque may
// name has a chequebook of its own. The entry goes to the stand-in engine.
TEST_P(MapeoCanje, EachFieldOfAnOwnChequeNumberedAndOfTheInterdepositsFeedsItsColumns) {
    preparar = [this] {
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', 'Banco "
            "de "
            "Galicia'), (17, 'NAC', 'Banco de la Nación'), (37, 'MAC', 'Banco Macro'), (38, 'PRO', 'Banco "
            "Provincia')");
        struct Cuenta {
            std::int16_t banco;
            const char* cuenta;
            std::int16_t libro;
            std::int32_t proximo;
        };
        for (const Cuenta& k :
             {Cuenta{7, "123/1", 12, 200}, Cuenta{17, "123/1", 13, 300}, Cuenta{7, "123/2", 14, 400},
              Cuenta{37, "555/1", 0, 0}, Cuenta{38, "555/1", 0, 0}, Cuenta{37, "555/2", 0, 0},
              Cuenta{38, "556/1", 0, 0}, Cuenta{37, "556/1", 0, 0}, Cuenta{38, "556/2", 0, 0}}) {
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", k.banco},
                          {"BCT_CODIGOCTACTE", k.cuenta},
                          {"BCT_DENOMINACION", "Cuenta corriente"},
                          {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                          {"BCT_CAUT_FORMATO", k.libro}});
            if (k.libro == 0) continue;
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", "FC"},
                          {"TCC_CODIGO", std::to_string(k.libro)},
                          {"TCC_DENOMINACION", "CHEQUERA"}});
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", "FC"},
                          {"TCO_SUCURSAL", k.libro},
                          {"TCO_LETRA", "0"},
                          {"TCO_DESCRIPCION", "CHEQUERA"},
                          {"TCO_NUMEROIMPRESO", std::int32_t{k.proximo - 1}},
                          {"TCO_NUMEROINICIO", k.proximo},
                          {"TCO_NUMEROFINAL", std::int32_t{k.proximo + 50}}});
        }
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'CHPRO', 'Cheque propio', 7), ('MB', 'IDPRO', 'Interdepósito propio', 8), ('MB', "
            "'IDTER', "
            "'Interdepósito de terceros', 6)");
    };
    R c = Registro();
    std::vector<prueba::CampoGrabado<R>> tabla;
    documents::FilaValor cheque, interdeposito, recibido;
    cheque.celdas[1] = "2";
    cheque.celdas[13] = "1";
    cheque.celdas[14] = "0";
    Valor(
        cheque, "the own cheque",
        {// Another bank or account is another chequebook: the cheque takes that book's next number, in
         // its value line, the register and its movement's key.
         {6,
          Clase::Codigo,
          "7",
          "17",
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IEBANCOSCTACTE.DEU_CODIGOBANCO",
           "IECARATULASVAL.VAL_EMISOR", "IECARATULASVAL.VAL_NUMERODOC", "IEDOCUMENTOS.DOC_EMISOR",
           "IEDOCUMENTOS.DOC_NUMERODOC", "IETCOMPROBSUC.TCO_NUMEROINICIO"}},
         {7,
          Clase::Codigo,
          "123/1",
          "123/2",
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IEBANCOSCTACTE.DEU_CODIGOCTACTE",
           "IECARATULASVAL.VAL_EMI_CODIGOCTACTE", "IECARATULASVAL.VAL_NUMERODOC",
           "IEDOCUMENTOS.DOC_CODIGOCTACTE", "IEDOCUMENTOS.DOC_NUMERODOC", "IETCOMPROBSUC.TCO_NUMEROINICIO"}},
         {10,
          Clase::Fecha,
          "20241203",
          "20241204",
          {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION",
           "IEDOCUMENTOS.DOC_FECHAEMISION"}},
         {11,
          Clase::Fecha,
          "20241213",
          "20241214",
          {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASVAL.VAL_FECHAVENCIMIENTO",
           "IEDOCUMENTOS.DOC_FECHAVENC"}},
         {16,
          Clase::Texto,
          "Transportes del Sur",
          "Transportes",
          {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_ENTREGADO", "IEDOCUMENTOS.DOC_SAL_ENTREGADOA"}},
         // The detail gets the number for the form to show; no column keeps it.
         {24,
          Clase::Texto,
          "Nor. - Pro. - GALICIA -  - Cta: 123/1",
          "Nor. - Pro. - GALICIA -  - Cta: 123/9",
          {}},
         {25,
          Clase::Importe,
          "1810.18",
          "1810.28",
          {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL", "IEDOCUMENTOS.DOC_TOTAL"}}},
        [](R& r) -> documents::FilaValor& { return r.valores.egresos[0]; }, tabla);
    cheque.celdas[21] = "1";
    cheque.celdas[22] = cheque.celdas[25];
    cheque.celdas[23] = "1";
    interdeposito.celdas[1] = "9";
    interdeposito.celdas[13] = "1";
    interdeposito.celdas[14] = "0";
    Valor(
        interdeposito, "the own interdeposit",
        {{5,
          Clase::Codigo,
          "881",
          "882",
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASVAL.VAL_NUMERODOC"}},
         {6, Clase::Codigo, "37", "38", {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IECARATULASVAL.VAL_EMISOR"}},
         {7,
          Clase::Codigo,
          "555/1",
          "555/2",
          {"IEBANCOSCTACTE.DEU_CODIGOCTACTE", "IECARATULASVAL.VAL_EMI_CODIGOCTACTE"}},
         // An own interdeposit credits the issuing bank's account; the receiving one only names it in
         // the movement's detail, with the canje's reference.
         {8, Clase::Codigo, "41", "42", {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_RECEPTOR"}},
         {9,
          Clase::Codigo,
          "666/1",
          "666/2",
          {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_REC_CODIGOCTACTE"}},
         {10,
          Clase::Fecha,
          "20241205",
          "20241206",
          {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION"}},
         {25,
          Clase::Importe,
          "1820.28",
          "1820.38",
          {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL"}}},
        [](R& r) -> documents::FilaValor& { return r.valores.egresos[1]; }, tabla);
    recibido.celdas[1] = "9";
    recibido.celdas[13] = "0";
    recibido.celdas[14] = "0";
    Valor(
        recibido, "the interdeposit received",
        {{5,
          Clase::Codigo,
          "991",
          "992",
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASVAL.VAL_NUMERODOC"}},
         {6, Clase::Codigo, "43", "44", {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_EMISOR"}},
         {7,
          Clase::Codigo,
          "777/1",
          "777/2",
          {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASVAL.VAL_EMI_CODIGOCTACTE"}},
         {8, Clase::Codigo, "38", "37", {"IEBANCOSCTACTE.DEU_CODIGOBANCO", "IECARATULASVAL.VAL_RECEPTOR"}},
         {9,
          Clase::Codigo,
          "556/1",
          "556/2",
          {"IEBANCOSCTACTE.DEU_CODIGOCTACTE", "IECARATULASVAL.VAL_REC_CODIGOCTACTE"}},
         {10,
          Clase::Fecha,
          "20241207",
          "20241208",
          {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASVAL.VAL_FECHAEMISION"}},
         {25,
          Clase::Importe,
          "1830.38",
          "1830.48",
          {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASVAL.VAL_TOTAL"}}},
        [](R& r) -> documents::FilaValor& { return r.valores.ingresos[0]; }, tabla);
    c.valores.egresos = {cheque, interdeposito};
    c.valores.ingresos = {recibido};
    c.chequesSinNumero = true;
    documents::DocumentoValoresCaratula& d = c.valores.documento;
    d.uen = "1";
    d.sucursal = 1;
    d.fechaIngreso = "15/12/2024";
    d.referencia = "Canje de interdepósitos";
    d.numeroDocumento = "0";
    tabla.push_back({"the values' reference",
                     Clase::Texto,
                     "Canje de interdepósitos",
                     [](R& r) { r.valores.documento.referencia = "Canje"; },
                     {"IEBANCOSCTACTE.DEU_DETALLE"}});
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A withholding of a regime that has a certificate book ("G2784", the income-tax book "RJ"): what
// draws its certificate's number, each to the register row and the books' counters. The rest of the
// withholding's fields are the header's case's. The entry goes to the stand-in engine.
TEST_P(MapeoCanje, WhatNumbersAWithholdingCertificateFeedsItsColumns) {
    preparar = [this] {
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (5, "
            "'NUMERADOR_CERTIFICADOS', 610)");
        for (auto [libro, sucursal, proximo] :
             {std::tuple{"RJ", 1, 500}, {"RB", 1, 10}, {"RJ", 5, 800}, {"RB", 5, 90}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", libro},
                          {"TCO_SUCURSAL", static_cast<std::int16_t>(sucursal)},
                          {"TCO_LETRA", "X"},
                          {"TCO_NUMEROINICIO", std::int32_t{proximo}},
                          {"TCO_NUMEROFINAL", std::int32_t{999999}}});
    };
    R c = Registro();
    documents::CeldasRetencion& w = c.retenciones.filas[0].celdas;
    w.tipo = "RJ";
    w.codigo = "G2784";
    const std::vector<prueba::CampoGrabado<R>> tabla = {
        {"the withholding's code",
         Clase::Codigo,
         "G2784",
         [](R& r) { r.retenciones.filas[0].celdas.codigo = "B4396"; },
         {"IECARATULASIMPDET.IMD_CONCEPTOCTACTE", "IETCOMPROBSUC.TCO_NUMEROINICIO",
          "IETIPOSENTRETEN.PRR_CODCOMRETENCION", "IETIPOSENTRETEN.PRR_NROCERTIFICADO"}},
        {"the numbering branch",
         Clase::Codigo,
         "1",
         [](R& r) { r.retenciones.sujeto.sucursal = 5; },
         {"IESUCURSALESNUM.SUN_VALOR", "IETCOMPROBSUC.TCO_NUMEROINICIO", "IETIPOSENTRETEN.PRR_IDCERTIFICADO",
          "IETIPOSENTRETEN.PRR_NROCERTIFICADO"}},
        // An income-tax row with a base and nothing applied keeps its register row with no certificate:
        // no number drawn, no date, payee or address, the computed base as its base.
        {"nothing applied",
         Clase::Opcion,
         "applied",
         [](R& r) { r.retenciones.filas[0].celdas.retAplicada = "0"; },
         {"IECARATULASIMPDET.IMD_NETOLOCAL", "IETCOMPROBSUC.TCO_NUMEROINICIO",
          "IETIPOSENTRETEN.PRR_BASERETENCION", "IETIPOSENTRETEN.PRR_CUITCERTIFICADO",
          "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
          "IETIPOSENTRETEN.PRR_NROCERTIFICADO", "IETIPOSENTRETEN.PRR_RAZONCERTIFICADO",
          "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
    };
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The canje's branch, changed alone on a canje with a withholding and a D/C note: what it numbers and keys
// (the carátula, the note's key and point of sale, the audit). Branch 5 numbers as branch 1 does, so that
// the numbers drawn are alike and only the branch and its numerators differ. The lines keep the UEN box's
// branch and the register row its payee's. The entry goes to the stand-in engine.
TEST_P(MapeoCanje, TheBranchOfTheCanjeFeedsWhatItNumbersAndKeys) {
    preparar = [this] {
        for (auto [nombre, valor] : {std::pair{"NUMERADOR_CARATULAS", 100},
                                     {"NUMERADOR_ASIENTOS", 50},
                                     {"NUMERADOR_CERTIFICADOS", 310},
                                     {"NUMERADOR_DEBCRE_CUENTAS", 40}})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (5, ?, ?)",
                {Value(nombre), Value(std::int32_t{valor})});
    };
    R c = Registro();
    cj::NotaDCCanje nota;
    nota.fila = 1;
    cj::LineaImputacionCanje l;
    l.campos = {{treasury::campoimp::GrupoLinea, Value("100001")},
                {treasury::campoimp::TipoEntidad, Value("1")}};
    nota.linea = l;
    documents::NotaDCCtaCte& m = nota.movimiento;
    m.cuenta = "011001";
    m.codigo = "NDD1";
    m.codigoCtaCte = "7";
    m.claseMov = "3";
    m.tipoEntidad = "1";
    m.detalle = "Gastos";
    m.dh = "D";
    m.monto = "1160.15";
    m.vencimiento = "20/12/2024";
    m.agrupacion = "4";
    m.moneda = "1";
    m.cambio = "1";
    c.notasDC = {nota};
    c.ctaCte.fecha = "18/12/2024";
    prueba::VerificarMapeo<R>(
        c,
        {{"the canje's branch",
          Clase::Codigo,
          "1",
          [](R& r) { r.sucursal = 5; },
          {"AUDITORIA.AUD_UEN", "IECARATULAS.CAR_SUCURSAL", "IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
           "IECTASCTES.DEU_PUNTOVENTACBANTE", "IECTASCTES.DEU_SUCURSAL", "IECTASCTESIM.DIM_PUNTOVENTACBANTE",
           "IESUCURSALESNUM.SUN_VALOR"}}},
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// A D/C note on a canje whose voucher code keeps the D/C tab off: the grid's rows still post their
// movements to the accounts, but none takes a line on the carátula nor a number of the branch's
// numerator; the movement takes the number its row's first cell holds (empty on a new row: 0). Each
// field of the note to its movement's columns, as when the tab is on, and the number cell besides.
TEST_P(MapeoCanje, ANoteOfACodeWithoutItsDCTabPostsOnlyItsMovement) {
    R c = Registro();
    cj::NotaDCCanje nota;
    nota.fila = 1;
    nota.movimiento = MovimientoNota();
    c.notasDC = {nota};
    c.ctaCte.fecha = "18/12/2024";
    const std::string deu = "IECTASCTES.DEU_", dim = "IECTASCTESIM.DIM_";
    std::vector<prueba::CampoGrabado<R>> tabla = FilasMovimientoNota();
    const std::vector<prueba::CampoGrabado<R>> campos = {
        {"the note's side",
         Clase::Opcion,
         "D",
         [](R& r) { r.notasDC[0].movimiento.dh = "H"; },
         {deu + "AFECTACION", deu + "LETRACBANTE", dim + "LETRACBANTE"}},
        {"the note's number cell",
         Clase::Opcion,
         "(empty)",
         [](R& r) { r.notasDC[0].movimiento.numero = "7"; },
         {deu + "NUMEROCBANTE", dim + "NUMEROCBANTE"}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    prueba::VerificarMapeo<R>(c, tabla, [&](const R& r) -> db::Connection& { return grabar(r); });

    grabar(c);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_TIPOCONCTACTE = 'ND'"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND' AND DEU_NUMEROCBANTE = 0"), 1);
    EXPECT_EQ(contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = "
                     "'NUMERADOR_DEBCRE_CUENTAS'"),
              40);
    // Two such notes on one account, code and side are one voucher twice: the second movement's key is
    // taken and the whole canje rolls back.
    cj::NotaDCCanje otra = nota;
    otra.fila = 2;
    otra.movimiento.monto = "1250.35";
    c.notasDC.push_back(otra);
    EXPECT_THROW(grabar(c), std::runtime_error);
    for (const char* tabla :
         {"IECARATULAS WHERE CAR_SUCURSAL = 1", "IECTASCTES", "IECTASCTESIM", "AUDITORIA"})
        EXPECT_EQ(contar(std::string("SELECT COUNT(*) FROM ") + tabla), 0) << tabla;
}

}  // namespace
