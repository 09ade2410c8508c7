// The cheque view's life-event tabs and their "&Consultar Carátula" buttons.
#include "business/DocumentosOrigen.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/cheques/IEMFRMCheques.h"

#include <algorithm>

namespace treasury {

namespace {

// Passed to Mostrar with each event date of the tabs; the other fields go through with Mostrar's
// empty default format.
constexpr const char* kFecha = "AAAAMMDD";

// Every control inside a container, at any depth.
void controlesDe(const ui::Container& c, std::vector<ui::Control*>& salida) {
    // Each container is listed before its own children, and c itself is not listed. LimpiarSolapa
    // so gets frames and buttons as well as fields.
    for (ui::Control* h : c.children()) {
        salida.push_back(h);
        if (const auto* sub = dynamic_cast<const ui::Container*>(h)) controlesDe(*sub, salida);
    }
}

// Null and blank count as empty, but "0" does not: a branch or carátula of 0 still goes to the key
// search in AbrirCaratulaEvento.
bool vacio(const db::Value& v) {
    return v.isNull() || os::trimSpaces(v.toText()).empty();
}

}  // namespace

// Stabsolapas_Click never loads the entry tab, so it has to be filled from here.
void IEMFRMCheques::LlenarSolapas() {
    LlenarSolapa(solapacheque::Ingreso);
}

void IEMFRMCheques::Stabsolapas_Click() {
    // Tab changes that arrive before solapasListas_ is set must not start a load.
    if (!solapasListas_) return;
    forms::ConManejoError(host(), false, [&] {
        // The control counts tabs from 0 and solapacheque from 1: tab() 2 is solapa 3, Deposito,
        // and its page is page(2).
        const int solapa = Stabsolapas.tab() + 1;
        Stabsolapas.page(solapa - 1).refresh();
        SFRMFondo.refresh();
        if (solapa == solapacheque::Ingreso) return true;
        forms::RegistroFormulario* r = forms::EntradaFormulario(*this);
        // The loaded marks live in the form's registry entry, not in the form. Without an entry
        // the tab stays unfilled, and with its mark set it shows what the first load left.
        if (r && !forms::EsSolapaCargada(host(), solapa, r->Solapas)) LlenarSolapa(solapa);
        return true;
    });
}

bool IEMFRMCheques::AbrirCaratulaEvento(const char* prefijo) {
    // RsCaratula is shared by all the event tabs and the transit grid. It is emptied before the
    // key test, so that an event without a carátula does not go on with the previous event's row.
    RsCaratula.reset();
    const std::string p(prefijo);
    const db::Value sucursal = Columna(p + "SUCURSAL"), caratula = Columna(p + "CARATULA");
    if (vacio(sucursal) || vacio(caratula)) return false;
    abrirPorClave(s_,
                  Lectura{"IECARATULAS",
                          {{"CAR_SUCURSAL", db::Value(sucursal.toInt16())},
                           {"CAR_CARATULA", db::Value(caratula.toInt32())}}},
                  RsCaratula);
    return data::TieneFila(&RsCaratula);
}

// The steps of an event tab in the order they load; each step that fails shows the error box and the
// next one still runs.
void IEMFRMCheques::LlenarEvento(const EventoCheque& e) {
    const std::string p(e.prefijo);
    auto paso = [this](auto&& f) {
        forms::ConManejoError(host(), false, [&] {
            f();
            return true;
        });
    };
    auto car = [this](const char* columna) { return data::CampoSiHay(&RsCaratula, columna); };
    // This has to run first, because car reads the row it leaves open. The result is not tested:
    // without a row the later steps work with what CampoSiHay gives.
    paso([&] { AbrirCaratulaEvento(e.prefijo); });
    paso([&] {
        // Type and code are joined without a separator to fit the mask AA.AAAAA: "RC" and "00012"
        // are handed over as "RC00012". Only when both are null is the box given a null.
        const db::Value tipo = car("CAR_TIPCONCTACTE"), codigo = car("CAR_CODCONCTACTE");
        Mostrar(*e.codigo,
                tipo.isNull() && codigo.isNull() ? db::Value() : db::Value(tipo.toText() + codigo.toText()));
    });
    paso([&] {
        RsCodComprobante.reset();
        // The key is read back from the box and cut where the mask has its dot: "RC00012" gives
        // "RC" and "00012". A text of two characters or fewer has no code part, so nothing is
        // looked up and the name step finds no row.
        const std::string texto = e.codigo->unFmtText();
        if (texto.size() > 2) AbrirCodComprobante(s_, texto.substr(0, 2), texto.substr(2), RsCodComprobante);
    });
    paso([&] { Mostrar(*e.nombreCodigo, data::CampoSiHay(&RsCodComprobante, "TCC_DENOMINACION")); });
    paso([&] { Mostrar(*e.sucursal, car("CAR_SUCURSAL")); });
    paso([&] {
        // Emptied even when the branch box is blank, otherwise the name of the previous event's
        // branch would appear beside it.
        RsSucursal.reset();
        if (!os::trimSpaces(e.sucursal->value()).empty())
            abrirPorClave(s_,
                          Lectura{"IESUCURSALES",
                                  {{"SUC_CODIGO",
                                    db::Value(static_cast<std::int16_t>(NumeroCampo(e.sucursal->value())))}}},
                          RsSucursal);
    });
    paso([&] { Mostrar(*e.nombreSucursal, data::CampoSiHay(&RsSucursal, "SUC_DENOMINACION")); });
    paso([&] {
        if (!data::TieneFila(&RsCaratula)) {
            Mostrar(*e.comprobante, db::Value("0"));
            return;
        }
        const db::Value externo = car("CAR_NROEXTERNO");
        // The external number wins unless it is blank or "0". With external "0" and carátula 4512
        // the box shows 4512; with external 123 it shows 123. Without a carátula row it shows "0".
        const bool sinExterno = vacio(externo) || os::trimSpaces(externo.toText()) == "0";
        Mostrar(*e.comprobante, sinExterno ? car("CAR_CARATULA") : externo);
    });
    paso([&] {
        // The date comes from the cheque's row, not from the carátula, so this step does not
        // depend on the lookups above. It is shown only when date, branch and carátula together
        // count as a fulfilled event.
        const db::Value fecha = Columna(p + "FECHA");
        const bool cumplido =
            EsEventoDocumentoCumplido(fecha, Columna(p + "SUCURSAL"), Columna(p + "CARATULA"));
        Mostrar(*e.fecha, cumplido ? fecha : db::Value(), kFecha);
    });
}

void IEMFRMCheques::LlenarSolapa(int solapa) {
    // With Action 1 nothing is read, yet the tab is still marked as loaded below.
    if (Action != 1) {
        auto paso = [this](auto&& f) {
            forms::ConManejoError(host(), false, [&] {
                f();
                return true;
            });
        };
        // This must come before the switch: the entry case takes the cash desk from the RsCaratula
        // row and the branch from the box that LlenarEvento fills. An event without a code box is
        // skipped here and its tab is filled by the switch alone.
        for (const EventoCheque& e : eventos_)
            if (e.solapa == solapa && e.codigo) LlenarEvento(e);
        switch (solapa) {
            case solapacheque::Ingreso:
                paso([&] { Mostrar(FtxtEntregadoPorIng, Columna("DOC_ING_ENTREGADOPOR")); });
                paso([&] { Mostrar(FtxtObservacionIng, Columna("DOC_ING_OBSERVACION")); });
                paso([&] { Mostrar(FintCajaIng, data::CampoSiHay(&RsCaratula, "CAR_CAJA")); });
                // A cash desk is looked up by branch and number together, so either box being
                // blank leaves RsCaja empty and the name without a row to come from.
                paso([&] {
                    RsCaja.reset();
                    if (!os::trimSpaces(FintSucursalIngreso.value()).empty() &&
                        !os::trimSpaces(FintCajaIng.value()).empty())
                        AbrirCaja(s_, static_cast<std::int16_t>(NumeroCampo(FintSucursalIngreso.value())),
                                  NumeroCampo(FintCajaIng.value()), RsCaja);
                });
                paso([&] { Mostrar(FtxtCajaIng, data::CampoSiHay(&RsCaja, "CAJ_ABREVIATURA")); });
                break;
            case solapacheque::Transitos:
                // No paso is needed, as SsprTransitos_LlenarSpread handles its own errors.
                if (Action == 4) SsprTransitos_LlenarSpread(true, false);
                break;
            case solapacheque::Deposito:
                paso([&] {
                    const db::Value fecha = Columna("DOC_DEP_FECHA");
                    const bool cumplido = EsEventoDocumentoCumplido(fecha, Columna("DOC_DEP_SUCURSAL"),
                                                                    Columna("DOC_DEP_CARATULA"));
                    Mostrar(FmskFechaDep, cumplido ? fecha : db::Value(), kFecha);
                });
                paso([&] { Mostrar(FintBancoDep, Columna("DOC_DEP_BANCORECEPTOR")); });
                paso([&] {
                    // Emptied first, so that a blank bank code cannot show the name of a bank read
                    // earlier.
                    RsBanco.reset();
                    if (!os::trimSpaces(FintBancoDep.value()).empty())
                        AbrirBanco(s_, static_cast<std::int16_t>(NumeroCampo(FintBancoDep.value())), RsBanco);
                });
                paso([&] { Mostrar(FtxtBancoDep, data::CampoSiHay(&RsBanco, "BCO_DENOMINACION")); });
                paso([&] { Mostrar(FtxtNroBoleta, Columna("DOC_DEP_BOLETA")); });
                paso([&] { Mostrar(FtxtCuenta, Columna("DOC_DEP_CODIGOCTACTE")); });
                break;
            case solapacheque::Salida:
                paso([&] { Mostrar(FtxtEntregadoa, Columna("DOC_SAL_ENTREGADOA")); });
                paso([&] { Mostrar(FtxtObservacionSal, Columna("DOC_SAL_OBSERVACION")); });
                break;
            case solapacheque::Anulacion:
                // Unlike the other event dates, this one is shown as the row holds it, without
                // asking for a branch and carátula.
                paso([&] { Mostrar(FmskFechaAnulacion, Columna("DOC_ANU_FECHA"), kFecha); });
                paso([&] { Mostrar(FtxtObservacionAnu, Columna("DOC_ANU_OBSERVACION")); });
                break;
            // Rechazo and Regularizado end up here: LlenarEvento has already filled all their
            // fields.
            default:
                break;
        }
    }
    // The mark is set even if some steps failed, since each one handles its own error. Selecting
    // the tab again therefore repeats neither the queries nor the error boxes.
    if (forms::RegistroFormulario* r = forms::EntradaFormulario(*this))
        forms::MarcarSolapaCargada(host(), solapa, r->Solapas);
}

void IEMFRMCheques::LimpiarSolapa(int solapa) {
    if (!Stabsolapas.tabEnabled(solapa - 1)) Stabsolapas.setTabEnabled(solapa - 1, true);
    // The grid has its own way of being emptied and skips the walk over controls. It also undoes
    // the cell locks, which is why SsprTransitos_LlenarSpread locks again after each fill.
    if (solapa == solapacheque::Transitos) {
        Sfrmtransitos.setEnabled(true);
        SsprTransitos.setEnabled(true);
        forms::DefinicionTabla& t = TablaTransitos();
        forms::DesbloquearCeldas(*this, SsprTransitos, -1, -1, -1, -1);
        forms::LimpiarGrilla(*this, SsprTransitos, t);
        SsprTransitos.setMaxRows(0);
        t.CantidadFilas = 0;
        return;
    }
    std::vector<ui::Control*> controles;
    controlesDe(Stabsolapas.page(solapa - 1), controles);
    for (ui::Control* c : controles) {
        c->setEnabled(true);
        ui::Edit* e = dynamic_cast<ui::Edit*>(c);
        if (!e) continue;
        // Whole-number boxes go back to "0", but the cash desk and the receiving bank go blank,
        // which is what their lookups in LlenarSolapa take as no code. A "0" there would pass that
        // test as code 0.
        e->setText(dynamic_cast<ui::IntegerBox*>(c) && c != &FintCajaIng && c != &FintBancoDep ? "0" : "");
    }
}

void IEMFRMCheques::LimpiarSolapas() {
    for (int t = 1; t <= solapacheque::Cantidad; ++t) LimpiarSolapa(t);
}

// A tab's button with nothing to open says why: the cheque has no such event, or the event's carátula
// is not of a document this view opens.
void IEMFRMCheques::ConsultarCaratula(const EventoCheque& e) {
    if (ConsultaSinVinculos) return;
    forms::ConManejoError(host(), false, [&] {
        // The carátula is read again at each click, because RsCaratula may by now hold another
        // tab's event, or nothing after the transit grid was filled.
        if (!AbrirCaratulaEvento(e.prefijo)) {
            business::AvisarSinDocumentoOrigen(
                host(), "El cheque no tiene un comprobante de este movimiento que se pueda abrir.");
            return true;
        }
        const db::Value clase = data::CampoSiHay(&RsCaratula, "CAR_CLASEMOV");
        // A null class becomes 0. The class must be on the event's own list before the document
        // table is searched, so a class that the table knows but this event does not list ends in
        // the notice too.
        const int c = clase.isNull() ? 0 : clase.toInt32();
        const business::DocumentoOrigen* d =
            std::find(e.clasesDocumento.begin(), e.clasesDocumento.end(), c) == e.clasesDocumento.end()
                ? nullptr
                : business::BuscarDocumentoOrigen(c, db::Value());
        if (!d) {
            business::AvisarSinDocumentoOrigen(host(), business::kSinDocumentoOrigen);
            return true;
        }
        forms::Apertura a = business::AperturaDocumentoOrigen(
            s_, *d, data::CampoSiHay(&RsCaratula, "CAR_SUCURSAL").toInt16(),
            data::CampoSiHay(&RsCaratula, "CAR_CARATULA").toInt32(), nullptr);
        forms::AbrirFormularioOAvisar(a);
        SFRMFondo.refresh();
        return true;
    });
}

}  // namespace treasury
