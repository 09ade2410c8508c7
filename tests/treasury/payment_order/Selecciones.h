// What the tests of a new payment order's selections share: the carrier 1-1004's open instalments (FC
// "FCA" in pesos without exchange differences, "FCD" with them), the vale account 1-1005 (mark 6), the
// selection dialogs replaced by the answers a test sets, and the header's account typed.
#pragma once

#include "platform/os/Text.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/CuotasElegidas.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace seleccionestest {

using namespace ordenespagotest;
using tesoreriatest::pesos;
namespace cc = treasury::payment_order::colctacte;

// The 66-character lock key of instalment `cuota` of FC `codigo` A 1-`numero` of 01/11/2024 of 1-`cuenta`.
inline std::string claveCuota(const char* codigo, int numero, int cuota = 1, int cuenta = 1004) {
    return cuotastest::claveCuota(codigo, numero, cuota, cuenta);
}

class Selecciones : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (2, 'Dolares', 0)");
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_DIFERENCIACAMBIO) "
            "VALUES ('FC', 'FCA', 'Factura', 0), ('FC', 'FCD', 'Factura en moneda', 1)");
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", std::int16_t{1}},
                      {"MAE_CODIGO", std::int32_t{1005}},
                      {"MAE_RAZONSOCIAL", "Fletes del Oeste S.R.L."}});
        admin->execute(
            "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (1, 1005, "
            "6)");
        cuota("FCA", 100, 1, "1000", "0", "1");
        cuota("FCD", 200, 2, "100", "0", "900");
    }
    void opcion(int codigo, const char* valor) {
        admin->execute(
            "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, ?, ?)",
            {Value(static_cast<std::int16_t>(codigo)), Value(valor)});
    }
    // An open credit instalment 1 of FC `codigo` A 1-`numero` of 01/11/2024 of the account 1-`cuenta`.
    void cuota(const char* codigo, int numero, int moneda, const char* importe, const char* pagado,
               const char* cambio, int cuenta = 1004, int nro = 1) {
        cuotastest::cuotaAbierta(*admin, cuenta, codigo, numero, nro, moneda, importe, pagado, cambio, "H",
                                 "Flete");
    }
    // An item of a vale "E" 1-`vale` on instalment 1 of FC FCA A 1-`numero` of the account 1-1005.
    void item(int vale, int numero, const char* importe, const char* lado = "H") {
        prueba::fila(*admin, "IECTASCTESFL",
                     {{"DFL_TIPOENTIDAD", std::int16_t{1}},
                      {"DFL_CODIGOUEN", std::int16_t{1}},
                      {"DFL_CODIGOMAE", std::int32_t{1005}},
                      {"DFL_CODIGOCTACTE", std::int32_t{0}},
                      {"DFL_TIPOCONCTACTE", "FC"},
                      {"DFL_CONCEPTOCTACTE", "FCA"},
                      {"DFL_LETRACBANTE", "A"},
                      {"DFL_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DFL_NUMEROCBANTE", std::int32_t{numero}},
                      {"DFL_FECHACBANTE", db::DateTime::date(2024, 11, 1)},
                      {"DFL_FECHADEUDA", db::DateTime::date(2024, 12, 1)},
                      {"DFL_CUOTA", std::int16_t{1}},
                      {"DFL_AFECTACION", lado},
                      {"DFL_IMPORTE", pesos(importe)},
                      {"DFL_ENTRADASALIDA", "E"},
                      {"DFL_CODIGOUENVALE", std::int16_t{1}},
                      {"DFL_NUMEROVALE", std::int32_t{vale}},
                      {"DFL_FECHAVALE", db::DateTime::date(2024, 11, 5)}});
    }
    // The header's account, typed as the user leaves it, and the order's date.
    static void cuenta(IEMFRMOrdenesPago& f, int codigo = 1004,
                       const char* nombre = "Transportes del Litoral S.A.") {
        // Kind 1 applied with every imputation tab open, as the header leaves it for a supplier.
        f.imput_cuentas = 7;
        f.ftxtprimerfoco.setFocus();
        f.FintUenCuenta.setText("1");
        f.FintCodigoCuenta.setText(std::to_string(codigo));
        f.FtxtNombreCuenta.setText(nombre);
        f.FmskFechaIngreso.setText("02/12/2024");
    }
    // The debt selection's answer: the instalments (number, instalment) of 1-`cuentaElegida`, in order.
    void responderCuotas(forms::Apertura& a) {
        propiedades_ = a.propiedades;
        std::string filas;
        for (std::size_t i = 0; i < elegidas_.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            filas += (i ? "²" : "") + n;
            db::RecordSet rs = admin->query(
                "SELECT * FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ? AND DEU_CODIGOMAE = ?",
                {Value(std::int32_t{elegidas_[i].first}),
                 Value(static_cast<std::int16_t>(elegidas_[i].second)), Value(std::int32_t{cuentaElegida_})});
            if (rs.eof()) continue;
            for (std::size_t c = 0; c < rs.columns().size(); ++c)
                a.resultado[n + "." + os::asciiUpper(rs.columns()[c].name)] = rs.field(static_cast<int>(c));
        }
        a.resultado["filseleccionada"] = Value(filas);
    }
    void elegir(IEMFRMOrdenesPago& f, std::vector<std::pair<int, int>> cuotas) {
        elegidas_ = std::move(cuotas);
        f.MNU_SELECCIONCTACTEMONETARIAGENERAL_Click();
    }
    // A selection's answer of rows given column by column ("<row>.<COLUMN>").
    static void responderFilas(forms::Apertura& a, const std::vector<std::map<std::string, Value>>& filas) {
        std::string elegidas;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            elegidas += (i ? "²" : "") + n;
            for (const auto& [columna, valor] : filas[i]) a.resultado[n + "." + columna] = valor;
        }
        a.resultado["filseleccionada"] = Value(elegidas);
    }
    // A current-account line of group `grupo` of the request 1-`caratula` naming FC FCA A 1-`numero`
    // instalment 1 of 01/11/2024 of 1-`cuenta`, with these columns besides.
    void lineaPop(std::int16_t sucursal, std::int32_t caratula, std::int32_t grupo, int numero,
                  int cuenta = 1004, const prueba::Columnas& otras = {}) {
        char clave[20], entidad[20];
        std::snprintf(clave, sizeof clave, "A%05d%010d", 1, numero);
        std::snprintf(entidad, sizeof entidad, "%05d%010d", 1, cuenta);
        prueba::fila(*admin, "IECARATULASIMPDET",
                     con({{"IMD_SUCURSAL", sucursal},
                          {"IMD_CARATULA", caratula},
                          {"IMD_NROIMPUTACION", std::int16_t{1}},
                          {"IMD_GRUPOLINEA", grupo},
                          {"IMD_TIPOENTIDAD", std::int16_t{1}},
                          {"IMD_CODIGOENTIDAD", std::string(entidad)},
                          {"IMD_CODIGOCTACTE", std::int32_t{0}},
                          {"IMD_TIPOCONCTACTE", "FC"},
                          {"IMD_CONCEPTOCTACTE", "FCA"},
                          {"IMD_CLAVEMOVIMIENTO", std::string(clave)},
                          {"IMD_AFECTACION", "H"},
                          {"IMD_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 1)},
                          {"IMD_DIVISMOVIMIENTO", "1"}},
                         otras));
    }
    int bloqueosTabla(const char* tabla) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {Value(tabla)});
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validación");
    }
    static db::Currency monto(const ui::Grid& g, int fila, int col) {
        return db::Currency::parse(g.value(fila, col)).value_or(pesos("-1"));
    }

    std::vector<std::pair<int, int>> elegidas_;
    int cuentaElegida_ = 1004;
    std::vector<forms::PropiedadApertura> propiedades_;
    prueba::AperturaSustituta seleccion_{"IEMFRMSelCtaCteAn",
                                         [this](forms::Apertura& a) { responderCuotas(a); }};
};

}  // namespace seleccionestest
