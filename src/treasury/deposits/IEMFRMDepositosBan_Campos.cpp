// The deposit's fields by their number, from the stored carátula when one is given, else from the form's
// lookups and boxes; the totals on fixed-point amounts; and the load of a stored deposit.
#include "data/Bloqueos.h"
#include "documents/FormularioDocumento.h"
#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <cstdio>
#include <initializer_list>

namespace treasury::deposits {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
// This mode is handed to the grid fill for a stored deposit. It is not an Action value: the
// deletion (3) and the view (4) both fill the grid with it.
constexpr int kSoloLectura = 3;

}  // namespace

// Numbers 1, 8, 10 and 13 read a lookup row and show nothing; 2, 9, 12 and 17 show from those
// rows, so 1 must run before 2, 8 before 9, 10 before 12 and 13 before 17. Errors end inside this
// method and it returns nothing, so a caller that must know whether a read worked cannot rely on
// it.
void IEMFRMDepositosBan::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    forms::ConManejoError(host(), false, [&] {
        const documents::CampoCaratula c{*this, rs};
        auto texto = [&](const char* columna) { return documents::CampoCaratula::texto(c.columna(columna)); };
        auto fecha = [&](const char* columna) { return documents::CampoCaratula::fecha(c.columna(columna)); };
        // Reads from one of the form's lookup rows, whatever `rs` is.
        auto aux = [](data::Recordset& r, const char* columna) {
            return documents::CampoCaratula::texto(data::CampoSiHay(&r, columna));
        };
        switch (campo) {
            case 1:
                // The old operator is dropped before the read, so a read that raises does not
                // leave the previous one behind.
                PR_Operadores.reset();
                PR_Operadores.emplace(
                    documents::LeerOperador(s_, LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador));
                break;
            case 2:
                c.mostrar(control, aux(PR_Operadores, "OPE_DENOMINACION"));
                break;
            case 3:
                c.mostrar(control, fecha("CAR_FECHAINGRESO"), kFecha);
                break;
            case 4:
                c.mostrar(control, texto("CAR_SUCURSAL"));
                break;
            case 5: {
                std::string nombre;
                // An empty branch box skips the read; a missing row or a null name also shows an
                // empty name.
                if (!os::trimSpaces(FintUenDeposito.value()).empty()) {
                    db::RecordSet sucursal = documents::LeerSucursal(s_, SucursalEncabezado());
                    if (!sucursal.eof() && !sucursal["SUC_DENOMINACION"].isNull())
                        nombre = sucursal["SUC_DENOMINACION"].toText();
                }
                c.mostrar(control, nombre);
                break;
            }
            case 6:
                c.mostrar(control, texto("CAR_CARATULA"));
                break;
            case 7:
                c.mostrar(control, texto("CAR_CAJA"));
                break;
            case 8:
                // The desk is looked up within LOC_Sucursal, not within the branch box, so
                // LOC_Sucursal must be set first. The desk check (field 7) also reaches this read
                // through its callback.
                AbrirCaja(s_, LOC_Sucursal, documents::NumeroTexto(FintCaja.value()), PR_Cajas);
                break;
            case 9:
                c.mostrar(control, aux(PR_Cajas, "CAJ_ABREVIATURA"));
                break;
            case 10:
                AbrirBanco(s_, static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())),
                           PR_Bancos);
                break;
            case 12:
                c.mostrar(control, aux(PR_Bancos, "BCO_DENOMINACION"));
                break;
            case 13:
                AbrirCuentaBancaria();
                break;
            case 15:
                c.mostrar(control, texto("CAR_NROEXTERNO"));
                break;
            case 16:
                c.mostrar(control, fecha("CAR_FECHAMOVIMIENTO"), kFecha);
                break;
            case 17: {
                // The account's own currency wins over the general parameter unless it is null or
                // 0. With parameter 1, an account in currency 2 gives 2, and an account with 0
                // gives 1.
                LOC_MonedaCuenta = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
                // Without an account row the parameter's currency stays in LOC_MonedaCuenta, while
                // the currency box and the rate are left as they were.
                if (data::CampoSiHay(&PR_BancosCuenta, "BCT_CODIGOCTACTE").isNull()) break;
                const db::Value moneda = data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA");
                if (!moneda.isNull() && moneda.toInt16() != 0) LOC_MonedaCuenta = moneda.toInt16();
                AbrirMoneda(s_, LOC_MonedaCuenta, PR_Monedas);
                c.mostrar(control, aux(PR_Monedas, "MON_DENOMINACION"));
                // Showing the currency also resets the rate to 1 and locks it, so a stored rate
                // has to be shown (field 18) after this one.
                FdblCambio.setValue("1");
                FdblCambio.setEnabled(false);
                break;
            }
            case 18: {
                const db::Value cambio = c.columna("CAR_CAMBIO");
                c.mostrar(control, cambio.isNull() ? std::string("1") : cambio.toText());
                break;
            }
            case 20:
                c.mostrar(control, texto("CAR_REFERENCIA"));
                break;
            case 21:
                // A memo longer than one read of the column is read whole.
                FI_Observaciones = rs && data::TieneFila(rs) ? LeerCampoLargo(*rs, "CAR_DETALLE") : "";
                break;
            case 23:
                // In a new deposit the rows are the user's own, so they are not refilled; only a
                // stored deposit's rows are loaded here.
                if (!edicion()) SsprValores_LlenarSpread(true, false, kSoloLectura);
                break;
            case 24:
                // Empty and non-numeric cells count nowhere.
                c.importe(&FdblValoresTotal, documents::SumaColumna(SsprValores, colvalores::Total));
                c.importe(&FdblValoresTotalMoneda,
                          documents::SumaColumna(SsprValores, kColumnaImporteMoneda));
                break;
            default:
                break;
        }
        return true;
    });
}

void IEMFRMDepositosBan::AbrirCuentaBancaria() {
    // Emptied before the query, so that a read that raises cannot leave another account's row to
    // be taken for this one.
    PR_BancosCuenta.reset();
    // The key is bank plus account, because the same account number may exist in two banks. There
    // is no error handler here: an error reaches the caller, which lets the account check refuse
    // the field.
    PR_BancosCuenta.emplace(conexionLectura(s_).query(
        "SELECT * FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
        {db::Value(static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value()))),
         db::Value(FtxtCuentaBanco.text())}));
}

// The mode is ignored; the value LlenarForm passes has no effect.
void IEMFRMDepositosBan::AbrirMaestro(int /*modo*/, std::int16_t sucursal, std::int32_t caratula) {
    LOC_TablaCaratulas = "IECARATULAS";
    PR_Mae_Caratulas.reset();
    PR_Mae_Caratulas.emplace(documents::LeerCaratula(s_, sucursal, caratula));
}

// Reads the carátula, then the rows it refers to, then shows everything, and for a deletion takes
// the lock last.
void IEMFRMDepositosBan::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        AbrirMaestro(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        // A deposit that is not there loads nothing and says nothing.
        if (!data::TieneFila(&PR_Mae_Caratulas)) return true;
        const documents::ReferenciaFaltante falta = documents::LeerReferenciasCaratula(
            s_, *this, PR_Mae_Caratulas, "MB",
            {LOC_Sucursal, LOC_GrupoOperador, LOC_CodigoOperador, LOC_TipoComprobante, LOC_CodigoComprobante,
             LOC_DocContable, PR_TipComprobante, PR_CodComprobante, PR_DocContable});
        // A missing voucher type closes the form. Any other missing reference only stops the load,
        // before any header field is shown.
        if (falta == documents::ReferenciaFaltante::Tipo) ScmdSalir_Click();
        if (falta != documents::ReferenciaFaltante::Ninguna) return true;
        LlenarEncabezado();
        // The key is filled only once the lock is granted, so a non-empty LOC_ClaveBloqueo means
        // that this form holds it.
        LOC_ClaveBloqueo.clear();
        if (Action != 3) return true;
        char clave[32];
        // Fixed widths keep the keys apart: branch 5 with carátula 1234 gives 0050000001234.
        // Unpadded, branch 1 with 23 and branch 12 with 3 would both give 123.
        std::snprintf(clave, sizeof clave, "%03d%010ld", static_cast<int>(GI_Cla_CAR_SUCURSAL),
                      static_cast<long>(GL_Cla_CAR_CARATULA));
        if (data::IEBloquearReg(s_, data::kBaseDeDatos, "CARATULAS", clave, "Eliminación de un Depósito")) {
            LOC_ClaveBloqueo = clave;
        } else {
            setMousePointer(ui::MousePointer::Default);
            forms::MostrarMensajeEstado(host(), "");
            // A refused lock closes the form, so a deletion does not go on without it.
            ScmdSalir_Click();
        }
        return true;
    });
}

// The stored header, grid and totals shown, and the form frozen but for printing and the dialogs.
void IEMFRMDepositosBan::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_Caratulas;
        // The order matters from here on: the desk, bank and account reads (8, 10, 13) take their
        // keys from the boxes, so each box is filled before its read. The operator is read with
        // the LOC_ codes that LeerReferenciasCaratula filled.
        LlenarCampo(1);
        LlenarCampo(2, &FtxtOperador);
        LlenarCampo(3, &FmskFechaCaja, c);
        LlenarCampo(4, &FintUenDeposito, c);
        LlenarCampo(5, &FtxtUenNombre);
        LlenarCampo(6, &FintCaratula, c);
        LlenarCampo(7, &FintCaja, c);
        LlenarCampo(8);
        LlenarCampo(9, &FtxtCaja);
        const db::Value banco = data::CampoSiHay(c, "CAR_CODIGOENTIDAD");
        // Bank and account are set directly because their numbers, 11 and 14, exist only as checks
        // and the loader ignores them.
        FintBanco.setValue(banco.toText());
        LlenarCampo(10);
        LlenarCampo(12, &FtxtNombreBanco);
        const db::Value cuenta = data::CampoSiHay(c, "CAR_CODIGOCTACTE");
        FtxtCuentaBanco.setText(cuenta.toText());
        LlenarCampo(13);
        LlenarCampo(17, &FtxtMoneda);
        LlenarCampo(15, &FtxtBoletaDeposito, c);
        LlenarCampo(16, &FmskFechaIngreso, c);
        LlenarCampo(18, &FdblCambio, c);
        LlenarCampo(20, &FtxtReferencia, c);
        LlenarCampo(21, nullptr, c);
        LlenarCampo(23);
        LlenarCampo(24);
        // ScmdGrabar is not in this list, since the deletion is confirmed with it.
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &FintCaja, &ScmdAyuCaja, &FmskFechaIngreso, &FtxtReferencia, &FintBanco, &ScmdAyuBancos,
                 &FtxtCuentaBanco, &ScmdAyuCuentaBanco, &FtxtBoletaDeposito, &FintClearing,
                 &ScmdCarteraCheque, &FdblCambio})
            control->setEnabled(false);
        // The range ends at the grid's current last row, so the rows must already be loaded by
        // field 23.
        forms::BloquearCeldas(*this, SsprValores, 1, 1, SsprValores.maxRows(), SsprValores.maxCols());
        return true;
    });
}

}  // namespace treasury::deposits
