// The receipt's company ready for a save from records: the payers, the invoice's code, the note code
// "DR"-"NDCOB", the receipt's numbers, the entries' counter from 200 and the notes' from 40, the entry's
// model; and the tables a receipt's save writes, read back whole.
#pragma once

#include "tests/support/FilasEscritas.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/receipt/posting/GrabarRecibo.h"

#include <string>
#include <vector>

namespace recibostest {

// The tables a receipt's save writes.
inline const char* const kTablasRecibo[] = {
    "IECARATULAS",    "IECARATULASCAMBIOS", "LST_CARATULAS",  "IECARATULASIMPDET", "LST_CARATULASIMPDET",
    "IECTASCTES",     "IECTASCTESIM",       "IECTBASIENTO",   "IECTBASIENTODET",   "AUDITORIA",
    "IECARATULASVAL", "LST_CARATULASVAL",   "IETIPOSENTRETEN"};

class RegistrosRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        pagadores();
        codigoFactura();
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('DR', 'NDCOB', 'Nota de débito', 2)");
        numerosRecibo();
        // The entries' counter apart from the carátulas': every number a save draws is its own.
        admin->execute(
            "UPDATE IESUCURSALESNUM SET SUN_VALOR = 200 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_CUENTAS', 40)");
        modeloAsiento();
    }
    // What the records' save stored under its own numbers: its lines under the carátula, its own
    // movement (if any) under the receipt's number.
    void guardadoBajoSusNumeros(const treasury::receipt::NumerosRecibo& n, int lineas, bool propio) {
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = " +
                         std::to_string(n.caratula)),
                  lineas);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = " +
                         std::to_string(n.asiento)),
                  0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC' AND DEU_CARATULA = " +
                   std::to_string(n.caratula) + " AND DEU_NUMEROCBANTE = " + std::to_string(n.recibo)) > 0,
            propio);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = " +
                         std::to_string(n.asiento) + " AND ASE_CARATULA = " + std::to_string(n.caratula)),
                  1);
    }
    // Every row of the tables, each named by its table.
    std::vector<prueba::FilaLeida> filas() {
        std::vector<prueba::ConsultaNombrada> consultas;
        for (const char* tabla : kTablasRecibo)
            consultas.push_back({tabla, std::string("SELECT * FROM ") + tabla});
        return prueba::LeerFilas(*admin, consultas);
    }
};

// The receipt to account 1-1 of 02/12/2024 carrying two D/C notes of 10 on the interest code, one each
// side, as a test writes it down: the header, the notes, the posting and the entry's records.
inline treasury::receipt::ReciboAGrabar reciboDeRegistros() {
    treasury::receipt::ReciboAGrabar r;
    r.sucursal = 1;
    r.aCuentas = true;
    auto& v = r.cabecera.caratula;
    const auto texto = [](const char* t) { return Value(t); };
    const auto corto = [](std::int16_t n) { return Value(n); };
    v[1] = texto("1");
    v[3] = texto("02/12/2024");
    v[4] = corto(2);
    v[5] = corto(5);
    v[6] = corto(1);
    v[9] = texto("RC");
    v[10] = texto("CL");
    v[11] = texto("3");
    v[12] = texto("02/12/2024");
    v[13] = texto("PC-ANA");
    v[14] = texto("01/01/1900");
    v[15] = texto("RECIB");
    v[17] = corto(1);
    v[19] = texto("000010000000001");
    v[20] = texto("Cuenta 1");
    v[21] = texto("");
    v[22] = texto("0");
    v[23] = texto("");
    v[24] = texto("20123456786");
    v[25] = texto("7");
    v[27] = texto("Cobranza de prueba");
    v[29] = texto("1");
    v[31] = corto(1);
    v[32] = texto("1");
    for (int p : {33, 34, 35, 38}) v[static_cast<std::size_t>(p)] = texto("0");
    for (int p : {36, 37, 39}) v[static_cast<std::size_t>(p)] = texto("1");
    v[40] = texto("");
    v[41] = texto("");
    r.cabecera.moneda = 1;
    r.cabecera.cambio = "1";
    r.cabecera.lst = {"1", "1", "Cuenta 1", "", "0", "0", "20-12345678-6", "", "RECIBO A CUENTAS"};
    r.auditoria = {Value("RC"), Value("CL"), 0, 0};

    r.lineas.uen = "1";
    r.lineas.fecha = "02/12/2024";
    r.lineas.agrupacion = "7";
    documents::NotaDCCtaCte credito;
    credito.cuenta = "01000001";
    credito.codigo = "DRNDCOB";
    credito.detalle = "Flete";
    credito.dh = "H";
    credito.monto = "10";
    documents::NotaDCCtaCte debito = credito;
    debito.detalle.clear();
    debito.dh = "D";
    r.lineas.dcCtaCte = {credito, debito};

    const db::Currency uno = tesoreriatest::pesos("1");
    treasury::receipt::CtaCteRecibo c;
    c.documento = {1, 0, "02/12/2024", "H"};
    c.antiguedad.documento = c.documento;
    c.antiguedad.uenLineas = Value("1");
    c.antiguedad.uenCuenta = 1;
    c.antiguedad.codigoCuenta = 1;
    c.antiguedad.moneda = 1;
    c.antiguedad.cambio = uno;
    c.antiguedad.fechaCotizacion = "20241202";
    c.dc = {1, 0, "02/12/2024", Value("7"), 1, uno};
    documents::MovimientoPropioCtaCte m;
    m.clave = {corto(1),           texto("1"),  texto("1"),
               texto("1"),         texto("RC"), texto("CL"),
               texto("R"),         corto(1),    Value(std::int32_t{0}),
               texto("02/12/2024")};
    m.afectacion = "H";
    m.clasemov = texto("5");
    m.agrupacion = texto("7");
    m.moneda = 1;
    m.cambio = uno;
    m.sucursal = 1;
    m.fecha = "02/12/2024";
    m.referencia = "Cobranza de prueba";
    c.movimiento = m;
    r.ctaCte = c;

    treasury::receipt::AsientoRecibo a;
    documents::AsientoCaratula& e = a.registros;
    e.fecha = db::DateTime::date(2024, 12, 2);
    e.codigo = {1, "RC", "CL", "RECIB", 0, ""};
    e.codigoEntidad = "01000001";
    e.moneda = 1;
    e.cambio = uno;
    e.caja = 3;
    e.agrupacion = 7;
    e.codigoCtaCteAnticipo = 1;
    e.dcCtaCte = {{"H", "DRNDCOB", tesoreriatest::pesos("10")}, {"D", "DRNDCOB", tesoreriatest::pesos("10")}};
    a.referencia = {"RECIBO A CUENTAS", "Cuenta 1", "Cobranza de prueba", 0, 0};
    r.asiento = a;
    return r;
}

}  // namespace recibostest
