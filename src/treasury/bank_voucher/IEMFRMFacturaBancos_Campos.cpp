// The numbered field loader: every header field from the stored voucher or a lookup row, the lookup
// rows other fields read, the stored lines, the totals from the grid and the voucher's totals; the
// header and body of a stored voucher; the VAT conditions.
#include "data/Recordset.h"
#include "documents/LectorDocumento.h"
#include "forms/DefinicionTabla.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/LectorFacturaBancos.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>

namespace treasury::bank_voucher {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

// A stored date as the "AAAAMMDD" format code wants it.
std::string aaaammdd(const db::Value& v) {
    if (v.isNull()) return "";
    const auto d = db::DateTime::parse(v.toText());
    return d ? d->yyyymmdd() : "";
}

// Text that does not parse, an empty box included, counts as zero, so a tax box left blank adds
// nothing to the total of fields 39 and 40.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(t).value_or(db::Currency{});
}

// A whole number a box holds, `defecto` when empty or not one.
std::int32_t entero(const ui::Edit& e, std::int32_t defecto = 0) {
    return db::Value(os::Trim(e.value())).toInt32Or(defecto);
}

}  // namespace

// Side of the entry that the grid's rows take for the chosen movement type; TotalesGrilla hands it
// on to the sum of the rows. It is the opposite of the side ArmarAsiento gives the bank total: a
// credit note has rows on "H" and total on "D", an invoice or debit note the reverse. The two must
// change together or the entry stops balancing.
std::string IEMFRMFacturaBancos::AfectacionComprobante() const {
    // With nothing selected the index is negative and there is no item data to read, so the side
    // stays empty, as it does for a type outside the three cases.
    if (McboTipoMovimiento.listIndex() < 0) return "";
    switch (McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex())) {
        case movimiento::Factura:
        case movimiento::NotaDebito:
            return "D";
        case movimiento::NotaCredito:
            return "H";
        default:
            return "";
    }
}

// A non-null `rs` asks for the stored value, a null one for the default or the value taken from a
// lookup row; `control` replaces the field's usual box when given. Several numbers show nothing
// and only load a row (8, 11, 14, 17, 19) that later numbers read, so callers must keep that
// order. Errors are reported here and not passed on, so a caller's sequence goes on with the next
// field.
void IEMFRMFacturaBancos::LlenarCampo(int campo, ui::Control* control, data::Recordset* rs) {
    try {
        // This tells only that a recordset was passed, not that it holds a row; `columna` covers a
        // missing row or value with its default.
        const bool guardado = rs != nullptr;
        const auto mostrar = [&](ui::Control& defecto, std::string valor, const std::string& formato = "") {
            forms::CMAsignaControl(*this, control ? *control : defecto, false, formato, valor);
        };
        // A stored column, or `defecto` when the row or the value is missing.
        const auto columna = [&](const char* nombre, const std::string& defecto = "") {
            // Only a null falls back to the default; a stored empty text is returned as it is.
            const db::Value v = data::CampoSiHay(rs, nombre);
            return v.isNull() ? defecto : v.toText();
        };
        // A column of a lookup row, empty without the row.
        const auto deFila = [](const data::Recordset& fila, const char* nombre) {
            return texto(data::CampoSiHay(&fila, nombre));
        };
        switch (campo) {
            case 1:
                mostrar(FmskFechaTrabajo, guardado ? aaaammdd(data::CampoSiHay(rs, "TCE_FECHAINGRESO")) : "",
                        "AAAAMMDD");
                break;
            case 2:
                mostrar(FintUenCompro,
                        guardado ? columna("TCE_SUCURSAL") : std::to_string(SucursalComprobante));
                break;
            case 3: {
                std::string nombre;
                if (!os::Trim(FintUenCompro.value()).empty()) {
                    // The branch code is read back from the box, not from `rs`, so field 2 has to
                    // be loaded first. A code without a row leaves the name empty.
                    db::RecordSet suc =
                        documents::LeerSucursal(s_, static_cast<std::int16_t>(entero(FintUenCompro)));
                    if (!suc.eof()) nombre = texto(suc["SUC_DENOMINACION"]);
                }
                mostrar(FtxtUenNombre, nombre);
                break;
            }
            case 4:
                mostrar(FintOrden,
                        guardado ? columna("TCE_IDCOMPROBANTE") : std::to_string(GL_Cla_CAR_COMPROBA));
                break;
            case 5:
                mostrar(McboFacturaa, "1");
                break;
            case 6:
                mostrar(McboTipoMovimiento, guardado ? columna("TCE_CLASEMOV", "1") : "1");
                break;
            case 7:
                // Type and concept are joined without a separator, and field 8 cuts them apart
                // again after the second character, so the type must fill exactly two positions.
                mostrar(FmskConcepto,
                        guardado ? columna("TCE_TIPOCONCTACTE") + columna("TCE_CONCEPTOCTACTE") : "");
                break;
            case 8: {
                // Dropping the old row first means that an empty concept leaves no row behind, and
                // field 9 then shows a blank name instead of the previous one.
                PR_Aux_CodComprobante.reset();
                const std::string concepto = FmskConcepto.unFmtText();
                if (os::Trim(concepto).empty()) break;
                // The first two characters are the type and the rest the code: "AB12" is looked up
                // as "AB" and "12". The size test matters because substr(2) throws on a
                // one-character text.
                AbrirCodComprobante(
                    s_, os::Trim(concepto.substr(0, std::min<std::size_t>(2, concepto.size()))),
                    concepto.size() > 2 ? os::Trim(concepto.substr(2)) : "", PR_Aux_CodComprobante);
                break;
            }
            case 9:
                mostrar(FtxtNombreConcepto, deFila(PR_Aux_CodComprobante, "TCC_DENOMINACION"));
                break;
            case 10:
                mostrar(FintBanco, guardado ? columna("TCE_CODIGOENTIDAD") : "");
                break;
            case 11:
                // Fields 12, 21 and 22 read this row, so it is cleared even when the bank box is
                // empty; otherwise they would show the former bank's data.
                PR_Aux_Banco.reset();
                if (!os::Trim(FintBanco.value()).empty())
                    PR_Aux_Banco = LeerBanco(s_, static_cast<std::int16_t>(entero(FintBanco)));
                break;
            case 12:
                mostrar(FtxtBanco, deFila(PR_Aux_Banco, "BCO_DENOMINACION"));
                break;
            case 13:
                mostrar(FtxtCuentaBanco, guardado ? columna("TCE_CODIGOCTACTE") : "");
                break;
            case 14:
                PR_Aux_BancoCuenta.reset();
                // The account is looked up by bank and account number together, so both boxes must
                // be filled before this runs. Without either, fields 15, 16, 23 and 26 find no
                // row.
                if (!os::Trim(FintBanco.value()).empty() && !FtxtCuentaBanco.text().empty())
                    PR_Aux_BancoCuenta = LeerBancoCuenta(s_, static_cast<std::int16_t>(entero(FintBanco)),
                                                         FtxtCuentaBanco.text());
                break;
            case 15:
                mostrar(Ftxtnombrectabanco, deFila(PR_Aux_BancoCuenta, "BCT_DENOMINACION"));
                break;
            case 16:
                mostrar(FtxtDomicilio,
                        guardado ? columna("TCE_DOMICILIO") : deFila(PR_Aux_BancoCuenta, "BCT_SUCDOMICILIO"));
                break;
            case 17:
                PR_Aux_CodigoPostal.reset();
                // Looks up by the internal code held in CodigoPostalInterno, which the caller sets
                // beforehand, while field 19 looks up by the official code typed in the box. Both
                // leave their result in the same row, which fields 18 and 20 show.
                PR_Aux_CodigoPostal = documents::LeerCodigoPostal(s_, CodigoPostalInterno);
                break;
            case 18:
                mostrar(FtxtCodigoPostal, deFila(PR_Aux_CodigoPostal, "CPT_CODIGOOFICIAL"));
                break;
            case 19: {
                PR_Aux_CodigoPostal.reset();
                const std::string oficial = os::Trim(FtxtCodigoPostal.text());
                if (!oficial.empty()) PR_Aux_CodigoPostal = documents::LeerCodigoPostalOficial(s_, oficial);
                break;
            }
            case 20:
                mostrar(FtxtLocalidad, deFila(PR_Aux_CodigoPostal, "CPT_DESCRIPCION"));
                break;
            case 21:
                mostrar(McboIva,
                        guardado ? columna("TCE_CODIGOIVA") : deFila(PR_Aux_Banco, "BCO_SITUACIONIVA"));
                break;
            case 22:
                mostrar(FmskCuit, guardado ? columna("TCE_CUIT") : deFila(PR_Aux_Banco, "BCO_CUIT"));
                break;
            case 23: {
                // The currency comes from the bank account's row even when a recordset is passed,
                // so field 14 must have run. A missing row, a null or a zero all end in the
                // currency of the general parameter. ArmarAsiento later copies MonedaComprobante
                // into the entry.
                const db::Value moneda = data::CampoSiHay(&PR_Aux_BancoCuenta, "BCT_MONEDA");
                MonedaComprobante = moneda.isNull() ? std::int16_t{0} : moneda.toInt16();
                if (MonedaComprobante == 0)
                    MonedaComprobante = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
                mostrar(FtxtMoneda, ObtenerDenominacionMoneda(s_, MonedaComprobante));
                break;
            }
            case 24:
                // The rate defaults to 1, which makes the total in the voucher's currency equal to
                // the local one.
                mostrar(FdblCambio, guardado ? columna("TCE_CAMBIO", "1") : "1");
                break;
            case 25:
                mostrar(FtxtLetra, guardado ? columna("TCE_LETRA") : "");
                break;
            case 26:
                mostrar(FintSucursal,
                        guardado ? columna("TCE_PUNTOVENTA") : deFila(PR_Aux_BancoCuenta, "BCT_SUCURSAL"));
                break;
            case 27:
                mostrar(FtxtComprobante, guardado ? columna("TCE_COMPROBANTE") : "");
                break;
            case 28:
                mostrar(FmskFechaEmision, guardado ? aaaammdd(data::CampoSiHay(rs, "TCE_FECHAEMISION")) : "",
                        "AAAAMMDD");
                break;
            case 29:
                mostrar(FmskFechaVencimiento, guardado ? aaaammdd(data::CampoSiHay(rs, "TCE_FECHAVENC")) : "",
                        "AAAAMMDD");
                break;
            case 30:
                mostrar(FtxtReferencia, guardado ? columna("TCE_REFERENCIA") : "");
                break;
            case 31:
                // The stored lines are loaded only for actions 3 and 4; for other values the call
                // leaves the grid as it is.
                if (Action == 3 || Action == 4) SsprDCContabilidad_LlenarSpread(true, false, 1);
                break;
            case 32:
                TotalesGrilla();
                break;
            case 33:
                mostrar(Fdbliva, guardado ? columna("TCE_IVALOCAL") : "");
                break;
            case 34:
                mostrar(Fdblivarni, guardado ? columna("TCE_IVARNILOCAL") : "");
                break;
            case 35: {
                // Stored year then month, shown month then year.
                const std::string p = guardado ? columna("TCE_ANIOMESIVA") : "";
                // "202403" is shown as "032024"; ArmarAsiento turns it round again when saving. A
                // text shorter than six characters gives an empty box, which also keeps substr
                // within range.
                mostrar(Fmskfechaiva, p.size() >= 6 ? p.substr(4, 2) + p.substr(0, 4) : "");
                break;
            }
            case 36:
                mostrar(Fdblivapercep, guardado ? columna("TCE_PERIVALOCAL") : "");
                break;
            case 37:
                mostrar(Fdblimpuestos, guardado ? columna("TCE_OTROSIMPLOCAL") : "");
                break;
            case 38:
                mostrar(Fdblingbrutos, guardado ? columna("TCE_INGBRULOCAL") : "");
                break;
            case 39:
            case 40: {
                // With a recordset the stored totals are shown as they are, "0" if missing, and
                // the boxes are not added up.
                if (guardado) {
                    mostrar(campo == 39 ? FdblTotalesGenNeto : FdblTotalesGenNetoMoneda,
                            columna(campo == 39 ? "TCE_TOTALLOCAL" : "TCE_TOTALMONEDA", "0"));
                    break;
                }
                db::Currency total;
                // Fdblivacalculo is left out on purpose of the sum: TotalesGrilla fills it with
                // the two VATs already present in Fdbliva and Fdblivarni, and adding it would
                // count them twice.
                for (ui::DecimalBox* d : {&FdblSubtotal, &Fdbliva, &Fdblivarni, &fdblnogravado,
                                          &Fdblivapercep, &Fdblimpuestos, &Fdblingbrutos})
                    total = total + importe(d->value());
                if (campo == 39) {
                    mostrar(FdblTotalesGenNeto, total.toString());
                    break;
                }
                db::Currency cambio = importe(FdblCambio.value());
                // An empty, unreadable, zero or negative rate becomes 1 (kScale units), so the
                // division below never meets a zero.
                if (cambio.units <= 0) cambio = db::Currency::fromUnits(db::Currency::kScale);
                // The local total is divided by the rate: 1500 at a rate of 3 gives 500. Halves
                // round to the even digit.
                mostrar(FdblTotalesGenNetoMoneda, db::divideHalfEven(total, cambio).toString());
                break;
            }
            default:
                break;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "LlenarCampo - ");
    }
}

// Field 32: the grid's rows by side and VAT rate into the subtotal, not taxed and the two VATs.
void IEMFRMFacturaBancos::TotalesGrilla() {
    // The sums are taken afresh from the whole grid and overwrite both VAT boxes, so amounts typed
    // or loaded there before this call are lost. With a general VAT of 210 and a surcharge of 105,
    // the calculated box shows 315 while the other two keep 210 and 105.
    const documents::SumasGrillaContable t = documents::SumarGrillaContable(
        SsprDCContabilidad, AfectacionComprobante(), ModoIvaRni, AlicuotaIvaRni);
    FdblSubtotal.setValue(t.gravado.toString());
    fdblnogravado.setValue(t.noGravado.toString());
    Fdblivacalculo.setValue((t.general + t.recargo).toString());
    Fdbliva.setValue(t.general.toString());
    Fdblivarni.setValue(t.recargo.toString());
}

// Loads the header in dependency order: each code goes into its box, then its lookup row is read,
// then the fields that show that row. Moving a lookup after its readers would leave them with the
// data of the voucher shown before.
void IEMFRMFacturaBancos::LlenarEncabezado() {
    forms::ConManejoError(host(), false, [&] {
        data::Recordset* c = &PR_Mae_ComprobTerceros;
        LlenarCampo(1, &FmskFechaTrabajo, c);
        LlenarCampo(2, &FintUenCompro, c);
        LlenarCampo(3, &FtxtUenNombre);
        LlenarCampo(4, &FintOrden, c);
        LlenarCampo(5, &McboFacturaa, c);
        LlenarCampo(6, &McboTipoMovimiento, c);
        LlenarCampo(7, &FmskConcepto, c);
        LlenarCampo(8);
        LlenarCampo(9, &FtxtNombreConcepto);
        // The list must be filled before field 21 selects the condition in it, and the selection
        // is then cleared so that no earlier choice remains.
        LlenarComboIva();
        McboIva.setListIndex(-1);
        McboIva.setText("");
        LlenarCampo(10, &FintBanco, c);
        LlenarCampo(11);
        LlenarCampo(12, &FtxtBanco);
        LlenarCampo(13, &FtxtCuentaBanco, c);
        LlenarCampo(14);
        LlenarCampo(15, &Ftxtnombrectabanco);
        LlenarCampo(16, &FtxtDomicilio, c);
        // Has to be set before field 17, which searches by it; a null or missing code becomes 0.
        CodigoPostalInterno = data::CampoSiHay(c, "TCE_CODPOSTAL").toInt32Or(0);
        LlenarCampo(17);
        LlenarCampo(18, &FtxtCodigoPostal);
        // Field 19 is skipped because field 17 has already loaded the row, and this box only needs
        // its description.
        LlenarCampo(20, &FtxtLocalidad);
        // A null control sends each value to the field's own box. Field 23 gets no recordset since
        // it works from the account row loaded by field 14.
        for (int campo = 21; campo <= 30; ++campo) LlenarCampo(campo, nullptr, campo == 23 ? nullptr : c);
        HabilitarControlesEncabezado(false);
        return true;
    });
}

void IEMFRMFacturaBancos::LlenarCuerpo() {
    try {
        if (Action != 1) LlenarCampo(31);
        // The grid's sums must come before the stored amounts, because TotalesGrilla writes
        // Fdbliva and Fdblivarni as well; in the reverse order it would replace the saved VAT. The
        // calls below always pass a recordset, so fields 39 and 40 take the stored totals and not
        // the sum of the boxes.
        LlenarCampo(32);
        // The stored tax amounts and totals replace the computed ones; "IVA Cálculo" keeps the grid's sum.
        for (auto [campo, control] :
             std::initializer_list<std::pair<int, ui::Control*>>{{33, &Fdbliva},
                                                                 {34, &Fdblivarni},
                                                                 {36, &Fdblivapercep},
                                                                 {37, &Fdblimpuestos},
                                                                 {38, &Fdblingbrutos},
                                                                 {35, &Fmskfechaiva},
                                                                 {39, &FdblTotalesGenNeto},
                                                                 {40, &FdblTotalesGenNetoMoneda}})
            LlenarCampo(campo, control, &PR_Mae_ComprobTerceros);
        if (Action != 1) {
            ui::Grid& g = SsprDCContabilidad;
            forms::BloquearCeldas(*this, g, 1, 1, g.maxRows(), g.maxCols());
            for (ui::Control* c : std::initializer_list<ui::Control*>{&Fdbliva, &Fdblivarni, &Fdblivapercep,
                                                                      &Fdblimpuestos, &Fdblingbrutos})
                c->setEnabled(false);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "LlenarCuerpo - ");
    }
}

// Reading and filling are guarded separately: if the read fails the error is shown, `filas` stays
// without a value, and the fill step still runs with it.
void IEMFRMFacturaBancos::LlenarComboIva() {
    std::optional<db::RecordSet> filas;
    try {
        filas = documents::LeerCondicionesIva(s_);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    forms::ConManejoError(host(), false, [&] {
        forms::LlenarComboCodigos(McboIva, filas, "IVA_CODIGO", "IVA_SITUACION", 20);
        return true;
    });
}

}  // namespace treasury::bank_voucher
