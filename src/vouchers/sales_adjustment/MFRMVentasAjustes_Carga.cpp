// A stored note shown read-only (modes "C" and "B"): its header, amounts and the sales lines of its
// journal entry; in mode "B" the decision whether it may be deleted and whether deleting means only
// unhooking the exchange differences it settled. "&Asiento" shows its journal entry.
#include "business/CuentaContable.h"
#include "business/LectoresComprobante.h"
#include "business/ValidacionesComprobante.h"
#include "business/Vencimientos.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace vouchers {
namespace {

constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kAtencion = "Atención";

std::string digitos(long v, int ancho) {
    char t[24];
    std::snprintf(t, sizeof t, "%0*ld", ancho, v);
    return t;
}

// The columns of a stored note under the names the form reads, from either header table.
std::string columnasNota(const char* x) {
    std::string t;
    for (const char* c : {"TIPOCOMPROBANTE",
                          "CODIGOCOMPROBANTE",
                          "LETRACOMPROBANTE",
                          "SUCURSALCOMPROBANTE",
                          "NUMEROCOMPROBANTE",
                          "FECHA",
                          "CODIGOUENCTA",
                          "CODIGOMAE",
                          "OBSERVACIONES",
                          "CODIGOIDENTIFICACIONMAE",
                          "DNICUITMAE",
                          "IMPORTEPERIIBB",
                          "IMPORTEPERIVA",
                          "IMPORTEACRIVA",
                          "IMPORTEIVA",
                          "IMPORTETOTAL",
                          "CAMBIO",
                          "MONEDA",
                          "SUCURSAL",
                          "ASIENTO",
                          "SITUACIONIVAMAE",
                          "CODIGOAGP",
                          "CAI"})
        t += std::string(", ") + x + c + " AS " + c;
    return t;
}

}  // namespace

bool MFRMVentasAjustes::LeerComprobante() {
    const bool liquidacion = s_.GLO_CuentaYOrden == "S";
    const char* x = liquidacion ? "LCA_" : "FVE_";
    const std::string tabla = liquidacion ? "LIQUIDACIONCTAORDENCABEZA" : "FACTURAVENTACABEZA";
    const business::ClaveDocumento k = claveNota();
    const std::string p = x;
    s_.GLO_SQLADO.GetRS(RsComprobante, s_.GLO_ConexionADO,
                        "SELECT COALESCE(TCO_TIPOTALONARIO, 0) AS TCO_TIPOTALONARIO" + columnasNota(x) +
                            " FROM " + tabla + " LEFT JOIN IETCOMPROBSUC ON TCO_TIPO = " + p +
                            "TIPOCOMPROBANTE AND TCO_SUCURSAL = " + p + "SUCURSALCOMPROBANTE WHERE " + p +
                            "TIPOCOMPROBANTE = ? AND " + p + "CODIGOCOMPROBANTE = ? AND " + p +
                            "LETRACOMPROBANTE = ? AND " + p + "SUCURSALCOMPROBANTE = ? AND " + p +
                            "NUMEROCOMPROBANTE = ? AND " + p + "CODIGOUENCTA = ? AND " + p +
                            "CODIGOMAE = ? AND " + p + "FECHA = ?",
                        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
                         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
                         db::Value(k.Fecha.dateOnly())});
    if (RsComprobante.eof()) {
        host().msgBox("No se Puede Leer el Registro de la Base", ui::msg::Critical, kAdvertencia);
        return false;
    }
    return true;
}

void MFRMVentasAjustes::CargarComprobante() {
    const bool leido = forms::ConManejoError(host(), false, [&] { return LeerComprobante(); });
    if (!leido) {
        // Nothing of a note that cannot be read is shown, and it cannot be deleted.
        RsComprobante = db::RecordSet();
        SCMDGrabar.setEnabled(false);
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        mostrarComprobante();
        return true;
    });
}

void MFRMVentasAjustes::mostrarComprobante() {
    const db::RecordSet& r = RsComprobante;
    auto texto = [&](const char* c) { return r[c].isNull() ? std::string() : os::Trim(r[c].toText()); };
    auto numero = [&](const char* c) { return r[c].toDoubleOr(0); };
    const bool electronico = r["TCO_TIPOTALONARIO"].toInt32Or(0) == 3;
    FTXTCodigoComprobante.setText(texto("CODIGOCOMPROBANTE"));
    FPLISucursal.setText(texto("SUCURSALCOMPROBANTE"));
    FTXTLetracomprobante.setText(texto("LETRACOMPROBANTE"));
    FPLINumeroComprobante.setText(texto("NUMEROCOMPROBANTE"));
    FPDTFecha.setText(r["FECHA"].toDate().dateOnly().ddmmyyyy());
    FPLICodigoUENCta.setText(texto("CODIGOUENCTA"));
    FPLICodigoCuenta.setText(texto("CODIGOMAE"));
    FPMEObservaciones.setText(texto("OBSERVACIONES").substr(0, 1024));
    const std::string identificacion = texto("CODIGOIDENTIFICACIONMAE");
    FPLIDNICUIT.setText(identificacion);
    MostrarDocumento(FMSKDnicuit, identificacion, texto("DNICUITMAE"), kMascaraDniContribuyente);
    MLBLCAE.setVisible(electronico);
    FTXTCAE.setVisible(electronico);
    if (electronico) FTXTCAE.setText(r["CAI"].isNull() ? std::string("0") : texto("CAI"));

    const double percIIBB = numero("IMPORTEPERIIBB"), percIVA = numero("IMPORTEPERIVA"),
                 acrecIVA = numero("IMPORTEACRIVA"), iva = numero("IMPORTEIVA"),
                 total = numero("IMPORTETOTAL");
    mostrarImporte(FPDSPercIIBB, percIIBB);
    mostrarImporte(FPDSPercIVa, percIVA);
    mostrarImporte(FPDSAcrecIVA, acrecIVA);
    mostrarImporte(FPDSIVA, iva);
    mostrarImporte(FPDSTotal, total);
    mostrarImporte(FPDSSubtotal, total - percIIBB - percIVA - acrecIVA - iva);
    FPDSCotizacionDolar.setText(texto("CAMBIO"));
    const business::ClaveDocumento k = claveNota();
    business::CargarMonedaComprobante(s_, contextoMonedas(), k,
                                      static_cast<std::int16_t>(r["MONEDA"].toInt32Or(0)),
                                      FPDSCotizacionDolar, MCBXMoneda);

    SucursalAsiento = static_cast<std::int16_t>(r["SUCURSAL"].toInt32Or(0));
    NumeroAsiento = r["ASIENTO"].toInt32Or(0);
    business::BuscarAsientoComprobante(s_, k, SucursalAsiento, NumeroAsiento, PeriodoIVAAsiento,
                                       s_.GLO_SubdiarioIva, ModoOperacion);
    cargarImputaciones();
    if (!leerDescripciones(r)) {
        hide();
        return;
    }
    SCMDAsiento.setVisible(NumeroAsiento != 0);
    if (ModoOperacion == "B") decidirBaja();
}

// The journal entry's sales lines as imputation rows.
void MFRMVentasAjustes::cargarImputaciones() {
    ui::Grid& g = FSPRImputaciones;
    g.setMaxRows(0);
    if (NumeroAsiento == 0) return;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT ASD_CUENTAFISICA, ASD_COLUMNA, ASD_TOTAL, ASD_CLAVELOGICAMODELO, CTA_DENOMINACION "
        "FROM IECTBASIENTODET LEFT JOIN IECTBPLANCUENTAS ON CTA_CODIGOCUENTA = ASD_CUENTAFISICA "
        "WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? ORDER BY ASD_NROSECUENCIA",
        {db::Value(SucursalAsiento), db::Value(NumeroAsiento)});
    if (rs.eof()) {
        host().msgBox("No se pueden leer las imputaciones del movimiento seleccionado", ui::msg::Critical,
                      kAdvertencia);
        return;
    }
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
    for (; !rs.eof(); rs.moveNext()) {
        const std::string modelo = os::Trim(rs["ASD_CLAVELOGICAMODELO"].toText());
        if (modelo != "VENTAS" && modelo != "VENTAS_NOGRAVADOS") continue;
        const int fila = g.maxRows() + 1;
        g.setMaxRows(fila);
        g.setText(
            fila, ColCuenta,
            business::FormatearCuentaContable(formato, os::Trim(rs["ASD_CUENTAFISICA"].toText()), true));
        g.setText(fila, ColDescripcion,
                  rs["CTA_DENOMINACION"].isNull() ? "" : rs["CTA_DENOMINACION"].toText());
        g.setText(fila, ColLado, os::Trim(rs["ASD_COLUMNA"].toText()));
        g.setValue(fila, ColImporte, rs["ASD_TOTAL"].toText());
    }
}

// The denomination, account name, VAT condition and grouping of the stored note; False after the
// message of the first that is missing.
bool MFRMVentasAjustes::leerDescripciones(const db::RecordSet& r) {
    struct Lectura {
        const char* sql;
        db::Value valor;
        db::Value valor2;
        const char* que;
        std::function<void(const db::RecordSet&)> mostrar;
    };
    const Lectura lecturas[] = {
        {"SELECT TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
         r["TIPOCOMPROBANTE"], r["CODIGOCOMPROBANTE"], "Código Comprobante",
         [&](const db::RecordSet& rs) { FTXTComprobante.setText(rs[0].toText()); }},
        {"SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
         r["CODIGOUENCTA"], r["CODIGOMAE"], "CUENTA",
         [&](const db::RecordSet& rs) { FTXTNombre.setText(rs[0].toText()); }},
        {"SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
         r["SITUACIONIVAMAE"],
         {},
         "Condicion de Iva",
         [&](const db::RecordSet& rs) { FTXTCondicionIVA.setText(rs[0].toText()); }},
        {"SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
         r["CODIGOAGP"],
         {},
         "Agrupacion",
         [&](const db::RecordSet& rs) {
             MDBCAgrupacion.clear();
             MDBCAgrupacion.addItem(rs[0].toText(), r["CODIGOAGP"].toInt32Or(0));
             MDBCAgrupacion.setListIndex(0);
         }},
    };
    for (const Lectura& l : lecturas) {
        db::Params p{l.valor};
        if (!l.valor2.isNull()) p.push_back(l.valor2);
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, l.sql, p);
        if (rs.eof()) {
            host().msgBox(std::string("No se Puede Leer el Registro de ") + l.que +
                              " indicado en el movimiento seleccionado",
                          ui::msg::Critical, kAdvertencia);
            return false;
        }
        l.mostrar(rs);
    }
    return true;
}

void MFRMVentasAjustes::decidirBaja() {
    const db::RecordSet& r = RsComprobante;
    const business::ClaveDocumento k = claveNota();
    auto negar = [&](const std::string& texto, const char* titulo, int icono) {
        host().msgBox(texto, icono, titulo);
        SCMDGrabar.setEnabled(false);
    };
    db::RecordSet dc;
    s_.GLO_SQLADO.GetRS(
        dc, s_.GLO_ConexionADO,
        "SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_TIPOCONCTACTE = ? AND "
        "DDC_APL_CONCEPTOCTACTE = ? AND DDC_APL_LETRACBANTE = ? AND DDC_APL_PUNTOVENTACBANTE = ? "
        "AND DDC_APL_NUMEROCBANTE = ? AND DDC_APL_FECHACBANTE = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.Fecha.dateOnly())});
    Desenganchar = !dc.eof() && dc[0].toInt32Or(0) > 0;
    const int talonario = r["TCO_TIPOTALONARIO"].toInt32Or(0);
    if (k.Tipo != "DI" && talonario == 0) {
        negar("No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central",
              kAdvertencia, ui::msg::Critical);
        return;
    }
    if (talonario == 3) {
        const std::string electronico = "No se Puede Eliminar por ser Comprobante Autorización Electrónica";
        if (!Desenganchar) {
            negar(electronico, kAdvertencia, ui::msg::Critical);
            return;
        }
        if (host().msgBox(
                electronico +
                    "\rSi continúa podrá desenganchar este Comprobante, y la Diferencia de Cambio quedará "
                    "nuevamente pendiente de emitir.\r\rDesea continuar..?",
                ui::msg::YesNo + ui::msg::Critical, kAdvertencia) != ui::MsgResult::Yes) {
            SCMDGrabar.setEnabled(false);
            return;
        }
        SCMDGrabar.setEnabled(true);
    } else {
        Desenganchar = false;
    }
    db::RecordSet canje;
    business::LeerComprobanteEnCanje(s_, "I", k, canje);
    if (!canje.eof()) {
        const db::Value rg = canje["CEC_COMPROBANTERG2459CODIGO"];
        const std::string codigo = rg.isNull() ? std::string() : os::Trim(rg.toText());
        std::string texto;
        if (codigo.empty())
            texto = "Comprobante afectado a un Canje \r\ren Contrato: " +
                    digitos(canje["CEC_UENCONTRATO"].toInt32Or(0), 4) + "-" +
                    digitos(canje["CEC_NUMEROCONTRATO"].toInt32Or(0), 8) + "/" +
                    digitos(std::atol(canje["CEC_SECUENCIACONTRATO"].toText().c_str()), 3);
        else
            texto = "Comprobante con Ajuste de Perc. IVA Realizado\r\ren: " + codigo + " " +
                    digitos(canje["CEC_COMPROBANTERG2459SUCURSAL"].toInt32Or(0), 4) + "-" +
                    digitos(canje["CEC_COMPROBANTERG2459NUMERO"].toInt32Or(0), 8) + " (" +
                    canje["CEC_COMPROBANTERG2459FECHA"].toDate().dateOnly().ddmmyyyy() + ")";
        negar(texto, kAtencion, ui::msg::Exclamation);
        return;
    }
    if (Desenganchar) return;
    if (business::VerificarBloqueoComprobante(s_, business::PeriodosIvaSesion(s_), k, PeriodoIVAAsiento,
                                              s_.GLO_SubdiarioIva))
        SCMDGrabar.setEnabled(false);
}

void MFRMVentasAjustes::SCMDAsiento_Click() {
    forms::Apertura a{s_, "MFRMNovedadesasientosConsulta"};
    a.llamador = this;
    a.propiedades = {{"Action", db::Value(std::int32_t{4})},
                     {"SCMDAceptar.Enabled", db::Value(false)},
                     {"primeractivacion", db::Value(true)},
                     {"GS_Cla_ASE_SUCURSAL", db::Value(SucursalAsiento)},
                     {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(NumeroAsiento))}};
    forms::AbrirFormularioOAvisar(a);
}

}  // namespace vouchers
