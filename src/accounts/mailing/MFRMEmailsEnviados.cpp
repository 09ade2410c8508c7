#include "accounts/mailing/MFRMEmailsEnviados.h"

#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/subrecords/GrillaSubregistros.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace accounts {

namespace {

constexpr int kColumnas = 8, ColFecha = 2, ColHora = 3;

// The "Cuenta" text is null, so shown empty, when the account no longer exists.
constexpr const char* kConsulta =
    "SELECT EME_IDNUMERO, EME_FECHAHORA, EME_FECHAHORA, EME_USUARIO, CAST(EME_CODIGOUEN AS VARCHAR(10)) || "
    "'-' || CAST(EME_CODIGOMAE AS VARCHAR(10)) || '-' || MAE_RAZONSOCIAL, EME_TIPOCONTACTO || '-' || "
    "EME_IDCONTACTO, EME_EMAIL, EME_INFORMACION FROM MAD_EMAILSENVIADOS LEFT OUTER JOIN MAESTROCUENTAS ON "
    "MAE_CODIGOUEN = EME_CODIGOUEN AND MAE_CODIGO = EME_CODIGOMAE WHERE EME_FECHAHORA >= ? AND "
    "EME_FECHAHORA < ?";

std::string dosDigitos(int n) {
    char t[8];
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

// The same day a month back, or that month's last day.
db::DateTime unMesAntes(db::DateTime d) {
    if (--d.month == 0) {
        d.month = 12;
        --d.year;
    }
    while (!d.valid()) --d.day;
    return d;
}

db::DateTime diaSiguiente(const db::DateTime& d) {
    return db::DateTime::fromSerial(std::floor(d.dateOnly().toSerial()) + 1);
}

}  // namespace

MFRMEmailsEnviados::MFRMEmailsEnviados(data::Session& s)
    : forms::Formulario(s.host, "MFRMEmailsEnviados"), s_(s) {
    setCaption("Emails Enviados");
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };
    SFRMFiltros.setCaption("Filtros:");
    MLBLUen.setCaption("Uen");
    FPLIUen.setWidthChars(4);
    MLBLDesde.setCaption("Desde");
    MLBLHasta.setCaption("Hasta");
    MLBLUsuario.setCaption("Usuario");
    FTXTUsuario.setMaxLength(20);
    MLBLInformacion.setCaption("Información");
    FTXTInformacion.setMaxLength(100);
    FTXTInformacion.setWidthChars(30);
    MLBLCuenta.setCaption("Cuenta");
    FPLICodigoUen.setWidthChars(4);
    FPLICodigoCuenta.setWidthChars(8);
    SCMDAyuda.setCaption("...");
    MLBLTipoContacto.setCaption("Tipo");
    MCBXTipoContacto.setStyle(ui::ComboBox::Style::DropDownList);
    for (const char* t : {"Todos", "Fijo", "Personalizado"}) MCBXTipoContacto.addItem(t);
    MLBLIdContacto.setCaption("Contacto");
    MCBXIdContacto.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXIdContacto.setWidthChars(30);
    for (ui::TextBox* t : {&FTXTNombreUEN, &FTXTRazonSocial}) {
        t->setReadOnly(true);
        t->setTabStop(false);
        t->setWidthChars(30);
    }
    putInRow({&MLBLUen, &FPLIUen, &FTXTNombreUEN, &MLBLDesde, &FPDTFechaDesde, &MLBLHasta, &FPDTFechaHasta});
    putInRow({&MLBLUsuario, &FTXTUsuario, &MLBLInformacion, &FTXTInformacion});
    putInRow({&MLBLCuenta, &FPLICodigoUen, &FPLICodigoCuenta, &FTXTRazonSocial, &SCMDAyuda});
    putInRow({&MLBLTipoContacto, &MCBXTipoContacto, &MLBLIdContacto, &MCBXIdContacto});
    SPNLTitulo.setCaption("Emails Enviados");
    ui::Grid& g = FSPREmailsEnviados;
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    const std::pair<const char*, double> columnas[] = {{"IdNumero", 8}, {"Fecha", 10},      {"Hora", 7},
                                                       {"Usuario", 9},  {"Cuenta", 20},     {"Contacto", 15},
                                                       {"email", 19},   {"Informacion", 15}};
    g.setMaxCols(kColumnas);
    g.setMaxRows(0);
    g.setVisibleRows(14);
    for (int c = 1; c <= kColumnas; ++c) {
        g.setColumnHeader(c, columnas[c - 1].first);
        g.setColWidthChars(c, columnas[c - 1].second);
    }
    SCMDCopiarAlPortapapeles.setCaption("Copiar al &Portapapeles");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDCopiarAlPortapapeles, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    FPLIUen.onLostFocus = [this] { FPLIUen_LostFocus(); };
    FPLICodigoUen.onLostFocus = [this] { FPLICodigoUen_LostFocus(); };
    FPLICodigoCuenta.onLostFocus = [this] { FPLICodigoCuenta_LostFocus(); };
    for (ui::DateBox* d : {&FPDTFechaDesde, &FPDTFechaHasta})
        d->onValidate = [d](bool& cancel) { cancel = !d->isValidDate() || d->isEmpty(); };
    FSPREmailsEnviados.onGotFocus = [this] {
        forms::ConManejoError(host(), 0, [this] { return CargarEmails(); });
    };
    SCMDAyuda.onClick = [this] { SCMDAyuda_Click(); };
    SCMDCopiarAlPortapapeles.onClick = [this] { SCMDCopiarAlPortapapeles_Click(); };
    SCMDSalir.onClick = [this] { unload(); };
}

bool MFRMEmailsEnviados::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

void MFRMEmailsEnviados::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    forms::ConManejoError(host(), false, [this] {
        FPLIUen.setText(std::to_string(s_.GLO_CodigoUEN));
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                            {db::Value(s_.GLO_CodigoUEN)});
        FTXTNombreUEN.setText(rs.eof() ? std::string() : os::Trim(rs[0].toText()));
        const db::DateTime hoy = db::DateTime::now().dateOnly();
        FPDTFechaDesde.setText(unMesAntes(hoy).ddmmyyyy());
        FPDTFechaHasta.setText(hoy.ddmmyyyy());
        FPLICodigoUen.setText("0");
        FPLICodigoCuenta.setText("0");
        FTXTRazonSocial.setText("Todas las Cuentas");
        MCBXIdContacto.clear();
        MCBXIdContacto.addItem("Todos los contactos...");
        db::RecordSet fijos;
        s_.GLO_SQLADO.GetRS(fijos, s_.GLO_ConexionADO,
                            "SELECT FIJ_DENOMINACION FROM MAD_CONTACTOSFIJOS ORDER BY FIJ_DENOMINACION");
        for (; !fijos.eof(); fijos.moveNext()) MCBXIdContacto.addItem(os::Trim(fijos[0].toText()));
        MCBXTipoContacto.setListIndex(0);
        MCBXIdContacto.setListIndex(0);
        return true;
    });
}

int MFRMEmailsEnviados::CargarEmails() {
    const auto desde = db::DateTime::parse(FPDTFechaDesde.text());
    const auto hasta = db::DateTime::parse(FPDTFechaHasta.text());
    if (!desde || !hasta) return 0;
    // A period typed backwards is told, and lists nothing, instead of an empty list without a word.
    if (hasta->dateOnly() < desde->dateOnly()) {
        FSPREmailsEnviados.setMaxRows(0);
        forms::RechazarRangoInvertido(*this, "Verifique el rango de fechas solicitado", "Fechas",
                                      FPDTFechaDesde, true);
        return 0;
    }
    ConsultaSubregistros c{kConsulta, {db::Value(desde->dateOnly()), db::Value(diaSiguiente(*hasta))}};
    auto condicion = [&c](const char* sql, db::Value v) {
        c.sql += sql;
        c.parametros.push_back(std::move(v));
    };
    if (const std::int32_t uen = NumeroCampo(FPLIUen.text()); uen != 0)
        condicion(" AND EME_IDUEN = ?", db::Value(static_cast<std::int16_t>(uen)));
    if (const std::string usuario = os::Trim(FTXTUsuario.text()); !usuario.empty())
        condicion(" AND UPPER(EME_USUARIO) = ?", db::Value(os::upperCase(usuario)));
    const std::int32_t uenCuenta = NumeroCampo(FPLICodigoUen.text()),
                       cuenta = NumeroCampo(FPLICodigoCuenta.text());
    if (uenCuenta != 0 && cuenta != 0) {
        condicion(" AND EME_CODIGOUEN = ?", db::Value(static_cast<std::int16_t>(uenCuenta)));
        condicion(" AND EME_CODIGOMAE = ?", db::Value(cuenta));
    }
    if (MCBXTipoContacto.listIndex() > 0)
        condicion(" AND EME_TIPOCONTACTO = ?", db::Value(MCBXTipoContacto.text().substr(0, 1)));
    if (MCBXIdContacto.listIndex() > 0)
        condicion(" AND EME_IDCONTACTO = ?", db::Value(MCBXIdContacto.text()));
    // Upper-cased and compared without regard to case, so that lower-case typing finds the references.
    AgregarBusqueda(c, s_.GLO_ConexionADO->dialect(), "EME_INFORMACION",
                    os::upperCase(os::Trim(FTXTInformacion.text())), true);
    c.sql += " ORDER BY EME_IDUEN, EME_IDNUMERO";
    auto rs = std::make_shared<db::RecordSet>();
    s_.GLO_SQLADO.GetRS(*rs, s_.GLO_ConexionADO, c.sql, c.parametros);
    filas_ = rs;
    MostrarEnGrilla(FSPREmailsEnviados, filas_, [](int col, const db::Value& v) {
        if (col == ColFecha) return v.toDate().ddmmyyyy();
        if (col == ColHora) {
            const db::DateTime t = v.toDate();
            return dosDigitos(t.hour) + ":" + dosDigitos(t.minute) + ":" + dosDigitos(t.second);
        }
        return v.toText();
    });
    return FSPREmailsEnviados.maxRows();
}

void MFRMEmailsEnviados::FPLIUen_LostFocus() {
    forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreUEN);
        return true;
    });
}

void MFRMEmailsEnviados::TodasLasCuentas() {
    FPLICodigoCuenta.setText("0");
    FTXTRazonSocial.setText("Todas las Cuentas");
}

void MFRMEmailsEnviados::FPLICodigoUen_LostFocus() {
    if (NumeroCampo(FPLICodigoUen.text()) == 0) {
        TodasLasCuentas();
        return;
    }
    if (NumeroCampo(FPLICodigoCuenta.text()) != 0) FPLICodigoCuenta_LostFocus();
}

void MFRMEmailsEnviados::FPLICodigoCuenta_LostFocus() {
    const std::int32_t uen = NumeroCampo(FPLICodigoUen.text()), cuenta = NumeroCampo(FPLICodigoCuenta.text());
    if (uen == 0 && cuenta == 0) {
        FTXTRazonSocial.setText("Todas las Cuentas");
        return;
    }
    std::string nombre;
    const bool existe = forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {db::Value(static_cast<std::int16_t>(uen)), db::Value(cuenta)});
        if (rs.eof()) return false;
        nombre = os::Trim(rs[0].toText());
        return true;
    });
    if (existe)
        FTXTRazonSocial.setText(nombre);
    else
        TodasLasCuentas();
}

void MFRMEmailsEnviados::SCMDAyuda_Click() {
    forms::ConManejoError(host(), false, [this] {
        business::AbrirAyudaSeleccion(
            s_, "MFRMGrillaMaestroCuentas",
            {{"FPLIUen", db::Value(static_cast<std::int16_t>(NumeroCampo(FPLICodigoUen.text())))}});
        return true;
    });
    FPLICodigoUen.setText(std::to_string(s_.GLO_UenElegida));
    FPLICodigoCuenta.setText(std::to_string(s_.GLO_CodigoElegido));
    FTXTRazonSocial.setText(s_.GLO_NombreElegido);
    FPLICodigoUen_LostFocus();
    FPDTFechaDesde.setFocus();
}

void MFRMEmailsEnviados::SCMDCopiarAlPortapapeles_Click() {
    ui::Grid& g = FSPREmailsEnviados;
    g.setOperationMode(ui::Grid::OperationMode::Normal);
    const ui::Block bloque{0, 1, g.maxRows(), kColumnas};
    g.setSelection(bloque);
    host().setClipboardText(g.clipText(bloque));
    g.clearSelection();
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
}

}  // namespace accounts
