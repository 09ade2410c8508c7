/*
 * Prints several account listings from one form and exports contact data to a text file. The
 * number in Listado decides captions, visible controls, procedure and arguments; it must be set
 * together with PrimeraActivacion before the form is activated. Activation either runs the export
 * at once, for number 6, or loads the combos and resets the account range. Printing then validates
 * the ranges and has ArmarListado translate the controls into a procedure call and a report
 * template for the preview.
 */
#include "accounts/listings/MFRMListadoCuentas.h"

#include "data/FuncionesAPIs.h"
#include "forms/Validacion.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

#include <cstdio>
#include <exception>
#include <optional>

namespace accounts {

namespace {

using db::Value;

// The limits that stand for an open period: VerificarFechas writes them into empty boxes, and
// ArmarListado falls back on them when a text gives no date.
const db::DateTime kSinDesde = db::DateTime::date(1980, 1, 1);
const db::DateTime kSinHasta = db::DateTime::date(2100, 12, 31);

// `f` must contain exactly one conversion for an int. The result is cut at 31 characters, far more
// than the short formats used here need.
std::string formato(const char* f, std::int32_t v) {
    char b[32];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// "(UU-CCCCCC) Name" of an account or a seller.
std::string cuentaTexto(const Value& uen, const Value& codigo, const Value& nombre) {
    // A null number prints as 0, and the widths are minimums: UEN 1 and code 234 give "(01-000234)
    // ", while a longer code keeps all its digits.
    return "(" + formato("%02d", uen.toInt32Or(0)) + "-" + formato("%06d", codigo.toInt32Or(0)) + ") " +
           nombre.toText();
}

// Reads the leading number of a text and gives 0 when there is none or it overflows. Zero padding
// and a sign are accepted: "0042" gives 42 and "-02" gives -2.
std::int32_t enteroDeTexto(const std::string& t) {
    try {
        return std::stoi(os::Trim(t));
    } catch (const std::exception&) {
        return 0;
    }
}

// Indexed by Listado, so the order is fixed; the empty entries at 3 and 5 keep 4 and 6 in their
// places.
const char* kCaptions[] = {"Listado de Cuentas - General",
                           "Listado de Cuentas - Impositivo",
                           "Listado de Cuentas de Explotaciones Propias",
                           "",
                           "Excenciones Impositivas o Cuits Por Vencer",
                           "",
                           "Exportación de Información de Contactos"};

}  // namespace

// Builds the controls in their common state. What depends on the listing waits for the activation,
// because Listado is assigned after construction.
MFRMListadoCuentas::MFRMListadoCuentas(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadoCuentas"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listados de Cuentas");
    SFRMRegistro.setCaption("Registro de Productores");
    MOPTInscriptoregistro.setCaption("Inscriptos");
    MOPTNOInscriptoregistro.setCaption("NO Inscriptos");
    MOPTRegistrotodos.setCaption("Todos");
    putInRow({&MOPTInscriptoregistro, &MOPTNOInscriptoregistro, &MOPTRegistrotodos});
    MLBLCondicionIva.setCaption("Situación ante el IVA");
    MLBLClasificador.setCaption("Clasificador");
    MLBLResponsableDeCuenta.setCaption("Resp.de Cuentas");
    MLBLMarcacionCtaCte.setCaption("Marcación Cta.Cte.");
    for (ui::ComboBox* c :
         {&MCBXCondicionIva, &MCBXClasificador, &MCBXResponsableDeCuenta, &MCBXMarcacionCtaCte})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLCondicionIva, &MCBXCondicionIva});
    putInRow({&MLBLClasificador, &MCBXClasificador});
    putInRow({&MLBLResponsableDeCuenta, &MCBXResponsableDeCuenta});
    putInRow({&MLBLMarcacionCtaCte, &MCBXMarcacionCtaCte});
    MLBLPeriodo.setCaption("Período");
    putInRow({&MLBLPeriodo, &FPDTDesde, &FPDTHasta});
    SFRMOrden.setCaption("Ordenamiento");
    SOPTOrdencuenta.setCaption("Cuenta");
    SOPTOrdennombre.setCaption("Nombre o Razón Social");
    putInRow({&SOPTOrdencuenta, &SOPTOrdennombre});
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&MPGB, &SCMDImprimir, &SCMDCancelar});
    MOPTRegistrotodos.setValue(true);
    SOPTOrdencuenta.setValue(true);
    // These belong to certain listings only and start hidden; MostrarControlesListado shows the
    // ones that the current listing uses.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLCondicionIva), static_cast<ui::Control*>(&MCBXCondicionIva),
          static_cast<ui::Control*>(&MLBLMarcacionCtaCte), static_cast<ui::Control*>(&MCBXMarcacionCtaCte),
          static_cast<ui::Control*>(&MLBLPeriodo), static_cast<ui::Control*>(&FPDTDesde),
          static_cast<ui::Control*>(&FPDTHasta)})
        c->setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    // The box pointer is captured by value because the handler outlives the loop. A hidden box is
    // skipped, as the user could not fill it and would be sent back to it.
    for (ui::DateBox* d : {&FPDTDesde, &FPDTHasta})
        d->onLostFocus = [this, d] {
            if (!os::Trim(d->text()).empty() || !d->visible()) return;
            host().msgBox("Debe ingresar una fecha", ui::msg::Exclamation, "Atencion");
            d->setFocus();
        };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// Listado is kept in 16 bits, and a value without a number becomes 0, the general listing. False
// means that the name is not a property of this form.
bool MFRMListadoCuentas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Listado")
        Listado = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void MFRMListadoCuentas::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // The export needs no input: all controls but the progress bar are hidden, the file is written
    // and the form closes. It returns before the combos are loaded, since nothing would read them.
    if (Listado == 6) {
        setCaption(kCaptions[6]);
        for (ui::Control* c : controls())
            if (c != &MPGB) c->setVisible(false);
        ExportarInfoContacto();
        hide();
        return;
    }
    // Without its combos the form cannot offer valid choices, so a failed query is shown and the
    // form closes.
    try {
        CargarCombosListadoCuentas();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
        return;
    }
    MostrarControlesListado();
    Rango.Reiniciar();
}

// Shows the filters that take part in the current listing, in step with the arguments that
// ArmarListado sends. A new listing number needs its case in both methods.
void MFRMListadoCuentas::MostrarControlesListado() {
    // The bounds protect the caption table; a number outside 0 to 6 keeps the caption it had.
    if (Listado >= 0 && Listado <= 6) setCaption(kCaptions[Listado]);
    const bool marcas = Listado == 0 || Listado == 2;
    MLBLMarcacionCtaCte.setVisible(marcas);
    MCBXMarcacionCtaCte.setVisible(marcas);
    const bool iva = Listado == 0 || Listado == 1;
    MLBLCondicionIva.setVisible(iva);
    MCBXCondicionIva.setVisible(iva);
    if (Listado == 4) {
        for (ui::Control* c : {static_cast<ui::Control*>(&MLBLPeriodo), static_cast<ui::Control*>(&FPDTDesde),
                               static_cast<ui::Control*>(&FPDTHasta)})
            c->setVisible(true);
        // The call for listing 4 has no registration, IVA or order argument, so these controls are
        // disabled.
        for (ui::Control* c :
             {static_cast<ui::Control*>(&MOPTInscriptoregistro),
              static_cast<ui::Control*>(&MOPTNOInscriptoregistro),
              static_cast<ui::Control*>(&MOPTRegistrotodos), static_cast<ui::Control*>(&MCBXCondicionIva),
              static_cast<ui::Control*>(&SFRMOrden)})
            c->setEnabled(false);
    }
}

void MFRMListadoCuentas::CargarCombosListadoCuentas() {
    // Fills a combo with a first entry for "no filter" and then the rows of the query, each with
    // its code as item data. `texto` and `codigo` must be column names of that query. The first
    // entry has data 0, which a real code might also have, so ArmarListado recognises it by its
    // index for the IVA condition and the classifier.
    auto llenar = [this](ui::ComboBox& combo, const char* primero, const char* sql, const char* texto,
                         const char* codigo) {
        combo.clear();
        combo.addItem(primero, 0);
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, db::Params{});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            combo.addItem(os::Trim(rs[texto].toText()), rs[codigo].toInt32Or(0));
        combo.setListIndex(0);
    };
    llenar(MCBXCondicionIva, "Todos...",
           "SELECT IVA_CODIGO, IVA_SITUACION FROM CONDICIONIVA ORDER BY IVA_CODIGO", "IVA_SITUACION",
           "IVA_CODIGO");
    llenar(MCBXClasificador, "Todos...",
           "SELECT MCC_CODIGO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF ORDER BY MCC_CODIGO",
           "MCC_DESCRIPCION", "MCC_CODIGO");
    // This combo is the exception: its data goes to the procedure as it is, so the first entry
    // sends mark 0.
    llenar(MCBXMarcacionCtaCte, "Sin importar la marcación",
           "SELECT MCM_MARCA, MCM_DESCRIPCION FROM MAESTROCUENTASMARCAS ORDER BY MCM_MARCA",
           "MCM_DESCRIPCION", "MCM_MARCA");
    MCBXResponsableDeCuenta.clear();
    // The two fixed entries must stay at indexes 0 and 1, as ArmarListado gives them their own
    // argument pairs and parses the text of the others.
    MCBXResponsableDeCuenta.addItem("Todos...");
    MCBXResponsableDeCuenta.addItem("Sin Asignar");
    db::RecordSet v;
    // UEN 0 is excluded from the sellers, which leaves the pair 0, 0 free to mean an account
    // without a responsible.
    s_.GLO_SQLADO.GetRS(
        v, s_.GLO_ConexionADO,
        "SELECT VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL FROM MAESTROVENDEDORES WHERE "
        "VEN_UENVENDEDOR <> 0 ORDER BY VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR",
        db::Params{});
    // Characters 10 to 12 hold the UEN and 14 to 17 the code: the print reads them back.
    for (v.moveFirst(); !v.eof(); v.moveNext()) {
        const std::int32_t uen = v["VEN_UENVENDEDOR"].toInt32Or(0);
        // Both prefixes are nine characters long, so the numbers begin at the same place: UEN 5
        // and code 42 give "Vendedor 005/0042", UEN -2 gives "Resp.Cta -02/0042". A new prefix
        // must keep that length. The UEN has to fit in three characters and the code in four to be
        // read back whole.
        const std::string cabeza =
            uen < 0 ? "Resp.Cta " + formato("%03d", uen) : "Vendedor " + formato("%03d", uen);
        MCBXResponsableDeCuenta.addItem(cabeza + "/" + formato("%04d", v["VEN_CODIGOVENDEDOR"].toInt32Or(0)) +
                                        " " + v["VEN_RAZONSOCIAL"].toText());
    }
    MCBXResponsableDeCuenta.setListIndex(0);
}

// Only listing 4 has a period; for the others the hidden boxes are not looked at. An empty end is
// completed in the box itself, so the user sees the limit used: 01/01/1980 or 31/12/2100.
bool MFRMListadoCuentas::VerificarFechas() {
    if (Listado != 4) return true;
    if (os::Trim(FPDTDesde.text()).empty()) FPDTDesde.setText(kSinDesde.ddmmyyyy());
    if (os::Trim(FPDTHasta.text()).empty()) FPDTHasta.setText(kSinHasta.ddmmyyyy());
    const std::optional<db::DateTime> d =
        FPDTDesde.isValidDate() ? db::DateTime::parse(FPDTDesde.text()) : std::nullopt;
    const std::optional<db::DateTime> h =
        FPDTHasta.isValidDate() ? db::DateTime::parse(FPDTHasta.text()) : std::nullopt;
    // Written as "not earlier" so that a period of a single day passes.
    if (d && h && !(*h < *d)) return true;
    // Two valid dates in the wrong order go to the shared refusal of inverted ranges. The message
    // below is for a text that is no date.
    if (d && h)
        return forms::RechazarRangoInvertido(*this, "Verifique el rango solicitado", "Fechas", FPDTDesde,
                                             true);
    host().msgBox("Verifique el rango solicitado", ui::msg::Exclamation, "Atención");
    FPDTDesde.setFocus();
    return false;
}

// Translates the controls into the procedure, the template and the arguments. Arguments go by
// position, and the small lambdas append to the same list when called, so the order of the calls
// is the order the procedure receives. The UEN and account ranges come first in every listing.
MFRMListadoCuentas::ListadoCuentas MFRMListadoCuentas::ArmarListado() const {
    ListadoCuentas l;
    ArgumentosListado& a = l.argumentos;
    // The responsible: every one (-99, -9999), none (0, 0), or the UEN and code of its text.
    std::int32_t uenResp = -99, codResp = -9999;
    const int r = MCBXResponsableDeCuenta.listIndex();
    if (r == 1) {
        uenResp = codResp = 0;
    } else if (r > 1) {
        const std::string t = MCBXResponsableDeCuenta.list(r);
        // Offsets 9 and 13 count from 0: "Vendedor 005/0042 ..." yields "005" and "0042", hence 5
        // and 42. The slash at offset 12 is skipped.
        uenResp = enteroDeTexto(t.substr(9, 3));
        codResp = enteroDeTexto(t.substr(13, 4));
    }
    const std::int32_t iva = DatoElegido(MCBXCondicionIva);
    // No selection, index -1, counts as the first entry, so an unloaded combo does not restrict
    // the listing.
    const bool ivaTodos = MCBXCondicionIva.listIndex() <= 0;
    const std::int32_t clasif = DatoElegido(MCBXClasificador);
    const bool clasifTodos = MCBXClasificador.listIndex() <= 0;
    // The registration is sent as a lower and an upper bound: 1, 1 for registered, 0, 0 for not
    // registered, and 0, 1 to take in both.
    auto registro = [&] {
        if (MOPTInscriptoregistro.value())
            a.entero(1).entero(1);
        else if (MOPTNOInscriptoregistro.value())
            a.entero(0).entero(0);
        else
            a.entero(0).entero(1);
    };
    // One condition is sent as a range with equal ends: code 3 gives 3, 3, and all of them give 0,
    // 9999.
    auto ivaPar = [&] {
        if (ivaTodos)
            a.entero(0).entero(9999);
        else
            a.entero(iva).entero(iva);
    };
    // Unlike the IVA range, the open one starts at -9999, so negative classifiers are included.
    auto clasifPar = [&] {
        if (clasifTodos)
            a.entero(-9999).entero(9999);
        else
            a.entero(clasif).entero(clasif);
    };
    a.entero(Rango.UenDesde())
        .entero(Rango.UenHasta())
        .entero(Rango.CuentaDesde())
        .entero(Rango.CuentaHasta());
    const bool porCuenta = SOPTOrdencuenta.value();
    switch (Listado) {
        case 1:
            l.procedimiento = "List_MaestroCuentasImpoAlf";
            l.archivo = "maecuentasimpoalfabetico.rpt";
            a.texto(s_.GLO_FechaResto.yyyymmdd());
            registro();
            ivaPar();
            clasifPar();
            // Here the order is an argument of a single procedure, "N" by account and "A" by name;
            // the general listings choose another procedure instead.
            a.entero(uenResp).entero(codResp).texto(porCuenta ? "N" : "A");
            return l;
        case 4: {
            l.procedimiento = "List_ExcencionesCuitPorVencer";
            l.archivo = "excencionescuitporvencer.rpt";
            // The dates are parsed again because this method reads the boxes itself.
            // VerificarFechas has normally accepted them by now, and the fixed limits cover a text
            // that does not parse.
            const std::optional<db::DateTime> d = db::DateTime::parse(FPDTDesde.text());
            const std::optional<db::DateTime> h = db::DateTime::parse(FPDTHasta.text());
            a.texto(d ? d->dateOnly().yyyymmdd() : kSinDesde.yyyymmdd());
            a.texto(h ? h->dateOnly().yyyymmdd() : kSinHasta.yyyymmdd());
            clasifPar();
            a.entero(uenResp).entero(codResp);
            return l;
        }
        case 2:
            // Six fixed values take the places that the default case fills with 0, 0, the
            // registration and the IVA range, because both cases call the same procedures. The
            // count must stay equal. The middle pair 0, 1 admits both registration states,
            // whatever the option buttons say.
            a.entero(1).entero(999999).entero(0).entero(1).entero(0).entero(999);
            break;
        // Covers the general listing 0 and any number without a case. With all filters open, the
        // arguments after the ranges are 0, 0, 0, 1, 0, 9999, -9999, 9999, -99, -9999, 0.
        default:
            a.entero(0).entero(0);
            registro();
            ivaPar();
            break;
    }
    // The order selects procedure and template together; each template is paired with the
    // procedure that fills it.
    l.procedimiento = porCuenta ? "List_MaestroCuentasNum" : "List_MaestroCuentasAlf";
    l.archivo = porCuenta ? "maecuentasnumerico.rpt" : "maecuentasalfabetico.rpt";
    clasifPar();
    a.entero(uenResp).entero(codResp).entero(DatoElegido(MCBXMarcacionCtaCte));
    return l;
}

void MFRMListadoCuentas::SCMDImprimir_Click() {
    // The period is checked only once the account range has passed, so the user gets one refusal
    // at a time.
    if (!Rango.VerificarRango() || !VerificarFechas()) return;
    try {
        reports::Reportes& r = Salida.reportes(s_);
        // Parameters left by an earlier report in the same output would otherwise be passed to
        // this one.
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        const ListadoCuentas l = ArmarListado();
        ImprimirListadoVistaPrevia(r, l.archivo, l.procedimiento, l.argumentos.valores, caption());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

std::filesystem::path MFRMListadoCuentas::ArchivoInfoContacto() const {
    return os::localPath(s_.GLO_Path, "\\Exportaciones\\InfoContacto.txt");
}

// Writes one line per contact address. The left joins keep accounts without address, seller or
// classifier, with those columns blank, and an account with three addresses takes three lines.
// Potential customers are found with EXISTS, so several matches do not multiply the lines.
void MFRMListadoCuentas::ExportarInfoContacto() {
    db::RecordSet rs;
    try {
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT M.MAE_CODIGOUEN, M.MAE_CODIGO, M.MAE_RAZONSOCIAL, V.VEN_UENVENDEDOR, "
            "V.VEN_CODIGOVENDEDOR, "
            "V.VEN_RAZONSOCIAL, C.MCC_DESCRIPCION, E.EML_TIPOCONTACTO, E.EML_IDCONTACTO, E.EML_EMAIL, CASE "
            "WHEN "
            "EXISTS (SELECT 1 FROM POTENCIALESCLIENTES P WHERE P.PCL_UENCLIENTEPOTENCIAL = M.MAE_CODIGOUEN "
            "AND "
            "P.PCL_CODIGOCLIENTEPOTENCIAL = M.MAE_CODIGO) THEN 1 ELSE 0 END AS POTENCIAL FROM MAESTROCUENTAS "
            "M "
            "LEFT JOIN MAD_MAESTROCUENTASCONTACTOSEMAILS E ON E.EML_CODIGOUEN = M.MAE_CODIGOUEN AND "
            "E.EML_CODIGOMAE = M.MAE_CODIGO LEFT JOIN MAESTROVENDEDORES V ON V.VEN_UENVENDEDOR = "
            "M.MAE_UENVENDEDOR AND V.VEN_CODIGOVENDEDOR = M.MAE_CODIGOVENDEDOR LEFT JOIN "
            "MAESTROCUENTASCLASIF C "
            "ON C.MCC_CODIGO = M.MAE_CLASIFICADOR ORDER BY M.MAE_CODIGOUEN, M.MAE_CODIGO, "
            "E.EML_TIPOCONTACTO, "
            "E.EML_IDCONTACTO, E.EML_EMAIL",
            db::Params{});
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return;
    }
    // With no rows, nothing is written or announced, and a file from an earlier export remains.
    if (rs.recordCount() == 0) return;
    // The maximum is set before the loop so that the running count stays within the bar's range.
    MPGB.setMax(rs.recordCount());
    std::string texto =
        "Cuenta\tPotencial Cliente\tResponsable\tClasificador\tTipo Contacto\tId Contacto\tEmail\n";
    int n = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        MPGB.setValue(++n);
        // A null code means that the join found no seller. Without this test the column would show
        // "(00-000000) " instead of staying blank.
        const bool conVendedor = !rs["VEN_CODIGOVENDEDOR"].isNull();
        texto +=
            cuentaTexto(rs["MAE_CODIGOUEN"], rs["MAE_CODIGO"], rs["MAE_RAZONSOCIAL"]) + "\t" +
            (rs["POTENCIAL"].toInt32Or(0) ? "*" : "") + "\t" +
            (conVendedor ? cuentaTexto(rs["VEN_UENVENDEDOR"], rs["VEN_CODIGOVENDEDOR"], rs["VEN_RAZONSOCIAL"])
                         : std::string()) +
            "\t" + rs["MCC_DESCRIPCION"].toText() + "\t" + rs["EML_TIPOCONTACTO"].toText() + "\t" +
            rs["EML_IDCONTACTO"].toText() + "\t" + rs["EML_EMAIL"].toText() + "\n";
    }
    const std::filesystem::path archivo = ArchivoInfoContacto();
    try {
        // The folder is created when missing. The whole text is already in memory, so an error
        // while reading rows cannot leave a partial file.
        std::filesystem::create_directories(archivo.parent_path());
        os::writeTextFileCrLf(archivo, texto, os::CodePage::Windows1252);
    } catch (const std::exception& e) {
        host().msgBox("No se pudo guardar la info en:\r" + archivo.string() + "\r" + e.what(),
                      ui::msg::Critical, "Atención");
        // Leaves here so that the success message does not follow the error.
        return;
    }
    host().msgBox(
        "La info quedó guardada en:\r" + archivo.string() + "\ren formato texto separado por tabulador.",
        ui::msg::Information, "Atención");
}

}  // namespace accounts
