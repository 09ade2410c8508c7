// The demo company's parameters, its UENs, dates and places, and its supervisor.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <tuple>

namespace demo {

// Fills the settings that exist once per installation, then the places, the branches and the
// working dates, and separately the user who runs the demo. The places form a chain of codes, from
// country, province, district and locality to the postal code that the branches carry. Several
// rows are inserted with their key columns and completed by an UPDATE, so each insert has to come
// before its update. The supervisor's rows are joined by the pair of central branch and user name,
// which the user, operator and level tables all repeat.
void poblarParametros(db::Connection& c, const std::string& carpeta) {
    // The two parameters are the data folder and its COT subfolder: C:\Demo gives C:\Demo\COT. The
    // separator is added here, so the folder is expected without a trailing backslash. The key
    // PAR_REGISTRO = 1 is what the UPDATE below looks for; without this row it would change
    // nothing and raise no error of its own.
    insertar(
        c,
        "INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD, PAR_CENTRALOPERATIVA, PAR_CODIGOCABEZAL, "
        "PAR_PROCESOCENTRALIZADO, PAR_IMPUTACANJECOMPRA, PAR_PERCEPCIONIIBBFLETE, PAR_MODOCABEZALDEFAULT, "
        "PAR_USADEPOSITOSAJENOS, PAR_USAPLANTASAJENAS, PAR_IMPRIMETICKETPESADA, PAR_IMPRIMEVALEFLETE, "
        "PAR_GENERAVALEFLETE, PAR_CONFIRMAROMANEOS, PAR_GENERASERVICIOS, PAR_TARAMANUAL, PAR_BRUTOMANUAL, "
        "PAR_PERMITECAMBIARFECHACBTE, PAR_UENCUENTAEMPRESA, PAR_CODIGOCUENTAEMPRESA, PAR_CODIGOUEN, "
        "PAR_FILTROUEN, PAR_DIRECTORIO, PAR_COTAUTOMATICO, PAR_DIRECTORIOCOT, PAR_WEBCOT, "
        "PAR_CAMPANIAACTIVA, "
        "PAR_TOLERANCIACONTRATOSVENTA, PAR_TOLERANCIACONTRATOSCOMPRA, PAR_CARGAPARAMERMA, "
        "PAR_TIPOOPERACIONENTRADAPARAMERMAS, PAR_TIPOACTIVIDADOPERADORONCCA, PAR_UENPLANTAMERMAS, "
        "PAR_CODIGOPLANTAMERMAS, PAR_CODIGOSILOMERMAS, PAR_ENVIOEMAILSERVIDORSMTP, PAR_UENPLANTADIRECTOS, "
        "PAR_CODIGOPLANTADIRECTOS, PAR_CODIGOSILODIRECTOS, PAR_DIASTOLERANCIACONFIRMACION, "
        "PAR_INHIBEINGRESOSINOFINTRX, PAR_INTRX, PAR_ABREVIATURAZIP, PAR_SECUENCIAZIP) VALUES "
        "(1, 'C', 1, 1, 1, 'N', 'N', 'A', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 1, 1, 1, 1, ?, 'N', "
        "?, "
        "'', 2026, 5, 5, 0, 0, 0, 0, 0, 0, '', 0, 0, 0, 3, 0, '0', 'DEM', 0)",
        {db::Value(carpeta), db::Value(carpeta + "\\COT")});
    // The rest of the row as an installation has it, none left null (the grain services read the
    // whole row): never closed before the demo's first year, no mail account, the counters at zero,
    // the grain balances kept up to date.
    insertar(c,
             "UPDATE PARAMETROSGRALES SET PAR_ACTUALIZASALDOCEREAL = 'S', PAR_CIERRECONTABILIDAD = ?, "
             "PAR_CIERRECTASCTES = ?, PAR_DN3789_ARCHIVOS_A_GENERAR = '', PAR_ENVIOEMAILCONTRASENIA = '', "
             "PAR_ENVIOEMAILCUENTA = '', PAR_ENVIOEMAILPUERTOSMTP = 0, PAR_FECHAINICIOPENDIENTESINSUMOS = ?, "
             "PAR_IDENTIFICACION = 0, PAR_INTEGRASOLOCUENTASPROPIAS = 'N', PAR_MARCAINTEGRACION = 0, "
             "PAR_MODELOEXPLOTACIONESPROPIAS = '0', PAR_NUMERAPLANILLASIGUAL = 'N', PAR_REGISTROSAGPYA = '', "
             "PAR_ROMANEOSCORRELATIVOS = 'N', PAR_SEESTAPROCESANDORECEPCIONENTRX = 0 WHERE PAR_REGISTRO = 1",
             {db::Value(db::DateTime::date(2000, 12, 31)), db::Value(db::DateTime::date(2000, 12, 31)),
              db::Value(db::DateTime::date(2000, 1, 1))});
    // The company's name is written here and again in IEEMPRESA, so a new name has to go into
    // both. Street number and postal code are text in this table, while CODIGOPOSTAL and UEN hold
    // 2600 as a number.
    insertar(c,
             "INSERT INTO DATOSLISTADOS (DAT_CODIGO, DAT_EMPRESA, DAT_CALLE, DAT_NUMERO, DAT_PISO, "
             "DAT_DEPARTAMENTO, "
             "DAT_CODIGOPOSTAL, DAT_LOCALIDAD, DAT_TELEFONOS, DAT_NOMBREUEN) VALUES (1, 'Acopios del Sur "
             "S.A. (demo)', "
             "'Av. San Martín', '1250', '', '', '2600', 'Venado Tuerto', '03462-555000', 'Casa Central')",
             {});
    // The UPDATE that follows has no WHERE and relies on this being the company's row; run before
    // this insert, it would find nothing to mark.
    insertar(c,
             "INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CUIT, EMP_SITUACIONIVA, EMP_CODSUCURSAL) VALUES "
             "('Acopios del Sur S.A. (demo)', '30-71234567-1', 0, ?)",
             {db::Value(kUenCentral)});
    // An agent of ARBA's DN 70/07 perception and withholding.
    insertar(c, "UPDATE IEEMPRESA SET EMP_PERCIIBB3895 = 'S', EMP_RETENCIONIBR = 'S'", {});
    // Behaviour option 60: a supervisor may modify journal entries.
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (?, 60, '1')",
                 {db::Value(uen)});
    // Code 1 is the CPT_PAIS of the postal code below.
    insertar(c, "INSERT INTO PAISESONCCA (PAI_CODIGO, PAI_DESCRIPCION) VALUES (1, 'Argentina')", {});
    // The province's own code and its PCI_CODIGO3789 are both 21, so the 21 in the locality, the
    // district and the postal code finds this row by either column. Some codes are stored as
    // numbers and others as text, 921 and '921' among them, and the quotes matter.
    insertar(c,
             "INSERT INTO PROVINCIAS (PCI_CODIGO, PCI_DESCRIPCION, PCI_CODIGOFISCAL, PCI_CODIGOSAGPYA, "
             "PCI_CODIGO3789, "
             "PCI_CODIGOFEDERACION, PCI_CODIGORENTAS) VALUES (21, 'Santa Fe', 921, '21', 21, 'SF', '921')",
             {});
    // Only code and name go in here; the province and district are added by the UPDATE on
    // LOC_CODIGO = 1.
    insertar(c, "INSERT INTO LOCALIDADESONCCA (LOC_CODIGO, LOC_DESCRIPCION) VALUES (1, 'Venado Tuerto')", {});
    // The locality's LOC_PARTIDO and the postal code's CPT_PARTIDO3789 both point to this code 1.
    insertar(c, "INSERT INTO PARTIDOSONCCA (PTD_CODIGO, PTD_DESCRIPCION) VALUES (1, 'General López')", {});
    // The AFIP coding of the locality: its province (PCI_CODIGO3789) and district.
    insertar(c, "UPDATE LOCALIDADESONCCA SET LOC_PROVINCIA = 21, LOC_PARTIDO = 1 WHERE LOC_CODIGO = 1", {});
    // Gives the district the same province as its locality, so that both paths lead to Santa Fe.
    insertar(c, "UPDATE PARTIDOSONCCA SET PTD_PROVINCIA = 21 WHERE PTD_CODIGO = 1", {});
    // Joins the whole chain: 2600 leads to province 21, locality 1, district 1 and country 1. Both
    // branches carry this postal code, so changing it means changing the UEN rows too.
    insertar(
        c,
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL, CPT_CODIGOTELEDISCADO, "
        "CPT_PROVINCIA, CPT_LOCALIDAD3789, CPT_PARTIDO3789, CPT_PAIS) VALUES "
        "(2600, 'Venado Tuerto', 'S2600', '03462', 21, 1, 1, 1)",
        {});
    // Both branches work with centralised processing. The eight zeros leave the direct-delivery
    // and shrinkage plants and silos unset, as the same fields of PARAMETROSGRALES are.
    for (auto [codigo, nombre, centralizado] :
         {std::tuple{kUenCentral, "Casa Central", 1}, std::tuple{kUenSucursal, "Sucursal Norte", 1}})
        insertar(
            c,
            "INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE, UEN_CODIGOPOSTAL, UEN_PROCESOCENTRALIZADO, "
            "UEN_UENPLANTADIRECTOS, UEN_CODIGOPLANTADIRECTOS, UEN_CODIGOSILODIRECTOS, PAR_CARGAPARAMERMA, "
            "PAR_TIPOOPERACIONENTRADAPARAMERMAS, PAR_UENPLANTAMERMAS, PAR_CODIGOPLANTAMERMAS, "
            "PAR_CODIGOSILOMERMAS) "
            "VALUES (?, ?, 2600, ?, 0, 0, 0, 0, 0, 0, 0, 0)",
            {db::Value(codigo), db::Value(nombre), db::Value(centralizado)});
    // All four dates start on the same day, without a time of day.
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    // The position in the list gives the code, because k is read and then incremented: the general
    // date is 0, the cash date 1, the accounting date 2 and the auxiliary date 3. A new date
    // belongs at the end, or the later ones change code.
    int k = 0;
    for (const char* d : {"Fecha General", "Fecha de Caja", "Fecha Contable", "Fecha Auxiliar"})
        insertar(c,
                 "INSERT INTO FECHAS (FEH_CODIGO, FEH_DESCRIPCION, FEH_FECHA, FEH_SIGUEFECHASERVER) VALUES "
                 "(?, ?, ?, 'S')",
                 {db::Value(k++), db::Value(d), db::Value(hoy)});
    // No expected counts: the objects of the areas still to come are not checked.
    insertar(c, "INSERT INTO CONFIGURACIONBASEDATOS (ESI_REGISTRO) VALUES (1)", {});
    // Code 1 is the scale head that PAR_CODIGOCABEZAL names in the general parameters.
    insertar(c,
             "INSERT INTO CABEZALESBALANZA (CBZ_CODIGOCABEZAL, CBZ_DESCRIPCION, CBZ_TIPOOPERACION) VALUES "
             "(1, 'Balanza principal', 'M')",
             {});
    // Only the key is given; the other columns keep what the table itself defines for them.
    insertar(c, "INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO) VALUES (1)", {});
    insertar(c, "INSERT INTO PARAMETROSFLETES (PVF_REGISTRO) VALUES (1)", {});
}

// The user SUPERVISOR with the stored password values, the supervising operator of both UENs, with
// every level of the program.
void poblarSupervisor(db::Connection& c, const data::ClaveGuardada& claveAlmacenada) {
    // Both password values arrive ready in claveAlmacenada and are stored as received; nothing is
    // derived from them here. The operator's group and code are not part of this insert, so the
    // UPDATE below needs the row to exist first.
    insertar(
        c,
        "INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO, USU_NOMBRE, USU_CONTRASENIA, "
        "USU_CONTRASENIAMAYUSCULAS, USU_SUPERVISOR, USU_DEFINESEGURIDAD, USU_ESMODULO, "
        "USU_UENPROCESOCENTRALIZADO, USU_UENVENDEDOR, USU_CODIGOVENDEDOR, TRA_OPERACION, TRA_SUCURSAL, "
        "TRA_IDENTIFICACION) VALUES (?, ?, 'Supervisor del sistema', ?, ?, 'S', 'N', 0, 0, 0, 0, 'A', ?, 1)",
        {db::Value(kUenCentral), db::Value(kUsuarioDemo), db::Value(claveAlmacenada.contrasenia),
         db::Value(claveAlmacenada.mayusculas), db::Value(kUenCentral)});
    // The supervisor is the supervising operator (group 1, code 1) of both branches.
    insertar(c, "UPDATE SEG_USUARIOS SET USU_GRUPOOPERADOR = 1, USU_CODIGOOPERADOR = 1 WHERE USU_USUARIO = ?",
             {db::Value(kUsuarioDemo)});
    // OPE_SUCURSAL changes with the branch while OPE_UENUSUARIO stays central, because there is
    // one user, registered in the central branch, and two operators. Group 1, code 1 must match
    // what the UPDATE above writes; poblarOrdenesPago also assigns its voucher codes and its
    // stored order to that operator.
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_NOMBRE, OPE_UENUSUARIO, "
                 "OPE_USUARIO, OPE_SUPERVISOR) VALUES (?, 1, 1, 'Supervisor del sistema', ?, ?, 1)",
                 {db::Value(uen), db::Value(kUenCentral), db::Value(kUsuarioDemo)});
    // The level belongs to the user through the same branch and name as SEG_USUARIOS; one row is
    // enough for both branches, since the user exists only in the central one.
    insertar(c,
             "INSERT INTO SEG_USUARIOSNIVELES (USN_UENUSUARIO, USN_USUARIO, USN_MODULO, USN_NIVELAUTORIZADO) "
             "VALUES (?, ?, 'Orvanel', 9)",
             {db::Value(kUenCentral), db::Value(kUsuarioDemo)});
}

}  // namespace demo
