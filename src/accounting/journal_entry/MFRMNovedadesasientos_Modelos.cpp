// "Modelos": the lines grid filled from an accounting model, an account analysis of kind 9 chosen in
// the analysis lookup; one line per account of the model with its side, amounts at zero, each line
// judged by the grid's account and side checks.
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "business/CuentaContable.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "treasury/library/Denominaciones.h"

namespace accounting {

// Lets the user pick a model in the lookup and replaces the grid's content with its lines. The
// click handler obtains the code, where zero means nothing was chosen and leaves the grid alone;
// CargarModeloContable then asks before discarding existing rows, clears the grid and fills it. A
// row is written in full before the form's cell checks judge it. The first refusal ends the load,
// and the rows already written stay in the grid.
void MFRMNovedadesasientos::ScmdModelosContables_Click() {
    std::int32_t modelo = 0;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "IEMFRMAyuAnalisisCuentas"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)},
                         {"ParTipoAnalisis", db::Value::byte(9)}};
        forms::AbrirFormularioOAvisar(a);
        sfrmfondo.refresh();
        // A lookup closed without a choice gives no positive selfila, so modelo stays 0 and
        // nothing is loaded.
        if (a.resultado["selfila"].toInt32Or(-1) > 0) modelo = a.resultado["ACU_CODIGO"].toInt32Or(0);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
        // An error after the code was read must not lead to a load.
        modelo = 0;
    }
    if (modelo > 0) CargarModeloContable(modelo);
    FtxtReferencia.setFocus();
}

bool MFRMNovedadesasientos::CargarModeloContable(std::int32_t modelo) {
    try {
        ui::Grid& g = SsprDCContabilidad;
        if (g.enabled()) {
            int filas = g.dataRowCnt();
            // A blank last row is not counted: if dataRowCnt gives 1 and that row is empty, filas
            // becomes 0 and no question is asked.
            if (filas > 0 && forms::EsFilaVacia(*this, g, Tabla(), filas)) --filas;
            // The second button is the default, so pressing Enter keeps the current lines.
            if (filas >= 1 && host().msgBox("Esta seguro que desea cargar el Modelo Contable?",
                                            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                                            "Confirmación de Carga") != ui::MsgResult::Yes)
                return false;
        }
        forms::LimpiarGrilla(*this, g, Tabla());
        g.setMaxRows(1);
        for (ui::DecimalBox* t : {&FdblDCContabilidadDebe, &FdblDCContabilidadHaber,
                                  &FdblDCContabilidadDebeUss, &FdblDCContabilidadHaberUss, &FdblAjusteUss})
            t->setValue("0");
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        for (db::RecordSet rs = LeerModeloContable(s_, modelo); !rs.eof(); rs.moveNext()) {
            // The last row is the free one to fill. Each accepted line adds another, so a model of
            // 2 lines ends with 3 rows, the third blank.
            const int fila = g.maxRows();
            const std::string interna = rs["ACT_CUENTAFISICA"].toText();
            const std::string lado = rs["ACT_DEBEHABER"].toText();
            const std::string cuenta =
                interna.size() == 35 ? business::FormatearCuentaContable(formato, interna, false) : interna;
            // Tested before the row is written, so a line without a side leaves its row blank.
            if (lado != "D" && lado != "H") {
                host().msgBox(
                    "Todos los pases del Modelo deben especificar la afectación DEBE/HABER\r\rCuenta=" +
                        cuenta,
                    ui::msg::OKCancel, "Validación de Afectación");
                return false;
            }
            Asignar(fila, col::Cuenta, cuenta);
            Asignar(fila, col::Referencia, treasury::ObtenerDenominacionCuenta(s_, interna));
            Asignar(fila, col::AfPermitida, lado);
            Asignar(fila, col::FilaObligatoria, "");
            Asignar(fila, col::Bancaria, "");
            Asignar(fila, col::DH, lado);
            Asignar(fila, col::MontoUss, "0");
            Asignar(fila, col::Monto, "0");
            // Account first, then side; both run on the complete row, and a refused row remains
            // the last one.
            if (!SsprDCContabilidad_ValidarCelda(fila, col::Cuenta)) return false;
            if (!SsprDCContabilidad_ValidarCelda(fila, col::DH)) return false;
            g.setMaxRows(fila + 1);
        }
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

}  // namespace accounting
