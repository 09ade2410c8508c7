// What the mailing tests share: the account company with the mail sink (correotest::Correo), labels
// of accounts with and without an address of the model notes' contact, and the account selection
// opened and loaded as the user does.
#pragma once

#include "accounts/mailing/MFRMSeleccionCuentas.h"
#include "tests/accounts/email/Correo.h"

#include <memory>
#include <string>
#include <vector>

namespace mailingtest {

using Lista = std::vector<std::string>;
using accounts::MFRMSeleccionCuentas;

class Mailing : public correotest::Correo {
  protected:
    void SetUp() override {
        Correo::SetUp();
        if (IsSkipped()) return;
        fijo("NOTA_MODELO", 1, 0);
    }
    void etiqueta(std::int16_t uen, std::int32_t codigo, int marca = 0) {
        admin->execute(
            "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO) VALUES (?, ?, ?)",
            {db::Value(uen), db::Value(codigo), db::Value(static_cast<std::int16_t>(marca))});
    }
    // An account with its label and one address of the model notes' contact.
    void destinatario(std::int16_t uen, std::int32_t codigo, const std::string& nombre,
                      const std::string& email, int marca = 0) {
        cuenta(uen, codigo, nombre);
        etiqueta(uen, codigo, marca);
        direccion(uen, codigo, "F", "NOTA_MODELO", email);
    }
    // "uen-account" of every label whose working mark is on, in key order.
    Lista marcadas() {
        Lista out;
        for (db::RecordSet rs = admin->query("SELECT MET_CODIGOUEN, MET_CODIGO FROM MAESTROETIQUETAS WHERE "
                                             "MET_MARCATRABAJO = 1 ORDER BY MET_CODIGOUEN, MET_CODIGO");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "-" + rs[1].toText());
        return out;
    }
    // The UEN typed and left for the grid, which loads.
    static void cargar(MFRMSeleccionCuentas& f, const std::string& uen) {
        f.requestFocus(f.FPLIUen);
        f.FPLIUen.setText(uen);
        f.requestFocus(f.FSPRMaestroCuentas);
    }
    // "uen-account" of the grid's rows, in their order.
    static Lista filas(const MFRMSeleccionCuentas& f) {
        Lista out;
        const ui::Grid& g = f.FSPRMaestroCuentas;
        for (int r = 1; r <= g.maxRows(); ++r)
            out.push_back(g.text(r, MFRMSeleccionCuentas::G::ColUen) + "-" +
                          g.text(r, MFRMSeleccionCuentas::G::ColCuenta));
        return out;
    }
};

}  // namespace mailingtest
