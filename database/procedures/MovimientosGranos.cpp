/*
 * Builds the SQL and the bound values for a producer's grain movement lists, and reads the totals
 * that go with them. A list is its column and join text, its conditions and its order put
 * together; the totals reuse the same conditions over the bare source table or view. Conditions
 * append their text and their values side by side, so the values must stay in the order of the
 * question marks across a whole statement. The sources are aliased R throughout, which the shared
 * condition helpers rely on.
 */
#include "database/procedures/MovimientosGranos.h"

#include "platform/db/ZeroPadding.h"

#include <string>

namespace movimientos_granos {
namespace {

using db::Value;

// The net kilos of an outgoing ticket at exit and at unloading, less their four shrinks.
const char* const kNetoSalida =
    "(COALESCE(R.SAL_KILOSNETOSALIDA, 0) - COALESCE(R.SAL_MERMAZARANDEOSALIDA, 0) - "
    "COALESCE(R.SAL_MERMAHUMEDADSALIDA, 0) - COALESCE(R.SAL_MERMAMANIPULEOSALIDA, 0) - "
    "COALESCE(R.SAL_MERMAVOLATILSALIDA, 0))";
// Shown in the withdrawn list beside the exit net, while the withdrawn total adds up the exit net
// alone. COALESCE counts a missing shrink as 0; without it one NULL would make the whole
// difference NULL.
const char* const kNetoDescarga =
    "(COALESCE(R.SAL_KILOSNETODESCARGA, 0) - COALESCE(R.SAL_MERMAZARANDEODESCARGA, 0) - "
    "COALESCE(R.SAL_MERMAHUMEDADDESCARGA, 0) - COALESCE(R.SAL_MERMAMANIPULEODESCARGA, 0) - "
    "COALESCE(R.SAL_MERMAVOLATILDESCARGA, 0))";

// A number as `n` zero-padded digits (a NULL as 0).
std::string digitos(const std::string& expr, int n) {
    return db::zeroPadded(expr, n);
}

// Branch of 4 digits, "-", number of 8: a waybill or a certificate.
std::string sucursalNumero(const std::string& sucursal, const std::string& numero) {
    // Branch 1 and number 1234 give 0001-00001234. When a LEFT JOIN finds no row both halves are
    // NULL, and the text becomes 0000-00000000.
    return digitos(sucursal, 4) + " || '-' || " + digitos(numero, 8);
}

bool esAcopio(const Filtro& f) {
    return f.tipoMovimiento == 1;
}
bool esServicios(const Filtro& f) {
    return f.tipoMovimiento == 2;
}

// Adds one equality and its value together, which keeps question marks and parameters in step. The
// column name goes into the text as it is, so callers pass constants; the value is bound.
void igual(std::string& sql, db::Params& p, const char* columna, Value v) {
    sql += std::string(" AND R.") + columna + " = ?";
    p.push_back(std::move(v));
}

void planta(std::string& sql, db::Params& p, const Filtro& f, const char* columna) {
    // No plant and plant 0 both mean every plant: neither a clause nor a value is added. The
    // opening balance differs, as it looks for the row stored under plant 0.
    if (f.uenPlanta && *f.uenPlanta != 0) igual(sql, p, columna, Value(*f.uenPlanta));
}

// The rows of a list: " WHERE ..." over the columns of its source, aliased R (the sums read the source
// alone, without the list's joins).
std::string condiciones(Lectura l, const Filtro& f, db::Params& p) {
    // A condition that is always true, so that every later clause can start with AND.
    std::string w = " WHERE 1 = 1";
    // The account comes first in every list, so its two values lead the parameters. Received and
    // transferred read the same view and differ here in the columns that must hold the account.
    switch (l) {
        case Lectura::Entregados:
        case Lectura::Recibidos:
            igual(w, p, "ROE_UENPRODUCTOR", Value(f.uenCuenta));
            igual(w, p, "ROE_CODIGOPRODUCTOR", Value(f.cuenta));
            break;
        case Lectura::Transferidos:
            igual(w, p, "ROE_UENRECIBE", Value(f.uenCuenta));
            igual(w, p, "ROE_CODIGORECIBE", Value(f.cuenta));
            break;
        case Lectura::Vendidos:
            igual(w, p, "PAC_UENPRODUCTOR", Value(f.uenCuenta));
            igual(w, p, "PAC_CODIGOPRODUCTOR", Value(f.cuenta));
            break;
        case Lectura::Adeudados:
            igual(w, p, "CNC_CODIGOUENCTA", Value(f.uenCuenta));
            igual(w, p, "CNC_CODIGOMAE", Value(f.cuenta));
            break;
        case Lectura::OrdenesAFijar:
            igual(w, p, "OAF_PRODUCTORUEN", Value(f.uenCuenta));
            igual(w, p, "OAF_PRODUCTORCODIGO", Value(f.cuenta));
            break;
        case Lectura::Retirados:
            igual(w, p, "SAL_UENPRODUCTOR", Value(f.uenCuenta));
            igual(w, p, "SAL_CODIGOPRODUCTOR", Value(f.cuenta));
            break;
    }
    // The rest of the filter: grain, campaign, state, plant and the ticket types of the movement
    // kind. A new list needs a case in both switches, as well as in the source, kilos, columns and
    // order functions below.
    switch (l) {
        case Lectura::Entregados:
            igual(w, p, "ROE_CARGA", Value(f.carga));
            igual(w, p, "ROE_CAMPANIA", Value(f.campania));
            // Sequence 1 of a ticket counts as delivered; the received list takes the other
            // sequences, plus type 6 for storage.
            w += " AND R.ROE_SECUENCIA = 1 AND R.ROE_ESTADO = 'R'";
            planta(w, p, f, "ROE_UENPLANTA");
            // Kind 1 takes type 1, kind 2 type 4, and any other kind the remaining types. A NULL
            // type matches none of the three, since NOT IN over NULL is not true.
            w += esAcopio(f)      ? " AND R.ROE_TIPOENTRADA = 1"
                 : esServicios(f) ? " AND R.ROE_TIPOENTRADA = 4"
                                  : " AND R.ROE_TIPOENTRADA NOT IN (1, 4)";
            break;
        case Lectura::Recibidos:
            igual(w, p, "ROE_CARGA", Value(f.carga));
            igual(w, p, "ROE_CAMPANIA", Value(f.campania));
            w += " AND R.ROE_ESTADO = 'R'";
            planta(w, p, f, "ROE_UENPLANTA");
            // The outer parentheses matter: AND binds tighter than OR, so without them type 6 rows
            // of any account would come in. Type 6 is accepted with any sequence, type 1 with any
            // but 1.
            w += esAcopio(f)
                     ? " AND ((R.ROE_TIPOENTRADA = 1 AND R.ROE_SECUENCIA <> 1) OR R.ROE_TIPOENTRADA = 6)"
                 : esServicios(f) ? " AND R.ROE_TIPOENTRADA = 4 AND R.ROE_SECUENCIA <> 1"
                                  : " AND R.ROE_TIPOENTRADA NOT IN (1, 4, 6) AND R.ROE_SECUENCIA <> 1";
            break;
        case Lectura::Transferidos:
            igual(w, p, "ROE_CARGA", Value(f.carga));
            igual(w, p, "ROE_CAMPANIA", Value(f.campania));
            w += " AND R.ROE_ESTADO = 'R'";
            planta(w, p, f, "ROE_UENPLANTA");
            // Type 6 goes with storage here as in the received list, but other kinds take type 0
            // alone instead of everything left over.
            w += esAcopio(f)      ? " AND R.ROE_TIPOENTRADA IN (1, 6)"
                 : esServicios(f) ? " AND R.ROE_TIPOENTRADA = 4"
                                  : " AND R.ROE_TIPOENTRADA = 0";
            break;
        case Lectura::Vendidos:
            igual(w, p, "PAC_CARGA", Value(f.carga));
            igual(w, p, "PAC_CAMPANIA", Value(f.campania));
            planta(w, p, f, "PAC_UENPLANTA");
            // The sold view holds the kind as a letter, so 1 is bound as A. It is added after the
            // optional plant, and its value therefore comes last.
            igual(w, p, "PAC_TIPOMOVIMIENTO", Value(LetraTipo(f.tipoMovimiento)));
            break;
        case Lectura::Adeudados:
            // The notes no partial settlement took, and those of code NK.
            w += " AND (COALESCE(R.CNC_PARCIALNUMERO, 0) = 0 OR R.CNC_PARCIALCODIGO = 'NK')";
            // Owed notes go on to the grain and campaign test they share with the orders to fix;
            // the flag below picks the column names. Neither list is filtered by plant.
            [[fallthrough]];
        case Lectura::OrdenesAFijar: {
            const bool notas = l == Lectura::Adeudados;
            const char* carga = notas ? "CNC_CARGA" : "OAF_CARGA";
            const char* campania = notas ? "CNC_CAMPANIA" : "OAF_CAMPANIA";
            // Storage looks for the requested grain and campaign. Every other kind takes the rows
            // stored with both at 0, so kinds 2 and 3 get the same notes and orders whatever grain
            // was asked for.
            if (esAcopio(f)) {
                igual(w, p, carga, Value(f.carga));
                igual(w, p, campania, Value(f.campania));
            } else {
                w += std::string(" AND R.") + carga + " = 0 AND R." + campania + " = 0";
            }
            break;
        }
        case Lectura::Retirados:
            igual(w, p, "SAL_CARGA", Value(f.carga));
            igual(w, p, "SAL_CAMPANIA", Value(f.campania));
            w += " AND R.SAL_ESTADO = 'R'";
            planta(w, p, f, "SAL_UENPLANTA");
            // Type 10 belongs to no kind: storage takes 1 and 4, services 7, and the others
            // exclude all four.
            w += esAcopio(f)      ? " AND R.SAL_TIPOSALIDA IN (1, 4)"
                 : esServicios(f) ? " AND R.SAL_TIPOSALIDA = 7"
                                  : " AND R.SAL_TIPOSALIDA NOT IN (1, 4, 7, 10)";
            break;
    }
    return w;
}

// The table or view a total reads. It must name the same source as the FROM of the list's SELECT,
// or the total and the list would drift apart.
const char* fuente(Lectura l) {
    switch (l) {
        case Lectura::Entregados:
            return "ROMANEOSENTRADA";
        case Lectura::Recibidos:
        case Lectura::Transferidos:
            return "VIST_KILOSTRANSFERIDOS";
        case Lectura::Vendidos:
            return "Vist_KilosVendidos";
        case Lectura::Adeudados:
            return "NOTACANJECABEZA";
        case Lectura::OrdenesAFijar:
            return "ORDENCOMPRAAFIJAR";
        case Lectura::Retirados:
            return "ROMANEOSSALIDA";
    }
    return "";
}

// The kilos a list adds up to.
const char* kilos(Lectura l) {
    // The expression summed for a list. The exit net names its columns with the alias R, so the
    // total's source has to carry that alias too.
    switch (l) {
        case Lectura::Entregados:
        case Lectura::Recibidos:
        case Lectura::Transferidos:
            return "ROE_KILOSNETOORIGEN";
        case Lectura::Vendidos:
            return "PAC_KILOS";
        case Lectura::Adeudados:
            return "CNC_CANTIDADDEVOLVER";
        case Lectura::OrdenesAFijar:
            return "OAF_KILOS";
        case Lectura::Retirados:
            return kNetoSalida;
    }
    return "0";
}

// Needs the alias B, so a SELECT that uses it must also append the certificate join below.
const std::string kCertificadoEntrada =
    sucursalNumero("B.RBC_SUCURSALC1116A", "B.RBC_NUMEROC1116A") + " AS CERTIFICADO";
const std::string kCartaPorteEntrada =
    sucursalNumero("R.ROE_SUCUCARTAPORTE", "R.ROE_NUMECARTAPORTE") + " AS CARTAPORTE";
// The full waybill key, selected next to the formatted text because that text has only the branch
// and number, not the type, code and letter.
const char* kClaveCartaPorteEntrada =
    "R.ROE_TIPOCARTAPORTE, R.ROE_CODIGOCARTAPORTE, R.ROE_LETRACARTAPORTE, R.ROE_SUCUCARTAPORTE, "
    "R.ROE_NUMECARTAPORTE";
// The certificate and the place of an incoming ticket.
const char* kUnionesEntrada =
    " LEFT JOIN ROMANEOSBOLETINCERTIFICADO B ON B.RBC_ENTRADASALIDA = 'E' AND B.RBC_UENROMANEO = "
    "R.ROE_UENROMANEO AND B.RBC_NUMEROROMANEO = R.ROE_NUMEROROMANEO AND B.RBC_SECUENCIA = R.ROE_SECUENCIA"
    " LEFT JOIN LUGARES L ON L.LUG_CODIGO = R.ROE_PROCEDENCIA";

// The shrink is gross less net at origin: 30000 and 29400 give 600. Leaving humidity out moves the
// net and every later column one position to the left, which matters to a reader that goes by
// index.
std::string columnasKilosEntrada(bool humedad) {
    return std::string(
               "R.ROE_UENROMANEO, R.ROE_NUMEROROMANEO, R.ROE_SECUENCIA, R.ROE_FECHA, R.ROE_KILOSBRUTOORIGEN, "
               "COALESCE(R.ROE_KILOSBRUTOORIGEN, 0) - COALESCE(R.ROE_KILOSNETOORIGEN, 0) AS MERMA, ") +
           (humedad ? "R.ROE_HUMEDAD, " : "") + "R.ROE_KILOSNETOORIGEN";
}

std::string select(Lectura l) {
    switch (l) {
        case Lectura::Entregados:
            // LEFT JOINs keep a ticket that has no waybill, certificate, place or linked exit. The
            // CASE leaves the carrier blank when no waybill row exists; otherwise carrier 3-451
            // reads (03-000451)- followed by its name.
            return "SELECT " + columnasKilosEntrada(true) + ", " + kCartaPorteEntrada + ", " +
                   sucursalNumero("S.SAL_SUCUCARTAPORTE", "S.SAL_NUMECARTAPORTE") + " AS CPSALIDA, " +
                   kCertificadoEntrada +
                   ", COALESCE(L.LUG_DESCRIPCION, '') AS PROCEDENCIA, R.ROE_DETALLE, CASE WHEN "
                   "P.POR_UENROMANEO IS NULL THEN '' ELSE '(' || " +
                   digitos("P.POR_UENTRANSPORTISTA", 2) + " || '-' || " +
                   digitos("P.POR_CODIGOTRANSPORTISTA", 6) +
                   " || ')-' || COALESCE(P.POR_RAZONSOCIALTRANSPORTISTA, '') END AS TRANSPORTISTA, "
                   "P.POR_TARIFAFLETE, R.ROE_TIPOENTRADA, " +
                   kClaveCartaPorteEntrada +
                   " FROM ROMANEOSENTRADA R LEFT JOIN CARTAPORTE P ON P.POR_OPERACION = 'E' AND "
                   "P.POR_UENROMANEO = "
                   "R.ROE_UENROMANEO AND P.POR_NUMEROROMANEO = R.ROE_NUMEROROMANEO AND P.POR_SECUENCIA = "
                   "R.ROE_SECUENCIA" +
                   kUnionesEntrada +
                   " LEFT JOIN ENTRADASXSALIDAS X ON X.EXS_UENROMANEOENTRADA = R.ROE_UENROMANEO AND "
                   "X.EXS_NUMEROROMANEOENTRADA = R.ROE_NUMEROROMANEO AND X.EXS_SECUENCIAROMANEOENTRADA = "
                   "R.ROE_SECUENCIA LEFT JOIN ROMANEOSSALIDA S ON S.SAL_UENROMANEO = X.EXS_UENROMANEOSALIDA "
                   "AND "
                   "S.SAL_NUMEROROMANEO = X.EXS_NUMEROROMANEOSALIDA AND S.SAL_SECUENCIA = "
                   "X.EXS_SECUENCIAROMANEOSALIDA";
        case Lectura::Recibidos:
        case Lectura::Transferidos:
            // One SELECT for both lists over the view; the received list has the humidity column
            // and the transferred list does not.
            return "SELECT " + columnasKilosEntrada(l == Lectura::Recibidos) + ", " + kCartaPorteEntrada +
                   ", " + kCertificadoEntrada +
                   ", R.ROE_C1116RT, COALESCE(L.LUG_DESCRIPCION, '') AS PROCEDENCIA, R.ROE_DETALLE, "
                   "R.ROE_TIPOENTRADA, " +
                   kClaveCartaPorteEntrada + " FROM VIST_KILOSTRANSFERIDOS R" + kUnionesEntrada;
        case Lectura::Vendidos:
            return "SELECT R.PAC_FECHA, R.PAC_COMPROBANTE, R.PAC_KILOS, R.PAC_PRECIOQUINTAL, R.PAC_DETALLE "
                   "FROM "
                   "Vist_KilosVendidos R";
        case Lectura::Adeudados:
            return "SELECT R.CNC_FECHA, 'NOTA CANJE: ' || " +
                   sucursalNumero("R.CNC_SUCURSALCOMPROBANTE", "R.CNC_NUMEROCOMPROBANTE") +
                   " AS COMPROBANTE, R.CNC_CANTIDADDEVOLVER, R.CNC_DETALLE FROM NOTACANJECABEZA R";
        case Lectura::OrdenesAFijar:
            // The UEN takes the place of the branch: order 57 of UEN 2 reads OCAF: 0002-00000057.
            return "SELECT R.OAF_FECHAOPERACION, 'OCAF: ' || " + sucursalNumero("R.OAF_UEN", "R.OAF_NUMERO") +
                   " AS OAF_COMPROBANTE, R.OAF_KILOS, R.OAF_DETALLE FROM ORDENCOMPRAAFIJAR R";
        case Lectura::Retirados:
            // The certificate comes from a subquery with LIMIT 1, lowest branch and number first,
            // so that several certificates do not repeat the exit ticket. Its fallback text equals
            // what a missing waybill yields in the column before it.
            return "SELECT R.SAL_UENROMANEO, R.SAL_NUMEROROMANEO, R.SAL_FECHA, " +
                   sucursalNumero("R.SAL_SUCUCARTAPORTE", "R.SAL_NUMECARTAPORTE") + " AS CARTAPORTE, " +
                   sucursalNumero("E.ROE_SUCUCARTAPORTE", "E.ROE_NUMECARTAPORTE") +
                   " AS CPENTRADA, COALESCE((SELECT " +
                   sucursalNumero("C.RXC_SUCURSALC1116A", "C.RXC_NUMEROC1116A") +
                   " FROM RETIROSXCERTIFICADOS C WHERE C.RXC_UENROMANEO = R.SAL_UENROMANEO AND "
                   "C.RXC_NUMEROROMANEO = R.SAL_NUMEROROMANEO AND C.RXC_SECUENCIA = R.SAL_SECUENCIA ORDER BY "
                   "C.RXC_SUCURSALC1116A, C.RXC_NUMEROC1116A LIMIT 1), '0000-00000000') AS CERTIFICADO, " +
                   std::string(kNetoSalida) + " AS NETOSALIDA, " + kNetoDescarga +
                   " AS NETODESCARGA, R.SAL_DETALLE, R.SAL_SECUENCIA, R.SAL_TIPOSALIDA, "
                   "R.SAL_TIPOCARTAPORTE, "
                   "R.SAL_CODIGOCARTAPORTE, R.SAL_LETRACARTAPORTE, R.SAL_SUCUCARTAPORTE, "
                   "R.SAL_NUMECARTAPORTE "
                   "FROM ROMANEOSSALIDA R LEFT JOIN ENTRADASXSALIDAS X ON X.EXS_UENROMANEOSALIDA = "
                   "R.SAL_UENROMANEO AND X.EXS_NUMEROROMANEOSALIDA = R.SAL_NUMEROROMANEO AND "
                   "X.EXS_SECUENCIAROMANEOSALIDA = R.SAL_SECUENCIA LEFT JOIN ROMANEOSENTRADA E ON "
                   "E.ROE_UENROMANEO = X.EXS_UENROMANEOENTRADA AND E.ROE_NUMEROROMANEO = "
                   "X.EXS_NUMEROROMANEOENTRADA AND E.ROE_SECUENCIA = X.EXS_SECUENCIAROMANEOENTRADA";
    }
    return {};
}

// Sorting uses the raw columns and not the formatted text. Tickets, notes and orders are ordered
// down to their number, while sales of the same date come in no fixed order.
const char* orden(Lectura l) {
    switch (l) {
        case Lectura::Entregados:
        case Lectura::Recibidos:
        case Lectura::Transferidos:
            return " ORDER BY R.ROE_FECHA, R.ROE_UENROMANEO, R.ROE_NUMEROROMANEO, R.ROE_SECUENCIA";
        case Lectura::Vendidos:
            return " ORDER BY R.PAC_FECHA";
        case Lectura::Adeudados:
            return " ORDER BY R.CNC_FECHA, R.CNC_SUCURSALCOMPROBANTE, R.CNC_NUMEROCOMPROBANTE";
        case Lectura::OrdenesAFijar:
            return " ORDER BY R.OAF_FECHAOPERACION, R.OAF_UEN, R.OAF_NUMERO";
        case Lectura::Retirados:
            return " ORDER BY R.SAL_FECHA, R.SAL_UENROMANEO, R.SAL_NUMEROROMANEO, R.SAL_SECUENCIA";
    }
    return "";
}

}  // namespace

// Any kind but 1 and 2 becomes O, so 0 and 9 both give O.
std::string LetraTipo(std::int16_t tipoMovimiento) {
    return tipoMovimiento == 1 ? "A" : tipoMovimiento == 2 ? "S" : "O";
}

// Undoes the letter for kinds 1, 2 and 3; another kind, such as 9, comes back as 3 by way of O.
std::int16_t TipoDeLetra(std::string_view tipoDisponible) {
    return tipoDisponible == "A" ? 1 : tipoDisponible == "S" ? 2 : 3;
}

Consulta ConsultaMovimientos(Lectura lectura, const Filtro& filtro) {
    Consulta c;
    // The conditions alone add parameters; the column and order texts contain no question marks.
    c.sql = select(lectura) + condiciones(lectura, filtro, c.parametros) + orden(lectura);
    return c;
}

Consulta ConsultaSaldoInicio(const Filtro& f) {
    Consulta c;
    // A constant 0 under the same column name and without parameters, so the caller reads the
    // result the same way for every kind.
    if (f.tipoMovimiento != 1 && f.tipoMovimiento != 2) {
        c.sql = "SELECT 0 AS SALDOCAMPANIASANTERIORES";
        return c;
    }
    c.sql =
        "SELECT COALESCE(SUM(COALESCE(SCA_KILOSSALDO, 0) + COALESCE(SCA_CANCELAKILOS, 0)), 0) AS "
        "SALDOCAMPANIASANTERIORES FROM SALDOSCEREAL WHERE SCA_TIPOSALDO = ? AND SCA_UENCUENTA = ? AND "
        "SCA_NUMEROCUENTA = ? AND SCA_CEREAL = ? AND SCA_CAMPANIA = ? AND SCA_UENPLANTA = ?";
    // In the order of the question marks above. Without a plant the value is 0, which matches the
    // balance stored under plant 0 and does not add up all plants.
    c.parametros = {Value(LetraTipo(f.tipoMovimiento)),
                    Value(f.uenCuenta),
                    Value(f.cuenta),
                    Value(f.carga),
                    Value(f.campania),
                    Value(f.uenPlanta.value_or(0))};
    return c;
}

// The exit types repeat those of the withdrawn list, so a weighing falls under the same kind as
// its type would there. The alias R is required by the helpers that add the clauses, and a NULL or
// 0 gross, tare or net leaves the weighing out.
Consulta ConsultaPesadasPendientes(const Filtro& f) {
    Consulta c;
    c.sql =
        "SELECT COALESCE(SUM(COALESCE(R.PES_NETO, 0)), 0) FROM PESADAS R WHERE R.PES_TIPOPESADA = 'P' AND "
        "R.PES_OPERACION = 'S' AND R.PES_ESTADO = 'C' AND R.PES_BRUTO <> 0 AND R.PES_TARA <> 0 AND "
        "R.PES_NETO <> 0";
    igual(c.sql, c.parametros, "PES_CARGA", Value(f.carga));
    igual(c.sql, c.parametros, "PES_CAMPANIA", Value(f.campania));
    igual(c.sql, c.parametros, "PES_UENPRODUCTOR", Value(f.uenCuenta));
    igual(c.sql, c.parametros, "PES_CODIGOPRODUCTOR", Value(f.cuenta));
    planta(c.sql, c.parametros, f, "PES_UENPLANTA");
    c.sql += esAcopio(f)      ? " AND R.PES_TIPOOPERACION IN (1, 4)"
             : esServicios(f) ? " AND R.PES_TIPOOPERACION = 7"
                              : " AND R.PES_TIPOOPERACION NOT IN (1, 4, 7, 10)";
    return c;
}

std::int32_t LeerPesadasPendientes(db::Connection& cn, const Filtro& f) {
    const Consulta c = ConsultaPesadasPendientes(f);
    // The cast drops any fraction: 1234.75 is returned as 1234.
    return static_cast<std::int32_t>(cn.scalar(c.sql, c.parametros).toDoubleOr(0));
}

std::int32_t Kilos::Disponibles() const {
    // The first operand is widened, so each step runs in 64 bits and no partial sum overflows; the
    // result is then narrowed to 32. For example, 1000 + 50000 + 8000 - 3000 - 20000 - 5000 -
    // 32000 gives -1000.
    const std::int64_t d =
        std::int64_t{saldoInicio} + entregados + recibidos - transferidos - vendidos - adeudados - retirados;
    return static_cast<std::int32_t>(d);
}

// Runs one SELECT whose columns are seven scalar subqueries, the opening balance first and the six
// list totals after it. Parameters are collected in that same order.
Kilos LeerKilos(db::Connection& cn, const Filtro& f) {
    db::Params p;
    std::string sql = "SELECT ";
    // The account's general balance for other kinds; storage and services their own.
    if (f.tipoMovimiento == 1 || f.tipoMovimiento == 2) {
        // Fits as a subquery because its SUM returns one row with one column, even when no balance
        // exists. Its values must start the parameter list, as the lists below append to it.
        Consulta s = ConsultaSaldoInicio(f);
        sql += "(" + s.sql + ")";
        p = s.parametros;
    } else {
        // The general balance is the row with a blank type and with grain and campaign 0, so the
        // requested grain plays no part in it.
        sql +=
            "(SELECT COALESCE(SUM(COALESCE(SCA_KILOSSALDO, 0) + COALESCE(SCA_CANCELAKILOS, 0)), 0) FROM "
            "SALDOSCEREAL WHERE SCA_TIPOSALDO = ' ' AND SCA_UENCUENTA = ? AND SCA_NUMEROCUENTA = ? AND "
            "SCA_CEREAL = 0 AND SCA_CAMPANIA = 0 AND SCA_UENPLANTA = ?)";
        p = {Value(f.uenCuenta), Value(f.cuenta), Value(f.uenPlanta.value_or(0))};
    }
    // This order fixes the result columns 1 to 6 and must match the array of figures below. Orders
    // to fix are left out, as they have no figure among the kilos.
    for (Lectura l : {Lectura::Entregados, Lectura::Recibidos, Lectura::Transferidos, Lectura::Vendidos,
                      Lectura::Adeudados, Lectura::Retirados}) {
        // Sums the source without the list's joins, so a ticket linked to two exits counts once.
        // COALESCE turns the NULL of an empty sum into 0.
        sql += ", (SELECT COALESCE(SUM(" + std::string(kilos(l)) + "), 0) FROM " + fuente(l) + " R" +
               condiciones(l, f, p) + ")";
    }
    db::RecordSet rs = cn.query(sql, p);
    Kilos k;
    if (rs.eof()) return k;
    // Position i receives column i: the opening balance is 0, delivered 1, and so on to withdrawn
    // at 6. Swapping two entries would silently swap their figures.
    std::int32_t* figuras[] = {&k.saldoInicio, &k.entregados, &k.recibidos, &k.transferidos,
                               &k.vendidos,    &k.adeudados,  &k.retirados};
    // A NULL reads as 0, and fractions are cut off, not rounded.
    for (int i = 0; i < 7; ++i) *figuras[i] = static_cast<std::int32_t>(rs[i].toDoubleOr(0));
    return k;
}

}  // namespace movimientos_granos
