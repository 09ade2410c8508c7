/*
 * Rebuilds the pending quantities of one workstation while a window the user cannot close shows
 * the progress. The focus landing on `Ingreso` starts GenerarPendientes, which normalises the
 * request, fills a work table from the listing, nets it and saves it, and turns an exception from
 * those steps into a message and a false result. MostrarSolicitud must run before Generar, because
 * it sets the letter, side, kind code and table name that the later steps read. The connection
 * `trabajo_` carries the work table from step to step and is handed to the session's transaction
 * for the save.
 */
#include "vouchers/order_lines/MFRMGeneraPendientes.h"

#include "data/ConexionTrabajo.h"
#include "data/Errores.h"
#include "database/procedures/Pendientes.h"
#include "platform/db/Dialect.h"
#include "platform/os/Text.h"
#include "vouchers/order_lines/CargaPendientes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vouchers {
namespace {

using db::Value;

// The two dates that stand for an open end of the range. MostrarSolicitud compares them as text,
// so only this exact "yyyymmdd" form counts as open; the listing still receives them as ordinary
// limits.
constexpr const char* kDesdeAbierto = "19000101";
constexpr const char* kHastaAbierto = "21001231";

using pendientes::numero;
using pendientes::texto;

// Whether a field's text (as `texto` gives it) is `t`, without copying a text field.
bool mismoTexto(const Value& v, const std::string& t) {
    return v.type() == db::Type::Text ? v.text() == t : texto(v) == t;
}

}  // namespace

MFRMGeneraPendientes::MFRMGeneraPendientes(data::Session& s)
    : forms::Formulario(s.host, "MFRMGeneraPendientes"), s_(s) {
    setCaption("Generando información para Pendientes...");
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setStartPosition(StartPosition::CenterScreen);
    MLBLTitulo.setCaption("Generando información para Pendientes...");
    MLBLTitulo.setFontBold(true);
    MLBLAguarde.setCaption("Esta operación puede tardar varios minutos, por favor aguarde...");
    MLBLPendientede.setCaption("Pendiente de:");
    MLBLPara.setCaption("Para:");
    MLBLComercializacion.setCaption("Comercialización:");
    MLBLRubro.setCaption("Rubro:");
    MLBLArticulo.setCaption("Artículo:");
    MLBLCuentaDesde.setCaption("Cuenta desde:");
    MLBLCuentaHasta.setCaption("Cuenta hasta:");
    MLBLVendedorDesde.setCaption("Vendedor desde:");
    MLBLVendedorHasta.setCaption("Vendedor hasta:");
    MLBLFechaPrevista.setCaption("Fecha Prevista para la facturación");
    putInRow({&MLBLPendientede, &FTXTPendientede, &MLBLPara, &FTXTPara});
    putInRow({&MLBLComercializacion, &FTXTComercializacion});
    putInRow({&MLBLRubro, &FTXTRubroInicial, &FTXTRubroFinal});
    putInRow({&MLBLArticulo, &FPLIArticuloDesde, &FPLIArticuloHasta});
    putInRow({&MLBLCuentaDesde, &FPLIUENProductorDesde, &FPLICodigoProductorDesde});
    putInRow({&MLBLCuentaHasta, &FPLIUENProductorHasta, &FPLICodigoProductorHasta});
    putInRow({&MLBLVendedorDesde, &FPLIUenVendedorDesde, &FPLICodigoVendedorDesde});
    putInRow({&MLBLVendedorHasta, &FPLIUenVendedorHasta, &FPLICodigovendedorhasta});
    putInRow({&MLBLFechaPrevista, &FPDTFechadesde, &FPDTFechahasta});
    // The request is only shown: `Ingreso` is the one control that takes the focus.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FTXTPendientede, &FTXTPara, &FTXTComercializacion, &FTXTRubroInicial, &FTXTRubroFinal,
             &FPLIArticuloDesde, &FPLIArticuloHasta, &FPLIUENProductorDesde, &FPLICodigoProductorDesde,
             &FPLIUENProductorHasta, &FPLICodigoProductorHasta, &FPLIUenVendedorDesde,
             &FPLICodigoVendedorDesde, &FPLIUenVendedorHasta, &FPLICodigovendedorhasta, &FPDTFechadesde,
             &FPDTFechahasta}) {
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setEnabled(false);
    }
    FTXTPendientede.setWidthChars(16);
    FTXTPara.setWidthChars(8);
    FTXTComercializacion.setWidthChars(8);
    FTXTRubroInicial.setWidthChars(4);
    FTXTRubroFinal.setWidthChars(4);
    MLBLInformacion.setCaption("");
    MLBLInformacion.setWidthChars(90);
    prbProgreso.setVisible(false);
    Ingreso.setFocusStop(true);
    onActivate = [this] { Form_Activate(); };
    Ingreso.onGotFocus = [this] { Ingreso_GotFocus(); };
}

// Names match exactly, case included, and an unknown name changes nothing. Numeric members fall
// back to 0 when the value gives no integer. RFC, compraventa and Comercializacion are stored as
// given; MostrarSolicitud trims and upper-cases them later.
bool MFRMGeneraPendientes::AsignarPropiedad(std::string_view nombre, const Value& v) {
    auto t = [&] { return texto(v); };
    auto i16 = [&] { return static_cast<std::int16_t>(v.toInt32Or(0)); };
    auto i32 = [&] { return v.toInt32Or(0); };
    // Accepted and dropped: the window keeps its run-once state in `generado_`, but a caller that
    // sends this property is not told that the name is unknown.
    if (nombre == "PrimeraActivacion") return true;
    if (nombre == "periodo")
        periodo = t();
    else if (nombre == "RFC")
        RFC = t();
    else if (nombre == "compraventa")
        compraventa = t();
    else if (nombre == "Comercializacion")
        Comercializacion = t();
    else if (nombre == "RubroDesde")
        RubroDesde = t();
    else if (nombre == "RubroHasta")
        RubroHasta = t();
    else if (nombre == "ArticuloDesde")
        ArticuloDesde = i32();
    else if (nombre == "ArticuloHasta")
        ArticuloHasta = i32();
    else if (nombre == "Uendesde")
        Uendesde = i16();
    else if (nombre == "Uenhasta")
        Uenhasta = i16();
    else if (nombre == "Cuentadesde")
        Cuentadesde = i32();
    else if (nombre == "Cuentahasta")
        Cuentahasta = i32();
    else if (nombre == "FechaFacturacionDesde")
        FechaFacturacionDesde = t();
    else if (nombre == "FechaFacturacionHasta")
        FechaFacturacionHasta = t();
    else if (nombre == "UenVendedorDesde")
        UenVendedorDesde = i16();
    else if (nombre == "UenVendedorHasta")
        UenVendedorHasta = i16();
    else if (nombre == "CuentaVendedorDesde")
        CuentaVendedorDesde = i32();
    else if (nombre == "CuentaVendedorHasta")
        CuentaVendedorHasta = i32();
    else if (nombre == "NombrePC")
        NombrePC = t();
    else if (nombre == "Autorizacion")
        Autorizacion = i16();
    else if (nombre == "FormaPago")
        FormaPago = i16();
    else
        return false;
    return true;
}

// Shown again without being unloaded: the work was done, the window only hides (it has no button
// the user could close it with).
void MFRMGeneraPendientes::Form_Activate() {
    if (generado_) hide();
}

// The start of the work, once: `Ingreso` goes, so it never takes the focus again.
void MFRMGeneraPendientes::Ingreso_GotFocus() {
    Ingreso.setVisible(false);
    // Set before the work and whatever its outcome, so a window shown again after a failure hides
    // too instead of running a second time.
    generado_ = true;
    s_.GLO_Respuesta = Value(GenerarPendientes());
    hide();
}

// The bar follows the rows; the window is repainted every few hundred of them.
void MFRMGeneraPendientes::Avanzar(int fila) {
    // Moves the bar on multiples of 64 and on the last row: 100 rows set it at 64 and at 100. As
    // 512 is a multiple of 64, this early return never skips a row at which events are to be
    // handled.
    if (fila % 64 != 0 && fila != prbProgreso.max()) return;
    prbProgreso.setValue(fila);
    if (fila % 512 == 0) host().doEvents();
}

// The text is painted and the waiting events handled before returning, because the step announced
// runs right after and would otherwise leave the old text on screen until it ends.
void MFRMGeneraPendientes::Fase(const std::string& t) {
    MLBLInformacion.setCaption(t);
    if (AlAnunciarFase) AlAnunciarFase(t);
    refresh();
    host().doEvents();
}

// The request normalised and echoed in the read-only fields.
void MFRMGeneraPendientes::MostrarSolicitud() {
    const std::string rfc = os::upperCase(os::Trim(RFC));
    // Other texts pass through unchanged, so a request that already says "R" works like "REMITIR",
    // except that the box shows "R".
    letra_ = rfc;
    std::string mostrado = rfc;
    if (rfc == "REMITIR")
        letra_ = "R";
    else if (rfc == "FACTURAR")
        letra_ = "F";
    else if (rfc == "NC")
        letra_ = "C", mostrado = "NOTA DE CREDITO";
    FTXTPendientede.setText(mostrado);
    const std::string cv = os::upperCase(os::Trim(compraventa));
    FTXTPara.setText(cv);
    const int base = cv == "COMPRA" ? 0 : cv == "VENTA" ? 3 : -1;
    lado_ = cv == "COMPRA" ? "NP" : cv == "VENTA" ? "NV" : cv;
    const int orden = letra_ == "R" ? 1 : letra_ == "F" ? 2 : letra_ == "C" ? 3 : 0;
    // The kind code is side plus letter: purchases start at 0 and sales at 3, and R, F and C add
    // 1, 2 and 3. COMPRA with REMITIR gives 0 + 1 = 1, VENTA with NC gives 3 + 3 = 6, and an
    // unknown side or letter gives 0. Volcar replaces the rows stored under this code.
    tipo_ = static_cast<std::int16_t>(base >= 0 && orden > 0 ? base + orden : 0);
    tabla_ = "#PEND_" + (periodo == "EntrNV" ? periodo : NombrePC + "_" + periodo);
    comercializacion_ = os::upperCase(os::Trim(Comercializacion));
    FTXTComercializacion.setText(comercializacion_);
    // Shortened only after the box was filled, so the user reads "TODAS" while the listing gets
    // "T".
    if (comercializacion_ == "TODAS") comercializacion_ = "T";
    FTXTRubroInicial.setText(RubroDesde);
    FTXTRubroFinal.setText(RubroHasta);
    FPLIArticuloDesde.setText(std::to_string(ArticuloDesde));
    FPLIArticuloHasta.setText(std::to_string(ArticuloHasta));
    FPLIUENProductorDesde.setText(std::to_string(Uendesde));
    FPLICodigoProductorDesde.setText(std::to_string(Cuentadesde));
    FPLIUENProductorHasta.setText(std::to_string(Uenhasta));
    FPLICodigoProductorHasta.setText(std::to_string(Cuentahasta));
    FPLIUenVendedorDesde.setText(std::to_string(UenVendedorDesde));
    FPLICodigoVendedorDesde.setText(std::to_string(CuentaVendedorDesde));
    FPLIUenVendedorHasta.setText(std::to_string(UenVendedorHasta));
    FPLICodigovendedorhasta.setText(std::to_string(CuentaVendedorHasta));
    const bool desdeAbierto = FechaFacturacionDesde == kDesdeAbierto;
    const bool hastaAbierto = FechaFacturacionHasta == kHastaAbierto;
    auto mostrarFecha = [](ui::DateBox& campo, const std::string& yyyymmdd) {
        const auto d = db::DateTime::parse(yyyymmdd);
        campo.setText(d ? d->ddmmyyyy() : "");
    };
    if (!desdeAbierto) mostrarFecha(FPDTFechadesde, FechaFacturacionDesde);
    if (!hastaAbierto) mostrarFecha(FPDTFechahasta, FechaFacturacionHasta);
    // The dates disappear only when both ends are open. With "19000101" and "20240131" the row
    // stays visible: the first box is not filled and the second shows 31 January 2024.
    const bool fechas = !(desdeAbierto && hastaAbierto);
    MLBLFechaPrevista.setVisible(fechas);
    FPDTFechadesde.setVisible(fechas);
    FPDTFechahasta.setVisible(fechas);
}

bool MFRMGeneraPendientes::GenerarPendientes() {
    MostrarSolicitud();
    bool resultado = false;
    try {
        if (!s_.GLO_ConexionADO) throw std::runtime_error("no hay conexión con la base de datos");
        resultado = Generar();
    } catch (const std::exception& e) {
        // An error before Volcar has changed only the work table. Once the transaction is open,
        // the marking and deletion of the old rows must be undone here.
        if (s_.GLO_ConexionTransaccion) s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
        const data::PalabrasError p = data::PalabrasDe(e);
        // When the error carries words of the program's own, they are the message and the engine's
        // become the detail; otherwise the engine's words are the message and the detail stays
        // empty.
        host().msgBox(
            std::to_string(data::NumeroErrorADO(e)) + " - " + (p.propias.empty() ? p.delMotor : p.propias),
            ui::msg::Critical, "Atención", p.propias.empty() ? "" : p.delMotor);
        resultado = false;
    }
    // The work table goes with its connection, whatever the run left of it.
    s_.GLO_SQLADO.DesconectarDeSQL(trabajo_);
    return resultado;
}

// List_Pendientes of the request through the gateway, which shows why when it fails.
void MFRMGeneraPendientes::LeerListado(db::RecordSet& rs) {
    data::IniciarSP(s_, "List_Pendientes");
    // Paired with `argumentos_` by position, so both lists must keep the same order and the same
    // twenty entries. An argument added there needs its type here, or the loop reads past the
    // array.
    const int tipos[] = {db::adVarChar,  db::adVarChar, db::adVarChar,  db::adVarChar,  db::adInteger,
                         db::adVarChar,  db::adInteger, db::adSmallInt, db::adInteger,  db::adSmallInt,
                         db::adInteger,  db::adVarChar, db::adVarChar,  db::adSmallInt, db::adInteger,
                         db::adSmallInt, db::adInteger, db::adSmallInt, db::adVarChar,  db::adInteger};
    for (std::size_t i = 0; i < argumentos_.size(); ++i)
        data::AgregarArgumentoSP(s_, tipos[i], data::ado::adParamInput, argumentos_[i]);
    s_.GLO_SQLADO.GetRSFromSP(rs, s_.GLO_ConexionADO, {}, data::ado::adCmdStoredProc, data::ado::adUseClient,
                              data::ado::adOpenStatic, data::ado::adLockReadOnly, false, 3600);
}

bool MFRMGeneraPendientes::Generar() {
    // Reduced to letters, digits and "_": the workstation's name never reaches the SQL text as is.
    const std::string tabla = db::tempTableName(tabla_);

    Fase("FASE 0:  Ejecutando consulta a la base de datos...");
    // Kept in a member because the SQLite statement and LeerListado both take the arguments from
    // it. The order is the procedure's: each category is followed by its own article, and
    // FormaPago is widened to 32 bits to match the last type in LeerListado.
    argumentos_ = {Value(letra_),
                   Value(lado_),
                   Value(comercializacion_),
                   Value(RubroDesde),
                   Value(ArticuloDesde),
                   Value(RubroHasta),
                   Value(ArticuloHasta),
                   Value(Uendesde),
                   Value(Cuentadesde),
                   Value(Uenhasta),
                   Value(Cuentahasta),
                   Value(FechaFacturacionDesde),
                   Value(FechaFacturacionHasta),
                   Value(UenVendedorDesde),
                   Value(CuentaVendedorDesde),
                   Value(UenVendedorHasta),
                   Value(CuentaVendedorHasta),
                   Value(Autorizacion),
                   Value("B"),
                   Value(static_cast<std::int32_t>(FormaPago))};
    // SQLite fills the work table in one statement from the listing's own statement, on the work
    // table's connection; elsewhere (or when that statement fails) the listing is read and copied row
    // by row.
    std::optional<procedimientos::ConsultaPendientes> listado;
    db::RecordSet rs;
    if (s_.GLO_ConexionADO->engine() == db::Engine::SQLite)
        listado = procedimientos::ArmarConsultaPendientes(*s_.GLO_ConexionADO,
                                                          procedimientos::SolicitudDe(argumentos_));
    else
        LeerListado(rs);
    // On the one-statement path the number of rows is unknown until the insert reports it. The
    // maximum is at least 1 either way, so an empty listing still leaves the bar a range.
    int filas = listado ? 0 : rs.recordCount();
    prbProgreso.setMin(0);
    prbProgreso.setMax(filas > 0 ? filas : 1);
    prbProgreso.setValue(0);
    prbProgreso.setVisible(true);

    Fase("FASE 1:  Creando tabla temporal de proceso " + tabla_ + "...");
    // On the connection the save runs on, which copies it in one statement (a temporary table is seen
    // by its own connection only); the save's transaction begins with the copy. Its tens of thousands
    // of rows stay in memory.
    data::ConectarParaTrabajo(s_, trabajo_);
    db::Connection& cn = *trabajo_;
    cn.execute("CREATE TEMP TABLE " + tabla + " (" + procedimientos::kColumnasTrabajoPendientes + ")");

    Fase("FASE 2:  Cargando registros en la tabla " + tabla_ + "...");
    std::optional<int> cargadas;
    // An empty result means that the single statement did not fill the table; the listing is then
    // read for the first time below and copied row by row. Without `listado` the rows were already
    // read above and only the copy remains.
    if (listado) cargadas = pendientes::CargarEnUnaSentencia(cn, tabla, *listado);
    if (cargadas) {
        filas = *cargadas;
        prbProgreso.setMax(std::max(1, filas));
        Avanzar(filas);
    } else {
        if (listado) {
            LeerListado(rs);
            filas = rs.recordCount();
            prbProgreso.setMax(filas > 0 ? filas : 1);
        }
        pendientes::CargarFilaPorFila(cn, tabla, rs, [this](int fila) { Avanzar(fila); });
        data::CerrarRecordsetADO(rs);
    }

    Fase("FASE 3:  Limpieza de registros ya entregados/facturados (para pendiente de remitir y facturar)");
    // What was invoiced counts net of credit notes. An order of 100 with 120 invoiced and 20
    // credited gives 100 - (120 - 20) = 0 and goes; with 90 and 10 it gives 20 and stays. Letter C
    // skips this, so its fully invoiced rows reach the netting.
    if (letra_ == "R" || letra_ == "F")
        cn.execute("DELETE FROM " + tabla + " WHERE CANTIDADPEDIDA - (CANTIDADFACTURADA - CANTIDADNC) <= 0");

    Fase("FASE 4:  Procesando la tabla " + tabla_ + "...");
    cn.execute("CREATE INDEX " + tabla + "_ORDEN ON " + tabla + " (" +
               procedimientos::kIndiceTrabajoPendientes + ")");
    {
        // The block ends the recordset and the prepared update before the deletion below and
        // before Volcar gives the connection away.
        db::RecordSet w = cn.query(
            "SELECT FILA, CUENTA, PEDIDO, CANTIDAD, CANTIDADPEDIDA, CANTIDADFACTURADA, "
            "CANTIDADNC FROM " +
            tabla + procedimientos::kOrdenTrabajoPendientes);
        filas = w.recordCount();
        prbProgreso.setMax(std::max(1, filas));
        auto actualiza =
            cn.prepare("UPDATE " + tabla + " SET CANTIDAD = ?, CANTIDADVOLCADA = ? WHERE FILA = ?");
        db::Transaction t(cn, db::TransactionMode::Read);
        // The columns of the SELECT above, by position.
        enum { kFila, kCuenta, kPedido, kCantidad, kPedida, kFacturada, kNc };
        std::string cuenta, pedido;
        double suma = 0;
        int n = 0;
        for (w.moveFirst(); !w.eof(); w.moveNext()) {
            const double cantidad = numero(w[kCantidad]);
            // The sum starts again at each change of account or order, so it relies on the query's
            // order keeping the rows of one pair together.
            if (n == 0 || !mismoTexto(w[kCuenta], cuenta) || !mismoTexto(w[kPedido], pedido)) {
                cuenta = texto(w[kCuenta]), pedido = texto(w[kPedido]);
                suma = cantidad;
            } else {
                suma += cantidad;
            }
            const double pendiente = numero(w[kPedida]) - (numero(w[kFacturada]) - numero(w[kNc]));
            // A row with a quantity keeps it; a row with 0 is given what is pending, corrected by
            // the group's rows read so far. Letter F, ordered 100, invoiced 60, credited 10:
            // pending is 100 - (60 - 10) = 50, and after rows of 20 and 10 this row gets 50 - 30 =
            // 20. For R the sum is added, so earlier quantities of -20 and -10 give the same 20.
            // The computed value does not enter `suma`.
            const double nueva = cantidad != 0   ? cantidad
                                 : letra_ == "R" ? pendiente + suma
                                                 : pendiente - suma;
            if (nueva != cantidad)
                actualiza->execute({Value(nueva), Value(procedimientos::CantidadVolcada(nueva)), w[kFila]});
            Avanzar(++n);
        }
        t.commit();
    }

    Fase("FASE 5:  Borrando de la tabla " + tabla_ + " los registros con cantidad cero");
    // The call returns the number of rows deleted, so `filas` becomes the count Volcar is to save:
    // 10 rows read and 3 deleted leave 7.
    filas -= static_cast<int>(cn.execute("DELETE FROM " + tabla + " WHERE CANTIDAD = 0"));

    Fase("FASE 6:  Volcado a la tabla permanente desde " + tabla_);
    return Volcar(filas);
}

// The workstation's rows of the period and kind replaced by the work table's `filas`, all or nothing.
bool MFRMGeneraPendientes::Volcar(int filas) {
    prbProgreso.setMax(std::max(1, filas));
    prbProgreso.setValue(0);
    const db::Params clave{Value(NombrePC), Value(periodo), Value(tipo_)};
    // The work connection becomes the transaction's connection; nothing after this line may reach
    // the work table through `trabajo_`.
    s_.GLO_SQLADO.BeginTransaccion(s_.GLO_ConexionTransaccion, std::move(trabajo_));
    // The old rows are marked before they are deleted, since afterwards none would be left to
    // mark. Both changes lie inside the transaction, so a rollback brings the rows back unmarked.
    s_.GLO_SQLADO.ExecCmdSql(
        s_.GLO_ConexionTransaccion,
        "UPDATE CCIPENDIENTES SET TRA_OPERACION = 'B', TRA_SUCURSAL = ? WHERE CCP_NOMBREPC = ? "
        "AND CCP_PERIODO = ? AND CCP_TIPO = ?",
        {Value(s_.GLO_CodigoUEN), clave[0], clave[1], clave[2]});
    s_.GLO_SQLADO.ExecCmdSql(
        s_.GLO_ConexionTransaccion,
        "DELETE FROM CCIPENDIENTES WHERE CCP_NOMBREPC = ? AND CCP_PERIODO = ? AND CCP_TIPO = ?", clave);
    data::IniciarSP(s_, "Alta_CCIPendientesTabla");
    const std::pair<int, Value> args[] = {{db::adVarChar, Value(NombrePC)},
                                          {db::adVarChar, Value(periodo)},
                                          {db::adSmallInt, Value(tipo_)},
                                          {db::adSmallInt, Value(s_.GLO_CodigoUEN)},
                                          {db::adVarChar, Value(tabla_)}};
    for (const auto& [tipo, valor] : args) data::AgregarArgumentoSP(s_, tipo, data::ado::adParamInput, valor);
    // A false result throws nothing, so the catch in GenerarPendientes would not see it and the
    // rollback has to happen here.
    if (!s_.GLO_SQLADO.ExecSP(s_.GLO_ConexionTransaccion)) {
        // The gateway showed why; the workstation keeps the rows it had.
        s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
        return false;
    }
    Avanzar(filas);
    s_.GLO_SQLADO.CommitTransaccion(s_.GLO_ConexionTransaccion);
    return true;
}

}  // namespace vouchers
