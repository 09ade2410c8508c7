#include "accounts/selection/IEMFRMSelComTerceros.h"

#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

namespace accounts {

namespace {

std::string recortado(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// A typed text inside a LIKE pattern matches itself only.
std::string literalLike(const std::string& t) {
    std::string r;
    for (char c : t) {
        if (c == '%' || c == '_' || c == '\\') r += '\\';
        r += c;
    }
    return r;
}

}  // namespace

IEMFRMSelComTerceros::IEMFRMSelComTerceros(data::Session& s)
    : SeleccionCtaCte(s, "IEMFRMSelComTerceros", "SAR_SPRVARIOS", kFilasPagina, Columnas, ColSaldo, 0) {
    setCaption("Selección de Comprobantes de Terceros");
    // No account, grouping, "Sólo $", rate grid, marking of every row or locator here.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MLBLCuenta, &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta,
             &MLBLAgrupacion, &McboAgrupacion, &SOPTSoloPesos, &ScmdCambios, &ScmdMarcarTodos,
             &ScmdDesmarcarTodos})
        c->setVisible(false);
    // The column without a width takes what the others leave.
    DefinirColumnas(
        {" ", "Fecha", "Vencimiento", "Tipo", "Comprobante", "Cta", "D/C", "Mo", "Beneficiario", "Saldo"},
        {4, 9, 10, 4, 13, 4, 4, 4, 0, 8}, {ColFecha, ColVencimiento}, {ColSaldo});
    MLBLUenCompras.setCaption("U.E.N. :");
    FintUenCompras.setRange("0", "32767");
    ScmdAyuSucursal.setCaption("...");
    ScmdAyuSucursal.setCausesValidation(false);
    FtxtUenNombre.setReadOnly(true);
    FtxtUenNombre.setTabStop(false);
    FtxtUenNombre.setWidthChars(16);
    MLBLNombre.setCaption("Beneficiario :");
    FtxtNombre.setWidthChars(16);
    MLBLLetra.setCaption("Letra :");
    FtxtLetra.setMaxLength(1);
    FtxtLetra.setWidthChars(2);
    MLBLPuntoVenta.setCaption("Punto de Venta :");
    FintPuntoVenta.setRange("0", "32767");
    MLBLComprobante.setCaption("Comprobante :");
    FtxtComprobante.setWidthChars(8);
    MLBLFechaDesde.setCaption("Fecha Desde : ");
    SOPTDolares.setCaption("U$S");
    SchkCambioOriginal.setCaption("A Cambio Original");
    MLBLSaldoAnterior.setCaption("Saldo Anterior :");
    MLBLSaldo.setCaption("Saldo :");
    MLBLTotal.setCaption("Total :");
    ScmdSeleccionar.setCaption("Seleccionar");
    CajasSaldo({&FdblSaldoAnterior, &FdblSaldo});
    // The filters above the grid, in the rows of the template's hidden header controls.
    putInRow({&MLBLCuenta, &MLBLUenCompras, &FintUenCompras, &ScmdAyuSucursal, &FtxtUenNombre,
              &MLBLFechaDesde, &FmskFechaDesde});
    putInRow({&MLBLAgrupacion, &MLBLNombre, &FtxtNombre, &MLBLLetra, &FtxtLetra, &MLBLPuntoVenta,
              &FintPuntoVenta, &MLBLComprobante, &FtxtComprobante});
    putInRow({&MLBLSaldoAnterior, &FdblSaldoAnterior, &MLBLSaldo, &FdblSaldo, &MLBLTotal, &FdblTotal});
    putInRow({&ScmdSeleccionar, &ScmdSalir});

    FintUenCompras.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FintUenCompras, {&ScmdAyuSucursal, &ScmdSalir})) return;
        FijarActiva(false);
        if (!ValidarCampo(1, FintUenCompras, "Codigo de Sucursal")) return;
        FijarActiva(true);
        LimpiarClaves();
        ConsultarSucursal(3);
    };
    ScmdAyuSucursal.onClick = [this] { ScmdAyuSucursal_Click(); };
    FmskFechaDesde.onLostFocus = [this] { CampoPerdioFoco(FmskFechaDesde, 8, "Fecha Desde"); };
    FdblCambio.onLostFocus = [this] { CampoPerdioFoco(FdblCambio, 11, "Cambio"); };
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FtxtLetra, &FintPuntoVenta, &FtxtComprobante}) {
        c->onLostFocus = [this, c] {
            if (forms::CMCancelLostFocus(*this, *c, {&ScmdSalir})) return;
            LimpiarClaves();
        };
    }
    for (ui::OptionButton* o : {&SOPTPesos, &SOPTDolares})
        o->onLostFocus = [this, o] { OpcionMoneda_LostFocus(*o); };
    SchkCambioOriginal.onClick = nullptr;
    SchkCambioOriginal.onLostFocus = [this] { LimpiarClaves(); };
}

bool IEMFRMSelComTerceros::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Action")
        Action = valor.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = valor.toBoolOr(false);
    else if (nombre == "beneficiario")
        beneficiario = TextoCampo(valor);
    else if (nombre == "FI_FechaComprobante")
        FI_FechaComprobante = valor.isEmpty() ? db::DateTime{} : valor.toDate();
    else if (nombre == "FI_CodigoMoneda")
        FI_CodigoMoneda = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "FI_Cambio")
        FI_Cambio = valor.isEmpty() ? db::Currency{} : valor.toCurrency();
    else if (nombre == "FI_AplicaMonedas")
        FI_AplicaMonedas = valor.isEmpty() ? 0 : valor.toInt32();
    else
        return false;
    return true;
}

void IEMFRMSelComTerceros::FijarActiva(bool on) {
    if (forms::DefinicionTabla* t = tabla()) t->RecargaHabilitada = on;
}

// ---- presets

void IEMFRMSelComTerceros::AlActivar() {
    filseleccionada.clear();
    ColumnaMarca();
    // There is no account to wait for: the grid reads on its first focus.
    FijarActiva(true);
    if (Action != 5) return;
    FtxtNombre.setText(beneficiario);
    SOPTPesos.setEnabled(true);
    SOPTDolares.setEnabled(true);
    if (FI_CodigoMoneda == MonedaDolares()) {
        SOPTDolares.setValue(true);
        if (FI_Cambio > db::Currency{}) {
            FdblCambio.setValue(FI_Cambio.toFixed());
            FdblCambio.setEnabled(false);
        } else {
            FdblCambio.setValue(
                treasury::ObtenerCotizacionMoneda(s_, FI_CodigoMoneda, s_.GLO_FechaResto.yyyymmdd(), "V")
                    .toFixed());
            FdblCambio.setEnabled(true);
        }
        SchkCambioOriginal.setEnabled(false);
        SchkCambioOriginal.setValue(false);
    } else {
        SOPTPesos.setValue(true);
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        SchkCambioOriginal.setEnabled(true);
        SchkCambioOriginal.setValue(true);
    }
    ScmdSeleccionar.setVisible(true);
    ScmdSeleccionar.setEnabled(false);
}

// ---- header

bool IEMFRMSelComTerceros::ValidarCampo(int campo, ui::Control& c, const std::string& etiqueta) {
    try {
        switch (campo) {
            case 1:
                if (FintUenCompras.text().empty()) return true;  // every branch
                ConsultarSucursal(2);
                if (!sucursal_ || sucursal_->eof()) {
                    forms::MostrarErrorValidacion(*this, c, "Uen Inexistente");
                    return false;
                }
                return true;
            case 8: {
                const std::string v = forms::CMObtieneValorControl(*this, c, false, false, "DDMMAAAA");
                if (v.empty()) return true;
                if (!forms::ValidarFecha("DDMMAAAA", v)) {
                    forms::MostrarErrorValidacion(*this, c, "Fecha Invalida");
                    return false;
                }
                return true;
            }
            case 11:
                if (db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}) <= db::Currency{}) {
                    forms::MostrarErrorValidacion(
                        *this, c, "\r\n" + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
                    return false;
                }
                return true;
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses: nothing is listed on a branch not checked.
        forms::MostrarError(host(), e);
        return false;
    }
}

void IEMFRMSelComTerceros::ConsultarSucursal(int modo) {
    if (modo == 2) {
        sucursal_.reset();
        if (FintUenCompras.text().empty()) return;
        sucursal_ = treasury::conexionLectura(s_).query(
            "SELECT SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
            {db::Value(std::atoi(FintUenCompras.text().c_str()))});
    } else if (modo == 3) {
        FtxtUenNombre.setText(sucursal_ && !sucursal_->eof() ? TextoCampo((*sucursal_)["SUC_DENOMINACION"])
                                                             : std::string());
    }
}

void IEMFRMSelComTerceros::CampoPerdioFoco(ui::Control& c, int campo, const char* etiqueta) {
    if (forms::CMCancelLostFocus(*this, c, {&ScmdSalir})) return;
    FijarActiva(false);
    if (!ValidarCampo(campo, c, etiqueta)) return;
    FijarActiva(true);
    LimpiarClaves();
}

void IEMFRMSelComTerceros::ScmdAyuSucursal_Click() {
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "MFRMAyuSucursales"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        if (a.resultado["selfila"].toInt32Or(-1) > 0)
            FintUenCompras.setText(TextoCampo(a.resultado["SUC_CODIGO"]));
        setMousePointer(ui::MousePointer::Default);
        FijarActiva(false);
        if (!ValidarCampo(1, FintUenCompras, "Codigo de Sucursal")) return;
        FijarActiva(true);
        LimpiarClaves();
        ConsultarSucursal(3);
        FtxtNombre.setFocus();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void IEMFRMSelComTerceros::OpcionMoneda_LostFocus(ui::OptionButton& opcion) {
    forms::ConManejoError(host(), false, [&] {
        if (opcion.value() && &opcion == &SOPTPesos) {
            FdblCambio.setValue("1");
            FdblCambio.setEnabled(false);
            SchkCambioOriginal.setEnabled(true);
            SchkCambioOriginal.setValue(true);
        } else if (opcion.value()) {
            SchkCambioOriginal.setEnabled(false);
            SchkCambioOriginal.setValue(false);
            const std::string hoy = s_.GLO_FechaResto.yyyymmdd();
            if (FI_CodigoMoneda != MonedaDolares()) {
                FdblCambio.setValue(
                    treasury::ObtenerCotizacionMoneda(s_, MonedaDolares(), hoy, "V").toFixed());
                FdblCambio.setEnabled(true);
            } else if (FI_Cambio > db::Currency{}) {
                FdblCambio.setValue(FI_Cambio.toFixed());
                FdblCambio.setEnabled(false);
            } else {
                FdblCambio.setValue(
                    treasury::ObtenerCotizacionMoneda(s_, FI_CodigoMoneda, hoy, "V").toFixed());
                FdblCambio.setEnabled(true);
            }
        }
        LimpiarClaves();
        return true;
    });
}

// ---- the query, the amounts and the cells

db::RecordSet IEMFRMSelComTerceros::Consulta(bool conFecha) {
    db::Connection& conexion = treasury::conexionLectura(s_);
    db::Params p{treasury::ParametroIE(s_, "PAR_ENT_VARIOS")};
    std::string sql =
        "SELECT D.*, T.* FROM IECTASCTES D, IETERCEROSCOM T WHERE D.DEU_TIPOENTIDAD = ? AND D.DEU_CANCELADA "
        "<> 1 "
        "AND D.DEU_IMPORTEMONEDA > D.DEU_IMPORTEPAGADO";
    if (!FintUenCompras.text().empty()) {
        sql += " AND D.DEU_PUNTOVENTACBANTE = ?";
        p.push_back(db::Value(std::atoi(FintUenCompras.text().c_str())));
    }
    const std::string desde = conFecha ? FechaDesde() : std::string();
    if (!desde.empty()) {
        const treasury::Condicion c = treasury::fechaDesde("D.DEU_FECHACBANTE", desde);
        sql += " AND " + c.sql;
        p.insert(p.end(), c.valores.begin(), c.valores.end());
    }
    sql += " AND D.DEU_PUNTOVENTACBANTE = T.TCE_SUCURSAL AND D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE";
    // Typed texts are upper-cased against the upper-cased names and matched literally.
    const std::string nombre = recortado(FtxtNombre.text());
    if (!nombre.empty()) {
        sql += " AND " + conexion.dialect().likeInsensitive("UPPER(T.TCE_NOMBREENTIDAD)") + " ESCAPE '\\'";
        p.push_back(db::Value("%" + literalLike(os::upperCase(nombre)) + "%"));
    }
    const std::string letra = recortado(FtxtLetra.text());
    if (!letra.empty()) {
        sql += " AND T.TCE_LETRA = ?";
        p.push_back(db::Value(letra));
    }
    if (!recortado(FintPuntoVenta.text()).empty()) {
        sql += " AND T.TCE_PUNTOVENTA = ?";
        p.push_back(db::Value(std::atoi(FintPuntoVenta.text().c_str())));
    }
    const std::string numero = recortado(FtxtComprobante.text());
    if (!numero.empty()) {
        sql += " AND CAST(T.TCE_COMPROBANTE AS VARCHAR(12)) LIKE ? ESCAPE '\\'";
        p.push_back(db::Value("%" + literalLike(numero) + "%"));
    }
    const std::int16_t pesos = MonedaPesos(), dolares = MonedaDolares();
    if (SOPTDolares.value()) {
        sql += " AND D.DEU_MONEDA = ?";
        p.push_back(dolares);
    }
    if (FI_AplicaMonedas == 1 && FI_CodigoMoneda > 0) {
        sql += " AND D.DEU_MONEDA = ?";
        p.push_back(FI_CodigoMoneda);
    } else if (FI_AplicaMonedas == 2) {
        sql += FI_CodigoMoneda > 0 ? " AND D.DEU_MONEDA IN (?, ?)" : " AND D.DEU_MONEDA = ?";
        p.push_back(pesos);
        if (FI_CodigoMoneda > 0) p.push_back(FI_CodigoMoneda);
    }
    sql += " ORDER BY D.DEU_FECHACBANTE, T.TCE_LETRA, T.TCE_PUNTOVENTA, T.TCE_COMPROBANTE, D.DEU_CUOTA";
    return conexion.query(sql, p);
}

db::RecordSet IEMFRMSelComTerceros::AbrirConsulta() {
    return Consulta(true);
}

db::Currency IEMFRMSelComTerceros::SaldoAbierto(const db::RecordSet& rs) {
    const db::Currency importe = treasury::ctacte::importe(rs["DEU_IMPORTEMONEDA"]);
    const db::Currency pagado = treasury::ctacte::importe(rs["DEU_IMPORTEPAGADO"]);
    const double r = rs["DEU_CAMBIO"].isNull() ? 1.0 : rs["DEU_CAMBIO"].toDouble();
    const std::int16_t pesos = MonedaPesos(), dolares = MonedaDolares();
    const std::int16_t u = rs["DEU_MONEDA"].isNull() ? pesos : rs["DEU_MONEDA"].toInt16();
    const std::int16_t t = SOPTDolares.value() ? dolares : pesos;
    const double cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}).toDouble();
    auto cotizacion = [&] {
        return treasury::ObtenerCotizacionMoneda(s_, u, s_.GLO_FechaResto.yyyymmdd(), "V").toDouble();
    };
    double w = 1.0;
    if (u == t)
        w = 1.0;
    else if (u == pesos)
        w = cambio == 0 ? 1.0 : 1.0 / cambio;
    else if (t == dolares)
        w = cambio == 0 ? 1.0 : cotizacion() / cambio;
    else
        w = SchkCambioOriginal.value() ? r : cotizacion();
    if (w <= 0) w = 1.0;
    return db::roundHalfEven(db::Currency::fromDouble((importe - pagado).toDouble() * w), 2);
}

void IEMFRMSelComTerceros::LlenarCelda(int fila, int columna, const db::RecordSet& rs) {
    switch (columna) {
        case ColMarca:
            EscribirCelda(fila, columna, "");
            break;
        case ColFecha:
            EscribirCelda(fila, columna, FechaCampo(rs["DEU_FECHACBANTE"]), true, "AAAAMMDD");
            break;
        case ColVencimiento:
            EscribirCelda(fila, columna, FechaCampo(rs["DEU_FECHADEUDA"]), true, "AAAAMMDD");
            break;
        case ColTipo: {
            std::string t = TextoCampo(rs["DEU_TIPOCONCTACTE"]);
            if (!rs["DEU_CONCEPTOCTACTE"].isNull()) t += "-" + rs["DEU_CONCEPTOCTACTE"].toText();
            EscribirCelda(fila, columna, t);
            break;
        }
        case ColComprobante: {
            std::string t = PrefijoSucursal(s_, rs["TRA_IDENTIFICACION"]) + " " + TextoCampo(rs["TCE_LETRA"]);
            for (const char* c : {"TCE_PUNTOVENTA", "TCE_COMPROBANTE"})
                if (!rs[c].isNull()) t += "-" + rs[c].toText();
            EscribirCelda(fila, columna, t);
            break;
        }
        case ColCuota:
            EscribirCelda(fila, columna, rs["DEU_CUOTA"].isNull() ? "1" : rs["DEU_CUOTA"].toText());
            break;
        case ColAfectacion:
            EscribirCelda(fila, columna, rs["DEU_AFECTACION"].isNull() ? "H" : rs["DEU_AFECTACION"].toText());
            break;
        case ColMoneda:
            EscribirCelda(
                fila, columna,
                rs["DEU_MONEDA"].isNull() ? std::to_string(MonedaPesos()) : rs["DEU_MONEDA"].toText());
            break;
        case ColBeneficiario:
            EscribirCelda(fila, columna, TextoCampo(rs["TCE_NOMBREENTIDAD"]));
            break;
        case ColSaldo:
            EscribirCelda(fila, columna, SaldoAbierto(rs).toFixed());
            break;
        default:
            break;
    }
}

db::Currency IEMFRMSelComTerceros::ImporteFila(int fila) const {
    // The grid shows the amount unsigned; its side gives the sign.
    const db::Currency a = ImporteCelda(fila, ColSaldo);
    return Ssprtabla.value(fila, ColAfectacion) == "D" ? a : db::Currency{} - a;
}

void IEMFRMSelComTerceros::Recargar() {
    try {
        GrillaRecargada = true;
        db::RecordSet rs = Consulta(false);
        const std::string desde = FechaDesde().empty() ? "00000000" : FechaDesde();
        db::Currency anterior{}, saldo{};
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const db::Currency a = SaldoAbierto(rs);
            const bool deudor = !rs["DEU_AFECTACION"].isNull() && rs["DEU_AFECTACION"].toText() == "D";
            db::Currency& destino = FechaCampo(rs["DEU_FECHACBANTE"]) < desde ? anterior : saldo;
            destino = deudor ? destino + a : destino - a;
        }
        PintarSaldo(FdblSaldoAnterior, anterior);
        PintarSaldo(FdblSaldo, saldo);
        CargarGrilla();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounts
