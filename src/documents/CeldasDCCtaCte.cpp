/*
 * Checks, refills and looks up the cells of a grid of debit and credit notes while a user edits
 * it. ValidarCelda refills the record cell of a typed account or code and then reads the row found
 * through busquedas_, the lookups it shares with Llenar. ActualizarCelda follows an accepted cell:
 * it refills what depends on it, or refreshes the totals. ButtonClicked runs the same two steps in
 * that order on a value chosen in a lookup window, and puts the former text back when the check
 * refuses it.
 */
#include "documents/CeldasDCCtaCte.h"

#include "business/ValidadoresCodigo.h"
#include "documents/GrillaValores.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace documents {

namespace {

// A cell's text from `desde` (0-based), spaces and the mask's fill characters taken off.
std::string parte(const std::string& texto, std::size_t desde, std::size_t largo = std::string::npos) {
    // A text that ends before `desde` gives an empty part; without this test substr would throw
    // for a start past the end, as with "1" read from position 2.
    if (desde >= texto.size()) return "";
    std::string p = texto.substr(desde, largo);
    // Fill characters become spaces first so that one trim removes both: "01123__" read from
    // position 2 gives "123". A gap inside the part stays as a space.
    for (char& c : p)
        if (c == '_') c = ' ';
    return std::string(os::trimSpaces(p));
}

// A number typed with leading zeros names the same entity as without them.
std::string sinCerosIzquierda(const std::string& t) {
    // "007" gives "7" and "000" gives "0", not an empty text. An empty text or one with any
    // character that is not a digit comes back unchanged.
    const std::size_t i = t.find_first_not_of('0');
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return t;
    return i == std::string::npos ? "0" : t.substr(i);
}

}  // namespace

// The choice comes back through two session fields, not through a result of the call, so they are
// read right after the window closes.
std::optional<std::string> ElegirCuentaDC(data::Session& s, ui::Container& fondo) {
    business::AbrirAyudaSeleccion(s, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
    fondo.refresh();
    // Both numbers must be above 0; a branch without an account, or the reverse, counts as no
    // choice.
    if (s.GLO_UenElegida <= 0 || s.GLO_CodigoElegido <= 0) return std::nullopt;
    char uen[8];
    // The two digits matter because ValidarCelda cuts the cell after its second character: branch
    // 3 and account 1205 give "031205", read back as "03" and "1205".
    std::snprintf(uen, sizeof uen, "%02d", static_cast<int>(s.GLO_UenElegida));
    return uen + std::to_string(s.GLO_CodigoElegido);
}

// Unlike the account lookup, this one returns its choice in the `resultado` of the opening, which
// is why `a` stays alive until the end of the function.
std::optional<std::string> ElegirCodigoDC(forms::Formulario& form, data::Session& s, ui::Container& fondo) {
    forms::Apertura a{s, "MFRMAyuCodComprobante"};
    a.llamador = &form;
    a.propiedades = {{"Action", db::Value::byte(5)},
                     {"primeractivacion", db::Value(true)},
                     {"tipocomp", db::Value("")},
                     {"tipoentidad", db::Value(std::int16_t{1})},
                     {"visionctacte", db::Value(std::int32_t{0})},
                     {"origen", db::Value::byte(2)},
                     {"conceptocaja", db::Value::byte(0)},
                     {"ingresoegreso", db::Value::byte(0)},
                     {"afectacion", db::Value("")},
                     {"ClaseMov", db::Value::byte(0)}};
    forms::AbrirFormularioOAvisar(a);
    fondo.refresh();
    // A row that cannot be read as a number falls back to -1 and so counts as nothing chosen, as
    // row 0 does.
    if (a.resultado["selfila"].toInt32Or(-1) <= 0) return std::nullopt;
    const auto texto = [&](const char* c) {
        const db::Value v = a.resultado[c];
        return v.toText();
    };
    return texto("TCC_TIPO") + texto("TCC_CODIGO");
}

// The form, session, grid, tabs and frame are held by reference and must outlive this object. The
// mode is copied, so a later change of it in the form does not reach the restriction check.
CeldasDCCtaCte::CeldasDCCtaCte(forms::Formulario& form, data::Session& s, GrillaDocumento& grilla,
                               ui::TabControl& solapas, ui::Container& fondo, BusquedasDCCtaCte busquedas,
                               std::uint8_t accion, std::function<void()> totales)
    : form_(form),
      s_(s),
      grilla_(grilla),
      solapas_(solapas),
      fondo_(fondo),
      busquedas_(busquedas),
      accion_(accion),
      totales_(std::move(totales)) {}

// Passing busquedas_ is what lets ValidarCelda see whether the row was found, so a check of it
// must come after this call.
void CeldasDCCtaCte::Llenar(int fila, int columna) {
    LlenarCeldaDCCtaCte({form_, grilla_.Grilla(), grilla_.Tabla(), s_}, fila, columna, nullptr, busquedas_);
}

// Always false, so that a check can show its message and refuse the cell in one return.
bool CeldasDCCtaCte::Rechazar(const std::string& mensaje) {
    AvisoGrillaSolapa(form_, grilla_.Grilla(), solapas_, mensaje);
    return false;
}

bool CeldasDCCtaCte::ValidarCelda(int fila, int columna) {
    return forms::ConManejoError(form_.host(), false, [&] {
        ui::Grid& g = grilla_.Grilla();
        const auto obligatorio = [&] {
            return Rechazar(MensajeObligatorio(grilla_.Tabla().Columna(columna).Titulo));
        };
        const std::string texto = forms::ObtenerCelda(form_, g, fila, columna, false, "");
        switch (columna) {
            case coldc::Cuenta: {
                if (texto.empty()) return obligatorio();
                const std::string uen = parte(texto, 0, 2), cuenta = parte(texto, 2);
                // The restrictions are asked only when both parts are there, with leading zeros
                // off: "010045" is asked as "1" and "0045" becomes "45". A cell with one part goes
                // straight to the row lookup. Asking before Llenar means a denied account does not
                // touch the record cell.
                if (!uen.empty() && !cuenta.empty() &&
                    !permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1",
                                                           sinCerosIzquierda(uen), sinCerosIzquierda(cuenta),
                                                           "", "", treasury::ObtenerLetraAccion(accion_)))
                    return Rechazar("Acceso Denegado por Módulo de Seguridad");
                Llenar(fila, coldc::RecordCuenta);
                if (!data::TieneFila(&busquedas_.cuenta)) return Rechazar("Cuenta Inexistente");
                return true;
            }
            case coldc::Codigo: {
                if (texto.empty()) return obligatorio();
                Llenar(fila, coldc::RecordCodigo);
                if (!data::TieneFila(&busquedas_.codigo))
                    return Rechazar("Código Débito/Crédito Inexistente");
                // The code exists at this point, but a note needs a ledger account to be posted
                // to, so an empty one refuses the code with its own message.
                if (data::CampoSiHay(&busquedas_.codigo, "TCC_CUENTAFISICA").toText().empty())
                    return Rechazar("Cuenta Contable Inexistente");
                return true;
            }
            case coldc::DH:
                if (texto.empty()) return obligatorio();
                // The comparison is exact: a lower-case "d" is refused.
                if (texto != "D" && texto != "H") return Rechazar("Afectacion debe ser D o H");
                return true;
            case coldc::Monto:
                // The sign is the note's own: only a missing amount is refused.
                return MontoCargado(texto) ? true : obligatorio();
            default:
                return true;
        }
    });
}

void CeldasDCCtaCte::ActualizarCelda(int fila, int columna) {
    forms::ConManejoError(form_.host(), false, [&] {
        const auto cambiada = [&] {
            // The reference is the column's stored value, not the previous content of the cell, so
            // leaving a cell with the same text refills nothing and keeps what was edited in the
            // dependent cells.
            return grilla_.Grilla().value(fila, columna) != grilla_.Tabla().Columna(columna).ValorGuardado;
        };
        if (columna == coldc::Cuenta && cambiada()) {
            for (int c : {coldc::RecordCuenta, coldc::Nombre}) Llenar(fila, c);
        } else if (columna == coldc::Codigo && cambiada()) {
            // "Detalle" (14) is left out of the list, so a text typed there survives a change of
            // code, while the side in 15 is replaced.
            for (int c : {coldc::RecordCodigo, 9, 10, 11, 12, coldc::Vision, coldc::DH}) Llenar(fila, c);
        } else if (columna == coldc::Monto) {
            // No comparison here: the totals are refreshed even when the amount is the same.
            totales_();
        }
        return true;
    });
}

void CeldasDCCtaCte::ButtonClicked(int columna, int fila) {
    forms::ConManejoError(form_.host(), false, [&] {
        ui::Grid& g = grilla_.Grilla();
        forms::DefinicionTabla& t = grilla_.Tabla();
        // Comes before the tests below, so the row mark is taken off even by a click that does
        // nothing else.
        forms::DesmarcarFila(form_, g, t);
        // With 3 rows of data, rows 1 to 4 are accepted: the fourth is the one where a new note
        // starts.
        if (fila < 1 || fila > g.dataRowCnt() + 1) return true;
        if (columna != coldc::BotonCuenta && columna != coldc::BotonCodigo) return true;
        const int destino = columna == coldc::BotonCuenta ? coldc::Cuenta : coldc::Codigo;
        // Read before the choice is written, since it is the only copy from which a refused choice
        // can be undone.
        const std::string anterior = g.value(fila, destino);
        const std::optional<std::string> eleccion =
            columna == coldc::BotonCuenta ? ElegirCuentaDC(s_, fondo_) : ElegirCodigoDC(form_, s_, fondo_);
        const bool elegido = eleccion.has_value();
        std::string nuevo = eleccion.value_or("");
        if (elegido) forms::AsignarCelda(form_, g, t, fila, destino, false, "", nuevo);
        // The account lookup closed without a choice leaves the cell unchecked; the code's is checked
        // in any case.
        if (elegido || columna == coldc::BotonCodigo) {
            // A refusal ends here with the focus on the cell, so ActualizarCelda never refills the
            // row from a refused value.
            if (!ValidarCelda(fila, destino)) {
                std::string v = anterior;
                forms::AsignarCelda(form_, g, t, fila, destino, false, "", v);
                grilla_.Activar(fila, destino);
                return true;
            }
            ActualizarCelda(fila, destino);
        }
        // A row still empty, as after a cancelled account lookup on a new one, sends the user to
        // its first column; otherwise the focus moves on from the button's column.
        if (forms::EsFilaVacia(form_, g, t, fila))
            grilla_.Activar(fila, forms::BuscarPrimeraColumna(form_, g, t));
        else
            grilla_.Activar(fila, forms::BuscarColumnaSiguiente(form_, g, t, columna));
        return true;
    });
}

}  // namespace documents
