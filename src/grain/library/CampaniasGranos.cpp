/*
 * Carries grain balances forward from campaign to campaign and supplies the campaign checks and
 * lists used around them. The carry-over runs as passes over a list of campaigns: each step writes
 * one balance, then asks for that campaign's total, which becomes the next campaign's balance. The
 * plant pass, when the UEN keeps balances per plant, comes before the general one. All of it uses
 * one connection, so each total is asked where the previous balance was just written. The
 * transaction belongs to whoever supplied the connection.
 */
#include "grain/library/CampaniasGranos.h"

#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/Libreria.h"
#include "grain/library/ParametrosGrales.h"
#include "grain/records/CLS_BusLogic.h"
#include "grain/records/CLS_SaldosCereal.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

#include <cstdio>
#include <vector>

namespace grain {

namespace {

using db::Value;

// Turns a missing main connection into an error that callers can catch, instead of a null
// dereference.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// Behaviour option 98: the UEN charges its services in kilos, and balances are kept per plant too.
constexpr std::int32_t kOpcionSaldosPorPlanta = 98;

// The kilos totals the carry-over asks: the account's, the auxiliary one and one plant's.
enum class Total { General, Auxiliar, Planta };

// A balance without a cancellation.
void sinCancelacion(CLS_SaldosCereal& r) {
    // Clears the remarks along with the cancellation, so a carried balance that is rewritten loses
    // any text it had.
    r["CANCELACEREAL"] = Value(std::int16_t{0});
    r["CANCELACAMPANIA"] = Value(std::int16_t{0});
    r["CANCELAKILOS"] = Value(std::int32_t{0});
    r["CANCELAFECHA"] = Value(db::DateTime::date(1980, 1, 1));
    r["OBSERVACIONES"] = Value("");
}

// The carry-over of one account, grain, balance type and plant, on one connection. Each step answers
// false after the box of what failed (the kilos totals', the record class's, the numerator's).
class Arrastre {
  public:
    // Keeps references to the session and the connection, so both must outlive the object; the
    // balance type and date are copied.
    Arrastre(data::Session& s, data::ConexionADO& c, std::int16_t uenCuenta, std::int32_t cuenta,
             std::int16_t carga, std::int16_t uenPlanta, std::int32_t planta, std::int16_t silo,
             const std::string& tipo, const db::DateTime& fecha)
        : s_(s),
          c_(c),
          uenCuenta_(uenCuenta),
          cuenta_(cuenta),
          carga_(carga),
          uenPlanta_(uenPlanta),
          planta_(planta),
          silo_(silo),
          tipo_(tipo),
          fecha_(fecha) {}

    // The plant's balance in each campaign after `campania`.
    bool PasadaPlanta(std::int16_t campania, std::int32_t kilos) {
        // 0 kilos means "not given": the starting figure is then the plant's total in `campania`.
        // Suppose that is 500 and campaigns 24 and 25 follow 23: 24 is written with 500, then the
        // total of 24 is asked and written to 25. `campania` itself is not written.
        std::int32_t k = kilos;
        if (k == 0 && !Kilos(Total::Planta, campania, k)) return false;
        for (std::int16_t c : Campanias(campania)) {
            if (!Escribir(c, uenPlanta_, planta_, silo_, k)) return false;
            if (!Kilos(Total::Planta, c, k)) return false;
        }
        return true;
    }

    // The account's general balance (plant 0) in the campaigns to write.
    bool PasadaGeneral(std::int16_t campania, std::int32_t kilos, bool porPlanta) {
        // As in the plant pass, 0 asks for the starting total and any other figure is used as
        // given.
        std::int32_t k = kilos;
        if (k == 0) {
            if (!porPlanta) {
                if (!Kilos(Total::General, campania, k)) return false;
            } else {
                // In this mode the campaigns written begin with `campania` itself, so the starting
                // figure is the total of the one before: for 24 it asks 23. The cast undoes the
                // widening to int.
                if (!Kilos(Total::Auxiliar, static_cast<std::int16_t>(campania - 1), k)) return false;
                // With a plant given, an auxiliary total of 0 falls back to the general total of
                // `campania`. Without a plant the 0 stands.
                if (uenPlanta_ != 0 && k == 0 && !Kilos(Total::General, campania, k)) return false;
            }
        }
        std::vector<std::int16_t> campanias;
        if (!porPlanta)
            campanias = Campanias(campania);
        else if (uenPlanta_ != 0)
            campanias = CampaniasSinSaldoDePlanta(campania);
        else
            campanias = {campania};
        // The order within a step matters: the total must be asked after the write, since it
        // becomes the next campaign's balance. Asked earlier, it would miss the kilos just carried
        // in.
        for (std::int16_t c : campanias) {
            if (!Escribir(c, 0, 0, 0, k)) return false;
            if (!Kilos(porPlanta ? Total::Auxiliar : Total::General, c, k)) return false;
        }
        return true;
    }

  private:
    // Success is told by the separate flag, because 0 is a valid total. The seven partial figures
    // in `f` are required by the calls and not used here. After a failure `k` has already been
    // overwritten, so callers stop at once.
    bool Kilos(Total total, std::int16_t campania, std::int32_t& k) {
        business::CLS_BusLogic bl(s_);
        std::int32_t f[7];
        bool fallo = false;
        switch (total) {
            case Total::General:
                k = bl.Gets_KilosDisponibleCuenta_ADO(uenCuenta_, cuenta_, carga_, campania, tipo_, f[0],
                                                      f[1], f[2], f[3], f[4], f[5], f[6], &c_, &fallo);
                break;
            case Total::Auxiliar:
                k = bl.Gets_KilosDisponibleCuenta_AUX_ADO(uenCuenta_, cuenta_, carga_, campania, tipo_, f[0],
                                                          f[1], f[2], f[3], f[4], f[5], f[6], &c_, &fallo);
                break;
            case Total::Planta:
                k = bl.Gets_KilosDisponibleCuenta_X_Planta_ADO(tipo_, uenCuenta_, cuenta_, carga_, campania,
                                                               uenPlanta_, f[0], f[1], f[2], f[3], f[4], f[5],
                                                               f[6], &c_, &fallo);
                break;
        }
        return !fallo;
    }

    // The campaigns after `campania`, oldest first.
    std::vector<std::int16_t> Campanias(std::int16_t campania) {
        return Lista("SELECT CAM_CODIGO FROM CAMPANIAS WHERE CAM_CODIGO > ? ORDER BY CAM_CODIGO",
                     {Value(campania)});
    }

    // From `campania` on, the campaigns where the account has no balance of the type or has one
    // without a plant; each once, though it has several such rows.
    std::vector<std::int16_t> CampaniasSinSaldoDePlanta(std::int16_t campania) {
        // The balance's conditions stand in the ON clause so that a campaign without a balance
        // survives the join with nulls; in the WHERE clause they would remove it. Parameters
        // follow the order of the question marks: type, account UEN, account, grain, campaign.
        return Lista(
            "SELECT DISTINCT CAM_CODIGO FROM CAMPANIAS LEFT OUTER JOIN SALDOSCEREAL ON SCA_TIPOSALDO = ? AND "
            "SCA_UENCUENTA = ? AND SCA_NUMEROCUENTA = ? AND SCA_CEREAL = ? AND SCA_CAMPANIA = CAM_CODIGO "
            "WHERE CAM_CODIGO >= ? AND (SCA_CAMPANIA IS NULL OR SCA_UENPLANTA = 0) ORDER BY CAM_CODIGO",
            {Value(tipo_), Value(uenCuenta_), Value(cuenta_), Value(carga_), Value(campania)});
    }

    // Reads all the codes into a vector before returning, so the passes write balances without a
    // result set being walked at the same time. The query must return the campaign code as its
    // first column.
    std::vector<std::int16_t> Lista(const char* sql, const db::Params& p) {
        db::RecordSet rs = c_->query(sql, p);
        std::vector<std::int16_t> r;
        for (; !rs.eof(); rs.moveNext()) r.push_back(rs[0].toInt16());
        return r;
    }

    // The balance of campaign `c` at the plant given (0, 0, 0: the general one) for `k` kilos.
    bool Escribir(std::int16_t c, std::int16_t uenPlanta, std::int32_t planta, std::int16_t silo,
                  std::int32_t k) {
        CLS_SaldosCereal r(s_);
        if (r.Get_SaldosCereal(uenCuenta_, cuenta_, carga_, c, uenPlanta, planta, silo, tipo_, &c_))
            return Existente(r, k);
        // A read that failed is no missing row: a new one could duplicate the stored balance.
        if (!r.NoExiste) return false;
        // Nothing to carry and no row stored counts as done, so no balance of 0 kilos is created.
        return k == 0 || Nueva(c, uenPlanta, planta, silo, k);
    }

    // A stored row: one entered by other means keeps its kilos and is restamped; one carried here
    // takes the kilos with its cancellation cleared, or goes at 0 kilos.
    bool Existente(CLS_SaldosCereal& r, std::int32_t k) {
        r["TRA_SUCURSAL"] = Value(s_.GLO_CodigoUEN);
        // "A" is the origin mark that Nueva stores. Any other value means the kilos were not
        // carried here and must not be replaced.
        if (r["ORIGENSALDO"].valor().toText() != "A") {
            r["TRA_OPERACION"] = Value("M");
            return r.Modi_SaldosCereal(r, &c_);
        }
        // Removing the row matches Escribir, which creates none for 0 kilos, so repeating the
        // carry-over ends in the same state.
        if (k == 0) return r.Baja_SaldosCereal(r, &c_);
        r["KilosSaldo"] = Value(k);
        sinCancelacion(r);
        r["TRA_OPERACION"] = Value("M");
        return r.Modi_SaldosCereal(r, &c_);
    }

    bool Nueva(std::int16_t c, std::int16_t uenPlanta, std::int32_t planta, std::int16_t silo,
               std::int32_t k) {
        std::int32_t identificacion = 0;
        // The identification is obtained on the same connection as the insert and before it;
        // without one no row is written. Each new balance takes its own.
        if (!data::ObtenerIdentificacion_ADO(s_, identificacion, c_.get())) return false;
        CLS_SaldosCereal r(s_);
        r["UenCuenta"] = Value(uenCuenta_);
        r["NumeroCuenta"] = Value(cuenta_);
        r["CEREAL"] = Value(carga_);
        r["Campania"] = Value(c);
        r["UENPLANTA"] = Value(uenPlanta);
        r["CODIGOPLANTA"] = Value(planta);
        r["CODIGOSILO"] = Value(silo);
        r["TipoSaldo"] = Value(tipo_);
        r["Fecha"] = Value(fecha_);
        r["KilosSaldo"] = Value(k);
        sinCancelacion(r);
        // Two different marks with the same letter. The origin stays "A" for the life of the row
        // and lets Existente replace its kilos later; the operation becomes "M" when the row is
        // modified.
        r["ORIGENSALDO"] = Value("A");
        r["TRA_OPERACION"] = Value("A");
        r["TRA_IDENTIFICACION"] = Value(identificacion);
        r["TRA_SUCURSAL"] = Value(s_.GLO_CodigoUEN);
        return r.Alta_SaldosCereal(r, &c_);
    }

    data::Session& s_;
    data::ConexionADO& c_;
    std::int16_t uenCuenta_;
    std::int32_t cuenta_;
    std::int16_t carga_, uenPlanta_;
    std::int32_t planta_;
    std::int16_t silo_;
    std::string tipo_;
    db::DateTime fecha_;
};

}  // namespace

bool ActualizarSaldosCereal(data::Session& s, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                            std::int16_t Carga, std::int16_t Campania, std::int16_t UenPlanta,
                            std::int32_t CodigoPlanta, std::int16_t CodigoSilo, const std::string& TipoSaldo,
                            const db::DateTime& Fecha, std::int32_t Kilos, data::ConexionADO* Conexion) {
    // `propia` is declared here so that it lives until the function ends. A caller's connection is
    // used as passed, and is opened first when it is not yet connected.
    data::ConexionADO propia;
    const bool conPropia = Conexion == nullptr;
    data::ConexionADO& c = conPropia ? propia : *Conexion;
    if (!c && !business::CLS_BusLogic(s).ConectarASQL(&c)) return false;

    const bool porPlanta =
        permisos::ObtenerParametroComportamiento(s, s.GLO_UenProceso, kOpcionSaldosPorPlanta) == "S";
    // An exception and a plain false lead to the same box below.
    bool leidos = false;
    try {
        leidos = LeerRegistroParametrosGrales(s, 1);
    } catch (const std::exception&) {
        leidos = false;
    }
    if (!leidos) {
        s.host.msgBox("No se puede Leer los Parámetros Generales", ui::msg::Exclamation, "Advertencia");
        return false;
    }
    // With the update switched off the call succeeds without touching a balance, so callers need
    // not check the setting.
    if (s.GLO_RegistroParametrosGrales.PAR_ACTUALIZASALDOCEREAL == "N") return true;

    bool hecho = false;
    try {
        // Begins a transaction only on the connection opened here. On a caller's connection
        // neither commit nor rollback happens, and after false the caller must undo what was
        // written.
        if (conPropia) c->begin();
        Arrastre a(s, c, UenCuenta, CodigoCuenta, Carga, UenPlanta, CodigoPlanta, CodigoSilo, TipoSaldo,
                   Fecha);
        // Short-circuiting keeps the order and stops early: the general pass does not run when the
        // plant pass failed, and the plant pass is skipped when balances are not kept per plant.
        hecho =
            (!porPlanta || a.PasadaPlanta(Campania, Kilos)) && a.PasadaGeneral(Campania, Kilos, porPlanta);
        if (hecho && conPropia) c->commit();
    } catch (const std::exception& e) {
        forms::MostrarError(s.host, e, "ActualizarSaldosCereal - ");
        hecho = false;
    }
    // The transaction may not be open any more, or may never have begun if begin() itself threw,
    // hence the test before rolling back.
    if (!hecho && conPropia && c->inTransaction()) c->rollback();
    return hecho;
}

std::string EtiquetaCosecha(std::int32_t campania) {
    char b[16];
    // Adding 100 before the second remainder keeps both halves within 00 to 99. Campaign 24 and
    // campaign 2024 both give "23-24", and 2000 gives "99-00"; for 0 the first half is (-1 + 100)
    // % 100 = 99.
    std::snprintf(b, sizeof b, "%02d-%02d", ((campania - 1) % 100 + 100) % 100, (campania % 100 + 100) % 100);
    return b;
}

std::string LlenarComboCosechas(data::Session& s, const std::string& Cosecha, ui::ComboBox& Combo,
                                std::int16_t Modo) {
    // Cleared before the query, so a failure or a database without campaigns leaves an empty list
    // rather than the old one.
    Combo.clear();
    db::RecordSet rs = lectura(s).query("SELECT CAM_CODIGO, CAM_ESTADO FROM CAMPANIAS ORDER BY CAM_CODIGO");
    if (rs.eof()) {
        s.host.msgBox("No Hay Campañas Habilitadas\r Debe Habilitar una Campaña", ui::msg::Critical,
                      "Advertencia");
        return "";
    }
    int elegida = -1;
    for (; !rs.eof(); rs.moveNext()) {
        const std::int32_t codigo = rs["CAM_CODIGO"].toInt32Or(0);
        const std::string estado = rs["CAM_ESTADO"].toText();
        const std::string etiqueta = EtiquetaCosecha(codigo);
        // The requested harvest is listed whatever its state, with a warning when it is closed, so
        // an existing document can still show its own. The others appear when open ("A"), or
        // regardless of state when Modo is 1.
        if (etiqueta == Cosecha) {
            Combo.addItem(etiqueta, codigo);
            elegida = Combo.listCount() - 1;
            if (estado == "C")
                s.host.msgBox("La Cosecha Seleccionada se Encuentra Cerrada", ui::msg::Critical,
                              "Advertencia");
        } else if (estado == "A" || Modo == 1) {
            Combo.addItem(etiqueta, codigo);
        }
    }
    // Modo 0 makes no selection here. Other modes select the requested harvest, or the first entry
    // when it was not found; an empty list is left alone because index 0 would not exist.
    if (Modo != 0 && Combo.listCount() > 0) Combo.setListIndex(elegida >= 0 ? elegida : 0);
    return Combo.text();
}

bool ValidarPeriodoCerradoKilos(data::Session& s, const db::DateTime& Fecha, std::int16_t Uen,
                                const std::string& Operacion) {
    std::int32_t cierre = 0;
    try {
        const Value v = lectura(s).scalar(
            "SELECT MAX(CIK_ANIOMESCIERRE) FROM CIERRESKILOS WHERE CIK_CODIGOUEN = ?", {Value(Uen)});
        // MAX over no rows is null: a UEN without closures has every period open.
        if (v.isNull()) return true;
        cierre = Value(v.toText()).toInt32();
    } catch (const std::exception& e) {
        // A period that cannot be read is not known to be open.
        forms::MostrarError(s.host, e, "ValidarPeriodoCerradoKilos - ");
        return false;
    }
    // Both sides are year and month as one number. With a closure of 202402, a date in March 2024
    // gives 202403 and passes, while any day of February 2024 is refused.
    if (Fecha.year * 100 + Fecha.month > cierre) return true;
    const std::string cerrado = "Comprobante con Fecha correspondiente";
    // Stays empty for an operation other than the four below; the answer is then false without a
    // box.
    std::string texto;
    if (Operacion == "M")
        texto = cerrado + " \r\ra un Período Cerrado\r\rNo se Permite Modificar Kilos";
    else if (Operacion == "T")
        texto = cerrado + "\r\ra un Período Cerrado\r\rNo se Permite Transferir";
    else if (Operacion == "B")
        texto = cerrado + "\r\ra un Período Cerrado\r\rNo se Permite Eliminar";
    else if (Operacion == "A")
        texto = "La Fecha Debe ser \r\rPosterior al Período: " + std::to_string(cierre % 100) + "/" +
                std::to_string(cierre / 100);
    if (!texto.empty()) s.host.msgBox(texto, ui::msg::Exclamation, "Advertencia");
    return false;
}

bool ObtenerCertCampaniasDiferentes(const db::RecordSet& Fila, std::string& Valor) {
    // "*" stands for "nothing read" and never leaves the function: a missing column, a null, an
    // empty text or a stored "*" all end as "N".
    Valor = "*";
    try {
        // Older databases have no such column: the flag is then "N".
        if (Fila.hasColumn("PAL_CERTCAMPANIASDIFERENTES")) {
            const Value& v = Fila["PAL_CERTCAMPANIASDIFERENTES"];
            if (!v.isNull()) Valor = v.toText();
        }
        if (Valor.empty() || Valor == "*") Valor = "N";
        return true;
    } catch (const std::exception&) {
        Valor = "N";
        return false;
    }
}

bool ValidarUenPlanta(data::Session& s, std::int16_t Uen) {
    // The UEN in process may always use its own plants; another UEN's need the session's
    // permission flag.
    if (Uen == s.GLO_UenProceso || s.GLO_UsaPlantasAjenas) return true;
    s.host.msgBox("Esta UEN No Está Autorizada a Operar\rcon Plantas de otra UEN", ui::msg::Exclamation,
                  "Advertencia");
    return false;
}

}  // namespace grain
