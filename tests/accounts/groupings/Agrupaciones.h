// What the grouping tests share: three groupings (one with a ledger account and a view), the
// current-account views, a small chart with a bank account, and voucher codes of several kinds.
#pragma once

#include "platform/ui/Lists.h"
#include "tests/accounts/Catalogos.h"

namespace cuentastest {

// Every test starts from the same rows, written through admin straight into the tables, and the
// helpers below read and write those tables the same way. What a form shows or saves is therefore
// compared with the database and not with the form's own idea of it.
class Agrupaciones : public Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip in the base SetUp returns from that function alone, so the flag has to be tested
        // here or the inserts would still run.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION) VALUES (?, 'Banco Nación'), "
            "(?, 'Deudores por Ventas'), (?, 'Anticipos')",
            {db::Value(cuentaInterna(1, 1, 1)), db::Value(cuentaInterna(1, 1, 2)),
             db::Value(cuentaInterna(1, 1, 3))});
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CUENTAFISICA, "
            "BCT_CLASECUENTA) "
            "VALUES (5, '0012', ?, 1)",
            {db::Value(cuentaInterna(1, 1, 1))});
        admin->execute(
            "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_DENOMINACION) VALUES "
            "(1, 1, 'Deudores'), (1, 2, 'Acreedores')");
        // Code 3 is left free on purpose of the add test, which expects 5 for a new grouping: the
        // number follows the highest code and does not fill the gap. A blank AGP_IMPUTACION stands
        // for no ledger account and a zero AGP_CODIGOCTACTE for no view.
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_IMPUTACION, AGP_CODIGOCTACTE) VALUES "
            "(1, 'Cereales', ?, 2), (2, 'Hacienda', ' ', 0), (4, 'Servicios', ' ', 1)",
            {db::Value(cuentaInterna(1, 1, 2))});
        // The rows differ in what decides whether a voucher is offered: FCA, FCB and NDA are, so a
        // null TCC_INHABILITADO counts as enabled like 0. NCA is left out by its flag of 1 and REC
        // by its entity type 2.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, tcc_denominacion, TCC_INHABILITADO, "
            "TCC_TIPOENTIDAD) VALUES ('FC', 'FCA', 'Factura A', 0, 1), ('FC', 'FCB', 'Factura B', NULL, 1), "
            "('NC', 'NCA', 'Nota de Crédito A', 1, 1), ('RC', 'REC', 'Recibo', 0, 2), ('ND', 'NDA', 'Nota de "
            "Débito A', 0, 1)");
    }
    // Keyed by code, with the other columns joined as description, account and view: grouping 2
    // reads "Hacienda| |0". The map orders the rows, so the query needs no ORDER BY.
    std::map<std::int32_t, std::string> agrupaciones() {
        std::map<std::int32_t, std::string> out;
        for (db::RecordSet rs = admin->query(
                 "SELECT AGP_CODIGO, AGP_DESCRIPCION, AGP_IMPUTACION, AGP_CODIGOCTACTE FROM AGRUPACIONES");
             !rs.eof(); rs.moveNext())
            out[rs[0].toInt32()] = rs[1].toText() + "|" + rs[2].toText() + "|" + rs[3].toText();
        return out;
    }
    // Sorted by type and code so that the result can be compared with a literal vector, as in
    // "FC-FCB", "NC-NCA".
    std::vector<std::string> habilitados(std::int32_t agrupacion) {
        std::vector<std::string> out;
        for (db::RecordSet rs = admin->query("SELECT ACO_TIPO, ACO_CODIGO FROM IECTACTEAGRCCOD WHERE "
                                             "ACO_CODIGOAGP = ? ORDER BY ACO_TIPO, "
                                             "ACO_CODIGO",
                                             {db::Value(agrupacion)});
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "-" + rs[1].toText());
        return out;
    }
    void habilitar(std::int32_t agrupacion, const std::string& tipo, const std::string& codigo) {
        admin->execute("INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (?, ?, ?)",
                       {db::Value(agrupacion), db::Value(tipo), db::Value(codigo)});
    }
    // Without the last argument the flag is stored as null, which the account's form shows
    // unchecked, that is, enabled.
    void asociar(std::int16_t uen, std::int32_t cuenta, std::int32_t agrupacion,
                 const db::Value& deshabilitada = {}) {
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
            "VALUES (?, ?, ?, ?)",
            {db::Value(uen), db::Value(cuenta), db::Value(agrupacion), deshabilitada});
    }
    static std::vector<std::string> items(const ui::ListBox& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
        return out;
    }
};

}  // namespace cuentastest
