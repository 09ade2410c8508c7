#include "vouchers/order_lines/MFRMGeneraPendientes.h"

#include "data/ConexionTrabajo.h"
#include "data/Errores.h"
#include "database/procedures/Pendientes.h"
#include "platform/db/Dialect.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vouchers {
namespace {

using db::Value;

constexpr const char* kDesdeAbierto = "19000101";
constexpr const char* kHastaAbierto = "21001231";

std::string texto(const Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// The first `n` characters of a text.
std::string primeros(const std::string& t, std::size_t n) {
    return std::string(os::utf8Prefix(t, n));
}

// The first `n` characters of a field's text, "" for none; a text is cut where it stands.
Value primerosDe(const Value& v, std::size_t n) {
    if (v.type() == db::Type::Text) return Value(os::utf8Prefix(v.text(), n));
    return Value(primeros(texto(v), n));
}

std::int32_t entero(std::string_view t) {
    std::int32_t n = 0;
    for (char c : t)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

// The article text of a row; on a barter-note row, what follows the barter note's own text.
std::string textoArticulo(const Value& v) {
    std::string t = texto(v);
    const std::size_t p = t.find("**|**");
    if (p != std::string::npos) t = std::string(os::trimSpaces(std::string_view(t).substr(p + 5)));
    return primeros(t, 255);
}

// A date of the listing for the work table: 1 January 1900 when it has none.
Value fechaOMinima(const Value& v) {
    if (v.isNull()) return Value(db::DateTime::date(1900, 1, 1));
    return Value(v.toDate().dateOnly());
}

Value ceroSiNulo(const Value& v, Value cero) {
    return v.isNull() ? cero : v;
}

// Whether a field's text (as `texto` gives it) is `t`, without copying a text field.
bool mismoTexto(const Value& v, const std::string& t) {
    return v.type() == db::Type::Text ? v.text() == t : texto(v) == t;
}

double numero(const Value& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// The listing's fields the fill reads, in its order; each is found by its name once, and then read by
// position in every row (the mark too, which the work table no longer keeps: a listing without it still
// fails as it did).
enum CampoListado {
    kArticulo,
    kCuenta,
    kCantidad,
    kEnvaunid,
    kCodigouenmae,
    kCodigomae,
    kRpeTipocomprobante,
    kRpeCodigocomprobante,
    kRpeLetracomprobante,
    kRpeSucursalcomprobante,
    kRpeNumerocomprobante,
    kRpeRenglon,
    kPedidofecha,
    kPedido,
    kEntradasalida,
    kComprobantetipo,
    kComprobantecodigo,
    kComprobanteletra,
    kComprobantesucursal,
    kComprobantenumero,
    kComprobanterenglon,
    kComprobantefecha,
    kComprobante,
    kRpeCantidadpedida,
    kCantidadfacturada,
    kCantidadnc,
    kMarca,
    kRpeComercializacion,
    kTraidentificacion3n,
    kCamposListado
};
constexpr const char* kNombresListado[kCamposListado] = {"ARTICULO",
                                                         "cuenta",
                                                         "Cantidad",
                                                         "ENVAUNID",
                                                         "CodigoUenMae",
                                                         "CodigoMae",
                                                         "RPE_TIPOCOMPROBANTE",
                                                         "RPE_CODIGOCOMPROBANTE",
                                                         "RPE_LETRACOMPROBANTE",
                                                         "RPE_SUCURSALCOMPROBANTE",
                                                         "RPE_NUMEROCOMPROBANTE",
                                                         "RPE_RENGLON",
                                                         "PEDIDOFECHA",
                                                         "Pedido",
                                                         "ENTRADASALIDA",
                                                         "ComprobanteTipo",
                                                         "ComprobanteCodigo",
                                                         "ComprobanteLetra",
                                                         "ComprobanteSucursal",
                                                         "ComprobanteNumero",
                                                         "COMPROBANTERENGLON",
                                                         "ComprobanteFecha",
                                                         "Comprobante",
                                                         "RPE_CANTIDADPEDIDA",
                                                         "CANTIDADFACTURADA",
                                                         "CANTIDADNC",
                                                         "marca",
                                                         "RPE_COMERCIALIZACION",
                                                         "TRAIDENTIFICACION3N"};

// Where each field lies; a field the listing lacks fails as its first read by name would (a set
// without rows is never read).
std::array<int, kCamposListado> posiciones(db::RecordSet& rs) {
    std::array<int, kCamposListado> p{};
    rs.moveFirst();
    for (int i = 0; i < kCamposListado; ++i) {
        p[static_cast<std::size_t>(i)] = rs.columnIndex(kNombresListado[i]);
        if (p[static_cast<std::size_t>(i)] < 0 && !rs.eof()) rs.field(kNombresListado[i]);
    }
    return p;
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

bool MFRMGeneraPendientes::AsignarPropiedad(std::string_view nombre, const Value& v) {
    auto t = [&] { return texto(v); };
    auto i16 = [&] { return static_cast<std::int16_t>(v.toInt32Or(0)); };
    auto i32 = [&] { return v.toInt32Or(0); };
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
    generado_ = true;
    s_.GLO_Respuesta = Value(GenerarPendientes());
    hide();
}

// The bar follows the rows; the window is repainted every few hundred of them.
void MFRMGeneraPendientes::Avanzar(int fila) {
    if (fila % 64 != 0 && fila != prbProgreso.max()) return;
    prbProgreso.setValue(fila);
    if (fila % 512 == 0) host().doEvents();
}

void MFRMGeneraPendientes::Fase(const std::string& t) {
    MLBLInformacion.setCaption(t);
    if (AlAnunciarFase) AlAnunciarFase(t);
    refresh();
    host().doEvents();
}

// The request normalised and echoed in the read-only fields.
void MFRMGeneraPendientes::MostrarSolicitud() {
    const std::string rfc = os::upperCase(os::Trim(RFC));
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
    tipo_ = static_cast<std::int16_t>(base >= 0 && orden > 0 ? base + orden : 0);
    tabla_ = "#PEND_" + (periodo == "EntrNV" ? periodo : NombrePC + "_" + periodo);
    comercializacion_ = os::upperCase(os::Trim(Comercializacion));
    FTXTComercializacion.setText(comercializacion_);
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
        if (s_.GLO_ConexionTransaccion) s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
        const data::PalabrasError p = data::PalabrasDe(e);
        host().msgBox(
            std::to_string(data::NumeroErrorADO(e)) + " - " + (p.propias.empty() ? p.delMotor : p.propias),
            ui::msg::Critical, "Atención", p.propias.empty() ? "" : p.delMotor);
        resultado = false;
    }
    // The work table goes with its connection, whatever the run left of it.
    s_.GLO_SQLADO.DesconectarDeSQL(trabajo_);
    return resultado;
}

bool MFRMGeneraPendientes::Generar() {
    // Reduced to letters, digits and "_": the workstation's name never reaches the SQL text as is.
    const std::string tabla = db::tempTableName(tabla_);

    Fase("FASE 0:  Ejecutando consulta a la base de datos...");
    data::IniciarSP(s_, "List_Pendientes");
    const std::pair<int, Value> argumentos[] = {{db::adVarChar, Value(letra_)},
                                                {db::adVarChar, Value(lado_)},
                                                {db::adVarChar, Value(comercializacion_)},
                                                {db::adVarChar, Value(RubroDesde)},
                                                {db::adInteger, Value(ArticuloDesde)},
                                                {db::adVarChar, Value(RubroHasta)},
                                                {db::adInteger, Value(ArticuloHasta)},
                                                {db::adSmallInt, Value(Uendesde)},
                                                {db::adInteger, Value(Cuentadesde)},
                                                {db::adSmallInt, Value(Uenhasta)},
                                                {db::adInteger, Value(Cuentahasta)},
                                                {db::adVarChar, Value(FechaFacturacionDesde)},
                                                {db::adVarChar, Value(FechaFacturacionHasta)},
                                                {db::adSmallInt, Value(UenVendedorDesde)},
                                                {db::adInteger, Value(CuentaVendedorDesde)},
                                                {db::adSmallInt, Value(UenVendedorHasta)},
                                                {db::adInteger, Value(CuentaVendedorHasta)},
                                                {db::adSmallInt, Value(Autorizacion)},
                                                {db::adVarChar, Value("B")},
                                                {db::adInteger, Value(static_cast<std::int32_t>(FormaPago))}};
    for (const auto& [tipo, valor] : argumentos)
        data::AgregarArgumentoSP(s_, tipo, data::ado::adParamInput, valor);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRSFromSP(rs, s_.GLO_ConexionADO, {}, data::ado::adCmdStoredProc, data::ado::adUseClient,
                              data::ado::adOpenStatic, data::ado::adLockReadOnly, false, 3600);
    int filas = rs.recordCount();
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
    {
        std::string marcas;
        for (int i = 0; i < procedimientos::kCantidadColumnasTrabajoPendientes; ++i)
            marcas += i ? ", ?" : "?";
        auto inserta = cn.prepare("INSERT INTO " + tabla + " VALUES (" + marcas + ")");
        db::Transaction t(cn, db::TransactionMode::Read);
        // One row of values, refilled for each row of the listing: a field keeps its text's room from
        // the row before.
        db::Params fila(procedimientos::kCantidadColumnasTrabajoPendientes);
        int n = 0;
        const std::array<int, kCamposListado> c = posiciones(rs);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const db::RecordSet::Row& r = rs.currentRow();
            auto campo = [&r, &c](CampoListado k) -> const Value& {
                return r[static_cast<std::size_t>(c[k])];
            };
            const std::string articulo = textoArticulo(campo(kArticulo));
            std::string cuenta = texto(campo(kCuenta));
            std::replace(cuenta.begin(), cuenta.end(), '\'', ' ');
            std::replace(cuenta.begin(), cuenta.end(), ',', ' ');
            const double cantidad = numero(campo(kCantidad));
            fila[0] = Value(++n);
            fila[1] =
                Value(articulo.size() >= 3 ? std::string_view(articulo).substr(1, 2) : std::string_view());
            fila[2] = fila[1];
            fila[3] = Value(
                entero(articulo.size() > 4 ? std::string_view(articulo).substr(4, 6) : std::string_view()));
            fila[4] = primerosDe(campo(kEnvaunid), 5);
            fila[5] = campo(kCodigouenmae);
            fila[6] = campo(kCodigomae);
            fila[7] = Value(primeros(cuenta, 50));
            fila[8] = campo(kRpeTipocomprobante);
            fila[9] = campo(kRpeCodigocomprobante);
            fila[10] = campo(kRpeLetracomprobante);
            fila[11] = campo(kRpeSucursalcomprobante);
            fila[12] = campo(kRpeNumerocomprobante);
            fila[13] = campo(kRpeRenglon);
            fila[14] = fechaOMinima(campo(kPedidofecha));
            fila[15] = primerosDe(campo(kPedido), 50);
            fila[16] = campo(kEntradasalida);
            fila[17] = campo(kComprobantetipo);
            fila[18] = campo(kComprobantecodigo);
            fila[19] = campo(kComprobanteletra);
            fila[20] = ceroSiNulo(campo(kComprobantesucursal), Value(std::int16_t{0}));
            fila[21] = ceroSiNulo(campo(kComprobantenumero), Value(std::int32_t{0}));
            fila[22] = ceroSiNulo(campo(kComprobanterenglon), Value(std::int16_t{0}));
            fila[23] = fechaOMinima(campo(kComprobantefecha));
            fila[24] = primerosDe(campo(kComprobante), 50);
            fila[25] = Value(cantidad);
            fila[26] = Value(numero(campo(kRpeCantidadpedida)));
            fila[27] = Value(numero(campo(kCantidadfacturada)));
            fila[28] = Value(numero(campo(kCantidadnc)));
            // The mark is not kept, but one that is no number still stops the fill, as it did.
            static_cast<void>(numero(campo(kMarca)));
            fila[29] = campo(kRpeComercializacion);
            fila[30] = Value(static_cast<std::int32_t>(numero(campo(kTraidentificacion3n))));
            fila[31] = Value(procedimientos::CantidadVolcada(cantidad));
            inserta->execute(fila);
            Avanzar(n);
        }
        t.commit();
    }
    data::CerrarRecordsetADO(rs);

    Fase("FASE 3:  Limpieza de registros ya entregados/facturados (para pendiente de remitir y facturar)");
    if (letra_ == "R" || letra_ == "F")
        cn.execute("DELETE FROM " + tabla + " WHERE CANTIDADPEDIDA - (CANTIDADFACTURADA - CANTIDADNC) <= 0");

    Fase("FASE 4:  Procesando la tabla " + tabla_ + "...");
    cn.execute("CREATE INDEX " + tabla + "_ORDEN ON " + tabla + " (" +
               procedimientos::kIndiceTrabajoPendientes + ")");
    {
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
            if (n == 0 || !mismoTexto(w[kCuenta], cuenta) || !mismoTexto(w[kPedido], pedido)) {
                cuenta = texto(w[kCuenta]), pedido = texto(w[kPedido]);
                suma = cantidad;
            } else {
                suma += cantidad;
            }
            const double pendiente = numero(w[kPedida]) - (numero(w[kFacturada]) - numero(w[kNc]));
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
    filas -= static_cast<int>(cn.execute("DELETE FROM " + tabla + " WHERE CANTIDAD = 0"));

    Fase("FASE 6:  Volcado a la tabla permanente desde " + tabla_);
    return Volcar(filas);
}

// The workstation's rows of the period and kind replaced by the work table's `filas`, all or nothing.
bool MFRMGeneraPendientes::Volcar(int filas) {
    prbProgreso.setMax(std::max(1, filas));
    prbProgreso.setValue(0);
    const db::Params clave{Value(NombrePC), Value(periodo), Value(tipo_)};
    s_.GLO_SQLADO.BeginTransaccion(s_.GLO_ConexionTransaccion, std::move(trabajo_));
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
