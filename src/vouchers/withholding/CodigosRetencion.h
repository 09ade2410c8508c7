#pragma once
// The voucher codes of the withholding and perception vouchers: the combo item both the voucher list
// and the voucher form show (built and read back at fixed positions in one place), and the
// classification of codes the voucher form, its header, its items and its save ask.
#include <string>
#include <string_view>

namespace vouchers {

// One voucher code as a combo item shows it.
struct ItemComprobante {
    std::string Denominacion, Tipo, Codigo;
};

// The denomination cut or padded to 70, "Ç", the type right-aligned in 2, "^", the code
// right-aligned in 5.
std::string ArmarItemComprobante(const std::string& denominacion, const std::string& tipo,
                                 const std::string& codigo);
// The item read back: the trimmed denomination before "Ç", the trimmed 2 characters after it and
// the trimmed rest after "^". A text without the marks ("Todos los Comprobantes") gives empty type
// and code.
ItemComprobante LeerItemComprobante(const std::string& item);

// Numbered by the company's voucher book (branch proposed, number from the book); otherwise the
// user types branch and number. `compraVenta` is "C" or "V".
bool NumeraSistema(std::string_view compraVenta, std::string_view tipo, std::string_view codigo);
// An official sales voucher of the company: its type comes from the customer's VAT condition.
bool EsComprobanteOficial(std::string_view tipo);
// A book-numbered code whose point of sale the user still chooses (the branch stays unlocked).
bool EligeSucursal(std::string_view tipo, std::string_view codigo);

// The codes other parts of the voucher treat apart.
bool EsRetencionGanancias(std::string_view codigo);  // G2784 D2784 G2267 D2267 (purchases)
bool EsRG4325Venta(std::string_view codigo);         // P4325 D4325
bool EsRG4325Compra(std::string_view codigo);        // I4325 D4325 with type RI
bool EsRG2459(std::string_view codigo);              // I2459 D2459 (sales: producers' registry)
bool OfreceOperacionPrimaria(std::string_view tipo, std::string_view codigo);  // RI with I129...
bool TieneTipoOficialPropio(std::string_view codigo);  // their own official sales types
bool EsComprobanteOPFFA(std::string_view codigo);      // no items, no accounting model

}  // namespace vouchers
