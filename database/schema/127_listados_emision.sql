-- The voucher types the movement listing by issue date is asked to list, kept per module and per
-- computer: two stations listing at once keep their own types, and each run replaces only its own.
CREATE TABLE LST_COMPROBANTESALISTAR (
    LST_SUBSISTEMA VARCHAR(50) NOT NULL,
    LST_NOMBREPC VARCHAR(50) NOT NULL,
    LST_TIPOCOMPROBANTE VARCHAR(2) NOT NULL,
    LST_CODIGOCOMPROBANTE VARCHAR(5) NOT NULL,
    LST_DESCRIPCIONCOMPROBANTE VARCHAR(50) NOT NULL,
    PRIMARY KEY (LST_SUBSISTEMA, LST_NOMBREPC, LST_TIPOCOMPROBANTE, LST_CODIGOCOMPROBANTE)
);
