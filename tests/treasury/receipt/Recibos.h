// What the receipt form's tests share: a company with the receipt's reference rows (branch 1, the
// type "RC" with its code "CL" and the document "RECIB" it takes, an operator with one cash desk, the
// stored receipt 1-10), the form registered, and the opening by name as its callers make it.
#pragma once

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Parametros.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/Registro.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace recibostest {

using db::Value;
using treasury::receipt::IEMFRMRecibos;

class Recibos : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        empresaDocumento({.cajas = {{1, 3, "TESO"}, {1, 4, "COBRO"}},
                          .tipo = "RC",
                          .denominacionTipo = "Recibos",
                          .codigo = "CL",
                          .denominacionCodigo = "Recibo",
                          .documento = "RECIB",
                          .denominacionDocumento = "Recibos",
                          .sucursalesDocumento = {1, 2}});
        caratula(1, 10);
        treasury::receipt::RegistrarFormularios();
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        lib_.reset();
        BaseTesoreria::TearDown();
    }
    // The IVA conditions 1 and 2 and the sundry receipt's code "VA", which prints nothing.
    void codigoVarios() {
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (1, 'Inscripto', "
            "'Responsable Inscripto'), (2, 'Consumidor Final', 'Consumidor Final')");
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "RC"},
                      {"TCC_CODIGO", "VA"},
                      {"TCC_DENOMINACION", "Varios"},
                      {"TCC_DOCCONTABLE", "RECIB"},
                      {"TCC_IMPRIME", "N"}});
    }
    // The income concept "IN.ALQUI" (entity type 3, movement class 5) allowed at branch 1, in that
    // currency (0: none of its own).
    void conceptoIngreso(std::int16_t moneda) {
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('IN', 'Ingresos', "
            "3)");
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "IN"},
                      {"TCC_CODIGO", "ALQUI"},
                      {"TCC_DENOMINACION", "Alquileres"},
                      {"TCC_TIPOENTIDAD", std::int16_t{3}},
                      {"TCC_CLASEMOV", std::int16_t{5}},
                      {"TCC_MONEDA", moneda ? db::Value(moneda) : db::Value::null()},
                      {"TCC_DOCCONTABLE", "RECIB"}});
        prueba::fila(*admin, "IETCOMPROBTCODIGOSUC",
                     {{"CCO_TIPO", "IN"}, {"CCO_CODIGO", "ALQUI"}, {"CCO_SUCURSAL", std::int16_t{1}}});
    }
    // What a new receipt of any kind is typed with: the income concept "IN.ALQUI" in pesos (its entity
    // type 3), the sundry code "VA", and account 1-1 with its grouping 7, which the code "CL" admits.
    void pagadores() {
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_CONINGEGR = 3");
        treasury::IECargarParametros(s());
        codigoVarios();
        conceptoIngreso(0);
        prueba::uen(*admin, 1, "CENTRAL");
        prueba::cuenta(*admin, 1, 1, "20123456786");
        admin->execute("INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (7, 'Zona Norte')");
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 1, 7)");
        admin->execute(
            "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (7, 'RC', 'CL')");
    }
    // The invoices' code FC/FAC of current account 1, and the receipts' side "H".
    void codigoFactura() {
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CODIGOCTACTE) VALUES "
            "('FC', 'FAC', 'Factura', 1)");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'H' WHERE TCC_TIPO = 'RC'");
    }
    // Invoice FC A 1-`numero` of account 1-1 issued on `emision`, its one instalment of `importe` pesos due
    // on `vence`.
    void facturaPendiente(std::int32_t numero, const db::DateTime& emision, const db::DateTime& vence,
                          const char* importe) {
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1}},
                      {"DEU_CODIGOCTACTE", std::int32_t{1}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "FAC"},
                      {"DEU_LETRACBANTE", "A"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", numero},
                      {"DEU_FECHACBANTE", emision},
                      {"DEU_CUOTA", std::int16_t{1}},
                      {"DEU_FECHADEUDA", vence},
                      {"DEU_AFECTACION", "D"},
                      {"DEU_MONEDA", std::int16_t{1}},
                      {"DEU_CAMBIO", tesoreriatest::pesos("1")},
                      {"DEU_IMPORTEMONEDA", tesoreriatest::pesos(importe)},
                      {"DEU_IMPORTELOCAL", tesoreriatest::pesos(importe)}});
    }
    // The numbers a save of branch 1 takes: carátula and entry after 100, the "RC" book from 317.
    void numerosRecibo() {
        for (const char* numerador : {"NUMERADOR_CARATULAS", "NUMERADOR_ASIENTOS"})
            admin->execute(
                "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, ?, 100)",
                {Value(numerador)});
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) VALUES ('RC', 1, 'X', 317, 999999)");
    }
    // A stored receipt of the branch, to account 1-1 in pesos, with these columns besides.
    void caratula(std::int16_t sucursal, std::int32_t numero, const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"CAR_SUCURSAL", sucursal},
                           {"CAR_CARATULA", numero},
                           {"CAR_CLASEMOV", std::int16_t{5}},
                           {"CAR_TIPCONCTACTE", "RC"},
                           {"CAR_CODCONCTACTE", "CL"},
                           {"CAR_CODDOCCONTABLE", "RECIB"},
                           {"CAR_TIPOENTIDAD", std::int16_t{1}},
                           {"CAR_CODIGOENTIDAD", "000010000000001"},
                           {"CAR_MONEDA", std::int16_t{1}},
                           {"CAR_CAMBIO", tesoreriatest::pesos("1")},
                           {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}};
        for (const auto& [columna, valor] : otras) {
            bool cambiada = false;
            for (auto& [nombre, v] : c)
                if (nombre == columna) v = valor, cambiada = true;
            if (!cambiada) c.emplace_back(columna, valor);
        }
        prueba::fila(*admin, "IECARATULAS", c);
    }
    // The receipts' model "RECIB" of branch 1 as a real company keeps it: sub-journal 1, every key a
    // receipt passes on either side on one ledger account each; the cash desk 3's cash on its account.
    void modeloAsiento() {
        admin->execute(
            "UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 1, CTD_RESUMECUENTAS = 0 WHERE "
            "CTD_DOCCONTABLE = 'RECIB'");
        std::int16_t secuencia = 0;
        for (const char* clave : {"VALORES", "DIFERENCIA_COTIZACION", "CUENTA_CORRIENTE", "CONTABILIDAD",
                                  "RETENCION_B4396", "RETENCION_G2784", "RETENCION_I18"}) {
            ++secuencia;
            for (const char* columna : {"D", "H"})
                prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                             {{"CTM_SUCURSAL", std::int16_t{1}},
                              {"CTM_CODIGO", "RECIB"},
                              {"CTM_COLUMNA", columna},
                              {"CTM_NROSECUENCIA", secuencia},
                              {"CTM_CLAVELOGICA", clave},
                              {"CTM_TIPOENTRADA", std::int16_t{0}},
                              {"CTM_GRUPOCONTABLE", std::int16_t{-1}},
                              {"CTM_CONCONTABLE", std::int32_t{0}},
                              {"CTM_CUENTAFISICA", std::string("CTA-") + clave}});
        }
        admin->execute(
            "INSERT INTO IECAJASCTAS (CAC_SUCURSAL, CAC_CAJA, CAC_MONEDA, CAC_CLAVE, CAC_CUENTAFISICA) "
            "SELECT 1, "
            "3, 1, 'CAJA_EFECTIVO', 'CTA-CAJA' WHERE NOT EXISTS (SELECT 1 FROM IECAJASCTAS WHERE "
            "CAC_SUCURSAL "
            "= 1 AND CAC_CAJA = 3 AND CAC_MONEDA = 1 AND CAC_CLAVE = 'CAJA_EFECTIVO')");
    }
    // A receipt's cash: a value row of that amount in pesos at cash desk 3.
    static void efectivo(IEMFRMRecibos& f, int fila, const char* monto) {
        ui::Grid& v = f.SsprValores;
        if (v.maxRows() < fila) v.setMaxRows(fila);
        for (const auto& [columna, valor] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "1"}, {21, "1"}, {22, monto}, {23, "1"}, {25, monto}})
            v.setValue(fila, columna, valor);
    }
    // The income concept 01-25 "Fletes cobrados" of branch 1, wholly on its ledger account.
    void conceptoFletes() {
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES "
            "(1, 1, 25, 'Fletes cobrados')");
        admin->execute(
            "INSERT INTO IECONCONTABLESCTAS (CCC_SUCURSAL, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
            "CCC_PORCENTAJE) VALUES (1, 1, 25, 'CTA-FLETES', 100)");
    }
    // A sundry receipt as it really comes: the cash received and its ledger line on concept 01-25.
    static void cobroFletes(IEMFRMRecibos& f, const char* monto) {
        efectivo(f, 1, monto);
        ui::Grid& l = f.SsprDCContabilidad;
        if (l.maxRows() < 1) l.setMaxRows(1);
        for (const auto& [columna, valor] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "0125"}, {7, "Fletes cobrados"}, {17, "H"}, {21, monto}})
            l.setValue(1, columna, valor);
    }
    // An imputation line of the receipt 1-10.
    void linea(std::int32_t grupo, const prueba::Columnas& otras = {}, std::int16_t imputacion = 1) {
        prueba::Columnas c{{"IMD_SUCURSAL", std::int16_t{1}},
                           {"IMD_CARATULA", std::int32_t{10}},
                           {"IMD_NROIMPUTACION", imputacion},
                           {"IMD_GRUPOLINEA", grupo}};
        c.insert(c.end(), otras.begin(), otras.end());
        prueba::fila(*admin, "IECARATULASIMPDET", c);
    }

    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // Leaves a control the way the user does, to a control that checks nothing.
    static void salirDe(IEMFRMRecibos& f, ui::Control& c) {
        c.setFocus();
        f.ftxtprimerfoco.setFocus();
    }
    // A new receipt of the kind whose header passes every check, on the current-account tab.
    static void encabezado(IEMFRMRecibos& f, long kind) {
        f.CalculoRetenciones = [] {};
        elegir(f.McboCobranzaa, kind);
        salirDe(f, f.McboCobranzaa);
        if (kind == treasury::receipt::cobranza::CtaCteClientes) {
            f.FintUenCuenta.setValue("1");
            f.FintCodigoCuenta.setValue("1");
            if (f.ValidarCampo(14, f.FintCodigoCuenta, "Codigo de Cuenta")) f.DatosCuenta(true);
            elegir(f.McboAgrupacion, 7);
        } else if (kind == treasury::receipt::cobranza::ConceptosIngresos) {
            f.FmskConcepto.setFocus();
            f.FmskConcepto.setUnFmtText("INALQUI");
            f.ftxtprimerfoco.setFocus();
        } else {
            f.FtxtNombreCuenta.setText("Juan Pérez");
        }
        f.FtxtReferencia.setText("Cobranza de prueba");
    }
    // Opens the receipt by name in a mode (carátula 1-10 for 3 and 4), as its callers do.
    void abrir(std::uint8_t accion, const std::function<void(IEMFRMRecibos&)>& usuario,
               std::int16_t sucursal = 1, std::int32_t numero = 10) {
        abrirEn(*ana_, accion, usuario, sucursal, numero);
    }
    void abrirEn(prueba::Estacion& e, std::uint8_t accion, const std::function<void(IEMFRMRecibos&)>& usuario,
                 std::int16_t sucursal = 1, std::int32_t numero = 10) {
        e.host.onModal("IEMFRMRecibos", [&](ui::Form& f) { usuario(dynamic_cast<IEMFRMRecibos&>(f)); });
        forms::Apertura a{*e.s, "IEMFRMRecibos"};
        a.propiedades = {
            {"Action", Value::byte(accion)},          {"primeractivacion", Value(true)},
            {"GI_Cla_CAR_SUCURSAL", Value(sucursal)}, {"GL_Cla_CAR_CARATULA", Value(numero)},
            {"imput_cuentas", Value(imputCuentas_)},  {"imput_conceptos", Value(std::int32_t{0})}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(e.host.pendingAnswers(), 0u);
    }
    bool registrado() const {
        for (const forms::RegistroFormulario& r : lib_->TablaFormularios)
            if (r.NombreFormulario == "IEMFRMRecibos") return true;
        return false;
    }
    static long itemData(const ui::ComboBox& c) { return c.listIndex() < 0 ? -1 : c.itemData(c.listIndex()); }
    // A right of the receipt (object and index) refused to ANA.
    void restringir(const char* objeto, const char* indice) {
        s().GLO_Usuario = "ANA";
        prueba::fila(*admin, "SEG_USUARIOSRESTRICCIONES",
                     {{"SUC_UENUSUARIO", s().GLO_CodigoUEN},
                      {"SUC_USUARIO", "ANA"},
                      {"SUC_TIPOENTIDAD", "7"},
                      {"SUC_CAMPO1ENTIDAD", s().GLO_Subsistema},
                      {"SUC_CAMPO2ENTIDAD", "IEMFRMRecibos"},
                      {"SUC_CAMPO3ENTIDAD", objeto},
                      {"SUC_CAMPO4ENTIDAD", indice},
                      {"SUC_OPERACION", "A"},
                      {"SUC_INCLUYEEXCLUYE", "E"}});
    }
    // A validation message the form must show (warning icon, "Mensaje de Validacion"), answered OK.
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    int bloqueos(const char* tabla, const char* clave) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ? AND BLO_CLAVE = ?",
                      {Value(tabla), Value(clave)});
    }

    std::unique_ptr<forms::Libreria> lib_;
    // The tabs a current-account receipt opens (every one unless a test says otherwise).
    std::int32_t imputCuentas_ = 7;
};

}  // namespace recibostest
