/*
 * Shows the voucher books of COMPROBANTES in a paged browse grid under a row of filters, and lets
 * the user open, add, change, delete, report on or pick one. Action decides which buttons and
 * events apply. Leaving a filter field such as the letter marks the list as stale, and the query
 * waits until the grid takes the focus. AbrirDetalle then builds it, and ResultadoTalonarios wraps
 * its rows to add the computed columns. Edits go through a modal window and the same stale mark.
 * Properties must be set before the first activation, which reads them.
 */
#include "lookups/voucher_books/IEMFRMGrillaTalonariosComprobantes.h"

#include "business/Cuit.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/voucher_books/IEMFRMTalonariosComprobantes.h"
#include "platform/os/Text.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Talonarios.h"

#include <type_traits>

namespace lookups {

// The grid keeps a reference to its table definition, which lives in the window's registry entry:
// the entries move when others are registered, and must take their areas' storage with them.
static_assert(std::is_nothrow_move_constructible_v<forms::RegistroFormulario>);

namespace {

// Also sets the size handed to the paged result in AbrirDetalle, which asks for one row more than
// this.
constexpr int kFilasVisibles = 20;
// Five sort keys, each a position and a table column. They name stored columns, not the computed
// ones, which do not exist in the database.
constexpr const char* kOrdenPorDefecto =
    "1¶CBT_CUIT²2¶CBT_TIPO²3¶CBT_LETRA²4¶CBT_PUNTOVENTA²5¶CBT_PRIMERNUMERO";
// Both cases are accepted while typing; AbrirDetalle turns the letter into a capital before it
// compares.
constexpr const char* kLetras = "ABCMTPRabcmtpr";

// The columns the grid computes from each book.
constexpr std::string_view kTipoVista = "TIPO_VISTA", kVencimientoVista = "VTOCAI_VISTA",
                           kTotalVista = "TOTAL_VISTA", kUtilizadosVista = "UTILIZADOS_VISTA",
                           kEliminadosVista = "ELIMINADOS_VISTA", kPendientesVista = "PENDIENTES_VISTA";

// A count shown empty when it is 0.
db::Value cantidad(long long n) {
    // The blank is an empty text, not a null, so a 0 in the count columns reads as an empty cell.
    return n == 0 ? db::Value(std::string()) : db::Value(n);
}

std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

// ---- the books as the grid shows them

ResultadoTalonarios::ResultadoTalonarios(data::Session& s, std::unique_ptr<forms::ResultadoPaginado> libros,
                                         bool conUso)
    : s_(s), libros_(std::move(libros)), conUso_(conUso) {}

// Reads the current row through CampoEn, so the computed columns answer here just as they do by
// position.
db::Value ResultadoTalonarios::Campo(std::string_view nombre) {
    if (EsFin()) return libros_->Campo(nombre);  // raises: no current row
    return CampoEn(AbsolutePosition(), nombre);
}

// Usage costs a separate read per book, so it is fetched when a row first needs it and kept by
// position. The cache lives as long as this result; a new query makes a new object and starts with
// an empty one.
UsoTalonario ResultadoTalonarios::uso(int posicion) {
    if (auto it = usos_.find(posicion); it != usos_.end()) return it->second;
    UsoTalonario u;
    try {
        u = LeerUsoTalonario(s_, texto(libros_->CampoEn(posicion, "CBT_TIPO")),
                             texto(libros_->CampoEn(posicion, "CBT_LETRA")),
                             libros_->CampoEn(posicion, "CBT_PUNTOVENTA").toInt16(),
                             libros_->CampoEn(posicion, "CBT_PRIMERNUMERO").toInt32(),
                             libros_->CampoEn(posicion, "CBT_ULTIMONUMERO").toInt32());
    } catch (const std::exception&) {
        // The gateway has shown why; the row shows no usage rather than asking again at each paint.
    }
    // Stored after a failed read too, with the default counts, which is what stops the next paint
    // from reading again.
    return usos_[posicion] = u;
}

db::Value ResultadoTalonarios::CampoEn(int posicion, std::string_view nombre) {
    // Positions start at 1. A position outside the rows gives null instead of reaching the paged
    // result.
    if (posicion < 1 || posicion > CantidadFilas()) return db::Value::null();
    auto campo = [&](std::string_view n) { return libros_->CampoEn(posicion, n); };
    if (nombre == kTipoVista) {
        const std::string tipo = texto(campo("CBT_TIPO"));
        // The type that stands for all types is shown as a blank cell; other types are shown as
        // stored.
        return db::Value(tipo == kTipoTodos ? std::string() : tipo);
    }
    if (nombre == kVencimientoVista) {
        const db::Value v = campo("CBT_VTOCAI");
        if (v.isNull()) return db::Value(std::string());
        // The time of day is dropped first, because the comparisons below are with whole days.
        const db::DateTime d = v.toDate().dateOnly();
        // Two dates mean that no expiry was set: the treasury library's own marker and day zero of
        // the OLE date scale, which an empty date turns into. Both show as blank.
        if (d == treasury::VencimientoSinFijar() || d == db::DateTime::date(1899, 12, 30))
            return db::Value(std::string());
        return db::Value(d.ddmmyyyy());
    }
    const bool computada = nombre == kTotalVista || nombre == kUtilizadosVista ||
                           nombre == kEliminadosVista || nombre == kPendientesVista;
    // Names that are not computed go straight to the stored column, before any arithmetic or usage
    // read.
    if (!computada) return campo(nombre);
    // Both ends of the range count: a book from 101 to 150 has 150 - 101 + 1 = 50 numbers. The
    // widening comes before the subtraction, so 0 to 2147483647 does not overflow 32 bits.
    const long long total = static_cast<long long>(campo("CBT_ULTIMONUMERO").toInt32Or(0)) -
                            campo("CBT_PRIMERNUMERO").toInt32Or(0) + 1;
    if (nombre == kTotalVista) return cantidad(total);
    // Without usage the remaining three columns are blank and no usage read is made. The total
    // above needs none, so it is answered earlier.
    if (!conUso_) return db::Value(std::string());
    const UsoTalonario u = uso(posicion);
    if (nombre == kUtilizadosVista) return cantidad(u.utilizados);
    if (nombre == kEliminadosVista) return cantidad(u.eliminados);
    // What is neither used nor eliminated is pending: of 50 numbers with 30 used and 5 eliminated,
    // 15 remain.
    return cantidad(total - u.utilizados - u.eliminados);
}

// ---- the window

IEMFRMGrillaTalonariosComprobantes::IEMFRMGrillaTalonariosComprobantes(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMGrillaTalonariosComprobantes"), s_(s) {
    setCaption("Consulta de Talonarios de Comprobantes");
    setStartPosition(StartPosition::CenterScreen);
    // The window sees keys before the focused control does; Form_KeyDown depends on this to turn
    // Return and Escape into moves between fields.
    setKeyPreview(true);
    MLBLCuit.setCaption("Cuit :");
    // These two boxes are filled by MostrarTitularCuit from the CUIT, so they take no typing and
    // are left out of the tab order.
    for (ui::TextBox* t : {&FtxtCuitDe, &FtxtEmisor}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    FtxtCuitDe.setWidthChars(16);
    FtxtEmisor.setWidthChars(50);
    MCHKSoloVencidos.setCaption("Solo VENCIDOS desde el");
    MLBLLetra.setCaption("Letra :");
    FtxtLetra.setMaxLength(1);
    FtxtLetra.setAllowedChars(kLetras);
    MLBLPuntoVenta.setCaption("Punto de Venta :");
    // The upper limit is the largest 16-bit value, which lets AbrirDetalle convert the text to
    // int16 without losing anything. The voucher number below is limited to 32 bits for the same
    // reason.
    FintPuntoVenta.setRange("0", "32767");
    MLBLComprobante.setCaption("Con el Comprobante :");
    FintComprobante.setRange("0", "2147483647");
    MLBLTipo.setCaption("Tipo :");
    McboTipoComprobante.setWidthChars(50);
    putInRow({&MLBLCuit, &FmskCuit, &FtxtCuitDe, &FtxtEmisor});
    putInRow({&MCHKSoloVencidos, &FPDTFecha});
    putInRow({&MLBLLetra, &FtxtLetra, &MLBLPuntoVenta, &FintPuntoVenta, &MLBLComprobante, &FintComprobante});
    putInRow({&MLBLTipo, &McboTipoComprobante});

    Ssprtabla.setMaxCols(Columnas);
    Ssprtabla.setMaxRows(0);
    Ssprtabla.setVisibleRows(kFilasVisibles);
    Ssprtabla.setDisplayRowHeaders(false);
    Ssprtabla.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    Ssprtabla.setGrayAreaBackColor(ui::colors::White);
    const char* cabeceras[] = {"Cuit",          "Tipo",         "Let",          "P.V.", "Primer Número",
                               "Ultimo Número", "Nro. CAI/CAC", "Vto. CAI/CAC", "CF",   "Total",
                               "Utiliz.",       "Elim.",        "Pendientes"};
    // Columns count from 1 while the array of headings counts from 0, hence c - 1. A new column
    // needs its heading here and its field, at the same place, in the list built by
    // InicializarSpread.
    for (int c = 1; c <= Columnas; ++c) {
        Ssprtabla.setColumnHeader(c, cabeceras[c - 1]);
        ui::CellFormat formato;
        formato.type = ui::CellType::Static;
        if (c == ColCuit) {
            formato.type = ui::CellType::Pic;
            formato.mask = "99-99999999-9";
        }
        if (c == ColPuntoVenta || c == ColPrimero || c == ColUltimo || c >= ColTotal)
            formato.alignment = ui::Alignment::Right;
        Ssprtabla.setColumnFormat(c, formato);
    }
    Ssprtabla.setColWidthChars(ColCuit, 13);
    Ssprtabla.setColWidthChars(ColTipo, 4);
    Ssprtabla.setColWidthChars(ColLetra, 3);
    Ssprtabla.setColWidthChars(ColCai, 15);

    SCMDConsultar.setCaption("&Consultar");
    SCMDAgregar.setCaption("&Agregar");
    SCMDEliminar.setCaption("&Eliminar");
    SCMDModificar.setCaption("&Modificar");
    SCMDSeleccionar.setCaption("Se&leccionar");
    ScmdListar.setCaption("Listar Pendientes");
    ScmdRefrescar.setCaption("&Refrescar");
    SCMDSalir.setCaption("&Salir");
    // Leaving the window must not be held up by a field's validation. The lost-focus handlers name
    // this button for the same purpose.
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDConsultar, &SCMDAgregar, &SCMDEliminar, &SCMDModificar, &SCMDSeleccionar, &ScmdListar,
              &ScmdRefrescar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    FmskCuit.onLostFocus = [this] { FmskCuit_LostFocus(); };
    McboTipoComprobante.onLostFocus = [this] { McboTipoComprobante_LostFocus(); };
    McboTipoComprobante.onGotFocus = [this] { McboTipoComprobante_GotFocus(); };
    // The three plain filters share one handler. The pointer e is captured by value, since the
    // loop variable is gone by the time the handler runs. Leaving a field marks the list as stale
    // even if its text is unchanged.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FtxtLetra), static_cast<ui::Edit*>(&FintPuntoVenta),
                        static_cast<ui::Edit*>(&FintComprobante)})
        e->onLostFocus = [this, e] {
            if (!forms::CMCancelLostFocus(*this, *e, {&SCMDSalir})) FiltroCambiado();
        };
    Ssprtabla.onGotFocus = [this] { Ssprtabla_GotFocus(); };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    // The action number goes on to the edit window: 1 adds, 2 modifies, 3 deletes and 4 consults.
    // Consulting changes no book, so it alone of these three asks for no reload.
    SCMDConsultar.onClick = [this] { AbrirSobreFila(4, "SCMDConsultar", false, "ScmdConsultarClick - "); };
    SCMDModificar.onClick = [this] { AbrirSobreFila(2, "SCMDModificar", true, "ScmdModificarClick - "); };
    SCMDEliminar.onClick = [this] { AbrirSobreFila(3, "ScmdEliminar", true, "ScmdEliminarClick - "); };
    // Choosing ends in Salir, which hides the window, so the outputs are filled before the
    // opener's showModal returns.
    SCMDSeleccionar.onClick = [this] {
        forms::ConManejoError(host(), false, [this] {
            ElegirTalonario();
            return true;
        });
    };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    ScmdRefrescar.onClick = [this] { ScmdRefrescar_Click(); };
    SCMDSalir.onClick = [this] { Salir(); };
}

IEMFRMGrillaTalonariosComprobantes::~IEMFRMGrillaTalonariosComprobantes() {
    // The grid outlives this window's members: it must not read the books once they are gone.
    Ssprtabla.setSource(nullptr);
}

// Sets a public field by its text name, for the opener. Names must match exactly, and an unknown
// one returns false and changes nothing. Empty numbers become 0, which the selection mode takes as
// "no fixed filter".
bool IEMFRMGrillaTalonariosComprobantes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Action")
        Action = valor.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = valor.toBoolOr(false);
    else if (nombre == "LOC_Propios")
        LOC_Propios = valor.toBoolOr(false);
    else if (nombre == "LOC_CAC")
        LOC_CAC = valor.toBoolOr(false);
    else if (nombre == "ParCuit")
        ParCuit = texto(valor);
    else if (nombre == "ParLetra")
        ParLetra = texto(valor);
    else if (nombre == "ParPuntoVenta")
        ParPuntoVenta = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "ParComprobante")
        ParComprobante = valor.isEmpty() ? 0 : valor.toInt32();
    else if (nombre == "ParVarios")
        ParVarios = valor.toBoolOr(false);
    else if (nombre == "Sal_Cai")
        Sal_Cai = texto(valor);
    else
        return false;
    return true;
}

// Gives nullptr while the window has no registry entry, before its first activation or after its
// release. Handlers can fire at those times, so they test the result before using it.
forms::DefinicionTabla* IEMFRMGrillaTalonariosComprobantes::tabla() const {
    if (fare <= 0 || !forms::EntradaFormulario(*this)) return nullptr;
    return &forms::TablaSubArea(*this, 1);
}

ResultadoTalonarios* IEMFRMGrillaTalonariosComprobantes::PR_Det_Comprobantes() const {
    // The cast relies on AbrirDetalle being the callback given to consulta_: what it returns is a
    // ResultadoTalonarios. Another kind of result there would make this cast invalid.
    return consulta_ ? static_cast<ResultadoTalonarios*>(consulta_->resultado()) : nullptr;
}

// ---- first activation

void IEMFRMGrillaTalonariosComprobantes::Form_Activate() {
    // Activation can happen again, so the setup below runs just once, when the opener has set the
    // flag.
    if (!primeractivacion) return;
    // Cleared before the work starts, so an activation that arrives during the setup does not
    // begin it a second time.
    primeractivacion = false;
    forms::ConManejoError(host(), false, [this] {
        const bool propios = modo().alguno();
        MCHKSoloVencidos.setVisible(propios);
        FPDTFecha.setVisible(propios);
        if (!propios) {
            // Sal_Cai serves in both directions. For own books it arrives holding the CUIT to show
            // and lock; otherwise it is an output and starts empty.
            Sal_Cai.clear();
        } else {
            FmskCuit.setText(Sal_Cai);
            FmskCuit.setReadOnly(true);
            FmskCuit.setBackColor(ui::colors::ReadOnlyGreen);
            // The expiry filter starts at the day before GLO_FechaResto; on the first of a month
            // that is the last day of the month before.
            FPDTFecha.setText(db::DateTime::fromSerial(s_.GLO_FechaResto.toSerial() - 1).ddmmyyyy());
            MostrarTitularCuit(s_, DigitosCuit(FmskCuit), ParVarios, FtxtCuitDe, FtxtEmisor);
        }
        // Defaults for a window closed without a choice; ElegirTalonario replaces them.
        Sal_VtoCai = treasury::VencimientoSinFijar();
        Sal_ControladorFiscal.clear();
        recargaPendiente_ = true;
        // The order matters: registering gives fare, the sub-area is added under it, and
        // InicializarSpread then looks up that sub-area's table.
        fare = forms::RegistrarFormulario(*this);
        forms::AgregarSubArea(*this, fare, "SAR_SPRCBT");
        InicializarSpread();
        forms::ArmarOrdenTabulacion(*this);
        switch (Action) {
            case 6:
                setCaption("Actualización de Talonarios de Comprobantes");
                // Disabled because no book has been read yet; AjustarBotones enables them once the
                // grid has rows. Agregar stays available, as it needs no row.
                for (ui::Button* b : {&SCMDConsultar, &SCMDEliminar, &SCMDModificar, &ScmdListar})
                    b->setEnabled(false);
                SCMDSeleccionar.setVisible(false);
                break;
            case 4:
                setCaption("Consulta de Talonarios de Comprobantes");
                // Consulting hides the buttons that change or choose a book, and the two that
                // remain useful wait, disabled, for the first rows.
                for (ui::Button* b : {&SCMDAgregar, &SCMDEliminar, &SCMDModificar, &SCMDSeleccionar})
                    b->setVisible(false);
                SCMDConsultar.setEnabled(false);
                ScmdListar.setEnabled(false);
                break;
            case 5:
                setCaption("Selección de Talonario de Comprobantes");
                // FijarFiltro empties the field, so it has to come before the given value is
                // written. A given value also locks the filter: ParPuntoVenta 3 shows a disabled
                // "3", while 0 leaves an empty field open to typing.
                FijarFiltro(FmskCuit, !ParCuit.empty());
                if (!ParCuit.empty()) {
                    FmskCuit.setText(ParCuit);
                    MostrarTitularCuit(s_, DigitosCuit(FmskCuit), ParVarios, FtxtCuitDe, FtxtEmisor);
                    // The list of types depends on the CUIT. With the CUIT field locked its
                    // lost-focus handler will not fill the list, so it is filled here.
                    LlenarTiposComprobante(s_, McboTipoComprobante, DigitosCuit(FmskCuit), modo());
                }
                FijarFiltro(FtxtLetra, !ParLetra.empty());
                if (!ParLetra.empty()) FtxtLetra.setText(ParLetra);
                FijarFiltro(FintPuntoVenta, ParPuntoVenta > 0);
                if (ParPuntoVenta > 0) FintPuntoVenta.setValue(std::to_string(ParPuntoVenta));
                FijarFiltro(FintComprobante, ParComprobante > 0);
                if (ParComprobante > 0) FintComprobante.setValue(std::to_string(ParComprobante));
                for (ui::Button* b : {&SCMDConsultar, &SCMDEliminar, &SCMDModificar, &SCMDSeleccionar})
                    b->setEnabled(false);
                ScmdListar.setVisible(false);
                break;
            default:
                break;  // the main menu's register: every button as designed
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        EnfocarPrimerCampo();
        return true;
    });
}

void IEMFRMGrillaTalonariosComprobantes::FijarFiltro(ui::Edit& campo, bool fijo) {
    campo.setText("");
    campo.setEnabled(!fijo);
}

void IEMFRMGrillaTalonariosComprobantes::EnfocarPrimerCampo() {
    // The first filter that can take the focus gets it, in screen order, passing over those locked
    // by FijarFiltro. If none can, the grid takes it, and its own focus handler then loads the
    // books.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FmskCuit), static_cast<ui::Control*>(&FtxtLetra),
          static_cast<ui::Control*>(&FintPuntoVenta), static_cast<ui::Control*>(&FintComprobante),
          static_cast<ui::Control*>(&McboTipoComprobante)})
        if (c->canTakeFocus()) {
            c->setFocus();
            return;
        }
    Ssprtabla.setFocus();
}

void IEMFRMGrillaTalonariosComprobantes::InicializarSpread() {
    forms::DefinicionTabla& t = forms::TablaSubArea(*this, 1);
    forms::InicializarDefinicionTabla(t, Ssprtabla, forms::kGrillaConsulta, kOrdenPorDefecto);
    // The point of sale and the first number compare as numbers when the cursor is put back on a book.
    t.Columna(ColPuntoVenta).TipoDato = "INT";
    // Compared as text, "10" would come before "9" and the wrong book could be found.
    t.Columna(ColPrimero).TipoDato = "LNG";
    // Lets Ssprtabla_GotFocus load; the filter checks switch it off while a filter is invalid.
    t.RecargaHabilitada = true;
    Ssprtabla.setVisibleRows(kFilasVisibles);
    // The window's own grid handlers first; the browse grid's cursor, paging and sorting after them.
    Ssprtabla.onCellDblClick = [this](int c, int f) { Ssprtabla_DblClick(c, f); };
    Ssprtabla.onKeyDown = [this](int& k, int shift) { Ssprtabla_KeyDown(k, shift); };
    // These two events are emptied before EnlazarEventos attaches the browse grid's handling, so
    // nothing assigned earlier stays on them.
    Ssprtabla.onCellClick = nullptr;
    Ssprtabla.onMouseMove = nullptr;
    // The field names follow the grid's columns from left to right, with the computed names in
    // place of the stored type and expiry. The callback runs AbrirDetalle again for each order
    // asked for, so it reads the filters as they stand at that moment.
    consulta_ = std::make_unique<forms::GrillaConsulta>(
        *this, Ssprtabla, t,
        std::vector<std::string>{"CBT_CUIT", std::string(kTipoVista), "CBT_LETRA", "CBT_PUNTOVENTA",
                                 "CBT_PRIMERNUMERO", "CBT_ULTIMONUMERO", "CBT_CAI",
                                 std::string(kVencimientoVista), "CBT_CONFIS", std::string(kTotalVista),
                                 std::string(kUtilizadosVista), std::string(kEliminadosVista),
                                 std::string(kPendientesVista)},
        [this](const std::string& orderBy) { return AbrirDetalle(orderBy); });
    consulta_->EnlazarEventos();
    // The usage columns show just in LOC_CAC mode, the same flag that AbrirDetalle passes on to
    // allow usage reads; change one with the other.
    for (int c = ColUtilizados; c <= ColPendientes; ++c) Ssprtabla.setColHidden(c, !LOC_CAC);
}

// ---- the register query

std::unique_ptr<forms::ResultadoGrilla> IEMFRMGrillaTalonariosComprobantes::AbrirDetalle(
    const std::string& orderBy) {
    // Each condition carries its SQL and its values together, so skipping a filter cannot shift
    // the values of the others. When both mode flags are set, LOC_CAC decides and the LOC_Propios
    // condition is not added.
    std::string sql = "SELECT C.* FROM COMPROBANTES C";
    std::vector<treasury::Condicion> condiciones;
    // One row per book: the numberings only decide which books are listed.
    if (LOC_CAC)
        condiciones.push_back(
            {"EXISTS (SELECT 1 FROM IETCOMPROBSUC T WHERE T.TCO_TIPO = C.CBT_TIPO AND "
             "T.TCO_TIPOTALONARIO = 2)",
             {}});
    else if (LOC_Propios)
        condiciones.push_back(
            {"EXISTS (SELECT 1 FROM IETCOMPROBSUC T WHERE T.TCO_TIPO = C.CBT_TIPO AND "
             "T.TCO_SUCURSAL = C.CBT_PUNTOVENTA AND T.TCO_TIPOTALONARIO = 1)",
             {}});
    // An empty filter adds no condition, which means any CUIT. The same holds for the filters that
    // follow.
    if (const std::string cuit = DigitosCuit(FmskCuit); !cuit.empty())
        condiciones.push_back({"C.CBT_CUIT = ?", {db::Value(cuit)}});
    if (const std::string letra = os::upperCase(os::Trim(FtxtLetra.text())); !letra.empty())
        condiciones.push_back({"C.CBT_LETRA = ?", {db::Value(letra)}});
    // A blank field and a typed 0 differ: blank adds no condition, while 0 looks for point of sale
    // 0.
    if (const std::string pv = FintPuntoVenta.value(); !pv.empty())
        condiciones.push_back(
            {"C.CBT_PUNTOVENTA = ?", {db::Value(static_cast<std::int16_t>(std::stoi(pv)))}});
    if (const std::string n = FintComprobante.value(); !n.empty()) {
        const db::Value numero(static_cast<std::int32_t>(std::stol(n)));
        // Finds the book that contains the number, so the value is bound twice: 120 matches a book
        // from 101 to 150, since 101 <= 120 and 150 >= 120.
        condiciones.push_back({"C.CBT_PRIMERNUMERO <= ? AND C.CBT_ULTIMONUMERO >= ?", {numero, numero}});
    }
    if (modo().alguno() && MCHKSoloVencidos.value()) {
        // The lower limit is left out when the date does not parse; the upper one, GLO_FechaResto,
        // applies whenever the box is ticked.
        if (auto desde = db::DateTime::parse(FPDTFecha.text()))
            condiciones.push_back(treasury::fechaDesde("C.CBT_VTOCAI", desde->yyyymmdd()));
        condiciones.push_back(treasury::fechaHasta("C.CBT_VTOCAI", s_.GLO_FechaResto.yyyymmdd()));
    }
    // A negative index means no type is chosen. A chosen item whose code is empty also leaves the
    // type unfiltered.
    if (McboTipoComprobante.listIndex() >= 0)
        if (const std::string tipo = CodigoTipoComprobante(McboTipoComprobante.text()); !tipo.empty())
            condiciones.push_back({"C.CBT_TIPO = ?", {db::Value(tipo)}});
    db::Params parametros;
    for (std::size_t i = 0; i < condiciones.size(); ++i) {
        // The first condition opens the WHERE and the others join with AND. With CUIT and letter
        // this gives "WHERE C.CBT_CUIT = ? AND C.CBT_LETRA = ?", and the values are appended in
        // that same order to match the ? marks.
        sql += (i == 0 ? " WHERE " : " AND ") + condiciones[i].sql;
        parametros.insert(parametros.end(), condiciones[i].valores.begin(), condiciones[i].valores.end());
    }
    auto libros = std::make_unique<forms::ResultadoPaginado>(
        treasury::conexionLectura(s_), sql, std::move(parametros), orderBy, kFilasVisibles + 1);
    return std::make_unique<ResultadoTalonarios>(s_, std::move(libros), LOC_CAC);
}

// ---- keys and filters

void IEMFRMGrillaTalonariosComprobantes::Form_KeyDown(int& keyCode, int) {
    try {
        // Remembered so that the end of the handler can tell whether the focus really moved.
        ui::Control* antes = activeControl();
        if (keyCode == ui::keys::Return) {
            forms::EnfocarControlSiguiente(keyCode, *this);
        } else if (keyCode == ui::keys::Escape) {
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
            // The grid has no leave check to take the escape flag down.
            if (forms::EsEstadoEsc(*this)) forms::DesactivarEstadoEsc(*this);
        } else {
            return;
        }
        // The key is consumed just when the focus moved. Otherwise it goes on to the control,
        // which is how Return can reach the grid's own handler and open a book.
        if (activeControl() != antes) keyCode = 0;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void IEMFRMGrillaTalonariosComprobantes::FiltroCambiado() {
    // The remembered book belongs to the old filters and may not be in the new list, so its keys
    // are dropped. The reading itself waits for the grid's focus, which avoids one query per field
    // left.
    if (forms::DefinicionTabla* t = tabla()) forms::LimpiarClaves(*this, *t);
    recargaPendiente_ = true;
}

void IEMFRMGrillaTalonariosComprobantes::FmskCuit_LostFocus() {
    // When the focus goes to Salir the CUIT is not checked, so a half-typed one does not keep the
    // user in the window.
    if (forms::CMCancelLostFocus(*this, FmskCuit, {&SCMDSalir})) return;
    forms::ConManejoError(host(), false, [this] {
        forms::DefinicionTabla* t = tabla();
        if (!t) return false;
        // Switched off before the check and on again after it passes. An invalid CUIT returns in
        // between, and the grid then refuses to load even if it gets the focus.
        t->RecargaHabilitada = false;
        const std::string cuit = DigitosCuit(FmskCuit);
        // Empty is valid and means every CUIT. The length is tested first, so ValidarCuit is
        // called just with 11 digits; a text of 10 is refused at once.
        if (!cuit.empty() && (cuit.size() != 11 || !business::ValidarCuit(cuit))) {
            forms::MostrarErrorValidacion(*this, FmskCuit, "Cuit Inválido");
            return false;
        }
        t->RecargaHabilitada = true;
        if (cuit.empty()) {
            FtxtCuitDe.setText("");
            FtxtEmisor.setText("");
        } else {
            MostrarTitularCuit(s_, cuit, ParVarios, FtxtCuitDe, FtxtEmisor);
        }
        // The types offered depend on the CUIT, so the list is rebuilt before the grid is marked
        // as stale.
        LlenarTiposComprobante(s_, McboTipoComprobante, cuit, modo());
        FiltroCambiado();
        // Tab from the fixed CUIT of the own books goes past the expiry filter to the letter.
        if (modo().alguno() && (activeControl() == &MCHKSoloVencidos || activeControl() == &FPDTFecha) &&
            FtxtLetra.canTakeFocus())
            FtxtLetra.setFocus();
        return true;
    });
}

void IEMFRMGrillaTalonariosComprobantes::McboTipoComprobante_GotFocus() {
    // Fills the list when the user arrives here without having left the CUIT field, whose handler
    // normally does it. A list that has items is kept, along with its choice.
    if (McboTipoComprobante.listCount() > 0) return;
    forms::ConManejoError(host(), false, [this] {
        LlenarTiposComprobante(s_, McboTipoComprobante, DigitosCuit(FmskCuit), modo());
        return true;
    });
}

void IEMFRMGrillaTalonariosComprobantes::McboTipoComprobante_LostFocus() {
    if (forms::CMCancelLostFocus(*this, McboTipoComprobante, {&SCMDSalir})) return;
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    // Same pattern as for the CUIT: a type that fails validation leaves reloading off, so the grid
    // is not read with it.
    t->RecargaHabilitada = false;
    if (!forms::ValidarCombo(*this, McboTipoComprobante, "Tipo")) return;
    t->RecargaHabilitada = true;
    FiltroCambiado();
}

// ---- loading the grid

void IEMFRMGrillaTalonariosComprobantes::Ssprtabla_GotFocus() {
    forms::DefinicionTabla* t = tabla();
    // Focus alone does not cause a query: the grid must be ready, the filters valid and the list
    // stale. Coming back to an up-to-date grid keeps its rows and cursor.
    if (!t || !consulta_ || !t->RecargaHabilitada || !recargaPendiente_) return;
    Ssprtabla_LlenarSpread();
    AjustarBotones();
}

void IEMFRMGrillaTalonariosComprobantes::Ssprtabla_LlenarSpread() {
    setMousePointer(ui::MousePointer::Hourglass);
    // Painting stops during the read, so half-filled rows are not drawn.
    Ssprtabla.setReDraw(false);
    try {
        consulta_->Leer();
        // Reached just when the read succeeded. After a failure the list stays stale, and the next
        // focus on the grid tries again.
        recargaPendiente_ = false;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Ssprtabla_LlenarSpread - ");
    }
    // The catch above does not throw again, so painting and the pointer are restored after a
    // failed read as well.
    Ssprtabla.setReDraw(true);
    setMousePointer(ui::MousePointer::Default);
}

void IEMFRMGrillaTalonariosComprobantes::AjustarBotones() {
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    // Taken from the table definition after the load, so this must run after
    // Ssprtabla_LlenarSpread.
    const bool hay = t->CantidadFilas > 0;
    switch (Action) {
        case 6:
            for (ui::Button* b : {&SCMDConsultar, &SCMDEliminar, &SCMDModificar, &ScmdListar})
                b->setEnabled(hay);
            // An empty grid has nothing to act on, so the focus moves to adding a book. The
            // consulting and choosing modes send it to Salir instead.
            if (!hay) SCMDAgregar.setFocus();
            break;
        case 4:
            ScmdListar.setEnabled(hay);
            SCMDConsultar.setEnabled(hay);
            if (!hay) SCMDSalir.setFocus();
            break;
        case 5:
            for (ui::Button* b : {&SCMDConsultar, &SCMDEliminar, &SCMDModificar, &SCMDSeleccionar})
                b->setEnabled(hay);
            if (!hay) SCMDSalir.setFocus();
            break;
        default:
            break;
    }
}

// Gives 0 for no query, no result, no selection or a selection beyond the last row. Callers take 0
// as "no book" and stop there.
int IEMFRMGrillaTalonariosComprobantes::FilaActual() const {
    if (!consulta_ || !consulta_->resultado()) return 0;
    const int fila = consulta_->FilaSeleccionada();
    return fila > 0 && fila <= consulta_->resultado()->CantidadFilas() ? fila : 0;
}

db::Value IEMFRMGrillaTalonariosComprobantes::CampoActual(std::string_view nombre) const {
    const int fila = FilaActual();
    return fila > 0 ? consulta_->resultado()->CampoEn(fila, nombre) : db::Value::null();
}

// With no current row this gives empty texts and zeros, not an error, so callers check FilaActual
// first.
ClaveTalonario IEMFRMGrillaTalonariosComprobantes::ClaveActual() const {
    auto numero = [&](std::string_view n) { return CampoActual(n).toInt32Or(0); };
    return {texto(CampoActual("CBT_CUIT")), texto(CampoActual("CBT_TIPO")), texto(CampoActual("CBT_LETRA")),
            static_cast<std::int16_t>(numero("CBT_PUNTOVENTA")), numero("CBT_PRIMERNUMERO")};
}

// ---- the grid's events

void IEMFRMGrillaTalonariosComprobantes::Ssprtabla_DblClick(int columna, int fila) {
    try {
        // Rows below 1 are headings, not books.
        if (fila < 1) return;
        // The row under the pointer becomes the current one, as its click makes it.
        if (fila != consulta_->FilaSeleccionada() && Ssprtabla.onCellClick)
            Ssprtabla.onCellClick(columna, fila);
        if (FilaActual() == 0) return;
        // Double click does what the mode is for: it picks the book when choosing and shows it
        // when consulting or updating. In any other mode it just selects the row.
        if (Action == 5)
            ElegirTalonario();
        else if (Action == 4 || Action == 6)
            AbrirSobreFila(4, "SCMDConsultar", false, "SsprtablaDblClick - ");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "SsprtablaDblClick - ");
    }
}

void IEMFRMGrillaTalonariosComprobantes::Ssprtabla_KeyDown(int& keyCode, int) {
    if (keyCode != ui::keys::Return) return;
    // Consumed even when no row is current, so Return in the grid has no second effect.
    keyCode = 0;
    const int fila = FilaActual();
    if (fila > 0) Ssprtabla_DblClick(1, fila);
}

// ---- the edit window

bool IEMFRMGrillaTalonariosComprobantes::Permitido(std::string_view boton) {
    // The permission is looked up by subsystem, window name and button text, so changing the name
    // or one of those texts changes which permission is asked for.
    return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), boton, 0);
}

// Opens the edit window on one book and waits until it closes. The new window gets the same mode
// flags as this one, so both treat the book alike.
void IEMFRMGrillaTalonariosComprobantes::AbrirTalonario(std::uint8_t accion) {
    IEMFRMTalonariosComprobantes f(s_);
    f.Action = accion;
    f.primeractivacion = true;
    f.LOC_CAC = LOC_CAC;
    f.LOC_Propios = LOC_Propios;
    f.TABLA = nullptr;
    f.ParVarios = ParVarios;
    if (accion == 1) {
        // An add knows just the CUIT of the filter, and the user gives the rest. The other actions
        // need the full key to find the book.
        f.GS_Cla_CUIT = DigitosCuit(FmskCuit);
    } else {
        const ClaveTalonario c = ClaveActual();
        f.GS_Cla_CUIT = c.cuit;
        f.GS_Cla_TIPO = c.tipo;
        f.GS_Cla_LETRA = c.letra;
        f.GI_Cla_PUNTOVENTA = c.puntoVenta;
        f.GL_Cla_PRIMERNUMERO = c.primero;
    }
    f.showModal();
    SFRMFondo.refresh();
    // The window writes its key fields while it is open, so they are read after showModal and
    // copied before unload.
    const ClaveTalonario devuelta{f.GS_Cla_CUIT, f.GS_Cla_TIPO, f.GS_Cla_LETRA, f.GI_Cla_PUNTOVENTA,
                                  f.GL_Cla_PRIMERNUMERO};
    f.unload();
    if (accion == 1) Ssprtabla_AltaPosic(devuelta);
}

// After an add: the cursor goes to the book added last when it is there.
void IEMFRMGrillaTalonariosComprobantes::Ssprtabla_AltaPosic(const ClaveTalonario& clave) {
    forms::DefinicionTabla* t = tabla();
    // An incomplete key means there is no added book to go to; the position remembered before
    // stays as it was.
    if (!t || !clave.Completa()) return;
    // Read from the database because the grid still holds the old list. Wrapped as a result row,
    // the book gives GuardarClaves the columns it needs, and the coming reload can place the
    // cursor on it.
    std::optional<db::RecordSet> libro = LeerTalonario(s_, clave);
    if (!libro) return;
    forms::ResultadoRecordSet fila(std::move(*libro));
    forms::GuardarClaves(*this, *t, &fila);
}

void IEMFRMGrillaTalonariosComprobantes::SCMDAgregar_Click() {
    try {
        if (!Permitido("SCMDAgregar")) return;
        // The user may add before the grid has ever had the focus; loading first gives the next
        // line a list to work on.
        if (!consulta_->resultado()) Ssprtabla_LlenarSpread();
        // Done before the edit window opens, because a successful add replaces this position with
        // the new book. Without an add, the reload returns to the row the user was on.
        consulta_->RecordarFilaSeleccionada();
        AbrirTalonario(1);
        recargaPendiente_ = true;
        // With the stale mark set just above, taking the focus is what reloads the grid.
        Ssprtabla.setFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdAgregarClick - ");
    }
}

void IEMFRMGrillaTalonariosComprobantes::AbrirSobreFila(std::uint8_t accion, std::string_view permiso,
                                                        bool recargar, const char* prefijo) {
    try {
        // Permission comes before the row check, so it is asked for even when no book is selected.
        if (!Permitido(permiso)) return;
        if (FilaActual() == 0) return;
        consulta_->RecordarFilaSeleccionada();
        AbrirTalonario(accion);
        if (recargar) recargaPendiente_ = true;
        // A grid that already has the focus, as after a double click, gets no new focus event, so
        // its handler is called directly when a reload is needed.
        if (activeControl() != &Ssprtabla)
            Ssprtabla.setFocus();
        else if (recargar)
            Ssprtabla_GotFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, prefijo);
    }
}

void IEMFRMGrillaTalonariosComprobantes::ElegirTalonario() {
    // Without a current book nothing is chosen and the window stays open.
    if (FilaActual() == 0) return;
    // The three outputs are taken from the row before Salir releases the window's registration.
    Sal_Cai = texto(CampoActual("CBT_CAI"));
    const db::Value vto = CampoActual("CBT_VTOCAI");
    // A book without an expiry returns the marker for "not set", so the opener gets a date in
    // either case.
    Sal_VtoCai = vto.isNull() ? treasury::VencimientoSinFijar() : vto.toDate().dateOnly();
    Sal_ControladorFiscal = texto(CampoActual("CBT_CONFIS"));
    Salir();
}

void IEMFRMGrillaTalonariosComprobantes::ScmdListar_Click() {
    try {
        if (!Permitido("ScmdListar")) return;
        const int fila = FilaActual();
        if (fila == 0) return;
        // The values come from the grid's cells in the current row, as the user sees them.
        auto celda = [&](int columna) {
            return forms::ObtenerCelda(*this, Ssprtabla, fila, columna, false, "");
        };
        reports::ColeccionCampos valores;
        // The second argument is the position in the procedure's parameter list; the five must
        // stay in this order.
        reports::AgregarParametroReporte(valores, 1, "1", db::Value(celda(ColTipo)));
        reports::AgregarParametroReporte(valores, 2, "1", db::Value(celda(ColLetra)));
        reports::AgregarParametroReporte(valores, 3, "2", db::Value(celda(ColPuntoVenta)));
        reports::AgregarParametroReporte(valores, 4, "3", db::Value(celda(ColPrimero)));
        reports::AgregarParametroReporte(valores, 5, "3", db::Value(celda(ColUltimo)));
        reports::Reportes r(s_);
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("FormulariosFaltantes.rpt");
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = reports::ArmarExecReporte("List_FormulariosFaltantes", valores);
        pedido.Titulo = caption();
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdListar - ");
    }
}

// Marks the list as stale even though no filter changed, to show what others have saved since. If
// the grid already has the focus, its handler is called directly.
void IEMFRMGrillaTalonariosComprobantes::ScmdRefrescar_Click() {
    recargaPendiente_ = true;
    if (activeControl() != &Ssprtabla)
        Ssprtabla.setFocus();
    else
        Ssprtabla_GotFocus();
}

void IEMFRMGrillaTalonariosComprobantes::Salir() {
    // The browse grid stays with the window until it goes: Salir may run inside one of its handlers.
    forms::ConManejoError(host(), false, [this] {
        // After this the window has no table definition, so late focus events find tabla() empty
        // and do nothing. Hiding ends the modal wait, while the object and its outputs live on for
        // the opener.
        forms::LiberarFormulario(fare, *this);
        forms::MostrarMensajeEstado(host());
        hide();
        return true;
    });
}

// ---- the opener

void AbrirGrillaTalonariosComprobantes(forms::Apertura& a) {
    // The window is a local object, so what the opener needs must be copied out before this
    // function ends.
    IEMFRMGrillaTalonariosComprobantes f(a.sesion);
    // Set before showModal, because the first activation reads them to choose the mode and lock
    // the filters.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    // Applied after the window closes and before the results are copied, so a value given here for
    // Sal_Cai replaces the chosen one.
    for (const auto& [nombre, valor] : a.despues) f.AsignarPropiedad(nombre, valor);
    a.resultado["Sal_Cai"] = db::Value(f.Sal_Cai);
    a.resultado["Sal_VtoCai"] = db::Value(f.Sal_VtoCai);
    a.resultado["Sal_ControladorFiscal"] = db::Value(f.Sal_ControladorFiscal);
    f.unload();
}

}  // namespace lookups
