// The checks a new sales voucher passes before the save writes anything: not recorded already, its
// lines complete, its date, book and number, the company's bank key of a MiPyME credit invoice, the
// caller's total of a voucher recorded from AFIP, the payment form and the instalments against the
// total, and for a remito the stock and the delivery place. The first refusal puts the focus where
// the user acts. A duplicate that cannot be read is not saved. Every value is bound.
#include "forms/Libreria.h"
#include "platform/db/Rounding.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/GrabacionVenta.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <cstdlib>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr int kTabEntrega = 2, kTabComprobantes = 3;

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

// A quantity of the application grid's "Facturar" column, rounded as the stock check compares it.
double cantidadAplicada(const ui::Grid& a, int fila) {
    // Row n of the application grid is taken as the quantity of line n, and a line beyond its last
    // row counts as 0. Halves go away from zero: 1.125 becomes 1.13.
    return fila <= a.maxRows() ? db::roundHalfAwayFromZero(NumeroTexto(a.value(fila, AplColCantidad)), 2) : 0;
}

}  // namespace

// Returns true when the remito may be entered. The query finds the same type, code, letter, branch
// and number whatever the account, and the passes then rank the matches by seriousness. The first
// match of a pass settles the answer, so the user gets at most one question.
bool MFRMVentasFacturacionRenglonPedido::verificoRemitoRegistrado() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT CRE_FECHA, CRE_CODIGOUENCTA, CRE_CODIGOMAE, CRE_RAZONSOCIALMAE, CRE_DNICUITMAE "
        "FROM REMITOSCABEZA WHERE CRE_TIPOCOMPROBANTE = ? AND CRE_CODIGOCOMPROBANTE = ? AND "
        "CRE_LETRACOMPROBANTE = ? AND CRE_SUCURSALCOMPROBANTE = ? AND CRE_NUMEROCOMPROBANTE = ?",
        {db::Value(s_.GLO_TipoComprobante), db::Value(os::Trim(FTXTCodigoComprobante.text())),
         db::Value(FTXTLetracomprobante.text()), db::Value(sucursal()),
         db::Value(static_cast<std::int32_t>(std::atol(FPLINumeroComprobante.value().c_str())))});
    // An unreadable date leaves this empty, and mismaFecha is then false for the rows read, so the
    // outright refusal of the first pass cannot apply.
    const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFecha.text());
    const std::string cuit = FMSKDnicuit.text();
    // The same account first (same date, then another), then another account with the same CUIT.
    for (int paso = 0; paso < 3; ++paso) {
        // Every pass rereads the same rows from the start. If the first row is another account
        // with the same CUIT and the second is this account on this date, the first pass still
        // reaches the second row and refuses, without asking about the other.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // An account is identified by business unit and code together; the code alone is not
            // enough.
            const bool mismaCuenta = rs["CRE_CODIGOUENCTA"].toInt32Or(0) == uenCuenta() &&
                                     rs["CRE_CODIGOMAE"].toInt32Or(0) == cuenta();
            // A stored null date becomes an empty DateTime; it matches no date, and the warning
            // then shows none.
            const db::DateTime guardada =
                rs["CRE_FECHA"].isNull() ? db::DateTime() : rs["CRE_FECHA"].toDate();
            // Only the day is compared, so a stored time of day does not hide a duplicate.
            const bool mismaFecha = fecha && guardada.valid() && guardada.dateOnly() == fecha->dateOnly();
            const std::string conFecha = "El comprobante ya ha sido cargado previamente con fecha " +
                                         (guardada.valid() ? guardada.ddmmyyyy() : std::string());
            if (paso == 0 && mismaCuenta && mismaFecha) {
                host().msgBox("El comprobante ya ha sido cargado.", ui::msg::Critical, kAtencion);
                return false;
            }
            // The first pass has already ruled out the same account with the same date, so what is
            // found here differs in its date. The user may accept it.
            if (paso == 1 && mismaCuenta)
                return host().msgBox(conFecha +
                                         ", desea proseguir y cargarlo nuevamente con la fecha indicada "
                                         "arriba..?",
                                     ui::msg::Critical + ui::msg::YesNo, "Advertencia") == ui::MsgResult::Yes;
            if (paso == 2 && !mismaCuenta && texto(rs["CRE_DNICUITMAE"]) == cuit)
                return host().msgBox(conFecha + " y en la cuenta " + texto(rs["CRE_CODIGOUENCTA"]) + "-" +
                                         texto(rs["CRE_CODIGOMAE"]) + "-" + texto(rs["CRE_RAZONSOCIALMAE"]) +
                                         "; en ese momento dicha cuenta tenía el mismo CUIT que la que está "
                                         "utilizando ahora.\r\rDesea proseguir y cargarlo a pesar de esta "
                                         "situación..?",
                                     ui::msg::Critical + ui::msg::YesNo, kAtencion) == ui::MsgResult::Yes;
        }
    }
    return true;
}

// Returns false at the first refusal. The duplicate check comes first, so the user is not made to
// complete the lines of a voucher that is already recorded.
bool MFRMVentasFacturacionRenglonPedido::verificoAltaNueva() {
    const std::string codigo = os::Trim(FTXTCodigoComprobante.text());
    if (esRemito()) {
        // Only code "PP" is searched for an earlier remito. For other remitos this branch goes
        // straight to the warning about mixed lines, which the user may override.
        if (codigo == "PP" && !verificoRemitoRegistrado()) return false;
        if (!VerificarRubrosValeFlete(s_, FSPRFacturaRenglon, ColRubro) &&
            host().msgBox("Está dando de alta un remito con Rubros distintos y al menos uno de ellos tiene "
                          "configurado una imputación contable automática para la facturación de un posible "
                          "Vale de Flete sobre el presente remito.\rSi continúa no podrá generar un Vale de "
                          "Flete sobre este remito en un futuro.\r\rDesea continuar de todos modos..?",
                          ui::msg::Question + ui::msg::YesNo, kAtencion) != ui::MsgResult::Yes)
            return false;
    } else if (const std::optional<db::DateTime> fecha = db::DateTime::parse(FPDTFecha.text())) {
        // The result has three states: found, not found, and empty when the search could not be
        // done. Only a definite "not found" goes on.
        const std::optional<bool> registrado = ExisteFacturaVenta(
            s_, {s_.GLO_TipoComprobante, codigo, FTXTLetracomprobante.text(), sucursal(),
                 static_cast<std::int32_t>(std::atol(FPLINumeroComprobante.value().c_str())), uenCuenta(),
                 cuenta(), *fecha});
        if (!registrado || *registrado) {
            // A duplicate that cannot be ruled out is not saved (the gateway has said why).
            if (registrado)
                host().msgBox("El Comprobante ya se encuentra Registrado", ui::msg::Exclamation, kAtencion);
            FPLISucursal.setFocus();
            return false;
        }
    }
    // True means faulty lines here; the message has already been shown.
    if (ValidarRenglonesFactura()) {
        FSPRFacturaRenglon.setFocus();
        return false;
    }
    if (Stabsolapas.tabVisible(kTabComprobantes) && ValidarComprobantesAplicados())
        FSPRAplicacionComprobantes.setFocus();
    // An unreadable date skipped the duplicate search above, so this refusal keeps such a voucher
    // from being saved unchecked.
    if (!db::DateTime::parse(FPDTFecha.text())) {
        FPDTFecha.setFocus();
        return false;
    }
    if (codigo.empty() || sucursal() == 0) {
        FPLISucursal.setFocus();
        return false;
    }
    return true;
}

// Runs for vouchers other than remitos. It goes from what the company must have configured to what
// the user must correct, and ends with the instalments, which can only be compared once the total
// is known to be positive.
bool MFRMVentasFacturacionRenglonPedido::verificoTotales() {
    if (MLBLComprobanteFCE.visible()) {
        // Both fields are emptied before the lookup so that a value from an earlier attempt cannot
        // satisfy the test below.
        CbuEmpresa.clear();
        AliasCbuEmpresa.clear();
        ObtenerCbuCuenta(s_, s_.GLO_UenCuentaEmpresa, s_.GLO_CodigoCuentaEmpresa, "AFIP", CbuEmpresa,
                         AliasCbuEmpresa);
        // Either the CBU or its alias is enough; only the lack of both refuses.
        if (CbuEmpresa.empty() && AliasCbuEmpresa.empty()) {
            host().msgBox(
                "Esta confeccionando Factura Crédito electrónica y no tiene informado CBU de su Empresa",
                ui::msg::Exclamation, kAtencion);
            return false;
        }
    }
    const double total = importeCampo(FPDSTotal);
    if (AltaxAFIP) {
        // The caller's total as a number, not as its field shows it ("1,210.00").
        const auto* otro = ObjetoLlamador != nullptr
                               ? dynamic_cast<const ui::DecimalBox*>(ObjetoLlamador->findControl("FPDSTotal"))
                               : nullptr;
        // A missing caller, or one without this total box, is refused like a different total. No
        // message appears here: the focus simply returns to the lines.
        if (otro == nullptr || NumeroTexto(otro->value()) != total) {
            FSPRFacturaRenglon.setFocus();
            return false;
        }
    }
    // An index below 0 means nothing is selected. A hidden payment form is not required.
    if (MDBCFormaPago.visible() && MDBCFormaPago.listIndex() < 0) {
        MDBCFormaPago.setFocus();
        return false;
    }
    if (total <= 0) {
        FSPRFacturaRenglon.setFocus();
        return false;
    }
    // The instalments are compared only while their button is enabled; otherwise the user could
    // not open the editor to correct them.
    if (SCMDVencimientos.enabled() && !vencimientosCoinciden(total)) {
        host().msgBox("No coincide Total Facturado con Total Vencimientos", ui::msg::Exclamation, kAtencion);
        SCMDVencimientos.setFocus();
        return false;
    }
    return true;
}

// VerificoExistenciaRenglon returns true when a line must stop the save, so the first such line
// ends the check, before the delivery place is looked at.
bool MFRMVentasFacturacionRenglonPedido::verificoEntregaRemito() {
    for (int fila = 1; fila <= FSPRFacturaRenglon.maxRows(); ++fila)
        if (VerificoExistenciaRenglon("C", fila)) {
            FSPRFacturaRenglon.setFocus();
            return false;
        }
    // A blank or non-numeric delivery place reads as 0 and so counts as missing.
    if (RequiereLugarEntrega(s_, FSPRFacturaRenglon, ColRubro, ColSubrubro, ColArticulo, uenCuenta(),
                             cuenta()) &&
        std::atoi(FPLILugarEntrega.value().c_str()) == 0) {
        host().msgBox("Debe informar el Lugar de Entrega de la Mercadería", ui::msg::Exclamation, kAtencion);
        // The tab may be hidden, so it is made visible, then brought to the front, and only then
        // can its field take the focus.
        Stabsolapas.setTabVisible(kTabEntrega, true);
        Stabsolapas.setTab(kTabEntrega);
        FPLILugarEntrega.setFocus();
        return false;
    }
    return true;
}

// Gathers the checks in order and stops at the first refusal. The checks of a new entry need mode
// "A", while those of totals, stock and delivery depend only on the kind of voucher.
bool MFRMVentasFacturacionRenglonPedido::VerificoAltaFactura() {
    // A check that cannot read what it needs refuses (after the error's message).
    return forms::ConManejoError(host(), false, [&] {
        if (LOC_Modo == "A" && !verificoAltaNueva()) return false;
        if (!esRemito() && !verificoTotales()) return false;
        // Stock and delivery place are checked only when the remito is issued as "RP".
        if (esRemito() && s_.GLO_CodigoComprobanteEmitir == "RP" && !verificoEntregaRemito()) return false;
        if (Stabsolapas.tabVisible(kTabEntrega)) ValidarComprobantesAplicados();
        // Here index 0 also counts as unanswered, unlike the payment form, where the first entry
        // is a valid choice.
        if (MCBXFEMipymeComercializa.visible() && MCBXFEMipymeComercializa.listIndex() <= 0) {
            host().msgBox(
                "Es Factura de Crédito Mipymes, falta informar si Comercializa por sistema abierto SCA "
                "o ADC",
                ui::msg::Exclamation, kAtencion);
            return false;
        }
        return true;
    });
}

// Returns true when the line must stop the save. It adds up what the whole remito asks of one
// article in one warehouse, so that lines which fit one by one cannot together exceed the stock.
bool MFRMVentasFacturacionRenglonPedido::VerificoExistenciaRenglon(const std::string& /*tipo*/, int fila) {
    const ui::Grid& g = FSPRFacturaRenglon;
    const ui::Grid& a = FSPRFacturaAplicacion;
    // The quantity comes from the application grid, while the article and the warehouse come from
    // the line with the same number.
    const double cantidad = cantidadAplicada(a, fila);
    const std::int32_t deposito = std::atoi(g.value(fila, RenColPrecio).c_str());
    // A line with nothing applied or without a warehouse number has nothing to compare, so it
    // passes before the stock is read.
    if (cantidad == 0 || deposito == 0) return false;
    const std::string rubro = os::Trim(g.text(fila, RenColRubro));
    const std::string articulo = os::Trim(g.text(fila, RenColArticulo));
    const double existencia =
        ObtenerExistenciaArticulo(s_, rubro, rubro, std::atoi(articulo.c_str()), deposito);
    // With 10 in stock and two lines of 6 for the same article and warehouse, the sum is 12 and
    // the shortage shows, though each line alone would fit. The current line is part of the sum.
    double solicitado = 0;
    for (int otra = 1; otra <= g.maxRows(); ++otra)
        if (os::Trim(g.text(otra, RenColRubro)) == rubro &&
            os::Trim(g.text(otra, RenColArticulo)) == articulo &&
            std::atoi(g.value(otra, RenColPrecio).c_str()) == deposito)
            solicitado += cantidadAplicada(a, otra);
    // Using up the stock exactly is allowed.
    if (solicitado <= existencia) return false;
    // Read only after a shortage is found. "1" blocks the save, "2" leaves the decision to the
    // user, and any other value lets the line pass without a message.
    const std::string opcion = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 77));
    if (opcion != "1" && opcion != "2") return false;
    const std::string aviso =
        "No hay existencia suficiente para el renglon " + std::to_string(fila) +
        "\rArtículo: " + os::Trim(g.text(fila, RenColDescripcion)) +
        "\rDepósito: " + std::to_string(deposito) +
        "\rCantidad solicitada: " + os::formatearNumero(solicitado, 2, true) +
        "\rCantidad en depósito seleccionado: " + os::formatearNumero(existencia, 2, true);
    if (opcion == "1") {
        host().msgBox(aviso, ui::msg::Exclamation, kAtencion);
        return true;
    }
    // The caller tests line by line, so two lines of the same short article put the question
    // twice. Any answer other than Yes stops the save.
    return host().msgBox(aviso + "\r\rDesea continuar de todas formas..?", ui::msg::Question + ui::msg::YesNo,
                         kAtencion) != ui::MsgResult::Yes;
}

}  // namespace vouchers
