// The save tests' fixture: the received-voucher company with a second branch that writes no journal
// entries, the voucher books and the entry numerator of branch 1, the purchases model of "DCCOM"
// (every key the voucher's entry uses), and a supplier's invoice typed whole as the user does.
#pragma once

#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"

namespace facturavariostest {

class GrabacionFacturaVarios : public FacturaVarios {
  protected:
    void SetUp() override {
        FacturaVarios::SetUp();
        if (IsSkipped()) return;
        datosDeIngreso();
        // The lines repeat the concept on one side.
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = 2 WHERE CTD_DOCCONTABLE = 'DCCOM'");
        // Branch 2 writes no journal entries; branch 1 does.
        prueba::uen(*admin, 2, "SUR");
        admin->execute(
            "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION, SUC_ASIENTOSMANUALES) VALUES (2, 'SUR', "
            "2)");
        libro(1, 100);
        libro(2, 56);
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_ASIENTOS', 50, 999999)");
        modeloCompras();
    }
    // The purchases model: the grid rows on their own accounts on either side, the taxes on theirs,
    // the total on the payee's account. No sub-journal, so that no summary entry is kept.
    void modeloCompras() {
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 0, CTD_RESUMECUENTAS = 0 WHERE "
            "CTD_DOCCONTABLE = 'DCCOM'");
        int secuencia = 0;
        const auto linea = [&](const char* columna, const char* clave, int tipo, const char* cuenta) {
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(std::int16_t{1})},
                          {"CTM_CODIGO", Value("DCCOM")},
                          {"CTM_COLUMNA", Value(columna)},
                          {"CTM_NROSECUENCIA", Value(std::int16_t(++secuencia))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(std::int16_t(tipo))},
                          {"CTM_GRUPOCONTABLE", Value(std::int16_t{-1})},
                          {"CTM_CONCONTABLE", Value(std::int32_t{0})},
                          {"CTM_CUENTAFISICA", cuenta ? Value(cuenta) : Value()}});
        };
        for (const char* lado : {"D", "H"}) {
            linea(lado, "IMPUTACIONES_GRAVADAS", 0, kCuentaGasto);
            linea(lado, "IMPUTACIONES_NO_GRAVADAS", 0, kCuentaGasto);
            linea(lado, "CUENTA_CORRIENTE", 0, kCuentaProveedores);
            linea(lado, "FACTURAS_A_PAGAR", 0, kCuentaProveedores);
        }
        for (const char* clave :
             {"IVA", "IVA_NO_INSCRIPTO", "IVA_PERCEPCION", "INGRESOS_BRUTOS", "OTROS_IMPUESTOS"})
            linea("D", clave, 2, kCuentaImpuestos);
        admin->execute("INSERT INTO IECONCONTABLESCTAS VALUES (1, 5, 7, ?, ?)",
                       {Value(kCuentaGasto), Value(*db::Currency::parse("100"))});
    }
    // The jurisdiction lines of the model and the postal codes 1900 and 2000 of both.
    void jurisdicciones() {
        for (auto [secuencia, clave] :
             {std::pair{40, "INGRESOS_BRUTOS_01900"}, std::pair{41, "INGRESOS_BRUTOS_02000"}})
            prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                         {{"CTM_SUCURSAL", Value(std::int16_t{1})},
                          {"CTM_CODIGO", Value("DCCOM")},
                          {"CTM_COLUMNA", Value("D")},
                          {"CTM_NROSECUENCIA", Value(std::int16_t(secuencia))},
                          {"CTM_CLAVELOGICA", Value(clave)},
                          {"CTM_DESCRIPCION", Value(clave)},
                          {"CTM_TIPOENTRADA", Value(std::int16_t{2})},
                          {"CTM_CUENTAFISICA", Value(std::string(kCuentaImpuestos).substr(0, 34) +
                                                     std::to_string(secuencia % 10))}});
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{1900})},
                      {"CPT_DESCRIPCION", Value("LA PLATA CENTRO")},
                      {"CPT_CODIGOOFICIAL", Value("B1900")},
                      {"CPT_PROVINCIA", Value(std::int16_t{2})}});
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(std::int16_t{2000})},
                      {"CPT_DESCRIPCION", Value("ROSARIO CENTRO")},
                      {"CPT_CODIGOOFICIAL", Value("S2000")},
                      {"CPT_PROVINCIA", Value(std::int16_t{3})}});
    }
    static constexpr const char* kCuentaGasto = "00005000010000100000000000000000000";
    static constexpr const char* kCuentaProveedores = "00002000010000100000000000000000000";
    static constexpr const char* kCuentaImpuestos = "00001000030000100000000000000000000";
    ui::TestHost& host() { return ana_->host; }
    void libro(std::int16_t sucursal, std::int32_t valor) {
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_TIPOTALONARIO, TCO_CODIGOFECHA) VALUES ('CT', ?, ' ', ?, 99999999, 1, 0)",
            {Value(sucursal), Value(valor)});
    }
    std::int32_t contar(const std::string& sql) { return admin->scalar(sql).toInt32(); }
    std::int32_t libroCT(int sucursal) {
        // 0 for a branch without the book.
        return contar(
            "SELECT COALESCE(MAX(TCO_NUMEROINICIO), 0) FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT' AND "
            "TCO_SUCURSAL = " +
            std::to_string(sucursal));
    }
    std::int32_t asientos() { return contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1"); }
    bool mostro(const std::string& texto) {
        for (const auto& m : host().messages())
            if (m.box.text.find(texto) != std::string::npos) return true;
        return false;
    }
    static db::Currency monto(const std::string& t) {
        return db::Currency::parse(t).value_or(db::Currency{});
    }

    // A supplier's invoice of account 3-125 typed whole as the user does: two lines of 100 and 200 at
    // 21 %, due a month after its issue; `sucursal` is the branch whose numbers it takes.
    std::unique_ptr<MFRMFacturaVarios> tipeada(std::int16_t sucursal = 1, const char* numero = "1500") {
        auto f = abrir(1);
        const auto escribir = [&](ui::Edit& campo, const char* texto, ui::Control& siguiente) {
            campo.setFocus();
            campo.setText(texto);
            siguiente.setFocus();
        };
        f->McboFacturaa.setFocus();
        f->McboTipoMovimiento.setFocus();
        escribir(f->FmskConcepto, "CTFACPR", f->FintUenCuenta);
        escribir(f->FintUenCuenta, "3", f->FintCodigoCuenta);
        escribir(f->FintCodigoCuenta, "125", f->FtxtLetra);
        escribir(f->FtxtLetra, "A", f->FintSucursal);
        escribir(f->FintSucursal, "4", f->FintComprobante);
        escribir(f->FintComprobante, numero, f->FmskFechaEmision);
        escribir(f->FmskFechaEmision, "04032024", f->FmskFechaVencimiento);
        escribir(f->FmskFechaVencimiento, "04042024", f->FtxtReferencia);
        f->FtxtReferencia.setText("Honorarios de marzo");
        ui::Grid& g = f->SsprDCContabilidad;
        g.setFocus();
        g.setActiveCell(1, colfv::Concepto);
        for (const char* importe : {"100", "200"}) {
            f->typeText("057");
            f->pressKey(13);
            f->pressKey(13);
            f->typeText(importe);
            f->pressKey(13);
            f->typeText("21");
            f->pressKey(13);
        }
        f->SucursalComprobante = sucursal;
        f->FintUenCompro.setValue(std::to_string(sucursal));
        f->ScmdGrabar.setEnabled(true);
        f->ScmdGrabar.setVisible(true);
        return f;
    }
    void aceptar(MFRMFacturaVarios& f) {
        f.ScmdGrabar.setFocus();
        f.ScmdGrabar_Click();
    }
};

}  // namespace facturavariostest
