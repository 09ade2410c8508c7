#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"

#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "data/FuncionesAPIs.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Rounding.h"
#include "treasury/LecturaCtaCte.h"

#include <vector>

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

}  // namespace

IEMFRMDetallePagosAplicados::IEMFRMDetallePagosAplicados(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMDetallePagosAplicados"), s_(s) {
    setCaption("Detalle de Pagos Aplicados");
    setStartPosition(StartPosition::CenterScreen);
    MLBLComprobante.setCaption("Comprobante :");
    FtxtComprobante.setReadOnly(true);
    FtxtComprobante.setWidthChars(40);
    MLBLTotal.setCaption("Total Cuota :");
    MLBLPagado.setCaption("Total Pagado :");
    for (ui::DecimalBox* b : {&FdblTotalCuota, &FdblTotalPagado}) {
        b->setReadOnly(true);
        b->setTabStop(false);
    }
    putInRow({&MLBLComprobante, &FtxtComprobante});
    putInRow({&MLBLTotal, &FdblTotalCuota, &MLBLPagado, &FdblTotalPagado});
    SsprPagos.setMaxCols(Columnas);
    SsprPagos.setMaxRows(0);
    SsprPagos.setVisibleRows(10);
    SsprPagos.setDisplayRowHeaders(false);
    SsprPagos.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    const char* cabeceras[] = {"Pago", "Fecha", "Comprobante", "Número", "Cta", "Mo", "Importe"};
    for (int c = 1; c <= Columnas; ++c) {
        SsprPagos.setColumnHeader(c, cabeceras[c - 1]);
        ui::CellFormat f;
        f.type = ui::CellType::Static;
        if (c == ColImporte) {
            f.type = ui::CellType::Number;
            f.decimals = 2;
            f.thousands = true;
            f.alignment = ui::Alignment::Right;
        }
        SsprPagos.setColumnFormat(c, f);
    }
    ScmdSalir.setCaption("&Salir");
    putInRow({&ScmdSalir});
    setKeyPreview(true);
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    onActivate = [this] { Form_Activate(); };
    ScmdSalir.onClick = [this] { hide(); };
}

bool IEMFRMDetallePagosAplicados::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    struct Campo {
        const char* nombre;
        db::Value IEMFRMDetallePagosAplicados::*miembro;
    };
    static const Campo campos[] = {
        {"FI_TipoEntidad", &IEMFRMDetallePagosAplicados::FI_TipoEntidad},
        {"FI_CodigoSuc", &IEMFRMDetallePagosAplicados::FI_CodigoSuc},
        {"FI_CodigoMae", &IEMFRMDetallePagosAplicados::FI_CodigoMae},
        {"FI_CodigoCtaCte", &IEMFRMDetallePagosAplicados::FI_CodigoCtaCte},
        {"FI_TipoCbante", &IEMFRMDetallePagosAplicados::FI_TipoCbante},
        {"FI_CodigoCbante", &IEMFRMDetallePagosAplicados::FI_CodigoCbante},
        {"FI_LetraCbante", &IEMFRMDetallePagosAplicados::FI_LetraCbante},
        {"FI_PuntoVentaCbante", &IEMFRMDetallePagosAplicados::FI_PuntoVentaCbante},
        {"FI_NumeroCbante", &IEMFRMDetallePagosAplicados::FI_NumeroCbante},
        {"FI_FechaCbante", &IEMFRMDetallePagosAplicados::FI_FechaCbante},
        {"FI_AfectacionCbante", &IEMFRMDetallePagosAplicados::FI_AfectacionCbante},
        {"FI_CuotaCbante", &IEMFRMDetallePagosAplicados::FI_CuotaCbante},
        {"FI_AgrupacionCtaCte", &IEMFRMDetallePagosAplicados::FI_AgrupacionCtaCte},
        {"FI_DetalleCuota", &IEMFRMDetallePagosAplicados::FI_DetalleCuota},
        {"FI_MonedaCuota", &IEMFRMDetallePagosAplicados::FI_MonedaCuota},
        {"FI_CambioCuota", &IEMFRMDetallePagosAplicados::FI_CambioCuota},
    };
    for (const Campo& c : campos)
        if (nombre == c.nombre) {
            this->*c.miembro = valor;
            return true;
        }
    if (nombre == "LOC_Accion")
        LOC_Accion = valor.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = valor.toBoolOr(false);
    else if (nombre == "FI_TotalCuota")
        FI_TotalCuota = valor.toCurrencyOr({});
    else if (nombre == "FI_Cambio")
        FI_Cambio = valor.toCurrencyOr({});
    else if (nombre == "FI_EnMoneda")
        FI_EnMoneda = valor.isEmpty() ? std::int16_t{0} : valor.toInt16();
    else if (nombre == "FI_ACambioOriginal")
        FI_ACambioOriginal = valor.toBoolOr(false);
    else
        return false;
    return true;
}

void IEMFRMDetallePagosAplicados::Form_Activate() {
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [this] {
        fare = forms::RegistrarFormulario(*this);
        std::string t = texto(FI_TipoCbante) + "-" + texto(FI_CodigoCbante) + " " + texto(FI_LetraCbante) +
                        "-" + texto(FI_PuntoVentaCbante) + "-" + texto(FI_NumeroCbante) + " Cta " +
                        texto(FI_CuotaCbante);
        if (!texto(FI_DetalleCuota).empty()) t += " " + texto(FI_DetalleCuota);
        FtxtComprobante.setText(t);
        FdblTotalCuota.setValue(db::roundHalfEven(FI_TotalCuota, 2).toFixed());
        LlenarPagos();
        return true;
    });
}

void IEMFRMDetallePagosAplicados::LlenarPagos() {
    const std::vector<db::Value> clave = {FI_TipoEntidad,      FI_CodigoSuc,    FI_CodigoMae,
                                          FI_TipoCbante,       FI_CodigoCbante, FI_LetraCbante,
                                          FI_PuntoVentaCbante, FI_NumeroCbante, FI_FechaCbante};
    db::RecordSet pagos = AbrirDetallePagos(s_, clave);
    // The voucher's payments: only those of this instalment are its own.
    const std::string cuota = texto(FI_CuotaCbante);
    const bool enPesos = FI_ACambioOriginal;
    int fila = 0;
    db::Currency total{};
    SsprPagos.setMaxRows(0);
    for (pagos.moveFirst(); !pagos.eof(); pagos.moveNext()) {
        if (texto(pagos["PAG_CUOTA"]) != cuota) continue;
        ++fila;
        SsprPagos.setMaxRows(fila);
        const db::Currency importe =
            treasury::ctacte::importe(pagos[enPesos ? "PAG_IMPORTELOCAL" : "PAG_IMPORTEMONEDA"]);
        total = total + importe;
        SsprPagos.setValue(fila, ColPago, texto(pagos["PAG_NROPAGO"]));
        SsprPagos.setValue(fila, ColFecha,
                           pagos["PAG_FECHAPAGO"].isNull() ? "" : pagos["PAG_FECHAPAGO"].toDate().ddmmyyyy());
        SsprPagos.setValue(fila, ColDocumento,
                           pagos["CAR_TIPCONCTACTE"].isNull()
                               ? std::string()
                               : texto(pagos["CAR_TIPCONCTACTE"]) + "-" + texto(pagos["CAR_CODCONCTACTE"]) +
                                     " " + texto(pagos["TCC_DENOMINACION"]));
        SsprPagos.setValue(fila, ColNumero,
                           texto(pagos["CAR_SUCURSAL"]) + "-" + texto(pagos["CAR_NROEXTERNO"]));
        SsprPagos.setValue(fila, ColCuota, cuota);
        SsprPagos.setValue(fila, ColMoneda,
                           enPesos ? std::to_string(FI_EnMoneda) : texto(pagos["PAG_MONEDA"]));
        SsprPagos.setValue(fila, ColImporte, importe.toFixed());
    }
    FdblTotalPagado.setValue(db::roundHalfEven(total, 2).toFixed());
}

forms::Apertura AperturaDetallePagos(data::Session& s, ui::Form& llamador, const db::RecordSet& rs,
                                     ModoMoneda modo, std::int16_t pesos, std::int16_t dolares) {
    const auto texto = [](const db::Value& v) { return v.isNull() ? std::string() : v.toText(); };
    const db::Currency uno = db::Currency::fromUnits(db::Currency::kScale);
    const std::int16_t moneda = rs["DEU_MONEDA"].isNull() ? pesos : rs["DEU_MONEDA"].toInt16();
    const db::Currency cambioGuardado = rs["DEU_CAMBIO"].isNull() ? uno : rs["DEU_CAMBIO"].toCurrency();
    // In "$" a foreign instalment counts at its own rate; a rate not above 0 counts as 1.
    db::Currency cambio = (modo == ModoMoneda::Pesos && moneda != pesos) ? cambioGuardado : uno;
    if (cambio <= db::Currency{}) cambio = uno;
    const db::Currency total =
        treasury::ctacte::producto(treasury::ctacte::importe(rs["DEU_IMPORTEMONEDA"]), cambio);
    std::int16_t enMoneda = pesos;
    if (modo == ModoMoneda::SoloDolares) enMoneda = dolares;
    forms::Apertura a{s, "IEMFRMDetallePagosAplicados"};
    a.llamador = &llamador;
    a.propiedades = {
        {"LOC_Accion", db::Value::byte(4)},
        {"primeractivacion", db::Value(true)},
        {"FI_TipoEntidad", rs["DEU_TIPOENTIDAD"]},
        {"FI_CodigoSuc", rs["DEU_CODIGOUEN"]},
        {"FI_CodigoMae", rs["DEU_CODIGOMAE"]},
        {"FI_CodigoCtaCte", rs["DEU_CODIGOCTACTE"]},
        {"FI_TipoCbante", rs["DEU_TIPOCONCTACTE"]},
        {"FI_CodigoCbante", rs["DEU_CONCEPTOCTACTE"]},
        {"FI_LetraCbante", rs["DEU_LETRACBANTE"]},
        {"FI_PuntoVentaCbante", rs["DEU_PUNTOVENTACBANTE"]},
        {"FI_NumeroCbante", rs["DEU_NUMEROCBANTE"]},
        {"FI_FechaCbante",
         db::Value(rs["DEU_FECHACBANTE"].isNull() ? std::string()
                                                  : rs["DEU_FECHACBANTE"].toDate().ddmmyyyy())},
        {"FI_AfectacionCbante", rs["DEU_AFECTACION"]},
        {"FI_CuotaCbante", rs["DEU_CUOTA"]},
        {"FI_AgrupacionCtaCte", db::Value(rs["DEU_AGRUPACION"].toInt32Or(0))},
        {"FI_DetalleCuota", db::Value(texto(rs["DEU_DETALLE"]))},
        {"FI_MonedaCuota", db::Value(moneda)},
        {"FI_CambioCuota", db::Value(cambioGuardado)},
        {"FI_TotalCuota", db::Value(total)},
        {"FI_EnMoneda", db::Value(enMoneda)},
        {"FI_ACambioOriginal", db::Value(modo == ModoMoneda::Pesos)},
        {"FI_Cambio", db::Value(uno)},
    };
    return a;
}

}  // namespace accounts
