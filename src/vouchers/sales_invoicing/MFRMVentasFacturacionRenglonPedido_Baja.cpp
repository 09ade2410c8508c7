// A stored voucher of the document key: its header read (a remito's from REMITOSCABEZA, any other's
// from FACTURAVENTACABEZA with its book's kind), and in mode "B" the gates that decide whether
// "&Borrar" may delete it, only unhook its freight vouchers, or nothing.
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "business/journal/Comprobantes.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "vouchers/CargaAjuste.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <initializer_list>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kElectronico = "No se Puede Eliminar por ser Comprobante Autorización Electrónica";

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

// The key's columns of a table prefix ("FVE_", "CRE_", "RVE_", "pes_") as a WHERE condition.
std::string condicionClave(const std::string& p, const char* remito = "") {
    const std::string r = remito;
    // Yields five placeholders in the order type, code, letter, point of sale, number, which is
    // the order parametrosClave binds. With "CRE_" it starts "CRE_TIPOCOMPROBANTE = ? AND
    // CRE_CODIGOCOMPROBANTE = ?"; the remito argument is a suffix put after each column name.
    return p + "TIPOCOMPROBANTE" + r + " = ? AND " + p + "CODIGOCOMPROBANTE" + r + " = ? AND " + p +
           "LETRACOMPROBANTE" + r + " = ? AND " + p + "SUCURSALCOMPROBANTE" + r + " = ? AND " + p +
           "NUMEROCOMPROBANTE" + r + " = ?";
}

// The five values that fill condicionClave, in its order. The date and the account are left out,
// so a query that also filters by them must append them afterwards in the order of its own text.
db::Params parametrosClave(const business::ClaveDocumento& k) {
    return {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
            db::Value(k.Numero)};
}

}  // namespace

// Fills LOC_RsComprobante, which the rest of the load and the deletion checks read. It returns
// false both when no row matches and when the read throws; the message below covers the first
// case, ConManejoError the second.
bool MFRMVentasFacturacionRenglonPedido::LeerComprobanteVenta() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    return forms::ConManejoError(host(), false, [&] {
        s_.GLO_ClaseMovimiento =
            static_cast<std::uint8_t>(business::ObtenerClaseMovComprobante(s_, k.Tipo, k.Codigo));
        db::Params p = parametrosClave(k);
        // Both queries end with date, account unit and account code, so one list of eight values
        // serves either branch.
        p.push_back(db::Value(k.Fecha));
        p.push_back(db::Value(k.UenCuenta));
        p.push_back(db::Value(k.CodigoCuenta));
        if (esRemito()) {
            std::string columnas;
            // Each column is also returned without its prefix, for example CRE_TARA AS TARA.
            // mostrarEntregaRemito reads these short names, so a name dropped here breaks that
            // method.
            for (const char* c : {"CALLEENTREGA", "NUMEROENTREGA", "BLOQUEENTREGA", "PISOENTREGA",
                                  "DEPTOENTREGA", "CODIGOPOSTALENTREGA", "CODIGOUENTRANSP", "CODIGOMAETRANSP",
                                  "CODIGOCONDUCTOR", "PATENTECHASIS", "PATENTEACOPLADO", "DNICUITTTE",
                                  "RECORRIDO", "IMPORTEREMITO", "BRUTO", "TARA", "NETO", "PROCESOCOT"})
                columnas += std::string(", CRE_") + c + " AS " + c;
            s_.GLO_SQLADO.GetRS(LOC_RsComprobante, s_.GLO_ConexionADO,
                                "SELECT REMITOSCABEZA.*, COALESCE(CRE_HORASALIDA, 0) AS HORASALIDA" +
                                    columnas + " FROM REMITOSCABEZA WHERE " + condicionClave("CRE_") +
                                    " AND CRE_FECHA = ? AND CRE_CODIGOUENCTA = ? AND CRE_CODIGOMAE = ?",
                                p);
        } else {
            // The outer join keeps the voucher when its book has no row, with both book columns as
            // 0; VerificarBajaComprobante takes that 0 as a missing point of sale. The four codes
            // in the CASE look up their book under point of sale 0 instead of their own.
            s_.GLO_SQLADO.GetRS(
                LOC_RsComprobante, s_.GLO_ConexionADO,
                "SELECT FACTURAVENTACABEZA.*, COALESCE(TCO_TIPOTALONARIO, 0) AS TCO_TIPOTALONARIO, "
                "COALESCE(TCO_DOCCONTABLE, 0) AS TCO_DOCCONTABLE FROM FACTURAVENTACABEZA LEFT OUTER JOIN "
                "IETCOMPROBSUC ON TCO_TIPO = FVE_TIPOCOMPROBANTE AND TCO_SUCURSAL = CASE WHEN "
                "FVE_CODIGOCOMPROBANTE IN ('LQCOV', 'NCCOV', 'LPVFL', 'CPVFL') THEN 0 ELSE "
                "FVE_SUCURSALCOMPROBANTE "
                "END WHERE " +
                    condicionClave("FVE_") +
                    " AND FVE_FECHA = ? AND FVE_CODIGOUENCTA = ? AND FVE_CODIGOMAE = ?",
                p);
        }
        if (!LOC_RsComprobante.eof()) return true;
        host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
        return false;
    });
}

// Sets the state of the delete button. The lambda returns true when the general checks of
// VerificoBajaFactura must still run, and false when the case is already decided or a read threw.
void MFRMVentasFacturacionRenglonPedido::VerificarBajaComprobante() {
    const db::RecordSet& r = LOC_RsComprobante;
    const bool sigue = forms::ConManejoError(host(), false, [&] {
        // The remito query does not select the book's columns, so a remito must leave here before
        // they are read.
        if (esRemito()) return true;
        const std::int32_t talonario = r["TCO_TIPOTALONARIO"].toInt32Or(0);
        if (s_.GLO_TipoComprobante != "DI" && talonario == 0) {
            host().msgBox(
                "No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central",
                ui::msg::Critical, kAdvertencia);
            return false;
        }
        // Kind 3 is the electronic voucher, which is not deleted. Every other kind that gets this
        // far goes on to VerificoBajaFactura.
        if (talonario != 3) return true;
        const std::string codigo = texto(r["FVE_CODIGOCOMPROBANTE"]);
        if (codigo == "LIQFL" || codigo == "LIQFI" || codigo == "LQPRO" || codigo == "FS") {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            db::Params p = parametrosClave(k);
            // Only the first line by line number is looked at, and its order letter decides for
            // the whole voucher: "*" means there is no question to ask and the plain refusal below
            // applies.
            const db::Value letra =
                s_.GLO_ConexionADO->scalar("SELECT RVE_PEDIDOLETRA FROM FACTURAVENTARENGLON WHERE " +
                                               condicionClave("RVE_") + " ORDER BY RVE_NUMERORENGLON",
                                           p);
            if (texto(letra) != "*") {
                const ui::MsgResult a = host().msgBox(
                    std::string(kElectronico) + "\rDesea desenganchar los Vales de Fletes del Comprobante?: ",
                    ui::msg::YesNo + ui::msg::Question, kAtencion);
                // Yes leaves the button enabled with LOC_SoloDesenganchar set, so the later action
                // is limited to unhooking; No disables it. Either way the lambda returns false,
                // because the voucher itself stays.
                LOC_SoloDesenganchar = a == ui::MsgResult::Yes;
                SCMDGrabar.setEnabled(LOC_SoloDesenganchar);
                return false;
            }
        }
        host().msgBox(kElectronico, ui::msg::Critical, kAdvertencia);
        return false;
    });
    if (!sigue) {
        // The flag is tested so that a Yes to the question above is not undone here. A refusal or
        // a failed read arrives with the flag unset and disables the button.
        if (!LOC_SoloDesenganchar) SCMDGrabar.setEnabled(false);
        return;
    }
    if (!LOC_SoloDesenganchar && VerificoBajaFactura()) SCMDGrabar.setEnabled(false);
}

// True means the deletion is refused. The checks run in order and the first that applies ends the
// method, so at most one of its messages is shown.
bool MFRMVentasFacturacionRenglonPedido::VerificoBajaFactura() {
    // A check that cannot be made refuses the deletion.
    return forms::ConManejoError(host(), true, [&] {
        const business::ClaveDocumento k = business::ClaveDeSesion(s_);
        if (esRemito()) {
            // A remito with an application row whose code is "NK" is refused without a message.
            // The rows come from the grid, so cargarAplicaciones must have filled it first.
            for (int fila = 1; fila <= FSPRFacturaAplicacion.maxRows(); ++fila)
                if (os::Trim(FSPRFacturaAplicacion.text(fila, ColAplicacionCodigoRM)) == "NK") return true;
            db::Params p = parametrosClave(k);
            p.push_back(db::Value(k.UenCuenta));
            p.push_back(db::Value(k.CodigoCuenta));
            db::RecordSet vale;
            s_.GLO_SQLADO.GetRS(
                vale, s_.GLO_ConexionADO,
                "SELECT VALEFLETE.* FROM PESADAS LEFT OUTER JOIN VALEFLETE ON VAF_ENTRADASALIDA = "
                "PES_OPERACION AND VAF_UENROMANEO = PES_UENPESADA AND VAF_ROMANEO = PES_PESADA WHERE "
                "PES_TIPOREMITO = ? AND PES_CODIGOREMITO = ? AND PES_LETRAREMITO = ? AND "
                "PES_SUCURSALREMITO = ? AND PES_NUMEROREMITO = ? AND PES_UENPRODUCTOR = ? AND "
                "PES_CODIGOPRODUCTOR = ?",
                p);
            // The outer join can return a weighing without a freight voucher, hence the null test
            // beside eof. No weighing, no voucher, or a settlement branch of 0 or less all mean
            // nothing has been settled, and the remito may go.
            if (vale.eof() || vale["VAF_CODIGOUENVALE"].isNull() ||
                vale["VAF_SUCLIQUIDACION"].toInt32Or(0) <= 0)
                return false;
            host().msgBox(
                "El Remito seleccionado generó el Vale de Flete Nro. " +
                    documents::ConCeros(vale["VAF_CODIGOUENVALE"].toInt32Or(0), 2) + "-" +
                    documents::ConCeros(vale["VAF_NUMEROVALE"].toInt32Or(0), 6) + ".\r" +
                    "El Vale de Flete mencionado ya ha sido liquidado, por lo que no se puede eliminar el "
                    "Remito",
                ui::msg::Exclamation, kAtencion);
            return true;
        }
        const std::string codigo = os::Trim(FTXTCodigoComprobante.text());
        db::RecordSet rs;
        // For these two codes a pending note that already has its type filled in means the VAT
        // adjustment was made. The order of the conditions matters: rs is read only after the
        // lookup has succeeded.
        if ((codigo == "FK" || codigo == "NCFK") && business::LeerNotaPendienteComprobante(s_, k, rs) &&
            !texto(rs["DCP_NOTATIPO"]).empty()) {
            host().msgBox("Comprobante de Canje con Ajuste de IVA Realizado\r\ren: " +
                              texto(rs["DCP_NOTACODIGO"]) + " " + texto(rs["DCP_NOTALETRA"]) + " " +
                              documents::ConCeros(rs["DCP_NOTASUCURSAL"].toInt32Or(0), 4) + "-" +
                              documents::ConCeros(rs["DCP_NOTANUMERO"].toInt32Or(0), 8) + " (" +
                              rs["DCP_NOTAFECHA"].toDate().dateOnly().ddmmyyyy() + ")",
                          ui::msg::Exclamation, kAtencion);
            return true;
        }
        db::RecordSet canje;
        business::LeerComprobanteEnCanje(s_, "I", k, canje);
        if (!canje.eof()) {
            host().msgBox(MensajeComprobanteEnCanje(canje), ui::msg::Exclamation, kAtencion);
            // The message appears for any voucher found in a barter contract. With this code
            // filled the method refuses outright; without it the button is disabled directly.
            if (!texto(canje["CEC_COMPROBANTERG2459CODIGO"]).empty()) return true;
            // Tied to a barter contract: the button goes, though the check itself has no objection.
            SCMDGrabar.setEnabled(false);
            return false;
        }
        // The mark of the first line stands for the whole voucher, and a null mark counts as "N".
        const db::Value marca = s_.GLO_ConexionADO->scalar(
            "SELECT COALESCE(RVE_MARCACUENTAORDEN, 'N') FROM FACTURAVENTARENGLON WHERE " +
                condicionClave("RVE_") + " ORDER BY RVE_NUMERORENGLON",
            parametrosClave(k));
        if (texto(marca) == "S") {
            host().msgBox("Comprobante con Liquidacion de Cuenta y Orden Realizada", ui::msg::Exclamation,
                          kAtencion);
            return true;
        }
        // Reached only when none of the earlier checks applied. LOC_PeriodoIVA and the VAT
        // sub-journal are the same variables leerAsientosGuardados hands to its entry search, so
        // the load runs that step before this check.
        return business::VerificarBloqueoComprobante(s_, business::PeriodosIvaSesion(s_), k, LOC_PeriodoIVA,
                                                     s_.GLO_SubdiarioIva,
                                                     treasury::BuscadorPopMovimiento(s_));
    });
}

}  // namespace vouchers
