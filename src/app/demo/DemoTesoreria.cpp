// The demo's treasury: its parameters, currencies, the dollar's rates, the value classes and banks.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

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

// The value classes a treasury document's values grid offers, with the abbreviations the value texts
// and the cheque forms' lists show.
void poblarClasesValores(db::Connection& c) {
    insertar(c,
             "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
             "(1, 'Efectivo', 'EFE'), (2, 'Cheque', 'CHE'), (3, 'Depósito', 'DEP'), (4, 'Tarjeta', 'TAR'), "
             "(8, 'Cuenta Contable', 'CTA'), (9, 'Interdepósito', 'IDE'), (10, 'Cheque Electrónico', 'ECH'), "
             "(11, 'Cupón de Tarjeta de Crédito', 'TCR'), (12, 'Cupón de Tarjeta de Débito', 'TDE')",
             {});
}

}  // namespace

// The treasury parameter row (pesos 1, dollar 2, a chart of five levels, the calendar year), both
// currencies, the dollar's rates of the last days and the value classes.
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
    poblarClasesValores(c);
    // The banks the cheque lines name.
    insertar(c,
             "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES "
             "(7, 'NACION', 'Banco de la Nación Argentina'), (11, 'GALICIA', 'Banco de Galicia')",
             {});
    // Third parties' cheques in the portfolio, which "Cartera" of an outgoing line lists.
    const struct {
        const char* banco;
        const char* numero;
        const char* importe;
        const char* entregado;
        std::int16_t clase;
        int dias;
    } cartera[] = {{"7", "00012345", "250000.00", "Agropecuaria Los Aromos S.R.L.", 0, 10},
                   {"7", "00012398", "1185300.50", "Establecimiento La Esperanza S.A.", 1, 7},
                   {"11", "40021877", "98750.00", "Cooperativa Agrícola del Sur Ltda.", 0, 5},
                   {"11", "40021902", "3420000.00", "Hacienda San Martín S.A.", 1, 3}};
    for (const auto& ch : cartera) {
        const db::Value emision(db::DateTime::fromSerial(hoy.toSerial() - ch.dias).dateOnly());
        const db::Value vence(
            db::DateTime::fromSerial(hoy.toSerial() - ch.dias + (ch.clase ? 30 : 0)).dateOnly());
        insertar(c,
                 "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, "
                 "DOC_ESTADODOC, DOC_CLASEDOC, DOC_FECHAEMISION, DOC_FECHAVENC, DOC_CODIGOMONEDA, "
                 "DOC_TOTALMONEDA, DOC_ING_SUCURSAL, DOC_ING_ENTREGADOPOR) VALUES (2, ?, ?, 0, 1, ?, ?, ?, "
                 "1, ?, 1, ?)",
                 {db::Value(ch.banco), db::Value(ch.numero), db::Value(ch.clase), emision, vence,
                  db::Value(*db::Currency::parse(ch.importe)), db::Value(ch.entregado)});
    }
}

}  // namespace demo
