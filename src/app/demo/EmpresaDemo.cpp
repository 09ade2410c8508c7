#include "app/demo/EmpresaDemo.h"

#include "RutasProyecto.h"
#include "business/journal/Comprobantes.h"
#include "data/ClaveUsuario.h"
#include "data/config/SistemaIni.h"
#include "database/CompanyDatabase.h"
#include "database/startup/StartupDatabase.h"
#include "platform/os/ProfileFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace demo {

namespace {

// The ledger accounts the vouchers' entry models post to.
constexpr const char* kDeudores = "00001000010000100003000010000000000";
constexpr const char* kIvaCredito = "00001000010000100004000010000000000";
constexpr const char* kPercIvaSufridas = "00001000010000100004000020000000000";
constexpr const char* kPercIibbSufridas = "00001000010000100004000030000000000";
constexpr const char* kProveedores = "00002000010000100001000010000000000";
constexpr const char* kIvaDebito = "00002000010000100002000010000000000";
constexpr const char* kPercIvaDepositar = "00002000010000100002000020000000000";
constexpr const char* kRetGanancias = "00002000010000100003000010000000000";
constexpr const char* kRetIibb = "00002000010000100003000020000000000";
constexpr const char* kPercIibb = "00002000010000100003000030000000000";
constexpr const char* kVentasHacienda = "00004000010000100002000010000000000";
constexpr const char* kComprasHacienda = "00005000010000100002000010000000000";
constexpr const char* kDiferenciasCambio = "00004000010000100003000010000000000";

void insertar(db::Connection& c, const char* sql, db::Params p) {
    c.execute(sql, p);
}

// One line of an accounting document's entry model at the head office: its side, order, logical key,
// entry kind and the ledger account it posts to (none: the one the voucher brings).
void lineaModelo(db::Connection& c, const char* documento, const char* columna, std::int16_t secuencia,
                 const char* clave, std::int16_t tipoEntrada, const char* cuenta) {
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
             "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
             "VALUES (?, ?, ?, ?, ?, ?, -1, 0, ?)",
             {db::Value(kUenCentral), db::Value(documento), db::Value(columna), db::Value(secuencia),
              db::Value(clave), db::Value(tipoEntrada), cuenta && *cuenta ? db::Value(cuenta) : db::Value()});
}

// An item of the vouchers of a movement class, posting to a ledger account; its accumulator (the
// total it adds to) only where the vouchers' lines have one.
void itemComprobante(db::Connection& c, std::int16_t codigo, const char* descripcion, const char* porcentaje,
                     const char* afectacion, const char* acumulador, std::int32_t clase, const char* cuenta) {
    insertar(c,
             "INSERT INTO ITEMSCOMPROBANTES (ITC_CODIGO, ITC_DESCRIPCION, ITC_PORCENTAJE, ITC_AFECTACION, "
             "ITC_ACUMULADOR, ITC_CLASEMOVIMIENTO, ITC_UEN, ITC_IMPUTACION) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
             {db::Value(codigo), db::Value(descripcion), db::Value(*db::Currency::parse(porcentaje)),
              db::Value(afectacion), acumulador ? db::Value(acumulador) : db::Value(), db::Value(clase),
              db::Value(cuenta)});
}

// A voucher code of the demo's vouchers, allowed in grouping 1: its letter, accounting document and report
// null when empty, its sales/purchases group null when 0.
struct CodigoDemo {
    const char* tipo;
    const char* codigo;
    const char* letra;
    const char* nombre;
    std::int16_t clase;
    const char* afectacion;
    const char* documento;
    const char* reporte = "";
    const char* imprime = "N";
    std::int16_t renglones = 1;
    std::int16_t codigoCtaCte = 100;
    std::int32_t grupo = 0;
};

void codigoComprobante(db::Connection& c, const CodigoDemo& k) {
    auto oNulo = [](const char* t) { return *t ? db::Value(t) : db::Value(); };
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
        "TCC_CANTIDADRENGLONES, TCC_IMPRIME, TCC_DOCCONTABLE, TCC_AFECTACION, TCC_CLASEMOV, TCC_COPIAS, "
        "TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, TCC_MONEDAIMPRESION, TCC_GRUPOCOMPRASVENTAS) VALUES (?, "
        "?, ?, ?, 1, ?, ?, ?, ?, ?, 1, ?, ?, 1, 1, ?)",
        {db::Value(k.tipo), db::Value(k.codigo), oNulo(k.letra), db::Value(k.nombre), db::Value(k.renglones),
         db::Value(k.imprime), oNulo(k.documento), db::Value(k.afectacion), db::Value(k.clase),
         oNulo(k.reporte), db::Value(k.codigoCtaCte), k.grupo ? db::Value(k.grupo) : db::Value()});
    insertar(c, "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (1, ?, ?)",
             {db::Value(k.tipo), db::Value(k.codigo)});
}

// A ledger account for entries (not for cash), unless the chart already has it.
void cuentaContableSiFalta(db::Connection& c, const char* cuenta, const char* nombre) {
    insertar(c,
             "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
             "CTA_IMPUTCAJA) SELECT ?, ?, 1, 0 WHERE NOT EXISTS (SELECT 1 FROM IECTBPLANCUENTAS WHERE "
             "CTA_CODIGOCUENTA = ?)",
             {db::Value(cuenta), db::Value(nombre), db::Value(cuenta)});
}

void poblarParametros(db::Connection& c, const std::string& carpeta) {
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
    insertar(c,
             "INSERT INTO DATOSLISTADOS (DAT_CODIGO, DAT_EMPRESA, DAT_CALLE, DAT_NUMERO, DAT_PISO, "
             "DAT_DEPARTAMENTO, "
             "DAT_CODIGOPOSTAL, DAT_LOCALIDAD, DAT_TELEFONOS, DAT_NOMBREUEN) VALUES (1, 'Acopios del Sur "
             "S.A. (demo)', "
             "'Av. San Martín', '1250', '', '', '2600', 'Venado Tuerto', '03462-555000', 'Casa Central')",
             {});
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
    insertar(c, "INSERT INTO PAISESONCCA (PAI_CODIGO, PAI_DESCRIPCION) VALUES (1, 'Argentina')", {});
    insertar(c,
             "INSERT INTO PROVINCIAS (PCI_CODIGO, PCI_DESCRIPCION, PCI_CODIGOFISCAL, PCI_CODIGOSAGPYA, "
             "PCI_CODIGO3789, "
             "PCI_CODIGOFEDERACION, PCI_CODIGORENTAS) VALUES (21, 'Santa Fe', 921, '21', 21, 'SF', '921')",
             {});
    insertar(c, "INSERT INTO LOCALIDADESONCCA (LOC_CODIGO, LOC_DESCRIPCION) VALUES (1, 'Venado Tuerto')", {});
    insertar(c, "INSERT INTO PARTIDOSONCCA (PTD_CODIGO, PTD_DESCRIPCION) VALUES (1, 'General López')", {});
    // The AFIP coding of the locality: its province (PCI_CODIGO3789) and district.
    insertar(c, "UPDATE LOCALIDADESONCCA SET LOC_PROVINCIA = 21, LOC_PARTIDO = 1 WHERE LOC_CODIGO = 1", {});
    insertar(c, "UPDATE PARTIDOSONCCA SET PTD_PROVINCIA = 21 WHERE PTD_CODIGO = 1", {});
    insertar(
        c,
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL, CPT_CODIGOTELEDISCADO, "
        "CPT_PROVINCIA, CPT_LOCALIDAD3789, CPT_PARTIDO3789, CPT_PAIS) VALUES "
        "(2600, 'Venado Tuerto', 'S2600', '03462', 21, 1, 1, 1)",
        {});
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
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    int k = 0;
    for (const char* d : {"Fecha General", "Fecha de Caja", "Fecha Contable", "Fecha Auxiliar"})
        insertar(c,
                 "INSERT INTO FECHAS (FEH_CODIGO, FEH_DESCRIPCION, FEH_FECHA, FEH_SIGUEFECHASERVER) VALUES "
                 "(?, ?, ?, 'S')",
                 {db::Value(k++), db::Value(d), db::Value(hoy)});
    // No expected counts: the objects of the areas still to come are not checked.
    insertar(c, "INSERT INTO CONFIGURACIONBASEDATOS (ESI_REGISTRO) VALUES (1)", {});
    insertar(c,
             "INSERT INTO CABEZALESBALANZA (CBZ_CODIGOCABEZAL, CBZ_DESCRIPCION, CBZ_TIPOOPERACION) VALUES "
             "(1, 'Balanza principal', 'M')",
             {});
    insertar(c, "INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO) VALUES (1)", {});
    insertar(c, "INSERT INTO PARAMETROSFLETES (PVF_REGISTRO) VALUES (1)", {});
}

// The VAT books closed up to two months before this one ("yyyymm"): the vouchers are dated in the open
// months that follow.
std::string ultimoMesIvaCerrado() {
    const db::DateTime hoy = db::DateTime::now();
    int anio = hoy.year, mes = hoy.month - 2;
    if (mes < 1) {
        mes += 12;
        --anio;
    }
    char t[24];  // room for any two numbers: the compiler cannot know the year has four digits
    std::snprintf(t, sizeof t, "%04d%02d", anio, mes);
    return t;
}

// The treasury parameter row (pesos 1, dollar 2, a chart of five levels, the calendar year), both
// currencies and the dollar's rates of the last days.
void poblarTesoreria(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_FECHAINICIO_RESTO, "
        "PAR_GEN_MONEDAPESOS, PAR_GEN_MONEDADOLARES, PAR_GEN_ANOMINIMO, PAR_GEN_ANOMAXIMO, "
        "PAR_CTB_FINEJERCICIO, PAR_CTB_EJERCICIO, PAR_CTB_NUMERACIONDIARIO, PAR_CTB_NUMERACIONSUBDIARIO, "
        "PAR_CTB_REGENERADIARIO, PAR_CTB_DIARIOMENSUAL, PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, "
        "PAR_CTB_DIGITOSNIVEL2, PAR_CTB_DIGITOSNIVEL3, PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5, "
        "PAR_CTB_DIGITOSNIVEL6, PAR_CTB_DIGITOSNIVEL7, PAR_CTB_CONTDCMINIMA, PAR_CIECAJDIFCOTVTA, "
        "PAR_ENT_CONTABILIDAD, PAR_ENT_VARIOS, PAR_GEN_ANIOMESIVACOMPRAS, PAR_GEN_ANIOMESIVAVENTAS) VALUES "
        "(1, "
        "'19000101', '20000101', 1, 2, 1990, 2099, '1231', ?, "
        "1, 1, 0, 0, 5, 1, 1, 2, 2, 3, 0, 0, 1, 0, 9, 8, ?, ?)",
        {db::Value(std::int32_t{db::DateTime::now().year}), db::Value(ultimoMesIvaCerrado()),
         db::Value(ultimoMesIvaCerrado())});
    insertar(c,
             "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES "
             "(1, 'Pesos', '$', 0), (2, 'Dólares', 'US$', 0)",
             {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const char* cambios[][2] = {{"1068.5000", "1049.0000"},
                                {"1072.2500", "1052.7500"},
                                {"1075.0000", "1055.5000"},
                                {"1071.7500", "1052.0000"},
                                {"1074.5000", "1054.2500"}};
    for (int dias = 4; dias >= 0; --dias)
        insertar(c,
                 "INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO, CMD_CAMBIOCOMPRA) VALUES "
                 "(2, ?, "
                 "?, ?)",
                 {db::Value(db::DateTime::fromSerial(hoy.toSerial() - dias).dateOnly()),
                  db::Value(*db::Currency::parse(cambios[4 - dias][0])),
                  db::Value(*db::Currency::parse(cambios[4 - dias][1]))});
}

// A small chart of accounts (layout 1-1-2-2-3), the manual-entry document "ASMAN", the closing
// document "ASCIM" and the automatic receipts' document, and a few entries of each, so that the
// journal-entry window has something to show from the start.
void poblarAsientos(db::Connection& c) {
    const std::int32_t anio = db::DateTime::now().year;
    insertar(c,
             "INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION, SUC_ASIENTOSMANUALES) VALUES (?, ?, 1)",
             {db::Value(kUenCentral), db::Value("Casa Central")});
    insertar(c,
             "INSERT INTO IECTBTIPOSUBDIARIOS (TSD_CODIGOSUBDIARIO, TSD_DENOMINACION) VALUES (1, 'Diario "
             "General')",
             {});
    const char* cuentas[][2] = {{"00001000010000100001000010000000000", "Caja"},
                                {"00001000010000100002000010000000000", "Banco Nación Cta. Cte."},
                                {"00003000010000100001000010000000000", "Resultados del Ejercicio"},
                                {"00004000010000100001000010000000000", "Ventas de Cereales"},
                                {"00005000010000100001000010000000000", "Gastos Generales"}};
    for (const auto& [cuenta, nombre] : cuentas)
        insertar(c,
                 "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
                 "CTA_IMPUTCAJA) "
                 "VALUES (?, ?, 1, 1)",
                 {db::Value(cuenta), db::Value(nombre)});
    const char* documentos[][3] = {{"ASMAN", "Asiento Manual", "0"},
                                   {"ASCIM", "Asiento de Cierre", "0"},
                                   {"RECIB", "Recibos de Cobranza", "1"}};
    for (const auto& [codigo, nombre, automatico] : documentos) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) "
            "VALUES (?, ?, ?, 1, 0, ?, 9, 0, 0)",
            {db::Value(kUenCentral), db::Value(codigo), db::Value(nombre),
             db::Value(std::int16_t(automatico[0] - '0'))});
        for (const auto& [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
            lineaModelo(c, codigo, columna, 1, clave, 0, nullptr);
    }
    struct Asiento {
        std::int32_t numero;
        const char* doc;
        int tipo;
        db::DateTime fecha;
        const char* referencia;
        const char* debe;
        const char* haber;
        const char* importe;
    };
    const Asiento asientos[] = {{1, "ASMAN", 0, db::DateTime::date(anio, 1, 10), "Aporte de caja",
                                 cuentas[0][0], cuentas[2][0], "250000"},
                                {2, "ASMAN", 0, db::DateTime::date(anio, 1, 20), "Gastos de oficina",
                                 cuentas[4][0], cuentas[0][0], "18500.5"},
                                {3, "RECIB", 1, db::DateTime::date(anio, 1, 25), "Cobranza de cereales",
                                 cuentas[1][0], cuentas[3][0], "1200000"},
                                {4, "ASCIM", 0, db::DateTime::date(anio - 1, 12, 31), "Cierre del ejercicio",
                                 cuentas[3][0], cuentas[2][0], "980000"}};
    for (const Asiento& a : asientos) {
        insertar(
            c,
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
            "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
            "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV) "
            "VALUES (?, ?, ?, 0, 0, 0, 9, ?, ?, ?, ?, 1, ?, ?, 0)",
            {db::Value(kUenCentral), db::Value(a.numero), db::Value(a.fecha), db::Value(a.doc),
             db::Value(a.referencia), db::Value(*db::Currency::parse(a.importe)),
             db::Value(std::int16_t(a.tipo)), db::Value(a.fecha), db::Value(db::DateTime::date(1900, 1, 1))});
        std::int32_t secuencia = 0;
        for (const auto& [columna, cuenta, clave] :
             {std::tuple{"D", a.debe, "DEBE"}, std::tuple{"H", a.haber, "HABER"}})
            insertar(
                c,
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, "
                "ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, "
                "ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, 0, 0, 0)",
                {db::Value(kUenCentral), db::Value(a.numero), db::Value(++secuencia), db::Value(columna),
                 db::Value(cuenta), db::Value(clave), db::Value(a.referencia),
                 db::Value(*db::Currency::parse(a.importe)), db::Value(*db::Currency::parse(a.importe))});
    }
}

// The VAT conditions with AFIP's id of each, which every CAE request sends for its receiver; the
// non-registered one no longer exists for AFIP and has none. Numbered from 0 as the forms rely on:
// 4 the monotributo, 2 the final consumer (the one condition with a document other than a CUIT), 2
// and 7 without withholding or perception regimes.
void poblarCondicionesIva(db::Connection& c) {
    struct Condicion {
        std::int16_t codigo;
        const char* descripcion;
        std::int16_t afip;  // 0: none
    };
    for (const Condicion& k :
         {Condicion{0, "Responsable Inscripto", 1}, Condicion{1, "Responsable No Inscripto", 0},
          Condicion{2, "Consumidor Final", 5}, Condicion{3, "Exento", 4},
          Condicion{4, "Responsable Monotributo", 6}, Condicion{5, "Sujeto No Categorizado", 7},
          Condicion{6, "Proveedor del Exterior", 8}, Condicion{7, "Cliente del Exterior", 9}})
        insertar(c,
                 "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION, IVA_CODIGOAFIP) "
                 "VALUES (?, ?, ?, ?)",
                 {db::Value(k.codigo), db::Value(k.descripcion), db::Value(k.descripcion),
                  k.afip ? db::Value(k.afip) : db::Value()});
    // The registered ones receive A vouchers, which show their VAT apart.
    insertar(
        c, "UPDATE CONDICIONIVA SET IVA_DISCRIMINAIVA = CASE WHEN IVA_CODIGO IN (0, 1) THEN 'D' ELSE 'N' END",
        {});
    // The identification kinds an account's document is typed in (AFIP's codes): every demo account
    // holds a CUIT (80), so that the account edit form can show it.
    insertar(c,
             "INSERT INTO IDENTIFICACION (IDE_CODIGO, IDE_DESCRIPCION) VALUES (80, 'CUIT'), (86, 'CUIL'), "
             "(87, 'CDI'), (96, 'DNI')",
             {});
    // The rates of the taxes an account's tax tab lists (IIBB perceptions and withholdings, VAT and
    // SUSS), each with its rate 0 that an account without a regime holds, and the income-tax concepts.
    // The DN 70/07 perception (2) and withholding (4) list ARBA's groups 1 to 30, each at its position,
    // as the tax rolls name them.
    for (std::int16_t impuesto : {2, 4}) {
        insertar(c,
                 "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE) "
                 "VALUES (?, 0, 'Sin régimen', 0)",
                 {db::Value(impuesto)});
        for (std::int16_t grupo = 1; grupo <= 30; ++grupo)
            insertar(
                c,
                "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE) "
                "VALUES (?, ?, ?, ?)",
                {db::Value(impuesto), db::Value(grupo), db::Value("Grupo " + std::to_string(grupo)),
                 db::Value(0.25 * grupo)});
    }
    for (std::int16_t impuesto : {3, 5, 7, 8, 13, 14})
        insertar(c,
                 "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE) "
                 "VALUES (?, 0, 'Sin régimen', 0), (?, 1, 'Tasa general', 3), (?, 2, 'Tasa reducida', 1.5)",
                 {db::Value(impuesto), db::Value(impuesto), db::Value(impuesto)});
    insertar(
        c,
        "INSERT INTO IEGANNORMALES (GNO_CONCEPTO, GNO_DENOMINACION, GNO_MINNOIMPONIB, GNO_TASAINSCRIPTO, "
        "GNO_TASANOINSCRIPTO) VALUES (0, 'No sujeto', 0, 0, 0), (19, 'Intereses', 0, 6, 28), "
        "(78, 'Bienes muebles', 224000, 2, 10), (94, 'Servicios', "
        "67170, 2, 28)",
        {});
}

// A few accounts with their address, VAT condition, CUIT (digits), grouping and responsible: a
// seller and an account manager; the counters that number the next accounts of each UEN.
void poblarCuentas(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_NOMBRE, VEN_RAZONSOCIAL) "
        "VALUES (1, 5, 'Gómez, Ricardo', 'Gómez, Ricardo'), (-1, 1, 'Pereyra, Laura', 'Pereyra, Laura')",
        {});
    insertar(c, "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Cereales y oleaginosas')",
             {});
    // The marks the customer alerts ask for, and two classifiers.
    insertar(c,
             "INSERT INTO MAESTROCUENTASMARCAS (MCM_MARCA, MCM_DESCRIPCION) VALUES (1, 'Cobra servicios con "
             "kilos'), "
             "(4, 'Elevada morosidad'), (10, 'Cobro con kilos obligado'), (11, 'Consultar cobro con kilos'), "
             "(12, 'Gestión anticipada de cobranza')",
             {});
    insertar(c,
             "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (1, 'Productores'), "
             "(2, 'Acopios')",
             {});
    struct Cuenta {
        std::int16_t uen;
        std::int32_t codigo;
        const char* razon;
        const char* cuit;
        std::int16_t situacionIva;
        const char* calle;
        std::int16_t numero;
        std::int16_t uenVendedor;
        std::int32_t vendedor;
    };
    for (const Cuenta& k :
         {Cuenta{1, 1, "Acopios del Sur S.A. (demo)", "30712345671", 0, "Av. San Martín", 1250, 0, 0},
          Cuenta{1, 1001, "Agropecuaria Los Aromos S.R.L.", "30700112256", 0, "Ruta 8", 371, 1, 5},
          Cuenta{1, 1002, "Martínez, Juan Carlos", "20145556660", 4, "Belgrano", 455, 1, 5},
          Cuenta{1, 1003, "Cooperativa Agrícola La Unión", "30500443320", 3, "Mitre", 1020, -1, 1},
          Cuenta{2, 2001, "Estancia El Ñandú S.A.", "30699887761", 0, "Ruta 33", 612, 0, 0}}) {
        insertar(
            c,
            "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
            "MAE_CODIGOIDENTIFICACION, MAE_SITUACIONIVA, MAE_DOMICILIOURBANORURAL, MAE_CALLE, MAE_NUMERO, "
            "MAE_BLOQUE, MAE_PISO, MAE_DEPTO, MAE_CODIGOPOSTAL, MAE_PROVINCIA, MAE_TELEFONO, MAE_FAX, "
            "MAE_CELULAR, MAE_CODIGOPOSTAL2, MAE_UENVENDEDOR, MAE_CODIGOVENDEDOR, TRA_OPERACION, "
            "TRA_SUCURSAL) VALUES (?, ?, ?, ?, 80, ?, 1, ?, ?, '', '', '', 2600, 21, '03462-555000', '', '', "
            "2600, ?, ?, 'A', ?)",
            {db::Value(k.uen), db::Value(k.codigo), db::Value(k.razon), db::Value(k.cuit),
             db::Value(k.situacionIva), db::Value(k.calle), db::Value(k.numero), db::Value(k.uenVendedor),
             db::Value(k.vendedor), db::Value(kUenCentral)});
        insertar(
            c,
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO, "
            "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, 0, 'A', ?)",
            {db::Value(k.uen), db::Value(k.codigo), db::Value(kUenCentral)});
    }
    // The account record's own address, which the older mail form writes to.
    insertar(c,
             "UPDATE MAESTROCUENTAS SET MAE_EMAIL = 'administracion@losaromos.test' WHERE MAE_CODIGO = 1001",
             {});
    // The company is an agent of the DN 70/07 regimes: every account is in the groups of a CUIT the
    // rolls do not list (26 for the perception, 23 for the withholding) until a roll says otherwise;
    // the other regimes hold "Sin régimen", as the account form saves it.
    insertar(c,
             "UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 26, MAE_CODIGORETIIBB4396 = 23, "
             "MAE_CODIGORETIVA = 0, MAE_CODIGORETIIBBPARCIAL = 0, MAE_CODIGORETIVA3125 = 0, "
             "MAE_CODIGOPERCIVA3337 = 0, MAE_CODIGOPERCIIBBCABA = 0, MAE_CODIGORETIIBBCABA = 0",
             {});
    // Each UEN's counter holds its last account (the received vouchers' supplier among them).
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, "
                 "'NUMERADOR_CUENTAS', MAX(MAE_CODIGO) FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ?",
                 {db::Value(uen), db::Value(uen)});
    insertar(c, "INSERT INTO NUMERADORES (NUM_CODIGO, NUM_PROXIMACUENTA) VALUES (1, 3001)", {});
    // Every account's mailing label, marked for the next label run.
    insertar(c,
             "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, TRA_OPERACION, "
             "TRA_SUCURSAL) SELECT MAE_CODIGOUEN, MAE_CODIGO, 1, 'A', ? FROM MAESTROCUENTAS",
             {db::Value(kUenCentral)});
}

// A voucher code of the system's own (type and code alike, letter "X") with its report and a book in
// each UEN, as the statement's opening rows ("SA") and the mailing labels ("QQ") read them.
void comprobanteSistema(db::Connection& c, const char* tipo, const char* denominacion, const char* imprime,
                        const char* docContable, std::int16_t claseMov, const char* reporte,
                        std::int16_t codigoCtaCte) {
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, "
             "TCC_CANTIDADRENGLONES, TCC_IMPRIME, TCC_CUENTAFISICA, TCC_DOCCONTABLE, TCC_AFECTACION, "
             "TCC_LEYENDA, TCC_CLASEMOV, TCC_COPIAS, TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, "
             "TCC_MONEDAIMPRESION) VALUES (?, ?, 'X', ?, 1, ?, 'CTA', ?, 'D', '', ?, 1, ?, ?, 1, 1)",
             {db::Value(tipo), db::Value(tipo), db::Value(denominacion), db::Value(imprime),
              db::Value(docContable), db::Value(claseMov), db::Value(reporte), db::Value(codigoCtaCte)});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA) VALUES (?, ?, 'X', 1, 99999999, '2000-01-01', 0, 0, 0, 0)",
            {db::Value(tipo), db::Value(uen)});
}

// The opening-balance voucher "SA" (the statement's opening rows read it), the self-adhesive labels'
// voucher "QQ" (its report prints the mailing labels), the grouping's current-account code, and a few
// movements of the last months in pesos and in dollars, some due and some still to fall due, so that
// the statements have something to show.
void poblarMovimientos(db::Connection& c) {
    comprobanteSistema(c, "SA", "Saldo de Apertura", "N", "SALAP", 9, "SA", 100);
    // The loader of a voucher code refuses one without a movement class.
    comprobanteSistema(c, "QQ", "Etiquetas de Mailing", "S", "", 99, "EtiquetasMailing.rpt", 0);
    insertar(c, "UPDATE AGRUPACIONES SET AGP_CODIGOCTACTE = 100 WHERE AGP_CODIGO = 1", {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int dias) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly());
    };
    struct Movimiento {
        std::int32_t cuenta;
        const char* tipo;
        const char* codigo;
        std::int32_t numero;
        int emitido, vence;  // days from today
        std::int16_t cuota;
        const char* afectacion;
        std::int16_t moneda;
        const char* importeMoneda;
        const char* importeLocal;
        const char* detalle;
    };
    for (const Movimiento& m : {
             Movimiento{1001, "FC", "FAC", 120, -75, -45, 1, "D", 1, "1250000.00", "1250000.00",
                        "Secado y zarandeo"},
             Movimiento{1001, "RC", "REC", 310, -40, -40, 1, "H", 1, "800000.00", "800000.00", "Cobranza"},
             Movimiento{1001, "FC", "FAC", 131, -20, 10, 1, "D", 1, "430500.50", "430500.50", "Almacenaje"},
             Movimiento{1002, "FC", "FAC", 125, -60, -30, 1, "D", 2, "5000.00", "5360000.00",
                        "Venta de semilla"},
             Movimiento{1002, "FC", "FAC", 125, -60, 30, 2, "D", 2, "5000.00", "5360000.00",
                        "Venta de semilla"},
             Movimiento{1002, "RC", "REC", 318, -25, -25, 1, "H", 2, "2500.00", "2680000.00",
                        "Cobranza en dólares"},
             Movimiento{1002, "FC", "FAC", 140, -10, 20, 1, "D", 1, "98000.00", "98000.00", "Flete corto"},
         })
        insertar(
            c,
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
            "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
            "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
            "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, ?, ?, ?, 'A', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, "
            "100, 0, 0, 'A', ?)",
            {db::Value(kUenCentral), db::Value(m.cuenta), db::Value(m.tipo), db::Value(m.codigo),
             db::Value(m.numero), dia(m.emitido), db::Value(m.cuota), dia(m.vence), db::Value(m.afectacion),
             db::Value(m.moneda), db::Value(*db::Currency::parse(m.moneda == 2 ? "1072.0000" : "1.0000")),
             db::Value(*db::Currency::parse(m.importeMoneda)),
             db::Value(*db::Currency::parse(m.importeLocal)), db::Value(m.detalle), db::Value(kUenCentral)});
    // Payments applied, so that the analytic query of account 1002 shows paid parts: the dollar
    // receipt pays half of the seed sale's first instalment and the peso freight is paid in part.
    struct Pago {
        std::int32_t numero;
        std::int16_t cuota;
        int dias;
        const char* importeMoneda;
        const char* importeLocal;
    };
    for (const Pago& p :
         {Pago{125, 1, -25, "2500.00", "2680000.00"}, Pago{140, 1, -5, "48000.00", "48000.00"}}) {
        const db::Value moneda(*db::Currency::parse(p.importeMoneda));
        insertar(c,
                 "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
                 "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, "
                 "PAG_NUMEROCBANTE, PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_FECHAPAGO, PAG_MONEDA, "
                 "PAG_CAMBIO, PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, "
                 "PAG_NROIMPUTACION, TRA_OPERACION, TRA_SUCURSAL) SELECT DEU_TIPOENTIDAD, DEU_CODIGOUEN, "
                 "DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, "
                 "DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_CUOTA, 1, ?, DEU_MONEDA, "
                 "DEU_CAMBIO, ?, ?, 0, 0, 1, 'A', ? FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
                 "DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ?",
                 {dia(p.dias), moneda, db::Value(*db::Currency::parse(p.importeLocal)),
                  db::Value(kUenCentral), db::Value(p.numero), db::Value(p.cuota)});
        insertar(
            c,
            "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = ? WHERE DEU_CODIGOMAE = 1002 AND DEU_NUMEROCBANTE = ? "
            "AND DEU_CUOTA = ?",
            {moneda, db::Value(p.numero), db::Value(p.cuota)});
    }
}

// Received vouchers: a supplier, the VAT rates, the "CT" voucher type with two voucher codes (an
// invoice and a credit note of suppliers) and their accounting documents, the groupings they allow,
// and one stored invoice with its lines, so that the received-voucher form has one to show.
void poblarComprobantesTerceros(db::Connection& c) {
    insertar(c,
             "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
             "MAE_CODIGOIDENTIFICACION, MAE_SITUACIONIVA, MAE_DOMICILIOURBANORURAL, MAE_CALLE, MAE_NUMERO, "
             "MAE_CODIGOPOSTAL, MAE_PROVINCIA, MAE_TELEFONO, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, 1004, "
             "'Transportes del Litoral S.A.', '30711223343', 80, 0, 1, 'Av. Pellegrini', 840, 2600, 21, "
             "'0341-4400000', 'A', ?)",
             {db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO IMPUESTOS (ITO_CODIGOIMPUESTO, ITO_CODIGO, ITO_DESCRIPCION, ITO_PORCENTAJE) VALUES "
             "(1, 1, 'IVA Tasa general', 21), (1, 2, 'IVA Tasa reducida', 10.5)",
             {});
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('CT', "
             "'Comprobantes de Terceros', 1)",
             {});
    const char* codigos[][3] = {{"FACPR", "Factura de Proveedores", "FACPR"},
                                {"NCPRO", "Nota de Crédito de Proveedores", "NCPRO"}};
    for (const auto& [codigo, nombre, documento] : codigos) {
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, tcc_denominacion, TCC_TIPOENTIDAD, "
                 "TCC_CODIGOCTACTE, TCC_MONEDA) VALUES ('CT', ?, ?, 1, 3, 1)",
                 {db::Value(codigo), db::Value(nombre)});
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) "
                 "VALUES ('CT', ?, ?, ?)",
                 {db::Value(codigo), db::Value(kUenCentral), db::Value(documento)});
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) "
            "VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0)",
            {db::Value(kUenCentral), db::Value(documento), db::Value(nombre)});
        insertar(c, "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (1, 'CT', ?)",
                 {db::Value(codigo)});
    }
    insertar(
        c,
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, 1004, 1, 0, 'A', ?)",
        {db::Value(kUenCentral)});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    char periodo[8];
    std::snprintf(periodo, sizeof periodo, "%04d%02d", hoy.year, hoy.month);
    insertar(
        c,
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_CLASEMOV, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, TCE_FECHAINGRESO, "
        "TCE_FECHABAJA, TCE_FECHAVENC, TCE_FECHAVENCORIGINAL, TCE_CODDOCCONTABLE, TCE_SUBDIARIO, "
        "TCE_ASIENTOINGRESO, TCE_CODIGOCTACTE, TCE_COTIZACION, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, "
        "TCE_NOMBREENTIDAD, TCE_DOMICILIO, TCE_CODPOSTAL, TCE_TELEFONO, TCE_CODIGOIVA, TCE_CUIT, "
        "TCE_AGRUPACIONCTACTE, TCE_REFERENCIA, TCE_MONEDA, TCE_CAMBIO, TCE_SUBTOTALMONEDA, "
        "TCE_SUBTOTALLOCAL, TCE_NOGRAVADOMONEDA, TCE_NOGRAVADOLOCAL, TCE_NETOMONEDA, TCE_NETOLOCAL, "
        "TCE_IVAMONEDA, TCE_IVALOCAL, TCE_IVARNIMONEDA, TCE_IVARNILOCAL, TCE_PERIVAMONEDA, "
        "TCE_PERIVALOCAL, TCE_OTROSIMPMONEDA, TCE_OTROSIMPLOCAL, TCE_INGBRUMONEDA, TCE_INGBRULOCAL, "
        "TCE_TOTALMONEDA, TCE_TOTALLOCAL, TCE_ANIOMESIVA, TRA_SUCURSAL, TCE_CONFIS, TRA_OPERACION) "
        "VALUES (?, 1, 1, '000010000001004', 1, 'A', 3, 15872, ?, ?, '1900-01-01', ?, ?, 'FACPR', 1, 0, "
        "'3', 1, 'CT', 'FACPR', 'Transportes del Litoral S.A.', 'Av. Pellegrini 840', 0, '0341-4400000', "
        "0, '30711223343', 1, 'Fletes de cosecha', 1, 1, 150000, 150000, 0, 0, 150000, 150000, 31500, "
        "31500, 0, 0, 0, 0, 0, 0, 0, 0, 181500, 181500, ?, ?, 'N', 'A')",
        {db::Value(kUenCentral), db::Value(hoy), db::Value(hoy),
         db::Value(db::DateTime::fromSerial(hoy.toSerial() + 30).dateOnly()),
         db::Value(db::DateTime::fromSerial(hoy.toSerial() + 30).dateOnly()), db::Value(std::string(periodo)),
         db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
             "TCD_CTB_TIPOCONCTACTE, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_GRAVADO, TCD_PORCIVA, "
             "TCD_TOTALMONEDA, TCD_TOTALLOCAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 1, 1, 'CB', 'CB', "
             "'00005000010000100001000010000000000', '1', 21, 150000, 150000, 'A', ?)",
             {db::Value(kUenCentral), db::Value(kUenCentral)});
}

// The adjustment notes' data: the purchase notes (types "CA"/"CC", the supplier's book at branch 0),
// the sales notes (the Sistema.ini types "NC"/"ND", a book at point of sale 1 with own numbering), the
// VAT adjustment's "CT" code "AJIVA" with the branch's "CT" book; each code with its grouping and an
// accounting document whose model names the ledger accounts of its lines. The notes post to the
// current account the demo's movements use (100). The entry numerator continues the demo's entries.
// Rows another part of the demo may hold already (numerator, "CT" book, ledger accounts) are added
// only when missing.
void poblarNotasAjuste(db::Connection& c) {
    const char* cuentas[][2] = {{kDeudores, "Deudores por Ventas"},
                                {kIvaCredito, "IVA Crédito Fiscal"},
                                {kPercIvaSufridas, "Percepciones de IVA Sufridas"},
                                {kPercIibbSufridas, "Percepciones de II.BB. Sufridas"},
                                {kProveedores, "Proveedores"},
                                {kIvaDebito, "IVA Débito Fiscal"},
                                {kPercIvaDepositar, "Percepciones de IVA a Depositar"}};
    for (const auto& [cuenta, nombre] : cuentas) cuentaContableSiFalta(c, cuenta, nombre);
    insertar(c,
             "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, "
             "'NUMERADOR_ASIENTOS', (SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE "
             "ASE_SUCURSAL = ?) WHERE NOT EXISTS (SELECT 1 FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND "
             "SUN_NUMERADOR = 'NUMERADOR_ASIENTOS')",
             {db::Value(kUenCentral), db::Value(kUenCentral), db::Value(kUenCentral)});

    // The accounting documents: a debit note and a credit note of each side mirror each other; the
    // imputation rows carry their own account and side, so their keys stand on both columns.
    struct Linea {
        const char* columna;
        const char* clave;
        const char* cuenta;  // empty: the imputation row's
    };
    struct Documento {
        const char* codigo;
        const char* nombre;
        const char* subdiarioIva;
        std::vector<Linea> lineas;
    };
    const Documento documentos[] = {{"AJNDC",
                                     "Notas de Débito de Compras",
                                     "C",
                                     {{"H", "ACREEDORES_POR_COMPRAS", kProveedores},
                                      {"D", "COMPRAS", ""},
                                      {"D", "COMPRAS_NOGRAVADOS", ""},
                                      {"D", "IVA", kIvaCredito},
                                      {"D", "IVA_PERCEPCION", kPercIvaSufridas},
                                      {"D", "IB_PERCEPCION", kPercIibbSufridas},
                                      {"H", "COMPRAS", ""},
                                      {"H", "COMPRAS_NOGRAVADOS", ""}}},
                                    {"AJNCC",
                                     "Notas de Crédito de Compras",
                                     "C",
                                     {{"D", "ACREEDORES_POR_COMPRAS", kProveedores},
                                      {"H", "COMPRAS", ""},
                                      {"H", "COMPRAS_NOGRAVADOS", ""},
                                      {"H", "IVA", kIvaCredito},
                                      {"H", "IVA_PERCEPCION", kPercIvaSufridas},
                                      {"H", "IB_PERCEPCION", kPercIibbSufridas},
                                      {"D", "COMPRAS", ""},
                                      {"D", "COMPRAS_NOGRAVADOS", ""}}},
                                    {"AJNDV",
                                     "Notas de Débito de Ventas",
                                     "V",
                                     {{"D", "DEUDORES_POR_VENTAS", kDeudores},
                                      {"H", "VENTAS", ""},
                                      {"H", "VENTAS_NOGRAVADOS", ""},
                                      {"H", "IVA", kIvaDebito},
                                      {"H", "IVA_PERCEPCION", kPercIvaDepositar},
                                      {"D", "VENTAS", ""},
                                      {"D", "VENTAS_NOGRAVADOS", ""}}},
                                    {"AJNCV",
                                     "Notas de Crédito de Ventas",
                                     "V",
                                     {{"H", "DEUDORES_POR_VENTAS", kDeudores},
                                      {"D", "VENTAS", ""},
                                      {"D", "VENTAS_NOGRAVADOS", ""},
                                      {"D", "IVA", kIvaDebito},
                                      {"D", "IVA_PERCEPCION", kPercIvaDepositar},
                                      {"H", "VENTAS", ""},
                                      {"H", "VENTAS_NOGRAVADOS", ""}}},
                                    {"AJIVA",
                                     "Ajustes de I.V.A.",
                                     "C",
                                     {{"D", "IVA", kIvaCredito}, {"H", "CUENTA_CORRIENTE", kProveedores}}}};
    for (const Documento& d : documentos) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL, "
            "CTD_SUBDIARIOIVA) VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0, ?)",
            {db::Value(kUenCentral), db::Value(d.codigo), db::Value(d.nombre), db::Value(d.subdiarioIva)});
        std::int16_t secuencia = 0;
        for (const Linea& l : d.lineas)
            lineaModelo(c, d.codigo, l.columna, ++secuencia, l.clave, 0, l.cuenta);
    }

    // The codes: a supplier's debit note raises what the company owes him (H), a customer's debit
    // note what he owes (D); credit notes the other way.
    for (const CodigoDemo& k :
         {CodigoDemo{"CA", "NDEB", "A", "Nota de Débito de Compra", 3, "H", "AJNDC"},
          CodigoDemo{"CA", "NCRE", "A", "Nota de Crédito de Compra", 2, "D", "AJNCC"},
          CodigoDemo{"CC", "NDEB", "B", "Nota de Débito de Compra", 3, "H", "AJNDC"},
          CodigoDemo{"CC", "NCRE", "B", "Nota de Crédito de Compra", 2, "D", "AJNCC"},
          CodigoDemo{"ND", "NDEB", "A", "Nota de Débito de Venta", 3, "D", "AJNDV"},
          CodigoDemo{"NC", "NCRE", "A", "Nota de Crédito de Venta", 2, "H", "AJNCV"},
          CodigoDemo{"CT", "AJIVA", "", "Ajuste de I.V.A. Compras", 40, "H", "AJIVA", "", "N", 1, 3}})
        codigoComprobante(c, k);
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
             "('CT', 'AJIVA', ?, 'AJIVA')",
             {db::Value(kUenCentral)});

    // The books: a received note keeps the supplier's number (branch 0, CAI book); the sales notes
    // number their own at point of sale 1 with AFIP's voucher codes (2 debit note A, 3 credit note A).
    struct Libro {
        const char* tipo;
        std::int16_t sucursal;
        const char* letra;
        std::int16_t tipoTalonario;
        std::int16_t codigoAfip;
    };
    for (const Libro& l : {Libro{"CA", 0, "A", 1, 0}, Libro{"CC", 0, "B", 1, 0}, Libro{"ND", 1, "A", 0, 2},
                           Libro{"NC", 1, "A", 0, 3}, Libro{"CT", kUenCentral, " ", 1, 0}})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA) SELECT ?, ?, ?, 0, 99999999, '2000-01-01', 0, ?, ?, 0 WHERE NOT EXISTS "
            "(SELECT 1 FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? AND TCO_LETRA = ?)",
            {db::Value(l.tipo), db::Value(l.sucursal), db::Value(l.letra), db::Value(l.tipoTalonario),
             db::Value(l.codigoAfip), db::Value(l.tipo), db::Value(l.sucursal), db::Value(l.letra)});
    // The branch's "CT" book numbers every third-party voucher (received ones and VAT adjustments
    // alike): it continues after the stored ones.
    insertar(c,
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = (SELECT COALESCE(MAX(TCE_IDCOMPROBANTE), 0) FROM "
             "IETERCEROSCOM WHERE TCE_SUCURSAL = ?) WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = ?",
             {db::Value(kUenCentral), db::Value(kUenCentral)});
}

// An exchange difference waiting for its note: the seed sale in dollars (1-1002, FC FAC 125, rate 1072)
// was half paid by the dollar receipt 318 at 1100 (treasury document 1-1), which leaves 2,500 x 28 =
// 70,000 pesos to debit the customer. With it the sales and receipts codes the statement's movements name (in
// the sales group), the exchange-difference notes "NDDC" / "NCDC" on the sales notes' books and
// documents, and the currencies' exchange-difference account.
void poblarDiferenciaCambio(db::Connection& c) {
    // The notes' rows post to the currency's exchange-difference account, in pesos and in dollars.
    cuentaContableSiFalta(c, kDiferenciasCambio, "Diferencias de Cambio");
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IEMONEDASCTAS (MOC_SUCURSAL, MOC_CODIGO, MOC_CLAVE, MOC_CUENTAFISICA) VALUES (?, 1, "
            "'DIFERENCIA_COTIZACION', ?), (?, 2, 'DIFERENCIA_COTIZACION', ?)",
            {db::Value(uen), db::Value(kDiferenciasCambio), db::Value(uen), db::Value(kDiferenciasCambio)});
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGOGRU (CCG_CLAVE, CCG_CODIGO, CCG_DENOMINACION, CCG_ASOCIACION) VALUES "
        "('COMPRAVENTA', 1, 'Ventas', 1), ('COMPRAVENTA', 2, 'Compras', 2)",
        {});
    // In the sales group (1).
    for (const CodigoDemo& k :
         {CodigoDemo{"FC", "FAC", "A", "Factura de Venta", 0, "D", "", "", "N", 1, 100, 1},
          CodigoDemo{"RC", "REC", "A", "Recibo", 0, "H", "", "", "N", 1, 100, 1},
          CodigoDemo{"ND", "NDDC", "A", "Nota de Débito Dif. Cambio", 3, "D", "AJNDV", "", "N", 1, 100, 1},
          CodigoDemo{"NC", "NCDC", "A", "Nota de Crédito Dif. Cambio", 2, "H", "AJNCV", "", "N", 1, 100, 1}})
        codigoComprobante(c, k);
    insertar(
        c,
        "UPDATE IECTASCTES SET DEU_CAMBIO = 1100, DEU_IMPORTELOCAL = 2750000, DEU_SUCURSAL = ?, DEU_CARATULA "
        "= 1 WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'RC' AND DEU_NUMEROCBANTE = 318",
        {db::Value(kUenCentral)});
    insertar(
        c,
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, "
        "CAR_DETALLE, CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_NROEXTERNO, CAR_TIPOENTIDAD, "
        "CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_CODIGOCTACTE, CAR_FECHABAJA) SELECT ?, 1, 2, 1100, "
        "DEU_FECHACBANTE, 'Cobranza en dólares', 'RC', 'REC', '318', 1, '000010000001002', "
        "'Martínez, Juan Carlos', 100, '1900-01-01' FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
        "DEU_TIPOCONCTACTE = 'RC' AND DEU_NUMEROCBANTE = 318",
        {db::Value(kUenCentral)});
    insertar(
        c,
        "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_CODIGOCTACTE, "
        "DDC_TIPOCONCTACTE, DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, "
        "DDC_FECHACBANTE, DDC_CUOTA, DDC_NUMERODC, DDC_SUCURSAL, DDC_CARATULA, DDC_AFECTACION, "
        "DDC_IMPORTEFINAL, DDC_CANCELADA, DDC_CAMBIOACTUALIZADO, TRA_OPERACION, TRA_SUCURSAL) SELECT "
        "DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, 1, ?, 1, 'D', 70000, 0, 1100, 'A', ? FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
        "DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 125 AND DEU_CUOTA = 1",
        {db::Value(kUenCentral), db::Value(kUenCentral)});
}

// The models of the received invoice and credit note ("FACPR", "NCPRO") and their classes: the grid's rows on
// their own accounts on either side, the taxes on the VAT credit on the voucher's side, the total on the
// suppliers' account. Their ledger accounts are those of the adjustment notes.
void poblarModelosTerceros(db::Connection& c) {
    // The movement each code is taken for (1 invoice, 2 credit note): a concept of another class is
    // refused.
    for (const auto& [codigo, clase] : {std::pair{"FACPR", 1}, std::pair{"NCPRO", 2}})
        insertar(c, "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = ? WHERE TCC_TIPO = 'CT' AND TCC_CODIGO = ?",
                 {db::Value(std::int16_t(clase)), db::Value(codigo)});
    for (const auto& [documento, ladoImpuestos] : {std::pair{"FACPR", "D"}, std::pair{"NCPRO", "H"}}) {
        std::int16_t secuencia = 0;
        auto linea = [&](const char* columna, const char* clave, std::int16_t tipo, const char* cuenta) {
            lineaModelo(c, documento, columna, ++secuencia, clave, tipo, cuenta);
        };
        for (const char* lado : {"D", "H"}) {
            linea(lado, "IMPUTACIONES_GRAVADAS", 0, nullptr);
            linea(lado, "IMPUTACIONES_NO_GRAVADAS", 0, nullptr);
            linea(lado, "CUENTA_CORRIENTE", 0, kProveedores);
            linea(lado, "FACTURAS_A_PAGAR", 0, kProveedores);
        }
        for (const char* clave :
             {"IVA", "IVA_NO_INSCRIPTO", "IVA_PERCEPCION", "INGRESOS_BRUTOS", "OTROS_IMPUESTOS"})
            linea(ladoImpuestos, clave, 2, kIvaCredito);
    }
}

// The withholding and perception vouchers: the income-tax and gross-income withholdings of a purchase
// ("RI", numbered by the branch's book, printing their certificates), the VAT perception of RG 2459
// ("PI") and the gross-income perception debit and credit notes ("BA"/"TA") of a sale on electronic
// books, which the AFIP control and the reprint list. Each code has its items, its grouping and an
// accounting document whose model takes the counterpart account on either side (the items carry
// their own); the certificates take their numbers from "NUMERADOR_CERTIFICADOS" of each UEN.
void poblarRetenciones(db::Connection& c) {
    const char* cuentas[][2] = {{kRetGanancias, "Retenciones de Ganancias a Depositar"},
                                {kRetIibb, "Retenciones de II.BB. a Depositar"},
                                {kPercIibb, "Percepciones de II.BB. a Depositar"}};
    for (const auto& [cuenta, nombre] : cuentas) cuentaContableSiFalta(c, cuenta, nombre);
    const char* documentos[][3] = {{"RETGA", "Retenciones de Ganancias", kRetGanancias},
                                   {"RETIB", "Retenciones de II.BB.", kRetIibb},
                                   {"PERVT", "Percepciones de Ventas", kDeudores}};
    for (const auto& [codigo, nombre, contrapartida] : documentos) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) "
            "VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0)",
            {db::Value(kUenCentral), db::Value(codigo), db::Value(nombre)});
        std::int16_t secuencia = 0;
        for (const char* columna : {"D", "H"})
            lineaModelo(c, codigo, columna, ++secuencia, "PASE", 0, contrapartida);
    }
    for (const CodigoDemo& k :
         {CodigoDemo{"RI", "G2784", "A", "Retención de Ganancias", 210, "H", "RETGA", "CertifG2784.rpt", "S"},
          CodigoDemo{"RI", "B4396", "A", "Retención de II.BB.", 211, "H", "RETIB", "CertifB4396.rpt", "S"},
          CodigoDemo{"PI", "I2459", "A", "Percepción I.V.A. RG 2459", 237, "D", "PERVT",
                     "ComprobantePercepcionI2459.rpt", "S"},
          CodigoDemo{"BA", "B3895", "A", "Débito Percepción II.BB.", 235, "D", "PERVT",
                     "ComprobanteRetencionI129.rpt", "S"},
          CodigoDemo{"TA", "D3895", "A", "Crédito Percepción II.BB.", 236, "H", "PERVT",
                     "ComprobanteRetencionI129.rpt", "S"}})
        codigoComprobante(c, k);
    // The items of each code's class, on the account each posts to.
    itemComprobante(c, 1, "Retención de Ganancias", "2", "D", nullptr, 210, kProveedores);
    itemComprobante(c, 2, "Retención de II.BB.", "1.5", "D", nullptr, 211, kProveedores);
    itemComprobante(c, 3, "Percepción de II.BB.", "3", "H", nullptr, 235, kPercIibb);
    itemComprobante(c, 4, "Percepción de II.BB.", "3", "D", nullptr, 236, kPercIibb);
    itemComprobante(c, 5, "Percepción de I.V.A.", "3", "H", nullptr, 237, kPercIvaDepositar);
    // The books at point of sale 1: the withholdings and the VAT perception numbered by the branch, the
    // debit and credit notes authorised by AFIP (its codes 2 and 3).
    struct Libro {
        const char* tipo;
        std::int16_t tipoTalonario;
        std::int16_t codigoAfip;
        const char* descripcion;
    };
    for (const Libro& l :
         {Libro{"RI", 0, 0, "Retenciones"}, Libro{"PI", 0, 0, "Percepciones I.V.A."},
          Libro{"BA", 3, 2, "Débitos A Electrónicos"}, Libro{"TA", 3, 3, "Créditos A Electrónicos"}})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA, TCO_DESCRIPCION, TCO_NUMEROIMPRESO) VALUES (?, 1, 'A', 0, 99999999, "
            "'2000-01-01', 0, ?, ?, 0, ?, 0)",
            {db::Value(l.tipo), db::Value(l.tipoTalonario), db::Value(l.codigoAfip),
             db::Value(l.descripcion)});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
                 "'NUMERADOR_CERTIFICADOS', 0)",
                 {db::Value(uen)});
}

// The livestock settlements that consignees make ("Liquidaciones NO Propias"): the purchase (class
// 114, what the company owes the consignee, H) and the sale (class 113, D) under type "LH"; their book
// at branch 0 (the consignee's point of sale and number are typed as they stand); the items of each
// class (the livestock at 100 % of its price, its VAT at 10.5 %) and an entry model per side.
void poblarHacienda(db::Connection& c) {
    for (const auto& [cuenta, nombre] : {std::pair{kVentasHacienda, "Ventas de Hacienda"},
                                         std::pair{kComprasHacienda, "Compras de Hacienda"}})
        cuentaContableSiFalta(c, cuenta, nombre);
    struct Documento {
        const char* codigo;
        const char* nombre;
        const char* subdiarioIva;
        const char* ladoCuenta;
        const char* claveCuenta;
        const char* cuenta;
        const char* claveNeto;
        const char* iva;
    };
    for (const Documento& d : {Documento{"LIQHC", "Liquidaciones de Compra de Hacienda", "C", "H",
                                         "ACREEDORES_CEREAL", kProveedores, "COMPRAS", kIvaCredito},
                               Documento{"LIQHV", "Liquidaciones de Venta de Hacienda", "V", "D",
                                         "DEUDORES_CEREAL", kDeudores, "VENTAS", kIvaDebito}}) {
        insertar(
            c,
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
            "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL, "
            "CTD_SUBDIARIOIVA) VALUES (?, ?, ?, 1, 0, 1, 1, 1, 0, ?)",
            {db::Value(kUenCentral), db::Value(d.codigo), db::Value(d.nombre), db::Value(d.subdiarioIva)});
        const char* otroLado = *d.ladoCuenta == 'H' ? "D" : "H";
        lineaModelo(c, d.codigo, d.ladoCuenta, 1, d.claveCuenta, 0, d.cuenta);
        lineaModelo(c, d.codigo, otroLado, 2, d.claveNeto, 0, "");
        lineaModelo(c, d.codigo, otroLado, 3, "IVA", 0, d.iva);
    }
    for (const CodigoDemo& k :
         {CodigoDemo{"LH", "LHC", "A", "Liquidación de Compra de Hacienda", 114, "H", "LIQHC", "", "N", 10},
          CodigoDemo{"LH", "LHV", "A", "Liquidación de Venta de Hacienda", 113, "D", "LIQHV", "", "N", 10}})
        codigoComprobante(c, k);
    itemComprobante(c, 6, "Hacienda Bovina", "100", "D", "N", 114, kComprasHacienda);
    itemComprobante(c, 7, "I.V.A. 10,5 %", "10.5", "D", "I", 114, kIvaCredito);
    itemComprobante(c, 8, "Hacienda Bovina", "100", "D", "N", 113, kVentasHacienda);
    itemComprobante(c, 9, "I.V.A. 10,5 %", "10.5", "D", "I", 113, kIvaDebito);
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA, "
        "TCO_DESCRIPCION, TCO_NUMEROIMPRESO) VALUES ('LH', 0, 'A', 0, 99999999, '2000-01-01', 0, 0, 0, 0, "
        "'Liquidaciones de Hacienda', 0)",
        {});
}

// The activity types, a few activities and agricultural zones, as the potential customers use them.
void poblarZonasActividades(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO TIPOACTIVIDADES (TAC_CODIGO, TAC_Descripcion) VALUES (1, 'Productor'), (2, 'Servicios')",
        {});
    insertar(c,
             "INSERT INTO ACTIVIDADES (ACT_CODIGOACTIVIDAD, ACT_DESCRIPCION, ACT_TIPOACTIVIDAD) VALUES (1, "
             "'Agricultura', 1), (2, 'Ganadería', 1), (3, 'Contratista', 2)",
             {});
    insertar(
        c,
        "INSERT INTO ZONASAGRICOLAS (ZAG_CODIGO, ZAG_DESCRIPCION, ZAG_LOCALIDAD) VALUES (1, 'Núcleo', 0), "
        "(2, 'Sudeste', 0)",
        {});
}

// A few cereals of the catalogue, with their shrink moisture and the clients' drying tariffs.
void poblarCereales(db::Connection& c) {
    struct Cereal {
        std::int16_t codigo;
        const char* nombre;
        double humedad, manipuleo, coeficiente, secado;
    };
    for (const Cereal& k : {Cereal{1, "Soja", 13.5, 0.25, 1.25, 1.8}, Cereal{2, "Maíz", 14.5, 0.25, 1.1, 2.1},
                            Cereal{3, "Trigo", 14.0, 0.1, 1.15, 1.6}})
        insertar(
            c,
            "INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION, CER_HUMEDADINICIAL, CER_MANIPULEO, "
            "CER_COEFICIENTE, CER_HUMEDADINFERIOR, CER_HUMEDADSUPERIOR, CER_TARIFASECADO, "
            "CER_MONEDATARIFAS, CER_CODIGOTIPOGRANO, CER_CODIGOVARIEDAD, TRA_OPERACION, TRA_SUCURSAL) "
            "VALUES (?, ?, ?, ?, ?, ?, 25, ?, 1, 0, 1, 'A', ?)",
            {db::Value(k.codigo), db::Value(k.nombre), db::Value(k.humedad), db::Value(k.manipuleo),
             db::Value(k.coeficiente), db::Value(k.humedad), db::Value(k.secado), db::Value(kUenCentral)});
}

// The automatic journal entries of the stored vouchers, as their saves would have written them: each
// current-account voucher (its instalments together) on the customers' account against sales or
// cash, the received invoice on expenses and VAT credit against the suppliers; the receipt with a
// treasury document and the received invoice name their entry, the others are found by their
// movement key. The branch's entry counter continues after them.
void poblarAsientosComprobantes(db::Connection& c) {
    constexpr const char* kVentas = "00004000010000100001000010000000000";
    constexpr const char* kCaja = "00001000010000100001000010000000000";
    constexpr const char* kGastos = "00005000010000100001000010000000000";
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
             "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES "
             "(?, 'CTACT', 'Comprobantes de Cuenta Corriente', 1, 0, 1, 1, 0, 0)",
             {db::Value(kUenCentral)});
    std::int32_t numero =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {db::Value(kUenCentral)})
            .toInt32Or(0);
    struct Linea {
        const char* columna;
        const char* cuenta;
        db::Currency importe;
    };
    auto asiento = [&](const char* documento, const db::DateTime& fecha, const std::string& referencia,
                       const business::ClaveDocumento* clave, db::Currency total,
                       const std::vector<Linea>& lineas) {
        ++numero;
        insertar(
            c,
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, "
            "ASE_NUMEROASIENTOEXT, ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, "
            "ASE_REFERENCIA, ASE_IMPORTE, ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, "
            "ASE_CLASEMOV, ASE_TIPOCONCTACTE, ASE_CONCEPTOCTACTE, ASE_CLAVEMOVIMIENTO, "
            "ASE_CODIGOENTIDAD) VALUES (?, ?, ?, 0, 0, 0, 1, ?, ?, ?, 1, 1, ?, ?, 0, ?, ?, ?, ?)",
            {db::Value(kUenCentral), db::Value(numero), db::Value(fecha), db::Value(documento),
             db::Value(referencia), db::Value(total), db::Value(fecha),
             db::Value(db::DateTime::date(1900, 1, 1)), clave ? db::Value(clave->Tipo) : db::Value(),
             clave ? db::Value(clave->Codigo) : db::Value(),
             clave ? db::Value(business::ClaveMovimiento(*clave)) : db::Value(),
             clave ? db::Value(business::CodigoEntidad(*clave)) : db::Value()});
        std::int32_t secuencia = 0;
        for (const Linea& l : lineas)
            insertar(
                c,
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, "
                "ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, "
                "ASD_NROLINEA) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, 0, 0, 0)",
                {db::Value(kUenCentral), db::Value(numero), db::Value(++secuencia), db::Value(l.columna),
                 db::Value(l.cuenta), db::Value(*l.columna == 'D' ? "DEBE" : "HABER"), db::Value(referencia),
                 db::Value(l.importe), db::Value(l.importe)});
    };
    db::RecordSet rs = c.query(
        "SELECT DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, "
        "DEU_NUMEROCBANTE, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHACBANTE, DEU_AFECTACION, DEU_SUCURSAL, "
        "DEU_CARATULA, SUM(DEU_IMPORTELOCAL) FROM IECTASCTES GROUP BY DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
        "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_CODIGOUEN, DEU_CODIGOMAE, "
        "DEU_FECHACBANTE, DEU_AFECTACION, DEU_SUCURSAL, DEU_CARATULA ORDER BY DEU_FECHACBANTE, "
        "DEU_NUMEROCBANTE");
    for (; !rs.eof(); rs.moveNext()) {
        const business::ClaveDocumento clave{rs[0].toText(),  rs[1].toText(),  rs[2].toText(),
                                             rs[3].toInt16(), rs[4].toInt32(), rs[5].toInt16(),
                                             rs[6].toInt32(), rs[7].toDate()};
        const db::Currency total = db::Currency::fromDouble(rs[11].toDouble());
        const bool debe = rs[8].toText() == "D";
        const std::string referencia = clave.Tipo + " " + clave.Codigo + " " + std::to_string(clave.Numero);
        asiento("CTACT", clave.Fecha, referencia, &clave, total,
                {{"D", debe ? kDeudores : kCaja, total}, {"H", debe ? kVentas : kDeudores, total}});
        if (rs[10].toInt32Or(0) > 0)
            insertar(
                c,
                "UPDATE IECARATULAS SET CAR_ASIENTOINGRESO = ? WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                {db::Value(numero), rs[9], rs[10]});
    }
    db::RecordSet tercero = c.query(
        "SELECT TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_FECHAEMISION, TCE_REFERENCIA, TCE_NETOLOCAL, "
        "TCE_IVALOCAL, TCE_TOTALLOCAL FROM IETERCEROSCOM ORDER BY TCE_IDCOMPROBANTE");
    for (; !tercero.eof(); tercero.moveNext()) {
        auto importe = [&](int i) { return db::Currency::fromDouble(tercero[i].toDouble()); };
        asiento(
            "FACPR", tercero[2].toDate(), tercero[3].toText(), nullptr, importe(6),
            {{"D", kGastos, importe(4)}, {"D", kIvaCredito, importe(5)}, {"H", kProveedores, importe(6)}});
        insertar(c,
                 "UPDATE IETERCEROSCOM SET TCE_ASIENTOINGRESO = ? WHERE TCE_SUCURSAL = ? AND "
                 "TCE_IDCOMPROBANTE = ?",
                 {db::Value(numero), tercero[0], tercero[1]});
    }
    insertar(c,
             "UPDATE IESUCURSALESNUM SET SUN_VALOR = ? WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
             "'NUMERADOR_ASIENTOS'",
             {db::Value(numero), db::Value(kUenCentral)});
}

// Two tax rolls of ARBA's DN 70/07 for this month in the folder the roll imports read, unless the
// folder has them: the perception and the withholding groups of two demo accounts.
void escribirPadronesDemo(const std::filesystem::path& carpeta) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::DateTime desde = db::DateTime::date(hoy.year, hoy.month, 1);
    const db::DateTime siguiente = hoy.month == 12 ? db::DateTime::date(hoy.year + 1, 1, 1)
                                                   : db::DateTime::date(hoy.year, hoy.month + 1, 1);
    const db::DateTime hasta = db::DateTime::fromSerial(siguiente.toSerial() - 1).dateOnly();
    auto ddmmyyyy = [](const db::DateTime& d) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d%02d%04d", d.day, d.month, d.year);
        return std::string(t);
    };
    char mes[8];
    std::snprintf(mes, sizeof mes, "%02d%04d", hoy.month, hoy.year);
    for (const auto& [regimen, nombre, grupoA, grupoB] :
         {std::tuple{"P", "Per", "03", "08"}, std::tuple{"R", "Ret", "04", "09"}}) {
        const std::filesystem::path archivo = carpeta / (std::string("PadronRGS") + nombre + mes + ".txt");
        if (std::filesystem::exists(archivo)) continue;
        std::FILE* f = std::fopen(archivo.c_str(), "wb");
        if (!f) throw std::system_error(errno, std::generic_category(), archivo.string());
        for (const auto& [cuit, grupo] : {std::pair{"30700112256", grupoA}, std::pair{"20145556660", grupoB}})
            std::fprintf(f, "%s;%s;%s;%s;%s;D;N;N;1,50;%s;\r\n", regimen, ddmmyyyy(desde).c_str(),
                         ddmmyyyy(desde).c_str(), ddmmyyyy(hasta).c_str(), cuit, grupo);
        std::fclose(f);
    }
}

// The file holding the password for the user: created with mode 0600, never readable by others.
void escribirClave(const std::filesystem::path& archivo, const std::string& clave) {
    int fd = ::open(archivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), archivo.string());
    ::fchmod(fd, 0600);
    std::string texto = "Usuario: " + std::string(kUsuarioDemo) + "\nContraseña: " + clave + "\n";
    ssize_t n = ::write(fd, texto.data(), texto.size());
    int err = errno;
    ::close(fd);
    if (n != static_cast<ssize_t>(texto.size()))
        throw std::system_error(err, std::generic_category(), archivo.string());
}

void escribirSistemaIni(const std::filesystem::path& ruta, const std::filesystem::path& baseInicio) {
    const bool existia = std::filesystem::exists(ruta);
    os::ProfileFile ini = os::ProfileFile::load(ruta);
    if (existia) {
        // A start-up database that exists is the installation's own; one that is gone is replaced.
        const std::string actual = config::LeerPathBaseInicio(ini);
        if (!actual.empty() && std::filesystem::exists(actual)) return;
        ini.write("PATHS", "datos", baseInicio.string());
        ini.save();
        return;
    }
    ini.write("PATHS", "datos", baseInicio.string());
    ini.write("PATHS", "reportes", std::string(ORV_RESOURCES_DIR) + "/reports");
    ini.write("SQL", "Version", "90");
    for (const char* clave :
         {"ComprobanteVentaA", "ComprobanteDebitoVentaA", "ComprobanteCreditoVentaA", "ComprobanteVentaB",
          "ComprobanteDebitoVentaB", "ComprobanteCreditoVentaB", "TipoVentaDirectaContratoNCA",
          "TipoVentaDirectaContratoNDA", "TipoVentaDirectaContratoNCB", "TipoVentaDirectaContratoNDB",
          "TipoVentaDirectaContratoNCE", "TipoVentaDirectaContratoNDE"}) {
        std::string k = clave;
        std::string valor = k.rfind("Comprobante", 0) == 0 ? (k.find("Debito") != std::string::npos    ? "ND"
                                                              : k.find("Credito") != std::string::npos ? "NC"
                                                                                                       : "FC")
                                                           : k.substr(k.size() - 3);
        ini.write("TIPOCOMPROBANTES", k, valor);
    }
    ini.write("VALEFLETE", "Copias", "2");
    ini.save();
}

// The folders of the shared folder the program writes into or reads from without creating them: the
// backups (<PAR_DIRECTORIO>\Backup), the transport documents (PAR_DIRECTORIOCOT) and the files to
// import (<PAR_DIRECTORIO>\Importaciones, with this month's tax rolls).
void crearCarpetasCompartidas(const std::filesystem::path& compartidos) {
    // Private: backups carry password hashes and the AFIP ticket.
    for (const char* carpeta : {"Backup", "COT", "Importaciones"}) {
        const std::filesystem::path ruta = compartidos / carpeta;
        if (std::filesystem::exists(ruta)) continue;
        std::filesystem::create_directories(ruta);
        std::filesystem::permissions(ruta, std::filesystem::perms::owner_all);
    }
    escribirPadronesDemo(compartidos / "Importaciones");
}

}  // namespace

std::filesystem::path CarpetaCompartida(const std::filesystem::path& carpetaDemo) {
    return carpetaDemo / "compartido";
}

std::filesystem::path CarpetaDemo() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "orvanel" / "demo";
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "orvanel" / "demo";
}

void PoblarEmpresaDemo(db::Connection& c, const data::ClaveGuardada& claveAlmacenada,
                       const std::string& carpetaArchivos) {
    db::Transaction t(c);
    poblarParametros(c, carpetaArchivos);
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
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_NOMBRE, OPE_UENUSUARIO, "
                 "OPE_USUARIO, OPE_SUPERVISOR) VALUES (?, 1, 1, 'Supervisor del sistema', ?, ?, 1)",
                 {db::Value(uen), db::Value(kUenCentral), db::Value(kUsuarioDemo)});
    insertar(c,
             "INSERT INTO SEG_USUARIOSNIVELES (USN_UENUSUARIO, USN_USUARIO, USN_MODULO, USN_NIVELAUTORIZADO) "
             "VALUES (?, ?, 'Orvanel', 9)",
             {db::Value(kUenCentral), db::Value(kUsuarioDemo)});
    poblarTesoreria(c);
    poblarComprobantesTerceros(c);
    poblarCondicionesIva(c);
    poblarCuentas(c);
    poblarAsientos(c);
    poblarMovimientos(c);
    poblarNotasAjuste(c);
    poblarDiferenciaCambio(c);
    poblarModelosTerceros(c);
    poblarRetenciones(c);
    poblarHacienda(c);
    poblarZonasActividades(c);
    poblarCereales(c);
    poblarAsientosComprobantes(c);
    t.commit();
}

ResultadoDemo CrearDemo(const std::filesystem::path& carpetaDemo,
                        const std::filesystem::path& carpetaPrograma) {
    ResultadoDemo r;
    r.baseInicio = carpetaDemo / kArchivoBaseInicio;
    r.archivoClave = carpetaDemo / kArchivoClave;
    r.sistemaIni = config::RutaSistemaIni(carpetaPrograma);
    const std::filesystem::path empresa = carpetaDemo / kArchivoEmpresa;
    const std::filesystem::path compartidos = CarpetaCompartida(carpetaDemo);
    if (!std::filesystem::exists(r.baseInicio) || !std::filesystem::exists(empresa)) {
        std::filesystem::create_directories(carpetaDemo);
        std::filesystem::permissions(carpetaDemo, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        // A half-built demo of an earlier failed run is replaced whole.
        for (const std::filesystem::path& p : {r.baseInicio, empresa, r.archivoClave})
            for (const char* sufijo : {"", "-wal", "-shm"}) std::filesystem::remove(p.string() + sufijo);
        try {
            r.clave = data::GenerarClaveAleatoria(12);
            std::filesystem::create_directories(compartidos);
            auto base = database::openCompanyDatabase(db::ConnectionString::sqlite(empresa.string()));
            PoblarEmpresaDemo(*base, data::HashearClaves(kUsuarioDemo, r.clave), compartidos.string());
            base.reset();
            database::StartupDatabase::create(r.baseInicio);
            database::StartupDatabase inicio(r.baseInicio);
            database::Company c;
            c.IN_CODIGO = 1;
            c.IN_EMPRESA = "Acopios del Sur S.A. (demo)";
            c.IN_BASESQL = kArchivoEmpresa;
            c.IN_PRODUCTO = "C";
            c.IN_MOTOR = db::Engine::SQLite;
            inicio.add(c);
            escribirClave(r.archivoClave, r.clave);
            r.creada = true;
        } catch (...) {
            for (const std::filesystem::path& p : {r.baseInicio, empresa, r.archivoClave}) {
                std::error_code ec;
                std::filesystem::remove(p, ec);
            }
            throw;
        }
    }
    // Also for a demo made before the shared folder had them.
    crearCarpetasCompartidas(compartidos);
    escribirSistemaIni(r.sistemaIni, r.baseInicio);
    return r;
}

}  // namespace demo
