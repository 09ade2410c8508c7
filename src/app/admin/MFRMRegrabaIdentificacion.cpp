#include "app/admin/MFRMRegrabaIdentificacion.h"

#include "app/admin/Texto.h"
#include "data/Errores.h"

#include <algorithm>
#include <cctype>

namespace admin {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kParametrosVacia = "La Tabla Parámetros Está Vacía";

bool nombrePlano(const std::string& t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A table that cannot be read, lacks the replication columns or could not be written.
struct TablaNoProcesable {};

db::Value leerContador(db::Connection& conn, bool& existe) {
    db::RecordSet rs = conn.query("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1");
    existe = !rs.eof();
    return existe ? rs[0] : db::Value();
}

}  // namespace

std::vector<std::string> TablasReplicadas(db::Connection& conn) {
    std::vector<std::string> disparadas;
    for (const std::string& t : conn.triggers())
        if (t.size() > 5) disparadas.push_back(mayusculas(t.substr(5, 30)));
    std::vector<std::string> r;
    for (db::RecordSet rs = conn.query("SELECT TAB_NOMBRETABLA FROM TABLAS ORDER BY TAB_NOMBRETABLA");
         !rs.eof(); rs.moveNext()) {
        std::string tabla = os::Trim(rs[0].toText());
        if (std::find(disparadas.begin(), disparadas.end(), mayusculas(tabla)) != disparadas.end())
            r.push_back(tabla);
    }
    return r;
}

MFRMRegrabaIdentificacion::MFRMRegrabaIdentificacion(data::Session& s)
    : ui::Form(s.host, "MFRMRegrabaIdentificacion"), s_(s) {
    setCaption("Regraba Identificacion");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MLBLSucursal.setCaption("Sucursal:");
    MLBLTabla.setCaption("Tabla:");
    MLBLIdentificacion.setCaption("Identificacion:");
    FPLIIdentificacion.setRange("0", "999999999");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");
    // Labels beside their fields.
    MLBLSucursal.setLayoutRow(1);
    FPLICodigoSucursal.setLayoutRow(1);
    FTXTNombreSucursal.setLayoutRow(1);
    MLBLTabla.setLayoutRow(2);
    FTXTNombreTabla.setLayoutRow(2);
    MLBLIdentificacion.setLayoutRow(3);
    FPLIIdentificacion.setLayoutRow(3);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    FPLICodigoSucursal.onValidate = [this](bool&) { FPLICodigoSucursal_Validate(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] { setMousePointer(ui::MousePointer::Default); };
    SCMDSalir.onClick = [this] { hide(); };
}

void MFRMRegrabaIdentificacion::Form_Load() {
    SFRMRegrabaIdentificacion.setVisible(false);
    SFRMBotones.setVisible(false);
}

void MFRMRegrabaIdentificacion::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    SFRMRegrabaIdentificacion.setVisible(true);
    SFRMBotones.setVisible(true);
    FTXTNombreTabla.setFocus();
}

std::int16_t MFRMRegrabaIdentificacion::Sucursal() const {
    return enteroCorto(FPLICodigoSucursal.text());
}

void MFRMRegrabaIdentificacion::FPLICodigoSucursal_Validate() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?",
                        {db::Value(Sucursal())});
    FTXTNombreSucursal.setText(rs.eof() ? "SUCURSAL INEXISTENTE" : rs[0].toText());
}

bool MFRMRegrabaIdentificacion::RegrabarTabla(const std::string& nombre) {
    db::Connection& conn = *s_.conexion;
    std::string tabla = os::Trim(nombre);
    bool sqlite = conn.engine() == db::Engine::SQLite;
    try {
        std::vector<db::Value> filas;
        db::Value contador;
        {
            // A failed read must not abort the run's transaction on PostgreSQL.
            db::Savepoint lectura(conn, "orv_regraba_lectura");
            if (!nombrePlano(tabla) || !conn.tableExists(tabla)) throw TablaNoProcesable{};
            for (const char* col : {"TRA_OPERACION", "TRA_IDENTIFICACION", "TRA_SUCURSAL"})
                if (!conn.columnExists(tabla, col)) throw TablaNoProcesable{};
            std::string sql = sqlite ? "SELECT rowid FROM " + tabla + " ORDER BY rowid"
                                     : "SELECT CAST(ctid AS TEXT) FROM " + tabla + " ORDER BY ctid";
            for (db::RecordSet rs = conn.query(sql); !rs.eof(); rs.moveNext()) filas.push_back(rs[0]);
            lectura.release();
        }
        if (filas.empty()) return true;
        bool existe = false;
        contador = leerContador(conn, existe);
        if (!existe) {
            host().msgBox(kParametrosVacia, ui::msg::Critical, kAtencion);
            return true;
        }
        std::int32_t identificacion = contador.isNull() ? 0 : contador.toInt32();
        std::string actualizar = "UPDATE " + tabla +
                                 " SET TRA_OPERACION = 'A', TRA_IDENTIFICACION = ?, TRA_SUCURSAL = ? WHERE " +
                                 (sqlite ? "rowid = ?" : "ctid = CAST(? AS tid)");
        for (const db::Value& fila : filas) {
            FPLIIdentificacion.setText(std::to_string(identificacion));
            // The row and the counter move together: a row that fails leaves both as they were.
            db::Savepoint paso(conn, "orv_regraba_fila");
            try {
                conn.execute(actualizar, {db::Value(identificacion), db::Value(Sucursal()), fila});
            } catch (const db::Error&) {
                ui::MsgResult r = host().msgBox("Error en la tabla " + tabla + ", desea continuar?",
                                                ui::msg::YesNo, kAtencion);
                return r == ui::MsgResult::Yes;
            }
            ++identificacion;
            conn.execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = ? WHERE PAR_REGISTRO = 1",
                         {db::Value(identificacion)});
            paso.release();
        }
        return true;
    } catch (const TablaNoProcesable&) {
    } catch (const db::Error&) {
    }
    host().msgBox(
        "La Tabla Informada No Existe\ró No Tiene los Campos Indicados en el Select\ró tiene un problema en "
        "la grabación",
        ui::msg::Exclamation, "Advertencia");
    return true;
}

void MFRMRegrabaIdentificacion::Grabar(db::Connection& conn) {
    db::Transaction run(conn);
    std::string tabla = os::Trim(FTXTNombreTabla.text());
    if (!tabla.empty()) {
        if (RegrabarTabla(tabla))
            run.commit();
        else
            run.rollback();
        return;
    }
    std::vector<std::string> tablas = TablasReplicadas(conn);
    if (tablas.empty()) {
        host().msgBox("No hay Tablas para Procesar", ui::msg::Critical, kAtencion);
        return;  // rolled back
    }
    bool existe = false;
    leerContador(conn, existe);
    if (!existe) {
        host().msgBox(kParametrosVacia, ui::msg::Critical, kAtencion);
        return;
    }
    for (const std::string& t : tablas) {
        FTXTNombreTabla.setText(t);
        if (!RegrabarTabla(t)) {
            run.rollback();
            setMousePointer(ui::MousePointer::Default);
            FTXTNombreTabla.setFocus();
            return;
        }
    }
    run.commit();
}

void MFRMRegrabaIdentificacion::SCMDGrabar_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    if (!s_.conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
    try {
        Grabar(*s_.conexion);
    } catch (const std::exception& e) {
        // The run's transaction has been rolled back on the way out: nothing of it stays.
        data::PalabrasError p = data::PalabrasDe(e);
        host().msgBox("Se ha producido un error." + p.tras("\r"), ui::msg::Critical, kAtencion, p.delMotor);
    }
    setMousePointer(ui::MousePointer::Default);
    FTXTNombreTabla.setFocus();
}

}  // namespace admin
