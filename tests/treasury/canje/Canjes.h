// What the canje form's tests share: a company with the canje's reference rows (branches 1 and 5, the
// type "CB" with its code "CJ" and the document "CANJE", pesos and dollars, an operator with one cash
// desk, the stored canje 5-123 of account 1-1001), the form registered, and the opening by name as its
// callers make it.
#pragma once

#include "data/Bloqueos.h"
#include "data/globals/Tesoreria.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/Registro.h"
#include "treasury/library/TablasReferencia.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace canjestest {

using db::Value;
using treasury::canje::IEMFRMCanjes;

// A line of the own-farm distribution of ledger row `fila` over the farm account 1-300, its concept
// (11) and the seed article, on the internal voucher "DI" of `codigo`.
inline data::DistribucionEP LineaDistribucion(std::int32_t fila, const char* codigo, const char* importe,
                                              const char* observacion = "Siembra") {
    data::DistribucionEP l;
    l.TEP_LINEA = fila;
    l.TEP_NOMBRECUENTA = "1-300-Estancia La Loma";
    l.TEP_NOMBRECONCEPTO = "(11)-Lote Norte";
    l.TEP_IMPUTACIONCONCEPTO = "1.02.03.00.00";
    l.TEP_COMPROBANTE = std::string("DI-") + codigo + "-";
    l.TEP_NOMBREARTICULO = "EX-40000-Semillas";
    l.TEP_IMPUTACIONARTICULO = "5.02.01.00.00";
    l.TEP_IMPORTE = tesoreriatest::pesos(importe);
    l.TEP_TIPOCOMPROBANTE = "DI";
    l.TEP_CODIGOCOMPROBANTE = codigo;
    l.TEP_UEN = 1;
    l.TEP_CUENTA = 300;
    l.TEP_RUBRO = "EX";
    l.TEP_ARTICULO = 40000;
    l.TEP_AGRUPACION = 4;
    l.TEP_OBSERVACIONES = observacion;
    return l;
}

class Canjes : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        empresaDocumento(
            {.parametros = {{"PAR_ENT_CONTABILIDAD", std::int16_t{7}}},
             .monedas = {{1, "Pesos", 0}, {2, "Dolar", 1}},
             .sucursales = {{1, "Casa Central", "Ana Cajera"}, {5, "Rosario", "Ana en Rosario"}},
             .cajas = {{1, 3, "TESO"}, {5, 3, "ROS"}},
             .tipo = "CB",
             .denominacionTipo = "Canjes",
             .codigo = "CJ",
             .denominacionCodigo = "Canje de Valores",
             .columnasCodigo = {{"TCC_CLASEMOV", std::int16_t{16}}, {"TCC_TIPOENTIDAD", std::int16_t{7}}},
             .documento = "CANJE",
             .denominacionDocumento = "Canjes",
             .sucursalesDocumento = {1, 5},
             .cajaDelOperador = false});
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{1001}},
                      {"MAE_RAZONSOCIAL", "Agro Norte S.A."}});
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_CODIGOCTACTE) VALUES (4, "
            "'Cereales', 7)");
        caratula(5, 123);
        treasury::canje::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // A stored canje of the branch, of account 1-1001 in pesos, with these columns besides.
    void caratula(std::int16_t sucursal, std::int32_t numero, const prueba::Columnas& otras = {}) {
        prueba::fila(*admin, "IECARATULAS",
                     tesoreriatest::conColumnas({{"CAR_SUCURSAL", sucursal},
                                                 {"CAR_CARATULA", numero},
                                                 {"CAR_CLASEMOV", std::int16_t{16}},
                                                 {"CAR_TIPCONCTACTE", "CB"},
                                                 {"CAR_CODCONCTACTE", "CJ"},
                                                 {"CAR_CODDOCCONTABLE", "CANJE"},
                                                 {"CAR_TIPOENTIDAD", std::int16_t{1}},
                                                 {"CAR_CODIGOENTIDAD", "000010000001001"},
                                                 {"CAR_NOMBREENTIDAD", "Agro Norte S.A."},
                                                 {"CAR_MONEDA", std::int16_t{1}},
                                                 {"CAR_CAMBIO", tesoreriatest::pesos("1")},
                                                 {"CAR_CAJA", std::int32_t{3}},
                                                 {"CAR_FECHAINGRESO", db::DateTime::date(2024, 11, 29)},
                                                 {"CAR_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                                                 {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}},
                                                otras));
    }
    // A security object of the canje that the user may not use.
    void objetoDenegado(const char* objeto, int indice) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', 'IEMFRMCanjes', ?, ?, 'x', 0, 9, 0)",
            {Value(objeto), Value(std::int16_t(indice))});
    }

    // Opens the canje by name in a mode (carátula 5-123 unless told), as its callers do.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMCanjes&)>& usuario,
               std::int16_t sucursal = 5, std::int32_t numero = 123, std::uint8_t mascara = 0) {
        abrirEn(*ana_, accion, usuario, sucursal, numero, mascara);
    }
    void abrirEn(prueba::Estacion& e, std::uint8_t accion, const std::function<void(IEMFRMCanjes&)>& usuario,
                 std::int16_t sucursal = 5, std::int32_t numero = 123, std::uint8_t mascara = 0) {
        e.host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<IEMFRMCanjes&>(f);
            if (accion == 1 && codigoAceptado) aceptarCodigo(k);
            usuario(k);
        });
        forms::Apertura a{*e.s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", Value(sucursal)},
                         {"GL_Cla_CAR_CARATULA", Value(numero)},
                         {"imput_canjes", Value::byte(mascara)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(e.host.pendingAnswers(), 0u);
    }
    // The sundry vouchers are of entity type 8.
    void entidadVarios() {
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_VARIOS = 8");
        treasury::IECargarParametros(s());
    }
    // A new canje entered on 02/12/2024 with the sections of `mascara` open; left when `usuario` is done.
    void nuevoCanje(std::uint8_t mascara, const std::function<void(IEMFRMCanjes&)>& usuario) {
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                f.FmskFechaIngreso.setText("02/12/2024");
                usuario(f);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, mascara);
    }
    // A new canje whose code CB-CJ the user has typed and left already (nothing applied since), so that
    // leaving its box checks it and changes nothing; off, the box starts empty.
    bool codigoAceptado = true;
    static void aceptarCodigo(IEMFRMCanjes& f) {
        std::string valor = "CBCJ";
        forms::CMAsignaControl(f, f.FmskCodComp, false, "", valor);
        f.LOC_CodCompAnterior = valor;
    }
    // What a whole canje of mask 63 needs to pass its checks before the save: the account 1-1001 with
    // its grouping, the code's accounting document and one ledger line of 100 (the net left at 0).
    void canjeValido(IEMFRMCanjes& f) {
        admin->execute(
            "INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) SELECT 1, 'Casa Central' WHERE NOT EXISTS "
            "(SELECT 1 FROM UEN WHERE UEN_CODIGO = 1)");
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1001");
        f.McboAgrupacion.clear();
        f.McboAgrupacion.addItem("4   - CEREALES", 4);
        f.McboAgrupacion.setListIndex(0);
        treasury::AbrirDocContable(s(), 1, "CANJE", f.PR_Aux_DocContable);
        f.SsprDCContabilidad.setValue(1, 21, "100");
        if (f.FtxtReferencia.text().empty()) f.FtxtReferencia.setText("Canje");
    }
    // The 100 of canjeValido's ledger line taken in on a second line, on the credit side, so that the
    // canje's entry balances.
    static void contrapartida(IEMFRMCanjes& f) {
        if (f.SsprDCContabilidad.maxRows() < 2) f.SsprDCContabilidad.setMaxRows(2);
        f.SsprDCContabilidad.setValue(2, 17, "H");
        f.SsprDCContabilidad.setValue(2, 21, "100");
    }
    // The entry model of the code's accounting document "CANJE" at a branch: its sub-journal, and each key
    // on both sides on `cuenta`.
    void modeloCanje(std::int16_t sucursal, std::initializer_list<const char*> claves, const char* cuenta) {
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0 WHERE CTD_SUCURSAL = ? "
            "AND "
            "CTD_DOCCONTABLE = 'CANJE'",
            {Value(sucursal)});
        for (const char* clave : claves)
            for (const char* columna : {"D", "H"})
                admin->execute(
                    "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, "
                    "CTM_NROSECUENCIA, "
                    "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
                    "VALUES (?, 'CANJE', ?, ?, ?, 0, -1, 0, ?)",
                    {Value(sucursal), Value(columna),
                     Value(
                         static_cast<std::int16_t>(contar("SELECT COUNT(*) FROM IECTBDOCCONTABLESMOD") + 1)),
                     Value(clave), Value(cuenta)});
    }
    // A code typed into its box and left for `siguiente`, as a user does.
    static void codigo(IEMFRMCanjes& f, std::string valor, ui::Control& siguiente) {
        f.FmskCodComp.setFocus();
        forms::CMAsignaControl(f, f.FmskCodComp, false, "", valor);
        siguiente.setFocus();
    }
    bool registrado() const {
        for (const forms::RegistroFormulario& r : lib_->TablaFormularios)
            if (r.NombreFormulario == "IEMFRMCanjes") return true;
        return false;
    }
    static long itemData(const ui::ComboBox& c) { return c.listIndex() < 0 ? -1 : c.itemData(c.listIndex()); }
    int bloqueos(const char* tabla, const std::string& clave) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ? AND BLO_CLAVE = ?",
                      {Value(tabla), Value(clave)});
    }

    std::unique_ptr<forms::Libreria> lib_;
};

}  // namespace canjestest
