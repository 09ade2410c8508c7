// What a new rejection's tests share: the rejection's voucher codes "BA", "CU" and "VA" on "RECHA",
// the notes "MC.RZCDB" and "MC.RZCCR", the currencies, the UEN, the carátula 1-6 that delivered the
// value to the account 1-2, the cheque deposited and not rejected; typing a value and checking fields.
#pragma once

#include "forms/Validacion.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/rejection/Rechazos.h"
#include "treasury/library/DocumentosCheque.h"

#include <cstdio>
#include <string>

namespace rechazostest {

namespace tab = treasury::rejection::solapa;
inline constexpr const char* kValidacion = "Mensaje de Validacion";

class EntradaRechazo : public Rechazos {
  protected:
    void SetUp() override {
        Rechazos::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('MC', 'Notas')");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DOCCONTABLE, "
            "TCC_MONEDA) VALUES ('RZ', 'BA', 'Rechazo Banco', 'RECHA', 0), ('RZ', 'CU', 'Rechazo Cuenta', "
            "'RECHA', 0), ('RZ', 'VA', 'Rechazo Varios', 'RECHA', 0), ('MC', 'RZCDB', 'Débito', NULL, 0), "
            "('MC', 'RZCCR', 'Crédito', NULL, 2), ('ND', 'RZCDB', 'Otro tipo', NULL, 0)");
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{2}},
                      {"MON_DENOMINACION", "Dólares"},
                      {"MON_TIPOUSO", std::int16_t{1}}});
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", std::int16_t{3}},
                      {"MON_DENOMINACION", "Bonos"},
                      {"MON_TIPOUSO", std::int16_t{2}}});
        prueba::fila(*admin, "UEN", {{"UEN_CODIGO", std::int16_t{1}}, {"UEN_NOMBRE", "Central"}});
        // The carátula that delivered the value out: to the account 1-2.
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{2}},
                      {"MAE_RAZONSOCIAL", "Fletes del Sur"}});
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{6}},
                      {"CAR_CLASEMOV", std::int16_t{6}},
                      {"CAR_TIPCONCTACTE", "OP"},
                      {"CAR_CODCONCTACTE", "PR"},
                      {"CAR_TIPOENTIDAD", std::int16_t{1}},
                      {"CAR_CODIGOENTIDAD", "000010000000002"},
                      {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 10)}});
        admin->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 2, DOC_REC_SUCURSAL = NULL");
    }
    static void fecha(ui::MaskBox& m, const db::DateTime& d) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", d.day, d.month, d.year);
        m.setText(t);
    }
    static db::DateTime dias(const db::DateTime& d, int n) {
        return db::DateTime::fromSerial(d.toSerial() + n).dateOnly();
    }
    static void clase(IEMFRMRechazosCheques& f, std::int32_t codigo) {
        for (int i = 0; i < f.McboClaseValor.listCount(); ++i)
            if (f.McboClaseValor.itemData(i) == codigo) f.McboClaseValor.setListIndex(i);
    }
    // The value typed by its number and taken on leaving the number (a cheque when no class is chosen).
    static void tomar(IEMFRMRechazosCheques& f, const char* banco, const char* numero) {
        if (f.McboClaseValor.listIndex() < 0) clase(f, 2);
        f.FintBanco.setValue(banco);
        f.FtxtCheque.setFocus();
        f.FtxtCheque.setText(numero);
        f.FdblComision.setFocus();
    }
    void refusa(IEMFRMRechazosCheques& f, int campo, ui::Control& c, const std::string& mensaje) {
        host().expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, kValidacion);
        EXPECT_FALSE(f.ValidarCampo(campo, c, "Campo")) << mensaje;
    }
    // Accepted, or refused with `mensaje`.
    void revisa(IEMFRMRechazosCheques& f, int campo, ui::Control& c, const char* mensaje) {
        if (mensaje)
            refusa(f, campo, c, mensaje);
        else
            EXPECT_TRUE(f.ValidarCampo(campo, c, "Campo"));
    }
};

}  // namespace rechazostest
