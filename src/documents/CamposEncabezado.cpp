/*
 * Handles one numbered header field per call. Some numbers show a value, and others only open a
 * lookup that later numbers read, so order matters: 1 goes before 2, 9 before 10, 18 or 20 before
 * 19 and 21, 26 before 27, and 29 before 30. Without a carátula, 15 must also come before 16, 17,
 * 22 and 23. Several openers search by what a box holds at that moment, so the box has to be
 * filled first. The lookups belong to the caller and stay open between calls.
 */
#include "documents/CamposEncabezado.h"

#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <initializer_list>
#include <string>

namespace documents {

namespace {

// Goes with the dates that fecha() writes: 5 March 2024 is passed as "20240305".
constexpr const char* kFecha = "AAAAMMDD";

std::string texto(const db::Value& v) {
    return v.toText();
}
// A null date becomes empty text and is never converted.
std::string fecha(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}
// The box's code must fit in 16 bits; it is used for the UEN, the account's UEN and the currency.
std::int16_t numero16(const ui::Edit& caja) {
    return static_cast<std::int16_t>(NumeroTexto(caja.value()));
}

// The account's address: street, then number, block, floor and flat, each when there is one.
std::string domicilioCuenta(const data::Recordset& cuenta) {
    if (!data::TieneFila(&cuenta)) return "";
    std::string domicilio = texto(data::CampoSiHay(&cuenta, "MAE_CALLE"));
    // Parts are joined by a space and carry no label: street "Belgrano", number 120, no block,
    // floor 3 and no flat give "Belgrano 120 3".
    for (const char* parte : {"MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"})
        if (const db::Value v = data::CampoSiHay(&cuenta, parte); !v.isNull()) domicilio += " " + v.toText();
    return domicilio;
}

// The stored grouping's code, and "-" and its name when it has one.
std::string agrupacionGuardada(data::Session& s, const db::Value& codigo) {
    if (codigo.isNull()) return "";
    std::string agrupacion = codigo.toText();
    db::RecordSet a = LeerAgrupacion(s, codigo.toInt32Or(0));
    // Code 7 named "Varios" gives "7-Varios"; when no row is found or its name is null, the code
    // stays alone as "7".
    if (!a.eof() && !a["AGP_DESCRIPCION"].isNull()) agrupacion += "-" + a["AGP_DESCRIPCION"].toText();
    return agrupacion;
}

}  // namespace

bool LlenarCampoEncabezado(const CamposEncabezado& e, int campo, ui::Control* control, data::Recordset* rs) {
    // The pointer alone decides the source: a recordset passed without a row still counts as
    // stored, and the fields do not fall back to the account or the document's state.
    const bool conCaratula = rs != nullptr;
    // Gives an empty value when no carátula is passed, so cases that read only stored columns need
    // no test of their own.
    auto car = [&](const char* columna) { return conCaratula ? data::CampoSiHay(rs, columna) : db::Value(); };
    // With a null control nothing is shown, but the cases that open lookups still do their work.
    auto mostrar = [&](std::string valor, const std::string& formato = "") {
        if (control) forms::CMAsignaControl(e.form, *control, false, formato, valor);
    };
    // A stored column, or `sinCaratula` when no carátula is passed.
    auto deCaratula = [&](const char* columna, const std::string& sinCaratula) {
        return conCaratula ? texto(car(columna)) : sinCaratula;
    };
    // The carátula's own copy wins over the open account, so a stored document shows the name and
    // tax id saved with it even if the account now differs.
    auto deCuenta = [&](const char* deLaCaratula, const char* deLaCuenta) {
        return conCaratula ? texto(car(deLaCaratula)) : texto(data::CampoSiHay(&e.cuenta, deLaCuenta));
    };
    const std::string entidad = texto(car("CAR_CODIGOENTIDAD"));
    switch (campo) {
        case 1:
            // Emptied before the read, so that a read that raises does not leave the previous
            // operator for field 2 to show.
            e.operador.reset();
            e.operador.emplace(LeerOperador(e.s, e.sucursal, e.grupoOperador, e.codigoOperador));
            return true;
        case 2:
            mostrar(texto(data::CampoSiHay(&e.operador, "OPE_DENOMINACION")));
            return true;
        case 3:
            mostrar(fecha(car("CAR_FECHAINGRESO")), kFecha);
            return true;
        case 4:
            mostrar(deCaratula("CAR_SUCURSAL", std::to_string(e.sucursal)));
            return true;
        case 5: {
            std::string nombre;
            // The name follows the UEN box even when a carátula is passed; a blank box reads
            // nothing and shows an empty name.
            if (!os::trimSpaces(e.uen.value()).empty()) {
                db::RecordSet sucursal = LeerSucursal(e.s, numero16(e.uen));
                if (!sucursal.eof()) nombre = texto(sucursal["SUC_DENOMINACION"]);
            }
            mostrar(nombre);
            return true;
        }
        case 6:
            mostrar(deCaratula("CAR_CARATULA", std::to_string(e.caratula)));
            return true;
        case 7:
            mostrar(deCaratula("CAR_NROEXTERNO", std::to_string(e.numero)));
            return true;
        case 8:
            mostrar(texto(car("CAR_CAJA")));
            return true;
        case 9:
            // Opened by the number now in the box, not by the stored CAR_CAJA.
            treasury::AbrirCaja(e.s, e.sucursal, NumeroTexto(e.caja.value()), e.registroCaja);
            return true;
        case 10:
            mostrar(texto(data::CampoSiHay(&e.registroCaja, "CAJ_ABREVIATURA")));
            return true;
        case 12:
            mostrar(conCaratula ? fecha(car("CAR_FECHAMOVIMIENTO")) : e.fechaMovimiento.yyyymmdd(), kFecha);
            return true;
        case 13:
            mostrar(std::to_string(UenCodigoEntidad(entidad)));
            return true;
        case 14:
            mostrar(std::to_string(CuentaCodigoEntidad(entidad)));
            return true;
        case 15:
            treasury::AbrirMaestroCuenta(e.s, numero16(e.uenCuenta), NumeroTexto(e.codigoCuenta.value()),
                                         e.cuenta);
            return true;
        case 16:
            mostrar(deCuenta("CAR_NOMBREENTIDAD", "MAE_RAZONSOCIAL"));
            return true;
        case 17:
            mostrar(conCaratula ? texto(car("CAR_DOMICILIO")) : domicilioCuenta(e.cuenta));
            return true;
        case 18:
            e.registroCodigoPostal.reset();
            // Looks up by the internal code in the document's state, whereas 20 looks up by the
            // official code in the box; both fill the same lookup, so the last one run decides
            // what 19 and 21 show.
            e.registroCodigoPostal.emplace(LeerCodigoPostal(e.s, e.codigoPostal));
            return true;
        case 19:
            mostrar(texto(data::CampoSiHay(&e.registroCodigoPostal, "CPT_CODIGOOFICIAL")));
            return true;
        case 20: {
            e.registroCodigoPostal.reset();
            const std::string oficial(os::trimSpaces(e.codigoPostalOficial.text()));
            if (!oficial.empty()) e.registroCodigoPostal.emplace(LeerCodigoPostalOficial(e.s, oficial));
            return true;
        }
        case 21:
            mostrar(texto(data::CampoSiHay(&e.registroCodigoPostal, "CPT_DESCRIPCION")));
            return true;
        case 22: {
            const db::Value iva =
                conCaratula ? car("CAR_CODIGOIVA") : data::CampoSiHay(&e.cuenta, "MAE_SITUACIONIVA");
            // A null code, or one the list does not hold, leaves nothing selected, and the text is
            // then cleared so that no earlier condition remains visible. This field and 24 write
            // to the struct's own boxes and ignore `control`.
            e.iva.setListIndex(iva.isNull() ? -1 : e.iva.findItemData(iva.toInt32Or(-1)));
            if (e.iva.listIndex() < 0) e.iva.setText("");
            return true;
        }
        case 23:
            mostrar(deCuenta("CAR_CUIT", "MAE_DNICUIT"));
            return true;
        case 24:
            e.agrupacion.setListIndex(-1);
            // Set after deselecting, because the text joins code and name and is not taken from a
            // list entry.
            e.agrupacion.setText(agrupacionGuardada(e.s, car("CAR_AGRUPACIONCTACTE")));
            return true;
        case 25:
            // Type first and code after it, the same order in which 26 reads the concept: "FC" and
            // "12" give "FC12".
            mostrar(texto(car("CAR_TIPCONCTACTE")) + texto(car("CAR_CODCONCTACTE")));
            return true;
        case 26: {
            // Type in the mask's first two characters, code in the rest; an empty mask opens nothing.
            e.codComprobante.reset();
            const std::string concepto = e.concepto.unFmtText();
            if (os::trimSpaces(concepto).empty()) return true;
            // The size test keeps substr in range, since a start beyond the end of the text
            // raises: "FC12" splits into "FC" and "12", and a single character gives an empty
            // code.
            treasury::AbrirCodComprobante(
                e.s, std::string(os::trimSpaces(concepto.substr(0, 2))),
                std::string(os::trimSpaces(concepto.size() > 2 ? concepto.substr(2) : "")), e.codComprobante);
            return true;
        }
        case 27:
            mostrar(texto(data::CampoSiHay(&e.codComprobante, "TCC_DENOMINACION")));
            return true;
        case 28: {
            // A new document, or a stored one with no currency, takes the pesos currency from the
            // parameters.
            const db::Value moneda = car("CAR_MONEDA");
            mostrar(moneda.isNull() ? texto(treasury::ParametroIE(e.s, "PAR_GEN_MONEDAPESOS"))
                                    : moneda.toText());
            return true;
        }
        case 29:
            treasury::AbrirMoneda(e.s, numero16(e.moneda), e.registroMoneda);
            return true;
        case 30:
            mostrar(texto(data::CampoSiHay(&e.registroMoneda, "MON_DENOMINACION")));
            return true;
        case 31: {
            // A missing rate counts as 1, which leaves amounts unchanged when multiplied by it.
            const db::Value cambio = car("CAR_CAMBIO");
            mostrar(cambio.isNull() ? std::string("1") : cambio.toText());
            return true;
        }
        case 32:
            mostrar(texto(car("CAR_REFERENCIA")));
            return true;
        default:
            // Number 11 has no case above, so it comes here together with numbers outside 1 to 32.
            return false;
    }
}

}  // namespace documents
