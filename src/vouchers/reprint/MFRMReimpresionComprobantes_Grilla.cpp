// The list of the reprint: the vouchers of the chosen book from their own tables, one source per
// voucher kind, and the row values the print reads back from the grid.
#include "business/ValidarControlesGeneral.h"
#include "platform/os/Text.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// One source of the list: the table with its joins and the expressions of the grid's values.
struct Parte {
    // These members are SQL text pasted into the query as it stands. A literal therefore carries
    // its own quotes: "''" is an empty SQL string, while an empty C++ string means that the source
    // does not supply the value.
    std::string desde;
    std::string fecha, codigo, letra, sucursal, numero, tipo, uen, cuenta, nombre;
    // TCC_REPORTE and TCC_COPIAS come from the voucher-code row, so a source that does not join it
    // must replace both.
    std::string descripcion = "''", reporte = "TCC_REPORTE", copias = "TCC_COPIAS", es = "' '";
    // The official text (column 3) from these, when the letter is not empty; its word unless "COE ".
    std::string ofSucursal = "0", ofNumero = "0", ofLetra = "''", ofPalabra = "'CAC '";
    // A ready-made voucher text; when it is not empty the grid shows it instead of building one
    // from code, letter, branch and number.
    std::string comprobante = "''";
    // The certificate's letter, branch and number (columns 14 to 16); the voucher's own when empty.
    std::string certLetra, certSucursal, certNumero;
    // The voucher text's type prefix, and the branch and number it shows when not the voucher's own.
    std::string prefijo = "''", verSucursal, verNumero;
    // Further conditions, written without a leading AND because the query puts one in front.
    // Whatever is appended later must bring its own.
    std::string extra;
};

struct Fuente {
    // Each part becomes one SELECT of a UNION ALL, so a voucher matched by two parts would be
    // listed twice. The parts' conditions have to exclude each other.
    std::vector<Parte> partes;
    // When false, copy mode too lists just the numbers above the book's last printed one.
    bool filtrosCopia = true;  // copy mode filters by account and starting number
};

// The voucher-code row of a voucher: its report and copies, printable ones only unless told.
std::string conCodigo(const std::string& tabla, const std::string& tipo, const std::string& codigo) {
    // An inner join: a voucher whose type and code have no row in IETCOMPROBTCODIGO is not listed.
    // The test on TCC_IMPRIME is not made here but in the source's extra.
    return tabla + " INNER JOIN IETCOMPROBTCODIGO ON TCC_TIPO = " + tipo + " AND TCC_CODIGO = " + codigo;
}

// The key columns of a source, in the order of the grid's values.
struct Columnas {
    // Filled by position, and as the members are all strings, two swapped columns would still
    // compile.
    std::string fecha, codigo, letra, sucursal, numero, tipo, uen, cuenta, nombre;
};

// A source with its voucher-code row (by its own type and code); without a table the caller names
// what it reads from.
Parte parteDe(const std::string& tabla, const Columnas& c) {
    Parte x;
    x.fecha = c.fecha;
    x.codigo = c.codigo;
    x.letra = c.letra;
    x.sucursal = c.sucursal;
    x.numero = c.numero;
    x.tipo = c.tipo;
    x.uen = c.uen;
    x.cuenta = c.cuenta;
    x.nombre = c.nombre;
    // With no table given, desde stays empty and the caller must set it, or the query would have
    // nothing after FROM.
    if (!tabla.empty()) x.desde = conCodigo(tabla, c.tipo, c.codigo);
    return x;
}

// A source whose key columns are the prefix and the usual names ("..._CODIGOCOMPROBANTE").
Parte parteConPrefijo(const std::string& tabla, const std::string& p, bool conMaestro) {
    // The prefix "FVE_" gives FVE_FECHA, FVE_CODIGOCOMPROBANTE and so on, which only works for
    // tables that keep this naming.
    Parte x = parteDe(tabla, {p + "FECHA", p + "CODIGOCOMPROBANTE", p + "LETRACOMPROBANTE",
                              p + "SUCURSALCOMPROBANTE", p + "NUMEROCOMPROBANTE", p + "TIPOCOMPROBANTE",
                              p + "CODIGOUENCTA", p + "CODIGOMAE", p + "RAZONSOCIALMAE"});
    if (conMaestro) {
        // The name then comes from the account master, and a voucher whose account has no master
        // row drops out.
        x.desde += " INNER JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = " + x.uen + " AND MAE_CODIGO = " + x.cuenta;
        x.nombre = "MAE_RAZONSOCIAL";
    }
    return x;
}

// A grain certificate's official number: above official branch 3000 AFIP keeps its PDF ("CG").
void oficialGranos(Parte& x, const std::string& sucursal, const std::string& numero,
                   const std::string& letra) {
    // The literal carries two marks that LeerFilaComprobante cuts out again, its first three and
    // last three characters, each "CG" once trimmed. The blanks are therefore part of the value.
    // Branch 3000 itself still uses the template, the same limit as in TextoOficial.
    x.reporte = "CASE WHEN " + sucursal + " > 3000 THEN 'CG  CG ' ELSE TCC_REPORTE END";
    x.ofSucursal = sucursal;
    x.ofNumero = numero;
    x.ofLetra = letra;
}

// The kinds read from the view vist_documento.
bool esDocumento(const std::string& t) {
    for (const char* k : {"DA", "BA", "TA", "DM", "BM", "TM", "DB", "BB", "TB", "LQ"})
        if (t == k) return true;
    return false;
}

// The kinds read from the two withholding sources, retencionComprobante and retencionCaratula.
bool esRetencion(const std::string& t) {
    for (const char* k : {"R3", "RI", "FA", "RJ", "RB", "RH", "RA", "PD", "PB", "PI"})
        if (t == k) return true;
    return false;
}

// A withholding voucher with its certificate row, when the certificate was not issued with a treasury
// document (those list from their own rows).
Parte retencionComprobante() {
    Parte x = parteConPrefijo("RETENCIONESCABEZA", "REC_", false);
    // A left join, so a withholding voucher without a certificate row is still listed; its
    // certificate branch and number are then null and reach the grid as 0.
    x.desde +=
        " LEFT JOIN IETIPOSENTRETEN ON PRR_CODIGOUEN = REC_CODIGOUENCTA AND PRR_CODIGOMAE = REC_CODIGOMAE "
        "AND "
        "PRR_TIPOCONCTACTE = REC_TIPOCOMPROBANTE AND PRR_CONCEPTOCTACTE = REC_CODIGOCOMPROBANTE AND "
        "PRR_NROCERTIFICADO = REC_NUMEROCOMPROBANTE";
    x.descripcion = "REC_DETALLE";
    x.prefijo = "REC_TIPOCOMPROBANTE";
    x.certLetra = "REC_LETRACOMPROBANTE";
    x.certSucursal = "PRR_SUCURSAL";
    x.certNumero = "PRR_IDCERTIFICADO";
    // COALESCE lets vouchers without a certificate row through. Together with the opposite test in
    // retencionCaratula, it keeps a certificate from being listed by both sources.
    x.extra = "COALESCE(PRR_CARATULA, 0) = 0 AND TCC_IMPRIME = 'S'";
    return x;
}

// A withholding certificate issued with a treasury document: its own voucher code, shown by the
// treasury document's branch and number.
Parte retencionCaratula() {
    Parte x = parteDe(
        "", {"PRR_FECHACERTIFICADO", "PRR_CONCEPTOCTACTE", "' '", "PRR_SUCURSAL", "PRR_NROCERTIFICADO",
             "PRR_TIPCOMRETENCION", "PRR_CODIGOUEN", "PRR_CODIGOMAE", "PRR_RAZONCERTIFICADO"});
    // Joined by hand because the voucher code is found through PRR_CODCOMRETENCION, while the
    // row's own code is PRR_CONCEPTOCTACTE; parteDe would use one column for both. The inner join
    // to IECARATULAS also requires the treasury document to exist.
    x.desde = conCodigo("IETIPOSENTRETEN", "PRR_TIPCOMRETENCION", "PRR_CODCOMRETENCION") +
              " INNER JOIN IECARATULAS ON CAR_SUCURSAL = PRR_SUCURSAL AND CAR_CARATULA = PRR_CARATULA";
    x.prefijo = "PRR_TIPOCONCTACTE";
    // These change only what the voucher text shows; filtering and ordering still use PRR_SUCURSAL
    // and PRR_NROCERTIFICADO.
    x.verSucursal = "CAR_SUCURSAL";
    x.verNumero = "CAR_CARATULA";
    x.certLetra = "' '";
    x.certSucursal = "PRR_SUCURSAL";
    x.certNumero = "PRR_IDCERTIFICADO";
    x.extra = "COALESCE(PRR_SUCURSAL, 0) > 0 AND COALESCE(PRR_CARATULA, 0) > 0 AND TCC_IMPRIME = 'S'";
    return x;
}

// The grain settlements (FINALCOMPRA "FIC_", PARCIALCOMPRA "PAC_"): producer, official number and the
// F1116 B/C mark in place of the letter of the certificate columns.
Parte liquidacionGranos(const std::string& tabla, const std::string& p) {
    Parte x = parteDe(tabla, {p + "FECHA", p + "CODIGOCOMPROBANTE", p + "LETRACOMPROBANTE",
                              p + "SUCURSALCOMPROBANTE", p + "NUMEROCOMPROBANTE", p + "TIPOCOMPROBANTE",
                              p + "UENPRODUCTOR", p + "CODIGOPRODUCTOR", p + "RAZONSOCIAL"});
    x.ofSucursal = p + "UENOFICIAL";
    x.ofNumero = p + "NUMEROOFICIAL";
    // A null mark becomes a blank, not an empty text, so column 3 still shows the official number.
    // An empty letter would switch it to the description.
    x.ofLetra = "COALESCE(" + p + "AFECTAF1116B, ' ')";
    x.certLetra = p + "AFECTAF1116B";
    x.extra = "TCC_IMPRIME = 'S'";
    return x;
}

// An installation of kind "K" lists only the settlements it issued itself.
void soloPropias(Parte& x, const std::string& tabla, bool empresaK) {
    // Appended with its own AND, so extra must already hold a condition, as liquidacionGranos
    // leaves it. The table name keeps the column unambiguous once another table is joined.
    if (empresaK) x.extra += " AND " + tabla + ".TRA_OPERACION = 'M'";
}

// The "LF" list: final settlements with the first certificate they apply on their date (which names
// the kind of settlement AFIP keeps), its LPG debit and credit notes, and the partial settlements that
// are not themselves final ones. The from-date query reads the settlements alone.
std::vector<Parte> liquidacionesLF(bool paraFecha, bool empresaK) {
    Parte fin = liquidacionGranos("FINALCOMPRA", "FIC_");
    soloPropias(fin, "FINALCOMPRA", empresaK);
    Parte parcial = liquidacionGranos("PARCIALCOMPRA", "PAC_");
    parcial.reporte = "CASE WHEN PAC_UENOFICIAL > 3000 THEN 'LIQ LPG' ELSE TCC_REPORTE END";
    parcial.extra += " AND PAC_CODIGOCOMPROBANTE <> 'LF'";
    soloPropias(parcial, "PARCIALCOMPRA", empresaK);
    // The from-date query needs just numbers and dates, so it goes without the certificate join
    // and the split of the notes.
    if (paraFecha) return {fin, parcial};
    // The copy has to be taken here: after soloPropias, so that it keeps that filter, and before
    // the certificate join and the exclusion below, which must not apply to the notes.
    Parte notas = fin;
    notas.reporte = "'LIQ LPG'";
    notas.extra += " AND FIC_CODIGOCOMPROBANTE IN ('NDLPG', 'NCLPG')";
    // A certificate row of this final settlement on its date, in the table named `cyf`.
    auto deLaLiquidacion = [](const std::string& cyf) {
        std::string c;
        for (const auto& [certificado, liquidacion] :
             std::initializer_list<std::pair<const char*, const char*>>{
                 {"TIPOCOMPROBANTEFINAL", "TIPOCOMPROBANTE"},
                 {"CODIGOCOMPROBANTEFINAL", "CODIGOCOMPROBANTE"},
                 {"LETRACOMPROBANTEFINAL", "LETRACOMPROBANTE"},
                 {"SUCURSALCOMPROBANTEFINAL", "SUCURSALCOMPROBANTE"},
                 {"NUMEROCOMPROBANTEFINAL", "NUMEROCOMPROBANTE"},
                 {"UENPRODUCTOR", "UENPRODUCTOR"},
                 {"CODIGOPRODUCTOR", "CODIGOPRODUCTOR"},
                 {"FECHAOPERACION", "FECHA"}})
            c +=
                std::string(c.empty() ? "" : " AND ") + cyf + ".CYF_" + certificado + " = FIC_" + liquidacion;
        return c;
    };
    // A settlement may have several certificates; the subquery keeps the one with the lowest
    // TRA_IDENTIFICACION, so of 41 and 57 only 41 joins and the settlement is not repeated. One
    // without a certificate on its date is not listed by this part.
    fin.desde += " INNER JOIN CERTIFICADOSFINAL ON " + deLaLiquidacion("CERTIFICADOSFINAL") +
                 " AND CERTIFICADOSFINAL.TRA_IDENTIFICACION = (SELECT MIN(C1.TRA_IDENTIFICACION) FROM "
                 "CERTIFICADOSFINAL C1 WHERE " +
                 deLaLiquidacion("C1") + ")";
    // Above branch 3000 the report name becomes a kind and a service, "LIQ" or "AJU" followed by
    // "LPG", which LeerFilaComprobante takes apart. At 3000 or below it stays the code's template.
    fin.reporte =
        "CASE WHEN FIC_UENOFICIAL > 3000 THEN CASE WHEN CYF_CODIGOCOMPROBANTEPARCIAL = 'LF' THEN 'LIQ LPG' "
        "ELSE 'AJU LPG' END ELSE TCC_REPORTE END";
    // The LPG notes list once, from their own part.
    fin.extra += " AND FIC_CODIGOCOMPROBANTE NOT IN ('NDLPG', 'NCLPG')";
    return {fin, notas, parcial};
}

// The "LI" list: the internal settlements, final and partial, with the official number as column 9.
std::vector<Parte> liquidacionesLI(bool paraFecha, bool empresaK) {
    Parte fin = liquidacionGranos("FINALCOMPRA", "FIC_");
    Parte parcial = liquidacionGranos("PARCIALCOMPRA", "PAC_");
    parcial.extra += " AND PAC_CODIGOCOMPROBANTE <> 'LF'";
    for (Parte* x : {&fin, &parcial}) {
        x->ofPalabra = "'INT '";
        // Cast to text because the column holds an entry/exit mark in other kinds.
        // LeerFilaComprobante hands it on as GLO_EntradaSalidaComprobante.
        x->es = "CAST(" + x->ofNumero + " AS VARCHAR(10))";
    }
    if (paraFecha) {
        soloPropias(fin, "FINALCOMPRA", empresaK);
        soloPropias(parcial, "PARCIALCOMPRA", empresaK);
    }
    return {fin, parcial};
}

// Maps a voucher kind to its source, and an unknown kind to nullopt. The defaults let
// TipoReimprimible ask about a kind alone, through the same chain the query uses, so the two
// cannot disagree.
std::optional<Fuente> fuenteDe(const std::string& t, bool paraFecha = false, bool empresaK = false) {
    Fuente f;
    if (t == "CA" || t == "CC" || t == "TL") {
        Parte x = parteConPrefijo("LIQUIDACIONCTAORDENCABEZA", "LCA_", false);
        x.extra = "TCC_IMPRIME = 'S'";
        f.partes.push_back(x);
    } else if (t == "CD") {
        Parte x = parteDe("CERTIFICADOS",
                          {"CDO_FECHACERTIFICADO", "CDO_CODIGOCERTIFICADO", "CDO_LETRACERTIFICADO",
                           "CDO_SUCURSALCERTIFICADO", "CDO_NUMEROCERTIFICADO", "CDO_TIPOCERTIFICADO",
                           "CDO_UENPRODUCTOR", "CDO_CODIGOPRODUCTOR", "CDO_RAZONSOCIAL"});
        // The letter is the constant 'A', never empty, so column 3 shows the official number for
        // each certificate.
        oficialGranos(x, "CDO_UENOFICIAL", "CDO_NUMEROOFICIAL", "'A'");
        x.extra = "TCC_IMPRIME = 'S'";
        f.partes.push_back(x);
    } else if (t == "RT") {
        Parte x =
            parteDe("C1116RT", {"CRT_FECHAEMISION", "CRT_CODIGOC1116RT", "CRT_LETRAC1116RT",
                                "CRT_SUCUC1116RT", "CRT_NUMEC1116RT", "CRT_TIPOC1116RT", "CRT_UENDEPOSITANTE",
                                "CRT_CODIGODEPOSITANTE", "CRT_RAZONSOCIALDEPOSITANTE"});
        oficialGranos(x, "CRT_SUCUC1116RTOFICIAL", "CRT_NUMEC1116RTOFICIAL",
                      "COALESCE(CRT_USORETIROTRANSF, ' ')");
        x.extra = "TCC_IMPRIME = 'S'";
        f.partes.push_back(x);
    } else if (t == "LF") {
        f.partes = liquidacionesLF(paraFecha, empresaK);
    } else if (t == "LI") {
        f.partes = liquidacionesLI(paraFecha, empresaK);
        f.filtrosCopia = false;
    } else if (t == "LP") {
        Parte x = liquidacionGranos("PARCIALCOMPRA", "PAC_");
        // Undoes the letter set by liquidacionGranos: an empty one makes column 3 show PAC_DETALLE
        // instead of the official number.
        x.ofLetra = "''";
        x.descripcion = "PAC_DETALLE";
        soloPropias(x, "PARCIALCOMPRA", empresaK);
        f.partes.push_back(x);
        f.filtrosCopia = false;
    } else if (t == "NK" || t == "PG" || t == "RG") {
        const bool pedido = t == "PG", remito = t == "RG";
        const char* tabla = pedido ? "PEDIDOSCABEZA" : remito ? "REMITOSCABEZA" : "NOTACANJECABEZA";
        const std::string p = pedido ? "CPE_" : remito ? "CRE_" : "CNC_";
        Parte x = parteConPrefijo(tabla, p, false);
        x.extra = "TCC_IMPRIME = 'S'";
        x.descripcion = pedido ? "CPE_OBSERVACION" : remito ? "CRE_OBSERVACION" : "CNC_DETALLE";
        // Replaces the CPE_RAZONSOCIALMAE that the prefix would give.
        if (pedido) x.nombre = "CPE_RAZONSOCIAL";
        if (remito) {
            x.es = "CRE_ENTRADASALIDA";
            // The book's pre-printed form picks its own layout; the book of the note's letter first.
            const std::string libro =
                "FROM IETCOMPROBSUC WHERE TCO_TIPO = CRE_TIPOCOMPROBANTE AND "
                "TCO_SUCURSAL = CRE_SUCURSALCOMPROBANTE";
            // The book with the note's own letter is asked first; if it gives nothing, MAX picks
            // one value among the books of that type and branch. The last COALESCE turns no book
            // at all into an empty text, which leaves TCC_REPORTE in use.
            const std::string preimpreso =
                "TRIM(COALESCE((SELECT TCO_FORPREIMPRESO " + libro +
                " AND TCO_LETRA = CRE_LETRACOMPROBANTE), (SELECT MAX(TCO_FORPREIMPRESO) " + libro + "), ''))";
            // With TCC_REPORTE 'REMITO' and a form value 'X1' the report becomes 'REMITO_X1.RPT'.
            x.reporte = "CASE WHEN " + preimpreso + " <> '' THEN TRIM(TCC_REPORTE) || '_' || " + preimpreso +
                        " || '.RPT' ELSE TCC_REPORTE END";
        }
        f.partes.push_back(x);
        f.filtrosCopia = false;
    } else if (t == "VT") {
        Parte x = parteDe("", {"VAF_FECHA", "'VT'", "'X'", "VAF_CODIGOUENVALE", "VAF_NUMEROVALE", "",
                               "VAF_UENTRANSPORTISTA", "VAF_CODIGOTRANSPORTISTA", "''"});
        // Both join values are literals, so each freight voucher takes its report and copies from
        // the single code row VT/VT.
        x.desde = conCodigo("VALEFLETE", "'VT'", "'VT'");
        x.descripcion = "VAF_OBSERVACIONES";
        x.es = "VAF_ENTRADASALIDA";
        // The certificate letter carries the entry/exit mark, because the voucher's own letter is
        // just the constant 'X'.
        x.certLetra = "VAF_ENTRADASALIDA";
        x.extra = "TCC_IMPRIME = 'S'";
        f.partes.push_back(x);
        f.filtrosCopia = false;
    } else if (t == "RK") {
        Parte x =
            parteDe("REMITOSCARGACEREAL", {"RCC_REMITOFECHA", "RCC_REMITOCODIGO", "RCC_REMITOLETRA",
                                           "RCC_REMITOSUCURSAL", "RCC_REMITONUMERO", "RCC_REMITOTIPO",
                                           "RCC_REMITOCODIGOUEN", "RCC_REMITOCODIGOMAE", "MAE_RAZONSOCIAL"});
        // A left join, so a delivery note whose account has no master row is still listed, without
        // a name.
        x.desde +=
            " LEFT JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = RCC_REMITOCODIGOUEN AND MAE_CODIGO = "
            "RCC_REMITOCODIGOMAE";
        x.descripcion = "RCC_DESTINO";
        x.extra = "TCC_IMPRIME = 'S'";
        f.partes.push_back(x);
        f.filtrosCopia = false;
    } else if (t == "DI") {
        Parte fv = parteConPrefijo("FACTURAVENTACABEZA", "FVE_", true);
        fv.descripcion = "substr(COALESCE(FVE_OBSERVACIONES, ''), 1, 30)";
        Parte pv = parteConPrefijo("PARCIALCABEZA", "PAV_", true);
        pv.descripcion = "substr(COALESCE(PAV_DETALLE, ''), 1, 30)";
        // The book's numbers may sit in either table, so both are read and merged by the outer
        // ordering.
        f.partes = {fv, pv};
    } else if (t == "LS") {
        Parte pv = parteConPrefijo("PARCIALCABEZA", "PAV_", true);
        pv.descripcion = "substr(COALESCE(PAV_DETALLE, ''), 1, 30)";
        // Here the service stands first and the kind last, the reverse of the LPG names;
        // LeerFilaComprobante has a branch of its own for LS to match.
        pv.reporte =
            "CASE WHEN PAV_SUCURSALCOMPROBANTE > 3000 THEN CASE WHEN PAV_CODIGOCOMPROBANTE = 'LQVTA' THEN "
            "'LSG LIQ' ELSE 'LSG AJU' END ELSE TCC_REPORTE END";
        f.partes.push_back(pv);
    } else if (esRetencion(t)) {
        f.partes = {retencionComprobante(), retencionCaratula()};
    } else if (esDocumento(t)) {
        // The view brings its own report and copies: no voucher-code row.
        Parte x = parteDe(
            "", {"FECHA", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE", "SUCURSALCOMPROBANTE", "NUMEROCOMPROBANTE",
                 "tipocomprobante", "uencuenta", "codigocuenta", "nombrecuenta"});
        x.desde = "vist_documento";
        x.descripcion = "descripcion";
        x.reporte = "reporte";
        x.copias = "copias";
        x.comprobante = "comprobante";
        f.partes.push_back(x);
        // For LQ, copy mode ignores the account and the starting number and lists from the last
        // printed number on.
        f.filtrosCopia = t != "LQ";
    } else {
        return std::nullopt;
    }
    return f;
}

// The book list pads its branches with a separate copy of this function, so a change to one has to
// be made in the other to keep the texts alike.
std::string ceros(long long n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

long long numero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<long long>(v.toDouble());
}

std::string texto(const db::Value& v) {
    return v.toText();
}

// A whole number of a grid cell; false when the cell holds none.
template <class T>
bool entero(const std::string& celda, T& valor) {
    // Blank counts as 0 and succeeds. Otherwise the whole text must be a number: "12a" fails, and
    // valor then keeps what it had. The cast to T is unchecked, so T must be wide enough for the
    // column.
    const std::string t = os::Trim(celda);
    if (t.empty()) {
        valor = 0;
        return true;
    }
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    valor = static_cast<T>(v);
    return true;
}

// Counts bytes and returns a shorter text whole, so a report name of two characters does not fail.
std::string ultimos(const std::string& t, std::size_t n) {
    return t.size() <= n ? t : t.substr(t.size() - n);
}

}  // namespace

bool TipoReimprimible(const std::string& tipo) {
    return fuenteDe(tipo).has_value();
}

std::string TextoOficial(const std::string& palabra, const std::string& letra, std::int32_t sucursal,
                         std::int32_t numeroOficial) {
    // As the database writes a number in a field of 10: right-aligned in blanks.
    char suc[16], nro[16];
    // Branch 12 and number 345 with "CAC " and letter A give "CAC A   12-     345". The padded
    // field is always at least 10 wide, so blanks, not the zeros, fill the tail. A branch of five
    // digits keeps just its last four. LeerFilaComprobante relies on this fixed tail of 13
    // characters.
    std::snprintf(suc, sizeof suc, "%10d", sucursal);
    std::snprintf(nro, sizeof nro, "%10d", numeroOficial);
    return (sucursal > 3000 ? std::string("COE ") : palabra) + letra + " " +
           ultimos("0000" + std::string(suc), 4) + "-" + ultimos("00000000" + std::string(nro), 8);
}

ConsultaReimpresion ConsultaComprobantesReimpresion(const TalonarioReimpresion& t,
                                                    const FiltrosReimpresion& f, bool conFecha) {
    ConsultaReimpresion c;
    const std::optional<Fuente> fuente = fuenteDe(t.Tipo, !conFecha, f.EmpresaK);
    // An unknown kind gives an empty query, so callers must ask TipoReimprimible first, as
    // CargarGrillaComprobantes does.
    if (!fuente) return c;
    const bool filtros = f.Copia && fuente->filtrosCopia;
    std::string partes;
    // Parameters are bound by position: each value has to be added together with its mark, in the
    // same order, and again for each part. A condition inserted without keeping this pairing
    // shifts the values after it.
    for (const Parte& x : fuente->partes) {
        if (!partes.empty()) partes += " UNION ALL ";
        // The parts are matched by column position in the UNION ALL, so they share this one list;
        // the grid reads the values by these aliases.
        partes += "SELECT " + x.fecha + " AS FECHA, " + x.codigo + " AS CODIGO, " + x.letra + " AS LETRA, " +
                  x.sucursal + " AS SUCURSAL, " + x.numero + " AS NUMERO, " + x.descripcion +
                  " AS DESCRIPCION, " + x.uen + " AS UEN, " + x.cuenta + " AS CUENTA, " + x.nombre +
                  " AS NOMBRE, " + x.reporte + " AS REPORTE, " + x.copias + " AS COPIAS, " + x.es +
                  " AS ES, " + x.ofSucursal + " AS OFSUCURSAL, " + x.ofNumero + " AS OFNUMERO, " + x.ofLetra +
                  " AS OFLETRA, " + x.ofPalabra + " AS OFPALABRA, " + x.comprobante + " AS COMPROBANTE, " +
                  (x.certLetra.empty() ? x.letra : x.certLetra) + " AS CERTLETRA, " +
                  (x.certSucursal.empty() ? x.sucursal : x.certSucursal) + " AS CERTSUCURSAL, " +
                  (x.certNumero.empty() ? x.numero : x.certNumero) + " AS CERTNUMERO, " + x.prefijo +
                  " AS PREFIJO, " + (x.verSucursal.empty() ? x.sucursal : x.verSucursal) +
                  " AS VERSUCURSAL, " + (x.verNumero.empty() ? x.numero : x.verNumero) +
                  " AS VERNUMERO FROM " + x.desde + " WHERE " + x.sucursal + " = ?";
        c.parametros.emplace_back(t.Sucursal);
        if (!filtros) {
            // Strictly above the last printed number: with 118 printed, the list begins at 119.
            partes += " AND " + x.numero + " > ?";
            c.parametros.emplace_back(t.NumeroImpreso);
        } else {
            // Zero means that no unit was given, so the condition is left out; the account below
            // works the same way.
            if (f.UenCuenta > 0) {
                partes += " AND " + x.uen + " = ?";
                c.parametros.emplace_back(f.UenCuenta);
            }
            if (f.CodigoCuenta > 0) {
                partes += " AND " + x.cuenta + " = ?";
                c.parametros.emplace_back(f.CodigoCuenta);
            }
            // Unlike the first-print test, the starting number itself is included.
            partes += " AND " + x.numero + " >= ?";
            c.parametros.emplace_back(f.NumeroDesde);
        }
        // A freight voucher has no type of its own: its book is the "VT" code row.
        if (!x.tipo.empty()) {
            partes += " AND " + x.tipo + " = ?";
            c.parametros.emplace_back(t.Tipo);
        }
        if (conFecha) {
            partes += " AND " + x.fecha + " >= ?";
            // Cut to the day, so vouchers from any hour of the first date are included.
            c.parametros.emplace_back(f.FechaDesde.dateOnly());
        }
        if (!x.extra.empty()) partes += " AND " + x.extra;
    }
    // Date order within a number matters to ObtenerFechaPrimerComprobante, which keeps the date of
    // the last row that has the lowest number.
    const bool porFecha = t.Tipo == "CA" || t.Tipo == "CC" || t.Tipo == "TL";
    c.sql = "SELECT * FROM (" + partes + ") COMPROBANTES ORDER BY NUMERO" +
            (!conFecha && porFecha ? ", FECHA" : "");
    return c;
}

void MFRMReimpresionComprobantes::CargarGrillaComprobantes() {
    const TalonarioReimpresion* t = talonarioElegido();
    if (!t) {
        host().msgBox("Debe seleccionar un comprobante", ui::msg::Exclamation, kAtencion);
        return;
    }
    // Emptied before any check, so a refused kind leaves no rows of an earlier book behind.
    vaciarGrilla();
    // 1 January 1980 stands for no date. Typing that very date therefore has the same effect as
    // leaving the box empty: the start date is looked up.
    FechaDesde = FPDTFechaDesde.isValidDate()
                     ? db::DateTime::parse(FPDTFechaDesde.text()).value_or(db::DateTime())
                     : db::DateTime::date(1980, 1, 1);
    if (FPDTFechaDesde.isEmpty()) FechaDesde = db::DateTime::date(1980, 1, 1);
    s_.GLO_TipoTalonario = t->TipoTalonario;
    if (!TipoReimprimible(t->Tipo)) {
        host().msgBox("El comprobante seleccionado no puede ser impreso por esta Opción",
                      ui::msg::Exclamation, kAtencion);
        return;
    }
    if (FechaDesde == db::DateTime::date(1980, 1, 1)) ObtenerFechaPrimerComprobante(*t);
    // The filters are read before the date is put in; filtrosLista itself leaves FechaDesde unset.
    FiltrosReimpresion f = filtrosLista();
    f.FechaDesde = FechaDesde;
    const ConsultaReimpresion c = ConsultaComprobantesReimpresion(*t, f, true);
    TextoSQL = c.sql;
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, c.sql, c.parametros);
    ui::Grid& g = FSPRComprobantes;
    g.setReDraw(false);
    // The rows must exist before their cells are written.
    g.setMaxRows(rs.recordCount());
    int fila = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++fila) {
        const std::string codigo = os::Trim(texto(rs["CODIGO"]));
        const std::string letra = texto(rs["LETRA"]);
        const long long sucursal = numero(rs["SUCURSAL"]), nro = numero(rs["NUMERO"]);
        const std::string comprobante = texto(rs["COMPROBANTE"]);
        const std::string prefijo = os::Trim(texto(rs["PREFIJO"]));
        g.setText(fila, ColFecha, rs["FECHA"].isNull() ? "" : rs["FECHA"].toDate().ddmmyyyy());
        const std::string lugar =
            ceros(numero(rs["VERSUCURSAL"]), 4) + "-" + ceros(numero(rs["VERNUMERO"]), 8);
        // A freight voucher shows its entry/exit mark in place of code and letter.
        g.setText(fila, ColComprobante,
                  !comprobante.empty() ? comprobante
                  : t->Tipo == "VT"
                      ? texto(rs["ES"]) + " " + lugar
                      : (prefijo.empty() ? "" : prefijo + "-") + codigo + "-" + letra + " " + lugar);
        // Not trimmed: a blank letter still means that there is an official number to show.
        const std::string ofLetra = texto(rs["OFLETRA"]);
        g.setText(fila, ColDescripcion,
                  !ofLetra.empty() ? TextoOficial(texto(rs["OFPALABRA"]), ofLetra,
                                                  static_cast<std::int32_t>(numero(rs["OFSUCURSAL"])),
                                                  static_cast<std::int32_t>(numero(rs["OFNUMERO"])))
                                   : texto(rs["DESCRIPCION"]));
        g.setText(fila, ColUen, std::to_string(numero(rs["UEN"])));
        g.setText(fila, ColCuenta, std::to_string(numero(rs["CUENTA"])));
        g.setText(fila, ColNombre, texto(rs["NOMBRE"]));
        // Stored untrimmed, because LeerFilaComprobante cuts its marks by position and 'CG  CG '
        // ends in a blank that counts.
        g.setText(fila, ColReporte, texto(rs["REPORTE"]));
        g.setText(fila, ColCopias, std::to_string(numero(rs["COPIAS"])));
        g.setText(fila, ColEntradaSalida, texto(rs["ES"]));
        g.setText(fila, ColCodigo, codigo);
        g.setText(fila, ColLetra, letra);
        g.setText(fila, ColSucursal, std::to_string(sucursal));
        g.setText(fila, ColNumero, std::to_string(nro));
        g.setText(fila, ColLetraCertificado, texto(rs["CERTLETRA"]));
        g.setText(fila, ColSucursalCertificado, std::to_string(numero(rs["CERTSUCURSAL"])));
        g.setText(fila, ColNumeroCertificado, std::to_string(numero(rs["CERTNUMERO"])));
    }
    g.setRowHeight(-1, 14 * ui::TwipsPerPixel);
    g.setReDraw(true);
    if (g.maxRows() == 0) {
        host().msgBox("No hay comprobantes faltantes de imprimir", ui::msg::Exclamation, kAtencion);
        SCMDImprimir.setEnabled(false);
    } else {
        SCMDImprimir.setEnabled(true);
    }
    // Raised only around setFocus: the grid's focus handler calls this method, and without the
    // flag each load could start another.
    cargandoGrilla_ = true;
    g.setFocus();
    cargandoGrilla_ = false;
}

// The typed filters of the list, with the installation's kind.
FiltrosReimpresion MFRMReimpresionComprobantes::filtrosLista() const {
    // Text that is not a whole number leaves v at 0, which the query takes as no account filter,
    // or as a list from number 0.
    auto valor = [](const ui::Edit& e) {
        long long v = 0;
        entero(e.value(), v);
        return v;
    };
    FiltrosReimpresion f;
    f.Copia = ModoCopia();
    f.NumeroDesde = static_cast<std::int32_t>(valor(FPLINumeroComprobante));
    f.UenCuenta = static_cast<std::int16_t>(valor(FPLIcodigoUencuenta));
    f.CodigoCuenta = static_cast<std::int32_t>(valor(FPLICodigoCuenta));
    f.EmpresaK = business::ParametroLiquidacion(s_, "PAL_TIPOEMPRESA") == "K";
    return f;
}

// The list starts at the date of the lowest pending number (the last of its rows in number order).
void MFRMReimpresionComprobantes::ObtenerFechaPrimerComprobante(const TalonarioReimpresion& t) {
    // Uses the same filters as the list, but no date condition, since the date is what is being
    // looked for.
    const ConsultaReimpresion c = ConsultaComprobantesReimpresion(t, filtrosLista(), false);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, c.sql, c.parametros);
    // With nothing pending, FechaDesde stays at 1 January 1980 and the list comes out empty by
    // itself.
    if (rs.eof()) return;
    const long long primero = numero(rs["NUMERO"]);
    // If number 119 has rows of 3 and 5 May in that order, the list starts on 5 May. Null dates
    // are passed over.
    for (; !rs.eof() && numero(rs["NUMERO"]) == primero; rs.moveNext())
        if (!rs["FECHA"].isNull()) FechaDesde = rs["FECHA"].toDate().dateOnly();
}

// Turns a grid row back into the current voucher. The voucher's identity goes into the session's
// GLO_ fields, and its report, certificate and AFIP data into the form's own, where the print
// finds them.
bool MFRMReimpresionComprobantes::LeerFilaComprobante(int fila) {
    const TalonarioReimpresion* t = talonarioElegido();
    const ui::Grid& g = FSPRComprobantes;
    if (!t || fila < 1 || fila > g.maxRows()) return false;
    // Values are parsed into locals first, so a row that fails leaves the session and the form as
    // they were.
    std::int16_t sucursal = 0, uen = 0, copias = 0, sucCert = 0;
    std::int32_t nro = 0, cuenta = 0, nroCert = 0;
    const std::optional<db::DateTime> fecha = db::DateTime::parse(g.text(fila, ColFecha));
    if (!entero(g.text(fila, ColSucursal), sucursal) || !entero(g.text(fila, ColNumero), nro) ||
        !entero(g.text(fila, ColUen), uen) || !entero(g.text(fila, ColCuenta), cuenta) ||
        !entero(g.text(fila, ColCopias), copias) || !entero(g.text(fila, ColSucursalCertificado), sucCert) ||
        !entero(g.text(fila, ColNumeroCertificado), nroCert) || !fecha)
        return false;
    s_.GLO_TipoComprobante = t->Tipo;
    s_.GLO_CodigoComprobante = os::Trim(g.text(fila, ColCodigo));
    s_.GLO_LetraComprobante = g.text(fila, ColLetra);
    s_.GLO_SucursalComprobante = sucursal;
    s_.GLO_NumeroComprobante = nro;
    s_.GLO_UenCuentaComprobante = uen;
    s_.GLO_CodigoCuentaComprobante = cuenta;
    s_.GLO_FechaComprobante = fecha->dateOnly();
    s_.GLO_EntradaSalidaComprobante = os::Trim(g.text(fila, ColEntradaSalida));
    ReporteFila = g.text(fila, ColReporte);
    CopiasFila = copias;
    LetraCertificado = g.text(fila, ColLetraCertificado);
    SucursalCertificado = sucCert;
    NumeroCertificado = nroCert;
    // Cleared for each row, so that a voucher without AFIP data does not inherit that of the row
    // read before.
    AutorizacionFila.clear();
    TipoComprobanteAFIP.clear();
    ServicioAFIP.clear();
    const std::string reporte = g.text(fila, ColReporte);
    // 'LIQ LPG' gives "LIQ" and "LPG"; 'CG  CG ' gives "CG" twice.
    const std::string inicio = os::Trim(reporte.substr(0, 3)), fin = os::Trim(ultimos(reporte, 3));
    if (t->Tipo == "LS") {
        // The LS report names put the service first, so the two ends are assigned the other way
        // round than below.
        AutorizacionFila = "COE";
        ServicioAFIP = inicio;
        TipoComprobanteAFIP = fin;
    } else if (t->Tipo == "CD" || t->Tipo == "RT" || t->Tipo == "LF" || t->Tipo == "LI") {
        // Column 3 holds what TextoOficial wrote, so its first three characters name the
        // authorisation. A change to that format must be followed here.
        const std::string oficial = g.text(fila, ColDescripcion);
        AutorizacionFila = oficial.substr(0, 3);
        if (AutorizacionFila == "COE") {
            // From "COE A 3301-  123456" the last 13 characters are "3301-  123456", giving branch
            // 3301 and number 123456. They replace the certificate values read from the hidden
            // columns, which stay in force for the other authorisations.
            entero(ultimos(oficial, 13).substr(0, 4), SucursalCertificado);
            entero(ultimos(oficial, 8), NumeroCertificado);
            TipoComprobanteAFIP = inicio;
            ServicioAFIP = fin;
        }
    }
    return true;
}

}  // namespace vouchers
