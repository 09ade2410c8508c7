// The numbered field filler: every header field from the stored row, a lookup's row or the other
// fields; the subtotal, non-taxed amount and VAT from the accounting grid; the totals.
#include "data/Recordset.h"
#include "documents/accounting_grid/LineasTerceros.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <limits>

namespace vouchers {

namespace {
std::string texto(const db::Value& v) {
    return v.toText();
}

// A stored date as the "AAAAMMDD" format code wants it.
std::string aaaammdd(const db::Value& v) {
    // A null column and a text that does not parse both come back as an empty text; a stored 5
    // March 2024 comes back as "20240305".
    if (v.isNull()) return "";
    const auto d = db::DateTime::parse(v.toText());
    return d ? d->yyyymmdd() : "";
}

// An unreadable amount counts as zero instead of raising an error, so one bad box does not stop
// TotalCalculado.
db::Currency importe(const std::string& t) {
    return db::Currency::parse(t).value_or(db::Currency{});
}

// The digits of a text as a 32-bit number (0 when empty or no number). A value beyond 32 bits is 0,
// no account, never wrapped or cut into another one.
std::int32_t entero32(const std::string& t) {
    // Signs and separators are refused like letters: " 42 " gives 42, while "-5" and "1.234" give
    // 0.
    const std::string d = os::Trim(t);
    if (d.empty() || d.find_first_not_of("0123456789") != std::string::npos) return 0;
    long long v = 0;
    for (char c : d) {
        v = v * 10 + (c - '0');
        // The limit is tested after every digit, so the 64-bit accumulator cannot overflow however
        // long the text is: "2147483647" passes, "2147483648" returns 0 at its last digit.
        if (v > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace

// A blank box and a typed 0 look the same here, so a caller that must tell them apart tests the
// text first, as field 3 does.
std::int32_t ValorEntero(const ui::Edit& e) {
    return entero32(e.value());
}

// Field 22 falls back on this when the voucher has no stored currency.
std::int16_t MFRMFacturaVarios::MonedaPesos() {
    return treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
}

// The selected movement type decides the side on which the voucher falls, and SumarGrilla passes
// it on to the grid sum. With type 2 the side is "H", so an "H" row adds and a "D" row subtracts.
// No selection, or a type not listed here, gives an empty text.
std::string MFRMFacturaVarios::AfectacionComprobante() const {
    if (McboTipoMovimiento.listIndex() < 0) return "";
    switch (McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex())) {
        case 1:
        case 3:
        case 56:
        case 58:
            return "D";
        case 2:
        case 57:
            return "H";
        default:
            return "";
    }
}

// Fills one field by its number. A null control means the field's default box; a null or unopened
// origin means the value comes from the lookups and the other boxes instead of a stored row.
// Several fields read what earlier ones left: 3 needs 2, 12 needs 10 and 11, 13 needs 12, 18 needs
// 15 or 17, and 24 needs 23, so the caller must keep that order. An error is shown and not
// rethrown, so the caller goes on with its next field.
void MFRMFacturaVarios::LlenarCampo(int campo, ui::Control* control, data::Recordset* origen) {
    try {
        // Tests that a recordset was opened, not that it has a row; an opened but empty one still
        // counts as an origin, and its columns then take the defaults of guardado.
        const bool sinOrigen = origen == nullptr || !*origen;
        const auto mostrar = [&](ui::Control& defecto, std::string valor, const std::string& formato = "") {
            forms::CMAsignaControl(*this, control ? *control : defecto, false, formato, valor);
        };
        // A stored column, or the default when the row or the value is missing.
        const auto guardado = [&](const char* nombre, const std::string& defecto = "") {
            const db::Value v = data::CampoSiHay(origen, nombre);
            return v.isNull() ? defecto : v.toText();
        };
        switch (campo) {
            case 1:
                mostrar(FmskFechaTrabajo, aaaammdd(data::CampoSiHay(origen, "TCE_FECHAINGRESO")), "AAAAMMDD");
                break;
            case 2:
                mostrar(FintUenCompro,
                        sinOrigen ? std::to_string(SucursalComprobante) : guardado("TCE_SUCURSAL"));
                break;
            case 3: {
                std::string nombre;
                // Works from the branch box, not from the origin, so field 2 must be filled
                // before. A blank box or an unknown branch shows an empty name.
                if (!FintUenCompro.value().empty()) {
                    db::RecordSet rs =
                        LeerSucursal(s_, static_cast<std::int16_t>(ValorEntero(FintUenCompro)));
                    if (!rs.eof()) nombre = texto(rs["SUC_DENOMINACION"]);
                }
                mostrar(FtxtUenNombre, nombre);
                break;
            }
            case 4:
                mostrar(FintOrden,
                        sinOrigen ? std::to_string(GL_Cla_CAR_COMPROBA) : guardado("TCE_IDCOMPROBANTE"));
                break;
            case 5: {
                // The stored entity type and current-account code are turned back into the combo's
                // kind. No stored type gives Proveedores; type 1 is refined by the code, so 1 with
                // code 4 gives AcreedoresCereal and 1 with code 9 stays Proveedores; any other
                // type gives Varios, whatever the code.
                long dato = facturaa::Proveedores;
                const db::Value tipo = data::CampoSiHay(origen, "TCE_TIPOENTIDAD");
                if (!tipo.isNull()) {
                    if (tipo.toInt32Or(0) == 1) {
                        switch (entero32(texto(data::CampoSiHay(origen, "TCE_CODIGOCTACTE")))) {
                            case 5:
                                dato = facturaa::Transportistas;
                                break;
                            case 4:
                                dato = facturaa::AcreedoresCereal;
                                break;
                            case 6:
                                dato = facturaa::Prestadores;
                                break;
                            default:
                                break;
                        }
                    } else {
                        dato = facturaa::Varios;
                    }
                }
                mostrar(McboFacturaa, std::to_string(dato));
                break;
            }
            case 6:
                mostrar(McboTipoMovimiento, guardado("TCE_CLASEMOV", "1"));
                break;
            case 7:
                // Type and concept are joined without a separator: "CT" and "001" show as "CT001".
                // LlenarComboAgrupacion later takes the first two characters as the type, so the
                // type must come first.
                mostrar(FmskConcepto, guardado("TCE_TIPOCONCTACTE") + guardado("TCE_CONCEPTOCTACTE"));
                break;
            case 8:
                AbrirConcepto();
                break;
            case 9:
                mostrar(FtxtNombreConcepto, texto(data::CampoSiHay(&PR_CodComprobante, "tcc_denominacion")));
                break;
            case 10: {
                // The entity code packs the branch in its first 5 characters and the account in
                // the next 10: "000020000000123" is branch 2 here and account 123 in field 11. A
                // code of 5 characters or fewer has no account part, and field 11 then gives 0.
                const std::string e = guardado("TCE_CODIGOENTIDAD");
                UenEntidad =
                    static_cast<std::int16_t>(entero32(e.substr(0, std::min<std::size_t>(5, e.size()))));
                mostrar(FintUenCuenta, std::to_string(UenEntidad));
                break;
            }
            case 11: {
                const std::string e = guardado("TCE_CODIGOENTIDAD");
                CuentaEntidad = e.size() > 5 ? entero32(e.substr(5, 10)) : 0;
                mostrar(FintCodigoCuenta, std::to_string(CuentaEntidad));
                break;
            }
            case 12:
                // Loads the account's master row from the boxes of fields 10 and 11. Fields 13,
                // 14, 19 and 20 read this row when they are called without an origin, so a stale
                // row here would show another account's data.
                PR_MaestroCuentas = LeerMaestroCuenta(
                    s_, static_cast<std::int16_t>(ValorEntero(FintUenCuenta)), ValorEntero(FintCodigoCuenta));
                break;
            case 13:
                mostrar(FtxtNombreCuenta, sinOrigen
                                              ? texto(data::CampoSiHay(&PR_MaestroCuentas, "MAE_RAZONSOCIAL"))
                                              : guardado("TCE_NOMBREENTIDAD"));
                break;
            case 14: {
                std::string d;
                // Without an origin the address is built from the master row: street, then number,
                // block, floor and flat, each after a space. Null parts are skipped with their
                // space, so "Mitre", 120, null, 2, "B" gives "Mitre 120 2 B".
                if (sinOrigen) {
                    d = texto(data::CampoSiHay(&PR_MaestroCuentas, "MAE_CALLE"));
                    for (const char* c : {"MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"}) {
                        const db::Value v = data::CampoSiHay(&PR_MaestroCuentas, c);
                        if (!v.isNull()) d += " " + v.toText();
                    }
                } else {
                    d = guardado("TCE_DOMICILIO");
                }
                mostrar(FtxtDomicilio, d);
                break;
            }
            case 15:
                // Looks up by the internal id, which the caller must have put in
                // CodigoPostalEntidad; field 17 finds the same kind of row by the official code in
                // the box.
                PR_CodigoPostal = LeerCodigoPostal(s_, CodigoPostalEntidad);
                break;
            case 16:
                mostrar(FtxtCodigoPostal, texto(data::CampoSiHay(&PR_CodigoPostal, "CPT_CODIGOOFICIAL")));
                break;
            case 17: {
                // Dropped before the test, so that clearing the code also clears the locality that
                // field 18 takes from this row.
                PR_CodigoPostal.reset();
                const std::string oficial = os::Trim(FtxtCodigoPostal.text());
                if (!oficial.empty()) PR_CodigoPostal = LeerCodigoPostalOficial(s_, oficial);
                break;
            }
            case 18:
                mostrar(FtxtLocalidad, texto(data::CampoSiHay(&PR_CodigoPostal, "CPT_DESCRIPCION")));
                break;
            case 19:
                mostrar(McboIva, sinOrigen ? texto(data::CampoSiHay(&PR_MaestroCuentas, "MAE_SITUACIONIVA"))
                                           : guardado("TCE_CODIGOIVA"));
                break;
            case 20:
                mostrar(FmskCuit, sinOrigen ? texto(data::CampoSiHay(&PR_MaestroCuentas, "MAE_DNICUIT"))
                                            : guardado("TCE_CUIT"));
                break;
            case 21:
                mostrar(McboAgrupacion, guardado("TCE_AGRUPACIONCTACTE"));
                break;
            case 22:
                mostrar(FintMoneda, guardado("TCE_MONEDA", std::to_string(MonedaPesos())));
                break;
            case 23:
                PR_Moneda = LeerMoneda(s_, static_cast<std::int16_t>(ValorEntero(FintMoneda)));
                break;
            case 24:
                mostrar(FtxtMoneda, texto(data::CampoSiHay(&PR_Moneda, "MON_DENOMINACION")));
                break;
            case 25:
                mostrar(FdblCambio, guardado("TCE_CAMBIO", "1"));
                break;
            case 26:
                mostrar(FtxtLetra, guardado("TCE_LETRA"));
                break;
            case 27:
                mostrar(FintSucursal, guardado("TCE_PUNTOVENTA"));
                break;
            case 28:
                mostrar(FintComprobante, guardado("TCE_COMPROBANTE"));
                break;
            case 30:
                mostrar(FtxtCAI, guardado("TCE_CAI"));
                break;
            case 31:
                mostrar(FmskVencimientoCai, aaaammdd(data::CampoSiHay(origen, "TCE_VTOCAI")), "AAAAMMDD");
                break;
            case 32:
                // The combo is set by number, so the stored "S" becomes 1 and anything else, null
                // included, becomes 0.
                mostrar(McboControladorFiscal, guardado("TCE_CONFIS", "N") == "S" ? "1" : "0");
                break;
            case 33:
                mostrar(FmskFechaEmision, aaaammdd(data::CampoSiHay(origen, "TCE_FECHAEMISION")), "AAAAMMDD");
                break;
            case 34:
                mostrar(FmskFechaVencimiento, aaaammdd(data::CampoSiHay(origen, "TCE_FECHAVENC")),
                        "AAAAMMDD");
                break;
            case 35: {
                std::int16_t cuotas = 1;
                // Counting the instalments needs a stored row and an open connection; without
                // either the box shows 1.
                if (data::TieneFila(origen) && s_.Graba_conexion) {
                    treasury::ClaveComprobanteCtaCte k;
                    k.TipoEntidad =
                        static_cast<std::int16_t>(data::CampoSiHay(origen, "TCE_TIPOENTIDAD").toInt32Or(0));
                    k.TipoConcepto = guardado("TCE_TIPOCONCTACTE");
                    k.Concepto = guardado("TCE_CONCEPTOCTACTE");
                    k.Letra = guardado("TCE_LETRA");
                    const auto fecha = db::DateTime::parse(guardado("TCE_FECHAEMISION"));
                    k.Fecha = fecha ? fecha->ddmmyyyy() : "";
                    // An account's movements are looked up by the account and the supplier's own
                    // point of sale and number. The account is taken from the boxes, so fields 10
                    // and 11 must come before this one.
                    if (k.TipoEntidad != treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0)) {
                        k.UenCuenta = static_cast<std::int16_t>(ValorEntero(FintUenCuenta));
                        k.CodigoCuenta = ValorEntero(FintCodigoCuenta);
                        k.PuntoVenta = static_cast<std::int16_t>(entero32(guardado("TCE_PUNTOVENTA")));
                        k.Numero = entero32(guardado("TCE_COMPROBANTE"));
                    } else {
                        // A sundry payee's movements carry the voucher's own key.
                        k.PuntoVenta = static_cast<std::int16_t>(entero32(guardado("TCE_SUCURSAL")));
                        k.Numero = entero32(guardado("TCE_IDCOMPROBANTE"));
                    }
                    cuotas = treasury::ObtenerMaxCuotaComprobante(*s_.Graba_conexion, k);
                }
                mostrar(FintCuotas, std::to_string(cuotas));
                break;
            }
            case 36:
                mostrar(FtxtReferencia, guardado("TCE_REFERENCIA"));
                break;
            case 37:
                // A modification of an open VAT period keeps an empty row at the end for new lines.
                if (Action == 2) {
                    PeriodoIvaCerrado = EsPeriodoIvaCerrado();
                    SsprDCContabilidad_LlenarSpread(true, !PeriodoIvaCerrado);
                } else if (Action == 3 || Action == 4) {
                    // Deletion and view show the stored lines without the extra row; a new voucher
                    // has no lines to read, so nothing happens for it.
                    SsprDCContabilidad_LlenarSpread(true, false);
                }
                break;
            case 38:
                LlenarSubtotales();
                break;
            case 39:
                mostrar(Fdbliva, guardado("TCE_IVALOCAL"));
                break;
            case 40:
                mostrar(Fdblivarni, guardado("TCE_IVARNILOCAL"));
                break;
            case 41: {
                // Year and month are swapped for the box: "202403" becomes "032024". A shorter
                // text shows an empty period.
                const std::string p = guardado("TCE_ANIOMESIVA");
                mostrar(Fmskfechaiva, p.size() >= 6 ? p.substr(4, 2) + p.substr(0, 4) : "");
                break;
            }
            case 42:
                mostrar(Fdblivapercep, guardado("TCE_PERIVALOCAL"));
                break;
            case 43:
                mostrar(Fdblimpuestos, guardado("TCE_OTROSIMPLOCAL"));
                break;
            case 44:
                mostrar(Fdblingbrutos, guardado("TCE_INGBRULOCAL"));
                break;
            case 45:
                // Called without an origin, the total is worked out from the boxes, so they must
                // already hold their new values.
                mostrar(FdblTotalesGenNeto,
                        sinOrigen ? TotalCalculado().toString() : guardado("TCE_TOTALLOCAL", "0"));
                break;
            case 46: {
                std::string v;
                if (sinOrigen) {
                    db::Currency cambio = importe(FdblCambio.value());
                    // A zero, negative or unreadable rate is taken as 1, which avoids a division
                    // by zero and shows the peso total unchanged. With a total of 1000 and a rate
                    // of 250 the box shows 4.
                    if (cambio.units <= 0) cambio = db::Currency::fromUnits(db::Currency::kScale);
                    v = db::divideHalfEven(TotalCalculado(), cambio).toString();
                } else {
                    v = guardado("TCE_TOTALMONEDA", "0");
                }
                mostrar(FdblTotalesGenNetoMoneda, v);
                break;
            }
            default:
                break;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "LlenarCampo - ");
    }
}

// Adds the boxes as they stand on screen, including taxes typed by hand. Fdblivacalculo is left
// out because it repeats the grid's VAT, already represented by Fdbliva and Fdblivarni: 100 taxed
// plus 21 VAT must give 121, not 142.
db::Currency MFRMFacturaVarios::TotalCalculado() {
    db::Currency total;
    for (ui::DecimalBox* d : {&FdblSubtotal, &Fdbliva, &Fdblivarni, &fdblnogravado, &Fdblivapercep,
                              &Fdblimpuestos, &Fdblingbrutos})
        total = total + importe(d->value());
    return total;
}

// The grid's amounts in pesos: a row on the voucher's own side adds, a row on the other side
// subtracts (with no movement type every row adds); the VAT at the surcharge rate goes apart when
// the installation discriminates it.
MFRMFacturaVarios::SumasGrilla MFRMFacturaVarios::SumarGrilla() const {
    return documents::SumarGrillaContable(SsprDCContabilidad, AfectacionComprobante(), DiscriminaIvaRni,
                                          AlicuotaIvaRni);
}

void MFRMFacturaVarios::LlenarSubtotales() {
    const SumasGrilla t = SumarGrilla();
    FdblSubtotal.setValue(t.gravado.toString());
    fdblnogravado.setValue(t.noGravado.toString());
    Fdblivacalculo.setValue((t.general + t.recargo).toString());
    // In a modification with the VAT period closed the two VAT boxes keep their values, and only
    // the amounts above follow the grid. PeriodoIvaCerrado must therefore be up to date before
    // this runs.
    if (Action == 2 && PeriodoIvaCerrado) return;
    Fdbliva.setValue(t.general.toString());
    Fdblivarni.setValue(t.recargo.toString());
}

// The VAT split between the general and the surcharge rate is field 38's, not this one's.
void MFRMFacturaVarios::CalcularSubtotales() {
    try {
        const SumasGrilla t = SumarGrilla();
        FdblSubtotal.setValue(t.gravado.toString());
        fdblnogravado.setValue(t.noGravado.toString());
        Fdblivacalculo.setValue((t.general + t.recargo).toString());
        // Called without an origin on purpose, so both totals are recalculated; they read the
        // boxes set just above and must come after them.
        LlenarCampo(45, &FdblTotalesGenNeto);
        LlenarCampo(46, &FdblTotalesGenNetoMoneda);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace vouchers
