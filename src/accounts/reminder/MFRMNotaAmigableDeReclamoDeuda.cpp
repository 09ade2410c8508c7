/*
 * Mails one account a reminder of its debt. Activation checks that mail is enabled and goes
 * straight to the choice of account; the user then picks the instalments, which are kept only in
 * the grid until the send. Sending records the grid's rows in a listing table under the
 * workstation's name, has a report turn them into a PDF and mails that file to the account's fixed
 * contact. Choosing an account empties the grid first, so that no rows pass from one account to
 * another.
 */
#include "accounts/reminder/MFRMNotaAmigableDeReclamoDeuda.h"

#include "accounts/email/CarpetaTrabajoMail.h"
#include "accounts/email/MOD_Emails.h"
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Files.h"
#include "reports/ImprimirReporte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"

#include <chrono>
#include <cstdio>

namespace accounts {

namespace {

// Id of the fixed contact, shared by the checks on activation, the address query and the send.
// They have to use the same one, or the box would show other addresses than those the mail goes
// to.
constexpr const char* kContacto = "NOTA_MODELO";
const std::string kCR = "\r";

std::string texto(const db::Value& v) {
    return v.toText();
}

// Pads with zeros on the left: 7 in width 2 gives "07". A longer number is not cut, so 123 gives
// "123", and a null counts as 0.
std::string ceros(const db::Value& v, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", ancho, v.isNull() ? 0L : static_cast<long>(v.toInt32Or(0)));
    return b;
}

}  // namespace

MFRMNotaAmigableDeReclamoDeuda::MFRMNotaAmigableDeReclamoDeuda(data::Session& s)
    : forms::Formulario(s.host, "MFRMNotaAmigableDeReclamoDeuda"), s_(s) {
    setCaption("Envío de Nota Amigable de Reclamo de Deuda");
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setReadOnly(true);
    FTXTNombre.setTabStop(false);
    FTXTNombre.setWidthChars(50);
    SCMDAyudaCuenta.setCaption("...");
    MLBLContacto.setCaption("Contacto / Emails");
    FTXTContacto.setText("FIJO - NOTA_MODELO");
    FTXTContacto.setReadOnly(true);
    FTXTContacto.setTabStop(false);
    FTXTContacto.setWidthChars(24);
    FPMEPara.setReadOnly(true);
    FPMEPara.setWidthChars(40);
    MLBLFecha.setCaption("&Fecha");
    MLBLCodigoReferencia.setCaption("Código de &Referencia");
    FTXTCodigoReferenciaNota.setMaxLength(30);
    FTXTCodigoReferenciaNota.setWidthChars(20);
    putInRow({&MLBLCuenta, &FTXTNombre, &SCMDAyudaCuenta});
    putInRow({&MLBLContacto, &FTXTContacto, &FPMEPara});
    putInRow({&MLBLFecha, &FPDTFecha, &MLBLCodigoReferencia, &FTXTCodigoReferenciaNota});

    FSPRVencimientosAReclamar.setMaxCols(Columnas);
    FSPRVencimientosAReclamar.setMaxRows(0);
    FSPRVencimientosAReclamar.setVisibleRows(10);
    FSPRVencimientosAReclamar.setDisplayRowHeaders(false);
    FSPRVencimientosAReclamar.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    const char* cabeceras[] = {"Comprobante", "Vencimiento", "Importe Total Comprobante", "Importe Cancelado",
                               "Saldo Comprobante"};
    const double anchos[] = {24, 11, 21, 17, 17};
    for (int c = 1; c <= Columnas; ++c) {
        FSPRVencimientosAReclamar.setColumnHeader(c, cabeceras[c - 1]);
        FSPRVencimientosAReclamar.setColWidthChars(c, anchos[c - 1]);
        ui::CellFormat f;
        f.type = ui::CellType::Static;
        if (c >= ColTotal) {
            f.type = ui::CellType::Number;
            f.decimals = 2;
            f.thousands = true;
            f.alignment = ui::Alignment::Right;
        }
        FSPRVencimientosAReclamar.setColumnFormat(c, f);
    }
    MLBLTotales.setCaption("Totales");
    for (ui::DecimalBox* b : {&FPDSTotal, &FPDSCancelado, &FPDSSaldo}) {
        b->setRange("-9000000000", "9000000000");
        b->setReadOnly(true);
        b->setTabStop(false);
        b->setValue("0.00");
    }
    putInRow({&MLBLTotales, &FPDSTotal, &FPDSCancelado, &FPDSSaldo});
    SCMDComprobantes.setCaption("&Seleccionar Comprobantes a Reclamar");
    SCMDEnviar.setCaption("&Enviar Nota");
    SCMDSalir.setCaption("&Salir");
    // Lets the user leave even when the field that has the focus would not pass its validation.
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDComprobantes, &SCMDEnviar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDAyudaCuenta.onClick = [this] { SCMDAyudaCuenta_Click(); };
    SCMDComprobantes.onClick = [this] { SCMDComprobantes_Click(); };
    SCMDEnviar.onClick = [this] { SCMDEnviar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

MFRMNotaAmigableDeReclamoDeuda::~MFRMNotaAmigableDeReclamoDeuda() = default;

reports::Reportes& MFRMNotaAmigableDeReclamoDeuda::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

void MFRMNotaAmigableDeReclamoDeuda::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Kept before the checks, because Cerrar puts it back and the checks below may close the form
    // at once.
    modoAnterior_ = s_.GLO_Modo;
    FPDTFecha.setText(s_.GLO_FechaResto.ddmmyyyy());
    try {
        if (s_.GLO_EnvioEmail == "N") {
            host().msgBox(
                "Servicio de envío de emails, deshabilitado." + kCR +
                    "Para habilitarlo debe cargar los datos del Servidor SMTP y su puerto, así como "
                    "también una cuenta y contraseña desde donde enviar.",
                ui::msg::Exclamation, "Atención");
            Cerrar();
            return;
        }
        // Either answer is enough to go on; the form closes only when both are no.
        if (!ContactoFijoEnviaEmail(s_, kContacto) && !ContactoFijoEnviaAGeneral(s_, kContacto)) {
            host().msgBox("Servicio de Envío de Email para NOTA_MODELO deshabilitado.", ui::msg::Exclamation,
                          "Atención");
            Cerrar();
            return;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        Cerrar();
        return;
    }
    SCMDAyudaCuenta_Click();
}

void MFRMNotaAmigableDeReclamoDeuda::Cerrar() {
    s_.GLO_Modo = modoAnterior_;
    hide();
}

// ---- the account

void MFRMNotaAmigableDeReclamoDeuda::SCMDAyudaCuenta_Click() {
    try {
        // The rows belong to the account chosen before, so they go before the new choice and
        // Totales brings the sums back to zero.
        FSPRVencimientosAReclamar.setMaxRows(0);
        Totales();
        // A choice left without an account leaves none: nothing is reminded to a stale account.
        s_.GLO_UenCuentaComprobante = 0;
        s_.GLO_CodigoCuentaComprobante = 0;
        s_.GLO_DescripcionElegida.clear();
        forms::Apertura a{s_, "MFRMSeleccionCuentas"};
        a.llamador = this;
        a.propiedades = {{"Cantidad_A_Seleccionar", db::Value(std::int32_t{1})},
                         {"PrimeraActivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        // The selection form answers through these session fields, which were reset above, so
        // leaving it without a choice reads as no account.
        uen_ = s_.GLO_UenCuentaComprobante;
        cuenta_ = s_.GLO_CodigoCuentaComprobante;
        nombre_ = s_.GLO_DescripcionElegida;
        FPMEPara.setText("");
        // Both parts of the key are needed. When one is missing both are zeroed, which also keeps
        // the buttons off, since they look only at cuenta_.
        if (uen_ <= 0 || cuenta_ <= 0) {
            uen_ = 0;
            cuenta_ = 0;
            FTXTNombre.setText("");
        } else {
            // A uen_ of 1 and a cuenta_ of 123 give "(01-000123) " followed by the name.
            FTXTNombre.setText("(" + ceros(db::Value(uen_), 2) + "-" + ceros(db::Value(cuenta_), 6) + ") " +
                               nombre_);
            // These addresses only fill the box on the screen; the send loads its recipients by
            // itself. Without rows the box stays empty.
            db::RecordSet rs = treasury::conexionLectura(s_).query(
                "SELECT EML_EMAIL FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_CODIGOUEN = ? AND "
                "EML_CODIGOMAE = ? AND EML_TIPOCONTACTO = 'F' AND EML_IDCONTACTO = ? ORDER BY EML_EMAIL",
                {db::Value(uen_), db::Value(cuenta_), db::Value(std::string(kContacto))});
            std::string para;
            for (; !rs.eof(); rs.moveNext()) para += texto(rs["EML_EMAIL"]) + "\n";
            FPMEPara.setText(para);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    SCMDComprobantes.setEnabled(cuenta_ > 0);
    SCMDEnviar.setEnabled(cuenta_ > 0);
}

// ---- the instalments

void MFRMNotaAmigableDeReclamoDeuda::SCMDComprobantes_Click() {
    if (cuenta_ <= 0) return;
    ui::Grid& g = FSPRVencimientosAReclamar;
    try {
        // A new pick replaces the last one and is not added to it.
        g.setMaxRows(0);
        IEMFRMSelCtaCteAn d(s_);
        d.Action = 5;
        d.primeractivacion = true;
        d.FI_UenCuenta = uen_;
        d.FI_CodigoCuenta = cuenta_;
        d.FI_NombreCuenta = nombre_;
        d.FI_EnMoneda = -1;
        d.FI_Cambio = treasury::ObtenerCotizacionMoneda(s_, 2, s_.GLO_FechaResto.yyyymmdd(), "V");
        d.showModal();
        forms::ResultadoRecordSet* r = d.PR_Det_CtaCte();
        if (r && !d.filseleccionada.empty()) {
            // FilasElegidas turns the picker's selection into row numbers; one that lies past the
            // end of the results is passed over.
            for (int n : FilasElegidas(d.filseleccionada)) {
                r->MoverA(n);
                if (r->EsFin()) continue;
                const bool deudor = texto(r->Campo("DEU_AFECTACION")) == "D";
                const db::Currency importe = treasury::ctacte::importe(r->Campo("DEU_IMPORTEMONEDA"));
                const db::Currency pagado = treasury::ctacte::importe(r->Campo("DEU_IMPORTEPAGADO"));
                const db::Currency cero{};
                const int f = g.maxRows() + 1;
                g.setMaxRows(f);
                // Concept, letter, point of sale in 4 digits, number in 8 and instalment in 2,
                // such as "FC-A-0003-00001234/01". The note records this same text.
                g.setValue(f, ColComprobante,
                           texto(r->Campo("DEU_CONCEPTOCTACTE")) + "-" + texto(r->Campo("DEU_LETRACBANTE")) +
                               "-" + ceros(r->Campo("DEU_PUNTOVENTACBANTE"), 4) + "-" +
                               ceros(r->Campo("DEU_NUMEROCBANTE"), 8) + "/" +
                               ceros(r->Campo("DEU_CUOTA"), 2));
                // A missing due date becomes an empty cell, which GrabarVencimientos then records
                // as an empty text.
                const db::Value vto = r->Campo("DEU_FECHADEUDA");
                g.setValue(f, ColVencimiento, vto.isNull() ? std::string() : vto.toDate().ddmmyyyy());
                // A debit keeps its sign and anything else is turned round, so credits lower the
                // sums. An amount of 100 with 30 paid shows a total of 100 and a balance of 70 as
                // a debit, and -100 and -70 as a credit.
                g.setValue(f, ColTotal, (deudor ? importe : cero - importe).toFixed());
                g.setValue(f, ColCancelado, pagado.toFixed());
                g.setValue(f, ColSaldo, (deudor ? importe - pagado : pagado - importe).toFixed());
            }
        }
        // The results in r come from the picker, so it is unloaded only after they have been read.
        d.unload();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    // Placed after the catch, so that the sums also match the rows that got in before an error.
    Totales();
}

void MFRMNotaAmigableDeReclamoDeuda::Totales() {
    ui::Grid& g = FSPRVencimientosAReclamar;
    db::Currency total{}, cancelado{}, saldo{};
    auto celda = [&](int f, int c) {
        // Rounds half to even: 2.345 gives 2.34 and 2.355 gives 2.36. GrabarVencimientos rounds
        // the same way, so the recorded amounts add up to these totals. A cell that cannot be read
        // counts as zero.
        return db::roundHalfEven(db::Currency::parse(g.value(f, c)).value_or(db::Currency{}), 2);
    };
    for (int f = 1; f <= g.maxRows(); ++f) {
        total = total + celda(f, ColTotal);
        cancelado = cancelado + celda(f, ColCancelado);
        saldo = saldo + celda(f, ColSaldo);
    }
    FPDSTotal.setValue(total.toFixed());
    FPDSCancelado.setValue(cancelado.toFixed());
    FPDSSaldo.setValue(saldo.toFixed());
}

// ---- the send

bool MFRMNotaAmigableDeReclamoDeuda::GrabarVencimientos() {
    ui::Grid& g = FSPRVencimientosAReclamar;
    // A date that cannot be read falls back to the session's date; SCMDEnviar_Click does the same
    // for the file name, so the two agree.
    const std::string fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto).yyyymmdd();
    try {
        // Opened before the delete, so that old rows and new ones change together: a failure on a
        // later row also takes back the delete.
        data::TransaccionGrabacion grabacion(s_);
        // Only this workstation's rows go, since the table holds those of others too. Without the
        // delete the report would also print the rows of the last note.
        data::ConexionGrabacion(s_).execute(
            "DELETE FROM LST_NOTAAMIGABLEDERECLAMODEUDA WHERE LST_NOMBREPC = ?",
            {db::Value(s_.GLO_NombrePC)});
        // One call serves all the rows: each pass sets the eleven values again and runs it. The
        // mark before the equals sign takes the return value and is not one of the eleven.
        data::LlamadaListado alta(s_, "{? = call Alta_NotaAmigableDeReclamoDeuda (?,?,?,?,?,?,?,?,?,?,?)}");
        for (int f = 1; f <= g.maxRows(); ++f) {
            auto importe = [&](int c) {
                return db::Value(
                    db::roundHalfEven(db::Currency::parse(g.value(f, c)).value_or(db::Currency{}), 2)
                        .toDouble());
            };
            const std::string vto = g.value(f, ColVencimiento);
            // Kept in the order of the procedure's parameters. The due date is turned from the
            // dd/mm/yyyy of the cell into yyyymmdd, and the last five values are the same in each
            // row.
            const db::Value v[11] = {
                db::Value(s_.GLO_NombrePC),
                db::Value(g.value(f, ColComprobante)),
                db::Value(vto.empty() ? std::string()
                                      : db::DateTime::parse(vto).value_or(db::DateTime{}).yyyymmdd()),
                importe(ColTotal),
                importe(ColCancelado),
                importe(ColSaldo),
                db::Value(uen_),
                db::Value(cuenta_),
                db::Value(nombre_),
                db::Value(FTXTCodigoReferenciaNota.text()),
                db::Value(fecha)};
            for (std::int16_t k = 0; k < 11; ++k) alta.poner(k + 1, v[k]);
            alta.ejecutar();
        }
        // A commit that answers false raises nothing by itself, so the exception takes it to the
        // same message and the same false result as the other errors.
        if (!grabacion.CommitTrans())
            throw std::runtime_error("No se pudieron grabar los comprobantes de la nota.");
        return true;
    } catch (const std::exception& e) {
        // Nothing of this send stays: the rows of the previous one are as they were.
        forms::MostrarError(host(), e);
        return false;
    }
}

std::string MFRMNotaAmigableDeReclamoDeuda::CuerpoNota() const {
    const std::string crlf = "\r\n";
    return "Estimado(a):  " + crlf + "Se adjunta Nota con Deuda vencida a la fecha en formato PDF." + crlf +
           crlf + "Por favor no responder a este correo." + crlf + crlf + "Atentamente" + crlf + crlf +
           s_.GLO_Empresa;
}

void MFRMNotaAmigableDeReclamoDeuda::SCMDEnviar_Click() {
    if (FSPRVencimientosAReclamar.maxRows() == 0) {
        host().msgBox("No ha seleccionado comprobantes a reclamar", ui::msg::Exclamation, "Atención");
        return;
    }
    if (host().msgBox("Está seguro que desea enviar la Nota Amigable de Reclamo de Deuda a los mails del "
                      "contacto NOTA_MODELO de la cuenta:" +
                          kCR + FTXTNombre.text() + " ..?",
                      ui::msg::YesNo + ui::msg::Question, "Atención") != ui::MsgResult::Yes)
        return;
    // Stays off until the end, so that a second click does not start another send.
    SCMDEnviar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    bool terminado = false;
    // The rows have to be committed before the report runs, because it reads them from the
    // database by workstation.
    if (GrabarVencimientos()) {
        terminado = true;
        try {
            const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
            std::string carpeta;
            // The service can be unset, hence the test before the call. CargarDestinatariosEmail
            // also fills carpeta, which the next line needs.
            if (correo && correo.CargarDestinatariosEmail(s_, uen_, cuenta_, "F", kContacto, carpeta)) {
                // Declared in the same block as the export and the mail, so that it outlives both,
                // which work in its folder.
                CarpetaTrabajoMail trabajo(os::localPath(carpeta), s_.GLO_NombrePC, "Nota_");
                // The account and the moment of the run in the name: each account's note its own.
                const db::DateTime fecha = db::DateTime::parse(FPDTFecha.text()).value_or(s_.GLO_FechaResto);
                // Milliseconds, so that two sends to one account on the same day get different
                // file names.
                const auto ahora = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
                // A slash would be read as a folder in the path, so it becomes a dash: for account
                // 01-000123 the name is "Nota_01-000123_", the day with dashes, "_" and the
                // milliseconds.
                std::string dia = fecha.ddmmyyyy();
                for (char& c : dia)
                    if (c == '/') c = '-';
                archivo_ = "Nota_" + ceros(db::Value(uen_), 2) + "-" + ceros(db::Value(cuenta_), 6) + "_" +
                           dia + "_" + std::to_string(ahora) + ".pdf";
                reports::ColeccionCampos valores;
                // The workstation is the key under which GrabarVencimientos left the rows, and the
                // only value the report's procedure gets.
                reports::AgregarParametroReporte(valores, 1, "1", db::Value(s_.GLO_NombrePC));
                reports::SolicitudReporte pdf;
                pdf.ArchivoReporte = reportes().RutaReporte("NOTAAMIGABLEDERECLAMODEUDA.RPT");
                pdf.Destino = "E";
                pdf.FormatoExportacion = reports::kFormatoPDF;
                pdf.DestinoExportacion = reports::kDestinoArchivo;
                pdf.ArchivoExportacion = (trabajo.ruta() / archivo_).string();
                pdf.OrigenDatos = "OLEDB";
                pdf.TextoSQL = reports::ArmarExecReporte("List_NotaAmigableDeReclamoDeuda", valores);
                pdf.Titulo = caption();
                // Has to come before the mail, which attaches the file written here.
                reports::ImprimirReporte(reportes(), pdf);
                documents::EnvioEmailCuenta envio;
                envio.uen = uen_;
                envio.cuenta = cuenta_;
                envio.tipoContacto = "F";
                envio.idContacto = kContacto;
                envio.carpeta = trabajo.ruta().string();
                envio.archivo = archivo_;
                envio.asunto = "Deuda vencida";
                envio.cuerpo = CuerpoNota();
                correo.EnviarEmailCuenta(s_, envio);
            }
        } catch (const reports::ErrorReporte&) {
            // The report output said why; no mail goes without its note.
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
    }
    // Reached after an error too, because the catches above let the method go on, so the button
    // and the pointer do not stay as they were during the send.
    SCMDEnviar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
    if (!terminado) return;  // the form stays with what was picked
    s_.GLO_Respuesta = true;
    Cerrar();
}

// Leaves the caller a false answer and no chosen account, where a finished send leaves true, and
// then closes through the same Cerrar that gives the session its mode back.
void MFRMNotaAmigableDeReclamoDeuda::SCMDSalir_Click() {
    s_.GLO_Respuesta = false;
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    Cerrar();
}

}  // namespace accounts
