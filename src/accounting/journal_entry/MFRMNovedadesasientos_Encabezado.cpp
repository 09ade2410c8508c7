// The header of the journal-entry form: the numbered loaders and checks of its fields, the form
// check, the field events, the UEN and document lookups, the currency modes and "Cot.".
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/ImportesDocumento.h"
#include "forms/DefinicionTabla.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/ui/NumberInput.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

namespace accounting {

namespace {
// The last day of a month, 0 for a month outside 1..12.
int ultimoDiaMes(int anio, int mes) {
    if (mes < 1 || mes > 12) return 0;
    // The date validator decides leap years by being asked whether 29/02 exists: 2024 gives 29,
    // 2023 gives 28.
    if (mes == 2) return forms::ValidarDiaMes("29", "02", std::to_string(anio)) ? 29 : 28;
    if (mes == 4 || mes == 6 || mes == 9 || mes == 11) return 30;
    return 31;
}

// Entries with these documents must be dated on the last day of their month; ValidarFechaCierre
// applies the rule.
bool esDocumentoCierreMes(const std::string& doc) {
    return doc == "REEGM" || doc == "REINM" || doc == "RECOM" || doc == "REVEM" || doc == "REGEM";
}
}  // namespace

// Wires the header's focus and click events. Each lost-focus handler first asks CMCancelLostFocus,
// naming the buttons concerned, and skips its own check when that returns true. The handlers then
// check a field through ValidarCampo and refresh what depends on it through LlenarCampo, using the
// same field numbers.
void MFRMNovedadesasientos::ConectarEncabezado() {
    FintUenAsiento.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FintUenAsiento, {&ScmdAyuSucursal, &ScmdCancelar})) return;
        // Check 1 also reads the UEN row into uen_, which is where LlenarCampo(3) takes the name
        // from, so the check has to come first. After a refusal the name shown is left as it was.
        if (ValidarCampo(1, &FintUenAsiento, "Codigo de UEN")) LlenarCampo(3, &FtxtUenNombre);
    };
    FmskFechaAsi.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FmskFechaAsi, {&ScmdCancelar})) return;
        // A date is refused once: leaving the field again with the same text says nothing more, so
        // that the user may go on with the other fields; "Aceptar" refuses it still.
        if (!fechaRechazada_.empty() && FmskFechaAsi.text() == fechaRechazada_) return;
        // An accepted date empties the memory, so a later change is checked again; a refused one
        // is kept as text to be compared at the next exit.
        fechaRechazada_ = ValidarCampo(6, &FmskFechaAsi, "Fecha Asiento") ? "" : FmskFechaAsi.text();
    };
    FtxtDocumcontab.onGotFocus = [this] {
        // An empty document is filled with the manual-entry default. Clearing docAnterior_ makes
        // that default count as a change, so leaving the field without typing still runs
        // CambioDocumento and loads the names.
        if (FtxtDocumcontab.text().empty()) {
            FtxtDocumcontab.setText("ASMAN");
            docAnterior_.clear();
        } else {
            docAnterior_ = FtxtDocumcontab.text();
        }
    };
    FtxtDocumcontab.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FtxtDocumcontab, {&ScmdAyuDocum, &ScmdCancelar})) return;
        // CambioDocumento empties the grid, so it runs after an accepted check and when the text
        // differs from the one found on entering the field. Passing through the field unchanged
        // keeps the lines.
        if (ValidarCampo(7, &FtxtDocumcontab, "Documento Contable") && FtxtDocumcontab.text() != docAnterior_)
            forms::ConManejoError(
                host(), false,
                [&] {
                    CambioDocumento();
                    return true;
                },
                "FtxtDocumContab.LostFocus - ");
    };
    FtxtReferencia.onLostFocus = [this] { forms::CMCancelLostFocus(*this, FtxtReferencia, {&ScmdCancelar}); };
    // The mode found on entry is kept because CambioModoMoneda needs both the old and the new mode
    // to decide whether the lines survive.
    McboMoneda.onGotFocus = [this] { modoAnterior_ = ModoMoneda(); };
    McboMoneda.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, McboMoneda, {&ScmdCancelar})) return;
        if (ValidarCampo(11, &McboMoneda, "Tipo de Moneda"))
            forms::ConManejoError(host(), false, [&] {
                CambioModoMoneda(modoAnterior_, ModoMoneda());
                return true;
            });
    };
    FdblCambio.onGotFocus = [this] { cambioAnterior_ = FdblCambio.text(); };
    FdblCambio.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FdblCambio, {&ScmdCancelar})) return;
        if (ValidarCampo(12, &FdblCambio, "Cambio") && FdblCambio.text() != cambioAnterior_) {
            // The US$ cells are recomputed with the new rate before the totals, which are summed
            // from those cells; the reverse order would show totals of the old rate.
            LlenarCampo(18);
            LlenarCampo(15);
        }
    };
    ScmdAyuSucursal.onClick = [this] { ScmdAyuSucursal_Click(); };
    ScmdAyuDocum.onClick = [this] { ScmdAyuDocum_Click(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
}

int MFRMNovedadesasientos::ModoMoneda() const {
    // With nothing selected the form behaves as in mode 1. A caller that must tell the two apart
    // has to look at listIndex, as check 11 does.
    const int i = McboMoneda.listIndex();
    return i < 0 ? 1 : static_cast<int>(McboMoneda.itemData(i));
}

std::optional<db::DateTime> MFRMNovedadesasientos::FechaTipeada() {
    // Gives no value when the masked text is not a date. FechaAsiento turns that into an error,
    // while FechaCalculo falls back to a default date.
    return db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
}

db::DateTime MFRMNovedadesasientos::FechaAsiento() {
    if (auto f = FechaTipeada()) return *f;
    throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden, "Fecha Invalida");
}

db::DateTime MFRMNovedadesasientos::FechaCalculo() {
    // Lets the US$ recalculation go on while the date is still empty or unreadable, instead of
    // raising as FechaAsiento does.
    return FechaTipeada().value_or(db::DateTime{});
}

std::int16_t MFRMNovedadesasientos::Uen() const {
    const std::string v = FintUenAsiento.value();
    // An empty field reads as UEN 0, so callers need not test for it before converting.
    return v.empty() ? 0 : db::Value(v).toInt16();
}

// ---- loading

void MFRMNovedadesasientos::LlenarCampo(int campo, ui::Control* control) {
    try {
        // True when the entry's recordset is open and stands on a row. Otherwise the columna
        // helper yields a null value, and most stored fields are left untouched.
        const bool hayAsiento = PR_Mae_Asientos && !PR_Mae_Asientos->eof();
        auto columna = [&](const char* nombre) {
            return hayAsiento ? (*PR_Mae_Asientos)[nombre] : db::Value();
        };
        auto mostrar = [&](ui::Control& c, std::string valor, const std::string& formato = "") {
            forms::CMAsignaControl(*this, c, false, formato, valor);
        };
        // A number shared with ValidarCampo means the same field in both. Some steps feed others:
        // 2 reads the UEN row that 3 shows, 8 reads the document that 9 and 10 show, and 11 reads
        // the rate that 12 shows. Numbers without a case do nothing.
        switch (campo) {
            case 1:
                if (hayAsiento) mostrar(FintUenAsiento, columna("ASE_SUCURSAL").toText());
                break;
            case 2:
                // The old row is dropped first, so an emptied UEN field cannot go on showing the
                // name of the previous one.
                uen_.reset();
                if (!FintUenAsiento.value().empty()) uen_ = LeerSucursal(s_, Uen());
                break;
            case 3: {
                ui::Control& c = control ? *control : FtxtUenNombre;
                mostrar(c, uen_ && !uen_->eof() ? (*uen_)["SUC_DENOMINACION"].toText() : "");
                break;
            }
            case 4:
                if (hayAsiento) mostrar(FintNroAsientoInt, columna("ASE_NUMEROASIENTOINT").toText());
                break;
            case 5:
                mostrar(FintNroAsientoExt, "0");
                break;
            case 6:
                // Without a recordset the default date is proposed. With one open, the stored date
                // is shown, or an empty field when the date is null or there is no row.
                if (!PR_Mae_Asientos)
                    mostrar(FmskFechaAsi, fechaDefecto_.yyyymmdd(), "AAAAMMDD");
                else {
                    const db::Value f = columna("ASE_FECHA");
                    mostrar(FmskFechaAsi, f.isNull() ? "" : f.toDate().yyyymmdd(), "AAAAMMDD");
                }
                break;
            case 7:
                if (hayAsiento) mostrar(FtxtDocumcontab, columna("ASE_DOCCONTABLE").toText());
                break;
            case 8:
                // The document is looked up for the UEN in the field at this moment, and that UEN
                // is remembered in sucursal_. Check 7 calls this step to refresh docContable_
                // before judging it.
                sucursal_ = Uen();
                treasury::AbrirDocContable(s_, sucursal_, FtxtDocumcontab.text(), docContable_);
                break;
            case 9:
                mostrar(FtxtNomDocum, docContable_ && !docContable_->eof()
                                          ? (*docContable_)["CTD_DENOMINACION"].toText()
                                          : "");
                break;
            case 10: {
                // The name stays empty when there is no document row, when the document has no
                // subsidiary journal, or when that journal is not found, so an old name is not
                // left on screen.
                std::string nombre;
                if (docContable_ && !docContable_->eof() && !(*docContable_)["CTD_SUBDIARIO"].isNull()) {
                    treasury::AbrirTipoSubdiario(s_, (*docContable_)["CTD_SUBDIARIO"].toInt16(), subdiario_);
                    if (subdiario_ && !subdiario_->eof()) nombre = (*subdiario_)["TSD_DENOMINACION"].toText();
                }
                mostrar(FtxtdescSubdiario, nombre);
                break;
            }
            case 11: {
                // Mode 1 holds when no entry is loaded. For a stored entry, ObtenerMonedaAsiento
                // returns the mode and fills cambioGuardado_ on the way, which is why case 12 must
                // follow this one. The moneda output is not used here.
                modoGuardado_ = 1;
                if (hayAsiento) {
                    std::int16_t moneda = 0;
                    modoGuardado_ = treasury::ObtenerMonedaAsiento(s_, columna("ASE_SUCURSAL").toInt16(),
                                                                   columna("ASE_NUMEROASIENTOINT").toInt32(),
                                                                   moneda, cambioGuardado_);
                }
                SeleccionarModo(modoGuardado_);
                break;
            }
            case 12:
                mostrar(FdblCambio, cambioGuardado_.toFixed());
                break;
            case 13:
                if (hayAsiento) mostrar(FtxtReferencia, columna("ASE_REFERENCIA").toText());
                break;
            case 15:
                Totales();
                break;
            case 18:
                RecalcularImportes();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        // The error is shown and goes no further, so a caller that loads several fields in a row
        // continues with the next one.
        forms::MostrarError(host(), e, name() + "LlenarCampo - ");
    }
}

void MFRMNovedadesasientos::SeleccionarModo(int modo) {
    // Modes are matched by the item's data, not by its position in the list. An unknown mode
    // leaves no selection, which ModoMoneda reads as 1 and check 11 refuses.
    for (int i = 0; i < McboMoneda.listCount(); ++i)
        if (McboMoneda.itemData(i) == modo) {
            McboMoneda.setListIndex(i);
            return;
        }
    McboMoneda.setListIndex(-1);
}

// ---- checks

bool MFRMNovedadesasientos::RechazarCampo(ui::Control& control, const std::string& mensaje) {
    // Shows the message on the field and returns false, so that a check can report and refuse in a
    // single return.
    forms::MostrarErrorValidacion(*this, control, mensaje);
    return false;
}

bool MFRMNovedadesasientos::ValidarCampo(int campo, ui::Control* control, const std::string& etiqueta) {
    // Without a control the UEN field stands in, both as the value read and as the place where
    // errors are shown.
    ui::Control& c = control ? *control : static_cast<ui::Control&>(FintUenAsiento);
    try {
        auto valor = [&](const std::string& formato = "") {
            return forms::CMObtieneValorControl(*this, c, false, false, formato);
        };
        switch (campo) {
            case 1:
                if (valor().empty()) return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
                // The UEN row is read again at every check, so existence is judged for the number
                // now typed and uen_ is ready for the name.
                LlenarCampo(2);
                if (!uen_ || uen_->eof()) return RechazarCampo(c, "Uen Inexistente");
                return true;
            case 6: {
                const std::string fecha = valor("DDMMAAAA");
                if (fecha.empty()) return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
                forms::LimitesAnio limites;
                try {
                    limites.minimo = treasury::ParametroIE(s_, "PAR_GEN_ANOMINIMO").toInt32Or(0);
                    limites.maximo = treasury::ParametroIE(s_, "PAR_GEN_ANOMAXIMO").toInt32Or(0);
                } catch (const std::exception&) {
                    // A parameter row without the year limits limits nothing.
                }
                if (!forms::ValidarFecha("DDMMAAAA", fecha, limites))
                    return RechazarCampo(c, "Fecha Invalida");
                return true;
            }
            case 7:
                return ValidarDocumento(c, etiqueta);
            case 11:
                if (!forms::ValidarCombo(*this, McboMoneda, etiqueta)) return false;
                // The selection is tested separately, so a combo with no item chosen is refused
                // even if ValidarCombo accepted it.
                if (McboMoneda.listIndex() < 0)
                    return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
                return true;
            case 12: {
                // A text that is not an amount counts as 0: accepted in mode 2, refused in the
                // other modes, which need a rate above 0.
                const db::Currency cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
                if (ModoMoneda() == 2) {
                    // Dollars only carry no rate: the field is held at 0.
                    if (cambio != db::Currency{})
                        return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
                } else if (cambio <= db::Currency{}) {
                    return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
                }
                return true;
            }
            case 15: {
                auto total = [](const ui::DecimalBox& b) {
                    return db::Currency::parse(b.value()).value_or(db::Currency{});
                };
                // Debit and credit are compared in the currency the user types: US$ in mode 2,
                // Monto otherwise. In mode 3 a gap between the US$ totals therefore does not
                // refuse the entry. The figures come from the total boxes, so Totales must have
                // run since the last change to the grid.
                const bool dolares = ModoMoneda() == 2;
                const bool iguales =
                    dolares ? total(FdblDCContabilidadDebeUss) == total(FdblDCContabilidadHaberUss)
                            : total(FdblDCContabilidadDebe) == total(FdblDCContabilidadHaber);
                if (!iguales) return RechazarCampo(c, business::kMensajeDesbalance);
                // The own-farm distribution is checked after the balance, and for actions 1 and 2
                // alone; other actions pass on the balance.
                return (Action != 1 && Action != 2) || ValidarDistribucion(c);
            }
            case 16:
                if (SsprDCContabilidad.dataRowCnt() <= 0)
                    return RechazarCampo(c, "No se ha ingresado Movimientos");
                return true;
            case 17:
                // For action 3, an ASCIM entry must be found by EsUltimoAsientoCierre among the
                // closing entries; other actions and documents pass at once.
                if (Action != 3 || FtxtDocumcontab.text() != "ASCIM") return true;
                if (EsUltimoAsientoCierre()) return true;
                host().msgBox("No es el Ultimo Asiento de Cierre", ui::msg::Exclamation,
                              forms::kTituloValidacion);
                return false;
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses the field.
        forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
        return false;
    }
}

bool MFRMNovedadesasientos::ValidarDocumento(ui::Control& c, const std::string& etiqueta) {
    // The text is read from the document field itself; the control passed in serves to show the
    // error. The tests run from existence to use, since the later ones read columns of the row
    // loaded by LlenarCampo(8).
    const std::string doc = FtxtDocumcontab.text();
    if (doc.empty()) return RechazarCampo(c, documents::MensajeObligatorio(etiqueta));
    LlenarCampo(8);
    if (!docContable_ || docContable_->eof()) return RechazarCampo(c, "Documento Contable Inexistente");
    // Origin 0, or a missing value, leaves the document open to every UEN. Any other origin must
    // equal the session's working UEN, which is not necessarily the UEN typed in the header.
    const std::int32_t origen = Bandera("CTD_ORIGENSUCURSAL").value_or(0);
    if (origen != 0 && origen != s_.GLO_UenProceso)
        return RechazarCampo(c, "Documento Contable no habilitado para UEN");
    // Documents flagged automatic are refused for actions 1 and 2; the other actions accept them,
    // so that such entries can still be handled there.
    if ((Action == 1 || Action == 2) && Bandera("CTD_AUTOMATICO").value_or(0) == 1)
        return RechazarCampo(c, "Documento Contable inválido");
    // The calendar rule depends on both document and date but is tested here, not with the date
    // field. ValidarForm runs this check again, which catches a date changed after the document
    // was accepted.
    if (!ValidarFechaCierre(doc)) return RechazarCampo(c, "Fecha Invalida");
    return true;
}

bool MFRMNovedadesasientos::ValidarFechaCierre(const std::string& doc) {
    // Documents outside these groups have no calendar rule and pass even without a readable date.
    if (doc != "ASAPM" && doc != "ASCIM" && !esDocumentoCierreMes(doc)) return true;
    const auto fecha =
        db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
    if (!fecha) return false;
    // For month closings, 2024-02-29 passes and 2024-02-28 does not.
    if (esDocumentoCierreMes(doc)) return fecha->day == ultimoDiaMes(fecha->year, fecha->month);
    // The first two characters of the parameter give the month in which the fiscal year ends. A
    // shorter text gives month 0, and with it no date is accepted for ASCIM.
    const std::string fin = treasury::ParametroIE(s_, "PAR_CTB_FINEJERCICIO").toText();
    const int mes = fin.size() >= 2 ? db::Value(fin.substr(0, 2)).toInt32() : 0;
    const int ejercicio = treasury::ParametroIE(s_, "PAR_CTB_EJERCICIO").toInt32();
    if (doc == "ASAPM") {
        // The opening falls on the first day after the fiscal year's closing month. With year
        // 2023, closing month 12 requires 2024-01-01 and closing month 6 requires 2024-07-01.
        const int mesApertura = mes == 12 ? 1 : mes + 1;
        return fecha->day == 1 && fecha->month == mesApertura && fecha->year == ejercicio + 1;
    }
    // The closing is the last day of the year begun by that opening. With year 2023, closing month
    // 12 requires 2024-12-31 and closing month 6 requires 2025-06-30.
    const int anio = mes == 12 ? ejercicio + 1 : ejercicio + 2;
    return fecha->year == anio && fecha->month == mes && fecha->day == ultimoDiaMes(anio, mes);
}

bool MFRMNovedadesasientos::ValidarImportes() {
    ui::Grid& g = SsprDCContabilidad;
    // Both amount columns of each row are checked, the typed one first, and the first bad cell
    // ends the check with a notice on that cell. This must pass before the balance is judged,
    // because Totales leaves out cells it cannot read as amounts.
    const int tipeada = ColumnaMonto();
    for (int fila = 1, filas = FilasAsiento(); fila <= filas; ++fila)
        for (int columna : {tipeada, tipeada == col::Monto ? static_cast<int>(col::MontoUss)
                                                           : static_cast<int>(col::Monto)}) {
            const std::string texto = Celda(fila, columna);
            const std::string nombre = columna == col::MontoUss ? "Monto US$" : "Monto";
            const std::string donde = "El importe " + nombre + " de la fila " + std::to_string(fila);
            // The amount the user types must be there; the other one is 0 when empty.
            if (texto.empty() && columna != tipeada) continue;
            const std::string numero = ui::numberInput(texto);
            if (numero.empty()) {
                grilla_->AvisoGrilla(fila, columna, donde + " no es un número.");
                return false;
            }
            // The limits come from the cell's own format and are compared as decimal text. An
            // empty limit is not applied; a number that Currency cannot hold is reported with the
            // same out-of-range message.
            const ui::CellFormat& f = g.cellFormat(fila, columna);
            if ((!f.min.empty() && ui::compareNumbers(numero, f.min) < 0) ||
                (!f.max.empty() && ui::compareNumbers(numero, f.max) > 0) || !db::Currency::parse(numero)) {
                grilla_->AvisoGrilla(fila, columna,
                                     donde + " está fuera de lo que admite la columna (de " +
                                         ui::formatNumber(f.min.empty() ? "0" : f.min, f.decimals, true) +
                                         " a " + ui::formatNumber(f.max, f.decimals, true) + ").");
                return false;
            }
            // Within the column's range, the amount rule of every document still applies (decimals,
            // the largest amount the engines keep exactly).
            if (const std::string causa =
                    documents::CausaImporteInvalido(numero, documents::SignoImporte::Cualquiera, 4);
                !causa.empty()) {
                grilla_->AvisoGrilla(fila, columna, donde + " " + causa + ".");
                return false;
            }
        }
    return true;
}

bool MFRMNovedadesasientos::EsUltimoAsientoCierre() {
    // An empty own number becomes 0, which cannot match, since a number below 1 ends the search
    // first.
    const std::int32_t propio =
        db::Value(FintNroAsientoInt.value().empty() ? "0" : FintNroAsientoInt.value()).toInt32();
    // Asks for the closing entry at position 1, then 2, 3 and so on. A match at any position
    // accepts the entry; the first number below 1 means there are no more and refuses it.
    for (std::int16_t posicion = 1;; ++posicion) {
        db::DateTime fecha;
        const std::int32_t numero = treasury::ObtenerUltimoAsientoCierre(s_, Uen(), posicion, fecha);
        if (numero < 1) return false;
        if (numero == propio) return true;
    }
}

bool MFRMNovedadesasientos::ValidarForm() {
    try {
        // With \"Aceptar\" not active the form is refused here without a message of its own.
        if (!forms::EsControlActivo(*this, ScmdAceptar)) return false;
        // The chain stops at the first refusal, so one message appears at a time, and its order
        // matters. The document check needs the UEN it is looked up under and the date its
        // calendar rule reads; the balance and distribution come last, after every amount has been
        // found valid.
        return ValidarCampo(1, &FintUenAsiento, "Codigo de UEN") &&
               ValidarCampo(6, &FmskFechaAsi, "Fecha Asiento") &&
               ValidarCampo(7, &FtxtDocumcontab, "Documento Contable") &&
               ValidarCampo(11, &McboMoneda, "Tipo Moneda") && ValidarCampo(12, &FdblCambio, "Cambio") &&
               ValidarCampo(16, &SsprDCContabilidad, "Tabla Vacia") && ValidarImportes() &&
               ValidarCampo(15, &FdblDCContabilidadDebe, "Total Debe/Haber");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMNovedadesasientosValidarForm - ");
        return false;
    }
}

// ---- the document and the currency

void MFRMNovedadesasientos::BloquearCeldasDocumento(int fila) {
    grilla_->BloquearFilaNueva(fila);
}

// Starts the entry over for another document. It expects docContable_ to hold the new row, which
// check 7 has loaded, and shows its names before emptying the lines. The grid goes back to one
// blank row and the totals are set to 0 directly, as nothing is left to sum.
void MFRMNovedadesasientos::CambioDocumento() {
    LlenarCampo(9);
    LlenarCampo(10);
    forms::LimpiarGrilla(*this, SsprDCContabilidad, Tabla());
    SsprDCContabilidad.setMaxRows(1);
    for (ui::DecimalBox* t : {&FdblDCContabilidadDebe, &FdblDCContabilidadHaber, &FdblDCContabilidadDebeUss,
                              &FdblDCContabilidadHaberUss, &FdblAjusteUss})
        t->setValue("0");
    BloquearCeldasDocumento(SsprDCContabilidad.maxRows());
}

void MFRMNovedadesasientos::ColumnasMoneda(int modo) {
    // Exactly one amount column accepts typing: US$ in mode 2, Monto in the other modes. The
    // change is made in the table's definition, and the other column is left for
    // RecalcularImportes to fill.
    forms::DefinicionTabla& t = Tabla();
    const bool dolares = modo == 2;
    for (auto [c, editable] : {std::pair{col::MontoUss, dolares}, std::pair{col::Monto, !dolares}}) {
        forms::DefinicionColumna& d = t.Columna(c);
        d.Editable = editable;
        d.ReemplazarAlEditar = editable;
        d.RecordarAlIngresar = editable;
    }
}

// Applies a change of currency mode to the rate, the editable column, the lines and the totals. It
// is also called when the mode did not change, so the steps that would lose data compare both
// modes first.
void MFRMNovedadesasientos::CambioModoMoneda(int anterior, int nuevo) {
    if (nuevo == 3) {
        FdblCambio.setEnabled(true);
        // The quotation is fetched on entering mode 3. Leaving the combo with 3 still selected
        // keeps a rate the user has typed.
        if (anterior != 3) {
            std::string fecha = forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD");
            // Without a typed date the quotation is taken for the session's date.
            if (fecha.empty()) fecha = s_.GLO_FechaResto.yyyymmdd();
            const db::Currency cambio = treasury::ObtenerCotizacionMoneda(
                s_, treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16(), fecha, "");
            FdblCambio.setValue(cambio.toFixed());
        }
    } else {
        // The fixed rates are the ones check 12 accepts: 0 for mode 2 and a positive 1 for mode 1.
        // The field is disabled to keep them so.
        FdblCambio.setValue(nuevo == 2 ? "0" : "1");
        FdblCambio.setEnabled(false);
    }
    if (nuevo != anterior) {
        // Going from 1 to 3 or back keeps the lines, since Monto stays the typed column, and
        // recomputes their US$ amounts. Going from 1 to 2 swaps the typed column and empties the
        // grid.
        if (nuevo == 2 || anterior == 2) {
            ColumnasMoneda(nuevo);
            // Lines typed in one currency do not carry over into or out of dollars only.
            forms::LimpiarGrilla(*this, SsprDCContabilidad, Tabla());
            SsprDCContabilidad.setMaxRows(1);
            BloquearCeldasDocumento(1);
            for (ui::DecimalBox* t :
                 {&FdblDCContabilidadDebe, &FdblDCContabilidadHaber, &FdblDCContabilidadDebeUss,
                  &FdblDCContabilidadHaberUss, &FdblAjusteUss})
                t->setValue("0");
        }
        // Amounts before totals, as the totals are summed from the recalculated cells.
        LlenarCampo(18);
        LlenarCampo(15);
    }
    if (nuevo == 3) {
        forms::ActivarEstadoError(*this, FdblCambio, nullptr, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FdblCambio, nullptr, forms::SolapasVacias);
    }
}

void MFRMNovedadesasientos::MonedaNuevoAsiento() {
    // Unless the session's setting is \"2\", a new entry is held in mode 1 at rate 1, with both
    // fields locked.
    if (s_.GLO_MonedaAsientos != "2") {
        SeleccionarModo(1);
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        McboMoneda.setEnabled(false);
        return;
    }
    // Otherwise it starts in mode 3 with the quotation for the session's date, and the user may
    // change both the mode and the rate.
    SeleccionarModo(3);
    const db::Currency cambio = treasury::ObtenerCotizacionMoneda(
        s_, treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16(), s_.GLO_FechaResto.yyyymmdd(), "");
    FdblCambio.setValue(cambio.toFixed());
    FdblCambio.setEnabled(true);
    McboMoneda.setEnabled(true);
}

void MFRMNovedadesasientos::MonedaAsientoGuardado() {
    // The setting that governs new entries also decides whether a stored one may change mode or
    // rate.
    const bool elegible = s_.GLO_MonedaAsientos == "2";
    FdblCambio.setEnabled(elegible);
    McboMoneda.setEnabled(elegible);
    // Reads the mode from the combo, so the stored mode must have been selected by LlenarCampo(11)
    // before this runs.
    const int modo = ModoMoneda();
    ColumnasMoneda(modo);
    // Comes after the general enabling above and overrides it: outside mode 3 the rate is fixed,
    // whatever the setting.
    if (modo != 3) FdblCambio.setEnabled(false);
}

void MFRMNovedadesasientos::RecalcularImportes() {
    // Derives the column that is not typed and leaves the typed one alone: Monto becomes 0 in mode
    // 2, US$ is computed from Monto in mode 3, and US$ becomes 0 otherwise. The total boxes are
    // not touched, so callers follow with Totales.
    const int modo = ModoMoneda();
    forms::DefinicionTabla& t = Tabla();
    for (int fila = 1; fila <= SsprDCContabilidad.dataRowCnt(); ++fila) {
        if (modo == 2) {
            Asignar(fila, col::Monto, "0");
        } else if (modo == 3) {
            db::Currency cambio, dolares;
            // A rate that cannot be read is passed as 0, and an unreadable date as the default
            // one. The rate handed back in cambio is not used; the amount in dolares goes to the
            // cell.
            treasury::CalcularImporteEnDolares(
                s_, treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16(),
                db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}),
                ImporteCelda(fila, col::Monto), FechaCalculo(), cambio, dolares);
            Asignar(fila, col::MontoUss, dolares.toFixed());
        } else {
            Asignar(fila, col::MontoUss, "0");
        }
    }
    // The table is marked as modified even when there were no rows to recompute.
    t.Modificada = true;
}

void MFRMNovedadesasientos::Totales() {
    // Sums the grid by side in both currencies and writes the results to the total boxes, which
    // check 15 later compares. Nothing in the grid changes.
    db::Currency debe, haber, debeUss, haberUss, ajuste;
    const int modo = ModoMoneda();
    for (int fila = 1; fila <= SsprDCContabilidad.dataRowCnt(); ++fila) {
        const std::string lado = Celda(fila, col::DH);
        // Cells that are empty or not an amount add nothing, and a row whose side is neither D nor
        // H enters no total.
        const auto monto = db::Currency::parse(Celda(fila, col::Monto));
        const auto dolares = db::Currency::parse(Celda(fila, col::MontoUss));
        if (lado == "D") {
            if (monto) debe = debe + *monto;
            if (dolares) debeUss = debeUss + *dolares;
        } else if (lado == "H") {
            if (monto) haber = haber + *monto;
            if (dolares) haberUss = haberUss + *dolares;
        }
        // Remembers the US$ amount of a row on the functional-difference account, negative on the
        // credit side. With several such rows the last one counts; they are not added together.
        if (s_.GLO_MonedaAsientos == "2" && (modo == 2 || modo == 3) &&
            EsCuentaDiferenciaFuncional(CuentaInterna(Celda(fila, col::Cuenta))) && dolares)
            ajuste = lado == "H" ? db::Currency{} - *dolares : *dolares;
    }
    auto mostrar = [this](ui::DecimalBox& b, db::Currency v) {
        std::string t = v.toFixed();
        forms::CMAsignaControl(*this, b, false, "", t);
    };
    mostrar(FdblDCContabilidadDebe, debe);
    mostrar(FdblDCContabilidadHaber, haber);
    mostrar(FdblDCContabilidadDebeUss, debeUss);
    mostrar(FdblDCContabilidadHaberUss, haberUss);
    // The box normally shows the open gap in US$: debits of 100.00 against credits of 99.98 show
    // 0.02.
    mostrar(FdblAjusteUss, debeUss - haberUss);
    // Outside actions 1 and 2, an entry already balanced by its difference row would show 0, so
    // that row's amount is shown instead. Debits of 100.00 against credits of 99.98 plus a 0.02
    // difference row on H show -0.02.
    if (Action != 1 && Action != 2 && ajuste != db::Currency{} && debeUss == haberUss)
        mostrar(FdblAjusteUss, ajuste);
}

// ---- the lookups and "Cot."

void MFRMNovedadesasientos::ScmdAyuSucursal_Click() {
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "MFRMAyuSucursales"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        sfrmfondo.refresh();
        // A missing or non-positive selfila means that nothing was chosen, and the field keeps its
        // value.
        if (a.resultado["selfila"].toInt32Or(-1) > 0 && !a.resultado["SUC_CODIGO"].isNull())
            FintUenAsiento.setValue(a.resultado["SUC_CODIGO"].toText());
        setMousePointer(ui::MousePointer::Default);
        // The field is checked whether or not a row was chosen, so an empty or unknown UEN is
        // reported on returning from the lookup.
        if (ValidarCampo(1, &FintUenAsiento, "Codigo de UEN")) {
            LlenarCampo(3, &FtxtUenNombre);
            FmskFechaAsi.setFocus();
        }
    } catch (const std::exception& e) {
        // The pointer is restored before the message, since the error may have come while the
        // hourglass was showing.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMNovedadesasientos::ScmdAyuDocum_Click() {
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "MFRMAyuDocContable"};
        a.llamador = this;
        // The lookup is narrowed to the typed UEN and to documents not flagged automatic, in line
        // with what ValidarDocumento accepts for actions 1 and 2.
        a.propiedades = {{"Sucursal", db::Value(Uen())},
                         {"Automatico", db::Value(std::int16_t{0})},
                         {"tipoentidad", treasury::ParametroIE(s_, "PAR_ENT_CONTABILIDAD")},
                         {"subdiario", db::Value(std::int16_t{255})},
                         {"clasemovimiento", db::Value(std::int16_t{0})},
                         {"origensucursal", db::Value(s_.GLO_UenProceso)},
                         {"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        sfrmfondo.refresh();
        // The text is kept before the choice is written, so the comparison further down can tell a
        // new document from the same one picked again.
        const std::string anterior = FtxtDocumcontab.text();
        if (a.resultado["selfila"].toInt32Or(-1) > 0) {
            const std::string elegido = a.resultado["CTD_DOCCONTABLE"].toText();
            if (!elegido.empty() && elegido != anterior) FtxtDocumcontab.setText(elegido);
        }
        setMousePointer(ui::MousePointer::Default);
        if (!ValidarCampo(7, &FtxtDocumcontab, "Documento Contable")) return;
        // A different document that passed the check empties the grid through CambioDocumento;
        // choosing the same one keeps the lines already entered.
        if (FtxtDocumcontab.text() != anterior) CambioDocumento();
        FtxtReferencia.setFocus();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "ScmdAyuDocum - ");
    }
}

void MFRMNovedadesasientos::ScmdCambios_Click() {
    // The date goes over as the text in the field, without being checked here first.
    treasury::AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaAsi.text());
}

}  // namespace accounting
