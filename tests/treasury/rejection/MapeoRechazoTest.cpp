// Each field of a new rejection's record traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a third party's cheque 7-1001 in dollars at 4.25, deposited and rejected by the
// bank with its commission, charged back to the customer by a debit note in another currency, each value
// of one kind its own, saved into a fresh company and then once per field with only that field changed.
// Through it the document kit's carátula writer, the imputation lines, the note's current-account
// movement, the bank movements, the value line, the cheque's document and the journal entry.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/PosicionesCaratula.h"
#include "tests/treasury/rejection/ContableRechazo.h"
#include "treasury/rejection/posting/GrabarRechazo.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tesoreriatest;
using namespace rechazostest;
namespace rj = treasury::rejection;
using R = rj::RechazoAGrabar;
using prueba::Clase;

class MapeoRechazo : public ContableRechazo {
  protected:
    void SetUp() override {
        ContableRechazo::SetUp();
        if (IsSkipped()) return;
        asientosAutomaticos();
        // A second document with the model of "RECHA" but for the commission's account, so that the
        // documents can change; the grouping 8 on a ledger account of its own.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (1, 'RECH2', 'Rechazos 2', 1, 0)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "CTM_SUCURSAL, 'RECH2', CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, "
            "CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_CODIGO "
            "= "
            "'RECHA'");
        admin->execute(
            "UPDATE IECTBDOCCONTABLESMOD SET CTM_CUENTAFISICA = '5110200' WHERE CTM_CODIGO = 'RECH2' AND "
            "CTM_CLAVELOGICA = 'COMISION'");
        prueba::fila(
            *admin, "AGRUPACIONES",
            {{"AGP_CODIGO", std::int32_t{8}}, {"AGP_DESCRIPCION", "Morosos"}, {"AGP_IMPUTACION", "1130200"}});
        // The current-account code 5 on a ledger account of its own.
        prueba::fila(*admin, "IECTACTECODIGOS",
                     {{"CCC_TIPOENTIDAD", std::int16_t{1}},
                      {"CCC_CODIGOCTACTE", std::int32_t{5}},
                      {"CCC_CUENTAFISICA", "1130300"}});
        // The branch 2 keeps "RECHA" with the same model, so that the entry's branch can change; an
        // electronic cheque of the same bank and number, so that the value's class can.
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS) VALUES (2, 'RECHA', 'Rechazos', 1, 0)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) SELECT "
            "2, "
            "CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, "
            "CTM_CONCONTABLE, CTM_CUENTAFISICA FROM IECTBDOCCONTABLESMOD WHERE CTM_SUCURSAL = 1 AND "
            "CTM_CODIGO "
            "= 'RECHA'");
        // The rejection's branch 14 and the branch 15 number their carátulas, notes and entries from
        // numerators of their own, each apart from the other's.
        for (const auto& [sucursal, base] : {std::pair{14, 300}, std::pair{15, 500}})
            for (const auto& [numerador, valor] :
                 {std::pair{"NUMERADOR_CARATULAS", base}, std::pair{"NUMERADOR_DEBCRE_CUENTAS", base + 10},
                  std::pair{"NUMERADOR_DEBCRE_BANCARIOS", base + 20},
                  std::pair{"NUMERADOR_ASIENTOS", base + 30}})
                prueba::fila(*admin, "IESUCURSALESNUM",
                             {{"SUN_CODIGO", static_cast<std::int16_t>(sucursal)},
                              {"SUN_NUMERADOR", numerador},
                              {"SUN_VALOR", std::int32_t{valor}}});
        cheque({{"DOC_CLASEVALOR", std::int16_t{10}}});
        admin->execute(
            "UPDATE IEDOCUMENTOS SET DOC_ORIGENDOC = 0, DOC_ESTADODOC = 2, DOC_REC_SUCURSAL = NULL, "
            "DOC_DEP_CARATULA = 9, DOC_FECHAEMISION = ?, DOC_FECHAVENC = ?",
            {Value(db::DateTime::date(2024, 11, 1)), Value(db::DateTime::date(2024, 11, 5))});
    }

    db::Connection& grabar(const R& r) {
        empresaNueva();
        if (!situacion_.empty()) admin->execute("UPDATE IEDOCUMENTOS SET " + situacion_);
        std::uint8_t estado = 0;
        if (!rj::GrabarRechazo(s(), r, estado)) throw std::runtime_error("nothing saved");
        return *admin;
    }
    // The cheques' documents as the case leaves them before the save (empty: a third party's deposited).
    std::string situacion_;
};
ORV_ON_BOTH_ENGINES(MapeoRechazo);

db::Currency importe(const char* t) {
    return *db::Currency::parse(t);
}

// The record's value of a header position.
db::Value& Celda(R& r, int n) {
    return r.cabecera.caratula[static_cast<std::size_t>(n)];
}

// The carátula's values by position, each passed through to its column of IECARATULAS but the branch
// (1), the carátula (2), the book's number (16) and the entry (18), which the save puts, and 28, which the
// observations fill; a position without a column is not stored.
const std::vector<Posicion>& Posiciones() {
    static const std::vector<Posicion> p = {
        {1, Clase::Codigo, "61", "62", {}},
        {2, Clase::Codigo, "63", "64", {}},
        {3, Clase::Fecha, "02/12/2024", "04/12/2024", {"IECARATULAS.CAR_FECHAMOVIMIENTO"}},
        {4, Clase::Codigo, "65", "66", {"IECARATULAS.CAR_GRUPOOPERADOR"}},
        {5, Clase::Codigo, "67", "68", {"IECARATULAS.CAR_CODIGOOPERADOR"}},
        {6, Clase::Codigo, "69", "70", {"IECARATULAS.CAR_TIPOENTIDAD"}},
        {7, Clase::Codigo, "71", "72", {"IECARATULAS.CAR_CLASEMOV"}},
        {8, Clase::Opcion, "0", "1", {"IECARATULAS.CAR_IMPUTACIONUNICA"}},
        {9, Clase::Codigo, "RT", "RX", {"IECARATULAS.CAR_TIPCONCTACTE"}},
        {10, Clase::Codigo, "BT", "BX", {"IECARATULAS.CAR_CODCONCTACTE"}},
        {11, Clase::Codigo, "73", "74", {"IECARATULAS.CAR_CAJA"}},
        {12, Clase::Fecha, "05/12/2024", "06/12/2024", {"IECARATULAS.CAR_FECHAINGRESO"}},
        {13, Clase::Texto, "PUESTO-3", "PUESTO-4", {"IECARATULAS.CAR_EQUIPOINGRESO"}},
        {14, Clase::Fecha, "01/01/1900", "02/01/1900", {"IECARATULAS.CAR_FECHABAJA"}},
        {15, Clase::Codigo, "DOCRZ", "DOCRX", {"IECARATULAS.CAR_CODDOCCONTABLE"}},
        {16, Clase::Codigo, "75", "76", {}},
        {17, Clase::Codigo, "77", "78", {"IECARATULAS.CAR_CODIGOSUBDIARIO"}},
        {18, Clase::Codigo, "79", "80", {}},
        {19, Clase::Codigo, "13", "12", {"IECARATULAS.CAR_CODIGOENTIDAD"}},
        {20, Clase::Texto, "Banco Galicia", "Banco de Galicia", {"IECARATULAS.CAR_NOMBREENTIDAD"}},
        {21, Clase::Texto, "Av. Corrientes 1234", "Av. Corrientes 1236", {"IECARATULAS.CAR_DOMICILIO"}},
        {22, Clase::Codigo, "1043", "1045", {"IECARATULAS.CAR_CODPOSTAL"}},
        {23, Clase::Codigo, "81", "82", {"IECARATULAS.CAR_CODIGOIVA"}},
        {24, Clase::Codigo, "30500001735", "30500001743", {"IECARATULAS.CAR_CUIT"}},
        {25, Clase::Codigo, "83", "84", {"IECARATULAS.CAR_AGRUPACIONCTACTE"}},
        {26, Clase::Texto, "veintiseis", "otro veintiseis", {}},
        {27, Clase::Texto, "RZO. CH.-TER-7-1001", "RZO. CH.-TER-7-1002", {"IECARATULAS.CAR_REFERENCIA"}},
        {28, Clase::Texto, "veintiocho", "otro veintiocho", {}},
        {29, Clase::Codigo, "000010000000002", "000010000000003", {"IECARATULAS.CAR_CODIGOCTACTE"}},
        {30, Clase::Texto, "treinta", "otro treinta", {}},
        {31, Clase::Codigo, "85", "86", {"IECARATULAS.CAR_MONEDA"}},
        {32, Clase::Cambio, "3.50", "3.60", {"IECARATULAS.CAR_CAMBIO"}},
        {33, Clase::Importe, "3033.01", "3033.11", {}},
        {34, Clase::Importe, "3034.01", "3034.11", {"IECARATULAS.CAR_NETOLOCAL"}},
        {35, Clase::Importe, "3035.01", "3035.11", {}},
        {36, Clase::Codigo, "87", "88", {}},
        {37, Clase::Opcion, "1", "0", {"IECARATULAS.CAR_IMPUTCTACTE"}},
        {38, Clase::Importe, "3038.01", "3038.11", {"IECARATULAS.CAR_PAGOASALDOCTACTE"}},
        {39, Clase::Codigo, "89", "90", {}},
        {40, Clase::Codigo, "91", "92", {"IECARATULAS.CAR_PUNTOVENTARECIBO"}},
        {41, Clase::Codigo, "93", "94", {"IECARATULAS.CAR_NUMERORECIBO"}},
    };
    return p;
}

R Registro() {
    R r;
    r.sucursal = 14;
    LlenarPosiciones<R>(r, Posiciones(), Celda);
    r.cabecera.observaciones = "Devuelto por el banco";
    r.uen = "24";
    r.uenNumero = 15;
    r.fechaIngreso = "01/12/2024";
    r.textoReferencia = "RZO. CH.-TER-7-1001-DEP: 11-4417/21-5521";
    r.referencia = "Rechazo del cheque 1001";
    r.nombreCuentaIngreso = "Agro Norte S.A.";
    r.total = importe("2310.80");
    r.totalPesos = importe("1200.35");
    r.comision = importe("1110.45");
    r.docContable = "RECH3";

    rj::ValorRechazo& v = r.valor;
    v.clase = 2;
    v.banco = "7";
    v.bancoNumero = 17;
    v.cheque = "1001";
    v.fechaEmision = "01/11/2024";
    v.fechaVencimiento = "05/11/2024";
    v.claseDoc = Value(std::int16_t{0});
    v.origenDoc = Value(std::int16_t{0});
    v.codigoMoneda = Value(std::int16_t{2});
    v.origen = 0;
    v.estado = 2;
    v.moneda = 6;
    v.monedaTexto = "12";
    v.totalMoneda = "1240.15";
    v.cambioTexto = "4.25";
    v.totalPesosTexto = "5270.64";
    v.cambio = importe("4.35");

    rj::NotaRechazo n;
    n.ingreso = true;
    n.codigoCtaCte = 5;
    n.agrupacion = 0;
    n.uenCuenta = "8";
    n.cuenta = "9";
    n.uenCuentaNumero = 31;
    n.moneda = 3;
    n.cambio = "1.10";
    n.enMoneda = "2100.73";
    n.vencimiento = "31/12/2024";
    n.detalle = "Sin fondos";
    r.notaIngreso = n;

    rj::CuentaBancariaRechazo& b = r.cuentaBancaria;
    b.cuentaContable = Value("1110200");
    b.banco = "11";
    b.ctaCte = "4417/21";
    b.vencimiento = "03/12/2024";
    b.boleta = true;

    r.auditoria.tipo = Value("RZ");
    r.auditoria.codigo = Value("BA");
    r.auditoria.documento = "Rechazo de Cheque";

    business::CabeceraAsiento& a = r.asiento;
    a.ASE_FECHA = db::DateTime::date(2024, 12, 7);
    a.ASE_SUCURSAL = 1;
    a.ASE_NROIMPUTACION = 41;
    a.ASE_TIPOENTIDAD = 4;
    a.ASE_CODIGOENTIDAD = "19";
    a.ASE_TIPOCONCTACTE = "RV";
    a.ASE_CONCEPTOCTACTE = "BV";
    a.ASE_DOCCONTABLE = "RECHA";
    a.ASE_REFERENCIA = "RZO. CH.-TER-7-1001-DEP";
    a.ASE_TIPOASIENTO = 1;
    a.ASE_FECHACARGA = db::DateTime::date(2024, 12, 8);
    a.ASE_CLASEMOV = 17;
    a.ASE_NUMEROASIENTOINT = 95;
    a.ASE_CARATULA = 96;
    return r;
}

TEST_P(MapeoRechazo, EachFieldOfANewRejectionFeedsItsColumns) {
    std::vector<prueba::CampoGrabado<R>> tabla = FilasPosiciones<R>(Posiciones(), Celda);
    const auto nota = [](R& r) -> rj::NotaRechazo& { return *r.notaIngreso; };
    const std::vector<prueba::CampoGrabado<R>> campos = {
        // The branch draws the carátula's, the note's, the bank note's and the entry's numbers from its own
        // numerators: they key the carátula, its lines and values, the cheque's rejection, the movements
        // and the entry; the carátula and the audit row are the branch's.
        {"the rejection's branch",
         Clase::Codigo,
         "14",
         [](R& r) { r.sucursal = 15; },
         {"AUDITORIA.AUD_INFORMACION", "AUDITORIA.AUD_UEN", "IEBANCOSCTACTE.DEU_CAR_CARATULA",
          "IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULAS.CAR_ASIENTOINGRESO", "IECARATULAS.CAR_CARATULA",
          "IECARATULAS.CAR_SUCURSAL", "IECARATULASIMPDET.IMD_CARATULA",
          "IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "IECARATULASVAL.VAL_CARATULA", "IECTASCTES.DEU_CARATULA",
          "IECTASCTES.DEU_NUMEROCBANTE", "IECTBASIENTO.ASE_CARATULA", "IECTBASIENTO.ASE_NUMEROASIENTOINT",
          "IECTBASIENTODET.ASD_CARATULA", "IECTBASIENTODET.ASD_NUMEROASIENTOINT",
          "IEDOCUMENTOS.DOC_REC_CARATULA", "IEDOCUMENTOS.DOC_REG_CARATULA", "IESUCURSALESNUM.SUN_VALOR"},
         // Branch 15's numbers follow its own numerators (carátula 501, note 511, bank notes 521-522, entry
         // 531); branch 14's are left as they stood. The note's line is keyed by the branch and its number.
         {{"IECARATULAS.CAR_SUCURSAL", "15"},
          {"IECARATULAS.CAR_CARATULA", "501"},
          {"IECARATULAS.CAR_ASIENTOINGRESO", "531"},
          {"IECTASCTES.DEU_NUMEROCBANTE", "511"},
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "0000000521-C:24-501-1"},
          {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "0000000522-C:24-501-2"},
          {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "1110200"},
          {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "1110200"},
          {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "D000150000000511"},
          {"IESUCURSALESNUM.SUN_VALOR", "300"},
          {"IESUCURSALESNUM.SUN_VALOR", "310"},
          {"IESUCURSALESNUM.SUN_VALOR", "320"},
          {"IESUCURSALESNUM.SUN_VALOR", "330"},
          {"IESUCURSALESNUM.SUN_VALOR", "501"},
          {"IESUCURSALESNUM.SUN_VALOR", "511"},
          {"IESUCURSALESNUM.SUN_VALOR", "522"},
          {"IESUCURSALESNUM.SUN_VALOR", "531"},
          {"AUDITORIA.AUD_UEN", "15"}}},
        {"the observations",
         Clase::Texto,
         "Devuelto por el banco",
         [](R& r) { r.cabecera.observaciones = "Devuelto"; },
         {"IECARATULAS.CAR_DETALLE"}},
        // The UEN as typed keys the lines and the cheque's rejection; as a number it is the note's point of
        // sale, the bank movement's branch and the entry lines'.
        {"the lines' UEN",
         Clase::Codigo,
         "24",
         [](R& r) { r.uen = "34"; },
         {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", "IECARATULASIMPDET.IMD_SUCURSAL",
          "IECARATULASVAL.VAL_SUCURSAL", "IEDOCUMENTOS.DOC_REC_SUCURSAL", "IEDOCUMENTOS.DOC_REG_SUCURSAL"}},
        {"the UEN as a number",
         Clase::Codigo,
         "15",
         [](R& r) { r.uenNumero = 25; },
         {"IEBANCOSCTACTE.DEU_CAR_SUCURSAL", "IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
          "IECTASCTES.DEU_PUNTOVENTACBANTE", "IECTASCTES.DEU_SUCURSAL", "IECTBASIENTODET.ASD_SUCURSAL"}},
        {"the rejection's date",
         Clase::Fecha,
         "2024-12-01",
         [](R& r) { r.fechaIngreso = "30/11/2024"; },
         {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", "IECARATULASIMPDET.IMD_BAN_FECHAMOVIMIENTO",
          "IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IECTASCTES.DEU_FECHACBANTE",
          "IECTBASIENTODET.ASD_BAN_FECHAMOVIMIENTO", "IEDOCUMENTOS.DOC_REC_FECHA",
          "IEDOCUMENTOS.DOC_REG_FECHA"}},
        {"the rejection's text",
         Clase::Texto,
         "RZO. CH.-TER-7-1001-DEP: 11-4417/21-5521",
         [](R& r) { r.textoReferencia = "RZO. CH.-TER-7-1001-DEP: 11"; },
         {"IEBANCOSCTACTE.DEU_DETALLE", "IECARATULASIMPDET.IMD_BAN_DETALLE", "IECTASCTES.DEU_DETALLE",
          "IECTBASIENTODET.ASD_BAN_DETALLE"}},
        {"the Ingreso account's name",
         Clase::Texto,
         "Agro Norte S.A.",
         [](R& r) { r.nombreCuentaIngreso = "Agro Norte"; },
         {"IECTBASIENTODET.ASD_BAN_DETALLE"}},
        // The note charges the total (value and commission); the bank lines are the value in pesos and the
        // commission, each on its own side of the entry.
        {"the total",
         Clase::Importe,
         "2310.80",
         [](R& r) { r.total = importe("2320.85"); },
         {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IECARATULASIMPDET.IMD_NETOLOCAL",
          "IECTASCTES.DEU_IMPORTELOCAL", "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL",
          "IECTBASIENTODET.ASD_TOTALMONEDA"},
         // The note's imputation line: a current-account "MC" line, its first division.
         {{"IECTASCTES.DEU_IMPORTELOCAL", "2320.85"},
          {"IECTBASIENTO.ASE_IMPORTE", "2320.85"},
          {"IECARATULASIMPDET.IMD_TIPOCONCTACTE", "MC"},
          {"IECARATULASIMPDET.IMD_DIVISMOVIMIENTO", "00001"}}},
        {"the value in pesos",
         Clase::Importe,
         "1200.35",
         [](R& r) { r.totalPesos = importe("1210.40"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IECARATULASIMPDET.IMD_BRUTOLOCAL",
          "IECARATULASIMPDET.IMD_BRUTOMONEDA", "IECARATULASIMPDET.IMD_NETOLOCAL",
          "IECARATULASIMPDET.IMD_NETOMONEDA", "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL",
          "IECTBASIENTODET.ASD_TOTALMONEDA"},
         // The value's bank line: on the slip's credit, "RZCCR".
         {{"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "1210.40"},
          {"IEBANCOSCTACTE.DEU_CONCEPTOCTACTE", "RZCCR"},
          {"IECTBASIENTO.ASE_IMPORTE", "2320.85"}}},
        {"the commission",
         Clase::Importe,
         "1110.45",
         [](R& r) { r.comision = importe("1120.50"); },
         {"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "IEBANCOSCTACTE.DEU_IMPORTEMONEDA",
          "IECARATULASIMPDET.IMD_BRUTOLOCAL", "IECARATULASIMPDET.IMD_BRUTOMONEDA",
          "IECARATULASIMPDET.IMD_NETOLOCAL", "IECARATULASIMPDET.IMD_NETOMONEDA", "IECTBASIENTO.ASE_IMPORTE",
          "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"},
         // The bank's commission line, its first division, in the value's dollars at 4.35.
         {{"IEBANCOSCTACTE.DEU_IMPORTELOCAL", "1120.50"},
          {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "257.5862"},
          {"IEBANCOSCTACTE.DEU_DIVISMOVIMIENTO", "00001"},
          {"IEBANCOSCTACTE.DEU_CONCEPTOCTACTE", "RZCOM"},
          {"IECTBASIENTODET.ASD_NROLINEA", "1"},
          {"IECTBASIENTODET.ASD_NROLINEA", "1"},
          {"IECTBASIENTO.ASE_IMPORTE", "2320.85"}}},
        // The class, bank and number name the cheque's document: another class rejects another document.
        {"the value's class",
         Clase::Opcion,
         "2",
         [](R& r) { r.valor.clase = 10; },
         {"IECARATULASVAL.VAL_CLASEVALOR", "IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_REC_CARATULA",
          "IEDOCUMENTOS.DOC_REC_FECHA", "IEDOCUMENTOS.DOC_REC_NROLINEA", "IEDOCUMENTOS.DOC_REC_SUCURSAL",
          "IEDOCUMENTOS.DOC_REG_CARATULA", "IEDOCUMENTOS.DOC_REG_FECHA", "IEDOCUMENTOS.DOC_REG_SUCURSAL",
          "IEDOCUMENTOS.TRA_OPERACION", "IEDOCUMENTOS.TRA_SUCURSAL"}},
        // The bank as a number keys the rejected cheques' debtor line, the reference box details it and the
        // accounting document gives an own cheque's commission its account: none of them is written when
        // the customer takes a note and the bank charges the commission.
        {"the value's bank as a number", Clase::Codigo, "17", [](R& r) { r.valor.bancoNumero = 27; }, {}},
        {"the reference box",
         Clase::Texto,
         "Rechazo del cheque 1001",
         [](R& r) { r.referencia = "Rechazo"; },
         {}},
        {"the accounting document", Clase::Codigo, "RECH3", [](R& r) { r.docContable = "RECH2"; }, {}},
        {"the value's issue date",
         Clase::Fecha,
         "2024-11-01",
         [](R& r) { r.valor.fechaEmision = "02/11/2024"; },
         {"IECARATULASVAL.VAL_FECHAEMISION"},
         // The value's line goes out rejected.
         {{"IECARATULASVAL.VAL_FECHAEMISION", "02/11/2024"}, {"IECARATULASVAL.VAL_ESTADODOC", "3"}}},
        {"the value's due date",
         Clase::Fecha,
         "2024-11-05",
         [](R& r) { r.valor.fechaVencimiento = "06/11/2024"; },
         {"IECARATULASVAL.VAL_FECHAVENCIMIENTO"}},
        {"the value's document class",
         Clase::Opcion,
         "0",
         [](R& r) { r.valor.claseDoc = Value(std::int16_t{1}); },
         {"IECARATULASVAL.VAL_CLASEDOC"}},
        {"the value's document origin",
         Clase::Opcion,
         "0",
         [](R& r) { r.valor.origenDoc = Value(std::int16_t{1}); },
         {"IECARATULASVAL.VAL_ORIGENDOC"}},
        {"the value's document currency",
         Clase::Codigo,
         "2",
         [](R& r) { r.valor.codigoMoneda = Value(std::int16_t{3}); },
         {"IECARATULASVAL.VAL_CODIGOMONEDA"}},
        // The branch's entries are in pesos: the value's currency and rate as numbers reach the entry only
        // in dollars; the rate as an amount converts the commission on the bank.
        {"the value's currency", Clase::Codigo, "6", [](R& r) { r.valor.moneda = 1; }, {}},
        {"the value's currency as typed",
         Clase::Codigo,
         "12",
         [](R& r) { r.valor.monedaTexto = "22"; },
         {"IEBANCOSCTACTE.DEU_CODIGOMONEDA"}},
        {"the value in its currency",
         Clase::Importe,
         "1240.15",
         [](R& r) { r.valor.totalMoneda = "1250.20"; },
         {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "IECARATULASVAL.VAL_TOTALMONEDA"},
         {{"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "1250.20"}, {"IECARATULASVAL.VAL_TOTALMONEDA", "1250.20"}}},
        {"the value's rate as typed",
         Clase::Cambio,
         "4.25",
         [](R& r) { r.valor.cambioTexto = "4.30"; },
         {"IEBANCOSCTACTE.DEU_CAMBIOMONEDA", "IECARATULASVAL.VAL_CAMBIOMONEDA"}},
        {"the value in pesos as typed",
         Clase::Importe,
         "5270.64",
         [](R& r) { r.valor.totalPesosTexto = "5280.69"; },
         {"IECARATULASVAL.VAL_TOTAL"}},
        {"the value's rate",
         Clase::Cambio,
         "4.35",
         [](R& r) { r.valor.cambio = importe("4.45"); },
         {"IEBANCOSCTACTE.DEU_IMPORTEMONEDA"},
         {{"IEBANCOSCTACTE.DEU_IMPORTEMONEDA", "249.5393"}}},
        {"the note's current-account code",
         Clase::Codigo,
         "5",
         [=](R& r) { nota(r).codigoCtaCte = 3; },
         {"IECARATULASIMPDET.IMD_CODIGOCTACTE", "IECTASCTES.DEU_CODIGOCTACTE",
          "IECTBASIENTODET.ASD_CUENTAFISICA"}},
        {"the note's grouping",
         Clase::Opcion,
         "0",
         [=](R& r) { nota(r).agrupacion = 8; },
         {"IECARATULASIMPDET.IMD_AGRUPACION", "IECTASCTES.DEU_AGRUPACION",
          "IECTBASIENTODET.ASD_CUENTAFISICA"}},
        {"the note's account UEN",
         Clase::Codigo,
         "8",
         [=](R& r) { nota(r).uenCuenta = "18"; },
         {"IECTASCTES.DEU_CODIGOUEN"}},
        {"the note's account",
         Clase::Codigo,
         "9",
         [=](R& r) { nota(r).cuenta = "29"; },
         {"IECARATULASIMPDET.IMD_CODIGOENTIDAD", "IECTASCTES.DEU_CODIGOMAE"}},
        {"the note's account UEN as a number",
         Clase::Codigo,
         "31",
         [=](R& r) { nota(r).uenCuentaNumero = 32; },
         {"IECARATULASIMPDET.IMD_CODIGOENTIDAD"}},
        {"the note's currency",
         Clase::Codigo,
         "3",
         [=](R& r) { nota(r).moneda = 2; },
         {"IECARATULASIMPDET.IMD_MONEDA", "IECTASCTES.DEU_MONEDA"}},
        {"the note's rate",
         Clase::Cambio,
         "1.10",
         [=](R& r) { nota(r).cambio = "1.15"; },
         {"IECARATULASIMPDET.IMD_CAMBIO", "IECTASCTES.DEU_CAMBIO"}},
        {"the note in its currency",
         Clase::Importe,
         "2100.73",
         [=](R& r) { nota(r).enMoneda = "2110.78"; },
         {"IECARATULASIMPDET.IMD_BRUTOMONEDA", "IECARATULASIMPDET.IMD_NETOMONEDA",
          "IECTASCTES.DEU_IMPORTEMONEDA"},
         {{"IECARATULASIMPDET.IMD_BRUTOMONEDA", "2110.78"},
          {"IECARATULASIMPDET.IMD_NETOMONEDA", "2110.78"},
          {"IECTASCTES.DEU_IMPORTEMONEDA", "2110.78"}}},
        {"the note's due date",
         Clase::Fecha,
         "2024-12-31",
         [=](R& r) { nota(r).vencimiento = "30/12/2024"; },
         {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IECTASCTES.DEU_FECHADEUDA"}},
        {"the note's detail",
         Clase::Texto,
         "Sin fondos",
         [=](R& r) { nota(r).detalle = "Cuenta cerrada"; },
         {"IECARATULASIMPDET.IMD_REFERENCIA"}},
        {"the bank's ledger account",
         Clase::Codigo,
         "1110200",
         [](R& r) { r.cuentaBancaria.cuentaContable = Value("1110300"); },
         {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "IECTBASIENTODET.ASD_CUENTAFISICA"},
         // The bank's two imputation lines (the value, the commission) are the ledger's "CB" lines in
         // pesos at rate 1, each the movement's first division.
         {{"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "1110300"},
          {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "1110300"},
          {"IECARATULASIMPDET.IMD_TIPOCONCTACTE", "CB"},
          {"IECARATULASIMPDET.IMD_TIPOCONCTACTE", "CB"},
          {"IECARATULASIMPDET.IMD_DIVISMOVIMIENTO", "00001"},
          {"IECARATULASIMPDET.IMD_DIVISMOVIMIENTO", "00001"},
          {"IECARATULASIMPDET.IMD_CAMBIO", "1.00"},
          {"IECARATULASIMPDET.IMD_CAMBIO", "1.00"}}},
        {"the bank",
         Clase::Codigo,
         "11",
         [](R& r) { r.cuentaBancaria.banco = "7"; },
         {"IEBANCOSCTACTE.DEU_CODIGOBANCO"}},
        {"the bank account",
         Clase::Codigo,
         "4417/21",
         [](R& r) { r.cuentaBancaria.ctaCte = "4417/22"; },
         {"IEBANCOSCTACTE.DEU_CODIGOCTACTE"}},
        {"the bank's due date",
         Clase::Fecha,
         "2024-12-03",
         [](R& r) { r.cuentaBancaria.vencimiento = "09/12/2024"; },
         {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", "IECARATULASIMPDET.IMD_BAN_FECHAVENCIMIENTO",
          "IECTBASIENTODET.ASD_BAN_FECHAVENCIMIENTO"}},
        // A value that came in a deposit slip goes out on the bank's credit; without, the bank debits it
        // and the cheque stays rejected instead of settled.
        {"the deposit slip",
         Clase::Opcion,
         "1",
         [](R& r) { r.cuentaBancaria.boleta = false; },
         {"IEBANCOSCTACTE.DEU_AFECTACION", "IEBANCOSCTACTE.DEU_CONCEPTOCTACTE",
          "IECARATULASIMPDET.IMD_AFECTACION", "IECARATULASIMPDET.IMD_BAN_CONCEPTOCTACTE",
          "IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_BAN_CONCEPTOCTACTE", "IECTBASIENTODET.ASD_COLUMNA",
          "IECTBASIENTODET.ASD_TOTAL", "IEDOCUMENTOS.DOC_ESTADODOC", "IEDOCUMENTOS.DOC_REG_CARATULA",
          "IEDOCUMENTOS.DOC_REG_FECHA", "IEDOCUMENTOS.DOC_REG_SUCURSAL"},
         // Without a slip the value's bank line is the bank's debit "RZCDB" on its "D" side.
         {{"IEBANCOSCTACTE.DEU_CONCEPTOCTACTE", "RZCDB"}, {"IEBANCOSCTACTE.DEU_AFECTACION", "D"}}},
        {"the audit's type",
         Clase::Codigo,
         "RZ",
         [](R& r) { r.auditoria.tipo = Value("RY"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the audit's code",
         Clase::Codigo,
         "BA",
         [](R& r) { r.auditoria.codigo = Value("BY"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the audit's object",
         Clase::Texto,
         "Rechazo de Cheque",
         [](R& r) { r.auditoria.documento = "Rechazo de Cupon"; },
         {"AUDITORIA.AUD_TABLA"}},
        {"the entry's date",
         Clase::Fecha,
         "2024-12-07",
         [](R& r) { r.asiento.ASE_FECHA = db::DateTime::date(2024, 12, 10); },
         {"IECTBASIENTO.ASE_FECHA"}},
        {"the entry's branch",
         Clase::Codigo,
         "1",
         [](R& r) { r.asiento.ASE_SUCURSAL = 2; },
         {"IECTBASIENTO.ASE_SUCURSAL"}},
        {"the entry's imputation",
         Clase::Codigo,
         "41",
         [](R& r) { r.asiento.ASE_NROIMPUTACION = 42; },
         {"IECTBASIENTO.ASE_NROIMPUTACION"}},
        {"the entry's entity type",
         Clase::Codigo,
         "4",
         [](R& r) { r.asiento.ASE_TIPOENTIDAD = 24; },
         {"IECTBASIENTO.ASE_TIPOENTIDAD"}},
        {"the entry's entity",
         Clase::Codigo,
         "19",
         [](R& r) { r.asiento.ASE_CODIGOENTIDAD = "25"; },
         {"IECTBASIENTO.ASE_CODIGOENTIDAD"}},
        {"the entry's voucher type",
         Clase::Codigo,
         "RV",
         [](R& r) { r.asiento.ASE_TIPOCONCTACTE = "RW"; },
         {"IECTBASIENTO.ASE_TIPOCONCTACTE"}},
        {"the entry's voucher code",
         Clase::Codigo,
         "BV",
         [](R& r) { r.asiento.ASE_CONCEPTOCTACTE = "BW"; },
         {"IECTBASIENTO.ASE_CONCEPTOCTACTE"}},
        {"the entry's document",
         Clase::Codigo,
         "RECHA",
         [](R& r) { r.asiento.ASE_DOCCONTABLE = "RECH2"; },
         {"IECTBASIENTO.ASE_DOCCONTABLE"}},
        {"the entry's reference",
         Clase::Texto,
         "RZO. CH.-TER-7-1001-DEP",
         [](R& r) { r.asiento.ASE_REFERENCIA = "RZO. CH.-TER"; },
         {"IECTBASIENTO.ASE_REFERENCIA"}},
        {"the entry's type",
         Clase::Opcion,
         "1",
         [](R& r) { r.asiento.ASE_TIPOASIENTO = 2; },
         {"IECTBASIENTO.ASE_TIPOASIENTO"}},
        {"the entry's load date",
         Clase::Fecha,
         "2024-12-08",
         [](R& r) { r.asiento.ASE_FECHACARGA = db::DateTime::date(2024, 12, 11); },
         {"IECTBASIENTO.ASE_FECHACARGA"}},
        {"the entry's movement class",
         Clase::Opcion,
         "17",
         [](R& r) { r.asiento.ASE_CLASEMOV = 18; },
         {"IECTBASIENTO.ASE_CLASEMOV"}},
        // What the save puts in the entry's header over what the record brings.
        {"the entry's own number",
         Clase::Codigo,
         "95",
         [](R& r) { r.asiento.ASE_NUMEROASIENTOINT = 97; },
         {}},
        {"the entry's own carátula", Clase::Codigo, "96", [](R& r) { r.asiento.ASE_CARATULA = 98; }, {}},
    };
    tabla.insert(tabla.end(), campos.begin(), campos.end());
    prueba::VerificarMapeo<R>(Registro(), tabla, [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The company's own cheque 7-1001 it delivered to account 1-2, rejected with the bank's commission and
// charged to no account: the bank takes it back on the account's debit, the commission goes to the
// document's "COMISION" account and the total to the rejected cheques' creditors; the cheque stays
// rejected. The fields the first case writes alike are in its table; these are the ones this path
// writes its own way.
TEST_P(MapeoRechazo, AnOwnChequeDeliveredFeedsTheCreditorsAndTheCommissionsLines) {
    situacion_ =
        "DOC_ORIGENDOC = 1, DOC_ESTADODOC = 5, DOC_DEP_BOLETA = NULL, DOC_SAL_SUCURSAL = 1, DOC_SAL_CARATULA "
        "= 6, "
        "DOC_CODIGOCTACTE = '4417/21'";
    R r = Registro();
    // The branch whose document model names the commission's account.
    r.sucursal = 1;
    r.notaIngreso.reset();
    r.valor.origen = 1;
    r.valor.estado = 5;
    r.valor.origenDoc = Value(std::int16_t{1});
    r.cuentaBancaria.banco = "7";
    r.cuentaBancaria.boleta = false;
    r.docContable = "RECHA";
    r.asiento.ASE_DOCCONTABLE = "RECH2";
    r.textoReferencia = "RZO. CH.-PRO-7-1001-ENT: 1-2-Fletes del Sur";
    const std::string imd = "IECARATULASIMPDET.", ad = "IECTBASIENTODET.", doc = "IEDOCUMENTOS.";
    const std::vector<std::string> importes = {
        imd + "IMD_BRUTOLOCAL",     imd + "IMD_BRUTOMONEDA", imd + "IMD_NETOLOCAL", imd + "IMD_NETOMONEDA",
        "IECTBASIENTO.ASE_IMPORTE", ad + "ASD_TOTAL",        ad + "ASD_TOTALMONEDA"};
    const auto y = [](std::vector<std::string> a, const std::string& b) {
        a.push_back(b);
        return a;
    };
    prueba::VerificarMapeo<R>(
        r,
        {
            {"the lines' UEN",
             Clase::Codigo,
             "24",
             [](R& x) { x.uen = "34"; },
             {"IEBANCOSCTACTE.DEU_CLAVEMOVIMIENTO", imd + "IMD_SUCURSAL", "IECARATULASVAL.VAL_SUCURSAL",
              doc + "DOC_REC_SUCURSAL"}},
            // The creditors' line keys the cheque by its bank as a number and its number, and is detailed
            // by the reference box.
            {"the value's bank as a number",
             Clase::Codigo,
             "17",
             [](R& x) { x.valor.bancoNumero = 27; },
             {imd + "IMD_BAN_CLAVEMOVIMIENTO"}},
            {"the reference box",
             Clase::Texto,
             "Rechazo del cheque 1001",
             [](R& x) { x.referencia = "Rechazo"; },
             {imd + "IMD_BAN_DETALLE"},
             // The creditors' line names the cheque's bank division "0".
             {{imd + "IMD_BAN_DETALLE", "Rechazo"}, {imd + "IMD_BAN_DIVISMOVIMIENTO", "0"}}},
            // The commission's line takes the account of the "COMISION" line of the voucher code's
            // document; its entry line, with none, the entry's model's.
            {"the accounting document",
             Clase::Codigo,
             "RECHA",
             [](R& x) { x.docContable = "RECH2"; },
             {imd + "IMD_CLAVEMOVIMIENTO"}},
            {"the entry's document",
             Clase::Codigo,
             "RECH2",
             [](R& x) { x.asiento.ASE_DOCCONTABLE = "RECHA"; },
             {"IECTBASIENTO.ASE_DOCCONTABLE", ad + "ASD_CUENTAFISICA"}},
            // The creditors' line is dated the rejection's day on both of its bank dates.
            {"the rejection's date",
             Clase::Fecha,
             "2024-12-01",
             [](R& x) { x.fechaIngreso = "30/11/2024"; },
             {"IEBANCOSCTACTE.DEU_FECHAMOVIMIENTO", imd + "IMD_BAN_FECHAMOVIMIENTO",
              imd + "IMD_BAN_FECHAVENCIMIENTO", imd + "IMD_FECHAMOVIMIENTO", ad + "ASD_BAN_FECHAMOVIMIENTO",
              ad + "ASD_BAN_FECHAVENCIMIENTO", doc + "DOC_REC_FECHA"}},
            {"the rejection's text",
             Clase::Texto,
             "RZO. CH.-PRO-7-1001-ENT: 1-2-Fletes del Sur",
             [](R& x) { x.textoReferencia = "RZO. CH.-PRO-7-1001"; },
             {"IEBANCOSCTACTE.DEU_DETALLE", imd + "IMD_BAN_DETALLE", ad + "ASD_BAN_DETALLE"}},
            {"the total", Clase::Importe, "2310.80", [](R& x) { x.total = importe("2320.85"); }, importes},
            {"the value in pesos", Clase::Importe, "1200.35", [](R& x) { x.totalPesos = importe("1210.40"); },
             y(importes, "IEBANCOSCTACTE.DEU_IMPORTELOCAL")},
            {"the commission", Clase::Importe, "1110.45", [](R& x) { x.comision = importe("1120.50"); },
             importes},
            // The commission goes on an account, not on the bank: nothing details it by the account's name.
            {"the Ingreso account's name",
             Clase::Texto,
             "Agro Norte S.A.",
             [](R& x) { x.nombreCuentaIngreso = "Agro Norte"; },
             {}},
            // A rejection changes the cheque's state, not its dates: they reach its value line only.
            {"the value's issue date",
             Clase::Fecha,
             "2024-11-01",
             [](R& x) { x.valor.fechaEmision = "02/11/2024"; },
             {"IECARATULASVAL.VAL_FECHAEMISION"}},
            {"the value's due date",
             Clase::Fecha,
             "2024-11-05",
             [](R& x) { x.valor.fechaVencimiento = "06/11/2024"; },
             {"IECARATULASVAL.VAL_FECHAVENCIMIENTO"}},
            {"the bank",
             Clase::Codigo,
             "7",
             [](R& x) { x.cuentaBancaria.banco = "11"; },
             {"IEBANCOSCTACTE.DEU_CODIGOBANCO"}},
            {"the bank's due date",
             Clase::Fecha,
             "2024-12-03",
             [](R& x) { x.cuentaBancaria.vencimiento = "09/12/2024"; },
             {"IEBANCOSCTACTE.DEU_FECHAVENCIMIENTO", imd + "IMD_BAN_FECHAVENCIMIENTO",
              ad + "ASD_BAN_FECHAVENCIMIENTO"}},
        },
        [&](const R& x) -> db::Connection& { return grabar(x); });
}

}  // namespace
