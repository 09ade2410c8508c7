-- The voucher codes' origin and cash-concept columns, which the voucher-code lookup filters on: the
-- origin of the code's type (TCC_TCB_ORIGEN), whether the code is a cash concept
-- (TCC_CCA_CONCEPTOCAJA 1) and, for one, its income or expense side (TCC_CCA_INGRESOEGRESO).
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_TCB_ORIGEN SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_CCA_CONCEPTOCAJA SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_CCA_INGRESOEGRESO SMALLINT;

-- The accounting model of a voucher code at a branch: its lines in order, each a concept
-- (group and number) or a ledger account (its 35-character internal code) or both, with a fixed
-- side; CCT_TIPOUSO 1 marks a line the voucher must keep.
CREATE TABLE IETCOMPROBTCODIGOCTA (
    CCT_TIPO VARCHAR(2) NOT NULL,
    CCT_CODIGO VARCHAR(5) NOT NULL,
    CCT_SUCURSAL SMALLINT NOT NULL,
    CCT_NROSECUENCIA INTEGER NOT NULL,
    CCT_GRUPOCONTABLE SMALLINT,
    CCT_CODIGOCONCONTABLE INTEGER,
    CCT_AFECTACION VARCHAR(1),
    CCT_CUENTAFISICA VARCHAR(35),
    CCT_TIPOUSO SMALLINT,
    PRIMARY KEY (CCT_TIPO, CCT_CODIGO, CCT_SUCURSAL, CCT_NROSECUENCIA)
);
