// The deletion of a stored receipt opened in mode 3: the confirmation, then the reversals in one
// transaction, read from the receipt as the form loaded it (its key, code row, header boxes and the
// stored lines of its grids). A declined one opens nothing; a failed one has shown its boxes and keeps
// the form open with its lock.
#include "data/Grabacion.h"
#include "data/Recordset.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/posting/BorrarRecibo.h"

#include <cstdlib>
#include <exception>

namespace treasury::receipt {

namespace {

using db::Value;
using documents::ResultadoGrabacion;

// A column of the receipt's code row; nothing when the row or the value is missing.
std::optional<std::string> columnaCodigo(data::Recordset& codigo, const char* columna) {
    const Value v = data::CampoSiHay(&codigo, columna);
    if (v.isNull()) return std::nullopt;
    return v.toText();
}

// A cell read as a number: its default when empty or not numeric.
long numeroCelda(const std::string& t, long siVacio) {
    return documents::NumeroCopia(t).value_or(siVacio);
}

}  // namespace

void IEMFRMRecibos::MostrarFalla(const documents::FallaPasoCaratula& f) {
    // A refused deletion names its cause once, in the user's words.
    try {
        std::rethrow_exception(f.error);
    } catch (const std::exception& e) {
        if (EsRechazoBaja(e)) {
            host().msgBox(e.what(), ui::msg::Exclamation, "Eliminar Recibo");
            return;
        }
    }
    const auto mostrar = [&](const std::string& prefijo) {
        try {
            std::rethrow_exception(f.error);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e, prefijo);
        }
    };
    if (f.paso != kPasoGrabarForm) mostrar(f.paso + "_");
    mostrar(std::string(kPasoGrabarForm) + "_");
}

documents::ResultadoGrabacion IEMFRMRecibos::BorrarForm() {
    if (host().msgBox("Está a punto de Eliminar el siguiente Recibo.\r\n" + FintRecibo.value(),
                      ui::msg::OKCancel | ui::msg::Exclamation, "Eliminar Recibo") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelado;
    const auto celda = [&](ui::Grid& g, int fila, int columna) {
        return forms::ObtenerCelda(*this, g, fila, columna, false, "");
    };
    ReciboABorrar r;
    r.sucursal = GI_Cla_CAR_SUCURSAL;
    r.caratula = GL_Cla_CAR_CARATULA;
    r.recibo = static_cast<std::int32_t>(std::atol(FintRecibo.value().c_str()));
    r.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    r.auditoria = {data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"),
                   data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"),
                   std::atol(FintPuntoVentaReciboManual.value().c_str()),
                   std::atol(FintNumeroReciboManual.value().c_str())};
    const int cuotas = documents::FilasCopia({*this, SsprCtaCte, Tabla(solapa::CtaCte), s_});
    for (int fila = 1; fila <= cuotas; ++fila)
        r.cuotas.push_back(documents::CuotaImputadaFila(*this, SsprCtaCte, fila, s_).clave);
    const int lineas = documents::FilasCopia({*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_});
    for (int fila = 1; fila <= lineas; ++fila)
        r.lineasDC.push_back({static_cast<std::int16_t>(numeroCelda(celda(SsprDCCtaCte, fila, 12), 1)),
                              celda(SsprDCCtaCte, fila, 2), celda(SsprDCCtaCte, fila, 6),
                              static_cast<std::int32_t>(numeroCelda(celda(SsprDCCtaCte, fila, 10), 1)),
                              celda(SsprDCCtaCte, fila, 1), celda(SsprDCCtaCte, fila, 15)});
    const int valores = documents::FilasCopia({*this, SsprValores, Tabla(solapa::Valores), s_});
    for (int fila = 1; fila <= valores; ++fila)
        r.valores.push_back({static_cast<std::uint8_t>(numeroCelda(celda(SsprValores, fila, 1), 0)),
                             static_cast<std::uint8_t>(numeroCelda(celda(SsprValores, fila, 13), 0)),
                             celda(SsprValores, fila, 6), celda(SsprValores, fila, 5)});
    if (columnaCodigo(PR_CodComprobante, "TCC_CTACTE_TOTVALORES").value_or("0") == "0") {
        const auto caja = [&](ui::Control& c) {
            return forms::CMObtieneValorControl(*this, c, false, false, "");
        };
        r.movimientoPropio =
            MovimientoPropioABorrar{caja(FintUenCuenta), caja(FintCodigoCuenta),
                                    columnaCodigo(PR_CodComprobante, "TCC_CODIGOCTACTE").value_or("1"),
                                    columnaCodigo(PR_CodComprobante, "TCC_TIPO").value_or("RC"),
                                    columnaCodigo(PR_CodComprobante, "TCC_CODIGO").value_or("CL")};
    }
    const Value sucursalAsiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL");
    const Value asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO");
    r.sucursalAsiento =
        static_cast<std::int16_t>(sucursalAsiento.isNull() ? 0 : sucursalAsiento.toInt32Or(0));
    r.asiento = asiento.isNull() ? 0 : asiento.toInt32Or(0);
    r.BajaLogicaAsiento = BajaLogicaAsientoRecibo;
    try {
        if (BorrarRecibo(s_, r, GB_EstadoGrabacion)) {
            GB_EstadoGrabacion = data::kGrabacionSinComenzar;
            return ResultadoGrabacion::Grabado;
        }
    } catch (const FallaPasoRecibo& f) {
        MostrarFalla(f);
    }
    GB_EstadoGrabacion = data::kGrabacionSinComenzar;
    return ResultadoGrabacion::Fallido;
}

}  // namespace treasury::receipt
