// The source imputations of an automatic entry: the marks of the stored lines, the modifiable lines
// taken from the entry, the treasury document (carátula) or the received voucher, their logical keys,
// the source's own-farm rows, and the re-pointing of the source's imputation lines when the entry is
// saved.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/LectorAsientos.h"
#include "data/ErrorProcedimiento.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "forms/DefinicionTabla.h"
#include "forms/ValorControl.h"
#include "platform/db/Error.h"
#include "platform/db/Numbering.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/RegistroImputacion.h"

#include <cstdio>
#include <optional>

namespace accounting {

namespace {
// The carátula's line groups against ledger accounts: new lines stay inside them.
constexpr std::int32_t kPrimeraLineaContable = 200001;
// Both bounds are inclusive, so this group holds 100000 numbers. The load query, the MAX query and
// the free-number check in RegrabarImputacionesOrigen must use the same pair, or lines would be
// read from one range and written to another.
constexpr std::int32_t kUltimaLineaContable = 300000;
// The gap left after the highest line before the first re-pointed one.
constexpr std::int32_t kSaltoLineas = 6;
// A call that gave no return value at all.
constexpr std::int32_t kSinRetorno = 99999;
// Both texts are compared with the key cell of the stored lines and handed on as keys, so they
// must match the stored spelling exactly.
constexpr const char* kGravadas = "IMPUTACIONES_GRAVADAS";
constexpr const char* kNoGravadas = "IMPUTACIONES_NO_GRAVADAS";

// Gives the session's read connection and throws when there is none, so no query runs on a null
// pointer. The save does not use it: RegrabarImputacionesOrigen works on Graba_conexion.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}

std::string texto(const db::Value& v) {
    return v.toText();
}

// A null column counts as zero, so rows with missing amounts still load and can be compared.
db::Currency importe(const db::Value& v) {
    return v.isNull() ? db::Currency{} : v.toCurrency();
}

// Blank text and text that is not a number both become zero without an error. That suits loading
// and comparing; the amounts that are saved go through the stricter monto in
// RegrabarImputacionesOrigen.
db::Currency importe(const std::string& celda) {
    return db::Currency::parse(celda).value_or(db::Currency{});
}
}  // namespace

// Counts the rows in use, leaving out a last row that is still empty: with 5 data rows and row 5
// blank it gives 4. Only that one row is tested, so a blank row further up stays in the count and
// the loops over the grid must cope with it.
int MFRMModificacionAsientos::UltimaFila(Grilla& g) {
    int ultima = g.grid.dataRowCnt();
    if (ultima >= 1 && forms::EsFilaVacia(*this, g.grid, Tabla(g), ultima)) --ultima;
    return ultima;
}

// ---- the derivation

std::vector<MFRMModificacionAsientos::LineaModificable>
MFRMModificacionAsientos::CargarImputacionesModificables(std::vector<std::string>& marcas) {
    // With no current entry each column reads as an empty value instead of touching a missing
    // record.
    const bool hayAsiento = PR_Mae_Asientos && !PR_Mae_Asientos->eof();
    auto columna = [&](const char* nombre) { return hayAsiento ? (*PR_Mae_Asientos)[nombre] : db::Value(); };
    const std::int32_t caratula = columna("ASE_CARATULA").toInt32Or(0);
    const std::string tipo = texto(columna("ASE_TIPOCONCTACTE"));
    const std::string codigo = texto(columna("ASE_CONCEPTOCTACTE"));
    // The origin fields outlive this call and later steer CargarDistribucionEPOrigen and
    // RegrabarImputacionesOrigen. They are cleared first because the line numbers are appended
    // below and deleted at save: numbers left from an earlier entry would be deleted from this
    // one's document.
    GruposLineaOrigen.clear();
    OrigenImputaciones = 0;
    CaratulaOrigen = 0;
    ComprobanteOrigen = 0;
    // A carátula number takes precedence; the entry's type is looked at only without one. If
    // neither applies the origin stays 0 and the entry's own lines are the source.
    if (caratula >= 1) {
        OrigenImputaciones = 1;
        CaratulaOrigen = caratula;
    } else if (tipo == "CT" || tipo == "MB") {
        OrigenImputaciones = 2;
        const std::string clave = texto(columna("ASE_CLAVEMOVIMIENTO"));
        // The voucher number is the ten characters after the first five: "000120000004567" gives
        // 4567. A key of five characters or fewer gives 0. RegrabarImputacionesOrigen builds its
        // concept keys with the same five and ten digit split.
        ComprobanteOrigen = clave.size() > 5 ? data::NumeroDeTexto(clave.substr(5, 10)) : 0;
    }
    // Regrouping needs all three: a carátula as source, the option switched on and the permission.
    // Otherwise current-account rows are marked "A" like the other classified ones.
    const bool agrupar = OrigenImputaciones == 1 && Opcion47() && permisoAgrupacion_;
    const int ultima = UltimaFila(original_);
    // One mark per grid row, indexed by the row number itself; the extra element is index 0, which
    // stays unused because rows start at 1.
    marcas.assign(static_cast<std::size_t>(ultima) + 1, "");
    std::vector<LineaModificable> lineas;
    for (int fila = 1; fila <= ultima; ++fila) {
        // An account takes part only when its internal form has exactly 35 characters. An empty
        // class then means a free ledger account, the kind that may be modified.
        const std::string interna = CuentaInterna(Celda(original_, fila, col::Cuenta));
        const bool conCuenta = interna.size() == 35;
        const std::string clase =
            conCuenta ? treasury::ClasificarCuentaContable(s_, interna, 0, "", "", "SSSSSS") : "";
        const std::string clave = Celda(original_, fila, colmod::ClaveLogica);
        // A value line is the document's own, whatever the source: it is written again as stored.
        const bool valores = clave == "VALORES";
        // Adds the stored row as a modifiable line with its own side, amounts and key. Only the
        // mark and the IVA rate depend on the caller.
        auto copia = [&](const std::string& marca, db::Currency iva) {
            lineas.push_back({interna, Celda(original_, fila, col::DH),
                              importe(Celda(original_, fila, col::MontoUss)),
                              importe(Celda(original_, fila, col::Monto)), clave, marca, iva});
        };
        // "A" marks a row with no full account, with a classified account or with values; "C" a
        // current-account row offered for regrouping. A free ledger row keeps the blank mark.
        std::string& marca = marcas[static_cast<std::size_t>(fila)];
        if (!conCuenta) {
            marca = "A";
        } else if (!clase.empty() || valores) {
            marca = "A";
            if (OrigenImputaciones == 1 && agrupar && clase == "C") {
                marca = "C";
                copia("C", db::Currency{});
            }
        } else if (OrigenImputaciones == 0) {
            // Free rows are copied from the grid only when the entry is its own source. For a
            // carátula or a voucher the lines come from the source's table after the loop, and
            // copying them here as well would list them twice.
            copia("", importe(Celda(original_, fila, colmod::PorcIva)));
        }
    }
    // These run after the loop, so regrouping lines come first in the list and the source's lines
    // follow in group order.
    if (OrigenImputaciones == 1) ImputacionesCaratula(lineas);
    if (OrigenImputaciones == 2) ImputacionesTerceros(lineas, tipo, codigo);
    return lineas;
}

// The account of a source imputation row when it is a free ledger account; "" otherwise.
std::string MFRMModificacionAsientos::CuentaLibreOrigen(const db::Value& concepto, const db::Value& clave) {
    // Three conditions must hold: concept type "CB", a key of 35 characters and an account without
    // a class. Both callers skip a row that gives "" before noting its group number, so the save
    // neither offers nor deletes that row.
    const std::string cuenta = texto(clave);
    if (texto(concepto) != "CB" || cuenta.size() != 35) return "";
    return treasury::ClasificarCuentaContable(s_, cuenta, 0, "", "", "SSSSSS").empty() ? cuenta : "";
}

// Loads the free ledger lines of the received voucher. The table has no side that is read here:
// one side, derived from the voucher's type and code, serves all its lines.
void MFRMModificacionAsientos::ImputacionesTerceros(std::vector<LineaModificable>& lineas,
                                                    const std::string& tipo, const std::string& codigo) {
    db::RecordSet rs = lectura(s_).query(
        "SELECT * FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = ? AND TCD_IDCOMPROBANTE = ? ORDER BY "
        "TCD_GRUPOLINEA",
        {db::Value(Uen()), db::Value(ComprobanteOrigen)});
    // The voucher's lines lie on the side opposite the voucher's own.
    const std::string lado = treasury::ObtenerAfectacionCodComprobante(s_, tipo, codigo) == "D" ? "H" : "D";
    for (; !rs.eof(); rs.moveNext()) {
        const std::string cuenta = CuentaLibreOrigen(rs["TCD_CTB_CONCEPTOCTACTE"], rs["TCD_CLAVEMOVIMIENTO"]);
        if (cuenta.empty()) continue;
        // Noted only for lines that are offered for change, because RegrabarImputacionesOrigen
        // deletes exactly these numbers before writing the new lines.
        GruposLineaOrigen.push_back(rs["TCD_GRUPOLINEA"].toInt32());
        LineaModificable l{cuenta, lado, importe(rs["TCD_TOTALMONEDA"]), importe(rs["TCD_TOTALLOCAL"]),
                           "",     "",   importe(rs["TCD_PORCIVA"])};
        // The match by account, side and amount comes first. Only when it yields nothing, as when
        // several stored rows fit or none does, is the key derived from the IVA rate.
        l.clave = ObtenerClaveLogicaOriginal(cuenta, lado, l.pesos);
        if (l.clave.empty()) l.clave = ObtenerClaveLogicaIva(cuenta, lado, l.iva);
        lineas.push_back(std::move(l));
    }
}

// Loads the carátula's free ledger lines, limited to imputation 1 and the ledger number range.
// Unlike a voucher's, each row carries its own side. The rate is left at zero, and there is no
// second attempt at a key by IVA.
void MFRMModificacionAsientos::ImputacionesCaratula(std::vector<LineaModificable>& lineas) {
    db::RecordSet rs = lectura(s_).query(
        "SELECT * FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND "
        "IMD_NROIMPUTACION = 1 AND IMD_GRUPOLINEA >= ? AND IMD_GRUPOLINEA <= ? ORDER BY IMD_GRUPOLINEA",
        {db::Value(Uen()), db::Value(CaratulaOrigen), db::Value(kPrimeraLineaContable),
         db::Value(kUltimaLineaContable)});
    for (; !rs.eof(); rs.moveNext()) {
        const std::string cuenta = CuentaLibreOrigen(rs["IMD_CONCEPTOCTACTE"], rs["IMD_CLAVEMOVIMIENTO"]);
        if (cuenta.empty()) continue;
        GruposLineaOrigen.push_back(rs["IMD_GRUPOLINEA"].toInt32());
        LineaModificable l{cuenta,
                           texto(rs["IMD_AFECTACION"]),
                           importe(rs["IMD_NETOMONEDA"]),
                           importe(rs["IMD_NETOLOCAL"]),
                           "",
                           "",
                           db::Currency{}};
        l.clave = ObtenerClaveLogicaOriginal(cuenta, l.lado, l.pesos);
        lineas.push_back(std::move(l));
    }
}

// ---- the logical keys of the stored lines

std::string MFRMModificacionAsientos::ObtenerClaveLogicaOriginal(const std::string& cuenta,
                                                                 const std::string& lado,
                                                                 db::Currency pesos) {
    // Finds the key of the stored line that a source line came from. An account stored once gives
    // its key whatever the side and amount. If it is stored as D 100 and D 40, a line of D 40
    // takes the second key; with two rows of D 40 the match is ambiguous and the result is "".
    int contadas = 0, coincidentes = 0;
    std::string ultimaClave, claveCoincidente;
    const int ultima = UltimaFila(original_);
    for (int fila = 1; fila <= ultima; ++fila) {
        const std::string interna = CuentaInterna(Celda(original_, fila, col::Cuenta));
        if (interna.size() != 35 || interna != cuenta) continue;
        ++contadas;
        ultimaClave = Celda(original_, fila, colmod::ClaveLogica);
        if (Celda(original_, fila, col::DH) == lado && importe(Celda(original_, fila, col::Monto)) == pesos) {
            ++coincidentes;
            claveCoincidente = ultimaClave;
        }
    }
    if (contadas == 1) return ultimaClave;
    return contadas > 1 && coincidentes == 1 ? claveCoincidente : "";
}

// A stored row on the same account and side with either IVA key shows that such a key applies, but
// the line's own rate picks which. A rate of 21 gives IMPUTACIONES_GRAVADAS even if the row found
// holds the other key; a rate of zero gives IMPUTACIONES_NO_GRAVADAS.
std::string MFRMModificacionAsientos::ObtenerClaveLogicaIva(const std::string& cuenta,
                                                            const std::string& lado, db::Currency iva) {
    const int ultima = UltimaFila(original_);
    for (int fila = 1; fila <= ultima; ++fila) {
        if (CuentaInterna(Celda(original_, fila, col::Cuenta)) != cuenta) continue;
        if (Celda(original_, fila, col::DH) != lado) continue;
        const std::string clave = Celda(original_, fila, colmod::ClaveLogica);
        if (clave == kGravadas || clave == kNoGravadas) return iva > db::Currency{} ? kGravadas : kNoGravadas;
    }
    return "";
}

// ---- the own-farm rows of the source

// A read that fails reaches the form check, which refuses: an own-farm source never passes unread.
void MFRMModificacionAsientos::CargarDistribucionEPOrigen() {
    // Starts from the entry's own number and codes and replaces them when there is a source
    // document. CargarImputacionesModificables must have run before, since it sets the origin and
    // its number.
    std::int32_t id = data::NumeroDeTexto(FintNroAsientoInt.value());
    const char* codigos[2] = {"DAS", "CAS"};
    if (OrigenImputaciones == 1) {
        id = CaratulaOrigen;
        codigos[0] = "DCA";
        codigos[1] = "CCA";
    } else if (OrigenImputaciones == 2) {
        id = ComprobanteOrigen;
        codigos[0] = "EGEP";
        codigos[1] = "INEP";
    }
    db::RecordSet rs = LeerDistribucionDocumento(s_, Uen(), id, codigos[0], codigos[1]);
    // Rows are added to the session's list and nothing is cleared here, so rows already in it
    // stay.
    for (; !rs.eof(); rs.moveNext())
        s_.RenglonDistribucionEP.push_back(treasury::RenglonDistribucionEP(s_, rs));
}

// ---- the re-pointing of the source's imputation lines

void MFRMModificacionAsientos::RegrabarImputacionesOrigen() {
    // Replaces the source's lines with those of the modifiable grid. The order matters: lock,
    // highest number, check for free numbers, deletions, then insertions. With origin 0 there is
    // no source document to rewrite.
    if (OrigenImputaciones != 1 && OrigenImputaciones != 2) return;
    if (!s_.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    db::Connection& c = *s_.Graba_conexion;
    const bool caratula = OrigenImputaciones == 1;
    const std::int16_t uen = Uen();
    const db::Value origen(caratula ? CaratulaOrigen : ComprobanteOrigen);
    // Read inside the save, before the deletions, under the document's numbering lock: a deleted number
    // is never reused, and a line another station's save writes meanwhile is waited for and seen.
    db::lockNumbering(c, std::string(caratula ? "IECARATULASIMPDET|" : "IETERCEROSCOMIMP|") +
                             std::to_string(uen) + "|" + origen.toText());
    // For a carátula the maximum covers only imputation 1 inside the ledger range, so lines of
    // other groups do not push the numbering. A voucher has no such groups, and all its lines
    // count.
    const db::Value maximo =
        caratula
            ? c.scalar(
                  "SELECT MAX(IMD_GRUPOLINEA) FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND "
                  "IMD_CARATULA = ? AND IMD_NROIMPUTACION = 1 AND IMD_GRUPOLINEA >= ? AND "
                  "IMD_GRUPOLINEA <= ?",
                  {db::Value(uen), origen, db::Value(kPrimeraLineaContable), db::Value(kUltimaLineaContable)})
            : c.scalar(
                  "SELECT MAX(TCD_GRUPOLINEA) FROM IETERCEROSCOMIMP WHERE TCD_SUCURSAL = ? AND "
                  "TCD_IDCOMPROBANTE = ?",
                  {db::Value(uen), origen});
    // No lines at all gives null and counts as 0. A carátula then starts from 200000, so that its
    // new numbers fall inside the ledger range.
    std::int32_t grupo = maximo.isNull() ? 0 : maximo.toInt32();
    if (caratula && grupo < kPrimeraLineaContable) grupo = kPrimeraLineaContable - 1;
    // A current-account row of a regrouping is the document's own line: never written here.
    const bool opcion47 = Opcion47();
    // The rows to write are gathered first because their count is needed for the check below,
    // before anything is deleted.
    std::vector<int> filas;
    for (int fila = 1, ultima = UltimaFila(modificable_); fila <= ultima; ++fila)
        if (!(opcion47 && Celda(modificable_, fila, col::FilaAutomatica) == "C")) filas.push_back(fila);
    // The last number to be used is the highest plus 5 plus the row count. From 299990, five rows
    // end at 300000 and pass, while six would need 300001 and throw. The sum is made in 64 bits.
    if (caratula && !filas.empty() &&
        static_cast<std::int64_t>(grupo) + kSaltoLineas - 1 + static_cast<std::int64_t>(filas.size()) >
            kUltimaLineaContable)
        throw config::ErrorEjecucion(kErrorSinLineasLibres,
                                     "Las imputaciones contables del documento no tienen números de "
                                     "línea libres");
    // Zero is the only return value taken as success. A missing one becomes 99999, so it fails
    // too, and the exception carries the procedure's name.
    auto ejecutar = [](data::rdoQuery& q) {
        q.Execute();
        const db::Value r = q.valorRetorno();
        const std::int32_t numero = r.isNull() ? kSinRetorno : data::NumeroDeTexto(r.toText());
        if (numero != 0) throw config::ErrorEjecucion(numero, q.Name);
    };
    {
        data::rdoQuery baja(c,
                            caratula ? "{? = call Baja_DetalleImputacionCaratula (?,?,?,?,?)}"
                                     : "{? = call Baja_DetalleComprobanteTercero (?,?,?,?)}",
                            *s_.Catalogo);
        // Deletes the numbers noted at load, not whatever the document holds now, so lines that
        // were skipped then, or added since, remain.
        for (const std::int32_t linea : GruposLineaOrigen) {
            // The counter keeps the positions right for both procedures: the carátula's takes the
            // imputation number as an extra third argument, which shifts the rest by one.
            int i = 0;
            baja(++i).Value = db::Value(uen);
            baja(++i).Value = origen;
            if (caratula) baja(++i).Value = db::Value(std::int16_t{1});
            baja(++i).Value = db::Value(linea);
            baja(++i).Value = db::Value(s_.GLO_CodigoUEN);
            ejecutar(baja);
        }
    }
    const int modo = ModoMoneda();
    const std::int16_t moneda =
        treasury::ParametroIE(s_, modo == 2 ? "PAR_GEN_MONEDADOLARES" : "PAR_GEN_MONEDAPESOS").toInt16();
    // The rate is 1 unless the mode says otherwise: mode 2 stores zero, mode 3 the typed rate. A
    // typed rate that is blank, not a number or not positive leaves 1.
    db::Currency cambio = db::Currency::fromUnits(db::Currency::kScale);
    if (modo == 2) cambio = db::Currency{};
    if (modo == 3) {
        const auto tipeado = db::Currency::parse(FdblCambio.value());
        if (tipeado && *tipeado > db::Currency{}) cambio = *tipeado;
    }
    // A date that cannot be parsed is passed as an empty value, not as an error.
    const auto fechaAsiento =
        db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
    const db::Value fecha = fechaAsiento ? db::Value(fechaAsiento->ddmmyyyy()) : db::Value();
    // Filler for the two bank dates of a carátula line. If the parameter holds no valid date, 1
    // January 1900 is used.
    const db::Value vacia(db::DateTime::parse(treasury::ParametroIE(s_, "PAR_GEN_FECHASINI").toText())
                              .value_or(db::DateTime::date(1900, 1, 1))
                              .ddmmyyyy());
    // A blank amount is passed empty; anything else must be a number.
    auto monto = [&](int fila, int columna) {
        const std::string t = Celda(modificable_, fila, columna);
        if (t.empty()) return db::Value();
        const auto v = db::Currency::parse(t);
        if (!v) throw config::ErrorEjecucion(13, "Importe inválido: " + t);
        return db::Value(*v);
    };
    auto opcional = [](const std::string& t) { return t.empty() ? db::Value() : db::Value(t); };
    // A carátula's lines through their one writer, the values as they are; a received voucher's here.
    std::optional<treasury::RegistroImputacion> imputacion;
    // Only one of the two writers is created, according to the source, and it is reused for all
    // the lines.
    std::optional<data::rdoQuery> alta;
    if (caratula) {
        treasury::LlamadaImputacion llamada;
        llamada.comoSon = true;
        imputacion.emplace(s_, llamada);
        imputacion->clave(db::Value(uen), origen);
    } else {
        alta.emplace(c, "{? = call Alta_ComprobantesTercerosDet (?,?,?,?,?,?,?,?,?,?,?)}", *s_.Catalogo);
    }
    // The loop adds 1 before each line, so the first lands 6 above the highest. From 200010 the
    // new lines are 200016, 200017 and so on; an empty carátula starts at 200006, an empty voucher
    // at 6.
    grupo += kSaltoLineas - 1;
    for (const int fila : filas) {
        ++grupo;
        const std::string concepto = Celda(modificable_, fila, col::Concepto);
        std::string clave;
        // A concept's first two characters become five digits and the rest ten: "120345" gives
        // "00012" and "0000000345". A row without a concept uses its 35-character internal account
        // as key. The type below, "CT" or "CB", must agree with this choice, since it tells a
        // reader which kind of key is stored.
        if (!concepto.empty()) {
            char t[32];
            std::snprintf(
                t, sizeof t, "%05d%010d", static_cast<int>(data::NumeroDeTexto(concepto.substr(0, 2))),
                static_cast<int>(concepto.size() > 2 ? data::NumeroDeTexto(concepto.substr(2)) : 0));
            clave = t;
        } else {
            clave = CuentaInterna(Celda(modificable_, fila, col::Cuenta));
        }
        const db::Value clase(concepto.empty() ? "CB" : "CT");
        // With 100 in dollars and 1000 in pesos, mode 2 stores 100 and 0, mode 3 stores 100 and
        // 1000, and other modes store 1000 in both.
        const db::Value enMoneda = monto(fila, modo == 2 || modo == 3 ? col::MontoUss : col::Monto);
        const db::Value local = modo == 2 ? db::Value(db::Currency{}) : monto(fila, col::Monto);
        if (caratula) {
            namespace campo = treasury::campoimp;
            treasury::RegistroImputacion& r = *imputacion;
            r.poner(campo::NroImputacion, db::Value(std::int16_t{1}));
            r.poner(campo::GrupoLinea, db::Value(grupo));
            r.poner(campo::TipoEntidad, treasury::ParametroIE(s_, "PAR_ENT_CONTABILIDAD"));
            r.poner(campo::CodigoEntidad, db::Value("0"));
            r.poner(campo::CodigoCtaCte, db::Value(std::int32_t{1}));
            r.poner(campo::TipoConCtaCte, db::Value("CB"));
            r.poner(campo::ConceptoCtaCte, clase);
            r.poner(campo::FechaMovimiento, fecha);
            r.poner(campo::ClaveMovimiento, opcional(clave));
            r.poner(campo::DivisMovimiento, db::Value("1"));
            r.poner(campo::Afectacion, opcional(Celda(modificable_, fila, col::DH)));
            r.poner(campo::Agrupacion, db::Value("0"));
            r.poner(campo::Auxiliar, db::Value("0"));
            r.poner(campo::Moneda, db::Value(moneda));
            r.poner(campo::Cambio, db::Value(cambio));
            r.poner(campo::NetoMoneda, enMoneda);
            r.poner(campo::NetoLocal, local);
            r.poner(campo::BanFechaMovimiento, vacia);
            r.poner(campo::BanFechaVencimiento, vacia);
            r.poner(campo::UenInstalacion, db::Value(s_.GLO_CodigoUEN));
            try {
                r.ejecutarSinCopia();
            } catch (const data::ErrorProcedimiento& e) {
                // The entry's box names the procedure alone, as for its other calls.
                throw config::ErrorEjecucion(e.numero(), e.procedimiento());
            }
            continue;
        }
        data::rdoQuery& q = *alta;
        // The call object still holds the previous line's values, so all arguments are emptied
        // before being set.
        for (int i = 1; i < q.cantidadParametros(); ++i) q(i).Value = db::Value();
        const db::Currency iva = importe(Celda(modificable_, fila, colmod::PorcIva));
        q(1).Value = db::Value(uen);
        q(2).Value = origen;
        q(3).Value = db::Value(grupo);
        q(4).Value = db::Value("CB");
        q(5).Value = clase;
        q(6).Value = opcional(clave);
        // The flag follows from the rate: "1" when it is above zero, otherwise "0".
        q(7).Value = db::Value(iva > db::Currency{} ? "1" : "0");
        q(8).Value = db::Value(iva);
        q(9).Value = enMoneda;
        q(10).Value = local;
        q(11).Value = db::Value(s_.GLO_CodigoUEN);
        ejecutar(q);
    }
}

}  // namespace accounting
