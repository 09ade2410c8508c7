// Each field of a new canje's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a canje of the branch 1 in dollars at 4.25 with one withholding row applied, each
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed. Through it the document kit's carátula writer, the withholding's imputation line and its
// register row, and the audit row. The journal entry goes to a stand-in of the entry engine: a canje
// with no entry lines has no model to expand.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/PosicionesCaratula.h"
#include "tests/treasury/canje/Canjes.h"
#include "treasury/canje/posting/GrabarCanje.h"

#include <stdexcept>
#include <string>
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
        for (auto [nombre, valor] : {std::pair{"NUMERADOR_CARATULAS", 100},
                                     {"NUMERADOR_ASIENTOS", 50},
                                     {"NUMERADOR_CERTIFICADOS", 310}})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, ?)",
                {Value(nombre), Value(std::int32_t{valor})});
    }

    db::Connection& grabar(const R& r) {
        empresaNueva();
        R c = r;
        documents::NumerosCaratula n;
        std::uint8_t estado = 0;
        try {
            if (!cj::GrabarCanje(s(), c, n, estado)) throw std::runtime_error("nothing saved");
        } catch (const documents::FallaPasoCaratula& f) {
            // The step that failed and why, for the helper's message.
            std::string por = "?";
            try {
                if (f.error) std::rethrow_exception(f.error);
            } catch (const std::exception& e) {
                por = e.what();
            } catch (...) {
            }
            throw std::runtime_error(f.paso + ": " + por);
        }
        return *admin;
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
    f.celdas = {"RT", "RQ", "RET-7", "5010.15", "1020.25", "2.50", "2030.35", "36", "5040.45", "1050.55"};
    w.filas = {f};
    documents::RetencionMensualAGrabar& j = w.sujeto;
    j.paso = "IEMFRMCanjes_SsprRetenciones_GrabarDetalle";
    j.sucursal = 1;
    j.uen = "37";
    j.tipoEntidad = Value(std::int16_t{1});
    j.codigoUen = "38";
    j.codigoMae = "1009";
    j.fecha = "14/12/2024";
    j.razon = "Fletes del Sur S.A.";
    j.domicilio = "Mitre 10 (2000) Rosario";
    j.cuit = "30711112269";
    j.referencia = "Retención de fletes";
    j.tipoConCtaCte = Value("OC");
    j.conceptoCtaCte = Value("PC");
    j.codigoPostal = Value(std::int32_t{2005});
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
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    prueba::VerificarMapeo<R>(Registro(), tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
