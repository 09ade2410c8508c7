// The account edit form's "&Impuestos" tab: the rows of the regimes the company is an agent of, the
// rate lists of IMPUESTOS, the income-tax concepts, the tax-roll pre-load of a new CUIT, the CABA
// situation and the producers' registry with the IVA withholding it decides.
#include "accounts/edit/LectorNovedadesCuentas.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "accounts/edit/Padrones.h"
#include "data/Recordset.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

constexpr const char* kTitulo = "Atención";

// A regime's row: its control names' suffix, caption, rates (ITO_CODIGOIMPUESTO; 0: the income-tax
// concepts), agent flag of IEEMPRESA, tax-roll key (nullptr: none), and the message of a stored code
// that the list lacks.
struct RegimenFila {
    const char* sufijo;
    const char* caption;
    std::int16_t impuesto;
    const char* marca;
    const char* padron;
    const char* mensaje;
};

constexpr RegimenFila kFilas[MFRMNovedadesCuentas::CantidadFilasImpuesto] = {
    {"PercepcionIIBB", "Perc. IIBB BSAS DN 70/07", 2, "EMP_PERCIIBB3895", "PercIIBB",
     "No existe el Codigo Percepcion IIBB 70/07 que indica la cuenta"},
    {"RetencionIVA", "Retención IVA RG 4325", 3, "EMP_RETENCIONIVA", nullptr,
     "No existe el Codigo Retención Iva que indica la cuenta"},
    {"RetencionIIBB", "Ret. IIBB BSAS DN 70/07", 4, "EMP_RETENCIONIBR", "RetIIBB",
     "No existe el Codigo Ret.IIBB 70/07 que indica la cuenta"},
    {"RetencionIIBBAgrop", "Ret. IIBB BSAS DN 42/12 (Agropecuario)", 5, "EMP_RETIIBBAGROPEC", "RetIIBBAgrop",
     "No existe el Codigo Ret.IIBB Agrop. que indica la cuenta"},
    {"RetencionIVA3125", "Retención IVA RG 3125", 8, "EMP_RETIVA3125", nullptr,
     "No existe el Codigo Ret.IVA 3125 que indica la cuenta"},
    {"PercepcionIVA3337", "Percepción IVA RG 3337", 7, "EMP_PERCIVA3337", nullptr,
     "No existe el Codigo Perc. IVA 3337 que indica la cuenta"},
    {"PercepcionCABA", "Perc. IIBB CABA DN 421/16", 13, "EMP_PBARCIBA939", "PercCABA",
     "No existe el Codigo Perc. IIBB CABA que indica la cuenta"},
    {"RetencionCABA", "Ret. IIBB CABA DN 421/16", 14, "EMP_RBARCIBA939", "RetCABA",
     "No existe el Codigo Retención IIBB CABA que indica la cuenta"},
    {"RetencionGanancias", "Ret. Ganancias RG4325", 0, "EMP_RETENCIONGAN", nullptr,
     "No existe el Codigo Retención Ganancias que indica la cuenta"},
};

// The roll-fed rows in the order the pre-load asks them.
constexpr int kOrdenPadron[] = {
    MFRMNovedadesCuentas::FilaRetencionIIBB, MFRMNovedadesCuentas::FilaPercepcionIIBB,
    MFRMNovedadesCuentas::FilaRetencionIIBBAgrop, MFRMNovedadesCuentas::FilaPercepcionCABA,
    MFRMNovedadesCuentas::FilaRetencionCABA};

// The columns of the record that each of the eight regimes is stored in.
struct ColumnasRegimen {
    const char* codigo;
    const char* porcentaje;
    const char* vence;
};
constexpr ColumnasRegimen kColumnas[MFRMNovedadesCuentas::CantidadFilasImpuesto] = {
    {"MAE_CODIGOPERCIIBB3895", "MAE_PORCPERCIIBB3895ALT", "MAE_VENCEPERCIIBB3895ALT"},
    {"MAE_CODIGORETIVA", "MAE_PORCRETIVAALT", "MAE_VENCERETIVAALT"},
    {"MAE_CODIGORETIIBB4396", "MAE_PORCRETIIBB4396ALT", "MAE_VENCERETIIBB4396ALT"},
    {"MAE_CODIGORETIIBBPARCIAL", "MAE_PORCRETIIBBPARCIALALT", "MAE_VENCERETIIBBPARCIALALT"},
    {"MAE_CODIGORETIVA3125", "MAE_PORCRETIVA3125ALT", "MAE_VENCERETIVA3125ALT"},
    {"MAE_CODIGOPERCIVA3337", "MAE_PORCPERCIVA3337ALT", "MAE_VENCEPERCIVA3337ALT"},
    {"MAE_CODIGOPERCIIBBCABA", "MAE_PORCPERCIIBBCABAALT", "MAE_VENCEPERCIIBBCABAALT"},
    {"MAE_CODIGORETIIBBCABA", "MAE_PORCRETIIBBCABAALT", "MAE_VENCERETIIBBCABAALT"},
    {"MAE_CONCEPTOGCIAS", "MAE_TIPORETGCIASALT", "MAE_VENCETIPORETGCIASALT"},
};

constexpr std::int16_t kSituacionesCaba[] = {1, 2, 4, 5};
constexpr int kNoInscriptoCaba = 2;  // the entry a stored value outside the list shows

std::string fechaPantalla(const db::Value& v) {
    if (v.isNull()) return {};
    std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
    return d ? d->ddmmyyyy() : std::string();
}

// The registry's state text up to its first blank.
std::string primeraPalabra(const std::string& texto) {
    const std::string t = os::Trim(texto);
    return os::Trim(t.substr(0, t.find(' ')));
}

}  // namespace

void MFRMNovedadesCuentas::CrearFilasImpuesto() {
    ui::ComboBox* listas[] = {&MCBXPercepcionIIBB,     &MCBXRetencionIVA,     &MCBXRetencionIIBB,
                              &MCBXRetencionIIBBAgrop, &MCBXRetencionIVA3125, &MCBXPercepcionIVA3337,
                              &MCBXPercepcionCABA,     &MCBXRetencionCABA,    &MCBXRetencionGanancias};
    ui::DecimalBox* porcentajes[] = {&FPDSPercepcionIIBB,     &FPDSRetencionIVA,     &FPDSRetencionIIBB,
                                     &FPDSRetencionIIBBAgrop, &FPDSRetencionIVA3125, &FPDSPercepcionIVA3337,
                                     &FPDSPercepcionCABA,     &FPDSRetencionCABA,    &FPDSRetencionGanancias};
    ui::DateBox* fechas[] = {&FPDTPercepcionIIBB,     &FPDTRetencionIVA,     &FPDTRetencionIIBB,
                             &FPDTRetencionIIBBAgrop, &FPDTRetencionIVA3125, &FPDTPercepcionIVA3337,
                             &FPDTPercepcionCABA,     &FPDTRetencionCABA,    &FPDTRetencionGanancias};
    for (int i = 0; i < CantidadFilasImpuesto; ++i) {
        const std::string sufijo = kFilas[i].sufijo;
        filas_[static_cast<std::size_t>(i)].emplace(
            FilaImpuesto{addTo<ui::Label>(MFRMImpuestos, "MLBL" + sufijo), *listas[i],
                         addTo<ui::Label>(MFRMImpuestos, "MLBLTasa" + sufijo), *porcentajes[i],
                         addTo<ui::Label>(MFRMImpuestos, "MLBLPorc" + sufijo),
                         addTo<ui::Label>(MFRMImpuestos, "MLBLHasta" + sufijo), *fechas[i]});
        FilaImpuesto& f = Fila(i);
        f.etiqueta.setCaption(kFilas[i].caption);
        f.lista.setStyle(ui::ComboBox::Style::DropDownList);
        f.tasa.setCaption("Tasa Preferencial");
        f.porcentaje.setRange("0", "100");
        f.signo.setCaption("%");
        f.hasta.setCaption("Hasta");
        f.fecha.onLostFocus = [this, i] { FechaImpuesto_LostFocus(Fila(i).fecha); };
        if (kFilas[i].padron)
            f.lista.onClick = [this, i] {
                if (!cargando_) Fila(i).etiqueta.setForeColor(ui::colors::Black);
            };
    }
    MLBLInscripcionCABA.setCaption("Inscripción y Situación CABA");
    FTXTInscripcionCABA.setMaxLength(11);
    MCBXSituacionCABA.setStyle(ui::ComboBox::Style::DropDownList);
    const char* situaciones[] = {"Local", "Convenio Multilateral", "No Inscripto", "Regimen Simplificado"};
    for (int i = 0; i < 4; ++i) MCBXSituacionCABA.addItem(situaciones[i], kSituacionesCaba[i]);
    MCBXSituacionCABA.onClick = [this] { MCBXSituacionCABA_Click(); };
    MLBLRegistroProductores.setCaption("Registro SISA");
    MCBXRegistroProductores.setStyle(ui::ComboBox::Style::DropDownList);
    for (const char* estado : {"Inactivo", "Estado 1", "Estado 2", "Estado 3"})
        MCBXRegistroProductores.addItem(estado);
    MCBXRegistroProductores.onLostFocus = [this] { MCBXRegistroProductores_LostFocus(); };
    MLBLSituaciongcias.setCaption("Situación Ganancias");
    MCBXSituaciongcias.setStyle(ui::ComboBox::Style::DropDownList);
    for (const char* situacion : {"Exento", "Inscripto", "No Inscripto", "Monotributo"})
        MCBXSituaciongcias.addItem(situacion);
    MCBXRetencionGanancias.onGotFocus = [this] { MCBXRetencionGanancias_GotFocus(); };
    MCBXRetencionGanancias.onLostFocus = [this] { MCBXRetencionGanancias_LostFocus(); };
}

bool MFRMNovedadesCuentas::EsAgente(const char* marca) const {
    if (!s_.GLO_EmpresaIE || s_.GLO_EmpresaIE->eof() || !s_.GLO_EmpresaIE->hasColumn(marca)) return false;
    return os::Trim((*s_.GLO_EmpresaIE)[marca].toText()) == "S";
}

// A regime whose agent flag is not "S" cannot be edited: its whole row is disabled.
void MFRMNovedadesCuentas::HabilitarImpuestosEmpresa() {
    for (int i = 0; i < CantidadFilasImpuesto; ++i) {
        const bool agente = EsAgente(kFilas[i].marca);
        FilaImpuesto& f = Fila(i);
        for (ui::Control* c : {static_cast<ui::Control*>(&f.etiqueta), static_cast<ui::Control*>(&f.lista),
                               static_cast<ui::Control*>(&f.tasa), static_cast<ui::Control*>(&f.porcentaje),
                               static_cast<ui::Control*>(&f.signo), static_cast<ui::Control*>(&f.hasta),
                               static_cast<ui::Control*>(&f.fecha)})
            c->setEnabled(agente);
    }
    const bool caba = EsAgente("EMP_PBARCIBA939") && EsAgente("EMP_RBARCIBA939");
    MLBLInscripcionCABA.setEnabled(caba);
    FTXTInscripcionCABA.setEnabled(caba);
    const bool ganancias = EsAgente("EMP_RETENCIONGAN");
    MLBLSituaciongcias.setEnabled(ganancias);
    MCBXSituaciongcias.setEnabled(ganancias);
}

void MFRMNovedadesCuentas::CargarListasImpuestos() {
    for (int i = 0; i < CantidadFilasImpuesto; ++i) {
        ui::ComboBox& lista = Fila(i).lista;
        lista.clear();
        const std::vector<ItemLista> items =
            kFilas[i].impuesto == 0 ? ConceptosGanancias(s_) : TasasImpuesto(s_, kFilas[i].impuesto);
        for (const ItemLista& item : items) lista.addItem(item.texto, item.codigo);
        const int inicial = kFilas[i].impuesto == 0 ? 6 : 0;
        lista.setListIndex(lista.listCount() > inicial ? inicial : (lista.listCount() > 0 ? 0 : -1));
        Fila(i).porcentaje.setValue("0");
    }
}

// The stored codes, percentages and dates; a code that its list lacks closes the form (False).
bool MFRMNovedadesCuentas::PosicionarImpuestos(const db::RecordSet& rs) {
    for (int i = 0; i < CantidadFilasImpuesto; ++i) {
        FilaImpuesto& f = Fila(i);
        const db::Value& codigo = rs[kColumnas[i].codigo];
        const int posicion = f.lista.findItemData(codigo.isNull() ? 0 : codigo.toInt32());
        if (posicion < 0) {
            Cancelar(kFilas[i].mensaje);
            return false;
        }
        f.lista.setListIndex(posicion);
        const db::Value& porcentaje = rs[kColumnas[i].porcentaje];
        f.porcentaje.setValue(porcentaje.isNull() ? "0" : ui::canonicalNumber(porcentaje.toText()));
        f.fecha.setText(fechaPantalla(rs[kColumnas[i].vence]));
    }
    const db::Value& caba = rs["MAE_SITUACIONCABA"];
    situacionCaba_ = caba.isNull() ? std::int16_t{4} : caba.toInt16();
    const int posicionCaba = MCBXSituacionCABA.findItemData(situacionCaba_);
    MCBXSituacionCABA.setListIndex(posicionCaba < 0 ? kNoInscriptoCaba : posicionCaba);
    FTXTInscripcionCABA.setText(rs["MAE_INSCRIPCIONCABA"].toText());
    const db::Value& ganancias = rs["MAE_SITUACIONGCIAS"];
    const int situacion = ganancias.isNull() ? 1 : ganancias.toInt16();
    MCBXSituaciongcias.setListIndex(situacion >= 0 && situacion < 4 ? situacion : -1);
    return true;
}

void MFRMNovedadesCuentas::MCBXSituacionCABA_Click() {
    const int i = MCBXSituacionCABA.listIndex();
    if (!cargando_ && i >= 0) situacionCaba_ = static_cast<std::int16_t>(MCBXSituacionCABA.itemData(i));
}

// The groups of a new CUIT from the last processed tax rolls, for the regimes the company is an agent
// of, after the user agreed; each list so moved has its label coloured until it is clicked.
void MFRMNovedadesCuentas::PrecargarImpuestosPadron(const std::string& cuit) {
    if (!s_.GLO_EmpresaIE || s_.GLO_EmpresaIE->eof()) return;
    bool alguno = false;
    for (int fila : kOrdenPadron) alguno = alguno || EsAgente(kFilas[fila].marca);
    if (!alguno) return;
    if (host().msgBox(
            "Se van a instanciar los valores de impuestos según los impuestos habilitados y lo que figura "
            "en su último Padrón procesado, siempre y cuando esté vigente.\rEsto puede demorar un poco, y "
            "una vez terminado el campo precargado quedará rotulado con color.\rDesea continuar..?",
            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kTitulo) != ui::MsgResult::Yes)
        return;
    data::ConexionADO propia;
    data::ConexionADO* conexion = ConexionLecturaPadrones(s_, propia, BaseDatosPadrones);
    if (!conexion) return;
    try {
        for (int fila : kOrdenPadron) {
            if (!EsAgente(kFilas[fila].marca)) continue;
            const std::int16_t grupo =
                ObtenerGrupoPadron(s_, *conexion, kFilas[fila].padron, cuit, CondicionIvaElegida());
            FilaImpuesto& f = Fila(fila);
            // A group the list has no entry for leaves the list where it is.
            if (grupo < 0 || grupo >= f.lista.listCount()) continue;
            f.lista.setListIndex(grupo);
            f.etiqueta.setForeColor(kColorPrecargado);
        }
    } catch (const std::exception&) {
        // The gateway has said why; the lists keep what they show.
    }
}

// The latest registry state decides the list, which is then locked; without one the stored state.
void MFRMNovedadesCuentas::AplicarEstadoRegistro(const db::Value& estado, std::uint8_t guardado) {
    if (estado.isNull()) {
        MCBXRegistroProductores.setListIndex(guardado <= 2 ? guardado : 0);
        MCBXRegistroProductores.setEnabled(true);
        return;
    }
    const std::string palabra = primeraPalabra(estado.toText());
    const int posicion = palabra == "ACTIVO"       ? 1
                         : palabra == "Suspensión" ? 2
                         : palabra == "EXCLUIDO"   ? 3
                                                   : 0;
    MCBXRegistroProductores.setListIndex(posicion);
    MCBXRegistroProductores.setEnabled(false);
    AplicarRetencionIvaRegistro();
}

void MFRMNovedadesCuentas::MCBXRegistroProductores_LostFocus() {
    if (!cargando_ && !cerrado_) AplicarRetencionIvaRegistro();
}

// "Estado 1" withholds on the rate code 1, any other state on the code 2. A row the company is no
// agent of keeps the account's code.
void MFRMNovedadesCuentas::AplicarRetencionIvaRegistro() {
    ui::ComboBox& lista = MCBXRetencionIVA;
    if (!lista.enabled()) return;
    const int posicion = lista.findItemData(MCBXRegistroProductores.listIndex() == 1 ? 1 : 2);
    if (posicion >= 0) lista.setListIndex(posicion);
}

// The long concept texts are read in a wider list.
void MFRMNovedadesCuentas::MCBXRetencionGanancias_GotFocus() {
    FPDSRetencionGanancias.setVisible(false);
    FPDTRetencionGanancias.setVisible(false);
    const ui::Geometry g = MCBXRetencionGanancias.geometry();
    if (g.set) MCBXRetencionGanancias.resize(5895, g.height);
}

void MFRMNovedadesCuentas::MCBXRetencionGanancias_LostFocus() {
    const ui::Geometry g = MCBXRetencionGanancias.geometry();
    if (g.set) MCBXRetencionGanancias.resize(1125, g.height);
    FPDSRetencionGanancias.setVisible(true);
    FPDTRetencionGanancias.setVisible(true);
    if (!cargando_ && !cerrado_ && activeControl() != &FPDSRetencionGanancias)
        FPDSRetencionGanancias.setFocus();
}

// The IVA conditions 2 and 7 withhold and perceive on no group: every rate list on its first entry.
void MFRMNovedadesCuentas::ListasEnPrimeraTasa() {
    for (int i = 0; i < CantidadRegimenes; ++i)
        if (Fila(i).lista.listCount() > 0) Fila(i).lista.setListIndex(0);
}

}  // namespace accounts
