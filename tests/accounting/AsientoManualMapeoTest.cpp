// Each field of a manual journal entry's record traced to the columns it stores, on both engines: a
// new entry of four lines in dollars at 4.25, every value of one kind its own, saved into a fresh
// company, then once per field with only that field changed (MapeoGrabacion.h).
#include "accounting/journal_entry/posting/GrabarAsientoManual.h"
#include "tests/accounting/FormularioAsientos.h"
#include "tests/support/MapeoGrabacion.h"

namespace {

using namespace asientosform;
using accounting::AsientoManualAGrabar;
using prueba::Clase;

const std::string kBanco = "00001000010000200003000050000000000";
const std::string kCostos = "00005000010000100001000010000000000";
const std::string kGastos = "00005000010000100001000020000000000";
const std::string kOtra = "00005000010000100001000030000000000";

db::Currency importe(const char* t) {
    return *db::Currency::parse(t);
}

class AsientoManualMapeo : public Novedadesasientos {
  protected:
    void SetUp() override {
        Novedadesasientos::SetUp();
        if (IsSkipped()) return;
        // A second manual document, so that the document can change; both with the same model, in
        // both branches.
        documento("ASCIE");
        for (const char* doc : {"ASMAN", "ASCIE"})
            admin->execute(
                "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
                "CTD_SUBDIARIO) "
                "VALUES (7, ?, ?, 1)",
                {Value(doc), Value(std::string("Documento ") + doc)});
        for (std::int16_t sucursal : {1, 7})
            for (const char* doc : {"ASMAN", "ASCIE"})
                for (auto [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
                    admin->execute(
                        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                        "CTM_NROSECUENCIA, CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, "
                        "CTM_CONCONTABLE) "
                        "VALUES (?, ?, ?, 1, ?, 0, -1, 0)",
                        {Value(sucursal), Value(doc), Value(columna), Value(clave)});
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_RESUMECUENTAS = 0");
        // Each branch numbers its entries from its own numerator.
        for (auto [sucursal, valor] : {std::pair{1, 40}, std::pair{7, 60}})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
                "'NUMERADOR_ASIENTOS', ?)",
                {Value(std::int16_t(sucursal)), Value(valor)});
        for (const auto& [cuenta, nombre] : {std::pair{kBanco, "BANCO"}, std::pair{kCostos, "COSTOS"},
                                             std::pair{kGastos, "GASTOS"}, std::pair{kOtra, "OTROS"}})
            admin->execute(
                "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB) "
                "VALUES (?, ?, 1)",
                {Value(cuenta), Value(nombre)});
    }

    // A new "ASMAN" entry of branch 1 on 15/03/2024 in dollars at 4.25: two debits (the first on an
    // empty side) and two credits, each amount its own.
    static AsientoManualAGrabar registro() {
        AsientoManualAGrabar a;
        a.accion = 1;
        a.sucursal = 1;
        a.uenTexto = "5";
        a.numeroTexto = "77";
        a.claveSucursal = 9;
        a.claveNumero = "88";
        a.fecha = db::DateTime::date(2024, 3, 15);
        a.docContable = "ASMAN";
        a.referencia = "Arqueo de caja";
        a.importe = "2700.65";
        a.modoMoneda = 3;
        a.cambio = importe("4.25");
        a.renglones = {{"", "", kCaja, importe("1500.25"), importe("1010.11")},
                       {"D", "", kBanco, importe("1200.40"), importe("1020.22")},
                       {"H", "", kVentas, importe("1100.15"), importe("1030.33")},
                       {"H", "", kCostos, importe("1600.50"), importe("1040.44")}};
        return a;
    }

    db::Connection& grabar(const AsientoManualAGrabar& a) {
        empresaNueva();
        accounting::AsientoManualGrabado g;
        if (!accounting::GrabarAsientoManual(**ana_, a, g)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(AsientoManualMapeo);

// The columns that follow a line's amount: the pesos, in dollars the pesos at the rate, and the
// entry's amount (the larger side's sum).
const std::vector<std::string> kImporteLinea = {
    "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA", "IECTBASIENTO.ASE_IMPORTE"};

// What the two lines an amount's row rewrites hold: each line's pesos and its dollars (the pesos at
// 4.25, to the cent), the rate and the dollar's code on both, and the entry's amount.
std::vector<std::pair<std::string, std::string>> lineas(const char* pesos1, const char* dolares1,
                                                        const char* pesos2, const char* dolares2,
                                                        const char* asiento) {
    return {{"IECTBASIENTODET.ASD_TOTAL", pesos1},         {"IECTBASIENTODET.ASD_TOTAL", pesos2},
            {"IECTBASIENTODET.ASD_TOTALMONEDA", dolares1}, {"IECTBASIENTODET.ASD_TOTALMONEDA", dolares2},
            {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "4.25"},  {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "4.25"},
            {"IECTBASIENTODET.ASD_CODIGOMONEDA", "2"},     {"IECTBASIENTODET.ASD_CODIGOMONEDA", "2"},
            {"IECTBASIENTO.ASE_IMPORTE", asiento}};
}

TEST_P(AsientoManualMapeo, EachFieldOfANewEntryFeedsItsColumns) {
    const auto mas = [](db::Currency& c, const char* d) { c = c + importe(d); };
    prueba::VerificarMapeo<AsientoManualAGrabar>(
        registro(),
        {
            // Another branch: its own numerator gives the number, which the audit text carries.
            {"the branch",
             Clase::Codigo,
             "1",
             [](AsientoManualAGrabar& a) { a.sucursal = 7; },
             {"IECTBASIENTO.ASE_SUCURSAL", "IECTBASIENTODET.ASD_SUCURSAL", "IESUCURSALESNUM.SUN_VALOR",
              "IECTBASIENTO.ASE_NUMEROASIENTOINT", "IECTBASIENTODET.ASD_NUMEROASIENTOINT",
              "AUDITORIA.AUD_INFORMACION"},
             {{"IECTBASIENTO.ASE_SUCURSAL", "7"},
              {"IECTBASIENTO.ASE_NUMEROASIENTOINT", "61"},
              {"IESUCURSALESNUM.SUN_VALOR", "61"},
              // Branch 1's numerator is left as it stood.
              {"IESUCURSALESNUM.SUN_VALOR", "40"}}},
            {"the UEN's text (audit)",
             Clase::Codigo,
             "5",
             [](AsientoManualAGrabar& a) { a.uenTexto = "6"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the number's box (an add draws its own)",
             Clase::Codigo,
             "77",
             [](AsientoManualAGrabar& a) { a.numeroTexto = "78"; },
             {}},
            {"the stored entry's branch (modify only)",
             Clase::Codigo,
             "9",
             [](AsientoManualAGrabar& a) { a.claveSucursal = 8; },
             {}},
            {"the stored entry's number (modify only)",
             Clase::Codigo,
             "88",
             [](AsientoManualAGrabar& a) { a.claveNumero = "89"; },
             {}},
            {"the date",
             Clase::Fecha,
             "2024-03-15",
             [](AsientoManualAGrabar& a) { a.fecha = db::DateTime::date(2024, 3, 18); },
             {"IECTBASIENTO.ASE_FECHA"},
             {{"IECTBASIENTO.ASE_FECHA", "18/03/2024"}}},
            {"the document",
             Clase::Codigo,
             "ASMAN",
             [](AsientoManualAGrabar& a) { a.docContable = "ASCIE"; },
             {"IECTBASIENTO.ASE_DOCCONTABLE"},
             {{"IECTBASIENTO.ASE_DOCCONTABLE", "ASCIE"}}},
            {"the reference",
             Clase::Texto,
             "Arqueo de caja",
             [](AsientoManualAGrabar& a) { a.referencia = "Cierre de caja"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            // The writer stores the larger of the lines' two sides as the entry's amount, not the box's.
            {"the amount",
             Clase::Importe,
             "2700.65",
             [](AsientoManualAGrabar& a) { a.importe = "2800.77"; },
             {}},
            {"the currency mode",
             Clase::Opcion,
             "3",
             [](AsientoManualAGrabar& a) { a.modoMoneda = 1; },
             {"IECTBASIENTODET.ASD_CODIGOMONEDA", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IECTBASIENTODET.ASD_CAMBIOMONEDA"},
             // In pesos each line's second amount is its pesos at rate 1.
             {{"IECTBASIENTODET.ASD_TOTALMONEDA", "1500.25"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "1200.40"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "1100.15"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "1600.50"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "1.00"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "1.00"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "1.00"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "1.00"}}},
            // Dollars typed: each line's second amount is its typed dollars, without a rate.
            {"the currency mode, dollars typed",
             Clase::Opcion,
             "3",
             [](AsientoManualAGrabar& a) { a.modoMoneda = 2; },
             {"IECTBASIENTODET.ASD_TOTALMONEDA", "IECTBASIENTODET.ASD_CAMBIOMONEDA"},
             {{"IECTBASIENTODET.ASD_TOTALMONEDA", "1010.11"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "1020.22"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "1030.33"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "1040.44"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "0.00"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "0.00"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "0.00"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "0.00"}}},
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](AsientoManualAGrabar& a) { a.cambio = importe("3.75"); },
             {"IECTBASIENTODET.ASD_TOTALMONEDA", "IECTBASIENTODET.ASD_CAMBIOMONEDA"},
             // Each line's pesos at 3.75, to the cent.
             {{"IECTBASIENTODET.ASD_TOTALMONEDA", "400.07"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "320.11"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "293.37"},
              {"IECTBASIENTODET.ASD_TOTALMONEDA", "426.80"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "3.75"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "3.75"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "3.75"},
              {"IECTBASIENTODET.ASD_CAMBIOMONEDA", "3.75"}}},
            {"the first line's empty side",
             Clase::Opcion,
             "",
             [](AsientoManualAGrabar& a) { a.renglones[0].lado = "D"; },
             {}},
            {"the first debit's account",
             Clase::Codigo,
             kCaja,
             [](AsientoManualAGrabar& a) { a.renglones[0].cuenta = kOtra; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the second debit's account",
             Clase::Codigo,
             kBanco,
             [](AsientoManualAGrabar& a) { a.renglones[1].cuenta = kOtra; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the first credit's account",
             Clase::Codigo,
             kVentas,
             [](AsientoManualAGrabar& a) { a.renglones[2].cuenta = kOtra; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the second credit's account",
             Clase::Codigo,
             kCostos,
             [](AsientoManualAGrabar& a) { a.renglones[3].cuenta = kOtra; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            // An entry balances: a line's amount moves with one of the other side's.
            {"the first debit's amount (the first credit's with it)", Clase::Importe, "1500.25",
             [&](AsientoManualAGrabar& a) {
                 mas(a.renglones[0].monto, "100.10");
                 mas(a.renglones[2].monto, "100.10");
             },
             kImporteLinea, lineas("1600.35", "376.55", "1200.25", "282.41", "2800.75")},
            {"the second debit's amount (the second credit's with it)", Clase::Importe, "1200.40",
             [&](AsientoManualAGrabar& a) {
                 mas(a.renglones[1].monto, "100.10");
                 mas(a.renglones[3].monto, "100.10");
             },
             kImporteLinea, lineas("1300.50", "306.00", "1700.60", "400.14", "2800.75")},
            {"the first credit's amount (the second debit's with it)", Clase::Importe, "1100.15",
             [&](AsientoManualAGrabar& a) {
                 mas(a.renglones[2].monto, "200.20");
                 mas(a.renglones[1].monto, "200.20");
             },
             kImporteLinea, lineas("1300.35", "305.96", "1400.60", "329.55", "2900.85")},
            {"the second credit's amount (the first debit's with it)", Clase::Importe, "1600.50",
             [&](AsientoManualAGrabar& a) {
                 mas(a.renglones[3].monto, "200.20");
                 mas(a.renglones[0].monto, "200.20");
             },
             kImporteLinea, lineas("1800.70", "423.69", "1700.45", "400.11", "2900.85")},
            // In dollars at a rate the amount in dollars is the pesos at the rate; the typed one goes
            // only where the mode takes it (mode 2).
            {"the first line's amount in dollars",
             Clase::Importe,
             "1010.11",
             [&](AsientoManualAGrabar& a) { mas(a.renglones[0].montoUss, "5.05"); },
             {}},
            {"the second line's amount in dollars",
             Clase::Importe,
             "1020.22",
             [&](AsientoManualAGrabar& a) { mas(a.renglones[1].montoUss, "5.05"); },
             {}},
            {"the third line's amount in dollars",
             Clase::Importe,
             "1030.33",
             [&](AsientoManualAGrabar& a) { mas(a.renglones[2].montoUss, "5.05"); },
             {}},
            {"the fourth line's amount in dollars",
             Clase::Importe,
             "1040.44",
             [&](AsientoManualAGrabar& a) { mas(a.renglones[3].montoUss, "5.05"); },
             {}},
        },
        [&](const AsientoManualAGrabar& a) -> db::Connection& { return grabar(a); });
}

}  // namespace

namespace {

// The stored entry 1-12 rewritten: the key it is read and removed by, and the number it is written
// under again (the number's box); the rest as a new entry's.
TEST_P(AsientoManualMapeo, EachFieldOfAModifiedEntryFeedsItsColumns) {
    AsientoManualAGrabar base = registro();
    base.accion = 2;
    base.claveSucursal = 1;
    base.claveNumero = "12";
    base.numeroTexto = "13";
    prueba::VerificarMapeo<AsientoManualAGrabar>(
        base,
        {
            // The key reads and removes the stored entry (another key finds none: the stored entry stays)
            // and names the own-farm distribution the save takes away, which audits it.
            {"the stored entry's number",
             Clase::Codigo,
             "12",
             [](AsientoManualAGrabar& a) { a.claveNumero = "14"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTBASIENTO.*", "IECTBASIENTODET.*"}},
            {"the number's box",
             Clase::Codigo,
             "13",
             [](AsientoManualAGrabar& a) { a.numeroTexto = "15"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTBASIENTO.ASE_NUMEROASIENTOINT",
              "IECTBASIENTODET.ASD_NUMEROASIENTOINT"}},
            {"the UEN's text (audit)",
             Clase::Codigo,
             "5",
             [](AsientoManualAGrabar& a) { a.uenTexto = "6"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the date",
             Clase::Fecha,
             "2024-03-15",
             [](AsientoManualAGrabar& a) { a.fecha = db::DateTime::date(2024, 3, 18); },
             {"IECTBASIENTO.ASE_FECHA"}},
            {"the reference",
             Clase::Texto,
             "Arqueo de caja",
             [](AsientoManualAGrabar& a) { a.referencia = "Cierre de caja"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
        },
        [&](const AsientoManualAGrabar& a) -> db::Connection& { return grabar(a); });
}

}  // namespace
