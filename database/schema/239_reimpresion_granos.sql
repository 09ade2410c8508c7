-- The kilos-sold listing asks of each partial purchase settlement whether an order names it, whether a
-- barter note settles it and whether a final certificate closes it, each by the settlement's voucher
-- key. Without these indexes each question read every order, note or certificate of the company, so
-- the listing grew with the square of a season.
CREATE INDEX ORDENCOMPRACEREAL_PARCIAL ON ORDENCOMPRACEREAL (ORD_PARCIALTIPO, ORD_PARCIALSUCURSAL,
    ORD_PARCIALNUMERO);
CREATE INDEX NOTACANJECABEZA_PARCIAL ON NOTACANJECABEZA (CNC_PARCIALTIPO, CNC_PARCIALSUCURSAL, CNC_PARCIALNUMERO);
CREATE INDEX CERTIFICADOSFINAL_PARCIAL ON CERTIFICADOSFINAL (CYF_TIPOCOMPROBANTEPARCIAL,
    CYF_SUCURSALCOMPROBANTEPARCIAL, CYF_NUMEROCOMPROBANTEPARCIAL);
