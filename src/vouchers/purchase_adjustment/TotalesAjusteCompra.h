#pragma once
// The amounts of a purchase adjustment note from its net, computed from scratch on every call. The
// VAT and the VAT perception take the two-decimal formatting (half away from zero), the gross-income
// perception the rounding function (half to even). The additional VAT is never computed.
namespace vouchers {

struct DatosTotalesCompra {
    // An automatic exchange-difference note: the difference is the total.
    bool Automatica = false;
    bool DiscriminaIVA = false;
    double Neto = 0;  // the imputation grid's net, without its sign
    int SituacionIVA = 0;
    double TasaIVA = 0, TasaPercepcionIVA = 0, MinimoPercepcionIVA = 0, TasaPercepcionIIBB = 0;
};

struct TotalesAjusteCompra {
    double Subtotal = 0, IVA = 0, AcrecentamientoIVA = 0, PercepcionIVA = 0, PercepcionIIBB = 0, Total = 0;
};

TotalesAjusteCompra CalcularTotalesCompra(const DatosTotalesCompra& d);

}  // namespace vouchers
