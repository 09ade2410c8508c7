// The demo's accounts: VAT conditions and tax rates, the accounts, activities and zones.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <string>

namespace demo {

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

}  // namespace demo
