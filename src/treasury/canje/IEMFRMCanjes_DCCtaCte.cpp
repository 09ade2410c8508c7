// The canje's D/C notes on accounts ("D/C Cta. Cte.") in entry mode: the cell filler of its 25 columns
// (a stored line's and the cells that follow the typed keys), the cell checks (account with the
// user's restrictions, D/C code, grouping enabled for both, detail, due date inside the window around
// the entry date and outside the closed period, side, currency of the code, rate and amount), the
// refresh of an edited cell, and the three lookups. The row check, the mark, the leave-cell rule and
// the keys are the kit's documents::GrillaDocumento ones.
#include "business/ValidadoresCodigo.h"
#include "documents/CeldasDCCtaCte.h"
#include "documents/GrillaValores.h"
#include "documents/LectorDocumento.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <charconv>
#include <cstdio>

namespace treasury::canje {

namespace {

namespace cd = coldcctacte;

// The characters from position `desde` (from 1), at most `cuantos`; "" past the end.
std::string medio(const std::string& t, std::size_t desde, std::size_t cuantos = std::string::npos) {
    // `desde - 1` is unsigned, so a `desde` of 0 wraps to a huge number and gives "" as a position
    // past the end does. The test also keeps `substr` from throwing on a short key.
    return desde - 1 < t.size() ? t.substr(desde - 1, cuantos) : std::string();
}

// A text's whole number; 0 when empty or not numeric (the lookups take it so).
long long numero(std::string_view t) {
    // Goes through `from_chars`, which takes no leading plus and stops at the first character that
    // is not a digit.
    t = os::trimSpaces(t);
    long long n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be consumed: "007" gives 7, while "12a", "12.5" and a number too large
    // for `long long` give 0. Callers can't tell a typed 0 from an unreadable text.
    return ec == std::errc() && p == t.data() + t.size() ? n : 0;
}

// A key cell's first two characters and the rest, each trimmed, the mask's fill taken off.
std::pair<std::string, std::string> partes(std::string t) {
    // The fill becomes blanks before the cut, so positions don't move: "1_45____" gives "1" and
    // "45", and a cell holding nothing but fill gives two empty parts.
    for (char& c : t)
        if (c == '_') c = ' ';
    return {std::string(os::trimSpaces(medio(t, 1, 2))), std::string(os::trimSpaces(medio(t, 3)))};
}

// A field as the text a cell takes: null becomes "", a date becomes eight digits without
// separators, and amounts and rates pass through Currency so that both are written alike.
std::string campo(const data::Recordset* rs, const char* nombre) {
    const db::Value v = data::CampoSiHay(rs, nombre);
    if (v.isNull()) return {};
    if (v.type() == db::Type::Date) return v.toDate().yyyymmdd();
    if (v.type() == db::Type::Currency || v.type() == db::Type::Double) return v.toCurrency().toString();
    return v.toText();
}

// The cells a stored line gives as they are.
struct Directa {
    int columna;
    const char* campo;
};
// These columns are written just from a stored line. In a refresh without one the filler leaves
// them alone, since they hold what the user typed.
constexpr Directa kDirectas[] = {{14, "IMD_AGRUPACION"},
                                 {18, "IMD_REFERENCIA"},
                                 {21, "IMD_MONEDA"},
                                 {24, "IMD_CAMBIO"},
                                 {cd::Monto, "IMD_NETOLOCAL"}};
// The D/C code's data, from its lookup.
constexpr Directa kDelCodigo[] = {
    {9, "TCC_DENOMINACION"}, {10, "TCC_CODIGOCTACTE"}, {11, "TCC_CLASEMOV"}, {12, "TCC_TIPOENTIDAD"}};

// Days allowed before and after the entry date; 1825 is 5 times 365, so leap days leave the upper
// end slightly short of five calendar years.
constexpr int kDiasAntes = 7, kDiasDespues = 1825;

}  // namespace

// Ties the grid's hooks to this section's methods. The checks and the refresh work through lookups
// kept in the form (`PR_Aux_CuentaDC`, `PR_Aux_CodComprobanteDC`, `PR_Aux_AgrupacionDC`,
// `PR_Aux_MonedaDC`), which hold one row's data at a time: the last one looked up.
void IEMFRMCanjes::ConectarDCCtaCte() {
    documents::GrillaDocumento& grilla = Grilla(subarea::DCCtaCte);
    documents::GrillaDocumento::Ganchos& d = grilla.ganchos();
    // The order follows the dependencies: account (2) and D/C code (6) come before the grouping
    // (14), which is checked against both, and the code comes before the currency (21), which must
    // agree with the code's own.
    grilla.RevisarFila(s_, "SsprDCCtaCte", {2, 6, 14, 18, 19, cd::DH, 21, 24, cd::Monto});
    d.validarCelda = [this](int fila, int columna) { return SsprDCCtaCte_ValidarCelda(fila, columna); };
    d.recalcularCelda = [this](int fila, int columna) { SsprDCCtaCte_ActualizarCelda(fila, columna); };
    d.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return SsprDCCtaCte_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    d.nombreTabla = "D/C Cta. Cte.";
    d.tituloBorrado = "Desea realmente Eliminar el Débito/Crédito ?";
    // Deleting a note needs just new totals. Unlike the hooks of the Cta. Cte. and Varios grids,
    // this one releases no record lock, so the row's key goes unused.
    d.filaBorrada = [this](const std::string&) { TotalesDCCtaCte(); };
    // The lookups write into the grid, so the buttons do nothing outside edit mode.
    SsprDCCtaCte.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCCtaCte_ButtonClicked(columna, fila);
    };
}

// ---- the cell filler

void IEMFRMCanjes::SsprDCCtaCte_LlenarCelda(int fila, int columna, data::Recordset* linea) {
    // Fills one cell, or one of the form's lookups, in two ways: with `linea` from the stored
    // line, without it from the keys already in the row. Columns 4, 8, 16 and 22 write no cell;
    // they load the account, D/C code, grouping and currency that other columns read, so they must
    // be filled before those.
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCCtaCte;
        forms::DefinicionTabla& t = Tabla(subarea::DCCtaCte);
        const auto poner = [&](std::string valor, const char* formato = "") {
            forms::AsignarCelda(*this, g, t, fila, columna, false, formato, valor);
        };
        const auto celda = [&](int c) { return forms::ObtenerCelda(*this, g, fila, c, false, ""); };
        // `conLinea` says whether a line was passed and `l` whether it has a row. A recordset
        // without a row still takes the stored-line branches, not the typed-key ones.
        const data::Recordset* l = linea && data::TieneFila(linea) ? linea : nullptr;
        const bool conLinea = linea != nullptr;
        for (const Directa& d : kDirectas)
            if (d.columna == columna) {
                if (conLinea) poner(campo(l, d.campo));
                return true;
            }
        // Columns 9 to 12 come from the D/C code's lookup even when a stored line is given, so
        // column 8 must have been filled for this same row.
        for (const Directa& d : kDelCodigo)
            if (d.columna == columna) {
                poner(campo(&PR_Aux_CodComprobanteDC, d.campo));
                return true;
            }
        switch (columna) {
            case 1: {
                if (!conLinea) break;
                // The number is characters 7 to 16 of the movement key, without leading zeros:
                // "0000000123" there shows as "123".
                const std::string clave = campo(l, "IMD_CLAVEMOVIMIENTO");
                poner(clave.empty() ? "" : std::to_string(numero(medio(clave, 7, 10))));
                break;
            }
            case 2: {
                if (!conLinea) break;
                const std::string entidad = campo(l, "IMD_CODIGOENTIDAD");
                std::string cuenta;
                if (!entidad.empty()) {
                    // The first part is padded to two digits because `partes` cuts the cell after
                    // two characters: "00001" followed by "0000000123" becomes "01123", read back
                    // as "01" and "123". At most five characters are converted, so the buffer is
                    // large enough.
                    char uen[8];
                    std::snprintf(uen, sizeof uen, "%02lld", numero(medio(entidad, 1, 5)));
                    cuenta = uen + std::to_string(numero(medio(entidad, 6, 10)));
                }
                poner(cuenta);
                break;
            }
            case 4: {
                // The old account is dropped first. With half a key typed nothing is read, the
                // lookup stays empty, and the cell check then reports a missing account rather
                // than accepting the previous one.
                PR_Aux_CuentaDC.reset();
                const auto [uen, codigo] = partes(celda(2));
                if (!uen.empty() && !codigo.empty())
                    PR_Aux_CuentaDC.emplace(LeerCuentaMaestro(s_, static_cast<std::int16_t>(numero(uen)),
                                                              static_cast<std::int32_t>(numero(codigo))));
                break;
            }
            case 5:
                poner(campo(&PR_Aux_CuentaDC, "MAE_RAZONSOCIAL"));
                break;
            case 6:
                // Type and concept are joined without a separator, the form `partes` takes apart
                // again for column 8.
                if (conLinea) poner(campo(l, "IMD_TIPOCONCTACTE") + campo(l, "IMD_CONCEPTOCTACTE"));
                break;
            case 8: {
                // Same rule as the account: clear, then look up only when both halves of the key
                // are there.
                PR_Aux_CodComprobanteDC.reset();
                const auto [tipo, codigo] = partes(celda(6));
                if (!tipo.empty() && !codigo.empty())
                    AbrirCodComprobante(s_, tipo, codigo, PR_Aux_CodComprobanteDC);
                break;
            }
            case 13: {
                // Reads columns 12 and 10 of the row, which the D/C code fills, so it has to come
                // after them.
                db::RecordSet rs = LeerCtaCteCodigo(s_, static_cast<std::int16_t>(numero(celda(12))),
                                                    static_cast<std::int32_t>(numero(celda(10))));
                poner(rs.eof() ? std::string() : rs["CCC_VISIONCTACTE"].toText());
                break;
            }
            case 16:
                PR_Aux_AgrupacionDC.reset();
                // An empty or non-numeric cell is looked up as grouping 0; the cell check turns
                // away an empty one before getting here.
                PR_Aux_AgrupacionDC.emplace(
                    documents::LeerAgrupacion(s_, static_cast<std::int32_t>(numero(celda(14)))));
                break;
            case 17:
                poner(campo(&PR_Aux_AgrupacionDC, "AGP_DESCRIPCION"));
                break;
            case 19:
                if (conLinea) poner(campo(l, "IMD_FECHAMOVIMIENTO"), "AAAAMMDD");
                break;
            case cd::DH:
                // A stored line keeps the side it was saved with. A new note takes the side of its
                // D/C code as a starting value, which the user can still change.
                poner(conLinea ? campo(l, "IMD_AFECTACION")
                               : campo(&PR_Aux_CodComprobanteDC, "TCC_AFECTACION"));
                break;
            case 22:
                PR_Aux_MonedaDC.reset();
                AbrirMoneda(s_, static_cast<std::int16_t>(numero(celda(21))), PR_Aux_MonedaDC);
                break;
            case 23: {
                if (conLinea) {
                    poner(campo(l, "IMD_NETOMONEDA"));
                    break;
                }
                // Without a stored line the currency amount is derived from the pesos: 15000 at a
                // rate of 1000 gives 15. A rate that is empty, unreadable, zero or negative counts
                // as 1, which avoids a division by zero while the row is half typed.
                const double pesos =
                    db::Currency::parse(celda(cd::Monto)).value_or(db::Currency{}).toDouble();
                double cambio = db::Currency::parse(celda(24)).value_or(db::Currency{}).toDouble();
                if (cambio <= 0) cambio = 1;
                poner(db::Currency::fromDouble(pesos / cambio).toString());
                break;
            }
            default:  // the buttons and the columns past the amount
                break;
        }
        return true;
    });
}

// ---- the checks

bool IEMFRMCanjes::SsprDCCtaCte_Rechazar(const std::string& mensaje) {
    // The result is a constant false, so a check can show its message and refuse the cell in one
    // `return`.
    documents::AvisoGrillaSolapa(*this, SsprDCCtaCte, StabSolapas, mensaje);
    return false;
}

// Checks one cell and, for the account, D/C code, grouping and currency, reloads the matching
// lookup through the filler's columns 4, 8, 16 and 22. It therefore changes form state even when
// it refuses, and later checks and fills of the row rely on what it loaded.
bool IEMFRMCanjes::SsprDCCtaCte_ValidarCelda(int fila, int columna) {
    // An unexpected error refuses the cell: no unchecked note reaches the save.
    return forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCCtaCte;
        const auto obligatorio = [&] {
            return SsprDCCtaCte_Rechazar(
                documents::MensajeObligatorio(Tabla(subarea::DCCtaCte).Columna(columna).Titulo));
        };
        const std::string texto(os::trimSpaces(forms::ObtenerCelda(*this, g, fila, columna, false, "")));
        switch (columna) {
            case 2: {
                const auto [uen, codigo] = partes(texto);
                if (uen.empty() && codigo.empty()) return obligatorio();
                // The user's restrictions are checked before the account is read, and only for a
                // complete key. A half-typed one skips this step and ends as "Cuenta Inexistente",
                // because column 4 looks nothing up.
                if (!uen.empty() && !codigo.empty() &&
                    !permisos::VerificarRestriccionUsuario(
                        s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1", std::to_string(numero(uen)),
                        std::to_string(numero(codigo)), "", "", ObtenerLetraAccion(Action)))
                    return SsprDCCtaCte_Rechazar("Acceso Denegado por Módulo de Seguridad");
                SsprDCCtaCte_LlenarCelda(fila, 4, nullptr);
                if (!data::TieneFila(&PR_Aux_CuentaDC)) return SsprDCCtaCte_Rechazar("Cuenta Inexistente");
                return true;
            }
            case 6:
                if (partes(texto).first.empty() && partes(texto).second.empty()) return obligatorio();
                SsprDCCtaCte_LlenarCelda(fila, 8, nullptr);
                if (!data::TieneFila(&PR_Aux_CodComprobanteDC))
                    return SsprDCCtaCte_Rechazar("Código Débito/Crédito Inexistente");
                return true;
            case 14:
                if (texto.empty()) return obligatorio();
                SsprDCCtaCte_LlenarCelda(fila, 16, nullptr);
                if (!data::TieneFila(&PR_Aux_AgrupacionDC))
                    return SsprDCCtaCte_Rechazar("Agrupacion Inexistente");
                return SsprDCCtaCte_AgrupacionPermitida();
            case 18:
                return texto.empty() ? obligatorio() : true;
            case 19:
                return SsprDCCtaCte_ValidarVencimiento(fila);
            case cd::DH:
                if (texto.empty()) return obligatorio();
                // The comparison is exact, so a lower-case "d" or "h" is refused too.
                if (texto != "D" && texto != "H") return SsprDCCtaCte_Rechazar("Afectacion debe ser D o H");
                return true;
            case 21: {
                if (texto.empty()) return obligatorio();
                SsprDCCtaCte_LlenarCelda(fila, 22, nullptr);
                if (!data::TieneFila(&PR_Aux_MonedaDC)) return SsprDCCtaCte_Rechazar("Moneda Inexistente");
                // A use type that is null, 0 or 1 passes; 2 or more bars the currency from these
                // notes.
                const db::Value uso = data::CampoSiHay(&PR_Aux_MonedaDC, "MON_TIPOUSO");
                if (!uso.isNull() && uso.toInt32() > 1) return SsprDCCtaCte_Rechazar("Moneda no Permitida");
                // A D/C code with a currency of its own admits no other: if the code has 2, typing
                // 1 is refused. A null or 0 in the code, or no code looked up, leaves the choice
                // free.
                const db::Value delCodigo = data::CampoSiHay(&PR_Aux_CodComprobanteDC, "TCC_MONEDA");
                if (data::TieneFila(&PR_Aux_CodComprobanteDC) && !delCodigo.isNull() &&
                    delCodigo.toInt32() > 0 && delCodigo.toInt32() != numero(texto))
                    return SsprDCCtaCte_Rechazar("Moneda no Permitida");
                return true;
            }
            case 24: {
                // Text that doesn't parse gets the same "required" message as an empty cell or a
                // rate of zero or less.
                const std::optional<db::Currency> cambio = db::Currency::parse(texto);
                return cambio && *cambio > db::Currency{} ? true : obligatorio();
            }
            case cd::Monto:
                return documents::MontoCargado(texto) ? true : obligatorio();
            default:
                return true;
        }
    });
}

// The grouping must be one the account holds and the D/C code admits, as looked up last; without both
// lookups any existing grouping passes.
bool IEMFRMCanjes::SsprDCCtaCte_AgrupacionPermitida() {
    const db::Value uen = data::CampoSiHay(&PR_Aux_CuentaDC, "MAE_CODIGOUEN"),
                    cuenta = data::CampoSiHay(&PR_Aux_CuentaDC, "MAE_CODIGO"),
                    tipo = data::CampoSiHay(&PR_Aux_CodComprobanteDC, "TCC_TIPO"),
                    codigo = data::CampoSiHay(&PR_Aux_CodComprobanteDC, "TCC_CODIGO");
    // One null is enough to skip the test, so the grouping can be typed before the account or the
    // code.
    if (uen.isNull() || cuenta.isNull() || tipo.isNull() || codigo.isNull()) return true;
    const std::int32_t elegida = data::CampoSiHay(&PR_Aux_AgrupacionDC, "AGP_CODIGO").toInt32();
    db::RecordSet lista = documents::LeerAgrupacionesCuenta(s_, tipo.toText(), codigo.toText(), uen.toInt16(),
                                                            cuenta.toInt32());
    // An empty list refuses every grouping, since nothing in it can match.
    for (; !lista.eof(); lista.moveNext())
        if (lista["AGP_CODIGO"].toInt32() == elegida) return true;
    return SsprDCCtaCte_Rechazar("Agrupacion no Permitida");
}

// The due date: a valid date, outside the closed current-account period, from 7 days before the entry
// date up to 1825 days after it.
bool IEMFRMCanjes::SsprDCCtaCte_ValidarVencimiento(int fila) {
    // The cell is read in the eight-digit form, so "20240315" splits into 2024, 3 and 15. Length
    // and validity are tested first because the cuts below rely on them.
    const std::string texto = forms::ObtenerCelda(*this, SsprDCCtaCte, fila, 19, false, "AAAAMMDD");
    if (texto.size() != 8 || !forms::ValidarFecha("AAAAMMDD", texto))
        return SsprDCCtaCte_Rechazar("Vencimiento Inválido");
    const db::DateTime venc = db::DateTime::date(static_cast<int>(numero(texto.substr(0, 4))),
                                                 static_cast<int>(numero(texto.substr(4, 2))),
                                                 static_cast<int>(numero(texto.substr(6, 2))));
    if (EsPeriodoCerradoCtaCte(s_, conexionLectura(s_), venc))
        return SsprDCCtaCte_Rechazar("Vencimiento corresponde a período cerrado de Cuenta Corriente");
    // Without a readable entry date there is no window to measure against, so the due date is
    // refused rather than let through.
    const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
    if (!ingreso) return SsprDCCtaCte_Rechazar("Vencimiento Inválido");
    const double dias = venc.toSerial() - ingreso->toSerial();
    // Both ends are allowed. With an entry date of 10 March, 3 March gives -7 and passes, while 2
    // March gives -8 and is refused.
    if (dias < -kDiasAntes || dias > kDiasDespues) return SsprDCCtaCte_Rechazar("Vencimiento Inválido");
    return true;
}

// ---- the refresh after an edit

void IEMFRMCanjes::SsprDCCtaCte_ActualizarCelda(int fila, int columna) {
    // Brings the cells that depend on the edited one up to date. The key columns act only on a
    // real change: going over the D/C code again without altering it must not put the code's
    // default side back over one the user typed.
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCCtaCte;
        forms::DefinicionTabla& t = Tabla(subarea::DCCtaCte);
        const auto cambiada = [&] { return g.value(fila, columna) != t.Columna(columna).ValorGuardado; };
        const auto llenar = [&](std::initializer_list<int> columnas) {
            // Columns are filled in the order listed, so a lookup column has to stand before the
            // ones that read it: 4 before 5, 8 before 9 to 12, and those before 13.
            for (int c : columnas) SsprDCCtaCte_LlenarCelda(fila, c, nullptr);
        };
        switch (columna) {
            case 2:
                if (cambiada()) llenar({4, 5});
                break;
            case 6:
                if (cambiada()) llenar({8, 9, 10, 11, 12, 13, cd::DH});
                break;
            case 14:
                if (cambiada()) llenar({16, 17});
                break;
            case 21: {
                if (!cambiada()) break;
                llenar({22});
                const std::string texto(os::trimSpaces(g.value(fila, 21)));
                const long long pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32();
                // An empty, zero or non-numeric currency is treated as pesos.
                const long long moneda = texto.empty() || numero(texto) == 0 ? pesos : numero(texto);
                if (moneda == pesos) {
                    // Pesos fix the rate at 1 and lock its cell. Any other currency unlocks it and
                    // leaves the rate in place for the user to change.
                    std::string uno = "1";
                    forms::AsignarCelda(*this, g, t, fila, 24, false, "", uno);
                    g.setLock(ui::Block::cell(fila, 24), true);
                } else {
                    g.setLock(ui::Block::cell(fila, 24), false);
                }
                break;
            }
            case 24:
                // The peso amount is the fixed side: moving the rate from 1000 to 1200 on 15000
                // changes the currency amount from 15 to 12.5. The totals are not run again, as
                // the pesos stay the same.
                llenar({23});
                break;
            case cd::Monto:
                // A new peso amount changes both the currency amount and the canje's totals.
                llenar({23});
                TotalesDCCtaCte();
                break;
            default:
                break;
        }
        return true;
    });
}

// Same sequence as `TotalesCtaCte` and `TotalesDCContabilidad`, which differ only in the first
// field, 28 and 34 in place of 30: the section first, then the totals tab, then income, outgoings
// and net.
void IEMFRMCanjes::TotalesDCCtaCte() {
    LlenarCampo(30);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(59, &FdblTotalIngresos);
    LlenarCampo(60, &FdblTotalEgresos);
    LlenarCampo(61, &FdblTotalNeto);
}

bool IEMFRMCanjes::SsprDCCtaCte_ValidarFila(int fila) {
    // The cells checked are those given to `RevisarFila` in `ConectarDCCtaCte`; a new mandatory
    // column has to be added there as well as in the cell check.
    return Grilla(subarea::DCCtaCte).ValidarFila(fila);
}

void IEMFRMCanjes::SsprDCCtaCte_MarcarDesmarcarFila(int fila) {
    Grilla(subarea::DCCtaCte).MarcarDesmarcarFila(fila);
}

bool IEMFRMCanjes::SsprDCCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::DCCtaCte).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// ---- the three lookups

void IEMFRMCanjes::SsprDCCtaCte_ButtonClicked(int columna, int fila) {
    // Runs a lookup, writes the choice into the key cell, then puts it through the same check and
    // refresh as a typed value. These calls are made here by hand because the value doesn't come
    // from an edit.
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCCtaCte;
        forms::DefinicionTabla& t = Tabla(subarea::DCCtaCte);
        forms::DesmarcarFila(*this, g, t);
        // One row past the data is accepted so that a lookup can start a new note: with 3 rows
        // filled, row 4 works and row 5 is ignored.
        if (fila < 1 || fila > g.dataRowCnt() + 1) return true;
        if (columna != 3 && columna != 7 && columna != 15) return true;
        // Each button stands just right of its key cell: 3 serves 2, 7 serves 6 and 15 serves 14.
        const int destino = columna - 1;
        const std::string anterior = g.value(fila, destino);
        // An empty optional means the lookup was closed without a choice, which is kept apart from
        // a chosen text that happens to be empty.
        std::optional<std::string> eleccion;
        if (columna == 3) {
            eleccion = documents::ElegirCuentaDC(s_, SfrmFondo);
        } else if (columna == 7) {
            eleccion = documents::ElegirCodigoDC(*this, s_, SfrmFondo);
        } else {
            forms::Apertura a{s_, "IEMFRMAyuAgrupaciones"};
            a.llamador = this;
            // The grouping lookup receives the row's account and D/C code, the pair the grouping
            // is later checked against. Keys not yet typed go as 0 or as empty text.
            const auto [uen, cuenta] = partes(g.value(fila, 2));
            const auto [tipo, codigo] = partes(g.value(fila, 6));
            a.propiedades = {{"Action", db::Value::byte(5)},
                             {"primeractivacion", db::Value(true)},
                             {"codigouen", db::Value(static_cast<std::int16_t>(numero(uen)))},
                             {"CodigoMae", db::Value(static_cast<std::int32_t>(numero(cuenta)))},
                             {"nombremae", db::Value(g.value(fila, 5))},
                             {"TipoCbante", db::Value(tipo)},
                             {"codigocbante", db::Value(codigo)},
                             {"nombrecbante", db::Value(g.value(fila, 9))}};
            forms::AbrirFormularioOAvisar(a);
            SfrmFondo.refresh();
            const db::Value elegida = a.resultado["AGP_Codigo"];
            // A choice counts only with a selected row above 0 and a code that isn't null; a
            // missing `selfila` reads as -1, meaning nothing was chosen.
            if (a.resultado["selfila"].toInt32Or(-1) > 0 && !elegida.isNull()) eleccion = elegida.toText();
        }
        const bool elegido = eleccion.has_value();
        std::string nuevo = eleccion.value_or("");
        if (elegido) forms::AsignarCelda(*this, g, t, fila, destino, false, "", nuevo);
        // The account lookup closed without a choice leaves the cell unchecked; the other two check it.
        if (!elegido && columna == 3) return true;
        // A refused choice is undone: the cell gets back the text it had before the lookup opened,
        // and the focus goes to it so the user can type another.
        if (!SsprDCCtaCte_ValidarCelda(fila, destino)) {
            std::string v = anterior;
            forms::AsignarCelda(*this, g, t, fila, destino, false, "", v);
            Grilla(subarea::DCCtaCte).Activar(fila, destino);
            return true;
        }
        // Runs only after the check has accepted the cell, since the refresh fills the dependent
        // cells from the key.
        SsprDCCtaCte_ActualizarCelda(fila, destino);
        // If the row is still empty the focus returns to its first usable column; otherwise it
        // stays on the button just pressed.
        if (forms::EsFilaVacia(*this, g, t, fila))
            Grilla(subarea::DCCtaCte).Activar(fila, forms::BuscarPrimeraColumna(*this, g, t));
        else
            Grilla(subarea::DCCtaCte).Activar(fila, columna);
        return true;
    });
}

}  // namespace treasury::canje
