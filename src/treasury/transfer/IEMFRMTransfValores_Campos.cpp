// The transfer's fields by their number, from the stored carátula when one is given, else from the
// form's lookups and boxes; the tab totals on fixed-point amounts; and the load of a stored transfer.
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <initializer_list>

namespace treasury::transfer {

namespace {

// Tells CMAsignaControl how to read the text that yyyymmdd() produces, so the two must agree: the
// first of February 1900 arrives as "19000201".
constexpr const char* kFecha = "AAAAMMDD";
// The open mode of the stored lines: keyset, read-only.
constexpr int kSoloLectura = 3;

}  // namespace

// One field; a failure shows the error box and leaves the field as it was.
void IEMFRMTransfValores::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        // Without a record, or where the column is not there, a reader gets a null value instead
        // of an error, so one switch serves both the stored load and the calls that pass no
        // record.
        auto car = [&](const char* columna) { return rs ? data::CampoSiHay(rs, columna) : db::Value(); };
        auto texto = [](const db::Value& v) { return v.toText(); };
        auto fecha = [](const db::Value& v) { return v.isNull() ? std::string() : v.toDate().yyyymmdd(); };
        auto mostrar = [&](ui::Control* c, std::string valor, const std::string& formato = "") {
            if (c) forms::CMAsignaControl(*this, *c, false, formato, valor);
        };
        // Amounts go into the boxes as the text of a fixed-point value. Later fields read them
        // back from those boxes with MontoCaja, so the boxes are the working store of the totals
        // and not just their display.
        auto importe = [&](ui::Control* c, db::Currency m) { mostrar(c, m.toString()); };
        using documents::MontoCaja;
        // In entry mode the grid rows are the ones being typed, so fields 20, 22 and 24 skip the
        // load of stored lines. The totals fields do not look at this flag and work in both modes.
        const bool nuevo = edicion();
        switch (campo) {
            case 1:
                // The old operator is dropped before the read runs, so a read that fails does not
                // leave the previous operator's row behind for field 2 or for FallaTotalNeto.
                PR_Aux_Operador.reset();
                PR_Aux_Operador.emplace(
                    documents::LeerOperador(s_, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador));
                break;
            case 2:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_Operador, "OPE_DENOMINACION")));
                break;
            case 3:
                mostrar(control, fecha(car("CAR_FECHAINGRESO")), kFecha);
                break;
            case 4:
                mostrar(control, texto(car("CAR_SUCURSAL")));
                break;
            // The name is looked up only when the branch box holds something. A blank box or a
            // branch without a row shows an empty name, which also wipes the name shown before.
            // Field 4 has to be filled first.
            case 5: {
                std::string nombre;
                if (!os::trimSpaces(Fintuentransfvalores.value()).empty()) {
                    db::RecordSet sucursal = documents::LeerSucursal(s_, SucursalEncabezado());
                    if (!sucursal.eof()) nombre = texto(sucursal["SUC_DENOMINACION"]);
                }
                mostrar(control, nombre);
                break;
            }
            case 6:
                mostrar(control, texto(car("CAR_CARATULA")));
                break;
            case 7:
                mostrar(control, texto(car("CAR_CAJA")));
                break;
            // Opens the desk's row into PR_Aux_Caja and shows nothing. Field 9 and the net check
            // depend on that row. Text that does not read as a number is looked up as desk 0.
            case 8: {
                const std::string caja = FintCaja.value();
                AbrirCaja(s_, LOC_Sucursal, ctacte::numeroTexto(caja).value_or(0), PR_Aux_Caja);
                break;
            }
            case 9:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_Caja, "CAJ_ABREVIATURA")));
                break;
            case 10:
                // The type and code the load resolved (a null type is "CB"), so that fields 11 and 12 read
                // back the same ones.
                mostrar(control, rs ? LOC_TipoComprobante + LOC_CodComprobante : std::string());
                break;
            case 11: {
                const std::string codigo = FmskCodComp.unFmtText();
                AbrirTipComprobante(s_, codigo.substr(0, 2), PR_Aux_TipComprobante);
                break;
            }
            // Splits the box into type and code: "CBENVAL" gives "CB" and "ENVAL". The length test
            // is needed because substr(2) throws on a text shorter than two characters, while
            // substr(0, 2) just returns what there is.
            case 12: {
                const std::string codigo = FmskCodComp.unFmtText();
                LOC_TipoComprobante = codigo.substr(0, 2);
                LOC_CodComprobante = codigo.size() > 2 ? codigo.substr(2) : std::string();
                AbrirCodComprobante(s_, LOC_TipoComprobante, LOC_CodComprobante, PR_Aux_CodComprobante);
                break;
            }
            case 13:
                mostrar(control, texto(data::CampoSiHay(&PR_Aux_CodComprobante, "tcc_denominacion")));
                break;
            case 14:
                mostrar(control, fecha(car("CAR_FECHAMOVIMIENTO")), kFecha);
                break;
            // Sets LOC_Moneda as well as showing its name: the currency is the one the pesos
            // parameter gives, not a column of the stored carátula.
            case 15:
                LOC_Moneda = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
                mostrar(control, ObtenerDenominacionMoneda(s_, LOC_Moneda));
                break;
            case 16:
                mostrar(control, "1");
                break;
            case 17:
                mostrar(control, texto(car("CAR_REFERENCIA")));
                break;
            // The memo goes to a member and to no control, which is why the header load passes a
            // null control. With no record or no row the member is emptied, so it cannot keep the
            // text of an earlier transfer.
            case 18:
                // A memo longer than one read of the column is read whole.
                LOC_Observaciones = rs && data::TieneFila(rs) ? LeerCampoLargo(*rs, "CAR_DETALLE") : "";
                break;
            case 20:
                if (!nuevo)
                    SsprDCContabilidad_LlenarSpread(true, false, kSoloLectura, &PR_Aux_DocContable, 1);
                break;
            // Writes both the debit and the credit box itself and ignores the control argument, so
            // callers pass only the number.
            case 21: {
                const documents::LadosTotales t =
                    documents::SumaLados(SsprDCContabilidad, coldccontab::Monto, coldccontab::DH, false);
                importe(&FdblDCContabilidadDebe, t.debe);
                importe(&FdblDCContabilidadHaber, t.haber);
                break;
            }
            case 22:
                if (!nuevo) SsprValoresIng_LlenarSpread(true, false, kSoloLectura);
                break;
            case 23:
                importe(control, documents::SumaColumna(SsprValoresIng, colvalores::Total));
                break;
            case 24:
                if (!nuevo) SsprValoresEgr_LlenarSpread(true, false, kSoloLectura);
                break;
            case 25:
                // The outgoing values show negative.
                importe(control, db::Currency{} - documents::SumaColumna(SsprValoresEgr, colvalores::Total));
                break;
            // From here to field 35 the values come from boxes that fields 21, 23 and 25 fill, not
            // from the grids. Those have to run first, or these fields show the sums of an earlier
            // state.
            case 26:
                importe(control, MontoCaja(FdblDCContabilidadDebe));
                break;
            case 27:
                importe(control, MontoCaja(FdblDCContabilidadHaber));
                break;
            // Debit minus credit, so an entry with more credit gives a negative net: 0 against 100
            // shows -100.
            case 28:
                importe(control, MontoCaja(FdblDCContabilidadDebe) - MontoCaja(FdblDCContabilidadHaber));
                break;
            // Incoming values are debits only, so their debit and their net are the same amount.
            case 29:
            case 30:
                importe(control, MontoCaja(FdblValoresIngTotal));
                break;
            // Turns the sign back for the credit column: outgoing rows of 100 and 50 leave -150 in
            // the total box, and this shows 150. Field 32 keeps the -150 as the net.
            case 31:
                importe(control, db::Currency{} - MontoCaja(FdblValoresEgrTotal));
                break;
            case 32:
                importe(control, MontoCaja(FdblValoresEgrTotal));
                break;
            case 33:
                importe(control, MontoCaja(FdblDCContabilidadDebe) + MontoCaja(FdblValoresIngTotal));
                break;
            // Subtracting a negative total adds it: a credit of 30 and an outgoing total of -150
            // give 180.
            case 34:
                importe(control, MontoCaja(FdblDCContabilidadHaber) - MontoCaja(FdblValoresEgrTotal));
                break;
            // Adds the three nets with their signs, so a balanced transfer gives zero: incoming
            // values of 100 against an accounting credit of 100 are 100 + (-100) + 0.
            // FallaTotalNeto requires exactly this result before a save.
            case 35:
                importe(control, MontoCaja(FdblTotalesDCContabilidadNeto) +
                                     MontoCaja(FdblTotalesValoresIngNeto) +
                                     MontoCaja(FdblTotalesValoresEgrNeto));
                break;
            default:
                break;
        }
        return true;
    });
}

// Replaces the master record that the header load reads. The old one is released before the query,
// so a failed read cannot leave the previous transfer's row in place. The mode argument has no
// effect here.
void IEMFRMTransfValores::AbrirMaestro(int /*modo*/, std::int16_t sucursal, std::int32_t caratula) {
    LOC_TablaCaratulas = "IECARATULAS";
    PR_Mae_Caratulas.reset();
    PR_Mae_Caratulas.emplace(documents::LeerCaratula(s_, sucursal, caratula));
}

void IEMFRMTransfValores::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        AbrirMaestro(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        // A transfer that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        // Fills the operator's keys, the type, the code and the accounting document from the
        // stored row. It has to come before LlenarEncabezado, because fields 1 and 10 start from
        // these members and the accounting grid's load takes PR_Aux_DocContable.
        const documents::ReferenciaFaltante falta = documents::LeerReferenciasCaratula(
            s_, *this, PR_Mae_Caratulas, "CB",
            {LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador, LOC_TipoComprobante, LOC_CodComprobante,
             LOC_DocContable, PR_Aux_TipComprobante, PR_Aux_CodComprobante, PR_Aux_DocContable});
        // A missing type closes the form; a missing code or document leaves it open and empty.
        if (falta == documents::ReferenciaFaltante::Tipo) SCMDSalir_Click();
        // Also stops after the exit call above, so a form that is closing is not filled.
        if (falta != documents::ReferenciaFaltante::Ninguna) return true;
        LlenarEncabezado();
        LlenarCuerpo();
        return true;
    });
}

// The stored header, shown and disabled: a stored transfer is only looked at.
void IEMFRMTransfValores::LlenarEncabezado() {
    // The order matters, since several fields read what an earlier one left: 2 needs the operator
    // of 1, 5 the branch of 4, 8 the desk of 7 and 9 the row of 8. Fields 11 and 12 split the text
    // of 10, and 13 names the row that 12 opened.
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_Caratulas;
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FmskFechaCaja, c);
        LlenarCampo(4, &Fintuentransfvalores, c);
        LlenarCampo(5, &FtxtUenNombre);
        LlenarCampo(6, &FintCaratula, c);
        LlenarCampo(7, &FintCaja, c);
        LlenarCampo(8);
        LlenarCampo(9, &FtxtCaja);
        LlenarCampo(10, &FmskCodComp, c);
        LlenarCampo(11);
        LlenarCampo(12);
        LlenarCampo(13, &FtxtNombreCodComp);
        LlenarCampo(14, &FmskFechaIngreso, c);
        LlenarCampo(15, &FtxtMoneda);
        LlenarCampo(16, &FdblCambio);
        LlenarCampo(17, &FtxtReferencia, c);
        LlenarCampo(18, nullptr, c);
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{&FintCaja, &ScmdAyuCaja, &FmskCodComp, &ScmdAyuCodComp,
                                                 &FmskFechaIngreso, &FdblCambio, &FtxtReferencia})
            control->setEnabled(false);
        return true;
    });
}

void IEMFRMTransfValores::LlenarCuerpo() {
    forms::ConManejoError(host(), false, [&] {
        // The tabs come first because fields 33 to 35 add up the boxes the tabs fill.
        for (int n = solapa::Contabilidad; n <= solapa::Totales; ++n) LlenarSolapa(n);
        LlenarCampo(33, &FdblTotalIngresos);
        LlenarCampo(34, &FdblTotalEgresos);
        LlenarCampo(35, &FdblTotalNeto);
        return true;
    });
}

}  // namespace treasury::transfer
