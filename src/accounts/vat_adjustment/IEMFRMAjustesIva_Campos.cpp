// The numbered field filler of the VAT adjustment: each header and VAT field from the stored row, or
// without one from the form's own state and result sets; and the VAT-condition combo.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "data/Recordset.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

// A NULL date becomes empty text instead of being converted. Otherwise the result is eight digits,
// 5 March 2024 as "20240305", which matches the "AAAAMMDD" format the date cases pass along with
// it.
std::string aaaammdd(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}

// The digits of a text as a number, 0 when empty or not a number.
std::int32_t numero(const std::string& t) {
    // Callers pass box text and pieces of stored codes, so blanks around the digits are accepted
    // and leading zeros do no harm: " 00012 " gives 12.
    const std::string d = os::Trim(t);
    // The length limit comes before the conversion, so std::stoll cannot go out of range and
    // throw. A sign or a decimal point also makes the text count as no number.
    if (d.empty() || d.size() > 10 || d.find_first_not_of("0123456789") != std::string::npos) return 0;
    const long long v = std::stoll(d);
    // Ten digits can still exceed 32 bits: "3000000000" passes the length test and gives 0 here,
    // not a wrapped value.
    return v > 2147483647LL ? 0 : static_cast<std::int32_t>(v);
}

// The sales voucher types of the workstation: a stored adjustment of one of them is a sales one.
bool esTipoVenta(const data::Session& s, const std::string& tipo) {
    // An empty type has to be ruled out first, because a voucher type left empty in the
    // workstation's settings would compare equal to it and make the row a sale.
    if (tipo.empty()) return false;
    const config::ConfiguracionIni& i = s.Ini;
    for (const std::string* t :
         {&i.GLO_ComprobanteVentaA, &i.GLO_ComprobanteCreditoVentaA, &i.GLO_ComprobanteDebitoVentaA,
          &i.GLO_ComprobanteVentaB, &i.GLO_ComprobanteCreditoVentaB, &i.GLO_ComprobanteDebitoVentaB})
        if (*t == tipo) return true;
    return false;
}

}  // namespace

// Reloads the VAT conditions and keeps the user's choice by its code, not by its position, since
// rows may have been added or removed in between.
void IEMFRMAjustesIva::CargarComboIva() {
    forms::ConManejoError(host(), false, [this] {
        // Position and code are read before clear(), which drops the items they refer to.
        const int elegido = McboIva.listIndex();
        const long dato = elegido >= 0 ? McboIva.itemData(elegido) : 0;
        McboIva.clear();
        std::optional<db::RecordSet> rs;
        try {
            rs = treasury::conexionLectura(s_).query(
                "SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA ORDER BY IVA_CODIGO");
        } catch (const std::exception&) {
            rs.reset();  // the combo stays empty
        }
        for (; rs && !rs->eof(); rs->moveNext()) {
            const db::Value c = (*rs)["IVA_CODIGO"];
            // A condition whose code is NULL or not numeric is still listed, but with item data 0,
            // so it cannot be told apart by code from another such row.
            McboIva.addItem(forms::TextoItemCombo(c, (*rs)["IVA_SITUACION"], 20),
                            !c.isNull() && c.isNumeric() ? c.toInt32() : 0);
        }
        McboIva.setListIndex(-1);
        McboIva.setText("");
        // The choice is put back only if there was one before and the reload brought items;
        // otherwise the combo stays without selection and with empty text.
        if (elegido >= 0 && McboIva.listCount() > 0) McboIva.setListIndex(McboIva.findItemData(dato));
        return true;
    });
}

// Fills the one field numbered campo. Several cases open a result set instead of showing a value,
// and later ones read it, so callers must keep the order: 5 and 6 before 7, 7 before the account
// fields 8, 9, 14 and 15, 10 before 11 and 13, 17 before 18 and 18 before 19, 21 before 22 and 22
// before 23, 24 and 33 before 36. A number without a case does nothing.
void IEMFRMAjustesIva::LlenarCampo(int campo, ui::Control* control, data::Recordset* origen) {
    try {
        // Decides the source for the cases that have two: the stored row when there is one,
        // otherwise the form's boxes, members and result sets.
        const bool conFila = data::TieneFila(origen);
        // A control handed in by the caller takes the place of the field's usual box. Cases 20 and
        // 31 write straight to their own control and ignore it.
        const auto mostrar = [&](ui::Control& defecto, std::string valor, const std::string& formato = "") {
            forms::CMAsignaControl(*this, control ? *control : defecto, false, formato, valor);
        };
        // The default replaces a null value only. A column stored as empty text comes back empty,
        // even where a default such as "1" was given.
        const auto guardado = [&](const char* nombre, const std::string& defecto = "") {
            const db::Value v = data::CampoSiHay(origen, nombre);
            return v.isNull() ? defecto : v.toText();
        };
        // The entity code packs two numbers: five characters of UEN, then up to ten of account.
        // "000010000000123" gives 1 in case 5 and 123 in case 6.
        const std::string entidad = guardado("TCE_CODIGOENTIDAD");
        switch (campo) {
            case 1:
                mostrar(FmskFechaTrabajo, aaaammdd(data::CampoSiHay(origen, "TCE_FECHAINGRESO")), "AAAAMMDD");
                break;
            case 2:
                // With a stored row its own branch is shown, even if that column is NULL and the
                // box ends up empty; UenComprobante serves only an adjustment without a row.
                mostrar(FintUenCompro, conFila ? guardado("TCE_SUCURSAL") : std::to_string(UenComprobante));
                break;
            case 3: {
                std::string nombre;
                // Reads the box that case 2 fills. With the box blank no query is made, and the
                // name is cleared, as it also is for a branch not found.
                if (!os::Trim(FintUenCompro.value()).empty()) {
                    db::RecordSet rs = treasury::conexionLectura(s_).query(
                        "SELECT SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                        {db::Value(static_cast<std::int16_t>(numero(FintUenCompro.value())))});
                    if (!rs.eof()) nombre = texto(rs["SUC_DENOMINACION"]);
                }
                mostrar(FtxtUenNombre, nombre);
                break;
            }
            case 4: {
                const std::string tipo = guardado("TCE_TIPOCONCTACTE");
                // Without a row the kind is purchases. A stored row is a sale only if its type is
                // one of the workstation's six sales types, and "CT" is purchases even if a
                // setting were to hold it.
                const long kind =
                    conFila && tipo != "CT" && esTipoVenta(s_, tipo) ? ajustede::Ventas : ajustede::Compras;
                mostrar(McboAjustede, std::to_string(kind));
                break;
            }
            case 5:
                mostrar(FintUenCuenta,
                        std::to_string(numero(entidad.substr(0, std::min<std::size_t>(5, entidad.size())))));
                break;
            case 6:
                // The length test keeps substr(5) from throwing on a text shorter than five
                // characters; a code without an account part shows 0.
                mostrar(FintCodigoCuenta,
                        std::to_string(entidad.size() > 5 ? numero(entidad.substr(5, 10)) : 0));
                break;
            case 7:
                // Emptied before opening, so that if the opening fails the account fields do not
                // go on showing the previous account.
                RsCuenta.reset();
                treasury::AbrirMaestroCuenta(s_, static_cast<std::int16_t>(numero(FintUenCuenta.value())),
                                             numero(FintCodigoCuenta.value()), RsCuenta);
                break;
            case 8:
                // A stored adjustment shows the name it was saved with, not the one the account
                // has today. Address, VAT condition and CUIT follow the same rule.
                mostrar(FtxtNombreCuenta, conFila ? guardado("TCE_NOMBREENTIDAD")
                                                  : texto(data::CampoSiHay(&RsCuenta, "MAE_RAZONSOCIAL")));
                break;
            case 9: {
                std::string d;
                if (conFila) {
                    d = guardado("TCE_DOMICILIO");
                } else {
                    d = texto(data::CampoSiHay(&RsCuenta, "MAE_CALLE"));
                    // Blank parts are skipped, so they leave no double spaces: street "Mitre",
                    // number "450", no block, floor "2" and no apartment give "Mitre 450 2".
                    for (const char* c : {"MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"}) {
                        const db::Value v = data::CampoSiHay(&RsCuenta, c);
                        if (!v.isNull() && !os::Trim(v.toText()).empty()) d += " " + v.toText();
                    }
                }
                mostrar(FtxtDomicilio, d);
                break;
            }
            case 10:
                // Reads CodigoPostalCuenta, not a box, so the member must be set before this case
                // runs, as MostrarCuenta does.
                RsCodigoPostal = treasury::conexionLectura(s_).query(
                    "SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?", {db::Value(CodigoPostalCuenta)});
                break;
            case 11:
                mostrar(FtxtCodigoPostal, texto(data::CampoSiHay(&RsCodigoPostal, "CPT_CODIGOOFICIAL")));
                break;
            case 13:
                mostrar(FtxtLocalidad, texto(data::CampoSiHay(&RsCodigoPostal, "CPT_DESCRIPCION")));
                break;
            case 14: {
                const std::string codigo = conFila ? guardado("TCE_CODIGOIVA")
                                                   : texto(data::CampoSiHay(&RsCuenta, "MAE_SITUACIONIVA"));
                // RsCondicionIva is left empty unless the code is all digits, so an odd or missing
                // code cannot leave the condition of the account shown before. The combo receives
                // the code in either case.
                RsCondicionIva.reset();
                const std::string c = os::Trim(codigo);
                if (!c.empty() && c.find_first_not_of("0123456789") == std::string::npos)
                    RsCondicionIva = treasury::conexionLectura(s_).query(
                        "SELECT * FROM CONDICIONIVA WHERE IVA_CODIGO = ?", {db::Value(numero(c))});
                mostrar(McboIva, codigo);
                break;
            }
            case 15:
                mostrar(FmskCuit,
                        conFila ? guardado("TCE_CUIT") : texto(data::CampoSiHay(&RsCuenta, "MAE_DNICUIT")));
                break;
            case 16: {
                long tipo = 1;
                // A missing row or a NULL class reads as 0 and falls to movement type 1, as does a
                // class other than the credit and debit ones.
                switch (data::CampoSiHay(origen, "TCE_CLASEMOV").toInt32Or(0)) {
                    case kClaseAjusteCredito:
                        tipo = 2;
                        break;
                    case kClaseAjusteDebito:
                        tipo = 3;
                        break;
                    default:
                        break;
                }
                mostrar(McboTipoMovimiento, std::to_string(tipo));
                break;
            }
            case 17:
                // Type and code are joined without a separator, "CT" and "12" as "CT12". Case 18
                // and the concept handlers cut them apart again after the second character.
                mostrar(FmskConcepto, guardado("TCE_TIPOCONCTACTE") + guardado("TCE_CONCEPTOCTACTE"));
                break;
            case 18: {
                const std::string c = FmskConcepto.unFmtText();
                RsCodComprobante.reset();
                // Both cuts allow for short text: with two characters or fewer the code is empty,
                // and substr(2) is not called on a text it could throw on.
                treasury::AbrirCodComprobante(s_, c.substr(0, std::min<std::size_t>(2, c.size())),
                                              c.size() > 2 ? c.substr(2) : "", RsCodComprobante);
                break;
            }
            case 19:
                mostrar(FtxtNombreConcepto, texto(data::CampoSiHay(&RsCodComprobante, "tcc_denominacion")));
                break;
            case 20: {
                // The stored grouping is shown as text: the list is the entry's, not the stored row's.
                std::string t;
                const std::string codigo = guardado("TCE_AGRUPACIONCTACTE");
                if (!codigo.empty()) {
                    t = codigo;
                    db::RecordSet rs = treasury::conexionLectura(s_).query(
                        "SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                        {db::Value(numero(codigo))});
                    // Grouping 7 described as "Servicios" shows "7-Servicios"; if it is no longer
                    // in the table, or has no description, the bare code remains.
                    if (!rs.eof() && !texto(rs["AGP_DESCRIPCION"]).empty())
                        t += "-" + texto(rs["AGP_DESCRIPCION"]);
                }
                McboAgrupacion.setListIndex(-1);
                McboAgrupacion.setText(t);
                break;
            }
            case 21: {
                const std::string m = conFila ? guardado("TCE_MONEDA", std::to_string(MonedaPesos()))
                                              : std::to_string(MonedaPesos());
                mostrar(FintMoneda, m);
                // Kept in step with the box, because the rate rule and the rate's handler test
                // MonedaActual and do not read the currency box.
                MonedaActual = static_cast<std::int16_t>(numero(FintMoneda.value()));
                break;
            }
            case 22:
                RsMoneda.reset();
                treasury::AbrirMoneda(s_, static_cast<std::int16_t>(numero(FintMoneda.value())), RsMoneda);
                break;
            case 23:
                mostrar(FtxtMoneda, texto(data::CampoSiHay(&RsMoneda, "MON_DENOMINACION")));
                break;
            case 24:
                // A rate of 1 is the neutral default: the total in the currency then equals the
                // local total.
                mostrar(FdblCambio, guardado("TCE_CAMBIO", "1"));
                break;
            case 25:
                mostrar(FtxtLetra, guardado("TCE_LETRA"));
                break;
            case 26:
                mostrar(FintSucursal, guardado("TCE_PUNTOVENTA"));
                break;
            case 27:
                mostrar(FintComprobante, guardado("TCE_COMPROBANTE"));
                break;
            case 28:
                mostrar(FmskFechaEmision, aaaammdd(data::CampoSiHay(origen, "TCE_FECHAEMISION")), "AAAAMMDD");
                break;
            case 29:
                mostrar(FmskFechaVencimiento, aaaammdd(data::CampoSiHay(origen, "TCE_FECHAVENC")),
                        "AAAAMMDD");
                break;
            case 30:
                mostrar(FtxtReferencia, guardado("TCE_REFERENCIA"));
                break;
            case 31:
                FmemDetalle.setText(guardado("TCE_DETALLE"));
                break;
            case 32:
                mostrar(FdblPorcentajeIva, guardado("TCE_PORCIVA"));
                break;
            case 33:
                mostrar(Fdbliva, guardado("TCE_IVALOCAL"));
                break;
            case 34: {
                const std::string p = os::Trim(guardado("TCE_ANIOMESIVA"));
                // The period is stored year first and shown month first: "202403" becomes
                // "032024". A text of fewer than six characters shows blank, which also keeps
                // substr(4, 2) within range.
                mostrar(Fmskfechaiva, p.size() >= 6 ? p.substr(4, 2) + p.substr(0, 4) : "");
                break;
            }
            case 35:
                // On a new adjustment the VAT is the whole amount, so the total is copied from its
                // box; field 33 must hold its final value first.
                mostrar(FdblTotalesGenNeto, conFila ? guardado("TCE_TOTALLOCAL", "0") : Fdbliva.value());
                break;
            case 36: {
                std::string v;
                if (conFila) {
                    v = guardado("TCE_TOTALMONEDA", "0");
                } else {
                    const db::Currency iva = db::Currency::parse(Fdbliva.value()).value_or(db::Currency{});
                    db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
                    // A zero, negative or unreadable rate is replaced by one whole unit, so the
                    // division below cannot be by zero.
                    if (cambio <= db::Currency{}) cambio = db::Currency::fromUnits(db::Currency::kScale);
                    // VAT of 1000 at a rate of 250 gives 4. An exact tie is rounded to the even
                    // neighbour.
                    v = db::divideHalfEven(iva, cambio).toString();
                }
                mostrar(FdblTotalesGenNetoMoneda, v);
                break;
            }
            default:
                break;
        }
    } catch (const std::exception& e) {
        // The error is shown and goes no further, so a caller filling several fields in a row
        // carries on with the next one and is not told that this one failed.
        forms::MostrarError(host(), e, "LlenarCampo - ");
    }
}

}  // namespace accounts
