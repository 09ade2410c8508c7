/*
 * Checks typed codes against their master tables and leaves the row found in `rs` for the form to
 * read. Most validators hand a query, its key, a lookup form and a message to ValidarConResultado,
 * which reads, opens the lookup when the row is missing, and reads again with the key the user
 * picked. That key comes back through GLO_ fields of the session or through the properties of a
 * ResultadoAyuda, so it is read after the lookup has closed. On this shared path mode "L" ends
 * before the lookup and the message. The grain catalogues mostly take the same path with an empty
 * lookup name, while a few validators query directly and apply rules of their own.
 */
#include "business/ValidadoresCodigo.h"

#include "business/Conductores.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Errores.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

namespace business {

namespace {

constexpr const char* kAdvertencia = "Advertencia";

// Stops with an ErrorEjecucion naming "conexion" when the session holds no connection, so the
// queries below never dereference an empty pointer. The reference belongs to the session and must
// not outlive its connection.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// Leaves the button pressed, as the text of its number, in GLO_RespuestaMsg, so code that reads
// the session field afterwards sees the answer to this message and not to an earlier one.
void advertir(data::Session& s, const std::string& texto) {
    s.GLO_RespuestaMsg =
        db::Value(std::to_string(static_cast<int>(s.host.msgBox(texto, ui::msg::Exclamation, kAdvertencia))));
}

// The common shape: read; found gives True; mode "L" gives False; else the lookup, the picked key
// read again, and still missing is the message and False with the set released.
// The same with the picked key taken from what the lookup handed back (its properties read after
// it closed).
bool ValidarConResultado(data::Session& s, const std::string& sql, const db::Params& clave,
                         std::string_view modo, std::string_view formulario,
                         const std::function<db::Params(const ResultadoAyuda&)>& elegido,
                         const std::string& mensaje, db::RecordSet& rs, bool encontrado = true,
                         std::vector<forms::PropiedadApertura> propiedades = {},
                         const std::string& sqlElegido = {}) {
    // The caller's set is replaced before anything is decided, so a failed check does not leave
    // the row of an earlier one in `rs`.
    rs = lectura(s).query(sql, clave);
    // `encontrado` false makes a stored row count as missing. ValidarVendedor uses it for seller
    // code 0, which sends the user to the lookup even if the table has such a row.
    if (!rs.eof() && encontrado) return true;
    // Mode "L" is the silent check. It must leave before AbrirAyudaSeleccion, which would reset
    // the chosen codes kept in the session.
    if (modo == "L") {
        if (!rs.eof()) rs = db::RecordSet();  // a row that counts as missing is not handed on
        return false;                         // a missing one leaves the empty set open
    }
    // This test comes after the one for mode "L", so a catalogue without a lookup is still silent
    // in that mode and shows its message in the others. `elegido` is not called on this path.
    if (formulario.empty()) {  // a catalogue with no lookup: nothing can be chosen instead
        advertir(s, mensaje);
        rs = db::RecordSet();
        return false;
    }
    // `propiedades` is moved into the call and is not usable afterwards.
    const ResultadoAyuda resultado = AbrirAyudaSeleccion(s, formulario, std::move(propiedades));
    // `elegido` runs here and not earlier because the lookup has just filled the fields it reads.
    // Its values must match the '?' marks of the query used: when the first query carried extra
    // filters, `sqlElegido` gives one that fits the picked key. An item typed with a class and a
    // classification binds three values, while the picked item binds one.
    rs = lectura(s).query(sqlElegido.empty() ? sql : sqlElegido, elegido(resultado));
    // A lookup closed without a choice has no test of its own. The key is then whatever the
    // session or the result holds, often the 0 set before opening, and it is judged by whether a
    // row has it.
    if (rs.eof()) {
        advertir(s, mensaje);
        rs = db::RecordSet();
        return false;
    }
    return true;
}

// For lookups that answer through session fields: the result's properties are ignored and
// `elegido` takes no argument. No second query is passed, so the picked key is read with the same
// `sql` and must have as many values, in the same order, as the typed one.
bool ValidarConAyuda(data::Session& s, const std::string& sql, const db::Params& clave, std::string_view modo,
                     std::string_view formulario, const std::function<db::Params()>& elegido,
                     const std::string& mensaje, db::RecordSet& rs, bool encontrado = true,
                     std::vector<forms::PropiedadApertura> propiedades = {}) {
    // The wrapper captures `elegido` by reference, which holds because ValidarConResultado
    // finishes with it before this call returns.
    return ValidarConResultado(
        s, sql, clave, modo, formulario, [&](const ResultadoAyuda&) { return elegido(); }, mensaje, rs,
        encontrado, std::move(propiedades));
}

}  // namespace

// Opens the shared path to code outside this unit, with `encontrado` fixed to true: the existence
// of the row is the whole test. An empty `formulario` means that there is no lookup, and then
// `elegido` is not used.
bool ValidarCodigoCatalogo(data::Session& s, const std::string& sql, const db::Params& clave,
                           std::string_view modo, std::string_view formulario,
                           const std::function<db::Params()>& elegido, const std::string& mensaje,
                           db::RecordSet& rs, std::vector<forms::PropiedadApertura> propiedades) {
    return ValidarConAyuda(s, sql, clave, modo, formulario, elegido, mensaje, rs, true,
                           std::move(propiedades));
}

// Opens a lookup in selection mode and returns the properties it hands back. When AbrirFormulario
// does not open the form, the user is told and the result is empty; the caller still makes its
// second read with the key the session holds, so its own "does not exist" message can follow.
ResultadoAyuda AbrirAyudaSeleccion(data::Session& s, std::string_view formulario,
                                   std::vector<forms::PropiedadApertura> propiedades) {
    // The choice fields shared by several lookups are cleared first, so that a pick made in an
    // earlier lookup does not pass for this one's. Fields that belong to one catalogue are not
    // touched here: ValidarDeposito, ValidarRubro and the contract checks clear theirs before they
    // come here.
    s.GLO_Modo = "S";
    s.GLO_UenElegida = 0;
    s.GLO_CodigoElegido = 0;
    s.GLO_NombreElegido.clear();
    forms::Apertura a{s, std::string(formulario)};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    for (auto& p : propiedades) a.propiedades.push_back(std::move(p));
    // The explicit move is needed because `resultado` is a member of the local object; returning
    // it plainly would copy the properties.
    if (forms::AbrirFormulario(a)) return std::move(a.resultado);
    s.host.msgBox("La ayuda de búsqueda " + std::string(formulario) + " todavía no está disponible.",
                  ui::msg::Information, kAdvertencia);
    return {};
}

// After a lookup left without a choice GLO_UenElegida is still the 0 set by AbrirAyudaSeleccion,
// so the second read asks for UEN 0.
bool ValidarUen(data::Session& s, std::int16_t uen, std::string_view modo, std::string_view,
                db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)}, modo, "MFRMGrillaUen",
        [&] { return db::Params{db::Value(s.GLO_UenElegida)}; }, "La UEN seleccionada No Existe", rs);
}

bool ValidarImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t tasa, std::string_view modo,
                     std::string_view, db::RecordSet& rs) {
    // The lookup lists the rates of the tax it is given in the session.
    if (modo != "L") s.GLO_CodigoImpuesto = impuesto;
    // GLO_CodigoImpuesto must already be set at this point, since the lookup opens inside this
    // call.
    return ValidarConAyuda(
        s, "SELECT * FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = ? AND ITO_CODIGO = ?",
        {db::Value(impuesto), db::Value(tasa)}, modo, "MFRMGrillaImpuestos",
        [&] {
            // The tax stays the typed one and the rate alone comes from the lookup. With tax 3 and
            // rate 9 missing, picking rate 2 reads the key (3, 2).
            return db::Params{db::Value(impuesto), db::Value(s.GLO_TasaElegida)};
        },
        "La Tasa seleccionada No Existe", rs);
}

// The lambda captures the session by reference, so it sees the cereal the lookup stored and not
// the value the field had when the call was made.
bool ValidarCereal(data::Session& s, std::int16_t cereal, std::string_view modo, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM CEREALES WHERE CER_CODIGO = ?", {db::Value(cereal)}, modo, "MFRMGrillaCereales",
        [&] { return db::Params{db::Value(s.GLO_CerealElegido)}; }, "El Cereal seleccionado No Existe", rs);
}

bool ValidarTipoCarga(data::Session& s, std::int16_t tipoCarga, std::string_view modo, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM TIPOCARGA WHERE TCA_CODIGO = ?", {db::Value(tipoCarga)}, modo,
        "MFRMGrillaTipoCargas", [&] { return db::Params{db::Value(s.GLO_TipoCargaElegido)}; },
        "El Tipo de Carga Seleccionado No Existe", rs);
}

// The join is inner: a load whose CAR_CODIGODGI matches no cereal counts as missing, whether it
// was typed or picked. The row handed on also carries the cereal's columns.
bool ValidarCarga(data::Session& s, std::int16_t carga, std::string_view modo, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM CARGAS INNER JOIN CEREALES ON CER_CODIGO = CAR_CODIGODGI WHERE CAR_CODIGO = ?",
        {db::Value(carga)}, modo, "MFRMGrillaCargas",
        [&] { return db::Params{db::Value(s.GLO_CargaElegida)}; }, "La Carga Seleccionada No Existe", rs);
}

bool ValidarProducto(data::Session& s, std::int16_t producto, std::string_view modo, db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM PRODUCTOS WHERE PRO_CODIGO = ?", {db::Value(producto)}, modo, "MFRMGrillaProductos",
        [&] { return db::Params{db::Value(s.GLO_ProductoElegido)}; }, "El Producto Seleccionado No Existe",
        rs);
}

namespace {

// A typed item number; anything else (a quote included) is a key no row has.
db::Value codigoItem(const std::string& item) {
    // Surrounding blanks are allowed: " 120 " gives 120. "-5" and "1,5" give null, and null
    // matches nothing because a comparison with it is not true in SQL.
    const std::string t = os::Trim(item);
    // The empty text needs its own test because all_of is true for an empty range and stoi would
    // then throw. Five characters at most keep stoi within the range of int; "000012" is refused
    // for its length while "00012" gives 12. The unsigned char parameter keeps isdigit defined for
    // accented letters.
    if (t.empty() || t.size() > 5 ||
        !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
        return db::Value();
    const int n = std::stoi(t);
    // Five digits can still exceed the 16-bit key: "32767" is accepted and "40000" becomes null
    // instead of wrapping round to another item's code.
    return n > 32767 ? db::Value() : db::Value(static_cast<std::int16_t>(n));
}

}  // namespace

// Builds the query from the filters that apply, reads the typed item with them, and falls back to
// the item lookup, which receives the same class and classification as properties.
bool ValidarItemComprobante(data::Session& s, const std::string& item, std::int32_t clase, std::int32_t carga,
                            const std::string& clasificacionNeto, std::string_view modo, db::RecordSet& rs) {
    // The text and `filtros` grow in step: a branch that adds a '?' also pushes its value, in the
    // same order. The item code is the first mark and is put in front later by `clave`.
    std::string sql = "SELECT * FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = ?";
    db::Params filtros;
    // Class 0 means any class, so it adds no condition.
    if (clase != 0) {
        sql += " AND ITC_CLASEMOVIMIENTO = ?";
        filtros.push_back(db::Value(clase));
    }
    // "*" leaves out classification 'M' and "LPG" asks for it alone. The COALESCE keeps items with
    // no classification, since NULL <> 'M' would not be true and would drop them. "DIC" filters by
    // the session's UEN instead, another text is compared as it is, and an empty one adds nothing.
    if (clasificacionNeto == "*") {
        sql += " AND COALESCE(ITC_CLASIFICACIONNETO, '') <> 'M'";
    } else if (clasificacionNeto == "DIC") {
        sql += " AND ITC_UEN = ?";
        filtros.push_back(db::Value(s.GLO_CodigoUEN));
    } else if (clasificacionNeto == "LPG") {
        sql += " AND ITC_CLASIFICACIONNETO = 'M'";
    } else if (!clasificacionNeto.empty()) {
        sql += " AND ITC_CLASIFICACIONNETO = ?";
        filtros.push_back(db::Value(clasificacionNeto));
    }
    // Call it after the filters are complete, as it reads `filtros` by reference. Item 120 with
    // class 4 and classification "B" gives the values 120, 4, "B" for the three marks.
    const auto clave = [&](db::Value codigo) {
        db::Params p{std::move(codigo)};
        p.insert(p.end(), filtros.begin(), filtros.end());
        return p;
    };
    // The item chosen in the lookup is read by its code alone.
    return ValidarConResultado(
        s, sql, clave(codigoItem(item)), modo, "MFRMGrillaItemsComprobantes",
        [&](const ResultadoAyuda&) { return db::Params{db::Value(s.GLO_ItemElegido)}; },
        "El Item Seleccionado No Existe", rs, true,
        {{"LOC_ClaseMovimientoInicial", db::Value(clase)},
         {"LOC_ClaseMovimientoFinal", db::Value(clase)},
         {"LOC_Carga", db::Value(carga)},
         {"LOC_CLASIFICACIONNETO", db::Value(clasificacionNeto)},
         {"afectacion", db::Value("")},
         {"VienedelMenu", db::Value("")}},
        "SELECT * FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = ?");
}

bool ValidarVendedor(data::Session& s, std::int16_t uenVendedor, std::int32_t codigoVendedor,
                     std::string_view modo, std::string_view, db::RecordSet& rs) {
    // The seller lookup lists the kind the typed UEN names: advisers (0), account managers (-1) or
    // the sellers of that UEN.
    const char* figura = uenVendedor == 0 ? "A" : uenVendedor == -1 ? "R" : uenVendedor > 0 ? "V" : "";
    // With seller code 0 `encontrado` is false, so even a stored row is treated as missing: mode
    // "L" returns False and the others open the lookup. A UEN below -1 passes an empty `Figura`.
    return ValidarConAyuda(
        s, "SELECT * FROM MAESTROVENDEDORES WHERE VEN_UENVENDEDOR = ? AND VEN_CODIGOVENDEDOR = ?",
        {db::Value(uenVendedor), db::Value(codigoVendedor)}, modo, "MFRMGrillaVendedores",
        [&] {
            // Both parts of the key come from the lookup, so the seller accepted can belong to
            // another UEN than the typed one. The caller must take the key from `rs`, not from its
            // own arguments.
            return db::Params{db::Value(s.GLO_UenElegida), db::Value(s.GLO_CodigoElegido)};
        },
        "La Cuenta Seleccionada No Existe", rs, codigoVendedor != 0,
        {{"LOC_UEN", db::Value(uenVendedor)}, {"Figura", db::Value(figura)}});
}

namespace {

// The carrier's account is joined inner, so a driver whose account is gone counts as missing,
// while postal code, province and VAT condition may come back null. SEGUIBLE turns a null flag
// into 0. The marks run UEN, carrier, driver, and the picked key in ValidarConductor must keep
// that order.
constexpr const char* kConductor =
    "SELECT C.*, M.*, P.*, V.*, R.*, COALESCE(C.CDR_CONDUCTORSEGUIBLE, 0) AS SEGUIBLE FROM CONDUCTORES C "
    "JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = C.CDR_CODIGOUEN AND M.MAE_CODIGO = C.CDR_CODIGOMAE "
    "LEFT JOIN CODIGOPOSTAL P ON P.CPT_CODIGO = M.MAE_CODIGOPOSTAL LEFT JOIN PROVINCIAS R ON R.PCI_CODIGO = "
    "P.CPT_PROVINCIA LEFT JOIN CONDICIONIVA V ON V.IVA_CODIGO = M.MAE_SITUACIONIVA "
    "WHERE C.CDR_CODIGOUEN = ? AND C.CDR_CODIGOMAE = ? AND C.CDR_CODIGO = ?";

// Appends the question to `motivo` and goes on with an explicit Yes alone. DefaultButton2 makes No
// the default, so pressing Enter without reading refuses the driver.
bool seguirIgual(data::Session& s, const std::string& motivo) {
    ui::MsgResult r = s.host.msgBox(motivo + "\rDesea continuar de todas formas..?",
                                    ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, "Atención");
    s.GLO_RespuestaMsg = db::Value(std::to_string(static_cast<int>(r)));
    return r == ui::MsgResult::Yes;
}

// Applies the rules in a fixed order: disabled, expired papers, incidents, RUTA card. The first
// refusal ends the check, so later questions are not asked. The user may override the papers and
// the incidents; a disabled driver or a missing card cannot be overridden.
bool ReglasConductor(data::Session& s, const db::RecordSet& rs) {
    if (rs["CDR_DESHABILITADO"].toBoolOr(false)) {
        s.host.msgBox("El conductor está deshabilitado..!", ui::msg::Exclamation, "Atención");
        return false;
    }
    // Parameter 17 equal to "0" switches the whole check of papers off, and then parameter 59 is
    // not read either.
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 17) != "0") {
        bool vencida = false;
        for (const char* columna : kVencimientosConductor) {
            const db::Value& v = rs[columna];
            // A missing date does not count as expired. Days are compared without the time, and
            // the last day is still good: with GLO_FechaResto on 10 March, a paper dated the 10th
            // passes and one dated the 9th is expired.
            if (!v.isNull() && v.toDate().dateOnly() < s.GLO_FechaResto.dateOnly()) vencida = true;
        }
        // Parameter 59 decides whom to ask about: "0" asks for any driver, "1" for those marked
        // SEGUIBLE, and another value asks for nobody, so expired papers then pass without a word.
        std::string op59 = permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 59);
        bool pregunta = op59 == "0" || (op59 == "1" && rs["SEGUIBLE"].toBoolOr(false));
        if (vencida && pregunta &&
            !seguirIgual(s, "El conductor seleccionado tiene documentación vencida..!"))
            return false;
    }
    // A null flag counts as no incident, and one of the two flags is enough.
    bool incidencias = rs["CDR_INCIDENTELEVE"].toBoolOr(false) || rs["CDR_INCIDENTEGRAVE"].toBoolOr(false);
    // Parameter 18 equal to "1" drops the question. `seguirIgual` has to stay last in the
    // condition: it shows a box, and the short circuit keeps it away from drivers without
    // incidents.
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 18) != "1" && incidencias &&
        !seguirIgual(s, "El conductor seleccionado tiene incidencias..!"))
        return false;
    if (rs["CDR_TARJETARUTA"].isEmpty()) {
        s.host.msgBox(
            "El Camión que está pesando no tiene\rla información de la tarjeta RUTA\ringresada al "
            "Sistema\rPor favor solicite al transportista y regularizar su situación",
            ui::msg::Critical, kAdvertencia);
        return false;
    }
    return true;
}

}  // namespace

// Finds the driver on the shared path and then applies ReglasConductor, whether the row came from
// the typed key or from the lookup.
bool ValidarConductor(data::Session& s, std::int16_t uenConductor, std::int32_t cuentaConductor,
                      std::int32_t codigoConductor, std::string_view modo, std::string_view,
                      db::RecordSet& rs) {
    // The driver list opens on the typed UEN and carrier and hands the chosen driver's key back in
    // its LOC_CDR properties (code 0, no driver, when it closed without a choice).
    if (!ValidarConResultado(
            s, kConductor, {db::Value(uenConductor), db::Value(cuentaConductor), db::Value(codigoConductor)},
            modo, "MFRMGrillaConductores",
            [](const ResultadoAyuda& r) {
                // An absent property and a null one both get the fallback, so the key still has
                // its three values. An empty ResultadoAyuda, as when the list could not be opened,
                // is read as (0, 0, 0).
                auto valor = [&](const char* nombre, db::Value siFalta) {
                    const auto i = r.find(nombre);
                    return i == r.end() || i->second.isNull() ? siFalta : i->second;
                };
                return db::Params{valor("LOC_CDRCodigoUEN", db::Value(std::int16_t{0})),
                                  valor("LOC_CDRCodigoMAE", db::Value(std::int32_t{0})),
                                  valor("LOC_CDRCodigo", db::Value(std::int32_t{0}))};
            },
            "El Conductor Seleccionado No Existe", rs, true,
            {{"LOC_CDRCodigoUEN", db::Value(uenConductor)},
             {"LOC_CDRCodigoMAE", db::Value(cuentaConductor)}}))
        return false;
    // Mode "L" asks for existence alone. The rules show messages and questions, so they are
    // skipped here.
    if (modo == "L") return true;
    if (ReglasConductor(s, rs)) return true;
    // The row is released when a rule refuses the driver, so the form cannot go on with the data
    // of a driver that was turned down.
    rs = db::RecordSet();
    return false;
}

// Outside mode "L" a missing grouping also gives True, with an empty set and no message. The
// caller must test `rs.eof()` before it reads the description.
bool ValidarAgrupacion(data::Session& s, std::int32_t agrupacion, std::string_view modo, std::string_view,
                       db::RecordSet& rs) {
    rs = lectura(s).query("SELECT AGP_DESCRIPCION FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                          {db::Value(agrupacion)});
    return !rs.eof() || modo != "L";
}

namespace {
// `columnas` is spliced into the SQL, so it must be a fixed text written in the code; the key
// values travel as parameters. The verdict follows ValidarAgrupacion: outside mode "L" it is True
// even when `rs` is empty.
bool LeerExplotacion(data::Session& s, const char* columnas, std::int16_t uenCuenta, std::int32_t cuenta,
                     std::int32_t explotacion, std::string_view modo, db::RecordSet& rs) {
    rs =
        lectura(s).query(std::string("SELECT ") + columnas +
                             " FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ? AND "
                             "EXC_CODIGOEXP = ?",
                         {db::Value(uenCuenta), db::Value(cuenta), db::Value(explotacion)});
    return !rs.eof() || modo != "L";
}
}  // namespace

// Names the columns CODIGO and DESCRIPCION, so the form reads the result without knowing the
// table's own column names.
bool ValidarExplotacionCuenta(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                              std::int32_t explotacion, std::string_view modo, std::string_view,
                              db::RecordSet& rs) {
    return LeerExplotacion(s, "EXC_CODIGOEXP AS CODIGO, EXC_DESCRIPCION AS DESCRIPCION", uenCuenta, cuenta,
                           explotacion, modo, rs);
}

// Gives the holding's description under the name AGP_DESCRIPCION, the column ValidarAgrupacion
// returns, so the same form code can read either result.
bool ValidarExplotacionComoAgrupacion(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                      std::int32_t explotacion, std::string_view modo, std::string_view,
                                      db::RecordSet& rs) {
    return LeerExplotacion(s, "EXC_DESCRIPCION AS AGP_DESCRIPCION", uenCuenta, cuenta, explotacion, modo, rs);
}

// The mode plays no part: a missing voucher book gives False without a message and leaves the
// empty set in `rs`.
bool ValidarTalonario(data::Session& s, const std::string& tipo, std::int16_t sucursal, std::string_view,
                      std::string_view, db::RecordSet& rs) {
    rs = lectura(s).query("SELECT * FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
                          {db::Value(tipo), db::Value(sucursal)});
    return !rs.eof();
}

// The choice comes back in GLO_CodigoElegido, which AbrirAyudaSeleccion sets to 0, so a lookup
// left without a choice asks for presentation 0.
bool ValidarPresentacionPlanta(data::Session& s, std::int32_t presentacion, std::string_view modo,
                               db::RecordSet& rs) {
    return ValidarConAyuda(
        s, "SELECT * FROM PRESENTACIONESPLANTA WHERE PPL_CODIGO = ?", {db::Value(presentacion)}, modo,
        "MFRMAyuPresentacionesPlanta", [&] { return db::Params{db::Value(s.GLO_CodigoElegido)}; },
        "La Presentación Planta Seleccionada No Existe", rs);
}

// One holding row for the account is enough, and a null count is taken as 0. The function has no
// silent mode: a refusal shows its message every time.
bool VerificarCuentaExplotacionPropia(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta) {
    db::Value n = lectura(s).scalar(
        "SELECT COUNT(*) FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = ?",
        {db::Value(uenCuenta), db::Value(cuenta)});
    if (n.toInt32Or(0) > 0) return true;
    advertir(s, "La Cuenta Selecionada NO es una Cuenta de Explotación Propia");
    return false;
}

namespace {

// True for the empty text as well as for spaces alone, since in both the search finds nothing. A
// tab or another control character counts as content.
bool enBlanco(const std::string& t) {
    return t.find_first_not_of(' ') == std::string::npos;
}

// The item group as two characters: a number with a leading zero, a text as it is.
std::string rubroDosCaracteres(const std::string& rubro) {
    // "7" becomes "07", while "12", "123" and "A" stay as they are. Without the test for empty,
    // all_of would take an empty group for a number and turn it into "00".
    bool numero = !rubro.empty() &&
                  std::all_of(rubro.begin(), rubro.end(), [](unsigned char c) { return std::isdigit(c); });
    if (numero && rubro.size() < 2) return std::string(2 - rubro.size(), '0') + rubro;
    return rubro;
}

// A null account is read as '', so callers have one test for "no account". The text ends inside
// its WHERE clause because LeerImputacion appends further conditions to it.
constexpr const char* kImputacion =
    "SELECT COALESCE(ASL_IMPUTACION, '') AS ASL_IMPUTACION FROM ASIENTOSLIQUIDACIONES WHERE "
    "ASL_TIPOCOMPROBANTE = ? "
    "AND ASL_CODIGOCOMPROBANTE = ? AND ASL_ITEM = ?";

// One item key: the rows of the voucher and item; more than one is narrowed by UEN and cereal.
void LeerImputacion(data::Session& s, const std::string& tipo, const std::string& codigo,
                    const std::string& item, std::int32_t cereal, std::int32_t uen, db::RecordSet& rs) {
    db::Params clave{db::Value(tipo), db::Value(codigo), db::Value(item)};
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, kImputacion, clave);
    // No row or a single row is the answer as it stands. UEN and cereal serve to choose among
    // several rows, so a single one is taken without comparing them.
    if (rs.recordCount() <= 1) return;
    // Goes from the most specific to the more general, where 0 stands for the part left open. UEN
    // 2 with cereal 15 tries (2, 15), then (2, 0), then (0, 15), and the first that gives a row
    // wins. When none does, `rs` keeps the empty set of the last try, which the caller sees as not
    // found.
    const std::pair<std::int32_t, std::int32_t> pasos[] = {{uen, cereal}, {uen, 0}, {0, cereal}};
    for (auto [u, c] : pasos) {
        // Starts from a fresh copy of the three base values in each round; adding to `clave`
        // itself would pile up values and no longer match the five marks.
        db::Params p = clave;
        p.insert(p.end(), {db::Value(u), db::Value(c)});
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                           std::string(kImputacion) + " AND ASL_UEN = ? AND ASL_CEREAL = ?", p);
        if (!rs.eof()) return;
    }
}

// The article's account, else its group's; False when neither gives one.
bool ImputacionArticulo(data::Session& s, const char* lado, const std::string& rubro, std::int32_t articulo,
                        db::RecordSet& rs) {
    // `lado` completes the column name: "COMPRA" gives ART_IMPUTACIONCOMPRA. It is spliced into
    // the SQL and must stay a literal of this code. The alias ASL_IMPUTACION lets the caller read
    // the account the same way from the three tables.
    std::string art = std::string("COALESCE(ART_IMPUTACION") + lado + ", '') AS ASL_IMPUTACION";
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT " + art + " FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(articulo)});
    // A missing article ends the search; the group is consulted for an article that exists with a
    // blank account.
    if (rs.eof()) return false;
    if (!enBlanco(rs["ASL_IMPUTACION"].toText())) return true;
    // The group's row takes the place of the article's in `rs`, and it stays there even when its
    // account is blank and the result is False.
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       std::string("SELECT RUB_IMPUTACION") + lado +
                           " AS ASL_IMPUTACION FROM RUBROARTICULO WHERE RUB_CODIGO = ?",
                       {db::Value(rubro)});
    return !rs.eof() && !enBlanco(rs["ASL_IMPUTACION"].toText());
}

}  // namespace

// Looks for the ledger account of a settlement line from the particular to the general: the item's
// own entry, then the entry of its group, and for types "C" and "V" the article or its group. The
// account is left in `rs` as ASL_IMPUTACION.
bool ObtenerImputacionLiquidacion(data::Session& s, const std::string& rubro, std::int32_t articulo,
                                  const std::string& tipoComprobante, const std::string& codigoComprobante,
                                  std::int32_t cereal, std::string item, std::int32_t uen,
                                  db::RecordSet& rs) {
    bool encontrada = false;
    rs = db::RecordSet();
    // With a blank type or voucher code the entries table is not read at all. A type "C" or "V"
    // with a blank code can still get its account from the article.
    if (!enBlanco(tipoComprobante) && !enBlanco(codigoComprobante)) {
        if (enBlanco(item)) {
            char buf[16];
            // An item not given is built from the group in two characters and the article in six
            // digits: group "7" with article 45 gives "07000045".
            std::snprintf(buf, sizeof buf, "%06d", static_cast<int>(articulo));
            item = rubroDosCaracteres(rubro) + buf;
        }
        LeerImputacion(s, tipoComprobante, codigoComprobante, item, cereal, uen, rs);
        if (rs.eof()) {
            // The second try uses the group alone as the item, "07" in the same example, which
            // finds an entry valid for the whole group.
            LeerImputacion(s, tipoComprobante, codigoComprobante, rubroDosCaracteres(rubro), cereal, uen, rs);
            std::string tipo = tipoComprobante;
            if (tipo.find('*') != std::string::npos && rs.eof()) return false;
        }
        // A row with a blank account does not count as found, so types "C" and "V" go on to the
        // article instead of returning an empty account.
        encontrada = !rs.eof() && !enBlanco(rs["ASL_IMPUTACION"].toText());
    }
    // The comparison is exact: just the types "C" and "V" have an account per article, and the
    // side chosen is the purchases or the sales column.
    if (!encontrada && tipoComprobante == "C") return ImputacionArticulo(s, "COMPRA", rubro, articulo, rs);
    if (!encontrada && tipoComprobante == "V") return ImputacionArticulo(s, "VENTA", rubro, articulo, rs);
    // For the remaining types an existing row gives True even if its account is blank, so the
    // caller must look at the text. The field count covers the set released at the start and never
    // filled, when type or code was blank.
    return rs.fieldCount() > 0 && !rs.eof();
}

// ---- grain master data

namespace {

// A grain catalogue with no lookup: found is True, mode "L" False, elsewhere the message and False.
bool ValidarSinAyuda(data::Session& s, const std::string& sql, const db::Params& clave, std::string_view modo,
                     const std::string& mensaje, db::RecordSet& rs) {
    // The empty lookup name makes ValidarConResultado return before it would ask for a picked key,
    // so the lambda with no values is a filler for the parameter.
    return ValidarCodigoCatalogo(
        s, sql, clave, modo, "", [] { return db::Params{}; }, mensaje, rs);
}

// Contract-type codes are stored as text; the grain forms hold them as numbers.
db::Value codigoTipoContrato(std::int16_t codigo) {
    // Code 5 is bound as "5", with no padding, so it matches a stored "5" but not a stored "05".
    return db::Value(std::to_string(codigo));
}

// A key part that is only a filter when it is not 0.
void filtrarSiNoCero(std::string& sql, db::Params& clave, const char* columna, std::int16_t valor) {
    // The condition and its value are added together to keep marks and key aligned. `sql` must
    // already end in a WHERE condition, and `columna` must be a literal because it is spliced in.
    if (valor == 0) return;
    sql += std::string(" AND ") + columna + " = ?";
    clave.emplace_back(valor);
}

// The inner joins make a contract without a stored type, load or cereal count as missing.
// ValidarContratoCereal appends its load filter to this text and also uses it unchanged for the
// picked contract.
constexpr const char* kSqlContratoCereal =
    "SELECT * FROM CONTRATOS INNER JOIN TIPOCONTRATO ON TCT_CODIGO = CTO_TIPOCONTRATO INNER JOIN CARGAS ON "
    "CAR_CODIGO = CTO_CARGA INNER JOIN CEREALES ON CER_CODIGO = CAR_CODIGODGI WHERE CTO_COMPRAVENTA = ? AND "
    "CTO_UENCONTRATO = ? AND CTO_NUMEROCONTRATO = ?";

// A field's distance to a plant ('P') or a destination ('D').
bool ValidarDistancia(data::Session& s, const char* uso, std::int16_t uenProductor, std::int16_t productor,
                      std::int16_t establecimiento, std::int16_t lote, std::int16_t uenDestino,
                      std::int16_t destino, std::int16_t soloAsignada, std::string_view modo,
                      const std::string& mensaje, db::RecordSet& rs) {
    std::string sql =
        "SELECT * FROM KILOMETROSCAMPOS WHERE KMS_USOPLANTAODESTINO = ? AND KMS_UENPRODUCTOR = ? AND "
        "KMS_CODIGOPRODUCTOR = ? AND KMS_ESTABLECIMIENTO = ? AND KMS_LOTE = ? AND KMS_UENPLANTAODESTINO = ? "
        "AND KMS_CODIGOPLANTAODESTINO = ?";
    // A fixed condition without a mark, so the seven values of the key stay valid with or without
    // it.
    if (soloAsignada != 0) sql += " AND KMS_PLANTAODESTINOASIGNADO = 1";
    return ValidarSinAyuda(
        s, sql,
        {db::Value(uso), db::Value(uenProductor), db::Value(productor), db::Value(establecimiento),
         db::Value(lote), db::Value(uenDestino), db::Value(destino)},
        modo, mensaje, rs);
}

}  // namespace

bool ValidarHumedimetro(data::Session& s, std::int16_t codigo, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM HUMEDIMETRO WHERE HMO_CODIGO = ?", {db::Value(codigo)}, modo,
                           "El Humedímetro Seleccionado No Existe", rs);
}

bool ValidarTipoContrato(data::Session& s, std::int16_t codigo, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM TIPOCONTRATO WHERE TCT_CODIGO = ?", {codigoTipoContrato(codigo)},
                           modo, "El Tipo de Contrato Seleccionada No Existe", rs);
}

bool ValidarCabezalBalanza(data::Session& s, std::int16_t cabezal, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM CABEZALESBALANZA WHERE CBZ_CODIGOCABEZAL = ?",
                           {db::Value(cabezal)}, modo, "El Cabezal Seleccionado No Existe", rs);
}

// Reads two columns alone, so code and description are all a form may ask `rs` for.
bool ValidarCondicionCalidad(data::Session& s, std::int32_t condicion, std::string_view modo,
                             db::RecordSet& rs) {
    return ValidarSinAyuda(
        s, "SELECT CCA_CODIGO, CCA_DESCRIPCION FROM CONDICIONESCALIDAD WHERE CCA_CODIGO = ?",
        {db::Value(condicion)}, modo, "La Condición de Calidad Seleccionada No Existe", rs);
}

bool ValidarLaboratorio(data::Session& s, std::int16_t laboratorio, std::string_view modo,
                        db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM LABORATORIOS WHERE LAB_CODIGO = ?",
                           {db::Value(static_cast<std::int32_t>(laboratorio))}, modo,
                           "El Laboratorio Seleccionado No Existe", rs);
}

bool ValidarCamaraArbitral(data::Session& s, std::int16_t camara, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM CAMARAARBITRAL WHERE CAA_CAMARA = ?", {db::Value(camara)}, modo,
                           "La Camara Seleccionada No Existe", rs);
}

bool ValidarPlazaVenta(data::Session& s, std::int16_t plaza, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM PLAZASVENTA WHERE PLA_CODIGO = ?", {db::Value(plaza)}, modo,
                           "La Plaza de Venta seleccionada No Existe", rs);
}

bool ValidarLugar(data::Session& s, std::int16_t lugar, std::string_view modo, db::RecordSet& rs) {
    // Places stored before they had a postal code keep counting: the joins are outer.
    return ValidarSinAyuda(
        s,
        "SELECT * FROM LUGARES LEFT JOIN CODIGOPOSTAL ON CPT_CODIGO = LUG_CODIGOPOSTAL LEFT "
        "JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA WHERE LUG_CODIGO = ?",
        {db::Value(static_cast<std::int32_t>(lugar))}, modo, "El Lugar Seleccionado No Existe", rs);
}

bool ValidarRubroObservacion(data::Session& s, std::int16_t cereal, std::int16_t rubro, std::string_view modo,
                             db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM RUBROSOBSERVACIONES WHERE ROB_CEREAL = ? AND ROB_RUBRO = ?",
                           {db::Value(cereal), db::Value(rubro)}, modo,
                           "El Rubro de Observación Seleccionado No Existe", rs);
}

// The cereal is joined inner, so an analysis type whose cereal is not in the catalogue is reported
// as missing.
bool ValidarTipoAnalisis(data::Session& s, std::int16_t cereal, std::int16_t tipo, std::string_view modo,
                         db::RecordSet& rs) {
    return ValidarSinAyuda(s,
                           "SELECT * FROM TIPOSANALISIS INNER JOIN CEREALES ON CER_CODIGO = TAN_CEREAL WHERE "
                           "TAN_CEREAL = ? AND TAN_TIPO = ?",
                           {db::Value(cereal), db::Value(tipo)}, modo, "El Tipo de Análisis No Existe", rs);
}

bool ValidarSolicitudServicios(data::Session& s, std::int16_t uenSolicitante, std::int32_t solicitante,
                               std::int16_t carga, std::int16_t uenSolicitud, std::int32_t numeroSolicitud,
                               std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s,
                           "SELECT * FROM SOLICITUDSERVICIOSCABEZA WHERE SSC_UENSOLICITANTE = ? AND "
                           "SSC_CODIGOSOLICITANTE = ? AND SSC_CARGA = ? AND SSC_UENSOLICITUD = ? AND "
                           "SSC_NUMEROSOLICITUD = ?",
                           {db::Value(uenSolicitante), db::Value(solicitante), db::Value(carga),
                            db::Value(uenSolicitud), db::Value(numeroSolicitud)},
                           modo, "La Solicitud Seleccionada No Existe", rs);
}

bool ValidarEstablecimiento(data::Session& s, std::int16_t uen, std::int32_t clientePotencial,
                            std::int32_t establecimiento, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(s,
                           "SELECT * FROM ESTABLECIMIENTOS WHERE EST_UENCLIENTEPOTENCIAL = ? AND "
                           "EST_CODIGOCLIENTEPOTENCIAL = ? AND EST_CODIGOESTABLECIMIENTO = ?",
                           {db::Value(uen), db::Value(clientePotencial), db::Value(establecimiento)}, modo,
                           "El Establecimiento Seleccionado No Existe", rs);
}

// The lot must have its establishment stored under the same UEN, account and code; the inner join
// leaves out a lot without one.
bool ValidarLote(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t establecimiento,
                 std::int32_t lote, std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(
        s,
        "SELECT * FROM LOTES INNER JOIN ESTABLECIMIENTOS ON EST_UENCLIENTEPOTENCIAL = LOT_UENCUENTA AND "
        "EST_CODIGOCLIENTEPOTENCIAL = LOT_CODIGOCUENTA AND EST_CODIGOESTABLECIMIENTO = "
        "LOT_CODIGOESTABLECIMIENTO WHERE LOT_UENCUENTA = ? AND LOT_CODIGOCUENTA = ? AND "
        "LOT_CODIGOESTABLECIMIENTO = ? AND LOT_NUMEROLOTE = ?",
        {db::Value(uen), db::Value(cuenta), db::Value(establecimiento), db::Value(lote)}, modo,
        "El Establecimiento Seleccionado No Existe", rs);
}

bool ValidarCupoContrato(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                         std::int32_t numeroContrato, const std::string& cupo, std::string_view modo,
                         db::RecordSet& rs) {
    constexpr const char* kSql =
        "SELECT * FROM CONTRATOSCUPOS WHERE CUP_COMPRAVENTA = ? AND CUP_UENCONTRATO = ? AND "
        "CUP_NUMEROCONTRATO = ? AND CUP_NUMERO = ?";
    // A blank quota is refused without a query or a message, in every mode, and `rs` is released
    // so that an earlier quota is not taken for this one.
    if (enBlanco(cupo)) {
        rs = db::RecordSet();
        return false;
    }
    return ValidarSinAyuda(
        s, kSql, {db::Value(compraVenta), db::Value(uenContrato), db::Value(numeroContrato), db::Value(cupo)},
        modo, "No se puede Leer el Cupo Seleccionado ", rs);
}

// The order is identified by UEN and number alone. The unnamed arguments take no part in the
// verdict, so True says nothing about them.
bool ValidarOrdenCompraCereal(data::Session& s, std::int16_t uenOrden, std::int32_t numeroOrden,
                              const std::string&, std::int16_t, std::int32_t, const std::string&,
                              std::int16_t, const std::string&, std::int32_t, std::string_view modo,
                              db::RecordSet& rs) {
    return ValidarSinAyuda(s, "SELECT * FROM ORDENCOMPRACEREAL WHERE ORD_UEN = ? AND ORD_NUMERO = ?",
                           {db::Value(uenOrden), db::Value(numeroOrden)}, modo,
                           "La Orden de Compra Seleccionada No Existe", rs);
}

// The plant must exist, while its presentations are optional. A plant with several presentations
// gives several rows for one silo, so the number of rows in `rs` is not a number of silos.
bool ValidarSilo(data::Session& s, std::int16_t uenPlanta, std::int16_t planta, std::int16_t silo,
                 std::string_view modo, db::RecordSet& rs) {
    return ValidarSinAyuda(
        s,
        "SELECT * FROM SILOS INNER JOIN PLANTAS ON PTA_CODIGOUEN = SIL_UENPLANTA AND PTA_CODIGO = SIL_PLANTA "
        "LEFT JOIN PLANTASPRESENTACION ON PLP_UENPLANTA = SIL_UENPLANTA AND PLP_CODIGOPLANTA = SIL_PLANTA "
        "LEFT JOIN PRESENTACIONESPLANTA ON PPL_CODIGO = PLP_CODIGOPRESENTACION WHERE SIL_UENPLANTA = ? AND "
        "SIL_PLANTA = ? AND SIL_CODIGO = ?",
        {db::Value(uenPlanta), db::Value(planta), db::Value(silo)}, modo, "El Silo Seleccionado No Existe",
        rs);
}

bool ValidarContratoMaquila(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                            std::int32_t numeroContrato, std::int16_t carga, std::int32_t, std::int16_t,
                            std::int32_t, std::string_view modo, db::RecordSet& rs) {
    std::string sql =
        "SELECT * FROM MQLCONTRATO WHERE MQL_CTO_COMPRAVENTA = ? AND MQL_CTO_UENCONTRATO = ? AND "
        "MQL_CTO_NUMEROCONTRATO = ?";
    db::Params clave{db::Value(compraVenta), db::Value(uenContrato), db::Value(numeroContrato)};
    // Load 0 leaves the three base values; load 12 adds a fourth condition and its value.
    filtrarSiNoCero(sql, clave, "MQL_CTO_CARGA", carga);
    return ValidarSinAyuda(s, sql, clave, modo, "El Contrato Seleccionado No Existe", rs);
}

bool ValidarContratoCereal(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                           std::int32_t numeroContrato, std::int16_t carga, std::int16_t,
                           std::string_view modo, db::RecordSet& rs) {
    std::string sql = kSqlContratoCereal;
    db::Params clave{db::Value(compraVenta), db::Value(uenContrato), db::Value(numeroContrato)};
    filtrarSiNoCero(sql, clave, "CTO_CARGA", carga);
    // The lookup keeps the contract chosen before when it is left without a choice.
    s.GLO_NumeroContratoElegido = 0;
    // The number chosen before was set to 0 ahead of the first read, so the session holds 0
    // afterwards also in mode "L" and when the typed contract was found.
    return ValidarConResultado(
        s, sql, clave, modo, "MFRMGrillaContratosSeleccion",
        [&](const ResultadoAyuda&) {
            // The purchase or sale side stays the caller's, and UEN and number come from the
            // lookup. These are three values, which is why the second query is the one without the
            // load filter: with it the SQL could have four marks. The picked contract may
            // therefore be of another load.
            return db::Params{db::Value(compraVenta), db::Value(s.GLO_UenElegida),
                              db::Value(s.GLO_NumeroContratoElegido)};
        },
        "El Contrato Seleccionado No Existe", rs, true, {{"CompraVenta", db::Value(compraVenta)}},
        kSqlContratoCereal);
}

// Usage "P" selects the distances to plants, whose key includes the plant's UEN.
bool ValidarDistanciaPlanta(data::Session& s, std::int16_t uenProductor, std::int16_t productor,
                            std::int16_t establecimiento, std::int16_t lote, std::int16_t uenPlanta,
                            std::int16_t planta, std::int16_t soloAsignada, std::string_view modo,
                            db::RecordSet& rs) {
    return ValidarDistancia(s, "P", uenProductor, productor, establecimiento, lote, uenPlanta, planta,
                            soloAsignada, modo,
                            "La Planta Seleccionada no tiene Definida Distancias a Campos", rs);
}

// A destination has no UEN, so 0 is bound in that part of the key and the stored distance must
// have 0 there to be found.
bool ValidarDistanciaDestino(data::Session& s, std::int16_t uenProductor, std::int16_t productor,
                             std::int16_t establecimiento, std::int16_t lote, std::int16_t destino,
                             std::int16_t soloAsignada, std::string_view modo, db::RecordSet& rs) {
    return ValidarDistancia(s, "D", uenProductor, productor, establecimiento, lote, 0, destino, soloAsignada,
                            modo, "El Destino Seleccionado no tiene Definido Distancias a Campos", rs);
}

bool ValidarBoletin(data::Session& s, std::int16_t uenBoletin, std::int32_t numeroBoletin, std::int16_t carga,
                    std::int16_t campania, std::int16_t uenProductor, std::int32_t cuenta,
                    std::string_view modo, db::RecordSet& rs) {
    // Used twice in the query, as a column and in the WHERE clause, because SQL does not let the
    // condition refer to the column's alias. The outer COALESCE gives 0 for a set with no
    // certificates, where SUM would give null and the comparison would not be true.
    constexpr const char* kCertificados =
        "COALESCE((SELECT SUM(COALESCE(RBC_KILOSBRUTOC1116A, 0)) FROM ROMANEOSBOLETINCERTIFICADO WHERE "
        "RBC_UENBOLETIN = CON_UENBOLETIN AND RBC_NUMEROBOLETIN = CON_NUMEROBOLETIN), 0)";
    std::string sql =
        "SELECT * FROM CONJUNTOBOLETINCABEZA WHERE CON_UENBOLETIN = ? AND CON_NUMEROBOLETIN = ?";
    db::Params clave{db::Value(uenBoletin), db::Value(numeroBoletin)};
    if (modo == "P") {
        // Only the producer's set of that load and campaign with certified kilos still to settle.
        sql = std::string("SELECT CONJUNTOBOLETINCABEZA.*, ") + kCertificados +
              " AS KILOSCERTIFICADOS FROM CONJUNTOBOLETINCABEZA INNER JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = "
              "CON_UENPRODUCTOR AND MAE_CODIGO = CON_CODIGOPRODUCTOR INNER JOIN CARGAS ON CAR_CODIGO = "
              "CON_CARGA WHERE CON_UENBOLETIN = ? AND CON_NUMEROBOLETIN = ? AND MAE_CODIGOUEN = ? AND "
              "MAE_CODIGO = ? AND CAR_CODIGO = ? AND CON_CAMPANIA = ? AND CON_ESTADO = 'B' AND " +
              kCertificados +
              " > COALESCE((SELECT SUM(COALESCE(PCS_KILOSLIQUIDADOS, 0)) FROM PROFORMACOMPRASSECUNDARIAS "
              "WHERE PCS_UENBOLETIN = CON_UENBOLETIN AND PCS_NUMEROBOLETIN = CON_NUMEROBOLETIN), 0)";
        // These follow the two key values already present, in the order of the marks: producer's
        // UEN, account, load, campaign. The comparison in the query is strict: with 30000 kilos
        // certified, 28000 settled leaves the set eligible and 30000 settled makes it count as
        // missing.
        clave.insert(clave.end(), {db::Value(uenProductor), db::Value(cuenta), db::Value(carga),
                                   db::Value(static_cast<std::int32_t>(campania))});
    }
    rs = lectura(s).query(sql, clave);
    if (!rs.eof()) return true;
    if (modo == "L") return false;
    // What a set lookup would start from must exist; otherwise there is nothing to say.
    db::RecordSet preset;
    // The three checks run in mode "L" to stay silent and write to `preset`, which is thrown away.
    // The first one that fails ends the search, and False is then returned with no message.
    if (!ValidarCarga(s, carga, "L", preset) || !ValidarUen(s, uenProductor, "L", "L", preset) ||
        !ValidarCuenta(s, uenProductor, cuenta, "L", "L", preset)) {
        rs = db::RecordSet();
        return false;
    }
    advertir(s, "El Boletín Seleccionado No Existe");
    rs = db::RecordSet();
    return false;
}

// The kilometre must match exactly; no nearer step of the tariff is looked for. A missing one is
// False without a message, whatever the mode.
bool ValidarTarifa(data::Session& s, const std::string& tarifa, std::int16_t kilometro, std::string_view,
                   db::RecordSet& rs) {
    rs = lectura(s).query("SELECT * FROM TARIFAS WHERE TAR_Codigo = ? AND TAR_KILOMETRO = ?",
                          {db::Value(tarifa), db::Value(static_cast<std::int32_t>(kilometro))});
    return !rs.eof();
}

// Outside mode "L" an unknown operation type also gives True, with an empty set, so the caller
// must test `rs.eof()` before it uses the row.
bool ValidarTipoOperacionPesada(data::Session& s, const std::string& operacion, std::int16_t codigo,
                                std::string_view modo, db::RecordSet& rs) {
    rs = lectura(s).query("SELECT * FROM TIPOOPERACIONPESADAS WHERE TOP_OPERACION = ? AND TOP_CODIGO = ?",
                          {db::Value(operacion), db::Value(codigo)});
    return !rs.eof() || modo != "L";
}

// Asks for presentations, not for the plant: an existing plant with none gives False. One with
// several leaves a row for each of them in `rs`.
bool ValidarPlantaConPresentaciones(data::Session& s, std::int16_t uenPlanta, std::int16_t planta,
                                    std::string_view, db::RecordSet& rs) {
    rs = lectura(s).query(
        "SELECT * FROM PRESENTACIONESPLANTA INNER JOIN PLANTASPRESENTACION ON PLP_CODIGOPRESENTACION = "
        "PPL_CODIGO WHERE PLP_UENPLANTA = ? AND PLP_CODIGOPLANTA = ?",
        {db::Value(uenPlanta), db::Value(planta)});
    return !rs.eof();
}

// Compares the confirmation day in GLO_FechaAuxiliar, which the caller must set beforehand, with
// the weighing day plus the tolerance. Unless parameter 34 is "1" there is no limit.
bool ValidarToleranciaConfirmacion(data::Session& s, const db::DateTime& fechaPesada) {
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 34) != "1") return true;
    // The time is dropped before the days are added, and the limit day itself is accepted. Weighed
    // on 10 March at 18:00 with 3 days of tolerance, the slip can be confirmed through the 13th
    // and is refused on the 14th.
    const db::DateTime limite =
        db::DateTime::fromSerial(fechaPesada.dateOnly().toSerial() + s.Ini.GLO_DiasToleranciaConfirmacion);
    if (s.GLO_FechaAuxiliar.dateOnly() <= limite) return true;
    // Shows the message and returns False without changing a date; applying the stock date it
    // announces is left to the caller.
    s.GLO_RespuestaMsg = db::Value(std::to_string(static_cast<int>(s.host.msgBox(
        "El Romaneo no se puede Confirmar\rcon la Fecha de la Pesada\rporque se Exedieron los días de "
        "Tolerancia\rEstablecidos para tal Operatoria\rEl Romaneo será confirmado con la Fecha Establecida\r"
        "para el Stock de Daduzude",
        ui::msg::Critical, kAdvertencia))));
    return false;
}

// ---- plants, deposits and article categories

namespace {

// The presentations are joined outer, so a plant without them is still found, and one with several
// comes back in several rows.
constexpr const char* kSqlPlanta =
    "SELECT * FROM PLANTAS LEFT JOIN PLANTASPRESENTACION ON PLP_UENPLANTA = PTA_CODIGOUEN AND "
    "PLP_CODIGOPLANTA = PTA_CODIGO LEFT JOIN PRESENTACIONESPLANTA ON PPL_CODIGO = PLP_CODIGOPRESENTACION "
    "WHERE PTA_CODIGOUEN = ? AND PTA_CODIGO = ?";
constexpr const char* kSqlDeposito = "SELECT * FROM DEPOSITOS WHERE DEP_DEPOSITO = ?";

}  // namespace

bool ValidarPlanta(data::Session& s, std::int16_t uen, std::int16_t planta, std::string_view modo,
                   db::RecordSet& rs) {
    return ValidarConAyuda(s, kSqlPlanta, {db::Value(uen), db::Value(planta)}, modo, "MFRMGrillaPlantas",
                           [&] {
                               // UEN and plant both come from the lookup. `FPLIUENPlanta` hands it
                               // the typed UEN, but the picked plant is accepted under whatever
                               // UEN the session then holds.
                               return db::Params{db::Value(s.GLO_UenElegida), db::Value(s.GLO_PlantaElegida)};
                           },
                           "La Planta Seleccionada No Existe", rs, true, {{"FPLIUENPlanta", db::Value(uen)}});
}

// Does not use the shared path because existence is not enough here: a stored deposit can still be
// turned away for its UEN, and then goes to the lookup like an unknown code.
bool ValidarDeposito(data::Session& s, std::int16_t deposito, std::string_view modo, db::RecordSet& rs) {
    rs = lectura(s).query(kSqlDeposito, {db::Value(deposito)});
    if (!rs.eof()) {
        const db::Value uen = rs["DEP_UEN"];
        // A deposit of no UEN belongs to every one.
        if (s.GLO_UsaDepositosAjenos || uen.isNull() || uen.toInt16() == s.GLO_UenProceso) return true;
    } else if (modo == "L") {
        return false;  // the empty set stays in `rs`
    }
    // The lookup keeps the deposit chosen before when it is left without a choice: that one must not
    // pass for the user's choice.
    s.GLO_DepositoElegido = 0;
    AbrirAyudaSeleccion(s, "MFRMGrillaDepositos");
    rs = lectura(s).query(kSqlDeposito, {db::Value(s.GLO_DepositoElegido)});
    if (!rs.eof()) return true;
    advertir(s, "El Depósito seleccionado No Existe");
    rs = db::RecordSet();
    return false;
}

// Tests the form alone: 13 or 14 digits, with the check digit not verified. The text is not
// trimmed, so a leading or trailing space makes it fail.
bool ValidarGLN(const std::string& texto) {
    return (texto.size() == 13 || texto.size() == 14) &&
           std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool ValidarRubro(data::Session& s, const std::string& rubro, std::string_view modo, db::RecordSet& rs) {
    // The rubro lookup leaves without touching the chosen rubro: an earlier lookup's choice must not
    // count as this one's. The typed code is copied first (a caller may pass that global itself).
    const db::Value codigo(rubro);
    if (modo != "L") s.GLO_RubroElegido.clear();
    // `codigo` is used instead of `rubro` because the caller's text may be the very global that
    // was just cleared, and a blank code would then be read.
    return ValidarConAyuda(
        s, "SELECT * FROM RUBROARTICULO WHERE RUB_CODIGO = ?", {codigo}, modo, "MFRMGrillaRubros",
        [&] { return db::Params{db::Value(s.GLO_RubroElegido)}; }, "El Rubro seleccionado No Existe", rs);
}

bool ValidarArticulo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                     std::int32_t articulo, std::string_view modo, db::RecordSet& rs) {
    constexpr const char* kSql =
        "SELECT * FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = ?";
    // Puts the typed group in the session before the lookup opens, so the picked key starts with
    // it unless the lookup stores another. Mode "L" opens nothing and leaves the field alone.
    if (modo != "L") s.GLO_RubroElegido = rubro;
    return ValidarConAyuda(
        s, kSql, {db::Value(rubro), db::Value(subrubro), db::Value(articulo)}, modo, "MFRMGrillaArticulo",
        [&] {
            return db::Params{db::Value(s.GLO_RubroElegido), db::Value(s.GLO_SubrubroElegido),
                              db::Value(static_cast<std::int32_t>(s.GLO_ArticuloElegido))};
        },
        "No asigna Articulo", rs);
}

bool ValidarContrato(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                     std::int32_t numeroContrato, std::int16_t carga, std::int32_t campania,
                     std::int16_t uenCuenta, std::int32_t cuenta, std::string_view modo, std::string_view,
                     db::RecordSet& rs) {
    // The unfiltered query is kept apart before any condition is added, because the picked
    // contract is read with these three marks alone.
    const std::string sinFiltros =
        "SELECT * FROM CONTRATOS WHERE CTO_COMPRAVENTA = ? AND CTO_UENCONTRATO = ? AND CTO_NUMEROCONTRATO = "
        "?";
    std::string sql = sinFiltros;
    db::Params extra;
    // Load and campaign are independent filters, and 0 in either means no filter. The conditions
    // are added in the order in which `extra` collects their values.
    if (carga != 0) {
        sql += " AND CTO_CARGA = ?";
        extra.emplace_back(carga);
    }
    if (campania != 0) {
        sql += " AND CTO_CAMPANIA = ?";
        extra.emplace_back(campania);
    }
    db::Params clave{db::Value(compraVenta), db::Value(uenContrato), db::Value(numeroContrato)};
    // The optional values go after the three fixed ones, as their marks do. With load 5 and no
    // campaign the key has four values; with both filters it has five.
    clave.insert(clave.end(), extra.begin(), extra.end());
    s.GLO_NumeroContratoElegido = 0;
    // The contract chosen in the lookup is read without the load and campaign filters.
    return ValidarConResultado(
        s, sql, clave, modo, "MFRMGrillaContratosSeleccion",
        [&](const ResultadoAyuda&) {
            // UEN and number come from the lookup while the side stays the caller's, so the form
            // must take load, campaign and account from `rs` and not assume the typed ones.
            return db::Params{db::Value(compraVenta), db::Value(s.GLO_UenElegida),
                              db::Value(s.GLO_NumeroContratoElegido)};
        },
        "El Contrato Seleccionado No Existe", rs, true,
        {{"CompraVenta", db::Value(compraVenta)},
         {"UenCuenta", db::Value(uenCuenta)},
         {"CodigoCuenta", db::Value(cuenta)}},
        sinFiltros);
}

// Reads an enabled tariff agreement, where a null CTA_INHABILITADO means enabled. A disabled one
// is treated exactly like a missing one, and the message names both possibilities.
// `soloTarifaOficial` is read here and not changed.
bool ValidarConvenioTarifa(data::Session& s, std::int16_t convenio, std::string_view modo, db::RecordSet& rs,
                           bool& soloTarifaOficial) {
    constexpr const char* kHabilitado = " WHERE CTA_CODIGOCON = ? AND COALESCE(CTA_INHABILITADO, 0) = 0";
    // The optional join has to stand between the table and the WHERE text, which is why the
    // condition is a separate piece. With the join, an agreement whose tariff is not among the
    // official ones is not found.
    const std::string sql =
        std::string("SELECT * FROM CONVENIOTARIFA") +
        (soloTarifaOficial ? " INNER JOIN TARIFASOFICIAL ON TAO_TARIFA = CTA_CODIGOTAR" : "") + kHabilitado;
    rs = lectura(s).query(sql, {db::Value(convenio)});
    // Mode "L" returns here with its verdict and leaves the set open, even when it is empty; the
    // other modes release it after the message.
    if (!rs.eof() || modo == "L") return !rs.eof();
    // There is no lookup of tariff agreements: the user is told and nothing is chosen.
    advertir(s, "El convenio seleccionado NO EXISTE o está INHABILITADO");
    rs = db::RecordSet();
    return false;
}

}  // namespace business
