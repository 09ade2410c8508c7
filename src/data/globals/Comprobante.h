#pragma once
// The session's globals of the voucher code and the voucher book, as the voucher loaders leave them.
#include "platform/db/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace data {

// One exchange difference handed to a note or to the application voucher.
struct DiferenciaCambioSeleccionada {
    std::string TipoComprobante, CodigoComprobante, LetraComprobante;
    std::int16_t PuntoVenta = 0;
    std::int32_t Numero = 0;
    db::DateTime Fecha;
    std::int16_t Cuota = 0, NumeroDC = 0, SucursalCaratula = 0;
    std::int32_t NumeroCaratula = 0;
    std::int16_t TipoEntidad = 0;
    std::int32_t CodigoCtaCte = 0;
    double ImporteAplicar = 0;
};

struct GlobalesComprobante {
    // The instalment editor a document fills and reads back while it stays loaded (its owner keeps
    // the form's type: documents::EditorVencimientos; the documents read its plan with
    // documents::LeerPlanVencimientos).
    std::shared_ptr<void> GLO_EditorVencimientos;
    // What CargarTalonarioComprobante and CargarTipoComprobante load.
    std::int32_t GLO_NumeroInicioTalonario = 0;
    bool GLO_PermiteFechaNoCorrelativa = false;
    std::int16_t GLO_CodigoFechaTalonario = 0;
    db::DateTime GLO_VencimientoTalonario;
    db::Value GLO_LeyendaComprobante;
    std::int16_t GLO_MonedaComprobante = 0, GLO_MonedaImpresionComprobante = 0;
    std::string GLO_SubdiarioIva;
    std::string GLO_DenominacionComprobante, GLO_AfectacionComprobante, GLO_DocContable,
        GLO_ReporteComprobante;
    std::int16_t GLO_CantidadRenglones = 0, GLO_CopiasComprobante = 0, GLO_CodigoCtaCteComprobante = 0;
    bool GLO_ImprimeComprobante = false, GLO_Prenumerado = false;
    db::DateTime GLO_UltimaGeneracion;
    std::uint8_t GLO_ClaseMovimiento = 0;
    std::int16_t GLO_TipoTalonario = 0, GLO_DocContableAFIP = 0;
    // The number the book proposes next (the last one taken plus one); the save takes its own.
    std::int32_t GLO_ProximoNumeroComprobante = 0;
    // The voucher code the next voucher form issues in add mode.
    std::string GLO_CodigoComprobanteAlta;
    // The voucher code the order-line selection is choosing lines for (its caller sets it).
    std::string GLO_CodigoComprobanteEmitir;
    // "S" while the document at hand is a settlement made on behalf of others.
    std::string GLO_CuentaYOrden;
    // The exchange differences chosen for the next note (one empty element when none).
    std::vector<DiferenciaCambioSeleccionada> GLO_DifCambioSeleccionadas =
        std::vector<DiferenciaCambioSeleccionada>(1);
    // The electronic authorisation of the voucher being saved (an electronic book only).
    std::string GLO_CAEComprobante;
    db::DateTime GLO_VencimientoCAE;
};

}  // namespace data
