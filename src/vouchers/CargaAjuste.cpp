/*
 * Helpers for showing a stored note again. ColumnasNota gives prefixed columns common names, and
 * LeerDescripcionesNota reads the record by those names, so tables with different prefixes can
 * share it. CargarImputacionesAsiento fills a grid from the lines of the journal entry, while the
 * remaining functions word the message for a note tied to an exchange and open the entry's window.
 */
#include "vouchers/CargaAjuste.h"

#include "business/CuentaContable.h"
#include "documents/GrabacionComprobante.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "vouchers/ImputacionesAjuste.h"

#include <cstdlib>
#include <functional>

namespace vouchers {

// With prefix "X_" the text starts ", X_TIPOCOMPROBANTE AS TIPOCOMPROBANTE". Because it begins
// with a comma, it has to follow at least one other column in the SELECT.
std::string ColumnasNota(const char* prefijo, std::initializer_list<const char*> mas) {
    std::string t;
    const auto agregar = [&](const char* c) { t += std::string(", ") + prefijo + c + " AS " + c; };
    // LeerDescripcionesNota depends on several of these aliases, among them CODIGOUENCTA,
    // CODIGOMAE, SITUACIONIVAMAE and CODIGOAGP; removing one breaks its lookups.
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
        agregar(c);
    for (const char* c : mas) agregar(c);
    return t;
}

namespace {

constexpr const char* kAdvertencia = "Advertencia";

}  // namespace

void CargarImputacionesAsiento(data::Session& s, ui::Form& form, ui::Grid& g, std::int16_t sucursal,
                               std::int32_t numero, std::initializer_list<const char*> claves,
                               const std::string& sinLineas) {
    using C = ColumnasImputacion;
    // Emptied before anything else, so a note without an entry (number 0) shows a blank grid and
    // no message.
    g.setMaxRows(0);
    if (numero == 0) return;
    db::RecordSet rs;
    // The LEFT JOIN keeps lines whose account is not in the chart of accounts; their description
    // is null.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT ASD_CUENTAFISICA, ASD_COLUMNA, ASD_TOTAL, ASD_CLAVELOGICAMODELO, CTA_DENOMINACION "
        "FROM IECTBASIENTODET LEFT JOIN IECTBPLANCUENTAS ON CTA_CODIGOCUENTA = ASD_CUENTAFISICA "
        "WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? ORDER BY ASD_NROSECUENCIA",
        {db::Value(sucursal), db::Value(numero)});
    // The message is for an entry with no lines at all. When lines exist but none has a key in
    // `claves`, the grid stays empty without a message.
    if (rs.eof()) {
        form.host().msgBox(sinLineas, ui::msg::Critical, kAdvertencia);
        return;
    }
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
    for (; !rs.eof(); rs.moveNext()) {
        // The stored key is trimmed before comparing, so `claves` must be given without padding.
        // An empty list takes no line.
        const std::string modelo = os::Trim(rs["ASD_CLAVELOGICAMODELO"].toText());
        bool tomada = false;
        for (const char* c : claves) tomada = tomada || modelo == c;
        if (!tomada) continue;
        // The grid grows only for lines that are taken, so no gaps appear: of three lines with the
        // second skipped, the others land on rows 1 and 2.
        const int fila = g.maxRows() + 1;
        g.setMaxRows(fila);
        g.setText(
            fila, C::Cuenta,
            business::FormatearCuentaContable(formato, os::Trim(rs["ASD_CUENTAFISICA"].toText()), true));
        g.setText(fila, C::Descripcion, rs["CTA_DENOMINACION"].toText());
        g.setText(fila, C::Lado, os::Trim(rs["ASD_COLUMNA"].toText()));
        g.setValue(fila, C::Importe, rs["ASD_TOTAL"].toText());
    }
}

// Runs the lookups one after another and stops at the first without a row. The boxes filled by
// earlier lookups keep their text, so on false the form may be partly filled.
bool LeerDescripcionesNota(data::Session& s, ui::Form& form, const db::RecordSet& r, ui::TextBox& comprobante,
                           ui::TextBox& nombre, ui::TextBox& condicionIva, ui::ComboBox& agrupacion,
                           bool explotacion) {
    // One lookup: its query, one or two parameters, the name used in the error message and the
    // action that shows the row. `valor2` stays null when the query has a single marker.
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
         [&](const db::RecordSet& rs) { comprobante.setText(rs[0].toText()); }},
        {"SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
         r["CODIGOUENCTA"], r["CODIGOMAE"], "CUENTA",
         [&](const db::RecordSet& rs) { nombre.setText(rs[0].toText()); }},
        {"SELECT IVA_SITUACION FROM CONDICIONIVA WHERE IVA_CODIGO = ?",
         r["SITUACIONIVAMAE"],
         {},
         "Condicion de Iva",
         [&](const db::RecordSet& rs) { condicionIva.setText(rs[0].toText()); }},
        {explotacion ? "SELECT EXC_DESCRIPCION FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOEXP = ? AND "
                       "EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ?"
                     : "SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
         r["CODIGOAGP"],
         {},
         "Agrupacion",
         [&](const db::RecordSet& rs) {
             // The list is reduced to the note's own grouping, with its code as item data, or 0
             // when the code has no number.
             agrupacion.clear();
             agrupacion.addItem(rs[0].toText(), r["CODIGOAGP"].toInt32Or(0));
             agrupacion.setListIndex(0);
         }},
    };
    for (const Lectura& l : lecturas) {
        db::Params p{l.valor};
        if (!l.valor2.isNull()) p.push_back(l.valor2);
        // With `explotacion` the last query has three markers: the code, then the UEN and the
        // account, in that order. Index 3 is the grouping's place in `lecturas`, so moving or
        // inserting entries means changing it here.
        if (explotacion && &l == &lecturas[3]) p.insert(p.end(), {r["CODIGOUENCTA"], r["CODIGOMAE"]});
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, l.sql, p);
        if (rs.eof()) {
            form.host().msgBox(std::string("No se Puede Leer el Registro de ") + l.que +
                                   " indicado en el movimiento seleccionado",
                               ui::msg::Critical, kAdvertencia);
            return false;
        }
        l.mostrar(rs);
    }
    return true;
}

// `canje` must stand on a row. The adjustment voucher's code decides the text: with one, the
// message names that voucher and its date; without one, it names the contract.
std::string MensajeComprobanteEnCanje(const db::RecordSet& canje) {
    const db::Value rg = canje["CEC_COMPROBANTERG2459CODIGO"];
    const std::string codigo = rg.isNull() ? std::string() : os::Trim(rg.toText());
    // A null code and a blank one are treated alike. The contract's sequence is read as text
    // through atol, so an empty text gives 0.
    if (codigo.empty())
        return "Comprobante afectado a un Canje \r\ren Contrato: " +
               documents::ConCeros(canje["CEC_UENCONTRATO"].toInt32Or(0), 4) + "-" +
               documents::ConCeros(canje["CEC_NUMEROCONTRATO"].toInt32Or(0), 8) + "/" +
               documents::ConCeros(std::atol(canje["CEC_SECUENCIACONTRATO"].toText().c_str()), 3);
    return "Comprobante con Ajuste de Perc. IVA Realizado\r\ren: " + codigo + " " +
           documents::ConCeros(canje["CEC_COMPROBANTERG2459SUCURSAL"].toInt32Or(0), 4) + "-" +
           documents::ConCeros(canje["CEC_COMPROBANTERG2459NUMERO"].toInt32Or(0), 8) + " (" +
           canje["CEC_COMPROBANTERG2459FECHA"].toDate().dateOnly().ddmmyyyy() + ")";
}

// Opens the entry with its accept button disabled and the form as caller. The branch travels as a
// number but the entry number as text, and the result of opening is not passed on.
void AbrirAsientoNota(data::Session& s, ui::Form& form, std::int16_t sucursal, std::int32_t numero) {
    forms::Apertura a{s, "MFRMNovedadesasientosConsulta"};
    a.llamador = &form;
    a.propiedades = {{"Action", db::Value(std::int32_t{4})},
                     {"SCMDAceptar.Enabled", db::Value(false)},
                     {"primeractivacion", db::Value(true)},
                     {"GS_Cla_ASE_SUCURSAL", db::Value(sucursal)},
                     {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(numero))}};
    forms::AbrirFormularioOAvisar(a);
}

}  // namespace vouchers
